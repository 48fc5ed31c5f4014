#pragma once
// The menu check: every menu of a program, built from its resources as its frame builds them
// (each menu resource, with the kit's standard menus it joins in), takes each mnemonic letter
// once: the popups of the menu bar among themselves and the items of each popup, submenus
// included, letter case aside. Where two share a letter, the letter only moves between them and
// runs neither. Each item with a letter is then typed as a user types it: Alt with its popup's
// letter, then the letters down to it; it must run its command and nothing else.
#include "platform/ui/services/resource_set.h"

namespace platform::testing_support {

// Fails, naming the program, the menu and the texts, for each letter two entries share and
// each item its letters do not run. Answers the number of items run by their letters.
int ExpectEachMenuLetterRunsOneItem(const char* program, const ResourceSet& resources);

} // namespace platform::testing_support

#pragma once
// Removing a selection of members: one pass over the archive however many are named, since a
// whole archive of 100,000 members may be selected at once.
#include <cstddef>
#include <span>
#include <unordered_set>
#include <vector>

namespace packwright::archive {

// Removes every element of `items` whose `idOf` is among `ids`, keeping the others in order;
// returns how many went. Looks at each element once and moves each kept one at most once.
template <class T, class Id, class IdOf>
size_t EraseNamed(std::vector<T>& items, std::span<const Id> ids, IdOf idOf)
{
    const std::unordered_set<Id> gone(ids.begin(), ids.end());
    return std::erase_if(items, [&](const T& item) { return gone.contains(idOf(item)); });
}

} // namespace packwright::archive

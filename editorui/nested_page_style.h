#pragma once
// What one program's nested page looks like and says: its template and control ids, the id range
// and name width of its records, and the texts of the nested file's chooser.
#include <array>
#include <cstddef>

#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/services/message_service.h"

namespace editorui {

// The controls of a nested page.
struct NestedPageIds {
    int idEdit;
    int nameEdit;
    int fileStatic;
    int chooseButton;
    int helpLine;
};

// The controls of a nested page in their order: the id and name edits, the nested file's label
// and static, the chooser button and the help line.
constexpr std::array<platform::ControlSpec, 6> NestedPageControls(const NestedPageIds& ids, const char* idLabel,
                                                                  const char* fileLabel)
{
    using namespace platform::dlg;
    return {
        Edit(ids.idEdit, idLabel),
        Edit(ids.nameEdit, "Name"),
        Label(fileLabel, kCenter),
        Static(ids.fileStatic, "", kCenter | kBorder),
        Button(ids.chooseButton, "Choose File..."),
        HelpLine(ids.helpLine),
    };
}

struct NestedPageStyle {
    const platform::DialogTemplate* dialogTemplate;
    const char* tabCaption;
    NestedPageIds ids;
    int lastId;       // ids from 0 to the highest the file of such records holds
    size_t nameWidth; // the name field's bytes, its terminating zero counted
    const char* idHelp;
    const char* nameHelp;
    // The chooser: extension without its dot, filter in the programs' form, title.
    const char* defaultExtension;
    const char* fileFilter;
    const char* chooserTitle;
    // A chosen name this long or longer is refused with the message.
    size_t fileWidth;
    const char* fileTooLong;
    platform::MessageIcon fileTooLongIcon;
};

} // namespace editorui

#pragma once
// What one program's nested page looks like and says: its template and control ids, the id range
// and name width of its records, and the texts of the nested file's chooser.
#include <cstddef>

#include "platform/ui/message_service.h"

namespace platform {
struct DialogTemplate;
}

struct NestedPageStyle {
    const platform::DialogTemplate* dialogTemplate;
    const char* tabCaption;
    int idEdit;
    int nameEdit;
    int fileStatic;
    int chooseButton;
    int helpLine;
    int lastId;       // ids from 0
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

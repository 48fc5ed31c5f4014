/*
 * Two plain functions, one for the library's sink and one for its message-box hook, turn the
 * library's C strings into Qt strings and pass them to the platform's message display. A QObject
 * child of the owner swaps them in when constructed and swaps the earlier ones back when
 * destroyed.
 */
#include "editorui/display/library_messages.h"

#include <QFile>

#include "library/message_box.h"
#include "library/message_sink.h"
#include "platform/ui/app/application.h"
#include "platform/ui/services/program_title.h"
#include "platform/ui/services/services.h"

using namespace library;

namespace editorui::display {

namespace {

platform::MessageIcon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return platform::MessageIcon::kNone;
    case MessageIcon::Information: return platform::MessageIcon::kInformation;
    case MessageIcon::Warning: return platform::MessageIcon::kExclamation;
    case MessageIcon::Error: return platform::MessageIcon::kStop;
    }
    // Reached only by a value outside the four enumerators, such as a number cast to the enum; the
    // box then has no icon.
    return platform::MessageIcon::kNone;
}

// The library's texts name files: they are in the file system's encoding.
int ShowReport(const char* text)
{
    return platform::ShowMessage(platform::Application::MessageOwner(), QFile::decodeName(text),
                                 platform::ProgramTitle(), platform::MessageButtons::kOk,
                                 platform::MessageIcon::kExclamation);
}

void ShowLibraryBox(const char* text, const char* caption, MessageIcon icon)
{
    platform::Services::Messages().Show(
        {nullptr, QFile::decodeName(text), QFile::decodeName(caption), IconOf(icon), platform::MessageButtons::kOk});
}

// Holds what was installed before and puts it back when its owner goes.
class LibraryMessages : public QObject {
public:
    // Each setter returns what it replaced, so installing and saving are one step.
    explicit LibraryMessages(QObject* owner)
        : QObject(owner)
        , previousSink_(SetMessageSink(&ShowReport))
        , previousHook_(SetMessageBoxHook(&ShowLibraryBox))
    {
    }
    ~LibraryMessages() override
    {
        SetMessageSink(std::move(previousSink_));
        SetMessageBoxHook(previousHook_);
    }

private:
    MessageSink previousSink_;
    MessageBoxHook previousHook_;
};

} // namespace

void InstallLibraryMessages(QObject* owner)
{
    // The pointer is not kept: the owner deletes its child, so a null owner would leave the bridge
    // installed.
    new LibraryMessages(owner);
}

} // namespace editorui::display

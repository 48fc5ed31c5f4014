#include "platform/testing/scripted_file_dialogs.h"

namespace platform::testing_support {

namespace {

std::string Describe(bool save, const std::optional<QString>& answer)
{
    return std::string(save ? "save" : "open") + " answering " +
           (answer ? "\"" + answer->toStdString() + "\"" : std::string("Cancel"));
}

} // namespace

ScriptedFileDialogs& ScriptedFileDialogs::ExpectOpen(std::optional<QString> answer)
{
    script_.Push({false, answer}, Describe(false, answer));
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::ExpectSave(std::optional<QString> answer)
{
    script_.Push({true, answer}, Describe(true, answer));
    return *this;
}

std::optional<QString> ScriptedFileDialogs::OpenFile(const FileDialogRequest& request)
{
    return Answer(request, false);
}

std::optional<QString> ScriptedFileDialogs::SaveFile(const FileDialogRequest& request)
{
    return Answer(request, true);
}

std::optional<QString> ScriptedFileDialogs::Answer(const FileDialogRequest& request, bool save)
{
    requests_.push_back(request);
    std::string shown = std::string(save ? "save" : "open") + " dialog \"" + request.title.toStdString() +
                        "\" with filter \"" + request.filter.toStdString() + "\"";
    Scripted scripted;
    if (!script_.Take(shown, &scripted)) {
        return std::nullopt;
    }
    if (scripted.save != save) {
        ADD_FAILURE() << "An " << shown << " came where the script expected a " << (save ? "open" : "save");
        return std::nullopt;
    }
    return scripted.answer;
}

} // namespace platform::testing_support

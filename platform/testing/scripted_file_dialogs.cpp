/*
 * Plays back scripted answers to open, save and multi-file open dialogs from one shared queue, so
 * the kinds must come in the order they were expected. The Expect calls store each answer as a
 * list tagged with its kind. The three dialog calls go through Answer, which records the request
 * and the windows behind it, takes the next entry and checks its kind; a missing or wrong entry
 * ends as Cancel.
 */
#include "platform/testing/scripted_file_dialogs.h"

#include "platform/testing/visible_windows.h"

namespace platform::testing_support {

namespace {

const char* KindName(bool save, bool many)
{
    return save ? "save" : many ? "open of several files" : "open";
}

std::string Describe(const char* kind, const std::optional<QStringList>& answer)
{
    return std::string(kind) + " answering " +
        (answer ? Quoted(answer->join(QStringLiteral("\", \""))) : std::string("Cancel"));
}

std::optional<QStringList> One(const std::optional<QString>& answer)
{
    // Cancel stays distinct from a path: no answer gives no list, while "a.txt" gives a list of
    // one.
    if (!answer) {
        return std::nullopt;
    }
    return QStringList{*answer};
}

} // namespace

ScriptedFileDialogs& ScriptedFileDialogs::ExpectOpen(std::optional<QString> answer)
{
    script_.Push({Kind::kOpen, One(answer)}, Describe(KindName(false, false), One(answer)));
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::ExpectSave(std::optional<QString> answer)
{
    script_.Push({Kind::kSave, One(answer)}, Describe(KindName(true, false), One(answer)));
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::ExpectOpenFiles(std::optional<QStringList> answer)
{
    script_.Push({Kind::kOpenMany, answer}, Describe(KindName(false, true), answer));
    return *this;
}

std::optional<QString> ScriptedFileDialogs::OpenFile(const FileDialogRequest& request)
{
    return AnswerOne(request, Kind::kOpen);
}

std::optional<QStringList> ScriptedFileDialogs::OpenFiles(const FileDialogRequest& request)
{
    return Answer(request, Kind::kOpenMany);
}

std::optional<QString> ScriptedFileDialogs::SaveFile(const FileDialogRequest& request)
{
    return AnswerOne(request, Kind::kSave);
}

std::optional<QString> ScriptedFileDialogs::AnswerOne(const FileDialogRequest& request, Kind kind)
{
    std::optional<QStringList> answer = Answer(request, kind);
    // An empty list counts as Cancel too, so front() has an element to return.
    if (!answer || answer->isEmpty()) {
        return std::nullopt;
    }
    return answer->front();
}

std::optional<QStringList> ScriptedFileDialogs::Answer(const FileDialogRequest& request, Kind kind)
{
    ExpectNoLayout("file dialog", request.title);
    // Kept before the script is consulted, so the two records match index for index and include
    // dialogs that fail.
    requests_.push_back(request);
    behind_.push_back(VisibleWindowTitles());
    std::string shown = std::string(KindName(kind == Kind::kSave, kind == Kind::kOpenMany)) + " dialog \"" +
        request.title.toStdString() + "\" with filter \"" + request.filter.toStdString() + "\"";
    Scripted scripted;
    if (!script_.Take(shown, &scripted)) {
        return std::nullopt;
    }
    // The entry is already taken by now: a dialog of the wrong kind uses it up.
    if (scripted.kind != kind) {
        ADD_FAILURE() << "A " << shown << " came where the script expected a "
                      << KindName(scripted.kind == Kind::kSave, scripted.kind == Kind::kOpenMany);
        return std::nullopt;
    }
    return scripted.answer;
}

} // namespace platform::testing_support

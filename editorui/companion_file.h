#pragma once
// A file of another kind that a record editor's pages pick records from (the skill, vehicle or
// item file beside the open document): chosen once per document, by default the document's path
// with the companion's extension, else through a file dialog, and read again from that path at
// every request.
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "editorui/kept_values_report.h"
#include "library/message_sink.h"
#include "platform/ui/services/file_path.h"

class QWidget;

namespace platform {
class Document;
}

namespace editorui {

// The texts of one companion kind.
struct CompanionFileKind {
    QString extension;        // ".rpg"
    QString filter;           // "Skill Files (*.rpg)|*.rpg||"
    QString dialogTitle;      // "Select the skill file (.rpg) to open"
    QString keepMessage;      // the change command was cancelled
    QString pickMessage;      // a request's dialog was cancelled
    QString failMessage;      // no set could be made
    QString locateTitle = {}; // the dialog of a request, when it differs from the change command's
    QString noun = {};        // "skill": the pages' own messages name the file so
};

// A kind named by its noun and extension ("item", ".itm"): the dialog's title and the failure
// message name the file so; the messages of a cancelled dialog are each editor's own.
CompanionFileKind NamedFileKind(const QString& noun, const QString& extension, QString filter, QString pickMessage,
                                QString keepMessage = QString());
CompanionFileKind ItemFileKind(QString pickMessage, QString keepMessage = QString());
CompanionFileKind VehicleFileKind(QString pickMessage, QString keepMessage = QString());
// The skill file (.rpg) as the item and vehicle editors pick it.
CompanionFileKind SkillFileKind();

// The stop message of a page whose drop down list stays without ids: the `fileNoun` file
// ("item") could not be read, so no `idNoun` ids ("item", "use ammo") are listed. Nothing is said
// while the file is still to be asked for: the page is told again once it was answered.
void ReportUnreadableCompanion(QWidget* owner, const QString& fileNoun, const QString& idNoun);
inline void ReportUnreadableCompanion(QWidget* owner, const QString& noun)
{
    ReportUnreadableCompanion(owner, noun, noun);
}

// Why the file at `path` cannot be read, as a library report line in the file system's encoding
// ("The file ... could not be opened: permission denied."); empty when it can.
std::string UnreadableText(const QString& path);

class CompanionFile {
public:
    explicit CompanionFile(CompanionFileKind kind) : kind_(std::move(kind)) {}

    const CompanionFileKind& Kind() const { return kind_; }
    const QString& Path() const { return path_; }
    const QString& Name() const { return name_; }
    bool IsChosen() const { return !path_.isEmpty(); }
    // Whether the last file the user chose was refused, its reason said.
    bool WasRefused() const { return refused_; }
    void Forget();
    // The remembered file could not be read: forgotten, and the next request asks with the
    // dialog even where the default exists.
    void Reject();

    // The document's path with the extension in place of its file name's (appended when it has
    // none); for a document without a path, the working folder and the document's title.
    static QString DefaultPath(const platform::Document& document, const QString& extension);
    static QString DefaultName(const platform::Document& document, const QString& extension);

    // The file dialog of the change command; on Cancel the keep message. True when a file was
    // chosen (it becomes the remembered one); a file that cannot be read is refused, named with
    // the reason, and the remembered one stays.
    bool Choose(QWidget* owner);
    // A request: the remembered file, else the default when it exists, else the dialog (on
    // Cancel the pick message). True when a file is remembered afterwards.
    bool Locate(const platform::Document& document, QWidget* owner);
    // The same with the default given: `path` (none: empty) and the `name` it is known by.
    bool LocateAt(const QString& path, const QString& name, QWidget* owner);

    // Shows the fail message (after the dialog, where one waits).
    void ReportFailure(QWidget* owner) const;

    // A request made while a layout runs (a page being built or shown) asks for no file then: the
    // dialog comes once the layout has ended, once however many requests were made meanwhile.
    // A file chosen: `onAnswer` runs, so that the page on show asks again and lists what the file
    // holds. Cancel: what the pages said they lack meanwhile (ReportUnreadableCompanion,
    // ReportFailure) is said after the dialog's own message, and requests answer false without a
    // dialog until everything asked for with it has run.
    void SetOnAnswer(std::function<void()> onAnswer) { onAnswer_ = std::move(onAnswer); }
    // Whether a request made while a layout ran waits for its dialog.
    bool AskWaits() const;
    // Whether the file was chosen in a dialog that a request made while a layout ran brought, and
    // its answer is being told (onAnswer runs).
    bool AnsweredAfterLayout() const { return answering_; }

private:
    bool AskForFile(QWidget* owner, const QString& cancelMessage, const QString& title);
    void AskAfterLayout(QWidget* owner);
    const QString& LocateTitle() const { return kind_.locateTitle.isEmpty() ? kind_.dialogTitle : kind_.locateTitle; }

    CompanionFileKind kind_;
    QString path_;
    QString name_;
    bool skipDefault_ = false;
    bool refused_ = false;
    bool answering_ = false; // onAnswer runs
    std::function<void()> onAnswer_;
};

// Whether a companion's nested records bring the files they name into its set.
enum class NestedFiles { kNotRead, kRead };

// A companion file and the set read from it. The lines a reading leaves out are said in one
// message, its nested files' among them, and a file that could not be read is said so, once while
// the file stays as it was.
template <typename Set>
class CompanionSet {
public:
    explicit CompanionSet(CompanionFileKind kind, NestedFiles nested = NestedFiles::kNotRead)
        : file_(std::move(kind))
        , nested_(nested)
    {
    }

    Set* Get() const { return set_.get(); }
    const CompanionFile& File() const { return file_; }
    // Whether the set was read from its file: a file that was refused (damaged, or one the user
    // may not read) leaves an empty set, and is no file to name anywhere.
    bool WasRead() const { return set_ && read_; }
    void SetOnAnswer(std::function<void()> onAnswer) { file_.SetOnAnswer(std::move(onAnswer)); }
    void Forget()
    {
        set_.reset();
        file_.Forget();
    }

    // The change command: true when a new set was read.
    bool Choose(QWidget* owner)
    {
        if (!file_.Choose(owner)) {
            return false;
        }
        Read(owner);
        if (!set_) {
            file_.ReportFailure(owner);
        }
        return set_ != nullptr;
    }

    // A page's request: the set read afresh; null after the messages when there is none.
    Set* Request(const platform::Document& document, QWidget* owner)
    {
        set_.reset();
        if (!file_.Locate(document, owner)) {
            return nullptr;
        }
        return ReadRequested(owner);
    }
    // Request for the view's document (none: no set); `fileName` gets the file's name either way.
    Set* RequestFor(const platform::Document* document, QWidget* owner, QString& fileName)
    {
        Set* set = document ? Request(*document, owner) : nullptr;
        fileName = File().Name();
        return set;
    }
    // The same with the default path and name given (CompanionFile::LocateAt).
    Set* RequestAt(const QString& path, const QString& name, QWidget* owner)
    {
        set_.reset();
        if (!file_.LocateAt(path, name, owner)) {
            return nullptr;
        }
        return ReadRequested(owner);
    }

private:
    Set* ReadRequested(QWidget* owner)
    {
        Read(owner);
        if (!set_) {
            file_.ReportFailure(owner);
        }
        return set_.get();
    }

    // A file that is there but cannot be read (no regular file, or one the user may not read)
    // leaves the set empty and unread, said with its name and the reason once while it stays as
    // it is.
    void Read(QWidget* owner)
    {
        set_ = std::make_unique<Set>();
        std::vector<library::KeptValue> kept;
        std::ostringstream reported;
        const platform::FileStamp stamp = platform::StampOf(-1, platform::ToFilePath(file_.Path()));
        if (const std::string refusal = UnreadableText(file_.Path()); !refusal.empty()) {
            reported << refusal << "\n";
            read_ = false;
        } else {
            read_ = set_->ReadFile(platform::ToFilePath(file_.Path()), reported, &kept);
            if constexpr (requires { set_->ReadNestedFiles(reported, &kept); }) {
                if (nested_ == NestedFiles::kRead) {
                    set_->ReadNestedFiles(reported, &kept);
                }
            }
        }
        if (!read_) {
            set_->MarkUnread();
        }
        refusedLines_.Report(owner, file_.Path(), stamp, kept, reported.str());
    }

    CompanionFile file_;
    NestedFiles nested_;
    RefusedLinesReport refusedLines_;
    std::unique_ptr<Set> set_;
    bool read_ = false;
};

} // namespace editorui

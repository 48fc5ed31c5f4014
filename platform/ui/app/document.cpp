/*
 * Runs a document's life from new or open through save to close, with the messages and dialogs on
 * the way. File commands enter through the handlers set in the constructor; saving goes from
 * DoFileSave to DoSave to the program's OnSaveDocument, and File Close passes SaveModified before
 * OnCloseDocument destroys the frames. A document and its views point at each other, and AddView,
 * RemoveView and the destructor keep both sides in step.
 */
#include "platform/ui/app/document.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/ui/app/application.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/app/doc_template.h"
#include "platform/ui/services/file_dialog_service.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/read_refusal.h"
#include "platform/ui/app/frame.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/services/services.h"
#include "platform/ui/app/view.h"

namespace platform {

namespace {

QWidget* OwnerWindow(const Document& doc)
{
    if (View* view = doc.FirstView()) {
        return view->window();
    }
    return nullptr;
}

// A file name made from the title, where the title is no name a file may have.
QString ProposedName(const QString& title, const QString& extension)
{
    // With extension ".itm", the title "Gear: A?" becomes "Gear A.itm", while "Gear.ITM" keeps its
    // own ending.
    QString name = title;
    for (QChar bad : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':'), QLatin1Char('*'), QLatin1Char('?'),
                      QLatin1Char('"'), QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('|')}) {
        name.remove(bad);
    }
    if (!extension.isEmpty() && !name.endsWith(extension, Qt::CaseInsensitive)) {
        name += extension;
    }
    return name;
}

} // namespace

Document::Document()
{
    OnCommand(cmd::kFileSave, [this] { DoFileSave(); });
    OnCommand(cmd::kFileSaveAs, [this] { DoSave(QString()); });
    OnCommand(cmd::kFileClose, [this] { OnFileClose(); });
}

Document::~Document()
{
    // Detached directly and not through RemoveView, which would erase from views_ while the loop
    // walks it. The views themselves are not deleted here.
    for (View* view : views_) {
        view->AttachDocument(nullptr);
    }
}

Application* Document::App() const
{
    return template_ ? template_->App() : Application::Instance();
}

QString Document::RefusalCaption() const
{
    return App() ? App()->Title() : FrameworkStrings::ErrorCaption();
}

bool Document::OnNewDocument()
{
    DeleteContents();
    // Cleared directly: SetPathName would also replace the title, which the template set just
    // before this call.
    pathName_.clear();
    SetModifiedFlag(false);
    return true;
}

bool Document::OnOpenDocument(const QString& path)
{
    // Opened without waiting: a named pipe must not hold the program before it is refused.
    if (const std::optional<QString> reason = ReadRefusal(path)) {
        ShowMessage(OwnerWindow(*this), FrameworkStrings::OpenFailed(path, *reason), RefusalCaption(),
                    MessageButtons::kOk, MessageIcon::kStop);
        return false;
    }
    return true;
}

void Document::DeleteContents()
{
}

void Document::SetPathName(const QString& path, bool addToRecentFiles)
{
    // Made absolute and clean so that DocTemplate::FindDocument can compare paths as plain
    // strings.
    pathName_ = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    SetTitle(QFileInfo(pathName_).fileName());
    if (addToRecentFiles) {
        if (Application* app = App()) {
            app->AddToRecentFileList(pathName_);
        }
    }
}

void Document::SetTitle(const QString& title)
{
    title_ = title;
    std::vector<Frame*> frames;
    for (View* view : views_) {
        Frame* frame = view->GetParentFrame();
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end()) {
            frames.push_back(frame);
            frame->UpdateFrameTitle();
        }
    }
}

void Document::AddView(View* view)
{
    if (std::find(views_.begin(), views_.end(), view) == views_.end()) {
        views_.push_back(view);
        view->AttachDocument(this);
    }
}

void Document::RemoveView(View* view)
{
    std::erase(views_, view);
    if (view->GetDocument() == this) {
        view->AttachDocument(nullptr);
    }
}

void Document::UpdateAllViews(View* sender, long hint)
{
    // A copy, so that an OnUpdate that adds or removes views does not upset the loop.
    for (View* view : std::vector<View*>(views_)) {
        if (view != sender) {
            view->OnUpdate(sender, hint);
        }
    }
}

bool Document::SaveModified()
{
    if (!IsModified()) {
        return true;
    }
    QString name = pathName_.isEmpty() ? title_ : QFileInfo(pathName_).fileName();
    QString caption = App() ? App()->Title() : QString();
    switch (ShowMessage(OwnerWindow(*this), FrameworkStrings::AskToSave(name), caption, MessageButtons::kYesNoCancel,
                        MessageIcon::kQuestion)) {
    // A Save As dialog cancelled here answers false too, so the close that asked does not go on.
    case kIdYes: return DoFileSave();
    case kIdNo: return true;
    default: return false;
    }
}

bool Document::CanCloseFrame(Frame* frame)
{
    for (View* view : views_) {
        Frame* other = view->GetParentFrame();
        // A destroyed frame lives on until the event loop deletes it, so it must not count as
        // still showing the document.
        if (other && other != frame && !other->IsDestroyed()) {
            return true; // another frame still shows the document
        }
    }
    return SaveModified();
}

bool Document::DoFileSave()
{
    QFileInfo info(pathName_);
    // A file that no longer exists is not read-only: it is written again under its old path
    // without a dialog.
    bool readOnly = !pathName_.isEmpty() && info.exists() && !info.isWritable();
    return DoSave(pathName_.isEmpty() || readOnly ? QString() : pathName_);
}

bool Document::DoSave(const QString& path, bool replace)
{
    if (!CanSave()) {
        return false;
    }
    QString target = path;
    if (target.isEmpty()) {
        FileDialogRequest request;
        request.owner = OwnerWindow(*this);
        request.title = FrameworkStrings::SaveAsTitle();
        QString extension;
        if (template_) {
            request.filter = template_->FileFilter();
            extension = template_->DocString(DocTemplate::kFilterExt);
            // The request gets the extension without its dot ("itm" for ".itm"), while
            // ProposedName below needs the dot.
            request.defaultExtension = extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
        }
        QString current = pathName_.isEmpty() ? title_ : pathName_;
        request.fileName = ProposedName(QFileInfo(current).fileName(), extension);
        if (!pathName_.isEmpty()) {
            request.folder = QFileInfo(pathName_).absolutePath();
        }
        std::optional<QString> chosen = ChooseSaveTarget(request, RefusalCaption());
        if (!chosen) {
            return false;
        }
        target = *chosen;
    }

    bool wasModified = IsModified();
    // Else a failure that sets no reason would show the one of an earlier save.
    saveError_.clear();
    if (!OnSaveDocument(target)) {
        // A save that did not happen never leaves the document looking saved, nor loses what
        // the document took in on the way (a pane stored before the writing).
        SetModifiedFlag(wasModified || IsModified());
        ShowSaveRefused(OwnerWindow(*this), target, DecodeFileName(saveError_), RefusalCaption());
        return false;
    }
    // Without replace the file is only a copy: path, title and recent-file list stay. The modified
    // flag is not cleared here after a success; that is left to OnSaveDocument.
    if (replace) {
        SetPathName(target);
    }
    return true;
}

void Document::OnFileClose()
{
    if (!SaveModified()) {
        return;
    }
    OnCloseDocument();
}

void Document::OnCloseDocument()
{
    // Collected before any is destroyed, since destroying a frame may take its views out of
    // views_, and so that a frame with several views is destroyed once.
    std::vector<Frame*> frames;
    for (View* view : views_) {
        Frame* frame = view->GetParentFrame();
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end()) {
            frames.push_back(frame);
        }
    }
    for (Frame* frame : frames) {
        frame->DestroyWindow();
    }
    DeleteContents();
    // Last, because RemoveDocument clears template_ and schedules the deletion of this object. A
    // document without a template is not deleted here.
    if (template_) {
        template_->RemoveDocument(this);
    }
}

} // namespace platform

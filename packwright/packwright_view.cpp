/*
 * Lists an archive's members and previews the selected one beside the list. OnInitialUpdate makes
 * the panes, attaches the view to the archive, has the list filled and starts the poll. Each tick
 * compares the selected member's id with lastPreviewed_; a new one goes to Preview, which passes
 * the data through a temporary file to the sprite or sound pane. ShowPane keeps shown_ in step
 * with the pane that is visible.
 */
#include "packwright/packwright_view.h"

#include <algorithm>

#include "editorui/display/preview_main_frame.h"
#include "packwright/packwright_doc.h"
#include "packwright/packwright_ids.h"
#include "packwright/packwright_prompts.h"
#include "platform/ui/dialogs/dialog_window.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/controls/list_view.h"
#include "platform/ui/services/services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

using namespace packwright::archive;

namespace packwright {

namespace {

// The name's extension (from the last dot, at most 4 characters) is `wanted`, ignoring case.
bool HasExtension(const std::string& name, const char* wanted)
{
    size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    // Dot included, so three letters count: "shot.WAV" has its dot at 4 and yields ".WAV", which
    // matches ".wav". Of a longer extension only the first three letters are compared.
    return platform::FromFileText(name.substr(dot, 4)).compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

} // namespace

CPackwrightView::CPackwrightView()
{
    // Both callbacks capture this, which holds because the pane is a member of the view. The frame
    // is looked up at each command, and a parent of another type drops the command.
    listPane_.onRename = [this](MemberId member, const QString& newName) { return RenameMember(member, newName); };
    listPane_.onCommand = [this](int command) {
        if (auto* frame = dynamic_cast<editorui::display::PreviewMainFrame*>(GetParentFrame()))
            frame->SendCommand(command);
    };
}

CPackwrightView::~CPackwrightView()
{
    // The archive belongs to the document, so it must forget this view before the view is gone.
    if (CPackwrightDoc* doc = GetDocument())
        doc->Archive().SetView(nullptr);
    // The panes' windows are children of the view and go with it; the panes must let go first.
    soundPane_.DestroyWindow();
    graphicPane_.DestroyWindow();
    blankPane_.DestroyWindow();
    listPane_.DestroyWindow();
}

CPackwrightDoc* CPackwrightView::GetDocument() const
{
    return qobject_cast<CPackwrightDoc*>(View::GetDocument());
}

void CPackwrightView::OnInitialUpdate()
{
    View::OnInitialUpdate();
    // The poll rests while the list is refilled and starts again as the last step.
    platform::Services::Timers().Stop(this, pw::kPreviewTimer);

    // A later initial update finds the windows made and only places and refills them.
    if (!listPane_.HasWindow()) {
        listPane_.Create(this);
        auto* frame = dynamic_cast<editorui::display::PreviewMainFrame*>(GetParentFrame());
        if (frame)
            graphicPane_.SetDisplaySettings(&frame->DisplaySettings());
        blankPane_.Create(this);
        graphicPane_.Create(this);
        soundPane_.Create(this);
    }
    listPane_.Window()->move(kMargin, kMargin);
    listPane_.ShowWindow(true);
    // With a list 300 pixels wide the previews start at 300 + 20 = 320: the left margin, the list
    // and the gap.
    const QPoint previewAt(listPane_.Window()->width() + 2 * kMargin, kMargin);
    for (platform::Dialog* pane : Panes())
        pane->Window()->move(previewAt);
    // Cleared so that ShowPane does its work even if the blank pane was the one shown before.
    shown_ = nullptr;
    ShowPane(&blankPane_);

    if (CPackwrightDoc* doc = GetDocument()) {
        // The archive must know its view before it is asked to fill it.
        doc->Archive().SetView(this);
        ClearList();
        doc->Archive().FillView();
    }
    listPane_.UpdateButtons();
    // Otherwise a new member whose id equals the last one previewed would count as already shown.
    lastPreviewed_ = kNoMember;
    platform::Services::Timers().Start(this, pw::kPreviewTimer, pw::kPreviewIntervalMs,
                                       [this](int) { OnPreviewTimer(); });
}

QRect CPackwrightView::GetLayoutSize() const
{
    if (!listPane_.HasWindow() || !blankPane_.HasWindow())
        return {};
    const QSize list = listPane_.Window()->size();
    const QSize preview = blankPane_.Window()->size();
    // Three margins across (left, between, right) and two down: panes of 300 x 400 and 450 x 400
    // give 780 x 420.
    return QRect(0, 0, list.width() + preview.width() + 3 * kMargin,
                 std::max(list.height(), preview.height()) + 2 * kMargin);
}

void CPackwrightView::AddListItem(const ArchiveMember& member)
{
    platform::ListView* list = listPane_.List();
    if (!list)
        return;
    // The list sorts, so the later calls use the row returned, not the one asked for. The id
    // stored with the row identifies the member wherever it lands.
    int item = list->InsertItem(list->GetItemCount(), platform::FromFileText(member.name));
    list->SetItemText(item, 1, QString::number(member.Size()));
    list->SetItemData(item, static_cast<intptr_t>(member.id));
}

void CPackwrightView::ClearList()
{
    if (platform::ListView* list = listPane_.List())
        list->DeleteAllItems();
    listPane_.UpdateButtons();
}

int CPackwrightView::FindListItem(MemberId member) const
{
    platform::ListView* list = listPane_.List();
    for (int i = 0; list && i < list->GetItemCount(); ++i)
        if (listPane_.RowMember(i) == member)
            return i;
    return -1;
}

bool CPackwrightView::RenameMember(MemberId member, const QString& newName)
{
    CPackwrightDoc* doc = GetDocument();
    if (!doc)
        return false;
    PackwrightPrompts prompts(window());
    RenameResult result = doc->Archive().RenameMember(member, platform::ToFileText(newName), prompts);
    // Done whatever the outcome, since the flag is simply copied from the archive. Any result but
    // kRenamed rejects the new label.
    doc->SyncModified();
    return result == RenameResult::kRenamed;
}

void CPackwrightView::ShowPane(platform::Dialog* pane)
{
    // The poll asks for the blank pane on each tick without a single selection, so this return
    // keeps idle ticks cheap.
    if (shown_ == pane)
        return;
    // Children of a shown window show with it: every other pane is hidden, not only the last.
    for (platform::Dialog* other : Panes())
        if (other != pane && other->HasWindow() && !other->Window()->isHidden())
            other->ShowWindow(false);
    shown_ = pane;
    shown_->ShowWindow(true);
}

std::array<platform::Dialog*, 3> CPackwrightView::Panes()
{
    return {&blankPane_, &graphicPane_, &soundPane_};
}

void CPackwrightView::OnPreviewTimer()
{
    platform::ListView* list = listPane_.List();
    std::vector<int> selected = list ? list->GetSelectedItems() : std::vector<int>{};
    if (selected.size() != 1) {
        // Forgetting the member lets it be previewed afresh when it is selected again.
        lastPreviewed_ = kNoMember;
        ShowPane(&blankPane_);
        return;
    }
    const MemberId id = listPane_.RowMember(selected.front());
    if (id == lastPreviewed_)
        return;
    // Recorded before the attempt, so a member that cannot be previewed is not tried again on each
    // tick.
    lastPreviewed_ = id;
    Preview(id);
}

void CPackwrightView::Preview(MemberId id)
{
    CPackwrightDoc* doc = GetDocument();
    const ArchiveMember* member = doc ? doc->Archive().FindMember(id) : nullptr;
    const bool sprite = member && HasExtension(member->name, ".cfs");
    const bool sound = member && HasExtension(member->name, ".wav");
    if (!sprite && !sound) {
        ShowPane(&blankPane_);
        return;
    }
    std::string path;
    std::FILE* file = WriteTempFile(member->data, path);
    if (!file) {
        ShowPane(&blankPane_);
        return;
    }
    if (sprite) {
        graphicPane_.LoadSprite(file);
        ShowPane(&graphicPane_);
        std::fclose(file);
    } else {
        // The sound pane takes a path rather than an open file, so the file is closed first. The
        // sprite pane reads from the open file, which is closed after it.
        std::fclose(file);
        soundPane_.LoadSound(path);
        ShowPane(&soundPane_);
    }
    // The panes must have read all they need by now, as the file does not outlast this call.
    QFile::remove(platform::DecodeFileName(path));
}

std::FILE* CPackwrightView::WriteTempFile(std::span<const uint8_t> data, std::string& path)
{
    QTemporaryFile temp(QDir::tempPath() + QStringLiteral("/packwright_XXXXXX"));
    // The name has to survive this object, which only reserves it; the caller closes the returned
    // file and removes the path.
    temp.setAutoRemove(false);
    if (!temp.open())
        return nullptr;
    path = platform::EncodeFileName(temp.fileName());
    temp.close();
    std::FILE* file = std::fopen(path.c_str(), "wb+");
    if (!file) {
        QFile::remove(temp.fileName());
        return nullptr;
    }
    // An empty member skips the write and gives an empty file. The flush brings out write errors
    // that buffering would hide until later.
    if ((!data.empty() && std::fwrite(data.data(), 1, data.size(), file) != data.size()) || std::fflush(file) != 0) {
        std::fclose(file);
        QFile::remove(temp.fileName());
        return nullptr;
    }
    std::rewind(file);
    return file;
}

void CPackwrightView::OnActivateApp(bool active)
{
    // The animation pauses and resumes with the program, but a sound that was stopped does not
    // start again.
    if (shown_ == &graphicPane_)
        graphicPane_.SetAnimationTimer(active);
    else if (shown_ == &soundPane_ && !active)
        soundPane_.StopSounds();
}

} // namespace packwright

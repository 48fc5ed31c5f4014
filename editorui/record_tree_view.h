#pragma once
// The working area of a record editor: the tree of the document's records on the left (tree
// control 3000 under the program's record tree host), the embedded sheets of the record kinds on
// the right (the blank sheet while no record is selected), light grey behind them, the blob
// member lists of the pickers and the view's clipboard. The program's view makes its sheets and
// its tree host; the lists are read by the rules the program gives.
#include <QApplication>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editorui/add_record_wizard.h"
#include "editorui/blank_prop_sheet.h"
#include "editorui/blob_member_list.h"
#include "editorui/embedded_sheets.h"
#include "editorui/record_commands.h"
#include "editorui/record_editor_view.h"
#include "editorui/record_tree_host.h"
#include "editorui/tree_beside_panes.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/layout/scroll_to_show.h"
#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/controls/tree_control.h"
#include "platform/ui/services/after_layout.h"

namespace editorui {

class RecordEditorFrame;

// How a view reads its blob member lists: the archive file names never read (letter case
// ignored), and whether an empty blob directory is asked for before the sounds are read (else the
// working folder is read, after a message).
struct BlobListRules {
    std::vector<std::string> graphics;
    std::vector<std::string> sounds;
    bool soundsChooseDirectory = false;
};

// The lists read from the blob directory of the view's frame; an empty one is asked for first
// (for the sounds, as the rules say).
BlobMemberList ListRecordViewGraphics(RecordEditorFrame* frame, const BlobListRules& rules);
BlobMemberList ListRecordViewSounds(QWidget* view, RecordEditorFrame* frame, const BlobListRules& rules);
RecordEditorFrame* RecordViewFrame(const platform::View& view);

// What a record view puts beside its sheets in width (GetLayoutSize): the tree, as wide as this
// where the room allows, and the margins round the tree and the sheet.
inline constexpr int kRecordViewTreeWidth = 350;
inline constexpr int kRecordViewMargins = kTreeViewMargins;
// The room a record view's sheet has beside the tree at its widest in a frame whose view has
// `clientWidth` of room.
constexpr int RecordViewSheetRoom(int clientWidth)
{
    return std::max(clientWidth - kRecordViewTreeWidth - kRecordViewMargins, 1);
}
// The room of the view in its frame (FrameWindow::ClientRoom) across, showing `wanted` where
// given; 0 (no bound) without a frame.
int RecordViewClientWidth(const platform::View& view, QSize wanted = QSize());

template <RecordSet Set>
class RecordTreeView : public RecordEditorView, public platform::NotificationSink {
public:
    using Record = RecordOf<Set>;
    using Host = RecordTreeHost<Set>;
    using Commands = RecordCommands<Set>;

    static constexpr int kTreeId = 3000;

    explicit RecordTreeView(BlobListRules rules) : rules_(std::move(rules)), embedded_(this)
    {
        // The body in the face colour of the frame, its sheets and dialogs: one grey in the window.
        setAutoFillBackground(true);
        platform::NotificationSink::Attach(this, this);
        On(kTreeId, platform::Notification::kSelChanging, [this](platform::NotifyEvent& event) {
            if (host_ && !host_->CommitSelection()) {
                event.refuse = true;
            }
        });
        On(kTreeId, platform::Notification::kSelChanged, [this] {
            if (host_) {
                // The record's page is built: a file it lacks is asked for once that is over.
                const platform::LayoutScope layout;
                host_->ShowSelection();
            }
        });
    }

    ~RecordTreeView() override
    {
        // The tree's handlers reach the host: it goes before the tree.
        platform::NotificationSink::Attach(this, nullptr);
        commands_.reset();
        host_.reset();
    }

    // RecordEditorView
    QRect GetLayoutSize() const override
    {
        // The largest pane: a page that grew for what it shows takes its sheet with it.
        QSize sheet = blank_ && blank_->Window() ? embedded_.Size().expandedTo(blank_->Window()->size()) : QSize();
        const int treeWidth = tree_ ? tree_->width() : kTreeWidth;
        return QRect(0, 0, treeWidth + sheet.width() + kRecordViewMargins, sheet.height() + 20);
    }
    int CommitForClose() override { return !host_ || host_->CommitSelection() ? 1 : 0; }
    int CommitForSave() override { return !host_ || host_->CommitForSave() ? 1 : 0; }
    const BlobMemberList* GraphicBlobList() const override { return &graphics_; }
    const BlobMemberList* SoundBlobList() const override { return &sounds_; }

    RecordEditorFrame* MainFrame() const { return RecordViewFrame(*this); }
    void ListBlobGraphics() { graphics_ = ListRecordViewGraphics(MainFrame(), rules_); }
    void ListBlobSounds() { sounds_ = ListRecordViewSounds(this, MainFrame(), rules_); }

    platform::TreeControl* Tree() const { return tree_; }
    Host* TreeHost() const { return host_.get(); }
    Commands* RecordCommandsOf() const { return commands_.get(); }
    EmbeddedSheets& Embedded() { return embedded_; }
    BlankPropSheet* BlankSheet() const { return blank_.get(); }

    int IsRecordSelected() const { return host_ && host_->IsRecordSelected() ? 1 : 0; }
    int IsIdTaken(int id) const { return host_ && host_->IsIdTaken(id) ? 1 : 0; }
    // Adds the record through the tree host (which gives it a free id when its own is not kept)
    // and selects it; false when it was refused (it is gone).
    bool InsertRecord(std::unique_ptr<Record> record) { return host_ && host_->Insert(std::move(record)); }
    // Where this view's Add wizards put their records: the tree host checks and inserts them, and
    // the view's previews pause while a wizard runs.
    AddWizardTarget<Record> AddTarget()
    {
        return {[this](const Record& record) { return !host_ || host_->AcceptsNew(record); },
                [this](std::unique_ptr<Record> record) { return InsertRecord(std::move(record)); }, this};
    }
    void CopyRecord()
    {
        if (commands_) {
            commands_->Copy();
        }
    }
    void CutRecord()
    {
        if (commands_) {
            commands_->Cut();
        }
    }
    void PasteRecord()
    {
        if (commands_) {
            commands_->Paste();
        }
    }
    int HasClipboardRecord() const { return commands_ && commands_->HasClipboardRecord() ? 1 : 0; }

protected:
    // The blank sheet, made first by the program's CreateSheets.
    void SetBlankSheet(std::unique_ptr<BlankPropSheet> blank)
    {
        blank_ = std::move(blank);
        embedded_.Add(blank_.get());
    }

    // Every new and open: the sheets made the first time (`createSheets`, which adds them to
    // Embedded), with the tree and its host (`makeHost`); then the tree shows the set, the sheets
    // are placed and sized alike beside it, the tree takes the focus and the clipboard starts empty.
    void ShowSet(Set* set, platform::Document* document, const std::function<void()>& createSheets,
                 const std::function<std::unique_ptr<Host>(platform::TreeControl&, EmbeddedSheets&)>& makeHost,
                 const RecordCommandTexts& texts)
    {
        const bool made = !blank_;
        if (made) {
            createSheets();
            tree_ = new platform::TreeControl(true, this);
            platform::SetControlId(tree_, kTreeId);
            tree_->setGeometry(kTreeLeft, kSheetTop, kTreeWidth, 0);
            // A view that scrolls to the focus keeps the tree beside the sheet in sight.
            platform::KeepInSight(*tree_);
            tree_->show();
            host_ = makeHost(*tree_, embedded_);
            commands_ = std::make_unique<Commands>(*host_, texts);
            host_->SetBlankSheet(blank_.get());
        }
        host_->Attach(set, document);
        commands_->Reset();
        host_->Fill();
        if (made) {
            // A page grows for what it shows only as far as the frame leaves its sheet room beside
            // the tree, as the view shares its width.
            const int client = RecordViewClientWidth(*this);
            embedded_.SetRoom(client > 0 ? SheetsBeside(client).room : 0);
        }
        embedded_.Arrange(embedded_.Origin().x() > 0 ? embedded_.Origin() : SheetOrigin(), blank_.get());
        if (made) {
            // The window is sized to the view: the sheets take what they want beside the tree, within
            // the room, a scroll bar down taking its width where the view is taller than the room.
            const int client = RecordViewClientWidth(*this, GetLayoutSize().size());
            ShareWidth(client > 0 ? std::min(client, kTreeWidth + SheetsBeside(client).panes + kRecordViewMargins)
                                  : kTreeWidth + embedded_.Size().width() + kRecordViewMargins);
        }
        tree_->resize(tree_->width(), embedded_.Size().height());
        tree_->setFocus();
    }

    // The tree and the sheets follow the width the view has: the tree gives way first, the sheets
    // are laid out again at what they get, down to their pages' least width, so the view scrolls
    // sideways only where a page cannot be narrower beside the tree at its least.
    void OnViewportWidth(int width) override
    {
        if (!blank_ || !tree_) {
            return;
        }
        ShareWidth(width);
    }
    // Tells only the sheet on show of the program's activation.
    void EnableShownSheetPreview(int on)
    {
        if (!host_) {
            return;
        }
        for (const auto& [typeCode, sheet] : host_->KindSheets()) {
            if (sheet.pane == embedded_.Shown()) {
                sheet.enablePreviewTimer(on);
            }
        }
    }

    BlobMemberList graphics_;
    BlobMemberList sounds_;

private:
    static constexpr int kSheetTop = kTreeViewMargin;
    static constexpr int kTreeLeft = kTreeViewMargin;
    static constexpr int kTreeWidth = kRecordViewTreeWidth;

    // The least the tree takes: its top-level names whole.
    int TreeLeast() const { return std::min(TopLevelNamesWidth(*tree_), kTreeWidth); }
    // What the sheets take beside the tree in a view that may be `client` wide.
    PanesBesideTree SheetsBeside(int client) const
    {
        return PanesWidthBeside(
            client, {kTreeWidth, NamesWidth(*tree_), TopLevelNamesWidth(*tree_)},
            [this](int room) { return embedded_.WidthWithin(room); }, embedded_.TabRowsWidth());
    }
    QPoint SheetOrigin() const { return QPoint(kTreeLeft + tree_->width() + kTreeViewMargin, kSheetTop); }

    // The view `width` wide shared between the tree and the sheets: the sheets laid out again where
    // their share changed, what they hold stored first (a value refused leaves everything as it is),
    // and the control that had the focus in the sheet shown has it again. A width given while the
    // sheets are being shared out is taken after that, never inside it.
    void ShareWidth(int width)
    {
        if (sharing_) {
            nextWidth_ = width;
            return;
        }
        sharing_ = true;
        for (std::optional<int> next = width; next; next = std::exchange(nextWidth_, std::nullopt)) {
            ShareWidthOnce(*next);
        }
        sharing_ = false;
    }

    void ShareWidthOnce(int width)
    {
        // What the sheets want is what they take in the most room the frame gives the view: it does
        // not shrink with the view, the tree gives way to it first.
        const PanesBesideTree beside = SheetsBeside(std::max(RecordViewClientWidth(*this), width));
        // While a label of the sheets wraps, the tree takes no more than its names beside them.
        const int most = beside.whole ? kTreeWidth : std::clamp(NamesWidth(*tree_), TreeLeast(), kTreeWidth);
        TreeBesidePanes share = ShareViewWidth(width, TreeLeast(), most, beside.panes);
        if (!beside.whole) {
            // What the tree leaves past its names stays empty: the pages keep the width they take.
            share.panes = std::min(share.panes, beside.panes);
        }
        const bool relays = embedded_.Relays(share.panes);
        if (!relays && share.tree == tree_->width()) {
            return;
        }
        if (relays && host_ && !host_->CommitSelection()) {
            return;
        }
        const platform::LayoutScope layout;
        QWidget* shown = embedded_.Window(embedded_.Shown());
        QWidget* focus = QApplication::focusWidget();
        const int focusId = shown && focus && shown->isAncestorOf(focus) ? platform::ControlIdOf(focus) : 0;
        tree_->resize(share.tree, tree_->height());
        embedded_.Move(SheetOrigin());
        if (relays) {
            // The page windows are made anew.
            embedded_.Relayout(share.panes);
            if (host_) {
                host_->ShowSelection();
            }
        }
        tree_->resize(share.tree, embedded_.Size().height());
        if (isVisible()) {
            setMinimumSize(GetLayoutSize().size());
        }
        if (!relays) {
            return;
        }
        shown = embedded_.Window(embedded_.Shown());
        if (QWidget* back = focusId && shown ? platform::FindControl(shown, focusId) : nullptr) {
            back->setFocus();
        } else if (!QApplication::focusWidget() && window()->isActiveWindow()) {
            tree_->setFocus();
        }
    }

    BlobListRules rules_;
    EmbeddedSheets embedded_;
    std::unique_ptr<BlankPropSheet> blank_;
    platform::TreeControl* tree_ = nullptr; // a child of the view
    std::unique_ptr<Host> host_;
    std::unique_ptr<Commands> commands_;
    bool sharing_ = false;
    std::optional<int> nextWidth_;
};

} // namespace editorui

/*
 * Builds the palette window from a toolbar and a stack of four panes, and passes what the user
 * does in a pane on to the host. SetupCategories must run before there is anything to pick: it
 * builds the object table, then fills the category box and the panes from it. A toolbar click goes
 * through Choose, which shows the pane before it tells the host of the tool; the host can also
 * switch panes directly with ShowCategoryPane. Picks and edits arrive through the panes' callbacks
 * and end in host calls or changes to the active map. The current pane decides the title and
 * whether object actions work, while the shared cell size feeds the window's limits and first
 * placement.
 */
#include "editor/cfs_palette_wnd.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QLayout>
#include <QStyle>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/editor_ids.h"
#include "editor/model/map_data.h"
#include "editor/model/map_session.h"
#include "editor/physics_height_dialog.h"
#include "editor/terrain_dialog.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/services.h"

using namespace editor::model;

namespace editor {

namespace {

// One toolbar button and the tool it picks. The position in kKinds is used as the
// CFSViewerPane::Kind and as the index into panes_ and buttons_, so the rows must keep the order
// of that enum.
struct KindInfo {
    const char* text;
    const char* tip;
    int tool;
};
constexpr KindInfo kKinds[] = {
    {"Floors", "Show available floor patterns.", ids::kToolFloor},
    {"Objects", "Show available general sprites.", ids::kToolObject},
    {"Physics", "Show available physics modes.", ids::kToolPhysics},
    {"Vision", "Show available vision modes.", ids::kToolVision},
};

// Looks the tool up because the ids have a gap: 5002 gives 1, while 5001 belongs to no pane and
// gives -1, which callers must test before indexing.
int KindOfTool(int tool)
{
    for (int k = 0; k < 4; ++k)
        if (kKinds[k].tool == tool)
            return k;
    return -1;
}

} // namespace

CFSPaletteWnd::CFSPaletteWnd(PaletteHost& host, QWidget* owner) : ToolWindow(owner), host_(host)
{
    setWindowTitle(QStringLiteral("CFS Viewer"));
    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    for (int k = 0; k < 4; ++k) {
        auto* button = new QToolButton(client);
        button->setText(QString::fromLatin1(kKinds[k].text));
        button->setToolTip(QString::fromLatin1(kKinds[k].tip));
        button->setCheckable(true);
        buttons_[static_cast<size_t>(k)] = button;
        bar->addWidget(button);
        // Connected to clicked, which setChecked does not emit, so ShowCategoryPane can tick and
        // untick buttons without coming back into Choose.
        connect(button, &QToolButton::clicked, this, [this, k] { Choose(static_cast<CFSViewerPane::Kind>(k)); });
    }
    bar->addSpacing(6);
    auto* editDefaults = new QToolButton(client);
    editDefaults->setText(QStringLiteral("Defaults"));
    editDefaults->setToolTip(QStringLiteral("Edit CFS defaults"));
    // Stays off until ShowCategoryPane brings up the object pane.
    editDefaults->setEnabled(false);
    editDefaults_ = editDefaults;
    bar->addWidget(editDefaults);
    connect(editDefaults, &QToolButton::clicked, this, [this] { EditDefaults(); });
    bar->addSpacing(6);
    combo_ = new platform::ComboBox(false, false, client);
    combo_->setToolTip(QStringLiteral("Select category of object to view."));
    combo_->setMinimumWidth(200);
    combo_->hide();
    bar_ = bar;
    // activated comes only from the user's choice, so refilling the box in SetupCategories does
    // not switch the pane's category.
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        if (current_)
            current_->SetCategory(index);
        setWindowTitle(current_ ? current_->Caption() : QStringLiteral("CFS Viewer"));
    });
    bar->addWidget(combo_);
    bar->addStretch(1);
    layout->addLayout(bar);
    stack_ = new QStackedWidget(client);
    for (int k = 0; k < 4; ++k) {
        // The panes are created empty, with their callbacks in place, and belong to the stack;
        // panes_ only borrows them. SetupCategories fills them later.
        auto* pane = new CFSViewerPane(static_cast<CFSViewerPane::Kind>(k), stack_);
        pane->onPick = [this](CFSViewerPane& p, const ViewerEntry& e) { Picked(p, e); };
        pane->onEdit = [this](CFSViewerPane& p, const ViewerEntry& e, Qt::MouseButton b) { Edit(p, e, b); };
        pane->onDragOut = [this](int sprite, int row, QPoint global) { host_.DropSprite(sprite, row, global); };
        panes_[static_cast<size_t>(k)] = pane;
        stack_->addWidget(pane);
    }
    // Until a category is chosen the area below the toolbar stays empty; the toolbar stays on top.
    auto* blank = new QWidget(stack_);
    stack_->addWidget(blank);
    stack_->setCurrentWidget(blank);
    layout->addWidget(stack_, 1);
    SetClient(client);
    // Room for four cells of 40 with a line each, plus space for the toolbar: 389 by 209 pixels.
    // PlaceAt replaces this when no place is remembered.
    resize(4 * 41 + 5 + 220, 4 * 41 + 5 + 40);
    UpdateMinimumSize();
}

CFSPaletteWnd::~CFSPaletteWnd() = default;

// With a null catalogue the object table keeps what it had, and the box and panes are still
// refilled. The table must be built before both, since the box takes its names and the object pane
// copies its categories, and the two must agree on the index.
void CFSPaletteWnd::SetupCategories(SpriteCatalogue* catalogue, int tool, const int cellSizes[4])
{
    if (catalogue) {
        objectTable_.Build(ObjectCategories::FromCatalogue(*catalogue));
        if (objectTable_.NamesTruncated())
            platform::ShowMessage(this, QStringLiteral("Too many sprite names: only the first 498 are categories."),
                                  QStringLiteral("Editor"), platform::MessageButtons::kOk,
                                  platform::MessageIcon::kExclamation);
        if (objectTable_.EntriesTruncated())
            platform::ShowMessage(
                this, QStringLiteral("Too many sprites in one category: only the first 10000 are shown."),
                QStringLiteral("Editor"), platform::MessageButtons::kOk, platform::MessageIcon::kExclamation);
    }
    combo_->clear();
    for (const std::string& name : objectTable_.Names())
        combo_->AddString(platform::FromFileText(name));
    // Fill puts each pane back on category 0, so the box has to show the first name too.
    combo_->setCurrentIndex(0);
    for (int k = 0; k < 4; ++k)
        panes_[static_cast<size_t>(k)]->Fill(catalogue, cellSizes[k],
                                             k == CFSViewerPane::kObjects ? &objectTable_.Categories() : nullptr);
    // A tool without a pane leaves the cell size as it was, and ShowCategoryPane then changes
    // nothing either.
    if (const int kind = KindOfTool(tool); kind >= 0)
        cellSize_ = cellSizes[kind];
    ShowCategoryPane(tool);
    UpdateMinimumSize();
}

void CFSPaletteWnd::ShowCategoryPane(int tool)
{
    const int kind = KindOfTool(tool);
    if (kind < 0)
        return;
    CFSViewerPane* pane = panes_[static_cast<size_t>(kind)];
    // The buttons are not in an exclusive group, so the other three are unticked here. This comes
    // before the early return below, so the ticks are put right even when the pane is already
    // current.
    for (int k = 0; k < 4; ++k)
        buttons_[static_cast<size_t>(k)]->setChecked(k == kind);
    combo_->setVisible(kind == CFSViewerPane::kObjects);
    editDefaults_->setEnabled(kind == CFSViewerPane::kObjects);
    if (pane == current_)
        return;
    current_ = pane;
    stack_->setCurrentWidget(pane);
    pane->Repaint();
    setWindowTitle(pane->Caption());
}

// Reached from a click only. The host hears of the tool last: by then the pane is current, so a
// ShowCategoryPane call for the same tool would return early.
void CFSPaletteWnd::Choose(CFSViewerPane::Kind kind)
{
    // A click on the current pane's button changes nothing: it stays ticked.
    if (panes_[kind] == current_) {
        // A click on a checkable button has already flipped it, so the tick must be set again.
        buttons_[kind]->setChecked(true);
        return;
    }
    const int tool = kKinds[kind].tool;
    ShowCategoryPane(tool);
    // Each pane can have its own cell size; the window's limits follow the one now shown.
    cellSize_ = panes_[kind]->CellSize();
    UpdateMinimumSize();
    host_.SelectTool(tool);
}

// Called after the pane has moved its selection, so the caption already names the new entry.
// Floors are told apart by sprite index, but physics and vision entries all have sprite 0 and
// differ by frame, so the frame is what the host gets for them.
void CFSPaletteWnd::Picked(CFSViewerPane& pane, const ViewerEntry& entry)
{
    switch (pane.PaneKind()) {
    case CFSViewerPane::kFloors: host_.SetCurrentFloor(entry.sprite, true); break;
    case CFSViewerPane::kPhysics: host_.SetCurrentPhysics(entry.frame, true); break;
    case CFSViewerPane::kVision: host_.SetCurrentVision(entry.frame, true); break;
    case CFSViewerPane::kObjects:
        // An object pick sends no value to the host: the selection is read later through
        // GetSelectedSprite. With no session open there is no finder to free.
        if (MapSession* session = host_.ActiveSession())
            session->Finder().Free();
        break;
    }
    setWindowTitle(pane.Caption());
}

// The pane lets through the right button for floors and physics and the middle button for floors
// and objects. The middle button is dealt with first because it needs no map here; what remains
// edits the active map and does nothing without one.
void CFSPaletteWnd::Edit(CFSViewerPane& pane, const ViewerEntry& entry, Qt::MouseButton button)
{
    if (button == Qt::MiddleButton) {
        if (pane.PaneKind() == CFSViewerPane::kObjects)
            EditDefaults();
        else
            host_.SetTerrainPhysics();
        return;
    }
    MapSession* session = host_.ActiveSession();
    MapData* map = session ? &session->Map() : nullptr;
    if (!map)
        return;
    if (pane.PaneKind() == CFSViewerPane::kPhysics) {
        // The header is handed over for editing in place, and the map counts as modified only when
        // the call returns true.
        if (EditPhysicsHeights(this, &map->Header(), entry.frame))
            host_.ActiveMapModified();
        return;
    }
    // Only floor entries get this far. The table gives access to the map's own values, so the
    // assignment below changes the map itself.
    const auto terrain = map->Terrain();
    // The entry holds a catalogue index, which may lie beyond the map's terrain table.
    if (entry.sprite < 0 || static_cast<size_t>(entry.sprite) >= MapData::kTerrainTypes)
        return;
    TerrainDialog dialog;
    dialog.floor = entry.sprite;
    dialog.terrain = terrain[static_cast<size_t>(entry.sprite)];
    // Leaving the dialog any other way than OK changes neither the table nor the modified state.
    if (dialog.DoModal(this) != platform::kIdOk)
        return;
    terrain[static_cast<size_t>(entry.sprite)] = static_cast<int8_t>(dialog.terrain);
    host_.ActiveMapModified();
}

// Shared by the toolbar button and the middle click. With another pane current, or no object
// selected, it returns without a word.
void CFSPaletteWnd::EditDefaults()
{
    int sprite = 0, row = 0;
    if (!GetSelectedSprite(sprite, row))
        return;
    host_.EditObjectDefaults(sprite, row, this);
}

// Works once: the first call, or SetHasPlace before it, turns later calls into no-ops, so a window
// the user has moved stays put.
void CFSPaletteWnd::PlaceAt(QPoint corner)
{
    if (hasPlace_)
        return;
    hasPlace_ = true;
    // Room for four cells each way and the pane's scroll bar below the toolbar, or what the
    // toolbar needs when that is wider.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Four cells and five pixels for the lines around them, then the scroll bar. With cells of 40
    // and a bar of 16 pixels that is 181.
    const int side = 4 * cellSize_ + 5 + scrollBar;
    const QSize client(std::max(side, ToolbarWidth()), side + ToolbarHeight());
    const QSize size = client + FrameGuess();
    // The -1 is there because QRect's right and bottom are the last pixels inside. A size of 300
    // by 200 at corner (999, 799) starts at (700, 600) and ends exactly on the corner.
    SetWindowRect(QRect(corner - QPoint(size.width() - 1, size.height() - 1), size));
}

// The window's full width, from its top edge down to the lower edge of the first button. The clamp
// keeps the result within the window when the button's position falls outside it.
QRect CFSPaletteWnd::KeptInSight() const
{
    const QRect frame = WindowRect();
    const int barBottom = buttons_[0]->mapToGlobal(QPoint(0, buttons_[0]->height())).y();
    return QRect(frame.topLeft(), QPoint(frame.right(), std::clamp(barBottom, frame.top(), frame.bottom())));
}

int CFSPaletteWnd::ToolbarWidth() const
{
    // Every button at its size, the category box too while hidden, so that it shows whole when
    // the objects are shown.
    const QMargins margins = bar_->contentsMargins();
    // A layout may report its spacing as -1 when there is no single value; that must not shrink
    // the sum.
    const int spacing = std::max(bar_->spacing(), 0);
    int width = margins.left() + margins.right();
    for (int i = 0; i < bar_->count(); ++i) {
        QLayoutItem* item = bar_->itemAt(i);
        const QWidget* w = item->widget();
        // The widgets are asked directly because the layout item of a hidden widget reports an
        // empty size. Items without a widget are the gaps and the stretch. The category box counts
        // at no less than its minimum of 200.
        const int itemWidth = !w ? item->sizeHint().width()
            : w == combo_        ? std::max(w->minimumWidth(), w->sizeHint().width())
                                 : w->sizeHint().width();
        width += itemWidth + (i > 0 ? spacing : 0);
    }
    return width;
}

int CFSPaletteWnd::ToolbarHeight() const
{
    // The combo box counts while hidden: the toolbar keeps its height with every pane.
    const QMargins margins = bar_->contentsMargins();
    return std::max(buttons_[0]->sizeHint().height(), combo_->sizeHint().height()) + margins.top() + margins.bottom();
}

// Has to run after each change of cellSize_. With cells of 40 and a scroll bar of 16 the cell
// needs 58 pixels of width, less than the category box alone, so the width follows the toolbar
// until cells grow large; the height follows the cell.
void CFSPaletteWnd::UpdateMinimumSize()
{
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The toolbar stays whole at every width, its category box with it.
    SetClientSizeLimits(
        QSize(std::max(cellSize_ + scrollBar + 2, ToolbarWidth()), cellSize_ + ToolbarHeight() + scrollBar + 2),
        QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// The size becomes the palette's even when the pane laid out is not the one shown.
void CFSPaletteWnd::SetCategoryCellSize(int index, int size)
{
    if (index < 0 || index > 3)
        return;
    panes_[static_cast<size_t>(index)]->SetCellSize(size);
    cellSize_ = size;
    UpdateMinimumSize();
}

void CFSPaletteWnd::SetUsedObjectsCellSize(const std::vector<UsedObject>* list, int size)
{
    CFSViewerPane* pane = panes_[CFSViewerPane::kObjects];
    // Only the pane showing this very list is laid out again, and only for a new size, because
    // that rebuilds the thumbnails of all its categories. The palette takes the size over in
    // either case.
    if (pane->UsedObjects() == list && pane->CellSize() != size)
        pane->SetCellSize(size);
    cellSize_ = size;
    UpdateMinimumSize();
}

void CFSPaletteWnd::ShowUsedObjects(const std::vector<UsedObject>* list)
{
    CFSViewerPane* pane = panes_[CFSViewerPane::kObjects];
    // Lists are compared by address, so a list whose contents changed is not read again here; that
    // takes a call to SetUsedObjects.
    if (pane->UsedObjects() != list)
        SetUsedObjects(list);
    if (current_ != pane)
        return;
    pane->Repaint();
    setWindowTitle(QStringLiteral("CFS Viewer"));
}

bool CFSPaletteWnd::GetSelectedSprite(int& sprite, int& row) const
{
    return current_ == panes_[CFSViewerPane::kObjects] && current_->GetSelectedSprite(sprite, row);
}

void CFSPaletteWnd::SetUsedObjects(const std::vector<UsedObject>* list)
{
    panes_[CFSViewerPane::kObjects]->SetUsedObjects(list);
}

// Call this before the list is destroyed, since the pane keeps its address. A list that another
// view has put in since is left alone.
void CFSPaletteWnd::ForgetUsedObjects(const std::vector<UsedObject>* list)
{
    if (panes_[CFSViewerPane::kObjects]->UsedObjects() == list)
        SetUsedObjects(nullptr);
}

// A floor without an entry leaves the selection where it was. The selection moves even while
// another pane is shown, but the title then stays.
void CFSPaletteWnd::SelectFloor(int floor)
{
    panes_[CFSViewerPane::kFloors]->SelectBySprite(floor);
    ShowCaptionOf(CFSViewerPane::kFloors);
}

void CFSPaletteWnd::SelectPhysics(int flag)
{
    panes_[CFSViewerPane::kPhysics]->SelectByFrame(flag);
    ShowCaptionOf(CFSViewerPane::kPhysics);
}

void CFSPaletteWnd::SelectVision(int flag)
{
    panes_[CFSViewerPane::kVision]->SelectByFrame(flag);
    ShowCaptionOf(CFSViewerPane::kVision);
}

// Must follow the selection change, as the caption is made from the pane's selection.
void CFSPaletteWnd::ShowCaptionOf(CFSViewerPane::Kind kind)
{
    if (current_ == panes_[kind])
        setWindowTitle(current_->Caption());
}

} // namespace editor

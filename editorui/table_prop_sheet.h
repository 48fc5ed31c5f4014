#pragma once
// A record sheet made from a row of a program's sheet table: the pages of the row whose makers
// exist, in tab order, the last one ending the wizard, an optional record order by page kind,
// and the page whose preview follows the program's activation.
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "editorui/graphic_prop_page.h"
#include "editorui/record_prop_sheet.h"
#include "editorui/slot_table.h"
#include "editorui/sound_prop_page.h"
#include "library/graphic_ref.h"
#include "library/sound_ref.h"

namespace editorui {

// What a page maker of a sheet table is given: the tab's text, the sheet the page belongs to, its
// last-page flag, the view's services, the sheet's row (its slot tables) and whether the sheet
// runs an Add command.
template <typename Sheet, typename Host, typename Row>
struct TablePageContext {
    QString caption;
    Sheet* sheet;
    bool lastPage;
    Host* host;
    const Row* spec;
    bool addWizard = false;
};

// A row of a sheet table: the type code of a record kind, its pages in tab order, the order in
// which they load and store where it differs (empty: the tab order), and its graphic and sound
// slots.
template <typename Record, typename PageKind>
struct TableSheetSpec {
    int typeCode;
    std::span<const PageKind> pages;
    std::span<const PageKind> recordOrder;
    std::span<const RecordSlotSpec<Record, library::GraphicRef>> graphicSlots;
    std::span<const RecordSlotSpec<Record, library::SoundRef>> soundSlots;
};

// The graphics page of the row's graphic slots.
template <typename Record, typename Context>
std::unique_ptr<RecordPropPage<Record>> MakeTableGraphicsPage(const GraphicPageStyle& style, const Context& c)
{
    return std::make_unique<GraphicPropPage<Record>>(style, c.caption, PageSlots(c.spec->graphicSlots), c.sheet,
                                                     c.lastPage, c.host ? c.host->PageSlotHost() : nullptr,
                                                     SlotBinding(c.spec->graphicSlots));
}

// The sounds page of the row's sound slots, bound to the records by `refOf` (by default through
// the slot table).
template <typename Record, typename Context>
std::unique_ptr<RecordPropPage<Record>> MakeTableSoundsPage(const Context& c,
                                                            std::function<library::SoundRef*(Record&, int)> refOf = {})
{
    if (!refOf) {
        refOf = SlotBinding(c.spec->soundSlots);
    }
    return std::make_unique<SoundPropPage<Record>>(c.caption, PageSlots(c.spec->soundSlots), c.sheet, c.lastPage,
                                                   c.host ? c.host->PageSlotHost() : nullptr, std::move(refOf));
}

// One page of a sheet table: its kind, its tab's text and its maker (null while the page is not
// built).
template <typename Record, typename PageKind, typename Context>
struct TablePageSpec {
    PageKind kind;
    const char* caption;
    std::unique_ptr<RecordPropPage<Record>> (*make)(const Context& context);
};

// The types of a program's sheet table, whose sheets are `Sheet` and whose pages reach the view
// through `Host`.
template <typename Record, typename PageKind, typename Sheet, typename Host>
struct SheetTableTypes {
    using Page = RecordPropPage<Record>;
    using SheetSpec = TableSheetSpec<Record, PageKind>;
    using PageContext = TablePageContext<Sheet, Host, SheetSpec>;
    using PageSpec = TablePageSpec<Record, PageKind, PageContext>;
    using GraphicSlot = RecordSlotSpec<Record, library::GraphicRef>;
    using SoundSlot = RecordSlotSpec<Record, library::SoundRef>;
};

// The row of a table whose type code is given; null when none has it.
template <typename Row>
const Row* FindTableRow(std::span<const Row> rows, int typeCode)
{
    for (const Row& row : rows) {
        if (row.typeCode == typeCode) {
            return &row;
        }
    }
    return nullptr;
}

template <typename Record, typename PageKind>
class TablePropSheet : public RecordPropSheet<Record> {
public:
    using Page = RecordPropPage<Record>;

    explicit TablePropSheet(QString caption) : RecordPropSheet<Record>(std::move(caption)) {}

    // The page of that kind; null when the sheet has none.
    Page* PageOf(PageKind kind) const
    {
        auto found = std::find(kinds_.begin(), kinds_.end(), kind);
        return found == kinds_.end() ? nullptr : this->RecordPage(int(found - kinds_.begin()));
    }

    // The program's activation pauses and resumes only the preview page's timer, and only while
    // it is the active page.
    void EnablePreviewTimer(int on) override
    {
        Page* page = hasPreview_ ? PageOf(preview_) : nullptr;
        if (page && this->GetActivePage() == page) {
            page->EnablePreviewTimer(on);
        }
    }

protected:
    void SetPreviewPage(PageKind kind)
    {
        preview_ = kind;
        hasPreview_ = true;
    }

    // Adds a page for every kind of `row` that `built` accepts, made by `make` (the kind and
    // whether it is the last page).
    void AddTablePages(std::span<const PageKind> row, const std::function<bool(PageKind)>& built,
                       const std::function<std::unique_ptr<Page>(PageKind, bool)>& make)
    {
        for (PageKind kind : row) {
            if (built(kind)) {
                kinds_.push_back(kind);
            }
        }
        for (size_t i = 0; i < kinds_.size(); ++i) {
            this->AddRecordPage(make(kinds_[i], i + 1 == kinds_.size()));
        }
    }
    // The pages of the table row `spec` whose page rows (`pageSpecOf`) have a maker, loading and
    // storing in the row's record order; each maker is given `sheet` (this sheet as the program's
    // type).
    template <typename Sheet, typename Row, typename Host, typename PageSpecOf>
    void AddRowPages(Sheet* sheet, const Row& spec, Host* host, PageSpecOf pageSpecOf, bool addWizard = false)
    {
        AddTablePages(
            spec.pages, [pageSpecOf](PageKind kind) { return pageSpecOf(kind).make != nullptr; },
            [&](PageKind kind, bool last) {
                const auto& page = pageSpecOf(kind);
                return page.make({QString::fromUtf8(page.caption), sheet, last, host, &spec, addWizard});
            });
        OrderRecordsBy(spec.recordOrder);
    }
    // Loading and storing visit the pages of these kinds in this order (kinds without a page
    // skipped); empty: the tab order.
    void OrderRecordsBy(std::span<const PageKind> order)
    {
        if (order.empty()) {
            return;
        }
        std::vector<int> indices;
        for (PageKind kind : order) {
            auto found = std::find(kinds_.begin(), kinds_.end(), kind);
            if (found != kinds_.end()) {
                indices.push_back(int(found - kinds_.begin()));
            }
        }
        this->SetRecordOrder(std::move(indices));
    }

private:
    std::vector<PageKind> kinds_; // of the pages made, in tab order
    PageKind preview_{};
    bool hasPreview_ = false;
};

} // namespace editorui

#pragma once
// Record sheets made from a program's table: for each record kind its pages in tab order, the
// order in which they load and store where it differs, and the names, help sentences and record
// fields of its graphic and sound slots. Beside it, one row per page: its tab caption and the
// function that makes it. A page is plugged in by giving its row a maker; a sheet holds the pages
// of its list whose rows have one.
#include <QString>
#include <algorithm>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "editorui/graphic_prop_page.h"
#include "editorui/record_prop_sheet.h"
#include "editorui/sound_prop_page.h"
#include "editorui/slot_page_host.h"
#include "library/graphic_ref.h"
#include "library/sound_ref.h"

template <typename Record, typename Ref>
struct TableSlotSpec {
    const char* name;
    const char* help;
    // The slot's reference in a record of the sheet's kind.
    Ref* (*field)(Record& record);
};

// The reference a slot stands for, in a record of the kind that declares the field:
// RefIn<Record, &CarVehicle::idleSound>.
template <typename Kind, typename Ref>
Kind* TableOwnerOf(Ref Kind::*);
template <typename Record, auto Field>
auto* RefIn(Record& record)
{
    using Kind = std::remove_pointer_t<decltype(TableOwnerOf(Field))>;
    return &(static_cast<Kind&>(record).*Field);
}

// The slot combo's lines of a slot table.
template <typename Record, typename Ref>
std::vector<PageSlot> PageSlotsOf(std::span<const TableSlotSpec<Record, Ref>> table)
{
    std::vector<PageSlot> names;
    for (const TableSlotSpec<Record, Ref>& slot : table) {
        names.push_back({slot.name, slot.help});
    }
    return names;
}

template <typename Record, typename PageKind, typename Host>
struct SheetTable {
    using Page = RecordPropPage<Record>;
    using GraphicSlot = TableSlotSpec<Record, GraphicRef>;
    using SoundSlot = TableSlotSpec<Record, SoundRef>;

    struct SheetSpec {
        int typeCode;
        std::span<const PageKind> pages;
        // Empty: the tab order.
        std::span<const PageKind> recordOrder;
        std::span<const GraphicSlot> graphicSlots;
        std::span<const SoundSlot> soundSlots;
    };

    // What a maker is given: the tab's text, the sheet the page belongs to, its last-page flag,
    // the view's services (null in a sheet that names no other records), the sheet's row and
    // whether the sheet runs an Add command.
    struct PageContext {
        QString caption;
        platform::PropertySheet* sheet;
        bool lastPage;
        Host* host;
        const SheetSpec* spec;
        bool addWizard = false;
    };

    struct PageSpec {
        PageKind kind;
        const char* caption; // the tab's text
        // Null while the page is not built.
        std::unique_ptr<Page> (*make)(const PageContext& context);
    };

    // The slot's reference of a record of the sheet's kind; null beyond the table.
    template <typename Ref>
    static Ref* SlotField(std::span<const TableSlotSpec<Record, Ref>> table, Record& record, int slot)
    {
        return slot >= 0 && size_t(slot) < table.size() ? table[size_t(slot)].field(record) : nullptr;
    }

    // The graphics page of the sheet's graphic slots.
    static std::unique_ptr<Page> MakeGraphicsPage(const GraphicPageStyle& style, const PageContext& c)
    {
        const SheetSpec* spec = c.spec;
        return std::make_unique<GraphicPropPage<Record>>(
            style, c.caption, PageSlotsOf(spec->graphicSlots), c.sheet, c.lastPage,
            c.host ? c.host->PageSlotHost() : nullptr,
            [spec](Record& r, int slot) { return SlotField(spec->graphicSlots, r, slot); });
    }
    // The sounds page of the sheet's sound slots, bound to the records by `refOf`.
    static std::unique_ptr<Page> MakeSoundsPage(const PageContext& c, SoundRef* (*refOf)(Record&, int))
    {
        return std::make_unique<SoundPropPage<Record>>(c.caption, PageSlotsOf(c.spec->soundSlots), c.sheet, c.lastPage,
                                                       c.host ? c.host->PageSlotHost() : nullptr, refOf);
    }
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

template <typename Record, typename PageKind, typename Host>
class TablePropSheet : public RecordPropSheet<Record> {
public:
    using Table = SheetTable<Record, PageKind, Host>;
    using Page = typename Table::Page;
    using SheetSpec = typename Table::SheetSpec;
    using PageSpec = typename Table::PageSpec;

    // `pageSpecOf` answers the row of a page kind; `graphicsKind` is the kind of the page whose
    // preview runs only while it is the active page.
    TablePropSheet(const SheetSpec& spec, QString caption, Host* host, const PageSpec& (*pageSpecOf)(PageKind),
                   PageKind graphicsKind, bool addWizard = false, int firstPage = 0)
        : RecordPropSheet<Record>(std::move(caption))
        , spec_(spec)
        , graphicsKind_(graphicsKind)
    {
        for (PageKind kind : spec.pages) {
            if (pageSpecOf(kind).make) {
                kinds_.push_back(kind);
            }
        }
        for (size_t i = 0; i < kinds_.size(); ++i) {
            const PageSpec& page = pageSpecOf(kinds_[i]);
            this->AddRecordPage(
                page.make({QString::fromUtf8(page.caption), this, i + 1 == kinds_.size(), host, &spec_, addWizard}));
        }
        if (!spec.recordOrder.empty()) {
            std::vector<int> order;
            for (PageKind kind : spec.recordOrder) {
                auto found = std::find(kinds_.begin(), kinds_.end(), kind);
                if (found != kinds_.end()) {
                    order.push_back(int(found - kinds_.begin()));
                }
            }
            this->SetRecordOrder(std::move(order));
        }
        this->SetActivePage(firstPage);
    }

    const SheetSpec& Spec() const { return spec_; }
    // The page of that kind; null when the sheet has none.
    Page* PageOf(PageKind kind) const
    {
        auto found = std::find(kinds_.begin(), kinds_.end(), kind);
        return found == kinds_.end() ? nullptr : this->RecordPage(int(found - kinds_.begin()));
    }
    Page* GraphicsPage() const { return PageOf(graphicsKind_); }

    // Only while the graphics page is the active page.
    void EnablePreviewTimer(int on) override
    {
        Page* graphics = GraphicsPage();
        if (graphics && this->GetActivePage() == graphics) {
            graphics->EnablePreviewTimer(on);
        }
    }

private:
    const SheetSpec& spec_;
    PageKind graphicsKind_;
    std::vector<PageKind> kinds_; // of the pages made, in tab order
};

#pragma once
// The sheet of one record kind: owns its pages and loads and stores a record through every one
// of them, in page order (a slot page once per slot, in slot order). Storing asks every page,
// also after one has answered 0: in mode 1 the sheet answers 1 only when every page did; in
// modes 0 and 2 it answers 1 when any page found a change.
#include <QString>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "editorui/record_prop_page.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/property_sheet.h"

namespace editorui {

template <typename Record>
class RecordPropSheet : public platform::PropertySheet {
public:
    using Page = RecordPropPage<Record>;

    // A derived sheet adds its pages, then picks the page to start on with SetActivePage.
    explicit RecordPropSheet(QString caption) : PropertySheet(std::move(caption)) {}

    // The sheet takes the page (made with this sheet as its owner) and adds it after the others.
    template <typename P>
    P* AddRecordPage(std::unique_ptr<P> page)
    {
        P* raw = page.get();
        pages_.push_back(std::move(page));
        AddPage(raw);
        return raw;
    }

    Page* RecordPage(int index) const { return pages_.at(size_t(index)).get(); }

    // The order in which LoadRecord and StoreRecord visit the pages, by page index, where it is
    // not the tab order; every page appears once.
    void SetRecordOrder(std::vector<int> order) { order_ = std::move(order); }

    virtual void LoadRecord(const Record& record)
    {
        for (Page* page : InRecordOrder()) {
            int slotCount = page->SlotCount();
            if (slotCount == 0) {
                page->LoadRecord(record);
            }
            for (int slot = 0; slot < slotCount; ++slot) {
                page->LoadSlot(record, slot);
            }
        }
    }

    virtual int StoreRecord(Record& record, int mode)
    {
        bool all = true;
        bool any = false;
        for (Page* page : InRecordOrder()) {
            int slotCount = page->SlotCount();
            for (int slot = 0; slot < std::max(slotCount, 1); ++slot) {
                int answer = slotCount == 0 ? page->StoreRecord(record, mode) : page->StoreSlot(record, slot, mode);
                all = all && answer != 0;
                any = any || answer != 0;
            }
        }
        return (mode == kStoreValidate ? all : any) ? 1 : 0;
    }

    // Brings the page that shows the record's id to the front and puts the focus into its id box,
    // its text selected; false when no page shows the id.
    bool FocusIdBox()
    {
        for (int i = 0; i < GetPageCount(); ++i) {
            auto* page = dynamic_cast<Page*>(GetPage(i));
            if (!page || page->IdBox() == 0) {
                continue;
            }
            if (Window() && GetActiveIndex() != i && !SetActivePage(i)) {
                return false;
            }
            QWidget* box = page->HasWindow() ? page->Item(page->IdBox()) : nullptr;
            if (box) {
                platform::FocusAndSelectAll(box);
            }
            return box != nullptr;
        }
        return false;
    }

    virtual void EnablePreviewTimer(int on)
    {
        for (const auto& page : pages_) {
            page->EnablePreviewTimer(on);
        }
    }

    virtual void RefreshBlobLists()
    {
        for (const auto& page : pages_) {
            page->RefreshBlobLists();
        }
    }

protected:
    void OnShowWindow(bool shown) override
    {
        if (!shown) {
            for (const auto& page : pages_) {
                page->OnSheetHidden();
            }
        }
    }

private:
    std::vector<Page*> InRecordOrder() const
    {
        std::vector<Page*> pages;
        if (order_.empty()) {
            for (const auto& page : pages_) {
                pages.push_back(page.get());
            }
        }
        for (int index : order_) {
            pages.push_back(RecordPage(index));
        }
        return pages;
    }

    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<int> order_;
};

} // namespace editorui

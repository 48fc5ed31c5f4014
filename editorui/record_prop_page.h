#pragma once
// The base of every record page: a property page that edits one record it never owns. Its
// members are the page's copy of the record's fields; a page is written as a control table, the
// data-exchange bindings of its controls, the field bindings of its members and a few handlers:
//
//     NestedPage(...) : RecordPropPage(kTemplate, "Nested", sheet, last) {
//         Bind().Int(1282, id_).Range(0, 65535);
//         Field(id_, &ItemRecord::id);
//         TextField(name_, &ItemRecord::name, ItemRecord::kNameWidth);
//     }
//
// LoadRecord copies the fields into the members (and, with a window, refills the lists and
// writes the controls); StoreRecord reads the controls and then validates (mode 1), compares
// (mode 0) or writes (mode 2) the members against the record. Slot pages replace both with
// LoadSlot and StoreSlot, called once per slot.
#include <QString>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "library/record_text.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/property_page.h"
#include "platform/ui/dialogs/property_sheet.h"

namespace editorui {

// What StoreRecord does with the members.
enum StoreMode : int {
    kStoreCompare = 0,  // answers 1 when a member differs from its field
    kStoreValidate = 1, // answers 1 when the controls pass their checks
    kStoreWrite = 2,    // as compare, and the record takes the members
};

template <typename Record>
class RecordPropPage : public platform::PropertyPage {
public:
    RecordPropPage(const platform::DialogTemplate& dialogTemplate, QString caption, platform::PropertySheet* sheet,
                   bool lastPage)
        : PropertyPage(dialogTemplate, std::move(caption), sheet)
        , lastPage_(lastPage)
    {
    }

    bool IsLastPage() const { return lastPage_; }
    // The control that shows the record's id; 0 on a page without one.
    int IdBox() const { return idBox_; }

    virtual void LoadRecord(const Record& record)
    {
        for (const FieldBinding& f : fields_) {
            f.load(record);
        }
        if (HasWindow()) {
            RefillLists();
            UpdateData(false);
            Window()->update();
        }
    }

    virtual int StoreRecord(Record& record, int mode)
    {
        bool valid = ReadControls();
        if (mode == kStoreValidate) {
            return valid ? 1 : 0;
        }
        return CompareFields(record, mode == kStoreWrite) ? 1 : 0;
    }

    // Slot pages: how many slots the sheet passes, and the per-slot load and store.
    virtual int SlotCount() const { return 0; }
    virtual void LoadSlot(const Record&, int) {}
    virtual int StoreSlot(Record&, int, int mode) { return mode == kStoreValidate ? 1 : 0; }

    // Pages with a graphic preview or blob lists override these; the sheet forwards to them.
    virtual void EnablePreviewTimer(int) {}
    virtual void RefreshBlobLists() {}
    // The sheet was hidden: previews and sounds stop.
    virtual void OnSheetHidden() {}

    void OnSetActive() override
    {
        if (Sheet()) {
            Sheet()->PostWizardButtons(WizardButtons());
        }
        PropertyPage::OnSetActive();
    }

    // Finishing runs no kill-active: the last page reads its controls here, and a failed check
    // keeps the wizard open.
    bool OnWizardFinish() override { return ReadControls(); }

protected:
    // The wizard buttons this page asks for when it becomes active.
    virtual int WizardButtons() const
    {
        return lastPage_ ? (platform::kWizBack | platform::kWizFinish) : (platform::kWizBack | platform::kWizNext);
    }

    // Rebuilds and refills the page's lists and reselects the current entries: when the dialog
    // is built, when a record is loaded into the window, and whenever the page is shown.
    virtual void RefillLists() {}

    void OnInitDialog() override
    {
        RefillLists();
        PropertyPage::OnInitDialog();
    }

    void OnShowWindow(bool shown) override
    {
        if (shown) {
            RefillLists();
        }
    }

    // Gives a fixed-list combo its lines, once (they stay while the window lives).
    void FillLines(int comboId, std::span<const char* const> lines)
    {
        auto* combo = this->template ItemAs<platform::ComboBox>(comboId);
        if (combo && combo->GetCount() == 0) {
            for (const char* line : lines) {
                combo->AddString(QString::fromUtf8(line));
            }
        }
    }

    // A refused id puts the focus into this control.
    void SetIdBox(int controlId) { idBox_ = controlId; }

    // Controls into members; without a window the members stand as loaded.
    bool ReadControls() { return !HasWindow() || UpdateData(true); }

    // Compares every bound member with its field in binding order; `write` copies it over. A
    // text the field holds otherwise than typed (quotes, width) is shown as the field holds it.
    bool CompareFields(Record& record, bool write)
    {
        bool changed = false;
        for (const FieldBinding& f : fields_) {
            changed = f.store(record, write) || changed;
        }
        if (retyped_) {
            retyped_ = false;
            if (HasWindow()) {
                UpdateData(false);
            }
        }
        return changed;
    }

    // A numeric member and its field. A member wider than its field compares with the field
    // widened and writes the field's low bits (an int member of an int16 field). The field may
    // belong to a kind derived from Record: the sheet hands a page only records of its kind.
    template <typename Member, typename Kind, typename F>
    void Field(Member& member, F Kind::*field)
    {
        FieldAt(member, [field](Record& r) -> F& { return As<Kind>(r).*field; });
    }

    // The same for a field no member pointer names (an element of an array): `get` answers a
    // reference to it in the record it is given.
    template <typename Member, typename Get>
    void FieldAt(Member& member, Get get)
    {
        fields_.push_back(
            {[&member, get](const Record& r) { member = static_cast<Member>(get(const_cast<Record&>(r))); },
             [&member, get](Record& r, bool write) {
                 auto& stored = get(r);
                 if (static_cast<Member>(stored) == member) {
                     return false;
                 }
                 if (write) {
                     stored = static_cast<std::remove_reference_t<decltype(stored)>>(member);
                 }
                 return true;
             }});
    }

    // What a 32-bit field of thousandths can hold, as the numbers shown: the range check of
    // every member bound to one.
    static constexpr double kThousandthsLowest = -2147483.648;
    static constexpr double kThousandthsHighest = 2147483.647;

    // A quantity the record holds in thousandths, shown as a number.
    template <typename Kind, typename F>
    void ThousandthsField(double& member, F Kind::*field)
    {
        ThousandthsFieldAt(member, [field](Record& r) -> F& { return As<Kind>(r).*field; });
    }
    template <typename Get>
    void ThousandthsFieldAt(double& member, Get get)
    {
        fields_.push_back({[&member, get](const Record& r) { member = double(get(const_cast<Record&>(r))) * 0.001; },
                           [&member, get](Record& r, bool write) {
                               auto& field = get(r);
                               auto stored =
                                   static_cast<std::remove_reference_t<decltype(field)>>(std::llround(member * 1000.0));
                               if (stored == field) {
                                   return false;
                               }
                               if (write) {
                                   field = stored;
                               }
                               return true;
                           }});
    }

    // A text member and its field of `width` bytes: what is stored is the text as the field
    // holds it (quotes made single, line breaks blanks, cut to width - 1), and that is what is
    // compared, so an unedited record never reads as changed. A write leaves the member, and its
    // control, holding that text too.
    template <typename Kind>
    void TextField(std::string& member, std::string Kind::*field, size_t width)
    {
        TextFieldAt(
            member, [field](Record& r) -> std::string& { return As<Kind>(r).*field; }, width);
    }
    template <typename Get>
    void TextFieldAt(std::string& member, Get get, size_t width)
    {
        fields_.push_back({[&member, get](const Record& r) { member = get(const_cast<Record&>(r)); },
                           [this, &member, get, width](Record& r, bool write) {
                               std::string stored = library::FitText(member, width);
                               if (write && stored != member) {
                                   member = stored;
                                   retyped_ = true;
                               }
                               if (stored == get(r)) {
                                   return false;
                               }
                               if (write) {
                                   get(r) = std::move(stored);
                               }
                               return true;
                           }});
    }

    // The record as the class a field belongs to: a base of Record, or a kind derived from it.
    template <typename Kind>
    static Kind& As(Record& r)
    {
        static_assert(std::is_base_of_v<Record, Kind> || std::is_base_of_v<Kind, Record>);
        return static_cast<Kind&>(r);
    }
    template <typename Kind>
    static const Kind& As(const Record& r)
    {
        static_assert(std::is_base_of_v<Record, Kind> || std::is_base_of_v<Kind, Record>);
        return static_cast<const Kind&>(r);
    }

private:
    struct FieldBinding {
        std::function<void(const Record&)> load;
        std::function<bool(Record&, bool)> store;
    };

    bool lastPage_;
    int idBox_ = 0;
    bool retyped_ = false; // a write changed a text member
    std::vector<FieldBinding> fields_;
};

} // namespace editorui

#pragma once
// Gearsmith on the items fixture with one item selected and one page of its sheet on show: the
// page's controls by id, and the record the sheet edits.
#include <QStringList>
#include <QWidget>
#include <memory>

#include "gearsmith/item_prop_sheet.h"
#include "gearsmith_fixture.h"
#include "platform/testing/dialog_input.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"

namespace gearsmith {

class ItemPageTest : public GearsmithTest {
protected:
    // Selects the item at `path` in the tree and makes the page of `kind` its sheet's active page.
    template <typename P = ItemPage>
    P* Open(const QStringList& path, ItemPageKind kind)
    {
        if (!Tree().SelectItem(Node(path))) {
            ADD_FAILURE() << "no item " << path.join('/').toStdString();
            return nullptr;
        }
        record = view->Items()->SelectedRecord();
        sheet = view->ItemSheet(record->TypeCode());
        ItemPage* page = sheet->Page(kind);
        if (!page) {
            ADD_FAILURE() << "no such page";
            return nullptr;
        }
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            if (sheet->GetPage(i) == page) {
                sheet->SetActivePage(i);
            }
        }
        RunPosted();
        return dynamic_cast<P*>(page);
    }

    QString Text(int id) { return sheet->GetActivePage()->ItemText(id); }
    void Type(int id, const QString& text) { sheet->GetActivePage()->SetItemText(id, text); }
    platform::ComboBox* Combo(int id) { return sheet->GetActivePage()->ItemAs<platform::ComboBox>(id); }
    QStringList Lines(int id)
    {
        QStringList lines;
        for (int i = 0; Combo(id) && i < Combo(id)->GetCount(); ++i) {
            lines << Combo(id)->GetLBText(i);
        }
        return lines;
    }
    // Chooses the line as the user does: the selection and its notification.
    void Choose(int id, const QString& line)
    {
        platform::testing_support::ChooseLine(*sheet->GetActivePage(), id, line);
    }

    int Store(int mode) { return sheet->StoreRecord(*record, mode); }

    // Another window becomes the active one: the page's active flag goes to 0, so a control
    // that loses the focus (to a failed check's control) does not validate the page again.
    void Deactivate()
    {
        other_ = std::make_unique<QWidget>();
        ShowActive(*other_);
    }

    library::ItemRecord* record = nullptr;
    ItemPropSheet* sheet = nullptr;

private:
    std::unique_ptr<QWidget> other_;
};

} // namespace gearsmith

#pragma once
// One kind page alone in a sheet over a host double: the open file's objects, item, vehicle and
// skill sets the test fills (a set left null stands for a file that could not be had), the
// page's controls by id, and the user's actions on them.
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <memory>

#include "editorui/record_prop_sheet.h"
#include "platform/testing/dialog_input.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/list_box.h"
#include "propwright/tests/fake_lio_host.h"

namespace propwright {

template <typename KindPage>
class KindPageTest : public platform::testing_support::UiTest {
protected:
    class Sheet : public editorui::RecordPropSheet<propwright::records::LioRecord> {
    public:
        explicit Sheet(LioPageHost* host) : RecordPropSheet(QStringLiteral("Kind"))
        {
            page = AddRecordPage(std::make_unique<KindPage>(QStringLiteral("Kind"), this, true, host));
        }
        KindPage* page;
    };

    // The sheet's window over the record, as the view shows a selected object.
    void Open(propwright::records::LioRecord& loaded)
    {
        record = &loaded;
        if (!sheet.Window()) {
            sheet.Create(&view);
            view.resize(800, 600);
            ShowActive(view);
            sheet.ShowWindow(true);
        }
        sheet.LoadRecord(loaded);
    }

    KindPage& page() { return *sheet.page; }
    QString Text(int id) { return page().ItemText(id); }
    void Type(int id, const QString& text) { page().SetItemText(id, text); }
    platform::ComboBox* Combo(int id) { return page().template ItemAs<platform::ComboBox>(id); }
    platform::ListBox* List(int id) { return page().template ItemAs<platform::ListBox>(id); }
    QString Shown(int combo) { return Combo(combo)->GetCurSel() < 0 ? QString() : Combo(combo)->currentText(); }
    QStringList Lines(int id)
    {
        QStringList lines;
        if (auto* combo = Combo(id)) {
            for (int i = 0; i < combo->GetCount(); ++i) {
                lines << combo->GetLBText(i);
            }
        } else if (auto* list = List(id)) {
            for (int i = 0; i < list->GetCount(); ++i) {
                lines << list->GetText(i);
            }
        }
        return lines;
    }
    void Notify(int id, platform::Notification code) { platform::testing_support::Notify(page(), id, code); }
    // Chooses the line as the user does: the selection and its notification.
    void Choose(int id, const QString& line) { platform::testing_support::ChooseLine(page(), id, line); }
    int Store(int mode) { return sheet.StoreRecord(*record, mode); }

    // A text typed into a control that the page's check refuses with the message.
    struct Refusal {
        int control;
        QString typed;
        QString message;
    };
    // Each is typed alone, refused, and the control's text put back.
    void ExpectRefused(std::initializer_list<Refusal> refusals)
    {
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(::testing::PrintToString(r.typed));
            QString before = Text(r.control);
            Type(r.control, r.typed);
            services.messages.Expect(r.message);
            EXPECT_EQ(Store(editorui::kStoreValidate), 0);
            services.Verify();
            Type(r.control, before);
        }
    }

    FakeLioHost host;
    QWidget view;
    Sheet sheet{&host};
    propwright::records::LioRecord* record = nullptr;
};

} // namespace propwright

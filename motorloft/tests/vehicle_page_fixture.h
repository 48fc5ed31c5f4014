#pragma once
// One vehicle page in a sheet of its own, shown in a window, over a host whose item file and
// vehicle file the test fills: the page's controls by id and the record it edits.
#include <QComboBox>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "editorui/record_prop_sheet.h"
#include "editorui/testing/named_records.h"
#include "library/ammo_item.h"
#include "library/item_set.h"
#include "library/multi_use_item.h"
#include "library/projectile_item.h"
#include "library/skill_set.h"
#include "motorloft/vehicle_page_host.h"
#include "motorloft/vehicle_sheet_table.h"
#include "platform/testing/dialog_input.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "vehicles/vehicle_set.h"

namespace motorloft {

class FakePageHost : public VehiclePageHost {
public:
    library::ItemSet* RequestItems(QString& fileName) override
    {
        ++itemRequests;
        fileName = itemPath;
        return itemsReadable ? &items : nullptr;
    }
    library::SkillSet* RequestSkills(QString& fileName) override
    {
        fileName = QStringLiteral("kestrion.rpg");
        return &skills;
    }
    const vehicles::VehicleSet* PageVehicles() const override { return &vehicles; }
    editorui::SlotPageHost* PageSlotHost() override { return nullptr; }

    template <typename Item>
    void AddItem(int id, const char* name)
    {
        editorui::testing::AddNamed<Item>(items, id, name);
    }
    template <typename Kind>
    Kind& AddVehicle(int id, const char* name)
    {
        return editorui::testing::AddNamed<Kind>(vehicles, id, name);
    }

    library::ItemSet items;
    vehicles::VehicleSet vehicles;
    library::SkillSet skills;
    QString itemPath = QStringLiteral("/games/kestrion.itm");
    bool itemsReadable = true;
    int itemRequests = 0;
};

// A page that edits nothing, to switch to.
class SpacerPage : public VehiclePage {
public:
    static constexpr platform::ControlSpec kControls[] = {platform::dlg::Label("Nothing here")};
    static constexpr platform::DialogTemplate kTemplate{999, "Spacer", 360, 341, platform::dlg::kChild, kControls};
    explicit SpacerPage(platform::PropertySheet* sheet)
        : RecordPropPage(kTemplate, QStringLiteral("Spacer"), sheet, true)
    {
    }
};

class PageSheet : public editorui::RecordPropSheet<vehicles::VehicleRecord> {
public:
    PageSheet() : RecordPropSheet(QStringLiteral("Vehicle")) {}
};

class VehiclePageTest : public platform::testing_support::UiTest {
protected:
    // A sheet with the page of type P (made with `more` after the host) and a page to switch to,
    // and `record` loaded.
    template <typename P, typename... More>
    P& Open(vehicles::VehicleRecord& record, More... more)
    {
        edited = &record;
        sheet = std::make_unique<PageSheet>();
        P* page = sheet->AddRecordPage(std::make_unique<P>(QStringLiteral("Page"), sheet.get(), false, &host, more...));
        sheet->AddRecordPage(std::make_unique<SpacerPage>(sheet.get()));
        view = std::make_unique<QWidget>();
        sheet->Create(view.get());
        view->show();
        RunPosted();
        sheet->LoadRecord(record);
        return *page;
    }

    // The user goes to the other page and back.
    void ShowAgain()
    {
        ASSERT_TRUE(sheet->SetActivePage(1));
        ASSERT_TRUE(sheet->SetActivePage(0));
        RunPosted();
    }

    platform::PropertyPage& Page() { return *sheet->GetActivePage(); }
    QString Text(int id) { return Page().ItemText(id); }
    void Type(int id, const QString& text) { Page().SetItemText(id, text); }
    bool Enabled(int id) { return Page().Item(id)->isEnabled(); }
    platform::ComboBox* Combo(int id) { return Page().ItemAs<platform::ComboBox>(id); }
    QStringList Lines(int id)
    {
        QStringList lines;
        for (int i = 0; Combo(id) && i < Combo(id)->GetCount(); ++i) {
            lines << Combo(id)->GetLBText(i);
        }
        return lines;
    }
    QString Shown(int id) { return Combo(id)->currentText(); }
    // Chooses the line as the user does: the selection and its notification.
    void Choose(int id, const QString& line) { platform::testing_support::ChooseLine(Page(), id, line); }
    void Notify(int id, platform::Notification code) { platform::testing_support::Notify(Page(), id, code); }

    int Store(int mode) { return sheet->StoreRecord(*edited, mode); }
    // A check that fails shows its message, and the sheet answers 0 in mode 1.
    void ExpectRefused(const QString& message)
    {
        services.messages.Expect(message);
        EXPECT_EQ(Store(editorui::kStoreValidate), 0);
    }
    static QString IntRange(long long lower, long long upper)
    {
        return platform::DataExchange::IntRangeMessage(lower, upper);
    }

    FakePageHost host;
    std::unique_ptr<PageSheet> sheet;
    std::unique_ptr<QWidget> view;
    vehicles::VehicleRecord* edited = nullptr;
};

} // namespace motorloft

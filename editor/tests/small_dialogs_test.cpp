#include <QAbstractButton>
#include <QDialog>

#include "editor/cfs_error_dialog.h"
#include "editor/editor_ids.h"
#include "editor/editor_resources.h"
#include "editor/erase_map_dialog.h"
#include "editor/grid_options_dialog.h"
#include "editor/group_hsv_dialog.h"
#include "editor/group_settings_dialog.h"
#include "editor/physics_height_dialog.h"
#include "editor/preferences_dialog.h"
#include "editor/terrain_dialog.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/resources.h"

using namespace editor::model;

namespace editor {
namespace {

class SmallDialogsTest : public platform::testing_support::UiTest {
protected:
    void Click(QDialog& d, int id)
    {
        if (auto* button = Control<QAbstractButton>(&d, id))
            button->click();
    }
    void Type(QDialog& d, int id, const QString& text) { platform::SetControlText(Control(&d, id), text); }
    QString Text(QDialog& d, int id) { return platform::ControlText(Control(&d, id)); }

    static SelectedObject Object(uint32_t layer, uint32_t detail, bool seeThrough, uint32_t tint)
    {
        SelectedObject node;
        node.record.SetDrawLayer(layer);
        node.record.SetDetailLevel(detail);
        node.record.SetSeeThrough(seeThrough);
        node.record.SetTintKey(tint);
        node.record.SetSpriteIndex(7);
        return node;
    }
};

TEST_F(SmallDialogsTest, GroupSettingsShowTheCommonValuesAndCancelRestoresEveryObject)
{
    std::vector<SelectedObject> nodes = {Object(1, 2, true, 5), Object(1, 2, true, 6), Object(4, 2, true, 7)};
    const std::vector<SelectedObject> before = nodes;
    GroupSettingsDialog dialog;
    dialog.Attach(nodes);
    for (const SelectedObject& n : nodes) {
        EXPECT_EQ(n.record.DrawLayer(), 0u) << "differing draw orders become 0 while the dialog is open";
        EXPECT_EQ(n.record.DetailLevel(), 2u);
        EXPECT_TRUE(n.record.SeeThrough());
    }
    services.modal.Expect("Adjust object groups settings", [&](QDialog& d) {
        auto* order = Control<platform::ComboBox>(&d, GroupSettingsDialog::kDrawOrder);
        EXPECT_EQ(order->currentText(), QStringLiteral("Static First"));
        EXPECT_EQ(Control<platform::ComboBox>(&d, GroupSettingsDialog::kDetailLevel)->currentText(),
                  QStringLiteral("High"));
        EXPECT_TRUE(Control<QAbstractButton>(&d, GroupSettingsDialog::kSmartTranslucency)->isChecked());
        order->setCurrentIndex(5);
        emit order->activated(5);
        Click(d, GroupSettingsDialog::kSmartTranslucency);
        for (const SelectedObject& n : nodes) {
            EXPECT_EQ(n.record.DrawLayer(), 5u) << "a choice reaches every object at once";
            EXPECT_FALSE(n.record.SeeThrough());
        }
        Click(d, platform::kIdCancel);
    });
    EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
    for (size_t i = 0; i < nodes.size(); ++i)
        EXPECT_EQ(nodes[i].record, before[i].record) << "object " << i;

    dialog.Attach(nodes);
    services.modal.Expect("Adjust object groups settings", [&](QDialog& d) {
        auto* detail = Control<platform::ComboBox>(&d, GroupSettingsDialog::kDetailLevel);
        detail->setCurrentIndex(0);
        emit detail->activated(0);
        Click(d, platform::kIdOk);
    });
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    for (const SelectedObject& n : nodes) {
        EXPECT_EQ(n.record.DetailLevel(), 0u) << "OK keeps what the dialog gave";
        EXPECT_EQ(n.record.DrawLayer(), 0u);
        EXPECT_EQ(n.record.TintKey(), before[0].record.TintKey() + (&n - nodes.data())) << "the tint is not touched";
    }
}

TEST_F(SmallDialogsTest, GroupHsvEditsEveryObjectAsTypedAndCancelRestores)
{
    const uint32_t tint = GroupEdit::TintKey(40, -20, 30);
    std::vector<SelectedObject> nodes = {Object(1, 0, false, tint), Object(2, 0, false, tint),
                                         Object(3, 0, false, tint)};
    const std::vector<SelectedObject> before = nodes;
    int repaints = 0;
    GroupHsvDialog dialog;
    dialog.Attach(nodes, [&] { ++repaints; });
    EXPECT_EQ(repaints, 1);
    services.modal.Expect("Adjust object groups HSV settings", [&](QDialog& d) {
        EXPECT_EQ(Text(d, GroupHsvDialog::kHue), QStringLiteral("40"));
        EXPECT_EQ(Text(d, GroupHsvDialog::kSaturation), QStringLiteral("-20"));
        EXPECT_EQ(Text(d, GroupHsvDialog::kValue), QStringLiteral("30"));
        EXPECT_EQ(repaints, 1) << "filling the edits changes nothing";
        Type(d, GroupHsvDialog::kHue, QStringLiteral("75"));
        for (const SelectedObject& n : nodes) {
            EXPECT_EQ(n.record.HueShift(), 75u);
            EXPECT_EQ(n.record.SaturationShift(), -20);
            EXPECT_EQ(n.record.ValueShift(), 30);
        }
        EXPECT_GT(repaints, 1);
        Click(d, platform::kIdCancel);
    });
    EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
    for (size_t i = 0; i < nodes.size(); ++i)
        EXPECT_EQ(nodes[i].record, before[i].record) << "object " << i;
}

TEST_F(SmallDialogsTest, GroupHsvStartsFromZeroWhenTheTintsDiffer)
{
    std::vector<SelectedObject> nodes = {Object(0, 0, false, GroupEdit::TintKey(10, 0, 0)),
                                         Object(0, 0, false, GroupEdit::TintKey(11, 0, 0))};
    GroupHsvDialog dialog;
    dialog.Attach(nodes, nullptr);
    EXPECT_EQ(nodes[0].record.TintKey(), 0u);
    EXPECT_EQ(nodes[1].record.TintKey(), 0u);
    services.modal.Expect("Adjust object groups HSV settings", [&](QDialog& d) {
        EXPECT_EQ(Text(d, GroupHsvDialog::kHue), QStringLiteral("0"));
        Type(d, GroupHsvDialog::kValue, QStringLiteral("-100"));
        Click(d, platform::kIdOk);
    });
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(nodes[1].record.ValueShift(), -100);
    EXPECT_EQ(nodes[1].record.HueShift(), 0u);
}

TEST_F(SmallDialogsTest, GridApplyShowsTheGridAndCancelPutsTheOpenedOneBack)
{
    std::vector<std::array<int, 4>> grids;
    GridOptionsDialog dialog([&](int w, int h, int x, int y) { grids.push_back({w, h, x, y}); });
    dialog.sizeX = 21;
    dialog.sizeY = 21;
    dialog.baseX = 0;
    dialog.baseY = 0;
    services.modal.Expect("Grid Options", [&](QDialog& d) {
        Type(d, GridOptionsDialog::kSizeX, QStringLiteral("8"));
        Type(d, GridOptionsDialog::kBaseY, QStringLiteral("3"));
        Click(d, GridOptionsDialog::kApply);
        Click(d, platform::kIdCancel);
    });
    EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
    ASSERT_EQ(grids.size(), 2u);
    EXPECT_EQ(grids[0], (std::array<int, 4>{8, 21, 0, 3}));
    EXPECT_EQ(grids[1], (std::array<int, 4>{21, 21, 0, 0}));

    grids.clear();
    GridOptionsDialog second([&](int w, int h, int x, int y) { grids.push_back({w, h, x, y}); });
    second.sizeX = second.sizeY = 21;
    services.modal.Expect("Grid Options", [&](QDialog& d) {
        Type(d, GridOptionsDialog::kSizeY, QStringLiteral("12"));
        Click(d, platform::kIdOk);
    });
    EXPECT_EQ(second.DoModal(), platform::kIdOk);
    EXPECT_TRUE(grids.empty()) << "OK leaves the grid to the caller";
    EXPECT_EQ(second.sizeY, 12);
}

TEST_F(SmallDialogsTest, GridRefusesSizeZeroAndValuesPastTheMap)
{
    int sets = 0;
    GridOptionsDialog dialog([&](int, int, int, int) { ++sets; });
    dialog.sizeX = dialog.sizeY = 21;
    services.messages.Expect(platform::DataExchange::IntRangeMessage(1, 2048));
    services.messages.Expect(platform::DataExchange::IntRangeMessage(0, 2048));
    services.modal.Expect("Grid Options", [&](QDialog& d) {
        Type(d, GridOptionsDialog::kSizeX, QStringLiteral("0"));
        Click(d, GridOptionsDialog::kApply);
        EXPECT_EQ(sets, 0) << "a grid of size 0 is not applied";
        Type(d, GridOptionsDialog::kSizeX, QStringLiteral("4"));
        Type(d, GridOptionsDialog::kBaseX, QStringLiteral("2049"));
        Click(d, platform::kIdOk);
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        Click(d, platform::kIdCancel);
    });
    EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
    EXPECT_EQ(sets, 0);
}

TEST_F(SmallDialogsTest, PreferencesRefuseValuesOutsideTheirLimits)
{
    struct Case {
        int id;
        const char* text;
        int lower, upper;
    };
    const Case cases[] = {
        {PreferencesDialog::kFloorDimensions, "39", 40, 128},
        {PreferencesDialog::kVisionDimensions, "129", 40, 128},
        {PreferencesDialog::kAutoSaveTime, "901", 0, 900},
    };
    for (const Case& c : cases) {
        PreferencesDialog dialog;
        services.messages.Expect(platform::DataExchange::IntRangeMessage(c.lower, c.upper));
        services.modal.Expect("Preferences", [&](QDialog& d) {
            Type(d, c.id, QString::fromLatin1(c.text));
            Click(d, platform::kIdOk);
            Click(d, platform::kIdCancel);
        });
        EXPECT_EQ(dialog.DoModal(), platform::kIdCancel) << c.text;
    }

    PreferencesDialog dialog;
    dialog.objectDimensions = 64;
    services.modal.Expect("Preferences", [&](QDialog& d) {
        EXPECT_EQ(Text(d, PreferencesDialog::kAutoSaveTime), QStringLiteral("300"));
        EXPECT_EQ(Text(d, PreferencesDialog::kObjectDimensions), QStringLiteral("64"));
        Type(d, PreferencesDialog::kPhysicsDimensions, QStringLiteral("128"));
        Type(d, PreferencesDialog::kAutoSaveTime, QStringLiteral("0"));
        Click(d, platform::kIdOk);
    });
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(dialog.physicsDimensions, 128);
    EXPECT_EQ(dialog.autoSaveTime, 0);
}

TEST_F(SmallDialogsTest, EraseMapAnswersOkOnlyForYes)
{
    for (int button : {platform::kIdOk, platform::kIdCancel}) {
        EraseMapDialog dialog;
        services.modal.Expect("Warning!", [&](QDialog& d) {
            EXPECT_EQ(Control<QAbstractButton>(&d, platform::kIdOk)->text(), QStringLiteral("Yes"));
            Click(d, button);
        });
        EXPECT_EQ(dialog.DoModal(), button);
    }
}

TEST_F(SmallDialogsTest, AReportShowsTheNamesItQuotesAsFileText)
{
    platform::Resources::Install(&EditorResources());
    CFSErrorDialog dialog;
    dialog.text = "Bad row referenced CFS:Rock\x80\xE9 ROW:3 (max:2)\r\n";
    QString shown;
    services.modal.Expect("CFS Error Listing", [&](QDialog& d) {
        shown = Text(d, ids::kCfsErrorText);
        d.done(platform::kIdOk);
    });
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_TRUE(shown.contains(QStringLiteral("CFS:Rock\u20AC\u00E9 ROW:3"))) << shown.toStdString();
}

TEST_F(SmallDialogsTest, HeightPairAndTerrainExchangeTheirValues)
{
    PhysicsHeightDialog heights;
    heights.low = 10;
    heights.high = 500;
    services.messages.Expect(platform::DataExchange::IntRangeMessage(0, 1024));
    services.modal.Expect("Set heights for current physics flag...", [&](QDialog& d) {
        EXPECT_EQ(Text(d, PhysicsHeightDialog::kHigh), QStringLiteral("500"));
        Type(d, PhysicsHeightDialog::kHigh, QStringLiteral("1025"));
        Click(d, platform::kIdOk);
        Type(d, PhysicsHeightDialog::kHigh, QStringLiteral("1024"));
        Click(d, platform::kIdOk);
    });
    EXPECT_EQ(heights.DoModal(), platform::kIdOk);
    EXPECT_EQ(heights.high, 1024);

    TerrainDialog terrain;
    terrain.floor = 12;
    terrain.terrain = 3;
    services.modal.Expect("Change Terrain Setting", [&](QDialog& d) {
        EXPECT_EQ(Text(d, TerrainDialog::kText), QStringLiteral("Select terrain type for floor #12."));
        auto* list = Control<platform::ComboBox>(&d, TerrainDialog::kTerrain);
        EXPECT_EQ(list->count(), 16);
        EXPECT_EQ(list->currentText(), QStringLiteral("3"));
        list->setCurrentIndex(15);
        Click(d, platform::kIdOk);
    });
    EXPECT_EQ(terrain.DoModal(), platform::kIdOk);
    EXPECT_EQ(terrain.terrain, 15);
}

} // namespace
} // namespace editor

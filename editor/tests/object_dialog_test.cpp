/*
 * Drives the object dialog against a single record owned by the fixture and checks what reaches
 * that record. The dialog gets at the record through a lookup tied to a selection token, and
 * reports changes through a callback that the fixture counts. Edits are written to the record as
 * they are made; Set writes the fields again with a range check and can store them as a default,
 * and Reset brings back the state at loading. An object has to be loaded before the controls have
 * anything to act on, and once the token moves on they no longer change the record.
 */
#include "editor/object_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "editor/editor_ids.h"
#include "editor/editor_resources.h"
#include "editor/model/object_defaults.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/model/testing/catalogue_folder.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/dialogs/dialog_window.h"
#include "platform/ui/services/resources.h"

using namespace levels;
using namespace editor::model;

namespace editor {
namespace {

// Sprite 1 of the fixture catalogue (o_rocks.blo,a.cfs), row 2.
LevelObjectRecord Rock()
{
    LevelObjectRecord r;
    r.SetX(120);
    r.SetY(-8);
    r.SetSpriteIndex(1);
    r.SetAnimationRow(2);
    r.SetAnimationTime(300);
    // A shading level packs two controls into one number, light colour * 24 + intensity: here
    // colour 2 and intensity 5, which makes 53.
    r.SetShadingLevel(2 * 24 + 5);
    r.SetHueShift(10);
    r.SetSaturationShift(-20);
    r.SetValueShift(30);
    r.SetDrawMode(1);
    r.SetDrawLayer(4);
    r.SetPaletteOffset(3);
    return r;
}

// Holds one dialog with the record, token and counter its callbacks use. Tests change `record` or
// `token` directly to play the part of the map's selection.
class ObjectDialogTest : public platform::testing_support::UiTest {
protected:
    void SetUp() override
    {
        // The resources must be in place before the dialog builds its window from them.
        platform::Resources::Install(&EditorResources());
        dialog = std::make_unique<ObjectDialog>();
        dialog->CreatePopup();
    }
    void TearDown() override
    {
        dialog->DestroyWindow();
        UiTest::TearDown();
    }
    // The record stands for the selection `token` counts; the dialog reaches it while that holds.
    void Load(int maxSolid = 0)
    {
        ObjectDialog::Target target;
        target.owner = this;
        target.token = token;
        // `loaded` is a copy taken at loading while `token` is the live member. Raising the member
        // makes the lookup return null without the dialog being told.
        target.record = [this, loaded = token]() { return token == loaded ? &record : nullptr; };
        target.changed = [this] { ++repaints; };
        dialog->LoadObject(std::move(target), maxSolid, QStringLiteral("rock"), &defaults);
    }
    QWidget* Window() const { return dialog->Window(); }
    // Replaces the whole text at once and sends no key events; tests of what single keys do use
    // QTest instead.
    void Type(int id, const QString& text) { dialog->SetItemText(id, text); }
    void Choose(int id, int index)
    {
        auto* combo = Control<platform::ComboBox>(Window(), id);
        // Qt emits `activated` only for a user's choice, not for an index set from code, so the
        // signal has to be sent by hand.
        combo->setCurrentIndex(index);
        // As the user's choice reports it.
        emit combo->activated(index);
    }

    // The order of these members matters: the catalogue is built from the folder and the defaults
    // from the catalogue. The dialog comes after the defaults it is given a pointer to, so it is
    // destroyed before them.
    CatalogueFolder folder;
    SpriteCatalogue catalogue{folder.Path()};
    ObjectDefaults defaults{catalogue};
    std::unique_ptr<ObjectDialog> dialog;
    LevelObjectRecord record = Rock();
    uint64_t token = 7;
    int repaints = 0;
};

TEST_F(ObjectDialogTest, LoadingShowsTheObjectsFields)
{
    // 100 = 4 * 24 + 4 would be a colour with index 4, which does not exist. The level becomes 0,
    // so the controls below show intensity 0 and the first colour, White.
    record.SetShadingLevel(100);
    Load();
    EXPECT_EQ(record.ShadingLevel(), 0u) << "a shading level past the last colour is cleared in the object";
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("rock"));
    struct Field {
        int id;
        QString text;
    };
    // A solid limit of 0 is shown as a single space, and the extra field is labelled LoopDelay as
    // long as its value is not a height.
    for (const Field& f :
         {Field{ids::kObjLocation, " 120, -8"}, Field{ids::kObjAnimationTime, "300"}, Field{ids::kObjIntensity, "0"},
          Field{ids::kObjHue, "10"}, Field{ids::kObjSaturation, "-20"}, Field{ids::kObjValue, "30"},
          Field{ids::kObjPaletteShift, "3"}, Field{ids::kObjMaxSolid, " "}, Field{ids::kObjExtraLabel, "LoopDelay"}})
        EXPECT_EQ(dialog->ItemText(f.id), f.text) << f.id;
    EXPECT_EQ(Control<platform::ComboBox>(Window(), ids::kObjLightColor)->currentText(), QStringLiteral("White"));
    EXPECT_EQ(Control<platform::ComboBox>(Window(), ids::kObjTranslucency)->currentText(), QStringLiteral("50 %"));
    EXPECT_EQ(Control<platform::ComboBox>(Window(), ids::kObjDrawOrder)->currentText(),
              QStringLiteral("Dynamic Sorted"));
    // Loading did change the record here, by clearing the shading level, and still must not call
    // `changed`.
    EXPECT_EQ(repaints, 0) << "loading is no edit";

    Load(200);
    EXPECT_EQ(dialog->ItemText(ids::kObjMaxSolid), QStringLiteral("200"));
    // The limit is what the solid colours leave of a byte: 255 - 200 = 55.
    EXPECT_EQ(dialog->PaletteShiftLimit(), 55);
}

TEST_F(ObjectDialogTest, EveryEditReachesTheObjectAsTypedAndResetPutsItBack)
{
    Load(200);
    struct Edit {
        std::string name;
        std::function<void()> act;
        std::function<bool(const LevelObjectRecord&)> seen;
    };
    // The edits build on each other, so their order counts. The light colour case expects the 7
    // typed as intensity before it, and the last case expects the 8191 of the time delta. Negative
    // shifts are stored as bytes in the tint key: -100 becomes 156 and -1 becomes 255.
    const std::vector<Edit> edits = {
        {"hue, saturation and value as bytes",
         [&] { Type(ids::kObjHue, "100"), Type(ids::kObjSaturation, "-100"), Type(ids::kObjValue, "-1"); },
         [](const LevelObjectRecord& r) { return r.TintKey() == (100u << 16 | 156u << 8 | 255u); }},
        {"intensity", [&] { Type(ids::kObjIntensity, "7"); },
         [](const LevelObjectRecord& r) { return r.ShadingLevel() == 2 * 24 + 7; }},
        {"light colour", [&] { Choose(ids::kObjLightColor, 3); },
         [](const LevelObjectRecord& r) { return r.ShadingLevel() == 3 * 24 + 7; }},
        // Live edits write what is typed, beyond the check Set makes.
        {"palette shift", [&] { Type(ids::kObjPaletteShift, "60"); },
         [](const LevelObjectRecord& r) { return r.PaletteOffset() == 60; }},
        {"translucency", [&] { Choose(ids::kObjTranslucency, 3); },
         [](const LevelObjectRecord& r) { return r.DrawMode() == 3; }},
        {"animation time", [&] { Type(ids::kObjAnimationTime, "5"); },
         [](const LevelObjectRecord& r) { return r.AnimationTime() == 5; }},
        {"time delta", [&] { Type(ids::kObjTimeDelta, "8191"); },
         [](const LevelObjectRecord& r) { return r.AnimationPhase() == 8191; }},
        {"extra data and its meaning",
         [&] {
             // The number is typed before its meaning is switched, which shows that the switch
             // keeps the 40.
             Type(ids::kObjExtraData, "40");
             Control<QAbstractButton>(Window(), ids::kObjZHeight)->click();
         },
         [](const LevelObjectRecord& r) { return r.HeightOrPause() == 40 && r.HeightFlag(); }},
        {"draw order", [&] { Choose(ids::kObjDrawOrder, 5); },
         [](const LevelObjectRecord& r) { return r.DrawLayer() == 5; }},
        {"detail level", [&] { Choose(ids::kObjDetail, 2); },
         [](const LevelObjectRecord& r) { return r.DetailLevel() == 2; }},
        {"smart translucency", [&] { Control<QAbstractButton>(Window(), ids::kObjSmartTranslucency)->click(); },
         [](const LevelObjectRecord& r) { return r.SeeThrough(); }},
        // A field on its way to a number leaves the object's value alone.
        {"an emptied field", [&] { Type(ids::kObjTimeDelta, ""); },
         [](const LevelObjectRecord& r) { return r.AnimationPhase() == 8191; }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        const int before = repaints;
        e.act();
        EXPECT_TRUE(e.seen(record));
        // Only growth is checked, since one case may change several fields. The emptied field must
        // report a change too, although the stored value stays.
        EXPECT_GT(repaints, before);
    }
    // One click undoes all the edits above, in the record and in the controls, including the shift
    // of 60 that lies past the limit.
    Control<QAbstractButton>(Window(), ids::kObjReset)->click();
    EXPECT_EQ(record, Rock());
    EXPECT_EQ(dialog->ItemText(ids::kObjAnimationTime), QStringLiteral("300"));
    EXPECT_EQ(dialog->ItemText(ids::kObjPaletteShift), QStringLiteral("3"));
}

TEST_F(ObjectDialogTest, SetWritesEveryFieldAndMakesTheDefaultWhichResetTakesBack)
{
    Load(200);
    Type(ids::kObjAnimationTime, "1023");
    Type(ids::kObjTimeDelta, "8191");
    Control<QAbstractButton>(Window(), ids::kObjZHeight)->click();
    EXPECT_EQ(dialog->ItemText(ids::kObjExtraLabel), QStringLiteral("Z Height"));
    Type(ids::kObjExtraData, "40");
    Choose(ids::kObjDetail, 2);
    Type(ids::kObjPaletteShift, "60");
    // Ticking the box stores nothing yet; the default is made when Set is clicked.
    Control<QAbstractButton>(Window(), ids::kObjSetAsDefault)->click();
    // The message comes up during the click, so its answer has to be lined up first. 60 is past
    // the limit of 55 that 200 solid colours leave.
    services.messages.Expect(platform::DataExchange::IntRangeMessage(0, 55));
    // The range message does not stop Set: the other fields are written all the same.
    Control<QAbstractButton>(Window(), ids::kObjSet)->click();
    EXPECT_EQ(record.AnimationTime(), 1023u);
    EXPECT_EQ(record.AnimationPhase(), 8191u);
    EXPECT_TRUE(record.HeightFlag());
    EXPECT_EQ(record.HeightOrPause(), 40u);
    // Past the solid colours a shift is stored as 0.
    EXPECT_EQ(record.PaletteOffset(), 0);
    ObjectDefaultEntry* entry = defaults.Find(1, 2, false);
    ASSERT_TRUE(entry);
    // The default is the record as Set left it, with the shift already 0 and not the 60 that was
    // typed.
    EXPECT_EQ(entry->record, record);
    // One Set uses up the tick, so the box has to be ticked again for another default.
    EXPECT_FALSE(Control<QAbstractButton>(Window(), ids::kObjSetAsDefault)->isChecked());

    Control<QAbstractButton>(Window(), ids::kObjReset)->click();
    EXPECT_EQ(record, Rock());
    // The entry survives Reset, but with its earlier content: an animation time of 0, neither the
    // 1023 from Set nor the 300 of the loaded object.
    entry = defaults.Find(1, 2, false);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->record.AnimationTime(), 0u) << "the default made for Set is back as it was";
}

TEST_F(ObjectDialogTest, EditsReachOnlyTheObjectWhileItIsShownAndKeysStayInRange)
{
    Load();
    EXPECT_TRUE(dialog->Holds(this, token));
    // Typed as a user types: each key reaches the object, a key that would leave the range is
    // refused where it is typed.
    struct Keys {
        int id;
        const char* keys;
        std::function<int(const LevelObjectRecord&)> field;
        int stored;
    };
    // The limit for the time delta is 8191. After 819 the key 2 would make 8192 and is dropped,
    // then 0 makes 8190, so a refused key does not block the ones after it. In the same way 1024
    // stops at 102 and -1005 at -100.
    for (const Keys& k : {Keys{ids::kObjTimeDelta, "81920", [](auto& r) { return int(r.AnimationPhase()); }, 8190},
                          Keys{ids::kObjAnimationTime, "1024", [](auto& r) { return int(r.AnimationTime()); }, 102},
                          Keys{ids::kObjValue, "-1005", [](auto& r) { return int(r.ValueShift()); }, -100}}) {
        SCOPED_TRACE(k.keys);
        QLineEdit* edit = Control<QLineEdit>(Window(), k.id);
        // With everything selected, the first key replaces the old text instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(k.keys));
        EXPECT_EQ(k.field(record), k.stored);
        EXPECT_EQ(edit->text(), QString::number(k.stored));
    }
    // A paste keeps what typing its keys keeps: the digits up to where the number leaves the range.
    QApplication::clipboard()->setText(QStringLiteral("98765432"));
    // `keys` is empty because the text comes from the clipboard. 987 fits both time fields while
    // 9876 is past either limit; the hue has room for two digits only. Unlike with typing, the
    // digits after the first refused one are not tried.
    for (const Keys& k : {Keys{ids::kObjTimeDelta, "", [](auto& r) { return int(r.AnimationPhase()); }, 987},
                          Keys{ids::kObjAnimationTime, "", [](auto& r) { return int(r.AnimationTime()); }, 987},
                          Keys{ids::kObjHue, "", [](auto& r) { return int(r.HueShift()); }, 98}}) {
        SCOPED_TRACE(k.id);
        QLineEdit* edit = Control<QLineEdit>(Window(), k.id);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(k.field(record), k.stored);
        EXPECT_EQ(edit->text(), QString::number(k.stored));
    }
    // The selection moved on: the dialog reaches the object no more.
    ++token;
    EXPECT_FALSE(dialog->Holds(this, token));
    const LevelObjectRecord before = record;
    Type(ids::kObjHue, "50");
    // The lookup now returns null, so neither the live edit nor Set may touch the record.
    Control<QAbstractButton>(Window(), ids::kObjSet)->click();
    EXPECT_EQ(record, before);
    // Its owner gone, the dialog hides and holds nothing.
    dialog->ShowWindow(true);
    dialog->Release(this);
    EXPECT_FALSE(Window()->isVisible());
    // `token - 1` is the token the object was loaded with, so the answer is false because of the
    // release and not because the tokens differ.
    EXPECT_FALSE(dialog->Holds(this, token - 1));
}

TEST_F(ObjectDialogTest, TheDefaultFlagsButtonOpensTheEditorForTheObjectsSpriteAndRow)
{
    std::vector<std::pair<int, int>> opened;
    // The dialog hands over its own window as the parent, so that the editor opens on top of it.
    dialog->SetDefaultFlagsEditor([&](int sprite, int row, QWidget* parent) {
        EXPECT_EQ(parent, Window());
        opened.emplace_back(sprite, row);
    });
    auto* button = Control<QAbstractButton>(Window(), ids::kObjDefaultFlags);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Set objects default flags..."));
    button->click();
    EXPECT_TRUE(opened.empty()) << "no object loaded yet";
    Load();
    button->click();
    // The sprite and row are those of the loaded record. The single entry also shows that the
    // click made before loading was dropped and not kept for later.
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{1, 2}}));
}

} // namespace
} // namespace editor

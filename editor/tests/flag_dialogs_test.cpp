/*
 * Drives the flag heights dialog, the height pair dialog and the floor physics dialog without a
 * running editor. The fixture owns a map header and a counter, and hands both to a dialog through
 * two callbacks, so a test can see what was stored and how often a change was reported. Each test
 * first scripts what happens in the modal window, then calls DoModal, which runs that script and
 * returns once it has closed the dialog. Flags are picked by clicking pixels in the palette, whose
 * cells are 26 pixels wide and high, 16 to a row.
 */
#include <QAbstractButton>
#include <QDialog>
#include <QTest>

#include "editor/flag_heights_dialog.h"
#include "editor/flag_palette.h"
#include "editor/floor_physics_dialog.h"
#include "editor/model/map_header.h"
#include "editor/physics_height_dialog.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/dialog_result.h"

using namespace editor::model;

namespace editor {
namespace {

class FlagDialogsTest : public platform::testing_support::UiTest {
protected:
    // Both callbacks capture the fixture, so a dialog built from them must not outlive the test.
    // The header is reached by pointer, which means edits land in the member that the test
    // inspects.
    FlagMapAccess Access()
    {
        return {[this] { return &header; }, [this] { ++modified; }};
    }
    void Type(QDialog& d, int id, int value) { platform::SetControlText(Control(&d, id), QString::number(value)); }
    QString Text(QDialog& d, int id) { return platform::ControlText(Control(&d, id)); }
    static void Press(FlagPalette* palette, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(palette, button, Qt::NoModifier, at);
    }

    MapHeader header = MapHeader::Defaults();
    // Goes up by one for each reported change, so a test can tell a single store from a repeated
    // one.
    int modified = 0;
};

TEST_F(FlagDialogsTest, HeightsAreStoredWhenAnotherFlagIsPickedAndOnDone)
{
    header.lowHeight[0] = 5;
    header.highHeight[4] = 300;
    FlagHeightsDialog dialog(Access());
    services.modal.Expect("Set Physic Flag Heights", [&](QDialog& d) {
        auto* palette = Control<FlagPalette>(&d, FlagHeightsDialog::kPalette);
        EXPECT_EQ(Text(d, FlagDialogBase::kFlagLine), QStringLiteral("Physics Flag None"));
        EXPECT_EQ(Text(d, FlagHeightsDialog::kLow), QStringLiteral("5"));
        // Flag 3 is the fourth cell of the first row.
        Press(palette, QPoint(3 * 26 + 5, 5));
        EXPECT_EQ(dialog.CurrentFlag(), 3);
        EXPECT_EQ(modified, 0) << "flag 0 kept its own heights";
        EXPECT_EQ(Text(d, FlagDialogBase::kFlagLine), QStringLiteral("Physics Flag Upper Right"));
        Type(d, FlagHeightsDialog::kHigh, 700);
        // x 104 is the first pixel of column 4 and y 25 the last pixel of row 0, so this picks
        // flag 4 and checks both cell borders. Leaving flag 3 is what stores the typed 700.
        Press(palette, QPoint(4 * 26, 25));
        EXPECT_EQ(header.highHeight[3], 700);
        EXPECT_EQ(modified, 1);
        EXPECT_EQ(Text(d, FlagHeightsDialog::kHigh), QStringLiteral("300"));
        Press(palette, QPoint(3 * 26, 0));
        EXPECT_EQ(Text(d, FlagHeightsDialog::kHigh), QStringLiteral("700")) << "flag 3 shows what was stored";
        // Row 2 does not exist: a beep, and nothing changes.
        Press(palette, QPoint(10, 52));
        EXPECT_EQ(services.messages.BeepCount(), 1);
        EXPECT_EQ(palette->GetSelectedFlag(), 3);
        Type(d, FlagHeightsDialog::kLow, 12);
        if (auto* done = Control<QAbstractButton>(&d, platform::kIdOk))
            done->click();
    });
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(header.lowHeight[3], 12) << "Done stores the flag on show";
    // One change came from leaving flag 3 with 700 and one from Done with 12. Picking flag 3 again
    // added none, since flag 4 still had its own heights.
    EXPECT_EQ(modified, 2);
}

TEST_F(FlagDialogsTest, ARightClickEditsTheHeightsOfThePickedFlag)
{
    header.highHeight[17] = 50;
    FlagHeightsDialog dialog(Access());
    services.modal.Expect("Set Physic Flag Heights", [&](QDialog& d) {
        // Scripted before the right click, because that click opens the second dialog and returns
        // only after it has closed.
        services.modal.Expect("Set heights for current physics flag...", [&](QDialog& pair) {
            EXPECT_EQ(Text(pair, PhysicsHeightDialog::kHigh), QStringLiteral("50"));
            Type(pair, PhysicsHeightDialog::kLow, 9);
            Control<QAbstractButton>(&pair, platform::kIdOk)->click();
        });
        // Pixel 29 lies in column 1 and row 1, so the flag is 1 * 16 + 1 = 17.
        Press(Control<FlagPalette>(&d, FlagHeightsDialog::kPalette), QPoint(26 + 3, 26 + 3), Qt::RightButton);
        EXPECT_EQ(header.lowHeight[17], 9);
        EXPECT_EQ(Text(d, FlagHeightsDialog::kLow), QStringLiteral("9")) << "the edits show the new pair";
        EXPECT_EQ(dialog.CurrentFlag(), 17);
        // Cancelling the outer dialog does not take back the pair: it was stored when the inner
        // dialog closed with OK, and that is the one change counted.
        d.done(platform::kIdCancel);
    });
    dialog.DoModal();
    EXPECT_EQ(modified, 1);
}

TEST_F(FlagDialogsTest, FloorPhysicsOffersTheOverrideOnlyForAFlag)
{
    header.lowHeight[5] = 2;
    header.highHeight[5] = 80;
    FloorPhysicsDialog dialog(14, Access());
    services.modal.Expect("Set physics for floor #14", [&](QDialog& d) {
        auto* box = Control<QAbstractButton>(&d, FloorPhysicsDialog::kOverride);
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(Text(d, FlagDialogBase::kFlagLine), QStringLiteral("Physics Flag None, L 0, H 0"));
        auto* palette = Control<FlagPalette>(&d, FloorPhysicsDialog::kPalette);
        Press(palette, QPoint(5 * 26 + 1, 1));
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(Text(d, FlagDialogBase::kFlagLine), QStringLiteral("Physics Flag Lower Right, L 2, H 80"));
        box->click();
        Press(palette, QPoint(1, 1));
        EXPECT_FALSE(box->isChecked()) << "flag 0 unchecks the box";
        Press(palette, QPoint(5 * 26 + 1, 1));
        // Flag 0 cleared the box, so this click ticks it again. Had the tick survived, the click
        // would remove it and the override would not end up as 1.
        box->click();
        // x is 14 * 26 + 1, column 14, and y 27 is in row 1, which gives flag 16 + 14 = 30.
        Press(palette, QPoint(30 * 26 - 16 * 26 + 1, 27));
        EXPECT_EQ(Text(d, FlagDialogBase::kFlagLine), QStringLiteral(", L 0, H %1").arg(header.highHeight[30]))
            << "flag 30 has no name";
        Control<QAbstractButton>(&d, platform::kIdOk)->click();
    });
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(dialog.physicsFlag, 30);
    EXPECT_EQ(dialog.overrideNonBlank, 1);
    // The dialog only reads the heights for its text line. Its answer is left in its own members
    // for the caller to apply.
    EXPECT_EQ(modified, 0);
}

} // namespace
} // namespace editor

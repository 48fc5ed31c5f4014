// The Object Characteristics window in a running editor: what is typed into it, keys into its
// fields, is in the object at once, so that whatever makes the window stop showing the object
// (a click, a key on the map, a command, another map, the map closed) loses none of it. Each
// row types a value the window always wrote as it was typed (Value) and one it used to keep
// until a command stored it (Time Delta), ends the showing, saves and reads the file back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <functional>

#include "editor/cfs_palette_wnd.h"
#include "editor/cfs_viewer_pane.h"
#include "editor/editor_ids.h"
#include "editor/model/map_data.h"
#include "editor/model/object_selection.h"
#include "editor/model/testing/catalogue_folder.h"
#include "editor/object_dialog.h"
#include "editor_fixture.h"
#include "platform/testing/scripted_messages.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/app/menu_builder.h"

using namespace levels;
using namespace editor::model;

namespace editor {
namespace {

constexpr int kTypedDelta = 99;
constexpr int kTypedValue = -7;

class ObjectWindowTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        BlobImage rocks;
        rocks.Add("rock.cfs", FixtureSprite(32, 32, 2, 1, "Rocks", "", 1));
        rocks.Save(platform::EncodeFileName(Path("o_rocks.blo")));
    }

    QString Path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    // A new map saved as `name` holding two overlapping rocks, A at (100, 100) and B at
    // (110, 110), and C apart at (300, 100); A picked with the object tool, its window shown.
    void OpenWithRockPicked(const QString& name)
    {
        StartWithNewMap();
        ShowActive(*Frame());
        Frame()->Tools().Switch(nullptr, ids::kToolObject);
        Frame()->Settings().snapToGrid = false;
        for (const auto& [x, y] : {std::pair{100, 100}, std::pair{110, 110}, std::pair{300, 100}}) {
            LevelObjectRecord r;
            r.SetX(static_cast<int16_t>(x));
            r.SetY(static_cast<int16_t>(y));
            Session()->Map().Objects().Insert(r);
        }
        ASSERT_TRUE(Doc()->DoSave(Path(name)));
        // The rocks' category: the palette's choice, for Find Next, and what it drops.
        Frame()->Palette()->ShowCategoryPane(ids::kToolObject);
        CFSViewerPane* pane = Frame()->Palette()->Pane(CFSViewerPane::kObjects);
        pane->SetCategory(2);
        pane->SelectBySprite(0);
        Click(QPoint(120, 120));
        ASSERT_EQ(View()->SelectedCount(), 1);
        ASSERT_EQ(Session()->Objects().Nodes().front().record.X(), 100);
        ASSERT_TRUE(Dialog().Window()->isVisible());
    }

    ObjectDialog& Dialog() const { return *Frame()->ObjectSettingsDialog(); }
    QLineEdit* Field(int id) { return Control<QLineEdit>(Dialog().Window(), id); }

    // Into a field of the window as a user types: a click puts the caret into the field,
    // Ctrl+A takes what it held, then the keys.
    void TypeInto(int id, const QString& text)
    {
        QLineEdit* field = Field(id);
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        ASSERT_EQ(field->text(), text);
    }
    void TypeBoth()
    {
        TypeInto(ids::kObjValue, QString::number(kTypedValue));
        TypeInto(ids::kObjTimeDelta, QString::number(kTypedDelta));
    }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys)
    {
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from, keys);
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to, keys);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to, keys);
    }

    // The objects of the saved file carrying both typed values, and all of them.
    std::pair<int, int> Saved(const QString& name) const
    {
        MapData map(platform::EncodeFileName(Path(name)), Frame()->Catalogue());
        int typed = 0, all = 0;
        for (const LevelObjectRecord& r : map.Objects().GetRecords()) {
            ++all;
            if (r.AnimationPhase() == kTypedDelta && r.ValueShift() == kTypedValue)
                ++typed;
        }
        return {typed, all};
    }
};

TEST_F(ObjectWindowTest, WhateverEndsTheShowingKeepsWhatWasTyped)
{
    struct Ending {
        const char* name;
        std::function<void()> end;
        // Objects of the saved file with the typed values, and in all.
        int typed = 1;
        int all = 3;
    };
    const std::vector<Ending> endings = {
        {"click beside", [&] { Click(QPoint(600, 400)); }},
        {"Shift+click the same, then click it again",
         [&] {
             Click(QPoint(120, 120), Qt::ShiftModifier);
             EXPECT_FALSE(Dialog().Window()->isVisible());
             Click(QPoint(120, 120));
             EXPECT_EQ(Field(ids::kObjTimeDelta)->text(), QString::number(kTypedDelta));
         }},
        {"Shift+click another",
         [&] {
             Click(QPoint(310, 110), Qt::ShiftModifier);
             EXPECT_EQ(View()->SelectedCount(), 2);
             EXPECT_FALSE(Dialog().Window()->isVisible());
         }},
        {"Shift+band over another", [&] { Drag(QPoint(290, 90), QPoint(345, 145), Qt::ShiftModifier); }},
        {"Ctrl+click stamps a copy that is dragged off",
         [&] { Drag(QPoint(120, 120), QPoint(220, 320), Qt::ControlModifier); }, 2, 4},
        {"End", [&] { MapKey(Qt::Key_End); }},
        {"Tab and Shift+Tab in the window, then a click beside",
         [&] {
             QTest::keyClick(Field(ids::kObjTimeDelta), Qt::Key_Tab);
             QTest::keyClick(Field(ids::kObjTimeDelta), Qt::Key_Backtab, Qt::ShiftModifier);
             Click(QPoint(600, 400));
         }},
        {"Tab and Shift+Tab on the map, then Escape",
         [&] {
             MapKey(Qt::Key_Tab);
             MapKey(Qt::Key_Backtab, Qt::ShiftModifier);
             MapKey(Qt::Key_Escape);
         }},
        {"Find Next (Home)", [&] { MapKey(Qt::Key_Home); }},
        {"Next Object Layer (Space)",
         [&] {
             MapKey(Qt::Key_Space);
             ASSERT_EQ(Session()->Objects().Nodes().front().record.X(), 110);
             EXPECT_EQ(Field(ids::kObjTimeDelta)->text(), QStringLiteral("0")) << "the window shows B now";
         }},
        {"a tool change on the palette",
         [&] { QTest::mouseClick(Frame()->Palette()->Button(CFSViewerPane::kFloors), Qt::LeftButton); }},
        {"Save (Ctrl+S)", [&] { MapKey(Qt::Key_S, Qt::ControlModifier); }},
        {"Compile",
         [&] {
             services.messages.Expect(
                 QStringLiteral("Do you want to generate the radar bitmap?\n(It will be saved as %1)")
                     .arg(Path("row.bmp")),
                 platform::kIdNo);
             services.modal.ExpectClose("Compilation Information", platform::kIdOk);
             Menu(ids::kCompileMap);
         }},
        {"Undo (Ctrl+Z), then a click beside",
         [&] {
             TileEdit edit;
             ASSERT_TRUE(Session()->Editor().PaintTile(1, 1, TileLayer::kFloor, 3, &edit));
             Session()->Editor().EndStroke();
             MapKey(Qt::Key_Z, Qt::ControlModifier);
             EXPECT_EQ(Session()->Map().Tile(1, 1).Floor(), 0);
             Click(QPoint(600, 400));
         }},
        {"Escape in the window, then on the map",
         [&] {
             QTest::keyClick(Field(ids::kObjTimeDelta), Qt::Key_Escape);
             MapKey(Qt::Key_Escape);
         }},
        {"a palette drop, then a click beside",
         [&] {
             ShowActive(*Frame());
             DropFromPalette(QPoint(500, 300));
             Click(QPoint(600, 20));
         },
         1, 4},
        // Deleted or erased on purpose: the object goes, and no other one takes its values.
        {"Delete", [&] { MapKey(Qt::Key_Delete); }, 0, 2},
        {"Erase Map",
         [&] {
             services.modal.ExpectClose("Warning!", platform::kIdOk);
             Menu(ids::kEraseMap);
         },
         0, 0},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        OpenWithRockPicked(QStringLiteral("row.map"));
        TypeBoth();
        // In the object as it is typed.
        EXPECT_EQ(Session()->Objects().Nodes().front().record.AnimationPhase(), uint32_t(kTypedDelta));
        e.end();
        ASSERT_TRUE(Doc()->DoSave(Path("row.map")));
        EXPECT_EQ(Saved(QStringLiteral("row.map")), std::make_pair(e.typed, e.all));
    }
}

// The window stops showing the object because another map comes to the front, a new map is
// made, or the map is closed: the first map's object keeps what was typed, and nothing of it
// reaches the other map.
TEST_F(ObjectWindowTest, AnotherMapOrClosingTheMapKeepsWhatWasTyped)
{
    struct Ending {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Ending> endings = {
        {"New, a palette drop into it, back to the first map, a click beside",
         [&] {
             Menu(platform::cmd::kFileNew);
             ASSERT_EQ(ChildCount(), 2);
             DropFromPalette(QPoint(200, 200));
             Click(QPoint(600, 400));
             ASSERT_TRUE(Doc()->DoSave(Path("other.map")));
             EXPECT_EQ(Saved(QStringLiteral("other.map")), std::make_pair(0, 1));
             Frame()->MdiActivate(Frame()->Children().front());
             Click(QPoint(600, 400));
             ASSERT_TRUE(Doc()->DoSave(Path("row.map")));
         }},
        {"the map closed, saving it",
         [&] {
             services.messages.Expect(platform::FrameworkStrings::AskToSave(QStringLiteral("row.map")),
                                      platform::kIdYes);
             ShowActive(*Frame());
             Menu(platform::cmd::kFileClose);
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             EXPECT_EQ(ChildCount(), 0);
             EXPECT_FALSE(Dialog().Window()->isVisible());
         }},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        OpenWithRockPicked(QStringLiteral("row.map"));
        TypeBoth();
        e.end();
        EXPECT_EQ(Saved(QStringLiteral("row.map")), std::make_pair(1, 3));
    }
}

} // namespace
} // namespace editor

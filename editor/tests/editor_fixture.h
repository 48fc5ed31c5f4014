#pragma once
// The level editor started as a program under the service doubles, in a temporary working
// folder (where it looks for archives, the defaults and writes its error log).
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>

#include "editor/cfs_palette_wnd.h"
#include "editor/editor_app.h"
#include "editor/editor_doc.h"
#include "editor/editor_resources.h"
#include "editor/editor_view.h"
#include "editor/main_frame.h"
#include "editor/model/map_session.h"
#include "editor/radar_wnd.h"
#include "platform/testing/program_test.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/app/doc_template.h"
#include "platform/ui/app/menu_builder.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/settings_store.h"

namespace editor {

class EditorTest : public platform::testing_support::ProgramTest<CEditorApp> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::Resources::Install(&EditorResources());
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }

    void TearDown() override
    {
        Stop();
        QDir::setCurrent(previousFolder_);
        ProgramTest::TearDown();
    }

    // Ends the program without asking to save.
    void Stop()
    {
        if (!app)
            return;
        for (platform::DocTemplate* t : app->Templates())
            for (platform::Document* doc : t->Documents())
                doc->SetModifiedFlag(false);
        if (CMainFrame* frame = Frame())
            frame->DestroyWindow();
        app->CloseAllDocuments();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramTest::Stop();
    }

    void Start(const QStringList& arguments = {})
    {
        Stop();
        ASSERT_TRUE(ProgramTest::Start(arguments));
        ASSERT_TRUE(Frame());
        // The floating windows come up once the frame stands maximised, as the window system
        // tells it does (a desktop's checks wait for that themselves).
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            for (int round = 0; round < 100 && !Frame()->IsPlaced(); ++round)
                QCoreApplication::processEvents();
            ASSERT_TRUE(Frame()->IsPlaced());
            QCoreApplication::sendPostedEvents();
        }
    }

    // The sample map and its archives copied into the working folder (the sources are named from
    // the test binary's folder, the working folder being the test's own).
    void CopySample()
    {
        const QDir samples(QDir(QCoreApplication::applicationDirPath()).filePath(KES_SOURCE_DIR "/samples/editor"));
        for (const char* name : {"sample.map", "f_ground.blo", "o_props.blo"}) {
            const QString file = platform::DecodeFileName(name);
            ASSERT_TRUE(QFile::copy(samples.filePath(file), Path(file)));
        }
    }

    // Started on the copy of the sample as a new user starts it: no settings kept.
    void StartAfresh()
    {
        Stop();
        QDir(platform::SettingsStore::CurrentRoots().user + QLatin1Char('/') +
             QLatin1String(platform::SettingsStore::kOrganization))
            .removeRecursively();
        Start({Path(QStringLiteral("sample.map"))});
    }

    // Started with one new, empty map open.
    void StartWithNewMap()
    {
        Start();
        app->OnFileNew();
        ASSERT_NE(View(), nullptr);
        // What the window system answers the floating windows' showing comes in, as the event
        // loop turns after a start.
        QCoreApplication::processEvents();
    }

    // A mouse event on the active map's window, at a client point.
    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at,
               Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QWidget* screen = View()->Screen();
        QMouseEvent event(type, QPointF(at), QPointF(screen->mapToGlobal(at)), button, buttons, keys);
        QCoreApplication::sendEvent(screen, &event);
    }
    void Click(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at, keys);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at, keys);
    }
    // Back to the map window, as a click on its title does, and a key into it.
    void MapKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ShowActive(*Frame());
        View()->Screen()->setFocus();
        TypeKey(Frame(), key, modifiers);
    }
    // A menu item chosen.
    void Menu(int id)
    {
        QAction* item = platform::MenuBuilder::FindAction(Frame()->menuBar(), id);
        ASSERT_NE(item, nullptr) << id;
        item->trigger();
    }
    // The sprite chosen in the palette's object pane dragged onto the active map.
    void DropFromPalette(QPoint at)
    {
        QWidget* from = Frame()->Palette()->Pane(CFSViewerPane::kObjects)->Screen();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(from->mapToGlobal(QPoint(5, 5))),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(from, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(6, 5), QPointF(View()->Screen()->mapToGlobal(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(from, &move);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
    }

    CMainFrame* Frame() const { return app ? dynamic_cast<CMainFrame*>(app->MainWindow()) : nullptr; }
    CEditorView* View() const { return Frame()->ActiveMapView(); }
    CEditorDoc* Doc() const { return View() ? View()->GetDocument() : nullptr; }
    editor::model::MapSession* Session() const { return Doc() ? Doc()->Session() : nullptr; }
    int ChildCount() const { return int(Frame()->Children().size()); }

    QString previousFolder_;
};

} // namespace editor

#pragma once
// The level editor started as a program under the service doubles, in a temporary working
// folder (where it looks for archives, the defaults and writes its error log).
#include <QDir>
#include <QMdiArea>
#include <QMouseEvent>

#include "editor/editor_app.h"
#include "editor/editor_doc.h"
#include "editor/editor_resources.h"
#include "editor/editor_view.h"
#include "editor/main_frame.h"
#include "editor/model/map_session.h"
#include "editor/radar_wnd.h"
#include "platform/testing/program_test.h"
#include "platform/ui/display_widget.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/resources.h"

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
    }

    // Started with one new, empty map open.
    void StartWithNewMap()
    {
        Start();
        app->OnFileNew();
        ASSERT_NE(View(), nullptr);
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

    CMainFrame* Frame() const { return app ? dynamic_cast<CMainFrame*>(app->MainWindow()) : nullptr; }
    CEditorView* View() const { return Frame()->ActiveMapView(); }
    CEditorDoc* Doc() const { return View() ? View()->GetDocument() : nullptr; }
    editor::model::MapSession* Session() const { return Doc() ? Doc()->Session() : nullptr; }
    int ChildCount() const { return int(Frame()->Children().size()); }

    QString previousFolder_;
};

} // namespace editor

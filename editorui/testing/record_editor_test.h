#pragma once
// A record editor started in a test: its resources, a capture sink for its sound device, an
// empty blob folder and files in a temporary folder, its frame and view, and lookups of tree
// nodes by their path of texts.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <QStringList>
#include <memory>

#include "editorui/record_editor_frame.h"
#include "editorui/testing/record_view_pages.h"
#include "platform/testing/capture_audio_sink.h"
#include "platform/testing/desktop.h"
#include "platform/testing/layout_check.h"
#include "platform/testing/program_test.h"
#include "platform/testing/qt_printers.h"
#include "platform/testing/tree_nodes.h"
#include "platform/ui/controls/tree_control.h"

template <typename App, typename Frame, typename View>
class RecordEditorTest : public platform::testing_support::ProgramTest<App> {
    using Base = platform::testing_support::ProgramTest<App>;

protected:
    // `installResources` makes the program's resources the running ones.
    RecordEditorTest(void (*installResources)(), QString name) : installResources_(installResources), name_(name) {}

    void SetUp() override
    {
        Base::SetUp();
        installResources_();
        QCoreApplication::setApplicationName(name_);
        editorui::RecordEditorFrame::SetAudioSinkFactory(
            [] { return std::make_unique<platform::testing_support::CaptureAudioSink>(); });
        blobs = this->dir.filePath(QStringLiteral("blobs"));
        QDir().mkpath(blobs);
    }

    void TearDown() override
    {
        Base::TearDown();
        editorui::RecordEditorFrame::SetAudioSinkFactory({});
    }

    // Starts the program with these arguments; answers what its start-up answered.
    bool Start(const QStringList& arguments)
    {
        frame = nullptr;
        view = nullptr;
        if (!Base::Start(arguments)) {
            return false;
        }
        frame = static_cast<Frame*>(this->app->MainWindow());
        view = frame ? frame->View() : nullptr;
        return view != nullptr;
    }

    // A writable copy of the test data file in the temporary folder; answers its path.
    QString CopyFixture(const QString& name)
    {
        QString path = this->dir.filePath(name);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(KES_TEST_DATA "/") + name, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // Copies of the samples `names` in the test's folder, writable as a user's own.
    void CopySamples(const QStringList& names)
    {
        for (const QString& name : names) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(KES_SOURCE_DIR "/samples/") + name, this->dir.filePath(name)));
            QFile::setPermissions(this->dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
        }
    }

    // Started as a user starts it on the copy of the sample `file`, with the sample archives.
    bool StartOnSample(const QString& file)
    {
        return Start({QStringLiteral("-b:" KES_SOURCE_DIR "/samples/blobs"), this->dir.filePath(file)});
    }

    // The program started as a user starts it on the samples, at each of the layout check's
    // fonts: a copy of the sample `file` with its `companions` beside it, the sample archives, and
    // the first record's sheet shown (`keys` in the tree, by default Home, Right, Down); its main
    // window checked, in the least room a screen 1024 logical pixels wide leaves too.
    void ExpectMainWindowFitsOnSamples(const char* program, const QString& file, const QStringList& companions,
                                       std::initializer_list<Qt::Key> keys = {Qt::Key_Home, Qt::Key_Right,
                                                                              Qt::Key_Down})
    {
        CopySamples(companions + QStringList{file});
        platform::testing_support::ExpectMainWindowFits(
            program,
            [&]() -> QWidget* {
                if (!StartOnSample(file)) {
                    return nullptr;
                }
                platform::testing_support::PressKeys(Tree(), keys);
                return frame;
            },
            true);
    }

    // Started as ExpectMainWindowFitsOnSamples starts it, the record's name field (`nameId`) holds
    // a name at its limit whole: on the test's screen, in the least room a screen 1024 logical
    // pixels wide leaves (platform::testing_support::kLeastRoom) and on a 1280x1024 screen at a
    // scale of 1.25.
    void ExpectNameWholeOnSamples(const QString& file, const QStringList& companions,
                                  std::initializer_list<Qt::Key> keys, int nameId)
    {
        using namespace platform::testing_support;
        CopySamples(companions + QStringList{file});
        ASSERT_TRUE(StartOnSample(file));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        // The room the window takes once shown, and the view's share of it, come in a few turns.
        QTest::qWait(50);
        PressKeys(Tree(), keys);
        QWidget* shown = view->Embedded().Window(view->Embedded().Shown());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(editorui::testing::LimitedFieldCut(*shown, nameId), QString())
            << "in a room " << frame->centralWidget()->width() << " wide, the tree " << Tree().width();
        this->Stop();
        if (RunAgainOnScreen(QSize(kLeastRoom, 768))) {
            RunAgainOnScreen(QSize(1280, 1024), kLargeScale);
        }
    }

    // On a desktop of its own (platform/testing/desktop.h), with a window manager or without,
    // start after start as a user starts it on the samples: once the window is on the screen as
    // the window manager framed it and the program heard of it, the view never scrolls sideways on
    // a screen its pages fit, and the window stays within the screen's room.
    void ExpectNoSidewaysScrollOnDesktop(const QString& file, const QStringList& companions)
    {
        using namespace platform::testing_support;
        CopySamples(companions + QStringList{file});
        QStringList scrolled;
        const int starts = DesktopStarts();
        for (int start = 0; start < starts; ++start) {
            SCOPED_TRACE(start);
            ASSERT_TRUE(StartOnSample(file));
            const XWindow window = WindowOf(*frame);
            // Where it first stood framed is the window manager's answer: until the answer comes,
            // the program holds the place it asked for, which the window manager may not give.
            QRect framed;
            ASSERT_TRUE(TurnUntil([&] {
                framed = frame->frameGeometry();
                return frame->windowHandle() && frame->windowHandle()->isExposed() &&
                    (!WithWindowManager() || FrameExtents(window)) && frame->RoomOwner().FrameKnown() &&
                    StandsAsHeld(*frame);
            })) << "the window never came on the screen framed";
            auto* area = qobject_cast<QScrollArea*>(frame->centralWidget());
            ASSERT_NE(area, nullptr);
            // What the program does once it heard of the frame (a layout, a size asked of the
            // window manager) is done once the window manager answered and the program went quiet.
            ASSERT_TRUE(SettleWith(*frame)) << "the window never stood as the program held it: held at "
                                            << ::testing::PrintToString(frame->geometry()) << ", on the server "
                                            << ::testing::PrintToString(ServerRect(window));
            if (area->horizontalScrollBar()->isVisible()) {
                scrolled << QStringLiteral("view %1 wide in a viewport %2 wide, window %3 wide")
                                .arg(area->widget()->width())
                                .arg(area->viewport()->width())
                                .arg(frame->frameGeometry().width());
            }
            ExpectMainWindowWithinTheRoom(framed);
        }
        EXPECT_TRUE(scrolled.isEmpty()) << scrolled.size() << " of " << starts
                                        << " starts scroll sideways: " << scrolled.join(QStringLiteral("; "));
        this->Stop();
    }

    // The main window stands whole within the screen's room where it first showed framed
    // (`framed`), and where the window manager and the program left it once both are done. At a
    // fractional scale a window that takes the whole room may round a pixel past it.
    void ExpectMainWindowWithinTheRoom(const QRect& framed)
    {
        const QRect room = frame->screen()->availableGeometry().adjusted(-1, -1, 1, 1);
        EXPECT_TRUE(room.contains(framed))
            << "shown at " << ::testing::PrintToString(framed) << " in " << ::testing::PrintToString(room);
        EXPECT_TRUE(room.contains(frame->frameGeometry()))
            << "left at " << ::testing::PrintToString(frame->frameGeometry()) << " in "
            << ::testing::PrintToString(room);
    }

    platform::TreeControl& Tree() const { return *view->Tree(); }
    // The node at the end of a path of texts from the root; null when there is none.
    platform::TreeItem* Node(const QStringList& path) const { return platform::testing_support::NodeAt(Tree(), path); }
    QStringList Children(const QStringList& path) const
    {
        return platform::testing_support::ChildTextsAt(Tree(), path);
    }

    QString blobs;
    Frame* frame = nullptr;
    View* view = nullptr;

private:
    void (*installResources_)();
    QString name_;
};

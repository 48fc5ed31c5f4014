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
#include "editorui/testing/no_sideways_scroll.h"
#include "editorui/testing/record_view_pages.h"
#include "editorui/testing/tree_names_table.h"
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
        ASSERT_TRUE(Settle());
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

    // Started as a user starts it on the samples, on each screen and font of the tree's table: its
    // names whole where the screen allows (editorui::testing::ExpectTheTreeKeepsItsNames).
    void ExpectTheTreeKeepsItsNamesOnSamples(const QString& file, const QStringList& companions)
    {
        CopySamples(companions + QStringList{file});
        editorui::testing::ExpectTheTreeKeepsItsNames(
            [&] {
                if (!StartOnSample(file)) {
                    return editorui::testing::StartedTreeView{};
                }
                return editorui::testing::StartedTreeView{
                    frame, view->Tree(), [this] { return view->Embedded().WidthWithin(1); },
                    [this] { return view->Embedded().WidthWithin(editorui::kUnboundedRoom); },
                    [this] { return view->Embedded().Size().width(); }};
            },
            editorui::kRecordViewTreeWidth);
    }

    // On a desktop of its own, start after start as a user starts it on the samples: the view
    // never scrolls sideways on a screen its pages fit (editorui::testing::ExpectNoSidewaysScroll).
    void ExpectNoSidewaysScrollOnDesktop(const QString& file, const QStringList& companions)
    {
        CopySamples(companions + QStringList{file});
        editorui::testing::ExpectNoSidewaysScroll(
            [&]() -> platform::FrameWindow* { return StartOnSample(file) ? frame : nullptr; });
        this->Stop();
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

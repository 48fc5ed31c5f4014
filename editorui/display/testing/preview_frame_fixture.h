#pragma once
// A frame with no program around it: a document that holds nothing, a view of a fixed layout
// that logs what its frame asks of it, made through a single-document template as a program's
// start-up makes them, and the fixture that starts and ends such a program.
#include <QCoreApplication>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "editorui/display/preview_frame_view.h"
#include "editorui/display/preview_main_frame.h"
#include "platform/testing/capture_audio_sink.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/app/document.h"
#include "platform/ui/app/frame_window.h"
#include "platform/ui/app/single_doc_template.h"
#include "platform/ui/app/view.h"

namespace preview_frame_fixture {

class EmptyDoc : public platform::Document {
public:
    bool OnSaveDocument(const QString&) override { return true; }
};

// What the frame asked of its view.
struct ViewLog {
    int commitAnswer = 1; // what CommitForClose answers
    int commits = 0;
    std::vector<int> previews; // the EnableGraphicPreviews calls in order
};

inline constexpr QRect kLayout(0, 0, 420, 260);

template <typename Base>
class LoggingView : public Base {
public:
    explicit LoggingView(ViewLog& log) : log_(log) {}

    QRect GetLayoutSize() const override { return kLayout; }
    int CommitForClose() override
    {
        ++log_.commits;
        return log_.commitAnswer;
    }
    void EnableGraphicPreviews(int on) override { log_.previews.push_back(on); }

private:
    ViewLog& log_;
};

class PlainView : public platform::View, public editorui::display::PreviewFrameView {};

// The template of one document, `makeFrame`'s frame and a logging view of `ViewBase`.
template <typename ViewBase = PlainView>
std::unique_ptr<platform::SingleDocTemplate> MakeTemplate(std::function<platform::FrameWindow*()> makeFrame,
                                                          ViewLog& log)
{
    return std::make_unique<platform::SingleDocTemplate>(
        128, [] { return std::make_unique<EmptyDoc>(); }, std::move(makeFrame),
        [&log] { return new LoggingView<ViewBase>(log); });
}

// Starts `App` (made from the log) with arguments and ends it; the sound device plays into a
// capture sink.
template <typename App, typename FrameClass>
class FrameTest : public platform::testing_support::UiTest {
protected:
    void SetUp() override
    {
        editorui::display::PreviewMainFrame::SetAudioSinkFactory(
            [] { return std::make_unique<platform::testing_support::CaptureAudioSink>(); });
    }
    void TearDown() override
    {
        Stop();
        editorui::display::PreviewMainFrame::SetAudioSinkFactory({});
        UiTest::TearDown();
    }

    template <typename... Args>
    FrameClass* Start(const QStringList& arguments, Args&&... args)
    {
        Stop();
        log = ViewLog{};
        app = std::make_unique<App>(std::forward<Args>(args)..., log);
        app->SetArguments(arguments);
        EXPECT_TRUE(app->InitInstance());
        frame = dynamic_cast<FrameClass*>(app->MainWindow());
        return frame;
    }
    // The close box; answers whether the window went.
    bool Close()
    {
        frame->close();
        return frame->IsDestroyed();
    }
    void Stop()
    {
        if (frame && !frame->IsDestroyed()) {
            frame->DestroyWindow();
        }
        frame = nullptr;
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ViewLog log;
    std::unique_ptr<App> app;
    FrameClass* frame = nullptr;
};

} // namespace preview_frame_fixture

#pragma once
// A record editor started in a test: its sound device plays into a capture sink, and each start
// finds the program's main frame and view.
#include <QStringList>
#include <memory>

#include "editorui/record_editor_frame.h"
#include "platform/testing/capture_audio_sink.h"
#include "platform/testing/program_test.h"

template <typename App, typename Frame, typename View>
class RecordEditorTest : public platform::testing_support::ProgramTest<App> {
protected:
    void SetUp() override
    {
        platform::testing_support::ProgramTest<App>::SetUp();
        RecordEditorFrame::SetAudioSinkFactory(
            [] { return std::make_unique<platform::testing_support::CaptureAudioSink>(); });
    }

    void TearDown() override
    {
        platform::testing_support::ProgramTest<App>::TearDown();
        RecordEditorFrame::SetAudioSinkFactory({});
    }

    // Starts the program with these arguments; true when it started with its view.
    bool Start(const QStringList& arguments)
    {
        frame = nullptr;
        view = nullptr;
        if (!platform::testing_support::ProgramTest<App>::Start(arguments)) {
            return false;
        }
        frame = static_cast<Frame*>(this->app->MainWindow());
        view = frame ? frame->View() : nullptr;
        return view != nullptr;
    }

    Frame* frame = nullptr;
    View* view = nullptr;
};

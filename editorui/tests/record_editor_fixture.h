#pragma once
// A record editor started in a test: the program's resources and name, a capture sink for its
// sound device, and an empty blob folder in the temporary folder.
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <memory>

#include "editorui/record_editor_frame.h"
#include "platform/testing/capture_audio_sink.h"
#include "platform/testing/program_test.h"

template <typename App>
class RecordEditorTest : public platform::testing_support::ProgramTest<App> {
protected:
    RecordEditorTest(void (*installResources)(), QString name)
        : installResources_(installResources)
        , name_(std::move(name))
    {
    }

    void SetUp() override
    {
        platform::testing_support::ProgramTest<App>::SetUp();
        installResources_();
        QCoreApplication::setApplicationName(name_);
        RecordEditorFrame::SetAudioSinkFactory(
            [] { return std::make_unique<platform::testing_support::CaptureAudioSink>(); });
        blobs = this->dir.filePath(QStringLiteral("blobs"));
        QDir().mkpath(blobs);
    }

    void TearDown() override
    {
        platform::testing_support::ProgramTest<App>::TearDown();
        RecordEditorFrame::SetAudioSinkFactory({});
    }

    QString blobs;

private:
    void (*installResources_)();
    QString name_;
};

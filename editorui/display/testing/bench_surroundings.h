#pragma once
// What a program's benchmark runs in: its settings and desktop files in a temporary folder and
// a sound device that plays nothing.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "editorui/display/preview_main_frame.h"
#include "platform/ui/services/audio_sink.h"
#include "platform/ui/services/settings_store.h"

// The one application object of a benchmark binary, made offscreen on first use. It is never
// destroyed: Qt's own globals are gone by the time static destructors would run.
inline QApplication& BenchApplication()
{
    if (!qApp) {
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

// A sink that always opens and plays nothing.
class SilentBenchSink : public platform::AudioSink {
public:
    bool Open(const platform::AudioFormat&) override { return true; }
    void Attach(std::shared_ptr<platform::AudioMixer>) override {}
    void Close() override {}
};

// The program's settings and desktop files in a temporary folder, and a silent sound device,
// while it lives.
class BenchSurroundings {
public:
    BenchSurroundings()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
        roots_ = platform::SettingsStore::SetRoots({dir.filePath("user"), dir.filePath("system")});
        editorui::display::PreviewMainFrame::SetAudioSinkFactory([] { return std::make_unique<SilentBenchSink>(); });
    }
    ~BenchSurroundings()
    {
        editorui::display::PreviewMainFrame::SetAudioSinkFactory({});
        platform::SettingsStore::SetRoots(roots_);
    }
    QTemporaryDir dir;

private:
    platform::SettingsStore::Roots roots_;
};

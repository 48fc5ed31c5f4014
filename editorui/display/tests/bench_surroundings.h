#pragma once
// What a program's benchmark runs in: its settings and desktop files in a temporary folder and
// a sound device that plays nothing.
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "editorui/display/preview_main_frame.h"
#include "platform/ui/audio_sink.h"
#include "platform/ui/settings_store.h"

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
        PreviewMainFrame::SetAudioSinkFactory([] { return std::make_unique<SilentBenchSink>(); });
    }
    ~BenchSurroundings()
    {
        PreviewMainFrame::SetAudioSinkFactory({});
        platform::SettingsStore::SetRoots(roots_);
    }
    QTemporaryDir dir;

private:
    platform::SettingsStore::Roots roots_;
};

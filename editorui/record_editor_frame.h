#pragma once
// The main frame of a record editor: a fixed-size window around the view, holding what the
// record pages preview with (the display's shade tables, the sprite and sound libraries on the
// blob directory), the preview settings and the blob directory kept in the profile section
// "Settings", the commit before the window closes and the pause of the previews while the
// program is inactive.
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "editorui/display/graphic_display_settings.h"
#include "editorui/record_editor_view.h"
#include "editorui/slot_page_host.h"
#include "platform/ui/frame_window.h"

class SoundLibrary;
class SoundOutput;
class SpriteLibrary;
class WindowDisplay;

namespace platform {
class AudioSink;
}

struct RecordEditorFrameSpec {
    std::span<const int> toolBarButtons; // toolbar 128, 0 for a separator
    bool sounds = true;                  // a sound device and a sound library
    bool displaySettings = true;         // the eleven "Graphic..." settings
};

class RecordEditorFrame : public platform::FrameWindow, public SlotPageHost {
    Q_OBJECT
public:
    static constexpr const char* kSection = "Settings";
    static constexpr const char* kBlobPathKey = "BlobPathName";

    explicit RecordEditorFrame(RecordEditorFrameSpec spec);
    ~RecordEditorFrame() override;

    // Where the sound device plays; the system's output unless replaced (tests).
    using AudioSinkFactory = std::function<std::unique_ptr<platform::AudioSink>()>;
    static void SetAudioSinkFactory(AudioSinkFactory factory);

    RecordEditorView* EditorView() const;

    // The window's size from the view's layout (the frame cannot be resized).
    void SizeToView();
    // The blob directory dialog; 1 when the directory changed, and the libraries start afresh.
    int ChooseBlobDirectory();
    void SetBlobDirectory(const QString& folder) { blobDirectory_ = folder; }

    SpriteLibrary* Sprites() const { return sprites_.get(); }
    SoundLibrary* Sounds() const { return sounds_.get(); }

    // SlotPageHost
    GraphicDisplaySettings& DisplaySettings() override { return settings_; }
    std::string BlobDirectory() const override { return blobDirectory_.toStdString(); }
    Sprite* GetSprite(const std::string& blobDirectory, const std::string& blobName,
                      const std::string& graphicName) override;
    Sound* GetSound(const std::string& blobDirectory, const std::string& blobName, const std::string& soundName,
                    int voices, bool threeD) override;
    const BlobMemberList* GraphicBlobList() override;
    const BlobMemberList* SoundBlobList() override;

protected:
    void PreCreateWindow(platform::FrameStyle& style) override;
    bool OnCreate(const platform::CreateContext* context) override;
    void OnClose() override;
    void PostNcDestroy() override;
    virtual void OnActivateApp(bool active);
    // A program's own settings beside the shared ones.
    virtual void ReadSettings() {}
    virtual void WriteSettings() {}

private:
    void ReadDisplaySettings();
    void WriteDisplaySettings();
    void TakeBlobDirectory();
    void MakeLibraries();
    QString CommandLineBlobDirectory() const;

    RecordEditorFrameSpec spec_;
    std::unique_ptr<WindowDisplay> display_;
    std::unique_ptr<SoundOutput> soundOutput_;
    std::unique_ptr<SpriteLibrary> sprites_;
    std::unique_ptr<SoundLibrary> sounds_;
    QString blobDirectory_;
    GraphicDisplaySettings settings_;
    bool shadeTables_ = false;
};

#include "editorui/record_editor_frame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "editorui/blob_dir_dialog.h"
#include "editorui/display/graphic_display_profile.h"
#include "editorui/record_editor_app.h"
#include "editorui/display/sound_output.h"
#include "library/shade_tables.h"
#include "library/sound_library.h"
#include "library/sprite_library.h"
#include "library/window_display.h"
#include "platform/ui/audio_sink_choice.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/services.h"

namespace {

RecordEditorFrame::AudioSinkFactory& SinkFactory()
{
    static RecordEditorFrame::AudioSinkFactory factory;
    return factory;
}

} // namespace

RecordEditorFrame::RecordEditorFrame(RecordEditorFrameSpec spec) : spec_(spec)
{
    display_ = std::make_unique<WindowDisplay>(nullptr, false, false, true, false, nullptr);
    InitShadeTables(display_->PixelFormat());
    shadeTables_ = true;
    platform::Services::Activation().Subscribe(this, [this](bool active) { OnActivateApp(active); });
}

RecordEditorFrame::~RecordEditorFrame()
{
    // The sprites hold palettes of the cache that the shade tables' release empties: they go first.
    sprites_.reset();
    sounds_.reset();
    soundOutput_.reset();
    if (shadeTables_) {
        FreeShadeTables();
    }
    display_.reset();
}

void RecordEditorFrame::SetAudioSinkFactory(AudioSinkFactory factory)
{
    SinkFactory() = std::move(factory);
}

RecordEditorView* RecordEditorFrame::EditorView() const
{
    return qobject_cast<RecordEditorView*>(GetActiveView());
}

void RecordEditorFrame::PreCreateWindow(platform::FrameStyle& style)
{
    // Made far off the desktop at a provisional size; start-up sizes it to the view and centres it.
    style.rect = QRect(2000, 2000, 1500, 1500);
    style.sizable = false;
    style.maximizeBox = false;
    style.minimizeBox = true;
    style.addToTitle = true;
    FrameWindow::PreCreateWindow(style);
}

bool RecordEditorFrame::OnCreate(const platform::CreateContext* context)
{
    if (!FrameWindow::OnCreate(context)) {
        return false;
    }
    if (spec_.displaySettings) {
        ReadDisplaySettings();
    }
    TakeBlobDirectory();
    ReadSettings();
    if (!spec_.toolBarButtons.empty() &&
        !CreateToolBar(platform::cmd::kViewToolBar, 128, spec_.toolBarButtons, QStringLiteral("Toolbar"))) {
        return false;
    }
    MakeLibraries();
    return true;
}

QString RecordEditorFrame::CommandLineBlobDirectory() const
{
    auto* app = dynamic_cast<RecordEditorApp*>(App());
    return app ? app->CommandLineBlobDirectory() : QString();
}

void RecordEditorFrame::TakeBlobDirectory()
{
    QString given = CommandLineBlobDirectory();
    if (!given.isEmpty()) {
        if (QFileInfo::exists(given)) {
            blobDirectory_ = given;
        } else {
            platform::ShowMessage(this,
                                  QStringLiteral("The directory %1 does not exist.\nBlob files will be read from "
                                                 "the default blob directory.")
                                      .arg(given),
                                  QCoreApplication::applicationName(), platform::MessageButtons::kOk,
                                  platform::MessageIcon::kStop);
        }
    }
    if (blobDirectory_.isEmpty()) {
        blobDirectory_ = App()->GetProfileString(kSection, kBlobPathKey, QDir::currentPath());
    }
}

void RecordEditorFrame::ReadDisplaySettings()
{
    settings_ = ReadGraphicDisplaySettings(App(), true);
}

void RecordEditorFrame::WriteDisplaySettings()
{
    WriteGraphicDisplaySettings(App(), settings_, true);
}

void RecordEditorFrame::MakeLibraries()
{
    sprites_ = std::make_unique<SpriteLibrary>();
    if (!spec_.sounds) {
        return;
    }
    if (!soundOutput_) {
        std::unique_ptr<platform::AudioSink> sink = SinkFactory() ? SinkFactory()() : platform::ChooseSystemAudioSink();
        soundOutput_ = std::make_unique<SoundOutput>(std::move(sink), 22050, 8, 1, false, true);
    }
    sounds_ = std::make_unique<SoundLibrary>(&soundOutput_->Device());
}

void RecordEditorFrame::SizeToView()
{
    if (RecordEditorView* view = EditorView()) {
        SizeClientTo(view->GetLayoutSize().size());
    }
}

int RecordEditorFrame::ChooseBlobDirectory()
{
    BlobDirDialog dialog;
    dialog.SetPath(blobDirectory_);
    if (dialog.DoModal(this) != platform::kIdOk || dialog.GetPath() == blobDirectory_) {
        return 0;
    }
    blobDirectory_ = dialog.GetPath();
    // What was loaded came from the old folder; it is loaded again from the new one on demand.
    sounds_.reset();
    MakeLibraries();
    return 1;
}

Sprite* RecordEditorFrame::GetSprite(const std::string& blobDirectory, const std::string& blobName,
                                     const std::string& graphicName)
{
    return sprites_ ? sprites_->Find(blobDirectory, blobName, graphicName) : nullptr;
}

Sound* RecordEditorFrame::GetSound(const std::string& blobDirectory, const std::string& blobName,
                                   const std::string& soundName, int voices, bool threeD)
{
    return sounds_ ? sounds_->Find(blobDirectory, blobName, soundName, voices, threeD) : nullptr;
}

const BlobMemberList* RecordEditorFrame::GraphicBlobList()
{
    RecordEditorView* view = EditorView();
    return view ? view->GraphicBlobList() : nullptr;
}

const BlobMemberList* RecordEditorFrame::SoundBlobList()
{
    RecordEditorView* view = EditorView();
    return view ? view->SoundBlobList() : nullptr;
}

void RecordEditorFrame::OnClose()
{
    RecordEditorView* view = EditorView();
    if (!view || !view->CommitForClose()) {
        return;
    }
    FrameWindow::OnClose();
}

void RecordEditorFrame::OnActivateApp(bool active)
{
    if (active) {
        raise();
    }
    if (RecordEditorView* view = EditorView()) {
        view->EnableGraphicPreviews(active ? 1 : 0);
    }
}

void RecordEditorFrame::PostNcDestroy()
{
    if (App()) {
        if (spec_.displaySettings) {
            WriteDisplaySettings();
        }
        if (CommandLineBlobDirectory().isEmpty()) {
            App()->WriteProfileString(kSection, kBlobPathKey, blobDirectory_);
        }
        WriteSettings();
    }
    FrameWindow::PostNcDestroy();
}

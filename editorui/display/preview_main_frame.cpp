/*
 * Sets up and takes down what the previews share, as the spec's flags choose. The constructor
 * makes the shade tables and subscribes to activation; OnCreate then reads the settings, builds
 * the window and ends with the libraries. Closing passes through the view's commit, PostNcDestroy
 * writes the settings, and the destructor releases each resource before the one it depends on.
 */
#include "editorui/display/preview_main_frame.h"

#include "editorui/display/graphic_display_profile.h"
#include "editorui/display/preview_frame_view.h"
#include "editorui/display/sound_output.h"
#include "library/shade_tables.h"
#include "library/sound_library.h"
#include "library/sprite_library.h"
#include "library/window_display.h"
#include "platform/ui/services/audio_sink_choice.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/services/services.h"
#include "platform/ui/app/view.h"

using namespace library;

namespace editorui::display {

namespace {

// A static inside the function is built at first use, so a factory can be set before any frame
// exists. All frames share it, and while it is empty the system's sink is chosen.
PreviewMainFrame::AudioSinkFactory& SinkFactory()
{
    static PreviewMainFrame::AudioSinkFactory factory;
    return factory;
}

} // namespace

PreviewMainFrame::PreviewMainFrame(PreviewFrameSpec spec) : spec_(spec)
{
    if (spec_.shadeTables) {
        display_ = std::make_unique<WindowDisplay>(nullptr, false, false, true, false, nullptr);
        InitShadeTables(display_->PixelFormat());
    }
    // Activation can arrive from here on, before there is a view, so OnActivateApp has to test for
    // one.
    platform::Services::Activation().Subscribe(this, [this](bool active) { OnActivateApp(active); });
}

PreviewMainFrame::~PreviewMainFrame()
{
    // The sprites hold palettes of the cache that the shade tables' release empties: they go first.
    sprites_.reset();
    // The sound library was built on the device that soundOutput_ owns, so it goes before it.
    sounds_.reset();
    soundOutput_.reset();
    // display_ is set only where the constructor made the shade tables, so this pairs one release
    // with that one InitShadeTables.
    if (display_) {
        FreeShadeTables();
    }
    display_.reset();
}

void PreviewMainFrame::SetAudioSinkFactory(AudioSinkFactory factory)
{
    SinkFactory() = std::move(factory);
}

PreviewFrameView* PreviewMainFrame::PreviewView() const
{
    // A cross cast: the active view's class must also derive from PreviewFrameView. No active view
    // and a view of another kind both give null.
    return dynamic_cast<PreviewFrameView*>(GetActiveView());
}

void PreviewMainFrame::PreCreateWindow(platform::FrameStyle& style)
{
    FrameWindow::PreCreateWindow(style);
    // Made far off the desktop at a provisional size; start-up sizes it to the view and centres it.
    style.rect = QRect(2000, 2000, 1500, 1500);
    style.sizable = false;
    style.maximizeBox = false;
    style.minimizeBox = true;
    style.addToTitle = true;
}

bool PreviewMainFrame::OnCreate(const platform::CreateContext* context)
{
    // Read before the window is made: the view's panes copy them when theirs are made.
    if (spec_.displaySettings) {
        settings_ = ReadGraphicDisplaySettings(App(), spec_.lightColors);
    }
    if (!FrameWindow::OnCreate(context)) {
        return false;
    }
    ReadSettings();
    if (!spec_.toolBarButtons.empty() &&
        !CreateToolBar(platform::cmd::kViewToolBar, spec_.toolBarButtons, QStringLiteral("Toolbar"))) {
        return false;
    }
    // Comes last, so ReadSettings and the toolbar run while Sprites() and Sounds() are still null.
    RestartLibraries();
    return true;
}

void PreviewMainFrame::RestartLibraries()
{
    if (spec_.sprites) {
        // The new library is constructed before the assignment deletes the old one; pointers taken
        // earlier from Sprites() dangle afterwards.
        sprites_ = std::make_unique<SpriteLibrary>();
    }
    if (!spec_.sounds) {
        return;
    }
    // What was loaded goes before the new library starts on the same device.
    sounds_.reset();
    // The output is made once and kept over restarts, so a factory set later does not affect this
    // frame.
    if (!soundOutput_) {
        std::unique_ptr<platform::AudioSink> sink = SinkFactory() ? SinkFactory()() : platform::ChooseSystemAudioSink();
        soundOutput_ = std::make_unique<SoundOutput>(std::move(sink), 22050, 8, 1, false, true);
    }
    sounds_ = std::make_unique<SoundLibrary>(&soundOutput_->Device());
}

void PreviewMainFrame::SizeToView()
{
    if (PreviewFrameView* view = PreviewView()) {
        SizeClientWithin(view->GetLayoutSize().size());
    }
}

bool PreviewMainFrame::ShowStarted(platform::FrameWindow* mainWindow)
{
    auto* frame = dynamic_cast<PreviewMainFrame*>(mainWindow);
    if (!frame) {
        return false;
    }
    // Sized before it is centred: centring at the provisional 1500 by 1500 would leave a smaller
    // final window off centre.
    frame->SizeToView();
    frame->CenterWindow();
    frame->DragAcceptFiles(true);
    return true;
}

void PreviewMainFrame::OnClose()
{
    PreviewFrameView* view = PreviewView();
    if (!view || !view->CommitForClose()) {
        return;
    }
    FrameWindow::OnClose();
}

void PreviewMainFrame::OnActivateApp(bool active)
{
    if (active && spec_.raiseWhenActive) {
        raise();
    }
    if (PreviewFrameView* view = PreviewView()) {
        view->EnableGraphicPreviews(active ? 1 : 0);
    }
}

void PreviewMainFrame::PostNcDestroy()
{
    if (App()) {
        if (spec_.displaySettings) {
            WriteGraphicDisplaySettings(App(), settings_, spec_.lightColors);
        }
        WriteSettings();
    }
    FrameWindow::PostNcDestroy();
}

} // namespace editorui::display

#include "platform/ui/app/application.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>

#include "platform/core/safe_save.h"
#include "platform/ui/app/button_icons.h"
#include "platform/ui/controls/button_keys.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/command_line_info.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/app/doc_template.h"
#include "platform/ui/app/document.h"
#include "platform/ui/services/file_dialog_service.h"
#include "platform/ui/app/frame.h"
#include "platform/ui/app/frame_window.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/app/instance_channel.h"
#include "platform/ui/services/program_title.h"
#include "platform/ui/services/profile.h"
#include "platform/ui/app/recent_file_list.h"
#include "platform/ui/app/x11_properties.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/services.h"
#include "platform/ui/services/settings_store.h"
#include "platform/ui/app/shell_registration.h"
#include "platform/ui/app/termination_signals.h"
#include "platform/ui/app/view.h"
#include "platform/ui/app/window_room.h"
#include "platform/ui/dialogs/room_source.h"
#include "platform/ui/services/audio_sink.h"

namespace platform {

namespace {

std::vector<Application*> g_applications;

// The widget is in `window`, or in a menu or tool window of it. A box is a window of its own: a
// question asked as the program ends is still answered.
bool InWindow(QObject* widget, const QWidget* window)
{
    QWidget* at = widget && widget->isWidgetType() ? static_cast<QWidget*>(widget)->window() : nullptr;
    while (window && at && at != window && at->windowType() != Qt::Dialog && at->parentWidget()) {
        at = at->parentWidget()->window();
    }
    return window && at == window;
}

// The process's name before the first application named it after its title.
QString& ProcessName()
{
    static QString name;
    return name;
}

} // namespace

Application::Application(const QString& title) : title_(title)
{
    g_applications.push_back(this);
    // Messages of controls and dialogs carry the first application's title.
    if (g_applications.size() == 1) {
        SetProgramTitleSource([] { return Instance()->Title(); });
    }
    // A write past the file-size limit fails and is reported instead of ending the program.
    IgnoreFileSizeSignal();
    // A window the dialogs build without a room handed to them takes the one a window has
    // before it shows.
    RoomSource::Install([](const QWidget* near) { return WindowRoom::WidthBeforeShown(near); });
    RoomSource::InstallArea([](const QWidget* near) { return WindowRoom::AreaBeforeShown(near); });
    if (QCoreApplication::instance()) {
        HearStatedWorkArea();
        // A focused button takes Space (and Return where no default button does) before the
        // shortcuts of its window and of the frame its tool windows stand for.
        InstallButtonKeys();
        arguments_ = QCoreApplication::arguments().mid(1);
        // Qt names a window or box without a caption of its own after the program, and boxes are
        // captioned with that name: it is the program's title, not the name of its file.
        if (g_applications.size() == 1) {
            ProcessName() = QCoreApplication::applicationName();
        }
        if (const QString name = Title(); !name.isEmpty()) {
            QCoreApplication::setApplicationName(name);
        }
    }
    OnCommand(cmd::kFileNew, [this] { OnFileNew(); });
    OnCommand(cmd::kFileOpen, [this] { OnFileOpen(); });
    OnCommand(cmd::kAppExit, [this] { OnAppExit(); });
    OnCommandRange(cmd::kFileMruFirst, cmd::kFileMruLast, [this](int id) { OnOpenRecentFile(id); });
    OnUpdateCommandRange(cmd::kFileMruFirst, cmd::kFileMruLast, [this](CommandUi& ui) {
        ui.Enable(recentFiles_ && ui.Id() - cmd::kFileMruFirst < recentFiles_->Count());
    });
}

Application::~Application()
{
    std::erase(g_applications, this);
    if (g_applications.empty()) {
        SetProgramTitleSource({});
    }
    // The process's own name again once no application is left.
    if (g_applications.empty() && QCoreApplication::instance() && !ProcessName().isEmpty()) {
        QCoreApplication::setApplicationName(ProcessName());
    }
    // The windows go before the documents they show.
    delete mainWindow_.data();
    templates_.clear();
}

Application* Application::Instance()
{
    return g_applications.empty() ? nullptr : g_applications.front();
}

QWidget* Application::MessageOwner()
{
    Application* app = Instance();
    if (app && app->MainWindow()) {
        return app->MainWindow();
    }
    return QApplication::activeWindow();
}

QString Application::Title() const
{
    if (!title_.isEmpty()) {
        return title_;
    }
    if (Resources::HasString(cmd::kAppTitleString)) {
        return Resources::String(cmd::kAppTitleString);
    }
    return QCoreApplication::applicationName();
}

bool Application::InitInstance()
{
    return true;
}

int Application::ExitInstance()
{
    return 0;
}

int Application::Run()
{
    constexpr int kStartFailedCode = 1;
    constexpr int kSignalCodeBase = 128;
    TerminationSignals termination;
    int signalled = 0;
    connect(&termination, &TerminationSignals::Received, this, [this, &signalled](int signal) {
        signalled = signal;
        // The socket goes at once: nothing after this may leave it behind.
        if (shellOpen_) {
            shellOpen_->Close();
        }
        QCoreApplication::exit(kSignalCodeBase + signal);
    });
    ShowProgramIdentity();
    bool started = InitInstance() && (mainWindow_ || !Dialog::Popups().empty());
    if (started) {
        running_ = true;
        // A program of dialogs only, with no main window, runs until its last dialog has gone.
        Dialog::WhenPopupsClosed([this] {
            if (running_ && !mainWindow_) {
                QCoreApplication::exit(0);
            }
        });
        if (signalled) {
            // The signal came during start-up and ended the modal loops of then: this loop ends at
            // its first turn, having delivered what start-up left for the windows.
            QMetaObject::invokeMethod(
                this, [signal = signalled] { QCoreApplication::exit(kSignalCodeBase + signal); }, Qt::QueuedConnection);
        }
        QApplication::exec();
        Dialog::WhenPopupsClosed({});
        running_ = false;
    }
    if (signalled) {
        EndAfterSignal();
    }
    int code = ExitInstance();
    if (signalled) {
        return kSignalCodeBase + signalled;
    }
    return !started && code == 0 && startFailed_ ? kStartFailedCode : code;
}

void Application::ShowProgramIdentity()
{
    QIcon icon = Resources::Icon(kProgramIcon);
    if (!icon.isNull()) {
        QApplication::setWindowIcon(icon);
    }
    // The desktop matches the windows with the program's desktop entry by this name.
    QGuiApplication::setDesktopFileName(ShellRegistration::DesktopFileName(Title()));
    ButtonIcons::UseFallbackTheme();
}

void Application::SetRegistryKey(const QString& key)
{
    // Every program's profile lives in the one store, under its organisation.
    Q_ASSERT(key == QLatin1String(SettingsStore::kOrganization));
    profile_ = std::make_unique<Profile>(Title());
}

void Application::LoadStdProfileSettings(int recentFiles)
{
    if (!profile_) {
        profile_ = std::make_unique<Profile>(Title());
    }
    recentFiles_ = std::make_unique<RecentFileList>(*profile_, recentFiles);
}

int Application::GetProfileInt(const QString& section, const QString& key, int defaultValue) const
{
    return profile_ ? profile_->GetInt(section, key, defaultValue) : defaultValue;
}

bool Application::WriteProfileInt(const QString& section, const QString& key, int value)
{
    return profile_ && profile_->WriteInt(section, key, value);
}

QString Application::GetProfileString(const QString& section, const QString& key, const QString& defaultValue) const
{
    if (!profile_) {
        return defaultValue;
    }
    return QString::fromStdString(profile_->GetString(section, key, defaultValue.toStdString()));
}

bool Application::WriteProfileString(const QString& section, const QString& key, const QString& value)
{
    return profile_ && profile_->WriteString(section, key, value.toStdString());
}

void Application::AddToRecentFileList(const QString& path)
{
    if (recentFiles_) {
        recentFiles_->Add(path);
    }
}

DocTemplate* Application::AddDocTemplate(std::unique_ptr<DocTemplate> docTemplate)
{
    docTemplate->SetApplication(this);
    templates_.push_back(std::move(docTemplate));
    return templates_.back().get();
}

std::vector<DocTemplate*> Application::Templates() const
{
    std::vector<DocTemplate*> templates;
    for (const auto& t : templates_) {
        templates.push_back(t.get());
    }
    return templates;
}

FrameWindow* Application::MainWindow() const
{
    return mainWindow_;
}

void Application::SetMainWindow(FrameWindow* window)
{
    mainWindow_ = window;
    if (window) {
        window->SetApplication(this);
    }
}

void Application::EnableShellOpen()
{
    shellOpen_ = std::make_unique<InstanceChannel>(InstanceChannel::NameFor(Title()));
    connect(shellOpen_.get(), &InstanceChannel::FilesReceived, this, &Application::OpenForwardedFiles);
    shellOpen_->Listen();
}

bool Application::RegisterShellFileTypes()
{
    auto text = [](int id) { return Resources::HasString(id) ? Resources::String(id) : QString(); };
    bool all = true;
    for (const auto& t : templates_) {
        FileTypeInfo info{Title(),
                          QCoreApplication::applicationFilePath(),
                          t->DocString(DocTemplate::kFilterExt),
                          t->DocString(DocTemplate::kRegFileTypeId),
                          t->DocString(DocTemplate::kRegFileTypeName),
                          Resources::ImageFile(kProgramIcon),
                          Resources::ImageFile(kDocumentIcon),
                          text(cmd::kGenericNameString),
                          text(cmd::kCommentString),
                          text(cmd::kMimeParentString),
                          text(cmd::kMimeGlobWeightString).toInt()};
        if (!info.extension.isEmpty() && !info.fileTypeId.isEmpty()) {
            all = ShellRegistration::Register(info) && all;
        }
    }
    return all;
}

void Application::ParseCommandLine(CommandLineInfo& info)
{
    info.Parse(arguments_);
}

bool Application::ProcessShellCommand(const CommandLineInfo& info)
{
    switch (info.shellCommand) {
    case CommandLineInfo::ShellCommand::kFileNew:
        ExecuteCommand(cmd::kFileNew);
        startFailed_ = mainWindow_ == nullptr;
        return !startFailed_;
    case CommandLineInfo::ShellCommand::kFileOpen:
        // From the desktop the program that runs already opens it, and this start ends; a plain
        // start opens a window of its own.
        if (info.shellOpen && shellOpen_ && !shellOpen_->IsListening() && shellOpen_->Forward({info.fileName})) {
            return false;
        }
        startFailed_ = OpenDocumentFile(info.fileName) == nullptr;
        return !startFailed_;
    case CommandLineInfo::ShellCommand::kFileNothing: return true;
    }
    return false;
}

bool Application::OpenRefused(const CommandLineInfo& info) const
{
    return info.shellCommand == CommandLineInfo::ShellCommand::kFileOpen && startFailed_;
}

Document* Application::OpenDocumentFile(const QString& path)
{
    if (path.isEmpty() || templates_.empty()) {
        return nullptr;
    }
    for (const auto& t : templates_) {
        if (Document* open = t->FindDocument(path)) {
            if (View* view = open->FirstView()) {
                if (Frame* frame = view->GetParentFrame()) {
                    frame->ActivateFrame();
                }
            }
            return open;
        }
    }
    DocTemplate* chosen = templates_.front().get();
    for (const auto& t : templates_) {
        if (t->MatchesExtension(path)) {
            chosen = t.get();
            break;
        }
    }
    return chosen->OpenDocumentFile(path);
}

void Application::OnFileNew()
{
    if (!templates_.empty()) {
        templates_.front()->OpenDocumentFile(QString());
    }
}

void Application::OnFileOpen()
{
    FileDialogRequest request;
    request.owner = mainWindow_;
    request.title = FrameworkStrings::OpenTitle();
    for (const auto& t : templates_) {
        QString filter = t->FileFilter();
        request.filter += filter.left(filter.size() - 1); // one closing '|' for the whole list
    }
    if (!request.filter.isEmpty()) {
        request.filter += QLatin1Char('|');
    }
    std::optional<QString> path = Services::FileDialogs().OpenFile(request);
    if (path) {
        OpenDocumentFile(*path);
    }
}

void Application::OnOpenRecentFile(int command)
{
    if (!recentFiles_) {
        return;
    }
    int index = command - cmd::kFileMruFirst;
    QString path = recentFiles_->Path(index);
    if (path.isEmpty()) {
        return;
    }
    // A refused open changes nothing, the list included: the file may open again once mended.
    OpenDocumentFile(path);
}

void Application::OnAppExit()
{
    if (mainWindow_) {
        mainWindow_->close();
    }
}

bool Application::SaveAllModified()
{
    for (const auto& t : templates_) {
        if (!t->SaveAllModified()) {
            return false;
        }
    }
    return true;
}

void Application::CloseAllDocuments()
{
    for (const auto& t : templates_) {
        t->CloseAllDocuments();
    }
}

void Application::EndAfterSignal()
{
    // As Exit ends, but without the question to save, which nobody is there to answer. The
    // windows go at the event loop's level once what was posted to them was delivered, never
    // inside another window's destruction: closing a sound output turns the event loop, and an
    // event delivered then to a window half destroyed would crash the program.
    CloseAllDocuments();
    if (mainWindow_) {
        mainWindow_->DestroyWindow();
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Application::OnMainWindowDestroyed()
{
    // Keys typed on after Exit wait in the queue, and the event loop turns again before the
    // window goes: they reach no control of a window that has ended.
    endedWindow_ = mainWindow_.data();
    mainWindow_ = nullptr;
    if (QCoreApplication* app = QCoreApplication::instance(); app && endedWindow_) {
        app->installEventFilter(this);
    }
    // The program's sound outputs close now, while the windows round them are whole: a close may
    // turn the event loop, which must not happen as the windows are destroyed.
    AudioSink::CloseAll();
    if (running_) {
        QCoreApplication::exit(0);
    }
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        if (InWindow(watched, endedWindow_)) {
            return true;
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void Application::OpenForwardedFiles(const QStringList& files)
{
    for (const QString& file : files) {
        OpenDocumentFile(file);
    }
    if (mainWindow_) {
        if (mainWindow_->isMinimized()) {
            mainWindow_->showNormal();
        }
        mainWindow_->raise();
        mainWindow_->activateWindow();
    }
}

} // namespace platform

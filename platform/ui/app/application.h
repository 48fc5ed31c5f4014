#pragma once
// The application object of a program: its start-up steps, its document templates, the
// commands it answers itself (New, Open, the recent files, Exit) and its profile.
//
//     class CGearsmithApp : public platform::Application {
//     public:
//         CGearsmithApp() { OnCommand(cmd::kAppAbout, [this] { OnAppAbout(); }); }
//         bool InitInstance() override
//         {
//             SetRegistryKey("Quillmarsh");
//             LoadStdProfileSettings(5);
//             AddDocTemplate(MakeSingleDocTemplate<CGearsmithDoc, CMainFrame, CGearsmithView>(128));
//             EnableShellOpen();
//             RegisterShellFileTypes();
//             BlobCommandLineInfo info;
//             ParseCommandLine(info);
//             if (!ProcessShellCommand(info)) return false;
//             ...
//             return true;
//         }
//     };
//     int main(int argc, char** argv) { QApplication qt(argc, argv); CGearsmithApp app; return app.Run(); }
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/ui/app/command_target.h"

namespace platform {

class CommandLineInfo;
class DocTemplate;
class Document;
class FrameWindow;
class InstanceChannel;
class Profile;
class RecentFileList;

class Application : public QObject, public CommandTarget {
    Q_OBJECT
public:
    // An empty title is taken from the string table (the application title string).
    explicit Application(const QString& title = QString());
    ~Application() override;

    // The first application object still alive; the programs have one.
    static Application* Instance();
    // The window a message of the program's own belongs to: the running application's main
    // window, else the active window (null where there is none).
    static QWidget* MessageOwner();

    QString Title() const;

    // Start-up, run, end.
    virtual bool InitInstance();
    // Answers the program's exit code.
    virtual int ExitInstance();
    // InitInstance, the event loop while the main window lives, ExitInstance. A program without
    // a main window runs while it has a pop-up dialog open (Dialog::CreatePopup) and ends when
    // the last one goes; with neither it ends at once. A start that could not open or make its
    // document answers 1 (unless ExitInstance answers otherwise); SIGTERM or SIGINT close the
    // shell-open channel, end the loop and every modal one, and end the program as Exit does
    // without asking to save, answering 128 + the signal.
    int Run();
    // The arguments after the program's name; taken from the toolkit unless set.
    QStringList Arguments() const { return arguments_; }
    void SetArguments(const QStringList& arguments) { arguments_ = arguments; }

    // Start-up steps.
    // Opens the program's profile under the organisation key.
    void SetRegistryKey(const QString& key);
    // Reads the recent-file list, `recentFiles` entries long.
    void LoadStdProfileSettings(int recentFiles);
    DocTemplate* AddDocTemplate(std::unique_ptr<DocTemplate> docTemplate);
    // Lets a later start of the program with files open them here; when another instance
    // listens already, this one does not.
    void EnableShellOpen();
    // Registers the document types with the desktop (ShellRegistration).
    bool RegisterShellFileTypes();
    // The program's icon on every window, its desktop entry's name for the desktop, and the
    // icon theme of the toolbars. Run does this before InitInstance.
    void ShowProgramIdentity();
    void ParseCommandLine(CommandLineInfo& info);
    // New document, open the named file, or nothing. An open from the desktop (the shell-open
    // flag) hands the file to the running instance when there is one, which ends this start:
    // false. Answers false when start-up should end.
    bool ProcessShellCommand(const CommandLineInfo& info);
    // Whether ProcessShellCommand could not open or make the document it was asked for.
    bool StartFailed() const { return startFailed_; }
    // The file named to this start was refused here (not handed to the running instance): a
    // program with a window of its own carries on without it.
    bool OpenRefused(const CommandLineInfo& info) const;

    int GetProfileInt(const QString& section, const QString& key, int defaultValue) const;
    bool WriteProfileInt(const QString& section, const QString& key, int value);
    QString GetProfileString(const QString& section, const QString& key, const QString& defaultValue) const;
    bool WriteProfileString(const QString& section, const QString& key, const QString& value);

    // Null before LoadStdProfileSettings.
    RecentFileList* RecentFiles() const { return recentFiles_.get(); }
    void AddToRecentFileList(const QString& path);

    std::vector<DocTemplate*> Templates() const;
    FrameWindow* MainWindow() const;
    void SetMainWindow(FrameWindow* window);
    InstanceChannel* ShellOpenChannel() const { return shellOpen_.get(); }

    // Opens the file with the template of its extension (the first template otherwise); a
    // file already open is only brought forward. Null when the open failed.
    virtual Document* OpenDocumentFile(const QString& path);
    // The framework's commands.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    void OnOpenRecentFile(int command);

    bool SaveAllModified();
    void CloseAllDocuments();

    // For frames: the main window ends. What is typed or clicked into it from then on goes
    // nowhere, and the program's sound outputs close while the window is whole.
    void OnMainWindowDestroyed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenForwardedFiles(const QStringList& files);
    void EndAfterSignal();

    QString title_;
    QStringList arguments_;
    std::unique_ptr<Profile> profile_;
    std::unique_ptr<RecentFileList> recentFiles_;
    std::vector<std::unique_ptr<DocTemplate>> templates_;
    QPointer<FrameWindow> mainWindow_;
    QPointer<QWidget> endedWindow_;
    std::unique_ptr<InstanceChannel> shellOpen_;
    bool running_ = false;
    bool startFailed_ = false;
};

} // namespace platform

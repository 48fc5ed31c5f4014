/*
 * Builds a complete small document program in the test process, with its resources held in
 * constant tables. The tables are joined by numbers: 128 ties the document template to its menu,
 * keys and strings, and the command ids tie menu entries, buttons, keys and prompts together.
 * FrameworkTest installs the resources in its constructor and puts the former set back in
 * TearDown. RunningAppTest adds the application, starts it with no arguments and fetches the frame
 * and view. The log is shared by the whole process and is emptied before each test.
 */
#pragma once
// A small program for the framework tests: a text document, a view, an SDI frame with a
// toolbar and a status bar, the application, their resources, and the fixture that installs
// them. Every object logs what the framework asked of it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "platform/core/safe_save.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/app/application.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/command_line_info.h"
#include "platform/ui/app/document.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/app/frame_window.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/app/single_doc_template.h"
#include "platform/ui/app/status_bar.h"
#include "platform/ui/app/tool_bar.h"
#include "platform/ui/app/tool_window.h"
#include "platform/ui/app/menu_builder.h"
#include "platform/ui/app/view.h"

namespace platform::framework_test {

using std::string;

// Commands of the test program.
constexpr int kImport = 32786;
constexpr int kFindAgain = 32787;
constexpr int kFill = 32300;
// This command and the next four are reached by key alone: they are in kKeys but in neither
// kMainMenu nor kMainButtons.
constexpr int kDeleteSelection = 32584;
constexpr int kDropSelection = 32585;
constexpr int kNextLayer = 32586;
constexpr int kNextMain = 32588;
constexpr int kPreviousMain = 32589;
// The pane ids serve twice: kIndicators places the panes by them, and kStrings holds under the
// same number the text that sets each pane's width.
constexpr int kCursorPane = 104;
constexpr int kTerrainPane = 106;

// The list is made at the first call, and because the function is inline, all sources that include
// this header share one list.
inline std::vector<string>& Log()
{
    static std::vector<string> log;
    return log;
}

class TextDoc : public Document {
public:
    bool OnNewDocument() override
    {
        // The base goes first: if it refuses, the text stays as it was and nothing is logged.
        if (!Document::OnNewDocument()) {
            return false;
        }
        Log().push_back("new");
        text.clear();
        return true;
    }
    bool OnOpenDocument(const QString& path) override
    {
        if (!Document::OnOpenDocument(path)) {
            return false;
        }
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        text = QString::fromUtf8(file.readAll());
        // Only the file name is logged, because the tests' folders are temporary and their paths
        // differ from run to run. A file at /tmp/x/dropped.qtf gives "open dropped.qtf".
        Log().push_back("open " + QFileInfo(path).fileName().toStdString());
        return true;
    }
    bool OnSaveDocument(const QString& path) override
    {
        // Logged before the attempt, so a save that fails leaves its entry as well.
        Log().push_back("save " + QFileInfo(path).fileName().toStdString());
        QByteArray bytes = text.toUtf8();
        std::string error;
        // With `failSaves` set the condition is met at once and SafeSave is not called, so the
        // file on disk stays untouched.
        if (failSaves ||
            !SafeSave(ToFilePath(path), std::string_view(bytes.constData(), size_t(bytes.size())), &error)) {
            SetSaveError(error);
            return false;
        }
        // Cleared only after the write has succeeded; a document whose save failed still counts as
        // modified.
        SetModifiedFlag(false);
        return true;
    }
    void DeleteContents() override { text.clear(); }

    QString text;
    bool failSaves = false;
};

class TextView : public View {
public:
    void OnInitialUpdate() override
    {
        // Logged ahead of the base call, so this entry comes before anything the base's own update
        // may log.
        Log().push_back("initial update");
        View::OnInitialUpdate();
    }
    // The cast relies on the template in TextApp, which pairs this view with TextDoc.
    TextDoc* Doc() const { return static_cast<TextDoc*>(GetDocument()); }
};

constexpr int kMainButtons[] = {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave,  0,
                                cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste, 0,
                                kFindAgain,    cmd::kAppAbout};
// The leading 0 stands for the message pane, so cursor and terrain are panes 1 and 2.
constexpr int kIndicators[] = {0, kCursorPane, kTerrainPane};

class TextFrame : public FrameWindow {
public:
    // Null until OnCreate has made the bar.
    ToolBar* toolBar = nullptr;

protected:
    bool OnCreate(const CreateContext* context) override
    {
        if (!FrameWindow::OnCreate(context)) {
            return false;
        }
        // Made after the base has created the frame. A missing toolbar makes the whole creation
        // fail, so tests may use `toolBar` unchecked once the program has started.
        toolBar = CreateToolBar(cmd::kViewToolBar, kMainButtons, "Main");
        CreateStatusBar(kIndicators);
        return toolBar != nullptr;
    }
};

class TextApp : public Application {
public:
    bool InitInstance() override
    {
        SetRegistryKey("Quillmarsh");
        // The registry key is set before this call, so that the settings are read from the
        // program's own place.
        LoadStdProfileSettings(4);
        AddDocTemplate(MakeSingleDocTemplate<TextDoc, TextFrame, TextView>(128));
        EnableShellOpen();
        RegisterShellFileTypes();
        CommandLineInfo info;
        ParseCommandLine(info);
        // Comes last because it acts on the command line, and by then the template for its
        // documents must be registered.
        return ProcessShellCommand(info);
    }
};

// Resources.
using namespace menu;
// Each Popup needs its EndPopup. The key named after a tab is written a second time in kKeys for
// commands bound there, as Ctrl+G is for Find Again, so the two must be changed together.
constexpr MenuEntry kMainMenu[] = {
    Popup("&File"),
    Item(cmd::kFileNew, "&New\tCtrl+N"),
    Item(cmd::kFileOpen, "&Open...\tCtrl+O"),
    Item(cmd::kFileSave, "&Save\tCtrl+S"),
    Item(cmd::kFileSaveAs, "Save &As..."),
    Separator(),
    Item(kImport, "Import Items..."),
    Separator(),
    Item(cmd::kFileMruFirst, "Recent File"),
    Separator(),
    Item(cmd::kAppExit, "E&xit"),
    EndPopup(),
    Popup("&Edit"),
    Item(cmd::kEditCut, "Cu&t\tCtrl+X"),
    Item(cmd::kEditCopy, "&Copy\tCtrl+C"),
    Item(cmd::kEditPaste, "&Paste\tCtrl+V"),
    Separator(),
    Item(kFindAgain, "Find Again\tCtrl+G"),
    Item(kFill, "&Fill Selection\tF"),
    EndPopup(),
    Popup("&View"),
    Item(cmd::kViewToolBar, "&Toolbar"),
    Item(cmd::kViewStatusBar, "&Status Bar"),
    EndPopup(),
    Popup("&Help"),
    Item(cmd::kAppAbout, "&About Quilltest..."),
    EndPopup(),
};
constexpr MenuResource kMenus[] = {{128, kMainMenu}};

// A command may have several keys, as Fill has F and Shift+F. Keys without a modifier are
// accelerators here too, so a press of Space or Tab in the view sends a command.
constexpr AccelEntry kKeys[] = {
    Accel(Qt::CTRL | Qt::Key_N, cmd::kFileNew),
    Accel(Qt::CTRL | Qt::Key_G, kFindAgain),
    Accel(QKeyCombination(Qt::Key_F), kFill),
    Accel(Qt::SHIFT | Qt::Key_F, kFill),
    Accel(QKeyCombination(Qt::Key_Space), kNextLayer),
    Accel(QKeyCombination(Qt::Key_Tab), kNextMain),
    Accel(Qt::SHIFT | Qt::Key_Tab, kPreviousMain),
    Accel(QKeyCombination(Qt::Key_Delete), kDeleteSelection),
    Accel(QKeyCombination(Qt::Key_Escape), kDropSelection),
};
constexpr AccelResource kAccels[] = {{128, kKeys}};

// Parts of a string are told apart by position. Entry 128 has seven, divided by newlines, and its
// empty second part must stay or the later ones would shift. A command's entry is prompt, newline,
// tooltip. The two pane entries are sample texts whose width sizes the pane, so their spaces
// count.
constexpr StringEntry kStrings[] = {
    {128, "Quilltest\n\nQuilltest\nQuilltest Files (*.qtf)\n.qtf\nQuilltest.Document\nQuilltest Document"},
    {cmd::kAppTitleString, "Quilltest"},
    {cmd::kGenericNameString, "Test Editor"},
    {cmd::kCommentString, "Edit the framework's test files"},
    {cmd::kMimeParentString, "text/plain"},
    {cmd::kMimeGlobWeightString, "10"},
    {kImport, "Import Items from a .itm file.\nImport"},
    {kFindAgain, "Find the next item with the specified name\\id.\nFind Again"},
    {kFill, "Fill selection with current tile.\nFill"},
    {cmd::kEditCut, "Clears a selection of all Tiles\nCut"},
    {kCursorPane, "   1024, 1024 "},
    {kTerrainPane, "Terrain Type = 99999999"},
};

// A picture of the program's own buttons, drawn once into a file as a program's would be.
inline const char* ButtonPicturePath()
{
    // Static, because the folder and its picture are deleted with this object and must last until
    // the program ends. The path is static as well, since callers receive a pointer into it.
    static QTemporaryDir dir;
    static std::string path = [] {
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setPen(Qt::black);
        p.setBrush(Qt::darkGreen);
        // A one-pixel outline adds one to width and height, so the square covers pixels 2 to 13
        // and leaves two clear pixels on every side of the 16.
        p.drawRect(2, 2, 11, 11);
        // Painting is finished before the image is saved.
        p.end();
        QString file = dir.filePath("button.png");
        picture.save(file);
        return file.toStdString();
    }();
    return path.c_str();
}

// A file of these bytes, made once.
inline const char* TestFilePath(const QString& name, const QByteArray& bytes)
{
    static QTemporaryDir dir;
    // Files are known by name alone: a second call with the same name returns the first file,
    // whatever bytes it passes. A map keeps its elements in place as it grows, so pointers
    // returned earlier stay valid.
    static std::map<QString, std::string> paths;
    std::string& path = paths[name];
    // Looking up a new name makes an empty path, which here means that the file has not been
    // written yet.
    if (path.empty()) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        path = file.fileName().toStdString();
    }
    return path.c_str();
}

// The test program's icons: small pictures, each told apart by its colour.
inline QByteArray TestIcon(const char* colour)
{
    // The colour goes into the fill attribute as given: "#ff0000" makes a solid red square of 16
    // by 16.
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                      "<rect width=\"16\" height=\"16\" fill=\"") +
        colour + "\"/></svg>\n";
}

inline const ResourceSet& TestResources()
{
    // Static like the set built from them, because Resources::Install is given that set's address
    // and the tables must last as long.
    static const ImageResource images[] = {
        {193, ":/platform_testing/strip.bmp", 8, 7},
        {kProgramIcon, TestFilePath("program.svg", TestIcon("#ff0000"))},
        {kDocumentIcon, TestFilePath("document.svg", TestIcon("#0000ff"))},
    };
    // The test programs' own buttons; the framework's commands have pictures of their own.
    static const ButtonIcon buttons[] = {
        {kFindAgain, "", ButtonPicturePath()}, {kFill, "", ButtonPicturePath()}, {32402, "", ButtonPicturePath()},
        {32557, "", ButtonPicturePath()},      {32558, "", ButtonPicturePath()}, {32561, "", ButtonPicturePath()},
        {32579, "", ButtonPicturePath()},      {32567, "", ButtonPicturePath()}, {32569, "", ButtonPicturePath()},
        {32593, "", ButtonPicturePath()},      {kImport, "list-add", ""},
    };
    static const ResourceSet set{kStrings, {}, kMenus, kAccels, images, {}, buttons};
    return set;
}

class FrameworkTest : public testing_support::UiTest {
protected:
    // The resources go in before the application is made, as a program's main does, so that
    // the application takes its title from them.
    FrameworkTest() : previous_(Resources::Install(&TestResources())) {}
    void SetUp() override { Log().clear(); }
    void TearDown() override
    {
        // Puts back what was installed before this test, so the next one does not start with these
        // resources by accident.
        Resources::Install(previous_);
        UiTest::TearDown();
    }

    // Runs what the framework left for the event loop (windows and documents that went).
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        QString path = files_.filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, since ASSERT can be used only in functions that return void.
        // The file object closes on return, so the bytes are written out before the caller uses
        // the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a caller that must tell the two apart
        // has to check that it exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Each test has a fixture object of its own and so a fresh folder, removed together with the
    // fixture.
    QTemporaryDir files_;

private:
    const ResourceSet* previous_;
};

// The test program started: its main frame and view are up.
class RunningAppTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        // Empties the log before the start, so a test finds there what starting the program
        // logged.
        FrameworkTest::SetUp();
        // An explicit empty list keeps the test runner's own arguments from being taken for files
        // to open.
        app.SetArguments({});
        ASSERT_TRUE(app.InitInstance());
        // Both casts rest on the template in InitInstance, which names TextFrame and TextView. A
        // failed assertion in SetUp keeps the test body from running, so tests may use the
        // pointers unchecked.
        frame = static_cast<TextFrame*>(app.MainWindow());
        ASSERT_NE(frame, nullptr);
        view = static_cast<TextView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
    }

    // Being a member of the derived fixture, it is constructed after the base constructor has
    // installed the resources.
    TextApp app;
    TextFrame* frame = nullptr;
    TextView* view = nullptr;
};

} // namespace platform::framework_test

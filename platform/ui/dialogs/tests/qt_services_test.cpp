// The Qt implementations, worked from inside their own modal loops.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/testing/desktop.h"
#include "platform/testing/layout_check.h"
#include "platform/testing/qt_printers.h"
#include "platform/ui/services/color_ref.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/services/qt_color_dialog_service.h"
#include "platform/ui/services/qt_file_dialog_service.h"
#include "platform/ui/services/qt_folder_dialog_service.h"
#include "platform/ui/services/qt_message_service.h"
#include "platform/ui/services/qt_timer_service.h"
#include "platform/ui/services/services.h"
#include "platform/ui/services/stdout_console.h"

namespace platform {
namespace {

// Runs `work` on the modal widget once the modal loop is up.
template <typename T>
void WhenModal(std::function<void(T*)> work)
{
    QTimer::singleShot(0, [work] {
        T* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr);
        work(modal);
    });
}

TEST(QtMessageServiceTest, ShowsTheRequestAndAnswersThePressedButtonsId)
{
    struct Case {
        MessageButtons buttons;
        QMessageBox::StandardButton pressed; // NoButton: closed with Escape
        int answer;
    };
    const Case cases[] = {
        {MessageButtons::kOk, QMessageBox::Ok, kIdOk},
        {MessageButtons::kOkCancel, QMessageBox::Cancel, kIdCancel},
        {MessageButtons::kYesNo, QMessageBox::Yes, kIdYes},
        {MessageButtons::kYesNoCancel, QMessageBox::No, kIdNo},
        {MessageButtons::kYesNoCancel, QMessageBox::NoButton, kIdCancel},
        {MessageButtons::kAbortRetryIgnore, QMessageBox::Ignore, kIdIgnore},
        {MessageButtons::kRetryCancel, QMessageBox::Retry, kIdRetry},
    };
    QtMessageService service;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.pressed));
        QString seenText, seenTitle;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            seenText = box->text();
            seenTitle = box->windowTitle();
            seenIcon = box->icon();
            if (c.pressed == QMessageBox::NoButton) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                box->button(c.pressed)->click();
            }
        });
        int answer = service.Show({nullptr, "Out of memory (Resize)", "Error", MessageIcon::kStop, c.buttons});
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(seenText, "Out of memory (Resize)");
        EXPECT_EQ(seenTitle, "Error");
        EXPECT_EQ(seenIcon, QMessageBox::Critical);
    }
}

TEST(QtMessageServiceTest, EnterPressesTheDefaultButton)
{
    struct Case {
        MessageButtons buttons;
        int defaultAnswer; // 0: none asked for
        int answer;
    };
    const Case cases[] = {
        {MessageButtons::kYesNo, 0, kIdYes},
        {MessageButtons::kYesNo, kIdNo, kIdNo},
        {MessageButtons::kYesNoCancel, kIdCancel, kIdCancel},
        {MessageButtons::kOkCancel, kIdNo, kIdOk}, // a button the box lacks: the first
    };
    QtMessageService service;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultAnswer);
        WhenModal<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        MessageRequest request;
        request.text = "C:\\walk.bmp already exists.\nDo you want to replace it?";
        request.buttons = c.buttons;
        request.defaultAnswer = c.defaultAnswer;
        EXPECT_EQ(service.Show(request), c.answer);
    }
}

// A box is as wide as its longest line and as its title needs, within the screen: no line wraps
// while the screen holds it, the title has the room a title bar wants beside its buttons, and a
// box of short texts stays small. At the default font and at one a quarter larger.
TEST(QtMessageServiceTest, ABoxIsAsWideAsItsLongestLineAndItsTitleWithinTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A line of words `share` of the screen wide in `fm`.
    const auto words = [&](const QFontMetrics& fm, double share) {
        QString line = QStringLiteral("The");
        while (fm.horizontalAdvance(line) < share * screen.width())
            line += QStringLiteral(" help file and");
        return line;
    };
    const struct {
        const char* what;
        std::function<QString(const QFontMetrics&)> title, text;
        bool wraps;
    } cases[] = {
        {"a short text under a longer title", [](auto&) { return QStringLiteral("Spriteforge (Complete)"); },
         [](auto&) { return QStringLiteral("Output File Created"); }, false},
        {"three lines", [](auto&) { return QStringLiteral("Tuneloft"); },
         [](auto&) {
             return QStringLiteral("This program doesn't function very well without the help file.\nThe help file is "
                                   "neccessary for obtaining type information and\nhelp descriptions about the key "
                                   "values in the .cfg file.");
         },
         false},
        {"three lines, the longest most of the screen", [](auto&) { return QStringLiteral("Tuneloft"); },
         [&](auto& fm) { return words(fm, 0.3) + "\n" + words(fm, 0.8) + "\n" + words(fm, 0.2); }, false},
        {"a line longer than the screen", [](auto&) { return QStringLiteral("Gearsmith"); },
         [&](auto& fm) { return words(fm, 1.6); }, true},
        {"a title longer than the screen", [&](auto& fm) { return words(fm, 1.6); },
         [](auto&) { return QStringLiteral("No blob pathname."); }, false},
        {"short texts", [](auto&) { return QStringLiteral("Error"); },
         [](auto&) { return QStringLiteral("Out of memory"); }, false},
    };
    for (const QFont& font : {testing_support::DefaultDialogFont(), testing_support::LargeDialogFont()}) {
        testing_support::ScopedApplicationFont scoped(font);
        const QFontMetrics fm(font);
        QFont bold = font;
        bold.setBold(true);
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << " at " << font.pointSizeF() << " pt");
            const QString title = c.title(fm), text = c.text(fm);
            QRect box, label;
            int titleBar = 0;
            WhenModal<QMessageBox>([&](QMessageBox* shown) {
                // The layout requests the showing raised are handled first, as on screen.
                QCoreApplication::sendPostedEvents();
                box = shown->frameGeometry();
                for (QLabel* l : shown->findChildren<QLabel*>())
                    if (l->text() == text)
                        label = l->contentsRect();
                titleBar = shown->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, shown);
                shown->reject();
            });
            QtMessageService().Show({.text = text, .caption = title, .icon = MessageIcon::kStop});
            ASSERT_FALSE(label.isEmpty()) << "no label shows the text";
            EXPECT_LE(box.width(), screen.width());
            // Every line in sight, wrapped at word breaks where the screen cannot hold it.
            const QRect wrapped = fm.boundingRect(QRect(0, 0, label.width(), 100000), Qt::TextWordWrap, text);
            EXPECT_GE(label.height(), wrapped.height());
            const QStringList lines = text.split('\n');
            if (c.wraps) {
                EXPECT_GT(wrapped.height(), fm.lineSpacing() * lines.size());
                continue;
            }
            for (const QString& line : lines)
                EXPECT_GE(label.width(), fm.horizontalAdvance(line)) << line;
            // The title in a title bar's bold face, beside the window's icon and three buttons.
            const int titleWidth = QFontMetrics(bold).horizontalAdvance(title) + 4 * titleBar;
            EXPECT_GE(box.width(), std::min(titleWidth, screen.width() - 2 * titleBar));
            // Neither the text nor the title asks for much: nor does the box.
            if (QStringLiteral("short texts") == c.what) {
                EXPECT_LT(box.width(), screen.width() / 3);
            }
        }
    }
}

// Widened past what Qt gave it, a box still sits in the middle of the window it belongs to.
TEST(QtMessageServiceTest, AWidenedBoxSitsOverItsShownOwner)
{
    QWidget owner;
    owner.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(40, 40, -40, -40));
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QRect box;
    WhenModal<QMessageBox>([&](QMessageBox* shown) {
        QCoreApplication::sendPostedEvents();
        box = shown->frameGeometry();
        shown->reject();
    });
    QtMessageService().Show({.owner = &owner,
                             .text = QStringLiteral("This program doesn't function very well without the help file. "
                                                    "The help file is neccessary for obtaining type information."),
                             .caption = QStringLiteral("Tuneloft")});
    EXPECT_GT(box.width(), 500);
    EXPECT_LE((box.center() - owner.frameGeometry().center()).manhattanLength(), 2)
        << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
}

TEST(QtFileDialogServiceTest, TakesFilterExtensionNameFolderAndOkText)
{
    QTemporaryDir dir;
    QFile(dir.filePath("walk000.bmp")).open(QIODevice::WriteOnly);
    FileDialogRequest request;
    request.title = "Cellweaver v0.03 (Select Base Input File or CFS File)";
    request.filter = "Zero BMP Files (*000.bmp)|*000.BMP|BMP Files (*.bmp)|*.BMP|All Files (*.*)|*.*||";
    request.filterIndex = 1;
    request.defaultExtension = "bmp";
    request.folder = dir.path();
    request.fileName = "walk000.bmp";
    request.okText = "Assemble";

    QStringList filters;
    QString selectedFilter, suffix, okText, title;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        suffix = dialog->defaultSuffix();
        okText = dialog->labelText(QFileDialog::Accept);
        title = dialog->windowTitle();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    std::optional<QString> chosen = QtFileDialogService().OpenFile(request);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(dir.filePath("walk000.bmp")).canonicalFilePath());
    EXPECT_EQ(
        filters,
        (QStringList{"Zero BMP Files (*000.bmp) (*000.BMP)", "BMP Files (*.bmp) (*.BMP)", "All Files (*.*) (*.*)"}));
    EXPECT_EQ(selectedFilter, "BMP Files (*.bmp)"); // shown without the patterns added for Qt
    EXPECT_EQ(suffix, "bmp");
    EXPECT_EQ(okText, "Assemble");
    EXPECT_EQ(title, request.title);

    // The save chooser asks nothing of a file that exists: the save asks, once it knows it can
    // write the file (ChooseSaveTarget).
    bool asksToReplace = true;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        asksToReplace = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->reject();
    });
    EXPECT_EQ(QtFileDialogService().SaveFile(request), std::nullopt);
    EXPECT_FALSE(asksToReplace);
}

TEST(QtFileDialogServiceTest, OpenOfSeveralFilesLetsManyExistingFilesBeChosen)
{
    QTemporaryDir dir;
    QFile(dir.filePath("a.wav")).open(QIODevice::WriteOnly);
    FileDialogRequest request;
    request.folder = dir.path();
    request.fileName = "a.wav";
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        mode = dialog->fileMode();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    std::optional<QStringList> chosen = QtFileDialogService().OpenFiles(request);
    EXPECT_EQ(mode, QFileDialog::ExistingFiles);
    ASSERT_TRUE(chosen);
    ASSERT_EQ(chosen->size(), 1);
    EXPECT_EQ(QFileInfo(chosen->front()).canonicalFilePath(), QFileInfo(dir.filePath("a.wav")).canonicalFilePath());
}

// Every name chosen comes back, picked or typed, alone or with others: what the program cannot
// read, a named pipe say, it refuses with its reason, never a chooser that leaves it out unsaid.
TEST(QtFileDialogServiceTest, AnOpenOfSeveralFilesAnswersEveryNameChosen)
{
    QTemporaryDir dir;
    for (const char* name : {"a.wav", "c.wav"})
        ASSERT_TRUE(QFile(dir.filePath(name)).open(QIODevice::WriteOnly));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.wav")).constData(), 0600), 0);
    const struct {
        const char* typed;
        QStringList chosen;
    } cases[] = {
        {R"("a.wav" "pipe.wav" "c.wav")", {"a.wav", "c.wav", "pipe.wav"}},
        {R"("pipe.wav" "a.wav")", {"a.wav", "pipe.wav"}},
        {"pipe.wav", {"pipe.wav"}},
        {"a.wav", {"a.wav"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            auto* model = dialog->findChild<QFileSystemModel*>();
            ASSERT_NE(model, nullptr);
            // The folder listed, as the user sees it before typing: the typed names select its rows.
            EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(dir.path())) == 3; }, 3000));
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(QString::fromLatin1(c.typed));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const std::optional<QStringList> chosen = QtFileDialogService().OpenFiles({.folder = dir.path()});
        ASSERT_TRUE(chosen);
        QStringList names;
        for (const QString& path : *chosen)
            names << QFileInfo(path).fileName();
        names.sort();
        EXPECT_EQ(names, c.chosen);
    }
}

// Guessing a type from a file's first bytes blocks for good on /proc/kmsg or on a pipe nobody
// writes to: the choosers list a folder without opening a single file in it.
TEST(QtFileChooserTest, ChoosersListAFolderWithoutOpeningItsFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("maps"));
    {
        QFile picture(dir.filePath("noext")); // a picture by its bytes, a name that says nothing
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    }
    const QByteArray pipe = QFile::encodeName(dir.filePath("kmsg"));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_OPEN), 0);
    // A chooser that opens the pipe waits for a writer: one comes, so that the test ends (failing).
    std::atomic<bool> done = false, rescued = false;
    std::thread writer([&] {
        while (!done) {
            int fd = open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                rescued = true;
                close(fd);
            }
            usleep(20000);
        }
    });

    const struct {
        const char* what;
        std::function<void()> run;
        QStringList rows;
    } cases[] = {
        // The pipe is listed, unopened, for a user to choose and the program to refuse with its reason.
        {"file",
         [&] { QtFileDialogService().OpenFile({.folder = dir.path()}); },
         {"kmsg: File", "maps: Folder", "noext: File"}},
        {"folder", [&] { QtFolderDialogService().ChooseFolder({.folder = dir.path()}); }, {"maps: Folder"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList rows;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            auto* model = dialog->findChild<QFileSystemModel*>();
            ASSERT_NE(model, nullptr);
            const QModelIndex root = model->index(dir.path());
            // Types and icons asked for, as the view and the name completer do.
            EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) == c.rows.size(); }, 3000));
            for (int row = 0; row < model->rowCount(root); ++row) {
                QModelIndex index = model->index(row, 0, root);
                model->fileIcon(index);
                rows << model->fileName(index) + ": " + model->type(index);
            }
            dialog->reject();
        });
        c.run();
        rows.sort();
        EXPECT_EQ(rows, c.rows);
        QStringList opened;
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = read(watch, events, sizeof events)) > 0;) {
            for (char* at = events; at < events + n;
                 at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len) {
                auto* event = reinterpret_cast<inotify_event*>(at);
                if (event->len > 0 && !(event->mask & IN_ISDIR)) {
                    opened << QString::fromLocal8Bit(event->name);
                }
            }
        }
        EXPECT_EQ(opened, QStringList());
    }
    done = true;
    writer.join();
    close(watch);
    EXPECT_FALSE(rescued);
}

// The size column gives a size to a regular file alone: a pipe, or a link to one, is listed with
// no size, as a folder is, never "-1 bytes".
TEST(QtFileChooserTest, TheSizeColumnSizesRegularFilesAlone)
{
    QTemporaryDir dir;
    {
        QFile file(dir.filePath("walk.bmp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BM\0", 3);
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("maps"));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.bmp")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("walk.bmp"), dir.filePath("to walk.bmp")));
    ASSERT_TRUE(QFile::link(dir.filePath("pipe.bmp"), dir.filePath("to pipe.bmp")));
    const QStringList expected = {"maps: ", "pipe.bmp: ", "to pipe.bmp: ", "to walk.bmp: 3 bytes", "walk.bmp: 3 bytes"};
    QStringList rows;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        // The rows as the detail view shows them, once the listing has found every name's kind.
        const auto shown = [&] {
            QStringList seen;
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                const QModelIndex name = model->index(row, 0, view->rootIndex());
                seen << name.data().toString() + ": " + name.siblingAtColumn(1).data().toString();
            }
            seen.sort();
            return seen;
        };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return shown().filter("walk.bmp: 3 bytes").size() == 2 && shown().size() == 5; }, 3000));
        rows = shown();
        dialog->reject();
    });
    QtFileDialogService().OpenFile({.folder = dir.path()});
    EXPECT_EQ(rows, expected);
}

// What stands at `path` without following a link: its kind, inode, owner and device, and a
// regular file's bytes or a folder's names.
std::string Standing(const std::filesystem::path& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return "nothing";
    std::string text = std::to_string(st.st_mode) + " " + std::to_string(st.st_ino) + " " + std::to_string(st.st_uid) +
        " " + std::to_string(st.st_rdev);
    std::error_code ec;
    if (S_ISREG(st.st_mode)) {
        QFile file(platform::FromFilePath(path));
        if (file.open(QIODevice::ReadOnly))
            text += " " + file.readAll().toStdString();
    } else if (S_ISDIR(st.st_mode)) {
        for (const auto& entry : std::filesystem::directory_iterator(path, ec))
            text += " " + entry.path().filename().string();
    }
    return text;
}

// Qt keeps the choosers' history in QtProject.conf in the user's configuration folder, beside its
// lock. Whatever else stands at either name is neither waited on, nor written through, nor
// replaced, and the choosers open and close without it; a file of the user's own, or none, keeps
// the history.
TEST(QtFileChooserTest, TheChoosersHistoryIsKeptOnlyInAFileOfTheUsersOwn)
{
    namespace fs = std::filesystem;
    const fs::path config =
        platform::ToFilePath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const fs::path history = config / "QtProject.conf", lock = config / "QtProject.conf.lock";
    QTemporaryDir scratch;
    const fs::path outside = platform::ToFilePath(scratch.path());
    const fs::path elsewhere = outside / "scratch", node = outside / "node";
    auto write = [](const fs::path& at, const char* text) {
        std::FILE* file = std::fopen(at.c_str(), "w");
        return file && std::fputs(text, file) >= 0 && std::fclose(file) == 0;
    };
    // Makes what stands at `at`; false where it cannot be made (only root gives a file away).
    const struct Kind {
        const char* what;
        std::function<bool(const fs::path& at)> make;
    } others[] = {
        {"a link to a file", [&](const fs::path& at) { return ::symlink(elsewhere.c_str(), at.c_str()) == 0; }},
        {"a link to a device node",
         [&](const fs::path& at) {
             // The null device's numbers, on a node of the test's own.
             return ::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0 &&
                 ::symlink(node.c_str(), at.c_str()) == 0;
         }},
        {"a named pipe", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0666) == 0; }},
        {"a device node", [](const fs::path& at) { return ::mknod(at.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; }},
        {"a folder", [&](const fs::path& at) { return ::mkdir(at.c_str(), 0777) == 0 && write(at / "kept", "kept"); }},
        {"a second name of a file", [&](const fs::path& at) { return ::link(elsewhere.c_str(), at.c_str()) == 0; }},
        {"another user's file",
         [&](const fs::path& at) {
             return write(at, "[Theirs]\nt=1\n") && ::chown(at.c_str(), ::geteuid() + 4321, ::getegid()) == 0;
         }},
    };
    // A chooser that opens a pipe waits for a writer: one comes, so that the test ends (failing).
    std::atomic<bool> done = false, rescued = false;
    std::thread writer([&] {
        while (!done) {
            for (const fs::path& at : {history, lock}) {
                const int fd = ::open(at.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    struct stat st {};
                    rescued = rescued || (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode));
                    ::close(fd);
                }
            }
            usleep(20000);
        }
    });
    // Opens and cancels a file chooser and a folder chooser; answers whether both showed.
    auto choose = [&] {
        int shown = 0;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            ++shown;
            dialog->reject();
        });
        QtFileDialogService().OpenFile({.folder = scratch.path()});
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            ++shown;
            dialog->reject();
        });
        QtFolderDialogService().ChooseFolder({.folder = scratch.path()});
        return shown == 2;
    };
    auto clear = [&] {
        for (const fs::path& at : {history, lock, elsewhere, node})
            fs::remove_all(at);
        ASSERT_TRUE(write(elsewhere, "outside\n"));
    };

    for (const fs::path& at : {history, lock}) {
        for (const Kind& kind : others) {
            SCOPED_TRACE(at.filename().string() + " as " + kind.what);
            clear();
            if (!kind.make(at)) {
                EXPECT_NE(::geteuid(), 0u) << "could not make it";
                continue;
            }
            const std::string before = Standing(history) + "|" + Standing(lock) + "|" + Standing(elsewhere) + "|" +
                Standing(node) + "|" + Standing(outside);
            EXPECT_TRUE(choose());
            EXPECT_EQ(Standing(history) + "|" + Standing(lock) + "|" + Standing(elsewhere) + "|" + Standing(node) +
                          "|" + Standing(outside),
                      before);
        }
    }
    done = true;
    writer.join();
    EXPECT_FALSE(rescued);

    // None yet, or the user's own: the history is kept there, and what else the file holds stays.
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "a history of the user's own" : "no history yet");
        clear();
        if (own) {
            ASSERT_TRUE(write(history, "[Kept]\nk=1\n"));
        }
        EXPECT_TRUE(choose());
        struct stat st {};
        ASSERT_EQ(::lstat(history.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        const std::string text = Standing(history);
        EXPECT_NE(text.find("[FileDialog]"), std::string::npos) << text;
        EXPECT_EQ(text.find("k=1") != std::string::npos, own) << text;
        EXPECT_EQ(Standing(lock), "nothing");
    }
    clear();
}

constexpr ControlSpec kChooserControls[] = {dlg::DefButton(1, "Ok"), dlg::Button(2, "Cancel")};
constexpr DialogTemplate kChooserTemplate{
    131, "Select Blob Directory...", 255, 180, dlg::kPopup | dlg::kCaption | dlg::kButtonsRight, kChooserControls};

// Before the main window is shown a message box or chooser has nothing to sit over: it goes in
// the middle of the screen, not over the hidden window nor where its unsized self would centre.
TEST(ScreenCentringTest, BoxesAndChoosersWithoutAShownOwnerSitInTheMiddleOfTheScreen)
{
    // The program's own dialogs run in Qt's modal loop here, not the tests' scripted one.
    ServiceSet qt = Services::Current();
    qt.modal = nullptr;
    const ServiceSet scripted = Services::Install(qt);
    QWidget mainWindow; // made, not shown, far from the middle
    mainWindow.setGeometry(600, 600, 400, 300);
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    const MessageRequest box{&mainWindow, "The file /maps/cave.itm could not be opened.", "Gearsmith",
                             MessageIcon::kStop, MessageButtons::kOk};
    const struct {
        const char* what;
        std::function<void()> show;
    } cases[] = {
        {"message box", [&] { QtMessageService().Show(box); }},
        {"message box of no window",
         [&] { QtMessageService().Show({.text = "No blob pathname.", .caption = "Gearsmith"}); }},
        {"file chooser", [&] { QtFileDialogService().OpenFile({.owner = &mainWindow}); }},
        {"folder chooser", [&] { QtFolderDialogService().ChooseFolder({.owner = &mainWindow}); }},
        {"dialog of the program's own", [&] { Dialog(kChooserTemplate).DoModal(&mainWindow); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QRect seen;
        WhenModal<QDialog>([&](QDialog* dialog) {
            seen = dialog->frameGeometry();
            dialog->reject();
        });
        c.show();
        EXPECT_LE((seen.center() - middle).manhattanLength(), 2)
            << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height();
    }
    Services::Install(scripted);
}

TEST(QtColorDialogServiceTest, ColoursGoInAndComeOutRedInTheLowByte)
{
    QColor initial;
    WhenModal<QColorDialog>([&](QColorDialog* dialog) {
        initial = dialog->currentColor();
        dialog->setCurrentColor(QColor(0x10, 0x20, 0x30));
        dialog->accept();
    });
    EXPECT_EQ(QtColorDialogService().ChooseColor(nullptr, 0x00FF8040u), 0x00302010u);
    EXPECT_EQ(initial, QColor(0x40, 0x80, 0xFF));

    WhenModal<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(QtColorDialogService().ChooseColor(nullptr, 0), std::nullopt);
}

TEST(ColorRefTest, ComponentsSitInTheirBytes)
{
    EXPECT_EQ(MakeColorRef(255, 0, 0), 0x000000FFu);
    EXPECT_EQ(MakeColorRef(0, 255, 0), 0x0000FF00u);
    EXPECT_EQ(MakeColorRef(0, 0, 255), 0x00FF0000u);
    EXPECT_EQ(FromQColor(ToQColor(0xAB123456u)), 0x00123456u); // the top byte is dropped
}

TEST(QtTimerServiceTest, RunsHandlersByIdUntilStoppedOrTheOwnerEnds)
{
    QtTimerService timers;
    auto owner = std::make_unique<QObject>();
    std::vector<int> fired;
    timers.Start(owner.get(), 3000, 1, [&](int id) {
        fired.push_back(id);
        if (fired.size() == 2) {
            timers.Stop(owner.get(), id); // from inside its own handler
        }
    });
    EXPECT_TRUE(timers.IsRunning(owner.get(), 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired.size() == 2; }, 2000));
    EXPECT_FALSE(timers.IsRunning(owner.get(), 3000));
    // Stopped: a timer of a millisecond fires no more while the loop turns.
    EXPECT_FALSE(platform::testing_support::TurnUntil([&] { return fired.size() > 2; }, 10));
    EXPECT_EQ(fired, (std::vector<int>{3000, 3000}));

    timers.Start(owner.get(), 4000, 1, [&](int id) { fired.push_back(id); });
    timers.Start(owner.get(), 4000, 100000, [&](int) { fired.push_back(-1); }); // restart replaces
    EXPECT_FALSE(platform::testing_support::TurnUntil([&] { return fired.size() != 2; }, 10));
    EXPECT_EQ(fired.size(), 2u);
    owner.reset();
    EXPECT_FALSE(timers.IsRunning(nullptr, 4000));
}

TEST(StdoutConsoleTest, WritesReachStandardOutputAtOnce)
{
    QTemporaryDir dir;
    QByteArray path = dir.filePath("out").toLocal8Bit();
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    FILE* file = std::fopen(path.constData(), "w");
    ASSERT_NE(file, nullptr);
    dup2(fileno(file), STDOUT_FILENO);
    StdoutConsole().Write("Processing Frames: 0 to 9\n");
    StdoutConsole().Write("Frame: 3   \r");
    QFile written(QString::fromLocal8Bit(path));
    written.open(QIODevice::ReadOnly);
    QByteArray text = written.readAll(); // read before stdout is flushed by anyone else
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::fclose(file);
    EXPECT_EQ(text, "Processing Frames: 0 to 9\nFrame: 3   \r");
}

TEST(StdoutConsoleTest, IsSeenOnlyOnATerminal)
{
    QTemporaryDir dir;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    // Output that goes nowhere: a null device node of the test's own.
    const QByteArray sink = QFile::encodeName(dir.filePath("null"));
    if (::mknod(sink.constData(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device node can be made here";
    const struct {
        const char* what;
        int fd;
        bool seen;
    } cases[] = {
        {"a terminal", open(ptsname(master), O_RDWR | O_NOCTTY), true},
        {"a file", open(dir.filePath("out").toLocal8Bit().constData(), O_WRONLY | O_CREAT, 0600), false},
        {"nothing", open(sink.constData(), O_WRONLY), false},
    };
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    for (const auto& c : cases) {
        ASSERT_GE(c.fd, 0) << c.what;
        dup2(c.fd, STDOUT_FILENO);
        const bool seen = StdoutConsole().SeenByUser();
        dup2(saved, STDOUT_FILENO);
        close(c.fd);
        EXPECT_EQ(seen, c.seen) << c.what;
    }
    close(saved);
    close(master);
}

} // namespace
} // namespace platform

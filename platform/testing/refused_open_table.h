#pragma once
// A refused open changes nothing: one table for every program that opens documents. Each kind of
// file a program refuses is opened in each way a user opens a file (File > Open, the command
// line, the recent-file list, a drop on the window, a start from the desktop that hands it to the
// running program), refused with a message captioned with the
// program's title that says why; after each, the document there was keeps its
// file, name, contents and unmodified state, the recent-file list is as it was, and neither file
// is written, not even by a Save that follows. A file the user may not read (one only its owner
// may write, one in another user's closed folder) is tried as an ordinary user, whom its mode binds
// (ordinary_user.h).
//
// A program gives a fixture of its own, derived from its program fixture, with
//     bool StartProgram(const QStringList& files);      // a start with the files to open
//     QString WriteDocument();                          // the document opened before, its path
//     QString Contents(platform::Document* doc);        // what the document holds, as text
//     std::optional<QString> Refusal(RefusedKind kind, const QString& path);
//                                  // the message that refuses it, or none where the program opens it
//     QByteArray KindBytes(RefusedKind kind);            // the bytes of a cut file and of one of another kind
//     static constexpr uint64_t kMaxFileBytes;          // the most the program reads
// and instantiates the table with it:
//
//     INSTANTIATE_TYPED_TEST_SUITE_P(Tuneloft, RefusedOpenTest, TuneloftOpening);
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <optional>
#include <type_traits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/testing/file_drop.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/unwritable_target.h"
#include "platform/testing_core/ordinary_user.h"
#include "platform/ui/app/application.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/app/document.h"
#include "platform/ui/app/frame_window.h"
#include "platform/ui/app/instance_channel.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/app/menu_builder.h"
#include "platform/ui/app/recent_file_list.h"

namespace platform::testing_support {

enum class RefusedKind {
    kTooLarge,
    kCut,
    kWrongKind,
    kEmpty,
    kFolder,
    kPipe,
    kMissing,
    kWriteOnly,
    kInClosedFolder,
    kNameNotUtf8
};

// Whether the kind is refused for the file's mode, which binds only an ordinary user.
inline bool RefusedForItsMode(RefusedKind kind)
{
    return kind == RefusedKind::kWriteOnly || kind == RefusedKind::kInClosedFolder;
}
enum class OpenWay { kFileOpen, kCommandLine, kRecentList, kDrop, kInstanceChannel };

inline const char* NameOf(RefusedKind kind)
{
    switch (kind) {
    case RefusedKind::kTooLarge: return "too large";
    case RefusedKind::kCut: return "cut";
    case RefusedKind::kWrongKind: return "of another kind";
    case RefusedKind::kEmpty: return "empty";
    case RefusedKind::kFolder: return "a folder";
    case RefusedKind::kPipe: return "a named pipe";
    case RefusedKind::kMissing: return "missing";
    case RefusedKind::kWriteOnly: return "the user may write but not read";
    case RefusedKind::kInClosedFolder: return "in another user's closed folder";
    case RefusedKind::kNameNotUtf8: return "whose name is not UTF-8";
    }
    return "";
}

inline const char* NameOf(OpenWay way)
{
    switch (way) {
    case OpenWay::kFileOpen: return "File > Open";
    case OpenWay::kCommandLine: return "the command line";
    case OpenWay::kRecentList: return "the recent-file list";
    case OpenWay::kDrop: return "a drop";
    case OpenWay::kInstanceChannel: return "a start that hands it to the running program";
    }
    return "";
}

// The framework's own refusal, with its reason: of what is no regular file, or is not there, or is
// there under a name the program cannot represent; none for a file.
inline std::optional<QString> FrameworkRefusal(RefusedKind kind, const QString& path)
{
    switch (kind) {
    case RefusedKind::kFolder:
    case RefusedKind::kPipe: return FrameworkStrings::OpenFailed(path, QStringLiteral("it is not a regular file"));
    case RefusedKind::kMissing: return FrameworkStrings::OpenFailed(path, QStringLiteral("it does not exist"));
    case RefusedKind::kWriteOnly:
    case RefusedKind::kInClosedFolder: return FrameworkStrings::OpenFailed(path, QStringLiteral("permission denied"));
    case RefusedKind::kNameNotUtf8:
        return FrameworkStrings::OpenFailed(
            path, QStringLiteral("its name is not valid UTF-8, which this program cannot represent"));
    default: return std::nullopt;
    }
}

// Chooses the menu item as a user does: the menus are opened (their items made and updated),
// then the item is clicked; false when there is no such item or it is disabled.
inline bool ChooseMenuItem(FrameWindow* frame, int command)
{
    for (QMenu* menu : frame->findChildren<QMenu*>()) {
        emit menu->aboutToShow();
    }
    QAction* action = MenuBuilder::FindAction(frame, command);
    if (!action || !action->isEnabled()) {
        return false;
    }
    action->trigger();
    return true;
}

template <typename Program>
class RefusedOpenTest : public Program {
protected:
    FrameWindow* MainFrame() const { return this->app ? this->app->MainWindow() : nullptr; }
    QStringList Recent() const
    {
        return this->app && this->app->RecentFiles() ? this->app->RecentFiles()->Paths() : QStringList();
    }

    // Makes the file of that kind beside the document; answers its path. The scratch is the
    // ordinary user's before a file refused for its mode is made.
    QString MakeFile(RefusedKind kind, const QString& document)
    {
        const QString name =
            QStringLiteral("refused %1%2").arg(int(kind)).arg(QLatin1Char('.') + QFileInfo(document).suffix());
        QString path = this->Path(name);
        if (RefusedForItsMode(kind))
            this->GiveScratchToOrdinaryUser();
        switch (kind) {
        case RefusedKind::kTooLarge: {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(Program::ReadFile(document));
            EXPECT_TRUE(file.resize(qint64(Program::kMaxFileBytes) + 1)); // sparse: no room taken
            break;
        }
        case RefusedKind::kCut:
        case RefusedKind::kWrongKind: this->WriteFile(QFileInfo(path).fileName(), this->KindBytes(kind)); break;
        case RefusedKind::kEmpty: this->WriteFile(QFileInfo(path).fileName(), QByteArray()); break;
        case RefusedKind::kFolder: EXPECT_TRUE(QDir().mkdir(path)); break;
        case RefusedKind::kPipe: EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
        case RefusedKind::kMissing: break;
        case RefusedKind::kWriteOnly:
            this->WriteFile(name, Program::ReadFile(document));
            GiveToOrdinaryUser(EncodeFileName(path));
            EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), 0200), 0);
            break;
        case RefusedKind::kNameNotUtf8: {
            // A byte that is no UTF-8 in the name on disk; the program is given the name as Qt
            // decodes it, from the command line, a chooser, a drop or the recent-file list.
            const std::string bytes = EncodeFileName(this->Path(QStringLiteral("refused %1").arg(int(kind)))) +
                "\xff." + EncodeFileName(QFileInfo(document).suffix());
            const int fd = ::open(bytes.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            EXPECT_GE(fd, 0);
            const QByteArray contents = Program::ReadFile(document);
            EXPECT_EQ(::write(fd, contents.constData(), size_t(contents.size())), contents.size());
            ::close(fd);
            path = DecodeFileName(bytes);
            break;
        }
        case RefusedKind::kInClosedFolder: {
            // The folder stays root's, closed to others; run as an ordinary user, one's own closed to all.
            const QString folder = this->Path(QStringLiteral("closed %1").arg(int(kind)));
            EXPECT_TRUE(QDir().mkdir(folder));
            path = folder + QLatin1Char('/') + name;
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(Program::ReadFile(document));
            file.close();
            EXPECT_EQ(::chmod(QFile::encodeName(folder).constData(), DropsRoot() ? 0700 : 0), 0);
            break;
        }
        }
        return path;
    }

    // A start from the desktop hands the file to the program that runs and ends; the running
    // program opens it once the channel brings it.
    void HandToTheRunningProgram(const QString& path)
    {
        std::remove_cvref_t<decltype(*this->app)> second;
        second.SetArguments({QStringLiteral("-shellopen"), path});
        EXPECT_FALSE(second.InitInstance());
        // The refusal is the running program's, once the channel brought the file.
        EXPECT_FALSE(second.ShellOpenChannel()->IsListening());
        EXPECT_EQ(this->services.messages.Pending(), 1u);
        EXPECT_TRUE(QTest::qWaitFor([this] { return this->services.messages.Pending() == 0; }));
    }

    void Drop(const QString& path)
    {
        FrameWindow* frame = MainFrame();
        EXPECT_TRUE(frame->acceptDrops());
        EXPECT_TRUE(DropFiles(frame, {path}));
    }
};

TYPED_TEST_SUITE_P(RefusedOpenTest);

TYPED_TEST_P(RefusedOpenTest, ARefusedOpenChangesNothing)
{
    const RefusedKind kinds[] = {RefusedKind::kTooLarge,   RefusedKind::kCut,       RefusedKind::kWrongKind,
                                 RefusedKind::kEmpty,      RefusedKind::kFolder,    RefusedKind::kPipe,
                                 RefusedKind::kMissing,    RefusedKind::kWriteOnly, RefusedKind::kInClosedFolder,
                                 RefusedKind::kNameNotUtf8};
    const OpenWay ways[] = {OpenWay::kFileOpen, OpenWay::kCommandLine, OpenWay::kRecentList, OpenWay::kDrop,
                            OpenWay::kInstanceChannel};
    int refusals = 0;
    for (RefusedKind kind : kinds) {
        const QString document = this->WriteDocument();
        const QString refused = this->MakeFile(kind, document);
        const std::optional<QString> message = this->Refusal(kind, refused);
        if (!message) {
            continue; // a file of this kind opens in this program
        }
        ++refusals;
        for (OpenWay way : ways) {
            SCOPED_TRACE(std::string("a file ") + NameOf(kind) + ", through " + NameOf(way));
            const auto row = [&] {
                const QByteArray documentBytes = TypeParam::ReadFile(document);
                const QByteArray refusedBytes = Fingerprint(refused);
                ASSERT_TRUE(this->StartProgram({document}));
                // The refused file is on the recent list before the document, as a file opened once.
                if (way == OpenWay::kRecentList) {
                    this->app->RecentFiles()->Add(refused);
                    this->app->RecentFiles()->Add(QFileInfo(document).absoluteFilePath());
                }
                const QStringList recent = this->Recent();
                Document* doc = this->MainFrame()->GetActiveDocument();
                ASSERT_NE(doc, nullptr);
                const QString title = doc->Title();
                const QString contents = this->Contents(doc);
                ASSERT_FALSE(doc->IsModified());

                // Captioned with the program's title, as its other messages are.
                this->services.messages.Expect(MessageExpectation{*message, this->app->Title()});
                switch (way) {
                case OpenWay::kFileOpen:
                    this->services.fileDialogs.ExpectOpen(refused);
                    EXPECT_TRUE(ChooseMenuItem(this->MainFrame(), cmd::kFileOpen));
                    break;
                case OpenWay::kCommandLine: this->StartProgram({refused}); break;
                case OpenWay::kRecentList:
                    EXPECT_TRUE(ChooseMenuItem(this->MainFrame(), cmd::kFileMruFirst + int(recent.indexOf(refused))));
                    break;
                case OpenWay::kDrop: this->Drop(refused); break;
                case OpenWay::kInstanceChannel: this->HandToTheRunningProgram(refused); break;
                }
                this->services.messages.VerifyAllUsed();

                EXPECT_EQ(this->Recent(), recent);
                EXPECT_EQ(Fingerprint(refused), refusedBytes);
                EXPECT_EQ(TypeParam::ReadFile(document), documentBytes);
                if (way == OpenWay::kCommandLine) {
                    // A start on a refused file holds no document of it.
                    FrameWindow* frame = this->MainFrame();
                    Document* started = frame ? frame->GetActiveDocument() : nullptr;
                    EXPECT_TRUE(!started || started->PathName() != QFileInfo(refused).absoluteFilePath());
                } else {
                    ASSERT_EQ(this->MainFrame()->GetActiveDocument(), doc);
                    EXPECT_EQ(doc->PathName(), QFileInfo(document).absoluteFilePath());
                    EXPECT_EQ(doc->Title(), title);
                    EXPECT_EQ(this->Contents(doc), contents);
                    EXPECT_FALSE(doc->IsModified());
                    // A Save writes the document to its own file, never over the refused one.
                    EXPECT_TRUE(ChooseMenuItem(this->MainFrame(), cmd::kFileSave));
                    EXPECT_FALSE(doc->IsModified());
                    EXPECT_EQ(Fingerprint(refused), refusedBytes);
                }
                this->Stop();
            };
            if (!RefusedForItsMode(kind)) {
                row();
                continue;
            }
            // What the user could not read is seen whole from here, before and after.
            const QByteArray whole = Fingerprint(refused);
            EXPECT_TRUE(this->AsOrdinaryUser(row));
            EXPECT_EQ(Fingerprint(refused), whole);
        }
        if (kind == RefusedKind::kInClosedFolder) // so that the scratch can go, also for its owner
            QFile::setPermissions(QFileInfo(refused).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_GT(refusals, 0);
}

REGISTER_TYPED_TEST_SUITE_P(RefusedOpenTest, ARefusedOpenChangesNothing);

} // namespace platform::testing_support

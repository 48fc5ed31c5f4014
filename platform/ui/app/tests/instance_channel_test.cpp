// The channel between two starts of a program: its folder is the user's alone, and neither side
// talks to a process of another user.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/testing/scoped_environment.h"
#include "platform/ui/app/instance_channel.h"

namespace platform {
namespace {

using testing_support::ScopedEnvironment;

constexpr uid_t kNobody = 65534;

QByteArray Local(const QString& path)
{
    return QFile::encodeName(path);
}

TEST(InstanceChannelTest, TheFolderMustBeADirectoryOfTheUsersOwnThatNobodyElseCanEnter)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
    ScopedEnvironment temp("TMPDIR", Local(tmp.path()));
    const QString own = tmp.path() + "/quillmarsh-" + QString::number(geteuid());
    const QString elsewhere = tmp.filePath("elsewhere");
    ASSERT_EQ(mkdir(Local(elsewhere), 0700), 0);

    struct Case {
        const char* what;
        std::function<void()> make;
        bool accepted;
    };
    const Case cases[] = {
        {"missing: made private", [] {}, true},
        {"private", [&] { mkdir(Local(own), 0700); }, true},
        {"open to the group and others", [&] { mkdir(Local(own), 0700), chmod(Local(own), 0755); }, false},
        {"others may pass through", [&] { mkdir(Local(own), 0700), chmod(Local(own), 0701); }, false},
        {"a link to a private folder", [&] { symlink(Local(elsewhere), Local(own)); }, false},
        {"a file", [&] { QFile(own).open(QIODevice::WriteOnly); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(own);
        QDir(own).removeRecursively();
        c.make();
        EXPECT_EQ(InstanceChannel::PrivateFolder(), c.accepted ? own : QString());
        QString name = InstanceChannel::NameFor("Quilltest");
        if (c.accepted) {
            EXPECT_TRUE(name.startsWith(own + "/quillmarsh-quilltest-"));
            EXPECT_EQ(QFileInfo(own).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
        } else {
            // No channel at all: a start opens its own window.
            EXPECT_EQ(name, QString());
            InstanceChannel channel(name);
            EXPECT_FALSE(channel.Listen());
            EXPECT_FALSE(channel.Forward({"/home/victim/secret.itm"}));
        }
    }

    if (geteuid() == 0) {
        QFile::remove(own);
        ASSERT_EQ(mkdir(Local(own), 0700), 0);
        ASSERT_EQ(chown(Local(own), kNobody, kNobody), 0);
        EXPECT_EQ(InstanceChannel::PrivateFolder(), QString()) << "a folder another user made first";
    }

    // The session's runtime folder, when there is one, under the same conditions.
    ScopedEnvironment session("XDG_RUNTIME_DIR", Local(elsewhere));
    EXPECT_EQ(InstanceChannel::PrivateFolder(), elsewhere);
    chmod(Local(elsewhere), 0711);
    EXPECT_EQ(InstanceChannel::PrivateFolder(), QString());
}

TEST(InstanceChannelTest, ThePeerIsKnownByTheSocketItself)
{
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(InstanceChannel::PeerIsOwnUser(pair[0]));
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    EXPECT_FALSE(InstanceChannel::PeerIsOwnUser(pipeEnds[0]));
    EXPECT_FALSE(InstanceChannel::PeerIsOwnUser(-1));
    for (int fd : {pair[0], pair[1], pipeEnds[0], pipeEnds[1]}) {
        close(fd);
    }
}

// Two users at one socket: only root can be the second user here. The socket sits in a folder
// everyone may enter, as the temporary folder is, so that only the peer check stands between them.
class SecondUserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0) {
            GTEST_SKIP() << "a second user needs root";
        }
        ASSERT_TRUE(dir_.isValid());
        ASSERT_EQ(chmod(Local(dir_.path()), 01777), 0);
        name_ = dir_.filePath("channel");
    }

    // Runs `body` in a child process as `uid`; the child ends when it returns.
    static pid_t Child(uid_t uid, const std::function<void()>& body)
    {
        pid_t pid = fork();
        if (pid == 0) {
            if (uid != geteuid() && (setgid(uid) != 0 || setuid(uid) != 0)) {
                _exit(2);
            }
            body();
            _exit(0);
        }
        return pid;
    }

    // Made before the fork: the child keeps to plain system calls.
    static sockaddr_un Address(const QString& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QByteArray bytes = Local(path);
        std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
        return address;
    }

    // Waits for the child while the event loop runs.
    static bool Ended(pid_t child)
    {
        return QTest::qWaitFor([child] { return waitpid(child, nullptr, WNOHANG) == child; }, 5000);
    }

    // The other end: this process's user, whom the channel serves, and another.
    struct Peer {
        uid_t uid;
        bool ownUser;
    };
    const Peer peers_[2] = {{geteuid(), true}, {kNobody, false}};

    QTemporaryDir dir_;
    QString name_;
};

TEST_F(SecondUserTest, TheRunningInstanceTakesPathsFromItsOwnUserOnly)
{
    for (const Peer& c : peers_) {
        SCOPED_TRACE(c.uid);
        InstanceChannel channel(name_);
        ASSERT_TRUE(channel.Listen());
        ASSERT_EQ(chmod(Local(name_), 0777), 0);
        QStringList received;
        QObject::connect(&channel, &InstanceChannel::FilesReceived,
                         [&](const QStringList& files) { received = files; });
        const sockaddr_un address = Address(name_);
        pid_t child = Child(c.uid, [&address] {
            int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                const char request[] = "/home/victim/planted.itm\n\n";
                [[maybe_unused]] ssize_t written = write(fd, request, sizeof request - 1);
                char answer;
                [[maybe_unused]] ssize_t got = read(fd, &answer, 1); // until the instance hangs up
            }
        });
        ASSERT_GT(child, 0);
        ASSERT_TRUE(Ended(child));
        QCoreApplication::processEvents();
        EXPECT_EQ(received, c.ownUser ? QStringList{"/home/victim/planted.itm"} : QStringList());
    }
}

TEST_F(SecondUserTest, AStartHandsPathsToAnInstanceOfItsOwnUserOnly)
{
    for (const Peer& c : peers_) {
        SCOPED_TRACE(c.uid);
        QFile::remove(name_);
        int ready[2], heard[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(heard), 0);
        // The other user's listener was there first.
        const sockaddr_un address = Address(name_);
        pid_t child = Child(c.uid, [&] {
            int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            listen(fd, 1);
            [[maybe_unused]] ssize_t said = write(ready[1], "r", 1);
            int peer = accept(fd, nullptr, nullptr);
            char buffer[256];
            for (ssize_t n; (n = read(peer, buffer, sizeof buffer)) > 0;) {
                [[maybe_unused]] ssize_t passed = write(heard[1], buffer, size_t(n));
            }
        });
        ASSERT_GT(child, 0);
        close(ready[1]);
        close(heard[1]);
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);

        InstanceChannel channel(name_);
        EXPECT_EQ(channel.Forward({"/home/victim/secret.itm"}), c.ownUser);
        QByteArray overheard;
        char buffer[256];
        for (ssize_t n; (n = read(heard[0], buffer, sizeof buffer)) > 0;) {
            overheard.append(buffer, n);
        }
        close(ready[0]);
        close(heard[0]);
        ASSERT_TRUE(Ended(child));
        EXPECT_EQ(overheard.contains("secret.itm"), c.ownUser);
    }
}

} // namespace
} // namespace platform

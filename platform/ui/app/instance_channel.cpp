/*
 * Passes file paths from a later start of a program to the instance already running, over a local
 * socket. The socket's name is derived from the application and the user's settings folder, so
 * both starts arrive at the same one; an empty name turns probing, forwarding and listening off.
 * The sender blocks with timeouts and needs no event loop, while the receiver collects each
 * request through Qt signals and then emits the paths. Both ends compare the peer's user with
 * their own before a path is sent or read.
 */
#include "platform/ui/app/instance_channel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ui/services/settings_store.h"

namespace platform {

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 2000;
// A request larger than this is no list of paths; the connection is dropped.
constexpr qsizetype kLargestRequest = 1 << 20;

bool IsPrivateFolder(const QString& folder)
{
    struct stat info {};
    // lstat looks at a link itself, so a link to a folder fails the directory test below.
    if (lstat(QFile::encodeName(folder).constData(), &info) != 0) {
        return false;
    }
    // No permission bit for group or others may be set: 0700 passes, 0750 leaves 050 and fails.
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

} // namespace

QString InstanceChannel::PrivateFolder()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        folder = QDir::tempPath() + QStringLiteral("/quillmarsh-") + QString::number(geteuid());
        // An existing folder is kept as it is and judged below.
        mkdir(QFile::encodeName(folder).constData(), 0700);
    }
    // Also drops a trailing slash, with which lstat would follow a link instead of seeing it.
    folder = QDir::cleanPath(folder);
    return IsPrivateFolder(folder) ? folder : QString();
}

bool InstanceChannel::PeerIsOwnUser(qintptr socketDescriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    // The kernel supplies these credentials; the peer does not send them.
    if (socketDescriptor < 0 || getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
        return false;
    }
    return size == sizeof peer && peer.uid == geteuid();
}

QString InstanceChannel::NameFor(const QString& application)
{
    QString folder = PrivateFolder();
    if (folder.isEmpty()) {
        return QString();
    }
    // The newline keeps the two parts apart: "ab" with "c" and "a" with "bc" give different keys.
    QByteArray key = (SettingsStore::CurrentRoots().user + QLatin1Char('\n') + application).toUtf8();
    QString hash = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
    QString safe;
    for (QChar c : application) {
        // "My App" becomes "my-app"; names that come out alike here still differ by the hash.
        safe += c.isLetterOrNumber() && c.unicode() < 128 ? c.toLower() : QLatin1Char('-');
    }
    // A socket path holds at most 107 bytes: the name stays short.
    return folder + QStringLiteral("/quillmarsh-%1-%2").arg(safe.left(16), hash);
}

InstanceChannel::InstanceChannel(const QString& name, QObject* parent) : QObject(parent), name_(name)
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &InstanceChannel::Accept);
}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::AnotherInstanceRuns() const
{
    // A listening instance would otherwise connect to itself.
    if (server_.isListening() || name_.isEmpty()) {
        return false;
    }
    QLocalSocket probe;
    probe.connectToServer(name_);
    bool runs = probe.waitForConnected(kConnectTimeoutMs) && PeerIsOwnUser(probe.socketDescriptor());
    probe.abort();
    return runs;
}

bool InstanceChannel::Forward(const QStringList& files) const
{
    if (name_.isEmpty()) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
        return false;
    }
    // Paths go to no one but the user's own instance.
    if (!PeerIsOwnUser(socket.socketDescriptor())) {
        socket.abort();
        return false;
    }
    // One absolute path a line; an empty line ends the request.
    QByteArray request;
    for (const QString& file : files) {
        // Made absolute here because the running instance may have another working directory.
        request += QFileInfo(file).absoluteFilePath().toUtf8() + '\n';
    }
    request += '\n';
    socket.write(request);
    // write() only queues the bytes; the timeout applies to each wait, not to the whole request.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kWriteTimeoutMs)) {
            return false;
        }
    }
    socket.disconnectFromServer();
    return true;
}

bool InstanceChannel::Listen()
{
    if (server_.isListening()) {
        return true;
    }
    // The probe must come before removeServer, which would take the socket file from under a live
    // instance.
    if (name_.isEmpty() || AnotherInstanceRuns()) {
        return false;
    }
    // A socket left by an instance that ended without closing it answers nobody.
    QLocalServer::removeServer(name_);
    return server_.listen(name_);
}

void InstanceChannel::Close()
{
    // Closing the server removes its socket file.
    server_.close();
}

void InstanceChannel::Accept()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        if (!PeerIsOwnUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // One buffer per connection, kept alive by the lambda, since a request may arrive in
        // pieces.
        auto buffer = std::make_shared<QByteArray>();
        auto read = [this, socket, buffer] {
            // One byte past the largest request is enough to refuse it.
            *buffer += socket->read(kLargestRequest + 1 - buffer->size());
            if (buffer->size() > kLargestRequest) {
                buffer->clear();
                socket->abort();
                return;
            }
            // "/a\n/b\n" waits for more; "/a\n/b\n\n" is complete and gives two paths.
            if (!buffer->endsWith("\n\n")) {
                return;
            }
            QStringList files;
            for (const QByteArray& line : buffer->split('\n')) {
                if (!line.isEmpty()) {
                    files << QString::fromUtf8(line);
                }
            }
            buffer->clear();
            socket->disconnectFromServer();
            if (!files.isEmpty()) {
                emit FilesReceived(files);
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that came before readyRead was connected would raise no signal of their own.
        if (socket->bytesAvailable() > 0) {
            read();
        }
    }
}

} // namespace platform

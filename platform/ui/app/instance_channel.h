#pragma once
// Opening files in the program that runs already: the first instance listens on a local
// socket named after the program and the user's settings folder; a later start with files to
// open hands them to it and ends. The socket lives in a folder only the user can enter, and
// either side talks only to a peer of the same user.
#include <QLocalServer>
#include <QObject>
#include <QStringList>

namespace platform {

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // The folder of the user's sockets: $XDG_RUNTIME_DIR when set, else a folder of the user's
    // own in the temporary folder, made when missing. Empty when the folder is not a directory
    // owned by the user that only the user can enter (a link is refused too).
    static QString PrivateFolder();
    // The socket path of the program: unique per program and settings folder. Empty when there
    // is no private folder; no channel is opened then.
    static QString NameFor(const QString& application);
    // Whether the other end of a connected local socket runs as this process's user.
    static bool PeerIsOwnUser(qintptr socketDescriptor);

    explicit InstanceChannel(const QString& name, QObject* parent = nullptr);
    ~InstanceChannel() override;

    const QString& Name() const { return name_; }

    // Whether another instance listens on the name.
    bool AnotherInstanceRuns() const;
    // Hands the files (made absolute) to the running instance; false when none took them.
    bool Forward(const QStringList& files) const;
    // Starts listening unless another instance does; answers whether this one listens now.
    bool Listen();
    bool IsListening() const { return server_.isListening(); }
    // Stops listening and removes the socket.
    void Close();

signals:
    // Files another start of the program asked to open.
    void FilesReceived(const QStringList& files);

private:
    void Accept();

    QString name_;
    QLocalServer server_;
};

} // namespace platform

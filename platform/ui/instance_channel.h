#pragma once
// Opening files in the program that runs already: the first instance listens on a local
// socket named after the program and the user's settings folder; a later start with files to
// open hands them to it and ends.
#include <QLocalServer>
#include <QObject>
#include <QStringList>

namespace platform {

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // The socket name of the program: unique per program and settings folder.
    static QString NameFor(const QString& application);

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

signals:
    // Files another start of the program asked to open.
    void FilesReceived(const QStringList& files);

private:
    void Accept();

    QString name_;
    QLocalServer server_;
};

} // namespace platform

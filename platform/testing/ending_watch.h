#pragma once
// A program's main window watched as it ends with keys typed on after the ending: the sinks it
// makes turn the event loop as they close, as the system's output may while it stops its stream,
// and keys are typed into the window as each one closes. It counts the sinks that closed while the
// window was whole and the keys that reached it while it was being destroyed, when the toolkit
// delivers them to what is left of it.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ui/services/audio_sink.h"

namespace platform::testing_support {

class EndingWatch : public QObject {
public:
    EndingWatch();
    ~EndingWatch() override;

    // Sinks that play nothing and check the window as they close.
    std::function<std::unique_ptr<AudioSink>()> SinkFactory();
    // The main window to watch.
    void Watch(QWidget* window) { window_ = window; }

    // Posts key presses and releases, as typed on after an ending, to the window and every widget
    // in it (a menu or another window of its own aside); `run` varies which keys come first.
    static void PostKeysTypedOn(QWidget* window, int run);

    int SinksMade() const { return sinksMade_; }
    // Sinks made and not yet destroyed.
    int SinksAlive() const { return *sinksAlive_; }
    int SinksClosedWhileWhole() const { return closedWhileWhole_; }
    int KeysToABrokenWindow() const { return keysToBrokenWindow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window is there and not yet being destroyed: while its destructors run, it is no longer
    // the main window's class.
    bool WindowWhole() const;

    QPointer<QWidget> window_;
    int sinksMade_ = 0;
    std::shared_ptr<int> sinksAlive_ = std::make_shared<int>(0);
    int closedWhileWhole_ = 0;
    int keysToBrokenWindow_ = 0;
    int closes_ = 0;
};

} // namespace platform::testing_support

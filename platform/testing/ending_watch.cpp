/*
 * Counts, through one event filter on the application, the key events that reach the main window
 * after it has stopped being a FrameWindow. The sinks it makes feed that count: as one closes
 * while the window is whole, keys are posted to the window's widgets, and those still queued when
 * destruction starts may be delivered then. The sinks' callbacks hold a bare pointer to the watch,
 * so it must outlive them.
 */
#include "platform/testing/ending_watch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <array>

#include "platform/testing/capture_audio_sink.h"
#include "platform/ui/app/frame_window.h"

namespace platform::testing_support {

namespace {

struct TypedKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

// Keys a user types on after Exit: the menu's keys again, letters, arrows, Tab and Escape. None
// asks for a file or answers a question.
constexpr std::array<TypedKey, 8> kTypedOn{{
    {Qt::Key_F, Qt::AltModifier, "f"},
    {Qt::Key_X, Qt::NoModifier, "x"},
    {Qt::Key_Down, Qt::NoModifier, ""},
    {Qt::Key_K, Qt::NoModifier, "k"},
    {Qt::Key_Tab, Qt::NoModifier, "\t"},
    {Qt::Key_Up, Qt::NoModifier, ""},
    {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    {Qt::Key_Right, Qt::NoModifier, ""},
}};

// Counts itself among the sinks alive while it is.
class CountedSink : public CaptureAudioSink {
public:
    explicit CountedSink(std::shared_ptr<int> alive) : alive_(std::move(alive)) { ++*alive_; }
    ~CountedSink() override { --*alive_; }

private:
    std::shared_ptr<int> alive_;
};

} // namespace

EndingWatch::EndingWatch()
{
    QCoreApplication::instance()->installEventFilter(this);
}

EndingWatch::~EndingWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

std::function<std::unique_ptr<AudioSink>()> EndingWatch::SinkFactory()
{
    return [this] {
        auto sink = std::make_unique<CountedSink>(sinksAlive_);
        ++sinksMade_;
        sink->WhileClosing([this] {
            if (!WindowWhole())
                return;
            ++closedWhileWhole_;
            PostKeysTypedOn(window_, closes_++);
        });
        return sink;
    };
}

void EndingWatch::PostKeysTypedOn(QWidget* window, int run)
{
    QList<QWidget*> targets{window};
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isWindow())
            targets << child;
    }
    for (size_t i = 0; i < kTypedOn.size(); ++i) {
        // Starts the list at a different key each run and wraps: run 3 begins with K, and its
        // sixth key is Alt+F again.
        const TypedKey& typed = kTypedOn[(i + static_cast<size_t>(run)) % kTypedOn.size()];
        const QString text = QString::fromLatin1(typed.text);
        for (QWidget* target : targets) {
            // The queue owns posted events, and Qt drops those whose target is destroyed before
            // delivery.
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, typed.key, typed.modifiers, text));
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, typed.key, typed.modifiers, text));
        }
    }
}

bool EndingWatch::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
        event->type() == QEvent::ShortcutOverride;
    if (key && window_ && watched->isWidgetType() && !WindowWhole()) {
        auto* widget = static_cast<QWidget*>(watched);
        // isAncestorOf holds only within one window, so keys to a separate dialog are not counted.
        if (widget == window_ || window_->isAncestorOf(widget))
            ++keysToBrokenWindow_;
    }
    return QObject::eventFilter(watched, event);
}

bool EndingWatch::WindowWhole() const
{
    // qobject_cast goes by the object's current class: it still succeeds in FrameWindow's own
    // destructor body and fails once a base destructor runs. A null pointer fails too.
    return qobject_cast<FrameWindow*>(window_.data()) != nullptr;
}

} // namespace platform::testing_support

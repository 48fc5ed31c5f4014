#include "platform/ui/controls/path_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include "platform/ui/controls/control_text.h"

namespace platform {

namespace {

// A group box's caption starts this far in from its frame and needs as much at its end.
constexpr int kCaptionInset = 8;

const QString kEllipsis = QStringLiteral("\u2026");

// Refits the control's text whenever its room or font changes, while the text is still ours.
class PathFitter : public QObject {
public:
    PathFitter(QWidget* control, QString before, QString path, QString tipPath)
        : QObject(control)
        , control_(control)
        , before_(std::move(before))
        , path_(std::move(path))
        , tipPath_(tipPath.isEmpty() ? path_ : std::move(tipPath))
    {
        setObjectName(QStringLiteral("kesPathText"));
        control->installEventFilter(this);
    }

    void Fit()
    {
        if (!shown_.isNull() && ControlText(control_) != shown_) {
            control_->removeEventFilter(this); // the program gave the control another text
            deleteLater();
            return;
        }
        const QFontMetrics metrics(control_->font());
        int width = control_->width();
        bool lines = false; // room for more than one line
        if (auto* label = qobject_cast<QLabel*>(control_)) {
            width = label->contentsRect().width() - 2 * label->margin();
            lines = label->contentsRect().height() >= 2 * metrics.height();
        } else if (qobject_cast<QGroupBox*>(control_)) {
            width -= 2 * kCaptionInset;
        }
        // A control of one line shows the words and the path on it.
        QString before = before_;
        if (!lines) {
            before.replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
        const auto* label = qobject_cast<QLabel*>(control_);
        shown_ = FittedPathText(metrics, before, path_, width, lines && label && label->wordWrap());
        SetControlText(control_, shown_);
        control_->setToolTip(before_ + tipPath_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
            Fit();
        }
        return false;
    }

private:
    QWidget* control_;
    QString before_;
    QString path_;
    QString tipPath_;
    QString shown_;
};

int LastLineWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.horizontalAdvance(text.mid(text.lastIndexOf(QLatin1Char('\n')) + 1));
}

// The path in `width` pixels: its folders elided in their middle, the file name whole where it
// fits; empty where not even an ellipsis and the file name fit.
QString FittedPath(const QFontMetrics& metrics, const QString& path, int width)
{
    if (metrics.horizontalAdvance(path) <= width) {
        return path;
    }
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(slash + 1);
    const QString folders = path.left(slash + 1);
    const int room = width - metrics.horizontalAdvance(name);
    if (folders.isEmpty() || room < metrics.horizontalAdvance(kEllipsis)) {
        return QString();
    }
    return metrics.elidedText(folders, Qt::ElideMiddle, room) + name;
}

} // namespace

QString FittedPathText(const QFontMetrics& metrics, const QString& before, const QString& path, int width, bool wrap)
{
    // Advances of parts need not add up to the whole's: narrow the room until the line fits.
    for (int room = width - LastLineWidth(metrics, before); room > 0; room -= 2) {
        const QString beside = FittedPath(metrics, path, room);
        if (beside.isEmpty()) {
            break;
        }
        if (LastLineWidth(metrics, before + beside) <= width) {
            return before + beside;
        }
    }
    if (wrap) {
        const QString own = FittedPath(metrics, path, width);
        const QString line = own.isEmpty() ? metrics.elidedText(path, Qt::ElideMiddle, width) : own;
        return before.endsWith(QLatin1Char('\n')) ? before + line : before.trimmed() + QLatin1Char('\n') + line;
    }
    // The file name matters more than the words before it.
    const QString name =
        path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
    return metrics.elidedText(before + kEllipsis + name, Qt::ElideLeft, width);
}

void ShowPathText(QWidget* control, const QString& before, const QString& path, const QString& tipPath)
{
    if (!control) {
        return;
    }
    for (QObject* old : control->findChildren<QObject*>(QStringLiteral("kesPathText"), Qt::FindDirectChildrenOnly)) {
        control->removeEventFilter(old);
        delete old;
    }
    (new PathFitter(control, before, path, tipPath))->Fit();
}

} // namespace platform

#include "platform/ui/services/qt_message_service.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/modal_focus_return.h"
#include "platform/ui/services/screen_centring.h"

namespace platform {

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::kStop: return QMessageBox::Critical;
    case MessageIcon::kQuestion: return QMessageBox::Question;
    case MessageIcon::kExclamation: return QMessageBox::Warning;
    case MessageIcon::kInformation: return QMessageBox::Information;
    case MessageIcon::kNone: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToQtButton(int answer)
{
    switch (answer) {
    case kIdOk: return QMessageBox::Ok;
    case kIdCancel: return QMessageBox::Cancel;
    case kIdAbort: return QMessageBox::Abort;
    case kIdRetry: return QMessageBox::Retry;
    case kIdIgnore: return QMessageBox::Ignore;
    case kIdYes: return QMessageBox::Yes;
    case kIdNo: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// A box as wide as its longest line and its title need, within the screen. Qt wraps any line
// past 500 px, and gives the title 50 px beside it in a font no window manager draws titles in,
// so "and" or "file." stood alone on a line and a short box's title was cut.
class FittedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // At every show Qt sizes the box its own way first.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        Fit();
        // Qt placed it over a shown owner at the size it gave it: placed anew at its own. A box
        // without one is kept in the middle of the screen (ScreenCentring).
        QWidget* owner = parentWidget();
        if (!event->spontaneous() && owner && owner->window()->isVisible()) {
            adjustPosition(owner);
        }
        fitted_ = true;
    }

    // Qt sizes the box its own way again at every layout request, the one the fitting itself
    // raises among them: the size fitted at the show stays.
    bool event(QEvent* event) override
    {
        if (fitted_ && event->type() == QEvent::LayoutRequest) {
            return QDialog::event(event);
        }
        return QMessageBox::event(event);
    }

private:
    bool fitted_ = false;

    // The width a window manager's title bar wants for the title: its text in the bold face
    // title bars use, beside the window's icon and its three buttons.
    int TitleWidth() const
    {
        QFont font = QApplication::font();
        font.setBold(true);
        const int bar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        return QFontMetrics(font).horizontalAdvance(windowTitle()) + 5 * bar;
    }

    void Fit()
    {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QLayout* grid = layout();
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (!label || !grid || !screen) {
            return;
        }
        const int frame = 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        const int room = screen->availableGeometry().width() - frame;
        // Unwrapped, the label asks for its longest line.
        label->setWordWrap(false);
        grid->invalidate();
        int width = grid->totalMinimumSize().width();
        if (width > room) {
            // Set anew, the label wraps at word breaks again where Qt had it break anywhere.
            label->setWordWrap(true);
            width = room;
        }
        width = std::max(width, std::min(TitleWidth(), room));
        grid->activate();
        const int height =
            grid->hasHeightForWidth() ? grid->totalHeightForWidth(width) : grid->totalMinimumSize().height();
        setFixedSize(width, height);
    }
};

} // namespace

int QtMessageService::Show(const MessageRequest& request)
{
    FittedMessageBox box(ToQtIcon(request.icon), request.caption, request.text, QMessageBox::NoButton, request.owner);
    std::vector<int> answers = AnswersOf(request.buttons);
    for (int answer : answers) {
        box.addButton(ToQtButton(answer));
    }
    box.setDefaultButton(ToQtButton(DefaultAnswerOf(request)));
    box.setEscapeButton(ToQtButton(EscapeAnswerOf(request.buttons)));
    ScreenCentring::WhenOwnerHidden(&box, request.owner);
    ModalFocusReturn::Exec(box);
    QAbstractButton* pressed = box.clickedButton();
    for (int answer : answers) {
        if (pressed && pressed == box.button(ToQtButton(answer))) {
            return answer;
        }
    }
    return EscapeAnswerOf(request.buttons);
}

void QtMessageService::Beep()
{
    QApplication::beep();
}

} // namespace platform

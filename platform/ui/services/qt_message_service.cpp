#include "platform/ui/services/qt_message_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

} // namespace

int QtMessageService::Show(const MessageRequest& request)
{
    QMessageBox box(ToQtIcon(request.icon), request.caption, request.text, QMessageBox::NoButton, request.owner);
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

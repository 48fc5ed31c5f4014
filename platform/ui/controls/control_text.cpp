/*
 * Reads and writes the text of a control known just as a QWidget, and moves the focus between such
 * controls. Each function tries one qobject_cast after another and acts on the first that fits, so
 * a derived class has to be tested before its base. A control that fits no branch falls back to
 * its window title for text, and is left alone for limits.
 */
#include "platform/ui/controls/control_text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/multi_line_edit.h"

namespace platform {

QString ControlText(const QWidget* control)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (auto* edit = qobject_cast<const MultiLineEdit*>(control)) {
        return edit->Text();
    }
    // ComboBox is also a QComboBox, so it comes first to have its own Text() used.
    if (auto* combo = qobject_cast<const ComboBox*>(control)) {
        return combo->Text();
    }
    if (auto* combo = qobject_cast<const QComboBox*>(control)) {
        return combo->currentText();
    }
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* group = qobject_cast<const QGroupBox*>(control)) {
        return group->title();
    }
    // A null control fails each cast above and reads as an empty string.
    return control ? control->windowTitle() : QString();
}

void SetControlText(QWidget* control, const QString& text)
{
    // EditBox is a QLineEdit too; tested second, it would get the plain setText instead of its own
    // SetText.
    if (auto* edit = qobject_cast<EditBox*>(control)) {
        edit->SetText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
    } else if (auto* multi = qobject_cast<MultiLineEdit*>(control)) {
        multi->SetText(text);
    } else if (auto* combo = qobject_cast<ComboBox*>(control)) {
        combo->SetText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (control) {
        control->setWindowTitle(text);
    }
}

void FocusFirstControl(QWidget* window, Qt::FocusReason reason)
{
    // The focus chain is a ring, so the walk ends when it comes back to the window. It can also
    // pass through widgets outside `window`, hence the ancestor test.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        // isVisibleTo holds for a control that will appear with the window, so this works before
        // the window is shown.
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)) {
            w->setFocus(reason);
            // A window not active yet gets its focus event later, for another reason.
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                edit->selectAll();
            }
            return;
        }
    }
}

void FocusAndSelectAll(QWidget* control)
{
    if (!control) {
        return;
    }
    // A line edit does not select its text for this focus reason, so the selection is made
    // explicitly below.
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
    } else if (auto* multi = qobject_cast<MultiLineEdit*>(control)) {
        multi->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
        // A drop-down list has no line edit and just takes the focus.
        combo->lineEdit()->selectAll();
    }
}

void SetControlLimit(QWidget* control, int limit)
{
    if (auto* edit = qobject_cast<EditBox*>(control)) {
        edit->SetLimitText(limit);
    } else if (auto* multi = qobject_cast<MultiLineEdit*>(control)) {
        multi->SetLimitText(limit);
    } else if (auto* combo = qobject_cast<ComboBox*>(control)) {
        combo->SetLimitText(limit);
    }
}

} // namespace platform

/*
 * Runs modal dialogs without waiting for a user: Run shows the dialog, lets the next scripted
 * entry work it synchronously, and returns the result it closed with.
 */
#include "platform/testing/scripted_modal_runner.h"

#include <QDialog>

namespace platform::testing_support {

ScriptedModalRunner& ScriptedModalRunner::Expect(const QString& title, Script script)
{
    script_.Push({title, std::move(script)}, Quoted(title));
    return *this;
}

ScriptedModalRunner& ScriptedModalRunner::ExpectClose(const QString& title, int code)
{
    return Expect(title, [code](QDialog& dialog) { dialog.done(code); });
}

int ScriptedModalRunner::Run(QDialog& dialog)
{
    ExpectNoLayout("modal dialog", dialog.windowTitle());
    const QString title = dialog.windowTitle();
    titles_.push_back(title);
    Scripted scripted;
    bool have = script_.Take(Quoted(title), &scripted);
    // The entry is used up even so, but its script must not work a dialog it wasn't written for.
    if (have && scripted.title != title) {
        ADD_FAILURE() << "Modal dialog \"" << title.toStdString() << "\" where the script expected \""
                      << scripted.title.toStdString() << "\"";
        have = false;
    }
    dialog.setModal(true);
    dialog.show();
    if (have) {
        scripted.script(dialog);
    }
    // The dialog is read again after the script, which therefore must not delete it.
    if (dialog.isVisible()) {
        if (have) {
            ADD_FAILURE() << "The script left modal dialog \"" << title.toStdString() << "\" open";
        }
        dialog.reject();
    }
    return dialog.result();
}

} // namespace platform::testing_support

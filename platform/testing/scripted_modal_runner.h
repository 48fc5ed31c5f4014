#pragma once
// Modal runs answered from a script. Each expected run names the dialog's window title and a
// script that works the shown dialog and closes it (QDialog::done); the run answers the code
// the dialog was closed with. A dialog nobody expected, or one the script leaves open, fails
// the test and is rejected.
#include <QString>
#include <functional>
#include <vector>

#include "platform/testing/answer_queue.h"
#include "platform/ui/services/modal_runner.h"

namespace platform::testing_support {

class ScriptedModalRunner : public ModalRunner {
public:
    using Script = std::function<void(QDialog& dialog)>;

    ScriptedModalRunner() : script_("modal dialog") {}

    ScriptedModalRunner& Expect(const QString& title, Script script);
    // The dialog is closed at once with `code`.
    ScriptedModalRunner& ExpectClose(const QString& title, int code);

    int Run(QDialog& dialog) override;

    // The titles of the dialogs run, in order.
    const std::vector<QString>& Titles() const { return titles_; }
    size_t Pending() const { return script_.Pending(); }
    void VerifyAllUsed() { script_.VerifyAllUsed(); }

private:
    struct Scripted {
        QString title;
        Script script;
    };
    AnswerQueue<Scripted> script_;
    std::vector<QString> titles_;
};

} // namespace platform::testing_support

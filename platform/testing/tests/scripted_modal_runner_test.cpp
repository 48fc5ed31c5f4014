/*
 * Runs a real QDialog through Services::Modal() with a scripted user: the queued script acts on
 * the dialog while it is shown, and the code it closes with becomes the result of Run. Dialogs
 * that no script fits, or that a script leaves open, must be reported and rejected, not left
 * waiting.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>

#include "platform/testing/ui_test.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/services.h"

namespace platform::testing_support {
namespace {

class ScriptedModalRunnerTest : public UiTest {
protected:
    ScriptedModalRunnerTest()
    {
        dialog.setWindowTitle("Find item");
        // The dialog owns the edit as its Qt parent, so the fixture keeps a plain pointer and
        // deletes nothing.
        edit = new QLineEdit(&dialog);
        SetControlId(edit, 1050);
    }
    QDialog dialog;
    QLineEdit* edit;
};

TEST_F(ScriptedModalRunnerTest, ScriptWorksTheShownDialogAndItsCloseCodeIsTheAnswer)
{
    bool shownDuringScript = false;
    services.modal.Expect("Find item", [&](QDialog& d) {
        shownDuringScript = d.isVisible();
        Control<QLineEdit>(&d, 1050)->setText("Rocket");
        d.done(kIdOk);
    });
    EXPECT_EQ(Services::Modal().Run(dialog), kIdOk);
    EXPECT_TRUE(shownDuringScript);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(edit->text(), "Rocket");

    // The same dialog can run again after closing, and each run adds its title to Titles().
    services.modal.ExpectClose("Find item", kIdCancel);
    EXPECT_EQ(Services::Modal().Run(dialog), kIdCancel);
    EXPECT_EQ(services.modal.Titles(), (std::vector<QString>{"Find item", "Find item"}));
}

TEST_F(ScriptedModalRunnerTest, UnexpectedWrongOrUnclosedDialogsFailAndAreRejected)
{
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* failure;
    };
    // The wrong title must use up its entry, or "Import Items" would still be queued when the last
    // row runs.
    const Case cases[] = {
        {"nothing scripted", [] {}, "Unexpected modal dialog: \"Find item\""},
        {"another title", [&] { services.modal.ExpectClose("Import Items", kIdOk); },
         "where the script expected \"Import Items\""},
        {"left open", [&] { services.modal.Expect("Find item", [](QDialog&) {}); },
         "left modal dialog \"Find item\" open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        // Starts at -1 because QDialog::Rejected is 0: a zero start would hide a Run that never
        // assigned a result.
        int result = -1;
        EXPECT_NONFATAL_FAILURE(result = Services::Modal().Run(dialog), c.failure);
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
} // namespace platform::testing_support

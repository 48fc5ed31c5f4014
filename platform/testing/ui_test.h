#pragma once
// The fixture of GUI tests: every service double installed (services.messages, .timers, ...),
// the settings store in a temporary folder, and lookups of controls by id that fail the test
// when the control is missing or of another kind.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "platform/testing/qt_printers.h"
#include "platform/testing/test_services.h"
#include "platform/ui/control_lookup.h"

namespace platform::testing_support {

class UiTest : public ::testing::Test {
protected:
    void TearDown() override { services.Verify(); }

    template <typename T = QWidget>
    T* Control(const QWidget* root, int id)
    {
        QWidget* found = FindControl(root, id);
        if (!found) {
            ADD_FAILURE() << "No control with id " << id;
            return nullptr;
        }
        T* typed = qobject_cast<T*>(found);
        if (!typed) {
            ADD_FAILURE() << "Control " << id << " is a " << found->metaObject()->className() << ", not a "
                          << T::staticMetaObject.className();
        }
        return typed;
    }

    // Shows the widget and, when the environment names a folder in KES_GRAB_DIR, saves a
    // picture of it there as <name>.png, to look at a built page.
    void ShowAndGrab(QWidget& widget, const QString& name)
    {
        widget.show();
        QString folder = qEnvironmentVariable("KES_GRAB_DIR");
        if (!folder.isEmpty()) {
            EXPECT_TRUE(widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
        }
    }

    // Shows the window and makes it the active one, so that focus changes happen in it.
    void ShowActive(QWidget& window)
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << "the window never became active";
    }

    // Runs what was posted (button requests, queued calls).
    static void RunPosted() { QCoreApplication::processEvents(); }

    TestServices services;
};

} // namespace platform::testing_support

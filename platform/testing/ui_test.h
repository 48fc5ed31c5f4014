#pragma once
// The fixture of GUI tests: every service double installed (services.messages, .timers, ...),
// the settings store in a temporary folder, and lookups of controls by id that fail the test
// when the control is missing or of another kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/testing/qt_printers.h"
#include "platform/testing/test_services.h"
#include "platform/ui/layout/control_lookup.h"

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

    // Types a key as a user does: into the widget that has the focus, which must be in `window`,
    // the active window.
    void TypeKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(QApplication::activeWindow(), window) << "the keys go to another window";
        EXPECT_TRUE(focus && focus->window() == window) << "no widget of the window has the focus";
        QTest::keyClick(focus ? focus : window, key, modifiers);
    }

    // Leaves the activation on a window of no program's, as a window system without a window
    // manager may leave it when a modal window goes.
    void LoseActivation()
    {
        if (!elsewhere_) {
            elsewhere_ = std::make_unique<QWidget>();
            elsewhere_->setWindowTitle(QStringLiteral("Elsewhere"));
        }
        ShowActive(*elsewhere_);
    }

    TestServices services;

private:
    std::unique_ptr<QWidget> elsewhere_;
};

} // namespace platform::testing_support

#pragma once
// A record editor's page that needs a companion file the document has none of beside it, brought
// up while the window is being resized and its sheets laid out again: the file is asked for once,
// after the layout (the test doubles fail a modal window opened inside one), and once chosen the
// page lists what the file holds.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <functional>

#include "platform/testing/test_services.h"
#include "platform/testing/qt_printers.h"

namespace editorui::testing {

struct CompanionAsk {
    const char* page;                       // the page that needs the file
    std::function<QWidget*()> start;        // the program started; its main window (null: not started)
    std::function<void()> showPage;         // brings the page up as a user does
    QString chosen;                         // the file the dialog is answered with
    QString title;                          // the dialog's title
    std::function<QWidget*()> shownPane;    // the pane on show
    QString listed;                         // a text the page shows once it has read the file
    std::function<void()> afterAnswer = {}; // scripts what the program asks once the file is read
};

// Whether a list, label or group title in `pane` shows `text`.
inline bool PaneShows(const QWidget& pane, const QString& text)
{
    for (const QComboBox* combo : pane.findChildren<QComboBox*>()) {
        if (combo->findText(text) >= 0) {
            return true;
        }
    }
    for (const QLabel* label : pane.findChildren<QLabel*>()) {
        if (label->text().contains(text)) {
            return true;
        }
    }
    for (const QGroupBox* group : pane.findChildren<QGroupBox*>()) {
        if (group->title().contains(text)) {
            return true;
        }
    }
    return false;
}

// Clicks the tab `caption` of the sheet in `pane`.
inline void ClickTab(QWidget* pane, const QString& caption)
{
    auto* tabs = pane ? pane->findChild<QTabBar*>() : nullptr;
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == caption) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            return;
        }
    }
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) {
        captions << tabs->tabText(i);
    }
    ADD_FAILURE() << "no tab " << caption << " among " << captions.join(", ");
}

inline void ExpectAskedOnceAfterLayout(platform::testing_support::TestServices& services, const CompanionAsk& ask)
{
    SCOPED_TRACE(ask.page);
    QWidget* window = ask.start();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
    }
    const size_t before = services.fileDialogs.Requests().size();
    services.fileDialogs.ExpectOpen(ask.chosen);
    if (ask.afterAnswer) {
        ask.afterAnswer();
    }
    // A resize before the page comes up and another after it, each laying the sheets out again
    // when its events come, while the page waits for its file.
    const QSize size = window->size();
    window->resize(size.width() * 2 / 3, size.height());
    ask.showPage();
    window->resize(size.width() - 16, size.height() - 16);
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::processEvents();
    }
    services.fileDialogs.VerifyAllUsed();
    services.messages.VerifyAllUsed();
    ASSERT_EQ(services.fileDialogs.Requests().size(), before + 1);
    EXPECT_EQ(services.fileDialogs.Requests().back().title, ask.title);
    const QWidget* pane = ask.shownPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(PaneShows(*pane, ask.listed)) << "the page does not show " << ask.listed;
}

} // namespace editorui::testing

#pragma once
// Values a file brought beyond what an editor's pages take, one table per program: the program
// opens a file whose record holds such a value (a number its field cannot hold is said once at the
// open), the user clicks the record, the page and the control that shows the value (a box, a
// picker, a radio button), then another record, and saves. No message comes, the selection moves,
// the document is not modified by the passing, and the file is written back as it was read. A
// value the user typed into a box is still checked: the page's message, the selection stays and
// the focus is back in the box.
//
//     INSTANTIATE_TYPED_TEST_SUITE_P(Motorloft, FileValueTest, MotorloftFileValues);
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <string>
#include <vector>

#include "platform/testing/tree_nodes.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/app/document.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/controls/tree_control.h"

struct FileValueCase {
    QStringList record;   // the record's node
    QString page;         // the tab of the page that shows the value; empty on a form of no tabs
    int box;              // the control that shows it: a box, a picker or a radio button
    QByteArray sample;    // the sample's text the case replaces
    QByteArray written;   // what the case's file holds there instead
    QString shown;        // what the control shows: its text; a button's when it is checked
    QStringList other;    // the record clicked next
    QString typed = {};   // a value the user types into the box instead, beyond the page's range
    QString refusal = {}; // the page's message for it
    QString atOpen = {};  // the message at the open, %1 the file's path; none when empty
};

// Traits give: Fixture, the program's test fixture with OpenFile(path), starting the program on
// the file with its companions beside it, and Document(); SamplePath(), the file the cases change;
// FileName(); Cases(); and either Set, the program's record set, with, for a program that tidies
// every record as it opens a file, Opened(set) doing the same, or Written(path), the file as the
// program writes it after an open.
template <typename Traits>
class FileValueTest : public Traits::Fixture {
protected:
    // The file as the program writes it after an open.
    std::string WrittenText(const QString& path)
    {
        if constexpr (requires { Traits::Written(path); }) {
            return Traits::Written(path);
        } else {
            return SetText(path);
        }
    }
    std::string SetText(const QString& path)
    {
        const QString written = path + QStringLiteral(".written");
        typename Traits::Set set(platform::ToFilePath(path));
        if constexpr (requires { Traits::Opened(set); }) {
            Traits::Opened(set);
        }
        EXPECT_TRUE(set.WriteFile(platform::ToFilePath(written)));
        const QByteArray bytes = this->ReadFile(written);
        QFile::remove(written);
        return bytes.toStdString();
    }
    QWidget* Frame() { return this->app->MainWindow(); }
    platform::TreeControl& Tree() { return *Frame()->template findChild<platform::TreeControl*>(); }

    // A click on the record's node, as the user selects it.
    void Click(const QStringList& path)
    {
        platform::TreeItem* node = platform::testing_support::NodeAt(Tree(), path);
        ASSERT_NE(node, nullptr) << path.join('/').toStdString();
        for (QTreeWidgetItem* up = node->parent(); up; up = up->parent()) {
            up->setExpanded(true);
        }
        Tree().scrollToItem(node);
        QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Tree().visualItemRect(node).center());
    }
    bool Selected(const QStringList& path)
    {
        return Tree().GetSelectedItem() == platform::testing_support::NodeAt(Tree(), path);
    }
    // A click on the tab of the page shown, when the case names one.
    void ClickTab(const QString& page)
    {
        if (page.isEmpty()) {
            return;
        }
        for (QTabBar* tabs : Frame()->template findChildren<QTabBar*>()) {
            for (int i = 0; tabs->isVisible() && i < tabs->count(); ++i) {
                if (tabs->tabText(i) == page) {
                    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                    return;
                }
            }
        }
        ADD_FAILURE() << "no tab " << page.toStdString();
    }
    // The control of that id on show (a combo's own line edit aside).
    QWidget* Box(int id)
    {
        for (QWidget* control : Frame()->template findChildren<QWidget*>()) {
            if (platform::ControlIdOf(control) == id && control->isVisible() &&
                !qobject_cast<QComboBox*>(control->parentWidget())) {
                return control;
            }
        }
        ADD_FAILURE() << "no control " << id << " on show";
        return nullptr;
    }
    static QString Shown(QWidget* control)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            return edit->text();
        }
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            return combo->currentText();
        }
        auto* button = qobject_cast<QAbstractButton*>(control);
        return button && button->isChecked() ? button->text() : QString();
    }
    // A click into the control, as the user passes over it (on a button's mark, where a click
    // counts); a picker's list that opens is closed.
    void PassOver(QWidget* control)
    {
        const int mark = control->height() / 2;
        QTest::mouseClick(control, Qt::LeftButton, {},
                          qobject_cast<QAbstractButton*>(control) ? QPoint(mark, mark) : control->rect().center());
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, Qt::Key_Escape);
        }
    }
    // Clicks into the box and types the text over what it holds.
    void TypeInto(QLineEdit* box, const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

TYPED_TEST_SUITE_P(FileValueTest);

TYPED_TEST_P(FileValueTest, AValueTheUserLeftAloneNeverTrapsAndIsWrittenBackAsRead)
{
    using T = TypeParam;
    const QByteArray sample = this->ReadFile(T::SamplePath());
    for (const FileValueCase& c : T::Cases()) {
        SCOPED_TRACE(c.record.join('/').toStdString() + ": " + c.written.toStdString());
        QByteArray bytes = sample;
        const qsizetype at = bytes.indexOf(c.sample);
        ASSERT_GE(at, 0);
        bytes.replace(at, c.sample.size(), c.written);
        const QString path = this->WriteFile(T::FileName(), bytes);
        const std::string asRead = this->WrittenText(path);
        ASSERT_NE(asRead, this->WrittenText(T::SamplePath())) << "the record holds the value as the file has it";
        if (!c.atOpen.isEmpty()) {
            this->services.messages.Expect(c.atOpen.arg(path));
        }
        ASSERT_TRUE(this->OpenFile(path));
        this->services.Verify();
        this->ShowActive(*this->Frame());

        this->Click(c.record);
        ASSERT_TRUE(this->Selected(c.record));
        this->ClickTab(c.page);
        QWidget* control = this->Box(c.box);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(this->Shown(control), c.shown);
        this->PassOver(control);
        this->Click(c.other);
        EXPECT_TRUE(this->Selected(c.other));
        EXPECT_FALSE(this->Document()->IsModified());
        this->TypeKey(this->Frame(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(this->Document()->IsModified());
        EXPECT_EQ(this->ReadFile(path).toStdString(), asRead);
        this->services.Verify();
        if (c.typed.isEmpty()) {
            continue;
        }

        // A value the user types beyond the range is refused where it was typed; typing the
        // file's value back lets the user go again, and nothing was changed.
        this->Click(c.record);
        this->ClickTab(c.page);
        auto* box = qobject_cast<QLineEdit*>(this->Box(c.box));
        ASSERT_NE(box, nullptr);
        this->TypeInto(box, c.typed);
        this->services.messages.Expect(c.refusal);
        this->Click(c.other);
        EXPECT_TRUE(this->Selected(c.record));
        EXPECT_EQ(QApplication::focusWidget(), box);
        this->services.Verify();
        this->TypeInto(box, c.shown);
        this->Click(c.other);
        EXPECT_TRUE(this->Selected(c.other));
        EXPECT_FALSE(this->Document()->IsModified());
        this->services.Verify();
    }
}

REGISTER_TYPED_TEST_SUITE_P(FileValueTest, AValueTheUserLeftAloneNeverTrapsAndIsWrittenBackAsRead);

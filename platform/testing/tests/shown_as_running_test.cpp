#include "platform/testing/shown_as_running.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/list_view.h"

namespace platform::testing_support {
namespace {

using namespace dlg;

constexpr ControlSpec kRecordControls[] = {
    Static(70, "Items").At(7, 7, 150, 8),
    Edit(71, "Count").At(60, 20, 40, 14),
    Combo(72, "Kind", kDropDownList).At(60, 40, 100, 14),
    Check(73, "Shown?").At(60, 60, 60, 10),
    dlg::ListView(75, "", kReport).At(180, 7, 170, 60),
    HelpLine(74, 80),
};
constexpr DialogTemplate kRecord{520, "Record", 360, 115, kChild, kRecordControls};

// A page that shows a record: its file's name in the read-out, its values in the controls.
class RecordPage : public Dialog {
public:
    RecordPage() : Dialog(kRecord) { Bind().Int(71, count_).Range(0, 9999); }
    void ShowRecord(const QString& file)
    {
        SetItemText(70, QStringLiteral("Items from %1").arg(file));
        SetItemText(71, QStringLiteral("1234"));
        auto* kind = ItemAs<QComboBox>(72);
        kind->addItems({QStringLiteral("Ammo"), QStringLiteral("Armour")});
        kind->setCurrentIndex(1);
        CheckItem(73, true);
        ItemAs<platform::ListView>(75)->SetItemText(
            ItemAs<platform::ListView>(75)->InsertItem(0, QStringLiteral("walk.cfs")), 1, QStringLiteral("12345"));
    }

protected:
    void OnInitDialog() override
    {
        Dialog::OnInitDialog();
        ItemAs<platform::ListView>(75)->InsertColumn(0, QStringLiteral("File Name"), 100);
        ItemAs<platform::ListView>(75)->InsertColumn(1, QStringLiteral("File Size"), 60);
    }

private:
    int count_ = 0;
};

// The running program's window: the same page, shown in a window of its own with a record.
class Running {
public:
    Running()
    {
        host.setAttribute(Qt::WA_DontShowOnScreen);
        window = page.Create(&host);
        host.resize(window->size());
        host.show();
        page.ShowWindow(true);
        page.ShowRecord(QStringLiteral("kestrion.itm"));
    }
    ~Running() { page.DestroyWindow(); }

    RecordPage page;
    QWidget host;
    QWidget* window = nullptr;
};

bool Mentions(const QStringList& differences, std::initializer_list<QString> words)
{
    return std::any_of(differences.begin(), differences.end(), [&](const QString& d) {
        return std::all_of(words.begin(), words.end(), [&](const QString& w) { return d.contains(w); });
    });
}

// The check's window, shown with the running one's file, holds the running one's values before
// the pictures are compared: a page that differs only in its record's values is the same page.
TEST(ShownAsRunning, AWindowDifferingOnlyInItsValuesIsTheSame)
{
    for (const QFont& font : {DefaultDialogFont(), LargeDialogFont()}) {
        const ScopedApplicationFont started(font);
        Running running;
        RecordPage made;
        BuiltWindow built(
            Checked(made, {},
                    [](Dialog& d) { static_cast<RecordPage&>(d).ShowRecord(QStringLiteral("kestrion.itm")); }),
            running.window->font());
        made.SetItemText(71, QString());
        made.CheckItem(73, false);
        made.ItemAs<platform::ListView>(75)->DeleteAllItems();
        EXPECT_EQ(DifferencesFromRunning(built, *running.window, kRecord), QStringList());
        EXPECT_EQ(made.ItemText(71), QStringLiteral("1234"));
        EXPECT_TRUE(made.ItemChecked(73));
        EXPECT_EQ(made.ItemAs<platform::ListView>(75)->GetItemText(0, 1), QStringLiteral("12345"));
    }
}

// Each way the check's window can differ from the running one is named with the control and
// both rectangles or texts, and the two pictures are saved side by side.
TEST(ShownAsRunning, NamesEachDifferenceAndSavesBothPictures)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("record.png"));
    Running running;
    RecordPage made;
    // The check forgets to name the file the read-out shows.
    BuiltWindow built(Checked(made), DefaultDialogFont());
    running.page.Item(71)->move(running.page.Item(71)->pos() + QPoint(5, 0));
    const QRect moved = running.page.Item(71)->geometry();
    const QRect checked = made.Item(71)->geometry();
    running.page.Item(73)->hide();
    running.page.ItemAs<platform::ListView>(75)->header()->resizeSection(1, 80);
    const QStringList differences = DifferencesFromRunning(built, *running.window, kRecord, file);
    const QString px = QStringLiteral("%1 x %2 at (%3, %4)");
    EXPECT_TRUE(Mentions(differences,
                         {QStringLiteral("control 71"),
                          px.arg(checked.width()).arg(checked.height()).arg(checked.x()).arg(checked.y()),
                          px.arg(moved.width()).arg(moved.height()).arg(moved.x()).arg(moved.y())}))
        << differences.join('\n').toStdString();
    EXPECT_TRUE(Mentions(differences, {QStringLiteral("control 73"), QStringLiteral("hidden when running")}));
    EXPECT_TRUE(Mentions(differences, {QStringLiteral("control 70"), QStringLiteral("\"Items from kestrion.itm\"")}));
    EXPECT_TRUE(Mentions(differences, {QStringLiteral("control 72"), QStringLiteral("\"Ammo\", \"Armour\"")}))
        << "the lines the program fills in";
    EXPECT_TRUE(Mentions(differences,
                         {QStringLiteral("the header of control 75"), QStringLiteral("\"File Size\" 60 px"),
                          QStringLiteral("\"File Size\" 80 px")}));
    EXPECT_TRUE(Mentions(differences, {QStringLiteral("pictures differ")}));

    const QImage both(file);
    ASSERT_FALSE(both.isNull());
    EXPECT_GT(both.width(), 2 * running.window->width());
    EXPECT_EQ(both.height(), running.window->height());
}

// A difference neither places nor texts show (an edit that aligns its value otherwise) is in
// the pictures, named by the controls under it; lines of a list of the running program's files
// are not compared.
TEST(ShownAsRunning, ComparesThePicturesPixelByPixel)
{
    Running running;
    RecordPage made;
    BuiltWindow built(
        Checked(made, {}, [](Dialog& d) { static_cast<RecordPage&>(d).ShowRecord(QStringLiteral("kestrion.itm")); }),
        DefaultDialogFont());
    running.page.ItemAs<QComboBox>(72)->addItem(QStringLiteral("sample.blo"));
    running.page.ItemAs<QLineEdit>(71)->setAlignment(Qt::AlignRight);
    const int files[] = {72};
    const QStringList differences = DifferencesFromRunning(built, *running.window, kRecord, {}, files);
    ASSERT_EQ(differences.size(), 1) << differences.join('\n').toStdString();
    EXPECT_TRUE(Mentions(differences, {QStringLiteral("pictures differ"), QStringLiteral("over control 71")}))
        << differences.join('\n').toStdString();
}

TEST(ShownAsRunning, TheApplicationFontComesBack)
{
    const QFont before = QApplication::font();
    {
        const ScopedApplicationFont large(LargeDialogFont());
        EXPECT_NE(QApplication::font(), before);
    }
    EXPECT_EQ(QApplication::font(), before);
}

} // namespace
} // namespace platform::testing_support

/*
 * Starts the program for each test, works its window by clicks and keys, and compares the window's
 * state, the painted cells and the files on disk. Answers to file dialogs and expected messages
 * are queued before the click that needs them, as the click runs the whole action before it
 * returns. The pictures come from one builder that uses only entries 0 and 5, so swapping those
 * two changes every real pixel in a way that can be worked out. The refusal tests also check that
 * picture, name and files stay as they were.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <set>
#include <sys/stat.h>
#include <vector>

#include "library/bmp_image.h"
#include "library/testing/bmp_fixture.h"
#include "platform/testing/desktop.h"
#include "platform/testing/dialog_rooms.h"
#include "platform/testing/program_test.h"
#include "platform/testing/unwritable_target.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/services/resources.h"
#include "spritetools/hueboard/hueboard_app.h"
#include "spritetools/hueboard/hueboard_resources.h"
#include "spritetools/hueboard/palette_window.h"
#include "spritetools/hueboard/model/palette_image.h"

using namespace library;

namespace hueboard {
namespace {

// Makes a copy, so the result stays valid when the vector changes or goes away.
QByteArray Bytes(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// 13 pixels a row (padded to 16 bytes), 3 rows, using entries 0 and 5; `entries` colours.
std::vector<uint8_t> EightBitImage(int entries = 256)
{
    BmpFixture bmp;
    bmp.width = 13;
    bmp.height = 3;
    bmp.bitCount = 8;
    // In a BMP header a count of 0 stands for the full table, 256 colours at 8 bits, so only a
    // shorter table is written as a number.
    bmp.colorsUsed = entries == 256 ? 0 : entries;
    // Gives each entry a colour of its own: entry 0 is black, entry 1 is 0x030010 and entry 5 is
    // 0x0F0050. Tests that compare cells by colour need them to differ.
    for (int i = 0; i < entries; ++i)
        bmp.table.push_back(0x10u * i + 0x030000u * (i % 7));
    // Index 0 goes where x + y divides by 3 and index 5 everywhere else, so both occur in each
    // row.
    bmp.pixel = [](int x, int y) { return (x + y) % 3 ? 5u : 0u; };
    return bmp.Build();
}

// Holds the started program's window and the helpers that name cells by palette entry, 0 to 255,
// and not by control id.
class HueboardTest : public platform::testing_support::ProgramTest<HueboardApp> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The resources are installed before Start, which builds the window.
        platform::Resources::Install(&HueboardResources());
        // A fatal failure here keeps the test body from running, so the tests may use `window`
        // without a check.
        ASSERT_TRUE(Start({}));
        window = app->Window();
        ASSERT_TRUE(window->HasWindow());
    }

    void Click(int id) { Control<QPushButton>(window->Window(), id)->click(); }
    void ClickCell(int entry)
    {
        // The click goes to a point near the corner, inside the cell and off its one-pixel frame.
        QTest::mouseClick(Control(window->Window(), kFirstCell + entry), Qt::LeftButton, {}, QPoint(3, 3));
    }
    void LoadFile(const QString& path)
    {
        // The answer must be queued first: the click opens the dialog and loads the file before it
        // returns.
        services.fileDialogs.ExpectOpen(path);
        Click(kLoadFile);
    }
    // Renders the cell through its own painting code, so it shows what the user would see, while
    // CellColor tells only what should be painted.
    QImage Grab(int entry) { return Control(window->Window(), kFirstCell + entry)->grab().toImage(); }
    static std::vector<uint32_t> Colors(const QByteArray& file)
    {
        // Views the file's bytes in place; `file` must outlive the read.
        const auto image = BmpImage::Read({reinterpret_cast<const uint8_t*>(file.data()), size_t(file.size())}, true);
        EXPECT_TRUE(image);
        std::vector<uint32_t> colors;
        for (int y = 0; image && y < image->Height(); ++y)
            for (int x = 0; x < image->Width(); ++x)
                colors.push_back(image->Color(x, y));
        return colors;
    }

    PaletteWindow* window = nullptr;
};

// The palette window, the program's own, opens within the smallest rooms it is used in.
TEST_F(HueboardTest, TheWindowOpensWithinTheRoom)
{
    platform::testing_support::ExpectDialogsWithinRooms(
        "hueboard", {{QStringLiteral("Palette Editor"), [this] { ASSERT_TRUE(Start({})); }}});
}

TEST_F(HueboardTest, StartsBlackAndSavesNothingBeforeAnImage)
{
    // A picture named on the command line is not loaded: the program takes no file there.
    ASSERT_TRUE(Start({WriteFile("given.bmp", Bytes(EightBitImage()))}));
    // Start was called a second time, so the pointer SetUp stored must be fetched anew.
    window = app->Window();
    EXPECT_EQ(window->Window()->windowTitle(), "Palette Editor");
    EXPECT_FALSE(window->Loaded());
    for (int entry : {0, 17, 255})
        EXPECT_EQ(Grab(entry).pixelColor(5, 5), QColor(Qt::black)) << entry;
    // Neither asks for a file nor writes one; a cell click picks nothing.
    Click(kSaveFile);
    Click(kQuickSave);
    // OnCellClicked returns at once while nothing is loaded, so no pick is left over for the first
    // picture.
    ClickCell(3);
    EXPECT_FALSE(window->Picked());
}

TEST_F(HueboardTest, RefusedFilesLeaveNamePictureAndPaletteAsTheyWere)
{
    const QString good = WriteFile("good.bmp", Bytes(EightBitImage()));
    LoadFile(good);
    ASSERT_TRUE(window->Loaded());
    // A copy, not a reference: it must keep the old bytes for the comparison after each refusal.
    const auto before = window->Image().Bytes();
    const auto Palette = [this] {
        std::vector<QColor> colors;
        for (int id = kFirstCell; id <= kLastCell; ++id)
            colors.push_back(window->CellColor(id));
        return colors;
    };
    const auto palette = Palette();

    // Palette asks for the colours and Painted grabs the cells, so a repaint with wrong colours is
    // caught even when the data is right.
    const auto Painted = [this] {
        std::vector<QColor> colors;
        for (int entry = 0; entry < model::PaletteImage::kEntries; ++entry)
            colors.push_back(Grab(entry).pixelColor(5, 5));
        return colors;
    };
    const auto painted = Painted();
    // Entry 1 is 0x030010. Were it black, the comparisons below could not tell a painted palette
    // from an empty one.
    ASSERT_NE(painted[1], QColor(Qt::black));

    BmpFixture rgb;
    const QByteArray rgbBytes = Bytes(rgb.Build());
    const auto couldNotOpen = [this](const char* name, const char* why) {
        return QStringLiteral("The file %1 could not be opened: %2.").arg(Path(name), why);
    };
    // For the files refused by content the message tells a wrong bit count from a broken file. The
    // first 100 bytes of cut.bmp are fewer than the 1,024 its colour table alone needs.
    const struct {
        const char* name;
        QByteArray bytes;
        QString message;
        bool unreadable = false; // only its owner may write it, and the user may not read it
    } cases[] = {
        {"rgb.bmp", rgbBytes, "not a 256 color bitmap"},
        {"text.bmp", QByteArray("hello"), "not a valid bmp"},
        {"cut.bmp", Bytes(EightBitImage()).left(100), "not a valid bmp"},
        {"empty.bmp", QByteArray(), "not a valid bmp"},
        {"pipe.bmp", {}, couldNotOpen("pipe.bmp", "it is not a regular file")},     // a named pipe, made below
        {"folder.bmp", {}, couldNotOpen("folder.bmp", "it is not a regular file")}, // made below
        {"missing.bmp", {}, couldNotOpen("missing.bmp", "it does not exist")},
        {"secret.bmp", Bytes(EightBitImage()), couldNotOpen("secret.bmp", "permission denied"), true},
    };
    // The pipe and the folder are made before the loop, whose exists() check then keeps WriteFile
    // away from them.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.bmp")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(Path("folder.bmp")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept as a lambda because it runs either directly or as another user.
        const auto row = [&] {
            services.messages.Expect({c.message, QStringLiteral("Error"), platform::MessageIcon::kExclamation});
            LoadFile(Path(c.name));
            // Nothing pending means that the expected message was really shown.
            EXPECT_EQ(services.messages.Pending(), 0u);
            EXPECT_EQ(window->FileName(), good);
            EXPECT_EQ(window->Image().Bytes(), before);
            EXPECT_EQ(Palette(), palette);
            EXPECT_EQ(Painted(), painted);
        };
        // missing.bmp is left out on purpose, as its case needs the name to lead nowhere.
        if (!QFileInfo::exists(Path(c.name)) && c.name != QLatin1String("missing.bmp"))
            WriteFile(c.name, c.bytes);
        if (!c.unreadable) {
            row();
            continue;
        }
        // Root may read a file whatever its permission bits say, so this case has to run as an
        // ordinary user, who first needs access to the scratch folder.
        GiveScratchToOrdinaryUser();
        ASSERT_TRUE(QFile::setPermissions(Path(c.name), QFileDevice::WriteOwner));
        EXPECT_TRUE(AsOrdinaryUser(row));
    }
    // Quick Save after a refusal writes the picture held back to its own file, never the refused one.
    ClickCell(0);
    // The swap makes the held picture differ from good.bmp on disk; otherwise a Quick Save that
    // wrote nothing would go unnoticed.
    ClickCell(5);
    Click(kQuickSave);
    EXPECT_EQ(ReadFile(Path("rgb.bmp")), rgbBytes);
    EXPECT_FALSE(QFile::exists(Path("missing.bmp")));
    // Shows that the file was written at all, and the next line that it got the swapped picture.
    EXPECT_NE(ReadFile(good), Bytes(before));
    EXPECT_EQ(ReadFile(good), Bytes(window->Image().Bytes()));
}

TEST_F(HueboardTest, ClickingACellTwiceShowsAndRemovesItsInverseFrame)
{
    LoadFile(WriteFile("a.bmp", Bytes(EightBitImage())));
    const auto before = window->Image().Bytes();
    // Entry 9 is 0x060090, that is (6, 0, 144), so its frame must be (249, 255, 111).
    const QColor color = window->CellColor(kFirstCell + 9);
    ClickCell(9);
    EXPECT_EQ(window->Picked(), kFirstCell + 9);
    QImage cell = Grab(9);
    EXPECT_EQ(cell.pixelColor(0, 0), QColor(255 - color.red(), 255 - color.green(), 255 - color.blue()));
    // The middle keeps the cell's colour: only the outer pixel on each side is inverted.
    EXPECT_EQ(cell.pixelColor(cell.width() / 2, cell.height() / 2), color);
    ClickCell(9);
    EXPECT_FALSE(window->Picked());
    EXPECT_EQ(Grab(9).pixelColor(0, 0), color);
    // The second click on the same cell drops the pick without a swap.
    EXPECT_EQ(window->Image().Bytes(), before);
}

TEST_F(HueboardTest, TwoClicksSwapAndQuickSaveWritesTheExchangedIndexes)
{
    const auto original = EightBitImage();
    const QString path = WriteFile("a.bmp", Bytes(original));
    LoadFile(path);
    // Both colours are read before the clicks, as CellColor follows the table.
    const QColor first = window->CellColor(kFirstCell);
    const QColor fifth = window->CellColor(kFirstCell + 5);
    ClickCell(0);
    ClickCell(5);
    EXPECT_FALSE(window->Picked());
    EXPECT_EQ(window->CellColor(kFirstCell), fifth);
    EXPECT_EQ(window->CellColor(kFirstCell + 5), first);

    Click(kQuickSave);
    const QByteArray saved = ReadFile(path);
    // A file saved without the swap would pass this too, so the loop below checks the indexes
    // themselves.
    EXPECT_EQ(Colors(saved), Colors(Bytes(original))) << "the picture looks the same";
    const size_t pixels = original.size() - 16 * 3;
    for (size_t i = 0; i < 16 * 3; ++i) {
        const uint8_t was = original[pixels + i];
        // Each row holds 13 pixels and 3 fill bytes: i = 13 is fill, while i = 16 is the first
        // pixel of the next row.
        const bool fill = i % 16 >= 13;
        EXPECT_EQ(uint8_t(saved[qsizetype(pixels + i)]), fill ? was : was == 0 ? 5 : was == 5 ? 0 : was) << i;
    }
}

// By keyboard alone: the grid is one Tab stop between Help and Load File, its first cell until
// another is focused, and the focused cell shows it; Space and Return do what clicks do, the
// arrows move to the nearest cell their way and stop at the grid's edge; Tab leaves the grid at
// once and Shift+Tab comes back to the cell last focused, by keys or by a click. Escape, on a
// cell or a button, leaves the window open and the swap made.
TEST_F(HueboardTest, CellsWorkByKeysAndEscapeLeavesTheWindowOpen)
{
    LoadFile(WriteFile("a.bmp", Bytes(EightBitImage())));
    // Key presses go to the focused widget, so the window has to be shown and active first.
    ShowActive(*window->Window());
    auto focus = [] { return QApplication::focusWidget(); };
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focus(), key, modifiers);
    };
    auto cell = [&](int entry) { return Control(window->Window(), kFirstCell + entry); };
    auto button = [&](int id) { return Control(window->Window(), id); };
    // Collects the colours along the line two pixels below the cell's top, inside the one-pixel
    // pick frame. A plain cell gives one colour there, and a focused one adds those of its focus
    // mark.
    auto ring = [&](int entry) {
        const QImage image = Grab(entry);
        std::set<QRgb> seen;
        for (int x = 2; x < image.width() - 2; ++x)
            seen.insert(image.pixel(x, 2));
        return seen;
    };
    const QColor first = window->CellColor(kFirstCell);
    // Entry 17 is one row down and one column right of entry 0, as a row has 16 cells.
    const QColor below = window->CellColor(kFirstCell + 17);
    const std::set<QRgb> plain = ring(0);
    EXPECT_EQ(plain, std::set<QRgb>{first.rgb()});

    button(kLoadFile)->setFocus();
    std::vector<int> stops;
    // The bound is 255 + 5 = 260 presses, just enough for three buttons, 256 separate cells and
    // Load File again. A grid whose cells were each a Tab stop would thus end the loop and fail
    // the comparison.
    for (int i = 0; i < kLastCell - kFirstCell + 5 && (stops.empty() || stops.back() != kLoadFile); ++i) {
        press(Qt::Key_Tab);
        stops.push_back(platform::ControlIdOf(focus()));
    }
    EXPECT_EQ(stops, (std::vector<int>{kSaveFile, kQuickSave, kHelp, kFirstCell, kLoadFile}));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focus(), cell(0));
    const std::set<QRgb> focused = ring(0);
    // Entry 0 is itself black, so it is the white that shows the focus mark here.
    EXPECT_TRUE(focused.count(QColor(Qt::black).rgb()) && focused.count(QColor(Qt::white).rgb()));
    // Space picks cell 0, and the pick stays while the arrows move the focus.
    press(Qt::Key_Space);
    EXPECT_EQ(window->Picked(), kFirstCell);
    for (Qt::Key edge : {Qt::Key_Left, Qt::Key_Up})
        press(edge);
    EXPECT_EQ(focus(), cell(0)) << "the arrows stop at the grid's edge";
    press(Qt::Key_Right);
    EXPECT_EQ(focus(), cell(1));
    EXPECT_EQ(ring(0), plain) << "the cell left shows no focus";
    // Down adds a whole row: 1 + 16 = 17.
    press(Qt::Key_Down);
    EXPECT_EQ(focus(), cell(17));
    // Return is the second click of the pair that Space began, so entries 0 and 17 trade colours.
    press(Qt::Key_Return);
    EXPECT_FALSE(window->Picked());
    EXPECT_EQ(window->CellColor(kFirstCell), below);
    EXPECT_EQ(window->CellColor(kFirstCell + 17), first);
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), button(kLoadFile));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), cell(17));
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    EXPECT_EQ(focus(), cell(0));
    ClickCell(255);
    // The first click moves the focus to cell 255 and picks it; the second drops the pick, so the
    // picture stays unchanged.
    ClickCell(255);
    button(kLoadFile)->setFocus();
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), cell(255));

    // A copy of the picture after the swap, held against the bytes once Escape was pressed on a
    // cell and on a button.
    const auto swapped = window->Image().Bytes();
    press(Qt::Key_Escape);
    Control(window->Window(), kQuickSave)->setFocus();
    press(Qt::Key_Escape);
    EXPECT_TRUE(window->Window()->isVisible());
    EXPECT_EQ(window->Image().Bytes(), swapped);
}

TEST_F(HueboardTest, SaveFileWritesTheChosenNameAndReportsAFailure)
{
    const QString path = WriteFile("a.bmp", Bytes(EightBitImage()));
    LoadFile(path);
    services.fileDialogs.ExpectSave(Path("b.bmp"));
    Click(kSaveFile);
    // No swap was made, so the new file must equal the loaded one byte for byte.
    EXPECT_EQ(ReadFile(Path("b.bmp")), ReadFile(path));
    EXPECT_EQ(window->FileName(), Path("b.bmp"));

    // A file that is there is replaced only when the user agrees.
    services.fileDialogs.ExpectSave(path);
    // After No there is no chosen name, so nothing is written and the window keeps b.bmp from the
    // save before.
    services.messages.Expect(path + " already exists.\nDo you want to replace it?", platform::kIdNo);
    Click(kSaveFile);
    EXPECT_EQ(window->FileName(), Path("b.bmp"));
}

// A Save File the new name refuses says so with the reason and changes no name: Quick Save, by
// keys as by the mouse, writes the picture back to the file it came from.
TEST_F(HueboardTest, ARefusedSaveFileLeavesQuickSaveOnTheFileLoaded)
{
    const QString path = WriteFile("a.bmp", Bytes(EightBitImage()));
    LoadFile(path);
    ShowActive(*window->Window());
    const auto press = [this](int id) {
        // Moves the focus and then presses Space, so the buttons are worked without a mouse.
        Control(window->Window(), id)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    };
    // The folder does not exist, which makes the save fail whoever runs the test.
    const QString gone = Path("gone/c.bmp");
    services.fileDialogs.ExpectSave(gone);
    services.messages.Expect({platform::FrameworkStrings::SaveFailed(gone, gone + ": No such file or directory"),
                              QStringLiteral("Hueboard")});
    press(kSaveFile);
    services.Verify();
    EXPECT_EQ(window->FileName(), path);

    // Changes the picture after the refusal, so the file can match it only if Quick Save wrote to
    // the old name.
    ClickCell(0);
    ClickCell(5);
    press(kQuickSave);
    services.Verify();
    EXPECT_EQ(ReadFile(path), Bytes(window->Image().Bytes()));
    EXPECT_NE(ReadFile(path), Bytes(EightBitImage()));
    // A failed save must not create the folder either.
    EXPECT_FALSE(QFileInfo::exists(Path("gone")));
}

// A save the file refuses names the file and the reason; the picture held stays as it was
// changed, and the file as it was.
TEST_F(HueboardTest, ARefusedSaveNamesTheFileAndTheReason)
{
    using namespace platform::testing_support;
    // Each round needs a fresh, writable a.bmp, which is why the loop ends by clearing the path.
    for (UnwritableKind kind : kUnwritableKinds) {
        SCOPED_TRACE(NameOf(kind));
        const QString path = WriteFile("a.bmp", Bytes(EightBitImage()));
        LoadFile(path);
        ClickCell(0);
        ClickCell(5);
        const auto swapped = window->Image().Bytes();
        // The path is made unwritable only after the load, which needs a readable picture there.
        UnwritableTarget(kind, path);
        // Taken after the change, so it records the target just as the save will find it.
        const QByteArray target = Fingerprint(path);
        // Save refusals carry the program's title and the stop icon, unlike load refusals, which
        // are titled Error.
        services.messages.Expect({SaveRefusal(kind, path), QStringLiteral("Hueboard"), platform::MessageIcon::kStop});
        Click(kQuickSave);
        services.Verify();
        EXPECT_EQ(window->Image().Bytes(), swapped);
        EXPECT_EQ(Fingerprint(path), target);
        // Permissions come back first; then remove deals with a file and rmdir with an empty
        // folder, whichever the round left, and their results do not matter.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(path);
        QDir().rmdir(path);
    }
}

TEST_F(HueboardTest, SwapsPastAShortColourTableAreRefused)
{
    LoadFile(WriteFile("a.bmp", Bytes(EightBitImage(16))));
    const auto before = window->Image().Bytes();
    EXPECT_EQ(Grab(20).pixelColor(5, 5), QColor(Qt::black));
    services.messages.Expect({"The image's colour table has only 16 entries.", QStringLiteral("Error")});
    // Picking entry 3 is fine; entry 20 on the second click is past the 16 entries, so Swap
    // refuses and the message queued above appears.
    ClickCell(3);
    ClickCell(20);
    EXPECT_EQ(window->Image().Bytes(), before);
}

// Started by a user on a desktop, with a window manager or without: its window takes the keyboard.
class HueboardDesktopStart : public HueboardTest {};

TEST_F(HueboardDesktopStart, TheWindowTakesTheKeyboard)
{
    KES_DESKTOP_ONLY();
    // Each start hands back its window to be checked, or null when the program did not start or
    // has no window.
    platform::testing_support::ExpectEachStartTakesTheKeyboard(
        [&]() -> QWidget* { return Start({}) && app->Window()->HasWindow() ? app->Window()->Window() : nullptr; });
}

} // namespace
} // namespace hueboard

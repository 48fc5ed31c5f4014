/*
 * Drives the whole program through its dialogs: a test writes sheets or sprites to disk, starts
 * the app on one, types into the current dialog and clicks, then checks the files, settings and
 * pixels that result. Message boxes and file choosers are scripted, so their answers must be
 * queued in order before the click or start that raises them, and a pending count of zero
 * afterwards shows that they came up. A sheet leads to the compile dialog and a sprite to the
 * header editor. Tests that start the program repeatedly share one fixture, so they clear the old
 * dialogs, and sometimes stop the app, before the next start.
 */
#include "editorui/display/testing/preview_fixture.h"
#include "library/bmp_image.h"
#include "library/display_device.h"
#include "library/pixel_format.h"
#include "library/sprite.h"
#include "platform/testing/dialog_rooms.h"
#include "platform/testing/layout_check.h"
#include "platform/testing/program_test.h"
#include "platform/testing/unwritable_target.h"
#include "platform/ui/controls/check_box.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/services/settings_key.h"
#include "spritetools/spriteforge/header_editor.h"
#include "spritetools/spriteforge/registry_path.h"
#include "spritetools/spriteforge/model/sprite_compiler.h"
#include "spritetools/spriteforge/model/testing/sheet_fixture.h"
#include "spritetools/spriteforge/spriteforge_app.h"
#include "spritetools/spriteforge/spriteforge_ids.h"
#include "spritetools/spriteforge/spriteforge_resources.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/testing/desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <QFileInfo>
#include <sys/stat.h>

using namespace library;
using namespace spriteforge::model;

namespace spriteforge {
namespace {

using namespace ids;
using platform::testing_support::MessageExpectation;
using preview_fixture::Grab;
using preview_fixture::Shown16;

// Adds to the program fixture the helpers for reaching the current dialog and for writing input
// files. The file helpers return the path they wrote, ready to be passed to Start.
class SpriteforgeTest : public platform::testing_support::ProgramTest<SpriteforgeApp> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::Resources::Install(&SpriteforgeResources());
    }
    void TearDown() override
    {
        // Dialogs a test leaves up are destroyed while the base fixture is still standing, so this
        // loop has to come before the base TearDown.
        for (platform::Dialog* d : platform::Dialog::Popups())
            d->DestroyWindow();
        ProgramTest::TearDown();
    }
    // Asks the app afresh on each call, because a click may close one dialog and open another.
    // Tests call this again after such a click rather than keep the old pointer.
    platform::Dialog* Current() const { return app->CurrentDialog(); }
    // Presses the control with this id in the current dialog, then runs the posted work, so
    // whatever the click sets off has happened by the time this returns. Message and file choice
    // expectations must therefore be queued beforehand.
    void Click(int id)
    {
        // A failed ASSERT in a helper leaves the helper but not the test: the failure is recorded,
        // nothing is clicked, and the test's next line still runs.
        auto* button = Control<QAbstractButton>(Current()->Window(), id);
        ASSERT_TRUE(button);
        button->click();
        RunPosted();
    }
    QString WriteSheet(const QString& name, const spriteforge_test::Sheet& sheet)
    {
        const std::vector<uint8_t> bmp = sheet.Bmp();
        return WriteFile(name,
                         QByteArray(reinterpret_cast<const char*>(bmp.data()), static_cast<qsizetype>(bmp.size())));
    }
    QString WriteSprite(const QString& name, const QString& title)
    {
        spriteforge_test::Sheet sheet(16, 8);
        sheet.Fill(2, 2, 3, 3, 7);
        SpriteCompileSettings s;
        s.frameWidth = s.frameHeight = 8;
        s.name = platform::ToFileText(title);
        const auto r = SpriteCompiler::Compile(sheet.Bmp(), s);
        return WriteFile(
            name, QByteArray(reinterpret_cast<const char*>(r.bytes.data()), static_cast<qsizetype>(r.bytes.size())));
    }
    QString Caption() const { return Current()->Window()->windowTitle(); }
};

// Follows one compile from start to stored settings: the untouched defaults, three typed values,
// the sprite on disk, and then the values read back through a separate settings key.
TEST_F(SpriteforgeTest, FirstRunCreatesTheDefaultsAndACompileStoresTheDialogsSettings)
{
    spriteforge_test::Sheet sheet(64, 32);
    sheet.Fill(3, 4, 5, 6, 9);
    const QString path = WriteSheet("hero.BMP", sheet);
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(Caption(), "File Characteristics");
    EXPECT_EQ(Current()->ItemText(kSheetSize), "Size: 64 x 32");
    EXPECT_EQ(Current()->ItemText(kFrameCount), "-1");
    Current()->SetItemText(kFrameWidth, "32");
    Current()->SetItemText(kFrameHeight, "32");
    Current()->SetItemText(kAnimationTime, "15");
    // Queued before the click, because the completion message comes up while Click is still
    // running.
    services.messages.Expect(MessageExpectation{"Output File Created", QString("Spriteforge (Complete)")});
    Click(1);
    // HasWindow is asked first, so Window is used only when there is one; a dialog whose window is
    // gone and one that is merely hidden both pass.
    EXPECT_FALSE(Current()->HasWindow() && Current()->Window()->isVisible());
    Sprite sprite(platform::EncodeFileName(Path("hero.cfs")), nullptr, 0, true);
    // A 64 x 32 sheet cut into 32 x 32 cells has two columns and one row, hence two frames.
    EXPECT_EQ(sprite.FrameCount(), 2);
    EXPECT_EQ(sprite.Header().animationTime, 15);

    platform::SettingsKey key(SpriteforgeApp::kKeyPath);
    key.SelectSubkey("Misc", true);
    EXPECT_EQ(key.GetDword("FrameWidth", 0), 32u);
    EXPECT_EQ(key.GetDword("AnimationTime", 0), 15u);
    // The frame count field was left at -1, and that is what is stored, not the two frames
    // compiled. As an unsigned 32-bit value, -1 reads 0xFFFFFFFF.
    EXPECT_EQ(key.GetDword("FrameCount", 0), 0xFFFFFFFFu);
    // The stored directory ends in a slash, which absolutePath leaves off, so the test adds it.
    EXPECT_EQ(QString::fromStdString(key.GetString("InitialDirectory", "", 512)), QFileInfo(path).absolutePath() + "/");
}

// Each message of a compile comes with its caption and icon, and what follows it: settings the
// sheet cannot take and an uneven sheet answered No leave the dialog up to be mended; a file that
// is no BMP ends the program with exit code 1, named; a warning lets the compile go on.
TEST_F(SpriteforgeTest, EachCompileMessageHasItsIconAndWhatFollowsIt)
{
    using platform::MessageButtons;
    using platform::MessageIcon;
    // What must hold after the click: the dialog still visible and no sprite; the dialog gone, no
    // sprite and exit code 1; or the dialog gone, a sprite written and exit code 0.
    enum class Then { kDialogStays, kProgramEnds, kCompiled };
    const QString title = QStringLiteral("Spriteforge");
    // With cells of 8 x 10 the height divides evenly, 20 / 10 = 2, but the width does not, 30 / 8
    // = 3 with 6 left over. One uneven side is enough to raise the question.
    const QString uneven = WriteSheet("uneven.bmp", spriteforge_test::Sheet(30, 20));
    spriteforge_test::Sheet drawn(16, 8);
    drawn.Fill(2, 2, 3, 3, 7);
    const QString pipe = Path("pipe.bmp");
    // A pipe without a writer blocks a plain open for reading, so a program that tried to read it
    // like an ordinary file would hang here instead of reporting it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    auto notABmp = [&](const QString& path) {
        return MessageExpectation{"ERROR: Input file " + path + " is not a windows .BMP file", title,
                                  MessageIcon::kStop};
    };
    struct Case {
        const char* name;
        QString sheet;
        const char* frameWidth; // typed, as is the height
        const char* frameHeight;
        bool noPixels; // "No Pixels" ticked
        MessageExpectation message;
        Then then;
    };
    // The input files are written while this table is built, so they all exist before the first
    // case runs. The first two cases share one sheet and thus one output path, which works because
    // neither of them compiles.
    const Case cases[] = {
        {"a frame width of 0", uneven, "0", "10", false,
         MessageExpectation{"The frame width and height must be at least 1.", title, MessageIcon::kStop},
         Then::kDialogStays},
        {"an uneven sheet, No", uneven, "8", "10", false,
         MessageExpectation{"Bitmap size is not a multiple of the specified frame size, continue anyhow?",
                            QString("Warning"), MessageIcon::kExclamation, MessageButtons::kYesNo, platform::kIdNo},
         Then::kDialogStays},
        {"a text file", WriteFile("notes.bmp", "frames: 4\n"), "8", "8", false, notABmp(Path("notes.bmp")),
         Then::kProgramEnds},
        {"a named pipe", pipe, "8", "8", false, notABmp(pipe), Then::kProgramEnds},
        {"pixels where none were asked for", WriteSheet("drawn.bmp", drawn), "8", "8", true,
         MessageExpectation{"Found pixels when no-pixels was specified.  Ignoring the no-pixels setting.", title,
                            MessageIcon::kExclamation},
         Then::kCompiled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start({c.sheet}));
        Current()->SetItemText(kFrameWidth, c.frameWidth);
        Current()->SetItemText(kFrameHeight, c.frameHeight);
        // Flag boxes have consecutive ids, one for each bit: 1 << 4 is 0x10, so that box is four
        // past the first.
        if (c.noPixels)
            Control<platform::CheckBox>(Current()->Window(), kFirstFlag + 4)->click(); // the bit 0x10
        services.messages.Expect(c.message);
        // A compile that goes on after its warning shows two messages, and they are queued in the
        // order in which they appear: the warning first, then the completion.
        if (c.then == Then::kCompiled)
            services.messages.Expect(MessageExpectation{"Output File Created", QString("Spriteforge (Complete)")});
        Click(1);
        EXPECT_EQ(services.messages.Pending(), 0u);
        // The path comes from the compiler's own rule for naming its output, so the test looks
        // exactly where a sprite would have been written.
        const QString sprite = platform::DecodeFileName(SpriteCompiler::OutputPath(platform::EncodeFileName(c.sheet)));
        EXPECT_EQ(QFileInfo::exists(sprite), c.then == Then::kCompiled);
        EXPECT_EQ(Current()->HasWindow() && Current()->Window()->isVisible(), c.then == Then::kDialogStays);
        // The exit code is asked for only once the dialog has gone; in the other cases the program
        // is still running.
        if (c.then != Then::kDialogStays) {
            EXPECT_EQ(app->ExitInstance(), c.then == Then::kProgramEnds ? 1 : 0);
        }
        // The next case starts the program again and looks at its current dialog, so none from
        // this case may be left up.
        for (platform::Dialog* d : platform::Dialog::Popups())
            d->DestroyWindow();
    }

    // "No Transparent Pixels" disables the other options.
    ASSERT_TRUE(Start({uneven}));
    // One click ticks the box. The light count and the last flag box then stand for the options it
    // governs.
    Control<platform::CheckBox>(Current()->Window(), kRawFlag)->click();
    EXPECT_FALSE(Current()->Item(kLights)->isEnabled());
    EXPECT_FALSE(Current()->Item(kLastFlag)->isEnabled());
}

// The three names differ in letter case to pin down the order: ignoring case it is a, B, c, while
// by plain character codes B.CFS would come first and its previous file would be c.Cfs. The
// extensions in mixed case must be found as well.
TEST_F(SpriteforgeTest, HeaderEditorStepsThroughTheFolderAndSavesOnlyChanges)
{
    const QString a = WriteSprite("a.cfs", "first");
    const QString b = WriteSprite("B.CFS", "second");
    const QString c = WriteSprite("c.Cfs", "third");
    // Kept so that the bytes can be compared after stepping away; a rewrite that altered any byte
    // would show.
    const QByteArray before = ReadFile(b);
    ASSERT_TRUE(Start({b}));
    EXPECT_EQ(Caption(), "Edit CFS Header");
    EXPECT_EQ(Current()->ItemText(kEdPrevious), "Previous File a.cfs");
    EXPECT_EQ(Current()->ItemText(kEdNext), "Next File c.Cfs");
    EXPECT_EQ(Current()->ItemText(kEdFrames), "Frames: 2");
    Click(kEdNext);
    EXPECT_EQ(ReadFile(b), before); // nothing changed, nothing written
    EXPECT_EQ(Current()->ItemText(kEdPath), c);
    Click(kEdNext); // wraps
    EXPECT_EQ(Current()->ItemText(kEdPath), a);
    Current()->SetItemText(kEdName, "renamed");
    // Leaving the file is what saves the new name. Previous from the first file also wraps, to the
    // last one.
    Click(kEdPrevious);
    EXPECT_EQ(Current()->ItemText(kEdPath), c);
    // Reads the file again from disk, so the check is on what was saved and not on what the editor
    // holds.
    Sprite renamed(platform::EncodeFileName(a), nullptr, 0, true);
    EXPECT_EQ(renamed.Header().Name(), "renamed");
    EXPECT_EQ(ReadFile(a)[0], 4);
}

TEST_F(SpriteforgeTest, PreviewDrawsTheFrameThePaletteAndCyclesTheBackground)
{
    ASSERT_TRUE(Start({WriteSprite("one.cfs", "one")}));
    // The cast is unchecked. It holds because starting on a readable sprite makes the header
    // editor the current dialog.
    auto* editor = static_cast<HeaderEditor*>(Current());
    EXPECT_EQ(editor->ItemText(kEdPrevious), "Previous File one.cfs"); // alone: itself
    ASSERT_TRUE(editor->Picture());
    // Shown and expected colours are both compared as 16-bit pixels in the desktop's format, so
    // the bits lost in conversion are lost on both sides.
    const int format = DisplayDevice::DesktopMode().pixelFormat;
    // Grabs the picture anew at each call, so a reading after DrawPreview or a click shows the
    // latest drawing.
    auto pixel = [&](int x, int y) { return Shown16(Grab(editor->Picture()), x, y, format); };
    editor->DrawPreview();
    const int w = editor->Picture()->width(), h = editor->Picture()->height();
    // The table holds four bytes an entry, blue first, then green and red. Entry 7 begins at byte
    // 28, so its red is byte 30, which is shifted to the top of the RGB value.
    const auto colour = spriteforge_test::Sheet::Table();
    const uint16_t seven =
        RgbToPixel(format, uint32_t{colour[4 * 7 + 2]} << 16 | colour[4 * 7 + 1] << 8 | colour[4 * 7]);
    // The 3 x 3 block at (2, 2) of an 8 x 8 cell centred in the preview.
    const int left = w / 2 - 4, top = h / 2 - 4;
    // Within the cell, (3, 3) falls inside the block and takes its colour, while (1, 1) lies
    // outside it and shows the background, still 0 here.
    EXPECT_EQ(pixel(left + 3, top + 3), seven);
    EXPECT_EQ(pixel(left + 1, top + 1), 0);
    // A frame at or past the count draws nothing.
    editor->SetItemText(kEdFrame, "2");
    editor->DrawPreview();
    EXPECT_EQ(pixel(left + 3, top + 3), 0);
    // Each click adds 32 to the grey level: seven give 7 * 32 = 224, or 0xE0. Frame 2 is still
    // selected and draws nothing, so the block's place shows the bare background, and it does so
    // without a further call to DrawPreview.
    for (int i = 0; i < 7; ++i)
        Click(kEdBackground);
    EXPECT_EQ(editor->Background(), 224);
    EXPECT_EQ(pixel(left + 3, top + 3), RgbToPixel(format, 0xE0E0E0));
    // The eighth step would reach 256, past the largest grey of 255, so the level returns to 0.
    Click(kEdBackground);
    EXPECT_EQ(editor->Background(), 0);
    Control<platform::CheckBox>(editor->Window(), kEdShowPalette)->click();
    editor->DrawPreview();
    // The palette is drawn sixteen entries to a row. In a preview 166 wide, for example, a cell is
    // (166 - 6) / 16 = 10 wide, so entry 7 starts at 4 + 70 = 74 and its last column, 83, is the
    // gap. The background is back at 0, which is why gap and margin read 0.
    const int cw = (w - 6) / 16;
    EXPECT_EQ(pixel(4 + 7 * cw, 4), seven);
    EXPECT_EQ(pixel(4 + 7 * cw + cw - 1, 4), 0); // the gap
    EXPECT_EQ(pixel(3, 3), 0);                   // the margin
}

// Shadow and light pixels shade the background under them, as the game draws them, rather than
// showing their palette colours.
TEST_F(SpriteforgeTest, PreviewShadesWhatLiesUnderLightsAndShadows)
{
    spriteforge_test::Sheet sheet(8, 8);
    sheet.Fill(1, 1, 2, 2, 7);
    sheet.Fill(4, 4, 2, 2, 250); // a shadow index
    sheet.Fill(4, 1, 2, 2, 220); // a light index
    SpriteCompileSettings s;
    s.frameWidth = s.frameHeight = 8;
    // These counts go with the indices drawn above: in this sprite 250 is a shadow and 220 a
    // light, while 7 remains an ordinary colour.
    s.lightCount = 32;
    s.shadowCount = 8;
    const auto r = SpriteCompiler::Compile(sheet.Bmp(), s);
    // Stops here if the compile gave nothing, before an empty file could be written and opened.
    ASSERT_FALSE(r.bytes.empty());
    ASSERT_TRUE(Start({WriteFile(
        "shade.cfs",
        QByteArray(reinterpret_cast<const char*>(r.bytes.data()), static_cast<qsizetype>(r.bytes.size())))}));
    auto* editor = static_cast<HeaderEditor*>(Current());
    // Four clicks of 32 give 128, a middle grey that can still be made both darker and lighter.
    for (int i = 0; i < 4; ++i)
        Click(kEdBackground);
    ASSERT_EQ(editor->Background(), 128);
    editor->DrawPreview();
    const int format = DisplayDevice::DesktopMode().pixelFormat;
    // One grab serves all the checks below, since nothing is drawn after it.
    const QImage shown = Grab(editor->Picture());
    const int left = shown.width() / 2 - 4, top = shown.height() / 2 - 4;
    const uint16_t back = RgbToPixel(format, 0x808080);
    const auto colour = spriteforge_test::Sheet::Table();
    // The 16-bit pixel of a palette entry shown as a plain colour: right for index 7, and what the
    // shadow and the light must not look like.
    auto entry = [&](int i) {
        return RgbToPixel(format, uint32_t{colour[4 * i + 2]} << 16 | colour[4 * i + 1] << 8 | colour[4 * i]);
    };
    // The background goes to 16 bits and back, just as the shown pixels do, so a difference found
    // below comes from shading and not from rounding.
    const uint32_t backRgb = PixelToRgb(format, back);
    const uint32_t shadow = PixelToRgb(format, Shown16(shown, left + 4, top + 4, format));
    const uint32_t light = PixelToRgb(format, Shown16(shown, left + 4, top + 1, format));
    EXPECT_EQ(Shown16(shown, left, top, format), back);
    EXPECT_EQ(Shown16(shown, left + 1, top + 1, format), entry(7));
    EXPECT_NE(Shown16(shown, left + 4, top + 4, format), entry(250));
    // Only the low byte, the blue part, is compared; on a grey background that is enough to tell
    // darker from lighter.
    EXPECT_LT(shadow & 0xFF, backRgb & 0xFF) << std::hex << shadow; // darker than the background
    EXPECT_NE(Shown16(shown, left + 4, top + 1, format), entry(220));
    EXPECT_NE(light, backRgb) << std::hex << light; // the background lit
}

// The sheet beside the sprite is often the designer's own: it is replaced only after a Yes,
// and Enter answers No.
TEST_F(SpriteforgeTest, DecompileWritesTheSheetBesideAndAsksBeforeReplacingOne)
{
    // This is no bitmap at all, so a sheet that was kept cannot be mistaken for one the program
    // wrote.
    const QByteArray designers("the designer's own sheet");
    struct Case {
        const char* name;
        bool existing;
        int answer; // to the replace question
    };
    // The header editor stays up after a No, so that case comes last.
    const Case cases[] = {
        {"no sheet yet", false, 0}, {"replaced", true, platform::kIdYes}, {"kept", true, platform::kIdNo}};
    // Each case sets up its own files: the sheet left by the case before is removed, then put back
    // only where the case needs one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Path("tree.bmp"));
        if (c.existing)
            WriteFile("tree.bmp", designers);
        const QString path = WriteSprite("tree.cfs", "tree");
        ASSERT_TRUE(Start({path}));
        // The last value of the expectation is the default button, the one Enter presses. It is No
        // even in the case that answers Yes.
        if (c.existing)
            services.messages.Expect(MessageExpectation{
                Path("tree.bmp") + " already exists.\nDo you want to replace it?", QStringLiteral("Spriteforge"),
                platform::MessageIcon::kExclamation, platform::MessageButtons::kYesNo, c.answer, platform::kIdNo});
        // Without an existing sheet no question is asked; that case's answer of 0 is not No, so it
        // counts as written.
        const bool written = c.answer != platform::kIdNo;
        if (written) {
            services.messages.Expect(
                MessageExpectation{"CFS file decompiled, output file created", QString("Spriteforge (Complete)")});
            services.fileDialogs.ExpectOpen(std::nullopt); // back to the file choice, cancelled
        }
        Click(kEdDecompile);
        EXPECT_EQ(services.messages.Pending(), 0u);
        const QByteArray bytes = ReadFile(Path("tree.bmp"));
        if (!written) {
            EXPECT_EQ(bytes, designers);
            EXPECT_TRUE(Current()->Window()->isVisible()) << "the header editor stays";
            continue;
        }
        // Parsing the bytes as a bitmap proves that a real sheet took the place of the designer's
        // text.
        const auto image = BmpImage::Read(
            std::span(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<size_t>(bytes.size())), true);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Width(), 16);
        EXPECT_EQ(image->Index(3, 3), 7);
    }
}

// A sprite file that does not read whole opens nothing: a message names it and why, and the
// file choice comes back; nothing is written beside it or over it. Stepping onto such a file
// from the header editor does the same.
TEST_F(SpriteforgeTest, ASpriteFileThatDoesNotReadIsNamedAndNothingOpens)
{
    const QString good = WriteSprite("a.cfs", "good");
    const QByteArray whole = ReadFile(good);
    // The pixel byte count is taken from the good sprite because the refusal of the cut file
    // quotes it.
    const size_t pixels = Sprite(platform::EncodeFileName(good), nullptr, 0, true).PixelData().size();
    struct Case {
        const char* name;
        QByteArray bytes;
        QString why;
    };
    // Cutting three bytes off the end leaves the header as it was, so the file is refused because
    // its counts no longer fit its size.
    const Case cases[] = {
        {"empty", QByteArray(), "the file is empty"},
        {"cut", whole.left(whole.size() - 3),
         QString("the header counts 2 frames and %1 bytes of pixels, more than the file holds").arg(pixels)},
        // Read as counts, 0x5a5a frames and 0x5a5a5a5a bytes of pixels.
        {"random bytes", QByteArray(900, '\x5a'),
         "the header counts 23130 frames and 1515870810 bytes of pixels, more than the file holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString bad = WriteFile("b.cfs", c.bytes);
        // The same refusal is expected twice, once when starting on the file and once when
        // stepping onto it, so both ways must name the file and give the reason alike.
        const MessageExpectation refusal{"The sprite file " + bad + " was not read: " + c.why + ".",
                                         QStringLiteral("Spriteforge"),
                                         platform::MessageIcon::kStop,
                                         platform::MessageButtons::kOk,
                                         platform::kIdOk,
                                         std::nullopt};
        // The message comes first and the file choice after it; cancelling that choice ends this
        // start without a dialog.
        services.messages.Expect(refusal);
        services.fileDialogs.ExpectOpen(std::nullopt);
        Start({bad});
        EXPECT_EQ(services.messages.Pending(), 0u);
        EXPECT_TRUE(platform::Dialog::Popups().empty()) << "no header editor";

        // From the header editor of the good file, Next steps onto the bad one.
        ASSERT_TRUE(Start({good}));
        services.messages.Expect(refusal);
        // Here the choice is answered with the good file, so the header editor must come back on
        // it.
        services.fileDialogs.ExpectOpen(good); // chosen again
        Click(kEdNext);
        EXPECT_EQ(services.messages.Pending(), 0u);
        EXPECT_EQ(Current()->ItemText(kEdPath), good);
        // The damaged file keeps its bytes, and no sheet has appeared beside it.
        EXPECT_EQ(ReadFile(bad), c.bytes);
        EXPECT_FALSE(QFileInfo::exists(Path("b.bmp")));
        for (platform::Dialog* d : platform::Dialog::Popups())
            d->DestroyWindow();
    }

    // A sprite or a sheet whose name is not UTF-8 is refused for its name before any dialog, from
    // the command line and from the chooser, and the choice comes back; Previous and Next step over
    // such a sprite.
    ASSERT_TRUE(QFile::remove(Path("b.cfs")));
    for (const char* extension : {".cfs", ".bmp"}) {
        SCOPED_TRACE(extension);
        // The byte 0xff cannot occur in valid UTF-8, so it is joined to the encoded path as a raw
        // byte.
        const std::string bytes = platform::EncodeFileName(Path("odd")) + "\xff" + extension;
        // The copy gets an ordinary name first, and rename, which takes raw bytes, then gives it
        // the odd one. That also frees the name "copy" for the second round, as QFile::copy does
        // not overwrite.
        ASSERT_TRUE(QFile::copy(good, Path("copy")));
        ASSERT_EQ(::rename(platform::EncodeFileName(Path("copy")).c_str(), bytes.c_str()), 0);
        const QString odd = platform::DecodeFileName(bytes);
        const MessageExpectation refusal{
            "The file " + odd +
                " could not be opened: its name is not valid UTF-8, which this program cannot represent.",
            QStringLiteral("Spriteforge"), platform::MessageIcon::kStop};
        services.messages.Expect(refusal);
        services.fileDialogs.ExpectOpen(std::nullopt);
        Start({odd});
        EXPECT_EQ(services.messages.Pending(), 0u);
        EXPECT_TRUE(platform::Dialog::Popups().empty()) << "no dialog";
        Stop();
        // From the chooser the order is: the odd file picked, its refusal, then the choice again,
        // now cancelled.
        services.fileDialogs.ExpectOpen(odd);
        services.messages.Expect(refusal);
        services.fileDialogs.ExpectOpen(std::nullopt);
        Start({});
        EXPECT_EQ(services.messages.Pending(), 0u);
        EXPECT_TRUE(platform::Dialog::Popups().empty()) << "no dialog";
        Stop();
        ASSERT_TRUE(Start({good}));
        // The good sprite is the only one left to step to, so both neighbours are the file itself
        // and Next lands on it again without a message.
        EXPECT_EQ(Current()->ItemText(kEdPrevious), "Previous File a.cfs");
        EXPECT_EQ(Current()->ItemText(kEdNext), "Next File a.cfs");
        Click(kEdNext);
        EXPECT_EQ(services.messages.Pending(), 0u);
        EXPECT_EQ(Current()->ItemText(kEdPath), good);
        for (platform::Dialog* d : platform::Dialog::Popups())
            d->DestroyWindow();
        Stop();
        ::unlink(bytes.c_str());
    }

    // A sprite the user may not read is named with the reason, as the user meets it.
    const QString secret = WriteSprite("secret.cfs", "secret");
    // Permission bits do not stop root from reading, so the refusal can be met only as an ordinary
    // user, who first needs access to the test's folder.
    GiveScratchToOrdinaryUser();
    // Leaves write permission alone, so the file is there but cannot be read.
    ASSERT_TRUE(QFile::setPermissions(secret, QFileDevice::WriteOwner));
    EXPECT_TRUE(AsOrdinaryUser([&] {
        services.messages.Expect(MessageExpectation{"The sprite file " + secret + " was not read: permission denied.",
                                                    QStringLiteral("Spriteforge"), platform::MessageIcon::kStop});
        services.fileDialogs.ExpectOpen(std::nullopt);
        Start({secret});
        EXPECT_EQ(services.messages.Pending(), 0u);
        EXPECT_TRUE(platform::Dialog::Popups().empty()) << "no header editor";
        Stop();
    }));
}

// What follows a dialog (the completion message, the file choice, the message about a damaged
// sprite) comes up once the dialog is gone from the screen.
TEST_F(SpriteforgeTest, AClosedDialogIsGoneBeforeTheNextWindowComesUp)
{
    const QString sheet = WriteSheet("walk.bmp", spriteforge_test::Sheet(16, 8));
    ASSERT_TRUE(Start({sheet}));
    Current()->SetItemText(kFrameWidth, "8");
    Current()->SetItemText(kFrameHeight, "8");
    services.messages.Expect(MessageExpectation{"Output File Created", QString("Spriteforge (Complete)")});
    // In the compile dialog this button compiles; in the header editor below, the same id closes
    // the editor and leads to the file choice.
    Click(1);

    const QString good = WriteSprite("a.cfs", "good");
    ASSERT_TRUE(Start({good}));
    services.fileDialogs.ExpectOpen(std::nullopt);
    Click(1);

    WriteFile("b.cfs", QByteArray());
    ASSERT_TRUE(Start({good}));
    services.messages.Expect("The sprite file " + Path("b.cfs") + " was not read: the file is empty.");
    services.fileDialogs.ExpectOpen(std::nullopt);
    Click(kEdNext);

    // Gathers, for each message and file choice, the titles of the windows still showing when it
    // came up.
    std::vector<QStringList> behind = services.messages.WindowsBehind();
    behind.insert(behind.end(), services.fileDialogs.WindowsBehind().begin(),
                  services.fileDialogs.WindowsBehind().end());
    // One completion message, one file choice after closing the editor, then the damaged sprite's
    // message and the choice after it make four. The exact count keeps the loop below from passing
    // on an empty list.
    ASSERT_EQ(behind.size(), 4u);
    for (const QStringList& titles : behind) {
        EXPECT_FALSE(titles.contains("File Characteristics")) << titles.join(", ").toStdString();
        EXPECT_FALSE(titles.contains("Edit CFS Header")) << titles.join(", ").toStdString();
    }
}

// Each save Spriteforge refuses (the compiled sprite, a changed header, the decompiled sheet) names
// the file and the reason, captioned with the program's title, before any question; what stands
// there stays.
TEST_F(SpriteforgeTest, ARefusedSaveNamesTheFileAndTheReason)
{
    using namespace platform::testing_support;
    // Preparing and saving are separate steps, because the target must be made unwritable between
    // them: the preparation itself writes to that path.
    struct Save {
        const char* name;
        QString target;
        std::function<void()> prepare; // up to the save
        std::function<void()> save;
    };
    // The functions run once for every kind of unwritable target, so each preparation builds its
    // files from the start again.
    const Save saves[] = {
        {"compile", Path("walk.cfs"),
         [&] {
             WriteFile("walk.cfs", "kept");
             ASSERT_TRUE(Start({WriteSheet("walk.bmp", spriteforge_test::Sheet(16, 8))}));
             Current()->SetItemText(kFrameWidth, "8");
             Current()->SetItemText(kFrameHeight, "8");
         },
         [&] { Click(1); }},
        {"a changed header", Path("a.cfs"),
         [&] {
             WriteSprite("a.cfs", "a");
             ASSERT_TRUE(Start({WriteSprite("b.cfs", "b")}));
             // The editor opens on b.cfs and steps back to a.cfs, so the changed header belongs to
             // a file reached by stepping.
             Click(kEdPrevious);
             ASSERT_EQ(Current()->ItemText(kEdPath), Path("a.cfs"));
             Current()->SetItemText(kEdName, "renamed");
         },
         [&] {
             // Next would normally save and move on. A refused save must hold the editor on this
             // file with the typed name intact, or the change would be lost.
             Click(kEdNext);
             EXPECT_EQ(Current()->ItemText(kEdPath), Path("a.cfs")) << "the change stays to be saved";
             EXPECT_EQ(Current()->ItemText(kEdName), "renamed");
         }},
        {"decompile", Path("tree.bmp"),
         [&] {
             WriteFile("tree.bmp", "kept");
             ASSERT_TRUE(Start({WriteSprite("tree.cfs", "tree")}));
         },
         [&] {
             services.fileDialogs.ExpectOpen(std::nullopt);
             Click(kEdDecompile);
         }},
    };
    for (const Save& save : saves) {
        for (UnwritableKind kind : kUnwritableKinds) {
            SCOPED_TRACE(std::string(save.name) + " to " + NameOf(kind));
            save.prepare();
            UnwritableTarget(kind, save.target);
            // Taken once the target is unwritable and before the save, so any trace the refused
            // save left on it would show.
            const QByteArray target = Fingerprint(save.target);
            services.messages.Expect(MessageExpectation{SaveRefusal(kind, save.target), QStringLiteral("Spriteforge"),
                                                        platform::MessageIcon::kStop});
            save.save();
            EXPECT_EQ(services.messages.Pending(), 0u);
            EXPECT_EQ(Fingerprint(save.target), target);
            for (platform::Dialog* d : platform::Dialog::Popups())
                d->DestroyWindow();
            Stop();
            // The next round writes to the same path, so the target has to go. It may be a file or
            // a directory: remove deals with the one and rmdir with the other, and the call that
            // does not apply fails without effect.
            QFile(save.target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(save.target);
            QDir().rmdir(save.target);
        }
    }
}

TEST_F(SpriteforgeTest, MouseReadoutShowsZeroUntilTheMouseMoves)
{
    ASSERT_TRUE(Start({WriteSprite("one.cfs", "one")}));
    auto* editor = static_cast<HeaderEditor*>(Current());
    ASSERT_TRUE(editor->Picture());
    editor->DrawPreview();
    EXPECT_EQ(editor->ItemText(kEdMouse), "(0, 0)");
    // The readout counts from the middle of the preview, so the test finds that point in the
    // window and moves the mouse 5 right and 3 up from it. Upwards is negative, as on the screen,
    // and the text is read after another DrawPreview.
    const QPoint centre = editor->Item(kEdPreview)->geometry().topLeft() +
        QPoint(editor->Picture()->width() / 2, editor->Picture()->height() / 2);
    QTest::mouseMove(editor->Window(), centre + QPoint(5, -3));
    editor->DrawPreview();
    EXPECT_EQ(editor->ItemText(kEdMouse), "(5, -3)");
}

// Tab goes through the header editor in reading order, row by row from the top: the fields
// beside the preview, then the controls under it, and round to the first field, where the
// editor starts.
TEST_F(SpriteforgeTest, TabGoesThroughTheHeaderEditorInReadingOrder)
{
    ASSERT_TRUE(Start({WriteSprite("one.cfs", "one")}));
    QWidget* window = Current()->Window();
    // Qt reports a focus widget only for an active window, so the window must be active before the
    // first check.
    ShowActive(*window);
    QWidget* first = Current()->Item(kEdAnimationTime);
    ASSERT_EQ(QApplication::focusWidget(), first);
    // Each stop is stored as top, then left, so ordinary pair order is reading order: (40, 10),
    // (40, 120), (62, 10) is sorted. Controls in one row must therefore share the same top.
    std::vector<std::pair<int, int>> stops;
    std::vector<int> ids;
    // Ends on returning to the first field. The limit of 50 stops a tab order that never comes
    // back to it.
    do {
        QWidget* focus = QApplication::focusWidget();
        // Positions are mapped to the window, so controls inside different parents can be
        // compared.
        const QPoint at = focus->mapTo(window, QPoint(0, 0));
        stops.emplace_back(at.y(), at.x());
        ids.push_back(platform::ControlIdOf(focus));
        QTest::keyClick(focus, Qt::Key_Tab);
    } while (QApplication::focusWidget() != first && stops.size() < 50);
    EXPECT_TRUE(std::is_sorted(stops.begin(), stops.end())) << ::testing::PrintToString(ids);
    // The sort check alone would pass if Tab skipped a control; the count catches that.
    EXPECT_EQ(ids.size(), 17u) << ::testing::PrintToString(ids);
    EXPECT_EQ(ids.back(), kEdNext);
}

TEST_F(SpriteforgeTest, CancelledChoiceEndsTheProgram)
{
    // Started without a file, the program asks for one, and cancelling makes Start report failure.
    services.fileDialogs.ExpectOpen(std::nullopt);
    EXPECT_FALSE(Start({}));
}

} // namespace
} // namespace spriteforge

namespace spriteforge {
namespace {

// Both windows open within the smallest rooms the program is used in.
TEST_F(SpriteforgeTest, EachWindowOpensWithinTheRoom)
{
    const QString sheet = WriteSheet("hero.bmp", spriteforge_test::Sheet(64, 32));
    const QString sprite = WriteSprite("hero.cfs", "hero");
    // Can be called repeatedly: it clears the dialogs of the last opening before starting again on
    // the given file.
    const auto startOn = [this](const QString& path) {
        for (platform::Dialog* d : platform::Dialog::Popups())
            d->DestroyWindow();
        ASSERT_TRUE(Start({path}));
    };
    platform::testing_support::ExpectDialogsWithinRooms(
        "spriteforge",
        {{QStringLiteral("File Characteristics"), [&] { startOn(sheet); }},
         {QStringLiteral("Edit CFS Header"), [&] { startOn(sprite); }}});
}

// The Info String shows its 47 letters whole, on the test's screen and on the smallest one at the
// larger font, the desktop unscaled.
TEST_F(SpriteforgeTest, TheInfoStringShowsItsLettersWholeWhereTheScreenHasRoom)
{
    ASSERT_TRUE(Start({WriteSheet("hero.bmp", spriteforge_test::Sheet(64, 32))}));
    auto* info = Control<QLineEdit>(Current()->Window(), kInfo);
    ASSERT_TRUE(info);
    // The widest text the field's binding allows, so the check covers whatever a user could type
    // there.
    const QString widest = Current()->WidestText(kInfo);
    ASSERT_EQ(widest.size(), 47);
    info->setText(widest);
    // Inside the field's frame and the two pixels each side an edit leaves its text.
    const int frame = info->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, info);
    // The text needs its own width, the frame on both sides and two pixels of space on both sides.
    // With a frame of 1, that is the text plus 6.
    EXPECT_LE(info->fontMetrics().horizontalAdvance(widest) + 2 * frame + 4, info->width())
        << "the field, " << info->width() << " wide, shows part of it";
    // A font setting of 120 dots per inch against the usual 96 makes the text a quarter larger,
    // while the screen stays at 1024 x 768.
    platform::testing_support::RunAgainWith(QStringLiteral("1024x768"),
                                            {{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0")},
                                             {QStringLiteral("QT_FONT_DPI"), QStringLiteral("120")}});
}

TEST_F(SpriteforgeTest, RegistryPathReadsTextsNumbersAndBinaryOfEitherRoot)
{
    platform::SettingsKey user(SpriteforgeApp::kKeyPath);
    user.SelectSubkey("Misc", true);
    user.SetDword("FrameWidth", 7);
    user.SetString("Name", "walker");
    // The first four bytes, lowest first, are 0xFFFFFFFE, which is -2 as a signed number. The
    // fifth byte must not affect the result.
    const uint8_t minusTwo[] = {0xFE, 0xFF, 0xFF, 0xFF, 0x55};
    user.SetBinary("Blob", minusTwo);
    // Starts with other text, so a result that was not written would be noticed.
    std::string out = "stale";
    EXPECT_TRUE(ReadRegistryPath("hcu\\SOFTWARE\\Quillmarsh\\Spriteforge\\Misc\\FrameWidth", out, 64));
    EXPECT_EQ(out, "7");
    // The root is accepted in either letter case, and a forward slash may follow it.
    EXPECT_TRUE(ReadRegistryPath("HCU/SOFTWARE\\Quillmarsh\\Spriteforge\\Misc\\Name", out, 64));
    EXPECT_EQ(out, "walker");
    EXPECT_TRUE(ReadRegistryPath("hcu\\SOFTWARE\\Quillmarsh\\Spriteforge\\Misc\\Blob", out, 64));
    EXPECT_EQ(out, "-2");
    // Too long for the buffer, missing, of the other root or without a value name: empty.
    EXPECT_FALSE(ReadRegistryPath("hcu\\SOFTWARE\\Quillmarsh\\Spriteforge\\Misc\\Name", out, 6));
    EXPECT_EQ(out, "");
    for (const char* path :
         {"hcu\\SOFTWARE\\Quillmarsh\\Spriteforge\\Misc\\Missing", "hlm\\SOFTWARE\\Quillmarsh\\Spriteforge\\Misc\\Name",
          "SOFTWARE\\Quillmarsh\\Spriteforge\\Misc\\Name", "hcu"}) {
        // Reset for each path, so every failure has to clear the result itself rather than inherit
        // the empty string of the one before.
        out = "stale";
        EXPECT_FALSE(ReadRegistryPath(path, out, 64)) << path;
        EXPECT_EQ(out, "") << path;
    }
    // Reading wrote nothing.
    EXPECT_FALSE(user.HasValue("Missing"));
}

// Started by a user on a desktop on a picture, with a window manager or without: the compile
// dialog takes the keyboard.
class SpriteforgeDesktopStart : public SpriteforgeTest {};

TEST_F(SpriteforgeDesktopStart, TheFirstWindowTakesTheKeyboard)
{
    KES_DESKTOP_ONLY();
    spriteforge_test::Sheet sheet(64, 32);
    const QString path = WriteSheet(QStringLiteral("hero.BMP"), sheet);
    // The function runs anew for each start that is checked, so it first destroys the dialogs of
    // the previous one.
    platform::testing_support::ExpectEachStartTakesTheKeyboard([&]() -> QWidget* {
        for (platform::Dialog* d : platform::Dialog::Popups())
            d->DestroyWindow();
        // Start has to run before Current is asked. A null result tells the caller that no window
        // came up.
        return Start({path}) && Current() ? Current()->Window() : nullptr;
    });
}

} // namespace
} // namespace spriteforge

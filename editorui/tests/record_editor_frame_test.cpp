/*
 * Starts a small record editor and checks how its frame picks, stores and changes the blob
 * directory, passes lookups on, and closes. TestApp supplies the document, frame and view, and the
 * view reports to a log that the tests read and steer. Each test gets a temporary folder with one
 * archive holding a sprite and a sound, so that lookups find real data. Messages and modal dialogs
 * are answered from expectations, which have to be queued before the call that raises them.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editorui/dir_tree_ctrl.h"
#include "editorui/display/testing/preview_fixture.h"
#include "editorui/display/testing/preview_frame_fixture.h"
#include "editorui/record_editor_app.h"
#include "editorui/record_editor_frame.h"
#include "library/sound_library.h"
#include "library/sprite_library.h"
#include "library/testing/blob_fixture.h"
#include "library/testing/wave_image.h"
#include "platform/ui/layout/dialog_result.h"

using namespace editorui::display;
using namespace editorui;

namespace record_editor_frame_test {
namespace {

using namespace preview_frame_fixture;

const QString kProgram = QStringLiteral("RecordFrameTest");
const QString kMissingMessage =
    QStringLiteral("The directory %1 does not exist.\nBlob files will be read from the default blob directory.");

// The graphic list is a member, so a test can tell by its address that the frame asked this view.
// No sound list is supplied, and the frame is expected to answer null for it.
class RecordView : public LoggingView<RecordEditorView> {
public:
    using LoggingView::LoggingView;
    int CommitForSave() override { return 1; }
    const BlobMemberList* GraphicBlobList() const override { return &graphics; }

    BlobMemberList graphics;
};

class TestApp : public RecordEditorApp {
public:
    explicit TestApp(ViewLog& log) : RecordEditorApp(kProgram), log_(log) {}

    bool InitInstance() override
    {
        // The lambdas make the document, the frame and the view. Only the last one captures the
        // app, to hand its log to the view, so it must not run after the app is gone.
        return StartRecordEditor(std::make_unique<platform::SingleDocTemplate>(
            128, [] { return std::make_unique<EmptyDoc>(); },
            [] { return new RecordEditorFrame(RecordEditorFrameSpec{}); }, [this] { return new RecordView(log_); }));
    }

private:
    ViewLog& log_;
};

class RecordEditorFrameTest : public FrameTest<TestApp, RecordEditorFrame> {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        blobs = dir.filePath(QStringLiteral("blobs"));
        QDir().mkpath(blobs);
        // An archive with a sprite and a sound for the libraries to hold.
        QFile archive(blobs + QStringLiteral("/art.blo"));
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without its archive.
        ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
        const std::vector<uint8_t> sprite = preview_fixture::SpriteBytes(2, 20);
        // 0x80 is the middle value of unsigned 8-bit samples, so this sound is silence.
        const std::vector<uint8_t> wave = wave_image::Simple(1, 22050, 8, std::vector<uint8_t>(64, 0x80));
        // Both files are binary and may contain zero bytes, so they are copied by range instead of
        // as C strings. Lookups name the members without extension, as "box" and "beep".
        const std::string image = BuildArchive(2,
                                               {{"box.cfs", std::string(sprite.begin(), sprite.end())},
                                                {"beep.wav", std::string(wave.begin(), wave.end())}});
        // The file is closed by its destructor when SetUp returns, which flushes the bytes before
        // a frame reads them.
        archive.write(image.data(), qint64(image.size()));
    }

    // The default "none" tells a profile without an entry from one that holds a folder.
    QString StoredBlobDirectory() const { return app->GetProfileString("Settings", "BlobPathName", "none"); }
    QString BlobDirectory() const { return QString::fromStdString(frame->BlobDirectory()); }

    QTemporaryDir dir;
    QString blobs;
};

// The flag's folder is used and never stored; a flag naming a missing folder is reported and
// the stored folder used; without either, the working folder. The folder in use is stored only
// when no flag gave one.
TEST_F(RecordEditorFrameTest, BlobDirectoryFromFlagOrProfile)
{
    // The three starts share one profile. This one finds nothing stored and falls back to the
    // working folder; the folder set next is written when the window is destroyed, and the later
    // starts rely on it.
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(BlobDirectory(), QDir::currentPath());
    frame->SetBlobDirectory(blobs);
    frame->DestroyWindow();
    EXPECT_EQ(StoredBlobDirectory(), blobs);

    const QString other = dir.filePath(QStringLiteral("other"));
    // The folder has to exist, or the flag would be treated like the missing one further down.
    QDir().mkpath(other);
    ASSERT_TRUE(Start({QStringLiteral("-b:") + other}));
    EXPECT_EQ(BlobDirectory(), other);
    frame->DestroyWindow();
    EXPECT_EQ(StoredBlobDirectory(), blobs);

    const QString missing = dir.filePath(QStringLiteral("nowhere"));
    services.messages.Expect(kMissingMessage.arg(missing));
    ASSERT_TRUE(Start({QStringLiteral("-b:") + missing}));
    EXPECT_EQ(BlobDirectory(), blobs);
    // A flag was given, even though its folder does not exist, so this change is not stored either
    // and the profile keeps the folder from the first start.
    frame->SetBlobDirectory(other);
    frame->DestroyWindow();
    EXPECT_EQ(StoredBlobDirectory(), blobs);
}

// The pages' lookups go through the frame's libraries and the view's lists; a new blob directory
// empties the libraries (the sound device stays), the same one or a cancel keeps them.
TEST_F(RecordEditorFrameTest, LookupsAndTheLibrariesRestartedOnChange)
{
    ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs}));
    auto* view = dynamic_cast<RecordView*>(frame->EditorView());
    ASSERT_TRUE(view);
    EXPECT_EQ(frame->GraphicBlobList(), &view->graphics);
    EXPECT_EQ(frame->SoundBlobList(), nullptr);

    const std::string folder = frame->BlobDirectory();
    EXPECT_NE(frame->GetSprite(folder, "art", "box"), nullptr);
    EXPECT_NE(frame->GetSound(folder, "art", "beep", 1, false), nullptr);
    // "beep" is in the archive, but as a sound, so the sprite lookup gives null. It must not leave
    // an entry behind: the sprite count below is still 1.
    EXPECT_EQ(frame->GetSprite(folder, "art", "beep"), nullptr);
    SoundOutput* output = frame->Output();

    // The first dialog is accepted with the folder unchanged and the second is cancelled. Both
    // count as no change, so the answer is 0 and the loaded items stay.
    services.modal.ExpectClose("Select Blob Directory...", platform::kIdOk);
    services.modal.ExpectClose("Select Blob Directory...", platform::kIdCancel);
    EXPECT_EQ(frame->ChooseBlobDirectory(), 0);
    EXPECT_EQ(frame->ChooseBlobDirectory(), 0);
    EXPECT_EQ(frame->Sprites()->ItemCount(), 1);
    EXPECT_EQ(frame->Sounds()->ItemCount(), 1);

    const QString other = dir.filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    // Expanding the tree to the other folder is what selects it before the dialog is accepted. The
    // reference to other stays valid, as the dialog runs within the call below.
    services.modal.Expect("Select Blob Directory...", [&other](QDialog& dialog) {
        dialog.findChild<DirTreeCtrl*>()->ExpandToPath(other);
        dialog.done(platform::kIdOk);
    });
    EXPECT_EQ(frame->ChooseBlobDirectory(), 1);
    EXPECT_EQ(BlobDirectory(), other);
    EXPECT_EQ(frame->Sprites()->ItemCount(), 0);
    EXPECT_EQ(frame->Sounds()->ItemCount(), 0);
    // Compared with the pointer taken before the change: the same output object must still be in
    // use after the libraries were emptied.
    EXPECT_EQ(frame->Output(), output);
}

// The record on show is committed before the window closes; a failed commit keeps it open.
TEST_F(RecordEditorFrameTest, CloseWaitsForTheCommit)
{
    ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs}));
    // The refused commit leaves the frame open, so the same window can be closed again. The count
    // of 2 shows that each attempt asks anew, once.
    log.commitAnswer = 0;
    EXPECT_FALSE(Close());
    log.commitAnswer = 1;
    EXPECT_TRUE(Close());
    EXPECT_EQ(log.commits, 2);
}

} // namespace
} // namespace record_editor_frame_test

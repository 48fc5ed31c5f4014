// A record editor of the test record set with no program linked: its start-up, and its document's
// New, Open and Save, with the view's commit before a save.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QFile>

#include "editorui/display/testing/preview_frame_fixture.h"
#include "editorui/record_editor_app.h"
#include "editorui/record_editor_frame.h"
#include "editorui/record_set_document.h"
#include "editorui/tests/test_record_set.h"
#include "platform/testing/capture_audio_sink.h"
#include "platform/testing/program_test.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/framework_strings.h"

using namespace editorui::display;
using namespace editorui;

namespace kit_test::record_set_document_test {
namespace {

using namespace preview_frame_fixture;

class TestDoc : public RecordSetDocument<TestRecordSet> {};

// Counts the commits before a save and renames the first record on each, as a sheet's edit would.
class SaveView : public LoggingView<RecordEditorView> {
public:
    using LoggingView::LoggingView;
    int CommitForSave() override
    {
        ++saveCommits;
        if (refuseSave) {
            return 0;
        }
        auto* doc = static_cast<TestDoc*>(GetDocument());
        if (doc->GetSet()->Count() > 0) {
            doc->GetSet()->At(0)->name = "Committed";
        }
        return 1;
    }
    bool refuseSave = false;
    int saveCommits = 0;
};

class TestApp : public RecordEditorApp {
public:
    TestApp() : RecordEditorApp(QStringLiteral("RecordKitTest")) {}

    bool InitInstance() override
    {
        return StartRecordEditor(std::make_unique<platform::SingleDocTemplate>(
            128, [] { return std::make_unique<TestDoc>(); },
            [] { return new RecordEditorFrame(RecordEditorFrameSpec{}); }, [this] { return new SaveView(log_); }));
    }
    ViewLog& Log() { return log_; }

private:
    ViewLog log_;
};

class RecordSetDocumentTest : public platform::testing_support::ProgramTest<TestApp> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        PreviewMainFrame::SetAudioSinkFactory(
            [] { return std::make_unique<platform::testing_support::CaptureAudioSink>(); });
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        PreviewMainFrame::SetAudioSinkFactory({});
    }
    RecordEditorFrame* Start(const QStringList& arguments)
    {
        frame = ProgramTest::Start(arguments) ? dynamic_cast<RecordEditorFrame*>(app->MainWindow()) : nullptr;
        return frame;
    }

    TestDoc* Doc() const { return static_cast<TestDoc*>(frame->GetActiveView()->GetDocument()); }
    SaveView* View() const { return static_cast<SaveView*>(frame->GetActiveView()); }
    RecordEditorFrame* frame = nullptr;
};

const QByteArray kTwo = "1,5,Bolt,Arms\r\n2,60,Lift,General\r\n";

// Started on a file with the blob flag: the document holds the file's set, the flag is kept.
// Without a file: an empty set. A file that cannot be read ends the start.
TEST_F(RecordSetDocumentTest, StartUpOpensTheFileOfTheCommandLine)
{
    const QString path = WriteFile("two.rec", kTwo);
    ASSERT_NE(Start({QStringLiteral("-b:") + dir.path(), path}), nullptr);
    EXPECT_EQ(app->CommandLineBlobDirectory(), dir.path());
    ASSERT_EQ(Doc()->GetSet()->Count(), 2);
    EXPECT_EQ(Doc()->GetSet()->FindById(60)->name, "Lift");
    EXPECT_EQ(Doc()->PathName(), path);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_FALSE(Doc()->IsFull());

    ASSERT_NE(Start({QStringLiteral("-b:") + dir.path()}), nullptr);
    EXPECT_EQ(Doc()->GetSet()->Count(), 0);
    EXPECT_TRUE(Doc()->PathName().isEmpty());

    const QString missing = dir.filePath("missing.rec");
    services.messages.Expect(platform::FrameworkStrings::OpenFailed(missing, QStringLiteral("it does not exist")));
    EXPECT_FALSE(ProgramTest::Start({QStringLiteral("-b:") + dir.path(), missing}));
}

// New empties the set; a full file reads as full.
TEST_F(RecordSetDocumentTest, NewEmptiesAndAFullFileIsFull)
{
    QByteArray full;
    for (int id = 1; id <= TestRecordSet::kCapacity; ++id) {
        full += "1," + QByteArray::number(id) + ",R,G\r\n";
    }
    ASSERT_NE(Start({QStringLiteral("-b:") + dir.path(), WriteFile("full.rec", full)}), nullptr);
    EXPECT_TRUE(Doc()->IsFull());
    Doc()->SetModifiedFlag(false);
    frame->SendCommand(platform::cmd::kFileNew);
    EXPECT_EQ(Doc()->GetSet()->Count(), 0);
    EXPECT_FALSE(Doc()->IsFull());
    EXPECT_FALSE(Doc()->IsModified());
}

// Save commits the view first, writes the set and clears the flag; a save that cannot write
// keeps the flag and the old file.
TEST_F(RecordSetDocumentTest, SaveCommitsWritesAndAFailureKeepsTheFlag)
{
    const QString path = WriteFile("two.rec", kTwo);
    ASSERT_NE(Start({QStringLiteral("-b:") + dir.path(), path}), nullptr);
    Doc()->SetModifiedFlag(true);
    frame->SendCommand(platform::cmd::kFileSave);
    EXPECT_EQ(View()->saveCommits, 1);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(ReadFile(path), "1,5,Committed,Arms\r\n2,60,Lift,General\r\n");

    Doc()->GetSet()->At(1)->name = "Moved";
    Doc()->SetModifiedFlag(true);
    const QString unwritable = dir.filePath("missing/folder/two.rec");
    services.fileDialogs.ExpectSave(unwritable);
    services.messages.Expect(platform::FrameworkStrings::SaveFailed(
        unwritable, unwritable + ": " + QString::fromLocal8Bit(std::strerror(ENOENT))));
    frame->SendCommand(platform::cmd::kFileSaveAs);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Doc()->PathName(), path);
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_EQ(ReadFile(path), "1,5,Committed,Arms\r\n2,60,Lift,General\r\n");
}

// New and Open take the view's record first: a refusal stops them before the question to save;
// otherwise the question follows the commit.
TEST_F(RecordSetDocumentTest, NewAndOpenCommitTheViewFirst)
{
    const QString path = WriteFile("two.rec", kTwo);
    const QString other = WriteFile("other.rec", "3,7,Cog,Tools\r\n");
    ASSERT_NE(Start({QStringLiteral("-b:") + dir.path(), path}), nullptr);
    Doc()->SetModifiedFlag(true);
    const QString ask = platform::FrameworkStrings::AskToSave(QStringLiteral("two.rec"));

    app->Log().commitAnswer = 0;
    const int commits = app->Log().commits;
    frame->SendCommand(platform::cmd::kFileNew);
    services.fileDialogs.ExpectOpen(other);
    frame->SendCommand(platform::cmd::kFileOpen);
    EXPECT_EQ(app->Log().commits, commits + 2);
    EXPECT_EQ(Doc()->PathName(), path);
    EXPECT_EQ(Doc()->GetSet()->Count(), 2);

    app->Log().commitAnswer = 1;
    services.messages.Expect(ask, platform::kIdCancel);
    services.fileDialogs.ExpectOpen(other);
    frame->SendCommand(platform::cmd::kFileOpen);
    EXPECT_EQ(app->Log().commits, commits + 3);
    EXPECT_EQ(Doc()->PathName(), path);
    services.messages.Expect(ask, platform::kIdNo);
    frame->SendCommand(platform::cmd::kFileNew);
    EXPECT_EQ(app->Log().commits, commits + 4);
    EXPECT_EQ(Doc()->GetSet()->Count(), 0);
}

} // namespace
} // namespace kit_test::record_set_document_test

// The document life cycle: new, open, save, save as, close, and the ask-to-save prompt with
// each answer, through the file dialog and message services.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "platform/ui/app/tests/framework_fixture.h"

namespace platform::framework_test {
namespace {

using testing_support::MessageExpectation;

class DocumentTest : public RunningAppTest {
protected:
    TextDoc* Doc() const { return static_cast<TextDoc*>(frame->GetActiveDocument()); }

    // Opens a file holding `text` and changes the document.
    QString OpenModified(const QString& name, const QByteArray& text)
    {
        QString path = WriteFile(name, text);
        EXPECT_NE(app.OpenDocumentFile(path), nullptr);
        Doc()->text = "changed";
        Doc()->SetModifiedFlag();
        Log().clear();
        return path;
    }

    void ExpectAskToSave(const QString& name, int answer)
    {
        services.messages.Expect({"Do you want to save the changes to " + name + "?", QString("Quilltest"),
                                  MessageIcon::kQuestion, MessageButtons::kYesNoCancel, answer});
    }
    // The writer's reason, when it gave one, stands between the two lines, a sentence of its own.
    // The last line speaks of the file on disk where there is one.
    void ExpectSaveFailed(const QString& path, const QString& reason = {},
                          const QString& after = QStringLiteral("The file on disk was left as it was."))
    {
        const QString why = reason.isEmpty() ? QString() : reason + ".\n";
        services.messages.Expect({"The file " + path + " could not be saved.\n" + why + after, QString("Quilltest"),
                                  MessageIcon::kStop, MessageButtons::kOk, kIdOk});
    }
};

// The program is known to Qt by its title, which also captions what Qt shows without a caption
// of its own.
TEST_F(DocumentTest, StartsWithAnUntitledUnmodifiedDocument)
{
    EXPECT_EQ(QCoreApplication::applicationName(), "Quilltest");
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(Doc()->Title(), "Untitled");
    EXPECT_TRUE(Doc()->PathName().isEmpty());
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(frame->windowTitle(), "Untitled - Quilltest");
    EXPECT_EQ(Log(), (std::vector<string>{"new", "initial update"}));
}

TEST_F(DocumentTest, NewAsksToSaveAModifiedDocumentAndFollowsTheAnswer)
{
    struct Case {
        const char* name;
        int answer;
        bool failSave;
        bool renewed;     // the document became a new one
        bool fileWritten; // the changed text reached the file
    };
    const Case cases[] = {
        {"yes", kIdYes, false, true, true},
        {"yes, but the save fails", kIdYes, true, false, false},
        {"no", kIdNo, false, true, false},
        {"cancel", kIdCancel, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString path = OpenModified("cave.qtf", "original");
        Doc()->failSaves = c.failSave;
        ExpectAskToSave("cave.qtf", c.answer);
        if (c.failSave) {
            ExpectSaveFailed(path);
        }
        frame->SendCommand(cmd::kFileNew);
        services.messages.VerifyAllUsed();

        EXPECT_EQ(ReadFile(path), c.fileWritten ? "changed" : "original");
        if (c.renewed) {
            EXPECT_EQ(Doc()->Title(), "Untitled");
            EXPECT_TRUE(Doc()->text.isEmpty());
            EXPECT_FALSE(Doc()->IsModified());
            EXPECT_EQ(Log().back(), "initial update");
        } else {
            // The document stays as it was, still modified: a failed save never looks saved.
            EXPECT_EQ(Doc()->PathName(), path);
            EXPECT_EQ(Doc()->text, "changed");
            EXPECT_TRUE(Doc()->IsModified());
        }
        Doc()->failSaves = false;
    }
}

TEST_F(DocumentTest, OpenShowsTheDialogThenAsksToSaveThenReads)
{
    QString next = WriteFile("river.qtf", "river text");
    OpenModified("cave.qtf", "original");
    services.fileDialogs.ExpectOpen(next);
    ExpectAskToSave("cave.qtf", kIdNo);
    frame->SendCommand(cmd::kFileOpen);

    ASSERT_EQ(services.fileDialogs.Requests().size(), 1u);
    EXPECT_EQ(services.fileDialogs.Requests()[0].filter, "Quilltest Files (*.qtf)|*.qtf||");
    EXPECT_EQ(services.fileDialogs.Requests()[0].title, "Open");
    EXPECT_EQ(Doc()->PathName(), QFileInfo(next).absoluteFilePath());
    EXPECT_EQ(Doc()->text, "river text");
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(frame->windowTitle(), "river.qtf - Quilltest");
    EXPECT_EQ(Log(), (std::vector<string>{"open river.qtf", "initial update"}));

    // Cancelling the dialog changes nothing and asks nothing.
    services.fileDialogs.ExpectOpen(std::nullopt);
    frame->SendCommand(cmd::kFileOpen);
    EXPECT_EQ(Doc()->text, "river text");
}

TEST_F(DocumentTest, AFileThatCannotBeOpenedKeepsTheDocumentThereWas)
{
    QString path = OpenModified("cave.qtf", "original");
    QString missing = files_.filePath("gone.qtf");
    ExpectAskToSave("cave.qtf", kIdNo);
    // Captioned with the program's title, saying why.
    services.messages.Expect({"The file " + missing + " could not be opened: it does not exist.", QString("Quilltest"),
                              MessageIcon::kStop, MessageButtons::kOk, kIdOk});
    EXPECT_EQ(app.OpenDocumentFile(missing), nullptr);
    EXPECT_EQ(Doc()->PathName(), path);
    EXPECT_EQ(Doc()->text, "changed");
}

TEST_F(DocumentTest, OpeningTheOpenFileAgainNeitherAsksNorReads)
{
    QString path = OpenModified("cave.qtf", "original");
    EXPECT_EQ(app.OpenDocumentFile(path), Doc());
    EXPECT_EQ(Doc()->text, "changed");
    EXPECT_TRUE(Log().empty());
}

TEST_F(DocumentTest, SavingAnUntitledDocumentAsksForAName)
{
    Doc()->text = "fresh";
    Doc()->SetModifiedFlag();
    QString target = files_.filePath("fresh.qtf");

    services.fileDialogs.ExpectSave(std::nullopt);
    frame->SendCommand(cmd::kFileSave);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_FALSE(QFileInfo::exists(target));

    services.fileDialogs.ExpectSave(target);
    frame->SendCommand(cmd::kFileSave);
    const FileDialogRequest& asked = services.fileDialogs.Requests().back();
    EXPECT_EQ(asked.title, "Save As");
    EXPECT_EQ(asked.filter, "Quilltest Files (*.qtf)|*.qtf||");
    EXPECT_EQ(asked.defaultExtension, "qtf");
    EXPECT_EQ(asked.fileName, "Untitled.qtf");
    EXPECT_EQ(ReadFile(target), "fresh");
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Doc()->PathName(), target);
    EXPECT_EQ(frame->windowTitle(), "fresh.qtf - Quilltest");

    // Save of a named document writes it without asking.
    Doc()->text = "fresher";
    frame->SendCommand(cmd::kFileSave);
    EXPECT_EQ(ReadFile(target), "fresher");
}

TEST_F(DocumentTest, AFailedSaveAsKeepsTheOldNameTheFlagAndTheFile)
{
    QString path = OpenModified("cave.qtf", "original");
    QString unwritable = files_.filePath("no such folder/copy.qtf");
    services.fileDialogs.ExpectSave(unwritable);
    ExpectSaveFailed(unwritable, unwritable + ": " + QString::fromLocal8Bit(std::strerror(ENOENT)),
                     QStringLiteral("Nothing was written."));
    frame->SendCommand(cmd::kFileSaveAs);
    EXPECT_EQ(services.fileDialogs.Requests().back().fileName, "cave.qtf");
    EXPECT_EQ(services.fileDialogs.Requests().back().folder, QFileInfo(path).absolutePath());
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Doc()->PathName(), path);
    EXPECT_EQ(ReadFile(path), "original");
    EXPECT_FALSE(QFileInfo::exists(unwritable));
}

// A file chosen in Save As that the save would refuse is refused, saying why, before any question
// to replace it; one it can write is asked about, and No leaves it as it was.
TEST_F(DocumentTest, SaveAsRefusesAFileItCannotWriteBeforeAskingToReplaceIt)
{
    OpenModified("cave.qtf", "original");
    const struct Case {
        const char* what;
        QFileDevice::Permissions mode;
        int answer; // to the question to replace it; none for a refused file
        QByteArray after;
    } cases[] = {
        {"read-only", QFileDevice::ReadOwner, 0, "kept"},
        {"writable, No", QFileDevice::ReadOwner | QFileDevice::WriteOwner, kIdNo, "kept"},
        {"writable, Yes", QFileDevice::ReadOwner | QFileDevice::WriteOwner, kIdYes, "changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = WriteFile(QString("kept %1.qtf").arg(&c - cases), "kept");
        QFile::setPermissions(target, c.mode);
        services.fileDialogs.ExpectSave(target);
        if (c.answer)
            services.messages.Expect({target + " already exists.\nDo you want to replace it?", QString("Quilltest"),
                                      MessageIcon::kExclamation, MessageButtons::kYesNo, c.answer});
        else
            ExpectSaveFailed(target, target + " is read-only");
        frame->SendCommand(cmd::kFileSaveAs);
        services.messages.VerifyAllUsed();
        EXPECT_EQ(ReadFile(target), c.after);
        EXPECT_EQ(Doc()->IsModified(), c.after != "changed");
    }
}

TEST_F(DocumentTest, ClosingTheMainWindowFollowsTheAnswer)
{
    struct Case {
        const char* name;
        int answer;
        bool closes;
    };
    const Case cases[] = {{"cancel", kIdCancel, false}, {"no", kIdNo, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenModified("cave.qtf", "original");
        ExpectAskToSave("cave.qtf", c.answer);
        frame->SendCommand(cmd::kAppExit);
        services.messages.VerifyAllUsed();
        EXPECT_EQ(frame->IsDestroyed(), c.closes);
        EXPECT_EQ(app.MainWindow() == nullptr, c.closes);
    }
    EXPECT_TRUE(app.Templates().front()->Documents().empty());
    Settle();
}

TEST_F(DocumentTest, UpdateAllViewsReachesEveryViewButTheSender)
{
    struct CountingView : TextView {
        void OnUpdate(View*, long hint) override { hints.push_back(hint); }
        std::vector<long> hints;
    };
    auto* second = new CountingView;
    second->setParent(frame);
    Doc()->AddView(second);
    Doc()->UpdateAllViews(frame->GetActiveView(), 42);
    Doc()->UpdateAllViews(second, 7);
    EXPECT_EQ(second->hints, std::vector<long>{42});
    delete second;
    EXPECT_EQ(Doc()->Views().size(), 1u);
}

} // namespace
} // namespace platform::framework_test

#pragma once
// A refused save loses nothing: one table for every program that saves documents. The document's
// file is made one a save cannot write (a read-only file, a folder in its place, a named pipe made
// with mknod), the document is marked modified, and the user saves it (Ctrl+S, File > Save): the
// refusal is captioned with the program's title and names the file and the reason; the document
// is still modified and holds what it held, and what stands at the file's place is as it was. The
// read-only file is saved by an ordinary user, whom its mode binds (ordinary_user.h): the save
// becomes a Save As, and the same file named there is refused before any question to replace it.
// A Save As to a new name in a folder the user may not write is refused saying nothing was written.
//
// A program gives a fixture of its own, derived from its program fixture, with
//     bool StartProgram(const QStringList& files);      // a start with the files to open
//     QString WriteDocument();                          // the document to open, its path
//     QString Contents(platform::Document* doc);        // what the document holds, as text
// and instantiates the table with it:
//
//     INSTANTIATE_TYPED_TEST_SUITE_P(Tuneloft, RefusedSaveTest, TuneloftSaving);
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "platform/testing/refused_open_table.h"
#include "platform/testing/unwritable_target.h"
#include "platform/testing/scripted_messages.h"
#include "platform/ui/app/application.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/document.h"
#include "platform/ui/app/frame_window.h"

namespace platform::testing_support {

template <typename Program>
class RefusedSaveTest : public Program {
protected:
    FrameWindow* MainFrame() const { return this->app ? this->app->MainWindow() : nullptr; }

    // Ctrl+S typed into the main window, as a user saves.
    void TypeSave()
    {
        FrameWindow* frame = MainFrame();
        this->ShowActive(*frame);
        if (!QApplication::focusWidget())
            frame->setFocus();
        this->TypeKey(frame, Qt::Key_S, Qt::ControlModifier);
    }
};

TYPED_TEST_SUITE_P(RefusedSaveTest);

TYPED_TEST_P(RefusedSaveTest, ARefusedSaveLosesNothing)
{
    enum class SaveWay { kCtrlS, kFileSave };
    for (UnwritableKind kind : kUnwritableKinds) {
        for (SaveWay way : {SaveWay::kCtrlS, SaveWay::kFileSave}) {
            SCOPED_TRACE(std::string("a save to ") + NameOf(kind) +
                         (way == SaveWay::kCtrlS ? ", Ctrl+S" : ", File > Save"));
            const QString document = QFileInfo(this->WriteDocument()).absoluteFilePath();
            const QByteArray original = TypeParam::ReadFile(document);
            const auto row = [&] {
                ASSERT_TRUE(this->StartProgram({document}));
                Document* doc = this->MainFrame()->GetActiveDocument();
                ASSERT_NE(doc, nullptr);
                ASSERT_EQ(doc->PathName(), document);
                const QString contents = this->Contents(doc);
                doc->SetModifiedFlag(true);
                UnwritableTarget(kind, document);
                const QByteArray target = Fingerprint(document);

                // A file the user may not write is saved as another: the chooser comes, the user
                // names the same file, and the refusal is the one box that follows.
                if (kind == UnwritableKind::kReadOnly)
                    this->services.fileDialogs.ExpectSave(document);
                this->services.messages.Expect(MessageExpectation{SaveRefusal(kind, document), this->app->Title()});
                if (way == SaveWay::kCtrlS)
                    this->TypeSave();
                else
                    EXPECT_TRUE(ChooseMenuItem(this->MainFrame(), cmd::kFileSave));
                this->services.messages.VerifyAllUsed();

                ASSERT_EQ(this->MainFrame()->GetActiveDocument(), doc);
                EXPECT_TRUE(doc->IsModified());
                EXPECT_EQ(doc->PathName(), document);
                EXPECT_EQ(this->Contents(doc), contents);
                EXPECT_EQ(Fingerprint(document), target);
                this->Stop();
            };
            if (kind == UnwritableKind::kReadOnly) {
                this->GiveScratchToOrdinaryUser();
                EXPECT_TRUE(this->AsOrdinaryUser(row));
                EXPECT_EQ(Fingerprint(document), original);
            } else {
                row();
            }
            // The next case starts from the document's file again.
            QFile(document).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            QDir().rmdir(document);
            if (kind == UnwritableKind::kPipe)
                QFile::remove(document);
            QFile file(document);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(original);
        }
    }
}

// Save As to a new name in a folder the user may not write: no file is there to speak of, so the
// refusal says that nothing was written, and nothing is.
TYPED_TEST_P(RefusedSaveTest, ASaveAsIntoAFolderTheUserMayNotWriteWritesNothing)
{
    const QString document = QFileInfo(this->WriteDocument()).absoluteFilePath();
    this->GiveScratchToOrdinaryUser();
    // The folder stays the suite's, closed to others' writing; run as an ordinary user, one's own
    // closed to all.
    const QString folder = this->Path(QStringLiteral("closed"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), DropsRoot() ? 0755 : 0555), 0);
    const QString target = folder + QStringLiteral("/new.") + QFileInfo(document).suffix();
    EXPECT_TRUE(this->AsOrdinaryUser([&] {
        ASSERT_TRUE(this->StartProgram({document}));
        Document* doc = this->MainFrame()->GetActiveDocument();
        ASSERT_NE(doc, nullptr);
        const QString contents = this->Contents(doc);
        doc->SetModifiedFlag(true);

        this->services.fileDialogs.ExpectSave(target);
        this->services.messages.Expect(MessageExpectation{
            QStringLiteral("The file %1 could not be saved.\n%1: Permission denied.\nNothing was written.").arg(target),
            this->app->Title()});
        EXPECT_TRUE(ChooseMenuItem(this->MainFrame(), cmd::kFileSaveAs));
        this->services.messages.VerifyAllUsed();

        ASSERT_EQ(this->MainFrame()->GetActiveDocument(), doc);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->PathName(), document);
        EXPECT_EQ(this->Contents(doc), contents);
        this->Stop();
    }));
    EXPECT_TRUE(QDir(folder).isEmpty());
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

REGISTER_TYPED_TEST_SUITE_P(RefusedSaveTest, ARefusedSaveLosesNothing,
                            ASaveAsIntoAFolderTheUserMayNotWriteWritesNothing);

} // namespace platform::testing_support

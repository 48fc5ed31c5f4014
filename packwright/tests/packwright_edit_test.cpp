#include "packwright_fixture.h"

#include "editorui/blob_dir_dialog.h"
#include "editorui/dir_tree_ctrl.h"
#include "library/testing/blob_fixture.h"
#include "platform/testing_core/immutable_file.h"
#include "platform/testing_core/ordinary_user.h"
#include "packwright/archive/packwright_texts.h"
#include "packwright/packwright_ids.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/services/file_path.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace editorui;
using namespace packwright::archive;
using namespace library;

namespace packwright {

namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::testing_support::MessageExpectation;

TEST_F(PackwrightTest, AddingFilesSkipsLongNamesAndReplacesANameOfAnotherCase)
{
    const QString path = WriteArchive("add.blo", {{"Walk.CFS", "old"}, {"b.wav", "bb"}});
    Start({path});
    const QString longName = QString(36, 'x') + ".cfs";
    const QStringList files = {WriteFile("walk.cfs", "new!"), WriteFile(longName, "long"), WriteFile("c.txt", "c"),
                               Path("gone.cfs")};
    services.fileDialogs.ExpectOpenFiles(files);
    services.messages.Expect(QString(kNameTooLongText) + "\n" + longName + kWillBeSkippedText);
    services.messages.Expect(MessageExpectation{"The file " + Path("gone.cfs") + kFileNotReadText +
                                                    "it does not exist.\ngone.cfs" + kWillBeSkippedText,
                                                QStringLiteral("Packwright"), platform::MessageIcon::kStop});
    View()->ListPane().ItemAs<QPushButton>(pw::kAddButton)->click();

    EXPECT_EQ(services.fileDialogs.Requests().back().title, "Add File(s) To Blob");
    EXPECT_EQ(services.fileDialogs.Requests().back().defaultExtension, "blo");
    EXPECT_EQ(Members(), "b.wav=bb|c.txt=c|walk.cfs=new!|");
    EXPECT_EQ(Rows(), "b.wav 2|c.txt 1|walk.cfs 4|");
    EXPECT_EQ(Doc()->Archive().Count(), 3);
    EXPECT_TRUE(Doc()->IsModified());

    // Nothing chosen, the command typed by its letters (File, Add): nothing changes.
    services.fileDialogs.ExpectOpenFiles(std::nullopt);
    ShowActive(*Frame());
    const size_t asked = services.fileDialogs.Requests().size();
    TypeKey(Frame(), Qt::Key_F, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
    EXPECT_EQ(services.fileDialogs.Requests().size(), asked + 1);
    EXPECT_EQ(Rows(), "b.wav 2|c.txt 1|walk.cfs 4|");
}

// What is no regular file (a named pipe, a folder) is refused with its reason, chosen alone or
// among files, which are added beside it.
TEST_F(PackwrightTest, AChosenPipeOrFolderIsNamedWithTheReasonAndTheFilesBesideItAreAdded)
{
    const QString path = WriteArchive("add.blo", {{"b.wav", "bb"}});
    const QString pipe = Path("pipe.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = Path("folder.cfs");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString a = WriteFile("a.cfs", "a");
    const QString c = WriteFile("c.txt", "c");
    const struct {
        const char* chosen;
        QStringList files;
        QStringList refused;
        const char* members;
    } cases[] = {
        {"a pipe alone", {pipe}, {pipe}, "b.wav=bb|"},
        {"a pipe among files", {a, pipe, c}, {pipe}, "a.cfs=a|b.wav=bb|c.txt=c|"},
        {"a folder and a pipe among files", {folder, a, pipe}, {folder, pipe}, "a.cfs=a|b.wav=bb|"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.chosen);
        Start({path});
        services.fileDialogs.ExpectOpenFiles(row.files);
        for (const QString& file : row.refused)
            services.messages.Expect(MessageExpectation{"The file " + file + kFileNotReadText +
                                                            "it is not a regular file.\n" + QFileInfo(file).fileName() +
                                                            kWillBeSkippedText,
                                                        QStringLiteral("Packwright"), platform::MessageIcon::kStop});
        View()->ListPane().ItemAs<QPushButton>(pw::kAddButton)->click();
        services.messages.VerifyAllUsed();
        EXPECT_EQ(Members(), row.members);
        Stop();
    }
}

// A file the user may not read (its mode, or a folder of another user's closed to others) is named
// with the reason and adds nothing; the files beside it are added.
TEST_F(PackwrightTest, AFileTheUserMayNotReadIsNamedWithTheReason)
{
    const QString path = WriteArchive("add.blo", {{"b.wav", "bb"}});
    const QString unreadable = WriteFile("secret.cfs", "hidden");
    ASSERT_TRUE(QDir(dir.path()).mkdir("closed"));
    const QString shut = WriteFile("closed/shut.cfs", "shut");
    GiveScratchToOrdinaryUser();
    ASSERT_TRUE(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
    // The closed folder stays the suite's when it runs as root; else it is closed to its owner too.
    ASSERT_EQ(::lchown(QFile::encodeName(Path("closed")).constData(), ::getuid(), ::getgid()), 0);
    ASSERT_TRUE(QFile::setPermissions(Path("closed"),
                                      platform::testing_support::DropsRoot()
                                          ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          : QFileDevice::Permissions()));
    EXPECT_TRUE(AsOrdinaryUser([&] {
        Start({path});
        services.fileDialogs.ExpectOpenFiles(QStringList{unreadable, WriteFile("c.txt", "c"), shut});
        for (const QString& file : {unreadable, shut})
            services.messages.Expect(MessageExpectation{"The file " + file + kFileNotReadText + "permission denied.\n" +
                                                            QFileInfo(file).fileName() + kWillBeSkippedText,
                                                        QStringLiteral("Packwright"), platform::MessageIcon::kStop});
        View()->ListPane().ItemAs<QPushButton>(pw::kAddButton)->click();
        services.messages.VerifyAllUsed();
        EXPECT_EQ(Members(), "b.wav=bb|c.txt=c|");
        Stop();
    }));
    QFile::setPermissions(Path("closed"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(PackwrightTest, RemovingEveryMemberLeavesAnEmptyArchive)
{
    const QString path = WriteArchive("remove.blo", {{"a.cfs", "1"}, {"b.cfs", "22"}, {"c.wav", "333"}});
    Start({path});
    Select({0, 2});
    View()->ListPane().ItemAs<QPushButton>(pw::kRemoveButton)->click();
    EXPECT_EQ(Members(), "b.cfs=22|");
    EXPECT_EQ(Rows(), "b.cfs 2|");
    EXPECT_FALSE(View()->ListPane().Item(pw::kRemoveButton)->isEnabled());

    // The command does nothing without a selection.
    EXPECT_FALSE(Frame()->SendCommand(pw::kRemoveFiles));
    Select({0});
    EXPECT_TRUE(Frame()->SendCommand(pw::kRemoveFiles));
    EXPECT_EQ(Doc()->Archive().Count(), 0);
    EXPECT_EQ(Rows(), "");
    Frame()->SendCommand(platform::cmd::kFileSave);
    EXPECT_EQ(ReadFile(path), QByteArray("\x02\x00\x00\x00\x00\x00\x00\x00", 8));
}

// Removing every member of a large archive at once takes one pass over the archive and one over
// the list, where a pass per member froze the window for half a minute.
TEST_F(PackwrightTest, RemovingTenThousandMembersAtOnceIsOnePass)
{
    std::vector<FixtureMember> members;
    char name[16];
    for (int i = 0; i < 10000; ++i) {
        std::snprintf(name, sizeof name, "m%05d.cfs", i);
        members.push_back({name, "x"});
    }
    const std::string bytes = BuildArchive(2, members);
    Start({WriteFile("large.blo", QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())))});
    ASSERT_EQ(List()->GetItemCount(), 10000);
    List()->selectAll();
    // The list's rows change in one block, not a row (and a pass over the list) at a time.
    int removals = 0;
    QObject::connect(List()->model(), &QAbstractItemModel::rowsAboutToBeRemoved, [&] { ++removals; });
    View()->ListPane().ItemAs<QPushButton>(pw::kRemoveButton)->click();
    EXPECT_LE(removals, 1);
    EXPECT_EQ(Doc()->Archive().Count(), 0);
    EXPECT_EQ(List()->GetItemCount(), 0);
    EXPECT_TRUE(Doc()->IsModified());
}

class ExtractTest : public PackwrightTest {
protected:
    // Answers the extract dialog with `folder` chosen in its tree, and Extract or Cancel.
    void ExpectFolder(const QString& folder, bool extract = true)
    {
        services.modal.Expect("Extract Files From blob", [folder, extract](QDialog& d) {
            auto* tree = dynamic_cast<DirTreeCtrl*>(platform::FindControl(&d, BlobDirDialog::kTree));
            ASSERT_TRUE(tree);
            tree->ExpandToPath(folder);
            EXPECT_EQ(platform::FindControlAs<QPushButton>(&d, 1)->text(), "Extract");
            platform::FindControlAs<QPushButton>(&d, extract ? 1 : 2)->click();
        });
    }
};

// A file added takes its name in the archive's encoding: the list shows it as the file was
// named, it is stored as the game's tools store it, and it extracts under the file's name again.
// A name that encoding cannot hold is refused where it would be stored.
TEST_F(ExtractTest, AnAddedFileIsNamedInTheArchivesEncoding)
{
    const QString path = WriteArchive("names.blo", {{"a.cfs", "A"}});
    Start({path});
    const QString umlauts = QString::fromUtf16(u"\u00C4\u00D6-\u00FCmlaut.txt");
    const QStringList files = {WriteFile(umlauts, "umlaut"), WriteFile(QString::fromUtf16(u"\u03A9mega.txt"), "omega")};
    services.fileDialogs.ExpectOpenFiles(files);
    // Named as it is on disk, in a refusal.
    services.messages.Expect(
        MessageExpectation{QString(kNameUnfitText) + "\n" + QString::fromUtf16(u"\u03A9mega.txt") + kWillBeSkippedText,
                           QStringLiteral("Packwright"), platform::MessageIcon::kStop});
    View()->ListPane().ItemAs<QPushButton>(pw::kAddButton)->click();
    EXPECT_EQ(Members(), "a.cfs=A|\xC4\xD6-\xFCmlaut.txt=umlaut|");
    EXPECT_EQ(List()->GetItemText(1, 0), umlauts);

    ASSERT_TRUE(QDir(dir.path()).mkpath("out"));
    const QString out = QDir(Path("out")).canonicalPath();
    Select({1});
    ExpectFolder(out);
    Frame()->SendCommand(pw::kExtractFiles);
    EXPECT_EQ(ReadFile(out + "/" + umlauts), "umlaut");
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{umlauts});

    Frame()->SendCommand(platform::cmd::kFileSave);
    EXPECT_TRUE(ReadFile(path).contains("\xC4\xD6-\xFCmlaut.txt"));
}

TEST_F(ExtractTest, SelectedMembersAreWrittenIntoTheChosenFolderAskingBeforeReplacingAFile)
{
    const QString path = WriteArchive("x.blo", {{"a.cfs", "AAA"}, {"b.wav", "BB"}, {"c.txt", "C"}});
    Start({path});
    ASSERT_TRUE(QDir(dir.path()).mkpath("out"));
    const QString out = QDir(Path("out")).canonicalPath();
    WriteFile("out/c.txt", "keep");
    Select({1, 2});
    ExpectFolder(out);
    services.modal.ExpectClose("Overwrite Warning", platform::kIdCancel);
    View()->ListPane().ItemAs<QPushButton>(pw::kExtractButton)->click();
    EXPECT_EQ(ReadFile(out + "/b.wav"), "BB");
    EXPECT_EQ(ReadFile(out + "/c.txt"), "keep");
    EXPECT_FALSE(QFile::exists(out + "/a.cfs"));

    ExpectFolder(out);
    services.modal.ExpectClose("Overwrite Warning", platform::kIdOk);
    services.modal.ExpectClose("Overwrite Warning", platform::kIdOk);
    Frame()->SendCommand(pw::kExtractFiles);
    EXPECT_EQ(ReadFile(out + "/c.txt"), "C");

    // Cancel extracts nothing.
    Select({0});
    ExpectFolder(out, false);
    Frame()->SendCommand(pw::kExtractFiles);
    EXPECT_FALSE(QFile::exists(out + "/a.cfs"));
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(ExtractTest, ExtractStaysDisabledUntilAFolderIsNamed)
{
    const QString path = WriteArchive("x.blo", {{"a.cfs", "AAA"}});
    Start({path});
    ASSERT_TRUE(QDir(dir.path()).mkpath("out"));
    const QString out = QDir(Path("out")).canonicalPath();
    Select({0});
    services.modal.Expect("Extract Files From blob", [&](QDialog& d) {
        auto* extract = platform::FindControlAs<QPushButton>(&d, 1);
        EXPECT_FALSE(extract->isEnabled()); // no folder chosen: the working folder is no answer
        extract->click();
        auto* tree = dynamic_cast<DirTreeCtrl*>(platform::FindControl(&d, BlobDirDialog::kTree));
        ASSERT_TRUE(tree);
        tree->ExpandToPath(out);
        EXPECT_TRUE(extract->isEnabled());
        extract->click();
    });
    Frame()->SendCommand(pw::kExtractFiles);
    EXPECT_EQ(ReadFile(out + "/a.cfs"), "AAA");
}

TEST_F(ExtractTest, AMemberNamedOutsideTheFolderIsRefused)
{
    // Such names can only come from an archive someone else wrote.
    const std::string bytes = BuildArchive(2, {{"../up.cfs", "evil"}, {"ok.cfs", "fine"}});
    const QString path = WriteFile("foreign.blo", QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    Start({path});
    ASSERT_TRUE(QDir(dir.path()).mkpath("out/deeper"));
    const QString out = QDir(Path("out/deeper")).canonicalPath();
    Select({0, 1});
    ExpectFolder(out);
    services.messages.Expect(QString("../up.cfs") + kCannotExtractText);
    Frame()->SendCommand(pw::kExtractFiles);
    EXPECT_EQ(ReadFile(out + "/ok.cfs"), "fine");
    EXPECT_FALSE(QFile::exists(Path("out/up.cfs")));
}

// What stands in a member's place and may not be replaced stays: a read-only file, a file whose
// mode says writable but which cannot be written (immutable), and a named pipe, which is no file
// to write into; each is refused before the overwrite is asked, the refusal says why, in a
// sentence, and names the file as it is on disk, in a folder whose name Windows-1252 cannot hold.
TEST_F(ExtractTest, WhatMayNotBeReplacedStaysAndTheRefusalSaysWhy)
{
    const QString path = WriteArchive("x.blo", {{"a.cfs", "AAA"}, {"b.wav", "BB"}, {"c.cfs", "CCC"}});
    Start({path});
    const QString omega = QString::fromUtf16(u"\u03A9ut");
    ASSERT_TRUE(QDir(dir.path()).mkpath(omega));
    const QString out = QDir(Path(omega)).canonicalPath();
    WriteFile(omega + "/a.cfs", "keep");
    ASSERT_TRUE(QFile::setPermissions(out + "/a.cfs", QFileDevice::ReadOwner));
    const QByteArray pipe = QFile::encodeName(out + "/b.wav");
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    const QString fixed = WriteFile(omega + "/c.cfs", "fixed");
    const bool immutable = platform::testing_support::SetImmutable(platform::EncodeFileName(fixed), true);
    if (immutable)
        Select({0, 1, 2});
    else
        Select({0, 1});
    ExpectFolder(out);
    // Refused before the overwrite is asked, captioned with the program's title.
    services.messages.Expect(MessageExpectation{out + "/a.cfs is read-only.", QString("Packwright")});
    services.messages.Expect(MessageExpectation{out + "/b.wav: it is not a regular file.", QString("Packwright")});
    if (immutable)
        services.messages.Expect(MessageExpectation{out + "/c.cfs is read-only.", QString("Packwright")});
    Frame()->SendCommand(pw::kExtractFiles);
    services.messages.VerifyAllUsed();
    if (immutable) {
        EXPECT_TRUE(platform::testing_support::SetImmutable(platform::EncodeFileName(fixed), false));
    }
    EXPECT_EQ(ReadFile(fixed), "fixed");
    EXPECT_EQ(ReadFile(out + "/a.cfs"), "keep");
    struct stat st {};
    ASSERT_EQ(::lstat(pipe.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 3);
}

// A member name holding a byte past ASCII, as the game's tools write them, is found again from
// its list row: it extracts under the name the list shows, in the file system's encoding, and
// it is removed.
TEST_F(ExtractTest, AMemberNamedWithAHighByteExtractsAndIsRemoved)
{
    const std::string name = "caf\xE9.wav";
    const QString path = WriteArchive("bytes.blo", {{"a.cfs", "A"}, {name, "sound"}});
    Start({path});
    EXPECT_EQ(List()->GetItemText(1, 0), QString::fromUtf16(u"caf\u00E9.wav"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("out"));
    const QString out = QDir(Path("out")).canonicalPath();
    Select({1});
    ExpectFolder(out);
    Frame()->SendCommand(pw::kExtractFiles);
    EXPECT_EQ(ReadFile(out + QString::fromUtf16(u"/caf\u00E9.wav")), "sound");
    EXPECT_FALSE(std::filesystem::exists(platform::ToFilePath(out) / name));

    Select({1});
    EXPECT_TRUE(Frame()->SendCommand(pw::kRemoveFiles));
    EXPECT_EQ(Members(), "a.cfs=A|");
    EXPECT_EQ(List()->GetItemCount(), 1);
}

// Rows are tied to their members, not to their text: two rows may read the same, and the list
// sorts without regard to case where the archive does not.
TEST_F(ExtractTest, EachRowActsOnItsOwnMember)
{
    const std::string bytes = BuildArchive(2, {{"dup.cfs", "AAA"}, {"dup.cfs", "BBB"}, {"B.cfs", "b"}, {"a.cfs", "a"}});
    const QString path = WriteFile("dup.blo", QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    Start({path});
    ASSERT_EQ(Members(), "B.cfs=b|a.cfs=a|dup.cfs=AAA|dup.cfs=BBB|");
    ASSERT_EQ(Rows(), "a.cfs 1|B.cfs 1|dup.cfs 3|dup.cfs 3|");
    ASSERT_TRUE(QDir(dir.path()).mkpath("out"));
    const QString out = QDir(Path("out")).canonicalPath();

    Select({3});
    ExpectFolder(out);
    Frame()->SendCommand(pw::kExtractFiles);
    EXPECT_EQ(ReadFile(out + "/dup.cfs"), "BBB");

    EXPECT_EQ(Rename(3, "z.cfs"), "z.cfs");
    EXPECT_EQ(Members(), "B.cfs=b|a.cfs=a|dup.cfs=AAA|z.cfs=BBB|");

    Select({1, 2});
    Frame()->SendCommand(pw::kRemoveFiles);
    EXPECT_EQ(Members(), "a.cfs=a|z.cfs=BBB|");
    EXPECT_EQ(Rows(), "a.cfs 1|z.cfs 3|");

    // A file of a name taken ignoring case replaces that member's row.
    services.fileDialogs.ExpectOpenFiles(QStringList{WriteFile("Z.cfs", "new")});
    Frame()->SendCommand(pw::kAddFiles);
    EXPECT_EQ(Members(), "Z.cfs=new|a.cfs=a|");
    EXPECT_EQ(Rows(), "a.cfs 1|Z.cfs 3|");
}

using RenameTest = PackwrightTest;

TEST_F(RenameTest, ANewLabelRenamesTheMemberUnlessRefused)
{
    const QString path = WriteArchive("r.blo", {{"sprite.cfs", "S"}, {"tune.wav", "TT"}});
    Start({path});
    const QString changeExtension = kExtensionChangeText;
    const MessageExpectation askNo{changeExtension, std::nullopt, MessageIcon::kExclamation, MessageButtons::kYesNo,
                                   platform::kIdNo};
    MessageExpectation askYes = askNo;
    askYes.answer = platform::kIdYes;

    // Letter case alone changes nothing, and asks nothing.
    EXPECT_EQ(Rename(0, "Sprite.cfs"), "sprite.cfs");
    EXPECT_FALSE(Doc()->IsModified());

    services.messages.Expect(askNo);
    EXPECT_EQ(Rename(0, "sprite.bmp"), "sprite.cfs");
    EXPECT_EQ(Members(), "sprite.cfs=S|tune.wav=TT|");

    services.messages.Expect(QString("TUNE.wav") + kNameTakenText);
    EXPECT_EQ(Rename(0, "TUNE.wav"), "sprite.cfs");

    services.messages.Expect(kNameUnsafeText);
    EXPECT_EQ(Rename(0, "../sprite.cfs"), "sprite.cfs");
    EXPECT_FALSE(Doc()->IsModified());

    services.messages.Expect(askYes);
    EXPECT_EQ(Rename(0, "hero.bmp"), "hero.bmp");
    EXPECT_EQ(Members(), "hero.bmp=S|tune.wav=TT|");
    EXPECT_TRUE(Doc()->IsModified());

    EXPECT_EQ(Rename(1, "song.wav"), "song.wav");
    EXPECT_EQ(Members(), "hero.bmp=S|song.wav=TT|");

    // A new name past ASCII is stored as the archive's bytes, and renamed again from them.
    EXPECT_EQ(Rename(1, QString::fromUtf16(u"caf\u00E9.wav")), QString::fromUtf16(u"caf\u00E9.wav"));
    EXPECT_EQ(Members(), "hero.bmp=S|caf\xE9.wav=TT|");
    EXPECT_EQ(Rename(1, "cafe.wav"), "cafe.wav");
    EXPECT_EQ(Members(), "hero.bmp=S|cafe.wav=TT|");
}

} // namespace

} // namespace packwright

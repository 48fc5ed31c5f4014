#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "editorui/companion_file.h"
#include "library/ammo_item.h"
#include "library/item_set.h"
#include "library/message_sink.h"
#include "library/nested_item.h"
#include "platform/core/regular_file.h"
#include "platform/testing_core/ordinary_user.h"
#include "platform/ui/services/after_layout.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/app/document.h"
#include "platform/ui/services/file_path.h"

using namespace editorui;

namespace {

class PlainDoc : public platform::Document {
public:
    bool OnSaveDocument(const QString&) override { return true; }
};

// The companion's default replaces the extension of the document's file name only; an untitled
// document looks in the working folder under its title.
TEST(CompanionFileTest, DefaultPathAndName)
{
    struct Case {
        const char* path;
        const char* title;
        const char* expectedPath;
        const char* expectedName;
    };
    const Case cases[] = {
        {"/games/items.itm", "items.itm", "/games/items.rpg", "items.rpg"},
        {"/games/items.v2.itm", "items.v2.itm", "/games/items.v2.rpg", "items.v2.rpg"},
        {"/games.d/items", "items", "/games.d/items.rpg", "items.rpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        PlainDoc doc;
        doc.SetPathName(c.path, false);
        doc.SetTitle(c.title);
        EXPECT_EQ(CompanionFile::DefaultPath(doc, ".rpg"), c.expectedPath);
        EXPECT_EQ(CompanionFile::DefaultName(doc, ".rpg"), c.expectedName);
    }
    PlainDoc untitled;
    untitled.SetTitle("Untitled");
    EXPECT_EQ(CompanionFile::DefaultPath(untitled, ".veh"), QDir::currentPath() + "/Untitled.veh");
    EXPECT_EQ(CompanionFile::DefaultName(untitled, ".veh"), "Untitled.veh");
}

// The item and vehicle kinds name their file in the dialog's title and the failure message; the
// messages of a cancelled dialog are the editor's own.
TEST(CompanionFileTest, ItemAndVehicleKindsNameTheirFile)
{
    const CompanionFileKind item = ItemFileKind(QStringLiteral("pick"));
    EXPECT_EQ(item.extension, ".itm");
    EXPECT_EQ(item.filter, "Item Files (*.itm)|*.itm||");
    EXPECT_EQ(item.dialogTitle, "Select the item file (.itm) to open");
    EXPECT_EQ(item.failMessage, "We couldn't load the item file (.itm) for some unknown reason.");
    EXPECT_EQ(item.pickMessage, "pick");
    EXPECT_TRUE(item.keepMessage.isEmpty());

    const CompanionFileKind vehicle = VehicleFileKind(QStringLiteral("pick"), QStringLiteral("keep"));
    EXPECT_EQ(vehicle.extension, ".veh");
    EXPECT_EQ(vehicle.filter, "Vehicle Files (*.veh)|*.veh||");
    EXPECT_EQ(vehicle.dialogTitle, "Select the vehicle file (.veh) to open");
    EXPECT_EQ(vehicle.failMessage, "We couldn't load the vehicle file (.veh) for some unknown reason.");
    EXPECT_EQ(vehicle.keepMessage, "keep");
}

class CompanionSetTest : public platform::testing_support::UiTest {
protected:
    QString Write(const QString& name, const std::string& text)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        return file.fileName();
    }

    QTemporaryDir dir;
};

std::string ItemLine(int32_t id, const char* name)
{
    library::AmmoItem item;
    item.id = id;
    item.name = name;
    return item.Line() + "\r\n";
}

// The lines a reading leaves out, its nested files' among them, are said in one message, as the
// open of a document says them; a companion is never written, so no save is spoken of, and nothing
// goes to a box of its own. The file read again as it was says nothing more; once changed on disk
// (saved again as it was, or a nested file's lines changed), it is said again.
TEST_F(CompanionSetTest, TheLinesAReadingLeavesOutAreSaidOnceWhileTheFileStaysAsItWas)
{
    library::NestedItem nested;
    nested.id = 13;
    nested.nestedFile = "more.itm";
    const std::string text =
        ItemLine(6000, "Far") + ItemLine(12, "Near") + ItemLine(-3, "Below") + nested.Line() + "\r\n";
    const QString path = Write("items.itm", text);
    const QString more = Write("more.itm", ItemLine(20, "Deep") + ItemLine(7000, "Deeper"));
    const QString message = "The file " + path +
        " holds values this editor cannot take as they are:\n"
        "Line 1, item 6000 \"Far\": the id is outside 0 to 5100, the line was not read.\n"
        "Line 3, item -3 \"Below\": the id is outside 0 to 5100, the line was not read.\n"
        "Line 2 of " +
        more + ", item 7000 \"Deeper\": the id is outside 0 to 5100, the line was not read.";
    const QString lessDeep =
        QString(message).replace(QStringLiteral("7000 \"Deeper\""), QStringLiteral("8000 \"Deeper\""));

    CompanionSet<library::ItemSet> items(ItemFileKind(QStringLiteral("pick")), NestedFiles::kRead);
    const struct {
        const char* reading;
        std::function<void()> before;
        std::optional<QString> said;
    } readings[] = {
        {"the first", [] {}, message},
        {"again, unchanged", [] {}, std::nullopt},
        {"once more, unchanged", [] {}, std::nullopt},
        {"after the file was saved again as it was",
         [&] {
             // Written beside and put in its place, as a safe save does.
             const QString saved = Write("items.new", text);
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::rename(saved, path));
         },
         message},
        {"after that, unchanged", [] {}, std::nullopt},
        {"after a nested file's line changed",
         [&] { Write("more.itm", ItemLine(20, "Deep") + ItemLine(8000, "Deeper")); }, lessDeep},
        {"again, unchanged since", [] {}, std::nullopt},
    };
    for (const auto& r : readings) {
        SCOPED_TRACE(r.reading);
        r.before();
        if (r.said)
            services.messages.Expect(platform::testing_support::MessageExpectation{
                *r.said, std::nullopt, platform::MessageIcon::kExclamation});
        const library::ItemSet* set = items.RequestAt(path, QStringLiteral("items.itm"), nullptr);
        services.messages.VerifyAllUsed();
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->Count(), 3);
        EXPECT_NE(set->FindById(20), nullptr);
    }

    // A file whose every line is read says nothing.
    Write("more.itm", ItemLine(20, "Deep"));
    Write("items.itm", ItemLine(12, "Near") + nested.Line() + "\r\n");
    ASSERT_NE(items.RequestAt(path, QStringLiteral("items.itm"), nullptr), nullptr);
}

// A companion that cannot be read (a pipe or a folder in its place) is said so once while it stays
// as it is, as the lines a reading leaves out are; once something else stands there, or the file
// was read again, it is said again.
TEST_F(CompanionSetTest, AFileThatCannotBeReadIsSaidOnceWhileItStaysAsItIs)
{
    std::vector<std::string> reports;
    const library::MessageSink previous = library::SetMessageSink([&reports](const char* text) {
        reports.emplace_back(text);
        return 0;
    });
    const QString path = Write("items.itm", ItemLine(12, "Near"));
    const std::string notRead =
        QFile::encodeName(platform::FrameworkStrings::OpenFailed(path, QString::fromLatin1(platform::kNotARegularFile)))
            .toStdString();
    const auto Clear = [&] { ASSERT_TRUE(QFile::remove(path) || QDir().rmdir(path)); };
    const std::function<void()> pipe = [&] {
        Clear();
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    };
    const std::function<void()> folder = [&] {
        Clear();
        ASSERT_TRUE(QDir().mkdir(path));
    };
    const std::function<void()> file = [&] {
        Clear();
        Write("items.itm", ItemLine(12, "Near"));
    };
    const std::function<void()> none = [] {};

    CompanionSet<library::ItemSet> items(ItemFileKind(QStringLiteral("pick")));
    const struct {
        const char* reading;
        const std::function<void()>& before;
        std::vector<std::string> said;
        bool read;
    } readings[] = {
        {"the file", none, {}, true},
        {"a pipe in its place", pipe, {notRead}, false},
        {"again", none, {}, false},
        {"once more", none, {}, false},
        {"a folder in its place", folder, {notRead}, false},
        {"again, the folder", none, {}, false},
        {"the file back", file, {}, true},
        {"a pipe again", pipe, {notRead}, false},
        {"again, the pipe", none, {}, false},
    };
    for (const auto& r : readings) {
        SCOPED_TRACE(r.reading);
        r.before();
        reports.clear();
        const library::ItemSet* set = items.RequestAt(path, QStringLiteral("items.itm"), nullptr);
        EXPECT_EQ(reports, r.said);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(items.WasRead(), r.read);
        EXPECT_EQ(set->Unread(), !r.read);
        EXPECT_EQ(set->Count(), r.read ? 1 : 0);
    }
    library::SetMessageSink(previous);
}

// At the first request the dialog is for a file that is missing; one that is there but cannot be
// read (no regular file, or one the user may not read) is refused with its name and the reason,
// once while it stays as it is, and no dialog comes.
TEST_F(CompanionSetTest, TheFirstRequestAsksOnlyForAMissingFile)
{
    std::vector<std::string> reports;
    const library::MessageSink previous = library::SetMessageSink([&reports](const char* text) {
        reports.emplace_back(text);
        return 0;
    });
    const auto refused = [](const QString& path, const char* reason) {
        return QFile::encodeName(platform::FrameworkStrings::OpenFailed(path, QString::fromLatin1(reason)))
            .toStdString();
    };
    const QString path = dir.filePath(QStringLiteral("items.itm"));
    const struct {
        const char* standing;
        std::function<void()> make;
        std::string said; // empty: a dialog, cancelled
        bool asUser = false;
    } rows[] = {
        {"nothing", [] {}, {}},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
         refused(path, platform::kNotARegularFile)},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(path)); }, refused(path, platform::kNotARegularFile)},
        {"a file of mode 000",
         [&] {
             Write(QStringLiteral("items.itm"), ItemLine(12, "Near"));
             ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
         },
         refused(path, "permission denied"), true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.standing);
        r.make();
        platform::testing_support::GiveToOrdinaryUser(platform::ToFilePath(dir.path()));
        const auto row = [&] {
            CompanionSet<library::ItemSet> items(ItemFileKind(QStringLiteral("pick")));
            for (int request = 0; request < 3; ++request) {
                SCOPED_TRACE(request);
                reports.clear();
                if (r.said.empty()) {
                    services.fileDialogs.ExpectOpen(std::nullopt);
                    services.messages.Expect(QStringLiteral("pick"));
                }
                const library::ItemSet* set = items.RequestAt(path, QStringLiteral("items.itm"), nullptr);
                services.fileDialogs.VerifyAllUsed();
                services.messages.VerifyAllUsed();
                if (r.said.empty()) {
                    EXPECT_EQ(set, nullptr);
                    continue;
                }
                ASSERT_NE(set, nullptr);
                EXPECT_TRUE(set->Unread());
                EXPECT_FALSE(items.WasRead());
                EXPECT_EQ(items.File().Path(), path);
                EXPECT_EQ(reports, request == 0 ? std::vector<std::string>{r.said} : std::vector<std::string>{});
            }
        };
        if (r.asUser) {
            EXPECT_TRUE(platform::testing_support::RunAsOrdinaryUser(row));
        } else {
            row();
        }
        ASSERT_TRUE(QFile::remove(path) || QDir().rmdir(path) || !QFileInfo::exists(path));
    }
    library::SetMessageSink(previous);
}

// A request made while a layout runs opens no dialog then: the dialog comes once the layout has
// ended, once for every request made meanwhile. A file chosen: the page is told, and its request
// then reads the file. Cancel: what the page said it lacks meanwhile is said after the dialog's
// own message, once; the next layout's request asks again.
TEST_F(CompanionSetTest, ARequestInALayoutAsksOnceAfterIt)
{
    PlainDoc doc;
    doc.SetPathName(dir.filePath(QStringLiteral("doc.lio")), false);
    doc.SetTitle(QStringLiteral("doc.lio"));
    const QString chosen = Write(QStringLiteral("chosen.itm"), ItemLine(12, "Near"));
    QWidget owner;
    CompanionSet<library::ItemSet> items(ItemFileKind(QStringLiteral("pick")));
    std::vector<const library::ItemSet*> told;
    items.SetOnAnswer([&] { told.push_back(items.Request(doc, &owner)); });

    const QString folder = dir.filePath(QStringLiteral("folder.itm"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString lacking =
        QStringLiteral("Since we couldn't open the item file for some reason,\nno item id's will appear in "
                       "the drop down list box.\nYou might want to try and fix this before you continue.");
    const struct {
        const char* answer;
        std::optional<QString> chosen;
        QStringList said;
        bool read;
    } answers[] = {
        {"cancelled", std::nullopt, {QStringLiteral("pick"), lacking}, false},
        // The refusal names the reason: no box after it says it is unknown.
        {"a folder chosen",
         folder,
         {platform::FrameworkStrings::OpenFailed(folder, QString::fromLatin1(platform::kNotARegularFile))},
         false},
        {"chosen", chosen, {}, true},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        told.clear();
        const size_t before = services.fileDialogs.Requests().size();
        {
            const platform::LayoutScope layout;
            for (int request = 0; request < 3; ++request) {
                EXPECT_EQ(items.Request(doc, &owner), nullptr);
            }
            EXPECT_TRUE(items.File().AskWaits());
            // What a page says of a file it lacks waits with the dialog, said once.
            ReportUnreadableCompanion(&owner, QStringLiteral("item"));
            ReportUnreadableCompanion(&owner, QStringLiteral("item"));
        }
        EXPECT_EQ(services.fileDialogs.Requests().size(), before);
        services.fileDialogs.ExpectOpen(a.chosen);
        for (const QString& text : a.said) {
            services.messages.Expect(text);
        }
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
        }
        services.fileDialogs.VerifyAllUsed();
        services.messages.VerifyAllUsed();
        ASSERT_EQ(told.size(), a.read ? 1u : 0u);
        if (a.read) {
            EXPECT_NE(told[0], nullptr);
        }
        EXPECT_FALSE(items.File().AskWaits());
    }
    EXPECT_EQ(services.fileDialogs.Requests().size(), 3u);
    EXPECT_EQ(items.File().Path(), chosen);
}

} // namespace

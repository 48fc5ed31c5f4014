#include <gtest/gtest.h>

#include <functional>
#include <optional>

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
        library::DamagedFileText("item", platform::ToFilePath(path).string(), platform::kNotARegularFile);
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
        EXPECT_EQ(set->Count(), r.read ? 1 : 0);
    }
    library::SetMessageSink(previous);
}

} // namespace

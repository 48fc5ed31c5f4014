// File/Import Items: the source file's records in the dialog's tree, the import list, the clash
// questions and the names and ids the copies receive.
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "editorui/import_records_dialog.h"
#include "gearsmith/tests/gearsmith_fixture.h"
#include "library/ammo_item.h"
#include "platform/testing/tree_nodes.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/controls/list_box.h"

using namespace library;
using namespace editorui;

namespace gearsmith {
namespace {

// Runs the Import Items command on a copy of the items fixture and checks which records reach the
// open set, and under which ids and names. Most tests write a source file, queue the answers for
// the file dialog, the message boxes and the import dialog, and then send the command, so the
// queued callbacks run before SendCommand returns. Two tests go round the dialog and call the
// view's commands directly. Inside the dialog the buttons follow a timer, which the tests fire by
// hand after they change a selection or the list.
class ImportItemsTest : public GearsmithTest {
protected:
    // A copy of the open file's record with another id and name.
    std::unique_ptr<ItemRecord> Variant(int fromId, int id, const std::string& name, int probability = 0) const
    {
        // The copy is parsed from the existing record's own line, so it keeps that record's kind
        // and can be changed without touching the open set. The id in fromId must exist there, as
        // the result of the lookup is used at once.
        std::unique_ptr<ItemRecord> record = ItemSet::CreateRecord(Set()->FindById(fromId)->Line());
        record->id = id;
        record->name = name;
        // Zero keeps the probability copied from the existing record; another value replaces it,
        // as -1 does for the second Twin.
        if (probability) {
            record->probability = probability;
        }
        return record;
    }
    QString WriteSource(const std::vector<std::unique_ptr<ItemRecord>>& records)
    {
        QByteArray bytes;
        for (const auto& record : records) {
            bytes += QByteArray::fromStdString(record->Line()) + "\r\n";
        }
        return WriteFile("source.itm", bytes);
    }
    const ItemRecord* Named(const std::string& name) const
    {
        for (int i = 0; i < Set()->Count(); ++i) {
            if (Set()->At(i)->name == name) {
                return Set()->At(i);
            }
        }
        return nullptr;
    }
    static const QString kIdQuestion;
    static const QString kNameQuestion;
};

// The two chained arg calls fill %1 with the id and %2 with the name, in that order. The wording
// must follow the program's own message, because the tests queue it as the text they expect.
const QString ImportItemsTest::kIdQuestion = QStringLiteral(
    "Duplicate item id for import item %1 %2.\n\nThe program can generate a new unique id number\nfor you, but this "
    "may "
    "not work all the time because\nof interrelationships between items.\n\nDo you want a new unique id generated?\nNo "
    "will skip this import item.");
const QString ImportItemsTest::kNameQuestion =
    QStringLiteral("Duplicate item name for import item %1 %2.\n\nThe program can generate a new unique name for "
                   "you.\n\nDo you want a "
                   "new unique name generated?\nNo will skip this import item.");

platform::TreeControl* TreeOf(QDialog& d)
{
    // The cast yields null when the control found is not a TreeControl.
    return qobject_cast<platform::TreeControl*>(platform::FindControl(&d, ImportRecordsDialog::kTree));
}
QPushButton* ButtonOf(QDialog& d, int id)
{
    return qobject_cast<QPushButton*>(platform::FindControl(&d, id));
}

// Moves every record node of the tree into the list, checking the button rules on the way.
void AddAll(platform::testing_support::TestServices& services, QDialog& d)
{
    // The walk relies on two things: a folder stays in the tree when its last record leaves, and a
    // click on Add takes the selected record out of its folder.
    platform::TreeControl* tree = TreeOf(d);
    QPushButton* add = ButtonOf(d, ImportRecordsDialog::kAdd);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        platform::TreeItem* folder = tree->topLevelItem(i);
        tree->SelectItem(folder);
        // The button state is brought up to date by the timer, so it has to fire between the
        // selection and the check.
        services.timers.Fire(ImportRecordsDialog::kTimer);
        EXPECT_FALSE(add->isEnabled()) << tree->GetItemText(folder).toStdString();
        while (folder->childCount() > 0) {
            // Always the first child: each click removes it and the next one moves up, until the
            // folder is empty.
            tree->SelectItem(folder->child(0));
            services.timers.Fire(ImportRecordsDialog::kTimer);
            // This must be an ASSERT. A click on a disabled button does nothing, so the child
            // count would never fall and the loop would not end.
            ASSERT_TRUE(add->isEnabled());
            add->click();
        }
    }
}

TEST_F(ImportItemsTest, DialogListsSourcesAndImportsWithTheQuestions)
{
    StartOnItems();
    std::vector<std::unique_ptr<ItemRecord>> records;
    records.push_back(Variant(1000, 1000, "Blaster"));  // id and name clash
    records.push_back(Variant(1000, 1500, "Zapper"));   // free
    records.push_back(Variant(1002, 1600, "Twin"));     // free
    records.push_back(Variant(1002, 1601, "Twin", -1)); // same name, a vehicle weapon
    records.push_back(Variant(990, 991, "Deeper"));     // nested: never listed
    const QString source = WriteSource(records);

    // All the answers are queued before the command is sent, since the file dialog, the import
    // dialog and the questions all run inside that one call.
    services.fileDialogs.ExpectOpen(source);
    services.modal.Expect("Import Items", [&](QDialog& d) {
        EXPECT_EQ(platform::ControlText(platform::FindControl(&d, ImportRecordsDialog::kSourceLabel)),
                  "Items in source.itm");
        EXPECT_EQ(services.timers.Interval(&d, ImportRecordsDialog::kTimer), 10);
        platform::TreeControl* tree = TreeOf(d);
        EXPECT_EQ(platform::testing_support::ChildTextsAt(*tree, {"Projectile Items"}),
                  (QStringList{"Blaster", "Twin", "Zapper"}));
        EXPECT_EQ(platform::testing_support::ChildTextsAt(*tree, {"Special Projectile Items"}), QStringList{"Twin"});
        EXPECT_EQ(tree->topLevelItemCount(), 13);
        QPushButton* import = ButtonOf(d, platform::kIdOk);
        QPushButton* del = ButtonOf(d, ImportRecordsDialog::kDel);
        services.timers.Fire(ImportRecordsDialog::kTimer);
        // With nothing in the import list yet there is nothing to import, so the button stays
        // disabled.
        EXPECT_FALSE(import->isEnabled());
        AddAll(services, d);
        auto* list = qobject_cast<platform::ListBox*>(platform::FindControl(&d, ImportRecordsDialog::kList));
        // Four of the five source records arrive; the nested one, 991, had no node that could be
        // added.
        ASSERT_EQ(list->GetCount(), 4);
        // Del puts an entry back under its own folder.
        list->SetSel(3, true);
        services.timers.Fire(ImportRecordsDialog::kTimer);
        EXPECT_TRUE(del->isEnabled());
        del->click();
        EXPECT_EQ(list->GetCount(), 3);
        // Zapper was the entry at position 3, which fits a list in name order: Blaster, Twin,
        // Twin, Zapper.
        EXPECT_EQ(platform::testing_support::ChildTextsAt(*tree, {"Projectile Items"}), QStringList{"Zapper"});
        tree->Expand(platform::testing_support::NodeAt(*tree, {"Projectile Items"}),
                     platform::TreeControl::Expansion::kExpand);
        ShowAndGrab(d, "gearsmith_import");
        // Only Zapper is left to move; for the emptied folders this pass just checks again that
        // Add is disabled.
        AddAll(services, d);
        services.timers.Fire(ImportRecordsDialog::kTimer);
        EXPECT_TRUE(import->isEnabled());
        import->click();
    });
    // In list order: Blaster (id Yes, name No: skipped), Twin 1600, Twin 1601 (name Yes), Zapper.
    services.messages.Expect(kIdQuestion.arg(1000).arg("Blaster"), platform::kIdYes);
    // A No here drops the record even though a new id was accepted just before.
    services.messages.Expect(kNameQuestion.arg(1000).arg("Blaster"), platform::kIdNo);
    // This name clashes with Twin 1600, which the same import added a moment earlier, and not with
    // a record of the fixture.
    services.messages.Expect(kNameQuestion.arg(1601).arg("Twin"), platform::kIdYes);
    const int count = Set()->Count();
    ASSERT_TRUE(frame->SendCommand(kImportItems));
    // Four entries less the skipped Blaster makes three.
    EXPECT_EQ(Set()->Count(), count + 3);
    ASSERT_NE(Set()->FindById(1600), nullptr);
    EXPECT_EQ(Set()->FindById(1600)->name, "Twin");
    ASSERT_NE(Set()->FindById(1601), nullptr);
    EXPECT_EQ(Set()->FindById(1601)->name, "Twin (imported 001)");
    EXPECT_EQ(Set()->FindById(1601)->probability, -1);
    EXPECT_EQ(Set()->FindById(1500)->name, "Zapper");
    // 1003 is the next free projectile id, offered to Blaster in the first question. The skipped
    // record must not have used it up.
    EXPECT_EQ(Set()->FindById(1003), nullptr);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelectedItem()), "Zapper");

    // Both answered Yes: the first free id of the kind and the first free imported name; an id
    // question answered No skips the record.
    services.fileDialogs.ExpectOpen(source);
    services.modal.Expect("Import Items", [&](QDialog& d) {
        platform::TreeControl* tree = TreeOf(d);
        for (const char* name : {"Blaster", "Zapper"}) {
            tree->SelectItem(platform::testing_support::NodeAt(*tree, {"Projectile Items", name}));
            services.timers.Fire(ImportRecordsDialog::kTimer);
            ButtonOf(d, ImportRecordsDialog::kAdd)->click();
        }
        services.timers.Fire(ImportRecordsDialog::kTimer);
        ButtonOf(d, platform::kIdOk)->click();
    });
    services.messages.Expect(kIdQuestion.arg(1000).arg("Blaster"), platform::kIdYes);
    // The name question still shows the source id 1000, although the copy has been granted a new
    // one.
    services.messages.Expect(kNameQuestion.arg(1000).arg("Blaster"), platform::kIdYes);
    // Id 1500 is taken since the first import. The No ends the matter for this record, so no name
    // question follows.
    services.messages.Expect(kIdQuestion.arg(1500).arg("Zapper"), platform::kIdNo);
    ASSERT_TRUE(frame->SendCommand(kImportItems));
    ASSERT_NE(Set()->FindById(1003), nullptr);
    EXPECT_EQ(Set()->FindById(1003)->name, "Blaster (imported 001)");
    // The three records of the first import plus Blaster under 1003.
    EXPECT_EQ(Set()->Count(), count + 4);
}

// The open file as the source, or Cancel anywhere: nothing changes.
TEST_F(ImportItemsTest, SameFileAndCancel)
{
    StartOnItems();
    const int count = Set()->Count();
    services.fileDialogs.ExpectOpen(itemsPath);
    // No import dialog is queued for this attempt: the message alone ends it.
    services.messages.Expect("Import file cannot be the same as the current file.");
    ASSERT_TRUE(frame->SendCommand(kImportItems));
    // An empty optional stands for a file dialog that was cancelled.
    services.fileDialogs.ExpectOpen(std::nullopt);
    ASSERT_TRUE(frame->SendCommand(kImportItems));
    // The same contents under another path are accepted, so the check on the source is about which
    // file it is and not about what it holds.
    services.fileDialogs.ExpectOpen(WriteFile("other.itm", ReadFile(itemsPath)));
    // Enter and Escape do not end the dialog; Cancel does.
    services.modal.Expect("Import Items", [](QDialog& d) {
        int finished = 0;
        QObject::connect(&d, &QDialog::finished, [&finished] { ++finished; });
        for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            // sendEvent delivers the key before it returns, so the counter is settled when it is
            // checked.
            QCoreApplication::sendEvent(&d, &press);
        }
        EXPECT_EQ(finished, 0);
        ButtonOf(d, platform::kIdCancel)->click();
    });
    ASSERT_TRUE(frame->SendCommand(kImportItems));
    EXPECT_EQ(Set()->Count(), count);
    EXPECT_FALSE(Doc()->IsModified());
}

// "<name> (imported nnn)": the first number no record bears in any letter case, the base cut so
// that the whole fits 31 characters.
TEST_F(ImportItemsTest, ImportNames)
{
    StartOnItems();
    // Takes number 001 for the base Blaster only, in mixed case; Mortar below still gets 001.
    Set()->FindById(1001)->name = "blaster (IMPORTED 001)";
    const std::pair<std::string, std::string> cases[] = {
        {"Blaster", "Blaster (imported 002)"},
        {"Mortar", "Mortar (imported 001)"},
        {std::string(16, 'm'), std::string(16, 'm') + " (imported 001)"},
        {std::string(31, 'n'), std::string(16, 'n') + " (imported 001)"},
    };
    // The ending " (imported 001)" is 15 characters long, which leaves 31 - 15 = 16 for the base.
    // Sixteen letters just fit, and 31 letters are cut to 16.
    for (const auto& [name, imported] : cases) {
        EXPECT_EQ(view->Commands()->MakeImportName(name), imported) << name;
    }
}

// Ids the file cannot hold are refused; a full file stops the import and says how many were
// left.
TEST_F(ImportItemsTest, OutOfRangeIdsAndCapacity)
{
    StartOnItems();
    // Short texts tell the messages apart by their first word. The range text receives id and
    // name, the full text the number of records left out.
    const RecordImportTexts texts{"id %1 %2", "name %1 %2", "range %1 %2", "full %1", ItemSet::kMaxId};
    std::vector<std::unique_ptr<ItemRecord>> sources;
    // These records go straight to Import because a source file could not deliver them: lines with
    // ids outside 0 to 5100 are not read.
    sources.push_back(Variant(2000, 5101, "Far"));
    sources.push_back(Variant(2000, -3, "Negative"));
    sources.push_back(Variant(2000, 2500, "Near"));
    std::vector<const ItemRecord*> chosen;
    for (const auto& s : sources) {
        // Plain pointers to records that sources owns, so sources must stay alive and unchanged
        // until Import returns.
        chosen.push_back(s.get());
    }
    services.messages.Expect("range 5101 Far");
    services.messages.Expect("range -3 Negative");
    // The result counts the records added: one of three here.
    EXPECT_EQ(view->Commands()->Import(chosen, texts), 1);
    EXPECT_EQ(Set()->FindById(2500)->name, "Near");

    // Stops with exactly one place free. Ids from 3100 up keep clear of 2500 and of 2600 to 2602,
    // which this test uses itself.
    for (int id = 3100; Set()->Count() < ItemSet::kCapacity - 1; ++id) {
        auto ammo = std::make_unique<AmmoItem>();
        ammo->id = id;
        ASSERT_EQ(Set()->Add(std::move(ammo)), RecordAddResult::kAdded);
    }
    sources.clear();
    // The pointers in chosen lost their records in the line before, so both vectors are emptied
    // together before they are filled again.
    chosen.clear();
    for (int id : {2600, 2601, 2602}) {
        sources.push_back(Variant(2000, id, "Fill " + std::to_string(id)));
        chosen.push_back(sources.back().get());
    }
    // 2600 takes the last place, so 2601 and 2602 are the two left out.
    services.messages.Expect("full 2");
    EXPECT_EQ(view->Commands()->Import(chosen, texts), 1);
    EXPECT_NE(Set()->FindById(2600), nullptr);
    EXPECT_EQ(Set()->FindById(2601), nullptr);
    EXPECT_TRUE(Set()->IsFull());
}

// A source whose lines the set cannot hold says so in one message that lists them, before its
// dialog; the lines it can hold are listed there.
TEST_F(ImportItemsTest, TheSourcesRefusedLinesAreSaidInOneMessage)
{
    StartOnItems();
    std::vector<std::unique_ptr<ItemRecord>> records;
    for (int id : {6000, 6001, 6002, 6003, 6004}) {
        records.push_back(Variant(1000, id, "Far " + std::to_string(id)));
    }
    records.push_back(Variant(1000, 1500, "Zapper"));
    const QString source = WriteSource(records);
    QString said = "The file " + source + " holds values this editor cannot take as they are:";
    for (int line = 1; line <= 5; ++line) {
        const int id = 5999 + line;
        // %2 occurs twice, and the single arg call with the id fills both places.
        said += QStringLiteral("\nLine %1, item %2 \"Far %2\": the id is outside 0 to 5100, the line was not read.")
                    .arg(line)
                    .arg(id);
    }
    services.fileDialogs.ExpectOpen(source);
    services.messages.Expect(said);
    services.modal.Expect("Import Items", [&](QDialog& d) {
        // Checked inside the dialog's callback, a count of one proves that the message was shown
        // before the dialog opened.
        EXPECT_EQ(services.messages.Shown().size(), 1u) << "the dialog came before the message";
        platform::TreeControl* tree = TreeOf(d);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(platform::testing_support::ChildTextsAt(*tree, {"Projectile Items"}), QStringList{"Zapper"});
        d.reject();
    });
    ASSERT_TRUE(frame->SendCommand(kImportItems));
    services.Verify();
}

// A full file takes no more entries into the import list.
TEST_F(ImportItemsTest, AddIsDisabledWhileTheFileIsFull)
{
    StartOnItems();
    const QString source = WriteFile("other.itm", ReadFile(itemsPath));
    // Fills the set in memory only; the source was copied from the file on disk beforehand and
    // still holds the fixture's records.
    for (int id = 3100; !Set()->IsFull(); ++id) {
        auto ammo = std::make_unique<AmmoItem>();
        ammo->id = id;
        ASSERT_EQ(Set()->Add(std::move(ammo)), RecordAddResult::kAdded);
    }
    services.fileDialogs.ExpectOpen(source);
    services.modal.Expect("Import Items", [&](QDialog& d) {
        platform::TreeControl* tree = TreeOf(d);
        // A record node is selected, which would enable Add if the set had room, so the disabled
        // button can only come from the full set.
        tree->SelectItem(platform::testing_support::NodeAt(*tree, {"Projectile Items", "Blaster"}));
        services.timers.Fire(ImportRecordsDialog::kTimer);
        EXPECT_FALSE(ButtonOf(d, ImportRecordsDialog::kAdd)->isEnabled());
        ButtonOf(d, platform::kIdCancel)->click();
    });
    ASSERT_TRUE(frame->SendCommand(kImportItems));
}

} // namespace
} // namespace gearsmith

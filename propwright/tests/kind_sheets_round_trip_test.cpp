/*
 * Checks that showing an object in its property sheet changes nothing. One test runs the
 * application on a copy of the samples and walks its tree, so selection, the kind's sheet and
 * saving all take part; the other builds pages straight from the sheet table over a host double.
 * In both, a page is activated and posted work is run before the record is stored in validate
 * mode, where 1 means accepted, and in compare mode, where 0 means no difference.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <set>

#include "editorui/tests/record_editor_fixture.h"
#include "kind_page_fixture.h"
#include "platform/testing/tree_nodes.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/tree_control.h"
#include "propwright/lio_prop_sheet.h"
#include "propwright/lio_sheet_table.h"
#include "propwright/text_prop_page.h"
#include "propwright/lio_tree.h"
#include "propwright/main_frame.h"
#include "propwright/propwright_app.h"
#include "propwright/propwright_resources.h"
#include "propwright/propwright_view.h"

namespace propwright {

namespace {

class KindSheetsRoundTripTest : public RecordEditorTest<CPropwrightApp> {
protected:
    KindSheetsRoundTripTest() : RecordEditorTest(InstallResources, QStringLiteral("Propwright")) {}

    // A copy of the objects file, with the sample item, vehicle and skill files beside it.
    QString CopyWithCompanions(const QString& source)
    {
        // For samples/kestrion.lio the base is "kestrion", so the copies are kestrion.lio,
        // kestrion.itm, kestrion.veh and kestrion.rpg.
        QString base = QFileInfo(source).completeBaseName();
        QString path = dir.filePath(base + ".lio");
        EXPECT_TRUE(QFile::copy(source, path));
        // QFile::copy carries the source's permissions over, so a read-only sample would otherwise
        // give a copy that the save cannot write.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        for (const char* extension : {".itm", ".veh", ".rpg"}) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion") + extension,
                                    dir.filePath(base + extension)));
        }
        return path;
    }
};

// Every object of the sample, each page of its sheet shown and read, compares unchanged, and the
// file saved after that is the file read.
TEST_F(KindSheetsRoundTripTest, EveryKindComparesUnchangedAndSavesTheSameBytes)
{
    QString path = CopyWithCompanions(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.lio"));
    ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs, path}));
    auto* frame = static_cast<CMainFrame*>(app->MainWindow());
    CPropwrightView* view = frame->View();
    platform::TreeControl& tree = *view->Tree();
    const QByteArray before = ReadFile(path);
    std::set<int> kinds;
    for (const QString& folder : platform::testing_support::ChildTextsAt(tree, {})) {
        for (const QString& object : platform::testing_support::ChildTextsAt(tree, {folder})) {
            SCOPED_TRACE((folder + "/" + object).toStdString());
            ASSERT_TRUE(tree.SelectItem(platform::testing_support::NodeAt(tree, {folder, object})));
            RunPosted();
            LioRecord* selected = view->Objects()->SelectedRecord();
            ASSERT_TRUE(selected);
            LioPropSheet* sheet = view->KindSheetOf(selected->TypeCode());
            ASSERT_TRUE(sheet);
            kinds.insert(selected->TypeCode());
            EXPECT_EQ(sheet->GetPageCount(), int(sheet->Spec().pages.size()));
            for (int i = 0; i < sheet->GetPageCount(); ++i) {
                // A page that was never shown passes validation unread, so each one is activated
                // first. The store covers the whole sheet, so a later turn also checks the pages
                // shown before it.
                sheet->SetActivePage(i);
                RunPosted();
                EXPECT_EQ(sheet->StoreRecord(*selected, kStoreValidate), 1) << i;
                EXPECT_EQ(sheet->StoreRecord(*selected, kStoreCompare), 0) << i;
            }
        }
    }
    // The set holds a type code once however many objects share it, so this counts different
    // kinds, not objects.
    EXPECT_EQ(kinds.size(), 10u);
    ASSERT_TRUE(frame->SendCommand(platform::cmd::kFileSave));
    EXPECT_EQ(ReadFile(path), before);
}

// The kind pages of every object of the golden file, each shown and read, compare unchanged and
// write the line that was read.
class KindPagesGoldenTest : public KindPageTest<TextPropPage> {};

// Only the fixture's host and view are used; Open is not called, so its own sheet never gets a
// window.
TEST_F(KindPagesGoldenTest, EveryKindComparesUnchangedAndWritesItsLine)
{
    host.lios.ReadFile(KES_SOURCE_DIR "/propwright/records/tests/data/every_kind.lio");
    host.items = std::make_unique<ItemSet>(KES_SOURCE_DIR "/samples/kestrion.itm");
    host.vehicles = std::make_unique<VehicleSet>(KES_SOURCE_DIR "/samples/kestrion.veh");
    ASSERT_EQ(host.lios.Count(), 10);
    for (int r = 0; r < host.lios.Count(); ++r) {
        LioRecord& lio = *host.lios.At(r);
        SCOPED_TRACE(lio.name);
        // Taken before the record is loaded, so that a change made by loading shows as well as one
        // made by the final write.
        const std::string line = lio.WriteLine();
        const LioSheetSpec* spec = FindLioSheetSpec(lio.TypeCode());
        ASSERT_TRUE(spec);
        // A new sheet for each object, so no control can keep a value from the one before.
        RecordPropSheet<LioRecord> kindPages(QStringLiteral("Kind"));
        for (LioPageKind kind : spec->pages) {
            if (kind != LioPageKind::kLong && kind != LioPageKind::kShort && kind != LioPageKind::kSounds) {
                const LioPageSpec& page = LioPageSpecOf(kind);
                kindPages.AddRecordPage(page.make({page.caption, nullptr, false, &host, spec}));
            }
        }
        // A kind with nothing but the three page kinds left out above would pass the loop below
        // without a check.
        ASSERT_GT(kindPages.RecordPageCount(), 0);
        kindPages.Create(&view);
        kindPages.LoadRecord(lio);
        for (int i = 0; i < kindPages.GetPageCount(); ++i) {
            kindPages.SetActivePage(i);
            RunPosted();
            EXPECT_EQ(kindPages.StoreRecord(lio, kStoreValidate), 1) << i;
            EXPECT_EQ(kindPages.StoreRecord(lio, kStoreCompare), 0) << i;
        }
        // Compare mode has just found no difference; writing must still give back the same line,
        // which catches a value lost only on its way from the control into the record.
        EXPECT_EQ(kindPages.StoreRecord(lio, kStoreWrite), 0);
        EXPECT_EQ(lio.WriteLine(), line);
    }
}

} // namespace

} // namespace propwright

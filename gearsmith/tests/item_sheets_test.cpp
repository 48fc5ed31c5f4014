#include <gtest/gtest.h>

#include "editorui/graphic_prop_page.h"
#include "companion_lines.h"
#include "gearsmith/item_kind.h"
#include "library/projectile_item.h"
#include "gearsmith/item_prop_sheet.h"
#include "gearsmith_fixture.h"
#include "gearsmith/tests/checked_templates.h"
#include "platform/testing/shown_as_running.h"
#include "library/item_set.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/dialogs/property_page.h"
#include "platform/ui/dialogs/sheet_window.h"
#include "platform/ui/layout/dialog_units.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <set>

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

class ItemSheetsTest : public GearsmithTest {
protected:
    // The file as the library writes it once the graphics and sounds pages have shown its
    // records: an empty reference of a slot is named "None" / "None".
    static std::string TextWithNamedReferences(const QString& path)
    {
        ItemSet set(path.toStdString());
        for (int i = 0; i < set.Count(); ++i) {
            ItemRecord& record = *set.At(i);
            const ItemSheetSpec* spec = FindItemSheetSpec(record.TypeCode());
            for (size_t slot = 0; spec && slot < spec->graphicSlots.size(); ++slot) {
                GraphicRef& ref = *spec->graphicSlots[slot].field(record);
                if (ref.blobName.empty()) {
                    ref = GraphicRef{};
                    ref.blobName = ref.graphicName = "None";
                }
            }
            for (size_t slot = 0; spec && slot < spec->soundSlots.size(); ++slot) {
                SoundRef& ref = *spec->soundSlots[slot].field(record);
                if (ref.blobName.empty() || ref.blobName == "0") {
                    ref.blobName = ref.soundName = "None";
                }
            }
        }
        return set.FileText();
    }

    // Selects every item of the file in turn and shows every page of its sheet, so that each
    // page's controls hold the record; answers the type codes met.
    std::set<int> VisitEveryItem(const std::function<void(ItemRecord&, ItemPropSheet&)>& check)
    {
        std::set<int> kinds;
        std::vector<ItemTree::Entry> entries = view->Items()->Entries();
        for (const ItemTree::Entry& entry : entries) {
            EXPECT_TRUE(Tree().SelectItem(entry.node));
            ItemRecord* record = view->Items()->SelectedRecord();
            ItemPropSheet* sheet = record ? view->ItemSheet(record->TypeCode()) : nullptr;
            if (!sheet) {
                continue;
            }
            SCOPED_TRACE(record->name);
            kinds.insert(record->TypeCode());
            for (int i = 0; i < sheet->GetPageCount(); ++i) {
                EXPECT_TRUE(sheet->SetActivePage(i));
            }
            RunPosted();
            check(*record, *sheet);
        }
        return kinds;
    }
};

// Viewing never changes an item: every item of the samples and of the fixture with every kind
// loads into its sheet, compares equal, and written back gives the file it came from.
TEST_F(ItemSheetsTest, EveryItemRoundTripsThroughItsSheet)
{
    struct FileCase {
        QString source;
        bool everyKind;
    };
    const FileCase files[] = {
        {QStringLiteral(KES_TEST_DATA "/items.itm"), true},
        {QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.itm"), false},
        {QStringLiteral(KES_SOURCE_DIR "/samples/extras.itm"), false},
    };
    for (const FileCase& file : files) {
        SCOPED_TRACE(file.source.toStdString());
        QString path = dir.filePath(QStringLiteral("round_trip.itm"));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(file.source, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const std::string expected = TextWithNamedReferences(path);
        if (file.everyKind) {
            ASSERT_EQ(expected, ReadFile(path).toStdString());
        }
        WriteCompanions(path);
        ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs, path}));

        std::set<int> kinds = VisitEveryItem([](ItemRecord& record, ItemPropSheet& sheet) {
            EXPECT_EQ(sheet.StoreRecord(record, kStoreValidate), 1);
            EXPECT_EQ(sheet.StoreRecord(record, kStoreCompare), 0);
            EXPECT_EQ(sheet.StoreRecord(record, kStoreWrite), 0);
        });
        if (file.everyKind) {
            EXPECT_EQ(kinds.size(), ItemSheetSpecs().size());
        }
        EXPECT_FALSE(Doc()->IsModified());
        Doc()->SetModifiedFlag(true);
        ASSERT_TRUE(frame->SendCommand(platform::cmd::kFileSave));
        EXPECT_EQ(ReadFile(path).toStdString(), expected);
        app.reset();
    }
}

// Next on the first page, Back + Next between, Back + Finish on the last (Graphics, or Sounds
// where the sheet has them).
TEST_F(ItemSheetsTest, WizardButtonsFollowThePagePosition)
{
    StartOnItems();
    WriteCompanions(itemsPath);
    for (const ItemSheetSpec& spec : ItemSheetSpecs()) {
        SCOPED_TRACE(spec.typeCode);
        ItemPropSheet sheet(spec, QStringLiteral("Add"), view);
        sheet.SetWizardMode();
        int last = sheet.GetPageCount() - 1;
        ASSERT_GE(last, 1);
        EXPECT_EQ(sheet.GetPage(last), spec.soundSlots.empty() ? sheet.GraphicsPage() : sheet.SoundsPage());
        services.modal.Expect("Add", [&](QDialog& d) {
            auto& w = static_cast<platform::SheetWindow&>(d);
            QPushButton* back = w.Button(platform::kIdWizBack);
            QPushButton* next = w.Button(platform::kIdWizNext);
            QPushButton* finish = w.Button(platform::kIdWizFinish);
            for (int page = 0; page <= last; ++page) {
                SCOPED_TRACE(page);
                RunPosted();
                ASSERT_EQ(sheet.GetActiveIndex(), page);
                // The first page (General, or the vehicle maker's Vehicle page) asks for Next alone.
                EXPECT_EQ(back->isEnabled(), page > 0);
                EXPECT_EQ(next->isHidden(), page == last);
                EXPECT_EQ(finish->isHidden(), page != last);
                if (page < last) {
                    EXPECT_TRUE(next->isEnabled());
                    next->click();
                }
            }
            EXPECT_TRUE(finish->isEnabled());
            finish->click();
        });
        EXPECT_EQ(sheet.DoModal(), platform::kIdWizFinish);
    }
}

// The frame's activation reaches the preview only while the Graphics page is the one showing.
TEST_F(ItemSheetsTest, PreviewFollowsActivationOnlyOnTheGraphicsPage)
{
    StartOnItems();
    ASSERT_TRUE(Tree().SelectItem(Node({"Projectile Items", "Guns", "Blaster"})));
    ItemPropSheet* sheet = view->ItemSheet(6);
    auto* graphics = dynamic_cast<GraphicPropPage<ItemRecord>*>(sheet->GraphicsPage());
    ASSERT_TRUE(graphics);
    sheet->SetActivePage(sheet->GetPageCount() - 2);
    ASSERT_EQ(sheet->GetActivePage(), graphics);
    view->EnableGraphicPreviews(0);
    EXPECT_FALSE(graphics->Slots().Preview().IsRunning());
    view->EnableGraphicPreviews(1);
    EXPECT_TRUE(graphics->Slots().Preview().IsRunning());

    sheet->SetActivePage(0);
    view->EnableGraphicPreviews(1);
    EXPECT_FALSE(graphics->Slots().Preview().IsRunning());
}

// The layout check and the gallery see the Graphics page as the running program shows a
// projectile's, at both fonts: every control and label at its place with its texts and lines,
// and with the record's values in it the same picture.
TEST_F(ItemSheetsTest, TheCheckedGraphicsPageIsWhatTheProgramShows)
{
    // At the width the view gives its pages, as the gallery draws it.
    platform::testing_support::MadeDialogs made;
    const std::vector<platform::testing_support::CheckedTemplate> pages = GearsmithViewPages(made);
    const platform::testing_support::CheckedTemplate checked = *std::find_if(
        pages.begin(), pages.end(), [](const auto& t) { return t.dialog == GraphicSlots::kItemStyle.dialog; });
    for (const bool large : {false, true}) {
        const QFont font =
            large ? platform::testing_support::LargeDialogFont() : platform::testing_support::DefaultDialogFont();
        const platform::testing_support::ScopedApplicationFont started(font);
        StartOnItems();
        ASSERT_TRUE(Tree().SelectItem(Node(kBlaster)));
        ItemPropSheet* sheet = view->ItemSheet(library::ProjectileItem::kTypeCode);
        auto* graphics = dynamic_cast<GraphicPropPage<ItemRecord>*>(sheet->GraphicsPage());
        ASSERT_TRUE(graphics);
        ASSERT_TRUE(sheet->SetActivePage(sheet->GetPageCount() - 2));
        RunPosted();
        ASSERT_EQ(sheet->GetActivePage(), graphics);
        ASSERT_EQ(graphics->Window()->font(), font);
        // The blob and member pickers list the blob directory.
        platform::testing_support::ExpectBuiltAsRunning(checked, *graphics->Window(),
                                                        large ? QStringLiteral("gearsmith-136-large")
                                                              : QStringLiteral("gearsmith-136"),
                                                        {GraphicSlots::kBlobCombo, GraphicSlots::kGraphicCombo});
        // A page widened to its sheet.
        EXPECT_GT(graphics->Window()->width(),
                  platform::DialogUnits::FromFont(font).ToPixelsX(graphics->Template().width));
    }
}

// Tabs and slots as the table gives them: every kind has its full sheet.
TEST_F(ItemSheetsTest, TabsAndSlotsOfEveryKind)
{
    struct Case {
        int typeCode;
        QStringList tabs;
        QStringList graphicSlots;
        QStringList soundSlots;
    };
    const QStringList use{"General - 2", "Nrg Cost To Fire"};
    const Case cases[] = {
        {1, {"General - 1", "Cash", "Graphics"}, {"Icon"}, {}},
        {4, {"General - 1", "Graphics"}, {"Icon"}, {}},
        {6,
         QStringList{"General - 1"} + use +
             QStringList{"Projectile - 1", "Projectile - 2", "Damage", "Graphics", "Sounds"},
         {"Icon", "Fire", "Projectile", "Shadow", "Trail", "Explosion", "Prefire Graphic"},
         {"Firing", "Explosion", "Bounce", "PreFire"}},
        {7, QStringList{"General - 1"} + use + QStringList{"Graphics", "Sounds"}, {"Icon", "Prefire"}, {"PreFire"}},
        {8,
         QStringList{"General - 1"} + use + QStringList{"MultiUse", "Graphics", "Sounds"},
         {"Icon", "PreFire Graphic"},
         {"Firing", "PreFire"}},
        {11,
         QStringList{"General - 1"} + use + QStringList{"Repair", "Graphics", "Sounds"},
         {"Icon", "Repair", "Prefire"},
         {"Repair", "PreFire"}},
        {12,
         QStringList{"General - 1"} + use + QStringList{"Control", "Graphics", "Sounds"},
         {"Icon", "Effect", "Prefire"},
         {"Fire", "PreFire"}},
        {13, {"General - 1", "Utility", "Graphics", "Sounds"}, {"Icon"}, {"Activate"}},
        {14,
         QStringList{"General - 1"} + use + QStringList{"Item Maker", "Graphics", "Sounds"},
         {"Icon", "Prefire"},
         {"PreFire"}},
        {15, {"General - 1", "Upgrade", "Graphics"}, {"Icon"}, {}},
        {16, {"General - 1", "Skill", "Graphics"}, {"Icon"}, {}},
        {17,
         QStringList{"General - 1"} + use + QStringList{"Warp", "Graphics", "Sounds"},
         {"Icon", "Warp", "Prefire"},
         {"Warp", "PreFire"}},
    };
    ASSERT_EQ(std::size(cases), ItemSheetSpecs().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeCode);
        ItemPropSheet sheet(*FindItemSheetSpec(c.typeCode), QStringLiteral("Sheet"), nullptr);
        QStringList tabs;
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            tabs << sheet.GetPage(i)->Caption();
        }
        EXPECT_EQ(tabs, c.tabs);
        QStringList graphics;
        for (const GraphicSlotSpec& slot : sheet.Spec().graphicSlots) {
            graphics << slot.name;
        }
        EXPECT_EQ(graphics, c.graphicSlots);
        EXPECT_EQ(sheet.GraphicsPage()->SlotCount(), c.graphicSlots.size());
        QStringList sounds;
        for (const SoundSlotSpec& slot : sheet.Spec().soundSlots) {
            sounds << slot.name;
        }
        EXPECT_EQ(sounds, c.soundSlots);
        EXPECT_EQ(sheet.SoundsPage() != nullptr, !c.soundSlots.isEmpty());
    }
}

// A change in a slot other than the first is a change of the record.
TEST_F(ItemSheetsTest, AChangeInALaterSlotIsAChange)
{
    StartOnItems();
    ASSERT_TRUE(Tree().SelectItem(Node({"Projectile Items", "Guns", "Blaster"})));
    auto* record = static_cast<ProjectileItem*>(view->Items()->SelectedRecord());
    ItemPropSheet* sheet = view->ItemSheet(6);
    ProjectileItem changed = *record;
    changed.bounceSound.simultaneous = int16_t(changed.bounceSound.simultaneous + 1);
    EXPECT_EQ(sheet->StoreRecord(changed, kStoreCompare), 1);
    changed = *record;
    changed.explosionGraphic.paletteOffset = changed.explosionGraphic.paletteOffset + 1;
    EXPECT_EQ(sheet->StoreRecord(changed, kStoreCompare), 1);
    EXPECT_EQ(sheet->StoreRecord(*record, kStoreCompare), 0);
}

// Every item page is built with each control inside the page and none over another (the kit's
// slot pages are checked where they are built); with KES_GRAB_DIR set every page of every sheet
// is saved there as a picture.
TEST_F(ItemSheetsTest, EveryPageLaysOutItsControls)
{
    StartOnItems();
    WriteCompanions(itemsPath);
    VisitEveryItem([&](ItemRecord& record, ItemPropSheet& sheet) {
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            sheet.SetActivePage(i);
            QWidget* page = sheet.GetPage(i)->Window();
            ASSERT_TRUE(page);
            SCOPED_TRACE(sheet.GetPage(i)->Caption().toStdString());
            bool slotPage = sheet.GetPage(i) == sheet.GraphicsPage() || sheet.GetPage(i) == sheet.SoundsPage();
            std::vector<QWidget*> leaves;
            for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!slotPage && w->isVisible() && !qobject_cast<QGroupBox*>(w)) {
                    leaves.push_back(w);
                }
            }
            for (QWidget* w : leaves) {
                QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
                EXPECT_TRUE(page->rect().contains(r))
                    << w->metaObject()->className() << " " << w->objectName().toStdString();
            }
            for (size_t a = 0; a < leaves.size(); ++a) {
                for (size_t b = a + 1; b < leaves.size(); ++b) {
                    QRect ra(leaves[a]->mapTo(page, QPoint(0, 0)), leaves[a]->size());
                    QRect rb(leaves[b]->mapTo(page, QPoint(0, 0)), leaves[b]->size());
                    EXPECT_FALSE(ra.intersects(rb))
                        << leaves[a]->metaObject()->className() << " over " << leaves[b]->metaObject()->className();
                }
            }
            RunPosted();
            ShowAndGrab(*sheet.Window(), QStringLiteral("%1-%2").arg(record.TypeCode()).arg(i));
        }
    });
}

} // namespace

} // namespace gearsmith

#pragma once
// The commit protocol of a record editor, one suite for every program on the kit: a program
// instantiates it with its traits (its fixture, records and texts). A test sheet with a name and
// an id box stands in for the kind's own sheet, so the suite tests the tree host, not the pages.
//
//     INSTANTIATE_TYPED_TEST_SUITE_P(Gearsmith, RecordProgramProtocolTest, GearsmithProtocol);
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QStringList>
#include <string>
#include <vector>

#include "editorui/kind_sheet.h"
#include "editorui/record_prop_sheet.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/dialogs/sheet_window.h"

// A page of the kind with the fields that move a record in the tree: its name and id.
template <typename Kind, typename Base>
class ProtocolNamePage : public editorui::RecordPropPage<Kind> {
public:
    static constexpr int kName = 1001;
    static constexpr int kId = 1003;
    static constexpr int kHelp = 1005;

    explicit ProtocolNamePage(platform::PropertySheet* sheet)
        : editorui::RecordPropPage<Kind>(Template(), "General", sheet, true)
    {
        this->Bind().Text(kName, name_).MaxChars(int(Base::kNameWidth) - 1);
        this->Bind().Int(kId, id_).Range(0, 65535);
        this->TextField(name_, &Base::name, Base::kNameWidth);
        this->Field(id_, &Base::id);
        this->SetIdBox(kId);
        // As on the programs' pages, a box with help checks the page when it loses the focus.
        this->SetHelpLine(kHelp);
        this->Help(kName, "The name.");
        this->Help(kId, "The id.");
    }

private:
    static const platform::DialogTemplate& Template()
    {
        using namespace platform::dlg;
        static constexpr platform::ControlSpec kControls[] = {Edit(kName, "Name"), Edit(kId, "Id"),
                                                              Static(kHelp, "", kSunken | kHelpLine)};
        static constexpr platform::DialogTemplate kTemplate{900, "General", 360, 341, kChild, kControls};
        return kTemplate;
    }

    std::string name_;
    int id_ = 0;
};

template <typename Kind, typename Base>
class ProtocolSheet : public editorui::RecordPropSheet<Kind> {
public:
    ProtocolSheet() : editorui::RecordPropSheet<Kind>("Protocol")
    {
        this->AddRecordPage(std::make_unique<ProtocolNamePage<Kind, Base>>(this));
    }
};

// Traits give: Fixture (the program's test fixture, with Doc(), Set(), Tree(), Node(), Children()
// and the view); Kind and Record; kTypeCode (the test sheet's kind); Start(fixture); Host(view)
// (its tree host); the paths and ids of two records of the kind (first, second) and of a nested
// record with its id and name boxes; the Add Nested command with its wizard's caption, the last
// id its page takes and an id no record holds; a taken id and the message that refuses it;
// Insert(view, line); the insert cases (a line of a record with id 0 and the id it is given);
// ReadFile(path).
template <typename Traits>
class RecordProgramProtocolTest : public Traits::Fixture {
protected:
    using Page = ProtocolNamePage<typename Traits::Kind, typename Traits::Record>;

    void SetUp() override
    {
        Traits::Fixture::SetUp();
        Traits::Start(*this);
        this->view->Embedded().Add(&sheet_);
        sheet_.ShowWindow(false);
        Traits::Host(*this->view)
            .SetKindSheet(Traits::kTypeCode, editorui::KindSheet<typename Traits::Record>::Of(&sheet_));
    }
    void TearDown() override
    {
        this->app.reset();
        Traits::Fixture::TearDown();
    }

    void Select(const QStringList& path) { ASSERT_TRUE(this->Tree().SelectItem(this->Node(path))); }
    void Type(int id, const QString& text) { platform::SetControlText(FindControl(id), text); }
    QWidget* FindControl(int id)
    {
        QWidget* shown = sheet_.Window()->isVisible() ? sheet_.Window() : Traits::NestedSheet(*this->view)->Window();
        return this->template Control<QWidget>(shown, id);
    }
    QString Taken() const { return Traits::TakenIdMessage(); }
    QString AskToSave() const
    {
        return platform::FrameworkStrings::AskToSave(QFileInfo(this->Doc()->PathName()).fileName());
    }
    QByteArray FileBytes() const
    {
        QFile file(this->Doc()->PathName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ProtocolSheet<typename Traits::Kind, typename Traits::Record> sheet_;
};

TYPED_TEST_SUITE_P(RecordProgramProtocolTest);

// Leaving a record whose page fails its check: the message, the selection stays, nothing is written.
TYPED_TEST_P(RecordProgramProtocolTest, RefusedValidationKeepsTheSelection)
{
    using T = TypeParam;
    this->Select(T::Nested());
    this->Type(T::kNestedIdEdit, "12x");
    this->services.messages.Expect(platform::DataExchange::MalformedIntMessage());
    EXPECT_FALSE(this->Tree().SelectItem(this->Node(T::First())));
    EXPECT_EQ(this->Tree().GetSelectedItem(), this->Node(T::Nested()));
    EXPECT_TRUE(T::NestedSheet(*this->view)->Window()->isVisible());
    EXPECT_EQ(this->Set()->FindById(T::kNestedId)->name, platform::ToFileText(T::Nested().last()));
    EXPECT_FALSE(this->Doc()->IsModified());

    // Closing is refused the same way, and allowed once the field is right.
    this->services.messages.Expect(platform::DataExchange::MalformedIntMessage());
    this->frame->close();
    EXPECT_FALSE(this->frame->IsDestroyed());
    this->Type(T::kNestedIdEdit, QString::number(T::kNestedId));
    this->Select(T::First());
}

// Moving away without a change marks nothing; a rename renames the node in place and keeps its
// folder sorted; the document is then modified.
TYPED_TEST_P(RecordProgramProtocolTest, OnlyAChangeIsWrittenAndRenamesTheNode)
{
    using T = TypeParam;
    this->Select(T::Nested());
    this->Select(T::First());
    this->Select(T::Second());
    EXPECT_FALSE(this->Doc()->IsModified());

    this->Select(T::First());
    this->Type(TestFixture::Page::kName, "Zapper");
    this->Select(T::Second());
    EXPECT_TRUE(this->Doc()->IsModified());
    EXPECT_EQ(this->Children(T::First().mid(0, T::First().size() - 1)), T::SiblingsAfterZapper());
    EXPECT_EQ(this->Set()->FindById(T::kFirstId)->name, "Zapper");
}

// An edited id reaches the set's order; an id another record holds is refused before any record
// takes it, and a save with it on show says so and keeps the record.
TYPED_TEST_P(RecordProgramProtocolTest, EditedIdsAreFoundAndTakenIdsRefused)
{
    using T = TypeParam;
    using Page = typename TestFixture::Page;
    this->Select(T::First());
    this->Type(Page::kId, "1500");
    this->Select(T::Second());
    EXPECT_EQ(this->Set()->FindById(T::kFirstId), nullptr);
    ASSERT_NE(this->Set()->FindById(1500), nullptr);
    EXPECT_EQ(this->Set()->FindById(1500)->name, platform::ToFileText(T::First().last()));
    this->Select(T::First());
    EXPECT_EQ(platform::ControlText(this->FindControl(Page::kId)), "1500");

    this->Type(Page::kId, QString::number(T::kTakenId));
    this->Type(Page::kName, "Renamed");
    this->services.messages.Expect(this->Taken());
    EXPECT_FALSE(this->Tree().SelectItem(this->Node(T::Second())));
    EXPECT_EQ(this->Tree().GetSelectedItem(), this->Node(T::First()));
    EXPECT_EQ(this->Set()->FindById(1500)->name, platform::ToFileText(T::First().last()));

    // A save with the taken id on show stops as a refused value does: nothing is written, the
    // document stays modified and the focus is on the id.
    const QByteArray before = this->FileBytes();
    this->services.messages.Expect(this->Taken());
    ASSERT_TRUE(this->frame->SendCommand(platform::cmd::kFileSave));
    EXPECT_EQ(this->FileBytes(), before);
    EXPECT_TRUE(this->Doc()->IsModified());
    EXPECT_EQ(this->FindControl(Page::kId)->window()->focusWidget(), this->FindControl(Page::kId));
    EXPECT_EQ(this->Set()->FindById(1500)->name, platform::ToFileText(T::First().last()));

    // The same save from a document not yet modified leaves it modified: the edits are unsaved.
    this->Type(Page::kId, "1500");
    ASSERT_TRUE(this->frame->SendCommand(platform::cmd::kFileSave));
    EXPECT_FALSE(this->Doc()->IsModified());
    this->Type(Page::kId, QString::number(T::kTakenId));
    this->services.messages.Expect(this->Taken());
    ASSERT_TRUE(this->frame->SendCommand(platform::cmd::kFileSave));
    EXPECT_TRUE(this->Doc()->IsModified());
    EXPECT_NE(T::ReadFile(this->Doc()->PathName())->FindById(1500), nullptr);
}

// Save writes what the shown sheet holds although the selection never moved.
TYPED_TEST_P(RecordProgramProtocolTest, SaveWritesTheShownSheet)
{
    using T = TypeParam;
    this->Select(T::First());
    this->Type(TestFixture::Page::kName, "Saved Name");
    ASSERT_TRUE(this->frame->SendCommand(platform::cmd::kFileSave));
    EXPECT_FALSE(this->Doc()->IsModified());
    EXPECT_EQ(T::ReadFile(this->Doc()->PathName())->FindById(T::kFirstId)->name, "Saved Name");
}

// Inserting: a record without an id gets the lowest free one from its kind's first id and is
// selected; one whose id is taken is refused and never reaches the set or the tree.
TYPED_TEST_P(RecordProgramProtocolTest, InsertGivesFreeIdsAndRefusesTakenOnes)
{
    using T = TypeParam;
    for (const auto& [line, expectedId] : T::InsertCases()) {
        ASSERT_TRUE(T::Insert(*this->view, line)) << line;
        ASSERT_NE(this->Set()->FindById(expectedId), nullptr) << line;
        EXPECT_EQ(T::Host(*this->view).SelectedRecord(), this->Set()->FindById(expectedId)) << line;
    }
    EXPECT_TRUE(this->Doc()->IsModified());

    const int count = this->Set()->Count();
    this->services.messages.Expect(this->Taken());
    EXPECT_FALSE(T::Insert(*this->view, T::TakenLine()));
    EXPECT_EQ(this->Set()->Count(), count);
    EXPECT_NE(this->Set()->FindById(T::kTakenId)->name, "Twin");
}

// After a store the sheet shows what the record holds: double quotes typed are single quotes.
TYPED_TEST_P(RecordProgramProtocolTest, TheSheetShowsWhatASaveStored)
{
    using T = TypeParam;
    using Page = typename TestFixture::Page;
    this->Select(T::First());
    this->Type(Page::kName, "Say \"hi\"");
    ASSERT_TRUE(this->frame->SendCommand(platform::cmd::kFileSave));
    EXPECT_EQ(this->Set()->FindById(T::kFirstId)->name, "Say 'hi'");
    EXPECT_EQ(platform::ControlText(this->FindControl(Page::kName)), "Say 'hi'");
    EXPECT_EQ(this->Tree().GetItemText(this->Tree().GetSelectedItem()), "Say 'hi'");
}

// New, Open and a dropped file take the shown record first and then ask to save: Cancel keeps
// the document with the edit in its record, Yes saves it, a refused value stops them at once.
TYPED_TEST_P(RecordProgramProtocolTest, NewOpenAndDropCommitTheShownRecordFirst)
{
    using T = TypeParam;
    using Page = typename TestFixture::Page;
    const QString path = this->Doc()->PathName();
    const QString other = QFileInfo(path).absolutePath() + QStringLiteral("/other.") + QFileInfo(path).suffix();
    ASSERT_TRUE(QFile::copy(path, other));

    this->Select(T::First());
    this->Type(Page::kName, "Kept Edit");
    this->services.messages.Expect(this->AskToSave(), platform::kIdCancel);
    this->frame->SendCommand(platform::cmd::kFileNew);
    EXPECT_EQ(this->Doc()->PathName(), path);
    EXPECT_TRUE(this->Doc()->IsModified());
    EXPECT_EQ(this->Set()->FindById(T::kFirstId)->name, "Kept Edit");

    this->Type(Page::kName, "Opened Over");
    this->services.fileDialogs.ExpectOpen(other);
    this->services.messages.Expect(this->AskToSave(), platform::kIdCancel);
    this->frame->SendCommand(platform::cmd::kFileOpen);
    EXPECT_EQ(this->Set()->FindById(T::kFirstId)->name, "Opened Over");

    this->Type(Page::kName, "Dropped On");
    this->services.messages.Expect(this->AskToSave(), platform::kIdYes);
    // What a file dropped on the window opens.
    this->app->OpenDocumentFile(other);
    EXPECT_EQ(T::ReadFile(path)->FindById(T::kFirstId)->name, "Dropped On");
    EXPECT_EQ(this->Doc()->PathName(), other);
    EXPECT_FALSE(this->Doc()->IsModified());

    // A value the page refuses: the message, and the document stays.
    this->Select(T::Nested());
    this->Type(T::kNestedIdEdit, "12x");
    this->services.messages.Expect(platform::DataExchange::MalformedIntMessage());
    this->frame->SendCommand(platform::cmd::kFileNew);
    EXPECT_EQ(this->Doc()->PathName(), other);
    this->Type(T::kNestedIdEdit, QString::number(T::kNestedId));
}

// Add Nested shows Finish alone; Finish with an id outside the file's range or one another
// record holds is refused in place with its message, the wizard open with what was typed; a
// free id is then added.
TYPED_TEST_P(RecordProgramProtocolTest, AddWizardRefusesInPlace)
{
    using T = TypeParam;
    ASSERT_EQ(this->Set()->FindById(T::kFreeId), nullptr);
    const int count = int(this->Set()->Count());
    this->services.modal.Expect(T::AddNestedCaption(), [this, count](QDialog& d) {
        auto& w = static_cast<platform::SheetWindow&>(d);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.Button(platform::kIdWizBack)->isHidden());
        EXPECT_TRUE(w.Button(platform::kIdWizNext)->isHidden());
        QWidget* id = platform::FindControl(&d, T::kNestedIdEdit);
        QWidget* name = platform::FindControl(&d, T::kNestedNameEdit);
        ASSERT_TRUE(id && name);
        platform::SetControlText(name, QStringLiteral("Typed"));
        const struct {
            QString id;
            QString message;
        } refusals[] = {
            {QString::number(T::kNestedLastId + 1), platform::DataExchange::IntRangeMessage(0, T::kNestedLastId)},
            {QString::number(T::kTakenId), this->Taken()},
        };
        for (const auto& r : refusals) {
            platform::SetControlText(id, r.id);
            this->services.messages.Expect(r.message);
            w.Button(platform::kIdWizFinish)->click();
            EXPECT_TRUE(d.isVisible()) << r.id.toStdString();
            EXPECT_EQ(platform::ControlText(id), r.id);
            EXPECT_EQ(platform::ControlText(name), "Typed");
            EXPECT_EQ(d.focusWidget(), id);
        }
        EXPECT_EQ(int(this->Set()->Count()), count);
        platform::SetControlText(id, QString::number(T::kFreeId));
        w.Button(platform::kIdWizFinish)->click();
    });
    this->frame->SendCommand(T::kAddNested);
    EXPECT_EQ(int(this->Set()->Count()), count + 1);
    ASSERT_NE(this->Set()->FindById(T::kFreeId), nullptr);
    EXPECT_EQ(this->Set()->FindById(T::kFreeId)->name, "Typed");
    EXPECT_EQ(this->Set()->FindById(T::kTakenId)->name, platform::ToFileText(T::TakenName()));
    EXPECT_TRUE(this->Doc()->IsModified());
}

// A save refused for a value while the user is in another box of the page says so once: the
// focus going back into the refused box checks nothing more. (The window has been activated
// since the page showed, as a message box's closing does, so that leaving a box checks it.)
TYPED_TEST_P(RecordProgramProtocolTest, ARefusedSaveSaysSoOnce)
{
    using T = TypeParam;
    using Page = typename TestFixture::Page;
    this->ShowActive(*this->frame);
    this->Select(T::First());
    this->FindControl(Page::kName)->setFocus();
    this->LoseActivation();
    this->ShowActive(*this->frame);
    ASSERT_EQ(this->sheet_.GetPage(0)->ActiveFlag(), 1);
    ASSERT_EQ(QApplication::focusWidget(), this->FindControl(Page::kName));
    this->Type(Page::kId, "70000");
    this->services.messages.Expect(platform::DataExchange::IntRangeMessage(0, 65535));
    this->TypeKey(this->frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), this->FindControl(Page::kId));
    EXPECT_EQ(this->services.messages.Shown().size(), 1u);
    this->Type(Page::kId, QString::number(T::kFirstId));
}

// Cancel closes an Add wizard whatever its boxes hold: a click on it checks nothing, though
// leaving the id box for another box does.
TYPED_TEST_P(RecordProgramProtocolTest, CancelLeavesAWizardHoldingARefusedId)
{
    using T = TypeParam;
    const int count = int(this->Set()->Count());
    this->services.modal.Expect(T::AddNestedCaption(), [this](QDialog& d) {
        auto& w = static_cast<platform::SheetWindow&>(d);
        this->ShowActive(d);
        QWidget* id = platform::FindControl(&d, T::kNestedIdEdit);
        ASSERT_TRUE(id);
        id->setFocus();
        platform::SetControlText(id, QString::number(T::kNestedLastId + 1));
        this->services.messages.Expect(platform::DataExchange::IntRangeMessage(0, T::kNestedLastId));
        this->TypeKey(&d, Qt::Key_Tab);
        ASSERT_EQ(d.focusWidget(), id);
        QTest::mouseClick(w.Button(platform::kIdCancel), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    this->frame->SendCommand(T::kAddNested);
    EXPECT_EQ(this->services.messages.Shown().size(), 1u);
    EXPECT_EQ(int(this->Set()->Count()), count);
}

REGISTER_TYPED_TEST_SUITE_P(RecordProgramProtocolTest, RefusedValidationKeepsTheSelection,
                            OnlyAChangeIsWrittenAndRenamesTheNode, EditedIdsAreFoundAndTakenIdsRefused,
                            SaveWritesTheShownSheet, InsertGivesFreeIdsAndRefusesTakenOnes,
                            TheSheetShowsWhatASaveStored, NewOpenAndDropCommitTheShownRecordFirst,
                            AddWizardRefusesInPlace, ARefusedSaveSaysSoOnce, CancelLeavesAWizardHoldingARefusedId);

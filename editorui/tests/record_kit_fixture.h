/*
 * Lets a test select a record in a real tree, see its fields in a sheet and watch the edits go
 * back into the record. TestView passes the tree's notices to the host: before the selection moves
 * the host commits the sheet and may refuse, and afterwards it shows the new selection. Tree, host
 * and sheets share the view's lifetime. The record set comes from the test, which attaches it to
 * the host and fills the tree before selecting.
 */
#pragma once
// The kit around the test record set with no program: a page and a sheet of the test records, a
// tree host of the set with its folder policy, and a view holding the tree, the blank sheet and
// the record sheet, wired as a program's view wires them.
#include <QPoint>
#include <QWidget>
#include <memory>
#include <string>

#include "editorui/blank_prop_sheet.h"
#include "editorui/embedded_sheets.h"
#include "editorui/kind_sheet.h"
#include "editorui/record_prop_sheet.h"
#include "editorui/record_tree_host.h"
#include "editorui/tests/test_record_set.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/controls/tree_control.h"

namespace kit_test {

constexpr int kTreeId = 3000;
constexpr int kNameEdit = 1001;
constexpr int kGroupEdit = 1002;
constexpr int kIdEdit = 1003;

inline constexpr platform::ControlSpec kPageControls[] = {
    platform::dlg::Edit(kNameEdit, "Name"),
    platform::dlg::Edit(kGroupEdit, "Group"),
    platform::dlg::Edit(kIdEdit, "Id"),
};
inline constexpr platform::DialogTemplate kPageTemplate{900, "General", 200, 100, platform::dlg::kChild, kPageControls};

class TestPage : public editorui::RecordPropPage<TestRecord> {
public:
    // A value passes two links: Bind() ties a control to a page member, and the field calls tie
    // that member to the record. The text limits leave one place free, 15 characters for a size of
    // 16.
    explicit TestPage(platform::PropertySheet* sheet) : RecordPropPage(kPageTemplate, "General", sheet, true)
    {
        Bind().Text(kNameEdit, name_).MaxChars(15);
        Bind().Text(kGroupEdit, group_).MaxChars(15);
        Bind().Int(kIdEdit, id_).Range(0, TestRecordSet::kMaxId);
        TextField(name_, &TestRecord::name, 16);
        TextField(group_, &TestRecord::group, 16);
        Field(id_, &TestRecord::id);
    }

private:
    std::string name_;
    std::string group_;
    int id_ = 0;
};

class TestSheet : public editorui::RecordPropSheet<TestRecord> {
public:
    TestSheet() : RecordPropSheet(QStringLiteral("Test")) { AddRecordPage(std::make_unique<TestPage>(this)); }
};

// The set is a parameter so that a set with other id rules can be hosted too, but its records must
// be TestRecord, which both overrides take.
template <editorui::RecordSet Set>
class TestTreeOf : public editorui::RecordTreeHost<Set> {
public:
    using editorui::RecordTreeHost<Set>::RecordTreeHost;

protected:
    std::string GroupOf(const TestRecord& record) const override { return record.group; }
    // Filling the tree can write here as well: a record of kind 2 in group "Odd" is given
    // "General".
    void SetGroup(TestRecord& record, const std::string& group) const override { record.group = group; }
};
using TestTree = TestTreeOf<TestRecordSet>;

// Kind 1 from id 1, kind 2 from id 50 and always in the default group; other kinds in "Other".
inline editorui::RecordTreePolicy TestPolicy()
{
    editorui::RecordTreePolicy policy;
    // The third value is where the search for a free id starts: with 3, 4 and 5 taken, new records
    // of kind 1 get 1, 2 and then 6.
    policy.kinds = {{1, "Ones", 1}, {2, "Twos", 50, true}};
    policy.otherFolder = "Other";
    policy.defaultGroup = "General";
    // %1 takes the refused id and %2 the name of the record that holds it.
    policy.takenIdMessage = QStringLiteral("Id %1 belongs to \"%2\".");
    return policy;
}

class TestView : public QWidget, public platform::NotificationSink {
public:
    explicit TestView(editorui::RecordTreePolicy policy) : sheets(this)
    {
        resize(700, 400);
        platform::NotificationSink::Attach(this, this);
        sheets.Add(&blank);
        sheets.Add(&sheet);
        sheets.Arrange(QPoint(220, 0), &blank);
        tree = new platform::TreeControl(true, this);
        platform::SetControlId(tree, kTreeId);
        tree->setGeometry(0, 0, 210, 400);
        host = std::make_unique<TestTree>(*tree, sheets, std::move(policy));
        host->SetBlankSheet(&blank);
        host->SetKindSheet(1, editorui::KindSheet<TestRecord>::Of(&sheet));
        // Both kinds share one sheet object, so moving between them reloads the same controls.
        host->SetKindSheet(2, editorui::KindSheet<TestRecord>::Of(&sheet));
        On(kTreeId, platform::Notification::kSelChanging, [this](platform::NotifyEvent& event) {
            // Refusing keeps the selection on the old record, so the sheet still shows the values
            // that failed.
            if (!host->CommitSelection()) {
                event.refuse = true;
            }
        });
        On(kTreeId, platform::Notification::kSelChanged, [this] { host->ShowSelection(); });
    }
    ~TestView() override
    {
        // Detached before the host goes, since both handlers use the host and a late notice would
        // reach a null pointer.
        platform::NotificationSink::Attach(this, nullptr);
        host.reset();
    }

    editorui::BlankPropSheet blank{QStringLiteral("Blank")};
    TestSheet sheet;
    editorui::EmbeddedSheets sheets;
    platform::TreeControl* tree = nullptr;
    std::unique_ptr<TestTree> host;
};

inline std::unique_ptr<TestRecord> Record(int kind, int id, std::string name, std::string group = "General")
{
    return std::make_unique<TestRecord>(TestRecord{kind, id, std::move(name), std::move(group)});
}

} // namespace kit_test

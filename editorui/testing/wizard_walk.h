#pragma once
// Works an Add wizard as a user would: Cancel on its first page, or Next to its last page and
// Finish, typing on the way into the first shown box of a list its text.
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "platform/testing/test_services.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/app/document.h"
#include "platform/ui/app/frame_window.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/dialogs/sheet_window.h"

// `name` goes into the first shown box of `nameBoxes`, else `otherBoxes` give (control id, text)
// to try; an empty name: nothing is typed.
inline void WalkWizard(QDialog& d, const QString& name, bool cancel, const std::vector<int>& nameBoxes,
                       const std::vector<std::pair<int, QString>>& otherBoxes = {})
{
    std::vector<std::pair<int, QString>> boxes;
    for (int id : nameBoxes) {
        boxes.emplace_back(id, name);
    }
    boxes.insert(boxes.end(), otherBoxes.begin(), otherBoxes.end());
    if (name.isEmpty()) {
        boxes.clear();
    }
    auto& w = static_cast<platform::SheetWindow&>(d);
    QCoreApplication::processEvents();
    if (cancel) {
        w.Button(platform::kIdCancel)->click();
        return;
    }
    bool typed = boxes.empty();
    for (int guard = 0; guard < 20; ++guard) {
        QCoreApplication::processEvents();
        for (const auto& [id, text] : boxes) {
            if (QWidget* edit = platform::FindControl(&d, id); !typed && edit && edit->isVisible()) {
                platform::SetControlText(edit, text);
                typed = true;
            }
        }
        if (!w.Button(platform::kIdWizFinish)->isHidden()) {
            break;
        }
        w.Button(platform::kIdWizNext)->click();
    }
    ASSERT_TRUE(typed) << "none of the boxes in the wizard";
    w.Button(platform::kIdWizFinish)->click();
}

// Runs the Add command three times: Cancel, then Finish with every default (neither adds a
// record nor marks the document), then Finish after `work` typed `name`. Answers the record
// with `newId` the last run added; null (after a failure) when there is none.
template <typename Set>
auto RunAddCommand(platform::testing_support::TestServices& services, platform::FrameWindow& frame, Set& set,
                   const platform::Document& document, int command, const QString& caption, int newId,
                   void (*work)(QDialog&, const QString&, bool), const QString& name) -> decltype(set.FindById(0))
{
    EXPECT_EQ(set.FindById(newId), nullptr);
    const int count = int(set.Count());
    EXPECT_TRUE(frame.UpdateCommand(command).Enabled());
    services.modal.Expect(caption, [work](QDialog& d) { work(d, {}, true); });
    EXPECT_TRUE(frame.SendCommand(command));
    services.modal.Expect(caption, [work](QDialog& d) { work(d, {}, false); });
    EXPECT_TRUE(frame.SendCommand(command));
    EXPECT_EQ(int(set.Count()), count);
    EXPECT_FALSE(document.IsModified());

    services.modal.Expect(caption, [work, name](QDialog& d) { work(d, name, false); });
    EXPECT_TRUE(frame.SendCommand(command));
    EXPECT_EQ(int(set.Count()), count + 1);
    EXPECT_TRUE(document.IsModified());
    auto added = set.FindById(newId);
    EXPECT_NE(added, nullptr);
    return added;
}

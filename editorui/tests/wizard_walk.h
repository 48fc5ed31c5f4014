#pragma once
// Works an Add wizard as a user would: Cancel on its first page, or Next to its last page and
// Finish, typing on the way into the first shown box of a list its text.
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "platform/ui/control_lookup.h"
#include "platform/ui/control_text.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/sheet_window.h"

// `boxes`: (control id, text) in the order they are tried; empty: nothing is typed.
inline void WalkWizard(QDialog& d, bool cancel, const std::vector<std::pair<int, QString>>& boxes = {})
{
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

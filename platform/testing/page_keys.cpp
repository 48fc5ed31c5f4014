/*
 * Presses Ctrl+PageDown and Ctrl+PageUp in the visible, enabled combo boxes and sliders below a
 * root, and fails the test where a key changes the value or does not turn the page of the sheet
 * around the control. The root must be shown first, as hidden controls are passed over. Each
 * control leaves its sheet on the page it found, so the next is judged on that same page.
 */
#include "platform/testing/page_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <vector>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/slider_control.h"
#include "platform/ui/dialogs/sheet_window.h"
#include "platform/ui/layout/control_lookup.h"

namespace platform::testing_support {

namespace {

// Index and text together show a change in either, as where two entries have the same text. Any
// control that is no ComboBox is cast unchecked, so it must be a SliderControl.
QString ValueOf(const QWidget& control)
{
    if (const auto* combo = qobject_cast<const ComboBox*>(&control)) {
        return QString::number(combo->currentIndex()) + QLatin1Char(' ') + combo->Text();
    }
    return QString::number(static_cast<const SliderControl&>(control).GetPos());
}

SheetWindow* SheetOf(QWidget& control)
{
    for (QWidget* w = control.parentWidget(); w; w = w->parentWidget()) {
        if (auto* sheet = qobject_cast<SheetWindow*>(w)) {
            return sheet;
        }
    }
    return nullptr;
}

} // namespace

int ExpectPageKeysKeepValues(QWidget& root, const std::string& where)
{
    std::vector<QWidget*> controls;
    for (ComboBox* combo : root.findChildren<ComboBox*>()) {
        controls.push_back(combo);
    }
    for (SliderControl* slider : root.findChildren<SliderControl*>()) {
        controls.push_back(slider);
    }
    int tried = 0;
    for (QWidget* control : controls) {
        SheetWindow* sheet = SheetOf(*control);
        QTabBar* tabs = sheet ? sheet->Tabs() : nullptr;
        const int page = tabs ? tabs->currentIndex() : 0;
        const int pages = tabs ? tabs->count() : 1;
        if (!control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        ++tried;
        const std::string what =
            where + ", the " + control->metaObject()->className() + " " + std::to_string(ControlIdOf(control));
        struct Turn {
            Qt::Key key;
            int step;
            const char* name;
        };
        for (const Turn& t : {Turn{Qt::Key_PageDown, 1, "Ctrl+PageDown"}, Turn{Qt::Key_PageUp, -1, "Ctrl+PageUp"}}) {
            // The key pressed before may have turned the page and hidden the control, which could
            // then take no focus.
            if (tabs) {
                tabs->setCurrentIndex(page);
            }
            control->setFocus(Qt::TabFocusReason);
            QWidget* focus = QApplication::focusWidget();
            // A child may hold the focus for the control, as the edit of a combo box does. No
            // focus at all fails here too, so keyClick gets a widget.
            if (focus != control && !control->isAncestorOf(focus)) {
                ADD_FAILURE() << what << ": took no focus";
                break;
            }
            const QString before = ValueOf(*control);
            QTest::keyClick(focus, t.key, Qt::ControlModifier);
            EXPECT_EQ(ValueOf(*control), before) << what << ": " << t.name << " changed the value";
            if (tabs && pages > 1) {
                // Adding pages keeps the sum from going negative: of 3 pages, PageUp on page 0
                // expects (0 - 1 + 3) % 3 = 2.
                EXPECT_EQ(tabs->currentIndex(), (page + t.step + pages) % pages)
                    << what << ": " << t.name << " did not turn the page";
            }
        }
        if (tabs) {
            tabs->setCurrentIndex(page);
        }
    }
    return tried;
}

} // namespace platform::testing_support

#include "editorui/embedded_sheets.h"

#include <QSize>
#include <QWidget>

#include "platform/ui/property_sheet.h"

void EmbeddedSheets::Add(platform::PropertySheet* sheet)
{
    sheet->Create(view_);
    sheets_.push_back(sheet);
}

void EmbeddedSheets::Arrange(QPoint origin, platform::PropertySheet* blank)
{
    QSize largest(0, 0);
    for (platform::PropertySheet* sheet : sheets_) {
        largest = largest.expandedTo(sheet->Window()->sizeHint().expandedTo(sheet->Window()->size()));
    }
    for (platform::PropertySheet* sheet : sheets_) {
        sheet->Window()->setGeometry(QRect(origin, largest));
        sheet->ShowWindow(false);
    }
    shown_ = nullptr;
    Show(blank);
}

void EmbeddedSheets::Show(platform::PropertySheet* sheet, QWidget* focusBack)
{
    if (sheet != shown_) {
        if (shown_) {
            shown_->ShowWindow(false);
        }
        shown_ = sheet;
        if (sheet) {
            sheet->SetActivePage(0);
            sheet->ShowWindow(true);
        }
    }
    if (focusBack) {
        focusBack->setFocus();
    }
}

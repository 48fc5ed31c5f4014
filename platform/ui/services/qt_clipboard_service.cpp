/*
 * Passes plain text to and from the application's clipboard; both calls need a living
 * QGuiApplication.
 */
#include "platform/ui/services/qt_clipboard_service.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

QString QtClipboardService::Text() const
{
    return QGuiApplication::clipboard()->text();
}

void QtClipboardService::SetText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace platform

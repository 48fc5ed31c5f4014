/*
 * Declares the clipboard service that reads and writes text through Qt, holding no state.
 */
#pragma once
#include "platform/ui/services/clipboard_service.h"

namespace platform {

// QGuiApplication's clipboard.
class QtClipboardService : public ClipboardService {
public:
    QString Text() const override;
    void SetText(const QString& text) override;
};

} // namespace platform

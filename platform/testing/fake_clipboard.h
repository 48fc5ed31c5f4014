#pragma once
// A clipboard of the test's own, so tests never touch the system's.
#include "platform/ui/services/clipboard_service.h"

namespace platform::testing_support {

class FakeClipboard : public ClipboardService {
public:
    QString Text() const override { return text_; }
    void SetText(const QString& text) override { text_ = text; }

private:
    QString text_;
};

} // namespace platform::testing_support

#pragma once
// The system clipboard's text.
#include <QString>

namespace platform {

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
};

} // namespace platform

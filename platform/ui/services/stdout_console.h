#pragma once
#include "platform/ui/services/console_service.h"

namespace platform {

// Standard output, flushed after every write so that progress shows while the work runs.
class StdoutConsole : public ConsoleService {
public:
    void Write(std::string_view text) override;
    bool SeenByUser() const override;
};

} // namespace platform

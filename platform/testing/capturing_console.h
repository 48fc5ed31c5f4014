#pragma once
// Keeps what was written to the console, for the test to read.
#include <string>

#include "platform/ui/services/console_service.h"

namespace platform::testing_support {

class CapturingConsole : public ConsoleService {
public:
    void Write(std::string_view text) override { text_.append(text); }
    bool SeenByUser() const override { return seenByUser; }
    const std::string& Text() const { return text_; }
    void Clear() { text_.clear(); }

    bool seenByUser = true; // as on a terminal

private:
    std::string text_;
};

} // namespace platform::testing_support

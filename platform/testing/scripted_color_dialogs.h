#pragma once
// Colour choices answered from a script: a 0x00BBGGRR colour, or nothing for Cancel. The
// colour each dialog was opened with is kept.
#include <vector>

#include "platform/testing/answer_queue.h"
#include "platform/ui/services/color_dialog_service.h"

namespace platform::testing_support {

class ScriptedColorDialogs : public ColorDialogService {
public:
    ScriptedColorDialogs() : script_("colour dialog") {}

    ScriptedColorDialogs& Expect(std::optional<uint32_t> answer);
    std::optional<uint32_t> ChooseColor(QWidget* owner, uint32_t initial) override;

    const std::vector<uint32_t>& InitialColors() const { return initial_; }
    size_t Pending() const { return script_.Pending(); }
    void VerifyAllUsed() { script_.VerifyAllUsed(); }

private:
    AnswerQueue<std::optional<uint32_t>> script_;
    std::vector<uint32_t> initial_;
};

} // namespace platform::testing_support

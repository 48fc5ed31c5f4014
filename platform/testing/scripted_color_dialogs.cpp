/*
 * Plays back scripted colour choices in place of a real dialog: Expect queues an answer, and
 * ChooseColor records its opening colour before taking the next one.
 */
#include "platform/testing/scripted_color_dialogs.h"

#include <cstdio>

namespace platform::testing_support {

namespace {

std::string Hex(uint32_t color)
{
    // 0xFF becomes "0x0000FF"; eight digits would still fit.
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", color);
    return text;
}

} // namespace

ScriptedColorDialogs& ScriptedColorDialogs::Expect(std::optional<uint32_t> answer)
{
    script_.Push(answer, answer ? Hex(*answer) : std::string("Cancel"));
    return *this;
}

std::optional<uint32_t> ScriptedColorDialogs::ChooseColor(QWidget*, uint32_t initial)
{
    initial_.push_back(initial);
    std::optional<uint32_t> answer;
    script_.Take("colour dialog opened on " + Hex(initial), &answer);
    return answer;
}

} // namespace platform::testing_support

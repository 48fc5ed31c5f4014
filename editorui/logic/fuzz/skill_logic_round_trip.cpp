// Two checks under every program's rules. Any text, read both ways, gives results that stay
// within their fields. And numeric logic built from the input as well-formed operands joined by
// operators turns into text that converts back to the same numeric logic.
#include "editorui/logic/skill_logic.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

using namespace library;
using namespace editorui::logic;

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

struct Entry {
    int id;
    const char* name;
};
constexpr Entry kEntries[] = {{12, "Sword"}, {0, "Riding"}, {-5, "Strength"}, {-3, "Agility"}, {40, "Two Hands"}};

const SkillSet& Skills()
{
    static SkillSet* skills = [] {
        auto* s = new SkillSet;
        for (const Entry& e : kEntries) {
            auto r = std::make_unique<SkillRecord>();
            r->id = e.id;
            r->name = e.name;
            s->Add(std::move(r));
        }
        return s;
    }();
    return *skills;
}

// One operand per pair of bytes, an operator between them; the way the conversion writes it.
std::string Numeric(const uint8_t* data, size_t size, bool classId)
{
    static const char kJoins[] = {'&', '|'};
    std::string out;
    for (size_t i = 0; i + 1 < size && out.size() < 50; i += 2) {
        if (!out.empty())
            out += std::string(1, kJoins[data[i] & 1]) + " ";
        if (data[i] & 2)
            out += "! ";
        int level = data[i + 1] * 3; // 0 to 765
        switch ((data[i] >> 2) % (classId ? 4 : 3)) {
        case 0: {
            const Entry& e = kEntries[data[i + 1] % std::size(kEntries)];
            out += (e.id < 0 ? std::to_string(int64_t{e.id} * 1000 - level) : std::to_string(e.id)) + " ";
            break;
        }
        case 1: out += "@" + std::to_string(level) + " "; break;
        case 2: out += "#" + std::to_string(level) + " "; break;
        default: out += "%" + std::to_string(level); break;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (const SkillLogicRules& rules :
         {SkillLogicRules::RecordEditor(), SkillLogicRules::LevelEditor(), SkillLogicRules::ConfigEditor()}) {
        Check(SkillLogicTextToNumeric(input, Skills(), rules).size() <= rules.numericLimit);
        Check(SkillLogicNumericToText(input, Skills(), rules).size() <= rules.textLimit);

        const std::string numeric = Numeric(data, size, rules.classId);
        const std::string text = SkillLogicNumericToText(numeric, Skills(), rules);
        Check(text.find("ERROR") == std::string::npos);
        Check(numeric.size() < 63 && SkillLogicTextToNumeric(text, Skills(), rules) == numeric);
    }
    return 0;
}

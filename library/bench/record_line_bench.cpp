// Parsing the fields of 10,000 record lines, against a baseline that only splits the same lines
// at commas. The "ratio" counter is parse time over split time.
#include "library/graphic_ref.h"
#include "library/record_line.h"
#include "library/sound_ref.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using namespace library;

namespace {

// Lines shaped like item lines: numbers, quoted texts (one holding a comma), references.
std::vector<std::string> MakeLines()
{
    std::vector<std::string> lines;
    lines.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        std::string line = "6,v57," + std::to_string(i) + ",  \"Item " + std::to_string(i) +
            "\",\"Weapons\",\"1&2|3\",\"A gun, cheap and fast\",  ";
        // The values start at -500, so signs are parsed too, and every fifth one is followed by a
        // space as well as its comma.
        for (int f = 0; f < 60; ++f)
            line += std::to_string((i * 31 + f * 17) % 100000 - 500) + (f % 5 == 4 ? ", " : ",");
        line += "blob,gfx" + std::to_string(i % 100) + ",1,2,-1,20,3,4,  snd,boom,2,0,0x7F";
        lines.push_back(std::move(line));
    }
    return lines;
}

// Reads the fields in the order MakeLines writes them, since each read goes on where the last one
// stopped. The sum draws on what was read, so the parsing cannot be dropped as unused work. The
// caller lends field so that its memory can be reused from line to line.
int64_t ParseLine(const std::string& text, std::string& field)
{
    RecordLine line(text);
    int64_t sum = ReadCsvInt(line);
    ReadCsvField(field, line); // version
    sum += ReadCsvInt(line);
    for (int t = 0; t < 4; ++t) {
        ReadCsvField(field, line);
        sum += static_cast<int64_t>(field.size());
    }
    for (int f = 0; f < 60; ++f)
        sum += ReadCsvInt(line);
    GraphicRef graphic;
    ReadGraphicRef(graphic, line, GraphicRefForm::kFull);
    SoundRef sound;
    ReadSoundRef(sound, line);
    return sum + graphic.hsv + sound.simultaneous + ReadCsvInt(line);
}

// Cuts at each comma without regard to quotes, so the text "A gun, cheap and fast" counts as two
// pieces. The last piece runs to the end of the line, and an empty line counts as one.
int64_t SplitLine(const std::string& text)
{
    int64_t fields = 0;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        std::string_view piece(text.data() + start, (comma == std::string::npos ? text.size() : comma) - start);
        // Forces each piece to be really produced, or the baseline could shrink to a mere search
        // for commas.
        benchmark::DoNotOptimize(piece);
        ++fields;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return fields;
}

void BM_RecordLineFields(benchmark::State& state)
{
    // Made once, before the timed rounds, so that building the lines is in neither time.
    const std::vector<std::string> lines = MakeLines();
    std::string field;
    // The fastest round of each counts: the machine is shared, and noise only ever adds time.
    double parseSeconds = 1e9, splitSeconds = 1e9;
    // Each round times both passes over the same lines, one right after the other. The two
    // minimums may come from different rounds.
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        int64_t split = 0;
        for (const auto& l : lines)
            split += SplitLine(l);
        auto t1 = std::chrono::steady_clock::now();
        int64_t parsed = 0;
        for (const auto& l : lines)
            parsed += ParseLine(l, field);
        auto t2 = std::chrono::steady_clock::now();
        // Uses the totals after the last clock reading, so this costs neither pass any time.
        benchmark::DoNotOptimize(split);
        benchmark::DoNotOptimize(parsed);
        splitSeconds = std::min(splitSeconds, std::chrono::duration<double>(t1 - t0).count());
        parseSeconds = std::min(parseSeconds, std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio"] = parseSeconds / splitSeconds;
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_RecordLineFields)->Unit(benchmark::kMillisecond);

} // namespace

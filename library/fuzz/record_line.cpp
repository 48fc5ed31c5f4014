// Reads fields off a line until it is empty. Every field must lie inside the line, every read
// must make progress, and a reference written back must read back to itself.
#include "library/graphic_ref.h"
#include "library/record_line.h"
#include "library/record_text.h"
#include "library/sound_ref.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace library;

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

bool Clean(std::string_view text)
{
    return text.find_first_of(std::string_view("\"\r\n\0", 4)) == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the order of field kinds; the rest is the line.
    const unsigned plan = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    RecordLine line(text);
    std::string field;
    for (unsigned step = 0; !line.Empty(); ++step) {
        const size_t before = line.Rest().size();
        switch ((plan >> (2 * (step % 4))) & 3) {
        case 0: {
            std::string_view view = line.TakeField();
            Check(view.empty() ||
                  (view.data() >= text.data() && view.data() + view.size() <= text.data() + text.size()));
            break;
        }
        case 1: ReadCsvInt(line); break;
        case 2: {
            GraphicRef ref;
            ReadGraphicRef(ref, line, static_cast<GraphicRefForm>(step % 3));
            Check(ref.blobName.size() < GraphicRef::kNameWidth && ref.graphicName.size() < GraphicRef::kNameWidth);
            Check(Clean(ref.blobName) && Clean(ref.graphicName));
            std::string written = FormatGraphicRef(ref);
            RecordLine again(written);
            GraphicRef back;
            ReadGraphicRef(back, again, GraphicRefForm::kFull);
            Check(back == ref && again.Empty());
            break;
        }
        default: {
            SoundRef ref;
            ReadSoundRef(ref, line);
            ref.spare = 0;
            std::string written = FormatSoundRef(ref);
            RecordLine again(written);
            SoundRef back;
            ReadSoundRef(back, again);
            Check(back == ref && again.Empty());
            std::string_view cursor = written;
            while (NextCsvField(cursor, field))
                ;
            break;
        }
        }
        Check(line.Rest().size() < before);
        ReadSeparatedField(field, line, ';');
        Check(Clean(FitText(field, 32)));
    }
    return 0;
}

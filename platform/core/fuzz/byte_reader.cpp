// Reads a random sequence of fields; the reader must never touch memory outside the input.
#include "platform/core/byte_reader.h"

// Lets the input drive its own parse: a byte modulo 6 picks the next operation, and further bytes
// give its length or offset. Since seeks can go backwards and repeat for ever, the step cap
// guarantees an end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::ByteReader r(data, size);
    uint32_t acc = 0;
    for (int steps = 0; steps < 10000 && r.ok() && r.remaining(); ++steps) {
        switch (r.U8() % 6) {
        case 0: acc += r.U16(); break;
        case 1: acc += r.U32(); break;
        case 2: acc += static_cast<uint32_t>(r.FixedText(r.U8()).size()); break;
        case 3: r.Skip(r.U8()); break;
        case 4: {
            auto sub = r.Sub(r.U8());
            acc += sub.U32();
            break;
        }
        default:
            r.Seek(r.U16());
            if (r.pos() < 4)
                r.Skip(4);
            break;
        }
    }
    return static_cast<int>(acc & 0);
}

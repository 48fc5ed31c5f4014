/*
 * Turns texts, names and references into fixed-width bytes at the end of one growing vector. Texts
 * and names are fitted first, then padded by PutFitted. Checksum covers whatever has been added so
 * far, so the order of the calls matters.
 */
#include "library/record_block.h"

#include "library/crc32.h"
#include "library/record_text.h"

namespace library {

int32_t RecordBlock::Checksum(uint32_t key) const
{
    return static_cast<int32_t>(RecordCrc32(bytes_.data(), bytes_.size(), key));
}

void RecordBlock::PutFitted(const std::string& fitted, size_t width)
{
    // A fitted text is at most width - 1 characters: the field always holds its terminator.
    bytes_.insert(bytes_.end(), fitted.begin(), fitted.end());
    // Five characters in a width of 8 get three zeros; a text longer than the width would wrap
    // this unsigned subtraction.
    bytes_.insert(bytes_.end(), width - fitted.size(), 0);
}

void RecordBlock::Put(const Text& text)
{
    PutFitted(FitText(text.text, text.width), text.width);
}

void RecordBlock::PutName(std::string_view name, size_t width)
{
    PutFitted(FitName(name, width), width);
}

void RecordBlock::Put(const GraphicRef& ref)
{
    PutName(ref.blobName, GraphicRef::kNameWidth);
    PutName(ref.graphicName, GraphicRef::kNameWidth);
    Add(ref.lightPermutation, ref.paletteOffset, ref.hsv, ref.animationTime);
}

void RecordBlock::Put(const SoundRef& ref)
{
    PutName(ref.blobName, SoundRef::kNameWidth);
    PutName(ref.soundName, SoundRef::kNameWidth);
    Add(ref.simultaneous, ref.spare);
}

} // namespace library

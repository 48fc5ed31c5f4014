/*
 * Gathers a record's fields into one packed run of bytes and takes a CRC-32 over it. The
 * constructor puts the key in first, each add call appends at the end and returns the block for
 * chaining, and Crc covers what has been added so far, so the order of calls decides the result.
 */
#include "propwright/records/checksum_block.h"

#include "library/crc32.h"

using namespace library;

namespace propwright::records {

ChecksumBlock::ChecksumBlock(uint32_t key)
{
    Add(key);
}

ChecksumBlock& ChecksumBlock::AddText(std::string_view text, size_t width)
{
    // A field holds at most width - 1 characters and always ends in a zero.
    if (text.size() > width - 1)
        text = text.substr(0, width - 1);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    // A five-character text in a width of 24 gets 19 zeros.
    bytes_.insert(bytes_.end(), width - text.size(), 0);
    return *this;
}

ChecksumBlock& ChecksumBlock::AddGraphic(const GraphicRef& ref)
{
    AddText(ref.blobName, GraphicRef::kNameWidth);
    AddText(ref.graphicName, GraphicRef::kNameWidth);
    return Add(ref.lightPermutation).Add(ref.paletteOffset).Add(ref.hsv).Add(ref.animationTime);
}

ChecksumBlock& ChecksumBlock::AddSound(const SoundRef& ref)
{
    AddText(ref.blobName, SoundRef::kNameWidth);
    AddText(ref.soundName, SoundRef::kNameWidth);
    return Add(ref.simultaneous).Add(ref.spare);
}

uint32_t ChecksumBlock::Crc() const
{
    return Crc32(bytes_.data(), bytes_.size());
}

} // namespace propwright::records

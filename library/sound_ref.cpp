/*
 * Reads and writes a sound reference as four comma-separated fields, in the same order both ways;
 * the last is read into spare but written as a constant 0.
 */
#include "library/sound_ref.h"

#include "library/number_text.h"
#include "library/record_text.h"
#include "platform/core/c_locale.h"

namespace library {

void ReadSoundRef(SoundRef& ref, RecordLine& line)
{
    ref.blobName = ReadNameField(line, SoundRef::kNameWidth);
    ref.soundName = ReadNameField(line, SoundRef::kNameWidth);
    ReadCsvInt(line, ref.simultaneous);
    ref.spare = static_cast<int16_t>(ReadCsvInt(line));
}

void NameNumberedSound(SoundRef& ref)
{
    // A name field of "12" becomes "wav00012"; the zero padding gives numbers of up to five digits
    // names of equal length.
    ref.soundName = platform::CFormat("wav%05d", platform::ParseLeadingInt(ref.soundName));
}

void AppendSoundRef(std::string& out, const SoundRef& ref)
{
    AppendName(out, ref.blobName, SoundRef::kNameWidth);
    out += ',';
    AppendName(out, ref.soundName, SoundRef::kNameWidth);
    out += ',';
    AppendInt(out, ref.simultaneous);
    out += ",0";
}

std::string FormatSoundRef(const SoundRef& ref)
{
    std::string out;
    AppendSoundRef(out, ref);
    return out;
}

} // namespace library

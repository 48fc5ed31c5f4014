/*
 * Reads switch lines of old and current layouts, and writes and sums the record in one fixed
 * layout. ReadCommon sets the version, and each later branch asks whether that version already had
 * the field. The numbers, the logic text, the graphic and the sound are taken strictly in line
 * order, so a read moved or left out shifts all that follow it.
 */
#include "propwright/records/switch_lio.h"

#include "library/line_format.h"
#include "library/record_text.h"
#include "propwright/records/checksum_block.h"

using namespace library;

namespace propwright::records {

SwitchLio::SwitchLio(RecordLine& line)
{
    ReadCommon(line);
    // Without a mode in the line switchMode stays 0, so the ids of a line before version 9 are
    // taken as doors.
    if (version >= 9)
        ReadCsvInt(line, switchMode);
    // All 16 ids are in the line even when few are used; the unused ones are written as 0.
    for (auto& t : triggerIds)
        ReadCsvInt(line, t);
    ReadCsvInt(line, switchDelay);
    ReadCsvInt(line, useAmmoId);
    ReadCsvInt(line, useAmmoAmount);
    ReadCsvInt(line, useEnergyAmount);
    ReadCsvInt(line, autoCloseDelay);
    skillLogic = ReadTextField(line, kLogicWidth);
    // A version 2 line goes from the logic text straight to the graphic, and frequency stays -1.
    if (version >= 3)
        ReadCsvInt(line, frequency);
    // The six overrides came together in version 12; for older lines they all stay 0.
    if (version >= 12) {
        ReadCsvInt(line, ammoOverridesLogic);
        ReadCsvInt(line, ammoOverridesFrequency);
        ReadCsvInt(line, frequencyOverridesAmmo);
        ReadCsvInt(line, frequencyOverridesLogic);
        ReadCsvInt(line, logicOverridesAmmo);
        ReadCsvInt(line, logicOverridesFrequency);
    }
    ReadGraphicByVersion(graphic, line);
    ReadSoundRef(sound, line);
}

uint32_t SwitchLio::Checksum(uint32_t key) const
{
    // The common fields and the switch fields are summed as two separate keyed blocks, and the
    // unsigned addition may wrap.
    return LioRecord::Checksum(key) +
        ChecksumBlock(key)
            .Add(switchMode)
            .Add(triggerIds)
            .Add(switchDelay)
            .Add(useAmmoId)
            .Add(useAmmoAmount)
            .Add(useEnergyAmount)
            .Add(autoCloseDelay)
            .AddText(skillLogic, kLogicWidth)
            .Add(frequency)
            .Add(ammoOverridesLogic)
            .Add(ammoOverridesFrequency)
            .Add(frequencyOverridesAmmo)
            .Add(frequencyOverridesLogic)
            .Add(logicOverridesAmmo)
            .Add(logicOverridesFrequency)
            .AddGraphic(graphic)
            .AddSound(sound)
            .Crc();
}

std::string SwitchLio::WriteLine() const
{
    const auto& t = triggerIds;
    std::string out;
    // The arguments match the format by position alone: the common part, the mode, 16 ids, five
    // numbers, the logic text, the frequency, six overrides, the graphic and the sound. The logic
    // text stands in quotes, so it may hold commas.
    AppendFormat(out,
                 "%s,    %d, %d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d, %d,%d,%d,%d,%d, \"%s\",%d,  "
                 "%d,%d,%d,%d,%d,%d, %s,%s",
                 {LineArg::Raw(CommonLine()),
                  switchMode,
                  t[0],
                  t[1],
                  t[2],
                  t[3],
                  t[4],
                  t[5],
                  t[6],
                  t[7],
                  t[8],
                  t[9],
                  t[10],
                  t[11],
                  t[12],
                  t[13],
                  t[14],
                  t[15],
                  switchDelay,
                  useAmmoId,
                  useAmmoAmount,
                  useEnergyAmount,
                  autoCloseDelay,
                  LineArg::Text(skillLogic, kLogicWidth),
                  frequency,
                  ammoOverridesLogic,
                  ammoOverridesFrequency,
                  frequencyOverridesAmmo,
                  frequencyOverridesLogic,
                  logicOverridesAmmo,
                  logicOverridesFrequency,
                  graphic,
                  sound});
    return out;
}

std::string SwitchLio::WriteFileNames() const
{
    return JoinFileNames({graphic.blobName, sound.blobName});
}

} // namespace propwright::records

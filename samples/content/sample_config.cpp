/*
 * Builds the text of a sample configuration and of the help text that goes with it, section by
 * section and key by key. The help text uses the same key names, and a key with "_t" appended
 * holds that key's value type. Both are made of lines joined in one place, so their line endings
 * agree. A key added to one text should be added to the other.
 */
#include "samples/content/sample_config.h"

#include "samples/content/sample_names.h"

#include <initializer_list>
#include <string>

namespace samples {

namespace {

// Lines ended by carriage return and line feed; each section is followed by an empty line.
std::string Lines(std::initializer_list<std::string> lines)
{
    // An empty string yields a bare line ending, which is how the lists below write the empty line
    // after a section.
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// For example, "items" and "coin" give "items,coin", the start of the Cursor value.
std::string Member(const char* archive, const char* name)
{
    return std::string(archive) + "," + name;
}

} // namespace

std::string SampleConfigText()
{
    // The ids are plain numbers here and must follow the enums of the sample records: StartItem 3
    // is the Bolt Rifle, StartVehicle 1 the Rover and StartSkill 1 Driving. ScoutLogic repeats the
    // Scout skill's logic without its spaces, and AlarmBong 2 refers to Bong2.
    return Lines({
        "[Level]",
        "ItmFile=kestrion.itm",
        "VehFile=kestrion.veh",
        "RpgFile=kestrion.rpg",
        "",
        "[Game]",
        "Title=Kestrion",
        "Fullscreen=1",
        "StartCash=500",
        "Gravity=9.800000",
        "SkyColor=0x4080C0",
        "Difficulty=1",
        "",
        "[Player]",
        "StartItem=3",
        "StartVehicle=1",
        "StartSkill=1",
        "ScoutLogic=1&3&-1002",
        "Cursor=" + Member(kSampleItemArchive, kSampleCoin) + ",0,0,0,0,5",
        "",
        "[Sound]",
        "Pickup=" + Member(kSampleSoundArchive, kSampleChime),
        "AlarmBong=2",
        "",
        "[Bong]",
        "Bong1=" + Member(kSampleSoundArchive, kSampleZap),
        "Bong2=" + Member(kSampleSoundArchive, kSampleBoom),
        "",
    });
}

std::string SampleConfigHelpText()
{
    // The three file keys have no "_t" line; the other keys have one directly after their help.
    return Lines({
        "[Level]",
        "ItmFile=The item file of the level, beside this file.",
        "VehFile=The vehicle file of the level, beside this file.",
        "RpgFile=The skill file of the level, beside this file.",
        "",
        "[Game]",
        "Title=The title shown on the start screen.",
        "Title_t=0,63",
        "Fullscreen=Whether the game fills the screen.",
        "Fullscreen_t=1",
        "StartCash=The money a new player starts with.",
        "StartCash_t=2,0,100000",
        "Gravity=The pull towards the ground, in pixels per second squared.",
        "Gravity_t=3,0.5,50",
        "SkyColor=The colour of the sky behind the level.",
        "SkyColor_t=4",
        "Difficulty=How hard the enemies fight.",
        "Difficulty_t=5,Easy,Normal,Hard",
        "",
        "[Player]",
        "StartItem=The item a new player carries.",
        "StartItem_t=6",
        "StartVehicle=The vehicle a new player drives.",
        "StartVehicle_t=7",
        "StartSkill=The skill a new player knows.",
        "StartSkill_t=8",
        "ScoutLogic=What a player needs to become a scout.",
        "ScoutLogic_t=11",
        "Cursor=The graphic of the mouse cursor.",
        "Cursor_t=12",
        "",
        "[Sound]",
        "Pickup=The sound of picking an item up.",
        "Pickup_t=9",
        "AlarmBong=The bong played when the base is attacked.",
        "AlarmBong_t=10",
        "",
        "[Bong]",
        "Bong1=A sound the game plays as bong 1.",
        "Bong1_t=0",
        "Bong2=A sound the game plays as bong 2.",
        "Bong2_t=0",
        "",
    });
}

} // namespace samples

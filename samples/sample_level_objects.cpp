/*
 * Fills a set with ten level objects, one of each record type included here, with fixed ids and
 * positions. The helpers in the unnamed namespace build the parts: Object makes a record with the
 * common fields set, while Graphic and Sound make references by archive and member name.
 * FillSampleLevelObjects then sets what is special to each type and moves the record into the set.
 * It only adds, and does not clear what the set held before.
 */
#include "samples/sample_level_objects.h"

#include "propwright/records/door_lio.h"
#include "propwright/records/flag_lio.h"
#include "propwright/records/hide_lio.h"
#include "propwright/records/lio_set.h"
#include "propwright/records/nested_lio.h"
#include "propwright/records/parallax_lio.h"
#include "propwright/records/portal_lio.h"
#include "propwright/records/sound_lio.h"
#include "propwright/records/switch_lio.h"
#include "propwright/records/text_lio.h"
#include "propwright/records/warp_lio.h"
#include "samples/content/sample_names.h"

using namespace library;
using namespace propwright::records;

namespace samples {

namespace {

GraphicRef Graphic(const char* archive, const char* sprite)
{
    GraphicRef ref;
    ref.blobName = archive;
    ref.graphicName = sprite;
    return ref;
}

SoundRef Sound(const char* sound, int16_t simultaneous)
{
    // The archive is fixed, so callers can name only sounds held in kSampleSoundArchive.
    SoundRef ref;
    ref.blobName = kSampleSoundArchive;
    ref.soundName = sound;
    ref.simultaneous = simultaneous;
    return ref;
}

// Works for a type that can be made without arguments and has id, name, x and y. Returning the
// exact type lets the caller set its own fields before handing it over.
template <typename Kind>
std::unique_ptr<Kind> Object(int32_t id, const char* name, int16_t x, int16_t y)
{
    auto object = std::make_unique<Kind>();
    object->id = id;
    object->name = name;
    object->x = x;
    object->y = y;
    return object;
}

} // namespace

void FillSampleLevelObjects(LioSet& objects)
{
    auto door = Object<DoorLio>(1, "North Gate", 320, 160);
    door->width = 64;
    door->height = 16;
    door->physicsWidth = 64;
    door->physicsHeight = 16;
    door->graphic = Graphic(kSampleItemArchive, kSampleGate);
    door->openSound = Sound(kSampleChime, 1);
    door->closeSound = Sound(kSampleChime, 1);
    // The move gives up the pointer, so the fields have to be set before this call.
    objects.Add(std::move(door));

    auto lever = Object<SwitchLio>(2, "Gate Lever", 288, 200);
    // This is the id of the North Gate above; if the door's id changes, this must change with it.
    lever->triggerIds[0] = 1;
    lever->graphic = Graphic(kSampleItemArchive, kSamplePlate);
    lever->sound = Sound(kSampleZap, 1);
    objects.Add(std::move(lever));

    auto flag = Object<FlagLio>(3, "Banner", 512, 512);
    flag->graphic = Graphic(kSampleItemArchive, kSampleBook);
    flag->pickupSound = Sound(kSampleChime, 1);
    flag->dropSound = Sound(kSampleBoom, 1);
    objects.Add(std::move(flag));

    objects.Add(Object<WarpLio>(4, "Entry", 96, 96));

    auto hide = Object<HideLio>(5, "Coin Cache", 640, 320);
    hide->announceMessage = "Coins appeared";
    objects.Add(std::move(hide));

    auto portal = Object<PortalLio>(6, "Blue Portal", 704, 160);
    portal->graphic = Graphic(kSampleItemArchive, kSampleSpark);
    portal->radarGraphic = Graphic(kSampleItemArchive, kSampleCell);
    portal->sound = Sound(kSampleHum, 2);
    objects.Add(std::move(portal));

    auto sound = Object<SoundLio>(7, "Hum Box", 400, 480);
    sound->width = 200;
    sound->height = 200;
    sound->graphic = Graphic(kSampleItemArchive, kSampleBlast);
    sound->sound = Sound(kSampleHum, 1);
    objects.Add(std::move(sound));

    auto text = Object<TextLio>(8, "Welcome Sign", 128, 128);
    text->message = "Welcome to the sample level";
    objects.Add(std::move(text));

    auto parallax = Object<ParallaxLio>(9, "Clouds", 0, 0);
    // The one graphic here taken from the vehicle archive; the sprite name has to match that
    // archive.
    parallax->graphic = Graphic(kSampleVehicleArchive, kSampleTower);
    objects.Add(std::move(parallax));

    auto nested = Object<NestedLio>(10, "More Objects", 0, 0);
    nested->nestedFile = "more.lio";
    objects.Add(std::move(nested));
}

} // namespace samples

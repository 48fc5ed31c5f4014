// The checked-in samples read back with the library and hang together: every kind present, every
// id a record names held by its file, every graphic and sound found in the blob directory.
#include "library/blob_archive.h"
#include "library/control_item.h"
#include "library/item_set.h"
#include "library/multi_use_item.h"
#include "library/nested_item.h"
#include "library/projectile_item.h"
#include "library/repair_item.h"
#include "library/skill_item.h"
#include "library/skill_set.h"
#include "library/sound_device.h"
#include "library/sound_library.h"
#include "library/sprite_library.h"
#include "library/utility_item.h"
#include "library/warp_item.h"
#include "library/wave_format.h"
#include "samples/content/sample_records.h"
#include "samples/sample_writer.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/computer_vehicle.h"
#include "vehicles/dependent_vehicle.h"
#include "vehicles/vehicle_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

using namespace library;
using namespace vehicles;
using namespace samples;

namespace fs = std::filesystem;

namespace {

const fs::path kFolder = fs::path(KES_SOURCE_DIR) / "samples";
// Built from kFolder, so it has to stay below it: globals of one file are initialised in the order
// they are defined.
const std::string kBlobs = (kFolder / SampleWriter::kBlobFolder).string();

// Points into the records instead of copying the references, so it may be used only while the set
// that owns the record is alive and unchanged.
struct Refs {
    std::vector<const GraphicRef*> graphics;
    std::vector<const SoundRef*> sounds;
};

// Collects the references by asking for the record's concrete type. A graphic or sound field that
// is not listed here is never looked up by the tests, so a new field or item kind needs its entry.
Refs ItemRefs(const ItemRecord& item)
{
    Refs refs{{&item.icon}, {}};
    // Stands apart from the chain below, so that a record which is both usable and of one of the
    // kinds listed there gives its prefire references and its own.
    if (auto* u = dynamic_cast<const UsableItemRecord*>(&item)) {
        refs.graphics.push_back(&u->prefireGraphic);
        refs.sounds.push_back(&u->prefireSound);
    }
    if (auto* p = dynamic_cast<const ProjectileItem*>(&item)) {
        refs.graphics.insert(
            refs.graphics.end(),
            {&p->fireGraphic, &p->projectileGraphic, &p->shadowGraphic, &p->trailGraphic, &p->explosionGraphic});
        refs.sounds.insert(refs.sounds.end(), {&p->firingSound, &p->explosionSound, &p->bounceSound});
    } else if (auto* m = dynamic_cast<const MultiUseItem*>(&item)) {
        refs.sounds.push_back(&m->firingSound);
    } else if (auto* r = dynamic_cast<const RepairItem*>(&item)) {
        refs.graphics.push_back(&r->repairGraphic);
        refs.sounds.push_back(&r->repairSound);
    } else if (auto* c = dynamic_cast<const ControlItem*>(&item)) {
        refs.graphics.push_back(&c->effectGraphic);
        refs.sounds.push_back(&c->fireSound);
    } else if (auto* t = dynamic_cast<const UtilityItem*>(&item)) {
        refs.sounds.push_back(&t->activateSound);
    } else if (auto* w = dynamic_cast<const WarpItem*>(&item)) {
        refs.graphics.push_back(&w->warpGraphic);
        refs.sounds.push_back(&w->warpSound);
    }
    return refs;
}

// Works as ItemRefs does: the two tick graphics come from every vehicle, the rest from the first
// matching type. A vehicle of another type gives only those two.
Refs VehicleRefs(const VehicleRecord& vehicle)
{
    Refs refs{{&vehicle.groundTickGraphic, &vehicle.firingTickGraphic}, {}};
    if (auto* c = dynamic_cast<const CarVehicle*>(&vehicle)) {
        refs.graphics.insert(refs.graphics.end(),
                             {&c->rollGraphic, &c->emptyGraphic, &c->brokenGraphic, &c->thrustGraphic, &c->smokeGraphic,
                              &c->stoppedGraphic, &c->shadowGraphic});
        refs.sounds.insert(refs.sounds.end(), {&c->idleSound, &c->thrustSound, &c->rotateSound, &c->deathSound});
    } else if (auto* d = dynamic_cast<const DependentVehicle*>(&vehicle)) {
        refs.graphics.insert(refs.graphics.end(), {&d->occupiedGraphic, &d->emptyGraphic, &d->brokenGraphic});
        refs.sounds.insert(refs.sounds.end(), {&d->rotateSound, &d->elevateSound});
    } else if (auto* t = dynamic_cast<const ComputerVehicle*>(&vehicle)) {
        refs.graphics.insert(refs.graphics.end(), {&t->baseGraphic, &t->turretGraphic});
    }
    return refs;
}

// Looks every named graphic and sound up in the blob directory; answers how many were named.
int ExpectFound(const Refs& refs, const std::string& owner, SpriteLibrary& sprites, SoundLibrary& sounds)
{
    int named = 0;
    for (const GraphicRef* g : refs.graphics) {
        // "None" is the editors' own word for no graphic.
        if (g->blobName.empty() || g->blobName == "None")
            continue;
        // Counted before the lookup, so a missing graphic still counts as named. The total lets
        // the caller notice records that name next to nothing.
        ++named;
        Sprite* sprite = sprites.Find(kBlobs, g->blobName, g->graphicName);
        EXPECT_NE(sprite, nullptr) << owner << ": " << g->blobName << "," << g->graphicName;
        // EXPECT_NE does not stop the function, which lets the remaining references be checked;
        // the pointer therefore needs its own test before it is used.
        if (sprite) {
            EXPECT_GT(sprite->FrameCount(), 0) << owner << ": " << g->graphicName;
        }
    }
    for (const SoundRef* s : refs.sounds) {
        // Only an empty blob name means no sound here; the word "None" gets no special treatment
        // as it does for graphics.
        if (s->blobName.empty())
            continue;
        ++named;
        Sound* sound = sounds.Find(kBlobs, s->blobName, s->soundName, 1, false);
        EXPECT_NE(sound, nullptr) << owner << ": " << s->blobName << "," << s->soundName;
        if (sound) {
            EXPECT_GT(sound->Length(), 0) << owner << ": " << s->soundName;
        }
    }
    return named;
}

std::vector<std::string> MembersEndingWith(const BlobArchive& archive, std::string_view extension)
{
    std::vector<std::string> names;
    for (const BlobEntry& entry : archive.Entries())
        if (entry.name.ends_with(extension))
            names.push_back(entry.name);
    return names;
}

// The texts of every record of a set read back and of the set it was written from.
template <class Set, class... Fields>
void ExpectSameTexts(const Set& read, const Set& made, Fields... fields)
{
    // Guards the indexing below against sets of different length. A failing ASSERT leaves only
    // this helper, not the test that called it. Records are paired by index, so both sets must
    // hold them in the same order.
    ASSERT_EQ(read.Count(), made.Count());
    for (int32_t i = 0; i < read.Count(); ++i) {
        // Each field is a pointer to a member, applied to both records; the fold calls the lambda
        // once for every field passed. Three fields and 13 records make 39 comparisons.
        auto same = [&](auto field) { EXPECT_EQ(read.At(i)->*field, made.At(i)->*field) << made.At(i)->name; };
        (same(fields), ...);
    }
}

// Repeated kinds collapse in the set, so the result says which kinds occur, not how often; the
// tests pair it with Count.
template <class Set>
std::set<int> Kinds(const Set& set)
{
    std::set<int> kinds;
    for (int i = 0; i < set.Count(); ++i)
        kinds.insert(set.At(i)->TypeCode());
    return kinds;
}

} // namespace

TEST(SampleContent, ItemFileHoldsEveryKindAndItsNestedFile)
{
    std::ostringstream report;
    ItemSet items(kFolder / SampleWriter::kItemFile, report);
    // With 13 records and 13 different type codes below, each kind occurs exactly once.
    EXPECT_EQ(items.Count(), 13);
    EXPECT_EQ(Kinds(items), (std::set<int>{1, 4, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18}));
    std::set<std::string> categories;
    for (int i = 0; i < items.Count(); ++i)
        categories.insert(items.At(i)->category);
    EXPECT_GE(categories.size(), 4u);

    items.ReadNestedFiles(report);
    // The nested file's records join the same set, raising 13 to 15. The kinds are checked before
    // this, so they have to come from the main file alone.
    EXPECT_EQ(items.Count(), 15);
    // Both the constructor and ReadNestedFiles were given this stream, so one check covers
    // complaints from either.
    EXPECT_EQ(report.str(), "");
}

TEST(SampleContent, SkillFileHoldsSkillsAttributesAndACharacter)
{
    SkillSet skills(kFolder / SampleWriter::kSkillFile);
    ASSERT_EQ(skills.Count(), 6u);
    int attributes = 0, characters = 0;
    for (int32_t i = 0; i < skills.Count(); ++i) {
        // Attributes are told from skills by their negative id. The comparison adds 0 or 1, so
        // this counts them.
        attributes += skills.At(i)->id < 0;
        characters += skills.At(i)->price == SkillRecord::kPricePredefined;
        EXPECT_EQ(skills.At(i)->version, SkillRecord::kVersion);
    }
    EXPECT_EQ(attributes, 2);
    EXPECT_EQ(characters, 1);
    // The character's logic names skills and an attribute level the file holds.
    int32_t level = 0;
    // The level starts at 0, so the 2 expected below can only have been set by this call.
    ASSERT_NE(skills.FindByLogicOperand(-1002, &level), nullptr);
    EXPECT_EQ(level, 2);
    EXPECT_NE(skills.FindByName("Field Repair"), nullptr);
}

TEST(SampleContent, VehicleFileHoldsEveryKindAndItsNestedFile)
{
    VehicleSet vehicles(kFolder / SampleWriter::kVehicleFile);
    EXPECT_EQ(vehicles.Count(), 5);
    // Taken before the nested file is read, so the main file alone must supply all five kinds, one
    // record each.
    EXPECT_EQ(Kinds(vehicles), (std::set<int>{2, 3, 4, 5, 6}));
    vehicles.ReadNestedFiles();
    EXPECT_EQ(vehicles.Count(), 6);
}

TEST(SampleContent, NamesFitTheirFields)
{
    // A text longer than its field would come back cut.
    std::ostringstream report;
    ItemSet items(kFolder / SampleWriter::kItemFile, report);
    // Filled in memory and never passed through a file, so its texts are still whole. Nested files
    // are left unread on the other side, as their extra records would upset the count.
    ItemSet madeItems;
    FillSampleItems(madeItems);
    ExpectSameTexts(items, madeItems, &ItemRecord::name, &ItemRecord::category, &ItemRecord::description);
    SkillSet skills(kFolder / SampleWriter::kSkillFile);
    SkillSet madeSkills;
    FillSampleSkills(madeSkills);
    ExpectSameTexts(skills, madeSkills, &SkillRecord::name, &SkillRecord::category, &SkillRecord::logic);
    VehicleSet vehicles(kFolder / SampleWriter::kVehicleFile);
    VehicleSet madeVehicles;
    FillSampleVehicles(madeVehicles);
    ExpectSameTexts(vehicles, madeVehicles, &VehicleRecord::name, &VehicleRecord::description);
}

// The three files with the files their nested records name.
class AllSampleFiles : public ::testing::Test {
protected:
    // The test framework builds a new fixture for every test, so the nested files are read afresh
    // each time and no test sees another's changes.
    void SetUp() override
    {
        items.ReadNestedFiles(report);
        vehicles.ReadNestedFiles();
    }

    // Has to stay above the items: members are initialised in the order they are declared, and the
    // item set is handed this stream while it is being constructed.
    std::ostringstream report;
    ItemSet items{kFolder / SampleWriter::kItemFile, report};
    VehicleSet vehicles{kFolder / SampleWriter::kVehicleFile};
    SkillSet skills{kFolder / SampleWriter::kSkillFile};
};

TEST_F(AllSampleFiles, IdsNamedAcrossTheFilesExist)
{
    EXPECT_EQ(report.str(), "");
    // Each set is checked against the other, with the nested records already loaded by SetUp. Both
    // the answer 1 and an empty report are required.
    EXPECT_EQ(items.ValidateAll(vehicles, report), 1);
    EXPECT_EQ(vehicles.ValidateAll(items, report), 1);
    EXPECT_EQ(report.str(), "");
    for (int32_t i = 0; i < skills.Count(); ++i) {
        const SkillRecord& skill = *skills.At(i);
        // A negative id means no default vehicle and is skipped, while 0 is looked up like any
        // other id. The inventory below differs: there 0 is an empty place too.
        if (skill.defaultVehicleId >= 0) {
            EXPECT_NE(vehicles.FindById(skill.defaultVehicleId), nullptr) << skill.name;
        }
        for (int16_t item : skill.inventoryItemIds) {
            if (item > 0) {
                EXPECT_NE(items.FindById(item), nullptr) << skill.name << " gives " << item;
            }
        }
    }
    int taught = 0;
    for (int i = 0; i < items.Count(); ++i) {
        auto* s = dynamic_cast<const SkillItem*>(items.At(i));
        // For an item that teaches nothing the cast gives null and the loop runs over sixteen
        // zeros, which are all skipped; so `s` is used only when it is set. Negative ids are
        // looked up as well, since attributes have them.
        for (int32_t id : s ? s->skillIds : std::array<int32_t, 16>{}) {
            if (id != 0) {
                ++taught;
                EXPECT_NE(skills.FindById(id), nullptr) << s->name << " teaches " << id;
            }
        }
    }
    // Without this the test would pass even if no item taught anything.
    EXPECT_GT(taught, 0);
}

TEST_F(AllSampleFiles, EveryGraphicAndSoundIsInTheBlobDirectory)
{
    // Declared before the sound library, which keeps a pointer to it, so that it is destroyed
    // after the library.
    SoundDevice device(22050, 8, 1, false, false);
    SpriteLibrary sprites;
    SoundLibrary sounds(&device);
    int named = 0;
    for (int i = 0; i < items.Count(); ++i) {
        const ItemRecord& item = *items.At(i);
        // A nested item record is excused from having an icon; every other item must name one.
        if (item.TypeCode() != NestedItem::kTypeCode) {
            EXPECT_FALSE(item.icon.blobName.empty()) << item.name << " has no icon";
        }
        named += ExpectFound(ItemRefs(item), item.name, sprites, sounds);
    }
    for (int i = 0; i < vehicles.Count(); ++i)
        named += ExpectFound(VehicleRefs(*vehicles.At(i)), vehicles.At(i)->name, sprites, sounds);
    // A skill has a single graphic, its thumbnail, wrapped in a Refs so that the same lookup
    // serves it.
    for (int32_t i = 0; i < skills.Count(); ++i)
        named += ExpectFound(Refs{{&skills.At(i)->thumbnail}, {}}, skills.At(i)->name, sprites, sounds);
    EXPECT_GT(named, 40);
    // All three archives are used, sprites and sounds from the mixed one alike.
    EXPECT_EQ(sprites.ArchiveCount(), 2);
    // Sounds come from "sounds" and "vehicles", sprites from "items" and "vehicles": the shared
    // archive counts once in each library, giving 2 and 2.
    EXPECT_EQ(sounds.ArchiveCount(), 2);
}

TEST(SampleContent, SoundsAreInTheDeviceFormatAndShort)
{
    for (const char* name : {"sounds", "vehicles"}) {
        // Opened by its bare name, without the ".blo" that the writer puts on the file.
        BlobArchive archive(kBlobs + "/" + name, false);
        const std::vector<std::string> wavs = MembersEndingWith(archive, ".wav");
        EXPECT_FALSE(wavs.empty()) << name;
        for (const std::string& member : wavs) {
            std::vector<uint8_t> bytes;
            // The steps that follow need the loaded bytes, so a failure here ends the test instead
            // of carrying on.
            ASSERT_TRUE(archive.LoadMember(member, bytes)) << member;
            WaveFormat format;
            const auto data = ParseWave(bytes, format);
            ASSERT_TRUE(data.has_value()) << member;
            EXPECT_EQ(format.samplesPerSec, 22050u) << member;
            EXPECT_EQ(format.bitsPerSample, 8) << member;
            EXPECT_EQ(format.channels, 1) << member;
            // One byte per sample at 22,050 a second makes the size a duration: the limits are
            // 2,205 bytes, a tenth of a second, and 22,050 bytes, one second. A sound of 250 ms
            // has 5,512 bytes.
            EXPECT_GE(data->size(), 22050u / 10) << member;
            EXPECT_LE(data->size(), 22050u) << member;
        }
    }
}

TEST(SampleContent, SpritesAreRunLengthCodedAnimationRowsWithTheirPalette)
{
    for (const char* name : {"items", "vehicles"}) {
        BlobArchive archive(kBlobs + "/" + name, false);
        const std::vector<std::string> sprites = MembersEndingWith(archive, ".cfs");
        EXPECT_FALSE(sprites.empty()) << name;
        for (const std::string& member : sprites) {
            Sprite sprite(&archive, member, true);
            const SpriteHeader& h = sprite.Header();
            ASSERT_GT(sprite.FrameCount(), 1) << member;
            EXPECT_FALSE(sprite.IsRaw()) << member;
            // The rover, drawn as 2 rows of 4 frames, must come back with 8 frames.
            EXPECT_EQ(h.rows * h.columns, sprite.FrameCount()) << member;
            EXPECT_GT(h.animationTime, 0) << member;
            ASSERT_NE(sprite.PaletteCopy(), nullptr);
            // Each frame draws something, and not every frame the same.
            std::set<std::vector<uint8_t>> looks;
            for (int f = 0; f < sprite.FrameCount(); ++f) {
                // A fresh cell of zeros for each frame: 0 is the transparent index, so a pixel the
                // decoder leaves alone counts as not drawn, and nothing carries over from the
                // frame before.
                std::vector<uint8_t> cell(static_cast<size_t>(h.frameWidth * h.frameHeight), 0);
                ASSERT_TRUE(sprite.DecodeFrame(cell, f)) << member << " frame " << f;
                EXPECT_GT(std::count_if(cell.begin(), cell.end(), [](uint8_t v) { return v != 0; }), 8) << member;
                // Equal frames collapse in the set. Repeats are allowed: the coin has the same
                // width in its second and fourth frames, so its four frames give three looks, and
                // two are enough to pass.
                looks.insert(cell);
            }
            EXPECT_GT(looks.size(), 1u) << member;
        }
    }
}

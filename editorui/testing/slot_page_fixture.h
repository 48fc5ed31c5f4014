/*
 * Lets tests drive the graphics and sounds pages without real libraries. A test fills the host's
 * two maps with its own sprites and sounds under keys built by Key, then hands the host to the
 * sheet, which passes it on to both pages. Lookups made through the host are answered from those
 * maps and logged, so a test can check what was asked for as well as what came back. The sheet's
 * accessors tie a slot number to an element of the record, and the free functions build references
 * and act out a choice in a combo box.
 */
#pragma once
// A host for the graphics and sounds pages, a record with graphic and sound slots, and a sheet
// holding both pages, as the editors' sheets hold them.
#include <QComboBox>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editorui/graphic_prop_page.h"
#include "editorui/record_prop_sheet.h"
#include "editorui/slot_page_host.h"
#include "editorui/sound_prop_page.h"
#include "platform/core/path_resolver.h"
#include "platform/ui/controls/combo_box.h"

namespace slot_page_fixture {

struct TestRecord {
    library::GraphicRef graphics[3];
    library::SoundRef sounds[2];
};

struct Lookup {
    // The names are kept as the caller spelled them, before any change of case; voices stays 0 for
    // a sprite lookup.
    std::string folder, archive, member;
    int voices = 0;
};

// Sprites and sounds by (archive, member), letter case ignored, as the libraries find them.
class FakeHost : public editorui::SlotPageHost {
public:
    editorui::display::GraphicDisplaySettings& DisplaySettings() override { return settings; }
    std::string BlobDirectory() const override { return folder; }
    library::Sprite* GetSprite(const std::string& dir, const std::string& blob, const std::string& graphic) override
    {
        // Logged before the search, so a lookup that finds nothing is recorded too. The directory
        // is logged but plays no part in the match.
        spriteLookups.push_back({dir, blob, graphic});
        auto it = sprites.find(Key(blob, graphic));
        return it == sprites.end() ? nullptr : it->second;
    }
    library::Sound* GetSound(const std::string& dir, const std::string& blob, const std::string& sound, int voices,
                             bool) override
    {
        soundLookups.push_back({dir, blob, sound, voices});
        auto it = sounds.find(Key(blob, sound));
        return it == sounds.end() ? nullptr : it->second;
    }
    const editorui::BlobMemberList* GraphicBlobList() override { return &graphicList; }
    const editorui::BlobMemberList* SoundBlobList() override { return &soundList; }

    static std::string Key(std::string archive, std::string member)
    {
        // Key("Items", "hero") gives "ITEMS,HERO". The maps compare keys exactly, so an entry
        // stored under "Items,hero" would not be found.
        std::string key = archive + "," + member;
        for (char& c : key) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return key;
    }

    editorui::display::GraphicDisplaySettings settings;
    std::string folder = "/blobs";
    // The host deletes none of these pointers: the test owns what they point to.
    std::map<std::string, library::Sprite*> sprites;
    std::map<std::string, library::Sound*> sounds;
    // Independent of the sprites map: "hero" is listed here, yet GetSprite returns null for it
    // until a test adds an entry.
    editorui::BlobMemberList graphicList{{"None", {"None"}}, {"Items", {"hero", "shot"}}, {"Weapons", {"gun"}}};
    editorui::BlobMemberList soundList{{"None", {"None"}}, {"Sfx", {"boom", "click"}}};
    std::vector<Lookup> spriteLookups;
    std::vector<Lookup> soundLookups;
};

inline std::vector<editorui::PageSlot> GraphicSlotNames()
{
    // One name for each element of TestRecord::graphics; the sheet's accessor indexes that array
    // with no bounds check, so the two must grow together.
    return {{"Icon", "The icon shown in the inventory."},
            {"Projectile", "The projectile in flight."},
            {"Explosion", "The explosion at the end."}};
}

inline std::vector<editorui::PageSlot> SoundSlotNames()
{
    return {{"Firing", "Played when fired."}, {"Explosion", "Played when it explodes."}};
}

// A graphics page and a sounds page; `soundSlotsBound` slots of the record have a sound reference.
class TestSheet : public editorui::RecordPropSheet<TestRecord> {
public:
    TestSheet(FakeHost* host, const editorui::GraphicPageStyle& style, int soundSlotsBound = 2)
        : RecordPropSheet(QStringLiteral("Test"))
        , graphics(AddRecordPage(std::make_unique<editorui::GraphicPropPage<TestRecord>>(
              style, QStringLiteral("Graphics"), GraphicSlotNames(), this, false, host,
              [](TestRecord& r, int slot) { return &r.graphics[slot]; })))
        , sounds(AddRecordPage(std::make_unique<editorui::SoundPropPage<TestRecord>>(
              QStringLiteral("Sounds"), SoundSlotNames(), this, true, host, [soundSlotsBound](TestRecord& r, int slot) {
                  // With soundSlotsBound at 1, slot 0 gives &r.sounds[0] and slot 1 gives null.
                  return slot < soundSlotsBound ? &r.sounds[slot] : nullptr;
              })))
    {
    }

    // Members are initialised in the order declared, so swapping these two would also swap the
    // order in which the pages are added.
    editorui::GraphicPropPage<TestRecord>* graphics;
    editorui::SoundPropPage<TestRecord>* sounds;
};

inline library::GraphicRef Graphic(std::string blob, std::string name, int16_t light = 0, int16_t palette = 0,
                                   int32_t hsv = 0, int16_t time = 0)
{
    library::GraphicRef r;
    r.blobName = std::move(blob);
    r.graphicName = std::move(name);
    r.lightPermutation = light;
    r.paletteOffset = palette;
    r.hsv = hsv;
    r.animationTime = time;
    return r;
}

inline library::SoundRef SoundOf(std::string blob, std::string name, int16_t simultaneous = 0)
{
    library::SoundRef r;
    r.blobName = std::move(blob);
    r.soundName = std::move(name);
    r.simultaneous = simultaneous;
    return r;
}

// The user picks the entry of that text.
inline void Choose(QWidget* combo, const QString& text)
{
    // A failed assertion returns from this function only; the calling test runs on unless it
    // checks for a fatal failure.
    auto* c = qobject_cast<platform::ComboBox*>(combo);
    ASSERT_NE(c, nullptr);
    const int index = c->FindStringExact(-1, text);
    ASSERT_GE(index, 0) << text.toStdString();
    c->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand, after the index is set so that handlers read the new entry.
    emit c->activated(index);
}

} // namespace slot_page_fixture

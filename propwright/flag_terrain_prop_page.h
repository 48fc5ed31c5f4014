#pragma once
// The "Flag - 2" page: what the flag does for its owner and for the others around it, whether
// seeing it takes line of sight, and on which terrains it drops.
#include <array>

#include "propwright/lio_page_host.h"
#include "propwright/lio_sheet_table.h"
#include "propwright/records/flag_lio.h"

namespace propwright {

class FlagTerrainPropPage : public LioPage {
public:
    static const platform::DialogTemplate kTemplate; // 147 "Flag - 2"
    static constexpr int kOwnerRadiusEdit = 1056;    // radius, heal, energy, repair, shield in order
    static constexpr int kNonOwnerRadiusEdit = 1064; // the same five
    static constexpr int kFriendlySightEdit = 1149;  // friendly, enemy, unowned in order
    static constexpr int kFirstTerrainEdit = 1132;   // terrain n is kFirstTerrainEdit + n
    static constexpr int kHelpLine = 1063;

    static constexpr int kSpecialCount = 5;
    static constexpr int kSightCount = 3;
    static constexpr int kTerrainCount = int(propwright::records::FlagLio::kTerrainCount);

    FlagTerrainPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host);

    void LoadRecord(const propwright::records::LioRecord& record) override;
    int StoreRecord(propwright::records::LioRecord& record, int mode) override;

private:
    std::array<int, kSpecialCount> owner_{};
    std::array<int, kSpecialCount> nonOwner_{};
    std::array<int, kSightCount> lineOfSight_{};
    std::array<int, kTerrainCount> terrainDrops_{};
};

} // namespace propwright

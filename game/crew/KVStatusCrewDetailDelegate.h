// How the child panels of a crew member's detail screen (equipment, armor,
// weapon and gear lists, jobs, talents, the appearance studio) call back to
// the detail screen, and the mode every equipment list opens in.
#pragma once

#include <string>

// The mode of the armor, weapon and gear lists.
enum KVStatusEquipListMode {
    kKVEquipListEquip = 1,        // the weapon list fills the primary weapon, the gear list gear slot 1
    kKVEquipListEquipSecond = 2,  // the secondary weapon, gear slot 2 (no armor list)
    kKVEquipListBuy = 3,          // buying from a dealer contact
    kKVEquipListSell = 4,         // selling to a dealer contact
};

class KVStatusCrewDetailDelegate {
public:
    virtual ~KVStatusCrewDetailDelegate() = default;

    // Part 1 (stats) or 3 (talents, small craft, credits) changed; both
    // rebuild part 2 as well.
    virtual void crewRecordsChanged(int part) = 0;
    // The member's weapons, armor or gear changed in the save.
    virtual void equipmentChanged() = 0;
    // The member's looks changed: save them and rebuild the figure.
    virtual void appearanceChanged() = 0;
    // Ask whether the member's outfit goes to the rest of the crew.
    virtual void askAssignUniforms() = 0;
    // 1 returns the detail screen to its stats view.
    virtual void showPanel(int panel) = 0;
    virtual void setDisplayedName(const std::string& name) = 0;
};

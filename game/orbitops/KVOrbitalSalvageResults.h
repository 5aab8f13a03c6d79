// The results of the finds among orbital wreckage: Reusable Parts (51)
// repairs the ship, and the item finds put one piece of armor (Relic Armor,
// 71), gear (Gear Recovery, 72; Relic Gear, 73) or a weapon (Weapon
// Recovered, 74; Antique Weapon, 75) into the ship's inventory.
#pragma once

namespace engine {
class CCArray;
}

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalSalvageResults {
public:
    // The kinds of item a find can be.
    enum class ItemKind { Armor, Gear, Weapon };

    // Installs the group's handlers in the handler table.
    static void install();
    // Drops, from the last row to the first, every data row of the kind
    // whose level is above the allowance (the last row fills each gap).
    static void dropAboveLevel(engine::CCArray* rows, ItemKind kind, int allowance);
    // The gear group of a find by the operation's rumor type: the abandoned
    // military orbital (10), the medical station (9), else the common group;
    // rare is the higher group of the rumor.
    static int gearGroupFor(int rumorType, bool rare);

private:
    static void reusableParts(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void relicArmor(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void gearRecovery(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void relicGear(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void weaponFind(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    // The find: a random row of the list (the fallback group's rows, all
    // levels, when the list is empty), its lines, its inventory row and
    // the count of items found.
    static void findItem(KVWorldOrbitOps& screen, ItemKind kind, engine::CCArray* rows, int fallbackGroup);
};

/*
 * Resolves the cards for finds among orbital wreckage: one repairs the ship, the others add an
 * item to the inventory. An item handler reads candidate rows from the game data, for armor and
 * gear drops those above a level that rises with the turn, and passes the list to findItem.
 * findItem picks a row, stores it, adds the lines and closes the draw, so these handlers must not
 * close it themselves. The item kind travels along the whole path and selects the model class, the
 * texts, the data query and the insert.
 */
#include "game/orbitops/KVOrbitalSalvageResults.h"

#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEArmorModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameArmorModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameWeaponModel.h"
#include "models/KVEGearModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/base/CCLog.h"
#include "ui/base/KVStyle.h"

namespace {

using SalvageKind = KVOrbitalSalvageResults::ItemKind;

constexpr const char* kSalvageItalic = kKVFontBodyItalics;
constexpr const char* kSalvageGold = kKVFontBodySmallGold;
constexpr const char* kSalvagePackageIcon = "icon_prop_mission_package.png";
constexpr int kSalvageItemsFound = 42;
// Turns needed for one more level of allowance. The division drops the remainder: turn 1023 gives
// 0 and turn 2500 gives 2, before the handler adds its base.
constexpr int kSalvageLevelTurns = 1024;
constexpr const char* kSalvageDebrisLine = "The drifting orbital debris contain an unexpected and valuable find.";

// What a find of each kind says and where it goes.
struct SalvageItemText {
    const char* findLine;
    const char* icon;
    const char* lastLine;
};
const char* const kSalvageCombatantLine =
    "Our new find has been added to our inventory and can be equipped by any trained combatant.";
// Indexed by the number of the ItemKind, so the entries must stay in the enum's order: Armor,
// Gear, Weapon. Each findLine has to take the level first, as %d, and then the name, as %s.
const SalvageItemText kSalvageTexts[] = {
    {"We have recovered a Level %d protective armor, a %s.", "icon_prop_icon_contact_service_armor.png",
     kSalvageCombatantLine},
    {"We have recovered a Level %d piece of specialist gear, a %s.", "icon_prop_icon_contact_service_gear.png",
     "Our new find has been added to our inventory and can be equipped by any officer or the captain."},
    {"We have recovered a Level %d weapon, a %s.", "icon_prop_icon_contact_service_weapon.png", kSalvageCombatantLine},
};

// A data row's level and name, and its inventory row stored.
struct SalvageItem {
    // Stays -1 when no data row could be read, which is how findItem notices that there is nothing
    // to give.
    int id = -1;
    int level = 0;
    std::string name;
};

// Brings the three data models, whose getters differ, into one shape. A null row, or a row of
// another class than the kind asks for, fails the cast and returns the default item with id -1 and
// level 0.
SalvageItem salvageItemOf(engine::CCObject* row, SalvageKind kind) {
    SalvageItem item;
    if (kind == SalvageKind::Armor) {
        if (auto* armor = dynamic_cast<KVEArmorModel*>(row)) {
            item = {armor->getId(), armor->getGearLevel(), armor->getArmorName()};
        }
    } else if (kind == SalvageKind::Gear) {
        if (auto* gear = dynamic_cast<KVEGearModel*>(row)) {
            item = {gear->getId(), gear->getLevel(), gear->getGearName()};
        }
    } else if (auto* weapon = dynamic_cast<KVEWeaponModel*>(row)) {
        item = {weapon->getId(), weapon->getLevel(), weapon->getWeaponName()};
    }
    return item;
}

// Writes one inventory row for any of the three kinds. The insert is a member pointer that takes
// the same Row type, so a row class paired with the wrong insert does not compile.
template <class Row>
void salvageStoreRow(KVEGameBaseDb* gameDb, int itemId, int64_t (KVEGameBaseDb::*insert)(Row*)) {
    Row* row = Row::create();
    row->setItemId(itemId);
    row->setItemQty(1);
    row->setOptionId(0);
    row->setGameCharacterId(0);
    (gameDb->*insert)(row);
}

void salvageStore(KWGGameDb* gameDb, SalvageKind kind, int itemId) {
    switch (kind) {
    case SalvageKind::Armor:
        salvageStoreRow<KVEGameArmorModel>(gameDb, itemId, &KVEGameBaseDb::insertGameArmor);
        break;
    case SalvageKind::Gear:
        salvageStoreRow<KVEGameGearModel>(gameDb, itemId, &KVEGameBaseDb::insertGameGear);
        break;
    default:
        salvageStoreRow<KVEGameWeaponModel>(gameDb, itemId, &KVEGameBaseDb::insertGameWeapon);
        break;
    }
}

// Reads a whole group with no level limit; findItem uses it for the fallback. Weapons go through
// the same query as in weaponFind, so the fallback leaves out type 6 as well.
engine::CCArray* salvageRows(KWGDataDb* dataDb, SalvageKind kind, int group) {
    switch (kind) {
    case SalvageKind::Armor:
        return dataDb->readArmorsByGroup(group);
    case SalvageKind::Gear:
        return dataDb->readGearsByGroup(group);
    default:
        return dataDb->readWeaponsByGroupExceptType6(group);
    }
}

// Returns 0 both when the planet has no rumor and when the rumor's id is -1. gearGroupFor treats 0
// like any type it does not know and returns the common group.
int salvageRumorType(KVWorldOrbitOps& screen) {
    KVERumorPlanetModel* rumor = screen.getPlanetRumor();
    return rumor != nullptr && rumor->getId() != -1 ? rumor->getRumorType() : 0;
}

}  // namespace

void KVOrbitalSalvageResults::install() {
    KVOrbitalCardHandlers::setHandler(51, &reusableParts);
    KVOrbitalCardHandlers::setHandler(71, &relicArmor);
    KVOrbitalCardHandlers::setHandler(72, &gearRecovery);
    KVOrbitalCardHandlers::setHandler(73, &relicGear);
    // Two codes share weaponFind, which reads the code from the card to choose the weapon group.
    KVOrbitalCardHandlers::setHandler(74, &weaponFind);
    KVOrbitalCardHandlers::setHandler(75, &weaponFind);
}

void KVOrbitalSalvageResults::dropAboveLevel(engine::CCArray* rows, ItemKind kind, int allowance) {
    // Going backwards means that the row moved into a gap has already been checked. With levels 1,
    // 5, 2, 4 and an allowance of 3, the 4 goes, the 2 stays, the 5 goes and the 2 takes its
    // place, leaving 1 and 2. The index is tested before it is lowered, so the unsigned value ends
    // the loop properly at 0, and a null list gives no pass at all.
    for (unsigned i = rows != nullptr ? rows->count() : 0; i-- > 0;) {
        if (salvageItemOf(rows->objectAtIndex(i), kind).level > allowance) {
            rows->fastRemoveObjectAtIndex(i);
        }
    }
}

int KVOrbitalSalvageResults::gearGroupFor(int rumorType, bool rare) {
    if (rumorType == 10) {
        return rare ? 108 : 107;
    }
    if (rumorType == 9) {
        return rare ? 106 : 105;
    }
    // Here rare makes no difference to the group. A rare roll in relicGear still raises the level
    // allowance, so it can matter without a matching rumor.
    return 103;
}

void KVOrbitalSalvageResults::reusableParts(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVEGameShipModel* ship = screen.getOpsMap()->getShipSprite()->getShip();
    const int hullBefore = ship->getHull();
    const int gain = halfPlusRandomHalf(ship->getHullMax() - hullBefore);
    // Capped at the maximum. From hull 60 of 100, a gain of 30 leads to 90 and is reported as 30.
    ship->setHull(std::min(hullBefore + gain, ship->getHullMax()));
    // The line reports what the hull took: a full hull takes nothing.
    const int repaired = std::max(ship->getHull() - hullBefore, 0);
    // Drawn once and used for both repairs, since a single line reports the percentage for the
    // two. A draw of 15 gives 35.
    const int percent = randomFrom1(40) + 20;
    screen.getOpsMap()->repairCompartment(percent);
    screen.getOpsMap()->repairCompartment(percent);
    screen.addResultLine(
        "Our scanners discovered the wreckage of a ship floating in the planet's orbit. Whatever happened, it was lost "
        "with all hands, but we still may be able to recover valuable salvage.",
        "icon_event_good.png", kSalvageItalic);
    screen.addResultLine(
        rowFormat("We have scavenged parts that have allowed us to repair 2 of our ship's components by %d%%.",
                  percent),
        "icon_prop_repair.png", kSalvageGold);
    if (repaired > 0) {
        screen.addResultLine(rowFormat("Our ship's hull has been repaired by %d.", repaired), "icon_prop_repair.png",
                             kSalvageGold);
    }
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(8));
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::FuelSpent, randomFrom1(16));
    screen.getDraw()->closeStandard();
}

void KVOrbitalSalvageResults::relicArmor(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    screen.addResultLine(
        "Hunting among the orbital wreckage and debris, our salvage team uncovers an unexpected but valuable find.",
        kSalvagePackageIcon, kSalvageItalic);
    // The coin picks the group for the first try only. If the level limit empties the list,
    // findItem turns to group 102 at any level, even when 103 was drawn.
    engine::CCArray* rows = screen.getDataDb()->readArmorsByGroup(randomCoin() ? 102 : 103);
    dropAboveLevel(rows, ItemKind::Armor, screen.getGameData()->getTurn() / kSalvageLevelTurns + 1);
    findItem(screen, ItemKind::Armor, rows, 102);
}

void KVOrbitalSalvageResults::gearRecovery(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    screen.addResultLine(kSalvageDebrisLine, kSalvagePackageIcon, kSalvageItalic);
    engine::CCArray* rows = screen.getDataDb()->readGearsByGroup(gearGroupFor(salvageRumorType(screen), false));
    dropAboveLevel(rows, ItemKind::Gear, screen.getGameData()->getTurn() / kSalvageLevelTurns + 1);
    findItem(screen, ItemKind::Gear, rows, 103);
}

void KVOrbitalSalvageResults::relicGear(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    screen.addResultLine(kSalvageDebrisLine, kSalvagePackageIcon, kSalvageItalic);
    // A roll of 76 or more is rare, which affects both the group and the level allowance.
    const bool rare = randomFrom1(100) > 75;
    engine::CCArray* rows = screen.getDataDb()->readGearsByGroup(gearGroupFor(salvageRumorType(screen), rare));
    // A rare find may be two levels higher. On turn 2500 the allowance is 5 for a rare find and 3
    // for an ordinary one.
    dropAboveLevel(rows, ItemKind::Gear, (rare ? 3 : 1) + screen.getGameData()->getTurn() / kSalvageLevelTurns);
    findItem(screen, ItemKind::Gear, rows, 103);
}

void KVOrbitalSalvageResults::weaponFind(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    screen.addResultLine(kSalvageDebrisLine, kSalvagePackageIcon, kSalvageItalic);
    const int group = card->getCardCode() == 74 ? 102 : 103;
    // Weapons have no level limit, and the same group serves as list and fallback. If it is empty,
    // the second read asks for the same rows.
    findItem(screen, ItemKind::Weapon, screen.getDataDb()->readWeaponsByGroupExceptType6(group), group);
}

void KVOrbitalSalvageResults::findItem(KVWorldOrbitOps& screen, ItemKind kind, engine::CCArray* rows,
                                       int fallbackGroup) {
    // An empty list here can mean that the group has no rows or that the level limit removed them
    // all; both lead to the fallback.
    if (rows == nullptr || rows->count() == 0) {
        rows = salvageRows(screen.getDataDb(), kind, fallbackGroup);
    }
    // A row is drawn only from a list that has one. Otherwise null goes in and comes back as id
    // -1, so both cases meet in the test below.
    const SalvageItem item = salvageItemOf(rows != nullptr && rows->count() > 0 ? rows->randomObject() : nullptr, kind);
    if (item.id == -1) {
        // The game data holds nothing of the kind: the wreck gave nothing up.
        engine::CCLog("orbital operations: no item of kind %d in group %d to find", static_cast<int>(kind),
                      fallbackGroup);
        screen.getDraw()->closeWithCrewXp();
        return;
    }
    const SalvageItemText& text = kSalvageTexts[static_cast<int>(kind)];
    screen.addResultLine(rowFormat(text.findLine, item.level, item.name.c_str()), text.icon, kSalvageItalic);
    salvageStore(screen.getGameDb(), kind, item.id);
    screen.addResultLine(text.lastLine, "icon_prop_stash.png", kSalvageGold);
    // Reached only after an item was stored, so a search that finds nothing does not raise the
    // count.
    KVOrbitalCardProcedures::raiseScore(screen, kSalvageItemsFound);
    screen.getDraw()->closeWithCrewXp();
}

#include "game/orbitops/KVOrbitalCardProcedures.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/base/CCLog.h"
#include "rules/GameLabels.h"

namespace {

// A danger card's skill saves: skill and attribute of rows 1 to 9.
struct ProcSave {
    int skill;
    int attribute;
};
const ProcSave kProcSaveTables[6][9] = {
    {{11, 2}, {5, 6}, {12, 4}, {12, 4}, {8, 3}, {10, 4}, {7, 2}, {7, 2}, {7, 2}},
    {{7, 2}, {7, 2}, {12, 4}, {12, 4}, {12, 4}, {7, 2}, {8, 6}, {8, 6}, {8, 6}},
    {{14, 6}, {14, 6}, {12, 2}, {12, 2}, {11, 4}, {11, 4}, {7, 4}, {7, 4}, {7, 4}},
    {{12, 6}, {7, 2}, {7, 2}, {8, 3}, {8, 3}, {8, 3}, {11, 2}, {11, 2}, {11, 2}},
    {{12, 2}, {7, 6}, {7, 6}, {8, 2}, {8, 2}, {8, 2}, {11, 4}, {11, 4}, {11, 4}},
    {{10, 2}, {8, 2}, {8, 2}, {11, 2}, {11, 2}, {11, 2}, {9, 2}, {9, 2}, {9, 2}},
};

int procShipId(KVWorldOrbitOps& screen) {
    return screen.getOpsMap()->getShipSprite()->getShip()->getId();
}

}  // namespace

// ---- Intel

KVEGameRecordModel* KVOrbitalCardProcedures::recordIntel(KVWorldOrbitOps& screen, int count,
                                                         KVEGameConflictModel* conflict, int& opposing) {
    KVEMapPlanetModel* planet = screen.getOrbitDelegate()->getPlanet();
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setTurnCreated(screen.getGameData()->getTurn());
    record->setRecordCount(count);
    record->setPlanetId(planet->getId());
    opposing = -1;
    if (conflict == nullptr || conflict->getId() == -1) {
        record->setFactionId(planet->getFactionId());
        record->setConflictId(0);
        return record;
    }
    record->setConflictId(conflict->getId());
    const bool first = randomCoin();
    record->setFactionId(first ? conflict->getFactionId() : conflict->getFactionId2());
    opposing = first ? conflict->getFactionId2() : conflict->getFactionId();
    return record;
}

void KVOrbitalCardProcedures::storeIntel(KVWorldOrbitOps& screen, KVEGameRecordModel* record) {
    record->setId(static_cast<int>(screen.getGameDb()->insertGameRecord(record)));
}

// ---- Ship fights

int KVOrbitalCardProcedures::createCombatShip(KVWorldOrbitOps& screen, int aiType, int factionId, int level,
                                              bool richCargo) {
    // The opponent stands in the save as a ship of the player's own type; the
    // fight fits it out for its kind, faction and level when it starts.
    KVEGameShipModel* own = screen.getOpsMap()->getShipSprite()->getShip();
    KVEShipTypeModel* type = screen.getDataDb()->readShipType(own->getShipTypeId());
    KVEGameShipModel* ship = KVEGameShipModel::create();
    ship->setDisplayName(characterTypeName(aiType));
    ship->setShipTypeId(own->getShipTypeId());
    ship->setFactionId(factionId);
    ship->setHull(type != nullptr && type->getId() != -1 ? type->getHullPoints() : own->getHullMax());
    ship->setHullMax(ship->getHull());
    ship->setActive(0);
    const int id = screen.getGameDb()->insertGameShip(ship);
    engine::CCLog("orbital operations: opponent ship %d, kind %d, faction %d, level %d%s", id, aiType, factionId, level,
                  richCargo ? ", rich cargo" : "");
    return id > 0 ? id : -1;
}

void KVOrbitalCardProcedures::startShipCombat(KVWorldOrbitOps& screen, int aiType, int factionId, int hostility,
                                              int level, bool richCargo) {
    const int ship = createCombatShip(screen, aiType, factionId, level, richCargo);
    if (ship == -1) {
        return;
    }
    screen.setPendingCombatId(screen.getOpsMap()->createPendingCombat(ship, hostility, aiType, -1, false));
}

void KVOrbitalCardProcedures::startShipCombat(KVWorldOrbitOps& screen, int aiType, int factionId, int hostility) {
    KVRegionMap* map = screen.getOpsMap();
    const int level = map->getEncounterLevel();
    startShipCombat(screen, aiType, factionId, hostility, level, map->isRumorEncounter());
}

bool KVOrbitalCardProcedures::pickRichMerchant(KVWorldOrbitOps& screen) {
    const int turn = screen.getGameData()->getTurn();
    KVETalentModel* talent = screen.getGameDb()->readTalentUsableRandom(turn, 114, procShipId(screen));
    if (talent == nullptr || talent->getId() == -1) {
        return false;
    }
    KVEGameCharacterModel* member = screen.getOpsMap()->getShipSprite()->findCrewMember(talent->getGameCharacterId());
    const std::string who = member != nullptr ? member->getDisplayName() : std::string();
    screen.addResultLine(rowFormat("%s's %s Talent has helped us pick the Merchant target most loaded with cargo.",
                                   who.c_str(), talent->getTalentName().c_str()),
                         "icon_prop_mission_package.png", "fonts/font_kvx_body_small_gold.fnt");
    screen.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
    return true;
}

// ---- Reputation

int KVOrbitalCardProcedures::gainFactionRep(KVWorldOrbitOps& screen, int factionId, int n) {
    if (factionId < 0) {
        engine::CCLog("orbital operations: no faction to gain standing with");
        return n;
    }
    const int gain = screen.applyProtectorTrait(n);
    KVECharacterRankModel* rank = screen.getOpsMap()->getCharacterRank(factionId);
    if (rank == nullptr) {
        engine::CCLog("orbital operations: no standing with faction %d to raise", factionId);
        return gain;
    }
    rank->addReputation(gain);
    screen.getGameDb()->updateCharacterRank(rank);
    return gain;
}

void KVOrbitalCardProcedures::gainLine(KVWorldOrbitOps& screen, int factionId, int gain) {
    screen.addResultLine(rowFormat("We have gained %d Rep with %s.", gain, factionName(factionId)),
                         std::string("small_") + factionBannerImage(factionId), "fonts/font_kvx_body_small_gold.fnt");
}

void KVOrbitalCardProcedures::loseFactionRep(KVWorldOrbitOps& screen, int factionId, int amount) {
    KVECharacterRankModel* rank = factionId < 0 ? nullptr : screen.getOpsMap()->getCharacterRank(factionId);
    if (rank != nullptr) {
        screen.applyRepLoss(rank, amount, true);
    }
}

int KVOrbitalCardProcedures::randomFaction(KVWorldOrbitOps& screen) {
    KVEMapFactionModel* faction = screen.getGameDb()->readMapFactionRandomAny();
    return faction != nullptr && faction->getId() >= 0 ? faction->getId() : 0;
}

int KVOrbitalCardProcedures::rivalFaction(KVWorldOrbitOps& screen, int factionId) {
    KVEMapFactionModel* faction = screen.getGameDb()->readMapFactionRandom(factionId);
    return faction != nullptr && faction->getId() >= 0 ? faction->getId() : 0;
}

// ---- Dangers

bool KVOrbitalCardProcedures::tableSkillSave(KVWorldOrbitOps& screen, int code, int opposition) {
    const int k = randomFrom1(12);
    if (k > 9 || code < 10 || code > 15) {
        return false;
    }
    const ProcSave& save = kProcSaveTables[code - 10][k - 1];
    return screen.rollSkillSave(save.skill, save.attribute, opposition);
}

void KVOrbitalCardProcedures::woundCrew(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    screen.getOpsMap()->woundRandomCrew(KVOrbitalCardAmounts::get(card, KVOrbitalCardAmounts::CrewHurtCount),
                                        KVOrbitalCardAmounts::get(card, KVOrbitalCardAmounts::CrewDamage), false);
}

void KVOrbitalCardProcedures::damageComponents(KVWorldOrbitOps& screen, int count, int percent) {
    for (int i = 0; i < count; ++i) {
        screen.getOpsMap()->damageCompartment(percent);
    }
}

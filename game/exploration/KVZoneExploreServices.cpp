// The building blocks that the exploration card results share: a stash
// deposit, starting a crew fight, a score counter and the crew's chance of
// a new trait.
#include <string>

#include "db/KWGGameDb.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/map/KVRegionMap.h"
#include "game/opponents/KVOpponentCrew.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEStashCargoModel.h"

namespace {

constexpr int kServicesDrawAction = 52;
constexpr int kServicesFightScore = 19;
constexpr int kServicesCombatScore = 50;

}  // namespace

int KVZoneExplore::zoneId() {
    return m_zoneDelegate->getZone()->getId();
}

// A new row is inserted on each call and nothing here looks for an earlier deposit of the same
// cargo. The cost is written as 0 and the current turn is stamped on the row.
void KVZoneExplore::depositStash(int units, int cargoTypeId, int cargoFactionId, int mapZoneId) {
    KVEStashCargoModel* cargo = KVEStashCargoModel::create();
    cargo->setMapZoneId(mapZoneId);
    cargo->setCargoTypeId(cargoTypeId);
    cargo->setCargoFactionId(cargoFactionId);
    cargo->setCargoCount(units);
    cargo->setCargoCost(0);
    cargo->setCreatedTurn(currentTurn());
    getGameDb()->insertStashCargo(cargo);
}

// The pending combat row has to be inserted before the crew is made, because the id that the
// insert returns is what ties the crew to this fight. The two factions are separate: combatFaction
// goes into the pending row, partyFaction decides who the crew belong to.
void KVZoneExplore::startFight(int crewKind, int combatFaction, int partyFaction, int aiType, int level) {
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(2);
    pending->setCombatFactionId(combatFaction);
    pending->setAiType(aiType);
    pending->setMissionStepId(0);
    pending->setCombatTurn(1);
    setPendingCombatId(static_cast<int>(getGameDb()->insertGameCombatPending(pending)));
    KVOpponentCrew::Party party;
    party.crewType = crewKind;
    party.factionId = partyFaction;
    // Only the party's faction is drawn at random; the pending row keeps the faction it was given.
    // When the draw finds no faction (null or id -1), the party falls back to 0.
    if (partyFaction == kRandomPartyFaction) {
        KVEMapFactionModel* faction = getGameDb()->readMapFactionRandomAny();
        party.factionId = faction != nullptr && faction->getId() != -1 ? faction->getId() : 0;
    }
    party.challengeLevel = level;
    party.combatPendingId = getPendingCombatId();
    std::string leaderName;
    KVOpponentCrew::createCombatCrew(getDataDb(), getGameDb(), party, leaderName, 0);
    countScore(kServicesFightScore);
    countScore(kServicesCombatScore);
}

// Reads the row, adds one and writes it back, so a count of 7 becomes 8. The award check comes
// last and is handed the same row, which already holds the new count.
void KVZoneExplore::countScore(int scoreType) {
    KVEGameScoreModel* score = getGameDb()->readGameScore(scoreType);
    score->setScoreValue(score->getScoreValue() + 1);
    getGameDb()->updateGameScore(score);
    getRollerMap()->checkAwards(score);
}

void KVZoneExplore::traitGainCheck(bool positive) {
    if (getRollerMap()->checkCrewTraits(kServicesDrawAction, positive ? 1 : 0)) {
        addResultLine("A member of the crew has gained an unknown Trait.", "icon_prop_trait.png",
                      "fonts/kvx_body_small_blue.fnt");
    }
}

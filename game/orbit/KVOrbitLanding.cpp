/*
 * Works out what one landing attempt costs and what it meets, with the member fields carrying the
 * result from step to step. land() prices the zone, stops at a quarantine before anything is
 * spent, then lets a talent or the piloting roll alter that price, and only afterwards has
 * chargeShip() write fuel and turn to the save. Inside the roll the quadrant's rumor is applied
 * first and the world's condition on top of it, and a lost roll turns the opposition they built
 * into damage and perhaps a fight.
 */
#include "game/orbit/KVOrbitLanding.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/orbit/KVWorldOrbit.h"
#include "models/GameRandom.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/GameLabels.h"
#include "platform/GameAudio.h"

namespace {

constexpr int kWildZoneType = 9;
constexpr int kStationZoneType = 10;
constexpr int kQuarantineRumor = 5;
constexpr int kLandingTalentAction = 63;
constexpr int kSavingTalentAction = 2;
constexpr int kPilotSkill = 7;
constexpr int kPilotJob = 2;
constexpr int kXenoTurn = 2635;
constexpr int kFirstEncounterTurn = 100;
constexpr int kEncounterGap = 6;
constexpr int kLowestTurn = 35;
constexpr int kLandedKind = 25;
constexpr int kSavedKind = 26;
constexpr int kFailedKind = 27;

// A xeno ship of that faction may interrupt after the xeno turn when the die
// of that many sides (0 to sides - 1) shows the face.
bool xenoDraw(int sides, int face, int turn) {
    // The die is thrown before the turn is compared, so a number is drawn from the random sequence
    // even on turns too early for a xeno ship.
    return randomBelow(sides) == face && turn > kXenoTurn;
}

}  // namespace

KVOrbitLanding::Outcome KVOrbitLanding::land(int zoneId) {
    planCosts(zoneId);
    if (quarantined()) {
        return Outcome::Quarantined;
    }
    playEffect(5, false);
    // A station costs no fuel already; the talent would set the fuel to 1 and be marked as used
    // for nothing.
    if (!free) {
        useLandingTalent();
    }
    KVRegionMap* map = orbit.getOrbitMap();
    map->runRumorLifecycle();
    entry = KVEShipsLogModel::createEntry(orbit.getGameData()->getTurn(), "Empty log message", 0, "");
    // The roll has to come before the charge, since it can multiply the fuel and add to it. An
    // interrupted landing is charged like a finished one.
    const bool interrupted = rollNeeded && roll();
    chargeShip();
    // The entry records the whole damage as a negative number, while the compartment call gets its
    // own draw below it: damage 12 is logged as -12 and passes on 0 to 11.
    if (damage > 0) {
        entry->setComponentDamage(-damage);
        map->damageCompartment(randomBelow(damage));
    }
    // roll() sets a type whether it is won, saved or lost. Without a roll nothing here sets one,
    // and this test keeps an entry of type 0 off the event list.
    if (entry->getEntryTypeId() != 0) {
        KVEShipsLogModel::rollOperationText(entry);
        orbit.addHudEvent(entry);
    }
    orbit.setMissionListBuilt(false);
    return interrupted ? Outcome::Interrupted : Outcome::Landed;
}

// ---- Costs

void KVOrbitLanding::planCosts(int zoneId) {
    KVEMapPlanetModel* planet = orbit.getPlanet();
    // With a map fuel cost of 2, atmosphere 4, danger 5 and size 7, a planet zone costs 6 + 4 = 10
    // fuel and 1 + 2 = 3 turns; then the coin adds 7 / 2 = 3 to one of them, giving 13 fuel or 6
    // turns. A zone id that is not in the list keeps the bare 6 fuel, 1 turn and the roll.
    fuel = 3 * orbit.getOrbitMap()->getShipSprite()->getEngine()->getMapFuelCost();
    time = 1;
    rollNeeded = true;
    free = false;
    skipQuarantine = false;
    engine::CCArray* zones = orbit.getOrbitalZones();
    const unsigned int count = zones != nullptr ? zones->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        if (zone->getId() != zoneId) {
            continue;
        }
        if (zone->getZoneType() == kStationZoneType) {
            fuel = 0;
            time = 1;
            rollNeeded = false;
            free = true;
        } else {
            fuel += planet->getAtmosphere();
            time += planet->getDanger() / 2;
            if (randomCoin()) {
                fuel += planet->getSize() / 2;
            } else {
                time += planet->getSize() / 2;
            }
            // Only a wild zone escapes the quarantine; a station keeps the false set above and can
            // be refused although it is free.
            skipQuarantine = zone->getZoneType() == kWildZoneType;
        }
        break;
    }
}

// Reads skipQuarantine, so planCosts() must have run for the same zone first.
bool KVOrbitLanding::quarantined() const {
    KVERumorPlanetModel* rumor = orbit.getPlanetRumor();
    return !skipQuarantine && rumor != nullptr && rumor->getRumorType() == kQuarantineRumor;
}

bool KVOrbitLanding::useLandingTalent() {
    KWGGameDb* gameDb = orbit.getGameDb();
    const int turn = orbit.getGameData()->getTurn();
    KVETalentModel* talent = gameDb->readTalentUsableRandom(turn, kLandingTalentAction,
                                                            orbit.getOrbitMap()->getShipSprite()->getShip()->getId());
    if (talent == nullptr || talent->getId() == -1 || talent->getResultType() != 1) {
        return false;
    }
    const std::string job = orbit.getDataDb()->readJobConfigName(talent->getJobType(), false);
    orbit.addHudEvent(
        KVEShipsLogModel::createTalentEntry(turn, "Efficient and safe landing only costs 1 Fuel", talent, job));
    gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    // These replace the planned price instead of lowering it: 13 fuel and 3 turns become 1 and 1.
    // land() ignores the return value and sees the effect through these fields.
    time = 1;
    fuel = 1;
    rollNeeded = false;
    return true;
}

// ---- The roll

bool KVOrbitLanding::roll() {
    KVMapShipSprite* ship = orbit.getOrbitMap()->getShipSprite();
    const int required = ship->getComponentSummary()->getSkPilot();
    const int crew = ship->getShipJobSkills()->getSkPilot();
    const bool understaffed = crew < required;
    entry->setRefType(kPilotJob);
    entry->setSkillId(kPilotSkill);
    entry->setUnderstaffed(understaffed);
    // A requirement of 10 and a crew skill of 14 give 10 strong and 4 standard dice. A crew skill
    // of 7 gives 10 and 0, and the understaffed flag then raises the extra fuel of a failure from
    // 1 to 2.
    const int ourStrong = required;
    const int ourStandard = understaffed ? 0 : crew - required;
    // The order matters: the first call resets the dice, the opponent, the damage and the forced
    // flag that the second one builds on.
    quadrantOpposition();
    conditionOpposition();
    KVEMapPlanetModel* planet = orbit.getPlanet();
    standardOpposition = planet->getAtmosphere() + planet->getSize();
    entry->setDetail(rowFormat("Rolled %s %d (strong) + %d (standard) versus %d (strong) + %d (standard)",
                               skillName(kPilotSkill), ourStrong, ourStandard, strongOpposition, standardOpposition));
    if (opposedDiceTest(ourStrong, ourStandard, strongOpposition, standardOpposition)) {
        entry->setEntryTypeId(kLandedKind);
        return false;
    }
    return failedRoll(understaffed);
}

// The quadrant-wide rumor sets the opposition's strong dice and who would
// interrupt.
void KVOrbitLanding::quadrantOpposition() {
    KVEMapPlanetModel* planet = orbit.getPlanet();
    const int turn = orbit.getGameData()->getTurn();
    const int twiceDanger = 2 * planet->getDanger();
    opponent = Opponent{};
    opponent.faction = planet->getFactionId();
    baseDamage = 0;
    damage = 0;
    forcedInterruption = false;
    strongOpposition = twiceDanger;
    switch (orbit.getOrbitMap()->getQuadrantRumorType()) {
    case 1:
        strongOpposition = twiceDanger + 5;
        opponent.kind = 3;
        opponent.hostility = -3;
        break;
    case 2:
        strongOpposition = twiceDanger + 5;
        break;
    case 3:
    case 9:
    case 8: {
        const int type = orbit.getOrbitMap()->getQuadrantRumorType();
        strongOpposition = twiceDanger + (type == 8 ? 12 : 10);
        const int xenoFaction = type == 3 ? 50 : 51;
        if (type == 8 ? xenoDraw(6, 5, turn) : xenoDraw(8, 7, turn)) {
            opponent.kind = xenoFaction;
            opponent.hostility = -5;
            opponent.faction = xenoFaction;
        } else {
            opponent.kind = 1;
            opponent.hostility = -3;
        }
        break;
    }
    case 6:
        strongOpposition = twiceDanger + 10;
        fuel *= 2;
        break;
    default:
        break;
    }
}

// The world's system condition raises the opposition, the fuel and the
// damage, and may force an interruption.
void KVOrbitLanding::conditionOpposition() {
    KVERumorPlanetModel* rumor = orbit.getPlanetRumor();
    KVEMapPlanetModel* planet = orbit.getPlanet();
    const int turn = orbit.getGameData()->getTurn();
    switch (rumor != nullptr ? rumor->getRumorType() : 0) {
    case 1:
    case 7:
        // Doubles what the quadrant already added: 13 becomes 46. The forced interruption also
        // bars the saving talent in failedRoll().
        strongOpposition = 2 * strongOpposition + 20;
        opponent.kind = 4;
        opponent.hostility = -2;
        opponent.faction = planet->getFactionId();
        forcedInterruption = true;
        break;
    case 3:
        strongOpposition += 10;
        opponent.kind = 3;
        opponent.faction = planet->getFactionId();
        opponent.hostility = orbit.getOrbitMap()->getShipSprite()->getCargoTotal() < 3 ? -1 : -4;
        forcedInterruption = true;
        break;
    case 4:
        xenoOpposition(50, 20, 10);
        break;
    case 13:
        xenoOpposition(51, 30, 15);
        break;
    case 6:
        strongOpposition += 10;
        fuel *= 2;
        baseDamage = 10;
        if (xenoDraw(10, 7, turn)) {
            opponent.kind = 50;
            opponent.hostility = -5;
            opponent.faction = 50;
        } else {
            opponent.kind = 3;
            opponent.hostility = -3;
        }
        break;
    case 2:
        strongOpposition += 10;
        fuel *= 2;
        baseDamage = 10;
        break;
    case 8:
        strongOpposition += 20;
        // The fraction is cut off before the rest is applied: 13 fuel gives 19.5, then 19, then
        // (19 + 2) * 2 = 42.
        fuel = (static_cast<int>(std::trunc(fuel * 1.5)) + 2) * 2;
        baseDamage = 10;
        break;
    case 11:
        strongOpposition += 20;
        fuel = (static_cast<int>(std::trunc(fuel * 2 * 1.5)) + 2) * 2;
        baseDamage = 20;
        break;
    case 12:
        strongOpposition += 10;
        fuel = (fuel + 2) * 2;
        baseDamage = 10;
        break;
    default:
        break;
    }
}

// Spores: a xeno ship after the xeno turn (forcing the interruption on a
// second top face), else the local navy.
void KVOrbitLanding::xenoOpposition(int xenoFaction, int forcedRise, int rise) {
    const int turn = orbit.getGameData()->getTurn();
    if (xenoDraw(4, 3, turn)) {
        opponent.kind = xenoFaction;
        opponent.hostility = -5;
        opponent.faction = xenoFaction;
        // Forcing needs a second hit on a four-sided die, so one in sixteen after the xeno turn;
        // the larger rise then replaces the smaller one instead of adding to it.
        forcedInterruption = randomBelow(4) == 3;
        strongOpposition += forcedInterruption ? forcedRise : rise;
        return;
    }
    strongOpposition += rise;
    opponent.kind = 4;
    const int shipFaction = orbit.getOrbitMap()->getShipSprite()->getShip()->getFactionId();
    opponent.hostility = orbit.getPlanet()->getFactionId() == shipFaction ? -1 : -3;
}

bool KVOrbitLanding::failedRoll(bool understaffed) {
    const int turn = orbit.getGameData()->getTurn();
    KVETalentModel* talent = orbit.getGameDb()->readTalentUsableRandom(
        turn, kSavingTalentAction, orbit.getOrbitMap()->getShipSprite()->getShip()->getId());
    // A forced interruption leaves the talent unspent for another turn. A saved landing pays the
    // fuel reached so far and takes no damage.
    if (talent != nullptr && talent->getId() != -1 && !forcedInterruption) {
        entry->setEntryTypeId(kSavedKind);
        entry->setCharacterId(talent->getGameCharacterId());
        entry->setSubtitle(rowFormat("Talent: %s", talent->getTalentName().c_str()));
        entry->setIconName(talent->iconPath());
        orbit.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
        return false;
    }
    const int r1 = randomFrom1(standardOpposition);
    const int r2 = randomFrom1(strongOpposition);
    fuel += understaffed ? 2 : 1;
    entry->setFuelCost(fuel);
    // With a base of 10, standard opposition 9 and strong opposition 13, the damage lies between
    // 12 and 32.
    damage = baseDamage + r1 + r2;
    entry->setEntryTypeId(kFailedKind);
    if (!interrupts()) {
        return false;
    }
    startInterruption();
    return true;
}

bool KVOrbitLanding::interrupts() {
    const bool considered = forcedInterruption || randomFrom1(10) >= 8;
    if (!considered) {
        return false;
    }
    const int turn = orbit.getGameData()->getTurn();
    // Even a forced interruption must pass both tests: after an encounter on turn 200, turn 206 is
    // too soon and 207 is allowed.
    return turn > kFirstEncounterTurn && turn > orbit.getOrbitMap()->getLastEncounterTurn() + kEncounterGap;
}

// The hostile ship and its pending combat; the combat router takes it up.
void KVOrbitLanding::startInterruption() {
    KVRegionMap* map = orbit.getOrbitMap();
    opponent.shipId = orbit.createOpponentShip(opponent.kind, opponent.faction);
    if (opponent.shipId > 0) {
        opponent.pendingCombat =
            map->createPendingCombat(opponent.shipId, opponent.hostility, opponent.kind, -1, false);
    }
    // Set even when no opponent could be made, so the gap starts again either way. It counts from
    // the turn before chargeShip() adds the landing's own.
    map->setLastEncounterTurn(orbit.getGameData()->getTurn());
}

// ---- What the landing spends, written to the save

void KVOrbitLanding::chargeShip() {
    KVEGameShipModel* ship = orbit.getOrbitMap()->getShipSprite()->getShip();
    const int spent = getFuelSpent();
    // A shortfall empties the tank instead of going negative: 10 fuel against a cost of 13 leaves
    // 0.
    ship->setFuel(ship->getFuel() > spent ? ship->getFuel() - spent : 0);
    orbit.getGameDb()->updateGameShipCombat(ship);
    KVXGameDataModel* gameData = orbit.getGameData();
    // Turn 20 plus 3 is lifted to 35, while 200 plus 3 is simply 203.
    gameData->setTurn(std::max(gameData->getTurn() + time, kLowestTurn));
    orbit.getGameDb()->updateGameDataPosition(gameData);
}

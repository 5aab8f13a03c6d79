/*
 * Plays out one voyage step: prepare fills a fresh step with turns, fuel, danger and crew values,
 * one roll picks an event, and finishStep settles what the event left in the step's registers.
 * Event handlers either write to those registers or queue map actions, so a new kind of outcome
 * needs a register that finishStep settles. A mutiny or an encounter sets the stop flag, which
 * ends the voyage in place of the usual display refresh. The encounter hold and the last mutiny
 * and encounter turns outlive the step and space these events out.
 */
#include "game/map/KVShipOperationsCheck.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVPendingMapAction.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVVoyageStep.h"
#include "models/GameRandom.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/KVEShipsLogModel.h"

namespace {

// These numbers are results of the travel-event roller, so they must agree with the table it was
// filled from.
constexpr int kMutinyEvent = 1;
constexpr int kRumorShiftEvent = 23;
constexpr int kQuietDrillEvent = 24;
constexpr int kPirateQueenEvent = 27;
constexpr int kXenoSwarmEvent = 22;
constexpr int kXenoBroodEvent = 29;
constexpr int kXenoEraTurn = 2636;
constexpr int kMutinyEntryKind = 29;
constexpr int kMutinyTraitCode = 42;
constexpr int kXenoTraitCode = 19;

// The danger of a region by its minimum level, and what an engine safer
// than the region by 1 to 10 levels adds.
constexpr double kRegionDanger[10] = {0.1, 0.16, 0.22, 0.28, 0.34, 0.39, 0.44, 0.48, 0.59, 0.65};
// Indexed by the gap less one: a gap of 3 reads entry 2, which is 0.39.
constexpr double kSafetyGapDanger[10] = {0.5, 0.44, 0.39, 0.36, 0.3, 0.26, 0.2, 0.15, 0.1, 0.05};

// The caps of crew harm by the turn and the galaxy's hostility.
struct HarmCaps {
    // The two amounts limit the points lost, while count limits how many members are hit.
    int spiritAmount;
    int woundAmount;
    int count;
};

// Up to turn 99 flat caps of 10 apply; later the hostile index picks a row. At index 1.0 with 24
// members the 0.9 row gives 25 spirit, 35 wounds and 0.2 * 24 = 4.8, cut to 4 members. With a crew
// of 4 the same row allows 0 members.
HarmCaps harmCaps(int turn, double hostileIndex, int crewCount) {
    if (turn <= 99) {
        return {10, 10, 10};
    }
    struct Row {
        double atLeast;
        int spirit;
        int wound;
        float fraction;
    };
    // The rows must stay in falling order of threshold because the first one reached wins; with
    // the 0.4 row on top, an index of 1.3 would get its low caps.
    static const Row kRows[] = {{1.3, 40, 50, 0.4f}, {1.15, 35, 45, 0.4f}, {0.9, 25, 35, 0.2f}, {0.8, 20, 30, 0.2f},
                                {0.7, 18, 28, 0.2f}, {0.6, 15, 25, 0.15f}, {0.4, 10, 20, 0.1f}};
    for (const Row& row : kRows) {
        if (hostileIndex >= row.atLeast) {
            return {row.spirit, row.wound, static_cast<int>(row.fraction * static_cast<float>(crewCount))};
        }
    }
    return {30, 40, static_cast<int>(0.3f * static_cast<float>(crewCount))};
}

// Each pair is a result and its weight. The weights need not add up to 100: 20, 15 and 5 share a
// total of 40.
int rollAmong(std::initializer_list<std::pair<int, int>> weighted) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (const auto& choice : weighted) {
        roller->setWeight(choice.first, choice.second);
    }
    return roller->roll();
}

// Parameters left out are sent as -1, replacing what make had set. Those beyond the third keep
// make's values, so an action that needs them is built by hand, as in queueRumorLifecycle.
void pushAction(KVRegionMap& map, KVMapActionType type, int param1 = -1, int param2 = -1, int param3 = -1) {
    KVPendingMapAction action = KVPendingMapAction::make(type);
    action.param1 = param1;
    action.param2 = param2;
    action.param3 = param3;
    map.queueMapAction(action);
}

bool takesReadyTalentCount(int talentType) {
    return (talentType >= 1 && talentType <= 9) || talentType == 20 || talentType == 24 || talentType == 35 ||
           talentType == 46;
}

}  // namespace

KVShipOperationsCheck::KVShipOperationsCheck(KVRegionMap& map) : map(map), tests(map) {}

// Gives back the reference taken by setTravelEventRoller. The class cannot be copied, so two
// objects never release the same reference.
KVShipOperationsCheck::~KVShipOperationsCheck() {
    if (travelEventRoller != nullptr) {
        travelEventRoller->release();
    }
}

// The new roller is retained before the old one is released, so setting the same roller again
// cannot drop its last reference in between. Null clears the table.
void KVShipOperationsCheck::setTravelEventRoller(KVEWeightedRoller* roller) {
    if (roller != nullptr) {
        roller->retain();
    }
    if (travelEventRoller != nullptr) {
        travelEventRoller->release();
    }
    travelEventRoller = roller;
}

int KVShipOperationsCheck::turn() {
    return map.getGameData()->getTurn();
}

// Called once a mutiny or an encounter is certain, before its actions are queued. Nothing in this
// class turns touch events back on.
void KVShipOperationsCheck::touchesOff() {
    engine::CCTouchDispatcher* dispatcher = engine::CCDirector::sharedDirector()->getTouchDispatcher();
    if (dispatcher != nullptr) {
        dispatcher->setDispatchEvents(false);
    }
}

// The range check keeps the index inside the ten-entry table; a level outside 0 to 9 counts as
// 0.69.
double KVShipOperationsCheck::dangerOfRegion(int minLevel) {
    return minLevel >= 0 && minLevel <= 9 ? kRegionDanger[minLevel] : 0.69;
}

// Danger and extra spirit loss are added to what prepare has already set, drifting included, but
// the spirit count is overwritten. This must therefore run after the default count and the
// drifting values are in place.
void KVShipOperationsCheck::applyQuadrantRumor(KVVoyageStep& step, Preparation& prep) {
    const int maxLevel = map.getCurrentRegion()->getMaxLevel();
    switch (map.getQuadrantRumorType()) {
    case 1:
    case 2:
    case 7:
        step.danger += 0.29;
        break;
    case 3:
        step.danger += 0.49;
        prep.extraSpiritLoss += 5;
        step.spiritCount = 15;
        break;
    case 6:
        step.danger += 0.69;
        prep.extraSpiritLoss += maxLevel;
        step.spiritCount = 10;
        // Rumor 6 counts twice for a drifting ship: with a maximum level of 4 the extra spirit
        // loss grows by 8 and the danger by 1.38.
        if (prep.drifting) {
            step.danger += 0.69;
            prep.extraSpiritLoss += maxLevel;
            step.spiritCount = 15;
        }
        break;
    case 8:
        step.danger += 0.49;
        prep.extraSpiritLoss += 6;
        step.spiritCount = 17;
        break;
    case 9:
        step.danger += 0.29;
        prep.extraSpiritLoss += 5;
        step.spiritCount = 15;
        break;
    default:
        break;
    }
}

KVShipOperationsCheck::Preparation KVShipOperationsCheck::prepare(KVVoyageStep& step) {
    KVMapShipSprite* ship = map.getShipSprite();
    KVEShipEngineModel* engine = ship->getEngine();
    KVXGameDataModel* game = map.getGameData();
    Preparation prep;
    prep.dieRoll = randomFrom1(shipOpsDieSize);
    // The step costs a turn only when the die beats the engine's speed. At speed 40 a die of 46
    // does so on 41 to 46, a die of 41 only on 41.
    const bool slowRoll = prep.dieRoll > engine->getShipSpeed();
    step.turns = slowRoll ? 1 : 0;
    step.crewCount = static_cast<int>(ship->getCrew()->count());
    prep.fuelBurn = engine->getMapFuelCost() + 1;
    // With the smaller die, one step in ten has no base fuel cost; the surcharges added in
    // finishStep still apply.
    if (shipOpsDieSize == 41 && randomFrom1(10) == 1) {
        prep.fuelBurn = 0;
    }
    const int minLevel = map.getCurrentRegion()->getMinLevel();
    step.minLevel = minLevel;
    step.danger = dangerOfRegion(minLevel);
    const int gap = engine->getSafetyRating() + ship->getEffectTotals()->getEngineSafety() - minLevel;
    if (gap < 0) {
        step.danger += 0.17;
    } else if (gap >= 1 && gap <= 10) {
        step.danger += kSafetyGapDanger[gap - 1];
    }
    // Fuel is tested before this step's burn, so a step that empties the tank does not itself
    // count as drifting; the next one does.
    prep.drifting = ship->getShip()->getFuel() == 0;
    if (prep.drifting) {
        const double hostileIndex = game->getHostileIndex();
        // The fraction is cut off: index 0.9 and maximum level 6 give 5.4, so 5 extra points.
        prep.extraSpiritLoss = static_cast<int>(hostileIndex * map.getCurrentRegion()->getMaxLevel());
        step.danger += hostileIndex / randomFrom1(2);
        // Half of the drifting steps take one more turn: 1 instead of 0, or 2 after a slow roll.
        if (randomCoin()) {
            step.turns = 1 + (slowRoll ? 1 : 0);
        }
    }
    step.spiritCount = 5;
    applyQuadrantRumor(step, prep);
    // The entry carries the turn before the step's own turns are added. Its type of 0 marks it as
    // empty, and postStepEntry skips it unless the event changes that.
    step.entry = KVEShipsLogModel::createEntry(turn(), "Empty log message", 0, "");
    return prep;
}

void KVShipOperationsCheck::runShipOperations() {
    KVVoyageStep step;
    const Preparation prep = prepare(step);
    // Without a roller the event is 0, which falls outside the table and gives the crew
    // experience, as does a result above 29.
    const int event = travelEventRoller != nullptr ? travelEventRoller->roll() : 0;
    if (event < 1 || event > 29) {
        step.experience = true;
    } else {
        runEvent(event, step);
    }
    finishStep(step, prep);
}

// Event 14 matches no branch, so the step is settled just as prepared, without experience.
void KVShipOperationsCheck::runEvent(int event, KVVoyageStep& step) {
    if ((event >= 2 && event <= 13) || event == 15) {
        tests.run(event, step);
    } else if (event == kMutinyEvent) {
        mutiny(step);
    } else if ((event >= 16 && event <= 22) || (event >= 25 && event <= 29)) {
        encounter(event, step);
    } else if (event == kRumorShiftEvent) {
        queueRumorLifecycle();
    } else if (event == kQuietDrillEvent) {
        queueRumorLifecycle();
        step.experience = true;
    }
}

// Built without pushAction because parameters 5 and 6 must be 0 too, and that helper does not
// reach them.
void KVShipOperationsCheck::queueRumorLifecycle() {
    KVPendingMapAction action = KVPendingMapAction::make(KVMapActionType::RumorLifecycle);
    action.param1 = 0;
    action.param2 = 0;
    action.param5 = 0;
    action.param6 = 0;
    map.queueMapAction(action);
}

// ---- Mutiny (event 1)

void KVShipOperationsCheck::mutiny(KVVoyageStep& step) {
    KVMapShipSprite* ship = map.getShipSprite();
    KWGGameDb* game = map.getGameDb();
    const int shipId = ship->getShip()->getId();
    engine::CCArray* low = game->readGameCharactersLowSpirit(shipId, 25);
    const int lowCount = low != nullptr ? static_cast<int>(low->count()) : 0;
    const int officers = game->countGameCharacterOfficersByShip(shipId);
    const int now = turn();
    // All three conditions must hold: more than a fifth of the crew is low in spirit, at least 6
    // members are not officers, and the last mutiny is far enough back. In a crew of 30, 6 low
    // members are too few and 7 are enough.
    if (!(0.2 * step.crewCount < lowCount && step.crewCount - officers >= 6 && map.getLastMutinyTurn() + 6 < now)) {
        return;
    }
    touchesOff();
    // Storing the next turn lengthens the pause: a mutiny on turn 100 stores 101, and 101 + 6 <
    // now first holds on turn 108.
    map.setLastMutinyTurn(now + 1);
    map.checkCrewTraits(kMutinyTraitCode, 0);
    map.setActionBusy(2);
    map.showMutinyAlert();
    pushAction(map, KVMapActionType::ShowBanner, kMutinyTraitCode);
    pushAction(map, KVMapActionType::StartMutinyCombat);
    KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(
        now, "Full of rage and contempt, the crew rose in a mutiny!", kMutinyEntryKind, "");
    entry->setSubtitle(rowFormat("Crew Mutiny with Average Morale %d", ship->getAverageSpirit()));
    step.turns += 1;
    // The mutiny posts an entry of its own at once; the step's entry stays empty and is not
    // posted.
    map.postLogEvent(entry, false);
    step.stop = true;
}

// ---- Space encounters (events 16 to 22 and 25 to 29)

// A hostile index of 0 (or less) keeps the galaxy's encounters away.
bool KVShipOperationsCheck::encounterAllowed(int event) {
    // Event 27 passes before every other check, so neither the hold, the hostile index nor the
    // pause since the last encounter stops it.
    if (event == kPirateQueenEvent) {
        return true;
    }
    if (encounterHold != 0) {
        return false;
    }
    const bool xeno = event == kXenoSwarmEvent || event == kXenoBroodEvent;
    if (xeno && !randomCoin()) {
        return false;
    }
    const int now = turn();
    const double hostileIndex = map.getGameData()->getHostileIndex();
    // The index is tested for 0 first because it is the divisor. A calmer galaxy delays
    // encounters: at 0.5 they start after turn 200, at 1.0 after turn 100.
    if (hostileIndex <= 0 || now <= 100.0 / hostileIndex) {
        return false;
    }
    // The stored turn is one past the encounter, so one on turn 300 allows the next from turn 308.
    if (!(map.getLastEncounterTurn() + 6 < now)) {
        return false;
    }
    return !xeno || now >= kXenoEraTurn;
}

void KVShipOperationsCheck::encounter(int event, KVVoyageStep& step) {
    if (!encounterAllowed(event)) {
        return;
    }
    // From here on the encounter is certain; a refused one has returned with the step unchanged.
    touchesOff();
    if (event == kXenoSwarmEvent || event == kXenoBroodEvent) {
        map.checkCrewTraits(kXenoTraitCode, 0);
    }
    KWGGameDb* game = map.getGameDb();
    const int rumor = map.getQuadrantRumorType();
    const int local = map.getCurrentQuadrant()->getFactionId();
    int type = 0;
    int faction = 0;
    int attitude = 0;
    switch (event) {
    case 16:
        type = rollAmong({{2, 20}, {5, 20}, {6, 20}, {7, 20}});
        faction = local;
        attitude = 1;
        break;
    case 17:
        type = rollAmong({{1, 20}, {3, 20}, {4, 20}, {8, 20}});
        faction = local;
        attitude = rumor == 1 || rumor == 2 ? -1 : (rumor == 3 ? -2 : 0);
        break;
    case 18:
        type = rollAmong({{2, 20}, {5, 20}, {6, 20}, {7, 20}});
        faction = game->readMapFactionRandom(0)->getId();
        attitude = -1;
        break;
    case 19:
        // Rumor 7 gives type 3 a weight of 0, leaving the other three with equal weights.
        type = rollAmong({{1, 20}, {3, rumor == 7 ? 0 : 20}, {4, 20}, {8, 20}});
        faction = game->readMapFactionRandom(0)->getId();
        attitude = -2;
        break;
    case 20:
        type = randomFrom1(8);
        faction = 0;
        attitude = -1;
        break;
    case 21:
        type = 3;
        faction = game->readMapFactionRandomAny()->getId();
        attitude = rumor == 1 ? -5 : -4;
        break;
    case 22:
        type = 50;
        faction = 50;
        attitude = -5;
        break;
    case 25:
        type = 1;
        faction = local;
        attitude = rumor == 1 || rumor == 2 || rumor == 7 ? -1 : (rumor == 3 ? -2 : 0);
        break;
    case 26:
        type = 5;
        faction = local;
        attitude = 0;
        break;
    case 27:
        type = 3;
        faction = 0;
        attitude = -5;
        break;
    case 28:
        type = rollAmong({{4, 20}, {8, 15}, {6, 5}});
        faction = 12;
        attitude = -2;
        break;
    default:
        type = 51;
        faction = 51;
        attitude = -5;
        break;
    }
    pushAction(map, KVMapActionType::SpaceEncounter, type, faction, attitude);
    // The hold stays up after this step, since finishStep clears it only for a step that does not
    // stop.
    encounterHold += 1;
    map.setLastEncounterTurn(turn() + 1);
    step.stop = true;
}

// ---- End of the step

void KVShipOperationsCheck::finishStep(KVVoyageStep& step, const Preparation& prep) {
    KVMapShipSprite* ship = map.getShipSprite();
    KVEShipComponentModel* parts = ship->getComponentSummary();
    KVEJobModel* crew = ship->getShipJobSkills();
    KVEGameShipModel* shipRow = ship->getShip();
    // A crew below the navigation demand of the installed components costs one more turn, whatever
    // the event was.
    const int turns = step.turns + step.extraTurns + (parts->getSkNavigation() > crew->getSkNavigation() ? 1 : 0);
    int burn = prep.fuelBurn + step.extraFuel;
    // A shortfall in piloting costs one fuel on half of the steps; a ship without an engine
    // component pays one more on every step.
    burn += parts->getSkPilot() > crew->getSkPilot() ? (randomCoin() ? 1 : 0) : 0;
    burn += parts->getShipEngineId() == 0 ? 1 : 0;
    if (burn >= 1) {
        // Fuel stops at 0: with 4 left, a burn of 5 leaves 0, and the next step starts out
        // drifting.
        shipRow->setFuel(std::max(shipRow->getFuel() - burn, 0));
    }
    // The turn moves on before settleCrewHarm, so the harm caps are those of the new turn. A step
    // begun on turn 99 that takes a turn is already past the flat caps.
    map.getGameData()->setTurn(turn() + turns);
    if (step.hullFlag) {
        step.entry->setComponentDamage(-step.hullDamage);
        pushAction(map, KVMapActionType::DamageCompartment, step.hullDamage);
    }
    if (step.experience) {
        step.entry->setXpCrew(1);
        pushAction(map, KVMapActionType::CrewExperience);
    }
    settleCrewHarm(step, prep);
    postStepEntry(step);
    if (step.stop) {
        map.stopShip(false);
    } else {
        encounterHold = 0;
        pushAction(map, KVMapActionType::RefreshHud);
        pushAction(map, KVMapActionType::ShowHudEvent);
    }
}

// The log entry gets the capped values here, while the harm itself is only queued as map actions.
void KVShipOperationsCheck::settleCrewHarm(KVVoyageStep& step, const Preparation& prep) {
    const HarmCaps caps = harmCaps(turn(), map.getGameData()->getHostileIndex(), step.crewCount);
    // A drifting ship loses spirit even when the event caused none, using the step's default
    // amount of 8.
    if (step.spiritFlag || prep.drifting) {
        const int amount = std::min(step.spiritAmount, caps.spiritAmount);
        const int count = std::min(step.spiritCount, caps.count);
        step.entry->setMoraleLoss(amount);
        step.entry->setMoraleHits(count);
        // The extra loss is added after the cap, so the queued amount can exceed it: 8 points plus
        // 5 from drifting queue 13, while the entry records 8.
        pushAction(map, KVMapActionType::CrewSpiritLoss, count, amount + prep.extraSpiritLoss);
    }
    if (step.woundFlag) {
        const int count = std::min(step.woundCount, caps.count);
        // No wound cap is above 50, so the 60 extra points bring the wounds up to the cap whatever
        // the event rolled.
        const int amount = std::min(step.woundAmount + (step.heavierWounds ? 60 : 0), caps.woundAmount);
        step.entry->setHitDamage(amount);
        step.entry->setCrewHits(count);
        pushAction(map, KVMapActionType::WoundCrew, count, amount);
    }
}

void KVShipOperationsCheck::postStepEntry(KVVoyageStep& step) {
    KVEShipsLogModel* entry = step.entry;
    if (entry->getEntryTypeId() == 0) {
        return;
    }
    KVEShipsLogModel::rollOperationText(entry);
    // The count stays -1 unless the talent type is one that takesReadyTalentCount accepts, which
    // keeps "not counted" apart from a count of 0.
    entry->setSavingTalents(-1);
    const int talentType = entry->getRefType();
    if (takesReadyTalentCount(talentType)) {
        entry->setSavingTalents(map.getGameDb()->countGameTalentByTypeCooldown(
            talentType, map.getShipSprite()->getShip()->getId(), turn()));
    }
    map.postLogEvent(entry, false);
}

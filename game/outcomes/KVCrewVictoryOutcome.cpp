/*
 * Settles a won crew fight in the save and the running game. payVictory pays the fighters first,
 * then raises the score counters, grants the reward code carried in the fight's row and, for a
 * matching Roviru fight, moves the brood score. sabotageEnemyShip and panicEnemyCrew are called on
 * their own, and each charges one order on the shared orders record. The steps use the setup's
 * pointers without null checks, so those a step needs must be set before it is called. Amounts
 * paid go back to the screen through the pay record, and texts through the reports object.
 */
#include "game/outcomes/KVCrewVictoryOutcome.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/outcomes/KVCrewResoReport.h"
#include "game/combat/KVRunningGame.h"
#include "game/outcomes/KVOutcomeScore.h"
#include "game/combat/KVOutcomeReports.h"
#include "game/outcomes/KVRoviruBroodIds.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipEffectModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/KVServiceStoryFlags.h"
#include "models/KVStoryIds.h"
#include "models/KVTraitIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"

namespace {

constexpr int kPaidSide = -1;  // our side's fighters
constexpr int kPayTraitEvent = 78;
// A fighter with more traits than this is passed over for the trait check, and the next of ours is
// tried instead.
constexpr int kPayTraitLimit = 5;
constexpr int kPaySpiritFloor = 35;
constexpr int kCrewWinScore = 20;
constexpr int kCrewWinXenoScore = 37;
constexpr int kStashScore = 43;
constexpr int kStashWilderness = 9;
// The rewards a won crew fight carries: where a pirate stash lies (one or
// two goods), or the spore a Daruru or Roviru party came from.
constexpr int kPirateStashReward = 1002;
// grantReward tests the reward codes as one range from the first to the last, so they must stay
// consecutive.
constexpr int kLargePirateStashReward = 1003;
constexpr int kDaruruSporeReward = 1004;
constexpr int kRoviruSporeReward = 1005;
constexpr int kBroodLogEntryType = 10;
// The aftermath's plain orders.
constexpr int kBoardingTraitAction = KVTraitIds::kBoardingAction;
constexpr int kVandalTrait = KVTraitIds::kVandal;
constexpr int kVandalCap = 4;
constexpr int kMaxDamage = 100;
// The effect ids serve twice: they are stored on the beaten ship and used to look up the effect's
// name for the report.
constexpr int kDreadEffect = 55;
constexpr int kDreadTurns = 4;
constexpr int kBonusEffect = 18;
constexpr int kBonusTurns = 3;

}  // namespace

void KVCrewVictoryOutcome::payVictory() {
    payFighters();
    countScore(kCrewWinScore);
    if (isXenoFaction(setup.pending->getCombatFactionId())) {
        countScore(kCrewWinXenoScore);
    }
    // The fight's row carries the reward code in this field; a value outside the reward range
    // makes grantReward return without a draw or a report.
    grantReward(setup.pending->getResAltTypeId());
    if (broodMayBeGutted()) {
        advanceBroodProgress();
    }
}

void KVCrewVictoryOutcome::countScore(int scoreType) {
    raiseOutcomeScore(setup.context.gameDb, setup.game, scoreType);
}

// A Roviru party beaten on the ground or aboard, in the brood's era, outside
// a mission and the story's own brood fights.
bool KVCrewVictoryOutcome::broodMayBeGutted() {
    KVEGameCombatPendingModel* pending = setup.pending;
    const int win = pending->getWinBlockId();
    return pending->getCompartmentId() < 1 && pending->getCombatFactionId() == kBroodFaction &&
           pending->getMissionStepId() < 1 && setup.game->currentEra() == kBroodEra &&
           std::find(std::begin(kBroodStoryWinBlocks), std::end(kBroodStoryWinBlocks), win) ==
               std::end(kBroodStoryWinBlocks);
}

void KVCrewVictoryOutcome::report(const std::string& title, const std::string& text, const std::string& icon) {
    setup.reports->addReport(title, text, icon);
}

void KVCrewVictoryOutcome::payFighters() {
    KVEGameCombatPendingModel* pending = setup.pending;
    const bool xeno = isXenoFaction(pending->getCombatFactionId());
    // One trait check is made per victory, not per fighter. The flag is set only when a check
    // really ran, so a fighter with too many traits does not use it up.
    bool traitsChecked = false;
    for (unsigned int i = 0; i < setup.fighters->count(); ++i) {
        auto* fighter = static_cast<KVEGameCharacterModel*>(setup.fighters->objectAtIndex(i));
        if (fighter->getCharacterPlayerId() != kPaidSide) continue;
        const int id = fighter->getGameCharacterId();
        // The base amount depends on the fight's turns alone, so our fighters differ only by the
        // xeno draw below. A three-turn fight is worth 31, and a draw of 2 makes it 62.
        int amount = KVCrewResoReport::crewCombatExperience(pending->getCombatTurn());
        if (xeno) {
            const int times = randomFrom1(3);
            amount *= times;
        }
        if (!traitsChecked && setup.context.gameDb->countGameCharacterTraits(id) <= kPayTraitLimit) {
            setup.game->checkMemberTraits(id, kPayTraitEvent, 1);
            traitsChecked = true;
        }
        setup.pay->fighterXp = amount;
        // Pushed for paid fighters only, so an index here counts our own fighters and not
        // positions in setup.fighters.
        setup.pay->fighterXps.push_back(amount);
        // The fight's row of the fighter is done with initiative; it keeps
        // the amount for the crew report of a continued game.
        fighter->setInitScore(amount);
        setup.context.gameDb->updateGameCombatCharacterSlot(fighter);
        // The total adds what giveCrewXp returns, which is not assumed to equal the amount
        // offered.
        setup.pay->totalXp += setup.game->giveCrewXp(id, amount);
        ++setup.pay->survivorCount;
        // Morale is lifted exactly to the floor: a fighter at 20 gains 15, and one at 35 or more
        // is left alone.
        if (fighter->getSpirit() < kPaySpiritFloor) {
            setup.game->raiseCrewSpirit(id, kPaySpiritFloor - fighter->getSpirit(), false);
        }
    }
}

// All four parameters are ints, so swapped arguments still compile; note that faction comes before
// type.
void KVCrewVictoryOutcome::addStashBatch(int zoneId, int count, int faction, int type) {
    KVEStashCargoModel* batch = KVEStashCargoModel::create();
    batch->setMapZoneId(zoneId);
    batch->setCargoTypeId(type);
    batch->setCargoFactionId(faction);
    batch->setCargoCount(count);
    batch->setCargoCost(0);
    batch->setCreatedTurn(setup.context.gameData->getTurn());
    setup.context.gameDb->insertStashCargo(batch);
}

void KVCrewVictoryOutcome::grantReward(int code) {
    if (code < kPirateStashReward || code > kRoviruSporeReward) {
        return;
    }
    // Without a zone to hide the goods the reward lapses: no batch is stored, nothing is reported
    // and no score is raised.
    KVEMapZoneModel* zone = setup.game->pickZone(0, kStashWilderness, 1);
    if (zone == nullptr) {
        return;
    }
    const int zoneId = zone->getId();
    // This local copy keeps the characters behind zoneName alive until the report texts below are
    // built.
    const std::string zoneNameText = zone->getName();
    const char* zoneName = zoneNameText.c_str();
    const char* icon = "clist_result_stashcargo.png";
    if (code == kPirateStashReward) {
        // A draw of 3 gives 9 units, and a type draw of 4 gives cargo type 54. Both are held in
        // locals because the stored batch and the text must agree.
        const int count = randomFrom1(8) + 6;
        const int type = 50 + randomFrom1(10);
        addStashBatch(zoneId, count, 0, type);
        report("Cargo Location Stolen!",
               rowFormat("We've successfully defeated the pirates and we have the location of their Stash hidden "
                         "on the surface of %s which contains %d %s.",
                         zoneName, count, resourceName(type)),
               icon);
        countScore(kStashScore);
    } else if (code == kLargePirateStashReward) {
        // The bare draws are kept, so the added 9 and 7 appear both in the batches and in the text
        // and must be changed in both places. The two types are drawn separately and can come out
        // equal.
        const int a = randomFrom1(8);
        const int b = randomFrom1(10);
        const int firstType = 50 + randomFrom1(10);
        addStashBatch(zoneId, a + 9, 0, firstType);
        const int secondType = 50 + randomFrom1(10);
        addStashBatch(zoneId, b + 7, 0, secondType);
        report("Cargo Location Stolen!",
               rowFormat("We've successfully defeated the Pirates and we have the location of their Stash hidden "
                         "on the surface of %s which contains %d %s and %d %s.",
                         zoneName, a + 9, resourceName(firstType), b + 7, resourceName(secondType)),
               icon);
        countScore(kStashScore);
    } else {
        // The range test at the top leaves only the two spore codes for this branch, so whatever
        // is not Daruru is Roviru.
        const bool daruru = code == kDaruruSporeReward;
        const int count = halfPlusRandomHalf(10) + 2;
        const int type = daruru ? 51 : 61;
        // Faction 50 goes with cargo type 51 and faction 51 with type 61, the same pairing
        // harvestArtifacts uses. Unlike the pirate stashes, a spore raises no score counter.
        addStashBatch(zoneId, count, daruru ? 50 : 51, type);
        report(daruru ? "Daruru Location Traced!" : "Roviru Location Traced!",
               rowFormat(daruru ? "We've successfully defeated the Daruru and we have traced their source, a spore "
                                  "hidden on the surface of %s which contains %d %s."
                                : "We've successfully defeated the Roviru and we have traced their source, a spore "
                                  "hidden on the surface of %s which contains %d %s.",
                         zoneName, count, resourceName(type)),
               icon);
    }
}

// Moves the stored progress p to c and tells the player the remainder, 100 - c. Progress stops at
// 25, 50, 75 and 99 until the matching story flag exists. If broodProgressAfter gives 26 while the
// first flag is missing, the text says 75/100 and 25 is stored.
void KVCrewVictoryOutcome::advanceBroodProgress() {
    KWGGameDb* gameDb = setup.context.gameDb;
    // A state counts as present when the row read back has an id of at least 1; the status value
    // plays no part.
    auto present = [gameDb](int type) { return gameDb->readGameState(type)->getId() >= 1; };
    const bool flag50 = present(KVServiceStoryFlags::kBroodQuarter);
    const bool flag51 = present(KVServiceStoryFlags::kBroodHalf);
    const bool flag52 = present(KVServiceStoryFlags::kBroodThreeQuarters);
    const bool flag53 = present(KVServiceStoryFlags::kBroodLast);
    const bool storyShip = present(kBroodLostShipState);
    const int z = randomFrom1(2);
    KVEGameStateModel* progressRow = gameDb->readGameState(KVServiceStoryFlags::kBroodScore);
    // A missing progress row counts as no progress yet.
    const int p = progressRow->getId() >= 1 ? progressRow->getStateStatus() : 0;
    std::string icon = "clist_result_warning.png";
    std::string text;
    int c = broodProgressAfter(p, z);
    // Both lambdas capture by reference, so success() tells the value c has at the moment of the
    // call. stymied() takes its score as an argument because c is set to the stage limit
    // separately.
    auto success = [&]() {
        text = rowFormat(
            "Our efforts to help stem the tide of roviru are paying off. The roviru brood score has been "
            "reduced by %d to %d/100.",
            c - p, 100 - c);
        icon = "clist_result_missionsuccess.png";
    };
    auto stymied = [&](int score) {
        text = rowFormat(
            "Our efforts to help against the roviru are stymied -- we must return to the command center "
            "to receive new orders. The roviru brood score has been reduced by %d to %d/100.",
            z, score);
    };
    // This case comes before the stage tests, so with the ship's state present and the last flag
    // missing, progress is put at 99 whatever it was.
    if (storyShip && !flag53) {
        text = rowFormat(
            "The brood is broken, and all eyes now turn to the fate of the Dadirer ship Veil of Embers, "
            "lost beyond the rim. The roviru brood score is %d/100.",
            1);
        c = 99;
    } else if (c < 25) {
        // The chain climbs stage by stage, and each flag test is reached only when c is at or past
        // that stage's limit. Reordering the tests would let progress skip a gate.
        success();
    } else if (!flag50) {
        stymied(75);
        c = 25;
    } else if (c < 50) {
        success();
    } else if (!flag51) {
        stymied(50);
        // The state is taken out before it goes in again, because this branch can run after
        // several fights while the flag is still missing.
        gameDb->removeQuestState(9004);
        gameDb->insertQuestState(9004);
        c = 50;
    } else if (c < 75) {
        success();
    } else if (!flag52) {
        stymied(25);
        c = 75;
    } else if (c < 99) {
        success();
    } else if (!flag53) {
        // As at the halfway stage, the quest state is replaced each time a fight ends at this
        // gate.
        gameDb->removeQuestState(9005);
        gameDb->insertQuestState(9005);
        stymied(1);
        c = 99;
    } else {
        success();
    }
    report("Gutting the Roviru Brood", text, icon);
    gameDb->deleteGameState(KVStoryIds::kBroodScoreFlag);
    gameDb->insertGameState(KVStoryIds::kBroodScoreFlag, c);
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    entry->setGameTurn(setup.context.gameData->getTurn());
    entry->setEntryTypeId(kBroodLogEntryType);
    entry->setRegionId(setup.game->currentRegionId());
    // A stage limit can put c below p, so the logged reduction is held at 0 or more: p of 26
    // stopped at 25 logs 0 and not -1.
    entry->setLogEntry(
        rowFormat("Our efforts to help stem the tide of roviru are paying off. The roviru brood score "
                  "has been reduced by %d to %d/100.",
                  std::max(c - p, 0), 100 - c));
    gameDb->insertCaptainsLog(entry);
    // Integer division finds a crossed ten: going from 19 to 21 compares 1 with 2 and tosses the
    // coin, while 21 to 24 stays within the same ten and makes no draw.
    if (p / 10 != c / 10) {
        const bool coin = randomCoin();
        if (coin) {
            setup.game->runEraEvent(kBroodEraEvent, 0);
        }
    }
}

// The aftermath's plain orders ------------------------------------------------

void KVCrewVictoryOutcome::sabotageEnemyShip() {
    // The order is charged and marked as given before the room is looked up, so a fight without a
    // stored compartment still spends it.
    ++setup.orders->ordersUsed;
    setup.orders->sabotaged = true;
    KVEGameCombatPendingModel* pending = setup.pending;
    KWGGameDb* gameDb = setup.context.gameDb;
    KVEShipDeckCompartmentModel* room =
        pending->getCompartmentId() > 0 ? gameDb->readShipDeckCompartment(pending->getCompartmentId()) : nullptr;
    if (room == nullptr || room->getId() < 1) {
        return;
    }
    const int old = room->getComponentDamage();
    const int roll = randomFrom1(50);
    // Damage already there counts too: 10 old, a roll of 20 and the flat 30 make 60, and two
    // Vandals bring it to 80.
    int damage = old + roll + 30;
    int vandals = 0;
    std::string vandalText;
    for (unsigned int i = 0; i < setup.fighters->count(); ++i) {
        auto* fighter = static_cast<KVEGameCharacterModel*>(setup.fighters->objectAtIndex(i));
        engine::CCArray* traits =
            gameDb->readSingleGameCharacterTraitsByAction(kBoardingTraitAction, fighter->getGameCharacterId());
        for (unsigned int t = 0; traits != nullptr && t < traits->count(); ++t) {
            auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(t));
            // The cap counts Vandal traits across the whole list of fighters, so at most 40 is
            // added.
            if (trait->getTraitId() != kVandalTrait || vandals >= kVandalCap) continue;
            damage += 10;
            ++vandals;
            vandalText = rowFormat("%s's Vandal Trait added +10%% Damage.", fighter->getDisplayName().c_str());
        }
    }
    // With a single Vandal the text set in the loop names that member; from two on it is replaced
    // by the count and the sum.
    if (vandals >= 2) {
        vandalText = rowFormat("%d Vandal crew members increased damage by +%d%% Damage.", vandals, vandals * 10);
    }
    // The cap is put on the model first, so the save and the report below both read the capped
    // figure.
    room->setComponentDamage(std::min(damage, kMaxDamage));
    gameDb->updateShipDeckCompartmentDamage(room->getId(), room->getComponentDamage());
    report("Ship Sabotaged!",
           rowFormat("The boarding team strikes! The %s was %d%% Damaged and our sabotage leaves it %d%% Damaged. %s",
                     room->getComponentName().c_str(), old, room->getComponentDamage(), vandalText.c_str()),
           "clist_result_sabotage.png");
}

void KVCrewVictoryOutcome::panicEnemyCrew() {
    ++setup.orders->ordersUsed;
    setup.orders->crewPanicked = true;
    const int shipId = setup.pending->getCombatShipId();
    KVEGameShipEffectModel* dread = KVEGameShipEffectModel::create();
    dread->setGameShipId(shipId);
    dread->setEffectType(kDreadEffect);
    dread->setActiveTurns(kDreadTurns);
    setup.context.gameDb->insertGameShipEffect(dread);
    KVEShipEffectModel* dreadEffect = setup.context.dataDb->readShipEffect(kDreadEffect);
    // A missing effect row leaves only the name out of the text; the effect itself has been stored
    // by then.
    std::string text = dreadEffect != nullptr ? dreadEffect->getEffectName() : "";
    const bool bonus = randomCoin();
    // The bonus effect is a second row on the same ship with its own, shorter duration, so the two
    // run out separately.
    if (bonus) {
        KVEGameShipEffectModel* extra = KVEGameShipEffectModel::create();
        extra->setGameShipId(shipId);
        extra->setEffectType(kBonusEffect);
        extra->setActiveTurns(kBonusTurns);
        setup.context.gameDb->insertGameShipEffect(extra);
        KVEShipEffectModel* bonusEffect = setup.context.dataDb->readShipEffect(kBonusEffect);
        text += " and a bonus debuff: " + (bonusEffect != nullptr ? bonusEffect->getEffectName() : std::string());
    }
    report("Crippling Dread!", rowFormat("Enemy ship and crew are now suffering from %s.", text.c_str()),
           "clist_result_cripplecrew.png");
}

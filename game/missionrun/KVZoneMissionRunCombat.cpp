// The fights of a mission step: the three launchers that write a pending
// combat for the step (a crew fight or a ship fight from a story block, a
// ship fight against a rolled opponent), the battle approaches and the
// results the combat outcome screens bring back (actions 13 to 16), the
// finished orbital tasks, Try Again Later and the elapsed-time line.
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "game/opponents/KVOpponentCrew.h"
#include "game/opponents/KVOpponentShip.h"
#include "models/GameRandom.h"
#include "models/KVEBlockCrewCombatModel.h"
#include "models/KVEBlockShipCombatModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/base/CCLog.h"
#include "rules/GameFormat.h"
#include "rules/GameValues.h"

namespace {

// The battle numbers 7 and 8 serve twice: resolveBattle matches them as the chosen option, and the
// launch code writes them into the step as its mission action. Changing one here changes both uses
// at once.
constexpr int kCombatShipBattle = 7;
constexpr int kCombatCrewBattle = 8;
// These four are score types for raiseScore. Each fight raises its plain score, and a fight
// against a xeno side raises the matching xeno score on top of it.
constexpr int kCombatCrewScore = 19;
constexpr int kCombatCrewXenoScore = 31;
constexpr int kCombatShipScore = 15;
constexpr int kCombatShipXenoScore = 34;
constexpr int kCombatHyperwarpDrive = 9;
constexpr int kCombatFlashChargeAction = 70;
constexpr int kCombatFlashChargeTalent = 399;
// For this mission type a lost crew combat (action 16) does not fail the mission; a lost ship
// battle (action 15) still does.
constexpr int kCombatNoLossMission = 5313;
const char* const kCombatGoldFont = "fonts/font_kvx_body_small_gold.fnt";
const char* const kCombatRedFont = "fonts/font_body_red.fnt";

// The lines of a finished battle or orbital task (actions 13 to 23).
struct CombatResult {
    // The option id that selects the row; won picks only the font of the line, while the effects
    // on the outcome are decided by action in resolveBattle.
    int action;
    const char* line;
    const char* icon;
    bool won;
};
// Rows are found by action, so their order is free, but an action must appear once: the search in
// resolveBattle does not stop at a match, and a second row would print a second line and roll the
// effects again.
const CombatResult kCombatResults[] = {
    {13, "We have been victorious in a risky ship-on-ship battle!", "icon_prop_shipdanger.png", true},
    {14, "We have been victorious in a risky crew combat!", "icon_prop_shipdanger.png", true},
    {15, "In the merciless twist of the void, we have lost a risky ship-on-ship battle!", "icon_prop_shipdanger.png",
     false},
    {16, "In the flash of seconds and steel, we have lost a deadly crew combat!", "icon_prop_shipdanger.png", false},
    {18, "We have successfully completed our task of exploring the surface of this world.", "icon_prop_explorer.png",
     true},
    {19,
     "We have completed our Patrol assignment. Our vigilance has guarded the system's shipping lanes and "
     "protected its commercial traffic.",
     "icon_prop_checkmark.png", true},
    {20,
     "We have completed our Blockade assignment. Our persistent siege of this system has hindered the local "
     "forces significantly.",
     "icon_prop_checkmark.png", true},
    {21,
     "We have completed our Spy assignment. Our careful and secretive surveillance of this system has uncovered "
     "the intel we sought.",
     "icon_prop_checkmark.png", true},
    {23,
     "We have completed our Salvage assignment. We've picked over the wreck until we found exactly what we were "
     "seeking.",
     "icon_prop_checkmark.png", true},
};

// A finished orbital task turned back into the task to do again.
int combatTaskAgain(int action) {
    // Each case maps the finished action to the one that starts the task, for example a finished
    // patrol, 19, goes back to 10.
    switch (action) {
    case 18:
        return 17;
    case 19:
        return 10;
    case 20:
        return 12;
    case 21:
        return 11;
    case 23:
        return 22;
    default:
        // An action that is no finished task comes back unchanged, and tryAgainLater reads that
        // equality as nothing to reset.
        return action;
    }
}

}  // namespace

// Adds one to a stored score. The row is written before the award check, so the check runs with
// the raised value already in the database.
void KVZoneMissionRun::raiseScore(int scoreType) {
    KVEGameScoreModel* score = getGameDb()->readGameScore(scoreType);
    score->setScoreValue(score->getScoreValue() + 1);
    getGameDb()->updateGameScore(score);
    regionMap->checkAwards(score);
}

// Builds the pending row without saving it and fills party and bonus for the caller. The caller
// has to insert the row, because the opposing crew needs its id.
KVEGameCombatPendingModel* KVZoneMissionRun::crewCombatPending(int blockCrewCombatId, KVOpponentCrew::Party& party,
                                                               int& bonus) {
    // A missing block comes back as a row with id -1, so the values copied from it here are
    // provisional and are overwritten below in that case.
    KVEBlockCrewCombatModel* block = getDataDb()->readBlockCrewCombat(blockCrewCombatId);
    party.crewType = block->getCrewTypeId();
    party.factionId = block->getFactionId();
    party.storyId = block->getStoryId();
    bonus = block->getChallengeLevelBonus();
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    if (block->getId() == -1) {
        // A fight whose story block is missing is fought against the step's
        // enemy instead of a party of type -1.
        engine::CCLog("Mission run: crew combat block %d is missing; the step's enemy fights instead",
                      blockCrewCombatId);
        // Type 2 is also the enemy type resolveBattle falls back to when a step names none.
        party.crewType = 2;
        party.factionId = missionStep->getAgainstFactionId();
        party.storyId = 0;
        bonus = 0;
    } else {
        // The story blocks around the fight are copied only from a real block; the fallback fight
        // leaves these fields as create() set them.
        pending->setPreBlockId(block->getPreBlockId());
        pending->setWinBlockId(block->getWinBlockId());
        pending->setLossBlockId(block->getLossBlockId());
    }
    // Combat type 2 marks a crew fight and starts at turn 1; the ship launchers write type 1 and
    // start at turn 0.
    pending->setCombatType(2);
    pending->setCombatTurn(1);
    // The pending row gets the normalized faction, while the party keeps the raw one, which
    // launchCrewCombat later tests for the xeno score.
    pending->setCombatFactionId(normalizeFactionId(party.factionId));
    pending->setAiType(party.crewType);
    return pending;
}

// The order matters: the step's action is saved, the pending fight is inserted to obtain its id,
// and only then is the enemy crew created against that id.
void KVZoneMissionRun::launchCrewCombat(int blockCrewCombatId, bool popAfter, bool linkStep) {
    KWGGameDb* gameDb = getGameDb();
    missionStep->setMissionActionId(kCombatCrewBattle);
    gameDb->updateGameMissionStep(missionStep);
    KVOpponentCrew::Party party;
    int bonus = 0;
    KVEGameCombatPendingModel* pending = crewCombatPending(blockCrewCombatId, party, bonus);
    // Without linkStep the pending fight carries no id of this step, so nothing in the row leads
    // back to it.
    if (linkStep) {
        pending->setMissionStepId(missionStep->getId());
    }
    const int pendingId = static_cast<int>(gameDb->insertGameCombatPending(pending));
    combatLaunched = true;
    party.combatPendingId = pendingId;
    // The block's bonus is a percentage here and the result is cut to a whole number: encounter
    // level 10 with a bonus of 15 gives 10 * 1.15 = 11.5, so level 11. A bonus of 0 leaves the
    // encounter level as it is.
    party.challengeLevel = static_cast<int>(regionMap->getEncounterLevel() * (bonus / 100.0 + 1));
    std::string leaderName;
    KVOpponentCrew::createCombatCrew(getDataDb(), gameDb, party, leaderName, 0);
    raiseScore(kCombatCrewScore);
    if (isXenoFaction(party.factionId)) {
        raiseScore(kCombatCrewXenoScore);
    }
    outcome.startCrewCombat = true;
    if (popAfter) {
        navigateBack(true);
    }
}

// rangeOffset shifts the starting range of the fight; an ordinary battle passes 0 and a flash
// charge a negative number.
void KVZoneMissionRun::launchShipCombat(int blockShipCombatId, bool popAfter, int rangeOffset) {
    KWGGameDb* gameDb = getGameDb();
    missionStep->setMissionActionId(kCombatShipBattle);
    gameDb->updateGameMissionStep(missionStep);
    KVEBlockShipCombatModel* block = getDataDb()->readBlockShipCombat(blockShipCombatId);
    if (block->getId() == -1) {
        // Without its story block the fight is against a rolled opponent,
        // never a ship of AI type -1.
        engine::CCLog("Mission run: ship combat block %d is missing; a rolled opponent fights instead",
                      blockShipCombatId);
        // The fallback gets the same popAfter and offset, and it writes the pending row, raises
        // the scores and leaves the screen itself, so this method must return at once.
        launchRolledShipCombat(popAfter, rangeOffset);
        return;
    }
    std::string captainName = block->getCaptainName();
    // The ship has to exist first because the pending row stores its id. The block's bonus is
    // added to the encounter level as plain levels here, not as a percentage as in a crew fight.
    const int shipId = KVOpponentShip::createCombatShip(
        gameDb, block->getShipAiType(), normalizeFactionId(block->getFactionId()),
        regionMap->getEncounterLevel() + block->getChallengeLevelBonus(), block->getShipName(), captainName,
        regionMap->isRumorEncounter() ? 1 : 0, block->getStoryId());
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(1);
    pending->setCombatState(0);
    pending->setCombatShipId(shipId);
    pending->setMissionStepId(missionStep->getId());
    pending->setCombatTurn(0);
    // Fights start at range 5, so an offset of -1 opens this one at range 4.
    pending->setCombatRange(5 + rangeOffset);
    pending->setCombatFactionId(block->getFactionId());
    pending->setHostilityIndex(-5);
    pending->setAiType(block->getShipAiType());
    pending->setResTypeId(0);
    pending->setWinBlockId(block->getWinBlockId());
    pending->setLossBlockId(block->getLossBlockId());
    pending->setPreBlockId(block->getPreBlockId());
    pending->setDrawBlockId(block->getDrawBlockId());
    gameDb->insertGameCombatPending(pending);
    raiseScore(kCombatShipScore);
    if (block->getShipAiType() == 50) {
        raiseScore(kCombatShipXenoScore);
    }
    // The game is committed before the screen is left, so the new fight is stored by the time the
    // player is back.
    if (popAfter) {
        regionMap->commitGame();
        navigateBack(true);
    }
}

void KVZoneMissionRun::launchRolledShipCombat(bool popAfter, int rangeOffset) {
    // The step's alt count holds the AI type of the opponent, and -1 means none was chosen. The
    // four types then rolled carry equal weights, so none is favoured.
    int aiType = missionStep->getAltCount();
    if (aiType == -1) {
        KVEWeightedRoller* roller = KVEWeightedRoller::create();
        for (int type : {1, 3, 4, 8}) {
            roller->setWeight(type, 20);
        }
        aiType = roller->roll();
    }
    // Types 50 and 51 are faction ids as well. The step must take them over before the ship and
    // the pending row are made, since both read the faction back from the step.
    if (aiType == 51 || aiType == 50) {
        missionStep->setAgainstFactionId(aiType);
    }
    // With no story block to name the captain, the step's description supplies the name.
    std::string captainName = missionStep->getStepDesc();
    const int shipId = KVOpponentShip::createCombatShip(getGameDb(), aiType, missionStep->getAgainstFactionId(),
                                                        regionMap->getEncounterLevel() + combatChallengeBonus, "",
                                                        captainName, regionMap->isRumorEncounter() ? 1 : 0, 0);
    combatLaunched = true;
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(1);
    pending->setCombatState(0);
    pending->setCombatShipId(shipId);
    pending->setMissionStepId(missionStep->getId());
    pending->setCombatTurn(0);
    pending->setCombatRange(5 + rangeOffset);
    pending->setCombatFactionId(missionStep->getAgainstFactionId());
    // The hostility follows the offset: 0 gives -4, -1 gives -5 and -2 gives -6, so a closer start
    // also means a lower index.
    pending->setHostilityIndex(rangeOffset - 4);
    pending->setAiType(aiType);
    getGameDb()->insertGameCombatPending(pending);
    raiseScore(kCombatShipScore);
    if (isXenoFactionAlt(aiType)) {
        raiseScore(kCombatShipXenoScore);
    }
    if (popAfter) {
        regionMap->commitGame();
        navigateBack(true);
    }
}

void KVZoneMissionRun::addElapsedTimeLine() {
    // A step that resolves at once shows no duration line.
    if (autoResolve) {
        return;
    }
    const std::string line = outcome.elapsedTurns != 0
                                 ? rowFormat("Our mission has taken %s.", formatDuration(outcome.elapsedTurns, false))
                                 : std::string("Only mere hours have passed.");
    addResultLine(line, "icon_prop_duration.png", "fonts/kvx_font_body.fnt");
}

// ---- The battle approaches and results; false when the screen is gone and
// the common outcome must not run.

bool KVZoneMissionRun::resolveBattle(int optionId) {
    // An alt id of 1 or more names the story block of the fight; anything lower means the step has
    // no block and the opponent comes from the step itself.
    const int altId = missionStep->getAltId();
    switch (optionId) {
    case kCombatShipBattle:
        if (altId >= 1) {
            launchShipCombat(altId, true, 0);
            outcome.startCrewCombat = true;
            outcome.crewCombatCreated = true;
            outcome.elapsedTurns = 1;
        } else {
            launchRolledShipCombat(true, 0);
        }
        // The launcher has already navigated back, so the caller must not go on with the common
        // outcome. The crew branch below returns true instead and lets it run.
        return false;
    case kCombatCrewBattle:
        if (altId >= 1) {
            launchCrewCombat(altId, true, true);
            outcome.startCrewCombat = true;
            outcome.crewCombatCreated = true;
            outcome.elapsedTurns = 1;
            return true;
        }
        // With no story block, no fight is launched here: the enemy is only described in the
        // outcome. Type 10 is given faction 51, type 4 faction 50, and other types the step's
        // enemy.
        outcome.startCrewCombat = true;
        outcome.crewEnemyType = missionStep->getAltCount() >= 1 ? missionStep->getAltCount() : 2;
        outcome.crewEnemyFactionId = outcome.crewEnemyType == 10  ? 51
                                     : outcome.crewEnemyType == 4 ? 50
                                                                  : missionStep->getAgainstFactionId();
        outcome.closeAfterCombat = true;
        return true;
    case 30:
        tryAgainLater();
        return false;
    case 33:
        flashCharge();
        return false;
    default:
        break;
    }
    // An option without a row in the table falls through with the outcome untouched and still
    // returns true.
    for (const CombatResult& result : kCombatResults) {
        if (result.action != optionId) {
            continue;
        }
        addResultLine(result.line, result.icon, result.won ? kCombatGoldFont : kCombatRedFont);
        if (optionId == 13 || optionId == 14) {
            outcome.elapsedTurns = 1;
            // The gain is added to what the outcome already holds, so earlier reputation gains are
            // kept.
            const int gain = halfPlusRandomHalf(8);
            outcome.forFactionRepGain += gain;
        } else if (optionId == 15 || optionId == 16) {
            outcome.missionFailed = true;
            // Five is added to the roll, so a lost battle takes longer than the single turn of a
            // won one.
            outcome.elapsedTurns = randomBelow(5) + 5;
            if (optionId == 16 && mission->getMissionType() == kCombatNoLossMission) {
                outcome.missionFailed = false;
            }
        } else {
            // Zero turns makes addElapsedTimeLine say that only hours have passed.
            outcome.elapsedTurns = 0;
        }
    }
    return true;
}

// Pays the price of the charge first, in drive damage, fuel and the talent's use for this turn,
// and then launches the ship fight at a shorter range.
void KVZoneMissionRun::flashCharge() {
    KWGGameDb* gameDb = getGameDb();
    KVMapShipSprite* ship = regionMap->getShipSprite();
    const int damage = randomFrom1(10);
    engine::CCArray* compartments = ship->getCompartments();
    // The null test stands in the loop condition, so a ship without a compartment list takes no
    // damage. Only the first drive found is hit; a roll of 3 adds 8 damage.
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getComponentType() == kCombatHyperwarpDrive) {
            compartment->addDamage(damage + 5);
            gameDb->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
            break;
        }
    }
    KVEGameShipModel* row = ship->getShip();
    // A quarter of a jump, cut to whole fuel: a jump cost of 30 burns 7. With only 5 left the cost
    // drops to 5 and the tank ends at 0, so low fuel does not prevent the charge.
    int cost = static_cast<int>(static_cast<float>(ship->getComponentSummary()->getJumpCost()) * 0.25f);
    if (row->getFuel() < cost) {
        cost = row->getFuel();
    }
    row->setFuel(std::max(row->getFuel() - cost, 0));
    gameDb->updateGameShipCombat(row);
    const int turn = getGameData()->getTurn();
    engine::CCArray* talents = gameDb->readTalentsUsableByAction(turn, kCombatFlashChargeAction, row->getId());
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        // Only the first matching talent is marked as used this turn, so a second officer with the
        // same talent keeps theirs.
        if (talent->getTalentType() == kCombatFlashChargeTalent) {
            gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
            break;
        }
    }
    // The action is saved here because launchRolledShipCombat does not write it; launchShipCombat
    // writes the same value again.
    missionStep->setMissionActionId(kCombatShipBattle);
    gameDb->updateGameMissionStep(missionStep);
    if (missionStep->getAltId() >= 1) {
        launchShipCombat(missionStep->getAltId(), true, -1);
        outcome.startCrewCombat = true;
        outcome.crewCombatCreated = true;
        outcome.elapsedTurns = 1;
        return;
    }
    // A roll of 4 or more starts the fight at range 4, a lower one at range 3. A story fight above
    // skips this roll and starts at range 4.
    const int agility = randomFrom1(10);
    launchRolledShipCombat(true, agility >= 4 ? -1 : -2);
}

void KVZoneMissionRun::tryAgainLater() {
    KWGGameDb* gameDb = getGameDb();
    // This relies on the segments of a mission having consecutive ids, as moveToNextSegment does
    // in the other direction. Type 9 is the segment kind buildCommands steps over once it is done.
    KVEGameMissionSegmentModel* before = gameDb->readGameMissionSegment(missionStep->getMissionSegmentId() - 1);
    if (before->getId() != -1 && before->getSegmentTypeId() == 9) {
        engine::CCArray* steps = gameDb->readGameMissionStepSegment(before->getMissionId(), before->getId());
        for (unsigned int i = 0; i < steps->count(); ++i) {
            auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
            const int again = combatTaskAgain(step->getMissionActionId());
            // Only steps whose action really changes are written back, so steps that are not
            // finished orbital tasks stay as they are.
            if (again != step->getMissionActionId()) {
                step->setMissionActionId(again);
                gameDb->updateGameMissionStep(step);
            }
        }
        regionMap->commitGame();
    }
    // The screen closes whether or not a task was reset; when there is nothing to reset, the
    // player simply leaves.
    navigateBackWithTap(nullptr);
}

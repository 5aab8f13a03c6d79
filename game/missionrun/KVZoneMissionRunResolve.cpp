// The resolution of a chosen approach: the setup of the outcome, the case
// of the option id (by its family, KVMissionApproachKinds), and the common
// outcome every case reaches: crew experience, the step's loss or win
// block, the fight the outcome starts, the crimson pox, and then the
// failure of the mission or the success of the step.
#include <string>

#include "db/KWGDataBaseDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVMissionApproachKinds.h"
#include "game/missionrun/KVMissionCargoOutcomes.h"
#include "game/missionrun/KVMissionMeetingOutcomes.h"
#include "game/missionrun/KVMissionStandOffOutcomes.h"
#include "game/missionrun/KVMissionWildernessOutcomes.h"
#include "game/missionrun/KVMissionBunkerOutcomes.h"
#include "game/missionrun/KVMissionCourtOutcomes.h"
#include "game/missionrun/KVMissionDiplomaticOutcomes.h"
#include "game/missionrun/KVMissionHandOffOutcomes.h"
#include "game/missionrun/KVMissionIntelOutcomes.h"
#include "game/missionrun/KVMissionRaidOutcomes.h"
#include "game/missionrun/KVMissionRunStoryOutcomes.h"
#include "game/missionrun/KVMissionStoryOutcomes.h"
#include "game/missionrun/KVMissionTrailOutcomes.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "game/opponents/KVOpponentCrew.h"
#include "game/story/KVBlockRules.h"
#include "models/GameRandom.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVMissionIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

const char* const kResolveBodyFont = "fonts/kvx_font_body.fnt";
const char* const kResolveGoldFont = "fonts/font_kvx_body_small_gold.fnt";
const char* const kResolveRedFont = "fonts/font_body_red.fnt";
const char* const kResolveItalicFont = "fonts/kvx_font_body_italics.fnt";
// The mission action written to the step when a crew fight is to decide it.
constexpr int kResolveCrewBattle = 8;
// Asked for twice by the pox check, once from the officers' skills and once from the ship's job
// skills.
constexpr int kResolveDoctorSkill = 13;

// The plain approaches of step actions 1 to 5: their save and time.
struct ResolvePlain {
    // Matched against the option id. Each id stands in one row, so the first match settles the
    // lookup.
    int option;
    int skill;  // 0: no save
    // Handed to the save together with the skill, and not read when skill is 0.
    int attribute;
    int turns;  // added to the elapsed time before the save
    // Copied to the outcome only after a failed save. Where it is false, a failed save costs Rep
    // but the step still goes on.
    bool failsMission;
    // This flag and the next are copied before the save is rolled, so they hold whether it passes
    // or fails.
    bool negotiate;
    bool intimidate;
};
// The public meeting rolls Command, which no Rep-loss talent answers to.
const ResolvePlain kResolvePlain[] = {
    {1, 0, 0, 0, false, false, false}, {2, 14, 5, 2, false, false, false}, {3, 15, 5, 3, true, true, false},
    {4, 16, 6, 2, true, false, true},  {5, 17, 4, 5, true, false, false},
};

bool resolveIsPlagueMission(int type) {
    return KVMissionIds::isPlagueMission(type);
}

}  // namespace

// The type of the chosen list item is the option id. The cast is unchecked, so the command list
// must hold only KVEGenericTableItem objects and row must be a valid index into it.
void KVZoneMissionRun::chooseCommand(int row) {
    auto* item = static_cast<KVEGenericTableItem*>(getCommands()->objectAtIndex(static_cast<unsigned int>(row)));
    resolveApproach(item->getType());
}

void KVZoneMissionRun::useTalent(int /*row*/, KVETalentModel* /*talent*/) {}

void KVZoneMissionRun::resolveApproach(int optionId) {
    if (!KVMissionApproachKinds::caseBuilt(optionId)) {
        // Never offered; kept so no way into an outcome still to come can
        // strand the player.
        showToast("This approach cannot be attempted yet. The step waits for us.");
        setInputEnabled(true);
        return;
    }
    // False means the case has taken over the flow, and then no experience, Rep, time or end panel
    // may be handled here.
    if (startCase(optionId)) {
        commonOutcome();
    }
}

// The reset has to come first: the cases add to the drawn values with += and -=, so a case run on
// an old outcome would pile its changes on the previous ones.
bool KVZoneMissionRun::startCase(int optionId) {
    resetOutcome();
    return runCase(optionId);
}

// Puts back the state that the cases and the common outcome share: the result lists, the outcome
// with its base draws, the record of the last save and the mission item.
void KVZoneMissionRun::resetOutcome() {
    canLeave = false;
    approachResolved = true;
    resultIcons->removeAllObjects();
    resultLines->removeAllObjects();
    // A fresh outcome also drops flags left by an earlier approach, such as missionFailed or
    // startCrewCombat, which would otherwise steer commonOutcome.
    outcome = KVMissionOutcome();
    const int influence = randomFrom1(3);
    // The fixed part is added to the draw: a draw of 3 gives 5 influence.
    outcome.influenceGain = influence + 2;
    const int forGain = randomFrom1(3);
    outcome.forFactionRepGain = forGain + 1;
    // In a friendly locale nothing is drawn and the change keeps the value of a new outcome.
    if (!friendlyLocale) {
        const int loss = halfPlusRandomHalf(6);
        // Losses are stored as negative numbers, so a draw of 4 is kept as -4 and later code can
        // add the change to the rank as it stands.
        outcome.againstFactionRepChange = -loss;
    }
    const int turns = randomBelow(5);
    // A draw of 0 gives 5 turns and a draw of 4 gives 9. The cases add their own time on top of
    // this.
    outcome.elapsedTurns = turns + 5;
    skillSaveRolled = false;
    skillSavePassed = false;
    saveSkillId = 0;
    saveAttributeId = 0;
    saveAttributeDice = 0;
    saveSkillDice = 0;
    KVEGameMissionItemModel* item = getGameDb()->readGameMissionItem(mission->getId());
    // The new item is retained before the old one is released. If both are the same object, the
    // other order could free it while it is still needed. The read must not give null, as the item
    // is used at once.
    item->retain();
    if (missionItem != nullptr) {
        missionItem->release();
    }
    missionItem = item;
}

// Runs the option's case; false when the case has left the screen and the
// common outcome must not run.
bool KVZoneMissionRun::runCase(int optionId) {
    // Only the families whose resolver returns a bool can stop the common outcome. The others
    // always return true here, because their resolve call has no answer to pass on.
    switch (KVMissionApproachKinds::caseFamily(optionId)) {
    case KVMissionCaseFamily::PlainMeeting:
        resolvePlainMeeting(optionId);
        return true;
    case KVMissionCaseFamily::Battle:
        // A battle may go either way, so its own answer decides whether the common outcome runs.
        return resolveBattle(optionId);
    case KVMissionCaseFamily::Meeting:
        KVMissionMeetingOutcomes(*this).resolve(optionId);
        return true;
    case KVMissionCaseFamily::CargoDelivery:
        KVMissionCargoOutcomes(*this).resolve(optionId);
        return true;
    case KVMissionCaseFamily::Wilderness:
        KVMissionWildernessOutcomes(*this).resolve(optionId);
        return true;
    case KVMissionCaseFamily::StandOff:
        return KVMissionStandOffOutcomes(*this).resolve(optionId);
    case KVMissionCaseFamily::Diplomatic:
        return KVMissionDiplomaticOutcomes::resolve(*this, optionId);
    case KVMissionCaseFamily::IntelDelivery:
        return KVMissionIntelOutcomes::resolve(*this, optionId);
    case KVMissionCaseFamily::TrailFinding:
        return KVMissionTrailOutcomes::resolve(*this, optionId);
    // This family and the four after it reach their resolvers through a KVMissionRunStoryOutcomes
    // built around this object. It lives only for the length of the call, so nothing may keep a
    // pointer to it.
    case KVMissionCaseFamily::StoryStep: {
        KVMissionRunStoryOutcomes story(*this);
        return KVMissionStoryOutcomes::resolve(story, optionId);
    }
    case KVMissionCaseFamily::Bunker: {
        KVMissionRunStoryOutcomes bunker(*this);
        return KVMissionBunkerOutcomes::resolve(bunker, optionId);
    }
    case KVMissionCaseFamily::HandOff: {
        KVMissionRunStoryOutcomes handOff(*this);
        return KVMissionHandOffOutcomes::resolve(handOff, optionId);
    }
    case KVMissionCaseFamily::TrailCourt: {
        KVMissionRunStoryOutcomes court(*this);
        return KVMissionCourtOutcomes::resolve(court, optionId);
    }
    case KVMissionCaseFamily::Raid: {
        KVMissionRunStoryOutcomes raid(*this);
        return KVMissionRaidOutcomes::resolve(raid, optionId);
    }
    default:
        return true;  // no case: a completed step with the setup's values
    }
}

// Looks the option up in the table and rolls its save, if it has one. An option without a row
// leaves the loop with the setup's values untouched, which counts as a plain success.
void KVZoneMissionRun::resolvePlainMeeting(int optionId) {
    for (const ResolvePlain& plain : kResolvePlain) {
        if (plain.option != optionId) {
            continue;
        }
        outcome.usedNegotiate = plain.negotiate;
        outcome.usedIntimidate = plain.intimidate;
        if (plain.skill == 0) {
            addResultLine("We met with the contact at the Spice Hall.", "", kResolveBodyFont);
            return;
        }
        // Added before the roll, so the time is spent on success and failure alike. For option 5 a
        // base of 6 turns becomes 11.
        outcome.elapsedTurns += plain.turns;
        // The zone rating that opposes the save: military for option 4, danger for option 5 and
        // government for options 2 and 3. Option 1 has already returned, as it rolls nothing.
        const int opposition = optionId == 4   ? zone->getMilitaryRating()
                               : optionId == 5 ? zone->getDangerRating()
                                               : zone->getGovRating();
        // A passed save adds a further draw to the gain from the setup and leaves
        // againstFactionRepChange as the setup made it.
        if (rollSkillSave(plain.skill, plain.attribute, opposition, 0)) {
            const int gain = halfPlusRandomHalf(4);
            outcome.forFactionRepGain += gain;
            // Of the approaches with a save, only option 2 has a line of its own here, one for
            // each result.
            if (optionId == 2) {
                addResultLine("The diplomatic meeting at the Palace was arranged and executed flawlessly.", "",
                              kResolveBodyFont);
            }
            return;
        }
        if (optionId == 2) {
            addResultLine(
                "The diplomatic meeting at the Palace was tense and disagreeable. However, we were still "
                "able to force a resolution.",
                "", kResolveBodyFont);
        }
        // Reached only after a failed save. Options 3, 4 and 5 fail the mission here, while option
        // 2 does not.
        outcome.missionFailed = plain.failsMission;
        const int loss = halfPlusRandomHalf(4);
        // Comes on top of the loss from the setup: -4 and a draw of 3 make -7.
        outcome.againstFactionRepChange -= loss;
        return;
    }
}

// ---- The common outcome

void KVZoneMissionRun::commonOutcome() {
    // The order matters from here on. Experience and story blocks come first, then a fight, which
    // may end the resolution early, and last the pox check with one of the two endings. The ending
    // shows the panel, so result lines have to be added before it.
    giveCrewXp();
    // A segment of type 13 cannot fail. The flag is cleared before the blocks are considered, so
    // its loss block is never queued either.
    if (missionSegment->getSegmentTypeId() == 13) {
        outcome.missionFailed = false;
    }
    // At most one of the two blocks is handled: once the loss block has claimed the step, the win
    // block is left alone.
    if (!queueLossBlock()) {
        applyWinBlock();
    }
    if (outcome.startCrewCombat || outcome.shipCombatLaunched) {
        // Creates the crew fight only if no fight exists yet. A case may have launched a ship
        // fight or made the crew fight itself, and a second pending combat must not be added to
        // it.
        if (outcome.startCrewCombat && !outcome.shipCombatLaunched && !outcome.crewCombatCreated && !combatLaunched) {
            createCrewCombat();
        }
        // Leaves the screen at once, so neither the Rep and time of settleCombat nor the pox check
        // and the endings are applied on this path.
        if (outcome.closeAfterCombat) {
            navigateBack(true);
            return;
        }
        // With the mission not failed, the fight still has to decide the step, so neither ending
        // may run. A failed mission goes on below to the pox check and failMission even though a
        // fight was started.
        if (!outcome.missionFailed) {
            settleCombat();
            return;
        }
    }
    checkCrimsonPox();
    if (outcome.missionFailed) {
        failMission();
    } else {
        succeedStep();
    }
}

// Experience needs both a completed step and a crewXp of at least 1. Otherwise the gain is set to
// 0, so that later readers of the outcome see none.
void KVZoneMissionRun::giveCrewXp() {
    if (!outcome.stepCompleted || crewXp < 1) {
        outcome.crewXpGained = 0;
        return;
    }
    const int amount = halfPlusRandomHalf(6);
    regionMap->giveXpToRandomCrew(amount, crewXp);
    // The figure shown is six times crewXp: a crewXp of 5 is announced as 30.
    addResultLine(rowFormat("Across the entire crew, we gained %d Experience.", crewXp * 6), "icon_prop_xp.png",
                  kResolveGoldFont);
    outcome.crewXpGained = crewXp;
}

// True when the step's loss block will play (the win block is then not
// considered).
bool KVZoneMissionRun::queueLossBlock() {
    // Needs a failed mission, a completed step, a loss block id of at least 1 and no crew fight
    // about to start.
    if (!outcome.missionFailed || missionStep->getLossBlockId() < 1 || outcome.startCrewCombat ||
        !outcome.stepCompleted) {
        return false;
    }
    // A loss block that may not run still returns true below, so the win block is not tried in its
    // place.
    if (blockCanRun(missionStep->getLossBlockId())) {
        // Tells the code that follows to hold back the end panel and the commit, since the block
        // has yet to play.
        resultDeferred = true;
        runAction(engine::CCCallFunc::create(this, callfunc_selector(KVZoneMissionRun::playLossBlock)));
    }
    return true;
}

// Ends in one of three ways: nothing happens, the block is handed to playWinBlock with the result
// deferred, or its effects are applied here and the result is shown as usual.
void KVZoneMissionRun::applyWinBlock() {
    const int blockId = missionStep->getWinBlockId();
    if (blockId < 1 || outcome.startCrewCombat || !outcome.stepCompleted) {
        return;
    }
    KVEBlock2Model* block = getDataDb()->readBlock2(blockId);
    // Both null and an id of -1 count as a missing block.
    if (block == nullptr || block->getId() == -1) {
        // The story would stop here without a word: say which block is lost.
        engine::CCLog("Mission run: the win block %d of mission step %d is not in the game data", blockId,
                      missionStep->getId());
        return;
    }
    if (!blockCanRun(blockId)) {
        return;
    }
    const std::string type = block->getEventType();
    // These types have nothing to show first, so their effects can be applied on the spot. Recruit
    // and contact events join them only when they have no opening dialog, that is, a pre-dialog id
    // of 0.
    const bool plainEvent = type == "Event" || type == "StartingEvent" || type == "EraEvent" || type == "VignetteEvent";
    const bool quietRecruit = type == "RecruitEvent" && block->getPreDialogId() == 0;
    const bool quietContact = type == "ContactEvent" && block->getPreDialogId() == 0;
    if (!plainEvent && !quietRecruit && !quietContact) {
        resultDeferred = true;
        runAction(engine::CCCallFunc::create(this, callfunc_selector(KVZoneMissionRun::playWinBlock)));
        return;
    }
    // A quiet recruit or contact is created here, since no dialog will play to do it. Both are
    // placed in the zone where the ship has landed, before the block's other effects.
    if (quietRecruit) {
        regionMap->recruitFromTemplate(block->getEventId(), regionMap->getLandedZoneId());
    } else if (quietContact) {
        regionMap->createStoryContact(block->getEventId(), regionMap->getLandedZoneId());
    }
    applyBlockPostEffects(block, gameContext(), regionMap, zoneFactionRank, nullptr);
}

// Writes the pending combat first and then the enemy crew that belongs to it. The enemy's type,
// faction and name must already be in the outcome, set by the case that asked for the fight.
void KVZoneMissionRun::createCrewCombat() {
    KWGGameDb* gameDb = getGameDb();
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(2);
    pending->setCombatTurn(1);
    pending->setAiType(outcome.crewEnemyType);
    pending->setCombatFactionId(outcome.crewEnemyFactionId);
    pending->setCombatState(0);
    pending->setCombatShipId(0);
    pending->setMissionStepId(0);
    pending->setCombatRange(0);
    pending->setHostilityIndex(0);
    pending->setResTypeId(0);
    pending->setWinBlockId(0);
    pending->setLossBlockId(0);
    pending->setDrawBlockId(0);
    pending->setPreBlockId(0);
    // Only a mission still in play ties the fight to its step. After a failure the step id stays
    // 0, as failMission may delete the step that the fight would point to.
    if (!outcome.missionFailed) {
        pending->setMissionStepId(missionStep->getId());
        missionStep->setMissionActionId(kResolveCrewBattle);
        gameDb->updateGameMissionStep(missionStep);
    }
    KVOpponentCrew::Party party;
    party.crewType = outcome.crewEnemyType;
    party.factionId = outcome.crewEnemyFactionId;
    // The bonus is added to the map's level: an encounter level of 4 and a bonus of 2 give a
    // challenge of 6.
    party.challengeLevel = regionMap->getEncounterLevel() + combatChallengeBonus;
    // The insert has to come before the crew is made, because the id it returns links the crew to
    // this combat.
    party.combatPendingId = static_cast<int>(gameDb->insertGameCombatPending(pending));
    party.storyId = 0;
    // A copy is passed on, so the name in the outcome keeps its value whatever the call does.
    std::string leaderName = outcome.crewEnemyName;
    KVOpponentCrew::createCombatCrew(getDataDb(), gameDb, party, leaderName, 0);
    // Also keeps commonOutcome from creating another crew fight.
    combatLaunched = true;
    raiseScore(19);
    // A Xeno enemy raises this score as well as the one above, not instead of it.
    if (isXenoFaction(outcome.crewEnemyFactionId)) {
        raiseScore(31);
    }
}

// A combat decides the step: halved Rep now, no payment and no progression.
void KVZoneMissionRun::settleCombat() {
    // Integer division drops the fraction towards zero: 5 becomes 2 and -5 becomes -2. The halving
    // must come before the ranks are changed, as they take these values directly.
    outcome.forFactionRepGain /= 2;
    outcome.againstFactionRepChange /= 2;
    const int forFaction = missionStep->getForFactionId();
    const int againstFaction = missionStep->getAgainstFactionId();
    KVECharacterRankModel* forRank = regionMap->getCharacterRank(forFaction);
    forRank->addReputation(outcome.forFactionRepGain);
    getGameDb()->updateCharacterRank(forRank);
    // Only a loss is reported for this faction. A gain is saved without a line.
    if (outcome.forFactionRepGain < 0 && forRank->getFactionId() != 0 && !isXenoFaction(forRank->getFactionId())) {
        addResultLine(rowFormat("We lost %d Rep with %s.", -outcome.forFactionRepGain, factionName(forFaction)),
                      "icon_prop_rep_bad.png", kResolveRedFont);
    }
    // The opposing faction's Rep changes only when both factions are set and the opponent is not
    // Xeno.
    if (forFaction != 0 && againstFaction != 0 && !isXenoFaction(againstFaction)) {
        // When both sides are the same faction, the change is cleared, so its rank is not altered
        // twice and no second line appears.
        if (forFaction == againstFaction) {
            outcome.againstFactionRepChange = 0;
        } else {
            // For the zone's own faction the rank this screen already holds is used, so
            // zoneFactionRank stays in step with what is saved.
            KVECharacterRankModel* rank =
                zone->getFactionId() == againstFaction ? zoneFactionRank : regionMap->getCharacterRank(againstFaction);
            rank->addReputation(outcome.againstFactionRepChange);
            getGameDb()->updateCharacterRank(rank);
        }
        const int change = outcome.againstFactionRepChange;
        if (change > 0) {
            addResultLine(rowFormat("We gained %d Rep with %s.", change, factionName(againstFaction)),
                          "icon_prop_rep.png", kResolveItalicFont);
        } else if (change < 0) {
            addResultLine(rowFormat("We lost %d Rep with %s.", -change, factionName(againstFaction)),
                          "icon_prop_rep_bad.png", kResolveRedFont);
        }
    }
    passTime();
    addElapsedTimeLine();
    // With a story block still to play, the panel and the commit are left out here.
    if (!resultDeferred) {
        showEndPanel();
        regionMap->commitGame();
    }
}

void KVZoneMissionRun::passTime() {
    KVXGameDataModel* data = getGameData();
    // The turn counter never ends up below 35: turn 20 plus 9 gives 35, while turn 100 plus 9
    // gives 109.
    data->setTurn(std::max(data->getTurn() + outcome.elapsedTurns, 35));
    getGameDb()->updateGameDataPosition(data);
}

// Applies to plague missions alone. It adds one line in either case, a warning or a reassurance,
// and touches the crew's traits only when care falls short.
void KVZoneMissionRun::checkCrimsonPox() {
    if (!resolveIsPlagueMission(mission->getMissionType())) {
        return;
    }
    KVMapShipSprite* ship = regionMap->getShipSprite();
    const int crew = static_cast<int>(ship->getCrew()->count());
    // Care is the sum of three sources, and officer skills that are null count as 0. With 4
    // medical, 3 from officers and 2 from jobs, care is 9: enough for a crew of 9, but not of 10.
    const int care =
        ship->getComponentSummary()->getMedicalRating() +
        (ship->getOfficerSkills() != nullptr ? ship->getOfficerSkills()->skillBonus(kResolveDoctorSkill) : 0) +
        ship->getShipJobSkills()->skillBonus(kResolveDoctorSkill);
    if (care < crew) {
        addResultLine(rowFormat("Without adequate medical equipment or expertise, it is likely that some of our crew "
                                "have become infected with the crimson pox during this mission. To avoid this risk, "
                                "our Medical Rating + Doctor Skill must equal or exceed our crew count of %d.",
                                crew),
                      "icon_prop_pox.png", kResolveRedFont);
        // One trait check is certain when care falls short, and a coin toss decides on a second.
        regionMap->checkCrewTraits(100, 0);
        const bool again = randomCoin();
        if (again) {
            regionMap->checkCrewTraits(100, 0);
        }
        return;
    }
    addResultLine(rowFormat("Our medical equipment and expertise has protected the crew from the crimson pox during "
                            "this mission. To stay safe, our Medical Rating + Doctor Skill must equal or exceed our "
                            "crew count of %d.",
                            crew),
                  "icon_prop_pox.png", kResolveGoldFont);
}

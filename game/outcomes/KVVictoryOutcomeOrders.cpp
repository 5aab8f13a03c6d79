// The victor's Destroy and Salvage orders, with the Roviru brood, the
// salvage bay and the captain's Junker trait.
#include <algorithm>
#include <set>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVRunningGame.h"
#include "game/outcomes/KVRoviruBroodIds.h"
#include "game/outcomes/KVVictoryOutcome.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVServiceStoryFlags.h"
#include "models/KVStoryIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/RumorTexts.h"

namespace {

constexpr int kWreckSalvageAction = 75;
constexpr int kVulture = 70;
// In percent: three holders reach it, and a fourth adds to the count but not to the bonus.
constexpr int kVultureCap = 30;
constexpr int kXenoHuntAction = 106;
constexpr int kDreadLegacyTrait = 197;
constexpr int kJunker = 186;
constexpr int kSalvageBayType = 24;
constexpr int kWorkingBelow = 60;
constexpr int kOtherSalvageCap = 31500;
constexpr int kXenoCreditCap = 99750;
constexpr int kZudor = 11;
// Alliances are kept among the conflicts under this type, which is how chargeAllies finds them.
constexpr int kAllianceConflict = 5;
constexpr int kXenoTraitsEvent = 19;
constexpr int kIndieKillTraitsEvent = 76;
constexpr int kScienceFaction = 50;
constexpr int kRoviru = 51;
constexpr int kBroodQuarter = KVServiceStoryFlags::kBroodQuarter;
constexpr int kBroodHalf = KVServiceStoryFlags::kBroodHalf;
constexpr int kBroodThreeQuarters = KVServiceStoryFlags::kBroodThreeQuarters;
constexpr int kBroodLast = KVServiceStoryFlags::kBroodLast;
constexpr int kBroodHalfQuest = 9004;
constexpr int kBroodLastQuest = 9005;
constexpr int kBroodLogEntry = 10;

// Indexed by the bay's grade, 1 to 5. The entry at 0 fills the gap so that the grade can be used
// as the index without a shift.
const double kBayFactors[] = {0.0, 0.15, 0.25, 0.35, 0.49, 0.54};

// The conflict in which the enemies of a beaten captain's kind reward us.
int rewardingConflict(int captainType) {
    // The kinds are numbered as in the pending row's AI type. A kind without a case, such as 6,
    // gives 0, and rewardConflictOpponents then thanks us for nothing.
    switch (captainType) {
    case 5:
    case 2:
    case 3:
        return 2;
    case 4:
    case 1:
    case 7:
    case 8:
        return 4;
    default:
        return 0;
    }
}

}  // namespace

// ---- Destroy

void KVVictoryOutcome::destroyShip() {
    KWGGameDb* gameDb = setup.context.gameDb;
    KVRunningGame* game = setup.game;
    KVVictoryTally& tally = *setup.tally;
    const int faction = enemyFactionId();
    const int loss = halfPlusRandomHalf(24);
    // The change is held until the end of the order, where reportRankLoss tells a lost level after
    // the rows of the destruction, the allies and the opponents.
    KVECharacterRankModel* change = setup.enemyRank->applyReputationLoss(loss);
    // An indie ship has no faction to hold it against us, so neither the tally nor the save takes
    // the loss. Her branch below costs crew morale instead.
    if (faction != 0) {
        tally.reputationBalance -= loss;
        gameDb->updateCharacterRank(setup.enemyRank);
    }
    std::string note;
    // Destroying xenos moves nobody's conscience. The note then stays empty, and its %s in the
    // xeno text prints nothing.
    if (!isXenoFaction(faction)) {
        note = crewConscienceNote(-10, 10, false);
    }
    // Changes the row in memory, and keeping it is left to the screen. Salvage comes only after
    // this fate.
    setup.pending->setResTypeId(KVVictoryDebris);
    const int each = halfPlusRandomHalf(12);
    tally.crewXpTotal += game->giveXpToRandomCrew(each, 5);
    if (isXenoFaction(faction)) {
        const int more = halfPlusRandomHalf(24);
        // This second award must be in the total before the report is built, because the text
        // prints crewXpTotal and not the single awards.
        tally.crewXpTotal += game->giveXpToRandomCrew(more, 15);
        report("Ship Destroyed",
               rowFormat("Our guns blaze with righteous fury, annihilating the xeno ship. Vengeance is ours and we "
                         "gained %d Experience across the crew. %s",
                         tally.crewXpTotal, note.c_str()),
               "clist_result_destroy.png");
        game->checkCrewTraits(kXenoTraitsEvent, 1);
    } else if (faction != 0) {
        report("Ship Destroyed",
               rowFormat("We open fire on the helpless ship, destroying her and killing her crew. %d Reputation "
                         "lost but gained %d Experience across the crew. %s",
                         loss, tally.crewXpTotal, note.c_str()),
               "clist_result_destroy.png");
    } else {
        // The row tells the morale the call returns, not the 10 passed in.
        const int morale = game->loseCrewMorale(10, 10);
        game->checkCrewTraits(kIndieKillTraitsEvent, 0);
        report("Ship Destroyed",
               rowFormat("We open fire on the helpless ship, destroying her and killing her crew. %d Morale lost "
                         "but gained %d Experience across the crew. %s",
                         morale, tally.crewXpTotal, note.c_str()),
               "clist_result_destroy.png");
        // Only an indie ship gets this toss, and the size of the loss is drawn only when it
        // succeeds. The order of the draws matters, because they share the game's generator with
        // what follows.
        const bool heard = randomCoin();
        if (heard) {
            const int zudorLoss = halfPlusRandomHalf(6);
            KVECharacterRankModel* zudor = game->characterRank(kZudor);
            // The loss is applied directly and not through reportReputationLoss, so
            // reputationBalance, which tells what the beaten ship cost us with her faction, stays
            // as it is.
            zudor->applyReputationLoss(zudorLoss);
            gameDb->updateCharacterRank(zudor);
            report("Zudor Network",
                   rowFormat("We destroyed an indie ship and while they have no faction to defend or support them, "
                             "the Zudor are sure to hear of our act. %d Zudor Reputation lost.",
                             zudorLoss),
                   "clist_result_destroy.png");
        }
    }
    // Both calls draw from the generator, so swapping them would give other amounts from the same
    // generator state.
    chargeAllies(faction);
    rewardConflictOpponents(faction);
    // The brood moves only for a Roviru ship beaten in its era and outside a mission: a mission
    // step of 1 or more leaves its progress alone.
    if (setup.enemyRank->getFactionId() == kRoviru && setup.pending->getMissionStepId() < 1 &&
        game->currentEra() == kBroodEra) {
        gutRoviruBrood();
    }
    reportRankLoss(change);
}

// The beaten faction's allies hold the destruction against us.
void KVVictoryOutcome::chargeAllies(int faction) {
    engine::CCArray* allies = setup.context.gameDb->readGameConflicts(faction, kAllianceConflict);
    for (unsigned int i = 0; i < allies->count(); ++i) {
        // For an alliance row, the opponent is simply the other party, here the ally.
        const int ally = static_cast<KVEGameConflictModel*>(allies->objectAtIndex(i))->opponentOf(faction);
        // Each ally gets a draw and a row of its own. For an ally that keeps no reputation the
        // amount is drawn all the same, and reportReputationLoss then drops it.
        const int allyLoss = halfPlusRandomHalf(10);
        reportReputationLoss(setup.game->characterRank(ally), allyLoss,
                             rowFormat("Our actions echo through the %s and %s Alliance", factionShortName(faction),
                                       factionShortName(ally)));
    }
}

// The beaten faction's opponents in the conflict its captain's kind serves
// thank us.
void KVVictoryOutcome::rewardConflictOpponents(int faction) {
    const int conflictType = rewardingConflict(setup.pending->getAiType());
    if (conflictType == 0) {
        return;
    }
    engine::CCArray* conflicts = setup.context.gameDb->readGameConflicts(faction, conflictType);
    for (unsigned int i = 0; i < conflicts->count(); ++i) {
        const int other = static_cast<KVEGameConflictModel*>(conflicts->objectAtIndex(i))->opponentOf(faction);
        const int drawn = halfPlusRandomHalf(8);
        // The bonus scales the draw and the result is cut to a whole number: a draw of 6 with a
        // bonus of 25 % gives 7.5 and earns 7.
        const int gain = static_cast<int>((1 + setup.tally->rewardBonusPercent / 100.0) * drawn);
        reportReputationGain(
            setup.game->characterRank(other), gain,
            rowFormat("For supporting the faction in their ongoing %s", conflictTypeName(conflictType)));
    }
}

// The brood's progress (state 9012) moves on by 1 to 4 with each Roviru ship
// destroyed, and stalls at each quarter until its milestone is reached at
// the command center.
void KVVictoryOutcome::gutRoviruBrood() {
    KWGGameDb* gameDb = setup.context.gameDb;
    // A state that isn't stored comes back as a row with the id -1, so presence is a test of the
    // id and not of the pointer.
    auto present = [gameDb](int state) { return gameDb->readGameState(state)->getId() != -1; };
    const bool quarter = present(kBroodQuarter);
    const bool half = present(kBroodHalf);
    const bool threeQuarters = present(kBroodThreeQuarters);
    const bool last = present(kBroodLast);
    const bool lostShip = present(kBroodLostShipState);
    KVEGameStateModel* progress = gameDb->readGameState(KVServiceStoryFlags::kBroodScore);
    // Without a stored row the progress starts from 0.
    const int before = progress->getId() != -1 ? progress->getStateStatus() : 0;
    // Drawn up front, so the generator moves on by the same step whether the progress advances,
    // stalls or waits for the lost ship.
    const int drawn = randomFrom1(4);
    std::string text;
    const char* icon = "clist_result_warning.png";
    int after = 0;
    // shown is the score the player reads and reached is the progress that is stored. The two must
    // add up to 100, as in 75 and 25 or 1 and 99.
    auto stall = [&](int shown, int reached) {
        text = rowFormat(
            "Our efforts to help against the roviru are stymied -- we must return to the command center "
            "to receive new orders. The roviru brood score has been reduced by %d to %d/100.",
            drawn, shown);
        after = reached;
    };
    // Tells the step really made and not the draw: from 18 to 22 the score falls by 4 to 78/100,
    // while from 99 with a draw of 3 the progress stops at 100 and the score falls by 1 to 0/100.
    auto advanceTo = [&](int reached) {
        after = reached;
        text = rowFormat(
            "Our efforts to help stem the tide of roviru are paying off. The roviru brood score has been "
            "reduced by %d to %d/100.",
            reached - before, 100 - reached);
        icon = "clist_result_missionsuccess.png";
    };
    // While the ship is lost and the last milestone is open, the draw has no effect: the progress
    // is set to 99, which is the score of 1 told in the text.
    if (lostShip && !last) {
        text = rowFormat(
            "All eyes turn to the fate of the lost Dadirer ship now; the roviru brood score stands at "
            "%d/100.",
            1);
        after = 99;
    } else {
        const int next = broodProgressAfter(before, drawn);
        // The quarters are tried from the lowest up, so the first open milestone that the new
        // progress reaches stops it. From 24 with a draw of 3 the result is 27: without the first
        // milestone 25 is stored, with it 27 is below 50 and is stored as it is. A brood waiting
        // at 25 stays there until that milestone is present.
        if (next < 25) {
            advanceTo(next);
        } else if (!quarter) {
            stall(75, 25);
        } else if (next < 50) {
            advanceTo(next);
        } else if (!half) {
            // Removed before it is inserted, because this branch runs again with each Roviru ship
            // destroyed while the milestone is open. The quest would otherwise be added each time.
            gameDb->removeQuestState(kBroodHalfQuest);
            gameDb->insertQuestState(kBroodHalfQuest);
            stall(50, 50);
        } else if (next < 75) {
            advanceTo(next);
        } else if (!threeQuarters) {
            stall(25, 75);
        } else if (next < 99) {
            // The last stall comes at 99 and not at 100, so a score of 1 remains until the last
            // milestone is reached. Only then can the progress become full.
            advanceTo(next);
        } else if (!last) {
            gameDb->removeQuestState(kBroodLastQuest);
            gameDb->insertQuestState(kBroodLastQuest);
            stall(1, 99);
        } else {
            advanceTo(next);
        }
    }
    report("Gutting the Roviru Brood", text, icon);
    // The old row goes first, so the new one replaces it. The progress is read above under another
    // constant, and both must name the same state or the next victory would start from a stale
    // value.
    gameDb->deleteGameState(KVStoryIds::kBroodScoreFlag);
    gameDb->insertGameState(KVStoryIds::kBroodScoreFlag, after);
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    entry->setRegionId(setup.game->currentRegionId());
    entry->setEntryTypeId(kBroodLogEntry);
    entry->setGameTurn(setup.context.gameData->getTurn());
    entry->setLogEntry(
        rowFormat("Our efforts to help stem the tide of roviru are paying off. The roviru brood score "
                  "has been reduced by %d to %d/100.",
                  std::max(after - before, 0), 100 - after));
    gameDb->insertCaptainsLog(entry);
    // Whole-number division compares the tens, so the toss is made only when the progress enters
    // another ten: going from 18 to 22 tosses the coin, going from 22 to 24 doesn't.
    if (before / 10 != after / 10) {
        const bool eraEvent = randomCoin();
        if (eraEvent) {
            setup.game->runEraEvent(kBroodEraEvent, 0);
        }
    }
}

// ---- Salvage

void KVVictoryOutcome::salvageShip() {
    // Read once for both kinds of salvage. Two Vultures, for example, pass on a bonus of 20 and a
    // count of 2.
    const KVTraitHolders vultures = traitHolders(kWreckSalvageAction, kVulture, kVultureCap);
    if (isXenoFaction(enemyFactionId())) {
        salvageXeno(vultures.bonus, vultures.count, vultures.name);
    } else {
        salvageOther(vultures.bonus, vultures.count, vultures.name);
    }
    // Runs after either kind of salvage, and so after the wear that the salvage bay may have
    // caused.
    applyJunkerTrait();
}

// A xeno hunter's talent multiplies the reward or takes intel from the
// corpses.
double KVVictoryOutcome::huntXeno() {
    KWGGameDb* gameDb = setup.context.gameDb;
    const int turn = setup.context.gameData->getTurn();
    double mult = 1;
    KVETalentModel* talent = gameDb->readTalentUsableRandom(turn, kXenoHuntAction, setup.game->ourShipId());
    KVEGameCharacterModel* hunter =
        talent->getId() != -1 ? setup.game->findCrewMember(talent->getGameCharacterId()) : nullptr;
    // A talent whose holder isn't found among the crew is treated like no talent at all: the
    // multiplier stays 1, and nothing is reported or marked as used.
    if (hunter == nullptr) {
        return mult;
    }
    const int skill = hunter->getSkillByKey(talent->getSkillType());
    if (talent->getResultType() == 1) {
        mult = 1.3 + (skill + 30) / 100.0;
        report(talent->getTalentName(),
               rowFormat("As a known and famed xeno hunter, our Experience, Reputation and credit bonus for "
                         "destroying this xeno ship has been increased by %d%%.",
                         skill + 30),
               talent->getPngPath());
        gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    } else if (talent->getResultType() == 22) {
        const int drawn = randomFrom1(skill);
        // A weak draw still yields 10: a draw of 4 records 10, a draw of 17 records 17. On this
        // branch the multiplier stays 1, so the talent brings intel in place of a larger reward.
        const int intel = std::max(drawn, 10);
        KVEGameRecordModel* record = KVEGameRecordModel::create();
        record->setTurnCreated(turn);
        record->setRecordCount(intel);
        record->setFactionId(kScienceFaction);
        gameDb->insertGameRecord(record);
        report("Scientific Intel Recorded",
               rowFormat("%s's %s Talent has captured %d Scientific Intel from the enemy's dissected corpses.",
                         hunter->getDisplayName().c_str(), talent->getTalentName().c_str(), intel),
               talent->getPngPath());
    }
    return mult;
}

// A captain of Dread Legacy gains standing with every faction of the region's
// worlds, and experience.
void KVVictoryOutcome::spreadDreadLegacy(double mult) {
    KVRunningGame* game = setup.game;
    KVEGameCharacterModel* captain = game->captain();
    if (captain == nullptr || !captain->hasTrait(kDreadLegacyTrait)) {
        return;
    }
    // Drawn once, so each faction gains the same amount and the single figure in the row holds for
    // all the names listed.
    const int dread = halfPlusRandomHalf(6);
    std::set<int> seen;
    std::string names;
    engine::CCDictionary* planets = game->regionPlanets();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(planets, element) {
        const int planetFaction = static_cast<KVEMapPlanetModel*>(element->getObject())->getFactionId();
        // insert reports false for a faction that is already in the set, so a faction with several
        // worlds is credited once. Worlds of faction 0 are passed over.
        if (planetFaction == 0 || !seen.insert(planetFaction).second) {
            continue;
        }
        KVECharacterRankModel* rank = game->characterRank(planetFaction);
        rank->addReputation(static_cast<int>(mult * dread));
        setup.context.gameDb->updateCharacterRank(rank);
        names += rowFormat("%s, ", factionShortName(planetFaction));
    }
    const int drawnXp = halfPlusRandomHalf(24);
    const int captainXp =
        game->giveCrewXp(captain->getId(), static_cast<int>(setup.context.gameData->getXpScale() * drawnXp));
    // Without a faction to name there is no row, but the captain has already received his
    // experience by then.
    if (names.empty()) {
        return;
    }
    // Cuts the comma and space after the last name. The empty check above must come first, or the
    // new size would run below zero.
    names.resize(names.size() - 2);
    report("Dread Legacy",
           rowFormat("Our Kelvari's Charter is soaked in xeno blood and fear and fame go before %s. We have "
                     "gained %d Rep with %s and the Captain has gained %d additional personal XP.",
                     captain->getDisplayName().c_str(), static_cast<int>(mult * dread), names.c_str(), captainXp),
           "clist_result_repgain.png");
}

void KVVictoryOutcome::salvageXeno(int vulture, int vultureCount, const std::string& vultureName) {
    KVRunningGame* game = setup.game;
    KVVictoryTally& tally = *setup.tally;
    // Has to come first, because this multiplier goes into the reputation, experience and credits
    // below and into the Dread Legacy.
    const double mult = huntXeno();
    const int rumor = game->quadrantRumorType();
    // An infested quadrant adds a further reputation draw, a second trait check, a quarter more
    // credits and a second award of experience.
    const bool infested = rumor == 3 || rumor == 8 || rumor == 9;
    game->checkCrewTraits(kXenoTraitsEvent, 1);
    const int drawnRep = halfPlusRandomHalf(24);
    // With a multiplier of 1, a draw of 15 and a reward bonus of 10 %, 16.5 is cut to 16. The
    // infestation's extra is added afterwards and isn't scaled.
    int rep = static_cast<int>(mult * drawnRep * (1 + tally.rewardBonusPercent / 100.0));
    if (infested) {
        const int extra = halfPlusRandomHalf(6);
        rep = extra + rep;
        game->checkCrewTraits(kXenoTraitsEvent, 1);
    }
    KVECharacterRankModel* local = setup.quadrantRank;
    local->addReputation(rep);
    if (local->getFactionId() != 0) {
        setup.context.gameDb->updateCharacterRank(local);
    }
    spreadDreadLegacy(mult);
    tally.shipDealtWith = true;
    const int value = enemyComponentValue(0.1);
    // The two value bonuses are added together, and the reward bonus then multiplies the result.
    // With 15 and 10 a value of 2000 becomes 2500, and a reward bonus of 50 % makes it 3750.
    const int bonus = tally.valueBonusPercent + (vultureCount > 0 ? vulture : 0);
    const int drawnCrewXp = halfPlusRandomHalf(24);
    tally.crewXpTotal += game->giveXpToRandomCrew(static_cast<int>(mult * drawnCrewXp), static_cast<int>(mult * 10));
    int credits =
        static_cast<int>((1 + tally.rewardBonusPercent / 100.0) * static_cast<int>((1 + bonus / 100.0) * value));
    if (infested) {
        credits = static_cast<int>(credits * 1.25);
    }
    // The cap falls after the bonuses and the infestation's quarter but before the hunter's
    // multiplier, so the payout can exceed it: at 1.6, the capped 99750 becomes 159600.
    credits = std::min(credits, kXenoCreditCap);
    if (infested) {
        const int drawnMore = halfPlusRandomHalf(24);
        tally.crewXpTotal += game->giveXpToRandomCrew(static_cast<int>(mult * drawnMore), static_cast<int>(mult * 5));
    }
    int earned = static_cast<int>(mult * credits);
    const char* infestNote = infested ? "Due to the xeno infestation in this quadrant, we have gained extra "
                                        "Reputation and salvage credits for eradicating this threat."
                                      : "";
    // Formatted before applySalvageBay raises earned, so this row tells the plain salvage and the
    // bay's own row tells its extra.
    const std::string money = formatMoney(earned);
    const char* localName = factionName(local->getFactionId());
    std::string text;
    if (vultureCount == 0) {
        text = rowFormat("We earned %s in salvage and gained %d Reputation with %s. %s", money.c_str(), rep, localName,
                         infestNote);
    } else if (vultureCount == 1) {
        text = rowFormat(
            "We earned %s in salvage and gained %d Reputation with %s. %s's Vulture Trait added +%d%% in "
            "value. %s",
            money.c_str(), rep, localName, vultureName.c_str(), vulture, infestNote);
    } else {
        text = rowFormat(
            "We earned %s in salvage and gained %d Reputation with %s. %d Vulture crew added +%d%% in "
            "value. %s",
            money.c_str(), rep, localName, vultureCount, vulture, infestNote);
    }
    report("Ship Salvaged", text, "clist_result_salvage.png");
    // Raises earned through the reference, so it has to run before the money is added. Otherwise
    // the bonus would be told but not paid.
    applySalvageBay(earned);
    setup.context.gameData->addMoney(earned);
    setup.context.gameDb->updateGameDataPosition(setup.context.gameData);
}

void KVVictoryOutcome::salvageOther(int vulture, int vultureCount, const std::string& vultureName) {
    KWGGameDb* gameDb = setup.context.gameDb;
    KVVictoryTally& tally = *setup.tally;
    const int faction = enemyFactionId();
    const int loss = halfPlusRandomHalf(12);
    KVECharacterRankModel* change = setup.enemyRank->applyReputationLoss(loss);
    tally.reputationBalance -= loss;
    if (faction != 0) {
        gameDb->updateCharacterRank(setup.enemyRank);
    }
    // The Vulture sentences print this figure for indie ships too, where it reads 0.
    const int shownLoss = faction != 0 ? loss : 0;
    tally.shipDealtWith = true;
    const int value = enemyComponentValue(0.085);
    const int bonus = tally.valueBonusPercent + (vultureCount > 0 ? vulture : 0);
    const int each = halfPlusRandomHalf(12);
    tally.crewXpTotal += setup.game->giveXpToRandomCrew(each, 5);
    // Here the cap falls on the component value before the bonuses, unlike in salvageXeno: a value
    // of 40000 counts as 31500, and a value bonus of 50 % then pays 47250.
    int earned = static_cast<int>((1 + tally.rewardBonusPercent / 100.0) *
                                  static_cast<int>((1 + bonus / 100.0) * std::min(value, kOtherSalvageCap)));
    // Tests the value before the cap, so the note appears only when something was cut off. A value
    // of exactly 31500 doesn't get it.
    const char* suffix = value > kOtherSalvageCap ? " (max value)" : "";
    const std::string money = formatMoney(earned);
    std::string text;
    if (vultureCount == 0 && faction != 0) {
        text = rowFormat("We earned %s in salvage%s and lost %d Reputation.", money.c_str(), suffix, shownLoss);
    } else if (vultureCount == 0) {
        text = rowFormat(
            "We earned %s in salvage%s. As indies, these spacers have no one to grieve for them or "
            "avenge their deaths. We have lost no Reputation.",
            money.c_str(), suffix);
    } else if (vultureCount == 1) {
        text = rowFormat("We earned %s in salvage%s and lost %d Reputation. %s's Vulture Trait added %d%% in value.",
                         money.c_str(), suffix, shownLoss, vultureName.c_str(), vulture);
    } else {
        text = rowFormat(
            "We earned %s in salvage%s and lost %d Reputation. The %d crew with the Vulture Trait added "
            "%d%% in value.",
            money.c_str(), suffix, shownLoss, vultureCount, vulture);
    }
    report("Ship Salvaged", text, "clist_result_salvage.png");
    // As with xeno salvage, the bay's extra must be in earned before the money is added and the
    // save is updated.
    applySalvageBay(earned);
    setup.context.gameData->addMoney(earned);
    gameDb->updateGameDataPosition(setup.context.gameData);
    reportRankLoss(change);
}

void KVVictoryOutcome::applySalvageBay(int& earned) {
    KVEShipComponentModel* bay =
        setup.context.gameDb->readShipComponentForExplorer(setup.game->ourShipId(), kWorkingBelow, kSalvageBayType);
    // An id of -1 means that no fitting salvage bay was found: earned stays as it is, and no wear
    // is drawn.
    if (bay->getId() == -1) {
        return;
    }
    const int grade = bay->getSkExplorer();
    // The range check guards the table's index. A grade outside 1 to 5 earns no extra, though the
    // bay still takes its wear.
    const double factor = grade >= 1 && grade <= 5 ? kBayFactors[grade] : 0.0;
    // Cut to whole credits: a bay of grade 2 adds 2500 to a salvage of 10000.
    const int extra = static_cast<int>(factor * earned);
    const int wear = halfPlusRandomHalf(25);
    if (KVEShipDeckCompartmentModel* room = setup.game->findCompartment(bay->getId())) {
        room->addDamage(wear);
        // Stores the damage read back from the room after the wear was added, so the save and the
        // room in memory agree.
        setup.context.gameDb->updateShipDeckCompartmentDamage(room->getId(), room->getComponentDamage());
    }
    report("Salvage Bay Activated",
           rowFormat("We earned %s in bonus salvage from our salvage ship components. The activated component took "
                     "%d%% damage and may need repairs.",
                     formatMoney(extra), wear),
           "clist_result_salvage.png");
    earned += extra;
}

void KVVictoryOutcome::applyJunkerTrait() {
    KVEGameCharacterModel* captain = setup.game->captain();
    if (captain == nullptr || !captain->hasTrait(kJunker)) {
        return;
    }
    const int skill = captain->getSkillByKey("SKILLS_REPAIR");
    engine::CCArray* rooms = setup.game->ourCompartments();
    int repaired = 0;
    int total = 0;
    std::string list;
    // Stops after two repaired rooms, in the order of the list. A null list counts as having no
    // rooms and ends in the row that says nothing is damaged.
    for (unsigned int i = 0; rooms != nullptr && i < rooms->count() && repaired < 2; ++i) {
        auto* room = static_cast<KVEShipDeckCompartmentModel*>(rooms->objectAtIndex(i));
        // Damage of 0 or 1 % is passed over and doesn't use up one of the two repairs.
        if (room->getComponentDamage() < 2) {
            continue;
        }
        // The row tells the amount the room returns and not the skill passed in, and the total
        // adds up these amounts.
        const int amount = room->repairDamage(skill);
        setup.context.gameDb->updateShipDeckCompartmentDamage(room->getId(), room->getComponentDamage());
        list += rowFormat("%s by %d%%, ", room->getComponentName().c_str(), amount);
        total += amount;
        ++repaired;
    }
    const std::string name = captain->getDisplayName();
    if (repaired > 0) {
        // Cuts the comma and space after the last entry. At least one repair was listed here, so
        // there is something to cut.
        list.resize(list.size() - 2);
        report("Junker Trait Repairs",
               rowFormat("%s's Junker Trait repaired %d%% of damage with the scrap (%s).", name.c_str(), total,
                         list.c_str()),
               "clist_result_salvage.png");
    } else {
        report("Junker Trait",
               rowFormat("There are no damaged components for %s's Junker Trait to repair.", name.c_str()),
               "clist_result_salvage.png");
    }
}

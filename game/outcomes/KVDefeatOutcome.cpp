/*
 * Applies the consequences of a lost ship combat to the game's stored rows and adds result reports
 * describing them. A result code on the pending row selects one handler, and a loss block can
 * overwrite that code, so it has to be processed before the defeat is applied. The handlers share
 * the enemy faction's rank row, whose permit, edict and reputation decide what is taken and how
 * much standing is lost. Looting and cargo searches also look for an ally whose permit can stand
 * in for ours. Reputation losses and crew experience and morale changes go through two common
 * helpers, and the captain's death is passed back through a member flag that becomes the return
 * value.
 */
#include "game/outcomes/KVDefeatOutcome.h"

#include <algorithm>
#include <cstdlib>

#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVRunningGame.h"
#include "game/outcomes/KVOutcomeScore.h"
#include "game/combat/KVOutcomeReports.h"
#include "models/GameRandom.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/CombatWords.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"

namespace {

// Passed to the crew trait check, while kHideItemsAction holds the same number but selects a
// talent. They are separate values, so changing one must not change the other.
constexpr int kSearchTraitsEvent = 65;
constexpr int kDisgraceTraitsEvent = 89;
constexpr int kTradeAlliance = 6;
// Upper limit on the permit level borrowed from an ally.
constexpr int kAllyPermitCap = 3;
constexpr int kHideItemsAction = 65;
constexpr int kRedudiLaw = 11;
// Faction 12's searchers honour the permits of the nine great factions.
constexpr int kHonoursGreatPermits = 12;
constexpr int kFirstGreatFaction = 1;
constexpr int kLastGreatFaction = 9;
constexpr int kPrisonYear = 520;
constexpr int kPrisonStep = 50;
// Prison softens reputation only while it is below this value; a standing of exactly -30 is left
// as it is.
constexpr int kWantedRep = -30;
constexpr int kPermadeath = 2;
constexpr int kDefeatTraitsEvent = 89;
constexpr int kDefeatScore = 17;
constexpr int kDefeatXenoScore = 40;
constexpr int kBlockSetsOutcome = 555;

// Item types 2 and 3 are passengers and prisoners, and any other type is worded as a package.
// redudiLawText splits the types the same way, so a new type needs a case in both.
const char* missionLossText(int itemType) {
    switch (itemType) {
    case 2:
        return "Our passenger was executed.";
    case 3:
        return "Our prisoner was released.";
    default:
        return "The package was confiscated.";
    }
}

const char* redudiLawText(int itemType) {
    switch (itemType) {
    case 2:
        return "Our passenger was protected by Redudi Law.";
    case 3:
        return "Our prisoner was protected by Redudi Law.";
    default:
        return "Our special cargo was protected by Redudi Law.";
    }
}

}  // namespace

// Lets a story block choose the defeat outcome. Only post code 555 does so, with the first
// argument as the result code; any other block leaves the pending row alone. applyDefeat reads
// that code, so this has to run first.
void KVDefeatOutcome::takeLossBlock(const KVEBlock2Model* block) {
    if (block->getPostCode1() != kBlockSetsOutcome) {
        return;
    }
    setup.pending->setResTypeId(block->getPostCodeArg1());
    KVEGameShipModel* ship = setup.game->ourShipRow();
    // A prison outcome leaves us with our ship, so a hull at or below zero is raised to half its
    // maximum. The division drops the remainder: a maximum of 25 gives 12. A hull still above zero
    // is kept.
    if (block->getPostCodeArg1() == KVDefeatPrison && ship->getHull() <= 0) {
        ship->setHull(ship->getHullMax() / 2);
        setup.context.gameDb->updateGameShipCombat(ship);
    }
}

// Runs the trait check, then the outcome, then the scores. The scores are counted whatever the
// outcome was, even when the captain has died, and a defeat by a xeno faction counts under both
// score types. The result is true only if a fatal outcome killed the captain for good.
bool KVDefeatOutcome::applyDefeat() {
    setup.game->checkCrewTraits(kDefeatTraitsEvent, 0);
    applyOutcome(setup.pending->getResTypeId());
    countScore(kDefeatScore);
    if (isXenoFaction(setup.enemyRank->getFactionId())) {
        countScore(kDefeatXenoScore);
    }
    return captainDead;
}

void KVDefeatOutcome::countScore(int scoreType) {
    raiseOutcomeScore(setup.context.gameDb, setup.game, scoreType);
}

void KVDefeatOutcome::addResult(const std::string& title, const std::string& text, const std::string& icon) {
    setup.reports->addReport(title, text, icon);
}

bool KVDefeatOutcome::isLethal() {
    return setup.context.gameData->getDefeatMode() == kPermadeath;
}

// Codes that share a handler pass themselves along, because the handler still picks its title,
// text and icon from the code.
void KVDefeatOutcome::applyOutcome(int code) {
    switch (code) {
    case KVDefeatLooted:
        lootHold();
        break;
    case KVDefeatSearched:
        searchShip();
        break;
    case KVDefeatPrison:
        imprison();
        break;
    case KVDefeatExecuted:
    case KVDefeatCaptainKilled:
    case KVDefeatShipDestroyed:
        fatalOutcome(code);
        break;
    case KVDefeatDisgraced:
    case KVDefeatReported:
        disgraceOrReport(code);
        break;
    default:
        break;  // no outcome; the rows and scores still show
    }
}

// The two amounts are rolled separately, then handed to the crew with n for experience and m for
// morale. The message must contain two %d fields, experience first and morale second, since the
// returned totals are filled in by position.
void KVDefeatOutcome::crewExperienceAndMorale(int n, int m, const char* title, const char* message) {
    const int xpEach = halfPlusRandomHalf(6);
    const int xp = setup.game->giveXpToRandomCrew(xpEach, n);
    const int spiritEach = halfPlusRandomHalf(6);
    const int spirit = setup.game->loseCrewMorale(spiritEach, m);
    addResult(title, rowFormat(message, xp, spirit), "clist_result_gainxp.png");
}

// Looks for a trade ally of the enemy faction whose permit with us beats the one passed in. On
// success it raises permit and returns the ally's faction; otherwise it returns 0 and permit is
// unchanged, so callers use 0 to mean that our own permit counts. The first match wins, not the
// best: with permit 1 and allies at 2 and then 3, the result is the first ally and permit 2.
int KVDefeatOutcome::protectingAlly(int& permit) {
    engine::CCArray* alliances =
        setup.context.gameDb->readGameConflicts(setup.enemyRank->getFactionId(), kTradeAlliance);
    for (unsigned int i = 0; i < alliances->count(); ++i) {
        auto* alliance = static_cast<KVEGameConflictModel*>(alliances->objectAtIndex(i));
        const int ally = alliance->opponentOf(setup.enemyRank->getFactionId());
        const int allyPermit = setup.game->characterRank(ally)->getPermit();
        if (allyPermit > permit) {
            // With our own permit at 1, an ally permit of 5 counts as 3.
            permit = std::min(allyPermit, kAllyPermitCap);
            return ally;
        }
    }
    return 0;
}

// ---- Outcome 1, looted

void KVDefeatOutcome::lootHold() {
    // A working copy, which protectingAlly may raise; the rank row itself is not changed.
    int permit = setup.enemyRank->getPermit();
    const int ally = protectingAlly(permit);
    KWGGameDb* gameDb = setup.context.gameDb;
    int n = 5;
    int m = 5;
    const char* message = nullptr;
    // Tests the permit after any alliance has been applied. An ally does not guarantee protection:
    // if ours is 0 and the ally's is 1, the permit becomes 1 and the hold is still looted.
    if (permit < 2) {
        const int shipId = setup.game->ourShipId();
        engine::CCArray* cargo = gameDb->readShipCargos(shipId);
        if (cargo->count() > 0) {
            addResult("Looted", defeatOutcomeText(KVDefeatLooted, isLethal()), "clist_result_loot.png");
            // One report per cargo line, made before the rows are deleted below because the text
            // needs their counts and costs.
            for (unsigned int i = 0; i < cargo->count(); ++i) {
                auto* line = static_cast<KVEShipCargoModel*>(cargo->objectAtIndex(i));
                addResult(resourceName(line->getCargoTypeId()),
                          rowFormat("Our enemies confiscated %d units from our hold, which originally cost us %s.",
                                    line->getCargoCount(), formatMoney(line->getCargoCost())),
                          "clist_result_loot.png");
            }
            message =
                "Watching the other crew drag our cargo back to their ship is painful but no blood was shed. Across "
                "our entire crew, we gained %d Experience and lost %d Morale.";
        } else {
            addResult("Empty Cargo Hold", "The enemy crew scoured our cargo hold but found nothing to loot.",
                      "clist_result_loot.png");
            message =
                "Frustrated by the lack of cargo to steal, the looters take it out on our crew. Across our entire "
                "crew, we gained %d Experience and lost %d Morale.";
            m = 10;
        }
        gameDb->deleteShipCargoByShip(shipId);
        // Keeps the running game's unit count in step with the deleted cargo rows.
        setup.game->setCargoUnits(0);
    } else if (ally == 0) {
        addResult("Protected by Trade Permit", "The Captain's Trade Permit is enough to dissuade any looting.",
                  "clist_result_permit.png");
        message =
            "Our Trade Permit ensures a peaceful and quick exchange with the boarding forces. Across our entire crew, "
            "we gained %d Experience and lost %d Morale.";
        n = 3;
        m = 3;
    } else {
        addResult("Protected by Trade Alliance",
                  rowFormat("This faction's Trade Alliance with %s is enough to dissuade any looting.",
                            factionShortName(ally)),
                  "clist_result_permit.png");
        message =
            "The protection of the Trade Alliance bolsters our crew even though they are pushed around by the "
            "boarding forces. Across our entire crew, we gained %d Experience and lost %d Morale.";
        // Only n changes here; m keeps its starting value of 5.
        n = 7;
    }
    crewExperienceAndMorale(n, m, "Crew Morale and Experience", message);
    setup.game->checkCrewTraits(kSearchTraitsEvent, 0);
}

// ---- Outcome 2, searched

void KVDefeatOutcome::searchShip() {
    bool taken = false;
    int seizedBalance = 0;
    // An Edict of 2 or more skips both searches, so taken stays false and the method ends on the
    // same path as a search that found nothing.
    if (setup.enemyRank->getEdict() >= 2) {
        addResult("Protected by Edict", "The Captain's Edict was enough to dissuade any search of the ship.",
                  "clist_result_edict.png");
    } else {
        const bool itemTaken = searchMissionItems();
        // Both results are stored before being combined. Calling the two searches directly inside
        // the || would skip the cargo search whenever a mission item had been taken.
        const bool cargoTaken = searchCargo(seizedBalance);
        taken = itemTaken || cargoTaken;
    }
    if (taken) {
        setup.game->checkCrewTraits(kSearchTraitsEvent, 0);
        // The balance is seized cargo lines minus protected ones, and the loss is capped at 2.
        // Four seized and one protected give 3, so 2 Rep is lost; one of each gives 0 and costs
        // nothing. Mission items do not enter the balance, as their loss is charged where they are
        // taken.
        if (seizedBalance >= 1) {
            loseReputation(setup.enemyRank, std::min(seizedBalance, 2), true);
        }
        return;
    }
    // The second argument separates the cases: 1 when nothing was taken, 0 when something was.
    setup.game->checkCrewTraits(kSearchTraitsEvent, 1);
    crewExperienceAndMorale(5, 5, "Crew Morale and Experience",
                            "The enemy searched our ship but found nothing. Across our entire crew, we gained %d "
                            "Experience and lost %d Morale.");
}

// Returns true if at least one mission item was taken. A usable talent can hide all of them at
// once; otherwise each item is judged separately by its factions, its legal value and our permit.
bool KVDefeatOutcome::searchMissionItems() {
    KWGGameDb* gameDb = setup.context.gameDb;
    engine::CCArray* items = gameDb->readGameMissionItems();
    const int turn = setup.context.gameData->getTurn();
    KVETalentModel* talent = gameDb->readTalentUsableRandom(turn, kHideItemsAction, setup.game->ourShipId());
    // An id of -1 means no usable talent was found. The talent is marked as used only when there
    // are items to hide, so an empty list does not spend it.
    if (items->count() > 0 && talent->getId() != -1 && talent->getResultType() == 1) {
        gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
        KVEGameCharacterModel* holder = setup.game->findCrewMember(talent->getGameCharacterId());
        const std::string holderName = holder != nullptr ? holder->getDisplayName() : std::string("Our crew");
        addResult(talent->getTalentName(),
                  rowFormat("%s's %s Talent helped to hide %d mission-critical packages, passengers or prisoners.",
                            holderName.c_str(), talent->getTalentName().c_str(), static_cast<int>(items->count())),
                  talent->getPngPath());
        return false;  // every item is hidden
    }
    const int enemyFaction = setup.enemyFactionId;
    bool taken = false;
    for (unsigned int i = 0; i < items->count(); ++i) {
        auto* item = static_cast<KVEGameMissionItemModel*>(items->objectAtIndex(i));
        // Only items directed against the searching faction are at risk, and not those that belong
        // to that same faction.
        if (item->getAgainstFactionId() != enemyFaction || item->getFactionId() == enemyFaction) {
            continue;
        }
        // This legal protection is tested before the permit, so it holds even when our permit is
        // too low.
        if (item->getLegal() >= kRedudiLaw) {
            addResult("Mission Protected", redudiLawText(item->getItemType()), "clist_result_success.png");
        } else if (setup.enemyRank->getPermit() >= item->getPermit()) {
            addResult("Mission Protected", "The Captain's Trade Permits have protected our mission's special cargo.",
                      "clist_result_permit.png");
        } else {
            // Read before the deletion below, because the faction and the contact that lose faith
            // in us come from this row. The deletion itself runs even if no valid row was found.
            KVEGameMissionModel* mission = gameDb->readGameMission(item->getMissionId());
            if (mission != nullptr && mission->getId() != -1) {
                loseReputation(setup.game->characterRank(mission->getFactionId()), 10, true);
                gameDb->removeGameContactRep(mission->getContactId(), 10);
            }
            gameDb->deleteGameMission(item->getMissionId());
            addResult("Mission Failed", missionLossText(item->getItemType()), "clist_result_reploss.png");
            taken = true;
        }
    }
    return taken;
}

// Faction 12 honours the permit of any of the nine great factions. Its
// row is found by the rank's faction, not by the rank row's own id, which
// is the faction only in a save whose ranks were written in faction order.
bool KVDefeatOutcome::searchCargo(int& seizedBalance) {
    KWGGameDb* gameDb = setup.context.gameDb;
    int permit = setup.enemyRank->getPermit();
    const int ally = protectingAlly(permit);
    const bool greatPermitsCount = setup.enemyRank->getFactionId() == kHonoursGreatPermits;
    int bestGreatPermit = 0;
    for (int faction = kFirstGreatFaction; greatPermitsCount && faction <= kLastGreatFaction; ++faction) {
        // Keeps the highest of the nine permits. The loop condition includes greatPermitsCount, so
        // for other factions the body never runs and the value stays 0 unused.
        bestGreatPermit = std::max(bestGreatPermit, setup.game->characterRank(faction)->getPermit());
    }
    engine::CCArray* cargo = gameDb->readShipCargos(setup.game->ourShipId());
    bool taken = false;
    bool legalProtected = false;
    for (unsigned int i = 0; i < cargo->count(); ++i) {
        auto* line = static_cast<KVEShipCargoModel*>(cargo->objectAtIndex(i));
        // For faction 12 the best great-faction permit decides; for the rest it is our permit,
        // possibly raised by an ally. Equal levels protect: a line needing 2 passes with permit 2
        // and is seized with permit 1.
        const bool seized = greatPermitsCount ? bestGreatPermit < line->getPermit() : line->getPermit() > permit;
        if (!seized) {
            legalProtected = true;
            --seizedBalance;
            continue;
        }
        gameDb->deleteShipCargo(line->getId());
        addResult("Illegal Cargo Seized",
                  rowFormat("Our %d units of %s were seized from the hold.", line->getCargoCount(),
                            resourceName(line->getCargoTypeId())),
                  "clist_result_loot.png");
        // Subtracts just this line's units, since protected lines stay in the hold.
        setup.game->addCargoUnits(-line->getCargoCount());
        taken = true;
        ++seizedBalance;
    }
    if (legalProtected && permit >= 0) {
        if (ally == 0) {
            addResult("Protected by Trade Permit",
                      "The captain's Trade Permits are binding and protect our legally carried cargo from "
                      "confiscation.",
                      "clist_result_permit.png");
        } else {
            addResult("Protected by Trade Alliance",
                      rowFormat("This faction's Trade Alliance with %s is binding and protects our legally carried "
                                "cargo from confiscation.",
                                factionShortName(ally)),
                      "clist_result_permit.png");
        }
    }
    return taken;
}

// ---- Outcome 3, prison

void KVDefeatOutcome::imprison() {
    addResult("Prison", defeatOutcomeText(KVDefeatPrison, isLethal()), "clist_result_prison.png");
    KVECharacterRankModel* rank = setup.enemyRank;
    // The variable part grows with the size of the reputation, whatever its sign: -40 and 40 both
    // pass 120 to the roll. It is added to a fixed 520.
    const int years = randomFrom1(3 * std::abs(rank->getRep()));
    KVXGameDataModel* gameData = setup.context.gameData;
    gameData->setTurn(gameData->getTurn() + kPrisonYear + years);
    setup.context.gameDb->updateGameDataPosition(gameData);
    // The extra step matches the loop's exit test, giving one pass for every 50 turns begun. With
    // years at 30, left starts at 600 and reaches 50 after 11 passes, for 550 turns; with 31 there
    // are 12.
    int left = years + kPrisonYear + kPrisonStep;
    do {
        setup.game->runRumorLifecycle();
        // Checked on each pass, so the easing stops once the reputation is no longer below -30,
        // however long the sentence still runs.
        if (rank->getRep() < kWantedRep) {
            rank->addReputation(5);
        }
        left -= kPrisonStep;
    } while (left > kPrisonStep);
    // The time served softens the standing for good, not for this screen only.
    setup.context.gameDb->updateCharacterRank(rank);
}

// ---- Outcomes 4, 5 and 7: executed, captain killed, ship destroyed

void KVDefeatOutcome::fatalOutcome(int code) {
    const char* title = code == KVDefeatExecuted        ? "Executed"
                        : code == KVDefeatCaptainKilled ? "Captain Killed"
                                                        : "Ship Destroyed";
    addResult(title, defeatOutcomeText(code, isLethal()),
              code == KVDefeatShipDestroyed ? "clist_result_destroy.png" : "clist_result_death.png");
    // Comes before the mode test, so it is counted whether or not the captain survives.
    setup.coreDb->incrementRUsed(true);
    if (setup.context.gameData->getDefeatMode() == kPermadeath) {
        const char* epitaph = code == KVDefeatExecuted ? "Executed after a terrible defeat in ship combat."
                              : code == KVDefeatCaptainKilled
                                  ? "Killed outright in ship combat during the furious trade of weapon fire."
                                  : "Killed in ship combat as the hull collapsed the bridge was vented to the void.";
        setup.game->killCaptain(epitaph);
        captainDead = true;
        // Leaves before the recovery steps, which apply only when the game goes on.
        return;
    }
    if (code == KVDefeatCaptainKilled) {
        KVEGameCharacterModel* captain = setup.game->captain();
        // Falls back to character id 1 when no captain row is found.
        setup.game->healCrew(captain != nullptr ? captain->getId() : 1, 50);
    } else if (code == KVDefeatShipDestroyed) {
        KVEGameShipModel* ship = setup.game->ourShipRow();
        // Half the maximum hull, as in takeLossBlock, but without checking the current value,
        // because this outcome means the ship was lost.
        ship->setHull(ship->getHullMax() / 2);
        setup.context.gameDb->updateGameShipCombat(ship);
    }
}

// ---- Outcomes 6 and 8: disgraced, reported

void KVDefeatOutcome::disgraceOrReport(int code) {
    const bool disgraced = code == KVDefeatDisgraced;
    addResult(disgraced ? "Disgraced" : "Reported", defeatOutcomeText(code, isLethal()),
              disgraced ? "clist_result_reploss.png" : defeatOutcomeIcon(code));
    // Being disgraced rolls with 10 and being reported with 4, so the first can cost far more
    // standing.
    const int loss = randomFrom1(disgraced ? 10 : 4);
    loseReputation(setup.enemyRank, loss, true);
    crewExperienceAndMorale(5, 5, "Crew Experience",
                            "Across the entire crew, we gained %d Experience and lost %d Morale.");
    if (disgraced) {
        setup.game->checkCrewTraits(kDisgraceTraitsEvent, 0);
    }
}

// ---- Reputation

void KVDefeatOutcome::loseReputation(KVECharacterRankModel* rank, int amount, bool withText) {
    const int faction = rank->getFactionId();
    if (faction == 0 || isXenoFaction(faction)) {
        return;
    }
    // The returned row describes the change, while rank holds the new standing and is the one to
    // save.
    KVECharacterRankModel* change = rank->applyReputationLoss(amount);
    setup.context.gameDb->updateCharacterRank(rank);
    if (!withText) {
        return;
    }
    // A -1 in the change row marks a lost level. The tests run in order of rank, permit and edict,
    // and only the first match is named in the report.
    const char* format = change->getRank() == -1     ? "We lost %d Rep and one Military Rank with %s."
                         : change->getPermit() == -1 ? "We lost %d Rep and one rank of our Trade Permit with %s."
                         : change->getEdict() == -1  ? "We lost %d Rep and one rank of our Edict with %s."
                                                     : "We lost %d Reputation with %s.";
    addResult("Reputation Lost", rowFormat(format, amount, factionShortName(faction)), "clist_result_reploss.png");
}

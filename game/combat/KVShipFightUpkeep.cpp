// A turn's upkeep as rules: each ship's pool of component damage spread
// over its compartments and turned into the crew's wounds, morale loss and
// deaths; the death saves and what a death or a fatal wound writes; the
// ship's systems read again after heavy damage; and the records a fight
// leaves (the captain's log, the scores).
#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVShipFightCraft.h"
#include "game/combat/KVRunningGame.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameCrewDice.h"
#include "rules/GameFormat.h"

namespace {

constexpr int kCaptainType = 1;
constexpr int kOfficerType = 2;
// Talent type read once per call of woundCrew; kCraftLossTalent plays the same part in
// craftPilotFate. kRestoringTalent is compared with a talent's result type instead, so its number
// belongs to a different set of ids.
constexpr int kComponentTalent = 49;
constexpr int kRestoringTalent = 19;
constexpr int kCraftLossTalent = 109;
constexpr int kRevenantTrait = 93;
constexpr int kOurDeathsScore = 5;
constexpr int kEnemyDeathsScore = 35;
constexpr int kSaveLogType = 15;
constexpr int kOfficerLogType = 3;
constexpr int kCrewLogType = 2;
// Passed with the victory as well as the defeat that a fallen captain queues, so the queued
// action, not this number, tells which side lost its captain.
constexpr int kCaptainDownReason = 6;
constexpr int kSummaryDamageLimit = 60;

// Null and an id of -1 both mean that no talent is available. The -1 also covers a talent already
// spent in this batch of wounds, because restoreBySavingTalent writes that id into the object it
// has used.
bool noTalent(KVETalentModel* talent) {
    return talent == nullptr || talent->getId() == -1;
}

}  // namespace

// ---- The turn's component damage

void KVShipFight::resolveUpkeep() {
    // The enemy's side is settled before ours, and checkEnd runs once afterwards on either path
    // out. Damage over time first joins the pool of hits already taken: with 12 points pooled and
    // 3 over time, 15 go on to applyComponentDamage.
    KVEShipEffectModel* theirs = enemy->getEffectTotals();
    KVEShipEffectModel* mine = ours->getEffectTotals();
    enemy->addDamageTaken(theirs->getDotComponent());
    ours->addDamageTaken(mine->getDotComponent());
    // An empty pool is not enough to skip the ship. Effects that hurt only crew or morale still
    // lead here, and applyComponentDamage is then called with 0 points.
    if (enemy->getDamageTaken() > 0 || theirs->getDotComponent() > 0 || theirs->getDotCrew() > 0 ||
        theirs->getDotMorale() >= 1) {
        gameDb->updateGameShipCombat(enemy->getShip());
        applyComponentDamage(enemy, enemy->getDamageTaken());
        const int turn = pending->getCombatTurn();
        // The turn test comes first, so the coin is drawn only in combat turns 3 to 9. Amount and
        // picks are drawn in separate statements because C++ does not fix the order in which call
        // arguments are evaluated.
        if (turn >= 3 && turn <= 9 && randomCoin()) {
            const int amount = randomFrom1(3);
            const int picks = randomFrom1(3);
            game->giveXpToRandomCrew(amount, picks);
        }
    }
    // The exact opposite of the enemy's test above. checkEnd is still needed before returning,
    // since the enemy's casualties may just have decided the fight.
    if (ours->getDamageTaken() < 1 && mine->getDotComponent() < 1 && mine->getDotCrew() < 1 &&
        mine->getDotMorale() < 1) {
        checkEnd();
        return;
    }
    gameDb->updateGameShipCombat(ours->getShip());
    applyComponentDamage(ours, ours->getDamageTaken());
    checkEnd();
}

// componentDamage spreads the points and reports what they cost the crew. The wounds are applied
// before the systems are read again, so healing during woundCrew uses the medical rating of the
// summary the ship held until then.
void KVShipFight::applyComponentDamage(KVFightShip* ship, int points) {
    const KVComponentHits hits = componentDamage(ship, points);
    woundCrew(ship, hits.casualties.rolls, hits.casualties.health, hits.casualties.morale);
    if (hits.heavy) {
        refreshShipSystems(ship);
    }
}

// Weapons keep their place and orders; only their compartment's damage is
// brought up to date.
void KVShipFight::refreshShipSystems(KVFightShip* ship) {
    ship->setComponentSummary(gameDb->readShipComponentSummary(ship->getShip()->getId(), kSummaryDamageLimit));
    engine::CCArray* compartments = ship->getCompartments();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (KVEShipWeaponModel* weapon = compartment->getWeapon()) {
            weapon->setComponentDamage(compartment->getComponentDamage());
        }
    }
}

// Applies up to the given number of wounds, each to a crew member drawn at random, so one member
// can be hit more than once. The saving talent is read once for the whole batch, which is why it
// can rescue one member at most.
void KVShipFight::woundCrew(KVFightShip* ship, int rolls, int health, int morale) {
    const int gameTurn = gameData != nullptr ? gameData->getTurn() : 0;
    KVETalentModel* saving = gameDb->readTalentUsableRandom(gameTurn, kComponentTalent, ship->getShip()->getId());
    int deaths = 0;
    for (int pass = 0; pass < rolls; ++pass) {
        engine::CCDictionary* crew = ship->getCrew();
        auto* member = crew != nullptr ? static_cast<KVEGameCharacterModel*>(crew->randomObject()) : nullptr;
        if (member == nullptr) {
            break;
        }
        // A death removes the member from the crew dictionary, which drops the dictionary's
        // reference. This retain keeps the object valid until the end of the pass, and each way
        // out of the pass must release it.
        member->retain();
        const bool captain = member->getCrewTypeId() == kCaptainType;
        // In the first combat turn the captain takes no wound, but being drawn still ends the
        // batch through the break at the bottom of the loop.
        const bool spared = pending->getCombatTurn() <= 1 && captain;
        // A member out piloting a launched craft is not aboard to be hurt. The pass is used up and
        // no replacement is drawn. The count of launched craft is asked first, so the query per
        // pilot is skipped when none are out.
        if (!spared && craft->countLaunchedCraft(ship->getShip()->getShipPlayerId()) > 0 &&
            gameDb->countGameSmallCraftLaunchedByPilot(ship->getShip()->getId(), member->getGameCharacterId()) > 0) {
            member->release();
            continue;
        }
        if (!spared) {
            int wound = randomFrom1(health);
            int shaken = randomFrom1(morale);
            // A wound limit of 0 means no cap for this crew type, and the morale limit is then not
            // applied either. With a limit of 6, a wound rolled as 9 becomes 6 and one rolled as 4
            // stays 4.
            if (const int limit = KVShipComponentDamage::woundLimit(member->getCrewTypeId())) {
                wound = std::min(wound, limit);
                shaken = std::min(shaken, KVShipComponentDamage::moraleLimit(member->getCrewTypeId()));
            }
            member->takeDamage(wound, GameCrewDice::shared());
            member->loseSpirit(shaken, GameCrewDice::shared());
        }
        // A member at 0 health or below goes to the talent or to applyCrewCasualties, which do
        // their own saving; the plain update is for those still standing.
        if (member->getHealth() < 1) {
            if (noTalent(saving)) {
                deaths += applyCrewCasualties(ship, member);
            } else if (saving->getResultType() == kRestoringTalent) {
                restoreBySavingTalent(ship, member, saving, gameTurn);
            }
        } else {
            gameDb->updateCharacterHealthSpirit(member);
        }
        member->release();
        // A drawn captain ends the batch whatever the outcome, so the remaining rolls are dropped.
        if (captain) {
            break;
        }
    }
    // The job skills are summed from the crew, so they are read again only when a casualty was
    // counted, and once for the batch rather than once per death.
    if (deaths > 0) {
        ship->readJobSkills(gameDb);
    }
}

// A talent that saves from death restores the member once a turn.
void KVShipFight::restoreBySavingTalent(KVFightShip* ship, KVEGameCharacterModel* member, KVETalentModel* saving,
                                        int gameTurn) {
    // The new health replaces the old value. A holder's skill of 4 and a medical rating of 2 give
    // 4 + 20 + 6 = 30; if the holder is not found among this ship's crew, the skill counts as 0.
    KVEGameCharacterModel* holder = ship->findCrewMember(saving->getGameCharacterId());
    const int skill = holder != nullptr ? holder->getSkillByKey(saving->getSkillType()) : 0;
    member->setHealth(skill + 20 + 3 * ship->getComponentSummary()->getMedicalRating());
    gameDb->updateCharacterHealthSpirit(member);
    // The turn of use goes to the save, while the id of -1 marks the object in memory. woundCrew
    // holds the same object for its later passes, and noTalent then treats it as gone.
    gameDb->updateTalentUsedTurn(gameTurn, saving->getGameTalentId());
    saving->setId(-1);
    // Enemy rescues change health and talent use like ours but leave no log lines.
    if (ship != ours) {
        return;
    }
    const std::string holderName = holder != nullptr ? holder->getDisplayName() : "";
    reactions->fightLog(rowFormat("%s's %s Talent saved %s from imminent death, restoring HP to %d.",
                                  holderName.c_str(), saving->getTalentName().c_str(), member->getDisplayName().c_str(),
                                  member->getHealth()));
    logCaptainsLog(rowFormat("%s's %s Talent saved %s from imminent death during a ship combat.", holderName.c_str(),
                             saving->getTalentName().c_str(), member->getDisplayName().c_str()),
                   kSaveLogType);
}

// ---- Fatal wounds

bool KVShipFight::deathSave(KVEGameCharacterModel* member) {
    // The roll succeeds at or below the chance: with a chance of 25, a roll of 25 saves and 26
    // does not. This is more than a query, since a failed roll may use up the Revenant trait, so
    // call it once per fatal wound.
    const int chance = game->deathSave(member);
    const int roll = randomFrom1(100);
    if (roll <= chance) {
        return true;
    }
    KVEGameCharacterTraitModel* revenant = member->findTrait(kRevenantTrait);
    if (revenant == nullptr) {
        return false;
    }
    // The row is deleted first because it needs the trait's id; taking the trait out of the list
    // may free it. Both must go, or the trait could save the member again from memory or after a
    // reload.
    gameDb->deleteGameCharacterTrait(revenant->getId());
    if (member->getTraits() != nullptr) {
        member->getTraits()->removeObject(revenant);
    }
    const std::string text = rowFormat(
        "%s, a level %d %s, survived a fatal wound because of their Revenant Trait, which has now faded away.",
        member->getDisplayName().c_str(), member->getLevel(), jobName(member).c_str());
    logCaptainsLog(text, kSaveLogType);
    reactions->fightLog(text);
    return true;
}

void KVShipFight::surviveWound(KVFightShip* ship, KVEGameCharacterModel* member) {
    // Health and spirit are set afresh, not added to what was left. Fortitude 6 and a roll of 4
    // give 6 + 4 + 5 = 15 health, and resilience 6 with a roll of 10 gives 41 spirit. Healing of
    // three times the medical rating follows, and only then is the result saved.
    const int health = randomFrom1(10);
    member->setHealth(member->getAttFortitude() + health + 5);
    const int spirit = randomFrom1(15);
    member->setSpirit(member->getAttResilience() + spirit + 25);
    member->heal(3 * ship->getComponentSummary()->getMedicalRating());
    gameDb->updateCharacterHealthSpirit(member);
}

// Returns 1 when woundCrew should count a casualty and 0 otherwise. Only our crew can survive
// here; an enemy brought down gets no death save.
int KVShipFight::applyCrewCasualties(KVFightShip* ship, KVEGameCharacterModel* member) {
    const bool isOurs = ship == ours;
    const bool captain = member->getCrewTypeId() == kCaptainType;
    const bool officer = member->getCrewTypeId() == kOfficerType;
    const char* word = "mortally";
    bool survives = false;
    if (isOurs) {
        // Mode 1 or lower guarantees the captain's survival, and mode 0 or lower the officers'
        // too, without a roll. Everyone else needs deathSave. Without game data the mode counts as
        // 2, so nobody is guaranteed.
        const int defeatMode = gameData != nullptr ? gameData->getDefeatMode() : 2;
        if ((defeatMode <= 1 && captain) || (defeatMode <= 0 && officer)) {
            survives = true;
            word = "grievously";
        } else {
            survives = deathSave(member);
        }
    }
    craft->memberFell(ship, member);
    // A captain going down queues the end of the fight for that side, even if ours survives the
    // wound. Captains return before recordDeath, so their character row and crew entry stay as
    // they are here.
    if (captain) {
        if (!isOurs) {
            queueEnding(KVShipActionVictory, kCaptainDownReason);
            return 1;
        }
        queueEnding(KVShipActionDefeat, kCaptainDownReason);
        const std::string text =
            rowFormat("%s (%s) has been %s wounded during combat at level %d.", member->getDisplayName().c_str(),
                      jobName(member).c_str(), word, member->getLevel());
        logCaptainsLog(text, kOfficerLogType);
        reactions->fightLog(text);
        if (survives) {
            surviveWound(ship, member);
        }
        // Our captain is never counted as a death, so this outcome does not make woundCrew read
        // the job skills again.
        return 0;
    }
    if (survives) {
        surviveWound(ship, member);
        reactions->fightLog(rowFormat("%s, a level %d %s, has survived a fatal wound with Death Save %d%%.",
                                      member->getDisplayName().c_str(), member->getLevel(), jobName(member).c_str(),
                                      shownChance(game->deathSave(member))));
        game->memberSurvived(member);
        return 0;
    }
    recordDeath(ship, member);
    return 1;
}

// The dead leave their craft, the save and the crew; ours leave their
// gear and a line in the logs.
void KVShipFight::recordDeath(KVFightShip* ship, KVEGameCharacterModel* member) {
    // The id is copied up front because the save, the craft, the gear and the crew are all keyed
    // by it. The crew entry goes last, as the log lines and the story check still read the member;
    // the caller must hold its own reference.
    const int id = member->getGameCharacterId();
    gameDb->updateGameSmallCraftRemovePilot(id);
    engine::CCArray* rows = ship->getSmallCraft();
    // The craft rows in memory must match the save, where the pilot has just been removed. The
    // search stops at the first craft that carries this id.
    for (int i = rows != nullptr ? static_cast<int>(rows->count()) - 1 : -1; i >= 0; --i) {
        auto* row = static_cast<KVEGameSmallCraftModel*>(rows->objectAtIndex(i));
        if (row->getGameCharacterId() == id) {
            row->setGameCharacterId(0);
            break;
        }
    }
    if (ship == ours) {
        const bool officer = member->getCrewTypeId() == kOfficerType;
        game->recoverGear(id);
        countScore(kOurDeathsScore);
        const std::string text =
            rowFormat("%s, a level %d %s, has died during a combat.", member->getDisplayName().c_str(),
                      member->getLevel(), jobName(member).c_str());
        reactions->fightLog(text);
        logCaptainsLog(officer ? rowFormat("Officer %s", text.c_str()) : text,
                       officer ? kOfficerLogType : kCrewLogType);
    } else {
        countScore(kEnemyDeathsScore);
    }
    // Applies to both ships: any character with a positive story id is reported, and before the
    // row is deleted.
    if (member->getStoryCharacterId() > 0) {
        game->storyCharacterFell(member);
    }
    gameDb->deleteGameCharacter(id);
    ship->getCrew()->removeObjectForIntKey(id);
}

// ---- A destroyed craft's pilot

// The enemy's dies with the craft; ours may be saved by a death save or a
// talent, and then comes back shaken.
void KVShipFight::craftPilotFate(KVEGameSmallCraftModel* row) {
    const int pilotId = row->getGameCharacterId();
    // Looked up in our crew before the side is known; the enemy branch works from the id alone. If
    // our craft has no pilot among the crew, nothing happens.
    KVEGameCharacterModel* pilot = ours->findCrewMember(pilotId);
    if (row->getGameShipId() != ours->getShip()->getId()) {
        countScore(kEnemyDeathsScore);
        gameDb->deleteGameCharacter(pilotId);
        // The dead pilot leaves the enemy's crew too, or the crew checks
        // would still count them aboard.
        if (enemy->getCrew() != nullptr) {
            enemy->getCrew()->removeObjectForIntKey(pilotId);
        }
    } else if (pilot != nullptr) {
        // Keeps the pilot alive past the removal from the crew dictionary below, matched by the
        // release at the end of this branch.
        pilot->retain();
        const bool saved = deathSave(pilot);
        const int gameTurn = gameData != nullptr ? gameData->getTurn() : 0;
        KVETalentModel* talent = gameDb->readTalentUsableRandom(gameTurn, kCraftLossTalent, ours->getShip()->getId());
        const bool officer = pilot->getCrewTypeId() == kOfficerType;
        // The pilot dies only when both the death save and the talent are lacking. The save is
        // rolled before the talent is looked up, so a talent never spares the roll.
        if (noTalent(talent) && !saved) {
            const std::string text =
                rowFormat("%s, a level %d %s, has died during craft destruction.", pilot->getDisplayName().c_str(),
                          pilot->getLevel(), jobName(pilot).c_str());
            logCaptainsLog(officer ? rowFormat("Officer %s", text.c_str()) : text,
                           officer ? kOfficerLogType : kCrewLogType);
            reactions->fightLog(text);
            countScore(kOurDeathsScore);
            gameDb->deleteGameCharacter(pilotId);
            ours->getCrew()->removeObjectForIntKey(pilotId);
        } else {
            // An object with id -1 is turned into null here, so survivePilotLoss needs only a null
            // check to know whether a talent was involved.
            survivePilotLoss(row, pilot, noTalent(talent) ? nullptr : talent, gameTurn);
        }
        pilot->release();
    }
}

// A talent or the death save saved our pilot, who comes back shaken.
void KVShipFight::survivePilotLoss(KVEGameSmallCraftModel* row, KVEGameCharacterModel* pilot, KVETalentModel* talent,
                                   int gameTurn) {
    const bool officer = pilot->getCrewTypeId() == kOfficerType;
    // Null means the death save alone brought the pilot back. With a talent, its use is recorded
    // and a line naming its holder is logged ahead of the general survival line.
    if (talent != nullptr) {
        gameDb->updateTalentUsedTurn(gameTurn, talent->getGameTalentId());
        KVEGameCharacterModel* holder = ours->findCrewMember(talent->getGameCharacterId());
        const std::string text =
            rowFormat("%s's %s Talent saved %s from imminent death in the destruction of the %s.",
                      holder != nullptr ? holder->getDisplayName().c_str() : "", talent->getTalentName().c_str(),
                      pilot->getDisplayName().c_str(), row->getCraftName().c_str());
        reactions->fightLog(text);
        logCaptainsLog(text, kSaveLogType);
    }
    const std::string text = rowFormat("%s, a level %d %s, survived a craft destruction.",
                                       pilot->getDisplayName().c_str(), pilot->getLevel(), jobName(pilot).c_str());
    logCaptainsLog(officer ? rowFormat("Officer %s", text.c_str()) : text, officer ? kOfficerLogType : kCrewLogType);
    reactions->fightLog(text);
    // The same sums as surviveWound, with our ship's medical rating. Here memberSurvived is called
    // before the save is written, so whatever it changes on the pilot's row object is stored too.
    const int health = randomFrom1(10);
    pilot->setHealth(pilot->getAttFortitude() + health + 5);
    const int spirit = randomFrom1(15);
    pilot->setSpirit(pilot->getAttResilience() + spirit + 25);
    pilot->heal(3 * ours->getComponentSummary()->getMedicalRating());
    game->memberSurvived(pilot);
    gameDb->updateCharacterHealthSpirit(pilot);
}

// ---- Records

void KVShipFight::logCaptainsLog(const std::string& text, int entryType) {
    // Entries are stamped with the game turn, not the combat turn, and with 0 when there is no
    // game data. The region comes from the running game, which must be set.
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    entry->setGameTurn(gameData != nullptr ? gameData->getTurn() : 0);
    entry->setLogEntry(text);
    entry->setEntryTypeId(entryType);
    entry->setRegionId(game->currentRegionId());
    gameDb->insertCaptainsLog(entry);
}

void KVShipFight::countScore(int scoreType) {
    // A score type without a row is ignored, so no row is created. The awards are checked after
    // the increment and its save, so they see the new total.
    KVEGameScoreModel* score = gameDb->readGameScore(scoreType);
    if (score == nullptr) {
        return;
    }
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    game->checkAwards(score);
}

std::string KVShipFight::jobName(KVEGameCharacterModel* member) {
    return dataDb->readJobConfigName(member->getJobType(), false);
}

// The fate of a crew fighter who falls: an enemy is gone from the game;
// one of ours dies for good or survives by the game's defeat mode, a death
// save or the Revenant trait, and our captain's death ends the game.
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/crewcombat/CrewCombatRolls.h"
#include "game/crewcombat/KVCrewCombatAction.h"
#include "game/crewcombat/KVCrewFight.h"
#include "game/combat/KVRunningGame.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"

namespace {

constexpr int kFateCaptain = 1;
constexpr int kFateOfficer = 2;
constexpr int kRevenantTrait = 93;
// Score rows that countScore raises by one, for each of our dead and each enemy killed.
constexpr int kOurLossScore = 5;
constexpr int kEnemyKillScore = 35;
constexpr int kRevenantEntry = 15;
constexpr int kOfficerEntry = 3;
constexpr int kCrewEntry = 2;
// The effects a dead member's rows lose: harmful, helpful and stealth.
constexpr int kFateClearedKinds[] = {2, 1, 8};
constexpr int kDefeatResult = 5;

}  // namespace

// Decides whether the fighter dies, takes it off the field, then updates the crew, logs, scores
// and rows, and commits once at the end. The order matters: gear, logs and scores are handled
// before the character's row is deleted. An enemy makes no death save, so its died flag keeps the
// value Fall starts with.
KVCrewFight::Fall KVCrewFight::fall(KVEGameCharacterModel* fighter, int side, KVEGameCombatPendingModel* row,
                                    KVRunningGame& game) {
    Fall result;
    if (!onField(fighter)) {
        result.died = false;
        return result;  // a fighter already taken off the field falls only once
    }
    const bool ours = side != kCrewSideEnemy;
    bool rolled = false;
    int save = 0;
    if (!ours) {
        if (fighter->getStoryCharacterId() >= 1) {
            game.storyCharacterFell(fighter);
        }
    } else {
        // save and rolled come back by reference so that writeFate can report the very roll made
        // here.
        result.died = !survives(fighter, game, save, rolled);
    }
    // Must come before the head count near the end, which has to exclude this fighter to see that
    // our side is empty.
    takeOff(fighter);
    if (view != nullptr) {
        view->fighterLeft(fighter);
    }
    result.gameOver = ours && result.died && fighter->getCrewTypeId() == kFateCaptain;
    if (ours && result.died) {
        if (result.gameOver) {
            game.captainDied();
        } else {
            // The gear is recovered while the member is still in the crew and its row still
            // exists; leaveCrew and deleteGameCharacter follow.
            game.recoverGear(fighter->getGameCharacterId());
            if (fighter->getStoryCharacterId() >= 1) {
                game.storyCharacterFell(fighter);
            }
        }
        for (int kind : kFateClearedKinds) {
            gameDb->deleteCharacterEffectsByEffectType(fighter->getGameCharacterId(), kind);
        }
        if (fighter->getCrewTypeId() != kFateCaptain) {
            game.leaveCrew(fighter);
        }
    }
    if (ours) {
        writeFate(fighter, result.died, rolled, save, game);
    }
    // The fighter's place in the combat goes whether it died or survived; only the dead also lose
    // their character row.
    gameDb->deleteGameCombatCharacter(fighter->getGameCharacterId());
    if (result.died) {
        countScore(ours ? kOurLossScore : kEnemyKillScore, game);
        // A dead captain's rows stay: the game-over screen reads them.
        if (!ours || fighter->getCrewTypeId() != kFateCaptain) {
            gameDb->deleteGameCharacter(fighter->getGameCharacterId());
        }
    } else {
        restoreSurvivor(fighter, game);
    }
    // The fall of our last fighter loses the fight: the row says so in the
    // fall's own commit, so a game closed before the banner goes on at the
    // result, never at a choice of fighters for a fight already lost.
    if (ours && fighterCount(kCrewSideOurs) == 0 && !result.gameOver) {
        writeDefeat(row);
    }
    game.commit();
    return result;
}

// Called from the fall of our last fighter and again when the defeat is declared; it sets the same
// values each time, so the repeat does no harm.
void KVCrewFight::writeDefeat(KVEGameCombatPendingModel* row) {
    row->setCombatState(KVCombatStateDefeat);
    row->setResTypeId(kDefeatResult);
    gameDb->updateGameCombatPending(row);
}

bool KVCrewFight::survives(KVEGameCharacterModel* member, KVRunningGame& game, int& save, bool& rolled) {
    // The lower the mode, the more of our people are spared without a roll. At 0 the captain and
    // officers are spared, at 1 only the captain, and from 2 up everyone rolls. Ordinary crew roll
    // in every mode. Missing game data counts as mode 0.
    const int mode = gameData != nullptr ? gameData->getDefeatMode() : 0;
    const int crewType = member->getCrewTypeId();
    if ((crewType == kFateCaptain && mode <= 1) || (crewType == kFateOfficer && mode <= 0)) {
        rolled = false;
        return true;
    }
    rolled = true;
    // The save is asked for once and kept, and the Revenant trait is looked at only after the roll
    // has failed.
    save = game.deathSave(member);
    if (rollDeathSave(save)) {
        return true;
    }
    KVEGameCharacterTraitModel* revenant =
        member->hasTrait(kRevenantTrait) ? member->findTrait(kRevenantTrait) : nullptr;
    if (revenant == nullptr || revenant->getId() == -1) {
        return false;
    }
    // The trait is spent both in the database and in the loaded list, so it cannot rescue the same
    // member again. The pointer is not used after the removal, which may release the object.
    gameDb->deleteGameCharacterTrait(revenant->getId());
    if (engine::CCArray* traits = member->getTraits()) {
        traits->removeObject(revenant);
    }
    const std::string job = dataDb->readJobConfigName(member->getJobType(), false);
    writeCaptainsLog(kRevenantEntry,
                     rowFormat("%s, a level %d %s, survived a fatal wound because of their Revenant Trait, which "
                               "has now faded away.",
                               member->getDisplayName().c_str(), member->getLevel(), job.c_str()),
                     game);
    return true;
}

void KVCrewFight::writeFate(KVEGameCharacterModel* member, bool died, bool rolled, int save, KVRunningGame& game) {
    const std::string& name = member->getDisplayName();
    // The fight's log needs a view, but the captain's log below is written with or without one.
    if (view != nullptr) {
        if (died) {
            view->logLine(rowFormat("%s failed %d%% Death Save and has died from grievous wounds.", name.c_str(),
                                    shownChance(save)),
                          2);
        } else if (!rolled) {
            view->logLine(rowFormat("%s was defeated in combat but survived to fight another day.", name.c_str()), 0);
        } else {
            view->logLine(
                rowFormat("%s passed %d%% Death Chance and survived to fight another day.", name.c_str(), save), 0);
        }
    }
    const std::string job = dataDb->readJobConfigName(member->getJobType(), false);
    // Both formats take the name, level and job in the same order, so one argument list serves
    // either outcome.
    std::string text = rowFormat(died ? "%s, a level %d %s, has died during a combat."
                                      : "%s, a level %d %s, was defeated during a combat but survived.",
                                 name.c_str(), member->getLevel(), job.c_str());
    const bool officer = member->getCrewTypeId() == kFateOfficer;
    if (officer) {
        text = "Officer " + text;
    }
    // Everyone who is not an officer, the captain included, is logged under the crew entry type.
    writeCaptainsLog(officer ? kOfficerEntry : kCrewEntry, text, game);
}

void KVCrewFight::writeCaptainsLog(int entryType, const std::string& text, KVRunningGame& game) {
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    entry->setGameTurn(gameData != nullptr ? gameData->getTurn() : 0);
    entry->setRegionId(game.currentRegionId());
    entry->setEntryTypeId(entryType);
    entry->setLogEntry(text);
    gameDb->insertCaptainsLog(entry);
}

// The new value is stored before the awards are checked, so that check comes after the count is
// saved.
void KVCrewFight::countScore(int scoreType, KVRunningGame& game) {
    KVEGameScoreModel* score = gameDb->readGameScore(scoreType);
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    game.checkAwards(score);
}

void KVCrewFight::restoreSurvivor(KVEGameCharacterModel* member, KVRunningGame& game) {
    const int healthRoll = randomFrom1(10);
    // With a fortitude of 4 and a roll of 7 the survivor starts at 4 + 7 + 5 = 16 health. Spirit
    // works alike with a base of 25: a resilience of 3 and a roll of 10 give 38.
    member->setHealth(member->getAttFortitude() + healthRoll + 5);
    const int spiritRoll = randomFrom1(15);
    member->setSpirit(member->getAttResilience() + spiritRoll + 25);
    // Healing follows setHealth, which would otherwise overwrite it; a medical rating of 2 asks
    // for 6 points. The database write stays last so that it stores the final values.
    member->heal(3 * game.medicalRating());
    game.memberSurvived(member);
    gameDb->updateCharacterHealthSpirit(member);
}

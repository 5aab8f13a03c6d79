/*
 * Settles what becomes of a member whose health has run out, in memory, in the save and in the
 * logs. resolveCrewFatality tries the outcomes in a fixed order, and the first that applies ends
 * it: knockout under the defeat mode, the Revenant trait, the captain's death, one survival roll,
 * and last die. The steps of die need the member still aboard, so its removal closes them. The
 * class holds nothing but the map scene, through which it reaches both databases, the ship and the
 * logs.
 */
#include "game/map/KVCrewFatality.h"

#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVMapStoryActs.h"
#include "game/map/KVPendingMapAction.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVStoryActs.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterTypeModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/KVEShipsLogModel.h"
#include "models/KVGameTypes.h"

namespace {

constexpr int kRevenantTrait = 93;
constexpr int kDeathsScore = 5;
constexpr int kMachineCharacterType = 7;
constexpr int kDeathLogType = 2;
constexpr int kRevenantLogType = 15;
constexpr int kDeathEntryKind = 6;
constexpr int kSurvivedWoundCode = 49;

}  // namespace

int KVCrewFatality::currentTurn() {
    return map.getGameData()->getTurn();
}

void KVCrewFatality::writeCaptainsLog(const char* text, int entryType) {
    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    log->setGameTurn(currentTurn());
    log->setLogEntry(text);
    log->setEntryTypeId(entryType);
    // The region is stored as -1 when the map has no current one.
    log->setRegionId(map.getCurrentRegion() != nullptr ? map.getCurrentRegion()->getId() : -1);
    map.getGameDb()->insertCaptainsLog(log);
}

// Who cannot be killed under the game's defeat mode.
bool KVCrewFatality::isKnockedOut(const KVEGameCharacterModel* member) {
    // Mode 0 spares the captain alone, mode 1 the captain and the officers, mode 2 the officers
    // but not the captain. Other ranks are not spared in any mode.
    const int defeatMode = map.getGameData()->getDefeatMode();
    switch (member->getCrewTypeId()) {
    case KVCrewTypeCaptain:
        return defeatMode != 2;
    case KVCrewTypeOfficer:
        return defeatMode > 0;
    default:
        return false;
    }
}

// The trait saves once: its stored row and its entry in memory both go, so neither the next wound
// nor a reload finds it again.
bool KVCrewFatality::revenantSaves(KVEGameCharacterModel* member) {
    if (!member->hasTrait(kRevenantTrait)) {
        return false;
    }
    KVEGameCharacterTraitModel* trait = member->findTrait(kRevenantTrait);
    if (trait == nullptr || trait->getId() == -1) {
        return false;
    }
    map.getGameDb()->deleteGameCharacterTrait(trait->getId());
    member->getTraits()->removeObject(trait);
    const std::string job = map.getDataDb()->readJobConfigName(member->getJobType(), false);
    const std::string text = rowFormat(
        "%s, a level %d %s, survived a fatal wound because of their Revenant Trait, which has now faded away.",
        member->getDisplayName().c_str(), member->getLevel(), job.c_str());
    writeCaptainsLog(text.c_str(), kRevenantLogType);
    return true;
}

void KVCrewFatality::killTheCaptain() {
    // The death is recorded before the commit so that the save includes it. The game over is only
    // queued, so the caller still gets its answer first.
    map.killCaptain("Killed in terrible accident during ship operations.");
    map.commitGame();
    map.queueMapAction(KVPendingMapAction::make(KVMapActionType::GameOver));
}

// Health and spirit are set, not raised, and drawn in that order.
void KVCrewFatality::pullThrough(KVEGameCharacterModel* member) {
    // With a fortitude of 40 this gives 46 to 55, whatever the health was before.
    member->setHealth(member->getAttFortitude() + randomFrom1(10) + 5);
    member->setSpirit(member->getAttResilience() + randomFrom1(15) + 25);
    // The medical bonus must follow setHealth, which would overwrite it. The single write below
    // then stores the healed value along with the spirit.
    member->heal(3 * map.getShipSprite()->getComponentSummary()->getMedicalRating());
    map.getGameDb()->updateCharacterHealthSpirit(member);
    map.checkCrewTraits(member, kSurvivedWoundCode, 0);
}

void KVCrewFatality::die(KVEGameCharacterModel* member) {
    KWGGameDb* game = map.getGameDb();
    KVEGameScoreModel* deaths = game->readGameScore(kDeathsScore);
    deaths->setScoreValue(deaths->getScoreValue() + 1);
    game->updateGameScore(deaths);
    map.checkAwards(deaths);

    const KVECharacterTypeModel* type = member->getCharacterType();
    // A member without a known type is treated like any other and leaves its gear.
    if (type == nullptr || type->getId() != kMachineCharacterType) {
        map.recoverCrewGear(member->getGameCharacterId());
    }
    const std::string job = map.getDataDb()->readJobConfigName(member->getJobType(), false);
    const std::string text = rowFormat("%s, a level %d %s, has died aboard our ship.", member->getDisplayName().c_str(),
                                       member->getLevel(), job.c_str());
    writeCaptainsLog(text.c_str(), kDeathLogType);
    KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(currentTurn(), text, kDeathEntryKind, "");
    entry->setSubtitle(rowFormat("Level %d %s", member->getLevel(), job.c_str()));
    map.postLogEvent(entry, true);
    if (member->getStoryCharacterId() > 0) {
        map.applyBlockCode(member);
    }
    // Removal comes last: the gear, the log lines and the story step above all work from the
    // member or its id.
    game->deleteGameCharacter(member->getGameCharacterId());
    map.getShipSprite()->getCrew()->removeObjectForIntKey(member->getGameCharacterId());
}

int KVCrewFatality::resolveCrewFatality(KVEGameCharacterModel* member) {
    if (member == nullptr) {
        return 0;
    }
    if (isKnockedOut(member)) {
        member->setHealth(member->getAttFortitude() + randomFrom1(10) + 5);
        map.getGameDb()->updateCharacterHealth(member->getGameCharacterId(), member->getHealth());
        return 0;
    }
    if (revenantSaves(member)) {
        return 0;
    }
    // A captain gets no survival roll; only the knockout or the Revenant trait above can prevent
    // the end of the game.
    if (member->getCrewTypeId() == KVCrewTypeCaptain) {
        killTheCaptain();
        return 1;
    }
    // Asking for the chance may use up the member's luck, so it is asked once, and only when the
    // roll really follows.
    const int chance = map.crewTraitBonus(member->getGameCharacterId());
    if (chance >= randomFrom1(100)) {
        pullThrough(member);
        return 0;
    }
    // The caller may still hold the member: it outlives its removal until
    // the frame's pool drains.
    member->retain();
    member->autorelease();
    die(member);
    return 1;
}

// Also callable apart from a death; die calls it only for a story character id above 0 and ignores
// the answer.
int KVCrewFatality::applyBlockCode(KVEGameCharacterModel* member) {
    KVMapStoryActs story(map);
    return KVStoryActs::storyCrewLost(story, member->getStoryCharacterId());
}

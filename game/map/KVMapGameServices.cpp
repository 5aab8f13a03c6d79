/*
 * Changes and queries the running game through the region map it is bound to, which gives it the
 * databases, the loaded ship and the action queue. It keeps no state but that map reference, so
 * the map must outlive it. Most operations read or create a model, fill it in and write it through
 * the game database; where later rows, links or actions need the new row's id, the insert comes
 * first. Score changes go through one helper that also runs the award check. The unlock and
 * difficulty queries write nothing and answer from the current turn, scores and game settings.
 */
#include "game/map/KVMapGameServices.h"

#include <algorithm>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVPendingMapAction.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEContactModel.h"
#include "models/KVEContactTraitModel.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameBlockContactModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactLinkModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEMissionConfigModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/CharacterNames.h"
#include "models/KVGameTypes.h"

namespace {

constexpr int kCaptainId = 1;
constexpr int kDeadCaptainStatus = 5;
constexpr int kGameOverCoreStatus = 1;
constexpr int kEpitaphLogType = 3;
constexpr int kBattlesScore = 15;
constexpr int kXenoBattlesScore = 34;
// Added to a conflict's type to find its score row, so a conflict of type 3 is tallied in row 63.
constexpr int kConflictScoreBase = 60;

// The difficulty and turn an earned unlock asks for (turn 0: none, -1: the
// missions-failed counter instead).
struct UnlockGate {
    // Handed to isDifficultyAtLeast as the level, which for a custom game can pass only with 2 or
    // 5.
    int difficulty;
    int turn;
    // Chooses between > and >= for the turn test: with turn 555 and true, turn 555 still fails and
    // 556 is the first to pass.
    bool turnStrictlyAbove;
};

// Ids sharing a gate share a case, and any id not listed gets the default: difficulty 2 and no
// turn. A gate with turn 0 never leads to state 3, so such an unlock stays at 2 once the
// difficulty is met.
UnlockGate unlockGate(int id) {
    switch (id) {
    case 0:
    case 4:
    case 5:
    case 6:
    case 12:
        return {5, 1076, false};
    case 8:
    case 10:
        return {5, 2636, false};
    case 9:
    case 11:
    case 14:
    case 26:
        return {5, 5236, false};
    case 1:
        return {2, 555, true};
    case 2:
    case 7:
        return {2, 1076, false};
    case 13:
    case 25:
        return {2, 2636, false};
    case 3:
        return {2, -1, false};
    case 17:
    case 18:
    case 23:
        return {5, 0, false};
    default:
        return {2, 0, false};
    }
}

}  // namespace

int KVMapGameServices::currentTurn() {
    return map.getGameData()->getTurn();
}

// Reads the row, adds the points and writes it back before the award check, so the check gets a
// model that already holds the new total.
void KVMapGameServices::raiseScore(int scoreType, int points) {
    KVEGameScoreModel* score = map.getGameDb()->readGameScore(scoreType);
    score->setScoreValue(score->getScoreValue() + points);
    map.getGameDb()->updateGameScore(score);
    map.checkAwards(score);
}

void KVMapGameServices::addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) {
    raiseScore(kConflictScoreBase + conflict->getConflictType(), points);
    conflict->addScore(factionId, points);
}

// Needs a loaded ship sprite with both its ship row and its engine, as none of them is tested for
// null here.
int KVMapGameServices::createPendingCombat(int shipId, int hostility, int aiType, int combatState, bool openRouter) {
    KVMapShipSprite* ship = map.getShipSprite();
    KVEGameShipModel* row = ship->getShip();
    // Fuel stops at zero, so a ship with 3 fuel facing a cost of 5 still gets its combat and ends
    // with 0.
    row->setFuel(std::max(0, row->getFuel() - ship->getEngine()->getCombatFuelCost()));
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(1);
    pending->setCombatState(combatState);
    pending->setCombatShipId(shipId);
    pending->setCombatRange(5);
    pending->setCombatTurn(0);
    pending->setHostilityIndex(hostility);
    pending->setAiType(aiType);
    pending->setResTypeId(0);
    const int id = static_cast<int>(map.getGameDb()->insertGameCombatPending(pending));
    raiseScore(kBattlesScore, 1);
    // These two AI types count twice: in the general battle tally above and in their own.
    if (aiType == 50 || aiType == 51) {
        raiseScore(kXenoBattlesScore, 1);
    }
    map.saveGame();
    if (openRouter) {
        // The action carries only the row id, so the combat has to be inserted before this is
        // queued.
        KVPendingMapAction resume = KVPendingMapAction::make(KVMapActionType::ResumePendingCombat);
        resume.param1 = id;
        map.queueMapAction(resume);
    }
    return id;
}

bool KVMapGameServices::hasPendingCombat() {
    return map.getGameDb()->countGameCombatPending() > 0;
}

// The core database has no transaction: the save is committed first, so
// that a game stopped between the two writes never shows the game-over
// screen for a captain the save still holds alive.
int KVMapGameServices::killCaptain(const std::string& epitaph) {
    KWGGameDb* game = map.getGameDb();
    game->updateCharacterStatus(kCaptainId, kDeadCaptainStatus);
    KVMapShipSprite* ship = map.getShipSprite();
    // The loaded captain is brought in step with the row just written; the sprite would otherwise
    // go on reporting the former status. Without a ship or captain in memory the database change
    // stands alone.
    if (ship != nullptr && ship->getCaptain() != nullptr) {
        ship->getCaptain()->setStatus(kDeadCaptainStatus);
    }
    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    log->setGameTurn(currentTurn());
    log->setLogEntry(epitaph);
    log->setEntryTypeId(kEpitaphLogType);
    log->setRegionId(-1);
    game->insertCaptainsLog(log);
    map.commitGame();
    KVECoreDataModel* core = map.getCoreData();
    core->setStatus(kGameOverCoreStatus);
    // Reports the core write only; the results of the game database writes above are not part of
    // it.
    return map.getCoreDb()->updateCoreData(core);
}

// Builds the contact row, stores it to get an id, then hangs the traits and links on that id. The
// creation turn is the current one.
int KVMapGameServices::createContact(int contactTypeId, int factionId, int mapZoneId, const std::string& name,
                                     int sexFlag) {
    KVEContactModel* type = map.getDataDb()->readContact(contactTypeId);
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setMapZoneId(mapZoneId);
    contact->setCharacterKnows(0);
    contact->setContactId(contactTypeId);
    // Contact types 55 and 56 belong to faction 12 whatever the caller passes, and the drawn
    // family name and face follow that faction.
    const int faction = contactTypeId == 55 || contactTypeId == 56 ? 12 : factionId;
    contact->setFactionId(faction);
    contact->setCreatedTurn(currentTurn());
    // The coin is tossed even when sexFlag then decides, so the flag does not change how many
    // draws are taken here.
    bool male = randomCoin();
    if (sexFlag == 1 || sexFlag == 0) {
        male = sexFlag == 1;
    }
    if (!name.empty()) {
        contact->setDisplayName(name);
    } else {
        const std::string first = randomFirstName(male ? 1 : 0);
        contact->setDisplayName(first + " " + randomFamilyName(faction));
    }
    // A default face of 0 means the type has none, and a random one is drawn to suit sex, faction
    // and type.
    contact->setFaceId(type->getDefaultFaceId() != 0 ? type->getDefaultFaceId()
                                                     : randomContactFaceId(male, faction, contactTypeId));
    contact->setContactRep(0);
    const int base = type->getBaseInfluence();
    contact->addInfluence(base + randomFrom1(base));
    // The maximum is read back from the contact after the draw, so a new contact starts at its
    // full influence.
    contact->setInfluenceScoreMax(contact->getInfluenceScore());
    const int id = static_cast<int>(map.getGameDb()->insertGameContact(contact));
    // The insert returns the id, and linkContacts below gets this same object, so the id must be
    // set on it first.
    contact->setId(id);
    int linkTrait = -1;
    for (int group = 1; group <= 4; ++group) {
        KVEContactTraitModel* trait = map.getGameDb()->readContactTraitRandom(group);
        if (group == 1) {
            // A group 1 trait whose id equals the contact's own faction, 1 to 9, is dropped
            // without a redraw. With factionId 4 and trait 4 drawn, the contact ends up with three
            // traits and linkTrait stays -1.
            if (factionId >= 1 && factionId <= 9 && trait->getId() == factionId) {
                continue;
            }
            linkTrait = trait->getId();
        }
        // Of the draws 0, 1 and 2 only 2 passes, so about one trait in three is known from the
        // start.
        addContactTrait(id, trait->getId(), randomBelow(3) > 1 ? 1 : 0);
    }
    map.linkContacts(contact, linkTrait);
    return id;
}

void KVMapGameServices::addContactTrait(int contactId, int traitId, int characterKnows) {
    KVEGameContactTraitModel* trait = KVEGameContactTraitModel::create();
    trait->setGameContactId(contactId);
    trait->setTraitId(traitId);
    trait->setCharacterKnows(characterKnows);
    map.getGameDb()->insertGameContactTrait(trait);
}

// An id of 0 or less stands for an unused link slot. A story contact that has not been created yet
// comes back as a model with id -1, and is skipped too.
void KVMapGameServices::linkStoryContacts(KVEGameContactModel* contact, int storyContactId, int linkScore) {
    if (storyContactId <= 0) {
        return;
    }
    KWGGameDb* game = map.getGameDb();
    KVEGameContactModel* other = game->readGameContactByStoryId(storyContactId);
    if (other->getId() == -1) {
        return;
    }
    // The former link between the two is removed first, so the new score replaces it instead of
    // standing beside it.
    game->deleteGameContactLink(contact->getId(), other->getId());
    KVEGameContactLinkModel* link = KVEGameContactLinkModel::create();
    link->setGameContactId1(contact->getId());
    link->setGameContactId2(other->getId());
    link->setCharacterKnows(0);
    link->setLinkTypeId(1);
    link->setCreatedTurn(currentTurn());
    link->setLinkScore(linkScore);
    game->insertGameContactLink(link);
}

int KVMapGameServices::createStoryContact(int groupId, int mapZoneId) {
    KWGDataDb* data = map.getDataDb();
    KWGGameDb* game = map.getGameDb();
    // Four config rows of the group, 20 to 23, describe the contact: identity, standing, traits
    // and links. Their option columns mean something different in each row.
    KVEMissionConfigModel* identity = data->readMissionConfig(groupId, 20);
    // Both refusals come before the first insert, so a -1 leaves nothing half made.
    if (game->readGameContactByStoryId(identity->getOption2())->getId() != -1) {
        return -1;
    }
    KVEMapZoneModel* zone = game->readMapZone(mapZoneId);
    if (zone->getId() == -1) {
        return -1;
    }
    KVEMissionConfigModel* standing = data->readMissionConfig(groupId, 21);
    KVEMissionConfigModel* traits = data->readMissionConfig(groupId, 22);
    KVEMissionConfigModel* links = data->readMissionConfig(groupId, 23);
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setContactId(identity->getOption3());
    contact->setDisplayName(identity->getName());
    contact->setCharacterKnows(identity->getOption4());
    contact->setContactRep(standing->getOption2());
    contact->setInfluenceScore(standing->getOption3());
    contact->setInfluenceScoreMax(standing->getOption4());
    contact->setFactionId(zone->getFactionId());
    contact->setStoryContactId(identity->getOption2());
    contact->setFaceId(identity->getOption5());
    contact->setMapZoneId(mapZoneId);
    const int id = static_cast<int>(game->insertGameContact(contact));
    contact->setId(id);
    // The trait slots may be partly filled; values of 0 or less are passed over.
    for (int traitId : {traits->getOption2(), traits->getOption3(), traits->getOption4(), traits->getOption5()}) {
        if (traitId > 0) {
            addContactTrait(id, traitId, 0);
        }
    }
    if (identity->getOption6() > 0) {
        KVEGameBlockContactModel* block = KVEGameBlockContactModel::create();
        block->setGameContactId(id);
        block->setBlockId(identity->getOption6());
        block->setTurn(-1);
        game->insertGameBlockContact(block);
    }
    // Links come last because they need the contact's id. The links row holds up to two pairs of
    // story contact and score.
    map.linkContacts(contact, -1);
    linkStoryContacts(contact, links->getOption2(), links->getOption3());
    linkStoryContacts(contact, links->getOption4(), links->getOption5());
    return id;
}

// Judges a custom game by its settings. Death chance, XP scale and gold scale must stay at or
// under a limit, the rest at or over one, and all must hold. An XP scale of 1.1 passes level 2
// (1.25) but fails level 5 (1.05). Levels other than 2 and 5 have no thresholds and fail.
bool KVMapGameServices::customGamePasses(int level) {
    if (level != 2 && level != 5) {
        return false;
    }
    const bool hard = level == 5;
    KVXGameDataModel* game = map.getGameData();
    return game->getBaseDeathChance() <= (hard ? 40 : 70) && game->getDefeatMode() >= (hard ? 2 : 0) &&
           game->getHostileIndex() >= (hard ? 1.15 : 0.9) && game->getCrewCombatScale() >= (hard ? 0.9 : 0.8) &&
           game->getCombatScale() >= (hard ? 0.9 : 0.8) && game->getLvlScale() >= (hard ? 1.1 : 0.8) &&
           game->getXpScale() <= (hard ? 1.05 : 1.25) && game->getGoldScale() <= (hard ? 1.05 : 1.2);
}

bool KVMapGameServices::isDifficultyAtLeast(int level) {
    const int difficulty = map.getGameData()->getDifficult();
    // Difficulty 0 marks a custom game, which has no rank to compare and is measured by its
    // settings instead.
    if (difficulty != 0) {
        return difficulty >= level;
    }
    return customGamePasses(level);
}

int KVMapGameServices::getUnlockState(int unlockId) {
    if (unlockId > 28) {
        return -1;
    }
    // A stored unlock is looked up before any gate, so it counts as unlocked even in a game whose
    // difficulty or turn would not earn it.
    if (map.getCoreDb()->countUnlock2(unlockId) > 0) {
        return 1;
    }
    const UnlockGate gate = unlockGate(unlockId);
    if (!map.isDifficultyAtLeast(gate.difficulty)) {
        return 4;
    }
    const int turn = currentTurn();
    // The score gate must be taken before the turn comparison: any turn from 0 up is >= -1 and
    // would pass it.
    if (gate.turn == -1) {
        return map.getGameDb()->readGameScore(kScoreMissionsFailed)->getScoreValue() >= 1 ? 5 : 2;
    }
    if (gate.turn == 0) {
        return 2;
    }
    const bool met = gate.turnStrictlyAbove ? turn > gate.turn : turn >= gate.turn;
    return met ? 3 : 2;
}

int KVMapGameServices::getEncounterLevel() {
    KVMapShipSprite* ship = map.getShipSprite();
    // Without a ship or captain the level is 0, and so is the result. The scaled level is
    // truncated: level 7 at scale 1.1 gives 7.7, returned as 7.
    const int level = ship != nullptr && ship->getCaptain() != nullptr ? ship->getCaptain()->getLevel() : 0;
    return static_cast<int>(map.getGameData()->getLvlScale() * level);
}

int KVMapGameServices::eraProgressScore() {
    auto era = [this](int kind) { return map.hasEraOccurred(kind) ? 1 : 0; };
    const int first = era(1);
    const int second = era(2);
    const int fourth = era(4);
    const int third = era(3);
    const int eleventh = era(11);
    const int twelfth = era(12);
    const int ninth = era(9);
    // Eras 1 and 9 are worth one point and the other five two, so the score runs from 0 to 12;
    // eras 1 and 2 alone give 3.
    return first + 2 * (second + fourth + third + eleventh + twelfth) + ninth;
}

void KVMapGameServices::shiftLastEncounterTurn(int delta) {
    // The turn never drops below 2: from 10, a delta of -20 stores 2, not -10.
    map.setLastEncounterTurn(std::max(2, map.getLastEncounterTurn() + delta));
}

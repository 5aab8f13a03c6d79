/*
 * Decides whether a story block may run and writes its consequences into the game.
 * blockPreconditionsMet runs a chain of tests that stops at the first failure;
 * applyBlockPostEffects then carries out a played block's changes to states, money, contacts,
 * scores and the turn, and schedules a follow-up block. Both work on the game row and database of
 * the given context, with an optional engine delegate that can veto a block or add effects. Many
 * conditions and effects are signed numbers: positive asks for or creates something, negative asks
 * for its absence or removes it, and zero means none.
 */
#include "game/story/KVBlockRules.h"

#include <algorithm>
#include <cstdlib>

#include "db/KWGGameDb.h"
#include "game/story/KVXBlockEngineDelegate.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEBlockGroupModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameBlockContactModel.h"
#include "models/KVEGameBlockPlanetModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameDataModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEQuestStateModel.h"

namespace {

// A signed condition on something that is there (count > 0) or not.
bool blockRulesSignedHolds(int condition, bool present) {
    // Zero must be dealt with by the caller, as it would read here as "must be absent". A
    // condition of 7 needs item 7 to exist, and -7 needs it to be missing.
    return condition > 0 ? present : !present;
}

// A missing state is read as a row with id -1, so the id tells whether the state is set.
bool blockRulesStateHolds(KWGGameDb* gameDb, int condition) {
    if (condition == 0) return true;
    return blockRulesSignedHolds(condition, gameDb->readGameState(std::abs(condition))->getId() != -1);
}

bool blockRulesGoldHolds(KVEGameDataModel* gameData, int condition) {
    if (condition == 0) return true;
    // 50 asks for at least 50 and -50 for less than 50: with 49 in hand the first fails and the
    // second holds, and with exactly 50 it is the other way round.
    return condition > 0 ? gameData->getMoney() >= condition : gameData->getMoney() < -condition;
}

bool blockRulesCountHolds(int condition, int count) {
    return condition == 0 || blockRulesSignedHolds(condition, count > 0);
}

// A floor on a value of a row the caller may not have given.
template <class Row, class Getter>
bool blockRulesFloorHolds(int floor, Row* row, Getter value) {
    // A floor of zero passes even without a row, while any other floor fails when the row is
    // missing. A negative floor is still a real one: -10 accepts a value of -5 but not -11.
    if (floor == 0) return true;
    return row && (row->*value)() >= floor;
}

bool blockRulesTestsPass(KVEBlock2Model* block, KVEGameDataModel* gameData, KWGGameDb* gameDb,
                         KVXBlockEngineDelegate* engineDelegate, KVECharacterRankModel* rank,
                         KVEGameContactModel* contact) {
    if (block->getPreDevOnly() > 0) return false;
    // The delegate can only refuse; its consent still leaves the tests below to pass. Without a
    // delegate this step is skipped.
    if (engineDelegate && !engineDelegate->blockRequirementsMet(block)) return false;
    for (int state : {block->getPreState1(), block->getPreState2(), block->getPreState3()})
        if (!blockRulesStateHolds(gameDb, state)) return false;
    if (!blockRulesGoldHolds(gameData, block->getPreHasGold())) return false;
    const int character = block->getPreHasCharacter();
    // The zero test comes first to spare the database a count whose result would not matter.
    if (character != 0 && !blockRulesCountHolds(character, gameDb->countGameCharacterByStoryId(std::abs(character))))
        return false;
    const int storyContact = block->getPreHasContact();
    if (storyContact != 0 &&
        !blockRulesCountHolds(storyContact, gameDb->countGameContactsByStoryId(std::abs(storyContact))))
        return false;
    // Faction reputation, edict and rank come from the rank row, and the other two floors from the
    // contact. A block that sets one of them cannot run where the caller has no such row to give.
    return blockRulesFloorHolds(block->getPreFactionRep(), rank, &KVECharacterRankModel::getRep) &&
           blockRulesFloorHolds(block->getPreContactRep(), contact, &KVEGameContactModel::getContactRep) &&
           blockRulesFloorHolds(block->getPreContactInfluence(), contact, &KVEGameContactModel::getInfluenceScoreMax) &&
           blockRulesFloorHolds(block->getPreEdict(), rank, &KVECharacterRankModel::getEdict) &&
           blockRulesFloorHolds(block->getPreRank(), rank, &KVECharacterRankModel::getRank);
}

// Reading first makes the effect repeatable: setting a state twice adds one row, and clearing an
// absent state does nothing.
void blockRulesSetState(KWGGameDb* gameDb, int effect) {
    if (effect == 0) return;
    const bool present = gameDb->readGameState(std::abs(effect))->getId() != -1;
    if (effect > 0 && !present) gameDb->insertGameState(effect, 1);
    if (effect < 0 && present) gameDb->deleteGameState(-effect);
}

void blockRulesSetQuestState(KWGGameDb* gameDb, int effect) {
    if (effect == 0) return;
    const bool present = gameDb->readQuestState(std::abs(effect))->getId() != -1;
    if (effect > 0 && !present) gameDb->insertQuestState(effect);
    if (effect < 0 && present) gameDb->deleteQuestState(-effect);
}

// A zone follow-up whose story id no zone has would otherwise read as "any
// zone" (-1); it is written so that it never fires instead.
int blockRulesFollowUpZone(KWGGameDb* gameDb, int storyId) {
    // A story id of -1 asks for any zone on purpose and is kept; only a failed lookup is turned
    // into 0.
    if (storyId == -1) return -1;
    const int zone = gameDb->lookupMapZoneByStoryId(storyId);
    return zone == -1 ? 0 : zone;
}

void blockRulesQueueFollowUp(KVEBlock2Model* block, KVEGameDataModel* gameData, KWGGameDb* gameDb) {
    const int blockId = block->getPostBlock1Id();
    if (blockId < 1) return;
    // Counted from the turn before this block uses up its own turns. At turn 100, with a delay of
    // 10 and 3 turns used, the follow-up is due at 110, which is 7 turns after the clock has moved
    // to 103.
    const int turn = gameData->getTurn() + block->getPostBlock1Turns();
    const int storyId = block->getPostBlock1StoryId();
    // The type selects the table and how the story id is read: 1 stores it unchanged, 2 looks up a
    // contact, 3 a zone, 4 a planet, and 5 the zone of a contact. Any other type schedules
    // nothing.
    switch (block->getPostBlock1Type()) {
    case 1:
        gameDb->insertGameBlock(blockId, storyId, turn);
        break;
    case 2: {
        KVEGameBlockContactModel* row = KVEGameBlockContactModel::create();
        row->setGameContactId(gameDb->readGameContactByStoryId(storyId)->getId());
        row->setBlockId(blockId);
        row->setTurn(turn);
        gameDb->insertGameBlockContact(row);
        break;
    }
    case 3:
    case 5: {
        KVEGameBlockZoneModel* row = KVEGameBlockZoneModel::create();
        if (block->getPostBlock1Type() == 3) {
            row->setMapZoneId(blockRulesFollowUpZone(gameDb, storyId));
        } else {
            // The contact's zone is looked up now and stored, so the follow-up stays with that
            // zone even if the contact moves later.
            const int contactId = gameDb->lookupGameContactByStoryId(storyId);
            row->setMapZoneId(gameDb->readGameContact(contactId)->getMapZoneId());
        }
        row->setBlockId(blockId);
        row->setTurn(turn);
        gameDb->insertGameBlockZone(row);
        break;
    }
    case 4: {
        KVEGameBlockPlanetModel* row = KVEGameBlockPlanetModel::create();
        row->setMapPlanetId(storyId == -1 ? -1 : gameDb->lookupMapPlanetByStoryId(storyId));
        row->setBlockId(blockId);
        row->setTurn(turn);
        gameDb->insertGameBlockPlanet(row);
        break;
    }
    default:
        break;
    }
}

// Changes the caller's own contact object and saves it once after both changes, or not at all when
// neither applies.
void blockRulesChangeContact(KVEBlock2Model* block, KWGGameDb* gameDb, KVEGameContactModel* contact) {
    if (!contact) return;
    bool changed = false;
    if (block->getPostContactInfluence() != 0) {
        contact->addInfluence(block->getPostContactInfluence());
        changed = true;
    }
    if (block->getPostContactRep() != 0) {
        contact->setContactRep(contact->getContactRep() + block->getPostContactRep());
        changed = true;
    }
    if (changed) gameDb->updateGameContact(contact);
}

void blockRulesRaiseScore(KVEBlock2Model* block, KWGGameDb* gameDb, KVXBlockEngineDelegate* engineDelegate) {
    if (block->getPostSetScore() == 0) return;
    KVEGameScoreModel* score = gameDb->readGameScore(block->getPostSetScore());
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    // Awards are checked after the raised score has been saved.
    if (engineDelegate) engineDelegate->checkAwards(score);
}

void blockRulesChangeStoryContacts(KVEBlock2Model* block, KWGGameDb* gameDb) {
    // The sign gives the new value: 12 marks story contact 12 as known and -12 as unknown. A
    // contact not in the game reads as id -1 and is left alone.
    if (const int know = block->getPostKnowContact()) {
        KVEGameContactModel* known = gameDb->readGameContactByStoryId(std::abs(know));
        if (known->getId() != -1) {
            known->setCharacterKnows(know > 0 ? 1 : 0);
            gameDb->updateGameContact(known);
        }
    }
    // Here the number is a plain story id with no meaning in its sign.
    if (const int gone = block->getPostDeleteContact()) {
        KVEGameContactModel* removed = gameDb->readGameContactByStoryId(gone);
        if (removed->getId() != -1) gameDb->deleteGameContact(removed->getId());
    }
}

}  // namespace

bool blockPreconditionsMet(KVEBlock2Model* block, const KVGameContext& game, KVXBlockEngineDelegate* engineDelegate,
                           KVECharacterRankModel* rank, KVEGameContactModel* contact) {
    KVEGameDataModel* gameData = game.gameData;
    KWGGameDb* gameDb = game.gameDb;
    if (blockRulesTestsPass(block, gameData, gameDb, engineDelegate, rank, contact)) return true;
    // A refusal can be final: with this flag the block's scheduled rows go, so it will not come
    // due again from them. That makes a failed test a write to the database.
    if (block->getPreOnFailDelete() == 1) gameDb->deleteGameBlockAll(block->getId());
    return false;
}

bool applyBlockPostEffects(KVEBlock2Model* block, const KVGameContext& game, KVXBlockEngineDelegate* engineDelegate,
                           KVECharacterRankModel* rank, KVEGameContactModel* contact) {
    KVEGameDataModel* gameData = game.gameData;
    KWGGameDb* gameDb = game.gameDb;
    for (int state : {block->getPostState1(), block->getPostState2(), block->getPostState3()})
        blockRulesSetState(gameDb, state);
    for (int state : {block->getPostQuestState1(), block->getPostQuestState2(), block->getPostQuestState3()})
        blockRulesSetQuestState(gameDb, state);
    // -1 stands for the block itself. The deletion has to come before the follow-up is queued, so
    // that a block can clear its old rows and schedule itself anew; the other way round the fresh
    // row would be lost too.
    if (const int deleted = block->getPostDeleteGameBlock())
        gameDb->deleteGameBlockAll(deleted == -1 ? block->getId() : deleted);
    blockRulesQueueFollowUp(block, gameData, gameDb);
    if (block->getPostGold() != 0) gameData->addMoney(block->getPostGold());
    if (block->getPostFactionRep() != 0 && rank) {
        rank->addReputation(block->getPostFactionRep());
        gameDb->updateCharacterRank(rank);
    }
    blockRulesChangeContact(block, gameDb, contact);
    blockRulesRaiseScore(block, gameDb, engineDelegate);
    blockRulesChangeStoryContacts(block, gameDb);
    int turns = block->getPostUseTurns();
    // A block with a log entry uses one turn at most: 5 becomes 1, 0 stays 0, and without a log
    // entry 5 stays 5.
    if (!block->getPostLogEntry().empty()) turns = std::min(turns, 1);
    gameData->setTurn(gameData->getTurn() + turns);
    // The delegate runs after the turn has advanced and before the game row is saved below.
    if (engineDelegate) engineDelegate->applyBlockEffects(block);
    gameDb->updateGameDataPosition(gameData);
    return true;
}

int blockGroupMember(KVEBlockGroupModel* group, int index) {
    using Getter = int (KVEBlockGroupModel::*)() const;
    // The order is the contract: index 0 is Block1 and index 13 is Block14.
    static const Getter kMembers[] = {
        &KVEBlockGroupModel::getBlock1,  &KVEBlockGroupModel::getBlock2,  &KVEBlockGroupModel::getBlock3,
        &KVEBlockGroupModel::getBlock4,  &KVEBlockGroupModel::getBlock5,  &KVEBlockGroupModel::getBlock6,
        &KVEBlockGroupModel::getBlock7,  &KVEBlockGroupModel::getBlock8,  &KVEBlockGroupModel::getBlock9,
        &KVEBlockGroupModel::getBlock10, &KVEBlockGroupModel::getBlock11, &KVEBlockGroupModel::getBlock12,
        &KVEBlockGroupModel::getBlock13, &KVEBlockGroupModel::getBlock14,
    };
    // An index out of range gives 0, the same as an empty place, which playBlockGroup skips.
    if (index < 0 || index >= static_cast<int>(sizeof(kMembers) / sizeof(kMembers[0]))) return 0;
    return (group->*kMembers[index])();
}

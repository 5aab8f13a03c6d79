#include "game/contacts/KVContactStoryHooks.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/contacts/KVContactMissionTopics.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEBlockGroupModel.h"
#include "models/KVEGameBlockContactModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVStoryGoals.h"
#include "models/KVStoryIds.h"
#include "models/KVXGameDataModel.h"

namespace {

constexpr int kHooksGroupMembers = 13;  // block1 to block13; block14 is not consulted
const char* const kHooksGroupEvent = "BlockGroupEvent";
const char* const kHooksNestedGroupEvent = "BlockGroupEventNested";

bool hooksIn(int value, std::initializer_list<int> set) {
    for (int v : set) {
        if (v == value) return true;
    }
    return false;
}

KVContactStoryBlock hooksBlock(KVEBlock2Model* block) {
    KVContactStoryBlock chosen;
    chosen.blockId = block->getId();
    chosen.name = block->getBlockName();
    return chosen;
}

}  // namespace

bool KVContactStoryHooks::mayRun(KVEBlock2Model* block) const {
    const KVContactStoryContext& c = m_context;
    return block != nullptr && block->getId() != -1 &&
           blockPreconditionsMet(block, c.game, c.blockEngine, c.rank, c.contact);
}

KVContactStoryBlock KVContactStoryHooks::storyTile(int forcedBlockId) const {
    const KVContactStoryContext& c = m_context;
    KVEGameBlockContactModel* row = c.game.gameDb->readGameBlockContact(c.contact->getId(), c.game.gameData->getTurn());
    const bool due = row != nullptr && row->getId() != -1;
    if (!due && forcedBlockId <= 0) return {};
    KVEBlock2Model* block = c.game.dataDb->readBlock2(due ? row->getBlockId() : -1);
    if ((block == nullptr || block->getId() == -1) && forcedBlockId > 0) {
        block = c.game.dataDb->readBlock2(forcedBlockId);
    }
    if (block == nullptr || block->getId() == -1 || !mayRun(block)) return {};
    const std::string& event = block->getEventType();
    if (event == kHooksGroupEvent || event == kHooksNestedGroupEvent) {
        return fromGroup(block);
    }
    return hooksBlock(block);
}

// A group offers itself when it runs several members; else its first member
// that may run (for a nested group, the first runnable member of a member
// group).
KVContactStoryBlock KVContactStoryHooks::fromGroup(KVEBlock2Model* block) const {
    KVEBlockGroupModel* group = m_context.game.dataDb->readBlockGroup(block->getEventId());
    if (group == nullptr) return {};
    if (group->getRunMultiple() != 0) return hooksBlock(block);
    const bool nested = block->getEventType() == kHooksNestedGroupEvent;
    for (int index = 0; index < kHooksGroupMembers; ++index) {
        const int memberId = blockGroupMember(group, index);
        if (memberId <= 0) continue;
        KVEBlock2Model* member = m_context.game.dataDb->readBlock2(memberId);
        if (!mayRun(member)) continue;
        if (nested && member->getEventType() == kHooksGroupEvent) {
            const int inner = firstInNestedGroup(member->getEventId());
            if (inner == -1) continue;
            KVEBlock2Model* chosen = m_context.game.dataDb->readBlock2(inner);
            return hooksBlock(chosen);
        }
        return hooksBlock(member);
    }
    return {};
}

// Members of a group inside a nested group are tested without the rank row
// and the contact.
int KVContactStoryHooks::firstInNestedGroup(int groupId) const {
    const KVContactStoryContext& c = m_context;
    KVEBlockGroupModel* group = c.game.dataDb->readBlockGroup(groupId);
    if (group == nullptr) return -1;
    for (int index = 0; index < kHooksGroupMembers; ++index) {
        const int memberId = blockGroupMember(group, index);
        if (memberId <= 0) continue;
        KVEBlock2Model* member = c.game.dataDb->readBlock2(memberId);
        if (member != nullptr && member->getId() != -1 &&
            blockPreconditionsMet(member, c.game, c.blockEngine, nullptr, nullptr)) {
            return memberId;
        }
    }
    return -1;
}

bool KVContactStoryHooks::hasState(int stateType) const {
    KVEGameStateModel* state = m_context.game.gameDb->readGameState(stateType);
    return state != nullptr && state->getId() != -1;
}

// A block the contact offers from now on, its follow-up in the zones later,
// and where and with whom it began.
void KVContactStoryHooks::scheduleOpening(int contactBlock, int zoneStateType, int contactStateType) const {
    const KVContactStoryContext& c = m_context;
    KVEGameBlockContactModel* row = KVEGameBlockContactModel::create();
    row->setGameContactId(c.contact->getId());
    row->setBlockId(contactBlock);
    row->setTurn(-1);
    c.game.gameDb->insertGameBlockContact(row);
    c.game.gameDb->insertGameState(zoneStateType, c.contact->getMapZoneId());
    c.game.gameDb->insertGameState(contactStateType, c.contact->getId());
}

KVContactEntryOutcome KVContactStoryHooks::runEntryTriggers() const {
    const KVContactStoryContext& c = m_context;
    KVEGameContactModel* contact = c.contact;
    const int type = contact->getContactId();
    KVContactEntryOutcome outcome;
    if (((c.era == 3 || c.era == 10) && hooksIn(type, {40, 76})) || (c.era == 11 && type == 40)) {
        contact->setOfferMission(2);
        outcome.rebuildTiles = true;
    }
    KVEGameBlockContactModel* due = c.game.gameDb->readGameBlockContact(contact->getId(), c.game.gameData->getTurn());
    if (due != nullptr && due->getId() != -1) return outcome;
    if (c.era == 1 && hooksIn(type, {5, 15, 17, 35}) && !hasState(2001) && contact->getContactRep() > 0) {
        KVEGameBlockZoneModel* later = KVEGameBlockZoneModel::create();
        later->setMapZoneId(-1);
        later->setBlockId(2010);
        later->setTurn(c.game.gameData->getTurn() + 260);
        KVEGameBlockContactModel* row = KVEGameBlockContactModel::create();
        row->setGameContactId(contact->getId());
        row->setBlockId(2002);
        row->setTurn(-1);
        c.game.gameDb->insertGameBlockContact(row);
        c.game.gameDb->insertGameBlockZone(later);
        c.game.gameDb->insertGameState(2007, contact->getMapZoneId());
        c.game.gameDb->insertGameState(2009, contact->getId());
        outcome.openBlockId = 2001;
        return outcome;
    }
    if (c.era == 3 && hooksIn(type, {18, 51})) {
        outcome.forcedBlockId = 8027;
        outcome.rebuildTiles = true;
        return outcome;
    }
    if (c.era == 3 && hooksIn(type, {19, 65}) && contact->getStoryContactId() == 0) {
        outcome.forcedBlockId = 8026;
        outcome.rebuildTiles = true;
        return outcome;
    }
    if (hooksIn(type, {1, 8, 28}) && hasState(25) && contact->getContactRep() >= 10 && !hasState(2081)) {
        c.game.gameDb->insertGameState(type == 1 ? 2088 : (type == 8 ? 2090 : 2089), 1);
        if (contact->isMale()) c.game.gameDb->insertGameState(2091, 1);
        scheduleOpening(2082, 2082, 2083);
        outcome.openBlockId = 2081;
    }
    if (const int block = goalBlock(); block > 0) {
        outcome.forcedBlockId = block;
        outcome.rebuildTiles = true;
    }
    return outcome;
}

// Only a contact of the raided quadrant: the defender's missions take their
// worlds there from the contact's faction, and the contact's own world is
// one of them.
int KVContactStoryHooks::goalBlock() const {
    const KVContactStoryContext& c = m_context;
    if (c.quadrantRumorType != KVStoryGoals::kVozezeriRumorType) return 0;
    const int given = KVContactMissionTopics::eraGoal(c.contact, c.era, c.quadrantRumorType);
    return KVStoryGoals::goalContactBlock(given != 0 ? given : c.contact->getMissionGoalId());
}

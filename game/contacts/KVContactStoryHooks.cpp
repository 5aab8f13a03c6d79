/*
 * Chooses the story block a contact offers and answers the questions the entry story rules ask
 * about the contact and the save. storyTile starts from a due row or a forced block, tests its
 * preconditions and, for a group, goes down to a member that may run. The remaining methods are
 * small reads and writes through the shared context, used while runEntryTriggers hands this object
 * to the rules. An empty KVContactStoryBlock means that there is nothing to offer.
 */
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

// Copies what the tile needs out of the row, which must not be null.
KVContactStoryBlock hooksBlock(KVEBlock2Model* block) {
    KVContactStoryBlock chosen;
    chosen.blockId = block->getId();
    chosen.name = block->getBlockName();
    return chosen;
}

}  // namespace

bool KVContactStoryHooks::mayRun(KVEBlock2Model* block) const {
    const KVContactStoryContext& c = m_context;
    // A missing block can show up as null or as a row with id -1, so both are ruled out before the
    // preconditions are read.
    return block != nullptr && block->getId() != -1 &&
           blockPreconditionsMet(block, c.game, c.blockEngine, c.rank, c.contact);
}

KVContactStoryBlock KVContactStoryHooks::storyTile(int forcedBlockId) const {
    const KVContactStoryContext& c = m_context;
    KVEGameBlockContactModel* row = c.game.gameDb->readGameBlockContact(c.contact->getId(), c.game.gameData->getTurn());
    // Due means that the lookup for this contact at the current turn gave a real row.
    const bool due = row != nullptr && row->getId() != -1;
    if (!due && forcedBlockId <= 0) return {};
    KVEBlock2Model* block = c.game.dataDb->readBlock2(due ? row->getBlockId() : -1);
    // The forced block is only a fallback for when no due block could be read. A due block that
    // exists but fails its preconditions ends in an empty result, and the forced one is not tried.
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
    // For group blocks the event id is the id of the group's row.
    KVEBlockGroupModel* group = m_context.game.dataDb->readBlockGroup(block->getEventId());
    if (group == nullptr) return {};
    // This comes before the members are looked at, so such a group is offered even if none of them
    // could run now.
    if (group->getRunMultiple() != 0) return hooksBlock(block);
    const bool nested = block->getEventType() == kHooksNestedGroupEvent;
    for (int index = 0; index < kHooksGroupMembers; ++index) {
        const int memberId = blockGroupMember(group, index);
        // Unused slots hold 0 or less and are passed over, so gaps between members do no harm.
        if (memberId <= 0) continue;
        KVEBlock2Model* member = m_context.game.dataDb->readBlock2(memberId);
        if (!mayRun(member)) continue;
        // Only a nested group is searched one level further. In a plain group a member that is
        // itself a group is offered as it stands.
        if (nested && member->getEventType() == kHooksGroupEvent) {
            const int inner = firstInNestedGroup(member->getEventId());
            // A member group with nothing to run does not end the search; the next slot gets its
            // turn.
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
            // Slot order is priority: the first member that passes wins. The id is returned, and
            // fromGroup reads the block again by it.
            return memberId;
        }
    }
    return -1;
}

// Only the presence of a row counts; its value is not read.
bool KVContactStoryHooks::hasState(int stateType) const {
    KVEGameStateModel* state = m_context.game.gameDb->readGameState(stateType);
    return state != nullptr && state->getId() != -1;
}

KVContactEntryOutcome KVContactStoryHooks::runEntryTriggers() {
    return KVContactEntryStory::run(*this);
}

bool KVContactStoryHooks::flagSet(int flag) {
    return hasState(flag);
}

// Because flagSet looks at presence alone, a row with value 0 also sets the flag. No check for an
// existing row is made here.
void KVContactStoryHooks::addFlag(int flag, int value) {
    m_context.game.gameDb->insertGameState(flag, value);
}

int KVContactStoryHooks::now() {
    return m_context.game.gameData->getTurn();
}

// placeId is read according to place: a game contact id for Contact, otherwise a map zone id.
// Mixing them up would attach the block to an unrelated row.
void KVContactStoryHooks::addBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) {
    if (place == KVStoryBlockPlace::Contact) {
        KVEGameBlockContactModel* row = KVEGameBlockContactModel::create();
        row->setGameContactId(placeId);
        row->setBlockId(blockId);
        row->setTurn(turn);
        m_context.game.gameDb->insertGameBlockContact(row);
        return;
    }
    KVEGameBlockZoneModel* row = KVEGameBlockZoneModel::create();
    row->setMapZoneId(placeId);
    row->setBlockId(blockId);
    row->setTurn(turn);
    m_context.game.gameDb->insertGameBlockZone(row);
}

int KVContactStoryHooks::era() {
    return m_context.era;
}

bool KVContactStoryHooks::contactIsOfType(int contactType) {
    // Compares the contact's type id, not the id of its row in the save, which contactId returns.
    return m_context.contact->getContactId() == contactType;
}

int KVContactStoryHooks::contactRep() {
    return m_context.contact->getContactRep();
}

bool KVContactStoryHooks::storyContact() {
    return m_context.contact->getStoryContactId() != 0;
}

bool KVContactStoryHooks::contactMale() {
    return m_context.contact->isMale();
}

int KVContactStoryHooks::contactId() {
    return m_context.contact->getId();
}

int KVContactStoryHooks::contactZone() {
    return m_context.contact->getMapZoneId();
}

// Uses the same test as storyTile but for any contact id, so a rule can ask about someone other
// than the present contact.
bool KVContactStoryHooks::contactBlockDue(int gameContactId) {
    KVEGameBlockContactModel* due = m_context.game.gameDb->readGameBlockContact(gameContactId, now());
    return due != nullptr && due->getId() != -1;
}

void KVContactStoryHooks::offerMissions() {
    // Changes the contact object only; this method does not write it to the save.
    m_context.contact->setOfferMission(2);
}

// Only a contact of the raided quadrant: the defender's missions take their
// worlds there from the contact's faction, and the contact's own world is
// one of them.
int KVContactStoryHooks::goalBlock() {
    const KVContactStoryContext& c = m_context;
    if (c.quadrantRumorType != KVStoryGoals::kVozezeriRumorType) return 0;
    const int given = KVContactMissionTopics::eraGoal(c.contact, c.era, c.quadrantRumorType);
    // The goal for the era takes precedence, and 0 from eraGoal means that there is none, so the
    // contact's own mission goal is used instead.
    return KVStoryGoals::goalContactBlock(given != 0 ? given : c.contact->getMissionGoalId());
}

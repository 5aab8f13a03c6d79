#include "game/newgame/KVNewGameStorySetup.h"

#include <initializer_list>
#include <set>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/newgame/KVNewGameSeed.h"
#include "game/newgame/KVNewGameStory.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameBlockContactModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameContactLinkModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVStoryNames.h"
#include "rules/CharacterNames.h"
#include "models/GameRandom.h"

namespace {

// Second-rival-zone draws across the whole galaxy before giving up; a
// faction with a second zone anywhere is found long before.
const int kRivalZoneTries = 2000;

bool isFavouredRival(int faction) {
    return faction == 1 || faction == 3 || faction == 6;
}

void addBlockContact(KVNewGameSeed& seed, int contactId, int blockId) {
    KVEGameBlockContactModel* block = KVEGameBlockContactModel::create();
    block->setGameContactId(contactId);
    block->setBlockId(blockId);
    block->setTurn(-1);
    seed.save->insertGameBlockContact(block);
}

void addBlockZone(KVNewGameSeed& seed, int zoneId, int blockId, int turn) {
    KVEGameBlockZoneModel* block = KVEGameBlockZoneModel::create();
    block->setMapZoneId(zoneId);
    block->setBlockId(blockId);
    block->setTurn(turn);
    seed.save->insertGameBlockZone(block);
}

engine::CCArray* retained(engine::CCArray* list) {
    list->retain();
    return list;
}

}  // namespace

KVNewGameStorySetup::KVNewGameStorySetup(KVNewGameSeed& seed) : m_seed(seed) {}

void KVNewGameStorySetup::prepareAndWriteStory() {
    prepareLists();
    KVNewGameStory::write(*this);
}

void KVNewGameStorySetup::addBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) {
    switch (place) {
    case KVStoryBlockPlace::Contact:
        addBlockContact(m_seed, placeId, blockId);
        return;
    case KVStoryBlockPlace::Zone:
    case KVStoryBlockPlace::Planet:
        addBlockZone(m_seed, placeId, blockId, turn);
        return;
    case KVStoryBlockPlace::Region:
        m_seed.save->insertGameBlock(blockId, -1, turn);
        return;
    }
}

void KVNewGameStorySetup::setFlag(int flag, int value) {
    m_seed.save->insertGameState(flag, value);
}

bool KVNewGameStorySetup::flipBranchFlag(int heads, int tails) {
    const bool coin = randomCoin();
    setFlag(coin ? heads : tails, 1);
    return coin;
}

std::vector<int> KVNewGameStorySetup::startingBlocks() {
    std::vector<int> ids;
    engine::CCArray* blocks = m_seed.data->readBlock2sByEventType("StartingEvent");
    for (unsigned int i = 0; i < blocks->count(); ++i) {
        ids.push_back(static_cast<KVEBlock2Model*>(blocks->objectAtIndex(i))->getId());
    }
    return ids;
}

bool KVNewGameStorySetup::skipsIntro() {
    return m_seed.boxes.skipIntro;
}

int KVNewGameStorySetup::arbiterZone() {
    return m_seed.secondZoneId;
}

void KVNewGameStorySetup::prepareLists() {
    KWGGameDb& save = *m_seed.save;
    m_seed.factions = retained(save.readMapFactionsAll());
    for (unsigned int i = 0; i < m_seed.factions->count(); ++i) {
        const int id = static_cast<KVEMapFactionModel*>(m_seed.factions->objectAtIndex(i))->getId();
        if (id != 0 && m_seed.factionLists.count(id) == 0) {
            m_seed.factionLists[id] = retained(engine::CCArray::create());
        }
    }
    for (int group = 1; group <= 4; ++group) {
        m_seed.traitPools[group - 1] = retained(save.readContactTraits(group));
    }
    m_seed.freeZones = retained(save.readMapZonesForStartingContacts());
    m_seed.madeContacts = retained(engine::CCArray::createWithCapacity(m_seed.freeZones->count() / 2 + 1));
    m_seed.contactKinds = retained(save.readContacts());
}

bool KVNewGameStorySetup::qualifies(int regionId, int factionId) {
    KWGGameDb& save = *m_seed.save;
    return save.readMapZoneBestByNotTypeRandomInRegionExcludeStoryZones(9, regionId, factionId)->getId() >= 0 &&
           save.countMapZonesByFactionInRegion(regionId, factionId) >= 2;
}

int KVNewGameStorySetup::findRivals() {
    KWGGameDb& save = *m_seed.save;
    const int player = m_seed.factionId;
    int& r = m_seed.rivalRegionId;
    int& f = m_seed.rivalFactionId;
    engine::CCArray* joined = save.readMapQuadrantsConnectedTo(m_seed.startQuadrantId);
    for (unsigned int i = 0; i < joined->count(); ++i) {
        auto* q = static_cast<KVEMapQuadrantModel*>(joined->objectAtIndex(i));
        const int fq = q->getFactionId();
        const int rq = q->getRegionId();
        if (r == -1 && fq != player) {
            if (qualifies(rq, fq)) {
                r = rq;
                f = fq;
            }
        } else if (fq != player && isFavouredRival(fq)) {
            if (qualifies(rq, fq)) {
                r = rq;
                f = fq;
            }
        } else {
            const bool enough = save.countMapZonesByFactionInRegion(rq, fq) >= 2;
            if (enough && fq < f && fq != player) {
                if (save.readMapZoneBestByNotTypeRandomInRegionExcludeStoryZones(9, rq, fq)->getId() >= 0) {
                    r = rq;
                    f = fq;
                }
            } else if (joined->count() == 1) {
                r = rq;
            }
        }
        if (isFavouredRival(f)) {
            break;
        }
    }
    if (f == -1) {
        searchRivalsBreadthFirst();
    }
    return f;
}

// Walks outward from the start, each quadrant once, for the first quadrant
// holding two plain zones of another faction.
void KVNewGameStorySetup::searchRivalsBreadthFirst() {
    KWGGameDb& save = *m_seed.save;
    engine::CCArray* queue = engine::CCArray::createWithArray(save.readMapQuadrantsConnectedTo(m_seed.startQuadrantId));
    std::set<int> seen = {m_seed.startQuadrantId};
    for (unsigned int i = 0; i < queue->count(); ++i) {
        seen.insert(static_cast<KVEMapQuadrantModel*>(queue->objectAtIndex(i))->getId());
    }
    for (unsigned int i = 0; i < queue->count() && m_seed.rivalFactionId == -1; ++i) {
        auto* q = static_cast<KVEMapQuadrantModel*>(queue->objectAtIndex(i));
        if (q->getId() == m_seed.startQuadrantId) {
            continue;
        }
        int counts[10] = {};
        engine::CCArray* zones = save.readMapZonesByQuadrant(q->getId());
        for (unsigned int z = 0; z < zones->count(); ++z) {
            auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(z));
            const int fz = zone->getFactionId();
            if (fz >= 1 && fz <= 9 && fz != m_seed.factionId && zone->getZoneStoryId() == 0 &&
                zone->getId() != m_seed.anchorZoneId) {
                ++counts[fz];
            }
        }
        for (int fz = 1; fz <= 9; ++fz) {
            if (counts[fz] >= 2 && fz != m_seed.factionId) {
                m_seed.rivalFactionId = fz;
                m_seed.rivalRegionId = q->getRegionId();
                break;
            }
        }
        engine::CCArray* next = save.readMapQuadrantsConnectedTo(q->getId());
        for (unsigned int n = 0; n < next->count(); ++n) {
            auto* joined = static_cast<KVEMapQuadrantModel*>(next->objectAtIndex(n));
            if (seen.insert(joined->getId()).second) {
                queue->addObject(joined);
            }
        }
    }
    if (m_seed.rivalFactionId == -1) {
        throw KVNewGameLaunchError("No rival faction can be reached from the start.");
    }
}

KVEGameContactModel* KVNewGameStorySetup::insertContact(int kind, int knows, int influence, const std::string& name,
                                                        int storyId, int rep, int faceId, int factionId, int zoneId) {
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setContactId(kind);
    contact->setCreatedTurn(1);
    contact->setCharacterKnows(knows);
    contact->addInfluence(influence);
    contact->setDisplayName(name);
    contact->setStoryContactId(storyId);
    contact->setContactRep(rep);
    contact->setFaceId(faceId);
    contact->setFactionId(factionId);
    contact->setMapZoneId(zoneId);
    return contact;
}

void KVNewGameStorySetup::writeTrait(KVNewGameSeed& seed, int contactId, int traitId, bool known) {
    KVEGameContactTraitModel* trait = KVEGameContactTraitModel::create();
    trait->setGameContactId(contactId);
    trait->setTraitId(traitId);
    trait->setCharacterKnows(known ? 1 : 0);
    seed.save->insertGameContactTrait(trait);
}

void KVNewGameStorySetup::link(KVNewGameSeed& seed, int fromId, int toId, int score, int knows) {
    seed.save->deleteGameContactLink(fromId, toId);
    KVEGameContactLinkModel* link = KVEGameContactLinkModel::create();
    link->setGameContactId1(fromId);
    link->setGameContactId2(toId);
    link->setLinkTypeId(1);
    link->setCharacterKnows(knows);
    link->setCreatedTurn(1);
    link->setLinkScore(score);
    seed.save->insertGameContactLink(link);
}

int KVNewGameStorySetup::makeFirstStoryContact(int goalType, int goalId) {
    KVEGameContactModel* c =
        insertContact(5, 0, 62, "Corwen Haldt", 5001, 0, 5001, m_seed.factionId, m_seed.anchorZoneId);
    c->setMissionGoalType(goalType);
    c->setMissionGoalId(goalId);
    c->setId(static_cast<int>(m_seed.save->insertGameContact(c)));
    m_seed.firstStoryContactId = c->getId();
    m_seed.addMadeContact(c);
    writeTrait(m_seed, c->getId(), 42, true);
    writeTrait(m_seed, c->getId(), 27, randomBelow(2) == 1);
    writeTrait(m_seed, c->getId(), m_seed.rivalFactionId, randomBelow(2) == 1);
    writeTrait(m_seed, c->getId(), 35, true);
    return c->getId();
}

int KVNewGameStorySetup::makeSecondStoryContact() {
    KWGGameDb& save = *m_seed.save;
    const int f = m_seed.rivalFactionId;
    const int r = m_seed.rivalRegionId;
    const int zoneId = save.readMapZoneBestByNotTypeRandomInRegionExcludeStoryZones(9, r, f)->getId();
    if (zoneId < 0) {
        throw KVNewGameLaunchError("The rival faction holds no zone in the rival region.");
    }
    KVEGameContactModel* c = insertContact(5, 0, 72, "Mirela Quorne", 5004, -5, 5004, f, zoneId);
    c->setId(static_cast<int>(save.insertGameContact(c)));
    m_seed.secondStoryContactId = c->getId();
    m_seed.addMadeContact(c);

    int secondZone = -1;
    for (int i = 0; i < 10 && secondZone < 0; ++i) {
        const int id = save.readMapZoneByNotTypeRandomInRegion(9, r, f)->getId();
        secondZone = id != zoneId ? id : -1;
    }
    for (int i = 0; secondZone < 0; ++i) {
        if (i == kRivalZoneTries) {
            throw KVNewGameLaunchError("The rival faction holds only one zone.");
        }
        const int id = save.readMapZoneByNotTypeRandomInFaction(9, f)->getId();
        secondZone = id != zoneId ? id : -1;
    }
    writeTrait(m_seed, c->getId(), 48, true);
    writeTrait(m_seed, c->getId(), 42, randomBelow(3) == 2);
    writeTrait(m_seed, c->getId(), 30, randomBelow(3) == 2);
    writeTrait(m_seed, c->getId(), m_seed.factionId, true);
    return secondZone;
}

int KVNewGameStorySetup::makeThirdStoryContact() {
    KVEGameContactModel* c = insertContact(40, 1, 62, KVStoryNames::kArbiter, 6000, 0, 6000, 0, m_seed.secondZoneId);
    c->setId(static_cast<int>(m_seed.save->insertGameContact(c)));
    for (int trait : {42, 20, 28}) {
        writeTrait(m_seed, c->getId(), trait, randomBelow(2) == 1);
    }
    writeTrait(m_seed, c->getId(), 43, true);
    return c->getId();
}

int KVNewGameStorySetup::makeFactionStoryContact(const KVNewGameFactionContact& s) {
    const int face = randomContactFaceId(s.male, 0, s.faceKind);
    const int zone = m_seed.save->lookupMapZoneByStoryId(s.zoneStoryId);
    KVEGameContactModel* c = insertContact(s.kind, 0, s.influence, s.name, s.storyId, 0, face, s.faction, zone);
    c->setId(static_cast<int>(m_seed.save->insertGameContact(c)));
    m_seed.addMadeContact(c);
    for (int i = 0; i < 4; ++i) {
        const bool known = (i < 3 || s.fourthByChance) ? randomBelow(3) == 2 : true;
        writeTrait(m_seed, c->getId(), s.traits[i], known);
    }
    return c->getId();
}

void KVNewGameStorySetup::linkStoryRivals() {
    const int a = m_seed.firstStoryContactId;
    const int b = m_seed.secondStoryContactId;
    link(m_seed, a, b, -70 - randomBelow(10), 1);
    link(m_seed, b, a, -70 - randomBelow(10), 1);
}

void KVNewGameStorySetup::writeClosingFlags() {
    KWGGameDb& save = *m_seed.save;
    const int player = m_seed.factionId;
    save.insertGameState(14, 1);
    save.insertGameState(player, 1);
    if (player >= 4 && player <= 11) {
        save.insertGameState(10, 1);
    } else if (player != 0) {
        save.insertGameState(11, 1);
    }
}

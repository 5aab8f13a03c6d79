/*
 * Prepares the one mission a factory will build: from a contact id, a request kind and an id it
 * loads the objects that the later build reads from the factory's fields. Control enters through
 * create, which runs init. The contact comes first, from the save or as a built-in one, because
 * goals are then laid on it and a goal can replace the request kind. Fixed and config requests
 * stop at storing their id, while the other kinds load one request object unless a goal takes
 * over. The setters hold the loaded objects until the destructor clears them.
 */
#include "game/missions/KVMissionFactory.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/RetainedSlot.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactLinkModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVGameTypes.h"
#include "models/KVMissionIds.h"
#include "models/KVServiceStoryFlags.h"
#include "models/KVStoryGoals.h"
#include "models/KVStoryNames.h"
#include "models/KVXGameDataModel.h"

namespace {

// GameState row whose status holds a faction id, read for built-in contacts that carry no faction
// of their own.
constexpr int kExMercenaryFactionState = KVServiceStoryFlags::kExMercenaryFaction;

// The nine story contacts, one for each palace world of factions 1 to 9.
struct StoryContact {
    const char* name;
    int sex;  // 1 male, 0 female
};

// The position is the story id minus 1, so the order matters: entry 0 is created in the zone found
// for story id 1. Reordering would move names to other worlds.
const StoryContact kStoryContacts[9] = {
    {"Odile Varrick", 0},  {"Lothar Hale", 1},  {"Adela Dunsany", 0}, {"Tobias Rennet", 1},  {"Sabine Orlow", 0},
    {"Livia Castemar", 0}, {"Gideon Marsh", 1}, {"Anselm Kovac", 1},  {"Reyes Albrecht", 1},
};
constexpr int kStoryContactType = 33;

// Both fields must be 0. A contact with either one set counts as having a goal and is not given a
// rumor goal.
bool hasNoGoal(KVEGameContactModel* contact) {
    return contact->getMissionGoalId() == 0 && contact->getMissionGoalType() == 0;
}

void setStoryGoal(KVEGameContactModel* contact, int goal) {
    contact->setMissionGoalId(goal);
    contact->setMissionGoalType(KVStoryGoals::kStoryGoalType);
}

}  // namespace

// The result is autoreleased, so a caller that keeps it past the current pool must retain it.
KVMissionFactory* KVMissionFactory::create(KVZoneDelegate* zoneDelegate, int contactId, int requestKind, int id,
                                           KVRegionMap* regionMap) {
    auto* factory = new KVMissionFactory();
    if (factory->init(zoneDelegate, contactId, requestKind, id, regionMap)) {
        factory->autorelease();
        return factory;
    }
    delete factory;
    return nullptr;
}

// Passing null drops each held object. The map, the zone delegate and the story build port are not
// owned and so are left alone.
KVMissionFactory::~KVMissionFactory() {
    setLinkedContact(nullptr);
    setConflict(nullptr);
    setContactTrait(nullptr);
    setRumorQuadrant(nullptr);
    setRumorPlanet(nullptr);
    setSpareObject(nullptr);
    setMission(nullptr);
    setSegment(nullptr);
    setStep(nullptr);
    setRouteZones(nullptr);
    setContact(nullptr);
}

// The order is fixed: the map is stored before the contact is read, since the era goal asks it for
// the current era, and the contact must exist before any goal is checked.
bool KVMissionFactory::init(KVZoneDelegate* zoneDelegate, int contactId, int requestKind, int id,
                            KVRegionMap* regionMap) {
    m_zoneDelegate = zoneDelegate;
    m_map = regionMap;
    adoptGameState(regionMap);
    // Ids from 0 up are rows of the save. Every negative id, -1 for no contact included, gets a
    // contact made in memory, so the code below can use m_contact without a null check.
    if (contactId >= 0) {
        readContact(contactId);
    } else {
        makeBuiltInContact(contactId);
    }
    // Story contact 1 stands for the whole set. When it is missing, the call goes through all nine
    // and adds those that are absent.
    if (getGameDb()->lookupGameContactByStoryId(1) == 0) {
        createStoryContacts(1);
    }
    const int rumorGoal = KVStoryGoals::rumorGoal(regionMap->getQuadrantRumorType());
    // The rumor goal comes last: a goal the contact already had, or one just given for the era,
    // keeps its place.
    if (rumorGoal != 0 && hasNoGoal(m_contact)) {
        setStoryGoal(m_contact, rumorGoal);
    }
    // Created before the early returns below, so every request kind starts with an empty route.
    setRouteZones(engine::CCArray::create());
    setRequestKind(requestKind);
    // Both signs select a mission by its id. The contact's goal is not looked at on this path.
    if (requestKind == KVMissionRequestFixed || requestKind == -KVMissionRequestFixed) {
        setMissionId(id);
        return true;
    }
    if (requestKind == KVMissionRequestConfig) {
        setConfigId(id);
        return true;
    }
    // A goal outranks the request: its type replaces the kind, sign included, and the id passed in
    // is not used.
    if (m_contact->getMissionGoalType() >= 1) {
        setRequestKind(m_contact->getMissionGoalType());
        const int goal = m_contact->getMissionGoalId();
        // These goals look their rumor up by type, whereas a quadrant rumor request finds it by
        // row id.
        if (KVStoryGoals::isVozezeriGoal(goal)) {
            setRumorQuadrant(getGameDb()->readRumorQuadrantByType(KVStoryGoals::kVozezeriRumorType));
        } else if (goal == KVMissionIds::kStemTheBroodFleetGoal || goal == KVMissionIds::kStemTheBroodCoalitionGoal) {
            setRumorQuadrant(getGameDb()->readRumorQuadrantByType(8));
        }
        return true;
    }
    // The sign is dropped for the lookup only. A request of -3 loads the linked contact as 3 does,
    // while m_requestKind stays -3.
    readRequestObject(requestKind < 0 ? -requestKind : requestKind, id);
    return true;
}

void KVMissionFactory::readContact(int contactId) {
    KVEGameContactModel* contact = getGameDb()->readGameContact(contactId);
    // Set before giveEraGoal, which works on m_contact.
    setContact(contact);
    contact->buildProfile(getGameDb()->readGameContactTraits(contactId, 0));
    giveEraGoal();
}

// The choice is made by eraGoal, which is told whether a goal is already present. A nonzero answer
// overwrites that goal, and 0 leaves it as it is.
void KVMissionFactory::giveEraGoal() {
    const int goal = KVStoryGoals::eraGoal(m_map->getCurrentEra(), m_contact->getContactId(),
                                           m_contact->getStoryContactId(), !hasNoGoal(m_contact));
    if (goal != 0) setStoryGoal(m_contact, goal);
}

void KVMissionFactory::makeBuiltInContact(int contactId) {
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setId(contactId);
    // Zone -1 marks a contact that stands on no map zone.
    contact->setMapZoneId(-1);
    // An id without a table entry still yields a contact, with neither name nor faction set here.
    if (const KVStoryNames::BuiltInContact* builtIn = KVStoryNames::builtInContact(contactId)) {
        contact->setDisplayName(std::string(builtIn->role) + " " + builtIn->name);
        const int faction = builtIn->factionId >= 0
                                ? builtIn->factionId
                                : getGameDb()->readGameState(kExMercenaryFactionState)->getStateStatus();
        contact->setFactionId(faction);
    }
    setContact(contact);
}

void KVMissionFactory::readRequestObject(int kind, int id) {
    switch (kind) {
    case KVMissionRequestTrait: {
        engine::CCArray* traits = m_contact->getTraits();
        // A null trait list skips the loop. With no match the trait slot stays null.
        for (unsigned i = 0; traits != nullptr && i < traits->count(); ++i) {
            auto* trait = dynamic_cast<KVEGameContactTraitModel*>(traits->objectAtIndex(i));
            if (trait != nullptr && trait->getTraitId() == id) setContactTrait(trait);
        }
        break;
    }
    case KVMissionRequestConflict:
        setConflict(getGameDb()->readGameConflict(id));
        break;
    case KVMissionRequestLink: {
        KVEGameContactModel* linked = getGameDb()->readGameContact(id);
        KVEGameContactLinkModel* link = getGameDb()->readGameContactLink(m_contact->getId(), id);
        // The link's type and score are copied onto the linked contact, so later code can read
        // them from that one object.
        linked->setLinkTypeId(link->getLinkTypeId());
        linked->setLinkScore(link->getLinkScore());
        setLinkedContact(linked);
        break;
    }
    case KVMissionRequestQuadrantRumor:
        setRumorQuadrant(getGameDb()->readRumorQuadrant(id));
        break;
    case KVMissionRequestPlanetRumor:
        setRumorPlanet(getGameDb()->readRumorPlanet(id));
        break;
    default:
        break;
    }
}

// The story contacts are made once: a contact whose story index is already
// in the save is kept, so a later call never doubles it.
int KVMissionFactory::createStoryContacts(int storyIndex) {
    int result = 0;
    for (int i = 1; i <= 9; ++i) {
        int contactId = getGameDb()->lookupGameContactByStoryId(i);
        if (contactId == 0) {
            const StoryContact& story = kStoryContacts[i - 1];
            const int zoneId = getGameDb()->lookupMapZoneByStoryId(i);
            contactId = m_map->createContact(kStoryContactType, i, zoneId, story.name, story.sex);
            // The new row is read back to receive its story id and then stored. Without the
            // update, the lookup above would miss it next time and create it again.
            KVEGameContactModel* contact = getGameDb()->readGameContact(contactId);
            contact->setStoryContactId(i);
            getGameDb()->updateGameContact(contact);
        }
        // Stays 0 when storyIndex is outside 1 to 9, though the missing contacts are still
        // created.
        if (i == storyIndex) result = contactId;
    }
    return result;
}

int KVMissionFactory::currentTurn() {
    return getGameData()->getTurn();
}

std::string KVMissionFactory::contactTitle() {
    return m_contact->title();
}

std::string KVMissionFactory::contactFullName() {
    return m_contact->fullName();
}

std::string KVMissionFactory::contactDisplayName() {
    return m_contact->getDisplayName();
}

// ---- Retained properties

void KVMissionFactory::setLinkedContact(KVEGameContactModel* contact) {
    engine::replaceRetained(m_linkedContact, contact);
}
void KVMissionFactory::setConflict(KVEGameConflictModel* conflict) {
    engine::replaceRetained(m_conflict, conflict);
}
void KVMissionFactory::setContactTrait(KVEGameContactTraitModel* trait) {
    engine::replaceRetained(m_contactTrait, trait);
}
void KVMissionFactory::setRumorQuadrant(KVERumorQuadrantModel* rumor) {
    engine::replaceRetained(m_rumorQuadrant, rumor);
}
void KVMissionFactory::setRumorPlanet(KVERumorPlanetModel* rumor) {
    engine::replaceRetained(m_rumorPlanet, rumor);
}
void KVMissionFactory::setSpareObject(engine::CCObject* object) {
    engine::replaceRetained(m_spareObject, object);
}
void KVMissionFactory::setMission(KVEGameMissionModel* mission) {
    engine::replaceRetained(m_mission, mission);
}
void KVMissionFactory::setSegment(KVEGameMissionSegmentModel* segment) {
    engine::replaceRetained(m_segment, segment);
}
void KVMissionFactory::setStep(KVEGameMissionStepModel* step) {
    engine::replaceRetained(m_step, step);
}
void KVMissionFactory::setRouteZones(engine::CCArray* zones) {
    engine::replaceRetained(m_routeZones, zones);
}
void KVMissionFactory::setContact(KVEGameContactModel* contact) {
    engine::replaceRetained(m_contact, contact);
}

/*
 * Carries out the decisions of a contact's story goal on the database and the mission factory. A
 * goal can test story flags, draw a mission by weight or evenly, and hand the result to
 * offerMission, which puts it in the factory for generateMission to act on. The rival house
 * methods choose whom the mission works against, and the profile methods reweight the kinds of
 * work of the factory's contact. Flag changes go straight to the database, while the other
 * settings are made on the factory and on the models it holds.
 */
#include "game/missions/KVMissionFactoryGoals.h"

#include <initializer_list>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVStoryIds.h"

namespace {

// The court's rival house, story contact 5004.
constexpr int kRivalHouseStoryId = KVStoryIds::kRivalHouseContact;
// The conflict type of a duel between two factions.
constexpr int kDuelConflictType = 7;

// Mission profile slots of KVEGameContactModel::missionWeight.
enum ProfileSlot {
    kIllicit = 1,
    kViolence = 2,
    kLawful = 4,
    kCargo = 7,
    kPassenger = 8,
    kDiplomacy = 16,
    kPolitical = 17,
    kOutlaw = 20,
    kMilitary = 21,
};

struct WeightedId {
    int id;
    int weight;
};

// Sets only the slots listed; the contact's other weights stay as they were.
void setProfile(KVEGameContactModel* contact, std::initializer_list<WeightedId> values) {
    for (const WeightedId& value : values) {
        contact->setMissionWeight(value.id, value.weight);
    }
}

KVEGameContactModel* rivalHouse(KWGGameDb* db) {
    return db->readGameContact(db->lookupGameContactByStoryId(kRivalHouseStoryId));
}

}  // namespace

// A read that finds no row is recognised by id -1, so a flag counts as set whatever its status,
// even 0.
bool KVMissionFactoryGoals::flagSet(int flag) {
    return m_factory.getGameDb()->readGameState(flag)->getId() != -1;
}

// Gives -1 for a flag that isn't set, which keeps it apart from one stored with status 0.
int KVMissionFactoryGoals::flagStatus(int flag) {
    KVEGameStateModel* state = m_factory.getGameDb()->readGameState(flag);
    return state->getId() != -1 ? state->getStateStatus() : -1;
}

// An unset flag compares as -1: it is not above 0, but it is above -2.
bool KVMissionFactoryGoals::flagStatusAbove(int flag, int value) {
    return flagStatus(flag) > value;
}

void KVMissionFactoryGoals::setFlag(int flag, int value) {
    KWGGameDb* db = m_factory.getGameDb();
    // Deleting first makes the new row replace the old one instead of standing beside it.
    db->deleteGameState(flag);
    db->insertGameState(flag, value);
}

int KVMissionFactoryGoals::randomFrom1(int count) {
    // The leading :: reaches the shared generator's function; without it the method would call
    // itself. The same goes for randomCoin.
    return ::randomFrom1(count);
}

bool KVMissionFactoryGoals::randomCoin() {
    return ::randomCoin();
}

// Chances follow the weights: missions weighted 10 and 30 come up in one and three of four draws.
int KVMissionFactoryGoals::rollMission(const std::vector<KVStoryGoals::GoalMission>& missions) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (const KVStoryGoals::GoalMission& entry : missions) {
        roller->setWeight(entry.mission, entry.weight);
    }
    return roller->roll();
}

// Each entry has an equal chance, so an id listed twice is twice as likely. Returns 0 when there
// is nothing to draw.
int KVMissionFactoryGoals::pickMission(const std::vector<int>& missions) {
    engine::CCArray* candidates = engine::CCArray::create();
    for (int mission : missions) candidates->addObject(engine::CCInteger::create(mission));
    auto* picked = static_cast<engine::CCInteger*>(candidates->randomObject());
    return picked != nullptr ? picked->getValue() : 0;
}

void KVMissionFactoryGoals::offerMission(int missionType) {
    // Any value but -1 makes generateMission build a story mission instead of a template one.
    m_factory.setMissionId(missionType);
}

void KVMissionFactoryGoals::workAgainstRivalHouse(bool againstItsContact) {
    KVEGameContactModel* target = rivalHouse(m_factory.getGameDb());
    if (againstItsContact) m_factory.setAgainstContactId(target->getId());
    m_factory.setAgainstFactionId(target->getFactionId());
}

// Looks for a running duel between the captain's faction and the rival's. If there is one, the
// mission is tied to that conflict; otherwise it is aimed at the rival contact in person. The
// rival faction must be set first, as the query reads it back from the factory.
void KVMissionFactoryGoals::feudWithRivalHouse(bool lawful) {
    KWGGameDb* db = m_factory.getGameDb();
    KVEGameContactModel* target = rivalHouse(db);
    m_factory.setAgainstFactionId(target->getFactionId());
    KVMapShipSprite* ship = m_factory.getMap()->getShipSprite();
    const int captainFaction =
        ship != nullptr && ship->getCaptain() != nullptr ? ship->getCaptain()->getFactionId() : 0;
    KVEGameConflictModel* duel =
        db->readGameConflictBetweenByType(captainFaction, m_factory.getAgainstFactionId(), kDuelConflictType);
    if (duel->getId() != -1) {
        m_factory.setConflict(duel);
        // Set on the mission before generateMission stores it, so the first insert already carries
        // the conflict.
        m_factory.getMission()->setGameConflictId(duel->getId());
    } else {
        m_factory.setAgainstContactId(target->getId());
    }
    // A lawful feud removes illicit work, any other gives it weight 5. Lawful, cargo and passenger
    // work keep their weights.
    setProfile(m_factory.getContact(), {{kIllicit, lawful ? 0 : 5},
                                        {kViolence, 10},
                                        {kMilitary, 10},
                                        {kOutlaw, 10},
                                        {kPolitical, 0},
                                        {kDiplomacy, 0}});
}

// Touches four slots only, so a contact's military or outlaw work survives, unlike in
// turnContactPeaceful.
void KVMissionFactoryGoals::turnContactPolitical() {
    setProfile(m_factory.getContact(), {{kIllicit, 0}, {kViolence, 0}, {kPolitical, 10}, {kDiplomacy, 10}});
}

// Covers every slot of ProfileSlot, so no earlier weight of these remains.
void KVMissionFactoryGoals::turnContactPeaceful() {
    setProfile(m_factory.getContact(), {{kIllicit, 0},
                                        {kViolence, 0},
                                        {kMilitary, 0},
                                        {kOutlaw, 0},
                                        {kPolitical, 10},
                                        {kLawful, 10},
                                        {kDiplomacy, 10},
                                        {kCargo, 10},
                                        {kPassenger, 10}});
}

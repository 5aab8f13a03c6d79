// The generation frame: tier and range, the against-faction, the story goal
// of a fixed-mission request, storing the row, the build and acceptance.
#include <algorithm>
#include <cstddef>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVGameTypes.h"
#include "models/KVMissionIds.h"
#include "models/KVStoryGoals.h"
#include "models/KVXGameDataModel.h"

namespace {

constexpr int kOrbitalZoneType = 10;
constexpr int kStoryContact5004 = 5004;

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

template <std::size_t N>
int rollAmong(const KVStoryGoals::GoalMission (&entries)[N]) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (const KVStoryGoals::GoalMission& entry : entries) {
        roller->setWeight(entry.mission, entry.weight);
    }
    return roller->roll();
}

void setProfile(KVEGameContactModel* contact, std::initializer_list<WeightedId> values) {
    for (const WeightedId& value : values) {
        contact->setMissionWeight(value.id, value.weight);
    }
}

// The profile of a contact whose story errands are all done: peaceful work.
void setPeacefulProfile(KVEGameContactModel* contact) {
    setProfile(contact, {{kIllicit, 0},
                         {kViolence, 0},
                         {kMilitary, 0},
                         {kOutlaw, 0},
                         {kPolitical, 10},
                         {kLawful, 10},
                         {kDiplomacy, 10},
                         {kCargo, 10},
                         {kPassenger, 10}});
}

// A counter in a GameState row: stored as 1 the first time (count 0), else
// replaced by its status + 1; the count read is the old status.
int countStoryOffer(KWGGameDb* db, int stateType) {
    KVEGameStateModel* state = db->readGameState(stateType);
    if (state->getId() == -1) {
        db->insertGameState(stateType, 1);
        return 0;
    }
    const int count = state->getStateStatus();
    db->deleteGameState(stateType);
    db->insertGameState(stateType, count + 1);
    return count;
}

void replaceState(KWGGameDb* db, int stateType, int status) {
    db->deleteGameState(stateType);
    db->insertGameState(stateType, status);
}

}  // namespace

void KVMissionFactory::calculateTier() {
    const int turn = getGameData()->getTurn();
    const double xpScale = getGameData()->getXpScale();
    KVMapShipSprite* ship = m_map->getShipSprite();
    KVEGameCharacterModel* captain = ship != nullptr ? ship->getCaptain() : nullptr;
    const int level = captain != nullptr ? captain->getLevel() : 0;
    const int thousands = turn / 1000;
    if (turn < 200 * xpScale) {
        m_tier = 1;
        m_range = 0;
    } else if (level < 6 || turn <= 1499) {
        m_tier = 2;
        m_range = 1;
    } else if (level < 10 || turn <= 3499) {
        m_tier = 3;
        m_range = std::min(thousands, 2) + 1;
    } else if (level <= 14) {
        m_tier = 3;
        m_range = std::min(thousands, 5) + 1;
    } else if (level <= 19) {
        m_tier = 3;
        m_range = std::min(thousands, 7) + 1;
    } else {
        m_tier = 4;
        m_range = std::min(thousands, 11) + 1;
    }
    const int halve = randomBelow(100);
    if (halve <= 29) {
        m_range /= 2;
        return;
    }
    const int two = randomBelow(100);
    if (two <= 19) {
        m_range = 2;
    }
}

int KVMissionFactory::generateMission() {
    calculateTier();
    setMission(KVEGameMissionModel::create());
    m_forFactionId = m_contact->getFactionId();
    rollAgainstFaction();
    applyRequestToFactions();
    storeNewMission();
    if (m_missionId != -1 || m_configId != -1) {
        buildStoryMission();
    } else {
        buildTemplateMission();
        int endTurn = rollEndTurn();
        if (m_rumorPlanet != nullptr) {
            endTurn = std::min(endTurn, m_rumorPlanet->getTurnEnding());
        }
        m_mission->setEndTurn(endTurn);
    }
    settleHeldPayment();
    const int missionId = m_mission->getId();
    if (!isOfferable()) {
        getGameDb()->deleteGameMission(missionId);
        return 0;
    }
    getGameDb()->updateGameMission(m_mission);
    if (m_autoAccept) {
        getGameDb()->updateGameMissionAcceptState(missionId, KVMissionAccepted);
        getGameDb()->updateGameMissionStepAccepted(missionId);
        m_mission->setAcceptState(KVMissionAccepted);
    }
    return missionId;
}

void KVMissionFactory::rollAgainstFaction() {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    const int own = m_contact->getFactionId();
    auto addCandidate = [roller, own](int faction) {
        if (faction != 0 && faction != own) roller->setWeight(faction, 20);
    };
    if (m_range > 0) {
        engine::CCArray* factions =
            getGameDb()->readMapFactionsByDistance(m_map->getCurrentQuadrant()->getId(), m_range + 1);
        for (unsigned i = 0; factions != nullptr && i < factions->count(); ++i) {
            addCandidate(static_cast<KVEMapFactionModel*>(factions->objectAtIndex(i))->getId());
        }
    } else if (engine::CCDictionary* planets = m_map->getRegionPlanets()) {
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(planets, element) {
            auto* planet = dynamic_cast<KVEMapPlanetModel*>(element->getObject());
            if (planet != nullptr) addCandidate(planet->getFactionId());
        }
    }
    const int traitFaction = m_contact->getPreferredFactionId();
    if (traitFaction > 0 && roller->weightOf(traitFaction) >= 1) {
        roller->setWeight(traitFaction, 50);
    }
    roller->setWeight(10, 0);
    roller->setWeight(12, 0);
    m_againstFactionId = roller->roll();
}

void KVMissionFactory::applyRequestToFactions() {
    const int kind = m_requestKind < 0 ? -m_requestKind : m_requestKind;
    switch (kind) {
    case KVMissionRequestTrait:
        if (m_contactTrait != nullptr && m_contactTrait->getTraitId() >= 1 && m_contactTrait->getTraitId() <= 9) {
            m_againstFactionId = m_contactTrait->getTraitId();
        }
        break;
    case KVMissionRequestConflict:
        if (m_conflict != nullptr) {
            m_mission->setGameConflictId(m_conflict->getId());
            m_againstFactionId = m_conflict->opponentOf(m_contact->getFactionId());
        }
        break;
    case KVMissionRequestLink:
        if (m_linkedContact != nullptr) {
            if (m_linkedContact->getLinkScore() < 0) m_againstFactionId = m_linkedContact->getFactionId();
            m_againstContactId = m_linkedContact->getId();
        }
        break;
    case KVMissionRequestFixed:
        if (m_missionId == -1) applyStoryGoal();
        break;
    case KVMissionRequestPlanetRumor: {
        if (m_rumorPlanet == nullptr) break;
        const int planetId = m_rumorPlanet->getMapPlanetId();
        m_againstFactionId = getGameDb()->readMapPlanetById(planetId)->getFactionId();
        if (m_rumorPlanet->getRumorType() == 11 || m_rumorPlanet->getRumorType() == 12) {
            // Never index past the planet's zones: a planet without one
            // keeps the planet's faction.
            engine::CCArray* zones = getGameDb()->readMapZonesByPlanet(planetId);
            const unsigned count = zones != nullptr ? zones->count() : 0;
            auto* second = count >= 2 ? static_cast<KVEMapZoneModel*>(zones->objectAtIndex(1)) : nullptr;
            auto* first = count >= 1 ? static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0)) : nullptr;
            if (second != nullptr && second->getZoneType() == kOrbitalZoneType) {
                m_againstFactionId = second->getFactionId();
            } else if (first != nullptr && first->getZoneType() == kOrbitalZoneType) {
                m_againstFactionId = first->getFactionId();
            }
        }
        break;
    }
    default:
        break;
    }
}

void KVMissionFactory::applyStoryGoal() {
    KWGGameDb* db = getGameDb();
    const int goal = m_contact->getMissionGoalId();
    auto storyContact = [db]() { return db->readGameContact(db->lookupGameContactByStoryId(kStoryContact5004)); };
    switch (goal) {
    case 2081: {
        const int draw = randomFrom1(4);
        m_missionId = KVStoryGoals::kCrowningPlanMissions[std::min(draw, 3) - 1].mission;
        break;
    }
    case 2311:
    case 2312:
        m_missionId = KVStoryGoals::kVozezeriMissions[0].mission;
        break;
    case 5010: {
        KVEGameContactModel* target = storyContact();
        m_againstContactId = target->getId();
        m_againstFactionId = target->getFactionId();
        engine::CCArray* candidates = engine::CCArray::create();
        // Each mission's offer is kept in its own state, 5063 onwards.
        int stateType = 5063;
        for (const KVStoryGoals::GoalMission& candidate : KVStoryGoals::kPoliticalCrusadeMissions) {
            if (db->readGameState(stateType++)->getId() == -1) {
                candidates->addObject(engine::CCInteger::create(candidate.mission));
            }
        }
        auto* picked = static_cast<engine::CCInteger*>(candidates->randomObject());
        if (picked == nullptr) {
            setProfile(m_contact, {{kIllicit, 0}, {kViolence, 0}, {kPolitical, 10}, {kDiplomacy, 10}});
            break;
        }
        m_missionId = picked->getValue();
        db->insertGameState(5063 + (m_missionId - KVStoryGoals::kPoliticalCrusadeMissions[0].mission), 1);
        break;
    }
    case 5011:
    case 5013:
    case 5014: {
        KVEGameContactModel* target = storyContact();
        m_againstFactionId = target->getFactionId();
        KVMapShipSprite* ship = m_map->getShipSprite();
        const int captainFaction =
            ship != nullptr && ship->getCaptain() != nullptr ? ship->getCaptain()->getFactionId() : 0;
        KVEGameConflictModel* duel = db->readGameConflictBetweenByType(captainFaction, m_againstFactionId, 7);
        if (duel->getId() != -1) {
            setConflict(duel);
            m_mission->setGameConflictId(duel->getId());
        } else {
            m_againstContactId = target->getId();
        }
        setProfile(m_contact, {{kIllicit, goal == KVMissionIds::kBloodFeudGoal ? 0 : 5},
                               {kViolence, 10},
                               {kMilitary, 10},
                               {kOutlaw, 10},
                               {kPolitical, 0},
                               {kDiplomacy, 0}});
        break;
    }
    case 5012:
        m_againstFactionId = storyContact()->getFactionId();
        break;
    case 6022:
        if (countStoryOffer(db, 6083) <= 7) {
            m_missionId = KVStoryGoals::kCoalitionFoundationMissions[randomCoin() ? 0 : 1].mission;
        } else {
            replaceState(db, 6085, 1);
            setPeacefulProfile(m_contact);
        }
        break;
    case 8015:
        if (db->readGameState(8015)->getId() == -1) {
            m_missionId = KVStoryGoals::kResearchingThePoxFirstMission.mission;
            replaceState(db, 8015, 1);
            break;
        }
        [[fallthrough]];
    case 8014:
        m_missionId = rollAmong(KVStoryGoals::kSeekingACureMissions);
        break;
    case 8026:
        m_missionId = KVStoryGoals::kMedicalReliefMissions[0].mission;
        break;
    case 9028:
    case 9029:
        m_missionId = rollAmong(KVStoryGoals::kStemTheBroodMissions);
        break;
    case 10020:
        if (countStoryOffer(db, 10053) <= 11) {
            m_missionId = rollAmong(KVStoryGoals::kFleetAndForceMissions);
        } else {
            replaceState(db, 10054, 1);
            setPeacefulProfile(m_contact);
        }
        break;
    default:
        break;
    }
    // A goal that chose no mission leaves it to the generic templates.
}

void KVMissionFactory::storeNewMission() {
    m_mission->setContactId(m_contact->getId());
    m_mission->setCreatedTurn(currentTurn());
    int startZoneId = m_contact->getMapZoneId();
    if (startZoneId == -1) {
        startZoneId = pickZoneNearFaction(m_contact->getFactionId(), -9)->getId();
    }
    m_mission->setMapZoneStartId(startZoneId);
    m_mission->setAcceptState(KVMissionOffered);
    m_mission->setFactionId(m_forFactionId);
    m_mission->setId(static_cast<int>(getGameDb()->insertGameMission(m_mission)));
}

// A payment held back by a share step of the mission's last segment, which
// no later segment collects, is paid with the mission's last step, so it is
// never lost. One the last segment's steps have carried stays as it is.
void KVMissionFactory::settleHeldPayment() {
    if (m_heldPayment < 1 || m_step == nullptr || m_heldPaymentSegmentId != m_segmentId) return;
    m_step->setPayment(m_step->getPayment() + m_heldPayment);
    getGameDb()->updateGameMissionStep(m_step);
    m_heldPayment = 0;
    m_heldPaymentSegmentId = -1;
}

// Only a mission with something to do, at places that exist, with goods
// to carry, is offered.
bool KVMissionFactory::isOfferable() {
    return m_stepCount > 0 && m_missingZones == 0 && m_missingGoods == 0;
}

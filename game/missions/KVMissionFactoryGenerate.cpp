// The generation frame: tier and range, the against-faction, the story goal
// of a fixed-mission request, storing the row, the build and acceptance.
#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionFactoryGoals.h"
#include "game/missions/KVStoryGoalMissions.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"

namespace {

constexpr int kOrbitalZoneType = 10;

}  // namespace

// The result depends on both captain level and turn, and the lower of the two holds it back: level
// 12 at turn 1200 still gets tier 2 and range 1. Without a ship or captain the level counts as 0,
// which caps the tier at 2.
void KVMissionFactory::calculateTier() {
    const int turn = getGameData()->getTurn();
    const double xpScale = getGameData()->getXpScale();
    KVMapShipSprite* ship = m_map->getShipSprite();
    KVEGameCharacterModel* captain = ship != nullptr ? ship->getCaptain() : nullptr;
    const int level = captain != nullptr ? captain->getLevel() : 0;
    // Whole thousands of turns widen the range up to a cap set by the level band. At level 12 and
    // turn 6400 this is 6, so the range is min(6, 5) + 1 = 6; at level 8 and turn 9000 it is
    // min(9, 2) + 1 = 3.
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
    // A low first roll halves the range and returns, so the second roll can't touch a halved
    // range. Integer division turns range 1 into 0, which sends the faction roll and the zone
    // search to the current region. The second roll sets the range to 2 whatever the tier, so a
    // tier 1 mission can get it too.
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

// The order matters. The tier comes first because the faction roll reads m_range, and the mission
// object must exist before the request writes a conflict id into it. The request runs before the
// branch below since a story goal may set m_missionId there, and the row is inserted before the
// build so that the mission already has its id. Returns that id, or 0 when nothing can be offered.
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
        // A mission built on a planet rumor can't outlast it: a rolled end of 900 with a rumor
        // ending at turn 850 gives 850.
        int endTurn = rollEndTurn();
        if (m_rumorPlanet != nullptr) {
            endTurn = std::min(endTurn, m_rumorPlanet->getTurnEnding());
        }
        m_mission->setEndTurn(endTurn);
    }
    settleHeldPayment();
    const int missionId = m_mission->getId();
    if (!isOfferable()) {
        // The row was stored before the build, so a mission that fails the check has to be removed
        // again.
        getGameDb()->deleteGameMission(missionId);
        return 0;
    }
    // Saves what changed on the mission since the insert, such as the end turn. Acceptance is
    // written afterwards for the mission and its steps, and the object in memory is then brought
    // into line with the rows.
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
    // Faction 0 and the contact's own faction never become candidates.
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
    // The preference counts only for a faction that is already a candidate. With two others at 20
    // each, the preferred one at 50 is drawn in 50 of 90 cases.
    const int traitFaction = m_contact->getPreferredFactionId();
    if (traitFaction > 0 && roller->weightOf(traitFaction) >= 1) {
        roller->setWeight(traitFaction, 50);
    }
    // Comes after the preference so that a preferred faction 10 or 12 loses its weight as well.
    roller->setWeight(10, 0);
    roller->setWeight(12, 0);
    m_againstFactionId = roller->roll();
}

void KVMissionFactory::applyRequestToFactions() {
    // The sign of the request kind plays no part here: a kind and its negative take the same case.
    // A case whose data is absent leaves the rolled faction in place.
    const int kind = m_requestKind < 0 ? -m_requestKind : m_requestKind;
    switch (kind) {
    case KVMissionRequestTrait:
        // Trait ids 1 to 9 serve directly as faction ids; other traits keep the roll.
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
            // Only a negative link score turns the mission against the linked contact's faction.
            // The contact itself is recorded either way.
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
            // The second zone is asked first, so when both have the orbital type the second one's
            // faction wins.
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

// The adapter works on this factory by reference and lives only for this call. What the goal
// decides stays behind in the factory, where generateMission tests m_missionId.
void KVMissionFactory::applyStoryGoal() {
    KVMissionFactoryGoals goals(*this);
    KVStoryGoalMissions::apply(goals, m_contact->getMissionGoalId());
    // A goal that chose no mission leaves it to the generic templates.
}

void KVMissionFactory::storeNewMission() {
    m_mission->setContactId(m_contact->getId());
    m_mission->setCreatedTurn(currentTurn());
    int startZoneId = m_contact->getMapZoneId();
    if (startZoneId == -1) {
        // A contact without a zone gets a start near its faction; the filter -9 accepts any zone
        // type except 9.
        startZoneId = pickZoneNearFaction(m_contact->getFactionId(), -9)->getId();
    }
    m_mission->setMapZoneStartId(startZoneId);
    m_mission->setAcceptState(KVMissionOffered);
    m_mission->setFactionId(m_forFactionId);
    // The insert comes last so that the row holds the fields set above. The later update and
    // delete calls find the row by this id.
    m_mission->setId(static_cast<int>(getGameDb()->insertGameMission(m_mission)));
}

// A payment held back by a share step of the mission's last segment, which
// no later segment collects, is paid with the mission's last step, so it is
// never lost. One the last segment's steps have carried stays as it is.
void KVMissionFactory::settleHeldPayment() {
    // Needs a last step to pay into, and the held amount must belong to the current segment. A
    // held 300 on a step paying 200 makes 500; clearing the amount keeps a second call from paying
    // it again.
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

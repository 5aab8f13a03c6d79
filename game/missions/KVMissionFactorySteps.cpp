// Segments and steps: storing them, pricing a step, holding a share of the
// payment for the next segment, the leg count and the end-turn roll.
#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVMissionIds.h"
#include "models/KVXGameDataModel.h"

namespace {

constexpr int kWildZoneType = 9;
constexpr int kSurveyAction = 17;

// Slots left out of an initializer are zero, so a row holds up to eight action ids padded with
// zeros.
struct StepBase {
    int base;
    int actions[8];
};

// The first row naming an action wins, so an id belongs in one row only.
const StepBase kStepBases[] = {
    {2400, {1}},
    {3000, {2}},
    {3600, {3, 4, 5, 32, 706}},
    {12000, {7}},
    {7500, {8, 201, 203, 205, 207}},
    {7200, {9}},
    {4500, {10, 400}},
    {6200, {11, 31}},
    {5500, {12, 200, 204}},
    {6000, {17, 123, 127, 202, 206}},
    {8500, {22}},
    {3800, {101, 102, 105, 106}},
    {4200, {103, 107, 120, 124}},
    {5000, {121, 125, 304}},
    {4600, {122, 126, 128, 129, 301, 302}},
    {6800, {300}},
    {4000, {303, 305}},
    {3650, {700, 701, 702}},
    {16000, {703}},
    {22000, {704}},
    {26000, {705}},
    {8000, {5121}},
};
constexpr int kDefaultStepBase = 3200;

int stepBase(int actionId) {
    for (const StepBase& entry : kStepBases) {
        for (int action : entry.actions) {
            // Zero is padding, so it never matches: action 0 gets the default 3200, while 706 gets
            // 3600.
            if (action != 0 && action == actionId) return entry.base;
        }
    }
    return kDefaultStepBase;
}

}  // namespace

void KVMissionFactory::addSegment(int segmentType, const std::string& title, const std::string& text, int counterMax) {
    KVEGameMissionSegmentModel* segment = KVEGameMissionSegmentModel::create();
    segment->setMissionId(m_mission->getId());
    segment->setSegmentTypeId(segmentType);
    segment->setSegmentTitle(title);
    segment->setSegmentDesc(text);
    segment->setCounterMax(counterMax);
    segment->setCounter(0);
    // The insert yields the row id, which must be set before any step stores it as its segment.
    segment->setId(static_cast<int>(getGameDb()->insertGameMissionSegment(segment)));
    setSegment(segment);
    // m_segmentId still names the preceding segment here, so this test must run before the
    // assignment below. With a share held in segment 10, adding 11 compares 10 with 10 and keeps
    // it; adding 12 compares 11 with 10 and drops it.
    if (m_heldPayment >= 1 && m_segmentId != m_heldPaymentSegmentId) {
        m_heldPayment = 0;
        m_heldPaymentSegmentId = -1;
    }
    m_segmentId = segment->getId();
    m_segmentCounted = false;
    // Types 6, 4 and 2 add one to a requirement, while 7, 5 and 3 only lift it from zero to one.
    // Two segments of type 6 and one of type 7 therefore ask for two guests, and a 7 alone asks
    // for one.
    switch (segmentType) {
    case 6:
        m_mission->setRequiresGuest(m_mission->getRequiresGuest() + 1);
        break;
    case 7:
        if (m_mission->getRequiresGuest() == 0) m_mission->setRequiresGuest(1);
        break;
    case 4:
        m_mission->setRequiresPrisoner(m_mission->getRequiresPrisoner() + 1);
        break;
    case 5:
        if (m_mission->getRequiresPrisoner() == 0) m_mission->setRequiresPrisoner(1);
        break;
    case 2:
        m_mission->setRequiresPackage(m_mission->getRequiresPackage() + 1);
        break;
    case 3:
        if (m_mission->getRequiresPackage() == 0) m_mission->setRequiresPackage(1);
        break;
    default:
        break;
    }
}

// The segment's row is already stored, hence the update. Call this before the segment's first
// step, since addStep reads the maximum only then for the leg count.
void KVMissionFactory::countSegment(int counterMax) {
    if (m_segment == nullptr) {
        return;
    }
    m_segment->setCounterMax(counterMax);
    m_segment->setCounter(0);
    getGameDb()->updateGameMissionSegment(m_segment);
}

// The destination is the route's last zone, so add that zone first. Pricing comes before the
// insert so that the row holds the final payment.
void KVMissionFactory::addStep(int actionId, const std::string& title, const std::string& text, int knows, bool share,
                               int againstFaction) {
    KVEMapZoneModel* zone = lastRouteZone();
    KVEGameMissionStepModel* step = KVEGameMissionStepModel::create();
    step->setMissionId(m_mission->getId());
    step->setMissionSegmentId(m_segment != nullptr ? m_segment->getId() : 0);
    step->setForContactId(m_mission->getContactId());
    step->setAgainstContactId(m_againstContactId);
    step->setPayment(0);
    step->setAltId(-1);
    step->setAltCount(-1);
    step->setCharacterKnows(-knows);
    step->setMissionActionId(actionId);
    step->setStepTitle(title);
    step->setStepDesc(text);
    step->setMapZoneId(zone->getId());
    setStep(step);
    // Travel is measured from the zone before the destination, or from the start zone when the
    // route has fewer than two. One is added, so a distance of 0 still pays for one jump and a
    // distance of 3 pays for four.
    const unsigned routeCount = m_routeZones->count();
    KVEMapZoneModel* previous =
        routeCount >= 2 ? static_cast<KVEMapZoneModel*>(m_routeZones->objectAtIndex(routeCount - 2)) : startZone();
    const int jumps = jumpsBetween(previous, zone) + 1;
    // Only -1 asks for a derived faction; a 0 passed in is stored as 0.
    if (againstFaction != -1) {
        step->setAgainstFactionId(againstFaction);
    } else if (zone->getFactionId() != 0) {
        step->setAgainstFactionId(zone->getFactionId());
    } else if (zone->getZoneType() == kWildZoneType) {
        step->setAgainstFactionId(m_againstFactionId);
    } else {
        step->setAgainstFactionId(0);
    }
    step->setForFactionId(m_forFactionId);
    // Only a segment's first step adds legs, so alternative steps do not lengthen the deadline. A
    // first step with action 10 in a segment with a maximum of 3 adds 1 + 6 + 1 = 8.
    if (!m_segmentCounted) {
        m_legCount += 1;
        if (m_segment != nullptr && m_segment->getCounterMax() >= 1) m_legCount += 2 * m_segment->getCounterMax();
        if (actionId == 10 || actionId == 11 || actionId == 12 || actionId == kSurveyAction) {
            m_legCount += 1;
        } else if (actionId == KVMissionIds::kGatherIntel || actionId == KVMissionIds::kGatherScientificIntel ||
                   actionId == KVMissionIds::kGatherConflictIntel) {
            m_legCount += 2;
        }
        m_segmentCounted = true;
    }
    priceStep(step, jumps);
    // The priced amount moves into the held share and the step itself is stored with 0. Shares of
    // several steps in a segment add up.
    if (share) {
        m_heldPayment += step->getPayment();
        step->setPayment(0);
        m_heldPaymentSegmentId = m_segmentId;
    }
    step->setId(static_cast<int>(getGameDb()->insertGameMissionStep(step)));
    ++m_stepCount;
    if (zone->getId() == -1) ++m_missingZones;
}

// The held share of the segment before goes whole to every step of the
// segment after it; adding the segment after that drops it.
void KVMissionFactory::priceStep(KVEGameMissionStepModel* step, int jumps) {
    int payment = stepBase(step->getMissionActionId());
    if (step->getMissionActionId() == kSurveyAction) {
        KVEMapZoneModel* zone = lastRouteZone();
        // Danger 6 gives 6300 and danger 10 or more gives 7500, in place of the table's 6000.
        if (zone->getZoneType() == kWildZoneType && zone->getDangerRating() >= 6) {
            const int danger = std::min(zone->getDangerRating(), 10);
            payment = static_cast<int>(6000 * (1 + (danger - 5) * 0.05));
        }
    }
    step->setPayment(payment);
    // The share joins before travel pay and the factors, so they scale it as well.
    if (m_heldPayment >= 1 && m_segmentId != m_heldPaymentSegmentId) {
        payment += m_heldPayment;
    }
    if (payment < 1) {
        step->setPayment(payment);
        return;
    }
    double c = 1.25;
    // The rate grows with distance: the first jump pays 1.25 times m_jumpPay, and a draw of 2
    // makes the next pay 1.43 times.
    for (int jump = 0; jump < jumps; ++jump) {
        const int add = static_cast<int>(c * m_jumpPay);
        const int draw = randomFrom1(3);
        payment += add;
        c += draw * 0.09;
    }
    // Long trips have a floor of 5800 a jump, which replaces the sum so far. At 3 jumps anything
    // under 17400 becomes 17400 plus the drawn percentage, so a draw of 10 gives 19140.
    if (jumps >= 3 && payment < jumps * 5800) {
        const int draw = randomFrom1(15);
        payment = static_cast<int>(jumps * 5800 * (1 + draw * 0.01));
    }
    // Each factor truncates to a whole number before the next applies, so reordering them can
    // shift the result slightly.
    payment = static_cast<int>(payment * m_contact->getMissionPaymentFactor());
    payment = static_cast<int>(payment * getGameData()->getGoldScale());
    const int edict = m_mission->getRequiresEdict();
    // Edicts 1 and 2 both pay 1.25 times; from 3 on the formula takes over, with 1.3.
    if (edict >= 1) {
        payment = static_cast<int>(payment * std::max(1 + edict * 0.1, 1.25));
    }
    if (m_contact->paysRankBonus()) {
        // The offer keeps the rank its bonus is taken from, for its caption.
        const int rank = m_map->getCharacterRank(m_contact->getFactionId())->getRank();
        m_mission->setOfferRank(rank);
        payment = static_cast<int>(payment * (1 + rank * 0.02));
    }
    const int draw = randomBelow(13);
    payment = static_cast<int>(payment * (1 + draw / 100.0));
    step->setPayment(payment);
}

// Call this after the steps are added, since m_legCount sets the length; with no legs it counts
// one. Each leg adds more than a fixed 160, and the growing add makes later legs longer.
int KVMissionFactory::rollEndTurn() {
    int base = 150 + randomBelow(150);
    const int legs = std::max(m_legCount, 1);
    int add = 10;
    for (int i = 0; i < legs; ++i) {
        base += add + halfPlusRandomHalf(60) + 160;
        const int inc = halfPlusRandomHalf(10);
        // The eighth leg and those after it get an extra roll.
        if (i >= 7) base += halfPlusRandomHalf(80);
        add += inc;
    }
    const float turn = static_cast<float>(getGameData()->getTurn());
    // The spread is drawn from 35 percent of the base and is not scaled by the contact's deadline
    // factor. A base of 1000 with factor 2 gives the turn plus 2000 plus a draw from 350.
    const float spread = static_cast<float>(randomFrom1(static_cast<int>(base * 0.35f)));
    return static_cast<int>(turn + m_contact->getMissionDeadlineFactor() * static_cast<float>(base) + spread);
}

// A stored status is returned as the end turn; an id or status of -1 means none is kept. The fresh
// roll is not saved here, so a repeated call may give another turn.
int KVMissionFactory::storedEndTurn(int stateType) {
    KVEGameStateModel* state = getGameDb()->readGameState(stateType);
    if (state->getId() != -1 && state->getStateStatus() != -1) return state->getStateStatus();
    return rollEndTurn();
}

/*
 * Builds a mission to carry one good to a named zone, either by rank or as a medicine run, as the
 * mission type decides. Both kinds gather the good, price, supply text and units in a
 * DeliveryBuild and end in addDelivery, which adds the segment and the step and raises the pay.
 * The destination has to be appended before that, since the wording takes the factory's last route
 * zone. Ranked loads come from a table and can be scaled to the ship's hold, while medicine loads
 * keep their drawn size and a fixed pay factor.
 */
#include "game/missions/templates/KVTradeDeliveryTemplates.h"

#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/templates/KVTemplateBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVMissionIds.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;

constexpr int kDeliverySegment = 8;
constexpr int kDeliveryAction = 31;
constexpr int kFirstRankType = 620;
// From this type on the ranks start over: 627 uses row 2 of the table, the same as 622.
constexpr int kFirstFactionRankType = 625;
constexpr int kMedicineTries = 10;
constexpr int kBasicMedicines = 27;
constexpr int kAdvancedMedicines = 43;

// One rank of delivery: its title, the permit limit handed to the good
// picker, the units' terms (b 0: no second term), the hold factor M and the
// rank's addition A to the pay factor.
struct DeliveryRank {
    const char* title;
    int permitLimit;
    int a, b, c;
    float holdFactor;
    float rankFactor;
};

// Indexed by rank, so row 0 serves types 620 and 625 and row 4 serves 624 and 629. A sixth row
// could not be reached without moving the type bounds, because 625 already opens the faction
// range.
const DeliveryRank kRanks[] = {
    {"Commodity Delivery", 0, 10, 20, 10, 1.2f, 0.0f},    {"Ranked Delivery", 1, 10, 10, 10, 1.25f, 0.15f},
    {"Free Trader Transport", 2, 10, 10, 6, 1.3f, 0.30f}, {"Full Trader Haul", 3, 6, 0, 10, 1.35f, 0.45f},
    {"Principle Delivery", 4, 6, 0, 10, 1.4f, 0.60f},
};

// A delivery's build: the good, its price, its supply text and the units.
struct DeliveryBuild : KVTemplateBuild {
    using KVTemplateBuild::KVTemplateBuild;
    // The good, price and units must be filled in before addDelivery, which uses them as they
    // stand; the supply may stay empty.
    int good = 0;
    int price = 0;
    std::string supply;
    int units = 0;

    void takeSupply(KVEResourcesByResourceModel* row) {
        supply = KVMissionFactory::resourceSupplyText(row);
        // The text goes into the middle of a sentence, so its first letter is overwritten with a
        // small s. That relies on the text starting with this letter; the empty test keeps the
        // index valid.
        if (!supply.empty()) supply[0] = 's';
    }
    // Without a ship sprite the hold counts as 0, which leaves a ranked load at its drawn size.
    int holdsCargo() const {
        KVMapShipSprite* ship = factory().getMap()->getShipSprite();
        return ship != nullptr ? ship->getComponentSummary()->getHoldsCargo() : 0;
    }
    // The load, its step at the zone appended last, and its pay: the priced
    // pay plus the bonus on the goods.
    void addDelivery(const char* segmentTitle, float bonusFactor) {
        KVEMapZoneModel* zone = factory().lastRouteZone();
        factory().addSegment(kDeliverySegment, segmentTitle, resourceName(good), 0);
        const std::string title = procureSentence(units, good, supply) +
                                  T::fill(" %s's agents will be waiting here on %s to receive the scheduled delivery.",
                                          {factory().contactFullName(), zone->getName()});
        factory().addStep(kDeliveryAction, title, "", 2, false, -1);
        // The segment was added with a counter of 0 and gets its real maximum here. The call acts
        // on the segment added last, so no other may be added in between.
        countLastSegment(units);
        KVEGameMissionStepModel* step = factory().getStep();
        step->setAltId(good);
        // The value of the goods is scaled, cut to a whole number and laid on top of the pay the
        // step already has: 30 units at a price of 100 with factor 2.25 add 6750.
        const int bonus = static_cast<int>(bonusFactor * static_cast<float>(units * price));
        step->setPayment(step->getPayment() + bonus);
        factory().getGameDb()->updateGameMissionStep(step);
    }
};

void rankDelivery(KVMissionFactory& f, int type) {
    const bool toFaction = type >= kFirstFactionRankType;
    const int rankIndex = type - (toFaction ? kFirstFactionRankType : kFirstRankType);
    const DeliveryRank& rank = kRanks[rankIndex];
    DeliveryBuild b(f);
    // Both destinations store the lower type: 627 has rank index 2 and is kept as 622.
    b.mission()->setMissionType(kFirstRankType + rankIndex);
    if (toFaction) {
        b.zoneNear(b.contactFaction());
    } else {
        b.homeZone();
    }
    // An id of -1 stops the build with the type and zone set but no title, segment or step.
    KVEResourcesByResourceModel* row = f.pickResource(rank.permitLimit);
    // No good a delivery here could want: nothing to offer.
    if (row->getId() == -1) return;
    b.good = row->getId();
    const int half = halfPlusRandomHalf(rank.a);
    const int extra = randomFrom1(rank.b);
    b.units = half + extra + rank.c;
    float payFactor = 0.95f;
    const int hold = b.holdsCargo();
    if (hold > b.units) {
        // Nine tenths of the hold set the scale, capped at 2.5. A hold of 100 and 30 units give
        // 3.0, cut to 2.5, so the load becomes 75 and the lowest rank's pay factor 2.5 * 1.2 *
        // 0.95 = 2.85. A hold of 32 gives 0.96, and the drawn load stays.
        const float ratio = std::min(static_cast<float>(hold) / static_cast<float>(b.units) * 0.9f, 2.5f);
        if (ratio > 1) {
            b.units = static_cast<int>(ratio * static_cast<float>(b.units));
            payFactor = ratio * rank.holdFactor * 0.95f;
        }
    }
    b.price = resourceBasePrice(b.good);
    b.takeSupply(row);
    b.mission()->setMissionTitle(rank.title);
    // Both wordings take the contact, the good and the zone in the same order, so one argument
    // list serves either.
    const char* desc = randomCoin()
                           ? "In preparation for a future project, %s needs us to increase the stock of %s in %s."
                           : "In order to backfill lagging trade agreements, %s needs us to increase the stock of "
                             "%s in %s.";
    b.mission()->setMissionDesc(
        T::fill(desc, {f.contactFullName(), resourceName(b.good), f.lastRouteZone()->getName()}));
    b.addDelivery("Promised Transport", payFactor + rank.rankFactor);
}

// The good's economy value for the type of the zone appended last; above
// zero the zone makes it. The good's row comes back for its supply text.
double medicineMade(KVMissionFactory& f, int good, KVEResourcesByResourceModel*& row) {
    // A null list or a good without a row gives 0 and a null row, which the caller accepts as a
    // world that does not make the medicine.
    engine::CCArray* rows = f.getGameDb()->readResourcesByResources(f.lastRouteZone()->getZoneType());
    for (unsigned i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* candidate = static_cast<KVEResourcesByResourceModel*>(rows->objectAtIndex(i));
        if (candidate->getId() != good) continue;
        row = candidate;
        return candidate->getEconWeight();
    }
    row = nullptr;
    return 0;
}

// Home when it does not make the medicine; else up to ten worlds of the
// contact's faction, each try widening the reach; else home again with no
// supply text.
void findMedicineDestination(DeliveryBuild& b) {
    KVMissionFactory& f = b.factory();
    KVEResourcesByResourceModel* row = nullptr;
    f.addRouteZone();
    if (medicineMade(f, b.good, row) <= 0) {
        if (row != nullptr) b.takeSupply(row);
        return;
    }
    for (int attempt = 0; attempt < kMedicineTries; ++attempt) {
        f.addZoneNearFaction(b.contactFaction(), -9);
        const bool found = medicineMade(f, b.good, row) <= 0;
        // The reach grows after a successful try too, so a find on the third try leaves the range
        // 3 higher.
        f.setRange(f.getRange() + 1);
        if (found) {
            if (row != nullptr) b.takeSupply(row);
            return;
        }
    }
    // Makes the start zone the last of the route again; otherwise the last refused world would be
    // taken for the destination.
    f.addRouteZone();
}

void medicineDelivery(KVMissionFactory& f, int type) {
    DeliveryBuild b(f);
    b.mission()->setMissionType(type);
    b.units = halfPlusRandomHalf(20) + 20;
    // The good must be known before the destination search, which looks for it in each zone's
    // list.
    b.good = type == KVMissionIds::kIntensiveTreatments ? kAdvancedMedicines : kBasicMedicines;
    b.price = resourceBasePrice(b.good);
    findMedicineDestination(b);
    const std::string zoneName = f.lastRouteZone()->getName();
    if (type == KVMissionIds::kIntensiveTreatments) {
        b.mission()->setMissionTitle("Intensive Treatments");
        b.mission()->setMissionDesc(
            T::fill("Fear of the crimson pox loom in every shadow. While basic medicines might help, %s is requesting "
                    "expensive stockpiles of %s be delivered to %s.",
                    {f.contactFullName(), resourceName(b.good), zoneName}));
    } else {
        b.mission()->setMissionTitle("Treatment Transport");
        b.mission()->setMissionDesc(
            T::fill("With the threat of the crimson pox looming over every system, basic medical stockpiles are "
                    "running low. %s needs us to replenish the stock of %s in %s.",
                    {f.contactFullName(), resourceName(b.good), zoneName}));
    }
    b.addDelivery("Promised Delivery", 2.25f);
}

}  // namespace

// The bounds keep the rank index within the five table rows. A type outside them that is not one
// of the two medicine ids leaves the mission untouched.
void KVTradeDeliveryTemplates::build(KVMissionFactory& factory, int missionType) {
    if (missionType >= kFirstRankType && missionType <= 629) {
        rankDelivery(factory, missionType);
    } else if (missionType == KVMissionIds::kMedicineDelivery || missionType == KVMissionIds::kIntensiveTreatments) {
        medicineDelivery(factory, missionType);
    }
}

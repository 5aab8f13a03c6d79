/*
 * Builds missions of one delivery: a good drawn from a table of five is brought to an orbital for
 * a large bonus. Each entry point stores the mission type, then hands buildDelivery its draw
 * table, its texts and the faction the step is set against. buildDelivery settles zone, good and
 * units before it writes any text, because the texts name them. The entry points and buildDelivery
 * each make their own KVStoryBuild over the same factory, so the factory carries what they share.
 */
#include "game/missions/story/KVOrbitalDeliveryMissions.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

using B = KVStoryBuild;

constexpr int kHighYieldType = 630;
constexpr int kOrbitalSegment = 8;
constexpr int kOrbitalDeliveryAction = 31;

// One delivery's table: the resource rows by draw (1 to 4, then the fifth
// draw's fallback) and the two terms of its units.
struct DeliveryTable {
    int rowPositions[5];
    int halfTerms[5];
    int drawTerms[5];
};

// The three arrays are read with one index, so the columns belong together: the first high-yield
// draw takes row 39 with terms 10 and 10, the fifth takes row 45 with terms 8 and 6.
const DeliveryTable kHighYieldTable = {{39, 17, 23, 43, 45}, {10, 40, 30, 8, 8}, {10, 10, 10, 6, 6}};
const DeliveryTable kReliefTable = {{21, 20, 26, 36, 42}, {30, 30, 30, 10, 10}, {10, 10, 10, 10, 20}};

// desc takes zone, contact and good; order takes units, good, supply text, contact and zone. Both
// missions are filled by the same calls, so their texts must keep these slots in this order.
struct DeliveryText {
    const char* title;
    const char* desc;
    const char* segmentTitle;
    const char* order;
    int bonus;
};

const DeliveryText kHighYieldText = {
    "High-Yield Delivery",
    "The orbital over %s is being built faster than its suppliers can keep up. %s is offering a generous bonus to "
    "any captain who brings in a load of %s for the construction crews.",
    "Construction Needs",
    "We must procure the %d units of %s, which are %s %s is waiting for them at %s, where the construction crews "
    "count on this much-needed delivery.",
    100000};
const DeliveryText kReliefText = {
    "Disaster Relief",
    "A disaster has struck the orbital over %s and its people are running short of everything. %s is asking for a "
    "load of %s to be rushed to them, and will pay well for it.",
    "Life-Saving Delivery",
    "We must procure the %d units of %s, which are %s %s is waiting for them at %s, where the survivors count on "
    "this scheduled delivery.",
    80000};

// The orbital the operation was played at, or a zone of the mission's own
// faction when the world has none.
KVEMapZoneModel* deliveryZone(KVStoryBuild& b) {
    KVMissionFactory& f = b.factory();
    KVEMapZoneModel* zone = b.db()->readMapZone(f.getTargetZoneId());
    // Both checks must hold: a target of -1 means that none was set, and a row id of -1 means that
    // the target led to no stored zone.
    if (f.getTargetZoneId() != -1 && zone->getId() != -1) {
        f.fillZoneNames(zone);
    } else {
        zone = f.pickZoneNearFaction(f.getForFactionId(), B::kNoWilderness);
    }
    f.appendRouteZone(zone);
    return b.last();
}

// The row at a position of the resource table (the last row when the table
// is shorter), so a short table never reads past its end.
KVEResourcesByResourceModel* resourceAt(KVStoryBuild& b, int position) {
    engine::CCArray* rows = b.db()->readResourcesByResources(0);
    if (rows == nullptr || rows->count() == 0) {
        KVEResourcesByResourceModel* none = KVEResourcesByResourceModel::create();
        none->setId(-1);
        return none;
    }
    // The cast turns a negative position into a huge one, which also lands on the last row. With
    // 40 rows, position 45 gives index 39.
    const unsigned index =
        static_cast<unsigned>(position) < rows->count() ? static_cast<unsigned>(position) : rows->count() - 1;
    return static_cast<KVEResourcesByResourceModel*>(rows->objectAtIndex(index));
}

void buildDelivery(KVMissionFactory& factory, const DeliveryTable& table, const DeliveryText& words, int against) {
    KVStoryBuild b(factory);
    KVEMapZoneModel* zone = deliveryZone(b);
    const int k = randomFrom1(5) - 1;
    const int half = halfPlusRandomHalf(table.halfTerms[k]);
    const int draw = randomFrom1(table.drawTerms[k]);
    const int units = half + draw + 10;
    KVEResourcesByResourceModel* row = resourceAt(b, table.rowPositions[k]);
    const int resource = row->getId();
    const std::string name = resourceName(resource);
    const int price = resourceBasePrice(resource);
    const std::string supply = KVStoryBuild::inSentence(KVMissionFactory::resourceSupplyText(row));
    b.title(words.title);
    b.text(words.desc, {zone->getName(), factory.contactFullName(), name});
    b.segment(kOrbitalSegment, words.segmentTitle, name);
    b.step(kOrbitalDeliveryAction,
           KVMissionText::fill(
               words.order, {KVMissionText::number(units), name, supply, factory.contactFullName(), zone->getName()}),
           "", 2, false, against);
    b.countSegment(units);
    KVStoryBuild::StepEdit edit = b.editStep();
    edit.altId(resource);
    // This is added to what the step already pays. For example, 21 units at a base price of 1000
    // give 2.5 * 1000 * 21 = 52500, and the high-yield bonus brings that to 152500.
    edit.addPayment(static_cast<int>(2.5f * static_cast<float>(price) * static_cast<float>(units)) + words.bonus);
    edit.write();
    b.rollEnd();
}

}  // namespace

void KVOrbitalDeliveryMissions::buildHighYield(KVMissionFactory& factory) {
    KVStoryBuild b(factory);
    b.storeType(kHighYieldType);
    factory.setAgainstFactionId(b.contactFaction());
    buildDelivery(factory, kHighYieldTable, kHighYieldText, b.contactFaction());
}

void KVOrbitalDeliveryMissions::buildDisasterRelief(KVMissionFactory& factory) {
    // Relief leaves the factory's against faction untouched and passes -1 for the step, while the
    // high-yield mission uses the contact's faction for both.
    KVStoryBuild(factory).storeType(kHighYieldType);
    buildDelivery(factory, kReliefTable, kReliefText, -1);
}

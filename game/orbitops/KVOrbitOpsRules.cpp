/*
 * Decides what orbital operations a world offers and whether the crew will take part, working from
 * one static table and the values passed in, with no state kept between calls. For a world,
 * mergeZones folds the zones into one, offers turns that zone into four flags, and offered reads
 * one flag by operation type. Lookups by type or by mission action scan the table and fall back to
 * a neutral answer when no row fits.
 */
#include "game/orbitops/KVOrbitOpsRules.h"

#include "engine/CCArray.h"
#include "game/story/KVStoryActOffers.h"
#include "models/KVEMapZoneModel.h"

namespace {

constexpr int kStationZoneType = 9;
// More than this share of the crew in low spirit refuses to go on with
// another hand (more than the offer's share to start one): a crew worn by
// one operation is quicker to balk at the next.
constexpr float kMutinousShareToContinue = 0.3f;

// The traits' action of a drawn card of a type no operation has.
constexpr int kPatrolTraitAction = 56;

// Types run 1, 3, 2, 6 down the rows, so a type is not an index and has to be searched for. A
// mission action may stand in one row only, because the first match wins.
const KVOrbitOperation kOrbitOperations[] = {
    {1, "Defensive Patrol", "Defend and protect local ship traffic as a friendly favor to the local navy.",
     "ui_hexmenu_patrol_normal", "ui_table6_tab_patrol_normal", "ui_table6_tab_patrol_highlight", 6013, 10, 19,
     "patrolling", 56},
    {3, "Piracy", "Hunt merchants and smugglers as you raid the shipping lanes and dodge the local navy.",
     "ui_hexmenu_blockade_normal", "ui_table6_tab_blockade_normal", "ui_table6_tab_blockade_highlight", 6014, 12, 20,
     "blockading", 58},
    {2, "Covert Operations", "Spy to steal valuable Intel from the transmissios of the local Faction.",
     "ui_hexmenu_spy_normal", "ui_table6_tab_spy_normal", "ui_table6_tab_spy_highlight", 6015, 11, 21, "spying", 54},
    {6, "Orbital Salvage", "Picking over the remains of orbital detritus in seek of valuables.",
     "ui_hexmenu_salvage_normal", "ui_table6_tab_salvages_normal", "ui_table6_tab_salvage_highlight", 0, 22, 23,
     "salvaging", 102},
};

}  // namespace

const KVOrbitOperation* KVOrbitOpsRules::operations(int* count) {
    *count = static_cast<int>(sizeof(kOrbitOperations) / sizeof(kOrbitOperations[0]));
    return kOrbitOperations;
}

// The pointer leads into the static table, so callers neither free it nor lose it later.
const KVOrbitOperation* KVOrbitOpsRules::operation(int opType) {
    for (const KVOrbitOperation& op : kOrbitOperations) {
        if (op.opType == opType) {
            return &op;
        }
    }
    return nullptr;
}

const char* KVOrbitOpsRules::actionWord(int opType) {
    const KVOrbitOperation* op = operation(opType);
    return op != nullptr ? op->actionWord : "UNKNOWN";
}

int KVOrbitOpsRules::traitAction(int opType) {
    const KVOrbitOperation* op = operation(opType);
    return op != nullptr ? op->traitAction : kPatrolTraitAction;
}

KVEMapZoneModel* KVOrbitOpsRules::mergeZones(engine::CCArray* zones, int planetFactionId, bool planetFactionFirst) {
    KVEMapZoneModel* merged = KVEMapZoneModel::create();
    if (planetFactionFirst) {
        merged->setFactionId(planetFactionId);
    }
    const unsigned count = zones == nullptr ? 0 : zones->count();
    for (unsigned i = 0; i < count; ++i) {
        auto* zone = dynamic_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        if (zone == nullptr) {
            break;
        }
        merged->addRatings(*zone);
        // The first zone with a faction wins: zones of factions 0, 3 and 5 give 3. A faction set
        // before the loop is kept, but a planet faction of 0 still lets a zone fill it.
        if (merged->getFactionId() == 0 && zone->getFactionId() != 0) {
            merged->setFactionId(zone->getFactionId());
        }
        if (zone->getZoneType() != kStationZoneType) {
            merged->setZoneType(1);
        }
    }
    if (merged->getFactionId() == 0) {
        merged->setFactionId(planetFactionId);
    }
    return merged;
}

KVOrbitOffers KVOrbitOpsRules::offers(KVEMapZoneModel* orbitZone, int rumorType, bool compact) {
    KVOrbitOffers offers;
    const bool surfaceZone = orbitZone->getZoneType() == 1;
    offers.patrol = surfaceZone;
    // An economy rating of 3 is enough in either layout. The faction test adds piracy for poorer
    // surface worlds, in the large layout alone.
    offers.piracy = orbitZone->getEconRating() > 2 || (!compact && surfaceZone && orbitZone->getFactionId() == 7);
    offers.covertOps = orbitZone->getGovRating() > 3;
    offers.salvage = rumorType >= 8 && rumorType <= 12;
    return offers;
}

bool KVOrbitOpsRules::offered(const KVOrbitOffers& offers, int opType) {
    switch (opType) {
    case 1:
        return offers.patrol;
    case 2:
        return offers.covertOps;
    case 3:
        return offers.piracy;
    case 6:
        return offers.salvage;
    default:
        return false;
    }
}

int KVOrbitOpsRules::handSlot(int position) {
    // Zero, negatives and 6 upward share slot 5, so the result needs no further range check.
    return position >= 1 && position <= 4 ? position : 5;
}

bool KVOrbitOpsRules::isOrbitalMissionAction(int missionActionId) {
    return operationOfMissionAction(missionActionId) != 0;
}

int KVOrbitOpsRules::operationOfMissionAction(int missionActionId) {
    for (const KVOrbitOperation& op : kOrbitOperations) {
        // Either step identifies the row: 12 and 20 both give type 3.
        if (op.operationStep == missionActionId || op.missionRunStep == missionActionId) {
            return op.opType;
        }
    }
    return 0;
}

bool KVOrbitOpsRules::crewCanSwitchOperation(int crewCount) {
    // Strictly more than the minimum, while crewRefusal accepts the minimum itself: a crew of
    // exactly that size may go on but not switch.
    return crewCount > kMinimumCrew;
}

std::string KVOrbitOpsRules::crewRefusal(int crewCount, int lowSpiritCount, bool continuing) {
    if (crewCount < kMinimumCrew) {
        return KVStoryActOffers::kTooFewForOperation;
    }
    const float share = continuing ? kMutinousShareToContinue : KVStoryActOffers::kMutinousShareToStart;
    // The limit is cut to a whole number before comparing. With 12 crew continuing, 3.6 becomes 3,
    // so three in low spirit go on and four refuse.
    if (lowSpiritCount > static_cast<int>(static_cast<float>(crewCount) * share)) {
        return KVStoryActOffers::kNearMutinous;
    }
    return "";
}

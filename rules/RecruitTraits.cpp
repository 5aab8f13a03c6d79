/*
 * Rolls three trait ids for a new crew member from weighted lists. The first comes from a table
 * picked by faction; the other two come from a second roller filled from the zone's ratings and
 * type. Captains use shorter faction tables and miss the zone entries set through setForRecruit.
 * Setting a trait again replaces its weight and does not add to it, so the order of the fill steps
 * decides the final weights, and the traits already rolled are zeroed only after the last of them.
 */
#include "rules/RecruitTraits.h"

#include "models/KVEMapZoneModelBase.h"
#include "models/KVEWeightedRoller.h"

#include <cstddef>

namespace {

struct TraitWeight {
    int trait;
    int weight;
};

// Faction tables, trait and weight in the order they enter the roller; the
// captain tables leave out the traits a new captain should not start with.
constexpr TraitWeight kFaction0Recruit[] = {
    {1, 15},  {16, 15}, {53, 15}, {74, 5},   {77, 5},  {59, 5},   {62, 5},   {70, 5},  {48, 5},
    {142, 5}, {42, 1},  {97, 2},  {208, 15}, {150, 5}, {184, 10}, {185, 10}, {195, 1}, {200, 3},
    {213, 5}, {206, 5}, {205, 5}, {15, 10},  {23, 10}, {43, 10},  {49, 10},  {72, 10}, {85, 10},
};
constexpr TraitWeight kFaction0Captain[] = {
    {1, 15},   {16, 15},  {53, 15}, {74, 5},   {77, 5},  {59, 5},  {62, 5},  {70, 5},  {48, 5},  {142, 5}, {150, 5},
    {184, 10}, {185, 10}, {200, 3}, {208, 15}, {213, 5}, {206, 5}, {15, 10}, {23, 10}, {43, 10}, {49, 10}, {72, 10},
};
constexpr TraitWeight kFaction1Recruit[] = {
    {8, 15},  {5, 15},  {4, 15},  {37, 5},  {90, 2},  {104, 5}, {87, 5},  {69, 5},  {107, 1}, {147, 5},
    {209, 5}, {203, 5}, {206, 5}, {195, 1}, {15, 10}, {23, 10}, {43, 10}, {49, 10}, {72, 10}, {85, 10},
};
// Not simply the recruit table with entries removed: trait 90 weighs 5 here and 2 for recruits, so
// the two tables have to be kept up separately.
constexpr TraitWeight kFaction1Captain[] = {
    {8, 15},  {5, 15},  {37, 5},  {90, 5},  {104, 5}, {69, 5},  {147, 5}, {209, 5},
    {203, 5}, {206, 5}, {15, 10}, {23, 10}, {43, 10}, {49, 10}, {72, 10},
};
constexpr TraitWeight kFaction2Recruit[] = {
    {19, 15}, {35, 15}, {81, 15}, {102, 15}, {20, 5},  {58, 5},  {38, 5},  {2, 5},   {154, 5}, {200, 3}, {213, 4},
    {207, 6}, {47, 4},  {42, 1},  {101, 2},  {15, 10}, {23, 10}, {43, 10}, {49, 10}, {72, 10}, {85, 10},
};
constexpr TraitWeight kFaction2Captain[] = {
    {19, 15}, {35, 15}, {81, 15}, {102, 15}, {20, 5},  {58, 5},  {38, 5},  {2, 5},   {154, 5},
    {200, 3}, {213, 4}, {207, 6}, {15, 10},  {23, 10}, {43, 10}, {49, 10}, {72, 10},
};
constexpr TraitWeight kFaction3Recruit[] = {
    {27, 10}, {45, 8},  {52, 15}, {54, 15}, {87, 5},  {63, 5},  {64, 5},  {61, 5},   {51, 5},
    {10, 5},  {47, 4},  {77, 5},  {97, 2},  {25, 2},  {148, 5}, {153, 5}, {185, 10}, {196, 2},
    {206, 5}, {209, 5}, {15, 10}, {23, 10}, {43, 10}, {49, 10}, {72, 10}, {85, 10},
};
// Trait 27 weighs 15 here against 10 in the recruit table.
constexpr TraitWeight kFaction3Captain[] = {
    {27, 15}, {52, 15}, {54, 15},  {63, 5},  {64, 5},  {61, 5},  {51, 5},  {10, 5},  {77, 5},  {97, 2},  {25, 2},
    {148, 5}, {153, 5}, {185, 10}, {206, 5}, {209, 5}, {15, 10}, {23, 10}, {43, 10}, {49, 10}, {72, 10},
};
constexpr TraitWeight kFaction4Recruit[] = {
    {7, 15},  {5, 15},  {8, 15},  {38, 15}, {101, 5}, {58, 15}, {43, 10}, {76, 5},  {104, 5}, {37, 5},  {141, 5},
    {154, 5}, {203, 5}, {209, 3}, {45, 5},  {208, 3}, {47, 4},  {15, 10}, {23, 10}, {49, 10}, {72, 10}, {85, 10},
};
constexpr TraitWeight kFaction4Captain[] = {
    {7, 15}, {5, 15},  {8, 15},  {38, 15}, {101, 5}, {58, 15}, {43, 10}, {76, 5},  {104, 5},
    {37, 5}, {141, 5}, {154, 5}, {203, 5}, {209, 3}, {15, 10}, {23, 10}, {49, 10}, {72, 10},
};
constexpr TraitWeight kFaction5Recruit[] = {
    {57, 15}, {65, 15}, {38, 15}, {52, 5},  {43, 10}, {32, 5},  {74, 5},   {70, 5},
    {48, 5},  {2, 5},   {142, 5}, {149, 5}, {107, 1}, {97, 2},  {185, 10}, {204, 15},
    {207, 5}, {183, 5}, {15, 10}, {23, 10}, {49, 10}, {72, 10}, {85, 10},
};
constexpr TraitWeight kFaction5Captain[] = {
    {57, 15}, {65, 15}, {38, 15},  {52, 5},   {43, 10}, {32, 5},  {74, 5},  {70, 5},  {48, 5},  {2, 5},
    {142, 5}, {149, 5}, {185, 10}, {204, 15}, {207, 5}, {183, 5}, {15, 10}, {23, 10}, {49, 10}, {72, 10},
};
constexpr TraitWeight kFaction6Recruit[] = {
    {77, 5},  {73, 15}, {60, 15}, {84, 15}, {83, 5},  {59, 5},  {69, 5},  {78, 5},  {90, 2},
    {79, 5},  {88, 5},  {107, 1}, {42, 1},  {149, 5}, {141, 5}, {196, 2}, {194, 3}, {200, 3},
    {210, 2}, {213, 3}, {212, 3}, {15, 10}, {23, 10}, {43, 10}, {49, 10}, {72, 10}, {85, 10},
};
constexpr TraitWeight kFaction6Captain[] = {
    {77, 5},  {73, 15}, {60, 15}, {84, 15}, {83, 5},  {59, 5},  {69, 5},  {88, 5},  {149, 5}, {141, 5},
    {194, 3}, {200, 3}, {213, 3}, {212, 3}, {15, 10}, {23, 10}, {43, 10}, {49, 10}, {72, 10},
};
constexpr TraitWeight kFaction7Recruit[] = {
    {10, 15}, {8, 15},  {4, 5},   {23, 10}, {14, 5},  {101, 5}, {106, 5}, {9, 5},   {47, 4},  {25, 2},
    {208, 2}, {143, 5}, {148, 5}, {203, 5}, {205, 5}, {15, 10}, {43, 10}, {49, 10}, {72, 10}, {85, 10},
};
constexpr TraitWeight kFaction7Captain[] = {
    {10, 15}, {8, 15},  {23, 10}, {4, 5},   {14, 5},  {101, 5}, {106, 5}, {9, 5},
    {143, 5}, {148, 5}, {203, 5}, {15, 10}, {43, 10}, {49, 10}, {72, 10},
};
constexpr TraitWeight kFaction8Recruit[] = {
    {24, 15}, {67, 15}, {9, 15},  {28, 2},  {12, 5},   {27, 5},   {20, 5},  {4, 5},
    {107, 3}, {144, 8}, {143, 8}, {153, 8}, {184, 10}, {185, 10}, {212, 4}, {213, 4},
    {211, 8}, {205, 4}, {15, 10}, {23, 10}, {43, 10},  {49, 10},  {72, 10}, {85, 10},
};
constexpr TraitWeight kFaction8Captain[] = {
    {24, 15},  {67, 15},  {9, 15},  {12, 5},  {27, 5},  {20, 5},  {4, 5},   {144, 8}, {143, 8}, {153, 8},
    {184, 10}, {185, 10}, {212, 4}, {213, 4}, {211, 8}, {15, 10}, {23, 10}, {43, 10}, {49, 10}, {72, 10},
};
constexpr TraitWeight kFaction9Recruit[] = {
    {75, 15}, {100, 15}, {22, 15}, {44, 15}, {38, 15}, {43, 10}, {52, 5},  {57, 5},  {74, 5},  {72, 10}, {151, 5},
    {107, 1}, {42, 1},   {194, 3}, {200, 3}, {204, 5}, {203, 5}, {15, 10}, {23, 10}, {49, 10}, {85, 10},
};
constexpr TraitWeight kFaction9Captain[] = {
    {100, 15}, {22, 15}, {44, 15}, {38, 15}, {43, 10}, {52, 5},  {57, 5},  {74, 5},  {72, 10},
    {151, 5},  {194, 3}, {200, 3}, {204, 5}, {203, 5}, {15, 10}, {23, 10}, {49, 10},
};
constexpr TraitWeight kFaction12Recruit[] = {
    {24, 15}, {67, 15}, {9, 15},  {28, 2},  {12, 5},  {58, 5},  {38, 5},  {2, 5},   {154, 5},
    {107, 3}, {144, 8}, {143, 8}, {153, 8}, {203, 5}, {206, 5}, {148, 5}, {142, 5}, {211, 8},
    {205, 4}, {15, 10}, {23, 10}, {43, 10}, {49, 10}, {72, 10}, {85, 10},
};
constexpr TraitWeight kFaction12Captain[] = {
    {24, 15}, {67, 15}, {9, 15},  {12, 5},  {58, 5},  {38, 5},  {2, 5},   {154, 5}, {144, 8}, {143, 8}, {153, 8},
    {203, 5}, {206, 5}, {148, 5}, {142, 5}, {211, 8}, {15, 10}, {23, 10}, {43, 10}, {49, 10}, {72, 10},
};
// The six traits that every recruit table above also holds at weight 10. A faction without a row
// in kFactionTraits rolls among these alone.
constexpr TraitWeight kFactionOtherRecruit[] = {
    {15, 10}, {23, 10}, {43, 10}, {49, 10}, {72, 10}, {85, 10},
};
// The common recruit traits less 85, which no captain table holds.
constexpr TraitWeight kFactionOtherCaptain[] = {
    {15, 10}, {23, 10}, {43, 10}, {49, 10}, {72, 10},
};

// A view of one of the arrays above, so that tables of different lengths can share a type. It does
// not own the entries.
struct TraitTable {
    const TraitWeight* entries;
    size_t size;
};

// Taking the array by reference lets the compiler supply N, so the size cannot drift from the list
// when entries are added. Only the pointer is kept, so the array must outlive the table, as the
// namespace constants here do.
template <size_t N>
constexpr TraitTable tableOf(const TraitWeight (&entries)[N]) {
    return {entries, N};
}

struct FactionTraits {
    int faction;
    TraitTable recruit;
    TraitTable captain;
};

// Rows are found by their faction number and not by position, because the numbers have a gap: 12
// follows 9. A new faction needs a row here, or it gets the common tables.
constexpr FactionTraits kFactionTraits[] = {
    {0, tableOf(kFaction0Recruit), tableOf(kFaction0Captain)},
    {1, tableOf(kFaction1Recruit), tableOf(kFaction1Captain)},
    {2, tableOf(kFaction2Recruit), tableOf(kFaction2Captain)},
    {3, tableOf(kFaction3Recruit), tableOf(kFaction3Captain)},
    {4, tableOf(kFaction4Recruit), tableOf(kFaction4Captain)},
    {5, tableOf(kFaction5Recruit), tableOf(kFaction5Captain)},
    {6, tableOf(kFaction6Recruit), tableOf(kFaction6Captain)},
    {7, tableOf(kFaction7Recruit), tableOf(kFaction7Captain)},
    {8, tableOf(kFaction8Recruit), tableOf(kFaction8Captain)},
    {9, tableOf(kFaction9Recruit), tableOf(kFaction9Captain)},
    {12, tableOf(kFaction12Recruit), tableOf(kFaction12Captain)},
};

// Searches the rows in order and falls back to the common tables for a number without a row, such
// as 10 or 11, so the roller is filled whatever the faction.
TraitTable factionTable(int faction, bool captain) {
    for (const FactionTraits& traits : kFactionTraits) {
        if (traits.faction == faction) {
            return captain ? traits.captain : traits.recruit;
        }
    }
    return captain ? tableOf(kFactionOtherCaptain) : tableOf(kFactionOtherRecruit);
}

// Fills the roller from a table; later entries of a trait replace earlier ones.
void addTraits(KVEWeightedRoller* roller, TraitTable table) {
    for (size_t i = 0; i < table.size; ++i) {
        roller->setWeight(table.entries[i].trait, table.entries[i].weight);
    }
}

// The entries marked for recruits only are set only when not rolling a captain.
struct ZoneTraitFiller {
    KVEWeightedRoller* roller;
    bool captain;

    // Can be const although it changes weights, because the roller is only pointed to and belongs
    // to the function that fills it.
    void set(int trait, int weight) const { roller->setWeight(trait, weight); }
    void setForRecruit(int trait, int weight) const {
        if (!captain) {
            roller->setWeight(trait, weight);
        }
    }
};

// Expects the base weights to be set already. Ratings 4 to 6 match neither branch and leave them
// as they are; the danger, military and government steps have the same neutral middle.
void addEconomyTraits(const ZoneTraitFiller& f, int econ) {
    if (econ <= 3) {
        // Several of these raise base weights: trait 3 goes from 10 to 15, 66 from 2 to 10 and 27
        // from 2 to 3. Trait 89 is set for captains too, although its base entry is for recruits
        // only.
        for (TraitWeight t : {TraitWeight{3, 15},
                              {89, 15},
                              {15, 15},
                              {24, 15},
                              {86, 10},
                              {137, 5},
                              {66, 10},
                              {77, 5},
                              {27, 3},
                              {185, 10},
                              {208, 5}}) {
            f.set(t.trait, t.weight);
        }
    } else if (econ >= 7) {
        // Takes trait 3, which the base list put in at 10, out of the roll. No later step sets it
        // again.
        f.set(3, 0);
        f.set(5, 15);
        f.set(104, 15);
        f.set(110, 15);
        f.setForRecruit(30, 15);
        f.set(71, 15);
        f.set(87, 15);
        f.set(206, 5);
        f.setForRecruit(45, 5);
        // Nested, so ratings from 9 up get this on top of the whole list for 7 and up.
        if (econ >= 9) {
            f.setForRecruit(105, 5);
        }
    }
}

void addDangerTraits(const ZoneTraitFiller& f, int danger) {
    if (danger <= 3) {
        f.set(43, 15);
        f.setForRecruit(103, 15);
        f.setForRecruit(45, 5);
        // Lowers trait 36 from the base 5 to 2 for a recruit, but gives it to a captain, who had
        // no entry for it. Zone type 7 later sets it to 5 for both.
        f.set(36, 2);
    } else if (danger >= 7) {
        for (TraitWeight t : {TraitWeight{20, 15}, {79, 15}, {88, 15}, {26, 15}, {2, 15}, {143, 10}, {40, 6}}) {
            f.set(t.trait, t.weight);
        }
        f.setForRecruit(78, 5);
        f.set(27, 3);
        f.set(184, 10);
        // The military step also sets trait 200 to 4. A zone high in both ratings still ends with
        // 4, not 8, since the second call replaces the first.
        f.set(200, 4);
        f.set(207, 4);
    }
}

void addMilitaryTraits(const ZoneTraitFiller& f, int military) {
    if (military <= 3) {
        f.set(62, 15);
        f.set(53, 15);
        // Overrides the 5 that a high economy or low danger rating may have set for trait 45, as
        // this step runs after both.
        f.setForRecruit(45, 10);
    } else if (military >= 7) {
        for (TraitWeight t : {TraitWeight{99, 15}, {72, 15}, {74, 15}, {81, 15}, {102, 15}, {141, 10}, {100, 5}}) {
            f.set(t.trait, t.weight);
        }
        f.setForRecruit(78, 5);
        f.set(200, 4);
        f.setForRecruit(210, 5);
    }
}

void addGovernmentTraits(const ZoneTraitFiller& f, int gov, int jobId) {
    if (gov <= 3) {
        for (TraitWeight t : {TraitWeight{1, 15}, {62, 15}, {14, 10}, {185, 10}, {208, 5}}) {
            f.set(t.trait, t.weight);
        }
    } else if (gov >= 7) {
        f.setForRecruit(47, 15);
        // Trait 98 is set nowhere else, neither in a faction table nor in another zone step, so
        // this test alone keeps it from job 27.
        if (jobId != 27) {
            f.set(98, 15);
        }
        f.set(101, 15);
        f.set(100, 5);
        f.set(206, 5);
        // The last word on trait 45: for a recruit in a zone with military 2 and government 8, the
        // military step sets 10 and this brings it back to 5.
        f.setForRecruit(45, 5);
    }
}

// Runs after the rating steps, so its weights win where both name a trait. Types outside 1 to 10
// add nothing.
void addZoneTypeTraits(const ZoneTraitFiller& f, int zoneType) {
    switch (zoneType) {
    case 1:
        f.set(43, 15);
        f.setForRecruit(47, 15);
        // Replaces the 10 that a danger rating of 7 or more gives trait 184, so such a zone ends
        // with 5.
        f.set(184, 5);
        break;
    case 2:
        f.set(20, 15);
        f.set(32, 15);
        f.set(204, 8);
        break;
    case 3:
        f.set(21, 15);
        f.set(20, 15);
        f.set(194, 3);
        f.set(204, 5);
        break;
    case 4:
        f.set(17, 15);
        f.set(88, 15);
        break;
    case 5:
        f.set(16, 15);
        f.set(19, 15);
        f.set(66, 10);
        break;
    case 6:
        for (TraitWeight t : {TraitWeight{65, 15}, {71, 15}, {54, 15}, {142, 10}, {185, 10}}) {
            f.set(t.trait, t.weight);
        }
        f.setForRecruit(213, 10);
        f.setForRecruit(196, 2);
        break;
    case 7:
        f.setForRecruit(4, 15);
        f.set(5, 15);
        f.set(36, 5);
        f.setForRecruit(47, 5);
        break;
    case 8:
        f.set(70, 15);
        f.set(62, 15);
        f.set(194, 3);
        break;
    case 9:
        // Trait 26 gets 25 here even if a high danger rating has already set it to 15.
        for (TraitWeight t : {TraitWeight{26, 25}, {23, 25}, {70, 15}, {143, 10}, {40, 10}, {185, 10}}) {
            f.set(t.trait, t.weight);
        }
        break;
    case 10:
        f.setForRecruit(28, 15);
        f.set(23, 25);
        f.set(144, 10);
        f.set(27, 3);
        f.set(184, 10);
        f.setForRecruit(212, 6);
        f.setForRecruit(213, 6);
        break;
    default:
        break;
    }
}

}  // namespace

// Uses a roller of its own, so the faction's weights never mix with those of the zone.
int rollFactionTrait(int faction, bool captain) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    addTraits(roller, factionTable(faction, captain));
    return roller->roll();
}

// The faction counts only for the first trait; the zone's ratings, its type and the job shape only
// the other two.
std::array<int, 3> rollRecruitTraits(const KVERecruitZone& zone, bool captain, int jobId) {
    int first = rollFactionTrait(zone.factionId, captain);

    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    ZoneTraitFiller f{roller, captain};
    // Base weights for every zone, set first so that the steps below can override them. Six of the
    // nine also hold for captains, so even with middling ratings and no matching zone type, at
    // least four entries remain for the third roll after two traits are zeroed.
    f.set(3, 10);
    f.setForRecruit(30, 10);
    f.set(37, 10);
    f.set(50, 3);
    f.setForRecruit(36, 5);
    f.set(27, 2);
    f.set(73, 10);
    f.set(66, 2);
    f.setForRecruit(89, 10);
    addEconomyTraits(f, zone.econRating);
    addDangerTraits(f, zone.dangerRating);
    addMilitaryTraits(f, zone.militaryRating);
    addGovernmentTraits(f, zone.govRating, jobId);
    addZoneTypeTraits(f, zone.zoneType);

    // Must follow all the fill steps, or one of them could put the trait back. If the faction roll
    // gave 43 and danger is 2, the danger step sets 43 to 15 and this line clears it again.
    roller->setWeight(first, 0);
    int second = roller->roll();
    // Keeps the third roll from repeating the second; the first is still at 0, so the three ids
    // differ.
    roller->setWeight(second, 0);
    int third = roller->roll();
    return {first, second, third};
}

// Copies the six values the rules read and passes them on, so a map zone and a plain record follow
// the same rules. A rule that needs another zone value needs a field in KVERecruitZone and a line
// here.
std::array<int, 3> rollRecruitTraits(const KVEMapZoneModelBase& zone, bool captain, int jobId) {
    KVERecruitZone plain;
    plain.factionId = zone.getFactionId();
    plain.zoneType = zone.getZoneType();
    plain.econRating = zone.getEconRating();
    plain.dangerRating = zone.getDangerRating();
    plain.militaryRating = zone.getMilitaryRating();
    plain.govRating = zone.getGovRating();
    return rollRecruitTraits(plain, captain, jobId);
}

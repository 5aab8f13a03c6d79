/*
 * Computes the game's rule numbers from ids, ratings and rumor types, mostly through switches and
 * small tables that fall back to a fixed answer for ids they do not list. The overloads that take
 * rows pull the values out, reading a null rumor as type 0, and pass them to the plain-value
 * overloads, where the arithmetic is. Commodity access goes through one table of getter and setter
 * pointers indexed by resource id. The state shared between calls is the set of four caps:
 * setArmorShieldCaps has to run before armorReduction and shieldReduction can give a positive
 * result.
 */
#include "rules/GameValues.h"

#include "models/KVEGameZoneEconModelBase.h"
#include "models/KVEMapPlanetModelBase.h"
#include "models/KVEMapZoneModelBase.h"
#include "models/KVERumorPlanetModelBase.h"
#include "models/KVERumorQuadrantModelBase.h"
#include "models/KVERumorZoneModelBase.h"
#include "models/KVXGameDataModel.h"
#include "models/GameRandom.h"
#include "models/KVEWeightedRoller.h"

#include <algorithm>
#include <cmath>

namespace {

// Armor and shield caps in percent; 0 until the main menu loads them.
int gArmorCurveCap = 0;
// Limits the final sum, so while it is still 0 a positive reduction is cut to 0.
int gArmorTotalCap = 0;
int gShieldCurveCap = 0;
int gShieldTotalCap = 0;

// Adds a flat bonus to a curve with diminishing returns and answers a fraction, not a percentage.
// With slope 0.06, rating 10, bonus 10, curve cap 30 and total cap 50, the curve gives 0.6 / 1.6 =
// 0.375, is cut to 0.30, and the result is 0.40.
float damageReduction(float slope, int rating, int bonusPercent, int curveCap, int totalCap) {
    // The absolute value keeps the divisor at 1 or more, so a negative rating mirrors the positive
    // one (rating -10 at slope 0.06 gives -0.375) instead of dividing by a number near zero.
    float curve = slope * rating / (1.0f + slope * std::fabs(static_cast<float>(rating)));
    // The curve is capped before the bonus is added, so a bonus can lift the result past the curve
    // cap but not past the total cap. Nothing limits it from below.
    float reduction = bonusPercent / 100.0f + std::min(curveCap / 100.0f, curve);
    return std::min(totalCap / 100.0f, reduction);
}

// Ratings 6 and 7 share the default of 15 with every rating not listed.
int fuelBaseByStarport(int starportRating) {
    switch (starportRating) {
    case 2:
        return 20;
    case 3:
        return 19;
    case 4:
        return 17;
    case 5:
        return 16;
    case 8:
        return 13;
    case 9:
        return 11;
    case 10:
        return 9;
    default:
        return 15;
    }
}

// A signed change to the unit price; types not listed leave it alone.
int fuelChangeByZoneType(int zoneType) {
    switch (zoneType) {
    case 2:
        return 4;
    case 4:
        return -4;
    case 6:
        return -2;
    case 7:
        return 2;
    case 8:
        return 5;
    case 10:
        return -5;
    default:
        return 0;
    }
}

// A rumor row's type; no row reads as type 0, no rumor.
template <class Rumor>
int rumorTypeOf(const Rumor* rumor) {
    return rumor != nullptr ? rumor->getRumorType() : 0;
}

// A quadrant or system rumor raises the fuel price only when it is a stored
// row: the single-row readers answer id -1 when nothing matched.
template <class Rumor>
bool rumorStored(const Rumor* rumor) {
    return rumor != nullptr && rumor->getId() > 0;
}

// The economy row's double columns in column order, which is resource-id
// order: ids 1 to 61 are entries 0 to 60; the last entry (RareRes12) has
// no id. The list is expanded from the row's own column description.
struct CommodityField {
    // Both pointers of an entry must name the same column, since adding to a commodity reads
    // through one and writes through the other.
    double (KVEGameZoneEconModelBase::*get)() const;
    void (KVEGameZoneEconModelBase::*set)(double);
};
// The column list is included inside the initializer with the integer columns expanding to
// nothing, so just the real columns become entries. Their position is the resource id, so a real
// column inserted in the middle renumbers all goods after it.
const CommodityField kCommodityFields[] = {
#define TABLE_NAME(table)
#define COLUMN_INT_DEFAULTS(col, Acc, initial, nullValue)
#define COLUMN_REAL_DEFAULTS(col, Acc, initial, nullValue) \
    {&KVEGameZoneEconModelBase::get##Acc, &KVEGameZoneEconModelBase::set##Acc},
#include "models/columns/KVEGameZoneEconColumns.h"
#undef TABLE_NAME
#undef COLUMN_INT_DEFAULTS
#undef COLUMN_REAL_DEFAULTS
};
constexpr int kCommodityCount = 61;
// Stops the build when a real column is added or removed; a mere reordering passes unnoticed and
// shifts the ids.
static_assert(sizeof(kCommodityFields) / sizeof(kCommodityFields[0]) == kCommodityCount + 1,
              "GameZoneEcon holds 61 commodities and RareRes12");

// Id 1 answers entry 0 and id 61 entry 60. Id 62 answers null although an entry 61 exists, so
// callers must test the result.
const CommodityField* commodityField(int resourceId) {
    return resourceId >= 1 && resourceId <= kCommodityCount ? &kCommodityFields[resourceId - 1] : nullptr;
}

// Reads entry faction - 1 of a per-faction table, 0 for other factions.
template <int N>
int byFaction(const int (&table)[N], int faction) {
    // N comes from the table itself, so a nine-entry table answers 0 for faction 10 while a
    // twelve-entry one still serves it.
    return faction >= 1 && faction <= N ? table[faction - 1] : 0;
}

}  // namespace

int normalizeFactionId(int faction) {
    return faction == 13 ? 0 : faction;
}

bool isXenoFaction(int faction) {
    return faction == 50 || faction == 51;
}

bool isXenoFactionAlt(int faction) {
    return isXenoFaction(faction);
}

// The upper end of each band is inclusive: level 7 gives 1, level 8 gives 2, and 38 or more gives
// 6.
int specialistGearCrewLimit(int captainLevel) {
    if (captainLevel <= 4) return 0;
    if (captainLevel <= 7) return 1;
    if (captainLevel <= 11) return 2;
    if (captainLevel <= 15) return 3;
    if (captainLevel <= 31) return 4;
    if (captainLevel <= 37) return 5;
    return 6;
}

// Passes a weight for all nine types on each call, 0 for those that do not match. A faction
// outside 1 to 9 therefore leaves all nine at 0.
void setFactionContactType(KVEWeightedRoller* roller, int faction, int /*unused*/, bool restricted) {
    static const int kOwnContactTypes[] = {63, 62, 44, 61, 60, 22, 59, 26, 31};
    for (int owner = 1; owner <= 9; ++owner) {
        // A barred faction gets no substitute: with restricted set and faction 3, all nine weights
        // are 0.
        bool barred = restricted && (owner == 2 || owner == 3 || owner == 6 || owner == 8 || owner == 9);
        int weight = owner == faction && !barred ? 20 : 0;
        roller->setWeight(kOwnContactTypes[owner - 1], weight);
    }
}

int twiceMin(int a, int b) {
    return 2 * std::min(a, b);
}

// The two early answers ignore the cap, and they ensure that the half passed to the roll below is
// at least 1.
int boundedHalfPlusRandomHalf(int x, int cap) {
    if (x <= 0) {
        return 1;
    }
    if (x <= 2) {
        return x;
    }
    // Integer division drops the odd point: x = 9 gives half 4, so the result is 4 plus a roll of
    // 1 to 4, then capped.
    int half = x / 2;
    return std::min(half + randomFrom1(half), cap);
}

int crewFightXp(int combatTurn) {
    static const int kXp[] = {35, 33, 31, 29, 25, 21, 19, 13, 9};
    return combatTurn >= 1 && combatTurn <= 9 ? kXp[combatTurn - 1] : 5;
}

int talentRetrainCost(int difficulty, int level) {
    static const int kBase[] = {3000, 2500, 2500, 2500, 2750, 3000, 5000, 7500};
    int cost = difficulty >= 0 && difficulty <= 7 ? kBase[difficulty] : 2500;
    // Level 8 adds nothing, level 9 adds 5400 - 4200 = 1200, and each further level adds 600.
    if (level >= 9) {
        cost += level * 600 - 4200;
    }
    return cost;
}

// A job without a pair in the faction's table keeps its own id, as does any job of a faction other
// than 50 and 51. Job 5, for example, becomes 2013 for faction 51 but stays 5 for faction 50.
int xenoJobType(int jobType, int faction) {
    struct JobPair {
        int job, xenoJob;
    };
    static const JobPair kRoviru[] = {{1, 2006}, {3, 2007}, {4, 2005},  {5, 2013},  {6, 2011},
                                      {7, 2013}, {8, 2010}, {11, 2011}, {16, 2008}, {24, 2009}};
    static const JobPair kDaruru[] = {{1, 1006}, {3, 1007},  {4, 1005},  {6, 1012}, {7, 5},
                                      {8, 1013}, {11, 1012}, {16, 1009}, {24, 1010}};
    // The parameter is generic because the two tables differ in length and so in array type.
    auto lookUp = [jobType](const auto& pairs) {
        for (const JobPair& pair : pairs) {
            if (pair.job == jobType) {
                return pair.xenoJob;
            }
        }
        return jobType;
    };
    if (faction == 51) return lookUp(kRoviru);
    if (faction == 50) return lookUp(kDaruru);
    return jobType;
}

int craftTalentValue(int talentType, int actionPoints) {
    // Zero and negative points are settled before the talent is looked at, so even an unknown
    // talent answers 1 at zero points. This also keeps the table indexes below from going
    // negative.
    if (actionPoints == 0) return 1;
    if (actionPoints < 0) return 0;
    switch (talentType) {
    case 471:
    case 477:
    case 482:
        return 8;
    case 447:
    case 454:
    case 670:
    case 671: {
        static const int kValues[] = {3, 6, 2};
        return actionPoints <= 3 ? kValues[actionPoints - 1] : -1;
    }
    case 458:
    case 459:
    case 464:
    case 465:
    case 470:
    case 472:
    case 476:
    case 481: {
        static const int kValues[] = {3, 4, 2};
        return actionPoints <= 3 ? kValues[actionPoints - 1] : -1;
    }
    default:
        return -1;
    }
}

// Applies the zone rumor first, then the quadrant, then the system, and limits to 1 to 10 at the
// end. The order shows in the result: law 8 with zone rumor 3 becomes 10, quadrant rumor 2 makes
// it 11, and system rumor 2 brings it to 8; limiting after each step would give 7.
int effectiveTradeLaw(int lawType, int quadrantRumorType, int systemRumorType, int zoneRumorType) {
    int law = lawType;
    switch (zoneRumorType) {
    case 3:
        law = law > 5 ? 10 : law + 5;
        break;
    case 7:
    case 20:
        law = law >= 6 ? law - 5 : 1;
        break;
    case 15:
    case 16:
        if (law == 10) law = 9;
        break;
    case 18:
        law = law > 5 ? law - 4 : 1;
        break;
    default:
        break;
    }
    if (quadrantRumorType == 2) law += 1;
    if (quadrantRumorType == 4) law -= 1;
    switch (systemRumorType) {
    case 1:
        law += 1;
        break;
    case 2:
    case 6:
        law -= 3;
        break;
    case 3:
        law -= 1;
        break;
    case 7:
        if (law == 10) return 9;
        break;
    default:
        break;
    }
    if (law < 2) return 1;
    if (law > 9) return 10;
    return law;
}

int effectiveStarportRating(int starportRating, int zoneRumorType) {
    // Raises a poor port to 6 and leaves a better one as it is.
    return zoneRumorType == 9 ? std::max(starportRating, 6) : starportRating;
}

int effectiveSpiceRating(int spiceRating, int zoneRumorType) {
    if (zoneRumorType == 18) return std::max(spiceRating, 7);
    if (zoneRumorType == 19) return std::min(spiceRating + 2, 10);
    return spiceRating;
}

int effectiveTradeLaw(const KVEMapZoneModelBase& zone, const KVERumorQuadrantModelBase* quadrantRumor,
                      const KVERumorPlanetModelBase* systemRumor, const KVERumorZoneModelBase* zoneRumor) {
    return effectiveTradeLaw(zone.getLawType(), rumorTypeOf(quadrantRumor), rumorTypeOf(systemRumor),
                             rumorTypeOf(zoneRumor));
}

int effectiveStarportRating(const KVEMapZoneModelBase& zone, const KVERumorZoneModelBase* zoneRumor) {
    return effectiveStarportRating(zone.getStarportRating(), rumorTypeOf(zoneRumor));
}

int effectiveSpiceRating(const KVEMapZoneModelBase& zone, const KVERumorZoneModelBase* zoneRumor) {
    return effectiveSpiceRating(zone.getSpiceRating(), rumorTypeOf(zoneRumor));
}

int fuelPricePerUnit(const KVXGameDataModel& gameData, const KVEMapZoneModelBase& zone,
                     const KVEMapPlanetModelBase& world, const KVERumorQuadrantModelBase* quadrantRumor,
                     const KVERumorPlanetModelBase* systemRumor, const KVERumorZoneModelBase* zoneRumor) {
    // The ratings are copied as stored, not through the effective forms above; a zone rumor
    // reaches the price only by its type.
    KVEFuelPriceFactors f;
    f.hostileIndex = gameData.getHostileIndex();
    f.starportRating = zone.getStarportRating();
    f.econRating = zone.getEconRating();
    f.militaryRating = zone.getMilitaryRating();
    f.lawType = zone.getLawType();
    f.zoneType = zone.getZoneType();
    f.factionId = zone.getFactionId();
    f.worldDanger = world.getDanger();
    f.worldAtmosphere = world.getAtmosphere();
    f.quadrantRumor = rumorStored(quadrantRumor);
    f.systemRumor = rumorStored(systemRumor);
    f.zoneRumorType = rumorTypeOf(zoneRumor);
    return fuelPricePerUnit(f);
}

// Sums whole-number adjustments, then scales. Starport 6 starts at 15, no zone rumor adds 3, zone
// type 10 takes 5 off, and faction 5 takes off 1 more, leaving 12; a hostile index of 1.5 makes
// that 18.
int fuelPricePerUnit(const KVEFuelPriceFactors& f) {
    int value = fuelBaseByStarport(f.starportRating);
    if (f.econRating > 6) value -= 1;
    if (f.worldDanger > 6) value += 2;
    if (f.worldAtmosphere >= 5 && f.worldAtmosphere <= 7) value -= 1;
    if (f.militaryRating > 5) value -= 2;
    if (f.lawType >= 4 && f.lawType <= 6) value -= 1;
    if (f.quadrantRumor) value += 2;
    if (f.systemRumor) value += 2;
    switch (f.zoneRumorType) {
    case 2:
    case 8:
    case 9:
        value -= 3;
        break;
    case 20:
        value += 6;
        break;
    default:
        // Type 0 lands here too, so a zone without a rumor also pays the 3.
        value += 3;
        break;
    }
    value += fuelChangeByZoneType(f.zoneType);
    if (f.factionId == 5) {
        // A tenth of the price so far, rounded down but at least 1: 25 loses 2, and 8 loses 1. It
        // must come after the other adjustments to be taken from their sum.
        value -= std::max(1, static_cast<int>(0.1 * value));
    }
    // The floor of 3 applies before the index, so an index below 1 can still bring the price under
    // 3.
    return static_cast<int>(f.hostileIndex * std::max(value, 3));
}

void setArmorShieldCaps(int armorCurve, int armorTotal, int shieldCurve, int shieldTotal) {
    gArmorCurveCap = armorCurve;
    gArmorTotalCap = armorTotal;
    gShieldCurveCap = shieldCurve;
    gShieldTotalCap = shieldTotal;
}

int armorCurveCap() {
    return gArmorCurveCap;
}
int armorTotalCap() {
    return gArmorTotalCap;
}
int shieldCurveCap() {
    return gShieldCurveCap;
}
int shieldTotalCap() {
    return gShieldTotalCap;
}

float armorReduction(int armorRating, int bonusPercent) {
    // The steeper slope makes armor pay off faster: rating 10 gives 0.375 here and about 0.23 for
    // a shield, before caps and bonus.
    return damageReduction(0.06f, armorRating, bonusPercent, gArmorCurveCap, gArmorTotalCap);
}

float shieldReduction(int shieldRating, int bonusPercent) {
    return damageReduction(0.03f, shieldRating, bonusPercent, gShieldCurveCap, gShieldTotalCap);
}

// Influence 20 to 50 keeps the middle price. Reputation thresholds are exclusive, so exactly 100
// still pays 70 percent.
int introductionPrice(int reputation, int percentOff, int influence) {
    int base = influence > 50 ? 12000 : influence < 20 ? 8000 : 10000;
    if (reputation > 100) {
        base = static_cast<int>(base * 0.6);
    } else if (reputation > 75) {
        base = static_cast<int>(base * 0.7);
    } else if (reputation > 50) {
        base = static_cast<int>(base * 0.8);
    } else if (reputation > 25) {
        base = static_cast<int>(base * 0.9);
    }
    // Only half of percentOff counts: reputation 80 and influence 30 give 7000, and 50 percent off
    // makes it 7000 * 0.75 = 5250.
    return static_cast<int>((1.0f - percentOff / 200.0f) * base);
}

int rareGoodsRestockTurns(int serviceLevel) {
    static const int kTurns[] = {1380, 1220, 1024, 780, 520, 380, 260};
    // Level 2 is the first entry; levels outside 2 to 8 wait the longest.
    return serviceLevel >= 2 && serviceLevel <= 8 ? kTurns[serviceLevel - 2] : 1560;
}

double rareGoodsPriceFactor(int serviceLevel) {
    static const double kFactors[] = {0.95, 0.92, 0.90, 0.88, 0.86, 0.84, 0.80};
    return serviceLevel >= 2 && serviceLevel <= 8 ? kFactors[serviceLevel - 2] : 1.0;
}

// Faction 3 answers 80 for action 92 and 40 for action 82. The first table ends at faction 9, so
// factions 10 to 12 get 0 there, while other actions answer 30 whatever the faction.
int factionRepCap(int faction, int actionType) {
    static const int kRareGoods[] = {100, 55, 80, 65, 90, 50, 100, 65, 50};
    static const int kIntel[] = {30, 30, 40, 30, 20, 40, 30, 30, 30, 30, 30, 30};
    if (actionType == 92) return byFaction(kRareGoods, faction);
    if (actionType == 82) return byFaction(kIntel, faction);
    return 30;
}

int contactRepCap(int faction, int actionType) {
    static const int kIntel[] = {50, 40, 60, 50, 40, 30, 40, 50, 40, 20, 40, 30};
    return actionType == 82 ? byFaction(kIntel, faction) : 30;
}

double commodityValue(const KVEGameZoneEconModelBase& econ, int resourceId) {
    const CommodityField* field = commodityField(resourceId);
    return field != nullptr ? (econ.*field->get)() : 0.0;
}

// The sum is stored and returned without any limit.
double addCommodityValue(KVEGameZoneEconModelBase& econ, int resourceId, double delta) {
    const CommodityField* field = commodityField(resourceId);
    if (field == nullptr) return delta;
    double value = (econ.*field->get)() + delta;
    (econ.*field->set)(value);
    return value;
}

// Answers the value even for an unknown id, so the result does not tell whether the row changed.
double setCommodityValue(KVEGameZoneEconModelBase& econ, int resourceId, double value) {
    const CommodityField* field = commodityField(resourceId);
    if (field != nullptr) (econ.*field->set)(value);
    return value;
}

bool saveSlotsClosed(int defeatMode, int turn) {
    return defeatMode == kPermadeathDefeatMode && turn > kLastSaveSlotTurn;
}

// Derived numbers of the rules: faction ids, caps and costs, the effective
// trade law, starport and spice ratings of a zone under its rumors, the fuel
// price, armor and shield damage reduction, introduction and rare-goods
// prices, reputation ceilings and a zone economy row's value per commodity.
// Stateless apart from the four armor and shield caps, which the main menu
// loads from the game data at start. Each zone rule comes in two forms: on
// plain values, and on the rows the screens hold, which reads the values
// out of the rows and answers the plain form.
#pragma once

class KVEGameZoneEconModelBase;
class KVEMapPlanetModelBase;
class KVEMapZoneModelBase;
class KVERumorPlanetModelBase;
class KVERumorQuadrantModelBase;
class KVERumorZoneModelBase;
class KVEWeightedRoller;
class KVXGameDataModel;

// Factions: 13 counts as Independent; 50 and 51 are the xeno factions.
int normalizeFactionId(int faction);
bool isXenoFaction(int faction);
bool isXenoFactionAlt(int faction);

// Save slots: a captain-permadeath game (defeat mode 2) can be copied to a
// slot only up to turn 154 (210.15 AE).
constexpr int kPermadeathDefeatMode = 2;
constexpr int kLastSaveSlotTurn = 154;
bool saveSlotsClosed(int defeatMode, int turn);

// Crew counts, dice and experience.
int specialistGearCrewLimit(int captainLevel);
// Weights the nine factions' own contact types: 20 for the faction's, 0 else.
void setFactionContactType(KVEWeightedRoller* roller, int faction, int unused, bool restricted);
int twiceMin(int a, int b);
int boundedHalfPlusRandomHalf(int x, int cap);
int crewFightXp(int combatTurn);
int talentRetrainCost(int difficulty, int level);
int xenoJobType(int jobType, int faction);
int craftTalentValue(int talentType, int actionPoints);

// A zone's ratings under its rumors; a rumor type of 0 means no rumor.
int effectiveTradeLaw(int lawType, int quadrantRumorType, int systemRumorType, int zoneRumorType);
int effectiveStarportRating(int starportRating, int zoneRumorType);
int effectiveSpiceRating(int spiceRating, int zoneRumorType);
// The same on the zone's row and its rumor rows; a null rumor means none.
int effectiveTradeLaw(const KVEMapZoneModelBase& zone, const KVERumorQuadrantModelBase* quadrantRumor,
                      const KVERumorPlanetModelBase* systemRumor, const KVERumorZoneModelBase* zoneRumor);
int effectiveStarportRating(const KVEMapZoneModelBase& zone, const KVERumorZoneModelBase* zoneRumor);
int effectiveSpiceRating(const KVEMapZoneModelBase& zone, const KVERumorZoneModelBase* zoneRumor);

// What the fuel price reads of the game data, the zone, its world and rumors.
struct KVEFuelPriceFactors {
    double hostileIndex = 1.0;
    int starportRating = 0;
    int econRating = 0;
    int militaryRating = 0;
    int lawType = 0;
    int zoneType = 0;
    int factionId = 0;
    int worldDanger = 0;
    int worldAtmosphere = 0;
    bool quadrantRumor = false;  // a quadrant rumor with an id above 0
    bool systemRumor = false;    // likewise for the system
    int zoneRumorType = 0;       // 0 = no zone rumor
};
int fuelPricePerUnit(const KVEFuelPriceFactors& factors);
// The same on the rows: the captain's game data, the zone, the world it lies
// on and the rumors (null: none; a quadrant or system rumor counts only with
// an id above 0).
int fuelPricePerUnit(const KVXGameDataModel& gameData, const KVEMapZoneModelBase& zone,
                     const KVEMapPlanetModelBase& world, const KVERumorQuadrantModelBase* quadrantRumor,
                     const KVERumorPlanetModelBase* systemRumor, const KVERumorZoneModelBase* zoneRumor);

// Armor and shield caps in percent (game-data Config rows 200 to 203).
void setArmorShieldCaps(int armorCurveCap, int armorTotalCap, int shieldCurveCap, int shieldTotalCap);
int armorCurveCap();
int armorTotalCap();
int shieldCurveCap();
int shieldTotalCap();
// The fraction of damage removed by a rating plus a bonus in percent.
float armorReduction(int armorRating, int bonusPercent);
float shieldReduction(int shieldRating, int bonusPercent);

// Prices and reputation ceilings of contacts.
int introductionPrice(int reputation, int percentOff, int influence);
int rareGoodsRestockTurns(int serviceLevel);
double rareGoodsPriceFactor(int serviceLevel);
int factionRepCap(int faction, int actionType);
int contactRepCap(int faction, int actionType);

// A zone economy row's price modifier by resource id: 1 to 59 the goods
// columns in order (Biowaste to RareRes9), 60 RareRes10, 61 RareRes11. Any
// other id reads 0.0 and changes nothing (adding answers the delta).
double commodityValue(const KVEGameZoneEconModelBase& econ, int resourceId);
double addCommodityValue(KVEGameZoneEconModelBase& econ, int resourceId, double delta);
double setCommodityValue(KVEGameZoneEconModelBase& econ, int resourceId, double value);

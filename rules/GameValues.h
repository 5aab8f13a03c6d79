// Derived numbers of the rules: faction ids, caps and costs, the effective
// trade law, starport and spice ratings of a zone under its rumors, the fuel
// price, armor and shield damage reduction, introduction and rare-goods
// prices and reputation ceilings. Stateless apart from the four armor and
// shield caps, which the main menu loads from the game data at start.
#pragma once

class KVEWeightedRoller;

// Factions: 13 counts as Independent; 50 and 51 are the xeno factions.
int normalizeFactionId(int faction);
bool isXenoFaction(int faction);
bool isXenoFactionAlt(int faction);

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

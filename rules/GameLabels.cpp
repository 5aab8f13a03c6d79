/*
 * Turns the numbers and keys the game stores into the short names, labels and picture names the
 * screens show. The usual path is a lookup of the id in a table of id and text rows, with a
 * fallback for ids that have no row. The exceptions build a file name from the id, search skill
 * keys by string, or add the failing number to the error text. Several tables share one numbering,
 * such as the faction names, short names and mottos, and must gain a row together. Built names use
 * frame text, while the tables hold fixed literals.
 */
#include "rules/GameLabels.h"

#include "rules/RulesText.h"
#include "rules/TextTable.h"

#include <cstring>

namespace {

// The ids 0 to 12, 50 and 51 recur in the short names, the mottos and hasBanner; a new faction
// needs all four, or its name shows with the fallback motto and the banner of faction 0.
constexpr IdText kFactionName[] = {
    {0, "Independent"},       {1, "Ve Vuviri Syndicate"}, {2, "Rezaz Syndicate"}, {3, "Syndicate Rychart"},
    {4, "House Vidive"},      {5, "Clan Javat"},          {6, "Steel Song"},      {7, "Clan Moklumnue"},
    {8, "Clan Alta Mesa"},    {9, "Clan Davuvo"},         {10, "Dadirer Order"},  {11, "Zudor Collective"},
    {12, "United Coalition"}, {50, "Daruru Xeno"},        {51, "Roviru Xeno"},
};

// Both xeno factions, 50 and 51, shorten to the same word, so this text can't tell them apart as
// the full name does.
constexpr IdText kFactionShortName[] = {
    {0, "Indie"},    {1, "Ve Vuviri"},  {2, "Rezaz"},      {3, "Rychart"},   {4, "Vidive"},
    {5, "Javat"},    {6, "Steel Song"}, {7, "Moklumnue"},  {8, "Alta Mesa"}, {9, "Davuvo"},
    {10, "Dadirer"}, {11, "Zudor"},     {12, "Coalition"}, {50, "Xeno"},     {51, "Xeno"},
};

// Factions 50 and 51 have rows of their own here, so they don't fall through to the lookup's
// "ERROR".
constexpr IdText kFactionMotto[] = {
    {0, "Freedom at any cost"},
    {1, "Prices are negotiable"},
    {2, "Through strength, peace"},
    {3, "No one owns secrets"},
    {4, "Nobility is earned"},
    {5, "Check before you dig"},
    {6, "Peace is an illusion"},
    {7, "Trade unites us all"},
    {8, "Superiority in flight"},
    {9, "We are all memories"},
    {10, "Faith guides every step"},
    {11, "Fighting for right"},
    {12, "Together we are united"},
    {50, ""},
    {51, ""},
};

// Holds just the factions that don't say family; the lookup's fallback supplies that word for the
// others.
constexpr IdText kKinWord[] = {
    {1, "cohort"},
    {2, "cohort"},
    {3, "cohort"},
    {10, "sect"},
};

// The same 17 words stand in kSkillKeyNames under string keys; renaming a skill in one table alone
// would show two names for it.
constexpr IdText kSkillName[] = {
    {1, "Pistols"}, {2, "Rifles"},   {3, "Blades"},     {4, "Evasion"},     {5, "Tactics"},      {6, "Stealth"},
    {7, "Pilot"},   {8, "Ship Ops"}, {9, "Gunnery"},    {10, "Repair"},     {11, "Electronics"}, {12, "Navigation"},
    {13, "Doctor"}, {14, "Command"}, {15, "Negotiate"}, {16, "Intimidate"}, {17, "Explore"},
};

constexpr IdText kAttributeName[] = {
    {1, "Strength"}, {2, "Quickness"}, {3, "Fortitude"}, {4, "Wisdom"}, {5, "Charisma"}, {6, "Resilience"},
};

constexpr IdText kRoleName[] = {
    {1, "Captain"},
    {2, "Officer"},
    {3, "Crew"},
};

// 15 and 16 have no row and read as the fallback. 50 and 51 repeat the numbers of the xeno
// factions, but this is a numbering of its own: type 5 is a Merchant, faction 5 is Clan Javat.
constexpr IdText kCharacterTypeName[] = {
    {1, "Bounty Hunter"}, {2, "Smuggler"},   {3, "Pirate"},       {4, "Military Officer"}, {5, "Merchant"},
    {6, "Explorer"},      {7, "Spy"},        {8, "Zealot"},       {9, "Scavenger"},        {10, "Assassin"},
    {11, "Diplomat"},     {12, "Commander"}, {13, "Xeno Hunter"}, {14, "Scientist"},       {17, "Blade Master"},
    {50, "Xeno"},         {51, "Xeno"},
};

constexpr IdText kSmallCraftTypeName[] = {
    {1, "Interdictor"},
    {2, "Bomber"},
    {3, "Shuttle"},
};

// Weapon types are numbered apart from the component categories: a railgun is type 4 here and
// category 13 in kComponentCategoryName.
constexpr IdText kShipWeaponTypeName[] = {
    {1, "Autocannon"},     {2, "Lance"},   {3, "Plasma Cannon"}, {4, "Railgun"},    {5, "Gravity Driver"},
    {6, "Missile System"}, {7, "Torpedo"}, {8, "HK Torpedo"},    {9, "Kados Bomb"}, {10, "Shrike Rocket"},
};

constexpr IdText kComponentSizeName[] = {
    {1, "Small"},
    {2, "Medium"},
    {3, "Large"},
};

// Holds the same ids as the short table, 1 to 27 and -10, and the two must stay level because
// componentSlotTypeName picks one by form. Slots 20 and 23 read alike. The -10 keeps Ship Health
// clear of the numbered slots.
constexpr IdText kComponentSlotTypeNameLong[] = {
    {1, "Bridge"},
    {2, "Cargo"},
    {3, "Engine"},
    {4, "Weapon"},
    {5, "Living Space"},
    {6, "Medical"},
    {7, "Launch Bay"},
    {8, "Structural"},
    {9, "Hyperwarp Drive"},
    {10, "Weapons Locker"},
    {11, "Sensors"},
    {12, "Ship Booster"},
    {13, "Mission Cargo"},
    {14, "Fuel Booster"},
    {15, "Exploration Mining Module"},
    {16, "Exploration Crew Module"},
    {17, "Exploration Ship Defense"},
    {18, "Exploration Intel Scanner"},
    {19, "Fuel Reclamation"},
    {20, "Orbital Crew Module"},
    {21, "Orbital Ship Defense"},
    {22, "Orbital Intel Scanner"},
    {23, "Orbital Crew Module"},
    {24, "Orbital Profit Booster"},
    {25, "Hangar Bay"},
    {26, "Offensive Booster"},
    {27, "Mass Reducer"},
    {-10, "Ship Health"},
};

// Folds slots that the long names mostly keep apart: 15, 16 and 17 all read Exploring, and 20, 21,
// 23 and 24 all read Orbital Ops. Code that has to know the slot must keep the number.
constexpr IdText kComponentSlotTypeNameShort[] = {
    {1, "Bridge"},       {2, "Cargo"},          {3, "Engine"},        {4, "Weapon"},       {5, "Quarters"},
    {6, "Medical"},      {7, "Launch Bay"},     {8, "Structure"},     {9, "Hyperwarp"},    {10, "W.Locker"},
    {11, "Sensors"},     {12, "Booster"},       {13, "Mission"},      {14, "Fuel Boost"},  {15, "Exploring"},
    {16, "Exploring"},   {17, "Exploring"},     {18, "Intel"},        {19, "Ops Fuel"},    {20, "Orbital Ops"},
    {21, "Orbital Ops"}, {22, "Orbital Intel"}, {23, "Orbital Ops"},  {24, "Orbital Ops"}, {25, "Hangar"},
    {26, "Offensive"},   {27, "Reduction"},     {-10, "Ship Health"},
};

// Ids 1 to 10, each with a picture in kZoneTypeIcon under the same number.
constexpr IdText kZoneTypeName[] = {
    {1, "Population"},           {2, "Farming"},           {3, "Mining"},   {4, "Refinery"},   {5, "Industrial"},
    {6, "High Tech Industrial"}, {7, "Luxury Population"}, {8, "Tradeway"}, {9, "Wilderness"}, {10, "Orbital Station"},
};

// Region kinds borrow six of these pictures, so a renamed file must be changed in kRegionKindIcon
// too.
constexpr IdText kZoneTypeIcon[] = {
    {1, "mapmark_zone_pop.png"},      {2, "mapmark_zone_farming.png"},    {3, "mapmark_zone_mining.png"},
    {4, "mapmark_zone_refinery.png"}, {5, "mapmark_zone_industrial.png"}, {6, "mapmark_zone_hightech.png"},
    {7, "mapmark_zone_luxpop.png"},   {8, "mapmark_zone_tradeway.png"},   {9, "mapmark_zone_wild.png"},
    {10, "mapmark_zone_orbital.png"},
};

// Ids run from 1 to 23 without a gap, so the next free one is 24.
constexpr IdText kZoneRumorName[] = {
    {1, "Shortage"},
    {2, "Surplus"},
    {3, "Embargo"},
    {4, "Tariffs"},
    {5, "Starport Closed"},
    {6, "Trade Suspended"},
    {7, "Civil Unrest"},
    {8, "Mercenaries"},
    {9, "Starport Boom"},
    {10, "Resource Rush"},
    {11, "Treasure Hunters"},
    {12, "Surface Storm"},
    {13, "Discovery"},
    {14, "Xeno Infestation"},
    {15, "First Infections"},
    {16, "Crimson Pox Outbreak"},
    {17, "Medical Shortage"},
    {18, "Spice Festival"},
    {19, "Academy Graduation"},
    {20, "Anti-Coalition Riots"},
    {21, "UDF Recruitment Drive"},
    {22, "Roviru Brood"},
    {23, "Razed"},
};

// Not the zone numbering, though the words overlap: farming is zone type 2 but region kind 4, and
// mining is 3 there and 2 here. Passing one number to the other's lookup gives a name that looks
// right and is not.
constexpr IdText kRegionKindName[] = {
    {1, "Population"}, {2, "Mining"},    {3, "Industrial"}, {4, "Farming"},
    {5, "Wasteland"},  {6, "Wasteland"}, {7, "Industrial"},
};

// Kinds 3 and 7 share the name Industrial but differ in picture, 7 taking the high tech one; kinds
// 5 and 6 share both name and picture.
constexpr IdText kRegionKindIcon[] = {
    {1, "mapmark_zone_pop.png"},      {2, "mapmark_zone_mining.png"}, {3, "mapmark_zone_industrial.png"},
    {4, "mapmark_zone_farming.png"},  {5, "mapmark_zone_wild.png"},   {6, "mapmark_zone_wild.png"},
    {7, "mapmark_zone_hightech.png"},
};

// The number grows as the galaxy empties: 2 is Maximum and 14 Minimum. From 3 on, ids share a word
// two by two (5 and 6 are both Standard), so the text can't be turned back into the number.
constexpr IdText kGalaxyDensityName[] = {
    {2, "Maximum"},      {3, "Packed"},    {4, "Packed"},   {5, "Standard"}, {6, "Standard"},
    {7, "Scattered"},    {8, "Scattered"}, {9, "Sparse"},   {10, "Sparse"},  {11, "Very Sparse"},
    {12, "Very Sparse"}, {13, "Minimum"},  {14, "Minimum"},
};

// These names carry no file ending, unlike the zone icons, and the fallback "zore_disabled" has
// the same form.
constexpr IdText kZoreMarkImage[] = {
    {1, "zore_gold_normal"},
    {2, "zore_red_normal"},
    {3, "zore_blue_normal"},
    {4, "zore_green_normal"},
};

// Options aren't sorted by size: 3 is 1280x720 and 6 is 3840x2160. The number names the row, so a
// new size takes the next id, 12, rather than a place in order; renumbering would change what an
// option means.
constexpr IdText kWindowSizeName[] = {
    {0, "1920x1080"}, {1, "1600x900"},  {2, "1440x900"},  {3, "1280x720"},  {4, "1600x1200"},  {5, "1920x1200"},
    {6, "3840x2160"}, {7, "2000x1125"}, {8, "2208x1242"}, {9, "1900x1050"}, {10, "2560x1440"}, {11, "2560x1080"},
};

// Finer than the slot types, with numbers of its own: four kinds of bridge are 1 to 4 here, while
// slot type 1 alone is Bridge. Category 7 has no row.
constexpr IdText kComponentCategoryName[] = {
    {1, "Standard Bridges"},
    {2, "Scout Bridges"},
    {3, "Capital Bridges"},
    {4, "Battle Bridges"},
    {5, "Cargo Holds"},
    {6, "Torpedoes"},
    {8, "Autocannons"},
    {9, "Gravcannons"},
    {10, "Lances"},
    {11, "Missiles"},
    {12, "Plasma Cannons"},
    {13, "Railguns"},
    {14, "Crew Barracks"},
    {15, "Officer Quarters"},
    {16, "Weapon Lockers"},
    {17, "Sensor Arrays"},
    {18, "Sig Dampeners"},
    {19, "Passenger Quarters"},
    {20, "Prison Cells"},
    {21, "Fuel Tanks"},
    {22, "Water-Fuel Reclamation"},
    {23, "Exploration Extractors"},
    {24, "Exploration EVA Protections"},
    {25, "Exploration Seals"},
    {26, "Exploration Surface Scanners"},
    {27, "Fuel Scoops"},
    {28, "Orbital Platings"},
    {29, "Orbital Coatings"},
    {30, "Orbital Signal Arrays"},
    {31, "Salvage EVA Decks"},
    {32, "Salvage Bay"},
    {33, "Medical Bay"},
    {34, "Mass Dampener"},
    {35, "Mass Modulator"},
    {36, "Mass Reducer"},
    {37, "Goltha Scanners"},
    {38, "Void Engines"},
    {39, "Hyperwarp Engines"},
    {40, "Launch Bays"},
    {41, "Armored Bulkheads"},
    {42, "Deflector Arrays"},
    {43, "Reinforced Structures"},
    {44, "Battle Prows"},
    {45, "Hull Plating"},
    {46, "Reactor Spike Modules"},
    {47, "Pilot Assists"},
    {48, "Nav Assists"},
    {49, "Defense Pattern Matrices"},
    {50, "Peak Velocity Matrices"},
    {51, "Pulse Boosters"},
    {52, "ECCM Screen Matrices"},
    {53, "C-Tak Interceptor Systems"},
    {54, "Boarding Assault Modules"},
    {55, "Targeting Matrices"},
    {56, "Interlocking Sensor Matrices"},
    {57, "Railtrak Guidance Matrices"},
    {58, "Hangar Bays"},
    {59, "Joint Precision Launchers"},
    {60, "Phase Inflectors"},
};

// Rows carry their id, so a lost row gives an error text for that good alone, where the price and
// description lists, which have no ids, would shift. No build check counts these 61 rows, so
// nothing reminds you to add a new good here.
constexpr IdText kResourceName[] = {
    {1, "Biomass"},
    {2, "Scrap"},
    {3, "Duranium"},
    {4, "Hydrogen Fuel"},
    {5, "Methane Fuel"},
    {6, "Leather"},
    {7, "Trichromium"},
    {8, "Sarkspar Ore"},
    {9, "Synthetic Food"},
    {10, "Valhydride"},
    {11, "Ursalite Ore"},
    {12, "Edible Plants"},
    {13, "Frozen Food"},
    {14, "Kambrinite Ore"},
    {15, "Grain"},
    {16, "Hydrocarbon Crude"},
    {17, "Raw Spice"},
    {18, "Duranthium Alloy"},
    {19, "Fertilizer"},
    {20, "Pesticides"},
    {21, "Vudka"},
    {22, "Ready To Eat Rations"},
    {23, "Carbonite Crystals"},
    {24, "Stronkium Alloy"},
    {25, "Hydrocarbon Fuel"},
    {26, "Electronic Components"},
    {27, "Basic Medicines"},
    {28, "Refined Ursalite"},
    {29, "Ferrochromium Alloy"},
    {30, "Polymer Ingots"},
    {31, "Refined Kambrinite"},
    {32, "Refined Spice"},
    {33, "Crystals"},
    {34, "Clothing"},
    {35, "Narcotic Spice"},
    {36, "Luxury Rations"},
    {37, "Water Purifiers"},
    {38, "Weapon Components"},
    {39, "Luxury Clothing"},
    {40, "Advanced Electronics"},
    {41, "Explosives"},
    {42, "Small Craft Components"},
    {43, "Advanced Medicines"},
    {44, "Power Generators"},
    {45, "Capital Ship Components"},
    {46, "Gas Processors"},
    {47, "Ore Extractors"},
    {48, "Terraforming Components"},
    {49, "Crop Harvesters"},
    {50, "Spice Extractors"},
    {51, "Daruru Xeno Artifacts"},
    {52, "Kaffange Royal Jelly"},
    {53, "Kongon Locusts"},
    {54, "Bexian Spice Tea"},
    {55, "Pruvia Blooms"},
    {56, "Cadavost Plating"},
    {57, "Kloxian Medical Bays"},
    {58, "Iridlaentine"},
    {59, "Travor Spice Wax"},
    {60, "Kraesline Shards"},
    {61, "Roviru Xeno Artifacts"},
};

// Labels group the action types, so many ids share a word: 1 to 9 and 24 to 26 all read SKILL
// SAVE. Crew and ship combat use -1 and -2. The numbering has gaps, 14 and 16 among them, and an
// id in a gap gives the lookup's fallback.
constexpr IdText kTalentActionTypeLabel[] = {
    {-2, "SHIP COMBAT"},  {-1, "CREW COMBAT"},  {1, "SKILL SAVE"},    {2, "SKILL SAVE"},    {3, "SKILL SAVE"},
    {4, "SKILL SAVE"},    {5, "SKILL SAVE"},    {6, "SKILL SAVE"},    {7, "SKILL SAVE"},    {8, "SKILL SAVE"},
    {9, "SKILL SAVE"},    {10, "MISSION"},      {11, "MISSION"},      {12, "MISSION"},      {13, "RECRUIT"},
    {15, "AT PORT"},      {18, "SPICE"},        {19, "XENO"},         {20, "STORM"},        {21, "PAY"},
    {24, "SKILL SAVE"},   {25, "SKILL SAVE"},   {26, "SKILL SAVE"},   {29, "ON INIT"},      {31, "RANK"},
    {32, "PERMIT"},       {33, "EDICT"},        {34, "TRAIT"},        {35, "JUMP"},         {36, "TRADE"},
    {37, "ARTIFACTS"},    {38, "SMUGGLE"},      {39, "ORBIT"},        {40, "XENO"},         {41, "DESERTER"},
    {42, "MUTINY"},       {43, "REPAIR"},       {44, "UPGRADE"},      {45, "NEW SHIP"},     {46, "METEOR"},
    {47, "WILD"},         {49, "ON DEATH"},     {51, "EXPLORE"},      {52, "EXPLORE"},      {53, "SPY"},
    {54, "SPY"},          {55, "PATROL"},       {56, "PATROL"},       {57, "BLOCKADE"},     {58, "BLOCKADE"},
    {60, "ESCAPE"},       {63, "LANDING"},      {64, "ENCOUNTER"},    {65, "SEARCHED"},     {66, "VICTORY"},
    {67, "DESTROY"},      {68, "VICTORY"},      {69, "VICTORY"},      {70, "ENCOUNTER"},    {71, "ENCOUNTER"},
    {72, "ENCOUNTER"},    {73, "ENCOUNTER"},    {74, "ENCOUNTER"},    {75, "SALVAGE"},      {76, "DESTROY"},
    {77, "BOARDING"},     {78, "VICTORY"},      {79, "SMUGGLE"},      {80, "SMUGGLE"},      {81, "DOCTOR"},
    {82, "INTEL"},        {83, "VICTORY"},      {84, "CONSCRIPT"},    {87, "RANSOM"},       {88, "CONFLICT"},
    {91, "INTRODUCTION"}, {92, "RTG"},          {93, "MISSION"},      {94, "SMUGGLE"},      {95, "TRADE"},
    {96, "TRADE"},        {97, "VICTORY"},      {101, "SALVAGE"},     {102, "SALVAGE"},     {103, "ENCOUNTER"},
    {105, "VICTORY"},     {106, "VICTORY"},     {108, "CRAFT LANDS"}, {109, "CRAFT DEATH"}, {111, "NEW CRAFT"},
    {112, "MAINT POINT"}, {113, "FLIGHT PLAN"}, {114, "BLOCKADE"},    {116, "DESTROY"},     {117, "REFUEL"},
    {118, "ENCOUNTER"},   {120, "SMUGGLE"},     {122, "SCIENCE"},     {123, "XENO"},        {124, "BOARDING"},
    {125, "PARDON"},
};

// A row keyed by string, as IdText is by number. The key must not be null, as skillKeyName passes
// it to strcmp.
struct KeyText {
    const char* key;
    const char* text;
};

// The keys don't always match the words shown: SKILLS_HEAVY_FIREARMS reads Rifles,
// SKILLS_LIGHT_FIREARMS Pistols and SKILLS_MELEE Blades. SKILLS_RANGED has no number in
// kSkillName; it covers pistols and rifles in one text.
constexpr KeyText kSkillKeyNames[] = {
    {"SKILLS_COMMAND", "Command"},       {"SKILLS_DOCTOR", "Doctor"},         {"SKILLS_ELECTRONICS", "Electronics"},
    {"SKILLS_EVASION", "Evasion"},       {"SKILLS_EXPLORER", "Explore"},      {"SKILLS_GUNNERY", "Gunnery"},
    {"SKILLS_HEAVY_FIREARMS", "Rifles"}, {"SKILLS_INTIMIDATE", "Intimidate"}, {"SKILLS_LIGHT_FIREARMS", "Pistols"},
    {"SKILLS_MELEE", "Blades"},          {"SKILLS_NAVIGATION", "Navigation"}, {"SKILLS_NEGOTIATE", "Negotiate"},
    {"SKILLS_PILOT", "Pilot"},           {"SKILLS_REPAIR", "Repair"},         {"SKILLS_SHIPOPS", "Ship Ops"},
    {"SKILLS_STEALTH", "Stealth"},       {"SKILLS_TACTICS", "Tactics"},       {"SKILLS_RANGED", "Pistols/Rifles"},
};

bool hasBanner(int faction) {
    // Repeats the ids of kFactionName by hand rather than searching it; 13 to 49 and negative ids
    // are refused.
    return (faction >= 0 && faction <= 12) || faction == 50 || faction == 51;
}

}  // namespace

// Answers "Unknown" for an id with no row, where the motto lookup answers "ERROR".
const char* factionName(int faction) {
    return textFor(kFactionName, faction, "Unknown");
}
const char* factionShortName(int faction) {
    return textFor(kFactionShortName, faction, "Unknown");
}
const char* factionMotto(int faction) {
    return textFor(kFactionMotto, faction, "ERROR");
}

const char* factionBannerImage(int faction) {
    // An id without a banner falls back to picture 0, so the name built belongs to a listed
    // faction: 51 gives banner_51.png, 20 gives banner_0.png.
    return frameTextFormat("banner_%d.png", hasBanner(faction) ? faction : 0);
}

// Follows the same rule as the large banner, so both sizes show the same faction for an id.
const char* factionSmallBannerImage(int faction) {
    return frameTextFormat("small_banner_%d.png", hasBanner(faction) ? faction : 0);
}

// Here the fallback is the ordinary answer, not an error: faction 4 has no row and reads "family",
// and so does an unknown id.
const char* kinWord(int faction) {
    return textFor(kKinWord, faction, "family");
}

const char* skillName(int skill) {
    return textFor(kSkillName, skill, "UNKNOWN (ERROR)");
}

// Walks the rows in order and returns at the first exact match; case counts, so "skills_pilot"
// gives "UNKNOWN".
const char* skillKeyName(const char* skillKey) {
    // strcmp may not be given a null pointer, so a null key goes straight to the fallback.
    if (skillKey != nullptr) {
        for (const KeyText& entry : kSkillKeyNames) {
            if (std::strcmp(entry.key, skillKey) == 0) {
                return entry.text;
            }
        }
    }
    return "UNKNOWN";
}

const char* attributeName(int attribute) {
    return textFor(kAttributeName, attribute, "ERROR");
}
const char* roleName(int role) {
    return textFor(kRoleName, role, "ERROR");
}
const char* characterTypeName(int characterType) {
    return textFor(kCharacterTypeName, characterType, "ERROR");
}
// The fallback is itself a fitting name, so an unlisted craft type still reads naturally.
const char* smallCraftTypeName(int craftType) {
    return textFor(kSmallCraftTypeName, craftType, "Small Craft");
}
const char* shipWeaponTypeName(int weaponType) {
    return textFor(kShipWeaponTypeName, weaponType, "ERROR");
}
const char* componentSizeName(int size) {
    return textFor(kComponentSizeName, size, "ERROR");
}

// Both tables know the same slots, so the form changes the wording alone: slot 10 is "W.Locker"
// when short and "Weapons Locker" when long.
const char* componentSlotTypeName(int slotType, bool shortForm) {
    return shortForm ? textFor(kComponentSlotTypeNameShort, slotType, "ERROR")
                     : textFor(kComponentSlotTypeNameLong, slotType, "ERROR");
}

const char* componentCategoryName(int category) {
    return textFor(kComponentCategoryName, category, "ERROR");
}

const char* resourceName(int resource) {
    // nullptr as the fallback marks a miss, so that the number can be put into the text: good 62
    // reads "ERROR (62)".
    const char* name = textFor(kResourceName, resource, nullptr);
    return name != nullptr ? name : frameTextFormat("ERROR (%d)", resource);
}

// Negative ids share the stash picture; 17 gives icon_resource_17.png. No table is consulted, so a
// new good needs a picture file of that name and no change here.
const char* resourceIcon(int resource) {
    return resource < 0 ? "icon_resource_stash.png" : frameTextFormat("icon_resource_%d.png", resource);
}

const char* zoneTypeName(int zoneType) {
    return textFor(kZoneTypeName, zoneType, "Error");
}
const char* zoneTypeIcon(int zoneType) {
    return textFor(kZoneTypeIcon, zoneType, "Error");
}
const char* zoneRumorName(int rumorType) {
    return textFor(kZoneRumorName, rumorType, "ERROR");
}
const char* regionKindName(int kind) {
    return textFor(kRegionKindName, kind, "");
}
const char* regionKindIcon(int kind) {
    return textFor(kRegionKindIcon, kind, "");
}
const char* galaxyDensityName(int density) {
    return textFor(kGalaxyDensityName, density, "");
}
// Numbers outside 1 to 4 get the disabled mark, so a caller needs no check of its own.
const char* zoreMarkImage(int zore) {
    return textFor(kZoreMarkImage, zore, "zore_disabled");
}
const char* talentActionTypeLabel(int actionType) {
    return textFor(kTalentActionTypeLabel, actionType, "");
}
// An unknown option reads as 1600x900, the text of option 1, so a stray number still names a
// listed size.
const char* windowSizeName(int option) {
    return textFor(kWindowSizeName, option, "1600x900");
}

/*
 * Turns small ratings into the words shown for them, one constant table per rating. Each public
 * function shifts or scales its rating to a table index, and one shared helper does the lookup and
 * supplies the fallback word. The results point to string literals, so they stay valid for the
 * whole run and must not be freed.
 */
#include "rules/WorldWords.h"

#include "rules/TextTable.h"

namespace {

// N is deduced from the table, so a word added at the end widens the accepted range by itself.
template <size_t N>
const char* wordAt(const char* const (&words)[N], int index) {
    // textAt compares the index as unsigned, so one test covers both ends: -1 becomes a huge
    // number and reads "ERROR" like an index past the end.
    return textAt(words, index, "ERROR");
}

// The position is the meaning in these tables: a word put in or taken out in the middle shifts all
// words after it. Repeats are deliberate entries, as types 2 and 3 both read "Desert World", so a
// word cannot be turned back into its number.
constexpr const char* kWorldTypes[] = {"Ice World",    "Desert World",    "Desert World",    "Garden World",
                                       "Garden World", "Oceanic World",   "Oceanic World",   "Jungle World",
                                       "Jungle World", "Radiation World", "Radiation World", "Molten World"};
constexpr const char* kWorldSizes[] = {"Tiny", "Small", "Standard", "Large", "Huge"};
constexpr const char* kAtmospheres[] = {"Hard Vacuum", "Vacuum", "Thin",       "Very Thin",   "Standard",
                                        "Standard",    "Dense",  "Very Dense", "Ultra Dense", "Extreme"};
// Eleven words for dangers 0 to 10.
constexpr const char* kPlanetDangers[] = {"Very Safe", "Safe",  "Harmless",  "Benign", "Normal",   "Tainted",
                                          "Hazardous", "Toxic", "Corrosive", "Deadly", "Insidious"};
constexpr const char* kPopulations[] = {"Uninhabited", "Frontier Camp", "Camp",          "Small Settlement",
                                        "Settlement",  "Outpost",       "Large Outpost", "Small City",
                                        "Large City",  "Dense Urban",   "Massive Urban"};
// Fifteen words for ratings 0 to 29, two ratings to a word. The three closing repeats cover
// ratings 24 to 29.
constexpr const char* kEconomies[] = {"None",          "Awful",  "Poor",        "Below Average", "Average",
                                      "Above Average", "Strong", "Very Strong", "Superior",      "Outstanding",
                                      "Exceptional",   "Famous", "Legendary",   "Legendary",     "Legendary"};
constexpr const char* kGovernments[] = {
    "None",         "Very Weak",          "Weak",        "Basic", "Average", "Strong", "Powerful", "Ever Present",
    "Police State", "Surveillance State", "Totalitarian"};
constexpr const char* kMilitaries[] = {"None",        "Very Weak",    "Weak",         "Basic",
                                       "Average",     "Standing FDF", "Large FDF",    "Powerful FDF",
                                       "Massive FDF", "System Wide",  "Quadrant Wide"};
constexpr const char* kSpices[] = {"None",           "Spice Trader",    "Spice Tent",   "Spice Tents",
                                   "Spice Den",      "Spice Dens",      "Spice Hall",   "Spice Halls",
                                   "Spice District", "Spice Districts", "Spice Capital"};
constexpr const char* kStarports[] = {"None",  "Primitive", "Frontier", "Poor",        "Standard", "Good",
                                      "Great", "Excellent", "Superior", "Outstanding", "Legendary"};
constexpr const char* kTradeLaws[] = {"None",      "Almost None", "Very Low",         "Low",     "Moderate",  "High",
                                      "Very High", "Restrictive", "Very Restrictive", "Extreme", "Ridiculous"};
constexpr const char* kExplorations[] = {"Empty",         "Boring",   "Looted", "Scavenged", "Common",    "Average",
                                         "Above Average", "Uncommon", "Rich",   "Very Rich", "Ultra Rich"};
constexpr const char* kRichness[] = {"Empty", "Barren",    "Looted", "Scavenged", "Scattered", "Average",
                                     "Dense", "Plentiful", "Rich",   "Abundant",  "Legendary"};
// Index 15 is "Radioactive" and index 23 is "Hell world". The seven "ERROR" entries fill 16 to 22,
// and without them "Hell world" would answer to 16.
constexpr const char* kZoneDangers[] = {
    "Friendly",  "Very safe", "Safe",    "Benign", "Calm",   "Rugged",   "Unforgiving", "Risky",
    "Hazardous", "Dangerous", "Hostile", "Toxic",  "Deadly", "Suicidal", "Legendary",   "Radioactive",
    "ERROR",     "ERROR",     "ERROR",   "ERROR",  "ERROR",  "ERROR",    "ERROR",       "Hell world"};

}  // namespace

const char* worldTypeName(int type) {
    // Types run from 1 to 12, so type 1 reads index 0, and type 0 becomes -1 and gets the
    // fallback.
    return wordAt(kWorldTypes, type - 1);
}
const char* worldSizeName(int size) {
    return wordAt(kWorldSizes, size - 1);
}
const char* atmosphereName(int atmosphere) {
    // Values 1 to 10 are named: 3 reads index 2, "Thin", and both 5 and 6 read "Standard".
    return wordAt(kAtmospheres, atmosphere - 1);
}
const char* planetDangerName(int danger) {
    return wordAt(kPlanetDangers, danger);
}
const char* populationRatingName(int rating) {
    return wordAt(kPopulations, rating);
}
const char* economyRatingName(int rating) {
    // Integer division pairs the ratings: 6 and 7 both give index 3, "Below Average". It rounds
    // towards zero, so -1 reads "None" and -2 reads "ERROR", as does 30.
    return wordAt(kEconomies, rating / 2);
}
const char* governmentRatingName(int rating) {
    // From here on the rating is the index itself, with 0 to 10 named in each table but the last,
    // which runs to 23.
    return wordAt(kGovernments, rating);
}
const char* militaryRatingName(int rating) {
    return wordAt(kMilitaries, rating);
}
const char* spiceRatingName(int rating) {
    return wordAt(kSpices, rating);
}
const char* starportRatingName(int rating) {
    return wordAt(kStarports, rating);
}
const char* tradeLawName(int law) {
    return wordAt(kTradeLaws, law);
}
const char* explorationRatingName(int rating) {
    return wordAt(kExplorations, rating);
}
const char* richnessRatingName(int rating) {
    return wordAt(kRichness, rating);
}
const char* dangerRatingName(int rating) {
    // A rating from 16 to 22 reads "ERROR" from the table's own entries, and one above 23 from the
    // fallback.
    return wordAt(kZoneDangers, rating);
}

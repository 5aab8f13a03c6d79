/*
 * Maps the numbers of factions, component categories and goods to fixed sentences for the player.
 * Factions and categories carry their id beside the text and are looked up by it, so their
 * numbering may have gaps; goods are a plain list found by position, so their order is their
 * numbering. Each lookup hands its table, the number and the fallback "ERROR" to the shared table
 * helpers. The data is constant and built in, so no set-up call has to come first.
 */
#include "rules/GameDescriptions.h"

#include "rules/TextTable.h"

namespace {

// Ids 0 to 9 have a text. GameLabels also names factions 10, 11, 12, 50 and 51, which have no row
// here, so for them the lookup gives its fallback: faction 5 reads the Clan Javat text, faction 10
// reads "ERROR". Literals that stand side by side without a comma join into one text, so a
// sentence broken over two lines needs the space kept at the end of the first.
constexpr IdText kFactionDescriptions[] = {
    {0, "Independents"},
    {1,
     "The Ve Vuviri Syndicate holds that everything has a price. Its brokers run the richest markets of "
     "the charter worlds and settle their quarrels over ledgers rather than gun decks."},
    {2,
     "The Rezaz Syndicate keeps order with a heavy hand. Its fleets escort its convoys, and its captains "
     "believe that only strength can guarantee a lasting peace."},
    {3,
     "Syndicate Rychart deals in information. Its agents buy, sell and steal secrets across every "
     "quadrant, and few deals are struck that Rychart does not hear of."},
    {4,
     "House Vidive is an old noble house whose titles must be earned in service. Its officers are "
     "schooled in law, command and the duties of rank."},
    {5,
     "Known as an industrious House, Clan Javat focuses on efficient mining operations, trade and deep "
     "space operations."},
    {6,
     "Steel Song is a martial order that trusts no truce. Its warriors train for the war they believe is "
     "always coming, and its yards build some of the toughest hulls in the charter."},
    {7,
     "Clan Moklumnue binds its worlds together through trade. Its caravans cross faction lines freely, "
     "and its merchants are welcome almost everywhere."},
    {8,
     "Clan Alta Mesa prizes mastery of flight above all. Its pilots and small craft squadrons are the "
     "envy of every navy, and its captains race for glory."},
    {9,
     "Clan Davuvo keeps the memory of its ancestors in living archives. Its scholars and priests guard "
     "the histories of the lost colonies and the lessons they left behind."},
};

// Keyed by the same category numbers as kComponentCategoryName in GameLabels.cpp, so a row must
// describe the category of that name: 21 is Fuel Tanks there and the extra tanks here. Categories
// 1 to 4 (the bridges), 38 and 39 (the engines) have a name but no row in this table; 7 is in
// neither. Because each row carries its id, rows can be added or moved without shifting the
// others, but two rows with one id would leave one of them unread.
constexpr IdText kComponentCategoryDescriptions[] = {
    {5, "Stores trade goods, mission cargo and stashed freight"},
    {6, "Slow, heavy warheads that deal massive hull damage to capital ships at long range"},
    {8,
     "Close-range rapid-fire weapon that deals light hull damage; provides close-in defense to shoot down "
     "small craft"},
    {9, "Gravity-driven projectiles that hammer hulls at medium range and shake the crew inside"},
    {10, "Focused energy beam that burns through shields at medium range"},
    {11, "Guided missiles that strike from long range and track evasive targets"},
    {12, "Superheated plasma bolts that melt armor at close to medium range"},
    {13, "Magnetic accelerators that pierce armor with precise long-range shots"},
    {14, "Bunks and lockers that house the ship's crew"},
    {15, "Private quarters that house the ship's officers"},
    {16, "Secure storage for the crew's weapons, armor and gear"},
    {17, "Scans the surroundings to find targets, hazards and hidden ships"},
    {18, "Masks the ship's signature to avoid patrols and ambushes"},
    {19, "Cabins that carry paying passengers and guests"},
    {20, "Locked cells that hold prisoners until they are ransomed or delivered"},
    {21, "Extra tanks that extend the ship's water-fuel reserve"},
    {22, "Recovers spent water-fuel during long journeys"},
    {23, "Drills and haulers that pull valuable resources from explored sites"},
    {24, "Protective suits and airlocks that keep explorers alive on hostile surfaces"},
    {25, "Hull seals that protect the ship while landed in harsh environments"},
    {26, "Scanners that reveal hidden finds and dangers on a world's surface"},
    {27, "Skims water-fuel from gas giants and nebulae"},
    {28, "Plating that protects the ship during long orbital operations"},
    {29, "Coatings that shield the ship from radiation while in orbit"},
    {30, "Arrays that pick up signals and intel from orbit"},
    {31, "Decks and suits that let the crew work safely on wrecks"},
    {32, "A bay that recovers salvage from wrecks and debris fields"},
    {33, "Treats wounded crew and speeds their recovery"},
    {34, "Reduces the effective mass of the ship"},
    {35, "Shifts the ship's mass to improve handling"},
    {36, "Greatly reduces the ship's mass at the cost of space"},
    {37, "Specialised scanners that detect xeno life and artifacts"},
    {40, "Launches and recovers small craft during combat"},
    {41, "Reinforced bulkheads that add armor to the hull"},
    {42, "Projects deflector fields that add shielding"},
    {43, "Strengthened frames that add hull points"},
    {44, "A reinforced prow that improves ramming and boarding actions"},
    {45, "Additional plating that raises the hull's armor"},
    {46, "Boosts reactor output for more actions in combat"},
    {47, "Assists the pilot for better evasion in combat"},
    {48, "Assists navigation for faster and safer jumps"},
    {49, "Defensive patterns that make the ship harder to hit"},
    {50, "Improves the ship's peak velocity in combat"},
    {51, "Pulses extra energy into the engines for bursts of speed"},
    {52, "Screens the ship's systems against electronic countermeasures"},
    {53, "Intercepts incoming missiles and torpedoes"},
    {54, "Equips boarding teams for assaults on enemy ships"},
    {55, "Improves the accuracy of the ship's weapons"},
    {56, "Links the sensors for better targeting of small craft"},
    {57, "Guides railgun fire onto distant targets"},
    {58, "Provides docking space for small craft (Interdictors, Bombers, Shuttles)"},
    {59, "Launches small craft with greater precision and speed"},
    {60, "Bends incoming fire away from the hull through phase shifts"},
};

// Holds no ids: the text for good n sits at index n - 1, so the first is good 1 (Biomass) and the
// last good 61 (Roviru Xeno Artifacts). The order must match kResourceName in GameLabels.cpp and
// the price list in GameFormat.cpp, both counted from the same 1. Good 17, for example, is Raw
// Spice there, costs 300 and takes index 16 here, the unprocessed spice text. Inserting or
// removing a line anywhere but at the end moves every later good onto its neighbour's text, so new
// goods go last.
constexpr const char* kResourceDescriptions[] = {
    "Waste and byproduct material from a variety of industrial and biological sources.",
    "Scrap is a general term for all sorts of low-quality salvaged material.",
    "A common structural metal used in hulls and heavy construction.",
    "Compressed hydrogen that powers older engines and generators.",
    "Methane fuel drawn from gas giants and marshlands.",
    "Tanned hides used for clothing and upholstery.",
    "A hard alloy metal used in tools and machine parts.",
    "Raw ore that is refined into structural alloys.",
    "Processed nutrient food that keeps colonies fed.",
    "A volatile hydride used in fuels and chemical industry.",
    "Raw ore that is refined into Ursalite for electronics.",
    "Fresh produce grown on farming worlds.",
    "Preserved food shipped between worlds.",
    "Raw ore that is refined into Kambrinite for power systems.",
    "Staple grain harvested on farming worlds.",
    "Unrefined hydrocarbons pumped from planetary reserves.",
    "Unprocessed spice harvested from the few worlds where it grows. Its trade is tightly watched.",
    "A tough alloy used in armor plating and heavy machinery.",
    "Nutrients that boost the yield of farming worlds.",
    "Chemicals that protect crops from pests.",
    "A strong spirit distilled on many frontier worlds.",
    "Packaged meals for crews, soldiers and travellers.",
    "Crystals used in power storage and optics.",
    "A light, strong alloy prized by shipyards.",
    "Refined hydrocarbon fuel for industry and transport.",
    "Circuit boards and parts used by every industry.",
    "Common medicines that treat everyday illness and injury.",
    "Purified Ursalite used in advanced electronics.",
    "An alloy used in engines and high-temperature parts.",
    "Plastic ingots that feed manufacturing worlds.",
    "Purified Kambrinite used in power systems.",
    "Spice refined for legal sale. Wealthy worlds pay well for it.",
    "Cut crystals used in lasers and jewellery.",
    "Everyday garments made in bulk.",
    "Spice processed into a potent narcotic. Illegal in most ports.",
    "Fine foods for the tables of the wealthy.",
    "Purifiers that make water safe on harsh worlds.",
    "Parts for firearms and ship weapons. Many factions restrict their trade.",
    "Tailored garments for the rich and powerful.",
    "High-end processors and sensor parts.",
    "Charges and compounds used in mining and warfare. Restricted in many ports.",
    "Engines, frames and avionics for small craft.",
    "Advanced treatments for serious wounds and disease.",
    "Portable reactors that power outposts and colonies.",
    "Heavy parts for the construction of capital ships.",
    "Machinery that processes gases into fuel and chemicals.",
    "Heavy machines that extract ore from planetary crusts.",
    "Machinery used to reshape hostile worlds.",
    "Automated machines that bring in planetary harvests.",
    "Machines that harvest and process raw spice.",
    "Relics of the Daruru Xeno. Collectors pay fortunes for them.",
    "A rare delicacy harvested from Kaffange hives.",
    "Swarming insects bred as a delicacy and livestock feed.",
    "A famous spiced tea from the Bexian worlds.",
    "Rare flowers prized for perfumes and medicine.",
    "Exotic plating salvaged and refined from Cadavost wrecks.",
    "Compact medical bays of renowned Kloxian make.",
    "A rare metal used in the finest ship components.",
    "Wax rendered from spice, burned in rituals and luxury homes.",
    "Shards of Kraesline crystal, valued by scientists and jewellers.",
    "Relics of the Roviru Xeno. Dangerous to own and worth a fortune.",
};
// The array takes its size from its texts, so this stops the build when one is added or lost. It
// also catches a dropped comma: two literals would silently join into one, leaving 60 entries and
// every later text one place early. It checks the number only; two texts swapped still compile. A
// 62nd good needs this number raised together with the check on the price list and the upper bound
// in resourceBasePrice.
static_assert(sizeof(kResourceDescriptions) / sizeof(kResourceDescriptions[0]) == 61, "one per good");

}  // namespace

// Covers fewer ids than factionName, so a caller can hold a faction that has a name and still get
// the fallback here, as with 12, the United Coalition.
const char* factionDescription(int faction) {
    return textFor(kFactionDescriptions, faction, "ERROR");
}

// Takes the component's category, not its slot type; the two are numbered apart. Category 14 gives
// the crew bunks, while slot type 14 is the Fuel Booster.
const char* componentCategoryDescription(int category) {
    return textFor(kComponentCategoryDescriptions, category, "ERROR");
}

// Goods count from 1 and the array from 0, hence the - 1: resource 1 reads index 0 and 61 reads
// index 60. Resource 0 becomes index -1 and 62 becomes index 61, both outside the list, and such
// numbers get the fallback text.
const char* resourceDescription(int resource) {
    return textAt(kResourceDescriptions, resource - 1, "ERROR");
}

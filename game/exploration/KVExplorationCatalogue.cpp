/*
 * Turns a card code, a hand slot and a few facts about the zone into a finished card model,
 * working from constant tables and keeping no state between calls. buildCard turns away codes
 * outside the table, then copies the row's texts into local strings. Two cases overwrite those
 * copies: the environmental dangers look up a second table by planet group, and the mission card
 * prints a percentage into its note and may take title and flavour from the caller's context. Each
 * path ends in KVEExplorerResultModel::createCard.
 */
#include "game/exploration/KVExplorationCatalogue.h"

#include <cstdio>

#include "models/KVEExplorerResultModel.h"

namespace {

// picture, summary, value and icon go to the model just as the row has them, while title, note and
// flavour are defaults that buildCard may replace. value runs from -6 (Xeno!) to 8 (Artifact
// Trove). note is plain text except in row 19, where it is a printf format and a literal percent
// sign must be doubled; summaries such as "5-20% Dmg to 2 Components" are not formatted and keep a
// single one. The lookup does not read the code field, which only shows a reader the position the
// row must have.
struct ExploreCardText {
    int code;
    const char* title;
    int value;
    const char* picture;
    const char* summary;
    const char* note;
    const char* icon;
    const char* flavour;  // null: by the planet (8-13) or the mission (19)
};

// In code order: row n is code n.
const ExploreCardText kExploreCards[] = {
    {0, "Empty", 0, "icon_explorer_crewdmg_1.png", "Nothing", "", "icon_prop_danger.png", "Impossible card"},
    {1, "Raw Resources", 1, "icon_explorer_raw_1.png", "6-12 Raw Resources", "Improved by Mining Ship Components",
     "icon_prop_danger.png", "Discover and scrape clean a surface-level seam of raw resources"},
    {2, "Raw Resources", 3, "icon_explorer_raw_3.png", "26-36 Raw Resources", "Improved by Mining Ship Components",
     "icon_prop_danger.png", "Hit the mother lode, a massive excavation unearths raw treasures"},
    {3, "Refined Resource", 2, "icon_explorer_refined.png", "6-12 Refined Resources",
     "Improved by Mining Ship Components", "icon_prop_danger.png",
     "A scan picks up a small cache, perhaps used by smugglers or indies"},
    {4, "Refined Resource", 4, "icon_explorer_refined.png", "26-36 Refined Resources",
     "Improved by Mining Ship Components", "icon_prop_danger.png",
     "A surface scan uncovers a massive cache, part of a smuggling operation for sure"},
    {5, "Xeno!", -6, "card_xeno.png", "Xeno Combat!", "", "icon_prop_danger.png",
     "Our expedition comes face to face with a roaming pack of Daruru xeno"},
    {6, "Pirates!", -2, "card_pirate_crew.png", "Pirate Combat!", "", "icon_prop_danger.png",
     "Our expedition encounters pirates using these wilderlands to hide out"},
    {7, "Scavengers!", -1, "card_pirate_crew.png", "Scavenger Combat!", "", "icon_prop_danger.png",
     "Our expedition is ambushed by indie scavengers on the prowl"},
    {8, "Crew Danger", -1, "icon_explorer_crewdmg_1.png", "10-20 Dmg to up to 5 Crew",
     "Reduced by Crew Protection Components", "icon_prop_danger.png", nullptr},
    {9, "Crew Danger", -2, "icon_explorer_crewdmg_2.png", "10-30 Dmg to up to 8 Crew",
     "Reduced by Crew Protection Components", "icon_prop_danger.png", nullptr},
    {10, "Crew Danger", -4, "icon_explorer_crewdmg_3.png", "20-40 Dmg to up to 15 Crew",
     "Reduced by Crew Protection Components", "icon_prop_danger.png", nullptr},
    {11, "Ship Danger", -1, "icon_explorer_crewdmg_1.png", "5-20% Dmg to 2 Components",
     "Reduced by Defensive Ship Components", "icon_prop_shipdanger.png", nullptr},
    {12, "Ship Danger", -3, "icon_explorer_crewdmg_2.png", "10-30% Dmg on 2 Ship Components",
     "Reduced by Defensive Ship Components", "icon_prop_shipdanger.png", nullptr},
    {13, "Ship Danger", -5, "icon_explorer_crewdmg_3.png", "20-40% Dmg on 2 Ship Components",
     "Reduced by Defensive Ship Components", "icon_prop_shipdanger.png", nullptr},
    {14, "Uncover Rumor", 2, "card_rumor.png", "Learn Rumor", "", "icon_prop_intel.png",
     "Discover traces of a rumor concerning a nearby system"},
    {15, "Uncover Contact", 3, "card_contact.png", "New Contact Introduction", "", "icon_prop_danger.png",
     "Learn the identity of a Contact operating nearby"},
    {16, "Discover Crash Site", 3, "card_fuel.png", "Repair Ship and Siphon Fuel", "", "icon_prop_fuel.png",
     "An old crash site gives an opportunity for salvage"},
    {17, "Intel Find", 1, "card_intel.png", "1-5 Intel Records", "Improved by Surface Scanner Components",
     "icon_prop_intel.png", "Discover clues and traces of spy, operative or pirate activity on the surface"},
    {18, "Intel Find", 4, "card_intel.png", "4-12 Intel Records", "Improved by Surface Scanner Components",
     "icon_prop_intel.png", "Discover a deserted base on the surface"},
    {19, "Mission Success", 5, "icon_explorer_mission.png", "Mission Success!", "%d%% Success",
     "icon_prop_missions.png", nullptr},
    {20, "Lost", -1, "card_time.png", "Weeks Lost", "", "icon_prop_duration.png",
     "Our expedition becomes lost, trapped and gravely delayed"},
    {21, "Raw Resources", 2, "icon_explorer_raw_2.png", "12-22 Raw Resources", "Improved by Mining Ship Components",
     "icon_prop_danger.png", "Discover and excavate a deep seam of raw resources"},
    {22, "Refined Resource", 3, "icon_explorer_refined.png", "12-22 Refined Resources",
     "Improved by Mining Ship Components", "icon_prop_danger.png",
     "A surface scan hits an underground cache location, once owned by pirates or smugglers"},
    {23, "Fuel Depot", 2, "icon_explorer_refined.png", "Refills Fuel Tanks", "", "icon_prop_fuel.png",
     "Discover and loot a hidden fuel depot"},
    {24, "Artifact Find", 3, "icon_explorer_refined.png", "2-4 Daruru Artifacts", "Improved by Mining Ship Components",
     "icon_prop_danger.png", "Our excavation turns up deceased xeno bodies and a few artifacts"},
    {25, "Artifact Discovery", 5, "icon_explorer_refined.png", "4-8 Daruru Artifacts",
     "Improved by Mining Ship Components", "icon_prop_danger.png",
     "In the bowels of an abandoned Daruru spore hive, we unearth many artifacts"},
    {26, "Artifact Trove", 8, "icon_explorer_refined.png", "6-16 Daruru Artifacts",
     "Improved by Mining Ship Components", "icon_prop_danger.png",
     "Uncovering a xeno colony, we discover invaluable artifacts "},
    {27, "Unforeseen Discovery", 5, "card_experience.png", "+12-24 XP for 12 Crew", "", "icon_prop_xp.png",
     "Scientific revelation increases knowledge and wilderness expertise"},
    {28, "Pirate Treasure!", -2, "card_pirate_crew.png", "Stolen riches and Pirate Combat!", "",
     "icon_prop_credits.png", "Our expedition loots a pirate's hidden treasure before encountering its owners"},
    {29, "Xeno Spore!", -4, "card_xeno.png", "10-16 Artifacts and Xeno Combat!", "Improved by Mining Ship Components",
     "icon_prop_danger.png", "A living xeno spore provides rich harvest of artifacts but great risk as well"},
    {30, "Offworld Stash", 4, "card_crates_cache.png", "30-50 Refined Resources", "", "icon_prop_danger.png",
     "Our expedition uncovers hidden clues to a large stash on a remote system"},
    {31, "Remote Seam", 2, "card_crates_cache.png", "20-40 Raw Resources", "", "icon_prop_danger.png",
     "Our expedition uncovers a lost survey record of a seam of raw resources"},
    {32, "Gear Recovery", 3, "icon_explorer_refined.png", "Gain 1 piece of Specialist Gear", "", "icon_prop_danger.png",
     "In the wreck of an old scout ship, we discover a working piece of gear"},
    {33, "Smuggler's Cache", 5, "card_crates_cache.png", "40-58 Mixed Resources ", "", "icon_prop_danger.png",
     "A large and well preserved cache of goods clearly used by a local smuggler"},
    {34, "Pathogen Clue", 5, "icon_explorer_crewdmg_2.png", "Gain a clue about the plague's origins", "",
     "icon_prop_danger.png", "Our expedition makes an unexpected discovery related to the plox"},
    {35, "Ship Repairs", 2, "icon_explorer_crewdmg_1.png", "Repairs Hull and 20-60% to 2 Components", "",
     "icon_prop_repair.png", "Abandoned ground base is dismantled for quick ship repairs"},
    {36, "Scrappy Healing", 2, "icon_explorer_crewdmg_1.png", "Heals 10 crew up to 20 Health", "",
     "icon_prop_health.png", "Resourceful use of local flora helps expedition recover"},
    {37, "Rare Discovery", 5, "card_crates_rtg.png", "8-16 Rare Trade Goods", "", "icon_prop_trade.png",
     "Uncovers harvest-ready rare trade goods"},
    {38, "Contraband Loot!", -2, "card_pirate_crew.png", "8-16 Rare Cargo and Pirates!", "", "icon_prop_trade.png",
     "Our expedition discovers a stash of rare trade goods and its owners"},
    {39, "Vozezeri Base!", -2, "card_pirate_crew.png", "10-20 Cargo and Pirate Combat", "", "icon_prop_trade.png",
     "A wilderness base for the Vozezeri crawls with pirates"},
    {40, "Xeno Ruins", 5, "card_pirate_crew_story.png", "Pirates Guarding Daruru Ruins", "",
     "icon_prop_icon_contact_story.png",
     "Expedition scouts uncover a well-armed pirate crew excavating sprawling xeno ruins"},
    {41, "Roviru Spore", 4, "icon_explorer_refined.png", "4-8 Roviru Artifacts", "Improved by Mining Ship Components",
     "icon_prop_xeno.png", "Uncovering an abandoned and lifeless Roviru spore yields rich artifact mining"},
    {42, "Brooding Roviru Spore", -4, "card_xeno_2.png", "4-10 Roviru Artifacts and Combat!", "",
     "icon_prop_danger.png", "Interrupted while brooding, Roviru attack ferociously but might yield rich harvest"},
    {43, "Roviru Rush!", -5, "card_xeno_2.png", "Roviru Combat!", "", "icon_prop_battle.png",
     "Powerful and deadly Roviru brood strike the expedition with deadly force"},
    {44, "Roviru Rippers!", -3, "card_xeno_2_rippers.png", "Roviru Ripper Combat!", "", "icon_prop_battle.png",
     "Smaller and not fully grown pack of Roviru catch the expedition off guard"},
    {45, "Dead Roviru Spore", 4, "icon_explorer_refined.png", "6-14 Roviru Artifacts",
     "Improved by Mining Ship Components", "icon_prop_xeno.png",
     "Uncovering an expired spore that fully spawned a Roviru brood yields rich artifact mining"},
    {46, "Time Dilation", -5, "card_time.png", "Months Lost", "", "icon_prop_duration.png",
     "Our expedition becomes trapped in a rift in space and time"},
    {47, "Wild Revelations", 5, "card_experience.png", "+36-72 XP for 12 or more Crew", "", "icon_prop_xp.png",
     "Spiritual revelations in the wilderness increases crew skill and expertise"},
    {48, "Duduz Revelations", 5, "card_morale.png", "Full Morale for all Crew", "", "icon_prop_health.png",
     "Powerful Duduz revelations in the wilderness awaken the crew"},
    {49, "Xenoform Traces", 1, "card_intel_science.png", "1-5 Scientific Intel",
     "Improved by Surface Scanner Components", "icon_prop_intel_science.png",
     "Discovery of preserved xenoform life grant flashes of insight into scientific mysteries"},
    {50, "Abandoned Lab", 4, "card_intel_science.png", "4-12 Scientific Intel",
     "Improved by Surface Scanner Components", "icon_prop_intel_science.png",
     "Discovery of an abandoned research lab yields fascinating results"},
    {51, "Cache of Secrets", 2, "card_intel_science.png", "Grants XP and Intel Records", "", "icon_prop_intel.png",
     "Expedition uncovers ancient vault containing relics and secrets"},
    {52, "Uncover Rumors", 5, "card_rumor.png", "Learn Rumors, Gain XP", "", "icon_prop_intel.png",
     "Discover traces of several rumors in nearby systems"},
    {53, "Duduz Artifact", 5, "icon_explorer_refined.png", "Gain 1 piece of Relic Duduz Gear", "",
     "icon_prop_danger.png", "In an ancient vault, we discover a preserved Duduz relic"},
    {54, "Contact Network", 5, "card_contact.png", "New Contacts", "", "icon_prop_danger.png",
     "Learn much about a Contact operating nearby"},
};
// buildCard indexes the table directly, so the 55 rows must cover codes 0 to 54 without a gap.
// This stops the build when a row is added or removed without changing kLastCode, but it counts
// rows only: two swapped rows still compile, and each code would then show the other's card. Add a
// new card at the end and raise kLastCode with it, since a row put in the middle shifts the codes
// after it.
static_assert(sizeof(kExploreCards) / sizeof(kExploreCards[0]) == KVExplorationCatalogue::kLastCode + 1,
              "one row per card code");

// The environmental dangers 8-13: generic flavour, then title and flavour
// for the planet groups 1 | 2,3 | 4,5 | 6,7 | 8,9 | 10,11 | 12.
struct ExploreEnvironmentText {
    // Used only when the planet type has no group. There is no generic title beside it because the
    // card row's own title, such as "Crew Danger", stays in that case. titles and flavours run in
    // parallel, so index g of both describes the same event and they must be reordered together. A
    // list with fewer than seven entries would still compile and end in null pointers, which must
    // not be assigned to a std::string.
    const char* genericFlavour;
    const char* titles[7];
    const char* flavours[7];
};

// Row n belongs to code 8 + n: the first three rows are the crew dangers 8 to 10, the last three
// the ship dangers 11 to 13, each trio in rising severity. Code 12 is row 4, and on planet type 6
// (group 3) it gives "Leviathan".
const ExploreEnvironmentText kExploreEnvironment[] = {
    {"Weak environmental forces threaten our crew",
     {"Hail Storm", "Heat Wave", "Predators", "Ocean Storm", "Falling Tree", "Ionic Ghosting", "Ash Glass"},
     {"Pelting hail rains from the sky and hammers the expedition",
      "Broiling temperatures bake the expedition and threaten to cause heat stroke",
      "Local fauna - large, furred, and possessing sharp teeth - stalk the expedition",
      "A ferocious storm sweeps over the open ocean", "An ancient jungle tree comes crashing down upon our expedition",
      "Apparitions and strange movements appear in the radioactive haze causing migraines",
      "Our expedition stumbles onto a plain of ash glass which shatters into a million knifelike shards"}},
    {"Strong environmental forces threaten our crew",
     {"White Out", "Desert Vipers", "Plague", "Salt-water Predators", "Mudslide", "Debris Storm", "Lava Spray"},
     {"A howling blizzard engulfs the expedition in snow, ice and frigid temperatures",
      "Our expedition stumbles into a nest of poisonous native fauna",
      "A debilitating sickness, mutated in the warm and wet, assaults the expedition",
      "The local fauna - huge, toothy and aquatic - take predatory interest in the crew",
      "In the driving rain, the sodden ground gives way in a rush of mud and trees",
      "A wailing storm rains down radioactive chunks of rock",
      "A new stream of lava erupts from the ground, charring and burning nearby crew"}},
    {"Environmental disaster threatens to kill our crew",
     {"Avalanche", "Sandstorm", "Hurricane", "Cyclone", "Parasitic Worms", "Atmospheric Storm", "Earthquake"},
     {"Suddenly, a  mountain of snow comes rushing down upon the expedition",
      "Shredding sand and howling winds pin the expedition down for days",
      "Warm temperatures drive an oceanic storm into a frenzy and it barrels onto land",
      "A towering waterspout lifts into the sky, threatening to suck in the expedition",
      "Flesh-eating invertebrates burrow into the expedition's suits at night",
      "Currents in the atmosphere drop deadly ionic radiation on the expedition",
      "Unstable tectonic plates shift, releasing molten lava, plumes of ash and man-sized boulders"}},
    {"Environmental dangers threaten our ship",
     {"Unstable Ice", "Shifting Sands", "Sinkhole", "Ocean Storm", "Fierce Growth", "Seismic Shift", "Heat Plume"},
     {"Cracking and buckling, the ice under the ship shifts dangerously",
      "Constantly moving and shifting on the wind, our solid landing site tilts dangerously",
      "Shifting groundwater opens a depression under the ship's landing site",
      "Roaring wind gusts pound the ship and hurl ocean debris with devastating force",
      "Creeping vines rapidly attempt to climb, strangle, and grow up the ship",
      "An unstable rocky crust contorts and then fractures under the ship's weight",
      "Super-heated gases force their way up to the surface under the ship's landing site"}},
    {"Major environmental dangers threaten our ship",
     {"Hard Freeze", "Heat Wave", "Insect Swarm", "Leviathan", "Monsoon", "Acid Rain", "Lava Flow"},
     {"A severe temperature drop strains many of the ship's systems and life support",
      "Severe and sudden spike in temperature strains many of the ship's systems and life support",
      "Millions of insects arrive in an unstoppable swarm, clogging ship intakes",
      "An unimaginably large sea creature beaches itself in an attempt to devour the ship",
      "The sky opens and releases a torrent of water, washing away our landing site",
      "Corrosive water pours down from the sky, eating at the very metal of the ship",
      "Bubbling to the surface, a new lava flow threatens our landing site"}},
    {"Extreme environmental dangers threaten our ship",
     {"Freezing Deluge", "Sand Wall", "Fungal Plague", "Tsunami", "Ship Parasites", "Radiation Storm",
      "Volcanic Eruption"},
     {"Warm weather releases a torrent of freezing rain upon the ship",
      "A violent and oppressive wind brings a wave of sand and dirt that washes over the ship",
      "A caustic, airborne exofungal mold spreads throughout ship's internal systems",
      "A sub-aquatic earthquake hurls a towering tidal wave at our landing site",
      "Tiny parasitic fauna chewed through the ship's outer protections",
      "Waves of radiation roll over the landing site", "A landscape-shattering eruption threatens to engulf the ship"}},
};

// These bounds choose the branch in buildCard, and the first is also the offset into
// kExploreEnvironment. The range must therefore span as many codes as that table has rows, 13 - 8
// + 1 = 6; widening it alone would read past the end of the table.
constexpr int kExploreFirstEnvironmentCode = 8;
constexpr int kExploreLastEnvironmentCode = 13;

// The planet group of a type 1-12 (0-6); -1 for any other type.
int exploreEnvironmentGroup(int planetType) {
    // Type 0, the default in the context, is turned away here, so a context left unfilled gets the
    // generic texts; halving it would give group 0 and the texts of type 1. At the other end, type
    // 14 would give index 7, one past the seven entries.
    if (planetType < 1 || planetType > 12) return -1;
    if (planetType == 12) return 6;
    // Integer division drops the remainder, so an even type shares its group with the odd one
    // after it: 2 and 3 give 1, 10 and 11 give 5. Type 1 has group 0 to itself.
    return planetType / 2;
}

}  // namespace

// A straight line from a base of 20 with 0.8 points for each point of bonus: 0 gives 20, 50 gives
// 60 and 100 gives 100. The result is not clamped, so 125 gives 120 and -50 gives -20; a bonus
// from -25 to 100 keeps it a true percentage.
int KVExplorationCatalogue::missionSuccessPercent(int bonus) {
    // The cast cuts the fraction off instead of rounding: a bonus of 51 gives 60.8 and so 60, the
    // same figure as a bonus of 50.
    return static_cast<int>(0.8f * static_cast<float>(bonus) + 20.0f);
}

// slot is handed to the model as given and has no part in choosing the card. The context matters
// only for codes 8 to 13, which read planetType, and for 19, which reads the other fields; for the
// remaining codes a default context gives the same card.
KVEExplorerResultModel* KVExplorationCatalogue::buildCard(int code, int slot, const KVExplorationCardContext& context) {
    // Must come before the table is indexed, as nothing later checks the code. Both ends are valid
    // cards: 54 passes, 55 does not.
    if (code < 0 || code > kLastCode) {
        // The model receives kErrorCode and not the code that was asked for. Its value of 0 is
        // also that of the Empty card, so tell the two apart by code, not by value.
        return KVEExplorerResultModel::createCard(kErrorCode, "Error Result", "icon_explorer_crewdmg_1.png", "", "",
                                                  slot, 0, "Error Flavor", "icon_prop_danger.png");
    }
    const ExploreCardText& row = kExploreCards[code];
    std::string title = row.title;
    // A std::string may not be built from a null pointer, and rows 8 to 13 and 19 have a null
    // flavour. For them the empty string is a placeholder, since the branches below set flavour on
    // all their paths. A null in another row would leave that card without flavour text.
    std::string flavour = row.flavour != nullptr ? row.flavour : "";
    std::string note = row.note;
    if (code >= kExploreFirstEnvironmentCode && code <= kExploreLastEnvironmentCode) {
        const ExploreEnvironmentText& environment = kExploreEnvironment[code - kExploreFirstEnvironmentCode];
        const int group = exploreEnvironmentGroup(context.planetType);
        // Without a group the row's title stays and only the flavour changes. Code 9 on planet
        // type 0 reads "Crew Danger" with "Strong environmental forces threaten our crew"; on type
        // 7 (group 3) it reads "Salt-water Predators" with the flavour at the same index. Summary,
        // note and value come from the row either way, so the planet alters the wording but not
        // the grade.
        title = group < 0 ? title : environment.titles[group];
        flavour = group < 0 ? environment.genericFlavour : environment.flavours[group];
    } else if (code == kMissionSuccessCode) {
        // Holds the text for any int: the 11 characters of -2147483648, the 9 of "% Success" and
        // the terminator make 21 bytes.
        char text[32];
        // The format comes from row 19 and must take exactly one int, the only argument passed. A
        // bonus of 50 prints "60% Success".
        std::snprintf(text, sizeof text, row.note, missionSuccessPercent(context.missionSuccessBonus));
        note = text;
        // The note is already set at this point, so the percentage shows whether or not a step
        // waits.
        if (context.missionStepWaiting) {
            // Both texts are taken as the caller supplied them; an empty segmentTitle does not
            // bring back the row's title.
            title = context.segmentTitle;
            flavour = context.stepDesc;
        } else {
            // The title stays "Mission Success" here, but the flavour needs a text of its own
            // because the row has none.
            flavour = "Discovery on the surface works toward mission completion";
        }
    }
    // The local strings carry any replacement made above, so passing row.title, row.note or
    // row.flavour instead would lose it. slot and row.value are both int, and swapping them would
    // compile unnoticed.
    return KVEExplorerResultModel::createCard(code, title, row.picture, row.summary, note, slot, row.value, flavour,
                                              row.icon);
}

/*
 * Turns a drawn orbital code into a finished result card, using a table of printed texts and a
 * snapshot of the game. cardForCode looks the code up first, and an unknown one becomes the error
 * card. A known code is offered to variableCard, which fills in names, sums or chances or picks
 * among several prints of the code, and answers null when the printed texts can stand as they are.
 * The table is constant: changes are made on a copy of a row's texts, and printOrbitalCard joins
 * that copy with the row's grade and icon.
 */
#include "game/orbitops/KVOrbitalCardCatalogue.h"

#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/orbitops/KVOrbitalCardContext.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"

namespace {

// One printed card: the code it carries, which of the code's cards it is
// (0 for most codes), its texts and its signed grade.
struct OrbitalCardRow {
    // Code and variant together form the key. Codes have gaps and jump from 219 to 4220, so a row
    // is found by searching and its place in the table says nothing about its code.
    int code;
    // A code counts as known through its variant 0 row, so that row has to exist even where the
    // other variants are printed more often. Variants above 0 are reached only from the builders
    // that ask for them by number.
    int variant;
    // The text fields may be empty but not null, because rowTexts builds a std::string from each
    // of them and that needs a valid pointer. Row 39 variant 0 leaves the title empty because the
    // mission's own title replaces it.
    const char* title;
    // Empty in the first three rows of code 46, where enemyCard puts in the opponent's banner.
    const char* picture;
    // A %s here is filled in for codes 7, 8, 44, 45 and 123. Summaries such as "10-20% Dmg" hold a
    // bare percent sign, which is fine while they are copied as they stand. Sending such a text
    // through rowFormat would need the sign doubled, as in the note of code 39.
    const char* summary;
    // Filled in for code 16 with a talent ready, and for both prints of code 39. Elsewhere it is
    // fixed text or empty.
    const char* note;
    // Grades in the table run from -6 to 5, with harm below zero. Variants of one code may differ:
    // code 7 is worth 3 on a faction world and 0 otherwise, so choosing the variant also chooses
    // the grade.
    int value;
    // The icon is not among the texts a builder can replace, so a different icon takes a different
    // variant. Code 16 does this, showing a checkmark when a talent is ready and the damage icon
    // when none is.
    const char* icon;
    const char* flavour;
};

// Life-saving talents are those of this action type.
constexpr int kLifeSavingAction = 49;

// A new card with fixed texts needs just a variant 0 row here. One with a placeholder also needs a
// case in variableCard, or the raw %s would reach the player. Rows of one code need different
// variants, since the search stops at the first match and a repeated pair would leave the later
// row unreachable. Row order also sets the order of knownCodes.
const OrbitalCardRow kOrbitalCardRows[] = {
    {0, 0, "Empty", "icon_explorer_crewdmg_1.png", "Nothing here", "", 0, "icon_prop_duration.png", "Flavor Desc"},
    {1, 0, "Uncover Rumor", "card_rumor.png", "Learn New Rumor", "", 2, "icon_prop_duration.png",
     "Discover traces of a rumor concerning a nearby system"},
    {2, 0, "Uncover Contact", "card_contact.png", "New Contact Introduction", "", 3, "icon_prop_duration.png",
     "Learn identity of a Contact operating nearby"},
    {3, 0, "Ship Encounter", "card_ship_random.png", "Unexpected Ship", "", -1, "icon_prop_shipdanger.png",
     "Could be a pirate, a merchant or the local marines"},
    {4, 0, "Ship Encounter", "card_ship_random.png", "Powerful and unexpected Ship", "", -4, "icon_prop_shipdanger.png",
     "Our scanners failed to pick up the incoming ship until it was very close"},
    {5, 0, "Influence Conflict", "icon_explorer_crewdmg_1.png", "Strike a Blow in a Conflict", "", 2,
     "icon_prop_duration.png", "Take sides in an active conflict, acting against %s"},
    {6, 0, "Wreck in Space", "card_fuel.png", "Recover Fuel, Repair Ship", "Increased by Salvage Bay Component", 3,
     "icon_prop_duration.png", "By scanning a recent shipwreck, discover salvage and fuel"},
    {7, 0, "Reputation Bonus", "card_reputation.png", "+6-12 %s Rep", "", 3, "icon_prop_duration.png",
     "Prowling the system's orbit for faction enemies increases our standing"},  // faction world
    {7, 1, "No Reputation", "card_reputation.png", "No Rep Gain", "", 0, "icon_prop_duration.png",
     "We cannot gain Reputation for patrolling indie Worlds"},  // otherwise
    {8, 0, "Extort Bribes", "card_extort.png", "Up to %s Profit", "", 2, "icon_prop_credits.png",
     "Coerce faction tariffs from ships in the shipping lanes"},
    {9, 0, "Distress Signal", "card_distress.png", "Varied Results", "", -3, "icon_prop_duration.png",
     "Respond to a desperate distress signal from a ship"},
    {10, 0, "Crew Danger", "card_crew_danger1.png", "10-20 Dmg to up to 5 Crew",
     "Reduced by Crew Protection Components", -1, "icon_prop_danger.png",
     "A mistake in working the complicated machinery of a Kelvari vessel injures crew"},
    {11, 0, "Crew Danger", "card_crew_danger2.png", "15-30 Dmg to up to 8 Crew",
     "Reduced by Crew Protection Components", -2, "icon_prop_danger.png",
     "Major mistake in ship operation puts multiple crew members at risk"},
    {12, 0, "Crew Danger", "card_crew_danger3.png", "20-40 Dmg to up to 15 Crew",
     "Reduced by Crew Protection Components", -4, "icon_prop_danger.png",
     "A deadly mistake in working the complex systems of a starship threatens multiple lives"},
    {13, 0, "Ship Danger", "card_ship_danger1.png", "10-20% Dmg to 2 Ship Components",
     "Reduced by Ship Defense Modules", -1, "icon_prop_shipdanger.png",
     "Wear and tear on components eventually causes a failure"},
    {14, 0, "Ship Danger", "card_ship_danger2.png", "15-30% Dmg to 2 Ship Components",
     "Reduced by Ship Defense Modules", -3, "icon_prop_shipdanger.png",
     "A speck of space dust, a wave of radiation, a breakdown "},
    {15, 0, "Ship Danger", "card_ship_danger3.png", "20-40% Dmg to 2 Ship Components",
     "Reduced by Ship Defense Modules", -5, "icon_prop_shipdanger.png",
     "A critical internal piece of the ship explodes, implodes or malfunctions"},
    {16, 0, "Deadly Accident", "card_death.png", "Death among Crew", "No Life Saving Talent Ready!", -5,
     "icon_prop_dmg.png", "A fatal accident onboard claims a life of a spacer"},  // no talent ready
    {16, 1, "Deadly Accident", "card_death.png", "Near Death among Crew", "%s Talent will prevent death", -5,
     "icon_prop_checkmark.png", "A fatal accident onboard claims a life of a spacer"},  // talent ready
    {17, 0, "Time Lost", "card_time.png", "10+ Fuel and Turns", "", -1, "icon_prop_duration.png",
     "Navigation errors waste both precious fuel and time"},
    {18, 0, "Smugglers", "card_smuggler.png", "+3-6 Rep and face Smuggler", "", 2, "icon_prop_shipdanger.png",
     "Smugglers try to slip past patrols and reach the surface with their illegal cargo"},
    {19, 0, "Raiding Pirate", "card_pirate.png", "+3-6 Rep and face Pirate", "", 3, "icon_prop_shipdanger.png",
     "Swoop in to drive off pirate who is raiding these shipping lanes"},
    {20, 0, "Ship: Explorer", "card_explorer.png", "Explorer ship", "", 2, "icon_prop_shipdanger.png",
     "Longhaul explorers and travelers are often targets for pirates"},
    {21, 0, "Bounty Hunters", "card_bountyhunter.png", "Bounty Hunter Ship", "", -1, "icon_prop_shipdanger.png",
     "Depending on your Reputation, your patrolling may be appreciated"},
    {22, 0, "Naval Patrol", "card_milofficer.png", "Military Ship", "", 1, "icon_prop_shipdanger.png",
     "Depending on your Reputation, your patrolling may be appreciated"},
    {23, 0, "Ship: Merchants", "card_merchant.png", "Merchant Ship", "", 1, "icon_prop_shipdanger.png",
     "Shipping lanes are busy with the coming and going of Faction merchants"},
    {24, 0, "Intel Leak", "card_intel.png", "2-5 Intel Records", "Improved by Signal Array Modules", 1,
     "icon_prop_intel.png", "Capture snippets of communications, generating Intel Records"},
    {25, 0, "Intel Capture", "card_intel.png", "4-8 Intel Records", "Improved by Signal Array Modules", 2,
     "icon_prop_intel.png", "Capture snippets of communications, generating Intel Records"},
    {26, 0, "Intel Trove", "card_intel.png", "6-12 Intel Records", "Improved by Signal Array Modules", 4,
     "icon_prop_intel.png", "Capture snippets of communications, generating Intel Records"},
    {27, 0, "Ship: Smuggler", "card_smuggler.png", "Smuggler Ship", "", 1, "icon_prop_shipdanger.png",
     "Smugglers trying to slip past military patrols carry valuable illegal cargo"},
    {28, 0, "Ship: Merchants", "card_merchant.png", "Merchant Ship", "", -1, "icon_prop_shipdanger.png",
     "Merchants traveling these shipping lanes are sure to carry valuable cargo"},
    {29, 0, "Pirate Attack", "card_pirate.png", "Hostile Pirate Ship", "", -3, "icon_prop_shipdanger.png",
     "Encounter a Faction pirate lurking in orbit"},
    {30, 0, "Ship: Explorer", "card_explorer.png", "Encounter Explorer ship", "", -1, "icon_prop_shipdanger.png",
     "Longhaul explorers and travelers cruise into port"},
    {31, 0, "Ship: Bounty Hunter", "card_bountyhunter.png", "Hostile Bounty Hunter", "", -3, "icon_prop_shipdanger.png",
     "Carrying Edicts, Bounty Hunters mete out Faction justice and target enemy spies"},
    {32, 0, "Military Patrol", "card_milofficer.png", "Hostile Military Patrol", "", -5, "icon_prop_shipdanger.png",
     "Local naval forces do not take kindly to snooping spies"},
    {33, 0, "Ship: Smuggler", "card_smuggler.png", "Smuggler Ship", "", 2, "icon_prop_shipdanger.png",
     "Prized targets of your blockade, smugglers' holds are packed full of illegal goods"},
    {34, 0, "Competitive Pirates", "card_pirate.png", "Hostile Pirates", "", -2, "icon_prop_shipdanger.png",
     "Other pirates and corsairs are blockading this world as well"},
    {35, 0, "Ship: Explorer", "card_explorer.png", "Encounter Explorer", "", -1, "icon_prop_shipdanger.png",
     "Longhaul explorers and travelers attempting to reach the planet's surface"},
    {36, 0, "Ship: Bounty Hunter", "card_bountyhunter.png", "Hostile Bounty Hunter", "", -3, "icon_prop_shipdanger.png",
     "Carrying Edicts, Bounty Hunters mete out Faction justice and target enemy pirates"},
    {37, 0, "Ship: Military", "card_milofficer.png", "Military Ship", "", -3, "icon_prop_shipdanger.png",
     "Military patrols over the system are seeking out pirates like yourself"},
    {38, 0, "Lootable Merchants", "card_merchant.png", "Merchant Ship", "", 5, "icon_prop_shipdanger.png",
     "Prized targets of your blockade, Faction merchants carrying valuable cargo"},
    {39, 0, "", "card_mission_orbital.png", "Mission Success!", "%d%% Success", 5, "icon_prop_missions.png",
     ""},  // step waiting
    {39, 1, "Mission Success", "card_mission_orbital.png", "Orbital op yields results toward your assigned mission",
     "%d%% Success", 5, "icon_prop_missions.png", "Mission Success!"},  // otherwise
    {40, 0, "Meteor Storm", "icon_explorer_crewdmg_2.png", "Ship Dmg, 16 Crew take 20-40 Dmg", "", -5,
     "icon_prop_shipdanger.png", "A shower of tiny, hurtling space rocks strikes the ship and penetrates the hull"},
    {41, 0, "Radiation Storm", "icon_explorer_crewdmg_2.png", "20-50% Dmg to 4 Ship Components", "", -5,
     "icon_prop_shipdanger.png", "Ionic radiation waves wash over the ship, wreaking havoc on all systems"},
    {42, 0, "Xeno Hive Ship", "card_xeno_ship.png", "Xeno Ship Combat", "", -5, "icon_prop_danger.png",
     "Out of the void of space comes the horror of the xeno, the mindless killer"},
    {43, 0, "Influence Conflict", "icon_explorer_crewdmg_1.png", "Strike a Blow in a Conflict", "", 2,
     "icon_prop_duration.png", "Take %s's side in an active Conflict"},
    {44, 0, "Credits Skim", "card_credits.png", "Up to %s Profit", "", 2, "icon_prop_credits.png",
     "Intercepting local commerce transmissions can make quick Credits"},
    {45, 0, "Credits Score", "card_credits.png", "Up to %s Profit", "", 4, "icon_prop_credits.png",
     "Breaking encryption on a major commercial transmission exposes a large sum"},
    {46, 0, "Enemy Pirate", "", "Marauding Pirate", "", -2, "icon_prop_duration.png",
     "%s pirates are blockading in the ongoing %s"},  // Trade Ban, Trade War
    {46, 1, "Enemy Spy", "", "Marauding Military Ship", "", -2, "icon_prop_duration.png",
     "%s spies are prowling in the ongoing %s"},  // Spy War
    {46, 2, "Enemy Military", "", "Marauding Military Ship", "", -2, "icon_prop_duration.png",
     "%s military officers are raiding in the ongoing %s"},  // Solar War
    {46, 3, "Bounty Hunters", "card_bountyhunter.png", "Bounty Hunter Ship", "", -1, "icon_prop_shipdanger.png",
     "Depending on your Reputation, your patrolling may be appreciated"},  // other types; carries 21
    {47, 0, "Distress Signal", "card_distress.png", "Varied Results", "", -3, "icon_prop_duration.png",
     "Respond to a desperate distress signal from a ship"},
    {49, 0, "Distress Signal", "card_distress.png", "Varied Results", "", -3, "icon_prop_duration.png",
     "Respond to a desperate distress signal from a ship"},
    {50, 0, "Scavengers!", "card_pirate_crew.png", "Crew Combat", "", -2, "icon_prop_danger.png",
     "Our salvage crew discovers they are not the only ones crawling the wreck"},
    {51, 0, "Reusable Parts", "icon_explorer_refined.png", "Repairs 20-60% on 2 Components", "", 3,
     "icon_prop_repair.png", "Undamaged components from an orbital can be used for quick ship repairs"},
    {52, 0, "Pirate Ambush", "card_pirate.png", "Ship Combat", "", -3, "icon_prop_danger.png",
     "Pirates attack the ship while salvage team is in transit"},
    {53, 0, "Boarding Pirates", "card_pirate_crew.png", "Crew Combat", "", -2, "icon_prop_danger.png",
     "Pirates attack the ship while salvage team is in transit"},
    {54, 0, "Boarding Xeno", "card_xeno.png", "Crew Combat", "", -5, "icon_prop_officer_danger.png",
     "Xeno infiltrate ship during orbit and attack crew"},
    {55, 0, "Running Battle", "card_pirate_crew2.png", "2x Crew Combat", "", -5, "icon_prop_duration.png",
     "Back-to-back crew combat against Pirates, salvage team is caught deep in enemy territory"},
    {56, 0, "Conflict Intel", "card_intel.png", "3-6 Intel Records", "Improved by Signal Array Modules", 1,
     "icon_prop_intel.png", "Orbital sweep finds Conflict Intel"},
    {57, 0, "Conflict Intel", "card_intel.png", "4-8 Intel Records", "Improved by Signal Array Modules", 2,
     "icon_prop_intel.png", "Orbital sweep finds Conflict Intel"},
    {58, 0, "Salvage", "card_credits.png", "5-10K Credits", "Increased by Salvage Bay Component", 2,
     "icon_prop_credits.png", "Earn credits from salvaged materials"},
    {59, 0, "Valuable Salvage", "card_credits.png", "10-30K Credits", "Increased by Salvage Bay Component", 3,
     "icon_prop_credits.png", "Earn credits from salvaged materials"},
    {60, 0, "Rich Salvage", "card_credits.png", "25-50K Credits", "Increased by Salvage Bay Component", 5,
     "icon_prop_credits.png", "Earn credits from salvaged materials"},
    {61, 0, "Unavoidable Fatality", "icon_explorer_crewdmg_3.png", "Death among Crew",
     "No Talent can prevent this death", -5, "icon_prop_checkmark.png",
     "Salvage accident causes an immediate and unavoidable fatality"},
    {62, 0, "Spacewalking Danger", "card_crew_danger1.png", "20-30 Dmg to up to 6 Crew",
     "Reduced by Crew Protection Components", -1, "icon_prop_danger.png",
     "Orbital operations expose Crew to dangerous elements"},
    {63, 0, "Spacewalking Danger", "card_crew_danger2.png", "30-40 Dmg to up to 6 Crew",
     "Reduced by Crew Protection Components", -3, "icon_prop_danger.png",
     "Orbital operations expose Crew to very dangerous elements"},
    {64, 0, "Spacewalking Danger", "card_crew_danger3.png", "40-60 Dmg to up to 8 Crew",
     "Reduced by Crew Protection Components", -5, "icon_prop_danger.png",
     "Orbital operations expose Crew to deadly elements"},
    {65, 0, "Orbital Delays", "card_time.png", "30+ Fuel and Turns", "", -3, "icon_prop_duration.png",
     "Mistakes in approach to the dangerous orbital cause major delays"},
    {66, 0, "Xeno Assault", "card_xeno.png", "2x Crew Combat", "", -5, "icon_prop_battle.png",
     "Two back-to-back crew combats against Xeno, salvage team can recover artifact stash"},
    {67, 0, "Rare Goods Stash", "card_crates_rtg.png", "6-14 Rare Trade Goods", "", 5, "icon_prop_trade.png",
     "Locates a remote stash of rare trade goods."},
    {68, 0, "Rich Pirates", "card_pirate_crew.png", "Ship Combat", "", -1, "icon_prop_battle.png",
     "Pirate ship caught full of stolen treasure"},
    {69, 0, "Hunted", "card_bountyhunter.png", "Ship Combat", "", -3, "icon_prop_shipdanger.png",
     "A Bounty Hunter Ship from a hostile Faction attacks"},
    {70, 0, "Military Patrol", "card_milofficer.png", "Ship Combat", "", -2, "icon_prop_shipdanger.png",
     "Aggressive Military Ship"},
    {71, 0, "Relic Armor", "card_armor.png", "Crew Armor", "", 5, "icon_prop_icon_contact_service_armor.png",
     "Recover armor from orbital wreckage"},
    {72, 0, "Gear Recovery", "card_gear.png", "Crew Gear", "", 3, "icon_prop_icon_contact_service_gear.png",
     "Recover gear from orbital debris"},
    {73, 0, "Relic Gear", "card_gear.png", "Crew Gear", "", 4, "icon_prop_icon_contact_service_gear.png",
     "Recover rare gear from orbital debris"},
    {74, 0, "Weapon Recovered", "card_weapon.png", "Crew Weapon", "", 3, "icon_prop_icon_contact_service_weapon.png",
     "Recover weaponry from orbital debris"},
    {75, 0, "Antique Weapon", "card_weapon.png", "Crew Weapon", "", 4, "icon_prop_icon_contact_service_weapon.png",
     "Recover rare weaponry from orbital debris"},
    {76, 0, "Weaken Quarantine", "icon_explorer_crewdmg_1.png", "Reduce Rumor Length", "", 5, "icon_prop_duration.png",
     "Enforcing order in orbit calms the situation in the holding and shortens the quarantine"},
    {77, 0, "Break Quarantine", "icon_explorer_crewdmg_1.png", "End Quarantine Rumor", "", 5, "icon_prop_rumor.png",
     "Enforcing order in orbit ends the tense standoff the quarantine"},
    {78, 0, "Foreign Contact", "card_contact.png", "New Contact Introduction", "", 4, "icon_prop_duration.png",
     "Learn identity of a Contact from another faction"},
    {79, 0, "Cached Records", "card_crates_cache.png", "26-36 Refined Resources", "", 4, "icon_prop_stash.png",
     "Uncover the location of valuable cargo"},
    {80, 0, "Astounding Discovery", "card_experience.png", "+24-50 XP for 10 Crew", "", 4, "icon_prop_xp.png",
     "Orbital operations grant Crew experience"},
    {81, 0, "Difficult Passage", "card_time.png", "Burn Extra Fuel and Time", "", -3, "icon_prop_fuel.png",
     "Our attempt to reach the salvage site is stymied by debris fields"},
    {82, 0, "Devious Spies", "icon_explorer_crewdmg_2.png", "20-40 Rep Lost", "", -4, "icon_prop_rep_bad.png",
     "Faction Spies damage Contact Influence in the Quadrant"},
    {83, 0, "Assassins", "icon_explorer_crewdmg_3.png", "Contact Killed", "", -5, "icon_prop_duration.png",
     "Faction assassins plot to kill a Contact in the Quadrant"},
    {84, 0, "Orbital Raiders!", "card_pirate_crew.png", "Fight to defend cargo hold", "", -5, "icon_prop_battle.png",
     "Ship is boarded by thieves while salvage team is in transit"},
    {85, 0, "Pirate Hoard", "card_pirate_crew.png", "Cargo Stash", "", -3, "icon_prop_stash.png",
     "High level Pirates defending a treasure trove they have hidden"},
    {86, 0, "Reduced Duration", "card_time.png", "Advances Orbital Rumor", "", -1, "icon_prop_rumor.png",
     "Orbital event draws closer to completion"},
    {87, 0, "Xeno Infection", "icon_explorer_crewdmg_3.png", "Negative Crew Trait", "", -5, "icon_prop_trait.png",
     "Exposure to the xeno may forever alter a member of the ship's crew"},
    {88, 0, "Double Fatality", "card_death.png", "2X Deaths among Crew", "No Life Saving Talents Ready, two deaths", -5,
     "icon_prop_officer_danger.png",
     "A catastrophe in the salvage site threatens the lives of multiple crew"},  // no talent ready
    {88, 1, "Double Fatality", "card_death.png", "One Death among Crew", "Life Saving Talent Ready, still one Death",
     -5, "icon_prop_officer_danger.png",
     "A catastrophe in the salvage site threatens the lives of multiple crew"},  // one talent ready
    {88, 2, "Double Fatality", "card_death.png", "Near Deaths among Crew", "2 Life Saving Talents will prevent deaths",
     -5, "icon_prop_checkmark.png",
     "A catastrophe in the salvage site threatens the lives of multiple crew"},  // two or more ready
    {89, 0, "Trait Repair", "icon_explorer_crewdmg_2.png", "Possible Trait Repair", "", 5, "icon_prop_trait.png",
     "May recondition a negative Trait from one character"},
    {90, 0, "Kloxian Medical Bays", "card_rtg_kloxian.png", "6-14 Kloxian Medical Bays", "", 5, "icon_prop_stash.png",
     "Cutting through a security door leads to a sprawling high-tech medical lab"},
    {91, 0, "Advanced Med Cache", "icon_explorer_raw_3.png", "24-40 Medical Supplies", "", 4, "icon_prop_stash.png",
     "Discover an unlooted medical lab full of preserved supplies"},
    {92, 0, "Infected Scavengers", "icon_explorer_crewdmg_3.png", "Crew Trait", "", -5, "icon_prop_pox.png",
     "Battle with infected Scavengers risks crew infection"},
    {93, 0, "Infectious Exposure", "icon_explorer_crewdmg_3.png", "Negative Plague Trait", "", -5, "icon_prop_pox.png",
     "Exposed crew member gains Plague Trait"},
    {94, 0, "Conflict Intel", "card_intel.png", "5-12 Intel Records", "Improved by Signal Array Modules", 5,
     "icon_prop_intel.png", "Orbital sweep finds Conflict Intel"},
    {95, 0, "Shipyard Parts", "icon_explorer_refined.png", "Cargo Stash", "", 4, "icon_prop_stash.png",
     "Recover a stash of Capital Ship Components"},
    {96, 0, "Military Sweepers", "card_fdf_crew.png", "Crew Combat", "", -5, "icon_prop_battle.png",
     "Salvage team ambushed by elite paramilitary squad"},
    {97, 0, "Pirate Hideout", "card_pirate_crew.png", "Crew Combat", "", -4, "icon_prop_battle.png",
     "Heavy hitting pirates holding out over the location of a stash of rare goods"},
    {98, 0, "Contact Rescue", "icon_explorer_crewdmg_2.png", "New  Contact", "", 5, "icon_prop_duration.png",
     "Create new Contact with strong starting Reputation"},
    {99, 0, "High-Yield Delivery", "icon_explorer_mission.png", "Cargo Mission Offered", "", 4,
     "icon_prop_missions.png", "A major resource delivery would help close the construction gap"},
    {100, 0, "Emergency Refueling", "card_reputation_bad.png", "Spend Fuel to Gain 20-30 Rep", "", -1,
     "icon_prop_fuel.png", "Avoiding major Reputation loss requires fuel reserves"},
    {101, 0, "Tragic Event", "card_trait_bad.png", "Negative Trait Mutation", "", -5, "icon_prop_trait.png",
     "Adds negative Trait to Crew"},
    {102, 0, "Debris Field", "icon_explorer_crewdmg_3.png", "40-60% Dmg to 3 Ship Components", "", -5,
     "icon_prop_shipdanger.png", "Extreme Damage to Ship"},
    {103, 0, "Influence Boosted", "card_influence.png", "10-20 Influence Gained", "", 4, "icon_prop_influence.png",
     "Discovery greatly aids a local Contact"},
    {104, 0, "Local Favor", "card_reputation.png", "20-40 Rep Gained", "", 4, "icon_prop_rep.png",
     "Salvage operations increase local Reputation"},
    {105, 0, "Major Setback", "card_influence_bad.png", "30-50 Influence Lost", "", -5, "icon_prop_influence_bad.png",
     "Construction delayed, %s Contacts suffer losses"},
    {106, 0, "Unjust Accusations", "card_reputation_bad.png", "30-60 Rep Lost", "", -5, "icon_prop_rep_bad.png",
     "Major Reputation Loss from faction infighting and political maneuvering"},
    {107, 0, "Fuel Harvest", "card_fuel.png", "Water-Fuel", "", 3, "icon_prop_fuel.png",
     "Easy-to-harvest fuel caught in orbital gravity refills our tank"},
    {108, 0, "Impactful Expedition", "card_trait.png", "Possible New Trait", "", 4, "icon_prop_trait.png",
     "Orbital operations have a chance to change crew for the better"},
    {109, 0, "Ancient Gear", "card_gear.png", "Rare Crew Gear", "", 5, "icon_prop_duration.png",
     "Recover ancient relic wargear drifting in orbit"},
    {110, 0, "Disaster Relief", "icon_explorer_mission.png", "Cargo Mission Offered", "", 4, "icon_prop_missions.png",
     "Supplies to address the immediate need will net a high price"},
    {111, 0, "Spy War Leak", "card_credits.png", "10-20K Credits", "", 4, "icon_prop_credits.png",
     "Cracking a critical commercial transmission exposes a major score"},
    {112, 0, "Trade Ban Coercion", "card_extort.png", "8-16K Credits", "", 3, "icon_prop_credits.png",
     "Merchants desperate to avoid getting caught in the Trade Ban are willing to pay"},
    {113, 0, "Trade War Bribery", "card_extort.png", "10-20K Credits", "", 4, "icon_prop_credits.png",
     "Eager to avoid destructive retribution in the Trade War, bribes are hefty"},
    {114, 0, "Rare Trade Loot", "card_crates_rtg.png", "4-8 Rare Trade Goods", "", 3, "icon_prop_trade.png",
     "Locates a remote stash of rare trade goods."},
    {115, 0, "Vozezeri Pirate", "card_pirate.png", "+4-8 Rep and face Pirate", "", 3, "icon_prop_shipdanger.png",
     "Cut in to save a faction ship from a Vozezeri raider"},
    {116, 0, "Bombed Salvage", "card_credits.png", "20-40K Credits",
     "Increased by Salvage Bay Component, causes Rep Loss", 5, "icon_prop_credits.png",
     "Targeted bombing creates valuable salvage"},
    {117, 0, "Ship: Zealot", "card_zealot.png", "Hostile Zealot", "", -3, "icon_prop_shipdanger.png",
     "Military zealot watches over this system for pirates like yourself"},
    {118, 0, "Coalition Patrol", "card_milofficer.png", "Coalition Military Ship", "", 1, "icon_prop_shipdanger.png",
     "United Coalition naval forces sweep past you on patrol"},
    {119, 0, "Coalition Patrol", "card_milofficer.png", "Coalition Military Ship", "", -3, "icon_prop_shipdanger.png",
     "Coalition patrols over the system are hunting pirates and spies"},
    {120, 0, "Stolen Cargo", "card_crates_cache.png", "15-30 Cargo", "", 3, "icon_prop_credits.png",
     "Cautious local merchants surrender and empty their holds"},
    {121, 0, "Corsair's Haul", "card_crates_cache.png", "25-50 Cargo", "", 4, "icon_prop_credits.png",
     "Unable to escape, a heavy freighter surrenders their packed hold to looting"},
    {122, 0, "Rare Goods Heist", "card_crates_rtg.png", "8-16 Rare Goods", "", 5, "icon_prop_credits.png",
     "Caught red handed, a smuggler surrenders their Rare Trade Good cargo"},
    {123, 0, "Reputation Loss", "card_reputation_bad.png", "-6-12 %s Rep", "", -3, "icon_prop_duration.png",
     "Local faction has become aware of our prowling."},  // faction world
    {123, 1, "No Reputation", "card_reputation_bad.png", "No Rep Loss", "", 0, "icon_prop_duration.png",
     "We cannot loose Reputation over indie Worlds"},  // otherwise
    {200, 0, "Roviru Predator", "card_xeno_2_ship.png", "Roviru Ship Combat", "", -5, "icon_prop_danger.png",
     "Slicing out of the void comes a fast and deadly Roviru Predator class"},
    {201, 0, "Roviru Juggernaut", "card_xeno_2_ship.png", "Roviru Ship Combat", "", -6, "icon_prop_danger.png",
     "Massive but still swift, a vast Roviru carrier sweeps out of the void"},
    {202, 0, "Roviru Debris Field", "card_credits.png", "10-30K Credits", "", 4, "icon_prop_icon_contact_utr.png",
     "An derelict and collapsed Roviru ship hangs in orbit, rich with scavenge potential"},
    {203, 0, "Roviru Ambush", "card_xeno_2.png", "Roviru Crew Combat!", "", -5, "icon_prop_battle.png",
     "The void-slugs slither out of every conceivable direction to attack the salvage team"},
    {204, 0, "Roviru Brood", "card_xeno_2.png", "Roviru Crew Combat!", "", -5, "icon_prop_battle.png",
     "An active Roviru spore pod forces a fight but the salvage team can recover artifact stash"},
    {205, 0, "Roviru Artifact Stash", "icon_explorer_refined.png", "6-14 Roviru Artifacts", "", 5,
     "icon_prop_trade.png", "Uncover an expired Roviru spore pod, rich with Artifacts"},
    {206, 0, "Major Score", "card_credits.png", "10-100K Credits", "", 5, "icon_prop_trade.png",
     "Right place, right time for a big credits score"},
    {207, 0, "Riches Untold", "card_credits.png", "100-200K Credits", "", 5, "icon_prop_trade.png",
     "Lucky turn redirects major credits into our hands"},
    {208, 0, "Spice Memories", "icon_explorer_raw_3.png", "+200-400 XP for 2 Crew", "", 5, "icon_prop_health.png",
     "Spice-induced revelations provide a new awareness"},
    {209, 0, "Enviable Breakthrough", "icon_explorer_raw_3.png", "+100-200 XP for 2 Crew", "", 5,
     "icon_prop_health.png", "Orbital revelations increase knowledge and deep-space expertise"},
    {210, 0, "Horrific Storm", "icon_explorer_crewdmg_3.png", "60-100% Dmg to 4 Ship Components", "", -5,
     "icon_prop_shipdanger.png", "Ruthless radiation washes over the ship, destroying all it touches"},
    {211, 0, "Web of Conspiracy", "icon_explorer_refined.png", "Learn 4-6 Linked Rumors", "", 5,
     "icon_prop_duration.png", "Discover traces of a conspiracy linking several Rumors"},
    {212, 0, "Thesis Traces", "card_intel_science.png", "4-8 Scientific Intel", "Improved by Signal Array Modules", 4,
     "icon_prop_intel_science.png", "Uncovered secrets point to new theory"},
    {213, 0, "Scientific Lead", "card_intel_science.png", "5-12 Scientific Intel", "Improved by Signal Array Modules",
     5, "icon_prop_intel_science.png", "Fascinating results of a scan point to new theory"},
    {214, 0, "Classified Research", "card_intel_science.png", "8-16 Scientific Intel",
     "Improved by Signal Array Modules", 5, "icon_prop_intel_science.png",
     "Clues about secret research on this station reveal startling theory"},
    {215, 0, "Zucho Anti-Ship Mine", "icon_explorer_crewdmg_3.png", "60-100% Dmg to 2 Ship Components", "", -5,
     "icon_prop_shipdanger.png", "Advanced anti-ship mine detonated by our void wake. Extreme ship damage"},
    {217, 0, "Far From Home", "card_trait.png", "Possible New Trait", "", 5, "icon_prop_trait.png",
     "Far from home, the heavens change us for the better"},
    {218, 0, "Reactor Purge", "card_time.png", "Burn All Remaining Fuel", "", -5, "icon_prop_fuel.png",
     "An orbital emergency requires a Reactor Purge"},
    {219, 0, "Influence Busted", "card_influence.png", "10-20 Influence Lost", "", -4, "icon_prop_influence.png",
     "Discoveries greatly hurts local Contacts"},
    {4220, 0, "Pinned Smuggler", "card_smuggler_story.png", "Hunted Smuggler Begs Help", "", 3,
     "icon_prop_icon_contact_story.png", "With the navy close behind, a fully loaded Smuggler seeks help"},
};

// Returns null when the pair is not in the table: (46, 3) is found, while (46, 4) and (48, 0) are
// not. cardForCode and knowsCode test for null, but the builders dereference the result at once,
// so every pair they name has to stay in the table.
const OrbitalCardRow* findOrbitalRow(int code, int variant) {
    // The loop variable must be a reference. The function returns its address, and the address of
    // a copy would be dead as soon as the loop moved on.
    for (const OrbitalCardRow& row : kOrbitalCardRows) {
        if (row.code == code && row.variant == variant) {
            return &row;
        }
    }
    return nullptr;
}

// The texts a card may fill in before it is printed; null keeps the row's.
struct OrbitalCardTexts {
    // These are owned strings, so a builder can replace one without touching the shared row. Only
    // missionSuccessCard changes the title.
    std::string title;
    // Changed by enemyCard alone. The other builders keep the printed picture.
    std::string picture;
    std::string summary;
    std::string note;
    std::string flavour;
};

// The five values are matched to the fields by position, and all of them are strings, so swapping
// two would compile and print texts in the wrong places. Value and icon are left out because
// printOrbitalCard takes them straight from the row. A builder starts from this copy and
// overwrites only what depends on the game.
OrbitalCardTexts rowTexts(const OrbitalCardRow& row) {
    return {row.title, row.picture, row.summary, row.note, row.flavour};
}

// The carried code is passed separately because it need not be the row's own: enemyCard prints the
// fourth row of code 46 on a card that carries 21. The texts may be altered by then, but grade and
// icon come from the row, so the row has to be the variant that was actually chosen.
KVEExplorerResultModel* printOrbitalCard(const OrbitalCardRow& row, const OrbitalCardTexts& texts, int carriedCode,
                                         int slot) {
    // createCard takes the flavour before the icon, while the table lists the icon first. Both are
    // text, so the compiler would not notice if they were exchanged. Slot and grade are likewise
    // two plain ints on either side of that order.
    return KVEExplorerResultModel::createCard(carriedCode, texts.title, texts.picture, texts.summary, texts.note, slot,
                                              row.value, texts.flavour, row.icon);
}

// Builds its card without the table, so it works for a code that has no row. The card carries
// kErrorCode instead of the code asked for, which lets a caller recognise it, and it keeps the
// slot so that the hand still has a card in that position.
KVEExplorerResultModel* errorCard(int slot) {
    return KVEExplorerResultModel::createCard(KVOrbitalCardCatalogue::kErrorCode, "Error Result",
                                              "icon_explorer_crewdmg_1.png", "", "", slot, 0, "Flavor Desc",
                                              "icon_prop_duration.png");
}

// Both factions have to be set. With planet faction 3 and zone faction 0 the answer is false, and
// codes 7 and 123 print their "No Reputation" variant with grade 0.
bool factionWorld(const KVOrbitalCardContext& context) {
    return context.planetFactionId != 0 && context.zoneFactionId != 0;
}

// The credits per step of economy rating for the three profit cards. Code 45 has no case and takes
// the default of 350, so another code added to the profit group in variableCard would pay at that
// rate until it gets a case here.
int profitFactor(int code) {
    switch (code) {
    case 8:
        return 250;
    case 44:
        return 150;
    default:
        return 350;
    }
}

// The chance the Mission Success card shows: 80 % of the step's own chance
// plus 20, in single precision and cut toward zero.
int shownMissionChance(int chance) {
    // A chance of 0 shows as 20, 50 as 60 and 100 as 100, so inputs from 0 to 100 stay within 20
    // to 100. For 33 the sum is 46.4 and the card shows 46. This is a display figure only: it goes
    // into the note and is not stored on the card as a number.
    return static_cast<int>(static_cast<float>(chance) * 0.8f + 20.0f);
}

// Counts the talents with the life-saving action that the database reports as usable by this ship
// on this turn. The count is not capped here; the Double Fatality case does that when it picks its
// row.
int readyLifeSavingTalents(const KVOrbitalCardContext& context) {
    // Without a database the card can still be printed, and it then reads as if no talent were
    // ready.
    if (context.gameDb == nullptr) {
        return 0;
    }
    engine::CCArray* talents =
        context.gameDb->readTalentsUsableRandomOrder(context.turn, kLifeSavingAction, context.shipId);
    // A null list counts as none. The cast to int gives the caller's std::min two arguments of the
    // same type, which the template needs in order to compile.
    return talents == nullptr ? 0 : static_cast<int>(talents->count());
}

// Needs one talent rather than a count, because the card names it. Both prints carry code 16, so
// the code alone does not tell whether a talent was ready when the card was drawn. The talent is
// only read here, and nothing in this function marks it as used.
KVEExplorerResultModel* deadlyAccidentCard(const KVOrbitalCardContext& context, int slot) {
    KVETalentModel* talent = context.gameDb == nullptr ? nullptr
                                                       : context.gameDb->readTalentUsableRandom(
                                                             context.turn, kLifeSavingAction, context.shipId);
    // A talent object with id -1 is treated like null, as an empty answer. The test has to come
    // before the name is read, or the note would promise help from a talent that does not exist.
    if (talent == nullptr || talent->getId() == -1) {
        const OrbitalCardRow& row = *findOrbitalRow(16, 0);
        return printOrbitalCard(row, rowTexts(row), 16, slot);
    }
    const OrbitalCardRow& row = *findOrbitalRow(16, 1);
    // The copy keeps the row's summary, "Near Death among Crew", and the shared flavour. Only the
    // note changes, to carry the talent's name.
    OrbitalCardTexts texts = rowTexts(row);
    texts.note = rowFormat(row.note, talent->getTalentName().c_str());
    return printOrbitalCard(row, texts, 16, slot);
}

KVEExplorerResultModel* missionSuccessCard(const KVOrbitalCardContext& context, int slot) {
    // Reading the step takes both the flag and a database. If either is missing, the card falls
    // back to the print with complete texts of its own, so it has a title in either case.
    const bool waiting = context.hasMissionStep && context.gameDb != nullptr;
    const OrbitalCardRow& row = *findOrbitalRow(39, waiting ? 0 : 1);
    OrbitalCardTexts texts = rowTexts(row);
    // Done outside the branch below because both rows have the same "%d%% Success" note. A mission
    // chance of 50 prints as "60% Success".
    texts.note = rowFormat(row.note, shownMissionChance(context.missionSuccessChance));
    if (waiting) {
        // The step has to be read first, since it supplies the id of the segment. Both are used
        // without a further check, so hasMissionStep must go with a step id that the database
        // holds, and that step with a segment it holds.
        KVEGameMissionStepModel* step = context.gameDb->readGameMissionStep(context.missionStepId);
        KVEGameMissionSegmentModel* segment = context.gameDb->readGameMissionSegment(step->getMissionSegmentId());
        // The title belongs to the segment and the description to the step. They fill the two
        // texts that variant 0 leaves empty, while the summary stays "Mission Success!".
        texts.title = segment->getSegmentTitle();
        texts.flavour = step->getStepDesc();
    }
    return printOrbitalCard(row, texts, 39, slot);
}

KVEExplorerResultModel* enemyCard(const KVOrbitalCardContext& context, int slot) {
    // No conflict counts as type 0, which leads to the bounty hunter print below instead of a
    // failure.
    const int type = context.conflict == nullptr ? 0 : context.conflict->getConflictType();
    // Types 1 and 2 share variant 0, the pirate; type 3 gives variant 1, the spy; type 4 gives
    // variant 2, the military. Any other type, including 0, gives variant 3. A new conflict type
    // would therefore show bounty hunters until it is added here and given a row.
    const int variant = (type == 1 || type == 2) ? 0 : type == 3 ? 1 : type == 4 ? 2 : 3;
    const OrbitalCardRow& row = *findOrbitalRow(46, variant);
    if (variant == 3) {
        // Carries 21, the code of the ordinary Bounty Hunters card, so code that acts on the card
        // by its code sees that card and not a conflict enemy. This return also covers the case of
        // no conflict at all.
        return printOrbitalCard(row, rowTexts(row), 21, slot);
    }
    // The conflict cannot be null from here on, because a null one gave type 0 and has already
    // returned. The opponent is worked out from the zone's faction, not the planet's, and the two
    // can differ.
    const int opponent = context.conflict->opponentOf(context.zoneFactionId);
    OrbitalCardTexts texts = rowTexts(row);
    texts.picture = factionBannerImage(opponent);
    // The two names have to follow the order of the placeholders, faction first and conflict
    // second. The three rows that can reach this line share that order, so a reworded row has to
    // keep it.
    texts.flavour = rowFormat(row.flavour, factionShortName(opponent), conflictTypeName(type));
    return printOrbitalCard(row, texts, 46, slot);
}

// The cards whose texts follow the game; null for a card with fixed texts.
KVEExplorerResultModel* variableCard(int code, int slot, const KVOrbitalCardContext& context) {
    // cardForCode has already found a variant 0 row for the code, so the lookups of variant 0
    // below cannot fail. The cases with other variants rely on the table holding those rows.
    switch (code) {
    case 5:
    case 43:
    case KVOrbitalCardCatalogue::kMajorSetbackCode: {
        const OrbitalCardRow& row = *findOrbitalRow(code, 0);
        OrbitalCardTexts texts = rowTexts(row);
        // The setback card uses the short faction name and the two conflict cards the full one.
        // All three name the planet's faction, even where the orbit zone belongs to another.
        const char* faction = code == KVOrbitalCardCatalogue::kMajorSetbackCode
                                  ? factionShortName(context.planetFactionId)
                                  : factionName(context.planetFactionId);
        texts.flavour = rowFormat(row.flavour, faction);
        return printOrbitalCard(row, texts, code, slot);
    }
    case 7:
    case 123: {
        const bool faction = factionWorld(context);
        const OrbitalCardRow& row = *findOrbitalRow(code, faction ? 0 : 1);
        OrbitalCardTexts texts = rowTexts(row);
        // Only the faction print has a %s in its summary; the indie print is left as it is. The
        // name shown is the zone's faction, although factionWorld checks the planet's as well.
        if (faction) {
            texts.summary = rowFormat(row.summary, factionName(context.zoneFactionId));
        }
        return printOrbitalCard(row, texts, code, slot);
    }
    case 8:
    case 44:
    case 45: {
        const OrbitalCardRow& row = *findOrbitalRow(code, 0);
        OrbitalCardTexts texts = rowTexts(row);
        // The rating counts as at least 4 and then has one added, so the factor is multiplied by 5
        // or more. Code 8 at rating 2 gives 5 * 250 = 1250, and code 45 at rating 7 gives 8 * 350
        // = 2800. The lowest sum is 750, for code 44. It is the "up to" figure in the text, and
        // the card does not store it as a number.
        const int profit = (std::max(context.zoneEconRating, 4) + 1) * profitFactor(code);
        texts.summary = rowFormat(row.summary, formatMoney(profit));
        return printOrbitalCard(row, texts, code, slot);
    }
    case 16:
        return deadlyAccidentCard(context, slot);
    case 39:
        return missionSuccessCard(context, slot);
    case 46:
        return enemyCard(context, slot);
    case 88: {
        // Here the number of talents matters, not which ones, so the whole list is counted instead
        // of drawing one as the Deadly Accident card does.
        const int ready = readyLifeSavingTalents(context);
        // The variant number is the count of ready talents, with 2 standing for two or more: 0
        // gives two deaths, 1 gives one death, and 5 is cut to 2 and gives none. Reordering these
        // variants in the table would turn the promise on the card around.
        const OrbitalCardRow& row = *findOrbitalRow(88, std::min(ready, 2));
        return printOrbitalCard(row, rowTexts(row), 88, slot);
    }
    default:
        // Null is not an error here. It tells cardForCode to print the row unchanged, so a code
        // with fixed texts needs no case in this switch.
        return nullptr;
    }
}

}  // namespace

// Makes the same lookup as cardForCode, so a code accepted here will not come back as the error
// card. Code 0 is known, as the "Empty" card, while 48 and 216 are not.
bool KVOrbitalCardCatalogue::knowsCode(int code) {
    return findOrbitalRow(code, 0) != nullptr;
}

// Builds a new list on each call, in table order, which the caller owns.
std::vector<int> KVOrbitalCardCatalogue::knownCodes() {
    std::vector<int> codes;
    for (const OrbitalCardRow& row : kOrbitalCardRows) {
        // Lists a code once however many prints it has: code 46 has four rows and code 88 three,
        // and each appears a single time.
        if (row.variant == 0) {
            codes.push_back(row.code);
        }
    }
    return codes;
}

KVEExplorerResultModel* KVOrbitalCardCatalogue::cardForCode(int code, int slot, const KVOrbitalCardContext& context) {
    // The lookup comes before variableCard so that an unknown code stops here, without a database
    // read or a search for variants. The row found is also the one printed at the end if no
    // builder takes the code.
    const OrbitalCardRow* row = findOrbitalRow(code, 0);
    if (row == nullptr) {
        return errorCard(slot);
    }
    // Has to be tried before the plain print below. Codes such as 8 have a variant 0 row too, and
    // printing it directly would show the bare %s instead of a sum.
    if (KVEExplorerResultModel* card = variableCard(code, slot, context)) {
        return card;
    }
    // Reached by codes with fixed texts. The card carries the code that was asked for, which here
    // equals the row's own.
    return printOrbitalCard(*row, rowTexts(*row), code, slot);
}

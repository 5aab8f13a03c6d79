/*
 * Turns the ids of awards, unlocks and captain scores into the wording and image names shown to
 * the player. Awards and unlocks sit in arrays where a row's position gives its id, so a lookup is
 * an index that yields null for an id with no row. Memoir lines carry their score type and are
 * searched for instead, then formatted with the count at call time. An award row can name an
 * unlock, so a caller goes from award to unlock through awardUnlockId and hands the result to the
 * unlock functions. The tables are constant and no state is kept here between calls.
 */
#include "rules/AwardTexts.h"

#include "rules/GameFormat.h"
#include "rules/RulesText.h"
#include "rules/TableRow.h"
#include "rules/TextTable.h"

namespace {

// Shared by the awards that have no image of their own. It cannot be used to tell which awards
// grant an unlock: award 54, Prime Explorer III, has its own image and still has unlockId -1. Test
// unlockId for that.
constexpr const char* kAwardIcon = "KVJ_UNLOCK_AWARD.png";

// One row of the award table, filled in by position. Four of the five fields are strings, so two
// texts in the wrong order still compile. The place of the row is the award's id, which means a
// new award belongs at the end: a row put in the middle would renumber all awards after it.
struct Award {
    // May differ from the title of the unlock that the award grants: award 11 is Explorer II,
    // while its unlock 10 is Expert Prospector. Match the two through unlockId, not by title.
    const char* name;
    // The goal number is only wording. Nothing here compares it with a score, so editing it
    // changes what the player reads and not when the award is earned.
    const char* requirement;  // shown until achieved
    // Where requirement holds a goal number this string repeats it, so the two have to be edited
    // together.
    const char* achievement;  // shown once achieved
    // A position in the unlock table, where 0 is a real entry: award 4, Battlemaster, grants
    // unlock 0, First Blood. A test for "has an unlock" must therefore be >= 0 and not non-zero.
    // Each id from 0 to 33 appears in exactly one award row.
    int unlockId;             // -1 = grants no unlock
    // Kept apart from the icon of the granted unlock. The two often match, but award 69 uses
    // KVJ_UNLOCK_KEY_SALVAGE_25.png while its unlock 29 uses KVJ_UNLOCK_KEY_SALVAGE.png, so a new
    // image may need an edit in both tables.
    const char* icon;
};

// Awards 1 to 79, in id order.
constexpr Award kAwards[] = {
    {"Planetary Traveler", "Visit 10 new Planets", "Successfully visited 10 new Planets", 1,
     "KVJ_UNLOCK_KEY_INT_CAPTAIN.png"},
    {"Planetary Explorer", "Visit 100 new Planets", "Successfully visited 100 new Planets", -1, kAwardIcon},
    {"Planetary Cartographer", "Visit 200 new Planets", "Successfully visited 200 new Planets", -1, kAwardIcon},
    {"Battlemaster", "Win 10 ship battles", "Achieved victory in 10 ship battles", 0,
     "KVJ_UNLOCK_KEY_RAPID_PRIVATEER.png"},
    {"Battlemaster II", "Win 25 ship battles", "Achieved victory in 25 ship battles", -1, kAwardIcon},
    {"Battlemaster III", "Win 50 ship battles", "Achieved victory in 50 ship battles", -1, kAwardIcon},
    {"Pirate", "Loot 10 cargo items", "Looted 10 cargo items from enemy ships", -1, kAwardIcon},
    {"Pirate II", "Loot 25 cargo items", "Looted 25 cargo items from enemy ships", -1, kAwardIcon},
    {"Pirate III", "Loot 50 cargo items", "Looted 50 cargo items from enemy ships", -1, kAwardIcon},
    {"Explorer I", "Explore 10 wild zones", "Adventurously led 10 Exploration expeditions", -1, kAwardIcon},
    {"Explorer II", "Explore 50 wild zones", "Adventurously led 50 Exploration expeditions", 10,
     "KVJ_UNLOCK_KEY_EXPLORER1.png"},
    {"Explorer III", "Explore 100 wild zones", "Adventurously led 100 Exploration expeditions", 11,
     "KVJ_UNLOCK_KEY_EXPLORER2.png"},
    {"Press Gang I", "Press 10 enemy crew into service", "Conscripted 10 enemy crew into service on our ship", -1,
     kAwardIcon},
    {"Press Gang II", "Press 20 enemy crew into service", "Conscripted 20 enemy crew into service on our ship", 12,
     "KVJ_UNLOCK_KEY_PRESS_GANG.png"},
    {"Press Gang III", "Press 40 enemy crew into service", "Conscripted 40 enemy crew into service on our ship", -1,
     kAwardIcon},
    {"Naval Veteran I", "Survive 10 ship battles", "Survived 10 ship battles", -1, kAwardIcon},
    {"Naval Veteran II", "Survive 25 ship battles", "Survived 25 ship battles", -1, kAwardIcon},
    {"Naval Veteran III", "Survive 50 ship battles", "Survived 50 ship battles", -1, kAwardIcon},
    {"Warrior I", "Win 10 crew battles", "Achieved victory in 10 crew battles", -1, kAwardIcon},
    {"Warrior II", "Win 20 crew battles", "Achieved victory in 20 crew battles", 13, "KVJ_UNLOCK_KEY_WARRIOR.png"},
    {"Warrior III", "Win 50 crew battles", "Achieved victory in 50 crew battles", 14, "KVJ_UNLOCK_KEY_WARMASTER.png"},
    {"Survivor I", "Survive 10 crew battles", "Survived 10 crew battles", -1, kAwardIcon},
    {"Survivor II", "Survive 20 crew battles", "Survived 20 crew battles", -1, kAwardIcon},
    {"Survivor III", "Survive 50 crew battles", "Survived 50 crew battles", -1, kAwardIcon},
    {"Missions I", "Complete 10 Missions", "Completed 10 Missions", 2, "KVJ_UNLOCK_KEY_EX_CON.png"},
    {"Missions II", "Complete 25 Missions", "Completed 25 Missions", 3, "KVJ_UNLOCK_KEY_PER_CON.png"},
    {"Missions III", "Complete 50 Missions", "Completed 50 Missions", -1, kAwardIcon},
    {"Navigator I", "Make 20 Hyperwarp Jumps", "Successfully made 20 Hyperwarp Jumps", -1, kAwardIcon},
    {"Navigator II", "Make 60 Hyperwarp Jumps", "Successfully made 60 Hyperwarp Jumps", -1, kAwardIcon},
    {"Navigator III", "Make 100 Hyperwarp Jumps", "Successfully made 100 Hyperwarp Jumps", -1, kAwardIcon},
    {"Trader I", "Make 25 profitable Trades in Exchange", "Executed 25 profitable trades in the Exchange", -1,
     kAwardIcon},
    {"Trader II", "Make 100 profitable Trades in Exchange", "Executed 100 profitable trades in the Exchange", -1,
     kAwardIcon},
    {"Trader III", "Make 200 profitable Trades in Exchange", "Executed 200 profitable trades in the Exchange", -1,
     kAwardIcon},
    {"Connected I", "Meet 16 Contacts", "Successfully met 16 Contacts", 4, "KVJ_UNLOCK_KEY_BIG_NET.png"},
    {"Connected II", "Meet 32 Contacts", "Successfully met 32 Contacts", -1, kAwardIcon},
    {"Connected III", "Meet 64 Contacts", "Successfully met 64 Contacts", -1, kAwardIcon},
    {"Master Smuggler I", "Make 25 profitable Trades in Black Market",
     "Executed 25 profitable trades in the Black Market", -1, kAwardIcon},
    {"Master Smuggler II", "Make 50 profitable Trades in Black Market",
     "Executed 50 profitable trades in the Black Market", -1, kAwardIcon},
    {"Master Smuggler III", "Make 100 profitable Trades in Black Market",
     "Executed 100 profitable trades in the Black Market", -1, kAwardIcon},
    {"Rare Trader I", "Make 15 profitable Rare Resource Trades", "Executed 15 profitable trades of Rare Resources", -1,
     kAwardIcon},
    {"Rare Trader II", "Make 30 profitable Rare Resource Trades", "Executed 30 profitable trades of Rare Resources", -1,
     kAwardIcon},
    {"Rare Trader III", "Make 60 profitable Rare Resource Trades", "Executed 60 profitable trades of Rare Resources",
     -1, kAwardIcon},
    {"Master Spy I", "Complete 25 Spy Runs", "Completed 25 Spying Runs", -1, kAwardIcon},
    {"Master Spy II", "Complete 50 Spy Runs", "Completed 50 Spying Runs", 6, "KVJ_UNLOCK_KEY_SPY1.png"},
    {"Master Spy III", "Complete 100 Spy Runs", "Completed 100 Spying Runs", -1, kAwardIcon},
    {"Faction Defender I", "Make 25 Patrols", "Completed 25 Patrols", -1, kAwardIcon},
    {"Faction Defender II", "Make 50 Patrols", "Completed 50 Patrols", 7, "KVJ_UNLOCK_KEY_PATROL1.png"},
    {"Faction Defender III", "Make 100 Patrols", "Completed 100 Patrols", -1, kAwardIcon},
    {"Orbital Terror I", "Complete 25 Blockades", "Completed 25 Blockades", -1, kAwardIcon},
    {"Orbital Terror II", "Complete 50 Blockades", "Completed 50 Blockades", 5, "KVJ_UNLOCK_KEY_BLOCK1.png"},
    {"Orbital Terror III", "Complete 100 Blockades", "Completed 100 Blockades", -1, kAwardIcon},
    {"Prime Explorer I", "Score 10 Artifact Finds", "Scored 10 Artifact Finds", 8, "KVJ_UNLOCK_KEY_ARTIFACT1.png"},
    {"Prime Explorer II", "Score 30 Artifact Finds", "Scored 30 Artifact Finds", 9, "KVJ_UNLOCK_KEY_ARTIFACT2.png"},
    {"Prime Explorer III", "Score 60 Artifact Finds", "Scored 60 Artifact Finds", -1, "KVJ_UNLOCK_KEY_ARTIFACT3.png"},
    {"Vatborn Monster", "Defeat the unnatural monstrosity", "Defeated the Gestalt Behemoth in battle", 15,
     "KVJ_UNLOCK_KEY_STORY_GESTALT.png"},
    {"Hunter's Bane", "Defeat the famed bounty hunter Kesh Varro in ship battle",
     "Defeated the famed bounty hunter Kesh Varro in ship battle", 16, "KVJ_UNLOCK_KEY_STORY_HUNTERSBANE.png"},
    {"Hunt the Hunter", "Defeat Kesh Varro in ship battle a second time",
     "Defeated Kesh Varro in ship battle a second time", 17, "KVJ_UNLOCK_KEY_STORY_HUNTTHEHUNTER.png"},
    {"Heir Slayer", "Serve a princely death warrant", "Served a princely death warrant", 18,
     "KVJ_UNLOCK_KEY_STORY_SONSLAYER.png"},
    {"Heir Apparent", "Escort and protect the heir of House Oranthe",
     "Escorted and protected the heir of House Oranthe", 19, "KVJ_UNLOCK_KEY_STORY_HEIRAPPARENT.png"},
    {"Legacy of the Talmari", "Recover the lost legacy of the Talmari family",
     "Recovered the lost legacy of the Talmari family", 20, "KVJ_UNLOCK_KEY_STORY_TALMARILEGACY.png"},
    {"Call of the Strong", "Answer the call of the strong", "Answered the call of the strong", 21,
     "KVJ_UNLOCK_KEY_STORY_CALLOFSTRONG.png"},
    {"Freedom of Petra Vell", "Free the stranded merchant", "Freed the stranded merchant", 22,
     "KVJ_UNLOCK_KEY_STORY_VELLFREEDOM.png"},
    {"Wrathful Corsair", "Slay the wrathful corsair", "Killed the wrathful corsair", 23,
     "KVJ_UNLOCK_KEY_STORY_WRATHFULCORSAIR.png"},
    {"Crowned Smuggler", "Complete the crowning plan", "Completed the crowning plan", 24,
     "KVJ_UNLOCK_KEY_STORY_CROWNEDSMUGGLER.png"},
    {"Xeno Hunter I", "Win 5 xeno crew battles", "Won 5 xeno crew battles", 25, "KVJ_UNLOCK_KEY_XENO1.png"},
    {"Xeno Hunter II", "Won 20 xeno crew battles", "Won 20 xeno crew battles", 26, "KVJ_UNLOCK_KEY_XENO2.png"},
    {"Crimson Pox", "Help cure the pox", "Helped to cure the pox", 27, "KVJ_UNLOCK_KEY_STORY_PLAGUE.png"},
    {"Second Founding", "Help the unionist cause", "Help the unionist cause", 28, "KVJ_UNLOCK_KEY_STORY_UCF.png"},
    {"Master Scavenger I", "Complete 25 Orbital Salvages", "Completed 25 Orbital Salvages", 29,
     "KVJ_UNLOCK_KEY_SALVAGE_25.png"},
    {"Master Scavenger II", "Complete 50 Orbital Salvages", "Completed 50 Orbital Salvages", -1,
     "KVJ_UNLOCK_KEY_SALVAGE_50.png"},
    {"Master Scavenger III", "Complete 100 Orbital Salvages", "Completed 100 Orbital Salvages", -1,
     "KVJ_UNLOCK_KEY_SALVAGE_100.png"},
    {"Relic Hunter I", "Complete 10 Relic Finds", "Completed 10 Relic Finds", 30,
     "KVJ_UNLOCK_KEY_SALVAGE_RELIC_10.png"},
    {"Relic Hunter II", "Complete 20 Relic Finds", "Completed 20 Relic Finds", -1,
     "KVJ_UNLOCK_KEY_SALVAGE_RELIC_20.png"},
    {"Relic Hunter III", "Complete 30 Relic Finds", "Completed 30 Relic Finds", -1,
     "KVJ_UNLOCK_KEY_SALVAGE_RELIC_30.png"},
    {"Rare Hunter I", "Complete 15 Rare Resources Finds", "Completed 15 Rare Resources Finds", 31,
     "KVJ_UNLOCK_KEY_SALVAGE_RTG_15.png"},
    {"Rare Hunter II", "Complete 30 Rare Resources Finds", "Completed 30 Rare Resources Finds", -1,
     "KVJ_UNLOCK_KEY_SALVAGE_RTG_30.png"},
    {"Rare Hunter III", "Complete 50 Rare Resources Finds", "Completed 50 Rare Resources Finds", -1,
     "KVJ_UNLOCK_KEY_SALVAGE_RTG_50.png"},
    {"Pit Fighter V", "Win pit fighting championship", "Won pit fighting championship", 32,
     "KVJ_UNLOCK_KEY_STORY_PITFIGHT.png"},
    {"Brood Slayer", "Defeat the roviru brood", "Defeated the roviru brood", 33, "KVJ_UNLOCK_KEY_STORY_ROVIRU.png"},
};

// One row of the unlock table, again filled in by position. Its place is the id, counted from 0
// where awards count from 1. Award rows store these places in unlockId, so a row inserted or
// removed in the middle would leave the awards that point beyond it naming the wrong unlock. The
// next free id is 34, at the end.
struct Unlock {
    const char* name;
    // Can ask for more than the award that grants it says: award 26 reads "Complete 25 Missions",
    // and its unlock 3 adds "without failing any". The two texts are not interchangeable.
    const char* requirement;
    // The lowest difficulty and the time limit as one finished sentence. Unlocks 1 and 3 spell out
    // their own; the other rows use the constants below.
    const char* difficulty;
    // Wording for display that opens with the kind of reward, such as "Starting Ship" or "Ship for
    // Sale". No id of the ship, contact or profession is held here, so renaming one elsewhere
    // means editing this text too.
    const char* reward;
    const char* icon;
    // A path that includes the unlocks/ folder, while icon is a bare file name. The two fields are
    // therefore not interchangeable even though both are image names.
    const char* picture;
};

// Each of these sentences serves several unlocks, so an edit reaches all rows that use it. The
// limit is given twice, as a number of years and as a date counted from 210.03: 2 years gives
// 212.03 and 20 years gives 230.03. Change both halves together, and keep the one-year text of
// unlock 1 (211.03) in step if the starting date moves.
constexpr const char* kHard2Years = "Difficulty Hard or higher in less than 2 years (before 212.03).";
constexpr const char* kNormal2Years = "Difficulty Normal or higher in less than 2 years (before 212.03).";
constexpr const char* kNormal5Years = "Difficulty Normal or higher in less than 5 years (before 215.03).";
constexpr const char* kHard5Years = "Difficulty Hard or higher in less than 5 years (before 215.03).";
constexpr const char* kHard10Years = "Difficulty Hard or higher in less than 10 years (before 220.03).";
constexpr const char* kHard20Years = "Difficulty Hard or higher in less than 20 years (before 230.03).";
// No deadline is mentioned. The unlocks whose icon name contains STORY all use this sentence or
// kHardAny, so none of them shows a time limit.
constexpr const char* kNormalAny = "Difficulty Normal or higher.";
constexpr const char* kHardAny = "Difficulty Hard or higher.";

// Unlocks 0 to 33, in id order.
constexpr Unlock kUnlocks[] = {
    {"First Blood", "Defeat 10 enemy ships in battle", kHard2Years, "Starting Ship: Stellar Falcon",
     "KVJ_UNLOCK_KEY_RAPID_PRIVATEER.png", "unlocks/unlock_Hammerhead_Blue.png"},
    {"Quick Survey", "Visit 10 new planets", "Difficulty Normal or higher in less than 1 year (before 211.03).",
     "Ship for Sale: Pallas Freighter", "KVJ_UNLOCK_KEY_INT_CAPTAIN.png", "unlocks/unlock_Aegis_Red.png"},
    {"Expert Contractor", "Complete 10 missions", kNormal2Years, "Starting Ship: Galtak Freighter",
     "KVJ_UNLOCK_KEY_EX_CON.png", "unlocks/unlock_Lancer_Green.png"},
    {"Perfect Contractor", "Complete 25 missions without failing any", "Difficulty Normal or higher; no time limit.",
     "Starting Ship: Palace Interceptor", "KVJ_UNLOCK_KEY_PER_CON.png", "unlocks/unlock_JackKnife_Blue.png"},
    {"Big Network", "Meet 16 new contacts", kHard2Years, "Starting Ship: Longbolt", "KVJ_UNLOCK_KEY_BIG_NET.png",
     "unlocks/unlock_BladeCutter_Yellow.png"},
    {"Privateer", "Blockade 50 times", kHard2Years, "Starting Contact: Blackheart", "KVJ_UNLOCK_KEY_BLOCK1.png",
     "unlocks/unlock_blackheart.png"},
    {"Covert Operative", "Spy 50 times", kHard2Years, "Starting Contact: Retired Spy", "KVJ_UNLOCK_KEY_SPY1.png",
     "unlocks/unlock_retiredspy.png"},
    {"Faction Defender", "Patrol 50 times", kNormal2Years, "Starting Profession: Commander",
     "KVJ_UNLOCK_KEY_PATROL1.png", "unlocks/unlock_prof_commander.png"},
    {"Adventurer", "Discover xeno artifacts 10 times while Exploring", kHard5Years, "Ship for Sale: Skylift Carrier",
     "KVJ_UNLOCK_KEY_ARTIFACT1.png", "unlocks/unlock_Claymore_Red.png"},
    {"Master Adventurer", "Discover xeno artifacts 30 times while Exploring", kHard10Years,
     "Starting Contact: Retired Bladesmaster", "KVJ_UNLOCK_KEY_ARTIFACT2.png", "unlocks/unlock_blademaser.png"},
    {"Expert Prospector", "Explore 50 times", kHard5Years, "Starting Contact: Prospector",
     "KVJ_UNLOCK_KEY_EXPLORER1.png", "unlocks/unlock_prospector.png"},
    {"Master Explorer", "Explore 100 times", kHard10Years, "Ship for Sale: Azurite Cruiser",
     "KVJ_UNLOCK_KEY_EXPLORER2.png", "unlocks/unlock_Glaive_Blue.png"},
    {"Press Gang", "Conscript 20 enemy crew into service", kHard2Years, "Ship for Sale: Obsidian Carrier",
     "KVJ_UNLOCK_KEY_PRESS_GANG.png", "unlocks/unlock_Glaive_Red.png"},
    {"Warrior", "Win 20 crew battles", kNormal5Years, "Starting Ship: Aeternum Vindex", "KVJ_UNLOCK_KEY_WARRIOR.png",
     "unlocks/unlock_Stalker_White.png"},
    {"Warmaster", "Win 50 crew battles", kHard10Years, "Ship for Sale: Victus Interceptor",
     "KVJ_UNLOCK_KEY_WARMASTER.png", "unlocks/unlock_JackKnife_Red.png"},
    {"Vatborn Monster", "Defeat the unnatural monstrosity", kNormalAny, "Starting Profession: Assassin",
     "KVJ_UNLOCK_KEY_STORY_GESTALT.png", "unlocks/unlock_prof_assassin.png"},
    {"Hunter's Bane", "Defeat the famed bounty hunter Kesh Varro in ship battle", kNormalAny,
     "Starting Ship: Delga Megalift", "KVJ_UNLOCK_KEY_STORY_HUNTERSBANE.png", "unlocks/unlock_Bulker_White.png"},
    {"Hunt the Hunter", "Defeat Kesh Varro in ship battle a second time", kHardAny, "Starting Ship: Shizari Huntress",
     "KVJ_UNLOCK_KEY_STORY_HUNTTHEHUNTER.png", "unlocks/unlock_carrier.png"},
    {"Heir Slayer", "Execute the heir of House Sarveth during the Duel of Assassins", kHardAny,
     "Starting Contact: Court Assassin", "KVJ_UNLOCK_KEY_STORY_SONSLAYER.png", "unlocks/unlock_courtassassin.png"},
    {"Heir Apparent", "Escort and protect the heir of House Oranthe during the Duel of Assassins", kNormalAny,
     "Starting Profession: Shock Trooper", "KVJ_UNLOCK_KEY_STORY_HEIRAPPARENT.png", "unlocks/unlock_prof_strooper.png"},
    {"Legacy of the Talmari", "Recover the lost blade of the Talmari family", kNormalAny,
     "Starting Profession: Scavenger", "KVJ_UNLOCK_KEY_STORY_TALMARILEGACY.png", "unlocks/unlock_prof_scavenger.png"},
    {"Call of the Strong", "Answer Commander Dravik's call and free the captured shock trooper", kNormalAny,
     "Starting Contact: FDF Commander", "KVJ_UNLOCK_KEY_STORY_CALLOFSTRONG.png", "unlocks/unlock_fdfcommander.png"},
    {"Freedom of Petra Vell", "Vindicate Petra Vell and free him from Prince Hadran's bounty", kNormalAny,
     "Starting Profession: Diplomat", "KVJ_UNLOCK_KEY_STORY_VELLFREEDOM.png", "unlocks/unlock_prof_diplomat.png"},
    {"Wrathful Corsair", "Strike down the wrathful pirate who haunts the skies of the merchant Obel Tarn", kHardAny,
     "Starting Contact: Palace Guard", "KVJ_UNLOCK_KEY_STORY_WRATHFULCORSAIR.png", "unlocks/unlock_palaceguard.png"},
    {"Crowned Smuggler", "Help an underworld contact ascend to smuggler royalty", kNormalAny,
     "Starting Contact: Weapons Smuggler", "KVJ_UNLOCK_KEY_STORY_CROWNEDSMUGGLER.png",
     "unlocks/unlock_weaponssmuggler.png"},
    {"Expert Xeno Hunter", "Win 5 crew battles against xeno", kNormal5Years, "Start Contact: Retired Xeno-Hunter",
     "KVJ_UNLOCK_KEY_XENO1.png", "unlocks/unlock_xenohunter.png"},
    {"Xeno Slayer", "Win 20 crew battles against xeno", kHard10Years, "Starting Profession: Wing Commando",
     "KVJ_UNLOCK_KEY_XENO2.png", "unlocks/unlock_prof_wingcommando.png"},
    {"Plague Breaker", "Cure the crimson pox (100/100 plague score)", kNormalAny, "Starting Contact: Academy Doctor",
     "KVJ_UNLOCK_KEY_STORY_PLAGUE.png", "unlocks/unlock_academydoctor.png"},
    {"Coalition Founder", "Rally 3 powerful princes to the Arbiter's cause", kNormalAny,
     "Ship for Sale: Horizon Highliner", "KVJ_UNLOCK_KEY_STORY_UCF.png", "unlocks/unlock_Horizon_Red.png"},
    {"Salvage Contractor", "Salvage at an Orbital 25 times", kHard10Years, "Starting Contact: Smuggling Rover",
     "KVJ_UNLOCK_KEY_SALVAGE.png", "unlocks/unlock_smugglingrover.png"},
    {"Antique Collector", "Recover 10 relics while Salvaging at an Orbital", kHard20Years,
     "Ship for Sale: Larimar Battlecruiser", "KVJ_UNLOCK_KEY_RELICS.png", "unlocks/unlock_Glaive_Blue.png"},
    {"Specialty Acquisitions", "Discover 15 stashes of Rare Trade Goods while Salvaging", kHard20Years,
     "Ship for Sale: Neutiquam Cruiser", "KVJ_UNLOCK_KEY_RTG_SALVAGE.png", "unlocks/unlock_Horizon_White.png"},
    {"Pit Fighter V", "Earn a galactic badge of honor in the underworld in the pit fighting ring", kNormalAny,
     "Starting Contact: Naval Doctor", "KVJ_UNLOCK_KEY_STORY_PITFIGHT.png", "unlocks/unlock_navaldoctor.png"},
    {"Roviru Slayer", "Defend the quadrants from the Roviru scourge", kNormalAny, "Ship for Sale: Horizon Cruiser",
     "KVJ_UNLOCK_KEY_STORY_ROVIRU.png", "unlocks/unlock_Horizon_Green.png"},
};

// Used for both the icon and the picture of an unlock id that has no row, so the caller receives a
// file name and not null. Awards have a different fallback, given in awardIcon.
constexpr const char* kUnlockFallbackIcon = "icon_event_travel_good.png";

// The number in each row is the status itself, and the position says nothing about it: the first
// row is status 2. Status 2 is the one that leaves the unlock open; 3, 4 and 5 each give a
// different reason why it is closed.
constexpr IdText kUnlockStatus[] = {
    {2, "Can still achieve this unlock."},
    {3, "Unable to achieve unlock due to timing."},
    {4, "Unable to achieve unlock due to difficulty."},
    {5, "Unable to achieve unlock due to failed condition"},
};

// A sentence about one score counter, in up to two tenses. Each string has one placeholder, which
// memoirLine fills. The tense is picked before the kind of argument and without regard to it, so
// both strings of a row must use the same placeholder.
struct MemoirLine {
    // Stored in the row because the numbers have gaps: 45 is followed by 49, and 56 by 61, so a
    // position could not serve as the id. Keep it unique, as the search stops at the first match
    // and a second row with the same number would never be shown.
    int scoreType;
    // Must not be null, because it also serves as the past form when past is null. Several of
    // these are already in the past tense, such as type 19, "My crew fought in %d personnel
    // combats."
    const char* present;
    const char* past;  // null = reads the same in both tenses
};

// Rows need %d for a count, except types 55 and 56, which need %s because their value arrives as
// formatted money. Dollar sums written into the text do not make a row a money row: type 51 with a
// count of 4 reads "We closed 4 illegal trades worth over $50,000 and under $500,000."
constexpr MemoirLine kMemoirLines[] = {
    {1, "In my galactic travels, I have visited %d new planets.", "In my galactic travels, I visited %d new planets."},
    {2, "I have made %d Hyperwarp jumps across the galaxy.", "I made %d Hyperwarp jumps across the galaxy."},
    {3, "I have promoted %d officers from the ranks of my crew.", "I promoted %d officers from the ranks of my crew."},
    {4, "I have recruited %d crew in the spice halls.", "I recruited %d crew in the spice halls."},
    {5, "During my tenure as a Kelvari, %d crew have died under my command.",
     "Before my death, %d crew died under my command."},
    {6, "I have had the honor of owning %d Kelvari Ships.", "As a Captain, I owned %d Kelvari Ships."},
    {7, "I have accepted %d missions from my contacts.", "I accepted %d missions from my contacts."},
    {8, "I have completed %d missions.", "I completed %d missions."},
    {9, "I have failed %d missions.", "I failed %d missions."},
    {10, "I have met %d contacts in my travels.", "I met %d contacts in my travels."},
    {11, "I have led %d exploration expeditions.", "I led %d exploration expeditions."},
    {12, "My ship has flown %d patrols.", "My ship flew %d patrols."},
    {13, "My ship has made %d spying runs.", "My ship made %d spying runs."},
    {14, "My ship has held %d blockades.", "My ship held %d blockades."},
    {15, "We have encountered %d other ships in the void.", "We encountered %d other ships in the void."},
    {16, "%d of our naval battles have ended in a draw.", "%d of our naval battles ended in a draw."},
    {17, "We have suffered %d naval defeats.", "We suffered %d naval defeats."},
    {18, "We have won %d naval victories.", "We won %d naval victories."},
    {19, "My crew fought in %d personnel combats.", nullptr},
    {20, "My crew won %d crew battles.", nullptr},
    {21, "My crew lost %d crew battles.", nullptr},
    {22, "We have looted %d units of cargo from enemy ships.", "We looted %d units of cargo from enemy ships."},
    {23, "I have conscripted %d enemy crew into service.", "I conscripted %d enemy crew into service."},
    {24, "I have cancelled %d missions.", "I cancelled %d missions."},
    {25, "We have made %d profitable trades.", "We made %d profitable trades."},
    {26, "My crew rose in mutiny %d times.", nullptr},
    {27, "I have accessed %d black markets.", "I accessed %d black markets."},
    {28, "I have sold %d pieces of intel.", "I sold %d pieces of intel."},
    {29, "We have made %d profitable trades in illegal trade houses.",
     "We made %d profitable trades in illegal trade houses."},
    {30, "We have sold the rarest trade goods %d times.", "We sold the rarest trade goods %d times."},
    {31, "My crew has fought %d combats against xeno.", "My crew fought %d combats against xeno."},
    {32, "We uncovered %d of the rarest artifacts.", nullptr},
    {33, "%d crew have quit my service.", "%d crew quit my service."},
    {34, "We have faced %d xeno craft.", "We faced %d xeno craft."},
    {35, "My crew has killed %d enemy crew.", "My crew killed %d enemy crew."},
    {36, "We have led %d salvage expeditions.", "We led %d salvage expeditions."},
    {37, "My crew has won %d combats against xeno.", "My crew won %d combats against xeno."},
    {38, "Xeno have killed %d of my crew combat teams.", "Xeno killed %d of my crew combat teams."},
    {39, "We have defeated %d xeno craft in ship battle.", "We defeated %d xeno craft in ship battle."},
    {40, "We have lost %d ship battles to xeno.", "We lost %d ship battles to xeno."},
    {41, "We have escaped %d xeno craft.", "We escaped %d xeno craft."},
    {42, "We have recovered %d relics while salvaging.", "We recovered %d relics while salvaging."},
    {43, "We have recovered %d stashes of rare trade goods.", "We recovered %d stashes of rare trade goods."},
    {44, "My crew gained %d positive traits under my command.", nullptr},
    {45, "My crew gained %d negative traits under my command.", nullptr},
    {49, "I have sold %d pieces of scientific intel.", "I sold %d pieces of scientific intel."},
    {50, "We fought %d ground combats while exploring.", nullptr},
    {51, "We closed %d illegal trades worth over $50,000 and under $500,000.", nullptr},
    {52, "We closed %d legal trades worth over $50,000 and under $500,000.", nullptr},
    {53, "We closed %d illegal trades worth over $500,000.", nullptr},
    {54, "We closed %d legal trades worth over $500,000.", nullptr},
    {55, "Our highest profit trade in the illegal Black Market was %s.", nullptr},
    {56, "Our highest profit trade in the legal Exchange was %s.", nullptr},
    {61, "We struck blows in Trade Ban Conflicts and caused %d score as a faction warrior.", nullptr},
    {62, "We struck blows in Trade War Conflicts and caused %d score as a faction warrior.", nullptr},
    {63, "We struck blows in Spy War Conflicts and caused %d score as a faction warrior.", nullptr},
    {64, "We struck blows in Solar War Conflicts and  caused %d score as a faction warrior.",
     "We struck blows in Solar War Conflicts and caused %d score as a faction warrior."},
    {65, "We stood with our allies in Alliance Conflicts and added %d score as a faction ally.", nullptr},
    {66, "We stood with our partners in Trade Alliance Conflicts and added %d score as a faction ally.", nullptr},
    {67, "We struck blows in Duels of Assassins and caused %d score as a faction warrior.", nullptr},
};

// The two best-trade counters hold money, not a count.
constexpr int kBestIllegalTrade = 55;
// This and kBestIllegalTrade must equal the scoreType of the two %s rows above. If such a row got
// a new number and the constant did not, memoirLine would pass a plain int for %s; the reverse
// slip would pass text for %d.
constexpr int kBestLegalTrade = 56;

// The 1 is the id of the first row, so award 1 is row 0 and award 79 is row 78. Null stands for an
// id without a row, such as 0 or 80, and the functions that call this test for it before they read
// a field.
const Award* awardAt(int award) {
    return rowAt(kAwards, award, 1);
}

// Ids begin at 0 here, so unlock 33 is row 33. An award id does not fit in its place: award 4 is
// Battlemaster but unlock 4 is Big Network.
const Unlock* unlockAt(int unlock) {
    return rowAt(kUnlocks, unlock, 0);
}

const char* memoirLine(int scoreType, int count, bool past) {
    // A plain walk over the rows is enough for 60 entries, and since no score type occurs twice
    // their order does not affect the result.
    for (const MemoirLine& line : kMemoirLines) {
        if (line.scoreType != scoreType) {
            continue;
        }
        // && binds tighter than ?:, so the past form is used only when it is both asked for and
        // there. Type 19 with past set has a null past and falls back to present; without the null
        // test a null format would be passed on.
        const char* format = past && line.past != nullptr ? line.past : line.present;
        // For these two types count is an amount of money, not a number of events, and formatMoney
        // turns it into the text that %s expects.
        if (scoreType == kBestIllegalTrade || scoreType == kBestLegalTrade) {
            return frameTextFormat(format, formatMoney(count));
        }
        return frameTextFormat(format, count);
    }
    // Reached for a type in one of the gaps, such as 46 or 60. The result is still a printable
    // string, so the caller needs no null test, but it must not treat any returned text as proof
    // that the type exists.
    return "ERROR";
}

}  // namespace

// An id without a row gives the visible word "ERROR" and not null, so the result can be printed
// without a test. The other text lookups for awards and unlocks by id do the same.
const char* awardName(int award) {
    const Award* entry = awardAt(award);
    return entry != nullptr ? entry->name : "ERROR";
}

// Whether the award is achieved is the caller's knowledge; nothing is looked up here. Award 7
// gives "Loot 10 cargo items" while open and "Looted 10 cargo items from enemy ships" once
// achieved.
const char* awardRequirementText(int award, bool achieved) {
    const Award* entry = awardAt(award);
    // Has to come before the choice below, because both of its branches read from entry.
    if (entry == nullptr) {
        return "ERROR";
    }
    return achieved ? entry->achievement : entry->requirement;
}

// Returns -1 in two cases that the caller cannot tell apart: the award grants nothing, or the
// award id has no row. Award 1 gives 1, award 4 gives 0 and award 2 gives -1. Check for a result
// of at least 0 before passing it to the unlock functions.
int awardUnlockId(int award) {
    const Award* entry = awardAt(award);
    return entry != nullptr ? entry->unlockId : -1;
}

// An unknown award gets a general interface image, not kAwardIcon, so it does not look like a real
// award without its own picture.
const char* awardIcon(int award) {
    const Award* entry = awardAt(award);
    return entry != nullptr ? entry->icon : "ui_frame_dropout.png";
}

// Takes an unlock id, such as one from awardUnlockId. The -1 which that function returns for
// "none" is not an id in the table and would show as "ERROR", so filter it out first.
const char* unlockName(int unlock) {
    const Unlock* entry = unlockAt(unlock);
    return entry != nullptr ? entry->name : "ERROR";
}

// Gives only the deed. The difficulty and time limit that go with it come from
// unlockDifficultyText, so a full description needs both calls with the same id.
const char* unlockRequirementText(int unlock) {
    const Unlock* entry = unlockAt(unlock);
    return entry != nullptr ? entry->requirement : "ERROR";
}

// A finished sentence, full stop included, while the texts from unlockRequirementText have none.
// Code that joins the two has to supply its own separator.
const char* unlockDifficultyText(int unlock) {
    const Unlock* entry = unlockAt(unlock);
    return entry != nullptr ? entry->difficulty : "ERROR";
}

// The text already contains its label, as in "Starting Ship: Longbolt" for unlock 4, so a label
// added in front would double it.
const char* unlockRewardText(int unlock) {
    const Unlock* entry = unlockAt(unlock);
    return entry != nullptr ? entry->reward : "ERROR";
}

// This is the unlock's own icon, which for unlocks 29, 30 and 31 is a different file from the icon
// of the award that grants them.
const char* unlockIcon(int unlock) {
    const Unlock* entry = unlockAt(unlock);
    return entry != nullptr ? entry->icon : kUnlockFallbackIcon;
}

// Falls back to the same image as unlockIcon, a bare file name, while the pictures in the table
// begin with unlocks/. Code that builds on the folder part must allow for a name without it.
const char* unlockPicture(int unlock) {
    const Unlock* entry = unlockAt(unlock);
    return entry != nullptr ? entry->picture : kUnlockFallbackIcon;
}

// Unlike the lookups above, this does not supply "ERROR" for a number outside the table, which
// covers status 2 to 5. The argument is a status and not an unlock id, although 2 to 5 are valid
// as both.
const char* unlockStatusText(int status) {
    return textFor(kUnlockStatus, status, "");
}

// The form for a captain still in service. Type 5 shows the difference best: here it reads "During
// my tenure as a Kelvari, %d crew have died under my command."
const char* captainMemoirLine(int scoreType, int count) {
    return memoirLine(scoreType, count, false);
}

// The form for a career that is over; type 5 then begins "Before my death". A type with a single
// wording gives the same sentence as captainMemoirLine, so the two functions accept the same score
// types and both give "ERROR" for the rest.
const char* captainMemoirLinePast(int scoreType, int count) {
    return memoirLine(scoreType, count, true);
}

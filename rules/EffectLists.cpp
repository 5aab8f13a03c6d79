/*
 * Turns the type number of a conflict or rumor into the explanation lines shown for it, each a
 * text with an icon name. The content sits in constant tables, one per type, and four index arrays
 * list those tables in type order: conflicts, zone, system and quadrant rumors. The public
 * functions at the end pass their array and the type to one shared lookup, which copies the
 * matching table into a new vector or returns an empty one. Nothing is kept between calls, so
 * their order does not matter. A new type needs both a table and a row at its place in the index
 * array.
 */
#include "rules/EffectLists.h"

#include "rules/TableRow.h"

#include <cstddef>

namespace {

// Icons of the explanation lines (frames of the loaded sheets).
constexpr const char* kAcc = "icon_prop_acc.png";
// Icon names are plain strings, so a misspelled file name still compiles. The tables use these
// constants instead, where a misspelled name stops the build.
constexpr const char* kBattle = "icon_prop_battle.png";
constexpr const char* kCaptain = "icon_prop_captain.png";
constexpr const char* kCredits = "icon_prop_credits.png";
constexpr const char* kDanger = "icon_prop_danger.png";
constexpr const char* kEdictIcon = "icon_prop_edict.png";
constexpr const char* kExplorer = "icon_prop_explorer.png";
constexpr const char* kFuel = "icon_prop_fuel.png";
constexpr const char* kHealth = "icon_prop_health.png";
constexpr const char* kInfluence = "icon_prop_influence.png";
// Normal and bad icons are picked by hand for each line, not derived from the text.
// kMayLoseInfluence goes with kInfluence in the tariffs table but with this icon in the pox
// outbreak table.
constexpr const char* kInfluenceBad = "icon_prop_influence_bad.png";
constexpr const char* kIntel = "icon_prop_intel.png";
constexpr const char* kIntimidate = "icon_prop_intimidate.png";
constexpr const char* kMilitary = "icon_prop_military.png";
constexpr const char* kMissionPackage = "icon_prop_mission_package.png";
constexpr const char* kMissions = "icon_prop_missions.png";
constexpr const char* kMorale = "icon_prop_morale.png";
constexpr const char* kNavigation = "icon_prop_navigation.png";
constexpr const char* kOfficer = "icon_prop_officer.png";
constexpr const char* kOfficerDanger = "icon_prop_officer_danger.png";
constexpr const char* kPermit = "icon_prop_permit.png";
constexpr const char* kPilot = "icon_prop_pilot.png";
constexpr const char* kPopulation = "icon_prop_population.png";
constexpr const char* kPox = "icon_prop_pox.png";
constexpr const char* kRank = "icon_prop_rank.png";
constexpr const char* kRep = "icon_prop_rep.png";
// Named explicitly like the bad influence icon. In the trade war table the Reputation loss for
// trading the other faction's cargo takes this one, and the gain for destroying ships takes kRep.
constexpr const char* kRepBad = "icon_prop_rep_bad.png";
constexpr const char* kRepair = "icon_prop_repair.png";
constexpr const char* kReward = "icon_prop_reward.png";
constexpr const char* kRumor = "icon_prop_rumor.png";
constexpr const char* kSalvage = "icon_prop_salvage.png";
constexpr const char* kShipDanger = "icon_prop_shipdanger.png";
constexpr const char* kSpice = "icon_prop_spice.png";
constexpr const char* kStarport = "icon_prop_starport.png";
constexpr const char* kStash = "icon_prop_stash.png";
constexpr const char* kStealth = "icon_prop_stealth.png";
constexpr const char* kTrade = "icon_prop_trade.png";
constexpr const char* kTradeLaw = "icon_prop_tradelaw.png";
constexpr const char* kXeno = "icon_prop_xeno.png";
constexpr const char* kXp = "icon_prop_xp.png";

// Lines that several rumors share word for word.
constexpr const char* kMayGainInfluence = "Contacts may gain influence.";
// Used by zone, system and quadrant tables alike, so a new wording here changes all three kinds of
// rumor at once. The shared texts carry no icon; each table pairs them with one.
constexpr const char* kMayLoseInfluence = "Contacts may lose influence.";
// Six system rumors show this line, each time with kShipDanger.
constexpr const char* kOrbitDamage = "Entering orbit may damage our ship and crew.";
// Belongs to the system rumors that make landing a risk: trade blockade, pirates, xeno spores,
// plague blockade and roviru spores.
constexpr const char* kNoPilotTalents = "Talents that prevent Pilot test failures are not used when landing.";
// Closes the lists of the ion storm, the orbital disaster and the quadrant-wide radiation storm.
constexpr const char* kLandingFuel = "The fuel cost of landing is greatly increased.";
// Opens four system tables. The derelict hive has its own sentence, ending in "from orbit", so an
// edit here does not reach it.
constexpr const char* kSalvagePossible = "Salvage operations are possible.";
// Shared by the ion storm and the radiation storm. The meteor storm names its own threat and
// therefore keeps a separate text.
constexpr const char* kProtectiveTalents = "Crew specialists can train protective talents.";
constexpr const char* kPoxTrait = "Landing here may give our crew the Pox Infected trait.";
// Used by both roviru rumors of the quadrant. The xeno fleet has a longer sentence of its own that
// also names the kind of reward.
constexpr const char* kHunterRewards = "Xeno hunters are rewarded more.";

using Line = KVEEffectListLine;

// Conflicts.
constexpr Line kTradeBan[] = {
    {"Sales of cargo manufactured by the opposing faction is blocked", kMissionPackage},
    {"Sales by captains who have heritage of the opposing faction blocked", kRepBad},
    {"Trading in Exchanges of the opposing faction will cause Reputation loss but if the sale is over $5,000 you "
     "support the local faction and increase their Conflict Score",
     kTrade},
    {"Increased chance to encounter Military ships in Orbital Operations", kMilitary},
    {"Faction Military ships are more hostile", kOfficerDanger},
};
// Neighbouring string literals without a comma join into one text, so the second entry is a single
// line with a single icon. The space before the closing quote matters: without it "sale" and "is"
// would run together. The third entry starts with "However" and qualifies the second, so these two
// must stay next to each other in this order.
constexpr Line kTradeWar[] = {
    {"Sales of cargo manufactured by the opposing faction is completely blocked", kMissionPackage},
    {"Trading cargo manufactured by the opposing faction in any Exchange will cause Reputation loss but if the sale "
     "is over $5,000 you support the opposing faction and increase their Conflict Score",
     kRepBad},
    {"However, no Reputation loss for trading of cargo manufactured by a faction at that faction's own Exchange.",
     kMissionPackage},
    {"Increased chance to encounter Military ships in Orbital Operations", kMilitary},
    {"Faction Smuggler and Merchant ships are more hostile", kOfficerDanger},
    {"Prize Courts allow the ships of enemy Merchant, Smugglers or Pirates to be seized as prizes", kCaptain},
    {"Reputation loss for Acknowledging Merchant ships of the opposing faction", kIntimidate},
    {"Rep gain for destroying Merchant, Smuggler or Pirate ships to support Trade War", kRep},
};
// The lines on mission payments and on the danger to Contacts are typed again, word for word, in
// the duel of assassins table. A change of wording has to be made in both.
constexpr Line kSpyWar[] = {
    {"Faction Spy ships are more hostile", kOfficerDanger},
    {"Increased sale price of Intel for Contacts", kIntel},
    {"Increased chance to encounter Spy ships in Orbital Operations", kStealth},
    {"Mission payments and risks increased", kMissions},
    {"Losing the Conflict can be devastating to Contacts within the defeated faction", kInfluenceBad},
    {"Prize Courts allow the ships of enemy Spies, Pirates or Zealots to be seized as prizes", kCaptain},
    {"Reputation loss for Acknowledging Spy or Zealot ships of the opposing faction", kIntimidate},
};
// In the entry on Prize Courts the text spans two literals and the icon stands on a line of its
// own. It is still one text and one icon; a comma between the two literals would make "prizes" the
// icon name and leave one initializer too many.
constexpr Line kSolarWar[] = {
    {"Increased chance to encounter military ships in Orbital Operations", kMilitary},
    {"All faction ships are more hostile", kOfficerDanger},
    {"Mission payments and risks are increased", kMissions},
    {"Prize Courts allow the ships of enemy Military Officers, Bounty Hunters, Zealots or Pirates to be seized as "
     "prizes",
     kCaptain},
    {"Reputation loss for Acknowledging ships of the opposing faction", kIntimidate},
    {"Rep gain for destroying Military Officer, Bounty Hunter, Zealot, Spy or Pirate ships to support Solar War", kRep},
};
// An entry written without its icon would still compile, because aggregate initialization sets the
// remaining member to null. Give every line both members.
constexpr Line kAlliance[] = {
    {"Reputation loss for destroying ships of an allied faction", kShipDanger},
    {"Reputation gain for Acknowledging Military ships of an allied faction", kIntimidate},
    {"Increased Reputation gain for Missions", kMissions},
    {"Greatly aids military Contacts in both factions", kInfluence},
};
// The sum of $5,000 is typed into the texts of three conflict tables: trade ban, trade war and
// this one. If it changes, all three need the edit.
constexpr Line kTradeAlliance[] = {
    {"Trade Permits (up to grade 2) are shared between allied factions", kPermit},
    {"Increased chance to encounter Merchant Ships in Orbital Operations", kTrade},
    {"Reputation gain for Acknowledging Merchant ships of an allied faction", kRep},
    {"Executing a trade of $5,000 or more in one faction's Exchange will increase their Conflict Score and improve "
     "their position within the Alliance",
     kTrade},
    {"Greatly aids mercantile Contacts in both factions", kInfluence},
};
constexpr Line kDuelOfAssassins[] = {
    {"Increased chance to encounter Bounty Hunter ships", kEdictIcon},
    {"All faction ships are more hostile", kOfficerDanger},
    {"Mission payments and risks increased", kMissions},
    {"Losing the Conflict can be devastating to Contacts within the defeated faction", kInfluenceBad},
    {"Reputation loss for Acknowledging Spy or Bounty Hunter ships of the opposing faction", kIntimidate},
};

// Zone rumors.
constexpr Line kShortage[] = {
    {"Prices are higher for goods in demand, and the Exchange will buy more of them before demand slackens.", kCredits},
    {"The Exchange has little to sell, as local production is down.", kTrade},
};
// The influence line says "residing here" and so is not kMayGainInfluence. An edit of the shared
// text leaves this one as it is.
constexpr Line kSurplus[] = {
    {"Prices are lower, and production here can sustain more large purchases.", kCredits},
    {"The Exchange shows less interest in buying our goods.", kTrade},
    {"Contacts residing here may gain influence.", kInfluence},
};
// Figures such as the +5 are part of the sentence; nothing here calculates with them. When the
// game rule behind such a figure changes, the text must be changed by hand.
constexpr Line kEmbargo[] = {
    {"Trade Law is temporarily raised by +5, and cargo of low legality is harder to sell.", kTradeLaw},
    {"Buying or selling legal goods here gains us Reputation with the location's faction.", kPermit},
    {"The Black Market is booming.", kCredits},
    {"Sales in the Black Market raise our Reputation with the local faction.", kRep},
    {"Contacts residing here may lose influence.", kInfluence},
};
// The recruit bonus takes two entries, one for the spice hall and one for Contacts, and both must
// show the same level. The mercenaries and recruitment tables repeat this pair with +2 and +3.
constexpr Line kTariffs[] = {
    {"New taxes raise the price of every good sold in the Exchange by 20%.", kCredits},
    {"Recruits in the spice hall gain +1 bonus level.", kXp},
    {"Specialist recruits from Contacts in this zone gain +1 bonus level.", kXp},
    {kMayLoseInfluence, kInfluence},
};
constexpr Line kStarportClosed[] = {
    {"No fuel, repairs, upgrades or dry-dock access, though we may still land.", kStarport},
    {"A Mechanic recruited in the spice hall or from Contacts gains +2 bonus levels.", kInfluence},
    {kMayLoseInfluence, kInfluence},
};
constexpr Line kTradeSuspended[] = {
    {"We cannot buy or sell goods at the exchange.", kTrade},
    {"The Black Market buys and sells at advantageous prices.", kCredits},
    {kMayLoseInfluence, kInfluence},
};
// The Trade Law line with -5 appears in the same words in the anti-Coalition riots table, so the
// two should be edited together.
constexpr Line kCivilUnrest[] = {
    {"The spice hall is closed: no spice, pay, healing or recruiting.", kSpice},
    {"Trade Law takes a -5 modifier.", kTradeLaw},
    {"Reaching our Contacts may mean meeting rioters' attacks, which can cost us local Reputation.", kBattle},
    {kMayLoseInfluence, kInfluence},
};
// The third entry says "always recruitable" and the fourth only "recruitable". Joining them into
// one line would change what the player is told.
constexpr Line kMercenaries[] = {
    {"Recruits in the spice hall gain +2 bonus levels.", kPopulation},
    {"Specialist recruits from Contacts gain +2 bonus levels.", kXp},
    {"Soldiers, Pistoleers and Swordsmen are always recruitable in the spice hall.", kBattle},
    {"Shock Troopers and Bodyguards are recruitable in the spice hall.", kBattle},
};
constexpr Line kStarportBoom[] = {
    {"More components are available for upgrades, at a 10% discount.", kStarport},
    {"Engineers and Commanders are recruitable in the spice hall.", kPopulation},
    {"Water-fuel is cheaper.", kFuel},
    {kMayGainInfluence, kInfluence},
};
// Texts are meant to be shown as they stand. Used as a printf format, the "% c" in "+20% chance"
// would be read as a conversion; pass such a text as an argument to "%s" instead.
constexpr Line kResourceRush[] = {
    {"Good and Rare reward cards have a +20% chance while Exploring.", kReward},
    {"Smuggler's Cache, Remote Seam and Offworld Stash cards are more likely.", kStash},
};
constexpr Line kTreasureHunters[] = {
    {"The wilderness cannot be explored without an active exploration mission.", kDanger},
    {"When Exploring for a mission, Good and Rare cards drop to 1% and pirates are very likely to ambush us.",
     kMissions},
};
// A single line is still written as an array, so that listOf can take it like the others and the
// lookup needs no special case. Its count is 1.
constexpr Line kSurfaceStorm[] = {
    {"Expeditions are more likely to meet maximum danger, and skill saves are harder.", kDanger},
};
constexpr Line kDiscovery[] = {
    {"Caches of Daruru artifacts are more likely to be found.", kExplorer},
    {"Xeno are more likely to attack our expeditions.", kExplorer},
};
// The roviru brood table has the same two entries with the creature's name exchanged. Neither is
// generated from the other, so a change to one has to be repeated there.
constexpr Line kXenoInfestation[] = {
    {"Xeno are far more likely to attack and destroy an expedition.", kXeno},
    {"Xeno spore cards are more likely.", kExplorer},
};
// The first entry is one long text made of three literals, not three lines; the table yields seven
// lines. The announced change into an outbreak is only told here: the outbreak is a type of its
// own, 16 after this one's 15, with its own table.
constexpr Line kFirstInfections[] = {
    {"Selling 10 or more Basic or Advanced Medicines or Kloxian Medical Bays has a percentage chance of stopping "
     "the spread and removing this rumor; larger deliveries have a higher chance, and any delivery gains us "
     "Reputation.",
     kPox},
    {"Medical supplies sell here without concern for Trade Law or permit.", kCredits},
    {"Without a cure or deliveries, this rumor will turn into a pox outbreak.", kPox},
    {kPoxTrait, kPox},
    {"Demand for Basic and Advanced Medicines is increased.", kTrade},
    {"Cost of Doctor services are doubled.", kCredits},
    {kMayLoseInfluence, kInfluenceBad},
};
// The amount of 10 for a rewarded delivery is also typed in the first infections table. Keep both
// in step.
constexpr Line kPoxOutbreak[] = {
    {kPoxTrait, kPox},
    {"Medical supplies sell at a premium without Trade Law or permit concerns, and selling 10 or more gains us "
     "Reputation.",
     kCredits},
    {"Doctor services are unavailable.", kHealth},
    {"Production and supply are greatly diminished.", kTrade},
    {kMayLoseInfluence, kInfluenceBad},
};
constexpr Line kMedicalShortage[] = {
    {"The Exchange has no Basic or Advanced Medicines.", kTrade},
    {kMayGainInfluence, kInfluence},
};
// The Spice rating is given here as a fixed value, 7, whereas the academy graduation table gives a
// change of +2. The two wordings are not interchangeable.
constexpr Line kSpiceFestival[] = {
    {"The Spice rating is raised to 7, and there is no limit on how much a crew may consume.", kSpice},
    {"Trade Law is reduced by -4.", kTradeLaw},
    {"Smugglers, Saboteurs and Blade Dancers are recruitable, and any recruit gains +1 bonus level.", kXp},
    {kMayGainInfluence, kInfluence},
};
// One entry covers recruits from both the spice hall and Contacts, where the tariffs table uses
// two. A change to the bonus is therefore a single edit here.
constexpr Line kAcademyGraduation[] = {
    {"Recruits from the spice hall or from Contacts gain +1 bonus level.", kXp},
    {"Doctors, Quartermasters, Military Officers, Wing Leaders, Wing Techs, Scientists and Engineers are "
     "recruitable in the spice hall.",
     kPopulation},
    {"Spice Rating +2.", kSpice},
    {kMayGainInfluence, kInfluence},
};
constexpr Line kAntiCoalitionRiots[] = {
    {"The spice hall is closed.", kSpice},
    {"Trade Law takes a -5 modifier.", kTradeLaw},
    {"Water-fuel is more expensive.", kFuel},
    {kMayLoseInfluence, kInfluence},
};
// The level bonus stands in the first two entries, once for each source of recruits, so a new
// value must be entered twice.
constexpr Line kUdfRecruitment[] = {
    {"Recruits in the spice hall gain +3 bonus levels.", kPopulation},
    {"Specialist recruits from Contacts gain +3 bonus levels.", kXp},
    {"Soldiers, Pistoleers and Swordsmen are always recruitable.", kBattle},
    {"Commanders, Combat Medics, Bodyguards, Military Officers, Wing Leaders and Wing Techs are recruitable in the "
     "spice hall.",
     kPopulation},
    {kMayGainInfluence, kInfluence},
};
constexpr Line kRoviruBrood[] = {
    {"Roviru are far more likely to attack and destroy an expedition.", kXeno},
    {"Roviru spore cards are more likely.", kExplorer},
};
constexpr Line kRazed[] = {
    {"We cannot land here, nor receive any services from the wreckage of what was once an indie holding.", kDanger},
};

// System rumors.
constexpr Line kTradeBlockade[] = {
    {"We can only land by running the blockade.", kStealth},
    {kNoPilotTalents, kPilot},
    {"Smugglers are more likely while Spying, Blockading or Patrolling.", kTradeLaw},
    {"Local military vessels are more likely in those operations.", kMilitary},
    {"Blockade runners get Reputation bonuses for trading, and demand is much higher.", kTrade},
    {"Trade Law is increased by +1.", kTradeLaw},
    {"Intel or credit-bearing messages are more likely while Spying.", kIntel},
    {kMayLoseInfluence, kInfluence},
};
constexpr Line kMeteorStorm[] = {
    {kOrbitDamage, kShipDanger},
    {"Our ship may be hit while Spying, Blockading or Patrolling.", kDanger},
    {"Distress signals and wrecks are more likely while Blockading or Patrolling.", kTrade},
    {"Trade Law is reduced by -2.", kTradeLaw},
    {kMayLoseInfluence, kInfluence},
    {"Crew specialists can train talents against the meteor threat.", kXp},
};
// The line that factions encourage selling cargo is typed separately in three system tables: this
// one, xeno spores and roviru spores. There is no shared constant for it.
constexpr Line kPirates[] = {
    {"Landing risks an encounter with pirates.", kDanger},
    {kNoPilotTalents, kPilot},
    {"Pirates are more likely while Blockading, Patrolling and Spying.", kBattle},
    {"Smugglers and merchants are likely to be spotted.", kTradeLaw},
    {"Factions are more thankful for driving off pirates on Patrol.", kMilitary},
    {"Blockade runners get Reputation bonuses for trading.", kTrade},
    {"Trade Law is reduced by -1.", kTradeLaw},
    {"Factions encourage selling cargo with Reputation bonuses.", kTrade},
    {kMayLoseInfluence, kInfluence},
};
// The roviru spores table at the end of the system rumors follows this one entry by entry: ten
// lines, the same icons in the same order. A line added, moved or given another icon here probably
// belongs there too.
constexpr Line kXenoSpores[] = {
    {kOrbitDamage, kShipDanger},
    {"Landing is more dangerous, and lurking xeno vessels are more likely.", kOfficerDanger},
    {kNoPilotTalents, kPilot},
    {"Xeno ships are more likely while Spying, Patrolling or Blockading.", kOfficerDanger},
    {"Exo-Scouts are recruitable in the spice halls.", kPopulation},
    {"Reputation bonuses for Patrolling are more likely.", kMilitary},
    {"Factions encourage selling cargo with Reputation bonuses.", kTrade},
    {"Xeno runners get Reputation bonuses for trading.", kTrade},
    {"Xeno are more likely to attack while Exploring.", kExplorer},
    {kMayLoseInfluence, kInfluence},
};
// The second entry quotes two card names by hand. If a card is renamed, this text must follow, or
// the player will look for a name that no longer exists.
constexpr Line kQuarantined[] = {
    {"Landing is impossible.", kStarport},
    {"A Quarantine can be broken by completing Patrols and drawing the Quarantine Shorten or Quarantine End card.",
     kRumor},
    {"Intercepted messages are more likely while Spying.", kIntel},
    {"Military vessels are more likely in Orbital Operations.", kMilitary},
    {kMayLoseInfluence, kInfluence},
};
constexpr Line kIonStorm[] = {
    {kOrbitDamage, kShipDanger},
    {"Radiation exposure is more likely in Orbital Operations.", kDanger},
    {"Xeno are more likely to interrupt our landing.", kOfficerDanger},
    {"Distress signals and wrecks are more likely.", kTrade},
    {"Trade Law is reduced by -2.", kTradeLaw},
    {kProtectiveTalents, kXp},
    {kMayLoseInfluence, kInfluence},
    {kLandingFuel, kFuel},
};
// Differs from the trade blockade mainly in its medical lines. Their common points are partly
// worded differently, so only the shared constants change both lists at once.
constexpr Line kPlagueBlockade[] = {
    {"The surface can only be reached by running the blockade.", kStealth},
    {kNoPilotTalents, kPilot},
    {"Blockade runners get Reputation bonuses, and demand for medicines has soared.", kTrade},
    {"Medical supplies sell without Trade Law or permit concerns.", kCredits},
    {"Smugglers are more likely in Orbital Operations.", kTradeLaw},
    {"Military vessels are more likely.", kMilitary},
    {"Intercepted messages are more likely while Spying.", kIntel},
    {kMayLoseInfluence, kInfluence},
};
constexpr Line kDerelictHive[] = {
    {"Salvage operations are possible from orbit.", kSalvage},
    {"The hive is a target for pirates, prospectors and hunters.", kRepair},
    {"Salvage may recover rare gear for our officers and Captain.", kOfficer},
    {kOrbitDamage, kShipDanger},
};
// The three salvage sites, hive, station and military orbital, all name the chance of salvage, the
// state of the site and the possible finds in this order. The first line is the shared one here
// and in the military table.
constexpr Line kMedicalStation[] = {
    {kSalvagePossible, kSalvage},
    {"The station is faction property, but it offers opportunities.", kRepair},
    {"Salvage may recover rare medical gear.", kOfficer},
};
constexpr Line kMilitaryOrbital[] = {
    {kSalvagePossible, kSalvage},
    {"The installation offers opportunities to the well-connected.", kRepair},
    {"Salvage may recover rare weapons, armor and gear.", kOfficer},
    {"Powerful military ships are more likely.", kRank},
};
constexpr Line kOrbitalDisaster[] = {
    {kSalvagePossible, kSalvage},
    {"The damaged station is a prime target.", kRepair},
    {"Starport services at the system's orbital zones are restricted.", kStarport},
    {kOrbitDamage, kShipDanger},
    {"Trading is suspended at orbital zones while their Black Markets boom.", kCredits},
    {"Engineers are recruitable at orbital zones.", kRepair},
    {kLandingFuel, kFuel},
};
// The lines on suspended trading and on recruiting engineers match the orbital disaster table word
// for word, while the starport line differs slightly. Check both tables when one of these effects
// changes.
constexpr Line kOrbitalConstruction[] = {
    {kSalvagePossible, kSalvage},
    {"The station under construction is a prime target.", kRepair},
    {"Starport services at orbital zones are restricted.", kStarport},
    {"Trading is suspended at orbital zones while their Black Markets boom.", kCredits},
    {"Engineers are recruitable at orbital zones.", kRepair},
    {"Entering orbit needs additional fuel and time.", kFuel},
};
constexpr Line kRoviruSpores[] = {
    {kOrbitDamage, kShipDanger},
    {"Landing is more dangerous, and lurking roviru vessels are more likely.", kOfficerDanger},
    {kNoPilotTalents, kPilot},
    {"Roviru ships are more likely while Spying, Patrolling or Blockading.", kOfficerDanger},
    {"Xeno Hunters are recruitable in the spice halls.", kPopulation},
    {"Reputation bonuses for Patrolling are more likely.", kMilitary},
    {"Factions encourage selling cargo with Reputation bonuses.", kTrade},
    {"Roviru runners get Reputation bonuses for trading.", kTrade},
    {"Roviru brood spores have landed on the ground, and roviru are more likely to attack while Exploring.", kExplorer},
    {kMayLoseInfluence, kInfluence},
};

// Quadrant rumors.
constexpr Line kPirateFleet[] = {
    {"Pirates are much more likely while Traveling, Patrolling and Blockading.", kDanger},
    {"Pirates are more hostile across the quadrant.", kAcc},
    {"Factions are more thankful for driving off pirates.", kMilitary},
    {"Contacts who rely on the economy may lose influence.", kInfluence},
    {"Trading in the Black Market has more chance to gain a Contact's influence.", kTradeLaw},
    {"Pirates appear more often while Exploring.", kExplorer},
};
constexpr Line kHeavyPatrols[] = {
    {"Military vessels interrupt our travels and demand to search our ship.", kMilitary},
    {"Military officers are more hostile.", kAcc},
    {"Officers are more likely to interrupt Blockading or Spying.", kStealth},
    {"Trade Law is increased by +1.", kTradeLaw},
    {"Contacts with legal operations may gain influence, while illegal ones may lose it.", kInfluence},
};
constexpr Line kXenoFleet[] = {
    {"The risk of morale loss while Traveling is greatly increased.", kMorale},
    {"Xeno are more likely while Traveling, Patrolling or Blockading.", kOfficerDanger},
    {"Xeno attacks and live spores are more likely while Exploring.", kExplorer},
    {kMayLoseInfluence, kInfluence},
    {"Xeno hunters are rewarded more with Reputation and credits.", kRep},
};
constexpr Line kMerchantFleet[] = {
    {"Merchants are more likely while Traveling, Patrolling or Blockading.", kDanger},
    {"Merchants are more hostile.", kAcc},
    {"Merchants carry valuable cargo.", kTrade},
    {kMayGainInfluence, kInfluence},
    {"Trade Law is reduced by -1.", kTradeLaw},
    {"Valuable intel is more likely during Black Market access or Exploring.", kIntel},
};
constexpr Line kArtifactFind[] = {
    {"Smugglers, merchants, spies and explorers are more likely while Traveling.", kExplorer},
    {"Military officers are more likely.", kMilitary},
    {"Smugglers carry valuable cargo but are more hostile.", kAcc},
    {kMayGainInfluence, kInfluence},
    {"Large finds and stashes are more likely while Exploring.", kIntel},
    {"Trading in the Black Market has more chance to gain influence.", kTradeLaw},
};
// Takes two lines from the shared texts that the ion storm also uses, so a rewording made for this
// quadrant rumor also shows in that system rumor.
constexpr Line kRadiationStorm[] = {
    {"The risk of morale loss, injury and ship damage is greatly increased.", kMorale},
    {"Hyperwarp jumps out of the quadrant are more dangerous.", kNavigation},
    {"Sailing with low fuel is more dangerous.", kFuel},
    {kMayLoseInfluence, kInfluence},
    {kProtectiveTalents, kXp},
    {kLandingFuel, kFuel},
};
constexpr Line kVozezeriFleet[] = {
    {"The Vozezeri fleet harasses our travels and every Patrol, Blockade or Spying run.", kDanger},
    {"Pirates across the quadrant are bloodthirsty.", kAcc},
    {"Factions are doubly thankful for driving off pirates.", kMilitary},
    {"Contacts who rely on the economy will lose influence.", kInfluence},
    {"Trade Law is reduced by 1 at all Exchanges.", kTradeLaw},
    {"Vashti Morr's pirates appear more often while Exploring.", kExplorer},
};
// The stronger of the two roviru rumors, with ten lines against five. Several effects return in
// the sightings table in a milder form: Contacts are "sure" to lose influence here but "likely" to
// there.
constexpr Line kRoviruAwakening[] = {
    {"Gate travel into the quadrant may meet an immediate roviru attack.", kNavigation},
    {"Roviru are more likely while Traveling and in every Orbital Operation.", kOfficerDanger},
    {"Roviru spore rumors are common, and roviru are likely to attack while Exploring.", kExplorer},
    {"Most ships are less hostile to humans, but pirates and smugglers are more hostile.", kShipDanger},
    {"Roviru siege rumors and derelict space hive rumors are common.", kSalvage},
    {"Factions band together in alliances and tolerate no Solar War.", kRep},
    {"Deep-space skill failures are amplified with extra morale loss.", kMorale},
    {"Shortage and civil unrest rumors are common, and Contacts are sure to lose influence.", kInfluenceBad},
    {"Scientists are recruitable in every spice hall of the quadrant.", kOfficer},
    {kHunterRewards, kRep},
};
constexpr Line kRoviruSightings[] = {
    {"Roviru are more likely while Traveling and in Orbital Operations.", kOfficerDanger},
    {"Contacts are likely to lose influence.", kInfluenceBad},
    {"Most ships are less hostile, but pirates and smugglers are more hostile.", kShipDanger},
    {"Skill failures are amplified with extra morale loss.", kMorale},
    {kHunterRewards, kRep},
};

// The lines of one type: a pointer into one of the tables above and a count.
struct LineList {
    // Points into a constant table and owns nothing. The tables have static storage, so the
    // pointer stays valid for the whole run and must never be freed.
    const Line* lines;
    // Number of lines, not bytes, so lines + count is the end of the table.
    size_t count;
};

// Takes the array by reference so that the compiler deduces its length. A line added to a table is
// counted without further edits, and a bare pointer, whose length is unknown, does not compile.
template <size_t N>
constexpr LineList listOf(const Line (&lines)[N]) {
    // For kTradeBan this gives a pointer to its first line and the count 5. As an array cannot
    // have zero elements, every list has at least one line.
    return {lines, N};
}

// Types from 1, in order.
constexpr LineList kConflictLists[] = {
    listOf(kTradeBan), listOf(kTradeWar),      listOf(kSpyWar),          listOf(kSolarWar),
    listOf(kAlliance), listOf(kTradeAlliance), listOf(kDuelOfAssassins),
};

// The position is the type number: kShortage is 1, kEmbargo 3 and kRazed 23. Inserting or moving a
// row would give all types after it the wrong texts without any build error, so a new type goes at
// the end.
constexpr LineList kZoneRumorLists[] = {
    listOf(kShortage),
    listOf(kSurplus),
    listOf(kEmbargo),
    listOf(kTariffs),
    listOf(kStarportClosed),
    listOf(kTradeSuspended),
    listOf(kCivilUnrest),
    listOf(kMercenaries),
    listOf(kStarportBoom),
    listOf(kResourceRush),
    listOf(kTreasureHunters),
    listOf(kSurfaceStorm),
    listOf(kDiscovery),
    listOf(kXenoInfestation),
    listOf(kFirstInfections),
    listOf(kPoxOutbreak),
    listOf(kMedicalShortage),
    listOf(kSpiceFestival),
    listOf(kAcademyGraduation),
    listOf(kAntiCoalitionRiots),
    listOf(kUdfRecruitment),
    listOf(kRoviruBrood),
    listOf(kRazed),
};

// Read row by row, not down the columns. With four to a row, kQuarantined opens the second row as
// type 5, and kRoviruSpores stands alone as type 13.
constexpr LineList kSystemRumorLists[] = {
    listOf(kTradeBlockade),  listOf(kMeteorStorm),     listOf(kPirates),         listOf(kXenoSpores),
    listOf(kQuarantined),    listOf(kIonStorm),        listOf(kPlagueBlockade),  listOf(kDerelictHive),
    listOf(kMedicalStation), listOf(kMilitaryOrbital), listOf(kOrbitalDisaster), listOf(kOrbitalConstruction),
    listOf(kRoviruSpores),
};

// Three to a row here, so kMerchantFleet is type 4 and kRoviruSightings, the last, is type 9.
constexpr LineList kQuadrantRumorLists[] = {
    listOf(kPirateFleet),   listOf(kHeavyPatrols),    listOf(kXenoFleet),
    listOf(kMerchantFleet), listOf(kArtifactFind),    listOf(kRadiationStorm),
    listOf(kVozezeriFleet), listOf(kRoviruAwakening), listOf(kRoviruSightings),
};

// Being a template on the array length, the one lookup serves all four index arrays, and the bound
// always comes from the array itself. No size has to be passed or kept up to date.
template <size_t N>
std::vector<KVEEffectListLine> linesOfType(const LineList (&lists)[N], int type) {
    // The 1 is the number of the first type, which shifts the count to array positions: system
    // type 5 is found at index 4. Leaving it at 0 would show each rumor the texts of its
    // neighbour.
    const LineList* list = rowAt(lists, type, 1);
    // Null means the type has no row, for example 0, or 8 for a conflict, where the last type is
    // 7. This test must come before the list is read.
    if (list == nullptr) {
        // As no table is empty, an empty result can only mean a type outside the array. Callers
        // can rely on that to tell the two cases apart.
        return {};
    }
    // Copies the entries from the first up to, but not including, lines + count. The caller gets a
    // vector of its own to sort or shorten, while the texts and icon names in it still point to
    // the static strings. Each call builds a new vector, so a caller that needs the lines
    // repeatedly can keep the result.
    return std::vector<KVEEffectListLine>(list->lines, list->lines + list->count);
}

}  // namespace

// Type 1 returns the five lines of the trade ban and type 7 those of the duel of assassins.
std::vector<KVEEffectListLine> conflictEffectsList(int conflictType) {
    return linesOfType(kConflictLists, conflictType);
}

// The same number means something else in each of these functions: rumor type 3 is an embargo
// here, pirates for a system and the xeno fleet for a quadrant. Nothing checks the kind, so a
// mix-up gives valid but wrong lines.
std::vector<KVEEffectListLine> zoneRumorEffectsList(int rumorType) {
    return linesOfType(kZoneRumorLists, rumorType);
}

// Valid types run from 1 to 13; type 13, for instance, returns the ten lines of kRoviruSpores.
std::vector<KVEEffectListLine> systemRumorEffectsList(int rumorType) {
    return linesOfType(kSystemRumorLists, rumorType);
}

// This is the shortest of the rumor arrays, with types 1 to 9. A zone type such as 15 passed here
// by mistake returns no lines.
std::vector<KVEEffectListLine> quadrantRumorEffectsList(int rumorType) {
    return linesOfType(kQuadrantRumorLists, rumorType);
}

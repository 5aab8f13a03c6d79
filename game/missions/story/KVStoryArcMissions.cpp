/*
 * Lays out the rows of the story arcs as fixed sequences of calls on a local KVStoryBuild that
 * wraps the factory passed in. Each builder calls startArc before it adds a zone, segment or step,
 * because several later read the opposing faction back from the factory. From there data runs in
 * one direction: a route zone is appended, its name is filled into texts, a segment is added, then
 * a step, then the edits to that step. An edit reaches the step added last, so it has to come
 * before the next step call. The three prisoner hand-overs share one builder driven by a table.
 */
#include "game/missions/story/KVStoryArcMissions.h"

#include <string>

#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

// Default length for startArc; the demagogue arc alone passes its own value, 260. An arc started
// on turn 100 thus ends on turn 1140, or on turn 360 for that one.
constexpr int kArcTurns = 1040;
constexpr int kBountyHunterType = 1;
constexpr const char* kHunterName = "Vorrek Saal";
constexpr const char* kHunterRankName = "Bounty Hunter Vorrek Saal";
constexpr const char* kPirateLeader = "Captain Jessamy Marrow";
constexpr const char* kExplorerFamily = "Aldane";
constexpr const char* kConsulName = "Teodar Vey";
constexpr const char* kTrooperName = "Gethin Holt";
constexpr const char* kArcJudgeName = "Sefa Quillon";
constexpr const char* kDemagogueName = "Orator Halric Renmar";
// Used as the title of the last step by both buildFreedMan and buildBloodySecrets. Neither passes
// it through fill, so it must not contain a placeholder.
const char kFreedTrooperSentence[] =
    "We must take him to a system where he still knows an underworld contact, someone who can put him back in touch "
    "with his old faction's agents.";

// The opposing faction and the fixed end turn, then the type.
void startArc(B& b, int type, int against, int turns = kArcTurns) {
    // Set first because builders read it back with getAgainstFactionId when they add steps; a step
    // added earlier would carry whatever the factory held before.
    b.factory().setAgainstFactionId(against);
    b.endIn(turns);
    // The stored type is the caller's argument, not the factory's mission id, so the two agree
    // only when the right builder was chosen for the id.
    b.storeType(type);
}

// A step's story blocks; 0 leaves one unset.
struct StepBlocks {
    int pre;
    int win;
    int loss;
    // Added on top of the payment the step already has, so 0 here means no bonus rather than no
    // pay.
    int extraPay;
};

// The prisoner hand-overs differ only in their words, blocks and pay. The
// trooper's sentences name him before the rank; the others rank first.
struct HandOver {
    // Both the key handOverOf searches by and the type startArc stores.
    int type;
    int against;
    const char* rank;
    const char* prisoner;
    // Selects the argument order for text, swap and destination together. Changing it means
    // rewording all three formats, since their placeholders are filled by position.
    bool prisonerFirst;
    const char* title;
    const char* text;
    const char* firstSegment;
    // Placeholders are rank, prisoner, contact title; with prisonerFirst they are prisoner,
    // contact title, rank.
    const char* swap;
    StepBlocks swapBlocks;
    const char* secondSegment;
    int secondAction;
    int secondKnows;
    // The zone name always comes first. Rank and prisoner follow, or with prisonerFirst the
    // prisoner and the name of the contact's faction.
    const char* destination;
    StepBlocks destinationBlocks;
};

// The bonuses of both steps add up per mission: 30000 for 1300, 150000 for 1301 and 60000 for
// 1305, each on top of the steps' own payment.
const HandOver kHandOvers[] = {
    {1300,
     9,
     "Consul",
     kConsulName,
     false,
     "Shadow Transport",
     "The prisoners of %s do not stay in their cells: they vanish into shadow prisons that no charter admits to. The "
     "%s %s is the next to disappear, and we are to carry him.",
     "Fiery Disappearance",
     "While the Warden fakes %s %s's death, we will sneak the prisoner into the controlled district and onto our ship. "
     "The %s will swap in a burnt body from the morgue to complete the ruse.",
     {329, 330, 331, 15000},
     "Under Cover of Smog",
     1303,
     1,
     "The shadow prison hides in the industrial district of %s. We must hand over the %s %s there without being seen.",
     {0, 332, 331, 15000}},
    {1301,
     2,
     "Shock Trooper",
     kTrooperName,
     true,
     "Shadow Inmate",
     "The %s %s will not break under questioning. %s's end has been ordered, and the %s is to vanish before anyone "
     "asks after him.",
     "Catch or Release?",
     "We must sneak %s into the controlled district and onto our ship while the %s prepares to stage an accident that "
     "will cover up the %s's disappearance. ",
     {334, 335, 336, 75000},
     "Under Smoke Stacks",
     201,
     1,
     "The hidden destination lies in the industrial district of %s. We must deliver %s there, out of sight of the %s.",
     {0, 337, 336, 75000}},
    {1305,
     3,
     "Judge",
     kArcJudgeName,
     false,
     "Cloaked Transport",
     "The Warden needs another prisoner to vanish, and this time it is a spy who knows too much.",
     "Lethal Disappearance",
     "While the Warden fakes %s %s' death, we will sneak the prisoner into the controlled district and onto our ship. "
     "The %s will swap in a body from the morgue and orchestrate an accident.",
     {0, 0, 375, 25000},
     "Industrial Haze",
     201,
     0,
     "In the industrial district of %s a hidden cell waits for the %s %s. We must deliver the prisoner there unseen.",
     {0, 374, 375, 35000}},
};

const HandOver& handOverOf(int type) {
    for (const HandOver& handOver : kHandOvers) {
        if (handOver.type == type) return handOver;
    }
    // An id without a row gets the first one. As the builder stores the row's type and not the
    // requested id, such a mission would be built and saved as 1300.
    return kHandOvers[0];
}

// Must directly follow the step it is meant for, since editStep picks up the step added last.
void applyBlocks(B& b, const StepBlocks& blocks) {
    B::StepEdit edit = b.editStep();
    // A zero is skipped, not written, so the step keeps the value it was created with. The first
    // step of 1305, with blocks {0, 0, 375}, has only its loss block set here.
    if (blocks.pre != 0) edit.preBlock(blocks.pre);
    if (blocks.win != 0) edit.winBlock(blocks.win);
    if (blocks.loss != 0) edit.lossBlock(blocks.loss);
    // Runs even when all blocks are zero, so the bonus is still stored. A step that already pays
    // 40000 and gets 15000 ends at 55000.
    edit.addPayment(blocks.extraPay).write();
}

}  // namespace

// Alternates patrol segments (type 9, action 10) with confrontations (type 1) three times: the
// lackey, the second in command, then the hunter. Only one route zone is requested, which is why
// every patrol text names the same planet.
void KVStoryArcMissions::buildHunterChallenge(KVMissionFactory& factory) {
    B b(factory);
    startArc(b, 1100, 3);
    const std::string w1 = characterTypeName(kBountyHunterType);
    // Both names are drawn once and kept, because each man appears in a patrol segment and again
    // in the confrontation that follows it.
    const std::string w2 = randomFamilyName(3);
    const std::string w3 = randomFamilyName(3);
    KVEMapZoneModel* z1 = b.home();
    const std::string planet = z1->getPlanetName();
    const int against = factory.getAgainstFactionId();
    b.title(std::string("Facing Hunter ") + kHunterName);
    b.text(
        "While the hunters haunt %s, the framed man is trapped with nowhere to run. Beating the hunter in ship "
        "combat is the only way to buy him time.",
        {planet});
    b.segment(9, "First Patrol", B::pair(w1, w2));
    b.step(10, T::fill("We patrol the lanes around %s until the hunter or one of his men shows himself.", {planet}),
           "One of the hunter's lackeys intervenes", 2, true, against);
    b.segment(1, "Whittle Away", B::pair(w1, w2));
    b.step(300, T::fill("The %s %s must be made to abandon his master, by words or by force.", {w1, w2}),
           B::pair(w1, w2), 1, true, against);
    // For these confrontations altCount carries a character type, the same value that gave w1 its
    // name, and not a quantity. Losing to either henchman leads to the same block, 122.
    b.editStep().altCount(kBountyHunterType).lossBlock(122).write();
    b.segment(9, "Second Patrol", B::pair(w1, w3));
    b.step(10, T::fill("We patrol the lanes around %s again to draw out the hunter's second.", {planet}),
           T::fill("The second in command, %s, intervenes", {w3}), 1, true, against);
    b.segment(1, "Second in Command", B::pair(w1, w3));
    b.step(7, T::fill("Defeating %s will leave the hunter alone.", {w3}), B::pair(w1, w3), 1, true, against);
    b.editStep().altCount(kBountyHunterType).lossBlock(122).write();
    b.segment(9, "Face to Face", kHunterRankName);
    b.step(10, T::fill("With his men gone, the hunter has to face us on patrol around %s.", {planet}),
           "The hunter has no choice but to face us", 1, true, against);
    b.segment(1, "Final Confrontation", kHunterRankName);
    b.step(1103, "We must destroy the hunter in ship combat.", kHunterRankName, 1, true, against);
    // The final fight sets a block to play before it and, unlike the two earlier fights, no loss
    // block.
    b.editStep().altCount(kBountyHunterType).preBlock(123).write();
}

// The one arc here that changes the story while it is being built: the era event runs during the
// build itself, not when the player reaches the step. Building this mission twice would run it
// twice.
void KVStoryArcMissions::buildLifeBargain(KVMissionFactory& factory) {
    B b(factory);
    startArc(b, 1101, 3);
    b.runEraEvent(100, 0);
    b.contactZone(101, 3);
    b.title("Life Bargain");
    b.text(
        "The framed man's life hangs on the prince's ruling. The death warrant is signed, but a prince can be "
        "bargained with.");
    b.segment(1, "Settlement");
    b.step(1101, "We must negotiate with the prince, who may be willing to barter after the economic slump.", "", 2,
           true, factory.getAgainstFactionId());
    b.editStep().preBlock(124).write();
}

// Uses two places: a story zone for the sweep, then a wilderness zone for both locating the base
// and the confrontation.
void KVStoryArcMissions::buildPirateHunt(KVMissionFactory& factory) {
    B b(factory);
    startArc(b, 1200, 0);
    KVEMapZoneModel* z1 = b.storyZone(200, 0);
    b.title("Pirate Hunt");
    b.text(
        "A pirate band stole the relics of a dead explorer, his combat blade among them. The family wants them "
        "back.");
    b.segment(8, "Thorough Sweep");
    b.step(17, T::fill("We must explore the surface of %s for the pirates' hidden base.", {z1->getPlanetName()}),
           "We discover an abandoned pirate hideout", 2, true, -1);
    // Acts on the segment added last, so it must come before the "Active Base" segment. The
    // counter runs from 0 to 2.
    b.countSegment(2);
    b.editStep().winBlock(231).write();
    // Appended only now, so it follows the story zone on the route; its planet name is needed for
    // the next step's title.
    KVEMapZoneModel* z2 = b.wild();
    b.segment(9, "Active Base");
    b.step(17, T::fill("We must pinpoint the band's base on the surface of %s.", {z2->getPlanetName()}),
           "From a hidden vantage point, we pinpoint the pirate base", 0, true, -1);
    b.segment(1, "Confrontation");
    b.step(1202, "We can strike at once on foot, or wait for the pirates to launch and fight them in space.",
           kPirateLeader, 0, true, -1);
    // As in the hunter fights, altCount holds a character type here.
    b.editStep().altCount(B::kPirateType).preBlock(240).lossBlock(234).winBlock(235).write();
}

// Unlike the pirate hunt, no second zone is appended: the fight in the tunnel follows the
// expeditions at the same story zone.
void KVStoryArcMissions::buildExplorerHeritage(KVMissionFactory& factory) {
    B b(factory);
    startArc(b, 1201, 0);
    KVEMapZoneModel* z1 = b.storyZone(201, 0);
    b.title(std::string(kExplorerFamily) + " Heritage");
    b.text(
        "More of the explorer family's heritage may lie in the wilderness of %s. Finding it is the surest way to "
        "appease the retired explorer.",
        {z1->getPlanetName()});
    b.segment(8, "Dangerous Expedition");
    b.step(17,
           T::fill("Seeking out the forgotten base will take multiple, risky expeditions to the surface of %s.",
                   {z1->getPlanetName()}),
           "Trace clues lead toward the family's base", 2, true, -1);
    // Three expeditions are counted here, against two sweeps in the pirate hunt. The edit below
    // still reaches the expedition step, since counting adds no step.
    b.countSegment(3);
    b.editStep().winBlock(236).write();
    b.segment(1, "Infestation");
    b.step(8, "The tunnel we excavated into the base is held by xeno. We must clear it.", "", 0, true, -1);
    b.editStep().altCount(4).preBlock(237).winBlock(238).lossBlock(239).write();
}

// Builds 1300, 1301 and 1305 from their table row: a first step that swaps the prisoner out and a
// second that delivers him. The contact supplies the title, the full name and the faction used in
// the texts, so the factory must have one.
void KVStoryArcMissions::buildPrisonerHandOver(KVMissionFactory& factory) {
    B b(factory);
    const HandOver& h = handOverOf(factory.getMissionId());
    b.mission()->setRequiresEdict(1);
    startArc(b, h.type, h.against);
    const std::string w1 = h.rank;
    const std::string w2 = h.prisoner;
    const std::string title = factory.contactTitle();
    b.home();
    b.title(h.title);
    if (h.prisonerFirst) {
        // The trooper's text repeats both words, hence four arguments: rank and name open it, then
        // the name's end is ordered and the rank is to vanish.
        b.text(h.text, {w1, w2, w2, w1});
    } else {
        // Every row without prisonerFirst receives these three arguments. The text of 1305 has no
        // placeholder, so fill has to accept surplus ones.
        b.text(h.text, {factory.contactFullName(), w1, w2});
    }
    b.segment(4, h.firstSegment, B::pair(w1, w2));
    b.step(205, h.prisonerFirst ? T::fill(h.swap, {w2, title, w1}) : T::fill(h.swap, {w1, w2, title}), "", 2, false,
           -1);
    applyBlocks(b, h.swapBlocks);
    // Comes after the first segment and before the second, so the route runs from the pick-up to
    // the destination, and the name is ready for the delivery text.
    KVEMapZoneModel* z2 = b.near(b.contactFaction(), 5);
    b.segment(5, h.secondSegment, B::pair(w1, w2));
    b.step(h.secondAction,
           h.prisonerFirst ? T::fill(h.destination, {z2->getName(), w2, factionName(b.contactFaction())})
                           : T::fill(h.destination, {z2->getName(), w1, w2}),
           "", h.secondKnows, false, -1);
    applyBlocks(b, h.destinationBlocks);
}

void KVStoryArcMissions::buildCaughtAndReleased(KVMissionFactory& factory) {
    B b(factory);
    startArc(b, 1304, 6);
    // startArc sets only the opposing side; the side worked for is set here, and the item below
    // repeats the same pair, 9 and 6.
    factory.setForFactionId(9);
    const std::string w1 = "Consul";
    const std::string w2 = kConsulName;
    const std::string text = "The freed consul is ready to go home, where his people have waited long for him.";
    b.title("Caught and Released");
    b.text(text);
    // Gives 4 to 7, as randomBelow(4) draws 0 to 3. The draw is made directly and not through the
    // story port, since it changes a value on the item and not which steps are built.
    const int legal = randomBelow(4) + 4;
    b.item(2, B::pair(w1, w2), text, legal, 9, 6);
    // Two zones are appended before the single segment. Their order is the order of travel: the
    // contact's zone first, then the consul's home.
    b.contactZone(302, 6);
    b.storyZone(6102, 9);
    b.segment(7, "Under Sunshine", B::pair(w1, w2));
    b.step(124, "We must bring the consul home under open skies at last.", "", 2, false, factory.getAgainstFactionId());
    // Keeps the computed payment and adds 25000, whereas the two rescue arcs below overwrite
    // theirs with 0.
    b.editStep().winBlock(369).addPayment(25000).write();
}

// Leaves the faction worked for as the factory has it; only the item names faction 2, with 6 as
// its opponent.
void KVStoryArcMissions::buildFreedMan(KVMissionFactory& factory) {
    B b(factory);
    startArc(b, 1306, 6);
    const std::string w1 = "Shock Trooper";
    const std::string w2 = kTrooperName;
    b.title("Freed Man");
    b.text(
        "The freed trooper must reconnect with the agents of his former faction before the Steel Song find him "
        "again.");
    const int legal = randomBelow(4) + 4;
    b.item(2, B::pair(w1, w2), "A freed soldier looking for a new start.", legal, 2, 6);
    b.near(0, B::kNoWilderness);
    b.segment(7, "Underworld Networking", B::pair(w1, w2));
    b.step(128, kFreedTrooperSentence, "", 2, false, -1);
    b.editStep().winBlock(357).payment(0).write();
}

// Two steps at two places: the assault at the contact's zone, then the meeting at a zone outside
// the wilderness. Each step is edited before the next is added, and each has its payment set to 0.
void KVStoryArcMissions::buildBloodySecrets(KVMissionFactory& factory) {
    B b(factory);
    startArc(b, 1307, 6);
    factory.setForFactionId(2);
    b.title("Bloody Secrets");
    b.text("The secret tunnel into the Warden's prison gives us a short chance to strike before it is found.");
    b.contactZone(302, 6);
    b.segment(1, "Tunnel Assault", kTrooperName);
    b.step(1302, "The assault through the tunnel will be several ground battles in a row, with no time to rest.", "", 2,
           false, 6);
    b.editStep().preBlock(354).winBlock(355).lossBlock(356).payment(0).write();
    b.near(0, B::kNoWilderness);
    b.segment(7, "Underworld Networking", kTrooperName);
    b.step(124, kFreedTrooperSentence, "", 0, false, 6);
    b.editStep().winBlock(357).payment(0).write();
    // Set after all segments and steps, so it overrides any value the mission received earlier in
    // the build.
    b.mission()->setRequiresGuest(0);
}

// Passes its own duration of 260 turns, a quarter of the default.
void KVStoryArcMissions::buildRabbleCrusher(KVMissionFactory& factory) {
    B b(factory);
    startArc(b, 2001, 11, 260);
    KVEMapZoneModel* z1 = b.home();
    b.title("Rabble Crusher");
    b.text(
        "A demagogue's mob endangers %s and all of %s. The headquarters of the rabble must fall before the riots "
        "spread.",
        {factory.contactFullName(), z1->getPlanetName()});
    b.segment(1, "Headquarters Strike", kDemagogueName);
    b.step(2002,
           T::fill("We storm the demagogue's headquarters with the help of %s's security.",
                   {factory.contactDisplayName()}),
           "", 2, false, -1);
    // Replaces the step's computed payment, so this step pays exactly 26000 instead of a bonus on
    // top.
    b.editStep().preBlock(2014).winBlock(2012).lossBlock(2013).payment(26000).write();
}

/*
 * Builds the hunts against the roviru and their helpers as chains of search and fight. The first
 * three builders share a start that makes the roviru the enemy, and they raise the pay of each
 * fight through one helper that edits the step just added. The two ship hunts run the same code
 * over different records of text and numbers. The smuggler and cult hunts keep the factory's rival
 * faction instead and leave the pay as the build sets it. All five builders finish with rollEnd,
 * once their steps are in place.
 */
#include "game/missions/story/KVXenoCultHuntMissions.h"

#include <string>

#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVMissionIds.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

// Serves both as a faction id, for the enemy of a mission or step, and as the opponent given to
// strengthen for ship battles.
constexpr int kRoviru = 51;
constexpr int kVoidSlugs = 10;
// Shared by the ground fights of the spore hunt and the sweep, so a change of wording shows in
// both missions. It has no placeholders and is passed without T::fill.
const char kVoidSlugSentence[] =
    "Even though the roviru spore has barely taken root, it has already hatched its first brood of void-slugs who "
    "are ready to defend it.";
const char kSporeWaking[] = "The spore is already beginning to awake...";

// The type, the range, the roviru as the enemy and the contact's faction.
void startXenoHunt(B& b, int type, int range) {
    // The type is a parameter since the ship hunt serves two ids. Both factions are overwritten
    // here, so a builder that needs the factory's original rival must not use this start.
    b.storeType(type);
    b.factory().setRange(range);
    b.factory().setAgainstFactionId(kRoviru);
    b.factory().setForFactionId(b.contactFaction());
}

// A closing fight: the opponent, and three times the pay.
void strengthen(B& b, int opponent) {
    // Works on the step added last, so call it directly after the fight's b.step. The present pay
    // is read through the same edit that writes the new one: a step worth 4000 becomes 12000.
    // Calling it twice for one step would multiply by nine.
    B::StepEdit edit = b.editStep();
    edit.altCount(opponent).payment(edit.currentPayment() * 3).write();
}

// Everything in which the two ship hunts differ; buildShipHunt supplies the rest. The texts are
// format strings, so their placeholders must fit the values that buildShipHunt passes.
struct ShipHunt {
    int range;
    const char* title;
    // Needs two placeholders in this order: the planet, then the contact.
    const char* text;
    const char* firstSegment;
    // Needs one placeholder, for the planet.
    const char* patrol;
    const char* patrolText;
    // The faction given to the patrol step alone; the battle that follows is against the roviru in
    // both hunts.
    int patrolAgainst;
    const char* secondSegment;
    // Passed on unfilled, so a placeholder here would reach the player as it stands.
    const char* battle;
};

const ShipHunt kHauntingTheVoid = {
    1,
    "Haunting the Void",
    "Merchants vanish without a trace near %s. %s offers a reward to the captain who flushes out the roviru ship "
    "behind it.",
    "Roviru Hunt",
    "A few sweeps of the system are likely to turn up the roviru who are terrorizing the %s shipping lanes. Once we "
    "close on the roviru vessel, there will be no option but to destroy them completely.",
    "A roviru ship comes blaring into arc scanner range",
    -1,
    "To Battle!",
    "When it comes to the void-slugs, they must be destroyed entirely to stop their spread across the galaxy."};
const ShipHunt kHulkingCarrier = {
    2,
    "Hulking Carrier",
    "A roviru capital ship and its swarm of craft terrorize the lanes around %s. %s wants it gone before the lanes "
    "close for good.",
    "Swift Hunt",
    "The roviru carrier is easy to find: it attacks every trader around %s. We only have to be there.",
    "The roviru ship shows itself",
    kRoviru,
    "To the Death",
    "The roviru give no quarter and we will give none. The carrier and every craft it launches must burn."};

}  // namespace

// The search and the fight share z1: no zone is drawn between the two segments.
void KVXenoCultHuntMissions::buildSporeHunt(KVMissionFactory& factory) {
    B b(factory);
    startXenoHunt(b, 701, 2);
    KVEMapZoneModel* z1 = b.wild();
    b.title("Spore Hunt");
    b.text("A roviru spore fell on %s and is taking root in the wilderness. %s wants it burnt before it wakes.",
           {z1->getPlanetName(), factory.contactFullName()});
    b.segment(9, "Terror Hunt");
    b.step(17, T::fill("We must search %s for the spore's landing site before its brood hatches.", {z1->getName()}),
           kSporeWaking, 2, true, -1);
    b.segment(1, "With Fire");
    b.step(8, kVoidSlugSentence, "", 0, false, kRoviru);
    strengthen(b, kVoidSlugs);
    b.rollEnd();
}

void KVXenoCultHuntMissions::buildExterminationSweep(KVMissionFactory& factory) {
    B b(factory);
    startXenoHunt(b, 702, 1);
    b.title("Extermination Sweep");
    // This text uses the zone the build already has before any wilderness is drawn, and so names
    // the quadrant where the sweep starts. Moved below the next line, last() could answer with the
    // first infested world instead.
    b.text(
        "Roviru ships are dropping spores on the wilderness systems of %s. %s is paying for a sweep that burns "
        "them out one world at a time.",
        {b.last()->getQuadName(), factory.contactFullName()});
    KVEMapZoneModel* z1 = b.wild();
    b.segment(9, "Recent Sporing");
    b.step(17,
           T::fill("Smugglers saw a spore come down on %s. We must search %s before it broods.",
                   {z1->getPlanetName(), z1->getName()}),
           "Roviru spores waste no time starting to brood ...", 2, true, -1);
    b.segment(1, "With Fire");
    b.step(8, kVoidSlugSentence, "", 0, false, kRoviru);
    strengthen(b, kVoidSlugs);
    // From here to the end everything happens around this second world: the patrol, the ship
    // battle and the burning of the spore it dropped. A draw between these segments would break
    // the story the texts tell.
    KVEMapZoneModel* z2 = b.wild();
    b.segment(9, "Backwater Void");
    b.step(10,
           T::fill("Rumor has it that a roviru ship is plying the %s system, hunting explorers and infecting its "
                   "worlds..",
                   {z2->getPlanetName()}),
           "A Roviru Predator is spotted coming out of atmo", 0, true, -1);
    b.segment(1, "Stemming the Tide");
    b.step(7,
           T::fill("Even though the roviru ship has certainly already dropped spores onto %s we must destroy it "
                   "completely to ensure it can spread no more.",
                   {z2->getPlanetName()}),
           "", 1, false, kRoviru);
    // The opponent here is the roviru ship, while the two ground fights of this mission face
    // void-slugs. All three fights get the tripled pay.
    strengthen(b, kRoviru);
    b.segment(9, "Cleaning Up Close");
    b.step(17, T::fill("From the ship's course we can triangulate where its spore fell in %s.", {z2->getName()}),
           kSporeWaking, 0, true, -1);
    b.segment(1, "Purge");
    b.step(8, kVoidSlugSentence, "", 0, false, kRoviru);
    strengthen(b, kVoidSlugs);
    b.rollEnd();
}

void KVXenoCultHuntMissions::buildShipHunt(KVMissionFactory& factory) {
    B b(factory);
    const int type = factory.getMissionId();
    // Only the carrier's id picks the carrier record; any other id sent here falls back to
    // Haunting the Void. The reference is to a constant at file level, so it stays valid
    // throughout the build.
    const ShipHunt& hunt = type == KVMissionIds::kHulkingCarrierHunt ? kHulkingCarrier : kHauntingTheVoid;
    startXenoHunt(b, type, hunt.range);
    // The lanes under threat belong to a faction drawn from 1 to 9, not to the contact's faction
    // or a rival.
    const int faction = randomFrom1(9);
    KVEMapZoneModel* z1 = b.near(faction, B::kNoWilderness);
    b.title(hunt.title);
    b.text(hunt.text, {z1->getPlanetName(), factory.contactFullName()});
    b.segment(9, hunt.firstSegment);
    b.step(10, T::fill(hunt.patrol, {z1->getPlanetName()}), hunt.patrolText, 2, true, hunt.patrolAgainst);
    b.segment(1, hunt.secondSegment);
    b.step(7, hunt.battle, "", 0, false, kRoviru);
    strengthen(b, kRoviru);
    b.rollEnd();
}

// Does not use startXenoHunt, since the enemy is a smuggler: type and range are set by hand and
// the factory's rival faction stays in force.
void KVXenoCultHuntMissions::buildWildsHideaway(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(705);
    factory.setRange(2);
    const int rival = factory.getAgainstFactionId();
    const std::string w1 = "Smuggler";
    // Two separate draws from the rival's names: w2 is the captured informer and w3 the partner he
    // or she betrays. Nothing here forces them to differ.
    const std::string w2 = randomFamilyName(rival);
    const std::string w3 = randomFamilyName(rival);
    // A true coin means a woman here, the reverse of Rival Snuff, so the pronoun lines cannot be
    // copied between the two. The pronouns belong to the informer w2.
    const bool female = randomCoin();
    const std::string w4 = female ? "she" : "he";
    const std::string w6 = female ? "her" : "his";
    KVEMapZoneModel* z1 = b.home();
    b.title("Wilds Hideaway");
    b.text(
        "A captured smuggler, %s, has betrayed %s partner to save %s own skin. The partner moves live xeno "
        "artifacts through %s and must be stopped.",
        {w2, w6, w6, z1->getQuadName()});
    KVEMapZoneModel* z2 = b.near(rival, B::kNoWilderness);
    b.segment(1, "Spice Hall Shadows", B::pair(w1, w3));
    b.step(702,
           T::fill("According to %s, %s partner hides in the spice halls of %s. We must find where %s went next.",
                   {w2, w6, z2->getName(), w3}),
           T::fill("the destination of the ship %s left on", {w3}), 2, false, -1);
    KVEMapZoneModel* z3 = b.near(rival, B::kNoWilderness);
    b.segment(1, "Grim Hunt", B::pair(w1, w2));
    b.step(700,
           T::fill("%s fled on a merchant ship bound for %s. Someone there knows where %s is hiding.",
                   {w3, z3->getPlanetName(), w3}),
           "the exact location of the smuggler's hideout from a jilted customer", 0, false, -1);
    KVEMapZoneModel* z4 = b.wild();
    b.segment(1, "Smuggler Hunt", B::pair(w1, w3));
    b.step(
        17,
        T::fill("%s are sprawling wilderness. It will take time to survey the area to pinpoint %s's location, but he "
                "will not escape our search.",
                {z4->getName(), w3}),
        T::fill("Uncover %s's smuggler's base", {w2}), 0, false, -1);
    b.segment(4, "Deck Raid", B::pair(w1, w2));
    b.step(8,
           T::fill("The %s %s has hired muscle to guard the hideout. This will end bloodily, one way or another.",
                   {w1, w3}),
           "", 0, false, rival);
    // Called a second time to bring the last leg back to the home zone after the wilderness. The
    // result is not needed because the text names no place, but without the call the interrogation
    // would be set at the hideout.
    b.home();
    b.segment(5, "Returned for Interrogation", B::pair(w1, w2));
    b.step(200, T::fill("We must bring %s back for interrogation, as %s was promised.", {w3, w2}), "", 1, false, rival);
    b.rollEnd();
}

void KVXenoCultHuntMissions::buildUncoverTheCell(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(706);
    factory.setRange(2);
    const int rival = factory.getAgainstFactionId();
    const std::string w1 = "Cultist";
    const std::string w2 = randomFamilyName(rival);
    // The cell's pronouns are drawn, though no text of this mission needs them.
    randomCoin();
    b.title("Uncover the Cell");
    // The place the rumor came from is read with last() before z1 is drawn, so it is where the
    // build starts and not the cell's world.
    b.text(
        "A Shelgeroth cult cell inside %s holdings wants live roviru spores. Word of it reached %s, and %s wants "
        "the cell wiped out.",
        {factionShortName(rival), b.last()->getName(), factory.contactFullName()});
    KVEMapZoneModel* z1 = b.near(rival, B::kNoWilderness);
    b.segment(1, "Below the Slums", B::pair(w1, w2));
    // Both steps pass 0 as the faction they are against, although the zone is the rival's: the
    // cultists are not treated as that faction's own people.
    b.step(700,
           T::fill("A tip on a Shelgeroth operative %s brings us to the slums below the hab stacks on %s. We need to "
                   "pinpoint the Shelgeroth operatives without tipping our hand.",
                   {w2, z1->getPlanetName()}),
           "the name of the disreputable boarding house the cultists have occupied", 2, true, 0);
    b.segment(1, "Kill Them All", B::pair(w1, w2));
    b.step(8, "We strike the cultists' boarding house before local security can interfere. None may escape.", "", 0,
           false, 0);
    b.rollEnd();
}

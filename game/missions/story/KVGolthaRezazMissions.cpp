/*
 * Builds two covert arcs as routes of zones, segments and steps, with story blocks tied to how the
 * steps end. Rat in the Tech picks the lab's zone and stores it, and the next two lab missions
 * return to it through that state. The lab missions set their sides before adding zones or steps.
 * The traitor missions set only the faction worked against, and the last of them also replaces the
 * planet's rumor and gives it the mission's end turn.
 */
#include "game/missions/story/KVGolthaRezazMissions.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

constexpr int kVeVuviri = 1;
constexpr int kRezaz = 2;
constexpr int kSteelSong = 6;
// The state that links the lab missions: buildRatInTheTech writes it, and the two missions after
// it read it. The same number also serves as that mission's type, which is a separate use.
constexpr int kLabZoneState = 3101;
// Written by buildLastWords with its first zone. The number also appears as a loss block in
// buildSecurityCompromised, again a separate use.
constexpr int kRelayZoneState = 3131;
constexpr int kMilitaryOfficer = 4;
constexpr int kOrbitalRumor = 10;
constexpr const char* kScientist = "Doctor Liss Varrow";
constexpr const char* kSecurityChief = "Osric Dane";
constexpr const char* kTurncoat = "Sunniva Falk";
constexpr const char* kEscortOfficer = "Corran Vey";

// The missions of the lab start against the syndicate, for the contact's side.
void workAgainstTheLab(B& b) {
    // Runs before any zone is chosen, because a remembered zone that was never stored is replaced
    // by one of the faction worked against. It also sets the opponent that two of the callers read
    // back for their steps.
    b.factory().setForFactionId(b.contactFaction());
    b.factory().setAgainstFactionId(kVeVuviri);
}

// The start zone's name: the route is still empty when the text is written.
std::string startZoneName(B& b) {
    // Valid only until a caller adds its first zone; after that the last zone is the newest stop
    // and the text would name the wrong place.
    return b.last()->getName();
}

}  // namespace

void KVGolthaRezazMissions::buildRatInTheTech(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(3101);
    workAgainstTheLab(b);
    KVEMapZoneModel* z1 = b.near(kVeVuviri, B::kNoWilderness);
    b.title("Rat in the Tech");
    b.text(
        "A disgruntled researcher of the Ve Vuviri goltha team has been bought. Once he holds his bribe, the operation "
        "can turn to the holding where the work is done.");
    b.segment(3, "Bribe Sum", "Shipping Container");
    b.step(107,
           T::fill("The informer waits on %s for his bribe. Once paid, he will reveal where the research team works.",
                   {z1->getPlanetName()}),
           "", 2, false, -1);
    // Winning and losing the bribe lead to different story blocks, 3108 and 3109. The 25000 comes
    // on top of the payment the step already has.
    b.editStep().addPayment(25000).winBlock(3108).lossBlock(3109).write();
    KVEMapZoneModel* z2 = b.near(kVeVuviri, B::kNoWilderness);
    // The lab's zone is fixed as soon as this mission is built, before the bribe is paid. Later
    // missions read the stored id, so the lab stays on the planet named here.
    b.replaceState(kLabZoneState, z2->getId());
    b.segment(8, "Preliminary Sweep");
    b.step(11,
           T::fill("The hidden lab is on %s. Two spying runs over the system must gather the intel we need.",
                   {z2->getPlanetName()}),
           "A lab of such magnitude cannot help but leak intel", 0, false, -1);
    b.editStep().addPayment(25000).winBlock(3110).write();
    // Matches the two spying runs promised in the step's text; change both together.
    b.countSegment(2);
    b.home();
    b.segment(1, "Intel Return");
    b.step(1, "The first phase succeeded. We report back to plan the next steps of the operation.", "", 0, false, -1);
    b.editStep().winBlock(3111).write();
    // The item has the same name as the label of the first segment, so the container the captain
    // carries is the one the mission speaks of.
    b.item(1, "Shipping Container", "Heavy locked container full of bribe money", 10, b.contactFaction(), kVeVuviri);
    b.rollEnd();
}

void KVGolthaRezazMissions::buildLovedOnesLost(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(3102);
    workAgainstTheLab(b);
    // Holds 1, the syndicate, as set just above. All five steps of the mission work against it.
    const int against = factory.getAgainstFactionId();
    b.title("Loved Ones Lost");
    b.text(
        "The lab's chief research officer knows how the disruptive scanner is built. From %s we lure her off world "
        "with a false message, capture her and hand her over to our side.",
        {startZoneName(b)});
    // The first stop is the syndicate's home world. It is added after the mission text, which
    // still needs the start zone's name.
    b.storyZone(1, kVeVuviri);
    b.segment(1, "Originating Signal", kScientist);
    b.step(11,
           "To fake a message from the scientist's family we must intercept their codes over the Ve Vuviri home world.",
           "Careful observation picks up the family's security codes", 2, false, against);
    b.editStep().winBlock(3120).addPayment(25000).write();
    // Goes back to the zone that buildRatInTheTech stored. The next stop added is home, so the
    // false message, the trap and the capture are all set at the lab's zone.
    KVEMapZoneModel* lab = b.rememberedZone(kLabZoneState, true);
    b.segment(1, "Lies in the Stars", kScientist);
    b.step(11,
           T::fill("We inject our own script into the messages between the scientist on %s and the traders in orbit. "
                   "After two spying runs she hears that her family has been struck ill.",
                   {lab->getPlanetName()}),
           "Perfectly crafted message carries a poisoned lie", 1, false, against);
    b.editStep().winBlock(3121).addPayment(25000).write();
    b.segment(9, "Cold-Blooded Trap", kScientist);
    b.step(12,
           T::fill("She will hurry off %s on a ship bound for the Ve Vuviri home world. We wait for her in orbit.",
                   {lab->getPlanetName()}),
           "Confront the military officer who carries the scientist", 1, true, against);
    // Marks the orbital step as a meeting with a military officer, in agreement with its text. The
    // fight itself is the next step, and the win and loss blocks are put there.
    b.editStep().altCount(kMilitaryOfficer).write();
    b.segment(4, "Cold-Blooded Capture", kScientist);
    b.step(7, "Now is our chance to defeat the Ve Vuviri military officer charged with the scientist's transport.",
           B::pair("Officer", kEscortOfficer), 1, false, against);
    // The fight can end the story two ways: 3123 when she is captured, 3125 when it is lost.
    b.editStep().addPayment(75000).winBlock(3123).lossBlock(3125).write();
    KVEMapZoneModel* z3 = b.home();
    b.segment(5, "Scientist Bound", kScientist);
    b.step(205,
           T::fill("Our side waits on %s for the new chief research officer of its own lab.", {z3->getPlanetName()}),
           "", 1, false, against);
    // The largest of the four added payments. A captain who wins all the steps gets 25000, 25000,
    // 75000 and 150000, which is 275000 above the steps' own pay.
    b.editStep().winBlock(3124).lossBlock(3126).addPayment(150000).write();
    // Allows 520 turns more than the usual roll: a rolled end turn of 3000 becomes 3520. It is set
    // after the route is complete.
    b.mission()->setEndTurn(factory.rollEndTurn() + 520);
}

void KVGolthaRezazMissions::buildSecurityCompromised(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(3103);
    workAgainstTheLab(b);
    const int against = factory.getAgainstFactionId();
    b.title("Security Compromised");
    b.text(
        "The lab's head of security is addicted to spice and spends his days in the spice halls. From %s we use it "
        "to take out his bodyguards and take his clearance to the lab's data banks.",
        {startZoneName(b)});
    // Chosen after the text has been written, so that the text names the start zone and not the
    // planet where the turncoat waits.
    KVEMapZoneModel* z1 = b.near(kVeVuviri, B::kNoWilderness);
    b.segment(6, "Down on Her Luck", kTurncoat);
    b.step(120,
           T::fill("A Ve Vuviri citizen fallen on hard times on %s turns coat. We pick her up as a passenger.",
                   {z1->getPlanetName()}),
           "", 2, true, against);
    b.editStep().winBlock(3128).write();
    // The patrol and the spice hall share the lab's zone, since no other zone is added before the
    // return home.
    KVEMapZoneModel* lab = b.rememberedZone(kLabZoneState);
    b.segment(8, "Smuggler Watch");
    b.step(10,
           T::fill("We patrol %s for the smuggler who keeps the security chief supplied with spice, and strike when "
                   "the smuggler lands at %s.",
                   {lab->getPlanetName(), lab->getName()}),
           "A spice runner was spotted heading in to the security chief", 1, true, against);
    b.editStep().winBlock(3127).write();
    b.segment(1, "Spice Hall Murder", kSecurityChief);
    b.step(3105, "The smuggler has left the spice hall. The chief is alone with his bodyguards.", "", 1, false,
           against);
    // Three blocks surround this step: 3129 before it, then 3130 if it is won or 3131 if it is
    // lost.
    b.editStep().preBlock(3129).winBlock(3130).lossBlock(3131).addPayment(25000).write();
    KVEMapZoneModel* z3 = b.home();
    b.segment(7, "Rychart's Once Again", kTurncoat);
    b.step(124, T::fill("Our side waits on %s for the intel the turncoat stole from the lab.", {z3->getPlanetName()}),
           "", 1, false, against);
    // With the 25000 of the spice hall, the mission adds 100000 in all to the steps' own pay.
    b.editStep().winBlock(3132).addPayment(75000).write();
    b.mission()->setEndTurn(factory.rollEndTurn() + 520);
}

void KVGolthaRezazMissions::buildLastWords(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(3153);
    // Only the opponent is set; the side worked for stays as the factory has it. The steps pass -1
    // and so don't name Steel Song themselves.
    factory.setAgainstFactionId(kSteelSong);
    b.title("Last Words");
    b.text(
        "The dead spy's last message holds his leads on a backchannel between Steel Song and Rezaz. We follow them on "
        "both sides of the line.");
    KVEMapZoneModel* z1 = b.near(kSteelSong, B::kNoWilderness);
    // Stores the zone of the relays, so that it can be found again after this mission.
    b.replaceState(kRelayZoneState, z1->getId());
    b.segment(8, "Death's Thread");
    // The count belongs to the segment and not to its step, so it can be set before the step is
    // added, here to the two spying runs named in the text.
    b.countSegment(2);
    b.step(11,
           T::fill("The Steel Song princess holds court at %s, and the spy's message names relays over %s. We must spy "
                   "twice over %s to learn what %s hides.",
                   {z1->getName(), z1->getPlanetName(), z1->getPlanetName(), z1->getPlanetName()}),
           "Once the relay was compromised, it is a matter of time", 2, false, -1);
    // The pay is scaled instead of raised by a fixed sum: a step worth 40000 pays 50000 here, and
    // the final report, at 1.5, would pay 60000.
    b.editStep().winBlock(3153).scalePayment(1.25f).write();
    // The second leg moves to a Rezaz zone although the mission works against Steel Song, because
    // the trail leads back into the ally's own ranks.
    KVEMapZoneModel* z2 = b.near(kRezaz, B::kNoWilderness);
    b.segment(11, "Turned Inward");
    b.step(11,
           T::fill("The conspiracy leads back into Rezaz. We snoop around %s; careful spying costs little Rezaz "
                   "reputation.",
                   {z2->getName()}),
           "An ally's military codes pay off", 0, false, -1);
    b.editStep().winBlock(3154).scalePayment(1.25f).write();
    KVEMapZoneModel* z3 = b.home();
    b.segment(13, "Death Tempered");
    b.step(400,
           T::fill("The intel proves the spy was hunting a traitor high in Rezaz's military. We return to %s to share "
                   "it quietly with an ally.",
                   {z3->getName()}),
           "", 0, false, -1);
    b.editStep().winBlock(3155).scalePayment(1.5f).write();
    b.rollEnd();
}

void KVGolthaRezazMissions::buildUltrawraithOrbital(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(3156);
    factory.setAgainstFactionId(kSteelSong);
    factory.setRange(2);
    b.title("Ultrawraith Orbital");
    b.text(
        "The corruption has reached Rezaz's weapons secrets. %s has learned that the Ultrawraith research orbital is "
        "being decommissioned, and that Steel Song operatives bought the chance to steal its technology.",
        {factory.contactFullName()});
    KVEMapZoneModel* z1 = b.wild();
    // The planet is kept because its rumor is replaced at the end, when home has become the last
    // zone of the route.
    const int planet = z1->getPlanetId();
    b.segment(9, "Cover of the Giant");
    b.step(
        22,
        "Cut loose, the orbital will sink into the gas giant and break apart. Under cover of the atmosphere we start "
        "our salvage operation.",
        "Intercept a Steel Song cutter", 2, false, -1);
    b.editStep().preBlock(3176).write();
    b.segment(1, "Thieves Intercepted!");
    b.step(7, "A Steel Song ship creeps through the gas giant's outer atmosphere towards the orbital.", "", 0, false,
           kSteelSong);
    b.editStep().altCount(kMilitaryOfficer).write();
    // Both edits reach the same step, as no other is added between them. The fight leads to 3177
    // when won and to 3182 when lost.
    b.editStep().winBlock(3177).lossBlock(3182).write();
    b.segment(9, "Final Grab");
    b.step(22, "The orbital is coming apart, and no salvage crew may finish its work.",
           "Catch a Song salvage away team in the act", 0, false, -1);
    b.segment(1, "Death and Deterioration");
    b.step(8, "Chasing the Steel Song away team onto the Ultrawraith, we corner them for a final battle.", "", 0, false,
           kSteelSong);
    b.editStep().altId(47).preBlock(3178).write();
    b.home();
    b.segment(13, "Return Tour");
    b.step(1, "The theft is stopped. We return to our ally, last seen hiding in a medical ward.", "", 0, false, -1);
    b.editStep().winBlock(3181).write();
    b.rollEnd();
    // Read only after rollEnd has set it. The rumor and the zone block below both take this turn,
    // so they last exactly as long as the mission.
    const int endTurn = b.mission()->getEndTurn();
    KVERumorPlanetModel* old = b.db()->readRumorPlanet(planet);
    b.db()->deleteRumorPlanet(old->getId());
    // The new rumor takes the place of the old one on the orbital's planet. It is already known to
    // the captain, not ignored and tied to no contact. Built at turn 4000 with an end turn of
    // 5200, it runs from 4000 to 5200.
    KVERumorPlanetModel* rumor = KVERumorPlanetModel::create();
    rumor->setMapPlanetId(planet);
    rumor->setRumorType(kOrbitalRumor);
    rumor->setTurnStarted(b.turn());
    rumor->setTurnEnding(endTurn);
    rumor->setCharacterKnows(1);
    rumor->setCharacterIgnored(0);
    rumor->setGameContactId(0);
    b.db()->insertRumorPlanet(rumor);
    b.zoneBlock(-1, 3183, endTurn);
}

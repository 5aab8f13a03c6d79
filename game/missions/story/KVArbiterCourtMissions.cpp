/*
 * Builds the court missions that follow the bombing, each on a local KVStoryBuild wrapped around
 * the factory passed in. A builder settles the for and against factions, stores the mission type,
 * then picks zones, opens segments and adds steps whose text names those zones. Each editStep()
 * chain amends the step added just before it and ends in write(), so the two must stay together in
 * that order. Sides are read back from the factory, so takeCourtSides() or the setters have to run
 * first. The two embassies share one builder driven by a table row, and the traitor hunt adds its
 * steps through one helper.
 */
#include "game/missions/story/KVArbiterCourtMissions.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVStoryNames.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

constexpr int kZudor = 11;
// Faction given to the Arbiter as a passenger in the plain escort. On the evidence tour the side
// the captain works for is passed instead.
constexpr int kDadirerOrder = 10;
// Both legs of both embassies carry this loss block, so failing on the way out and failing on the
// way home lead to the same block.
constexpr int kEmbassyLossBlock = 5091;
constexpr const char* kArbiter = KVStoryNames::kArbiterTitled;
constexpr const char* kArbiterDesc =
    "A jurist of the old courts, grey at the temples, the Arbiter has a sharp tongue and a steely manner.";
constexpr const char* kNegotiator = "Negotiator";

// Both Arbiter missions call this last, after their steps, and differ only in the two factions
// they pass. The name constant also labels their segments, so the passenger and the segments show
// the same name.
void arbiterItem(B& b, int faction, int againstFaction) {
    b.item(2, kArbiter, kArbiterDesc, 11, faction, againstFaction);
}

// One step of the traitor hunt: every step is against the Zudor and keeps
// its whole pay.
void huntStep(B& b, int actionId, const std::string& title, const char* text, int knows) {
    // The false is the pay flag. The Arbiter missions pass true in this position and then set a
    // fixedPayment on every step, which the hunt has no need to do.
    b.step(actionId, title, text, knows, false, kZudor);
}

// One row describes a there-and-back embassy: an outward leg, then a return leg, each with its own
// segment, text and win block. The texts are positional formats whose arguments differ in number
// and order between the rows, so a changed text needs the matching argument list changed in
// buildEmbassy.
struct Embassy {
    int type;
    const char* title;
    const char* text;
    int firstAction;
    const char* firstStep;
    int firstWin;
    int returnSegmentType;
    const char* returnSegment;
    const char* returnStep;
    int returnWin;
};

// 5112 text: 1 the planet of Z1, 2 S's full name, 3 S's title, 4 the rival's
// short faction name; step 1: 1 the planet, 2 S's full name; step 2: 1 the
// zone name of Z1. 5113 text: 1 the rival's short faction name, 2 S's title;
// step 1: 1 "Negotiator", 2 the family name, 3 the planet, 4 S's full name;
// step 2: 1 "Negotiator", 2 the family name, 3 the zone name of Z2.
const Embassy kPilgrimage = {
    5112,
    "Prime Pilgrimage",
    "On the prince's behalf we travel to %s to negotiate with %s. If the %s presses the %s, a Duel of Assassins "
    "may yet be avoided.",
    301,
    "The prince sends us straight to %s, where we petition %s on behalf of the prince and his daughter.",
    5085,
    11,
    "Homecoming",
    "We bring the details of the negotiations at %s back to the prince.",
    5092};

// buildEmbassy tells the two rows apart by comparing against this row's type, so the type both
// names the mission and selects the negotiator's branch.
const Embassy kPressure = {
    5113,
    "Internal Pressure",
    "The best hope against the Duel of Assassins is pressure from within the %s. We escort the prince's negotiator "
    "to meet the %s and the dignitaries of the rival house.",
    302,
    "We guide %s %s on a dangerous mission to %s and a meeting with %s and the rival's dignitaries.",
    5086,
    7,
    "Negotiator Homecoming",
    "We must bring %s %s safely back to the prince's court at %s.",
    5093};

}  // namespace

// A mission of a single step: one zone is looked up through the court patron's contact and named
// in both the mission text and the step.
void KVArbiterCourtMissions::buildArbiterEscort(KVMissionFactory& factory) {
    B b(factory);
    const int captain = b.captainFaction();
    factory.setForFactionId(captain);
    // The captain's own faction stands on both sides, so the against-faction read back for the
    // step below is the captain's as well.
    factory.setAgainstFactionId(captain);
    b.endIn(400);
    b.storeType(5000);
    KVEMapZoneModel* z1 = b.contactZone(B::kCourtPatronStoryId, captain);
    b.title("Arbiter Escort");
    b.text("The Arbiter has important business on %s and will pay well for direct passage.", {z1->getPlanetName()});
    b.segment(7, "At the Prince's Court", kArbiter);
    b.step(124,
           T::fill("After a short trip across the quadrant we deliver the Arbiter safely to the prince's waiting court "
                   "on %s.",
                   {z1->getPlanetName()}),
           "", 2, true, factory.getAgainstFactionId());
    b.editStep().fixedPayment(10000).write();
    arbiterItem(b, kDadirerOrder, 0);
}

// A tour of three segments with the Arbiter aboard: the rival's world, the wreck site, then home
// to the prince. Every step has a fixed payment. Going to the data records pays 6000 + 6000 +
// 12000 = 24000 over the tour, while spying for the evidence instead pays 6000 + 10000 + 12000 =
// 28000.
void KVArbiterCourtMissions::buildArbiterNeutrality(KVMissionFactory& factory) {
    B b(factory);
    b.takeCourtSides();
    // Read only after takeCourtSides() has chosen the sides. The rival's contact zone, the step
    // texts and the steps' against-faction all depend on this value.
    const int against = factory.getAgainstFactionId();
    b.endIn(1040);
    b.storeType(5001);
    KVEMapZoneModel* z1 = b.contactZone(B::kRivalHouseStoryId, against);
    b.title("Arbiter Neutrality");
    b.text(
        "The prince needs us to escort the Arbiter to %s. He hopes she will intervene for his daughter, since his "
        "family cannot be found guilty of the bombing.",
        {z1->getQuadName()});
    b.segment(1, "Letter of the Law", kArbiter);
    b.step(
        5002,
        T::fill("Our first stop is %s's world of %s, where the Arbiter meets the rival princess and the faction judge "
                "who handles the bombing case.",
                {factionName(against), z1->getPlanetName()}),
        "", 2, true, against);
    b.editStep().preBlock(5045).winBlock(5046).fixedPayment(6000).write();
    // This zone comes from remembered story state instead of a fresh pick, so the evidence is
    // sought where the story placed the wreck. Both steps of the segment use it.
    KVEMapZoneModel* z2 = b.rememberedZone(B::kWreckZoneState);
    b.segment(1, "Orbital Wreckage", kArbiter);
    b.step(5005,
           T::fill("The Arbiter must review the further evidence held in the data records of %s, around which the "
                   "installation orbited.",
                   {z2->getPlanetName()}),
           "", 0, true, against);
    b.editStep().fixedPayment(6000).winBlock(5047).write();
    // The second way through the same segment, riskier and better paid. It has its own win block,
    // 5048 against 5047, so the story can tell which way the evidence was obtained.
    b.step(11,
           T::fill("Instead, the Arbiter would pay extra for us to gather the evidence ourselves by spying over %s, at "
                   "the risk of pirates or local resistance.",
                   {z2->getPlanetName()}),
           "Uncovered evidence by sifting through wreckage and intercepting transmissions", 0, true, against);
    b.editStep().fixedPayment(10000).winBlock(5048).write();
    KVEMapZoneModel* z3 = b.home();
    b.segment(7, "Return to House Vael", kArbiter);
    b.step(5006,
           T::fill("Her tour complete, the Arbiter returns to the prince's court on %s to report her findings.",
                   {z3->getPlanetName()}),
           "", 1, true, factory.getForFactionId());
    b.editStep().fixedPayment(12000).winBlock(5049).write();
    arbiterItem(b, factory.getForFactionId(), against);
}

// The hunt runs from two possible leads to a refuge, a hideout and the report home. The first two
// segments each hold two steps: the boarding passenger's trail or the smuggler, then the blockade
// or the raid. Zones are kept in locals where a later step has to return to the same place.
void KVArbiterCourtMissions::buildChasingSuspicion(KVMissionFactory& factory) {
    B b(factory);
    factory.setForFactionId(b.captainFaction());
    factory.setAgainstFactionId(kZudor);
    b.storeType(5101);
    b.endIn(1560);
    b.title("Chasing Suspicion");
    b.text(
        "The prince's daughter is convinced that a Zudor operative aboard her ship was behind the bombing. The search "
        "for the traitor starts where he left the ship, or with a former employer.");
    b.segment(1, "Picking up a Trail");
    KVEMapZoneModel* z1 = b.near(factory.getForFactionId(), B::kNoWilderness);
    huntStep(b, 5101, T::fill("The traitor was last seen entering the spice hall on %s.", {z1->getPlanetName()}), "",
             2);
    b.editStep().lossBlock(5118).winBlock(5120).write();
    // Kept for the next segment too: the smuggler who escapes is blockaded around the same planet
    // where she was first approached.
    KVEMapZoneModel* z2 = b.near(0, B::kNoWilderness);
    huntStep(b, 5102,
             T::fill("A smuggler on %s who once paid the traitor may help us find him.", {z2->getPlanetName()}), "", 2);
    b.editStep().lossBlock(5118).winBlock(5121).write();
    b.segment(1, "On the Hunt");
    huntStep(b, 12,
             T::fill("The smuggler escaped us but still works around %s. We blockade the system until her ship is "
                     "caught.",
                     {z2->getPlanetName()}),
             "We trap the smuggler on her ship", 0);
    b.editStep().winBlock(5123).write();
    // Draws one of the nine factions numbered from 1. The Zudor are 11, outside that range, so the
    // refuge is never looked for near the Zudor themselves.
    const int refuge = randomFrom1(9);
    KVEMapZoneModel* z3 = b.near(refuge, B::kNoWilderness);
    huntStep(b, 8, T::fill("The traitor booked passage to %s and took a room in a boarding house.", {z3->getName()}),
             "", 0);
    b.editStep().preBlock(5127).lossBlock(5118).winBlock(5122).write();
    b.segment(9, "Descending Predator");
    // Shared by the descent and the battle after it, so the raid strikes the hideout that was just
    // found. A second wild() call here would need both texts to be filled from the new pick.
    KVEMapZoneModel* z4 = b.wild();
    huntStep(
        b, 17,
        T::fill("The traitor's hideout on the surface of %s is exposed, and we pin him down.", {z4->getPlanetName()}),
        "Our expedition descends in force on the traitor's hideaway", 0);
    b.segment(1, "Pitched Battle");
    huntStep(
        b, 8,
        T::fill("Cornered on %s, the traitor's Zudor companions fight to the last. We raid the hideaway to capture "
                "him.",
                {z4->getPlanetName()}),
        "", 0);
    b.editStep().lossBlock(5126).winBlock(5124).write();
    b.segment(1, "Questionable Intel");
    KVEMapZoneModel* z5 = b.home();
    huntStep(b, 5108, T::fill("The prince's daughter waits on %s for our intel.", {z5->getPlanetName()}), "", 0);
    b.editStep().winBlock(5125).write();
}

// The Zudor stand on both sides of the mission, yet the opening delivery and the final meeting
// name the randomly drawn truce faction as the one worked against. Between them come two errands
// for goods, run from a small table.
void KVArbiterCourtMissions::buildCrimsonSummit(KVMissionFactory& factory) {
    B b(factory);
    factory.setForFactionId(kZudor);
    factory.setAgainstFactionId(kZudor);
    b.storeType(5110);
    b.endIn(1560);
    b.title("Crimson Summit");
    b.text(
        "The Zudor know a secret the prince's daughter needs, perhaps the name of a traitor in the court. Only their "
        "warlord may answer.");
    // Drawn once and held, because it places the first zone and is also the against-faction of
    // both the delivery and the meeting.
    const int truce = randomFrom1(9);
    KVEMapZoneModel* z1 = b.near(truce, B::kNoWilderness);
    b.segment(1, "In the Network", "Gene-Locked Case");
    b.step(107,
           T::fill("As an offer of truce we deliver a sealed case to a Zudor agent on %s. What it holds is unclear, "
                   "but it is valuable and illegal.",
                   {z1->getPlanetName()}),
           "", 2, false, truce);
    b.editStep().winBlock(5180).lossBlock(5184).write();
    // The %s slots are left open here and filled by stashRun, so their order must stay as it is.
    // No full stop follows the third one, so the words put there have to bring their own.
    const B::StashRun errands[] = {
        {12, 10, 33, "Intent Validation",
         "An interesting errand for the Zudor's underground manufacturing chain: we procure %s units of %s, which are "
         "%s Then we stash them at a secret stockpile in %s.",
         0},
        {10, 10, 26, "Unfair Advantage",
         "The warlord's new demands feel exploitative, but there is no choice: we procure %s units of %s, which are %s "
         "Then we stash them at a secret stockpile in %s.",
         0},
    };
    for (const B::StashRun& errand : errands) {
        // stashRun adds the errand's step, which the edit on the next line then amends. The amount
        // it returns goes on top of that step's payment, and the resource is recorded as the
        // alternative id.
        const int worth = b.stashRun(errand);
        b.editStep().altId(errand.resource).addPayment(worth).write();
    }
    KVEMapZoneModel* z4 = b.wild();
    b.segment(1, "Meeting in the Wilds");
    b.step(17,
           T::fill("At last we meet the warlord face to face on %s, in the wilderness the Zudor deemed safest.",
                   {z4->getPlanetName()}),
           "We locate the agreed spot and await the warlord's arrival", 0, false, truce);
    b.editStep().winBlock(5181).write();
    b.item(1, "Lady Seraphine's Collateral",
           "Secured with gene-coded locks, the case is to be delivered to Lady Seraphine's agent.", 2,
           b.contactFaction(), factory.getAgainstFactionId());
}

// Handles both embassies. Mission id 5113 selects the pressure row and any other id falls back to
// the pilgrimage, whose type is then the one stored. The pilgrimage visits the story contact of
// the side the captain works for; the pressure mission visits the rival's and brings a negotiator
// along.
void KVArbiterCourtMissions::buildEmbassy(KVMissionFactory& factory) {
    B b(factory);
    const Embassy& e = factory.getMissionId() == kPressure.type ? kPressure : kPilgrimage;
    b.takeCourtSides();
    const int against = factory.getAgainstFactionId();
    const int faction = e.type == kPressure.type ? against : factory.getForFactionId();
    // An id of 0 means the faction has no story contact yet, so one is created first. The envoy
    // can be read only after that, since the id is replaced by the new contact's.
    int storyId = b.db()->lookupGameContactByStoryId(faction);
    if (storyId == 0) storyId = factory.createStoryContacts(faction);
    KVEGameContactModel* envoy = b.db()->readGameContact(storyId);
    KVEMapZoneModel* z1 = b.storyZone(faction, faction);
    b.storeType(e.type);
    b.title(e.title);
    std::string family;
    std::string label;
    if (e.type == kPressure.type) {
        b.text(e.text, {factionShortName(against), envoy->title()});
        family = randomFamilyName(b.contactFaction());
        label = B::pair(kNegotiator, family);
        // randomBelow(4) gives 0 to 3, so the value lies between 4 and 7; a draw of 3, for
        // example, gives 7.
        const int legal = randomBelow(4) + 4;
        b.item(2, label,
               T::fill("A diplomat charged with negotiation to de-escalate the tensions between %s and %s.",
                       {factionName(z1->getFactionId()), factionName(against)}),
               legal, b.contactFaction(), against);
    } else {
        b.text(e.text, {z1->getPlanetName(), envoy->fullName(), envoy->title(), factionShortName(against)});
    }
    b.segment(11, envoy->title(), label);
    // The pressure text takes four arguments and the pilgrimage text two. Choosing the list
    // together with the row keeps the arguments in step with the %s slots.
    const std::string first = e.type == kPressure.type
                                  ? T::fill(e.firstStep, {kNegotiator, family, z1->getPlanetName(), envoy->fullName()})
                                  : T::fill(e.firstStep, {z1->getPlanetName(), envoy->fullName()});
    b.step(e.firstAction, first, "", 2, false, against);
    b.editStep().winBlock(e.firstWin).lossBlock(kEmbassyLossBlock).write();
    // Holds the name of the place of the talks so that the pilgrimage's return text can still
    // mention it once the home zone is picked. The pressure mission names the home zone there
    // instead.
    const std::string talksZone = z1->getName();
    KVEMapZoneModel* z2 = b.home();
    b.segment(e.returnSegmentType, e.returnSegment, label);
    const std::string back = e.type == kPressure.type ? T::fill(e.returnStep, {kNegotiator, family, z2->getName()})
                                                      : T::fill(e.returnStep, {talksZone});
    b.step(2, back, "", 1, false, against);
    b.editStep().winBlock(e.returnWin).lossBlock(kEmbassyLossBlock).write();
    // Adds 1024 to the turn the factory rolls, giving the embassy longer than the plain roll; a
    // roll of 500 would end it at 1524.
    b.mission()->setEndTurn(factory.rollEndTurn() + 1024);
}

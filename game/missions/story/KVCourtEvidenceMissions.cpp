/*
 * Builds four story missions with the same routine: store a type, settle the two factions, set the
 * title and text, then add segments and their steps in playing order. The builder keeps state
 * between calls, so the order matters. A zone is picked before the step that takes place there,
 * and editStep, which names no step, follows the step it changes and ends in write. Three of the
 * missions take their sides from the court, while the gun run names the rebels on both.
 */
#include "game/missions/story/KVCourtEvidenceMissions.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

// Stands on both sides of the gun run, so that mission sets no second house against the rebels.
constexpr int kRebels = 11;
// Shared by the two court deliveries, the exhibit and the advocate: losing either one leads to the
// same block.
constexpr int kCourtLossBlock = 5094;
// Named by the opening palace visit and by the journey home. The visits in between set no loss
// block.
constexpr int kTourLossBlock = 5091;
// Title and family name stay separate because the step texts fill them in as two values.
constexpr const char* kAdvocate = "Advocate";
constexpr const char* kAdvocateFamily = "Marrow";
constexpr const char* kNegotiatorWord = "Negotiator";

}  // namespace

// Runs the same pattern twice, first for the evidence and then for the advocate: a pickup near our
// own faction, then a delivery at the zone of the rival house's story contact. Only the deliveries
// carry win and loss blocks.
void KVCourtEvidenceMissions::buildAdmissibleEvidence(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(5114);
    b.takeCourtSides();
    // Both ids are read after takeCourtSides, so the zones and texts below use the sides that call
    // leaves on the factory.
    const int own = factory.getForFactionId();
    const int rival = factory.getAgainstFactionId();
    const std::string advocate = B::pair(kAdvocate, kAdvocateFamily);
    b.title("Admissible Evidence");
    b.text(
        "The prince brings his case against the rival house before the court, and he has hired us as his courier: the "
        "evidence and his advocate must reach the court in time.");
    b.segment(2, "Opening Exhibit", "Data Cube");
    KVEMapZoneModel* z1 = b.near(own, B::kNoWilderness);
    b.step(100, T::fill("The prepared evidence waits for us at %s. We pick it up.", {z1->getName()}), "", 2, false, -1);
    b.segment(3, "First Delivery", "Data Cube");
    KVEMapZoneModel* z2 = b.contactZone(B::kRivalHouseStoryId, rival);
    b.step(106,
           T::fill("The court at %s waits for the evidence, and after the deadline it will proceed without it.",
                   {z2->getName()}),
           "", 1, false, -1);
    // The edit has to come before the next step is added, since editStep is not told which step it
    // should change.
    b.editStep().winBlock(5087).lossBlock(kCourtLossBlock).write();
    b.segment(6, "Advocate Safeguard", advocate);
    KVEMapZoneModel* z3 = b.near(own, B::kNoWilderness);
    b.step(120,
           T::fill("The %s would rather the prince's famous advocate never reached court. We pick up %s %s at %s and "
                   "keep him safe.",
                   {factionShortName(rival), kAdvocate, kAdvocateFamily, z3->getName()}),
           "", 0, false, -1);
    b.segment(7, "Daily Court", advocate);
    KVEMapZoneModel* z4 = b.contactZone(B::kRivalHouseStoryId, rival);
    b.step(
        126,
        T::fill("Once %s %s reaches the court grounds at %s, he is safe.", {kAdvocate, kAdvocateFamily, z4->getName()}),
        "", 0, false, -1);
    b.editStep().winBlock(5088).lossBlock(kCourtLossBlock).write();
    // The deadline is the factory's own end turn plus 1024. The other missions here set theirs
    // through endIn instead.
    b.mission()->setEndTurn(factory.rollEndTurn() + 1024);
}

// A tour of palaces near the rival faction, ending with the negotiator's return home. The first
// visit and the return have win and loss blocks; the middle visits are plain steps.
void KVCourtEvidenceMissions::buildMountingPressure(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(5115);
    b.takeCourtSides();
    const int rival = factory.getAgainstFactionId();
    // Drawn once and reused, so that the segments, the step texts and the item all speak of the
    // same person.
    const std::string family = randomFamilyName(b.contactFaction());
    const std::string negotiator = B::pair(kNegotiatorWord, family);
    b.endIn(1560);
    b.title("Mounting Pressure");
    b.text(
        "The threat of retribution unsettles the %s. We escort %s %s on a tour of their palaces to press for "
        "de-escalation.",
        {factionShortName(rival), kNegotiatorWord, family});
    b.segment(11, "Arguing Constraint", negotiator);
    KVEMapZoneModel* z1 = b.near(rival, B::kNoWilderness);
    b.step(302,
           T::fill("The negotiations open at the palace on %s, where %s must be heard.", {z1->getPlanetName(), family}),
           "", 2, false, -1);
    b.editStep().winBlock(5089).lossBlock(kTourLossBlock).write();
    b.segment(11, "Asserting Stability", negotiator);
    // The next two steps belong to one segment and are worded as alternatives. Each picks its own
    // zone first, so the text names the planet that was picked for it.
    KVEMapZoneModel* z2 = b.near(rival, B::kNoWilderness);
    b.step(302,
           T::fill("One possible diplomatic visit: the palace on %s would receive %s %s.",
                   {z2->getPlanetName(), kNegotiatorWord, family}),
           "", 1, false, -1);
    KVEMapZoneModel* z3 = b.near(rival, B::kNoWilderness);
    b.step(302,
           T::fill("Another possible visit: the palace on %s would also hear %s %s.",
                   {z3->getPlanetName(), kNegotiatorWord, family}),
           "", 1, false, -1);
    b.segment(11, "Disputing Evidence", negotiator);
    KVEMapZoneModel* z4 = b.near(rival, B::kNoWilderness);
    // The faction name comes from the zone and not from the rival id, so the text agrees with
    // whoever holds the palace.
    b.step(302,
           T::fill("The capstone visit: before the %s on %s we present the counter-evidence.",
                   {factionName(z4->getFactionId()), z4->getPlanetName()}),
           "", 1, false, -1);
    b.segment(7, "Tour Unwinding", negotiator);
    KVEMapZoneModel* z5 = b.home();
    b.step(124,
           T::fill("The tour is over. %s %s must return safely home to %s.",
                   {kNegotiatorWord, family, z5->getPlanetName()}),
           "", 1, false, -1);
    b.editStep().winBlock(5090).lossBlock(kTourLossBlock).write();
    // With randomBelow(4) giving 0 to 3, this lies between 4 and 7; a roll of 2 makes it 6.
    const int legal = randomBelow(4) + 4;
    b.item(2, negotiator,
           T::fill("A diplomat charged with negotiation to de-escalate the conflict between %s and %s.",
                   {factionName(b.contactFaction()), factionName(rival)}),
           legal, b.contactFaction(), rival);
}

// The inquiry moves from the wreck to the merchant captain's home world and then to the sponsor.
// Each of its five steps sets a win block, but only the enclave visit also sets a loss block.
void KVCourtEvidenceMissions::buildConspiracyInMotion(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(5120);
    b.takeCourtSides();
    b.endIn(1560);
    b.title("Conspiracy in Motion");
    b.text(
        "Our sponsor suspects that the rival princess destroyed the orbital herself, to hide its research or its "
        "chief scientist.");
    b.segment(1, "Spying at the Wreck");
    KVEMapZoneModel* z1 = b.rememberedZone(B::kWreckZoneState);
    b.step(11, T::fill("We spy in orbit over %s, where the orbital was destroyed.", {z1->getPlanetName()}),
           "Old routing satellite gives a lead", 2, false, -1);
    b.editStep().winBlock(5139).write();
    b.segment(1, "Uldraev Medical");
    // No zone is picked for this step or for the enclave step after it. The text takes the wreck's
    // planet twice because fill is given one value for each placeholder.
    b.step(11,
           T::fill("A merchant ship landed survivors on %s, and their record was struck. We spy in orbit over %s to "
                   "catch the hospital's comms.",
                   {z1->getPlanetName(), z1->getPlanetName()}),
           "An uncensored report gives a lead", 0, false, -1);
    b.editStep().winBlock(5140).write();
    b.segment(1, "Up Close");
    b.step(5121,
           "The seventh survivor vanished into a medical enclave. We must find out who he is, at the risk of violence.",
           "", 0, false, -1);
    b.editStep().winBlock(5141).lossBlock(5145).write();
    // This changes the zone in the middle of a segment: the blockade shares "Up Close" with the
    // enclave step but happens elsewhere.
    KVEMapZoneModel* z2 = b.near(factory.getAgainstFactionId(), B::kNoWilderness);
    b.step(12,
           T::fill("We blockade %s, the merchant ship's home world, and make her captain talk.", {z2->getPlanetName()}),
           "", 0, false, -1);
    b.editStep().winBlock(5144).write();
    b.segment(1, "Conspiracy Confirmed");
    // The returned zone is not needed because the text names no place. The call is there to move
    // the builder to the sponsor before the final step.
    b.contactZone(B::kCourtPatronStoryId, factory.getForFactionId());
    b.step(400, "The conspiracy is confirmed. We share our findings with our sponsor.", "", 0, false, -1);
    b.editStep().winBlock(5146).write();
}

// Unlike the other missions here, this one sets its factions itself and leaves the steps to
// stashRun, once for each row of the table.
void KVCourtEvidenceMissions::buildRunningGuns(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(5201);
    factory.setForFactionId(kRebels);
    factory.setAgainstFactionId(kRebels);
    b.endIn(1024);
    b.title("Running Guns");
    b.text(
        "At the court heir's request we buy weapons and electronics at legitimate exchanges for the rebel collective, "
        "and stash them in the wilderness where the rebels can collect them.");
    b.home();
    // One shopping errand: the data handed to stashRun, plus the blocks its step receives
    // afterwards.
    struct GunRun {
        B::StashRun run;
        int preBlock;  // 0 none
        int winBlock;
    };
    // Each text has four placeholders. No full stop follows the third, so the goods' description
    // must end its own sentence before "Then".
    const GunRun runs[] = {
        {{10, 6, 37, "Pure Runner",
          "The shopping list starts here: we procure %s units of %s, which are %s Then we stash them at the secret "
          "stockpile in %s.",
          2},
         0,
         5237},
        {{6, 6, 40, "Remote Monitoring",
          "The list ends with watching gear: we procure %s units of %s, which are %s Then we stash them at the secret "
          "stockpile in %s.",
          1},
         5238,
         5239},
    };
    for (const GunRun& gunRun : runs) {
        const int worth = b.stashRun(gunRun.run);
        // The edit is held in a variable so that the optional pre block can be added before the
        // single write.
        B::StepEdit edit = b.editStep();
        // The payment grows by the value stashRun returns plus a fixed 15000: goods worth 20000
        // add 35000.
        edit.altId(gunRun.run.resource).addPayment(worth + 15000);
        if (gunRun.preBlock != 0) edit.preBlock(gunRun.preBlock);
        edit.winBlock(gunRun.winBlock).write();
    }
}

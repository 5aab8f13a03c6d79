/*
 * Builds four missions around a smuggler, a feuding merchant and pirate, and a pirate dig. Zones
 * are drawn first, texts are filled with their names, and key steps are then edited to set fixed
 * payments and the story blocks that winning or losing leads to. Stored states connect the
 * missions with the wider story: two are read to change pay or wording, and one is written to
 * record the pay agreed for the homeworld defense.
 */
#include "game/missions/story/KVSmugglerCorsairMissions.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

// The merchant's contact row is looked up by this number, both for his zone and for his name and
// faction.
constexpr int kMerchantStoryId = 4042;
// The first two states are merely checked for presence, while the third stores an amount. Some of
// these numbers also serve elsewhere in the file as a mission type (4045) or a win block (4050),
// so changing one use does not change the other.
constexpr int kSurchargeState = 4045;
constexpr int kPrincessState = 4047;
constexpr int kHomeworldPayState = 4050;
// Pay for the last step of Vengeful Corsair. With the surcharge it becomes 224000 * 1.25 = 280000.
constexpr int kHomeworldPay = 224000;
constexpr float kSurcharge = 1.25f;
constexpr const char* kSmugglerName = "Tessaly Rook";
constexpr const char* kPirateLabel = "Pirate Garrow Vane";
const char kStalking[] = "Captain %s is spotted stalking a merchant and we have our chance";

}  // namespace

// A single passage with fixed pay. The range is narrowed to 2 before the zone is drawn, which
// keeps the destination nearby as the briefing promises.
void KVSmugglerCorsairMissions::buildSmugglersFlight(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(4036);
    b.endIn(1560);
    factory.setRange(2);
    b.near(0, B::kNoWilderness);
    b.title("Smuggler's Flight");
    b.text(
        "The smuggler talked us into carrying her to a nearby independent zone, where a friend of hers will pay "
        "for the passage.");
    b.segment(7, "Favor Redeemed", kSmugglerName);
    b.step(129,
           "The smuggler's contact will pay for the transport. Once she is out of the local system, no trouble is "
           "expected.",
           "", 2, false, -1);
    b.editStep().payment(25000).winBlock(4036).write();
    // Gives 4 to 7, passed on with the passenger's item.
    const int legal = randomBelow(4) + 4;
    b.item(2, kSmugglerName, "A smuggler on the run from the law, on her way to a friend.", legal, 0, 0);
}

void KVSmugglerCorsairMissions::buildVengefulCorsair(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(4041);
    b.endIn(1560);
    const std::string rank = characterTypeName(B::kPirateType);
    // The opposing faction is not set in this builder, so the name follows whatever faction the
    // factory already carries.
    const std::string family = randomFamilyName(factory.getAgainstFactionId());
    const std::string possessive = b.contact()->isMale() ? "his" : "hers";
    const std::string captain = B::pair(rank, family);
    // Read once and used three times: for the extra sentence in the briefing and for the pay of
    // both fights. These must agree, since the text says the 25% is already included.
    const bool surcharge = b.hasState(kSurchargeState);
    factory.setRange(3);
    KVEMapZoneModel* z1 = b.near(b.contactFaction(), B::kNoWilderness);
    b.title("Vengeful Corsair");
    b.text(
        "A pirate harasses the shipping of %s and of no one else; the grudge is %s alone. To lift this burden from "
        "the faction's economy, the %s asks us to hunt him down.%s",
        {factory.contactDisplayName(), possessive, factory.contactTitle(),
         surcharge ? " The merchant is hiding something, so we demanded a payment 25% higher, already included in "
                     "the offer."
                   : ""});
    const int against = factory.getAgainstFactionId();
    b.segment(9, "Unlucky Second", captain);
    b.step(10,
           T::fill("We patrol the shipping lanes near %s until we catch the pirate's second captain in the act.",
                   {z1->getPlanetName()}),
           T::fill(kStalking, {family}), 2, true, against);
    b.segment(1, "Guns Blazing", captain);
    b.step(7, "We must kill our way up the pirate's chain of command to draw him into the open.",
           T::fill("Pirate %s", {family}), 1, false, against);
    {
        // The edit is held in a variable so that the surcharge can be applied conditionally. It
        // has to be scaled before write(), which stores the step.
        B::StepEdit edit = b.editStep();
        edit.altCount(B::kPirateType).lossBlock(4049).winBlock(4050);
        if (surcharge) edit.scalePayment(kSurcharge);
        edit.write();
    }
    // Moves from the shipping lanes to the merchant's homeworld for the final fight.
    b.contactZone(kMerchantStoryId, 0);
    b.segment(1, "Homeworld Defense", kPirateLabel);
    b.step(10,
           T::fill("We guard the shipping lanes over the homeworld of %s until the pirate shows himself, which the %s "
                   "says will not take long.",
                   {factory.contactDisplayName(), factory.contactTitle()}),
           T::fill(kStalking, {family}), 1, true, against);
    B::StepEdit last = b.editStep();
    // The fixed amount comes before the scaling; in the reverse order it would overwrite the
    // surcharge.
    last.payment(kHomeworldPay);
    if (surcharge) last.scalePayment(kSurcharge);
    // The purse replaces what the step would have earned, its held share too.
    factory.setHeldPayment(0);
    factory.setHeldPaymentSegmentId(-1);
    // Taken after the scaling, so the state records what the player was really promised: 224000,
    // or 280000 with the surcharge.
    b.insertState(kHomeworldPayState, last.currentPayment());
    last.write();
}

// Three spying runs and a hearing, alternating between zones near a faction and the merchant's
// homeworld. The merchant's row supplies both his name and his faction.
void KVSmugglerCorsairMissions::buildVengeanceBait(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(4045);
    b.endIn(1560);
    factory.setRange(3);
    KVEGameContactModel* merchant = b.db()->readGameContact(b.db()->lookupGameContactByStoryId(kMerchantStoryId));
    const int merchantFaction = merchant->getFactionId();
    // Both sides are set to the merchant's faction, replacing what the factory held, and the last
    // step uses this value as its opponent.
    factory.setAgainstFactionId(merchantFaction);
    factory.setForFactionId(merchantFaction);
    // The state decides one word, which is used in two steps so that the ruler stays the same
    // person.
    const std::string prince = b.hasState(kPrincessState) ? "princess" : "prince";
    b.title("Vengeance Bait");
    b.text(
        "The pirate seeks revenge for his slain brother. He needs our help to expose the corruption of %s to the "
        "merchant's own faction.",
        {merchant->fullName()});
    b.segment(1, "Smuggler Observation");
    KVEMapZoneModel* z1 = b.near(b.contactFaction(), B::kNoWilderness);
    b.step(11,
           T::fill("Spying over %s, we record one of the merchant's smuggling captains for the pirate's body of "
                   "evidence.",
                   {z1->getPlanetName()}),
           "Evidence of the merchant's smugglers in action", 2, true, -1);
    b.segment(1, "Homeworld Sins");
    KVEMapZoneModel* z2 = b.contactZone(kMerchantStoryId, merchantFaction);
    b.step(11,
           T::fill("Spying over the merchant's homeworld %s, we capture evidence of how he cheats his faction and its "
                   "%s.",
                   {z2->getPlanetName(), prince}),
           "More evidence of the merchant's corruption", 1, true, -1);
    b.segment(1, "Final Proof");
    KVEMapZoneModel* z3 = b.near(merchantFaction, B::kNoWilderness);
    b.step(11,
           T::fill("A final spying run over %s proves the merchant corrupt and worthy of losing rank and title.",
                   {z3->getPlanetName()}),
           "The evidence that will sink the merchant", 1, true, -1);
    b.segment(1, "Nails in the Coffin");
    // Returns to the homeworld, because the third run moved the story elsewhere.
    KVEMapZoneModel* z4 = b.contactZone(kMerchantStoryId, merchantFaction);
    b.step(4052,
           T::fill("With the pirate out of sight, we present the evidence to the economic ministers on %s. The "
                   "merchant may lose his trade empire to his %s.",
                   {z4->getPlanetName(), prince}),
           "", 0, false, factory.getAgainstFactionId());
    // The outcome of the hearing sets one of two blocks, 4054 when won and 4055 when lost, so the
    // story can go on either way.
    b.editStep().payment(40000).lossBlock(4055).winBlock(4054).write();
}

// Names the zone that is current when the mission starts, so the briefing must be written before
// home() moves the story away.
void KVSmugglerCorsairMissions::buildPirateDig(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(4200);
    factory.setAgainstFactionId(0);
    b.title("Pirate Dig");
    b.text(
        "Pirates have found a large xeno structure half buried in the wilderness of %s. A trove of Daruru artifacts "
        "will come out of that dig unless someone stops them.",
        {b.last()->getName()});
    b.home();
    b.segment(1, "");
    b.step(4201, "The pirates are on alert and will spot our expedition, but we will have a chance to parley.", "", 2,
           false, -1);
    // Sets the step's pay to 0, as the second step does too; neither has a payment of its own, and
    // both carry a pre-block in place of win and loss blocks.
    b.editStep().preBlock(4202).payment(0).write();
    b.segment(1, "");
    b.step(4206, "With the structure open, we descend into the pit to face the Daruru below and win the artifacts.", "",
           0, false, -1);
    b.editStep().preBlock(4211).payment(0).write();
    // A shorter limit than the 1560 used by the other missions here.
    b.endIn(740);
}

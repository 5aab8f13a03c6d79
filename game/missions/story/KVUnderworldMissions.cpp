/*
 * Builds the three plots of a scheming contact: a double bribe run, the hunt for a rival and a
 * stockpile of raw spice. Each builder sets the shared type, deadline and range, then adds
 * segments and steps in the order the captain will play them. A zone is drawn before the texts
 * that name it, and pay and story block are written onto a step straight after that step is added.
 * Random names and amounts go into locals first, so that a mission's texts agree with one another.
 */
#include "game/missions/story/KVUnderworldMissions.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/CharacterNames.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

// Set with winBlock on the final step of all three missions, so whichever plot is finished leads
// to the same story block.
constexpr int kCrowningBlock = 2089;
constexpr int kRawSpice = 17;

// Called right after the build is made and ahead of the first zone draw. The type is a parameter
// because it can differ from the mission id.
void startPlot(B& b, int type) {
    b.storeType(type);
    b.endIn(1560);
    b.factory().setRange(2);
}

// Takes 1 to 4. The fourth role has no case of its own: 4 lands in the default, as would a number
// out of range.
const char* rivalRole(int k) {
    switch (k) {
    case 1:
        return "Smuggler";
    case 2:
        return "Fixer";
    case 3:
        return "Spice Runner";
    default:
        return "Weapons Smuggler";
    }
}

}  // namespace

void KVUnderworldMissions::buildEconomicOrchestration(KVMissionFactory& factory) {
    B b(factory);
    startPlot(b, 900);
    const std::string w1 = "Bribe Purse";
    const int own = factory.getForFactionId();
    const int rival = factory.getAgainstFactionId();
    b.title("Economic Orchestration");
    // The zones alternate between the contact's side and the rival: pick up at z1, pay off at z2,
    // pick up at z3, pay off at z4. Each draw comes just before the segment that takes place
    // there.
    KVEMapZoneModel* z1 = b.near(own, B::kNoWilderness);
    b.segment(2, "Rich Pickup", w1);
    b.step(101,
           T::fill("Agents are waiting on %s. We have to sneak the %s past friendly %s security to our ship.",
                   {z1->getPlanetName(), w1, factionName(own)}),
           "", 2, false, -1);
    KVEMapZoneModel* z2 = b.near(rival, B::kNoWilderness);
    b.segment(3, "Lucrative Pay-off", w1);
    b.step(
        107,
        T::fill("Once we touch down on %s, we will need to deceive %s security to reach %s's waiting agents who will "
                "deliver the bribe to local economic officials.",
                {z2->getPlanetName(), factionName(z2->getFactionId()), factory.contactFullName()}),
        "", 1, false, -1);
    // The edit applies to the step just added, so it must stay directly behind it. Each of the two
    // deliveries adds 10000, which makes 20000 for the whole run; the pickups add nothing.
    b.editStep().addPayment(10000).write();
    KVEMapZoneModel* z3 = b.near(own, B::kNoWilderness);
    b.segment(2, "Golden Lift", w1);
    b.step(101,
           T::fill("We will find a second bribe prepared and waiting on %s. We have to sneak the %s past friendly %s "
                   "security to our ship.",
                   {z3->getPlanetName(), w1, factionName(own)}),
           "", 1, false, -1);
    KVEMapZoneModel* z4 = b.near(rival, B::kNoWilderness);
    b.segment(3, "Greased Palm", w1);
    b.step(107,
           T::fill("Once we touch down on %s, we must avoid %s security to reach %s's waiting agents who will deliver "
                   "the bribe to local economic officials.",
                   {z4->getPlanetName(), factionName(z4->getFactionId()), factory.contactFullName()}),
           "", 1, false, -1);
    // Only the last delivery carries the story block, so the first pay-off alone does not advance
    // the plot.
    b.editStep().addPayment(10000).winBlock(kCrowningBlock).write();
    b.text(
        "%s is arranging shortages across the key holdings of a rival faction. Several bribes must reach their "
        "economic officials in secret, and %s trusts no one else to carry them.",
        {factory.contactFullName(), factory.contactDisplayName()});
}

void KVUnderworldMissions::buildRivalSnuff(KVMissionFactory& factory) {
    B b(factory);
    // Stores 900 although the mission's own id is 901, so code that reads the stored type sees the
    // bribe mission's type here.
    startPlot(b, 900);
    const int rival = factory.getAgainstFactionId();
    // Role, name and sex are drawn once and reused in every text. The order of the draws matters
    // to a seeded generator: moving one changes what the others yield.
    const std::string w1 = rivalRole(randomFrom1(4));
    const std::string w2 = randomFamilyName(rival);
    const bool male = randomCoin();
    // Two pronoun forms are kept because the male ones differ, "his" and "him", while "her" serves
    // for both in the female case.
    const std::string w3 = male ? "his" : "her";
    const std::string w5 = male ? "him" : "her";
    b.title("Rival Snuff");
    b.text(
        "A big part of %s's crowning plan is to put the competition into shallow graves. We must track down the %s "
        "named %s and do just that.",
        {factory.contactFullName(), w1, w2});
    KVEMapZoneModel* z1 = b.near(factory.getForFactionId(), B::kNoWilderness);
    b.segment(1, "Underworld Lair", B::pair(w1, w2));
    b.step(700,
           T::fill("Arriving on %s, we need to locate the %s's hideout in preparation for the assassination while "
                   "avoiding %s thugs and security.",
                   {z1->getPlanetName(), w1, w3}),
           T::fill("that %s fled before we arrived, clearly forewarned that we were coming", {w2}), 2, false, -1);
    KVEMapZoneModel* z2 = b.near(rival, B::kNoWilderness);
    b.segment(1, "Gone to Ground", B::pair(w1, w2));
    b.step(702,
           T::fill("Warned of %s danger, %s has fled to %s. We must learn where %s trail leads without alerting %s "
                   "security.",
                   {w3, w2, z2->getPlanetName(), w3, factionName(z2->getFactionId())}),
           T::fill("the name of the system where %s %s was heading next", {w1, w2}), 0, false, -1);
    KVEMapZoneModel* z3 = b.near(rival, B::kNoWilderness);
    b.segment(1, "Cornered at Last", B::pair(w1, w2));
    b.step(700,
           T::fill("Having tracked %s down to %s, we have to find %s new lair all while avoiding %s security.",
                   {w2, z3->getPlanetName(), w3, factionName(z3->getFactionId())}),
           T::fill("the location where %s %s is hiding in this faction holding", {w1, w2}), 0, false, -1);
    // No zone is drawn before this segment, so the killing takes place at z3, where the rival was
    // just cornered.
    b.segment(1, "Killing Blow", B::pair(w1, w2));
    b.step(
        8,
        T::fill("%s %s has tried to run and hide but we have caught up to %s at last. A quick and bloody strike will "
                "put an end to this game of cat and mouse.",
                {w1, w2, w5}),
        B::pair(w1, w2), 0, false, -1);
    b.editStep().addPayment(20000).winBlock(kCrowningBlock).altCount(2).write();
}

void KVUnderworldMissions::buildMountainOfSpice(KVMissionFactory& factory) {
    B b(factory);
    startPlot(b, 902);
    // The amount is settled before any text is made, because the step's text, the segment's count
    // and the bonus all use the same number.
    const int r = halfPlusRandomHalf(60);
    const int units = r + 60;
    const std::string w1 = resourceName(kRawSpice);
    const int price = resourceBasePrice(kRawSpice);
    // This text is set into the middle of a sentence and must bring its own full stop: the step's
    // text goes on with "Then" directly after it.
    const std::string w2 =
        B::inSentence(KVMissionFactory::resourceSupplyText(b.db()->readResourcesByResource(kRawSpice)));
    KVEMapZoneModel* z1 = b.wild();
    b.title("Mountain of Spice");
    b.text(
        "%s expects shortages soon and means to profit from them. We must buy %s cheap and stockpile it in secret "
        "in %s until the markets run dry.",
        {factory.contactFullName(), w1, z1->getName()});
    b.segment(8, "One Crystal at a Time", w1);
    b.step(9,
           T::fill("We must procure the %d units of %s, which are %s Then we must stash the cargo at the secret "
                   "stockpile in %s.",
                   {T::number(units), w1, w2, z1->getName()}),
           "", 2, false, -1);
    b.countSegment(units);
    // The bonus grows with both price and amount, and the cast drops the fraction. With a base
    // price of 10 and 105 units, 10 * 105 * 2.25 is 2362.5, so the bonus is 2362 and the step adds
    // 22362 with the fixed 20000.
    const int bonus = static_cast<int>(static_cast<float>(price) * static_cast<float>(units) * 2.25f);
    b.editStep().altId(kRawSpice).addPayment(bonus + 20000).winBlock(kCrowningBlock).write();
}

/*
 * Builds the story of a condemned prisoner and his hidden evidence, and a separate hoarding
 * mission. The plea stores the zone of the prisoner's new cell; the bunker raid goes to that zone
 * and stores the bunker's own. Two missions share the raid's code and differ in a table of texts,
 * actions and story blocks. A zone is put on the route first, then the segment and step set there,
 * and a step's blocks and payment are edited before the next step is added.
 */
#include "game/missions/story/KVEvidenceStockpileMissions.h"

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

constexpr int kCellState = 2032;
constexpr int kBunkerState = 2117;
constexpr int kPleaQuest = 2022;
constexpr int kVudka = 21;
constexpr const char* kPrisonerName = "Corvin Ashgrove";
constexpr const char* kCubeLabel = "Magistrate Hollan's Data Cube";

// Shared by the plea and the raids, so the prisoner carries the same label in both.
std::string prisonerLabel() {
    return B::pair("Prisoner", kPrisonerName);
}

// The prisoner's new cell, or a zone of the faction worked against when no
// cell was ever chosen; appended without counting its jumps.
KVEMapZoneModel* prisonerZone(B& b) {
    return b.rememberedZone(kCellState);
}

// One row holds what differs between the two raids, roughly in the order of play. Rows are filled
// by position, so a field added or moved here must be added or moved in both. The title,
// perimeter, vault and destroy texts are used as they stand, while text, firstStep and search have
// their placeholders filled with values that buildBunkerRaid passes in a fixed order.
struct BunkerRaid {
    int type;
    const char* title;
    const char* text;
    int firstSegmentType;
    const char* firstSegment;
    int firstAction;
    const char* firstStep;
    // 0 means that the first step gets no pre block.
    int firstPre;
    int firstWin;
    // The value 8 also gives the search a count of 3; with any other value no count is set.
    int searchSegmentType;
    const char* searchSegment;
    const char* search;
    const char* searchText;
    bool searchShare;
    int searchWin;
    const char* perimeter;
    int perimeterAction;
    int perimeterPre;
    int perimeterWin;
    const char* vault;
    int vaultAction;
    bool vaultShare;
    int vaultPre;
    int vaultWin;
    const char* destroy;
    int destroyAgainst;
};

// The mission text uses the prisoner and the contact and leaves the third value passed, the
// contact's title, unused. The first step has no placeholder for the planet either.
const BunkerRaid kBadBlood = {
    2023,
    "Bad Blood",
    "%s broke his deal. %s is done bargaining: the interrogation team will get the answers, and we will follow them to "
    "the evidence.",
    1,
    "Interrogation Watch",
    2026,
    "The contact's people will get what the prisoner knows, however long it takes. We stand watch until they do.",
    2145,
    2109,
    8,
    "Bunker Seek",
    "The bunker is hidden somewhere in %s on %s. The prisoner never gave its exact coordinates, so only a thorough "
    "search will find it.",
    "We find the clues that lead to the hidden cache",
    true,
    2129,
    "The bunker's entrance is ringed by deadly overlapping traps, yet the door stands open. Going around would put the "
    "evidence at risk, so with the little intel we have we must risk the front door.",
    2028,
    2136,
    2134,
    "The bunker's interior is less hardened. We can take our time to open the vault.",
    2030,
    false,
    2139,
    2140,
    "The data cube must be handed to the Arbiter for destruction: in the hands of Senator Vael Orrim, who wants it, it "
    "would end the Arbiter's career. The Arbiter may not expect it from us.",
    4};

// The prisoner travels with the captain here, so the raid opens by taking him aboard, and that
// step has no pre block. The search names the zone alone, though the planet is passed as well.
const BunkerRaid kEndsOverMeans = {
    2024,
    "Ends Over Means",
    "%s plays a dangerous game with %s, the %s. We escort him as a prisoner to the hidden cache, where only he knows "
    "the way in.",
    4,
    "Prisoner Shuttle",
    204,
    "Only the prisoner knows where we head next once we take him aboard on %s.",
    0,
    2108,
    1,
    "Close Enough?",
    "The prisoner was here years ago. A little survey work in %s will find the entrance.",
    "Our survey team finds the bunker's exact entrance",
    false,
    2128,
    "The bunker's entrance is ringed by deadly overlapping traps, yet the door stands open. Going around would put the "
    "evidence at risk; this is why we brought the prisoner.",
    2027,
    2135,
    2133,
    "The bunker's interior is less hardened. With the prisoner's guidance we can take our time to open the vault.",
    2029,
    true,
    2142,
    2143,
    "The data cube must be handed to the Arbiter for destruction: in the hands of Senator Vael Orrim, who wants it, it "
    "would end the Arbiter's career.",
    -1};

}  // namespace

void KVEvidenceStockpileMissions::buildPrisonCampPlea(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(2022);
    // Both sides become the same faction: if the factory works for 3, it now works against 3 too.
    // Zones and steps added below see this setting.
    factory.setAgainstFactionId(factory.getForFactionId());
    // The quest entry is set 2560 turns ahead: at turn 1000 it holds 3560.
    b.db()->replaceQuestState(kPleaQuest, b.turn() + 2560);
    const std::string label = prisonerLabel();
    KVEMapZoneModel* z1 = b.near(b.contactFaction(), B::kNoWilderness);
    b.title("Prison Camp Plea");
    b.text(
        "%s, condemned to die, holds evidence against an Arbiter. He offers it to %s if the %s commutes his "
        "sentence and has him moved out of the prison camp at %s.",
        {kPrisonerName, factory.contactDisplayName(), factory.contactTitle(), z1->getName()});
    b.segment(4, "Criminal Pact", label);
    b.step(
        204,
        T::fill("The prison camp on %s is known for its brutality. %s must stay under maximum security for the whole "
                "transport.",
                {z1->getPlanetName(), kPrisonerName}),
        "", 2, false, -1);
    b.editStep().winBlock(2096).write();
    KVEMapZoneModel* z2 = b.near(b.contactFaction(), B::kNoWilderness);
    // The cell's zone id is stored while the mission is being built, not when the prisoner is
    // delivered. prisonerZone looks it up under the same key for the raids.
    b.replaceState(kCellState, z2->getId());
    b.segment(5, "Second Half of the Bargain", label);
    b.step(200,
           T::fill("Once delivered to his better cell on %s, %s will reveal where the hidden evidence lies.",
                   {z2->getPlanetName(), kPrisonerName}),
           "", 1, false, -1);
    {
        // The step's payment is read first and written back doubled, so a step worth 20000 becomes
        // worth 40000. The braces end this edit before the next step is added.
        B::StepEdit edit = b.editStep();
        edit.payment(edit.currentPayment() * 2).winBlock(2100).write();
    }
    b.home();
    b.segment(1, "Half a Bargain");
    b.step(2,
           T::fill("%s gave only some of his intel and insists the evidence cannot be retrieved without him. We must "
                   "consult %s.",
                   {kPrisonerName, factory.contactFullName()}),
           "", 0, false, -1);
    {
        // Doubles the payment of the consulting step, read from that step and not from the
        // delivery, so the two doublings don't build on each other.
        B::StepEdit edit = b.editStep();
        edit.winBlock(2104).payment(edit.currentPayment() * 2).write();
    }
    b.rollEnd();
}

void KVEvidenceStockpileMissions::buildBunkerRaid(KVMissionFactory& factory) {
    B b(factory);
    // Only id 2024 selects Ends Over Means; any other id that reaches this method is built, and
    // stored, as Bad Blood.
    const BunkerRaid& r = factory.getMissionId() == kEndsOverMeans.type ? kEndsOverMeans : kBadBlood;
    b.storeType(r.type);
    factory.setAgainstFactionId(factory.getForFactionId());
    b.endIn(1040);
    const std::string label = prisonerLabel();
    // The zone is not kept in a variable because no text names it. It still goes on the route
    // ahead of the prisoner's cell.
    b.near(b.contactFaction(), B::kNoWilderness);
    b.title(r.title);
    b.text(r.text, {kPrisonerName, factory.contactDisplayName(), factory.contactTitle()});
    KVEMapZoneModel* z2 = prisonerZone(b);
    b.segment(r.firstSegmentType, r.firstSegment, label);
    b.step(r.firstAction, T::fill(r.firstStep, {z2->getPlanetName()}), "", 2, false, -1);
    {
        B::StepEdit edit = b.editStep();
        // The pre block is set only when the row has one: Bad Blood sets 2145, while Ends Over
        // Means has 0 and skips it.
        if (r.firstPre != 0) edit.preBlock(r.firstPre);
        edit.winBlock(r.firstWin).write();
    }
    KVEMapZoneModel* z3 = b.wild();
    // Stores the wild zone as the bunker's place. No further zone is added until the cube is
    // handed over, so the search, the perimeter and the vault are all set here.
    b.replaceState(kBunkerState, z3->getId());
    b.segment(r.searchSegmentType, r.searchSegment, label);
    b.step(17, T::fill(r.search, {z3->getName(), z3->getPlanetName()}), r.searchText, 0, r.searchShare, -1);
    // Bad Blood's search is of type 8 and needs three rounds, as its captain has no exact
    // coordinates. Ends Over Means uses type 1 and keeps the segment's own count.
    if (r.searchSegmentType == 8) b.countSegment(3);
    b.editStep().winBlock(r.searchWin).write();
    b.segment(1, "Outer Perimeter", label);
    b.step(r.perimeterAction, r.perimeter, "", 0, true, -1);
    b.editStep().preBlock(r.perimeterPre).winBlock(r.perimeterWin).write();
    b.segment(2, "Inner Defenses", kCubeLabel);
    b.step(r.vaultAction, r.vault, "", 0, r.vaultShare, -1);
    b.editStep().preBlock(r.vaultPre).winBlock(r.vaultWin).write();
    b.segment(3, "Demon in a Bottle", kCubeLabel);
    // The last segment holds two steps, one for each way to use the cube, and each is preceded by
    // its own contact zone. The order matters, since a step belongs to the zone put on the route
    // before it. Making the evidence public adds 150000; destroying it adds no payment.
    b.contactZone(2022, 4);
    b.step(2040,
           "The evidence is conclusive. It must be made public to protect the United Coalition and the guild, or the "
           "Arbiter stays open to blackmail for the rest of his days.",
           "", 0, false, -1);
    b.editStep().winBlock(2144).addPayment(150000).write();
    b.contactZone(6000, 1);
    b.step(2039, r.destroy, "", 0, false, r.destroyAgainst);
    // The edit is kept in a variable because one call on it is conditional: only Bad Blood sets
    // faction 12. write() comes last so that it takes in both settings.
    B::StepEdit handOver = b.editStep();
    handOver.winBlock(2141);
    if (r.type == kBadBlood.type) handOver.forFaction(12);
    handOver.write();
}

void KVEvidenceStockpileMissions::buildOceanOfVudka(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(2082);
    b.endIn(2500);
    factory.setRange(2);
    const int half = halfPlusRandomHalf(60);
    // The amount to buy is 60 more than the rolled half: a roll of 45 asks for 105 units. The same
    // number goes into the text and into the segment's count.
    const int units = half + 60;
    const std::string name = resourceName(kVudka);
    const int price = resourceBasePrice(kVudka);
    // The sentence it goes into has no full stop after this part and starts a new one at once, so
    // the supply text has to bring its own.
    const std::string supply =
        B::inSentence(KVMissionFactory::resourceSupplyText(b.db()->readResourcesByResource(kVudka)));
    KVEMapZoneModel* z1 = b.wild();
    b.title("Ocean of Vudka");
    b.text(
        "To prepare an orchestrated wave of shortages, %s is building a hoard of %s. We are to help, and the hoard "
        "will be stashed in the wilderness of %s.",
        {factory.contactFullName(), name, z1->getName()});
    b.segment(8, "One Drop at a Time", name);
    b.step(9,
           T::fill("We must procure the %d units of %s, which are %s Buy them at a low price, then stash them at the "
                   "stockpile's coordinates in %s.",
                   {T::number(units), name, supply, z1->getName()}),
           "", 2, false, -1);
    b.countSegment(units);
    // The bonus is 2.25 times the base price of the goods, cut to a whole number. At price 15 and
    // 101 units that is 3408.75, so 3408, and the step's payment grows by 53408.
    const int bonus = static_cast<int>(static_cast<float>(price) * static_cast<float>(units) * 2.25f);
    b.editStep().altId(kVudka).addPayment(bonus + 50000).winBlock(2090).write();
    // Adds to the leg count that building the route has left, so it must stay after the zone has
    // been added.
    factory.setLegCount(factory.getLegCount() + 5);
}

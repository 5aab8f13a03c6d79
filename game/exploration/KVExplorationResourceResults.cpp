// The reward cards that yield cargo: raw and refined resources, Daruru and
// Roviru artifacts, rare trade goods, the smuggler's cache and the stashes
// found on other worlds. Every unit goes to a hidden stash on a surface,
// never into the ship's hold.
#include <string>

#include "game/exploration/KVExplorationDecks.h"
#include "game/exploration/KVExplorationDraw.h"
#include "game/exploration/KVExplorationResults.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"

namespace {

using Style = KVExploreLineStyle;
using Results = KVExplorationResults;

// 51 is both the Daruru artifact type and the Roviru faction id. Both are plain ints in the
// depositStash call, so a swapped type and faction would go unnoticed.
constexpr int kDaruruArtifacts = 51;
constexpr int kDaruruFaction = 50;
constexpr int kRoviruArtifacts = 61;
constexpr int kRoviruFaction = 51;
constexpr int kResourceArtifactScore = 32;
constexpr int kWildernessZoneType = 9;
constexpr int kOffworldDistance = 3;
// The raw resource pick of a planet type that has none.
constexpr int kResourceNone = 0;

// What a deposit consists of; cargoType and cargoFaction turn it into ids. A new kind needs a case
// in both, since cargoType answers the Roviru type by default and cargoFaction answers 0.
enum class Cargo { Raw, Refined, Daruru, Roviru };

// The simple deposits: a line, the amount, the time, one deposit.
struct SimpleDeposit {
    // Compared with the drawn card's code. The first matching row wins, so codes must be unique in
    // the table.
    int code;
    const char* line;
    // The base amount is a roll of amountRoll plus amountAdd. For card 1, a roll of 4 gives 4 + 6
    // = 10 units, before component bonus and reward factors.
    int amountRoll;
    int amountAdd;
    int timeRoll;  // 0: no time of its own
    Cargo cargo;
    // True also multiplies the units by the draw's dig factor. The refined caches leave it false
    // because they are found, not excavated.
    bool dig;
    // Counts one find towards the artifact score, however many units it brought.
    bool artifactScore;
    bool traitCheck;
};

// Rows are filled by position, so the order must match the struct, and the three flags at the end
// are easy to mix up. The codes of rows that dig are also in kResultsDiggingRewards, the others in
// kResultsOtherRewards. Those lists are kept by hand, so a new row needs its code added there to
// get its reward ending.
const SimpleDeposit kSimpleDeposits[] = {
    {1, "We discovered a small seam of raw resources. Excavations began immediately.", 6, 6, 4, Cargo::Raw, true, false,
     false},
    {21, "We discovered a deep seam of raw resources. Multiple excavation sites allowed us to tap the lode.", 11, 11, 6,
     Cargo::Raw, true, false, false},
    {2,
     "We discovered a sprawling, multi-mile seam rich with resources. Excavation of this immense treasure trove began "
     "without delay.",
     10, 26, 8, Cargo::Raw, true, false, false},
    {3,
     "We discovered a hidden cache of refined resources. Though well-preserved, all signs indicate that it has been "
     "abandoned for years.",
     6, 6, 0, Cargo::Refined, false, false, false},
    {22,
     "A sizable cache of refined resources was hidden on this planet, perhaps by smugglers or pirates. They failed to "
     "cover their tracks well enough.",
     12, 10, 2, Cargo::Refined, false, false, false},
    {4,
     "Our search has revealed an well-disguised and well-appointed stash location. It is packed to the brim with "
     "refined resources, ready for the taking. Extraction began immediately.",
     10, 26, 4, Cargo::Refined, false, false, false},
    {24, "We have uncovered some abandoned Daruru xeno breeding sites and some of their biological artifacts.", 2, 2, 6,
     Cargo::Daruru, true, true, false},
    {25,
     "We have uncovered a long abandoned Daruru spore hive. Once, the xeno bred and multiplied here. Multiple "
     "excavation sites allowed us to tap the lode.",
     4, 4, 6, Cargo::Daruru, true, true, false},
    {26,
     "We have uncovered a sprawling treasure trove of Daruru xeno artifacts. At one time, perhaps this entire planet "
     "was covered in their semi-organic habitat. Excavation to unearth the invaluable artifacts began without delay.",
     10, 6, 8, Cargo::Daruru, true, true, true},
    {41,
     "we have uncovered the husk of a Roviru spore that once released a brood. With the Roviru long gone, it is a rich "
     "and safe mining site. Multiple excavation sites allowed us to tap the lode.",
     4, 4, 6, Cargo::Roviru, true, true, false},
    {45,
     "We have uncovered a Roviru spore that never released its brood. Some powerful environmental force killed the "
     "void-slugs before their brood awoke. Such a find is rare and highly valuable. Multiple excavation sites allowed "
     "us to tap the lode.",
     8, 6, 6, Cargo::Roviru, true, true, false},
};

// Takes the units first and then the resource name; kStashFoundLine below takes the zone name
// first and then the units.
const char* const kDepositLine = "We have deposited %d units of %s in a Stash hidden on the surface of this world.";
const char* const kStashFoundLine =
    "We have uncovered the location of a hidden Stash on %s containing %d units of cargo. We can check our Stash "
    "List under Cargo to set a waypoint to this destination.";

// The cargo type of a kind; raw resources by the explored planet's type.
int cargoType(KVZoneExplore& screen, Cargo cargo) {
    // Raw and refined types are picked anew on each call, so a caller must keep the answer and use
    // it for both the deposit and the text.
    switch (cargo) {
    case Cargo::Raw:
        // Can answer kResourceNone, which callers have to test before they deposit.
        return KVExplorationDecks(screen.deckInputs()).pickRawResource();
    case Cargo::Refined:
        // A roll of 4 gives resource type 26.
        return randomFrom1(10) + 22;
    case Cargo::Daruru:
        return kDaruruArtifacts;
    default:
        return kRoviruArtifacts;
    }
}

// Only artifacts carry a faction into the stash; raw and refined cargo gets 0.
int cargoFaction(Cargo cargo) {
    return cargo == Cargo::Daruru ? kDaruruFaction : cargo == Cargo::Roviru ? kRoviruFaction : 0;
}

// Plays one table row: text, amount, component bonus, time, reward factors, then the deposit. The
// order matters for the amount, because the bonus works on the unscaled number in the outcome and
// the factors are applied to its result.
void resolveSimpleDeposit(KVZoneExplore& screen, KVExplorationDraw& draw, const SimpleDeposit& card) {
    Results::line(screen, Style::Narrative, card.line);
    draw.outcome.amount = randomFrom1(card.amountRoll) + card.amountAdd;
    screen.applyComponentBonus(draw.card, draw.outcome);
    if (card.timeRoll > 0) draw.outcome.duration += randomFrom1(card.timeRoll);
    // With an amount of 10 and both factors at 1.5, a dug deposit gives 22 units (22.5 cut down)
    // and one that is not dug gives 15. The outcome itself keeps the unscaled amount.
    const int units =
        card.dig ? Results::rewardedAndDug(draw, draw.outcome.amount) : Results::rewarded(draw, draw.outcome.amount);
    const int type = cargoType(screen, card.cargo);
    // A planet with no raw resources of its own yields nothing to stash.
    if (type != kResourceNone) {
        screen.depositStash(units, type, cargoFaction(card.cargo), screen.zoneId());
        // The type is passed as the resource too, because the Deposit style has no picture of its
        // own and shows the resource's icon.
        Results::line(screen, Style::Deposit, rowFormat(kDepositLine, units, resourceName(type)), type);
    }
    // Both flags are read outside the deposit test. The rows that set them hold artifacts, whose
    // type is a fixed 51 or 61, so for them the deposit has always been made.
    if (card.artifactScore) screen.countScore(kResourceArtifactScore);
    if (card.traitCheck) screen.traitGainCheck(true);
}

// Like a simple deposit that is always dug, except that the goods depend on the zone's type and
// are known only after the pick. That is why faction and score are settled here and not in the
// table.
void resolveRareDiscovery(KVZoneExplore& screen, KVExplorationDraw& draw) {
    draw.outcome.amount = halfPlusRandomHalf(16);
    screen.applyComponentBonus(draw.card, draw.outcome);
    // At least the fixed 4 is added on top of the roll: a roll of 2 costs 6.
    draw.outcome.duration += randomFrom1(4) + 4;
    const int units = Results::rewardedAndDug(draw, draw.outcome.amount);
    const int zoneType = screen.getZoneDelegate()->getZone()->getZoneType();
    const int type = KVExplorationDecks(screen.deckInputs()).pickRareGood(zoneType);
    int faction = 0;
    // The pick may turn out to be Daruru artifacts. They then get the same faction and score as on
    // the Daruru deposit cards; other goods are stashed with faction 0.
    if (type == kDaruruArtifacts) {
        faction = kDaruruFaction;
        screen.countScore(kResourceArtifactScore);
    }
    screen.depositStash(units, type, faction, screen.zoneId());
    Results::line(screen, Style::Outlaw, rowFormat("We discovered %s in the wilderness.", resourceName(type)));
    Results::line(screen, Style::Spoils,
                  "With some extra time and effort, we have harvested the valuable rare trade goods.");
    Results::line(screen, Style::Deposit,
                  rowFormat("We have deposited our %d units of %s in a Stash hidden on the surface of this world.",
                            units, resourceName(type)),
                  type);
    screen.traitGainCheck(true);
}

// One batch of a multi-batch find: its own amount through the component,
// its units, one deposit on the zone; answers the units.
int depositBatch(KVZoneExplore& screen, KVExplorationDraw& draw, int amount, Cargo cargo,
                 int units(const KVExplorationDraw&, int), int mapZoneId, const char* format) {
    // Each batch gets an outcome of its own, so the component bonus sees only this batch's amount
    // and draw.outcome.amount stays untouched. Anything else the bonus changes in it is dropped
    // with the batch.
    KVExplorationOutcome batch;
    batch.amount = amount;
    screen.applyComponentBonus(draw.card, batch);
    // A null function means the units are taken as they are, without reward or dig factor.
    const int count = units != nullptr ? units(draw, batch.amount) : batch.amount;
    const int type = cargoType(screen, cargo);
    // Answers 0 without a deposit or a line, so callers can add the result to their total
    // unchecked.
    if (type == kResourceNone) return 0;
    // The faction is fixed at 0, which suits the raw and refined cargo passed in here. Artifacts
    // sent through this function would lose their faction.
    screen.depositStash(count, type, 0, mapZoneId);
    Results::line(screen, Style::StashDetail, rowFormat(format, count, resourceName(type)), type);
    return count;
}

// Three batches in the explored zone, two refined and one raw, each followed by its own time roll.
// Every batch picks its type separately, so both refined ones may turn out to be the same
// resource.
void resolveSmugglersCache(KVZoneExplore& screen, KVExplorationDraw& draw) {
    Results::line(screen, Style::Narrative,
                  "A local smuggler was clearly using this site as a clearing house stash to trade among local black "
                  "markets. It is packed to the brim with a variety of resources, ready for the taking. Extraction "
                  "began immediately.");
    const char* looted = "We have looted %d units of %s.";
    const int zone = screen.zoneId();
    const int first = randomFrom1(14) + 8;
    int total = depositBatch(screen, draw, first, Cargo::Refined, Results::rewarded, zone, looted);
    draw.outcome.duration += randomFrom1(4);
    const int second = randomFrom1(18) + 10;
    total += depositBatch(screen, draw, second, Cargo::Refined, Results::rewarded, zone, looted);
    draw.outcome.duration += randomFrom1(4);
    const int third = randomFrom1(18) + 12;
    // Only the raw batch has to be dug out, so it alone is multiplied by the dig factor.
    total += depositBatch(screen, draw, third, Cargo::Raw, Results::rewardedAndDug, zone, looted);
    draw.outcome.duration += randomFrom1(4);
    // The total counts what was really deposited: batches of 12 and 18 units and a raw batch that
    // found no resource add up to 30.
    screen.addResultLine(
        rowFormat("We have deposited %d units of cargo in a Stash hidden on the surface of this world.", total),
        "icon_prop_stash.png", "fonts/font_kvx_body_small_gold.fnt");
    draw.experience = true;
}

// The zone of a stash on another world: a wilderness about three jumps
// away; the explored zone itself when no zone fits the search.
KVEMapZoneModel* offworldZone(KVZoneExplore& screen) {
    KVEMapZoneModel* zone =
        screen.getRollerMap()->pickZoneByFactionDistance(0, kWildernessZoneType, kOffworldDistance, -1);
    // Null and id -1 both count as no zone found. The caller gets a pointer it does not own and
    // must retain it to keep it.
    if (zone == nullptr || zone->getId() == -1) return screen.getZoneDelegate()->getZone();
    return zone;
}

// Reveals cargo on another world instead of collecting it here: three batches for a stash, one raw
// seam for a survey record. The deposits are made right away in the chosen zone.
void resolveOffworldFind(KVZoneExplore& screen, KVExplorationDraw& draw, bool stash) {
    screen.addResultLine(stash ? "The remains of a forgotten surveying station contain intel about a stash on a remote "
                                 "system."
                               : "The remains of a forgotten surveyor's camp contained a survey record from remote "
                                 "mining operations.",
                         "icon_prop_explorer.png", "fonts/kvx_font_body_italics.fnt");
    draw.outcome.duration += randomFrom1(4);
    KVEMapZoneModel* zone = offworldZone(screen);
    // Holds the zone while the deposits run, since its id and name are still needed after them.
    // The release below balances this and must stay behind the last use of the zone.
    zone->retain();
    int total = 0;
    if (stash) {
        const char* detail = "The intel record indicates there are %d units of %s in the stash.";
        const int first = randomFrom1(8) + 6;
        // Passing null leaves out the reward factor, so a roll of 5 gives 11 units plus whatever
        // the component adds. The batch goes to the remote zone's id, not to screen.zoneId().
        total += depositBatch(screen, draw, first, Cargo::Refined, nullptr, zone->getId(), detail);
        const int second = randomFrom1(8) + 8;
        total += depositBatch(screen, draw, second, Cargo::Refined, nullptr, zone->getId(), detail);
        const int third = randomFrom1(14) + 14;
        total += depositBatch(screen, draw, third, Cargo::Raw, nullptr, zone->getId(), detail);
    } else {
        const int seam = randomFrom1(20) + 20;
        total += depositBatch(screen, draw, seam, Cargo::Raw, nullptr, zone->getId(),
                              "The survey record indicates there are %d units of %s easily mined from the surface.");
    }
    Results::line(screen, Style::StashFound, rowFormat(kStashFoundLine, zone->getName().c_str(), total));
    zone->release();
    draw.experience = true;
}

}  // namespace

// Looks in the deposit table first and then in the switch, so a code put in both would never reach
// its case. Cards 37 and 33 are in the digging reward list; 30 and 31 are in neither list and so
// get no reward ending.
bool KVExplorationResults::resolveResourceCard(KVZoneExplore& screen, KVExplorationDraw& draw) {
    const int code = draw.card->getCardCode();
    for (const SimpleDeposit& card : kSimpleDeposits) {
        if (card.code == code) {
            resolveSimpleDeposit(screen, draw, card);
            return true;
        }
    }
    switch (code) {
    case 37:
        resolveRareDiscovery(screen, draw);
        return true;
    case 33:
        resolveSmugglersCache(screen, draw);
        return true;
    case 30:
        resolveOffworldFind(screen, draw, true);
        return true;
    case 31:
        resolveOffworldFind(screen, draw, false);
        return true;
    default:
        return false;
    }
}

/*
 * Resolves the cards that reveal a stash of cargo on a remote zone. The table kStashCards lists
 * one to three batches for each card, and one handler serves all of its codes. The handler finds a
 * single zone, records each batch there and adds up the returned units for the closing line. Rare
 * caches get different wording and also raise a score.
 */
#include "game/orbitops/KVOrbitalStashResults.h"

#include <string>

#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"

namespace {

// Where a batch's resource comes from: a fixed id, a spread above a base
// (randomFrom1(spread) + base), or the goods the orbited world favours.
enum class StashGoods { Fixed, Spread, World };

// Units are randomFrom1(unitSpread) + unitBase. In the first batch of card 79, draws of 3 and 4
// give 3 + 6 = 9 units of resource 4 + 22 = 26.
struct StashBatch {
    int unitSpread;
    int unitBase;
    StashGoods goods;
    int resource;  // the id (Fixed) or the base (Spread)
    int resourceSpread;
};

// A stash card: its batches in order, and whether it is the cache of rare
// goods (its own opening and closing lines, and the count of stashes).
struct StashCard {
    int code;
    bool rareCache;
    // Room for three batches. Entries a row leaves out are filled with zeros, so batchCount must
    // state how many are real or the handler would record empty ones.
    StashBatch batches[3];
    int batchCount;
};
const StashCard kStashCards[] = {
    {67, true, {{8, 6, StashGoods::Spread, 50, 9}}, 1},
    {79,
     false,
     {{8, 6, StashGoods::Spread, 22, 10}, {8, 8, StashGoods::Spread, 22, 10}, {14, 14, StashGoods::World, 0, 0}},
     3},
    {90, true, {{8, 6, StashGoods::Fixed, 57, 0}}, 1},
    {91, false, {{8, 16, StashGoods::Fixed, 27, 0}, {8, 8, StashGoods::Fixed, 43, 0}}, 2},
    {95, false, {{18, 5, StashGoods::Fixed, 42, 0}, {18, 5, StashGoods::Fixed, 45, 0}}, 2},
};
// The id passed to raiseScore when a rare cache has been located.
constexpr int kStashesFound = 43;
// Takes the units first and the resource name second. It is handed on to recordStash, which must
// supply them in that order.
constexpr const char* kStashRecordLine = "The intel record indicates there are %d units of %s in the stash.";

// An unknown code falls back to the first row, card 67, so the returned reference is valid for
// whatever code is passed.
const StashCard& stashCardFor(int code) {
    for (const StashCard& card : kStashCards) {
        if (card.code == code) {
            return card;
        }
    }
    return kStashCards[0];
}

// One batch: the units are drawn before the resource.
int stashBatch(KVWorldOrbitOps& screen, KVEMapZoneModel* zone, const StashBatch& batch) {
    const int base = randomFrom1(batch.unitSpread) + batch.unitBase;
    // Already the final id for Fixed. Spread uses it as a base, and World replaces it, which is
    // why the World row holds 0 in both resource columns.
    int resource = batch.resource;
    if (batch.goods == StashGoods::Spread) {
        resource = randomFrom1(batch.resourceSpread) + batch.resource;
    } else if (batch.goods == StashGoods::World) {
        resource = screen.pickStashGoods();
    }
    // The return value is what the caller adds to its total, so the closing line counts what
    // recordStash reports and not the base rolled here.
    return KVOrbitalCardProcedures::recordStash(screen, zone, base, resource, kStashRecordLine);
}

}  // namespace

void KVOrbitalStashResults::install() {
    for (const StashCard& card : kStashCards) {
        KVOrbitalCardHandlers::setHandler(card.code, &hiddenStash);
    }
}

void KVOrbitalStashResults::hiddenStash(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    const StashCard& stash = stashCardFor(card->getCardCode());
    screen.addResultLine(stash.rareCache ? "The remains of a forgotten orbital pod contain records of a stash of rare "
                                           "goods on a remote system."
                                         : "The remains of a forgotten orbital pod contain records of a stash on a "
                                           "remote system.",
                         "icon_prop_explorer.png", kKVFontBodyItalics);
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(4));
    // Looked up once, before the loop, so that all batches of a card go to the same zone.
    KVEMapZoneModel* zone = screen.findStashZone();
    int total = 0;
    for (int i = 0; i < stash.batchCount; ++i) {
        total += stashBatch(screen, zone, stash.batches[i]);
    }
    // The location line and the score need a real zone, meaning a non-null one with an id other
    // than -1. Without it the card goes straight to its closing flags.
    if (zone != nullptr && zone->getId() != -1) {
        const std::string name = zone->getName();
        if (stash.rareCache) {
            screen.addResultLine(rowFormat("We have uncovered the location of a hidden cache on %s. We can check our "
                                           "Stash List under Cargo to set a waypoint to this destination.",
                                           name.c_str()),
                                 "icon_prop_stash.png", kKVFontBodySmallGold);
            // Raised once per card and only for rare caches, whose line leaves out the total.
            KVOrbitalCardProcedures::raiseScore(screen, kStashesFound);
        } else {
            screen.addResultLine(rowFormat("We have uncovered the location of a hidden Stash on %s containing %d units "
                                           "of cargo. We can check our Stash List under Cargo to set a waypoint to "
                                           "this destination.",
                                           name.c_str(), total),
                                 "icon_prop_stash.png", kKVFontBodySmallGold);
        }
    }
    KVOrbitalDraw* draw = screen.getDraw();
    // Starts from the flags the draw already holds and switches on two more, so the others keep
    // their rolled values.
    KVOrbitalClosingFlags flags = draw->flagsAsRolled();
    flags.crewXpAward = true;
    flags.cargoBonusApplied = true;
    draw->closeWithTalentReport(flags);
}

// The story check over the packaged story with one change made to a copy of
// its facts: a condition that can never hold (a test that never passes, an
// era offered at a level no captain reaches, a screen's offer of an act
// whose guards no captain meets) makes its blocks unplayable and the check
// names them, and a paid warrant that opens a defeat scene again
// is caught by the graph itself. The game's own data and code stay as they
// are; only the copy the walk reads is changed.

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PackagedGameData.h"
#include "StoryCodeFacts.h"
#include "StoryConditionRecorder.h"
#include "StoryGraph.h"
#include "StoryGraphRows.h"
#include "StoryKnownHoles.h"
#include "StoryActOfferRecorder.h"
#include "game/story/KVStoryActOffers.h"

namespace {

// The packaged rows and the game's facts, read once.
struct PackagedStory {
    StoryRows rows;
    StoryCode code;
};

const PackagedStory& packagedStory() {
    static const PackagedStory story = [] {
        PackagedGameData data("story_impossible");
        PackagedStory read;
        if (!data.isOpen()) return read;
        read.rows = loadStoryRows(data);
        read.code = storyCodeFacts(read.rows);
        return read;
    }();
    return story;
}

// The holes the walk finds over a changed copy that the known-holes table
// does not list.
std::set<StoryHole> newHoles(const std::function<void(StoryRows&, StoryCode&)>& change) {
    StoryRows rows = packagedStory().rows;
    StoryCode code = packagedStory().code;
    change(rows, code);
    StoryGraph graph(rows, code);
    graph.walk();
    const std::set<StoryHole> known = knownStoryHoleSet();
    std::set<StoryHole> found;
    for (const StoryHole& hole : graph.holes()) {
        if (known.count(hole) == 0) found.insert(hole);
    }
    return found;
}

// A test recorded every way the game can go, as the check records the game's.
StoryPreCode recorded(int highestLevel, const std::function<bool(KVStoryConditionPort&)>& test) {
    StoryConditionRecorder recorder(highestLevel);
    return storyPreCodeOf(recorder.waysOf(test));
}

const int kBroodEra = 4;

// The code's facts with the screens' offers of the acts recorded from
// `offers` instead of the game's table.
void offeredBy(const std::vector<KVActOffer>& offers, StoryCode& code) {
    code.facts.erase(std::remove_if(code.facts.begin(), code.facts.end(),
                                    [](const StoryFact& fact) {
                                        return fact.when == storyNewGame() && fact.yields.size() == 1 &&
                                               fact.yields[0].kind == StoryNodeKind::Act;
                                    }),
                     code.facts.end());
    code.actOffers.clear();
    code.unheldOffers.clear();
    actOfferFacts(offers, code);
}

// The game's offers with a guard no captain's state meets (more crew than
// a ship is taken to carry) added to each of the act's.
std::vector<KVActOffer> crowdedOffers(int act) {
    std::vector<KVActOffer> offers = KVStoryActOffers::offers();
    for (KVActOffer& offer : offers) {
        if (offer.act != act) continue;
        offer.guards.push_back({"more crew than a ship carries",
                                [](KVActOfferPort& port) { return port.crewAboard() > kStoryCrewHighest; }, ""});
    }
    return offers;
}

struct ImpossibleCase {
    const char* what;
    std::function<void(StoryRows&, StoryCode&)> change;
    // Holes the check must find.
    std::vector<StoryHole> found;
};

TEST(StoryImpossibleConditionsTest, AConditionThatNeverHoldsFailsTheCheckNamingItsBlock) {
    ASSERT_FALSE(packagedStory().rows.blocks.empty());
    const ImpossibleCase cases[] = {
        {"the cache coordinates' test (4011) returns false",
         [](StoryRows& rows, StoryCode& code) {
             code.preCodes[4011] = recorded(rows.highestLevel, [](KVStoryConditionPort&) { return false; });
         },
         {{"Zudor", StoryHoleKind::NeverPassingCondition, 4011}}},
        {"the doctor's passenger test (8008) still records the cabin but never passes",
         [](StoryRows& rows, StoryCode& code) {
             code.preCodes[8008] = recorded(rows.highestLevel, [](KVStoryConditionPort& port) {
                 if (port.landed()) port.setFlag(port.guestsAboard() < port.guestRoom() ? 8009 : 8010, 1);
                 return false;
             });
         },
         {{"crimson pox", StoryHoleKind::NeverPassingCondition, 8010}}},
        {"the brood offered from captain level 2100, above the level cap",
         [](StoryRows& rows, StoryCode& code) {
             code.eraOffers[kBroodEra] = recorded(rows.highestLevel, [](KVStoryConditionPort& port) {
                 return (port.flagSet(28) || port.flagSet(2022)) && !port.flagSet(31) && port.captainLevel() >= 2100;
             });
         },
         {{"story director", StoryHoleKind::NeverOfferedEra, kBroodEra},
          {"Roviru brood", StoryHoleKind::UnreachedBlock, 9010}}},
        {"every offer of an exploration asks for more crew than a ship carries",
         [](StoryRows&, StoryCode& code) { offeredBy(crowdedOffers(KVStoryActOffers::kExploration), code); },
         {{KVStoryActOffers::offer(KVActButton::Expedition).button, StoryHoleKind::NeverHoldingOffer,
           KVStoryActOffers::kExploration},
          {KVStoryActOffers::offer(KVActButton::ExpeditionStep).button, StoryHoleKind::NeverHoldingOffer,
           KVStoryActOffers::kExploration},
          {"Zudor", StoryHoleKind::UnreachedMission, 4200},
          {"warrants", StoryHoleKind::UnreachedBlock, 4201}}},
        {"the paid warrant opens the void hunter's execution again",
         [](StoryRows& rows, StoryCode&) {
             rows.blocks[4109].eventType = "CinemaEvent";
             rows.blocks[4109].eventId = 4109;
         },
         {{"warrants", StoryHoleKind::DefeatWithoutLoss, 4109}}},
    };
    for (const ImpossibleCase& impossible : cases) {
        const std::set<StoryHole> holes = newHoles(impossible.change);
        for (const StoryHole& hole : impossible.found) {
            EXPECT_EQ(holes.count(hole), 1u)
                << impossible.what << ": " << storyHoleText(hole) << " not among" << storyHolesText(holes);
        }
    }
}

}  // namespace

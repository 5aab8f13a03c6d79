// The buttons that offer the captain's acts, as the story check records
// them: a button offers its act where some answer the game can give lets
// all its guards hold at once, needing the story flags every such answer
// needs; a guard no captain's state meets (a crew no ship carries, more in
// low spirit than aboard, a zone both known and not) offers nothing.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoryActOfferRecorder.h"
#include "game/story/KVStoryActOffers.h"

namespace {

struct OfferCase {
    const char* what;
    std::vector<int> needs;
    std::vector<KVActGuard> guards;
    bool offers;
    std::vector<int> needed;
};

TEST(StoryActOfferRecorderTest, AButtonOffersItsActWhereItsGuardsCanHoldTogether) {
    const KVActGuard enoughCrew = {"six crew", [](KVActOfferPort& p) { return p.crewAboard() > 5; }, ""};
    const OfferCase cases[] = {
        {"no guard", {}, {}, true, {}},
        {"a crew, an expedition left and a rumor other than the barren one",
         {},
         {enoughCrew,
          {"runs", [](KVActOfferPort& p) { return p.explorerRuns() >= 1; }, ""},
          {"rumor", [](KVActOfferPort& p) { return p.zoneRumorType() != 11; }, ""}},
         true,
         {}},
        {"the crew at the most a ship is taken to carry",
         {},
         {{"full", [](KVActOfferPort& p) { return p.crewAboard() == kStoryCrewHighest; }, ""}},
         true,
         {}},
        {"a crew no ship carries",
         {},
         {{"crowd", [](KVActOfferPort& p) { return p.crewAboard() > kStoryCrewHighest; }, ""}},
         false,
         {}},
        {"more crew in low spirit than aboard",
         {},
         {{"gloom", [](KVActOfferPort& p) { return p.crewInLowSpirit() > p.crewAboard(); }, ""}},
         false,
         {}},
        {"a zone known and not, asked twice",
         {},
         {{"known", [](KVActOfferPort& p) { return p.zoneKnown(); }, ""},
          {"unknown", [](KVActOfferPort& p) { return !p.zoneKnown(); }, ""}},
         false,
         {}},
        {"a flag the row needs set, another absent", {4201, -4202}, {enoughCrew}, true, {-4202, 4201}},
        {"a flag a guard asks", {}, {{"asks", [](KVActOfferPort& p) { return p.flagSet(77); }, ""}}, true, {77}},
        {"a flag needed and its absence asked",
         {77},
         {{"asks", [](KVActOfferPort& p) { return !p.flagSet(77); }, ""}},
         false,
         {}},
    };
    for (const OfferCase& c : cases) {
        const KVActOffer offer = {
            KVActButton::Expedition, KVStoryActOffers::kExploration, c.what, {}, c.needs, c.guards};
        const std::vector<StoryActOffer> recorded = recordActOffers({offer});
        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_EQ(recorded[0].offer.passes, c.offers) << c.what;
        const std::set<int> needs(recorded[0].offer.needs.begin(), recorded[0].offer.needs.end());
        if (c.offers) {
            EXPECT_EQ(needs, std::set<int>(c.needed.begin(), c.needed.end())) << c.what;
        }
    }
}

}  // namespace

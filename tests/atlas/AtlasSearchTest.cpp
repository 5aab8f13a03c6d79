// The atlas search: how a typed search splits into terms, which rows a
// table of queries keeps, and the row text the terms are matched against
// (trade terms only for visited systems, rumors only while known, stashes,
// contacts and missions).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "game/atlas/KVAtlasRowText.h"
#include "game/atlas/KVAtlasSearch.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorZoneModel.h"

namespace {

class AtlasSearchTest : public ::testing::Test {
protected:
    // Rows, zones and goods made with create() stay alive through the test body and go with the
    // pool here.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

// Sets nothing but the search text, so a query is judged on that text alone.
KVEMapPlanetModelAlt* searchRow(const std::string& text) {
    KVEMapPlanetModelAlt* row = KVEMapPlanetModelAlt::create();
    row->setSearchText(text);
    return row;
}

// The filter works on the array in place. The result is then collected by walking the given texts,
// not the rows, so it has the order of the input whatever order the filter leaves. The texts must
// differ from each other: two equal ones would each find both rows and be listed four times.
std::vector<std::string> keptTexts(const std::vector<std::string>& texts, const std::string& search) {
    engine::CCArray* rows = engine::CCArray::create();
    for (const std::string& text : texts) {
        rows->addObject(searchRow(text));
    }
    KVAtlasSearch::filterRows(rows, search);
    std::vector<std::string> kept;
    for (const std::string& text : texts) {
        for (unsigned int i = 0; i < rows->count(); ++i) {
            if (static_cast<KVEMapPlanetModelAlt*>(rows->objectAtIndex(i))->getSearchText() == text) {
                kept.push_back(text);
            }
        }
    }
    return kept;
}

}  // namespace

TEST_F(AtlasSearchTest, SplitsAtTheFirstOperatorAndOrWins) {
    struct Split {
        const char* search;
        KVAtlasSearch::Mode mode;
        const char* term1;
        const char* term2;
    };
    // An "or" is looked for before an "and", even when the "and" stands earlier: "a and b or c"
    // splits into "a and b" and "c". There is one split at most, so in "x or y or z" the second
    // term is the plain text "y or z". Spaces at the end belong to the term, as "doctor " shows.
    const Split splits[] = {
        {"industrial or orbital", KVAtlasSearch::Mode::Or, "industrial", "orbital"},
        {"refuel or repair ship and doctor", KVAtlasSearch::Mode::Or, "refuel", "repair ship and doctor"},
        {"sand and sea", KVAtlasSearch::Mode::And, "sand", "sea"},
        {"a and b or c", KVAtlasSearch::Mode::Or, "a and b", "c"},
        {"x or y or z", KVAtlasSearch::Mode::Or, "x", "y or z"},
        {"spice festival", KVAtlasSearch::Mode::Single, "spice festival", ""},
        {"orbital", KVAtlasSearch::Mode::Single, "orbital", ""},
        {"doctor ", KVAtlasSearch::Mode::Single, "doctor ", ""},
    };
    for (const Split& split : splits) {
        const KVAtlasSearch search(split.search);
        EXPECT_EQ(search.getMode(), split.mode) << split.search;
        EXPECT_EQ(search.getTerm1(), split.term1) << split.search;
        EXPECT_EQ(search.getTerm2(), split.term2) << split.search;
    }
}

TEST_F(AtlasSearchTest, AQueryKeepsTheRowsItMatches) {
    // The three texts share some words and differ in others: all have zirin, while mine and both
    // trade crystals in opposite directions. That lets a query on "buys crystals" tell them apart.
    const std::string farm = "kesh garden world indie zirin kesh fields independent farming refuel doctor";
    const std::string mine =
        "tor ice world rezaz zirin tor deep rezaz mining repair ship spice hall trade law 4  "
        "sells crystals buys spice";
    const std::string both =
        "vela desert world indie zirin vela port independent industrial trade law 2  buys spice "
        "buys crystals contacts";
    const std::vector<std::string> texts = {farm, mine, both};
    struct Query {
        const char* search;
        std::vector<std::string> kept;
    };
    // A term must occur in the text exactly as typed. "refuel or repair ship and doctor" misses
    // mine, because its second term is the whole phrase "repair ship and doctor". "doctor  "
    // misses farm, whose text ends with that word. "stash or" has no space after the "or", so it
    // is a single term. An empty term matches any text: " or farming" keeps all three rows, and
    // "farming and " is decided by its first term.
    const Query queries[] = {
        {"", {farm, mine, both}},
        {"zirin", {farm, mine, both}},
        {"industrial or farming", {farm, both}},
        {"buys spice and buys crystals", {both}},
        {"buys spice and sells crystals", {mine}},
        {"repair ship", {mine}},
        {"refuel or repair ship and doctor", {farm}},
        {"contacts", {both}},
        {"orbital", {}},
        {"refuel ", {farm}},
        {" doctor", {farm}},
        {"doctor  ", {}},
        {"stash or", {}},
        {" or farming", {farm, mine, both}},
        {"farming and ", {farm}},
    };
    for (const Query& query : queries) {
        EXPECT_EQ(keptTexts(texts, query.search), query.kept) << "'" << query.search << "'";
    }
}

namespace {

// The sign of the value gives the direction of trade: above zero the zone sells the good, below
// zero it buys it.
KVEResourcesByResourceModel* tradeGood(int id, double value, int legal) {
    KVEResourcesByResourceModel* good = KVEResourcesByResourceModel::create();
    good->setId(id);
    good->setEconWeight(value);
    good->setLegal(legal);
    return good;
}

// The zone gets a new rumor model with nothing set, so it brings no known rumor of its own into
// the text.
KVEMapZoneModel* textZone(const char* name, int type, int starport, int law) {
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    zone->setName(name);
    zone->setZoneType(type);
    zone->setStarportRating(starport);
    zone->setLawType(law);
    zone->setZoneRumor(KVERumorZoneModel::create());
    return zone;
}

// One system with the zones, visited or not, over goods that a farming zone
// trades: Grain (15) is sold, Frozen Food (13) bought, an illegal good (9)
// sold, a rare good (55) sold and skipped.
std::string systemText(engine::CCArray* zones, bool visited, int planetType, KVERumorPlanetModel* systemRumor) {
    KVEMapPlanetModelAlt* row = KVEMapPlanetModelAlt::create();
    row->setListText("Kesh");
    row->setType(planetType);
    row->setIsKnown(visited);
    row->setZoneCount(static_cast<int>(zones->count()));
    // The array holds the zones of this one system, so its range starts at 0 and covers the whole
    // array.
    row->setFirstZoneIndex(0);
    engine::CCArray* goods = engine::CCArray::create();
    goods->addObject(tradeGood(15, 3, 9));
    goods->addObject(tradeGood(13, -2, 9));
    goods->addObject(tradeGood(9, 4, 1));
    goods->addObject(tradeGood(55, 2, 9));
    KVAtlasRowText::Sources sources;
    sources.quadrantName = "Zirin";
    // Hands out the same goods whatever number it is asked for. The lambda holds a plain pointer,
    // which stays valid because the array lives until the pool is popped.
    sources.goods = [goods](int) { return goods; };
    return KVAtlasRowText::build(*row, zones, systemRumor, sources);
}

}  // namespace

TEST_F(AtlasSearchTest, TradeTermsNameOnlyTheGoodsOfAVisitedSystem) {
    engine::CCArray* zones = engine::CCArray::create();
    zones->addObject(textZone("Fields", 1, 0, 5));
    const std::string visited = systemText(zones, true, 4, nullptr);
    // The 5 is the law type given to the zone above. Two spaces separate it from the goods, and
    // the search for this text depends on both.
    EXPECT_NE(visited.find("trade law 5  sells "), std::string::npos) << visited;
    EXPECT_NE(visited.find(" buys "), std::string::npos) << visited;
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // system's name opens the text.
    EXPECT_EQ(visited.rfind("kesh ", 0), 0u) << visited;
    EXPECT_LT(visited.find(" zirin "), visited.find(" fields ")) << "the quadrant name comes before the zones";
    const std::string unvisited = systemText(zones, false, 4, nullptr);
    EXPECT_EQ(unvisited.find("trade law"), std::string::npos) << unvisited;
    EXPECT_EQ(unvisited.find("sells"), std::string::npos) << unvisited;
    // Kesh, Zirin and Fields went in with capitals. If lower-casing changes nothing, they were all
    // lowered when the text was built.
    EXPECT_EQ(unvisited, KVAtlasRowText::lowerCase(unvisited));
}

TEST_F(AtlasSearchTest, AFarmOnAnIceWorldNeitherSellsNorBuysGrain) {
    engine::CCArray* zones = engine::CCArray::create();
    zones->addObject(textZone("Fields", 2, 0, 5));
    // Planet type 1 is the ice world. There Grain drops from 3 to 0, and a value of zero is named
    // neither as sold nor as bought.
    const std::string ice = systemText(zones, true, 1, nullptr);
    EXPECT_EQ(ice.find("grain"), std::string::npos) << ice;
    // Frozen Food goes from -2 to +2 in the row text: sold, not bought.
    EXPECT_NE(ice.find("sells frozen food"), std::string::npos) << ice;
    // The arguments are the good, its value, the planet type and whether the value is for the
    // pane. The last one matters: good 36 on planet type 7 rises from 1 to 5 for the row text but
    // stays at 1 for the pane. Good 17 on type 9 keeps its value.
    EXPECT_EQ(KVAtlasRowText::farmingValue(13, -2, 1, true), -2) << "the pane keeps Frozen Food";
    EXPECT_EQ(KVAtlasRowText::farmingValue(15, 3, 1, true), 0);
    EXPECT_EQ(KVAtlasRowText::farmingValue(36, 1, 7, false), 5);
    EXPECT_EQ(KVAtlasRowText::farmingValue(36, 1, 7, true), 1);
    EXPECT_EQ(KVAtlasRowText::farmingValue(37, 1, 5, true), -3);
    EXPECT_EQ(KVAtlasRowText::farmingValue(17, 1, 9, false), 1);
}

TEST_F(AtlasSearchTest, RumorsStashesContactsAndMissionsEnterTheTextWhenKnown) {
    engine::CCArray* zones = engine::CCArray::create();
    KVEMapZoneModel* wild = textZone("Wastes", 9, 0, 5);
    zones->addObject(wild);
    KVERumorPlanetModel* systemRumor = KVERumorPlanetModel::create();
    systemRumor->setId(3);
    systemRumor->setRumorType(1);
    systemRumor->setCharacterKnows(0);
    const std::string unknown = systemText(zones, false, 4, systemRumor);
    EXPECT_EQ(unknown.find("stash"), std::string::npos);
    // The zone is already in the array, so the next build sees the change. The system stays
    // unvisited in both builds, which shows that stashes and known rumors, unlike trade terms,
    // don't wait for a visit.
    wild->setStashCargoCount(2);
    systemRumor->setCharacterKnows(1);
    const std::string known = systemText(zones, false, 4, systemRumor);
    EXPECT_NE(known.find(" stash"), std::string::npos) << known;
    // The word " stash" accounts for six characters of the growth. Anything beyond that has to
    // come from the rumor, the only other thing changed between the two builds.
    EXPECT_GT(known.size(), unknown.size() + std::string(" stash").size()) << "the known rumor's name joins";
}

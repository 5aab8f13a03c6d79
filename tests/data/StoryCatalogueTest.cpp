// Invariants of the story in the packaged game-data database: every block,
// cinematic, fight, mission group and quest timer that game code names (the
// one list in models/KVStoryIds.h) has its row; the blocks form chains that
// end, each reachable from where the game makes it due; every id a story row
// gives of another row resolves; and every picture a row names is one the
// asset manifest provides.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetNameCheck.h"
#include "PackagedGameData.h"
#include "StoryCodeFacts.h"
#include "StoryGraphRows.h"
#include "models/KVStoryIds.h"
#include "tools/assetgen/AssetManifest.h"

namespace {

// The "CinemaEvent" ids the block player plays besides the numbered scenes:
// the empty cinematic and the two courts.
const int kStoryPlainCinemas[] = {0, 2, 2020};

std::string storyIdList(const std::vector<int>& ids) {
    std::string joined;
    for (int id : ids) joined += (joined.empty() ? "" : ", ") + std::to_string(id);
    return joined;
}

class StoryCatalogueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_data = std::make_unique<PackagedGameData>("story_catalogue"); }
    static void TearDownTestSuite() { s_data.reset(); }
    void SetUp() override { ASSERT_TRUE(s_data->isOpen()) << s_data->error(); }

    static PackagedGameData& data() { return *s_data; }
    static bool exists(const std::string& sql) { return data().number(sql, 0) > 0; }

    // Every block's next blocks in the data: the members of the group it
    // opens, its follow-up block and the blocks its fight plays afterwards.
    static std::map<int, std::vector<int>> storyEdges() {
        std::map<int, std::vector<int>> edges;
        for (auto [block, member] : data().pairs(
                 "SELECT Block2._id, m.member FROM Block2 JOIN ("
                 "SELECT _id AS g, block1 AS member FROM BlockGroup UNION ALL SELECT _id, block2 FROM BlockGroup "
                 "UNION ALL SELECT _id, block3 FROM BlockGroup UNION ALL SELECT _id, block4 FROM BlockGroup "
                 "UNION ALL SELECT _id, block5 FROM BlockGroup UNION ALL SELECT _id, block6 FROM BlockGroup "
                 "UNION ALL SELECT _id, block7 FROM BlockGroup UNION ALL SELECT _id, block8 FROM BlockGroup "
                 "UNION ALL SELECT _id, block9 FROM BlockGroup UNION ALL SELECT _id, block10 FROM BlockGroup "
                 "UNION ALL SELECT _id, block11 FROM BlockGroup UNION ALL SELECT _id, block12 FROM BlockGroup "
                 "UNION ALL SELECT _id, block13 FROM BlockGroup UNION ALL SELECT _id, block14 FROM BlockGroup"
                 ") AS m ON m.g = Block2.eventId WHERE Block2.eventType = 'BlockGroupEvent' AND m.member > 0;")) {
            edges[block].push_back(member);
        }
        for (auto [block, next] : data().pairs("SELECT _id, postBlock1Id FROM Block2 WHERE postBlock1Id > 0;")) {
            edges[block].push_back(next);
        }
        for (auto [block, next] : data().pairs(
                 "SELECT b._id, c.x FROM Block2 b JOIN (SELECT _id, preBlockId AS x FROM BlockShipCombat UNION ALL "
                 "SELECT _id, winBlockId FROM BlockShipCombat UNION ALL SELECT _id, lossBlockId FROM BlockShipCombat "
                 "UNION ALL SELECT _id, drawBlockId FROM BlockShipCombat) c ON c._id = b.eventId "
                 "WHERE b.eventType = 'ShipCombatEvent' AND c.x > 0 UNION ALL "
                 "SELECT b._id, c.x FROM Block2 b JOIN (SELECT _id, preBlockId AS x FROM BlockCrewCombat UNION ALL "
                 "SELECT _id, winBlockId FROM BlockCrewCombat UNION ALL SELECT _id, lossBlockId FROM BlockCrewCombat) "
                 "c ON c._id = b.eventId WHERE b.eventType = 'CrewCombatEvent' AND c.x > 0;")) {
            edges[block].push_back(next);
        }
        return edges;
    }

    // The blocks the game makes due by itself: those code names, those the
    // director and a new game read by their event kind, the blocks that
    // play the cinematics and the story fights code starts, and the blocks
    // the code's story effects plant (missions' steps, contacts' hooks).
    static std::set<int> storyRoots() {
        std::set<int> roots(std::begin(KVStoryIds::kStartingBlocks), std::end(KVStoryIds::kStartingBlocks));
        roots.insert(KVStoryIds::kDirectorBlock);
        for (const auto* list : {&KVStoryIds::kNewGameBlocks}) roots.insert(std::begin(*list), std::end(*list));
        roots.insert(std::begin(KVStoryIds::kDirectorBlocks), std::end(KVStoryIds::kDirectorBlocks));
        roots.insert(std::begin(KVStoryIds::kEraTransitionBlocks), std::end(KVStoryIds::kEraTransitionBlocks));
        roots.insert(std::begin(KVStoryIds::kEraEventBlocks), std::end(KVStoryIds::kEraEventBlocks));
        roots.insert(std::begin(KVStoryIds::kCinemaFollowUpBlocks), std::end(KVStoryIds::kCinemaFollowUpBlocks));
        for (int id : data().numbers("SELECT _id FROM Block2 WHERE eventType IN ('StartingEvent', 'EraEvent', "
                                     "'VignetteEvent') OR (eventType = 'CinemaEvent' AND eventId > 0);")) {
            roots.insert(id);
        }
        for (const StoryFact& fact : storyCodeFacts(loadStoryRows(data())).facts) {
            for (const StoryNode& node : fact.yields) {
                if (node.kind == StoryNodeKind::Block) roots.insert(node.id);
            }
        }
        // The fights code starts end in their own blocks.
        for (int id : data().numbers("SELECT winBlockId FROM BlockCrewCombat WHERE winBlockId > 0 UNION "
                                     "SELECT lossBlockId FROM BlockCrewCombat WHERE lossBlockId > 0 UNION "
                                     "SELECT winBlockId FROM BlockShipCombat WHERE winBlockId > 0 UNION "
                                     "SELECT lossBlockId FROM BlockShipCombat WHERE lossBlockId > 0 UNION "
                                     "SELECT drawBlockId FROM BlockShipCombat WHERE drawBlockId > 0;")) {
            roots.insert(id);
        }
        return roots;
    }

    // A block's three signed flags of a kind ("preState" or "postState").
    static std::vector<int> blockStates(int block, const std::string& kind) {
        std::vector<int> states;
        for (int i = 1; i <= 3; ++i) {
            states.push_back(data().number("SELECT COALESCE(" + kind + std::to_string(i) +
                                               ", 0) FROM Block2 WHERE _id = " + std::to_string(block) + ";",
                                           0));
        }
        return states;
    }

    // Whether the block's flag tests pass on these flags.
    static bool flagsLetPlay(int block, const std::set<int>& flags) {
        for (int state : blockStates(block, "preState")) {
            if (state > 0 && flags.count(state) == 0) return false;
            if (state < 0 && flags.count(-state) != 0) return false;
        }
        return true;
    }

    // Sets and clears the flags the block sets and clears.
    static void playFlags(int block, std::set<int>& flags) {
        for (int state : blockStates(block, "postState")) {
            if (state > 0) flags.insert(state);
            if (state < 0) flags.erase(-state);
        }
    }

    // The bout missions the pits' contact offers once the festival's end
    // has played on these flags: its follow-up at her, when its tests pass,
    // offers its group's bookings whose tests pass.
    static std::set<int> boutsOfferedAfterTheFestival(const std::set<int>& flags) {
        constexpr int kFestivalEnd = 2204;
        constexpr int kPitsContact = 2202;
        std::set<int> bouts;
        const std::string end = " FROM Block2 WHERE _id = " + std::to_string(kFestivalEnd) + ";";
        if (data().number("SELECT postBlock1Type" + end, 0) != 2 ||
            data().number("SELECT postBlock1StoryId" + end, 0) != kPitsContact) {
            return bouts;
        }
        const int offer = data().number("SELECT postBlock1Id" + end, 0);
        if (!flagsLetPlay(offer, flags)) return bouts;
        const auto edges = storyEdges();
        const auto members = edges.find(offer);
        for (int member : members != edges.end() ? members->second : std::vector<int>()) {
            const int mission = data().number(
                "SELECT eventId FROM Block2 WHERE eventType = 'MissionEvent' AND _id = " + std::to_string(member) + ";",
                0);
            if (mission > 0 && flagsLetPlay(member, flags)) bouts.insert(mission);
        }
        return bouts;
    }

    static std::unique_ptr<PackagedGameData> s_data;
};

std::unique_ptr<PackagedGameData> StoryCatalogueTest::s_data;

TEST_F(StoryCatalogueTest, EveryStoryIdTheCodeNamesHasItsRow) {
    struct StoryIdTable {
        const char* what;
        std::vector<int> ids;
        const char* sql;  // %d: the id; counts the rows that answer it
    };
    auto ids = [](const auto& list) { return std::vector<int>(std::begin(list), std::end(list)); };
    const StoryIdTable tables[] = {
        {"starting block", ids(KVStoryIds::kStartingBlocks),
         "SELECT COUNT(*) FROM Block2 WHERE _id = %d AND eventType = 'StartingEvent';"},
        {"director block",
         {KVStoryIds::kDirectorBlock},
         "SELECT COUNT(*) FROM Block2 WHERE _id = %d AND postCode1 = 1;"},
        {"pirate queen's era row",
         {KVStoryIds::kPirateQueenEraRow},
         "SELECT COUNT(*) FROM Block2 WHERE _id = %d AND eventType = 'EraEvent';"},
        {"new-game block", ids(KVStoryIds::kNewGameBlocks), "SELECT COUNT(*) FROM Block2 WHERE _id = %d;"},
        {"director's block", ids(KVStoryIds::kDirectorBlocks), "SELECT COUNT(*) FROM Block2 WHERE _id = %d;"},
        {"era block", ids(KVStoryIds::kEraTransitionBlocks), "SELECT COUNT(*) FROM Block2 WHERE _id = %d;"},
        {"story block", ids(KVStoryIds::kEraEventBlocks), "SELECT COUNT(*) FROM Block2 WHERE _id = %d;"},
        {"cinematic's block", ids(KVStoryIds::kCinemaFollowUpBlocks), "SELECT COUNT(*) FROM Block2 WHERE _id = %d;"},
        {"named block",
         {KVStoryIds::kCollectivesCourierBlock, KVStoryIds::kPleadAtCourtBlock, KVStoryIds::kLabAssaultWinBlock,
          KVStoryIds::kAmendmentVoteBlock, KVStoryIds::kBeatenBackInTheTunnelBlock, KVStoryIds::kPirateBranchBlocks[0],
          KVStoryIds::kPirateBranchBlocks[1]},
         "SELECT COUNT(*) FROM Block2 WHERE _id = %d;"},
        {"contact's story group",
         {KVStoryIds::kVozezeriDefenderBlock},
         "SELECT COUNT(*) FROM Block2 WHERE _id = %d AND eventType = 'BlockGroupEvent' AND eventId = _id;"},
        {"court member's block", ids(KVStoryIds::kCourtMemberBlocks),
         "SELECT COUNT(*) FROM Block2 WHERE _id = %d AND eventType IN ('BlockGroupEvent', 'BlockGroupEventNested');"},
        {"cinematic", ids(KVStoryIds::kCinemaEvents),
         "SELECT COUNT(*) FROM Block2 WHERE eventType = 'CinemaEvent' AND eventId = %d;"},
        {"crew fight", ids(KVStoryIds::kCrewCombats), "SELECT COUNT(*) FROM BlockCrewCombat WHERE _id = %d;"},
        {"mission group", ids(KVStoryIds::kMissionConfigGroups),
         "SELECT COUNT(*) FROM MissionConfig WHERE groupId = %d AND option1 = 1;"},
        {"quest timer", ids(KVStoryIds::kQuestTimers), "SELECT COUNT(*) FROM QuestLog2 WHERE preState = %d;"},
    };
    for (const auto& table : tables) {
        std::vector<int> missing;
        for (int id : table.ids) {
            char sql[256];
            std::snprintf(sql, sizeof sql, table.sql, id);
            if (data().number(sql, 0) == 0) missing.push_back(id);
        }
        EXPECT_TRUE(missing.empty()) << table.what << " without its row: " << storyIdList(missing);
    }
}

// A faction contact's own block plays when the captain first opens the
// contact: it speaks before anything happens, so nobody joins the crew or
// takes up a quarrel at a glance.
TEST_F(StoryCatalogueTest, EveryFactionContactSpeaksBeforeItsBlockActs) {
    for (int block : KVStoryIds::kFactionContactBlocks) {
        const std::string lines =
            "SELECT COUNT(*) FROM Dialog2 JOIN Block2 ON Dialog2.groupId = Block2.preDialogId "
            "WHERE Block2._id = " +
            std::to_string(block) + " AND Block2.preDialogId > 0;";
        EXPECT_TRUE(exists(lines)) << "block " << block << " acts without a line";
    }
}

TEST_F(StoryCatalogueTest, EveryChainEndsAndEveryBlockIsReachable) {
    const auto edges = storyEdges();
    // No chain leads back into itself: a block's own group, follow-up or
    // fight never brings the same block round again.
    std::map<int, int> state;  // 1 on the walk, 2 done
    std::vector<int> walk;
    std::string loop;
    std::function<void(int)> visit = [&](int block) {
        state[block] = 1;
        walk.push_back(block);
        auto found = edges.find(block);
        if (found != edges.end()) {
            for (int next : found->second) {
                if (state[next] == 1 && loop.empty()) {
                    auto from = std::find(walk.begin(), walk.end(), next);
                    loop = storyIdList(std::vector<int>(from, walk.end())) + " -> " + std::to_string(next);
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
        }
        walk.pop_back();
        state[block] = 2;
    };
    for (const auto& [block, unused] : edges) {
        if (state[block] == 0) visit(block);
    }
    EXPECT_EQ(loop, "") << "a chain of blocks without an end";

    // Every block is a root or follows from one.
    std::set<int> reached;
    std::vector<int> open;
    for (int root : storyRoots()) open.push_back(root);
    while (!open.empty()) {
        const int block = open.back();
        open.pop_back();
        if (!reached.insert(block).second) continue;
        auto found = edges.find(block);
        if (found != edges.end()) open.insert(open.end(), found->second.begin(), found->second.end());
    }
    std::vector<int> stranded;
    for (int id : data().numbers("SELECT _id FROM Block2 ORDER BY _id;")) {
        if (!reached.count(id)) stranded.push_back(id);
    }
    EXPECT_TRUE(stranded.empty()) << "blocks nothing makes due: " << storyIdList(stranded);

    // Every group is opened by a block, save the one that lists the starting blocks.
    const std::vector<int> unopened = data().numbers(
        "SELECT _id FROM BlockGroup WHERE _id NOT IN (SELECT eventId FROM Block2 WHERE eventType = "
        "'BlockGroupEvent') AND block1 NOT IN (SELECT _id FROM Block2 WHERE eventType = 'StartingEvent');");
    EXPECT_TRUE(unopened.empty()) << "groups no block opens: " << storyIdList(unopened);
}

TEST_F(StoryCatalogueTest, EveryIdAStoryRowGivesResolves) {
    struct StoryReference {
        const char* what;
        const char* sql;  // the ids that do not resolve
    };
    const StoryReference references[] = {
        {"event kind",
         "SELECT _id FROM Block2 WHERE eventType NOT IN ('CrewCombatEvent', 'ShipCombatEvent', "
         "'WalkiEvent', 'CinemaEvent', 'Event', 'StartingEvent', 'EraEvent', 'VignetteEvent', "
         "'RecruitEvent', 'ContactEvent', 'MissionEvent', 'MissionConfigEvent', 'DialogEvent', "
         "'BlockGroupEvent');"},
        {"lines before a block",
         "SELECT _id FROM Block2 WHERE preDialogId <> 0 AND preDialogId NOT IN "
         "(SELECT groupId FROM Dialog2);"},
        {"dialogue",
         "SELECT _id FROM Block2 WHERE eventType = 'DialogEvent' AND eventId NOT IN "
         "(SELECT groupId FROM Dialog2);"},
        {"group",
         "SELECT _id FROM Block2 WHERE eventType = 'BlockGroupEvent' AND eventId NOT IN "
         "(SELECT _id FROM BlockGroup);"},
        {"ship fight",
         "SELECT _id FROM Block2 WHERE eventType = 'ShipCombatEvent' AND eventId NOT IN "
         "(SELECT _id FROM BlockShipCombat);"},
        {"crew fight",
         "SELECT _id FROM Block2 WHERE eventType = 'CrewCombatEvent' AND eventId NOT IN "
         "(SELECT _id FROM BlockCrewCombat);"},
        {"data mission",
         "SELECT _id FROM Block2 WHERE eventType = 'MissionConfigEvent' AND eventId NOT IN "
         "(SELECT groupId FROM MissionConfig WHERE option1 IN (1, 14));"},
        {"follow-up block",
         "SELECT _id FROM Block2 WHERE postBlock1Id > 0 AND postBlock1Id NOT IN "
         "(SELECT _id FROM Block2);"},
        {"era",
         "SELECT _id FROM Block2 WHERE (postCode1 = 99 AND postCodeArg1 NOT IN (1, 2, 3, 4, 9, 11, 12)) "
         "OR (postCode2 = 99 AND postCodeArg2 NOT IN (1, 2, 3, 4, 9, 11, 12));"},
        {"group member",
         "SELECT g._id FROM BlockGroup g, (SELECT 1 AS n UNION SELECT 2 UNION SELECT 3 UNION "
         "SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9 UNION "
         "SELECT 10 UNION SELECT 11 UNION SELECT 12 UNION SELECT 13 UNION SELECT 14) k WHERE "
         "(CASE k.n WHEN 1 THEN block1 WHEN 2 THEN block2 WHEN 3 THEN block3 WHEN 4 THEN block4 "
         "WHEN 5 THEN block5 WHEN 6 THEN block6 WHEN 7 THEN block7 WHEN 8 THEN block8 WHEN 9 THEN "
         "block9 WHEN 10 THEN block10 WHEN 11 THEN block11 WHEN 12 THEN block12 WHEN 13 THEN block13 "
         "ELSE block14 END) > 0 AND (CASE k.n WHEN 1 THEN block1 WHEN 2 THEN block2 WHEN 3 THEN "
         "block3 WHEN 4 THEN block4 WHEN 5 THEN block5 WHEN 6 THEN block6 WHEN 7 THEN block7 WHEN 8 "
         "THEN block8 WHEN 9 THEN block9 WHEN 10 THEN block10 WHEN 11 THEN block11 WHEN 12 THEN "
         "block12 WHEN 13 THEN block13 ELSE block14 END) NOT IN (SELECT _id FROM Block2);"},
        {"empty group", "SELECT _id FROM BlockGroup WHERE COALESCE(block1, 0) <= 0;"},
        {"ship fight's block",
         "SELECT _id FROM BlockShipCombat WHERE (preBlockId > 0 AND preBlockId NOT IN (SELECT "
         "_id FROM Block2)) OR (winBlockId > 0 AND winBlockId NOT IN (SELECT _id FROM Block2)) "
         "OR (lossBlockId > 0 AND lossBlockId NOT IN (SELECT _id FROM Block2)) OR (drawBlockId "
         "> 0 AND drawBlockId NOT IN (SELECT _id FROM Block2));"},
        {"crew fight's block",
         "SELECT _id FROM BlockCrewCombat WHERE (preBlockId > 0 AND preBlockId NOT IN (SELECT "
         "_id FROM Block2)) OR (winBlockId > 0 AND winBlockId NOT IN (SELECT _id FROM Block2)) "
         "OR (lossBlockId > 0 AND lossBlockId NOT IN (SELECT _id FROM Block2));"},
        {"crew fighter kind",
         "SELECT _id FROM BlockCrewCombat WHERE crewTypeId NOT IN (SELECT _id FROM "
         "CharacterType);"},
        {"ship captain kind",
         "SELECT _id FROM BlockShipCombat WHERE shipAiType NOT IN (SELECT aiTypeId FROM "
         "ShipTypeAiRoller);"},
        {"line text", "SELECT _id FROM Dialog2 WHERE COALESCE(diagText, '') = '';"},
        {"quest text", "SELECT _id FROM QuestLog2 WHERE COALESCE(title, '') = '' OR COALESCE(desc, '') = '';"},
        {"choice label", "SELECT _id FROM Block2 WHERE COALESCE(blockName, '') = '';"},
    };
    for (const auto& reference : references) {
        const std::vector<int> wrong = data().numbers(reference.sql);
        EXPECT_TRUE(wrong.empty()) << reference.what << " that does not resolve, in rows " << storyIdList(wrong);
    }
    std::vector<int> unknownCinemas;
    for (auto [block, cinema] : data().pairs("SELECT _id, eventId FROM Block2 WHERE eventType = 'CinemaEvent';")) {
        const bool numbered =
            std::count(std::begin(KVStoryIds::kCinemaEvents), std::end(KVStoryIds::kCinemaEvents), cinema) > 0;
        const bool plain = std::count(std::begin(kStoryPlainCinemas), std::end(kStoryPlainCinemas), cinema) > 0;
        if (!numbered && !plain) unknownCinemas.push_back(block);
    }
    EXPECT_TRUE(unknownCinemas.empty()) << "cinematics the game does not have, in blocks "
                                        << storyIdList(unknownCinemas);
}

// The director offers the data's era and vignette rows whenever they pass
// their tests: each waits for a flag that the story sets first, so a galaxy
// between eras rolls the fixed eras until the story has moved on.
TEST_F(StoryCatalogueTest, DataErasAndVignettesWaitForTheStory) {
    const std::vector<int> open = data().numbers(
        "SELECT _id FROM Block2 WHERE eventType IN ('EraEvent', 'VignetteEvent') AND "
        "COALESCE(preState1, 0) <= 0 AND COALESCE(preState2, 0) <= 0 AND COALESCE(preState3, 0) <= 0;");
    EXPECT_TRUE(open.empty()) << "rows the director could roll from the start: " << storyIdList(open);
}

TEST_F(StoryCatalogueTest, EveryPictureAStoryRowNamesIsInTheManifest) {
    assetgen::AssetManifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.load(std::string(KELVARI_SOURCE_DIR) + "/assets/manifest.json", error)) << error;
    const AssetNameCheck check(manifest);
    std::string missing;
    for (const char* sql : {"SELECT DISTINCT pngPath FROM BlockGroup WHERE COALESCE(pngPath, '') <> '';",
                            "SELECT DISTINCT pngPath FROM Dialog2 WHERE COALESCE(pngPath, '') <> '';",
                            "SELECT DISTINCT pngPath FROM MissionConfig WHERE COALESCE(pngPath, '') <> '';"}) {
        for (const std::string& picture : data().texts(sql)) {
            if (!check.accepts(picture)) missing += " \"" + picture + "\"";
        }
    }
    EXPECT_EQ(missing, "") << "pictures the manifest does not provide";
}

// A festival that ends before its bout is fought strikes the bout's mission
// (the festival's end block). The pits' contact then books the crew for the
// stage it was struck at, and only then: a crew paid for its bout already
// has her next offer and gets no second one. Each case plays the blocks a
// player has played (bookings, bouts, payments) on the flags, then the
// festival's end, and reads the bouts the contact offers.
// The laboratory's collapse tells how the fight in its core ended from the
// flags the ways after the vat room wrote: every way must reach it having
// written exactly one of them, and each of them must be some way's.
TEST_F(StoryCatalogueTest, EveryWayThroughTheLaboratorysCoreReachesTheCollapseWithOneOutcome) {
    constexpr int kVatRoom = 5423;
    constexpr int kCollapse = 5422;
    // The trap seen, the crew overpowered, the man in the vat dead, alive.
    const std::set<int> outcomes = {5424, 5434, 5450, 5451};
    const auto edges = storyEdges();
    std::set<int> told;
    std::vector<std::string> wrong;
    std::function<void(int, std::vector<int>)> walk = [&](int block, std::vector<int> path) {
        path.push_back(block);
        if (block == kCollapse) {
            std::set<int> flags;
            for (int played : path) playFlags(played, flags);
            std::vector<int> written;
            for (int outcome : outcomes) {
                if (flags.count(outcome) != 0) written.push_back(outcome);
            }
            if (written.size() == 1)
                told.insert(written.front());
            else
                wrong.push_back(storyIdList(path) + " writes outcomes {" + storyIdList(written) + "}");
            return;
        }
        const auto next = edges.find(block);
        if (next == edges.end() || next->second.empty()) {
            wrong.push_back(storyIdList(path) + " never reaches the collapse");
            return;
        }
        for (int following : next->second) {
            if (std::find(path.begin(), path.end(), following) == path.end()) walk(following, path);
        }
    };
    walk(kVatRoom, {});
    for (const std::string& way : wrong) ADD_FAILURE() << "the way " << way;
    EXPECT_EQ(told, outcomes);
}

TEST_F(StoryCatalogueTest, AFestivalMissedIsOfferedAgain) {
    struct Played {
        const char* what;
        std::vector<int> blocks;  // bookings, bouts and payments, in order
        std::set<int> offered;    // the bouts booked again after the festival
    };
    const Played cases[] = {
        {"the first festival missed", {2205}, {2210}},
        {"the first bout lost in the ring", {2205, 2211}, {2210}},
        {"the first bout fought and paid", {2205, 2210, 2218}, {}},
        {"the second festival missed", {2205, 2218, 2207}, {2211}},
        {"the semi-final missed", {2205, 2218, 2207, 2219, 2209}, {2212}},
        {"the championship missed", {2205, 2218, 2207, 2219, 2209, 2220, 2239}, {2213}},
        {"the championship booked again and missed", {2205, 2218, 2207, 2219, 2209, 2220, 2239, 2258}, {2213}},
        {"the championship fought and paid", {2205, 2218, 2207, 2219, 2209, 2220, 2239, 2216, 2231}, {}},
    };
    for (const Played& played : cases) {
        std::set<int> flags;
        for (int block : played.blocks) playFlags(block, flags);
        EXPECT_EQ(boutsOfferedAfterTheFestival(flags), played.offered) << played.what;
    }
}

}  // namespace

// The first story's choice box at the first landing: its first choice, which
// key 1 (or A) takes when pressed out of habit, is the job the council named
// (the code that makes the arbiter's escort the prince's); the choice that
// drops the commission for good stands last, behind the one that refuses
// only the tour.
TEST(FirstStoryChoices, TheFirstChoiceTakesTheJobAndTheRefusalsComeLast) {
    PackagedGameData data("first_story_choices");
    ASSERT_TRUE(data.isOpen()) << data.error();
    const std::vector<int> codes = data.numbers(
        "SELECT Block2.postCode1 FROM BlockGroup JOIN Block2 ON Block2._id IN (block1, block2, block3, block4, "
        "block5, block6) WHERE BlockGroup._id = 5003 ORDER BY CASE Block2._id WHEN block1 THEN 1 WHEN block2 THEN 2 "
        "WHEN block3 THEN 3 WHEN block4 THEN 4 WHEN block5 THEN 5 ELSE 6 END;");
    ASSERT_EQ(codes.size(), 6u);
    EXPECT_EQ(codes.front(), 5002) << "the first choice takes the job";
    EXPECT_EQ(codes[4], 5007) << "the tour refused, the commission kept";
    EXPECT_EQ(codes.back(), 5003) << "the commission dropped for good";
}

// The remarks crew members make about their traits, the quadrant, the planet
// below and the zone: which line set answers, the fallbacks, and the order
// and size of every draw, with scripted dice.
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "models/KVECrewDice.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "rules/ModelWords.h"

namespace {

// Dice that answer from a script and record every question: from1(n) as n,
// a coin as 0. An exhausted script answers 1 or true and fails the test.
class ChatterDice : public KVECrewDice {
public:
    // Inside the parentheses of the initialisers the names mean the parameters, which hide the
    // fields. With no coins given, any coin toss fails the test.
    ChatterDice(std::deque<int> draws, std::deque<bool> coins = {})
        : draws(std::move(draws)), coins(std::move(coins)) {}
    // Answers are taken from the front and removed, so whatever remains at the end is a draw that
    // was never made.
    std::deque<int> draws;
    std::deque<bool> coins;
    // Draws and coins share one list, which keeps their order relative to each other. For example,
    // 4, 5, 0 means a draw of four, a draw of five and then a coin.
    std::vector<int> asked;
    int from1(int n) override {
        // The question is noted before the script is looked at, so an unexpected draw shows up in
        // the list too.
        asked.push_back(n);
        EXPECT_FALSE(draws.empty()) << "unexpected from1(" << n << ")";
        // EXPECT_FALSE does not stop the function, so it must leave here: front() on an empty
        // deque is undefined. The 1 lets the remark finish and the other checks still run.
        if (draws.empty()) return 1;
        const int value = draws.front();
        draws.pop_front();
        // These two check the script against the question. An answer above n would mean that the
        // case expected a larger set of lines than the one asked for.
        EXPECT_GE(value, 1);
        EXPECT_LE(value, n);
        return value;
    }
    bool coin() override {
        asked.push_back(0);
        EXPECT_FALSE(coins.empty()) << "unexpected coin";
        if (coins.empty()) return true;
        const bool value = coins.front();
        coins.pop_front();
        return value;
    }
    int halfPlusRandomHalf(int x) override {
        ADD_FAILURE() << "remarks never roll initiative";
        return x;
    }
    // Together with the failures on an empty script, this proves that exactly the scripted number
    // of draws and coins was used.
    bool spent() const { return draws.empty() && coins.empty(); }
};

// Dice that always answer 1 and true, for sweeping many ids.
class FirstDice : public KVECrewDice {
public:
    // Nothing is recorded or checked here, so this suits tests that care whether a line exists and
    // not which dice led to it.
    int from1(int) override { return 1; }
    bool coin() override { return true; }
    int halfPlusRandomHalf(int x) override { return x; }
};

class CrewChatterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pool is purged before and after each test, so pooled objects of one test do not
        // carry over to the next.
        engine::CCPoolManager::purgePoolManager();
        installModelWords();  // the faction names and mottoes of the lines
    }
    void TearDown() override { engine::CCPoolManager::purgePoolManager(); }

    // A member with at most one trait (0 = none), so the trait pick is fixed.
    static KVEGameCharacterModel* member(int traitId, int crewType = 3, int jobType = 0, int faction = 0) {
        KVEGameCharacterModel* result = KVEGameCharacterModel::create();
        result->setCrewTypeId(crewType);
        result->setJobType(jobType);
        result->setFactionId(faction);
        // Trait 0 adds nothing, which leaves the list empty. With a single trait no draw is needed
        // to choose among several.
        if (traitId != 0) {
            KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
            trait->setTraitId(traitId);
            result->getTraits()->addObject(trait);
        }
        return result;
    }
    // The id is a parameter here, unlike in the two helpers below, because one test needs a rumor
    // that is unusable for its id and not for its type.
    static KVERumorQuadrantModel* quadrantRumor(int id, int type) {
        KVERumorQuadrantModel* rumor = KVERumorQuadrantModel::create();
        rumor->setId(id);
        rumor->setRumorType(type);
        return rumor;
    }
    static KVERumorPlanetModel* planetRumor(int type) {
        // Type 0 stands for no rumor at all and gives null. That differs from a rumor whose type
        // has no lines, which the tests cover with a real object.
        if (type == 0) return nullptr;
        KVERumorPlanetModel* rumor = KVERumorPlanetModel::create();
        rumor->setId(7);
        rumor->setRumorType(type);
        return rumor;
    }
    static KVERumorZoneModel* zoneRumor(int type) {
        if (type == 0) return nullptr;
        KVERumorZoneModel* rumor = KVERumorZoneModel::create();
        rumor->setId(3);
        rumor->setRumorType(type);
        return rumor;
    }
};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(CrewChatterTest, EveryListedTraitHasALineAndNoOtherDoes) {
    std::set<int> listed;
    for (int id = 1; id <= 110; ++id) listed.insert(id);
    for (int id = 137; id <= 150; ++id) listed.insert(id);
    for (int id : {112, 113, 114, 130, 152, 164, 170, 172, 180, 181, 182,
                   184, 185, 187, 188, 189, 190, 195, 201, 202, 211, 212}) {
        listed.insert(id);
    }
    // The sweep starts at 0, a member without traits, and runs past the highest listed id, so gaps
    // such as 111 and ids above 212 are shown to be silent.
    for (int id = 0; id <= 230; ++id) {
        FirstDice dice;
        const std::string line = member(id)->traitChatter(dice);
        // Comparing the two truths catches both errors, a listed trait without a line and an
        // unlisted trait that speaks.
        EXPECT_EQ(listed.count(id) == 1, !line.empty()) << "trait " << id;
    }
}

// Each case scripts just the dice its path should use. An officer with trait 100 draws between two
// lines, while crew with the same trait has one line and draws nothing.
TEST_F(CrewChatterTest, TraitLinesChooseByRoleJobAndDice) {
    struct Case {
        const char* label;
        int trait;
        int crewType;
        int job;
        std::deque<int> draws;
        std::deque<bool> coins;
        bool empty;
    };
    const std::vector<Case> cases = {
        {"obedient captain", 13, 1, 0, {}, {}, false},    {"obedient officer", 13, 2, 0, {}, {}, false},
        {"obedient crew", 13, 3, 0, {}, {}, false},       {"obedient other", 13, 7, 0, {}, {}, false},
        {"listener other", 25, 4, 0, {}, {}, true},       {"loyal other", 75, 0, 0, {}, {}, true},
        {"driven other", 101, 9, 0, {}, {}, true},        {"reveres captain", 100, 1, 0, {}, {}, true},
        {"reveres officer 1", 100, 2, 0, {1}, {}, false}, {"reveres officer 2", 100, 2, 0, {2}, {}, false},
        {"reveres crew", 100, 3, 0, {}, {}, false},       {"rugged heads", 20, 3, 0, {}, {true}, false},
        {"rugged tails", 20, 3, 0, {}, {false}, false},   {"death wish 1", 94, 3, 0, {1}, {}, false},
        {"death wish 2", 94, 3, 0, {2}, {}, false},       {"death wish 3", 94, 3, 0, {3}, {}, false},
        {"spatial pilot", 67, 3, 24, {}, {}, false},      {"spatial other", 67, 3, 5, {}, {}, false},
        {"acrobatic heads", 61, 3, 0, {}, {true}, false}, {"acrobatic tails", 61, 3, 0, {}, {false}, false},
        {"hates faction", 111, 3, 0, {}, {}, true},
    };
    // Lines are kept under their labels for the comparisons below, so each label in the table must
    // be unique or a later case would replace an earlier line.
    std::map<std::string, std::string> lines;
    for (const Case& c : cases) {
        // The dice get copies of the scripts, since they use them up and the table is constant.
        ChatterDice dice(c.draws, c.coins);
        const std::string line = member(c.trait, c.crewType, c.job)->traitChatter(dice);
        EXPECT_EQ(c.empty, line.empty()) << c.label;
        EXPECT_TRUE(dice.spent()) << c.label << ": every scripted draw is made";
        lines[c.label] = line;
    }
    // The labels must be spelled as in the table, because operator[] answers an unknown one with a
    // new empty line. Each pair differs in one thing only: the role, the draw, the coin or the
    // job.
    for (auto pair :
         {std::make_pair("obedient captain", "obedient officer"), std::make_pair("obedient officer", "obedient crew"),
          std::make_pair("reveres officer 1", "reveres officer 2"), std::make_pair("reveres officer 2", "reveres crew"),
          std::make_pair("rugged heads", "rugged tails"), std::make_pair("death wish 1", "death wish 2"),
          std::make_pair("death wish 2", "death wish 3"), std::make_pair("spatial pilot", "spatial other")}) {
        EXPECT_NE(lines[pair.first], lines[pair.second]) << pair.first << " / " << pair.second;
    }
    // A crew type outside the three roles speaks as crew where it speaks at
    // all, and the acrobat's coin changes nothing.
    EXPECT_EQ(lines["obedient crew"], lines["obedient other"]);
    EXPECT_EQ(lines["acrobatic heads"], lines["acrobatic tails"]);
}

TEST_F(CrewChatterTest, NoTraitsMeansNoTraitLineAndAGeneralQuadrantLine) {
    // This script holds no answers, so any question would fail the test. The check on asked below
    // says the same directly.
    ChatterDice silent({});
    EXPECT_EQ("", member(0)->traitChatter(silent));
    EXPECT_TRUE(silent.asked.empty());

    struct Case {
        int draw;
        const char* line;
    };
    // Draws 1 and 9 are the two ends of the nine general lines, and 3 lies between them.
    for (const Case& c : {Case{1, "Always credits to be made in the exchange."}, Case{3, "The void has no mercy."},
                          Case{9, "Much of the history of the human race is lost or distorted."}}) {
        ChatterDice dice({c.draw});
        EXPECT_EQ(c.line, member(0)->quadrantChatter(nullptr, dice));
        EXPECT_EQ(std::vector<int>{9}, dice.asked);
    }
}

TEST_F(CrewChatterTest, QuadrantRumorPicksFromItsTypesLines) {
    struct Case {
        int type;
        // The size of the set, which must equal the n of the single draw made for this rumor type.
        int count;
        int draw;
        const char* line;  // null: any line of the set
    };
    const Case cases[] = {
        {2, 3, 1, "This quadrant is crawling with faction military, all looking for a fight."},
        {2, 3, 2, "We must stay alert -- this quadrant is heavily patrolled by faction military ships."},
        {2, 3, 3, "Tensions are running hot, the local military is on high alert."},
        {1, 5, 5, "Local trade here is crumbling under the recent pirate onslaught."},
        {3, 5, 1, "Our scans are picking up xeno sign, debris and radiation bands. This quadrant is infested."},
        {4, 5, 5, "You can almost hear the clink of credits in the void."},
        {5, 5, 3, "The quadrant is bustling with traders and credits."},
        {6, 6, 6, "We are in the eye of the storm, have to move quickly or suffer consequences."},
        {8, 5, 2, "These xeno have lain dormant for ages, waiting to swarm."},
        {9, 5, 3, "I hope our navigators manage a safe course through this xeno infested quadrant."},
        {9, 5, 1, nullptr},
    };
    for (const Case& c : cases) {
        ChatterDice dice({c.draw});
        // Trait 4 has a line of its own, so getting the rumor's line also shows that the rumor is
        // tried before the traits.
        const std::string line = member(4)->quadrantChatter(quadrantRumor(12, c.type), dice);
        EXPECT_EQ(std::vector<int>{c.count}, dice.asked) << "type " << c.type;
        if (c.line != nullptr) {
            EXPECT_EQ(c.line, line);
        } else {
            // This row does not fix the whole line, only that it contains this word.
            EXPECT_TRUE(contains(line, "Murk")) << line;
        }
    }
}

TEST_F(CrewChatterTest, QuadrantWithoutUsableRumorFallsToTheTraits) {
    // The trait's own line is fetched first as the reference; the loop then expects the same words
    // from the quadrant remark.
    FirstDice first;
    const std::string traitLine = member(4)->traitChatter(first);
    // Types 7 and 10 have no lines, and type 2 has lines but is passed over for its id of -1. The
    // cast is needed because a braced list takes one element type, and a bare nullptr has a type
    // of its own.
    for (KVERumorQuadrantModel* rumor : {quadrantRumor(12, 7), quadrantRumor(12, 10), quadrantRumor(-1, 2),
                                         static_cast<KVERumorQuadrantModel*>(nullptr)}) {
        // Passing over a rumor must cost no draw, so the script is empty.
        ChatterDice dice({});
        EXPECT_EQ(traitLine, member(4)->quadrantChatter(rumor, dice));
        EXPECT_TRUE(dice.asked.empty());
    }
    // A trait without a line still ends in a general line.
    ChatterDice dice({2});
    // Both earlier sources fail here: rumor type 7 has no lines and neither has trait 111. Only
    // then is a general line drawn, the second one.
    EXPECT_EQ("Almost every important grav has something they will pay a Kelvari to do.",
              member(111)->quadrantChatter(quadrantRumor(12, 7), dice));
}

// The cases fill these fields by position, so their order must not change without changing the
// table.
struct PlanetFixture {
    int type;
    int size;
    int atmosphere;
    int danger;
    int faction;
    // The two cases with trait 23 show its effect: 1 gives the remark of having been here before,
    // 0 the one of never having seen the place.
    int known;
};

// The first draw, out of 3, chooses between the rumor, the planet and the traits. For the planet a
// second draw, out of 5, sets where to start: 1 is the type, 2 the size, 3 the atmosphere and 5
// the faction. A side without a line passes on to a later one.
TEST_F(CrewChatterTest, OrbitRemarkFollowsItsStepsAndDraws) {
    struct Case {
        const char* label;
        PlanetFixture planet;
        int rumor;  // system condition type, 0 = none
        int trait;
        int crewType;
        int memberFaction;
        std::deque<int> draws;
        std::vector<int> asked;  // from1 sizes in order (0 = a coin)
        const char* part;        // a piece of the line
    };
    // In the second case, draw 1 of 3 picks the rumor, whose type 4 has no lines. Draw 1 of 5 then
    // starts at the planet's type, and draw 2 of 2 takes the line about glaciers. Size 7,
    // atmosphere 5 and danger 5 are values without a remark, used to make a case pass on.
    const Case cases[] = {
        {"storm rumor", {1, 3, 5, 5, 1, 0}, 13, 0, 3, 0, {1, 2}, {3, 3}, "radiation storm"},
        {"rumor without lines goes to the planet", {1, 9, 5, 5, 1, 0}, 4, 0, 3, 0, {1, 1, 2}, {3, 5, 2}, "glaciers"},
        {"ice world", {1, 3, 5, 5, 1, 0}, 0, 0, 3, 0, {2, 1, 1}, {3, 5, 2}, "ice world"},
        {"ocean world speaks by role", {6, 3, 5, 5, 1, 0}, 0, 0, 2, 0, {2, 1}, {3, 5}, "Landing zones"},
        {"ocean world, unknown role: general",
         {6, 3, 5, 5, 1, 0},
         0,
         0,
         7,
         0,
         {2, 1, 4},
         {3, 5, 6},
         "Scans are steady"},
        {"radiation world", {10, 3, 5, 5, 1, 0}, 0, 0, 3, 0, {2, 1}, {3, 5}, "Radiation world"},
        {"tiny world, officer", {1, 1, 5, 5, 1, 0}, 0, 0, 2, 0, {2, 2}, {3, 5}, "Hardly worth a landing"},
        {"tiny world, crew", {1, 1, 5, 5, 1, 0}, 0, 0, 3, 0, {2, 2}, {3, 5}, "walk around it"},
        {"odd size falls to atmosphere", {1, 7, 3, 5, 1, 0}, 0, 0, 3, 0, {2, 2}, {3, 5}, "Thin air"},
        {"extreme air, pilot", {1, 7, 10, 5, 1, 0}, 0, 0, 3, 0, {2, 3}, {3, 5}, "Extreme atmosphere"},
        {"odd air falls to danger", {1, 7, 5, 9, 1, 0}, 0, 0, 3, 0, {2, 3}, {3, 5}, "deadly"},
        {"own faction", {1, 7, 5, 5, 5, 0}, 0, 0, 3, 5, {2, 5, 1}, {3, 5, 3}, "Javat"},
        {"other faction", {1, 7, 5, 5, 5, 0}, 0, 0, 3, 2, {2, 4, 4}, {3, 5, 4}, "Javat"},
        {"unknown type goes to the traits", {13, 3, 5, 5, 1, 1}, 0, 23, 3, 0, {2, 1}, {3, 5}, "been here before"},
        {"faction outside 0-9 goes to the traits", {1, 7, 5, 5, 11, 0}, 0, 23, 3, 0, {2, 5}, {3, 5}, "never seen"},
        {"trait step", {1, 3, 5, 5, 1, 0}, 0, 28, 3, 0, {3}, {3}, "Light gravity"},
        {"ex-military over a faction world", {1, 3, 5, 5, 3, 0}, 0, 72, 3, 0, {3}, {3}, "Rychart patrols"},
        {"ex-military over an unheld world", {1, 3, 5, 5, 0, 0}, 0, 72, 3, 0, {3}, {3}, "faction fleet"},
        {"other trait speaks for itself", {1, 3, 5, 5, 1, 0}, 0, 20, 3, 0, {3}, {3, 0}, "worse rocks"},
        {"no traits: general", {1, 3, 5, 5, 1, 0}, 0, 0, 3, 0, {3, 6}, {3, 6}, "Whatever's down there"},
    };
    for (const Case& c : cases) {
        KVEMapPlanetModel* planet = KVEMapPlanetModel::create();
        planet->setType(c.planet.type);
        planet->setSize(c.planet.size);
        planet->setAtmosphere(c.planet.atmosphere);
        planet->setDanger(c.planet.danger);
        planet->setFactionId(c.planet.faction);
        planet->setKnownPlanetCount(c.planet.known);
        // One coin is given to every case, though only the one with trait 20 tosses it.
        ChatterDice dice(c.draws, {true});
        // Every case uses job 24, the same as the spatial pilot case above; the remark on extreme
        // air is labelled as a pilot's.
        const std::string line =
            member(c.trait, c.crewType, 24, c.memberFaction)->orbitChatter(*planet, planetRumor(c.rumor), dice);
        // This compares the number, the order and the sizes of the draws, so a remark that reaches
        // the right words by another path still fails.
        EXPECT_EQ(c.asked, dice.asked) << c.label;
        // spent() would be wrong here, because the spare coin is left over in nearly all cases.
        EXPECT_TRUE(dice.draws.empty()) << c.label;
        EXPECT_TRUE(contains(line, c.part)) << c.label << ": " << line;
    }
}

// Filled by position in the cases, like PlanetFixture. Economy 10 and law 6 give no remark, so a
// case can use them to pass on to the rating it is about.
struct ZoneFixture {
    int type;
    int econ;
    int law;
    int spice;
    int starport;
    int military;
    int explorer;
    int faction;
};

// The first draw, out of 4, picks the rumor, the zone, the traits or the faction, in that order.
// For the zone a draw out of 5 sets the start: 1 is the economy, 4 the military or the starport,
// and 5 the zone type. Type 9 uses the second draw for remarks of its own.
TEST_F(CrewChatterTest, ZoneRemarkFollowsItsStepsAndDraws) {
    struct Case {
        const char* label;
        ZoneFixture zone;
        int rumor;
        int trait;
        int memberFaction;
        std::deque<int> draws;
        std::deque<bool> coins;
        std::vector<int> asked;
        const char* part;  // "" with empty: the remark is empty
        bool empty;
    };
    // In the case of starport on tails, 2 of 4 picks the zone and 4 of 5 the port step, where
    // tails passes over military 8 for starport 9. The station of type 10 goes to its yards
    // without a coin. Trait 3 under law 8 hands on to the faction, where 2 of 4 gives a line for
    // the member's own kind.
    const Case cases[] = {
        {"boom rumor", {1, 10, 6, 5, 5, 5, 5, 1}, 9, 0, 0, {1, 5}, {}, {4, 5}, "Busy port", false},
        {"embargo rumor", {1, 10, 6, 5, 5, 5, 5, 1}, 3, 0, 0, {1, 2}, {}, {4, 4}, "smugglers", false},
        {"rumor without lines", {1, 2, 6, 5, 5, 5, 5, 1}, 10, 0, 0, {1, 1}, {}, {4, 5}, "awful economy", false},
        {"wild caches", {9, 0, 0, 0, 0, 0, 9, 0}, 0, 0, 0, {2, 1}, {}, {4, 5}, "buried caches", false},
        {"wild explorer", {9, 0, 0, 0, 0, 0, 9, 0}, 0, 0, 0, {2, 2}, {}, {4, 5}, "Very rich ground", false},
        {"station economy", {10, 20, 6, 5, 5, 5, 5, 1}, 0, 0, 0, {2, 1}, {}, {4, 5}, "trade hub", false},
        {"quiet economy falls to law",
         {1, 10, 9, 5, 5, 5, 5, 1},
         0,
         0,
         0,
         {2, 1},
         {},
         {4, 5},
         "Extreme trade law",
         false},
        {"and on to spice", {1, 10, 6, 6, 5, 5, 5, 1}, 0, 0, 0, {2, 1}, {}, {4, 5}, "real spice hall", false},
        {"military on heads", {1, 10, 6, 5, 5, 8, 5, 1}, 0, 0, 0, {2, 4}, {true}, {4, 5, 0}, "fortress", false},
        {"starport on tails", {1, 10, 6, 5, 9, 8, 5, 1}, 0, 0, 0, {2, 4}, {false}, {4, 5, 0}, "refit", false},
        {"station starport", {10, 10, 6, 5, 7, 8, 5, 1}, 0, 0, 0, {2, 4}, {}, {4, 5}, "station yards", false},
        {"nothing rated falls to the type",
         {3, 10, 6, 11, 5, 11, 5, 1},
         0,
         0,
         0,
         {2, 1},
         {false, true},
         {4, 5, 0, 0},
         "Mining town",
         false},
        {"high tech names the faction",
         {6, 10, 6, 5, 5, 5, 5, 5},
         0,
         0,
         0,
         {2, 5},
         {false},
         {4, 5, 0},
         "All of Javat's marvelous technology is on display all around me.",
         false},
        {"luxury second line",
         {7, 10, 6, 5, 5, 5, 5, 5},
         0,
         0,
         0,
         {2, 5, 2},
         {false},
         {4, 5, 0, 2},
         "Fancy shops",
         false},
        {"unknown type goes to the traits", {11, 10, 6, 5, 5, 5, 5, 1}, 0, 0, 0, {2, 5}, {}, {4, 5}, "", true},
        {"trait speaks of the zone", {9, 0, 0, 0, 0, 0, 0, 0}, 0, 26, 0, {3}, {}, {4}, "Untamed ground", false},
        {"seedy in a strict port hands to the faction",
         {1, 10, 8, 5, 5, 5, 5, 2},
         0,
         3,
         2,
         {3, 2},
         {},
         {4, 4},
         "Our own kind",
         false},
        {"own faction", {1, 10, 8, 5, 5, 5, 5, 8}, 0, 0, 8, {4, 3}, {}, {4, 4}, "Alta Mesa", false},
        {"other faction", {1, 10, 8, 5, 5, 5, 5, 8}, 0, 0, 1, {4, 1}, {}, {4, 4}, "Alta Mesa territory", false},
        {"faction without lines", {1, 10, 8, 5, 5, 5, 5, 12}, 0, 0, 1, {4}, {}, {4}, "", true},
    };
    // Unlike the orbit remark, this one has no general line to end on: a member without traits in
    // a zone of unknown type says nothing, and that is the expected result.
    for (const Case& c : cases) {
        KVEMapZoneModel* zone = KVEMapZoneModel::create();
        zone->setZoneType(c.zone.type);
        zone->setEconRating(c.zone.econ);
        zone->setLawType(c.zone.law);
        zone->setSpiceRating(c.zone.spice);
        zone->setStarportRating(c.zone.starport);
        zone->setMilitaryRating(c.zone.military);
        zone->setExplorerRating(c.zone.explorer);
        // The table has one column for both ratings. The wild zones set it to 9, and the second
        // draw decides whether the caches or the rich ground are spoken of.
        zone->setCacheRating(c.zone.explorer);
        zone->setFactionId(c.zone.faction);
        ChatterDice dice(c.draws, c.coins);
        // The member has crew type 3 and job 0 in every case, so only the trait and the faction
        // differ between speakers.
        const std::string line = member(c.trait, 3, 0, c.memberFaction)->zoneChatter(*zone, zoneRumor(c.rumor), dice);
        EXPECT_EQ(c.asked, dice.asked) << c.label;
        // Each case lists exactly the coins it needs, so draws and coins can both be required to
        // run out.
        EXPECT_TRUE(dice.spent()) << c.label;
        EXPECT_EQ(c.empty, line.empty()) << c.label << ": " << line;
        EXPECT_TRUE(contains(line, c.part)) << c.label << ": " << line;
    }
}

}  // namespace

/*
 * Checks how crew are recruited and what happens on arrival in port, by running the activity on a
 * real game database with a fake region map that records its effects. Most tests set a seed, run
 * the rule, set the same seed again and repeat the expected draws by hand, then compare the stored
 * rows with that replay. One further draw after both runs shows whether they used the same amount
 * of the random sequence. The replay must therefore follow the order of draws in the rules
 * exactly. A second fixture also installs a recorder for the reports on rumors and talents.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "db/storage/CppSQLite3Query.h"
#include "engine/CCDictionary.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/CharacterNames.h"
#include "models/GameRandom.h"
#include "rules/PortraitParts.h"
#include "rules/RecruitTraits.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/activity/KVMapGameActivity.h"

namespace {

// The zone's ratings are the bases of the attribute draws in checkRecruit, and its name ends the
// expected log entries. Changing a number here means changing the replay as well.
const char* const kGalaxyRowsMapGameActivity = R"sql(
INSERT INTO MapQuadrant VALUES (1, 'Alpha', 1, 1, 1);
INSERT INTO MapPlanet VALUES (1, 1, 1, 'Prime', 1, 3, 1, 4, 1, 0);
INSERT INTO MapZone VALUES (1, 'Prime Port', 1, 1, 5, 4, 2, 1, 1, 2, 3, 3, 0, 1, 0, 2, 1, 1, 0);
)sql";

// The current turn, expected in the new member's created and pay turns, in the log and as the turn
// a talent was used.
const int kTurn = 40;
const int kSeed = 4242;
// A recruit must not share the captain's face, so this value is passed to the head draw as the one
// to leave out.
const int kCaptainFace = 2;

// Numbered from 1 so that randomFrom1(6) can serve directly as an index; slot 0 of the attribute
// arrays stays unused. This is not the order in which a recruit's attributes are drawn.
enum Attribute { Strength = 1, Quickness, Fortitude, Wisdom, Charisma, Resilience };

// What one recruit should become, with the level bonuses written out from
// the rules' tables.
struct Recruit {
    const char* label;
    int job, level, faction;
    bool officer;
    bool useTalents;
    // expected
    int storedFaction, storedLevel, status, crewKind, payRate, experience, jobLevel;
    Attribute primary, secondary;
    // Points added to the primary and the secondary attribute, then the number of random picks
    // that raise an attribute by 2.
    int p, s, n;
    const char* role;
    const char* jobName;
};

class KVMapGameActivityTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        openGame(kGalaxyRowsMapGameActivity);
        // Earlier people leave the two tables' id sequences apart, so equal
        // ids of a new member's two rows are no coincidence.
        game.sql().execute("INSERT INTO Character (characterId, level) VALUES (1, 1), (3, 1), (3, 1);");
        // Three rows went into Character and one goes in here, so the next free ids of the two
        // tables differ unless the recruiting code sets them.
        game.sql().execute(
            "INSERT INTO GameCharacter (_id, gameCharacterId, gameShipId, crewTypeId, faceId) "
            "VALUES (1, 1, 1, 1, 2);");
        map = std::make_unique<FakeRegionMap>(&game, 1);
        map->ship.getCaptain()->setFaceId(kCaptainFace);
        gameData = KVXGameDataModel::create();
        gameData->setTurn(kTurn);
        KVGameContext running;
        running.gameDb = &game;
        running.dataDb = &data;
        running.gameData = gameData;
        // The activity keeps working on this map through a plain pointer while the fixture owns
        // it, so the map has to exist for as long as a test uses the activity.
        activity.adoptGameState(running, map.get());
        // The map needs the same data as the activity, because some tests recruit by calling the
        // map directly.
        map->dataDb = &data;
        map->gameData = gameData;
        world = game.readMapPlanetById(1);
        zone = game.readMapZone(1);
        // The portrait counts are globals shared by the whole test program. They are saved here
        // and set to small known numbers, so the outfit and head draws do not depend on what
        // another test left behind.
        saved = {MaleOutfits, FemaleOutfits, MaleHeads, FemaleHeads};
        MaleOutfits = 6;
        FemaleOutfits = 5;
        MaleHeads = 4;
        FemaleHeads = 3;
    }

    void TearDown() override {
        // The indexes follow the order in which SetUp filled the array.
        MaleOutfits = saved[0];
        FemaleOutfits = saved[1];
        MaleHeads = saved[2];
        FemaleHeads = saved[3];
        // The map holds pointers to the databases, so it is dropped before the base class tears
        // down.
        map.reset();
        GameTest::TearDown();
    }

    // Draws the bonus first and the rating second. They are separate statements because C++ does
    // not fix the order of two calls within one sum, and swapping them would change the values.
    // With a bonus of 2 and a rating of 4 the result is 16; the cap is 30.
    int attribute(int bonusRange, int base) {
        const int bonus = randomFrom1(bonusRange);
        const int rating = randomFrom1(base);
        return std::min(30, 10 + bonus + rating);
    }

    // Replays the recruit's draws in the documented order and checks the
    // stored rows against them.
    void checkRecruit(const Recruit& r) {
        SCOPED_TRACE(r.label);
        setRandomSeed(kSeed);
        const int id = activity.recruitCrewMember(r.job, r.level, r.faction, r.officer, world, zone, r.useTalents);
        // A fingerprint of the generator's position: if the recruit made one draw more or fewer
        // than the replay, the draw at the same point there would not match.
        const int drawAfterRecruit = randomBelow(32768);

        setRandomSeed(kSeed);
        // From here to the traits the order of the statements is the order of draws under test;
        // moving one shifts the values of those after it.
        const bool male = randomCoin();
        const int outfit = randomOutfitId(r.job, male, -1);
        const int head = randomHeadId(r.job, male, kCaptainFace);
        const std::string first = randomFirstName(male ? 1 : 0);
        // The family name depends on the stored faction, not on the one asked for: the officer of
        // faction 12 is named as one of faction 0.
        const std::string name = first + " " + randomFamilyName(r.storedFaction);
        // Officers get a bonus draw of up to 2. Crew pass 0 but still go through the same call,
        // which keeps both paths alike.
        const int range = r.officer ? 2 : 0;
        std::array<int, 7> att{};
        // Quickness is drawn before Strength, the reverse of their numbers in the enum.
        att[Quickness] = attribute(range, 3);  // population
        att[Strength] = attribute(range, 4);   // max(military 2, danger 4)
        att[Fortitude] = attribute(range, 4);
        att[Wisdom] = attribute(range, 1 + 2);  // government + law
        att[Charisma] = attribute(range, 5);    // economy
        att[Resilience] = attribute(range, 8);  // twice the danger
        // The level points come after all six draws and are capped at 30 again, one attribute at a
        // time.
        att[r.primary] = std::min(30, att[r.primary] + r.p);
        att[r.secondary] = std::min(30, att[r.secondary] + r.s);
        for (int i = 0; i < r.n; ++i) {
            // The same attribute can be picked more than once, so this is a reference and the
            // raises add up.
            int& boosted = att[randomFrom1(6)];
            // Limiting to 28 before adding 2 keeps the result at 30 or below: 27 becomes 29, while
            // 29 and 30 both end at 30.
            boosted = std::min(boosted, 28) + 2;
        }
        // A scratch member that has just its job, used to repeat the skill draws; its skills are
        // the expected ones for the stored row.
        KVEGameCharacterModel* skills = KVEGameCharacterModel::create();
        skills->setJobType(r.job);
        game.rollCrewJobType(skills);
        // The traits are drawn last, after the skills.
        const std::array<int, 3> traits = rollRecruitTraits(*zone, false, r.job);
        EXPECT_EQ(randomBelow(32768), drawAfterRecruit) << "a different number of draws";

        // One member: both rows under one id, its job and traits under it too.
        EXPECT_EQ(id, game.queryInt("SELECT MAX(_id) FROM Character;"));
        EXPECT_EQ(game.queryInt("SELECT COUNT(*) FROM GameCharacter WHERE _id = " + std::to_string(id) +
                                " AND gameCharacterId = " + std::to_string(id) + ";"),
                  1);
        CppSQLite3Query c =
            game.sql().query(("SELECT * FROM Character WHERE _id = " + std::to_string(id) + ";").c_str());
        ASSERT_FALSE(c.atEnd());
        // Generated recruits share this character id, while their own row id tells them apart.
        EXPECT_EQ(c.getInt("characterId", -1), 2);
        EXPECT_EQ(c.getInt("level", -1), r.storedLevel);
        EXPECT_EQ(c.getInt("status", -1), r.status);
        EXPECT_EQ(c.getInt("experience", -1), r.experience);

        CppSQLite3Query g =
            game.sql().query(("SELECT * FROM GameCharacter WHERE _id = " + std::to_string(id) + ";").c_str());
        ASSERT_FALSE(g.atEnd());
        EXPECT_STREQ(g.getString("displayName", ""), name.c_str());
        EXPECT_EQ(g.getInt("crewSkinId", -1), outfit);
        EXPECT_EQ(g.getInt("faceId", -1), head);
        // The expected head above comes from the same helper the rules may use, so this line
        // checks separately that the captain's face was left out.
        EXPECT_NE(g.getInt("faceId", -1), kCaptainFace);
        EXPECT_EQ(g.getInt("skinAccessoryId", -1), 0);
        EXPECT_EQ(g.getInt("storyCharacterId", -1), 0);
        EXPECT_EQ(g.getInt("factionId", -1), r.storedFaction);
        EXPECT_EQ(g.getInt("gameShipId", -1), 1);
        EXPECT_EQ(g.getInt("homeMapZoneId", -1), 1);
        EXPECT_EQ(g.getInt("createdTurn", -1), kTurn);
        // Pay is counted from the turn of recruiting.
        EXPECT_EQ(g.getInt("payTurn", -1), kTurn);
        EXPECT_EQ(g.getInt("payRate", -1), r.payRate);
        EXPECT_EQ(g.getInt("crewTypeId", -1), r.crewKind);
        EXPECT_EQ(g.getInt("jobType", -1), r.job);
        EXPECT_EQ(g.getInt("attQuickness", -1), att[Quickness]);
        EXPECT_EQ(g.getInt("attStrength", -1), att[Strength]);
        EXPECT_EQ(g.getInt("attFortitude", -1), att[Fortitude]);
        EXPECT_EQ(g.getInt("attWisdom", -1), att[Wisdom]);
        EXPECT_EQ(g.getInt("attCharisma", -1), att[Charisma]);
        EXPECT_EQ(g.getInt("attResilience", -1), att[Resilience]);
        for (const char* skill :
             {"skLightFirearms", "skHeavyFirearms", "skMelee", "skEvasion", "skTactics", "skStealth", "skRepair",
              "skDoctor", "skCommand", "skNegotiate", "skIntimidate", "skExplorer", "skPilot", "skGunnery"}) {
            KVEGameCharacterModel* expected = skills;
            const std::string key = skill;
            // A column without a branch below keeps 0 as its expected value, so a skill added to
            // the list needs a branch too.
            int value = 0;
            if (key == "skLightFirearms")
                value = expected->getSkLightFirearms();
            else if (key == "skHeavyFirearms")
                value = expected->getSkHeavyFirearms();
            else if (key == "skMelee")
                value = expected->getSkMelee();
            else if (key == "skEvasion")
                value = expected->getSkEvasion();
            else if (key == "skTactics")
                value = expected->getSkTactics();
            else if (key == "skStealth")
                value = expected->getSkStealth();
            else if (key == "skRepair")
                value = expected->getSkRepair();
            else if (key == "skDoctor")
                value = expected->getSkDoctor();
            else if (key == "skCommand")
                value = expected->getSkCommand();
            else if (key == "skNegotiate")
                value = expected->getSkNegotiate();
            else if (key == "skIntimidate")
                value = expected->getSkIntimidate();
            else if (key == "skExplorer")
                value = expected->getSkExplorer();
            EXPECT_EQ(g.getInt(skill, -1), value) << skill;
        }

        const std::string owner = " WHERE gameCharacterId = " + std::to_string(id);
        // A generated recruit has exactly one job, the one asked for, at the level given in the
        // case.
        EXPECT_EQ(game.queryInt("SELECT COUNT(*) FROM GameJob" + owner + ";"), 1);
        EXPECT_EQ(game.queryInt("SELECT jobType FROM GameJob" + owner + ";"), r.job);
        EXPECT_EQ(game.queryInt("SELECT jobLevel FROM GameJob" + owner + ";"), r.jobLevel);
        CppSQLite3Query t = game.sql().query(
            ("SELECT traitId, characterKnows FROM GameCharacterTrait" + owner + " ORDER BY _id;").c_str());
        // Rows are read in the order they were stored, which must be the order in which the traits
        // were rolled.
        for (int traitId : traits) {
            ASSERT_FALSE(t.atEnd());
            EXPECT_EQ(t.getIntAt(0, -1), traitId);
            // Trait 50 is known to the player from the start; the others are stored as not yet
            // known.
            EXPECT_EQ(t.getIntAt(1, -1), traitId == 50 ? 1 : 0) << traitId;
            t.next();
        }
        // No further rows: the three rolled traits are all there is.
        EXPECT_TRUE(t.atEnd());

        // The newest entry is the one about this recruit. For the officer it reads "Recruited
        // Officer", the name, then "(level 1 Cook) in Prime Port."
        CppSQLite3Query log = game.sql().query(
            "SELECT gameTurn, logEntry, entryTypeId, regionId FROM CaptainsLog ORDER BY _id DESC LIMIT 1;");
        ASSERT_FALSE(log.atEnd());
        EXPECT_EQ(log.getIntAt(0, -1), kTurn);
        EXPECT_EQ(std::string(log.getStringAt(1, "")), std::string("Recruited ") + r.role + " " + name + " (level " +
                                                           std::to_string(r.storedLevel) + " " + r.jobName +
                                                           ") in Prime Port.");
        EXPECT_EQ(log.getIntAt(2, -1), 8);
        EXPECT_EQ(log.getIntAt(3, -1), 1);

        // Aboard, at full strength, with its jobs reassigned and counted.
        auto* member = static_cast<KVEGameCharacterModel*>(map->ship.getCrew()->objectForIntKey(id));
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->getHealth(), member->getMaxHealth());
        // Full health must reach the database too, not just the member in memory.
        EXPECT_EQ(game.queryInt("SELECT health FROM Character WHERE _id = " + std::to_string(id) + ";"),
                  member->getMaxHealth());
        // These counters and the score expect a single recruit since the fixture was set up, so
        // checkRecruit suits one call per test.
        EXPECT_EQ(map->jobRebuilds, 1);
        EXPECT_EQ(map->awardChecks, 1);
        EXPECT_EQ(game.queryInt("SELECT scoreValue FROM GameScore WHERE scoreType = 4;"), 1);
    }

    std::unique_ptr<FakeRegionMap> map;
    KVXGameDataModel* gameData = nullptr;
    KVEMapPlanetModel* world = nullptr;
    KVEMapZoneModel* zone = nullptr;
    KVMapGameActivity activity;
    std::array<int, 4> saved{};
};

// An officer of faction 12 recruits as an Independent, whose faction is the
// Cook's own: every level bonus grows by one even at level 1.
TEST_F(KVMapGameActivityTest, AnOfficerFromAFactionOfTheJobGetsTheFactionBonus) {
    // Faction 12 goes in and 0 is stored. The three ones after the attributes stand for a point on
    // Quickness, a point on Charisma and one random raise of 2.
    checkRecruit(
        {"officer", 3, 1, 12, true, true, 0, 1, 1, 2, 35, 21, 1, Quickness, Charisma, 1, 1, 1, "Officer", "Cook"});
}

// A veteran's job raises the level (to 2, one primary and secondary point)
// and marks the status; crew pay falls with the world's danger.
TEST_F(KVMapGameActivityTest, AVeteranCrewmanIsRaisedALevel) {
    // Level 1 is asked for; the stored level, the status and the job level all become 2. No random
    // raise follows, as the last of the three counts is 0.
    checkRecruit({"crew", 10, 1, 1,         false,      false, 1, 2, 2,      3,
                  16,     51, 2, Quickness, Resilience, 1,     1, 0, "Crew", "Veteran Pilot"});
}

// A story character keeps its own name, looks and make, but the generated
// name is still drawn; with two jobs at its level it takes its second job
// too, and the primary one a level lower.
TEST_F(KVMapGameActivityTest, AStoryCharacterJoinsWithItsOwnMakeAndTwoJobs) {
    setRandomSeed(kSeed);
    const int id = map->recruitStoryCharacter(102, 2, 7, false, world, zone);
    const int drawAfterRecruit = randomBelow(32768);

    setRandomSeed(kSeed);
    // The names are thrown away. These calls are here to use up the coin and name draws, so that
    // the attribute draws below line up.
    randomFirstName(randomCoin() ? 1 : 0);
    randomFamilyName(7);
    // The order is that of the columns array below, with Quickness first, not that of the
    // Attribute enum. Quickness is 16 plus 1 to 6, so 17 to 22; Strength is 12 plus 1 to 3, so 13
    // to 15.
    const int bases[] = {16, 12, 18, 24, 28, 22};
    const int spreads[] = {6, 3, 3, 3, 3, 3};
    int att[6];
    for (int i = 0; i < 6; ++i) {
        att[i] = randomFrom1(spreads[i]) + bases[i];
    }
    // The skills follow the attributes in this order: repair lands in 7 to 9, negotiate in 10 to
    // 12 and light firearms in 4 to 6.
    const int repair = randomFrom1(3) + 6;
    const int negotiate = randomFrom1(3) + 9;
    const int pistols = randomFrom1(3) + 3;
    EXPECT_EQ(randomBelow(32768), drawAfterRecruit);

    const std::string key = std::to_string(id);
    EXPECT_EQ(id, game.queryInt("SELECT MAX(_id) FROM Character;"));
    CppSQLite3Query g = game.sql().query(("SELECT * FROM GameCharacter WHERE _id = " + key + ";").c_str());
    ASSERT_FALSE(g.atEnd());
    EXPECT_EQ(g.getInt("gameCharacterId", -1), id);
    EXPECT_STREQ(g.getString("displayName", ""), "Brisa Varn");
    EXPECT_EQ(g.getInt("storyCharacterId", -1), 102);
    // The face and outfit belong to the story character. The face is far beyond the small head
    // counts set in SetUp, so it cannot have come from the random pick.
    EXPECT_EQ(g.getInt("faceId", -1), 31);
    EXPECT_EQ(g.getInt("crewSkinId", -1), 4);
    EXPECT_EQ(g.getInt("factionId", -1), 7);
    EXPECT_EQ(g.getInt("crewTypeId", -1), 3);
    EXPECT_EQ(g.getInt("payRate", -1), 16);
    // The main job is 26; the second, 2, appears in the job rows and on the member aboard.
    EXPECT_EQ(g.getInt("jobType", -1), 26);
    const char* columns[] = {"attQuickness", "attStrength", "attFortitude",
                             "attWisdom",    "attCharisma", "attResilience"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g.getInt(columns[i], -1), att[i]) << columns[i];
    }
    EXPECT_EQ(g.getInt("skRepair", -1), repair);
    EXPECT_EQ(g.getInt("skNegotiate", -1), negotiate);
    EXPECT_EQ(g.getInt("skLightFirearms", -1), pistols);
    // A skill the character does not list stays at 0.
    EXPECT_EQ(g.getInt("skMelee", -1), 0);

    CppSQLite3Query jobs = game.sql().query(
        ("SELECT jobType, jobLevel FROM GameJob WHERE gameCharacterId = " + key + " ORDER BY _id;").c_str());
    // The second job is stored first. The character is recruited at level 2, and both rows hold
    // level 1.
    for (const std::pair<int, int>& job : {std::make_pair(2, 1), std::make_pair(26, 1)}) {
        ASSERT_FALSE(jobs.atEnd());
        EXPECT_EQ(jobs.getIntAt(0, -1), job.first);
        EXPECT_EQ(jobs.getIntAt(1, -1), job.second);
        jobs.next();
    }
    EXPECT_TRUE(jobs.atEnd());
    // All three traits must be present and already known, unlike most of those rolled for a
    // generated recruit.
    EXPECT_EQ(game.queryInt("SELECT COUNT(*) FROM GameCharacterTrait WHERE characterKnows = 1 AND gameCharacterId = " +
                            key + " AND traitId IN (107, 52, 97);"),
              3);
    auto* member = static_cast<KVEGameCharacterModel*>(map->ship.getCrew()->objectForIntKey(id));
    ASSERT_NE(member, nullptr);
    // The member aboard has to know its second job as well, not just the database.
    EXPECT_EQ(member->getJob2Type(), 2);
    EXPECT_EQ(map->jobRebuilds, 1);
    EXPECT_EQ(game.queryInt("SELECT scoreValue FROM GameScore WHERE scoreType = 4;"), 1);
}

// A template officer: favoured attributes best first (a number favoured
// twice keeps its best base), ranked skills, two jobs, the listed traits.
TEST_F(KVMapGameActivityTest, ATemplateRecruitIsBuiltFromItsFiveRows) {
    // The recruit is expected at level 4, one above the captain, so the captain's level is set
    // before the call.
    map->ship.getCaptain()->setLevel(3);
    setRandomSeed(kSeed);
    const int id = map->recruitFromTemplate(40, 1);
    const int drawAfterRecruit = randomBelow(32768);

    setRandomSeed(kSeed);
    int att[7] = {};
    for (int i = 1; i <= 6; ++i) {
        // The plain value is drawn for all six attributes, even where a favoured base replaces it
        // at once. Skipping it for those would put the later draws out of step: a favoured
        // attribute takes three draws, any other takes two.
        const int plain = randomBelow(3);
        int base = plain + 14;
        // The numbers are those of the Attribute enum: Fortitude gets 25 to 27, Charisma 20 to 22
        // and Strength 18 to 20, against a plain 14 to 16.
        if (i == 3) {
            base = randomBelow(3) + 25;
        } else if (i == 5) {
            base = randomBelow(3) + 20;
        } else if (i == 1) {
            base = randomBelow(3) + 18;
        }
        // One more draw adds 1 or 2, so Fortitude ends between 26 and 29.
        att[i] = base + randomFrom1(2);
    }
    // The skills are drawn in rank order with falling bases of 9, 6, 6 and 3, plus 0 to 3: pilot
    // is 9 to 12 and doctor 3 to 6.
    const int pilot = 9 + randomBelow(4);
    const int gunnery = 6 + randomBelow(4);
    const int electronics = 6 + randomBelow(4);
    const int doctor = 3 + randomBelow(4);
    EXPECT_EQ(randomBelow(32768), drawAfterRecruit);

    const std::string key = std::to_string(id);
    EXPECT_EQ(id, game.queryInt("SELECT MAX(_id) FROM Character;"));
    EXPECT_EQ(game.queryInt("SELECT level FROM Character WHERE _id = " + key + ";"), 4);
    EXPECT_EQ(game.queryInt("SELECT status FROM Character WHERE _id = " + key + ";"), 2);
    CppSQLite3Query g = game.sql().query(("SELECT * FROM GameCharacter WHERE _id = " + key + ";").c_str());
    ASSERT_FALSE(g.atEnd());
    EXPECT_EQ(g.getInt("gameCharacterId", -1), id);
    EXPECT_STREQ(g.getString("displayName", ""), "Mara Quill");
    EXPECT_EQ(g.getInt("storyCharacterId", -1), 55);
    EXPECT_EQ(g.getInt("factionId", -1), 3);
    EXPECT_EQ(g.getInt("crewTypeId", -1), 2);
    EXPECT_EQ(g.getInt("payRate", -1), 35);
    EXPECT_EQ(g.getInt("crewSkinId", -1), 14);
    EXPECT_EQ(g.getInt("faceId", -1), 15);
    EXPECT_EQ(g.getInt("skinAccessoryId", -1), 3);
    EXPECT_EQ(g.getInt("jobType", -1), 1);
    // The empty first name fills slot 0, so that the index matches the attribute numbers used in
    // the replay.
    const char* columns[] = {"",          "attStrength", "attQuickness", "attFortitude",
                             "attWisdom", "attCharisma", "attResilience"};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(g.getInt(columns[i], -1), att[i]) << columns[i];
    }
    EXPECT_EQ(g.getInt("skPilot", -1), pilot);
    EXPECT_EQ(g.getInt("skGunnery", -1), gunnery);
    EXPECT_EQ(g.getInt("skElectronics", -1), electronics);
    EXPECT_EQ(g.getInt("skDoctor", -1), doctor);
    EXPECT_EQ(g.getInt("skMelee", -1), 0);

    // It ends at the sort column without a semicolon, so one text can serve both queries: adding
    // LIMIT gives the oldest row and adding DESC gives the newest.
    const std::string jobs = "SELECT jobType FROM GameJob WHERE gameCharacterId = " + key + " ORDER BY _id";
    EXPECT_EQ(game.queryInt(jobs + " LIMIT 1;"), 2);  // the second job first
    EXPECT_EQ(game.queryInt(jobs + " DESC LIMIT 1;"), 1);
    EXPECT_EQ(game.queryInt("SELECT COUNT(*) FROM GameJob WHERE jobLevel = 1 AND gameCharacterId = " + key + ";"), 2);
    EXPECT_EQ(game.queryInt("SELECT COUNT(*) FROM GameCharacterTrait WHERE characterKnows = 1 AND gameCharacterId = " +
                            key + " AND traitId IN (1, 2);"),
              2);
    CppSQLite3Query log = game.sql().query("SELECT logEntry FROM CaptainsLog ORDER BY _id DESC LIMIT 1;");
    ASSERT_FALSE(log.atEnd());
    // The sentence differs from that of a generated recruit, which says "in" the zone and not
    // "from" it.
    EXPECT_STREQ(log.getStringAt(0, ""), "Recruited Officer Mara Quill (level 4 Pilot) from Prime Port.");
}

// Every story character who can sign on wears a face the portrait sheets
// draw: its portrait is no head left blank.
TEST_F(KVMapGameActivityTest, EveryStoryCharacterWearsAFaceThePortraitsHave) {
    const char* resources = std::getenv("KELVARI_RESOURCES");
    ASSERT_NE(resources, nullptr) << "KELVARI_RESOURCES must name the generated resource folder (CTest sets it)";
    for (int story : {102, 202, 5000, 6201, 300, 4034, 9037}) {
        const int id = map->recruitStoryCharacter(story, 2, 7, false, world, zone);
        // A failed recruit answers -1; stopping here avoids looking up a face for an id that does
        // not exist.
        ASSERT_GT(id, 0) << "story character " << story;
        // A bare member with just the stored face is enough to ask for the name of the portrait's
        // face layer.
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setFaceId(
            game.queryInt(("SELECT faceId FROM GameCharacter WHERE _id = " + std::to_string(id) + ";").c_str()));
        const std::string face = member->portraitLayers().face;
        // Opening the file tests that it exists, since the stream is good just when the open
        // worked.
        EXPECT_TRUE(std::ifstream(std::string(resources) + "/" + face).good())
            << "story character " << story << " wears " << face << ", which no sheet draws";
    }
}

TEST_F(KVMapGameActivityTest, AnUnknownStoryCharacterRecruitsNobody) {
    EXPECT_EQ(map->recruitStoryCharacter(77, 2, 7, false, world, zone), -1);
    // The one row left is the captain's, inserted by SetUp.
    EXPECT_EQ(game.queryInt("SELECT COUNT(*) FROM GameCharacter;"), 1);
}

// With every rumor known and no talent ready nothing happens, and nothing
// is drawn.
TEST_F(KVMapGameActivityTest, WithNothingToLearnNoRumorIsReportedAndNoDrawMade) {
    setRandomSeed(kSeed);
    activity.learnRandomRumor();
    const int afterLearn = randomBelow(32768);
    setRandomSeed(kSeed);
    // The first draw after seeding equals the one made after learning, so learning used none.
    EXPECT_EQ(randomBelow(32768), afterLearn);
    // Both calls answer -1 here, as the captain has neither a talent nor a trait that could act.
    EXPECT_EQ(activity.applyArrivalTalents(16, 1), -1);
    EXPECT_EQ(activity.applyCrewTraitEvents(15), -1);
    EXPECT_TRUE(map->events.empty());
}

// A talent that fires on arrival teaches its holder something even when it
// finds no one to meet; its cooldown starts only when it found someone.
TEST_F(KVMapGameActivityTest, AnArrivalTalentThatFindsNoContactStillGivesExperience) {
    // A last use at turn -1000 lies 1040 turns before the current turn 40, which leaves the talent
    // ready.
    game.sql().execute(
        "INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn) "
        "VALUES (1, 30, 1, -1000);");
    setRandomSeed(kSeed);
    // The experience is the first draw the talent makes, from 1 to 5.
    const int xp = randomFrom1(5);
    setRandomSeed(kSeed);
    EXPECT_EQ(activity.applyArrivalTalents(16, 1), 4);
    ASSERT_EQ(map->events.size(), 1u);
    EXPECT_EQ(map->events[0].kind, "xp");
    EXPECT_EQ(map->events[0].characterId, 1);
    EXPECT_EQ(map->events[0].amount, xp);
    // Still the old turn: finding nobody must leave the talent ready for the next arrival.
    EXPECT_EQ(game.queryInt("SELECT talentUsedTurn FROM GameTalent;"), -1000);
    EXPECT_EQ(activity.applyArrivalTalents(17, 1), -1);  // no talent of that action
}

// Port traits of the crew act on their holder by the trait's table; the
// answer is -1 whatever fired.
TEST_F(KVMapGameActivityTest, PortTraitsChangeTheirHoldersSpiritAndHealth) {
    struct Case {
        int traitId;
        std::vector<FakeRegionMap::Event> events;
    };
    setRandomSeed(kSeed);
    const int first = randomBelow(5);
    // The draws are repeated from a new seed for each trait, because the loop below also seeds
    // before each case. Trait 29 makes two draws, health first and spirit second, so these two
    // lines must keep their order.
    setRandomSeed(kSeed);
    const int sickness = randomBelow(7);
    const int sadness = randomBelow(7);
    setRandomSeed(kSeed);
    const int gloom = randomBelow(4);
    const Case cases[] = {
        {23, {{"spirit+", 1, first + 5}}},
        {29, {{"health-", 1, sickness + 3}, {"spirit-", 1, sadness + 3}}},
        {30, {{"spirit-", 1, gloom + 1}}},
        {2, {}},  // a trait of no port event
    };
    for (const Case& c : cases) {
        // The captain holds one trait at a time, so the events seen belong to the case at hand.
        game.sql().execute("DELETE FROM GameCharacterTrait;");
        game.sql().execute(("INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows, optionId) "
                            "VALUES (1, " +
                            std::to_string(c.traitId) + ", 1, 0);")
                               .c_str());
        map->events.clear();
        setRandomSeed(kSeed);
        EXPECT_EQ(activity.applyCrewTraitEvents(15), -1);
        // The sizes must agree before the loop, which indexes the recorded events by the case's
        // count.
        ASSERT_EQ(map->events.size(), c.events.size()) << c.traitId;
        for (size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_EQ(map->events[i].kind, c.events[i].kind) << c.traitId;
            EXPECT_EQ(map->events[i].characterId, c.events[i].characterId) << c.traitId;
            EXPECT_EQ(map->events[i].amount, c.events[i].amount) << c.traitId;
        }
    }
}

// Records what the activity reports, answering real log entries so that the
// posted ones can be told apart.
class RecordingReports : public KVActivityReports {
public:
    // Keeps the rumor for the test and answers null, so the activity has to carry on without a
    // table item.
    KVEGenericTableItem* rumorItem(const Rumor& rumor) override {
        rumors.push_back(rumor);
        return nullptr;
    }
    KVEShipsLogModel* rumorEntry(int turn, KVEGenericTableItem*, int characterId, const std::string& iconPath,
                                 const std::string& text) override {
        // The icon and the holder are set on a real entry, so they can be read back from whatever
        // the map is given to post.
        KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(turn, text, 18, "");
        entry->setIconName(iconPath);
        entry->setCharacterId(characterId);
        return entry;
    }
    KVEShipsLogModel* talentEntry(int turn, const std::string& title, KVETalentModel* talent,
                                  const std::string& jobName, const std::string& detail, int characterId) override {
        // The title, talent and job name go into the entry when it is made; the detail and the
        // holder are added afterwards.
        KVEShipsLogModel* entry = KVEShipsLogModel::createTalentEntry(turn, title, talent, jobName);
        entry->setDetail(detail);
        entry->setCharacterId(characterId);
        return entry;
    }

    std::vector<Rumor> rumors;
};

class KVMapGameActivityReportsTest : public KVMapGameActivityTest {
protected:
    void SetUp() override {
        KVMapGameActivityTest::SetUp();
        // The pointer is static and so shared by all activities. It is set after the base fixture
        // is ready.
        KVMapGameActivity::setReports(&reports);
    }
    void TearDown() override {
        // The recorder is a member of this fixture and dies with it, so the static pointer must be
        // cleared or it would dangle in the next test.
        KVMapGameActivity::setReports(nullptr);
        KVMapGameActivityTest::TearDown();
    }

    // A ready talent of the captain (catalogue row 40) firing on the action
    // with the result.
    void readyTalent(int actionType, int resultType) {
        // The talent's description goes into the attached data database, while the row that gives
        // it to character 1 goes into the game database below. The two are matched by talent type
        // 77 and level 1.
        game.sql().execute(("INSERT INTO data.Talent (_id, talentType, talentLevel, actionType, resultType, jobType, "
                            "jobLevel, cooldown, pngPath, talentName) VALUES (40, 77, 1, " +
                            std::to_string(actionType) + ", " + std::to_string(resultType) +
                            ", 9, 1, 5, 'talent_scout', 'Far Ears');")
                               .c_str());
        game.sql().execute(
            "INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn) "
            "VALUES (1, 77, 1, -1000);");
    }

    RecordingReports reports;
};

// Nothing to learn is still reported, as a rumor of type -1; a rumor that
// is learned carries its kind, type and starting turn.
TEST_F(KVMapGameActivityReportsTest, EveryLearningIsReportedWithItsRumor) {
    // Nothing can be learned yet, so these two calls give the first two reports, each with type -1
    // and turn 0.
    activity.learnRandomRumor();
    activity.learnSystemRumor();
    // The rumor runs from turn 30 to turn 900, so it is current at turn 40, and it is neither
    // known nor ignored.
    game.sql().execute(
        "INSERT INTO RumorZone (mapZoneId, rumorType, turnStarted, turnEnding, characterKnows, "
        "characterIgnored, altId, altCount, gameContactId) VALUES (1, 4, 30, 900, 0, 0, 0, 0, 0);");
    activity.learnRandomRumor();
    // The expected array has three entries and the loop runs over the recorded ones, so the count
    // has to be checked first.
    ASSERT_EQ(reports.rumors.size(), 3u);
    const struct { int kind, refId, turnStarted; } expected[] = {{0, -1, 0}, {0, -1, 0}, {1, 4, 30}};
    for (size_t i = 0; i < reports.rumors.size(); ++i) {
        EXPECT_EQ(reports.rumors[i].kind, expected[i].kind) << i;
        EXPECT_EQ(reports.rumors[i].refId, expected[i].refId) << i;
        EXPECT_EQ(reports.rumors[i].turnStarted, expected[i].turnStarted) << i;
    }
    EXPECT_EQ(reports.rumors[2].text, "Learned a Zone Rumor");
    // Learning also marks the rumor as known in the database, which keeps it from being learned
    // again.
    EXPECT_EQ(game.queryInt("SELECT characterKnows FROM RumorZone;"), 1);
}

// A rumor talent posts the rumor as an event marked with its holder and
// naming the talent; with nothing to learn it posts nothing.
TEST_F(KVMapGameActivityReportsTest, ARumorTalentPostsWhatItLearned) {
    // Action 17 is what the call below passes, and 3 is the result type it then answers.
    readyTalent(17, 3);
    map->ship.getCrew()->setObjectForIntKey(map->ship.getCaptain(), 1);  // the holder aboard
    // The talent fires and answers 3 although there is no rumor, so the count of posted events is
    // what shows that nothing was learned.
    EXPECT_EQ(activity.applyArrivalTalents(17, 1), 3);
    EXPECT_EQ(map->postedEvents, 0);
    // Makes the talent ready again, so the second call does not depend on what the first one
    // recorded.
    game.sql().execute("UPDATE GameTalent SET talentUsedTurn = -1000;");
    game.sql().execute(
        "INSERT INTO RumorZone (mapZoneId, rumorType, turnStarted, turnEnding, characterKnows, "
        "characterIgnored, altId, altCount, gameContactId) VALUES (1, 4, 30, 900, 0, 0, 0, 0, 0);");
    EXPECT_EQ(activity.applyArrivalTalents(17, 1), 3);
    ASSERT_EQ(map->postedEvents, 1);
    ASSERT_NE(map->lastPosted, nullptr);
    EXPECT_EQ(map->lastPosted->getLogEntry(), "Learned Rumor by Talent: Far Ears");
    // The talent's picture name gets a suffix and an extension to become the icon's file name.
    EXPECT_EQ(map->lastPosted->getIconName(), "talent_scout_normal.png");
    EXPECT_EQ(map->lastPosted->getCharacterId(), 1);
    // This time something was learned, and the current turn is stored as the start of the
    // cooldown.
    EXPECT_EQ(game.queryInt("SELECT talentUsedTurn FROM GameTalent;"), kTurn);
}

}  // namespace

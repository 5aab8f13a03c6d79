// Launching a new captain from a built-in template on the first ready-made
// galaxy: the core rows, the seeded save with its starting crew and craft,
// and a launch that fails part-way leaving nothing of the new game behind.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/galaxy/GalaxyFixture.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/db/OpenKeyed.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/WriteFailureSeam.h"
#include "db/KVEDbKeys.h"
#include "db/KWGDataBaseDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCFileUtils.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameLaunch.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECoreDataModel.h"
#include "models/KVECoreGameModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipTypeModel.h"
#include "rules/DifficultyPresets.h"
#include "rules/KVNewGameDifficultyModel.h"

namespace {

// A launch that breaks down after the named seeding step.
class FailingLaunch : public KVNewGameLaunch {
public:
    FailingLaunch(KVXCoreDb& core, KWGDataDb& data, std::string step)
        : KVNewGameLaunch(core, data), m_step(std::move(step)) {}

protected:
    // Called once a step's work is complete, so the undo has that step's rows to deal with. The
    // names are compared by content, and a name that matches no step lets the launch run through.
    void stepDone(const char* step) override {
        if (m_step == step) {
            throw KVNewGameLaunchError("Forced failure.");
        }
    }

private:
    std::string m_step;
};

// The folder path is expected to end in a separator, since none is added. Some tests append a
// suffix to the result to name a file that belongs to the same game.
std::string savePathOf(int gameId) {
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "game_" + std::to_string(gameId) + ".db";
}

std::string readFileNewGameLaunch(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an
    // empty string, so a comparison with the expected text fails.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int backupCount() {
    int count = 0;
    // Looks at the writable folder itself and not at its subfolders. Only the last extension
    // counts, so "game_3.db.bak" is included.
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::CCFileUtils::sharedFileUtils()->getWritablePath())) {
        count += entry.path().extension() == ".bak" ? 1 : 0;
    }
    return count;
}

// The faction and difficulty preset firstTemplateChoices picks.
const int kFaction = 1;
// The preset is also a factor in the starting money: 2500 * 4 takes 10000 off.
const int kPreset = 4;

}  // namespace

// The base fixture supplies the core and data databases. The test framework builds a new fixture
// for each test, so a test may change the choices freely without affecting the next.
class NewGameLaunchTest : public GalaxyTest {
protected:
    void SetUp() override {
        GalaxyTest::SetUp();
        // The name mixes both kinds of quotes with a piece of SQL, so a statement that joined it
        // in unescaped would break or store something else. If the choices cannot be made, the
        // assertion keeps the test body from running.
        ASSERT_TRUE(firstTemplateChoices(core, data, wizard, choices, "Ada \"Quill\" O'Hara'); DROP TABLE Games;--"));
    }

    // A keyed raw connection to the captain's save.
    std::unique_ptr<CppSQLite3DB> openSave(int gameId) { return openKeyed(savePathOf(gameId), KVEDbKeys::save()); }

    LaunchWizard wizard;
    KVNewGameLaunchChoices choices;
};

TEST_F(NewGameLaunchTest, LaunchWritesTheCoreRowsAndASeededSave) {
    // Read before the launch, so the sum expected below does not depend on anything the launch may
    // change in the captain.
    const int unspent = choices.captain->unspentShipBudget();
    KVNewGameLaunch launch(core, data);
    const KVNewGameLaunch::Result result = launch.launch(choices);
    ASSERT_TRUE(result.readyForLoadingScene) << result.message;
    ASSERT_GT(result.gameId, 0);

    // Nothing selects the new game here, so this also checks that a launch makes its own game the
    // active one.
    KVECoreGameModel* game = core.readActiveGame();
    EXPECT_EQ(game->getId(), result.gameId);
    EXPECT_EQ(game->getGame_title(), choices.captainName);
    EXPECT_EQ(game->getDifficult(), kPreset);
    // The same turn 35 must appear as the starting turn of both wars further down.
    EXPECT_EQ(game->getTurn(), 35);
    EXPECT_EQ(game->getRegion_id(), 1);
    EXPECT_EQ(game->getGame_setup1(), choices.appearance);
    // The profession is stored as text with 100 added, so profession 3 is written as "103".
    EXPECT_EQ(game->getGame_setup2(), std::to_string(choices.captain->getProfessionId() + 100));
    KVECoreDataModel* summary = core.readCoreData();
    EXPECT_EQ(summary->getFactionId(), kFaction);
    EXPECT_EQ(summary->getShipId(), choices.captain->getShip()->getId());
    EXPECT_EQ(summary->getLevel(), choices.captain->getCaptainLevel());

    auto db = openSave(result.gameId);
    // None of the checks expects -99, so a missing row or a null value shows up as a failure
    // instead of passing for 0.
    auto count = [&](const std::string& sql) { return db->queryInt(sql.c_str(), -99); };
    EXPECT_EQ(count("PRAGMA user_version;"), 6);
    // The quotes of the name arrive intact (the literal below doubles them).
    EXPECT_EQ(count("SELECT count(*) FROM GameData WHERE gameTitle = "
                    "'Ada \"Quill\" O''Hara''); DROP TABLE Games;--';"),
              1);
    // A fifth of the unspent ship budget is added to 20000, and the fraction is cut before the
    // difficulty charge is taken off. With 1003 unspent: 20200.6 becomes 20200, less 10000 leaves
    // 10200.
    const int money = static_cast<int>(std::trunc(0.2 * unspent + 20000)) - 2500 * kPreset;
    EXPECT_EQ(count("SELECT money FROM GameData;"), money);
    EXPECT_EQ(count("SELECT mapId FROM MapData;"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM GameShip;"), 1);

    // The captain, the fixed officers and as many crew as the berths hold.
    KWGGameDb save;
    save.open(result.gameId, 0);
    // Read while the save is open and used after it is closed, for the upper limits on officers
    // and crew.
    KVEShipComponentModel* berths = save.readShipComponentSummary(1, 60);
    // The number of factions in the save itself, so the check on rank rows follows the map instead
    // of a fixed figure.
    const int factions = static_cast<int>(save.readMapFactions(0)->count());
    // The arbiter waiting at the second zone is known by her office and
    // hires nobody out.
    KVEGameContactModel* arbiter = save.readGameContact(save.readGameContactByStoryId(6000)->getId());
    EXPECT_EQ(arbiter->title(), "Arbiter");
    EXPECT_EQ(arbiter->getOfferRecruit(), 0);
    // The rival princess and the station's system belong to another faction.
    const int rival = save.readGameContactByStoryId(5004)->getFactionId();
    EXPECT_NE(rival, kFaction);
    // The state row of type 5030 stores a zone id. That zone is looked up and its owner must be
    // the rival's faction.
    EXPECT_EQ(save.readMapZone(count("SELECT stateStatus FROM GameState WHERE stateType = 5030;"))->getFactionId(),
              rival);
    save.close();
    EXPECT_EQ(count("SELECT count(*) FROM GameCharacter WHERE crewTypeId = 1 AND storyCharacterId = 1;"), 1);
    const int officers = count("SELECT count(*) FROM GameCharacter WHERE crewTypeId = 2;");
    EXPECT_GE(officers, 2);
    // Three officers are allowed even when the ship berths fewer: 2 berths give a limit of 3,
    // while 5 berths give 5.
    EXPECT_LE(officers, std::max(3, berths->getHoldsOfficer()));
    const int crew = count("SELECT count(*) FROM GameCharacter WHERE crewTypeId = 3;");
    EXPECT_GE(crew, 1);
    // One more than the crew berths is allowed. A ship with none may still have 1, and one with 12
    // may have up to 13.
    EXPECT_LE(crew, std::max(1, berths->getHoldsCrew() + 1));
    // A generated person needs a row in each of GameCharacter, Character and GameJob. Equal totals
    // show that no table was left short of the others.
    EXPECT_EQ(count("SELECT count(*) FROM GameCharacter;"), count("SELECT count(*) FROM Character;"));
    EXPECT_EQ(count("SELECT count(*) FROM GameCharacter;"), count("SELECT count(*) FROM GameJob;"));
    // The left join keeps traits whose person does not exist, with c._id null. Counting those
    // finds orphans that an inner join would hide.
    EXPECT_EQ(count("SELECT count(*) FROM GameCharacterTrait t LEFT JOIN GameCharacter c "
                    "ON c.gameCharacterId = t.gameCharacterId WHERE c._id IS NULL;"),
              0);

    // The story contacts and their feud, the standing and the two wars.
    EXPECT_EQ(count("SELECT count(*) FROM GameContact WHERE storyContactId IN (5001, 5004, 6000);"), 3);
    // The range also catches contacts with numbers in between, so 9 leaves room for the round
    // hundreds from 6100 to 6900 and nothing more.
    EXPECT_EQ(count("SELECT count(*) FROM GameContact WHERE storyContactId BETWEEN 6100 AND 6900;"), 9);
    // Where the first story plays, as its words tell it: the orbital's talk
    // and the arbiter at the second zone, the prince of the captain's own
    // house.
    EXPECT_EQ(count("SELECT count(*) FROM GameBlockZone b JOIN GameState s ON s.stateType = 5040 "
                    "AND b.mapZoneId = s.stateStatus JOIN GameContact c ON c.storyContactId = 6000 "
                    "AND c.mapZoneId = s.stateStatus WHERE b.blockId = 5003;"),
              1);
    EXPECT_EQ(count("SELECT factionId FROM GameContact WHERE storyContactId = 5001;"), kFaction);

    // 10005 is 5001 + 5004, so the condition finds the pair whichever of them stands first. Two
    // rows mean that the feud is recorded in both directions.
    EXPECT_EQ(count("SELECT count(*) FROM GameContactLink l JOIN GameContact a ON a._id = l.gameContactId1 "
                    "JOIN GameContact b ON b._id = l.gameContactId2 WHERE a.storyContactId + b.storyContactId = "
                    "10005 AND l.characterKnows = 1 AND l.linkScore BETWEEN -79 AND -70;"),
              2);
    // Contacts outside the story carry story id 0. Each one the captain brought along must be in
    // the save and already known to him.
    EXPECT_EQ(count("SELECT count(*) FROM GameContact WHERE characterKnows = 1 AND storyContactId = 0;"),
              static_cast<int>(choices.captain->getContacts()->count()));
    EXPECT_EQ(count("SELECT count(*) FROM CharacterRank;"), factions);
    EXPECT_EQ(count("SELECT rep FROM CharacterRank WHERE factionId = 1;"), 10);
    // Excluding 0 and 1 as the second faction makes sure that each war has a real opponent and
    // that the captain's faction is not at war with itself.
    EXPECT_EQ(count("SELECT count(*) FROM GameConflict WHERE factionId = 1 AND factionId2 NOT IN (0, 1) "
                    "AND turnStarted = 35 AND turnEnding = 750;"),
              2);
    EXPECT_EQ(count("SELECT count(*) FROM GameConflict WHERE conflictType = 1;"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM GameConflict WHERE conflictType = 5;"), 1);
    // The two wars must be against different factions. The counts above would also hold if both
    // named the same one.
    EXPECT_EQ(count("SELECT count(DISTINCT factionId2) FROM GameConflict;"), 2);
    EXPECT_EQ(count("SELECT scoreValue FROM GameScore WHERE scoreType = 6;"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM GameState WHERE stateType IN (14, 20, 21, 22, 5040);"), 5);
}

TEST_F(NewGameLaunchTest, MissingChoicesStopBeforeAnythingIsWritten) {
    KVNewGameLaunch launch(core, data);
    // Each case starts from a full copy with one choice taken away, so the message can come only
    // from that gap.
    KVNewGameLaunchChoices noMap = choices;
    noMap.map = nullptr;
    // This text comes back without the "No game created." opening that failures during the launch
    // carry.
    EXPECT_EQ(launch.launch(noMap).message, "No map selected. Select map to continue.");
    KVNewGameLaunchChoices noFaction = choices;
    // Faction id 0 stands for no choice made.
    noFaction.factionId = 0;
    EXPECT_EQ(launch.launch(noFaction).message, "No Faction selected. Declare your loyalty to continue.");
    // One count after both attempts covers both, since a row written by either would still be
    // there.
    EXPECT_EQ(core.countGames(), 0);
}

TEST_F(NewGameLaunchTest, ALaunchFailingPartWayLeavesNothingBehind) {
    // The three steps stop the launch at different depths, so the undo is tried with different
    // amounts of the new game already written.
    const char* steps[] = {"location", "crew", "contacts"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        const int older = static_cast<int>(core.insertGame(1, "Older", 1, 1, "", "", 1, 40));
        KVECoreDataModel* olderSummary = KVECoreDataModel::create();
        olderSummary->setShipName("Old Hull");
        // The summary row must get the same id as its game, or the older captain would not be a
        // complete entry to compare with afterwards.
        ASSERT_EQ(core.insertCoreData(olderSummary), older);
        const int next = older + 1;
        {
            // A file already lies under the id after the older game's. It is plain text and no
            // database, so a launch that opened, replaced or removed it would show in the
            // comparison below.
            std::ofstream old(savePathOf(next), std::ios::binary);
            old << "an older captain's save";
        }
        FailingLaunch launch(core, data, step);
        const KVNewGameLaunch::Result result = launch.launch(choices);
        EXPECT_FALSE(result.readyForLoadingScene);
        // Only part of the message is looked for, because the launch may put its own words around
        // the text of the error.
        EXPECT_NE(result.message.find("Forced failure."), std::string::npos);
        EXPECT_EQ(core.countGames(), 1);
        // The older game has to be the active one after the failure, otherwise the core would
        // point at a game that no longer exists.
        EXPECT_EQ(core.readActiveGame()->getId(), older);
        EXPECT_EQ(core.readSavedGames()->count(), 1u);
        EXPECT_EQ(readFileNewGameLaunch(savePathOf(next)), "an older captain's save");
        // A failed launch must also clear away any copy it set aside while it worked.
        EXPECT_EQ(backupCount(), 0);
        // The next round inserts an older game of its own and expects a count of 1, so this
        // round's game and file have to go first.
        core.deleteGame(older);
        std::filesystem::remove(savePathOf(next));
    }
}

// A launch the disk refuses names the cause, with a title for the dialog
// that says it, and leaves no captain listed.
TEST_F(NewGameLaunchTest, ALaunchTheDiskRefusesNamesTheCause) {
    // The first field only labels the failure messages. The dialog title and text are compared
    // whole, so the wording is part of what is tested.
    const struct {
        const char* name;
        WriteFailureSeam::Kind kind;
        const char* title;
        const char* told;
    } cases[] = {
        {"full disk", WriteFailureSeam::Kind::DiskFull, "Disk Full",
         "No game created. The disk is full, so the captain could not be launched. Make room on the disk, then "
         "launch again."},
        {"read-only home", WriteFailureSeam::Kind::ReadOnly, "Folder Not Writable",
         "No game created. The game's folder cannot be written, so the captain could not be launched. Allow writing "
         "to the folder, then launch again."},
    };
    for (const auto& c : cases) {
        WriteFailureSeam::set(c.kind);
        const KVNewGameLaunch::Result result = KVNewGameLaunch(core, data).launch(choices);
        // Cleared straight after the launch and before any check, so that the forced failure
        // touches neither the count below nor the next case.
        WriteFailureSeam::clear();
        EXPECT_FALSE(result.readyForLoadingScene) << c.name;
        EXPECT_EQ(result.title, c.title) << c.name;
        EXPECT_EQ(result.message, c.told) << c.name;
        EXPECT_EQ(core.countGames(), 0) << c.name;
    }
}

TEST_F(NewGameLaunchTest, AFactionWithoutAStartQuadrantFailsCleanly) {
    // No quadrant belongs to faction 77. Unlike faction 0 it passes for a choice made, so the
    // launch gets as far as looking for a start and fails there.
    choices.factionId = 77;
    KVNewGameLaunch launch(core, data);
    const KVNewGameLaunch::Result result = launch.launch(choices);
    EXPECT_FALSE(result.readyForLoadingScene);
    EXPECT_EQ(result.message, "No game created. The faction holds no safe quadrant to start in.");
    EXPECT_EQ(core.countGames(), 0);
    // With no games in the core the first new id would be 1, so this is where a leftover save
    // would lie.
    EXPECT_FALSE(std::filesystem::exists(savePathOf(1)));
}

// Faction 4's safe quadrant on the first ready-made galaxy holds zones of
// one kind only; its captain starts at the faction's best zone there.
TEST_F(NewGameLaunchTest, AStartRegionWithOneKindOfZoneStartsAtTheFactionsBestZone) {
    choices.factionId = 4;
    KVNewGameLaunch launch(core, data);
    const KVNewGameLaunch::Result result = launch.launch(choices);
    ASSERT_TRUE(result.readyForLoadingScene) << result.message;

    auto db = openSave(result.gameId);
    auto count = [&](const std::string& sql) { return db->queryInt(sql.c_str(), -99); };
    // As the checks below use them, state 22 holds the start zone, 21 the start planet and 5040
    // the second zone of the story.
    const int startZone = count("SELECT stateStatus FROM GameState WHERE stateType = 22;");
    const int startPlanet = count("SELECT stateStatus FROM GameState WHERE stateType = 21;");
    const int secondZone = count("SELECT stateStatus FROM GameState WHERE stateType = 5040;");
    KWGGameDb save;
    save.open(result.gameId, 0);
    KVEMapZoneModel* zone = save.readMapZone(startZone);
    KVEMapZoneModel* second = save.readMapZone(secondZone);
    EXPECT_EQ(zone->getFactionId(), 4);
    // The two start states are written separately, so they are checked against each other: the
    // stored zone must lie on the stored planet.
    EXPECT_EQ(zone->getPlanetId(), startPlanet);
    // The second zone must be on another planet, even when the start region offers little choice.
    EXPECT_NE(second->getPlanetId(), startPlanet);
    save.close();
}

TEST_F(NewGameLaunchTest, TheStarterPackAddsMoneyAndABetterCareerOnlyWhenTheLaunchSucceeds) {
    // Both values are read first, because the successful launch changes the captain that the
    // choices point to.
    const int unspent = choices.captain->unspentShipBudget();
    const int priority = choices.captain->getPriorityProfession();
    choices.boxes.starterPack = true;
    // Preset 1 lowers the difficulty charge to 2500, a different sum from the first test's 10000.
    choices.difficulty = difficultyPreset(1);

    // The failing launch works on the same captain, so a career raised before the launch was sure
    // to succeed would show in the next check.
    FailingLaunch broken(core, data, "crew");
    EXPECT_FALSE(broken.launch(choices).readyForLoadingScene);
    EXPECT_EQ(choices.captain->getPriorityProfession(), priority);

    KVNewGameLaunch launch(core, data);
    const KVNewGameLaunch::Result result = launch.launch(choices);
    ASSERT_TRUE(result.readyForLoadingScene) << result.message;
    // A better career is a lower priority number, and it moves by exactly one step although two
    // launches were tried.
    EXPECT_EQ(choices.captain->getPriorityProfession(), priority - 1);
    auto db = openSave(result.gameId);
    // The pack's 5000 is added after the fraction is cut. With 1003 unspent: 20200 + 5000 - 2500
    // gives 22700.
    const int money = static_cast<int>(std::trunc(0.2 * unspent + 20000)) + 5000 - 2500 * 1;
    EXPECT_EQ(db->queryInt("SELECT money FROM GameData;", -99), money);
    // The captain's level is asked for after the launch, so the save must agree with the captain
    // as the pack left him.
    EXPECT_EQ(db->queryInt("SELECT level FROM Character WHERE characterId = 1;", -99),
              choices.captain->getCaptainLevel());
}

// Hulls by how many craft bays their layout has: only a ship with exactly
// two brings its two craft pilots and a craft in every hangar and bay.
TEST_F(NewGameLaunchTest, OnlyATwoBayShipStartsWithCraftAndTheirPilots) {
    struct Case {
        int hull;
        int bays;
    };
    // Besides the one hull that qualifies there is one with fewer bays, one with more and one with
    // none, so a rule of "at least two" or "any" would fail.
    const Case cases[] = {{36, 2}, {9, 1}, {48, 3}, {7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hull);
        // Only the ship is swapped, and each round launches a new game that is read by its own id.
        choices.captain->setShip(data.readShipType(c.hull));
        KVNewGameLaunch launch(core, data);
        const KVNewGameLaunch::Result result = launch.launch(choices);
        ASSERT_TRUE(result.readyForLoadingScene) << result.message;
        auto db = openSave(result.gameId);
        // The six craft fields are added into one column, which is 0 for a craft in its starting
        // state. Thus "1|1|36|3|25|0" is ship 1, craft type 1, a pilot with job 36 and crew type
        // 3, in a compartment with component 25.
        const std::vector<std::string> craft = rowsAsText(
            *db,
            "SELECT s.gameShipId, s.smallCraftTypeId, g.jobType, g.crewTypeId, c.shipComponentId, "
            "s.craftLaunched + s.craftDamage + s.actionPoints + s.combatRange + s.craftMaintenance + "
            "s.craftZoneId FROM GameSmallCraft s JOIN GameCharacter g ON g.gameCharacterId = s.gameCharacterId "
            "JOIN ShipDeckCompartment c ON c._id = s.shipCompartmentId ORDER BY s._id;");
        // Jobs 35 and 36 are those of the two craft pilots. They are counted apart from the craft,
        // so a pilot without a craft is noticed.
        const int pilots = db->queryInt("SELECT count(*) FROM GameCharacter WHERE jobType IN (35, 36);", -1);
        if (c.bays == 2) {
            // The hangar (component 25) sorts before the launch bay (700).
            EXPECT_EQ(craft, (std::vector<std::string>{"1|1|36|3|25|0", "1|2|35|3|700|0"}));
            EXPECT_EQ(pilots, 2);
        } else {
            EXPECT_TRUE(craft.empty());
            // The joined query above drops a craft that lacks a pilot or a compartment, so the
            // bare table is counted as well.
            EXPECT_EQ(db->queryInt("SELECT count(*) FROM GameSmallCraft;", -1), 0);
            EXPECT_EQ(pilots, 0);
        }
    }
}

// Every built-in captain sails out on a ship fitted as its type's plan
// gives it: each compartment with its default component, guns included.
TEST_F(NewGameLaunchTest, EveryBuiltInCaptainsShipCarriesItsPlannedComponents) {
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        // Wizard and choices are new in each round, so nothing picked for one captain carries over
        // to the next.
        LaunchWizard each;
        KVNewGameLaunchChoices picked;
        ASSERT_TRUE(firstTemplateChoices(core, data, each, picked, "Captain " + std::to_string(index), 1, index));
        const int hull = picked.captain->getShip()->getId();
        KVNewGameLaunch launch(core, data);
        const KVNewGameLaunch::Result result = launch.launch(picked);
        ASSERT_TRUE(result.readyForLoadingScene) << result.message;
        auto db = openSave(result.gameId);
        const std::string dataKey = KVEDbKeys::data();
        // The data file is attached to the save's connection with its own key, so one query can
        // read the tables of both. The key is held in a local because attach takes a pointer and a
        // length.
        db->attach(KWGDataBaseDb::workingCopyPath().c_str(), "data", dataKey.data(), static_cast<int>(dataKey.size()));
        // Both lists are sorted by the compartment's map object id, so comparing them position by
        // position pairs each compartment with its plan.
        const std::vector<std::string> planned = rowsAsText(
            *db, "SELECT tmxId, defaultComponent FROM data.ShipDataCompartment WHERE shipId = " + std::to_string(hull) +
                     " ORDER BY tmxId;");
        // The ship with the lowest row id is the captain's. Asking for the hull type as well makes
        // a wrong ship give an empty list, which cannot match the plan.
        const std::vector<std::string> fitted = rowsAsText(
            *db,
            "SELECT c.tmxObjectId, c.shipComponentId FROM ShipDeckCompartment c JOIN GameShip s ON "
            "s._id = c.gameShipId WHERE s.shipTypeId = " +
                std::to_string(hull) + " AND s._id = (SELECT MIN(_id) FROM GameShip) ORDER BY c.tmxObjectId;");
        EXPECT_EQ(fitted, planned) << "hull " << hull;
        // Equal lists would also hold for a plan without weapons, so guns, component type 4, are
        // counted separately.
        const int guns = db->queryInt(
            "SELECT COUNT(*) FROM ShipDeckCompartment c JOIN data.ShipComponent sc ON sc._id = c.shipComponentId "
            "WHERE c.gameShipId = (SELECT MIN(_id) FROM GameShip) AND sc.componentType = 4;",
            -1);
        EXPECT_GE(guns, 1) << "hull " << hull << " carries a gun";
    }
}

// The generated people: traits rolled from the captain's tables with the
// first two known (or trait 50 alone), personal skills rolled for crew by
// their job, and the officers' skills exactly those of their post.
TEST_F(NewGameLaunchTest, GeneratedPeopleGetRolledTraitsAndCrewGetRolledSkills) {
    // This is the two-bay hull of the craft test, so the craft pilots are among the people
    // checked.
    choices.captain->setShip(data.readShipType(36));
    KVNewGameLaunch launch(core, data);
    const KVNewGameLaunch::Result result = launch.launch(choices);
    ASSERT_TRUE(result.readyForLoadingScene) << result.message;
    auto db = openSave(result.gameId);

    const std::vector<std::string> people =
        rowsAsText(*db, "SELECT gameCharacterId FROM GameCharacter WHERE crewTypeId IN (2, 3) ORDER BY _id;");
    // Guards the loop below: with few or no people its checks would prove little or nothing.
    ASSERT_GT(people.size(), 10u);
    for (const std::string& id : people) {
        SCOPED_TRACE(id);
        const std::vector<std::string> traits =
            rowsAsText(*db, "SELECT traitId, characterKnows FROM GameCharacterTrait WHERE gameCharacterId = " + id +
                                " ORDER BY _id;");
        ASSERT_EQ(traits.size(), 3u);
        bool hasFifty = false;
        for (const std::string& t : traits) {
            // The bar belongs to the comparison, so trait 50 is found but a trait such as 500 is
            // not.
            hasFifty = hasFifty || t.rfind("50|", 0) == 0;
        }
        for (size_t i = 0; i < 3; ++i) {
            const std::string trait = traits[i].substr(0, traits[i].find('|'));
            // The known flag is the last column, so the last character of the row is enough to
            // read it.
            const bool known = traits[i].back() == '1';
            // Without trait 50 the first two are known, as in 12|1, 7|1, 33|0. With it only trait
            // 50 is known, wherever it stands, as in 12|0, 50|1, 33|0.
            EXPECT_EQ(known, trait == "50" || (i < 2 && !hasFifty)) << traits[i];
            // Recruit-only traits: the captain's tables never hold them.
            EXPECT_NE(trait, "30");
            EXPECT_NE(trait, "85");
        }
    }

    // Crew: at most two personal skills, never two weapons, none the job
    // rules out, no ship skills; some crew member has one above 0.
    const std::vector<std::string> crew = rowsAsText(
        *db,
        "SELECT jobType, skLightFirearms, skHeavyFirearms, skMelee, skEvasion, skTactics, skStealth, skRepair, "
        "skDoctor, skCommand, skNegotiate, skIntimidate, skExplorer, "
        "skGunnery + skPilot + skShipOps + skElectronics + skNavigation FROM GameCharacter WHERE crewTypeId = 3;");
    int skilled = 0;
    for (const std::string& row : crew) {
        SCOPED_TRACE(row);
        std::vector<int> v;
        std::stringstream in(row);
        // The row is split at the bars: v[0] is the job, v[1] to v[12] are the personal skills and
        // v[13] is the sum of the five ship skills.
        for (std::string field; std::getline(in, field, '|');) {
            v.push_back(std::stoi(field));
        }
        ASSERT_EQ(v.size(), 14u);
        const int job = v[0];
        int nonZero = 0;
        for (int i = 1; i <= 12; ++i) {
            nonZero += v[i] != 0;
        }
        EXPECT_LE(nonZero, 2);
        // v[1] to v[3] are light firearms, heavy firearms and melee. Each comparison adds 1 when
        // the skill is present, so the sum is the number of weapon skills.
        EXPECT_LE((v[1] != 0) + (v[2] != 0) + (v[3] != 0), 1);
        EXPECT_EQ(v[13], 0);
        // Each of these three jobs leaves a single weapon possible: heavy firearms for job 5,
        // light firearms for job 6 and melee for job 8.
        if (job == 5) {
            EXPECT_EQ(v[1] + v[3], 0);
        } else if (job == 6) {
            EXPECT_EQ(v[2] + v[3], 0);
        } else if (job == 8) {
            EXPECT_EQ(v[1] + v[2], 0);
        }
        skilled += nonZero > 0;
    }
    // The limits above would also hold if nobody had any skill, so at least one crew member must
    // have been given one.
    EXPECT_GT(skilled, 0);
    EXPECT_EQ(db->queryInt("SELECT count(*) FROM GameCharacter WHERE crewTypeId = 3 AND jobType = 5;", -1), 2);
    // A doctor skill of 4 and 2 points over all the other personal skills. The single element also
    // says that there is exactly one officer with job 12.
    EXPECT_EQ(rowsAsText(*db,
                         "SELECT skLightFirearms + skHeavyFirearms + skMelee + skEvasion + skTactics + "
                         "skStealth + skRepair + skCommand + skNegotiate + skIntimidate + skExplorer, skDoctor "
                         "FROM GameCharacter WHERE jobType = 12 AND crewTypeId = 2;"),
              (std::vector<std::string>{"2|4"}));
}

// A lost core database counts from 1 again; the files of captains it lost
// still answer to their ids, so a new captain takes none of them (it would
// inherit their slots, and deleting it would erase them).
TEST_F(NewGameLaunchTest, ANewCaptainNeverTakesAnIdThatFilesOnDiskBear) {
    // Only a slot file of game 5 exists, not its main save, so the launch must take note of names
    // with a suffix too.
    const std::string slot = savePathOf(5) + ".2";
    {
        std::ofstream old(slot, std::ios::binary);
        old << "a lost captain's slot";
    }
    KVNewGameLaunch launch(core, data);
    const KVNewGameLaunch::Result result = launch.launch(choices);
    ASSERT_TRUE(result.readyForLoadingScene) << result.message;
    // The core holds no games and would start from 1. The id has to go past the 5 found on disk,
    // which gives 6.
    EXPECT_EQ(result.gameId, 6);
    EXPECT_EQ(readFileNewGameLaunch(slot), "a lost captain's slot");
    // The save carries its game's id in its header. The fallback 0 cannot be mistaken for it.
    EXPECT_EQ(openSave(6)->queryInt("pragma application_id;", 0), 6);
    // No file under this working name may remain beside the finished save.
    EXPECT_FALSE(std::filesystem::exists(savePathOf(6) + ".launching"));
}

// The story a launch opens with, by where each row waits: the game's rows
// (the opening at turn 1560, then the intro or, skipped, the block after
// it with the intro's two flags), each story contact's first block, the
// station's talk at the arbiter's zone and the row due at turn 7280 at any
// zone; one of the feud's two openings, the rival's house flag and its
// second zone.
TEST_F(NewGameLaunchTest, TheStoryOpensWithItsRowsWhereTheyWait) {
    struct Opening {
        bool skipIntro;
        // Each entry is a block id and its turn, in the order the rows were inserted.
        std::vector<std::string> gameRows;
        std::vector<std::string> introFlags;
    };
    const Opening openings[] = {
        {false, {"15|1560", "5001|-1"}, {}},
        {true, {"15|1560", "5257|-1"}, {"19|1", "3001|1"}},
    };
    // Each entry is a block id, the story contact it waits at and its turn. The contacts from 6100
    // on have a block with their own number.
    const std::vector<std::string> contactRows = {"5000|5001|-1", "5002|6000|-1", "6100|6100|-1", "6200|6200|-1",
                                                  "6300|6300|-1", "6400|6400|-1", "6500|6500|-1", "6600|6600|-1",
                                                  "6700|6700|-1", "6800|6800|-1", "6900|6900|-1"};
    // The data's starting rows are written too, each due at once.
    std::string starting = "0";
    engine::CCArray* rows = data.readBlock2sByEventType("StartingEvent");
    for (unsigned int i = 0; i < rows->count(); ++i) {
        starting += ", " + std::to_string(static_cast<KVEBlock2Model*>(rows->objectAtIndex(i))->getId());
    }
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.skipIntro ? "intro skipped" : "intro played");
        // A copy for each opening, so the skip box set in one round does not reach the next.
        KVNewGameLaunchChoices chosen = choices;
        chosen.boxes.skipIntro = opening.skipIntro;
        KVNewGameLaunch launch(core, data);
        const KVNewGameLaunch::Result result = launch.launch(chosen);
        ASSERT_TRUE(result.readyForLoadingScene) << result.message;
        auto db = openSave(result.gameId);
        // The data's own starting rows are filtered out by id, which leaves just the rows that
        // depend on whether the intro is skipped.
        EXPECT_EQ(rowsAsText(*db, "SELECT blockId || '|' || turn FROM GameBlock WHERE blockId NOT IN (" + starting +
                                      ") ORDER BY _id;"),
                  opening.gameRows);
        EXPECT_EQ(rowsAsText(*db,
                             "SELECT b.blockId || '|' || c.storyContactId || '|' || b.turn FROM GameBlockContact b "
                             "JOIN GameContact c ON c._id = b.gameContactId ORDER BY b._id;"),
                  contactRows);
        // The middle column is 1 when the block waits at the zone stored in state 5040 and 0 when
        // it waits elsewhere. The left join keeps block rows even if that state were missing, so
        // they would still be compared.
        EXPECT_EQ(rowsAsText(*db,
                             "SELECT b.blockId || '|' || (b.mapZoneId = s.stateStatus) || '|' || b.turn FROM "
                             "GameBlockZone b LEFT JOIN GameState s ON s.stateType = 5040 ORDER BY b._id;"),
                  (std::vector<std::string>{"5003|1|-1", "6064|0|7280"}));
        EXPECT_EQ(rowsAsText(*db,
                             "SELECT stateType || '|' || stateStatus FROM GameState WHERE stateType IN (19, 3001) "
                             "ORDER BY _id;"),
                  opening.introFlags);
        // The two states stand for the feud's two openings, and either is accepted. A count of 0
        // or 2 would mean that none or both were set up.
        EXPECT_EQ(db->queryInt("SELECT count(*) FROM GameState WHERE stateType IN (5007, 5008);", -1), 1);
        const int rival = db->queryInt("SELECT factionId FROM GameContact WHERE storyContactId = 5004;", -1);
        // The flag's state type is 5020 plus the rival's faction, so a rival of faction 3 needs
        // state 5023 set to 1. The rival is read from the save because it is not fixed beforehand.
        EXPECT_EQ(
            db->queryInt(
                ("SELECT stateStatus FROM GameState WHERE stateType = " + std::to_string(5020 + rival) + ";").c_str(),
                -1),
            1);
        EXPECT_EQ(db->queryInt("SELECT missionGoalId FROM GameContact WHERE storyContactId = 5001;", -1), 5012);
    }
}

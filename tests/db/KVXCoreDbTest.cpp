/*
 * Exercises KVXCoreDb against a real keyed file, core.db under documents(): first set-up, retry
 * and upgrade, then the active captain, the captain list, options, templates, maps and unlocks.
 * The tests open `core` themselves, and several open the same file again through openKeyed to
 * plant or read rows directly. Much of it turns on the active flag in Games: a new captain is
 * inserted active, and updateTurn, incrementRUsed and readCoreData find their row by that flag and
 * take no id. A single-row read that finds nothing gives a model with id -1, and a list read gives
 * an empty collection.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "KelvariHome.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KVEDbKeys.h"
#include "db/KVXCoreDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVECoreDataModel.h"
#include "models/KVECoreGameModel.h"
#include "models/KVEMapModel.h"
#include "models/KVEOptionModel.h"
#include "models/KVETemplateModel.h"
#include "models/KVEUnlock2Model.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

// The connection is a member and not a local of the tests, so TearDown closes it even when an
// ASSERT leaves a test body early.
class KVXCoreDbTest : public KelvariHomeTest {
protected:
    void TearDown() override {
        // Closed before the base fixture's own teardown, so that no connection to core.db is open
        // while that runs. ReopeningChangesNothing has closed already when it gets here, so
        // close() must accept a second call.
        core.close();
        KelvariHomeTest::TearDown();
    }

    std::string corePath() const { return documents() + "core.db"; }

    // A captain with its summary, ids kept equal as the new-game code does.
    int addCaptain(const char* title, int mapId, int level) {
        // insertGame leaves the new row active, so without this an earlier captain would stay
        // active beside it, and the calls that work on the active row would hit two.
        core.deactivateGames();
        // 7 is the character id and 40 the starting rHash; ActiveCaptainOperations reads the same
        // positions back through the model.
        int id = static_cast<int>(core.insertGame(1, title, 7, 40, "setup", "extra", mapId, 3));
        KVECoreDataModel* summary = KVECoreDataModel::create();
        summary->setLevel(level);
        summary->setFactionId(2);
        summary->setShipId(3);
        summary->setTurn(3);
        summary->setStatus(0);
        summary->setShipName("Lucky Star");
        // The two tables number their rows separately, so the match is checked at each insert. It
        // has to be EXPECT: a fatal ASSERT returns without a value, which a function returning int
        // cannot do.
        EXPECT_EQ(core.insertCoreData(summary), id);
        return id;
    }

    // Left closed by the fixture, because some tests must first put something in place (a Games
    // table without a version, a folder in a template's way) before open() sees the folder.
    KVXCoreDb core;
};

TEST_F(KVXCoreDbTest, FreshFileHoldsSeedRowsTemplateFilesAndVersion) {
    // open() returns the schema version the file ends up with, the same number that
    // readUserVersion finds in it.
    EXPECT_EQ(core.open(), 1);
    EXPECT_EQ(core.readUserVersion(), 1);

    engine::CCArray* maps = core.readMaps();
    // Fatal on a wrong count, since the lines after it index into the array and cast without a
    // check.
    ASSERT_EQ(maps->count(), 2u);
    auto* map1 = static_cast<KVEMapModel*>(maps->objectAtIndex(0));
    auto* map2 = static_cast<KVEMapModel*>(maps->objectAtIndex(1));
    EXPECT_EQ(map1->getId(), 1);
    EXPECT_EQ(map1->getName(), "Default Map v2");
    EXPECT_EQ(map1->getDesc(), "The new default map.");
    EXPECT_EQ(map1->getMapSeed(), "kv-v02-42-2-53091310");
    EXPECT_EQ(map2->getId(), 2);
    EXPECT_EQ(map2->getMapSeed(), "kv-v01-32-4-190827144");

    engine::CCArray* templates = core.readTemplates();
    ASSERT_EQ(templates->count(), 4u);
    // The members after the name stand in the order in which the loop below looks for them in the
    // JSON.
    struct Expected {
        const char* name;
        int priAttributes, priSkills, priProfession, priShip, priContacts, professionId;
    };
    // Entry i belongs to template i + 1: "Nomad (Explorer)" is entry 1, so it is compared with row
    // id 2 and with template_2.json.
    const Expected expected[] = {
        {"Corsair (Pirate)", 4, 1, 3, 2, 5, 3},
        {"Nomad (Explorer)", 4, 1, 5, 3, 2, 6},
        {"Tracker (Bounty Hunter)", 4, 5, 1, 2, 3, 1},
        {"Traveler (Smuggler)", 1, 5, 4, 3, 2, 2},
    };
    for (unsigned int i = 0; i < 4; ++i) {
        auto* row = static_cast<KVETemplateModel*>(templates->objectAtIndex(i));
        const Expected& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(row->getId(), static_cast<int>(i + 1));
        EXPECT_EQ(row->getName(), e.name);
        // The template file carries the same priorities as its row.
        const std::string json = readWholeFile(documents() + "template_" + std::to_string(i + 1) + ".json");
        // Looks for the exact text of one member, for example "PriorityShip":2, with its comma.
        // The comma keeps a 2 from matching a 25, but it also means that the member may not be the
        // last of its object.
        auto member = [&](const char* name, int value) {
            return json.find(std::string("\"") + name + "\":" + std::to_string(value) + ",") != std::string::npos;
        };
        EXPECT_TRUE(member("PriorityAttributes", e.priAttributes));
        EXPECT_TRUE(member("PrioritySkills", e.priSkills));
        EXPECT_TRUE(member("PriorityProfession", e.priProfession));
        EXPECT_TRUE(member("PriorityShip", e.priShip));
        EXPECT_TRUE(member("PriorityContacts", e.priContacts));
        EXPECT_TRUE(member("ProfessionId", e.professionId));
        // The file is written compactly, with no space or line break anywhere, which the exact
        // text searches above depend on.
        EXPECT_EQ(json.find_first_of(" \n"), std::string::npos);
        // rfind from position 0 can match at the very start and nowhere else, so this is a test
        // for a prefix.
        EXPECT_EQ(json.rfind("{\"PriorityAttributes\":", 0), 0u);
    }
    // Compares from contactList to the end of the file, which fixes the order of the contacts and
    // also that the list closes the object. If the member were missing, substr would throw on npos
    // and fail the test.
    EXPECT_EQ(readWholeFile(documents() + "template_2.json")
                  .substr(readWholeFile(documents() + "template_2.json").find("\"contactList\"")),
              "\"contactList\":[{\"contactId\":10},{\"contactId\":11},{\"contactId\":8},{\"contactId\":7},"
              "{\"contactId\":4},{\"contactId\":1}]}");

    engine::CCDictionary* options = engine::CCDictionary::create();
    // readOptions fills the dictionary it is handed; a count of 0 shows that set-up seeds no
    // options.
    core.readOptions(0, options);
    EXPECT_EQ(options->count(), 0u);
    EXPECT_EQ(core.readSavedGames()->count(), 0u);
    EXPECT_EQ(core.readUnlock2s(1)->count(), 0u);
    EXPECT_EQ(core.countGames(), 0);
}

TEST_F(KVXCoreDbTest, ReopeningChangesNothing) {
    core.open();
    core.close();
    // The whole file is compared and not just its rows, so a seeding step that ran again and ended
    // with the same counts would still show.
    const std::string fileBefore = readWholeFile(corePath());
    // A template file edited by the wizard must survive a later start.
    {
        std::FILE* edited = std::fopen((documents() + "template_1.json").c_str(), "w");
        std::fputs("{}", edited);
        // Closed before the reopen, so that the "{}" has reached the disk by the time open() could
        // look at the file.
        std::fclose(edited);
    }
    EXPECT_EQ(core.open(), 1);
    EXPECT_EQ(core.countMaps(), 2);
    EXPECT_EQ(core.countTemplates(), 4);
    core.close();
    EXPECT_EQ(readWholeFile(corePath()), fileBefore);
    EXPECT_EQ(readWholeFile(documents() + "template_1.json"), "{}");
}

// A set-up that cannot write its template files fails as a whole, and the
// next start sets the file up again, files included.
TEST_F(KVXCoreDbTest, FailedSetUpIsRetriedAtTheNextOpen) {
    const std::string blocked = documents() + "template_3.json";
    // A folder under the template's name cannot be opened for writing, whatever rights the test
    // runs with. Set-up therefore fails at the third file, after its work has begun.
    std::filesystem::create_directory(blocked);
    EXPECT_THROW(core.open(), CppSQLite3Exception);
    core.close();
    // Version 0 is what makes the next open() run set-up again. The -1 is a fallback for a query
    // without a value, so it cannot pass for the 0 expected.
    EXPECT_EQ(openKeyed(corePath(), KVEDbKeys::core())->queryInt("pragma user_version;", -1), 0);

    std::filesystem::remove(blocked);
    EXPECT_EQ(core.open(), 1);
    // Four templates and two maps, not more: rows of the failed attempt have not stayed beside
    // those of the second.
    EXPECT_EQ(core.countTemplates(), 4);
    EXPECT_EQ(core.countMaps(), 2);
    EXPECT_FALSE(readWholeFile(blocked).empty());
}

TEST_F(KVXCoreDbTest, AFileWithGamesButNoVersionKeepsItsRows) {
    {
        // The inner scope closes this connection before core.open() needs the file. A file made by
        // plain SQL has user_version 0, so set-up takes it for one not yet set up.
        auto raw = openKeyed(corePath(), KVEDbKeys::core());
        raw->execute(
            "CREATE TABLE Games (_id INTEGER PRIMARY KEY AUTOINCREMENT, difficult INTEGER, game_title TEXT, "
            "character_id INTEGER, rUsed INTEGER, rHash INTEGER, active INTEGER, game_setup1 TEXT, "
            "game_setup2 TEXT, region_id INTEGER, turn INTEGER, playDate TEXT);");
        // The columns not named stay NULL, so readActiveGame below also has to cope with a row
        // that is mostly empty.
        raw->execute("INSERT INTO Games (game_title, active) VALUES ('Survivor', 1);");
    }
    // Set-up adds what is missing, here the map rows, around the Games table it finds, and neither
    // drops nor empties that table.
    EXPECT_EQ(core.open(), 1);
    EXPECT_EQ(core.countGames(), 1);
    EXPECT_EQ(core.readActiveGame()->getGame_title(), "Survivor");
    EXPECT_EQ(core.countMaps(), 2);
}

TEST_F(KVXCoreDbTest, UpgradeKeepsMapRowOneUnderItsId) {
    core.open();
    // The captain refers to map 1 by id. Should the upgrade replace that row under another id, the
    // captain would drop out of the list, which is joined with the maps.
    int captain = addCaptain("On the default map", 1, 4);
    // open() stays at version 1, so the step to 2 is called by hand; it returns the version
    // reached.
    EXPECT_EQ(core.upgradeSchema(), 2);
    EXPECT_EQ(core.readUserVersion(), 2);
    KVEMapModel* map1 = core.readMap(1);
    EXPECT_EQ(map1->getId(), 1);
    EXPECT_EQ(map1->getName(), "Default Map v2");
    EXPECT_EQ(map1->getMapSeed(), "kv-v02-42-2-53091310");
    EXPECT_EQ(core.countMaps(), 2);
    EXPECT_EQ(core.countGamesByMap(1), 1);
    // The captain's galaxy is still found, so the captain is still listed.
    engine::CCArray* games = core.readSavedGames();
    ASSERT_EQ(games->count(), 1u);
    EXPECT_EQ(static_cast<KVECoreDataModel*>(games->objectAtIndex(0))->getId(), captain);
    // A second upgrade finds version 2 and changes nothing: no third map appears.
    EXPECT_EQ(core.upgradeSchema(), 2);
    EXPECT_EQ(core.countMaps(), 2);
}

TEST_F(KVXCoreDbTest, ActiveCaptainOperations) {
    core.open();
    EXPECT_EQ(core.readActiveGame()->getId(), -1);
    // The apostrophe in the title has to come back unchanged, so the text must reach the database
    // as a value and not break the statement.
    int64_t first = core.insertGame(2, "Captain's Log", 11, 50, "face=3", "second", 1, 0);
    EXPECT_EQ(first, 1);
    KVECoreGameModel* active = core.readActiveGame();
    EXPECT_EQ(active->getId(), 1);
    EXPECT_EQ(active->getGame_title(), "Captain's Log");
    EXPECT_EQ(active->getDifficult(), 2);
    EXPECT_EQ(active->getCharacter_id(), 11);
    EXPECT_EQ(active->getRHash(), 50);
    EXPECT_EQ(active->getRUsed(), 0);
    EXPECT_EQ(active->getGame_setup2(), "second");

    // With true, rUsed goes from 0 to 1 and rHash from 50 to 49. The result is true because
    // exactly one row was active.
    EXPECT_TRUE(core.incrementRUsed(true));
    // This call and updateCharacterId find the captain by the active flag, while the title and
    // set-up calls below take an id.
    EXPECT_TRUE(core.updateTurn(9));
    EXPECT_TRUE(core.updateCharacterId(12));
    EXPECT_TRUE(core.updateGameTitle(1, "Renamed"));
    EXPECT_TRUE(core.updateGameSetup1(1, "face=4"));
    active = core.readActiveGame();
    EXPECT_EQ(active->getRUsed(), 1);
    EXPECT_EQ(active->getRHash(), 49);
    EXPECT_EQ(active->getTurn(), 9);
    EXPECT_EQ(active->getCharacter_id(), 12);
    EXPECT_EQ(active->getGame_title(), "Renamed");
    EXPECT_EQ(active->getGame_setup1(), "face=4");

    // Two active rows: both change, and the result says "not exactly one".
    core.insertGame(1, "Second", 1, 10, "", "", 2, 0);
    EXPECT_FALSE(core.incrementRUsed(false));
    // Returns how many rows were switched off, here both. From then on updateTurn finds no row to
    // change and answers false.
    EXPECT_EQ(core.deactivateGames(), 2);
    EXPECT_EQ(core.readActiveGame()->getId(), -1);
    EXPECT_FALSE(core.updateTurn(3));
    EXPECT_TRUE(core.activateGame(2));
    EXPECT_EQ(core.readActiveGame()->getGame_title(), "Second");
    // The 1 comes from the call that returned false above: false does not mean that nothing was
    // written.
    EXPECT_EQ(core.readActiveGame()->getRUsed(), 1);
    EXPECT_FALSE(core.activateGame(99));
}

// With the clock's local time ten hours behind UTC, a captain activated now
// must still sort before one created an hour ago.
TEST_F(KVXCoreDbTest, PlayDatesShareOneTimeBaseSoTheListSortsByLastPlay) {
    engine::CCArray* games = nullptr;
    int older = -1;
    int newer = -1;
    {
        // In a POSIX zone string a positive offset lies west of Greenwich, so XST+10 is UTC minus
        // ten hours. The object's scope ends before the checks, so the zone is back in place for
        // them.
        const ScopedTimeZone behind("XST+10");
        core.open();
        older = addCaptain("Older", 1, 1);
        newer = addCaptain("Newer", 1, 1);
        {
            auto raw = openKeyed(corePath(), KVEDbKeys::core());
            // datetime('now') is UTC in SQLite. At 12:00 UTC the rows get 10:00 and 11:00, and
            // activating the older one must write 12:00. Local time would write 02:00 and put it
            // last.
            raw->execute("UPDATE Games SET playDate = datetime('now', '-2 hours') WHERE _id = 1;");
            raw->execute("UPDATE Games SET playDate = datetime('now', '-1 hours') WHERE _id = 2;");
        }
        core.deactivateGames();
        ASSERT_TRUE(core.activateGame(older));
        games = core.readSavedGames();
    }

    ASSERT_EQ(games->count(), 2u);
    // The latest play comes first, so the captain just activated leads although it was created
    // earlier.
    EXPECT_EQ(static_cast<KVECoreDataModel*>(games->objectAtIndex(0))->getId(), older);
    EXPECT_EQ(static_cast<KVECoreDataModel*>(games->objectAtIndex(1))->getId(), newer);
}

TEST_F(KVXCoreDbTest, DeletingACaptainRemovesItsSummary) {
    core.open();
    int first = addCaptain("First", 1, 9);
    core.deleteGame(first);
    EXPECT_EQ(core.countGames(), 0);
    EXPECT_EQ(core.readSavedGames()->count(), 0u);
    {
        auto raw = openKeyed(corePath(), KVEDbKeys::core());
        // Counted in the table itself, because the captain list joins Games and would hide a
        // summary left without its captain.
        EXPECT_EQ(raw->queryInt("SELECT count(*) FROM CoreData;", -1), 0);
    }
    // A later captain never shows a deleted one's summary.
    int second = addCaptain("Second", 1, 2);
    KVECoreDataModel* summary = core.readCoreData();
    EXPECT_EQ(summary->getId(), second);
    EXPECT_EQ(summary->getLevel(), 2);
}

TEST_F(KVXCoreDbTest, CaptainListJoinsSummaryAndGalaxy) {
    core.open();
    EXPECT_EQ(core.readCoreData()->getId(), -1);
    KVEMapModel* seedless = KVEMapModel::create();
    seedless->setName("Drift");
    seedless->setDesc("A map without a seed");
    int seedlessId = static_cast<int>(core.insertMap(seedless));
    {
        auto raw = openKeyed(corePath(), KVEDbKeys::core());
        // Set to NULL by hand, so the test does not depend on what insertMap stores for a model
        // without a seed.
        raw->execute(("UPDATE Map SET mapSeed = NULL WHERE _id = " + std::to_string(seedlessId)).c_str());
    }
    int onSeedless = addCaptain("Drifter", seedlessId, 5);
    // No map has id 99, so the join leaves this captain out and the list holds one entry. It is
    // also the active captain now, which is why Drifter is activated again further down.
    addCaptain("Lost", 99, 1);
    engine::CCArray* games = core.readSavedGames();
    ASSERT_EQ(games->count(), 1u);
    auto* listed = static_cast<KVECoreDataModel*>(games->objectAtIndex(0));
    EXPECT_EQ(listed->getId(), onSeedless);
    // The list shows "--" for a NULL seed. The checks after it draw on three tables: the name is
    // the map's, the title comes from Games and the ship name from CoreData.
    EXPECT_EQ(listed->getMapSeed(), "--");
    EXPECT_EQ(listed->getName(), "Drift");
    EXPECT_EQ(listed->getGame_title(), "Drifter");
    EXPECT_EQ(listed->getShipName(), "Lucky Star");
    EXPECT_EQ(listed->getLevel(), 5);
    EXPECT_FALSE(listed->getPlayDate().empty());

    core.deactivateGames();
    core.activateGame(onSeedless);
    KVECoreDataModel* summary = core.readCoreData();
    EXPECT_EQ(summary->getId(), onSeedless);
    summary->setLevel(6);
    summary->setShipName("Second Wind");
    // updateCoreData does not write the faction: the 9 is dropped and 2, set at creation, is read
    // back below.
    summary->setFactionId(9);
    EXPECT_EQ(core.updateCoreData(summary), 1);
    summary = core.readCoreData();
    EXPECT_EQ(summary->getLevel(), 6);
    EXPECT_EQ(summary->getShipName(), "Second Wind");
    EXPECT_EQ(summary->getFactionId(), 2);
    // The play date belongs to Games. The list fills it in, but readCoreData leaves it empty.
    EXPECT_EQ(summary->getPlayDate(), "");
}

TEST_F(KVXCoreDbTest, OptionsOfAGroupIncludeTheSharedOnes) {
    core.open();
    struct Row {
        int key, value, group;
    };
    // Key 2 stands in the shared group 0 and in group 5, and key 3 belongs to another group, so
    // one read tests sharing, overriding and leaving out.
    for (const Row& r : {Row{1, 10, 0}, Row{2, 20, 0}, Row{2, 25, 5}, Row{3, 30, 6}}) {
        KVEOptionModel* option = KVEOptionModel::create();
        option->setOptionKey(r.key);
        option->setOptionValue(r.value);
        option->setOptionGroup(r.group);
        core.insertOption(option);
    }
    engine::CCDictionary* options = engine::CCDictionary::create();
    core.readOptions(5, options);
    // The dictionary is keyed by option key, so key 2 takes one place, with group 5's value 25
    // instead of the shared 20.
    ASSERT_EQ(options->count(), 2u);
    auto* shared = static_cast<KVEOptionModel*>(options->objectForIntKey(1));
    auto* overridden = static_cast<KVEOptionModel*>(options->objectForIntKey(2));
    EXPECT_EQ(shared->getOptionValue(), 10);
    EXPECT_EQ(overridden->getOptionValue(), 25);
    EXPECT_EQ(options->objectForIntKey(3), nullptr);

    overridden->setOptionValue(26);
    // One row changed although key 2 has two, so the update went to the group's own row and left
    // the shared one alone.
    EXPECT_EQ(core.updateOption(overridden), 1);
    // Read into a new dictionary, so that the 26 comes from the database and not from the model
    // just changed.
    engine::CCDictionary* again = engine::CCDictionary::create();
    core.readOptions(5, again);
    EXPECT_EQ(static_cast<KVEOptionModel*>(again->objectForIntKey(2))->getOptionValue(), 26);
}

TEST_F(KVXCoreDbTest, TemplatesMapsAndUnlocks) {
    core.open();
    KVETemplateModel* custom = KVETemplateModel::create();
    custom->setName("Ace's Own");
    custom->setDesc("Mine");
    custom->setPriAttributes(2);
    custom->setProfessionId(4);
    EXPECT_EQ(core.insertTemplate(custom), 5);
    EXPECT_EQ(core.countTemplates(), 5);
    EXPECT_EQ(static_cast<KVETemplateModel*>(core.readTemplates()->objectAtIndex(4))->getName(), "Ace's Own");
    EXPECT_EQ(core.deleteTemplate(1), 1);
    EXPECT_EQ(core.countTemplates(), 4);
    // deleteTemplate removes the row and leaves the template's file on disk.
    EXPECT_TRUE(exists(documents() + "template_1.json"));

    EXPECT_EQ(core.readMap(42)->getId(), -1);
    EXPECT_EQ(core.deleteMap(2), 1);
    EXPECT_EQ(core.countMaps(), 1);

    EXPECT_EQ(core.countUnlock2(7), 0);
    KVEUnlock2Model* unlock = KVEUnlock2Model::create();
    unlock->setLockId(7);
    unlock->setGameId(1);
    unlock->setDate("2026-12-14");
    unlock->setUnlockTypeId(2);
    EXPECT_EQ(core.insertUnlock2(unlock), 1);
    EXPECT_EQ(core.countUnlock2(7), 1);
    // countUnlock2 takes the lock id (7), but the lists are chosen by unlock type (2), and the
    // dictionary below is keyed by lock id again.
    EXPECT_EQ(core.readUnlock2s(2)->count(), 1u);
    EXPECT_EQ(core.readUnlock2s(3)->count(), 0u);
    auto* byLock = static_cast<KVEUnlock2Model*>(core.readUnlock2sDict(2)->objectForIntKey(7));
    ASSERT_NE(byLock, nullptr);
    EXPECT_EQ(byLock->getDate(), "2026-12-14");
}

}  // namespace

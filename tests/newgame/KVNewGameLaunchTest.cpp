// Launching a new captain from a built-in template on the first ready-made
// galaxy: the core rows, the seeded save, and a launch that fails part-way
// leaving nothing of the new game behind.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "GalaxyFixture.h"
#include "db/CppSQLite3DB.h"
#include "db/KVEDbKeys.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCFileUtils.h"
#include "game/newgame/KVCaptainTemplate.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameLaunch.h"
#include "models/KVECoreDataModel.h"
#include "models/KVECoreGameModel.h"
#include "models/KVEMapModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETemplateModel.h"
#include "rules/DifficultyPresets.h"
#include "rules/GameRandom.h"
#include "rules/KVNewGameDifficultyModel.h"
#include "rules/PortraitParts.h"

namespace {

class Wizard : public KVNewGameDelegate {
public:
    void refreshTemplates(int) override {}
};

// A launch that breaks down after the named seeding step.
class FailingLaunch : public KVNewGameLaunch {
public:
    FailingLaunch(KVXCoreDb& core, KWGDataDb& data, std::string step)
        : KVNewGameLaunch(core, data), m_step(std::move(step))
    {
    }

protected:
    void stepDone(const char* step) override
    {
        if (m_step == step) {
            throw KVNewGameLaunchError("Forced failure.");
        }
    }

private:
    std::string m_step;
};

std::string savePathOf(int gameId)
{
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "game_" + std::to_string(gameId) + ".db";
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int backupCount()
{
    int count = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::CCFileUtils::sharedFileUtils()->getWritablePath())) {
        count += entry.path().extension() == ".bak" ? 1 : 0;
    }
    return count;
}

const int kFaction = 1;
const int kPreset = 4;

}  // namespace

class NewGameLaunchTest : public GalaxyTest {
protected:
    void SetUp() override
    {
        GalaxyTest::SetUp();
        MaleOutfits = FemaleOutfits = MaleHeads = FemaleHeads = 6;
        setRandomSeed(20261214);
        engine::CCArray* rows = core.readTemplates();
        ASSERT_GT(rows->count(), 0u);
        ASSERT_EQ(KVCaptainTemplate::read(static_cast<KVETemplateModel*>(rows->objectAtIndex(0)), &data, &wizard),
                  KVCaptainTemplate::Loaded);
        choices.captain = wizard.getDraft();
        choices.map = core.readMap(1);
        choices.factionId = kFaction;
        choices.difficulty = difficultyPreset(kPreset);
        choices.faceId = 3;
        choices.uniformId = 2;
        choices.appearance = "2-3-0-0-0-0-0-0";
        choices.captainName = "Ada \"Quill\" O'Hara'); DROP TABLE Games;--";
    }

    // A keyed raw connection to the captain's save.
    std::unique_ptr<CppSQLite3DB> openSave(int gameId)
    {
        auto db = std::make_unique<CppSQLite3DB>();
        db->open(savePathOf(gameId).c_str());
        const std::string key = KVEDbKeys::save();
        db->setKey(key.data(), static_cast<int>(key.size()));
        return db;
    }

    Wizard wizard;
    KVNewGameLaunchChoices choices;
};

TEST_F(NewGameLaunchTest, LaunchWritesTheCoreRowsAndASeededSave)
{
    const int unspent = choices.captain->unspentShipBudget();
    KVNewGameLaunch launch(core, data);
    const KVNewGameLaunch::Result result = launch.launch(choices);
    ASSERT_TRUE(result.readyForLoadingScene) << result.message;
    ASSERT_GT(result.gameId, 0);

    KVECoreGameModel* game = core.readActiveGame();
    EXPECT_EQ(game->getId(), result.gameId);
    EXPECT_EQ(game->getGame_title(), choices.captainName);
    EXPECT_EQ(game->getDifficult(), kPreset);
    EXPECT_EQ(game->getTurn(), 35);
    EXPECT_EQ(game->getRegion_id(), 1);
    EXPECT_EQ(game->getGame_setup1(), choices.appearance);
    EXPECT_EQ(game->getGame_setup2(), std::to_string(choices.captain->getProfessionId() + 100));
    KVECoreDataModel* summary = core.readCoreData();
    EXPECT_EQ(summary->getFactionId(), kFaction);
    EXPECT_EQ(summary->getShipId(), choices.captain->getShip()->getId());
    EXPECT_EQ(summary->getLevel(), choices.captain->getCaptainLevel());

    auto db = openSave(result.gameId);
    auto count = [&](const std::string& sql) { return db->queryInt(sql.c_str(), -99); };
    EXPECT_EQ(count("PRAGMA user_version;"), 4);
    // The quotes of the name arrive intact (the literal below doubles them).
    EXPECT_EQ(count("SELECT count(*) FROM GameData WHERE gameTitle = "
                    "'Ada \"Quill\" O''Hara''); DROP TABLE Games;--';"),
              1);
    const int money = static_cast<int>(std::trunc(0.2 * unspent + 20000)) - 2500 * kPreset;
    EXPECT_EQ(count("SELECT money FROM GameData;"), money);
    EXPECT_EQ(count("SELECT mapId FROM MapData;"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM GameShip;"), 1);

    // The captain, the fixed officers and as many crew as the berths hold.
    KWGGameDb save;
    save.open(result.gameId, 0);
    KVEShipComponentModel* berths = save.readShipComponentSummary(1, 60);
    const int factions = static_cast<int>(save.readMapFactions(0)->count());
    save.close();
    EXPECT_EQ(count("SELECT count(*) FROM GameCharacter WHERE crewTypeId = 1 AND storyCharacterId = 1;"), 1);
    const int officers = count("SELECT count(*) FROM GameCharacter WHERE crewTypeId = 2;");
    EXPECT_GE(officers, 2);
    EXPECT_LE(officers, std::max(3, berths->getHoldsOfficer()));
    const int crew = count("SELECT count(*) FROM GameCharacter WHERE crewTypeId = 3;");
    EXPECT_GE(crew, 1);
    EXPECT_LE(crew, std::max(1, berths->getHoldsCrew() + 1));
    EXPECT_EQ(count("SELECT count(*) FROM GameCharacter;"), count("SELECT count(*) FROM Character;"));
    EXPECT_EQ(count("SELECT count(*) FROM GameCharacter;"), count("SELECT count(*) FROM GameJob;"));
    EXPECT_EQ(count("SELECT count(*) FROM GameCharacterTrait t LEFT JOIN GameCharacter c "
                    "ON c.gameCharacterId = t.gameCharacterId WHERE c._id IS NULL;"),
              0);

    // The story contacts and their feud, the standing and the two wars.
    EXPECT_EQ(count("SELECT count(*) FROM GameContact WHERE storyContactId IN (5001, 5004, 6000);"), 3);
    EXPECT_EQ(count("SELECT count(*) FROM GameContact WHERE storyContactId BETWEEN 6100 AND 6900;"), 9);
    EXPECT_EQ(count("SELECT count(*) FROM GameContactLink l JOIN GameContact a ON a._id = l.gameContactId1 "
                    "JOIN GameContact b ON b._id = l.gameContactId2 WHERE a.storyContactId + b.storyContactId = "
                    "10005 AND l.characterKnows = 1 AND l.linkScore BETWEEN -79 AND -70;"),
              2);
    EXPECT_EQ(count("SELECT count(*) FROM GameContact WHERE characterKnows = 1 AND storyContactId = 0;"),
              static_cast<int>(choices.captain->getContacts()->count()));
    EXPECT_EQ(count("SELECT count(*) FROM CharacterRank;"), factions);
    EXPECT_EQ(count("SELECT rep FROM CharacterRank WHERE factionId = 1;"), 10);
    EXPECT_EQ(count("SELECT count(*) FROM GameConflict WHERE factionId = 1 AND factionId2 NOT IN (0, 1) "
                    "AND turnStarted = 35 AND turnEnding = 750;"),
              2);
    EXPECT_EQ(count("SELECT count(*) FROM GameConflict WHERE conflictType = 1;"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM GameConflict WHERE conflictType = 5;"), 1);
    EXPECT_EQ(count("SELECT count(DISTINCT factionId2) FROM GameConflict;"), 2);
    EXPECT_EQ(count("SELECT scoreValue FROM GameScore WHERE scoreType = 6;"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM GameState WHERE stateType IN (14, 20, 21, 22, 5040);"), 5);
}

TEST_F(NewGameLaunchTest, MissingChoicesStopBeforeAnythingIsWritten)
{
    KVNewGameLaunch launch(core, data);
    KVNewGameLaunchChoices noMap = choices;
    noMap.map = nullptr;
    EXPECT_EQ(launch.launch(noMap).message, "No map selected. Select map to continue.");
    KVNewGameLaunchChoices noFaction = choices;
    noFaction.factionId = 0;
    EXPECT_EQ(launch.launch(noFaction).message, "No Faction selected. Declare your loyalty to continue.");
    EXPECT_EQ(core.countGames(), 0);
}

TEST_F(NewGameLaunchTest, ALaunchFailingPartWayLeavesNothingBehind)
{
    const char* steps[] = {"location", "crew", "contacts"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        const int older = static_cast<int>(core.insertGame(1, "Older", 1, 1, "", "", 1, 40));
        KVECoreDataModel* olderSummary = KVECoreDataModel::create();
        olderSummary->setShipName("Old Hull");
        ASSERT_EQ(core.insertCoreData(olderSummary), older);
        const int next = older + 1;
        {
            std::ofstream old(savePathOf(next), std::ios::binary);
            old << "an older captain's save";
        }
        FailingLaunch launch(core, data, step);
        const KVNewGameLaunch::Result result = launch.launch(choices);
        EXPECT_FALSE(result.readyForLoadingScene);
        EXPECT_NE(result.message.find("Forced failure."), std::string::npos);
        EXPECT_EQ(core.countGames(), 1);
        EXPECT_EQ(core.readActiveGame()->getId(), older);
        EXPECT_EQ(core.readSavedGames()->count(), 1u);
        EXPECT_EQ(readFile(savePathOf(next)), "an older captain's save");
        EXPECT_EQ(backupCount(), 0);
        core.deleteGame(older);
        std::filesystem::remove(savePathOf(next));
    }
}

TEST_F(NewGameLaunchTest, AFactionWithoutAStartQuadrantFailsCleanly)
{
    choices.factionId = 77;
    KVNewGameLaunch launch(core, data);
    const KVNewGameLaunch::Result result = launch.launch(choices);
    EXPECT_FALSE(result.readyForLoadingScene);
    EXPECT_EQ(result.message, "No game created. The faction holds no safe quadrant to start in.");
    EXPECT_EQ(core.countGames(), 0);
    EXPECT_FALSE(std::filesystem::exists(savePathOf(1)));
}

TEST_F(NewGameLaunchTest, TheStarterPackAddsMoneyAndABetterCareerOnlyWhenTheLaunchSucceeds)
{
    const int unspent = choices.captain->unspentShipBudget();
    const int priority = choices.captain->getPriorityProfession();
    choices.boxes.starterPack = true;
    choices.difficulty = difficultyPreset(1);

    FailingLaunch broken(core, data, "crew");
    EXPECT_FALSE(broken.launch(choices).readyForLoadingScene);
    EXPECT_EQ(choices.captain->getPriorityProfession(), priority);

    KVNewGameLaunch launch(core, data);
    const KVNewGameLaunch::Result result = launch.launch(choices);
    ASSERT_TRUE(result.readyForLoadingScene) << result.message;
    EXPECT_EQ(choices.captain->getPriorityProfession(), priority - 1);
    auto db = openSave(result.gameId);
    const int money = static_cast<int>(std::trunc(0.2 * unspent + 20000)) + 5000 - 2500 * 1;
    EXPECT_EQ(db->queryInt("SELECT money FROM GameData;", -99), money);
    EXPECT_EQ(db->queryInt("SELECT level FROM Character WHERE characterId = 1;", -99),
              choices.captain->getCaptainLevel());
}

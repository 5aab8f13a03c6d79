// The first road of a new player, played on the real game: from the main
// menu through New Game, a built-in template, the captain profile (with a
// new name typed on the keyboard) to Launch Captain and the loading scene.
// The databases the game left behind must hold the new captain, its save
// and everything the launch seeds. Each step's picture is kept beside the
// binary for a look by eye.
#include "tests/support/run/GameRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "db/storage/CppSQLite3DB.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/newgame/KVCaptainTemplate.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameLaunch.h"
#include "models/KVECoreDataModel.h"
#include "models/KVECoreGameModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETemplateModel.h"

namespace {

// Every control is tapped by the caption a player reads on it (the rename
// button's is the title of its hover).
const char* const kPlay =
    "wait 0.5\n"
    "screenshot step1-menu.png\ncheck\n"
    "tap \"New  Game\"\n"
    "wait 1.0\n"
    "tap \"Nomad (Explorer)\"\n"  // the second built-in template
    "wait 0.5\n"
    "screenshot step2-template.png\ncheck\n"
    "tap \"Launch Template\"\n"
    "wait 1.5\n"
    "screenshot step3-profile.png\ncheck\n"
    "tap \"Rename Captain\"\n"
    "wait 0.5\n";

// Typed on the real keyboard after clearing the drawn name; the apostrophe
// is only on the screen's keys.
const char* const kName =
    "key shift\nkey a\nkey d\nkey a\nkey space\nkey shift\nkey o\n"
    "tap \"'\"\n"  // the screen keyboard's apostrophe
    "key shift\nkey h\nkey a\nkey r\nkey a\n";

// The name taken, the opening skipped and the captain launched.
const char* const kLaunch =
    "wait 0.3\n"
    "screenshot step4-keyboard.png\ncheck\n"
    "key enter\n"
    "wait 0.5\n"
    "screenshot step5-named.png\ncheck\n"
    "tap \"Skip Intro\"\n"  // the opening has its own run
    "wait 0.3\n"
    "tap \"Launch Captain\"\n"
    "wait 2.0\n"
    "screenshot step6-loading.png\ncheck\n";

const char* const kSteps[] = {"step1-menu",     "step2-template", "step3-profile",
                              "step4-keyboard", "step5-named",    "step6-loading"};

// The defaults a first start offers: faction 4, difficulty preset 1, the
// starter pack ticked.
const int kFaction = 4;
const int kPreset = 1;
const int kStarterPackBonus = 5000;

class Wizard : public KVNewGameDelegate {
public:
    void refreshTemplates(int) override {}
};

// Points this process's files at the run's home while it reads them.
class HomeOf {
public:
    explicit HomeOf(const std::string& folder) {
        const char* saved = std::getenv("KELVARI_HOME");
        hadHome_ = saved != nullptr;
        previous_ = saved ? saved : "";
        setenv("KELVARI_HOME", folder.c_str(), 1);
    }
    ~HomeOf() {
        if (hadHome_) {
            setenv("KELVARI_HOME", previous_.c_str(), 1);
        } else {
            unsetenv("KELVARI_HOME");
        }
    }

private:
    bool hadHome_ = false;
    std::string previous_;
};

// Backspaces past the longest drawn name.
std::string clearedName() {
    std::string clear;
    for (int i = 0; i < 30; ++i) {
        clear += "key backspace\n";
    }
    return clear;
}

// What the player's template leaves unspent of its ship budget.
int unspentShipBudget(KVXCoreDb& core, const std::string& templateName) {
    KWGDataDb data;
    data.open(false);
    Wizard wizard;
    engine::CCArray* rows = core.readTemplates();
    int unspent = -1;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = static_cast<KVETemplateModel*>(rows->objectAtIndex(i));
        if (row->getName() == templateName &&
            KVCaptainTemplate::read(row, &data, &wizard) == KVCaptainTemplate::Loaded) {
            unspent = wizard.getDraft()->unspentShipBudget();
        }
    }
    data.close();
    return unspent;
}

TEST(NewCaptainRun, ATemplateNamedAndLaunchedReachesTheLoadingSceneWithASeededGame) {
    GameRun game;
    game.writeFile("play.txt", kPlay + clearedName() + kName + kLaunch);
    ASSERT_EQ(game.run({"--headless", "--fixed-dt", "--script", "play.txt", "--frames", "600"}, 300), 0)
        << game.output();
    for (const char* step : kSteps) {
        game.keepScreenshot(step, "new-captain-");
    }

    HomeOf home(game.folder());
    KVXCoreDb core;
    core.open();
    KVECoreGameModel* row = core.readActiveGame();
    ASSERT_EQ(row->getId(), 1);
    EXPECT_EQ(row->getGame_title(), "Ada O'Hara");
    EXPECT_EQ(row->getDifficult(), kPreset);
    EXPECT_EQ(row->getRegion_id(), 1);
    EXPECT_EQ(row->getTurn(), 35);
    engine::CCArray* summaries = core.readSavedGames();
    ASSERT_EQ(summaries->count(), 1u);
    auto* summary = static_cast<KVECoreDataModel*>(summaries->objectAtIndex(0));
    EXPECT_EQ(summary->getFactionId(), kFaction);
    EXPECT_EQ(summary->getTurn(), 35);
    const int unspent = unspentShipBudget(core, "Nomad (Explorer)");
    core.close();
    ASSERT_GE(unspent, 0);

    CppSQLite3DB save;
    game.openSave(save);
    auto count = [&](const char* sql) { return save.queryInt(sql, -99); };
    EXPECT_EQ(count("PRAGMA user_version;"), 6);
    EXPECT_EQ(count("SELECT count(*) FROM GameData WHERE gameTitle = 'Ada O''Hara';"), 1);
    EXPECT_EQ(count("SELECT money FROM GameData;"),
              KVNewGameLaunch::startingMoney(unspent, kStarterPackBonus, kPreset));
    EXPECT_EQ(count("SELECT count(*) FROM GameShip;"), 1);

    // The captain, the fixed officers and the crew the ship's berths ask for.
    KWGGameDb seeded;
    seeded.open(1, 0);
    KVEShipComponentModel* berths = seeded.readShipComponentSummary(1, 60);
    seeded.close();
    EXPECT_EQ(count("SELECT count(*) FROM GameCharacter WHERE crewTypeId = 1 AND storyCharacterId = 1;"), 1);
    const int officers = count("SELECT count(*) FROM GameCharacter WHERE crewTypeId = 2;");
    EXPECT_GE(officers, 2);
    EXPECT_LE(officers, std::max(3, berths->getHoldsOfficer()));
    const int crew = count("SELECT count(*) FROM GameCharacter WHERE crewTypeId = 3;");
    EXPECT_GE(crew, 1);
    EXPECT_LE(crew, std::max(1, berths->getHoldsCrew() + 1));

    // The story contacts, the faction ranks and the two starting conflicts.
    EXPECT_EQ(count("SELECT count(*) FROM GameContact WHERE storyContactId IN (5001, 5004, 6000);"), 3);
    EXPECT_GT(count("SELECT count(*) FROM GameContactLink;"), 0);
    EXPECT_GT(count("SELECT count(*) FROM CharacterRank;"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM GameConflict;"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM GameState WHERE stateType IN (20, 21, 22, 5040);"), 4);
}

// A name of another script, typed as text the way a system keyboard or a
// paste sends it (several text events, some characters two bytes long): the
// keyboard takes its first 25 characters, never a broken character, and
// Launch stores them as the captain's title.
TEST(NewCaptainRun, ANonLatinNameTypedAsTextIsLaunchedCutAtTwentyFiveCharacters) {
    const std::string typed = "Ксения Αθηνά Ёлкина-Παππά Юрьевна";
    const std::string kept = "Ксения Αθηνά Ёлкина-Παππά";  // its first 25 characters
    GameRun game;
    game.writeFile("play.txt", kPlay + clearedName() + "text \"" + typed + "\"\n" + kLaunch);
    ASSERT_EQ(game.run({"--headless", "--fixed-dt", "--script", "play.txt", "--frames", "600"}, 300), 0)
        << game.output();
    game.keepScreenshot("step4-keyboard", "new-captain-text-");
    game.keepScreenshot("step5-named", "new-captain-text-");

    HomeOf home(game.folder());
    KVXCoreDb core;
    core.open();
    EXPECT_EQ(core.readActiveGame()->getGame_title(), kept);
    core.close();
    CppSQLite3DB save;
    game.openSave(save);
    EXPECT_EQ(save.queryInt(("SELECT count(*) FROM GameData WHERE gameTitle = '" + kept + "';").c_str(), -99), 1);
}

}  // namespace

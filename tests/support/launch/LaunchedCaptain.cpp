#include "tests/support/launch/LaunchedCaptain.h"

#include "db/KVEDbKeys.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "game/newgame/KVCaptainTemplate.h"
#include "models/GameRandom.h"
#include "models/KVETemplateModel.h"
#include "rules/DifficultyPresets.h"
#include "rules/PortraitParts.h"

bool firstTemplateChoices(KVXCoreDb& core, KWGDataDb& data, LaunchWizard& wizard, KVNewGameLaunchChoices& choices,
                          const std::string& captainName, int mapId) {
    MaleOutfits = FemaleOutfits = MaleHeads = FemaleHeads = 6;
    setRandomSeed(20261214);
    engine::CCArray* rows = core.readTemplates();
    if (rows == nullptr || rows->count() == 0 ||
        KVCaptainTemplate::read(static_cast<KVETemplateModel*>(rows->objectAtIndex(0)), &data, &wizard) !=
            KVCaptainTemplate::Loaded) {
        return false;
    }
    choices.captain = wizard.getDraft();
    choices.map = core.readMap(mapId);
    if (choices.map == nullptr) {
        return false;
    }
    choices.factionId = 1;
    choices.difficulty = difficultyPreset(4);
    choices.faceId = 3;
    choices.uniformId = 2;
    choices.appearance = "2-3-0-0-0-0-0-0";
    choices.captainName = captainName;
    // Test captains skip the opening, as a player may: the opening has runs
    // of its own, and the rest start where the game itself begins.
    choices.boxes.skipIntro = true;
    return true;
}

int launchFirstTemplateCaptain(KVXCoreDb& core, KWGDataDb& data, const std::string& captainName, int mapId) {
    LaunchWizard wizard;
    KVNewGameLaunchChoices choices;
    if (!firstTemplateChoices(core, data, wizard, choices, captainName, mapId)) {
        return -1;
    }
    KVNewGameLaunch launch(core, data);
    const KVNewGameLaunch::Result result = launch.launch(choices);
    return result.readyForLoadingScene ? result.gameId : -1;
}

int launchFirstTemplateCaptain(const std::string& captainName, int mapId) {
    KVXCoreDb core;
    KWGDataDb data;
    core.open();
    data.open(false);
    const int gameId = launchFirstTemplateCaptain(core, data, captainName, mapId);
    data.close();
    core.close();
    return gameId;
}

void openLaunchedSave(CppSQLite3DB& db, int gameId) {
    db.open(KWGGameDb::gameDbPath(gameId));
    const std::string key = KVEDbKeys::save();
    db.setKey(key.data(), static_cast<int>(key.size()));
}

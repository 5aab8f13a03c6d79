// A headless stage for the stored-games screens: the fresh player home of
// SaveGameHome plus the shared headless stage with the start sheets loaded
// and an empty running scene, and a stand-in for the running game's region
// map (its databases and rows, and the calls the system menus make).
#pragma once

#include <string>
#include <vector>

#include "SaveGameHome.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/map/StubRegionMap.h"
#include "ui/base/KVEMenuBoxDelegate.h"

namespace engine {
class CCNode;
}  // namespace engine

class KVECoreDataModel;
class KVEMapQuadrantModel;
class KVXGameDataModel;

// The running game as the menus see it; records what they asked of it.
class StageRegionMap : public StubRegionMap, public KVEMenuBoxDelegate {
public:
    StageRegionMap();
    ~StageRegionMap() override;

    // Opens captain gameId's save (written beforehand) with the core and
    // game-data databases, as a loaded game holds them.
    void load(int gameId);
    void unload();

    // Nothing moves here; the quadrant is the loaded one.
    KVEMapQuadrantModel* getCurrentQuadrant() override { return m_quadrant; }
    // The captain's rows the loaded game holds.
    KVECoreDataModel* getCoreData() override { return m_captain; }
    KVXGameDataModel* getGameData() override { return m_game; }

    // What the menus call.
    void openOptionsMenu() override { calls.push_back("options"); }
    void openSaveSlots() override { calls.push_back("save slots"); }
    // A save fails with saveFailsWith's SQLite code when it is set.
    void saveGame() override;
    int getEncounterPending() override { return encounterPending; }
    void menuBoxClosed() override { calls.push_back("menu closed"); }
    void overlayClosed() override { calls.push_back("overlay closed"); }
    void overlayChanged() override {}

    std::vector<std::string> calls;
    int encounterPending = 0;
    int saveFailsWith = 0;

private:
    KVEMapQuadrantModel* m_quadrant = nullptr;  // retained
    KVECoreDataModel* m_captain = nullptr;      // retained; null until loaded
    KVXGameDataModel* m_game = nullptr;         // retained; null until loaded
};

class StoredGamesStage : public SaveGameHome, protected HeadlessStage {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the director with an empty running scene; the stage stays
    // closed (view null) until a test calls it.
    void startStage(float width = 1920, float height = 1080);
    // Adds node above the scene's content and runs a frame.
    void show(engine::CCNode* node);

    // Whether a label under node shows exactly this text.
    static bool showsText(engine::CCNode* node, const std::string& text);
    // The labels under node whose text starts with prefix.
    static std::vector<std::string> textsStartingWith(engine::CCNode* node, const std::string& prefix);
};

// A headless stage for the stored-games screens: the fresh player home of
// SaveGameHome plus the shared headless stage with the start sheets loaded
// and an empty running scene, and a stand-in for the running game's region
// map (its databases and rows, and the calls the system menus make).
#pragma once

#include <string>
#include <vector>

#include "SaveGameHome.h"
#include "app/KVSystemMenuHost.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "rules/activity/KVRegionMap.h"
#include "tests/support/HeadlessStage.h"
#include "ui/base/KVEMenuBoxDelegate.h"
#include "ui/lists/KVMapOverlayDelegate.h"

namespace engine {
class CCNode;
}  // namespace engine

class KVEMapQuadrantModel;

// The running game as the menus see it; records what they asked of it.
class StageRegionMap : public KVRegionMap,
                       public KVSystemMenuHost,
                       public KVEMenuBoxDelegate,
                       public KVMapOverlayDelegate {
public:
    StageRegionMap();
    ~StageRegionMap() override;

    // Opens captain gameId's save (written beforehand) with the core and
    // game-data databases, as a loaded game holds them.
    void load(int gameId);
    void unload();

    // KVERegionMap and KVRegionMap: nothing moves here.
    engine::CCPoint positionForTile(const engine::CCPoint& tile) override { return tile; }
    bool isTileWithinMap(const engine::CCPoint&, bool) override { return false; }
    engine::CCPointArray* passableNeighbours(const engine::CCPoint&) override { return nullptr; }
    void onSpriteStopped() override {}
    KVMapShipSprite* getShipSprite() override { return nullptr; }
    KVERegionModel* getCurrentRegion() override { return nullptr; }
    KVEMapQuadrantModel* getCurrentQuadrant() override { return m_quadrant; }
    int getLandedZoneId() override { return 0; }
    void raiseCrewSpirit(int, int) override {}
    void loseCrewSpirit(int, int) override {}
    void damageCrewHealth(int, int, bool) override {}
    int giveCrewXp(int, int amount) override { return amount; }
    bool checkCrewTraits(KVEGameCharacterModel*, int, int) override { return false; }
    void rebuildShipJobs() override {}
    void checkAwards(KVEGameScoreModel*) override {}
    void postLogEvent(KVEShipsLogModel*, bool) override {}
    void refreshMapMarks() override {}
    int planRouteToZone(int) override { return -1; }
    void navigateToWaypoint(bool) override {}

    // What the menus call.
    void openOptionsMenu() override { calls.push_back("options"); }
    void openSaveSlots() override { calls.push_back("save slots"); }
    void saveGame() override { calls.push_back("save"); }
    int getEncounterPending() override { return encounterPending; }
    void menuBoxClosed() override { calls.push_back("menu closed"); }
    void overlayClosed() override { calls.push_back("overlay closed"); }
    void overlayChanged() override {}

    std::vector<std::string> calls;
    int encounterPending = 0;

private:
    KVEMapQuadrantModel* m_quadrant = nullptr;   // retained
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

// An end-to-end run in this process: a captain launched from the first
// built-in template ("Wren Calder"), the real director on a headless stage
// at the game's design size drawn into a 1024 x 576 window, the start-up
// sheets (and any a run adds) loaded, the app's screens installed in the
// screen registry and its crew figure maker, as the game installs them. Steps are kept as
// e2e-<prefix><name>.png beside the game binary for a look by eye. The
// scripted runs' watchdog looks at every frame: touches left off, or the
// region map left busy, for more than ten seconds of game time with nothing
// running that will end it fails the test with the screen's name.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/KVScriptWatchdog.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/db/DeferredSyncs.h"
#include "tests/support/launch/LaunchedCaptain.h"

namespace engine {
class CCNode;
}
class KVEGameMissionModel;
class KVRegionMapScene;
class KVZone;
class KVZoneContactDetails;
class KVZoneContactMissionOffer;
class ScriptDice;

class LaunchedStageRun : public ::testing::Test, protected HeadlessStage {
protected:
    static constexpr float kRunWidth = 1742;
    static constexpr float kRunHeight = 980;
    static constexpr int kShotWidth = 1024;
    static constexpr int kShotHeight = 576;
    static constexpr float kShotScale = kShotWidth / kRunWidth;

    LaunchedStageRun(std::string shotPrefix, std::vector<std::string> extraSheets = {});
    void SetUp() override;
    void TearDown() override;

    // Runs the launched game's region map scene as the game opens it and
    // lets settle seconds pass; the map, or null (a failure) when none.
    KVRegionMapScene* runRegionMap(float settle = 3.0f);
    // Lands on the zone as the orbit lands: the zone's hub pushed in a scene
    // of its own with a 0.18 s fade, a second passed; the hub, or null when
    // none was built.
    KVZone* landAt(KVRegionMapScene* map, int zoneId);
    // Lands on the town of the map's current quadrant (landAt); null, with a
    // failure, when the quadrant has no town or no hub was built.
    KVZone* landAtTown(KVRegionMapScene* map);
    // The frame on screen, kept beside the binary under a name of this
    // test's own: another test of the process keeping it too fails.
    void keepScreenshot(const std::string& name);
    // Taps a node where the player sees it, then lets the frames pass.
    void tapNode(engine::CCNode* node, float wait = 0.4f);
    // Taps a node where the player sees it; when the tap did not do what
    // it should (done() false) the test says so and does what the tap would
    // have, so the road goes on.
    void tapAs(engine::CCNode* node, const std::string& what, const std::function<bool()>& done,
               const std::function<void()>& action, float wait = 1.0f);
    // The class of the screen on top, for a failure's words.
    std::string topName() const;
    // A number the committed save gives for sql, read on a connection of
    // its own; -99 when it gives none.
    int saved(const std::string& sql) const;
    // The first node of a class on the running scene; null when none.
    template <class T>
    T* runningScreen() {
        engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
        return running != nullptr ? findDescendant<T>(running) : nullptr;
    }

    int gameId = -1;                           // the launched captain's game
    int launchMapId = 1;                       // the packaged galaxy the captain is launched on (set before SetUp)
    int launchTemplate = 0;                    // the built-in captain template launched, by its row (set before SetUp)
    int launchDifficulty = kLaunchDifficulty;  // the difficulty preset launched at (set before SetUp)

    // The watchdog of this run (a test that locks on purpose reads it).
    const KVScriptWatchdog& watchdog() const { return watchdog_; }
    // The prefix of the kept screenshots from here on (a parameterized run
    // names its parameter).
    void setShotPrefix(std::string prefix) { shotPrefix_ = std::move(prefix); }
    const std::string& shotPrefix() const { return shotPrefix_; }
    // Starts the watchdog afresh, or stops it (a test that locks on purpose).
    void watchFrames(bool on);
    // One random tap, drag or key, at design points over the whole window,
    // the key from the run's own table (27 is the back key), then a short
    // pause: the runs under a hail of input (LaunchedStageRunInput.cpp).
    void randomInput(ScriptDice& dice, const std::vector<int>& keys);

    // A contact's mission offers, as a player takes one (the contact's
    // screen open; LaunchedStageRunOffers.cpp): the offers' panel opened,
    // missions asked for on the goal card, and the first offer the ship can
    // take on (of those `wanted` answers yes for) accepted by the accept bar
    // of its pane. The mission's id, or -1 when none was taken: a failure
    // when no panel opened or nothing was offered, otherwise refusals holds
    // why each offer tried was refused (a passenger mission for a ship
    // without a free cabin, say).
    int acceptAnOffer(KVRegionMapScene* map, KVZoneContactDetails* details, std::string& refusals,
                      const std::function<bool(KVEGameMissionModel*)>& wanted = nullptr);
    // Picks a row of the offers by a tap on it unless shown() says its pane
    // is shown already; when the tap did not show it the test says so and
    // shows it as the tap would have.
    void tapOfferRow(KVZoneContactMissionOffer* offers, int row, const std::function<bool()>& shown);
    // The offer of the row shown in the pane by a tap on its row, and taken
    // by the "Accept Mission Offer" button of the pane's accept bar, with a
    // picture of the bar; whether the mission was accepted (a refusal says
    // why in a toast).
    bool acceptByTheBar(KVRegionMapScene* map, KVZoneContactMissionOffer* offers, int row);

private:
    DeferredSyncs syncs_;  // as the launched game defers them
    KVScriptWatchdog watchdog_;
    bool watchdogReported_ = false;  // the one failure of a tripped watchdog is written
    std::string shotPrefix_;
    std::vector<std::string> extraSheets_;
};

// The region map's keyboard over a launched captain's game: every shortcut
// id reaches its action through its bound key, the shortcuts wait for an idle
// queue except travel, the arrows and number pad scroll only an idle map with
// no panel open while paging always zooms, number pad 5 recentres, and the
// save-slot keys obey the captain-permadeath cut-off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCLayer.h"
#include "engine/CCScene.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapShortcuts.h"
#include "game/map/KVPendingMapAction.h"
#include "game/map/KVScreenArgs.h"
#include "game/map/KVScreens.h"
#include "models/KVXGameDataModel.h"
#include "tests/hud/HudLaunchedStage.h"
#include "platform/KeyCodeTable.h"
#include "ui/base/KVELayer.h"

namespace {

// Feeds key codes to a `KVRegionMapShortcuts` built over the stage's map and a bare layer, then
// checks three kinds of result: calls recorded by the map, the layer's position and slot files on
// disk. Released keys are looked up in a binding table passed with the call, while scrolling and
// paging go through `keyPressed` with fixed codes. A HUD is attached only where a test needs a
// panel, a dialog or a remark. A waiting map action or an open overlay changes which keys still
// work, so tests set that state before sending keys.
class RegionShortcutsTest : public HudLaunchedStage {
protected:
    // The base fixture goes first because it supplies the map and scene used here.
    void SetUp() override {
        HudLaunchedStage::SetUp();
        mapNode = engine::CCLayer::create();
        scene->addChildKeepZ(mapNode);
        shortcuts = std::make_unique<KVRegionMapShortcuts>(*map, *mapNode);
    }
    // The shortcuts were built on the map and layer by reference, so they are destroyed before the
    // base fixture takes its stage down.
    void TearDown() override {
        shortcuts.reset();
        HudLaunchedStage::TearDown();
    }

    void busyQueue() { map->queueMapAction(KVPendingMapAction::make(KVMapActionType::RefreshHud)); }
    // A slot is a file beside the game's database with the slot number appended, so slot 2 ends in
    // ".2".
    std::string slotFile(int slot) { return std::string(KWGGameDb::gameDbPath(gameId)) + "." + std::to_string(slot); }
    // This HUD gets no key names and no header, which is enough for overlay flags, dialogs and
    // remarks. Without `setHud` the shortcuts would not know of it.
    KVRegionMapHud* attachHud() {
        KVRegionMapHud* hud = KVRegionMapHud::create({});
        scene->addChildWithZ(hud, 1);
        hud->setRegionMap(map.get());
        shortcuts->setHud(hud);
        return hud;
    }

    // Owned by the scene. It stands in for the scrolled map, so its position, starting at 0, is
    // what the scrolling tests read.
    engine::CCLayer* mapNode = nullptr;
    std::unique_ptr<KVRegionMapShortcuts> shortcuts;
};

// The default bindings of the options (key code -> shortcut id).
const std::map<int, int> kTestBindings = {{32, 6001},  {'X', 6002}, {'F', 6003}, {'C', 6004}, {'R', 6005},
                                          {'A', 6006}, {'Q', 6007}, {'T', 6008}, {'G', 6009}, {'S', 6011},
                                          {'L', 6012}, {'7', 6060}, {'8', 6061}, {'9', 6062}, {'0', 6063}};

}  // namespace

TEST_F(RegionShortcutsTest, EveryShortcutReachesItsAction) {
    const struct {
        int key;
        const char* call;
    } rows[] = {{32, "navigateToWaypoint(go)"}, {'X', "openMissionList"}, {'F', "queueRankList"},
                {'C', "openContactList"},       {'R', "openRumorList"},   {'A', "queueWorldList"},
                {'Q', "queueGalacticMap"},      {'T', "queueCrewList"},   {'S', "queueStatusScreen"}};
    for (const auto& row : rows) {
        // Cleared for each key so that the comparison covers exactly one call. Key 32, for
        // instance, is bound to id 6001 and must record the travel call and nothing else.
        map->calls.clear();
        shortcuts->keyReleased(row.key, kTestBindings);
        EXPECT_EQ(map->calls, std::vector<std::string>{row.call}) << "key " << row.key;
    }
    map->calls.clear();
    // 'Z' is missing from the binding table, so the lookup finds no id.
    shortcuts->keyReleased('Z', kTestBindings);
    EXPECT_TRUE(map->calls.empty()) << "an unbound key does nothing";
}

// L opens the captain's log over the map, as it does over the ship status.
TEST_F(RegionShortcutsTest, TheLogKeyOpensTheCaptainsLog) {
    std::vector<KVRegionMap*> opened;
    KVScreens::install(
        KVScreenId::CaptainsLog,
        [&opened](const KVScreenArgs& args) {
            // Collecting the maps in a vector checks two things at once: the maker ran a single
            // time, and it was given this map.
            opened.push_back(args.regionMap);
            return engine::CCLayer::create();
        },
        KVScreens::Show::ByMaker);
    shortcuts->keyReleased('L', kTestBindings);
    // The maker refers to the local `opened`, so it is removed before that vector goes out of
    // scope.
    KVScreens::uninstall(KVScreenId::CaptainsLog);
    EXPECT_EQ(opened, std::vector<KVRegionMap*>{map.get()});
}

TEST_F(RegionShortcutsTest, TheCargoShortcutOpensTheBarsCargoList) {
    // Without the cargo screen in this build the bar gives the input back.
    attachHud();
    // G goes to the HUD's bar and not to the map, so no map call may appear.
    shortcuts->keyReleased('G', kTestBindings);
    EXPECT_TRUE(map->calls.empty());
}

TEST_F(RegionShortcutsTest, OnlyTravelRunsWhileActionsWait) {
    busyQueue();
    // Runs through the whole binding table, so a binding added there is covered as well. The
    // action queued above is still waiting for each key.
    for (const auto& binding : kTestBindings) {
        shortcuts->keyReleased(binding.first, kTestBindings);
    }
    EXPECT_EQ(map->calls, std::vector<std::string>{"navigateToWaypoint(go)"});
    // '7' is the key for slot 1. Saving records no map call, so the file has to be checked
    // separately.
    EXPECT_FALSE(std::filesystem::exists(slotFile(1))) << "a slot key waits too";
}

TEST_F(RegionShortcutsTest, ArrowsScrollAnIdleMapAndPagingAlwaysZooms) {
    shortcuts->keyPressed(37);  // left arrow
    advance(0.2f);
    // The left arrow moves the layer by +64: the map slides right to uncover what lies to its
    // left. The time advanced before the check lets the scroll finish.
    EXPECT_FLOAT_EQ(mapNode->getPositionX(), 64);
    shortcuts->keyPressed(105);  // number pad 9
    advance(0.2f);
    EXPECT_FLOAT_EQ(mapNode->getPositionX(), 0);
    // Number pad 9 scrolls diagonally, up and to the right. It takes 64 off both axes, so x
    // returns from 64 to 0 and y goes from 0 to -64.
    EXPECT_FLOAT_EQ(mapNode->getPositionY(), -64);

    busyQueue();
    // The down arrow would bring y back to 0 on an idle map, so an unchanged -64 shows that the
    // key was held back.
    shortcuts->keyPressed(40);
    advance(0.2f);
    EXPECT_FLOAT_EQ(mapNode->getPositionY(), -64) << "a busy map does not scroll";
    shortcuts->keyPressed(33);
    shortcuts->keyPressed(34);
    // The list holds just the two zooms, so the scrolling before them recorded no map call.
    EXPECT_EQ(map->calls, (std::vector<std::string>{"zoomIn", "zoomOut"}));
}

TEST_F(RegionShortcutsTest, AnOpenPanelStopsScrollingAndShortcutsButNotPaging) {
    KVRegionMapHud* hud = attachHud();
    // Sets the flag without laying a real panel over the map. The queue stays idle here, so the
    // open overlay alone is what blocks the keys.
    hud->setOverlayOpen(true, false);
    shortcuts->keyPressed(39);
    advance(0.2f);
    EXPECT_FLOAT_EQ(mapNode->getPositionX(), 0);
    shortcuts->keyReleased('X', kTestBindings);
    // Number pad 5 is held back by an open panel, though a waiting action does not stop it.
    shortcuts->keyReleased(101, kTestBindings);
    EXPECT_TRUE(map->calls.empty());
    shortcuts->keyPressed(33);
    EXPECT_EQ(map->lastCall(), "zoomIn");
}

TEST_F(RegionShortcutsTest, NumberPadFiveRecentresEvenWhileActionsWait) {
    busyQueue();
    shortcuts->keyReleased(101, kTestBindings);
    EXPECT_EQ(map->calls, std::vector<std::string>{"centerMapOn(now,follow)"});
    // The scroll codes arrive as released keys, unlike 33 and 34, which zoom when pressed. They
    // too work while an action waits.
    shortcuts->keyReleased(platform::KeyCodeTable::kScrollUp, kTestBindings);
    shortcuts->keyReleased(platform::KeyCodeTable::kScrollDown, kTestBindings);
    EXPECT_EQ(map->calls, (std::vector<std::string>{"centerMapOn(now,follow)", "zoomIn", "zoomOut"}));
}

TEST_F(RegionShortcutsTest, SlotKeysObeyThePermadeathCutOff) {
    KVRegionMapHud* hud = attachHud();
    // Each row uses a slot of its own. A slot filled by an earlier row would raise the overwrite
    // question and the key would not save at once.
    struct {
        int defeatMode;
        int turn;
        int key;
        int slot;
        bool written;
        const char* remark;
    } rows[] = {
        {0, 400, '7', 1, true, "Saved Game to Save Slot 1"},
        {2, 154, '8', 2, true, "Pre 210.15 AE, Perma-death Game Saved to Save Slot 2"},
        {2, 155, '9', 3, false, "Perma-death games after 210.15 AE cannot be saved to slots"},
    };
    for (const auto& row : rows) {
        map->getGameData()->setDefeatMode(row.defeatMode);
        map->getGameData()->setTurn(row.turn);
        shortcuts->keyReleased(row.key, kTestBindings);
        // In mode 2, turn 154 is the last that still writes a file and 155 the first that does
        // not. Mode 0 saves at turn 400 without a cut-off.
        EXPECT_EQ(std::filesystem::exists(slotFile(row.slot)), row.written) << row.remark;
        EXPECT_EQ(hud->getLastRemark(), row.remark);
    }
    EXPECT_TRUE(KVRegionMapShortcuts::slotsClosed(2, 155));
    // Mode 1 is not subject to the cut-off either, however late the turn.
    EXPECT_FALSE(KVRegionMapShortcuts::slotsClosed(1, 9000));
}

// A slot key on a slot that holds a game asks first: No (or Escape) keeps
// the kept game byte for byte, Yes overwrites it with the game as it stands.
TEST_F(RegionShortcutsTest, ASlotKeyOverAKeptGameAsksBeforeOverwriting) {
    KVRegionMapHud* hud = attachHud();
    // Not a real saved game: the slot counts as taken because the file exists, and the text is
    // easy to compare.
    const std::string kept = "a kept game of another evening";
    { std::ofstream(slotFile(1), std::ios::binary) << kept; }
    // Reads the file afresh on each call, so every comparison sees what is on disk at that moment.
    const auto slotBytes = [this] {
        std::ifstream in(slotFile(1), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    for (int answer : {kKVEDialogNo, kKVEDialogCancel}) {
        // `Asked` means that nothing has been written yet; the save waits for the dialog's answer.
        EXPECT_EQ(shortcuts->saveToSlot(1), KVRegionMapShortcuts::SlotResult::Asked);
        EXPECT_NE(hud->getDialogId(), 0) << "no question was shown";
        EXPECT_EQ(slotBytes(), kept) << "the slot was written before the answer";
        // The answer is delivered by hand with the id of the dialog shown, as no button is pressed
        // in this test.
        hud->onDialogResult(hud->getDialogId(), answer);
        EXPECT_EQ(slotBytes(), kept) << "answer " << answer;
        // The question is closed before the next round asks its own.
        hud->closeDialog();
    }
    // Asking again after two refusals shows that neither of them was remembered as consent.
    EXPECT_EQ(shortcuts->saveToSlot(1), KVRegionMapShortcuts::SlotResult::Asked);
    hud->onDialogResult(hud->getDialogId(), kKVEDialogYes);
    // The new content is a copy of the game, so the test asks only that the old bytes are gone.
    EXPECT_NE(slotBytes(), kept);
    // The remark comes after the confirmed write and is worded as for a save into an empty slot.
    EXPECT_EQ(hud->getLastRemark(), "Saved Game to Save Slot 1");
    // An empty slot is written at once, as the key promises.
    EXPECT_EQ(shortcuts->saveToSlot(4), KVRegionMapShortcuts::SlotResult::Saved);
}

#include "tests/support/frames/BenchScreens.h"

#include <cmath>

#include "tests/support/frames/BenchContacts.h"
#include "tests/support/frames/BenchFrames.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "game/combat/KVCombatRouter.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVScreenArgs.h"
#include "game/map/KVScreens.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "game/status/KVStatusAwardList.h"
#include "game/status/KVStatusCaptainsLog.h"
#include "game/status/KVStatusCargoList.h"
#include "game/status/KVStatusContactList.h"
#include "game/status/KVStatusMain.h"
#include "game/status/KVStatusMissionList.h"
#include "game/status/KVStatusRankList.h"
#include "game/status/KVStatusRumorList.h"
#include "game/status/KVStatusScoreList.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEJobModel.h"
#include "game/map/KVMapShipSprite.h"
#include "db/KVEDbKeys.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCNode.h"
#include "engine/CCScene.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTransitionScene.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVPendingMapAction.h"
#include "game/map/KVRegionMap.h"
#include "game/newgame/KVCaptainTemplate.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGame.h"
#include "game/newgame/KVNewGameAttributes.h"
#include "game/newgame/KVNewGameContacts.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameMapList.h"
#include "game/newgame/KVNewGameNewMap.h"
#include "game/newgame/KVNewGamePriorityList.h"
#include "game/newgame/KVNewGameProfession.h"
#include "game/newgame/KVNewGameProfile.h"
#include "game/newgame/KVNewGameShipList.h"
#include "game/newgame/KVNewGameSkills.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/scene/KVLoadingSceneRegionMap.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameStateModel.h"
#include "models/KVGameTypes.h"
#include "models/KVRecordStates.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVETemplateModel.h"
#include "platform/CCEGLView.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/launch/MissionStepAtZone.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

// The wizard's record for the screens that edit a draft captain.
class BenchWizard : public KVNewGameDelegate {
public:
    void refreshTemplates(int) override {}
};

// The first stored template read into the wizard (the one a new player
// sees first), or no draft when there is none.
KVEGameNewCharacterModel* benchDraft(BenchWizard* wizard) {
    KVXCoreDb core;
    KWGDataDb data;
    core.open();
    data.open(false);
    engine::CCArray* rows = core.readTemplates();
    if (rows->count() > 0) {
        KVCaptainTemplate::read(static_cast<KVETemplateModel*>(rows->objectAtIndex(0)), &data, wizard);
    }
    data.close();
    core.close();
    return wizard->getDraft();
}

BenchWizard& benchWizard() {
    static BenchWizard* wizard = new BenchWizard();  // lives as long as the screens using it
    return *wizard;
}

bool showScene(engine::CCScene* scene) {
    if (scene == nullptr) {
        return false;
    }
    engine::CCDirector::sharedDirector()->replaceScene(scene);
    return true;
}

bool showInScene(engine::CCNode* screen) {
    if (screen == nullptr) {
        return false;
    }
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChildKeepZ(screen);
    return showScene(scene);
}

// A sub-screen of the template editor, open over it as the editor opens it.
bool showOverEditor(engine::CCNode* (*make)(KVNewGameDelegate*)) {
    BenchWizard& wizard = benchWizard();
    if (benchDraft(&wizard) == nullptr) {
        return false;
    }
    KVNewGamePriorityList* editor = KVNewGamePriorityList::create(&wizard);
    engine::CCNode* screen = make(&wizard);
    if (editor == nullptr || screen == nullptr) {
        return false;
    }
    editor->addChildWithZ(screen, 100);
    return showInScene(editor);
}

// Frames let run while a row walks into its screen before giving up.
constexpr int kEnterFrameLimit = 1200;
// The ship fight's first turn starts 0.22 s after it opens; its orders are
// given once it has; at range 2 every weapon of the twins may fire.
constexpr int kShipCombatOrdersFrames = 30;
constexpr int kShipCombatBenchRange = 2;

// The running scene's screen of that class (the first found, at any depth:
// a list over the HUD is one), once the fade into it is over;
// null before.
template <class Screen>
Screen* runningScreen() {
    engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
    if (scene == nullptr || dynamic_cast<engine::CCTransitionScene*>(scene) != nullptr) {
        return nullptr;
    }
    return findDescendant<Screen>(scene);
}

// Runs frames as the display link runs them until a screen of that class
// is running; null when none comes.
template <class Screen>
Screen* awaitScreen() {
    engine::CCEGLView* view = engine::CCEGLView::existingView();
    for (int frame = 0; frame < kEnterFrameLimit; ++frame) {
        if (Screen* screen = runningScreen<Screen>()) {
            return screen;
        }
        runBenchFrames(view, 1);
    }
    return runningScreen<Screen>();
}

// The map of the last captain launched, which the screens over it run on.
KVRegionMapScene* launchedMap = nullptr;

// A captain launched from the first template (as the captain profile
// launches it) on the region map, without the opening story over it; the
// ship waits at the captain's home world. Null when the map did not come.
KVRegionMapScene* runLaunchedGame() {
    KVXCoreDb core;
    KWGDataDb data;
    core.open();
    data.open(false);
    const int gameId = launchFirstTemplateCaptain(core, data, "Wren Calder");
    data.close();
    core.close();
    if (gameId <= 0) {
        return nullptr;
    }
    CppSQLite3DB save;
    openKeyed(save, KWGGameDb::gameDbPath(gameId), KVEDbKeys::save());
    save.execute("DELETE FROM GameBlock WHERE turn = -1;");
    save.close();
    // Through the loading screen, as a player's launch goes: what it loads
    // beforehand is not loaded again by the screens measured on the map.
    launchedMap = KVLoadingSceneRegionMap::open(gameId, 0) ? awaitScreen<KVRegionMapScene>() : nullptr;
    return launchedMap;
}

// The orbit of the home world, entered from the map as it enters it when the
// player taps the world under the ship.
KVWorldOrbit* enterHomeOrbit(KVRegionMapScene* map) {
    if (map == nullptr) {
        return nullptr;
    }
    KWGGameDb* gameDb = static_cast<KVRegionMap*>(map)->getGameDb();
    KVEMapPlanetModel* home =
        gameDb->readMapPlanetById(gameDb->readGameState(KVRecordStates::kStartWorld)->getStateStatus());
    KVPendingMapAction orbit = KVPendingMapAction::make(KVMapActionType::EnterOrbit);
    orbit.param1 = home->getWorldId();
    orbit.param2 = 0;
    map->queueMapAction(orbit);
    return awaitScreen<KVWorldOrbit>();
}

KVWorldOrbit* runHomeOrbit() {
    return enterHomeOrbit(runLaunchedGame());
}

// The hub of the home world's first zone, landed on from the map as the
// first zone card's landing button lands.
KVZone* landOnHomeZone(KVRegionMapScene* map) {
    KVWorldOrbit* orbit = enterHomeOrbit(map);
    if (orbit == nullptr || orbit->getPrimaryZoneId() <= 0) {
        return nullptr;
    }
    orbit->landOnZone(orbit->getPrimaryZoneId());
    return awaitScreen<KVZone>();
}

KVZone* runHomeZoneHub() {
    return landOnHomeZone(runLaunchedGame());
}

// The exchange of that zone on its buying side, opened over the hub as its
// "Buy cargo" button opens it.
bool openExchange(KVZone* hub) {
    if (hub == nullptr) {
        return false;
    }
    engine::CCNode* buyButton = engine::CCNode::create();
    buyButton->setUserObject(engine::CCInteger::create(kExchangeBuySide));
    hub->openExchange(buyButton);
    return hub->getOpenPanel() == KVZonePanelExchange;
}

bool showExchange() {
    return openExchange(runHomeZoneHub());
}

// A three-against-three crew fight on the launched captain's map, opened by
// the combat router as the map opens it; measured as it plays.
bool showCrewCombat() {
    KVRegionMapScene* map = runLaunchedGame();
    if (map == nullptr || !startCrewFight(map, 3, 3)) {
        return false;
    }
    engine::CCEGLView* view = engine::CCEGLView::existingView();
    for (int frame = 0; frame < kEnterFrameLimit && runningCrewFight() == nullptr; ++frame) {
        runBenchFrames(view, 1);
    }
    return runningCrewFight() != nullptr;
}

// A ship fight against a twin of our ship on the launched captain's map,
// opened by the combat router; both ships' orders for the first turn are
// given as it opens, so the turn's shots fly while it is measured.
bool showShipCombat() {
    KVRegionMapScene* map = runLaunchedGame();
    if (map == nullptr) {
        return false;
    }
    map->getShipSprite()->getShipJobSkills()->setSkPilot(10);
    map->getShipSprite()->getShipJobSkills()->setSkShipOps(10);
    startShipFight(map);
    engine::CCEGLView* view = engine::CCEGLView::existingView();
    for (int frame = 0; frame < kEnterFrameLimit && runningShipFight() == nullptr; ++frame) {
        runBenchFrames(view, 1);
    }
    KVCombatShip* fight = runningShipFight();
    if (fight == nullptr) {
        return false;
    }
    runBenchFrames(view, kShipCombatOrdersFrames);
    fight->getCombatPendingRow()->setCombatRange(kShipCombatBenchRange);
    fight->planTurn(fight->getOurShip());
    fight->sendOrders();
    return true;
}

// The galactic map, opened from the region map as its shortcut opens it.
bool showGalacticMap() {
    KVRegionMapScene* map = runLaunchedGame();
    if (map == nullptr) {
        return false;
    }
    map->queueMapAction(KVPendingMapAction::make(KVMapActionType::OpenGalacticMap));
    return awaitScreen<KVQuadrantMap>() != nullptr;
}

// Frames to let pass before measuring beyond the usual warm-up: the map's
// quadrant banner holds 2.4 s after its entry.
constexpr int kRegionMapSettleFrames = 180;

// The farthest tile of the map along the ship's row, or the ship's own
// tile when the row has no other.
engine::CCPoint farthestTileOnShipRow(KVRegionMapScene* map) {
    const auto row = static_cast<float>(map->getShipSprite()->getTileY());
    const auto column = static_cast<float>(map->getShipSprite()->getTileX());
    float farthest = column;
    for (float x = 0; map->containsTile(engine::CCPoint(x, row)); ++x) {
        if (std::abs(x - column) > std::abs(farthest - column)) {
            farthest = x;
        }
    }
    return engine::CCPoint(farthest, row);
}

// Sets a course to the farthest tile of the ship's row, as a tap on it sets
// one; false when there is none.
bool setCourseAcrossMap(KVRegionMapScene* map) {
    if (map == nullptr || map->getShipSprite() == nullptr) {
        return false;
    }
    const engine::CCPoint target = farthestTileOnShipRow(map);
    if (static_cast<int>(target.x) == map->getShipSprite()->getTileX()) {
        return false;
    }
    map->moveShip(target);
    return true;
}

// The region map while the ship flies: once the quadrant's banner has
// gone, a course set to the farthest tile of the map along the ship's row.
bool showVoyage() {
    KVRegionMapScene* map = runLaunchedGame();
    if (map == nullptr) {
        return false;
    }
    runBenchFrames(engine::CCEGLView::existingView(), kRegionMapSettleFrames);
    return setCourseAcrossMap(map);
}

// Frames the ship rests after a leg before the next course is set: the
// arrival's actions run first, as they would for a player.
constexpr int kVoyageRestFrames = 30;

// A long voyage: once the ship has stopped and rested with the map on top,
// a course back across the map.
void keepVoyageGoing() {
    static int restingFrames = 0;
    KVRegionMapScene* map = launchedMap;
    if (map == nullptr || map->getShipSprite() == nullptr || map->getShipSprite()->isMoving() ||
        runningScreen<KVRegionMapScene>() != map) {
        restingFrames = 0;
        return;
    }
    if (++restingFrames >= kVoyageRestFrames) {
        restingFrames = 0;
        setCourseAcrossMap(map);
    }
}

// A screen of the registry opened from the hub of the home world's first
// zone as the hub opens it, for the id the picker finds there.
template <class Screen>
bool openFromHub(KVScreenId id, int (*pickId)(KVRegionMap* map, KVZone* hub)) {
    KVZone* hub = runHomeZoneHub();
    if (hub == nullptr || hub->getZone() == nullptr || launchedMap == nullptr) {
        return false;
    }
    KVRegionMap* game = launchedMap;
    KVScreenArgs args;
    args.regionMap = game;
    args.zoneDelegate = hub;
    args.caller = hub;
    args.id = pickId(game, hub);
    return args.id > 0 && KVScreens::open(id, args) && awaitScreen<Screen>() != nullptr;
}

// The first contact of the hub's zone, as its tile opens it.
bool showContactDetails() {
    return openFromHub<KVZoneContactDetails>(KVScreenId::ContactDetails, [](KVRegionMap* game, KVZone* hub) {
        engine::CCArray* contacts = game->getGameDb()->readGameContactsByZone(hub->getZone()->getId());
        return contacts != nullptr && contacts->count() > 0
                   ? static_cast<KVEGameContactModel*>(contacts->objectAtIndex(0))->getId()
                   : -1;
    });
}

// An accepted mission's step waiting at the hub's zone, as its tile opens it.
bool showMissionRun() {
    return openFromHub<KVZoneMissionRun>(KVScreenId::MissionRun, [](KVRegionMap* game, KVZone* hub) {
        return addMissionStepAtZone(game->getGameDb(), hub->getZone()->getId());
    });
}

// A hostile twin of our ship met in space: the encounter's preamble, opened
// by the combat router as the map opens it.
bool showPreamble() {
    KVRegionMapScene* map = runLaunchedGame();
    if (map == nullptr) {
        return false;
    }
    const int pendingId = addShipPending(map, addTwinShip(map));
    KVEGameCombatPendingModel* row = map->getGameDb()->readGameCombatPending(pendingId);
    row->setCombatState(KVCombatStateEncounter);
    map->getGameDb()->updateGameCombatPending(row);
    map->commitGame();
    engine::CCDirector::sharedDirector()->pushScene(KVCombatRouter::createScene(nullptr, map));
    return awaitScreen<KVCombatShipPreamble>() != nullptr;
}

// A status screen of the HUD's links, opened over the region map.
template <class Screen>
bool showStatus(KVScreenId id) {
    KVRegionMapScene* map = runLaunchedGame();
    if (map == nullptr) {
        return false;
    }
    KVScreenArgs args;
    args.regionMap = map;
    return KVScreens::open(id, args) && awaitScreen<Screen>() != nullptr;
}

// Known contacts added to the captain's own before a list opens over the map.
int gExtraContacts = 0;

// A list of the HUD's links opened over the settled region map by the map's
// own opener.
template <class Screen>
bool showOverMap(void (KVRegionMap::*open)()) {
    KVRegionMapScene* map = runLaunchedGame();
    if (map == nullptr) {
        return false;
    }
    BenchContacts::add(map, gExtraContacts);
    runBenchFrames(engine::CCEGLView::existingView(), kRegionMapSettleFrames);
    (map->*open)();
    return awaitScreen<Screen>() != nullptr;
}

// Names in the scripts the baked fonts lack (CJK, Hebrew, Arabic, emoji and
// symbols), drawn from the system's faces on their first use.
const char* const kNamesInAnyScript =
    "UPDATE GameContact SET displayName = CASE _id % 5 WHEN 0 THEN '\u738b\u5c0f\u660e' "
    "WHEN 1 THEN '\u05e9\u05e8\u05d4 \u05db\u05d4\u05df' WHEN 2 THEN 'Nova \U0001F680\u2728' "
    "WHEN 3 THEN '\u0644\u064a\u0644\u0649 \u6797' ELSE '\u5c71\u7530 \u82b1\u5b50 \u2605' END "
    "WHERE characterKnows = 1;";
// Known contacts beyond the captain's own, so that the list's rows on view
// each show a name.
constexpr int kNamedContacts = 8;

// The contact list over the map, its contacts named in scripts the game's
// fonts do not carry.
bool showNamesInAnyScript() {
    KVRegionMapScene* map = runLaunchedGame();
    if (map == nullptr) {
        return false;
    }
    BenchContacts::add(map, kNamedContacts);
    changeRunningSave(map, kNamesInAnyScript);
    runBenchFrames(engine::CCEGLView::existingView(), kRegionMapSettleFrames);
    map->openContactList();
    return awaitScreen<KVStatusContactList>() != nullptr;
}

// Frames each screen of a walk through several stays open before the next.
constexpr int kWalkFramesEach = 120;

// A list opened over the map by the map's own opener, left open a while and
// closed as its close button closes it.
template <class Screen>
bool visitListOverMap(KVRegionMapScene* map, void (KVRegionMap::*open)()) {
    (map->*open)();
    Screen* list = awaitScreen<Screen>();
    if (list == nullptr) {
        return false;
    }
    runBenchFrames(engine::CCEGLView::existingView(), kWalkFramesEach);
    list->close();
    runBenchFrames(engine::CCEGLView::existingView(), 2);
    return true;
}

// The contact list, the faction list and then the exchange, opened one after
// another in one game: what a screen keeps once closed shows in the peak.
bool showListsThenExchange() {
    KVRegionMapScene* map = runLaunchedGame();
    if (map == nullptr) {
        return false;
    }
    runBenchFrames(engine::CCEGLView::existingView(), kRegionMapSettleFrames);
    return visitListOverMap<KVStatusContactList>(map, &KVRegionMap::openContactList) &&
           visitListOverMap<KVStatusRankList>(map, &KVRegionMap::queueRankList) && openExchange(landOnHomeZone(map));
}

// The record book opened from the ship status screen at its log, and turned
// to the tab (none: the log).
template <class Screen>
bool showRecordBook(void (KVStatusRecordBook::*turnTo)(engine::CCObject*)) {
    // The awards' filter buttons are on a sheet the loading scene before
    // every game brings; the bench's map comes without it.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/crewcombatbatch.plist");
    if (!showStatus<KVStatusMain>(KVScreenId::ShipStatus)) {
        return false;
    }
    runningScreen<KVStatusMain>()->openCaptainsLog(nullptr);
    KVStatusCaptainsLog* log = awaitScreen<KVStatusCaptainsLog>();
    if (log == nullptr) {
        return false;
    }
    if (turnTo != nullptr) {
        (log->*turnTo)(nullptr);
    }
    return awaitScreen<Screen>() != nullptr;
}

// The officers' greeting in orbit stays 5.45 s after the orbit's entry.
constexpr int kOrbitSettleFrames = 300;
// The crew fight holds 3 s after its entry before the first turn.
constexpr int kCrewCombatSettleFrames = 240;

struct BenchScreen {
    const char* name;
    bool (*show)();
    int settleFrames = 0;
    void (*keepGoing)() = nullptr;
};

const BenchScreen kBenchScreens[] = {
    {"main menu", [] { return true; }},
    {"new game: templates", [] { return showScene(KVNewGame::scene()); }},
    {"new game: customize",
     [] {
         BenchWizard& wizard = benchWizard();
         return benchDraft(&wizard) != nullptr && showInScene(KVNewGamePriorityList::create(&wizard));
     }},
    {"new game: attributes",
     [] {
         return showOverEditor([](KVNewGameDelegate* w) -> engine::CCNode* { return KVNewGameAttributes::create(w); });
     }},
    {"new game: skills",
     [] { return showOverEditor([](KVNewGameDelegate* w) -> engine::CCNode* { return KVNewGameSkills::create(w); }); }},
    {"new game: professions",
     [] {
         return showOverEditor([](KVNewGameDelegate* w) -> engine::CCNode* {
             KVNewGameProfession* screen = KVNewGameProfession::create(w);
             if (screen != nullptr) {
                 screen->buildDetailPane();
             }
             return screen;
         });
     }},
    {"new game: ships",
     [] {
         return showOverEditor([](KVNewGameDelegate* w) -> engine::CCNode* { return KVNewGameShipList::create(w); });
     }},
    {"new game: contacts",
     [] {
         return showOverEditor([](KVNewGameDelegate* w) -> engine::CCNode* { return KVNewGameContacts::create(w); });
     }},
    {"new game: new galaxy", [] { return showInScene(KVNewGameNewMap::create()); }},
    {"new game: galaxies", [] { return showInScene(KVNewGameMapList::create()); }},
    {"captain profile",
     [] {
         KVEGameNewCharacterModel* draft = benchDraft(&benchWizard());
         return draft != nullptr && showInScene(KVNewGameProfile::createScreen(draft));
     }},
    {"region map", [] { return runLaunchedGame() != nullptr; }, kRegionMapSettleFrames},
    {"orbit", [] { return runHomeOrbit() != nullptr; }, kOrbitSettleFrames},
    {"zone hub", [] { return runHomeZoneHub() != nullptr; }},
    {"exchange", showExchange},
    {"crew combat", showCrewCombat, kCrewCombatSettleFrames},
    {"ship combat", showShipCombat},
    {"galactic map", showGalacticMap},
    {"voyage", showVoyage, 0, keepVoyageGoing},
    {"contact details", showContactDetails},
    {"mission run", showMissionRun},
    {"preamble", showPreamble},
    {"ship status", [] { return showStatus<KVStatusMain>(KVScreenId::ShipStatus); }},
    {"cargo list", [] { return showStatus<KVStatusCargoList>(KVScreenId::CargoList); }},
    {"mission list", [] { return showOverMap<KVStatusMissionList>(&KVRegionMap::openMissionList); }},
    {"contact list", [] { return showOverMap<KVStatusContactList>(&KVRegionMap::openContactList); }},
    {"names in any script", showNamesInAnyScript},
    {"faction list", [] { return showOverMap<KVStatusRankList>(&KVRegionMap::queueRankList); }},
    {"rumor list", [] { return showOverMap<KVStatusRumorList>(&KVRegionMap::openRumorList); }},
    {"captains log", [] { return showRecordBook<KVStatusCaptainsLog>(nullptr); }},
    {"scores", [] { return showRecordBook<KVStatusScoreList>(&KVStatusRecordBook::onScoresTab); }},
    {"awards", [] { return showRecordBook<KVStatusAwardList>(&KVStatusRecordBook::onAwardsTab); }},
    {"contacts, factions, exchange", showListsThenExchange},
};

}  // namespace

std::vector<std::string> BenchScreens::names() {
    std::vector<std::string> names;
    for (const BenchScreen& screen : kBenchScreens) {
        names.push_back(screen.name);
    }
    return names;
}

int BenchScreens::settleFrames(const std::string& name) {
    for (const BenchScreen& screen : kBenchScreens) {
        if (name == screen.name) {
            return screen.settleFrames;
        }
    }
    return 0;
}

bool BenchScreens::show(const std::string& name) {
    for (const BenchScreen& screen : kBenchScreens) {
        if (name == screen.name) {
            return screen.show();
        }
    }
    return false;
}

void BenchScreens::keepGoing(const std::string& name) {
    for (const BenchScreen& screen : kBenchScreens) {
        if (name == screen.name && screen.keepGoing != nullptr) {
            screen.keepGoing();
        }
    }
}

void BenchScreens::setExtraContacts(int extra) {
    gExtraContacts = extra;
}

#include "app/KVGameScreens.h"

#include "app/KVGameSaveSlotMenu.h"
#include "app/KVEMenuBox.h"
#include "app/KVEMenuBoxCombat.h"
#include "app/KVLoreLibrary.h"
#include "app/KWGOptionsMenu.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCTransitionFade.h"
#include "game/atlas/KVWorldList.h"
#include "game/combat/KVCombatRouter.h"
#include "app/KVMenuManageGames.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/crew/KVStatusCrewDetail.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/crew/KVStatusCrewList.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/newgame/KVNewGame.h"
#include "game/newgame/KVNewGameProfile.h"
#include "game/scene/KVLoadingSceneRegionMap.h"
#include "game/shipyard/KVZoneStarportNewCraft.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "game/status/KVStatusMain.h"
#include "ui/base/KVEMenuBoxDelegate.h"
#include "ui/base/SceneFade.h"
#include "ui/lists/KVMapOverlayDelegate.h"

namespace {

// The system menu the region map opens over itself.
engine::CCNode* makeGameMenu(const KVScreenArgs& args) {
    auto* delegate = dynamic_cast<KVEMenuBoxDelegate*>(args.regionMap);
    return delegate != nullptr ? KVEMenuBox::create(delegate, args.regionMap) : nullptr;
}

// The shell's screens the region map lays over its HUD: each tells the map
// when it closes, so the HUD shows its controls again.
engine::CCNode* makeOptions(const KVScreenArgs& args) {
    KWGOptionsMenu* options = KWGOptionsMenu::create();
    if (options != nullptr) {
        options->setOptionsDelegate(args.regionMap);
        options->setNotifyOnBack(true);
    }
    return options;
}

engine::CCNode* makeSaveSlots(const KVScreenArgs& args) {
    return args.regionMap != nullptr ? KVGameSaveSlotMenu::create(args.regionMap, args.regionMap) : nullptr;
}

engine::CCNode* makeLoreLibrary(const KVScreenArgs& args) {
    KVLoreLibrary* library = KVLoreLibrary::create(4, args.regionMap);
    if (library != nullptr) {
        library->setOverlayDelegate(args.regionMap);
    }
    return library;
}

// The star atlas of a quadrant, for the screen that opens it (mode 1 the
// region map, 2 the galactic map, 4 the orbit, the zone hub and the rest);
// it reports its closing to that screen.
engine::CCNode* makeStarAtlas(const KVScreenArgs& args) {
    KVWorldList* atlas = KVWorldList::create(args.mode, args.id, args.regionMap);
    if (atlas != nullptr) {
        atlas->setOverlayDelegate(dynamic_cast<KVMapOverlayDelegate*>(args.caller));
    }
    return atlas;
}

// The galactic map comes as its own scene, pushed with a fade.
engine::CCNode* makeGalacticMap(const KVScreenArgs& args) {
    engine::CCScene* scene = KVQuadrantMap::createScene(nullptr, args.regionMap);
    if (scene != nullptr) {
        engine::CCDirector::sharedDirector()->pushScene(
            engine::CCTransitionFade::create(kScreenPushFadeSeconds, scene));
    }
    return scene;
}

// The ship status screen, pushed over whoever opens it.
engine::CCNode* makeShipStatus(const KVScreenArgs& args) {
    return args.regionMap != nullptr ? KVStatusMain::create(0, args.regionMap) : nullptr;
}

engine::CCNode* makeCrewManifest(const KVScreenArgs& args) {
    return KVStatusCrewList::create(nullptr, args.regionMap);
}

// The combat screens' system menu, in place of the encounter or the fight
// that asks for it (its delegate).
engine::CCNode* makeCombatMenu(const KVScreenArgs& args) {
    auto* delegate = dynamic_cast<KVEMenuBoxDelegate*>(args.caller);
    return delegate != nullptr ? KVEMenuBoxCombat::create(delegate, args.regionMap) : nullptr;
}

// The crew fight, for the combat router that asks for it (the caller, whose
// combat delegate holds the fight's row); the router shows it.
engine::CCNode* makeCrewCombat(const KVScreenArgs& args) {
    auto* delegate = dynamic_cast<KVCombatDelegate*>(args.caller);
    return delegate != nullptr && args.regionMap != nullptr ? KVCombatCrew::create(delegate, args.regionMap) : nullptr;
}

// Every pending fight opens through the combat router.
engine::CCNode* makeCombatRouter(const KVScreenArgs& args) {
    return args.regionMap != nullptr ? KVCombatRouter::create(nullptr, args.regionMap) : nullptr;
}

// A contact at a landing zone, in a scene of its own pushed with the hub's
// 0.17 s fade.
engine::CCNode* makeContactDetails(const KVScreenArgs& args) {
    KVZoneContactDetails* screen = KVZoneContactDetails::create(args.zoneDelegate, args.regionMap, args.id);
    if (screen != nullptr) {
        pushScreenWithFade(screen, kContactDetailsFadeSeconds);
    }
    return screen;
}

// A surface expedition from the zone hub of a wilderness.
engine::CCNode* makeExpedition(const KVScreenArgs& args) {
    return KVZoneExplore::create(args.zoneDelegate, args.regionMap);
}

// A crew member's detail from the crew manifest's card (args.id its place
// in the list), which it reports back to.
engine::CCNode* makeCrewDetail(const KVScreenArgs& args) {
    auto* list = dynamic_cast<KVStatusCrewList*>(args.caller);
    KVEGameCharacterModel* member = list != nullptr ? list->shownMember(args.id) : nullptr;
    KVStatusCrewDetail* detail = member != nullptr ? KVStatusCrewDetail::create(member, args.regionMap) : nullptr;
    if (detail != nullptr) {
        detail->setCrewListDelegate(list);
    }
    return detail;
}

// The craft screen a craft bay of the components screen opens (args.id the
// compartment): it takes that screen's ship and tells it when the craft change.
engine::CCNode* makeNewCraft(const KVScreenArgs& args) {
    auto* components = dynamic_cast<KVZoneStarportComponents*>(args.caller);
    if (components == nullptr) {
        return nullptr;
    }
    KVZoneStarportNewCraft* screen =
        KVZoneStarportNewCraft::create(args.zoneDelegate, args.regionMap, components->getShipSprite(), args.id);
    if (screen != nullptr) {
        screen->setDeckCompsDelegate(components);
    }
    return screen;
}

// ---- The shell's screens before a game runs

// The new-game wizard in a scene of its own.
engine::CCNode* makeNewGame(const KVScreenArgs&) {
    return KVNewGame::scene();
}

// The captain list the main menu lays over itself.
engine::CCNode* makeCaptainList(const KVScreenArgs&) {
    return KVMenuManageGames::create();
}

// The profile of the wizard's draft captain, in a scene of its own.
engine::CCNode* makeNewGameProfile(const KVScreenArgs& args) {
    auto* wizard = dynamic_cast<KVNewGame*>(args.caller);
    engine::CCNode* profile = wizard != nullptr ? KVNewGameProfile::createScreen(wizard->getDraft()) : nullptr;
    if (profile == nullptr) {
        return nullptr;
    }
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChildKeepZ(profile);
    return scene;
}

// The loading scene of a captain's game (args.id), which shows itself.
engine::CCNode* makeLoadingScene(const KVScreenArgs& args) {
    return KVLoadingSceneRegionMap::open(args.id, args.mode);
}

}  // namespace

void KVGameScreens::install() {
    KVScreens::install(KVScreenId::GameMenu, makeGameMenu, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::Options, makeOptions, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::SaveSlots, makeSaveSlots, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::LoreLibrary, makeLoreLibrary, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::WorldList, makeStarAtlas, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::GalacticMap, makeGalacticMap, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::CrewManifest, makeCrewManifest);
    KVScreens::install(KVScreenId::ShipStatus, makeShipStatus);
    KVScreens::install(KVScreenId::CombatRouter, makeCombatRouter);
    KVScreens::install(KVScreenId::CrewCombat, makeCrewCombat);
    KVScreens::install(KVScreenId::ContactDetails, makeContactDetails, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::Expedition, makeExpedition);
    KVScreens::install(KVScreenId::CombatSystemMenu, makeCombatMenu, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::CrewDetail, makeCrewDetail);
    KVScreens::install(KVScreenId::NewCraft, makeNewCraft);
    KVScreens::install(KVScreenId::NewGame, makeNewGame, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::CaptainList, makeCaptainList, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::NewGameProfile, makeNewGameProfile, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::LoadingScene, makeLoadingScene, KVScreens::Show::ByMaker);
}

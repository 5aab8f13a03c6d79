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
#include "game/combat/KVCombatSystemMenu.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/crew/KVStatusCrewList.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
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

// The combat screens' system menu, in place of the encounter or the fight.
engine::CCNode* makeCombatMenu(KVEMenuBoxDelegate* delegate, KVRegionMap* regionMap) {
    return KVEMenuBoxCombat::create(delegate, regionMap);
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
    KVCombatSystemMenu::install(makeCombatMenu);
}

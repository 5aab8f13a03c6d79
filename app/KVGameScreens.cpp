#include "app/KVGameScreens.h"

#include "app/KVGameExit.h"
#include "app/KVGameSaveSlotMenu.h"
#include "app/KVEMenuBox.h"
#include "app/KVEMenuBoxCombat.h"
#include "app/KVLoreLibrary.h"
#include "app/KWGOptionsMenu.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/atlas/KVWorldList.h"
#include "game/combat/KVCombatRouter.h"
#include "game/combat/KVFightScreens.h"
#include "app/KVMenuManageGames.h"
#include "game/blackmarket/KVZoneMarketOps.h"
#include "game/contacts/KVZoneContactDataList.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/contacts/KVZoneContactMissionOffer.h"
#include "game/crew/KVStatusCrewBlobList.h"
#include "game/crew/KVStatusCrewDetail.h"
#include "game/crew/KVStatusCrewEquip.h"
#include "game/crew/KVStatusCrewGearList.h"
#include "game/crew/KVStatusCrewStudio.h"
#include "game/crew/KVStatusCrewWeaponList.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/crew/KVStatusCrewList.h"
#include "game/crew/KVStatusTalentSummary.h"
#include "game/galacticmap/KVGateJump.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "game/map/KVBlockPlayerScreen.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/mutiny/KVShipMutiny.h"
#include "game/outcomes/KVCombatResolutionDefeat.h"
#include "game/outcomes/KVCombatResolutionDraw.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "game/zone/KVZone.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "db/KWGGameDb.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "game/outcomes/KVCombatResolutionVictoryCargo.h"
#include "game/outcomes/KVCombatResolutionVictoryEnslave.h"
#include "game/outcomes/KVCombatResolutionDefeatCrew.h"
#include "game/outcomes/KVCombatResolutionVictoryCrew.h"
#include "game/newgame/KVNewGame.h"
#include "game/newgame/KVNewGameProfile.h"
#include "game/newgame/KVNewGameScreens.h"
#include "game/scene/KVGameLoadScreens.h"
#include "game/crew/KVStatusCraftCrewSelect.h"
#include "game/shipyard/KVZoneStarportDryDock.h"
#include "game/shipyard/KVZoneStarportNewCraft.h"
#include "game/shipyard/KVZoneStarportNewShip.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "game/status/KVStatusCargoList.h"
#include "game/status/KVStatusGameOver.h"
#include "game/status/KVStatusMain.h"
#include "game/status/KVStatusBookScreens.h"
#include "game/status/KVStatusMissionList.h"
#include "game/status/KVStatusContactList.h"
#include "game/status/KVStatusRankList.h"
#include "game/status/KVStatusRumorList.h"
#include "ui/base/KVEMenuBoxDelegate.h"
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

// The galactic map comes as its own scene.
engine::CCNode* makeGalacticMap(const KVScreenArgs& args) {
    return KVQuadrantMap::createScene(nullptr, args.regionMap);
}

// The ship status screen, pushed over whoever opens it.
engine::CCNode* makeShipStatus(const KVScreenArgs& args) {
    return args.regionMap != nullptr ? KVStatusMain::create(0, args.regionMap) : nullptr;
}

// The cargo hold, in a scene the HUD's cargo tray pushes or puts in place;
// over the galactic map a stash's course also marks its quadrant there.
engine::CCNode* makeCargoList(const KVScreenArgs& args) {
    KVStatusCargoList* cargo = args.regionMap != nullptr ? KVStatusCargoList::create(nullptr, args.regionMap) : nullptr;
    if (auto* galaxy = dynamic_cast<KVQuadrantMap*>(args.caller); cargo != nullptr && galaxy != nullptr) {
        cargo->setOverlayDelegate(galaxy);
        cargo->setOverGalacticMap(true);
    }
    return cargo;
}

// The missions list over the screen that opens it (mode 1 the region map,
// 2 the galactic map, 4 the others), reporting its closing to that screen.
engine::CCNode* makeMissionList(const KVScreenArgs& args) {
    const int mode = args.mode != -1 ? args.mode : 1;
    return args.regionMap != nullptr
               ? KVStatusMissionList::create(mode, args.regionMap, dynamic_cast<KVMapOverlayDelegate*>(args.caller))
               : nullptr;
}

// Faction politics over the screen that opens it (mode as the missions
// list), which learns of its closing.
engine::CCNode* makeRankList(const KVScreenArgs& args) {
    if (args.regionMap == nullptr) return nullptr;
    KVStatusRankList* list = KVStatusRankList::create(args.mode != -1 ? args.mode : 1, args.id, args.regionMap);
    if (list != nullptr) list->setOverlayDelegate(dynamic_cast<KVMapOverlayDelegate*>(args.caller));
    return list;
}

// The known rumors over the screen that opens it (mode as the missions
// list), which learns of its closing.
engine::CCNode* makeRumorList(const KVScreenArgs& args) {
    if (args.regionMap == nullptr) return nullptr;
    KVStatusRumorList* list = KVStatusRumorList::create(args.mode != -1 ? args.mode : 1, args.regionMap);
    if (list != nullptr) list->setOverlayDelegate(dynamic_cast<KVMapOverlayDelegate*>(args.caller));
    return list;
}

// The known contacts over the screen that opens it (mode as the missions
// list), which learns of its closing; over the zone hub its pane can lead
// to a contact of that zone.
engine::CCNode* makeContactList(const KVScreenArgs& args) {
    if (args.regionMap == nullptr) return nullptr;
    KVStatusContactList* list = KVStatusContactList::create(args.mode != -1 ? args.mode : 1, args.regionMap);
    if (list != nullptr) {
        list->setOverlayDelegate(dynamic_cast<KVMapOverlayDelegate*>(args.caller));
        list->setZoneDelegate(args.zoneDelegate);
    }
    return list;
}

// "In Memoriam" in the place of the map or the loading scene: it opens the
// dead captain's files itself.
engine::CCNode* makeGameOver(const KVScreenArgs& args) {
    return KVStatusGameOver::create(args.id);
}

engine::CCNode* makeCrewManifest(const KVScreenArgs& args) {
    return KVStatusCrewList::create(nullptr, args.regionMap);
}

// A crew list tab in place of the crew screen that asks for it, with the
// filter (args.id) and sort (args.mode) it hands on; -1 keeps the list's own.
template <class Screen>
engine::CCNode* makeCrewTab(const KVScreenArgs& args) {
    Screen* list = args.regionMap != nullptr ? Screen::create(nullptr, args.regionMap) : nullptr;
    if (list == nullptr) {
        return nullptr;
    }
    if (args.id >= 0) {
        list->setFilterCode(args.id);
    }
    if (args.mode >= 0) {
        list->setSortKind(args.mode);
    }
    list->reloadCrewList(false);
    return list;
}

engine::CCNode* makeTalentSummary(const KVScreenArgs& args) {
    return args.regionMap != nullptr ? KVStatusTalentSummary::create(nullptr, args.regionMap) : nullptr;
}

// The combat screens' system menu, in place of the encounter or the fight
// that asks for it (its delegate).
engine::CCNode* makeCombatMenu(const KVScreenArgs& args) {
    auto* delegate = dynamic_cast<KVEMenuBoxDelegate*>(args.caller);
    return delegate != nullptr ? KVEMenuBoxCombat::create(delegate, args.regionMap) : nullptr;
}

// A fight screen the combat router asks for (the caller) for the row it
// serves (args.id), made with the router's combat delegate; the router
// shows it.
template <class Screen>
engine::CCNode* makeForRouter(const KVScreenArgs& args) {
    KVCombatDelegate* delegate = KVFightScreens::routerServing(args);
    return delegate != nullptr ? Screen::create(delegate, args.regionMap) : nullptr;
}

// A crew fight's result screen for the fight's row (args.id), which it
// reads from the save; the combat router asks for it and stays beneath.
template <class Screen>
engine::CCNode* makeCrewResult(const KVScreenArgs& args) {
    return args.regionMap != nullptr ? Screen::create(args.id, args.regionMap) : nullptr;
}

// A ship fight's result screen for its row (args.id), with the row's
// outcome code (args.mode).
template <class Screen>
engine::CCNode* makeShipResult(const KVScreenArgs& args) {
    return args.regionMap != nullptr ? Screen::create(args.id, args.regionMap, args.mode) : nullptr;
}

// The beaten ship's hold to loot, over the victory screen that asks for it
// (the caller), which it reports to.
engine::CCNode* makeVictoryCargo(const KVScreenArgs& args) {
    auto* victory = dynamic_cast<KVCombatResolutionVictory*>(args.caller);
    return victory != nullptr && args.regionMap != nullptr
               ? KVCombatResolutionVictoryCargo::create(args.regionMap, victory)
               : nullptr;
}

// The beaten ship's crew to conscript, over the victory screen that asks
// for it (the caller), which it reports to.
engine::CCNode* makeVictoryConscript(const KVScreenArgs& args) {
    auto* victory = dynamic_cast<KVCombatResolutionVictory*>(args.caller);
    return victory != nullptr && args.regionMap != nullptr
               ? KVCombatResolutionVictoryEnslave::create(args.regionMap, victory)
               : nullptr;
}

// Every pending fight opens through the combat router, which serves the
// fight's row (args.id) first, or the newest row without one.
engine::CCNode* makeCombatRouter(const KVScreenArgs& args) {
    return args.regionMap != nullptr ? KVCombatRouter::create(nullptr, args.regionMap, args.id) : nullptr;
}

// A mission step (args.id) at the zone the player stands in: the zone
// hub's, else the landed zone, else the step's own.
engine::CCNode* makeMissionRun(const KVScreenArgs& args) {
    if (args.regionMap == nullptr) {
        return nullptr;
    }
    KVEGameMissionStepModel* step = args.regionMap->getGameDb()->readGameMissionStep(args.id);
    if (step->getId() == -1) {
        return nullptr;  // a step that is gone has nothing to play; the registry says so
    }
    KVEMapZoneModel* hubZone = args.zoneDelegate != nullptr ? args.zoneDelegate->getZone() : nullptr;
    int zoneId = hubZone != nullptr ? hubZone->getId() : args.regionMap->getLandedZoneId();
    if (zoneId <= 0) {
        zoneId = step->getMapZoneId();
    }
    return KVZoneMissionRun::create(zoneId, args.id, args.regionMap);
}

// A contact at a landing zone, in a scene of its own (pushed with the hub's
// 0.17 s fade).
engine::CCNode* makeContactDetails(const KVScreenArgs& args) {
    return KVZoneContactDetails::create(args.zoneDelegate, args.regionMap, args.id);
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

// A member's weapon list for one hand (args.mode 1 or 2), opened by the
// member's equipment panel (args.caller), which it reports to.
engine::CCNode* makeCrewWeaponList(const KVScreenArgs& args) {
    auto* panel = dynamic_cast<KVStatusCrewEquip*>(args.caller);
    if (panel == nullptr) {
        return nullptr;
    }
    KVStatusCrewWeaponList* list = KVStatusCrewWeaponList::create(panel->getCrewMember(), args.mode, 0, args.regionMap);
    if (list != nullptr) {
        list->setCrewDetailDelegate(panel->getDelegate());
        list->setOwner(panel);
    }
    return list;
}

// A member's gear list for one slot (args.mode 1 or 2, args.id the member's
// row), opened by the member's equipment panel (args.caller).
engine::CCNode* makeCrewGearList(const KVScreenArgs& args) {
    auto* panel = dynamic_cast<KVStatusCrewEquip*>(args.caller);
    if (panel == nullptr) {
        return nullptr;
    }
    KVStatusCrewGearList* list = KVStatusCrewGearList::create(args.id, args.mode, args.regionMap);
    if (list != nullptr) {
        list->setCrewDetailDelegate(panel->getDelegate());
        list->setOwner(panel);
    }
    return list;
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

}  // namespace

void KVGameScreens::install() {
    KVScreens::setStorageFailureCheck([](const CppSQLite3Exception& error) {
        return KVGameExit::isFilesFailure(error.errorCode(), error.systemErrno());
    });
    KVScreens::install(KVScreenId::GameMenu, makeGameMenu, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::Options, makeOptions, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::SaveSlots, makeSaveSlots, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::LoreLibrary, makeLoreLibrary, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::WorldList, makeStarAtlas, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::GalacticMap, makeGalacticMap);
    KVScreens::install(KVScreenId::GateJump, KVGateJump::make);
    KVScreens::install(KVScreenId::Orbit, KVWorldOrbit::make);
    KVScreens::install(KVScreenId::ZoneHub, KVZone::make);
    KVScreens::install(KVScreenId::OrbitOps, KVWorldOrbitOps::make);
    KVScreens::install(KVScreenId::OrbitOpsInPlace, KVWorldOrbitOps::makeInPlace, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::CrewManifest, makeCrewManifest);
    KVScreens::install(KVScreenId::ShipStatus, makeShipStatus);
    KVScreens::install(KVScreenId::ShipStatusTab, makeShipStatus, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::CrewListTab, makeCrewTab<KVStatusCrewList>, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::CrewTraitsTab, makeCrewTab<KVStatusCrewBlobList>, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::TalentsTab, makeTalentSummary, KVScreens::Show::ReplaceWithFade);
    KVStatusBookScreens::install();
    KVScreens::install(KVScreenId::GameOver, makeGameOver, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::CombatRouter, makeCombatRouter);
    KVScreens::install(KVScreenId::CombatRouterInPlace, makeCombatRouter, KVScreens::Show::ReplaceWithFade);
    KVFightScreens::install();
    KVScreens::install(KVScreenId::BlackMarket, KVZoneMarketOps::makeAccess);
    KVScreens::install(KVScreenId::BlackMarketDraw, KVZoneMarketOps::makeNextDraw, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::MissionRun, makeMissionRun);
    KVScreens::install(KVScreenId::MissionRunInPlace, makeMissionRun, KVScreens::Show::ReplaceWithFade);
    KVBlockPlayerScreen::install();
    KVScreens::install(KVScreenId::CrewCombat, makeForRouter<KVCombatCrew>);
    KVScreens::install(KVScreenId::CrewSelect, makeForRouter<KVCombatCrewSelect>);
    KVScreens::install(KVScreenId::CrewDefeat, makeCrewResult<KVCombatResolutionDefeatCrew>);
    KVScreens::install(KVScreenId::CrewVictory, makeCrewResult<KVCombatResolutionVictoryCrew>);
    KVScreens::install(KVScreenId::ShipDefeat, makeShipResult<KVCombatResolutionDefeat>);
    KVScreens::install(KVScreenId::ShipVictory, makeShipResult<KVCombatResolutionVictory>);
    KVScreens::install(KVScreenId::ShipDraw, makeShipResult<KVCombatResolutionDraw>);
    KVScreens::install(KVScreenId::Mutiny, makeForRouter<KVShipMutiny>);
    KVScreens::install(KVScreenId::VictoryCargo, makeVictoryCargo);
    KVScreens::install(KVScreenId::VictoryConscript, makeVictoryConscript);
    KVScreens::installWithFade(KVScreenId::ContactDetails, makeContactDetails, KVScreens::Show::PushWithFade,
                               kContactDetailsFadeSeconds);
    KVScreens::install(KVScreenId::IntelSale, KVZoneContactDataList::make);
    KVScreens::install(KVScreenId::Expedition, makeExpedition);
    KVScreens::install(KVScreenId::ExpeditionNextHand, KVZoneExplore::makeNextHand, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::CombatSystemMenu, makeCombatMenu, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::CrewDetail, makeCrewDetail);
    KVScreens::install(KVScreenId::CrewWeaponList, makeCrewWeaponList, KVScreens::Show::OverCaller, 1);
    KVScreens::install(KVScreenId::CrewGearList, makeCrewGearList, KVScreens::Show::OverCaller, 1);
    KVScreens::install(KVScreenId::CrewStudio, KVStatusCrewStudio::make, KVScreens::Show::OverCaller);
    KVScreens::install(KVScreenId::MissionOffers, KVZoneContactMissionOffer::make, KVScreens::Show::OverCaller);
    KVScreens::install(KVScreenId::NewCraft, makeNewCraft);
    KVScreens::install(KVScreenId::CraftPilots, KVStatusCraftCrewSelect::make);
    KVScreens::install(KVScreenId::CraftPilotsInPlace, KVStatusCraftCrewSelect::make, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::DryDock, KVZoneStarportDryDock::make);
    KVScreens::install(KVScreenId::DockedShipComponents, KVZoneStarportDryDock::makeComponents);
    KVScreens::install(KVScreenId::NewShip, KVZoneStarportNewShip::make);
    KVScreens::install(KVScreenId::HullPreview, KVZoneStarportNewShip::makePreview);
    KVScreens::install(KVScreenId::ShipComponents, KVZoneStarportComponents::make);
    KVScreens::install(KVScreenId::ReplaceComponent, KVZoneStarportComponents::makeReplaceComponent);
    KVScreens::install(KVScreenId::NewGame, makeNewGame, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::CaptainList, makeCaptainList, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::NewGameProfile, makeNewGameProfile, KVScreens::Show::ReplaceWithFade);
    KVNewGameScreens::install();
    KVGameLoadScreens::install();
    KVScreens::install(KVScreenId::CargoList, makeCargoList);
    KVScreens::install(KVScreenId::CargoListTab, makeCargoList, KVScreens::Show::ReplaceWithFade);
    KVScreens::install(KVScreenId::MissionList, makeMissionList, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::RankList, makeRankList, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::RumorList, makeRumorList, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::ContactList, makeContactList, KVScreens::Show::ByMaker);
}

// The screen every fight runs through. A feature that starts a fight (ship,
// crew or mutiny) writes a pending-combat row and shows the router with the
// row's id in its arguments; a router shown without one (a save resumed, the
// map back at the front) takes the newest row. It asks the screen registry
// for the screen the row's type and state call for (the encounter preamble,
// ship combat, crew selection or crew combat, the mutiny, or a result
// screen), with the row's id in the screen's arguments. Those screens update the row and pop back here, and the router
// serves the row it handed out again, in its new state (the fight after the
// preamble, the result after the fight), until its result screen removes it;
// a row a fight hands over on its way (a boarding) is served first. A row
// written meanwhile by anything else waits until the row being served is
// gone, then the newest row is taken again. With no row left the router
// empties the combat logs, brings back map music and pops itself. It has no
// content of its own; the back key cannot leave it.
#pragma once

#include <vector>

#include "game/combat/KVCombatDelegate.h"
#include "game/map/KVPendingMapAction.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCObject;
class CCScene;
}  // namespace engine

class KVEGameCombatPendingModel;
class KVRegionMap;

// The screens a pending row can call for.
enum class KVCombatScreen {
    None,          // the row is dropped, or not served
    ShipPreamble,  // the encounter before any shot
    ShipCombat,    // the ship fight itself
    ShipDefeat,    // defeat or surrender of a ship fight
    ShipVictory,   // a won ship fight
    ShipDraw,      // a draw or withdrawal
    CrewCombat,    // a crew fight whose fighters are chosen
    CrewSelect,    // choosing who fights a crew fight
    CrewDefeat,    // a lost crew fight
    CrewVictory,   // a won crew fight
    Mutiny,        // an open mutiny
};

// The music a dispatch asks for.
enum class KVCombatMusic {
    Unchanged,
    Map,               // a coin picks one of the two map tracks
    MapUnlessPlaying,  // the same, unless a map track already plays
    Battle,            // a draw from 1 to 3 picks the battle track
};

// What the router does with one row.
struct KVCombatRoute {
    enum Action { Open, Drop, Unknown };
    Action action = Unknown;  // Unknown: a type or state no writer produces
    KVCombatScreen screen = KVCombatScreen::None;
    KVCombatMusic music = KVCombatMusic::Unchanged;
    bool dropShip = false;  // a dropped row takes its enemy ship with it
};

class KVCombatRouter : public KVLayer, public KVMapGameActivity, public KVCombatDelegate {
public:
    // ---- Creation (the first argument is ignored; callers pass null). The
    // router serves row combatId first; kNewestPendingCombat: the newest row.
    static KVCombatRouter* create(engine::CCObject* reserved, KVRegionMap* regionMap,
                                  int combatId = kNewestPendingCombat);
    // A scene holding a new router, for the region map to push.
    static engine::CCScene* createScene(engine::CCObject* reserved, KVRegionMap* regionMap,
                                        int combatId = kNewestPendingCombat);
    virtual bool init(engine::CCObject* reserved, KVRegionMap* regionMap);

    // The route of a row: enemyShipTypeId is the shipTypeId of the row's
    // enemy GameShip (0 when it is gone), ourFighters the number of our
    // fighters already chosen for a crew fight.
    static KVCombatRoute routeFor(const KVEGameCombatPendingModel& pending, int enemyShipTypeId, int ourFighters);

    // ---- Engine hooks
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // The back key cannot leave the router.
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void onDialogResult(int dialogId, int result) override;

    // Serves the row handed out last while it is pending, else the newest
    // row, or leaves when none is left; run 0.05 s after every appearance of
    // the router.
    virtual void dispatchPendingCombat();
    // A fight's new row (a boarding), served before the fight's own.
    void serveNext(int combatId) override;
    // Leaves after the note that a fight cannot be shown yet.
    void leaveRouter();

protected:
    KVCombatRouter() = default;

private:
    // Asks the screen registry for a route's screen, made for the row
    // served; false when it could not be opened.
    bool openInRegistry(KVCombatScreen screen, int resTypeId);
    void playRouteMusic(KVCombatMusic music);
    void openScreen(const KVCombatRoute& route, KVEGameCombatPendingModel* pending);
    void dropRow(const KVCombatRoute& route, KVEGameCombatPendingModel* pending);
    void discardUnknownRow(KVEGameCombatPendingModel* pending);
    bool shipInAnyFight(int shipId);
    void closeLastCombat();
    void leaveAfterToast();
    // The row to serve now: the latest handed out that is still pending, else
    // the newest pending row (handed out from then on); 0 when none is left.
    int rowToServe();

    KVRegionMap* regionMap = nullptr;  // not retained; the running game
    std::vector<int> handedRows;       // rows handed to a screen, the latest last; gone ones are dropped
};

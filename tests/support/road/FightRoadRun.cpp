/*
 * Drives ship fights and crew fights on the running scene through key presses and taps, advancing
 * the stage in small slices of time and looking again at which screen runs after each.
 * fightToABoarding ends at the crew selection that sendTheCrew takes over; fightTheCrewFight then
 * plays until the crew fight's screen has gone, and takeTheSpoils starts from the victory screen.
 * Checks read the save by SQL, so the game is committed before those that depend on changes just
 * made. Several helpers stop with ASSERT, which leaves the helper alone, so a caller that must not
 * go on wraps them in ASSERT_NO_FATAL_FAILURE.
 */
#include "tests/support/road/FightRoadRun.h"

#include <typeinfo>

#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCMenu.h"
#include "engine/CCScene.h"
#include "engine/CCTransitionScene.h"
#include "game/combat/KVCombatShip.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/map/KVMapShipSprite.h"
#include "game/outcomes/KVCombatResolutionDefeat.h"
#include "game/outcomes/KVCombatResolutionDraw.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/outcomes/KVCombatResolutionVictoryCargo.h"
#include "game/outcomes/KVCombatResolutionVictoryEnslave.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "tests/support/fight/CrewFightByKeys.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "tests/support/run/GameRun.h"
#include "tests/support/run/HomeHandover.h"
#include "ui/base/KVLayerCommandList.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// The ship fight's default keys: advance (a boarding at range 1) and end of
// turn.
constexpr int kAdvanceKey = 'A';
constexpr int kEndTurnKey = 13;
constexpr int kRetreatKey = 'K';
// Turns of the ship fight a boarding comes within.
constexpr int kTurnsToBoard = 30;

}  // namespace

FightRoadRun::FightRoadRun(std::string shotPrefix)
    : LaunchedStageRun(std::move(shotPrefix), {"sheets/combatbatch.plist", "sheets/crewcombatbatch.plist"}) {}

// Answers the last child of the running scene. Null stands for no scene, a transition still
// running or a scene without children; awaitScreen and awaitShown take it as a sign to keep
// waiting.
engine::CCNode* FightRoadRun::topScreen() {
    engine::CCScene* running = director->getRunningScene();
    if (running == nullptr || dynamic_cast<engine::CCTransitionScene*>(running) != nullptr) {
        return nullptr;
    }
    engine::CCArray* children = running->getChildren();
    return children != nullptr && children->count() > 0
               ? static_cast<engine::CCNode*>(children->objectAtIndex(children->count() - 1))
               : nullptr;
}
// The typeid is taken of the object, not the pointer, so the name is that of the screen's actual
// class. Its spelling depends on the compiler, which is good enough for failure messages but not
// for comparisons.
std::string FightRoadRun::topName() {
    engine::CCNode* top = topScreen();
    return top != nullptr ? typeid(*top).name() : "(none)";
}

// The title must match exactly and the first match wins. Rows of another class are skipped but
// still counted, so the answer is a position in the whole list, as chooseCommand is given it.
int FightRoadRun::orderRow(KVLayerCommandList* screen, const std::string& title) {
    engine::CCArray* rows = screen->getCommands();
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = dynamic_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
        if (row != nullptr && row->getTitle() == title) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void FightRoadRun::dismissHands(KVRegionMapScene* map, int count) {
    for (int i = 0; i < count; ++i) {
        map->commitGame();
        // The newest plain hand goes first, by the highest id. The commit before it writes the
        // previous pass's dismissal, so that the query does not pick the same hand again.
        const int characterId = saved(
            "SELECT gameCharacterId FROM GameCharacter WHERE crewTypeId = 3 AND gameShipId = "
            "(SELECT _id FROM GameShip WHERE active = 1) ORDER BY _id DESC LIMIT 1;");
        ASSERT_GT(characterId, 0) << "no hand to dismiss";
        // The gear is recovered while the character still exists. After that the hand leaves both
        // the database and the ship sprite's crew dictionary, which are separate stores, and the
        // jobs are rebuilt from the smaller crew.
        map->recoverCrewGear(characterId);
        map->getGameDb()->deleteGameCharacter(characterId);
        map->getShipSprite()->getCrew()->removeObjectForIntKey(characterId);
        map->rebuildShipJobs();
    }
    // The loop commits at the start of a pass, so the last dismissal still has to be written here.
    map->commitGame();
}

// One pass of the outer loop is one turn: wait for the fight to be idle, press advance or retreat,
// end the turn. The limit is 30 turns, or 60 when the enemy may flee. Null without a failure means
// a withdrawal or defeat that enemyMayFlee allows.
KVCombatCrewSelect* FightRoadRun::fightToABoarding(bool enemyMayFlee, bool breakOff) {
    int hullAtStart = -1;
    // A captain free to break off has the time to get away.
    const int turns = enemyMayFlee ? kTurnsToBoard * 2 : kTurnsToBoard;
    for (int turn = 0; turn < turns; ++turn) {
        for (int wait = 0; wait < 300; ++wait) {
            if (auto* select = runningScreen<KVCombatCrewSelect>()) {
                return select;
            }
            KVCombatShip* fight = runningShipFight();
            // Keys are pressed once nothing is animating or queued. A fight that has ended does
            // not break the wait, so its result gets up to 300 steps of 0.1, or 30 seconds, to
            // come up.
            if (fight != nullptr && !fight->isBusy() && fight->getQueues().isEmpty() && !fight->hasEnded()) {
                break;
            }
            advance(0.1f);
        }
        KVCombatShip* fight = runningShipFight();
        // The fight's screen can still be running with a draw already set, so the state is read
        // from its pending row and the withdrawal screen awaited, leaving the caller on it.
        if (enemyMayFlee && fight != nullptr && fight->hasEnded() &&
            fight->getCombatPendingRow()->getCombatState() == KVCombatStateDraw) {
            awaitShown<KVCombatResolutionDraw>();
            return nullptr;
        }
        if (fight == nullptr || fight->hasEnded()) {
            advance(1.0f);
            // The fight's screen may be gone by now, so the result is recognised by the screen
            // that took its place.
            if (enemyMayFlee && (runningScreen<KVCombatResolutionDraw>() != nullptr ||
                                 runningScreen<KVCombatResolutionDefeat>() != nullptr)) {
                return nullptr;
            }
            keepScreenshot("03-no-boarding");
            ADD_FAILURE() << "the ship fight gave way to " << topName() << " before a boarding";
            return nullptr;
        }
        if (turn == 0) {
            keepScreenshot("03-ship-fight");
            // Taken at the first idle turn, so damage brought along from an earlier fight does not
            // count as lost in this one.
            hullAtStart = ourHull(fight);
        }
        // Closing in to board, holding fire so that the boarders meet
        // a crew unhurt.
        // A captain free to break off does so when losing the exchange.
        // She also does once the enemy has kept out of reach too long.
        const bool retreat =
            enemyMayFlee && (breakOff || turn >= kTurnsToBoard * 2 / 3 || losingTheExchange(fight, hullAtStart));
        // With 60 turns the patience ends at turn 40 (60 * 2 / 3). Retreat is pressed again on the
        // following turns until the fight is seen to end.
        pressKey(retreat ? kRetreatKey : kAdvanceKey);
        pressKey(kEndTurnKey);
        if (fight->getDialogNode() != nullptr) {
            fight->onDialogResult(1, 1);
        }
        advance(0.5f);
    }
    ADD_FAILURE() << "no boarding after " << turns << " turns";
    return nullptr;
}

int FightRoadRun::ourHull(KVCombatShip* fight) {
    return fight->getOurShip()->getShip()->getHull();
}

// Both limits are cross-multiplied to stay in whole numbers. From a hull of 100, 75 is not yet
// losing (300 < 300 fails) and 74 is (296 < 300); a captain of 10 health is losing at 5, not at 6.
bool FightRoadRun::losingTheExchange(KVCombatShip* fight, int hullAtStart) {
    KVEGameCharacterModel* captain = fight->getOurShip()->getCaptain();
    return ourHull(fight) * 4 < hullAtStart * 3 ||
           (captain != nullptr && captain->getHealth() * 5 < captain->getMaxHealth() * 3);
}

void FightRoadRun::sendTheCrew(KVCombatCrewSelect* select) {
    advance(1.0f);
    keepScreenshot("04-crew-select");
    auto* fightMenu = dynamic_cast<engine::CCMenu*>(select->getChildByTag(kCrewSelectFightMenuTag));
    ASSERT_NE(fightMenu, nullptr);
    tapNode(static_cast<engine::CCNode*>(fightMenu->getChildren()->objectAtIndex(0)), 0.5f);
    // An understaffed team raises a question instead of starting the fight; it is answered through
    // the handler, and the fight then opens during the wait below.
    if (select->getDialogNode() != nullptr) {
        select->onDialogResult(kCrewSelectUnderstaffedDialog, 1);
    }
    advance(2.5f);
}

bool FightRoadRun::fightTheCrewFight() {
    // The player works in stage points, while this form of tap takes them multiplied by
    // kShotScale.
    CrewFightByKeys player([this](int key) { pressKey(key); },
                           [this](const engine::CCPoint& at) { tap(at.x * kShotScale, at.y * kShotScale); });
    bool shotTaken = false;
    for (float t = 0; t < 900; t += 0.25f) {
        KVCombatCrew* screen = runningCrewFight();
        // A missing screen means the fight is over, except on the first pass, where it means that
        // no crew fight was running at all.
        if (screen == nullptr) {
            return t > 0;
        }
        if (screen->hasEnded()) {
            advance(0.5f);
            if (!shotTaken) {
                keepScreenshot("06-crew-fight-end");
                shotTaken = true;
            }
            // The ended screen is left to close by itself; the next passes wait for it to be gone.
            continue;
        }
        if (CrewFightByKeys::ourTurnWaits(screen) && !player.playOurTurn(screen)) {
            ADD_FAILURE() << "no talent of our fighter could be used";
            return false;
        }
        advance(0.25f);
    }
    return false;
}

void FightRoadRun::takeTheSpoils(KVRegionMapScene* map, KVCombatResolutionVictory* victory) {
    const std::string ship = std::to_string(saved("SELECT _id FROM GameShip WHERE active = 1;"));
    // The sum over an empty hold is NULL in SQL, which IFNULL turns into 0 so that the comparison
    // after the looting has a number to start from.
    const std::string ourCargo = "SELECT IFNULL(SUM(cargoCount), 0) FROM ShipCargo WHERE gameShipId = " + ship;
    const std::string ourCrew = "SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = " + ship;
    map->commitGame();
    const int cargoBefore = saved(ourCargo);

    const int loot = orderRow(victory, "Loot Cargo");
    ASSERT_GE(loot, 0) << "no Loot Cargo order";
    victory->chooseCommand(loot);
    auto* hold = awaitShown<KVCombatResolutionVictoryCargo>();
    ASSERT_NE(hold, nullptr) << topName();
    advance(1.0f);
    // The listed count belongs to the hold being shown, so the enemy's is brought up before it is
    // checked and claimed.
    hold->showHold(KVCombatResolutionVictoryCargo::kEnemyHold);
    advance(0.5f);
    keepScreenshot("08a-loot");
    ASSERT_GT(hold->getListedCount(), 0) << "the enemy hold lists no cargo";
    hold->claimAllCargo(nullptr);
    advance(0.5f);
    keepScreenshot("08b-looted");
    map->commitGame();
    EXPECT_GT(saved(ourCargo), cargoBefore) << "the loot is in our hold";
    backKey();
    advance(1.0f);
    EXPECT_EQ(runningScreen<KVCombatResolutionVictoryCargo>(), nullptr) << topName();

    // Conscripts need free berths: two hands are let go (as the crew
    // detail dismisses them) and the orders read the crew again.
    ASSERT_NO_FATAL_FAILURE(dismissHands(map, 2));
    victory->buildCommands();
    advance(0.5f);
    // Looked up after the orders are rebuilt, since a row number from the earlier list may no
    // longer fit.
    const int conscript = orderRow(victory, "Conscript Crew");
    ASSERT_GE(conscript, 0) << "no Conscript Crew order";
    victory->chooseCommand(conscript);
    auto* press = awaitShown<KVCombatResolutionVictoryEnslave>();
    ASSERT_NE(press, nullptr) << topName();
    advance(1.0f);
    keepScreenshot("08c-conscripts");
    ASSERT_GT(press->getShownCrew()->count(), 0u) << "no crew to conscript";
    map->commitGame();
    // Counted after the two dismissals, so that one conscript makes exactly one more.
    const int crewBefore = saved(ourCrew);
    press->itemTouched(press->getGridView(), nullptr, 0);
    advance(0.5f);
    ASSERT_NE(press->getDialogNode(), nullptr) << "no question before a pressing";
    keepScreenshot("08d-conscript-asked");
    press->onDialogYes(nullptr);
    advance(1.0f);
    map->commitGame();
    EXPECT_EQ(saved(ourCrew), crewBefore + 1) << "the conscript is in our crew";
    if (runningScreen<KVCombatResolutionVictoryEnslave>() != nullptr) {
        backKey();  // berths left: the screen stays until left
        advance(1.0f);
    }
    EXPECT_EQ(runningScreen<KVCombatResolutionVictoryEnslave>(), nullptr) << topName();
}

// The first count takes ship fights alone (combatType 1); the second takes pending fights of
// whatever type that are still at the encounter or being fought.
void FightRoadRun::expectResultSaved(int state) {
    EXPECT_EQ(
        saved(rowFormat("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 1 AND combatState = %d;", state)), 1)
        << "a continue opens the result";
    EXPECT_EQ(saved(rowFormat("SELECT COUNT(*) FROM GameCombatPending WHERE combatState IN (%d, %d);",
                              KVCombatStateEncounter, KVCombatStateFighting)),
              0)
        << "nothing of the fight is left to play again";
}

void FightRoadRun::expectContinuedAtTheResult(KVRegionMapScene* map, const std::string& home, const std::string& end,
                                              int state) {
    GameRun game;
    // The home is handed over before the second process starts on it, and the save is read after
    // that process has quit.
    ASSERT_TRUE(handOverHome(map, home, game));
    const std::string shot = end + "-continued";
    // The captain list and the selected captain launched, then a quit
    // with the result still open (Back there departs).
    const std::string script =
        "wait 0.8\nkey space\nwait 1.2\nkey space\nwait 7.0\nscreenshot " + shot + ".png\ncheck\nquit\n";
    ASSERT_EQ(game.play("continue.txt", script, "21", 300), 0) << game.output();
    game.keepScreenshot(shot, shotPrefix());
    CppSQLite3DB save;
    game.openSave(save);
    EXPECT_EQ(
        save.queryInt(rowFormat("SELECT COUNT(*) FROM GameCombatPending WHERE combatState = %d;", state).c_str(), -1),
        1)
        << "the continued game keeps the fight at its result";
}

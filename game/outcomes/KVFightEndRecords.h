// What a fight's result writes when it opens and when the ship leaves it,
// apart from the result screens: the mission's battle step marked won or
// lost, the mark that the outcome is in the save, and at leaving the
// world's rumor steps, the fight's row deleted with what belongs to it (a
// ground fight's raiders, the fighters and members' effects; a ship fight's
// crew-trait roll, the beaten ship, the ships' and craft's effects, our
// launched craft's wear) and the game row's place stored. What the first
// showing told is kept with the fight, so a continued screen tells it again. The draws are
// made in the order they always were. No engine or UI header: it runs on a
// launched game without a stage. The screen commits the game after.
#pragma once

#include <string>
#include <vector>

#include "game/outcomes/KVFightEndSetup.h"

class KVEGameCombatPendingModel;
class KVEGameMissionStepModel;
class KVRunningGame;
class KVXGameDataModel;
class KWGGameDb;

// Mission actions a battle step carries, before and after its fight.
constexpr int kKVMissionShipBattle = 7;
constexpr int kKVMissionCrewBattle = 8;
constexpr int kKVMissionShipBattleWon = 13;
constexpr int kKVMissionCrewBattleWon = 14;
constexpr int kKVMissionShipBattleLost = 15;
constexpr int kKVMissionCrewBattleLost = 16;
// The pending row's resAltTypeId2 once its result screen has applied the
// outcome; a screen marks later stages of its orders above it.
constexpr int kKVOutcomeApplied = 90;

// A result row kept with the fight: its title, text and icon.
struct KVKeptResult {
    std::string title;
    std::string text;
    std::string icon;
};

class KVFightEndRecords {
public:
    explicit KVFightEndRecords(const KVFightEndSetup& setup) : setup(setup) {}

    // ---- As the result opens
    // Marks the fight's battle step as won (7 → 13, 8 → 14) or lost (7 →
    // 15, 8 → 16) and stores it; answers the step read (id -1 when the
    // fight belongs to none, left alone then).
    KVEGameMissionStepModel* linkMission(bool won);
    // Whether the row says its outcome is in the save; marks and stores it.
    bool isOutcomeApplied() const;
    void markOutcomeApplied();

    // ---- What the first showing told, kept with the fight
    // False once a story block has ended the fight: its row is gone, and
    // nothing more is kept.
    bool fightStillPending() const;
    // A result row kept.
    void keepResult(const KVKeptResult& result);
    // The number the screen makes a row of (the crew's experience total),
    // and the state of its once-only orders, kept while the fight is
    // pending; the last kept holds.
    void keepTotal(int total);
    void keepOrderState(const std::string& state);
    // The last order state kept; empty without one.
    std::string recallOrderState() const;
    // The kept rows appended to results in their order; answers the kept
    // number (0 = none).
    int recallResults(std::vector<KVKeptResult>& results) const;

    // ---- As the ship leaves
    // Two steps of the world's rumors, as the ship leaves a won or drawn
    // ship fight.
    void runLeavingRumorSteps();
    // A ground fight's enemies (no ship holds them) leave the save with the
    // fight; a fight aboard a ship leaves them to that ship.
    void removeGroundEnemies();
    // The fight's row and what belongs to it deleted, the game row's place
    // stored.
    void closeRecords();
    // The crew-trait roll of a ship fight's end, by the row's state.
    void rollEndTraits(int combatState);
    // Each launched craft may gain a maintenance point: without its pilot
    // aboard always, with him when a roll of 1 to 50 reaches his avoidance.
    static void wearLaunchedCrafts(KWGGameDb* gameDb, KVRunningGame& game);

private:
    void cleanUpShipFight();
    void keepEntry(int kind, const std::string& entry);

    KVFightEndSetup setup;
};

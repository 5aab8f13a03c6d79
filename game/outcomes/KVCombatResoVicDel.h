// What the victory screen offers the screens it opens over itself (the
// loot screen and the conscript screen): they add result rows to it, charge
// reputation with the beaten ship's faction, take cargo from the enemy hold,
// and have the orders rebuilt. They never end the fight themselves. The
// victory screen implements it; a sub-screen keeps it as a plain pointer.
#pragma once

class KVEGenericTableItem;

class KVCombatResoVicDel {
public:
    KVCombatResoVicDel() = default;
    KVCombatResoVicDel(const KVCombatResoVicDel&) = delete;
    KVCombatResoVicDel& operator=(const KVCombatResoVicDel&) = delete;
    virtual ~KVCombatResoVicDel() = default;

    // ---- Answered by the victory screen
    // Rebuilds the orders list.
    virtual void refreshCommands() = 0;
    // Appends a result row (retained by the list) and rebuilds.
    virtual void addReportRow(KVEGenericTableItem* row) = 0;
    // Reputation with the beaten ship's faction, stored at once.
    virtual void loseEnemyReputation(int amount) = 0;
    virtual void gainEnemyReputation(int amount) = 0;
    // Takes up to units from the enemy hold's count; answers the units taken.
    virtual int takeEnemyCargo(int units) = 0;

    // ---- Kept here
    // The reputation loss for piracy is charged once per fight.
    virtual bool isLootReputationCharged() { return lootReputationCharged; }
    virtual void setLootReputationCharged(bool charged) { lootReputationCharged = charged; }
    // Cargo units still aboard the enemy ship.
    virtual int getEnemyCargoUnits() { return enemyCargoUnits; }
    virtual void setEnemyCargoUnits(int units) { enemyCargoUnits = units; }
    virtual bool hasEnemyCargo() { return getEnemyCargoUnits() > 0; }

private:
    bool lootReputationCharged = false;  // the piracy loss has been charged
    int enemyCargoUnits = 0;             // units aboard the enemy; 0 = empty hold
};

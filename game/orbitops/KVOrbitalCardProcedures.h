// Steps that several orbital card results share: storing intel records,
// queuing a ship fight, gaining reputation with a faction, the danger
// cards' table of skill saves, wounding crew and damaging components. Each
// writes its lines to the operations screen's result panel.
#pragma once

class KVEExplorerResultModel;
class KVEGameConflictModel;
class KVEGameRecordModel;
class KVWorldOrbitOps;

class KVOrbitalCardProcedures {
public:
    // ---- Intel: a record about the world's faction, or about one side of a
    // conflict (picked by a coin); opposing is the other side or -1. The
    // caller writes its lines, then stores the record with storeIntel.
    static KVEGameRecordModel* recordIntel(KVWorldOrbitOps& screen, int count, KVEGameConflictModel* conflict,
                                           int& opposing);
    static void storeIntel(KVWorldOrbitOps& screen, KVEGameRecordModel* record);

    // ---- Ship fights: the opponent's ship and a waiting combat, left on the
    // screen for continuing. The fight itself is not fought here.
    static void startShipCombat(KVWorldOrbitOps& screen, int aiType, int factionId, int hostility, int level,
                                bool richCargo);
    static void startShipCombat(KVWorldOrbitOps& screen, int aiType, int factionId, int hostility);
    // The opponent's ship row; its id, or -1 when it could not be stored.
    static int createCombatShip(KVWorldOrbitOps& screen, int aiType, int factionId, int level, bool richCargo);
    // A ready talent picks the merchant with the richest hold: true when one
    // did (its line written, its cooldown started).
    static bool pickRichMerchant(KVWorldOrbitOps& screen);

    // ---- Reputation: the gain (with the Protector trait) stored at once;
    // the line comes with gainLine. Nothing is written for a faction
    // without a rank row (none, or -1). Returns the gain.
    static int gainFactionRep(KVWorldOrbitOps& screen, int factionId, int n);
    static void gainLine(KVWorldOrbitOps& screen, int factionId, int gain);
    // The loss of Rep with a faction; nothing for a faction without a row.
    static void loseFactionRep(KVWorldOrbitOps& screen, int factionId, int amount);
    // A random faction 0 to 9, or a random one other than the given one.
    static int randomFaction(KVWorldOrbitOps& screen);
    static int rivalFaction(KVWorldOrbitOps& screen, int factionId);

    // ---- Dangers
    // One of nine saves from the code's table, or a failure without a roll
    // on three draws in twelve.
    static bool tableSkillSave(KVWorldOrbitOps& screen, int code, int opposition);
    static void woundCrew(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void damageComponents(KVWorldOrbitOps& screen, int count, int percent);
};

// Steps that several orbital card results share: storing intel records,
// queuing a ship fight, gaining reputation with a faction, the danger
// cards' table of skill saves, wounding crew and damaging components, crew
// fights, money, covering the crew's tracks, salvage payouts and stashes.
// Each writes its lines to the operations screen's result panel.
#pragma once

#include <string>

class KVEExplorerResultModel;
class KVEGameCharacterModel;
class KVEGameConflictModel;
class KVEGameRecordModel;
class KVEMapZoneModel;
class KVWorldOrbitOps;

// One row of a skill-save table: the skill and the attribute it rolls.
struct KVOrbitalSkillSaveRow {
    int skill;
    int attribute;
};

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
    // The same over a result's own table of nine rows.
    static bool tableSkillSave(KVWorldOrbitOps& screen, const KVOrbitalSkillSaveRow (&rows)[9], int opposition);
    static void woundCrew(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void damageComponents(KVWorldOrbitOps& screen, int count, int percent);
    // A deadly accident aboard: the victim's Death Save decides; the lines
    // say whether it died. traitsAfterDeath runs the crew's trait check for
    // a death too (a narrow escape always runs it).
    static void fatalAccident(KVWorldOrbitOps& screen, KVEGameCharacterModel* victim, bool traitsAfterDeath);

    // ---- Crew fights: a waiting crew combat of the party kind against the
    // faction, its id left on the screen; resAltTypeId -1 leaves the column
    // 0. queueCrewCombat writes the row only; countCrewCombat raises the
    // count of crew fights. startCrewCombat does both; returns the row's id.
    static int startCrewCombat(KVWorldOrbitOps& screen, int partyKind, int factionId, int aiType,
                               int resAltTypeId = -1);
    static int queueCrewCombat(KVWorldOrbitOps& screen, int partyKind, int factionId, int aiType, int resAltTypeId);
    static void countCrewCombat(KVWorldOrbitOps& screen);
    // The opening lines and alarm of a xeno ship on the sensors.
    static void xenoShipAlarm(KVWorldOrbitOps& screen);
    // A score counter raised by one, with the awards it may earn.
    static void raiseScore(KVWorldOrbitOps& screen, int scoreType);
    // An entry of the captain's log in the current region at this turn.
    static void writeCaptainsLog(KVWorldOrbitOps& screen, int entryTypeId, const std::string& text);

    // ---- Money and tracks
    // Credits added (or taken): money stays between 0 and the largest
    // amount an int holds; the game row is stored.
    static void addMoney(KVWorldOrbitOps& screen, int amount);
    // An Electronics save against the risk rating; a failure costs 1 Rep
    // with the orbit zone's faction (lossText with the loss and faction).
    // passText (null for none) names the faction on a pass.
    static void coverTracksCheck(KVWorldOrbitOps& screen, const char* lossText, const char* passText);
    // Scrap rights: the credits (raised by a salvage bay) paid, the time and
    // fuel of the work, the pay line, the cover check, the Junker trait and
    // the closing with the salvage talent report.
    static void salvagePayout(KVWorldOrbitOps& screen, KVEExplorerResultModel* card, int credits, const char* payText,
                              const char* lossText);

    // ---- Stashes: units of a resource hidden at a zone, raised by the cargo
    // bonuses and the hold's components; the record line names them.
    // Returns the units stored (0 and nothing stored without a zone).
    static int recordStash(KVWorldOrbitOps& screen, KVEMapZoneModel* zone, int baseUnits, int resource,
                           const char* recordLine);
};

// Steps that several orbital card results share: storing intel records,
// queuing a ship fight, gaining reputation with a faction, the danger
// cards' table of skill saves, wounding crew and damaging components, money
// and score counters, crew fights, accidents and traits, fuel drains,
// covering the crew's tracks, salvage payouts, taking a side in a
// conflict, looted cargo and stashes, scientific intel.
// Each writes its lines to the operations screen's result panel.
#pragma once

#include <string>

class KVEExplorerResultModel;
class KVEGameCharacterModel;
class KVEGameConflictModel;
class KVEGameRecordModel;
class KVEMapZoneModel;
class KVWorldOrbitOps;
struct KVOrbitalClosingFlags;

// One row of a skill save table: the skill and the attribute rolled.
struct KVOrbitalSkillSaveRow {
    int skill;
    int attribute;
};

// What a card that afflicts a crew member with a trait did.
enum class KVOrbitalTraitOutcome { Spared, AlreadyBorne, Added };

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
    static int createCombatShip(KVWorldOrbitOps& screen, int aiType, int factionId, int level, bool richCargo,
                                int storyId = 0);
    // A ready talent picks the merchant with the richest hold: true when one
    // did (its line written, its cooldown started).
    static bool pickRichMerchant(KVWorldOrbitOps& screen);

    // ---- Reputation: the gain (with the Protector trait) stored at once;
    // the line comes with gainLine. Nothing is written for a faction
    // without a rank row (none, or -1). Returns the gain.
    static int gainFactionRep(KVWorldOrbitOps& screen, int factionId, int n);
    static void gainLine(KVWorldOrbitOps& screen, int factionId, int gain);
    // n through the reputation talent, the reputation trait and the talent
    // reward bonus, each product truncated before the next.
    static int bonusedRepGain(KVWorldOrbitOps& screen, int n);
    // The closing of a bought reputation: its trait and talent reported,
    // crew experience granted.
    static KVOrbitalClosingFlags reputationFlags();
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
    // Wounds the card's count of random crew (a member may be hit twice,
    // the captain stops it) and answers how many members it hurt: the
    // number a result line may tell.
    static int woundCrew(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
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

    // The line of a Rep loss with a faction, in the faction's colours.
    static void lossLine(KVWorldOrbitOps& screen, int factionId, int loss);
    // The faction an operation deals with: the orbit zone's, or faction 11
    // above an independent world.
    static int operatingFaction(KVWorldOrbitOps& screen);

    // ---- Crew
    // One onboard accident: a ready life-saving talent saves the victim,
    // else the death save decides.
    static void onboardAccident(KVWorldOrbitOps& screen);
    // A trait rolled from a card's table (sides entries) for a crew member
    // with room for one; member and trait tell whom and which.
    static KVOrbitalTraitOutcome afflictCrewTrait(KVWorldOrbitOps& screen, const int* table, int sides,
                                                  KVEGameCharacterModel*& member, int& trait);
    // A trait row for a member (known to the captain), then the member's
    // traits and effects read again.
    static void grantCrewTrait(KVWorldOrbitOps& screen, KVEGameCharacterModel* member, int trait);
    static void reloadCrewTraits(KVWorldOrbitOps& screen, KVEGameCharacterModel* member);

    // ---- Fuel: about half the tank (at least 1) drained, never below
    // empty; returns the units lost.
    static int drainShipFuel(KVWorldOrbitOps& screen);

    // ---- Conflicts: the side against the world's faction backed in one of
    // its conflicts; false when the world's faction has none. The Warhawk
    // trait's part: its line, its experience, and the points it adds.
    static bool joinConflict(KVWorldOrbitOps& screen);
    // A ready conflict talent's extra impact (at least 1), its line and
    // cooldown; 0 when none applies. The ally's rank sets the percent.
    static int conflictTalentImpact(KVWorldOrbitOps& screen, int score, int allyFactionId);
    // The Warhawk trait: the captain's experience, then randomFrom1(2) +
    // extra points, named in its line; 0 without the trait.
    static int warhawkImpact(KVWorldOrbitOps& screen, int extra);

    // ---- Goods: a batch looted into the hold (its count drawn from q,
    // then the type); a stash recorded at a zone. Both return the count.
    static int lootCargoBatch(KVWorldOrbitOps& screen, int q, int (*pickType)(KVWorldOrbitOps&));
    // Free room in the hold (0 or below when full).
    static int freeHold(KVWorldOrbitOps& screen);

    // ---- Scientific intel of a salvage find; returns the stored count.
    static int grantScientificIntel(KVWorldOrbitOps& screen, int count);
};

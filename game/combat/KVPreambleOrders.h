// The rules of the encounter preamble's orders, apart from the screen: what
// a bribe costs and a tribute brings, how the encountered captain stands
// (holding or closing, open to a bribe or a surrender), which order rows are
// offered and with which texts, the terms of a surrender and the codes a
// departure writes, and what the orders write to the save (the row, our
// credits, a jump's damage and fuel, an extortion's cargo, a dump, the
// talents' turns) with their draws. The preamble screen gathers the
// situation from the save and the sprites and commits what these write.
#pragma once

#include <string>
#include <vector>

namespace engine {
class CCArray;
}  // namespace engine

class KVECharacterRankModel;
class KVEGameCombatPendingModel;
class KVEGameShipModel;
class KVEGenericTableItem;
class KVEShipCargoModel;
class KVETalentModel;
class KVXGameDataModel;
class KWGGameDb;

// The orders of the preamble (the type of an order row).
enum KVPreambleOrder {
    KVPreambleFight = 1,
    KVPreambleSurrender = 2,
    KVPreambleBribe = 3,
    KVPreambleRetreat = 4,
    KVPreambleTribute = 5,
    KVPreambleAcknowledge = 7,
};

// What a result row reports (its item id; result rows are never chosen).
enum KVPreambleResult {
    KVPreambleResultInfo = 1,
    KVPreambleResultDealtWith = 3,  // bribe, hostility talent, extortion
    KVPreambleResultTributePaid = 5,
    KVPreambleResultScan = 6,
};

// The encounter as the orders see it.
struct KVPreambleSituation {
    int disposition = 0;                // computed hostility, -5 to 5
    int baseDisposition = 0;            // the row's stored hostility
    int captainType = 0;                // the row's aiType
    int faction = 0;                    // the enemy captain's faction
    int shipFaction = 0;                // the enemy ship's faction
    int quadrantFaction = 0;            // the faction that rules the quadrant
    int level = 0;                      // the enemy captain's level
    int mass = 0;                       // the enemy ship's mass
    int faceId = 0;                     // the enemy captain's face (100 and up: a woman)
    int money = 0;                      // our credits
    int tributesTaken = 0;              // tributes taken in this encounter
    bool noEngine = false;              // our engine is out of action
    bool missionBattle = false;         // the fight belongs to a mission step
    std::string uncompromisingCaptain;  // our captain's name when Uncompromising, else ""
    int rep = 0;                        // our reputation with the enemy ship's faction
    int permit = 0;                     // our trade permit with it
    int rankFaction = 0;                // the faction of that standing's row
    std::vector<int> resultCodes;       // the result rows' codes so far
    int bribesPaid = 0;                 // bribes paid in this encounter
    int dispositionAfterBribe = 0;      // the computed hostility another bribe would leave
};

// How the encountered captain stands.
struct KVPreambleStance {
    std::string suffix;     // "and holding!", "and closing fast!" or ""
    std::string intention;  // what they are about to do
    bool holding = false;   // Retreat and Acknowledge may be offered
    bool surrenderOffered = false;
    bool bribeOffered = false;
};

// What a bribe costs and a tribute brings.
struct KVPreambleAmounts {
    int bribe = 500;
    int tribute = 300;
};

// The codes a departure writes into the pending row.
struct KVPreambleDeparture {
    int resTypeId = 0;
    int resAltTypeId = 0;
};

// What an extortion took from the merchant's hold.
struct KVPreambleExtortion {
    int room = 0;      // the room our hold had
    int taken = 0;     // the units moved into it
    std::string list;  // "N units of X, ..." of what was moved
};

class KVPreambleOrders {
public:
    static KVPreambleAmounts amounts(const KVPreambleSituation& situation);
    static KVPreambleStance stance(const KVPreambleSituation& situation);
    // The order rows, without talent and result rows: those before the
    // talents (the mission warning, Fight) into head, the others into tail.
    // An Uncompromising captain doubles the tribute in amounts.
    static void orderRows(const KVPreambleSituation& situation, const KVPreambleStance& stance,
                          KVPreambleAmounts& amounts, engine::CCArray* head, engine::CCArray* tail);

    // The surrender's title and text by captain type and standing.
    static std::string surrenderTitle(const KVPreambleSituation& situation);
    static std::string surrenderText(const KVPreambleSituation& situation);
    // KVSurrenderTerms for the captain type and reputation; current when the
    // type names none.
    static int surrenderTerms(int captainType, int rep, int current);
    // Retreat (acknowledge false) or Acknowledge at a disposition.
    static KVPreambleDeparture leaving(int disposition, bool acknowledge);
    // A talent or cargo dump that takes us away at a stored disposition.
    static KVPreambleDeparture slippingAway(int storedDisposition);

    // ---- What the orders write to the save (the screen commits it)
    // The row as it stands.
    static void storeRow(KWGGameDb* gameDb, KVEGameCombatPendingModel* row);
    // A bribe paid: the captain one friendlier, the price taken (never
    // below nothing).
    static void payBribe(KWGGameDb* gameDb, KVEGameCombatPendingModel* row, KVXGameDataModel* game, int bribe);
    // A tribute taken: the captain one more hostile, the sum ours.
    static void takeTribute(KWGGameDb* gameDb, KVEGameCombatPendingModel* row, KVXGameDataModel* game, int amount);
    // A talent used: its cooldown starts this turn.
    static void startCooldown(KWGGameDb* gameDb, KVXGameDataModel* game, KVETalentModel* talent);
    // A jump into the fight: the first hyperwarp compartment of ours takes
    // 6 to 15 damage, the jump costs a quarter of its fuel; the range the
    // fight opens at (4, or 3 in four of ten when we outpace them).
    static int hyperwarpIn(KWGGameDb* gameDb, engine::CCArray* compartments, KVEGameShipModel* ship, int jumpCost,
                           bool outpaced);
    // A talent lowers the captain's base hostility by delta.
    static void lowerHostility(KWGGameDb* gameDb, KVEGameCombatPendingModel* row, int delta);
    // A merchant made to dump cargo: the captain calmed, and what our hold
    // can take moved from the merchant's hold into ours.
    static KVPreambleExtortion extortCargo(KWGGameDb* gameDb, KVEGameCombatPendingModel* row, int enemyShipId,
                                           int ourShipId, int holdSize);
    // The reputation an extortion costs with the merchant's faction.
    static void chargePiracy(KWGGameDb* gameDb, KVECharacterRankModel* rank, int loss);
    // One cargo row of ours picked by the engine's random pick and thrown
    // out; null when there is none.
    static KVEShipCargoModel* dumpRandomCargo(KWGGameDb* gameDb, engine::CCArray* ourCargo);

    // A row of the order table.
    static KVEGenericTableItem* makeRow(int kind, int order, const std::string& title, const std::string& text,
                                        const std::string& icon, bool enabled);

private:
    static bool isFriendly(int disposition) { return disposition >= 1 && disposition <= 5; }
    static KVEGenericTableItem* fightRow(const KVPreambleSituation& situation);
    static KVEGenericTableItem* retreatRow(const KVPreambleSituation& situation);
    static void addBribeRows(const KVPreambleSituation& situation, const KVPreambleAmounts& amounts,
                             engine::CCArray* rows);
    static KVEGenericTableItem* tributeRow(const KVPreambleSituation& situation, KVPreambleAmounts& amounts);
    static KVEGenericTableItem* surrenderRow(const KVPreambleSituation& situation);
};

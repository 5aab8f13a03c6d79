// The rules of the encounter preamble's orders, apart from the screen: what
// a bribe costs and a tribute brings, how the encountered captain stands
// (holding or closing, open to a bribe or a surrender), which order rows are
// offered and with which texts, the terms of a surrender and the codes a
// departure writes. The preamble screen gathers the situation from the save
// and the sprites; these functions only decide.
#pragma once

#include <string>
#include <vector>

namespace engine {
class CCArray;
}  // namespace engine

class KVEGenericTableItem;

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

// Selling one intel record, all its units, to a contact: the price with the
// captain's traits, the score, conflict points (with the Warhawk's bonus),
// the linked contacts' influence, the contact's influence and the captain's
// Personal and faction Rep, the turn, the record deleted and the game
// committed. Its lines make the Record of Sale; the changes that belong to
// the contact screen go to it as child events, in order.
#pragma once

#include <functional>
#include <string>
#include <vector>

class KVECharacterRankModel;
class KVEGameConflictModel;
class KVEGameContactModel;
class KVEGameRecordModel;
class KVETalentModel;
class KVRegionMap;

class KVIntelSale {
public:
    struct Line {
        std::string text;
        std::string icon;
        const char* font = nullptr;
        KVEGameConflictModel* conflict = nullptr;  // the line's hover; null none
    };
    // What the offer pane worked out, and where the events go.
    struct Offer {
        KVEGameRecordModel* record = nullptr;
        KVEGameContactModel* contact = nullptr;  // the screen's own copy
        KVECharacterRankModel* factionRank = nullptr;
        int offerPrice = 0;
        KVETalentModel* offerTalent = nullptr;  // null none
        int influencePercent = 100;
        int intelKind = 1;
        std::function<void(int code, int value)> sendEvent;  // to the contact screen
    };

    explicit KVIntelSale(KVRegionMap* map) : m_map(map) {}
    // Sells, commits, and answers the Record of Sale's lines.
    std::vector<Line> sell(const Offer& offer);
    int total() const { return m_total; }

private:
    int captainTraitPrice(const Offer& offer, bool scientific, std::vector<Line>& lines);
    int scoreConflicts(const Offer& offer, bool scientific, int m20, std::vector<Line>& lines);
    void scoreConflict(KVEGameConflictModel* conflict, int contactFaction, int points, const std::string& text,
                       std::vector<Line>& lines);
    int warhawkBonus(std::vector<Line>& lines);
    int changeLinkedContacts(const Offer& offer, int linkChange, std::vector<Line>& lines);
    void earnStanding(const Offer& offer, bool scientific, int count, std::vector<Line>& lines);

    KVRegionMap* m_map;
    int m_total = 0;
};

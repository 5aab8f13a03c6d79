// Replacing the component of one compartment of a ship at a starport: the
// price factor with its discounts, the candidate components, the free mass
// and trade-in value, the check that decides whether a candidate may be
// installed (with the lines the replace-component screen shows for it),
// and the installation itself. The installation checks the candidate again
// when it runs (money, slot size and type, every other rule), so a stale
// screen can never buy what the rules refuse.
#pragma once

#include <string>
#include <vector>

namespace engine {
class CCArray;
}  // namespace engine

class KVEShipDeckCompartmentModel;
class KVETalentModel;
class KVMapShipSprite;
class KVRegionMap;
class KVXGameDataModel;
class KVZoneDelegate;
class KWGDataDb;
class KWGGameDb;

class KVStarportUpgrade {
public:
    // The font a line of the screen's pane is written in.
    enum class Tone { Plain, Warning, Note };
    struct Line {
        std::string text;
        std::string icon;
        Tone tone = Tone::Plain;
    };
    // The verdict on one candidate.
    struct Check {
        bool priced = false;       // false for the component already installed
        bool installable = false;  // the purchase button is enabled
        int rawPrice = 0;          // before the minimum labour cost
        int price = -1;            // what the replacement costs
        std::vector<Line> lines;
    };

    // The refitted ship is refitted; activeShip is the region map's ship.
    KVStarportUpgrade(KWGGameDb* gameDb, KWGDataDb* dataDb, KVZoneDelegate* zone, KVMapShipSprite* activeShip,
                      KVMapShipSprite* refittedShip, KVXGameDataModel* gameData);
    ~KVStarportUpgrade();
    KVStarportUpgrade(const KVStarportUpgrade&) = delete;
    KVStarportUpgrade& operator=(const KVStarportUpgrade&) = delete;

    // Set-up: the compartment with its rows, the candidates and the price
    // factor; false when the compartment is not in the save.
    bool load(int compartmentId);

    // Queries.
    KVEShipDeckCompartmentModel* getCompartment() const { return m_compartment; }
    engine::CCArray* getCandidates() const { return m_candidates; }
    float getPriceFactor() const { return m_priceFactor; }
    KVETalentModel* getDiscountTalent() const { return m_discountTalent; }
    bool isActiveShip() const;
    int freeMass() const;
    int tradeIn() const;
    Line tradeInLine() const;
    // The notes on the compartment and the discounts, above the check.
    std::vector<Line> notes() const;
    Check check(KVEShipDeckCompartmentModel* candidate) const;

    // Installs the candidate (queue: a dry-docked ship stays in the bays
    // instead of the captain waiting); commits through the region map.
    // False, with nothing written, when the check refuses it now.
    bool install(KVEShipDeckCompartmentModel* candidate, bool queue, KVRegionMap* regionMap);

private:
    void readCompartment(int compartmentId);
    void readCandidates();
    bool isDroppedCandidate(KVEShipDeckCompartmentModel* candidate) const;
    void computePriceFactor();
    // The talent's holder's skill + 10, 0 without a holder.
    int talentPercent(KVETalentModel* talent) const;
    // Lines of the check, step by step; each answers false when the check
    // stops there.
    bool fitsSlot(KVEShipDeckCompartmentModel* candidate, Check& check) const;
    std::string ratingShortfall(KVEShipDeckCompartmentModel* candidate) const;
    std::string typeRuleReason(KVEShipDeckCompartmentModel* candidate, bool blocked) const;
    std::string craftRuleReason(KVEShipDeckCompartmentModel* candidate) const;
    void capacityRules(KVEShipDeckCompartmentModel* candidate, Check& check) const;
    void reequipLockerCrew(KVEShipDeckCompartmentModel* candidate);

    KWGGameDb* m_gameDb;
    KWGDataDb* m_dataDb;
    KVZoneDelegate* m_zone;                                // not retained
    KVMapShipSprite* m_activeShip;                         // not retained
    KVMapShipSprite* m_refittedShip;                       // not retained
    KVXGameDataModel* m_gameData;                          // not retained
    KVEShipDeckCompartmentModel* m_compartment = nullptr;  // retained; null before load
    engine::CCArray* m_candidates = nullptr;               // retained; null before load
    KVETalentModel* m_discountTalent = nullptr;            // retained; null = none
    float m_priceFactor = 1.0f;
};

// Pardons on the contact details screen: a contact of a faction sells the
// captain forgiveness with its own faction (the faction Rep back to 0); a
// broker of the United Coalition sells a universal pardon with any of the
// factions 1 to 9, once per faction in a game. The panel lists the offers;
// the purchase checks the offer again when it runs (a stale button or a key
// cannot buy what the panel refuses) and uses a pardon talent only for a
// purchase that goes ahead. Made on the stack by the screen for each call.
#pragma once

#include <string>

class KVECharacterRankModel;
class KVELinearLayer;
class KVETalentModel;
class KVZoneContactDetails;

// One pardon as it stands now.
struct KVContactPardonOffer {
    int factionId = 0;
    int price = 0;     // credits after the talent's discount: shown and charged
    int discount = 0;  // the talent's discount in percent; 0 none
    int sheetId = 0;   // 16 or 39 when it can be bought, its negative when refused; 0 no sheet
    std::string text;  // the sheet's text, or the row shown instead of a sheet
};

class KVContactPardonService {
public:
    explicit KVContactPardonService(KVZoneContactDetails& screen) : m_screen(screen) {}

    // ---- Queries
    // The pardon (16) and the universal pardon (39).
    static bool handles(int service);
    // The price of a pardon for the row's negative Rep at a zone of this
    // government rating, before the contact's factors.
    static int basePrice(int rep, int govRating);
    // The offer of the faction's pardon (16) or of the universal pardon with
    // factionId (39), with the talent (null or another action's: none).
    KVContactPardonOffer offer(int service, int factionId, KVETalentModel* talent) const;

    // ---- The panel; it keeps a talent it finds as the screen's ready talent.
    KVELinearLayer* showPanel();

    // ---- The purchase of the faction's pardon (16) or the universal one (39).
    void buy(int service, int factionId);

private:
    int price(KVECharacterRankModel* row) const;
    int talentDiscount(KVETalentModel* talent) const;
    // The contact's refusal of an offer that does not stand; null when it does.
    const char* refusal(const KVContactPardonOffer& offer, KVECharacterRankModel* row) const;
    void useTalent(KVETalentModel* talent, int discount);
    void absolve(int service, KVECharacterRankModel* row, int price);
    void addUniversalRows(KVELinearLayer* panel, float width);

    KVZoneContactDetails& m_screen;
};

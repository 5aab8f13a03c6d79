// The three grades a faction contact sells on the contact details screen:
// a military rank, an edict (the licence to serve warrants) and a trade
// permit. Each has a panel (the captain's standing, the next grade with what
// it costs and why it can or cannot be bought, the benefits of the grades)
// and a purchase that raises the grade held by one. The offer is worked out
// once, the same way for the panel, for the purchase and for the check that
// refuses a purchase the captain cannot make, so the price shown is the
// price charged. Made on the stack by the screen for each call.
#pragma once

#include <string>

class KVEGameCharacterModel;
class KVELinearLayer;
class KVETalentModel;
class KVZoneContactDetails;

// The next grade as it stands now.
struct KVContactGradeOffer {
    int grade = 1;           // the grade offered: the one held + 1
    int state = 0;           // its level state (KVContactLevelState)
    int price = 0;           // credits after the talent's discount: shown and charged
    int repCost = 0;         // Personal Rep burned after the talent's reduction
    int effectiveRep = 0;    // Effective Rep required
    int influence = 0;       // influence required
    int discount = 0;        // the talent's credit discount in percent; 0 none
    int repDiscount = 0;     // the talent's Personal Rep discount in percent; 0 none
    int sheetId = 0;         // the sheet's service id, negative when refused; 0 a note without a sheet
    std::string text;        // the reason the offer is refused, or the note; empty when it stands
    std::string talentText;  // the talent's line on the panel; empty without one
};

class KVContactGradeService {
public:
    explicit KVContactGradeService(KVZoneContactDetails& screen) : m_screen(screen) {}

    // ---- Queries
    // Rank, edict and permit.
    static bool handles(int service);
    // The offer with the talent (null or another action's: none).
    KVContactGradeOffer offer(int service, KVETalentModel* talent) const;

    // ---- The panel; it keeps a talent it finds as the screen's ready talent.
    KVELinearLayer* showPanel(int service);

    // ---- The purchase
    // True (after a refusal sound and toast) when the offer does not stand.
    bool refuse(int service);
    void buy(int service);

private:
    KVEGameCharacterModel* talentHolder(KVETalentModel* talent) const;
    // The note of a grade beyond reach (no sheet).
    std::string note(int service, int state, int held) const;
    void addBenefits(KVELinearLayer* panel, int service, float width);
    void applyTalent(int service, KVETalentModel* talent, int& discount, int& repDiscount);
    void writeLog(int service, int grade);

    KVZoneContactDetails& m_screen;
};

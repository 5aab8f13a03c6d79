// Recruiting through a contact on the contact details screen: the contact
// finds a crew member or an officer of its recruit job (and of a second job
// one of its known traits may add), at a level raised by the service level,
// the zone's rumor, the captain's licences with the faction, the contact's
// traits and the eras. The panel lists the bonuses and up to four offers;
// the purchase checks the berths and the offer again, pays, recruits, logs,
// lets a turn pass and either saves or opens the review sheet, whose answer
// keeps the recruit or dismisses them. Made on the stack by the screen.
#pragma once

#include <string>

// The review sheet's dialog id on the contact details screen.
constexpr int kKVContactRecruitReviewDialog = 9;

class KVEJobConfigModel;
class KVELinearLayer;
class KVZoneContactDetails;

// One offer sheet: a crew member or an officer of a job.
struct KVContactRecruitOffer {
    int jobId = 0;  // the job recruited; 0 or less none
    bool officer = false;
    int level = 0;     // the level shown on the button
    int price = 0;     // credits (an officer's includes the cabin's 2,500)
    int sheetId = 0;   // the purchase id, negative when refused
    std::string text;  // why it is refused; empty when it stands
};

class KVContactRecruitService {
public:
    explicit KVContactRecruitService(KVZoneContactDetails& screen) : m_screen(screen) {}

    // ---- Queries
    // The purchase ids 7, 20, 37 and 38.
    static bool handles(int service);
    // The level the service stands at (B) before any bonus.
    int baseLevel() const;
    // The level shown for a job and the level handed to the recruit
    // generation for it.
    int shownLevel(int jobId) const;
    int givenLevel(int jobId) const;
    KVContactRecruitOffer offer(int purchaseId) const;

    // ---- The panel
    KVELinearLayer* showPanel();

    // ---- The purchase, and the review sheet's answer (1 keep, 2 dismiss;
    // any other answer keeps the recruit).
    void recruit(int purchaseId);
    void showReview();
    void onReviewResult(int result);
    void toggleReview();

private:
    int jobFor(int purchaseId) const;
    int rumorBonus() const;
    int mechanicBonus(int jobId) const;
    int licenceBonus(KVEJobConfigModel* job, bool forRecruit) const;
    // The sentence refusing every offer while the standing falls short; empty otherwise.
    std::string standingRefusal() const;
    void addBonusRows(KVELinearLayer* panel, float width);
    void addOfferSheets(KVELinearLayer* panel);
    void finish(bool reopen);

    KVZoneContactDetails& m_screen;
};

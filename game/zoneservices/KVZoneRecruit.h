// The "RECRUIT CREW" screen of a landing zone's spice hall. It lists the jobs
// that can be recruited here right now, each with a recruit button; a
// tapped row shows the job's details, and with no row selected the detail
// pane shows the hall's summary: recruits left, the "Review Each Recruit"
// setting, ready recruiting talents, the level bonuses, and the ship's head
// count and skill pools. Recruiting signs a new member on at once (it costs
// no credits but a turn); with the review setting on a popup then offers to
// keep or dismiss the recruit.
#pragma once

#include <string>

#include "game/zoneservices/KVZoneSpiceHallBase.h"

class KVELinearLayer;
class KVEGenericTableItem;

class KVZoneRecruit : public KVZoneSpiceHallBase {
public:
    static constexpr int kReviewDialog = 9;

    static KVZoneRecruit* create(KVZoneDelegate* zone, KVRegionMap* regionMap);
    virtual bool init(KVZoneDelegate* zone, KVRegionMap* regionMap);

    // ---- Queries
    int getFreeBunks() const { return freeBunks; }
    bool isReviewEachRecruit() const { return reviewEachRecruit; }
    int getReviewCrewId() const { return reviewCrewId; }
    KVEGenericTableItem* offerAt(int index) const;
    // Why nobody can be signed on (a full barracks, an empty hall); empty
    // when someone can.
    std::string recruitBlockedReason();
    // The hall can sign someone on: a free bunk and a recruit in the hall.
    bool canRecruit();
    // The last refusal's words, "" when none.
    const std::string& getLastRefusal() const { return lastRefusal; }

    // ---- Panes
    void showSummaryPane();
    void showOfferDetail(int index);

    // ---- Actions
    // A recruit button; its user object is the boxed offer index.
    void onRecruitTapped(engine::CCObject* sender);
    void toggleReviewEachRecruit(engine::CCObject* sender);
    void onDialogResult(int dialogId, int result) override;
    void onEnter() override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

protected:
    KVZoneRecruit() = default;

private:
    int countFreeBunks();
    void buildOffers();
    void addRecruitHeader();
    engine::CCMenuItemSprite* recruitButton(int index);
    engine::CCNode* makeReviewToggleRow(const std::string& text, const char* image, int tag);
    void addSummaryBonusLines(KVELinearLayer* layout);
    void addSummaryPools(KVELinearLayer* layout);
    void mountPane(KVELinearLayer* layout);
    void showReview();
    void dismissRecruit();
    void refreshAfterChange();

    int freeBunks = 0;
    bool reviewEachRecruit = false;
    int reviewCrewId = -1;  // the last recruit; -1 none
    int reviewRow = -1;     // the offer row of the last recruit; -1 none
    bool entered = false;
    std::string lastRefusal;
};

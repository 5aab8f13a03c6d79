// The "MEDICAL CLINIC" screen of a landing zone: it lists the injured crew
// aboard, checks as many of the most injured as the clinic's supplies allow,
// prices each one, and lets the captain change the selection and pay. The
// host's medical-care service heals the checked crew; the screen charges
// the credits, spends the time, saves and rebuilds itself.
#pragma once

#include "game/zoneservices/KVZoneSpiceHallBase.h"

class KVETalentModel;

class KVZoneSpiceHallDoctorCrew : public KVZoneSpiceHallBase {
public:
    static KVZoneSpiceHallDoctorCrew* create(KVZoneDelegate* zone, KVRegionMap* regionMap);
    virtual bool init(KVZoneDelegate* zone, KVRegionMap* regionMap);
    ~KVZoneSpiceHallDoctorCrew() override;

    // ---- Queries
    int getDiscountPercent() const { return discountPercent; }
    int getTotalCost() const { return totalCost; }
    bool canHealNow() const { return canHeal; }
    engine::CCMenuItemSprite* getPayButton() const { return payButton; }
    engine::CCLabelBMFont* getNoteLabel() const { return noteLabel; }
    // Credits per missing hit point at this clinic.
    int rate() const;
    int priceOf(KVEGameCharacterModel* member) const;

    // ---- Rows, pane and totals
    void buildRows() override;
    void buildDetailPane() override;
    void updateTotals() override;

    // ---- Actions
    void heal(engine::CCObject* sender);
    void invertSelection(engine::CCObject* sender);
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

protected:
    KVZoneSpiceHallDoctorCrew() = default;

private:
    void setClinicTalent(KVETalentModel* talent);
    void addTalentLine(KVELinearLayer* layout);

    engine::CCLabelBMFont* noteLabel = nullptr;     // the visit's time; in the pane
    engine::CCMenuItemSprite* payButton = nullptr;  // in the pane
    int discountPercent = 0;                        // ally plus talent
    KVETalentModel* clinicTalent = nullptr;         // retained; null = none
    bool canHeal = true;
    int totalCost = 0;
    int rateMultiplier = 1;  // 2 during First Infections
};

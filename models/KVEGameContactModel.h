// A contact of the captain's save: its GameContact row, its type's columns,
// where it lives, and the profile buildProfile derives once from its type and
// traits (services, price and requirement factors, mission family weights).
// It also answers the contact's texts (title, name, residence, offers, search
// text), portrait and gender, effective reputation, discounts and influence
// changes. Filled by the contact readers of the save database; used by the
// contact screens, the zone hub, the mission builder and the mission run.
#pragma once

#include <string>

#include "models/KVEGameContactModelBase.h"

class KWGDataDb;
namespace engine {
class CCArray;
}

class KVEGameContactModel : public KVEGameContactModelBase {
public:
    // Creation: an initialised, autoreleased contact with no profile yet.
    static KVEGameContactModel* create();
    ~KVEGameContactModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEGameContactModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // The traits given to buildProfile (retained); null before it.
    virtual engine::CCArray* getTraits() const;
    virtual void setTraits(engine::CCArray* traits);

#define KVE_ROW_FIELDS "models/columns/KVEGameContactProfileFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // Profile: derived from the type and the traits on the first call only.
    virtual void buildProfile(engine::CCArray* traits);
    // Prices and requirements scaled by the profile's factors (truncated).
    virtual int scalePrice(int amount);
    virtual int scaleInfluenceRequirement(int amount);
    virtual int scaleRepRequirement(int amount);

    virtual std::string getSearchText() const;
    virtual void setSearchText(const std::string& text);

    // The type's name, read by the readers and by title.
    std::string getTypeName() const;
    void setTypeName(const std::string& typeName);
    // Mission family weight n (1 to 26); 0 outside.
    int missionWeight(int n) const;
    void setMissionWeight(int n, int weight);
    // Whether the contact's missions pay the captain's rank bonus (its data
    // missions' factor, weight 5, is not below 0): the one rule the pay and
    // the offer's caption follow.
    bool paysRankBonus() const {
        return missionWeight(kRankBonusWeight) >= 0;
    }
    static constexpr int kRankBonusWeight = 5;

    // Influence and standing. clampInfluence normalises the stored influence
    // after a read; addInfluence answers the change applied (the caller
    // writes the row back); the others answer what the screens show.
    void clampInfluence();
    int addInfluence(int delta);
    int computeEffectiveRep(int factionRep);
    int discountPercent(int factionRep);
    int scaleByDiscountKind(int value) const;

    // Texts and looks.
    std::string title() const;
    std::string fullName() const;
    std::string residenceText() const;
    std::string recruitKindsText(KWGDataDb* dataDb) const;
    std::string offersText(KWGDataDb* dataDb) const;
    void buildSearchText(KWGDataDb* dataDb, const std::string& prefix);
    std::string portraitPath() const;
    bool isMale() const;
    bool isMedicalConditioner() const;
    bool hasTrait(int traitId) const;

private:
    int* missionWeightField(int n);  // null outside 1 to 26
    void setWeightsForMissionKind();
    void applyTrait(int traitId, bool known);
    void scaleWeight(int n, int mode);
    std::string recruitKindName(KWGDataDb* dataDb, int kind) const;

    engine::CCArray* m_traits = nullptr;  // the profile's traits; null none
    std::string m_searchText;             // lower-case search text; empty none
    std::string m_typeName;               // the type's name; empty none
};

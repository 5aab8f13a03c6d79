// A hull row plus whether the shipyard found it available to buy and the
// summed values of its default components, with the paths of its pictures.
#pragma once

#include <string>

#include "models/KVEShipTypeModelBase.h"

class KVEShipComponentModel;

class KVEShipTypeModel : public KVEShipTypeModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEShipTypeModel* create();
    ~KVEShipTypeModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEShipTypeModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    bool isUnlocked() const {
        return getUnlocked();
    }
    // The default components' sums; null until the shipyard sets them.
    KVEShipComponentModel* getComponentSummary() const {
        return m_componentSummary;
    }
    void setComponentSummary(KVEShipComponentModel* summary);

    // Queries: "ships/<skinName>.png" and "ships/<skinName>_top.png".
    std::string imagePath() const;
    std::string topImagePath() const;

private:
    KVEShipComponentModel* m_componentSummary = nullptr;  // retained; null = none
};

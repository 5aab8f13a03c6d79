// The hover of a service button of the landing zone (refuel, repair,
// medical services, spice leave, wages, recruiting, exchange): its price,
// duration, discounts, supplies and keyboard shortcut, read from the
// service's result record at every show.
#pragma once

#include <string>

#include "ui/hovers/KVHover.h"

class KVEZoneCrewResultModel;
class KVEZoneShipResultModel;
class KVELinearLayer;
class KVRegionMap;

class KVHoverLateZoneService : public KVHover {
public:
    // Creation for a crew service or a ship service: hidden, anchored at its
    // upper left; null on failure.
    static KVHoverLateZoneService* createForCrewService(KVRegionMap* regionMap, KVEZoneCrewResultModel* result);
    static KVHoverLateZoneService* createForShipService(KVRegionMap* regionMap, KVEZoneShipResultModel* result);
    bool init();

    // The service kind, the running game and the service's result (none
    // retained; one of the two results is set).
    virtual int getServiceKind();
    virtual void setServiceKind(int kind);
    virtual KVRegionMap* getRegionMap();
    virtual void setRegionMap(KVRegionMap* regionMap);
    virtual KVEZoneCrewResultModel* getCrewResult();
    virtual void setCrewResult(KVEZoneCrewResultModel* result);
    virtual KVEZoneShipResultModel* getShipResult();
    virtual void setShipResult(KVEZoneShipResultModel* result);

    // Showing rebuilds the content.
    void setVisible(bool visible) override;

    // The title, the text and the shortcut option (0 = none) of the kind.
    struct Heading {
        std::string title;
        std::string text;
        int shortcutOption;
    };
    Heading heading();
    // The supplies line of kinds 3, 4 and 6; "" for other kinds.
    std::string suppliesText();
    // The price plate's text; "" when the service is not available.
    std::string priceText();

protected:
    KVHoverLateZoneService() = default;

private:
    void buildContent();
    bool available();
    void addOfferRows(KVELinearLayer* stack);

    int m_serviceKind = 0;
    KVRegionMap* m_regionMap = nullptr;              // not retained; null = none
    KVEZoneCrewResultModel* m_crewResult = nullptr;  // not retained; null = none
    KVEZoneShipResultModel* m_shipResult = nullptr;  // not retained; null = none
};

// A planet as the star atlas's world list shows it: the MapPlanet row, the
// distances and jump counts the list sorts by, the services and contacts of
// its zones, and the lower-case text its search matches. Derived from the
// base row, not from KVEMapPlanetModel; filled by the map queries and the
// world list.
#pragma once

#include "models/KVEMapPlanetModelBase.h"

class KVEMapPlanetModelAlt : public KVEMapPlanetModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEMapPlanetModelAlt* create();
    ~KVEMapPlanetModelAlt() override;

    // The displayed name; the stored name field is unchanged.
    std::string getName() const override;

#define KVE_ROW_FIELDS "models/columns/KVEMapPlanetModelAltFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // An object the world list keeps with the row, retained; null = none.
    virtual engine::CCObject* getListObject() const {
        return m_listObject;
    }
    virtual void setListObject(engine::CCObject* object);

private:
    engine::CCObject* m_listObject = nullptr;  // retained; null = none
};

// A landing zone as the game passes it around: the MapZone row, the planet
// and quadrant its callers set, the counts the zone lists show and the zone's
// rumor. Answers which services the zone offers, clamps and sums its
// ratings, and picks the background picture of its zone screen. Used by the
// region map, the world list, the orbit screens, the zone hub and galaxy
// generation.
#pragma once

#include <string>

#include "models/KVEMapZoneModelBase.h"

class KVEMapPlanetModelBase;
class KVERumorZoneModel;
class KVERumorZoneModelBase;

class KVEMapZoneModel : public KVEMapZoneModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEMapZoneModel* create();
    ~KVEMapZoneModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEMapZoneModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // The zone's RumorZone row, retained; null when none was set.
    virtual KVERumorZoneModel* getZoneRumor() const {
        return m_zoneRumor;
    }
    virtual void setZoneRumor(KVERumorZoneModel* rumor);

    // Services, from the zone's ratings and its rumor (an empty rumor row,
    // rumorType 0, when the zone has none).
    bool offersRecruits(const KVERumorZoneModelBase& rumor) const;
    bool offersRefuel(const KVERumorZoneModelBase& rumor) const;
    bool offersRepair(const KVERumorZoneModelBase& rumor) const;
    bool offersUpgrade(const KVERumorZoneModelBase& rumor) const;
    bool hasSpiceHall() const;
    bool hasDoctor() const;
    bool sellsNewShips() const;

    // Ratings: galaxy generation clamps a rolled zone; the orbit screens sum
    // a planet's zones into one summary zone (no clamping) and answer it.
    void clampRatings();
    KVEMapZoneModel* addRatings(const KVEMapZoneModelBase& other);

    // Ratings as floats, for the screens' bars and formulas.
    float getEconRatingValue() const;
    float getMilitaryRatingValue() const;
    float getGovRatingValue() const;
    float getLawTypeValue() const;
    float getPopulationRatingValue() const;
    float getExplorerRatingValue() const;
    float getRichnessRatingValue() const;
    float getDangerRatingValue() const;

    // The file of the zone screen's background picture, from the zone's
    // story id, type, id and population and the planet's type.
    std::string backgroundImagePath(const KVEMapPlanetModelBase& planet) const;

private:
    KVERumorZoneModel* m_zoneRumor = nullptr;  // retained; null = none
};

// The hover of the HUD's cargo counter: the ship's hold, one row per cargo
// (the resource's icon and name, the units, the owner faction's banner and
// whether it is legal, restricted, illegal or a hidden stash). Rebuilt only
// when the ship's cargo has changed since the last build.
#pragma once

#include <string>

#include "ui/hovers/KVHoverLateBind.h"

class KVEShipCargoModel;
class KVRegionMap;

class KVHoverCargo : public KVHoverLateBind {
public:
    // Creation: hidden, unbuilt, anchored at its upper left; null on failure.
    static KVHoverCargo* create(KVRegionMap* regionMap);

    // The running game (not retained).
    virtual KVRegionMap* getRegionMap();
    virtual void setRegionMap(KVRegionMap* regionMap);
    // The ship's cargo stamp the content was built for; -1 before the first.
    virtual double getBuiltStamp();
    virtual void setBuiltStamp(double stamp);

    // Showing rebuilds the content when the cargo changed.
    void setVisible(bool visible) override;

    // "%d units" / "%d unit" and the legality icon of a cargo row.
    static std::string unitsText(KVEShipCargoModel* cargo);
    static std::string legalityIcon(KVEShipCargoModel* cargo);

protected:
    KVHoverCargo() = default;

private:
    void buildContent(double stamp);
    engine::CCNode* cargoRow(KVEShipCargoModel* cargo);

    KVRegionMap* m_regionMap = nullptr;  // not retained; null = none
    double m_builtStamp = -1;
};

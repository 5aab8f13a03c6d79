// The GameZoneState row that the database classes create and the rest of the
// game passes around: a landing zone's stock of spice, recruits, doctor's
// care and exploration runs, which the zone's services draw down (the caller
// writes the row afterwards).
#pragma once

#include "models/KVEGameZoneStateModelBase.h"

class KVEGameZoneStateModel : public KVEGameZoneStateModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameZoneStateModel* create();
    ~KVEGameZoneStateModel() override;

    // Changes: each use takes one from its stock; the callers check that
    // the stock is there first.
    void useExplorerRun();
    void useSpice();
    void useDoctor();
    void useRecruit();
    // The spice stock times the factor, truncated toward zero.
    void scaleSpice(double factor);
};

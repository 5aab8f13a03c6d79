// A launched captain's game on a headless stage for the galactic map and the
// gate jump: a fresh player home, the captain launched from the first
// built-in template, a crew-services controller opened as the scene opens it
// (counting the voyages it is asked to start and the quadrants it enters),
// and the generated sheets loaded.
#pragma once

#include "tests/support/map/CrewServicesRegionMap.h"
#include "tests/support/map/LaunchedGameStage.h"

class KVQuadrantMap;
class KVGateJump;

// The running game of these tests.
class GalacticRegionMap : public CrewServicesRegionMap {
public:
    int voyages = 0;           // navigateToWaypoint calls
    int enteredQuadrant = -1;  // the last quadrant entered; -1 = none
    void navigateToWaypoint(bool) override { ++voyages; }
    void enterQuadrant(int quadrantId, int, int) override { enteredQuadrant = quadrantId; }
};

class GalacticMapStage : public LaunchedGameStage<GalacticRegionMap> {
protected:
    // The galactic map's scene running over the stage, entered; null when it
    // could not be built.
    KVQuadrantMap* openGalacticMap();
    // The gate jump through the first gate of the ship's quadrant, on the
    // running scene; null when it could not be built.
    KVGateJump* openGateJump();
    // A direction of a gate of the ship's quadrant; 0 when none.
    int gateDirection();
};

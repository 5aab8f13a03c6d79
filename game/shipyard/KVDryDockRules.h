// The dry dock: the captain's ships other than the active one, each kept at
// the starport of some landing zone. These rules list the ships (those
// docked at this zone, or, away from a zone, every ship the captain owns but
// the active one) with a loaded sprite and resale value each, tell whether a
// ship docked here can be launched, take command of it (the crew and the
// locker gear move over), sell it, and set the map's waypoint to a ship
// docked elsewhere with the texts the screen shows. The dry dock screen
// holds one. Taking command and selling check the ship again when they run.
#pragma once

#include <string>
#include <vector>

namespace engine {
class CCArray;
}  // namespace engine

class KVMapShipSprite;
class KVRegionMap;
class KVZoneDelegate;

class KVDryDockRules {
public:
    // Why a ship docked here cannot be launched now.
    struct Readiness {
        int turnsLeft = 0;    // above 0 while the starport still works on it
        std::string reasons;  // the joined texts of the capacity checks
        bool ready() const { return turnsLeft <= 0 && reasons.empty(); }
    };

    // zone may be null (opened from the ship status screen).
    KVDryDockRules(KVRegionMap* regionMap, KVZoneDelegate* zone);
    ~KVDryDockRules();
    KVDryDockRules(const KVDryDockRules&) = delete;
    KVDryDockRules& operator=(const KVDryDockRules&) = delete;

    // The listed ships and their sprites, read again.
    void loadShips();
    // The ship of a row read again from the save.
    void refreshShip(int row);

    // Queries.
    int count() const { return static_cast<int>(m_resale.size()); }
    KVMapShipSprite* spriteAt(int row) const;
    int resaleAt(int row) const;
    // What the starport pays: 60% of the hull's price or of the working
    // components' install value, whichever is more; never below 0.
    static int resaleValue(int shipCost, int installValue);
    bool isDockedHere(KVMapShipSprite* ship) const;
    Readiness readiness(KVMapShipSprite* ship) const;
    // The distance line of a ship docked elsewhere; jumps tells whether it
    // counts gate jumps (else it is in this quadrant, or unreachable).
    std::string distanceText(KVMapShipSprite* ship, bool& jumps) const;
    static std::string distanceText(bool sameQuadrant, int jumpCount, int au);
    static std::string waypointText(int routeQuadrants);

    // Changes. Each answers false, with nothing written, when the ship of
    // the row may not take it now.
    bool takeCommand(int row);
    bool sell(int row);
    // Plans the route to the ship's world and marks it; answers the floating
    // text.
    std::string setWaypoint(int row);

private:
    KVMapShipSprite* buildSprite(int shipId);
    void exchangeLockerGear(int oldGroup, int newGroup);

    KVRegionMap* m_map;                    // not retained
    KVZoneDelegate* m_zone;                // not retained; null away from a zone
    engine::CCArray* m_sprites = nullptr;  // retained; KVMapShipSprite per listed ship
    std::vector<int> m_resale;             // resale value per listed ship
};

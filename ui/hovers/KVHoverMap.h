// The information box a map shows while a finger (or the mouse pointer)
// rests on one of its tiles: a star system with its one or two landing
// zones, a gate and the jump through it, a quadrant, or a gate between two
// quadrants. It is no KVHover and no hover layer manages it: each map screen
// owns its map hovers, fills one with the show operation of the tile's kind,
// places it with placeAt and shows or hides it itself. Every show rebuilds
// the whole content.
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"
#include "engine/CCNode.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCTouch;
}  // namespace engine

class KVECharacterRankModel;
class KVEMapGateModel;
class KVEMapPlanetModel;
class KVEMapQuadrantModel;
class KVEMapZoneModel;
class KVERumorPlanetModel;
class KVERumorQuadrantModel;
class KVERumorZoneModel;
class KVRegionMapBase;
class KWGGameDb;

// Number of factions a quadrant box counts systems for (0 to 10).
constexpr int kKVHoverMapFactionCount = 11;

class KVHoverMap : public engine::CCNode, public KWGInterfaceBuilder {
public:
    // Creation: hidden, anchored at its upper left; null on failure.
    static KVHoverMap* create(const engine::CCSize& size, int hoverId);
    virtual bool init(const engine::CCSize& size, int hoverId);

    // The save database the quadrant box reads contacts and missions from
    // (not retained).
    virtual KWGGameDb* getGameDb();
    virtual void setGameDb(KWGGameDb* gameDb);

    // A gate between two quadrants of the quadrant map.
    virtual void showQuadrantGate(KVRegionMapBase* regionMap, KVEMapGateModel* gate, KVEMapQuadrantModel* from,
                                  KVEMapQuadrantModel* to);
    // A gate of the region map and the quadrant it leads to.
    virtual void showGate(KVRegionMapBase* regionMap, KVEMapGateModel* gate, KVEMapQuadrantModel* destination,
                          int distance);
    // A quadrant; systemsPerFaction holds kKVHoverMapFactionCount counts.
    virtual void showQuadrant(KWGGameDb* gameDb, KVEMapQuadrantModel* quadrant, int contactCount, int activeMissions,
                              int offeredMissions, int jumpCount, const int* systemsPerFaction, int danger,
                              KVECharacterRankModel* standing);
    // A star system with its left zone and, when it has one, its right zone.
    virtual void showSystem(KVEMapPlanetModel* planet, KVEMapZoneModel* leftZone, KVEMapZoneModel* rightZone,
                            int distance, int knownCount, KVECharacterRankModel* leftStanding,
                            KVECharacterRankModel* rightStanding, KWGGameDb* gameDb,
                            KVERumorQuadrantModel* quadrantRumor, KVERumorPlanetModel* systemRumor,
                            KVERumorZoneModel* leftZoneRumor, KVERumorZoneModel* rightZoneRumor);
    // Opens the box toward the middle of the window, 6 points off the
    // touch; point is in the coordinates of the hover's parent.
    virtual void placeAt(const engine::CCPoint& point, engine::CCTouch* touch);
    // The same for a point of the window (GL coordinates) that decides the
    // sides.
    void placeAtWindowPoint(const engine::CCPoint& point, const engine::CCPoint& windowPoint);

    // The box behind the content (a child; not retained).
    virtual engine::CCNode* getBackground();
    virtual void setBackground(engine::CCNode* background);

    // The service line of a zone: "Refuel, Repair, ..." without the last
    // separator; "" for a zone that offers nothing.
    static std::string zoneServiceText(KVEMapZoneModel* zone, KVECharacterRankModel* standing,
                                       KVERumorZoneModel* zoneRumor);
    // The frames of a zone's refuel, repair, doctor and spice marks: the
    // service's mark, its denied mark when the standing bars it, or the
    // empty mark when the zone lacks it.
    static std::vector<std::string> serviceMarkFrames(KVEMapZoneModel* zone, KVECharacterRankModel* standing,
                                                      KVERumorZoneModel* zoneRumor);

protected:
    KVHoverMap() = default;

private:
    // Clears the hover and returns a fresh content node added at z 2.
    engine::CCNode* startContent();
    // Sizes the hover, its content and its background.
    void finishContent(engine::CCNode* content, const engine::CCSize& size, const engine::CCSize& backgroundSize);
    void buildGate(KVRegionMapBase* regionMap, KVEMapGateModel* gate, const std::string& title, bool betweenQuadrants,
                   int bannerFaction, int distance);
    void addHeaderStrip(engine::CCNode* content, float x, float y, float width);
    void addSystemZone(engine::CCNode* content, KVEMapZoneModel* zone, bool right, float width, int knownCount,
                       KVECharacterRankModel* standing, KWGGameDb* gameDb, KVERumorQuadrantModel* quadrantRumor,
                       KVERumorPlanetModel* systemRumor, KVERumorZoneModel* zoneRumor);
    void addZoneMarks(engine::CCNode* content, KVEMapZoneModel* zone, bool right, float width, int knownCount,
                      KVECharacterRankModel* standing, KWGGameDb* gameDb, KVERumorQuadrantModel* quadrantRumor,
                      KVERumorPlanetModel* systemRumor, KVERumorZoneModel* zoneRumor);
    // A heading with its icon and a joined list under it; returns the new U.
    int addQuadrantList(engine::CCNode* content, const char* heading, const char* icon, const std::string& list,
                        int offset);

    KWGGameDb* m_gameDb = nullptr;           // not retained; null = none
    engine::CCNode* m_background = nullptr;  // a child; null before init
};

// What the zone hub shows about its zone beside its services: the zone's
// rumor pinned at the head of the event list, the faction rank row, the
// known contacts of the zone with the discounts they grant, the expiry of
// overdue missions with their Rep penalties, the count of mission steps
// waiting here, and the pane of the zone's ratings. The ratings are built
// once per hub; the contacts whenever the hub asks for them again.
#pragma once

#include <string>

#include "engine/CCMenuItem.h"

namespace engine {
class CCArray;
class CCMenuItemSprite;
}  // namespace engine

class KVRegionMap;
class KVZone;

class KVZoneInfoPanel {
public:
    KVZoneInfoPanel(KVZone& hub, KVRegionMap& regionMap);
    ~KVZoneInfoPanel();
    KVZoneInfoPanel(const KVZoneInfoPanel&) = delete;
    KVZoneInfoPanel& operator=(const KVZoneInfoPanel&) = delete;

    // One build: with readContacts the contacts, discounts, mission expiry
    // and mission steps are read again.
    void build(bool readContacts);

    int contactCount() const { return contacts; }
    int missionStepCount() const { return missionSteps; }

private:
    int currentTurn() const;
    void pinZoneRumor();
    void readZoneContacts();
    void expireMissions();
    void countMissionSteps();
    engine::CCMenuItemSprite* makeTile(engine::SEL_MenuHandler command, int id, const std::string& hoverTitle,
                                       const std::string& hoverText, const std::string& name, const std::string& line,
                                       const std::string& note, const std::string& picture, bool banner);
    void layoutTiles();
    void addNoOneLine(float top);
    void buildRatings();
    // One line of the ratings pane, below the previous one.
    void addRatingLine(const std::string& text, const char* icon, float& y);

    KVZone& hub;
    KVRegionMap& map;
    int contacts = 0;
    int missionSteps = 0;
    bool ratingsBuilt = false;
    engine::CCArray* contactTiles;  // retained; this build's contact tiles
    engine::CCArray* missionTiles;  // retained; this build's mission-step tiles
};

// The zone panel of the orbit screen: one card per zone of the orbited
// world, with the zone's name, type, faction, bookmark star, ratings, the
// services and contacts it offers, and a landing button whose label says how
// a landing would go (land, dock, run a blockade, quarantined, nowhere to
// land). The first card stands on the right, the others on the left. Built
// anew every time the orbit screen is entered.
#pragma once

#include <string>

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCLayer;
class CCMenuItemSprite;
class CCNode;
}  // namespace engine

class KVECharacterRankModel;
class KVEMapZoneModel;
class KVERumorPlanetModel;
class KVERumorZoneModel;
class KVWorldOrbit;

class KVOrbitZonePanel {
public:
    // How the landing button of a zone reads; an empty suffix is the plain
    // landing picture.
    struct LandingButton {
        std::string suffix;
        std::string title;
        std::string text;
        bool enabled = true;
    };

    explicit KVOrbitZonePanel(KVWorldOrbit& orbit) : orbit(orbit) {}

    // The tag of the faction badge beside a card's zone name.
    static constexpr int kZoneBadgeTag = 7301;
    // The tag of the box behind a card's rating bars.
    static constexpr int kRatingBoxTag = 7302;

    // Builds the zones' cards into the layer, sets the screen's hotkey zones
    // and markers; answers whether the ship is landed at one of the zones.
    bool build(engine::CCLayer* layer, engine::CCArray* zones);

    // Queries the cards are made of.
    static LandingButton landingButton(const KVEMapZoneModel& zone, const KVERumorPlanetModel* planetRumor,
                                       const KVERumorZoneModel* zoneRumor);
    // The contacts' full names, last first, separated by ", ".
    static std::string contactNames(engine::CCArray* contacts);
    // The contact mark's hover: how many contacts the zone holds and their
    // names, one contact in the singular.
    static std::string contactsText(int count, const std::string& names);
    // The text cut to its first limit characters followed by "...".
    static std::string shortened(const std::string& text, std::size_t limit);

private:
    void addStationPicture(engine::CCLayer* layer, KVEMapZoneModel* zone, bool first);
    engine::CCNode* buildCard(KVEMapZoneModel* zone, bool first);
    // The height of the cards in the compact layout: their frames' tops
    // clear of the officers' remark bubble.
    float compactCardY() const;
    void addHeader(engine::CCNode* card, KVEMapZoneModel* zone, KVECharacterRankModel* rank, bool first);
    // Draws the name smaller where it would run under the HUD's icon strip.
    void fitName(engine::CCLabelBMFont* name) const;
    void addRatings(engine::CCNode* card, KVEMapZoneModel* zone, KVERumorZoneModel* zoneRumor);
    void addRating(engine::CCNode* card, int index, const char* title, const char* icon, int value, const char* text);
    void addLandingButton(engine::CCNode* card, KVEMapZoneModel* zone, KVERumorZoneModel* zoneRumor,
                          const std::string& corner);
    void addMarkers(engine::CCNode* card, KVEMapZoneModel* zone, KVECharacterRankModel* rank,
                    KVERumorZoneModel* zoneRumor, bool first);
    // A marker picture at the slot with its hover (none for an empty title).
    engine::CCNode* addMarker(engine::CCNode* card, int slot, const char* frame, const std::string& title,
                              const std::string& text);
    int serviceMarkers(engine::CCNode* card, KVEMapZoneModel* zone, KVECharacterRankModel* rank,
                       KVERumorZoneModel* zoneRumor);
    void keepMarker(bool first, int index, engine::CCNode* node);

    KVWorldOrbit& orbit;
};

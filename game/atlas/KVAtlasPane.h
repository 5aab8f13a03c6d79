// The builder of a system pane of the star atlas and of its new-game
// preview: a one-column layout of the given width (wider blocks in two
// columns), the system's header, zone boxes with their marks, the goods a
// zone sells and buys, and the lines of ratings with their icons. Hovers go
// to the list's hover layer in group 0.
#pragma once

#include <functional>
#include <string>

namespace engine {
class CCArray;
class CCDictionary;
class CCNode;
}  // namespace engine
class KVEMapPlanetModelAlt;
class KVEMapZoneModel;
class KVHover;
class KVELinearLayerColumns;
class KVLayerHalfTableBase;

class KVAtlasPane {
public:
    // The fonts of the panes.
    static const char* const kTitleFont;
    static const char* const kBodyFont;
    static const char* const kNoteFont;
    static const char* const kWarningFont;

    KVAtlasPane(KVLayerHalfTableBase& list, int detailWidth);

    // The layout built so far (autoreleased).
    KVELinearLayerColumns* layer() { return m_layer; }
    float width() const { return static_cast<float>(m_width); }

    // Rows of the pane.
    void addNode(engine::CCNode* node);
    void addText(const std::string& text, const char* font);
    void addIconLine(const std::string& text, const char* icon);
    void addSpacer();
    void setSpacing(int spacing);
    // "%s System" and the world's size, type, atmosphere and danger.
    void addSystemHeader(const KVEMapPlanetModelAlt& row);
    // A spacer, the zone's name and its box (faction banner with the hover,
    // faction and zone type); the caller adds marks and then addNode(box).
    engine::CCNode* zoneBox(const KVEMapZoneModel& zone, KVHover* factionHover);
    void addMark(engine::CCNode* box, const char* frame, float x, const std::string& title, const std::string& text);
    // A wild zone's exploration, richness and danger lines.
    void addWildRatings(const KVEMapZoneModel& zone);
    // A zone's economy lines, with the effective trade law, starport and
    // spice ratings.
    void addEconomyRatings(const KVEMapZoneModel& zone, int tradeLaw, int starport, int spice);

    // The Sells and Buys boxes of a zone's goods (sorted by name), with
    // farming zones' values changed by the planet type, goods shown when
    // legal at the trade law. shownValue gives a good's shown value from
    // its table value; cargo (resource id -> KVEShipCargoModel) may be null;
    // a permit icon shows when permitLevel is below the good's permit.
    struct Goods {
        engine::CCArray* goods = nullptr;
        int zoneType = 0;
        int planetType = 0;
        int tradeLaw = 0;
        int permitLevel = 0;
        engine::CCDictionary* cargo = nullptr;
        std::function<double(int goodId, double value)> shownValue;
    };
    void addGoods(const Goods& goods);

private:
    void addGoodIcon(engine::CCNode* box, int goodId, int permit, int slot, double shown, bool sells,
                     const Goods& goods);

    KVLayerHalfTableBase& m_list;
    KVELinearLayerColumns* m_layer;  // autoreleased; the pane
    int m_width;                     // D, the detail width
};

// The detail panel of the ship components screen: the shown ship's top
// view and name, the panel builder's figure blocks (hull, combat bonuses,
// reactor, range, captain), the player's officers and crew against the
// hull's limits, the crew's skill pools against what the components need
// and the crew's other skill totals with the officers' bonus. For a dry-
// docked ship or a ship on sale the crew figures are the player's, read
// "as if your crew launched" that ship.
#pragma once

#include <string>

namespace engine {
class CCNode;
}  // namespace engine

class KVMapShipSprite;
class KVXGameDataModel;
class KVXHoverLayer;
class KWGDataDb;
class KWGGameDb;
class KWGInterfaceBuilder;

// Tags of the panel's nodes that the screen reaches.
constexpr int kKVShipPanelNameTag = 501;
constexpr int kKVShipPanelRangeTag = 897;
constexpr int kKVShipPanelCaptainTag = 898;
constexpr int kKVShipPanelPictureTag = 899;

class KVStarportShipPanel {
public:
    struct Sources {
        KWGGameDb* gameDb;
        KWGDataDb* dataDb;
        KVXGameDataModel* gameData;
        KVMapShipSprite* shown;   // the ship on the panel
        KVMapShipSprite* player;  // the active ship with the player's crew
        KVXHoverLayer* hoverLayer;
        // The ship status screen adds, under the skill hovers, how each
        // skill counts in ship combat; the starport's panel leaves it out.
        bool combatNotes = false;
    };

    // Fills layer (930 x 800) and answers the advice box's height for the
    // top view: max(350, half the picture's height + 40).
    static int build(KWGInterfaceBuilder& builder, const Sources& sources, engine::CCNode* layer);
    // For a window too short for the band over the figures (a phone's): the
    // ship's picture, its name and the range chart move into a column
    // columnWidth wide left of the figures, stacked from the top, and the
    // figures move up to the layer's foot; the layer is then as wide as both
    // and as tall as the taller. The ship's name is fitted to the column
    // anew. Call it on a built layer, before anything is placed beside the
    // name.
    static void layBandBeside(engine::CCNode* layer, float columnWidth, const std::string& shipName);
    // How deep a view must show a built layer from its top for every text
    // on it to stand whole.
    static float depthToLastText(engine::CCNode* layer);
    // The least column that layBandBeside lays the band in, and the width
    // of the figures beside it.
    static constexpr float kBesideColumnMinWidth = 300;
    static constexpr float kFiguresWidth = 930;
    // The installed mass: the save's sum, or the preview's own compartments
    // for a ship on sale (its rows are gone from the save).
    static int installedMass(KWGGameDb* gameDb, KVMapShipSprite* shown, bool forSale);

private:
    static int addPicture(KWGInterfaceBuilder& builder, const Sources& sources, engine::CCNode* layer);
    static void addFigureBlocks(KWGInterfaceBuilder& builder, const Sources& sources, engine::CCNode* layer,
                                int barkBoxHeight);
    static void addCrewColumn(KWGInterfaceBuilder& builder, const Sources& sources, engine::CCNode* layer);
    static void addSkillTotals(KWGInterfaceBuilder& builder, const Sources& sources, engine::CCNode* layer);
};

// The card of one crew member in the crew grids: portrait, name, level, role
// or job line, job icons, faction banner, bookmark star, officer badge, the
// experience, health and morale bars, the small-craft marker and the
// level-up marker. The crew manifest draws it in its grid and the craft
// pilot screen as a table row (with a selection marker, the member's jobs
// instead of the role line and a compact form). A recycled card is updated
// through its children's tags and looks as a new one would.
#pragma once

namespace engine {
class CCArray;
class CCNode;
class CCObject;
}  // namespace engine

#include <string>

#include "engine/CCMenuItem.h"

class KVEGameCharacterModel;
class KWGDataDb;
class KWGInterfaceBuilder;

// Tags of the card's children.
enum KVCrewCellTag {
    KVCrewCellBackground = 9986,
    KVCrewCellBadge = 9987,
    KVCrewCellSelection = 9988,
    KVCrewCellStarMenu = 400,
    KVCrewCellStarItem = 1,
    KVCrewCellBanner = 125,
    KVCrewCellJob1 = 127,
    KVCrewCellJob2 = 140,
    KVCrewCellJob3 = 141,
    KVCrewCellPortrait = 124,
    KVCrewCellName = 200,
    KVCrewCellLevel = 201,
    KVCrewCellRole = 350,
    KVCrewCellXpBar = 420,
    KVCrewCellHpBar = 421,
    KVCrewCellMpBar = 422,
    KVCrewCellCraftMarker = 333,
    KVCrewCellLevelGlow = 132,
    KVCrewCellLevelMarker = 131,
};

// How a card is drawn.
struct KVCrewCellStyle {
    float width = 525;
    float height = 182;
    bool craftRow = false;    // a row of the craft pilot table
    bool compact = false;     // the craft row's compact form
    bool selected = false;    // the craft row is the selected one
    int starPriority = -998;  // touch priority of the star button
};

// What a card shows besides its member.
struct KVCrewCellContext {
    KWGInterfaceBuilder* builder = nullptr;  // makes labels and buttons
    KWGDataDb* dataDb = nullptr;
    engine::CCArray* smallCraft = nullptr;   // the ship's craft (their pilots)
    engine::CCObject* starTarget = nullptr;  // told of star taps
    engine::SEL_MenuHandler starSelector = nullptr;
};

class KVCrewGridCell {
public:
    // A card for the member at index, or, given the card that showed another
    // member, that card updated.
    static engine::CCNode* fill(engine::CCNode* cell, KVEGameCharacterModel* member, int index,
                                const KVCrewCellStyle& style, const KVCrewCellContext& context);
    // The member flies one of the craft.
    static bool isPilot(const KVEGameCharacterModel* member, engine::CCArray* smallCraft);
    // "Job, Second job, Third job" of the member's jobs that are set.
    static std::string jobLine(const KVEGameCharacterModel* member, KWGDataDb* dataDb);

private:
    static engine::CCNode* build(KVEGameCharacterModel* member, int index, const KVCrewCellStyle& style,
                                 const KVCrewCellContext& context);
    static void update(engine::CCNode* cell, KVEGameCharacterModel* member, int index, const KVCrewCellStyle& style,
                       const KVCrewCellContext& context);
};

// The ship screens' super-structure panels of the panel builder: the deck
// of compartment tiles in their three size boxes, the weapon range chart and
// the plain panel background.
#include "ui/builder/KWGInterfaceBuilder.h"

#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVGameTypes.h"
#include "rules/GameLabels.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/panels/KWGDataSprite.h"
#include "ui/panels/KWGRangePips.h"

using engine::CCArray;
using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::CCString;
using engine::extension::CCScale9Sprite;

namespace {

// Values compared with a compartment's getComponentSize(); a compartment with another size gets no
// box and enters no tally.
constexpr int kSizeSmall = 1;
constexpr int kSizeMedium = 2;
constexpr int kSizeLarge = 3;
// Beyond this much damage a compartment stops working.
constexpr int kOperationalDamage = 60;
// Seven tiles fill one row: centres run from x 75 in steps of 108 to 723, and the next, 831, is
// past the box width of 800. An eighth large compartment therefore needs a second row and the tall
// box.
constexpr int kMostLowLargeTiles = 7;

constexpr float kBoxWidth = 800;
constexpr float kBoxX = 20;
// Tile centres are measured inside the box, from its lower left corner. This is the first column,
// and the value the cursor returns to when a row is full.
constexpr float kCursorLeft = 75;
constexpr float kTileStep = 108;
// Two rows fit a box 300 high: the first at y 210, the second at 210 - 126 = 84.
constexpr float kRowStep = 126;
// How far the bar's centre lies below its tile's centre. It must stay well under kRowStep, or the
// bar would run into the tile of the next row.
constexpr float kBarDrop = 59;
// The side titles' margin (box edge to the outer tiles) and the most their
// turned line may take of it.
constexpr float kSideLabelMargin = 25;
constexpr float kSideLabelThickness = 24;
// A slot count starts at x 300 and the mass total beside it at 650.
constexpr float kMostSlotCountWidth = 340;

// Title and text shared by the three slot counts. The 60% quoted in the text has to agree with
// kOperationalDamage, which is what the count really tests.
constexpr const char* kSlotHoverTitle = "Slots (Operational/Total)";
constexpr const char* kSlotHoverText =
    "Each ship's architecture determines the counts, placements and sizes of the compartments that make up the "
    "ship's super-structure. When a component takes more than 60% damage, it becomes non-operational and must be "
    "repaired at a Starport.";
constexpr const char* kSmallMassText =
    "Your ship's design can allocate mass between the different size components. Small component mass includes "
    "allocations for components like officer cabins, passenger berths, weapons and lockers.";
constexpr const char* kMediumMassText =
    "Your ship's design can allocate mass between the different size components. Medium component mass includes "
    "allocations for components like barracks, weapons and utility components.";
constexpr const char* kLargeMassText =
    "Your ship's design can allocate mass between the different size components. Large component mass includes "
    "allocations for components like the engine, bridge and cargo hold.";

// One size box of the deck: its frame, where the next tile goes and the
// tallies of its compartments.
struct DeckBox {
    // Held by the parent node as its child; the struct only points to it, so copying a DeckBox
    // copies no node.
    CCScale9Sprite* frame = nullptr;
    // In the parent's coordinates, unlike the cursor, which is in the frame's own. The slot count
    // and mass labels of the small and medium boxes are placed from it.
    float top = 0;   // the box's y in the parent (its top edge)
    CCPoint cursor;  // where the next tile's centre goes
    int slots = 0;
    int operational = 0;
    int mass = 0;

    // Tallies the tile's compartment; a broken one is dimmed.
    void count(CCSprite* tile, const KVEShipDeckCompartmentModel& compartment) {
        // Broken compartments still count as slots and still add their mass; only the operational
        // tally leaves them out.
        ++slots;
        mass += compartment.getMass();
        // The limit itself still works: damage 60 is operational, 61 is not.
        if (compartment.getComponentDamage() > kOperationalDamage) {
            tile->setOpacity(128);
        } else {
            ++operational;
        }
    }

    // Puts the tile and its bar at the cursor and then moves the cursor on, so tiles fill the box
    // left to right and top to bottom in the order of the calls. The bar is a sibling of the tile,
    // not its child, hence its own position from the same cursor.
    void place(CCNode* tile, CCNode* bar) {
        tile->setPosition(cursor);
        bar->setPosition(CCPoint(cursor.x, cursor.y - kBarDrop));
        frame->addChildKeepZ(tile);
        frame->addChildKeepZ(bar);
        cursor.x += kTileStep;
        // Tested after the step, so the cursor is ready for the next tile: after the one at 723 it
        // reaches 831 and wraps to 75, one row down.
        if (cursor.x >= kBoxWidth) {
            cursor.x = kCursorLeft;
            cursor.y -= kRowStep;
        }
    }
};

// Makes an empty box and hangs it in the parent. The cursor passed in must suit the height, since
// it is measured from the bottom of the box: 210 for a height of 300, 85 for the single row of
// 180.
DeckBox makeBox(CCNode* parent, float top, float height, const CCPoint& cursor) {
    DeckBox box;
    box.frame = CCScale9Sprite::createWithSpriteFrameName("textarea_bg1.png");
    box.frame->setContentSize(CCSize(kBoxWidth, height));
    // Anchored at the upper left corner, so top is the upper edge and a taller box grows
    // downwards.
    box.frame->setAnchorPoint(CCPoint(0, 1));
    box.frame->setPosition(CCPoint(kBoxX, top));
    parent->addChildKeepZ(box.frame);
    box.top = top;
    box.cursor = cursor;
    return box;
}

// Loads the rows the tile, its bar and its hover describe.
void attachRows(KVEShipDeckCompartmentModel* compartment, KWGDataDb* dataDb, CCArray* crafts) {
    // An id of 0 means there is no such row, so the database is not asked.
    if (compartment->getShipEffectId() != 0) {
        compartment->setEffect(dataDb->readShipEffect(compartment->getShipEffectId()));
    }
    // A weapons locker can carry a weapon id too, but it is not treated as a mounted weapon; the
    // range chart makes the same exception.
    if (compartment->getShipWeaponId() != 0 && compartment->getComponentType() != KVCompartmentWeaponsLocker) {
        compartment->setWeapon(dataDb->readShipWeapon(compartment->getShipWeaponId()));
    }
    if (compartment->getShipEngineId() != 0) {
        compartment->setEngine(dataDb->readShipEngine(compartment->getShipEngineId()));
    }
    // The craft is matched by the compartment's id in the ship's own list, not read from the
    // database. The search does not stop at a match, so with several craft in one compartment the
    // last one is kept.
    if (compartment->getHoldsCraft() >= 1 && crafts != nullptr) {
        for (unsigned int i = 0; i < crafts->count(); ++i) {
            auto* craft = static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i));
            if (craft->getShipCompartmentId() == compartment->getId()) {
                compartment->setCraft(craft);
            }
        }
    }
}

// Lays the state marks over the tile as its children, so they move with it when it is placed.
// attachRows has to run first, because the craft icon depends on the craft it sets.
void decorateTile(CCSprite* tile, KVEShipDeckCompartmentModel* compartment) {
    const int damage = compartment->getComponentDamage();
    if (damage >= 1) {
        CCSprite* overlay = KWGDataSprite::create("ship_comp_damage_overlay.png", CCPoint(0, 0), CCPoint(0, 0));
        overlay->setOpacity(112);
        // The overlay's height follows the damage: 40 damage gives a scale of 0.4. Undamaged
        // compartments get no overlay.
        overlay->setScaleY(damage / 100.0f);
        tile->addChildKeepZ(overlay);
    }
    if (compartment->isLocked()) {
        // The lock and the faction banner are added with tags of their own, 1240 and 1241; the
        // other marks get none.
        tile->addChild(KWGDataSprite::create("ship_comp_lock.png", CCPoint(0, 0), CCPoint(7, 58)), 0, 1240);
    }
    // Level 0 has no overlay frame to show; from 1 on the level is part of the frame's name, as in
    // ship_comp_over_2.png.
    if (compartment->getComponentLevel() >= 1) {
        const char* frame =
            CCString::createWithFormat("ship_comp_over_%d.png", compartment->getComponentLevel())->getCString();
        tile->addChildKeepZ(KWGDataSprite::create(frame, CCPoint(0, 0), CCPoint(0, 0)));
    }
    if (compartment->getFactionId() != 0) {
        CCSprite* banner = KWGDataSprite::create(factionSmallBannerImage(compartment->getFactionId()), CCPoint(1, 1),
                                                 CCPoint(32, 102));
        banner->setScale(0.7f);
        tile->addChild(banner, 0, 1241);
    }
    // The icon marks a compartment that can hold a craft, and its filled or empty form tells
    // whether attachRows found one.
    if (compartment->getHoldsCraft() >= 1) {
        const char* frame =
            compartment->getCraft() != nullptr ? "icon_prop_smallcraft_filled.png" : "icon_prop_smallcraft_empty.png";
        tile->addChildKeepZ(KWGDataSprite::create(frame, CCPoint(0, 0), CCPoint(60, 60)));
    }
}

// Weapon compartments show their range as pips on the bar; other types show their short type name
// instead. Needs the weapon set by attachRows.
void fillDeckBar(KWGInterfaceBuilder& builder, CCSprite* bar, KVEShipDeckCompartmentModel* compartment) {
    if (compartment->getComponentType() == KVCompartmentWeapon) {
        KVEShipWeaponModel* weapon = compartment->getWeapon();
        // A weapon compartment with no weapon row shows range 0 rather than reading a null
        // pointer.
        KWGRangePips::addPips(bar, 10, 8, weapon != nullptr ? weapon->getRange() : 0);
        return;
    }
    CCLabelBMFont* name =
        builder.label(componentSlotTypeName(compartment->getComponentType(), true), -1, kKWGFontSmallBlue, 0);
    name->setAnchorPoint(CCPoint(0.5f, 0.5f));
    name->setPosition(CCPoint(50, 10));
    name->setScale(0.9f);
    bar->addChildKeepZ(name);
}

// Returns a std::string because the formatted CCString is a temporary, autoreleased object; the
// text must be copied before its buffer goes away. massText does the same.
std::string slotText(const char* sizeName, const DeckBox& box) {
    return CCString::createWithFormat("%s Components: %d/%d", sizeName, box.operational, box.slots)->getCString();
}

std::string massText(const DeckBox& box) {
    return CCString::createWithFormat("Total Mass: %d", box.mass)->getCString();
}

// The slot counts and masses of the three boxes, each with its hover.
void addDeckSummaries(KWGInterfaceBuilder& builder, CCNode* parent, KVXHoverLayer* hoverLayer, int hoverGroup,
                      const DeckBox& small, const DeckBox& medium, const DeckBox& large, float screenHeight) {
    // The text is owned here, while the hover title and text point to string constants that
    // outlive the table.
    struct Summary {
        std::string text;
        CCPoint position;
        const char* hoverTitle;
        const char* hoverText;
        bool title;  // a slot count in the title font, else a mass in gold
    };
    // The large box's heights are written from the screen height but follow the same offsets: its
    // top is screenHeight - 112, so -146 is 34 below it and -142 is 30 below it. The tallies are
    // read here, so the tiles must have been counted already.
    const Summary summaries[] = {
        {slotText("SMALL", small), CCPoint(300, small.top - 34), kSlotHoverTitle, kSlotHoverText, true},
        {slotText("MEDIUM", medium), CCPoint(300, medium.top - 34), kSlotHoverTitle, kSlotHoverText, true},
        {slotText("LARGE", large), CCPoint(300, screenHeight - 146), kSlotHoverTitle, kSlotHoverText, true},
        {massText(small), CCPoint(650, small.top - 30), "Small Component Mass", kSmallMassText, false},
        {massText(medium), CCPoint(650, medium.top - 30), "Medium Component Mass", kMediumMassText, false},
        {massText(large), CCPoint(650, screenHeight - 142), "Large Component Mass", kLargeMassText, false},
    };
    // Labels go into the parent, not into the box frames, which is why their positions use the
    // parent's coordinates.
    for (const Summary& summary : summaries) {
        CCLabelBMFont* made = summary.title ? builder.addTitleLabel(summary.text, -1, parent, summary.position)
                                            : builder.addGoldLabel(summary.text, -1, parent, summary.position);
        // A count 400 wide is scaled by 340 / 400 = 0.85 and ends at x 640, short of the mass at
        // 650. Narrower counts keep their size.
        if (summary.title && made->getContentSize().width > kMostSlotCountWidth) {
            // The count ends before the mass total beside it.
            made->setScale(kMostSlotCountWidth / made->getContentSize().width);
        }
        hoverLayer->addHover(made, KVHover::create(summary.hoverTitle, summary.hoverText, "", hoverGroup, ""));
    }
}

// Writes the same title twice, at the right and left edges of the box. The height y is in the
// box's coordinates, and callers pass the box's middle.
void addBoxSideLabels(KWGInterfaceBuilder& builder, CCNode* box, const char* text, float y) {
    // In the margins between the box's edges and its outer tiles (x 75 and
    // 723, 100 wide), turned and made thin enough to lie clear of them.
    for (float x : {kBoxWidth - kSideLabelMargin / 2, kSideLabelMargin / 2}) {
        // x is the middle of each margin, 787.5 and then 12.5.
        CCLabelBMFont* side = builder.label(text, 501, kKWGFontTitle, 0);
        side->setAnchorPoint(CCPoint(0.5f, 0.5f));
        side->setRotation(90);
        const float thickness = side->getContentSize().height;
        if (thickness > kSideLabelThickness) {
            side->setScale(kSideLabelThickness / thickness);
        }
        side->setPosition(CCPoint(x, y));
        box->addChildKeepZ(side);
    }
}

}  // namespace

// ---- deck panel ---------------------------------------------------------------

int KWGInterfaceBuilder::shipDeckPanel(CCSize size, KWGDataDb* dataDb, CCNode* parent, KVMapShipSpriteBase* ship,
                                       KVXHoverLayer* hoverLayer, int hoverGroup) {
    // Without its sheet a tile is an empty sprite, its marks thrown off its
    // middle: the ship status screen shows the deck before any starport.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFileOnFirstUse(kShipComponentSheet);
    // May be null; both loops check for it, and the panel then shows three empty boxes with counts
    // of 0/0.
    CCArray* compartments = ship->getCompartments();
    int largeCount = 0;
    // The large compartments are counted in a pass of their own because the box heights and
    // positions must be fixed before the first tile is placed.
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        if (static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i))->getComponentSize() ==
            kSizeLarge) {
            ++largeCount;
        }
    }
    // Seven large tiles keep the low layout, eight switch to the tall one, which also moves the
    // medium and small boxes down by 120.
    const bool tallLarge = largeCount > kMostLowLargeTiles;
    const float screenHeight = size.height;
    const float largeHeight = tallLarge ? 300 : 180;
    // Boxes are stacked with a gap of 4. In the low layout the large box runs from screenHeight -
    // 112 to - 292 and the medium one starts at - 296; in the tall layout it ends at - 412 and the
    // medium one starts at - 416.
    DeckBox large = makeBox(parent, screenHeight - 112, largeHeight, CCPoint(kCursorLeft, tallLarge ? 210 : 85));
    DeckBox medium =
        makeBox(parent, tallLarge ? screenHeight - 416 : screenHeight - 296, 300, CCPoint(kCursorLeft, 210));
    DeckBox small =
        makeBox(parent, tallLarge ? screenHeight - 720 : screenHeight - 600, 300, CCPoint(kCursorLeft, 210));

    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        // Comes before the marks, the bar and the hover, which read the effect, weapon and craft
        // set here. The rows stay on the ship's compartment models after the panel is built.
        attachRows(compartment, dataDb, ship->getSmallCraft());
        CCSprite* tile = KWGDataSprite::create(compartment->getComponentPng());
        tile->setAnchorPoint(CCPoint(0.5f, 0.5f));
        CCSprite* bar = KWGDataSprite::create("ui_combat_rangefinder_empty.png");
        bar->setAnchorPoint(CCPoint(0.5f, 0.5f));
        decorateTile(tile, compartment);
        fillDeckBar(*this, bar, compartment);

        // An unknown size gives null, and the compartment is then neither placed nor counted.
        DeckBox* box = compartment->getComponentSize() == kSizeLarge    ? &large
                       : compartment->getComponentSize() == kSizeMedium ? &medium
                       : compartment->getComponentSize() == kSizeSmall  ? &small
                                                                        : nullptr;
        if (box != nullptr) {
            box->place(tile, bar);
        }
        // The tile's hover tells what the component is and adds.
        hoverLayer->addHover(
            tile, KVHover::create(compartment->getComponentName(), compartment->effectText(), "", hoverGroup, ""));
        if (box != nullptr) {
            box->count(tile, *compartment);
        }
    }

    // Has to follow the loop, since only then are the tallies complete.
    addDeckSummaries(*this, parent, hoverLayer, hoverGroup, small, medium, large, screenHeight);
    addBoxSideLabels(*this, large.frame, "- Large -", largeHeight / 2);
    addBoxSideLabels(*this, medium.frame, "- Medium -", 150);
    addBoxSideLabels(*this, small.frame, "- Small -", 150);
    // The height taken by the deck: the three boxes plus 4 for each, so 300 + 300 + 300 + 12 =
    // 912, or 180 + 300 + 300 + 12 = 792.
    return tallLarge ? 912 : 792;
}

// ---- range chart and background ---------------------------------------------

void KWGInterfaceBuilder::shipRangeChart(CCNode* node, KVMapShipSpriteBase* ship) {
    node->addChildKeepZ(KWGDataSprite::create("shiprange_group.png", CCPoint(0, 0), CCPoint(0, 0)));
    // Weapons per range; index 0 stays unused.
    int counts[6] = {0, 0, 0, 0, 0, 0};
    CCArray* compartments = ship->getCompartments();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        KVEShipWeaponModel* weapon = compartment->getWeapon();
        // The range test also guards the array, as the range is used directly as an index into
        // counts.
        if (compartment->getShipWeaponId() == 0 || compartment->getComponentType() == KVCompartmentWeaponsLocker ||
            weapon == nullptr || weapon->getRange() < 1 || weapon->getRange() > 5) {
            continue;
        }
        ++counts[weapon->getRange()];
    }
    // Index 0 is left out of the search. The result is 0 when no weapon was counted.
    const int most = *std::max_element(counts + 1, counts + 6);
    float x = 26;
    // Columns run from range 5 at x 26 to range 1 at x 162, so the longest range stands on the
    // left.
    for (int range = 5; range >= 1; --range, x += 34) {
        // Also keeps the division below valid: if this count is above 0, most is at least 1.
        if (counts[range] > 0) {
            CCScale9Sprite* bar = CCScale9Sprite::createWithSpriteFrameName("shiprange_enabled.png");
            // With 2 weapons at one range and 4 at the fullest, the bars are 45 and 90 high. The
            // cast matters, because in whole numbers 2 / 4 would be 0.
            bar->setContentSize(CCSize(bar->getContentSize().width, static_cast<float>(counts[range]) / most * 90));
            bar->setAnchorPoint(CCPoint(0, 0));
            bar->setPosition(CCPoint(x, 60));
            node->addChildKeepZ(bar);
        } else {
            // An empty range keeps its place in the row with a disabled bar at the same spot.
            node->addChildKeepZ(KWGDataSprite::create("shiprange_disabled.png", CCPoint(0, 0), CCPoint(x, 60)));
        }
    }
    node->setAnchorPoint(CCPoint(0, 0));
    // The height matches the tallest bar, which starts at y 60 and rises 90.
    node->setContentSize(CCSize(215, 150));
}

// Draws the same chart as the shorter overload; the hover layer and the flag have no effect on it.
void KWGInterfaceBuilder::shipRangeChart(CCNode* node, KVMapShipSpriteBase* ship, KVXHoverLayer* /*hoverLayer*/,
                                         bool /*flag*/) {
    shipRangeChart(node, ship);
}

// Adds a fixed 250 by 270 frame behind a panel's content. Its top edge is at y 265, so it reaches
// 5 below the node's origin.
void KWGInterfaceBuilder::shipPanelBackground(CCNode* node) {
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName("textarea_bg1.png");
    background->setContentSize(CCSize(250, 270));
    background->setAnchorPoint(CCPoint(0, 1));
    background->setPosition(CCPoint(0, 265));
    node->addChildKeepZ(background);
}

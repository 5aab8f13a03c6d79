/*
 * Builds one system's detail pane by appending cells to an autoreleased column layout, so the
 * order of the add calls is the order on screen. Labels come from the owning list and hovers go to
 * that list's hover layer, while boxes place their contents at fixed coordinates. A zone takes two
 * steps: zoneBox hands back a box that is not yet in the layout, and the caller decorates it with
 * addMark and then adds it. addGoods picks and groups a zone's goods, and addGoodIcon draws them.
 */
#include "game/atlas/KVAtlasPane.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/atlas/KVAtlasRowText.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/RowText.h"
#include "rules/GameDescriptions.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/WorldWords.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVLayerHalfTableBase.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCPoint;
using engine::CCSize;

const char* const KVAtlasPane::kTitleFont = kKVFontModalTitle;
const char* const KVAtlasPane::kBodyFont = kKVFontBodySmallWhite;
const char* const KVAtlasPane::kNoteFont = kKVFontBodySmallBlue;
const char* const KVAtlasPane::kWarningFont = kKVFontBodyRed;

namespace {

constexpr int kPaneFarmZone = 2;
// Goods with ids above this are left out when their table value is positive, so they can show
// under Buys but not under Sells.
constexpr int kPaneLastPlainGood = 50;
// Close to the middle of the 90-high zone box that marks are placed in.
constexpr float kPaneMarkY = 44;

// One rating row before formatting: format must take an int and then a string, in that order,
// because value and word are passed that way.
struct PaneRatingLine {
    const char* format;
    int value;
    const char* word;
    const char* icon;
};

// The permit badge on a good's icon: this share of the icon's width.
constexpr float kPermitBadgeShare = 0.4f;

// The size is fixed here, so contents can be placed in absolute coordinates from the lower left
// corner, and icons can be added after the box is in the layout.
engine::extension::CCScale9Sprite* atlasPaneBox(float width, float height) {
    auto* box = engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg3.png");
    box->setContentSize(CCSize(width, height));
    return box;
}

}  // namespace

// The columns are 15 narrower than detailWidth, but width() returns the full value. With a detail
// width of 300 the columns get 285, while texts and boxes are made for 300.
KVAtlasPane::KVAtlasPane(KVLayerHalfTableBase& list, int detailWidth)
    : m_list(list), m_layer(KVELinearLayerColumns::create()), m_width(detailWidth) {
    m_layer->setSpacing(2);
    m_layer->setColumnsWidth(detailWidth - 15);
}

// Uses column 1 whatever the layout's column count; a block in two columns has to call addCell on
// the layer itself, as addSystemHeader does.
void KVAtlasPane::addNode(engine::CCNode* node) {
    m_layer->addCell(node, 1);
}

void KVAtlasPane::setSpacing(int spacing) {
    m_layer->setSpacing(spacing);
}

void KVAtlasPane::addText(const std::string& text, const char* font) {
    engine::CCLabelBMFont* line = m_list.label(text.c_str(), -1, font, width());
    line->setAnchorPoint(CCPoint(0, 1));
    addNode(line);
}

void KVAtlasPane::addSpacer() {
    addText(" ", kTitleFont);
}

// Sets the icon at the left and the text 8 to its right, both centred on the taller of the two.
// With a width of 300 and an icon 20 wide, the text starts at 28 and gets the remaining 272.
void KVAtlasPane::addIconLine(const std::string& text, const char* icon) {
    engine::CCNode* node = engine::CCNode::create();
    engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName(icon);
    const CCSize iconSize = sprite->getContentSize();
    engine::CCLabelBMFont* line = m_list.label(text.c_str(), -1, kBodyFont, width() - iconSize.width - 8);
    const float height = std::max(iconSize.height, line->getContentSize().height);
    sprite->setAnchorPoint(CCPoint(0, 0.5f));
    sprite->setPosition(CCPoint(0, height / 2));
    line->setAnchorPoint(CCPoint(0, 0.5f));
    line->setPosition(CCPoint(iconSize.width + 8, height / 2));
    node->addChildKeepZ(sprite);
    node->addChildKeepZ(line);
    // A plain node does not take its size from its children, so without this the layout would see
    // a row of zero size.
    node->setContentSize(CCSize(width(), height));
    addNode(node);
}

// Adds the title as a single cell, then switches the layout to two columns for the four facts. The
// switch must follow the title, and clear must follow the last fact, before single-column rows are
// added again.
void KVAtlasPane::addSystemHeader(const KVEMapPlanetModelAlt& row) {
    const float w = static_cast<float>(m_width - 15);
    engine::CCLabelBMFont* title =
        m_list.label(rowFormat("%s System", row.getListText().c_str()).c_str(), -1, kTitleFont, w * 0.98f);
    title->setAnchorPoint(CCPoint(0, 1));
    addNode(title);
    m_layer->reset(2);
    const struct {
        std::string text;
        int column;
    } pairs[] = {{std::string("Size: ") + worldSizeName(row.getSize()), 1},
                 {std::string("Type: ") + worldTypeName(row.getType()), 1},
                 {std::string("Atmo: ") + atmosphereName(row.getAtmosphere()), 2},
                 {std::string("Danger: ") + planetDangerName(row.getDanger()), 2}};
    for (const auto& pair : pairs) {
        // Just under half the column width, which leaves a small gap: for a detail width of 300, w
        // is 285 and a fact gets 136.8.
        engine::CCLabelBMFont* line = m_list.label(pair.text.c_str(), -1, kBodyFont, w * 0.48f);
        m_layer->addCell(line, pair.column);
    }
    m_layer->clear();
}

// The spacer and the name enter the layout at once but the box does not, so a row added before the
// caller adds the box would come between the name and its box.
engine::CCNode* KVAtlasPane::zoneBox(const KVEMapZoneModel& zone, KVHover* factionHover) {
    addSpacer();
    addText(zone.getName(), kTitleFont);
    engine::extension::CCScale9Sprite* box = atlasPaneBox(width(), 90);
    engine::CCLabelBMFont* kind = m_list.label(
        rowFormat("%s\n%s Zone", factionName(zone.getFactionId()), zoneTypeName(zone.getZoneType())).c_str(), -1,
        kBodyFont, 0);
    kind->setPosition(CCPoint(54, 27));
    box->addChildWithZ(kind, 1);
    engine::CCSprite* banner =
        engine::CCSprite::createWithSpriteFrameName(factionSmallBannerImage(zone.getFactionId()));
    // Anchored at its top left, so the banner hangs from 10 below the upper edge of the 90-high
    // box.
    banner->setAnchorPoint(CCPoint(0, 1));
    banner->setPosition(CCPoint(10, 80));
    box->addChildWithZ(banner, 1);
    if (factionHover != nullptr) {
        m_list.getHoverLayer()->addHover(banner, factionHover);
    }
    return box;
}

// Marks have z-order 2, above the banner and the label at 1. An empty title means no hover, even
// when text is given.
void KVAtlasPane::addMark(engine::CCNode* box, const char* frame, float x, const std::string& title,
                          const std::string& text) {
    engine::CCSprite* mark = engine::CCSprite::createWithSpriteFrameName(frame);
    mark->setPosition(CCPoint(x, kPaneMarkY));
    box->addChildWithZ(mark, 2);
    if (!title.empty()) {
        m_list.getHoverLayer()->addHover(mark, m_list.makeHover(title, text, ""));
    }
}

void KVAtlasPane::addWildRatings(const KVEMapZoneModel& zone) {
    const PaneRatingLine lines[] = {
        {"%d Exploration (%s)", zone.getExplorerRating(), explorationRatingName(zone.getExplorerRating()),
         "icon_prop_explorer.png"},
        {"%d Richness (%s)", zone.getRichnessRating(), richnessRatingName(zone.getRichnessRating()),
         "icon_prop_reward.png"},
        {"%d Danger (%s)", zone.getDangerRating(), dangerRatingName(zone.getDangerRating()), "icon_prop_danger.png"},
    };
    setSpacing(10);
    for (const PaneRatingLine& line : lines) {
        addIconLine(rowFormat(line.format, line.value, line.word), line.icon);
    }
    // Returns to the constructor's spacing, not to whatever the caller had set before.
    setSpacing(2);
}

// tradeLaw, starport and spice come from the caller and the other ratings from the zone. Number
// and word are taken from the same value, so the two agree within a line.
void KVAtlasPane::addEconomyRatings(const KVEMapZoneModel& zone, int tradeLaw, int starport, int spice) {
    const PaneRatingLine lines[] = {
        {"%d Economy (%s)", zone.getEconRating(), economyRatingName(zone.getEconRating()), "icon_prop_credits.png"},
        {"%d Population (%s)", zone.getPopulationRating(), populationRatingName(zone.getPopulationRating()),
         "icon_prop_population.png"},
        {"%d Starport (%s)", starport, starportRatingName(starport), "icon_prop_starport.png"},
        {"%d Military (%s)", zone.getMilitaryRating(), militaryRatingName(zone.getMilitaryRating()),
         "icon_prop_military.png"},
        {"%d Government (%s)", zone.getGovRating(), governmentRatingName(zone.getGovRating()),
         "icon_prop_government.png"},
        {"%d Spice (%s)", spice, spiceRatingName(spice), "icon_prop_spice.png"},
        {"%d Trade Law (%s)", tradeLaw, tradeLawName(tradeLaw), "icon_prop_tradelaw.png"},
    };
    setSpacing(10);
    for (const PaneRatingLine& line : lines) {
        addIconLine(rowFormat(line.format, line.value, line.word), line.icon);
    }
    setSpacing(2);
}

// Walks the goods twice, first for Sells (positive values), then for Buys (negative values),
// keeping the array's order. A box is made only when a good needs it, so a side without goods adds
// nothing.
void KVAtlasPane::addGoods(const Goods& goods) {
    const unsigned int count = goods.goods != nullptr ? goods.goods->count() : 0;
    for (int sells = 1; sells >= 0; --sells) {
        engine::CCNode* box = nullptr;
        int slot = 0;
        for (unsigned int g = 0; g < count; ++g) {
            auto* good = static_cast<KVEResourcesByResourceModel*>(goods.goods->objectAtIndex(g));
            double value = good->getEconWeight();
            // Tests the table value, before the farm change below; moving it after that change
            // would select different goods.
            if (good->getId() > kPaneLastPlainGood && value > 0) {
                continue;
            }
            if (goods.zoneType == kPaneFarmZone) {
                // The change can move a good to the other side: Raw Spice at -3 on planet type 2
                // becomes 1 and is listed under Sells.
                value = KVAtlasRowText::farmingValue(good->getId(), value, goods.planetType, true);
            }
            // A value of zero fails in both passes, so such a good is not shown. A legal level
            // equal to the trade law still passes.
            if ((sells == 1 ? value <= 0 : value >= 0) || good->getLegal() < goods.tradeLaw) {
                continue;
            }
            // Worked out after the side is chosen: a good whose shown value drops to zero or
            // changes sign stays in its box and is drawn as unavailable.
            const double shown = goods.shownValue ? goods.shownValue(good->getId(), value) : value;
            // Starts a new captioned box when the next icon would not fit. With a width of 300,
            // slot 3 needs 270 and fits, slot 4 needs 320 and opens another box, so a box holds
            // four goods.
            if (box == nullptr || 120 + 50 * slot > m_width) {
                box = atlasPaneBox(width(), 68);
                engine::CCLabelBMFont* caption = m_list.label(sells == 1 ? "Sells" : "Buys", -1, kBodyFont, 0);
                caption->setPosition(CCPoint(24, 27));
                box->addChildWithZ(caption, 1);
                addNode(box);
                slot = 0;
            }
            addGoodIcon(box, good->getId(), good->getPermit(), slot, shown, sells == 1, goods);
            ++slot;
        }
    }
}

// Draws one good and chooses its hover text: units in the hold replace the description, a shortage
// replaces it too, and when both apply the text names both.
void KVAtlasPane::addGoodIcon(engine::CCNode* box, int goodId, int permit, int slot, double shown, bool sells,
                              const Goods& goods) {
    const CCPoint at(static_cast<float>(80 + 50 * slot), 12);
    // With no cargo dictionary, or no entry of the right type for this good, the count is zero and
    // the good is treated as not held.
    auto* held =
        goods.cargo != nullptr ? dynamic_cast<KVEShipCargoModel*>(goods.cargo->objectForIntKey(goodId)) : nullptr;
    const int units = held != nullptr ? held->getCargoCount() : 0;
    // Judged on the shown value against the side of the box: a good under Sells needs more than
    // zero, one under Buys less than zero.
    const bool unavailable = sells ? shown <= 0 : shown >= 0;
    const char* lack = sells ? "Due to lack of supply, currently not being sold."
                             : "Due to lack of demand, currently not being purchased.";
    std::string text = resourceDescription(goodId);
    if (units > 0) {
        text = unavailable ? rowFormat("%s \n\nWe have %d units in our cargo hold.", lack, units)
                           : rowFormat("We have %d units in our cargo hold", units);
        // Marks goods that are in the hold; at z-order 1 it lies behind the icon at 2, shifted by
        // 4 to the left and down.
        engine::CCSprite* glow = engine::CCSprite::createWithSpriteFrameName("ui_selector_largeitems_buff.png");
        glow->setScale(0.74f);
        glow->setAnchorPoint(CCPoint(0, 0));
        glow->setPosition(CCPoint(at.x - 4, at.y - 4));
        box->addChildWithZ(glow, 1);
    } else if (unavailable) {
        text = lack;
    }
    engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(resourceIcon(goodId));
    icon->setScale(0.7f);
    icon->setAnchorPoint(CCPoint(0, 0));
    icon->setPosition(at);
    box->addChildWithZ(icon, 2);
    // The hover states the permit whenever the good needs one, even if the player's level is
    // enough; only the badge below depends on the level.
    const std::string corner = permit > 0 ? rowFormat("Req Permit %d", permit) : "";
    m_list.getHoverLayer()->addHover(icon, m_list.makeHover(resourceName(goodId), text, corner));
    // The cast drops the fraction, so 2.7 uses the icon for 2 and -2.7 the one for -2.
    engine::CCSprite* level = engine::CCSprite::createWithSpriteFrameName(
        unavailable ? "icon_exchange_NA.png" : priceLevelIcon(static_cast<int>(shown)));
    level->setAnchorPoint(CCPoint(0, 1));
    // Children of the icon use its unscaled coordinates and shrink with it: at scale 0.7, a y of
    // 58 lies 40.6 above the icon's lower edge.
    level->setPosition(CCPoint(4, 58));
    icon->addChildWithZ(level, 1);
    if (goods.permitLevel < permit) {
        engine::CCSprite* badge = engine::CCSprite::createWithSpriteFrameName("icon_prop_icon_contact_permit.png");
        // A mark on the good's corner, not a second icon across the rows.
        const float badgeWidth = badge->getContentSize().width;
        if (badgeWidth > 0) {
            // Both widths are unscaled, so the share holds at any icon scale: a 72-wide icon and a
            // 36-wide badge give 0.8, which makes the badge 28.8 wide, 40 percent of the icon.
            badge->setScale(kPermitBadgeShare * icon->getContentSize().width / badgeWidth);
        }
        badge->setPosition(CCPoint(32, 62));
        icon->addChildWithZ(badge, 1);
    }
}

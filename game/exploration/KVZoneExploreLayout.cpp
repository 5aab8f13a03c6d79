// The exploration screen's own parts beside the five-card table: the
// risk and reward factors with the decks' odds lines, the "Hidden Loot"
// button and the zone's picture behind everything.
#include <algorithm>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Layout sizes in points. The line and header heights are how far the cursor in buildFactorPanel
// moves down after a row of factors or a heading.
constexpr float kExploreFactorLine = 30;
constexpr float kExploreFactorHeader = 28;
constexpr float kExploreFactorInset = 30;
constexpr float kExploreCompactFactorWidth = 780;
constexpr float kExploreFactorLeftmost = 60;
constexpr int kExploreStashMenuTag = 3004;
constexpr int kExploreStashMenuZ = 100;
constexpr int kExploreBackdropTag = 20001;

// The icon is a bare pointer to a sprite frame name, so it has to point at text that outlives the
// factor, as the string literals in buildFactorPanel do.
struct ExploreFactor {
    std::string text;
    const char* icon;
};

const char* explorePlanetSizeName(int size) {
    switch (size) {
    case 1:
        return "Tiny";
    case 2:
        return "Small";
    case 3:
        return "Standard";
    case 4:
        return "Large";
    case 5:
        return "Huge";
    default:
        return "Unknown";
    }
}

// On a compact screen the tabs stand in a centre box (138 points a tab and
// 20 more), flanked by a header on either side, under the menu at 62.
void addCompactTabBox(engine::CCNode* screen, float centreX, unsigned int tabs) {
    // Two tabs give 138 * 2 + 20 = 296 points. The box hangs from y 94 and is 64 high, so it spans
    // 30 to 94 and its middle falls on the menu's 62.
    const float width = 138.0f * static_cast<float>(tabs) + 20;
    if (auto* box = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table6_centerbox.png")) {
        box->setContentSize(CCSize(width, 64));
        box->setAnchorPoint(CCPoint(0.5f, 1));
        box->setPosition(CCPoint(centreX, 94));
        screen->addChildWithZ(box, kExploreStashMenuZ - 1);
    }
    // The left header is anchored by its right edge and the right one, mirrored, by its left edge,
    // so both touch the box whatever its width. They sit one layer below the menu and do not cover
    // the tabs.
    for (const float side : {-1.0f, 1.0f}) {
        engine::CCSprite* header = engine::CCSprite::createWithSpriteFrameName("ui_table6_header.png");
        if (header == nullptr) continue;
        header->setFlipX(side > 0);
        header->setAnchorPoint(CCPoint(side < 0 ? 1.0f : 0.0f, 1));
        header->setPosition(CCPoint(centreX + side * width / 2, 94));
        screen->addChildWithZ(header, kExploreStashMenuZ - 1);
    }
}

}  // namespace

// The factors: in the left panel on a wide screen (shrunk when the panel is
// small), in the factors overlay on a compact one.
void KVZoneExplore::buildFactorPanel() {
    // One set of deck inputs supplies the numbers shown here, with crew and officer skill added
    // together for the Explore and Tactics entries.
    const KVExplorationDeckInputs in = deckInputs();
    const std::vector<ExploreFactor> risk = {
        {rowFormat("Danger %d", in.dangerRating), "icon_prop_danger.png"},
        {rowFormat("%s Planet", explorePlanetSizeName(in.planetSize)), "icon_prop_systemsize.png"}};
    const std::vector<ExploreFactor> reward = {
        {rowFormat("Richness %d", in.richnessRating), "icon_prop_reward.png"},
        {rowFormat("Capt Wisdom %d", in.wisdom), "icon_prop_wisdom.png"},
        {rowFormat("Explore Skill %d", in.crewExplorer + in.officerExplorer), "icon_prop_explorer.png"},
        {rowFormat("Tactics Skill %d", in.crewTactics + in.officerTactics), "icon_prop_tactics.png"}};

    const bool compact = isCompactLayout(15);
    const float width = compact ? kExploreCompactFactorWidth : getPanelSize().width - 2 * kExploreFactorInset;
    engine::CCLayer* panel = engine::CCLayer::create();
    // The cursor starts at 0 and runs downwards into negative values, so the panel's origin is its
    // top left corner and the final height is -y.
    float y = 0;
    // The helpers capture y by reference and draw at its current value without moving it. The
    // caller lowers y after a row, which is what lets an icon and its text share one line.
    auto addLabel = [this, panel, &y](const std::string& text, const char* font, float x, float wrap) {
        engine::CCLabelBMFont* made = label(text.c_str(), -1, font, wrap);
        made->setAnchorPoint(CCPoint(0, 1));
        made->setPosition(CCPoint(x, y));
        panel->addChildKeepZ(made);
        return made;
    };
    auto addIcon = [panel, &y](const char* frame, float x) {
        if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(frame)) {
            // Icons are scaled to 24 points wide whatever their source size; the lower limit of 1
            // avoids a division by zero.
            icon->setScale(24 / std::max(icon->getContentSize().width, 1.0f));
            icon->setAnchorPoint(CCPoint(0, 1));
            icon->setPosition(CCPoint(x, y));
            panel->addChildKeepZ(icon);
        }
    };
    auto addFactors = [&](const char* header, const std::vector<ExploreFactor>& factors) {
        addLabel(header, kKVFontBodyYellow, 0, 0);
        y -= kExploreFactorHeader;
        float x = 0;
        for (const ExploreFactor& factor : factors) {
            engine::CCLabelBMFont* text = label(factor.text.c_str(), -1, kKWGFontSmallWhite, 0);
            // An entry takes 30 points for the icon, its text, and a gap of 24.
            const float itemWidth = 30 + text->getContentSize().width + 24;
            // An entry that would cross the right edge starts a new row. With a width of 300 and
            // entries of 120, the third would end at 360 and wraps. The x > 0 test keeps an entry
            // wider than the row from leaving an empty row above itself.
            if (x > 0 && x + itemWidth > width) {
                x = 0;
                y -= kExploreFactorLine;
            }
            addIcon(factor.icon, x);
            text->setAnchorPoint(CCPoint(0, 1));
            text->setPosition(CCPoint(x + 30, y - 2));
            panel->addChildKeepZ(text);
            x += itemWidth;
        }
        y -= kExploreFactorLine;
    };
    addFactors("Risk Factors", risk);
    // The odds line is created blank and handed to its setter, so its text can be filled in later
    // without rebuilding the panel. The reward odds below work the same way.
    setRiskOddsLabel(addLabel("   ", kKVFontTableTitle, 0, 0));
    y -= kExploreFactorHeader + 8;
    addFactors("Reward Factors", reward);
    setRewardOddsLabel(addLabel("   ", kKVFontTableTitle, 0, 0));
    y -= kExploreFactorHeader;
    if (in.overkeen) {
        addIcon("icon_prop_captain.png", 0);
        engine::CCLabelBMFont* note =
            addLabel("Overkeen Trait doubles chance of Xeno Artifact cards.", kKWGFontSmallWhite, 30, width - 30);
        // The note may wrap over several lines, so the cursor moves by its real height plus 6, and
        // by at least one factor line.
        y -= std::max(kExploreFactorLine, note->getContentSize().height + 6);
    }
    const float height = -y;
    // The overlay must exist before this runs on a compact screen; without it the factors go into
    // the left panel instead.
    if (compact && getFactorsOverlay() != nullptr) {
        const CCSize size = getContentSize();
        panel->setPosition(CCPoint(size.width / 2 - 400, size.height / 2 + 200));
        getFactorsOverlay()->addChildWithZ(panel, 2);
    } else {
        const CCPoint origin = getLeftPanelOrigin();
        const float room = getPanelSize().height - 2 * kExploreFactorInset;
        // Content taller than the panel is scaled down as a whole: 500 points in a room of 400
        // gives 0.8. The room > 0 test prevents a zero or negative scale on a very small panel.
        if (height > room && room > 0) panel->setScale(room / height);
        // Clear of the floating navigation along the left edge.
        const float x = std::max(origin.x + kExploreFactorInset, kExploreFactorLeftmost);
        panel->setPosition(CCPoint(x, origin.y + getPanelSize().height - kExploreFactorInset));
        getPanelLayer()->addChildWithZ(panel, 2);
    }
    setFactorsPanel(panel);
}

// "Hidden Loot" opens the zone's stash from the hub; it pulses while the
// stash holds cargo.
void KVZoneExplore::buildStashMenu() {
    KVRegionMap* map = getRollerMap();
    const std::string key = map->shortcutName(kLinkStash);
    const CCSize size = getContentSize();
    engine::CCMenu* menu = nullptr;
    if (isCompactLayout(15)) {
        // The Explore tab stands for the screen already open, so it has no action and is not kept
        // in a member; it is there for its look and its hover text.
        engine::CCMenuItemSprite* explore = spriteButtonWithHover(
            "ui_table6_tab_explore_highlight", this, nullptr, "Surface Expedition",
            "Survey and search the surface of this hostile wilderness for riches, valuables or artifacts.", "", this);
        m_stashButton = spriteButtonWithHover(
            "ui_table6_tab_stash_normal", this, menu_selector(KVZoneExplore::openStash), "Hidden Loot",
            "Hide your valuable cargo on the surface and retrieve it later.", "", this);
        menu = engine::CCMenu::create(explore, m_stashButton, nullptr);
        menu->alignItemsHorizontallyWithPadding(4);
        menu->setPosition(CCPoint(size.width / 2, 62));
        // The 2 must match the number of buttons in the menu above, since the box width is worked
        // out from it.
        addCompactTabBox(this, size.width / 2, 2);
    } else {
        m_stashButton =
            menuButtonWithHover("ui_hexmenu_stash", this, menu_selector(KVZoneExplore::openStash), "Hidden Loot",
                                "Hide your valuable cargo on the surface and retrieve it later.", key, this);
        menu = engine::CCMenu::create(m_stashButton, nullptr);
        menu->setPosition(CCPoint(size.width / 2, 76));
        if (engine::CCSprite* backdrop =
                engine::CCSprite::createWithSpriteFrameName("main_hud_stack_bg_small_side.png")) {
            // The backdrop is stretched sideways to 176 points and placed behind the hexagon
            // button at the same centre.
            backdrop->setScaleX((79 + 97) / std::max(backdrop->getContentSize().width, 1.0f));
            backdrop->setPosition(CCPoint(size.width / 2, 76));
            addChildWithZ(backdrop, kExploreStashMenuZ - 1);
        }
    }
    menu->setTag(kExploreStashMenuTag);
    addChildWithZ(menu, kExploreStashMenuZ);
    // Both branches have set m_stashButton by now. The cargo is counted once, while the menu is
    // built, so a later change in the stash does not alter the pulse by itself.
    if (getGameDb()->countStashCargo(m_zoneDelegate->getZone()->getId()) > 0) addHexHighlight(m_stashButton, true);
}

void KVZoneExplore::addBackdrop() {
    const std::string path = m_zoneDelegate->zoneBackgroundPath();
    engine::CCSprite* picture = path.empty() ? nullptr : engine::CCSprite::create(path.c_str());
    // A zone without a background path, or with a picture that cannot be loaded, simply gets no
    // backdrop.
    if (picture == nullptr) return;
    engine::CCLayer* backdrop = engine::CCLayer::create();
    const CCSize size = getContentSize();
    const CCSize own = picture->getContentSize();
    // Taking the larger ratio makes the picture cover the screen without distortion, and the
    // excess hangs over the edges. A 500 by 400 picture on a 1000 by 600 screen is scaled by 2,
    // not 1.5, and overhangs by 100 at the top and bottom.
    picture->setScale(std::max(size.width / std::max(own.width, 1.0f), size.height / std::max(own.height, 1.0f)));
    picture->setPosition(CCPoint(size.width / 2, size.height / 2));
    backdrop->addChildKeepZ(picture);
    backdrop->setTag(kExploreBackdropTag);
    // The negative order puts the backdrop behind children added at 0 or above.
    addChildWithZ(backdrop, -1);
}

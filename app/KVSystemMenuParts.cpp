/*
 * Lays out a paused-game menu as children of a caller's KVLayer and keeps no state of its own. The
 * window size and the compact flag are read once in build and handed to each helper. The button
 * step answers the height from which the status lines hang, so it has to run before them. Depths
 * do the layering: backdrop 0, hex columns 1, container 4, buttons, banner, footer and status
 * backing 5, text 6. Afterwards the banner is found again by its tag, which lets a caller hang
 * links under it.
 */
#include "app/KVSystemMenuParts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLayerColor.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/NativeInterface.h"
#include "rules/DifficultyPresets.h"
#include "rules/GameFormat.h"
#include "ui/base/KVLayer.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"

using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;

namespace {

// The turn, difficulty and map lines share kStatusTag, so a lookup by tag cannot tell them apart;
// only the quadrant and the date have tags of their own.
constexpr int kQuadrantTag = 12002;
constexpr int kDateTag = 12000;
constexpr int kStatusTag = 12001;

// The compact layout wins over frameAlways. The menu is both the maker of the item and the target
// of its action, so the action must be a method of that menu's class.
engine::CCMenuItemSprite* makeButton(KVLayer* menu, const KVSystemMenuParts::Button& button, bool compact) {
    engine::CCMenuItemSprite* item =
        compact              ? menu->menuItemFromFrame(button.compactFrame, menu, button.action, -1, true)
        : button.frameAlways ? menu->menuItemFromFrame(button.normalImage, menu, button.action, -1, true)
                             : menu->menuItem(button.normalImage, menu, button.action);
    item->attachHover(KVHover::create(button.hoverTitle, button.hoverText, button.hoverCorner, 0, ""), menu);
    return item;
}

void addBackdrop(KVLayer* menu, const CCSize& size, engine::SEL_MenuHandler resume) {
    engine::CCSprite* block = engine::CCSprite::createWithSpriteFrameName("block.png");
    auto* item = engine::CCMenuItemSprite::create(block, nullptr, nullptr, menu, resume);
    // Stretches the block image over the whole window, whatever its own size: a 64 point image in
    // a 1024 point window is scaled 16 times across. A tap anywhere on it then reaches resume.
    item->setScaleX(size.width / block->getContentSize().width);
    item->setScaleY(size.height / block->getContentSize().height);
    engine::CCMenu* backdrop = engine::CCMenu::create(item, nullptr);
    backdrop->setPosition(CCPoint(size.width / 2, size.height / 2));
    menu->addChildWithZ(backdrop, 0);
}

// Answers the status block's base line.
float addButtons(KVLayer* menu, const CCSize& size, const std::vector<KVSystemMenuParts::Button>& buttons,
                 bool compact) {
    engine::CCArray* items = engine::CCArray::create();
    for (const KVSystemMenuParts::Button& button : buttons) {
        items->addObject(makeButton(menu, button, compact));
    }
    engine::CCMenu* column = engine::CCMenu::createWithArray(items);
    if (compact) {
        column->alignItemsHorizontallyWithPadding(25);
    } else {
        column->alignItemsVerticallyWithPadding(15);
    }
    column->setPosition(CCPoint(size.width / 2, size.height / 2));
    menu->addChildWithZ(column, 5);
    if (compact) {
        // The compact row has no container to measure from, so the base is a fixed 140 under the
        // window's middle: 180 in a window 640 high, which puts the lowest status line at 36.
        return size.height / 2 - 140;
    }
    // Only the 10 by 10 patch given by the insets stretches in both directions, so the frame's
    // corners keep their shape when the height grows.
    auto* container = engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets(
        "ui_mainmenu_container.png", engine::CCRect(422, 188, 10, 10));
    const CCSize own = container->getContentSize();
    // Allows 65 for each button and 100 for the frame, but never less than the image's own height.
    // Five buttons ask for 425; in a window 768 high the lower edge answered below is then 384 -
    // 212.5 = 171.5.
    const float height = std::max(own.height, static_cast<float>(buttons.size()) * 65 + 100);
    container->setContentSize(CCSize(own.width, height));
    container->setPosition(CCPoint(size.width / 2, size.height / 2));
    menu->addChildWithZ(container, 4);
    return size.height / 2 - height / 2;
}

// The dark, nearly opaque backing behind the status lines.
const engine::ccColor4B kStatusBacking = {6, 12, 26, 235};
constexpr float kStatusBackingMargin = 12;

// x is the middle of the line and y its lower edge. The box answered is in the menu's coordinates,
// the same ones addStatusBacking places its layer in.
CCRect addStatusLine(KVLayer* menu, const std::string& text, const char* font, int tag, float x, float y, float width) {
    engine::CCLabelBMFont* line = menu->label(text.c_str(), tag, font, width);
    line->setAnchorPoint(CCPoint(0.5f, 0));
    line->setPosition(CCPoint(x, y));
    menu->addChildWithZ(line, 6);
    return line->boundingBox();
}

// The lines stand over the paused map behind the menu's dim: the backing
// keeps a world's name there from showing through them.
void addStatusBacking(KVLayer* menu, const std::vector<CCRect>& lines) {
    // Needs at least one line. Starting from the first box, not from an empty one, keeps the union
    // from reaching down to the menu's origin.
    CCRect all = lines.front();
    for (const CCRect& line : lines) {
        const float left = std::min(all.getMinX(), line.getMinX());
        const float bottom = std::min(all.getMinY(), line.getMinY());
        const float right = std::max(all.getMaxX(), line.getMaxX());
        const float top = std::max(all.getMaxY(), line.getMaxY());
        all = CCRect(left, bottom, right - left, top - bottom);
    }
    // The margin counts twice in the size and once in the position: lines from x 400 to 600 get a
    // backing 224 wide that starts at 388.
    auto* backing = engine::CCLayerColor::create(kStatusBacking, all.size.width + 2 * kStatusBackingMargin,
                                                 all.size.height + 2 * kStatusBackingMargin);
    backing->setPosition(CCPoint(all.getMinX() - kStatusBackingMargin, all.getMinY() - kStatusBackingMargin));
    menu->addChildWithZ(backing, 5);
}

// Works without a region map, or with one that lacks a game, captain or quadrant: names are then
// left empty, the turn counts as 0 and the difficulty as -1. Each line stands a fixed distance
// under base, the last at 144.
void addStatusBlock(KVLayer* menu, KVRegionMap* regionMap, const CCSize& size, float base) {
    KVXGameDataModel* game = regionMap != nullptr ? regionMap->getGameData() : nullptr;
    KVECoreDataModel* captain = regionMap != nullptr ? regionMap->getCoreData() : nullptr;
    KVEMapQuadrantModel* quadrant = regionMap != nullptr ? regionMap->getCurrentQuadrant() : nullptr;
    const int turn = game != nullptr ? game->getTurn() : 0;
    const float x = size.width / 2;
    const auto format = [](const char* pattern, const std::string& value) {
        return std::string(engine::CCString::createWithFormat(pattern, value.c_str())->getCString());
    };
    // The date stands low enough under the quadrant's name for the tails
    // of its letters ("p", "y") to clear it.
    std::vector<CCRect> lines;
    lines.push_back(addStatusLine(menu, format("In %s", quadrant != nullptr ? quadrant->getName() : ""),
                                  kKVFontModalTitle, kQuadrantTag, x, base - 40, size.width));
    lines.push_back(addStatusLine(menu, format("Date %s", formatGameDate(turn)), kKVFontTableTitle, kDateTag, x,
                                  base - 68, size.width));
    // The number shown runs 35 behind the stored turn, so stored turn 36 reads "Turn 1"; the date
    // above is made from the stored turn itself.
    lines.push_back(addStatusLine(menu, "Turn " + std::to_string(turn - 35), kKVFontTableTitle, kStatusTag, x,
                                  base - 92, size.width));
    lines.push_back(addStatusLine(
        menu, format("Playing on %s Difficulty", difficultyName(game != nullptr ? game->getDifficult() : -1)),
        kKVFontBodySmallBlue, kStatusTag, x, base - 118, size.width));
    lines.push_back(addStatusLine(menu, format("Map %s", captain != nullptr ? captain->getMapSeed() : ""),
                                  kKVFontTableTitle, kStatusTag, x, base - 144, size.width));
    addStatusBacking(menu, lines);
}

void addBannerAndVersion(KVLayer* menu, const CCSize& size, bool compact) {
    engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName("ui_overlay_announcement.png");
    // The same width scales the banner, centres the version text and is answered by build, so the
    // three stay in step. At 1200 across it is 200, and the version's centre lies at 1200 - 20 -
    // 100 = 1080.
    const float shown = KVSystemMenuParts::bannerWidth(size.width);
    banner->setScale(shown / banner->getContentSize().width);
    banner->setAnchorPoint(CCPoint(1, 1));
    banner->setPosition(CCPoint(size.width - 20, size.height - 100));
    menu->addChild(banner, 5, KVSystemMenuParts::kBannerTag);
    NativeInterface bridge;
    engine::CCLabelBMFont* version = menu->label(bridge.getAppVersion()->getCString(), -1, kKVFontBodySmallWhite, 300);
    version->setAnchorPoint(CCPoint(0.5f, 0));
    version->setPosition(CCPoint(size.width - 20 - shown / 2, size.height - 96));
    if (compact) {
        version->setScale(1.2f);
    }
    menu->addChildWithZ(version, 6);
}

void addEdges(KVLayer* menu, const CCSize& size) {
    engine::CCSprite* footer = engine::CCSprite::createWithSpriteFrameName("ui_mainmenu_notice.png");
    footer->setPosition(CCPoint(size.width / 2, 15));
    menu->addChildWithZ(footer, 5);
    for (bool flipped : {false, true}) {
        // Each strip is as tall as the window, so anchoring the right one by its top corner and
        // the mirrored left one by its bottom corner covers both edges fully.
        engine::CCSprite* hex = menu->tiledSprite("tiles/tiler_hex.png", 256, size.height);
        hex->setFlipX(flipped);
        hex->setAnchorPoint(flipped ? CCPoint(0, 0) : CCPoint(1, 1));
        hex->setPosition(flipped ? CCPoint(0, 0) : CCPoint(size.width, size.height));
        menu->addChildWithZ(hex, 1);
    }
}

}  // namespace

// Meaningful once build has added the banner; before that it answers the menu's full height. The
// bounding box takes in the banner's scale, which its content size would not.
float KVSystemMenuParts::bannerBottom(KVLayer* menu) {
    engine::CCNode* banner = menu->getChildByTag(kBannerTag);
    return banner != nullptr ? banner->boundingBox().getMinY() : menu->getContentSize().height;
}

float KVSystemMenuParts::bannerWidth(float screenWidth) {
    return screenWidth / 6;
}

float KVSystemMenuParts::build(KVLayer* menu, KVRegionMap* regionMap, const std::vector<Button>& buttons,
                               engine::SEL_MenuHandler resume) {
    const CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    const bool compact = menu->isCompactLayout(-1);
    addBackdrop(menu, size, resume);
    const float base = addButtons(menu, size, buttons, compact);
    addStatusBlock(menu, regionMap, size, base);
    addEdges(menu, size);
    addBannerAndVersion(menu, size, compact);
    return bannerWidth(size.width);
}

/*
 * Shows the spice hall's entry screen, a framed pane of recent news for the current quadrant. init
 * builds the frame first and then fills it: buildNewsFrame computes the sizes and stores them in
 * frame, and showNews wraps its text to the stored detail width. The frame is split over two nodes
 * at one origin, a backdrop with the panels and, above it, frameLayer with the title and close
 * button. The texts shown are also kept in lines, in the same order.
 */
#include "game/zoneservices/KVZoneSpiceHall.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVESystemLogModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameFormat.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

namespace {

// News older than this many turns is still the hall's talk: the bound is
// handed to the reader, which keeps the ten newest entries whatever their
// turn.
constexpr int kNewsTurnBound = 500;

}  // namespace

KVZoneSpiceHall* KVZoneSpiceHall::create(KVZoneDelegate* zone, KVRegionMap* regionMap) {
    return started(new KVZoneSpiceHall(), zone, regionMap);
}

// The order is fixed: showNews reads frame.detailSize, which buildNewsFrame sets. A failure in
// either base step returns before any of the frame is built.
bool KVZoneSpiceHall::init(KVZoneDelegate* zone, KVRegionMap* map) {
    if (!KVLayer::init() || !initSpiceHall(zone, map)) return false;
    buildNewsFrame();
    showNews();
    return true;
}

// The three height ranges meet without a jump: 740 gives 560, and 1030 gives 850, the largest. A
// compact 1024 x 768 window asks for 1100 x 588 and, after the width limit, gets 1014 x 588.
CCSize KVZoneSpiceHall::newsFrameSize(const CCSize& window, bool compact) {
    float w = compact ? 1100 : 1200;
    const float sh = window.height;
    float h = sh <= 740 ? 560 : (sh <= 1030 ? sh - 180 : 850);
    // A handheld window smaller than the frame gets the whole window.
    w = std::min(w, window.width - 10);
    // Comes after the choice of height because 560 can exceed a small window: a height of 320 ends
    // at 310.
    h = std::min(h, sh - 10);
    return CCSize(w, h);
}

void KVZoneSpiceHall::buildNewsFrame() {
    const CCSize win(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    // One short side is enough to make the window compact.
    const bool compact = win.width < 1800 || win.height < 1024;
    const CCSize size = newsFrameSize(win, compact);
    const float w = size.width;
    const float h = size.height;
    frame.frameSize = size;
    // Leaves room for the borders and the title bar: a 1200 x 850 frame gives a detail pane of
    // 1112 x 726.
    frame.detailSize = CCSize(w - 48 - 40, h - 124);
    frame.detailPosition = CCPoint(48, 62);
    // Centers the frame and lifts it by 14, but never so far that its top leaves the window. At
    // window height 1080 and frame height 850 that gives 129; at 320 and 310 the lift would give
    // 19, so the limit of 10 applies.
    const CCPoint origin((win.width - w) / 2, std::min((win.height - h) / 2 + 14, win.height - h));
    // The frame's panels lie on a backdrop of their own under the frame layer.
    engine::CCNode* backdrop = engine::CCNode::create();
    backdrop->setPosition(origin);
    addChildWithZ(backdrop, 0);
    CCScale9Sprite* body = CCScale9Sprite::createWithSpriteFrameName("ui_table4_body.png");
    body->setContentSize(CCSize(w, h - 74));
    body->setAnchorPoint(CCPoint(0, 0));
    body->setPosition(CCPoint(5, 0));
    backdrop->addChildWithZ(body, 1);
    CCScale9Sprite* top = CCScale9Sprite::createWithSpriteFrameName("ui_table4_top.png");
    // Only the width is stretched; the height is read back from the sprite so that the bar keeps
    // its own. It starts at h - 74, just where the body panel ends.
    top->setContentSize(CCSize(w + 6, top->getContentSize().height));
    top->setAnchorPoint(CCPoint(0, 0));
    top->setPosition(CCPoint(3, h - 74));
    backdrop->addChildWithZ(top, 1);
    engine::CCLabelBMFont* title = label("QUADRANT NEWS", 14300, kKVFontTableTitle, 0);
    CCScale9Sprite* titleBox = CCScale9Sprite::createWithSpriteFrameName("ui_table4_titlebox.png");
    // The box grows with the title but is at least 273 wide. A title 150 wide gives 273 and a
    // center at 144.5, which puts the box's left edge at 8.
    const float boxWidth = std::max(title->getContentSize().width + 100, 273.0f);
    const float titleX = std::max(138.0f, boxWidth / 2 + 8);
    titleBox->setContentSize(CCSize(boxWidth, titleBox->getContentSize().height));
    titleBox->setAnchorPoint(CCPoint(0.5f, 0));
    titleBox->setPosition(CCPoint(titleX, h - 64));
    backdrop->addChildWithZ(titleBox, 1);
    title->setAnchorPoint(CCPoint(0.5f, 0.5f));
    title->setPosition(CCPoint(titleX, h - 64 + titleBox->getContentSize().height / 2));
    frameLayer->addChildWithZ(title, 5);
    CCScale9Sprite* inner = CCScale9Sprite::createWithSpriteFrameName("ui_table4_inner.png");
    inner->setContentSize(CCSize(w - 48, h - 146));
    inner->setAnchorPoint(CCPoint(0, 0));
    inner->setPosition(CCPoint(36, 56));
    backdrop->addChildWithZ(inner, 1);
    engine::CCMenuItemSprite* closeItem =
        menuItem("btn_closemodal_large", this, menu_selector(KVZoneSpiceHallBase::onCloseButton));
    // The null pointer ends the variable list of items and must stay last.
    engine::CCMenu* menu = engine::CCMenu::create(closeItem, nullptr);
    menu->setPosition(CCPoint(w - 24, h - 46));
    frameLayer->addChildWithZ(menu, 5);
    // The same origin as the backdrop's, so positions in the two nodes match and the title lands
    // on its box.
    frameLayer->setPosition(origin);
    addChildWithZ(frameLayer, 1);
}

void KVZoneSpiceHall::showNews() {
    // Without a current quadrant the news is asked for under region -1.
    const int region = regionMap->getCurrentQuadrant() != nullptr ? regionMap->getCurrentQuadrant()->getRegionId() : -1;
    engine::CCArray* news = getGameDb()->readSystemLogsByRegion(region, getGameData()->getTurn() - kNewsTurnBound);
    KVELinearLayer* layout = KVELinearLayer::create();
    const float width = frame.detailSize.width;
    // Starts afresh so that a second call doesn't append to the texts of the first.
    lines.clear();
    lines.push_back(
        "Spice halls are hubs of information, revelry, rumors and news. It does not take long to hear the local "
        "reports.");
    // Each text is pushed first and the label made from lines.back() at once, because a later push
    // may move the strings and leave an older c_str() pointer dangling.
    layout->addNode(label(lines.back().c_str(), -1, kKWGFontSmallWhite, width));
    // No list and an empty list are treated alike, so the pane has at least one line below the
    // introduction.
    if (news == nullptr || news->count() == 0) {
        lines.push_back("Keep an ear open in the hall, and you are sure to hear something.");
        layout->addNode(label(lines.back().c_str(), -1, kKWGFontSmallBlue, width));
    } else {
        // Entries appear in the order the reader returns them; nothing is sorted here.
        for (unsigned int i = 0; i < news->count(); ++i) {
            auto* entry = static_cast<KVESystemLogModel*>(news->objectAtIndex(i));
            lines.push_back(engine::CCString::createWithFormat("%s - %s", formatGameDate(entry->getGameTurn()),
                                                               entry->getLogEntry().c_str())
                                ->getCString());
            layout->addNode(label(lines.back().c_str(), -1, kKWGFontSmallBlue, width - 40));
        }
    }
    showDetailPane(layout);
}

// Names KVELayer outright, so a handler in any class between it and this one is passed over.
void KVZoneSpiceHall::keyReleased(int keyCode) {
    KVELayer::keyReleased(keyCode);
}

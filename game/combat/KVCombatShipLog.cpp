// The ship fight's combat log popup: every line the fight has written, in
// a scroll view over the screen, oldest at the top. A tap beside it, the
// back key or the Combat Log button again closes it; the scroll keys move
// it 25 points a press.
#include <algorithm>
#include <string>

#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVRegionMap.h"
#include "platform/GameAudio.h"
#include "platform/KeyCodeTable.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kLogPopupKind = 2;
constexpr int kLogPopupTag = 5011;
constexpr int kLogDismissTag = 5012;
constexpr int kLogPopupZ = 30;
constexpr float kLogScrollStep = 25;
constexpr float kLogWidth = 900;
constexpr float kLogLinePadding = 4;
constexpr int kLogToastTitleTag = 21000;
constexpr int kLogToastTextTag = 21001;
constexpr int kLogToastBackdropTag = 21002;

}  // namespace

void KVCombatShip::showCombatLog() {
    engine::CCArray* lines = regionMap->getShipCombatLog();
    if (lines == nullptr || lines->count() == 0) {
        showToast("No log entries to report, Captain!");
        return;
    }
    boardLayer->removeChildByTag(kLogPopupTag, true);
    boardLayer->removeChildByTag(kLogDismissTag, true);
    // The log covers the screen; the last toast goes.
    removeChildByTag(kLogToastTitleTag, true);
    removeChildByTag(kLogToastTextTag, true);
    overlay->removeChildByTag(kLogToastBackdropTag, true);
    const CCSize size = getContentSize();
    // A tap anywhere beside the log closes it.
    addPopupDismiss(kLogPopupZ - 1, kLogDismissTag)->setOpacity(160);

    const float width = std::min(kLogWidth, size.width - 4.0f * margin);
    const CCSize frameSize(width + 40, size.height - 160);
    engine::CCNode* popup = engine::CCNode::create();
    popup->setContentSize(frameSize);
    popup->setAnchorPoint(CCPoint(0.5f, 0.5f));
    popup->setPosition(CCPoint(size.width / 2, size.height / 2));
    boardLayer->addChild(popup, kLogPopupZ, kLogPopupTag);
    engine::extension::CCScale9Sprite* frame = frameWithInsets("textarea_bg10.png", engine::CCRect(20, 20, 24, 24));
    frame->setContentSize(frameSize);
    frame->setAnchorPoint(CCPoint(0, 0));
    popup->addChildWithZ(frame, 0);
    engine::CCLabelBMFont* title = label("Combat Log", -1, kKVFontModalTitle, 0);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(frameSize.width / 2, frameSize.height - 14));
    popup->addChildWithZ(title, 2);
    popupTitle = title;

    // The lines top down, each wrapped to the log's width.
    engine::CCNode* content = engine::CCNode::create();
    std::vector<engine::CCLabelBMFont*> written;
    float height = 0;
    for (unsigned int i = 0; i < lines->count(); ++i) {
        const std::string text = static_cast<engine::CCString*>(lines->objectAtIndex(i))->getCString();
        engine::CCLabelBMFont* line = label(text.c_str(), -1, kKVFontBodySmallWhite, width);
        line->setAnchorPoint(CCPoint(0, 1));
        content->addChildWithZ(line, 1);
        written.push_back(line);
        height += line->getContentSize().height + kLogLinePadding;
    }
    const CCSize view(width, frameSize.height - 80);
    const CCSize contentSize(width, std::max(height, view.height));
    float y = contentSize.height;
    for (engine::CCLabelBMFont* line : written) {
        line->setPosition(CCPoint(0, y));
        y -= line->getContentSize().height + kLogLinePadding;
    }
    attachScrollView(content, view, contentSize, CCPoint(20, 20), popup);
    popupKind = kLogPopupKind;
}

bool KVCombatShip::isCombatLogOpen() const {
    return popupKind == kLogPopupKind;
}

// Scrolling up moves the log's content down (towards its first lines), scrolling down back up,
// never past either end.
void KVCombatShip::scrollCombatLog(int keyCode) {
    CCScrollViewHover* view = getScrollView();
    if (view == nullptr) {
        return;
    }
    CCPoint offset = view->getContentOffset();
    if (keyCode == platform::KeyCodeTable::kScrollUp) {
        offset.y = std::max(offset.y - kLogScrollStep, view->minContainerOffset().y);
    } else {
        offset.y = std::min(offset.y + kLogScrollStep, 0.0f);
    }
    view->setContentOffset(offset, false);
}

// The popup's scroll view goes with the popup.
void KVCombatShip::forgetCombatLog() {
    if (popupKind != kLogPopupKind) {
        return;
    }
    setScrollView(nullptr);
    popupTitle = nullptr;
    popupKind = 0;
}

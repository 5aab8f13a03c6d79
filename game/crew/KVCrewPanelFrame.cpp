/*
 * Computes the split panel's sizes from the screen and hands them on as plain data: splitGeometry
 * fills the geometry, buildSplitFrame places the pictures, title and button from it, and
 * showPaneContent gets the pane size and position from its caller. The functions keep no state of
 * their own. The split frame's title and box are found again through their tags, and the reload
 * and pane functions work on nodes the caller holds.
 */
#include "game/crew/KVCrewPanelFrame.h"

#include <algorithm>

#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVLayer.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;

namespace {

constexpr int kCrewFrameScrollZ = 10;

const CCRect kCrewBodyInsets(145, 110, 10, 10);
const CCRect kCrewTopInsets(193, 30, 5, 10);
const CCRect kCrewTitleBoxInsets(100, 30, 50, 10);
const CCRect kCrewInnerInsets(125, 110, 40, 10);

}  // namespace

// For a 1024 by 768 screen the frame is 1004 by 688 at (10, 40). The columns are cut to whole
// points, 636 and 318 wide, which gives a table of 616 by 504 at (40, 92) and a pane of 278 by
// 504.
KVCrewSplitGeometry KVCrewPanelFrame::splitGeometry(const CCSize& screen) {
    KVCrewSplitGeometry g;
    g.screenWidth = static_cast<int>(screen.width);
    g.screenHeight = static_cast<int>(screen.height);
    g.width = std::max(g.screenWidth, 880);
    g.height = std::max(g.screenHeight, 640);
    const int frameWidth = g.width - 20;
    const int frameHeight = g.height - 80;
    // The frame stays centred even when the minimum size exceeds the screen: a width of 800 gives
    // a frame of 860 at x -30, overhanging both sides equally.
    g.frameOrigin = CCPoint(static_cast<float>((g.screenWidth - frameWidth) / 2),
                            static_cast<float>((g.screenHeight - frameHeight) / 2));
    g.frameSize = CCSize(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    g.tableWidth = static_cast<int>((g.width - 60) * 0.66);
    g.paneWidth = static_cast<int>((g.width - 60) * 0.33);
    g.tableSize = CCSize(static_cast<float>(g.tableWidth - 20), static_cast<float>(g.height - 264));
    g.tablePosition = CCPoint(g.frameOrigin.x + 30, g.frameOrigin.y + 52);
    g.paneSize = CCSize(static_cast<float>(g.paneWidth - 40), static_cast<float>(g.height - 264));
    g.panePosition = CCPoint(static_cast<float>(g.tableWidth + 54), g.frameOrigin.y + 52);
    return g;
}

CCNode* KVCrewPanelFrame::framePiece(const char* frameName, const CCRect& insets, const CCSize& size,
                                     const CCPoint& position) {
    engine::extension::CCScale9Sprite* piece = KVEInterfaceBuilder::frameWithInsets(frameName, insets);
    piece->setContentSize(size);
    piece->setAnchorPoint(CCPoint(0, 0));
    piece->setPosition(position);
    return piece;
}

engine::CCLayer* KVCrewPanelFrame::buildSplitFrame(KVLayer* screen, const KVCrewSplitGeometry& g,
                                                   const std::string& title, engine::SEL_MenuHandler close) {
    engine::CCLayer* frame = engine::CCLayer::create();
    frame->setContentSize(g.frameSize);
    frame->setPosition(g.frameOrigin);
    const float w = g.frameSize.width;
    const float h = static_cast<float>(g.height);
    frame->addChildWithZ(framePiece("ui_table4_body.png", kCrewBodyInsets, CCSize(w, h - 154), CCPoint(5, 0)), 0);
    CCNode* top = framePiece("ui_table4_top.png", kCrewTopInsets, CCSize(0, 0), CCPoint(3, h - 184));
    top->setContentSize(CCSize(static_cast<float>(g.width - 14), 64));
    frame->addChildWithZ(top, 1);
    frame->addChildWithZ(framePiece("ui_table4_inner.png", kCrewInnerInsets, CCSize(g.paneWidth, h - 250),
                                    CCPoint(g.tableWidth + 40, 46)),
                         1);
    frame->addChildWithZ(
        framePiece("ui_table4_inner.png", kCrewInnerInsets, CCSize(g.tableWidth, h - 250), CCPoint(24, 46)), 1);
    // The list picture sits 6 points inside the inner frame on all sides: 24 + 6 = 30 and 46 + 6 =
    // 52, with 12 taken off width and height. Move or resize the two together.
    frame->addChildWithZ(
        framePiece("ui_table5_inner.png", kCrewInnerInsets, CCSize(g.tableWidth - 12, h - 262), CCPoint(30, 52)), 2);

    engine::CCLabelBMFont* label = screen->label(title.c_str(), kKVCrewPanelTitleTag, kKVCrewPanelTitleFont, 0);
    label->setAnchorPoint(CCPoint(0.5f, 0.5f));
    label->setPosition(CCPoint(static_cast<float>(static_cast<int>(w) / 2), h - 138));
    frame->addChildWithZ(label, 5);
    CCNode* box = framePiece("ui_table4_titlebox.png", kCrewTitleBoxInsets, CCSize(273, 56), CCPoint(0, 0));
    box->setTag(kKVCrewPanelTitleBoxTag);
    box->setAnchorPoint(CCPoint(0.5f, 0));
    box->setPosition(CCPoint(static_cast<float>(static_cast<int>(w) / 2), h - 174));
    frame->addChildWithZ(box, 3);
    // Runs after the label and the box have joined the frame, since setTitle looks both up there
    // by tag. The box starts at 273 and may grow here: a title 200 wide makes it 300.
    setTitle(frame, title, true);

    engine::CCMenu* menu = engine::CCMenu::create(screen->menuItem("btn_closemodal_large", screen, close), nullptr);
    menu->setPosition(CCPoint(static_cast<float>(g.width - 44), g.panePosition.y + g.paneSize.height + 16));
    frame->addChildWithZ(menu, 5);
    screen->addChildKeepZ(frame);
    return frame;
}

void KVCrewPanelFrame::buildWindowFrame(KVLayer* screen, CCNode* parent, float left, float bodyBottom, float topBarY,
                                        float titleY, float innerBottom, float windowHeight, const std::string& title,
                                        int titleTag) {
    parent->addChildWithZ(
        framePiece("ui_table4_body.png", kCrewBodyInsets, CCSize(704, windowHeight - 134), CCPoint(left, bodyBottom)),
        0);
    CCNode* top = framePiece("ui_table4_top.png", kCrewTopInsets, CCSize(710, 64), CCPoint(left + 3, topBarY));
    parent->addChildWithZ(top, 1);
    parent->addChildWithZ(framePiece("ui_table4_inner.png", kCrewInnerInsets, CCSize(666, windowHeight - 230),
                                     CCPoint(left + 21, innerBottom)),
                          1);
    engine::CCLabelBMFont* label = screen->label(title.c_str(), titleTag, kKVCrewPanelTitleFont, 0);
    label->setAnchorPoint(CCPoint(0.5f, 0.5f));
    label->setPosition(CCPoint(left + 352, titleY));
    parent->addChildWithZ(label, 5);
    // The label already exists, so its width sizes the box directly: 150 gives the minimum of 273,
    // 250 gives 350. This box gets no tag, so setTitle can't find it by kKVCrewPanelTitleBoxTag.
    CCNode* box = framePiece("ui_table4_titlebox.png", kCrewTitleBoxInsets,
                             CCSize(std::max(label->getContentSize().width + 100, 273.0f), 56), CCPoint(0, 0));
    box->setAnchorPoint(CCPoint(0.5f, 0));
    box->setPosition(CCPoint(left + 352, titleY - 36));
    parent->addChildWithZ(box, 3);
}

// Without a title label nothing changes; without a box only the text does. The text is set first
// because the box is measured from the new label.
void KVCrewPanelFrame::setTitle(CCNode* frame, const std::string& text, bool resizeBox) {
    auto* label = dynamic_cast<engine::CCLabelBMFont*>(frame->getChildByTag(kKVCrewPanelTitleTag));
    CCNode* box = frame->getChildByTag(kKVCrewPanelTitleBoxTag);
    if (label == nullptr) {
        return;
    }
    label->setString(text.c_str());
    if (resizeBox && box != nullptr) {
        box->setContentSize(
            CCSize(std::max(label->getContentSize().width + 100, 273.0f), box->getContentSize().height));
    }
}

float KVCrewPanelFrame::reloadKeepingOffset(engine::extension::CCTableView* table) {
    // The offset is saved before the reload and put back without animation. The returned value is
    // read in between, as after setContentOffset it would be the old position instead of the one
    // the reload leaves.
    const CCPoint offset = table->getContentOffset();
    table->reloadData();
    const float top = table->getContentOffset().y;
    table->setContentOffset(offset, false);
    return top;
}

// The container is passed by reference, so the layer made on the first compact call lands in the
// caller's pointer and is reused later. It must start as null, or the scroll view is not attached.
// The full layout leaves it alone.
void KVCrewPanelFrame::showPaneContent(KVLayer* screen, CCNode*& container, CCNode* paneLayer, KVELinearLayer* content,
                                       const CCSize& paneSize, const CCPoint& paneOnScreen, bool compact) {
    if (!compact) {
        paneLayer->removeAllChildren();
        if (content != nullptr) {
            content->setPosition(CCPoint(0, paneSize.height - 40));
            paneLayer->addChildKeepZ(content);
        }
        return;
    }
    const float contentHeight = content != nullptr ? static_cast<float>(content->getTotalHeight()) : 0.0f;
    const CCSize viewSize(paneSize.width + 50, paneSize.height);
    // Null content counts as height 0 and is raised to 1, so the scroll view never gets a content
    // of zero height.
    const CCSize contentSize(paneSize.width + 50, std::max(contentHeight, 1.0f));
    const CCPoint position(paneOnScreen.x + 30, paneOnScreen.y);
    if (container == nullptr) {
        container = engine::CCLayer::create();
        screen->attachScrollView(container, viewSize, contentSize, position, screen);
        screen->setScrollViewAttached(true);
    }
    container->removeAllChildren();
    if (content != nullptr) {
        // The content hangs from the top edge, so it is placed at the full height: 700 points of
        // content start at y 700 and run down to 0.
        content->setPosition(CCPoint(0, contentSize.height));
        container->addChildKeepZ(content);
    }
    screen->resetScrollView(container, viewSize, contentSize, position);
    if (CCScrollViewHover* view = screen->getScrollView()) {
        if (view->getParent() != nullptr) {
            view->getParent()->reorderChild(view, kCrewFrameScrollZ);
        }
    }
}

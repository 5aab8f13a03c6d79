#include "ui/widgets/KWGDropdownWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "ui/base/KVStyle.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

namespace {

constexpr int kDropdownBackdropZ = 10;
constexpr int kBoxZOrder = 11;
constexpr int kTitleZOrder = 12;
constexpr int kContentZOrder = 13;
// Below the owner's content menus (-1024), above everything else on screen.
constexpr int kBackdropTouchPriority = -999;
constexpr int kDefaultBoxWidth = 200;
constexpr int kDefaultBoxHeight = 108;
constexpr int kArrowBelowLift = 19;
constexpr int kTitleDrop = 42;
constexpr int kContentDrop = 16;
// The box's side on either hand of its title: the title reads inside the box.
constexpr int kTitleSide = 20;

struct ArrowPlace {
    int x;
    int y;
    float rotation;
    int lift;
};

}  // namespace

// Creation -----------------------------------------------------------------

KWGDropdownWidget* KWGDropdownWidget::create(const CCSize& size, int kind) {
    auto* widget = new KWGDropdownWidget();
    if (widget->init(size, kind)) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

bool KWGDropdownWidget::init(const CCSize& size, int kind) {
    if (!CCNode::init()) return false;
    m_screenWidth = static_cast<int>(size.width);
    m_screenHeight = static_cast<int>(size.height);
    m_kind = kind;
    m_flag = 1;
    setVisible(false);
    m_boxWidth = kDefaultBoxWidth;
    m_boxHeight = kDefaultBoxHeight;

    CCScale9Sprite* clear = CCScale9Sprite::createWithSpriteFrameName("clear.png");
    CCScale9Sprite* box = CCScale9Sprite::createWithSpriteFrameName("ui_hoverbox_2.png");
    engine::CCSprite* arrow = engine::CCSprite::createWithSpriteFrameName("ui_hoverbox_2_dropdown.png");
    if (clear == nullptr || box == nullptr || arrow == nullptr) return false;

    clear->setContentSize(size);
    // The backdrop only takes taps. Its picture is clear; at no opacity a
    // frame knows it paints nothing, so opening the dropdown redraws its
    // box and not the whole window under a full-window quad.
    clear->setOpacity(0);
    engine::CCMenuItemSprite* item =
        engine::CCMenuItemSprite::create(clear, clear, clear, this, menu_selector(KWGDropdownWidget::onBackdropTapped));
    engine::CCMenu* backdrop = engine::CCMenu::create(item, nullptr);
    backdrop->setAnchorPoint(CCPoint(0, 0));
    backdrop->setTouchPriority(kBackdropTouchPriority);
    addChildWithZ(backdrop, kDropdownBackdropZ);
    m_pBackdrop = backdrop;

    box->setAnchorPoint(CCPoint(0, 0));
    addChildWithZ(box, kBoxZOrder);
    m_pBox = box;

    arrow->setAnchorPoint(CCPoint(0.5f, 0));
    addChildWithZ(arrow, kBoxZOrder);
    m_pArrow = arrow;

    setAnchorPoint(CCPoint(0, 0));
    setAnchorPosition(0, 0);
    layout();
    return true;
}

// Set-up by the owner ----------------------------------------------------------

void KWGDropdownWidget::setContent(CCNode* content) {
    // Rebuilt choices replace the old ones, whose buttons would still take taps.
    if (m_pContent != nullptr && m_pContent != content) m_pContent->removeFromParent();
    m_pContent = content;
    // The content point is the middle of what the owner built: a menu lays
    // its buttons around its own origin, and a plain node holding them is
    // centred on it by its middle.
    if (content != nullptr && !content->isIgnoreAnchorPointForPosition()) content->setAnchorPoint(CCPoint(0.5f, 0.5f));
    if (content != nullptr && content->getParent() != this) addChildWithZ(content, kContentZOrder);
    layout();
}

void KWGDropdownWidget::setTitle(const std::string& text) {
    if (m_pTitle != nullptr) m_pTitle->removeFromParent();
    m_pTitle = label(text.c_str(), -1, kKVFontBodyYellow, 0);
    if (m_pTitle != nullptr) {
        m_pTitle->setAnchorPoint(CCPoint(0.5f, 0));
        addChildWithZ(m_pTitle, kTitleZOrder);
    }
    layout();
}

void KWGDropdownWidget::setAnchorPosition(int x, int y) {
    m_anchorX = x;
    m_anchorY = y;
    setPosition(CCPoint(static_cast<float>(x), static_cast<float>(y)));
    if (m_pBackdrop != nullptr) {
        m_pBackdrop->setPosition(
            CCPoint(static_cast<float>(m_screenWidth / 2 - x), static_cast<float>(m_screenHeight / 2 - y)));
    }
}

void KWGDropdownWidget::setBoxSize(int width, int height) {
    m_boxWidth = width;
    m_boxHeight = height;
    layout();
}

// Layout -------------------------------------------------------------------------

int KWGDropdownWidget::placeArrow(int w, int h) {
    if (m_kind <= 0) return 0;
    ArrowPlace place{15, h / 2, 270, 0};
    switch (m_kind) {
    case 1:
        place = {17, h - 19, 0, 0};
        break;
    case 2:
        place = {w / 2, h - 5, 0, 0};
        break;
    case 3:
        place = {w - 17, h - 19, 0, 0};
        break;
    case 4:
        place = {w - 19, h / 2, 90, 0};
        break;
    case 5:
        place = {17, 36, 180, kArrowBelowLift};
        break;
    case 6:
        place = {w / 2, 36, 180, kArrowBelowLift};
        break;
    case 7:
        place = {w - 17, 36, 180, kArrowBelowLift};
        break;
    default:
        break;
    }
    m_pArrow->setPosition(CCPoint(static_cast<float>(place.x), static_cast<float>(place.y)));
    m_pArrow->setRotation(place.rotation);
    return place.lift;
}

int KWGDropdownWidget::getBoxWidth() const {
    if (m_pTitle == nullptr) return m_boxWidth;
    const float title = m_pTitle->getContentSize().width * m_pTitle->getScaleX();
    return std::max(m_boxWidth, static_cast<int>(std::ceil(title)) + 2 * kTitleSide);
}

void KWGDropdownWidget::layout() {
    if (m_pBox == nullptr || m_pArrow == nullptr) return;
    const int w = getBoxWidth();
    const int h = m_boxHeight;
    m_pBox->setContentSize(CCSize(static_cast<float>(w), static_cast<float>(h)));
    const int lift = placeArrow(w, h);
    m_pBox->setPosition(CCPoint(0, static_cast<float>(lift)));
    if (m_pTitle != nullptr) {
        m_pTitle->setPosition(CCPoint(static_cast<float>(w / 2), static_cast<float>(h + lift - kTitleDrop)));
    }
    if (m_pContent != nullptr) {
        // The middle of what the content draws goes to the content point,
        // however the owner laid its buttons out around the node's origin.
        const CCRect drawn = drawnExtent(m_pContent);
        const CCPoint anchor =
            m_pContent->isIgnoreAnchorPointForPosition() ? CCPoint(0, 0) : m_pContent->getAnchorPointInPoints();
        const float middleX = drawn.origin.x + drawn.size.width / 2 - anchor.x;
        const float middleY = drawn.origin.y + drawn.size.height / 2 - anchor.y;
        m_pContent->setPosition(
            CCPoint(static_cast<float>(w / 2) - middleX, static_cast<float>(lift + h / 2 - kContentDrop) - middleY));
    }
}

namespace {

// A part that draws: a button, a picture or a text (the containers around
// them, menus and plain nodes, are as large as they were made, not as what
// they hold).
bool draws(CCNode* node) {
    return dynamic_cast<engine::CCMenuItem*>(node) != nullptr || dynamic_cast<engine::CCSprite*>(node) != nullptr ||
           dynamic_cast<engine::CCLabelBMFont*>(node) != nullptr || dynamic_cast<CCScale9Sprite*>(node) != nullptr;
}

CCRect unite(const CCRect& a, const CCRect& b) {
    const float left = std::min(a.getMinX(), b.getMinX());
    const float bottom = std::min(a.getMinY(), b.getMinY());
    return CCRect(left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left, std::max(a.getMaxY(), b.getMaxY()) - bottom);
}

void addDrawnExtent(CCNode* node, const engine::CCAffineTransform& toContent, CCRect& extent, bool& found) {
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (!child->isVisible()) continue;
        const engine::CCAffineTransform transform =
            engine::CCAffineTransformConcat(child->nodeToParentTransform(), toContent);
        if (!draws(child)) {
            addDrawnExtent(child, transform, extent, found);
            continue;
        }
        const CCSize& size = child->getContentSize();
        const CCRect box = engine::CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height), transform);
        extent = found ? unite(extent, box) : box;
        found = true;
    }
}

}  // namespace

CCRect KWGDropdownWidget::drawnExtent(CCNode* node) {
    CCRect extent;
    bool found = false;
    if (node != nullptr) addDrawnExtent(node, engine::CCAffineTransformIdentity, extent, found);
    return extent;
}

// Showing --------------------------------------------------------------------------

void KWGDropdownWidget::show() {
    coverWindow();
    setVisible(true);
}

// The backdrop's middle on the window's middle, wherever the widget's parent
// lies: a box on a panel set in from the window's corner still takes every
// tap on the window outside it.
void KWGDropdownWidget::coverWindow() {
    if (m_pBackdrop == nullptr || getParent() == nullptr) return;
    m_pBackdrop->setPosition(
        convertToNodeSpace(CCPoint(static_cast<float>(m_screenWidth) / 2, static_cast<float>(m_screenHeight) / 2)));
}

void KWGDropdownWidget::hide() {
    setVisible(false);
}

void KWGDropdownWidget::onBackdropTapped(engine::CCObject*) {
    hide();
}

// Properties -------------------------------------------------------------------------

int KWGDropdownWidget::getFlag() {
    return m_flag;
}
void KWGDropdownWidget::setFlag(int flag) {
    m_flag = flag;
}
CCNode* KWGDropdownWidget::getContentNode() {
    return m_pContent;
}
void KWGDropdownWidget::setContentNode(CCNode* content) {
    m_pContent = content;
}
engine::CCMenu* KWGDropdownWidget::getBackdrop() {
    return m_pBackdrop;
}
void KWGDropdownWidget::setBackdrop(engine::CCMenu* backdrop) {
    m_pBackdrop = backdrop;
}
CCScale9Sprite* KWGDropdownWidget::getBox() {
    return m_pBox;
}
void KWGDropdownWidget::setBox(CCScale9Sprite* box) {
    m_pBox = box;
}
engine::CCSprite* KWGDropdownWidget::getArrow() {
    return m_pArrow;
}
void KWGDropdownWidget::setArrow(engine::CCSprite* arrow) {
    m_pArrow = arrow;
}
engine::CCLabelBMFont* KWGDropdownWidget::getTitleLabel() {
    return m_pTitle;
}
void KWGDropdownWidget::setTitleLabel(engine::CCLabelBMFont* label) {
    m_pTitle = label;
}

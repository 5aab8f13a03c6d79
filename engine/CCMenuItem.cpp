/*
 * Keeps what a menu button is apart from its looks: its target and callback, its enabled and
 * selected flags, its caption and a link to a hover popup. initWithTarget has to run before the
 * item can call anything, since the constructor leaves it disabled and without a target. The popup
 * is a child of another node, so the item only points to it and switches its visibility.
 */
#include "engine/CCMenuItem.h"

#include "engine/CCCaptioned.h"

namespace engine {

CCMenuItem::CCMenuItem()
    : m_bSelected(false),
      m_bEnabled(false),
      m_bHasHover(false),
      m_pHover(nullptr),
      m_pListener(nullptr),
      m_pfnSelector(nullptr),
      m_nScriptTapHandler(0) {}

CCMenuItem::~CCMenuItem() {
    clearScriptTapHandler();
}

void CCMenuItem::initWithTarget(CCObject* target, SEL_MenuHandler selector) {
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pListener = target;
    m_pfnSelector = selector;
    m_bSelected = false;
    m_bEnabled = true;
    m_pHover = nullptr;
}

void CCMenuItem::onEnter() {
    // A popup left open when the screen was left must not greet the player.
    if (m_pHover != nullptr) {
        m_pHover->setVisible(false);
    }
    CCNodeRGBA::onEnter();
}

// Silently does nothing when disabled or when either half of the callback is null; the item passes
// itself, so one target method can serve several buttons.
void CCMenuItem::activate() {
    if (m_bEnabled && m_pListener != nullptr && m_pfnSelector != nullptr) {
        (m_pListener->*m_pfnSelector)(this);
    }
}

void CCMenuItem::selected() {
    m_bSelected = true;
}

void CCMenuItem::unselected() {
    m_bSelected = false;
}

void CCMenuItem::setScriptTapHandler(int handler) {
    clearScriptTapHandler();
    m_nScriptTapHandler = handler;
}

void CCMenuItem::clearScriptTapHandler() {
    if (m_nScriptTapHandler != 0) {
        m_nScriptTapHandler = 0;
    }
}

bool CCMenuItem::isEnabled() {
    return m_bEnabled;
}

void CCMenuItem::setEnabled(bool enabled) {
    m_bEnabled = enabled;
}

bool CCMenuItem::isSelected() {
    return m_bSelected;
}

bool CCMenuItem::hasHover() {
    return m_bHasHover;
}

void CCMenuItem::setHasHover(bool hasHover) {
    m_bHasHover = hasHover;
}

CCNode* CCMenuItem::getHover() {
    return m_pHover;
}

void CCMenuItem::setHover(CCNode* hover) {
    m_pHover = hover;
}

// Neither argument may be null. The popup is hidden before it joins the parent, and its own tag is
// passed on so that lookups by tag still find it.
void CCMenuItem::attachHover(CCNode* hover, CCNode* parent) {
    setHover(hover);
    setHasHover(true);
    hover->setVisible(false);
    parent->addChild(hover, kCCMenuItemHoverZOrder, hover->getTag());
}

// Flag and pointer have separate setters, so both are checked.
bool CCMenuItem::showsHover() {
    return m_bHasHover && m_pHover != nullptr;
}

void CCMenuItem::pinHover(const CCPoint& anchor, const CCPoint& place, float room) {
    m_bHoverPinned = true;
    m_tHoverPin = HoverPin{anchor, place, room};
}

// Position marks the anchor point, not the corner: a 40 x 20 item at (100, 50) with anchor (0.5,
// 0.5) gives origin (80, 40).
CCRect CCMenuItem::rect() {
    const CCSize& size = getContentSize();
    const CCPoint& anchor = getAnchorPoint();
    return CCRect(m_obPosition.x - size.width * anchor.x, m_obPosition.y - size.height * anchor.y, size.width,
                  size.height);
}

std::string CCMenuItem::getCaption() {
    if (!m_sCaption.empty()) {
        return m_sCaption;
    }
    // The cast yields null both for a missing hover and for one that has no caption.
    auto* captioned = dynamic_cast<CCCaptioned*>(getHover());
    return captioned != nullptr ? captioned->getCaption() : std::string();
}

}  // namespace engine

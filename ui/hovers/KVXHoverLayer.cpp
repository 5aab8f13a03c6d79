#include "ui/hovers/KVXHoverLayer.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCTouch.h"
#include "engine/CCTouchDispatcher.h"
#include "rules/path/KVEArray.h"
#include "models/KVECharacterRankModel.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVHoverLateBindFaction.h"
#include "ui/hovers/KVHoverLateBindFactionByModel.h"

using engine::CCDirector;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCSize;
using engine::CCTouch;

// Creation ------------------------------------------------------------------

KVXHoverLayer::KVXHoverLayer()
    : m_hovers(nullptr),
      m_targets(nullptr),
      m_shownHover(nullptr),
      m_shownTarget(nullptr),
      m_showing(false),
      m_screenWidth(0),
      m_screenHeight(0),
      m_acceptsPlainTouches(true) {}

KVXHoverLayer::~KVXHoverLayer() {
    if (m_hovers != nullptr) m_hovers->release();
    if (m_targets != nullptr) m_targets->release();
}

KVXHoverLayer* KVXHoverLayer::create() {
    auto* layer = new KVXHoverLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool KVXHoverLayer::init() {
    if (!CCLayer::init()) {
        return false;
    }
    setTargets(KVEArray::create());
    setHovers(KVEArray::create());
    const CCSize winSize = CCDirector::sharedDirector()->getWinSize();
    m_screenWidth = static_cast<int>(winSize.width);
    m_screenHeight = static_cast<int>(winSize.height);
    setTouchPriority(kKVXHoverLayerTouchPriority);
    setTouchEnabled(true);
    return true;
}

// Properties ----------------------------------------------------------------

std::string KVXHoverLayer::getName() {
    return m_name;
}
void KVXHoverLayer::setName(const std::string& name) {
    m_name = name;
}
KVEArray* KVXHoverLayer::getHovers() {
    return m_hovers;
}
KVEArray* KVXHoverLayer::getTargets() {
    return m_targets;
}
CCNode* KVXHoverLayer::getShownHover() {
    return m_shownHover;
}
void KVXHoverLayer::setShownHover(CCNode* hover) {
    m_shownHover = hover;
}
bool KVXHoverLayer::isShowing() {
    return m_showing;
}
void KVXHoverLayer::setShowing(bool showing) {
    m_showing = showing;
}
int KVXHoverLayer::getScreenWidth() {
    return m_screenWidth;
}
void KVXHoverLayer::setScreenWidth(int width) {
    m_screenWidth = width;
}
int KVXHoverLayer::getScreenHeight() {
    return m_screenHeight;
}
void KVXHoverLayer::setScreenHeight(int height) {
    m_screenHeight = height;
}
bool KVXHoverLayer::acceptsPlainTouches() {
    return m_acceptsPlainTouches;
}
void KVXHoverLayer::setAcceptsPlainTouches(bool accepts) {
    m_acceptsPlainTouches = accepts;
}

void KVXHoverLayer::setHovers(KVEArray* hovers) {
    if (hovers != nullptr) hovers->retain();
    if (m_hovers != nullptr) m_hovers->release();
    m_hovers = hovers;
}

void KVXHoverLayer::setTargets(KVEArray* targets) {
    if (targets != nullptr) targets->retain();
    if (m_targets != nullptr) m_targets->release();
    m_targets = targets;
}

// Registrations -------------------------------------------------------------

CCNode* KVXHoverLayer::addHover(CCNode* target, CCNode* hover) {
    // A pair with a missing half would put the two lists out of step.
    if (target == nullptr || hover == nullptr) {
        return target;
    }
    m_targets->addObject(target);
    m_hovers->addObject(hover);
    addChildKeepZ(hover);
    return target;
}

void KVXHoverLayer::pinHover(CCNode* target, const CCPoint& anchor, const CCPoint& place) {
    unpin(target);
    if (target != nullptr) {
        m_pins.push_back({target, anchor, place});
    }
}

void KVXHoverLayer::removeHoverGroup(int groupId) {
    hideShownHover();
    // Only the group's own popups go: other children (the popups that menu
    // items keep here, hovers of other groups) stay, since their owners
    // still point at them. The others keep their order: where targets
    // overlap, the hover registered first answers first.
    for (int i = static_cast<int>(m_hovers->count()) - 1; i >= 0; --i) {
        auto* hover = dynamic_cast<KVHover*>(m_hovers->objectAtIndex(i));
        if (hover == nullptr || hover->getGroupId() != groupId) {
            continue;
        }
        hover->retain();
        m_hovers->removeObjectAtIndex(static_cast<unsigned int>(i));
        if (static_cast<unsigned int>(i) < m_targets->count()) {
            unpin(dynamic_cast<CCNode*>(m_targets->objectAtIndex(static_cast<unsigned int>(i))));
            m_targets->removeObjectAtIndex(static_cast<unsigned int>(i));
        }
        if (hover->getParent() == this) {
            removeChild(hover, true);
        }
        hover->release();
    }
}

// Touches -------------------------------------------------------------------

void KVXHoverLayer::registerWithTouchDispatcher() {
    // Never swallowing: the buttons and gestures under the targets still get
    // every touch that shows a hover. Served ahead of every ordinary menu
    // (not only of those made before it): a menu built later, such as a
    // rebuilt detail pane, swallows the pointer over its buttons, and the
    // layer would never see the pointer leave its target.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

bool KVXHoverLayer::takesTouch(CCTouch* touch) {
    return isRunning() && isVisible() && (touch->isHover() || m_acceptsPlainTouches);
}

int KVXHoverLayer::targetIndexAt(const CCPoint& glPoint) {
    const unsigned int count = m_targets->count();
    for (unsigned int i = 0; i < count; ++i) {
        auto* target = dynamic_cast<CCNode*>(m_targets->objectAtIndex(i));
        // Only the target's own flag counts, not its parents' visibility.
        if (target == nullptr || !target->isVisible() || target->getParent() == nullptr) {
            continue;
        }
        const CCPoint local = target->getParent()->convertToNodeSpace(glPoint);
        if (target->boundingBox().containsPoint(local)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CCNode* KVXHoverLayer::hoverOfTarget(int index) {
    if (index < 0 || static_cast<unsigned int>(index) >= m_hovers->count()) {
        return nullptr;
    }
    return dynamic_cast<CCNode*>(m_hovers->objectAtIndex(index));
}

bool KVXHoverLayer::ccTouchBegan(CCTouch* touch, engine::CCEvent*) {
    // A tap the layer does not take (a click under a resting pointer) acts
    // on what it lands on: the popup the pointer showed goes, else it would
    // stand over the tab or panel the tap opened until the pointer moves.
    if (!touch->isHover() && !m_acceptsPlainTouches) {
        hideShownHover();
    }
    if (!takesTouch(touch)) {
        return false;
    }
    const CCPoint point = CCDirector::sharedDirector()->convertToGL(touch->getLocationInView());
    const int index = targetIndexAt(point);
    CCNode* hover = hoverOfTarget(index);
    // Only one popup at a time: a pointer that moved off its target, or a
    // touch on another target, takes the old one down.
    if (m_shownHover != hover && (index >= 0 || touch->isHover())) {
        hideShownHover();
    }
    if (index < 0) {
        return false;
    }
    if (hover == nullptr) {
        return true;
    }
    m_shownTarget = dynamic_cast<CCNode*>(m_targets->objectAtIndex(static_cast<unsigned int>(index)));
    if (!placePinned(hover, m_shownTarget)) {
        placeHover(hover, point);
    }
    m_shownHover = hover;
    m_showing = true;
    scheduleUpdate();
    return true;
}

// A finger that slides off the target it rests on takes its popup down.
void KVXHoverLayer::ccTouchMoved(CCTouch* touch, engine::CCEvent*) {
    if (!m_showing) {
        return;
    }
    const CCPoint point = CCDirector::sharedDirector()->convertToGL(touch->getLocationInView());
    if (hoverOfTarget(targetIndexAt(point)) != m_shownHover) {
        hideShownHover();
    }
}

void KVXHoverLayer::ccTouchEnded(CCTouch* touch, engine::CCEvent*) {
    // A pointer hover arrives as a begin and an end at the same place; the
    // popup stays until the pointer leaves the target.
    if (touch->isHover() || !m_acceptsPlainTouches) {
        return;
    }
    hideShownHover();
}

void KVXHoverLayer::ccTouchCancelled(CCTouch*, engine::CCEvent*) {
    hideShownHover();
}

// Places the hover next to the point, opening away from the nearest edges.
void KVXHoverLayer::placeHover(CCNode* hover, const CCPoint& glPoint) {
    const CCPoint local = convertToNodeSpace(glPoint);
    hover->setScale(1.0f);

    const int height = m_screenHeight;
    float anchorY = 0.5f;
    float offsetY = 0.0f;
    if (!(glPoint.y > 0.33 * height && glPoint.y < 0.66 * height)) {
        const bool lowerHalf = glPoint.y <= height / 2;
        anchorY = lowerHalf ? 0.0f : 1.0f;
        offsetY = lowerHalf ? 6.0f : -6.0f;
    }
    const bool leftHalf = glPoint.x <= m_screenWidth / 2;
    const float anchorX = leftHalf ? 0.0f : 1.0f;
    const float offsetX = leftHalf ? 6.0f : -6.0f;

    hover->setAnchorPoint(CCPoint(anchorX, anchorY));
    hover->setPosition(CCPoint(local.x + offsetX, local.y + offsetY));
    hover->setVisible(true);

    // Only hover nodes with a size of their own can reach past the top.
    const float contentHeight = hover->getContentSize().height;
    if (glPoint.y <= height / 2 && hover->getPositionY() + contentHeight > height) {
        hover->setPositionY(10);
        if (hover->getPositionY() - contentHeight < 0) {
            hover->setScale((height - 20) / contentHeight);
        }
    }
    hover->setContentSize(CCSize(0, 0));
}

void KVXHoverLayer::unpin(CCNode* target) {
    m_pins.erase(
        std::remove_if(m_pins.begin(), m_pins.end(), [target](const Pin& pin) { return pin.target == target; }),
        m_pins.end());
}

bool KVXHoverLayer::placePinned(CCNode* hover, CCNode* target) {
    const auto pin =
        std::find_if(m_pins.begin(), m_pins.end(), [target](const Pin& each) { return each.target == target; });
    if (target == nullptr || pin == m_pins.end() || target->getParent() == nullptr) {
        return false;
    }
    hover->setScale(1.0f);
    hover->setAnchorPoint(pin->anchor);
    hover->setPosition(convertToNodeSpace(target->getParent()->convertToWorldSpace(pin->place)));
    hover->setVisible(true);
    // One opening upwards that would reach into the band at the window's
    // top is shrunk to the room under it.
    // A hover builds its box as it shows, in children of its own.
    float drawnTop = hover->getContentSize().height;
    engine::CCArray* children = hover->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        drawnTop = std::max(drawnTop, static_cast<CCNode*>(children->objectAtIndex(i))->boundingBox().getMaxY());
    }
    const float room = static_cast<float>(m_screenHeight) - m_pinnedTopMargin - hover->getPositionY();
    if (pin->anchor.y == 0 && drawnTop > room && room > 0) {
        hover->setScale(room / drawnTop);
    }
    hover->setContentSize(CCSize(0, 0));
    return true;
}

void KVXHoverLayer::hideShownHover() {
    if (m_showing && m_shownHover != nullptr) {
        m_shownHover->setVisible(false);
    }
    m_showing = false;
    m_shownHover = nullptr;
    m_shownTarget = nullptr;
    unscheduleUpdate();
}

void KVXHoverLayer::setCovered(bool covered) {
    hideShownHover();
    setVisible(!covered);
}

void KVXHoverLayer::update(float) {
    // A panel rebuilt or closed without dropping its hover group, or a
    // target hidden under a resting pointer, would leave the popup standing
    // over nothing until the next touch.
    const bool targetShown = m_shownTarget != nullptr && m_shownTarget->getParent() != nullptr &&
                             m_shownTarget->isRunning() && m_shownTarget->isVisible();
    if (m_showing && !targetShown) {
        hideShownHover();
    }
}

// Life cycle ----------------------------------------------------------------

void KVXHoverLayer::onEnterTransitionDidFinish() {
    CCLayer::onEnterTransitionDidFinish();
    setVisible(true);
}

void KVXHoverLayer::onExitTransitionDidStart() {
    // While the screen fades its hovers are neither drawn nor shown, and a
    // popup the pointer left up must not come back with the screen.
    setVisible(false);
    hideShownHover();
    CCLayer::onExitTransitionDidStart();
}

KVHover* KVXHoverLayer::makeFactionHover(KVECharacterRankModel* rank, KVRegionMapBase* regionMap) {
    return KVHoverLateBindFaction::create(rank != nullptr ? rank->getFactionId() : 0, regionMap);
}

KVHover* KVXHoverLayer::makeFactionHoverByModel(KVECharacterRankModel* rank) {
    return KVHoverLateBindFactionByModel::create(rank);
}

void KVXHoverLayer::collectCaptioned(const std::string& caption, std::vector<CCNode*>& nodes) {
    const unsigned int count = std::min(m_hovers->count(), m_targets->count());
    for (unsigned int i = 0; i < count; ++i) {
        auto* hover = dynamic_cast<engine::CCCaptioned*>(m_hovers->objectAtIndex(i));
        auto* target = dynamic_cast<CCNode*>(m_targets->objectAtIndex(i));
        if (hover != nullptr && target != nullptr && hover->getCaption() == caption) {
            nodes.push_back(target);
        }
    }
}

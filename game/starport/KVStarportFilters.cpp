/*
 * Keeps a set of active filter keys and makes the registered buttons show it. A button carries its
 * key as its user object, so a tap's sender can be turned back into a key, and toggling that key
 * refreshes the frames of all registered buttons together with the toggle's indicator.
 */
#include "game/starport/KVStarportFilters.h"

#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/extensions/CCScale9Sprite.h"

namespace {

constexpr int kStarportFiltersMarkerTag = 100;
constexpr int kStarportFiltersIndicatorTag = 1;

}  // namespace

// The created array is autoreleased, so it is retained here and released in the destructor.
KVStarportFilters::KVStarportFilters() : m_buttons(engine::CCArray::create()) {
    m_buttons->retain();
}

KVStarportFilters::~KVStarportFilters() {
    m_buttons->release();
}

// Gives -1 for a sender that is no node or carries no integer; tap adds no key for it.
int KVStarportFilters::keyOf(engine::CCObject* sender) {
    auto* node = dynamic_cast<engine::CCNode*>(sender);
    auto* key = node != nullptr ? dynamic_cast<engine::CCInteger*>(node->getUserObject()) : nullptr;
    return key != nullptr ? key->getValue() : -1;
}

void KVStarportFilters::registerButton(engine::CCMenuItemSprite* button, int key) {
    button->setTag(key);
    button->setUserObject(engine::CCInteger::create(key));
    auto* marker = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_filterbox.png");
    const engine::CCSize size = button->getContentSize();
    // Eight larger and shifted by -4, the frame stands out 4 on each side: a 40 wide button gets a
    // 48 wide frame.
    marker->setContentSize(engine::CCSize(size.width + 8, size.height + 8));
    marker->setAnchorPoint(engine::CCPoint(0, 0));
    marker->setPosition(engine::CCPoint(-4, -4));
    // A button registered while its key is already active starts out marked.
    marker->setVisible(m_keys.count(key) != 0);
    button->getNormalImage()->addChild(marker, 0, kStarportFiltersMarkerTag);
    m_buttons->addObject(button);
}

void KVStarportFilters::tap(int key) {
    if (key == 0) {
        m_keys.clear();
    } else if (m_keys.count(key) != 0) {
        m_keys.erase(key);
    } else if (key > 0) {
        m_keys.insert(key);
    }
    markButtons();
}

void KVStarportFilters::markButtons() {
    for (unsigned int i = 0; i < m_buttons->count(); ++i) {
        auto* button = static_cast<engine::CCMenuItemSprite*>(m_buttons->objectAtIndex(i));
        if (engine::CCNode* marker = button->getNormalImage()->getChildByTag(kStarportFiltersMarkerTag)) {
            marker->setVisible(m_keys.count(keyOf(button)) != 0);
        }
    }
    if (m_toggle != nullptr) {
        if (engine::CCNode* indicator = m_toggle->getNormalImage()->getChildByTag(kStarportFiltersIndicatorTag)) {
            indicator->setVisible(!m_keys.empty());
        }
    }
}

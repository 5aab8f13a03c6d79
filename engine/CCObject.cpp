/*
 * Implements manual reference counting: an object starts with one reference, retain adds one, and
 * the release that reaches zero deletes it. Autorelease registers the object with the shared pool,
 * and the destructor withdraws any entry still there.
 */
#include "engine/CCObject.h"

#include "engine/CCScriptEngineManager.h"

#include "engine/CCDataVisitor.h"
#include "engine/CCPoolManager.h"

namespace engine {

namespace {
unsigned int s_lastObjectId = 0;  // ids are handed out pre-incremented
}

CCObject* CCCopying::copyWithZone(CCZone*) {
    return nullptr;
}

CCObject::CCObject() : m_uID(++s_lastObjectId), m_nLuaID(0), m_uReference(1), m_uAutoReleaseCount(0) {}

// Delegates to the default constructor, so neither the count nor the id is taken from the source.
CCObject::CCObject(const CCObject&) : CCObject() {}

CCObject::~CCObject() {
    // An object deleted directly while still autoreleased must not be
    // released again by the next drain.
    if (m_uAutoReleaseCount > 0) {
        CCPoolManager::sharedPoolManager()->removeObject(this);
    }
    CCScriptEngineManager::onObjectDestroyed(this);
}

CCObject* CCObject::copyWithZone(CCZone*) {
    return nullptr;
}

bool CCObject::isEqual(const CCObject* other) {
    return this == other;
}

void CCObject::acceptVisitor(CCDataVisitor& visitor) {
    visitor.visitObject(this);
}

void CCObject::update(float) {}

void CCObject::retain() {
    ++m_uReference;
}

void CCObject::release() {
    --m_uReference;
    if (m_uReference == 0) {
        // Needs an object made with new; no member may be touched after this.
        delete this;
    }
}

CCObject* CCObject::autorelease() {
    CCPoolManager::sharedPoolManager()->addObject(this);
    return this;
}

CCObject* CCObject::copy() {
    return copyWithZone(nullptr);
}

}  // namespace engine

/*
 * Wraps a std::set of object pointers and pairs membership with reference counts: adding retains,
 * removing releases, and destruction releases each remaining member once. Null is accepted as a
 * member and is skipped wherever a count would change.
 */
#include "engine/CCSet.h"

#include "engine/CCDataVisitor.h"

namespace engine {

CCSet::CCSet() = default;

CCSet::CCSet(const CCSet& other) : CCObject(), m_objects(other.m_objects) {
    for (CCObject* object : m_objects) {
        if (object) {
            object->retain();
        }
    }
}

CCSet::~CCSet() {
    // A null member sorts first; skip it rather than stop, or every real
    // member would leak.
    for (CCObject* object : m_objects) {
        if (object) {
            object->release();
        }
    }
}

CCSet* CCSet::copy() {
    return new CCSet(*this);
}

CCSet* CCSet::mutableCopy() {
    return copy();
}

int CCSet::count() const {
    return static_cast<int>(m_objects.size());
}

bool CCSet::containsObject(CCObject* object) const {
    return m_objects.count(object) > 0;
}

CCSetIterator CCSet::begin() {
    return m_objects.begin();
}

CCSetIterator CCSet::end() {
    return m_objects.end();
}

CCSetConstIterator CCSet::begin() const {
    return m_objects.begin();
}

CCSetConstIterator CCSet::end() const {
    return m_objects.end();
}

void CCSet::addObject(CCObject* object) {
    if (object) {
        object->retain();
    }
    // A duplicate leaves the set unchanged although the retain above has happened: two adds give
    // one entry and two references.
    m_objects.insert(object);
}

void CCSet::removeObject(CCObject* object) {
    // The release below does not depend on whether an entry was found, so the object must have
    // been added before. After two adds, the first removal erases the entry and the second only
    // releases.
    m_objects.erase(object);
    if (object) {
        object->release();
    }
}

void CCSet::acceptVisitor(CCDataVisitor& visitor) {
    visitor.visitSet(this);
}

}  // namespace engine

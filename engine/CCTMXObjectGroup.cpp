/*
 * Holds the name, pixel offset, properties and objects of one object group. The constructor starts
 * with an empty dictionary and array, so a reader can fill them at once, and the destructor drops
 * the reference held on each.
 */
#include "engine/CCTMXObjectGroup.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"

namespace engine {

CCTMXObjectGroup::CCTMXObjectGroup()
    : m_tPositionOffset(CCPointZero), m_pProperties(new CCDictionary()), m_pObjects(new CCArray()) {}

CCTMXObjectGroup::~CCTMXObjectGroup() {
    if (m_pObjects != nullptr) m_pObjects->release();
    if (m_pProperties != nullptr) m_pProperties->release();
}

const CCPoint& CCTMXObjectGroup::getPositionOffset() {
    return m_tPositionOffset;
}

void CCTMXObjectGroup::setPositionOffset(const CCPoint& offset) {
    m_tPositionOffset = offset;
}

CCDictionary* CCTMXObjectGroup::getProperties() {
    return m_pProperties;
}

void CCTMXObjectGroup::setProperties(CCDictionary* properties) {
    // Retaining before releasing keeps the dictionary alive when the same one is set again.
    if (properties != nullptr) properties->retain();
    if (m_pProperties != nullptr) m_pProperties->release();
    m_pProperties = properties;
}

CCArray* CCTMXObjectGroup::getObjects() {
    return m_pObjects;
}

void CCTMXObjectGroup::setObjects(CCArray* objects) {
    // Same order as in setProperties, for the same reason.
    if (objects != nullptr) objects->retain();
    if (m_pObjects != nullptr) m_pObjects->release();
    m_pObjects = objects;
}

}  // namespace engine

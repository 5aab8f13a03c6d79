/*
 * Keeps a heap-allocated list of heap-allocated points and frees both together. Points are copied
 * on the way in and out, so callers never hold a pointer into the list; setControlPoints alone
 * adopts memory made elsewhere, and copyWithZone uses it to install its copies.
 */
#include "engine/CCPointArray.h"

#include <algorithm>
#include <cassert>

namespace engine {

CCPointArray::CCPointArray() : m_pControlPoints(new std::vector<CCPoint*>()) {}

CCPointArray* CCPointArray::create(unsigned int capacity) {
    CCPointArray* array = new CCPointArray();
    array->m_pControlPoints->reserve(capacity);
    array->autorelease();
    return array;
}

CCPointArray::~CCPointArray() {
    freePoints();
}

void CCPointArray::freePoints() {
    for (CCPoint* point : *m_pControlPoints) delete point;
    delete m_pControlPoints;
    // Null lasts only until setControlPoints stores the new list, or the destructor ends.
    m_pControlPoints = nullptr;
}

void CCPointArray::setControlPoints(std::vector<CCPoint*>* controlPoints) {
    assert(controlPoints != nullptr);
    freePoints();
    m_pControlPoints = controlPoints;
}

void CCPointArray::addControlPoint(const CCPoint& point) {
    m_pControlPoints->push_back(new CCPoint(point));
}

void CCPointArray::insertControlPoint(const CCPoint& point, unsigned int index) {
    assert(index <= count());
    m_pControlPoints->insert(m_pControlPoints->begin() + index, new CCPoint(point));
}

CCPoint CCPointArray::getControlPointAtIndex(unsigned int index) const {
    // On an empty list count() - 1 would wrap round to the largest unsigned value. With 3 points,
    // index 7 reads point 2.
    assert(count() > 0);
    return *(*m_pControlPoints)[std::min(index, count() - 1)];
}

unsigned int CCPointArray::count() const {
    return static_cast<unsigned int>(m_pControlPoints->size());
}

CCObject* CCPointArray::copyWithZone(CCZone*) {
    std::vector<CCPoint*>* points = new std::vector<CCPoint*>();
    points->reserve(m_pControlPoints->size());
    for (const CCPoint* point : *m_pControlPoints) points->push_back(new CCPoint(*point));
    CCPointArray* copy = new CCPointArray();
    // Also frees the empty list the constructor made.
    copy->setControlPoints(points);
    return copy;
}

}  // namespace engine

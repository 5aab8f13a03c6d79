// A reference-counted, ordered list of points. The game keeps tile
// coordinates in it: the region map's neighbour lists, its loading scene and
// its tile-map grid.
#pragma once

#include <vector>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {

class CCPointArray : public CCObject {
public:
    // Creation: autoreleased and empty; capacity only reserves room.
    static CCPointArray* create(unsigned int capacity = 0);
    ~CCPointArray() override;

    // Changes: each stores a copy of the point.
    void addControlPoint(const CCPoint& point);
    // Before the point at index; index == count() appends.
    void insertControlPoint(const CCPoint& point, unsigned int index);
    // Frees the current points and takes over the given list.
    void setControlPoints(std::vector<CCPoint*>* controlPoints);

    // Queries
    // The point at min(index, count() - 1); the array must not be empty.
    CCPoint getControlPointAtIndex(unsigned int index) const;
    unsigned int count() const;

    // A new array (not autoreleased) with copies of all points.
    CCObject* copyWithZone(CCZone* zone) override;

private:
    CCPointArray();
    void freePoints();

    std::vector<CCPoint*>* m_pControlPoints;  // owned list of owned points; never null
};

}  // namespace engine

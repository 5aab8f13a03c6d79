// An object array kept in ascending order of its elements' ids (elements
// carry the CCSortableObject face). The table view keeps its visible cells
// in one, ordered by row, so that cells leaving the view are at its ends.
#pragma once

#include "engine/CCArray.h"

namespace engine {
namespace extension {

class CCSortableObject;

class CCArrayForObjectSorting : public CCArray {
public:
    // Queries: the position where object belongs (an equal id's position,
    // else the first larger id's, else the count); CC_INVALID_INDEX for null.
    unsigned int indexOfSortedObject(CCSortableObject* object);
    // The element with that id; null when none.
    CCSortableObject* objectWithObjectID(unsigned int objectID);

    // Changes: an equal id is not merged, the new object goes in front.
    void insertSortedObject(CCSortableObject* object);
    // Removes the element at object's place when its id is object's.
    void removeSortedObject(CCSortableObject* object);

private:
    // The sortable face of the element at index; null when it has none.
    CCSortableObject* sortableAt(unsigned int index) const;
};

}  // namespace extension
}  // namespace engine

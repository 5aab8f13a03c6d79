/*
 * Keeps the array in ascending id order by sending insertion, lookup and removal through one
 * linear search for a position. That search relies on the order already holding, so elements
 * should enter only through the sorted insertion. Lookup and removal then check the id at the
 * position, since the search also stops at a larger one.
 */
#include "engine/extensions/CCArrayForObjectSorting.h"

#include "engine/extensions/CCSortableObject.h"
#include "engine/extensions/CCSortedObject.h"

namespace engine {
namespace extension {

CCSortableObject* CCArrayForObjectSorting::sortableAt(unsigned int index) const {
    return dynamic_cast<CCSortableObject*>(objectAtIndex(index));
}

unsigned int CCArrayForObjectSorting::indexOfSortedObject(CCSortableObject* object) {
    if (object == nullptr) {
        return CC_INVALID_INDEX;
    }
    const unsigned int wanted = object->getObjectID();
    unsigned int previous = 0;
    unsigned int index = 0;
    for (; index < count(); ++index) {
        CCSortableObject* element = sortableAt(index);
        if (element == nullptr) {
            break;
        }
        const unsigned int current = element->getObjectID();
        // With ids 2, 5 and 9, a wanted 6 stops at index 2, because 5 <= 6 < 9. previous starts at
        // 0, so an id below the first stops at index 0.
        if (wanted == current || (wanted >= previous && wanted < current)) {
            break;
        }
        previous = current;
    }
    return index;
}

CCSortableObject* CCArrayForObjectSorting::objectWithObjectID(unsigned int objectID) {
    if (count() == 0) {
        return nullptr;
    }
    // The search takes an object, so a temporary one carries the id.
    auto* probe = new CCSortedObject();
    probe->setObjectID(objectID);
    const unsigned int index = indexOfSortedObject(probe);
    probe->release();
    if (index < count()) {
        CCSortableObject* found = sortableAt(index);
        if (found != nullptr && found->getObjectID() == objectID) {
            return found;
        }
    }
    return nullptr;
}

void CCArrayForObjectSorting::insertSortedObject(CCSortableObject* object) {
    // This cast also turns a null object into null.
    auto* asObject = dynamic_cast<CCObject*>(object);
    if (asObject == nullptr) {
        return;
    }
    insertObject(asObject, indexOfSortedObject(object));
}

void CCArrayForObjectSorting::removeSortedObject(CCSortableObject* object) {
    if (count() == 0 || object == nullptr) {
        return;
    }
    const unsigned int index = indexOfSortedObject(object);
    if (index < count()) {
        CCSortableObject* found = sortableAt(index);
        if (found != nullptr && found->getObjectID() == object->getObjectID()) {
            removeObjectAtIndex(index);
        }
    }
}

}  // namespace extension
}  // namespace engine

// The face of objects kept in a list ordered by an unsigned id: table cells
// (whose id is their row) and the probe used to look a row up.
#pragma once

namespace engine {
namespace extension {

class CCSortableObject {
public:
    virtual ~CCSortableObject() = default;

    virtual void setObjectID(unsigned int objectID) = 0;
    virtual unsigned int getObjectID() = 0;
};

}  // namespace extension
}  // namespace engine

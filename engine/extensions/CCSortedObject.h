// A bare id holder: the probe with which the table view searches its list
// of cells by row index.
#pragma once

#include "engine/CCObject.h"
#include "engine/extensions/CCSortableObject.h"

namespace engine {
namespace extension {

class CCSortedObject : public CCObject, public CCSortableObject {
public:
    CCSortedObject() : m_uObjectID(0) {}

    void setObjectID(unsigned int objectID) override { m_uObjectID = objectID; }
    unsigned int getObjectID() override { return m_uObjectID; }

private:
    unsigned int m_uObjectID;  // the id searched for
};

}  // namespace extension
}  // namespace engine

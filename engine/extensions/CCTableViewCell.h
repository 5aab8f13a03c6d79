// One row's node in a table view. The list screens derive their rows from
// it and fill them in the data source; the table sets the row index and
// recycles cells whose rows scroll out of view.
#pragma once

#include "engine/CCNode.h"
#include "engine/extensions/CCSortableObject.h"

namespace engine {
namespace extension {

class CCTableViewCell : public CCNode, public CCSortableObject {
public:
    CCTableViewCell() : m_uIdx(0) {}
    static CCTableViewCell* create();

    // The row shown; CC_INVALID_INDEX (all bits) after reset.
    unsigned int getIdx() const { return m_uIdx; }
    void setIdx(unsigned int idx) { m_uIdx = idx; }
    void reset() { m_uIdx = 0xffffffffu; }

    // The sortable face reads and writes the same row index.
    void setObjectID(unsigned int objectID) override { m_uIdx = objectID; }
    unsigned int getObjectID() override { return m_uIdx; }

private:
    unsigned int m_uIdx;  // row index; all bits set = none
};

}  // namespace extension
}  // namespace engine

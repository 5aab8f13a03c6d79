// A boxed bool, so that flags can be stored in arrays and dictionaries
// (property lists, the engine configuration).
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCBool : public CCObject {
public:
    explicit CCBool(bool value) : m_value(value) {}

    // Creation: an autoreleased box.
    static CCBool* create(bool value);

    bool getValue() const { return m_value; }

    void acceptVisitor(CCDataVisitor& visitor) override;

private:
    bool m_value;  // the boxed value
};

}  // namespace engine

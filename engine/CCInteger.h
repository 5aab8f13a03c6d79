// A boxed int, so that numbers can be stored in arrays and dictionaries:
// dictionary keys listed by allKeys, configuration values, faction id lists.
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCInteger : public CCObject {
public:
    explicit CCInteger(int value) : m_value(value) {}

    // Creation: an autoreleased box.
    static CCInteger* create(int value);

    int getValue() const { return m_value; }

    void acceptVisitor(CCDataVisitor& visitor) override;

private:
    int m_value;  // the boxed value
};

}  // namespace engine

// A boxed double for containers; the engine configuration reads it as a
// number setting.
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCDouble : public CCObject {
public:
    explicit CCDouble(double value) : m_value(value) {}

    // Creation: an autoreleased box.
    static CCDouble* create(double value);

    double getValue() const { return m_value; }

    void acceptVisitor(CCDataVisitor& visitor) override;

private:
    double m_value;  // the boxed value
};

}  // namespace engine

// A boxed float for containers; the engine configuration recognises it
// among stored values.
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCFloat : public CCObject {
public:
    explicit CCFloat(float value) : m_value(value) {}

    // Creation: an autoreleased box.
    static CCFloat* create(float value);

    float getValue() const { return m_value; }

    void acceptVisitor(CCDataVisitor& visitor) override;

private:
    float m_value;  // the boxed value
};

}  // namespace engine

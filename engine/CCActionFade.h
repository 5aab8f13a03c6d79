// Fades a node in (opacity to 255) or out (to 0). Only nodes with colour and
// opacity (CCRGBAProtocol) change; any other node just waits out the time.
#pragma once

#include "engine/CCActionInterval.h"

namespace engine {

class CCFadeIn : public CCActionInterval {
public:
    // Creation
    static CCFadeIn* create(float duration);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;  // a fade-out
};

class CCFadeOut : public CCActionInterval {
public:
    // Creation
    static CCFadeOut* create(float duration);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;  // a fade-in
};

}  // namespace engine

// Turns a node: to an angle (the shorter way round) or by an angle. Angles
// are in degrees, x and y rotations separately (a plain rotation sets both).
#pragma once

#include "engine/CCActionInterval.h"

namespace engine {

class CCRotateTo : public CCActionInterval {
public:
    CCRotateTo();

    // Creation: both rotations go to angle.
    static CCRotateTo* create(float duration, float angle);
    virtual bool initWithDuration(float duration, float angleX, float angleY);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

private:
    float m_endAngleX, m_startAngleX, m_diffAngleX;  // degrees
    float m_endAngleY, m_startAngleY, m_diffAngleY;  // degrees
};

class CCRotateBy : public CCActionInterval {
public:
    CCRotateBy();

    // Creation: one angle turns both rotations.
    static CCRotateBy* create(float duration, float angle);
    static CCRotateBy* create(float duration, float angleX, float angleY);
    bool initWithDuration(float duration, float angleX, float angleY);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;  // by the negated angles

private:
    float m_angleX, m_startAngleX;  // degrees
    float m_angleY, m_startAngleY;  // degrees
};

}  // namespace engine

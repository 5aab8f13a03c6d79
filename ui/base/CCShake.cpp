/*
 * Moves a node to a random offset from its stored start position on each update, so offsets never
 * add up from frame to frame.
 */
#include "ui/base/CCShake.h"

#include <cstdlib>

#include "engine/CCNode.h"

namespace {

// rand() scaled by 2^-31 into [0, 1).
float unitDraw() {
    return static_cast<float>(std::rand()) * 4.656612873077393e-10f;
}

}  // namespace

CCShake* CCShake::create(float duration, float strength) {
    return createWithStrength(duration, strength, strength);
}

CCShake* CCShake::createWithStrength(float duration, float strengthX, float strengthY) {
    auto* shake = new CCShake();
    if (!shake->initWithDuration(duration)) {
        // Deleted directly, as autorelease comes only after a successful init.
        delete shake;
        return nullptr;
    }
    shake->m_strengthX = strengthX;
    shake->m_strengthY = strengthY;
    shake->autorelease();
    return shake;
}

void CCShake::startWithTarget(engine::CCNode* target) {
    CCActionInterval::startWithTarget(target);
    const engine::CCPoint& start = target->getPosition();
    m_startX = start.x;
    m_startY = start.y;
}

void CCShake::update(float t) {
    // Two draws of the system generator, x first: the engine's unseeded
    // source, never the game's own.
    const float u = unitDraw();
    const float v = unitDraw();
    // Maps a draw from [0, 1) to [-strength, strength) and scales it by progress: u 0.75, strength
    // 8 and t 0.5 give (12 - 8) * 0.5 = 2 points.
    const float dx = (u * 2 * m_strengthX - m_strengthX) * t;
    const float dy = (v * 2 * m_strengthY - m_strengthY) * t;
    m_target->setPosition(engine::CCPoint(m_startX + dx, m_startY + dy));
}

void CCShake::stop() {
    CCActionInterval::stop();
}

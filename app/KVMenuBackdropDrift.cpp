/*
 * Moves a backdrop by running an endless loop of moves on an empty node and copying that node's
 * position, rounded to whole pixels, to the backdrop. initWithBackdrop() retains the backdrop,
 * notes where it stands and starts the loop and the per-frame update. Each update() starts again
 * from the noted place, so rounding errors do not add up.
 */
#include "app/KVMenuBackdropDrift.h"

#include <cmath>

#include "engine/CCActionEase.h"
#include "engine/CCActionMove.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSequence.h"

using engine::CCPoint;

namespace {

// The moves of the loop; they sum to zero, so the backdrop never wanders off.
struct BackdropMove {
    float seconds;
    float dx;
    float dy;
};
// Each line of four sums to zero by itself, in x (40 - 20 - 40 + 20) as in y, so a changed move
// needs its opposite elsewhere. One round takes 52 seconds of moves and eight pauses of 1.2, or
// 61.6 seconds.
const BackdropMove kBackdropMoves[] = {{8, 40, -20}, {7, -20, 40}, {6, -40, 20}, {5, 20, -40},
                                       {8, 30, -50}, {7, -20, 40}, {6, -20, 20}, {5, 10, -10}};
constexpr float kBackdropPause = 1.2f;

engine::CCAction* backdropLoop() {
    engine::CCSequence* loop = nullptr;
    for (const BackdropMove& move : kBackdropMoves) {
        engine::CCSequence* step = engine::CCSequence::createWithTwoActions(
            engine::CCEaseIn::create(engine::CCMoveBy::create(move.seconds, CCPoint(move.dx, move.dy)), 1),
            engine::CCDelayTime::create(kBackdropPause));
        loop = loop != nullptr ? engine::CCSequence::createWithTwoActions(loop, step) : step;
    }
    return engine::CCRepeatForever::create(loop);
}

// The nearest whole pixel of a length in points.
float toWholePixel(float points, float pixelsPerPoint) {
    // With 1.5 pixels to the point, 10.3 points are 15.45 pixels, which round to 15 and give 10
    // points. The scale must not be zero; update() puts 1 in its place.
    return std::round(points * pixelsPerPoint) / pixelsPerPoint;
}

}  // namespace

KVMenuBackdropDrift* KVMenuBackdropDrift::create(engine::CCNode* backdrop) {
    auto* drift = new KVMenuBackdropDrift();
    if (!drift->initWithBackdrop(backdrop)) {
        delete drift;
        return nullptr;
    }
    drift->autorelease();
    return drift;
}

KVMenuBackdropDrift::~KVMenuBackdropDrift() {
    if (m_backdrop != nullptr) {
        m_backdrop->release();
    }
}

bool KVMenuBackdropDrift::initWithBackdrop(engine::CCNode* backdrop) {
    if (backdrop == nullptr || !init()) {
        return false;
    }
    m_backdrop = backdrop;
    m_backdrop->retain();
    m_home = backdrop->getPosition();
    // The loop moves this node from its own starting position of zero. Placing the node elsewhere
    // would shift the backdrop by the same amount.
    runAction(backdropLoop());
    scheduleUpdate();
    return true;
}

void KVMenuBackdropDrift::update(float) {
    engine::CCEGLViewProtocol* view = engine::CCDirector::sharedDirector()->getOpenGLView();
    const float scaleX = view != nullptr && view->getScaleX() > 0 ? view->getScaleX() : 1;
    const float scaleY = view != nullptr && view->getScaleY() > 0 ? view->getScaleY() : 1;
    const CCPoint glide = getGlide();
    m_backdrop->setPosition(
        CCPoint(m_home.x + toWholePixel(glide.x, scaleX), m_home.y + toWholePixel(glide.y, scaleY)));
}

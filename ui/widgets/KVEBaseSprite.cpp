/*
 * Walks a figure along a tile path by chaining actions on its drawn node. walkPath turns the
 * search result into a list of steps, and walkNextStep takes one step per call: it asks the
 * subclass for the tile, starts the move and has itself called again when the move is done. A walk
 * that is not replaced by a new one finishes in endWalk, which clears the moving flag, runs the
 * subclass hook and then tells the map. The tile fields and the node's position are separate
 * state: during a move the tile can already be the next one while the picture is still on its way.
 * init must run before any walk, because it makes the path list.
 */
#include "ui/widgets/KVEBaseSprite.h"

#include <cmath>

#include "engine/RetainedSlot.h"
#include "engine/CCAction.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCSequence.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/activity/KVERegionMap.h"
#include "rules/path/KVEShortestPathStep.h"

using engine::CCArray;
using engine::CCPoint;

namespace {

// In seconds: a path of 5 tiles takes 5 * 0.336 = 1.68 s.
constexpr float kDefaultStepDuration = 0.336f;
// Tag of the actions that carry a walk on the node, so a new walk can
// take over from one under way.
constexpr int kWalkActionTag = 4601;

}  // namespace

// The map is left alone here because the sprite holds no reference to it.
KVEBaseSprite::~KVEBaseSprite() {
    if (m_node != nullptr) m_node->release();
    if (m_userListA != nullptr) m_userListA->release();
    if (m_userListB != nullptr) m_userListB->release();
    if (m_path != nullptr) m_path->release();
}

// The setters take the references that keep the new lists alive. The duration comes from a virtual
// call, so a subclass can have its own default speed.
bool KVEBaseSprite::init() {
    setUserListA(CCArray::create());
    setUserListB(CCArray::create());
    setPath(CCArray::create());
    m_stepDuration = defaultStepDuration();
    return true;
}

// Properties -----------------------------------------------------------------

int KVEBaseSprite::getTileX() {
    return m_tileX;
}
void KVEBaseSprite::setTileX(int tileX) {
    m_tileX = tileX;
}
int KVEBaseSprite::getTileY() {
    return m_tileY;
}
void KVEBaseSprite::setTileY(int tileY) {
    m_tileY = tileY;
}
int KVEBaseSprite::getUserInt() {
    return m_userInt;
}
void KVEBaseSprite::setUserInt(int value) {
    m_userInt = value;
}
std::string KVEBaseSprite::getName() {
    return m_name;
}
void KVEBaseSprite::setName(const std::string& name) {
    m_name = name;
}
int KVEBaseSprite::getSpriteId() {
    return m_spriteId;
}
void KVEBaseSprite::setSpriteId(int spriteId) {
    m_spriteId = spriteId;
}
KVERegionMap* KVEBaseSprite::getMap() {
    return m_map;
}
void KVEBaseSprite::setMap(KVERegionMap* map) {
    m_map = map;
}
spine::SkeletonAnimation* KVEBaseSprite::getNode() {
    return m_node;
}

// The new node is retained before the old one is released, so passing the node already held cannot
// destroy it in between.
void KVEBaseSprite::setNode(spine::SkeletonAnimation* node) {
    if (node != nullptr) node->retain();
    if (m_node != nullptr) m_node->release();
    m_node = node;
}

bool KVEBaseSprite::isMoving() {
    return m_moving;
}
void KVEBaseSprite::setMoving(bool moving) {
    m_moving = moving;
}
bool KVEBaseSprite::getUserFlag() {
    return m_userFlag;
}
void KVEBaseSprite::setUserFlag(bool flag) {
    m_userFlag = flag;
}
int KVEBaseSprite::getUserValue() {
    return m_userValue;
}
void KVEBaseSprite::setUserValue(int value) {
    m_userValue = value;
}
int KVEBaseSprite::getUserIndexA() {
    return m_userIndexA;
}
void KVEBaseSprite::setUserIndexA(int index) {
    m_userIndexA = index;
}
int KVEBaseSprite::getUserIndexB() {
    return m_userIndexB;
}
void KVEBaseSprite::setUserIndexB(int index) {
    m_userIndexB = index;
}
CCArray* KVEBaseSprite::getUserListA() {
    return m_userListA;
}
void KVEBaseSprite::setUserListA(CCArray* list) {
    engine::replaceRetained(m_userListA, list);
}
CCArray* KVEBaseSprite::getUserListB() {
    return m_userListB;
}
void KVEBaseSprite::setUserListB(CCArray* list) {
    engine::replaceRetained(m_userListB, list);
}
CCArray* KVEBaseSprite::getPath() {
    return m_path;
}
void KVEBaseSprite::setPath(CCArray* path) {
    engine::replaceRetained(m_path, path);
}
int KVEBaseSprite::getPathLength() {
    return m_pathLength;
}
void KVEBaseSprite::setPathLength(int length) {
    m_pathLength = length;
}
bool KVEBaseSprite::getKeepWalking() {
    return m_keepWalking;
}
void KVEBaseSprite::setKeepWalking(bool keepWalking) {
    m_keepWalking = keepWalking;
}
bool KVEBaseSprite::getWalkStarted() {
    return m_walkStarted;
}
void KVEBaseSprite::setWalkStarted(bool started) {
    m_walkStarted = started;
}
float KVEBaseSprite::getStepDuration() {
    return m_stepDuration;
}
void KVEBaseSprite::setStepDuration(float seconds) {
    m_stepDuration = seconds;
}
float KVEBaseSprite::defaultStepDuration() {
    return kDefaultStepDuration;
}

// Geometry and tiles -------------------------------------------------------------

float KVEBaseSprite::squaredDistance(const CCPoint& a, const CCPoint& b) {
    // No root is taken, so compare the result with a squared range: (1,1) to (4,5) gives 9 + 16 =
    // 25, a distance of 5.
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return dx * dx + dy * dy;
}

// A straight-line distance, not a count of tiles walked: positions one apart on both axes give
// 1.41, returned as 2, while 3 and 4 apart give exactly 5.
int KVEBaseSprite::stepDistance(KVEShortestPathStep* stepA, KVEShortestPathStep* stepB) {
    const CCPoint a = stepA->getPosition();
    const CCPoint b = stepB->getPosition();
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy)));
}

// Without a map no tile counts as walkable.
bool KVEBaseSprite::isWalkableTile(const CCPoint& tile) {
    return m_map != nullptr && m_map->isTileWithinMap(tile, false);
}

// Null when there is no map, so callers must check before reading the list.
engine::CCPointArray* KVEBaseSprite::walkableNeighbours(const CCPoint& tile) {
    return m_map != nullptr ? m_map->passableNeighbours(tile) : nullptr;
}

// Walking ------------------------------------------------------------------------

void KVEBaseSprite::walkPath(KVEShortestPathStep* lastStep) {
    // Only the tagged walk is stopped; other actions on the node run on. Left running, the old
    // walk's callback would take steps off the new path as well.
    if (m_node != nullptr) m_node->stopActionByTag(kWalkActionTag);
    m_path->removeAllObjects();
    // The start tile has no parent and is not walked.
    for (KVEShortestPathStep* step = lastStep; step != nullptr && step->getParent() != nullptr;
         step = step->getParent()) {
        // Parents lead from the goal back to the start, so inserting at the front restores walking
        // order: for A, B, C with C last, C goes in, then B before it, and A ends the loop. A null
        // lastStep leaves the path empty, and the walk ends at its first step.
        m_path->insertObject(step, 0);
    }
    // The state is set before the action is run: without a node runWalkAction ends the walk on the
    // spot, and setting the flag afterwards would leave the figure marked as moving.
    m_moving = true;
    m_pathLength = static_cast<int>(m_path->count());
    m_keepWalking = true;
    m_walkStarted = true;
    runWalkAction(engine::CCCallFunc::create(this, callfunc_selector(KVEBaseSprite::walkNextStep)));
}

void KVEBaseSprite::walkNextStep() {
    // An empty path is the normal arrival: three steps mean four calls, the last of which ends the
    // walk. In the other cases the steps left stay in the list until the next walkPath clears it.
    if (m_path->count() == 0 || canWalk() == 0 || !m_keepWalking || m_node == nullptr) {
        endWalk();
        return;
    }
    auto* step = static_cast<KVEShortestPathStep*>(m_path->objectAtIndex(0));
    const CCPoint tile = step->getPosition();
    // The subclass is asked before the picture moves, so a refused tile is never walked onto even
    // in part.
    if (!tryEnterTile(tile, m_spriteId)) {
        // Refused: the figure stays where it is and gives up the rest.
        m_path->removeAllObjects();
        // Only a refusal puts the step duration back to the default; after other endings a changed
        // speed stays for the next walk.
        m_node->setAnimation(0, "Stand", true);
        m_stepDuration = defaultStepDuration();
        endWalk();
        return;
    }
    // With no map to convert the tile, the move goes to where the node already is, so the step
    // still takes its time.
    const CCPoint target = m_map != nullptr ? m_map->tileToPosition(tile) : m_node->getPosition();
    // The duration is read anew for each step, so a change during a walk takes effect from the
    // next tile.
    runWalkAction(engine::CCSequence::create(
        engine::CCMoveTo::create(m_stepDuration, target),
        engine::CCCallFunc::create(this, callfunc_selector(KVEBaseSprite::walkNextStep)), nullptr));
    m_path->removeObjectAtIndex(0);
}

// The flag is cleared first, so the hook sees a figure at rest. The map is told the tile held
// after the hook has run, whether the walk arrived, was refused or was stopped.
void KVEBaseSprite::endWalk() {
    m_moving = false;
    onWalkEnded();
    if (m_map != nullptr) {
        m_map->spriteArrived(CCPoint(static_cast<float>(m_tileX), static_cast<float>(m_tileY)), m_spriteId);
    }
}

void KVEBaseSprite::runWalkAction(engine::CCAction* action) {
    // With no node there is nothing to run the callback that would end the walk, so it is ended
    // here.
    if (m_node == nullptr) {
        endWalk();
        return;
    }
    // The tag sits on the whole sequence, so stopping it cancels both the move and the callback
    // that follows.
    action->setTag(kWalkActionTag);
    m_node->runAction(action);
}

void KVEBaseSprite::onWalkEnded() {}

// The drawn node -----------------------------------------------------------------

void KVEBaseSprite::hide() {
    if (m_node != nullptr) m_node->setVisible(false);
}

CCPoint KVEBaseSprite::getTilePosition() {
    return CCPoint(static_cast<float>(m_tileX), static_cast<float>(m_tileY));
}

// Without a node this is a default point, which callers cannot tell from a real position of the
// same value.
CCPoint KVEBaseSprite::getNodePosition() {
    return m_node != nullptr ? m_node->getPosition() : CCPoint();
}

std::string KVEBaseSprite::className() {
    return "KVEBaseSprite";
}

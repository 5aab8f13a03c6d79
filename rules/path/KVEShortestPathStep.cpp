/*
 * Makes the nodes of a path search, which carry position, scores, depth, id and parent link for
 * the search to fill in, and compares them by position alone.
 */
#include "rules/path/KVEShortestPathStep.h"

#include <ostream>

// The autorelease pool owns the new node, so a caller that keeps it must retain it.
KVEShortestPathStep* KVEShortestPathStep::create(const engine::CCPoint& position) {
    auto* step = new KVEShortestPathStep();
    step->initWithPosition(position);
    step->autorelease();
    return step;
}

bool KVEShortestPathStep::initWithPosition(const engine::CCPoint& position) {
    m_position = position;
    m_gScore = 0;
    m_hScore = 0.0;
    m_depth = 0;
    m_parent = nullptr;
    return true;
}

bool KVEShortestPathStep::isEqual(const engine::CCObject* other) {
    const auto* step = dynamic_cast<const KVEShortestPathStep*>(other);
    // The cast gives null for a null pointer and for another class, so one check covers both.
    return step != nullptr && m_position.equals(step->m_position);
}

engine::CCPoint KVEShortestPathStep::getPosition() {
    return m_position;
}

void KVEShortestPathStep::setPosition(const engine::CCPoint& position) {
    m_position = position;
}

int KVEShortestPathStep::getGScore() {
    return m_gScore;
}

void KVEShortestPathStep::setGScore(int gScore) {
    m_gScore = gScore;
}

double KVEShortestPathStep::getHScore() {
    return m_hScore;
}

void KVEShortestPathStep::setHScore(double hScore) {
    m_hScore = hScore;
}

int KVEShortestPathStep::getDepth() {
    return m_depth;
}

void KVEShortestPathStep::setDepth(int depth) {
    m_depth = depth;
}

KVEShortestPathStep* KVEShortestPathStep::getParent() {
    return m_parent;
}

void KVEShortestPathStep::setParent(KVEShortestPathStep* parent) {
    m_parent = parent;
}

int KVEShortestPathStep::getId() {
    return m_id;
}

void KVEShortestPathStep::setId(int id) {
    m_id = id;
}

int KVEShortestPathStep::getFScore() {
    // With g = 3 and h = 1.9 this gives 4, so nodes whose sums differ by a fraction can tie.
    return static_cast<int>(static_cast<double>(m_gScore) + m_hScore);
}

void KVEShortestPathStep::describe(std::ostream& out) {
    out << "[AI] pos=" << m_position.x << "," << m_position.y;
}

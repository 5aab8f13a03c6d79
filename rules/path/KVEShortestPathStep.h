// One node of the game's shortest-path searches: the gate route between
// quadrants (its position holds the quadrant id twice) and the tile paths
// that walking figures follow. Nodes are autoreleased and kept alive by the
// search's lists; a node's parent link is a plain pointer.
#pragma once

#include <iosfwd>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

class KVEShortestPathStep : public engine::CCObject {
public:
    // Creation: an autoreleased node at the position, with no parent and
    // every score 0; the caller sets the id.
    static KVEShortestPathStep* create(const engine::CCPoint& position);
    bool initWithPosition(const engine::CCPoint& position);

    // Equal to another node at an equal position; never to null or to an
    // object of another class.
    bool isEqual(const engine::CCObject* other) override;

    // Fields
    virtual engine::CCPoint getPosition();
    virtual void setPosition(const engine::CCPoint& position);
    virtual int getGScore();
    virtual void setGScore(int gScore);
    virtual double getHScore();
    virtual void setHScore(double hScore);
    virtual int getDepth();
    virtual void setDepth(int depth);
    virtual KVEShortestPathStep* getParent();
    virtual void setParent(KVEShortestPathStep* parent);
    virtual int getId();
    virtual void setId(int id);

    // Queries
    // g + h in double precision, truncated toward zero.
    int getFScore();
    // Writes "[AI] pos=x,y" for diagnostics.
    void describe(std::ostream& out);

private:
    KVEShortestPathStep() = default;

    engine::CCPoint m_position;               // the tile, or (id, id) for a quadrant
    int m_gScore = 0;                         // steps from the start
    double m_hScore = 0.0;                    // heuristic part
    int m_depth = 0;                          // steps when first reached
    KVEShortestPathStep* m_parent = nullptr;  // not retained; null for the start
    int m_id = 0;                             // the quadrant id
};

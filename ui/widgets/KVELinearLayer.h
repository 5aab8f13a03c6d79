// A layer that stacks nodes top-down with a fixed spacing and knows the
// height they will take before it is shown, so that a screen can size a
// scroll view or a frame around it first. Panels, hovers and detail panes
// queue their rows with addNode; the rows are placed when the layer enters
// the stage, hanging below its origin, earlier rows drawn above later ones.
#pragma once

#include "engine/CCLayer.h"

namespace engine {
class CCArray;
class CCNode;
}  // namespace engine

class KVELinearLayer : public engine::CCLayer {
public:
    // Creation: empty, spacing 10, anchored at its upper left.
    static KVELinearLayer* create();
    bool init() override;
    ~KVELinearLayer() override;

    // Layout state. nextZ counts down from 0 for each placed node; cursor is
    // the distance from the top to the bottom of what is placed, plus one
    // spacing; width and height are the content size; totalHeight is what
    // the queued nodes will take.
    virtual int getNextZ();
    virtual void setNextZ(int nextZ);
    virtual int getSpacing();
    virtual void setSpacing(int spacing);
    virtual int getCursor();
    virtual void setCursor(int cursor);
    virtual int getWidth();
    virtual void setWidth(int width);
    virtual int getHeight();
    virtual void setHeight(int height);
    virtual int getTotalHeight();
    virtual void setTotalHeight(int totalHeight);
    // The queued nodes (retained).
    virtual engine::CCArray* getNodes();
    virtual void setNodes(engine::CCArray* nodes);

    // Changes: queue a node and count its height; move the cursor down now.
    virtual void addNode(engine::CCNode* node);
    virtual void addSpace(int points);

    // Entering the stage the first time places the queued nodes.
    void onEnter() override;

protected:
    KVELinearLayer();
    // Grows the content width to cover a node ending at right.
    void widenTo(float right);
    // Content size from width and height.
    void applySize();

    int m_nextZ;        // z of the next placed node
    int m_spacing;      // gap above every node
    int m_cursor;       // placed depth plus one spacing
    int m_width;        // content width
    int m_height;       // content height
    int m_totalHeight;  // height the queued nodes will take

private:
    engine::CCArray* m_nodes;  // retained; queued nodes in order
};

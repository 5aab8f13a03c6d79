// The colour and opacity state shared by tintable nodes and layers: the
// values set on the node, the values displayed after a parent's cascade, and
// the rules by which colour and opacity cascade down the node tree.
// CCNodeRGBA and CCLayerRGBA hold one each and forward to it.
#pragma once

#include "engine/ccTypes.h"

namespace engine {

class CCNode;

class CCRGBAState {
public:
    CCRGBAState();

    // Queries.
    GLubyte displayedOpacity() const { return m_displayedOpacity; }
    GLubyte realOpacity() const { return m_realOpacity; }
    const ccColor3B& displayedColor() const { return m_displayedColor; }
    const ccColor3B& realColor() const { return m_realColor; }
    bool cascadeOpacity() const { return m_cascadeOpacityEnabled; }
    bool cascadeColor() const { return m_cascadeColorEnabled; }

    // Changes; owner is the node these values belong to (its parent and
    // children take part in the cascade).
    void setOpacity(CCNode* owner, GLubyte opacity);
    void updateDisplayedOpacity(CCNode* owner, GLubyte parentOpacity);
    void setColor(CCNode* owner, const ccColor3B& color);
    void updateDisplayedColor(CCNode* owner, const ccColor3B& parentColor);
    void setCascadeOpacity(bool enabled) { m_cascadeOpacityEnabled = enabled; }
    void setCascadeColor(bool enabled) { m_cascadeColorEnabled = enabled; }
    // Direct stores, for initialisers that set both values at once.
    void resetOpacity(GLubyte opacity) { m_displayedOpacity = m_realOpacity = opacity; }
    void resetColor(const ccColor3B& color) { m_displayedColor = m_realColor = color; }

private:
    GLubyte m_displayedOpacity;  // after the parent's cascade
    GLubyte m_realOpacity;       // as set on the node
    ccColor3B m_displayedColor;  // after the parent's cascade
    ccColor3B m_realColor;       // as set on the node
    bool m_cascadeColorEnabled;
    bool m_cascadeOpacityEnabled;
};

}  // namespace engine

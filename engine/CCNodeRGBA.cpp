/*
 * Forwards the colour and opacity interface of a node to one state object, m_rgba, which holds the
 * values and the cascade switches. The set and updateDisplayed calls also pass the node itself, so
 * the state can act on it; the getters and cascade switches need only the state.
 */
#include "engine/CCNodeRGBA.h"

namespace engine {

CCNodeRGBA* CCNodeRGBA::create() {
    auto* node = new CCNodeRGBA();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool CCNodeRGBA::init() {
    if (!CCNode::init()) {
        return false;
    }
    // A repeated init puts colour, opacity and cascade flags back to their defaults.
    m_rgba = CCRGBAState();
    return true;
}

GLubyte CCNodeRGBA::getOpacity() {
    return m_rgba.realOpacity();
}

GLubyte CCNodeRGBA::getDisplayedOpacity() {
    return m_rgba.displayedOpacity();
}

void CCNodeRGBA::setOpacity(GLubyte opacity) {
    // Stores the node's own opacity; getDisplayedOpacity reads a separate value.
    m_rgba.setOpacity(this, opacity);
}

void CCNodeRGBA::updateDisplayedOpacity(GLubyte parentOpacity) {
    m_rgba.updateDisplayedOpacity(this, parentOpacity);
}

bool CCNodeRGBA::isCascadeOpacityEnabled() {
    return m_rgba.cascadeOpacity();
}

void CCNodeRGBA::setCascadeOpacityEnabled(bool enabled) {
    m_rgba.setCascadeOpacity(enabled);
}

const ccColor3B& CCNodeRGBA::getColor() {
    return m_rgba.realColor();
}

const ccColor3B& CCNodeRGBA::getDisplayedColor() {
    return m_rgba.displayedColor();
}

void CCNodeRGBA::setColor(const ccColor3B& color) {
    m_rgba.setColor(this, color);
}

void CCNodeRGBA::updateDisplayedColor(const ccColor3B& parentColor) {
    m_rgba.updateDisplayedColor(this, parentColor);
}

bool CCNodeRGBA::isCascadeColorEnabled() {
    return m_rgba.cascadeColor();
}

void CCNodeRGBA::setCascadeColorEnabled(bool enabled) {
    m_rgba.setCascadeColor(enabled);
}

}  // namespace engine

/*
 * Forwards the colour and opacity calls of a layer to one CCRGBAState member, which keeps the set
 * values, the displayed values and the cascade flags.
 */
#include "engine/CCLayerRGBA.h"

namespace engine {

CCLayerRGBA* CCLayerRGBA::create() {
    auto* layer = new CCLayerRGBA();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CCLayerRGBA::init() {
    if (!CCLayer::init()) {
        return false;
    }
    // A fresh state drops any colour, opacity or cascade flags from before, so a second init()
    // starts from the defaults.
    m_rgba = CCRGBAState();
    return true;
}

GLubyte CCLayerRGBA::getOpacity() {
    // The value as set; getDisplayedOpacity() gives the one to draw with.
    return m_rgba.realOpacity();
}

GLubyte CCLayerRGBA::getDisplayedOpacity() {
    return m_rgba.displayedOpacity();
}

void CCLayerRGBA::setOpacity(GLubyte opacity) {
    // The state is a plain value member, so it is handed the layer to work on with each change.
    m_rgba.setOpacity(this, opacity);
}

void CCLayerRGBA::updateDisplayedOpacity(GLubyte parentOpacity) {
    m_rgba.updateDisplayedOpacity(this, parentOpacity);
}

bool CCLayerRGBA::isCascadeOpacityEnabled() {
    return m_rgba.cascadeOpacity();
}

void CCLayerRGBA::setCascadeOpacityEnabled(bool enabled) {
    m_rgba.setCascadeOpacity(enabled);
}

const ccColor3B& CCLayerRGBA::getColor() {
    return m_rgba.realColor();
}

const ccColor3B& CCLayerRGBA::getDisplayedColor() {
    return m_rgba.displayedColor();
}

void CCLayerRGBA::setColor(const ccColor3B& color) {
    m_rgba.setColor(this, color);
}

void CCLayerRGBA::updateDisplayedColor(const ccColor3B& parentColor) {
    m_rgba.updateDisplayedColor(this, parentColor);
}

bool CCLayerRGBA::isCascadeColorEnabled() {
    return m_rgba.cascadeColor();
}

void CCLayerRGBA::setCascadeColorEnabled(bool enabled) {
    m_rgba.setCascadeColor(enabled);
}

}  // namespace engine

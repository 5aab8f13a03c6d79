// A layer that fills its rectangle with one colour: the dimming backdrops of
// the game's dialogs and the full-window colour of the fade transition.
#pragma once

#include "engine/CCBlendProtocol.h"
#include "engine/CCLayerRGBA.h"

namespace engine {

class CCLayerColor : public CCLayerRGBA, public CCBlendProtocol {
public:
    // Creation. create() is transparent black over the window.
    CCLayerColor();
    static CCLayerColor* create();
    static CCLayerColor* create(const ccColor4B& color);
    static CCLayerColor* create(const ccColor4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const ccColor4B& color, float width, float height);
    virtual bool initWithColor(const ccColor4B& color);  // window-sized

    // Blending.
    ccBlendFunc getBlendFunc() override;
    void setBlendFunc(ccBlendFunc blendFunc) override;

    // Colour: refreshes the vertex colours from the displayed values.
    virtual void updateColor();
    void setColor(const ccColor3B& color) override;
    void setOpacity(GLubyte opacity) override;

    // Size moves the rectangle's vertices at once.
    void setContentSize(const CCSize& size) override;
    void draw() override;
    void addToFrameSignature(CCFrameSignature* signature) override;

    // Queries: vertices (0, 0), (w, 0), (0, h), (w, h) and their colours.
    const ccVertex2F* getSquareVertices() const { return m_pSquareVertices; }
    const ccColor4F* getSquareColors() const { return m_pSquareColors; }

private:
    ccVertex2F m_pSquareVertices[4];  // rectangle corners
    ccColor4F m_pSquareColors[4];     // displayed colour per corner
    ccBlendFunc m_tBlendFunc;         // source and destination factors
};

}  // namespace engine

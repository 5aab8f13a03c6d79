// A layer with a colour and an opacity that can cascade to its children:
// the base of colour layers and of the game's tintable panels.
#pragma once

#include "engine/CCLayer.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCRGBAState.h"

namespace engine {

class CCLayerRGBA : public CCLayer, public CCRGBAProtocol {
public:
    // Creation: opaque white, no cascades.
    CCLayerRGBA() = default;
    static CCLayerRGBA* create();
    bool init() override;

    // Opacity.
    GLubyte getOpacity() override;
    GLubyte getDisplayedOpacity() override;
    void setOpacity(GLubyte opacity) override;
    void updateDisplayedOpacity(GLubyte parentOpacity) override;
    bool isCascadeOpacityEnabled() override;
    void setCascadeOpacityEnabled(bool enabled) override;

    // Colour.
    const ccColor3B& getColor() override;
    const ccColor3B& getDisplayedColor() override;
    void setColor(const ccColor3B& color) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    bool isCascadeColorEnabled() override;
    void setCascadeColorEnabled(bool enabled) override;

    // Premultiplied colour: not used by layers.
    void setOpacityModifyRGB(bool) override {}
    bool isOpacityModifyRGB() override { return false; }

protected:
    CCRGBAState m_rgba;  // colour, opacity and cascade flags
};

}  // namespace engine

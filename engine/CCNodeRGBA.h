// A node with a colour and an opacity that can cascade to its children: the
// base of sprites, labels and atlas nodes, and what fade and tint actions act
// on.
#pragma once

#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCRGBAState.h"

namespace engine {

class CCNodeRGBA : public CCNode, public CCRGBAProtocol {
public:
    // Creation.
    CCNodeRGBA() = default;
    static CCNodeRGBA* create();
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

    // Premultiplied colour: not used by plain nodes.
    void setOpacityModifyRGB(bool) override {}
    bool isOpacityModifyRGB() override { return false; }

protected:
    CCRGBAState m_rgba;  // colour, opacity and cascade flags
};

}  // namespace engine

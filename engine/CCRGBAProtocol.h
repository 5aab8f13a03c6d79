// The colour and opacity interface of nodes that can be tinted and faded:
// sprites, labels, colour layers, atlas nodes. Fade and tint actions and the
// cascading of colour and opacity from a parent go through it.
#pragma once

#include "engine/ccTypes.h"

namespace engine {

class CCRGBAProtocol {
public:
    virtual ~CCRGBAProtocol() = default;

    virtual void setColor(const ccColor3B& color) = 0;
    virtual const ccColor3B& getColor() = 0;
    virtual const ccColor3B& getDisplayedColor() = 0;
    virtual GLubyte getDisplayedOpacity() = 0;
    virtual GLubyte getOpacity() = 0;
    virtual void setOpacity(GLubyte opacity) = 0;
    virtual void setOpacityModifyRGB(bool value) = 0;
    virtual bool isOpacityModifyRGB() = 0;
    virtual bool isCascadeColorEnabled() = 0;
    virtual void setCascadeColorEnabled(bool enabled) = 0;
    virtual void updateDisplayedColor(const ccColor3B& parentColor) = 0;
    virtual bool isCascadeOpacityEnabled() = 0;
    virtual void setCascadeOpacityEnabled(bool enabled) = 0;
    virtual void updateDisplayedOpacity(GLubyte parentOpacity) = 0;
};

}  // namespace engine

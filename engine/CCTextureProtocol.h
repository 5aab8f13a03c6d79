// The interface of nodes that draw from one texture (sprites, batch nodes,
// atlas nodes, particles); it includes the blend interface.
#pragma once

#include "engine/CCBlendProtocol.h"

namespace engine {

class CCTexture2D;

class CCTextureProtocol : public CCBlendProtocol {
public:
    virtual CCTexture2D* getTexture() = 0;
    virtual void setTexture(CCTexture2D* texture) = 0;
};

}  // namespace engine

// The interface of nodes that draw with a blend function of their own
// (colour layers, sprites, atlas nodes, particles).
#pragma once

#include "engine/ccTypes.h"

namespace engine {

class CCBlendProtocol {
public:
    virtual ~CCBlendProtocol() = default;
    virtual void setBlendFunc(ccBlendFunc blendFunc) = 0;
    virtual ccBlendFunc getBlendFunc() = 0;
};

}  // namespace engine

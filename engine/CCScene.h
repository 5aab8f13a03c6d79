// The root node the director shows: sized to the window, it holds the layers
// of one screen. Transitions are scenes too.
#pragma once

#include "engine/CCNode.h"

namespace engine {

class CCScene : public CCNode {
public:
    // Creation: anchored at its centre, sized to the window.
    CCScene();
    static CCScene* create();
    bool init() override;
};

}  // namespace engine

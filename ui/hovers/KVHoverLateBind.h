// The base of the hovers that fill their box from game data on the first
// show (a faction, a talent, a compartment, the cargo hold, a list of
// items): the start they share, hidden, unbuilt and hanging from their upper
// left, and the framed box that holds a built stack of rows.
#pragma once

#include "ui/hovers/KVHover.h"

namespace engine {
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace engine

class KVELinearLayer;

class KVHoverLateBind : public KVHover {
public:
    // Hidden, unbuilt, anchored at its upper left.
    bool init() override;

protected:
    KVHoverLateBind() = default;

    // A hover just made, initialised with the arguments and autoreleased;
    // null (the hover deleted) when its init refuses.
    template <class Hover, class... Args>
    static Hover* started(Hover* hover, Args... args) {
        if (!hover->init(args...)) {
            delete hover;
            return nullptr;
        }
        hover->autorelease();
        return hover;
    }

    // The stack of rows framed in the hover's box (boxWidth wide, at least
    // 120 points of rows high, a 20-point margin) and added to the hover;
    // the box, or null when the package lacks its frame.
    engine::extension::CCScale9Sprite* frameStack(KVELinearLayer* stack, float boxWidth);
};

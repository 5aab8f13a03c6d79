// The target of menu items and buttons in the widget tests: receives their
// activations and records the sender of each, in order.
#pragma once

#include <vector>

#include "engine/CCObject.h"

class TapListener : public engine::CCObject {
public:
    void onTap(engine::CCObject* sender) { taps.push_back(sender); }

    std::vector<engine::CCObject*> taps;
};

// A toast: a short line of text on a dark plate that shows for a while,
// fades and removes itself. AppController shows Game Center news with it
// at the top of the screen; any screen can place one on a node of its own.
// One toast at a time per parent: a new one replaces the old.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCNode.h"

namespace platform {

class ToastView : public engine::CCNode {
public:
    static constexpr int kToastTag = 0x7057;  // the tag a toast has on its parent
    static constexpr float kFadeSeconds = 0.25f;

    // A toast of the text; null when its font cannot be loaded.
    static ToastView* create(const std::string& text);
    bool initWithText(const std::string& text);

    // Puts the toast on the parent (above everything), its top edge centred
    // on topCentre, for the given time before it fades out and leaves.
    void showOn(engine::CCNode* parent, const engine::CCPoint& topCentre, float seconds);

private:
    engine::CCSize plateSize_;  // the plate behind the text
};

}  // namespace platform

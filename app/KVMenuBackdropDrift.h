// The main menu's backdrop drift: the backdrop glides through a loop of
// slow moves for ever, shown at the nearest whole pixel of where the glide
// has brought it. Between whole pixels the window does not change, so the
// menu's frames are kept instead of repainting the full-window picture a
// fraction of a pixel further each frame. The node itself draws nothing; it
// carries the glide and places the backdrop each frame.
#pragma once

#include "engine/CCNode.h"
#include "engine/CCGeometry.h"

class KVMenuBackdropDrift : public engine::CCNode {
public:
    // A drift of the backdrop from where it stands now; the node must join
    // the backdrop's scene to run. Null for no backdrop.
    static KVMenuBackdropDrift* create(engine::CCNode* backdrop);
    ~KVMenuBackdropDrift() override;

    // Where the glide has brought the backdrop, from its starting place.
    engine::CCPoint getGlide() { return getPosition(); }

    void update(float delta) override;

private:
    bool initWithBackdrop(engine::CCNode* backdrop);

    engine::CCNode* m_backdrop = nullptr;  // retained
    engine::CCPoint m_home;                // the backdrop's starting place
};

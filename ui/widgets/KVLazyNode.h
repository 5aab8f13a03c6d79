// A box of a fixed size whose contents are made only once some of it shows
// in the scroll view that holds it: a pane with a card for each of
// thousands of contacts makes the cards in sight, not all of them. The box
// is checked as it enters the stage and before every frame until it fills
// (the view's place on the stage worked out once a frame for all its boxes);
// outside any scroll view it fills as it enters. It fills once: what it
// shows is made from what it was given, so a changed list makes new boxes.
#pragma once

#include <functional>

#include "engine/CCNode.h"

namespace engine::extension {
class CCScrollView;
}  // namespace engine::extension

class KVLazyNode : public engine::CCNode {
public:
    // Adds the contents to the box (of its content size, origin at its
    // lower left).
    using Fill = std::function<void(engine::CCNode* box)>;

    static KVLazyNode* create(const engine::CCSize& size, Fill fill);

    bool isFilled() const { return m_fill == nullptr; }
    // Fills the box now if any of it lies in its scroll view's window;
    // true once it is filled.
    bool fillIfShown();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    KVLazyNode() = default;
    engine::extension::CCScrollView* enclosingScrollView();
    // sharedSight: the view's place on the stage as first worked out this
    // frame for the boxes under it (the per-frame checks); else all anew.
    bool isInSight(bool sharedSight);
    bool fillIfInSight(bool sharedSight);

    Fill m_fill;  // empty once filled
    // The scroll view over the box, found as it enters the stage (not
    // retained: an ancestor while the box is on the stage); null outside any.
    engine::extension::CCScrollView* m_view = nullptr;
};

// Staging pieces that several staged cinematics share: the skip-all button
// of their picture steps, delayed and eased actions, a caption sized to the
// room it has, and speech bubbles kept inside the screen.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCMenuItem.h"

namespace engine {
class CCAction;
class CCActionInterval;
class CCFiniteTimeAction;
class CCNode;
}  // namespace engine

class KVCinemaBase;

class KVCinemaStaging {
public:
    // The skip-all button of a picture step: the "btn_minigameblue2" item
    // with its "Skip All" words, fading in over 0.5 s, in a menu of tag 9972
    // and touch priority -2049 at position on parent at z; withBar puts the
    // 312 x 58 menu bar behind it (one z below). The selector is called on scene.
    static void addSkipButton(KVCinemaBase* scene, engine::CCNode* parent, const engine::CCPoint& position,
                              bool withBar, int z, engine::SEL_MenuHandler selector);

    // The action after a delay.
    static engine::CCAction* after(float delay, engine::CCFiniteTimeAction* action);
    // A move by offset over duration, eased in at rate, starting after delay.
    static engine::CCAction* easedMove(float delay, float duration, const engine::CCPoint& offset, float rate);

    // The scale at which a one-line typewriter caption of the font kind shows
    // text at position with anchor: wanted, or less when the whole text
    // would not stay inside the scene's width with margin points to spare.
    static float captionScale(KVCinemaBase* scene, const std::string& text, int fontKind, float wanted,
                              const engine::CCPoint& position, const engine::CCPoint& anchor, float margin);

    // Places a typewriter caption so that the point anchor of its text
    // stands at position (the widget draws its line centred on its own
    // origin, half a line below where its anchor would put it).
    static void placeCaption(engine::CCNode* caption, const engine::CCPoint& position, const engine::CCPoint& anchor);

    // Moves a speech bubble (as KVCinemaBase::showFloatingBubble makes it)
    // so that its box lies inside the scene with margin points to spare; a
    // bubble that fits where it stands keeps its place.
    static void keepInside(engine::CCNode* bubble, const engine::CCSize& scene, float margin);
};

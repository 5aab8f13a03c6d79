// The result panel of a drawn card, as the expedition and the orbital
// operations show it: each line a sentence in its font beside its icon, laid
// top down and faded in one after another. The screens place the list in
// their panel and shrink it to fit.
#pragma once

#include <string>
#include <vector>

namespace engine {
class CCNode;
class CCFiniteTimeAction;
}  // namespace engine

struct KVResultLine {
    std::string text;
    std::string icon;  // a sprite frame; none when empty or unknown
    std::string font;
};

// The lines in a node whose origin is their top left: each sentence wraps at
// textWidth 60 points in, its icon (at most 50 points high) centred 30 in
// beside the sentence's middle; line n fades in after firstDelay + n *
// lineStep, over lineStep. height is the lines' whole height.
engine::CCNode* layOutResultLines(const std::vector<KVResultLine>& lines, float textWidth, float firstDelay,
                                  float lineStep, float& height);

// The reveal's timings in seconds: the other cards fading one after another,
// the drawn card's move to the first place, the panel's and its lines' fade,
// and the wait before the screen goes on.
struct KVResultPanelTimes {
    float fadeStep;
    float fadeOut;
    float moveDelay;
    float move;
    float panelDelay;
    float panelFade;
    float lineStep;
    float endWait;
};
// The timings at the normal card speed, or at the doubled one.
const KVResultPanelTimes& resultPanelTimes(bool doubleSpeed);

// A fade-in that starts after delay.
engine::CCFiniteTimeAction* resultFadeInAfter(float delay, float fade);

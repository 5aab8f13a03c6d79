// The result panel of a drawn card, as the expedition and the orbital
// operations show it: each line a sentence in its font beside its icon, laid
// top down and faded in one after another. The screens place the list in
// their panel and shrink it to fit.
#pragma once

#include <string>
#include <vector>

namespace engine {
class CCNode;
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

// One line of a starport detail pane: an optional icon at the left and a
// text wrapped beside it, in the given font, as tall as the taller of the
// two. The replace-component and the refuel and repair panes stack them.
#pragma once

#include <string>

namespace engine {
class CCNode;
}  // namespace engine

class KWGInterfaceBuilder;

class KVStarportPaneLine {
public:
    // The text label carries tag; an empty icon leaves the text at the left.
    static engine::CCNode* make(KWGInterfaceBuilder& builder, const std::string& text, int tag, const char* font,
                                const std::string& icon, float width);
};

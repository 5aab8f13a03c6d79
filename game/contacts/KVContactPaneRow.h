// One line of a contact screen's pane without a frame: an optional icon on
// the left and the text wrapped beside it. The mission offers and the intel
// sale screens stack these in their panes.
#pragma once

#include <string>

namespace engine {
class CCNode;
}

class KVEInterfaceBuilder;

class KVContactPaneRow {
public:
    // A node as wide as width and as high as its text (or its icon).
    static engine::CCNode* make(KVEInterfaceBuilder& builder, const std::string& text, const char* font,
                                const std::string& icon, float width);
};

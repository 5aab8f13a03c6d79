#include "tests/support/HudClearance.h"

#include "engine/CCMenuItem.h"
#include "engine/CCNode.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/NodeSearch.h"

namespace layoutcheck {

namespace {

// The shown buttons under node, leaving out those under skip.
void collectButtonsOutside(engine::CCNode* node, engine::CCNode* skip, std::vector<engine::CCMenuItem*>& found) {
    if (node == nullptr || node == skip || !node->isVisible()) {
        return;
    }
    if (auto* item = dynamic_cast<engine::CCMenuItem*>(node)) {
        found.push_back(item);
    }
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        collectButtonsOutside(child, skip, found);
    }
}

}  // namespace

std::vector<std::string> hudClearanceFaults(engine::CCNode* hud, engine::CCNode* screen, const engine::CCSize& window) {
    std::vector<std::string> faults = labelsCrossedBy(hud, screen, window);
    const std::vector<PlacedLabel> hudWords = placedLabels(hud, window);
    std::vector<engine::CCMenuItem*> buttons;
    collectButtonsOutside(screen, hud, buttons);
    for (engine::CCMenuItem* button : buttons) {
        const engine::CCRect box = worldBox(button);
        bool nearWords = false;
        for (const PlacedLabel& words : hudWords) {
            nearWords = nearWords || box.intersectsRect(words.box);
        }
        if (!nearWords) {
            continue;
        }
        for (const std::string& fault : labelsCrossedBy(button, hud, window)) {
            faults.push_back("a button covers the HUD's words: " + fault);
        }
    }
    return faults;
}

}  // namespace layoutcheck

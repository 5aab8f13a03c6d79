/*
 * Gathers layout faults between a HUD and a screen in three passes that append to one list of text
 * lines: the HUD over the screen's labels, the screen's buttons over the HUD's words, and the
 * HUD's pictures over those same buttons. Two recursive walks collect the shown buttons and
 * pictures, and the last pass compares their world boxes. Nothing is kept between calls.
 */
#include "tests/support/HudClearance.h"

#include <algorithm>
#include <cstdio>

#include "engine/CCMenuItem.h"
#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/NodeSearch.h"

namespace layoutcheck {

namespace {

// The shown buttons under node, leaving out those under skip.
void collectButtonsOutside(engine::CCNode* node, engine::CCNode* skip, std::vector<engine::CCMenuItem*>& found) {
    // A hidden node ends the walk for its whole subtree, as its children are not drawn either.
    // Stopping at skip matters when the HUD hangs under the screen, or its own buttons would be
    // tested against its own words.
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

// The boxes of the pictures and plates the HUD draws, shown.
void collectPictures(engine::CCNode* node, std::vector<engine::CCRect>& found) {
    if (node == nullptr || !node->isVisible()) {
        return;
    }
    const bool picture = dynamic_cast<engine::CCSprite*>(node) != nullptr ||
                         dynamic_cast<engine::extension::CCScale9Sprite*>(node) != nullptr;
    auto* tinted = dynamic_cast<engine::CCRGBAProtocol*>(node);
    // A fully transparent picture is left out, but the walk still goes on to its children, which
    // are judged by their own displayed opacity.
    if (picture && tinted != nullptr && tinted->getDisplayedOpacity() > 0) {
        found.push_back(worldBox(node));
    }
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        collectPictures(child, found);
    }
}

std::string boxText(const engine::CCRect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "[%.0f,%.0f %.0fx%.0f]", r.origin.x, r.origin.y, r.size.width, r.size.height);
    return text;
}

// A HUD plate or picture drawn over a button of the screen beneath it (the
// ship's plate over the top of the close button), deeper than a frame's
// border (a button's frame may meet the strip's): one line each.
void picturesOverButtons(engine::CCNode* hud, const std::vector<engine::CCMenuItem*>& buttons,
                         std::vector<std::string>& faults) {
    constexpr float kSlack = 4;
    std::vector<engine::CCRect> pictures;
    collectPictures(hud, pictures);
    for (engine::CCMenuItem* button : buttons) {
        const engine::CCRect box = worldBox(button);
        for (const engine::CCRect& picture : pictures) {
            // The overlap's width, negative when the boxes lie apart. A button from x 100 to 200
            // and a picture from 190 to 300 give 200 - 190 = 10.
            const float across =
                std::min(box.getMaxX(), picture.getMaxX()) - std::max(box.getMinX(), picture.getMinX());
            const float down = std::min(box.getMaxY(), picture.getMaxY()) - std::max(box.getMinY(), picture.getMinY());
            // Both overlaps must exceed the slack: 10 across but exactly 4 down is no fault.
            if (across > kSlack && down > kSlack) {
                faults.push_back("the HUD's picture " + boxText(picture) + " covers the button " + boxText(box));
            }
        }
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
        // Only a button whose box meets a HUD label's box goes on to the label check.
        if (!nearWords) {
            continue;
        }
        // The roles are swapped from the first call: here the button does the crossing and the HUD
        // holds the labels. One button can add several lines.
        for (const std::string& fault : labelsCrossedBy(button, hud, window)) {
            faults.push_back("a button covers the HUD's words: " + fault);
        }
    }
    picturesOverButtons(hud, buttons, faults);
    return faults;
}

}  // namespace layoutcheck

/*
 * Lays out one action box from right to left: the button or picture is placed first, and what its
 * width leaves over decides how far the title and note may run. Texts that are too big are scaled
 * down, so the box keeps its fixed height whatever it is given.
 */
#include "game/shipyard/KVShipyardPane.h"

#include <algorithm>

#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "ui/base/KVLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr float kShipyardBoxHeight = 90;

}  // namespace

engine::CCNode* KVShipyardPane::actionBox(KVLayer& screen, const std::string& title, const std::string& note,
                                          const char* noteFont, engine::CCMenuItemSprite* button,
                                          const char* disabledFrame, float width) {
    engine::CCNode* box = engine::CCNode::create();
    // The box is 6 higher than its frame, which sits at the bottom, so boxes stacked by their
    // content size keep a gap.
    box->setContentSize(CCSize(width, kShipyardBoxHeight + 6));
    auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg1.png");
    frame->setContentSize(CCSize(width, kShipyardBoxHeight));
    frame->setAnchorPoint(CCPoint(0, 0));
    box->addChildKeepZ(frame);
    engine::CCNode* action = button;
    if (action == nullptr) {
        action = engine::CCSprite::createWithSpriteFrameName(disabledFrame);
    }
    // Stays 0 when there is neither a button nor a picture, and the texts then take over that
    // room.
    float buttonWidth = 0;
    if (action != nullptr) {
        buttonWidth = action->getContentSize().width;
        const CCPoint at(width - 14 - buttonWidth / 2, kShipyardBoxHeight / 2);
        // A button reacts to taps only inside a menu, so the menu is what gets positioned; a plain
        // picture is placed directly.
        if (button != nullptr) {
            engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
            menu->setPosition(at);
            box->addChildWithZ(menu, 2);
        } else {
            action->setPosition(at);
            box->addChildWithZ(action, 2);
        }
    }
    // The 44 is made of 14 at each border and 16 between text and button. With width 400 and a
    // button 80 wide, the text gets 276 and ends at 290, and the button starts at 306.
    const float textWidth = width - buttonWidth - 44;
    engine::CCLabelBMFont* heading = screen.label(title.c_str(), -1, kKWGFontTitle, 0);
    KVLayer::fitLabelToWidth(heading, textWidth);
    heading->setAnchorPoint(CCPoint(0, 1));
    heading->setPosition(CCPoint(14, kShipyardBoxHeight - 8));
    box->addChildKeepZ(heading);
    // Uses the scaled height, because fitting the title to the width may have shrunk it. A title
    // 30 high at scale 0.8 takes 24, so the note starts at 56 and has 50 of room.
    const float headingBottom = kShipyardBoxHeight - 10 - heading->getContentSize().height * heading->getScaleY();
    engine::CCLabelBMFont* line = screen.label(note.c_str(), -1, noteFont, textWidth);
    line->setAnchorPoint(CCPoint(0, 1));
    line->setPosition(CCPoint(14, headingBottom));
    const float room = headingBottom - 6;
    if (line->getContentSize().height > room) {
        line->setScale(room / line->getContentSize().height);
    }
    box->addChildKeepZ(line);
    return box;
}

/*
 * Lays out a row of buttons and fits a background bar behind it. The menu is aligned and measured
 * first, because the tallest button decides the bar's height and that height decides where the
 * menu is centred. Bar and menu are both added to the parent as siblings, so barZ and menuZ decide
 * which is drawn on top.
 */
#include "ui/widgets/KVBottomBar.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCMenu.h"
#include "engine/CCNode.h"
#include "engine/extensions/CCScale9Sprite.h"

namespace {

// Room between the buttons and the bar's top and bottom edges.
constexpr float kBottomBarMargin = 6;

}  // namespace

float KVBottomBar::heightFor(float buttonHeight) {
    return buttonHeight + 2 * kBottomBarMargin;
}

engine::CCNode* KVBottomBar::place(engine::CCNode* parent, engine::CCMenu* menu, float centreX, float width, int barZ,
                                   int menuZ, int menuTag) {
    menu->alignItemsHorizontallyWithPadding(0);
    float tallest = 0;
    engine::CCArray* items = menu->getChildren();
    for (unsigned int i = 0; items != nullptr && i < items->count(); ++i) {
        auto* item = static_cast<engine::CCNode*>(items->objectAtIndex(i));
        // Content size ignores the node's own scale, so a 50 high item scaled to 0.8 counts as 40.
        tallest = std::max(tallest, item->getContentSize().height * item->getScaleY());
    }
    auto* bar = engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg6.png");
    // The bar never gets lower than the sprite's original height; an empty menu asks for just 12.
    const float height = std::max(bar->getOriginalSize().height, heightFor(tallest));
    bar->setContentSize(engine::CCSize(width, height));
    bar->setAnchorPoint(engine::CCPoint(0.5f, 0));
    bar->setPosition(engine::CCPoint(centreX, 0));
    parent->addChild(bar, barZ, kKVBottomBarTag);
    menu->setPosition(engine::CCPoint(centreX, height / 2));
    parent->addChild(menu, menuZ, menuTag);
    return bar;
}

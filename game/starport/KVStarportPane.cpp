/*
 * Puts a pane into a screen's scroll view, emptying the content layer first so that rows never
 * pile up. The caller keeps the content pointer between calls: null means the view has still to be
 * attached, anything else means it is refitted.
 */
#include "game/starport/KVStarportPane.h"

#include <algorithm>

#include "engine/CCLayer.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVLayer.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kStarportPaneTouchPriority = -1024;

}  // namespace

void KVStarportPane::show(KVLayer& screen, KVELinearLayer* pane, engine::CCLayer*& content, const CCSize& size,
                          const CCPoint& position, float left) {
    const float contentHeight = std::max(static_cast<float>(pane->getTotalHeight() + 20), size.height);
    const bool first = content == nullptr;
    if (first) {
        content = engine::CCLayer::create();
    }
    content->removeAllChildren();
    // The pane hangs down from its origin, 10 points under the content's top: a pane 300 high in a
    // view of 500 sits at 490.
    pane->setPosition(CCPoint(left, contentHeight - 10));
    content->addChildKeepZ(pane);
    if (first) {
        screen.attachScrollView(content, size, CCSize(size.width, contentHeight), position, nullptr);
        screen.getScrollView()->setTouchPriority(kStarportPaneTouchPriority);
        screen.addChildWithZ(screen.getScrollView(), 10);
    } else {
        screen.resetScrollView(content, size, CCSize(size.width, contentHeight), position);
    }
}

#include "game/crew/KVCrewFootTabs.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCMenu.h"
#include "ui/base/KVLayer.h"

namespace {

constexpr float kFootTabsPadding = 5;
constexpr float kFootTabsY = 35;
// Right of the screen's middle, and clear of the credit tray, which reaches
// this far from the left edge with its cargo button.
constexpr float kFootTabsMiddleShift = 8;
constexpr float kFootTabsTrayReach = 375;
constexpr float kFootTabsTrayGap = 8;

float rowWidth(engine::CCMenu* tabs) {
    engine::CCArray* items = tabs->getChildren();
    float width = 0;
    for (unsigned int i = 0; items != nullptr && i < items->count(); ++i) {
        width += static_cast<engine::CCNode*>(items->objectAtIndex(i))->getContentSize().width;
        width += i > 0 ? kFootTabsPadding : 0;
    }
    return width;
}

}  // namespace

void KVCrewFootTabs::place(KVLayer* screen, engine::CCMenu* tabs) {
    tabs->alignItemsHorizontallyWithPadding(kFootTabsPadding);
    const float half = rowWidth(tabs) / 2;
    const float middle =
        static_cast<float>(static_cast<int>(screen->getContentSize().width) / 2) + kFootTabsMiddleShift;
    tabs->setPosition(engine::CCPoint(std::max(middle, kFootTabsTrayReach + kFootTabsTrayGap + half), kFootTabsY));
    screen->keepLeftOfFloatingNav(tabs, kFootTabsPadding);
}

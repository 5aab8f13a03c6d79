/*
 * Builds a 240 by 110 node, anchored at its middle, that holds two menus of three buttons each. A
 * tapped button calls onSortItem on the list, with its sort key attached as a CCInteger user
 * object.
 */
#include "game/crew/KVCrewSortMenu.h"

#include <utility>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNode.h"
#include "ui/lists/KVLayerHalfTableBase.h"

namespace {

constexpr int kCrewSortMenuPriority = -1024;
constexpr float kCrewSortItemPadding = 14;
constexpr float kCrewSortRowX = 120;

}  // namespace

engine::CCNode* crewSortMenu(KVLayerHalfTableBase* list) {
    const std::vector<std::pair<const char*, int>> rows[] = {
        {{"btn_filter_fighters_normal", 1}, {"btn_sort_name_az_normal", 2}, {"btn_sort_name_za_normal", 3}},
        {{"btn_sort_job_normal", 4}, {"btn_sort_name_recruit", 5}, {"btn_sort_salary_normal", 6}},
    };
    // Heights paired with the rows by index: the first row sits at 74, the second below it at 22,
    // both centred on half the node's width.
    const float ys[] = {74, 22};
    engine::CCNode* node = engine::CCNode::create();
    node->setContentSize(engine::CCSize(240, 110));
    node->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    for (int r = 0; r < 2; ++r) {
        engine::CCArray* items = engine::CCArray::create();
        for (auto [frame, id] : rows[r]) {
            engine::CCMenuItemSprite* item =
                list->menuItemFromFrame(frame, list, menu_selector(KVLayerHalfTableBase::onSortItem), -1, true);
            item->setUserObject(engine::CCInteger::create(id));
            items->addObject(item);
        }
        engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
        menu->alignItemsHorizontallyWithPadding(kCrewSortItemPadding);
        // Lower touch priorities are served first, so this negative value puts both menus ahead of
        // targets with higher numbers.
        menu->setTouchPriority(kCrewSortMenuPriority);
        menu->setPosition(engine::CCPoint(kCrewSortRowX, ys[r]));
        node->addChildKeepZ(menu);
    }
    return node;
}

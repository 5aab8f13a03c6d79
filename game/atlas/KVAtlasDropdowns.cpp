/*
 * Builds the node trees for the atlas's drop-downs and a hidden marker menu, asking the list base
 * to create the buttons and naming it as their target. Constant tables drive the filter part: the
 * line table gives the layout as keys, and each key is looked up in the button table for its frame
 * and hover. Action and sort buttons carry their number as a CCInteger user object, while filter
 * buttons are handed to the list together with their key. No state is kept here, so each call
 * builds a fresh tree for the caller to attach.
 */
#include "game/atlas/KVAtlasDropdowns.h"

#include <string>

#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCLabelBMFont.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "ui/lists/KVLayerHalfTableBase.h"

using engine::CCSize;

const char* const KVAtlasDropdowns::kSearchHelp =
    "Search for systems and zones, using terms such as: \n'buys Spice AND buys Crystals'\n'sells Advanced Med OR "
    "sells Basics Med'\n'Industrial OR orbital'\n'Alta Mesa Farming'\n'Spice Festival'\n'doctor', 'refuel', "
    "'repair ship', 'spice hall', 'stash'\n'missions'\n'contacts'";
const char* const KVAtlasDropdowns::kEmptyText =
    "No systems match the current filter. You've got some exploring to do.";

namespace {

// In cocos2d-x a lower priority number receives touches first, so the filter menus at -1024 come
// before the action and sort menus at -1002.
constexpr int kAtlasDropdownPriority = -1002;
constexpr int kAtlasFilterPriority = -1024;

// A filter button of the drop-down: its key, frame and, for some, a hover.
struct AtlasFilterButton {
    // The number the filter pass later tests, so it has to agree with KVAtlasFilter; some tests
    // there do arithmetic on it.
    int key;
    const char* frame;
    const char* caption;  // null = no hover
    const char* hoverText;
};

// Where a key is computed with, its number matters. The banners run in step with the faction ids,
// key 30 being faction 0 and key 42 faction 12, and keys 46 to 49 stand for 1 to 4 jumps. The
// order of the entries here has no effect on the layout.
const AtlasFilterButton kAtlasFilterButtons[] = {
    {1, "btn_table9_filter_all_normal", nullptr, nullptr},
    {2, "btn_filter_zone_jump_start_normal", "Local Quadrant", "Only show systems and zones in this local quadrant"},
    {3, "btn_filter_refuel_normal", nullptr, nullptr},
    {4, "btn_filter_visited_normal", nullptr, nullptr},
    {5, "btn_filter_contact_normal", nullptr, nullptr},
    {6, "btn_filter_mission_normal", nullptr, nullptr},
    {7, "btn_filter_wildzone_normal", nullptr, nullptr},
    {8, "btn_filter_notvisited_normal", nullptr, nullptr},
    {10, "zore_gold_normal", nullptr, nullptr},
    {11, "zore_red_normal", nullptr, nullptr},
    {12, "zore_blue_normal", nullptr, nullptr},
    {13, "zore_green_normal", nullptr, nullptr},
    {14, "zore_disabled", nullptr, nullptr},
    {15, "btn_filter_doctor_normal", nullptr, nullptr},
    {16, "btn_filter_spice_normal", nullptr, nullptr},
    {17, "btn_filter_repair_normal", nullptr, nullptr},
    {18, "btn_filter_upgrade_normal", nullptr, nullptr},
    {30, "small_banner_0", "Indie", "Only show zones that are Independent"},
    {31, "small_banner_1", "Ve Vuviri", "Only show zones owned by Ve Vuviri Syndicate"},
    {32, "small_banner_2", "Rezaz", "Only show zones owned by Rezaz Syndicate"},
    {33, "small_banner_3", "Rychart", "Only show zones owned by Rychart Syndicate"},
    {34, "small_banner_4", "Vidive", "Only show zones owned by House Vidive"},
    {35, "small_banner_5", "Javat", "Only show zones owned by Clan Javat"},
    {36, "small_banner_6", "Steel Song", "Only show zones owned by Steel Song Clan"},
    {37, "small_banner_7", "Moklumnue", "Only show zones owned by Clan Moklumnue"},
    {38, "small_banner_8", "Alta Mesa", "Only show zones owned by Clan Alta Mesa"},
    {39, "small_banner_9", "Davuvo", "Only show zones owned by Clan Davuvo"},
    {40, "small_banner_10", "Dadirer", "Only show zones owned by Dadirer Militant duduz order"},
    {41, "small_banner_11", "Zudor", "Only show zones owned by Zudor Collective"},
    {42, "small_banner_12", "United Coalition", "Only show zones owned by United Coalition"},
    {46, "btn_filter_zone_jump_1_normal", "1 Jump", "Only show systems and zones within 1 Jump of current location"},
    {47, "btn_filter_zone_jump_2_normal", "2 Jumps", "Only show systems and zones within 2 Jumps of current location"},
    {48, "btn_filter_zone_jump_3_normal", "3 Jumps", "Only show systems and zones within 3 Jumps of current location"},
    {49, "btn_filter_zone_jump_end_normal", "4 Jumps",
     "Only show systems and zones within 4 Jumps of current location"},
};

// The lines of the filter drop-down: two columns, left lines 45 high, right
// lines 90 high.
struct AtlasFilterLine {
    int column;  // 0 left, 1 right
    // Shown left to right; 0 pads a line with fewer than five buttons and is skipped.
    int keys[5];
    // Horizontal padding between the buttons of this line.
    int spacing;
    int height;
};

// Lines of one column stack downwards in the order given here. The left column sums to 5 * 45 =
// 225 and the right one to 3 * 90 = 270, so the right column sets the height of the layout.
const AtlasFilterLine kAtlasFilterLines[] = {
    {0, {1, 4, 8, 0, 0}, 14, 45},     {0, {2, 46, 47, 48, 49}, 0, 45},   {0, {3, 17, 18, 15, 16}, 14, 45},
    {0, {7, 5, 6, 0, 0}, 14, 45},     {0, {10, 11, 12, 13, 14}, 10, 45}, {1, {31, 32, 33, 34, 35}, 15, 90},
    {1, {36, 37, 38, 39, 0}, 15, 90}, {1, {40, 41, 42, 30, 0}, 15, 90},
};

// Returns null for a key without a button, which filterNode then leaves out of its line.
const AtlasFilterButton* atlasFilterButton(int key) {
    for (const AtlasFilterButton& button : kAtlasFilterButtons) {
        if (button.key == key) {
            return &button;
        }
    }
    return nullptr;
}

}  // namespace

// Without actions the result is still a valid node with an empty menu, 10 high, so the caller
// needs no null check. With the two actions it is 40 * 2 + 10 = 90 high and the menu sits at its
// middle, (65, 45).
engine::CCNode* KVAtlasDropdowns::actionNode(KVLayerHalfTableBase& list, bool withActions) {
    engine::CCArray* items = engine::CCArray::create();
    if (withActions) {
        const struct {
            const char* prefix;
            int command;
        } actions[] = {{"btn_table9_waypoint", 1}, {"btn_table9_navnow", 4}};
        for (const auto& action : actions) {
            engine::CCMenuItemSprite* item =
                list.menuItem(action.prefix, &list, menu_selector(KVLayerHalfTableBase::onActionItem));
            // The handler is the same for both buttons, so the command number on the item is what
            // tells them apart.
            item->setUserObject(engine::CCInteger::create(action.command));
            items->addObject(item);
        }
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsVerticallyWithPadding(6);
    menu->setTouchPriority(kAtlasDropdownPriority);
    const float height = 40.0f * static_cast<float>(items->count()) + 10;
    menu->setContentSize(CCSize(130, height));
    menu->setPosition(65, height / 2);
    engine::CCNode* node = engine::CCNode::create();
    node->setContentSize(CCSize(130, height));
    node->addChildKeepZ(menu);
    return node;
}

// Works in two passes over the line table: the first sums the column heights, because the tops of
// the lines can't be placed before the taller column is known; the second builds one menu per
// line.
engine::CCNode* KVAtlasDropdowns::filterNode(KVLayerHalfTableBase& list) {
    float columnHeights[2] = {0, 0};
    for (const AtlasFilterLine& line : kAtlasFilterLines) {
        columnHeights[line.column] += static_cast<float>(line.height);
    }
    const float layoutHeight = columnHeights[0] > columnHeights[1] ? columnHeights[0] : columnHeights[1];
    engine::CCNode* node = engine::CCNode::create();
    // The extra 60 is a margin of 30 above and below the lines: 270 + 60 = 330.
    node->setContentSize(CCSize(680, layoutHeight + 60));
    // Height already used in each column; both columns start at the same top edge and advance
    // independently.
    float filled[2] = {0, 0};
    for (const AtlasFilterLine& line : kAtlasFilterLines) {
        engine::CCArray* items = engine::CCArray::create();
        for (int key : line.keys) {
            const AtlasFilterButton* button = key != 0 ? atlasFilterButton(key) : nullptr;
            if (button == nullptr) {
                continue;
            }
            const engine::SEL_MenuHandler selector = menu_selector(KVLayerHalfTableBase::onFilterItem);
            // A button with a caption goes through the hover variant; the others are made from the
            // frame alone. Both end in the same filter handler.
            engine::CCMenuItemSprite* item =
                button->caption != nullptr ? list.spriteButtonWithHover(button->frame, &list, selector, button->caption,
                                                                        button->hoverText, "", &list)
                                           : list.menuItemFromFrame(button->frame, &list, selector, -1, true);
            // Gives the list the button along with its key, since no user object is set here as it
            // is for the action and sort buttons.
            list.addFilterItem(item, key);
            items->addObject(item);
        }
        engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
        menu->alignItemsHorizontallyWithPadding(static_cast<float>(line.spacing));
        menu->setTouchPriority(kAtlasFilterPriority);
        // Measured from the bottom of the node. The first left line has its top at 300 and its
        // centre at 277.5; the fifth, after 180 filled, has its top at 120 and its centre at 97.5.
        // The column centres are x = 170 and x = 510.
        const float top = layoutHeight + 30 - filled[line.column];
        menu->setPosition(170 + 340 * line.column, top - static_cast<float>(line.height) / 2);
        filled[line.column] += static_cast<float>(line.height);
        node->addChildKeepZ(menu);
    }
    return node;
}

engine::CCNode* KVAtlasDropdowns::sortNode(KVLayerHalfTableBase& list) {
    // The two lines of buttons as laid out; 0 pads the shorter second line and is skipped.
    const int rowsOfModes[2][3] = {{KVAtlasSortType, KVAtlasSortDistance, KVAtlasSortName},
                                   {KVAtlasSortRep, KVAtlasSortFaction, 0}};
    // Indexed by the sort mode's value, not by button position. The null entries keep the later
    // frames at their index, so a mode added to the lines above needs a frame at its own value
    // here.
    const char* frames[] = {nullptr, "btn_table9_sort_type",     "btn_table9_sort_name_az", nullptr,
                            nullptr, "btn_table9_sort_distance", "btn_table9_sort_rep",     "btn_table9_sort_faction"};
    engine::CCNode* node = engine::CCNode::create();
    node->setContentSize(CCSize(218, 105));
    for (int line = 0; line < 2; ++line) {
        engine::CCArray* items = engine::CCArray::create();
        for (int mode : rowsOfModes[line]) {
            if (mode == 0) {
                continue;
            }
            engine::CCMenuItemSprite* item =
                list.menuItem(frames[mode], &list, menu_selector(KVLayerHalfTableBase::onSortItem));
            item->setUserObject(engine::CCInteger::create(mode));
            items->addObject(item);
        }
        engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
        menu->alignItemsHorizontallyWithPadding(6);
        menu->setTouchPriority(kAtlasDropdownPriority);
        // The node is 105 high and 218 wide: the first line is centred at y = 80, the second at y
        // = 28, both at half the width.
        menu->setPosition(109, line == 0 ? 80 : 28);
        node->addChildKeepZ(menu);
    }
    return node;
}

// The marker is a menu only so that its sprite can show a hover; its selector is null, so a click
// runs no handler.
engine::CCMenu* KVAtlasDropdowns::rareGoodMarker(KVLayerHalfTableBase& list, int resourceId) {
    const std::string name = resourceName(resourceId);
    engine::CCMenuItemSprite* mark = list.spriteButtonWithHover(
        "mapmark_rtg", &list, nullptr, name,
        rowFormat("Contacts in this quadrant have access to the cartel supply of the Rare Trade Good: %s",
                  name.c_str()),
        "", &list);
    engine::CCMenu* marker = engine::CCMenu::create(mark, nullptr);
    // Placed once, beside the first title; later titles do not move it.
    const CCSize frame = list.getTableFrameSize();
    engine::CCLabelBMFont* title = list.getTitleLabel();
    // The content size is unscaled, so the label's scale is applied to get the width on screen.
    // With no title label the width counts as 0.
    const float titleWidth = title != nullptr ? title->getContentSize().width * title->getScaleX() : 0;
    // Takes the title as centred in the frame: for a frame 600 wide and a title 200 wide, x = 100
    // + 300 + 24 = 424.
    marker->setPosition(titleWidth / 2 + frame.width / 2 + 24, frame.height - 28);
    marker->setVisible(false);
    return marker;
}

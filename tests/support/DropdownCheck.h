// The Sort, Filter and Take Action boxes of a list screen, each opened by
// its button as a player opens it: checked as it shows (dropdownFaults in
// LayoutCheck.h: every choice on its box, the box on the window, no choice
// over the box's title), or handed to a check of the caller's with the box
// open. List is a half-screen list; a box without buttons is passed over.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCMenuItem.h"
#include "engine/CCNode.h"
#include "tests/support/NodeSearch.h"
#include "engine/layoutcheck/LayoutCheck.h"

namespace layoutcheck {

// Opens each box of the list that holds buttons by its button, as a player
// opens it, answers opened(name, dropdown) with it showing and closes it by
// its button again.
template <class List, class Opened>
void openEachListDropdown(List* list, Opened&& opened) {
    ASSERT_NE(list, nullptr);
    const struct {
        const char* name;
        decltype(list->getSortDropdown()) dropdown;
        void (List::*toggle)(engine::CCObject*);
    } boxes[] = {{"Sort", list->getSortDropdown(), &List::onSortButton},
                 {"Filter", list->getFilterDropdown(), &List::onFilterButton},
                 {"Take Action", list->getActionDropdown(), &List::onActionButton}};
    for (const auto& box : boxes) {
        engine::CCNode* content = box.dropdown->getContentNode();
        if (content == nullptr || findDescendant<engine::CCMenuItem>(content) == nullptr) {
            continue;
        }
        (list->*box.toggle)(nullptr);
        EXPECT_TRUE(box.dropdown->isVisible()) << box.name;
        opened(box.name, box.dropdown);
        (list->*box.toggle)(nullptr);
    }
}

template <class List>
void checkListDropdowns(List* list, const engine::CCSize& window) {
    openEachListDropdown(list, [&window](const char* name, auto* dropdown) {
        engine::CCNode* content = dropdown->getContentNode();
        for (const std::string& fault : dropdownFaults(dropdown, dropdown->getBox(), content, window)) {
            ADD_FAILURE() << name << ": " << fault;
        }
    });
}

}  // namespace layoutcheck

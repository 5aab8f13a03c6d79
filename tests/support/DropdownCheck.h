// The Sort, Filter and Take Action boxes of a list screen, each opened by
// its button as a player opens it and checked as it shows (dropdownFaults
// in LayoutCheck.h): every choice on its box, the box on the window, no
// choice over the box's title. List is a half-screen list; a box without
// buttons is passed over.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCMenuItem.h"
#include "engine/CCNode.h"
#include "tests/support/NodeSearch.h"
#include "engine/layoutcheck/LayoutCheck.h"

namespace layoutcheck {

template <class List>
void checkListDropdowns(List* list, const engine::CCSize& window) {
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
        for (const std::string& fault : dropdownFaults(box.dropdown, box.dropdown->getBox(), content, window)) {
            ADD_FAILURE() << box.name << ": " << fault;
        }
        (list->*box.toggle)(nullptr);
    }
}

}  // namespace layoutcheck

// The row cell of the crew detail's lists (talents, jobs, armor): a plain
// table cell whose children the list finds again by tag when the table
// recycles it.
#pragma once

#include "engine/extensions/CCTableViewCell.h"

class KVCrewPanelCell : public engine::extension::CCTableViewCell {
public:
    static KVCrewPanelCell* create() {
        auto* cell = new KVCrewPanelCell();
        cell->autorelease();
        return cell;
    }
};

// The row cell of the crew detail's lists (talents, jobs, armor): a plain
// table cell whose children the list finds again by tag when the table
// recycles it.
#pragma once

#include "engine/CCNode.h"
#include "engine/extensions/CCTableViewCell.h"

class KVCrewPanelCell : public engine::extension::CCTableViewCell {
public:
    static KVCrewPanelCell* create() {
        auto* cell = new KVCrewPanelCell();
        cell->autorelease();
        return cell;
    }

    // The cell's child of this tag, made by make() and added at depth z the
    // first time the cell is filled.
    template <class Make>
    static engine::CCNode* part(engine::CCNode* cell, int tag, int z, Make make) {
        engine::CCNode* found = cell->getChildByTag(tag);
        if (found == nullptr) {
            found = make();
            found->setTag(tag);
            cell->addChildWithZ(found, z);
        }
        return found;
    }
};

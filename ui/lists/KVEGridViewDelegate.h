// What a grid view tells its screen: which item a finger touched, pressed or
// touched with the alternate button, and when a press ended. The row-level
// table callbacks are turned into item indices here; touches on the empty
// places of the last row report nothing.
#pragma once

#include "engine/extensions/CCTableViewDelegate.h"

class KVEGridView;

class KVEGridViewDelegate : public engine::extension::CCTableViewDelegate {
public:
    ~KVEGridViewDelegate() override;

    // Scrolling is the screen's to follow.
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override = 0;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override = 0;

    // Table callbacks, mapped to items.
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void tableCellTouchedAt(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell,
                            const engine::CCPoint& point) override;
    void tableCellPressed(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell,
                          const engine::CCPoint& point) override;
    void tableCellReleased(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void tableCellAlternateTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell,
                                   const engine::CCPoint& point) override;

    // Item notifications; only the plain touch must be answered.
    virtual void itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) = 0;
    virtual void itemAltTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index);
    virtual void itemPressed(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index,
                             const engine::CCPoint& point);
    virtual void itemReleased(KVEGridView* grid, engine::extension::CCTableViewCell* cell);
};

// A hover that draws nothing: registered over the detail pane of a list
// screen, it turns touching (or pointing at) the pane into a focus switch,
// so the keyboard's page keys move the pane rather than the list. The
// half-table lists and the other two-pane list screens put one over their
// detail frame, in hover group 1.
#pragma once

#include "ui/hovers/KVHover.h"

class KVScrollController;

class KVHoverScroll : public KVHover {
public:
    // Creation: an empty, visible node for the area (0 the list, 1 the
    // detail pane) of the controller, in the hover group.
    static KVHoverScroll* create(int scrollArea, KVScrollController* controller, int groupId);
    using KVHover::init;
    virtual bool init(int scrollArea, KVScrollController* controller);

    // The controller it switches (not retained; null = none) and its area.
    virtual KVScrollController* getScrollController();
    virtual void setScrollController(KVScrollController* controller);
    virtual int getScrollArea();
    virtual void setScrollArea(int scrollArea);

    // The hover layer shows the hover when a touch begins and hides it when
    // the touch ends; both make the area the active one, so it stays active
    // after the finger lifts. The node's own visibility never changes.
    void setVisible(bool visible) override;

protected:
    KVHoverScroll() = default;

private:
    KVScrollController* m_controller = nullptr;  // not retained; null = none
    int m_scrollArea = 0;                        // 0 the list, 1 the detail pane
};

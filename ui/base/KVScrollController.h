// Routes a screen's paging keys (Page Up/Down and the two scroll keys) to one
// of two scroll views, usually a list and its detail pane, and pages the
// chosen one by a fixed step. Screens keep one in a retained field and feed
// it every released key; it is never added to the scene.
#pragma once

#include "engine/CCNode.h"

namespace engine::extension {
class CCScrollView;
}  // namespace engine::extension

class KVScrollController : public engine::CCNode {
public:
    // Creation: both views unset, the primary one active.
    static KVScrollController* create();
    bool init() override;

    // The two views (not retained) and which one the keys move: 0 the
    // primary, 1 the secondary, any other value neither.
    virtual engine::extension::CCScrollView* getPrimaryView();
    virtual void setPrimaryView(engine::extension::CCScrollView* view);
    virtual engine::extension::CCScrollView* getSecondaryView();
    virtual void setSecondaryView(engine::extension::CCScrollView* view);
    virtual int getActiveView();
    virtual void setActiveView(int which);

    // Pages the active view for 33/kScrollUp (towards the top) and
    // 34/kScrollDown (towards the bottom); every other key is ignored.
    virtual void handleKey(int keyCode);

private:
    engine::extension::CCScrollView* m_primaryView = nullptr;    // paged by 100; null = none
    engine::extension::CCScrollView* m_secondaryView = nullptr;  // paged by 25; null = none
    int m_activeView = 0;                                        // 0 primary, 1 secondary, else none
};

// The frame the three screens of the captain's record book share: the
// captain's log, the scores and the awards. Each is a full screen one level
// above the ship status screen; three tabs at the bottom replace the shown
// screen with another, so Back from any of them returns to ship status. The
// frame also gives them the floating navigation, the credit tray, paging on
// the scroll keys and the back key, and keeps the ship status screen's
// delegate to hand on (never called here).
#pragma once

#include "engine/CCMenuItem.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCMenu;
namespace extension {
class CCScrollView;
}  // namespace extension
}  // namespace engine

class KVRegionMap;
class KVStatusMainDelegate;

class KVStatusRecordBook : public KVLayer, public KVMapGameActivity {
public:
    // The book's tabs, left to right.
    enum class Tab { Log, Scores, Awards };

    // Makes the screen of a tab (null when it cannot be built).
    static KVStatusRecordBook* createTab(Tab tab, KVRegionMap* regionMap, KVStatusMainDelegate* statusDelegate);

    // ---- Queries and settings
    virtual Tab ownTab() const = 0;
    KVStatusMainDelegate* getStatusDelegate() { return m_statusDelegate; }
    void setStatusDelegate(KVStatusMainDelegate* delegate) { m_statusDelegate = delegate; }
    engine::CCMenu* getTabs() { return m_tabs; }
    float getInitialOffsetY() const { return m_initialOffsetY; }

    // ---- Tabs (the own tab does nothing)
    void onLogTab(engine::CCObject* sender);
    void onScoresTab(engine::CCObject* sender);
    void onAwardsTab(engine::CCObject* sender);
    // Replaces the shown screen with the tab's screen; false when the
    // screen could not be built (input stays on).
    bool switchTo(Tab tab);

    // ---- Keys
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVStatusRecordBook() = default;

    // The common first steps; false when the layer or the game is missing.
    bool initBook(KVRegionMap* regionMap);
    // The three tabs at the foot of the screen, the list above them.
    void addBookTabs();
    // The floating navigation; the Ship Status button runs statusSelector.
    void addBookNavigation(bool mapEnabled, engine::SEL_MenuHandler statusSelector);
    // The money, the cargo aboard and the hold's size.
    void addBookCreditTray();
    // The list the scroll keys page (null: none).
    virtual engine::extension::CCScrollView* pagedView() = 0;
    void setInitialOffsetY(float offset) { m_initialOffsetY = offset; }
    KVRegionMap* mapOf() { return m_regionMap; }

private:
    void keepListAboveTabs();

    KVRegionMap* m_regionMap = nullptr;                // not retained; null before init
    KVStatusMainDelegate* m_statusDelegate = nullptr;  // not retained; null = none
    engine::CCMenu* m_tabs = nullptr;                  // child
    float m_initialOffsetY = 0;                        // the list's offset showing its first row
};

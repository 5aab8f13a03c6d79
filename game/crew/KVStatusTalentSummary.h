// The talent manifest ("TALENT MANIFEST"), the third crew overview tab: what
// the crew as a whole can do with its talents. The talents of every crew
// member are counted once, when the screen opens, per catalogue category;
// fifteen collapsible sections show each entry with its icon, title,
// description and "ready/total" counter. It changes nothing in the game.
#pragma once

#include <map>

#include "game/map/KVScreenId.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCGLProgram;
class CCObject;
}  // namespace engine

class KVELinearLayerColumns;
class KVRegionMap;
class KVRegionMapHudEverywhere;
class KVXHoverLayer;

class KVStatusTalentSummary : public KVLayer, public KVMapGameActivity {
public:
    // Creation: the first argument is not read; null when init fails.
    static KVStatusTalentSummary* create(engine::CCObject* unused, KVRegionMap* regionMap);
    virtual bool init(engine::CCObject* unused, KVRegionMap* regionMap);
    ~KVStatusTalentSummary() override;

    // Counting: talents per category, and those still cooling down at turn.
    static void countTalents(engine::CCArray* talents, int turn, std::map<int, int>& totals,
                             std::map<int, int>& cooling);
    // The counter of an entry: "-" with no talent, else "ready/total".
    static std::string counterText(int total, int cooling);

    // Sections: expanded (1) or collapsed (0); a header tap flips one.
    int getSectionState(int section) const;
    void toggleSection(engine::CCObject* sender);
    // Rebuilds the sections from the counts into the scroll view.
    void buildContent();
    KVELinearLayerColumns* getContentLayout() { return m_contentLayout; }

    // Tabs, navigation and keys.
    void openCrewManifest(engine::CCObject* sender);
    void openTraitList(engine::CCObject* sender);
    void openShipStatus(engine::CCObject* sender);
    void keyBackClicked() override;

protected:
    KVStatusTalentSummary();

private:
    // Opens a crew tab in this screen's place.
    void openTab(KVScreenId tab);
    static constexpr int kSectionCount = 15;

    void buildGrayscaleShader();
    void addFrames();
    void addNavigation();
    void addTabs();
    engine::CCNode* makeSectionHeader(const char* title, int section);
    engine::CCNode* makeEntryCell(const char* title, const char* description, const char* icon, int total, int cooling);
    void showContent(engine::CCNode* content, float height);

    KVRegionMap* m_regionMap = nullptr;                // not retained
    engine::CCGLProgram* m_grayscale = nullptr;        // retained; null when it did not build
    std::map<int, int> m_talentCounts;                 // category -> talents
    std::map<int, int> m_cooldownCounts;               // category -> talents cooling down
    std::map<int, int> m_sectionStates;                // section -> 1 expanded, 0 collapsed
    KVELinearLayerColumns* m_contentLayout = nullptr;  // in the scroll view; null before the first build
    engine::CCNode* m_contentNode = nullptr;           // the scroll view's content; null before the first build
    KVXHoverLayer* m_hoverLayer = nullptr;             // child at z 1000
    KVRegionMapHudEverywhere* m_hud = nullptr;         // child at z 23
    engine::CCSize m_contentSize;                      // the scrolling area
    engine::CCPoint m_contentPosition;
    bool m_scrollAttached = false;  // the scroll view exists
    float m_lastContentHeight = 0;  // height of the previous build
};

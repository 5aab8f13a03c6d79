// "In Memoriam": where a dead captain's game ends. The captain's figure
// stands on the left; on the right a scrolling column shows the career
// summary, the captain's log or the earned awards, chosen by the record
// book's three tabs. It opens the core database and the captain's save
// itself, only reads them, and its one way out is the main menu (the back
// button or Escape). Loading a dead captain again leads back here.
#pragma once

#include <map>
#include <string>

#include "db/KVBaseGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCLayer;
class CCNode;
class CCObject;
class CCScene;
}  // namespace engine

class KVELinearLayer;
class KVSpineManager;

// Tag of the captain's figure.
constexpr int kKVGameOverFigureTag = 14004;

class KVStatusGameOver : public KVLayer, public KVBaseGameActivity {
public:
    // Creation: the screen of the core database's active game (the id is
    // not read); null when it cannot be built.
    static KVStatusGameOver* create(int gameId);
    // A new scene holding the screen; empty when the screen was not made.
    static engine::CCScene* createScene(int gameId);
    virtual bool init(int gameId);
    ~KVStatusGameOver() override;

    // ---- The column's three tabs
    void showSummary(engine::CCObject* sender = nullptr);
    void showLog(engine::CCObject* sender = nullptr);
    void showAwards(engine::CCObject* sender = nullptr);
    // The back button and Escape: the main menu.
    void backToMainMenu(engine::CCObject* sender);
    void keyBackClicked() override;

    // ---- Queries
    engine::CCLayer* getContentLayer() { return m_contentLayer; }
    const std::map<int, int>& getScores() const { return m_scores; }
    KVSpineManager* getSpineManager() { return m_spineManager; }
    // The figure's scale for a screen width and skin (mirrored on x).
    static float figureScale(float screenWidth, int skin);
    // The stance the figure loops, by its first weapon's type.
    static const char* standAnimation(int weaponType);

protected:
    KVStatusGameOver() = default;

private:
    void addBackground();
    void addFrameAndTitle();
    void addTabs();
    engine::CCNode* buildCaptainFigure(const std::string& appearance);
    KVELinearLayer* newColumn(const char* heading);
    engine::CCNode* recordBox(const char* icon, int turn, const std::string& text, const std::string& detail);
    void showColumn(KVELinearLayer* column);
    int columnWidth() const;
    float panelHeight() const;

    KVSpineManager* m_spineManager = nullptr;   // retained
    engine::CCLayer* m_contentLayer = nullptr;  // retained; the column's holder
    std::map<int, int> m_scores;                // score type to value, read for the summary
};

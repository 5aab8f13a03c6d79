// The short animated screen between the menus and a running game: it
// preloads textures, fonts, sprite sheets and sound effects in ten steps
// 0.2 s apart while a percentage counts up and a small star map grows, then
// replaces itself with the region map (or, for a captain who has died, the
// game-over screen). Captain management and the new captain's launch open
// it. When the region map cannot be built it stays and says so.
#pragma once

#include <string>

#include "db/KVEBaseGameActivity.h"
#include "engine/CCLayer.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace engine {
class CCLabelBMFont;
class CCNode;
class CCPointArray;
class CCScene;
class CCSpriteBatchNode;
}  // namespace engine

class KVLoadingSceneRegionMap : public engine::CCLayer, public KVEBaseGameActivity, public KWGInterfaceBuilder {
public:
    // ---- Creation: null when init fails.
    static KVLoadingSceneRegionMap* create();
    // A scene holding a new loading scene with the defaults.
    static engine::CCScene* createScene();
    // A loading scene of that game, not shown; mode 1 leads to its
    // game-over screen. Null when init fails.
    static KVLoadingSceneRegionMap* createFor(int gameId, int mode);
    // Opens the loading scene of that game through the screen registry, in
    // the running scene's place; false when it did not open.
    static bool open(int gameId, int mode);

    bool init() override;
    ~KVLoadingSceneRegionMap() override;
    void onEnterTransitionDidFinish() override;

    // ---- The preload: steps 1 to 10, then the final step.
    void startPreload();
    virtual void preloadStep1();
    virtual void preloadStep2();
    virtual void preloadStep3();
    virtual void preloadStep4();
    virtual void preloadStep5();
    virtual void preloadStep6();
    virtual void preloadStep7();
    virtual void preloadStep8();
    virtual void preloadStep9();
    virtual void preloadStep10();
    virtual void finishPreload();

    // ---- Accessors
    engine::CCSpriteBatchNode* getBlipBatch() { return blipBatch; }
    void setBlipBatch(engine::CCSpriteBatchNode* batch) { blipBatch = batch; }
    engine::CCPointArray* getBlipPoints() { return blipPoints; }
    void setBlipPoints(engine::CCPointArray* points);
    int getBlipCount() const { return blipCount; }
    void setBlipCount(int count) { blipCount = count; }
    engine::CCLabelBMFont* getPercentLabel() { return percentLabel; }
    void setPercentLabel(engine::CCLabelBMFont* label) { percentLabel = label; }
    engine::CCNode* getSpareNode() { return spareNode; }
    void setSpareNode(engine::CCNode* node) { spareNode = node; }
    const std::string& getGameName() const { return gameName; }
    void setGameName(const std::string& name) { gameName = name; }
    int getNextScreen() const { return nextScreen; }
    void setNextScreen(int screen) { nextScreen = screen; }
    int getGameId() const { return gameId; }
    void setGameId(int id) { gameId = id; }

    // After the map or the game-over screen could not be opened, Back
    // returns to the main menu; while loading it does nothing.
    void keyBackClicked() override;

protected:
    KVLoadingSceneRegionMap() = default;

private:
    void showPercent(const char* text);
    // The region map, or the sentence that it cannot be opened.
    void openRegionMap();
    // The game-over screen of gameId, or the way back to the main menu.
    void openGameOver();
    void addBlip();
    void placeBlipSprites(const engine::CCPoint& at);
    void addStreak(const engine::CCPoint& from, const engine::CCPoint& to);
    // Loads bitmap fonts as fonts (descriptor and page image) and other
    // files as images.
    void preloadFiles(std::initializer_list<const char*> files);
    // Whether the save of gameId still holds the opening story's block (or
    // cannot be read to tell): only then are the opening's pictures decoded.
    bool openingStoryWaits() const;

    engine::CCSpriteBatchNode* blipBatch = nullptr;  // blips and streaks; null before init
    engine::CCPointArray* blipPoints = nullptr;      // retained; the blips placed so far
    int blipCount = 0;                               // blips placed
    engine::CCLabelBMFont* percentLabel = nullptr;   // "0%" .. "100%"
    engine::CCNode* spareNode = nullptr;             // unused by the scene
    std::string gameName;                            // unused by the scene
    int nextScreen = 0;                              // 0 the map, 1 game over, else stay
    int gameId = -1;                                 // the game of the game-over screen
    bool mapFailed = false;                          // the next screen could not be opened; Back leaves
    bool openingWaits = true;                        // the save holds the opening story's block
};

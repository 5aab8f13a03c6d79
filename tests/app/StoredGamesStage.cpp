#include "StoredGamesStage.h"

#include <SDL.h>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCKeyboardDispatcher.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTouchDispatcher.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/FrameClock.h"
#include "platform/GameAudio.h"

namespace {

// One off-screen context for the process; another fixture's context, when
// one is current already, serves as well.
bool makeContextCurrent()
{
    static SDL_Window* window = nullptr;
    static SDL_GLContext context = nullptr;
    if (context == nullptr) {
        if (SDL_GL_GetCurrentContext() != nullptr) {
            return true;
        }
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("stored games", 0, 0, 640, 480, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window == nullptr) {
            return false;
        }
        context = SDL_GL_CreateContext(window);
        if (context == nullptr) {
            return false;
        }
    }
    return SDL_GL_MakeCurrent(window, context) == 0;
}

class StageView : public engine::CCEGLViewProtocol {
public:
    void end() override {}
    bool isOpenGLReady() const override { return true; }
    void swapBuffers() override {}
    void setIMEKeyboardState(bool) override {}
};

const char* const kSheets[] = {"sheets/buttons.plist", "sheets/initial.plist", "sheets/mapbatch.plist",
                               "sheets/gear_0.plist"};

void collectTexts(engine::CCNode* node, const std::string& prefix, std::vector<std::string>& found)
{
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(node)) {
        const std::string text = label->getString();
        if (text.compare(0, prefix.size(), prefix) == 0) {
            found.push_back(text);
        }
    }
    engine::CCArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectTexts(static_cast<engine::CCNode*>(children->objectAtIndex(i)), prefix, found);
    }
}

}  // namespace

StageRegionMap::StageRegionMap() = default;

StageRegionMap::~StageRegionMap()
{
    if (m_quadrant != nullptr) {
        m_quadrant->release();
    }
}

void StageRegionMap::load(int gameId)
{
    getCoreDb()->open();
    getDataDb()->open(false);
    getGameDb()->open(gameId, 0);
    getGameDb()->beginTransaction();
    // The activity releases the rows it holds when it goes.
    if (getCoreData() != nullptr) {
        getCoreData()->release();
    }
    if (getGameData() != nullptr) {
        getGameData()->release();
    }
    KVECoreDataModel* captain = KVECoreDataModel::create();
    captain->setId(gameId);
    captain->setMapSeed("kv-v01-32-4-190827144");
    captain->retain();
    setCoreData(captain);
    KVXGameDataModel* game = getGameDb()->readGameDataModel2(1);
    game->retain();
    setGameData(game);
    if (m_quadrant == nullptr) {
        m_quadrant = KVEMapQuadrantModel::create();
        m_quadrant->setName("Kessler Reach");
        m_quadrant->retain();
    }
}

void StageRegionMap::unload()
{
    getGameDb()->close();
    getCoreDb()->close();
    getDataDb()->close();
}

void StoredGamesStage::SetUp()
{
    SaveGameHome::SetUp();
    ASSERT_NE(std::getenv("KELVARI_RESOURCES"), nullptr) << "KELVARI_RESOURCES must name the resource folder";
    ASSERT_TRUE(makeContextCurrent()) << SDL_GetError();
    platform::FrameClock::setFixedStep(true);
    setEffectsMuted(true);
}

void StoredGamesStage::TearDown()
{
    if (view != nullptr) {
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        director->getTouchDispatcher()->setDispatchEvents(true);
        director->end();
        director->mainLoop();  // purges and destroys the director
        delete view;
        view = nullptr;
    }
    platform::FrameClock::setFixedStep(false);
    setEffectsMuted(false);
    SaveGameHome::TearDown();
}

void StoredGamesStage::startStage(float width, float height)
{
    view = new StageView();
    view->setFrameSize(width, height);
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->setOpenGLView(view);
    director->setProjection(engine::kCCDirectorProjection2D);
    for (const char* sheet : kSheets) {
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    }
    scene = engine::CCScene::create();
    director->runWithScene(scene);
    frames(1);
}

void StoredGamesStage::show(engine::CCNode* node)
{
    scene->addChildWithZ(node, 1);
    frames(1);
}

void StoredGamesStage::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        platform::FrameClock::advanceFrame();
        engine::CCDirector::sharedDirector()->mainLoop();
    }
}

void StoredGamesStage::keyUp(int keyCode)
{
    engine::CCDirector::sharedDirector()->getKeyboardDispatcher()->dispatchKeyboardEvent(keyCode, false);
}

void StoredGamesStage::backKey()
{
    engine::CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(engine::kTypeBackClicked);
}

bool StoredGamesStage::showsText(engine::CCNode* node, const std::string& text)
{
    std::vector<std::string> found;
    collectTexts(node, text, found);
    for (const std::string& shown : found) {
        if (shown == text) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> StoredGamesStage::textsStartingWith(engine::CCNode* node, const std::string& prefix)
{
    std::vector<std::string> found;
    collectTexts(node, prefix, found);
    return found;
}

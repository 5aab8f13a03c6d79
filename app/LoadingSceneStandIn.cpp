/*
 * Builds a one-layer scene and fades to it. open calls create, which stores the id and mode and
 * then runs init; init lays out the picture and prints both numbers. The title comes from the
 * active game in the core database, not from the captain id passed in, so the two match only when
 * that captain is already the active one.
 */
#include "app/LoadingSceneStandIn.h"

#include <cstdio>
#include <string>

#include "db/storage/CppSQLite3Exception.h"
#include "db/KVXCoreDb.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCTransitionFade.h"
#include "models/KVECoreGameModel.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

// The title of the active captain, the one a loading scene opens.
std::string activeCaptainName() {
    try {
        KVXCoreDb core;
        core.open();
        KVECoreGameModel* game = core.readActiveGame();
        // Copied into a string while the database is still open; with no active game the title is
        // empty.
        const std::string name = game != nullptr ? game->getGame_title() : std::string();
        core.close();
        return name;
    } catch (const CppSQLite3Exception&) {
        return std::string();  // the name is only a courtesy here
    }
}

}  // namespace

LoadingSceneStandIn* LoadingSceneStandIn::create(int captainId, int mode) {
    auto* layer = new LoadingSceneStandIn();
    // Both values must be set before init, which prints them; otherwise the line would show the
    // defaults, -1 and 0.
    layer->m_captainId = captainId;
    layer->m_mode = mode;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void LoadingSceneStandIn::open(int captainId, int mode) {
    LoadingSceneStandIn* layer = create(captainId, mode);
    if (layer == nullptr) {
        return;
    }
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChildKeepZ(layer);
    engine::CCDirector::sharedDirector()->replaceScene(engine::CCTransitionFade::create(kFadeSeconds, scene));
}

bool LoadingSceneStandIn::init() {
    if (!engine::CCLayer::init()) {
        return false;
    }
    const engine::CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    const engine::CCPoint centre(size.width / 2, size.height / 2);

    // A backdrop that cannot be created is skipped and the scene still opens.
    if (engine::CCSprite* backdrop = engine::CCSprite::create("tiles/qmap_galaxy.jpg")) {
        backdrop->setPosition(centre);
        addChildWithZ(backdrop, -1);
    }
    const std::string name = activeCaptainName();
    if (engine::CCLabelBMFont* title = engine::CCLabelBMFont::create(name.c_str(), "fonts/font_kvx_modal_title.fnt")) {
        title->setScale(1.5f);
        title->setPosition(centre);
        addChildWithZ(title, 10);
    }
    std::printf("kelvari: loading captain %d (mode %d)\n", m_captainId, m_mode);
    // Flushed at once, since piped output is buffered and a run killed soon afterwards would lose
    // the line.
    std::fflush(stdout);
    return true;
}

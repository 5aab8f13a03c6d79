#include "game/scene/KVLoadingSceneRegionMap.h"

#include <cmath>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "db/KWGGameDbLite.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCArray.h"
#include "engine/CCBMFontConfiguration.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCPointArray.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "engine/RetainedSlot.h"
#include "game/map/KVScreens.h"
#include "models/GameRandom.h"
#include "models/KVEGameBlockModel.h"
#include "models/KVStoryIds.h"
#include "platform/GameAudio.h"
#include "ui/base/KVLayer.h"
#include "ui/base/KVStyle.h"

using engine::CCPoint;

namespace {

constexpr float kLeaveFadeSeconds = 0.01f;
constexpr float kFirstStepDelay = 0.1f;
constexpr float kStepDelay = 0.2f;
constexpr float kEndedGameSeconds = 2.5f;
const char* const kPercentFont = kKVFontModalTitle;
// The screen's own backdrop, given back when it goes: the galactic map, the
// only other screen to show it, loads it as it opens and gives it back too.
const char* const kLoadingBackdrop = "tiles/qmap_galaxy.jpg";
// The opening story's approaching ship: a gate jump, the only other screen
// to show it, loads it as it opens and gives it back.
const char* const kApproachPicture = "sprites/ship_approach.png";
const char* const kCouncilBackdrop = "tiles/Blue-planet-and-interior.jpg";

bool isBitmapFont(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".fnt") == 0;
}

}  // namespace

KVLoadingSceneRegionMap* KVLoadingSceneRegionMap::create() {
    auto* layer = new KVLoadingSceneRegionMap();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::CCScene* KVLoadingSceneRegionMap::createScene() {
    engine::CCScene* scene = engine::CCScene::create();
    if (KVLoadingSceneRegionMap* layer = create()) {
        scene->addChildKeepZ(layer);
    }
    return scene;
}

KVLoadingSceneRegionMap* KVLoadingSceneRegionMap::createFor(int gameId, int mode) {
    KVLoadingSceneRegionMap* layer = create();
    if (layer != nullptr) {
        layer->setGameId(gameId);
        layer->setNextScreen(mode);
    }
    return layer;
}

bool KVLoadingSceneRegionMap::open(int gameId, int mode) {
    KVScreenArgs args;
    args.id = gameId;
    args.mode = mode;
    return KVScreens::open(KVScreenId::LoadingScene, args);
}

KVLoadingSceneRegionMap::~KVLoadingSceneRegionMap() {
    engine::releaseRetained(blipPoints);
    closeCoreDb();
    engine::CCTextureCache::sharedTextureCache()->removeTextureForKey(kLoadingBackdrop);
}

void KVLoadingSceneRegionMap::setBlipPoints(engine::CCPointArray* points) {
    engine::replaceRetained(blipPoints, points);
}

bool KVLoadingSceneRegionMap::init() {
    if (!engine::CCLayer::init()) {
        return false;
    }
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    const CCPoint centre(window.width / 2, window.height / 2);
    openCoreDb();
    closeCoreDb();

    blipBatch = engine::CCSpriteBatchNode::create("sheets/mapbatch.png", 29);
    if (blipBatch != nullptr) {
        addChildWithZ(blipBatch, 1001);
    }
    blipCount = 0;
    setBlipPoints(engine::CCPointArray::create(10));
    blipPoints->insertControlPoint(centre, static_cast<unsigned int>(blipCount));
    ++blipCount;
    placeBlipSprites(centre);

    if (engine::CCParticleSystemQuad* stars =
            engine::CCParticleSystemQuad::create("peffs/peff_kickstarter_starfield.plist")) {
        stars->setAutoRemoveOnFinish(true);
        stars->setPositionType(engine::kCCPositionTypeRelative);
        stars->setScale(5);
        stars->setPosition(centre);
        addChildWithZ(stars, 2);
    }
    engine::CCLayer* backdrop = engine::CCLayer::create();
    if (engine::CCSprite* galaxy = engine::CCSprite::create(kLoadingBackdrop)) {
        galaxy->setAnchorPoint(CCPoint(0.5f, 0.5f));
        galaxy->setPosition(centre);
        backdrop->addChildWithZ(galaxy, -1);
    }
    addChildWithZ(backdrop, 1);

    percentLabel = label("0%", -1, kPercentFont, -1);
    if (percentLabel != nullptr) {
        percentLabel->setScale(1.5f);
        percentLabel->setAnchorPoint(CCPoint(0.5f, 0));
        percentLabel->setPosition(CCPoint(window.width / 2, 200));
        addChildWithZ(percentLabel, 10);
    }
    const struct {
        const char* frame;
        float y;
        float anchorY;
    } borders[] = {{"ui_mainmenu_bottomborder.png", 0, 0}, {"ui_mainmenu_topborder.png", window.height, 1}};
    for (const auto& border : borders) {
        if (engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName(border.frame)) {
            sprite->setPosition(CCPoint(window.width / 2, border.y));
            sprite->setAnchorPoint(CCPoint(0.5f, border.anchorY));
            addChildWithZ(sprite, 10);
        }
    }
    return true;
}

void KVLoadingSceneRegionMap::onEnterTransitionDidFinish() {
    engine::CCLayer::onEnterTransitionDidFinish();
    startPreload();
}

void KVLoadingSceneRegionMap::startPreload() {
    using Step = void (KVLoadingSceneRegionMap::*)();
    const Step steps[] = {&KVLoadingSceneRegionMap::preloadStep2,  &KVLoadingSceneRegionMap::preloadStep3,
                          &KVLoadingSceneRegionMap::preloadStep4,  &KVLoadingSceneRegionMap::preloadStep5,
                          &KVLoadingSceneRegionMap::preloadStep6,  &KVLoadingSceneRegionMap::preloadStep7,
                          &KVLoadingSceneRegionMap::preloadStep8,  &KVLoadingSceneRegionMap::preloadStep9,
                          &KVLoadingSceneRegionMap::preloadStep10, &KVLoadingSceneRegionMap::finishPreload};
    std::vector<engine::CCFiniteTimeAction*> actions;
    actions.push_back(engine::CCDelayTime::create(kFirstStepDelay));
    actions.push_back(engine::CCCallFunc::create(this, callfunc_selector(KVLoadingSceneRegionMap::preloadStep1)));
    for (Step step : steps) {
        actions.push_back(engine::CCDelayTime::create(kStepDelay));
        actions.push_back(engine::CCCallFunc::create(this, static_cast<engine::SEL_CallFunc>(step)));
    }
    engine::CCFiniteTimeAction* sequence = actions.back();
    for (auto it = actions.rbegin() + 1; it != actions.rend(); ++it) {
        sequence = engine::CCSequence::createWithTwoActions(*it, sequence);
    }
    runAction(sequence);
}

void KVLoadingSceneRegionMap::showPercent(const char* text) {
    if (percentLabel != nullptr) {
        percentLabel->setString(text);
    }
}

void KVLoadingSceneRegionMap::preloadFiles(std::initializer_list<const char*> files) {
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    for (const char* file : files) {
        if (!isBitmapFont(file)) {
            textures->addImage(file);
            continue;
        }
        // A font is its descriptor and its page image, not a picture.
        if (engine::CCBMFontConfiguration* font = engine::loadFontConfiguration(file)) {
            textures->addImage(font->getAtlasName().c_str());
        }
    }
}

bool KVLoadingSceneRegionMap::openingStoryWaits() const {
    KWGGameDbLite save;
    try {
        if (!save.open(KWGGameDb::gameDbPath(gameId))) return true;
        engine::CCArray* blocks = save.readGameBlocks();
        bool waits = false;
        for (unsigned int i = 0; i < blocks->count() && !waits; ++i) {
            waits = static_cast<KVEGameBlockModel*>(blocks->objectAtIndex(i))->getBlockId() ==
                    KVStoryIds::kOpeningStoryBlock;
        }
        save.close();
        return waits;
    } catch (const CppSQLite3Exception&) {
        save.close();
        return true;
    }
}

void KVLoadingSceneRegionMap::preloadStep1() {
    showPercent("10%");
    preloadFiles({kKVFontBody});
    preloadEffect(25);
    addBlip();
}

void KVLoadingSceneRegionMap::preloadStep2() {
    showPercent("20%");
    preloadFiles({kKVFontYellow, "sprites/ship_combat_beta.png", "sprites/ship_combat_alpha.png"});
    addBlip();
}

void KVLoadingSceneRegionMap::preloadStep3() {
    showPercent("30%");
    preloadFiles({kKVFontBodyYellow});
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/combatbatch.plist");
    addBlip();
}

void KVLoadingSceneRegionMap::preloadStep4() {
    showPercent("40%");
    preloadFiles({kKVFontBodySmallBlue});
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/crewcombatbatch.plist");
    addBlip();
}

void KVLoadingSceneRegionMap::preloadStep5() {
    showPercent("50%");
    preloadFiles({kPercentFont});
    openingWaits = openingStoryWaits();
    if (openingWaits) preloadFiles({kApproachPicture});
    preloadMapEffects();
    addBlip();
}

void KVLoadingSceneRegionMap::preloadStep6() {
    showPercent("60%");
    preloadFiles(
        {kKVFontBodyItalics, "peffs/ccbParticleFire.png", "peffs/ccbParticleSmoke.png", "peffs/ccbParticleSnow.png",
         "peffs/ccbParticleStars.png", "peffs/part_blood_1.png", "peffs/part_bullet.png",
         "peffs/part_generic_circle.png", "peffs/part_generic_circletrans.png", "peffs/part_generic_ember.png",
         "peffs/part_generic_emberblue.png", "peffs/part_generic_embershot.png", "peffs/part_generic_flame.png",
         "peffs/part_generic_fullcircle.png", "peffs/part_generic_fullflame.png", "peffs/part_generic_halfcircle.png",
         "peffs/part_generic_lithalf.png", "peffs/part_generic_zore.png", "peffs/peff_dust.png"});
    addBlip();
}

void KVLoadingSceneRegionMap::preloadStep7() {
    showPercent("70%");
    // The white face of the lists' detail panes (a contact's traits) too, so
    // that a list opened over the map decodes no font.
    preloadFiles({"tiles/rmap_galaxy_1.jpg", kKVFontWhite});
    addBlip();
}

void KVLoadingSceneRegionMap::preloadStep8() {
    showPercent("80%");
    preloadFiles({kKVFontBodySmallWhite});
    // The backdrop the opening's council and the game-over screen open on;
    // the crew screens load it as they open.
    if (openingWaits || nextScreen == 1) preloadFiles({kCouncilBackdrop});
    addBlip();
}

void KVLoadingSceneRegionMap::preloadStep9() {
    showPercent("90%");
    preloadFiles({kKVFontBodySmallGold, kKVFontBodyGold, "charactersprites/kvx_xeno.png"});
    addBlip();
}

void KVLoadingSceneRegionMap::preloadStep10() {
    showPercent("100%");
    // The sheets the launch leaves for their first use (the gear, the HUD's
    // event icons): decoded here rather than in flight.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->loadWaitingSheets();
    addBlip();
}

void KVLoadingSceneRegionMap::finishPreload() {
    showPercent("100%");
    if (nextScreen == 0) {
        openRegionMap();
    } else if (nextScreen == 1) {
        openGameOver();
    }
}

void KVLoadingSceneRegionMap::openRegionMap() {
    KVScreenArgs args;
    args.id = gameId;
    args.caller = this;
    args.fadeSeconds = kLeaveFadeSeconds;
    if (KVScreens::open(KVScreenId::RegionMap, args)) {
        return;
    }
    // The reason is in the log; the player is told in a sentence and Back
    // leads to the main menu.
    showPercent("The captain's map could not be opened.");
    if (percentLabel != nullptr) {
        percentLabel->setScale(0.8f);
    }
    mapFailed = true;
    setKeypadEnabled(true);
}

// Without the game-over screen the player reads that the story has ended
// and is taken back to the main menu.
void KVLoadingSceneRegionMap::openGameOver() {
    KVScreenArgs args;
    args.id = gameId;
    args.caller = this;
    if (KVScreens::open(KVScreenId::GameOver, args)) {
        return;
    }
    mapFailed = true;
    setKeypadEnabled(true);
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kEndedGameSeconds),
        engine::CCCallFunc::create(this, callfunc_selector(KVLoadingSceneRegionMap::keyBackClicked))));
}

void KVLoadingSceneRegionMap::keyBackClicked() {
    if (!mapFailed) {
        return;
    }
    mapFailed = false;
    stopAllActions();
    KVLayer::showMainMenu(kLeaveFadeSeconds);
}

// ---- The growing star map

void KVLoadingSceneRegionMap::placeBlipSprites(const CCPoint& at) {
    if (blipBatch == nullptr) {
        return;
    }
    const struct {
        const char* frame;
        float scale;
        float seconds;
    } blips[] = {{"new_map_blip1.png", 1.0f, 1.0f}, {"new_map_blip2.png", 2.0f, 1.5f}};
    for (const auto& blip : blips) {
        if (engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName(blip.frame)) {
            sprite->setPosition(at);
            sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
            sprite->setScale(0.1f);
            sprite->runAction(engine::CCScaleTo::create(blip.seconds, blip.scale));
            blipBatch->addChildKeepZ(sprite);
        }
    }
}

void KVLoadingSceneRegionMap::addBlip() {
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    const CCPoint base = blipCount > 3
                             ? blipPoints->getControlPointAtIndex(static_cast<unsigned int>(randomBelow(blipCount)))
                             : blipPoints->getControlPointAtIndex(0);
    float sx = 1;
    float sy = 1;
    if (blipCount <= 3) {
        const float fixedSigns[][2] = {{1, 1}, {1, 1}, {-1, -1}, {1, -1}};
        sx = fixedSigns[blipCount][0];
        sy = fixedSigns[blipCount][1];
    } else {
        auto sideOf = [](float value, float middle) {
            if (value == middle && randomCoin()) {
                return -1.0f;
            }
            return value >= middle ? 1.0f : -1.0f;
        };
        sx = sideOf(base.x, window.width / 2);
        sy = sideOf(base.y, window.height / 2);
        if (randomCoin()) {
            sy = -sy;
        }
        if (randomCoin()) {
            sx = -sx;
        }
    }
    const float dx = static_cast<float>(halfPlusRandomHalf(200));
    const float dy = static_cast<float>(halfPlusRandomHalf(200));
    const CCPoint next(base.x + sx * dx, base.y + sy * dy);
    blipPoints->insertControlPoint(next, static_cast<unsigned int>(blipCount));
    ++blipCount;
    placeBlipSprites(next);
    addStreak(base, next);
}

void KVLoadingSceneRegionMap::addStreak(const CCPoint& from, const CCPoint& to) {
    engine::CCSprite* streak =
        engine::CCSprite::createWithSpriteFrameName(randomCoin() ? "hwjump_stars2.png" : "hwjump_stars1.png");
    if (streak == nullptr || blipBatch == nullptr) {
        return;
    }
    streak->setPosition(from);
    streak->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCPoint back(from.x - to.x, from.y - to.y);
    streak->setRotation(std::atan2(back.y, back.x) * -57.29578f);
    const float d = std::sqrt(back.x * back.x + back.y * back.y);
    const int v = static_cast<int>(d / 23);
    streak->runAction(engine::CCMoveTo::create(v * 0.25f, to));
    streak->runAction(engine::CCScaleBy::createXY(v * 0.3f, static_cast<float>(randomFrom1(v / 3) + v / 4), 0));
    streak->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(v * 0.15f),
                                                               engine::CCFadeOut::create(v * 0.05f)));
    // A frame of another sheet cannot be drawn by the batch.
    if (streak->getTexture() == blipBatch->getTexture()) {
        blipBatch->addChildWithZ(streak, 6);
    } else {
        addChildWithZ(streak, 1001);
    }
}

#include "game/cinema/KVCinema5000Intro.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/cinema/KVCinemaMaker.h"
#include "game/cinema/KVCinemaStaging.h"
#include "game/story/KVSpineManager.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVGameTypes.h"
#include "models/KVRecordStates.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spEventData.h"
#include "rules/GameLabels.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/CCShake.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KWGTextWriterWidget.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSprite;

namespace {

const int kIntroStepCount = 4;
// The companion takes the first face and skin unless the captain wears it.
const int kCompanionFaces[] = {108, 113};
const int kCompanionSkins[] = {107, 105};
const int kIntroCouncilStep = 3;
const int kIntroBackdropTag = 101;
const int kIntroCouncilBackdropTag = 100;
const int kIntroSpaceKey = 32;
const int kIntroMottoSound = 68;
const float kIntroCaptionMargin = 20;
// How much further in the crew of the flight walk than the edge, so that the
// captain at the front stands wholly on screen.
const float kIntroCrewInset = 120;
const int kIntroFlightSound = 69;
const int kIntroPassengerZoneState = KVRecordStates::kSecondZone;
const int kIntroArticleAnFaction = 8;
const char* const kIntroBubbleFont = kKVFontTableTitle;
const char* const kIntroCouncilBackdrop = "tiles/Blue-planet-and-interior.jpg";
const char* const kIntroApproachPicture = "sprites/ship_approach.png";

const char* const kIntroTextures[] = {
    "planets/landed_court.jpg",   "planets/banner_1_intro.png", "planets/banner_2_intro.png",
    "planets/banner_3_intro.png", "planets/banner_4_intro.png", "planets/banner_5_intro.png",
    "planets/banner_6_intro.png", "planets/banner_7_intro.png", "planets/banner_8_intro.png",
    "planets/banner_9_intro.png", "planets/intro_charter.png",  "planets/intro_bg2.jpg",
    "planets/intro_corners.png",  "planets/intro_ship.png",     "planets/intro_captain.png",
    "planets/intro_planet.png",
};

// The blessing of each faction (1 to 9) at the court.
const char* const kIntroBlessings[] = {
    "May the Concord's light guide your ship through every dark lane.",
    "The Fleet salutes you. Fly true and never strike your colours.",
    "The Guild blesses your ledgers. May every hold you carry turn a profit.",
    "The Synod's prayers go with you, captain. Keep the old faith among the stars.",
    "The Freeholds wish you open lanes and no master but yourself.",
    "The Dominion expects honour from its captains. Bring it home with you.",
    "The Collective wishes you clear signals and a crew that thinks as one.",
    "The Ascendancy's seers have read your stars. They shine brightly.",
    "The Wardens keep watch behind you. Go without fear.",
};

const struct {
    int crewFace;
    int font;
    const char* text;
} kIntroCouncilLines[] = {
    {2, 0, "Captain, we have reached a stable orbit over %s."},
    {2, 0, "Shall I engage the void engine?"},
    {1, 0, "Not yet. Stop the engines and call the officers to council."},
    {1, 0, "A message reached me at the starport today."},
    {1, 0, "%s prince asks for a passenger to be carried to his system, and he pays well."},
    {1, 0, "Speak freely. What do you make of it?"},
    {2, 0, "The passenger is dangerous, Captain. Powerful people do not travel quietly."},
    {2, 0, "They say the passenger is of a special bloodline."},
    {2, 0, "An ally like that is rare for a captain just starting out."},
    {2, 0, "A rare ally, and a rare set of enemies with it. A mixed blessing."},
    {2, 0, "Still, it is only a short lift across the quadrant."},
    {2, 0, "Short lifts have a way of growing longer."},
    {1, 0, "Thank you all. The council is ended."},
    {1, 2,
     "The passenger waits at %s and needs passage to a prince's court. Both could become allies, or I can go my own "
     "way."},
    {1, 1,
     "Known Contacts, the two figures in the links menu at the left edge, lists her: Travel from there takes us "
     "to %s. Or we leave her waiting."},
};

std::string introWithName(const char* text, const std::string& name) {
    std::string line = text;
    const std::size_t at = line.find("%s");
    if (at != std::string::npos) line.replace(at, 2, name);
    return line;
}

engine::CCActionInterval* introEaseIn(engine::CCActionInterval* action, float rate) {
    return engine::CCEaseIn::create(action, rate);
}

engine::CCAction* introAfter(float delay, engine::CCFiniteTimeAction* action) {
    return engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(delay), action);
}

void* introData(int value) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(value));
}

}  // namespace

// Creation --------------------------------------------------------------------

KVCinema5000Intro::KVCinema5000Intro() {
    setStepCount(kIntroStepCount);
}

KVCinema5000Intro* KVCinema5000Intro::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema5000Intro(), blockId, regionMap);
}

bool KVCinema5000Intro::init(int blockId, KVRegionMapBase* regionMap) {
    return KVCinemaBase::init(blockId, regionMap);
}

KVCinema5000Intro::~KVCinema5000Intro() {
    m_weapons.restoreAll();
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    for (const char* texture : kIntroTextures) {
        textures->removeTextureForKey(texture);
    }
    // The approaching ship, which the loading screen decoded for the opening:
    // a gate jump, the only other screen to show it, loads it as it opens and
    // gives it back too.
    textures->removeTextureForKey(kIntroApproachPicture);
}

// The script --------------------------------------------------------------------

KVEMapPlanetModel* KVCinema5000Intro::orbitPlanet() {
    return getGameDb()->readMapPlanetById(getGameDb()->readGameState(KVRecordStates::kStartWorld)->getStateStatus());
}

std::string KVCinema5000Intro::passengerZoneName() {
    KVEGameStateModel* state = getGameDb()->readGameState(kIntroPassengerZoneState);
    if (state->getId() == -1) return std::string();
    return getGameDb()->readMapZone(state->getStateStatus())->getName();
}

void KVCinema5000Intro::buildScript() {
    addCoverBackground(getContentSize(), this, kIntroCouncilBackdrop, -1);
    const std::string planet = orbitPlanet()->getName();
    const std::string zone = passengerZoneName();
    KVEGameCharacterModel* captain = getRegionMap()->getShipSprite()->getCaptain();
    const int faction = captain != nullptr ? captain->getFactionId() : 0;
    const std::string prince =
        std::string(faction == kIntroArticleAnFaction ? "An " : "A ") + factionShortName(faction);
    for (std::size_t i = 0; i < sizeof kIntroCouncilLines / sizeof kIntroCouncilLines[0]; ++i) {
        const auto& line = kIntroCouncilLines[i];
        const std::string& name = i == 0 ? planet : i == 4 ? prince : zone;
        queueLine(introWithName(line.text, name).c_str(), line.crewFace, line.font);
    }
}

// Steps ---------------------------------------------------------------------------

void KVCinema5000Intro::runCinematic() {
    setReady(true);
    if (getStepIndex() >= getStepCount()) {
        finishScene();
        return;
    }
    switch (getStepIndex()) {
    case 0:
        playCourtStep();
        break;
    case 1:
        playDepartureStep();
        break;
    case 2:
        playStarsStep();
        break;
    default:
        playCouncilStep();
        break;
    }
}

void KVCinema5000Intro::scheduleNextStep(float delay) {
    setStepIndex(getStepIndex() + 1);
    runDelayed(delay, engine::CCCallFunc::create(this, callfunc_selector(KVCinema5000Intro::runCinematic)));
}

void KVCinema5000Intro::runDelayed(float delay, engine::CCFiniteTimeAction* call) {
    runAction(introAfter(delay, call));
}

void KVCinema5000Intro::playSoundLater(float delay, int effect) {
    runDelayed(delay, engine::CCCallFuncND::create(this, callfuncND_selector(KVCinema5000Intro::playSoundCallback),
                                                   introData(effect)));
}

void KVCinema5000Intro::playSoundCallback(CCNode*, void* data) {
    playSound(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
}

void KVCinema5000Intro::clearStage() {
    removeChildByTag(kIntroBackdropTag, true);
    if (m_animationLayer == nullptr) {
        m_animationLayer = engine::CCLayer::create();
    } else {
        m_animationLayer->removeAllChildren(true);
    }
    getStageLayer()->setVisible(false);
}

float KVCinema5000Intro::addStepBackdrop(const char* file) {
    addCoverBackground(getContentSize(), this, file, kIntroBackdropTag);
    CCNode* backdrop = getChildByTag(kIntroBackdropTag);
    return backdrop != nullptr ? backdrop->getScale() : 1.0f;
}

void KVCinema5000Intro::addSkipButton(const CCPoint& position, bool withBar, int z) {
    KVCinemaStaging::addSkipButton(this, m_animationLayer, position, withBar, z,
                                   menu_selector(KVCinema5000Intro::onSkipAll));
}

void KVCinema5000Intro::addCurtain() {
    engine::extension::CCScale9Sprite* curtain =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("cin_curtain.png");
    curtain->setContentSize(getContentSize());
    curtain->setAnchorPoint(CCPoint(0.5f, 0.5f));
    curtain->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    // The curtain lifts to open the step.
    curtain->runAction(
        engine::CCSequence::createWithTwoActions(engine::CCFadeOut::create(1.0f), engine::CCRemoveSelf::create(true)));
    m_animationLayer->addChildWithZ(curtain, 100);
}

void KVCinema5000Intro::addTypewriter(const std::string& text, const CCPoint& position, const CCPoint& anchor,
                                      float scale) {
    KWGTextWriterWidget* writer = KWGTextWriterWidget::create(getContentSize(), 0);
    KVCinemaStaging::placeCaption(writer, position, anchor);
    // The narration keeps to one line: on a narrow screen it is drawn smaller
    // rather than run past the edge.
    writer->setScale(KVCinemaStaging::captionScale(this, text, 0, scale, position, anchor, kIntroCaptionMargin));
    writer->setDuration(2);
    writer->setRemoveWhenDone(false);
    m_animationLayer->addChildWithZ(writer, 100);
    writer->writeText(text);
}

CCSprite* KVCinema5000Intro::addPicture(const char* file, const CCPoint& anchor, const CCPoint& position, float scale,
                                        int z) {
    CCSprite* picture = CCSprite::create(file);
    if (picture == nullptr) return nullptr;
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    picture->setScale(scale);
    m_animationLayer->addChildWithZ(picture, z);
    return picture;
}

CCNode* KVCinema5000Intro::makeActor(KVEGameCharacterModel* member, int idleRange) {
    if (member == nullptr) return nullptr;
    CCNode* actor = createCharacterSprite(member, getSpineManager());
    if (actor == nullptr) return nullptr;
    if (auto* skeleton = dynamic_cast<spine::SkeletonAnimation*>(actor)) {
        skeleton->addAnimation(0, member->standAnimationName().c_str(), true,
                               static_cast<float>(randomBelow(idleRange)));
    }
    return actor;
}

void KVCinema5000Intro::addMotto(const char* text, const CCPoint& position, const CCPoint& anchor, float scale,
                                 float start, float stay, int z) {
    engine::CCLabelBMFont* motto = label(text, -1, kIntroBubbleFont, static_cast<float>(getSceneWidth()));
    motto->setAnchorPoint(anchor);
    motto->setPosition(position);
    motto->setScale(scale);
    motto->setOpacity(0);
    engine::CCFiniteTimeAction* fadeIn = introEaseIn(engine::CCFadeIn::create(0.3f), 1);
    if (stay < 0) {
        motto->runAction(introAfter(start, fadeIn));
    } else {
        motto->runAction(engine::CCSequence::create(engine::CCDelayTime::create(start), fadeIn,
                                                    engine::CCDelayTime::create(stay),
                                                    engine::CCEaseOut::create(engine::CCFadeOut::create(1.0f), 1),
                                                    engine::CCRemoveSelf::create(true), nullptr));
    }
    m_animationLayer->addChildWithZ(motto, z);
    playSoundLater(start, kIntroMottoSound);
}

// Step 0: the court --------------------------------------------------------------

void KVCinema5000Intro::playCourtStep() {
    const float w = static_cast<float>(getSceneWidth());
    const float h = static_cast<float>(getSceneHeight());
    clearStage();
    addSkipButton(CCPoint(static_cast<float>(getSceneWidth() / 2), 36), false, 101);
    addCurtain();
    addScreenBorders(getContentSize(), m_animationLayer);
    const float s = addStepBackdrop("planets/landed_court.jpg");
    addCourtBanners(s);
    addTypewriter("One year ago, a summons came that changed everything.", CCPoint(w / 2 - 420, h - 100),
                  CCPoint(0, 0.5f), 1.8f);
    addCourtActors();
    if (CCNode* backdrop = getChildByTag(kIntroBackdropTag))
        backdrop->runAction(engine::CCScaleBy::create(20.5f, 1.1f));
    addChildWithZ(m_animationLayer, 10);
    scheduleNextStep(21.5f);
}

void KVCinema5000Intro::addCourtBanners(float s) {
    KVEGameCharacterModel* captain = getRegionMap()->getShipSprite()->getCaptain();
    const int faction = captain != nullptr ? captain->getFactionId() : 0;
    // Only the nine houses fly banners at court.
    if (faction < 1 || faction > 9) return;
    const std::string file = "planets/banner_" + std::to_string(faction) + "_intro.png";
    // The banners hang at places of the court picture, which is cropped on
    // screens of another shape than its own: measure from its corner.
    CCPoint corner(0, 0);
    if (CCNode* backdrop = getChildByTag(kIntroBackdropTag)) corner = backdrop->boundingBox().origin;
    const struct {
        float x, y, scale;
        bool mirrored;
    } banners[] = {{1312 * s, 471 * s + 50, 1, false},
                   {1477 * s, 558 * s + 70, 1.2f, false},
                   {641 * s, 471 * s + 50, 1, true},
                   {486 * s, 558 * s + 50, 1.2f, true}};
    for (const auto& b : banners) {
        const CCPoint at(corner.x + b.x, corner.y + b.y);
        if (CCSprite* banner = addPicture(file.c_str(), CCPoint(0, 0), at, b.scale, 0)) {
            banner->setFlipX(b.mirrored);
        }
    }
}

void KVCinema5000Intro::addCourtActors() {
    const float w = static_cast<float>(getSceneWidth());
    KVEGameCharacterModel* captain = getRegionMap()->getShipSprite()->getCaptain();
    if (captain == nullptr) return;
    m_weapons.lend(captain, nullptr, -1);
    CCNode* captainActor = makeActor(captain, 3);
    if (captainActor != nullptr) {
        captainActor->setAnchorPoint(CCPoint(0.5f, 0.5f));
        captainActor->setPosition(CCPoint(-250, -528));
        captainActor->setScaleX(-1.6f);
        captainActor->setScaleY(1.6f);
        m_animationLayer->addChildWithZ(captainActor, 10);
    }

    KVEGameCharacterModel* companion = KVEGameCharacterModel::create();
    companion->setCharacterId(2);
    companion->setFaceId(captain->getFaceId() == kCompanionFaces[0] ? kCompanionFaces[1] : kCompanionFaces[0]);
    companion->setCrewSkinId(captain->getCrewSkinId() == kCompanionSkins[0] ? kCompanionSkins[1] : kCompanionSkins[0]);
    companion->setSkinAccessoryId(0);
    KVEWeaponModel* first = KVEWeaponModel::create();
    first->setId(-1);
    KVEWeaponModel* second = KVEWeaponModel::create();
    second->setId(-1);
    companion->setWeapon1(first);
    companion->setWeapon2(second);
    CCNode* companionActor = makeActor(companion, 3);
    if (companionActor != nullptr) {
        companionActor->setAnchorPoint(CCPoint(0.5f, 0.5f));
        companionActor->setPosition(CCPoint(w + 250, -528));
        companionActor->setScale(1.6f);
        m_animationLayer->addChildWithZ(companionActor, 10);
    }
    addCourtTimeline(companionActor, captainActor);
}

void KVCinema5000Intro::addCourtTimeline(CCNode* companion, CCNode* captainActor) {
    const float w = static_cast<float>(getSceneWidth());
    KVEGameCharacterModel* captain = getRegionMap()->getShipSprite()->getCaptain();
    const int faction = captain->getFactionId();
    if (companion != nullptr) {
        companion->runAction(introAfter(1.5f, introEaseIn(engine::CCMoveBy::create(1, CCPoint(-480, 0)), 2)));
    }
    if (captainActor != nullptr) {
        captainActor->runAction(introAfter(4, introEaseIn(engine::CCMoveBy::create(1, CCPoint(480, 0)), 2)));
    }
    const std::string kin = kinWord(faction);
    const std::string blessing = faction >= 1 && faction <= 9 ? kIntroBlessings[faction - 1] : "";
    const struct {
        CCPoint at;
        float width;
        bool pointer;
        float delay, stay;
        std::string text;
    } bubbles[] = {
        {CCPoint(w - 480, 416), 400, false, 2.5f, 4.5f,
         introWithName("Step forward, %s. The court is waiting.", captain->getDisplayName())},
        {CCPoint(w - 480, 448), 400, false, 7.5f, 6,
         introWithName("Of all your %s, you were chosen to inherit your great-uncle's charter.", kin)},
        {CCPoint(224, 512), 300, true, 11.5f, 6, "I accept the charter, and all that comes with it."},
        {CCPoint(w - 480, 448), 400, false, 14.5f, 6, blessing},
    };
    const bool compact = isCompactLayout(-1);
    for (const auto& b : bubbles) {
        CCNode* bubble =
            showFloatingBubble(b.at, b.width, b.text.c_str(), kIntroBubbleFont, b.pointer, b.delay, b.stay);
        if (!compact) bubble->setScale(1.2f);
        m_animationLayer->addChildWithZ(bubble, 25);
    }
    if (CCSprite* charter = addPicture("planets/intro_charter.png", CCPoint(0.5f, 0.5f), CCPoint(w / 2, 150), 1, 1)) {
        charter->setOpacity(0);
        charter->runAction(introAfter(9.5f, engine::CCFadeIn::create(0.5f)));
    }
    runDelayed(9.9f, engine::CCCallFuncND::create(this, callfuncND_selector(KVCinema5000Intro::showHealingSparkle),
                                                  introData(1)));
}

void KVCinema5000Intro::showHealingSparkle(CCNode*, void* data) {
    if (reinterpret_cast<std::intptr_t>(data) != 1 || m_animationLayer == nullptr) return;
    if (engine::CCParticleSystemQuad* sparkle = spawnParticle("peffs/peffect_healing.plist", 1)) {
        sparkle->setPosition(CCPoint(static_cast<float>(getSceneWidth() / 2), 150));
        m_animationLayer->addChildKeepZ(sparkle);
    }
}

// Step 1: the departure ------------------------------------------------------------

void KVCinema5000Intro::playDepartureStep() {
    const float w = static_cast<float>(getSceneWidth());
    const float h = static_cast<float>(getSceneHeight());
    clearStage();
    addSkipButton(CCPoint(w - 156, h - 42), true, 101);
    addScreenBorders(getContentSize(), m_animationLayer);
    const float s = addStepBackdrop("planets/intro_bg2.jpg");
    addCurtain();
    addTypewriter("You left a life on the ground behind for the stars.", CCPoint(w / 2 - 520, 220), CCPoint(0, 0.5f),
                  1.8f);

    if (CCSprite* left = addPicture("planets/intro_corners.png", CCPoint(0, 0), CCPoint(-120, 0), s, 2)) {
        const float frameWidth = left->getContentSize().width;
        left->setFlipX(true);
        left->runAction(introAfter(1, introEaseIn(engine::CCMoveBy::create(3, CCPoint(-frameWidth, 0)), 4)));
        if (CCSprite* right = addPicture("planets/intro_corners.png", CCPoint(1, 0), CCPoint(w, 0), s, 2)) {
            right->runAction(introAfter(1.5f, introEaseIn(engine::CCMoveBy::create(3.5f, CCPoint(frameWidth, 0)), 4)));
        }
    }

    CCNode* shaker = CCNode::create();
    m_animationLayer->addChildKeepZ(shaker);
    shaker->runAction(CCShake::create(13, 1.5f));
    if (CCSprite* ship = CCSprite::create("planets/intro_ship.png")) {
        ship->setAnchorPoint(CCPoint(0.5f, 0));
        ship->setPosition(CCPoint(static_cast<float>(getSceneWidth() / 4), h + 5));
        ship->setScale(s);
        // It comes down half the scene, and on a short screen far enough to
        // be whole in the window by the last motto, 11 s in.
        const float descent =
            std::max(static_cast<float>(getSceneHeight() / 2), (ship->getContentSize().height * s + 5) * 13 / 11);
        ship->runAction(engine::CCMoveBy::create(13, CCPoint(0, -descent)));
        if (engine::CCParticleSystemQuad* flame = spawnParticle("peffs/peff_engine_blue.plist", 0.8f)) {
            flame->setRotation(-90);
            flame->setAnchorPoint(CCPoint(0, 0.5f));
            flame->setPosition(CCPoint(40, ship->getContentSize().height / 3));
            ship->addChildWithZ(flame, -1);
        }
        shaker->addChildKeepZ(ship);
    }

    if (CCSprite* portrait = addPicture("planets/intro_captain.png", CCPoint(0, 0), CCPoint(0, 0), s, 2)) {
        portrait->setOpacity(0);
        portrait->runAction(introAfter(4, engine::CCFadeIn::create(0.75f)));
    }
    const char* const mottos[] = {"The captain is master of the ship.", "Answers to no one but officers and crew.",
                                  "And lives by the traders' code in the void."};
    for (int i = 0; i < 3; ++i) {
        addMotto(mottos[i], CCPoint(w / 2, static_cast<float>(140 - 40 * i)), CCPoint(0.5f, 0.5f), 1.4f,
                 static_cast<float>(4 + 3 * i), -1, 100);
    }
    if (CCSprite* planet = addPicture("planets/intro_planet.png", CCPoint(0.5f, 1), CCPoint(w / 2, h - 160), s, 0)) {
        planet->runAction(introEaseIn(engine::CCScaleBy::create(12, 1.1f), 1));
    }
    if (CCNode* backdrop = getChildByTag(kIntroBackdropTag)) {
        backdrop->runAction(introEaseIn(engine::CCScaleBy::create(12, 1.2f), 1));
    }
    scheduleNextStep(13);
}

// Step 2: among the stars -------------------------------------------------------------

void KVCinema5000Intro::playStarsStep() {
    const float w = static_cast<float>(getSceneWidth());
    const float h = static_cast<float>(getSceneHeight());
    const char* const closingMottos[] = {"Together, the crew faces the void."};
    const int closing = 1;
    clearStage();
    addSkipButton(CCPoint(w - 156, h - 42), true, 101);
    addScreenBorders(getContentSize(), m_animationLayer);
    addStepBackdrop("tiles/rmap_galaxy_1.jpg");
    if (engine::CCParticleSystemQuad* sun = spawnParticle("peffs/peff_burning_sun.plist", 0.25f)) {
        sun->setPosition(CCPoint(w / 2 + 160, h - 120));
        m_animationLayer->addChildWithZ(sun, -2);
    }
    if (engine::CCParticleSystemQuad* stars = spawnParticle("peffs/peff_kickstarter_starfield.plist", 5)) {
        stars->setPosition(CCPoint(w / 2, h / 2));
        addChildWithZ(stars, -3);
    }
    addCouncilPlanet();
    m_loopingSoundId = static_cast<int>(playEffect(kIntroFlightSound, true));
    // Low enough to pass under the Skip All button at the top right.
    addTypewriter("The crew makes its own way among the stars.", CCPoint(90, h - 110), CCPoint(0, 0.5f), 1.5f);
    addFlightShip();

    const struct {
        float start, y, stay;
        const char* text;
    } mottos[] = {{2.5f, h - 160, 15, "The crew stays alive and keeps the ship whole."},
                  {5, h - 190, 12.5f, "A spacer's life is hard."},
                  {7.5f, h - 220, 10, "But the officers back the captain."}};
    for (const auto& m : mottos) addMotto(m.text, CCPoint(100, m.y), CCPoint(0, 0.5f), 1.2f, m.start, m.stay, 100);
    for (int i = 1; i <= closing; ++i) {
        addMotto(closingMottos[i - 1], CCPoint(100, h - 250 - 30 * (i - 1)), CCPoint(0, 0.5f), 1.2f,
                 static_cast<float>(10 + 2 * (i - 1)), static_cast<float>(10 - 2 * i), 0);
    }
    addFlightCrew();
    scheduleNextStep(static_cast<float>(10 + 2 * closing + 3));
}

void KVCinema5000Intro::addCouncilPlanet() {
    const float w = static_cast<float>(getSceneWidth());
    const float h = static_cast<float>(getSceneHeight());
    KVEMapPlanetModel* planet = orbitPlanet();
    const std::string file =
        "planets/planet_" + std::to_string(planet->getType()) + "_" + std::to_string(planet->getId() % 2) + ".png";
    CCSprite* world = addPicture(file.c_str(), CCPoint(0.5f, 0.5f), CCPoint(0.75f * w, 0.75f * h), 0.55f, -2);
    if (world == nullptr) return;
    world->setFlipX(true);
    world->setOpacity(0);
    world->runAction(introAfter(0.5f, engine::CCFadeIn::create(0.3f)));
    const float beside = 0.75f * w + 0.3f * world->getContentSize().width * 0.55f;
    if (CCSprite* orbital =
            addPicture("planets/orbital_1.png", CCPoint(0.5f, 0.5f), CCPoint(beside, 0.75f * h + 80), 0.14f, -1)) {
        orbital->setOpacity(0);
        orbital->runAction(introAfter(0.5f, engine::CCFadeIn::create(0.3f)));
    }
}

void KVCinema5000Intro::addFlightShip() {
    spine::SkeletonAnimation* ship =
        getSpineManager()->loadSkeleton("sprites/ship_approach.json", "sprites/ship_approach.txt");
    if (ship == nullptr) return;
    const std::string skin = getRegionMap()->getShipSprite()->getShipType()->getSkinName();
    ship->setScale(1);
    ship->setAnchorPoint(CCPoint(0.5f, 0.5f));
    ship->setPosition(CCPoint(360, 260));
    ship->setSkin("Universal");
    ship->setSkin(skin.c_str());
    ship->setToSetupPose();
    ship->setAnimation(0, ("Setup " + skin).c_str(), false);
    spine::spBone* engine1 = ship->findBone("Engine");
    spine::spBone* engine2 = ship->findBone("Engine 2");
    ship->setEventListener([this, engine1, engine2, ship](int, spine::spEvent* event) {
        if (event != nullptr && event->data != nullptr && event->data->name == "Setup Complete") {
            addEngineFlames(engine1, engine2, ship);
        }
    });
    m_animationLayer->addChildKeepZ(ship);
    ship->runAction(engine::CCSpawn::createWithTwoActions(engine::CCMoveBy::create(24, CCPoint(350, 200)),
                                                          engine::CCScaleBy::create(24, 0.8f)));
}

void KVCinema5000Intro::addEngineFlames(spine::spBone* engine1, spine::spBone* engine2,
                                        spine::SkeletonAnimation* skeleton) {
    if (engine1 == nullptr || skeleton == nullptr) return;
    const struct {
        spine::spBone* bone;
        int tag;
    } flames[] = {{engine1, 9000}, {engine2, 9001}};
    for (const auto& f : flames) {
        if (f.bone == nullptr || skeleton->getChildByTag(f.tag) != nullptr) continue;
        if (f.tag == 9001 && f.bone->worldX == 0 && f.bone->worldY == 0) continue;
        engine::CCParticleSystemQuad* flame = spawnParticle("peffs/peff_engine_blue.plist", 1);
        if (flame == nullptr) continue;
        flame->setRotation(-135);
        flame->setAnchorPoint(CCPoint(0, 1));
        flame->setScale(engine1->scaleX);
        flame->setPosition(CCPoint(f.bone->x, f.bone->y));
        skeleton->addChild(flame, 1, f.tag);
    }
}

void KVCinema5000Intro::addFlightCrew() {
    const float w = static_cast<float>(getSceneWidth());
    KVMapShipSpriteBase* ship = getRegionMap()->getShipSprite();
    KVEGameCharacterModel* captain = ship->getCaptain();
    if (captain != nullptr) {
        m_weapons.lend(captain, getDataDb()->readWeapon(1), 1);
        if (CCNode* actor = makeActor(captain, 3)) {
            actor->setAnchorPoint(CCPoint(0.5f, 0));
            actor->setPosition(CCPoint(w + 500, 0));
            actor->setScale(captain->getCrewSkinId() % 1000 > 99 ? 0.92f : 1.0f);
            actor->runAction(
                introAfter(4.75f, introEaseIn(engine::CCMoveBy::create(1, CCPoint(-570 - kIntroCrewInset, 0)), 2)));
            m_animationLayer->addChildWithZ(actor, 10);
        }
    }
    KVEGameCharacterModel* officers[2] = {nullptr, nullptr};
    int found = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (found < 2 && member->getCrewTypeId() == KVCrewTypeOfficer) officers[found++] = member;
    }
    const struct {
        int weaponRow;
        float y;
        GLubyte opacity;
        int z;
        CCPoint walk;
    } places[] = {{4, 20, 232, 9, CCPoint(-695 - kIntroCrewInset, 10)},
                  {3, 35, 212, 8, CCPoint(-775 - kIntroCrewInset, 20)}};
    for (int i = 0; i < found; ++i) {
        m_weapons.lend(officers[i], getDataDb()->readWeapon(places[i].weaponRow), -1);
        CCNode* actor = makeActor(officers[i], 5);
        if (actor == nullptr) continue;
        actor->setAnchorPoint(CCPoint(0.5f, 0));
        actor->setScale(officers[i]->getCrewSkinId() % 1000 < 100 ? 1.0f : 0.92f);
        actor->setPosition(CCPoint(w + 500, places[i].y));
        if (auto* tinted = dynamic_cast<engine::CCRGBAProtocol*>(actor)) tinted->setOpacity(places[i].opacity);
        actor->runAction(introAfter(7.25f, introEaseIn(engine::CCMoveBy::create(1, places[i].walk), 2)));
        m_animationLayer->addChildWithZ(actor, places[i].z);
    }
}

// Step 3: the council ------------------------------------------------------------------

void KVCinema5000Intro::playCouncilStep() {
    getStageLayer()->setVisible(true);
    if (m_animationLayer != nullptr) m_animationLayer->removeAllChildren(true);
    m_started = true;
    addCoverBackground(getContentSize(), this, kIntroCouncilBackdrop, kIntroCouncilBackdropTag);
    if (auto* council = dynamic_cast<CCSprite*>(getChildByTag(kIntroCouncilBackdropTag))) {
        // Faded in over the flight, so drawn with blending.
        council->setBlendFunc(engine::ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
        council->setOpacity(0);
        council->runAction(engine::CCFadeIn::create(0.25f));
    }
    KWGTextWriterWidget* title = KWGTextWriterWidget::create(getContentSize(), 0);
    title->setPosition(CCPoint(static_cast<float>(getSceneWidth() / 2), static_cast<float>(getSceneHeight() / 4 + 60)));
    title->setAnchorPoint(CCPoint(0.5f, 0.5f));
    title->setScale(1.5f);
    addChildWithZ(title, 100);
    title->writeText("Orbiting " + orbitPlanet()->getName());
    runDelayed(3.5f, engine::CCCallFunc::create(this, callfunc_selector(KVCinema5000Intro::showNextLine)));
}

// Leaving ---------------------------------------------------------------------------

void KVCinema5000Intro::finishScene() {
    if (m_leaving) return;
    m_leaving = true;
    stopAllActions();
    // The actors' weapons were only lent for the scene.
    m_weapons.restoreAll();
    KVCinemaBase::endCinematic();
}

void KVCinema5000Intro::onSkipAll(engine::CCObject*) {
    if (m_leaving) return;
    stopAllActions();
    setStepIndex(m_started ? getStepIndex() + 1 : kIntroCouncilStep);
    runCinematic();
}

void KVCinema5000Intro::keyReleased(int keyCode) {
    if (keyCode == kIntroSpaceKey) onSkipAll(nullptr);
}

void KVCinema5000Intro::keyBackClicked() {
    onSkipAll(nullptr);
}

void KVCinema5000Intro::onExitTransitionDidStart() {
    KVCinemaBase::onExitTransitionDidStart();
    if (m_loopingSoundId != 0) {
        stopEffect(static_cast<unsigned>(m_loopingSoundId));
        m_loopingSoundId = 0;
    }
}

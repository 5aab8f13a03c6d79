/*
 * Plays a dialogue scene over the region map's game state, one queued line per tap or press of
 * space. init builds the stage, fills the queue and calls runCinematic; showNextLine then moves
 * the front line from the queue to the screen, works out its speaker and scrolls the older lines
 * up. An empty queue ends the step, and runCinematic either goes on or leaves the scene once the
 * steps are used up. m_ready gates all input, and the shown lines are kept newest first. The
 * helpers at the end stage particles, crew figures, floating bubbles and weapon effects.
 */
#include "game/story/cinematics/KVCinemaBase.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/story/KVSpineManager.h"
#include "models/GameRandom.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVERegionModel.h"
#include "models/KVGameTypes.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spBone.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/KVStyle.h"
#include "ui/base/KVLineColumn.h"
#include "ui/base/KVSkipButton.h"
#include "platform/KeyCodeTable.h"

using engine::CCArray;
using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

const char* const kCinemaSpeechFont = kKVFontModalTitle;
const char* const kCinemaAnnouncementFont = kKVFontTableTitle;
const char* const kCinemaThoughtFont = kKVFontItalics4;
const char* const kCinemaNameFont = kKVFontBodyYellow;

// The portrait frame's width the layout is drawn for; narrower scenes scale.
const int kCinemaFullFrameWidth = 432;
// Three full frames side by side, 3 * 432. Below this width init lowers the scale of the
// portraits.
const int kCinemaFullSceneWidth = 1296;
const float kCinemaSlideSeconds = 0.3f;
// The speakers' groups stand this far in from the window's sides, and a
// change of side steps them by as much: the silent side's frame then meets
// the window's edge instead of running past it.
const float kCinemaSpeakerMargin = 10;
const float kCinemaSkipFadeSeconds = 0.5f;
const int kCinemaTapPriority = -2048;
const int kCinemaSkipPriority = -2049;
const int kCinemaStageZ = 100;
const int kCinemaEffectBatchZ = 101;
const int kCinemaEffectZ = 16;
const unsigned int kCinemaEffectCapacity = 29;
const int kCinemaDoctorSkill = 13;
const int kCinemaBubbleSound = 68;
const int kCinemaSniperSound = 43;
const int kCinemaSnubberSound = 46;
// Line fonts.
const int kCinemaAnnouncementLine = 1;
const int kCinemaThoughtLine = 2;
// Narrator lines that switch the overlay pictures.
const int kCinemaNarratorFirstOverlay = -1;
const int kCinemaNarratorSecondOverlay = -2;
// Older lines fade with their age (1 to 3 lines back); a fifth leaves.
const GLubyte kCinemaOlderOpacity[] = {156, 128, 98};
const unsigned int kCinemaLinesKept = 4;

CCSprite* cinemaFrameSprite(const char* frame, const CCPoint& position, const CCPoint& anchor, float scale) {
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->setScale(scale);
    return sprite;
}

// A null node, or one that has no opacity of its own, is passed over without effect.
void setCinemaOpacity(CCNode* node, GLubyte opacity) {
    if (auto* tinted = dynamic_cast<engine::CCRGBAProtocol*>(node)) tinted->setOpacity(opacity);
}

// Both parts of a shown line (its label and its background).
void forCinemaLineParts(CCNode* line, void (*apply)(CCNode*)) {
    // Both children are handed on without a null check and the callers' functions use them at
    // once, so a line node must carry both tags.
    for (int tag : {kKVCinemaLineLabelTag, kKVCinemaLineBackgroundTag}) apply(line->getChildByTag(tag));
}

// The move is relative, so a later slide by the opposite amount brings a group back to where it
// stood. The scale is absolute and does not add up over several changes of side.
engine::CCFiniteTimeAction* cinemaSlide(float dx, float scale) {
    return engine::CCSpawn::createWithTwoActions(engine::CCMoveBy::create(kCinemaSlideSeconds, CCPoint(dx, 0)),
                                                 engine::CCScaleTo::create(kCinemaSlideSeconds, scale));
}

// Waits, fades in, stays and fades out: the parts of a floating bubble.
engine::CCAction* bubblePartLife(float delay, float duration) {
    return engine::CCSequence::create(engine::CCDelayTime::create(delay), engine::CCFadeIn::create(0.5f),
                                      engine::CCDelayTime::create(duration), engine::CCFadeOut::create(0.25f), nullptr);
}

// The sound number itself travels in the pointer value that the call action passes on;
// playSoundAction turns it back through the same integer type. Nothing is pointed to, so nothing
// must be read through it or freed.
void* cinemaSoundData(int effect) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(effect));
}

}  // namespace

// What findSpeaker learns about one line. The defaults describe somebody on the right without a
// name or picture. The portrait has no owner yet, so it must be added to a node before the
// autorelease pool is drained.
struct KVCinemaBase::Speaker {
    std::string name;
    CCSprite* portrait = nullptr;  // autoreleased; null = none to show
    bool left = false;
    const char* backgroundFrame = kKVBubbleRightFrame;
    const char* arrowFrame = kKVBubbleRightArrowFrame;
};

// Creation --------------------------------------------------------------------

KVCinemaBase::KVCinemaBase() = default;

// Gives null when the base layer fails to start or there is no region map. Otherwise the layer is
// autoreleased, and the caller has to add or retain it.
KVCinemaBase* KVCinemaBase::create(int blockId, KVRegionMapBase* regionMap) {
    auto* scene = new KVCinemaBase();
    if (!scene->init(blockId, regionMap)) {
        // Actions started in init hold the scene.
        scene->cleanup();
        // Only after cleanup has dropped the actions' references can this last release free the
        // object.
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// The layer is made first, so a failure returns null and no empty scene is left behind.
engine::CCScene* KVCinemaBase::createScene(int blockId, KVRegionMapBase* regionMap) {
    KVCinemaBase* layer = create(blockId, regionMap);
    if (!layer) return nullptr;
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChildKeepZ(layer);
    return scene;
}

// Releases the four members that were set through the retaining setters. The stage layer, groups,
// labels and sprites are plain pointers into the node tree, which owns them, so releasing them
// here would be once too often.
KVCinemaBase::~KVCinemaBase() {
    CC_SAFE_RELEASE(m_lineQueue);
    CC_SAFE_RELEASE(m_shownLines);
    CC_SAFE_RELEASE(m_particlePool);
    CC_SAFE_RELEASE(m_spineManager);
}

bool KVCinemaBase::init(int, KVRegionMapBase* regionMap) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || !regionMap) return false;
    const CCSize size = getContentSize();
    m_sceneWidth = static_cast<int>(size.width);
    m_sceneHeight = static_cast<int>(size.height);
    adoptGameState(regionMap);
    // Taps, the skip button and space all test this flag, so input does nothing until runCinematic
    // has set it.
    m_ready = false;

    // The lists have to exist before the script is built and run: queueLine and showNextLine use
    // them without a null check.
    setSpineManager(KVSpineManager::create());
    setShownLines(CCArray::create());
    setLineQueue(CCArray::create());
    setParticlePool(engine::CCDictionary::create());
    m_effectBatch = engine::CCSpriteBatchNode::create("sheets/crewcombatbatch.png", kCinemaEffectCapacity);
    if (m_effectBatch) addChildWithZ(m_effectBatch, kCinemaEffectBatchZ);

    m_stageLayer = engine::CCLayer::create();
    m_stageLayer->setAnchorPoint(CCPoint(0, 0));
    m_stageLayer->setPosition(CCPoint(0, 0));
    addChildWithZ(m_stageLayer, kCinemaStageZ);

    if (m_sceneWidth < kCinemaFullSceneWidth) {
        // The third of the width is an integer division: a scene 1024 wide gives 341 / 432, about
        // 0.79. The call below may still change this to leave room for the lines.
        m_uiScale = static_cast<float>(m_sceneWidth / 3) / static_cast<float>(kCinemaFullFrameWidth);
    }
    m_uiScale = kvPortraitScaleBesideLines(m_sceneWidth, m_uiScale, kCinemaFullFrameWidth);
    m_frameWidth = static_cast<int>(m_uiScale * kCinemaFullFrameWidth);
    // The room between the two portraits. At width 1296 and scale 1 this is 1296 - 2 * 432 - 80 =
    // 352. It rests on the nominal frame width, as buildSpeakerGroups replaces m_frameWidth with
    // the measured one afterwards.
    m_textWidth = m_sceneWidth - 2 * m_frameWidth - 80;

    // The order counts. The name labels hang in the groups made here and use the frame width
    // measured here; runCinematic shows the first line at once, so the labels, the markers and the
    // script must all be there before it.
    buildSpeakerGroups();
    buildNameLabelsAndMarkers();
    buildTapTarget();
    buildSkipButton();
    buildScript();
    runCinematic();
    return true;
}

// Each side is one node that carries the backdrop (9), the frame (11) and later the portrait (10)
// and the name (12). The portrait thus lies between backdrop and frame, and a single slide on the
// group moves and scales all of them together.
void KVCinemaBase::buildSpeakerGroups() {
    const float scale = static_cast<float>(m_uiScale);
    const float middle = static_cast<float>(m_sceneHeight / 2);
    m_leftSpeakerNode = CCNode::create();
    m_leftSpeakerNode->setPosition(CCPoint(kCinemaSpeakerMargin, middle));
    m_leftSpeakerNode->setAnchorPoint(CCPoint(0, 0.5f));
    m_rightSpeakerNode = CCNode::create();
    m_rightSpeakerNode->setPosition(CCPoint(static_cast<float>(m_sceneWidth) - kCinemaSpeakerMargin, middle));
    m_rightSpeakerNode->setAnchorPoint(CCPoint(1, 0.5f));
    m_stageLayer->addChildKeepZ(m_leftSpeakerNode);
    m_stageLayer->addChildKeepZ(m_rightSpeakerNode);

    m_leftPortraitFrame = cinemaFrameSprite(kKVPortraitFrame, CCPoint(0, 0), CCPoint(0, 0.5f), scale);
    m_leftPortraitBg = cinemaFrameSprite(kKVPortraitBackdropFrame, CCPoint(23, 0), CCPoint(0, 0.5f), scale);
    m_rightPortraitFrame = cinemaFrameSprite(kKVPortraitFrame, CCPoint(0, 0), CCPoint(1, 0.5f), scale);
    m_rightPortraitBg = cinemaFrameSprite(kKVPortraitBackdropFrame, CCPoint(-23, 0), CCPoint(1, 0.5f), scale);
    m_leftSpeakerNode->addChildWithZ(m_leftPortraitFrame, 11);
    m_leftSpeakerNode->addChildWithZ(m_leftPortraitBg, 9);
    m_rightSpeakerNode->addChildWithZ(m_rightPortraitFrame, 11);
    m_rightSpeakerNode->addChildWithZ(m_rightPortraitBg, 9);
    // Hidden until placePortrait brings in the first speaker of that side, so a side on which
    // nobody speaks stays empty.
    for (CCSprite* hidden : {m_leftPortraitFrame, m_leftPortraitBg, m_rightPortraitFrame, m_rightPortraitBg}) {
        hidden->setVisible(false);
    }
    // The frame picture decides how much room a portrait takes.
    m_frameWidth = static_cast<int>(m_leftPortraitFrame->getContentSize().width * m_leftPortraitFrame->getScale() + 20);
}

void KVCinemaBase::buildNameLabelsAndMarkers() {
    const CCSize size = getContentSize();
    CCLabelBMFont* prompt = label("<Tap to advance>", -1, kKWGFontSmallBlue, static_cast<float>(m_sceneWidth));
    prompt->setAnchorPoint(CCPoint(0.5f, 0.5f));
    prompt->setPosition(CCPoint(size.width / 2, 88));
    m_stageLayer->addChildWithZ(prompt, 10);

    const float nameX = static_cast<float>(m_frameWidth / 2 + 5);
    // Counted from the group's origin at mid-height. The label is anchored at its top, so a taller
    // name grows downwards, away from the portrait.
    const float nameY = static_cast<float>(-196 * m_uiScale);
    m_rightNameLabel = label("", -1, kCinemaNameFont, 300);
    m_rightNameLabel->setAnchorPoint(CCPoint(0.5f, 1));
    m_rightNameLabel->setPosition(CCPoint(-nameX, nameY));
    m_rightSpeakerNode->addChildWithZ(m_rightNameLabel, 12);
    m_leftNameLabel = label("", -1, kCinemaNameFont, 300);
    m_leftNameLabel->setAnchorPoint(CCPoint(0.5f, 1));
    m_leftNameLabel->setPosition(CCPoint(nameX, nameY));
    m_leftSpeakerNode->addChildWithZ(m_leftNameLabel, 12);

    const float scale = static_cast<float>(m_uiScale);
    // The place beside a left-hand speaker. placePortrait moves both markers together, and a line
    // without a portrait leaves them where they last stood.
    const CCPoint markerAt(static_cast<float>(m_frameWidth + 10), size.height / 2);
    m_speechArrow = cinemaFrameSprite(kKVBubbleRightArrowFrame, markerAt, CCPoint(1, 0.5f), scale);
    m_thoughtBubbles = cinemaFrameSprite(kKVBubbleThinkingFrame, markerAt, CCPoint(1, 0.5f), scale);
    for (CCSprite* marker : {m_speechArrow, m_thoughtBubbles}) {
        marker->setVisible(false);
        m_stageLayer->addChildWithZ(marker, 12);
    }
}

void KVCinemaBase::buildTapTarget() {
    const CCSize size = getContentSize();
    // A node can have only one parent, so the normal, selected and disabled states need a sprite
    // each.
    CCSprite* images[3];
    for (CCSprite*& image : images) {
        image = CCSprite::createWithSpriteFrameName("clear.png");
        // The menu item takes its touch area from the size of its normal image; this is what makes
        // the whole scene answer a tap.
        image->setContentSize(size);
        // Drawn clear, so it covers nothing: the skip button answers its own
        // taps wherever it lies over or under the target.
        image->setOpacity(0);
    }
    engine::CCMenuItemSprite* area = engine::CCMenuItemSprite::create(images[0], images[1], images[2], this,
                                                                      menu_selector(KVCinemaBase::onTapAdvance));
    engine::CCMenu* menu = engine::CCMenu::create(area, nullptr);
    menu->setPosition(CCPoint(size.width / 2, size.height / 2));
    menu->setTag(kKVCinemaTapMenuTag);
    menu->setTouchPriority(kCinemaTapPriority);
    m_stageLayer->addChildWithZ(menu, 1);
}

void KVCinemaBase::buildSkipButton() {
    engine::CCMenuItemSprite* skip = menuItem("btn_minigameblue2", this, menu_selector(KVCinemaBase::onSkipAll));
    CCSprite* caption = cinemaFrameSprite("btn_text_skipall_normal.png", CCPoint(148, 40), CCPoint(0.5f, 0.5f), 1);
    // The caption and the button each run their own fade of the same length, so they appear
    // together.
    caption->setOpacity(0);
    caption->runAction(engine::CCFadeIn::create(kCinemaSkipFadeSeconds));
    skip->getNormalImage()->addChildKeepZ(caption);
    skip->getSelectedImage()->addChildKeepZ(
        cinemaFrameSprite("btn_text_skipall_pressed.png", CCPoint(148, 40), CCPoint(0.5f, 0.5f), 1));
    engine::CCMenu* menu = engine::CCMenu::create(skip, nullptr);
    menu->setAnchorPoint(CCPoint(0, 0));
    menu->setPosition(CCPoint(getContentSize().width / 2, kvSkipButtonCentreY(skip->getContentSize())));
    menu->setTag(kKVCinemaSkipMenuTag);
    // Asked before the tap target that covers the whole scene.
    menu->setTouchPriority(kCinemaSkipPriority);
    m_stageLayer->addChildKeepZ(menu);
    skip->setOpacity(0);
    skip->runAction(engine::CCFadeIn::create(kCinemaSkipFadeSeconds));
}

// The script --------------------------------------------------------------------

void KVCinemaBase::buildScript() {
    KVERegionModel* region = getRegionMap()->getCurrentRegion();
    // Without a current region the id falls back to 1, which is odd and so picks Spacebox_1.jpg.
    const int regionId = region ? region->getId() : 1;
    // One of the two starfields, by the region.
    const char* backdrop = regionId % 2 == 0 ? "tiles/Spacebox_0.jpg" : "tiles/Spacebox_1.jpg";
    addCoverBackground(getContentSize(), this, backdrop, -1);
    // Crew face 1 lets the captain speak and font 0 gives ordinary speech; findSpeaker and
    // showNextLine read these values.
    queueLine("This is an empty cinematic.", 1, 0);
}

// Appends a line, to be shown after those already queued. The queue holds it; the returned pointer
// lets the caller set more fields, such as a contact face or a picture path, and should not be
// kept once the line has been shown.
KVEDialog2Model* KVCinemaBase::queueLine(const char* text, int crewFace, int font) {
    KVEDialog2Model* line = KVEDialog2Model::create();
    line->setDiagText(text);
    line->setUseCrewFace(crewFace);
    line->setFont(font);
    m_lineQueue->addObject(line);
    return line;
}

// Starts the step at m_stepIndex, or leaves when none remains. If a step has nothing queued,
// showNextLine raises the index and calls back here, so empty steps are run through at once until
// a line turns up or the count is reached.
void KVCinemaBase::runCinematic() {
    if (m_stepIndex >= m_stepCount) {
        endCinematic();
        return;
    }
    // Stops only what runs on the scene itself, such as delayed sounds. Fades and moves of the
    // lines run on their own nodes and go on.
    stopAllActions();
    m_ready = true;
    showNextLine();
}

// The end reached by playing all steps; onSkipAll leaves in the same way from any line. The flag
// is cleared so that a late tap or key cannot bring up another line while the scene goes.
void KVCinemaBase::endCinematic() {
    setInputEnabled(false);
    m_ready = false;
    navigateBack(false);
}

void KVCinemaBase::onSkipAll(engine::CCObject*) {
    if (!m_ready) return;
    setInputEnabled(false);
    // A space press before the pop fade starts must not leave a second time.
    m_ready = false;
    navigateBack(false);
}

void KVCinemaBase::onTapAdvance(engine::CCObject*) {
    if (m_ready) showNextLine();
}

void KVCinemaBase::keyReleased(int keyCode) {
    if (keyCode != platform::KeyCodeTable::kSpace || !m_ready) return;
    // Space also cancels a line a step has scheduled; a tap does not.
    stopAllActions();
    showNextLine();
}

void KVCinemaBase::playSound(int effect) {
    playEffect(effect, false);
}

void KVCinemaBase::playSoundAction(CCNode*, void* data) {
    playSound(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
}

// The line display ----------------------------------------------------------------

void KVCinemaBase::showNextLine() {
    // Builds the front line as a clear label and bubble, enters it as the newest shown line, sets
    // its speaker, and leaves the fade-in and the scrolling to scrollShownLines. The stage is made
    // visible first, in case it was hidden.
    m_stageLayer->setVisible(true);
    if (m_lineQueue->count() == 0) {
        ++m_stepIndex;
        // This may come back into showNextLine for the next step and show its line there. The
        // return keeps this call from then reading the queue as well.
        runCinematic();
        return;
    }
    auto* line = static_cast<KVEDialog2Model*>(m_lineQueue->objectAtIndex(0));
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    const char* font = kCinemaSpeechFont;
    std::string text = line->getDiagText();
    // Any font value other than 1 and 2 is ordinary speech. An announcement "Docked" is shown as
    // "< Docked >", with the arrow and not the thought bubbles.
    if (line->getFont() == kCinemaAnnouncementLine) {
        font = kCinemaAnnouncementFont;
        text = "< " + text + " >";
        m_speechArrow->setVisible(true);
        m_thoughtBubbles->setVisible(false);
    } else {
        m_speechArrow->setVisible(line->getFont() != kCinemaThoughtLine);
        m_thoughtBubbles->setVisible(line->getFont() == kCinemaThoughtLine);
        if (line->getFont() == kCinemaThoughtLine) font = kCinemaThoughtFont;
    }
    CCLabelBMFont* textLabel = label(text.c_str(), kKVCinemaLineLabelTag, font, static_cast<float>(m_textWidth));
    textLabel->setAnchorPoint(CCPoint(0, 0.5f));
    textLabel->setPosition(CCPoint(static_cast<float>(m_frameWidth + 30), win.height / 2));
    textLabel->setOpacity(0);

    Speaker speaker = findSpeaker(line);
    setSpriteImage(m_speechArrow, speaker.arrowFrame, true);
    CCScale9Sprite* background =
        CCScale9Sprite::createWithSpriteFrameNameAndInsets(speaker.backgroundFrame, kvBubbleInsets());
    background->setAnchorPoint(CCPoint(0, 0.5f));
    background->setPosition(CCPoint(static_cast<float>(m_frameWidth + 10), win.height / 2));
    // The height follows the finished label, which is why the label is made first: text 120 high
    // gives a bubble of 160. Both are centred on mid-height, which leaves 20 above and 20 below
    // the text.
    background->setContentSize(CCSize(static_cast<float>(m_textWidth + 24), textLabel->getContentSize().height + 40));
    background->setOpacity(0);
    background->setTag(kKVCinemaLineBackgroundTag);

    CCNode* lineNode = CCNode::create();
    lineNode->setTag(0);  // not sent up yet
    lineNode->setContentSize(background->getContentSize());
    lineNode->addChildWithZ(textLabel, 10);
    lineNode->addChildWithZ(background, 9);
    // Index 0 is the newest line. scrollShownLines fades that one in and moves the others, so it
    // must be entered before the call below.
    m_shownLines->insertObject(lineNode, 0);
    m_stageLayer->addChildWithZ(lineNode, 9);

    // Without a portrait the sides are not touched: the last speaker's picture and name stay as
    // they are.
    if (speaker.portrait) placePortrait(speaker);
    // Must follow placePortrait. A narrator line has a negative crew face, for which findSpeaker
    // still picks a crew member; placePortrait shows that one on the right, and this call hides
    // the side again.
    applyNarratorLine(line->getUseCrewFace());
    scrollShownLines(lineNode->getContentSize().height);
    // Comes last because the line is read up to here, and the queue's reference may be the one
    // that keeps it alive.
    m_lineQueue->removeObjectAtIndex(0);
}

// The first field that applies decides: a contact face of 1 or more, then crew face 1 (captain), 2
// or negative (random working crew) or 3 (doctor), then a character face, and last the line's own
// picture and title. A contact that is not found gives a blank speaker; the later fields are not
// tried. Without a ship the crew cases give a speaker with no name and no portrait.
KVCinemaBase::Speaker KVCinemaBase::findSpeaker(KVEDialog2Model* line) {
    Speaker speaker;
    if (line->getUseContactFace() >= 1) {
        KVEGameContactModel* contact = getGameDb()->readGameContactByStoryId(line->getUseContactFace());
        if (contact && contact->getId() != -1) {
            speaker.name = contact->getDisplayName();
            speaker.portrait = CCSprite::create(contact->portraitPath().c_str());
        }
        return speaker;
    }
    KVMapShipSpriteBase* ship = getRegionMap()->getShipSprite();
    const int crewFace = line->getUseCrewFace();
    if (crewFace == 1) {
        speaker = crewSpeaker(ship ? ship->getCaptain() : nullptr, 0, true);
        speaker.backgroundFrame = kKVBubbleLeftFrame;
        speaker.arrowFrame = kKVBubbleLeftArrowFrame;
        return speaker;
    }
    if (crewFace == 2 || crewFace < 0) return crewSpeaker(ship ? ship->pickRandomWorkingCrew() : nullptr, 1, false);
    if (crewFace == 3) return crewSpeaker(pickDoctor(), 1, false);
    if (line->getUseCharacterFace() < 1) {
        // With no path the portrait stays null, so showNextLine skips placePortrait and the title
        // is not put on a label either.
        if (!line->getPngPath().empty()) speaker.portrait = CCSprite::create(line->getPngPath().c_str());
        speaker.name = line->getPngTitle();
        return speaker;
    }
    return crewSpeaker(ship ? ship->findCrewByStoryCharacter(line->getUseCharacterFace()) : nullptr, 0, true);
}

// A null member is allowed: the result then holds only the side, and its null portrait tells
// showNextLine to leave the pictures alone.
KVCinemaBase::Speaker KVCinemaBase::crewSpeaker(KVEGameCharacterModel* member, int portraitMode, bool left) {
    Speaker speaker;
    speaker.left = left;
    if (member) {
        speaker.name = member->getDisplayName();
        speaker.portrait = member->buildPortrait(portraitMode, nullptr);
    }
    return speaker;
}

KVEGameCharacterModel* KVCinemaBase::pickDoctor() {
    // The choice is kept for the rest of the scene, so the same person answers every doctor line
    // even if the crew changes. When nobody was found, the next call searches again.
    if (m_chosenCrew) return m_chosenCrew;
    KVMapShipSpriteBase* ship = getRegionMap()->getShipSprite();
    int best = -1;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship ? ship->getCrew() : nullptr, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        const int skill = member->getSkill(kCinemaDoctorSkill);
        // The captain is passed over, and a tie keeps the earlier member. An officer with skill 4
        // sets the mark to 7, so a later member needs 8 to replace him. The lead does not work
        // backwards: after a member with 5, an officer needs 6 himself. As the mark starts at -1,
        // a member with skill 0 can be chosen.
        if (member->getCrewTypeId() == KVCrewTypeCaptain || skill <= best) continue;
        // An officer keeps a lead of 3 over the members after it.
        best = skill + (member->getCrewTypeId() == KVCrewTypeOfficer && skill > 0 ? 3 : 0);
        m_chosenCrew = member;
    }
    return m_chosenCrew;
}

// Puts a new portrait on the speaker's side, moves the markers there and slides the groups when
// the side changes. The portrait must not be null; showNextLine tests that before the call.
void KVCinemaBase::placePortrait(Speaker& speaker) {
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    const bool right = !speaker.left;
    const float scale = static_cast<float>(m_uiScale);
    // This is a reference, so the assignment further down replaces the member itself. The other
    // side's pointer is only a copy, used to test whether anybody has been shown there.
    CCSprite*& portrait = right ? m_rightPortrait : m_leftPortrait;
    CCSprite* otherPortrait = right ? m_leftPortrait : m_rightPortrait;
    CCNode* group = right ? m_rightSpeakerNode : m_leftSpeakerNode;
    CCNode* otherGroup = right ? m_leftSpeakerNode : m_rightSpeakerNode;

    const bool shownBefore = portrait != nullptr;
    if (shownBefore) portrait->removeFromParent();
    portrait = speaker.portrait;
    portrait->setPosition(CCPoint(right ? -12.0f : 12.0f, 11));
    portrait->setAnchorPoint(CCPoint(right ? 1.0f : 0.0f, 0.5f));
    portrait->setScale(scale);
    if (!right) portrait->setFlipX(true);
    group->addChildWithZ(portrait, 10);
    group->setVisible(true);
    (right ? m_rightPortraitBg : m_leftPortraitBg)->setVisible(true);
    (right ? m_rightPortraitFrame : m_leftPortraitFrame)->setVisible(true);
    (right ? m_rightNameLabel : m_leftNameLabel)->setString(speaker.name.c_str());

    // The two places mirror each other. With a scene 1296 wide and m_frameWidth 400, the marker
    // stands at 410 for the left and at 1296 - 400 - 10 = 886 for the right.
    const CCPoint markerAt(
        right ? win.width - static_cast<float>(m_frameWidth) - 10 : static_cast<float>(m_frameWidth + 10),
        win.height / 2);
    for (CCSprite* marker : {m_speechArrow, m_thoughtBubbles}) {
        marker->setPosition(markerAt);
        marker->setAnchorPoint(CCPoint(right ? 0.0f : 1.0f, 0.5f));
        marker->setFlipX(right);
    }

    // A change of side steps the speaker towards the middle at full size
    // and the other side back towards its edge at 90 percent. The groups'
    // parts are already drawn at the scene's scale: the groups' own scale is
    // relative to it (scaled by it again, a narrow scene's silent side
    // shrank twice).
    const bool sideChanged = m_rightSpeaking != right;
    const float towardsLeft = right ? -kCinemaSpeakerMargin : kCinemaSpeakerMargin;
    // Both groups step the same way. Say left, right, left speak in turn, with a margin of 10: the
    // first portrait on each side appears without a slide; when right starts, the left group goes
    // from 10 to 0; when left speaks again it returns to 10, and the right group goes from width -
    // 10 to the edge. The speaker thus ends 10 in from its edge and the silent side on it.
    if (sideChanged && shownBefore) group->runAction(cinemaSlide(towardsLeft, 1.0f));
    if (sideChanged && otherPortrait) otherGroup->runAction(cinemaSlide(towardsLeft, 0.9f));
    // Set only now, because the comparison above needs the side of the line before.
    m_rightSpeaking = right;
}

// Runs for every line, not just for the narrator's. Face -1 shows the first picture and caption
// and clears the second pair, -2 does the reverse, and any other face clears both. The pairs are
// looked up on the scene itself, not on the stage layer.
void KVCinemaBase::applyNarratorLine(int crewFace) {
    const bool narrator = crewFace == kCinemaNarratorFirstOverlay || crewFace == kCinemaNarratorSecondOverlay;
    if (narrator) {
        for (CCNode* hidden : {static_cast<CCNode*>(m_rightSpeakerNode), static_cast<CCNode*>(m_rightPortraitBg),
                               static_cast<CCNode*>(m_rightPortraitFrame), static_cast<CCNode*>(m_speechArrow),
                               static_cast<CCNode*>(m_thoughtBubbles)}) {
            // Nothing here is undone at once: placePortrait shows the group, backdrop and frame
            // again with the next speaker on the right, and showNextLine sets the markers anew for
            // each line.
            hidden->setVisible(false);
        }
        m_rightNameLabel->setString("");
    }
    const bool firstShown = crewFace == kCinemaNarratorFirstOverlay;
    const bool secondShown = crewFace == kCinemaNarratorSecondOverlay;
    // Without a caption a pair was never added; its picture is left alone.
    if (getChildByTag(kKVCinemaOverlayCaptionTag) || narrator) {
        for (int tag : {kKVCinemaOverlayPictureTag, kKVCinemaOverlayCaptionTag}) {
            if (CCNode* overlay = getChildByTag(tag)) setCinemaOpacity(overlay, firstShown ? 255 : 0);
        }
    }
    if (getChildByTag(kKVCinemaOverlay2CaptionTag) || narrator) {
        for (int tag : {kKVCinemaOverlay2PictureTag, kKVCinemaOverlay2CaptionTag}) {
            if (CCNode* overlay = getChildByTag(tag)) setCinemaOpacity(overlay, secondShown ? 255 : 0);
        }
    }
}

void KVCinemaBase::scrollShownLines(float newHeight) {
    // The step upwards is at least 150: a bubble 100 high gives 150, one of 160 gives 180.
    const int shift = std::max(static_cast<int>(newHeight + 20), 150);
    // The function passed must capture nothing, since forCinemaLineParts takes a plain function
    // pointer.
    forCinemaLineParts(static_cast<CCNode*>(m_shownLines->objectAtIndex(0)), [](CCNode* part) {
        part->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(0.1f),
                                                                 engine::CCFadeIn::create(0.25f)));
    });
    const float windowHeight = engine::CCDirector::sharedDirector()->getWinSize().height;
    // Index 0 is the new line and does not move. With five lines in the list, 1 to 3 move and are
    // dimmed, while the one at index 4 stays in place and is taken away below.
    const unsigned int moving = std::min(m_shownLines->count(), kCinemaLinesKept);
    for (unsigned int i = 1; i < moving; ++i) {
        auto* older = static_cast<CCNode*>(m_shownLines->objectAtIndex(i));
        older->runAction(
            engine::CCEaseIn::create(engine::CCMoveBy::create(0.35f, CCPoint(0, static_cast<float>(shift))), 4));
        // A line node's tag holds how far it has been sent up (its moves may
        // still be running). On a short screen the oldest lines would reach
        // past the top edge; they are hidden instead of cut off, frame and
        // all.
        older->setTag(older->getTag() + shift);
        CCNode* frame = older->getChildByTag(kKVCinemaLineBackgroundTag);
        // The bubble's position inside its line node stays at mid-height, so adding the tag gives
        // where its top will end. In a window 768 high, a bubble of 160 sent up by 330 ends at 384
        // + 330 + 80 = 794 and is hidden.
        const float top = frame->getPositionY() + older->getTag() + frame->getContentSize().height / 2;
        const GLubyte opacity = top > windowHeight ? 0 : kCinemaOlderOpacity[i - 1];
        for (int tag : {kKVCinemaLineLabelTag, kKVCinemaLineBackgroundTag}) {
            CCNode* part = older->getChildByTag(tag);
            // A fade-in still running from a quick tap would undo the dimming.
            part->stopAllActions();
            setCinemaOpacity(part, opacity);
        }
    }
    while (m_shownLines->count() > kCinemaLinesKept) {
        auto* oldest = static_cast<CCNode*>(m_shownLines->lastObject());
        forCinemaLineParts(oldest, [](CCNode* part) { part->runAction(engine::CCFadeOut::create(0.1f)); });
        // Waits a little longer than the 0.1 second fade, so the line is clear before it goes. The
        // stage layer still holds the node after the list below has let go of it.
        oldest->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(0.15f),
                                                                   engine::CCRemoveSelf::create(true)));
        m_shownLines->removeLastObject();
    }
}

// Staging helpers -------------------------------------------------------------------

engine::CCParticleSystemQuad* KVCinemaBase::spawnParticle(const char* plistPath, float scale) {
    // Keeps the systems in one array per plist path and hands out one that is not running before
    // it makes another. The pool's reference keeps a finished system alive after it has left its
    // parent. A system counts as free until it is in the running scene, so the caller has to add
    // it before asking for the same path again. Null means the plist gave no system, and nothing
    // is pooled then.
    engine::CCParticleSystemQuad* system = nullptr;
    auto* pool = static_cast<CCArray*>(m_particlePool->objectForKey(plistPath));
    if (pool) {
        for (unsigned int i = 0; i < pool->count() && !system; ++i) {
            auto* pooled = static_cast<engine::CCParticleSystemQuad*>(pool->objectAtIndex(i));
            if (pooled->isRunning()) continue;
            // It removed itself when it finished: start it again.
            system = pooled;
            system->resetEmitter();
            // A finished system has been taken off the scheduler. Without this call it would be
            // reset but stand still.
            system->scheduleUpdate();
        }
        if (!system) {
            system = engine::CCParticleSystemQuad::create(plistPath);
            if (system) pool->addObject(system);
        }
    } else {
        system = engine::CCParticleSystemQuad::create(plistPath);
        if (system) m_particlePool->setObject(CCArray::createWithObject(system), plistPath);
    }
    if (!system) return nullptr;
    system->setPositionType(engine::kCCPositionTypeRelative);
    system->setAutoRemoveOnFinish(true);
    system->setScale(scale);
    return system;
}

CCNode* KVCinemaBase::createCrewActor(KVEGameCharacterModel* member) {
    CCNode* actor = createCharacterSprite(member, m_spineManager);
    if (!actor) return nullptr;
    actor->setAnchorPoint(CCPoint(0.5f, 0));
    // Women's figures (skins 100 and up in each thousand) are drawn smaller.
    const float size = member->getCrewSkinId() % 1000 > 99 ? 0.92f : 1.0f;
    // Skin 1105 leaves 105, above 99, and is drawn at 0.92; skin 1099 leaves 99 and keeps full
    // size. The minus sign mirrors the figure without changing its size.
    actor->setScaleX(-size);
    actor->setScaleY(size);
    if (auto* skeleton = dynamic_cast<spine::SkeletonAnimation*>(actor)) {
        // Several actors should not breathe in step.
        skeleton->addAnimation(0, member->standAnimationName().c_str(), true, static_cast<float>(randomBelow(3)));
    }
    return actor;
}

// Returns a bubble that runs its own life and then removes itself, so the pointer should not be
// kept. The caller has to add it to a node: its fades wait until it is in the running scene, while
// the sound's delay counts from this call.
CCNode* KVCinemaBase::showFloatingBubble(const CCPoint& position, float width, const char* text, const char* font,
                                         bool withPointer, float delay, float duration) {
    CCLabelBMFont* textLabel = label(text, 1, font, width);
    textLabel->setAnchorPoint(CCPoint(0, 0));
    textLabel->setPosition(CCPoint(30, 20));
    textLabel->setOpacity(0);
    CCScale9Sprite* background =
        CCScale9Sprite::createWithSpriteFrameNameAndInsets(kKVBubbleRightFrame, kvBubbleInsets());
    background->setAnchorPoint(CCPoint(0, 0));
    background->setPosition(CCPoint(0, 0));
    // The label sits at (30, 20), so this leaves the same border on all sides: text of 200 by 60
    // gives a bubble of 260 by 100.
    background->setContentSize(CCSize(textLabel->getContentSize().width + 60, textLabel->getContentSize().height + 40));
    background->setOpacity(0);
    CCSprite* pointer = CCSprite::createWithSpriteFrameName(kKVBubbleRightArrowFrame);
    pointer->setOpacity(0);

    CCNode* bubble = CCNode::create();
    bubble->setContentSize(background->getContentSize());
    // The bubble opens towards the middle of the scene. In the left half the given position is its
    // lower left corner, in the right half its upper right corner. The exact middle counts as
    // left.
    const bool leftHalf = position.x <= static_cast<float>(m_sceneWidth / 2);
    if (leftHalf) {
        bubble->setAnchorPoint(CCPoint(0, 0));
        pointer->setAnchorPoint(CCPoint(1, 0));
        pointer->setPosition(CCPoint(0, 0));
    } else {
        bubble->setAnchorPoint(CCPoint(1, 1));
        pointer->setAnchorPoint(CCPoint(0, 0));
        pointer->setPosition(CCPoint(background->getContentSize().width, 0));
        pointer->setFlipX(true);
    }
    // The pointer is added in either case. This flag turns it by a quarter and moves it 40 inwards
    // along the lower edge, to x = 40 or to the bubble's width - 40.
    if (withPointer) {
        pointer->setRotation(leftHalf ? -90.0f : 90.0f);
        pointer->setPosition(pointer->getPosition() + CCPoint(leftHalf ? 40.0f : -40.0f, 0));
    }
    bubble->addChild(textLabel, 2, 1);
    bubble->addChild(background, 1, 2);
    bubble->addChild(pointer, 1, 3);
    for (CCNode* part :
         {static_cast<CCNode*>(background), static_cast<CCNode*>(textLabel), static_cast<CCNode*>(pointer)}) {
        part->runAction(bubblePartLife(delay, duration));
    }
    bubble->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(delay + 0.6f + duration),
                                                               engine::CCRemoveSelf::create(true)));
    bubble->setPosition(position);
    if (isCompactLayout(-1)) bubble->setScale(0.9f);
    // This runs on the scene and not on the bubble, so a press of space or a new step, which stop
    // the scene's actions, also drop a sound that is still waiting.
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(delay),
        engine::CCCallFuncND::create(this, callfuncND_selector(KVCinemaBase::playSoundAction),
                                     cinemaSoundData(kCinemaBubbleSound))));
    return bubble;
}

// Draws one of three splashes at random. The number after each name is its last frame, counted
// from 1, and has to agree with the frames in the sheet.
void KVCinemaBase::bloodSplatter(spine::spBone* bone, spine::SkeletonAnimation* node, bool flip) {
    switch (randomFrom1(3)) {
    case 1:
        boneEffect("sprite_blood4", 13, 0.26f, bone, node, flip, false, 1.25f);
        break;
    case 2:
        boneEffect("sprite_blood5", 6, 0.26f, bone, node, flip, false, 1.25f);
        break;
    default:
        boneEffect("sprite_blood6", 7, 0.06f, bone, node, flip, false, 1.25f);
        break;
    }
}

void KVCinemaBase::sniperFireFlash(spine::spBone* bone, spine::SkeletonAnimation* node, bool flip) {
    boneEffect("sprite_sniperfire2", 4, 0.1f, bone, node, flip, true, 1);
    // The sound follows the flash by a tenth of a second. It is scheduled even when boneEffect
    // draws nothing for lack of a bone, a figure or the sheet.
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(0.1f),
        engine::CCCallFuncND::create(this, callfuncND_selector(KVCinemaBase::playSoundAction),
                                     cinemaSoundData(kCinemaSniperSound))));
}

void KVCinemaBase::snubberFireFlash(spine::spBone* bone, spine::SkeletonAnimation* node, bool flip) {
    // Works like sniperFireFlash, with six shorter frames. The true argument marks a muzzle flash,
    // which boneEffect enlarges and anchors at one side.
    boneEffect("sprite_snubber2", 6, 0.06f, bone, node, flip, true, 1);
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(0.1f),
        engine::CCCallFuncND::create(this, callfuncND_selector(KVCinemaBase::playSoundAction),
                                     cinemaSoundData(kCinemaSnubberSound))));
}

void KVCinemaBase::boneEffect(const char* prefix, int lastFrame, float frameDelay, spine::spBone* bone,
                              spine::SkeletonAnimation* node, bool flip, bool muzzle, float xFactor) {
    // The frame number has two digits: "sprite_blood4" and 1 give "sprite_blood401.png". This
    // first frame stands for the whole set in the test below.
    const std::string first = engine::CCString::createWithFormat("%s%02d.png", prefix, 1)->getCString();
    // The crew-combat sheet brings these frames; without it there is nothing to show.
    if (!m_effectBatch || !bone || !node ||
        !engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(first.c_str())) {
        return;
    }
    CCSprite* effect = makeFrameAnimation(prefix, 1, lastFrame, 1, frameDelay, 0, 0.05f);
    // Turns the bone's place inside the figure into that of the figure's parent. A bone at x 40
    // with factor 1.25, in a figure at 500 with x scale -1, gives 40 * 1.25 * -1 + 500 = 450. The
    // parent's own place is not added, so it must share the origin of the effect batch.
    effect->setPosition(CCPoint(bone->worldX * xFactor * node->getScaleX() + node->getPositionX(),
                                bone->worldY * node->getScaleY() + node->getPositionY()));
    if (muzzle) {
        effect->setScale(1.2f);
        // Puts the picture's edge, not its middle, on the bone: a flipped flash reaches to the
        // right of it, an unflipped one to the left.
        effect->setAnchorPoint(flip ? CCPoint(0, 0.5f) : CCPoint(1, 0.5f));
    }
    effect->setFlipX(flip);
    effect->setRotation(bone->rotation);
    // A batch node draws sprites of its own texture only, so the effect frames must come from the
    // crew-combat sheet loaded in init.
    m_effectBatch->addChildWithZ(effect, kCinemaEffectZ);
}

// Properties ------------------------------------------------------------------

void KVCinemaBase::setParticlePool(engine::CCDictionary* pool) {
    // Retained before the old one is released: if the same object is set again, releasing first
    // could free it. The other setters keep this order too, and the macros let null pass.
    CC_SAFE_RETAIN(pool);
    CC_SAFE_RELEASE(m_particlePool);
    m_particlePool = pool;
}

// Setting another queue drops the lines not yet shown; the next tap reads from the new one.
void KVCinemaBase::setLineQueue(CCArray* lines) {
    CC_SAFE_RETAIN(lines);
    CC_SAFE_RELEASE(m_lineQueue);
    m_lineQueue = lines;
}

// Replacing the list does not take the old lines off the screen, as the stage layer holds them as
// well.
void KVCinemaBase::setShownLines(CCArray* lines) {
    CC_SAFE_RETAIN(lines);
    CC_SAFE_RELEASE(m_shownLines);
    m_shownLines = lines;
}

// createCrewActor passes this manager on for each figure it makes, so it is held until the scene
// is destroyed or another one is set.
void KVCinemaBase::setSpineManager(KVSpineManager* manager) {
    CC_SAFE_RETAIN(manager);
    CC_SAFE_RELEASE(m_spineManager);
    m_spineManager = manager;
}

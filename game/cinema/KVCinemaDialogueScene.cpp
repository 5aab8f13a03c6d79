/*
 * Gives dialogue scenes their shared parts: lines with a speaker's picture, and pictures and
 * captions laid over the backdrop. The picture and backdrop helpers note their files in
 * m_pictures, and the destructor drops those textures from the shared cache. Overlays start
 * invisible and appear through fadeInLater or an action of the scene's own.
 */
#include "game/cinema/KVCinemaDialogueScene.h"

#include <algorithm>

#include "engine/CCActionFade.h"
#include "engine/CCDelayTime.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "models/KVEDialog2Model.h"
#include "models/KVStoryNames.h"
#include "ui/base/KVStyle.h"

namespace {

const char* const kDialogueCaptionFont = kKVFontBodyYellow;
const float kDialogueCaptionScale = 1.5f;
// One above the picture's level, so that a caption is drawn over the picture where they overlap.
const int kDialogueCaptionZ = 21;
const int kDialoguePictureZ = 20;
const float kDialogueCaptionFadeSeconds = 1.2f;

}  // namespace

const char* const KVCinemaDialogueScene::kArbiterName = KVStoryNames::kArbiterTitled;
const char* const KVCinemaDialogueScene::kArbiterPicture = "dialogs/cinema_arbiter.png";
const char* const KVCinemaDialogueScene::kValtosName = KVStoryNames::kVeVuviriCouncilorTitled;
const char* const KVCinemaDialogueScene::kValtosPicture = "dialogs/cinema_10011.png";
const char* const KVCinemaDialogueScene::kVidiveName = KVStoryNames::kVidiveCouncilorTitled;
const char* const KVCinemaDialogueScene::kVidivePicture = "dialogs/cinema_10010.png";
const char* const KVCinemaDialogueScene::kPlazaBackdrop = "planets/prime_urban_vorediv.jpg";
const char* const KVCinemaDialogueScene::kPlazaTitle = "Coalition Plaza - Vorediv Prime";

// Removing a texture by key drops only the cache's hold on it; a sprite still showing it keeps its
// own reference. Another scene using the same file afterwards has to load it again.
KVCinemaDialogueScene::~KVCinemaDialogueScene() {
    for (const std::string& file : m_pictures)
        engine::CCTextureCache::sharedTextureCache()->removeTextureForKey(file.c_str());
}

void KVCinemaDialogueScene::runCinematic() {
    // Worked out before the base class runs, because the step index may have moved on by the time
    // that call returns. A scene without steps has no opening.
    const bool opening = getStepIndex() == 0 && getStepCount() > 0;
    if (opening) openingStep();
    KVCinemaLocationTitle::runCinematic();
    // The title's scheduled line is the only action the scene node runs now.
    if (opening && firstLineWaits()) stopAllActions();
}

KVEDialog2Model* KVCinemaDialogueScene::queuePictureLine(const std::string& text, const char* picture, const char* name,
                                                         int font) {
    KVEDialog2Model* line = queueLine(text.c_str(), 0, font);
    line->setPngPath(picture);
    line->setPngTitle(name);
    return line;
}

void KVCinemaDialogueScene::queueLines(std::initializer_list<const char*> texts, int crewFace, int font) {
    for (const char* text : texts) queueLine(text, crewFace, font);
}

// Returns null without adding or noting anything when the parent is missing or the file cannot be
// loaded, so callers must check the result before using it.
engine::CCSprite* KVCinemaDialogueScene::addPictureTo(engine::CCNode* parent, const char* file,
                                                      const engine::CCPoint& anchor, const engine::CCPoint& position,
                                                      int tag, int z) {
    engine::CCSprite* picture = parent != nullptr ? engine::CCSprite::create(file) : nullptr;
    if (picture == nullptr) return nullptr;
    // The list holds strings, so paths are compared by content and a file shown several times is
    // noted once.
    if (std::find(m_pictures.begin(), m_pictures.end(), file) == m_pictures.end()) m_pictures.push_back(file);
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    parent->addChild(picture, z, tag);
    return picture;
}

// Unlike addPictureTo, leaves the picture fully transparent, so something must fade it in before
// it can be seen.
engine::CCSprite* KVCinemaDialogueScene::addScenePicture(const char* file, const engine::CCPoint& anchor,
                                                         const engine::CCPoint& position, int tag, int z) {
    engine::CCSprite* picture = addPictureTo(this, file, anchor, position, tag, z);
    if (picture != nullptr) picture->setOpacity(0);
    return picture;
}

void KVCinemaDialogueScene::addTaggedBackdrop(const char* file, int tag) {
    if (std::find(m_pictures.begin(), m_pictures.end(), file) == m_pictures.end()) m_pictures.push_back(file);
    addCoverBackground(getContentSize(), this, file, tag);
}

engine::CCLabelBMFont* KVCinemaDialogueScene::addOverlayCaption(const std::string& name, OverlayCaption at, int tag) {
    const float width = static_cast<float>(getSceneWidth());
    // The anchor below makes this the middle of the caption's bottom edge. In a scene 1024 wide,
    // Right gives x = 719 and the other choice x = 512.
    const engine::CCPoint position =
        at == OverlayCaption::Right ? engine::CCPoint(width - 305, 105) : engine::CCPoint(width / 2, 120);
    engine::CCLabelBMFont* caption = engine::CCLabelBMFont::create(name.c_str(), kDialogueCaptionFont);
    if (caption == nullptr) return nullptr;
    caption->setAnchorPoint(engine::CCPoint(0.5f, 0));
    caption->setPosition(position);
    caption->setScale(kDialogueCaptionScale);
    caption->setOpacity(0);
    addChild(caption, kDialogueCaptionZ, tag);
    return caption;
}

// A negative delay means no fade at all, and a null node is accepted, so the result of
// addOverlayCaption can be passed straight in. With a delay of 2 the node starts to show after 2
// seconds and is fully visible at 3.2.
void KVCinemaDialogueScene::fadeInLater(engine::CCNode* node, float delay) {
    if (node == nullptr || delay < 0) return;
    node->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(delay),
                                                             engine::CCFadeIn::create(kDialogueCaptionFadeSeconds)));
}

// The picture stands in the bottom right corner. When pictureFadesIn is false it stays
// transparent, and the scene has to reveal it later, for example by finding it through pictureTag.
void KVCinemaDialogueScene::addOverlayPair(int captionTag, const std::string& name, OverlayCaption at, int pictureTag,
                                           const char* picture, float fadeInAfter, bool pictureFadesIn) {
    const float width = static_cast<float>(getSceneWidth());
    fadeInLater(addOverlayCaption(name, at, captionTag), fadeInAfter);
    engine::CCSprite* shown =
        addScenePicture(picture, engine::CCPoint(1, 0), engine::CCPoint(width, 0), pictureTag, kDialoguePictureZ);
    if (pictureFadesIn) fadeInLater(shown, fadeInAfter);
}

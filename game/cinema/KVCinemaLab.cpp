/*
 * Runs a scene as a row of steps that a subclass stages in playStep. Every step is entered through
 * runCinematic: a timer or a skip moves the step index first and then calls it, and an index at or
 * past the step count ends the scene. Animation steps hide the stage layer and draw on a fresh
 * layer; dialogue steps hide that layer and empty the line queue. The delays are actions on the
 * scene itself, so stopAllActions cancels them.
 */
#include "game/cinema/KVCinemaLab.h"

#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCLayer.h"
#include "engine/CCSequence.h"
#include "models/KVEMapZoneModel.h"
#include "ui/widgets/KWGTextWriterWidget.h"

namespace {

const int kLabSpaceKey = 32;
const int kLabCaptionFont = 28;
const float kLabCaptionScale = 1.5f;
const int kLabCaptionZ = 100;
const float kLabFirstLineSeconds = 3.5f;
const int kLabAnimationZ = 10;

}  // namespace

void KVCinemaLab::runCinematic() {
    if (getStepIndex() >= getStepCount()) {
        endCinematic();
        return;
    }
    setReady(true);
    if (getStepIndex() == 0) setStarted(true);
    playStep(getStepIndex());
}

void KVCinemaLab::onSkipAll(engine::CCObject*) {
    // A step timer left running would call runCinematic again after the skip.
    stopAllActions();
    // An index equal to the count sends runCinematic straight to its ending branch.
    setStepIndex(getStepCount());
    runCinematic();
}

void KVCinemaLab::skipStep() {
    stopAllActions();
    setStepIndex(getStepIndex() + 1);
    runCinematic();
}

void KVCinemaLab::keyReleased(int keyCode) {
    if (keyCode == kLabSpaceKey) skipStep();
}

std::string KVCinemaLab::labCaption(const char* title) {
    KVEMapZoneModel* zone = getGameDb()->readMapZone(stateStatus(KVCinemaFlag::LabZone));
    // A zone that is not found comes back as null or with id -1; the title then stands without a
    // suffix.
    if (zone == nullptr || zone->getId() == -1) return title;
    return std::string(title) + " - " + zone->getName();
}

void KVCinemaLab::writeLabCaption(const std::string& text, float duration) {
    KWGTextWriterWidget* caption = KWGTextWriterWidget::create(getContentSize(), kLabCaptionFont);
    caption->setPosition(
        engine::CCPoint(static_cast<float>(getSceneWidth() / 2), static_cast<float>(getSceneHeight() / 4 + 60)));
    caption->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    caption->setScale(kLabCaptionScale);
    caption->setDuration(duration);
    addChildWithZ(caption, kLabCaptionZ);
    caption->writeText(text);
    showLinesAfter(kLabFirstLineSeconds);
}

void KVCinemaLab::startAnimationStep() {
    getStageLayer()->setVisible(false);
    engine::CCLayer* layer = engine::CCLayer::create();
    setAnimationLayer(layer);
    addChildWithZ(layer, kLabAnimationZ);
}

void KVCinemaLab::nextStepAfter(float delay) {
    setStepIndex(getStepIndex() + 1);
    runCinematicLater(delay);
}

void KVCinemaLab::runCinematicLater(float delay) {
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(delay),
        engine::CCCallFunc::create(this, callfunc_selector(KVCinemaLab::runCinematic))));
}

void KVCinemaLab::startDialogueStep() {
    if (getAnimationLayer() != nullptr) getAnimationLayer()->setVisible(false);
    // Lines left over from an earlier dialogue would otherwise be shown before this step's own.
    getLineQueue()->removeAllObjects();
}

void KVCinemaLab::showLinesAfter(float delay) {
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(delay),
        engine::CCCallFunc::create(this, callfunc_selector(KVCinemaLab::showNextLine))));
}

// Looked up by tag on each call, so the subclass must have added the backdrop as a direct child
// before it places pictures on it.
engine::CCNode* KVCinemaLab::backdrop() {
    return getChildByTag(kBackdropTag);
}

engine::CCSprite* KVCinemaLab::addBackdropPicture(const char* file, const engine::CCPoint& anchor,
                                                  const engine::CCPoint& position, int tag, int z) {
    return addPictureTo(backdrop(), file, anchor, position, tag, z);
}

/*
 * Types a title, then shows queued lines, and sees to it that the scene is left once. Step 0
 * writes the title and books the first line; a call of runCinematic at a later step counts up to
 * the step count and so reaches the end. The ending and the skip share m_leaving and meet in
 * leaveScene, which a subclass may replace. The flag helpers read the save and treat a null row
 * and a row with id -1 alike, as absent.
 */
#include "game/cinema/KVCinemaLocationTitle.h"

#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "engine/CCTextureCache.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameStateModel.h"
#include "platform/GameAudio.h"
#include "ui/widgets/KWGTextWriterWidget.h"

namespace {

const float kLocationTitleSeconds = 3.5f;
const float kLocationTitleScale = 1.5f;
const int kLocationTitleZ = 100;

}  // namespace

KVCinemaLocationTitle::~KVCinemaLocationTitle() {
    // An empty name means that no backdrop was added, so there is no texture to drop.
    if (!m_backdrop.empty()) engine::CCTextureCache::sharedTextureCache()->removeTextureForKey(m_backdrop.c_str());
}

void KVCinemaLocationTitle::addBackdrop(const char* file) {
    m_backdrop = file;
    addCoverBackground(getContentSize(), this, file, -1);
}

std::string KVCinemaLocationTitle::warrantIssuerName() {
    if (!hasState(KVCinemaFlag::WarrantIssuer)) return std::string();
    // The status of the warrant flag is the id of the contact to read.
    KVEGameContactModel* issuer = getGameDb()->readGameContact(stateStatus(KVCinemaFlag::WarrantIssuer));
    return issuer != nullptr && issuer->getId() != -1 ? issuer->fullName() : std::string();
}

bool KVCinemaLocationTitle::hasState(KVCinemaFlag flag) {
    return ruleFlagSet(KVCinemaStoryFlags::stateType(flag));
}

int KVCinemaLocationTitle::stateStatus(KVCinemaFlag flag) {
    KVEGameStateModel* state = getGameDb()->readGameState(KVCinemaStoryFlags::stateType(flag));
    // A result of 0 can mean a missing row or a stored status of 0; hasState tells the two apart.
    return state != nullptr && state->getId() != -1 ? state->getStateStatus() : 0;
}

bool KVCinemaLocationTitle::ruleFlagSet(int stateType) {
    KVEGameStateModel* state = getGameDb()->readGameState(stateType);
    return state != nullptr && state->getId() != -1;
}

void KVCinemaLocationTitle::queueScript(const KVCinemaScriptLine* lines, std::size_t count, const std::string& name) {
    for (std::size_t i = 0; i < count; ++i) {
        std::string text = lines[i].text;
        // Replaced, not formatted: a name may hold any character.
        const std::size_t at = text.find("%s");
        if (at != std::string::npos) text.replace(at, 2, name);
        queueLine(text.c_str(), lines[i].crewFace, lines[i].font);
    }
}

void KVCinemaLocationTitle::runCinematic() {
    if (getStepIndex() >= getStepCount()) {
        endCinematic();
        return;
    }
    setReady(true);
    if (getStepIndex() > 0) {
        // Each pass adds one and calls itself: with three steps, a call at step 1 goes through 2
        // and 3 and then ends the scene.
        setStepIndex(getStepIndex() + 1);
        runCinematic();
        return;
    }
    m_started = true;
    KWGTextWriterWidget* title = KWGTextWriterWidget::create(getContentSize(), 0);
    title->setPosition(
        engine::CCPoint(static_cast<float>(getSceneWidth() / 2), static_cast<float>(getSceneHeight() / 4 + 60)));
    title->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    title->setScale(kLocationTitleScale);
    addChildWithZ(title, kLocationTitleZ);
    title->writeText(titleText());
    // The timer belongs to the scene, so the stopAllActions of either way out cancels a first line
    // that is still due.
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kLocationTitleSeconds),
        engine::CCCallFunc::create(this, callfunc_selector(KVCinemaLocationTitle::showNextLine))));
}

void KVCinemaLocationTitle::endCinematic() {
    if (m_leaving) return;
    m_leaving = true;
    stopAllActions();
    leaveScene(false);
}

void KVCinemaLocationTitle::onSkipAll(engine::CCObject*) {
    // A second press during the pop fade must not pop the scene below.
    if (m_leaving) return;
    m_leaving = true;
    setReady(false);
    stopAllActions();
    leaveScene(true);
}

void KVCinemaLocationTitle::leaveScene(bool skipped) {
    if (skipped) {
        navigateBack(false);
    } else {
        // Named with its class because endCinematic is overridden here: a plain call would come
        // back to the override, find m_leaving set and return without leaving.
        KVCinemaBase::endCinematic();
    }
}

void KVCinemaLocationTitle::onExitTransitionDidStart() {
    KVCinemaBase::onExitTransitionDidStart();
    // The id is kept as an int with 0 for no sound, while stopEffect is given an unsigned one.
    if (m_loopingSoundId != 0) stopEffect(static_cast<unsigned>(m_loopingSoundId));
}

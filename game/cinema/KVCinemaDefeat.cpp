/*
 * Settles the defeat while the one-step script is being built, then leaves by a route that depends
 * on it. m_captainKilled carries the result from applyDefeatOutcome to leaveScene, which may run
 * much later.
 */
#include "game/cinema/KVCinemaDefeat.h"

#include "db/KVXCoreDb.h"
#include "engine/CCDirector.h"
#include "game/map/KVRegionMap.h"
#include "models/KVXGameDataModel.h"

namespace {

// KVXGameDataModel::getDefeatMode: the captain's career ends with a defeat.
const int kDefeatEndsCareer = 2;
// The region map's level of the scene stack.
const int kRegionMapStackLevel = 1;

}  // namespace

KVCinemaDefeat::KVCinemaDefeat() {
    setStepCount(1);
}

void KVCinemaDefeat::buildScript() {
    addBackdrop(backdropFile());
    queueDefeatLines();
    applyDefeatOutcome();
}

void KVCinemaDefeat::applyDefeatOutcome() {
    getCoreDb()->incrementRUsed(true);
    auto* regionMap = dynamic_cast<KVRegionMap*>(getRegionMap());
    // Both conditions are needed: with a region map of another kind the captain is spared even in
    // the career-ending mode, and the closing line says so.
    if (getGameData()->getDefeatMode() == kDefeatEndsCareer && regionMap != nullptr) {
        regionMap->killCaptain(causeOfDeath());
        m_captainKilled = true;
        queueLine("Your captain has been executed. This captain's career has come to an end.", 1, 1);
        return;
    }
    queueLine("You escaped execution thanks to the game difficulty. Otherwise your career would have ended here.", 1,
              1);
}

void KVCinemaDefeat::leaveScene(bool skipped) {
    if (!skipped) setInputEnabled(false);
    setReady(false);
    auto* regionMap = dynamic_cast<KVRegionMap*>(getRegionMap());
    if (!m_captainKilled || regionMap == nullptr) {
        navigateBack(false);
        return;
    }
    // The game is committed while the region map is still at hand, before the scenes above it are
    // popped.
    regionMap->commitGame();
    engine::CCDirector::sharedDirector()->popToSceneStackLevel(kRegionMapStackLevel);
}

/*
 * Decides whether a ship fight is over by testing the enemy ship first and ours only if the enemy
 * still stands. Each side runs through a fixed chain of tests on hull, captain, working systems,
 * crew, morale and engine, and the first that holds returns its reason and log line together. The
 * two chains differ in order, in the crew limit and in how a missing captain counts. Nothing is
 * stored between calls and neither ship is changed here, so the check can be repeated at any point
 * of the fight.
 */
#include "game/combat/KVShipCombatEndCheck.h"

#include <algorithm>

#include "engine/CCDictionary.h"
#include "game/combat/KVFightShipFigure.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVGameTypes.h"

namespace {

// The limits are inclusive: a rating of 5 ends the fight and 6 does not; likewise morale 25 ends
// it and 26 does not.
constexpr int kFailedSkill = 5;
constexpr int kBrokenMorale = 25;
// The enemy gives up at a higher share of crew than we do. With 20 places, 5 aboard (0.25) ends
// the fight for the enemy but not for us; we lose at 4 (0.2).
constexpr float kEnemyCrewLimit = 0.25f;
constexpr float kOurCrewLimit = 0.2f;

// Both flags are derived from the reason, so they cannot disagree with it, and at most one is set.
// The text is kept as a pointer, not copied, so it must outlive the result; the string literals
// passed here do.
KVShipCombatEnd ending(bool victory, int reason, const char* text) {
    KVShipCombatEnd end;
    end.ended = true;
    end.victory = victory;
    end.reason = reason;
    end.logText = text;
    end.hullRuptured = reason == KVShipCombatEndHullRuptured;
    end.engineDead = reason == KVShipCombatEndEngineDead;
    return end;
}

// A ship flies on its working components: a crew at the stations cannot
// replace a helm or the systems that are shot away.
int pilotRating(KVFightShip* ship) {
    return ship->getComponentSummary()->getSkPilot();
}

int shipOpsRating(KVFightShip* ship) {
    return ship->getComponentSummary()->getSkShipOps();
}

// A ship with no captain counts as having its captain down. Only the enemy is tested this way.
bool captainDown(KVFightShip* ship) {
    KVEGameCharacterModel* captain = ship->getCaptain();
    return captain == nullptr || captain->getHealth() <= 0;
}

// A missing ratio (no crew places) is negative, so it passes no test.
bool crewTooFew(KVFightShip* ship, float limit) {
    const float ratio = KVShipCombatEndCheck::crewRatio(ship);
    return ratio >= 0 && ratio <= limit;
}

}  // namespace

float KVShipCombatEndCheck::crewRatio(KVFightShip* ship) {
    // The crew places the life support keeps.
    const int capacity =
        std::min(ship->getComponentSummary()->getHoldsCrew(), ship->getShipType()->getMaxLifeSupport());
    // Also keeps the division below from meeting a zero.
    if (capacity <= 0) {
        return -1;
    }
    // A missing crew dictionary counts as nobody aboard. The ratio is then 0, not negative, and
    // falls under both crew limits.
    const int aboard = ship->getCrew() != nullptr ? static_cast<int>(ship->getCrew()->count()) : 0;
    return static_cast<float>(aboard) / static_cast<float>(capacity);
}

KVShipCombatEnd KVShipCombatEndCheck::check(KVFightShip* enemy, KVFightShip* ours, int aiType) {
    // The enemy's result wins when both sides would fail at once: two hulls at 0 give a victory.
    const KVShipCombatEnd enemyEnd = checkEnemy(enemy, aiType);
    return enemyEnd.ended ? enemyEnd : checkOurs(ours);
}

KVShipCombatEnd KVShipCombatEndCheck::check(KVMapShipSprite* enemy, KVMapShipSprite* ours, int aiType) {
    // The figures wrap the sprites for this call only; the returned value holds no pointer to
    // them.
    KVFightShipFigure enemyShip(enemy);
    KVFightShipFigure ourShip(ours);
    return check(&enemyShip, &ourShip, aiType);
}

KVShipCombatEnd KVShipCombatEndCheck::checkEnemy(KVFightShip* enemy, int aiType) {
    KVEShipComponentModel* summary = enemy->getComponentSummary();
    if (enemy->getShip()->getHull() <= 0) {
        return ending(true, KVShipCombatEndHullRuptured,
                      "Victory! The enemy's hull ruptures and the super structure comes apart in the void.");
    }
    if (captainDown(enemy)) {
        return ending(true, KVShipCombatEndCaptainDown,
                      "Victory! The enemy Captain suffers a near-fatal wound and is incapacitated. The enemy "
                      "surrenders.");
    }
    if (pilotRating(enemy) <= kFailedSkill) {
        return ending(true, KVShipCombatEndPilotingFailed,
                      "Victory! The enemy's piloting systems fail and they are unable to control their ship.");
    }
    if (shipOpsRating(enemy) <= kFailedSkill) {
        return ending(true, KVShipCombatEndShipOpsFailed,
                      "Victory! One system after another fails as the enemy's ship operations fail completely.");
    }
    if (crewTooFew(enemy, kEnemyCrewLimit)) {
        return ending(true, KVShipCombatEndTooFewCrew,
                      "Victory! The enemy is so short-staffed that they cannot man the critical controls and "
                      "systems of their failing ship.");
    }
    const bool xeno = aiType == KVCaptainTypeXeno || aiType == KVCaptainTypeXenoOther;
    // Xenos skip this test alone and can still lose by all the others.
    if (!xeno && enemy->getAverageSpirit() <= kBrokenMorale) {
        return ending(true, KVShipCombatEndCrewSurrendered,
                      "Victory! Demoralized and staring into the face of defeat, the enemy crew rises against "
                      "their Captain and surrenders.");
    }
    // Comes last, so a ship with a ruptured hull and no engine reports the hull, and engineDead
    // stays false.
    if (summary->getShipEngineId() == 0) {
        return ending(true, KVShipCombatEndEngineDead,
                      "Victory! With a final roaring flare, the enemy's void engine stills and they are sitting "
                      "dead in the void.");
    }
    return KVShipCombatEnd();
}

// Morale is tested before the captain here, unlike for the enemy: with the captain at 0 health and
// spirit at 20, we lose by surrender, while the enemy would lose by its captain.
KVShipCombatEnd KVShipCombatEndCheck::checkOurs(KVFightShip* ours) {
    KVEShipComponentModel* summary = ours->getComponentSummary();
    if (ours->getShip()->getHull() <= 0) {
        return ending(false, KVShipCombatEndHullRuptured,
                      "Defeated! Our ship's hull ruptures and the super structure comes apart in the void.");
    }
    if (pilotRating(ours) <= kFailedSkill) {
        return ending(false, KVShipCombatEndPilotingFailed,
                      "Defeated! The piloting systems fail and we are unable to control the ship. It's hopeless.");
    }
    if (shipOpsRating(ours) <= kFailedSkill) {
        return ending(false, KVShipCombatEndShipOpsFailed,
                      "Defeated! One system after another fails as our ship operations fail us. It's hopeless.");
    }
    if (crewTooFew(ours, kOurCrewLimit)) {
        return ending(false, KVShipCombatEndTooFewCrew,
                      "Defeated! There are simple too few hands to man the critical systems of our ship!");
    }
    if (ours->getAverageSpirit() <= kBrokenMorale) {
        return ending(false, KVShipCombatEndCrewSurrendered,
                      "Defeated! Morale has fallen so low that the crew rises against the captain and surrenders.");
    }
    // A missing captain does not lose the fight for us; only one who is present with no health
    // left does.
    if (ours->getCaptain() != nullptr && ours->getCaptain()->getHealth() <= 0) {
        return ending(false, KVShipCombatEndCaptainDown,
                      "Defeated! The Captain suffers a near-fatal wound and is incapacitated. The crew surrenders.");
    }
    if (summary->getShipEngineId() == 0) {
        return ending(false, KVShipCombatEndEngineDead,
                      "Defeated! With a final roaring choke, our void engine stills and we are sitting dead in the "
                      "void.");
    }
    return KVShipCombatEnd();
}

/*
 * Holds a difficulty's settings twice, as fractional factors and as whole percentages, and
 * converts and clamps them. Neither set follows the other by itself: after a change to the factors
 * scalesToPercent must run, after a change to the percentages percentToScales, or the other set
 * stays stale. clampSettings limits both sets separately and does not bring them into agreement.
 */
#include "rules/KVNewGameDifficultyModel.h"

#include <algorithm>

KVNewGameDifficultyModel* KVNewGameDifficultyModel::create() {
    auto* model = new KVNewGameDifficultyModel();
    if (!model->init()) {
        model->release();
        return nullptr;
    }
    model->autorelease();
    return model;
}

// The percent copies are not touched here; on a new object their member initializers have made
// them 0.
bool KVNewGameDifficultyModel::init() {
    m_preset = 0;
    m_goldScale = m_xpScale = m_lvlScale = 0;
    m_hostileIndex = m_combatScale = m_crewCombatScale = 0;
    m_baseDeathChance = 0;
    m_defeatMode = 0;
    return true;
}

void KVNewGameDifficultyModel::scalesToPercent() {
    // The casts truncate: 1.15 is stored a hair below, so it reads 114.
    m_goldScalePercent = static_cast<int>(m_goldScale * 100);
    m_xpScalePercent = static_cast<int>(m_xpScale * 100);
    m_lvlScalePercent = static_cast<int>(m_lvlScale * 100);
    m_hostileIndexPercent = static_cast<int>(m_hostileIndex * 100);
    m_combatScalePercent = static_cast<int>(m_combatScale * 100);
    m_crewCombatScalePercent = static_cast<int>(m_crewCombatScale * 100);
}

void KVNewGameDifficultyModel::percentToScales() {
    // Dividing by 100.0 keeps the fraction: 115 gives 1.15, where dividing by the integer 100
    // would give 1.
    m_goldScale = m_goldScalePercent / 100.0;
    m_xpScale = m_xpScalePercent / 100.0;
    m_lvlScale = m_lvlScalePercent / 100.0;
    m_hostileIndex = m_hostileIndexPercent / 100.0;
    m_combatScale = m_combatScalePercent / 100.0;
    m_crewCombatScale = m_crewCombatScalePercent / 100.0;
}

// A model fresh from create comes out at the lower limits: gold 0 becomes 1.0, levels 0 becomes
// 0.5.
void KVNewGameDifficultyModel::clampSettings() {
    m_goldScale = std::clamp(m_goldScale, 1.0, 1.5);
    m_xpScale = std::clamp(m_xpScale, 1.0, 1.8);
    m_lvlScale = std::clamp(m_lvlScale, 0.5, 2.0);
    m_hostileIndex = std::clamp(m_hostileIndex, 0.5, 2.0);
    m_combatScale = std::clamp(m_combatScale, 0.5, 1.0);
    m_crewCombatScale = std::clamp(m_crewCombatScale, 0.5, 1.0);
    m_baseDeathChance = std::clamp(m_baseDeathChance, 0, 100);
    m_defeatMode = std::clamp(m_defeatMode, 0, 2);
    m_goldScalePercent = std::clamp(m_goldScalePercent, 100, 150);
    m_xpScalePercent = std::clamp(m_xpScalePercent, 100, 180);
    m_lvlScalePercent = std::clamp(m_lvlScalePercent, 50, 200);
    m_hostileIndexPercent = std::clamp(m_hostileIndexPercent, 50, 200);
    m_combatScalePercent = std::clamp(m_combatScalePercent, 50, 100);
    m_crewCombatScalePercent = std::clamp(m_crewCombatScalePercent, 50, 100);
}

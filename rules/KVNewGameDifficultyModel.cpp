#include "rules/KVNewGameDifficultyModel.h"

KVNewGameDifficultyModel* KVNewGameDifficultyModel::create() {
    auto* model = new KVNewGameDifficultyModel();
    if (!model->init()) {
        model->release();
        return nullptr;
    }
    model->autorelease();
    return model;
}

bool KVNewGameDifficultyModel::init() {
    m_preset = 0;
    m_goldScale = m_xpScale = m_lvlScale = 0;
    m_hostileIndex = m_combatScale = m_crewCombatScale = 0;
    m_baseDeathChance = 0;
    m_defeatMode = 0;
    return true;
}

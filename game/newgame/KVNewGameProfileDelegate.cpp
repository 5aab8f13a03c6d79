/*
 * Keeps the profile's shared state in memory: the name is held as a string of its own, the
 * difficulty by reference count.
 */
#include "game/newgame/KVNewGameProfileDelegate.h"

#include "rules/KVNewGameDifficultyModel.h"

KVNewGameProfileDelegate::~KVNewGameProfileDelegate() {
    if (m_difficulty != nullptr) {
        m_difficulty->release();
    }
}

std::string KVNewGameProfileDelegate::getCaptainName() {
    return m_captainName;
}

void KVNewGameProfileDelegate::setCaptainName(const std::string& name) {
    m_captainName = name;
}

KVNewGameDifficultyModel* KVNewGameProfileDelegate::getDifficulty() {
    return m_difficulty;
}

void KVNewGameProfileDelegate::setDifficulty(KVNewGameDifficultyModel* difficulty) {
    // Retaining the new record before releasing the old one keeps it alive when the same record is
    // set again.
    if (difficulty != nullptr) {
        difficulty->retain();
    }
    if (m_difficulty != nullptr) {
        m_difficulty->release();
    }
    m_difficulty = difficulty;
}

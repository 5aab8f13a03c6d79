/*
 * Holds the two databases of a running game and the two rows read from them. The calls depend on
 * each other: openGame opens the core database, whose active captain picks the save to open,
 * loadGameData then reads from that save, and hostilityLevel works on the row loadGameData kept.
 */
#include "db/KVBaseGameActivity.h"

#include <cmath>

#include "db/storage/CppSQLite3Exception.h"
#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "models/KVECoreDataModel.h"
#include "models/KVXGameDataModel.h"

namespace {

const double kTurnsPerHostilityStep = 500.0;

}  // namespace

KVBaseGameActivity::KVBaseGameActivity() : m_gameDb(new KWGGameDb()), m_coreDb(new KVXCoreDb()) {}

// A close that fails here must not end the program: deleting the object
// closes the connection regardless.
KVBaseGameActivity::~KVBaseGameActivity() {
    // Each close has its own try, so a failure in the core database does not skip closing the
    // save.
    try {
        m_coreDb->close();
    } catch (const CppSQLite3Exception&) {
    }
    try {
        m_gameDb->close();
    } catch (const CppSQLite3Exception&) {
    }
    if (m_gameData != nullptr) {
        m_gameData->release();
    }
    if (m_coreData != nullptr) {
        m_coreData->release();
    }
    delete m_coreDb;
    delete m_gameDb;
}

KWGGameDb* KVBaseGameActivity::getGameDb() {
    return m_gameDb;
}

KVXCoreDb* KVBaseGameActivity::getCoreDb() {
    return m_coreDb;
}

KVECoreDataModel* KVBaseGameActivity::getCoreData() {
    return m_coreData;
}

KVXGameDataModel* KVBaseGameActivity::getGameData() {
    return m_gameData;
}

int KVBaseGameActivity::hostilityLevel() {
    KVXGameDataModel* game = getGameData();
    const double turn = game->getTurn();
    // With a hostile index of 2 a step lasts 250 turns: turn 250 gives 1, turn 251 gives 2. Turn 0
    // would give 0, which the next line lifts to 1.
    const double level = std::ceil(turn / (kTurnsPerHostilityStep / game->getHostileIndex()));
    return level <= 1.0 ? 1 : static_cast<int>(level);
}

void KVBaseGameActivity::openGame() {
    m_coreDb->open();
    KVECoreDataModel* coreData = m_coreDb->readCoreData();
    coreData->retain();
    m_coreData = coreData;
    m_gameDb->open(coreData->getId(), 0);
    m_gameDb->checkSound();
}

void KVBaseGameActivity::loadGameData() {
    KVXGameDataModel* gameData = m_gameDb->readGameDataModel2(1);
    // Retained before the old row is released, and stored last: a read that throws leaves the
    // previous row in place.
    gameData->retain();
    if (m_gameData != nullptr) {
        m_gameData->release();
    }
    m_gameData = gameData;
}

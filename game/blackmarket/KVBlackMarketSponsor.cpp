/*
 * Applies what a black-market attempt reports about its sponsoring contact. onChildAction keeps a
 * won level in memory until takeAccessLevel collects it, and writes the other known changes to the
 * database at once, faction Rep by way of changeFactionRep.
 */
#include "game/blackmarket/KVBlackMarketSponsor.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "platform/base/CCLog.h"

KVBlackMarketSponsor::KVBlackMarketSponsor(KVRegionMap* map, int contactId) : m_map(map), m_contactId(contactId) {}

int KVBlackMarketSponsor::offeredServiceLevel(KWGGameDb* gameDb, int contactId) {
    KVEGameContactModel* contact = gameDb != nullptr ? gameDb->readGameContact(contactId) : nullptr;
    if (contact == nullptr || contact->getId() == -1 || contact->getOfferMarket() < 1) return 0;
    contact->buildProfile(gameDb->readGameContactTraits(contactId, 0));
    // The traits must be built in first, as the bonus comes from them. A sum of 1 counts as no
    // offer, so the result is 0 or 2 to 5: offer 1 with bonus 0 gives 0, offer 4 with bonus 3 is
    // capped at 5.
    const int level = contact->getOfferMarket() + contact->getBlackMarketBonus();
    return level >= 2 ? std::min(level, 5) : 0;
}

int KVBlackMarketSponsor::takeAccessLevel() {
    const int level = m_accessLevel;
    // Cleared on reading, so one win cannot open two exchanges.
    m_accessLevel = 0;
    return level;
}

void KVBlackMarketSponsor::onChildAction(int type, int value) {
    // Handled before the map and contact checks, so a won level is kept even when the sponsor
    // cannot be read.
    if (type == kAccessLevelAction) {
        m_accessLevel = value;
        return;
    }
    if (m_map == nullptr || m_map->getGameDb() == nullptr) return;
    KWGGameDb* gameDb = m_map->getGameDb();
    KVEGameContactModel* contact = gameDb->readGameContact(m_contactId);
    if (contact == nullptr || contact->getId() == -1) {
        engine::CCLog("black market: sponsoring contact %d is not in the save", m_contactId);
        return;
    }
    switch (type) {
    case kFactionRepAction:
        changeFactionRep(contact->getFactionId(), value);
        break;
    case kInfluenceAction:
        contact->addInfluence(value);
        gameDb->updateGameContact(contact);
        break;
    case kPersonalRepAction:
        contact->setContactRep(contact->getContactRep() + value);
        gameDb->updateGameContact(contact);
        break;
    default:
        break;
    }
}

void KVBlackMarketSponsor::changeFactionRep(int factionId, int value) {
    // The map's own ranks are preferred so that the running game and the save change together; the
    // database copy serves when the map has none.
    engine::CCDictionary* ranks = m_map->getCharacterRanks();
    if (ranks == nullptr) ranks = m_map->getGameDb()->readCharacterRanksDict();
    auto* rank = dynamic_cast<KVECharacterRankModel*>(ranks->objectForIntKey(factionId));
    if (rank == nullptr) return;
    // The loss is passed as a positive size: a value of -3 becomes a loss of 3.
    if (value < 1) {
        rank->applyReputationLoss(-value);
    } else {
        rank->addReputation(value);
    }
    m_map->getGameDb()->updateCharacterRank(rank);
}

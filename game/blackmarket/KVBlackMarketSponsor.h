// The contact who sponsors a black-market attempt, as the card screen
// reports to it: the level won (type 1), a change of the captain's Rep with
// the contact's faction (type 2), of the contact's Influence (type 3) and of
// the captain's Personal Rep with the contact (type 4). Each change is
// written to the save at once; the level is kept in memory for the
// exchange that the sponsor opens after the attempt.
#pragma once

#include "game/market/KVExchangeOwner.h"

class KVRegionMap;
class KWGGameDb;

class KVBlackMarketSponsor : public KVExchangeOwner {
public:
    KVBlackMarketSponsor(KVRegionMap* map, int contactId);

    void onChildAction(int type, int value) override;

    // The black-market service level 1-5 the contact offers (its market
    // offer with its traits' bonus); 0 when it offers none.
    static int offeredServiceLevel(KWGGameDb* gameDb, int contactId);

    // The level won, handed over once (0 when none is waiting).
    int takeAccessLevel();
    int getContactId() const { return m_contactId; }

    static constexpr int kAccessLevelAction = 1;
    static constexpr int kFactionRepAction = 2;
    static constexpr int kInfluenceAction = 3;
    static constexpr int kPersonalRepAction = 4;

private:
    void changeFactionRep(int factionId, int value);

    KVRegionMap* m_map;  // the running game; not retained
    int m_contactId;
    int m_accessLevel = 0;
};

// One chance to learn one of a contact's hidden traits, each time the captain
// deals with the contact: a crew member whose talent reads people (action 34,
// result 2) tries against their Wisdom; otherwise the captain's charisma
// gives 24 percent with positive Personal Rep and 5 percent without. The
// first hidden trait in list order becomes known and is written; a talent
// that is credited with it starts its cooldown. The contact details screen
// says it and posts it to the HUD.
#pragma once

class KVEGameContactModel;
class KVEGameContactTraitModel;
class KVETalentModel;
class KVMapShipSprite;
class KWGGameDb;

struct KVContactTraitFind {
    KVEGameContactTraitModel* trait = nullptr;  // the trait learned; null none
    KVETalentModel* talent = nullptr;           // the talent credited; null the captain's charisma
};

class KVContactTraitDiscovery {
public:
    // Draws from the shared generator in the game's order and writes what
    // was learned into the save's open transaction.
    static KVContactTraitFind discover(KWGGameDb* gameDb, KVEGameContactModel* contact, KVMapShipSprite* ship,
                                       int turn);

private:
    static bool chance(KVETalentModel* talent, KVEGameContactModel* contact, KVMapShipSprite* ship);
    static KVEGameContactTraitModel* firstHidden(KVEGameContactModel* contact);
};

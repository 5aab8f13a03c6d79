/*
 * Rolls for one hidden trait of a contact and records it when the roll succeeds. discover picks a
 * usable talent, lets chance make the draws, and only then looks for a trait, so the random
 * numbers are consumed even when nothing is left to learn.
 */
#include "game/contacts/KVContactTraitDiscovery.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVETalentModel.h"

namespace {

constexpr int kDiscoveryTalentAction = 34;
constexpr int kDiscoveryReadsPeople = 2;
constexpr int kDiscoveryWisdom = 4;

}  // namespace

bool KVContactTraitDiscovery::chance(KVETalentModel* talent, KVEGameContactModel* contact, KVMapShipSprite* ship) {
    if (talent != nullptr && talent->getResultType() == kDiscoveryReadsPeople) {
        KVEGameCharacterModel* holder = ship != nullptr ? ship->findCrewMember(talent->getGameCharacterId()) : nullptr;
        // Drawn before the holder is tested, so a missing crew member fails the try without
        // changing the number of draws. Wisdom 60 succeeds on rolls 0 to 59.
        const int roll = randomBelow(100);
        return holder != nullptr && roll < holder->getAttribute(kDiscoveryWisdom);
    }
    if (contact->getContactRep() >= 1) {
        const int first = randomBelow(100);
        // Success here skips the second draw. With 20 percent here and 5 percent of the remaining
        // 80 below, the total is 24 percent.
        if (first <= 19) return true;
    }
    const int second = randomBelow(100);
    return second <= 4;
}

KVEGameContactTraitModel* KVContactTraitDiscovery::firstHidden(KVEGameContactModel* contact) {
    engine::CCArray* traits = contact->getTraits();
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameContactTraitModel*>(traits->objectAtIndex(i));
        if (trait->getCharacterKnows() == 0) return trait;
    }
    return nullptr;
}

KVContactTraitFind KVContactTraitDiscovery::discover(KWGGameDb* gameDb, KVEGameContactModel* contact,
                                                     KVMapShipSprite* ship, int turn) {
    const int shipId = ship != nullptr && ship->getShip() != nullptr ? ship->getShip()->getId() : -1;
    KVETalentModel* talent = gameDb->readTalentUsableRandom(turn, kDiscoveryTalentAction, shipId);
    // An id of -1 marks an empty row and is treated as no talent.
    if (talent != nullptr && talent->getId() == -1) talent = nullptr;
    KVContactTraitFind find;
    if (!chance(talent, contact, ship)) return find;
    KVEGameContactTraitModel* trait = firstHidden(contact);
    // Leaving here writes nothing, so the talent's cooldown does not start either.
    if (trait == nullptr) return find;
    trait->setCharacterKnows(1);
    gameDb->updateGameContactTrait(trait);
    if (talent != nullptr) {
        gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    }
    find.trait = trait;
    find.talent = talent;
    return find;
}

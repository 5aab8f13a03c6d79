/*
 * Keeps, for each service kind with a slot, the highest percentage offered and the name of its
 * giver, in two arrays that share the index from slotOf. An offer writes both entries together, so
 * percent and source speak of the same contact. Offers can raise a value but not lower it, so a
 * rebuild has to start with clear.
 */
#include "game/zone/KVZoneDiscountTable.h"

#include "models/KVGameTypes.h"

int KVZoneDiscountTable::slotOf(int kind) {
    switch (kind) {
    case KVContactDiscountFuel:
        return 0;
    case KVContactDiscountRepairs:
        return 1;
    case KVContactDiscountComponents:
        return 2;
    case KVContactDiscountNewShips:
        return 3;
    case KVContactDiscountSpiceLeave:
        return 4;
    case KVContactDiscountMedical:
        return 5;
    case KVContactDiscountSmallCraft:
        return 6;
    default:
        return -1;
    }
}

void KVZoneDiscountTable::clear() {
    percents.fill(0);
    sources.fill(std::string());
}

void KVZoneDiscountTable::offer(int kind, int percentOff, const std::string& from) {
    const int slot = slotOf(kind);
    // An empty slot holds 0, so an offer of 0 or less is dropped; of offers 10, 15 and 15 the
    // second stays.
    if (slot >= 0 && percentOff > percents[slot]) {
        percents[slot] = percentOff;
        sources[slot] = from;
    }
}

int KVZoneDiscountTable::percent(int kind) const {
    const int slot = slotOf(kind);
    return slot < 0 ? 0 : percents[slot];
}

std::string KVZoneDiscountTable::source(int kind) const {
    const int slot = slotOf(kind);
    return slot < 0 ? std::string() : sources[slot];
}

// The rare trade goods a contact supplies: the one rare resource of the
// quadrant, sold by the unit at a price and in a restock rhythm that improve
// with the contact's level of the service. Answers the level's figures, the
// words of the panel, and whether a purchase can be paid. The contact details
// screen's panel, units slider sheet and purchase live in the .cpp too.
#pragma once

#include <string>

class KVEResourcesByResourceModel;

class KVContactRareGoodsService {
public:
    // ---- Figures of the contact's level L (0 to 8) of the service
    static float priceFactor(int level);
    static int restockTurns(int level);
    static int unitPrice(int level, int basePrice);

    // ---- Words: the zone kinds that want the resource, "Orbital, High Tech
    // zones" (empty when none does).
    static std::string demandList(KVEResourcesByResourceModel* resource);

    // ---- Paying: a purchase of units at the price can be paid with this
    // money (a captain with exactly the total can pay).
    static bool affordable(int units, int unitPrice, int money);
};

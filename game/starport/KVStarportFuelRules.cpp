/*
 * Computes prices, marks and amounts in whole numbers from the arguments alone, so no call depends
 * on an earlier one.
 */
#include "game/starport/KVStarportFuelRules.h"

#include <algorithm>

#include "engine/CCString.h"
#include "game/starport/KVStarportRepairRules.h"

int KVStarportFuelRules::discountedUnitPrice(int fuelPrice, int costDiscount) {
    return KVStarportRepairRules::discounted(fuelPrice, costDiscount);
}

std::string KVStarportFuelRules::priceIcon(int fuelPrice) {
    int mark = 10;
    if (fuelPrice >= 4) {
        // Price 12 gives 18 / 3 + 1 = 7 and price 13 gives 17 / 3 + 0 = 5; from 25 up the mark is
        // 0.
        const int bias = fuelPrice < 13 ? 1 : (fuelPrice <= 15 ? 0 : -1);
        mark = std::max(0, (30 - std::min(fuelPrice, 30)) / 3 + bias);
    }
    return engine::CCString::createWithFormat("icon_exchange_price%d.png", mark)->getCString();
}

int KVStarportFuelRules::startingAmount(int needed, int money, int fuelPrice) {
    if (money >= needed * fuelPrice) {
        return needed;
    }
    return fuelPrice != 0 ? money / fuelPrice : 0;
}

bool KVStarportFuelRules::canPay(int refuelStatus, int amount, int unitPrice, int money) {
    return refuelStatus != -1 && amount != 0 && unitPrice * amount <= money;
}

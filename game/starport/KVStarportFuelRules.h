// The starport's refuel rules as the refuel panel applies them: the unit
// price after discounts, the price icon, how much water-fuel the panel
// offers first and whether the captain can pay for an amount.
#pragma once

#include <string>

class KVStarportFuelRules {
public:
    // One unit at the going rate less the discount percent (truncated).
    static int discountedUnitPrice(int fuelPrice, int costDiscount);
    // "icon_exchange_price%d.png": cheap fuel shows a high mark.
    static std::string priceIcon(int fuelPrice);
    // The fuel needed, or what the money buys at the going rate when less.
    static int startingAmount(int needed, int money, int fuelPrice);
    // Pay is offered for a non-zero amount the money covers, unless the
    // zone denies the service.
    static bool canPay(int refuelStatus, int amount, int unitPrice, int money);
};

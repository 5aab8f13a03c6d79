// The black market a contact opens to the captain: the trading-house offer
// the panel shows at the contact's level of the service, and the permit
// grade the contact's standing guarantees in the illegal trading house. The
// purchase opens the access card game (the contact details screen's
// openBlackMarketAccess); the screen's panel lives in the .cpp too.
#pragma once

#include <string>

class KVContactBlackMarketService {
public:
    struct Offer {
        bool open = false;
        std::string text;
    };
    // The offer at a level in this state (KVContactLevelState), for the
    // contact's display name.
    static Offer offer(int state, const std::string& displayName);
    // The permit grade a black-market level guarantees (1 to 4).
    static int permitGrade(int level);
};

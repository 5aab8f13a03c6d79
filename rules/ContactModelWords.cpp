/*
 * Adapts the rules tables' plain C strings to the std::string interface of the contact model, and
 * passes its coin requests on to the shared generator.
 */
#include "rules/ContactModelWords.h"

#include "rules/ContactServiceTexts.h"
#include "rules/GameLabels.h"
#include "models/GameRandom.h"

std::string ContactModelWords::missionKindName(int kind) const {
    // The leading :: selects the free function; without it the method would call itself without
    // end.
    return ::missionKindName(kind);
}

std::string ContactModelWords::specialServiceName(int service) const {
    return ::specialServiceName(service);
}

std::string ContactModelWords::specialDiscountName(int discount) const {
    return ::specialDiscountName(discount);
}

std::string ContactModelWords::resourceName(int resource) const {
    return ::resourceName(resource);
}

std::string ContactModelWords::factionShortName(int faction) const {
    return ::factionShortName(faction);
}

bool ContactModelWords::drawCoin() const {
    return randomCoin();
}

void installContactModelWords() {
    // Static because install receives its address, which must stay valid after this function
    // returns.
    static const ContactModelWords words;
    KVEContactWords::install(&words);
}

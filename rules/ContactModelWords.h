// The rules kit's side of the contact model's words: the names of mission
// kinds, services, discounts, goods and factions from the rules tables, and
// the coin from the game's seeded generator. The game installs them once at
// start-up, before any contact builds its profile or its texts.
#pragma once

#include "models/KVEContactWords.h"

class ContactModelWords : public KVEContactWords {
public:
    // Queries: the rules tables' words and one draw of the seeded coin.
    std::string missionKindName(int kind) const override;
    std::string specialServiceName(int service) const override;
    std::string specialDiscountName(int discount) const override;
    std::string resourceName(int resource) const override;
    std::string factionShortName(int faction) const override;
    bool drawCoin() const override;
};

// Installs the one shared instance as the contact model's words.
void installContactModelWords();

// The words and the coin that a contact model needs from the rules kit: the
// names of mission kinds, special services, discounts, goods and factions,
// and the game's seeded coin that one trait draws. Row models sit below the
// rules kit, so the rules kit installs its implementation at start-up
// (installContactModelWords) and the contact model asks through this face.
#pragma once

#include <string>

class KVEContactWords {
public:
    virtual ~KVEContactWords();

    // Names shown in the contact's offers and searched by the contact list.
    virtual std::string missionKindName(int kind) const = 0;
    virtual std::string specialServiceName(int service) const = 0;
    virtual std::string specialDiscountName(int discount) const = 0;
    virtual std::string resourceName(int resource) const = 0;
    virtual std::string factionShortName(int faction) const = 0;
    // One draw of the game's seeded coin.
    virtual bool drawCoin() const = 0;

    // The installed words; null until the rules kit installs them. The
    // caller keeps the object alive while it is installed.
    static void install(const KVEContactWords* words);
    static const KVEContactWords* installed();
};

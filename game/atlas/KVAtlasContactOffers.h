// What a contact offers, as the star atlas's contact box shows it: one icon
// with its hover per offer, in the order the box lays them out right to
// left.
#pragma once

#include <string>
#include <vector>

class KVEGameContactModel;
class KWGDataDb;

struct KVAtlasContactOffer {
    std::string icon;
    std::string title;
    std::string text;
};

class KVAtlasContactOffers {
public:
    // The contact's offers; dataDb names the recruit kinds.
    static std::vector<KVAtlasContactOffer> of(const KVEGameContactModel& contact, KWGDataDb* dataDb);
};

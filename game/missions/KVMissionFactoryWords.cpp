// Cargo for deliveries, where a good is supplied, and the word pools of
// mission texts.
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"

namespace {

// Goods that smugglers and brokers (contact types 21 and 3) prefer to move.
const int kPreferredGoods[] = {3, 4, 5, 7, 10, 11, 16, 18, 23, 24, 25, 26, 28, 29, 30, 31, 33, 40, 42, 44, 45};

bool isPreferredGood(int resourceId) {
    for (int good : kPreferredGoods) {
        if (good == resourceId) return true;
    }
    return false;
}

// The econ column of a zone type (1 to 8, and 10 as an orbital); 0 and
// false for any other type.
bool zoneTypeEcon(KVEResourcesByResourceModel* r, int zoneType, int& econ) {
    switch (zoneType) {
    case 1:
        econ = r->getPopEcon();
        return true;
    case 2:
        econ = r->getFarmEcon();
        return true;
    case 3:
        econ = r->getMineEcon();
        return true;
    case 4:
        econ = r->getRefineEcon();
        return true;
    case 5:
        econ = r->getIndustEcon();
        return true;
    case 6:
    case 10:
        econ = r->getOrbitalEcon();
        return true;
    case 7:
        econ = r->getLuxEcon();
        return true;
    case 8:
        econ = r->getSmuggEcon();
        return true;
    default:
        econ = 0;
        return false;
    }
}

using WordList = std::initializer_list<const char*>;

std::string wordAt(WordList words, int index) {
    if (index < 0 || index >= static_cast<int>(words.size())) return "";
    return *(words.begin() + index);
}

std::string drawWord(WordList words) {
    return wordAt(words, randomBelow(static_cast<int>(words.size())));
}

// Pools 13 to 15 go by the contact's mission kind (1 to 16).
std::string wordByOfferMission(WordList words, int offerMission, const char* fallback) {
    if (offerMission < 1 || offerMission > 16) return fallback;
    std::string word = wordAt(words, offerMission - 1);
    return word.empty() ? fallback : word;
}

std::string terrainWord(int kind) {
    switch (kind) {
    case 1:
        return drawWord({"glaciers", "tundras", "ice"});
    case 2:
    case 3:
        return drawWord({"dunes", "sands", "rocks"});
    case 4:
    case 5:
        return drawWord({"forests", "swamps", "plains"});
    case 6:
    case 7:
        return drawWord({"deep-sea", "shallow-water", "islands"});
    case 8:
    case 9:
        return drawWord({"swamps", "jungles", "rivers"});
    case 10:
    case 11:
        return drawWord({"wastes", "rocks", "toxic-pools"});
    case 12:
        return drawWord({"ash", "basalt", "steam"});
    default:
        return "";
    }
}

std::string siteWord(int kind, int selector) {
    const int m = selector % 3;
    auto pick = [m](const char* a, const char* b, const char* c) { return std::string(m == 0 ? a : m == 1 ? b : c); };
    switch (kind) {
    case 8:
        return pick("unidentified hive", "pre-Exodus space hive", "mysterious spaceship");
    case 9:
        return pick("retired research station", "destroyed medical station", "ancient orbital hospital");
    case 10:
        return pick("classified research station", "destroyed military base", "ancient munitions base");
    case 11:
        return pick("collapsed habitat wing", "damaged starport", "manufacturing tower");
    case 12:
        return pick("orbital construction yard", "new starport expansion", "habitat expansion");
    default:
        return "orbital wreckage";
    }
}

std::string stateWord(int kind, int selector) {
    if (kind == 12) {
        const int m = selector % 6;
        return m >= 0 && m <= 4 ? wordAt({"underway", "in progress", "heavily delayed", "delayed", "hanging"}, m)
                                : "nearing completion";
    }
    const int m = selector % 5;
    const bool listed = m >= 0 && m <= 3;
    switch (kind) {
    case 8:
        return listed ? wordAt({"inexplicably arriving", "in a strange gravity well", "collapsing", "deteriorating"}, m)
                      : "hanging";
    case 9:
    case 10:
        return listed ? wordAt({"decommissioned", "abandoned", "collapsing", "long forgotten"}, m) : "hanging";
    case 11:
        return listed ? wordAt({"deteriorating", "collapsing", "complete wrecked", "abandoned and coming to pieces"}, m)
                      : "hanging";
    default:
        return "";
    }
}

}  // namespace

// The kept rows are those a delivery to the last zone could want; with none
// the answer is a row with _id -1, and the caller's cargo stays empty.
KVEResourcesByResourceModel* KVMissionFactory::pickResource(int permitLimit) {
    engine::CCArray* rows = getGameDb()->readResourcesByResources(0);
    KVEMapZoneModel* zone = lastRouteZone();
    engine::CCArray* kept = engine::CCArray::create();
    for (unsigned i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = static_cast<KVEResourcesByResourceModel*>(rows->objectAtIndex(i));
        if (row->getId() == 1 || row->getId() == 2) continue;
        if (row->getLegal() < zone->getLawType() || row->getPermit() > permitLimit) continue;
        int econ = 0;
        if (zoneTypeEcon(row, zone->getZoneType(), econ) && econ >= 0) continue;
        kept->addObject(row);
    }
    auto* pick = static_cast<KVEResourcesByResourceModel*>(kept->randomObject());
    if (pick == nullptr) {
        pick = KVEResourcesByResourceModel::create();
        pick->setId(-1);
        return pick;
    }
    const int contactType = m_contact->getContactId();
    if (contactType == 21 || contactType == 3) {
        for (int i = static_cast<int>(kept->count()) - 1; i >= 0; --i) {
            auto* row = static_cast<KVEResourcesByResourceModel*>(kept->objectAtIndex(static_cast<unsigned>(i)));
            if (!isPreferredGood(row->getId())) continue;
            pick = row;
            if (randomCoin()) break;
        }
    }
    return pick;
}

std::string KVMissionFactory::resourceSupplyText(KVEResourcesByResourceModel* resource) {
    if (resource->getId() > 50) return "Supplied by a Contact who sells Rare Goods.";
    const int econs[8] = {resource->getPopEcon(),    resource->getFarmEcon(),   resource->getMineEcon(),
                          resource->getRefineEcon(), resource->getIndustEcon(), resource->getOrbitalEcon(),
                          resource->getLuxEcon(),    resource->getSmuggEcon()};
    const char* const kinds[8] = {"Pop",     "Farming", "Mining", "Refinery", "Industrial", "Orbital, High Tech",
                                  "Lux Pop", "Tradeway"};
    std::string names;
    for (int i = 0; i < 8; ++i) {
        if (econs[i] <= 0) continue;
        if (!names.empty()) names += ", ";
        names += kinds[i];
    }
    // A good no zone kind supplies is bought from traders.
    if (names.empty()) names = "traders at";
    return KVMissionText::fill("Supplied by %s Zones with Trade Law %d or less.",
                               {names, KVMissionText::number(resource->getLegal())});
}

std::string KVMissionFactory::flavourWord(int pool, int kind, int selector) {
    const int offer = m_contact->getOfferMission();
    switch (pool) {
    case 1:
        return drawWord({"Sealed Crate", "Data Cube", "Transport Case"});
    case 2:
        return drawWord({"Lockbox", "Data Cube", "Smuggler's Case"});
    case 3:
        return drawWord({"legal case", "family dispute", "ongoing feud"});
    case 4:
        return drawWord({"Consul", "Diplomat", "Spice Merchant", "Archivist", "Chancellor"});
    case 5:
        return drawWord({"Scout's Report", "Transmission Scroll", "Data Cube"});
    case 6:
        return drawWord({"Sleeper", "Spy", "Scout", "Saboteur", "Rogue"});
    case 7:
        return drawWord({"Cousin", "Outlaw", "Ex-Spy", "Refugee"});
    case 8:
        return drawWord({"Judge", "Investigator", "Observer", "Scientist"});
    case 9:
        return drawWord({"Black Dove", "Mercury Second", "Sliver Eye", "Blue Code", "Excal", "Barbossa", "Boss Hex",
                         "Six Gun", "Snow Onyx", "Hex", "Widget", "Hydrox", "Ouya", "Shadows", "Snow Bird",
                         "Gray Shade", "Nightcall"});
    case 10:
        return drawWord({"Interrogation Log", "Shipping Manifest", "Commercial Secret", "Agent Identity Report",
                         "Counter-Intelligence Report"});
    case 11:
        return drawWord({"Officer", "Investigator", "Privateer", "Scientist", "Consul", "Intel Officer", "Commander"});
    case 12:
        return drawWord({"Criminal", "Convict", "Prisoner", "Outlaw"});
    case 13:
        return wordByOfferMission({"hidden camp", "encampment", "encampment", "encampment", "encampment", "hidden camp",
                                   "covert base", "base camp", "listening post", "encampment", "base camp", "base camp",
                                   "base camp", "base camp", "encampment", "base camp"},
                                  offer, "base camp");
    case 14:
        return wordByOfferMission(
            {"traffickers", "agents", "agents", "hunters", "agents", "guerrilla agents", "agents", "exo-scouts",
             "covert agents", "agents", "agents", "agents", "agents", "agents", "exo-scouts", "field researchers"},
            offer, "agents");
    case 15:
        return wordByOfferMission(
            {"a smuggling run", "a political survey", "a series of cargo transports", "an outlaw hunt", "a manhunt",
             "an upcoming strike", "an upcoming military campaign", "a series of exploration tours",
             "building out an intelligence post", "an upcoming operation", "an upcoming operation",
             "an upcoming operation", "an upcoming operation", "an upcoming operation", "a salvage operation",
             "an ongoing experiment"},
            offer, "an upcoming operation");
    case 16:
        return wordAt({"Fugitive", "Criminal", "Outlaw", "Refugee", "Deserter"}, randomFrom1(5) - 1);
    case 17:
        return drawWord({"exotic", "rare", "scarce"});
    case 18:
        return drawWord({"Fungus", "Vines", "Seeds", "Mosses", "Blooms", "Leaves", "Fruits", "Blossoms", "Flowers"});
    case 19:
        return drawWord({"Rodent", "Insect", "Snake", "Bird", "Spider", "Snail"});
    case 20:
        return terrainWord(kind);
    case 21:
        return siteWord(kind, selector);
    case 22:
        return stateWord(kind, selector);
    default:
        return "";
    }
}

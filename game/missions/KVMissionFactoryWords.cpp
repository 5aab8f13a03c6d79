// Cargo for deliveries, where a good is supplied, and the word pools of
// mission texts.
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVMissionIds.h"
#include "rules/TableRow.h"

namespace {

// Goods that smugglers and brokers (contact types 21 and 3) prefer to move.
const int kPreferredGoods[] = {3, 4, 5, 7, 10, 11, 16, 18, 23, 24, 25, 26, 28, 29, 30, 31, 33, 40, 42, 44, 45};

// Used by pickResource to steer the cargo of the two contact types that favour these goods.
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
    // The false result matters to pickResource: a zone type without a column cannot rule a good
    // out.
    default:
        econ = 0;
        return false;
    }
}

using WordList = std::vector<const char*>;

// An index out of range gives empty text instead of a read past the list; wordByOfferMission
// relies on that to switch to its fallback.
std::string wordAt(const WordList& words, int index) {
    if (index < 0 || index >= static_cast<int>(words.size())) return "";
    return words[static_cast<size_t>(index)];
}

std::string drawWord(const WordList& words) {
    return wordAt(words, randomBelow(static_cast<int>(words.size())));
}

// The pools a word is drawn from, one draw each.
struct DrawnPool {
    int pool;
    WordList words;
};
// flavourWord searches this table first and ignores its kind and selector for these pools.
const DrawnPool kDrawnPools[] = {
    {KVMissionIds::kOpenPackagePool, {"Sealed Crate", "Data Cube", "Transport Case"}},
    {KVMissionIds::kCovertPackagePool, {"Lockbox", "Data Cube", "Smuggler's Case"}},
    {KVMissionIds::kDisputePool, {"legal case", "family dispute", "ongoing feud"}},
    {KVMissionIds::kOfficePool, {"Consul", "Diplomat", "Spice Merchant", "Archivist", "Chancellor"}},
    {KVMissionIds::kScoutReportPool, {"Scout's Report", "Transmission Scroll", "Data Cube"}},
    {KVMissionIds::kCovertRolePool, {"Sleeper", "Spy", "Scout", "Saboteur", "Rogue"}},
    {KVMissionIds::kRelativePool, {"Cousin", "Outlaw", "Ex-Spy", "Refugee"}},
    {KVMissionIds::kObserverPool, {"Judge", "Investigator", "Observer", "Scientist"}},
    {KVMissionIds::kCodeNamePool,
     {"Black Dove", "Mercury Second", "Sliver Eye", "Blue Code", "Excal", "Barbossa", "Boss Hex", "Six Gun",
      "Snow Onyx", "Hex", "Widget", "Hydrox", "Ouya", "Shadows", "Snow Bird", "Gray Shade", "Nightcall"}},
    {KVMissionIds::kDocumentPool,
     {"Interrogation Log", "Shipping Manifest", "Commercial Secret", "Agent Identity Report",
      "Counter-Intelligence Report"}},
    {KVMissionIds::kOfficialPool,
     {"Officer", "Investigator", "Privateer", "Scientist", "Consul", "Intel Officer", "Commander"}},
    {KVMissionIds::kPrisonerPool, {"Criminal", "Convict", "Prisoner", "Outlaw"}},
    {KVMissionIds::kFugitivePool, {"Fugitive", "Criminal", "Outlaw", "Refugee", "Deserter"}},
    {KVMissionIds::kRarityPool, {"exotic", "rare", "scarce"}},
    {KVMissionIds::kFloraPool,
     {"Fungus", "Vines", "Seeds", "Mosses", "Blooms", "Leaves", "Fruits", "Blossoms", "Flowers"}},
    {KVMissionIds::kCreaturePool, {"Rodent", "Insect", "Snake", "Bird", "Spider", "Snail"}},
};

// The pools that go by the contact's mission kind (1 to 16), with the word
// of any other kind.
struct OfferPool {
    int pool;
    WordList words;
    const char* fallback;
};
// A word's position is the mission kind less one, so the repeated words hold places and are not
// weights. Inserting or removing one would shift the words of all later kinds. Kind 8 reads index
// 7: "base camp", "exo-scouts" and "a series of exploration tours".
const OfferPool kOfferPools[] = {
    {KVMissionIds::kSitePool,
     {"hidden camp", "encampment", "encampment", "encampment", "encampment", "hidden camp", "covert base", "base camp",
      "listening post", "encampment", "base camp", "base camp", "base camp", "base camp", "encampment", "base camp"},
     "base camp"},
    {KVMissionIds::kTeamPool,
     {"traffickers", "agents", "agents", "hunters", "agents", "guerrilla agents", "agents", "exo-scouts",
      "covert agents", "agents", "agents", "agents", "agents", "agents", "exo-scouts", "field researchers"},
     "agents"},
    {KVMissionIds::kOperationPool,
     {"a smuggling run", "a political survey", "a series of cargo transports", "an outlaw hunt", "a manhunt",
      "an upcoming strike", "an upcoming military campaign", "a series of exploration tours",
      "building out an intelligence post", "an upcoming operation", "an upcoming operation", "an upcoming operation",
      "an upcoming operation", "an upcoming operation", "a salvage operation", "an ongoing experiment"},
     "an upcoming operation"},
};

// Nothing is drawn here, so a contact gets the same word for as long as its mission kind stays the
// same.
std::string wordByOfferMission(const OfferPool& pool, int offerMission) {
    if (offerMission < 1 || offerMission > 16) return pool.fallback;
    std::string word = wordAt(pool.words, offerMission - 1);
    // An empty word means the list is shorter than the kind asks for, and the fallback stands in.
    return word.empty() ? pool.fallback : word;
}

// A planet's terrain words by its type, one drawn.
struct TerrainWords {
    std::vector<int> planetTypes;
    WordList words;
};
// Neighbouring planet types can share a row; a type in no row yields empty text from terrainWord.
const TerrainWords kTerrainWords[] = {
    {{1}, {"glaciers", "tundras", "ice"}},     {{2, 3}, {"dunes", "sands", "rocks"}},
    {{4, 5}, {"forests", "swamps", "plains"}}, {{6, 7}, {"deep-sea", "shallow-water", "islands"}},
    {{8, 9}, {"swamps", "jungles", "rivers"}}, {{10, 11}, {"wastes", "rocks", "toxic-pools"}},
    {{12}, {"ash", "basalt", "steam"}},
};

std::string terrainWord(int kind) {
    const TerrainWords* row = rowNaming(kTerrainWords, &TerrainWords::planetTypes, kind);
    return row != nullptr ? drawWord(row->words) : "";
}

// A salvage site and its state by the system rumor's type, chosen by the
// selector (the rumor's id): the site's three by selector % 3 (the third for
// any remainder but 0 and 1), the state's listed four by selector % 5
// ("hanging" for any other remainder).
struct SalvageWords {
    std::vector<int> rumorTypes;
    WordList words;
};
const SalvageWords kSalvageSites[] = {
    {{8}, {"unidentified hive", "pre-Exodus space hive", "mysterious spaceship"}},
    {{9}, {"retired research station", "destroyed medical station", "ancient orbital hospital"}},
    {{10}, {"classified research station", "destroyed military base", "ancient munitions base"}},
    {{11}, {"collapsed habitat wing", "damaged starport", "manufacturing tower"}},
    {{12}, {"orbital construction yard", "new starport expansion", "habitat expansion"}},
};
const char* const kAnySalvageSite = "orbital wreckage";
// Type 12 has no row because stateWord handles it before searching this table. Types 9 and 10
// share their states though their sites differ.
const SalvageWords kSalvageStates[] = {
    {{8}, {"inexplicably arriving", "in a strange gravity well", "collapsing", "deteriorating"}},
    {{9, 10}, {"decommissioned", "abandoned", "collapsing", "long forgotten"}},
    {{11}, {"deteriorating", "collapsing", "complete wrecked", "abandoned and coming to pieces"}},
};
// A construction yard's state goes by selector % 6 through its own five
// words ("nearing completion" for the sixth).
constexpr int kConstructionYard = 12;
const WordList kConstructionStates = {"underway", "in progress", "heavily delayed", "delayed", "hanging"};

// The word depends only on its arguments, so the same rumor keeps the same site each time its text
// is built. Type 9 with selector 7 has remainder 1 and gives "destroyed medical station".
std::string siteWord(int kind, int selector) {
    const SalvageWords* row = rowNaming(kSalvageSites, &SalvageWords::rumorTypes, kind);
    if (row == nullptr) return kAnySalvageSite;
    const int m = selector % 3;  // a negative id's remainder takes the third word
    return wordAt(row->words, m == 0 || m == 1 ? m : 2);
}

// Like siteWord this draws nothing. Selector 7 gives "collapsing" for type 9 (7 % 5 = 2) but "in
// progress" for type 12 (7 % 6 = 1). An unlisted type gives empty text here, while siteWord still
// names a site.
std::string stateWord(int kind, int selector) {
    if (kind == kConstructionYard) {
        const int m = selector % 6;
        // The lower bound sends negative remainders to the closing phrase instead of to an index
        // below zero.
        return m >= 0 && m <= 4 ? wordAt(kConstructionStates, m) : "nearing completion";
    }
    const SalvageWords* row = rowNaming(kSalvageStates, &SalvageWords::rumorTypes, kind);
    if (row == nullptr) return "";
    const int m = selector % 5;
    return m >= 0 && m <= 3 ? wordAt(row->words, m) : "hanging";
}

}  // namespace

// The kept rows are those a delivery to the last zone could want; with none
// the answer is a row with _id -1, and the caller's cargo stays empty.
KVEResourcesByResourceModel* KVMissionFactory::pickResource(int permitLimit) {
    engine::CCArray* rows = getGameDb()->readResourcesByResources(0);
    // The destination must already be on the route, since its law and zone type decide which goods
    // are kept.
    KVEMapZoneModel* zone = lastRouteZone();
    engine::CCArray* kept = engine::CCArray::create();
    // A null result set skips the loop and ends in the same placeholder as a set with no fitting
    // row.
    for (unsigned i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = static_cast<KVEResourcesByResourceModel*>(rows->objectAtIndex(i));
        if (row->getId() == 1 || row->getId() == 2) continue;
        // A good's legal value must reach the zone's law: at law 5 a good of 4 is dropped and one
        // of 5 stays. A permit equal to the limit still passes.
        if (row->getLegal() < zone->getLawType() || row->getPermit() > permitLimit) continue;
        int econ = 0;
        // In a zone type with an econ column only goods with a negative value stay. Zero and
        // positive values are skipped, and resourceSupplyText lists the positive ones as sources
        // of the good.
        if (zoneTypeEcon(row, zone->getZoneType(), econ) && econ >= 0) continue;
        kept->addObject(row);
    }
    auto* pick = static_cast<KVEResourcesByResourceModel*>(kept->randomObject());
    if (pick == nullptr) {
        // This placeholder is not written to the database; its id of -1 is the sign that no cargo
        // was found.
        pick = KVEResourcesByResourceModel::create();
        pick->setId(-1);
        return pick;
    }
    const int contactType = m_contact->getContactId();
    // For these contacts a preferred good replaces the random pick. With no preferred good among
    // the kept rows, the random pick stands.
    if (contactType == 21 || contactType == 3) {
        // The walk runs from the last row to the first, and each preferred good takes the pick
        // before a coin decides whether to stop. With a fair coin and three such goods, the last
        // has a chance of 1/2 and the other two 1/4 each, since the first in the list also keeps
        // the pick when no coin stops the walk. The signed index lets the loop end below zero.
        for (int i = static_cast<int>(kept->count()) - 1; i >= 0; --i) {
            auto* row = static_cast<KVEResourcesByResourceModel*>(kept->objectAtIndex(static_cast<unsigned>(i)));
            if (!isPreferredGood(row->getId())) continue;
            pick = row;
            if (randomCoin()) break;
        }
    }
    return pick;
}

// Goods with ids above 50 get a fixed sentence, and their econ values are not looked at.
std::string KVMissionFactory::resourceSupplyText(KVEResourcesByResourceModel* resource) {
    if (resource->getId() > 50) return "Supplied by a Contact who sells Rare Goods.";
    // Values and names are matched by index, in the order of zone types 1 to 8, so both arrays
    // must change together.
    const int econs[8] = {resource->getPopEcon(),    resource->getFarmEcon(),   resource->getMineEcon(),
                          resource->getRefineEcon(), resource->getIndustEcon(), resource->getOrbitalEcon(),
                          resource->getLuxEcon(),    resource->getSmuggEcon()};
    const char* const kinds[8] = {"Pop",     "Farming", "Mining", "Refinery", "Industrial", "Orbital, High Tech",
                                  "Lux Pop", "Tradeway"};
    std::string names;
    for (int i = 0; i < 8; ++i) {
        // Only a positive value counts as supply. With farm and lux positive and a legal value of
        // 4, the text is "Supplied by Farming, Lux Pop Zones with Trade Law 4 or less."
        if (econs[i] <= 0) continue;
        if (!names.empty()) names += ", ";
        names += kinds[i];
    }
    // A good no zone kind supplies is bought from traders.
    if (names.empty()) names = "traders at";
    return KVMissionText::fill("Supplied by %s Zones with Trade Law %d or less.",
                               {names, KVMissionText::number(resource->getLegal())});
}

// Finds the pool in the drawn table, then in the offer table, then among the three that use kind.
// Drawn pools and terrain may give another word on each call, so a caller that needs the same word
// twice must keep it.
std::string KVMissionFactory::flavourWord(int pool, int kind, int selector) {
    for (const DrawnPool& drawn : kDrawnPools) {
        if (drawn.pool == pool) return drawWord(drawn.words);
    }
    for (const OfferPool& offer : kOfferPools) {
        if (offer.pool == pool) return wordByOfferMission(offer, m_contact->getOfferMission());
    }
    // For terrain, kind is a planet type; for the two salvage pools it is a rumor type, with the
    // rumor's id as selector.
    switch (pool) {
    case KVMissionIds::kTerrainPool:
        return terrainWord(kind);
    case KVMissionIds::kSalvageSitePool:
        return siteWord(kind, selector);
    case KVMissionIds::kSalvageStatePool:
        return stateWord(kind, selector);
    default:
        // An unknown pool gives empty text, not an error.
        return "";
    }
}

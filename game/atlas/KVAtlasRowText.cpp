/*
 * Builds the single lower-case string that a row is searched by, appending words in a fixed order:
 * the system, its zones in turn, then contacts and missions. Zone details that need a visit are
 * cut off by an early return, and goods are filtered by the trade law in effect. farmingValue is
 * the rule shared with the system pane, which asks for its own variant.
 */
#include "game/atlas/KVAtlasRowText.h"

#include "engine/CCArray.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/RumorTexts.h"
#include "rules/WorldWords.h"

namespace {

constexpr int kRowTextFarmZone = 2;
constexpr int kRowTextWildZone = 9;
// Goods above this id are skipped when their table value is positive, so they can be named as
// bought but not as sold.
constexpr int kRowTextLastPlainGood = 50;
constexpr int kGrain = 15;
constexpr int kFrozenFood = 13;
constexpr int kRawSpice = 17;
constexpr int kSpiceExtractors = 50;
constexpr int kLuxuryRations = 36;
constexpr int kWaterPurifiers = 37;
constexpr int kTerraformingComponents = 48;

// An id of -1 means there is no rumor; an existing one counts only once the character knows it.
bool rumorKnown(int id, int knows) {
    return id != -1 && knows == 1;
}

// The space is added even for an empty word, so an absent part leaves two spaces in a row.
void appendWord(std::string& text, const std::string& word) {
    text += " ";
    text += word;
}

// The goods a visited zone sells and buys, each entry led by a space.
std::string tradeTerms(engine::CCArray* goods, int planetType, int zoneType, int tradeLaw) {
    std::string terms;
    const unsigned int count = goods != nullptr ? goods->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* good = static_cast<KVEResourcesByResourceModel*>(goods->objectAtIndex(i));
        double value = good->getEconWeight();
        if (good->getId() > kRowTextLastPlainGood && value > 0) {
            continue;
        }
        if (zoneType == kRowTextFarmZone) {
            // Must come before the zero test: Grain at 3 on planet type 1 becomes 0 here and is
            // then left out.
            value = KVAtlasRowText::farmingValue(good->getId(), value, planetType, false);
        }
        if (good->getLegal() < tradeLaw || value == 0) {
            continue;
        }
        appendWord(terms, value > 0 ? "sells" : "buys");
        appendWord(terms, resourceName(good->getId()));
    }
    return terms;
}

// Adds one zone's words. What is public goes in for every system; the trade law and the goods
// follow only when the row is known.
void appendZoneText(std::string& text, const KVEMapPlanetModelAlt& row, KVEMapZoneModel& zone,
                    const KVERumorPlanetModelBase* systemRumor, const KVAtlasRowText::Sources& sources) {
    appendWord(text, zone.getName());
    appendWord(text, factionName(zone.getFactionId()));
    appendWord(text, zoneTypeName(zone.getZoneType()));
    KVERumorZoneModel* rumor = zone.getZoneRumor();
    // Gives the service checks below a rumor to read when the zone has none. effectiveTradeLaw
    // still receives the original pointer, which may be null.
    const KVERumorZoneModel* empty = KVERumorZoneModel::create();
    const KVERumorZoneModelBase& zoneRumor = rumor != nullptr ? *rumor : *empty;
    if (rumorKnown(zoneRumor.getId(), zoneRumor.getCharacterKnows())) {
        appendWord(text, zoneRumorName(zoneRumor.getRumorType()));
    }
    const struct {
        bool offered;
        const char* word;
    } services[] = {{zone.offersRefuel(zoneRumor), "refuel"},
                    {zone.hasDoctor(), "doctor"},
                    {zone.offersRepair(zoneRumor), "repair ship"},
                    {zone.offersUpgrade(zoneRumor), "upgrade ship"},
                    {zone.hasSpiceHall(), "spice hall"}};
    for (const auto& service : services) {
        if (service.offered) {
            appendWord(text, service.word);
        }
    }
    // Stash cargo is mentioned only for wild zones, whatever the count says elsewhere.
    if (zone.getZoneType() == kRowTextWildZone && zone.getStashCargoCount() > 0) {
        appendWord(text, "stash");
    }
    // Keeps the search from finding an unvisited system by its trade law or goods.
    if (!row.getIsKnown()) {
        return;
    }
    // The number written is the zone's own law, while the goods below are filtered by the law
    // after rumors, so the two can differ.
    appendWord(text, "trade law " + std::to_string(zone.getLawType()));
    const int law = effectiveTradeLaw(zone, sources.quadrantRumor, systemRumor, rumor);
    // Without a goods source the list is null and tradeTerms returns an empty string.
    engine::CCArray* goods = sources.goods ? sources.goods(zone.getZoneType()) : nullptr;
    appendWord(text, tradeTerms(goods, row.getType(), zone.getZoneType(), law));
}

}  // namespace

// Appends names with their capitals and lowers the whole text once at the end, so added words need
// no care about case.
std::string KVAtlasRowText::build(const KVEMapPlanetModelAlt& row, engine::CCArray* zones,
                                  const KVERumorPlanetModelBase* systemRumor, const Sources& sources) {
    std::string text = row.getListText();
    appendWord(text, worldTypeName(row.getType()));
    appendWord(text, factionName(row.getFactionId()));
    appendWord(text, sources.quadrantName);
    if (systemRumor != nullptr && rumorKnown(systemRumor->getId(), systemRumor->getCharacterKnows())) {
        appendWord(text, systemRumorName(systemRumor->getRumorType()));
    }
    const int zoneCount = zones != nullptr ? static_cast<int>(zones->count()) : 0;
    for (int i = 0; i < row.getZoneCount(); ++i) {
        const int index = row.getFirstZoneIndex() + i;
        // Skips places outside the zone array: with 5 zones, a first index of 4 and a count of 2,
        // zone 4 is read and 5 is passed over.
        if (index >= 0 && index < zoneCount) {
            appendZoneText(text, row,
                           *static_cast<KVEMapZoneModel*>(zones->objectAtIndex(static_cast<unsigned>(index))),
                           systemRumor, sources);
        }
    }
    if (row.getContactTotal() > 0) {
        appendWord(text, "contacts");
    }
    if (row.getMissionStepTotal() > 0) {
        appendWord(text, "missions");
    }
    return lowerCase(text);
}

// Positive values mean sold and negative ones bought, so a step of 4 can change a good's side, and
// 0 removes it. The caller checks that the zone is a farming zone.
double KVAtlasRowText::farmingValue(int goodId, double value, int planetType, bool forPane) {
    switch (planetType) {
    case 1:
        if (goodId == kGrain) return 0;
        // Here text and pane part: Frozen Food at -2 becomes 2 for the search text, so it reads as
        // sold, but stays at -2 in the pane, under Buys.
        if (goodId == kFrozenFood && !forPane) return value + 4;
        return value;
    case 2:
    case 3:
        if (goodId == kRawSpice) return value + 4;
        if (goodId == kSpiceExtractors) return value - 4;
        if (goodId == kGrain) return 0;
        return value;
    case 4:
    case 5:
        if (goodId == kGrain || goodId == kLuxuryRations) return value + 4;
        if (goodId == kWaterPurifiers) return value - 4;
        return value;
    case 6:
    case 7:
        // Frozen Food rises in both variants; Luxury Rations rise only in the row text.
        if (goodId == kFrozenFood || (goodId == kLuxuryRations && !forPane)) return value + 4;
        if (goodId == kTerraformingComponents) return value - 4;
        if (goodId == kGrain) return 0;
        return value;
    default:
        return value;
    }
}

// Takes a copy, so the caller's string is unchanged. The plain range test does not depend on the
// locale and leaves multi-byte UTF-8 characters whole.
std::string KVAtlasRowText::lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

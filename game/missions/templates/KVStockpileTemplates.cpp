/*
 * Turns a table of twelve stockpile definitions into missions. A definition says how the good and
 * the units are drawn, which sentence the stash step uses, what bonus is paid and whether there
 * are one or two loads. The build draws units, good and site first, since the description and the
 * steps are written from them. With one load the zone is picked before the description, which may
 * name it; with two loads each zone is picked just before its own load. Each load becomes one
 * segment with one step, whose payment is then raised and saved.
 */
#include "game/missions/templates/KVStockpileTemplates.h"

#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/templates/KVTemplateBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVMissionIds.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;

constexpr int kStashSegment = 8;
constexpr int kStashAction = 9;
constexpr int kWildFaction = 0;
// Equal to the stash action by chance only: this 9 is a zone type, the other an action id, and
// they are passed to different calls.
constexpr int kWildZoneType = 9;

// How a type draws its good: one fixed good, a coin between two, or the
// base supplies (a coin for frozen food, else a coin between fuel and rations).
enum class StockGood { Fixed, Coin, BaseSupplies };
// How a type draws a load's units: half-plus-random-half of x, plus x; or
// six plus a draw below six.
enum class StockUnits { HalfPlus, SixPlus };
// The sentence of a stash step.
enum class StashText { Secret, Site, FirstSecond, Xeno };
// The words a description fills its placeholders with, in its order.
enum class StockWord { Contact, Good, Zone, Rival, Site, Team, Operation, His, He };

// The pay for the goods on top of what the step already earns. The factor applies to price times
// units, and the extra is a flat sum added afterwards, not scaled.
struct StockBonus {
    float factor;
    int extra;
};
constexpr StockBonus kStandardBonus = {0.95f, 0};
constexpr StockBonus kHoardBonus = {2.0f, 10000};
constexpr StockBonus kResearchBonus = {3.75f, 25000};
constexpr StockBonus kMedicineBonus = {2.95f, 0};

// One stockpile type. The rows are looked up by their type field and not by position, so their
// order is free and the numbers may have gaps, as between 604 and 606.
struct StockpileDef {
    int type;
    const char* title;
    StockGood goodKind;
    int good;       // the fixed good, or the coin's good when true
    int otherGood;  // the coin's good when false
    StockUnits unitKind;
    // Read by the HalfPlus formula only; SixPlus works with its own fixed numbers.
    int units;                     // x of the units formula
    // A null second title is what makes a type single-load, with no separate flag. Types 602 and
    // 608 have both titles.
    const char* segmentTitles[2];  // a second title: two loads
    StashText stashText;
    StockBonus bonus;
    // Added to the leg count of single-load types; the two-load path does not read it. Only the
    // hoards hold a value other than 0, namely 5 and 7.
    int extraLegs;
    const char* desc;
    // One entry for each placeholder in desc, in the same order. A word used twice is listed
    // twice, as the good is for type 601, so a change to the text needs the same change here.
    std::vector<StockWord> descWords;
};

using W = StockWord;

// clang-format off
const StockpileDef kStockpiles[] = {
    {600, "Weapons Stockpile", StockGood::Fixed, 38, 0, StockUnits::HalfPlus, 10, {"Bag it, Tag it", nullptr},
     StashText::Secret, kStandardBonus, 0,
     "In preparation for an unspoken battle or confrontation, %s needs us to stockpile %s in the %s, right under the "
     "noses of %s.",
     {W::Contact, W::Good, W::Zone, W::Rival}},
    {601, "Explosives Reserve", StockGood::Fixed, 41, 0, StockUnits::HalfPlus, 10, {"Volatile Payload", nullptr},
     StashText::Secret, kStandardBonus, 0,
     "While their exact purpose is not an open topic of discussion, it is clear these %s have a destination. %s needs "
     "us to stockpile %s in the %s, right under the noses of %s.",
     {W::Good, W::Contact, W::Good, W::Zone, W::Rival}},
    {602, "Base Prep", StockGood::BaseSupplies, 0, 0, StockUnits::HalfPlus, 20, {"First Payload", "Ready to Stash"},
     StashText::FirstSecond, kStandardBonus, 0,
     "In preparation for %s, %s needs us to stock %s with %s at a number of distant locations.",
     {W::Operation, W::Contact, W::Site, W::Good}},
    {603, "Drinkable Reserve", StockGood::Fixed, 21, 0, StockUnits::HalfPlus, 15, {"Distilled Payload", nullptr},
     StashText::Secret, kStandardBonus, 0,
     "Transporting %s through the back channels allows %s to keep product on the move, changing hands and out of the "
     "hands of %s. We must stockpile %s in the %s from where it will be taken to a black market.",
     {W::Good, W::Contact, W::Rival, W::Good, W::Zone}},
    {604, "Intelligence Build Out", StockGood::Coin, 40, 26, StockUnits::HalfPlus, 20, {"Covert Equipment", nullptr},
     StashText::Site, kStandardBonus, 0,
     "%s needs us to deliver %s to %s team working in the %s. The %s are %s to spy on %s activities and need a "
     "constant influx of new equipment.",
     {W::Contact, W::Good, W::His, W::Zone, W::Team, W::Operation, W::Rival}},
    {606, "Spice Flow", StockGood::Fixed, 17, 0, StockUnits::HalfPlus, 10, {"Smuggler Payload", nullptr},
     StashText::Secret, kStandardBonus, 0,
     "%s needs us to help liberate %s from one less tightly controlled world so that %s can turn around and smuggle "
     "it into %s black markets, all right under their nose.",
     {W::Contact, W::Good, W::He, W::Rival}},
    {607, "Spice Stockpile", StockGood::Fixed, 17, 0, StockUnits::HalfPlus, 15, {"Crystalline Payload", nullptr},
     StashText::Secret, kStandardBonus, 0,
     "Bought cheap and raw, spice is then refined illegally and smuggled into worlds through black markets. %s needs "
     "us to stockpile %s in the %s, right under the noses of %s.",
     {W::Contact, W::Good, W::Zone, W::Rival}},
    {608, "Base Life Support", StockGood::Coin, 46, 37, StockUnits::SixPlus, 6, {"Protective Delivery", "Second Payload"},
     StashText::FirstSecond, kStandardBonus, 0,
     "%s is preparing for %s that will force %s %s to live in or at the edge of contaminated territory. We must stock "
     "these %ss with %s in preparation for their arrival.",
     {W::Contact, W::Operation, W::His, W::Team, W::Site, W::Good}},
    {609, "Distilled Trove", StockGood::Fixed, 21, 0, StockUnits::HalfPlus, 60, {"Case upon Case", nullptr},
     StashText::Secret, kHoardBonus, 5,
     "In preparation for a major market dump against %s, we must help %s build up a massive reserve of %s. The hoard "
     "will be stashed in the wilderness on %s, from where it will be taken to black markets across the quadrant.",
     {W::Rival, W::Contact, W::Good, W::Zone}},
    {610, "Spice Hoard", StockGood::Fixed, 17, 0, StockUnits::HalfPlus, 60, {"Crystal upon Crystal", nullptr},
     StashText::Secret, kHoardBonus, 7,
     "Bought cheap and raw, %s is working to choke out local markets while illegally refining spice for a future "
     "cash out through black markets. We must stockpile %s in the %s, right under the noses of %s.",
     {W::Contact, W::Good, W::Zone, W::Rival}},
    {611, "Mysterious Research", StockGood::Fixed, 51, 0, StockUnits::HalfPlus, 20, {"Xenobiology", nullptr},
     StashText::Xeno, kResearchBonus, 0,
     "%s has asked us very cautiously to help gather %s for %s team working in the %s. The team is working secretly "
     "on some type of illegal research and need a clandestine source xeno artifacts.",
     {W::Contact, W::Good, W::His, W::Zone}},
    {640, "Secretive Cache", StockGood::Coin, 43, 27, StockUnits::HalfPlus, 20, {"Stashed Supplies", nullptr},
     StashText::Site, kMedicineBonus, 0,
     "In preparation for further outbreaks, %s wants to secretly stockpile %s in the %s. No one knows where the "
     "crimson pox will spread next, and medicines are always in high demand somewhere.",
     {W::Contact, W::Good, W::Zone}},
};
// clang-format on

const char kTravelToThe[] = " Then, we must travel to the coordinates of the ";

// A stockpile's build: the good, its price and supply text, the contact's
// words and the first stash zone.
struct StockpileBuild : KVTemplateBuild {
    StockpileBuild(KVMissionFactory& f, const StockpileDef& d) : KVTemplateBuild(f), def(d) {}
    // A reference into the constant table, so nothing is copied and the definition outlives the
    // build.
    const StockpileDef& def;
    int good = 0;
    int price = 0;
    std::string supply;
    std::string site;
    // Still null while a two-load description is written. Such a type must not list W::Zone, which
    // would then read as an empty string; 602 and 608 do not.
    KVEMapZoneModel* firstZone = nullptr;

    int drawUnits() const {
        // Gives 6 to 11 units, whatever the definition's units field holds.
        if (def.unitKind == StockUnits::SixPlus) return randomBelow(6) + 6;
        // The field counts twice, once inside the draw and once on top: with 20, a draw that comes
        // to 14 makes 34 units.
        return halfPlusRandomHalf(def.units) + def.units;
    }
    // For the base supplies the second coin is thrown only if the first one fails. With an even
    // coin, good 13 comes up half the time and goods 25 and 22 a quarter each.
    void drawGood() {
        if (def.goodKind == StockGood::Fixed) {
            good = def.good;
        } else if (def.goodKind == StockGood::Coin) {
            good = randomCoin() ? def.good : def.otherGood;
        } else if (randomCoin()) {
            good = 13;
        } else {
            good = randomCoin() ? 25 : 22;
        }
    }
    // The supply text reads inside a sentence: "supplied by ...".
    void readGood() {
        // The price is read ahead of the early return, because the research type needs it for its
        // bonus too. What that type does without is the supply text, as its stash sentence lists
        // its own sources.
        price = resourceBasePrice(good);
        if (def.stashText == StashText::Xeno) return;
        supply = KVMissionFactory::resourceSupplyText(factory().getGameDb()->readResourcesByResource(good));
        // An empty supply text stays empty, since it has no first letter to replace.
        if (!supply.empty()) supply[0] = 's';
    }
    // Each call appends another zone to the route, so it is not a way to read the current one.
    // KVTemplateBuild offers a wildZone as well, used by the rebel supply run; calls on a
    // StockpileBuild reach this one.
    KVEMapZoneModel* wildZone() {
        factory().addZoneNearFaction(kWildFaction, kWildZoneType);
        return factory().lastRouteZone();
    }
    // Reads good, site and firstZone as they stand, so they have to be set before a description is
    // put together. The contact's pronouns follow isMale.
    std::string word(StockWord w) {
        KVEGameContactModel* contact = factory().getContact();
        switch (w) {
        case W::Contact:
            return factory().contactFullName();
        case W::Good:
            return resourceName(good);
        case W::Zone:
            return firstZone != nullptr ? firstZone->getName() : "";
        case W::Rival:
            return factionName(rival());
        case W::Site:
            return site;
        case W::Team:
            return factory().flavourWord(KVMissionIds::kTeamPool, 0, 0);
        case W::Operation:
            return factory().flavourWord(KVMissionIds::kOperationPool, 0, 0);
        case W::His:
            return contact->isMale() ? "his" : "her";
        case W::He:
            return contact->isMale() ? "he" : "she";
        }
        return "";
    }
    std::string description() {
        std::vector<std::string> words;
        // The words are gathered in the order of the definition's list, which is the order in
        // which the placeholders are filled.
        for (StockWord w : def.descWords) words.push_back(word(w));
        return T::fill(def.desc, words);
    }
    std::string stashSentence(int units, int load, KVEMapZoneModel* zone) const {
        // The linking text starts with a space and ends in "the ", so the pieces join without
        // further spacing: "... the coordinates of the " runs on into "first" or the site word.
        // The Xeno case leaves this opening aside and writes its whole sentence itself.
        const std::string opening = procureSentence(units, good, supply) + kTravelToThe;
        switch (def.stashText) {
        case StashText::Secret:
            return opening + T::fill("secret stockpile and stash the cargo in the %s.", {zone->getName()});
        case StashText::Site:
            return opening + T::fill("%s and stash the cargo in the %s.", {site, zone->getName()});
        case StashText::FirstSecond:
            // Loads are counted from 0, so load 0 reads "first" and load 1 reads "second".
            return opening + T::fill(load == 0 ? "first %s and stash the cargo in the %s."
                                               : "second %s and stash the cargo in the %s.",
                                     {site, zone->getName()});
        case StashText::Xeno:
            return T::fill(
                "We must find a way to procure the %d %s. Our best options are Exploring, Salvaging or a "
                "direct confrontation with Daruru Xeno in the void. Then, we must travel to the "
                "coordinates of the %s and stash the cargo in the %s.",
                {T::number(units), resourceName(good), site, zone->getName()});
        }
        return "";
    }
    // One load: the stash's segment and step, then its counter and its pay.
    // The bonus is the first load's: a second stash is paid that bonus again,
    // whatever its own size.
    void addLoad(int units, int load, KVEMapZoneModel* zone, int bonusUnits) {
        // Both steps of a two-load type get the contact's faction as their last argument; a single
        // load gets -1.
        const bool twoLoads = def.segmentTitles[1] != nullptr;
        // The load number picks the title, so it may be 1 only for a type whose second title is
        // set.
        factory().addSegment(kStashSegment, def.segmentTitles[load], resourceName(good), 0);
        factory().addStep(kStashAction, stashSentence(units, load, zone), "", load == 0 ? 2 : 1, false,
                          twoLoads ? contactFaction() : -1);
        // The units go onto the segment added above, so this stays ahead of any other segment.
        countLastSegment(units);
        KVEGameMissionStepModel* step = factory().getStep();
        step->setAltId(good);
        // Example for a hoard: price 100 and 100 units give 10000, doubled to 20000, plus 10000
        // makes 30000. The product of price and units is formed as int and must fit one; the cast
        // cuts off a fraction before the extra is added.
        const int bonus = static_cast<int>(static_cast<float>(price * bonusUnits) * def.bonus.factor) + def.bonus.extra;
        // The bonus is added to the payment the step received when it was created and does not
        // replace it. The save below then stores good and payment together.
        step->setPayment(step->getPayment() + bonus);
        factory().getGameDb()->updateGameMissionStep(step);
    }
};

// Searches by type number and returns a pointer into the constant table, which the caller does not
// own. A number without a row, such as 605, gives null.
const StockpileDef* stockpileOf(int type) {
    for (const StockpileDef& def : kStockpiles) {
        if (def.type == type) return &def;
    }
    return nullptr;
}

}  // namespace

void KVStockpileTemplates::build(KVMissionFactory& factory, int missionType) {
    const StockpileDef* def = stockpileOf(missionType);
    // An unlisted type ends here, before the build object exists and before anything is drawn.
    if (def == nullptr) return;
    StockpileBuild b(factory, *def);
    b.mission()->setMissionType(def->type);
    const int firstUnits = b.drawUnits();
    // The good must be known before readGood, which looks up the price and supply text by its
    // number.
    b.drawGood();
    b.readGood();
    b.site = factory.flavourWord(KVMissionIds::kSitePool, 0, 0);
    const bool twoLoads = def->segmentTitles[1] != nullptr;
    // Has to come before the description, as most single-load texts name the zone. For two loads a
    // zone picked here would be an additional stop on the route.
    if (!twoLoads) b.firstZone = b.wildZone();
    b.mission()->setMissionTitle(def->title);
    b.mission()->setMissionDesc(b.description());
    if (!twoLoads) {
        b.addLoad(firstUnits, 0, b.firstZone, firstUnits);
        // The hoards take longer to gather: more legs, a later end turn.
        factory.setLegCount(factory.getLegCount() + def->extraLegs);
        return;
    }
    // Each zone of a two-load stockpile is picked just before its load.
    KVEMapZoneModel* first = b.wildZone();
    // The first load's size serves both as its counter and as the basis of its bonus.
    b.addLoad(firstUnits, 0, first, firstUnits);
    const int secondUnits = b.drawUnits();
    // Steps attach to the zone appended last, so this waits until the first load is written;
    // picking both zones up front would put both stashes in the second one.
    KVEMapZoneModel* second = b.wildZone();
    // Example for the base prep: with loads of 34 and 38 units this segment counts to 38, while
    // its bonus is worked out on 34.
    b.addLoad(secondUnits, 1, second, firstUnits);
}

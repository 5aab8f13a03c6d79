/*
 * Builds the rebel supply run from a wilderness camp, a unit draw and one of eight table rows. The
 * camp comes first, because the opposing faction is looked up from its planet. The chosen row then
 * supplies the texts, the good, the additional units and the payment factor. The delivery step is
 * created in the ordinary way with its own payment, and afterwards fetched again, given the good
 * and the raised payment, and saved.
 */
#include "game/missions/templates/KVRebelSupplyTemplates.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/templates/KVTemplateBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVMissionIds.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;

constexpr int kSupplyRebelFaction = 11;
constexpr int kSupplyAction = 9;
constexpr int kSupplySegment = 8;
constexpr int kSupplyExtraPay = 7500;

// One way the run can go: its title and text, which words fill the text
// (R the rival's short name, Z the camp zone's name, C the contact's full
// name), the units on top of the first draw and whether a second draw joins
// them, the good and the payment factor.
struct SupplyRun {
    const char* title;
    const char* text;
    const char* words;
    int extraUnits;
    bool secondDraw;
    int good;
    float factor;
};

// clang-format off
const SupplyRun kSupplyRuns[] = {
    {"Arming the Rebels",
     "The Zudor gather arms for a raid against the %s and need smugglers to bring high-quality weapons to their "
     "hideout in the %s.", "RZ", 4, false, 38, 1.75f},
    {"Secretive Mining",
     "The hidden industry of the Zudor is short of mining equipment, and the Collective needs smugglers who can "
     "bring it in unseen.", "", 2, false, 47, 2.5f},
    {"Survival Supplies",
     "After a clash with the %s military, a Zudor war camp in the %s badly needs medical supplies.", "RZ", 20,
     false, 27, 1.5f},
    {"Even Rebels Must Eat",
     "A Zudor cell hiding in the %s has run out of rations. %s asks us to feed them under the nose of the %s.",
     "ZCR", 20, true, 22, 1.5f},
    {"Fatalist Thirst",
     "A Zudor camp in the %s is running low on vudka, and a large shipment must slip past the %s patrols.", "ZR",
     20, true, 21, 2.5f},
    {"Communications Web",
     "A Zudor band building listening posts to watch the %s needs electronics delivered to its base camp in the %s.",
     "RZ", 10, true, 26, 2.0f},
    {"Communications Web",
     "A Zudor band building listening posts to watch the %s needs electronics delivered to its base camp in the %s.",
     "RZ", 10, false, 26, 2.0f},
    {"Frontier Power",
     "A Zudor camp in the %s needs large-scale power generation on site, out of sight of the %s.", "ZR", 0, false,
     44, 4.0f},
};
// clang-format on

std::string supplyText(const SupplyRun& run, const std::string& rival, const std::string& zone,
                       const std::string& contact) {
    // The letters stand in the order of the placeholders in the text. With "ZCR" the first one
    // gets the zone, the second the contact and the third the rival, so rewording a text may mean
    // reordering its letters. A letter other than R or Z reads as the contact.
    const std::string words = run.words;
    auto word = [&](size_t i) -> std::string {
        // Shorter lists are padded with empty strings, so three words are handed over for every
        // run. The mining text has no placeholder and an empty list, and all three of its words
        // are empty.
        if (i >= words.size()) return "";
        return words[i] == 'R' ? rival : words[i] == 'Z' ? zone : contact;
    };
    return T::fill(run.text, {word(0), word(1), word(2)});
}

// The rival is the faction that holds the quadrant of the camp's planet.
int campHolder(KVMissionFactory& f, KVEMapZoneModel* camp) {
    // The camp knows only its planet, so the holder is reached in steps: planet, then its region,
    // then the quadrant of that region and its faction.
    KVEMapPlanetModel* planet = f.getGameDb()->readMapPlanetById(camp->getPlanetId());
    return f.getGameDb()->readMapQuadrantByRegion(planet->getRegionId())->getFactionId();
}

void rebelSupply(KVMissionFactory& f) {
    KVTemplateBuild b(f);
    b.mission()->setMissionType(320);
    KVEMapZoneModel* camp = b.wildZone();
    f.setAgainstFactionId(campHolder(f, camp));
    f.setForFactionId(kSupplyRebelFaction);
    const int firstUnits = halfPlusRandomHalf(10);
    // The 8 is the number of rows in kSupplyRuns, giving indexes 0 to 7; it must change together
    // with the table. Communications Web fills two rows that differ only in the second draw.
    const int pick = randomBelow(8);
    const SupplyRun& run = kSupplyRuns[pick];
    int units = firstUnits + run.extraUnits;
    // The second draw is made only for runs that ask for it. For the rations run, draws of 7 and 8
    // give 7 + 20 + 8 = 35 units.
    if (run.secondDraw) {
        const int more = halfPlusRandomHalf(10);
        units += more;
    }
    const std::string goodName = resourceName(run.good);
    std::string supply = KVMissionFactory::resourceSupplyText(f.getGameDb()->readResourcesByResource(run.good));
    supply[0] = 's';
    b.mission()->setMissionTitle(run.title);
    b.mission()->setMissionDesc(supplyText(run, factionShortName(b.rival()), camp->getName(), f.contactFullName()));
    b.segment(kSupplySegment, "Secretive Delivery", goodName);
    // The supply text is set in the middle of this sentence, after "which are", which is why its
    // first letter was made small. No full stop follows its placeholder in the template.
    b.step(kSupplyAction,
           T::fill("We must procure the %d units of %s, which are %s We must find them at a low price to best profit "
                   "from this mission. Then, we deliver the goods to the Zudor stockpile in the %s.",
                   {T::number(units), goodName, supply, camp->getName()}),
           "", 2, false, -1);
    b.countTo(units);
    // From here on the step just added is changed in place. It has to be the delivery step, so no
    // other step may be added in between.
    KVEGameMissionStepModel* delivery = f.getStep();
    delivery->setAltId(run.good);
    // The new payment is computed from the one the step already holds, so this must run once only;
    // a second pass would scale the raised sum again.
    delivery->setPayment(
        KVRebelSupplyTemplates::supplyPayment(delivery->getPayment(), resourceBasePrice(run.good), units, run.factor));
    f.getGameDb()->updateGameMissionStep(delivery);
}

}  // namespace

void KVRebelSupplyTemplates::build(KVMissionFactory& factory, int missionType) {
    if (missionType == KVMissionIds::kRebelSupply) rebelSupply(factory);
}

// Example: a step payment of 1000, a base price of 400, 32 units and factor 1.5. The goods come to
// 12800 x 0.95 = 12160, the sum to 1000 + 12160 + 7500 = 20660, and the payment to 30990. Price
// times units is multiplied as int before the conversion, so that product must fit an int.
int KVRebelSupplyTemplates::supplyPayment(int stepPayment, int basePrice, int units, float factor) {
    // Single precision on purpose: 12800 x 0.95 must come out as 12160.
    const int goods = static_cast<int>(static_cast<float>(basePrice * units) * 0.95f);
    // The factor scales the flat 7500 too: at 1.5 it is worth 11250, at 4.0 it is worth 30000. The
    // cast drops any fraction.
    return static_cast<int>(factor * static_cast<float>(stepPayment + goods + kSupplyExtraPay));
}

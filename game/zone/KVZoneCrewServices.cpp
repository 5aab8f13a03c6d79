/*
 * Evaluates and performs the crew services of a landing zone: medical care and recruiting are
 * worked out here, wages and spice leave by two helper services it owns. An evaluate call fills a
 * new record with price, patients, status, texts and icon, and changes no crew member. A perform
 * call takes such a record back later, so it first tests it again against the zone's present state
 * and the captain's money. Care draws on the zone's stock of medical supplies, one for each
 * patient, both when the bill is made and when the crew is healed.
 */
#include "game/zone/KVZoneCrewServices.h"

#include <algorithm>
#include <string>
#include <utility>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zone/KVZoneAccessRules.h"
#include "game/zone/KVZoneSpiceLeaveService.h"
#include "game/zone/KVZoneWagesService.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVECharacterTypeModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameFormat.h"
#include "rules/KVEShipsLogModel.h"

using engine::CCString;

namespace {

constexpr int kMedicKind = 3;
constexpr int kMedicContactKind = 36;
// The action number of medical care, used both to look up a helping talent and to run the crew's
// trait checks.
constexpr int kMedicTalentAction = 81;
// Added to the talent owner's skill to give the discount in percent.
constexpr int kMedicTalentAddend = 10;
// A member with this trait pays double for treatment.
constexpr int kMedicCostlyTrait = 195;
// Members of this character type are never counted as wounded, so the clinic neither treats nor
// bills them.
constexpr int kMedicUntreatableType = 7;
// At this health or below, a patient gets a trait check of their own just before being healed.
constexpr int kMedicTraitCheckHealth = 34;
constexpr int kMedicLogKind = 38;
constexpr int kRecruitKind = 6;

// The format must hold exactly one integer placeholder. The text is returned as a std::string,
// which keeps its own copy of the characters after the temporary CCString is gone.
std::string medicText(const char* format, int value) {
    return CCString::createWithFormat(format, value)->getCString();
}

std::string medicPriced(const char* format, int count, int cost) {
    return CCString::createWithFormat(format, count, formatMoney(cost))->getCString();
}

// A member without a character type counts as treatable; only the one excluded type is turned
// away, however badly hurt.
bool medicNeedsCare(const KVEGameCharacterModel* member) {
    const KVECharacterTypeModel* type = member->getCharacterType();
    const bool untreatable = type != nullptr && type->getId() == kMedicUntreatableType;
    return !untreatable && member->getHealth() < member->getMaxHealth();
}

}  // namespace

// Both helper services are built from the subScreenOpen member, not from the parameter, which has
// been moved from by then. Members are initialised in the order the class declares them, so
// subScreenOpen has to be declared before the two services.
KVZoneCrewServices::KVZoneCrewServices(KVZoneDelegate& zoneDelegate, KVRegionMap& regionMap,
                                       KVMapGameActivity& activity, std::function<bool()> subScreenOpenTest)
    : zone(zoneDelegate),
      map(regionMap),
      subScreenOpen(std::move(subScreenOpenTest)),
      wages(std::make_unique<KVZoneWagesService>(zoneDelegate, regionMap, subScreenOpen)),
      spice(std::make_unique<KVZoneSpiceLeaveService>(zoneDelegate, regionMap, activity, subScreenOpen)) {}

// Defined here, where both service classes are included: deleting through a unique_ptr needs the
// complete type.
KVZoneCrewServices::~KVZoneCrewServices() = default;

int KVZoneCrewServices::currentTurn() const {
    return map.getGameData()->getTurn();
}

int KVZoneCrewServices::money() const {
    return map.getGameData()->getMoney();
}

int KVZoneCrewServices::zoneRumor() const {
    return zone.zoneRumorType();
}

// True when the service can no longer be given, and then the record is disabled as well. It is
// asked at the time of performing, because the status, the rumor or the purse may have changed
// since the record was made. With checksCost a bill of 120 against 100 credits is refused; a bill
// equal to the money passes.
bool KVZoneCrewServices::refusesStale(KVEZoneCrewResultModel* record, KVServiceStatus status, bool needsHall,
                                      bool checksCost) const {
    const int rumor = zoneRumor();
    // These two rumors shut the spice hall, and matter only to services that take place there.
    const bool hallShut = needsHall && (rumor == 7 || rumor == 20);
    if (status >= KVServiceStatusNotNeeded && !hallShut && !(checksCost && record->getCost() > money())) {
        return false;
    }
    record->setEnabled(false);
    return true;
}

// ---- Medical care

int KVZoneCrewServices::medicRate() const {
    const KVEMapZoneModel* row = zone.getZone();
    // Credits for each missing point of health. The base of 5 doubles under rumor 15, and a
    // population rating above 5 and either of two factions each take 1 off. A zone with rating 6
    // and faction 1 charges 5 - 2 = 3, or 8 under that rumor, so the rate lies between 3 and 10.
    int rate = zoneRumor() == 15 ? 10 : 5;
    if (row->getPopulationRating() > 5) rate -= 1;
    if (row->getFactionId() == 1 || row->getFactionId() == 9) rate -= 1;
    return rate;
}

int KVZoneCrewServices::addMedicTalentDiscount(KVEZoneCrewResultModel* record) {
    KVMapShipSprite* ship = map.getShipSprite();
    // One usable talent is drawn at random for this ship. No talent, an id of -1, a result type
    // other than 1 or an owner who is not among the crew all give no discount and leave the
    // record's talent unset.
    KVETalentModel* talent =
        map.getGameDb()->readTalentUsableRandom(currentTurn(), kMedicTalentAction, ship->getShip()->getId());
    if (talent == nullptr || talent->getId() == -1 || talent->getResultType() != 1) {
        return 0;
    }
    KVEGameCharacterModel* owner = ship->findCrewMember(talent->getGameCharacterId());
    if (owner == nullptr) {
        return 0;
    }
    // A skill of 12 gives 12 + 10 = 22 percent. The talent is stored in the record so that
    // performMedic can mark it as used; evaluating alone does not use it up.
    const int bonus = owner->getSkillByKey(talent->getSkillType()) + kMedicTalentAddend;
    record->setTalentDiscount(bonus);
    record->setTalent(talent);
    return bonus;
}

KVEZoneCrewResultModel* KVZoneCrewServices::evaluateMedic() {
    KVEZoneCrewResultModel* record = KVEZoneCrewResultModel::create();
    record->setServiceKind(kMedicKind);
    record->setZoneId(zone.getZone()->getId());
    const int rate = medicRate();
    int discount = zone.contactDiscountPercent(kMedicContactKind);
    discount += addMedicTalentDiscount(record);
    // Without a zone state there are no supplies, and all the wounded end up waiting.
    KVEGameZoneStateModel* state = zone.getZoneState();
    const int supplies = state != nullptr ? state->getZoneDoctor() : 0;
    int count = 0;
    int waiting = 0;
    int cost = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map.getShipSprite()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (!medicNeedsCare(member)) continue;
        // Supplies go to the wounded in the order the crew dictionary gives them, not by need.
        // With 2 supplies and 5 wounded, two are treated and three wait; those who wait add
        // nothing to the cost or the duration.
        if (count >= supplies) {
            ++waiting;
            continue;
        }
        const int missing = member->getMaxHealth() - member->getHealth();
        // Patients are treated side by side, so the longest stay counts and not the sum: 30 and 12
        // missing points take 10 turns, not 14.
        record->setDuration(std::max(record->getDuration(), missing / 3));
        // For 20 missing points at a rate of 5 the cost is 100, or 200 with the costly trait.
        cost += missing * rate * (member->hasTrait(kMedicCostlyTrait) ? 2 : 1);
        record->getItems()->addObject(member);
        ++count;
    }
    // A stay at the clinic takes at least a turn, however light the wounds.
    if (count >= 1) record->setDuration(std::max(record->getDuration(), 1));
    if (discount >= 1) {
        // Discounts past 100% would pay the captain for the treatment.
        const int percent = std::min(discount, 100);
        // The cast drops the fraction in the captain's favour: 25 percent off 250 leaves 187.5,
        // billed as 187.
        cost = static_cast<int>(static_cast<float>(100 - percent) / 100.0f * static_cast<float>(cost));
    }
    record->setCost(cost);
    record->setCrewCount(count);
    record->setCrewLeftOut(waiting);
    if (cost > money()) record->setEnabled(false);
    // The texts come after cost, counts and the money test, because finishMedicTexts reads the
    // cost from the record and may clear it or change whether the record is enabled.
    const int status = zone.medicStatus();
    record->setStatus(status);
    finishMedicTexts(record, status, count, waiting, supplies);
    // This has to follow the texts, which set an icon of their own, and it applies only to a
    // record that is still enabled after them.
    if (record->isEnabled() && subScreenOpen()) record->setIcon("icon_landed_doctor_tab.png");
    if (status != KVServiceStatusNotOffered) {
        record->setTitle(medicText("Medic (%d)", supplies));
        record->setCapacity(supplies);
    } else {
        record->setTitle("Medic");
        record->setCapacity(0);
    }
    return record;
}

void KVZoneCrewServices::finishMedicTexts(KVEZoneCrewResultModel* record, int status, int count, int waiting,
                                          int supplies) {
    (void)supplies;
    // All the wounded, treated or waiting; 0 means that the crew is healthy.
    const int total = count + waiting;
    const int rumor = zoneRumor();
    // These rumors override the status: whatever the zone would offer, the record is disabled and
    // its price cleared. Under an outbreak the icon also depends on whether anyone is wounded.
    if (rumor == 16 || rumor == 7 || rumor == 20) {
        record->setEnabled(false);
        record->setCost(0);
        record->setIcon(rumor == 16 && total < 1 ? "icon_landed_doctor_disabled.png" : "icon_landed_doctor_notok.png");
        if (rumor == 16) {
            record->setSummary("Outbreak denies medical services.");
            record->setText("Outbreak of the crimson pox has the hospitals overflowing.");
        } else if (rumor == 7) {
            record->setSummary("Civil Unrest denies medical services.");
            record->setText("Civil unrest and rioting have shut down the Spice Hall.");
        } else {
            record->setSummary("UCF riots denies medical services.");
            record->setText("Anti-Coalition riots and violence have shut down the Spice Hall.");
        }
        return;
    }
    const int cost = record->getCost();
    switch (status) {
    case KVServiceStatusNotNeeded:
    case KVServiceStatusNeeded:
        // The first case that fits wins. Money is tested before supplies, but with no supplies
        // nobody is billed, so the cost is 0 and a purse that is not in debt falls through to the
        // supplies case. With 2 treated and 3 waiting the last case applies, and the offer covers
        // the two.
        if (total < 1) {
            record->setEnabled(false);
            record->setIcon("icon_landed_doctor_ok.png");
            record->setSummary("Crew is healthy.");
            record->setText("Crew is healthy and no medical services are needed.");
        } else if (cost > money()) {
            record->setIcon("icon_landed_doctor_notok.png");
            record->setSummary("Not enough credits.");
            record->setText(medicPriced("Not enough credits for %d crew, costs %s.", count, cost));
        } else if (waiting >= 1 && count == 0) {
            record->setIcon("icon_landed_doctor_notok.png");
            record->setSummary(medicText("Not enough medical supplies for our %d crew.", waiting));
            record->setText(medicText("Not enough medical supplies at the clinics for our %d crew.", waiting));
        } else {
            record->setEnabled(true);
            record->setIcon("icon_landed_doctor.png");
            record->setSummary(
                medicPriced(count == 1 ? "Heal %d crew member for %s." : "Heal %d crew members for %s.", count, cost));
            record->setText(
                "Pay to treat the wounded among our crew at the medical ward inside the controlled "
                "district.");
        }
        break;
    case KVServiceStatusNotOffered:
        record->setIcon("icon_landed_doctor_disabled.png");
        record->setText(
            "There are inadequete medical facilities here to repair our wounded crew (Requires Economy "
            "above 10+).");
        record->setSummary(total >= 1 ? medicText("No medical services for %d injured crew.", count)
                                      : std::string("No medical facilities."));
        break;
    case KVServiceStatusDenied:
        record->setIcon("icon_landed_doctor_denied.png");
        record->setSummary(total >= 1 ? medicText("Medical services for %d crew denied.", count)
                                      : std::string("Medical services denied by faction."));
        record->setText(medicText(
            "Hostile faction officials are denying access to this service as our Rep is below %d.", kZoneRepDoctor));
        break;
    default:
        record->setEnabled(false);
        break;
    }
}

void KVZoneCrewServices::performMedic(KVEZoneCrewResultModel* record) {
    if (record == nullptr) return;
    // The clinic is paid after the treatment; never treat on credit the
    // captain does not have.
    if (refusesStale(record, zone.medicStatus(), false, true)) return;
    // Starts at 1, so that the logged stay lasts at least a turn, as in the evaluation.
    int time = 1;
    int healed = 0;
    KVEGameZoneStateModel* state = zone.getZoneState();
    engine::CCArray* crew = record->getItems();
    for (unsigned int i = 0; i < crew->count(); ++i) {
        auto* member = dynamic_cast<KVEGameCharacterModel*>(crew->objectAtIndex(i));
        if (member == nullptr) continue;
        // The trait check comes before the health test. Health is read again after it, so a member
        // who is at full health by then uses no supply and is not counted.
        if (member->getHealth() <= kMedicTraitCheckHealth) map.checkCrewTraits(member, kMedicTalentAction, 0);
        if (member->getHealth() >= member->getMaxHealth()) continue;
        // Taken before healing, since it is both the amount to restore and the measure of the
        // stay: 20 missing points take 20 / 3 = 6 turns.
        const int missing = member->getMaxHealth() - member->getHealth();
        time = std::max(time, missing / 3);
        ++healed;
        map.healCrew(member->getGameCharacterId(), missing);
        // One supply for each member healed, the same measure by which evaluateMedic limited the
        // patients.
        if (state != nullptr) state->setZoneDoctor(state->getZoneDoctor() - 1);
    }
    auto* talent = dynamic_cast<KVETalentModel*>(record->getTalent());
    // The talent is marked as used this turn only when somebody was healed; a record whose
    // patients have all recovered meanwhile does not spend it.
    if (healed >= 1 && talent != nullptr) {
        map.getGameDb()->updateTalentUsedTurn(currentTurn(), talent->getGameTalentId());
    }
    // The estimated duration is replaced by the one worked out here, which logMedic then reads
    // from the record.
    record->setEnabled(true);
    record->setDuration(time);
    // A second trait check for the action, this time not tied to one patient; it runs even when
    // nobody was healed.
    map.checkCrewTraits(kMedicTalentAction, 1);
    logMedic(record, healed);
}

void KVZoneCrewServices::logMedic(KVEZoneCrewResultModel* record, int healed) {
    const int discount = record->getContactDiscount() + record->getTalentDiscount();
    // Price and duration are kept in local strings, because the formatted calls below take plain
    // character pointers that must stay valid until the text is made.
    const std::string paid = formatMoney(record->getCost());
    const std::string took = formatDuration(record->getDuration(), true);
    KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(
        currentTurn(), medicText("Doctor-technologist healing for %d crew", healed), kMedicLogKind, "");
    if (discount >= 1) {
        entry->setDetail(
            CCString::createWithFormat("Paid %s with %d%% discount, took %s", paid.c_str(), discount, took.c_str())
                ->getCString());
    } else {
        entry->setDetail(CCString::createWithFormat("Paid %s, took %s", paid.c_str(), took.c_str())->getCString());
    }
    const int faction = zone.getZone()->getFactionId();
    if (faction == 1) entry->setDetail2("The expertise at the Ve Vuviri clinic reduced healing cost by 20%.");
    if (faction == 9) entry->setDetail2("The expertise at the Davuvo clinic reduced healing cost by 20%.");
    // The entry is handed over last, when its detail lines are filled in.
    zone.addHudEvent(entry);
}

// ---- Wages and spice leave

KVEZoneCrewResultModel* KVZoneCrewServices::evaluateWages() {
    return wages->evaluate();
}

void KVZoneCrewServices::performWages(KVEZoneCrewResultModel* record) {
    // Wages are paid one by one while the purse lasts: no cost to check here.
    if (record != nullptr && !refusesStale(record, zone.wagesStatus(), true, false)) wages->perform(record);
}

KVEZoneCrewResultModel* KVZoneCrewServices::evaluateSpiceLeave() {
    return spice->evaluate();
}

void KVZoneCrewServices::performSpiceLeave(KVEZoneCrewResultModel* record) {
    // Unlike wages, leave has one price that must be covered in full, so the money is tested along
    // with the spice hall. A null record is ignored.
    if (record != nullptr && !refusesStale(record, zone.spiceLeaveStatus(), true, true)) spice->perform(record);
}

// ---- Recruiting

int KVZoneCrewServices::emptyBunks() const {
    KVMapShipSprite* ship = map.getShipSprite();
    const KVEJobModel* pools = ship->getShipJobSkills();
    // Capacity less members: 20 bunks and 17 members leave 3. Without job data the crew counts as
    // 0 and every bunk as empty. The callers test for less than 1, so a result of 0 or below reads
    // as a full ship.
    return ship->crewCapacity() - (pools != nullptr ? pools->getMemberCount() : 0);
}

KVEZoneCrewResultModel* KVZoneCrewServices::evaluateRecruit() {
    KVEZoneCrewResultModel* record = KVEZoneCrewResultModel::create();
    record->setServiceKind(kRecruitKind);
    const int status = zone.recruitStatus();
    record->setStatus(status);
    record->setEnabled(true);
    const int bunks = emptyBunks();
    KVEGameZoneStateModel* state = zone.getZoneState();
    // A missing zone state counts as no recruits.
    const int recruits = state != nullptr ? state->getZoneRecruits() : 0;
    const bool recruitsHere = bunks >= 1 && recruits > 0;
    const int rumor = zoneRumor();
    const char* closedText =
        "The starport is too small and dingy for this holding to be a gathering place for "
        "recruits (Requires Starport 3+).";
    // Sets the summary, text, icon and enabled flag together, so that no branch can leave one of
    // them over from another state.
    auto fill = [record](const std::string& summary, const std::string& text, const char* icon, bool enabled) {
        record->setSummary(summary);
        record->setText(text);
        record->setIcon(icon);
        record->setEnabled(enabled);
    };
    // The first reason that fits is the one shown: faction refusal, missing service, rumors, a
    // faction whose people do not join, full barracks, and then the recruits themselves. A full
    // ship under rumor 7 therefore reads that the hall is shut, not that the barracks are full.
    if (status == KVServiceStatusDenied) {
        fill("Recruit denied.",
             medicText("Hostile faction officials are denying access to this service as our Rep is below %d.",
                       kZoneRepRecruits),
             "icon_landed_recruit_denied.png", false);
    } else if (status == KVServiceStatusNotOffered) {
        fill(bunks < 1 ? "No recruits here." : "No recruits to fill empty bunks.", closedText,
             "icon_landed_recruit_disabled.png", false);
    } else if (status == KVServiceStatusNotNeeded || status == KVServiceStatusNeeded) {
        if (rumor == 7) {
            fill("Spice Hall shut down.", "Civil unrest and rioting have shut down the Spice Hall.",
                 "icon_landed_recruit_notok.png", false);
        } else if (rumor == 20) {
            fill("Spice Hall shut down.", "Anti-Coalition violence and riots have shut down the Spice Hall.",
                 "icon_landed_recruit_notok.png", false);
        } else if (zone.getZone()->getFactionId() == 10) {
            fill("Dadirers do not join Vedurari.",
                 "Dadirer Knights are loyalists to their order and do not join Vedurari crew.",
                 "icon_landed_recruit_notok.png", false);
        } else if (bunks < 1) {
            // Full barracks leave the record enabled, whereas empty bunks without recruits disable
            // it.
            fill("Ship barracks full.", "All bunks in our crew barracks are currently full.",
                 "icon_landed_recruit_ok.png", true);
        } else if (recruitsHere) {
            // Both numbers are shown because they are independent: 4 empty bunks and 2 recruits
            // still read as a need for 4 crew.
            fill(medicText("We need %d crew.", bunks),
                 CCString::createWithFormat(
                     "We have %d empty crew bunks and there are %d likely crew hanging in the hall.", bunks, recruits)
                     ->getCString(),
                 "icon_landed_recruit.png", true);
        } else {
            fill(medicText("No recruits to fill %d empty bunks.", bunks),
                 medicText("We have %d empty crew bunks but there are no promising recruits to be found.", bunks),
                 "icon_landed_recruit_notok.png", false);
        }
    }
    // The title carries the number of recruits wherever the service exists, even if it is denied
    // or the hall is shut.
    if (status != KVServiceStatusNotOffered) {
        record->setTitle(medicText("Recruit (%d)", recruits));
        record->setCapacity(recruits);
    } else {
        record->setTitle("Recruit");
        record->setCapacity(0);
    }
    // Comes after the branches because each of them sets its own icon; disabled records keep
    // theirs.
    if (record->isEnabled() && subScreenOpen()) record->setIcon("icon_landed_recruit_tab.png");
    return record;
}

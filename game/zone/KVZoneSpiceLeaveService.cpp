/*
 * Prices a crew's spice leave into a record and later plays that record out on crew, zone and log.
 * evaluate walks the crew once, asks perDiem what a member needs, lists those the stock covers and
 * lets finishTexts word the outcome. perform expects such a record: it gathers traits and a talent
 * into one shared Bonus, then draws a gain for the listed members through memberGain and logs the
 * total last. The bonus must therefore be complete before the first member is served. Stock lives
 * in the zone state, spirit changes go through the map, and log entries reach the zone through
 * addEntry.
 */
#include "game/zone/KVZoneSpiceLeaveService.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zone/KVZoneAccessRules.h"
#include "game/zone/KVZoneStorytellerStories.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/lists/KVEGenericTableItem.h"

using engine::CCString;

namespace {

constexpr int kSpiceKind = 4;
// One action id serves three lookups: the crew's traits, the usable talents and the trait check on
// members with low spirit.
constexpr int kSpiceAction = 18;
constexpr int kSpiceContactKind = 35;
// A member with this trait is not charged for entertainment, however low the spirit; the charge
// for spice still applies.
constexpr int kSpiceSparedTrait = 87;
constexpr int kSpiceRoughneckTrait = 187;
constexpr int kSpiceLibertineTrait = 150;
constexpr int kSpiceFactionRychart = 3;
constexpr int kSpiceCalmingCode = 59;
constexpr int kSpiceTraitKind = 16;
constexpr int kSpiceSnobKind = 17;
constexpr int kSpiceLogKind = 38;
// Written by evaluate when somebody needs leave and again by perform, so both steps must agree on
// it.
constexpr int kSpiceTurns = 4;
// An index for getAttribute, not a score: the rolls below compare against the value it fetches.
constexpr int kSpiceCharisma = 5;
constexpr int kSpiceFreeTalentType = 609;
constexpr int kSpiceTalentXp = 12;

// The format must take exactly one int, and the one in spiceNamed exactly one string, since the
// arguments are passed printf style without a type check. The result is copied into a std::string,
// so callers do not depend on the CCString.
std::string spiceText(const char* format, int value) {
    return CCString::createWithFormat(format, value)->getCString();
}

std::string spiceNamed(const char* format, const std::string& name) {
    return CCString::createWithFormat(format, name.c_str())->getCString();
}

// Learning can fail in two ways, with no item or with an item whose reference id is -1. Both count
// as nothing learned, and callers then write no log entry.
bool spiceLearned(const KVEGenericTableItem* item) {
    return item != nullptr && item->getRefId() != -1;
}

std::string spiceResidence(KVEGameContactModel* contact) {
    const std::string title = contact->title();
    return CCString::createWithFormat("%s %s resides on %s in the %s.", title.c_str(),
                                      contact->getDisplayName().c_str(), contact->getZoneName().c_str(),
                                      contact->getQuadName().c_str())
        ->getCString();
}

std::string spiceLearnedOf(KVEGameContactModel* contact) {
    const std::string title = contact->title();
    return CCString::createWithFormat("Learned of %s %s", factionShortName(contact->getFactionId()), title.c_str())
        ->getCString();
}

// Multiplies by 0.3 and drops the fraction: charisma 17 gives 5.1 and so 5, charisma 3 gives 0.
int spiceThirdOfCharisma(const KVEGameCharacterModel* owner) {
    return static_cast<int>(0.3f * static_cast<float>(owner->getAttCharisma()));
}

}  // namespace

// The zone, map and activity are kept as references and must outlive this service. The test
// function must hold a callable, because evaluate calls it without checking and an empty
// std::function throws.
KVZoneSpiceLeaveService::KVZoneSpiceLeaveService(KVZoneDelegate& zoneDelegate, KVRegionMap& regionMap,
                                                 KVMapGameActivity& gameActivity,
                                                 std::function<bool()> subScreenOpenTest)
    : zone(zoneDelegate), map(regionMap), activity(gameActivity), subScreenOpen(std::move(subScreenOpenTest)) {}

int KVZoneSpiceLeaveService::currentTurn() const {
    return map.getGameData()->getTurn();
}

// Ratings up to 5 give 1, 6 to 8 give 2, and 9 or more give 3.
int KVZoneSpiceLeaveService::carousingRate(int spiceRating) {
    return spiceRating > 8 ? 3 : (spiceRating > 5 ? 2 : 1);
}

// Works from spirit alone, apart from the calming effect and the sparing trait. Entertainment
// needs spirit of 59 or less, where spice is always needed too, so the result is 0, 10 or 35 and
// never 25. Both flags are overwritten on every call.
int KVZoneSpiceLeaveService::perDiem(KVEGameCharacterModel* member, bool& spice, bool& entertain) const {
    const int s = member->getSpirit();
    const KVEEffectModel* effects = member->getEffectSum();
    // A member without an effect sum counts as not calmed.
    const bool calmed = effects != nullptr && effects->getMoraleCode() == kSpiceCalmingCode;
    // Zones of this faction raise the limit for needing spice from 79 to 89, and a calming effect
    // takes that extra range away again. Spirit 85 needs spice here unless calmed, and does not
    // need it elsewhere; from 90 up nobody does.
    if (zone.getZone()->getFactionId() == kSpiceFactionRychart && s <= 89) {
        spice = !(calmed && s > 79);
    } else {
        spice = s < 80;
    }
    entertain =
        s <= 59 && map.getGameDb()->countGameCharacterTraits(member->getGameCharacterId(), kSpiceSparedTrait) == 0;
    return (spice ? 10 : 0) + (entertain ? 25 : 0);
}

// A worked case: rating 4, six crew, two of them at spirit 50 without the sparing trait, the rest
// at 70. The limit is 60, so two need leave at 35 each, 70 in all; carousing adds 1 for each of
// the six, making 76. A 10 percent contact discount leaves 68.4, stored as 68. Nothing is paid and
// no stock is used here.
KVEZoneCrewResultModel* KVZoneSpiceLeaveService::evaluate() {
    KVEZoneCrewResultModel* record = KVEZoneCrewResultModel::create();
    record->setServiceKind(kSpiceKind);
    const int rating = zone.effectiveSpiceRating();
    KVEGameZoneStateModel* state = zone.getZoneState();
    // Without a zone state the hall counts as empty, so everyone in need ends up waiting.
    const int hall = state != nullptr ? state->getZoneSpice() : 0;
    int stock = hall;
    const int status = zone.spiceLeaveStatus();
    record->setStatus(status);
    int price = 0;
    int count = 0;
    int waiting = 0;
    engine::CCDictionary* crew = map.getShipSprite()->getCrew();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        bool spice = false;
        bool entertain = false;
        const int p = perDiem(member, spice, entertain);
        // The hall lifts spirit no higher than 15 per rating point, the same ceiling perform
        // applies. A member already there is left out even if perDiem asks for spice: at rating 4,
        // spirit 70 gets neither a place nor a count as waiting.
        if (member->getSpirit() >= rating * 15 || p <= 0) continue;
        // One unit of stock covers one member, handed out in the order of the crew dictionary and
        // not by need. Those who come after the last unit are counted but cost no per diem.
        if (stock >= 1) {
            record->getItems()->addObject(member);
            price += p;
            ++count;
            --stock;
        } else {
            ++waiting;
        }
    }
    // Carousing is charged for the whole crew, including members who need no leave, and is added
    // before the discount so that the discount covers it too.
    int cost = price + carousingRate(rating) * static_cast<int>(crew->count());
    const int discount = zone.contactDiscountPercent(kSpiceContactKind);
    if (discount >= 1) {
        record->setContactDiscount(discount);
        cost = static_cast<int>(static_cast<float>(100 - discount) / 100.0f * static_cast<float>(cost));
    }
    record->setCost(cost);
    record->setCrewCount(count);
    record->setCrewLeftOut(waiting);
    const int money = map.getGameData()->getMoney();
    // All three must hold: at least one member can be served, the money covers the discounted
    // cost, and the status is positive. finishTexts can still take the flag back.
    record->setEnabled(count >= 1 && money >= cost && status > 0);
    const int needing = count + waiting;
    if (needing >= 1) record->setDuration(kSpiceTurns);
    // Has to run after the cost and counts are stored, because it reads them back from the record.
    // In a closed hall it also clears the cost.
    finishTexts(record, status, needing);
    if (status != KVServiceStatusNotOffered) {
        // The title shows the stock before this leave, while the capacity is what remains once the
        // listed members are served: 5 in stock and 3 listed give a title of 5 and a capacity of
        // 2.
        record->setTitle(spiceText("Spice Hall (%d)", hall));
        record->setCapacity(stock);
    } else {
        record->setTitle("Spice Hall");
        record->setCapacity(0);
    }
    // Comes last because finishTexts has just set an icon, which the tab icon replaces. The screen
    // test is only asked for an enabled record.
    if (record->isEnabled() && subScreenOpen()) record->setIcon("icon_landed_spice_tab.png");
    return record;
}

// The order of the tests decides which message wins: no need beats a closure, a closure beats lack
// of money, and lack of money beats lack of stock. A status outside the four handled here leaves
// summary, text and icon untouched.
void KVZoneSpiceLeaveService::finishTexts(KVEZoneCrewResultModel* record, int status, int needing) {
    auto fill = [record](const std::string& summary, const std::string& text, const char* icon) {
        record->setSummary(summary);
        record->setText(text);
        record->setIcon(icon);
    };
    const int rumor = zone.zoneRumorType();
    const std::string hostile = spiceText(
        "Hostile faction officials are denying access to this service as our Rep is below %d.", kZoneRepSpiceHall);
    if (status == KVServiceStatusNotNeeded || status == KVServiceStatusNeeded) {
        if (needing == 0) {
            fill("Morale is high.", "Morale is high among the crew and they are ready to return to the void.",
                 "icon_landed_spice_ok.png");
        } else if (rumor == 7 || rumor == 20) {
            // A closed hall may have been priced and enabled by evaluate, so both are undone here
            // before the text is chosen.
            record->setEnabled(false);
            record->setCost(0);
            if (rumor == 7) {
                fill("Civil unrest has closed hall.", "Civil unrest and rioting have closed the Spice Hall.",
                     "icon_landed_spice_notok.png");
            } else {
                fill("UCF riots have closed hall.", "Anti-Coalition violence and riots have closed the Spice Hall.",
                     "icon_landed_spice_notok.png");
            }
        } else if (map.getGameData()->getMoney() < record->getCost()) {
            // Also reached when the hall is empty, since carousing is charged there too; a poor
            // crew then reads about credits and not about stock.
            fill("Not enough credits.", "Not enough credits to afford spice leave.", "icon_landed_spice_notok.png");
        } else if (record->getCrewLeftOut() == 0 || record->getCrewCount() >= 1) {
            fill(CCString::createWithFormat("Spice leave for %d crew costs %s.", record->getCrewCount(),
                                            formatMoney(record->getCost()))
                     ->getCString(),
                 "Pay for crew to take relaxing leave time in the spice hall. Multiple trips are often required.",
                 "icon_landed_spice.png");
        } else {
            // Only reached when nobody could be served, so the number left out is the whole number
            // in need.
            fill(spiceText("Not enough spice for our %d crew.", record->getCrewLeftOut()),
                 spiceText("Not enough spice in this hall for our %d crew.", record->getCrewLeftOut()),
                 "icon_landed_spice_notok.png");
        }
    } else if (status == KVServiceStatusDenied) {
        // With nobody in need the summary stays cheerful, but the text still explains the refusal.
        fill(needing == 0 ? "Morale is high." : "Spice hall access denied.", hostile, "icon_landed_spice_denied.png");
    } else if (status == KVServiceStatusNotOffered) {
        if (needing == 0) {
            fill("No spice hall.", "This spice hall is dry with very little to offer a spacer (Requires Spice 3+).",
                 "icon_landed_spice_disabled.png");
        } else {
            fill("The crew needs spice, but there is none here.",
                 needing == 1 ? std::string("A crew member needs spice leave, but there is none here.")
                              : spiceText("There are %d crew that need spice leave, but there is none here.", needing),
                 "icon_landed_spice_disabled.png");
        }
    }
}

// Accepts null and drops it, so callers can pass on whatever a factory returned.
void KVZoneSpiceLeaveService::addEntry(KVEShipsLogModel* entry) {
    if (entry != nullptr) zone.addHudEvent(entry);
}

// Needs a record that is not null, with its items filled by evaluate. The cost is only corrected
// on the record and never taken from the ship's money here; the stock, by contrast, is changed
// directly in the zone state.
void KVZoneSpiceLeaveService::perform(KVEZoneCrewResultModel* record) {
    const int turn = currentTurn();
    const int rating = zone.effectiveSpiceRating();
    KVMapShipSprite* ship = map.getShipSprite();
    std::map<int, int> codes;
    engine::CCArray* crew = record->getItems();
    for (unsigned int i = 0; i < crew->count(); ++i) {
        auto* member = dynamic_cast<KVEGameCharacterModel*>(crew->objectAtIndex(i));
        // Seeds each listed member with code 0, which memberGain treats as no trait.
        if (member != nullptr) codes[member->getGameCharacterId()] = 0;
    }
    Bonus bonus;
    // Both entries are prepared before the loop so that it can keep updating their subtitles. They
    // are only logged if their counter ends above zero.
    KVEShipsLogModel* storyteller = KVEShipsLogModel::createEntry(turn, "", 0, "");
    KVEShipsLogModel* libertine = KVEShipsLogModel::createEntry(turn, "", 0, "");
    int storytellers = 0;
    int libertines = 0;
    int libertineBonus = 0;
    const int lawType = zone.getZone()->getLawType();
    engine::CCArray* traits = map.getGameDb()->readGameCharacterTraitsByAction(kSpiceAction, ship->getShip()->getId());
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        // A member has one code, so the trait read last wins. Codes of members who are not on the
        // record are stored as well, but the serving loop never looks them up.
        codes[trait->getGameCharacterId()] = trait->getTraitId();
        KVEGameCharacterModel* member = ship->findCrewMember(trait->getGameCharacterId());
        if (member == nullptr) continue;
        // Charisma shifts the bound of the roll: with 20 the draw must be below 50. Each success
        // adds 2 for everyone served, even if the storyteller is not going on leave.
        if (trait->getTraitId() == 14 && randomBelow(100) < member->getAttribute(kSpiceCharisma) + 30) {
            bonus.bonus += 2;
            ++storytellers;
            storyteller->setSubtitle(spiceNamed("%s's Trait: Storyteller", member->getDisplayName()));
        } else if (trait->getTraitId() == kSpiceLibertineTrait && lawType <= 4) {
            // The first libertine brings more the lower the law level is, and each further one
            // adds just 1. At law level 2 the first adds 4 and the second 1, so the log reports 5.
            const int added = libertines == 0 ? 6 - lawType : 1;
            bonus.bonus += added;
            libertineBonus += added;
            ++libertines;
            libertine->setSubtitle(spiceNamed("%s's Trait: Libertine", member->getDisplayName()));
        } else if (trait->getTraitId() == 98 && randomFrom1(100) <= 24 && rating >= 6) {
            // One point is added to the draw, so the member loses at least 2. This trait costs
            // spirit only in halls rated 6 or better.
            const int loss = randomFrom1(3) + 1;
            map.loseCrewSpirit(member->getGameCharacterId(), loss);
        }
    }
    if (libertines >= 1) {
        // With several carriers a single name would mislead, so the subtitle set in the loop is
        // replaced by a count.
        if (libertines >= 2) libertine->setSubtitle(spiceText("Trait: Libertine x %d", libertines));
        libertine->setLogEntry(spiceText("Lurid and wild adventures add extra +%d Morale", libertineBonus));
        libertine->setDetail("Raucous celebrations in the low Trade Law world increase Morale.");
        libertine->setEntryTypeId(kSpiceTraitKind);
        addEntry(libertine);
    }
    if (storytellers >= 1) {
        if (storytellers >= 2) storyteller->setSubtitle(spiceText("Trait: Storyteller x %d", storytellers));
        KVZoneStorytellerStories::write(storyteller, storytellers);
        storyteller->setEntryTypeId(kSpiceTraitKind);
        addEntry(storyteller);
    }
    // Has to precede the serving loop, because the talent can still raise the bonus that
    // memberGain adds for each member.
    applyTalent(bonus);
    roughneck();
    int served = 0;
    for (unsigned int i = 0; i < crew->count(); ++i) {
        auto* member = dynamic_cast<KVEGameCharacterModel*>(crew->objectAtIndex(i));
        if (member == nullptr) continue;
        int gain = memberGain(member, codes[member->getGameCharacterId()], rating, bonus);
        // A gain of 1 halved by a trait becomes 0. Such a member uses no stock and is not counted
        // as served, though rumors or contacts found in memberGain have already been logged.
        if (gain != 0) {
            // Cuts the gain so that spirit ends at the hall's ceiling: at rating 6 that is 90, so
            // spirit 85 with a gain of 8 receives 5.
            if (member->getSpirit() + gain > rating * 15) gain = rating * 15 - member->getSpirit();
            KVEGameZoneStateModel* state = zone.getZoneState();
            // Under rumor 18 the hall's stock is not drawn down.
            if (zone.zoneRumorType() != 18 && state != nullptr) state->setZoneSpice(state->getZoneSpice() - 1);
            // Tests the spirit the member arrives with, so it has to stand before the raise.
            if (member->getSpirit() <= 35) map.checkCrewTraits(member, kSpiceAction, 0);
            map.raiseCrewSpirit(member->getGameCharacterId(), gain, false);
            ++served;
        }
        record->setDuration(kSpiceTurns);
    }
    record->setEnabled(true);
    // Cleared before logging, and the flag is passed along so that the log reports a free visit
    // and not a payment of zero.
    if (bonus.free) record->setCost(0);
    logFinal(record, served, bonus.free);
}

// Tries the talents in the order read and stops at the first that yields something; only that one
// is marked as used this turn. Talents without an owner aboard, with a failed roll or with another
// result type are passed over and stay usable.
void KVZoneSpiceLeaveService::applyTalent(Bonus& bonus) {
    KVMapShipSprite* ship = map.getShipSprite();
    const int turn = currentTurn();
    engine::CCArray* talents =
        map.getGameDb()->readTalentsUsableRandomOrder(turn, kSpiceAction, ship->getShip()->getId());
    for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        KVEGameCharacterModel* owner = ship->findCrewMember(talent->getGameCharacterId());
        if (owner == nullptr || talent->getId() == -1) continue;
        const std::string job = map.getDataDb()->readJobConfigName(talent->getJobType(), false);
        const int result = talent->getResultType();
        if (result == 1 || result == 8) {
            const int added = spiceThirdOfCharisma(owner);
            bonus.bonus += added;
            addEntry(
                KVEShipsLogModel::createTalentEntry(turn,
                                                    spiceText(result == 1 ? "Boisterous attitude adds +%d Morale bonus."
                                                                          : "Performance adds +%d Morale bonus.",
                                                              added),
                                                    talent, job));
            // Result 8 gives the same bonus as result 1 and makes the whole visit free as well.
            if (result == 8) bonus.free = true;
        } else if (result == 3) {
            KVEGenericTableItem* item = activity.learnRandomRumor();
            if (!spiceLearned(item)) continue;
            KVEShipsLogModel* entry = KVEShipsLogModel::createFromTableItem(turn, item);
            entry->setCharacterId(owner->getGameCharacterId());
            entry->setIconName(talent->iconPath());
            entry->setSubtitle(spiceNamed("Learned Rumor by Talent: %s", talent->getTalentName()));
            map.giveCrewXp(owner->getGameCharacterId(), kSpiceTalentXp);
            addEntry(entry);
        } else if (result == 4) {
            const bool byCharisma = talent->getSkillType() != "SKILLS_NAVIGATION";
            const int roll = randomFrom1(100);
            // Halved charisma is compared for most skills, so charisma 41 needs a roll below 20.
            // Navigation uses the skill plus 10, so a skill of 30 needs a roll below 40.
            const bool works = byCharisma ? roll < owner->getAttribute(kSpiceCharisma) / 2
                                          : roll < owner->getSkillByKey(talent->getSkillType()) + 10;
            if (!works) continue;
            const int faction = randomFrom1(9);
            KVEGameContactModel* contact = activity.introduceContact(faction, -1, false);
            if (contact == nullptr) continue;
            KVEShipsLogModel* entry = KVEShipsLogModel::createTalentEntry(turn, spiceLearnedOf(contact), talent, job);
            entry->setDetail(spiceResidence(contact));
            addEntry(entry);
            map.giveCrewXp(owner->getGameCharacterId(), kSpiceTalentXp);
            // The visit is only free when the contact was won by charisma and with this talent
            // type; the navigation route never waives the cost.
            if (byCharisma && talent->getTalentType() == kSpiceFreeTalentType) bonus.free = true;
        } else {
            continue;
        }
        map.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
        return;
    }
}

void KVZoneSpiceLeaveService::roughneck() {
    KVEGameCharacterModel* captain = map.getShipSprite()->getCaptain();
    // The tests run left to right, so no roll is made unless there is a captain with the trait. A
    // roll above 9 ends it.
    if (captain == nullptr || !captain->hasTrait(kSpiceRoughneckTrait) || randomFrom1(100) > 9) return;
    KVEGenericTableItem* item = activity.learnSystemRumor();
    if (!spiceLearned(item)) return;
    KVEShipsLogModel* entry = KVEShipsLogModel::createFromTableItem(currentTurn(), item);
    entry->setCharacterId(captain->getGameCharacterId());
    entry->setEntryTypeId(kSpiceTraitKind);
    entry->setSubtitle(spiceNamed("%s's Roughneck Trait uncovered Rumor", captain->getDisplayName()));
    addEntry(entry);
}

// The shared bonus is added before the trait acts, so a trait that scales the gain scales the
// bonus too. From a gain of 9, code 3 makes 11 and codes 86 and 34 make 4. Code 1 only brings a
// rumor and leaves the gain alone.
int KVZoneSpiceLeaveService::memberGain(KVEGameCharacterModel* member, int traitCode, int rating, const Bonus& bonus) {
    int gain = halfPlusRandomHalf(rating + 1) + bonus.bonus;
    const int turn = currentTurn();
    const int charisma = member->getAttribute(kSpiceCharisma);
    switch (traitCode) {
    case 3:
        gain = static_cast<int>(1.25f * static_cast<float>(gain));
        break;
    case 86:
        gain /= 2;
        break;
    case 34: {
        gain /= 2;
        // The gain is already halved at this point, so a failed roll costs the member half and
        // brings no contact. Higher charisma makes success likelier.
        if (randomFrom1(100) >= charisma) break;
        int faction = zone.getZone()->getFactionId();
        // A zone without a faction borrows that of the current quadrant; without a quadrant, 0 is
        // passed on.
        if (faction == 0 && map.getCurrentQuadrant() != nullptr) faction = map.getCurrentQuadrant()->getFactionId();
        KVEGameContactModel* contact = activity.introduceContact(faction, zone.getZone()->getId(), false);
        if (contact == nullptr) break;
        KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(turn, spiceLearnedOf(contact), kSpiceTraitKind, "");
        entry->setSubtitle(spiceNamed("%s's Trait: Earthbound Friends", member->getDisplayName()));
        entry->setDetail(spiceResidence(contact));
        addEntry(entry);
        break;
    }
    case 1: {
        if (randomFrom1(100) >= charisma) break;
        KVEGenericTableItem* item = activity.learnRandomRumor();
        if (!spiceLearned(item)) break;
        KVEShipsLogModel* entry = KVEShipsLogModel::createFromTableItem(turn, item);
        entry->setCharacterId(member->getGameCharacterId());
        entry->setEntryTypeId(kSpiceTraitKind);
        entry->setSubtitle(spiceNamed("%s's Gossip Trait uncovered Rumor", member->getDisplayName()));
        addEntry(entry);
        break;
    }
    case 105: {
        if (randomFrom1(100) > 49) break;
        // The loss to others is worked out from this member's gain with bonuses included, while
        // the member keeps that gain in full.
        map.loseSpiritRandomCrew(static_cast<int>(0.75f * static_cast<float>(gain)), 2);
        KVEShipsLogModel* entry =
            KVEShipsLogModel::createEntry(turn,
                                          spiceText("Haughty airs cause %d Morale loss among crew",
                                                    static_cast<int>(1.5f * static_cast<float>(gain))),
                                          kSpiceSnobKind, "");
        entry->setSubtitle(spiceNamed("%s's Trait: Snob", member->getDisplayName()));
        addEntry(entry);
        break;
    }
    default:
        break;
    }
    return gain;
}

void KVZoneSpiceLeaveService::logFinal(KVEZoneCrewResultModel* record, int served, bool free) {
    // Adds up percentages, matching the way they are stored on the record; a free visit is
    // reported without them.
    const int discount = record->getContactDiscount() + record->getTalentDiscount();
    const std::string took = formatDuration(record->getDuration(), true);
    const std::string paid = formatMoney(record->getCost());
    std::string text;
    if (free) {
        text = spiceNamed("Free due to Blade Dancer, took %s", took);
    } else if (discount >= 1) {
        text = CCString::createWithFormat("Paid %s with %d%% discount, took %s", paid.c_str(), discount, took.c_str())
                   ->getCString();
    } else {
        text = CCString::createWithFormat("Paid %s, took %s", paid.c_str(), took.c_str())->getCString();
    }
    addEntry(KVEShipsLogModel::createEntry(currentTurn(), spiceText("Time in the spice hall for %d crew", served),
                                           kSpiceLogKind, text));
}

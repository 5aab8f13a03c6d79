/*
 * Changes the health, spirit and experience of the ship's crew and keeps the game database in
 * step. The usual path is to find the member on the ship sprite, change the model, then store the
 * result; the single-member health and spirit changes also move the ship's counters of wounded,
 * uneasy and low-spirited crew. The operations on several members end by having the map refresh
 * the ship's jobs. Other parts work out the chance of surviving death, return a member's equipment
 * to the stores and add crew experience to award events.
 */
#include "game/map/KVCrewCondition.h"

#include <algorithm>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEArmorModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameArmorModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameWeaponModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameCrewDice.h"
#include "rules/KVEShipsLogModel.h"
#include "models/KVGameTypes.h"

namespace {

constexpr int kAwardEntryKind = 37;
constexpr int kSurvivalActionType = 49;
constexpr int kLuckyTrait = 140;
constexpr int kSpecialGearGroup = 100;
// Morale codes that change a spirit gain.
constexpr int kMoraleHalfWhileLow = 22;
constexpr int kMoraleShares = 25;
constexpr int kMoraleCapsAt80 = 59;
constexpr int kMoraleDoubles = 90;
constexpr int kMoraleMayRefuse = 97;
constexpr int kSpiritCeiling59 = 80;

// recoverItem treats a kind that is neither weapon nor armor as gear.
enum ItemKind { kWeaponItem, kArmorItem, kGearItem };

int moraleCodeOf(const KVEGameCharacterModel* member) {
    // A member without an effect sum gets code 0, which matches no case in the switches here and
    // so changes nothing.
    return member->getEffectSum() != nullptr ? member->getEffectSum()->getMoraleCode() : 0;
}

// Whether the member's morale code doubles (or voids) an experience award.
int experienceAfterMorale(int code, int amount) {
    // Codes 42 and 108 can void the award, while 47, 107 and 208 can double it. Other codes return
    // before a roll is drawn.
    switch (code) {
    case 42:
    case 108:
        return randomFrom1(100) < 25 ? 0 : amount;
    case 47:
        return randomFrom1(100) < 25 ? amount * 2 : amount;
    case 107:
        return randomFrom1(100) < 50 ? amount * 2 : amount;
    case 208:
        return randomFrom1(100) < 15 ? amount * 2 : amount;
    default:
        return amount;
    }
}

// One threshold of the counters: below-or-at and above.
int thresholdDelta(int before, int after, int limit) {
    // The counters hold members at or below the limit, so this gives the change in that count.
    // With limit 50, a fall from 55 to 50 gives 1, a rise from 50 to 51 gives -1, and 60 to 52
    // gives 0.
    if (before <= limit && after > limit) {
        return -1;
    }
    if (before > limit && after <= limit) {
        return 1;
    }
    return 0;
}

// Copies the pointers into a vector, so callers can filter and sort without touching the crew
// dictionary.
std::vector<KVEGameCharacterModel*> crewMembers(engine::CCDictionary* crew) {
    std::vector<KVEGameCharacterModel*> members;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        members.push_back(static_cast<KVEGameCharacterModel*>(element->getObject()));
    }
    return members;
}

}  // namespace

KVMapShipSprite* KVCrewCondition::ship() {
    return map.getShipSprite();
}

// A missing ship and an unknown id both give null. A non-null result therefore also proves that
// ship() is not null, which the callers below rely on.
KVEGameCharacterModel* KVCrewCondition::member(int characterId) {
    KVMapShipSprite* sprite = ship();
    return sprite != nullptr ? sprite->findCrewMember(characterId) : nullptr;
}

// A pick from an empty crew is nobody.
KVEGameCharacterModel* KVCrewCondition::randomMember() {
    KVMapShipSprite* sprite = ship();
    if (sprite == nullptr || sprite->getCrew() == nullptr || sprite->getCrew()->count() == 0) {
        return nullptr;
    }
    return sprite->pickRandomCrew(false);
}

void KVCrewCondition::spiritChanged(KVMapShipSprite* sprite, int before, int after) {
    // The limits are independent, so one change can move both counters: a fall from 72 to 48 adds
    // 1 to each, and a member at 48 is counted in both.
    sprite->setCrewLowSpirit(sprite->getCrewLowSpirit() + thresholdDelta(before, after, 50));
    sprite->setCrewUneasy(sprite->getCrewUneasy() + thresholdDelta(before, after, 70));
}

void KVCrewCondition::healthChanged(KVMapShipSprite* sprite, int before, int after) {
    sprite->setCrewWounded(sprite->getCrewWounded() + thresholdDelta(before, after, 50));
}

// ---- Single members

void KVCrewCondition::loseCrewSpirit(int characterId, int amount) {
    KVEGameCharacterModel* target = member(characterId);
    if (target == nullptr) {
        return;
    }
    // Read before the change, since the counters need the old value as well as the new one.
    const int before = target->getSpirit();
    // A result of 0 ends the call with no database write and no change to the counters.
    if (target->loseSpirit(amount, GameCrewDice::shared()) == 0) {
        return;
    }
    map.getGameDb()->updateCharacterSpirit(characterId, target->getSpirit());
    spiritChanged(ship(), before, target->getSpirit());
}

// Morale code 59 holds a gain at 80 (never above the member's maximum, and a
// gain never lowers spirit); like every other gain it is stored.
void KVCrewCondition::raiseCrewSpirit(int characterId, int amount, bool shared) {
    KVEGameCharacterModel* target = member(characterId);
    if (target == nullptr) {
        return;
    }
    const int before = target->getSpirit();
    switch (moraleCodeOf(target)) {
    case kMoraleHalfWhileLow:
        // The halving is integer division: at spirit 49 a gain of 5 becomes 2, and a gain of 1
        // becomes 0 and is dropped below.
        amount = before <= 49 ? amount / 2 : amount;
        break;
    case kMoraleShares:
        // The shared flag stops a chain: the mate is raised with shared set, so a mate with this
        // same code passes nothing on. The target still receives the full amount afterwards.
        if (!shared) {
            KVEGameCharacterModel* mate = ship()->pickRandomCrew(true);
            if (mate != nullptr) {
                raiseCrewSpirit(mate->getGameCharacterId(), amount, true);
            }
        }
        break;
    case kMoraleCapsAt80:
        // From spirit 75 a gain of 10 is cut to 5. From 90 the difference is negative, so the max
        // turns it into 0 and the member stays at 90.
        if (before + amount >= kSpiritCeiling59 + 1) {
            amount = std::max(kSpiritCeiling59 - before, 0);
        }
        break;
    case kMoraleDoubles:
        amount *= 2;
        break;
    case kMoraleMayRefuse:
        amount = randomCoin() ? 0 : amount;
        break;
    default:
        break;
    }
    if (amount == 0) {
        return;
    }
    target->restoreSpirit(amount);
    map.getGameDb()->updateCharacterSpirit(characterId, target->getSpirit());
    // The spirit is read back from the model, not computed as before plus amount, so the counter
    // follows what restoreSpirit really did.
    spiritChanged(ship(), before, target->getSpirit());
}

// Health and spirit are stored together (a heavy hit also costs spirit);
// only the health counter follows.
void KVCrewCondition::damageCrewHealth(int characterId, int amount) {
    KVEGameCharacterModel* target = member(characterId);
    if (target == nullptr) {
        return;
    }
    const int before = target->getHealth();
    // A member brought to 0 health is just stored here. Resolving a fatality or reviving the
    // member is what woundRandomCrew does.
    target->takeDamage(amount, GameCrewDice::shared());
    map.getGameDb()->updateCharacterHealthSpirit(target);
    healthChanged(ship(), before, target->getHealth());
}

void KVCrewCondition::healCrew(int characterId, int amount) {
    KVEGameCharacterModel* target = member(characterId);
    if (target == nullptr) {
        return;
    }
    const int before = target->getHealth();
    target->heal(amount);
    map.getGameDb()->updateCharacterHealth(characterId, target->getHealth());
    healthChanged(ship(), before, target->getHealth());
}

// Needs a non-null target. The return is the amount after morale, which can be 0 or double what
// was asked.
int KVCrewCondition::awardExperience(KVEGameCharacterModel* target, int amount) {
    amount = experienceAfterMorale(moraleCodeOf(target), amount);
    if (amount >= 1) {
        target->setExperience(target->getExperience() + amount);
        // The database call takes the gain while the model is set to the new total, so both must
        // use the amount after morale.
        map.getGameDb()->addCharacterExperience(target->getGameCharacterId(), amount);
    }
    return amount;
}

int KVCrewCondition::giveCrewXp(int characterId, int amount) {
    if (KVEGameCharacterModel* target = member(characterId)) {
        awardExperience(target, amount);
    }
    map.refreshShipJobs();
    // Returns the amount asked for, even if morale changed it or no member was found.
    return amount;
}

// ---- Random members

void KVCrewCondition::reviveKnockedOut(KVEGameCharacterModel* target) {
    // Health is set outright before the healing is added. With fortitude 10, a roll of 4 and a
    // medical rating of 2, health starts at 19 and heal is then asked for 6 more.
    target->setHealth(target->getAttFortitude() + randomFrom1(10) + 5);
    target->setSpirit(target->getAttResilience() + randomFrom1(15) + 25);
    target->heal(3 * ship()->getComponentSummary()->getMedicalRating());
    map.getGameDb()->updateCharacterHealthSpirit(target);
}

void KVCrewCondition::woundRandomCrew(int count, int amount, bool randomize) {
    int deaths = 0;
    for (int i = 0; i < count; ++i) {
        KVEGameCharacterModel* target = randomMember();
        if (target == nullptr) {
            break;
        }
        // Noted before the hit, so that the check at the end of the loop does not need the target
        // once a fatality has been resolved.
        const bool captainHit = target->getCrewTypeId() == KVCrewTypeCaptain;
        // With randomize set, each pick rolls its own damage and amount is the upper bound.
        const int damage = randomize ? randomFrom1(amount) : amount;
        target->takeDamage(damage, GameCrewDice::shared());
        // Three outcomes: a survivor is stored, a member at 0 goes to the fatality handling if the
        // save has a defeat mode, and with defeat mode 0 the member is revived instead.
        if (target->getHealth() > 0) {
            map.getGameDb()->updateCharacterHealthSpirit(target);
        } else if (map.getGameData()->getDefeatMode() != 0) {
            deaths += map.resolveCrewFatality(target);
        } else {
            reviveKnockedOut(target);
        }
        // A hit on the captain ends the round, whatever picks are left, so one call strikes the
        // captain at most once.
        if (captainHit) {
            break;
        }
    }
    // A death calls for rebuilding the jobs, since the crew itself has changed; otherwise a
    // refresh is enough.
    if (deaths > 0) {
        map.rebuildShipJobs();
    } else {
        map.refreshShipJobs();
    }
}

// Takes count before amount, while raiseLowestSpirit takes amount before count. Both are int, so a
// swapped call still compiles. The ranked mode needs a ship on the map; the random mode without
// one heals nobody.
int KVCrewCondition::healMostWounded(int count, int amount, bool mostWoundedFirst) {
    int healed = 0;
    if (mostWoundedFirst) {
        std::vector<KVEGameCharacterModel*> hurt;
        for (KVEGameCharacterModel* each : crewMembers(ship()->getCrew())) {
            if (each->getHealth() < each->getMaxHealth()) {
                hurt.push_back(each);
            }
        }
        // Ranks by share of maximum health: 35 of 70 comes before 30 of 40. Without the float
        // casts the integer division would turn such shares into 0. The stable sort keeps crew
        // order among equals.
        std::stable_sort(hurt.begin(), hurt.end(), [](KVEGameCharacterModel* a, KVEGameCharacterModel* b) {
            return static_cast<float>(a->getHealth()) / static_cast<float>(a->getMaxHealth()) <
                   static_cast<float>(b->getHealth()) / static_cast<float>(b->getMaxHealth());
        });
        const int n = std::min(count, static_cast<int>(hurt.size()));
        for (int i = 0; i < n; ++i, ++healed) {
            hurt[i]->heal(amount);
            map.getGameDb()->updateCharacterHealthSpirit(hurt[i]);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            KVEGameCharacterModel* target = randomMember();
            if (target == nullptr) {
                break;
            }
            // A pick that lands on a healthy member is spent without healing, so the result can be
            // lower than count.
            if (target->getHealth() < target->getMaxHealth()) {
                target->heal(amount);
                map.getGameDb()->updateCharacterHealthSpirit(target);
                ++healed;
            }
        }
    }
    map.refreshShipJobs();
    return healed;
}

int KVCrewCondition::raiseLowestSpirit(int amount, int count, bool lowestFirst) {
    int raised = 0;
    if (lowestFirst) {
        std::vector<KVEGameCharacterModel*> low;
        for (KVEGameCharacterModel* each : crewMembers(ship()->getCrew())) {
            if (each->getSpirit() < each->getMaxSpirit()) {
                low.push_back(each);
            }
        }
        // Ranks by the spirit value itself, not by its share of the maximum: 30 of 40 comes before
        // 35 of 100.
        std::stable_sort(low.begin(), low.end(), [](KVEGameCharacterModel* a, KVEGameCharacterModel* b) {
            return a->getSpirit() < b->getSpirit();
        });
        const int n = std::min(count, static_cast<int>(low.size()));
        for (int i = 0; i < n; ++i, ++raised) {
            // Ranked members are restored directly, without the morale codes that raiseCrewSpirit
            // applies.
            low[i]->restoreSpirit(amount);
            map.getGameDb()->updateCharacterHealthSpirit(low[i]);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            KVEGameCharacterModel* target = randomMember();
            if (target == nullptr) {
                break;
            }
            if (target->getSpirit() < target->getMaxSpirit()) {
                map.raiseCrewSpirit(target->getGameCharacterId(), amount, false);
                ++raised;
            }
        }
    }
    map.refreshShipJobs();
    return raised;
}

int KVCrewCondition::loseSpiritRandomCrew(int amount, int count) {
    int lost = 0;
    for (int i = 0; i < count; ++i) {
        KVEGameCharacterModel* target = randomMember();
        if (target == nullptr) {
            break;
        }
        const int before = target->getSpirit();
        map.loseCrewSpirit(target->getGameCharacterId(), amount);
        // Adds up the points really lost, not the members hit: if a loss of 10 takes just 4 from a
        // member, 4 is added.
        lost += before - target->getSpirit();
    }
    map.refreshShipJobs();
    return lost;
}

// The amount is given per pick and is not split between the picks.
int KVCrewCondition::giveXpToRandomCrew(int amount, int picks) {
    if (picks < 1) {
        return 0;
    }
    // The scale is applied once and the fraction cut off: 7 at a scale of 1.5 gives 10 per pick.
    // If less than 1 is left, nobody is picked and the jobs are not refreshed.
    const int each = static_cast<int>(amount * map.getGameData()->getXpScale());
    if (each < 1) {
        return 0;
    }
    int total = 0;
    for (int i = 0; i < picks; ++i) {
        KVEGameCharacterModel* target = randomMember();
        if (target == nullptr) {
            break;
        }
        total += awardExperience(target, each);
    }
    map.refreshShipJobs();
    return total;
}

// ---- Death's door

int KVCrewCondition::crewTraitBonus(int characterId) {
    // Returns the whole survival chance, not just the part from traits, and may remove the lucky
    // trait for good. Use deathSaveChance to ask for the figure without that side effect.
    return survivalChance(characterId, true);
}

int KVCrewCondition::deathSaveChance(int characterId) {
    return survivalChance(characterId, false);
}

int KVCrewCondition::survivalChance(int characterId, bool mayUseUpLuck) {
    // An unknown member gets the bare base chance. For a known one, base 30 and resilience 12 with
    // traits 2 and 145 give 30 + 12 + 25 - 10 = 57. The sum is not clamped, so it can pass 100 or
    // fall below 0.
    int chance = map.getGameData()->getBaseDeathChance();
    KVEGameCharacterModel* target = member(characterId);
    if (target == nullptr) {
        return chance;
    }
    chance += target->getAttResilience();
    engine::CCArray* traits =
        map.getGameDb()->readSingleGameCharacterTraitsByAction(kSurvivalActionType, target->getId());
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        switch (trait->getTraitId()) {
        case 2:
        case 137:
            chance += 25;
            break;
        case 15:
            chance += 5;
            break;
        case 94:
            chance -= 25;
            break;
        case 138:
            chance += 50;
            break;
        case 145:
            chance -= 10;
            break;
        case kLuckyTrait:
            // The bonus is added before the luck may be used up, so it still counts in the call
            // that removes it.
            chance += 25;
            if (mayUseUpLuck) {
                useUpLuck(target, trait);
            }
            break;
        default:
            break;
        }
    }
    return chance;
}

// Late in a career a brush with death may use the luck up.
void KVCrewCondition::useUpLuck(KVEGameCharacterModel* target, KVEGameCharacterTraitModel* trait) {
    // Turn 1001 is the first on which luck can run out.
    if (map.getGameData()->getTurn() < 1001) {
        return;
    }
    const int roll = randomBelow(100);
    // Rolls of 0 to 24 use the luck up, 25 chances in 100.
    if (roll > 24) {
        return;
    }
    map.getGameDb()->deleteGameCharacterTrait(trait->getId());
    // The member's own list is cleared too, or the trait would stay in memory after its row was
    // deleted. The loop runs until findTrait finds no more of them.
    while (KVEGameCharacterTraitModel* held = target->findTrait(kLuckyTrait)) {
        target->getTraits()->removeObject(held);
    }
}

int KVCrewCondition::recoverItem(int itemId, int kind) {
    // 0 marks an empty slot.
    if (itemId == 0) {
        return 0;
    }
    KWGDataDb* data = map.getDataDb();
    KWGGameDb* game = map.getGameDb();
    if (kind == kWeaponItem) {
        KVEWeaponModel* weapon = data->readWeapon(itemId);
        // An item id with no data row shows as id -1. Weapons and armor below group 100 are not
        // returned to the stores; gear has no such limit.
        if (weapon->getId() == -1 || weapon->getGroupId() < kSpecialGearGroup) {
            return 0;
        }
        KVEGameWeaponModel* stored = KVEGameWeaponModel::create();
        stored->setItemId(weapon->getId());
        stored->setItemQty(1);
        game->insertGameWeapon(stored);
    } else if (kind == kArmorItem) {
        KVEArmorModel* armor = data->readArmor(itemId);
        if (armor->getId() == -1 || armor->getGroupId() < kSpecialGearGroup) {
            return 0;
        }
        KVEGameArmorModel* stored = KVEGameArmorModel::create();
        stored->setItemId(armor->getId());
        stored->setItemQty(1);
        game->insertGameArmor(stored);
    } else {
        KVEGearModel* gear = data->readGear(itemId);
        if (gear->getId() == -1) {
            return 0;
        }
        KVEGameGearModel* stored = KVEGameGearModel::create();
        stored->setItemId(gear->getId());
        stored->setItemQty(1);
        game->insertGameGear(stored);
    }
    return 1;
}

int KVCrewCondition::recoverCrewGear(int characterId) {
    KVEGameCharacterModel* target = member(characterId);
    if (target == nullptr) {
        return 0;
    }
    // The result is the number of items stored, 0 to 5. The member's slots are not emptied here,
    // so a second call would store the same items again.
    return recoverItem(target->getWeapon1Id(), kWeaponItem) + recoverItem(target->getWeapon2Id(), kWeaponItem) +
           recoverItem(target->getArmorId(), kArmorItem) + recoverItem(target->getMove1Id(), kGearItem) +
           recoverItem(target->getMove2Id(), kGearItem);
}

// ---- The HUD's event list

void KVCrewCondition::postLogEvent(KVEShipsLogModel* entry, bool now) {
    if (entry == nullptr) {
        return;
    }
    // The experience is handed out before the entry is posted, because its text quotes the total.
    if (entry->getEntryTypeId() == kAwardEntryKind) {
        const int xp = halfPlusRandomHalf(12);
        const int total = giveXpToRandomCrew(xp, 25);
        // The total is what the picks received after scale and morale, not 25 times xp. The new
        // text is built on the old, so posting the same entry twice would add the sentence, and
        // the experience, twice.
        entry->setDetail(rowFormat("%s Gained %d XP, spread across 25 crew.", entry->getDetail().c_str(), total));
        entry->setXpCrew(25);
    }
    map.postHudEventEntry(entry, now);
}

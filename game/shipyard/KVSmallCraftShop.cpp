/*
 * Sells small craft into one hangar compartment of the served ship and buys the docked one back.
 * load must run first: it fills the catalogue, the hangar record, the docked craft and the price
 * factor that the other methods read. offered and sort then prepare rows for display, while
 * mayPurchase gathers the conditions of a sale. purchase and sellDocked write to the save and
 * afterwards bring the docked craft and the ship sprites' craft lists up to date.
 */
#include "game/shipyard/KVSmallCraftShop.h"

#include <algorithm>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCString.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVESmallCraftModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/KVEShipsLogModel.h"

namespace {

constexpr int kCraftContactKind = 40;
constexpr int kCraftTalentAction = 111;
constexpr int kCraftScoreType = 46;
// A type that asks for an economy, military or starport rating above this is dropped from the
// catalogue on loading, so no filter key can bring it back.
constexpr int kCraftCatalogueLimit = 30;
constexpr int kCraftFactionLimit = 49;

KVESmallCraftModel* craftTypeAt(engine::CCArray* types, unsigned int i) {
    return static_cast<KVESmallCraftModel*>(types->objectAtIndex(i));
}

// The craft kind a kind key names; 0 for other keys.
int craftKindOfKey(int key) {
    // The results are compared with a type's getCraftTypeId. offered also relies on 0 to tell that
    // a key is not a kind key.
    switch (key) {
    case KVSmallCraftShop::kBomberKey:
        return 2;
    case KVSmallCraftShop::kInterdictorKey:
        return 1;
    case KVSmallCraftShop::kShuttleKey:
        return 3;
    default:
        return 0;
    }
}

// Retains the new value before releasing the old one, so storing the object a slot already holds
// cannot free it in between. A null value just empties the slot.
template <class T>
void craftSetRetained(T*& slot, T* value) {
    if (value != nullptr) value->retain();
    if (slot != nullptr) slot->release();
    slot = value;
}

}  // namespace

// Only stores its arguments and takes no retain, so the map, the zone and the served ship must
// outlive the shop.
KVSmallCraftShop::KVSmallCraftShop(KVRegionMap* regionMap, KVZoneDelegate* zone, KVMapShipSprite* servedShip,
                                   int compartmentId)
    : m_map(regionMap), m_zone(zone), m_servedShip(servedShip), m_compartmentId(compartmentId) {}

KVSmallCraftShop::~KVSmallCraftShop() {
    craftSetRetained<engine::CCArray>(m_catalogue, nullptr);
    craftSetRetained<KVEGameSmallCraftModel>(m_dockedCraft, nullptr);
    craftSetRetained<KVEShipDeckCompartmentModel>(m_hangar, nullptr);
    craftSetRetained<KVETalentModel>(m_discountTalent, nullptr);
}

void KVSmallCraftShop::load() {
    KWGGameDb* db = m_map->getGameDb();
    engine::CCArray* catalogue = db->readSmallCrafts();
    if (catalogue == nullptr) catalogue = engine::CCArray::create();
    // Walks from the end, so a removal disturbs only positions that were already checked and no
    // type is skipped.
    for (int i = static_cast<int>(catalogue->count()) - 1; i >= 0; --i) {
        KVESmallCraftModel* type = craftTypeAt(catalogue, static_cast<unsigned int>(i));
        if (type->getFactionId() > kCraftFactionLimit || type->getMinEcon() > kCraftCatalogueLimit ||
            type->getMinMil() > kCraftCatalogueLimit || type->getMinZore() > kCraftCatalogueLimit) {
            catalogue->fastRemoveObjectAtIndex(static_cast<unsigned int>(i));
        }
    }
    craftSetRetained(m_catalogue, catalogue);
    craftSetRetained(m_hangar, db->readShipDeckCompartment(m_compartmentId));
    readDockedCraft();
    // Weapons are read after the pruning, so no query is spent on types that were dropped.
    for (unsigned int i = 0; i < m_catalogue->count(); ++i) {
        KVESmallCraftModel* type = craftTypeAt(m_catalogue, i);
        type->setWeapon(db->readShipWeapon(type->getShipWeaponId()));
    }
    computeDiscounts();
}

// Reads the compartment's craft from the save again and replaces the held record. Callers use it
// whenever the held one may be out of date, as before and after a purchase.
void KVSmallCraftShop::readDockedCraft() {
    KWGGameDb* db = m_map->getGameDb();
    KVEGameSmallCraftModel* craft = db->readGameSmallCraft(m_servedShip->getShip()->getId(), m_compartmentId);
    craft->setWeapon(db->readShipWeapon(craft->getShipWeaponId()));
    craftSetRetained(m_dockedCraft, craft);
}

// A held record alone does not mean the hangar is taken: one with an id below 1 counts as empty
// too.
bool KVSmallCraftShop::isHangarEmpty() const {
    return m_dockedCraft == nullptr || m_dockedCraft->getId() < 1;
}

// Starts again from factor 1 and no talent, so repeated calls do not pile up discounts. The
// percentages are added, not multiplied: a contact's 5 and a talent's 20 give 1 - 0.05 - 0.20 =
// 0.75. Without a usable talent the contact's part still stands.
void KVSmallCraftShop::computeDiscounts() {
    m_priceFactor = 1.0f;
    m_talentDiscount = 0;
    craftSetRetained<KVETalentModel>(m_discountTalent, nullptr);
    const int contact = contactPercent();
    if (contact > 0) {
        m_priceFactor = m_priceFactor + static_cast<float>(contact) / -100.0f;
    }
    KVMapShipSprite* active = m_map->getShipSprite();
    KVETalentModel* talent = m_map->getGameDb()->readTalentUsableRandom(m_map->getGameData()->getTurn(),
                                                                        kCraftTalentAction, active->getShip()->getId());
    if (talent == nullptr || talent->getId() == -1 || talent->getResultType() != 1) {
        return;
    }
    // The holder is looked up on the active ship, for which the talent was read, and not on the
    // served ship, which may be another sprite.
    KVEGameCharacterModel* holder = active->findCrewMember(talent->getGameCharacterId());
    if (holder == nullptr) {
        return;
    }
    // Kept only once the holder is found, so a non-null talent means that its discount is part of
    // the price factor. purchase relies on this when it marks the talent as used.
    craftSetRetained(m_discountTalent, talent);
    // The flat 10 comes on top of the skill: skill 0 gives 10 percent, skill 8 gives 18.
    m_talentDiscount = holder->getSkillByKey(talent->getSkillType()) + 10;
    m_priceFactor = m_priceFactor + static_cast<float>(m_talentDiscount) / -100.0f;
}

int KVSmallCraftShop::contactPercent() const {
    return m_zone->contactDiscountPercent(kCraftContactKind);
}

std::string KVSmallCraftShop::talentHolderName() const {
    if (m_discountTalent == nullptr) return "";
    KVEGameCharacterModel* holder = m_map->getShipSprite()->findCrewMember(m_discountTalent->getGameCharacterId());
    return holder != nullptr ? holder->getDisplayName() : "";
}

// The fraction is cut off: a cost of 999 at factor 0.75 is 749.25 and becomes 749. Discounts of
// more than 100 percent together make the price negative, which both mayPurchase and purchase
// refuse.
int KVSmallCraftShop::price(KVESmallCraftModel* type) const {
    return static_cast<int>(m_priceFactor * static_cast<float>(type->getCost()));
}

// Lists the required minimums that are not met, not the gap to them. With economy 3 where 5 is
// needed and no rank where 4 is needed, it answers "5 Economy, Rank 4". An empty answer means the
// minimums are met, and mayPurchase tests for just that.
std::string KVSmallCraftShop::ratingShortfall(KVESmallCraftModel* type) const {
    KVEMapZoneModel* zone = m_zone->getZone();
    KVECharacterRankModel* rank = m_zone->getFactionRank();
    const int rankValue = rank != nullptr ? rank->getRank() : 0;
    std::string missing;
    auto add = [&missing](bool lacking, const char* format, int value) {
        if (lacking) missing += engine::CCString::createWithFormat(format, value)->getCString();
    };
    add(m_zone->effectiveStarportRating() < type->getMinZore(), "%d Starport, ", type->getMinZore());
    add(zone->getEconRating() < type->getMinEcon(), "%d Economy, ", type->getMinEcon());
    add(zone->getMilitaryRating() < type->getMinMil(), "%d Military, ", type->getMinMil());
    add(rankValue < type->getMinRank(), "Rank %d, ", type->getMinRank());
    // Each entry ends with a comma and a space, so the last two characters are cut when there is
    // an entry at all.
    return missing.size() >= 2 ? missing.substr(0, missing.size() - 2) : missing;
}

// Faction 0 belongs to no one in particular and is sold in any zone.
bool KVSmallCraftShop::soldHere(KVESmallCraftModel* type) const {
    return type->getFactionId() == 0 || type->getFactionId() == m_zone->getZone()->getFactionId();
}

// The null test must stay first, since the later conditions read from the type.
bool KVSmallCraftShop::mayPurchase(KVESmallCraftModel* type) const {
    return type != nullptr && isHangarEmpty() && ratingShortfall(type).empty() && soldHere(type) && price(type) >= 0 &&
           static_cast<float>(type->getCost()) * m_priceFactor <= static_cast<float>(m_map->getGameData()->getMoney());
}

// Filters a copy, so the catalogue stays whole for the next set of keys. Keys of one group widen
// the choice, as two kind keys show both kinds, while the groups narrow each other: a type must
// pass minimums, faction, kind and exact match together.
engine::CCArray* KVSmallCraftShop::offered(const std::set<int>& keys) const {
    engine::CCArray* shown = engine::CCArray::create();
    shown->addObjectsFromArray(m_catalogue);
    KVEMapZoneModel* zone = m_zone->getZone();
    KVECharacterRankModel* rank = m_zone->getFactionRank();
    const int rankValue = rank != nullptr ? rank->getRank() : 0;
    bool factionKeySet = false;
    bool kindKeySet = false;
    for (int key : keys) {
        // Keys 21 to 32 stand for factions 1 to 12, the key being the faction id plus 20.
        factionKeySet = factionKeySet || (key >= 21 && key <= 32);
        kindKeySet = kindKeySet || craftKindOfKey(key) != 0;
    }
    const int dockedKind = m_dockedCraft != nullptr ? m_dockedCraft->getCraftTypeId() : 0;
    for (int i = static_cast<int>(shown->count()) - 1; i >= 0; --i) {
        KVESmallCraftModel* type = craftTypeAt(shown, static_cast<unsigned int>(i));
        bool drop = false;
        // The same four minimums as in ratingShortfall. Ignoring them here only lists the type;
        // mayPurchase still refuses it.
        if (keys.count(kIgnoreMinimumsKey) == 0) {
            drop = type->getMinEcon() > zone->getEconRating() ||
                   type->getMinZore() > m_zone->effectiveStarportRating() ||
                   type->getMinMil() > zone->getMilitaryRating() || type->getMinRank() > rankValue;
        }
        const int faction = type->getFactionId();
        const bool foreign = faction != 0 && faction != zone->getFactionId();
        const bool factionMatch = keys.count(kAnyFactionKey) != 0 || keys.count(faction + 20) != 0;
        bool kindMatch = false;
        for (int key : keys) kindMatch = kindMatch || (craftKindOfKey(key) == type->getCraftTypeId());
        const bool exactMismatch = keys.count(kExactMatchKey) != 0 && type->getCraftTypeId() != dockedKind;
        // Without faction keys, home and faction 0 types pass and foreign ones drop. Once a
        // faction key is set, home types need a match too: in a zone of faction 3, key 25 keeps
        // faction 5 and drops faction 3, unless the any-faction key is also set.
        drop = drop || exactMismatch || ((foreign || factionKeySet) && !factionMatch) || (kindKeySet && !kindMatch);
        if (drop) shown->fastRemoveObjectAtIndex(static_cast<unsigned int>(i));
    }
    return shown;
}

// Reorders the given array in place. The comparison has to be a strict order, so equal rows must
// answer false both ways round.
void KVSmallCraftShop::sort(engine::CCArray* types, int sortKey) {
    std::vector<KVESmallCraftModel*> rows;
    for (unsigned int i = 0; types != nullptr && i < types->count(); ++i) rows.push_back(craftTypeAt(types, i));
    auto before = [sortKey](KVESmallCraftModel* a, KVESmallCraftModel* b) {
        switch (sortKey) {
        case 1:
            if (a->getCraftTypeId() != b->getCraftTypeId()) return a->getCraftTypeId() < b->getCraftTypeId();
            return a->getCost() < b->getCost();
        // Names in std::string's order, as the exchange lists sort them: byte by
        // byte with a prefix first, a strict order that std::sort needs.
        case 2:
            return a->getCraftName() < b->getCraftName();
        case 3:
            return b->getCraftName() < a->getCraftName();
        case 4:
            if (a->getCost() != b->getCost()) return a->getCost() > b->getCost();
            return a->getId() < b->getId();
        case 7:
            if (a->getFactionId() != b->getFactionId()) return a->getFactionId() > b->getFactionId();
            return a->getCost() > b->getCost();
        case 9:
            if (a->getMinRank() != b->getMinRank()) return a->getMinRank() > b->getMinRank();
            return a->getCost() > b->getCost();
        default:
            return false;
        }
    };
    // These keys leave the rows as they came. The comparison would call all rows equal, and
    // std::sort may shuffle equal rows.
    if (sortKey == 5 || sortKey == 6 || sortKey == 8) return;
    std::sort(rows.begin(), rows.end(), before);
    // A second array holds a reference to each type while the first is emptied. Without it, a type
    // owned only by that array would be freed and its pointer in rows would dangle.
    engine::CCArray* keep = engine::CCArray::create();
    keep->addObjectsFromArray(types);
    keep->retain();
    types->removeAllObjects();
    for (KVESmallCraftModel* row : rows) types->addObject(row);
    keep->release();
}

// A refusal answers false before anything is written. notice is set only when money is short; the
// other refusals leave it as it was.
bool KVSmallCraftShop::purchase(KVESmallCraftModel* type, std::string& notice) {
    if (type == nullptr) return false;
    const int cost = price(type);
    if (cost < 0) return false;
    KVXGameDataModel* data = m_map->getGameData();
    if (data->getMoney() < cost) {
        notice = "We cannot afford this new craft.";
        return false;
    }
    // The screen may be stale: the hangar and the rules are asked again.
    readDockedCraft();
    if (!mayPurchase(type)) {
        return false;
    }
    KWGGameDb* db = m_map->getGameDb();
    // The talent is marked as used this turn and logged here, while m_talentDiscount still holds
    // the percentage that was applied; computeDiscounts at the end overwrites it.
    if (m_discountTalent != nullptr) {
        db->updateTalentUsedTurn(data->getTurn(), m_discountTalent->getGameTalentId());
        KVEShipsLogModel* entry = KVEShipsLogModel::createTalentEntry(
            data->getTurn(),
            engine::CCString::createWithFormat("Purchased new craft with %d%% discount.", m_talentDiscount)
                ->getCString(),
            m_discountTalent, m_map->getDataDb()->readJobConfigName(m_discountTalent->getJobType(), false));
        m_zone->addHudEvent(entry);
    }
    data->setMoney(std::max(0, data->getMoney() - cost));
    db->updateGameDataPosition(data);
    // The new row ties the type to both the ship and the compartment, the same pair
    // readDockedCraft searches by.
    KVEGameSmallCraftModel* craft = KVEGameSmallCraftModel::create();
    craft->setShipCompartmentId(m_hangar->getId());
    craft->setSmallCraftTypeId(type->getId());
    craft->setGameShipId(m_servedShip->getShip()->getId());
    db->insertGameSmallCraft(craft);
    // The score counts purchases one by one and is stored before the awards are checked against
    // the new total.
    KVEGameScoreModel* score = db->readGameScore(kCraftScoreType);
    score->setScoreValue(score->getScoreValue() + 1);
    db->updateGameScore(score);
    m_map->checkAwards(score);
    m_zone->refreshZoneHeader();
    m_map->commitGame();
    // Reads the craft back so that the held record is the saved one and a sale can delete it by
    // its id. The discounts are worked out anew because the talent may have just been spent, which
    // changes the next price.
    readDockedCraft();
    refreshCraftLists();
    computeDiscounts();
    return true;
}

// Credits the craft's own sell value; the price factor plays no part in it.
bool KVSmallCraftShop::sellDocked() {
    if (isHangarEmpty()) return false;
    KVXGameDataModel* data = m_map->getGameData();
    data->setMoney(std::max(0, data->getMoney() + m_dockedCraft->sellValue()));
    m_map->getGameDb()->updateGameDataPosition(data);
    m_map->getGameDb()->deleteGameSmallCraft(m_dockedCraft->getId());
    // A blank record replaces the sold craft, so the shop no longer holds the id of a deleted row.
    craftSetRetained(m_dockedCraft, KVEGameSmallCraftModel::create());
    refreshCraftLists();
    return true;
}

// The active ship may be shown by a different sprite than the served one though both stand for the
// same ship id. Each sprite then gets a list from its own read, or one of them would go on showing
// the old craft.
void KVSmallCraftShop::refreshCraftLists() {
    const int shipId = m_servedShip->getShip()->getId();
    m_servedShip->setSmallCraft(m_map->getGameDb()->readGameSmallCrafts(shipId));
    KVMapShipSprite* active = m_map->getShipSprite();
    if (active != m_servedShip && active->getShip()->getId() == shipId) {
        active->setSmallCraft(m_map->getGameDb()->readGameSmallCrafts(shipId));
    }
}

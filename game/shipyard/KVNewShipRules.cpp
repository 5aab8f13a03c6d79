/*
 * Prices, vets and sells newly built hulls at a starport. The price factor has to be computed
 * first: it fixes the discount and the talent behind it, and pricing, checking and buying read
 * that stored result. The catalogue is loaded with each hull's unlock state, which the check
 * depends on, and can then be filtered and sorted for display. A purchase repeats the check, then
 * writes money, turn, ship, score and log before one commit. A preview puts a temporary ship into
 * the save and remembers its id so that it can be deleted again.
 */
#include "game/shipyard/KVNewShipRules.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCString.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/AwardTexts.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"

using engine::CCString;

namespace {

constexpr int kNewShipContactKind = 34;
constexpr int kNewShipTalentAction = 45;
constexpr int kNewShipScoreType = 6;
constexpr int kNewShipLogEntryType = 17;
constexpr int kNewShipFirstTurn = 35;
constexpr int kNewShipDamageLimit = 60;

KVEShipTypeModel* newShipHullAt(engine::CCArray* hulls, unsigned int i) {
    return static_cast<KVEShipTypeModel*>(hulls->objectAtIndex(i));
}

// Declared apart from the definition because GCC does not take the attribute in this position on a
// definition; with it the compiler checks the arguments against the format.
std::string newShipText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string newShipText(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

}  // namespace

KVNewShipRules::KVNewShipRules(KVRegionMap* regionMap, KVZoneDelegate* zone) : m_map(regionMap), m_zone(zone) {}

KVNewShipRules::~KVNewShipRules() {
    if (m_discountTalent != nullptr) m_discountTalent->release();
}

int KVNewShipRules::talentShare(int skill) {
    // Two skill points give one percent, rounded down, up to 10: skill 7 gives 3, skill 20 and
    // above give 10.
    return std::min(skill / 2, 10);
}

void KVNewShipRules::computePriceFactor() {
    // Starts over each time, so a second call does not stack discounts.
    m_priceFactor = 1.0f;
    if (m_discountTalent != nullptr) {
        m_discountTalent->release();
        m_discountTalent = nullptr;
    }
    const int contact = m_zone->contactDiscountPercent(kNewShipContactKind);
    if (contact >= 1) {
        // The discounts are subtracted one after the other, not multiplied: 10% from the contact
        // and 7% from the talent leave a factor of about 0.83.
        m_priceFactor = static_cast<float>(m_priceFactor + contact / -100.0);
    }
    KVMapShipSprite* active = m_map->getShipSprite();
    KVETalentModel* talent = m_map->getGameDb()->readTalentUsableRandom(
        m_map->getGameData()->getTurn(), kNewShipTalentAction, active->getShip()->getId());
    if (talent == nullptr || talent->getId() == -1 || talent->getResultType() != 1) {
        return;
    }
    // Stored before talentPercent runs, which reads this member. The reference is held so that
    // later checks and the purchase refer to the same talent; the next call or the destructor
    // releases it.
    m_discountTalent = talent;
    m_discountTalent->retain();
    m_priceFactor = static_cast<float>(m_priceFactor + talentPercent() / -100.0);
}

int KVNewShipRules::talentPercent() const {
    if (m_discountTalent == nullptr) return 0;
    KVEGameCharacterModel* holder = m_map->getShipSprite()->findCrewMember(m_discountTalent->getGameCharacterId());
    return holder != nullptr ? talentShare(holder->getSkillByKey(m_discountTalent->getSkillType())) : 0;
}

int KVNewShipRules::price(KVEShipTypeModel* hull) const {
    // The fraction is dropped: a factor of 0.75 makes a hull of 999 cost 749.
    return static_cast<int>(m_priceFactor * static_cast<float>(hull->getShipCost()));
}

engine::CCArray* KVNewShipRules::readCatalogue() {
    engine::CCArray* hulls = m_map->getDataDb()->readShipTypesForStart();
    if (hulls == nullptr) return engine::CCArray::create();
    for (unsigned int i = 0; i < hulls->count(); ++i) {
        KVEShipTypeModel* hull = newShipHullAt(hulls, i);
        hull->setComponentSummary(m_map->getDataDb()->readShipTypeComponentSummary(hull->getId()));
        // A negative unlock id means the hull needs none; otherwise the core database must return
        // a non-zero count. The check reads this flag, so the hulls it is given should come from
        // here.
        hull->setUnlocked(hull->getUnlockId() < 0 || m_map->getCoreDb()->countUnlock2(hull->getUnlockId()) != 0);
    }
    return hulls;
}

// Goes on after an obstacle instead of stopping, so the buyer can see several at once. The
// discount lines are information and leave purchasable alone.
KVNewShipRules::Verdict KVNewShipRules::check(KVEShipTypeModel* hull) const {
    Verdict verdict;
    verdict.price = price(hull);
    const std::string name = hull->getShipTypeName();
    const int contact = m_zone->contactDiscountPercent(kNewShipContactKind);
    if (contact > 0) {
        verdict.lines.push_back({newShipText("Our local ally %s is granting a %d%% discount on purchase.",
                                             m_zone->contactDiscountSource(kNewShipContactKind).c_str(), contact),
                                 "", kKVFontBodySmallWhite});
    }
    if (m_discountTalent != nullptr) {
        KVEGameCharacterModel* holder = m_map->getShipSprite()->findCrewMember(m_discountTalent->getGameCharacterId());
        verdict.lines.push_back({newShipText("%s's %s Talent is granting a %d%% discount on the purchase.",
                                             holder != nullptr ? holder->getDisplayName().c_str() : "",
                                             m_discountTalent->getTalentName().c_str(), talentPercent()),
                                 m_discountTalent->iconPath(), kKVFontBodySmallBlue});
    }
    const char* gold = kKVFontBodySmallGold;
    if (hull->getUnlockId() >= 0) {
        if (hull->isUnlocked()) {
            verdict.lines.push_back({newShipText("Unlocked by the \"%s\" Achievement", unlockName(hull->getUnlockId())),
                                     "icon_prop_unlock.png", gold});
        } else {
            verdict.lines.push_back({newShipText("Locked by the \"%s\" Unlock", unlockName(hull->getUnlockId())),
                                     "icon_prop_unlock.png", gold});
            verdict.purchasable = false;
        }
    }
    const int faction = hull->getFactionId();
    // Faction 0 skips both tests. A hull of faction 3 is refused at a faction 5 starport; at a
    // faction 3 one it still needs the rank, and a missing rank counts as too low.
    if (faction != 0 && faction != m_zone->getZone()->getFactionId()) {
        verdict.lines.push_back(
            {newShipText("%s are only constructed by %s starports.\n", name.c_str(), factionShortName(faction)),
             factionSmallBannerImage(faction), gold});
        verdict.purchasable = false;
    } else if (faction != 0) {
        KVECharacterRankModel* rank = m_zone->getFactionRank();
        if (rank == nullptr || rank->getRank() < hull->getMinRank()) {
            verdict.lines.push_back({newShipText("This %s-specific ship hull requires Rank %d to purchase.\n",
                                                 factionShortName(faction), hull->getMinRank()),
                                     "icon_prop_rank.png", gold});
            verdict.purchasable = false;
        }
    }
    if (m_map->getGameData()->getMoney() < verdict.price) {
        verdict.lines.push_back(
            {newShipText("Not enough credits to purchase a %s.\n", name.c_str()), "icon_prop_credits.png", gold});
        verdict.purchasable = false;
    }
    // A price below 0 (discounts above 100%) buys nothing.
    if (verdict.price < 0) {
        verdict.purchasable = false;
    }
    return verdict;
}

int KVNewShipRules::purchase(KVEShipTypeModel* hull) {
    // Checked again here, since money or rank may have changed after the screen was drawn; the
    // same stored factor gives the same price.
    if (hull == nullptr || !check(hull).purchasable) {
        return -1;
    }
    KWGGameDb* db = m_map->getGameDb();
    KVXGameDataModel* data = m_map->getGameData();
    const int paid = price(hull);
    // Marked with the turn of the purchase, so it has to come before the turn advances below.
    if (m_discountTalent != nullptr) {
        db->updateTalentUsedTurn(data->getTurn(), m_discountTalent->getGameTalentId());
    }
    data->setMoney(std::max(0, data->getMoney() - paid));
    // A purchase costs a turn and never leaves the game below turn 35: turn 10 jumps to 35, 34
    // goes to 35, and 35 goes to 36.
    data->setTurn(data->getTurn() < kNewShipFirstTurn ? kNewShipFirstTurn : data->getTurn() + 1);
    db->updateGameDataPosition(data);
    const int shipId = db->createShipDatabase(hull->getId(), -1, -1, hull->getShipTypeName().c_str());
    KVEMapZoneModel* zone = m_zone->getZone();
    db->updateShipMapZone(shipId, zone->getId());
    KVEGameScoreModel* score = db->readGameScore(kNewShipScoreType);
    score->setScoreValue(score->getScoreValue() + 1);
    db->updateGameScore(score);
    m_map->checkAwards(score);
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    KVERegionModel* region = m_map->getCurrentRegion();
    entry->setRegionId(region != nullptr ? region->getId() : -1);
    entry->setEntryTypeId(kNewShipLogEntryType);
    entry->setGameTurn(data->getTurn());
    const std::string money = formatMoney(paid);
    KVEMapPlanetModel* planet = m_zone->getPlanet();
    entry->setLogEntry(newShipText("Purchased a newly constructed %s for %s while at the %s Starport in the %s system.",
                                   hull->getShipTypeName().c_str(), money.c_str(), zone->getName().c_str(),
                                   planet != nullptr ? planet->getName().c_str() : ""));
    db->insertCaptainsLog(entry);
    m_zone->refreshZoneHeader();
    // Comes after the ship, score and log are written, so that the commit covers them.
    m_map->commitGame();
    return shipId;
}

KVMapShipSprite* KVNewShipRules::beginPreview(KVEShipTypeModel* hull) {
    // Removes an earlier preview first, as only one temporary id is remembered.
    endPreview();
    KWGGameDb* db = m_map->getGameDb();
    KWGDataDb* dataDb = m_map->getDataDb();
    // The sprite is filled from database reads, so a hull on show needs a real ship row even
    // though it has not been bought. endPreview must follow to remove it.
    const int tempId = db->createShipDatabase(hull->getId(), -1, -1, hull->getShipTypeName().c_str());
    KVMapShipSprite* sprite = KVMapShipSprite::create();
    KVEGameShipModel* row = db->readGameShip(tempId);
    sprite->setShip(row);
    sprite->setShipType(dataDb->readShipType(row->getShipTypeId()));
    KVEShipComponentModel* summary = db->readShipComponentSummary(tempId, kNewShipDamageLimit);
    sprite->setComponentSummary(summary);
    sprite->setEngine(dataDb->readShipEngine(summary->getShipEngineId()));
    sprite->setCompartments(db->readShipDeckCompartments(tempId));
    // A ship for sale has neither crew nor cargo, so none is read.
    sprite->setCrew(nullptr);
    sprite->refreshHook();
    sprite->applyShipLimits();
    sprite->resetShipEffects();
    sprite->setCargoTotal(0);
    sprite->setForSale(true);
    m_previewShipId = tempId;
    return sprite;
}

void KVNewShipRules::endPreview() {
    // An id of -1 means no preview, so a repeated call does nothing.
    if (m_previewShipId != -1) {
        m_map->getGameDb()->deleteGameShip(m_previewShipId);
        m_previewShipId = -1;
    }
}

int KVNewShipRules::massClassOfTag(int tag) {
    // Each class is an exact base mass, which filtered compares for equality; 0 marks a tag that
    // is no mass class.
    switch (tag) {
    case 47:
        return 2400;
    case 41:
        return 3400;
    case 42:
        return 5000;
    case 43:
        return 6000;
    case 44:
        return 7000;
    case 45:
        return 8000;
    case 46:
        return 9000;
    default:
        return 0;
    }
}

// Keeps the order of allShips and leaves that array as it is. Different kinds of tag narrow the
// result, while several faction or several mass tags widen it: 41 with 42 shows masses 3400 and
// 5000.
engine::CCArray* KVNewShipRules::filtered(engine::CCArray* allShips, const std::set<int>& tags, int zoneFaction,
                                          KVEShipTypeModel* activeType) {
    bool factionTag = false;
    std::set<int> massClasses;
    for (int tag : tags) {
        // Tags 21 to 32 stand for factions 1 to 12, the tag minus 20.
        factionTag = factionTag || (tag >= 21 && tag <= 32);
        if (massClassOfTag(tag) != 0) massClasses.insert(massClassOfTag(tag));
    }
    engine::CCArray* shown = engine::CCArray::create();
    for (unsigned int i = 0; allShips != nullptr && i < allShips->count(); ++i) {
        KVEShipTypeModel* hull = newShipHullAt(allShips, i);
        const int faction = hull->getFactionId();
        // With a faction tag set, each hull has to pass by tag, own and neutral ones too. In a
        // faction 3 zone, no tags show factions 0 and 3; tag 25 by itself shows faction 5 alone.
        const bool foreign = factionTag || (faction != 0 && faction != zoneFaction);
        const bool factionPasses = tags.count(kAnyFactionTag) != 0 || tags.count(faction + 20) != 0;
        if (foreign && !factionPasses) continue;
        if (tags.count(kCarrierTag) != 0 && hull->getMaxCraft() == 0) continue;
        // Without an active type nothing passes; otherwise both limits must be equal, not merely
        // large enough.
        if (tags.count(kCrewMatchTag) != 0 &&
            (activeType == nullptr || hull->getMaxLifeSupport() != activeType->getMaxLifeSupport() ||
             hull->getMaxOfficer() != activeType->getMaxOfficer())) {
            continue;
        }
        if (!massClasses.empty() && massClasses.count(hull->getBaseMass()) == 0) continue;
        shown->addObject(hull);
    }
    return shown;
}

void KVNewShipRules::sort(engine::CCArray* hulls, int mode) {
    std::vector<KVEShipTypeModel*> rows;
    for (unsigned int i = 0; hulls != nullptr && i < hulls->count(); ++i) {
        rows.push_back(newShipHullAt(hulls, i));
    }
    // Ties in mass or faction go to the dearer hull, ties in price to the heavier one. Both mass
    // modes do so: at mass 3400, a cost of 900 comes before 700.
    auto before = [mode](KVEShipTypeModel* a, KVEShipTypeModel* b) {
        switch (mode) {
        case kSortMassLow:
            if (a->getBaseMass() != b->getBaseMass()) return a->getBaseMass() < b->getBaseMass();
            return a->getShipCost() > b->getShipCost();
        case kSortMassHigh:
            if (a->getBaseMass() != b->getBaseMass()) return a->getBaseMass() > b->getBaseMass();
            return a->getShipCost() > b->getShipCost();
        case kSortPrice:
            if (a->getShipCost() != b->getShipCost()) return a->getShipCost() > b->getShipCost();
            return a->getBaseMass() > b->getBaseMass();
        // Names in std::string's order, as the exchange lists sort them: byte by
        // byte with a prefix first, a strict order that std::sort needs.
        case kSortNameAz:
            return a->getShipTypeName() < b->getShipTypeName();
        case kSortNameZa:
            return b->getShipTypeName() < a->getShipTypeName();
        case kSortFaction:
            if (a->getFactionId() != b->getFactionId()) return a->getFactionId() > b->getFactionId();
            return a->getShipCost() > b->getShipCost();
        // An unknown mode treats the rows as equal; std::sort is not stable, so they are not sure
        // to keep their order.
        default:
            return false;
        }
    };
    std::sort(rows.begin(), rows.end(), before);
    // The vector holds bare pointers, and emptying the array drops its references. This second
    // array keeps the hulls alive until they have been added back in order.
    engine::CCArray* keep = engine::CCArray::create();
    keep->addObjectsFromArray(hulls);
    keep->retain();
    hulls->removeAllObjects();
    for (KVEShipTypeModel* row : rows) hulls->addObject(row);
    keep->release();
}

/*
 * Lets one crew talent act on a trade and hands back the money it is worth, as extra revenue on a
 * sale or a reduction on a purchase. walkTalents offers the trade to the usable talents one after
 * another until one reports that it acted; the other effects, such as contacts, reputation and
 * intel records, are worth 0 money and are carried out on the spot. Each success goes through
 * fire, which marks the talent as used this turn and posts a log entry. The money itself is only
 * returned, so the caller has to book it.
 */
#include "game/market/KVTradeTalents.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/market/KVExchangeOwner.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/RumorTexts.h"
#include "rules/activity/KVMapGameActivity.h"

namespace {

constexpr int kXenoArtifactTalentAction = 37;
// Compared with >=, so a trade of exactly 50000 does not count as big.
constexpr int kBigDeal = 50001;
constexpr int kCharismaAttribute = 5;
constexpr int kContactIntroTalentType = 71;
constexpr int kContactsLearnedScore = 10;

// -1 stands for no ship, and the talent queries are still made with it.
int talentShipId(const KVExchangeContext& context) {
    KVMapShipSprite* ship = context.ship();
    return ship != nullptr && ship->getShip() != nullptr ? ship->getShip()->getId() : -1;
}

// Null when there is no ship; the helpers below accept that.
KVEGameCharacterModel* talentOwner(const KVExchangeContext& context, KVETalentModel* talent) {
    KVMapShipSprite* ship = context.ship();
    return ship != nullptr ? ship->findCrewMember(talent->getGameCharacterId()) : nullptr;
}

// A missing member counts as skill 0, which leaves the money talents with their base rate alone.
int talentSkill(KVEGameCharacterModel* member, KVETalentModel* talent) {
    return member != nullptr ? member->getSkillByKey(talent->getSkillType()) : 0;
}

int talentCharisma(KVEGameCharacterModel* member) {
    return member != nullptr ? member->getAttribute(kCharismaAttribute) : 0;
}

std::string memberName(KVEGameCharacterModel* member) {
    return member != nullptr ? member->getDisplayName() : std::string();
}

void appendTalents(engine::CCArray* into, engine::CCArray* talents) {
    if (talents != nullptr) {
        into->addObjectsFromArray(talents);
    }
}

}  // namespace

KVTradeTalents::KVTradeTalents(const KVExchangeContext& context) : m_context(context) {}

// Goods 51 and 61 get a talent of their own first. It is exempt from the threshold and ends the
// search when it fires; otherwise the sale falls through to the general talents.
int KVTradeTalents::applyToSale(int resourceId, int revenue) {
    if (resourceId == 51 || resourceId == 61) {
        KVETalentModel* talent = m_context.gameDb()->readTalentUsableRandom(m_context.turn(), kXenoArtifactTalentAction,
                                                                            talentShipId(m_context));
        if (talent != nullptr && talent->getId() != -1 && talent->getResultType() == 1) {
            const int skill = talentSkill(talentOwner(m_context, talent), talent);
            // A quarter of the revenue plus one percent per skill point: skill 25 on 10000 gives
            // 0.25 + 0.25 = 0.5, so 5000 extra.
            const int extra = static_cast<int>((static_cast<float>(skill) / 100.0f + 0.25f) * revenue);
            fire(talent, rowFormat("Raked in %s extra for xeno artifacts.", formatMoney(extra)), "", -1);
            return extra;
        }
    }
    if (revenue < kTalentThreshold) {
        return 0;
    }
    return walkTalents(revenue, false);
}

int KVTradeTalents::applyToPurchase(int total) {
    return total < kTalentThreshold ? 0 : walkTalents(total, true);
}

// Returns the money of the first talent that acts, or 0 when none does. A talent that fails its
// roll is not marked as used, and the next one gets its try, so one trade fires at most one talent
// from this walk.
int KVTradeTalents::walkTalents(int amount, bool purchase) {
    const bool blackMarket = m_context.isBlackMarket();
    const int shipId = talentShipId(m_context);
    engine::CCArray* talents = engine::CCArray::create();
    KWGGameDb* gameDb = m_context.gameDb();
    // The two reads are appended in turn, so every talent of action 94 or 95 is tried before those
    // of 38 or 36; the random order holds only within each read.
    appendTalents(talents, gameDb->readTalentsUsableRandomOrder(m_context.turn(), blackMarket ? 94 : 95, shipId));
    appendTalents(talents, gameDb->readTalentsUsableRandomOrder(m_context.turn(), blackMarket ? 38 : 36, shipId));
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        // A null entry ends the walk, while a row with id -1 is merely skipped.
        if (talent == nullptr) {
            break;
        }
        if (talent->getId() == -1) {
            continue;
        }
        // Success is reported apart from the money because contact and reputation talents act and
        // still return 0.
        bool acted = false;
        const int money = blackMarket ? tryBlackMarketTalent(talent, amount, purchase, &acted)
                                      : tryExchangeTalent(talent, amount, purchase, &acted);
        if (acted) {
            return money;
        }
    }
    return 0;
}

// The result type picks the effect, and a type without a case leaves acted false so that the walk
// goes on. Black markets have their own set in tryBlackMarketTalent, with higher base chances and
// rates for the effects both share.
int KVTradeTalents::tryExchangeTalent(KVETalentModel* talent, int amount, bool purchase, bool* acted) {
    KVEGameCharacterModel* member = talentOwner(m_context, talent);
    const int skill = talentSkill(member, talent);
    switch (talent->getResultType()) {
    case 1: {
        // A tenth of the amount plus one percent per skill point: skill 25 takes about 35 percent,
        // or some 3500 of 10000. The cast drops the fraction.
        const int money = static_cast<int>((static_cast<float>(skill) / 100.0f + 0.1f) * amount);
        fire(talent,
             rowFormat(purchase ? "Reduced price of trade by %s" : "Scored extra %s in trade profits",
                       formatMoney(money)),
             "", -1);
        *acted = true;
        return money;
    }
    case 4: {
        // Charisma 5 needs a roll under 15. The && matters: introduceContact changes the game, so
        // it must run only after the roll has succeeded.
        const int roll = randomFrom1(100);
        *acted = roll < talentCharisma(member) + 10 && introduceContact(talent);
        return 0;
    }
    case 8:
        *acted = raiseLocalContacts(talent);
        return 0;
    case 9:
        *acted = raiseFactionRep(talent, amount, skill);
        return 0;
    // The size test comes first, so a smaller trade creates no records and leaves the talent
    // unused.
    case 22:
        *acted = amount >= kBigDeal && gainIntelRecords(talent, amount, member, skill);
        return 0;
    default:
        return 0;
    }
}

int KVTradeTalents::tryBlackMarketTalent(KVETalentModel* talent, int amount, bool purchase, bool* acted) {
    KVEGameCharacterModel* member = talentOwner(m_context, talent);
    const int skill = talentSkill(member, talent);
    switch (talent->getResultType()) {
    case 1: {
        // The base is a fifth here instead of a tenth, so skill 25 takes about 45 percent.
        const int money = static_cast<int>((static_cast<float>(skill) / 100.0f + 0.2f) * amount);
        fire(talent,
             rowFormat(purchase ? "Reduced price of trade by %s" : "Scored extra %s in trade profits",
                       formatMoney(money)),
             "", -1);
        *acted = true;
        return money;
    }
    case 9: {
        // The reputation goes to the sponsoring contact by way of the owner, so without one the
        // talent does not act and stays usable.
        if (m_context.owner == nullptr) {
            return 0;
        }
        // A sale draws below the skill roll, a purchase keeps the roll.
        int rep = randomFrom1(skill);
        if (!purchase) {
            rep = randomBelow(rep);
        }
        // Keeps the gain at 2 or more even when the draws come out lower, as they can with little
        // skill.
        rep = std::max(rep, 2);
        m_context.owner->onChildAction(4, rep);
        fire(talent, rowFormat("Gained +%d Rep with our sponsoring contact", rep), "", -1);
        *acted = true;
        return 0;
    }
    case 4:
        // Only this talent type gets the plain introduction, with charisma + 30 to roll under. The
        // others go to learnIllicitContact, which makes its own roll and also asks for a big deal.
        if (talent->getTalentType() == kContactIntroTalentType) {
            const int roll = randomFrom1(100);
            *acted = roll < talentCharisma(member) + 30 && introduceContact(talent);
        } else {
            *acted = learnIllicitContact(talent, amount, member);
        }
        return 0;
    default:
        return 0;
    }
}

// Has the activity pick and introduce the contact, then reports it. False means nobody was found,
// so the talent is not used up.
bool KVTradeTalents::introduceContact(KVETalentModel* talent) {
    int faction = m_context.zoneFaction();
    // An independent zone borrows the faction of its quadrant. The value stays 0 when the map or
    // the current quadrant is not there.
    if (faction == 0 && m_context.regionMap != nullptr && m_context.regionMap->getCurrentQuadrant() != nullptr) {
        faction = m_context.regionMap->getCurrentQuadrant()->getFactionId();
    }
    KVEGameContactModel* contact = m_context.activity->introduceContact(faction, -1, false);
    if (contact == nullptr) {
        return false;
    }
    fire(talent, rowFormat("Learned of %s %s", factionShortName(contact->getFactionId()), contact->title().c_str()),
         rowFormat("While negotiating the trade deal, we learned of %s %s who resides on %s in the %s.",
                   contact->title().c_str(), contact->getDisplayName().c_str(), contact->getZoneName().c_str(),
                   contact->getQuadName().c_str()),
         talent->getGameCharacterId());
    return true;
}

bool KVTradeTalents::learnIllicitContact(KVETalentModel* talent, int amount, KVEGameCharacterModel* member) {
    // The amount is tested first, so a small deal draws no roll. Charisma 10 needs a roll under
    // 60.
    if (amount < kBigDeal || randomFrom1(100) >= talentCharisma(member) + 50) {
        return false;
    }
    KWGGameDb* gameDb = m_context.gameDb();
    // A coin toss decides between contact types 1 and 38. If the chosen type yields nobody, the
    // other is not tried.
    KVEGameContactModel* contact = gameDb->readGameContactRandomByType(randomCoin() ? 1 : 38);
    if (contact == nullptr || contact->getId() == -1) {
        return false;
    }
    // The contact is marked as known and saved before the place names are filled in; those are set
    // only on the object, for the log text below.
    contact->setCharacterKnows(1);
    gameDb->updateGameContact(contact);
    // A contact stores just its zone id, so the names are reached step by step: zone to planet to
    // quadrant. These rows are used without a null test, so they must exist in the save.
    KVEMapZoneModel* zone = gameDb->readMapZone(contact->getMapZoneId());
    KVEMapPlanetModel* planet = gameDb->readMapPlanetById(zone->getPlanetId());
    KVEMapQuadrantModel* quadrant = gameDb->readMapQuadrantByRegion(planet->getRegionId());
    contact->setZoneName(zone->getName());
    contact->setPlanetName(planet->getName());
    contact->setQuadName(quadrant->getName());
    // introduceContact leaves such bookkeeping to the activity, but this path marks the contact
    // itself and so raises the score of learned contacts here too.
    KVEGameScoreModel* score = gameDb->readGameScore(kContactsLearnedScore);
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    // The awards are checked against the score already raised. Without a map the contact and the
    // score are still saved.
    if (m_context.regionMap != nullptr) {
        m_context.regionMap->checkAwards(score);
        m_context.regionMap->refreshMapMarks();
    }
    fire(
        talent, rowFormat("Learned of %s %s", factionShortName(contact->getFactionId()), contact->title().c_str()),
        rowFormat("In our illicit dealings, we learned of %s %s who resides on %s in the %s.", contact->title().c_str(),
                  contact->getDisplayName().c_str(), contact->getZoneName().c_str(), contact->getQuadName().c_str()),
        talent->getGameCharacterId());
    return true;
}

// Every known contact in the zone gains as many points as the captain's permit rank with its
// faction: with permit 2, a contact at 7 goes to 9. The trade's size plays no part.
bool KVTradeTalents::raiseLocalContacts(KVETalentModel* talent) {
    KVECharacterRankModel* rank = m_context.zone->getFactionRank();
    const int permit = rank != nullptr ? rank->getPermit() : 0;
    // A permit of 0 would add nothing, so the talent is kept for another trade; the same goes for
    // independent zones.
    if (m_context.zoneFaction() == 0 || permit < 1) {
        return false;
    }
    KWGGameDb* gameDb = m_context.gameDb();
    engine::CCArray* contacts = gameDb->readGameContactsKnownByZone(m_context.zone->getZone()->getId());
    if (contacts == nullptr || contacts->count() == 0) {
        return false;
    }
    for (unsigned int i = 0; i < contacts->count(); ++i) {
        auto* contact = static_cast<KVEGameContactModel*>(contacts->objectAtIndex(i));
        contact->setContactRep(contact->getContactRep() + permit);
        gameDb->updateGameContact(contact);
    }
    auto* first = static_cast<KVEGameContactModel*>(contacts->objectAtIndex(0));
    // A single contact is named in the title, several are only counted.
    fire(talent,
         contacts->count() == 1
             ? rowFormat("Gained +%d Rep with %s", permit, first->getDisplayName().c_str())
             : rowFormat("Gained +%d Rep with %d local Contacts", permit, static_cast<int>(contacts->count())),
         "", -1);
    return true;
}

bool KVTradeTalents::raiseFactionRep(KVETalentModel* talent, int amount, int skill) {
    const int roll = randomFrom1(100);
    const int faction = m_context.zoneFaction();
    KVECharacterRankModel* rank = m_context.zone->getFactionRank();
    // Skill 30 needs a roll under 40. The faction and rank tests also guard the writes to rank
    // below.
    if (roll >= skill + 10 || faction == 0 || rank == nullptr) {
        return false;
    }
    // The division is in whole numbers: a trade of 20000 passes 8 to the random helper. The cap
    // holds the gain at 10 however large the trade is.
    const int rep = std::min(halfPlusRandomHalf(amount / 2500), 10);
    // The zone's own rank object is changed and then saved, so the zone and the save agree without
    // reloading.
    rank->addReputation(rep);
    m_context.gameDb()->updateCharacterRank(rank);
    fire(talent, rowFormat("Gained +%d Rep with %s", rep, factionShortName(faction)), "", -1);
    return true;
}

// The amount is left unnamed because the caller has already tested it against kBigDeal.
bool KVTradeTalents::gainIntelRecords(KVETalentModel* talent, int, KVEGameCharacterModel* member, int skill) {
    // 10 is the floor, not the cap: a roll of 4 gives 10 records, a roll of 23 gives 23.
    const int count = std::max(randomFrom1(skill), 10);
    int faction = m_context.zoneFaction();
    // An independent zone has no secrets of its own faction to offer, so one is drawn at random.
    if (faction == 0) {
        faction = randomFrom1(9);
    }
    KWGGameDb* gameDb = m_context.gameDb();
    KVEGameConflictModel* conflict = gameDb->readGameConflictRandomByFaction(faction);
    // The conflict is optional; without one the record is stored with conflict id 0 and the
    // shorter text is used.
    const bool withConflict = conflict != nullptr && conflict->getId() != -1;
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setTurnCreated(m_context.turn());
    // All the records gained go into one row that carries the count.
    record->setRecordCount(count);
    record->setFactionId(faction);
    record->setPlanetId(0);
    record->setConflictId(withConflict ? conflict->getId() : 0);
    gameDb->insertGameRecord(record);
    const std::string name = memberName(member);
    const std::string detail =
        withConflict ? rowFormat(
                           "%s's %s Talent has created %d Intel Records from mercantile intelligence that contain %s "
                           "secrets about the ongoing %s with %s.",
                           name.c_str(), talent->getTalentName().c_str(), count, factionName(faction),
                           conflictTypeName(conflict->getConflictType()), factionName(conflict->opponentOf(faction)))
                     : rowFormat("%s's %s Talent has gained %d %s Intel Records from mercantile intelligence.",
                                 name.c_str(), talent->getTalentName().c_str(), count, factionShortName(faction));
    fire(talent, rowFormat("Gained %d Intel Record from the trade", count), detail, talent->getGameCharacterId());
    return true;
}

// The route for talents that really acted: it always passes cooldown as true. A character id of -1
// leaves the entry without a crew member.
void KVTradeTalents::fire(KVETalentModel* talent, const std::string& title, const std::string& detail,
                          int characterId) {
    post(m_context, talent, title, detail, characterId, true);
}

// Works on the context passed in and not on m_context. With cooldown false it posts the entry and
// leaves the talent's used turn alone.
void KVTradeTalents::post(const KVExchangeContext& context, KVETalentModel* talent, const std::string& title,
                          const std::string& detail, int characterId, bool cooldown) {
    if (cooldown) {
        // The used turn is stored under the game talent id, which is a different getter from the
        // getId tested when talents are read.
        context.gameDb()->updateTalentUsedTurn(context.turn(), talent->getGameTalentId());
    }
    // Without a data database the job name is simply empty and the entry is still posted.
    const std::string job =
        context.dataDb() != nullptr ? context.dataDb()->readJobConfigName(talent->getJobType(), false) : "";
    KVEShipsLogModel* entry = KVEShipsLogModel::createTalentEntry(context.turn(), title, talent, job);
    // An empty detail or a character id of -1 leaves the entry as createTalentEntry made it.
    if (!detail.empty()) {
        entry->setDetail(detail);
    }
    if (characterId != -1) {
        entry->setCharacterId(characterId);
    }
    context.zone->addHudEvent(entry);
}

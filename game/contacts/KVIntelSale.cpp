/*
 * Turns an accepted offer into a finished sale and the lines that describe it. sell drives the
 * steps in a fixed order: the total is settled first, then money and score change, then conflicts
 * and linked contacts, and the standing comes last. Each conflict or linked contact touched raises
 * a running count, which earnStanding uses as one of the limits on the reward. Changes to
 * conflicts and linked contacts are written to the database here, while those to the buying
 * contact and the faction's Rep leave through sendEvent. The turn advances and the game is
 * committed after all of that.
 */
#include "game/contacts/KVIntelSale.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr int kSaleIntelScore = 28;
constexpr int kSaleScienceScore = 49;
// The total must be strictly above this for the trait event: 2500 sends nothing, 2501 sends it.
constexpr int kSaleDiscoveryAbove = 2500;
constexpr int kSaleRepAction = 82;
constexpr int kSaleTheoretician = 215;
constexpr int kSaleAncientCharter = 224;
constexpr int kSaleInfiltrator = 176;
constexpr int kSaleWarhawk = 178;
// The child events the contact screen applies.
constexpr int kSaleEventFactionRep = 2;
constexpr int kSaleEventInfluence = 3;
constexpr int kSaleEventPersonalRep = 4;
constexpr int kSaleEventTrait = 10;

// Leaves conflict null; scoreConflict fills it in afterwards for the lines that need one.
KVIntelSale::Line saleLine(const std::string& text, const char* icon, const char* font) {
    KVIntelSale::Line line;
    line.text = text;
    line.icon = icon;
    line.font = font;
    return line;
}

}  // namespace

// The record, contact and factionRank are used without a null test, and sendEvent must hold a
// callable, since calling an empty std::function throws. Each run pays out and commits, so it must
// run once per accepted sale.
std::vector<KVIntelSale::Line> KVIntelSale::sell(const Offer& offer) {
    std::vector<Line> lines;
    KWGGameDb* db = m_map->getGameDb();
    KVXGameDataModel* game = m_map->getGameData();
    KVEGameRecordModel* record = offer.record;
    // The record's faction decides which rules apply below; intelKind only picks the word printed
    // in the lines.
    const bool scientific = isXenoFaction(record->getFactionId());
    const int rc = record->getRecordCount();
    const char* word = offer.intelKind == 1 ? "Intel" : "Scientific Intel";
    // Runs before the turn is advanced further down, so the talent is marked with the turn on
    // which the sale began.
    if (offer.offerTalent != nullptr) db->updateTalentUsedTurn(game->getTurn(), offer.offerTalent->getGameTalentId());

    m_total = offer.offerPrice * rc;
    lines.push_back(saleLine("Record of Sale", "", kKVFontModalTitle));
    // The Sold line needs the final total, but captainTraitPrice may add its own line while
    // working that out. Keeping this index lets the Sold line go in ahead of the trait line.
    const std::size_t soldAt = lines.size();
    m_total = captainTraitPrice(offer, scientific, lines);
    lines.insert(lines.begin() + static_cast<long>(soldAt),
                 saleLine(rowFormat("Sold %d %s about %s for %s.", rc, word, factionShortName(record->getFactionId()),
                                    formatMoney(m_total)),
                          "", kKVFontBodySmallWhite));

    KVEGameScoreModel* score = db->readGameScore(scientific ? kSaleScienceScore : kSaleIntelScore);
    // The score counts units, not sales: a record of 12 units adds 12. It is stored before
    // checkAwards looks at it.
    score->setScoreValue(score->getScoreValue() + rc);
    db->updateGameScore(score);
    m_map->checkAwards(score);
    // Tests the total after the captain's trait: an offer worth 2200 stays silent, but with a 15%
    // trait it becomes 2530 and sends the event.
    if (m_total > kSaleDiscoveryAbove) offer.sendEvent(kSaleEventTrait, 0);
    const int money = game->getMoney() + m_total;
    game->setMoney(money > 0 ? money : 0);

    // Units past 20 add nothing to conflict points or to the linked contacts' change, though they
    // are still paid for and scored.
    const int m20 = std::min(rc, 20);
    const float s = static_cast<float>(offer.influencePercent) / 100.0f;
    // Two separate rolls on the unit count start the total; every conflict and linked contact
    // touched then adds 1. Rolls of 3 and 5 with two conflicts and one contact give 11.
    int count = randomFrom1(rc);
    count += randomFrom1(rc);
    // Whole-number steps: 10 units give 10 / 3 = 3, and at 150 percent 4.5 is cut to 4 before the
    // roll. It is rolled once, so all linked contacts move by the same requested amount.
    const int linkChange = halfPlusRandomHalf(static_cast<int>(s * static_cast<float>(m20 / 3)));
    count += scoreConflicts(offer, scientific, m20, lines);
    count += changeLinkedContacts(offer, linkChange, lines);
    earnStanding(offer, scientific, count, lines);

    // The sale costs one turn, and a turn below 34 is first lifted to 34: turn 10 becomes 35, turn
    // 120 becomes 121.
    game->setTurn(std::max(game->getTurn(), 34) + 1);
    db->updateGameDataPosition(game);
    db->deleteGameRecord(record->getId());
    // Comes after the score, conflicts, linked contacts, turn and deletion, so one commit covers
    // them all.
    m_map->commitGame();
    return lines;
}

// At most one of the captain's traits raises the price.
int KVIntelSale::captainTraitPrice(const Offer& offer, bool scientific, std::vector<Line>& lines) {
    KVEGameCharacterModel* captain = m_map->getShipSprite()->getCaptain();
    int total = m_total;
    // Without a captain the price stays as offered and no trait line is added.
    if (captain == nullptr) return total;
    const std::string nameText = captain->getDisplayName();
    const char* name = nameText.c_str();
    std::string text;
    // The branches are tried in order, so a captain with both scientific traits gets the 15
    // percent one and not the sum. The cast drops fractions: 333 * 1.15 = 382.95 pays 382.
    if (scientific && captain->hasTrait(kSaleTheoretician)) {
        total = static_cast<int>(static_cast<float>(total) * 1.15f);
        text = rowFormat("%s's Theoretician Trait increased the price of the Scientific Intel by 15%%.", name);
    } else if (scientific && captain->hasTrait(kSaleAncientCharter)) {
        total = static_cast<int>(static_cast<float>(total) * 1.1f);
        text = rowFormat("%s's Ancient Charter Trait increased the price of the Scientific Intel by 10%%.", name);
    } else if (!scientific && captain->hasTrait(kSaleInfiltrator)) {
        KVEGameConflictModel* conflict = m_map->getGameDb()->readGameConflict(offer.record->getConflictId());
        // Infiltrator pays only if the record's conflict still exists (an id of -1 means no row)
        // and the buyer's faction is a side in it. Otherwise text stays empty and the price is
        // unchanged.
        if (conflict != nullptr && conflict->getId() != -1 &&
            conflict->involvesFaction(offer.contact->getFactionId())) {
            total = static_cast<int>(static_cast<float>(total) * 1.15f);
            text = rowFormat("%s's Infiltrator Trait increased the price of the Intel by 15%%.", name);
        }
    }
    if (!text.empty()) lines.push_back(saleLine(text, "icon_prop_captain.png", kKVFontBodySmallWhite));
    return total;
}

// Returns how many conflicts were scored, which sell adds to its count.
int KVIntelSale::scoreConflicts(const Offer& offer, bool scientific, int m20, std::vector<Line>& lines) {
    KWGGameDb* db = m_map->getGameDb();
    const int contactFaction = offer.contact->getFactionId();
    KVEGameRecordModel* record = offer.record;
    int impacts = 0;
    // Scientific records, and intel tied to no conflict, spread smaller points over every matching
    // conflict. Other intel goes to the one conflict it names.
    if (record->getConflictId() == 0 || scientific) {
        const char* word = offer.intelKind == 1 ? "Intel" : "Scientific Intel";
        engine::CCArray* conflicts =
            db->readGameConflictsByFaction(scientific ? contactFaction : record->getFactionId());
        for (unsigned int i = 0; conflicts != nullptr && i < conflicts->count(); ++i) {
            auto* conflict = static_cast<KVEGameConflictModel*>(conflicts->objectAtIndex(i));
            // For plain intel the list holds conflicts of the record's faction, so this keeps just
            // those where the buyer's faction takes part, normally as its opponent.
            if (!conflict->involvesFaction(contactFaction)) continue;
            // The floors keep small sales from scoring nothing: with 4 units m20 / 5 is 0, yet the
            // conflict still gets 1 point. With 12 scientific units the roll is made on 6.
            int points = scientific ? std::max(2, halfPlusRandomHalf(m20 / 2)) : std::max(1, randomBelow(m20 / 5));
            // Called once per conflict, so a Warhawk captain rolls a new bonus and earns XP for
            // each one. Its line lands above the conflict's own line, whose points already include
            // the bonus.
            points += warhawkBonus(lines);
            scoreConflict(
                conflict, contactFaction, points,
                rowFormat("This %s has increased %s's Conflict Score by +%d in their ongoing %s with %s.", word,
                          factionShortName(contactFaction), points, conflictTypeName(conflict->getConflictType()),
                          factionShortName(conflict->opponentOf(contactFaction))),
                lines);
            ++impacts;
        }
        return impacts;
    }
    KVEGameConflictModel* conflict = db->readGameConflict(record->getConflictId());
    if (conflict == nullptr || conflict->getId() == -1 || !conflict->involvesFaction(contactFaction)) return 0;
    // Rolled on the whole m20, not a half or a fifth of it, so intel on a named conflict weighs
    // more there.
    int points = halfPlusRandomHalf(m20);
    points += warhawkBonus(lines);
    scoreConflict(conflict, contactFaction, points,
                  rowFormat("This Intel has increased %s's Conflict Score by +%d in their ongoing %s with %s.",
                            factionShortName(contactFaction), points, conflictTypeName(conflict->getConflictType()),
                            factionShortName(conflict->opponentOf(contactFaction))),
                  lines);
    return 1;
}

void KVIntelSale::scoreConflict(KVEGameConflictModel* conflict, int contactFaction, int points, const std::string& text,
                                std::vector<Line>& lines) {
    // The points go into the model first; updateGameConflict then stores that same model.
    m_map->addConflictScore(conflict, contactFaction, points);
    m_map->getGameDb()->updateGameConflict(conflict);
    Line line = saleLine(text, conflictTypeIcon(conflict->getConflictType()), kKVFontBodySmallWhite);
    line.conflict = conflict;
    lines.push_back(line);
}

// The captain's Warhawk trait: personal experience and more points; 0
// without the trait.
int KVIntelSale::warhawkBonus(std::vector<Line>& lines) {
    KVEGameCharacterModel* captain = m_map->getShipSprite()->getCaptain();
    if (captain == nullptr || !captain->hasTrait(kSaleWarhawk)) return 0;
    const int roll = halfPlusRandomHalf(12);
    // The roll is scaled and cut to a whole number: a roll of 9 at scale 1.5 gives 13 XP.
    const int xp = static_cast<int>(m_map->getGameData()->getXpScale() * static_cast<double>(roll));
    m_map->giveCrewXp(captain->getGameCharacterId(), xp);
    m_map->refreshShipJobs();
    // Adds 1 to the roll, so a roll of 2 gives +3.
    int bonus = randomFrom1(2);
    bonus += 1;
    lines.push_back(saleLine(rowFormat("%s's Warhawk Trait has increased our impact to the Conflict Score by +%d and "
                                       "earned %d personal XP.",
                                       captain->getDisplayName().c_str(), bonus, xp),
                             "icon_prop_captain.png", kKVFontBodySmallGold));
    return bonus;
}

int KVIntelSale::changeLinkedContacts(const Offer& offer, int linkChange, std::vector<Line>& lines) {
    KWGGameDb* db = m_map->getGameDb();
    engine::CCArray* linked = db->readGameContactsByLinkScore(offer.contact->getId(), -100, 100);
    int impacts = 0;
    for (unsigned int i = 0; linked != nullptr && i < linked->count(); ++i) {
        auto* other = static_cast<KVEGameContactModel*>(linked->objectAtIndex(i));
        // Just the linked contacts from the faction the record is about react to the sale.
        if (other->getFactionId() != offer.record->getFactionId()) continue;
        // A link score of 0 counts as friendly. Friends gain linkChange and the others lose the
        // same amount; the line prints what addInfluence answered, without its sign.
        const bool ally = other->getLinkScore() >= 0;
        const int change = other->addInfluence(ally ? linkChange : -linkChange);
        const std::string title = other->title();
        const char* format = ally ? "%s %s %s gained +%d Influence." : "%s %s %s lost %d Influence.";
        lines.push_back(saleLine(rowFormat(format, factionName(other->getFactionId()), title.c_str(),
                                           other->getDisplayName().c_str(), std::abs(change)),
                                 ally ? "icon_prop_influence.png" : "icon_prop_influence_bad.png",
                                 kKVFontBodySmallWhite));
        ++impacts;
        db->updateGameContact(other);
    }
    return impacts;
}

void KVIntelSale::earnStanding(const Offer& offer, bool scientific, int count, std::vector<Line>& lines) {
    KVEGameContactModel* contact = offer.contact;
    const int contactFaction = contact->getFactionId();
    const int rc = offer.record->getRecordCount();
    const char* word = offer.intelKind == 1 ? "Intel" : "Scientific Intel";
    const float s = static_cast<float>(offer.influencePercent) / 100.0f;
    // The smallest of units, count and 16 sets the reward. With 30 units, a count of 25 and
    // negative faction Rep, 16 is halved to 8, and a scientific record makes k 9.
    int h = std::min(std::min(rc, count), 16);
    if (offer.factionRank->getRep() < 0) h /= 2;
    const int k = scientific ? h + 1 : h;
    lines.push_back(saleLine("", "small_clear_button2.png", nullptr));

    // Only influence uses the offer's percentage. With k = 9 at 150 percent, 13.5 is cut to 13 and
    // then capped at 12; the unit count caps it too, so 5 units give at most 5.
    const int gain = std::min(std::min(rc, static_cast<int>(s * static_cast<float>(k))), 12);
    offer.sendEvent(kSaleEventInfluence, gain);
    // Changes this copy of the contact to learn the figure to print; the event above carries the
    // gain to the contact screen.
    const int shown = contact->addInfluence(gain);
    const std::string fullName = contact->fullName();
    lines.push_back(saleLine(rowFormat("Our Contact, %s, has gained +%d Influence.", fullName.c_str(), shown),
                             "icon_prop_influence.png", kKVFontBodySmallWhite));

    const int personalCap = contactRepCap(contactFaction, kSaleRepAction);
    // At the cap no event is sent and the line says why, so the player still sees a result.
    if (contact->getContactRep() < personalCap) {
        offer.sendEvent(kSaleEventPersonalRep, k);
        lines.push_back(saleLine(rowFormat("We have gained %d Personal Rep with %s.", k, fullName.c_str()),
                                 "icon_prop_trait.png", kKVFontBodySmallWhite));
        contact->setContactRep(contact->getContactRep() + k);
    } else {
        lines.push_back(saleLine(rowFormat("Our Personal Reputation with %s has reached the maximum of %d for selling "
                                           "%s to a %s Contact.",
                                           fullName.c_str(), personalCap, word, factionShortName(contactFaction)),
                                 "icon_prop_trait.png", kKVFontBodySmallWhite));
    }
    const int factionCap = factionRepCap(contactFaction, kSaleRepAction);
    if (offer.factionRank->getRep() < factionCap) {
        // Faction Rep is half the personal gain, rounded down: k = 9 gives 4, and k = 1 gives 0.
        offer.sendEvent(kSaleEventFactionRep, k / 2);
        lines.push_back(saleLine(rowFormat("We have gained %d Rep with %s.", k / 2, factionShortName(contactFaction)),
                                 "icon_prop_rep.png", kKVFontBodySmallWhite));
    } else {
        lines.push_back(saleLine(rowFormat("Our faction Reputation has reached the maximum of %d for selling %s to %s.",
                                           factionCap, word, factionShortName(contactFaction)),
                                 "icon_prop_rep.png", kKVFontBodySmallWhite));
    }
}

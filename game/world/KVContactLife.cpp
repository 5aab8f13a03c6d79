/*
 * Each contact step works on the save through the map's game database: models are read, changed in
 * memory and written back by explicit updates. The hunter step lends this object to the bounty
 * hunter rule as its port, and the private overrides answer the rule from the save. The life step
 * draws one contact and tests violent death, old age and a new warrant in that order; the first
 * that applies ends the step. Otherwise the contact's traits are summed into one set of effects,
 * which is handed by reference through the link acts and then the own-zone act, so an act spent
 * early is not repeated later.
 */
#include "game/world/KVContactLife.h"

#include <cstdlib>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVPendingMapAction.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVBountyHunters.h"
#include "game/world/KVGalaxyNews.h"
#include "game/world/KVStoryFlags.h"
#include "models/GameRandom.h"
#include "models/KVEGameBlockContactModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameContactLinkModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameLabels.h"

namespace {

constexpr int kContactLogType = 11;
constexpr int kAllLinksScore = 1000;
// Compared with <=, so a contact that came into the step with four links may still gain a fifth.
constexpr int kMaxLinksForNew = 4;

// The act a trait allows. applyTrait turns each value into the matching bool of TraitEffects, so a
// new value needs both a field there and a case in that switch.
enum KVContactActFlag {
    kActNone,
    kActEconomicWarfare,
    kActTradeWarfare,
    kActPolitics,
    kActRiots,
    kActMercenaries,
    kActFestival,
};

// A trait's changes to growth, ally gain, rival loss, warrant reputation and
// warrant influence, and the flag it sets. Traits 12 and 45 are special.
struct KVContactTraitRow {
    int trait;
    int growth;
    int allyGain;
    // Negative values deepen the rival's loss, since the base in TraitEffects is already -4; the
    // +2 of trait 47 softens it to -2.
    int rivalLoss;
    // Added to a threshold of -20: a positive value makes the contact swear at a milder dislike, a
    // negative one makes it more patient.
    int warrantRep;
    int warrantInfluence;
    KVContactActFlag flag;
};

// Amounts are added to the defaults in TraitEffects, not used in their place. Trait 24, for
// instance, takes the rival loss from -4 to -8, moves the warrant threshold from -20 to -15 and
// allows riots. A trait with no row here and no special case in applyTrait changes nothing.
const KVContactTraitRow kContactTraitRows[] = {
    {13, 0, -1, 0, 0, 0, kActNone},       {15, 0, -1, 0, 0, 0, kActNone},
    {14, 0, -1, 0, -10, 0, kActNone},     {16, 0, -2, 0, -5, 4, kActFestival},
    {17, 0, -2, 0, -5, 4, kActFestival},  {18, 0, 0, 0, 0, 2, kActNone},
    {19, 1, 0, 0, 0, 0, kActMercenaries}, {20, 0, 2, 0, 5, 0, kActPolitics},
    {21, 0, -2, 0, 0, 0, kActNone},       {22, 0, 0, -2, 5, 0, kActPolitics},
    {23, 0, 0, -2, 5, 0, kActNone},       {48, 0, 0, -2, 5, 0, kActNone},
    {24, 0, 0, -4, 5, 0, kActRiots},      {25, 0, 0, 0, 5, 0, kActNone},
    {26, 0, 0, -3, 5, -5, kActRiots},     {27, 0, 0, -2, 0, 0, kActMercenaries},
    {28, 0, 0, -2, 0, 2, kActNone},       {29, 0, 0, -1, 0, 2, kActTradeWarfare},
    {30, 0, 0, -2, 0, 2, kActRiots},      {31, 0, 0, 0, 5, 2, kActEconomicWarfare},
    {32, 0, 0, -5, 0, 0, kActRiots},      {33, 0, 0, -4, 0, 0, kActNone},
    {34, 2, -2, 0, 0, 0, kActNone},       {35, -2, 2, 0, 0, 0, kActNone},
    {41, 0, 0, -1, 0, 0, kActRiots},      {42, 0, 1, -1, 0, 0, kActNone},
    {44, 0, 0, -2, 0, 0, kActRiots},      {47, 4, -2, 2, 0, 0, kActNone},
};

std::string contactWho(KVEGameContactModel* contact) {
    return KVGalaxyNews::format("%s %s of %s", contact->getDisplayName().c_str(), contact->title().c_str(),
                                factionName(contact->getFactionId()));
}

}  // namespace

int KVContactLife::now() {
    return map.getGameData()->getTurn();
}

// The hunters go first, so a contact they mark as wanted is already saved that way if the life
// step then draws the same one.
void KVContactLife::runContactStep() {
    if (now() >= KVBountyHunters::kFirstTurn) {
        runHunterStep();
    }
    runLifeStep();
}

// ---- Bounty hunters

void KVContactLife::runHunterStep() {
    KVBountyHunters::runStep(*this);
    // The drawn enemy is not retained, so the pointer must not outlive the step; a later contactOf
    // would otherwise compare ids through a stale object.
    m_enemy = nullptr;
}

bool KVContactLife::flagSet(int flag) {
    return KVStoryFlags(*map.getGameDb()).isSet(flag);
}

int KVContactLife::flagStatus(int flag) {
    return KVStoryFlags(*map.getGameDb()).status(flag);
}

void KVContactLife::setFlag(int flag, int value) {
    KVStoryFlags(*map.getGameDb()).set(flag, value);
}

void KVContactLife::addFlag(int flag, int value) {
    KVStoryFlags(*map.getGameDb()).add(flag, value);
}

int KVContactLife::randomAmountBelow(int count) {
    return ::randomBelow(count);
}

int KVContactLife::rollAmong(const std::vector<int>& ids, int weight) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (int id : ids) {
        roller->setWeight(id, weight);
    }
    return roller->roll();
}

// The draw is kept so that the rule's later calls with this id reach the same object instead of a
// second read. Another draw in the same step replaces it.
int KVContactLife::randomEnemyContact() {
    m_enemy = map.getGameDb()->readGameContactEnemyRandom();
    return m_enemy->getId();
}

// For the drawn enemy this returns the shared model, so what declareWanted sets on it is still
// there when announceWarrant uses it. Any other id is read from the save.
KVEGameContactModel* KVContactLife::contactOf(int gameContactId) {
    if (m_enemy != nullptr && m_enemy->getId() == gameContactId) return m_enemy;
    return map.getGameDb()->readGameContact(gameContactId);
}

int KVContactLife::contactFaction(int gameContactId) {
    return contactOf(gameContactId)->getFactionId();
}

bool KVContactLife::contactBlockDue(int gameContactId) {
    // A model whose _id is -1 stands for no row found, the same convention the contact, zone and
    // quadrant reads below rely on.
    return map.getGameDb()->readGameBlockContact(gameContactId, now())->getId() != -1;
}

// The meaning of placeId follows the place: a contact's _id for Contact, a map zone's _id for
// every other value, since all of those fall through to the zone row.
void KVContactLife::addBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) {
    KWGGameDb* gameDb = map.getGameDb();
    if (place == KVStoryBlockPlace::Contact) {
        KVEGameBlockContactModel* contactBlock = KVEGameBlockContactModel::create();
        contactBlock->setGameContactId(placeId);
        contactBlock->setBlockId(blockId);
        contactBlock->setTurn(turn);
        gameDb->insertGameBlockContact(contactBlock);
        return;
    }
    KVEGameBlockZoneModel* zoneBlock = KVEGameBlockZoneModel::create();
    zoneBlock->setMapZoneId(placeId);
    zoneBlock->setBlockId(blockId);
    zoneBlock->setTurn(turn);
    gameDb->insertGameBlockZone(zoneBlock);
}

void KVContactLife::declareWanted(int gameContactId, bool known) {
    KVEGameContactModel* enemy = contactOf(gameContactId);
    // A false value leaves the field as it was; it does not make the captain forget a contact
    // already known.
    if (known) {
        enemy->setCharacterKnows(1);
    }
    // The life step swears a warrant only while this field is 0, so a contact marked here will not
    // swear a second one there. That step marks its own warrants with 1.
    enemy->setCharacterWanted(2);
    map.getGameDb()->updateGameContact(enemy);
}

// The format must take exactly three strings, in this order: display name, title, faction name.
void KVContactLife::announceWarrant(const char* newsFormat, int gameContactId) {
    KVEGameContactModel* enemy = contactOf(gameContactId);
    KVGalaxyNews(map).write(KVGalaxyNews::format(newsFormat, enemy->getDisplayName().c_str(), enemy->title().c_str(),
                                                 factionName(enemy->getFactionId())),
                            KVNewsDeathWarrant, kNewsGalaxyWide, enemy->getId());
}

// ---- One contact's step

int KVContactLife::lifespan(int factionId, const KVEMapZoneModel& zone) {
    int years = factionId == 9 ? 15599 : 12000;
    if (factionId == 10) {
        years = static_cast<int>(static_cast<float>(years) * 1.5f);
    }
    if (zone.getEconRating() >= 9) {
        years = static_cast<int>(static_cast<float>(years) * 1.1f);
    }
    if (zone.getSpiceRating() >= 9) {
        years = static_cast<int>(static_cast<float>(years) * 1.1f);
    }
    return years;
}

// Either a missing zone or a missing quadrant gives -1, and callers pass that on to the news as
// the region.
int KVContactLife::regionOfContact(KVEGameContactModel* contact) {
    KWGGameDb* gameDb = map.getGameDb();
    KVEMapZoneModel* zone = gameDb->readMapZone(contact->getMapZoneId());
    if (zone->getId() == -1) {
        return -1;
    }
    KVEMapQuadrantModel* quadrant = gameDb->readMapQuadrant(zone->getQuadId());
    return quadrant->getId() != -1 ? quadrant->getRegionId() : -1;
}

void KVContactLife::runLifeStep() {
    KWGGameDb* gameDb = map.getGameDb();
    KVEGameContactModel* contact = gameDb->readGameContactRandom();
    if (contact->getId() == -1) {
        return;  // a galaxy without contacts: nobody to live or die
    }
    KVEMapZoneModel* zone = gameDb->readMapZone(contact->getMapZoneId());
    const std::string name = contact->getDisplayName();
    const std::string title = contact->title();
    const char* faction = factionName(contact->getFactionId());
    const char* shortFaction = factionShortName(contact->getFactionId());
    const std::string zoneName = zone->getName();
    const bool story = contact->getStoryContactId() != 0;

    // Influence is tested before age, so a contact that is both spent and past its lifespan dies
    // by violence.
    if (contact->getInfluenceScore() <= 0) {
        if (story) {
            // Story contacts do not die here. One that meets a death condition simply loses its
            // step: no growth, no link acts, no news.
            return;
        }
        static const char* const kCauses[] = {"by Faction assassins", "in internecine warfare", "by a bitter rival",
                                              "by unknown assailants.", "in a suspicious accident"};
        // Six causes are possible: 0 to 4 index the table and 5 takes the phrase on the next line.
        // The roll and the bound both depend on the table's five entries and must change with it.
        const int pick = randomBelow(6);
        const char* cause = pick < 5 ? kCauses[pick] : "in Faction competition";
        contactDies(
            contact,
            KVGalaxyNews::format("%s, a %s of %s, has been killed %s.", name.c_str(), title.c_str(), faction, cause),
            KVGalaxyNews::format("Our contact, %s of %s, has been killed %s on %s, dying with %d Influence and "
                                 "%d Contact Reputation.",
                                 contact->fullName().c_str(), shortFaction, cause, zoneName.c_str(),
                                 contact->getInfluenceScore(), contact->getContactRep()));
        return;
    }
    const int age = now() - contact->getCreatedTurn();
    // Each point of the highest influence adds 120 turns. With a lifespan of 12000 and a maximum
    // of 50 the limit is 18000, so death comes from age 18001 on.
    if (age > lifespan(contact->getFactionId(), *zone) + 120 * contact->getInfluenceScoreMax()) {
        if (story) {
            return;
        }
        contactDies(contact,
                    KVGalaxyNews::format("%s of %s has passed away of old age on %s.", contact->fullName().c_str(),
                                         shortFaction, zoneName.c_str()),
                    KVGalaxyNews::format("Our contact, %s of %s, has died of old age on %s, passing with %d Influence "
                                         "and %d Contact Reputation.",
                                         contact->fullName().c_str(), shortFaction, zoneName.c_str(),
                                         contact->getInfluenceScore(), contact->getContactRep()));
        return;
    }

    // Starts from the defaults in the header; every trait the contact has is then applied on top,
    // in the order the rows were read.
    TraitEffects effects;
    engine::CCArray* traits = gameDb->readGameContactTraits(contact->getId(), -1000);
    for (unsigned int i = 0; i < traits->count(); ++i) {
        applyTrait(static_cast<KVEGameContactTraitModel*>(traits->objectAtIndex(i))->getTraitId(), effects);
    }

    KVGalaxyNews news(map);
    // Both limits are strict. Without traits the contact needs a reputation of -21 or lower and an
    // influence of at least 11; trait 26 alone moves that to -16 and 6.
    if (contact->getCharacterWanted() == 0 && contact->getContactRep() < effects.warrantRep &&
        contact->getInfluenceScore() > effects.warrantInfluence) {
        contact->setCharacterWanted(1);
        news.write(KVGalaxyNews::format("%s, a %s of %s, has sworn a Death Warrant against our captain.", name.c_str(),
                                        title.c_str(), faction),
                   KVNewsDeathWarrant, kNewsGalaxyWide, contact->getId());
        // Swearing takes up the whole step: the contact still grows and is saved, but its links
        // and its zone are left alone.
        contact->addInfluence(effects.growth);
        gameDb->updateGameContact(contact);
        return;
    }
    news.write(
        KVGalaxyNews::format("%s %s's influence among the %s continues to grow.", title.c_str(), name.c_str(), faction),
        KVNewsInfluenceGrows, regionOfContact(contact), contact->getId());
    // The call does the work on the links as well as counting them, so it must run whether or not
    // a new link follows. The new link is formed afterwards and is therefore not acted on until a
    // later step.
    if (actOnLinks(contact, effects) <= kMaxLinksForNew) {
        formNewLink(contact);
    }
    // Must follow actOnLinks, which clears the mercenaries flag when they were funded for an ally;
    // in the other order one step could fund them twice.
    actInOwnZone(contact, effects);
    contact->addInfluence(effects.growth);
    gameDb->updateGameContact(contact);
}

void KVContactLife::applyTrait(int traitId, TraitEffects& effects) {
    if (traitId == 12) {
        // Growth and ally gain are rolled separately, each changing by -2 to +2.
        effects.growth += randomFrom1(5) - 3;
        effects.allyGain += randomFrom1(5) - 3;
        return;
    }
    if (traitId == 45) {
        // This assigns where other traits add, so order matters: trait 20 read after trait 45
        // leaves an ally gain of 2, read before it leaves 0.
        effects.allyGain = 0;
        return;
    }
    for (const KVContactTraitRow& row : kContactTraitRows) {
        if (row.trait != traitId) {
            continue;
        }
        effects.growth += row.growth;
        effects.allyGain += row.allyGain;
        effects.rivalLoss += row.rivalLoss;
        effects.warrantRep += row.warrantRep;
        effects.warrantInfluence += row.warrantInfluence;
        // Flags are only raised, so two traits with the same act still allow it once, while their
        // amounts add up. Traits 24 and 26 together give one riot but a rival loss of -11.
        switch (row.flag) {
        case kActEconomicWarfare:
            effects.economicWarfare = true;
            break;
        case kActTradeWarfare:
            effects.tradeWarfare = true;
            break;
        case kActPolitics:
            effects.politics = true;
            break;
        case kActRiots:
            effects.riots = true;
            break;
        case kActMercenaries:
            effects.mercenaries = true;
            break;
        case kActFestival:
            effects.festival = true;
            break;
        case kActNone:
            break;
        }
        return;
    }
}

// The caller composes both texts beforehand. After the row is deleted, the method still reads the
// model in memory for the successor's faction and for whether the captain knew the contact.
void KVContactLife::contactDies(KVEGameContactModel* contact, const std::string& news, const std::string& logLine) {
    const int region = regionOfContact(contact);
    map.deleteContact(contact->getId());
    KVPendingMapAction action = KVPendingMapAction::make(KVMapActionType::SpawnContact);
    action.param1 = contact->getFactionId();
    action.param2 = 0;
    action.param5 = 0;
    action.param6 = 0;
    map.queueMapAction(action);
    KVGalaxyNews writer(map);
    writer.write(news, KVNewsContactDied, region);
    if (contact->getCharacterKnows() > 0) {
        writer.writeCaptainsLog(logLine, kContactLogType);
    }
}

int KVContactLife::actOnLinks(KVEGameContactModel* contact, TraitEffects& effects) {
    KWGGameDb* gameDb = map.getGameDb();
    engine::CCArray* linked = gameDb->readGameContactsByLinkScore(contact->getId(), -kAllLinksScore, kAllLinksScore);
    // Traits can push the sums past zero: 16, 17 and 21 together turn the ally gain of 4 into -2.
    // Clamping keeps that part from harming an ally or helping a rival.
    const int allyGain = effects.allyGain > 0 ? effects.allyGain : 0;
    const int rivalLoss = effects.rivalLoss < 0 ? effects.rivalLoss : 0;
    for (unsigned int i = 0; i < linked->count(); ++i) {
        auto* other = static_cast<KVEGameContactModel*>(linked->objectAtIndex(i));
        const int score = other->getLinkScore();
        // A weak link breaks on a coin toss, and the other contact is then left untouched this
        // step. Links formed below start at 20 or more either way, so they do not begin in this
        // band.
        if (std::abs(score) <= 11 && randomCoin()) {
            gameDb->deleteGameContactLink(contact->getId(), other->getId());
            continue;
        }
        // Taken before the loss, so that both the doubling and the riot limit in actAgainstRival
        // judge the rival as it stood at the start.
        const int before = other->getInfluenceScore();
        if (score < 0) {
            int loss = randomFrom1(8);
            // Strong rivals lose more. At influence 80 a roll of 5 doubles to 10, and with the
            // default rival loss of -4 the change is -14; at influence 70 it would be -9.
            if (before > 70) {
                loss *= 2;
            }
            other->addInfluence(rivalLoss - loss);
            if (std::abs(score) >= 71) {
                actAgainstRival(contact, other, before, effects);
            }
        } else if (score > 0) {
            other->addInfluence(allyGain + randomFrom1(10));
            // The order of the tests matters: startContactRumor writes to the save, so it may run
            // only for a close ally while the flag is set. If the ally's zone already has a rumor,
            // the flag stays for a later ally or the contact's own zone.
            if (score >= 71 && effects.mercenaries &&
                startContactRumor(contact, other->getMapZoneId(), 8,
                                  KVGalaxyNews::format("%s funds mercenaries in the zone of %s.",
                                                       contactWho(contact).c_str(), contactWho(other).c_str()))) {
                effects.mercenaries = false;
            }
        }
        gameDb->updateGameContact(other);
    }
    // Counts the links as they were read, including any broken in the loop.
    return static_cast<int>(linked->count());
}

// At most one act is tried per rival, in the fixed order economic, trade, politics, riots. An
// earlier flag that is still set holds back those behind it, even when its own rumor could not
// start.
bool KVContactLife::actAgainstRival(KVEGameContactModel* contact, KVEGameContactModel* rival, int rivalInfluence,
                                    TraitEffects& effects) {
    const std::string who = contactWho(contact);
    const std::string whom = contactWho(rival);
    // Points at the chosen flag so that it is cleared only once the rumor has really started.
    bool* flag = nullptr;
    int rumorType = 0;
    std::string act;
    if (effects.economicWarfare) {
        flag = &effects.economicWarfare;
        rumorType = 4;
        act = KVGalaxyNews::format("Waging economic warfare %s forces new taxes on %s.", who.c_str(), whom.c_str());
    } else if (effects.tradeWarfare) {
        flag = &effects.tradeWarfare;
        rumorType = 1;
        act = KVGalaxyNews::format("Waging trade warfare %s engineers a shortage in the zone of %s.", who.c_str(),
                                   whom.c_str());
    } else if (effects.politics) {
        flag = &effects.politics;
        rumorType = 3;
        act = KVGalaxyNews::format("Playing politics %s negotiates an embargo in the zone of %s.", who.c_str(),
                                   whom.c_str());
    } else if (effects.riots) {
        // Riots are not tried against a rival with influence above 70, nor before turn 901. The
        // flag stays set, so a weaker rival later in the loop can still suffer them.
        if (rivalInfluence > 70 || now() < 901) {
            return false;
        }
        flag = &effects.riots;
        rumorType = 7;
        act = KVGalaxyNews::format("%s triggers riots in the zone of %s.", who.c_str(), whom.c_str());
    } else {
        return false;
    }
    if (!startContactRumor(contact, rival->getMapZoneId(), rumorType, act)) {
        return false;  // the flag waits for the next rival
    }
    *flag = false;
    return true;
}

void KVContactLife::formNewLink(KVEGameContactModel* contact) {
    KWGGameDb* gameDb = map.getGameDb();
    KVEGameContactModel* other = nullptr;
    int score = 0;
    // Half the tosses make a rival, drawn from all contacts, with a score of -20 to -99. The other
    // half make a friend with 20 to 99, drawn from the contact's own faction two times in three.
    if (randomCoin()) {
        other = gameDb->readGameContactRandom();
        score = -20 - randomBelow(80);
    } else {
        other = randomBelow(3) == 2 ? gameDb->readGameContactRandom()
                                    : gameDb->readGameContactRandomByFaction(contact->getFactionId(), 1);
        score = randomBelow(80) + 20;
    }
    // With nobody found, or the contact itself drawn, the step forms no link; there is no second
    // draw.
    if (other->getId() == -1 || other->getId() == contact->getId()) {
        return;
    }
    // Clears the pair's earlier link first, so the new score replaces the old one instead of
    // standing beside it. A friend at 60 can thus become a rival at -45.
    gameDb->deleteGameContactLink(contact->getId(), other->getId());
    KVEGameContactLinkModel* link = KVEGameContactLinkModel::create();
    link->setGameContactId1(contact->getId());
    link->setGameContactId2(other->getId());
    link->setLinkTypeId(1);
    link->setCharacterKnows(0);
    link->setCreatedTurn(now());
    link->setLinkScore(score);
    gameDb->insertGameContactLink(link);
}

void KVContactLife::actInOwnZone(KVEGameContactModel* contact, TraitEffects& effects) {
    const int zone = contact->getMapZoneId();
    if (map.getGameDb()->countRumorZoneByZone(zone) > 0) {
        return;
    }
    // Only one of the two acts happens, mercenaries first. A contact that already spent that flag
    // on an ally can still hold its festival here.
    if (effects.mercenaries) {
        startContactRumor(contact, zone, 8,
                          KVGalaxyNews::format("%s funds a local mercenaries company.", contactWho(contact).c_str()));
    } else if (effects.festival) {
        startContactRumor(
            contact, zone, 18,
            KVGalaxyNews::format("%s bankrolls an extended spice festival.", contactWho(contact).c_str()));
    }
}

bool KVContactLife::startContactRumor(KVEGameContactModel* contact, int zoneId, int rumorType, const std::string& act) {
    KWGGameDb* gameDb = map.getGameDb();
    // A zone carries one rumor at a time as far as this class starts them. The test comes before
    // any write, so a refusal leaves the zone's economy and the news unchanged, and callers use
    // the answer to keep their flag.
    if (gameDb->countRumorZoneByZone(zoneId) > 0) {
        return false;
    }
    const int influenceMax = contact->getInfluenceScoreMax();
    // A more influential contact's rumor lasts longer: current influence counts in full and the
    // maximum widens the random part. Riots (type 7) lack the fixed 200 turns of the others; with
    // influence 60 and a maximum of 80 they last 62 to 640 turns.
    int ending = now() + contact->getInfluenceScore();
    if (rumorType == 1) {
        ending += halfPlusRandomHalf(2 * influenceMax);
        ending += halfPlusRandomHalf(400) + 200;
    } else if (rumorType == 7) {
        ending += randomFrom1(influenceMax);
        ending += randomFrom1(500);
    } else {
        ending += randomFrom1(influenceMax);
        ending += halfPlusRandomHalf(500) + 200;
    }
    KVERumorZoneModel* rumor = KVERumorZoneModel::create();
    rumor->setMapZoneId(zoneId);
    rumor->setRumorType(rumorType);
    rumor->setTurnStarted(now());
    rumor->setTurnEnding(ending);
    rumor->setCharacterKnows(0);
    rumor->setGameContactId(contact->getId());
    gameDb->insertRumorZone(rumor);
    gameDb->deleteGameZoneEconByMapZone(zoneId);
    // The news goes to the region of the contact who acts, which may differ from that of the zone
    // struck.
    KVGalaxyNews(map).write(act, KVNewsContactAct, regionOfContact(contact), contact->getId());
    return true;
}

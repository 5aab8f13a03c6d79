/*
 * Prices, lists and sells introductions to the allies linked to a contact. Static rules work out
 * base price, discount and refusal text from plain numbers; the screen's methods feed them from
 * the database, the ship's crew and the contact. The panel must be built before a purchase,
 * because it picks a talent at random and keeps it as the screen's ready talent, which the
 * purchase then spends. Both sides repeat the same price steps, so a change to one belongs in the
 * other. The purchase ends by committing the game and rebuilding the service list.
 */
#include "game/contacts/KVContactIntroductionService.h"

#include <algorithm>
#include <cmath>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVERegionModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

namespace {

// The query range takes in negative link scores as well; isCandidate later drops those below 1.
constexpr int kIntroLinkLow = -100;
constexpr int kIntroLinkHigh = 100;
constexpr int kIntroScoreType = 10;
constexpr int kIntroLogType = 13;
// Personal Rep the new contact starts with per level held here: level 3 gives 12, level 0 gives
// nothing.
constexpr int kIntroRepPerLevel = 4;
constexpr int kIntroSmoothRep = 20;
constexpr int kIntroSmoothDiscount = 15;
// Added to the holder's skill for a discount talent, so a skill of 22 takes 32 percent off.
constexpr int kIntroTalentDiscountBase = 10;

// The linked contact of that id that is still a candidate; null none.
KVEGameContactModel* introCandidate(engine::CCArray* linked, int candidateId) {
    // A null list ends the loop at once. A contact with the right id that fails isCandidate is
    // passed over, so the caller gets null for it as well.
    for (unsigned int i = 0; linked != nullptr && i < linked->count(); ++i) {
        auto* contact = static_cast<KVEGameContactModel*>(linked->objectAtIndex(i));
        if (contact->getId() == candidateId && KVContactIntroductionService::isCandidate(*contact)) return contact;
    }
    return nullptr;
}

}  // namespace

// ---- The rules

int KVContactIntroductionService::basePrice(int influence, int contactRep, int linkScore) {
    // Three influence bands: below 20 costs 8000, 20 to 50 costs 10000, above 50 costs 12000.
    // Worked through with influence 60, rep 80 and link score 50: 12000, then 8400 after the rep
    // factor, then 6300 after the link factor.
    int price = 10000;
    if (influence < 20) {
        price = 8000;
    } else if (influence > 50) {
        price = 12000;
    }
    // Better standing with the selling contact lowers the price in steps. A rep of exactly 100
    // still gets 0.7, the 0.6 starts at 101, and 25 or less pays in full.
    double repFactor = 1;
    if (contactRep > 100) {
        repFactor = 0.6;
    } else if (contactRep >= 76) {
        repFactor = 0.7;
    } else if (contactRep >= 51) {
        repFactor = 0.8;
    } else if (contactRep >= 26) {
        repFactor = 0.9;
    }
    price = static_cast<int>(static_cast<double>(price) * repFactor);
    // A link score of 100 halves the price and a score of 1 takes off half a percent. A negative
    // score would raise the price, but candidates have at least 1.
    const float linkFactor = 1.0f - static_cast<float>(linkScore) / 200.0f;
    return static_cast<int>(static_cast<float>(price) * linkFactor);
}

// The order matters: each trait first caps what came before it and then adds its own share, so a
// result with either trait tops out at 75. A talent of 30 with both traits gives 45, then 70; a
// talent of 60 with both gives 75, cut to 50, then 75 again. Without a trait the talent's figure
// passes through uncapped.
int KVContactIntroductionService::discountPercent(int talentDiscount, bool smooth, bool shrewd) {
    const int withSmooth = smooth ? std::min(talentDiscount, 60) + kIntroSmoothDiscount : talentDiscount;
    return shrewd ? std::min(withSmooth, 50) + 25 : withSmooth;
}

// The same arithmetic as the contact's charge, so that the price shown is
// the price paid; a discount above 100 percent makes it free, never a gift.
int KVContactIntroductionService::discounted(int price, int percent) {
    // Zero or a negative percent leaves the price alone, so a discount can't turn into a
    // surcharge. Otherwise fractions of a credit are dropped: 6300 at 25 percent gives 4725.
    if (percent < 1) return price;
    const float left = static_cast<float>(price) * (1.0f - static_cast<float>(percent) / 100.0f);
    return std::max(static_cast<int>(left), 0);
}

// The empty string is a result in its own right: the panel reads it as an open offer. A new
// refusing level state therefore needs its own case here, or it will fall to the default and be
// offered as open.
std::string KVContactIntroductionService::refusal(int state, const KVEGameContactModel& contact, int repCost) {
    const std::string name = contact.getDisplayName();
    switch (state) {
    case KVLevelLacksPersonalRep:
        return rowFormat(
            "%s expects reciprocity for extending an invitation to an ally, which would burn %d Personal "
            "Reputation. We can improve our Reputation through Missions or taking action in Conflicts.",
            name.c_str(), repCost);
    case KVLevelLacksInfluence:
        return rowFormat(
            "%s lacks the faction Influence needed to make a proper introduction for us. We can help the "
            "%s gain Influence through Missions or taking action in local Conflicts.",
            name.c_str(), contact.title().c_str());
    case KVLevelLacksEffectiveRep:
        return rowFormat(
            "The %s will only recommend trusted Vedurari to %s allies. Our Effective Reputation is too "
            "low to justify such assistance. We must further impress either %s or %s to gain access to "
            "better trained recruits.",
            contact.title().c_str(), contact.isMale() ? "his" : "her", factionName(contact.getFactionId()),
            name.c_str());
    default:
        return "";
    }
}

// Setting the known flag during a purchase is what takes a contact off later lists. Neutral and
// hostile links, at 0 or below, do not qualify.
bool KVContactIntroductionService::isCandidate(const KVEGameContactModel& linked) {
    return linked.getCharacterKnows() == 0 && linked.getLinkScore() >= 1;
}

bool KVContactIntroductionService::isSmooth(KVEGameCharacterModel* captain) {
    return captain != nullptr && captain->hasTrait(kSmoothTrait);
}

bool KVContactIntroductionService::isShrewd(KVEGameCharacterModel* captain) {
    return captain != nullptr && captain->hasTrait(kShrewdTrait);
}

// ---- The screen's side

KVELinearLayer* KVZoneContactDetails::showIntroductionsPanel() {
    using Intro = KVContactIntroductionService;
    const float w = static_cast<float>(m_panelWidth);
    const int service = KVContactServiceIntroductions;
    const KVContactServiceLevels standing = levels();
    const int current = standing.currentLevel(service);
    // Level 0 is looked up as level 1 for state, costs and requirements, while the rep bonus
    // further down uses the unraised level and so gains nothing from it.
    const int level = std::max(current, 1);
    const int state = standing.levelState(service, level);
    const int repCost = standing.personalRepCost(service, level);
    const int effective = standing.requiredEffectiveRep(service, level);
    const int influence = standing.requiredInfluence(service, level);
    const int levelPrice = standing.creditCost(service, level);
    KWGGameDb* db = getGameDb();
    engine::CCArray* linked = db->readGameContactsByLinkScore(m_contact->getId(), kIntroLinkLow, kIntroLinkHigh);
    // Looked up ahead of the layout because an empty offer ends the panel early. When it is true
    // the list is known to be non-null, which the later loop over it relies on.
    bool anyCandidate = false;
    for (unsigned int i = 0; linked != nullptr && i < linked->count(); ++i) {
        anyCandidate = anyCandidate || Intro::isCandidate(*static_cast<KVEGameContactModel*>(linked->objectAtIndex(i)));
    }
    KVMapShipSprite* ship = m_map->getShipSprite();
    const int turn = getGameData()->getTurn();
    KVETalentModel* talent = db->readTalentUsableRandom(turn, Intro::kTalentAction, ship->getShip()->getId());
    int talentDiscount = 0;
    int extraRep = 0;
    std::string talentLine;
    // Cleared first so that a talent left from an earlier panel can't be applied when this read
    // finds none. An id of -1 counts as none too.
    setReadyTalent(nullptr);
    if (talent != nullptr && talent->getId() != -1) {
        setReadyTalent(talent);
        KVEGameCharacterModel* holder = ship->findCrewMember(talent->getGameCharacterId());
        const int skill = holder != nullptr ? holder->getSkillByKey(talent->getSkillType()) : 0;
        const std::string holderName = holder != nullptr ? holder->getDisplayName() : std::string();
        if (talent->getResultType() == Intro::kTalentDiscount) {
            talentDiscount = skill + kIntroTalentDiscountBase;
            talentLine = rowFormat("%s's %s Talent has reduced the offer price for this Introduction by %d%%.",
                                   holderName.c_str(), talent->getTalentName().c_str(), talentDiscount);
        } else if (talent->getResultType() == Intro::kTalentRepBonus) {
            // The panel quotes the holder's full skill; the purchase puts the skill through
            // halfPlusRandomHalf instead.
            extraRep = skill;
            talentLine = rowFormat(
                "%s's %s Talent will increase our Personal Reputation with our new Contact by an "
                "extra %d.",
                holderName.c_str(), talent->getTalentName().c_str(), extraRep);
        }
    }
    KVEGameCharacterModel* captain = ship->getCaptain();
    const bool smooth = Intro::isSmooth(captain);
    const int discount = Intro::discountPercent(talentDiscount, smooth, Intro::isShrewd(captain));
    // With level 3, a rep talent of skill 12 and the Smooth trait this is 12 + 12 + 20, shown as
    // +44.
    const int repBonus = kIntroRepPerLevel * current + extraRep + (smooth ? kIntroSmoothRep : 0);
    setPaneTitle("Contact Introductions");
    KVELinearLayer* panel = KVELinearLayer::create();
    const std::string nameText = m_contact->getDisplayName();
    panel->addNode(
        bodyRow(rowFormat("%s can make introductions for us to %s allies. As our relationship with %s "
                          "improves, the contacts we are introduced to will start with better and better "
                          "Personal Reputation.",
                          m_contact->fullName().c_str(), m_contact->isMale() ? "his" : "her", nameText.c_str()),
                w));
    panel->addNode(makeLevelTrack(service));
    if (!anyCandidate) {
        panel->addNode(
            textArea(rowFormat("The %s has no additional allies to whom we have not already been introduced.",
                               m_contact->title().c_str()),
                     -1, kKVFontBodySmallWhite, 3, "icon_prop_fail.png", w));
        return panel;
    }
    // The refusal applies to the whole panel, since the level state does not depend on the
    // candidate. The candidates are still listed below it, as refused sheets.
    const std::string refused = Intro::refusal(state, *m_contact, repCost);
    const bool open = refused.empty();
    if (!open) panel->addNode(textArea(refused, -1, kKVFontBodySmallWhite, 3, "icon_prop_fail.png", w));
    if (!talentLine.empty()) {
        panel->addNode(textArea(talentLine, -1, kKVFontBodySmallWhite, 3, talent->iconPath().c_str(), w));
    }
    // The 15 and 20 are written out in this text, so it must be edited along with
    // kIntroSmoothDiscount and kIntroSmoothRep. The captain can't be null here, as isSmooth
    // returns false for null.
    if (smooth) {
        panel->addNode(textArea(rowFormat("%s's Smooth Trait reduced the offer price by 15%% and adds a +20 Personal "
                                          "Rep Bonus.",
                                          captain->getDisplayName().c_str()),
                                -1, kKVFontBodySmallWhite, 3, "icon_prop_captain.png", w));
    }
    for (unsigned int i = 0; i < linked->count(); ++i) {
        auto* candidate = static_cast<KVEGameContactModel*>(linked->objectAtIndex(i));
        if (!Intro::isCandidate(*candidate)) continue;
        const int base = m_contact->scalePrice(
            Intro::basePrice(m_contact->getInfluenceScore(), m_contact->getContactRep(), candidate->getLinkScore()));
        // The level's credit cost is a floor under the scaled price and is applied before the
        // discount, so the final price can still fall below it.
        const int price = Intro::discounted(std::max(base, levelPrice), discount);
        const std::string button = rowFormat("%s %s (+%d Rep Bonus)", factionShortName(candidate->getFactionId()),
                                             candidate->title().c_str(), repBonus);
        // Tested for each candidate because link scores give them different prices. Missing
        // credits take the place of the location text, and the negated service id marks the sheet
        // as refused.
        if (getGameData()->getMoney() < price) {
            panel->addNode(showOfferSheet(-service, price, repCost, effective, influence, button,
                                          "We lack the credits for this Introduction.", candidate->getId(), 0));
            continue;
        }
        panel->addNode(showOfferSheet(open ? service : -service, price, repCost, effective, influence, button,
                                      introductionWhereText(candidate), candidate->getId(), 0));
    }
    return panel;
}

// Where the candidate lives, seen from the ship, and what it offers.
std::string KVZoneContactDetails::introductionWhereText(KVEGameContactModel* candidate) {
    KWGGameDb* db = getGameDb();
    candidate->buildProfile(db->readGameContactTraits(candidate->getId(), 0));
    // The contact stores only its zone, so its quadrant is reached by way of the zone's planet and
    // that planet's region.
    KVEMapZoneModel* zone = db->readMapZone(candidate->getMapZoneId());
    KVEMapPlanetModel* planet = db->readMapPlanetById(zone->getPlanetId());
    KVEMapQuadrantModel* quadrant = db->readMapQuadrantByRegion(planet->getRegionId());
    std::string offers = candidate->offersText(getDataDb());
    // The text is joined on after "and", so its capital is overwritten. This puts in an 'o'
    // whatever stood there, which reads properly only while offersText begins with an O.
    if (!offers.empty()) offers[0] = 'o';
    const std::string nameText = candidate->getDisplayName();
    KVEMapQuadrantModel* here = m_map->getCurrentQuadrant();
    // Within the ship's own quadrant the distance is a straight line over map tiles, shown as AU
    // with the fraction dropped: 3 across and 4 down gives 5, 2 and 2 gives 2.
    if (here != nullptr && here->getId() == quadrant->getId()) {
        KVERegionMapWorldModel* world = db->readRegionMapWorld(here->getRegionId(), planet->getWorldId());
        KVMapShipSprite* ship = m_map->getShipSprite();
        const float dx = static_cast<float>(world->getTileX() - ship->getTileX());
        const float dy = static_cast<float>(world->getTileY() - ship->getTileY());
        const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        return rowFormat("%s is %d AU distant from our current location and %s", nameText.c_str(), distance,
                         offers.c_str());
    }
    // One less than the route distance is shown, so a route distance of 4 reads as 3 Jumps.
    // Without a current quadrant the lookup starts from -1.
    const int jumps = db->readMapRouteDistance(here != nullptr ? here->getId() : -1, quadrant->getId()) - 1;
    return rowFormat("%s is %d Jumps distant, residing on %s in the %s Quadrant and %s", nameText.c_str(), jumps,
                     planet->getName().c_str(), quadrant->getName().c_str(), offers.c_str());
}

// Nothing is spent or written until the candidate and the credits have both passed. The level
// state is not tested in this method, so the caller must come from an offer that stands.
void KVZoneContactDetails::buyIntroduction(int candidateId) {
    using Intro = KVContactIntroductionService;
    const int service = KVContactServiceIntroductions;
    KWGGameDb* db = getGameDb();
    KVXGameDataModel* game = getGameData();
    const int level = levels().currentLevel(service);
    // Read again from the database instead of trusting the id, so a repeated call for a contact
    // already introduced stops here before a second charge.
    KVEGameContactModel* candidate =
        introCandidate(db->readGameContactsByLinkScore(m_contact->getId(), kIntroLinkLow, kIntroLinkHigh), candidateId);
    if (candidate == nullptr) return;
    KVMapShipSprite* ship = m_map->getShipSprite();
    const int turn = game->getTurn();
    // Uses the talent the panel kept, since a new random read could pick another and change the
    // price. A ready talent meant for a different action is ignored.
    KVETalentModel* talent =
        m_readyTalent != nullptr && m_readyTalent->getActionType() == Intro::kTalentAction ? m_readyTalent : nullptr;
    KVEGameCharacterModel* holder = talent != nullptr ? ship->findCrewMember(talent->getGameCharacterId()) : nullptr;
    const int skill = holder != nullptr ? holder->getSkillByKey(talent->getSkillType()) : 0;
    const int talentDiscount =
        holder != nullptr && talent->getResultType() == Intro::kTalentDiscount ? skill + kIntroTalentDiscountBase : 0;
    KVEGameCharacterModel* captain = ship->getCaptain();
    const bool smooth = Intro::isSmooth(captain);
    // The discount the panel showed, caps and trait 222 included.
    const int discount = Intro::discountPercent(talentDiscount, smooth, Intro::isShrewd(captain));
    const int base = m_contact->scalePrice(
        Intro::basePrice(m_contact->getInfluenceScore(), m_contact->getContactRep(), candidate->getLinkScore()));
    const int price = Intro::discounted(std::max(base, levels().creditCost(service, std::max(level, 1))), discount);
    if (game->getMoney() < price) {
        contactSays("You cannot afford that, Captain");
        return;
    }
    int repBonus = kIntroRepPerLevel * level;
    if (holder != nullptr) {
        std::string headline;
        if (talent->getResultType() == Intro::kTalentRepBonus) {
            // Rolled once and held, so the headline and the rep stored on the contact include the
            // same figure.
            const int extra = halfPlusRandomHalf(skill);
            repBonus += extra;
            headline = rowFormat("Gained +%d Personal Rep bonus with our new Contact.", repBonus);
        } else if (talent->getResultType() == Intro::kTalentDiscount) {
            headline = rowFormat("Gained a %d%% discount on buying a Contact Introduction.", talentDiscount);
        }
        // The headline stays empty for a talent whose result is neither a discount nor a rep
        // bonus, and then no talent entry is added.
        if (!headline.empty() && m_zoneDelegate != nullptr) {
            m_zoneDelegate->addHudEvent(KVEShipsLogModel::createTalentEntry(
                turn, headline, talent, getDataDb()->readJobConfigName(talent->getJobType(), false)));
        }
    }
    // The talent is marked as used this turn even if its holder was not found aboard and it gave
    // nothing. Keep reads of it above the clearing of the ready talent.
    if (talent != nullptr) db->updateTalentUsedTurn(turn, talent->getGameTalentId());
    setReadyTalent(nullptr);
    // Takes the undiscounted base and the percent separately; the discounted price above serves
    // just the credit check.
    payForService(service, discount, 0, base);
    candidate->setCharacterKnows(1);
    // Added to the rep the contact already has. From 5, at level 2 with Smooth and no talent, it
    // becomes 5 + 8 + 20 = 33.
    candidate->setContactRep(candidate->getContactRep() + repBonus + (smooth ? kIntroSmoothRep : 0));
    db->updateGameContact(candidate);
    db->updateGameDataPosition(game);
    // Counts introductions bought. The raised score is saved and then handed to the award check,
    // so a threshold reached by this purchase counts now.
    KVEGameScoreModel* score = db->readGameScore(kIntroScoreType);
    score->setScoreValue(score->getScoreValue() + 1);
    db->updateGameScore(score);
    m_map->checkAwards(score);
    const std::string text = rowFormat("We have purchased an introduction to %s from %s.",
                                       candidate->fullName().c_str(), m_contact->fullName().c_str());
    if (m_zoneDelegate != nullptr) m_zoneDelegate->addHudEvent(KVEShipsLogModel::createEntry(turn, text, 8, ""));
    contactSays("Invitation extended, Captain.");
    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    // Region 0 is logged when the map has no current region.
    log->setRegionId(m_map->getCurrentRegion() != nullptr ? m_map->getCurrentRegion()->getId() : 0);
    log->setEntryTypeId(kIntroLogType);
    log->setGameTurn(turn);
    log->setLogEntry(text);
    db->insertCaptainsLog(log);
    discoverTrait();
    // The commit comes after the contact, score and log writes, so they are kept together. The
    // service list is rebuilt afterwards, when the new contact is already marked as known.
    m_map->commitGame();
    buildServiceList();
    closeServicePanel();
}

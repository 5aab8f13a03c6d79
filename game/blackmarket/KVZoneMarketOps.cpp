/*
 * Runs the screen on which the player draws one of five cards to get into a black market. Set-up
 * reads the zone, ship and contact into deck inputs, builds the factors panel, then restores the
 * zone's pending hand or deals and saves a new one. Each card exists as a code in the pending
 * hand, a card object in the hand array and a face on screen, and the three must change together.
 * After the draw, or after a talent has thrown the hand away, proceed goes back to the zone or
 * opens the next attempt, which inherits the contact, service level and owner.
 */
#include "game/blackmarket/KVZoneMarketOps.h"

#include <algorithm>
#include <map>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionScale.h"
#include "engine/CCActionSkew.h"
#include "engine/CCDelayTime.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "game/blackmarket/KVBlackMarketCatalogue.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/market/KVExchangeOwner.h"
#include "game/roller/KVHandSlots.h"
#include "game/roller/KVLandingSheet.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameExplorerPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kMarketOpsOpType = 5;
constexpr int kMarketOpsScreenKind = 12;
constexpr int kMarketOpsTalentAction = 79;
constexpr int kMarketOpsLifeSaverAction = 49;
constexpr int kMarketOpsWilderness = 9;
constexpr int kMarketOpsAccessScore = 27;
constexpr float kMarketOpsLineHeight = 30;
constexpr float kMarketOpsHeaderHeight = 28;
constexpr float kMarketOpsPanelInset = 30;

// One entry of the factors panel: its text and the sprite frame name of the icon in front of it.
struct MarketOpsFactor {
    std::string text;
    const char* icon;
};

// Talent effects on a risk card, by resultType.
constexpr int kMarketTalentRumor = 3;
constexpr int kMarketTalentPrincipal = 8;
constexpr int kMarketTalentRedeal = 11;
constexpr int kMarketTalentRemove = 12;
constexpr int kMarketTalentAccess = 13;
constexpr int kMarketTalentBetterAccess = 23;
constexpr int kMarketTalentNewHand = 29;

}  // namespace

KVZoneMarketOps::KVZoneMarketOps() {
    setConsultTopic(kMarketOpsScreenKind);
}

// Gives back the reference taken in setPendingHand, and the one on the access talent when there is
// one.
KVZoneMarketOps::~KVZoneMarketOps() {
    if (m_pendingHand != nullptr) m_pendingHand->release();
    if (m_accessTalent != nullptr) m_accessTalent->release();
}

// A failed set-up deletes the half-built screen and returns null, so callers must test the result.
// A finished screen is autoreleased and has to be retained or added to a parent to live on.
KVZoneMarketOps* KVZoneMarketOps::create(KVZoneDelegate* zoneDelegate, int contactId, int serviceLevel,
                                         KVRegionMap* regionMap) {
    auto* screen = new KVZoneMarketOps();
    if (!screen->initMarketOps(zoneDelegate, contactId, serviceLevel, regionMap)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

void KVZoneMarketOps::setPendingHand(KVEGameExplorerPendingModel* hand) {
    // The new hand is retained before the old one is released, so that setting the same hand again
    // cannot free it in between.
    if (hand != nullptr) hand->retain();
    if (m_pendingHand != nullptr) m_pendingHand->release();
    m_pendingHand = hand;
}

// ---- Set-up

bool KVZoneMarketOps::initMarketOps(KVZoneDelegate* zoneDelegate, int contactId, int serviceLevel,
                                    KVRegionMap* regionMap) {
    // The zone is tested here once; the later methods read it from the delegate without asking
    // again.
    if (!KVLayer::init() || zoneDelegate == nullptr || regionMap == nullptr || zoneDelegate->getZone() == nullptr) {
        return false;
    }
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFileOnFirstUse(kKVCardSheet);
    setHand(engine::CCArray::createWithCapacity(5));
    adoptGameState(regionMap);
    setMapTile(CCPoint(static_cast<int>(getContentSize().width), static_cast<int>(getContentSize().height)));
    m_zoneDelegate = zoneDelegate;
    setOpType(kMarketOpsOpType);
    setEnvironmentImage("ui_explorer_env_radiation.png");
    m_contactId = contactId;
    m_serviceLevel = serviceLevel;
    // The terms are unpacked into members, which deckInputs packs up again for each deck. They
    // must be set before the panel and the hand are made, since both start from deckInputs.
    const KVBlackMarketContactTerms terms = KVBlackMarketDecks::termsForServiceLevel(serviceLevel);
    m_blackMarketLevel = terms.blackMarketLevel;
    m_contactRiskReduction = terms.contactRiskReduction;
    m_contactAccessBonus = terms.contactAccessBonus;

    KVEMapZoneModel* zone = zoneDelegate->getZone();
    KVECharacterRankModel* rank = zoneDelegate->getFactionRank();
    // A faction without a rank shows as Rep 0.
    initRoller(rowFormat("%s - %s", zone->getName().c_str(), zoneTypeName(zone->getZoneType())),
               "You have no Active Talents that can be used while seeking to access a Black Market.",
               "btn_text_blackmarket", rank != nullptr ? rank->getRep() : 0, headerDanger(), zone->getFactionId());
    setFactionId(zone->getFactionId());
    // Comes before the hand, because it creates the two odds labels that dealing and drawing write
    // to. In the other order the labels would still be null and the odds would be dropped without
    // a sign.
    buildFactorsPanel();
    restoreOrDealHand();
    // Cards are made from the stored codes, so a restored hand and a fresh one take the same path
    // from here on.
    for (int position = 1; position <= 5; ++position) {
        getHand()->addObject(cardForCode(handCode(position), position));
    }
    showHand();
    readTalents();
    addBackdrop();
    return true;
}

// Gives the danger shown in the header: the zone's own in the wilderness or where no planet is
// known, the planet's elsewhere. The decks do not use this figure; deckInputs takes the zone's
// rating in every case.
int KVZoneMarketOps::headerDanger() {
    KVEMapZoneModel* zone = m_zoneDelegate->getZone();
    if (zone->getZoneType() == kMarketOpsWilderness || m_zoneDelegate->getPlanet() == nullptr) {
        return zone->getDangerRating();
    }
    return m_zoneDelegate->getPlanet()->getDanger();
}

int KVZoneMarketOps::turn() {
    return getGameData() != nullptr ? getGameData()->getTurn() : 0;
}

// Returns -1 when there is no ship, which the talent queries then receive as the ship id.
int KVZoneMarketOps::shipId() {
    KVMapShipSprite* ship = getRollerMap()->getShipSprite();
    return ship != nullptr && ship->getShip() != nullptr ? ship->getShip()->getId() : -1;
}

// Gathers the present state anew on each call, so a deck built from it follows changes in rumors,
// law and crew. Without a ship, a captain or a set of skills the matching fields keep their 0.
KVBlackMarketDeckInputs KVZoneMarketOps::deckInputs() {
    KVBlackMarketDeckInputs in;
    in.serviceLevel = m_serviceLevel;
    // Filled by position: the order must stay that of the struct's fields, as three ints in the
    // wrong order would still compile.
    in.terms = {m_blackMarketLevel, m_contactRiskReduction, m_contactAccessBonus};
    KVEMapZoneModel* zone = m_zoneDelegate->getZone();
    in.militaryRating = zone->getMilitaryRating();
    in.govRating = zone->getGovRating();
    in.richnessRating = zone->getRichnessRating();
    in.dangerRating = zone->getDangerRating();
    in.tradeLaw = m_zoneDelegate->effectiveTradeLaw();
    in.zoneRumor = m_zoneDelegate->zoneRumorType();
    in.planetRumor = m_zoneDelegate->planetRumorType();
    in.quadrantRumor = m_zoneDelegate->quadrantRumorType();
    KVMapShipSprite* ship = getRollerMap()->getShipSprite();
    if (ship == nullptr) return in;
    if (KVEGameCharacterModel* captain = ship->getCaptain()) in.captainCharisma = captain->getAttCharisma();
    if (KVEJobModel* crew = ship->getShipJobSkills()) {
        in.crewStealth = crew->getSkStealth();
        in.crewIntimidate = crew->getSkIntimidate();
    }
    if (KVEJobModel* officers = ship->getOfficerSkills()) {
        in.officerStealth = officers->getSkStealth();
        in.officerIntimidate = officers->getSkIntimidate();
    }
    return in;
}

// The risk and reward factors: in the left panel on a wide screen, in the
// factors overlay on a compact one; scaled down when the panel is small.
void KVZoneMarketOps::buildFactorsPanel() {
    const KVBlackMarketDeckInputs in = deckInputs();
    KVEGameCharacterModel* captain =
        getRollerMap()->getShipSprite() != nullptr ? getRollerMap()->getShipSprite()->getCaptain() : nullptr;
    const std::vector<MarketOpsFactor> risk = {
        {rowFormat("Government %d", in.govRating), "icon_prop_government.png"},
        {rowFormat("Military %d", in.militaryRating), "icon_prop_military.png"},
        {rowFormat("Contact Reduced Risk %d%%", m_contactRiskReduction), "icon_prop_influence.png"}};
    const std::vector<MarketOpsFactor> reward = {
        {rowFormat("Trade Law %d", in.tradeLaw), "icon_prop_tradelaw.png"},
        {rowFormat("Capt Charisma %d", captain != nullptr ? captain->getAttribute(5) : 0), "icon_prop_charisma.png"},
        {rowFormat("Intimidate Skill %d", in.crewIntimidate + in.officerIntimidate), "icon_prop_intimidate.png"},
        {rowFormat("Stealth Skill %d", in.crewStealth + in.officerStealth), "icon_prop_stealth.png"},
        {rowFormat("Contact Improved Access %d%%", m_contactAccessBonus), "icon_prop_influence.png"}};

    const bool compact = isCompactLayout(15);
    const float width = compact ? 836 : getPanelSize().width - 2 * kMarketOpsPanelInset;
    engine::CCLayer* panel = engine::CCLayer::create();
    // The top edge of the next line. It starts at 0 and runs downwards into negative numbers; both
    // lambdas share it by reference, so the order of the calls below is the order on screen.
    float y = 0;
    auto addLabel = [this, panel, &y](const std::string& text, const char* font, float x) {
        engine::CCLabelBMFont* made = label(text.c_str(), -1, font, 0);
        made->setAnchorPoint(CCPoint(0, 1));
        made->setPosition(CCPoint(x, y));
        panel->addChildKeepZ(made);
        return made;
    };
    auto addFactors = [&](const char* header, const std::vector<MarketOpsFactor>& factors) {
        addLabel(header, kKVFontBodyYellow, 0);
        y -= kMarketOpsHeaderHeight;
        float x = 0;
        for (const MarketOpsFactor& factor : factors) {
            engine::CCLabelBMFont* text = label(factor.text.c_str(), -1, kKWGFontSmallWhite, 0);
            // 30 for the icon's column, the text, and 24 of space before the next factor.
            const float itemWidth = 30 + text->getContentSize().width + 24;
            // Wraps when the next factor would cross the right edge. On a compact screen items of
            // 254 fit three to a line, since 762 is within 836 and 1016 is not. The test for x
            // above 0 keeps a factor wider than the panel from leaving an empty line before it.
            if (x > 0 && x + itemWidth > width) {
                x = 0;
                y -= kMarketOpsLineHeight;
            }
            // A missing icon leaves its column blank, as the text is placed 30 to the right either
            // way. The lower bound of 1 guards the division against a picture of no width.
            if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(factor.icon)) {
                icon->setScale(24 / std::max(icon->getContentSize().width, 1.0f));
                icon->setAnchorPoint(CCPoint(0, 1));
                icon->setPosition(CCPoint(x, y));
                panel->addChildKeepZ(icon);
            }
            text->setAnchorPoint(CCPoint(0, 1));
            text->setPosition(CCPoint(x + 30, y - 2));
            panel->addChildKeepZ(text);
            x += itemWidth;
        }
        y -= kMarketOpsLineHeight;
    };
    addFactors("Risk Factors", risk);
    // A blank placeholder; the draw methods put the odds in once the hand is dealt or restored.
    setRiskOddsLabel(addLabel("   ", kKVFontTableTitle, 0));
    y -= kMarketOpsHeaderHeight + 8;
    addFactors("Reward Factors", reward);
    setRewardOddsLabel(addLabel("   ", kKVFontTableTitle, 0));
    y -= kMarketOpsHeaderHeight;
    // The cursor is negative by now, so its opposite is the height used. With one line of factors
    // per block that is 28 + 30 + 36 + 28 + 30 + 28 = 180, and each wrapped line adds 30.
    const float height = -y;

    if (compact && getFactorsOverlay() != nullptr) {
        const CCSize size = getContentSize();
        panel->setPosition(CCPoint(size.width / 2 - 400, size.height / 2 + 200));
        getFactorsOverlay()->addChildWithZ(panel, 2);
    } else {
        const CCPoint origin = getLeftPanelOrigin();
        const float room = getPanelSize().height - 2 * kMarketOpsPanelInset;
        // Shrinks a panel that is too tall and never enlarges a short one: 210 of content in 180
        // of room is scaled to about 0.86. A panel with no room at all keeps its size, which
        // avoids a zero or negative scale.
        if (height > room && room > 0) panel->setScale(room / height);
        panel->setPosition(
            CCPoint(origin.x + kMarketOpsPanelInset, origin.y + getPanelSize().height - kMarketOpsPanelInset));
        getPanelLayer()->addChildWithZ(panel, 2);
    }
    setFactorsPanel(panel);
}

// Ties a hand to its zone, so that leaving the screen and coming back shows the same five cards
// instead of a new deal. A new hand is dealt only when none is stored or the stored one has run
// out.
void KVZoneMarketOps::restoreOrDealHand() {
    KWGGameDb* gameDb = getGameDb();
    const int zoneId = m_zoneDelegate->getZone()->getId();
    KVEGameExplorerPendingModel* hand = gameDb->readGameExplorerPending(zoneId, kPendingType);
    // An id of -1 marks a hand that has no row in the save. The comparison is strict, so a hand is
    // still good on the very turn it expires.
    if (hand == nullptr || (hand->getId() != -1 && hand->getTurnExpires() < turn())) {
        gameDb->deleteGameExplorerPending(zoneId, kPendingType);
        // The fresh object with id -1 leads into the dealing branch below, so an expired row and a
        // missing one are treated alike.
        hand = KVEGameExplorerPendingModel::create();
        hand->setId(-1);
    }
    if (hand->getId() == -1) {
        hand->setMapZoneId(zoneId);
        hand->setPendingType(kPendingType);
        // If randomBelow yields 0 to 199, a hand dealt on turn 1000 expires between turns 1400 and
        // 1599.
        hand->setTurnExpires(turn() + randomBelow(200) + 400);
        engine::CCArray* dealt = dealHand();
        std::vector<int> codes;
        for (unsigned int i = 0; i < dealt->count(); ++i) {
            codes.push_back(static_cast<engine::CCInteger*>(dealt->objectAtIndex(i))->getValue());
        }
        // Has to come before the slots are filled, because setHandCode writes to m_pendingHand and
        // does nothing while that is null.
        setPendingHand(hand);
        // Shuffles by taking a random code out of the list for each position. Decks deal rewards
        // first and risks after them, so without this the position would give the card away. Codes
        // are removed by place and not by value, so two equal cards both survive; a list that runs
        // short is filled up with code 0.
        for (int position = 1; position <= 5; ++position) {
            const int pick = codes.empty() ? 0 : randomBelow(static_cast<int>(codes.size()));
            setHandCode(position, codes.empty() ? 0 : codes[static_cast<size_t>(pick)]);
            if (!codes.empty()) codes.erase(codes.begin() + pick);
        }
        // Inserted after the slots are filled, so the row holds the finished hand. The id is kept
        // because the new-hand talent deletes the row by it, and the commit makes the deal last.
        hand->setId(static_cast<int>(gameDb->insertGameExplorerPending(hand)));
        getRollerMap()->commitGame();
    } else {
        setPendingHand(hand);
        // Both cards are thrown away: the draws are made for their side effect of writing the odds
        // labels, which a restored hand would otherwise leave blank. They do use up rolls of the
        // generator.
        drawRewardCard();
        drawRiskCard();
    }
}

int KVZoneMarketOps::handCode(int position) {
    return m_pendingHand != nullptr ? handSlotCode(m_pendingHand, position) : 0;
}

void KVZoneMarketOps::setHandCode(int position, int code) {
    if (m_pendingHand != nullptr) storeHandSlotCode(m_pendingHand, position, code);
}

// Positions run from 1 to 5 while the array starts at 0. Anything outside the hand gives null, so
// a tag that belongs to no card can be passed in.
KVEExplorerResultModel* KVZoneMarketOps::cardAt(int position) {
    engine::CCArray* hand = getHand();
    if (hand == nullptr || position < 1 || position > static_cast<int>(hand->count())) return nullptr;
    return static_cast<KVEExplorerResultModel*>(hand->objectAtIndex(static_cast<unsigned int>(position - 1)));
}

// Only code 15 depends on the crew: it looks for a usable life-saving talent at the moment the
// card is made. The pick is random, so making the card again may name another talent.
KVEExplorerResultModel* KVZoneMarketOps::cardForCode(int code, int position) {
    std::string lifeSaver;
    if (code == 15) {
        KVETalentModel* talent = getGameDb()->readTalentUsableRandom(turn(), kMarketOpsLifeSaverAction, shipId());
        if (talent != nullptr && talent->getId() != -1) lifeSaver = talent->getTalentName();
    }
    return KVBlackMarketCatalogue::cardForCode(code, position, m_blackMarketLevel, lifeSaver);
}

void KVZoneMarketOps::showHand() {
    for (int position = 1; position <= 5; ++position) {
        buildCardFace(position, cardAt(position));
    }
}

// Changes stored code, card object and face in one go. The object goes first because the new face
// is built from cardAt, and the old face is removed before that so that the position's tag does
// not find two nodes. A position outside the hand is ignored.
void KVZoneMarketOps::replaceCard(int position, int code) {
    if (position < 1 || position > 5 || getHand()->count() < static_cast<unsigned int>(position)) return;
    setHandCode(position, code);
    getHand()->replaceObjectAtIndex(static_cast<unsigned int>(position - 1), cardForCode(code, position));
    if (engine::CCNode* old = getChildByTag(position)) old->removeFromParentAndCleanup(true);
    buildCardFace(position, cardAt(position));
}

// The crew's ready talents of action 79, one per talent type.
void KVZoneMarketOps::readTalents() {
    showReadyTalents(getGameDb()->readTalentsUsableByAction(turn(), kMarketOpsTalentAction, shipId()), false);
}

void KVZoneMarketOps::addBackdrop() {
    const std::string path = m_zoneDelegate->zoneBackgroundPath();
    engine::CCSprite* picture = path.empty() ? nullptr : engine::CCSprite::create(path.c_str());
    if (picture == nullptr) return;
    engine::CCLayer* backdrop = engine::CCLayer::create();
    const CCSize size = getContentSize();
    const CCSize own = picture->getContentSize();
    // Takes the larger ratio so that the picture covers the screen and is cropped, not
    // letterboxed. A 512 by 512 picture on 1024 by 768 has ratios 2 and 1.5 and is scaled by 2.
    picture->setScale(std::max(size.width / std::max(own.width, 1.0f), size.height / std::max(own.height, 1.0f)));
    picture->setPosition(CCPoint(size.width / 2, size.height / 2));
    backdrop->addChildKeepZ(picture);
    backdrop->setTag(kBackdropTag);
    // A negative z puts the picture behind the cards and panels. The tag lets the backdrop be
    // found again.
    addChildWithZ(backdrop, -2);
}

// ---- The decks

engine::CCArray* KVZoneMarketOps::dealHand() {
    // Uses one deck object for the whole hand, so the labels below show the odds of its last
    // reward and last risk draw.
    KVBlackMarketDecks decks(deckInputs());
    engine::CCArray* codes = engine::CCArray::createWithCapacity(5);
    for (int code : decks.dealHand()) codes->addObject(engine::CCInteger::create(code));
    if (getRewardOddsLabel() != nullptr) getRewardOddsLabel()->setString(decks.rewardOdds().c_str());
    if (getRiskOddsLabel() != nullptr) getRiskOddsLabel()->setString(decks.riskOdds().c_str());
    return codes;
}

// Draws one reward, refreshes its odds label and returns a card at slot -1, meaning it belongs to
// no position. Callers here use its code or ignore it, and replaceCard makes the real card later.
KVEExplorerResultModel* KVZoneMarketOps::drawRewardCard() {
    KVBlackMarketDecks decks(deckInputs());
    const int code = decks.drawRewardCard();
    if (getRewardOddsLabel() != nullptr) getRewardOddsLabel()->setString(decks.rewardOdds().c_str());
    return cardForCode(code, -1);
}

// The counterpart for the risk deck. The odds text exists only after the draw, so the label has to
// be set second.
KVEExplorerResultModel* KVZoneMarketOps::drawRiskCard() {
    KVBlackMarketDecks decks(deckInputs());
    const int code = decks.drawRiskCard();
    if (getRiskOddsLabel() != nullptr) getRiskOddsLabel()->setString(decks.riskOdds().c_str());
    return cardForCode(code, -1);
}

// ---- Talents on cards

void KVZoneMarketOps::useTalentOnCard(engine::CCObject* sender) {
    setInputEnabled(false);
    KVETalentModel* talent = getSelectedTalent();
    auto* node = dynamic_cast<engine::CCNode*>(sender);
    KVEExplorerResultModel* card = node != nullptr ? cardAt(node->getTag()) : nullptr;
    // Talents work on cards with a negative grade, so rewards, empty cards and error cards, which
    // are 0 or more, are refused. Each refusal must switch input on again, or the screen would
    // stay dead.
    if (talent == nullptr || isCardDrawn() || card == nullptr || card->getGradeValue() >= 0) {
        setInputEnabled(true);
        return;
    }
    // Held until the cooldown is written, in case the screen lets go of its selected talent in the
    // meantime.
    talent->retain();
    // Read now, because replacing the card in the hand array releases the old object and it may
    // not be touched after that.
    const int position = card->getHandSlot();
    // Stays -1 for a talent type without a case; neither branch below then changes the card.
    int code = -1;
    switch (talent->getResultType()) {
    case kMarketTalentNewHand:
        startCooldown(talent);
        // With the row gone, the screen that proceed opens finds no pending hand and deals a new
        // one. The commit covers the cooldown as well as the deletion.
        getGameDb()->deleteGameExplorerPending(m_pendingHand->getId());
        getRollerMap()->commitGame();
        talent->release();
        proceed(this);
        return;
    case kMarketTalentRumor:
        code = 6;
        break;
    case kMarketTalentPrincipal:
        code = 26;
        break;
    case kMarketTalentRedeal:
        // Repeats until the code differs from the card being replaced. That card is negative and
        // the reward deck holds positive codes only, so the first reward draw ends the loop; a
        // retry happens when the coin picks the risk deck and the same code comes up.
        do {
            const bool reward = randomCoin();
            code = (reward ? drawRewardCard() : drawRiskCard())->getCardCode();
        } while (code == card->getCardCode());
        break;
    case kMarketTalentRemove:
        code = KVBlackMarketCatalogue::kEmptyCode;
        break;
    case kMarketTalentAccess:
        // Codes 1 to 5 are trading houses in the catalogue.
        code = randomFrom1(5);
        break;
    case kMarketTalentBetterAccess:
        // The added 1 shifts a roll of 1 to 3 onto codes 2 to 4, leaving out code 1, the house of
        // the lowest grade.
        code = randomFrom1(3) + 1;
        break;
    default:
        break;
    }
    // An emptied card does not go through replaceCard: that would put a new face up at once,
    // whereas here the old face stays so that flipAway can animate it. The code and card object
    // are still updated, and the position is remembered.
    if (code == KVBlackMarketCatalogue::kEmptyCode) {
        m_emptiedPosition = position;
        setHandCode(position, code);
        getHand()->replaceObjectAtIndex(static_cast<unsigned int>(position - 1), cardForCode(code, position));
        flipAway(position);
    } else if (code > 0) {
        replaceCard(position, code);
    }
    startCooldown(talent);
    talent->release();
    drawCard(this);
}

// The emptied card turns its edge to the player and is gone.
void KVZoneMarketOps::flipAway(int position) {
    auto* face = dynamic_cast<engine::CCMenu*>(getChildByTag(position));
    if (face == nullptr) return;
    // Lets the fade reach the children of the face; otherwise it would act on the menu node alone.
    face->setCascadeOpacityEnabled(true);
    face->runAction(
        engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(0.2f), engine::CCFadeOut::create(0.05f)));
    face->runAction(engine::CCSkewBy::create(0.2f, 0, 12));
    face->runAction(engine::CCScaleTo::createXY(0.2f, 0, face->getScaleY()));
}

void KVZoneMarketOps::startCooldown(KVETalentModel* talent) {
    if (talent != nullptr) getGameDb()->updateTalentUsedTurn(turn(), talent->getGameTalentId());
}

// ---- After the draw

void KVZoneMarketOps::proceed(engine::CCObject*) {
    setInputEnabled(false);
    setProceeding(true);
    playSfx1();
    // -1 means that no access was won. A win adds 1 to the score of this kind before the screen
    // closes.
    if (m_accessLevel != -1) {
        KVEGameScoreModel* score = getGameDb()->readGameScore(kMarketOpsAccessScore);
        score->setScoreValue(score->getScoreValue() + 1);
        getGameDb()->updateGameScore(score);
        setInputEnabled(true);
        navigateBack(false);
        return;
    }
    if (getPendingCombatId() != -1) {
        // The zone opens the draw's fight when it shows again.
        m_zoneDelegate->holdCombat(getPendingCombatId());
        setInputEnabled(true);
        navigateBack(false);
        return;
    }
    // The next attempt takes this one's place.
    KVScreenArgs args;
    args.regionMap = getRollerMap();
    args.zoneDelegate = m_zoneDelegate;
    // The next screen copies contact, service level and owner from this one, so this screen must
    // still be alive while the new one is made. Input stays off meanwhile.
    args.caller = this;
    // If the next attempt cannot be opened, the player is taken back instead of being left on a
    // spent screen.
    if (!KVScreens::open(KVScreenId::BlackMarketDraw, args)) {
        navigateBack(false);
    }
}

// Makes the first attempt. The arguments carry the contact in id and the service level in mode,
// and the caller has to be an exchange owner, such as the sponsor, since it is kept as the one the
// attempt belongs to.
engine::CCNode* KVZoneMarketOps::makeAccess(const KVScreenArgs& args) {
    auto* owner = dynamic_cast<KVExchangeOwner*>(args.caller);
    if (owner == nullptr || args.zoneDelegate == nullptr || args.regionMap == nullptr) {
        return nullptr;
    }
    KVZoneMarketOps* screen = create(args.zoneDelegate, args.id, args.mode, args.regionMap);
    if (screen != nullptr) {
        screen->setContactDetails(owner);
    }
    return screen;
}

// Makes a follow-up attempt from the screen before it. The owner is handed on unchanged, so
// however many attempts are made, they belong to the owner that opened the first. A null zone
// delegate is not tested here because create refuses it.
engine::CCNode* KVZoneMarketOps::makeNextDraw(const KVScreenArgs& args) {
    auto* last = dynamic_cast<KVZoneMarketOps*>(args.caller);
    if (last == nullptr || args.regionMap == nullptr) {
        return nullptr;
    }
    KVZoneMarketOps* next = create(args.zoneDelegate, last->getContactId(), last->getServiceLevel(), args.regionMap);
    if (next != nullptr) {
        next->setContactDetails(last->getContactDetails());
    }
    return next;
}

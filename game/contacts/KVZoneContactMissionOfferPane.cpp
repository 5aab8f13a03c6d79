// The panes of the mission offers screen: an offer's steps, and the
// "Discuss New Missions" pane with the contact's limits and goal cards,
// through which the captain asks for new offers.
#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/contacts/KVContactPaneRow.h"
#include "game/contacts/KVContactMissionTopics.h"
#include "game/contacts/KVContactOfferRows.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/contacts/KVZoneContactMissionOffer.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusMissionStepList.h"
#include "game/missions/KVMissionFactory.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kPaneCardPriority = -1024;
// The mission goal type whose goal id names a story goal; its card takes title and text from that
// id.
constexpr int kPaneGoalStory = 4;
// Used together with the card height: 400 - 390 leaves 10 points between a card's top edge and its
// title, whatever height the card ends up with.
constexpr float kPaneCardTop = 390;
constexpr float kPaneCardHeight = 400;
// The room a goal card keeps between its title and its sides.
constexpr float kPaneCardTitleMargin = 40;
// The least a card may shrink to on a short pane: its words, its pictures
// (up to some 150 points up) and its button still fit.
constexpr float kPaneCardLeastHeight = 250;

// Retains the new value before releasing the old one. If both are the same object, releasing first
// could free it while it is still being stored. A null value simply empties the slot.
template <class Row>
void paneRetainInto(Row*& slot, Row* value) {
    if (value != nullptr) value->retain();
    if (slot != nullptr) slot->release();
    slot = value;
}

// Touches stay off while a pane is built or a mission is made, and come
// back on however that ends, a throw included.
class PaneTouchesOff {
public:
    // The switch is a plain on or off, not a count: when a guard ends inside another one, touches
    // are on again before the outer guard is done.
    PaneTouchesOff() { setTouches(false); }
    ~PaneTouchesOff() { setTouches(true); }
    // A copy would switch touches back on when it died, while the first guard was still meant to
    // hold them off.
    PaneTouchesOff(const PaneTouchesOff&) = delete;
    PaneTouchesOff& operator=(const PaneTouchesOff&) = delete;

private:
    static void setTouches(bool on) {
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(on);
    }
};

}  // namespace

// Leaves 20 points of the detail area free and drops any fraction: an area 620.5 wide gives 600.
int KVZoneContactMissionOffer::paneWidth() {
    return static_cast<int>(getDetailContentSize().width) - 20;
}

// Row 0 is the discussion pane and the rows after it are offers. A negative row, a row without an
// offer, or a step list that can't be created gives nullptr, so callers must be ready for no pane.
KVELinearLayer* KVZoneContactMissionOffer::buildDetailPane(int row) {
    if (row < 0) return nullptr;
    // A toast speaks of the pane it was shown over; it does not stay to
    // cover the next one.
    removeChildByTag(kKVToastTag, true);
    removeChildByTag(kKVToastBackgroundTag, true);
    // The old step list is a child of the screen, not of the pane it filled, so replacing the pane
    // would not take it away.
    dropStepList();
    // The selection is stored before the list is refreshed, so that the refresh works with the new
    // row.
    setSelectedRow(row);
    refreshKeepingOffset();
    if (row == 0) return buildOfferDetail();
    KVEGameMissionModel* offer = offerAt(row);
    return offer != nullptr ? buildStepsPane(offer) : nullptr;
}

// An offer's pane is the mission step list in its offer mode: the offer's
// terms and steps over the accept bar, which hands the acceptance back here.
KVELinearLayer* KVZoneContactMissionOffer::buildStepsPane(KVEGameMissionModel* offer) {
    // The offer's id goes in negated: offer 12 is passed as -12. Nothing else in this call tells
    // an offer from a mission already taken on.
    m_detailStepList = KVStatusMissionStepList::create(-offer->getId(), m_map);
    if (m_detailStepList == nullptr) return nullptr;
    m_detailStepList->setOverlayDelegate(getOverlayDelegate());
    m_detailStepList->setAcceptDelegate(this);
    // Being a child of the screen keeps the step list alive while the returned content is in use;
    // m_detailStepList is the handle dropStepList later removes it by.
    addChildWithZ(m_detailStepList, kKVMissionStepListZ);
    return m_detailStepList->buildContent(static_cast<float>(paneWidth()));
}

// Clearing the pointer after the removal makes a second call harmless, and keeps later code from
// reaching a node that may be gone.
void KVZoneContactMissionOffer::dropStepList() {
    if (m_detailStepList != nullptr) m_detailStepList->removeFromParentAndCleanup(true);
    m_detailStepList = nullptr;
}

void KVZoneContactMissionOffer::chooseTopics() {
    // Topics are chosen once per screen object. The flag is set even when a topic comes back null,
    // so reopening the pane shows the same cards instead of drawing new ones.
    if (m_topicsChosen) return;
    m_topicsChosen = true;
    const KVContactMissionTopics::Topics topics =
        KVContactMissionTopics::choose(getGameDb(), m_contact, getGameData()->getTurn());
    // The topics are retained because the cards' handlers read them later, long after the local
    // Topics value has gone.
    paneRetainInto(m_trait, topics.trait);
    paneRetainInto(m_conflict, topics.conflict);
    paneRetainInto(m_planetRumor, topics.planetRumor);
    paneRetainInto(m_linkedContact, topics.linkedContact);
}

// Run whenever the discussion pane is built. The two numbers outlive that build: acceptOffer
// passes them to the acceptance rules, and requestMission tests the limit before it asks for
// another offer.
void KVZoneContactMissionOffer::countMissions() {
    m_committedMissions = getGameDb()->countGameMissions(m_contact->getId());
    m_missionLimit = KVContactMissionTopics::missionLimit(m_effectiveRep);
}

// Topics and counts are settled first, because the texts and cards below read them from the
// members. The goal cards go in last, since their height depends on what already stands in the
// pane.
KVELinearLayer* KVZoneContactMissionOffer::buildOfferDetail() {
    // The guard needs a name: an unnamed temporary would end with this statement and turn touches
    // on before the pane is built.
    const PaneTouchesOff touchesOff;
    chooseTopics();
    countMissions();
    const float w = static_cast<float>(paneWidth());
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->addNode(KVContactPaneRow::make(*this, "New Mission Offers", kKVFontModalTitle, "", w));
    pane->addNode(
        labelPair("Current Missions:", KVContactMissionTopics::currentMissionsText(m_committedMissions, m_effectiveRep),
                  -1, 0, w));
    pane->addNode(
        KVContactPaneRow::make(*this,
                               rowFormat("As an independent operator, I can complete political, economic or personal "
                                         "Missions to further %s's goals and Influence, earn Credits, and increase our "
                                         "Personal and %s Reputation.",
                                         m_contact->fullName().c_str(), factionName(m_contact->getFactionId())),
                               kKVFontBody, "", w));
    // Reaching the limit only adds this notice: with a limit of 3 and 3 missions committed it
    // appears, yet the goal cards still follow. Whether a new offer may be asked for is decided
    // separately in requestMission.
    if (m_committedMissions >= m_missionLimit) {
        pane->addNode(engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png"));
        // Below 2 the singular wording is used. Both formats take the number first and the name
        // second, so a new wording must keep that order for the shared call below.
        const char* format = m_committedMissions < 2
                                 ? "We have committed to completing %d Mission on %s's behalf. With our current "
                                   "Reputation, we can discuss additional missions but cannot commit to any more."
                                 : "We have committed to completing %d Missions on %s's behalf. With our current "
                                   "Reputation, we can discuss additional missions but cannot commit to any more.";
        pane->addNode(
            KVContactPaneRow::make(*this, rowFormat(format, m_committedMissions, m_contact->getDisplayName().c_str()),
                                   kKVFontBodyItalics, "", w));
    }
    // A story goal needs both the type and an id of at least 1. It brings up the cards even when
    // the contact's offer mission value is below 1.
    const bool storyGoal = m_contact->getMissionGoalType() == kPaneGoalStory && m_contact->getMissionGoalId() >= 1;
    if (m_contact->getOfferMission() >= 1 || storyGoal) addGoalCards(pane, w);
    return pane;
}

void KVZoneContactMissionOffer::addGoalCards(KVELinearLayer* pane, float w) {
    const bool compact = isCompactLayout(-1);
    // The width is always shared by three, even if fewer cards follow. In the wide layout w = 700
    // gives (700 - 20 - 80) / 3 = 200; in the compact one w = 620 also gives 200.
    const float cardWidth = (w - 20 - (compact ? 0 : 80)) / 3;
    pane->addNode(KVContactPaneRow::make(
        *this, "To discuss a new Mission, pick from my current goals:", kKVFontModalTitle, "", w));
    // The cards end where the pane does: a short pane (a phone's) would
    // otherwise hide their buttons below its edge.
    const float room = getDetailContentSize().height - static_cast<float>(pane->getTotalHeight()) -
                       static_cast<float>(pane->getSpacing());
    // Must be set before the first makeGoalCard call, which reads it. Room for 320 points gives
    // cards of 320, room for 500 is capped at 400, and room for 180 is raised to 250, so such a
    // pane runs longer than its visible area. The room is measured after the heading is added, so
    // the heading counts.
    m_goalCardHeight = std::max(kPaneCardLeastHeight, std::min(kPaneCardHeight, room));
    const int turn = getGameData()->getTurn();
    engine::CCArray* cards = engine::CCArray::create();
    // The early turns scale with the game's experience setting: at a scale of 1.5 the bound is
    // 300, so turn 299 still shows this single card and turn 300 moves on to the topic cards. A
    // contact with a mission goal type of 1 or more skips both.
    if (m_contact->getMissionGoalType() < 1 && turn < static_cast<int>(200 * getGameData()->getXpScale())) {
        cards->addObject(makeGoalCard("Prove Your Charter",
                                      "Your Vedurari Charter is quite new. You are an unproven captain, so for now I "
                                      "will only offer the simplest of missions.",
                                      true, cardWidth, KVMissionRequestTrait));
    } else if (m_contact->getMissionGoalType() < 1) {
        // The trait's name is shown only when the captain knows it; otherwise the title says it is
        // unknown. The card is added even without a trait, and its request then carries topic 0.
        const std::string traitTitle = m_trait == nullptr ? "Trait: none known"
                                       : m_trait->getCharacterKnows() == 1
                                           ? rowFormat("Trait: %s", m_trait->getName().c_str())
                                           : std::string("Unknown Trait");
        cards->addObject(makeGoalCard(traitTitle,
                                      "It is personal and my Trait will drive the types of Missions I offer and who "
                                      "they target.",
                                      true, cardWidth, KVMissionRequestTrait));
        // A rumor takes precedence over a conflict, so at most one of the two gets a card. With
        // the trait card before and the linked contact after, the row never exceeds the three
        // cards its width is divided for.
        if (m_planetRumor != nullptr) {
            KVEMapPlanetModel* planet = getGameDb()->readMapPlanetById(m_planetRumor->getMapPlanetId());
            engine::CCMenuItemSprite* card =
                makeGoalCard(rowFormat("Rumor: %s", systemRumorName(m_planetRumor->getRumorType())),
                             systemRumorText(m_planetRumor->getRumorType(), planet->getName().c_str()), true, cardWidth,
                             KVMissionRequestPlanetRumor);
            engine::CCSprite* picture = engine::CCSprite::createWithSpriteFrameName("icon_contact_rumor.png");
            // Anchored at its bottom edge, the picture grows upward from y = 65, so a taller one
            // does not reach further down toward the button.
            picture->setAnchorPoint(CCPoint(0.5f, 0));
            picture->setPosition(CCPoint(cardWidth / 2, 65));
            // The picture is a child of the menu item itself, not of its normal or pressed image,
            // so one copy serves both states.
            card->addChildWithZ(picture, 2);
            cards->addObject(card);
        } else if (m_conflict != nullptr) {
            const int type = m_conflict->getConflictType();
            engine::CCMenuItemSprite* card =
                makeGoalCard(rowFormat("Conflict: %s", conflictTypeName(type)),
                             conflictTypeText(type, factionName(m_conflict->getFactionId()),
                                              factionName(m_conflict->getFactionId2())),
                             true, cardWidth, KVMissionRequestConflict);
            engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(conflictTypeIcon(type));
            icon->setScale(0.7f);
            icon->setPosition(CCPoint(cardWidth / 2, 65));
            card->addChildWithZ(icon, 2);
            cards->addObject(card);
        }
        if (m_linkedContact != nullptr) {
            const int link = m_linkedContact->getLinkScore();
            // A link of 0 counts as friendly and reads "+0". The enemy text has no sign in its
            // format because the number brings its own: -3 reads "Link -3".
            const std::string text =
                link >= 0 ? rowFormat(
                                "These missions will assist and increase the Influence of my ally and friend "
                                "(Link +%d)",
                                link)
                          : rowFormat(
                                "These missions will work against, hinder and decrease the Influence of my "
                                "enemy (Link %d)",
                                link);
            cards->addObject(makeGoalCard(m_linkedContact->fullName(), text, true, cardWidth, KVMissionRequestLink));
        }
    } else {
        // A contact with a set goal gets this one card and no choice of topics. For a goal type
        // other than story, title and text stay empty.
        const bool story = m_contact->getMissionGoalType() == kPaneGoalStory;
        const int goal = m_contact->getMissionGoalId();
        cards->addObject(
            makeGoalCard(story ? KVContactMissionTopics::storyGoalTitle(goal) : "",
                         story ? KVContactMissionTopics::storyGoalText(goal, m_contact->getFactionId()) : "", true,
                         cardWidth, KVMissionRequestFixed));
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(cards);
    // Three cards of 200 with two gaps of 20 take 640 of a 700 wide pane; the compact layout with
    // gaps of 4 takes 608 of 620.
    menu->alignItemsHorizontallyWithPadding(compact ? 4 : 20);
    menu->setTouchPriority(kPaneCardPriority);
    // Each branch above adds its first card unconditionally, so index 0 exists here. Keep that
    // true when adding a branch.
    auto* first = static_cast<engine::CCNode*>(cards->objectAtIndex(0));
    const float height = first->getContentSize().height;
    // The holder gives the pane a node with the row's real size to stack. The menu lays its items
    // out around its own position, so it is put at the holder's centre.
    engine::CCNode* holder = engine::CCNode::create();
    holder->setContentSize(CCSize(w, height));
    menu->setPosition(CCPoint(w / 2, height / 2));
    holder->addChildKeepZ(menu);
    pane->addNode(holder);
}

// Builds the card twice, as a normal and a pressed image, and wires it to the handler for its
// kind. It relies on m_goalCardHeight being set by addGoalCards. A disabled card gets neither
// target nor action.
engine::CCMenuItemSprite* KVZoneContactMissionOffer::makeGoalCard(const std::string& title, const std::string& text,
                                                                  bool enabled, float w, int kind) {
    const bool compact = isCompactLayout(-1);
    // Each state needs its own frame, labels and button, since a node can have only one parent.
    engine::CCNode* images[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        const bool pressed = i == 1;
        engine::extension::CCScale9Sprite* frame =
            engine::extension::CCScale9Sprite::createWithSpriteFrameName("table_row_standard.png");
        if (pressed) frame->setOpacity(192);
        // The title wraps short of the card's sides, as its text does.
        engine::CCLabelBMFont* titleLabel = label(title.c_str(), -1, kKVFontModalTitle, w - kPaneCardTitleMargin);
        engine::CCLabelBMFont* textLabel = label(text.c_str(), -1, kKVFontBodySmallBlue, w - 20 - (compact ? 0 : 20));
        const float titleHeight = titleLabel->getContentSize().height;
        // The shared height is a minimum. With m_goalCardHeight at 400, a title of 60 and a text
        // of 350 need 60 + 350 + 10 = 420, so that card is 420 high and its title starts at 410.
        const float height = std::max(m_goalCardHeight, titleHeight + textLabel->getContentSize().height + 10);
        // Tall texts push the card's top up; the words start under it.
        const float top = height - (kPaneCardHeight - kPaneCardTop);
        titleLabel->setAlignment(engine::kCCTextAlignmentCenter);
        titleLabel->setAnchorPoint(CCPoint(0.5f, 1));
        titleLabel->setPosition(CCPoint(w / 2, top));
        textLabel->setAnchorPoint(CCPoint(0, 1));
        // The text hangs from its top left corner right below the title, so a title that wraps to
        // more lines pushes it down by exactly its own height.
        textLabel->setPosition(CCPoint(20, top - titleHeight));
        if (pressed) {
            titleLabel->setOpacity(192);
            textLabel->setOpacity(192);
        }
        frame->setContentSize(CCSize(w, height));
        frame->addChildWithZ(titleLabel, 1);
        frame->addChildWithZ(textLabel, 1);
        engine::CCSprite* button = engine::CCSprite::createWithSpriteFrameName(
            pressed ? "btn_minigameblue2_pressed.png" : "btn_minigameblue2_normal.png");
        // The button is shrunk to fit but never enlarged: one 240 wide on a card of 200 is scaled
        // to 190 / 240, about 0.79, while one 150 wide keeps its size.
        button->setScale(std::min(1.0f, (w - 10) / button->getContentSize().width));
        button->setPosition(CCPoint(w / 2, 46));
        frame->addChildWithZ(button, 1);
        engine::CCSprite* words = engine::CCSprite::createWithSpriteFrameName(
            pressed ? "btn_text_missionblue_pressed.png" : "btn_text_missionblue_normal.png");
        // The words are a separate sprite above the button in z order and are not scaled with it.
        words->setPosition(CCPoint(w / 2, 48));
        frame->addChildWithZ(words, 2);
        images[i] = frame;
    }
    engine::SEL_MenuHandler action = nullptr;
    // A fixed goal shares the trait handler. A kind with no case leaves the action null, so the
    // card is drawn but a tap calls nothing; a new request kind needs its case here.
    switch (kind) {
    case KVMissionRequestTrait:
    case KVMissionRequestFixed:
        action = menu_selector(KVZoneContactMissionOffer::requestTraitMission);
        break;
    case KVMissionRequestConflict:
        action = menu_selector(KVZoneContactMissionOffer::requestConflictMission);
        break;
    case KVMissionRequestLink:
        action = menu_selector(KVZoneContactMissionOffer::requestLinkMission);
        break;
    case KVMissionRequestQuadrantRumor:
        action = menu_selector(KVZoneContactMissionOffer::requestQuadrantRumorMission);
        break;
    case KVMissionRequestPlanetRumor:
        action = menu_selector(KVZoneContactMissionOffer::requestPlanetRumorMission);
        break;
    default:
        break;
    }
    engine::CCMenuItemSprite* card = engine::CCMenuItemSprite::create(
        images[0], images[1], nullptr, enabled ? this : nullptr, enabled ? action : nullptr);
    return card;
}

// ---- Requests

// The card a request was asked from, while the request runs: its toast
// stands on it.
class KVZoneContactMissionOffer::AskedCard {
public:
    AskedCard(KVZoneContactMissionOffer& screen, engine::CCObject* sender) : m_screen(screen) {
        // A sender that is not a node leaves the pointer null instead of a wrongly typed card.
        m_screen.m_askedCard = dynamic_cast<engine::CCNode*>(sender);
    }
    // Clearing in the destructor covers the early returns of requestMission too, so no later toast
    // looks for a card whose request is over.
    ~AskedCard() { m_screen.m_askedCard = nullptr; }
    AskedCard(const AskedCard&) = delete;
    AskedCard& operator=(const AskedCard&) = delete;

private:
    KVZoneContactMissionOffer& m_screen;
};

void KVZoneContactMissionOffer::requestTraitMission(engine::CCObject* sender) {
    // A contact without traits asks about none: the factory then picks the
    // mission's kind by the contact's type alone.
    const AskedCard asked(*this, sender);
    // The fixed goal's card arrives here as well, so its request also goes out as the trait kind.
    requestMission(KVMissionRequestTrait, m_trait != nullptr ? m_trait->getTraitId() : 0);
}

void KVZoneContactMissionOffer::requestConflictMission(engine::CCObject* sender) {
    const AskedCard asked(*this, sender);
    // The topic id means something different for each kind: here it is the conflict's own id, for
    // a link the other contact's id. A missing topic is sent as 0.
    requestMission(KVMissionRequestConflict, m_conflict != nullptr ? m_conflict->getId() : 0);
}

void KVZoneContactMissionOffer::requestLinkMission(engine::CCObject* sender) {
    const AskedCard asked(*this, sender);
    requestMission(KVMissionRequestLink, m_linkedContact != nullptr ? m_linkedContact->getId() : 0);
}

void KVZoneContactMissionOffer::requestQuadrantRumorMission(engine::CCObject* sender) {
    // Nothing on this screen chooses a quadrant rumor.
    const AskedCard asked(*this, sender);
    requestMission(KVMissionRequestQuadrantRumor, 0);
}

void KVZoneContactMissionOffer::requestPlanetRumorMission(engine::CCObject* sender) {
    const AskedCard asked(*this, sender);
    // The topic is the planet the rumor is about, not the rumor's own id.
    requestMission(KVMissionRequestPlanetRumor, m_planetRumor != nullptr ? m_planetRumor->getMapPlanetId() : 0);
}

// Checks the number of open offers, lets the factory make a mission, then refreshes the contact
// details and the list. The guard covers the two early returns as well, so a refused request also
// gives touches back.
void KVZoneContactMissionOffer::requestMission(int kind, int topicId) {
    const PaneTouchesOff touchesOff;
    // Row 0 is the discussion entry, not an offer: five rows mean four offers listed.
    const int listed = getRowCount() - 1;
    if (KVContactMissionTopics::tooManyOffers(listed, m_missionLimit)) {
        showToast(rowFormat("I've already given you %d options. Complete some before asking for more.", listed));
        playSfx24();
        return;
    }
    // Made after the offer check, so a refused request never reaches the factory. A null factory
    // counts as zero missions made and ends in the same refusal as an empty result.
    KVMissionFactory* factory = KVMissionFactory::create(m_zoneDelegate, m_contact->getId(), kind, topicId, m_map);
    const int made = factory != nullptr ? factory->generateMission() : 0;
    if (made < 1) {
        // Nothing to offer on that topic: the contact does not pretend otherwise.
        showToast("I have nothing for you on that, Captain.");
        playSfx24();
        return;
    }
    // Reached only when at least one mission was made; the contact details, if open, hear of it
    // before this screen reloads its own rows.
    if (m_contactDetails != nullptr) m_contactDetails->onChildEvent(KVContactChildMissionsChanged, 0);
    showToast("Let's discuss the mission, Captain");
    reloadRows(false, true);
    playSfx1();
}

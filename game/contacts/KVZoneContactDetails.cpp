/*
 * Builds and runs the screen of a single contact: a header with portrait, bookmark, influence and
 * three Rep figures on the left, and a pane of services on the right. init checks that the contact
 * is in the save, loads it, lays out the pane and then builds the header, navigation, HUD and
 * service list, in an order where later steps use what earlier ones set. The contact and its
 * faction's rank are held as retained models, from which refreshHeader recomputes the effective
 * Rep and rewrites the labels. Flags for an open overlay, equipment list, panel or child screen
 * decide what Back and the scroll keys act on. Once the entering transition has finished, the
 * screen either starts its entry checks and shows the figures or leaves again.
 */
#include "game/contacts/KVZoneContactDetails.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVBarkBox.h"
#include "game/contacts/KVContactOfferRows.h"
#include "game/contacts/KVContactRecruitService.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVZoneContactMissionOffer.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVETalentModel.h"
#include "models/KVRecordStates.h"
#include "models/KVServiceStoryFlags.h"
#include "models/KVStoryIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/KeyCodeTable.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGridView.h"

using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

namespace {

constexpr int kDetailsAdviceTopic = 7;
constexpr int kDetailsReviewRecruitsState = KVRecordStates::kRecruitReview;
// Width of the header before scaling; layOut and buildHeader apply m_scale to it on compact
// layouts.
constexpr float kDetailsHeaderWidth = 450;
constexpr float kDetailsCompactHeight = 820;
// The room for the contact's name on its one line: from its start to the
// right end of the name plate (290 points wide, centred at 246).
constexpr float kNameRoom = 246 + 290 / 2 - 114;
// The influence line's feet stand this far above the standing box's bottom edge.
constexpr float kInfluenceLift = 8;
// The remarks' bubble on the portrait: its top's centre, down from the
// screen's top, and its scale, as wide as the header holds.
constexpr float kRemarkCentreX = kDetailsHeaderWidth / 2;
constexpr float kRemarkTop = 140;
constexpr float kRemarkScale = 0.9f;

// Makes a stretched box of the given size whose anchor point stands at the position. Gives null
// when the frame cannot be made, and the callers then leave that box out.
CCScale9Sprite* detailsSlice(const char* frame, const engine::CCRect& insets, const CCSize& size, const CCPoint& anchor,
                             const CCPoint& position) {
    CCScale9Sprite* slice = KVEInterfaceBuilder::frameWithInsets(frame, insets);
    if (slice == nullptr) return nullptr;
    slice->setContentSize(size);
    slice->setAnchorPoint(anchor);
    slice->setPosition(position);
    return slice;
}

}  // namespace

// Gives an autoreleased screen, or null when init fails; a caller that keeps it must add it to a
// parent or retain it.
KVZoneContactDetails* KVZoneContactDetails::create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap,
                                                   int contactId) {
    auto* screen = new KVZoneContactDetails();
    if (!screen->init(zoneDelegate, regionMap, contactId)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Releases the models and the panel container this screen retained; the ready talent goes through
// its setter, which releases it and stores null.
KVZoneContactDetails::~KVZoneContactDetails() {
    if (m_contact != nullptr) m_contact->release();
    if (m_factionRank != nullptr) m_factionRank->release();
    if (m_panelContainer != nullptr) m_panelContainer->release();
    setReadyTalent(nullptr);
}

// The new talent is retained before the old one is released, so setting the same talent again does
// not free it. Null just lets go of the current one.
void KVZoneContactDetails::setReadyTalent(KVETalentModel* talent) {
    if (talent != nullptr) talent->retain();
    if (m_readyTalent != nullptr) m_readyTalent->release();
    m_readyTalent = talent;
}

bool KVZoneContactDetails::init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int contactId) {
    setTakesKeysWhileShown(true);
    // The map is required, since the calls below use it unchecked; the zone delegate may be null
    // and is tested where it is used.
    if (!KVLayer::init() || regionMap == nullptr) {
        return false;
    }
    setContentSize(engine::CCDirector::sharedDirector()->getWinSize());
    m_zoneDelegate = zoneDelegate;
    m_map = regionMap;
    adoptGameState(regionMap);
    // Made before the header, because the portrait's banner and the influence and Rep boxes
    // register their hovers with it.
    m_hoverLayer = KVXHoverLayer::create();
    addChildWithZ(m_hoverLayer, 1000);
    KVEGameStateModel* review = getGameDb()->readGameState(kDetailsReviewRecruitsState);
    // A state with id -1 counts as not stored, the same test that is used for contacts and story
    // flags here.
    m_reviewEachRecruit = review != nullptr && review->getId() != -1;
    // A contact that is not in the save (gone since the tile was made) has
    // no screen: the opener says so.
    KVEGameContactModel* stored = getGameDb()->readGameContact(contactId);
    if (stored == nullptr || stored->getId() == -1) {
        return false;
    }
    // Comes only after the check above, because loadContact reads the contact again and uses it
    // without a null test.
    loadContact(contactId);
    // Sets the scale, pane and grid sizes that the bark, header, close button and service list
    // depend on, so it runs before them.
    layOut();
    m_barkBox = KVBarkBox::create(kDetailsAdviceTopic, regionMap);
    if (m_barkBox != nullptr) {
        addChildWithZ(m_barkBox, 103);
        // Over the pane the bark would lie on the tiles' texts or on the
        // rows of the panel open in their place: it stands on the portrait,
        // below the bookmark and above the portrait's banner.
        const float top = static_cast<float>(static_cast<int>(getContentSize().height));
        m_barkBox->placeBubble(CCPoint(kRemarkCentreX * m_scale, top - kRemarkTop * m_scale), kRemarkScale * m_scale);
    }
    buildHeader();
    engine::CCMenuItemSprite* close =
        menuItem("btn_closemodal_large", this, menu_selector(KVZoneContactDetails::onCloseTapped));
    m_closeMenu = engine::CCMenu::create(close, nullptr);
    // Just inside the pane's top right corner. On a window of 1280 by 900 at full scale the pane
    // ends at 1250 and 866, which puts the button at 1226 and 855.
    m_closeMenu->setPosition(CCPoint(m_paneOrigin.x + m_paneSize.width - 24, m_paneOrigin.y + m_paneSize.height - 11));
    addChildWithZ(m_closeMenu, 5);
    std::map<int, std::string> hotkeys;
    // With combat pending, the first navigation flag is off; keyReleased holds back the return to
    // the root scene on the same condition.
    addFloatingNav(hotkeys, !regionMap->hasPendingCombat(), true, regionMap->isOrbitOpen(),
                   menu_selector(KVZoneContactDetails::openShipStatus),
                   menu_selector(KVZoneContactDetails::onCloseTapped), menu_selector(KVLayer::returnToOrbitScene));
    m_hud = KVRegionMapHudEverywhere::create();
    if (m_hud != nullptr) {
        m_hud->setRegionMap(regionMap);
        m_hud->buildCreditTray(0, getGameData()->getMoney());
        addChildWithZ(m_hud, 23);
    }
    buildServiceList();
    return true;
}

// Gathers the contact's standing at this moment for the service rules. The effective Rep is the
// cached one, so it must have been refreshed since the last change of Rep; money is read afresh.
KVContactServiceLevels KVZoneContactDetails::levels() const {
    KVContactStanding standing;
    standing.contact = m_contact;
    standing.rank = m_factionRank;
    standing.zone = m_zoneDelegate != nullptr ? m_zoneDelegate->getZone() : nullptr;
    // The cast lets this const method reach getGameData; the money is only read.
    standing.money = const_cast<KVZoneContactDetails*>(this)->getGameData()->getMoney();
    standing.effectiveRep = m_effectiveRep;
    return KVContactServiceLevels(standing);
}

// ---- The contact

void KVZoneContactDetails::loadContact(int contactId) {
    // Reads the contact and its faction's rank from the save and the map, applies the story
    // changes below, and derives the profile, effective Rep and number of offered missions. The
    // contact must exist.
    KWGGameDb* gameDb = getGameDb();
    KVEGameContactModel* contact = gameDb->readGameContact(contactId);
    // The new contact is retained before the old one is released; the rank below follows the same
    // order.
    contact->retain();
    if (m_contact != nullptr) m_contact->release();
    m_contact = contact;
    KVECharacterRankModel* rank = m_map->getCharacterRank(contact->getFactionId());
    rank->retain();
    if (m_factionRank != nullptr) m_factionRank->release();
    m_factionRank = rank;
    const bool coalitionEra = gameDb->readGameState(KVServiceStoryFlags::kCoalitionEraOpened)->getId() != -1;
    // The faction test makes this a one-time change: once the contact is saved with faction 12,
    // later loads skip this branch.
    if (contact->getStoryContactId() == KVStoryIds::kArbiterHaleContact && contact->getFactionId() != 12) {
        if (coalitionEra) {
            contact->setFactionId(12);
            // The mission goal is set only while the story flag is not stored, so a story already
            // under way keeps its own goal.
            if (gameDb->readGameState(KVServiceStoryFlags::kStoryUnderWay)->getId() == -1) {
                contact->setMissionGoalId(6022);
                contact->setMissionGoalType(4);
            }
            gameDb->updateGameContact(contact);
        }
    } else if (m_map->getCurrentEra() == 4 && contact->getStoryContactId() == KVStoryIds::kCoalitionEnvoyContact) {
        // Nothing is saved in this branch, so these values are set again at each load while the
        // era is 4.
        contact->setMissionGoalId(6022);
        contact->setMissionGoalType(4);
        contact->setOfferMission(7);
    }
    // The profile with the contact's traits comes before the effective Rep, which depends on those
    // traits.
    contact->buildProfile(gameDb->readGameContactTraits(contactId, 0));
    m_effectiveRep = contact->computeEffectiveRep(m_factionRank->getRep());
    // Stale offers are withdrawn before the count below, so that they are not counted among the
    // offered missions.
    KVContactOfferRows::withdrawStale(getGameDb(), m_contact->getId(), getGameData()->getTurn());
    m_offeredMissionCount = gameDb->countGameMissionsPendingIncludeStory(contactId);
}

// ---- Layout and header

void KVZoneContactDetails::layOut() {
    // Sizes are cut to whole points, then the pane takes what the header leaves.
    const CCSize win = getContentSize();
    const float h = static_cast<float>(static_cast<int>(win.height));
    const float w = static_cast<float>(static_cast<int>(win.width));
    // Only compact layouts shrink, and nothing grows: a height of 656 gives 656 / 820 = 0.8, while
    // 900 is capped at 1.
    m_scale = isCompactLayout(-1) ? std::min(h / kDetailsCompactHeight, 1.0f) : 1.0f;
    m_paneOrigin = CCPoint(kDetailsHeaderWidth * m_scale, 82);
    // At full scale 480 is the header's 450 plus a margin of 30 on the right. The pane starts 82
    // above the bottom and is 116 lower than the window, which leaves 34 above it. A window of
    // 1280 by 900 gives a pane of 800 by 784.
    m_paneSize = CCSize(w - 480 * m_scale, h - 116);
    // The grid is smaller than the pane by 40 and 102: in that same window it is 760 by 682.
    m_gridSize = CCSize(m_paneSize.width - 40, m_paneSize.height - 102);
}

// Children are placed down from h inside a node as high as the window. The node hangs by its top
// left corner, so scaling it keeps that corner in place.
void KVZoneContactDetails::buildHeader() {
    const float h = static_cast<float>(static_cast<int>(getContentSize().height));
    const bool compact = isCompactLayout(-1);
    engine::CCNode* header = engine::CCNode::create();
    header->setContentSize(CCSize(kDetailsHeaderWidth, h));
    header->setAnchorPoint(CCPoint(0, 1));
    header->setPosition(CCPoint(0, h));
    if (compact) header->setScale(m_scale);
    addChildWithZ(header, 2);
    if (CCScale9Sprite* back =
            detailsSlice("textarea_bg6.png", engine::CCRect(200, 155, 10, 10),
                         CCSize(kDetailsHeaderWidth, compact ? h : h - 86), CCPoint(0, 1), CCPoint(0, h - 8))) {
        header->addChildWithZ(back, -1);
    }
    // One line above the title row: a long name shrinks to the room rather
    // than wrapping onto the title.
    engine::CCLabelBMFont* name = label(m_contact->getDisplayName().c_str(), -1, kKVFontModalTitle, 0);
    const float nameWidth = name->getContentSize().width;
    // The room is 277 points. A name 200 wide takes 240 at the usual scale of 1.2 and keeps it;
    // one 250 wide would take 300, so it is scaled by 277 / 250, about 1.11, and just fits.
    name->setScale(nameWidth * 1.2f > kNameRoom && nameWidth > 0 ? kNameRoom / nameWidth : 1.2f);
    // Its letters' feet stand on the title row's top edge.
    name->setAnchorPoint(CCPoint(0, 0));
    name->setPosition(CCPoint(114, h - 487));
    header->addChildWithZ(name, 3);
    if (CCScale9Sprite* row = detailsSlice("ui_table7_headerrow.png", engine::CCRect(0, 0, 0, 0), CCSize(290, 34),
                                           CCPoint(0.5f, 0), CCPoint(246, h - 491))) {
        header->addChildWithZ(row, 1);
    }
    m_headerTitleLabel = label("", -1, kKVFontTableTitle, 260);
    m_headerTitleLabel->setAnchorPoint(CCPoint(0, 1));
    m_headerTitleLabel->setPosition(CCPoint(122, h - 489));
    header->addChildWithZ(m_headerTitleLabel, 3);
    // The bookmark is a child of the screen and not of the header, so the header's scale does not
    // reach it: its size and position are multiplied by m_scale by hand.
    m_zoreButton = spriteButtonWithHover(zoreMarkImage(m_contact->getIsStarred()), this,
                                         menu_selector(KVZoneContactDetails::onZoreTapped), "Bookmark Contact",
                                         "Zore this Contact to locate them faster in the Contact list.", "", this);
    m_zoreButton->setTag(1);
    m_zoreButton->setScale(1.5f * m_scale);
    engine::CCMenu* zore = engine::CCMenu::create(m_zoreButton, nullptr);
    zore->setPosition(CCPoint(64 * m_scale, h - 88 * m_scale));
    addChildWithZ(zore, 10);
    buildHeaderPortrait(header, h);
    buildHeaderFigures(header, h);
    // Runs last because it writes to the title, influence and Rep labels, and tests only the title
    // label for null.
    refreshHeader(false);
}

// Without a portrait image the method stops, so the frame, faction banner and banner hover are
// left out too.
void KVZoneContactDetails::buildHeaderPortrait(engine::CCNode* header, float top) {
    engine::CCSprite* portrait = engine::CCSprite::create(m_contact->portraitPath().c_str());
    if (portrait == nullptr) return;
    portrait->setFlipX(true);
    portrait->setAnchorPoint(CCPoint(0, 1));
    portrait->setPosition(CCPoint(18, top - 30));
    header->addChildWithZ(portrait, 2);
    const CCSize size = portrait->getContentSize();
    // The frame is 11 wider and 8 higher than the portrait and starts 4 to the left and 4 above
    // it, so it shows 4 points on the left, top and bottom and 7 on the right.
    if (CCScale9Sprite* frame =
            detailsSlice("ui_table4_inner.png", engine::CCRect(125, 110, 40, 10),
                         CCSize(size.width + 11, size.height + 8), CCPoint(0, 1), CCPoint(14, top - 26))) {
        header->addChildWithZ(frame, 1);
    }
    if (engine::CCSprite* banner = factionBanner(m_contact->getFactionId(), false)) {
        banner->setScale(0.55f);
        banner->setAnchorPoint(CCPoint(0, 1));
        banner->setPosition(CCPoint(48, top - 444));
        header->addChildWithZ(banner, 2);
        // Uses the faction rank from loadContact, so the contact must be loaded before the header
        // is built.
        m_hoverLayer->addHover(banner, m_hoverLayer->makeFactionHover(m_factionRank, m_map));
    }
}

void KVZoneContactDetails::buildHeaderFigures(engine::CCNode* header, float top) {
    m_influenceLabel = label("", -1, kKVFontTableTitle, 0);
    // Its letters stand inside the standing box, above the box's lower border.
    m_influenceLabel->setAnchorPoint(CCPoint(0.5f, 0));
    m_influenceLabel->setPosition(CCPoint(215, top - 676 + kInfluenceLift));
    header->addChildWithZ(m_influenceLabel, 3);
    m_hoverLayer->addHover(m_influenceLabel,
                           makeHover("Contact Influence",
                                     "Influence indicates a Contact's strength and security within their faction. "
                                     "High Influence is required for many services, such as granting Ranks or "
                                     "Permits. Influence also determines the scope and power of a Contact's actions, "
                                     "including creating Rumors, starting Conflicts, sending Bounty Hunters after "
                                     "your Captain or striking against enemy Contacts.",
                                     ""));
    if (engine::CCSprite* repBack = engine::CCSprite::createWithSpriteFrameName("ui_rep_bg.png")) {
        repBack->setAnchorPoint(CCPoint(0.5f, 0));
        repBack->setPosition(CCPoint(215, top - 676));
        header->addChildWithZ(repBack, 1);
        m_hoverLayer->addHover(
            repBack, makeHover("Effective Reputation",
                               "Effective Rep is a combination of Personal Rep (your relationship with the "
                               "individual Contact) and Faction Rep. Depending on your Contact's Traits, profession, "
                               "perspective on legality and respect for their own faction, your Faction Rep will "
                               "have a greater or lesser impact on Effective Rep, but is on average added at a 3:1 "
                               "ratio.",
                               ""));
    }
    // Pointers to the three members, so one loop can create the labels and store them; the order
    // matches xs and the captions below.
    engine::CCLabelBMFont** figures[] = {&m_personalRepLabel, &m_factionRepLabel, &m_effectiveRepLabel};
    const float xs[] = {92, 215, 330};
    for (int i = 0; i < 3; ++i) {
        engine::CCLabelBMFont* figure = label("0", -1, kKVFontBodyGold, 0);
        figure->setAnchorPoint(CCPoint(0.5f, 1));
        figure->setPosition(CCPoint(xs[i], top - 576));
        // The figures start invisible. refreshHeader(false) fills in their numbers but leaves them
        // hidden; the pulse after the entering transition fades them in.
        figure->setOpacity(0);
        header->addChildWithZ(figure, 3);
        *figures[i] = figure;
    }
    // Under each figure what it is: the faction's name in the middle.
    const char* captions[] = {"Personal Rep", factionShortName(m_contact->getFactionId()), "Effective Rep"};
    for (int i = 0; i < 3; ++i) {
        engine::CCLabelBMFont* caption = label(captions[i], -1, kKVFontBodySmallBlue, 0);
        // The columns stand 123 and 115 points apart, so captions kept to 110 cannot touch, even
        // with a long faction name.
        KVEInterfaceBuilder::fitLabelToWidth(caption, 110);
        caption->setAnchorPoint(CCPoint(0.5f, 1));
        caption->setPosition(CCPoint(xs[i], top - 604));
        header->addChildWithZ(caption, 3);
    }
}

// Brings the model and labels up to date. With pulse set, the three Rep figures also fade in and
// bounce; without it their opacity is left as it is.
void KVZoneContactDetails::refreshHeader(bool pulse) {
    // When the flag is set, the contact is read again from the save, with its traits, and replaces
    // the held one; then the flag is cleared.
    if (m_blockPlayerOpen) {
        // Kept from the old contact, which is released below; a different value afterwards means
        // the service list must be rebuilt.
        const int typeBefore = m_contact->getContactId();
        KVEGameContactModel* contact = getGameDb()->readGameContact(m_contact->getId());
        contact->buildProfile(getGameDb()->readGameContactTraits(contact->getId(), 0));
        contact->retain();
        m_contact->release();
        m_contact = contact;
        m_blockPlayerOpen = false;
        if (contact->getContactId() != typeBefore && m_serviceGrid != nullptr) buildServiceList();
    }
    // Computed after the possible reload, so it uses the new contact's traits and Rep, and before
    // the early return, so it is right even without a header.
    m_effectiveRep = m_contact->computeEffectiveRep(m_factionRank->getRep());
    if (m_headerTitleLabel == nullptr) return;
    m_headerTitleLabel->setString(
        rowFormat("%s %s", factionShortName(m_contact->getFactionId()), m_contact->title().c_str()).c_str());
    m_personalRepLabel->setString(rowFormat("%d", m_contact->getContactRep()).c_str());
    m_factionRepLabel->setString(rowFormat("%d", m_factionRank->getRep()).c_str());
    m_effectiveRepLabel->setString(rowFormat("%d", m_effectiveRep).c_str());
    m_influenceLabel->setString(rowFormat("%d/100 Influence", m_contact->getInfluenceScore()).c_str());
    // Each figure starts a little later than the one to its left, at 0.2, 0.24 and 0.28 seconds,
    // so the bounce runs across the row.
    if (pulse) {
        pulseFigure(m_personalRepLabel, 0.15f, 0.2f);
        pulseFigure(m_factionRepLabel, 0.18f, 0.24f);
        pulseFigure(m_effectiveRepLabel, 0.21f, 0.28f);
    }
    rebuildCreditTray();
}

// A figure fades in and bounces: up and down 9, 6 and 2 points.
void KVZoneContactDetails::pulseFigure(engine::CCLabelBMFont* figure, float fadeIn, float delay) {
    figure->stopAllActions();
    figure->setOpacity(0);
    // One hop rises, slowing towards the top, and falls by the same height, so a finished bounce
    // ends where it began.
    auto hop = [](float height, float seconds) {
        return engine::CCSequence::createWithTwoActions(
            engine::CCEaseOut::create(engine::CCMoveBy::create(seconds, CCPoint(0, height)), 2),
            engine::CCEaseIn::create(engine::CCMoveBy::create(seconds, CCPoint(0, -height)), 2));
    };
    // Fade and bounce run side by side as two actions. For the first figure the bounce starts
    // after 0.2 seconds and takes 0.4 + 0.24 + 0.24, so it ends at 1.08.
    figure->runAction(engine::CCFadeIn::create(fadeIn));
    figure->runAction(engine::CCSequence::create(engine::CCDelayTime::create(delay), hop(9, 0.2f), hop(6, 0.12f),
                                                 hop(2, 0.12f), nullptr));
}

void KVZoneContactDetails::rebuildCreditTray() {
    if (m_hud != nullptr) m_hud->buildCreditTray(0, getGameData()->getMoney());
}

// ---- Buttons

void KVZoneContactDetails::onZoreTapped(engine::CCObject*) {
    playSfx78();
    // The mark cycles through 0 to 4: from 4 the next value would be 5, which wraps to 0. It is
    // saved at once, so other reads of the contact see it.
    const int star = m_contact->getIsStarred() + 1;
    m_contact->setIsStarred(star > 4 ? 0 : star);
    getGameDb()->updateGameContact(m_contact);
    // zoreMarkImage gives the name without its extension. Both button images are changed, or the
    // old mark would reappear while the button is pressed.
    const std::string frame = std::string(zoreMarkImage(m_contact->getIsStarred())) + ".png";
    setSpriteImage(static_cast<engine::CCSprite*>(m_zoreButton->getNormalImage()), frame.c_str(), true);
    setSpriteImage(static_cast<engine::CCSprite*>(m_zoreButton->getSelectedImage()), frame.c_str(), true);
}

void KVZoneContactDetails::onCloseTapped(engine::CCObject*) {
    playSfx1();
    // An open overlay takes the tap; otherwise the button acts like Back, which closes a list or
    // panel before it leaves the screen.
    if (m_overlayOpen) {
        closeOverlay();
        return;
    }
    keyBackClicked();
}

void KVZoneContactDetails::openShipStatus(engine::CCObject*) {
    if (m_map != nullptr) m_map->openStatusScreen();
}

void KVZoneContactDetails::closeOverlay() {
    // Makes a second call harmless: the flag is cleared first, so a repeat returns before anything
    // is removed or rebuilt again.
    if (!m_overlayOpen) return;
    m_overlayOpen = false;
    if (engine::CCNode* offers = getChildByTag(kKVMissionOfferTag)) {
        // The offers may be closing from inside their own call.
        offers->retain();
        // The extra reference is handed to the autorelease pool, so the node survives its removal
        // until the pool is drained and the running call can return.
        offers->autorelease();
        offers->removeFromParent();
    }
    showFloatingNav();
    m_closeMenu->setVisible(true);
    if (m_serviceGrid != nullptr) m_serviceGrid->setTouchEnabled(true);
    buildServiceList();
}

// Closes one thing per call, in a fixed order: overlay, equipment list, service panel, and only
// then the screen itself.
void KVZoneContactDetails::keyBackClicked() {
    if (m_overlayOpen) {
        closeOverlay();
        return;
    }
    if (m_equipmentListOpen) {
        removeChildByTag(kKVContactTapBlockerTag, true);
        setPaneTitle("Offered Services");
    } else if (!m_panelOpen) {
        // With a child screen open Back does nothing here, so this screen is not taken away
        // beneath it.
        if (m_childScreenOpen) return;
        navigateBack(false);
        return;
    } else {
        closeServicePanel();
        setPaneTitle("Offered Services");
    }
    // Reached only after a list or panel has closed; its close button is hidden as the pane shows
    // the services again.
    if (m_paneCloseMenu != nullptr) m_paneCloseMenu->setVisible(false);
}

void KVZoneContactDetails::keyReleased(int keyCode) {
    // With nothing open over the services the keys scroll the grid. Otherwise they scroll the
    // panel, but only if its scroll view is attached and the key is one of the two scroll keys.
    if (!m_overlayOpen && !m_panelOpen && !m_childScreenOpen) {
        if (m_serviceGrid != nullptr) scrollByKey(keyCode, m_serviceGrid, m_serviceGrid->minContainerOffset().y, 25);
    } else if (m_panelScrollAttached && getScrollView() != nullptr &&
               (keyCode == platform::KeyCodeTable::kScrollUp || keyCode == platform::KeyCodeTable::kScrollDown)) {
        scrollByKey(keyCode, getScrollView(), getScrollView()->minContainerOffset().y, 25);
    }
    // Checked after any scrolling, so a key can do both if it is bound to one of these options.
    switch (m_map->shortcutOption(keyCode)) {
    case 6009:
        if (m_hud != nullptr) m_hud->openCargoList();
        break;
    case 6044:
        if (!m_map->hasPendingCombat()) returnToRootScene(nullptr);
        break;
    default:
        break;
    }
}

void KVZoneContactDetails::onDialogResult(int dialogId, int result) {
    // Military rank, edict, trade permit, pardon and recruit services
    if (dialogId == kKVContactRecruitReviewDialog) KVContactRecruitService(*this).onReviewResult(result);
    m_newRecruitId = -1;
}

// ---- Life cycle

void KVZoneContactDetails::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // This also runs when the screen comes back to the front after a scene above it was closed, so
    // the list then shows the current services.
    if (m_serviceGrid != nullptr) buildServiceList();
    const int story = m_contact->getStoryContactId();
    // Applies to story contacts alone: one that the lookup by story id no longer finds, or whose
    // getCharacterKnows is 0, gets no screen.
    if (story > 0 && (getGameDb()->lookupGameContactByStoryId(story) == 0 || m_contact->getCharacterKnows() == 0)) {
        // The way back starts on the next frame: a scene popped while the
        // fade in still hands over never finishes its own fade.
        setInputEnabled(false);
        runAction(engine::CCSequence::createWithTwoActions(
            engine::CCDelayTime::create(0),
            engine::CCCallFunc::create(this, callfunc_selector(KVZoneContactDetails::leaveUnknownStoryContact))));
        return;
    }
    setInputEnabled(true);
    // Skipped when the screen is about to leave, as is the pulse below that makes the Rep figures
    // visible.
    runEntryChecks();
    refreshHeader(true);
}

void KVZoneContactDetails::leaveUnknownStoryContact() {
    // The delegate is told before the way back starts, while this screen is still in place;
    // without a delegate the screen just leaves.
    if (m_zoneDelegate != nullptr) m_zoneDelegate->onSubScreenClosed();
    navigateBack(false);
}

void KVZoneContactDetails::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
}

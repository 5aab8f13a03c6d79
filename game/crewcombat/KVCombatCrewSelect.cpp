// The crew selection's creation, slot cards, team changes and the start of
// the fight. The list rows and the detail pane are in
// KVCombatCrewSelectRows.cpp.
#include "game/crewcombat/KVCombatCrewSelect.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/crew/KVCrewSortMenu.h"
#include "game/crewcombat/KVCrewSelectRules.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVSpineManager.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVGameTypes.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/base/KVStyle.h"
#include "ui/base/SceneFade.h"
#include "ui/widgets/KWGDropdownWidget.h"

using engine::CCArray;
using engine::CCDictionary;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

namespace {

constexpr int kSelectPinStateType = 64;
// The slot index is added to this base, so the four slots use state types 80 to 83. startCombat
// rewrites these rows and restoreLastTeam reads them back when the screen next opens.
constexpr int kSelectTeamStateType = 80;  // + slot index: the last team
constexpr int kSelectUnarmedStateType = 2232;
constexpr int kSelectUnarmedAiType = 8;
constexpr int kSelectLockerComponentType = 10;
constexpr int kSelectReadyActionType = 77;
constexpr int kSelectRowWidth = 525;
constexpr int kSelectRowWidthCompact = 310;
constexpr int kSelectRowHeight = 182;
// Height of the backdrop picture before scaling. addBackdrop and cardPosition both use it, so the
// cards' feet keep their distance from the picture's lower edge. A change here moves both.
constexpr int kSelectBackdropHeight = 687;
constexpr int kSelectActionPriority = -1002;
// In cocos2d-x a lower priority number is offered a touch first, so the rows built by
// selectMenuRow come before the assign menu at -1002.
constexpr int kSelectMenuPriority = -1024;
constexpr float kSelectCardWidth = 220;
constexpr float kSelectCardHeight = 380;
constexpr float kSelectLeaveFade = 0.17f;
// The height a slot card takes with the names above and below it, and what
// a compact screen keeps free for the fight button and the top edge.
constexpr float kSelectCardSpan = 620;
constexpr float kSelectCompactClearance = 240;
constexpr int kSelectOurSide = -1;
constexpr int kSelectCrewCombatType = 2;
// The result a lost crew fight writes in its row, as the fight's own end does.
constexpr int kSelectLostResult = 5;
const char* const kSelectEmptyName = "<No Crew Selected>";
const char* const kSelectSteadfastRefusal = "The Dadirer will not stand down.";
const char* const kSelectTeamFull = "Combat team is full. Remove a crew member or assign from the action menu.";
const char* const kSelectNobodyToSend = "There is no one aboard who can be sent into this fight.";
const char* const kSelectNoWayBack = "There is no way back from this fight: choose the crew to send and Fight.";
const char* const kSelectLeaveLost = "There is no one aboard who can be sent into this fight: Back leaves it lost.";
constexpr float kSelectLineGap = 170;  // from the fight button's centre to the line beside it

// Reads the slot number that a menu item carries as its user object. A sender that is no node, or
// one without a CCInteger, gives -1, which clearSlot and assignSelectedTo both reject as no slot.
int selectCarried(engine::CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    auto* value = node != nullptr ? dynamic_cast<engine::CCInteger*>(node->getUserObject()) : nullptr;
    return value != nullptr ? value->getValue() : -1;
}

// The arrows carry 100 plus their slot as tag, and the callers subtract the 100. A sender that is
// no node gives -1, so the slot becomes -101 and moveMember drops it.
int selectTagOf(engine::CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    return node != nullptr ? node->getTag() : -1;
}

// Flips all three state images, since a menu item swaps them as it is pressed or disabled. The
// cast skips an image that is missing or is not a sprite.
void selectMirror(CCMenuItemSprite* item, bool horizontal, bool vertical) {
    for (CCNode* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        if (auto* sprite = dynamic_cast<CCSprite*>(image)) {
            sprite->setFlipX(horizontal);
            sprite->setFlipY(vertical);
        }
    }
}

engine::CCMenu* selectMenuRow(CCArray* items, float padding, const CCPoint& at) {
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(padding);
    menu->setTouchPriority(kSelectMenuPriority);
    menu->setPosition(at);
    return menu;
}

}  // namespace

// Creation ---------------------------------------------------------------------

KVCombatCrewSelect::KVCombatCrewSelect() : m_cardSize(0, 0) {
    // The state type is set before the pinned state, and both before init builds the layout.
    setPinStateType(kSelectPinStateType);
    // The cards stand beside the list; unpinned, the detail pane covers them.
    setPinned(true);
}

// Passing null to each setter drops the reference the screen holds, so the three objects are
// released in one place.
KVCombatCrewSelect::~KVCombatCrewSelect() {
    setSpineManager(nullptr);
    setCandidates(nullptr);
    setCombatTeam(nullptr);
}

// The screen comes back autoreleased: the caller has to add it to a parent or retain it. After a
// failed init it has not been handed to the autorelease pool, so it is deleted directly and null
// is returned.
KVCombatCrewSelect* KVCombatCrewSelect::create(KVCombatDelegate* delegate, KVRegionMap* regionMap) {
    auto* screen = new KVCombatCrewSelect();
    if (screen->init(delegate, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

// The new object is retained before the old one is released, so an object that lives only through
// the old one survives the change. Setting the same object again leaves the count alone. The two
// setters below work the same way.
void KVCombatCrewSelect::setSpineManager(KVSpineManager* manager) {
    if (manager == m_spineManager) return;
    if (manager != nullptr) manager->retain();
    if (m_spineManager != nullptr) m_spineManager->release();
    m_spineManager = manager;
}

void KVCombatCrewSelect::setCandidates(CCArray* candidates) {
    if (candidates == m_candidates) return;
    if (candidates != nullptr) candidates->retain();
    if (m_candidates != nullptr) m_candidates->release();
    m_candidates = candidates;
}

void KVCombatCrewSelect::setCombatTeam(CCDictionary* team) {
    if (team == m_combatTeam) return;
    if (team != nullptr) team->retain();
    if (m_combatTeam != nullptr) m_combatTeam->release();
    m_combatTeam = team;
}

// The order matters. The row width and the backdrop's scale must be known before the cards are
// sized and placed, the locker level before a member gets gear, and the cards must exist before
// restoreLastTeam fills them. reloadRows comes after the team is restored, when the members' slots
// are settled.
bool KVCombatCrewSelect::init(KVCombatDelegate* delegate, KVRegionMap* regionMap) {
    if (!engine::CCLayer::init() || delegate == nullptr || regionMap == nullptr ||
        regionMap->getShipSprite() == nullptr || delegate->getCombatPending() == nullptr) {
        return false;
    }
    // No reference is taken on the delegate or the map, unlike the objects set through the
    // setters, so both have to outlive this screen.
    m_combatDelegate = delegate;
    m_regionMap = regionMap;
    m_pendingCombatId = delegate->getCombatPending()->getId();
    setSpineManager(KVSpineManager::create());
    adoptGameState(regionMap);
    setCandidates(CCArray::create());
    setCombatTeam(CCDictionary::create());
    setRows(CCArray::create());
    readLockerLevel();
    collectCandidates();
    setRowCount(0);
    setRowWidth(isCompactLayout(-1) ? kSelectRowWidthCompact : kSelectRowWidth);
    setRowHeight(kSelectRowHeight);
    initHalfTable(3, "SELECT COMBAT CREW", "No crew are available under this filter setting. Try again?");
    addBackdrop();
    addSlotCards();
    addFightButton();
    addWayBackLine();
    restoreLastTeam();
    setDropdownContents(actionMenu(), filterMenu(), sortMenu());
    reloadRows(false, true);
    setTapAreasVisible(isPinned());
    return true;
}

// Keeps the highest component level among the ship's compartments of this type: levels 2, 5 and 3
// give 5. With no such compartment, or a null array, the level stays 0. prepareMember passes it on
// when it equips a member.
void KVCombatCrewSelect::readLockerLevel() {
    m_lockerLevel = 0;
    CCArray* lockers = getGameDb()->readShipCompartmentsByType(m_regionMap->getShipSprite()->getShip()->getId(),
                                                               kSelectLockerComponentType);
    for (unsigned int i = 0; lockers != nullptr && i < lockers->count(); ++i) {
        auto* locker = static_cast<KVEShipDeckCompartmentModel*>(lockers->objectAtIndex(i));
        m_lockerLevel = std::max(m_lockerLevel, locker->getComponentLevel());
    }
}

void KVCombatCrewSelect::collectCandidates() {
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    const int shipId = ship->getShip()->getId();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        // The members belong to the ship and may still carry a slot from an earlier fight. The
        // slot is cleared for the whole crew, candidates or not, because a slot of 0 or more means
        // "on the team" throughout this screen.
        member->setSlot(-1);
        // The count of craft launched by this pilot goes into the candidate test. For a steadfast
        // member the query is skipped and the count taken as 0.
        const int launched = KVCrewSelectRules::isSteadfast(member) ? 0
                                                                    : getGameDb()->countGameSmallCraftLaunchedByPilot(
                                                                          shipId, member->getGameCharacterId());
        if (KVCrewSelectRules::isCandidate(member, launched)) {
            m_candidates->addObject(member);
        }
    }
}

void KVCombatCrewSelect::addBackdrop() {
    const CCSize size = getContentSize();
    addChildWithZ(addGridBackground(size), -1);
    m_background = CCSprite::create("planets/crewcombat_bg_1.jpg");
    // Without the picture the screen still works on the plain grid. Returning here also keeps
    // cropBackdropToWindow from using a null sprite.
    if (m_background == nullptr) {
        return;
    }
    const float imageWidth = m_background->getContentSize().width;
    // Scales the picture to the window's full width: an image 2048 wide in a window 1024 wide
    // gives 0.5. The test guards the division against an image of zero width.
    m_backgroundScale = imageWidth > 0 ? size.width / imageWidth : 1.0f;
    m_background->setScale(m_backgroundScale);
    const float x = getDetailOrigin().x - 50;
    if (isCompactLayout(-1)) {
        m_background->setAnchorPoint(CCPoint(0, 0.5f));
        m_background->setPosition(CCPoint(x, size.height / 2 + 90));
    } else {
        m_background->setAnchorPoint(CCPoint(0, 0));
        // Anchored at its lower left corner, so half the scaled height is taken off to centre it.
        // In a window 768 high at scale 0.5 the lower edge lies at 384 - 171.75 = 212.25.
        m_background->setPosition(CCPoint(x, size.height / 2 - m_backgroundScale * kSelectBackdropHeight / 2));
    }
    cropBackdropToWindow();
    addChildWithZ(m_background, -1);
}

// The backdrop, as wide as the window, starts beside the list: only the part
// of it inside the window is drawn, so that it fills the stage and is not
// cut by the window's edges.
void KVCombatCrewSelect::cropBackdropToWindow() {
    const CCSize window = getContentSize();
    const CCSize image = m_background->getContentSize();
    const float scale = m_backgroundScale;
    const CCPoint anchor = m_background->getAnchorPoint();
    // The picture's lower left corner in window coordinates, worked out from the anchor so that
    // the crop serves both the compact and the wide layout.
    const CCPoint low(m_background->getPositionX() - anchor.x * image.width * scale,
                      m_background->getPositionY() - anchor.y * image.height * scale);
    // The four edges are in unscaled image pixels. With a window 1024 wide, scale 0.5 and the
    // corner at x = 475, left is 0 and right is (1024 - 475) / 0.5 = 1098, so the image columns
    // past 1098 are dropped.
    const float left = std::max(0.0f, -low.x / scale);
    const float right = std::min(image.width, (window.width - low.x) / scale);
    const float bottom = std::max(0.0f, -low.y / scale);
    const float top = std::min(image.height, (window.height - low.y) / scale);
    // A picture wholly outside the window would give an empty or negative rectangle, so it is left
    // uncropped.
    if (right <= left || top <= bottom) return;
    // Texture rectangles count y from the top while the node counts from the bottom, hence
    // image.height - top. For an image 1000 high kept from 100 to 900, the rectangle starts at y =
    // 100 and is 800 high.
    m_background->setTextureRect(engine::CCRect(left, image.height - top, right - left, top - bottom));
    // The new rectangle changes the sprite's content size, so the old anchor would point
    // elsewhere. Anchoring at the corner and adding the cropped left and bottom margins keeps the
    // visible part where it was.
    m_background->setAnchorPoint(CCPoint(0, 0));
    m_background->setPosition(CCPoint(low.x + left * scale, low.y + bottom * scale));
}

// Slot cards -------------------------------------------------------------------

CCPoint KVCombatCrewSelect::cardPosition(int slot) {
    // Slots run from right to left: slot 0 stands nearest the right edge and each higher slot lies
    // one scaled card width further left. In the wide layout, cards 220 wide at scale 1 put slot 0
    // at 88 and slot 3 at 748 from the edge, plus the spacing.
    const CCSize size = getContentSize();
    const float i = static_cast<float>(slot);
    if (isCompactLayout(-1)) {
        return CCPoint(size.width - m_cardScale * m_cardSize.width * (i + 0.3f), size.height / 2 + 25);
    }
    return CCPoint(size.width - m_cardSpacing - m_cardScale * m_cardSize.width * (i + 0.4f),
                   size.height / 2 - m_backgroundScale * kSelectBackdropHeight / 2 + 55);
}

void KVCombatCrewSelect::addSlotCards() {
    const int width = static_cast<int>(getContentSize().width);
    // When the list and four full cards do not fit, the cards share what is left. With a window of
    // 1136, rows of 525 and a spacing of 10, room is (1136 - 525 - 40 - 150) / 4 = 105, a scale of
    // about 0.48. In a wider window the scale keeps its starting value.
    if (width < getRowWidth() + 980) {
        const int room = (width - getRowWidth() - 4 * m_cardSpacing - 150) / 4;
        m_cardScale = static_cast<float>(room) / kSelectCardWidth;
    }
    if (isCompactLayout(-1)) {
        // A short screen keeps the cards' lower names clear of the fight
        // button and their upper names inside the window.
        const float height = getContentSize().height;
        // Taking the smaller value means the height can shrink the cards but not enlarge them. A
        // window 640 high allows (640 - 240) / 620, about 0.65.
        m_cardScale = std::min(m_cardScale, (height - kSelectCompactClearance) / kSelectCardSpan);
    }
    // The card size stays unscaled, and the scale is applied where cards are placed. Both must be
    // set before the loop, since cardPosition multiplies them.
    m_cardSize = CCSize(kSelectCardWidth, kSelectCardHeight);
    for (int slot = 0; slot < KVCrewSelectRules::kTeamSize; ++slot) {
        addSlotCard(slot);
    }
}

void KVCombatCrewSelect::addSlotCard(int slot) {
    const float w = m_cardSize.width;
    const float h = m_cardSize.height;
    // Even slots have their badge and names above the card and odd slots below it, so the names of
    // neighbouring cards sit at different heights and do not run into each other.
    const bool above = slot % 2 == 0;
    CCNode* card = CCNode::create();
    CCSprite* badge = CCSprite::createWithSpriteFrameName("contact_service_impossible.png");
    badge->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCSize badgeSize = badge->getContentSize();
    char number[16];
    std::snprintf(number, sizeof number, "%d", slot + 1);
    engine::CCLabelBMFont* numberLabel = label(number, -1, kKVFontModalTitle, 0);
    numberLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    numberLabel->setScale(1.3f);
    numberLabel->setPosition(CCPoint(badgeSize.width / 2, badgeSize.height / 2));
    badge->addChildKeepZ(numberLabel);
    engine::CCLabelBMFont* name = label(kSelectEmptyName, kCrewSelectNameTag, kKVFontTableTitle, 0);
    name->setAnchorPoint(CCPoint(0.5f, 0.5f));
    engine::CCLabelBMFont* prefers = label("", kCrewSelectPrefersTag, kKVFontBodySmallBlue, 0);
    prefers->setAnchorPoint(CCPoint(0.5f, 1));
    // Both names are children of the badge, so their positions are in badge coordinates and
    // refreshSlotCard has to look them up through the badge, not the card.
    badge->addChildKeepZ(name);
    badge->addChildKeepZ(prefers);
    CCMenuItemSprite* front =
        menuItem("btn_skin_switch", this, menu_selector(KVCombatCrewSelect::moveTowardFront), 100 + slot, true);
    CCMenuItemSprite* back =
        menuItem("btn_skin_switch", this, menu_selector(KVCombatCrewSelect::moveTowardBack), 100 + slot, true);
    // One button picture serves all the arrows: the front arrow is mirrored sideways, and both are
    // turned upside down for the slots with names above.
    selectMirror(front, true, above);
    selectMirror(back, false, above);
    // The arrows flank the slot's number, clear of it and of the names.
    engine::CCMenu* arrows = engine::CCMenu::create(front, back, nullptr);
    // The menu is centred on the same point as the badge, so a gap of the badge's width plus 8
    // leaves 4 free on each side of it.
    arrows->alignItemsHorizontallyWithPadding(badgeSize.width + 8);
    if (above) {
        badge->setPosition(CCPoint(w / 2, h + 40));
        name->setPosition(CCPoint(badgeSize.width / 2, badgeSize.height + 38));
        prefers->setPosition(CCPoint(badgeSize.width / 2, badgeSize.height + 23));
        arrows->setPosition(CCPoint(w / 2, h + 40));
    } else {
        // The badge hangs this low because the health and morale bars take the space just below
        // the card, at -29 and -43.
        badge->setPosition(CCPoint(w / 2, -90));
        name->setPosition(CCPoint(badgeSize.width / 2, -10));
        prefers->setPosition(CCPoint(badgeSize.width / 2, -26));
        arrows->setPosition(CCPoint(w / 2, -90));
    }
    card->addChild(badge, 0, kCrewSelectBadgeTag);
    card->addChildWithZ(arrows, 2);
    card->setPosition(cardPosition(slot));
    card->setScale(m_cardScale);
    if (isCompactLayout(-1)) {
        card->setContentSize(CCSize(w * m_cardScale, h * m_cardScale));
        card->setAnchorPoint(CCPoint(1, 0.5f));
    } else {
        card->setContentSize(m_cardSize);
        card->setAnchorPoint(CCPoint(1, 0));
    }
    addChild(card, 1, kCrewSelectCardTag + slot);
    addCardTapArea(slot, card);
}

// An invisible button over the card that empties its slot when tapped. It sits in a menu of its
// own beside the card, not inside it, so it must be placed, scaled and hidden separately.
void KVCombatCrewSelect::addCardTapArea(int slot, CCNode* card) {
    auto* normal = engine::extension::CCScale9Sprite::createWithSpriteFrameName("clear.png");
    auto* pressed = engine::extension::CCScale9Sprite::createWithSpriteFrameName("clear.png");
    normal->setContentSize(m_cardSize);
    pressed->setContentSize(m_cardSize);
    CCMenuItemSprite* area =
        CCMenuItemSprite::createWithTwoImages(normal, pressed, this, menu_selector(KVCombatCrewSelect::onCardTapped));
    area->setUserObject(engine::CCInteger::create(slot));
    area->setScale(m_cardScale);
    engine::CCMenu* menu = engine::CCMenu::create(area, nullptr);
    const CCPoint at = card->getPosition();
    // The menu's position is the middle of the tap area, while the card's is on its right edge. In
    // the wide layout a card of 220 by 380 at scale 1 puts the area 110 to the left and 190 - 35 =
    // 155 up.
    const float share = isCompactLayout(-1) ? 0.25f : 0.5f;
    menu->setPosition(
        CCPoint(at.x - m_cardSize.width * m_cardScale * share, at.y + m_cardSize.height * m_cardScale * share - 35));
    addChild(menu, 2, kCrewSelectTapMenuTag + slot);
}

// Redraws a card from the member given, with null for an empty slot. It changes neither the team
// nor the member, so callers update those themselves, as placeMember and releaseMember do.
void KVCombatCrewSelect::refreshSlotCard(int slot, KVEGameCharacterModel* member) {
    CCNode* card = getChildByTag(kCrewSelectCardTag + slot);
    if (card == nullptr) {
        return;
    }
    // The figure and the bars are built anew on each refresh, so the previous ones are removed
    // first. Otherwise they would pile up on the card under the same tags.
    for (int tag : {kCrewSelectHealthTag, kCrewSelectMoraleTag, kCrewSelectFigureTag}) {
        card->removeChildByTag(tag, true);
    }
    auto* badge = static_cast<CCSprite*>(card->getChildByTag(kCrewSelectBadgeTag));
    auto* name = static_cast<engine::CCLabelBMFont*>(badge->getChildByTag(kCrewSelectNameTag));
    auto* prefers = static_cast<engine::CCLabelBMFont*>(badge->getChildByTag(kCrewSelectPrefersTag));
    setSpriteImage(badge, member != nullptr ? "contact_service_enabled.png" : "contact_service_impossible.png", true);
    if (member == nullptr) {
        name->setString(kSelectEmptyName);
        prefers->setString("");
        return;
    }
    name->setString(member->getDisplayName().c_str());
    char text[64];
    // Slots count from 0 in the code and from 1 on screen, so an optimal slot of 2 reads "Prefers
    // Slot 3". The member should have gone through prepareMember first, as one still at -1 would
    // read "Slot 0".
    std::snprintf(text, sizeof text, "Prefers Slot %d", member->getOptimalSlot() + 1);
    prefers->setString(text);
    const float w = m_cardSize.width;
    if (CCNode* figure = createCharacterSprite(member, m_spineManager)) {
        // The last three digits of the skin id choose the size: an id ending in 100 gets 0.5 and
        // one ending in 101 gets 0.46. A steadfast member's figure is drawn smaller still,
        // whatever its skin.
        float scale = member->getCrewSkinId() % 1000 <= 100 ? 0.5f : 0.46f;
        if (KVCrewSelectRules::isSteadfast(member)) {
            scale = 0.32f;
        }
        figure->setPosition(CCPoint(w / 2, 0));
        // The negative x scale turns the figure to face the other way without changing its size.
        figure->setScaleX(-scale);
        figure->setScaleY(scale);
        card->addChild(figure, 1, kCrewSelectFigureTag);
        if (auto* skeleton = dynamic_cast<spine::SkeletonAnimation*>(figure)) {
            // A random start delay keeps the figures from moving in step. A figure that is not a
            // skeleton is shown without animation.
            const int delay = randomBelow(3);
            skeleton->addAnimation(0, member->standAnimationName().c_str(), true, static_cast<float>(delay));
        }
    }
    // The bars take 80% of the card's width and start 10% in, which centres them: on a card of 220
    // they are 176 wide and start at 22.
    const int barWidth = static_cast<int>(w * 0.8f);
    auto* health = progressBar(1, barWidth, false, false, static_cast<float>(member->getHealth()),
                               static_cast<float>(member->getMaxHealth()));
    health->setAnchorPoint(CCPoint(0, 0));
    health->setPosition(CCPoint(w * 0.1f, -29));
    card->addChild(health, 1, kCrewSelectHealthTag);
    auto* morale = progressBar(0, barWidth, false, false, static_cast<float>(member->getSpirit()),
                               static_cast<float>(member->getMaxSpirit()));
    morale->setAnchorPoint(CCPoint(0, 0));
    morale->setPosition(CCPoint(w * 0.1f, -43));
    card->addChild(morale, 1, kCrewSelectMoraleTag);
}

// Unpinned, the detail pane lies where the cards stand: the cards go with
// their tap areas so no card shows through the pane.
void KVCombatCrewSelect::setTapAreasVisible(bool visible) {
    for (int slot = 0; slot < KVCrewSelectRules::kTeamSize; ++slot) {
        // The menu has to be hidden along with the card because it is a separate node. A hidden
        // CCMenu takes no touches in cocos2d-x, so a card out of sight cannot be emptied by
        // accident.
        for (int tag : {kCrewSelectTapMenuTag + slot, kCrewSelectCardTag + slot}) {
            if (CCNode* node = getChildByTag(tag)) {
                node->setVisible(visible);
            }
        }
    }
}

// Menus ------------------------------------------------------------------------

CCNode* KVCombatCrewSelect::actionMenu() {
    CCArray* items = CCArray::create();
    for (int slot = 0; slot < KVCrewSelectRules::kTeamSize; ++slot) {
        // The button pictures are numbered from 1 but the carried slot counts from 0, so the
        // "assign1" button carries 0.
        const std::string prefix = "btn_table9_assign" + std::to_string(slot + 1);
        CCMenuItemSprite* item =
            menuItem(prefix.c_str(), this, menu_selector(KVCombatCrewSelect::onAssignChosen), -1, true);
        item->setUserObject(engine::CCInteger::create(slot));
        items->addObject(item);
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsVerticallyWithPadding(6);
    menu->setTouchPriority(kSelectActionPriority);
    menu->setContentSize(CCSize(130, 4 * 40 + 10));
    return menu;
}

// Builds three rows of filter buttons, 52 apart and centred on x = 140 in a node 280 wide. The
// taps go to the base class's handler, not to this class, and addFilterItem ties each button to
// its filter id.
CCNode* KVCombatCrewSelect::filterMenu() {
    struct FilterRow {
        std::vector<std::pair<const char*, int>> buttons;
        float y;
        float padding;
    };
    const FilterRow rows[] = {
        {{{"btn_filter_all_normal", 1}, {"btn_filter_leveling_normal", 2}, {"btn_filter_injured_normal", 9}}, 126, 14},
        {{{"btn_filter_officers_normal", 5}, {"btn_filter_fighters_normal", 6}, {"btn_filter_crew_craft_normal", 15}},
         74,
         14},
        {{{"zore_gold_normal", 10},
          {"zore_red_normal", 11},
          {"zore_blue_normal", 12},
          {"zore_green_normal", 13},
          {"zore_disabled", 14}},
         22,
         10},
    };
    CCNode* node = CCNode::create();
    node->setContentSize(CCSize(280, 152));
    node->setAnchorPoint(CCPoint(0.5f, 0.5f));
    for (const FilterRow& row : rows) {
        CCArray* items = CCArray::create();
        for (auto [frame, id] : row.buttons) {
            CCMenuItemSprite* item =
                menuItemFromFrame(frame, this, menu_selector(KVLayerHalfTableBase::onFilterItem), -1, true);
            addFilterItem(item, id);
            items->addObject(item);
        }
        node->addChildKeepZ(selectMenuRow(items, row.padding, CCPoint(140, row.y)));
    }
    return node;
}

CCNode* KVCombatCrewSelect::sortMenu() {
    return crewSortMenu(this);
}

void KVCombatCrewSelect::addFightButton() {
    const float w = getContentSize().width;
    CCSprite* bar = CCSprite::createWithSpriteFrameName("textarea_bg6.png");
    // Behind the button, standing on the window's foot.
    bar->setAnchorPoint(CCPoint(0.5f, 0));
    bar->setPosition(CCPoint(w / 2, 0));
    addChildWithZ(bar, 1);
    CCMenuItemSprite* fight = menuItem("btn_minigameblue2", this, menu_selector(KVCombatCrewSelect::onFightTapped));
    const char* words[] = {"btn_text_fightblue_normal.png", "btn_text_fightblue_pressed.png",
                           "btn_text_fightblue_pressed.png"};
    CCNode* images[] = {fight->getNormalImage(), fight->getSelectedImage(), fight->getDisabledImage()};
    // The menu item shows one of its images at a time, so each needs its own copy of the word. The
    // disabled image borrows the pressed word, and a missing image is skipped.
    for (int i = 0; i < 3; ++i) {
        if (images[i] == nullptr) continue;
        CCSprite* text = CCSprite::createWithSpriteFrameName(words[i]);
        text->setPosition(CCPoint(148, 40));
        images[i]->addChildKeepZ(text);
    }
    engine::CCMenu* menu = engine::CCMenu::create(fight, nullptr);
    menu->setPosition(CCPoint(w / 2, 50));
    addChild(menu, 1, kCrewSelectFightMenuTag);
}

// The screen ends only in the fight, so beside the fight button a line says
// there is no way back; with nobody aboard to send, it says what Back does.
void KVCombatCrewSelect::addWayBackLine() {
    // Asked once, while init runs and the team is still empty, so the answer rests on the ship's
    // crew. keyBackClicked asks again on each press.
    const bool anyone = KVCrewSelectRules::anyoneToSend(m_combatTeam, m_regionMap->getShipSprite()->getCrew());
    const float w = getContentSize().width;
    // The line starts 170 right of the middle and ends 20 short of the window's edge: in a window
    // 1136 wide it runs from 738 to 1116.
    const float width = w / 2 - kSelectLineGap - 20;
    engine::CCLabelBMFont* line =
        label(anyone ? kSelectNoWayBack : kSelectLeaveLost, kCrewSelectWayBackTag, kKVFontBodySmallWhite, width);
    line->setAnchorPoint(CCPoint(0, 0.5f));
    line->setPosition(CCPoint(w / 2 + kSelectLineGap, 50));
    addChildWithZ(line, 1);
}

// The team ---------------------------------------------------------------------

KVEGameCharacterModel* KVCombatCrewSelect::memberInSlot(int slot) {
    // The team is keyed by slot number and an empty slot gives null. Between actions, each
    // member's own slot matches its key and the card shows that member; code that changes one of
    // the three has to change the others.
    return static_cast<KVEGameCharacterModel*>(m_combatTeam->objectForIntKey(slot));
}

// An optimal slot of -1 marks a member not yet prepared. Members are prepared when they are first
// put on the team, which spares the database reads for a whole crew that may not be chosen.
void KVCombatCrewSelect::prepareMember(KVEGameCharacterModel* member) {
    if (member == nullptr || member->getOptimalSlot() != -1) {
        return;
    }
    KWGGameDb* db = getGameDb();
    CCArray* talents = db->readTalentsCombat(member->getId());
    CCArray* ready =
        db->readSingleGameCharacterTalentsByAction(getGameData()->getTurn(), member->getId(), kSelectReadyActionType);
    // These talents join the combat ones before the list is set and before the gear is chosen, so
    // that equipDefaultGear gets the full list.
    if (ready != nullptr) {
        talents->addObjectsFromArray(ready);
    }
    member->setTalents(talents);
    member->computeOptimalSlot();
    member->equipDefaultGear(*getDataDb(), talents, m_lockerLevel);
}

// Sets the member's slot, the team entry and the card together. An entry already under this slot
// is replaced, but its member's slot is not reset, nor is the place the new member came from
// cleared. Callers deal with both.
void KVCombatCrewSelect::placeMember(KVEGameCharacterModel* member, int slot) {
    member->setSlot(slot);
    m_combatTeam->setObjectForIntKey(member, slot);
    refreshSlotCard(slot, member);
}

void KVCombatCrewSelect::releaseMember(KVEGameCharacterModel* member) {
    const int slot = member->getSlot();
    // Removing the entry drops the team's reference while the member is still needed below, so it
    // is held until the end. The slot is read first because it is the key to remove and the card
    // to empty.
    member->retain();
    m_combatTeam->removeObjectForIntKey(slot);
    refreshSlotCard(slot, nullptr);
    member->setSlot(-1);
    member->setTalents(nullptr);
    member->release();
}

void KVCombatCrewSelect::refuseSteadfast() {
    showToast(kSelectSteadfastRefusal);
}

// Works in two passes: first each stored slot gets back the candidate whose game character id was
// saved for it, then a steadfast candidate is put in if none was restored. A saved member who is
// no longer a candidate leaves the slot empty.
void KVCombatCrewSelect::restoreLastTeam() {
    bool steadfastRestored = false;
    for (int slot = 0; slot < KVCrewSelectRules::kTeamSize; ++slot) {
        KVEGameStateModel* state = getGameDb()->readGameState(kSelectTeamStateType + slot);
        if (state == nullptr || state->getId() < 1) continue;
        for (unsigned int i = 0; i < m_candidates->count(); ++i) {
            auto* member = static_cast<KVEGameCharacterModel*>(m_candidates->objectAtIndex(i));
            // Skipping members who already have a slot keeps one person from filling two places if
            // two rows name the same id.
            if (member->getGameCharacterId() != state->getStateStatus() || member->getSlot() != -1) continue;
            prepareMember(member);
            placeMember(member, slot);
            steadfastRestored = steadfastRestored || KVCrewSelectRules::isSteadfast(member);
            break;
        }
    }
    if (steadfastRestored) {
        return;
    }
    for (unsigned int i = 0; i < m_candidates->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(m_candidates->objectAtIndex(i));
        if (!KVCrewSelectRules::isSteadfast(member)) continue;
        prepareMember(member);
        // The first steadfast candidate takes slot 0. Whoever was restored there goes back to the
        // list with slot -1, and placeMember overwrites the team entry.
        if (KVEGameCharacterModel* displaced = memberInSlot(0)) {
            displaced->setSlot(-1);
        }
        placeMember(member, 0);
        return;
    }
}

// A tap on a row works as a switch: a member on the team leaves it, and any other joins in the
// slot slotForChosen gives from the optimal slot. A negative slot places no one.
void KVCombatCrewSelect::toggleRowMember(int index) {
    KVEGameCharacterModel* member = rowMember(index);
    if (member == nullptr) {
        return;
    }
    if (member->getSlot() >= 0) {
        if (KVCrewSelectRules::isSteadfast(member)) {
            refuseSteadfast();
            return;
        }
        releaseMember(member);
        return;
    }
    // Checked before prepareMember, so a full team costs no database reads.
    if (m_combatTeam->count() >= static_cast<unsigned int>(KVCrewSelectRules::kTeamSize)) {
        showToast(kSelectTeamFull);
        return;
    }
    prepareMember(member);
    const int slot = KVCrewSelectRules::slotForChosen(m_combatTeam, member->getOptimalSlot());
    if (slot >= 0) {
        placeMember(member, slot);
    }
}

void KVCombatCrewSelect::tableCellTouched(engine::extension::CCTableView* table,
                                          engine::extension::CCTableViewCell* cell) {
    setInputEnabled(false);
    const int index = static_cast<int>(cell->getIdx());
    KVEGameCharacterModel* member = rowMember(index);
    // Has to be worked out before the toggle, which changes the slot it looks at. A refused
    // steadfast member leaves the list as it was; a full team does not count as refused, so the
    // tap still reaches the base class and the rows are refreshed.
    const bool refused = member != nullptr && member->getSlot() >= 0 && KVCrewSelectRules::isSteadfast(member);
    toggleRowMember(index);
    if (!refused) {
        KVLayerHalfTable::tableCellTouched(table, cell);
        refreshKeepingOffset();
    }
    setInputEnabled(true);
}

void KVCombatCrewSelect::onCardTapped(engine::CCObject* sender) {
    clearSlot(selectCarried(sender));
}

void KVCombatCrewSelect::clearSlot(int slot) {
    KVEGameCharacterModel* member = slot >= 0 ? memberInSlot(slot) : nullptr;
    if (member == nullptr) {
        return;
    }
    if (KVCrewSelectRules::isSteadfast(member)) {
        refuseSteadfast();
        return;
    }
    releaseMember(member);
    refreshKeepingOffset();
}

void KVCombatCrewSelect::moveTowardFront(engine::CCObject* sender) {
    // The front is the lower slot number: tag 102 means slot 2, which moves to slot 1.
    moveMember(selectTagOf(sender) - 100, -1);
}

void KVCombatCrewSelect::moveTowardBack(engine::CCObject* sender) {
    moveMember(selectTagOf(sender) - 100, 1);
}

// Moves a member one slot, swapping with whoever stands there. Moves past either end and moves
// from an empty slot do nothing. A steadfast member may be moved this way, since it stays on the
// team.
void KVCombatCrewSelect::moveMember(int slot, int step) {
    const int target = slot + step;
    if (slot < 0 || slot >= KVCrewSelectRules::kTeamSize || target < 0 || target >= KVCrewSelectRules::kTeamSize) {
        return;
    }
    KVEGameCharacterModel* mover = memberInSlot(slot);
    if (mover == nullptr) {
        return;
    }
    // Putting the other member into this slot replaces the mover's entry and drops the team's
    // reference, so the mover is held until it is placed again. With A in 1 and B in 2, B goes
    // into 1 first and then A overwrites the entry in 2.
    mover->retain();
    KVEGameCharacterModel* other = memberInSlot(target);
    if (other != nullptr) {
        placeMember(other, slot);
    } else {
        m_combatTeam->removeObjectForIntKey(slot);
        refreshSlotCard(slot, nullptr);
    }
    placeMember(mover, target);
    mover->release();
}

void KVCombatCrewSelect::onAssignChosen(engine::CCObject* sender) {
    setInputEnabled(false);
    if (KWGDropdownWidget* dropdown = getActionDropdown()) {
        dropdown->hide();
    }
    assignSelectedTo(selectCarried(sender));
    setInputEnabled(true);
}

// Puts the selected row's member into the chosen slot. A steadfast member on the team can be
// neither pushed out nor reassigned from here, but one without a slot can still be placed.
void KVCombatCrewSelect::assignSelectedTo(int slot) {
    // With no row selected (an empty list) there is no one to assign.
    KVEGameCharacterModel* member = rowMember(getSelectedRow());
    if (member == nullptr || slot < 0 || slot >= KVCrewSelectRules::kTeamSize) {
        return;
    }
    KVEGameCharacterModel* sitting = memberInSlot(slot);
    if (sitting == member) {
        return;
    }
    if (sitting != nullptr && KVCrewSelectRules::isSteadfast(sitting)) {
        refuseSteadfast();
        return;
    }
    if (member->getSlot() >= 0 && KVCrewSelectRules::isSteadfast(member)) {
        refuseSteadfast();
        return;
    }
    if (sitting != nullptr) {
        sitting->setSlot(-1);
    }
    prepareMember(member);
    // A member already on the team gives up its old entry and card before placeMember overwrites
    // its slot. If it moves from slot 3 to slot 1, the one sitting in 1 returns to the list and
    // slot 3 stays empty; unlike moveMember, this is no swap.
    if (member->getSlot() >= 0) {
        m_combatTeam->removeObjectForIntKey(member->getSlot());
        refreshSlotCard(member->getSlot(), nullptr);
    }
    placeMember(member, slot);
    refreshKeepingOffset();
}

void KVCombatCrewSelect::onPinTapped(engine::CCObject* sender) {
    KVLayerHalfTable::onPinTapped(sender);
    // Read after the base class has handled the tap, so the cards follow the new pinned state.
    setTapAreasVisible(isPinned());
}

// The fight --------------------------------------------------------------------

// The way on is into the fight, so the back key waits for a team and says
// so; with nobody aboard to send, the fight is lost unopposed and the back
// key leaves for its result.
void KVCombatCrewSelect::keyBackClicked() {
    if (KVCrewSelectRules::anyoneToSend(m_combatTeam, m_regionMap->getShipSprite()->getCrew())) {
        showToast(kSelectNoWayBack);
        return;
    }
    setInputEnabled(false);
    // The loss is written to the fight's row and the game committed before the screen goes, so the
    // result is in place when the scene below takes over.
    KVEGameCombatPendingModel* row = m_combatDelegate->getCombatPending();
    row->setCombatState(KVCombatStateDefeat);
    row->setResTypeId(kSelectLostResult);
    getGameDb()->updateGameCombatPending(row);
    m_regionMap->commitGame();
    popSceneWithFade(engine::CCDirector::sharedDirector(), kSelectLeaveFade);
}

void KVCombatCrewSelect::onFightTapped(engine::CCObject*) {
    // With a full team, input stays off while the screen fades, unless startCombat refuses and
    // turns it on again. With a short team it comes back on after the dialog is put up, so the
    // screen stays usable if the player declines.
    setInputEnabled(false);
    if (m_combatTeam->count() >= static_cast<unsigned int>(KVCrewSelectRules::kTeamSize)) {
        startCombat();
        return;
    }
    showDialog(kCrewSelectUnderstaffedDialog, "btn_yes", "btn_no", "", "Start Combat Understaffed?",
               "Your combat crew should be fully staffed with 4 crew members. If you choose to send less than 4 "
               "combatants, the rest of the crew will be filled with random crew members!",
               "Are you sure you wish to continue to battle unprepared?", nullptr);
    setInputEnabled(true);
}

void KVCombatCrewSelect::onDialogResult(int dialogId, int result) {
    if (dialogId == kCrewSelectUnderstaffedDialog && result == 1) {
        startCombat();
    }
}

// Adds one fighter's row for the pending fight and sets the same slot on the member. The return
// value is not success: true means the member lacks weapon skills.
bool KVCombatCrewSelect::writeFighter(KVEGameCharacterModel* member, int slot, int shipId) {
    member->setInitiativePenalty(false);
    member->setSlot(slot);
    KVEGameCombatCharacterModel* fighter = KVEGameCombatCharacterModel::create();
    fighter->setGameCombatPendingId(m_pendingCombatId);
    fighter->setCombatType(kSelectCrewCombatType);
    fighter->setGameCharacterId(member->getGameCharacterId());
    fighter->setSlot(slot);
    fighter->setCharacterPlayerId(kSelectOurSide);
    fighter->setFromCombatShipId(shipId);
    fighter->setInitScore(-1);
    getGameDb()->insertGameCombatCharacter(fighter);
    return KVCrewSelectRules::lacksWeaponSkills(member);
}

bool KVCombatCrewSelect::startCombat() {
    setInputEnabled(false);
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    CCDictionary* crew = ship->getCrew();
    // Nobody chosen and nobody left to draw: no fight can be fought, and
    // the screen stays for the player to see why.
    if (m_combatTeam->count() == 0 && KVCrewSelectRules::drawFillIn(crew) == nullptr) {
        showToast(kSelectNobodyToSend);
        setInputEnabled(true);
        return false;
    }
    KWGGameDb* db = getGameDb();
    const int shipId = ship->getShip()->getId();
    // All slots are cleared first, so a slot left empty this time does not bring back its former
    // member. Only chosen members are saved below; fill-ins are not, and so do not return as part
    // of the last team.
    for (int slot = 0; slot < KVCrewSelectRules::kTeamSize; ++slot) {
        db->deleteGameState(kSelectTeamStateType + slot);
    }
    bool unarmed = false;
    // A copy: the fill-ins join the dictionary as they are placed.
    CCDictionary* filled = CCDictionary::create();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_combatTeam, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        const int slot = static_cast<int>(element->getIntKey());
        db->insertGameState(kSelectTeamStateType + slot, member->getGameCharacterId());
        // The call stands before the "or" on purpose: the other way round, once one fighter was
        // found unarmed the rest would be skipped and their rows not written.
        unarmed = writeFighter(member, slot, shipId) || unarmed;
        filled->setObjectForIntKey(member, slot);
    }
    while (filled->count() < static_cast<unsigned int>(KVCrewSelectRules::kTeamSize)) {
        KVEGameCharacterModel* fillIn = KVCrewSelectRules::drawFillIn(crew);
        if (fillIn == nullptr) {
            break;  // a crew of fewer than four sends what it has
        }
        const int slot = KVCrewSelectRules::slotForFillIn(filled);
        unarmed = writeFighter(fillIn, slot, shipId) || unarmed;
        // Each fill-in is added before the next slot is asked for, so slotForFillIn sees it as
        // taken and the count moves toward the end of the loop. With two chosen members there are
        // at most two draws.
        filled->setObjectForIntKey(fillIn, slot);
    }
    if (m_combatDelegate->getCombatPending()->getAiType() == kSelectUnarmedAiType && unarmed) {
        // The old row is deleted before the new one goes in, so repeated fights do not pile up
        // rows of this type. The mark is set only for this AI type and when at least one fighter,
        // chosen or drawn, lacks weapon skills.
        db->deleteGameState(kSelectUnarmedStateType);
        db->insertGameState(kSelectUnarmedStateType, 1);
    }
    popSceneWithFade(engine::CCDirector::sharedDirector(), kSelectLeaveFade);
    return true;
}

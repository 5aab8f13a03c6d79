/*
 * Builds the record book page that shows awards as cards in a grid. Both init and a filter choice
 * go through reloadAwards, which reads the rows, stamps each with its unlock's state, swaps the
 * retained array and reloads the grid. The grid then asks itemForIndex for cards; newCard lays out
 * a blank card, and fillCard with fillUnlock write an award into its children, found by tag. A
 * card may be handed back for another award, so filling has to set again whatever an earlier award
 * changed. The grid and the filter button must exist before the first reloadAwards.
 */
#include "game/status/KVStatusAwardList.h"

#include <string>

#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterAwardModel.h"
#include "rules/AwardTexts.h"
#include "rules/GameFormat.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGridView.h"
#include "ui/panels/KWGCardParts.h"
#include "ui/widgets/KWGDropdownWidget.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

namespace {

constexpr int kAwardTypes = 79;
constexpr float kAwardItemWidth = 910;
constexpr float kAwardItemHeight = 170;
constexpr float kAwardCardHeight = 160;
// Touch dispatch serves lower numbers first, so the filter button and the dropdown's choices are
// asked before handlers with higher values.
constexpr int kAwardControlPriority = -1024;
constexpr int kAwardFilterOnTag = 1;
// The unlock state an award without an unlock reads.
constexpr int kAwardNoUnlock = -1;
// The state whose mark says the unlock can still be earned.
constexpr int kAwardStateAchievable = 2;
// The card's columns: the award's texts and the unlock's texts (clear of the
// unlock's picture at the right edge).
constexpr float kAwardNameWidth = 290;
// The side of the square an award's picture is fitted into, its top-left
// corner at (5, 155): clear of the name 72 points in and of the lines under it.
constexpr float kAwardPictureSide = 62;
constexpr int kAwardDropdownWidth = 260;
constexpr int kAwardDropdownHeight = 150;
// Unlock texts start at x 384, so they end at 764 on a card 900 wide; names start at 72 and end at
// 362, short of the unlock title at 380.
constexpr float kAwardUnlockTextWidth = 380;

CCLabelBMFont* awardLabelAt(CCNode* card, int tag) {
    return static_cast<CCLabelBMFont*>(card->getChildByTag(tag));
}

// A title shrinks rather than wrap or run into the next column.
void fitOnOneLine(CCLabelBMFont* title, float width) {
    // Back to full size first, or a short title on a reused card would keep the shrink of the long
    // one before it. Content size ignores scale, so a title 580 wide in a 290 column gets 0.5.
    title->setScale(1);
    const float natural = title->getContentSize().width;
    if (natural > width) {
        title->setScale(width / natural);
    }
}

CCSprite* awardSpriteAt(CCNode* card, int tag) {
    return static_cast<CCSprite*>(card->getChildByTag(tag));
}

}  // namespace

KVStatusAwardList* KVStatusAwardList::create(engine::CCObject* unused, KVRegionMap* regionMap) {
    auto* screen = new KVStatusAwardList();
    if (screen->init(unused, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

KVStatusAwardList::~KVStatusAwardList() {
    // Still null when initBook failed, since init makes the array only after that.
    if (m_awards != nullptr) {
        m_awards->release();
    }
}

bool KVStatusAwardList::init(engine::CCObject*, KVRegionMap* regionMap) {
    if (!initBook(regionMap)) {
        return false;
    }
    // An empty array serves until the first reload: itemForIndex reads m_awards and reloadAwards
    // releases it, neither testing for null.
    m_awards = engine::CCArray::create();
    m_awards->retain();
    const CCSize size = getContentSize();
    CCSize viewSize(0, 0);
    m_gridView = makeGridPanel(size, this, this, this, "AWARDS AND UNLOCKS", CCSize(kAwardItemWidth, kAwardItemHeight),
                               CCSize(150, 57), CCSize(150, 57), CCSize(423, 57), viewSize);
    m_gridView->setItemCount(0);
    m_gridView->reloadData();
    addBookTabs();
    addFilterControls();
    reloadAwards();
    addBookNavigation(true, menu_selector(KVStatusAwardList::onShipStatus));
    addBookCreditTray();
    return true;
}

void KVStatusAwardList::addFilterControls() {
    const CCSize size = getContentSize();
    engine::CCMenuItemSprite* all =
        menuItemFromFrame("btn_filter_all_normal", this, menu_selector(KVStatusAwardList::onFilterChosen), -1, true);
    // The filter's value travels on the item as a boxed integer, so one handler serves both
    // choices.
    all->setUserObject(engine::CCInteger::create(kKVAwardFilterAll));
    engine::CCMenuItemSprite* achieved = menuItemFromFrame("btn_filter_achieved_normal", this,
                                                           menu_selector(KVStatusAwardList::onFilterChosen), -1, true);
    achieved->setUserObject(engine::CCInteger::create(kKVAwardFilterAchieved));
    engine::CCMenu* choices = engine::CCMenu::create(all, achieved, nullptr);
    choices->alignItemsHorizontallyWithPadding(14);
    choices->setTouchPriority(kAwardControlPriority);
    m_filterButton =
        menuItemFromFrame("btn_filter_normal", this, menu_selector(KVStatusAwardList::onFilterButton), -1, true);
    CCSprite* on = CCSprite::createWithSpriteFrameName("btn_filter_on_normal.png");
    on->setPosition(CCPoint(23, 19));
    on->setVisible(false);
    // The mark is a child of the button's normal image and so moves with it; reloadAwards finds it
    // there by this tag.
    m_filterButton->getNormalImage()->addChild(on, 1, kAwardFilterOnTag);
    engine::CCMenu* button = engine::CCMenu::create(m_filterButton, nullptr);
    button->alignItemsHorizontallyWithPadding(10);
    button->setTouchPriority(kAwardControlPriority);
    // The button just right of the panel's title box, the dropdown under it.
    CCNode* titleBox = getChildByTag(kKWGTagPanelTitleBox);
    const float titleWidth = titleBox != nullptr ? titleBox->getContentSize().width : 423;
    // Half the page plus half the title gives the title's right edge; a gap of 20 and half the
    // button follow, as the menu is placed by its centre. With a page 1024, a title 423 and a
    // button 60 wide this is 723 + 20 + 30 = 773.
    const int buttonX = static_cast<int>(size.width / 2 + titleWidth / 2) + 20 +
                        static_cast<int>(m_filterButton->getContentSize().width) / 2;
    button->setPosition(CCPoint(buttonX, size.height - 28));

    m_dropdown = KWGDropdownWidget::create(size, KWGDropdownWidget::kArrowTopCentre);
    m_dropdown->setContent(choices);
    m_dropdown->setTitle("Filter by:");
    m_dropdown->setAnchorPosition(buttonX, static_cast<int>(size.height) - 150);
    m_dropdown->setBoxSize(kAwardDropdownWidth, kAwardDropdownHeight);
    addChildWithZ(m_dropdown, 100);
    m_dropdown->hide();
    addChildWithZ(button, 2);
}

void KVStatusAwardList::onFilterButton(engine::CCObject*) {
    if (m_dropdown->isVisible()) {
        m_dropdown->hide();
    } else {
        m_dropdown->show();
    }
}

void KVStatusAwardList::onFilterChosen(engine::CCObject* sender) {
    m_dropdown->hide();
    auto* item = dynamic_cast<CCNode*>(sender);
    auto* value = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    if (value == nullptr) {
        return;
    }
    m_filter = value->getValue();
    reloadAwards();
}

void KVStatusAwardList::reloadAwards() {
    m_filterButton->getNormalImage()->getChildByTag(kAwardFilterOnTag)->setVisible(m_filter != kKVAwardFilterAll);
    engine::CCArray* awards = nullptr;
    if (m_filter == kKVAwardFilterAll) {
        engine::CCDictionary* earned = getGameDb()->readCharacterAwardsDict();
        awards = engine::CCArray::create();
        for (int type = 1; type <= kAwardTypes; ++type) {
            auto* award = static_cast<KVECharacterAwardModel*>(earned->objectForIntKey(type));
            // A type without an earned row gets a blank one with turn 0, which fillCard takes as
            // not achieved, so the list has all 79 cards in id order.
            if (award == nullptr) {
                award = KVECharacterAwardModel::create();
                award->setAward_type_id(type);
                award->setTurnCreated(0);
            }
            awards->addObject(award);
        }
    } else {
        awards = getGameDb()->readCharacterAwards();
    }
    for (unsigned int i = 0; i < awards->count(); ++i) {
        auto* award = static_cast<KVECharacterAwardModel*>(awards->objectAtIndex(i));
        const int unlock = awardUnlockId(award->getAward_type_id());
        // An award that grants no unlock has no unlock state to tell: asking
        // the career about unlock -1 would call it "still achievable".
        award->setUnlockState(unlock == kAwardNoUnlock ? kAwardNoUnlock : mapOf()->getUnlockState(unlock));
        // The id test comes first, so the core database is not queried for -1; a count above zero
        // is enough to be earned.
        award->setIsUnlocked(unlock != kAwardNoUnlock && getCoreDb()->countUnlock2(unlock) > 0);
    }
    // Retained before the old array is released, so the rows would survive even if both pointers
    // named the same array. The swap comes before the reload, which calls back into itemForIndex.
    awards->retain();
    m_awards->release();
    m_awards = awards;
    m_awardCount = static_cast<int>(awards->count());
    m_gridView->setItemCount(m_awardCount);
    m_gridView->reloadData();
    setInitialOffsetY(m_gridView->getContentOffset().y);
}

void KVStatusAwardList::onShipStatus(engine::CCObject*) {
    if (mapOf() != nullptr) {
        mapOf()->openStatusScreen();
    }
}

engine::extension::CCScrollView* KVStatusAwardList::pagedView() {
    return m_gridView;
}

CCSize KVStatusAwardList::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(m_gridView->getViewSize().width, m_gridView->getItemSize().height);
}

CCNode* KVStatusAwardList::itemForIndex(KVEGridView*, int index, CCNode* node) {
    // A node is reused only if it carries the name label, which marks it as one of these cards;
    // anything else is replaced by a new card. An index outside the rows gets the card back
    // without filling it.
    if (node == nullptr || node->getChildByTag(kKVAwardCardNameTag) == nullptr) {
        node = newCard();
    }
    if (index >= 0 && index < static_cast<int>(m_awards->count())) {
        fillCard(node, static_cast<KVECharacterAwardModel*>(m_awards->objectAtIndex(static_cast<unsigned int>(index))));
    }
    return node;
}

// Lays out a card with every child that fillCard and fillUnlock look up. y counts up from the
// bottom, so 155 is 5 below the top of a card 160 high. The y given here to the award's text, date
// and state and to the unlock's condition is provisional, as placeUnder sets it again; the reward
// stays at the bottom.
CCNode* KVStatusAwardList::newCard() {
    CCNode* card = CCNode::create();
    card->setContentSize(CCSize(900, kAwardCardHeight));
    card->addChildKeepZ(rowBackground(900, kAwardCardHeight));
    auto sprite = [card](const char* frame, CCPoint anchor, CCPoint position, int tag, int z) {
        CCSprite* made = CCSprite::createWithSpriteFrameName(frame);
        made->setAnchorPoint(anchor);
        made->setPosition(position);
        card->addChild(made, z, tag);
        return made;
    };
    auto text = [this, card](const char* font, float width, CCPoint anchor, CCPoint position, int tag, int z) {
        CCLabelBMFont* made = label("", tag, font, width);
        made->setAnchorPoint(anchor);
        made->setPosition(position);
        card->addChildWithZ(made, z);
    };
    sprite("KVJ_UNLOCK_AWARD.png", CCPoint(0, 1), CCPoint(5, 155), kKVAwardCardPictureTag, 0);
    sprite("unlock_achieve.png", CCPoint(0.5f, 0.5f), CCPoint(35, 58), kKVAwardCardAchievedTag, 1);
    CCLabelBMFont* name = titleLabel("", kKVAwardCardNameTag);
    name->setAnchorPoint(CCPoint(0, 1));
    name->setPosition(CCPoint(72, 155));
    card->addChildWithZ(name, 1);
    text(kKVFontBodySmallGold, 500, CCPoint(0, 0.5f), CCPoint(72, 63), kKVAwardCardDateTag, 1);
    text(kKVFontBodySmallBlue, 250, CCPoint(0, 1), CCPoint(76, 120), kKVAwardCardTextTag, 1);
    text(kKVFontBodySmallBlue, 250, CCPoint(0, 0), CCPoint(76, 3), kKVAwardCardStateTag, 1);
    sprite("icon_prop_checkmark.png", CCPoint(0.5f, 0.5f), CCPoint(35, 26), kKVAwardCardStateMarkTag, 1);
    sprite("unlock_crown.png", CCPoint(1, 0), CCPoint(900, 2), kKVAwardCardCrownTag, 2);
    sprite("unlock_none.png", CCPoint(1, 0.5f), CCPoint(900, 80), kKVAwardCardUnlockPictureTag, 0);
    CCLabelBMFont* unlockName = titleLabel("", kKVAwardCardUnlockNameTag);
    unlockName->setAnchorPoint(CCPoint(0, 1));
    unlockName->setPosition(CCPoint(380, 155));
    card->addChildWithZ(unlockName, 1);
    text(kKVFontBodySmallBlue, kAwardUnlockTextWidth, CCPoint(0, 1), CCPoint(384, 120), kKVAwardCardConditionTag, 2);
    text(kKVFontTableTitle, kAwardUnlockTextWidth, CCPoint(0, 0), CCPoint(384, 8), kKVAwardCardRewardTag, 1);
    for (int tag : {kKVAwardCardAchievedTag, kKVAwardCardStateMarkTag}) {
        card->getChildByTag(tag)->setScale(0.6f);
    }
    return card;
}

// The order matters: strings and pictures first, then the shrinking of titles, which needs their
// final width, then the stacking from the top down, which needs their final scale and height.
void KVStatusAwardList::fillCard(CCNode* card, KVECharacterAwardModel* award) {
    const int type = award->getAward_type_id();
    const bool achieved = award->getTurnCreated() != 0;
    CCSprite* picture = awardSpriteAt(card, kKVAwardCardPictureTag);
    setSpriteImage(picture, awardIcon(type), true);
    KWGCardParts::fitIcon(picture, kAwardPictureSide);
    // Sprite colour multiplies the picture, so 64 of 255 leaves it at about a quarter of its
    // brightness.
    picture->setColor(achieved ? engine::ccc3(255, 255, 255) : engine::ccc3(64, 64, 64));
    card->getChildByTag(kKVAwardCardAchievedTag)->setVisible(achieved);
    awardLabelAt(card, kKVAwardCardNameTag)->setString(awardName(type));
    CCLabelBMFont* date = awardLabelAt(card, kKVAwardCardDateTag);
    date->setString(
        engine::CCString::createWithFormat("Achieved on %s", formatGameDate(award->getTurnCreated()))->getCString());
    date->setVisible(achieved);
    awardLabelAt(card, kKVAwardCardTextTag)->setString(awardRequirementText(type, achieved));
    fillUnlock(card, award);
    fitOnOneLine(awardLabelAt(card, kKVAwardCardNameTag), kAwardNameWidth);
    fitOnOneLine(awardLabelAt(card, kKVAwardCardUnlockNameTag), kAwardUnlockTextWidth);
    placeUnder(card, kKVAwardCardNameTag, kKVAwardCardTextTag);
    placeUnder(card, kKVAwardCardTextTag, kKVAwardCardDateTag);
    // A hidden date leaves no gap: the state moves up to sit under the text.
    placeUnder(card, achieved ? kKVAwardCardDateTag : kKVAwardCardTextTag, kKVAwardCardStateTag);
    placeUnder(card, kKVAwardCardUnlockNameTag, kKVAwardCardConditionTag);
}

// Only the vertical position of the lower node changes. Its top goes 2 points below the bottom of
// the upper one, whatever the anchors. Example: a title anchored at its top, at y 155, 40 high and
// scaled by 0.5 ends at 135; a label anchored at its middle and 20 high then gets 135 - 2 - 10 =
// 123, so its top is at 133.
void KVStatusAwardList::placeUnder(CCNode* card, int aboveTag, int belowTag) {
    CCNode* above = card->getChildByTag(aboveTag);
    CCNode* below = card->getChildByTag(belowTag);
    const float aboveBottom =
        above->getPositionY() - above->getAnchorPoint().y * above->getContentSize().height * above->getScaleY();
    // The lower node's scale is not counted, so it has to be at scale 1.
    const float belowHeight = below->getContentSize().height;
    below->setPositionY(aboveBottom - 2 - (1 - below->getAnchorPoint().y) * belowHeight);
}

void KVStatusAwardList::fillUnlock(CCNode* card, KVECharacterAwardModel* award) {
    const int unlock = awardUnlockId(award->getAward_type_id());
    const int state = award->getUnlockState();
    const bool earned = award->getIsUnlocked();
    awardLabelAt(card, kKVAwardCardStateTag)->setString(unlockStatusText(state));
    card->getChildByTag(kKVAwardCardStateMarkTag)->setVisible(state == kAwardStateAchievable);
    CCSprite* crown = awardSpriteAt(card, kKVAwardCardCrownTag);
    crown->setVisible(unlock != kAwardNoUnlock);
    setSpriteImage(crown, earned ? "unlock_crown.png" : "lock_crown.png", true);
    CCSprite* picture = awardSpriteAt(card, kKVAwardCardUnlockPictureTag);
    if (unlock == kAwardNoUnlock) {
        setSpriteImage(picture, "unlock_none.png", true);
        // Full opacity is set again, since a reused card may still have the dimmed 156 of an
        // unearned unlock.
        picture->setOpacity(255);
    } else {
        setSpriteImage(picture, unlockPicture(unlock), false);
        picture->setOpacity(earned ? 255 : 156);
    }
    // The picture stays within the card.
    const float pictureHeight = picture->getContentSize().height;
    // The limit is 160 - 10 = 150: a picture 300 high gets 0.5. A smaller one gets exactly 1,
    // which also clears the scale left by an earlier award.
    picture->setScale(pictureHeight > kAwardCardHeight - 10 ? (kAwardCardHeight - 10) / pictureHeight : 1);
    const bool hasUnlock = unlock != kAwardNoUnlock;
    // Without an unlock the name, condition and reward are emptied, not left alone, or a reused
    // card would show those of another award.
    awardLabelAt(card, kKVAwardCardUnlockNameTag)->setString(hasUnlock ? unlockName(unlock) : "");
    const std::string condition =
        hasUnlock ? std::string(unlockRequirementText(unlock)) + " on " + unlockDifficultyText(unlock) : "";
    awardLabelAt(card, kKVAwardCardConditionTag)->setString(condition.c_str());
    awardLabelAt(card, kKVAwardCardRewardTag)->setString(hasUnlock ? unlockRewardText(unlock) : "");
}

// The craft pilot panel of the craft crew screen: one block per small craft
// of the ship, its card, its pilot (or a note that it needs one) and the
// button that assigns the selected member or removes the pilot.
#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/CCActionInstant.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/crew/KVCrewGridCell.h"
#include "game/crew/KVStatusCraftCrewSelect.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVETalentModel.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVScrollController.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHoverScroll.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

namespace {

constexpr float kCraftCardWidth = 800;
constexpr float kCraftCardWidthCompact = 500;
// Equal to kFlightPlanTalent in the pane's source, so the icons in a pilot's block are the talents
// that get flight-plan cards there; the two values must stay in step.
constexpr int kCraftFlightActionType = 113;
// Icons start at x 160 and stand 76 apart, so the fifth begins at 464 on a compact card 500 wide;
// a sixth would begin at 540, past its edge.
constexpr int kCompactFlightIcons = 5;
constexpr int kPanelScrollZ = 10;
constexpr int kPanelScrollHoverGroup = 1;
constexpr int kPanelScrollArea = 1;

// The bar behind a block, from 16 below its foot up to its top: higher, it
// would hide the foot of the craft's card above (the craft's class).
engine::extension::CCScale9Sprite* menuBarBack(float width, float blockHeight) {
    auto* bar = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table9_menubar.png");
    // For a block 142 high the bar is 158 high and starts at -16, so its top meets the block's top
    // exactly.
    bar->setContentSize(CCSize(width, blockHeight + 16));
    bar->setAnchorPoint(CCPoint(0, 0));
    bar->setPosition(CCPoint(0, -16));
    return bar;
}

// The top of the Save button in the screen's foot (its menu's first
// button) in layer's points; 0 without one.
float saveButtonTop(CCNode* screen, CCNode* layer) {
    CCNode* menu = screen->getChildByTag(kKWGTagButtonBarMenu);
    engine::CCArray* buttons = menu != nullptr ? menu->getChildren() : nullptr;
    // A node without children may have no child array at all, so null and an empty array are both
    // treated as no button.
    if (buttons == nullptr || buttons->count() == 0) return 0;
    auto* save = static_cast<CCNode*>(buttons->objectAtIndex(0));
    // The button's top edge goes through world coordinates because the button and the layer have
    // different parents. The result is comparable with getDetailOrigin() only when layer is the
    // one the scroll view is added to.
    const CCPoint top = save->convertToWorldSpace(CCPoint(0, save->getContentSize().height));
    return layer->convertToNodeSpace(top).y;
}

}  // namespace

CCNode* KVStatusCraftCrewSelect::emptyPilotBlock(float width) {
    CCNode* block = CCNode::create();
    CCNode* note = textArea(
        "This craft requires a wing specialist as its pilot. Select a pilot from the crew list and click Assign "
        "Pilot.",
        -1, kKWGFontSmallWhite, 1, "icon_prop_craft_launched.png", width - 30);
    note->setPosition(CCPoint(15, 15));
    block->addChildKeepZ(note);
    // The block holds its whole note, which may stand taller than 65.
    const float height = std::max(80.0f, 15 + note->getContentSize().height);
    // The size can be set only once the note exists, since its wrapped height decides it: a note
    // 90 high gives a block of 105, a note of 40 the minimum of 80. The bar is made after that, at
    // z -1, so that it covers the final height and stays behind the text.
    block->setContentSize(CCSize(width, height));
    block->addChildWithZ(menuBarBack(width, height), -1);
    return block;
}

CCNode* KVStatusCraftCrewSelect::pilotBlock(KVEGameCharacterModel* pilot, float width) {
    const bool compact = isCompactLayout(-1);
    KWGDataDb* data = getDataDb();
    CCNode* block = CCNode::create();
    block->setContentSize(CCSize(width, 142));
    block->addChildWithZ(menuBarBack(width, 142), -1);
    // The two arrays are parallel: the job at a position is drawn with the tag at the same
    // position.
    const int jobs[] = {pilot->getJobType(), pilot->getJob2Type(), pilot->getJob3Type()};
    const int tags[] = {KVCrewCellJob1, KVCrewCellJob2, KVCrewCellJob3};
    for (int slot = 0; slot < 3; ++slot) {
        CCSprite* icon = CCSprite::createWithSpriteFrameName(data->readJobConfigIcon(jobs[slot]).c_str());
        if (icon == nullptr) continue;
        // Jobs run from right to left: on an 800 wide block they stand at x 750, 700 and 650.
        icon->setPosition(CCPoint(width - 50 - 50.0f * slot, 104));
        icon->setScale(0.7f);
        // An empty second or third job (0) keeps its icon in the block but hidden; the first one
        // is shown in any case.
        icon->setVisible(slot == 0 || jobs[slot] != 0);
        block->addChild(icon, 1, tags[slot]);
    }
    engine::CCArray* talents = getGameDb()->readGameTalents(pilot->getId());
    int shown = 0;
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (talent->getActionType() != kCraftFlightActionType) continue;
        // The limit counts icons placed, not talents read. shown grows only after an icon was
        // added, so talents of another type or without a picture leave no gap in the row.
        if (compact && shown >= kCompactFlightIcons) break;
        CCSprite* icon = CCSprite::createWithSpriteFrameName((talent->getPngPath() + "_normal.png").c_str());
        if (icon == nullptr) continue;
        icon->setAnchorPoint(CCPoint(0, 0));
        icon->setScale(0.7f);
        icon->setPosition(CCPoint(160.0f + 76.0f * shown, 0));
        block->addChildKeepZ(icon);
        ++shown;
    }
    if (CCSprite* portrait = pilot->buildPortrait(2, nullptr)) {
        portrait->setAnchorPoint(CCPoint(0, 0));
        portrait->setPosition(CCPoint(10, -4));
        portrait->setScale(0.38f);
        block->addChild(portrait, 1, KVCrewCellPortrait);
    }
    // The compact layout drops "Piloted by" and moves the name left, since it has less width for
    // it.
    const std::string name = compact ? pilot->getDisplayName() : "Piloted by " + pilot->getDisplayName();
    engine::CCLabelBMFont* nameLabel =
        label(name.c_str(), KVCrewCellName, kKWGFontTitle, compact ? width - 150 : static_cast<float>(getRowWidth()));
    nameLabel->setPosition(compact ? CCPoint(111, 108) : CCPoint(164, 108));
    block->addChildWithZ(nameLabel, 1);
    engine::CCLabelBMFont* jobs2 =
        label(KVCrewGridCell::jobLine(pilot, data).c_str(), KVCrewCellRole, kKWGFontSmallBlue, 200);
    // With its top left at y 108, the height at which the name is placed, the job line hangs below
    // the name.
    jobs2->setAnchorPoint(CCPoint(0, 1));
    jobs2->setPosition(compact ? CCPoint(113, 108) : CCPoint(168, 108));
    block->addChildWithZ(jobs2, 1);
    return block;
}

// Throws the old view away and builds a new one from m_smallCrafts, so a pilot change must be in
// that array before this is called. It needs the region map for the ship's crew, and it can be
// called repeatedly: the old scroll view and its hovers are removed first.
void KVStatusCraftCrewSelect::refreshCraftPanel() {
    KVXHoverLayer* hovers = getHoverLayer();
    hovers->removeHoverGroup(0);
    if (m_craftScroll != nullptr) {
        m_craftScroll->removeFromParentAndCleanup(true);
        // The member does not own the view, so it is cleared as soon as the view leaves its
        // parent; otherwise the next call would remove a dead node.
        m_craftScroll = nullptr;
    }
    const bool compact = isCompactLayout(-1);
    const float width = compact ? kCraftCardWidthCompact : kCraftCardWidth;
    KVELinearLayerColumns* panel = KVELinearLayerColumns::create();
    panel->setSpacing(10);
    panel->setTag(kKVCraftPanelTag);
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    for (unsigned int i = 0; i < m_smallCrafts->count(); ++i) {
        auto* craft = static_cast<KVEGameSmallCraftModel*>(m_smallCrafts->objectAtIndex(i));
        CCNode* card = CCNode::create();
        craftPanel(card, craft, compact, 0, -1, -1, -1, 1.0f, -1, hovers, 0);
        panel->addCell(card, -1);
        // Ids below 1 mean no pilot. An id that the ship's crew does not contain also gives null,
        // so that craft shows the empty block and the Assign button.
        KVEGameCharacterModel* pilot =
            craft->getGameCharacterId() >= 1 ? ship->findCrewMember(craft->getGameCharacterId()) : nullptr;
        panel->addCell(pilot != nullptr ? pilotBlock(pilot, width) : emptyPilotBlock(width), -1);
        const std::string kind = craft->getCraftName();
        // Both buttons call the same handler and carry only the craft's index in m_smallCrafts.
        // The panel has to be rebuilt whenever that array changes order or length, or a button
        // would act on another craft.
        CCNode* button =
            pilot != nullptr
                ? minigameButtonBar("btn_text_removepilot", "Remove Pilot",
                                    "Eject this pilot from the " + kind + " to make space for another Wing specialist.",
                                    "", width, this, menu_selector(KVStatusCraftCrewSelect::assignOrRemovePilot),
                                    static_cast<int>(i), 1)
                : minigameButtonBar("btn_text_assign", "Assign Pilot",
                                    "This wing specialist pilot will be assigned to this " + kind +
                                        " craft and ready to fly it into battle or other operations at any time.",
                                    "", width, this, menu_selector(KVStatusCraftCrewSelect::assignOrRemovePilot),
                                    static_cast<int>(i), 1);
        button->removeChildByTag(kKWGTagButtonBarPicture, true);
        CCNode* holder = CCNode::create();
        // The holder keeps the button's own size, so raising the button by 20 inside it moves the
        // picture without changing the height of the cell.
        holder->setContentSize(button->getContentSize());
        button->setPosition(CCPoint(0, 20));
        holder->addChildKeepZ(button);
        panel->addCell(holder, -1);
        panel->addCell(CCSprite::createWithSpriteFrameName("small_clear_button2.png"), -1);
    }
    m_craftPanel = panel;
    const float height = static_cast<float>(panel->getTotalHeight());
    engine::CCLayer* content = engine::CCLayer::create();
    content->setAnchorPoint(CCPoint(0, 0));
    content->setContentSize(CCSize(width, height));
    // The panel hangs down from its position, so it is placed at the content's full height to fill
    // it from top to bottom.
    panel->setPosition(CCPoint(0, height));
    content->addChildKeepZ(panel);
    const CCSize pane = getDetailContentSize();
    const CCPoint origin = getDetailOrigin();
    // The view ends under the HUD bar at the top of the screen, and starts
    // above the Save button in the foot, which would cover its last lines.
    const float bottom = std::max(origin.y + 38, saveButtonTop(this, getPanelLayer()) + 2);
    // What the foot takes is subtracted from the height, so the top edge stays put. With origin.y
    // 0 and a button top of 60, bottom is 62 instead of 38 and the view is 24 shorter.
    const float viewHeight = pane.height - (bottom - (origin.y + 38));
    CCScrollViewHover* view = CCScrollViewHover::create(CCSize(pane.width, viewHeight), content);
    view->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    view->setContentSize(CCSize(width, height));
    view->setPosition(CCPoint(origin.x + (pane.width - width) / 2 + 125, bottom));
    // The minimum offset is view height less content height, for example 600 - 900 = -300, which
    // shows the first craft at the top. It depends on the content size, so it comes after
    // setContentSize.
    view->setContentOffset(CCPoint(0, view->minContainerOffset().y), false);
    // The view starts hidden and the action at the end shows it after 0.6 seconds. If the panel is
    // rebuilt earlier, the removal with cleanup stops the pending action together with the old
    // view.
    view->setVisible(false);
    getPanelLayer()->addChildWithZ(view, kPanelScrollZ);
    m_craftScroll = view;
    getScrollController()->setSecondaryView(view);
    // The scroll hover belongs to the detail frame, which outlives the view, so the one from the
    // previous build is removed before a new one is added; otherwise they would pile up with every
    // refresh.
    hovers->removeHoverGroup(kPanelScrollHoverGroup);
    hovers->addHover(getDetailFrame(),
                     KVHoverScroll::create(kPanelScrollArea, getScrollController(), kPanelScrollHoverGroup));
    hovers->setVisible(true);
    getScrollController()->setActiveView(kPanelScrollArea);
    view->runAction(engine::CCSequence::create(engine::CCDelayTime::create(0.6f), engine::CCShow::create(), nullptr));
}

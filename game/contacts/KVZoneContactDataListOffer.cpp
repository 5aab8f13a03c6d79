// The offer pane of the intel sale screen and the sale behind its Sell
// button: the rules are KVIntelOffer's and KVIntelSale's; here they are laid
// out and the screen's state follows.
#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/contacts/KVContactPaneRow.h"
#include "game/contacts/KVIntelOffer.h"
#include "game/contacts/KVIntelSale.h"
#include "game/contacts/KVZoneContactDataList.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/EffectLists.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHoverLateBindGenericArray.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericListItem.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Z order given to the scroll view in showPane after both attaching and resetting it.
constexpr int kOfferPaneZ = 10;
constexpr int kOfferSummaryHeight = 120;
constexpr int kOfferIconTag = 300;

}  // namespace

// Empties the pane and drops its hovers. The stored price, talent and influence percent stay
// untouched, and sellRecord relies on that: it calls this first and reads them into the sale
// afterwards.
void KVZoneContactDataList::clearOffer() {
    // Until showPane has attached the scroll view once, the pane has held no rows, so there is
    // nothing to remove.
    if (m_panelScrollAttached) m_paneContent->removeAllChildren();
    m_hoverLayer->removeHoverGroup(0);
    // The label was a child of the removed pane; null keeps the member from pointing at a freed
    // node.
    m_offerPriceLabel = nullptr;
}

// Draws the offer for a row and keeps its price, talent and influence percent for sellRecord.
// addSaleBox reads m_selectedRow, not this parameter, so the caller must have set m_selectedRow to
// the same row before.
void KVZoneContactDataList::showOffer(int row) {
    clearOffer();
    // The check comes after the clearing, so a row out of range, such as -1, leaves the pane
    // empty.
    if (row < 0 || row >= m_rowCount) return;
    KVIntelOffer::Record record;
    // The three arrays run in parallel: one index gives the record, its conflict and its planet.
    // Whoever adds or removes a row must do so in all three.
    record.record = static_cast<KVEGameRecordModel*>(m_records->objectAtIndex(static_cast<unsigned int>(row)));
    record.conflict =
        static_cast<KVEGameConflictModel*>(m_recordConflicts->objectAtIndex(static_cast<unsigned int>(row)));
    record.planet = static_cast<KVEMapPlanetModel*>(m_recordPlanets->objectAtIndex(static_cast<unsigned int>(row)));
    KVIntelOffer offer(m_map, m_contact, m_priceFactor, m_intelKind);
    offer.build(record);
    m_offerPrice = offer.offerPrice();
    m_influencePercent = offer.influencePercent();
    // The new talent is retained before the old one is released, so an unchanged talent is not
    // freed in between. Null is fine on both sides.
    CC_SAFE_RETAIN(offer.talent());
    CC_SAFE_RELEASE(m_offerTalent);
    m_offerTalent = offer.talent();

    const float p = m_paneSize.width;
    KVELinearLayer* pane = KVELinearLayer::create();
    // The first match decides the node: a line with a conflict becomes the summary box, a key with
    // a value a pair of labels, and the rest a text row with its icon.
    for (const KVIntelOffer::Line& line : offer.lines()) {
        if (line.conflict != nullptr) {
            pane->addNode(makeConflictSummary(line.conflict));
        } else if (line.keyValue) {
            pane->addNode(labelPair(line.text, line.value, -1, 0, p));
        } else {
            pane->addNode(KVContactPaneRow::make(*this, line.text, line.font, line.icon, p));
        }
    }
    addSaleBox(pane);
    showPane(pane);
}

// Expects a KVELinearLayer, as the cast is unchecked, and a valid m_selectedRow.
void KVZoneContactDataList::addSaleBox(engine::CCNode* paneNode) {
    auto* pane = static_cast<KVELinearLayer*>(paneNode);
    const float p = m_paneSize.width;
    pane->addNode(centeredLabelBlock(m_intelKind == 1 ? "INTEL" : "SCIENTIFIC INTEL", -1, kKVFontModalTitle, p));
    engine::extension::CCScale9Sprite* holder =
        KVEInterfaceBuilder::frameWithInsets("ui_exchange_purchase_holder.png", engine::CCRect(125, 25, 5, 10));
    holder->setContentSize(CCSize(p + 20, holder->getContentSize().height));
    auto* record = static_cast<KVEGameRecordModel*>(m_records->objectAtIndex(static_cast<unsigned int>(m_selectedRow)));
    const int units = record->getRecordCount();
    // The price covers the whole record: 12 units at an offer of 250 pass 3000 to formatMoney, and
    // the text ends in "for 12".
    m_offerPriceLabel =
        label(rowFormat("%s for %d", formatMoney(units * m_offerPrice), units).c_str(), -1, kKVFontYellow, 0);
    m_offerPriceLabel->setAnchorPoint(CCPoint(1, 0.5f));
    // Anchored by its right edge at p - 148, so a longer price grows to the left and not into the
    // Sell button, which is centred at p - 57.
    m_offerPriceLabel->setPosition(CCPoint(p + 20 - 168, 34));
    holder->addChildWithZ(m_offerPriceLabel, 1);
    engine::CCMenuItemSprite* sell = menuItem("btn_sell", this, menu_selector(KVZoneContactDataList::sellRecord));
    engine::CCMenu* menu = engine::CCMenu::create(sell, nullptr);
    menu->alignItemsHorizontallyWithPadding(15);
    menu->setPosition(CCPoint(p - 57, 30));
    holder->addChildWithZ(menu, 1);
    pane->addNode(holder);
}

// Swaps the pane's content, for an offer as well as for the result of a sale. The layer must
// already hold its nodes, because its height is read here and sizes the scroll area.
void KVZoneContactDataList::showPane(engine::CCNode* paneNode) {
    auto* pane = static_cast<KVELinearLayer*>(paneNode);
    m_paneContent->removeAllChildren();
    const float height = static_cast<float>(pane->getTotalHeight());
    // The layer's origin goes to the top edge of the content, one full pane height up.
    pane->setPosition(0, height);
    m_paneContent->addChildKeepZ(pane);
    const CCSize contentSize(getContentSize().width, height);
    m_paneContent->setContentSize(contentSize);
    const CCSize view(m_paneSize.width + 50, m_paneSize.height - 30);
    // The scroll view is attached once; later panes only reset it to the new content height, so no
    // second scroll view is stacked on the first.
    if (!m_panelScrollAttached) {
        attachScrollView(m_paneContent, view, contentSize, m_paneOrigin, this);
        m_panelScrollAttached = true;
    } else {
        resetScrollView(m_paneContent, view, contentSize, m_paneOrigin);
    }
    if (getScrollView() != nullptr) getScrollView()->setZOrder(kOfferPaneZ);
}

// The hover is tied to the target node and lists the effects of the conflict's type, with a text
// naming both factions.
void KVZoneContactDataList::addConflictHover(engine::CCNode* target, KVEGameConflictModel* conflict) {
    const int type = conflict->getConflictType();
    engine::CCArray* items = engine::CCArray::create();
    for (const KVEEffectListLine& line : conflictEffectsList(type)) {
        items->addObject(KVEGenericListItem::create(0, line.text, line.imageName));
    }
    m_hoverLayer->addHover(
        target, KVHoverLateBindGenericArray::create(items, conflictTypeName(type), "",
                                                    conflictTypeText(type, factionShortName(conflict->getFactionId()),
                                                                     factionShortName(conflict->getFactionId2())),
                                                    0));
}

engine::CCNode* KVZoneContactDataList::makeConflictSummary(KVEGameConflictModel* conflict) {
    const float p = m_paneSize.width;
    engine::CCNode* node = engine::CCNode::create();
    node->setContentSize(CCSize(p, kOfferSummaryHeight));
    std::string standing;
    // The lead is always shown as a positive number: scores of 40 and 55 skip this branch and the
    // tie, and the last branch says the second faction is winning by 15.
    if (conflict->getFactionScore2() < conflict->getFactionScore()) {
        standing = rowFormat("%s is winning by %d pts", factionShortName(conflict->getFactionId()),
                             conflict->getFactionScore() - conflict->getFactionScore2());
    } else if (conflict->getFactionScore2() == conflict->getFactionScore()) {
        standing = "Factions locked in a tie";
    } else {
        standing = rowFormat("%s is winning by %d pts", factionShortName(conflict->getFactionId2()),
                             conflict->getFactionScore2() - conflict->getFactionScore());
    }
    engine::CCNode* versus = engine::CCNode::create();
    versusBanners(versus, CCPoint(0, 0), conflict->getFactionId(), conflict->getFactionId2(), true, m_hoverLayer,
                  m_map->getCharacterRank(conflict->getFactionId()), m_map->getCharacterRank(conflict->getFactionId2()),
                  m_map);
    versus->setScale(0.6f);
    versus->setPosition(CCPoint(12, 0));
    node->addChildWithZ(versus, 1);
    const int type = conflict->getConflictType();
    engine::CCLabelBMFont* name = label(conflictTypeName(type), -1, kKVFontModalTitle, 0);
    name->setAnchorPoint(CCPoint(0.5f, 1));
    name->setPosition(CCPoint(p / 2, 96));
    node->addChildWithZ(name, 1);
    engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(conflictTypeIcon(type));
    icon->setScale(0.4f);
    icon->setAnchorPoint(CCPoint(0, 0.5f));
    // Placed from the measured name, so the icon keeps its distance whatever the type is called.
    // With p at 400 and a name 200 wide, the name starts at 100 and the icon's left edge stands at
    // 60.
    icon->setPosition(CCPoint(p / 2 - 40 - name->getContentSize().width / 2, 86));
    node->addChild(icon, 1, kOfferIconTag);
    // Age in turns: a conflict begun on turn 480 gives 20 on turn 500.
    const int lasted = getGameData()->getTurn() - conflict->getTurnStarted();
    engine::CCLabelBMFont* age =
        label(rowFormat("Has lasted %s", formatDuration(lasted, false)).c_str(), -1, kKVFontBodySmallBlue, p - 150);
    age->setAnchorPoint(CCPoint(0.5f, 0));
    age->setPosition(CCPoint(p / 2 + 20, 35));
    node->addChildWithZ(age, 1);
    engine::CCLabelBMFont* score = label(standing.c_str(), -1, kKVFontTableTitle, p - 150);
    score->setPosition(CCPoint(p / 2 + 20, 25));
    node->addChildWithZ(score, 1);
    engine::extension::CCScale9Sprite* back =
        KVEInterfaceBuilder::frameWithInsets("textarea_bg3.png", engine::CCRect(16, 16, 32, 32));
    back->setContentSize(CCSize(p + 15, 82));
    back->setAnchorPoint(CCPoint(0, 0));
    back->setPosition(CCPoint(0, -10));
    node->addChildWithZ(back, -1);
    addConflictHover(node, conflict);
    return node;
}

// ---- The sale

void KVZoneContactDataList::sellRecord(engine::CCObject*) {
    // After a sale m_selectedRow is -1, so a second call for the same record ends here.
    if (m_selectedRow < 0 || m_selectedRow >= m_rowCount) return;
    const int row = m_selectedRow;
    KVEGameRecordModel* record =
        static_cast<KVEGameRecordModel*>(m_records->objectAtIndex(static_cast<unsigned int>(row)));
    // Held until sell has returned, so the record outlives whatever the sale does with it.
    record->retain();
    clearOffer();
    KVIntelSale::Offer offer;
    offer.record = record;
    offer.contact = m_contact;
    offer.factionRank = m_factionRank;
    offer.offerPrice = m_offerPrice;
    offer.offerTalent = m_offerTalent;
    offer.influencePercent = m_influencePercent;
    offer.intelKind = m_intelKind;
    KVZoneContactDetails* parent = m_parentScreen;
    // The callback captures the parent pointer by value and ignores events when there is no
    // parent.
    offer.sendEvent = [parent](int code, int value) {
        if (parent != nullptr) parent->onChildEvent(code, value);
    };
    CC_SAFE_RELEASE(m_offerTalent);
    m_offerTalent = nullptr;
    KVIntelSale sale(m_map);
    const std::vector<KVIntelSale::Line> lines = sale.sell(offer);
    record->release();

    const float p = m_paneSize.width;
    KVELinearLayer* pane = KVELinearLayer::create();
    for (const KVIntelSale::Line& line : lines) {
        // A line without a font is a picture only: its icon is added as a bare sprite, and no text
        // row is made.
        if (line.font == nullptr) {
            pane->addNode(engine::CCSprite::createWithSpriteFrameName(line.icon.c_str()));
            continue;
        }
        engine::CCNode* area = KVContactPaneRow::make(*this, line.text, line.font, line.icon, p);
        if (line.conflict != nullptr) addConflictHover(area, line.conflict);
        pane->addNode(area);
    }
    showPane(pane);
    // The same index leaves all three arrays, so the remaining rows still match their conflicts
    // and planets.
    m_records->removeObjectAtIndex(static_cast<unsigned int>(row));
    m_recordConflicts->removeObjectAtIndex(static_cast<unsigned int>(row));
    m_recordPlanets->removeObjectAtIndex(static_cast<unsigned int>(row));
    // Count and selection are settled before reloadData, which asks the data source for its rows
    // again.
    m_rowCount = static_cast<int>(m_records->count());
    m_selectedRow = -1;
    // The list is one row shorter: it starts again from its top.
    m_tableView->reloadData();
    m_tableTopOffset = static_cast<int>(m_tableView->getContentOffset().y);
    m_influencePercent = 100;
    // The sale changes the captain's money, so the tray is rebuilt from the current sum.
    if (m_hud != nullptr) m_hud->buildCreditTray(0, getGameData()->getMoney());
}

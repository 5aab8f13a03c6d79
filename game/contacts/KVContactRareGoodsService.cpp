/*
 * Sells the quadrant's one rare resource by the unit: the panel builds the offer, the slider sheet
 * sets the amount, and the purchase moves money, cargo and turns. The steps are joined by state on
 * the screen: showRareGoodsPanel writes the resource, its name and the unit price,
 * showUnitsOfferSheet and the slider handler write the unit count, and buyRareGoods reads all
 * four, so the panel has to run first. Price factor and restock pause follow the contact's level.
 * A purchase sets the contact's used turn, which closes the supply until that turn is reached.
 */
#include "game/contacts/KVContactRareGoodsService.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCControlSlider.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVBarkBox.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/ContactServiceTexts.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/StandingTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Both tables below are indexed by level minus one and need an entry for each of these levels. An
// entry left out would be zero-initialised, giving a price of 0 or a restock pause of 0 turns, and
// the compiler would accept it. A new level therefore means changing this count and both rows
// together.
constexpr int kRareLevels = 8;
const float kRarePriceFactors[kRareLevels] = {1.00f, 0.95f, 0.92f, 0.90f, 0.88f, 0.86f, 0.84f, 0.80f};
const int kRareRestockTurns[kRareLevels] = {1560, 1380, 1220, 1024, 780, 520, 380, 260};
// Buying takes a turn, and the game is at least at turn 35 after it.
constexpr int kRareTurnFloor = 34;
// A purchase above this total may reveal a trait of the contact.
constexpr int kRareTraitChanceAbove = 5000;
constexpr int kRareSliderTag = 1000;
// Used twice for the same sheet: the cost row is placed 118 above it, at 318, and finishOfferSheet
// receives the same value. Change it here rather than at one of the two uses, or the parts of the
// sheet shift against each other.
constexpr float kRareSliderLift = 200;
constexpr float kRareSheetFooter = 48;

// Levels outside 1 to 8 are clamped, so callers can pass the current level as it is. Level 0 gives
// index 0, the same figures as level 1; level 3 gives index 2; a level of 12 would give index 7.
int rareLevelIndex(int level) {
    return std::min(std::max(level, 1), kRareLevels) - 1;
}

// A holder for rows whose children are placed by hand. The size has to be set explicitly because a
// new node has a content size of zero.
engine::CCNode* rareNodeOf(float width, float height) {
    engine::CCNode* node = engine::CCNode::create();
    node->setContentSize(CCSize(width, height));
    return node;
}

}  // namespace

// ---- The rules

float KVContactRareGoodsService::priceFactor(int level) {
    return kRarePriceFactors[rareLevelIndex(level)];
}

int KVContactRareGoodsService::restockTurns(int level) {
    return kRareRestockTurns[rareLevelIndex(level)];
}

// The cast cuts off the fraction, so the price rounds down: level 2 with a base price of 130 gives
// 0.95 * 130 = 123.5, charged as 123. A base price of 1 becomes 0 at level 2, which is why the
// slider sheet tests the price before dividing by it.
int KVContactRareGoodsService::unitPrice(int level, int basePrice) {
    return static_cast<int>(priceFactor(level) * static_cast<float>(basePrice));
}

// A negative economy figure marks a zone kind that wants the resource; zero and positive ones are
// left out. Each name brings its own trailing comma and space, and the last pair is cut off at the
// end: negative farm and lux figures give "Farming, Lux Pop, " and then "Farming, Lux Pop zones".
std::string KVContactRareGoodsService::demandList(KVEResourcesByResourceModel* resource) {
    const struct {
        int econ;
        const char* words;
    } kinds[] = {{resource->getPopEcon(), "Pop, "},           {resource->getFarmEcon(), "Farming, "},
                 {resource->getMineEcon(), "Mining, "},       {resource->getRefineEcon(), "Refinery, "},
                 {resource->getIndustEcon(), "Industrial, "}, {resource->getOrbitalEcon(), "Orbital, High Tech, "},
                 {resource->getLuxEcon(), "Lux Pop, "},       {resource->getSmuggEcon(), "Tradeway, "}};
    std::string list;
    for (const auto& kind : kinds) {
        if (kind.econ < 0) list += kind.words;
    }
    // The empty list must leave here. size() is unsigned, so subtracting 2 from 0 would wrap to a
    // huge count and the result would be the lone word " zones", which the panel would take for a
    // real demand.
    if (list.size() < 2) return "";
    return list.substr(0, list.size() - 2) + " zones";
}

bool KVContactRareGoodsService::affordable(int units, int unitPrice, int money) {
    return units >= 1 && units * unitPrice < money;
}

// ---- The screen's side: the panel

KVELinearLayer* KVZoneContactDetails::showRareGoodsPanel() {
    const float w = static_cast<float>(m_panelWidth);
    const int service = KVContactServiceRareGoods;
    KVELinearLayer* panel = KVELinearLayer::create();
    KVEMapQuadrantModel* quadrant = m_map->getCurrentQuadrant();
    KVEMapResourceQuadrantModel* rare =
        quadrant != nullptr ? getGameDb()->readMapResourceQuadrant(quadrant->getId()) : nullptr;
    // No current quadrant, no row and a row with id -1 all mean that nothing is sold here. The
    // panel then holds just one line of text and no offer sheet.
    if (rare == nullptr || rare->getId() == -1) {
        setPaneTitle(specialServiceName(service));
        const std::string where = quadrant != nullptr ? quadrant->getName() : std::string();
        panel->addNode(textArea(rowFormat("There are no %s to purchase in %s.",
                                          specialServiceName(m_contact->getOfferService()), where.c_str()),
                                -1, kKVFontBodyItalics, 3, "", w));
        return panel;
    }
    const KVContactServiceLevels standing = levels();
    const int current = standing.currentLevel(service);
    // A contact without a level yet has current 0. The requirements and the state are then asked
    // for level 1, so the sheet names what the first level needs. Price and restock pause keep the
    // unraised value, since their tables clamp it themselves.
    const int level = std::max(current, 1);
    const int resource = rare->getResourceId();
    // Kept on the screen because the slider handler and the purchase read these fields later. The
    // unit price is worked out once, here; buyRareGoods charges this stored figure, so the total
    // on the sheet and the sum taken come from the same number.
    m_purchaseResourceId = resource;
    m_purchaseGoodsName = resourceName(resource);
    m_purchaseUnitPrice = KVContactRareGoodsService::unitPrice(current, resourceBasePrice(resource));
    const char* goods = m_purchaseGoodsName.c_str();
    setPaneTitle(rowFormat("Rare Trade Goods: %s", goods));
    panel->addNode(textArea(
        "While Rare Trade Goods are expensive to purchase and limited in quantity, they can be sold in the right "
        "Exchanges for high margin profits. In addition, when we sell Rare Trade Goods we will gain Reputation with "
        "the local faction as well as increasing the Influence of Contacts in this quadrant, the sole quadrant from "
        "which these goods originate.",
        -1, kKVFontBody, 3, resourceIcon(resource), w));
    KVEResourcesByResourceModel* legality = getGameDb()->readResourcesByResource(resource);
    const std::string demand = KVContactRareGoodsService::demandList(legality);
    if (!demand.empty()) {
        panel->addNode(textArea(rowFormat("%s are in demand on %s.", goods, demand.c_str()), -1, kKVFontBodySmallWhite,
                                3, "icon_prop_tradelaw.png", w));
    }
    panel->addNode(
        textArea(rowFormat("In order to sell %s legally, we must have a %s Permit (rank %d) and trade on a "
                           "system with Trade Law %d or less. Otherwise, we must find a Black Market or "
                           "indie zone.",
                           goods, permitName(legality->getPermit()), legality->getPermit(), legality->getLegal()),
                 -1, kKVFontBodySmallWhite, 3, "icon_prop_icon_contact_permit.png", w));
    panel->addNode(textArea(
        rowFormat("We should be sure to purchase a full load of %s, as the %s can only supply rare trade goods once "
                  "every %s at our current level. However, as our level increases we will have access to more stock "
                  "and the price per unit will be reduced.",
                  goods, m_contact->title().c_str(),
                  formatDuration(KVContactRareGoodsService::restockTurns(current), true)),
        -1, kKVFontBodySmallGold, 3, "icon_prop_duration.png", w));
    panel->addNode(makeLevelTrack(service));
    const int repCost = standing.personalRepCost(service, level);
    const int state = standing.levelState(service, level);
    const int turn = getGameData()->getTurn();
    const std::string nameText = m_contact->getDisplayName();
    const char* name = nameText.c_str();
    std::string text;
    // One reason is given, the first that applies, and a closed supply goes before any lack of
    // standing. With a used turn of 1000, turn 900 reports a wait of 100 turns, and turn 1000 is
    // open again. buyRareGoods tests the same limit, so the two comparisons must stay in step.
    if (turn < m_contact->getContactUsedTurn()) {
        text = rowFormat(
            "%s's access to rare trade good supply is limited. We will not be able to purchase more %s for another %s.",
            m_contact->fullName().c_str(), goods, formatDuration(m_contact->getContactUsedTurn() - turn, true));
    } else if (state == KVLevelLacksPersonalRep) {
        text = rowFormat(
            "%s expects reciprocity for procuring valuable amounts of %s, which would burn %d Personal Reputation. We "
            "can improve our Reputation through Missions or taking action in Conflicts.",
            name, goods, repCost);
    } else if (state == KVLevelLacksInfluence) {
        text = rowFormat(
            "%s lacks the faction Influence required to procure a valuable amount of %s for sale. We can help the %s "
            "gain Influence through Missions or taking action in local Conflicts.",
            name, goods, m_contact->title().c_str());
    } else if (state == KVLevelLacksEffectiveRep) {
        text = rowFormat(
            "The %s only allow trusted Vedurari access to their closely guarded supply of %s. Our Effective "
            "Reputation is too low to justify access. We must further impress either %s or %s to gain access to these "
            "rare trade goods.",
            m_contact->title().c_str(), goods, factionName(m_contact->getFactionId()), name);
    }
    // An empty text is the sign that nothing stands against the sale. The result travels on as the
    // sign of the service number: positive for an offer, negative for a refusal with its reason.
    const bool open = text.empty();
    panel->addNode(showOfferSheet(
        open ? service : -service, m_purchaseUnitPrice, repCost, standing.requiredEffectiveRep(service, level),
        standing.requiredInfluence(service, level),
        open ? rowFormat("Purchase %s?", goods) : std::string("Rare Trade Goods"), text, m_purchaseResourceId, 0));
    return panel;
}

// ---- The units slider sheet

engine::CCNode* KVZoneContactDetails::showUnitsOfferSheet(int service, int unitPrice, int personalRepCost,
                                                          int effectiveRepRequired, int influenceRequired,
                                                          const std::string& title, const std::string& text) {
    const float w = static_cast<float>(m_panelWidth);
    // Half the panel's width, but at most 500: a panel of 800 gives 400, one of 1200 gives 500.
    // The rows below are laid out relative to this width, not to the panel's.
    const float box = std::min(w / 2, 500.0f);
    KVMapShipSprite* ship = m_map->getShipSprite();
    const int capacity =
        ship != nullptr && ship->getComponentSummary() != nullptr ? ship->getComponentSummary()->getHoldsCargo() : 0;
    // Without a ship or its component summary the capacity counts as 0. A hold loaded beyond its
    // capacity would give a negative number, so the free space stops at 0.
    const int freeSpace = std::max(capacity - (ship != nullptr ? ship->getCargoTotal() : 0), 0);
    const int canPay = unitPrice != 0 ? getGameData()->getMoney() / unitPrice : 0;
    // The sheet opens on the largest amount that both hold and purse allow: 25 free units and 920
    // credits at 50 each give min(25, 18) = 18. A unit price of 0 makes canPay 0 and so offers no
    // units.
    m_purchaseUnits = std::min(freeSpace, canPay);
    engine::CCNode* sheet = engine::CCNode::create();
    engine::extension::CCScale9Sprite* frame =
        KVEInterfaceBuilder::frameWithInsets("textarea_bg11.png", engine::CCRect(20, 20, 24, 24));
    frame->setAnchorPoint(CCPoint(0.5f, 0));
    frame->setPosition(CCPoint(w / 2, 35));
    sheet->addChildWithZ(frame, 0);
    addOfferPriceBox(sheet, addOfferCostRow(sheet, KVContactServiceRareGoods, unitPrice, personalRepCost,
                                            effectiveRepRequired, influenceRequired, kRareSliderLift + 118));

    // Stacked from the top: the slider's box, a spacer and the holder with
    // the total and the purchase button.
    KVELinearLayer* stack = KVELinearLayer::create();
    engine::CCNode* sliderBox = rareNodeOf(box, 96);
    engine::extension::CCControlSlider* slider =
        makeSlider(m_purchaseUnits, 0, 0, m_purchaseUnits, freeSpace, kRareSliderTag);
    slider->addTargetWithActionForControlEvents(this, cccontrol_selector(KVZoneContactDetails::onUnitsSliderChanged),
                                                engine::extension::CCControlEventValueChanged);
    // As in cocos2d-x, a lower number is asked earlier for a touch, and menus default to -128.
    // Slider and purchase menu share -1025 so that they get the touch before ordinary menus do.
    slider->setTouchPriority(-1025);
    slider->setPosition(CCPoint(box / 2, 40));
    sliderBox->addChildKeepZ(slider);
    m_unitsLabel = label("", -1, kKVFontYellow, 0);
    m_unitsLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_unitsLabel->setPosition(CCPoint(box / 2, 8));
    sliderBox->addChildKeepZ(m_unitsLabel);
    engine::CCLabelBMFont* heading =
        label(rowFormat("Purchase: %s", m_purchaseGoodsName.c_str()).c_str(), -1, kKVFontModalTitle, 0);
    KVEInterfaceBuilder::fitLabelToWidth(heading, box);
    heading->setAnchorPoint(CCPoint(0.5f, 0.5f));
    heading->setPosition(CCPoint(box / 2, 81));
    sliderBox->addChildKeepZ(heading);
    stack->addNode(sliderBox);
    engine::CCNode* spacer = rareNodeOf(box, 10);
    if (engine::CCSprite* clear = engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png")) {
        clear->setVisible(false);
        spacer->addChildKeepZ(clear);
    }
    stack->addNode(spacer);
    engine::CCNode* holderRow = rareNodeOf(box + 20, 60);
    if (engine::extension::CCScale9Sprite* holder =
            KVEInterfaceBuilder::frameWithInsets("ui_exchange_purchase_holder.png", engine::CCRect(125, 25, 5, 10))) {
        holder->setContentSize(CCSize(box + 20, 60));
        holder->setAnchorPoint(CCPoint(0, 0));
        holderRow->addChildKeepZ(holder);
    }
    m_totalPriceLabel = label("", -1, kKVFontYellow, 0);
    // Anchored at its right edge, so a longer sum grows to the left, away from the purchase
    // button.
    m_totalPriceLabel->setAnchorPoint(CCPoint(1, 0.5f));
    m_totalPriceLabel->setPosition(CCPoint(box - 148, 34));
    holderRow->addChildKeepZ(m_totalPriceLabel);
    engine::CCMenuItemSprite* buy = menuItem("btn_purchase", this, menu_selector(KVZoneContactDetails::onServiceButton),
                                             service > 0 ? service : -1, service >= 1);
    // The tag holds the positive service number even on a refused sheet. Whether the purchase is
    // open shows in the enabled state, not in the tag.
    buy->setTag(std::abs(service));
    buy->setEnabled(service >= 1);
    engine::CCMenu* menu = engine::CCMenu::create(buy, nullptr);
    menu->setPosition(CCPoint(box - 57, 30));
    menu->setTouchPriority(-1025);
    holderRow->addChildKeepZ(menu);
    stack->addNode(holderRow);
    // Read only after the last row is in, since the position depends on the full height. If the
    // rows of 96, 10 and 60 add up to 166, the stack is placed at 48 + 166 = 214.
    const float stackHeight = static_cast<float>(stack->getTotalHeight());
    stack->setPosition(CCPoint((w - box) / 2, kRareSheetFooter + stackHeight));
    sheet->addChildWithZ(stack, 3);
    // Called by hand because both labels were created empty and no change event has happened yet.
    // It must come after the slider and the labels exist, and it sets m_purchaseUnits again from
    // the slider's own value.
    onUnitsSliderChanged(slider, engine::extension::CCControlEventValueChanged);
    return finishOfferSheet(sheet, frame, service, unitPrice, text, title, 0, kRareSliderLift);
}

void KVZoneContactDetails::onUnitsSliderChanged(engine::CCObject* sender, unsigned int) {
    auto* slider = dynamic_cast<engine::extension::CCControlSlider*>(sender);
    if (slider == nullptr) return;
    // The slider works in fractions and the cast drops them: 12.9 counts as 12 units. This stored
    // whole number is what the labels show and what the purchase uses.
    m_purchaseUnits = static_cast<int>(slider->getValue());
    const std::string price = formatMoney(m_purchaseUnitPrice);
    if (m_unitsLabel != nullptr) {
        m_unitsLabel->setString(m_purchaseUnits == 0 ? "0 Units"
                                : m_purchaseUnits == 1
                                    ? rowFormat("1 Unit @ %s", price.c_str()).c_str()
                                    : rowFormat("%d Units @ %s", m_purchaseUnits, price.c_str()).c_str());
    }
    if (m_totalPriceLabel != nullptr) m_totalPriceLabel->setString(formatMoney(m_purchaseUnits * m_purchaseUnitPrice));
}

// ---- The purchase

void KVZoneContactDetails::buyRareGoods() {
    KVXGameDataModel* game = getGameData();
    const int units = m_purchaseUnits;
    const int total = units * m_purchaseUnitPrice;
    KVMapShipSprite* ship = m_map->getShipSprite();
    // The panel may have been built on an earlier turn or with more money, so supply, resource and
    // payment are tested again. Nothing has been changed up to this point, and a refusal leaves
    // game, ship and contact as they were.
    const bool supplied = game->getTurn() >= m_contact->getContactUsedTurn();
    if (!supplied || m_purchaseResourceId < 1 ||
        !KVContactRareGoodsService::affordable(units, m_purchaseUnitPrice, game->getMoney())) {
        if (m_barkBox != nullptr) m_barkBox->addContactBark(m_contact, "You cannot afford this trade, Captain", true);
        return;
    }
    const int turn = game->getTurn();
    if (m_zoneDelegate != nullptr) {
        m_zoneDelegate->addHudEvent(KVEShipsLogModel::createEntry(
            turn, rowFormat("Purchased %d units of %s for %s.", units, m_purchaseGoodsName.c_str(), formatMoney(total)),
            8, "Rare Trade Goods"));
    }
    KVEShipCargoModel* cargo = KVEShipCargoModel::create();
    cargo->setGameShipId(ship->getShip()->getId());
    cargo->setCargoTypeId(m_purchaseResourceId);
    cargo->setCargoFactionId(0);
    cargo->setCargoCount(units);
    // The row records the price of the whole lot, not of one unit: 10 units at 120 are stored as
    // 1200.
    cargo->setCargoCost(total);
    getGameDb()->addShipCargo(cargo);
    ship->addCargoUnits(units);
    const int money = game->getMoney() - total;
    game->setMoney(money < 1 ? 0 : money);
    getGameDb()->updateGameDataPosition(game);
    // The floor is applied before the turn is added: turn 10 becomes max(10, 34) + 1 = 35, turn
    // 200 becomes 201.
    game->setTurn(std::max(game->getTurn(), kRareTurnFloor) + 1);
    getGameDb()->updateGameDataPosition(game);
    const int level = levels().currentLevel(KVContactServiceRareGoods);
    // Counted from the turn already advanced above: a purchase on turn 200 at level 1 reopens on
    // 201 + 1560 = 1761. The level is read before payForService runs, so the pause follows the
    // standing held before that call.
    m_contact->setContactUsedTurn(game->getTurn() + KVContactRareGoodsService::restockTurns(level));
    payForService(KVContactServiceRareGoods, 0, 0, 0);
    if (total > kRareTraitChanceAbove) discoverTrait();
    // The changes to game, ship and contact come before the commit. The service list is rebuilt
    // after it, and so from the state that follows the purchase.
    m_map->commitGame();
    buildServiceList();
    closeServicePanel();
}

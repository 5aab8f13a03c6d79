/*
 * Builds the hover box of a landing zone service from its result record and the map. A factory
 * fills in the record, its service kind and the map and leaves the node hidden and empty; showing
 * it makes buildContent discard the old children and lay everything out anew. The kind steers the
 * rest: heading picks title, text and shortcut, suppliesText the stock line, and available decides
 * whether the offer rows appear at all. Record and map are plain pointers, so both must outlive
 * the hover or be replaced before the next show.
 */
#include "game/hud/KVHoverLateZoneService.h"

#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

const char* const kServiceHoverBlueFont = kKVFontBodySmallBlue;
const char* const kServiceHoverYellowFont = kKVFontYellow;
// The offer rows and the price plate are 335 wide. The title and text get 375, which with the
// stack's left inset of 20 still ends inside the 405 wide box.
constexpr float kServiceHoverRowWidth = 335;
constexpr float kServiceHoverTextWidth = 375;

}  // namespace

// The kind is read from the record once, here. A null record gives kind 0, for which heading() is
// empty and available() is false. A later setCrewResult() leaves the kind as it was, so a caller
// that swaps the record must set the kind too.
KVHoverLateZoneService* KVHoverLateZoneService::createForCrewService(KVRegionMap* regionMap,
                                                                     KVEZoneCrewResultModel* result) {
    auto* hover = new KVHoverLateZoneService();
    if (!hover->init()) {
        delete hover;
        return nullptr;
    }
    hover->autorelease();
    hover->setCrewResult(result);
    hover->setServiceKind(result != nullptr ? result->getServiceKind() : 0);
    hover->setRegionMap(regionMap);
    return hover;
}

KVHoverLateZoneService* KVHoverLateZoneService::createForShipService(KVRegionMap* regionMap,
                                                                     KVEZoneShipResultModel* result) {
    auto* hover = new KVHoverLateZoneService();
    if (!hover->init()) {
        delete hover;
        return nullptr;
    }
    hover->autorelease();
    hover->setShipResult(result);
    hover->setServiceKind(result != nullptr ? result->getServiceKind() : 0);
    hover->setRegionMap(regionMap);
    return hover;
}

bool KVHoverLateZoneService::init() {
    if (!CCNode::init()) {
        return false;
    }
    setBuilt(false);
    // Goes through this class's own setVisible(), which builds nothing for false, so it can run
    // before any record is set.
    setVisible(false);
    setAnchorPoint(CCPoint(0, 1));
    return true;
}

int KVHoverLateZoneService::getServiceKind() {
    return m_serviceKind;
}
void KVHoverLateZoneService::setServiceKind(int kind) {
    m_serviceKind = kind;
}
KVRegionMap* KVHoverLateZoneService::getRegionMap() {
    return m_regionMap;
}
void KVHoverLateZoneService::setRegionMap(KVRegionMap* regionMap) {
    m_regionMap = regionMap;
}
KVEZoneCrewResultModel* KVHoverLateZoneService::getCrewResult() {
    return m_crewResult;
}
void KVHoverLateZoneService::setCrewResult(KVEZoneCrewResultModel* result) {
    m_crewResult = result;
}
KVEZoneShipResultModel* KVHoverLateZoneService::getShipResult() {
    return m_shipResult;
}
void KVHoverLateZoneService::setShipResult(KVEZoneShipResultModel* result) {
    m_shipResult = result;
}

// Each call with true rebuilds, even when the hover already shows, so a changed price or count
// appears after another setVisible(true).
void KVHoverLateZoneService::setVisible(bool visible) {
    CCNode::setVisible(visible);
    if (visible) {
        buildContent();
    }
}

// Kinds 1 and 2 take their text from the ship record, 3 to 6, 9 and 10 from the crew record; 7, 8
// and 11 take even the title from the ship record. A null record counts as empty text, so a kind
// without its record still gets a heading.
KVHoverLateZoneService::Heading KVHoverLateZoneService::heading() {
    const std::string crewText = m_crewResult != nullptr ? m_crewResult->getText() : "";
    const std::string shipText = m_shipResult != nullptr ? m_shipResult->getText() : "";
    switch (m_serviceKind) {
    case 1:
        return {"Refuel", shipText, 6016};
    case 2:
        return {"Repair Ship", shipText, 6039};
    case 3:
        return {"Medical Services", crewText, 6038};
    case 4:
        return {"Spice Leave", crewText, 6017};
    case 5:
        return {"Pay Crew Wages", crewText, 6037};
    case 6:
        return {"Recruit Crew", crewText, 0};
    case 9:
    case 10:
        return {"Exchange", crewText, 6018};
    case 7:
    case 8:
    case 11:
        return {m_shipResult != nullptr ? m_shipResult->getTitle() : "", shipText, 0};
    default:
        return {"", "", 0};
    }
}

// Only a count of exactly 1 takes the singular, so 0 reads "0 Recruits Available". A null crew
// record counts as 0, and an empty result makes buildContent() leave the line out.
std::string KVHoverLateZoneService::suppliesText() {
    const int count = m_crewResult != nullptr ? m_crewResult->getCapacity() : 0;
    const bool one = count == 1;
    switch (m_serviceKind) {
    case 3:
        return rowFormat(one ? "%d Medical Supply Available" : "%d Medical Supplies Available", count);
    case 4:
        return rowFormat(one ? "%d Spice Round Available" : "%d Spice Rounds Available", count);
    case 6:
        return rowFormat(one ? "%d Recruit Available" : "%d Recruits Available", count);
    default:
        return std::string();
    }
}

// True also promises that the record belonging to the kind is not null; priceText() and
// addOfferRows() read it on that promise. Kinds above 5 are never available, so their boxes carry
// no discount, duration or price.
bool KVHoverLateZoneService::available() {
    if (m_serviceKind >= 3 && m_serviceKind <= 5) {
        return m_crewResult != nullptr && m_crewResult->isEnabled();
    }
    if (m_serviceKind == 1 || m_serviceKind == 2) {
        return m_shipResult != nullptr && m_shipResult->getEnabled();
    }
    return false;
}

std::string KVHoverLateZoneService::priceText() {
    if (!available()) {
        return std::string();
    }
    // Past the test above the kind is 1 to 5, so 3 and up means the crew record. Kind 3 with 12
    // crew ends in "for 12 Crew", kind 2 with an amount of 1 in "for 1 Item".
    if (m_serviceKind >= 3) {
        return rowFormat("%s for %d Crew", formatMoney(m_crewResult->getCost()), m_crewResult->getCrewCount());
    }
    if (m_serviceKind == 1) {
        return rowFormat("%s for %d Fuel", formatMoney(m_shipResult->getCost()), m_shipResult->getAmount());
    }
    const int items = m_shipResult->getAmount();
    return rowFormat(items == 1 ? "%s for %d Item" : "%s for %d Items", formatMoney(m_shipResult->getCost()), items);
}

// Call only after available() returned true, since the record is read without a null test.
void KVHoverLateZoneService::addOfferRows(KVELinearLayer* stack) {
    const bool crew = m_serviceKind >= 3;
    engine::CCObject* talentRow = crew ? m_crewResult->getTalent() : m_shipResult->getTalent();
    const int talentDiscount = crew ? m_crewResult->getTalentDiscount() : m_shipResult->getTalentDiscount();
    const int contactDiscount = crew ? m_crewResult->getContactDiscount() : m_shipResult->getContactDiscount();
    const int duration = crew ? m_crewResult->getDuration() : m_shipResult->getDuration();
    // The cast gives null for a missing talent as well as for an object of another type, and the
    // row is then left out. The talent's owner is looked up in our ship's crew.
    if (auto* talent = dynamic_cast<KVETalentModel*>(talentRow)) {
        KVMapShipSprite* ship = m_regionMap != nullptr ? m_regionMap->getShipSprite() : nullptr;
        KVEGameCharacterModel* owner = ship != nullptr ? ship->findCrewMember(talent->getGameCharacterId()) : nullptr;
        stack->addNode(addTextArea(
            rowFormat("%d%% Discount from %s's %s Talent", talentDiscount,
                      owner != nullptr ? owner->getDisplayName().c_str() : "", talent->getTalentName().c_str()),
            -1, kServiceHoverBlueFont, 3, talent->iconPath(), kServiceHoverRowWidth));
    }
    if (contactDiscount > 0) {
        stack->addNode(addTextArea(rowFormat("%d%% Discount from Contact", contactDiscount), -1, kServiceHoverBlueFont,
                                   3, "icon_prop_credits.png", kServiceHoverRowWidth));
    }
    stack->addNode(addTextArea(rowFormat("Takes %s", formatDuration(duration, false)), -1, kServiceHoverBlueFont, 3,
                               "icon_prop_duration.png", kServiceHoverRowWidth));
    CCNode* plate = engine::CCSprite::createWithSpriteFrameName("ui_service_hover.png");
    if (plate == nullptr) {
        // Without the plate's frame a bare node stands in, so the price still shows and the stack
        // still gets an entry 68 high; the price's 34 is the middle of that.
        plate = CCNode::create();
        plate->setContentSize(CCSize(kServiceHoverRowWidth, 68));
    }
    CCLabelBMFont* price = makeLabel(priceText(), 100, kServiceHoverYellowFont, 0);
    price->setAnchorPoint(CCPoint(1, 0.5f));
    price->setPosition(CCPoint(kServiceHoverRowWidth, 34));
    plate->addChildWithZ(price, 1);
    stack->addNode(plate);
}

void KVHoverLateZoneService::buildContent() {
    // Without this, each show would lay another frame over the last one.
    removeAllChildren();
    auto* box = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_hoverbox_2.png");
    CCNode* frame = box != nullptr ? static_cast<CCNode*>(box) : CCNode::create();
    // Taking over the hover's anchor, (0, 1) from init(), makes the frame hang down and to the
    // right from the hover's position.
    frame->setAnchorPoint(getAnchorPoint());
    KVELinearLayer* stack = KVELinearLayer::create();
    stack->setSpacing(2);
    const Heading head = heading();
    stack->addNode(makeLabel(head.title, -1, kKVFontTableTitle, kServiceHoverTextWidth));
    stack->addNode(makeLabel(head.text, -1, kKVFontBodySmallWhite, kServiceHoverTextWidth));
    const std::string supplies = suppliesText();
    if (!supplies.empty()) {
        stack->addNode(addIconLabel(supplies, -1, "icon_prop_trait.png", CCPoint(0, 0), false, 1));
    }
    if (available()) {
        addOfferRows(stack);
    }
    const int height = stack->getTotalHeight();
    // Low content gets a minimum that meets the formula without a jump: a height of 65 gives 80
    // either way, and 70 gives a box of 100 either way. Content 120 high puts the stack at 135 in
    // a box of 150.
    stack->setPosition(height < 66 ? CCPoint(20, 80) : CCPoint(20, static_cast<float>(height + 15)));
    frame->addChildWithZ(stack, 5);
    const float boxHeight = height < 71 ? 100.0f : static_cast<float>(height + 30);
    frame->setContentSize(CCSize(405, boxHeight));
    // Option 0 skips the lookup, so recruiting and kinds 7, 8 and 11 get an empty label in the
    // corner.
    const std::string key = m_regionMap != nullptr && head.shortcutOption != 0
                                ? m_regionMap->shortcutName(head.shortcutOption)
                                : std::string();
    CCLabelBMFont* shortcut = makeLabel(key, -1, kServiceHoverYellowFont, 0);
    shortcut->setAnchorPoint(CCPoint(1, 1));
    shortcut->setPosition(CCPoint(365, boxHeight - 18));
    frame->addChildWithZ(shortcut, 1);
    frame->setPosition(CCPoint(0, 0));
    frame->setTag(1);
    addChildWithZ(frame, 0);
    setBuilt(true);
}

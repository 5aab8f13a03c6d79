// The contact details screen's panels: the Known Details and discount
// panels, the equipment dealer's panel and the offer sheet that ends a
// panel with what the service costs and its buttons.
#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVESystemLogModel.h"
#include "models/RowText.h"
#include "rules/ContactServiceTexts.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;

namespace {

// The span of link scores that both connection lists of the Known Details panel ask the database
// for. Within it, addKnownLinks splits the rows at 1: scores from 1 up read as support, 0 and
// below as opposition.
constexpr int kPanelsLinkLow = -100;
constexpr int kPanelsLinkHigh = 100;
// The cost row's columns stand this far apart, their captions a little narrower.
constexpr float kOfferColumnPitch = 150;
// How far the offer's buttons hang below the bottom of its frame.
constexpr float kOfferSheetFoot = 16;
// Points the price box reaches past its cost row's figures and captions.
constexpr float kOfferPriceBoxMargin = 4;
// Points between an offer sheet's frame and the foot of its heading over
// it: centred on its old line the heading's letters stood on the frame's
// top line.
constexpr float kOfferHeadingGap = 4;
// A trait description up to two lines high keeps its box short; the icon
// is drawn no larger than the short box leaves room for.
constexpr float kTraitBoxShortText = 36;
// An icon's longer side is scaled down to this and never up: a 72-point icon is drawn at 0.5, a
// 24-point one keeps its size. Set 10 points in, an icon of 36 ends at x 46, just short of the
// texts at x 50.
constexpr float kTraitBoxIconSide = 36;

// The panel texts of the special discounts, by kind 31 to 40.
const char* panelsDiscountText(int kind) {
    // Each text is a format with exactly one %s, which showDiscountPanel fills with the contact's
    // full name, so a new text must keep to that one argument. Kinds without a case, 37 to 39
    // among them, give nullptr, and the caller then leaves the paragraph out.
    switch (kind) {
    case 31:
        return "%s's influence within the local Starport can reduce the cost of repairs to our ship and hull. We can "
               "redeem this discount by visiting the Starport.";
    case 32:
        return "%s's influence within the local Starport can reduce our cost refueling our ship. We can redeem this "
               "discount by visiting the Starport.";
    case 33:
        return "%s's influence within the local Starport and ship foundry can reduce the cost of upgrades made to "
               "our ship and components. We can redeem this discount by visiting the Starport.";
    case 34:
        return "%s's influence within the local Starport and ship foundry can reduce the cost of purchasing a "
               "completely new ship hull. We can redeem this discount by visiting the Starport.";
    case 35:
        return "%s's influence within the local Spicehall can reduce the cost of all relaxing activities there, "
               "including spicing, drinking and gambling. We can redeem this discount by visiting the Spicehall.";
    case 36:
        return "%s's influence at local medical facilities can reduce the cost of medical care for our crew and "
               "officers. We can redeem this discount by visiting the Doctor in the Spicehall.";
    case 40:
        return "%s's influence within the local Starport and ship foundry can reduce the cost of purchasing new small "
               "craft including Shuttles, Bombers and Interdictors. We can redeem this discount by visiting the "
               "Starport.";
    default:
        return nullptr;
    }
}

// The word of a service button ("purchase", "sell"...), by the service.
const char* panelsButtonWord(int service, bool second) {
    // The word becomes part of an image name, "btn_text_" + word + "_normal.png", so a new word
    // needs a sprite frame of that name. The service comes in without its sign, which gives a
    // refused service the same word as an offered one. The second flag matters for the equipment
    // pair alone.
    switch (service) {
    case KVContactServiceEquipmentBuy:
        return second ? "sell" : "purchase";
    case KVContactServiceSellIntel:
    case KVContactServiceSellScience:
        return "sell";
    // Black market
    case KVContactServiceBlackMarket:
        return "continue";
    default:
        return "purchase";
    }
}

// The icon beside an offer sheet's explanation. The service comes in without its sign and offered
// carries what the sign said. A pardon goes by its credits and trait conditioning has one icon;
// neither looks at offered.
const char* panelsExplanationIcon(int service, bool offered, int credits) {
    switch (service) {
    case KVContactServiceBlackMarket:
        return offered ? "icon_prop_tradelaw.png" : "icon_prop_fail.png";
    case KVContactServiceEquipmentBuy:
    case KVContactServiceEquipmentSell:
        return offered ? "icon_prop_rep.png" : "icon_prop_fail.png";
    case KVContactServicePardon:
        return credits != 0 ? "icon_prop_fail.png" : "icon_prop_rep.png";
    case KVContactServiceTraitConditioning:
        return "icon_prop_trait.png";
    default:
        return offered ? "icon_prop_navigation.png" : "icon_prop_fail.png";
    }
}

void panelsFadeIn(engine::CCNode* node, float delay, float seconds) {
    auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(node);
    if (rgba != nullptr) rgba->setOpacity(0);
    node->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(delay),
                                                             engine::CCFadeIn::create(seconds)));
}

}  // namespace

engine::CCNode* KVZoneContactDetails::headingRow(const std::string& text, float width) {
    return textArea(text, -1, kKVFontTableTitle, 2, "", width);
}

// Wraps a label in a plain node of the same size. The label's anchor is moved to its bottom left
// corner so that, at position 0,0, it fills the row exactly; with a centred anchor three quarters
// of it would lie outside the row's box.
engine::CCNode* KVZoneContactDetails::bodyRow(const std::string& text, float width) {
    engine::CCLabelBMFont* body = bodyLabel(text, -1, width);
    body->setAnchorPoint(CCPoint(0, 0));
    engine::CCNode* row = engine::CCNode::create();
    row->setContentSize(body->getContentSize());
    row->addChildKeepZ(body);
    return row;
}

// ---- Known Details

KVELinearLayer* KVZoneContactDetails::showKnownDetails() {
    // Rows are added from top to bottom: name and standing, location, influence, then the traits
    // and the links, which the two helpers append to the same panel. The order of the calls is
    // therefore the order on screen.
    const float w = static_cast<float>(m_panelWidth);
    KVELinearLayer* panel = KVELinearLayer::create();
    const std::string standing = rowFormat("%s %s", factionName(m_contact->getFactionId()), m_contact->title().c_str());
    panel->addNode(textArea(m_contact->getDisplayName(), -1, kKVFontModalTitle, 2, "", w));
    panel->addNode(textArea(standing, -1, kKVFontTableTitle, 4, "", w));
    panel->addNode(headingRow("Location", w));
    // Both the delegate and its zone may be null; the zone's type is then left blank and the
    // residence still shows.
    KVEMapZoneModel* zone = m_zoneDelegate != nullptr ? m_zoneDelegate->getZone() : nullptr;
    const std::string where = rowFormat("%s\n%s Zone", m_contact->residenceText().c_str(),
                                        zone != nullptr ? zoneTypeName(zone->getZoneType()) : "");
    // Held in a named string because textArea is handed a bare character pointer into it.
    const std::string banner = std::string("small_") + factionBannerImage(m_contact->getFactionId());
    panel->addNode(textArea(where, -1, kKVFontBodySmallWhite, 3, banner.c_str(), w));
    panel->addNode(headingRow("Influence", w));
    panel->addNode(
        textArea(rowFormat("Currently %s's Influence among the %s is %d/100.", m_contact->getDisplayName().c_str(),
                           factionName(m_contact->getFactionId()), m_contact->getInfluenceScore()),
                 -1, kKVFontBodySmallWhite, 3, "icon_prop_influence.png", w - 30));
    // The highest score gets its row only when it differs from the current one: 40 now with a best
    // of 55 shows both, 55 and 55 shows the first row alone.
    if (m_contact->getInfluenceScoreMax() != m_contact->getInfluenceScore()) {
        panel->addNode(textArea(
            rowFormat("This Contact's highest obtained Influence score is %d.", m_contact->getInfluenceScoreMax()), -1,
            kKVFontBodySmallWhite, 3, "icon_prop_influence.png", w - 30));
    }
    addKnownTraits(panel, w);
    addKnownLinks(panel, w);
    return panel;
}

// Known traits get a box apiece, the others are just counted and summed up in one closing line
// that gives away nothing but their number. With three traits of which one is known, the panel
// shows one box and "has 2 Traits that are currently unknown". A null list counts as empty and
// leaves the heading alone.
void KVZoneContactDetails::addKnownTraits(KVELinearLayer* panel, float w) {
    engine::CCArray* traits = m_contact->getTraits();
    const int total = traits != nullptr ? static_cast<int>(traits->count()) : 0;
    panel->addNode(headingRow("Traits", w));
    int hidden = 0;
    for (int i = 0; i < total; ++i) {
        auto* trait = static_cast<KVEGameContactTraitModel*>(traits->objectAtIndex(i));
        // Any value other than 1 counts as unknown, so a trait is revealed only by an explicit 1.
        if (trait->getCharacterKnows() != 1) {
            ++hidden;
            continue;
        }
        panel->addNode(knownTraitBox(trait, w));
    }
    if (hidden == 0) return;
    const char* word = m_contact->isMale() ? "man" : "woman";
    const std::string text = hidden == 1 ? rowFormat("%s has 1 Trait that is currently unknown. A %s of intrigue.",
                                                     m_contact->getDisplayName().c_str(), word)
                                         : rowFormat("%s has %d Traits that are currently unknown. A %s of intrigue.",
                                                     m_contact->getDisplayName().c_str(), hidden, word);
    panel->addNode(textArea(text, -1, kKVFontBodySmallWhite, 3, "icon_prop_rep.png", w - 30));
}

// A known trait in its box: the icon at the top left, the name beside it and
// the description under the name; a description of more than two lines
// makes the box taller.
engine::CCNode* KVZoneContactDetails::knownTraitBox(KVEGameContactTraitModel* trait, float w) {
    // The description is laid out before anything else because its wrapped height picks the size
    // of the box, and the name, icon and text positions all follow from that choice. The width of
    // w - 60 leaves 50 points on the left for the icon and 10 on the right.
    engine::CCLabelBMFont* text = label(trait->getTraitDesc().c_str(), -1, kKVFontBodySmallWhite, w - 60);
    const bool tall = text->getContentSize().height > kTraitBoxShortText;
    // The two heights go with the pairs of positions below: icon top at 64 or 50, name at 68 or
    // 40, text at 24 or 10. Change one and the others of its set need to move with it.
    const float height = tall ? 98.0f : 70.0f;
    engine::CCNode* box = engine::CCNode::create();
    box->setContentSize(CCSize(w, height));
    engine::extension::CCScale9Sprite* back =
        KVEInterfaceBuilder::frameWithInsets("textarea_bg3.png", engine::CCRect(16, 16, 32, 32));
    back->setContentSize(CCSize(w, height));
    back->setAnchorPoint(CCPoint(0, 0));
    box->addChildWithZ(back, 0);
    if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(trait->getTraitIcon().c_str())) {
        const float side = std::max(icon->getContentSize().width, icon->getContentSize().height);
        icon->setScale(std::min(1.0f, kTraitBoxIconSide / side));
        // Anchored at its top left, so icons of different heights line up along their upper edge.
        // A full 36-point icon in the short box reaches from 50 down to 14.
        icon->setAnchorPoint(CCPoint(0, 1));
        icon->setPosition(CCPoint(10, tall ? 64.0f : 50.0f));
        box->addChildWithZ(icon, 1);
    }
    engine::CCLabelBMFont* name = label(trait->getName().c_str(), -1, kKVFontWhite, w - 60);
    name->setAnchorPoint(CCPoint(0, 0));
    name->setPosition(CCPoint(50, tall ? 68.0f : 40.0f));
    box->addChildWithZ(name, 1);
    text->setAnchorPoint(CCPoint(0, 0));
    text->setPosition(CCPoint(50, tall ? 24.0f : 10.0f));
    box->addChildWithZ(text, 1);
    return box;
}

// Appends up to three lists: links this contact has to others, links others have to it, and its
// log entries. The first heading appears even with no rows under it, while the other two come only
// with something to list.
void KVZoneContactDetails::addKnownLinks(KVELinearLayer* panel, float w) {
    KWGGameDb* gameDb = getGameDb();
    // Turns a list of contacts into rows; a null list adds none. Both formats must take faction,
    // title, name and rating in that order, three strings and a number, since one call serves them
    // both.
    auto linkRows = [&](engine::CCArray* rows, const char* against, const char* with) {
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            auto* other = static_cast<KVEGameContactModel*>(rows->objectAtIndex(i));
            // The score picks the wording and the first icon together: 3 gives "Supports ...
            // (Rating 3)" with the good influence icon, -2 gives "Opposes ... (Rating -2)" with
            // the bad one. The second icon marks contacts the character already knows.
            const bool supports = other->getLinkScore() >= 1;
            const std::string text =
                rowFormat(supports ? with : against, factionName(other->getFactionId()), other->title().c_str(),
                          other->getDisplayName().c_str(), other->getLinkScore());
            panel->addNode(textAreaTwoIcons(text, -1, kKVFontBodySmallWhite, 3,
                                            supports ? "icon_prop_influence.png" : "icon_prop_influence_bad.png",
                                            other->getCharacterKnows() == 1 ? "icon_prop_seen.png" : "", w - 30));
        }
    };
    panel->addNode(headingRow("Connections To Other Contacts", w));
    linkRows(gameDb->readGameContactsByLinkScore(m_contact->getId(), kPanelsLinkLow, kPanelsLinkHigh),
             "Opposes %s %s %s (Rating %d)", "Supports %s %s %s (Rating %d)");
    engine::CCArray* from = gameDb->readGameContactsByLinkTo(m_contact->getId(), kPanelsLinkLow, kPanelsLinkHigh);
    if (from != nullptr && from->count() > 0) {
        panel->addNode(headingRow("Connections From Other Contacts", w));
        linkRows(from, "Opposed by %s %s %s (Rating %d)", "Supported by %s %s %s (Rating %d)");
    }
    engine::CCArray* logs = gameDb->readSystemLogs(m_contact->getId());
    // Leaves the method when there is nothing logged, so a section added after the activities
    // would be skipped for such contacts; new sections belong above this line.
    if (logs == nullptr || logs->count() == 0) return;
    panel->addNode(headingRow("Recent Activities", w));
    for (unsigned int i = 0; i < logs->count(); ++i) {
        auto* entry = static_cast<KVESystemLogModel*>(logs->objectAtIndex(i));
        const std::string date = formatGameDate(entry->getGameTurn());
        engine::CCLabelBMFont* line = label(rowFormat("%s - %s", date.c_str(), entry->getLogEntry().c_str()).c_str(),
                                            -1, kKVFontBodySmallBlue, m_paneSize.width - 40);
        // The same wrapping as in bodyRow, repeated here because these lines use another font and
        // width.
        line->setAnchorPoint(CCPoint(0, 0));
        engine::CCNode* row = engine::CCNode::create();
        row->setContentSize(line->getContentSize());
        row->addChildKeepZ(line);
        panel->addNode(row);
    }
}

// ---- Discount

KVELinearLayer* KVZoneContactDetails::showDiscountPanel() {
    // The panel ends with the level track and has no offer sheet: as the texts say, the discount
    // is redeemed at a place such as the Starport, so there is nothing to buy here.
    const int kind = m_contact->getOfferDiscount();
    setPaneTitle(specialDiscountName(kind));
    KVELinearLayer* panel = KVELinearLayer::create();
    if (const char* text = panelsDiscountText(kind)) {
        panel->addNode(bodyRow(rowFormat(text, m_contact->fullName().c_str()), static_cast<float>(m_panelWidth)));
    }
    panel->addNode(makeLevelTrack(KVContactServiceDiscount));
    return panel;
}

// ---- A service with nothing to sell

KVELinearLayer* KVZoneContactDetails::showNothingOfferedPanel(int service) {
    // Explains the lack of an offer in a single line and adds neither level track nor offer sheet,
    // so no button can be pressed.
    setPaneTitle(specialServiceName(service));
    KVELinearLayer* panel = KVELinearLayer::create();
    panel->addNode(textArea(rowFormat("%s has no special service to offer you.", m_contact->fullName().c_str()), -1,
                            kKVFontBodyItalics, 3, "", static_cast<float>(m_panelWidth)));
    return panel;
}

// ---- Equipment

// ---- Selling intel: kind 1 intel records, 2 scientific intel.

KVELinearLayer* KVZoneContactDetails::showSellIntelPanel(int kind) {
    const float w = static_cast<float>(m_panelWidth);
    // Only 2 selects the scientific texts and record count; any other kind takes the intel branch,
    // which returns from inside the if.
    const bool science = kind == 2;
    setPaneTitle(science ? "Sell Scientific Intel" : "Sell Intel");
    // The copy has to live as long as the method, because name points into it and is used for the
    // texts further down.
    const std::string nameText = m_contact->getDisplayName();
    const char* name = nameText.c_str();
    const char* faction = factionName(m_contact->getFactionId());
    const std::string title = m_contact->title();
    KVELinearLayer* panel = KVELinearLayer::create();
    if (!science) {
        panel->addNode(
            bodyRow("Intelligence data has great value in the political, economic, military and personal "
                    "sphere. We can both help our friends and harm our enemies by selling Intel Records.",
                    w));
        panel->addNode(bodyRow(rowFormat("By selling secrets to %s, we can earn Credits as well as build positive "
                                         "Reputation with both the %s and %s. Intel that is directly related to %s's "
                                         "Conflicts will be most valuable, but also any Intel related to %s's linked "
                                         "Contacts will also carry great weight. ",
                                         name, title.c_str(), faction, faction, name),
                               w));
        // Having something to sell decides three things at once: the sign of the service, the
        // title and the explanation. With no records the negative service disables the button and
        // the refusal text is shown; with records the text is empty and finishOfferSheet leaves
        // the explanation out. All costs are 0, which the cost row shows as "-" for a sale.
        const bool held = getGameDb()->countGameRecord() > 0;
        panel->addNode(showOfferSheet(held ? KVContactServiceSellIntel : -KVContactServiceSellIntel, 0, 0, 0, 0,
                                      held ? "Sell Intel" : "No Intel to Sell",
                                      held ? "" : "We have no Intel Records to sell at this time.", 0, 0));
        return panel;
    }
    panel->addNode(
        bodyRow("Scientific research and field analysis have great value in the research and advancement "
                "of a faction's technologies both on the ground and in the void.",
                w));
    panel->addNode(bodyRow(rowFormat("By selling research discoveries and possible avenues of study to %s, we can earn "
                                     "a hefty reward in Credits as well as build positive Reputation with both the %s "
                                     "and %s.",
                                     name, title.c_str(), faction),
                           w));
    panel->addNode(
        bodyRow("However, the sale of Scientific Intel -- which is so regularly distilled from xeno "
                "encounters -- has negative ripple effects through all active Conflicts and may cause "
                "further damage to other Contacts and Factions based on the buyer's Traits.",
                w));
    // The same rule as for intel records, but with the count of scientific records: either kind
    // can be on sale while the other is not.
    const bool held = getGameDb()->countGameRecordScientific() > 0;
    panel->addNode(showOfferSheet(held ? KVContactServiceSellScience : -KVContactServiceSellScience, 0, 0, 0, 0,
                                  held ? "Sell Scientific Intel" : "No Scientific Intel to Sell",
                                  held ? "" : "We have no Scientific Intel to sell at this time.", 0, 0));
    return panel;
}

// Builds the dealer's panel from the contact's standing: the level decides the costs, the level's
// state decides whether there is a refusal text, and that text in turn decides whether the
// purchase button works.
KVELinearLayer* KVZoneContactDetails::showEquipmentPanel() {
    const int kind = m_contact->getOfferService();
    const std::string kindName = specialServiceName(kind);
    setPaneTitle("Purchase " + kindName);
    KVELinearLayer* panel = KVELinearLayer::create();
    panel->addNode(bodyRow(rowFormat("With the %s's network of contacts, %s can buy and sell %s.",
                                     m_contact->title().c_str(), m_contact->getDisplayName().c_str(), kindName.c_str()),
                           static_cast<float>(m_panelWidth)));
    panel->addNode(makeLevelTrack(kind));
    const KVContactServiceLevels standing = levels();
    const int current = standing.currentLevel(kind);
    // A contact who has not reached the first level yet is judged by level 1, so the sheet shows
    // what that level demands in place of the costs of a level 0.
    const int level = std::max(current, 1);
    const int state = standing.levelState(kind, level);
    const int credits = standing.creditCost(kind, level);
    const int repCost = standing.personalRepCost(kind, level);
    const int effective = standing.requiredEffectiveRep(kind, level);
    const int influence = standing.requiredInfluence(kind, level);
    const std::string title = "Purchase " + kindName;
    // Starts out as refused, in the negative form that showOfferSheet draws as a disabled button,
    // and turns positive only when equipmentRefusal has nothing to say.
    int service = -KVContactServiceEquipmentBuy;
    std::string sheetTitle = title;
    std::string text = equipmentRefusal(state, repCost);
    if (text.empty()) {
        service = KVContactServiceEquipmentBuy;
        // These two kinds trade three levels above the current one: at level 2 their title reads
        // "up to Level 5", while other equipment reads "up to Level 2".
        const bool plusThree = kind == KVContactServiceWeaponry || kind == KVContactServiceCombatArmor;
        sheetTitle = rowFormat("Buy and Sell up to Level %d %s", plusThree ? current + 3 : current, kindName.c_str());
        text =
            "Each individual equipment purchase will cost 2 Personal Rep with our Contact. Selling equipment will "
            "not change our Reputation.";
    }
    // The second tag is passed as a positive number in either case, so the sell half of the button
    // pair stays enabled even when the purchase half is refused.
    panel->addNode(showOfferSheet(service, credits, repCost, effective, influence, sheetTitle, text, 0,
                                  KVContactServiceEquipmentSell));
    return panel;
}

// Gives the reason a level is closed, or an empty string. showEquipmentPanel takes the empty
// string as permission to trade, so a new state that should block trading needs its own case here,
// or it falls to the default and opens the sale. The cost is used by the Personal Reputation text
// alone.
std::string KVZoneContactDetails::equipmentRefusal(int state, int repCost) {
    const std::string displayName = m_contact->getDisplayName();
    const char* name = displayName.c_str();
    switch (state) {
    case KVLevelLacksPersonalRep:
        return rowFormat(
            "%s expects reciprocity for trading in valuable equipment, which would burn %d Personal "
            "Reputation. We can improve our Reputation through Missions or taking action in Conflicts.",
            name, repCost);
    case KVLevelLacksInfluence:
        return rowFormat(
            "%s lacks the faction Influence required to trade equipment with a Kelvari. We can help the "
            "%s gain Influence through Missions or taking action in local Conflicts.",
            name, m_contact->title().c_str());
    case KVLevelLacksEffectiveRep:
        return rowFormat(
            "The %s will only trade equipment with trusted Vedurari. Our Effective Reputation is too low "
            "to justify such assistance. We must further impress either %s or %s to gain access to "
            "advanced equipment.",
            m_contact->title().c_str(), factionName(m_contact->getFactionId()), name);
    default:
        return "";
    }
}

// ---- The offer sheet

engine::CCNode* KVZoneContactDetails::showOfferSheet(int service, int credits, int personalRepCost,
                                                     int effectiveRepRequired, int influenceRequired,
                                                     const std::string& title, const std::string& text, int itemId,
                                                     int secondTag) {
    const float w = static_cast<float>(m_panelWidth);
    // The sign of service says whether the offer can be taken: positive is offered, negative is
    // refused. The bare number picks the looks, so a refused service keeps its own cost row and
    // button word, while the signed value goes on to the button and to finishOfferSheet.
    const int kind = std::abs(service);
    // Rare goods: the units slider variant
    if (kind == KVContactServiceRareGoods)
        return showUnitsOfferSheet(service, credits, personalRepCost, effectiveRepRequired, influenceRequired, title,
                                   text);
    engine::CCNode* sheet = engine::CCNode::create();
    engine::extension::CCScale9Sprite* frame =
        KVEInterfaceBuilder::frameWithInsets("textarea_bg11.png", engine::CCRect(20, 20, 24, 24));
    // Anchored at the middle of its bottom edge, so it grows upwards from y 35. Its size is set
    // only in finishOfferSheet, once the height of the explanation is known.
    frame->setAnchorPoint(CCPoint(0.5f, 0));
    frame->setPosition(CCPoint(w / 2, 35));
    sheet->addChildWithZ(frame, 0);
    // The cost row has to be built before the price box, because the box takes its place and
    // height from the bounds of the finished labels.
    const CCRect row =
        addOfferCostRow(sheet, kind, credits, personalRepCost, effectiveRepRequired, influenceRequired, 118);
    if (engine::CCNode* offer = addOfferPriceBox(sheet, row)) panelsFadeIn(offer, 0.2f, 0.2f);
    auto button = [&](const char* prefix, int tag, bool second) {
        engine::CCMenuItemSprite* item =
            menuItem(prefix, this, menu_selector(KVZoneContactDetails::onServiceButton), tag > 0 ? tag : -1, tag >= 1);
        // The button carries the plain service number even when refused; being disabled is what
        // keeps a refused service from reaching onServiceButton.
        item->setTag(std::abs(tag));
        item->setEnabled(tag >= 1);
        const std::string word = std::string("btn_text_") + panelsButtonWord(kind, second) + "_normal.png";
        for (engine::CCNode* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
            // A new caption is made for each of the three images, since a node can have only one
            // parent. Missing images or captions are passed over, leaving that state of the button
            // without a word.
            engine::CCSprite* caption = engine::CCSprite::createWithSpriteFrameName(word.c_str());
            if (image == nullptr || caption == nullptr) continue;
            caption->setPosition(CCPoint(image->getContentSize().width / 2, image->getContentSize().height / 2));
            image->addChildKeepZ(caption);
        }
        // The item travels with the button as an integer object. An id of 0 means there is none,
        // and the handler then finds no user object.
        if (itemId > 0) item->setUserObject(engine::CCInteger::create(itemId));
        return item;
    };
    engine::CCMenu* menu = nullptr;
    // A second tag of 0 means a single button. Otherwise a left and a right half are laid out with
    // no padding, so that they meet as one pair. The closing nullptr ends the argument list of
    // create and must stay last.
    if (secondTag == 0) {
        menu = engine::CCMenu::create(button("btn_minigameblue", service, false), nullptr);
    } else {
        menu = engine::CCMenu::create(button("btn_minigameblue3_left", service, false),
                                      button("btn_minigameblue3_right", secondTag, true), nullptr);
        menu->alignItemsHorizontallyWithPadding(0);
    }
    menu->setPosition(CCPoint(w / 2, 23));
    // Lower numbers are served first by the touch dispatcher, so this puts the sheet's buttons
    // ahead of menus at the default priority.
    menu->setTouchPriority(-1025);
    sheet->addChildWithZ(menu, 3);
    return finishOfferSheet(sheet, frame, service, credits, text, title, itemId, 0);
}

// The sheet's explanation, its title over it and the frame around both;
// lift raises them over the slider of the units variant.
engine::CCNode* KVZoneContactDetails::finishOfferSheet(engine::CCNode* sheet, engine::extension::CCScale9Sprite* frame,
                                                       int service, int credits, const std::string& text,
                                                       const std::string& title, int itemId, float lift) {
    const float w = static_cast<float>(m_panelWidth);
    const int kind = std::abs(service);
    // Black market: the permit grade the contact guarantees, under the explanation
    float h = service == KVContactServiceBlackMarket ? addPermitGradeLine(sheet, lift + 160) : 0;
    if (!text.empty()) {
        // Tested with the sign, so only an offered conditioning makes room for the portrait. The
        // explanation then starts 90 points further right and is 90 narrower, which leaves its
        // right edge at w - 72 in both cases.
        const bool portraitRoom = service == KVContactServiceTraitConditioning;
        engine::CCNode* explanation =
            textArea(text, -1, kKVFontBodySmallWhite, 10, panelsExplanationIcon(kind, service > 0, credits),
                     portraitRoom ? w - 210 : w - 120);
        explanation->setPosition(CCPoint(portraitRoom ? 138 : 48, lift + 160 + h));
        sheet->addChildWithZ(explanation, 2);
        // h sums what is stacked above y 160, the permit line first and the explanation on top of
        // it, and so sets the height of the frame.
        h += explanation->getContentSize().height;
    }
    // Traced with an explanation 60 high and no lift: d is 60, the frame is 210 high and reaches
    // from 35 to 245, the text ends at 220 and the heading's foot stands at 249.
    const float d = h + lift;
    frame->setContentSize(CCSize(w, d + 150));
    engine::CCLabelBMFont* heading = label(title.c_str(), -1, kKVFontModalTitle, 0);
    KVEInterfaceBuilder::fitLabelToWidth(heading, w - 40);
    // Adding the height to the position gives the top edge only because the frame is anchored at
    // its bottom, and only after its size has been set above.
    const float frameTop = frame->getPositionY() + frame->getContentSize().height;
    heading->setAnchorPoint(CCPoint(0.5f, 0));
    heading->setPosition(CCPoint(w / 2, frameTop + kOfferHeadingGap));
    // The label's content size ignores its scale, so the height is multiplied by it to allow for a
    // title that was shrunk to fit the width.
    const float headingTop = frameTop + kOfferHeadingGap + heading->getContentSize().height * heading->getScaleY();
    sheet->addChildWithZ(heading, 2);
    panelsFadeIn(heading, 0, 0.3f);
    // Trait reconditioning: the bearer's portrait beside the explanation
    if (service == KVContactServiceTraitConditioning) addBearerPortrait(sheet, itemId);
    // The buttons hang below the frame: the sheet's box is raised to take
    // them in, so a pane that ends with the sheet scrolls to their bottom.
    engine::CCArray* parts = sheet->getChildren();
    // Moves all children up by the same 16 points, taking the frame from 35 to 51 and the buttons
    // from 23 to 39. It has to run after the last child is added, the portrait included; a part
    // added later would sit 16 points too low against the rest.
    for (unsigned int i = 0; parts != nullptr && i < parts->count(); ++i) {
        auto* part = static_cast<engine::CCNode*>(parts->objectAtIndex(i));
        part->setPositionY(part->getPositionY() + kOfferSheetFoot);
    }
    // The taller of the fixed allowance and the heading's real top wins. With d at 60 and a
    // heading 30 high that is 280 against 279, so the sheet becomes 296 high with the foot; a
    // higher heading would raise it further.
    sheet->setContentSize(CCSize(w, std::max(d + 220, headingTop) + kOfferSheetFoot));
    sheet->setTag(kKVContactOfferSheetTag);
    return sheet;
}

// The box behind the cost row, stretched to hold its four columns and both
// lines of each, figure and caption, inside its frame.
engine::CCNode* KVZoneContactDetails::addOfferPriceBox(engine::CCNode* sheet, const CCRect& row) {
    engine::CCSprite* box = engine::CCSprite::createWithSpriteFrameName("ui_contact_purchase_offer.png");
    if (box == nullptr) return nullptr;
    box->setAnchorPoint(CCPoint(0.5f, 0));
    // The bottom edge is placed 4 points under the lowest caption, and as the anchor lies on that
    // edge the vertical stretch below extends the box upwards over the figures.
    box->setPosition(CCPoint(static_cast<float>(m_panelWidth) / 2, row.getMinY() - kOfferPriceBoxMargin));
    const float width = box->getContentSize().width;
    // Four columns of 150 and 24 spare points make 624. The image is stretched up to that but
    // never shrunk, and a zero size is left alone to avoid dividing by it.
    const float needed = 4 * kOfferColumnPitch + 24;
    if (width > 0 && width < needed) box->setScaleX(needed / width);
    const float height = box->getContentSize().height;
    const float tall = row.size.height + 2 * kOfferPriceBoxMargin;
    if (height > 0 && height < tall) box->setScaleY(tall / height);
    // Layer 1 lies between the frame at 0 and the figures and captions at 2, so the box covers the
    // one and stays behind the others.
    sheet->addChildWithZ(box, 1);
    return box;
}

// What a level costs: credits, the Personal Rep burned, the Effective Rep and
// the influence required, each with its caption; "-" for nothing.
CCRect KVZoneContactDetails::addOfferCostRow(engine::CCNode* sheet, int kind, int credits, int personalRep,
                                             int effectiveRep, int influence, float y) {
    // Places four columns evenly about the middle and returns the rectangle that encloses all
    // their labels, which addOfferPriceBox uses as its measure. For a panel 700 wide the columns
    // stand at 125, 275, 425 and 575.
    const float w = static_cast<float>(m_panelWidth);
    const bool dashForFree = kind == KVContactServiceEquipmentBuy || kind == KVContactServiceEquipmentSell ||
                             kind == KVContactServiceSellIntel || kind == KVContactServiceSellScience;
    std::string money = formatMoney(credits);
    // The first character of the formatted amount is dropped, so formatMoney has to return at
    // least one. A price of 0 becomes "-" for equipment and intel, while other services show the
    // zero as an amount.
    money = credits == 0 && dashForFree ? "-" : money.substr(1);
    if (kind == KVContactServiceRareGoods) money += "/u";  // rare goods: the price of a unit
    auto figure = [](int value) { return value == 0 ? std::string("-") : rowFormat("%d", value); };
    const struct {
        std::string value;
        const char* caption;
        float x;
    } columns[] = {{money, "Credits", w / 2 - 1.5f * kOfferColumnPitch},
                   {figure(personalRep), "P. Rep Cost", w / 2 - 0.5f * kOfferColumnPitch},
                   {figure(effectiveRep), "E. Rep Needed", w / 2 + 0.5f * kOfferColumnPitch},
                   {figure(influence), "Influence Needed", w / 2 + 1.5f * kOfferColumnPitch}};
    // left and right start at opposite ends, so the first label with any width pulls them to its
    // own edges. low and high start at y, which keeps that line inside the result.
    float low = y, high = y, left = w, right = 0;
    for (const auto& column : columns) {
        engine::CCLabelBMFont* value = label(column.value.c_str(), -1, kKVFontBodyGold, 0);
        value->setAnchorPoint(CCPoint(0.5f, 0));
        // Figure and caption are hung from a common line: with y at 118 the figure's foot is at
        // 108 and the caption's top at 106, two points apart whatever their heights.
        value->setPosition(CCPoint(column.x, y - 10));
        sheet->addChildWithZ(value, 2);
        panelsFadeIn(value, 0.2f, 0.2f);
        engine::CCLabelBMFont* caption = label(column.caption, -1, kKVFontBodySmallBlue, 0);
        KVEInterfaceBuilder::fitLabelToWidth(caption, kOfferColumnPitch - 10);
        caption->setAnchorPoint(CCPoint(0.5f, 1));
        caption->setPosition(CCPoint(column.x, y - 12));
        sheet->addChildWithZ(caption, 2);
        // The bounds are read after anchor, position and scale are set, as boundingBox takes all
        // three into account and gives the label's place within the sheet.
        for (const CCRect& part : {value->boundingBox(), caption->boundingBox()}) {
            low = std::min(low, part.getMinY());
            high = std::max(high, part.getMaxY());
            left = std::min(left, part.getMinX());
            right = std::max(right, part.getMaxX());
        }
    }
    // If no label has any width, an empty rectangle at the middle of the row is returned in place
    // of one with a negative width.
    return right > left ? CCRect(left, low, right - left, high - low) : CCRect(w / 2, y, 0, 0);
}

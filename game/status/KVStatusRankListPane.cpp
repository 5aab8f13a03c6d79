// The faction pane of "Factions and Conflicts": name, motto and banner, the
// reputation sentence, the faction's conflicts, the captain's charter
// badges, the landing services refused at a low reputation, and the
// faction's known contacts with their services.
#include <algorithm>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusListParts.h"
#include "game/status/KVStatusRankList.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/ContactServiceTexts.h"
#include "rules/EffectLists.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "rules/StandingTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVHoverLateBindGenericArray.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericListItem.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KVELinearLayer.h"
#include "ui/widgets/KVLazyNode.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Turns a row index into a detail pane: a linear layer that takes one node after another in
// display order. buildDetailPane settles on a faction row, clears hovers, moves the selection and
// then lets the helpers append or return their parts. Conflicts are found through the position
// stored in the conflict row, which points into m_conflicts. Conflict blocks and contact cards
// register hovers on the list's one hover layer as they are built. Contacts take two steps: their
// ids are read with the pane, their records later when a card is needed, so that part of the work
// can run after buildDetailPane has returned.
constexpr int kRankPaneTypeIconTag = 300;
// The service number that needs a resource to go with it; rankPaneServices handles it apart from
// the other service numbers.
constexpr int kRankPaneRareGoods = 26;

// Makes a new sprite on each call, because a node can have just one parent. It is added to the
// pane as a row of its own, so the gap between sections is the size of this frame.
engine::CCSprite* rankPaneSpacer() {
    return engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png");
}

// The corner anchor makes the box cover its parent from the origin up, so callers set no position.
// The result can be null when the frame can't be made, and both callers test for that before using
// it.
engine::extension::CCScale9Sprite* rankPaneBox(float width, float height) {
    engine::extension::CCScale9Sprite* box =
        KVEInterfaceBuilder::frameWithInsets("textarea_bg3.png", engine::CCRect(16, 16, 32, 32));
    if (box != nullptr) {
        box->setAnchorPoint(CCPoint(0, 0));
        box->setContentSize(CCSize(width, height));
    }
    return box;
}

// One service icon of a contact card: its frame and hover.
struct RankPaneService {
    std::string icon;
    std::string title;
    // Held as strings and not as pointers, because some texts are formatted on the spot and the
    // temporary is gone before the card reads them.
    std::string text;
};

// Collects the services in the order the card shows them: fillContactCard places the first entry
// nearest the right edge and goes left from there, so moving a block here moves its icon. A
// contact that offers nothing gives an empty list and a card without icons. The data database is
// needed just for the recruit text.
std::vector<RankPaneService> rankPaneServices(const KVEGameContactModel& p, KWGDataDb* dataDb) {
    std::vector<RankPaneService> services;
    if (p.getOfferBuyRumor() >= 1) {
        services.push_back(
            {contactServiceIcon(p.getOfferBuyRumor()), "Service", specialServiceName(p.getOfferBuyRumor())});
    }
    if (p.getOfferDiscount() >= 1) {
        services.push_back(
            {"icon_prop_icon_contact_discount.png", "Discount", specialDiscountName(p.getOfferDiscount())});
    }
    // Tests for the two known values and not for "at least 1", so any other number adds no icon
    // instead of being shown as a universal pardon.
    if (p.getOfferPardon() == 1 || p.getOfferPardon() == 2) {
        services.push_back({"icon_prop_icon_contact_pardon.png",
                            p.getOfferPardon() == 1 ? "Sells Pardons" : "Sells Universal Pardons",
                            "Repair damaged Reputation"});
    }
    // The contact must have a market of its own, and the bonus can then lift it over the limit. A
    // market of 1 with no bonus shows nothing, 1 with a bonus of 1 shows the icon, and 0 with a
    // bonus of 3 still shows nothing.
    if (p.getOfferMarket() >= 1 && p.getOfferMarket() + p.getBlackMarketBonus() >= 2) {
        services.push_back({"icon_prop_icon_contact_blackmarket.png", "Black Market", "Access to enhanced Exchange"});
    }
    if (p.getOfferBuyData() >= 1) {
        services.push_back({"icon_prop_icon_contact_intel.png", "Buy Intel", "Buys Data Records"});
    }
    // Rare goods with no resource set (-1) fall through both branches and add no icon: the second
    // branch excludes this number, so it can't appear there as a plain service without its
    // resource.
    if (p.getOfferService() == kRankPaneRareGoods && p.getRareGoodResource() != -1) {
        services.push_back(
            {contactServiceIcon(kRankPaneRareGoods), "Rare Trade Goods",
             rowFormat("%s (%s)", specialServiceName(kRankPaneRareGoods), resourceName(p.getRareGoodResource()))});
    } else if (p.getOfferService() >= 1 && p.getOfferService() != kRankPaneRareGoods) {
        services.push_back(
            {contactServiceIcon(p.getOfferService()), "Service", specialServiceName(p.getOfferService())});
    }
    if (p.getOfferEdict() >= 1) {
        services.push_back({"icon_prop_icon_contact_edict.png", "Edicts", "Sells Faction Death Warrants"});
    }
    // Either recruit offer is enough, and both share one icon whose text names the kinds.
    if (p.getOfferRecruit() > 0 || p.getSecondRecruitKind() >= 1) {
        services.push_back({"icon_prop_icon_contact_recruit.png", "Recruits",
                            rowFormat("%s Available", p.recruitKindsText(dataDb).c_str())});
    }
    if (p.getOfferPermit() >= 1) {
        services.push_back({"icon_prop_icon_contact_permit.png", "Permits", "Sells Faction Trade Permits"});
    }
    if (p.getOfferRank() >= 1) {
        services.push_back({"icon_prop_icon_contact_rank.png", "Rank", "Sells Faction Promotions"});
    }
    if (p.getOfferMission() >= 1) {
        services.push_back({"icon_prop_icon_contact_mission.png", "Missions", missionKindName(p.getOfferMission())});
    }
    return services;
}

}  // namespace

// The tests run from high to low, so each branch relies on the ones above having failed: 10 gives
// the hopeful text, 0 the neutral one, -19 the watchful one and -20 already the hostile one. All
// five formats take the reputation first and the faction name second; a new text must keep that
// order, since one call fills them all.
std::string KVStatusRankList::reputationSentence(int rep, int factionId) {
    const char* format =
        rep >= 11   ? "With %d Reputation, %s is impressed by our support and is interested in further courting our "
                      "loyalty."
        : rep >= 1  ? "With %d Reputation, %s hopes that we will continue to support their causes within the galaxy, "
                      "but are still leery of our intent."
        : rep == 0  ? "With %d Reputation, we have had very few or no encounters with %s."
        : rep > -20 ? "With %d Reputation, %s is watching us closely to see if we will revert course or become a "
                      "growing threat."
                    : "With %d Reputation, bad blood has been spilt with %s. Their military officers and bounty "
                      "hunters may be unabashedly aggressive. We should consider finding someone within the faction "
                      "who can grant us a pardon.";
    return rowFormat(format, rep, factionName(factionId));
}

KVELinearLayer* KVStatusRankList::buildDetailPane(int index) {
    // A tap on a conflict row opens the pane of the faction above it. The walk stops at row 0 or
    // at a missing row, and the check after it then rejects anything that is not a faction before
    // the selection or the hovers are touched.
    int at = index;
    while (at > 0 && rowAt(at) != nullptr && rowAt(at)->getType() != kRowFaction) --at;
    KVEGenericTableItem* row = rowAt(at);
    if (row == nullptr || row->getType() != kRowFaction) return nullptr;
    // Must come before the parts are built, because conflictBlock adds its hovers to this same
    // layer while the pane is being put together.
    getHoverLayer()->removeHoverGroup(0);
    setSelectedRow(at);
    refreshKeepingOffset();
    // The faction row's first value is a position in the list of ranks, not a faction id; the id
    // is taken from the rank found there.
    KVECharacterRankModel* rank = factionAt(row->getValue1());
    if (rank == nullptr) return nullptr;
    const int faction = rank->getFactionId();
    // Every part gets this one width, so the 30 units of margin are taken off here and nowhere
    // else.
    const float w = getDetailContentSize().width - 30;
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->addNode(paneHeader(faction, w));
    pane->addNode(rankPaneSpacer());
    pane->addNode(label(reputationSentence(rank->getRep(), faction).c_str(), -1, kKVFontBodySmallBlue, w));

    // A faction with conflicts has its conflict row directly below it. Without such a row the
    // whole section is left out, its spacer included.
    KVEGenericTableItem* next = rowAt(at + 1);
    if (next != nullptr && next->getType() == kRowConflict) {
        // The row's value is the position of the faction's first conflict, so the scan can start
        // there and skip the earlier ones. It must still run to the end and test both sides,
        // because the conflicts of other factions lie in between and the faction may be on either
        // side. A position of -1 fails the first test and adds nothing.
        for (int c = next->getValue1(); c >= 0 && m_conflicts != nullptr && c < static_cast<int>(m_conflicts->count());
             ++c) {
            KVEGameConflictModel* conflict = conflictAt(c);
            if (conflict->getFactionId() == faction || conflict->getFactionId2() == faction) {
                pane->addNode(conflictBlock(conflict, faction, w));
            }
        }
        pane->addNode(rankPaneSpacer());
    }
    addBadges(pane, rank, w);
    addRestrictions(pane, rank, w);
    pane->addNode(label(" ", -1, kKVFontModalTitle, w));
    pane->addNode(textBox("Contacts", -1, kKVFontModalTitle, 2, "mapmark_contact.png", w));
    // Reads ids alone, which keeps opening the pane cheap for a faction with many contacts. With
    // no ids the heading stands by itself.
    for (int contact : getGameDb()->readGameContactIdsByFaction(faction, 1)) {
        pane->addNode(contactCard(contact, w));
    }
    getHoverLayer()->setVisible(true);
    return pane;
}

// Fixed at 60 high: the motto sits on the floor and the name 25 above it, both centred on the full
// width. The banner is centred 60 in from the right edge and is left out when there is none.
engine::CCNode* KVStatusRankList::paneHeader(int factionId, float w) {
    engine::CCNode* header = engine::CCNode::create();
    header->setContentSize(CCSize(w, 60));
    engine::CCLabelBMFont* name = label(factionName(factionId), -1, kKVFontModalTitle, w);
    name->setAnchorPoint(CCPoint(0.5f, 0));
    name->setPosition(CCPoint(w / 2, 25));
    header->addChildKeepZ(name);
    engine::CCLabelBMFont* motto =
        label(rowFormat("\"%s\"", factionMotto(factionId)).c_str(), -1, kKVFontBodySmallBlue, w);
    motto->setAnchorPoint(CCPoint(0.5f, 0));
    motto->setPosition(CCPoint(w / 2, 0));
    header->addChildKeepZ(motto);
    if (engine::CCSprite* banner = factionBanner(factionId, false)) {
        banner->setAnchorPoint(CCPoint(0.5f, 0.25f));
        banner->setPosition(CCPoint(w - 60, -10));
        header->addChildKeepZ(banner);
    }
    return header;
}

// The height is not known until the texts have been laid out, since wrapped lines make the block
// grow. The texts are therefore placed first, then the height is set, and the banners, icon and
// background that depend on it follow.
engine::CCNode* KVStatusRankList::conflictBlock(KVEGameConflictModel* conflict, int factionId, float w) {
    const int type = conflict->getConflictType();
    // These two types are worded as factions holding positions, the others as one side winning.
    const bool alliance = type == 5 || type == 6;
    const std::string headline =
        alliance ? KVStatusListParts::leaderText(*conflict, "%s has the stronger position by %d pts",
                                                 "Two Factions each holding a strong position")
                 : standingText(*conflict);
    engine::CCNode* block = engine::CCNode::create();
    // Stacked from the foot: who leads, how long, what it is, its name; a
    // line that wraps pushes the ones above it up.
    engine::CCLabelBMFont* lead = label(headline.c_str(), -1, kKVFontTableTitle, w - 250);
    lead->setAnchorPoint(CCPoint(0, 0));
    lead->setPosition(CCPoint(100, 8));
    block->addChildKeepZ(lead);
    // Counted in turns, the unit formatDuration is given here.
    const int age = getGameData()->getTurn() - conflict->getTurnStarted();
    engine::CCLabelBMFont* lasted =
        label(rowFormat("Has lasted %s", formatDuration(age, false)).c_str(), -1, kKVFontBodySmallBlue, w - 250);
    lasted->setAnchorPoint(CCPoint(0, 0));
    lasted->setPosition(CCPoint(100, 12 + lead->getContentSize().height));
    block->addChildKeepZ(lasted);
    const std::string text =
        conflictTypeText(type, factionShortName(conflict->getFactionId()), factionShortName(conflict->getFactionId2()));
    engine::CCLabelBMFont* about = label(text.c_str(), -1, kKVFontBodySmallWhite, w - 250);
    about->setAnchorPoint(CCPoint(0, 0));
    // The description starts at 80 or higher, so short texts still leave a block of a steady
    // height. With a headline 20 high and a duration 16 high, the duration ends at 48 and 80 wins;
    // a headline wrapped to 60 puts that end at 88, and the description moves to 94.
    const float aboutY = std::max(80.0f, lasted->getPositionY() + lasted->getContentSize().height + 6);
    about->setPosition(CCPoint(100, aboutY));
    block->addChildKeepZ(about);
    const int y1 = static_cast<int>(aboutY + about->getContentSize().height);
    engine::CCLabelBMFont* name = label(conflictTypeName(type), -1, kKVFontModalTitle, w);
    name->setAnchorPoint(CCPoint(0, 0));
    name->setPosition(CCPoint(100, static_cast<float>(y1)));
    block->addChildKeepZ(name);
    const int h = static_cast<int>(static_cast<float>(y1) + name->getContentSize().height);
    block->setContentSize(CCSize(w, static_cast<float>(h)));
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    // The opponent is taken relative to the pane's faction, so that faction is passed first to
    // versusBanners whichever side of the conflict it is stored on.
    const int other = conflict->opponentOf(factionId);
    engine::CCNode* versus = engine::CCNode::create();
    versus->setPosition(CCPoint(w - 150, static_cast<float>(h - 130)));
    versusBanners(versus, CCPoint(0, 0), factionId, other, true, getHoverLayer(), map->getCharacterRank(factionId),
                  map->getCharacterRank(other), map);
    block->addChildKeepZ(versus);
    engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(conflictTypeIcon(type));
    icon->setAnchorPoint(CCPoint(0, 0.5f));
    icon->setPosition(CCPoint(4, static_cast<float>(h / 2)));
    block->addChild(icon, 0, kRankPaneTypeIconTag);
    // Added last but at depth -1, so it is drawn behind the texts. The hover is attached to this
    // box and covers the whole block; without a box there is nothing to attach it to, and the
    // effect lines are not gathered.
    if (engine::extension::CCScale9Sprite* back = rankPaneBox(w - 4, static_cast<float>(h))) {
        block->addChildWithZ(back, -1);
        engine::CCArray* lines = engine::CCArray::create();
        for (const KVEEffectListLine& line : conflictEffectsList(type)) {
            lines->addObject(KVEGenericListItem::create(0, line.text, line.imageName));
        }
        getHoverLayer()->addHover(back,
                                  KVHoverLateBindGenericArray::create(lines, conflictTypeName(type), "", text, 0));
    }
    return block;
}

// Adds to the pane itself instead of returning a node, as the number of rows varies.
void KVStatusRankList::addBadges(KVELinearLayer* pane, KVECharacterRankModel* rank, float w) {
    const int faction = rank->getFactionId();
    // Must stay the exact opposite of the three tests below taken together; otherwise the heading
    // could appear with no badge under it, or a badge could be dropped.
    if (rank->getRank() <= 0 && rank->getEdict() <= 0 && rank->getPermit() < 1) return;
    pane->addNode(label("Charter Badges", -1, kKVFontTableTitle, w));
    if (rank->getRank() >= 1) {
        pane->addNode(textBox(
            rowFormat("Within the %s, we have the standing and privilege of a %s (Rank %d).", factionShortName(faction),
                      factionRankTitle(rank->getRank(), rankTitleStyle(faction)), rank->getRank()),
            -1, kKVFontBodySmallWhite, 3, "icon_contact_rank.png", w - 25));
    }
    if (rank->getPermit() >= 1) {
        pane->addNode(textBox(rowFormat("Our charter bears the stamp and Permit of a %s (Rank %d) for %s, which will "
                                        "be honored within the Exchanges across the galaxy.",
                                        permitName(rank->getPermit()), rank->getPermit(), factionShortName(faction)),
                              -1, kKVFontBodySmallWhite, 3, "icon_contact_permit.png", w - 25));
    }
    if (rank->getEdict() >= 1) {
        pane->addNode(
            textBox(rowFormat("We carry the badge and Edict of a %s (Rank %d) of %s, and have the right to "
                              "mete out martial justice on their behalf, including executing on a death "
                              "warrant.",
                              hunterRankName(rank->getEdict(), faction), rank->getEdict(), factionShortName(faction)),
                    -1, kKVFontBodySmallWhite, 3, "icon_contact_edict.png", w - 25));
    }
    pane->addNode(rankPaneSpacer());
}

// The rules are shown in table order, which is not sorted by reputation.
void KVStatusRankList::addRestrictions(KVELinearLayer* pane, KVECharacterRankModel* rank, float w) {
    const int rep = rank->getRep();
    // -11 is the highest limit in the table, so past this line at least one rule applies and the
    // heading is never left alone. A new rule with a milder limit needs this test moved as well.
    if (rep > -11) return;
    pane->addNode(label("Landing Zone Restrictions", -1, kKVFontTableTitle, w));
    const struct {
        int below;  // applies at this Rep and under
        // The number printed in the text. It is one above the limit because the texts say "less
        // than": a limit of -31 and a text of -30 describe the same whole numbers.
        int threshold;
        const char* icon;
        // Filled with the faction's short name and then the threshold, so each text needs one %s
        // followed by one %d.
        const char* text;
    } rules[] = {
        {-31, -30, "icon_landed_recruit.png",
         "%s officials will prevent any new crew members from signing on to our ship at their spice halls, as our "
         "Reputation is less than %d."},
        {-31, -30, "icon_landed_refuel.png",
         "%s starport officials will deny us the critical right to buy fuel, as our Reputation is less than %d. We "
         "must be sure to have our reliable fuel sources."},
        {-21, -20, "icon_landed_repair.png",
         "%s starport mechanics will refuse to work on our ship and the dockmaster will deny our access to the repair "
         "bays, as our Reputation is less than %d. We must be sure to have our reliable fuel sources."},
        {-11, -10, "icon_landed_upgradeship.png",
         "%s officials will deny us the right to upgrade our ship at their starports, as our Reputation is less than "
         "%d."},
        {-16, -15, "icon_landed_spice.png",
         "The barbarous %s officials will prevent our crew and officers from entering the spice hall, tasting a single "
         "spice beer or having any relaxing planet leave, as our Reputation is less than %d."},
        {-11, -10, "icon_landed_doctor.png",
         "The blackhearted doctors at %s clinics will turn our injured away, as our Reputation is less than %d."},
    };
    for (const auto& rule : rules) {
        // Skips and does not stop, because stricter rules stand before milder ones. At -16 the
        // first three are passed over, and the upgrade, spice hall and doctor rows are shown.
        if (rep > rule.below) continue;
        pane->addNode(textBox(rowFormat(rule.text, factionShortName(rank->getFactionId()), rule.threshold), -1,
                              kKVFontBodySmallWhite, 3, rule.icon, w - 25));
    }
}

// The size is given up front, so the pane can be laid out before any record is read and does not
// shift as cards fill in. The builder runs after this method has returned, which is why the id and
// width are captured by value, and why the list must still exist when a card comes into sight.
engine::CCNode* KVStatusRankList::contactCard(int contactId, float w) {
    const float c = isCompactLayout(-1) ? 40 : 0;
    // A faction may have thousands of known contacts: each is read and its
    // card made once it scrolls into sight.
    return KVLazyNode::create(CCSize(w, 90 + c), [this, contactId, w](engine::CCNode* card) {
        KVEGameContactModel* contact = getGameDb()->readGameContact(contactId);
        // A record with id -1 leaves the card blank, though it keeps its place and height in the
        // pane.
        if (contact->getId() != -1) fillContactCard(card, contact, w);
    });
}

void KVStatusRankList::fillContactCard(engine::CCNode* card, KVEGameContactModel* contact, float w) {
    // Must match the extra height contactCard reserves, or the background would not fit its card.
    const float c = isCompactLayout(-1) ? 40 : 0;
    if (engine::extension::CCScale9Sprite* back = rankPaneBox(w, 90 + c)) card->addChildWithZ(back, -1);
    engine::CCLabelBMFont* text = label(rowFormat("%s\n%d Reputation, %d Influence", contact->fullName().c_str(),
                                                  contact->getContactRep(), contact->getInfluenceScore())
                                            .c_str(),
                                        -1, kKVFontBodySmallWhite, w - 54);
    // In the compact layout the text and banner move up by the extra 40 while the service icons
    // stay at 60. The text goes from 27 to 67, which gives the icons a strip of their own below
    // it.
    text->setPosition(CCPoint(54, 27 + c));
    card->addChildKeepZ(text);
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName(
        rowFormat("small_%s", factionBannerImage(contact->getFactionId())).c_str());
    banner->setAnchorPoint(CCPoint(0, 1));
    banner->setPosition(CCPoint(10, 80 + c));
    card->addChildKeepZ(banner);
    getHoverLayer()->addHover(banner,
                              getHoverLayer()->makeFactionHover(map->getCharacterRank(contact->getFactionId()), map));
    int n = 0;
    for (const RankPaneService& service : rankPaneServices(*contact, getDataDb())) {
        ++n;
        engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(service.icon.c_str());
        icon->setAnchorPoint(CCPoint(0, 1));
        // Steps of 60 from the right edge: the first icon starts at w - 60, the second at w - 120.
        // Nothing limits the count, so a contact with many services reaches further left.
        icon->setPosition(CCPoint(w - 60.0f * static_cast<float>(n), 60));
        card->addChildKeepZ(icon);
        getHoverLayer()->addHover(icon, KVHover::create(service.title, service.text, "", 0, ""));
    }
}

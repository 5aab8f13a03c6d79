// The pane of "Known Contacts": who the contact is, the course buttons and
// the ways to the star atlas and to the contact in person, its services in
// two columns, where it lives, its influence, its known traits, its links
// to other contacts and the missions it has for the captain.
#include <algorithm>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCMenuItem.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/status/KVStatusContactList.h"
#include "game/status/KVStatusListParts.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/ContactServiceTexts.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVMapOverlayDelegate.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// A text box is this much wider than the width it is given (its frame's
// margins): a box that fills the pane is given the pane's width less this.
constexpr float kPaneBoxChrome = 20;
// Where a trait's icon stands in from its box's left side.
constexpr float kTraitIconX = 10;

// The one special service whose box also names a resource and may show a cool down, so
// contactPaneServices keeps it apart from the other services.
constexpr int kContactPaneRareGoods = 26;
constexpr int kContactPaneBarHeight = 50;
constexpr int kContactPaneWaysHeight = 70;

// One service box: its text and icon frame.
struct ContactPaneService {
    std::string text;
    std::string icon;
};

// Turns the contact's offer fields into boxes in a fixed order, which is also the order in which
// addServices deals them out to its two columns. Nothing is drawn here: the zone supplies the caps
// on ranks, the turn supplies the cool down, and a contact with no offers yields an empty list.
std::vector<ContactPaneService> contactPaneServices(const KVEGameContactModel& c, const KVEMapZoneModel& zone, int turn,
                                                    KWGDataDb* dataDb) {
    std::vector<ContactPaneService> out;
    // Ranks, permits, edicts and pardons are listed only for a contact with a faction; one with
    // faction id 0 shows none of them, whatever its offer fields hold. The other services do not
    // ask for a faction.
    const bool faction = c.getFactionId() != 0;
    if (c.getOfferMission() >= 1) {
        out.push_back({missionKindName(c.getOfferMission()), "icon_prop_icon_contact_mission.png"});
    }
    if (c.getOfferRank() >= 1 && faction) {
        // The rank shown is the lower of what the contact offers and three times the zone's
        // military rating: an offer of 10 in a zone rated 2 reads "up to rank 6", while an offer
        // of 4 there stays 4.
        out.push_back(
            {rowFormat("Military Rank (up to rank %d)", std::min(c.getOfferRank(), 3 * zone.getMilitaryRating())),
             "icon_prop_icon_contact_rank.png"});
    }
    if (c.getOfferPermit() >= 1 && faction) {
        // Permits are capped by twice the economic rating, so an offer of 5 reads 5 in a zone
        // rated 3 but 4 in a zone rated 2.
        out.push_back(
            {rowFormat("Trade Permits (up to rank %d)", std::min(c.getOfferPermit(), 2 * zone.getEconRating())),
             "icon_prop_icon_contact_permit.png"});
    }
    // Either recruit field is enough for the box, and a single box covers both, since
    // recruitKindsText words the kinds together.
    if (c.getOfferRecruit() >= 1 || c.getSecondRecruitKind() >= 1) {
        out.push_back(
            {rowFormat("%s Recruits", c.recruitKindsText(dataDb).c_str()), "icon_prop_icon_contact_recruit.png"});
    }
    if (c.getOfferEdict() >= 1 && faction) {
        // Edicts use the military rating as ranks do, but with a factor of two: a rating of 2 caps
        // edicts at 4 where it caps ranks at 6.
        out.push_back({rowFormat("Edicts (up to rank %d)", std::min(c.getOfferEdict(), 2 * zone.getMilitaryRating())),
                       "icon_prop_icon_contact_edict.png"});
    }
    // Rare goods need a known resource. With a resource of -1 this branch is passed over, and the
    // general branch below excludes the same service, so such a contact gets no special service
    // box at all.
    if (c.getOfferService() == kContactPaneRareGoods && c.getRareGoodResource() != -1) {
        const std::string goods = resourceName(c.getRareGoodResource());
        // The used turn is the turn at which the service is free again. At turn 100 with a used
        // turn of 120 the box shows a cool down of 20 turns; once the two are equal the plain text
        // returns.
        if (turn < c.getContactUsedTurn()) {
            out.push_back({rowFormat("%s (%s) [%s cool down]", specialServiceName(kContactPaneRareGoods), goods.c_str(),
                                     formatDuration(c.getContactUsedTurn() - turn, false)),
                           contactServiceIcon(kContactPaneRareGoods)});
        } else {
            out.push_back({rowFormat("%s (%s)", specialServiceName(kContactPaneRareGoods), goods.c_str()),
                           contactServiceIcon(kContactPaneRareGoods)});
        }
    } else if (c.getOfferService() > 0 && c.getOfferService() != kContactPaneRareGoods) {
        out.push_back({specialServiceName(c.getOfferService()), contactServiceIcon(c.getOfferService())});
    }
    // Two separate fields can sell intel and both are read alike: 1 adds the ordinary kind, 2 the
    // scientific kind, and other values add nothing. One contact can therefore show both boxes.
    for (int kind : {c.getOfferBuyData(), c.getSecondBuyData()}) {
        if (kind == 1) out.push_back({"Buy Intel", "icon_prop_icon_contact_intel.png"});
        if (kind == 2) out.push_back({"Buy Scientific Intel", "icon_prop_icon_contact_data_science.png"});
    }
    // The bonus can lift a weak market but cannot create one. An offer of 1 with a bonus of 1
    // reaches 2 and shows the box, an offer of 2 needs no bonus, and an offer of 0 shows nothing
    // even with a bonus of 3.
    if (c.getOfferMarket() >= 1 && c.getOfferMarket() + c.getBlackMarketBonus() >= 2) {
        out.push_back({"Black Market", "icon_prop_icon_contact_blackmarket.png"});
    }
    if (c.getOfferPardon() == 1 && faction) out.push_back({"Sells Pardons", "icon_prop_icon_contact_pardon.png"});
    if (c.getOfferPardon() == 2 && faction) {
        out.push_back({"Sells Universal Pardons", "icon_prop_icon_contact_pardon.png"});
    }
    if (c.getOfferDiscount() >= 1) {
        out.push_back({specialDiscountName(c.getOfferDiscount()), "icon_prop_icon_contact_discount.png"});
    }
    // The second rumor service comes before the first offer here, so its box takes the earlier
    // place in the columns.
    for (int service : {c.getSecondRumorService(), c.getOfferBuyRumor()}) {
        if (service >= 1) out.push_back({specialServiceName(service), contactServiceIcon(service)});
    }
    return out;
}

}  // namespace

KVELinearLayer* KVStatusContactList::buildDetailPane(int index) {
    // Hovers of the previous pane go before the row is looked up, so they are cleared even when
    // there is no contact to show. It must also come before the parts below, which add new hovers
    // for their banners.
    getHoverLayer()->removeHoverGroup(0);
    // contactAt hands back the contact completed, which the parts below depend on: they read its
    // traits and offers without loading them first.
    KVEGameContactModel* c = contactAt(index);
    if (c == nullptr) return nullptr;
    const float p = getDetailContentSize().width;
    KVELinearLayerColumns* pane = KVELinearLayerColumns::create();
    pane->setColumnsWidth(static_cast<int>(p));
    engine::CCNode* header = textBox(c->getDisplayName(), -1, kKVFontModalTitle, 2, "", p - kPaneBoxChrome);
    engine::CCLabelBMFont* who =
        label(rowFormat("%s %s", factionName(c->getFactionId()), c->title().c_str()).c_str(), -1, kKVFontModalTitle, 0);
    // Beside the name while there is room; on a narrow pane, under it.
    const float nameWidth = label(c->getDisplayName().c_str(), -1, kKVFontModalTitle, 0)->getContentSize().width;
    // The room left for the faction and title: the name's width, a 40 margin at the right and a
    // gap of 60 are taken off. On a pane 500 wide a name of 200 leaves 200 and the text goes
    // beside it; a name of 260 leaves 140, under the limit of 150, and it goes below.
    const float room = p - 40 - nameWidth - 60;
    if (room >= 150) {
        fitLabelToWidth(who, room);
        // Anchored by its right edge, the text grows leftwards towards the name, and fitting it to
        // the room beforehand keeps it from reaching the name.
        who->setAnchorPoint(CCPoint(1, 0.5f));
        who->setPosition(CCPoint(p - 40, 30));
        header->addChildWithZ(who, 2);
        pane->addCell(header, 1);
    } else {
        pane->addCell(header, 1);
        fitLabelToWidth(who, p - 20);
        pane->addCell(who, 1);
    }
    pane->addCell(KVStatusListParts::routeBar(*this, p, kContactPaneBarHeight, "Contact"), 1);
    const engine::SEL_MenuHandler atlas = menu_selector(KVStatusContactList::onAtlasTapped);
    const engine::SEL_MenuHandler meet = menu_selector(KVStatusContactList::onMeetTapped);
    // Both bars carry the same atlas button; meeting is offered as a second one only while canMeet
    // holds. The row index goes along with the buttons, and the handlers look the contact up again
    // from it instead of keeping a pointer.
    if (canMeet(*c)) {
        pane->addCell(
            KVStatusListParts::buttonBar(*this, p, kContactPaneWaysHeight,
                                         {{"btn_minigameblue2_left", "btn_text_atlas", 148, atlas, index, "Star Atlas",
                                           "Show this Contact's quadrant on the Star Atlas"},
                                          {"btn_minigameblue2_right", "btn_text_meet", 72, meet, index, "Meet Contact",
                                           "We are landed where this Contact lives: go and meet them"}}),
            1);
    } else {
        pane->addCell(KVStatusListParts::buttonBar(*this, p, kContactPaneWaysHeight,
                                                   {{"btn_minigameblue2_left", "btn_text_atlas", 148, atlas, index,
                                                     "Star Atlas", "Show this Contact's quadrant on the Star Atlas"}}),
                      1);
    }
    addServices(pane, c, p);
    addLocation(pane, c, p);
    pane->addCell(textBox("Influence", -1, kKVFontTableTitle, 2, "", p - kPaneBoxChrome), 1);
    pane->addCell(textBox(rowFormat("Currently %s's Influence among the %s is %d/100.", c->getDisplayName().c_str(),
                                    factionName(c->getFactionId()), c->getInfluenceScore()),
                          -1, kKVFontBodySmallWhite, 3, "icon_prop_influence.png", p - 30),
                  1);
    // The peak is told only when it differs from the current score, so a contact standing at its
    // highest influence does not show the same number twice.
    if (c->getInfluenceScoreMax() != c->getInfluenceScore()) {
        pane->addCell(
            textBox(rowFormat("This Contact's highest obtained Influence score is %d.", c->getInfluenceScoreMax()), -1,
                    kKVFontBodySmallWhite, 3, "icon_prop_influence.png", p - 30),
            1);
    }
    addTraits(pane, c, p);
    addLinks(pane, c, p);
    addMissions(pane, c, p);
    // Shown last, when the parts have registered their hovers.
    getHoverLayer()->setVisible(true);
    return pane;
}

// The parts take the general layer type, but the cast needs the column layer that buildDetailPane
// creates. A caller that passed another kind of layer would break every one of them.
void KVStatusContactList::addServices(KVELinearLayer* layer, KVEGameContactModel* c, float p) {
    auto* pane = static_cast<KVELinearLayerColumns*>(layer);
    pane->addCell(textBox("Services", -1, kKVFontTableTitle, 2, "", p - kPaneBoxChrome), 1);
    KVEMapZoneModel* zone = getGameDb()->readMapZone(c->getMapZoneId());
    // The ratings come from the zone where the contact lives, not from where the captain is, so
    // the caps in the texts hold for the contact's own world.
    const std::vector<ContactPaneService> services =
        contactPaneServices(*c, *zone, getGameData()->getTurn(), getDataDb());
    pane->reset(2);
    // Boxes alternate between the columns: three services land in columns 1, 2 and 1. The column
    // is tracked here, so skipping a service inside the loop without leaving this counter alone
    // would open a gap.
    int column = 1;
    for (const ContactPaneService& service : services) {
        // Half the pane less 50 leaves space for the box's own margins and a gutter: a pane 500
        // wide gives a text width of 200, or 220 with the frame.
        pane->addCell(textBox(service.text, -1, kKVFontBodySmallWhite, 3, service.icon, p * 0.5f - 50), column);
        column = column == 1 ? 2 : 1;
    }
    pane->clear();
}

void KVStatusContactList::addLocation(KVELinearLayer* layer, KVEGameContactModel* c, float p) {
    auto* pane = static_cast<KVELinearLayerColumns*>(layer);
    pane->addCell(textBox("Location", -1, kKVFontTableTitle, 2, "", p - kPaneBoxChrome), 1);
    engine::CCNode* box = engine::CCNode::create();
    box->setContentSize(CCSize(p - kPaneBoxChrome, 90));
    // The frame is optional: if it cannot be made, the box still has its size and its contents,
    // just no background. At depth -1 it lies behind the text and the banner.
    if (engine::extension::CCScale9Sprite* back =
            KVEInterfaceBuilder::frameWithInsets("textarea_bg3.png", engine::CCRect(16, 16, 32, 32))) {
        back->setAnchorPoint(CCPoint(0, 0));
        back->setContentSize(CCSize(p - kPaneBoxChrome, 90));
        box->addChildWithZ(back, -1);
    }
    engine::CCLabelBMFont* where =
        label(rowFormat("%s\n%s", c->residenceText().c_str(), zoneTypeName(c->getZoneType())).c_str(), -1,
              kKVFontBodySmallWhite, p - 60);
    where->setPosition(CCPoint(54, 27));
    box->addChildKeepZ(where);
    engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName(
        rowFormat("small_%s", factionBannerImage(c->getFactionId())).c_str());
    banner->setAnchorPoint(CCPoint(0, 1));
    // Hung by its top left corner at 80 in a box 90 high, the banner keeps a margin of 10 above
    // and to the left, and the text beside it starts at 54.
    banner->setPosition(CCPoint(10, 80));
    box->addChildKeepZ(banner);
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    getHoverLayer()->addHover(banner, getHoverLayer()->makeFactionHover(map->getCharacterRank(c->getFactionId()), map));
    pane->addCell(box, 1);
}

// Gives a box to each trait the captain knows and merely counts the others, so one closing line
// can tell how many are hidden without giving away which they are.
void KVStatusContactList::addTraits(KVELinearLayer* layer, KVEGameContactModel* c, float p) {
    auto* pane = static_cast<KVELinearLayerColumns*>(layer);
    pane->addCell(textBox("Traits", -1, kKVFontTableTitle, 2, "", p - kPaneBoxChrome), 1);
    int unknown = 0;
    engine::CCArray* traits = c->getTraits();
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = dynamic_cast<KVEGameContactTraitModel*>(traits->objectAtIndex(i));
        if (trait == nullptr) continue;
        // Any value other than 1 counts as unknown. The trait's name, icon and description must
        // not be used before this test, or the pane would reveal it.
        if (trait->getCharacterKnows() != 1) {
            ++unknown;
            continue;
        }
        engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(trait->getTraitIcon().c_str());
        // The texts start clear of the icon at the box's left side.
        const float textX = icon != nullptr ? std::max(50.0f, kTraitIconX + icon->getContentSize().width + 8) : 50;
        // The description is made before its box because its wrapped height decides the box's. Its
        // width follows the icon: one 48 wide puts the text at 66, leaving 424 on a pane of 500,
        // while a missing or narrow icon leaves the text at 50.
        engine::CCLabelBMFont* desc = bodyLabel(trait->getTraitDesc(), -1, p - textX - 10);
        // A description higher than 36 takes the taller box, 98 instead of 70. The name and
        // description offsets below depend on the same flag, so a change to one height needs the
        // matching positions changed too.
        const bool tall = desc->getContentSize().height > 36;
        const float h = tall ? 98 : 70;
        engine::CCNode* box = engine::CCNode::create();
        box->setContentSize(CCSize(p - kPaneBoxChrome, h));
        if (engine::extension::CCScale9Sprite* back =
                KVEInterfaceBuilder::frameWithInsets("textarea_bg3.png", engine::CCRect(16, 16, 32, 32))) {
            back->setAnchorPoint(CCPoint(0, 0));
            back->setContentSize(CCSize(p - kPaneBoxChrome, h));
            box->addChildWithZ(back, -1);
        }
        if (icon != nullptr) {
            icon->setAnchorPoint(CCPoint(0, 0.5f));
            icon->setPosition(CCPoint(kTraitIconX, h / 2));
            box->addChildKeepZ(icon);
        }
        engine::CCLabelBMFont* name = label(trait->getName().c_str(), -1, kKVFontWhite, p - textX - 10);
        name->setPosition(CCPoint(textX, tall ? 68 : 40));
        box->addChildKeepZ(name);
        // Anchored at its foot, the description grows upwards from its offset, which is why the
        // name above it moves from 40 to 68 in a tall box.
        desc->setAnchorPoint(CCPoint(0, 0));
        desc->setPosition(CCPoint(textX, tall ? 24 : 10));
        box->addChildKeepZ(desc);
        pane->addCell(box, 1);
    }
    // With nothing hidden the part ends here, and a contact with no traits at all shows the
    // heading alone.
    if (unknown == 0) return;
    const char* word = c->isMale() ? "man" : "woman";
    const std::string text = unknown == 1 ? rowFormat("%s has 1 Trait that is currently unknown. A %s of intrigue.",
                                                      c->getDisplayName().c_str(), word)
                                          : rowFormat("%s has %d Traits that are currently unknown. A %s of intrigue.",
                                                      c->getDisplayName().c_str(), unknown, word);
    pane->addCell(textBox(text, -1, kKVFontBodySmallWhite, 3, "icon_prop_rep.png", p - 20), 1);
}

// Shows both directions of the contact's ties: first its own stance towards others, then theirs
// towards it. The two reads share one layout and differ in heading and verbs, so they run through
// the same loop.
void KVStatusContactList::addLinks(KVELinearLayer* layer, KVEGameContactModel* c, float p) {
    auto* pane = static_cast<KVELinearLayerColumns*>(layer);
    KWGGameDb* db = getGameDb();
    const struct {
        engine::CCArray* links;
        const char* heading;
        const char* against;
        const char* with;
    } groups[] = {
        {db->readGameContactsByLinkScore(c->getId(), -100, 100), "Connections To Other Contacts",
         "Opposes %s %s %s (Rating %d)", "Supports %s %s %s (Rating %d)"},
        {db->readGameContactsByLinkTo(c->getId(), -100, 100), "Connections From Other Contacts",
         "Opposed by %s %s %s (Rating %d)", "Supported by %s %s %s (Rating %d)"},
    };
    for (const auto& group : groups) {
        // A direction without links is left out together with its heading, so a contact with no
        // ties adds nothing to the pane.
        if (group.links == nullptr || group.links->count() == 0) continue;
        pane->addCell(textBox(group.heading, -1, kKVFontTableTitle, 2, "", p - kPaneBoxChrome), 1);
        for (unsigned int i = 0; i < group.links->count(); ++i) {
            auto* other = static_cast<KVEGameContactModel*>(group.links->objectAtIndex(i));
            // A score of 0 falls on the opposing side: 0 and -35 read "Opposes", 1 and 35 read
            // "Supports". The wording and the icon both follow this flag and so cannot disagree.
            const bool opposes = other->getLinkScore() < 1;
            // The arguments follow the order shared by all four wordings: faction, title, name,
            // then the rating. A new wording must keep that order, because the format is picked at
            // run time.
            const std::string text =
                rowFormat(opposes ? group.against : group.with, factionName(other->getFactionId()),
                          other->title().c_str(), other->getDisplayName().c_str(), other->getLinkScore());
            pane->addCell(
                textAreaTwoIcons(text, -1, kKVFontBodySmallWhite, 3,
                                 opposes ? "icon_prop_influence_bad.png" : "icon_prop_influence.png",
                                 other->getCharacterKnows() == 1 ? "icon_prop_seen.png" : "", p - kPaneBoxChrome),
                1);
        }
    }
}

void KVStatusContactList::addMissions(KVELinearLayer* layer, KVEGameContactModel* c, float p) {
    auto* pane = static_cast<KVELinearLayerColumns*>(layer);
    KWGGameDb* db = getGameDb();
    engine::CCArray* steps = db->readGameMissionStepsByContact(c->getId(), 2);
    // The heading waits until there is at least one step, so a contact without missions shows no
    // empty part.
    if (steps == nullptr || steps->count() == 0) return;
    pane->addCell(textBox("Missions", -1, kKVFontTableTitle, 2, "", p - kPaneBoxChrome), 1);
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    // The boxes follow steps, not missions: two steps of one mission with this contact give two
    // boxes with the same title and banner, and different step texts.
    for (unsigned int i = 0; i < steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        KVEGameMissionModel* mission = db->readGameMission(step->getMissionId());
        engine::CCNode* box = engine::CCNode::create();
        box->setContentSize(CCSize(p - kPaneBoxChrome, 100));
        if (engine::extension::CCScale9Sprite* back =
                KVEInterfaceBuilder::frameWithInsets("textarea_bg3.png", engine::CCRect(16, 16, 32, 32))) {
            back->setAnchorPoint(CCPoint(0, 0));
            back->setContentSize(CCSize(p - kPaneBoxChrome, 100));
            box->addChildWithZ(back, -1);
        }
        engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName(
            rowFormat("small_%s", factionBannerImage(mission->getFactionId())).c_str());
        banner->setAnchorPoint(CCPoint(0, 1));
        banner->setPosition(CCPoint(10, 90));
        box->addChildKeepZ(banner);
        getHoverLayer()->addHover(
            banner, getHoverLayer()->makeFactionHover(map->getCharacterRank(mission->getFactionId()), map));
        engine::CCLabelBMFont* title = label(mission->getMissionTitle().c_str(), -1, kKVFontBodySmallWhite, 0);
        title->setAnchorPoint(CCPoint(0, 1));
        title->setPosition(CCPoint(64, 90));
        // The title starts at 64, so a width of the pane less 74 ends it 10 short of the pane's
        // width: on a pane of 500 it may take 426 and is fitted to that.
        fitLabelToWidth(title, p - 74);
        box->addChildKeepZ(title);
        engine::CCLabelBMFont* what = label(step->getStepTitle().c_str(), -1, kKVFontBodySmallBlue, p - p / 3);
        what->setAnchorPoint(CCPoint(0, 1));
        what->setPosition(CCPoint(96, 70));
        box->addChildKeepZ(what);
        // One icon at most, by precedence: a mission that needs both a guest and a package shows
        // the passenger. A mission that needs none of the three leaves the pointer null and the
        // corner empty.
        const char* prop = mission->getRequiresGuest() > 0      ? "icon_prop_mission_passenger.png"
                           : mission->getRequiresPrisoner() > 0 ? "icon_prop_mission_prisoner.png"
                           : mission->getRequiresPackage() >= 1 ? "icon_prop_mission_package.png"
                                                                : nullptr;
        if (prop != nullptr) {
            engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(prop);
            icon->setAnchorPoint(CCPoint(0, 0));
            icon->setScale(0.5f);
            icon->setPosition(CCPoint(40, 10));
            box->addChildKeepZ(icon);
        }
        pane->addCell(box, 1);
    }
}

// ---- The ways on

bool KVStatusContactList::canMeet(const KVEGameContactModel& contact) {
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    // The contact must live exactly where we are landed. The test against -1 matters because a
    // contact without a zone would otherwise match a landed zone id that is also -1. The zone hub
    // must be set as well, since the meeting screen is given it.
    return m_zoneDelegate != nullptr && contact.getMapZoneId() != -1 &&
           map->getLandedZoneId() == contact.getMapZoneId();
}

void KVStatusContactList::onAtlasTapped(engine::CCObject* sender) {
    auto* value = dynamic_cast<engine::CCInteger*>(static_cast<engine::CCMenuItem*>(sender)->getUserObject());
    KVEGameContactModel* c = value != nullptr ? contactAt(value->getValue()) : nullptr;
    // The parent is fetched before anything changes, since the list loses it on removal and the
    // atlas has to be added to it.
    engine::CCNode* parent = getParent();
    if (c == nullptr || parent == nullptr) return;
    playSfx1();
    KVScreenArgs args;
    args.regionMap = static_cast<KVRegionMap*>(getRegionMap());
    args.zoneDelegate = m_zoneDelegate;
    args.id = c->getQuadId();
    args.mode = getMode();
    args.caller = dynamic_cast<engine::CCNode*>(getOverlayDelegate());
    engine::CCNode* atlas = KVScreens::make(KVScreenId::WorldList, args);
    // Without an atlas the list simply stays. The replacement must exist before this list is taken
    // down, or the captain would be left with neither.
    if (atlas == nullptr) return;
    // The atlas takes this list's place over the same host, which stays in
    // its overlay state and hears of the atlas closing instead.
    if (auto* list = dynamic_cast<KVLayerHalfTableBase*>(atlas)) list->setOverlayDelegate(getOverlayDelegate());
    // The atlas takes over the list's depth and tag, so it is drawn at the same level and whoever
    // looks the overlay up by tag finds the atlas.
    parent->addChild(atlas, getZOrder(), getTag());
    // Removal may drop the last reference while this method is still running. The extra reference
    // keeps the list alive past it, and the autorelease gives that reference back later instead of
    // deleting the list at once.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

void KVStatusContactList::onMeetTapped(engine::CCObject* sender) {
    auto* value = dynamic_cast<engine::CCInteger*>(static_cast<engine::CCMenuItem*>(sender)->getUserObject());
    KVEGameContactModel* c = value != nullptr ? contactAt(value->getValue()) : nullptr;
    // Asked again at the tap, because the pane may have been built before the landing zone
    // changed; the button alone does not prove that the meeting is still possible.
    if (c == nullptr || !canMeet(*c)) return;
    KVScreenArgs args;
    args.regionMap = static_cast<KVRegionMap*>(getRegionMap());
    args.zoneDelegate = m_zoneDelegate;
    args.id = c->getId();
    // Everything the next screen needs is gathered before close(), as the parent and the contact
    // are reached through this list.
    args.caller = getParent();
    // Held across close() for the same reason as in onAtlasTapped: the list must outlive its own
    // closing until the contact's screen has been opened.
    retain();
    close();
    KVScreens::open(KVScreenId::ContactDetails, args);
    autorelease();
}

/*
 * Turns a contact's offer fields and the screen's inputs into an ordered list of service tiles,
 * and words the small line under a tile. The list is filled front to back and not sorted
 * afterwards, so the order of the pushes in build is the order on the grid. Grade and special
 * tiles come from helpers that append to the same vector. A tile's count means missions for one
 * kind and credits for the grades, and subtitle reads it back by kind.
 */
#include "game/contacts/KVContactTileList.h"

#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "models/KVEGameContactModel.h"
#include "models/RowText.h"
#include "rules/ContactServiceTexts.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

constexpr int kTilesNoFaction = 0;
constexpr int kTilesXenoFaction = 10;
constexpr int kTilesIndependents = 11;
constexpr int kTilesCourtFaction = 12;
// Matched against the story contact id, unlike the four values above, which are faction ids.
constexpr int kTilesCourtStoryContact = 5001;

// Leaves value at its default of -1, so a caller that needs an id in it has to set it afterwards,
// as the story tile does. The count stays 0 unless given, which keeps the subtitle empty for plain
// services.
KVContactTile tilesMake(int kind, std::string title, std::string text, const char* icon, int count = 0) {
    KVContactTile tile;
    tile.kind = kind;
    tile.title = std::move(title);
    tile.text = std::move(text);
    tile.icon = icon;
    tile.count = count;
    return tile;
}

}  // namespace

std::vector<KVContactTile> KVContactTileList::build(const KVContactTileInputs& in) {
    std::vector<KVContactTile> tiles;
    KVEGameContactModel* contact = in.contact;
    if (in.storyBlockId > 0) {
        KVContactTile story =
            tilesMake(KVContactServiceStory, in.storyBlockName,
                      rowFormat("Hear what %s wants of you and carry the story on", contact->getDisplayName().c_str()),
                      "icon_contact_story.png");
        story.value = in.storyBlockId;
        tiles.push_back(story);
    }
    tiles.push_back(
        tilesMake(KVContactServiceKnownDetails, "Known Details",
                  rowFormat("Review %s's known background, traits and relationships", contact->fullName().c_str()),
                  "icon_contact_details.png"));
    // Any one of the three is enough. A contact with a mission goal but nothing on offer still
    // gets the tile, with a count of 0 and so no subtitle.
    if (contact->getOfferMission() > 0 || in.missionsOffered > 0 || contact->getMissionGoalId() > 0) {
        tiles.push_back(tilesMake(
            KVContactServiceMissions,
            contact->getStoryContactId() == kTilesCourtStoryContact ? "Court Missions" : "Missions",
            rowFormat("Missions to faraway places will gain Rep and grow the %s's Influence", contact->title().c_str()),
            "icon_contact_mission.png", in.missionsOffered));
    }
    addGrades(in, tiles);
    const int faction = contact->getFactionId();
    // The bonus can lift a market but not create one: an offer of 1 with a bonus of 1 reaches 2
    // and shows the tile, 1 with no bonus does not, and an offer of 0 fails whatever the bonus is.
    if (contact->getOfferMarket() >= 1 && contact->getOfferMarket() + contact->getBlackMarketBonus() >= 2) {
        tiles.push_back(tilesMake(KVContactServiceBlackMarket, "Black Market",
                                  "Access illegal trading house to sell low legality goods",
                                  "icon_contact_blackmarket.png"));
    }
    // Both fields go through the same mapping, so 1 in the first and 2 in the second gives the
    // records tile followed by the science tile.
    addIntel(contact->getOfferBuyData(), tiles);
    addIntel(contact->getSecondBuyData(), tiles);
    if (contact->getOfferPardon() > 0 && faction != kTilesNoFaction) {
        // A value of 1 limits the pardon to the contact's own faction; any higher value is the
        // universal one. Faction 0 gets neither.
        const bool own = contact->getOfferPardon() == 1;
        tiles.push_back(tilesMake(
            KVContactServicePardon, own ? "Pardon" : "Universal Pardon",
            own ? rowFormat("Credits can buy forgiveness and absolve negative Rep with %s", factionShortName(faction))
                : std::string("A universal pardon can broker forgiveness for negative Rep with any faction, but only "
                              "once per faction"),
            "icon_contact_pardon.png"));
    }
    if ((contact->getOfferRecruit() > 0 || contact->getSecondRecruitKind() > 0) && faction != kTilesXenoFaction) {
        tiles.push_back(
            tilesMake(KVContactServiceRecruit, "Recruit",
                      rowFormat("Hire a new %s to come aboard as either an officer or crew", in.recruitKinds.c_str()),
                      "icon_contact_recruit.png"));
    }
    if (contact->getOfferDiscount() > 0) {
        tiles.push_back(tilesMake(KVContactServiceDiscount, specialDiscountName(contact->getOfferDiscount()),
                                  "Gain access to reduced price for services in this landing zone",
                                  "icon_contact_discount.png"));
    }
    addSpecials(in, tiles);
    return tiles;
}

// Rank, permit and edict, each priced at the grade above the one held.
void KVContactTileList::addGrades(const KVContactTileInputs& in, std::vector<KVContactTile>& tiles) {
    // The three grades share the no-faction test (0 and 11) but differ in their further
    // exclusions. Faction 10 can show permit and edict but no rank, while faction 12 can show rank
    // and edict but no permit.
    KVEGameContactModel* contact = in.contact;
    const KVContactServiceLevels& levels = *in.levels;
    const int faction = contact->getFactionId();
    const bool noFaction = faction == kTilesNoFaction || faction == kTilesIndependents;
    if (contact->getOfferRank() > 0 && !noFaction && faction != kTilesXenoFaction) {
        // The offer field decides whether the tile appears; the level held only sets its price.
        // Holding level 2 puts the credit cost of level 3 into count, which subtitle then prints.
        const int next = levels.currentLevel(KVContactServiceRank) + 1;
        tiles.push_back(
            tilesMake(KVContactServiceRank, "Promote Rank",
                      rowFormat("Climb the %s military hierarchy and get the perks", factionShortName(faction)),
                      "icon_contact_rank.png", levels.creditCost(KVContactServiceRank, next)));
    }
    if (contact->getOfferPermit() > 0 && !noFaction && faction != kTilesCourtFaction) {
        const int next = levels.currentLevel(KVContactServicePermit) + 1;
        tiles.push_back(tilesMake(KVContactServicePermit, "Trade Permit",
                                  rowFormat("Gain the legal right to trade more restricted goods within %s Exchanges",
                                            factionShortName(faction)),
                                  "icon_contact_permit.png", levels.creditCost(KVContactServicePermit, next)));
    }
    if (contact->getOfferEdict() > 0 && !noFaction) {
        const int next = levels.currentLevel(KVContactServiceEdict) + 1;
        tiles.push_back(tilesMake(KVContactServiceEdict, "Edict",
                                  rowFormat("A Death Warrant gives you the legal right to capture and kill for %s",
                                            factionShortName(faction)),
                                  "icon_contact_edict.png", levels.creditCost(KVContactServiceEdict, next)));
    }
}

// Kinds other than 1 and 2 add nothing, so an unset field of 0 can be passed in without a check.
void KVContactTileList::addIntel(int kind, std::vector<KVContactTile>& tiles) {
    if (kind == 1) {
        tiles.push_back(tilesMake(KVContactServiceSellIntel, "Sell Intel Records",
                                  "Trading in intel is profitable, but worth more in Rep and Influence than Credits",
                                  "icon_contact_intel.png"));
    } else if (kind == 2) {
        tiles.push_back(tilesMake(
            KVContactServiceSellScience, "Sell Scientific Intel",
            "Trading in scientific discoveries is highly profitable and garners some Rep and Influence as well",
            "icon_contact_intel_science.png"));
    }
}

// The one id serves as tile kind and as key for name, blurb and icon, so the contact's service and
// rumor fields must hold KVContactService ids.
KVContactTile KVContactTileList::special(int kind) {
    return tilesMake(kind, specialServiceName(kind), specialServiceBlurb(kind, false), contactOptionIcon(kind));
}

// The contact's special service (rare goods only where the quadrant has a
// rare resource, and then alone), a second one, the rumor service and a
// trait's service.
void KVContactTileList::addSpecials(const KVContactTileInputs& in, std::vector<KVContactTile>& tiles) {
    KVEGameContactModel* contact = in.contact;
    const int service = contact->getOfferService();
    // Rare goods take this branch even when the quadrant has none, so the second service is not
    // looked at in either case.
    if (service == KVContactServiceRareGoods) {
        if (in.quadrantHasRareGoods) tiles.push_back(special(service));
    } else if (service > 0) {
        tiles.push_back(special(service));
        // Nested under the first service on purpose of the rule: a second service is shown only
        // beside a first one that is not rare goods.
        if (contact->getSecondService() > 0) tiles.push_back(special(contact->getSecondService()));
    }
    // The rumor services stand outside the branches above and appear whatever the special service
    // is.
    if (contact->getOfferBuyRumor() > 0) tiles.push_back(special(contact->getOfferBuyRumor()));
    if (contact->getSecondRumorService() > 0) tiles.push_back(special(contact->getSecondRumorService()));
}

std::string KVContactTileList::subtitle(const KVContactTile& tile) {
    if (tile.kind == KVContactServiceStory) return "(Narrative)";
    if (tile.kind == KVContactServiceMissions) {
        if (tile.count == 0) return "";
        return tile.count == 1 ? "1 Mission Offered" : rowFormat("%d Missions Offered", tile.count);
    }
    // Reached by every kind other than story and missions, so a non-zero count on any of them
    // reads as a price. A new tile that needs a number of another meaning needs its own case
    // before this line.
    if (tile.count >= 1) return rowFormat("Next Rank costs %s", formatMoney(tile.count));
    return "";
}

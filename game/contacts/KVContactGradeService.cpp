/*
 * Sells a captain the next grade of military rank, edict or trade permit through a contact, with
 * one flow for all three and a table for what differs. offer is the centre: it works out the next
 * grade's price, costs and state, and either the text of a refusal or a positive sheet id.
 * showPanel draws that offer and leaves the talent behind it on the screen; refuse and applyTalent
 * price it again with that talent. buy makes no check of its own, so refuse has to be asked first.
 * It then spends the talent, pays, raises the grade, moves the turn, writes the log and saves.
 */
#include "game/contacts/KVContactGradeService.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/contacts/KVContactPaneRow.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/StandingTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

namespace {

// A talent of this kind also lowers a permit's Personal Rep cost.
constexpr int kGradePermitRepTalent = 50;
// Dims the icon of the standing row while the captain holds grade 0.
constexpr int kGradeHeldIconOpacity = 92;

// One row of the benefits list under the offer, printed by addBenefits in the order of its array.
struct GradeBenefit {
    const char* icon;
    const char* text;
};

// What differs between the three services.
struct GradeKind {
    // The key that gradeKind searches by.
    int service;
    // The action type a talent must have to lower this service's price. showPanel asks the
    // database for it, and offer and applyTalent test it again because the talent on the screen
    // may belong to another service.
    int talentAction;
    int floorTurn;  // the turn rises to at least this, then by step
    // Added after the floor is applied. All three rows end at turn 35 or later: 33 + 2 for a rank,
    // 34 + 1 for an edict or a permit.
    int turnStep;
    // The entry type under which writeLog files the purchase in the captain's log.
    int logType;
    const char* paneTitle;
    const char* standingIcon;
    const char* benefitsHeading;
    const char* talentText;  // (member, talent, discount)
    const char* hudText;     // (discount)
    // Takes the faction's name, then the contact's name, both as strings.
    const char* lackEffectiveRep;
    // Takes the contact's name, then the contact's title.
    const char* lackInfluence;
    // Takes the contact's name, then the reputation cost as a number, already lowered by a talent
    // where one applies.
    const char* lackPersonalRep;
    // Shown as it stands without formatting, so it can hold no placeholders.
    const char* lackCredits;
};

// The values follow the field order of GradeKind, and the placeholders in each text must keep the
// order and types that offer and applyTalent pass. The first row is also what gradeKind returns
// for a service it does not find.
const GradeKind kGradeKinds[] = {
    {KVContactServiceRank, 31, 33, 2, 7, "Military Promotion", "icon_contact_rank.png", "Rank Benefits",
     "%s's %s Talent has reduced the offer price for this Rank by %d%%.",
     "Gained a %d%% discount on buying a Military Rank.",
     "Our Effective Reputation is too low to warrant a new military promotion. We must further impress either %s or "
     "%s to gain access to higher ranks.",
     "%s lacks the Influence required to further sponsoring a Kelvari for military promotion. We can help the %s gain "
     "Influence through Missions or taking action in local Conflicts.",
     "%s expects reciprocity for sponsoring a Captain for a military promotion, which would burn %d Personal "
     "Reputation. We can improve our Reputation through Missions or taking action in Conflicts.",
     "We lack the Credits required to purchase this rank and title."},
    {KVContactServiceEdict, 33, 34, 1, 5, "Carry Faction Edict", "icon_contact_edict.png", "Edict Benefits",
     "%s's %s Talent has reduced the offer price for this Edict by %d%%.",
     "Gained a %d%% discount on buying a death warrant Edict.",
     "Our Effective Reputation is too low to allow for a more powerful edict. We must further impress either %s or %s "
     "to gain access to higher ranks.",
     "%s lacks the Influence required to further sponsoring a Kelvari to carry an edict. We can help the %s gain "
     "Influence through Missions or taking action in local Conflicts.",
     "%s expects reciprocity for sponsoring a Captain to carry an edict, which would burn %d Personal Reputation. We "
     "can improve our Reputation through Missions or taking action in Conflicts.",
     "We lack the Credits required to purchase this higher rank of edict."},
    {KVContactServicePermit, 32, 34, 1, 6, "License Trade Permit", "icon_contact_permit.png", "Trade Permit Benefits",
     "%s's %s Talent has reduced the offer price for this Trade Permit by %d%%.",
     "Gained a %d%% discount on Trade Permit",
     "Our Effective Reputation is too low to justify additional trade permits. We must further impress either %s or "
     "%s to gain access to higher ranks.",
     "%s lacks the Influence required to further sponsoring a Kelvari for additional trade permits. We can help the "
     "%s gain Influence through Missions or taking action in local Conflicts.",
     "%s expects reciprocity for sponsoring a Captain for a trade permit, which would burn %d Personal Reputation. We "
     "can improve our Reputation through Missions or taking action in Conflicts.",
     "We lack the Credits required to purchase this more powerful trade permit."},
};

// Plain text, shown in full whatever grade is held. The grades and percentages are written into
// the sentences and tied to no constant, so a change to such a rule needs a change here. These
// texts do not go through rowFormat, so a percent sign is written once, not twice as in
// kGradeKinds.
const GradeBenefit kRankBenefits[] = {
    {"icon_prop_missions.png",
     "Each grade of Rank adds +2% bonus to the contract price of missions offered by faction Contacts. Some "
     "less-than-legal Contacts, such as Smugglers, do not honor Rank bonuses."},
    {"icon_prop_starport.png",
     "Carrying Rank 1 or higher, we can buy a new ship in a faction starport and place it into dry dock."},
    {"icon_prop_smallcraft.png",
     "Carrying Rank 1 or higher, we can buy a new craft to dock in our launch bays and hangers in a faction starport. "
     "More powerful craft will require higher Rank."},
    {"icon_prop_population.png",
     "Carrying Rank 2 or higher, any Military Officer, Soldier, Pistoleer or Swordsman recruited from Contacts or the "
     "Spice Hall gain +1 bonus level. At Rank 5 or higher, these recruits gain +2 bonus levels."},
    {"icon_prop_shipdanger.png",
     "Carrying Rank 3 or higher, Military Officer captains of this faction will ignore local quadrant Reputation "
     "during encounters in the void."},
    {"icon_prop_starport.png",
     "Carrying Rank 4 or higher, we may purchase faction-specific ships at the starport and place them into dry "
     "dock."},
    {"icon_prop_military.png",
     "Carrying Rank 5 or higher, we may capture a Prize Ship from Pirates, Zealots, Military Officers or Bounty "
     "Hunters during a Solar War with a Prize Ship Talent."},
    {"icon_prop_military.png",
     "Carrying Rank 5 or higher, we may capture a Prize Ship from Pirates, Merchants or Smugglers during a Trade War "
     "with a Prize Ship Talent."},
    {"icon_prop_rank.png",
     "Carrying Rank 13 or higher, any transgression that causes -2 Reputation loss or more with the faction may also "
     "cause a loss of one grade of Rank. If our Reputation with the faction falls below 0, we stand to lose any and "
     "all Rank grades if we continue to cross them. Above 100 Rep, only a Reputation loss of -4 or more can cost us "
     "Rank."},
    {"icon_prop_rank.png", "Carrying Rank 13 or higher, all Recruits from this Contact gain +1 bonus level."},
};

const GradeBenefit kEdictBenefits[] = {
    {"icon_prop_missions.png",
     "Carrying Edict 1 or higher, we will be able to accept missions to serve capture or death warrants. Each grade "
     "of Edict adds +10% bonus to the mission reward for such missions."},
    {"icon_prop_population.png",
     "Carrying Edict 1 or higher, Bounty Hunters of that faction will be less hostile when encountered in the void."},
    {"icon_prop_military.png",
     "Carrying Edict 1 or higher, we may capture a Prize Ship from Spies or Zealots during a Spy War with a Prize "
     "Ship Talent."},
    {"icon_prop_population.png",
     "Carrying Edict 2 or higher, any Bounty Hunters, Snipers or Assassins recruited from Contacts gain +1 bonus "
     "level. At Edict 5 or higher, these recruits gain +2 bonus levels."},
    {"icon_prop_shipdanger.png",
     "Carrying Edict 3 or higher, we can submit to inspection during a ship encounter and the enemy captain will "
     "call off the inspection once our Edict is shown."},
    {"icon_prop_edict.png",
     "Carrying Edict 5 or higher, any transgression that causes -4 Reputation loss or more with the faction may also "
     "cause a loss of one grade of Edict. If our Reputation with the faction falls below 0, we stand to lose any and "
     "all Edict grades if we continue to cross them.  Above 100 Rep, only a Reputation loss of -5 or more can cost "
     "us an Edict."},
};

const GradeBenefit kPermitBenefits[] = {
    {"icon_prop_trade.png",
     "Each grade of Permit enables trade of cargo types that are permit restricted. These types of resources are more "
     "expensive and can increase profits."},
    {"icon_prop_shipdanger.png",
     "In ship encounters, resources for which we have valid Permits will not be confiscated."},
    {"icon_prop_shipdanger.png",
     "When encountering pirates, carrying a Permit 2 or above with their faction will prevent them from looting any "
     "cargo from our hold."},
    {"icon_prop_rep.png",
     "During a Trade Alliance, factions will honor each other's Trade Permits up to grade 3. If you have a Permit "
     "with one of the factions in the Trade Alliance, the other faction will honor it in their exchange and ship "
     "encounters."},
    {"icon_prop_spice.png",
     "When carrying a Permit 1 or higher, more rounds of spice will be available in the hall for your crew."},
    {"icon_prop_population.png",
     "If we carry a Permit 2 or higher, any Merchants, Diplomats or Smugglers recruited from Contacts or the Spice "
     "Hall gain +1 bonus level. At Permit 4, these recruits gain +2 bonus levels."},
    {"icon_prop_permit.png",
     "At Permit 4, any transgression that causes -3 Reputation loss or more with the faction may also cause a loss of "
     "one grade of Permit. If our Reputation with the faction falls below -10, we stand to lose any and all Permits "
     "grades if we continue to cross them.  Above 100 Rep, only a Reputation loss of -4 or more can cost us our "
     "Permit."},
    {"icon_prop_missions.png",
     "Carrying a Trade Permit of any grade will increase the challenge and payment of missions offered by Contacts "
     "who give Commercial Missions."},
};

// Returns a reference into the static table, so it stays valid and is never null. An unknown
// service gets the rank row, whereas gradeHeld and gradeRaise treat one as a permit; callers
// should pass only services that handles accepts.
const GradeKind& gradeKind(int service) {
    for (const GradeKind& kind : kGradeKinds) {
        if (kind.service == service) return kind;
    }
    return kGradeKinds[0];
}

// The single place that maps a service to its grade in the rank model. gradeRaise must use the
// same mapping, or a purchase would read one grade and raise another.
int gradeHeld(KVECharacterRankModel* rank, int service) {
    if (service == KVContactServiceRank) return rank->getRank();
    return service == KVContactServiceEdict ? rank->getEdict() : rank->getPermit();
}

// Sets the grade to the value given, not up by one, and only in the model; buy writes the row
// afterwards.
void gradeRaise(KVECharacterRankModel* rank, int service, int grade) {
    if (service == KVContactServiceRank) {
        rank->setRank(grade);
    } else if (service == KVContactServiceEdict) {
        rank->setEdict(grade);
    } else {
        rank->setPermit(grade);
    }
}

// What the captain holds now, in the contact's words.
std::string gradeStandingText(int service, KVECharacterRankModel* rank, KVEGameContactModel* contact) {
    // Grade 0 has its own sentence in each branch, so the title lookups are reached only with a
    // grade that is held.
    const int held = gradeHeld(rank, service);
    const char* faction = factionName(rank->getFactionId());
    if (service == KVContactServiceEdict) {
        if (held == 0) return rowFormat("I currently hold no Edict with %s.", faction);
        return rowFormat("I am currently carrying an %s Edict and am known as a %s (%d Rank).", faction,
                         hunterRankName(held, contact->getFactionId()), held);
    }
    if (service == KVContactServicePermit) {
        if (held == 0) return rowFormat("We currently hold no Permit with %s.", faction);
        return rowFormat("We currently hold a %s Permit (Rank %d) with %s.", permitName(held), held, faction);
    }
    if (held == 0) return rowFormat("I currently hold no Rank in the %s military.", faction);
    return rowFormat("I am known as a %s (Rank %d) within the %s military.",
                     factionRankTitle(held, rankTitleStyle(rank->getFactionId())), held, faction);
}

}  // namespace

bool KVContactGradeService::handles(int service) {
    return service == KVContactServiceRank || service == KVContactServiceEdict || service == KVContactServicePermit;
}

// Null when the map has no ship sprite or the talent's owner is not found among the crew. offer
// accepts that and prices the talent without a member's skill.
KVEGameCharacterModel* KVContactGradeService::talentHolder(KVETalentModel* talent) const {
    KVMapShipSprite* ship = m_screen.m_map->getShipSprite();
    return ship != nullptr ? ship->findCrewMember(talent->getGameCharacterId()) : nullptr;
}

// The notes (a grade beyond reach: no sheet) by service and state.
std::string KVContactGradeService::note(int service, int state, int held) const {
    // Called for the three states that no payment or effort with this contact can change. In each
    // service's part the last return stands for the contact's own limit, KVLevelBeyondContact.
    KVZoneContactDetails& screen = m_screen;
    KVEGameContactModel* contact = screen.getContact();
    const std::string name = contact->getDisplayName();
    const std::string title = contact->title();
    const int rankFaction = screen.getFactionRank()->getFactionId();
    // The screen may have no zone delegate; the notes then show an empty name and a rating of 0
    // instead of failing.
    KVEMapZoneModel* zone = screen.m_zoneDelegate != nullptr ? screen.m_zoneDelegate->getZone() : nullptr;
    const std::string zoneName = zone != nullptr ? zone->getName() : std::string();
    const int military = zone != nullptr ? zone->getMilitaryRating() : 0;
    if (service == KVContactServiceRank) {
        if (state == KVLevelAboveMax) {
            return rowFormat(
                "We already hold the most prestigious military title that any faction will bestow upon a Kelvari "
                "Captain: %s (Rank %d).",
                factionRankTitle(held, rankTitleStyle(rankFaction)), held);
        }
        if (state == KVLevelBeyondZone) {
            return rowFormat(
                "The military officers here at %s lack the military standing (%d Military Rating) to bestow higher "
                "Rank upon a Kelvari. We must seek a world with a stronger military presence.",
                zoneName.c_str(), military);
        }
        return rowFormat(
            "The %s's right to sponsor Vedurari within the military has limitations. %s will never be able to offer "
            "more military promotions and titles.",
            title.c_str(), name.c_str());
    }
    if (service == KVContactServiceEdict) {
        if (state == KVLevelAboveMax) {
            return "We already hold the most powerful edict that any faction can bestow upon a Kelvari Captain.";
        }
        if (state == KVLevelBeyondZone) {
            return rowFormat(
                "The military officers here at %s lack the military standing (%d Military Rating) to bestow a more "
                "powerful edict upon a Captain. We must seek a world with a stronger military presence.",
                zoneName.c_str(), military);
        }
        return rowFormat("The %s's right to sponsor a Kelvari has limitations. %s can offer no more powerful edicts.",
                         title.c_str(), name.c_str());
    }
    if (state == KVLevelAboveMax) {
        return rowFormat(
            "We hold the most advantageous trading Permit that any Exchange will accept from a Kelvari Captain, that "
            "of a %s Permit (Rank %d)",
            permitName(held), held);
    }
    // With grade 2 held the grade on offer is 3, and the note says that 6 is required.
    if (state == KVLevelBeyondZone) {
        // The second number is the economy the offered grade would need.
        return rowFormat(
            "The Merchant General who officiates over the Exchange here in %s lacks the economic clout to license more "
            "powerful trading Permits to Kelvari. We must seek a world with a more robust economy (%d Economy, "
            "requires %d).",
            zoneName.c_str(), zone != nullptr ? zone->getEconRating() : 0, 2 * (held + 1));
    }
    return rowFormat("Our sponsor, %s %s, lacks the position within %s to license additional trading Permits.",
                     title.c_str(), name.c_str(), factionName(contact->getFactionId()));
}

// Works out everything the panel shows and the purchase uses, and writes nothing itself. That lets
// showPanel, refuse and applyTalent each call it and reach the same figures, as long as the
// talent, the grade held and the contact's standing are unchanged.
KVContactGradeOffer KVContactGradeService::offer(int service, KVETalentModel* talent) const {
    const GradeKind& kind = gradeKind(service);
    const KVContactServiceLevels levels = m_screen.levels();
    KVEGameContactModel* contact = m_screen.getContact();
    KVContactGradeOffer offer;
    const int held = gradeHeld(m_screen.getFactionRank(), service);
    // The offer is always for one grade above the one held, so grades cannot be skipped. State and
    // costs below are all read for this grade.
    offer.grade = held + 1;
    offer.state = levels.levelState(service, offer.grade);
    offer.price = levels.creditCost(service, offer.grade);
    offer.repCost = levels.personalRepCost(service, offer.grade);
    offer.effectiveRep = levels.requiredEffectiveRep(service, offer.grade);
    offer.influence = levels.requiredInfluence(service, offer.grade);
    // A talent with id -1 is an empty result and counts as none. One with another action type is
    // ignored, leaving the full price.
    if (talent != nullptr && talent->getId() != -1 && talent->getActionType() == kind.talentAction) {
        KVEGameCharacterModel* member = talentHolder(talent);
        const std::string memberName = member != nullptr ? member->getDisplayName() : std::string();
        // The discount is the member's skill plus 10 percent: a skill of 15 gives 25. With no
        // member found it is still 10.
        offer.discount = (member != nullptr ? member->getSkillByKey(talent->getSkillType()) : 0) + 10;
        offer.talentText =
            rowFormat(kind.talentText, memberName.c_str(), talent->getTalentName().c_str(), offer.discount);
        // Only a permit can have its reputation cost lowered, and only by this talent type. The
        // percentage is the holder's charisma, or 0 without a holder.
        if (service == KVContactServicePermit && talent->getTalentType() == kGradePermitRepTalent) {
            offer.repDiscount = member != nullptr ? member->getAttCharisma() : 0;
            // Kept so that the text can name the points saved: a cost that falls from 20 to 17 is
            // reported as 3. The new text replaces the shorter one set above.
            const int before = offer.repCost;
            offer.repCost = KVContactServiceLevels::discounted(before, offer.repDiscount);
            offer.talentText = rowFormat(
                "%s's %s Talent has reduced the offer price for this Trade Permit by %d%% and reduced the Personal "
                "Rep Cost by %d.",
                memberName.c_str(), talent->getTalentName().c_str(), offer.discount, before - offer.repCost);
        }
        // The discounted figures are the ones the purchase charges.
        offer.price = KVContactServiceLevels::discounted(offer.price, offer.discount);
    }
    // These states return before a sheet id is set. showPanel takes an id of 0 as the sign to
    // print the note without a sheet.
    if (offer.state == KVLevelAboveMax || offer.state == KVLevelBeyondZone || offer.state == KVLevelBeyondContact) {
        offer.text = note(service, offer.state, held);
        return offer;
    }
    const std::string name = contact->getDisplayName();
    // Negative means a sheet that explains a refusal. Only the branch where every requirement is
    // met turns it positive, and refuse relies on that sign.
    offer.sheetId = -service;
    // The first requirement that fails supplies the text, so a captain short of both influence and
    // credits is told of influence alone.
    if (offer.state == KVLevelLacksEffectiveRep) {
        offer.text = rowFormat(kind.lackEffectiveRep, factionName(contact->getFactionId()), name.c_str());
    } else if (offer.state == KVLevelLacksInfluence) {
        offer.text = rowFormat(kind.lackInfluence, name.c_str(), contact->title().c_str());
    } else if (service == KVContactServicePermit ? contact->getContactRep() < offer.repCost
                                                 : offer.state == KVLevelLacksPersonalRep) {
        // A permit is compared with the lowered cost, because levelState is not told of the
        // talent: a cost of 20 cut to 17 is met by a contact reputation of 18. Ranks and edicts
        // get no such cut and go by the state.
        offer.text = rowFormat(kind.lackPersonalRep, name.c_str(), offer.repCost);
    } else if (service == KVContactServiceRank ? m_screen.getGameData()->getMoney() >= offer.price
                                               : m_screen.getGameData()->getMoney() > offer.price) {
        // A rank is sold for exactly its price; an edict or a permit wants
        // credits to spare.
        offer.sheetId = service;
    } else {
        offer.text = kind.lackCredits;
    }
    return offer;
}

// Builds the panel from top to bottom: what is held, what the service means, the level track, the
// talent and offer, then the benefits. Apart from the pane title, its one lasting effect on the
// screen is the ready talent.
KVELinearLayer* KVContactGradeService::showPanel(int service) {
    const GradeKind& kind = gradeKind(service);
    const float w = static_cast<float>(m_screen.m_panelWidth);
    KVZoneContactDetails& s = m_screen;
    KVEGameContactModel* contact = s.getContact();
    const int rankFaction = s.getFactionRank()->getFactionId();
    const int held = gradeHeld(s.getFactionRank(), service);
    KVELinearLayer* panel = KVELinearLayer::create();
    s.setPaneTitle(kind.paneTitle);
    const std::string standingText = gradeStandingText(service, s.getFactionRank(), contact);
    engine::CCNode* standingRow = s.textArea(standingText, -1, kKVFontBodySmallWhite, 3, kind.standingIcon, w);
    if (held == 0) {
        // The cast gives null when the row has no child with this tag or the child has no opacity
        // to set; the row is then shown undimmed.
        if (auto* icon = dynamic_cast<engine::CCRGBAProtocol*>(standingRow->getChildByTag(200))) {
            icon->setOpacity(kGradeHeldIconOpacity);
        }
    }
    panel->addNode(standingRow);
    const std::string name = contact->getDisplayName();
    const char* faction = factionName(rankFaction);
    if (service == KVContactServiceRank) {
        panel->addNode(KVContactPaneRow::make(
            s,
            rowFormat("Because of my loyalty and service to %s, I can buy Ranks within the Faction's "
                      "political-military hierarchy from %s %s.",
                      faction, contact->title().c_str(), name.c_str()),
            kKVFontBody, "", w));
        panel->addNode(KVContactPaneRow::make(
            s,
            "While Ranks cost Credits, this pledged loyalty pays off in discounted services and upgrades as well as "
            "in better missions and crew recruits.",
            kKVFontBody, "", w));
    } else if (service == KVContactServiceEdict) {
        panel->addNode(KVContactPaneRow::make(
            s,
            rowFormat("An Edict licenses us to mete out justice on behalf of %s, from participating in a Duel of "
                      "Assassins to capturing fugitives or even carrying a Death Warrant. Carrying an Edict will "
                      "allow us to take certain types of high-paying Missions such as prisoner or bounty Missions.",
                      faction),
            kKVFontBody, "", w));
    } else {
        panel->addNode(KVContactPaneRow::make(
            s,
            rowFormat("While each rank of trade permits costs money, they open doors for us at %s Exchanges and "
                      "allow trading in more restricted, higher-value goods. These Trading Permits will only apply "
                      "at %s Exchanges, so we may need to purchase Trading Permits with multiple factions.",
                      faction, faction),
            kKVFontBody, "", w));
    }
    panel->addNode(s.makeLevelTrack(service));
    // Without a ship sprite the talent query gets -1 as the ship's id.
    KVEGameShipModel* ship = s.m_map->getShipSprite() != nullptr ? s.m_map->getShipSprite()->getShip() : nullptr;
    // The talent is picked afresh each time the panel is built, so opening it again can show a
    // different helper and a different discount.
    KVETalentModel* talent = s.getGameDb()->readTalentUsableRandom(s.getGameData()->getTurn(), kind.talentAction,
                                                                   ship != nullptr ? ship->getId() : -1);
    const bool found = talent != nullptr && talent->getId() != -1;
    // refuse and buy take the talent from the screen, so storing it here is what makes them charge
    // the price this panel shows.
    if (found) s.setReadyTalent(talent);
    const KVContactGradeOffer shown = offer(service, found ? talent : nullptr);
    // No sheet means that the grade is out of reach here, so the note stands alone and a talent's
    // discount is not mentioned.
    if (shown.sheetId == 0) {
        panel->addNode(KVContactPaneRow::make(s, shown.text, kKVFontBodyItalics, "", w));
    } else {
        // The talent's row goes above the sheet, whose price already includes the discount.
        if (found)
            panel->addNode(s.textArea(shown.talentText, -1, kKVFontBodySmallWhite, 3, talent->iconPath().c_str(), w));
        const std::string title = service == KVContactServiceRank ? rowFormat("Rank %d Promotion", shown.grade)
                                  : service == KVContactServiceEdict
                                      ? rowFormat("Carry Rank %d Edict", shown.grade)
                                      : rowFormat("License %s Permit", permitName(shown.grade));
        // The signed id goes on as it is, so the sheet can tell a grade for sale from one that is
        // refused.
        panel->addNode(s.showOfferSheet(shown.sheetId, shown.price, shown.repCost, shown.effectiveRep, shown.influence,
                                        title, shown.text, 0, 0));
    }
    // Added after either outcome, so the benefits can be read even when nothing is on offer.
    addBenefits(panel, service, w);
    return panel;
}

// Adds the heading and then one row for each entry of the service's array.
void KVContactGradeService::addBenefits(KVELinearLayer* panel, int service, float w) {
    const GradeKind& kind = gradeKind(service);
    panel->addNode(KVContactPaneRow::make(m_screen, kind.benefitsHeading, kKVFontModalTitle, "", w));
    const GradeBenefit* rows = kRankBenefits;
    // The count has to come from the array itself, since sizeof on the rows pointer would give the
    // size of a pointer. Each branch must set rows and count together, or the loop would run past
    // a shorter array. New entries are picked up without further change.
    size_t count = sizeof kRankBenefits / sizeof kRankBenefits[0];
    if (service == KVContactServiceEdict) {
        rows = kEdictBenefits;
        count = sizeof kEdictBenefits / sizeof kEdictBenefits[0];
    } else if (service == KVContactServicePermit) {
        rows = kPermitBenefits;
        count = sizeof kPermitBenefits / sizeof kPermitBenefits[0];
    }
    for (size_t i = 0; i < count; ++i) {
        panel->addNode(m_screen.textArea(rows[i].text, -1, kKVFontBodySmallWhite, 3, rows[i].icon, w));
    }
}

// Answers true when the purchase must not go on, after telling the player why. The offer is worked
// out anew, so credits or reputation that changed since the panel was drawn are taken into
// account.
bool KVContactGradeService::refuse(int service) {
    KVETalentModel* talent = m_screen.getReadyTalent();
    const KVContactGradeOffer now = offer(service, talent);
    // A sheet id of 0 and a negative one both refuse; their text becomes the toast.
    if (now.sheetId > 0) return false;
    playSfx24();
    m_screen.showToast(now.text);
    return true;
}

// Spends the screen's talent on this purchase and hands back its percentages. When no talent fits,
// both outputs are left untouched, so the caller must set them to 0 beforehand.
void KVContactGradeService::applyTalent(int service, KVETalentModel* talent, int& discount, int& repDiscount) {
    const GradeKind& kind = gradeKind(service);
    if (talent == nullptr || talent->getId() == -1 || talent->getActionType() != kind.talentAction) return;
    // Has to run before the grade is raised, because offer always prices the grade after the one
    // held.
    const KVContactGradeOffer priced = offer(service, talent);
    discount = priced.discount;
    repDiscount = priced.repDiscount;
    const int turn = m_screen.getGameData()->getTurn();
    // The talent is marked with the turn before the purchase moves it forward, and the ship's log
    // entry carries that same turn.
    m_screen.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
    KVEShipsLogModel* entry =
        KVEShipsLogModel::createTalentEntry(turn, rowFormat(kind.hudText, discount), talent,
                                            m_screen.getDataDb()->readJobConfigName(talent->getJobType(), false));
    // The extra line appears only for a permit talent that lowered the reputation cost, since
    // repDiscount is 0 otherwise.
    if (entry != nullptr && repDiscount != 0) {
        entry->setDetail(rowFormat("Also reduced Contact Rep cost by %d%%.", repDiscount));
    }
    if (entry != nullptr && m_screen.m_zoneDelegate != nullptr) m_screen.m_zoneDelegate->addHudEvent(entry);
    // Clears the spent talent so that a later purchase from this screen cannot use it again.
    m_screen.setReadyTalent(nullptr);
}

// Carries out a purchase that has already been allowed. The order matters: the talent is priced
// against the old grade, the payment uses its percentages, and the log is written once the grade
// and the turn are new.
void KVContactGradeService::buy(int service) {
    const GradeKind& kind = gradeKind(service);
    KVZoneContactDetails& s = m_screen;
    playSfx79();
    // Both stay 0 when no talent applies, and the service is then paid for without a discount.
    int discount = 0;
    int repDiscount = 0;
    applyTalent(service, s.getReadyTalent(), discount, repDiscount);
    s.payForService(service, discount, repDiscount, 0);
    KVECharacterRankModel* rank = s.getFactionRank();
    // The same step of one that offer used, so the grade gained is the grade that was priced.
    const int grade = gradeHeld(rank, service) + 1;
    gradeRaise(rank, service, grade);
    s.getGameDb()->updateCharacterRank(rank);
    KVXGameDataModel* data = s.getGameData();
    // The floor comes before the step. For a rank, turn 10 becomes 33 + 2 = 35 and turn 40 becomes
    // 42; for an edict, turn 10 becomes 34 + 1 = 35.
    data->setTurn(std::max(data->getTurn(), kind.floorTurn) + kind.turnStep);
    s.getGameDb()->updateGameDataPosition(data);
    KVZoneDelegate* zone = s.m_zoneDelegate;
    // The zone keeps a rank model of its own, which would go on showing the old grade. It is
    // replaced only when it is for the same faction, as a contact may belong to another one.
    if (zone != nullptr && zone->getFactionRank() != nullptr &&
        zone->getFactionRank()->getFactionId() == rank->getFactionId()) {
        zone->setFactionRank(rank);
    }
    writeLog(service, grade);
    s.discoverTrait();
    // The commit follows all the writes above, the log entry included, and comes before the screen
    // is rebuilt.
    s.m_map->commitGame();
    // The list is rebuilt after the grade has changed, then the panel with the old offer is
    // closed.
    s.buildServiceList();
    s.closeServicePanel();
}

// Expects the grade already raised and the turn already moved, as both go into the entry.
void KVContactGradeService::writeLog(int service, int grade) {
    KVZoneContactDetails& s = m_screen;
    KVEGameContactModel* contact = s.getContact();
    const std::string from = contact->fullName();
    const char* faction = factionName(s.getFactionRank()->getFactionId());
    std::string text;
    // Each service has its own titles for a grade, so the sentence gives the title and the number
    // together.
    if (service == KVContactServiceRank) {
        text =
            rowFormat("We have been promoted to %s (Rank %d) in the %s military by %s.",
                      factionRankTitle(grade, rankTitleStyle(contact->getFactionId())), grade, faction, from.c_str());
    } else if (service == KVContactServiceEdict) {
        text = rowFormat("We now carry a %s Edict (Rank %d) for %s, purchased from %s",
                         hunterRankName(grade, contact->getFactionId()), grade, faction, from.c_str());
    } else {
        text = rowFormat("We have been licensed as a %s (Rank %d) for trading among the %s by %s.", permitName(grade),
                         grade, faction, from.c_str());
    }
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    // Region 0 is stored when the map has no current region.
    entry->setRegionId(s.m_map->getCurrentRegion() != nullptr ? s.m_map->getCurrentRegion()->getId() : 0);
    entry->setEntryTypeId(gradeKind(service).logType);
    // This is the turn after the purchase, later than the one on the talent's entry in the ship's
    // log.
    entry->setGameTurn(s.getGameData()->getTurn());
    entry->setLogEntry(text);
    s.getGameDb()->insertCaptainsLog(entry);
}

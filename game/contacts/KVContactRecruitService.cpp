/*
 * Works out what recruits a contact offers, draws the offers with the reasons behind their level,
 * and carries a purchase through to the saved game. Standing, job, berths and money are tested in
 * offer(), which both the panel and the purchase call, so a tapped sheet is judged again on the
 * state at that moment. Two level sums run side by side: shownLevel for the sheet and givenLevel
 * for the recruit that is made. The service holds nothing but a reference to the screen; the
 * pending recruit's id and the review option are fields of the screen, so they outlast each
 * short-lived service object. A purchase ends in finish(), either at once or after the review
 * dialog's answer.
 */
#include "game/contacts/KVContactRecruitService.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/contacts/KVContactPaneRow.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "game/zoneservices/KVZoneRecruitReview.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "models/KVRecordStates.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/StandingTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"
#include "ui/widgets/KVELinearLayerColumns.h"

namespace {

// Counted in two places that have to agree: offer() adds it to the price shown and tested, and
// recruit() hands it to payForService as the extra to charge.
constexpr int kRecruitOfficerExtra = 2500;
constexpr int kRecruitTalentAction = 13;
constexpr int kRecruitMechanic = 2;
constexpr int kRecruitMechanicRumor = 5;
constexpr int kRecruitLogType = 8;
constexpr int kRecruitReviewState = KVRecordStates::kRecruitReview;
// Licence categories of a job (its option4).
constexpr int kRecruitMilitary = 1;
constexpr int kRecruitTrade = 2;
constexpr int kRecruitBounty = 3;

// One zone rumor that touches recruiting. The type is matched against the zone's rumor type, the
// bonus goes to every job, and the line is shown as it stands. The figure is written out in the
// text, so a changed bonus needs its sentence changed too.
struct RecruitRumor {
    int type;
    int bonus;
    const char* line;
};

// The mechanics' row has a bonus of 0 on purpose: its +2 is for a single job and comes from
// mechanicBonus. The row is still needed, because addBonusRows takes its sentence from here.
const RecruitRumor kRecruitRumors[] = {
    {8, 2,
     "Due to the Mercenaries Rumor in this zone, all specialist recruits in this zone will be recruited with +2 bonus "
     "level"},
    {4, 1,
     "Due to the Taxes Rumor in this zone, all specialist recruits in this zone will be recruited with +1 bonus "
     "level"},
    {18, 1,
     "Drawn by the carnival atmosphere, quality recruits are available. All specialist recruits in this zone will be "
     "recruited with +1 bonus level."},
    {19, 1,
     "This faction holding is flush with talent as the local academies are graduating wave after wave of highly "
     "qualified candidates. All specialist recruits in this zone will be recruited with +1 bonus level."},
    {21, 3,
     "This faction holding is inundated with untrained hopefuls and professional soldiers seeking a better life and "
     "higher pay on the United Defense Force. All specialist recruits in this zone will be recruited with +3 bonus "
     "levels."},
    {kRecruitMechanicRumor, 0,
     "With the starport here closed, talented Mechanics are seeking employment in the stars. All Mechanic recruits in "
     "this zone will be recruited with +2 bonus levels."},
};

// Jobs of kind 1, 3 and 4 start a level higher and lose one at level 3 or more.
bool recruitSpecialist(KVEJobConfigModel* job) {
    // A job whose row could not be read counts as kind 0, so it is no specialist and the level
    // sums go on without it.
    const int kind = job != nullptr ? job->getOption1() : 0;
    return kind == 1 || kind == 3 || kind == 4;
}

// Gives 0 for a job that was not read. That matches none of the three licence categories, so such
// a job gets no category bonus.
int recruitCategory(KVEJobConfigModel* job) {
    return job != nullptr ? job->getOption4() : 0;
}

// Turns a licence grade into 0, 1 or 2 bonus levels. The higher threshold is tested first, so a
// grade that passes both gets 2 and not 1. With thresholds 2 and 5, grade 1 gives 0, grade 4 gives
// 1 and grade 5 gives 2.
int recruitSteps(int grade, int one, int two) {
    return grade >= two ? 2 : (grade >= one ? 1 : 0);
}

}  // namespace

// The same four ids appear in jobFor, in the officer test of offer() and in the list in
// addOfferSheets. A new recruit id has to be added to each of them that concerns it.
bool KVContactRecruitService::handles(int service) {
    return service == KVContactServiceRecruit || service == KVContactServiceRecruitOfficer ||
           service == KVContactServiceSecondRecruit || service == KVContactServiceSecondRecruitOfficer;
}

// The crew and officer ids of a pair lead to the same job; only the second pair reads the
// contact's second recruit job. A result of 0 or less means there is no such offer, and callers
// have to test for it.
int KVContactRecruitService::jobFor(int purchaseId) const {
    KVEGameContactModel* contact = m_screen.getContact();
    if (purchaseId == KVContactServiceSecondRecruit || purchaseId == KVContactServiceSecondRecruitOfficer) {
        return contact->getSecondRecruitKind();
    }
    return contact->getOfferRecruit();
}

// Levels from 2 up count double, while 0 and 1 stay as they are: service levels 0, 1, 2 and 3 give
// 0, 1, 4 and 6. The level is read for the plain recruit service, so all four offers share it.
int KVContactRecruitService::baseLevel() const {
    const int level = m_screen.levels().currentLevel(KVContactServiceRecruit);
    return level >= 2 ? level * 2 : level;
}

// Without a zone delegate the type is 0, which no row of the table has, so the bonus is 0. The
// first matching row decides; types therefore have to stay unique in the table, since addBonusRows
// would print every match.
int KVContactRecruitService::rumorBonus() const {
    const int type = m_screen.m_zoneDelegate != nullptr ? m_screen.m_zoneDelegate->zoneRumorType() : 0;
    for (const RecruitRumor& rumor : kRecruitRumors) {
        if (rumor.type == type) return rumor.bonus;
    }
    return 0;
}

// Kept apart from rumorBonus because it depends on the job as well as on the zone. Both level sums
// add it last, after their specialist step, so these 2 levels never decide whether that step
// applies.
int KVContactRecruitService::mechanicBonus(int jobId) const {
    if (jobId != kRecruitMechanic || m_screen.m_zoneDelegate == nullptr) return 0;
    return m_screen.m_zoneDelegate->zoneRumorType() == kRecruitMechanicRumor ? 2 : 0;
}

// The licence bonuses of the job's category; the recruit itself gets +3 for
// a military job at a rank of 12 or more, the panel counts +2.
int KVContactRecruitService::licenceBonus(KVEJobConfigModel* job, bool forRecruit) const {
    KVECharacterRankModel* rank = m_screen.getFactionRank();
    const int category = recruitCategory(job);
    int bonus = 0;
    // Edict grades 2 to 4 give 1 level and 5 or more give 2. Edict and rank share these
    // thresholds; the permit below reaches its second level already at grade 4.
    if (category == kRecruitBounty) bonus += recruitSteps(rank->getEdict(), 2, 5);
    if (category == kRecruitMilitary) {
        bonus += recruitSteps(rank->getRank(), 2, 5);
        if (forRecruit && rank->getRank() >= 12) bonus += 1;
    }
    if (category == kRecruitTrade) bonus += recruitSteps(rank->getPermit(), 2, 4);
    // This level goes to every job, whatever its category, and comes on top of the military steps.
    // At rank 12 a military job gets 2 + 1 = 3 on the panel and 2 + 1 + 1 = 4 for the recruit; a
    // job of no category gets 1 in both.
    if (rank->getRank() >= 12) bonus += 1;
    return bonus;
}

// Adds up the level for the sheet's title; nothing is generated from it. The mechanics' bonus is
// left to the end so that it stays out of the specialist test.
int KVContactRecruitService::shownLevel(int jobId) const {
    KVEJobConfigModel* job = m_screen.getDataDb()->readJobConfig(jobId);
    int level =
        baseLevel() + rumorBonus() + m_screen.m_map->eraProgressScore() + m_screen.getContact()->getRecruitLevelBonus();
    level += licenceBonus(job, false);
    // The specialist's extra level shows only while the sum is 2 or less. With no other bonuses, a
    // base of 1 is shown as 2, while a base of 4 stays 4. The era's bonus is already in the sum
    // tested here.
    if (level <= 2 && recruitSpecialist(job)) level += 1;
    return level + mechanicBonus(jobId);
}

// The level passed to recruitCrewMember, not the one on the sheet. With a base of 4 and no
// bonuses, a specialist is shown at 4 and handed over at 3. Changes to a bonus usually belong in
// both this sum and shownLevel.
int KVContactRecruitService::givenLevel(int jobId) const {
    KVEJobConfigModel* job = m_screen.getDataDb()->readJobConfig(jobId);
    int level = baseLevel() + rumorBonus() + licenceBonus(job, true);
    level += m_screen.getContact()->getRecruitLevelBonus();
    // The deduction looks at base, rumor, licences and the contact's traits only. The mechanics'
    // and era bonuses are added afterwards, so they cannot bring a specialist up to the 3 that
    // triggers it.
    if (level >= 3 && recruitSpecialist(job)) level -= 1;
    level += mechanicBonus(jobId);
    return level + m_screen.m_map->eraProgressScore();
}

std::string KVContactRecruitService::standingRefusal() const {
    const KVContactServiceLevels levels = m_screen.levels();
    // A service level of 0 is raised to 1, so a contact that has not reached the first level is
    // measured against that level's requirements, and the refusal names what is missing for it.
    // offer() and addOfferSheets raise the level in the same way, which keeps price, requirements
    // and refusal on one tier.
    const int tier = std::max(levels.currentLevel(KVContactServiceRecruit), 1);
    KVEGameContactModel* contact = m_screen.getContact();
    const std::string name = contact->getDisplayName();
    switch (levels.levelState(KVContactServiceRecruit, tier)) {
    case KVLevelLacksPersonalRep:
        return rowFormat(
            "%s expects reciprocity for locating skilled recruits, which would burn %d Personal Reputation. We can "
            "improve our Reputation through Missions or taking action in Conflicts.",
            name.c_str(), levels.personalRepCost(KVContactServiceRecruit, tier));
    case KVLevelLacksInfluence:
        return rowFormat(
            "%s lacks the faction Influence required to encourage well-trained citizens to join with a Kelvari "
            "Captain. We can help the %s gain Influence through Missions or taking action in local Conflicts.",
            name.c_str(), contact->title().c_str());
    case KVLevelLacksEffectiveRep:
        return rowFormat(
            "The %s will only help trusted Vedurari recruit new skilled crew members. Our Effective Reputation is too "
            "low to justify such assistance. We must further impress either %s or %s to gain access to better trained "
            "recruits.",
            contact->title().c_str(), factionName(contact->getFactionId()), name.c_str());
    // An empty string is the signal that standing is no obstacle; offer() and addOfferSheets both
    // test for it with empty().
    default:
        return "";
    }
}

// Tests run in a fixed order: standing, job, berth, money. The first that fails supplies the text,
// so a full ship is reported even when credits are short as well. On an early return the level
// stays 0.
KVContactRecruitOffer KVContactRecruitService::offer(int purchaseId) const {
    KVZoneContactDetails& s = m_screen;
    const KVContactServiceLevels levels = s.levels();
    const int tier = std::max(levels.currentLevel(KVContactServiceRecruit), 1);
    KVContactRecruitOffer offer;
    offer.jobId = jobFor(purchaseId);
    offer.officer = purchaseId == KVContactServiceRecruitOfficer || purchaseId == KVContactServiceSecondRecruitOfficer;
    offer.price = levels.creditCost(KVContactServiceRecruit, tier) + (offer.officer ? kRecruitOfficerExtra : 0);
    // Every offer starts out refused, with its id negated (7 becomes -7), and turns positive in
    // one branch below, once all tests have passed. A return added in between therefore yields a
    // refusal and not a sale.
    offer.sheetId = -purchaseId;
    offer.text = standingRefusal();
    // With no job the text stays empty while the id is negative. Callers tell this case apart by
    // the job id: the panel skips the sheet, and recruit() shows its own message.
    if (!offer.text.empty() || offer.jobId <= 0) return offer;
    offer.level = shownLevel(offer.jobId);
    KVMapShipSprite* ship = s.m_map->getShipSprite();
    const int shipId = ship->getShip()->getId();
    const std::string jobName = s.getDataDb()->readJobConfigName(offer.jobId, false);
    const std::string money = formatMoney(offer.price);
    // Officers and crew have separate counts and capacities, so a ship with full barracks can
    // still take an officer, and the reverse.
    const bool room = offer.officer ? s.getGameDb()->countGameCharacterOfficersByShip(shipId) < ship->officerCapacity()
                                    : s.getGameDb()->countGameCharacterCrewByShip(shipId) < ship->crewCapacity();
    if (!room) {
        // recruit() compares against these two sentences word for word, the leading space of the
        // officer's included. Rewording one here without changing it there sends a full ship down
        // the toast path.
        offer.text = offer.officer ? " There are no empty cabins for a new officer."
                                   : "There are no empty beds in the barracks for another crew member.";
    } else if (s.getGameData()->getMoney() > offer.price) {
        // A recruit wants credits to spare beyond the price.
        offer.sheetId = purchaseId;
    } else {
        offer.text = rowFormat(offer.officer ? " However, we lack the %s required to recruit a %s as an officer."
                                             : "We lack the %s required to recruit a %s as a crew member.",
                               money.c_str(), jobName.c_str());
    }
    return offer;
}

// ---- The panel

KVELinearLayer* KVContactRecruitService::showPanel() {
    KVZoneContactDetails& s = m_screen;
    KVEGameContactModel* contact = s.getContact();
    const float w = static_cast<float>(s.m_panelWidth);
    const std::string kinds = contact->recruitKindsText(s.getDataDb());
    s.setPaneTitle(rowFormat("Recruit %s", kinds.c_str()));
    KVELinearLayer* panel = KVELinearLayer::create();
    panel->addNode(KVContactPaneRow::make(
        s,
        rowFormat("%s %s can help us locate a well-trained %s who would be willing to leave their %s and join a "
                  "Kelvari's crew.",
                  contact->title().c_str(), contact->getDisplayName().c_str(), kinds.c_str(),
                  kinWord(contact->getFactionId())),
        kKVFontBody, "", w));
    const int era = s.m_map->eraProgressScore();
    if (era >= 1) {
        panel->addNode(
            s.textArea(rowFormat("As Eras have come and gone, all recruits now gain a +%d level bonus.", era), -1,
                       kKVFontBodySmallWhite, 3, "icon_prop_duration.png", w));
    }
    KVEGameShipModel* ship = s.m_map->getShipSprite()->getShip();
    engine::CCArray* talents =
        s.getGameDb()->readTalentsUsableRandomOrder(s.getGameData()->getTurn(), kRecruitTalentAction, ship->getId());
    // A null list and an empty one both count as 0. The branch that reads the first talent's icon
    // is thus reached only when there is at least one.
    const int ready = talents != nullptr ? static_cast<int>(talents->count()) : 0;
    if (ready == 0) {
        panel->addNode(s.textArea("There are no Talents ready that will improve recruiting.", -1, kKVFontBodyItalics, 3,
                                  "icon_prop_trait.png", w));
    } else {
        const std::string icon = static_cast<KVETalentModel*>(talents->objectAtIndex(0))->iconPath();
        panel->addNode(s.textArea(ready == 1
                                      ? rowFormat("%d Talent that will improve recruiting is ready.", ready)
                                      : rowFormat("There are %d Talents that will improve recruiting ready.", ready),
                                  -1, kKVFontBodyItalics, 3, icon.c_str(), w));
    }
    engine::CCNode* option = engine::CCNode::create();
    option->setContentSize(engine::CCSize(w, 70));
    // The tap goes to the screen and not to this service, which is made on the stack and may be
    // gone by the time of the tap. The screen's handler builds a new service and calls
    // toggleReview.
    engine::CCMenuItemSprite* box =
        s.menuItemFromFrame(s.getReviewEachRecruit() ? "btn_option_checked_normal" : "btn_option_unchecked_normal", &s,
                            menu_selector(KVZoneContactDetails::onReviewOptionTapped), -1, true);
    engine::CCMenu* menu = engine::CCMenu::create(box, nullptr);
    // 35 is half of the row's height of 70, for the box here and the caption below; change them
    // together or the two no longer line up in the row.
    menu->setPosition(engine::CCPoint(30, 35));
    menu->setTouchPriority(-1025);
    option->addChildKeepZ(menu);
    engine::CCLabelBMFont* caption = s.label("Review Each Recruit", -1, kKVFontBody, 0);
    caption->setAnchorPoint(engine::CCPoint(0, 0.5f));
    caption->setPosition(engine::CCPoint(70, 35));
    option->addChildKeepZ(caption);
    panel->addNode(option);
    // The rows explaining the level come before the level track and the offers, whose titles carry
    // the resulting sum.
    addBonusRows(panel, w);
    panel->addNode(s.makeLevelTrack(KVContactServiceRecruit));
    addOfferSheets(panel);
    return panel;
}

void KVContactRecruitService::addBonusRows(KVELinearLayer* panel, float w) {
    KVZoneContactDetails& s = m_screen;
    const int type = s.m_zoneDelegate != nullptr ? s.m_zoneDelegate->zoneRumorType() : 0;
    // Matching is by type and not by bonus, so the mechanics' sentence appears although its row
    // has a bonus of 0. It is shown whatever jobs the contact offers.
    for (const RecruitRumor& rumor : kRecruitRumors) {
        if (rumor.type == type) {
            panel->addNode(s.textArea(rumor.line, -1, kKVFontBodySmallWhite, 3, "icon_prop_xp.png", w));
        }
    }
    const int traits = s.getContact()->getRecruitLevelBonus();
    if (traits >= 1) {
        panel->addNode(s.textArea(rowFormat("Due to our Contact's Traits, all specialist recruits in this zone will be "
                                            "recruited with +%d additional Levels.",
                                            traits),
                                  -1, kKVFontBodySmallWhite, 3, "icon_prop_xp.png", w));
    }
    KVECharacterRankModel* rank = s.getFactionRank();
    const int faction = rank->getFactionId();
    const char* shortName = factionShortName(faction);
    // Builds one licence row: the format takes title, grade and the faction's short name in that
    // order, and the ending is chosen by the bonus. Anything below 2 reads as +1, so callers test
    // for the lowest grade that earns a level first.
    auto line = [&](const char* format, const char* title, int grade, int bonus, const char* icon) {
        std::string text = rowFormat(format, title, grade, shortName);
        text += bonus >= 2 ? "+2 additional levels." : "+1 additional levels.";
        panel->addNode(s.textArea(text, -1, kKVFontBodySmallWhite, 3, icon, w));
    };
    const char* rankTitle = factionRankTitle(rank->getRank(), rankTitleStyle(faction));
    if (rank->getEdict() >= 2) {
        line("Because we carry a %s Edict (grade %d) with %s, any Bounty Hunters, Snipers or Assassins recruited gain ",
             hunterRankName(rank->getEdict(), s.getContact()->getFactionId()), rank->getEdict(),
             recruitSteps(rank->getEdict(), 2, 5), "icon_prop_edict.png");
    }
    // From rank 12 two rows appear, this one for any recruit and the next for military jobs. They
    // mirror the separate additions in licenceBonus; the thresholds here and there have to change
    // together.
    if (rank->getRank() >= 12) {
        panel->addNode(s.textArea(rowFormat("Because we bear the military Rank of %s (grade %d) with %s, any recruit "
                                            "gains +1 additional level.",
                                            rankTitle, rank->getRank(), shortName),
                                  -1, kKVFontBodySmallWhite, 3, "icon_prop_rank.png", w));
    }
    if (rank->getRank() >= 2) {
        line(
            "Because we bear the military Rank of %s (grade %d) with %s, any Military Officers, Soldiers, Pistoleers "
            "or Swordsman recruited gain ",
            rankTitle, rank->getRank(), recruitSteps(rank->getRank(), 2, 5), "icon_prop_rank.png");
    }
    if (rank->getPermit() >= 2) {
        line("Because we are a licensed %s (grade %d) with %s, any Merchants, Diplomats or Smugglers recruited gain ",
             permitName(rank->getPermit()), rank->getPermit(), recruitSteps(rank->getPermit(), 2, 4),
             "icon_prop_permit.png");
    }
}

void KVContactRecruitService::addOfferSheets(KVELinearLayer* panel) {
    KVZoneContactDetails& s = m_screen;
    const KVContactServiceLevels levels = s.levels();
    const int tier = std::max(levels.currentLevel(KVContactServiceRecruit), 1);
    const int repCost = levels.personalRepCost(KVContactServiceRecruit, tier);
    const int effective = levels.requiredEffectiveRep(KVContactServiceRecruit, tier);
    const int influence = levels.requiredInfluence(KVContactServiceRecruit, tier);
    const std::string refusal = standingRefusal();
    // Poor standing blocks all offers alike, so one sheet with a negative id and the plain recruit
    // price stands for them all, and the separate offers are not built.
    if (!refusal.empty()) {
        panel->addNode(s.showOfferSheet(
            -KVContactServiceRecruit, levels.creditCost(KVContactServiceRecruit, tier), repCost, effective, influence,
            rowFormat("Recruit %s", s.getContact()->recruitKindsText(s.getDataDb()).c_str()), refusal, 0, 0));
        return;
    }
    const int ids[] = {KVContactServiceRecruit, KVContactServiceRecruitOfficer, KVContactServiceSecondRecruit,
                       KVContactServiceSecondRecruitOfficer};
    for (const int id : ids) {
        const KVContactRecruitOffer shown = offer(id);
        // A contact without a second job has no sheets for it: with one job the loop adds two
        // sheets, crew and officer, and with two jobs four.
        if (shown.jobId <= 0) continue;
        const std::string jobName = s.getDataDb()->readJobConfigName(shown.jobId, false);
        const std::string title =
            rowFormat(shown.officer ? "Recruit Level %d %s as Officer" : "Recruit Level %d %s as Crew", shown.level,
                      jobName.c_str());
        // Sheets refused for lack of a berth or money are still added, with their negative id and
        // the reason. The reputation and influence figures are the same on each, since they belong
        // to the service level and not to the job.
        panel->addNode(
            s.showOfferSheet(shown.sheetId, shown.price, repCost, effective, influence, title, shown.text, 0, 0));
    }
}

// ---- The purchase

void KVContactRecruitService::recruit(int purchaseId) {
    KVZoneContactDetails& s = m_screen;
    // Judged afresh, because crew, money or standing may have changed since the sheet was drawn.
    // Nothing has been paid or written yet, so the refusals below can simply return.
    const KVContactRecruitOffer now = offer(purchaseId);
    if (now.sheetId < 0) {
        const bool noBerth = now.text == " There are no empty cabins for a new officer." ||
                             now.text == "There are no empty beds in the barracks for another crew member.";
        // Without a berth no purchase from this panel can help, so the panel closes and the
        // contact speaks. Other refusals leave it open under a toast.
        if (noBerth) {
            s.buildServiceList();
            s.closeServicePanel();
            s.contactSays(now.officer ? "Your ship lacks the cabins, captian." : "Yourr ship lacks the bunks, captain");
        } else {
            playSfx24();
            s.showToast(now.text.empty() ? "This recruit cannot be found now." : now.text);
        }
        return;
    }
    playSfx17();
    // Charged under the plain recruit id even for the second job, as offer() prices all four that
    // way. The officer's extra is the only part that differs.
    s.payForService(KVContactServiceRecruit, 0, 0, now.officer ? kRecruitOfficerExtra : 0);
    KVEGameContactModel* contact = s.getContact();
    KVEMapZoneModel* zone = s.m_zoneDelegate != nullptr ? s.m_zoneDelegate->getZone() : nullptr;
    // A contact of faction 12 passes on the faction of the zone instead of its own. Without a zone
    // it falls back to 12.
    const int faction =
        contact->getFactionId() == 12 && zone != nullptr ? zone->getFactionId() : contact->getFactionId();
    // The id is kept on the screen because the review dialog answers later, through another
    // service object. A value of -1 means that no recruit is waiting.
    s.m_newRecruitId =
        s.recruitCrewMember(now.jobId, givenLevel(now.jobId), faction, now.officer,
                            s.m_zoneDelegate != nullptr ? s.m_zoneDelegate->getPlanet() : nullptr, zone, true);
    KVXGameDataModel* data = s.getGameData();
    s.getGameDb()->updateGameDataPosition(data);
    const std::string who = contact->fullName();
    const std::string jobName = s.getDataDb()->readJobConfigName(now.jobId, false);
    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    log->setRegionId(s.m_map->getCurrentRegion() != nullptr ? s.m_map->getCurrentRegion()->getId() : 0);
    log->setEntryTypeId(kRecruitLogType);
    log->setGameTurn(data->getTurn());
    log->setLogEntry(rowFormat(now.officer ? "With the help of %s, we recruited a new %s to come aboard as an officer."
                                           : "With the help of %s, we recruited a new %s to join our crew.",
                               who.c_str(), jobName.c_str()));
    // Inserted before the turn advances, so the entry bears the turn in which the purchase was
    // made.
    s.getGameDb()->insertCaptainsLog(log);
    data->setTurn(std::max(data->getTurn(), 34) + 1);
    s.getGameDb()->updateGameDataPosition(data);
    // With the review on, the commit in finish() waits for the dialog's answer. If no recruit came
    // back there is nothing to review, and the purchase is finished directly.
    if (s.getReviewEachRecruit() && s.m_newRecruitId != -1) {
        showReview();
        return;
    }
    finish(false);
}

// Saves the recruit (or the dismissal) and returns to the services.
void KVContactRecruitService::finish(bool reopen) {
    KVZoneContactDetails& s = m_screen;
    s.discoverTrait();
    s.m_map->commitGame();
    s.buildServiceList();
    s.closeServicePanel();
    if (reopen) s.showServicePanel(KVContactServiceRecruit);
}

void KVContactRecruitService::showReview() {
    KVZoneContactDetails& s = m_screen;
    KVEGameCharacterModel* member = s.m_map->getShipSprite()->findCrewMember(s.m_newRecruitId);
    // Without this exit no dialog would open, so no answer would ever reach finish() and the
    // commit would be missed.
    if (member == nullptr) {
        // Nobody to review: the recruit stands as made.
        s.m_newRecruitId = -1;
        finish(false);
        return;
    }
    // Leaves 200 units beside the sheet, caps it at 900 and drops any fraction: a screen 1,024
    // wide gives 824, one 1,280 wide gives 900.
    const float width = static_cast<float>(static_cast<int>(std::min(s.getContentSize().width - 200, 900.0f)));
    KVELinearLayerColumns* content =
        KVZoneRecruitReview::build(s, *s.getDataDb(), member, width, KVZoneRecruitReview::Source::Contact);
    s.showDialogWithContent(kKVContactRecruitReviewDialog, "btn_keeptext", "btn_dismisstext", "", content, &s, 1001);
}

void KVContactRecruitService::onReviewResult(int result) {
    KVZoneContactDetails& s = m_screen;
    // Clearing the id below makes a repeated answer stop here, so a recruit cannot be dismissed
    // twice.
    if (s.m_newRecruitId == -1) return;
    if (result == 2) {
        KVZoneRecruitReview::dismiss(*s.m_map, *s.getGameDb(), *s.getDataDb(), s.m_newRecruitId,
                                     s.getGameData()->getTurn());
    }
    s.m_newRecruitId = -1;
    // Reopens the recruit panel, so the player can go straight on to another recruit; without the
    // review the purchase ends at the service list.
    finish(true);
}

void KVContactRecruitService::toggleReview() {
    KVZoneContactDetails& s = m_screen;
    // The stored row's presence means the option is on. Deleting first serves both directions:
    // switching off ends here, and switching on inserts a single row with no duplicate left
    // behind.
    s.getGameDb()->deleteGameState(kRecruitReviewState);
    if (!s.m_reviewEachRecruit) s.getGameDb()->insertGameState(kRecruitReviewState, 1);
    // Flipped after the insert, which tests the old value. The panel is then drawn again so that
    // the checkbox shows the new one.
    s.m_reviewEachRecruit = !s.m_reviewEachRecruit;
    s.m_map->commitGame();
    s.showServicePanel(KVContactServiceRecruit);
}

void KVZoneContactDetails::onReviewOptionTapped(engine::CCObject*) {
    KVContactRecruitService(*this).toggleReview();
}

/*
 * Turns the ship's totals into sentences and shows them as a framed column of rows. Opening runs
 * buildList, which asks alertsOf for the alerts, adds one row for each and sizes the box from the
 * finished stack; placeList then puts the node beside the window's centre line. The alert helpers
 * keep no state between calls. The box width is worked out from the window size taken in init,
 * once in buildList and again in placeList, so the two calculations have to agree.
 */
#include "game/hud/KVHoverLateBindHUD.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCDirector;
using engine::CCLabelBMFont;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

namespace {

// Used here just to fill in the sentences. The counts come ready made from the ship, so a change
// here alters the wording and not who is counted.
constexpr int kAlertConditionLimit = 50;  // health and spirit at or below it alarm

// "n thing is" / "n things are": the sentence for one, or the one for more.
void addCountAlert(std::vector<KVHudAlert>& alerts, int count, const char* one, const char* many, const char* icon,
                   bool withLimit) {
    if (count < 1) {
        return;
    }
    // Both formats go through rowFormat, so a literal percent sign is written as two. With
    // withLimit they need a second %d for the limit.
    const char* format = count == 1 ? one : many;
    alerts.push_back({withLimit ? rowFormat(format, count, kAlertConditionLimit) : rowFormat(format, count), icon});
}

std::string berthsSentence(int beds, int cabins) {
    const std::string bedsPhrase = beds > 0 ? rowFormat("%d %s", beds, beds == 1 ? "empty bed" : "empty beds") : "";
    const std::string cabinsPhrase =
        cabins > 0 ? rowFormat("%d %s", cabins, cabins == 1 ? "empty cabin" : "empty cabins") : "";
    const char* joiner = beds > 0 && cabins > 0 ? " and " : "";
    // A surplus arrives as a negative number and counts as zero places, so it cannot cancel out a
    // real vacancy: 2 beds and -1 cabins give 2 places and "There are 2 empty beds".
    const int places = std::max(beds, 0) + std::max(cabins, 0);
    // Cabins are named first, so the verb follows them: 1 cabin and 3 beds read "There is 1 empty
    // cabin and 3 empty beds".
    const char* format =
        places == 1 ? "There is %s%s%s on board our ship which we should fill with a new recruit."
                    : (cabins == 1 ? "There is %s%s%s on board our ship which we should fill with new recruits."
                                   : "There are %s%s%s on board our ship which we should fill with new recruits.");
    return rowFormat(format, cabinsPhrase.c_str(), joiner, bedsPhrase.c_str());
}

KVHudAlert craftAlert(engine::CCArray* crafts) {
    int total = 0;
    int damaged = 0;
    int unmanned = 0;
    int problems = 0;
    for (unsigned int i = 0; i < crafts->count(); ++i) {
        auto* craft = dynamic_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i));
        if (craft == nullptr) {
            continue;
        }
        ++total;
        // More than half the hull lost counts as damaged: with a maximum of 40, damage of 21 does
        // and 20 does not.
        const bool isDamaged = craft->getCraftDamage() > craft->getMaxHull() / 2;
        const bool isUnmanned = craft->getGameCharacterId() == 0;
        damaged += isDamaged ? 1 : 0;
        unmanned += isUnmanned ? 1 : 0;
        // Counted once per craft even if it is both damaged and unmanned. One such craft gives
        // damaged 1, unmanned 1 and problems 1, so problems, not the sum, picks the wording for a
        // single hangar.
        problems += isDamaged || isUnmanned ? 1 : 0;
    }
    if (problems == 0) {
        return {
            rowFormat(total == 1 ? "The %d craft docked in a hangar on our ship is manned and has more than 50%% of "
                                   "its Hull remaining."
                                 : "The %d craft docked in hangars on our ship are manned and have more than 50%% "
                                   "of their Hull remaining.",
                      total),
            "ui_hud_warning_craft_ok.png"};
    }
    const std::string damagedPhrase = damaged > 0 ? rowFormat("%d damaged Craft", damaged) : "";
    const std::string unmannedPhrase =
        unmanned > 0 ? rowFormat("%d craft without %s", unmanned, unmanned == 1 ? "a pilot" : "pilots") : "";
    const char* joiner = damaged > 0 && unmanned > 0 ? " and " : "";
    const char* format = problems == 1 ? "There is %s%s%s docked in a hangar on our ship"
                                       : (unmanned == 1 ? "There is %s%s%s docked in hangars on our ship."
                                                        : "There are %s%s%s docked in hangars on our ship");
    return {rowFormat(format, unmannedPhrase.c_str(), joiner, damagedPhrase.c_str()), "ui_hud_warning_craft.png"};
}

void addStaffingAlerts(std::vector<KVHudAlert>& alerts, KVEShipComponentModel* summary, KVEJobModel* pool) {
    // The shortfall names its post; a count of Pilots other than one takes
    // the plural, the other skills read the same for any count.
    const struct {
        int have;
        int need;
        const char* format;
        const char* singular;
        const char* plural;
        const char* icon;
    } posts[] = {
        {pool->getSkPilot(), summary->getSkPilot(),
         "We lack enough skilled Pilots to efficiently steer our ship. We are understaffed by %s.", "Pilot", "Pilots",
         "ui_hud_warning_pilot.png"},
        {pool->getSkGunnery(), summary->getSkGunnery(),
         "We lack enough skilled Gunners to man our ship's weaponry. We are understaffed by %s.", "Gunnery", "Gunnery",
         "ui_hud_warning_gunnery.png"},
        {pool->getSkElectronics(), summary->getSkElectronics(),
         "We lack enough skilled E-Techs to man our ship's systems. We are understaffed by %s.", "Electronics",
         "Electronics", "ui_hud_warning_electronics.png"},
        {pool->getSkShipOps(), summary->getSkShipOps(),
         "We lack enough skilled Crew Dogs to man our ship's systems. We are understaffed by %s.", "Ship Ops",
         "Ship Ops", "ui_hud_warning_shipops.png"},
        {pool->getSkNavigation(), summary->getSkNavigation(),
         "We lack enough skilled Navigators to guide our ship. We are understaffed by %s.", "Navigation", "Navigation",
         "ui_hud_warning_navigation.png"},
    };
    for (const auto& post : posts) {
        if (post.have < post.need) {
            const std::string shortfall = formatCount(post.need - post.have, post.singular, post.plural);
            alerts.push_back({rowFormat(post.format, shortfall.c_str()), post.icon});
        }
    }
}

}  // namespace

KVHoverLateBindHUD* KVHoverLateBindHUD::create(KVRegionMap* regionMap) {
    auto* list = new KVHoverLateBindHUD();
    if (!list->init(regionMap)) {
        delete list;
        return nullptr;
    }
    // Nobody holds a reference yet, so the caller has to add the list to a parent or retain it
    // before the autorelease pool drains.
    list->autorelease();
    return list;
}

bool KVHoverLateBindHUD::init(KVRegionMap* regionMap) {
    if (!CCNode::init()) {
        return false;
    }
    adoptGameState(regionMap);
    // The size has to be stored before setVisible, because that call reaches the override below
    // and its placeList already computes with m_windowWidth.
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    m_windowWidth = static_cast<int>(window.width);
    m_windowHeight = static_cast<int>(window.height);
    setVisible(false);
    setAnchorPoint(CCPoint(0.5f, 1));
    return true;
}

bool KVHoverLateBindHUD::isShown() {
    return m_shown;
}
void KVHoverLateBindHUD::setShown(bool shown) {
    m_shown = shown;
}

void KVHoverLateBindHUD::setVisible(bool visible) {
    CCNode::setVisible(visible);
    // Shown without a region map, the list keeps its old rows and its flag as they were. m_shown
    // turns true inside buildList and false here.
    if (visible && getRegionMap() != nullptr) {
        buildList();
    } else if (!visible) {
        m_shown = false;
    }
    placeList();
}

std::vector<KVHudAlert> KVHoverLateBindHUD::alertsOf(KVMapShipSprite* ship) {
    std::vector<KVHudAlert> alerts;
    KVEShipComponentModel* summary = ship != nullptr ? ship->getComponentSummary() : nullptr;
    KVEJobModel* pool = ship != nullptr ? ship->getShipJobSkills() : nullptr;
    // All four must be there before the first alert is made, so a half-loaded ship gives an empty
    // list, not a partial one. The officer skills and small craft may be missing and are tested
    // where they are used.
    if (summary == nullptr || pool == nullptr || ship->getShip() == nullptr || ship->getShipType() == nullptr) {
        return alerts;
    }
    if (summary->getDriveMass() < summary->getMass()) {
        alerts.push_back(
            {"Our Hyperwarp Drive is too damaged to make a safe Hyperwarp Jump.", "ui_hud_warning_hyper_notok.png"});
    }
    // One of the two fuel alerts is added in either case, so a loaded ship never has an empty
    // list. Fuel equal to the cost is enough: 5 of 5 passes.
    const int jumpCost = summary->getJumpCost();
    if (ship->getShip()->getFuel() < jumpCost) {
        alerts.push_back({rowFormat("We lack the precious Fuel needed (%d) to make a safe Hyperwarp Jump.", jumpCost),
                          "ui_hud_warning_hyper_notok.png"});
    } else {
        alerts.push_back(
            {rowFormat("We have enough Fuel (%d) to make a Hyperwarp Jump.", jumpCost), "ui_hud_warning_hyper_ok.png"});
    }
    addCountAlert(alerts, ship->getDamagedCompartments(),
                  "%d of our ship's Components is so damaged (60%%) that it is no longer operating and needs repair.",
                  "%d of our ship's Components are so damaged (60%%) that they are no longer operating and need "
                  "repair.",
                  "ui_hud_warning_comps.png", false);
    addCountAlert(alerts, ship->getCrewWounded(), "%d crew member has dangerously low health (%d or less).",
                  "%d crew members have dangerously low health (%d or less).", "ui_hud_warning_health.png", true);
    addCountAlert(alerts, ship->getCrewLowSpirit(), "%d crew member has unpredictably low morale (%d or less).",
                  "%d crew members have unpredictably low morale (%d or less).", "ui_hud_warning_morale.png", true);
    addStaffingAlerts(alerts, summary, pool);
    const int officers = ship->getOfficerSkills() != nullptr ? ship->getOfficerSkills()->getMemberCount() : 0;
    const int crewCount = pool->getMemberCount();
    const int capacity = ship->crewCapacity();
    if (crewCount < capacity || officers < summary->getHoldsOfficer()) {
        alerts.push_back({berthsSentence(capacity - crewCount, summary->getHoldsOfficer() - officers),
                          "ui_hud_warning_recruitcrew.png"});
    }
    addCountAlert(alerts, ship->getCrewWithUnspentPoints(),
                  "%d crew member is ready to level either a Job Rank or Talent.",
                  "%d crew members are ready to level either a Job Rank or Talent.", "ui_hud_warning_level.png", false);
    addCountAlert(alerts, ship->getUnpaidCrew(), "%d crew member is ready to be paid.",
                  "%d crew members are ready to be paid.", "ui_hud_warning_level.png", false);
    if (ship->getSmallCraft() != nullptr && ship->getSmallCraft()->count() > 0) {
        alerts.push_back(craftAlert(ship->getSmallCraft()));
    }
    return alerts;
}

void KVHoverLateBindHUD::buildList() {
    m_shown = true;
    // The old box goes first, otherwise each opening would lay another box over the last.
    removeAllChildren();
    const int half = m_windowWidth / 2;
    // On a window 1600 wide, half is 800, outer is held to 760, the box is 660 wide and the rows'
    // text areas get 580.
    const int outer = std::min(half, 760);
    const int boxWidth = outer - 100;
    const int boxHalf = boxWidth / 2;
    CCScale9Sprite* box =
        CCScale9Sprite::createWithSpriteFrameNameAndInsets("ui_hoverbox_1.png", CCRect(98, 99, 10, 2));
    if (box == nullptr) {
        return;  // the package lacks the box's frame
    }
    KVELinearLayer* stack = KVELinearLayer::create();
    stack->setSpacing(5);
    auto* regionMap = dynamic_cast<KVRegionMap*>(getRegionMap());
    for (const KVHudAlert& alert :
         alertsOf(regionMap != nullptr ? dynamic_cast<KVMapShipSprite*>(regionMap->getShipSprite()) : nullptr)) {
        stack->addNode(textArea(alert.sentence, -1, kKWGFontSmallWhite, 1, alert.icon.c_str(), outer - 180));
    }
    // Read after the last row is in, since the box is sized from it. A stack of 200 sits at 220 in
    // a box of 275, which leaves room for the title at 259.
    const int stackHeight = stack->getTotalHeight();
    stack->setPosition(stackHeight <= 50 ? CCPoint(20, 70) : CCPoint(20, stackHeight + 20));
    box->addChildWithZ(stack, 5);
    // The minimum is applied last, so it wins: a stack of 20 asks for 95 and gets 132.
    const int boxHeight = std::max(std::min(stackHeight + 75, m_windowHeight - 100), 132);
    box->setContentSize(CCSize(boxWidth, boxHeight));
    CCLabelBMFont* title = label("ALERT LIST", -1, kKVFontBodyYellow, boxWidth);
    title->setAnchorPoint(CCPoint(0.5f, 0.5f));
    title->setPosition(CCPoint(boxHalf, boxHeight - 16));
    box->addChildWithZ(title, 0);
    // The node has no size of its own, so the box takes the same anchor to hang from the node's
    // position by its top centre.
    box->setAnchorPoint(getAnchorPoint());
    box->setPosition(CCPoint(0, 0));
    addChildWithZ(box, 0);
}

void KVHoverLateBindHUD::placeList() {
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    const int current = static_cast<int>(window.width);
    // Must give the same width as buildList, so it uses the size from init, while the centre comes
    // from the current window.
    const int boxHalf = (std::min(m_windowWidth / 2, 760) - 100) / 2;
    const float centre = static_cast<float>(current / 2);
    // The list keeps to the half it is on and touches the centre line with its inner edge. At
    // width 1600 the centre is 800 and boxHalf 330, so it goes to 1130 or 470. A new node at x 0
    // takes the left side; one moved past the centre before a show stays right.
    setPosition(CCPoint(getPositionX() > centre ? centre + boxHalf : centre - boxHalf,
                        static_cast<float>(static_cast<int>(window.height) - 100)));
    setAnchorPoint(CCPoint(0.5f, 1));
}

/*
 * Lays out one mission as a column of text boxes, banners and button bars, and carries out the
 * taps on those bars. init reads the mission, its segments, steps and contact once and cuts the
 * steps down to those the captain knows of; buildContent then turns that data into a pane and can
 * run again, since it resets what it collects. A step's buttons carry its index in the reduced
 * step array, and the tap handlers look the step up there, so that array must keep its order while
 * a pane is on screen. Accepting an offer goes through the delegate, which may remove this layer,
 * so those paths hold an extra reference while they run.
 */
#include "game/status/KVStatusMissionStepList.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItem.h"
#include "engine/CCSprite.h"
#include "engine/ccMacros.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusListParts.h"
#include "game/status/KVMissionAcceptDelegate.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactLinkModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVMissionIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/RumorTexts.h"
#include "rules/StandingTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVMapOverlayDelegate.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// The mode init sets for a negative mission id. It swaps the course buttons of a pending mission
// for the accept buttons, and plotRouteToStep treats it like mode 1.
constexpr int kStepsOfferMode = 7;
// The child of a text box that draws its background.
constexpr int kStepsBoxBackgroundTag = 100;
// Missions above this type are the captain's personal objectives.
constexpr int kStepsLastGenericType = 1000;
// A pending offer's course bar is lower than the pane's other bars (70).
constexpr float kPendingBarHeight = 50;

// Gives the icon that segmentHeader puts right after a segment's title. Null means the kind has no
// icon, and the header then leaves no gap for it.
const char* segmentKindIcon(int segmentType) {
    switch (segmentType) {
    case 2:
        return "icon_prop_mission_package_add.png";
    case 3:
        return "icon_prop_mission_package_del.png";
    case 4:
        return "icon_prop_mission_prisoner_add.png";
    case 5:
        return "icon_prop_mission_prisoner_del.png";
    case 6:
        return "icon_prop_mission_passenger_add.png";
    case 7:
        return "icon_prop_mission_passenger_del.png";
    default:
        return nullptr;
    }
}

// Several actions share one icon, and an action not listed gives null. segmentHeader skips such a
// step altogether, its resource icon included, so a new action that should show its goods needs an
// entry here first.
const char* stepActionIcon(int action) {
    switch (action) {
    case 3:
    case 301:
    case 302:
    case 303:
    case 305:
    case 5003:
    case 5005:
        return "icon_prop_negotiation.png";
    case 7:
    case 6603:
    case 6604:
        return "icon_prop_shipdanger.png";
    case 8:
        return "icon_prop_battle.png";
    case 9:
    case 32:
        return "icon_prop_stash.png";
    case 10:
        return "icon_prop_patrol.png";
    case 11:
        return "icon_prop_spy.png";
    case 12:
        return "icon_prop_blockade.png";
    case 17:
        return "icon_prop_explorer.png";
    case 22:
        return "icon_prop_salvage.png";
    case 31:
        return "icon_prop_trade.png";
    case 703:
    case 705:
        return "icon_prop_intel.png";
    case 704:
        return "icon_prop_intel_science.png";
    default:
        return nullptr;
    }
}

// The court arc's offers: accepting one patron's mission closes the door of
// the other two rivals at court.
const char* courtMessage(int missionType) {
    switch (missionType) {
    case 5110:
        return "Three rivals hold the ear of the court: the Patron of the Highwind Orbital, the Rival of the old "
               "house and its young Heirs. If we take the Patron's mission, the Rival and the Heirs will count us "
               "among the Patron's creatures and give us no more work.";
    case 5313:
        return "Three rivals hold the ear of the court: the Heirs of the old house, the Patron of the Highwind "
               "Orbital and the Rival who swore to end the Heirs' line. If we take the Heirs' mission, the Patron "
               "and the Rival will count us among the Heirs' sworn swords and give us no more work.";
    case 5402:
        return "Three rivals hold the ear of the court: the Rival of the old house, the Patron of the Highwind "
               "Orbital and the young Heirs. If we take the Rival's mission, the Patron and the Heirs will count "
               "us among the Rival's agents and give us no more work.";
    // Null is the sign that this mission needs no warning: askTheCourt then shows no dialog and
    // the offer is accepted at once.
    default:
        return nullptr;
    }
}

}  // namespace

// Returns an autoreleased pane, so the caller must add it to a parent or retain it. When init
// fails the half-built pane is deleted here; its destructor releases whatever init had already
// retained and skips what is still null.
KVStatusMissionStepList* KVStatusMissionStepList::create(int missionId, KVRegionMap* regionMap) {
    auto* pane = new KVStatusMissionStepList();
    if (pane->init(missionId, regionMap)) {
        pane->autorelease();
        return pane;
    }
    delete pane;
    return nullptr;
}

KVStatusMissionStepList::~KVStatusMissionStepList() {
    CC_SAFE_RELEASE(m_mission);
    CC_SAFE_RELEASE(m_contact);
    CC_SAFE_RELEASE(m_segments);
    CC_SAFE_RELEASE(m_steps);
}

// A negative id asks for the offer form of the pane: -42 shows mission 42 in offer mode, while 42
// shows the same mission with the mode left as it was. Fails without a map or when the mission has
// no row, and the pane must not be used after that.
bool KVStatusMissionStepList::init(int missionId, KVRegionMap* regionMap) {
    if (!KVLayer::init() || regionMap == nullptr) {
        return false;
    }
    adoptGameState(regionMap);
    m_hoverLayer = KVXHoverLayer::create();
    m_hoverLayer->setName("Hover Layer 1 KVStatusMissionStepList");
    // The high z order keeps the hovers above the content. The layer has to exist before
    // buildContent runs, because the title's banners and each step's banner register their hovers
    // with it.
    addChildWithZ(m_hoverLayer, 1000);
    if (missionId < 0) {
        m_mode = kStepsOfferMode;
        missionId = -missionId;
    }
    KWGGameDb* db = getGameDb();
    m_mission = db->readGameMission(missionId);
    // Retained before the id is checked, so that the destructor's release is balanced on the
    // failing path too.
    m_mission->retain();
    if (m_mission->getId() == -1) {
        return false;
    }
    m_segments = db->readGameMissionSegments(missionId);
    m_segments->retain();
    m_steps = db->readGameMissionStepsByMission(missionId, -2);
    m_steps->retain();
    // A mission without a contact gets an empty contact model instead of null. The rest of the
    // pane can then ask m_contact for its id without a null check, and an id below 1 stands for
    // "nobody to name".
    if (m_mission->getContactId() < 1) {
        m_contact = KVEGameContactModel::create();
    } else {
        m_contact = db->readGameContact(m_mission->getContactId());
        m_contact->buildProfile(db->readGameContactTraits(m_contact->getId(), 0));
    }
    m_contact->retain();
    // Has to follow the reading of the steps: besides picking the opponent it replaces m_steps
    // with the known steps, on which the whole pane is built.
    chooseOpposingFaction();
    return true;
}

// Makes one pass over all steps that does three things: notes the contact the mission is aimed at,
// keeps the steps the captain knows of, and counts how many of those are directed against each
// faction. The counts then decide whose emblem stands opposite the mission's own faction in the
// title.
void KVStatusMissionStepList::chooseOpposingFaction() {
    std::map<int, int> counts;
    engine::CCArray* known = engine::CCArray::create();
    for (unsigned int i = 0; i < m_steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(m_steps->objectAtIndex(i));
        m_againstContactId = step->getAgainstContactId();
        // Zero alone hides a step. Other values pass, among them 2, which marks a step that can be
        // travelled to now, and the -2 that acceptWithWaypoint looks for. A hidden step counts for
        // no faction and leaves no icon in its segment's title.
        if (step->getCharacterKnows() == 0) continue;
        known->addObject(step);
        ++counts[step->getAgainstFactionId()];
        if ((step->getMissionActionId() == 8 && step->getAltCount() == 4) ||
            (step->getMissionActionId() == 7 && isXenoFactionAlt(step->getAltCount()))) {
            m_xenoOpponent = true;
        }
    }
    // The old array can go first because the new one holds its own reference to each step it
    // keeps. The new array is autoreleased, so without the retain it would be gone after this
    // frame.
    m_steps->release();
    m_steps = known;
    m_steps->retain();
    // One known step against the xenos settles the matter, however many steps name another
    // faction, so the counts are not looked at.
    if (m_xenoOpponent) {
        m_opposingFaction = 50;
        return;
    }
    int best = 0;
    int bestCount = 0;
    for (int faction = 0; faction <= 11; ++faction) {
        const int count = counts[faction];
        // A tie goes to the later faction when the best so far is 0 or the mission's own faction,
        // so that a mission is not shown against its own side if another does as well. With
        // mission faction 3 and two steps each against 3 and 5, faction 3 leads first and 5 then
        // replaces it. With no counted steps the result is faction 1, or 2 when the mission
        // belongs to faction 1.
        if (count > bestCount || (count == bestCount && (best == 0 || best == m_mission->getFactionId()))) {
            best = faction;
            bestCount = std::max(bestCount, count);
        }
    }
    m_opposingFaction = best;
}

// ---- The pane

void KVStatusMissionStepList::addText(KVELinearLayer* pane, const std::string& text, const char* font, int style,
                                      const char* icon, float width) {
    // Every text is also kept in m_texts in the order it is shown. Code that adds a label without
    // going through this method has to push its text itself, as the captions and the segment
    // titles do.
    m_texts.push_back(text);
    pane->addNode(textBox(text, -1, font, style, icon != nullptr ? icon : "", width));
}

// A bar's buttons are taller than the bar and hang below it: its row keeps
// room for them, so that they cover nothing of the next row.
void KVStatusMissionStepList::addBar(KVELinearLayer* pane, engine::CCNode* bar) {
    float hang = 0;
    if (engine::CCNode* menu = bar->getChildByTag(kKWGTagButtonBarMenu)) {
        engine::CCArray* items = menu->getChildren();
        for (unsigned int i = 0; items != nullptr && i < items->count(); ++i) {
            auto* item = static_cast<engine::CCNode*>(items->objectAtIndex(i));
            // The lower edge of a button in the bar's own coordinates, negative when it sticks out
            // below. A button 80 high at scale 1, anchored at its middle and placed at 20 with the
            // menu at 0, ends at -20. The row is then 20 higher than the bar and the bar is raised
            // by 20. The largest overhang of all buttons counts.
            const float bottom = menu->getPositionY() + item->getPositionY() -
                                 item->getContentSize().height * item->getScaleY() * item->getAnchorPoint().y;
            hang = std::max(hang, -bottom);
        }
    }
    engine::CCNode* row = engine::CCNode::create();
    row->setContentSize(CCSize(bar->getContentSize().width, bar->getContentSize().height + hang));
    bar->setPosition(CCPoint(0, hang));
    row->addChildKeepZ(bar);
    pane->addNode(row);
}

// Starts from cleared results, because m_texts, m_firstCurrentStep and m_totalJumps are gathered
// anew while the parts are added; without the reset a second call would add its jumps to the
// first. The order of the calls is the order of the rows from top to bottom.
KVELinearLayer* KVStatusMissionStepList::buildContent(float width) {
    m_texts.clear();
    m_firstCurrentStep = -1;
    m_totalJumps = 0;
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->setSpacing(2);
    addHeader(pane, width);
    addCaptions(pane, width);
    if (m_mission->getAcceptState() == 1) addPendingOffer(pane, width);
    addNotes(pane, width);
    addSegments(pane, width);
    return pane;
}

void KVStatusMissionStepList::addHeader(KVELinearLayer* pane, float e) {
    m_texts.push_back(m_mission->getMissionTitle());
    engine::CCNode* title = textBox(m_mission->getMissionTitle(), -1, kKVFontModalTitle, 2, "", e);
    // The emblem of the mission's faction against its opponent stands at the
    // title's right end and hangs below it.
    KVRegionMap* map = static_cast<KVRegionMap*>(getRegionMap());
    versusBanners(title, CCPoint(e - 130, -50), m_mission->getFactionId(), m_opposingFaction, true, m_hoverLayer,
                  map->getCharacterRank(m_mission->getFactionId()), map->getCharacterRank(m_opposingFaction), map);
    pane->addNode(title);
}

void KVStatusMissionStepList::addCaptions(KVELinearLayer* pane, float e) {
    auto caption = [this, pane, e](const char* name, const std::string& value) {
        m_texts.push_back(std::string(name) + " " + value);
        pane->addNode(labelPair(name, value, -1, 0, e));
    };
    const int turn = getGameData()->getTurn();
    // A contact who no longer exists has no name to give.
    if (m_mission->getContactId() > 0 && m_contact->getId() > 0) caption("Contact:", m_contact->fullName());
    const float factor = m_mission->paymentFactor(turn);
    // A factor of exactly 1 means full pay, so the time left is shown. Any other factor replaces
    // the deadline by the share still paid: 0.75 gives "Payment reduced to 75%", with fractions of
    // a percent cut off.
    if (factor == 1.0f) {
        caption("Deadline:", formatDuration(m_mission->getEndTurn() - turn, true));
    } else {
        caption("Overdue:", rowFormat("Payment reduced to %d%%", static_cast<int>(factor * 100.0f)));
    }
    const int faction = m_mission->getFactionId();
    if (m_mission->getAcceptState() == 1) {
        // One requirement at most is told, and only while the offer is open. An edict takes
        // precedence: a mission that asks for edict 2 and military rank 3 shows the edict line
        // alone.
        if (m_mission->getRequiresEdict() < 1 && m_mission->getRequiresRank() > 0) {
            caption("Requirement:", rowFormat("We must have the military rank of at least %s (Rank %d) with %s.",
                                              factionRankTitle(m_mission->getRequiresRank(), rankTitleStyle(faction)),
                                              m_mission->getRequiresRank(), factionShortName(faction)));
        } else if (m_mission->getRequiresEdict() >= 1) {
            caption("Requirement:", rowFormat("We must carry at least the %s Edict (Rank %d) with %s.",
                                              hunterRankName(m_mission->getRequiresEdict(), faction),
                                              m_mission->getRequiresEdict(), factionShortName(faction)));
        }
    }
    // The caption follows the pay's rule: the contact's missions pay the
    // bonus of the captain's rank with the contact's faction when the offer
    // was made, or none.
    if (m_contact->getId() < 1 || !m_contact->paysRankBonus()) return;
    const int payer = m_contact->getFactionId();
    // A negative offer rank means none was recorded, and the present rank with the contact's
    // faction is used instead. A recorded 0 is a real value: a captain promoted after such an
    // offer still sees no bonus on it.
    const int rank = m_mission->getOfferRank() >= 0
                         ? m_mission->getOfferRank()
                         : static_cast<KVRegionMap*>(getRegionMap())->getCharacterRank(payer)->getRank();
    // Each rank is worth two percent, so rank 3 reads as a 6% bonus. At rank 0 the line turns into
    // the contact's general promise, shown for an open offer only; an accepted mission without a
    // bonus gets no line.
    if (rank != 0) {
        caption("Bonus:", rowFormat("Price includes a %d%% bonus for your rank of %s (%d Rank) with %s", 2 * rank,
                                    factionRankTitle(rank, rankTitleStyle(payer)), rank, factionShortName(payer)));
    } else if (m_mission->getAcceptState() == 1) {
        caption("Bonus:", rowFormat("Willing to offer a 2%% bonus per Military Rank with %s", factionShortName(payer)));
    }
}

// An open offer has two forms. In offer mode the pane can accept it on the spot; in the other
// modes it sends the captain to the contact and offers a course there.
void KVStatusMissionStepList::addPendingOffer(KVELinearLayer* pane, float e) {
    if (m_mode == kStepsOfferMode) {
        const std::string terms =
            "Once a mission is accepted, you must complete all of its steps within the deadline. If you are late, the "
            "offer price decreases. If you are very late, the mission will cancel with negative Reputation "
            "penalties.";
        // The two buttons have a handler each, so neither handler reads the -1 values given here.
        addBar(pane, twoButtonBar("btn_text_acceptblue", "Accept Mission Offer", terms, "", "btn_text_waypoint",
                                  "Accept and Set Waypoint",
                                  "Immediately set a waypoint to the mission's first step. " + terms, "", e, this,
                                  menu_selector(KVStatusMissionStepList::onAcceptTapped),
                                  menu_selector(KVStatusMissionStepList::onAcceptAndWaypointTapped), -1, -1));
        return;
    }
    // An offer without a contact, or whose contact no longer exists, is
    // told without a name.
    const std::string name = m_contact->getId() > 0 ? m_contact->fullName() : "";
    addText(pane, name.empty() ? std::string("Pending Mission") : rowFormat("Pending Mission for %s", name.c_str()),
            kKVFontTableTitle, 3, nullptr, e);
    const std::string from = name.empty() ? "" : " from " + name;
    addText(pane,
            rowFormat("This is a pending mission offer%s and we must visit our contact in order to officially "
                      "accept the contract. Are we ready to plot course now, captain?",
                      from.c_str()),
            kKVFontBodySmallBlue, 3, nullptr, e);
    // Both buttons lead to the same handler, which tells them apart by the last two values: 4 sets
    // the course and leaves at once, 1 only sets it.
    engine::CCNode* bar = twoButtonBar(
        "btn_text_waypoint", "Plot Course", "Prepare a course to this Contact's location", "", "btn_text_navigate",
        "Plot and Navigate Now", "Immediately prepare and execute on a course to this Contact's location", "", e, this,
        menu_selector(KVStatusMissionStepList::onPlotToContactTapped),
        menu_selector(KVStatusMissionStepList::onPlotToContactTapped), 1, 4);
    // The new height must be set before addBar, which takes the row's height from the bar's
    // content size.
    bar->setContentSize(CCSize(e, kPendingBarHeight));
    addBar(pane, bar);
}

void KVStatusMissionStepList::addPlagueNote(KVELinearLayer* pane, float e) {
    const int type = m_mission->getMissionType();
    if (!KVMissionIds::isPlagueMission(type)) return;
    KVMapShipSprite* ship = static_cast<KVRegionMap*>(getRegionMap())->getShipSprite();
    KVEJobModel* crewJobs = ship->getShipJobSkills();
    KVEJobModel* officerJobs = ship->getOfficerSkills();
    // The protection is the ship's medical rating plus the doctor skills of crew and officers,
    // where a missing skill model counts as 0. Meeting the crew count is enough: 20 + 15 + 5 = 40
    // protects a crew of 40, while a crew of 41 gets the warning.
    const int cover = ship->getComponentSummary()->getMedicalRating() +
                      (crewJobs != nullptr ? crewJobs->getSkDoctor() : 0) +
                      (officerJobs != nullptr ? officerJobs->getSkDoctor() : 0);
    const int crew = getGameDb()->countGameCharacterCrewByShip(ship->getShip()->getId());
    addText(pane,
            rowFormat(cover < crew ? "Our ship lacks the medical equipment and expertise to protect our crew. At each "
                                     "mission step, crew will be at risk of gaining the Pox Infected Trait. To avoid "
                                     "this risk, our Medical Rating + Doctor Skill must equal or exceed our crew "
                                     "count of %d."
                                   : "Our ship has sufficient medical equipment and expertise to protect our crew "
                                     "from any chance of crimson pox infection while completing this mission. To stay "
                                     "safe, our Medical Rating + Doctor Skill must equal or exceed our crew count of "
                                     "%d.",
                      crew),
            kKVFontBodySmallBlue, 3, "icon_prop_pox.png", e);
}

void KVStatusMissionStepList::addNotes(KVELinearLayer* pane, float e) {
    addPlagueNote(pane, e);
    KWGGameDb* db = getGameDb();
    const int g = m_againstContactId;
    // At most one of the two notes appears. A mission aimed at a contact tells of that contact
    // even if it also belongs to a conflict; the conflict is told when no contact is targeted. A
    // conflict whose row is not found adds nothing.
    if (g < 1 && m_mission->getGameConflictId() > 0) {
        KVEGameConflictModel* conflict = db->readGameConflict(m_mission->getGameConflictId());
        if (conflict->getId() != -1) {
            const int age = getGameData()->getTurn() - conflict->getTurnStarted();
            const int type = conflict->getConflictType();
            const int faction = m_mission->getFactionId();
            std::string text;
            // In these two conflict types the mission helps both parties, so both are named as
            // supported. In the others the mission's faction is helped against its opponent.
            // Either way an age below 10 turns counts as just begun, and from 10 on the duration
            // is spelled out.
            if (type == 5 || type == 6) {
                text = age < 10 ? rowFormat(
                                      "By completing this mission, we will support both %s and %s in their %s "
                                      "that has just begun.",
                                      factionName(conflict->getFactionId()), factionName(conflict->getFactionId2()),
                                      conflictTypeName(type))
                                : rowFormat(
                                      "By completing this mission, we will support both %s and %s in their %s "
                                      "that has lasted over %s.",
                                      factionName(conflict->getFactionId()), factionName(conflict->getFactionId2()),
                                      conflictTypeName(type), formatDuration(age, true));
            } else {
                const int other = conflict->opponentOf(faction);
                text = age < 10 ? rowFormat(
                                      "By completing this mission, we will assist %s in their %s against %s "
                                      "that has recently begun.",
                                      factionName(faction), conflictTypeName(type), factionName(other))
                                : rowFormat(
                                      "By completing this mission, we will assist %s in their %s against %s "
                                      "that has lasted over %s.",
                                      factionName(faction), conflictTypeName(type), factionName(other),
                                      formatDuration(age, true));
            }
            addText(pane, text, kKVFontBodySmallBlue, 3, conflictTypeIcon(type), e);
        }
    } else if (g >= 1) {
        KVEGameContactModel* target = db->readGameContact(g);
        if (target->getId() == -1) {
            addText(pane, "This mission was given in regards to a Contact who has died.", kKVFontBodySmallBlue, 3,
                    "icon_prop_missions.png", e);
        } else {
            // The link between the mission's contact and the target decides the wording: a score
            // of 0 or less reads as harm to the target, 1 or more as support.
            const bool harms = db->readGameContactLink(m_contact->getId(), g)->getLinkScore() < 1;
            const std::string ours = m_contact->fullName();
            const std::string theirs = target->fullName();
            const std::string title = target->title();
            addText(pane,
                    harms ? rowFormat("By completing this mission, we will work on the behalf of %s to inflict harm "
                                      "against %s of %s. The %s will suffer Influence loss.",
                                      ours.c_str(), theirs.c_str(), factionName(target->getFactionId()), title.c_str())
                          : rowFormat("By completing this mission, we will work on the behalf of %s to support %s of "
                                      "%s. The %s will gain Influence.",
                                      ours.c_str(), theirs.c_str(), factionName(target->getFactionId()), title.c_str()),
                    kKVFontBodySmallBlue, 3, "icon_prop_missions.png", e);
        }
    }
    pane->addNode(iconLabelBlock("Summary", -1, "icon_summary.png", CCPoint(0, 0), false, 1));
    addText(pane, m_mission->getMissionDesc(), kKVFontBodySmallWhite, 3, nullptr, e);
}

// ---- Segments and steps

int KVStatusMissionStepList::routeJumps(int from, int to) {
    // The stored route distance is one more than the number of jumps, so a distance of 3 makes 2
    // jumps. Raising it to at least 1 first turns a distance of 0 or below into 0 jumps instead of
    // a negative count.
    return std::max(getGameDb()->readMapRouteDistance(from, to), 1) - 1;
}

std::string KVStatusMissionStepList::jumpsText(int a, int b, bool alternative, const std::string& quadrantName) {
    // Two numbers are given when the captain may set out from either of two quadrants and the
    // distances differ: 2 and 4 give ", 2 or 4 Hyperwarp jumps to" the quadrant. Equal distances
    // read as one number. The text starts with a comma because paymentText appends it to the pay.
    if (alternative && a != b) {
        return rowFormat(", %d or %d Hyperwarp jumps to %s", a, b, quadrantName.c_str());
    }
    if (a >= 2) return rowFormat(", %d Hyperwarp jumps to %s", a, quadrantName.c_str());
    if (a == 1) return rowFormat(", %d Hyperwarp jump to %s", 1, quadrantName.c_str());
    return ", no Hyperwarp jumps";
}

std::string KVStatusMissionStepList::paymentText(const KVEGameMissionStepModel& step, const std::string& jumps) {
    // A step without pay is worded by mission type: up to 1000 the pay counts as deferred, while a
    // personal objective above that pays nothing.
    if (step.getPayment() < 1) {
        return rowFormat(m_mission->getMissionType() <= kStepsLastGenericType ? "Payment Deferred%s" : "No Payment%s",
                         jumps.c_str());
    }
    const float factor = m_mission->paymentFactor(getGameData()->getTurn());
    // Shows the pay as it stands this turn, late reduction included, cut to whole units: 250 at a
    // factor of 0.75 is 187.5 and shows as 187.
    const int pays = static_cast<int>(std::trunc(factor * static_cast<float>(step.getPayment())));
    return rowFormat("Pays %s%s", formatMoney(pays), jumps.c_str());
}

// Builds the title line of a segment with its number, its count if it has one, and a row of small
// icons. The icons stand 40 apart from the end of the title: first the segment's kind, then the
// actions of its known steps.
engine::CCNode* KVStatusMissionStepList::segmentHeader(KVEGameMissionSegmentModel* segment, int k, float e) {
    const std::string text = segment->getCounterMax() >= 1
                                 ? rowFormat("%d. %s (%d/%d)", k, segment->getSegmentTitle().c_str(),
                                             segment->getCounter(), segment->getCounterMax())
                                 : rowFormat("%d. %s", k, segment->getSegmentTitle().c_str());
    m_texts.push_back(text);
    engine::CCNode* header = engine::CCNode::create();
    header->setContentSize(CCSize(e, 40));
    // A counted segment's title stays on one line with its count.
    engine::CCLabelBMFont* title = label(text.c_str(), -1, kKVFontModalTitle, segment->getCounterMax() >= 1 ? 0.0f : e);
    title->setAnchorPoint(CCPoint(0, 0.5f));
    title->setPosition(CCPoint(0, 14));
    header->addChildKeepZ(title);
    float x = title->getContentSize().width + 20;
    if (const char* kind = segmentKindIcon(segment->getSegmentTypeId())) {
        engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(kind);
        icon->setAnchorPoint(CCPoint(0, 0.5f));
        icon->setScale(0.6f);
        icon->setPosition(CCPoint(x, 16));
        header->addChildKeepZ(icon);
        x += 40;
    }
    for (unsigned int i = 0; i < m_steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(m_steps->objectAtIndex(i));
        if (step->getMissionSegmentId() != segment->getId()) continue;
        const char* frame = stepActionIcon(step->getMissionActionId());
        // A step's action icon needs 40 units to the right of x. In a pane 400 wide one may still
        // start at 360, and steps whose turn comes beyond that are left out.
        if (frame == nullptr || x > e - 40) continue;
        auto place = [header, &x](const char* name, float scale) {
            engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(name);
            icon->setAnchorPoint(CCPoint(0, 0.5f));
            icon->setScale(scale);
            icon->setPosition(CCPoint(x, 16));
            header->addChildKeepZ(icon);
            x += 40;
        };
        place(frame, 0.6f);
        const int action = step->getMissionActionId();
        // For these actions the step's alternate id names the goods, so their icon follows the
        // action's own. An id of 0 names none.
        if ((action == 9 || action == 32 || action == 31) && step->getAltId() != 0) {
            place(resourceIcon(step->getAltId()), 0.6f);
        }
    }
    return header;
}

// Walks the segments in order while tracking where the captain may be when each one starts. At
// first that is the current quadrant, held in a, with b at -1 for "no second place". After a
// segment with steps in quadrants 7 and 9, a is 7 and b is 9, and the next steps show both
// distances; after a segment with a single step, b is -1 again.
void KVStatusMissionStepList::addSegments(KVELinearLayer* pane, float e) {
    int a = static_cast<KVRegionMap*>(getRegionMap())->getCurrentQuadrant()->getId();
    int b = -1;
    for (unsigned int s = 0; s < m_segments->count(); ++s) {
        auto* segment = static_cast<KVEGameMissionSegmentModel*>(m_segments->objectAtIndex(s));
        const int k = static_cast<int>(s) + 1;
        std::vector<KVEGameMissionStepModel*> steps;
        for (unsigned int i = 0; i < m_steps->count(); ++i) {
            auto* step = static_cast<KVEGameMissionStepModel*>(m_steps->objectAtIndex(i));
            if (step->getMissionSegmentId() == segment->getId()) steps.push_back(step);
        }
        // No known step belongs to this segment, so a placeholder keeps its number in the list. a,
        // b and the jump total stay as they are, and the next known segment is measured from the
        // last known place.
        if (steps.empty()) {
            const std::string unknown = rowFormat("%d. Unknown", k);
            m_texts.push_back(unknown);
            pane->addNode(label(unknown.c_str(), -1, kKVFontWhite, e));
            pane->addNode(stepTextBox(rowFormat("%d.1. There will be more to do to complete this mission, but the "
                                                "specifics are currently unknown.",
                                                k),
                                      e));
            pane->addNode(engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png"));
            continue;
        }
        pane->addNode(segmentHeader(segment, k, e));
        int largest = 0;
        int first = a;
        int last = -1;
        for (size_t j = 0; j < steps.size(); ++j) {
            addStep(pane, e, k, static_cast<int>(j) + 1, steps[j], largest, first, last, a, b);
        }
        // Adds the farthest step of the segment, not the sum of its steps: steps 2 and 5 jumps
        // away add 5. Distances are taken from a, so the second starting place does not enter the
        // total.
        m_totalJumps += largest;
        a = first;
        b = last;
    }
}

// Adds the rows of one step: title with banner, conditions, rumors, pay and jumps, then the course
// buttons. k and j count from 1 and make up the printed number, such as "2.1". a and b are the
// possible starting quadrants, while largest, first and last report back to addSegments.
void KVStatusMissionStepList::addStep(KVELinearLayer* pane, float e, int k, int j, KVEGameMissionStepModel* step,
                                      int& largest, int& first, int& last, int a, int b) {
    KWGGameDb* db = getGameDb();
    engine::CCNode* title = stepTextBox(rowFormat("%d.%d. %s", k, j, step->getStepTitle().c_str()), e);
    addStepBanner(title, e, step->getAgainstFactionId());
    pane->addNode(title);
    addStepConditions(pane, e, *step);
    const int quadrant = step->getQuadId();
    const int stepA = routeJumps(quadrant, a);
    largest = std::max(largest, stepA);
    // Without a second starting place the first distance stands in for it, and jumpsText is told
    // to give one number.
    const int stepB = b == -1 ? stepA : routeJumps(quadrant, b);
    const std::string jumps = jumpsText(stepA, stepB, b != -1, db->readMapQuadrant(quadrant)->getName());
    // The first step's quadrant becomes one possible end of the segment, and each later step
    // overwrites the other. With three steps the second one's quadrant is therefore not kept.
    if (j == 1) {
        first = quadrant;
    } else {
        last = quadrant;
    }
    KVERumorZoneModel* zoneRumor = db->readRumorZone(step->getMapZoneId());
    // A rumor is told if it exists and the captain has heard it. The zone's rumor comes first; the
    // one about the system is found through the planet the zone belongs to.
    if (zoneRumor->getId() != -1 && zoneRumor->getCharacterKnows() == 1) {
        addText(pane,
                rowFormat("%s: %s", zoneRumorName(zoneRumor->getRumorType()),
                          zoneRumorText(zoneRumor->getRumorType(), step->getName().c_str())),
                kKVFontBodySmallBlue, 3, "mapmark_rumor.png", e);
    }
    KVEMapZoneModel* zone = db->readMapZone(step->getMapZoneId());
    KVERumorPlanetModel* planetRumor = db->readRumorPlanet(zone->getPlanetId());
    if (planetRumor->getId() != -1 && planetRumor->getCharacterKnows() == 1) {
        addText(pane,
                rowFormat("%s: %s", systemRumorName(planetRumor->getRumorType()),
                          systemRumorText(planetRumor->getRumorType(), step->getPlanetName().c_str())),
                kKVFontBodySmallBlue, 3, "mapmark_rumor.png", e);
    }
    addText(pane, paymentText(*step, jumps), kKVFontBodyYellow, 4, nullptr, e);
    if (step->getCharacterKnows() == 2) {
        if (m_firstCurrentStep == -1) m_firstCurrentStep = j - 1;
        // The buttons carry the step's place in m_steps, counted over all segments, and not its
        // place within this one, because the tap handlers index m_steps directly. An absent step
        // would give -1, which they ignore.
        const int index = m_steps->indexOfObject(step) == static_cast<unsigned int>(-1)
                              ? -1
                              : static_cast<int>(m_steps->indexOfObject(step));
        addBar(pane, twoButtonBar("btn_text_waypoint", "Plot Course", "Prepare a course to this mission location", "",
                                  "btn_text_navigate", "Plot and Navigate Now",
                                  "Immediately prepare and execute on a course to this mission location", "", e, this,
                                  menu_selector(KVStatusMissionStepList::onPlotStepTapped),
                                  menu_selector(KVStatusMissionStepList::onNavigateStepTapped), index, index));
    } else {
        // A step that cannot be travelled to yet gets a blank line where the buttons would be, so
        // that it stays apart from the next step.
        pane->addNode(label(" ", -1, kKVFontBodySmallWhite, e));
    }
}

// The text wraps 40 short of the pane's width because addStepBanner sets the faction's banner 34
// from the right end. Relies on textBox giving the box a background child under the tag used
// below.
engine::CCNode* KVStatusMissionStepList::stepTextBox(const std::string& text, float e) {
    m_texts.push_back(text);
    engine::CCNode* box = textBox(text, -1, kKVFontBodySmallWhite, 3, "", e - 40);
    engine::CCNode* background = box->getChildByTag(kStepsBoxBackgroundTag);
    // As wide as the pane's other boxes: wider, its right end was cut off.
    background->setContentSize(CCSize(e, background->getContentSize().height));
    return box;
}

void KVStatusMissionStepList::addStepBanner(engine::CCNode* box, float e, int factionId) {
    engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName(factionBannerImage(factionId));
    banner->setAnchorPoint(CCPoint(0, 0));
    banner->setScale(0.3f);
    banner->setPosition(CCPoint(e - 34, box->getContentSize().height - 70));
    box->addChildKeepZ(banner);
    KVRegionMap* map = static_cast<KVRegionMap*>(getRegionMap());
    KVECharacterRankModel* rank = map->getCharacterRank(factionId);
    if (rank->getFactionId() != factionId) {
        // No standing with the faction yet: a fresh empty row, named for it.
        rank->setFactionId(factionId);
    }
    m_hoverLayer->addHover(banner, m_hoverLayer->makeFactionHover(rank, map));
}

// A step's special conditions: the permit its cargo needs, or how fresh its
// intel must be.
void KVStatusMissionStepList::addStepConditions(KVELinearLayer* pane, float e, const KVEGameMissionStepModel& step) {
    const int action = step.getMissionActionId();
    // For these two actions the alternate id is a resource. The permit line appears when that
    // resource has a permit rank above 0; goods without one add no row.
    if (action == 9 || action == 31) {
        const int resource = step.getAltId();
        KVEResourcesByResourceModel* goods = getGameDb()->readResourcesByResource(resource);
        if (goods->getPermit() > 0) {
            addText(pane,
                    rowFormat("%s have a Legality rating of %d and require a %s Permit (Rank %d) to purchase, unless "
                              "we can find the resource at an indie world or black market.",
                              resourceName(resource), goods->getLegal(), permitName(goods->getPermit()),
                              goods->getPermit()),
                    kKVFontBodySmallWhite, 3, "icon_contact_permit.png", e - 40);
        }
    }
    // The age limit is the turn the mission was created, so intel the captain already held before
    // then does not count. The date is printed for that reason, and scientific intel differs in
    // wording and icon only.
    if (action == KVMissionIds::kGatherIntel || action == KVMissionIds::kGatherConflictIntel ||
        action == KVMissionIds::kGatherScientificIntel) {
        const char* kind = action == KVMissionIds::kGatherScientificIntel ? "Scientific Intel" : "Intel";
        const char* old = action == KVMissionIds::kGatherScientificIntel ? "old scientific discoveries"
                                                                         : "old espionage intelligence";
        addText(pane,
                rowFormat("All %s gathered for this mission step must be created after %s. We cannot provide our "
                          "Contact with %s.",
                          kind, formatGameDate(m_mission->getCreatedTurn()), old),
                kKVFontBodySmallWhite, 3,
                action == KVMissionIds::kGatherScientificIntel ? "icon_contact_intel_science.png"
                                                               : "icon_contact_intel.png",
                e - 40);
    }
}

// ---- Commands

bool KVStatusMissionStepList::askTheCourt(int dialogId) {
    const char* message = courtMessage(m_mission->getMissionType());
    if (message == nullptr) return false;
    engine::CCNode* host = engine::CCDirector::sharedDirector()->getRunningScene();
    showDialog(dialogId, "btn_yes", "btn_no", "", "The Court is Watching", message,
               "Loyalty shown once at court can never be taken back.", host != nullptr ? host : this);
    return true;
}

void KVStatusMissionStepList::accept() {
    if (m_acceptDelegate == nullptr) return;
    // The offer screen removes this pane when it accepts.
    retain();
    m_acceptDelegate->onStepListAccept(1);
    // This may drop the last reference and destroy the pane, so no member may be touched after it,
    // here or in a caller without its own hold.
    release();
}

void KVStatusMissionStepList::acceptWithWaypoint() {
    if (m_acceptDelegate == nullptr) return;
    auto* first = m_steps->count() > 0 ? static_cast<KVEGameMissionStepModel*>(m_steps->objectAtIndex(0)) : nullptr;
    // The waypoint is set for a first known step that is still in the offer's state of -2.
    // Otherwise the offer is accepted without one.
    if (first != nullptr && first->getCharacterKnows() == -2) {
        KVRegionMap* map = static_cast<KVRegionMap*>(getRegionMap());
        map->planRoute(first->getQuadId(), first->getWorldId(), 0);
        map->navigateToWaypoint(false);
    }
    // Accepting comes last because the delegate may remove the pane, while planning the route
    // still needs the map and the step.
    accept();
}

void KVStatusMissionStepList::onAcceptTapped(engine::CCObject*) {
    if (!askTheCourt(kKVCourtAcceptDialog)) accept();
}

void KVStatusMissionStepList::onAcceptAndWaypointTapped(engine::CCObject*) {
    if (!askTheCourt(kKVCourtAcceptWaypointDialog)) acceptWithWaypoint();
}

void KVStatusMissionStepList::onDialogYes(engine::CCObject* sender) {
    // An accepted offer takes this pane away before the dialog closes.
    retain();
    KVLayer::onDialogYes(sender);
    // This hold outlasts the one taken inside accept, so the base class can finish closing the
    // dialog on a living object.
    release();
}

void KVStatusMissionStepList::onDialogResult(int dialogId, int result) {
    // Any answer but 1 leaves the offer open and unchanged. The dialog id then tells which of the
    // two accept buttons had asked.
    if (result != 1) return;
    if (dialogId == kKVCourtAcceptWaypointDialog) acceptWithWaypoint();
    if (dialogId == kKVCourtAcceptDialog) accept();
}

namespace {

// Reads the number a button carries. Gives -1 if the sender is not a menu item or holds no number:
// the step handlers then do nothing, and the contact handler takes it as a plain plot because it
// is not 4.
int stepsSenderValue(engine::CCObject* sender) {
    auto* item = dynamic_cast<engine::CCMenuItem*>(sender);
    auto* value = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    return value != nullptr ? value->getValue() : -1;
}

}  // namespace

void KVStatusMissionStepList::onPlotToContactTapped(engine::CCObject* sender) {
    const bool go = stepsSenderValue(sender) == 4;
    KVRegionMap* map = static_cast<KVRegionMap*>(getRegionMap());
    KWGGameDb* db = getGameDb();
    // The contact is stored with a map zone only, so the route's target is looked up in steps: the
    // zone gives the planet, the planet its world and region, and the region the quadrant.
    KVEMapZoneModel* zone = db->readMapZone(m_contact->getMapZoneId());
    KVEMapPlanetModel* planet = db->readMapPlanetById(zone->getPlanetId());
    KVEMapQuadrantModel* quadrant = db->readMapQuadrantByRegion(planet->getRegionId());
    // n is one more than the number of jumps: 1 is a target in the present quadrant, 2 is one jump
    // away, 4 reads as "3 Jumps Away". Below 1 there is no route.
    const int n = map->planRoute(quadrant->getId(), planet->getWorldId(), 0);
    map->navigateToWaypoint(go);
    if (n < 1) {
        showToast("No course to this Contact can be plotted from here.");
        return;
    }
    if (n == 2) {
        showToast("Plotted route to Contact 1 Jump Away");
    } else if (n == 1) {
        KVERegionMapWorldModel* world = db->readRegionMapWorld(planet->getRegionId(), planet->getWorldId());
        KVMapShipSprite* ship = map->getShipSprite();
        // Inside the quadrant the straight distance between the ship's tile and the target's tile
        // is shown: 3 tiles across and 4 up read as 5.00 AU.
        const float dx = static_cast<float>(world->getTileX() - ship->getTileX());
        const float dy = static_cast<float>(world->getTileY() - ship->getTileY());
        showToast(rowFormat("Plotted route within Quadrant to Contact (%.02f AU)", std::sqrt(dx * dx + dy * dy)));
    } else {
        showToast(rowFormat("Plotted route to Contact %d Jumps Away", n - 1));
    }
    if (go) leaveForMap();
}

void KVStatusMissionStepList::onPlotStepTapped(engine::CCObject* sender) {
    const int index = stepsSenderValue(sender);
    // The upper bound is the count of known steps, the same array the index was taken from. It
    // also covers the -1 of a sender without a number.
    if (index >= 0 && index < static_cast<int>(m_steps->count())) {
        plotRouteToStep(
            static_cast<KVEGameMissionStepModel*>(m_steps->objectAtIndex(static_cast<unsigned int>(index))));
    }
}

void KVStatusMissionStepList::onNavigateStepTapped(engine::CCObject* sender) {
    const int index = stepsSenderValue(sender);
    if (index >= 0 && index < static_cast<int>(m_steps->count())) {
        navigateToStep(static_cast<KVEGameMissionStepModel*>(m_steps->objectAtIndex(static_cast<unsigned int>(index))));
    }
}

void KVStatusMissionStepList::plotRouteToStep(KVEGameMissionStepModel* step) {
    // Repeats the condition under which addStep shows the buttons, so a caller that passes a step
    // of its own cannot plot a course to one that is not open yet.
    if (step == nullptr || step->getCharacterKnows() != 2) return;
    KVRegionMap* map = static_cast<KVRegionMap*>(getRegionMap());
    KWGGameDb* db = getGameDb();
    KVEMapQuadrantModel* quadrant = db->readMapQuadrant(step->getQuadId());
    const int n = map->planRoute(step->getQuadId(), step->getWorldId(), 0);
    map->navigateToWaypoint(false);
    if (n < 1) {
        showToast("No course to this mission location can be plotted from here.");
        return;
    }
    // Away from mode 1 and the offer mode no tile is marked. The overlay's host is told the target
    // quadrant instead, and the message gives the jumps even when there are 0.
    if (m_mode != 1 && m_mode != kStepsOfferMode) {
        if (m_overlayDelegate != nullptr) m_overlayDelegate->overlayHook(quadrant->getId());
        showToast(rowFormat("%d Jump Hyperwarp Course Plotted.", n - 1));
        return;
    }
    if (n > 1) {
        showToast(rowFormat("Plotted Route to System %d Jumps Away", n - 1));
        return;
    }
    // The target lies in the present quadrant, so its tile can be marked on the map. The world is
    // read by region, hence the lookup of the quadrant above.
    if (m_overlayDelegate != nullptr) {
        KVERegionMapWorldModel* world = db->readRegionMapWorld(quadrant->getRegionId(), step->getWorldId());
        m_overlayDelegate->highlightTile(CCPoint(world->getTileX(), world->getTileY()), true);
    }
    showToast("Plotted Route within Quadrant to local System");
}

void KVStatusMissionStepList::navigateToStep(KVEGameMissionStepModel* step) {
    if (step == nullptr || step->getCharacterKnows() != 2) return;
    KVRegionMap* map = static_cast<KVRegionMap*>(getRegionMap());
    // The route is tested before the ship is sent off, so a step that cannot be reached ends in a
    // message with the screen left open.
    if (map->planRoute(step->getQuadId(), step->getWorldId(), 0) < 1) {
        showToast("No course to this mission location can be plotted from here.");
        return;
    }
    map->navigateToWaypoint(true);
    leaveForMap();
}

void KVStatusMissionStepList::leaveForMap() {
    // Without a delegate there is no host to close, and the screen stays as it is; a course set
    // before this call remains set.
    if (m_overlayDelegate != nullptr) KVStatusListParts::leaveForMap(*this, *m_overlayDelegate, m_mode);
}

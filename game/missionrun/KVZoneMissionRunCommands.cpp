// The orders of a mission step: the approaches its action allows, the
// information rows of its conflict and rival contact, the capacity checks of
// a guest or a prisoner coming aboard, and the step's pre-block.
#include <string>

#include "db/KWGDataBaseDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCMenu.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVMissionApproachBuilders.h"
#include "game/missionrun/KVMissionApproachKinds.h"
#include "game/missionrun/KVMissionApproachTerms.h"
#include "game/missionrun/KVMissionRunStepRows.h"
#include "game/missionrun/KVMissionStoryStepRows.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactLinkModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVMissionIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// resolveBattle answers this option by calling tryAgainLater. The mission type
// kCommandsProofMission below has the same number but is compared with a mission's type, not with
// an option.
constexpr int kCommandsTryAgainLater = 30;
// These two must agree with the action and talent type that flashCharge looks up, or the row would
// be offered for a talent that is then not marked as used.
constexpr int kCommandsFlashChargeAction = 70;
constexpr int kCommandsFlashChargeTalent = 399;
// The lowest reputation at which the meeting row promises no trouble: 25 still gets the warning
// text, 26 the friendly one.
constexpr int kCommandsWellRespected = 26;
constexpr int kCommandsProofMission = 30;

// The picture and ready-talent action of a skill a row may test; a skill
// without one shows the warning picture and counts 0.
struct CommandsSkillLook {
    // skill is the lookup key; talentAction is the action number under which a ready talent for
    // that skill is searched.
    int skill;
    const char* icon;
    int talentAction;
};
const CommandsSkillLook kCommandsSkillLooks[] = {
    {5, "clist_skill_tactics.png", 5},       {6, "clist_skill_stealth.png", 25},
    {10, "clist_skill_repair.png", 6},       {11, "clist_skill_eletronics.png", 3},
    {13, "clist_skill_doctor.png", 8},       {14, "clist_skill_command.png", 7},
    {15, "clist_skill_negotiation.png", 24}, {16, "clist_skill_intimidate.png", 9},
    {17, "clist_skill_explorer.png", 26},
};

const CommandsSkillLook* commandsLookOf(int skill) {
    // A skill missing from the table gives nullptr, which addSkillRow has to handle before it
    // reads the icon or the talent action.
    for (const CommandsSkillLook& look : kCommandsSkillLooks) {
        if (look.skill == skill) {
            return &look;
        }
    }
    return nullptr;
}

// The sentence of a step whose orders the game cannot give yet.
const char* const kCommandsNotYet =
    "We have no way to attempt this step yet. It will wait for us here; we can return to try another day.";

}  // namespace

// Fills the list in a fixed order: information rows first, then the approaches, and Try Again
// Later last. The segment is moved on before the action is read, because the move can replace
// missionStep.
void KVZoneMissionRun::buildCommands() {
    setCommands(engine::CCArray::create());
    if (missionSegment->getSegmentTypeId() == 9 && getGameDb()->countGameMissionSegment(mission->getId()) != 0) {
        moveToNextSegment();
    }
    const int action = missionStep->getMissionActionId();
    // Set before the checks below, since checkPreBlock reads it and must not hold up a step that
    // resolves at once.
    autoResolve = KVMissionApproachKinds::resolvesAtOnce(action);
    // When there is no room aboard, the information rows and approaches are all skipped and the
    // player is left with the reason and the way out.
    const bool full = checkCapacity();
    if (!full) {
        checkPreBlock();
        addConflictRow();
        addRivalContactRow();
        // A step that resolves at once needs no orders, so it leaves here without Try Again Later,
        // without a command count and without a table reload.
        if (autoResolve) {
            hidePanes();
            return;
        }
        const KVMissionStepKind kind = KVMissionApproachKinds::stepKind(action);
        if (KVMissionApproachKinds::stepKindBuilt(kind)) {
            KVMissionRunStepRows storyRows(*this);
            // Builder and story steps get the first chance to make their own rows. When they
            // report false, or the step is of another built kind, the generic rows are used.
            const bool own = kind == KVMissionStepKind::Builder ? KVMissionApproachBuilders::build(*this, action)
                             : kind == KVMissionStepKind::Story ? KVMissionStoryStepRows::build(storyRows, action)
                                                                : false;
            if (!own) {
                addGenericRows(action);
            }
            // This runs before Try Again Later is added, so that row is neither tested for an
            // outcome nor mistaken for an approach to the step.
            removeUnbuiltRows();
        } else {
            showStepDescription("", kCommandsNotYet);
        }
    }
    // A duel or brood fight to the death offers no way to put it off, so these two actions get no
    // such row.
    if (action != KVMissionIds::kDuelToTheDeath && action != KVMissionIds::kBroodToTheDeath) {
        addOptionRow("Try Again Later", "Now is not the time. We will return to try another day.", "",
                     kCommandsTryAgainLater, "clist_result_leave.png");
    }
    showStepDescription("", "");
    // Counted only after the last row is in, and before the reload, so the table does not work
    // with an old number of rows.
    setCommandCount(static_cast<int>(getCommands()->count()));
    if (getTableView() != nullptr) {
        getTableView()->reloadData();
    }
}

void KVZoneMissionRun::moveToNextSegment() {
    // The next segment is found by adding one to the id, which works because a mission's segments
    // are numbered consecutively.
    const int nextSegment = missionStep->getMissionSegmentId() + 1;
    KVEGameMissionSegmentModel* segment = getGameDb()->readGameMissionSegment(nextSegment);
    // The new segment is retained before the old one is released. The row read from the database
    // is not owned by this screen, so without the retain the pointer would not outlast the current
    // frame.
    segment->retain();
    missionSegment->release();
    missionSegment = segment;
    engine::CCArray* steps = getGameDb()->readGameMissionStepSegment(mission->getId(), nextSegment);
    // If the new segment has no steps, missionStep stays on the old step; otherwise the first step
    // is taken over with the same retain and release order.
    if (steps->count() > 0) {
        auto* first = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(0));
        first->retain();
        missionStep->release();
        missionStep = first;
    }
}

// True when the guest cabins or prisoner cells are full for the segment.
bool KVZoneMissionRun::checkCapacity() {
    // The segment type decides what is checked: type 6 brings a guest and counts items of type 2,
    // type 4 brings a prisoner and counts items of type 3. Other segments need no room.
    const int type = missionSegment->getSegmentTypeId();
    KVEShipComponentModel* summary = regionMap->getShipSprite()->getComponentSummary();
    // Equal counts as full, because the newcomer needs a free place: with 2 cabins and 2 guests
    // aboard the answer is true. A ship without cabins is full even with nobody aboard.
    if (type == 6 && getGameDb()->countGameMissionItemsByType(2) >= summary->getHoldsGuest()) {
        showStepDescription("", "We lack the passenger cabins to bring a guest aboard.");
        return true;
    }
    if (type == 4 && getGameDb()->countGameMissionItemsByType(3) >= summary->getHoldsPrisoner()) {
        showStepDescription("", "We lack the secured cells to bring a prisoner aboard.");
        return true;
    }
    return false;
}

void KVZoneMissionRun::checkPreBlock() {
    // The tests run from left to right, so blockCanRun is asked only about a positive block id and
    // only for a step that waits for orders.
    if (missionStep->getPreBlockId() <= 0 || autoResolve || !blockCanRun(missionStep->getPreBlockId())) {
        return;
    }
    // Marks the block as ready and clears the view for it. The method does not stop buildCommands,
    // which goes on filling the command list behind the hidden panes.
    setPreBlockReady(true);
    hidePanes();
}

// Used both for steps that resolve at once and for a waiting pre-block. The tab pane is emptied as
// well as hidden, so showing it again takes a rebuild of its contents.
void KVZoneMissionRun::hidePanes() {
    getOrdersPane()->setVisible(false);
    getTabPane()->removeAllChildren(true);
    getTabPane()->setVisible(false);
    // The tab menu can be absent, unlike the two panes, which are used without a test.
    if (getTabMenu() != nullptr) {
        getTabMenu()->setVisible(false);
    }
}

void KVZoneMissionRun::addConflictRow() {
    // An id of 0 or less means that the mission belongs to no conflict. An id whose row is gone
    // reads back as -1 and is passed over in the same way.
    if (mission->getGameConflictId() <= 0) {
        return;
    }
    KVEGameConflictModel* conflict = getGameDb()->readGameConflict(mission->getGameConflictId());
    if (conflict->getId() == -1) {
        return;
    }
    const int type = conflict->getConflictType();
    // The side is taken from the contact's faction, and opponentOf then gives the other party, so
    // the text reads correctly whichever side of the conflict the contact is on.
    const int ours = contact->getFactionId();
    const char* typeName = conflictTypeName(type);
    const std::string text =
        type == 5 || type == 6
            ? rowFormat("By completing this mission step, we will support both %s and %s in their %s.",
                        factionName(ours), factionName(conflict->opponentOf(ours)), typeName)
            : rowFormat(
                  "By completing this mission step, we will take decisive action to support %s in their %s "
                  "against %s.",
                  factionName(ours), typeName, factionName(conflict->opponentOf(ours)));
    // Option -1 makes this a row to read, not to choose: addOptionRow disables it and
    // removeUnbuiltRows leaves it in place.
    addOptionRow(typeName, text, "", -1, conflictTypeIcon(type));
}

void KVZoneMissionRun::addRivalContactRow() {
    const int rivalId = missionStep->getAgainstContactId();
    // The row appears only when the step names a second contact and that contact still exists.
    if (rivalId <= 0) {
        return;
    }
    KVEGameContactModel* rival = getGameDb()->readGameContact(rivalId);
    if (rival->getId() == -1) {
        return;
    }
    KVEGameContactLinkModel* link = getGameDb()->readGameContactLink(contact->getId(), rivalId);
    const std::string rivalName = rival->fullName();
    const std::string ourName = contact->fullName();
    // The link between the two contacts decides the meaning of the step: a score of 0 or less
    // reads as a blow against the other contact, 1 or more as support for them.
    if (link->getLinkScore() < 1) {
        addOptionRow(rowFormat("Striking Against %s", rivalName.c_str()),
                     rowFormat("By completing this mission step, we strike a blow against the influence and power "
                               "of %s on behalf of %s.",
                               rivalName.c_str(), ourName.c_str()),
                     "", -1, "clist_result_reploss.png");
    } else {
        addOptionRow(rowFormat("Supporting %s", rivalName.c_str()),
                     rowFormat("By completing this mission step, we will take decisive action to support %s on "
                               "behalf of %s.",
                               rivalName.c_str(), ourName.c_str()),
                     "", -1, "clist_result_repgain.png");
    }
}

void KVZoneMissionRun::addGenericRows(int action) {
    // This mission type replaces only actions 1 and 8 with its own wording. The option ids stay 1
    // and 8, so the outcomes are reached as usual; its other actions go on to the switch below.
    if (mission->getMissionType() == kCommandsProofMission && (action == 1 || action == 8)) {
        if (action == 1) {
            addOptionRow("Prove It",
                         "We will present proof of the death of the enemy operatives to our contact in return for "
                         "payment.",
                         "", 1, "clist_result_success.png");
        } else {
            addOptionRow("Direct Attack",
                         "We've been tipped off to the location where the operatives are staying. Fighting in the "
                         "urban zone may draw the attention of the local Faction military forces. We should be quick "
                         "if we can.",
                         "Close-quarters fight.", 8, "clist_result_crewcombat.png");
        }
        return;
    }
    switch (action) {
    case 1:
        // Both versions of the row lead to option 1. Reputation changes the text and the picture
        // here, not the option chosen.
        if (zoneFactionRank->getRep() < kCommandsWellRespected) {
            addOptionRow("Meeting over Spice Plate",
                         "We could go directly to meet our contact at the Spice Hall to complete this step of "
                         "mission.",
                         "", 1, "clist_result_spice_warn.png");
        } else {
            addOptionRow("Meeting over Spice Plate",
                         rowFormat("We are well respected by the %s (%d Rep) and should not encounter any trouble.",
                                   factionName(zoneFactionRank->getFactionId()), zoneFactionRank->getRep()),
                         "", 1, "clist_result_spice_good.png");
        }
        break;
    case 2:
        // The three numbers that end a skill row are the skill, the captain's attribute and the
        // option it leads to, here skill 14, attribute 5 and option 2.
        addSkillRow("Public Meeting",
                    "We need a diplomatic audience within the Palace in order to publicly complete our business. Such "
                    "a visit could be a Reputation booster.",
                    14, 5, 2);
        break;
    case 3:
        addSkillRow("Skillfull Negotiation",
                    "We must employ words and smooth diplomacy. We must negotiate until we can agreement or "
                    "compromise.",
                    15, 5, 3);
        break;
    case 4:
        addSkillRow("Threatening Presence",
                    "We must employ scare tactics and threats. Our target will be cowed and give us what we need.", 16,
                    6, 4);
        break;
    case 7:
    case 8:
        // Ship and crew battles share one builder because their options go straight to
        // resolveBattle under the same numbers.
        addBattleSteps(action);
        break;
    default:
        addGenericRowsOfKind(action);
        break;
    }
}

void KVZoneMissionRun::addBattleSteps(int action) {
    // Only the ship battle can add talent rows, since a flash charge changes the starting range of
    // a ship fight. A crew battle gets the single row below.
    if (action == 7) {
        addOptionRow("To Battle!", KVApproachText::VoidBattle, "", 7, "clist_result_attack.png");
        addTalentRows();
        return;
    }
    addOptionRow("To Battle!", "We will face our enemy in close, personal and deadly combat.", "", 8,
                 "clist_result_crewcombat.png");
}

// The rows of the other generic actions; each leads to an outcome of its own.
void KVZoneMissionRun::addGenericRowsOfKind(int action) {
    switch (action) {
    case 32:
        // The amount comes from the segment's counter and the resource from the step's alt id. The
        // row still leads to option 32, the action's own number.
        addSkillRow("Stash Recovery",
                    rowFormat("We are here to recover a stash of %d %s. A successful Explorer save will ensure no "
                              "other parties in the wilderness are aware of our find.",
                              missionSegment->getCounterMax(), resourceName(missionStep->getAltId())),
                    17, 4, 32);
        break;
    case 400:
        // One action splits into two options here, 64 for the stealthy way and 65 for the
        // commanding one, so the outcome can tell which skill was tested.
        addSkillRow("Quiet Meeting",
                    "Considering the nature of our business at the palace, we will do best with a quiet meeting that "
                    "is kept mostly out of sight.",
                    6, 5, 64);
        addSkillRow("Stern Arrangements",
                    "Our aloof and commanding air will keep questions from arising about our business at the palace "
                    "and we can complete the affair without drawing much notice.",
                    14, 5, 65);
        break;
    case 706:
    case 707:
        // Both actions offer stealth under option 706. The hack is added as a second way, under
        // option 707, only for the action that allows it.
        addSkillRow("Among the Shadows", "We must stick to stealth and shadow. We must remain unseen and undetected.",
                    6, 2, 706);
        if (action == KVMissionIds::kInfiltrationWithHack) {
            addSkillRow("System Hack",
                        "We must infiltrate the faction systems here. Using exploits and tricks, we can discreetly "
                        "steal what we need to know.",
                        11, 4, 707);
        }
        break;
    case 304:
        addEscortDoctorRows();
        break;
    case 700:
    case 701:
    case 702:
        addTrailRows(action);
        break;
    default:
        // The option is the action's own number, so removeUnbuiltRows keeps this row only if an
        // outcome exists for that action.
        addOptionRow("Decisive Action", "This mission step has not had any actions defined.", "", action,
                     "clist_result_warning.png");
        break;
    }
}

void KVZoneMissionRun::addEscortDoctorRows() {
    // The passenger's name is fetched once and used in both rows.
    const std::string doctor = KVMissionApproachTerms(*this).itemName();
    // Going at a distance is a plain option without a test, which is why it is added through
    // addOptionRow, while helping the doctor tests the ship's skill and the captain's attribute.
    addOptionRow("Escort at a Distance",
                 rowFormat("%s is an accomplished doctor and medical expert. We will escort our passenger safely at a "
                           "distance but nothing more. This low risk option will reduce our pay and Reputation gain.",
                           doctor.c_str()),
                 "", 308, "clist_result_reploss.png");
    addSkillRow("Assist Doctor",
                rowFormat("We will accompany %s in search of infected patients and our experts will join in the "
                          "medical work. If we succeed in helping, we could increase our pay by 15%%, but a failure "
                          "will increase our risk of infection.",
                          doctor.c_str()),
                KVApproachTest::Doctor, KVApproachTest::Wisdom, 309);
}

// The searches for a trail: in the underworld (700), or at the spice hall
// and the starport of a faction holding (701, 702).
void KVZoneMissionRun::addTrailRows(int action) {
    using namespace KVApproachTest;
    // The underworld search uses fixed sentences and returns before the mission's own terms are
    // read. Each of its rows has its own option, 723 to 725.
    if (action == KVMissionIds::kTrailSearchUnderworld) {
        addSkillRow("Broken Fingers",
                    "A few spacers will talk once we have broken enough fingers, though the locals will not think "
                    "well of us for it.",
                    Intimidate, Fortitude, 724);
        addSkillRow("Sizzling Wires", "We will tap into the local crime networks and listen for whatever they know.",
                    Electronics, Wisdom, 725);
        addSkillRow("One More Shadow",
                    "We will slip into the gangs as one more shadow among them, though if we are found out it will "
                    "come to a fight.",
                    Stealth, Quickness, 723);
        return;
    }
    // The quarry's description and the fee come from the current mission. The three texts are
    // built before the place is known because the spice hall and the starport both use them.
    const KVMissionApproachTerms terms(*this);
    const std::string quarry = terms.segmentDesc();
    // The fee is asked for with a factor of 0.25 and is only quoted here; no money is taken while
    // the rows are built.
    const std::string bribe = rowFormat(
        "%s passed through this faction holding and someone must remember. By asking the right questions and being "
        "willing to pay to play, we will eventually pick up the trail. These bribes might cost us %s.",
        quarry.c_str(), terms.fee(0.25f).c_str());
    const std::string force = rowFormat(
        "Sometimes the spacers and entertainers in the spice hall are resistant to talk, so we will just have to "
        "force the issue. Intimidating our way to the answer will cost us some local Rep, but we'll figure out where "
        "%s went.",
        quarry.c_str());
    const std::string records = rowFormat(
        "A starport keeps tight records about every spacer that passes through a faction holding. We can find traces "
        "of %s's trail in the record systems but if we are caught snooping we may have a violent firefight on our "
        "hands with security.",
        quarry.c_str());
    if (action == KVMissionIds::kTrailSearchSpiceHall) {
        addSkillRow("Dockmaster Bribe", bribe, Negotiate, Wisdom, 728);
        addSkillRow("Unchallenged Authority", force, Command, Charisma, 727);
        // Two spice hall rows share the records text but test different skills and lead to
        // different options, 726 and 729.
        addSkillRow("Stellar Charting", records, Navigation, Resilience, 726);
        addSkillRow("Ship's Manifest", records, Electronics, Wisdom, 729);
        return;
    }
    // The starport reuses the bribe, force and records texts with options 720 to 722, so the
    // outcomes of the two places stay separate.
    addSkillRow("Kickback", bribe, Negotiate, Charisma, 720);
    addSkillRow("Rough 'em Up", force, Intimidate, Strength, 721);
    addSkillRow("Starport Records", records, Electronics, Wisdom, 722);
}

// Rows whose outcome the game cannot resolve yet are not offered; a step
// left without an approach says so, and Try Again Later leads on.
void KVZoneMissionRun::removeUnbuiltRows() {
    engine::CCArray* rows = getCommands();
    bool removed = false;
    bool offered = false;
    // Walks from the end so that removing a row does not shift those still to be visited. The
    // index runs one ahead, which lets the unsigned counter stop at 0 and skips an empty list.
    for (unsigned int i = rows->count(); i > 0; --i) {
        auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i - 1));
        // Information rows carry -1. They stay, but they do not count as an approach, so a step
        // that has only these left is still reported as having no way.
        if (row->getType() == -1) {
            continue;
        }
        if (!KVMissionApproachKinds::caseBuilt(row->getType())) {
            rows->removeObjectAtIndex(i - 1);
            removed = true;
        } else {
            offered = true;
        }
    }
    // The notice needs both conditions: something was removed and no approach is left. Two rows
    // that both lack an outcome bring it up; if one of them has an outcome, that row stays and
    // there is no notice.
    if (removed && !offered && segmentTextShown) {
        // The step's own sentence is already shown; a row says it instead.
        addOptionRow("No Way Yet", kCommandsNotYet, "", -1, "clist_result_warning.png");
    } else if (removed && !offered) {
        showStepDescription("", kCommandsNotYet);
    }
}

// Every row made in this file passes through here, so the defaults below apply to all of them. The
// row is appended at the end, and addSkillRow depends on that.
void KVZoneMissionRun::addOptionRow(const std::string& title, const std::string& text, const std::string& subtext,
                                    int optionId, const std::string& icon) {
    KVEGenericTableItem* row = KVEGenericTableItem::create();
    row->setType(optionId);
    row->setItemId(kKVPlainCommand);
    row->setRefId(-1);
    // Starts as 0 for a row that tests no skill; addSkillRow then replaces it with 1 or -1.
    row->setTalentId(0);
    // Option -1 has no outcome behind it, so such a row is shown but cannot be picked.
    row->setDisabled(optionId == -1 ? 1 : 0);
    row->setTitle(title);
    row->setText(text);
    row->setCornerText(subtext);
    // A row without a picture of its own gets the plain select button.
    row->setImageName(icon.empty() ? "btn_select" : icon);
    getCommands()->addObject(row);
}

void KVZoneMissionRun::addSkillRow(const std::string& title, const std::string& text, int skillId, int attributeId,
                                   int optionId) {
    KVMapShipSprite* ship = regionMap->getShipSprite();
    // With no entry in the table the skill counts as 0, no talent is looked up and the warning
    // picture is shown, but the row is still added.
    const CommandsSkillLook* look = commandsLookOf(skillId);
    int skill = 0;
    int talentMarker = -1;
    if (look != nullptr) {
        // Crew and officers are added together: 12 from the crew and 3 from the officers show as
        // 15. Officer skills may be absent and then count as 0.
        skill = ship->getShipJobSkills()->skillBonus(skillId) +
                (ship->getOfficerSkills() != nullptr ? ship->getOfficerSkills()->skillBonus(skillId) : 0);
        // Asks for a talent of this ship that is usable this turn. Only whether one exists matters
        // here: the marker becomes 1 or -1, and no talent is spent by showing the row.
        KVETalentModel* talent =
            getGameDb()->readTalentUsableRandom(getGameData()->getTurn(), look->talentAction, ship->getShip()->getId());
        talentMarker = talent != nullptr && talent->getId() != -1 ? 1 : -1;
    }
    KVEGameCharacterModel* captain = ship->getCaptain();
    // Without a captain the attribute is shown as 0 instead of stopping the row from being built.
    const int attribute = captain != nullptr ? captain->getAttribute(attributeId) : 0;
    addOptionRow(title, text,
                 rowFormat("%s Skill (%d) + Captain's %s (%d)", skillName(skillId), skill, attributeName(attributeId),
                           attribute),
                 optionId, look != nullptr ? look->icon : "clist_result_warning.png");
    // addOptionRow has just written a talent id of 0 into the new row, so the marker can be set
    // only afterwards, and only while that row is still the last one.
    static_cast<KVEGenericTableItem*>(getCommands()->lastObject())->setTalentId(talentMarker);
}

void KVZoneMissionRun::addTalentRows() {
    KVMapShipSprite* ship = regionMap->getShipSprite();
    // The list covers this ship and the current turn, so the row is not offered when no such
    // talent is usable now.
    engine::CCArray* talents = getGameDb()->readTalentsUsableByAction(
        getGameData()->getTurn(), kCommandsFlashChargeAction, ship->getShip()->getId());
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (talent->getTalentType() == kCommandsFlashChargeTalent) {
            // Option 33 leads to flashCharge. The ranges in the text match its offsets: 5 - 1 = 4
            // and 5 - 2 = 3.
            addOptionRow("Flash Charge",
                         "Uses a short hyperwarp burst to charge an enemy ship; start battle at Range 4 or 3 based "
                         "on an Engine Agility test. Causes 5-15% Damage to the drive and burns Fuel equal to a 25% "
                         "of a hyperwarp jump.",
                         "", 33, "talent_nav_flashcharge_normal.png");
            // One row is enough however many officers have the talent, because flashCharge uses up
            // one of them per launch.
            return;
        }
    }
}

KVEGameContactModel* KVZoneMissionRun::findLocalContact() {
    // The empty pick reads as "no contact" (_id -1), like a missing row.
    KVEGameContactModel* pick = KVEGameContactModel::create();
    // The id is set so that a zone without a suitable contact gives an object to test by its id,
    // and callers need no null check.
    pick->setId(-1);
    engine::CCArray* known = getGameDb()->readGameContactsKnownByZone(zone->getId());
    for (unsigned int i = 0; i < known->count(); ++i) {
        auto* candidate = static_cast<KVEGameContactModel*>(known->objectAtIndex(i));
        // The comparison is strict, so of two contacts with equal reputation the one listed first
        // wins, and one whose reputation does not exceed that of the empty pick is not chosen.
        if (candidate->getContactRep() > pick->getContactRep()) {
            pick = candidate;
        }
    }
    // Nothing is retained here; a caller that keeps the contact beyond the current frame has to
    // retain it.
    return pick;
}

int KVZoneMissionRun::computePaymentDue() {
    // A positive amount is worked out once and then reused, so a later change of paymentFactor or
    // of the step does not alter it.
    if (paymentDue > 0) {
        return paymentDue;
    }
    int payment = 0;
    // The step's own payment comes first. Only if it has none is the next segment searched, and
    // there the first step with a positive payment decides.
    if (missionStep->getPayment() >= 1) {
        payment = missionStep->getPayment();
    } else {
        engine::CCArray* next =
            getGameDb()->readGameMissionStepSegment(mission->getId(), missionStep->getMissionSegmentId() + 1);
        for (unsigned int i = 0; i < next->count() && payment == 0; ++i) {
            const int candidate = static_cast<KVEGameMissionStepModel*>(next->objectAtIndex(i))->getPayment();
            // A negative payment is treated as none, which keeps the loop looking at the following
            // steps.
            payment = candidate > 0 ? candidate : 0;
        }
    }
    // With nothing to pay, paymentDue is left unset, so the next call searches again.
    if (payment == 0) {
        return 0;
    }
    // The factor is applied last and the fraction is dropped: a payment of 101 with a factor of
    // 0.5 gives 50.
    paymentDue = static_cast<int>(payment * paymentFactor);
    return paymentDue;
}

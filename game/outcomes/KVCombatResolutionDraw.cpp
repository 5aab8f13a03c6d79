// The draw screen's opening, title and parting sentence, tabs, keys and
// leaving. The consequences are in KVCombatResolutionDrawOutcomes.cpp.
#include "game/outcomes/KVCombatResolutionDraw.h"

#include "db/KWGDataBaseDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCMenuItemSprite.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVTalentRumorOutcome.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "rules/StandingTexts.h"
#include "ui/lists/KVActivityLogReports.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KVELinearLayerColumns.h"

namespace {

// The option that keyReleased compares with the map's answer for a pressed key.
constexpr int kDrawRetreatShortcut = 6001;
// These end reasons are compared with the pending row's getResAltTypeId; they choose the title and
// the parting sentence.
constexpr int kWeEscaped = 7;
constexpr int kEnemyEscaped = 8;
constexpr int kBothWithdrew = 9;
constexpr int kAcknowledged = 12;
constexpr int kVoidSkip = 215;
constexpr int kSmugglersNod = 373;
const char* const kDrawTitleFont = "fonts/font_kvx_modal_title.fnt";
const char* const kDrawLineFont = "fonts/kvx_body_small_white.fnt";
const char* const kDrawConflictFont = "fonts/kvx_body_yellow.fnt";

// Swaps the model behind a held pointer, which is passed by reference so that the member itself
// changes. The new model is retained before the old one is released, the same model is left alone,
// and null drops the held one and clears the member.
void retainSwapConflict(KVEGameConflictModel* next, KVEGameConflictModel*& held) {
    if (next == held) {
        return;
    }
    if (next != nullptr) {
        next->retain();
    }
    if (held != nullptr) {
        held->release();
    }
    held = next;
}

// The three parting sentences of an end reason: short, brief and long fights.
struct Parting {
    int reason;
    // Indexed by the length of the fight, 0 to 2, as partingSentence works it out.
    const char* forms[3];
};

// The arguments are chosen by the reason and not by the form, so the three forms of one entry must
// take the same placeholders in the same order: ship, faction and type when we escaped, faction
// and type for the others. A wrong count would make the formatting read arguments that were not
// passed.
const Parting kPartings[] = {
    {kWeEscaped,
     {"Our %s has escaped from the %s %s.", "After a brief skirmish, our %s has escaped from the %s %s.",
      "After an extensive engagement, our %s has escaped from the %s %s."}},
    {kEnemyEscaped,
     {"The %s %s has left the area.", "After a brief engagement, the %s %s has fled.",
      "After a long battle, the %s %s has escaped."}},
    {kBothWithdrew,
     {"Both our ship and the %s %s gave orders to depart.",
      "After short skirmish, our ship and the %s %s gave orders to depart.",
      "After an extensive battle, the Captain on our ship and the %s %s gave orders to depart."}},
};

}  // namespace

// Hands out an autoreleased screen, or null when the init fails; the caller must retain it or add
// it to a scene to keep it.
KVCombatResolutionDraw* KVCombatResolutionDraw::create(int fightId, KVRegionMap* map, int resTypeId) {
    auto* screen = new KVCombatResolutionDraw();
    if (!screen->initWithCombat(fightId, map, resTypeId)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

KVCombatResolutionDraw::~KVCombatResolutionDraw() {
    // Each conflict was retained when it was loaded. After an init that failed before loading,
    // both are null and the helper does nothing.
    retainSwapConflict(nullptr, captainConflict);
    retainSwapConflict(nullptr, quadrantConflict);
}

// The pending row is opened first, then the ships, ranks and conflicts are loaded, since the rules
// and the panes read them. The rows have to be in the command array before buildCommands lays out
// the pane, and the applied mark closes a first opening.
bool KVCombatResolutionDraw::initWithCombat(int fightId, KVRegionMap* map, int resTypeId) {
    if (!engine::CCLayer::init() || !openResult(fightId, map, "qo_event_shipcom_draw", resTypeId)) {
        return false;
    }
    KVEGameCombatPendingModel* pending = getPending();
    const bool applied = isOutcomeApplied();
    loadEnemyShip();
    // A draw leaves the mission step unfulfilled, so it is linked as lost, once, on the first
    // opening.
    if (pending->getMissionStepId() >= 1 && !applied) {
        linkMissionLost();
    }
    setTabs(engine::CCArray::create());
    addTabs();
    initCommandList(titleFor(pending->getResAltTypeId()));
    addHud();
    // Continue is the one order and stands above the results.
    getCommands()->addObject(
        orderRow("Continue", "Our ships have cleared each other's long scan range and are now out of engagement range.",
                 "clist_result_leave.png"));
    if (applied) {
        recallResultRows(getCommands());
    } else {
        // Counted after Continue was added, so the kept range starts at the first row the rules
        // report. With Continue alone in the list that is 1, and a later recall does not bring a
        // second Continue.
        const unsigned int firstResult = getCommands()->count();
        endedByTalent = drawRules().applyConsequences();
        keepResultRows(getCommands(), firstResult);
    }
    buildCommands();
    if (!applied) {
        // Held after the consequences have been applied, and its answer is ignored: unlike the
        // loss block of a lost ship fight, a draw's block has no say in the outcome here.
        holdForBlock(pending->getDrawBlockId(), getEnemyRank());
        drawRules().stepRumors();
        // Set last, once the consequences, their kept rows and the rumor step are done, because a
        // set mark makes the next opening skip all of them.
        markOutcomeApplied();
    }
    return true;
}

// The base class goes first, because enemyFactionId and the quadrant's rank used below come from
// what it loads. A ship without a captain counts as faction 0 on our side.
void KVCombatResolutionDraw::loadEnemyShip() {
    KVCombatResolutionBaseShip::loadEnemyShip();
    KVEGameCharacterModel* captain = ourShip()->getCaptain();
    const int ourFaction = captain != nullptr ? captain->getFactionId() : 0;
    const int quadrantFaction = getQuadrantRank()->getFactionId();
    retainSwapConflict(getGameDb()->readGameConflictBetween(ourFaction, enemyFactionId()), captainConflict);
    // With our own faction ruling the quadrant there is no conflict to look up, so a blank model
    // is held. The politics tab makes the same comparison and then does not read it.
    retainSwapConflict(quadrantFaction == ourFaction
                           ? KVEGameConflictModel::create()
                           : getGameDb()->readGameConflictBetween(quadrantFaction, ourFaction),
                       quadrantConflict);
}

// The last number of each item has to match a case in buildTabPane. Rumors and Conflicts stands
// last but is mode 3, and the combat log stands second as mode 4.
void KVCombatResolutionDraw::addTabs() {
    engine::CCArray* tabs = getTabs();
    tabs->addObject(tabItem("Give Orders", "In the emptiness of space, only you know your mind", "btn_tab_orders", 1));
    tabs->addObject(tabItem("Combat Log", "Battle report of the last 30 actions", "btn_tab_combatlog", 4));
    tabs->addObject(tabItem("Ship Report", "Tactical Readout Ready!", "btn_tab_shipreport", 2));
    tabs->addObject(tabItem("Rumors and Conflicts", "Political events and rumored happenings may effect your decision",
                            "btn_tab_politics", 3));
}

// Reason 9 gives the encounter title and 12 the ally title; any other, such as an escape by either
// side (7 or 8), falls through to the battle title. The texts are literals, so the returned
// pointer stays valid.
const char* KVCombatResolutionDraw::titleFor(int endReason) {
    if (endReason == kBothWithdrew) {
        return "ENCOUNTER OVER, CAPTAIN!";
    }
    if (endReason == kAcknowledged) {
        return "ALLY ACKNOLWEDGED";
    }
    return "BATTLE CONCLUDED, CAPTAIN!";
}

std::string KVCombatResolutionDraw::partingSentence() {
    KVEGameCombatPendingModel* pending = getPending();
    const int reason = pending->getResAltTypeId();
    // Answered ahead of the table, which has no entry for this reason, and without regard to the
    // fight's length.
    if (reason == kAcknowledged) {
        return "Our ships slow to share the latest intel about travel conditions, other spotted ships and the latest "
               "grav news before moving on.";
    }
    const int turns = pending->getCombatTurn();
    // Up to 2 turns is a short fight, 3 to 10 a brief one, 11 or more a long one. An enemy who
    // escapes on turn 11 therefore gets form 2, "After a long battle, the %s %s has escaped."
    const int form = turns <= 2 ? 0 : turns <= 10 ? 1 : 2;
    const char* faction = factionName(enemyFactionId());
    const char* type = characterTypeName(pending->getAiType());
    for (const Parting& parting : kPartings) {
        if (parting.reason != reason) {
            continue;
        }
        // This reason alone names our ship, so it passes three arguments where the other entries
        // take two.
        if (reason == kWeEscaped) {
            // The local string keeps the name's characters alive until rowFormat has read them.
            const std::string ship = ourShip()->getShip()->getDisplayName();
            return rowFormat(parting.forms[form], ship.c_str(), faction, type);
        }
        return rowFormat(parting.forms[form], faction, type);
    }
    // A reason outside the table ends here, and the pane is then built with an empty result text.
    return std::string();
}

// Passes on the sentence alone; the rows are already in the command array, so a repeated call does
// not double them.
void KVCombatResolutionDraw::buildCommands() {
    buildShipPane(partingSentence());
}

void KVCombatResolutionDraw::addResult(const std::string& title, const std::string& text, const std::string& icon) {
    getCommands()->addObject(resultRow(title, text, icon));
}

// ---- Tabs

void KVCombatResolutionDraw::buildTabPane(int mode) {
    switch (mode) {
    case 1:
        showOrdersPane();
        break;
    case 2:
        // The report includes our own ship's state, not just her components, because she sails on
        // after a draw.
        showDamageReport(true);
        break;
    case 3:
        showPolitics();
        break;
    case 4:
        showCombatLog();
        break;
    default:
        break;
    }
}

namespace {

// The standing lines of one faction's rank: permit, death warrant, rank.
void addStandingLines(KVELinearLayerColumns* column, KVLayer& screen, float width, KVECharacterRankModel* rank,
                      const char* faction) {
    // Adds each line as a cell of its own, wrapped to the width the caller also uses for its other
    // lines.
    auto line = [&](const std::string& text) {
        column->addCell(screen.label(text.c_str(), -1, kDrawLineFont, width), -1);
    };
    // The three tests are independent and 0 means the captain holds nothing of that kind. A permit
    // of 2 with no edict and no rank adds one line; a captain with none of them adds no line at
    // all.
    if (rank->getPermit() > 0) {
        line(
            rowFormat("Our Kelvari's license includes a Trade Permit with %s, and they consider us a %s, with a "
                      "Permit of Rank %d.",
                      faction, permitName(rank->getPermit()), rank->getPermit()));
    }
    if (rank->getEdict() > 0) {
        // The title of an edict depends on the faction as well as on the level, hence the faction
        // id beside it; the military title below does the same through rankTitleStyle.
        line(
            rowFormat("Our Kelvari's license includes a Death Warrant with %s, and they consider us a %s, with an "
                      "Edict of Rank %d.",
                      faction, hunterRankName(rank->getEdict(), rank->getFactionId()), rank->getEdict()));
    }
    if (rank->getRank() > 0) {
        line(rowFormat("We are decorated with the military rank of %s (%d) within the %s navy.",
                       factionRankTitle(rank->getRank(), rankTitleStyle(rank->getFactionId())), rank->getRank(),
                       faction));
    }
}

}  // namespace

// Composes the tab from top to bottom: standing with the ship's faction, then with the quadrant's,
// the rumor, and the two conflicts. Ranks and conflicts are those loaded when the screen opened,
// while the rumor is asked of the map each time the tab is built.
void KVCombatResolutionDraw::showPolitics() {
    const float width = getInnerSize().width - 40;
    KVELinearLayerColumns* column = KVELinearLayerColumns::create();
    column->setSpacing(6);
    auto add = [&](const std::string& text, const char* font) {
        column->addCell(label(text.c_str(), -1, font, width), -1);
    };
    KVECharacterRankModel* enemy = getEnemyRank();
    KVECharacterRankModel* quadrant = getQuadrantRank();
    const char* enemyName = factionName(enemyFactionId());
    add("Reputation", kDrawTitleFont);
    add("Ship", kDrawTitleFont);
    add(rowFormat("Our Reputation with this Ship Captain's Faction can play a major role in how they respond to our "
                  "presence. We're known as a %s to %s, with a Reputation of %d.",
                  reputationTitle(enemy->getRep()), enemyName, enemy->getRep()),
        kDrawLineFont);
    addStandingLines(column, *this, width, enemy, enemyName);
    // When one faction owns both the ship and the quadrant, a single sentence replaces the
    // quadrant section, which would otherwise repeat the same reputation and standing lines.
    if (enemyFactionId() == quadrant->getFactionId()) {
        add("The Ship and the Quadrant are both operated by the same Faction. Our reputation with them is all that "
            "matters here.",
            kDrawLineFont);
    } else {
        const char* quadrantName = factionName(quadrant->getFactionId());
        add("Quadrant", kDrawTitleFont);
        add(rowFormat("Our Reputation with %s, who rule this Quadrant, plays a major role in how any ship will respond "
                      "to our presence. We're known as a %s to %s, with a Reputation of %d.",
                      quadrantName, reputationTitle(quadrant->getRep()), quadrantName, quadrant->getRep()),
            kDrawLineFont);
        addStandingLines(column, *this, width, quadrant, quadrantName);
    }
    KVERumorQuadrantModel* rumor = getGameMap()->getQuadrantRumor();
    // Both null and a model with id -1 count as no rumor; null is tested first because the id
    // cannot be read from it.
    if (rumor == nullptr || rumor->getId() == -1) {
        add("No Rumors", kDrawTitleFont);
        add("No rumors or events are having any impact on this encounter.", kDrawLineFont);
    } else {
        KVEMapQuadrantModel* here = getGameMap()->getCurrentQuadrant();
        // Copied into a local string, so the name remains valid for the rumor text below and is
        // empty when the map has no current quadrant.
        const std::string hereName = here != nullptr ? here->getName() : std::string();
        add(rowFormat("Rumor: %s", quadrantRumorName(rumor->getRumorType())), kDrawTitleFont);
        add("The current events in a Quadrant can have a major impact on the hostility of ships operating in the area.",
            kDrawLineFont);
        add(quadrantRumorText(rumor->getRumorType(), hereName.c_str()), kDrawLineFont);
    }
    add("Conflicts", kDrawTitleFont);
    add("Captain Conflicts", kDrawTitleFont);
    // As with the rumor, null and id -1 both mean that there is nothing to tell, and the
    // conflict's type is read in the other case alone.
    if (captainConflict == nullptr || captainConflict->getId() == -1) {
        add("There are no political intrigues between the factions of our ship.", kDrawLineFont);
    } else {
        add("These political intrigues exist between the captain and the other ship's faction.", kDrawLineFont);
        add(conflictTypeName(captainConflict->getConflictType()), kDrawConflictFont);
    }
    KVEGameCharacterModel* captain = ourShip()->getCaptain();
    // Worked out as in loadEnemyShip, with 0 for a missing captain. Keep the two alike: that
    // comparison decided whether quadrantConflict was read from the save or left blank.
    const int ourFaction = captain != nullptr ? captain->getFactionId() : 0;
    if (quadrant->getFactionId() == ourFaction) {
        add("Heritage Faction", kDrawTitleFont);
        add("We are flying in the territory of our declared faction, therefore no other Conflicts apply.",
            kDrawLineFont);
    } else {
        add("Quadrant Conflicts", kDrawTitleFont);
        if (quadrantConflict == nullptr || quadrantConflict->getId() == -1) {
            add("There are no political intrigues involving the quadrant's faction.", kDrawLineFont);
        } else {
            add("These political intrigues exist between the quadrant's faction and the our captain's heritage "
                "faction.",
                kDrawLineFont);
            add(conflictTypeName(quadrantConflict->getConflictType()), kDrawConflictFont);
        }
    }
    showInfoContent(column);
}

// ---- Keys and leaving

void KVCombatResolutionDraw::useTalent(int /*row*/, KVETalentModel* /*talent*/) {}

void KVCombatResolutionDraw::chooseCommand(int row) {
    auto* item = static_cast<KVEGenericTableItem*>(getCommands()->objectAtIndex(static_cast<unsigned int>(row)));
    // Result rows sit in the same array and are tapped through the same call, so anything but an
    // enabled order is ignored.
    if (item->getItemId() == kKVPlainCommand && item->getDisabled() == 0) {
        depart();
    }
}

void KVCombatResolutionDraw::onEnterTransitionDidFinish() {
    KVLayerCommandList::onEnterTransitionDidFinish();
    // Uses the draw block's id, the same one initWithCombat held the panes for, once the scene's
    // transition is over.
    enterWithBlock(getPending()->getDrawBlockId());
}

void KVCombatResolutionDraw::playBlockNow() {
    playHeldBlock(getPending()->getDrawBlockId(), getEnemyRank());
}

void KVCombatResolutionDraw::keyBackClicked() {
    // Back works in two steps: on a report tab it returns to the orders, and on the orders it
    // leaves the screen.
    if (getCurrentTab() == kKVOrdersTab) {
        depart();
        return;
    }
    // Going through onTabTapped makes the key act like a tap on the orders tab. Without a button
    // the key does nothing.
    if (getOrdersTabButton() != nullptr) {
        onTabTapped(getOrdersTabButton());
    }
}

void KVCombatResolutionDraw::keyReleased(int keyCode) {
    // The shortcut leaves from any tab, without the back key's stop at the orders.
    if (getGameMap()->shortcutOption(keyCode) == kDrawRetreatShortcut) {
        depart();
    }
}

// A tap on Continue, the back key and the shortcut all leave through here. Input is shut off first
// so that a second one cannot depart twice, and the rumor steps of leaving run before the base
// class ends the fight and the screen.
void KVCombatResolutionDraw::depart() {
    setInputEnabled(false);
    fightEndRecords().runLeavingRumorSteps();
    KVCombatResoBase::depart();
}

// ---- What the draw's rules ask of the screen

KVDrawOutcome KVCombatResolutionDraw::drawRules() {
    // Made anew for each call, so nothing carries over in the object between applyConsequences and
    // stepRumors. The screen passes itself twice: as the receiver of result rows and as the one
    // who answers rumor requests.
    KVDrawSetup setup;
    fillOutcomeSetup(setup, outcomeGame.get(), this);
    setup.rumors = this;
    return KVDrawOutcome(setup);
}

// Called back by the rules while they run in initWithCombat, so the row lands after Continue and
// inside the range that is kept.
void KVCombatResolutionDraw::addReport(const std::string& title, const std::string& text, const std::string& icon) {
    addResult(title, text, icon);
}

bool KVCombatResolutionDraw::learnRumorByTalent(KVETalentModel* talent, int turn, std::string& title,
                                                std::string& kind) {
    // Built for this one call from the screen's context and running game. The title and kind go
    // through by reference, so whatever it writes there reaches the rules that asked, along with
    // its answer.
    KVTalentRumorOutcome rumors(gameContext(), &KVActivityLogReports::shared(), outcomeGame.get());
    return rumors.learnRumorByTalent(talent, turn, title, kind);
}

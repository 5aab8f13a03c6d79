// The pane of "Known Rumors": a rumor's title and place, its story, the two
// course buttons and its effects; for the galaxy-wide row, what the era is
// and how it changes the galaxy.
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCLabelBMFont.h"
#include "game/status/KVStatusListParts.h"
#include "game/status/KVStatusRumorList.h"
#include "game/status/KVStatusStoryFlags.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/EffectLists.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KVELinearLayer.h"

namespace {

// The same number as the title label of a list cell. The two never meet, since one is looked up
// inside a cell and the other sits in the pane.
constexpr int kRumorPaneTitleTag = 201;
constexpr int kRumorPaneBarHeight = 70;

// One effect paragraph of an era: its icon and text.
struct EraLine {
    // Points at a string literal, so there is nothing to free; the text beside it is an owned
    // string.
    const char* icon;
    std::string text;
};

// An era's introduction and effects.
struct EraPage {
    // When this and the lines are both empty the era has no page, and addEra adds nothing below
    // the title.
    std::string intro;
    std::vector<EraLine> lines;
};

// Holds for zone rumor types only, as the other kinds number their types separately. Type 14 is
// wilderness, type 15 an urban zone.
bool rumorPaneWilderness(int type) {
    return (type >= 10 && type <= 14) || type == 22;
}

// The state row's value; -1 when the save has no such row.
bool rumorPaneStateExists(KWGGameDb* db, int type) {
    // A missing row is told by its id, not by a null pointer, so the result is read without a null
    // test. Only existence counts here; the row's status is not looked at.
    return db->readGameState(type)->getId() != -1;
}

// Chooses the one line of era 12 that follows the state of the game, by comparing the two sides'
// scores.
EraLine rumorPaneContest(KWGGameDb* db) {
    const int vuviri = db->readGameState(KVStatusStoryFlags::kVuviriContest)->getStateStatus();
    const int vidive = db->readGameState(KVStatusStoryFlags::kVidiveContest)->getStateStatus();
    // The higher status leads, by however little: 3 for Vuviri against 2 for Vidive picks this
    // text. Both comparisons are strict, so equal values fall through to the neutral line at the
    // end.
    if (vidive < vuviri) {
        return {"small_banner_1.png",
                "With the weight of the mighty syndicates behind it, Ve Vuviri holds a razor-thin advantage in the "
                "political battle to gain control of the United Coalition from the opposition."};
    }
    if (vuviri < vidive) {
        return {"small_banner_4.png",
                "With the might of all the clans and great houses behind it, House Vidive holds a razor-thin advantage "
                "in the political battle to gain control of the United Coalition from the opposition."};
    }
    return {"icon_prop_rep.png",
            "Neither Ve Vuviri nor Vidive have a commanding advantage in the political battle to gain control of the "
            "United Coalition."};
}

// Returns the whole page by value, with the lines in the order the pane shows them. Only eras 1
// and 12 read the saved state, and only era 9 uses the turn.
EraPage rumorPaneEra(KWGGameDb* db, int era, int turn) {
    switch (era) {
    case 1: {
        const KVEGameStateModel* helped = db->readGameState(KVStatusStoryFlags::kCaptainsHelpedVote);
        // Both tests are needed: the row must exist and its status must be at least 1. A row with
        // status 0 gives the introduction without our help. The answer changes only the
        // introduction; the six effects stay the same.
        const bool weHelped = helped->getId() != -1 && helped->getStateStatus() >= 1;
        return {weHelped ? "With our help the Arbiter forced a vote in the quadrant senates, and from it the United "
                           "Coalition was born."
                         : "The Arbiter forced a vote in the quadrant senates, and from it the United Coalition was "
                           "born.",
                {{"icon_prop_missions.png", "Diplomatic and Spy missions are offered more often."},
                 {"icon_prop_lowmorale.png", "Civil Unrest rumors spread more often."},
                 {"icon_prop_seen.png", "Quarantined rumors are far rarer."},
                 {"icon_prop_intel.png", "Spy War conflicts break out more often."},
                 {"icon_prop_military.png", "Solar War conflicts break out less often."},
                 {"icon_prop_influence.png", "Coalition Liaison contacts take the place of Senate Liaisons."}}};
    }
    case 2:
        // This page is fixed text and depends on nothing in the save. The influence icon appears
        // twice on purpose of the content: one line is for liaisons, the other for emissaries and
        // commanders.
        return {"The newly formed Coalition gathers support across the galaxy, and trade booms under its peace.",
                {{"icon_prop_missions.png",
                  "Diplomatic, Spy and Smuggling missions are offered more often, violent ones less often."},
                 {"icon_prop_shipdanger.png", "Solar War and Duel of Assassins conflicts are rarer."},
                 {"icon_prop_trade.png", "Trade Alliances form more often."},
                 {"icon_prop_icon_contact_permit.png",
                  "Merchant Fleet rumors are more common, and the pirates follow them."},
                 {"icon_prop_intel.png", "Spy War conflicts break out more often."},
                 {"icon_prop_seen.png", "Blockade and Civil Unrest rumors are far rarer."},
                 {"icon_prop_credits.png", "Mercenary and Taxes rumors are more common."},
                 {"icon_prop_influence.png", "Council Liaison contacts take the place of Senate Liaisons."},
                 {"icon_prop_influence.png", "Coalition Emissaries and Commanders are seated on faction worlds."}}};
    case 3:
        return {"The contagious crimson pox has flooded the hospitals of the galaxy.",
                {{"icon_prop_void.png", "First Infections and Outbreak rumors flare up."},
                 {"icon_prop_pox.png", "Visiting infected holdings may infect our crew."},
                 {"icon_prop_trade.png", "Medical Shortage rumors strike where medicines are made."},
                 {"icon_prop_pilot.png", "Pirate Fleet rumors are more common."},
                 {"icon_prop_credits.png", "Ships are more likely to carry medicines."},
                 {"icon_prop_icon_contact_rank.png", "Heavy Patrol rumors and Plague Blockades are more common."},
                 {"icon_prop_seen.png", "Few doctor contacts become available."},
                 {"icon_prop_tradelaw.png", "Trade Bans and Trade Wars are more common."},
                 {"icon_prop_shipdanger.png", "No Solar Wars break out."}}};
    case 8:
        return {"",
                {{"icon_prop_tradelaw.png", ""},
                 {"icon_prop_permit.png", ""},
                 {"icon_prop_credits.png", ""},
                 {"icon_prop_rep.png", ""},
                 {"icon_prop_influence.png", ""}}};
    case 9: {
        // Uses the same turn as the row's title in eraTitle, so that title and introduction name
        // the same century: at 47319 both say 3rd, at 47320 both say 4th.
        const char* century = turn < 47320 ? "3rd" : "4th";
        return {rowFormat("In the %s century of the gates, bonds and feuds grow as the gates link the quadrants ever "
                          "more closely.",
                          century),
                {{"icon_prop_trade.png", "Surplus rumors are more common."},
                 {"icon_prop_battle.png", "Mercenaries rumors are more common."},
                 {"icon_prop_danger.png", "Xeno Fleet and Radiation Storm rumors are more common."},
                 {"icon_prop_intel.png", "Spy Wars and Trade Alliances are common."},
                 {"icon_prop_influence.png", "Council Emissaries and Commanders are seated more often."}}};
    }
    case 11:
        return {"The Arbiter makes a second push to consolidate the union and to raise a force to enforce its law.",
                {{"icon_prop_unlock.png", "The Coalition's standing grows."},
                 {"icon_prop_influence_bad.png", "An anti-Coalition surge spreads, with Anti-Coalition Riots rumors."},
                 {"icon_prop_battle.png", "UDF Recruitment Drive rumors appear."},
                 {"icon_prop_rumor.png", "Mercenaries, Starport Boom and Tariffs rumors are more common."},
                 {"icon_prop_rumor.png", "Orbital Construction rumors and Pirate Fleets are more common."},
                 {"icon_prop_influence.png", "Council Emissaries, Commanders and Liaisons are seated."},
                 {"icon_prop_intel.png",
                  "Solar Wars are unlikely; Spy Wars, Duels of Assassins and Trade Alliances are far more common."},
                 {"icon_prop_credits.png",
                  "Merchants and smugglers carry Power Generators and Water Purifiers, pirates Weapon Components."}}};
    case 12: {
        // The mere existence of the state row decides, unlike era 1, where the status counts as
        // well. It switches the introduction between a finished resignation and a crumbling
        // support.
        const bool resigned = rumorPaneStateExists(db, KVStatusStoryFlags::kArbiterResigned);
        return {resigned ? "After the leak of her cult ties the Arbiter has resigned, and Vidive and Ve Vuviri fight "
                           "for the reins of the Coalition."
                         : "The Arbiter's support crumbles after a leak of her cult ties, and Vidive and Ve Vuviri "
                           "quarrel over the leadership of the Coalition.",
                {{"icon_prop_unlock.png", "The Coalition's standing is badly damaged."},
                 {"icon_prop_danger.png",
                  "The two great powers clash across the galaxy for the leadership of the Coalition."},
                 rumorPaneContest(db),
                 {"icon_prop_rep_bad.png",
                  "Battling across faction lines for supremacy, all Conflicts are syndicate versus great houses and no "
                  "Alliance will form between syndicates and great houses."},
                 {"icon_prop_influence_bad.png", "Anti-Coalition Riots rumors spread."},
                 {"icon_prop_rumor.png", "Mercenaries, Tariffs, Shortage and Embargo rumors are more common."},
                 {"icon_prop_salvage.png",
                  "Orbital Disaster and Trade Blockade rumors and quadrant-wide Heavy Patrols are more common."},
                 {"icon_prop_credits.png", "Cargo holds carry Weapon Components and Capital Ship Components."},
                 {"icon_prop_seen.png",
                  "Faction Militant, Naval Recruiter, Naval Commander and Judicial Counsel contacts are more "
                  "common."}}};
    }
    default:
        // An era without a case gets an empty page, so its pane shows just the title.
        return {};
    }
}

}  // namespace

// Builds a new pane for each call from the row the last reload left at this index, and returns
// null when there is none. The row's kind picks between the era page and the story of a place.
KVELinearLayer* KVStatusRumorList::buildDetailPane(int index) {
    // Done before anything else, so the group is emptied even when the index has no row.
    // reloadRows clears the same group.
    getHoverLayer()->removeHoverGroup(0);
    KVEGenericTableItem* row = rowAt(index);
    if (row == nullptr) return nullptr;
    // The full content width. Texts get 30 less, so a pane of 400 wraps them at 370, while the
    // button bar receives all of it.
    const float p = getDetailContentSize().width;
    KVELinearLayer* pane = KVELinearLayer::create();
    if (row->getType() == kRowEra) {
        pane->addNode(titleLabel(rowFormat("%s (Galaxy Wide)", row->getTitle().c_str()), kRumorPaneTitleTag, p - 30));
        // The list stores the era negated for its sort, so -9 becomes era 9 again here. A positive
        // value passes unchanged.
        const int era = row->getValue1() < 0 ? -row->getValue1() : row->getValue1();
        addEra(pane, era, p - 30);
    } else if (row->getType() >= kRowZone && row->getType() <= kRowQuadrant) {
        // Only the three rumor kinds come here; a row of another kind would leave the pane empty
        // but not null.
        addPlaceStory(pane, *row, p);
    }
    getHoverLayer()->setVisible(true);
    return pane;
}

// Adds the nodes from top to bottom: title, the place line for zones, story, buttons, effects. The
// order of the addNode calls is the order of the layout.
void KVStatusRumorList::addPlaceStory(KVELinearLayer* pane, const KVEGenericTableItem& row, float p) {
    KWGGameDb* db = getGameDb();
    const int kind = row.getType();
    const int type = row.getValue1();
    const float w = p - 30;
    std::string story;
    if (kind == kRowZone) {
        // A zone row carries just the zone's id, so the planet and then the quadrant are looked up
        // step by step for their names.
        KVEMapZoneModel* zone = db->readMapZone(row.getItemId());
        KVEMapPlanetModel* planet = db->readMapPlanetById(zone->getPlanetId());
        KVEMapQuadrantModel* quadrant = db->readMapQuadrantByRegion(planet->getRegionId());
        pane->addNode(
            titleLabel(rowFormat("%s at %s", row.getTitle().c_str(), zone->getName().c_str()), kRumorPaneTitleTag, w));
        // Both formats must keep two "%s" in the order system, quadrant, because the call below
        // fills whichever was chosen with the same arguments.
        const char* where = rumorPaneWilderness(type) ? "Wilderness in %s system within %s quadrant"
                                                      : "Urban Zone in %s system within %s quadrant";
        // The formatted string is a temporary that lives until the end of this statement, which is
        // long enough for label to read it.
        pane->addNode(label(rowFormat(where, planet->getName().c_str(), quadrant->getName().c_str()).c_str(), -1,
                            kKVFontTableTitle, w));
        story = zoneRumorText(type, zone->getName().c_str());
    } else if (kind == kRowSystem) {
        // The region comes from value 3, since a system row's item id is the planet's. The name
        // was stored in the row's extra text, which saves reading the planet again.
        KVEMapQuadrantModel* quadrant = db->readMapQuadrantByRegion(row.getValue3());
        pane->addNode(titleLabel(rowFormat("%s in %s system in %s quadrant", row.getTitle().c_str(),
                                           row.getExtraText1().c_str(), quadrant->getName().c_str()),
                                 kRumorPaneTitleTag, w));
        story = systemRumorText(type, row.getExtraText1().c_str());
    } else {
        // For a quadrant rumor the item id is the region itself, so no planet is needed.
        KVEMapQuadrantModel* quadrant = db->readMapQuadrantByRegion(row.getItemId());
        pane->addNode(titleLabel(rowFormat("%s in %s Quadrant", row.getTitle().c_str(), quadrant->getName().c_str()),
                                 kRumorPaneTitleTag, w));
        story = quadrantRumorText(type, quadrant->getName().c_str());
    }
    pane->addNode(label(story.c_str(), -1, kKVFontBodySmallBlue, w));
    // Takes the full width p rather than w, and the list itself, whose row commands plot and show
    // the course.
    pane->addNode(KVStatusListParts::routeBar(*this, p, kRumorPaneBarHeight, "Rumor"));
    addEffects(pane, kind, type, w);
}

void KVStatusRumorList::addEffects(KVELinearLayer* pane, int kind, int type, float w) {
    // The kind must choose the table before the type is looked up, because the same type number
    // stands for different rumors in each of the three.
    const std::vector<KVEEffectListLine> lines = kind == kRowZone     ? zoneRumorEffectsList(type)
                                                 : kind == kRowSystem ? systemRumorEffectsList(type)
                                                                      : quadrantRumorEffectsList(type);
    // A rumor without effects adds no boxes, and the pane then ends with the buttons.
    for (const KVEEffectListLine& line : lines) {
        pane->addNode(textBox(line.text, -1, kKVFontBodySmallWhite, 3, line.imageName, w));
    }
}

void KVStatusRumorList::addEra(KVELinearLayer* pane, int era, float w) {
    // The turn is passed along for the century in era 9, and the database for the eras whose text
    // follows the saved story.
    const EraPage page = rumorPaneEra(getGameDb(), era, getGameData()->getTurn());
    // Tests both parts, so a page with only an introduction or only effect lines would still be
    // shown.
    if (page.lines.empty() && page.intro.empty()) return;
    pane->addNode(label(page.intro.c_str(), -1, kKVFontBodySmallBlue, w));
    for (const EraLine& line : page.lines) {
        pane->addNode(textBox(line.text, -1, kKVFontBodySmallWhite, 3, line.icon, w));
    }
}

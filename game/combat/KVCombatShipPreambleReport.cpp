// The preamble's two information tabs: the Ship Report (the enemy ship, our
// ship, its damage, crew injuries and cargo) and Rumors and Conflicts (our
// standing with the ship's and the quadrant's factions, the quadrant's rumor
// and the conflicts in play). They only read the game state.
#include "game/combat/KVCombatShipPreamble.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/hud/KVShipComparisonRows.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "rules/StandingTexts.h"
#include "ui/widgets/KVELinearLayerColumns.h"

namespace {

// The fonts separate the levels of a report: section titles, ordinary lines, and a third used only
// through conflict(), for the name of a conflict that applies to us.
const char* const kReportTitleFont = "fonts/font_kvx_modal_title.fnt";
const char* const kReportLineFont = "fonts/kvx_body_small_white.fnt";
const char* const kReportConflictFont = "fonts/kvx_body_yellow.fnt";
// These two bounds sort our components by damage: 60 and above is listed as destroyed, 10 to 59 as
// damaged, and below 10 is not listed at all.
constexpr int kBrokenDamage = 60;
constexpr int kDamagedFrom = 10;
// Health or spirit at or below this value puts a crew member in the injuries section, so 49 is
// listed and 50 is not. The test uses the plain number and takes no account of the member's
// maximum.
constexpr int kLowCondition = 49;

// A column of report texts, each a label as wide as the pane allows.
class ReportColumn {
public:
    // The column comes from create() and is neither retained nor released by this class. A report
    // lives on the builder's stack, so the builder has to pass layout() to showInfoContent before
    // it returns. The screen is held by reference and must outlive the report.
    ReportColumn(KVLayer& screen, float width) : screen(screen), width(width), column(KVELinearLayerColumns::create()) {
        column->setSpacing(6);
    }
    void title(const std::string& text) { add(text, kReportTitleFont); }
    void line(const std::string& text) { add(text, kReportLineFont); }
    void conflict(const std::string& text) { add(text, kReportConflictFont); }
    // "None" under a section that had nothing to show.
    void noneUnless(bool shown) {
        if (!shown) {
            line("None");
        }
    }
    KVELinearLayerColumns* layout() { return column; }

private:
    // Titles, lines and conflicts all end here, so their cells share one width and differ only in
    // font. Cells are added in call order, which makes the order of statements in the two builders
    // the order of the text.
    void add(const std::string& text, const char* font) {
        column->addCell(screen.label(text.c_str(), -1, font, width), -1);
    }

    KVLayer& screen;
    float width;
    KVELinearLayerColumns* column;
};

}  // namespace

// Fills one column from top to bottom and hands it to the pane as the last step. The enemy's
// sprite, ship and ship type are used without a null test, so they must be loaded before this tab
// is built; only the two captains may be absent.
void KVCombatShipPreamble::buildShipReport() {
    const engine::CCSize size = getInnerSize();
    ReportColumn report(*this, size.width - 40);
    KVMapShipSprite* ours = ourShip();
    KVEGameCharacterModel* theirCaptain = getEnemyShip()->getCaptain();
    KVEGameShipModel* theirShip = getEnemyShip()->getShip();
    report.title("Enemy Comparison");
    // The comparison goes into the same column as the text, so it gets the same width the report's
    // labels use. If one of the two widths changes, the other has to follow.
    addComparison(report.layout(), size.width - 40);
    report.title("Enemy Ship");
    report.line(rowFormat("The enemy ship is a %s (%s) with %d hull points.", theirShip->getDisplayName().c_str(),
                          getEnemyShip()->getShipType()->getShipTypeName().c_str(), theirShip->getHull()));
    // An enemy without a captain gets no line here and no substitute text. The type name comes
    // from the pending combat's AI type, while level and health come from the captain's own model.
    if (theirCaptain != nullptr) {
        report.line(rowFormat("The enemy Captain is a level %d %s with %d hit points.", theirCaptain->getLevel(),
                              characterTypeName(pending()->getAiType()), theirCaptain->getHealth()));
    }
    // The crew's count() is unsigned and the format expects an int for %d, hence the cast.
    report.line(rowFormat("The enemy ship has %d cargo and %d crew.", getEnemyShip()->getCargoTotal(),
                          static_cast<int>(getEnemyShip()->getCrew()->count())));
    report.title("Our Ship");
    report.line(rowFormat("The ship has %d of %d hull points remaining.", ours->getShip()->getHull(),
                          ours->getShip()->getHullMax()));
    if (KVEGameCharacterModel* captain = ours->getCaptain()) {
        report.line(rowFormat("The Captain is level %d and has %d of %d hit points.", captain->getLevel(),
                              captain->getHealth(), captain->getMaxHealth()));
    }
    report.line(rowFormat("We carry %d units of cargo and have %d crew aboard.", ours->getCargoTotal(),
                          static_cast<int>(ours->getCrew()->count())));
    engine::CCArray* compartments = ours->getCompartments();
    // The compartments are walked twice, first for the destroyed section and then for the damaged
    // one. The flag picks the title, the damage test and the wording. A null compartment list
    // skips the inner loop in both passes, and both sections then read "None".
    for (bool broken : {true, false}) {
        report.title(broken ? "Components Destroyed" : "Components Damaged");
        bool shown = false;
        for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
            auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
            const int damage = compartment->getComponentDamage();
            // The two tests do not overlap, so a component appears in one section at most. Damage
            // 60 passes only in the first pass, 59 and 10 only in the second, and 9 in neither.
            if (broken ? damage >= kBrokenDamage : (damage >= kDamagedFrom && damage < kBrokenDamage)) {
                // Both formats take the name first and the damage second, which lets one call
                // serve them. The doubled %% prints a single percent sign.
                report.line(
                    rowFormat(broken ? "%s is non-functional with %d%% damage." : "%s is functional but %d%% damaged.",
                              compartment->getComponentName().c_str(), damage));
                shown = true;
            }
        }
        report.noneUnless(shown);
    }
    report.title("Log Entries");
    // Only the entries read for the current turn are listed. The result is used without a null
    // test, so the read must return an array even when there are no entries.
    engine::CCArray* logs = getGameDb()->readCaptainsLogs(getGameData()->getTurn());
    for (unsigned int i = 0; i < logs->count(); ++i) {
        report.line(static_cast<KVECaptainsLogModel*>(logs->objectAtIndex(i))->getLogEntry());
    }
    report.noneUnless(logs->count() > 0);
    report.title("Crew Injuries");
    bool injured = false;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ours->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        // The two conditions are tested separately and give one line per member. Health 30 with
        // spirit 70 prints only the wounded line, 30 with 40 prints the combined one, and 50 with
        // 50 prints nothing.
        const bool wounded = member->getHealth() <= kLowCondition;
        const bool shaken = member->getSpirit() <= kLowCondition;
        // The string is kept in a local because name points into its buffer. Taking c_str()
        // straight from a returned temporary would leave the pointer dangling by the time a line
        // is formatted.
        const std::string memberName = member->getDisplayName();
        const char* name = memberName.c_str();
        // The combined case has to come first; tested after the single ones, it could not be
        // reached and a member with both conditions would be reported with only one.
        if (wounded && shaken) {
            report.line(rowFormat("%s is wounded and demoralized with %d HP and %d MP.", name, member->getHealth(),
                                  member->getSpirit()));
        } else if (wounded) {
            report.line(rowFormat("%s is wounded, and has %d HP.", name, member->getHealth()));
        } else if (shaken) {
            report.line(rowFormat("%s is demoralized, and has %d MP.", name, member->getSpirit()));
        }
        // The flag keeps its value once it is set, so a healthy member later in the crew does not
        // bring back the "None" line.
        injured = injured || wounded || shaken;
    }
    report.noneUnless(injured);
    report.title("Cargo Hold");
    // The rows are read by our ship's id and list the hold by resource. An empty result gets its
    // own sentence further down instead of "None".
    engine::CCArray* cargo = getGameDb()->readShipCargos(ours->getShip()->getId());
    for (unsigned int i = 0; i < cargo->count(); ++i) {
        auto* row = static_cast<KVEShipCargoModel*>(cargo->objectAtIndex(i));
        report.line(rowFormat("%d units of %s", row->getCargoCount(), resourceName(row->getCargoTypeId())));
    }
    if (cargo->count() == 0) {
        report.line("The cargo hold is empty.");
    }
    report.title("Mission Cargo");
    engine::CCArray* items = getGameDb()->readGameMissionItems();
    for (unsigned int i = 0; i < items->count(); ++i) {
        auto* item = static_cast<KVEGameMissionItemModel*>(items->objectAtIndex(i));
        // An item whose two faction ids are equal has no opposing side, so only the first faction
        // is named. With ids 3 and 3 the text is "Carried for" that faction; with 3 and 5 it adds
        // "against" the second.
        const std::string carried = item->getFactionId() == item->getAgainstFactionId()
                                        ? rowFormat("Carried for %s", factionName(item->getFactionId()))
                                        : rowFormat("Carried for %s against %s", factionName(item->getFactionId()),
                                                    factionName(item->getAgainstFactionId()));
        report.line(rowFormat("%s (%s)", item->getItemName().c_str(), carried.c_str()));
    }
    if (items->count() == 0) {
        report.line("No mission cargo.");
    }
    // The column is complete at this point. Cells for a new section belong above this call.
    showInfoContent(report.layout());
}

// Both ships in the long band, where engine speed counts; the enemy's
// ratings under the difficulty's combat scale.
void KVCombatShipPreamble::addComparison(KVELinearLayerColumns* layout, float width) {
    KVMapShipSprite* ours = ourShip();
    KVMapShipSprite* theirs = getEnemyShip();
    // Both ships are computed with the same flag, and before any row is built, so that the rows
    // set figures for the same range band side by side.
    ours->computeCombatPools(true);
    theirs->computeCombatPools(true);
    const double combatScale = getGameData()->getCombatScale();
    // The row sizes all derive from the column's width. A width of 600 gives 260, 580 and 600.
    // Below 80 the first of them would turn negative.
    const KVShipComparisonSizes sizes{(width - 80) / 2, width - 20, static_cast<int>(width)};
    // The shared comparison helpers do not build text areas themselves; they call this function
    // for each row. It adds this screen's font and passes the remaining values through, so the
    // captain row and the ship rows look alike.
    const KVComparisonRowMaker row = [this](const char* format, const char* icon, int mine, int enemy, float rowWidth,
                                            bool dice) {
        return comparisonTextArea(format, -1, kReportLineFont, 3, icon, mine, enemy, rowWidth, dice);
    };
    // The captain row is added first and is not given the combat scale; only the ship rows below
    // receive the scaling function.
    layout->addCell(captainComparisonRow(ours, theirs, width - 20, row), -1);
    // The scale is applied to one rating at a time and the cast drops the fraction: a rating of 7
    // at a scale of 1.25 is 8.75 and shows as 8. The scale is captured by value, so the function
    // does not depend on this method's local.
    addShipComparisonRows(
        layout, ours, theirs, true, sizes, [combatScale](int rating) { return static_cast<int>(rating * combatScale); },
        row);
}

// Reports on the enemy ship's faction first, then on the quadrant's if it is a different one, then
// the rumor and the conflicts. Both ranks, the region map and the two conflict members are used
// without a null test and must be set beforehand.
void KVCombatShipPreamble::buildPolitics() {
    const engine::CCSize size = getInnerSize();
    ReportColumn report(*this, size.width - 40);
    KVECharacterRankModel* ship = getEnemyFactionRank();
    KVECharacterRankModel* quadrant = getQuadrantFactionRank();
    const char* shipFaction = factionName(ship->getFactionId());
    report.title("Reputation");
    report.title("Ship");
    report.line(
        rowFormat("Our Reputation with this ship captain's faction can play a major role in how they respond "
                  "to our presence. We're known as a %s to %s, with a Reputation of %d.",
                  reputationTitle(ship->getRep()), shipFaction, ship->getRep()));
    // Permit, edict and rank each get a line only when above 0. A faction that knows us by
    // reputation alone therefore gets just the paragraph above.
    if (ship->getPermit() > 0) {
        report.line(
            rowFormat("Our charter includes a Trade Permit with %s, and they consider us a %s, with a Permit "
                      "of Rank %d.",
                      shipFaction, permitName(ship->getPermit()), ship->getPermit()));
    }
    if (ship->getEdict() > 0) {
        report.line(rowFormat("We bear a Death Warrant and are a known %s (%d) for %s.",
                              hunterRankName(ship->getEdict(), ship->getFactionId()), ship->getEdict(), shipFaction));
    }
    if (ship->getRank() > 0) {
        // The title depends on the faction as well as the number: rankTitleStyle picks the style
        // for the faction and factionRankTitle looks the rank up within it.
        report.line(rowFormat("We are decorated with the Military Rank of %s (%d) within the %s navy.",
                              factionRankTitle(ship->getRank(), rankTitleStyle(ship->getFactionId())), ship->getRank(),
                              shipFaction));
    }
    // When one faction holds both the ship and the quadrant, a second set of lines would repeat
    // the first, so a single sentence replaces it.
    if (ship->getFactionId() == quadrant->getFactionId()) {
        report.line(
            "The Ship and the Quadrant are both operated by the same faction. Our reputation with them is all "
            "that matters here.");
    } else {
        const char* ruler = factionName(quadrant->getFactionId());
        report.title("Quadrant");
        report.line(
            rowFormat("Our Reputation with %s, who rule this Quadrant, plays a major role in how any ship will "
                      "respond to our presence. We're known as a %s to %s, with a Reputation of %d.",
                      ruler, reputationTitle(quadrant->getRep()), ruler, quadrant->getRep()));
        if (quadrant->getPermit() > 0) {
            report.line(
                rowFormat("Our Kelvari's license includes a Trade Permit with %s, and they consider us a %s, "
                          "with a Permit of Rank %d.",
                          ruler, permitName(quadrant->getPermit()), quadrant->getPermit()));
        }
        if (quadrant->getEdict() > 0) {
            report.line(
                rowFormat("Our Kelvari's license includes a Death Warrant with %s, and they consider us a %s, "
                          "with an Edict of Rank %d.",
                          ruler, hunterRankName(quadrant->getEdict(), quadrant->getFactionId()), quadrant->getEdict()));
        }
        if (quadrant->getRank() > 0) {
            report.line(rowFormat("We are decorated with the military rank of %s (%d) within the %s navy.",
                                  factionRankTitle(quadrant->getRank(), rankTitleStyle(quadrant->getFactionId())),
                                  quadrant->getRank(), ruler));
        }
    }
    KVERumorQuadrantModel* rumor = regionMap->getQuadrantRumor();
    // A missing rumor comes in two forms, a null pointer or a model whose id is -1. The null test
    // must stay first, since the second one reads the model.
    if (rumor == nullptr || rumor->getId() == -1) {
        report.title("No Rumors");
        report.line("No rumors are having any impact on this encounter.");
    } else {
        KVEMapQuadrantModel* current = regionMap->getCurrentQuadrant();
        report.title(rowFormat("Rumor: %s", quadrantRumorName(rumor->getRumorType())));
        report.line(
            "The current events in a Quadrant can have a major impact on the hostility of ships operating in "
            "the area.");
        report.line(quadrantRumorText(rumor->getRumorType(), current != nullptr ? current->getName().c_str() : ""));
    }
    // The conflicts below are keyed on the faction of the enemy's ship model and not on the rank
    // read at the top.
    const int enemyFaction = getEnemyShip()->getShip()->getFactionId();
    report.title("Conflicts");
    engine::CCArray* conflicts = getGameDb()->readGameConflictsByFaction(enemyFaction);
    for (unsigned int i = 0; i < conflicts->count(); ++i) {
        auto* conflict = static_cast<KVEGameConflictModel*>(conflicts->objectAtIndex(i));
        // The enemy's faction opens the sentence, and opponentOf is given that faction so that it
        // returns the other party to the conflict.
        report.line(rowFormat("This %s ship is involved in a %s with %s.", factionShortName(enemyFaction),
                              conflictTypeName(conflict->getConflictType()),
                              factionShortName(conflict->opponentOf(enemyFaction))));
    }
    KVEGameCharacterModel* captain = ourShip()->getCaptain();
    // With no captain aboard our faction counts as 0, and both the ship and the quadrant are
    // compared with that value below.
    const int ourFaction = captain != nullptr ? captain->getFactionId() : 0;
    // The same-faction case is settled before captainConflict is looked at, so a conflict stored
    // there is not shown when we fly for the enemy's faction.
    if (enemyFaction == ourFaction) {
        report.title("Same Faction");
        report.line("We are flying under the same faction as this ship, therefore no Conflicts apply.");
    } else {
        report.title("Captain Conflicts");
        // An id above 0 marks a real conflict. The absence of one is expressed by a model with an
        // id of 0 or less, not by a null pointer.
        if (captainConflict->getId() > 0) {
            report.line("These political intrigues exist between the captain and the other ship's faction.");
            report.conflict(conflictTypeName(captainConflict->getConflictType()));
        } else {
            report.line("There are no political intrigues between the factions of our two ships.");
        }
    }
    // This test is independent of the one above. If our faction is 2, the enemy's 5 and the
    // quadrant's 2, the captain section is worked out in full while this one ends with the home
    // faction sentence.
    if (quadrant->getFactionId() == ourFaction) {
        report.title("Home Faction");
        report.line("We are flying in the territory of our declared faction, therefore no Conflicts apply.");
    } else {
        report.title("Quadrant Conflicts");
        if (quadrantConflict->getId() > 0) {
            report.line(
                "These political intrigues exist between the quadrant's faction and the our captain's "
                "heritage faction.");
            report.conflict(conflictTypeName(quadrantConflict->getConflictType()));
        } else {
            report.line("There are no political intrigues involving the quadrant's faction.");
        }
    }
    showInfoContent(report.layout());
}

// The ship screens' columns of figures of the panel builder: the void
// reactor and engine, and the hull with its capacities. Each row is one
// label with a hover that explains the figure.
#include "ui/builder/KWGInterfaceBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVGameTypes.h"
#include "rules/GameValues.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCArray;
using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCString;
using engine::extension::CCScale9Sprite;

namespace {

// Names longer than this are cut for the row (the hover keeps them whole).
constexpr std::string::size_type kLongestEngineName = 20;
// The cut keeps the first 17 characters and adds no dots, so a 21-character name loses its last
// four. This value may not exceed kLongestEngineName, or names just over the limit would come out
// uncut.
constexpr std::string::size_type kShortEngineName = 17;

// One explained figure of a column.
struct FigureRow {
    // The only part drawn in the column itself. buildColumn shrinks it to the frame's width, so a
    // long text becomes small rather than wrapping.
    std::string text;
    std::string hoverTitle;
    // The long explanation goes only to the hover, so its length has no effect on the column's
    // height.
    std::string hoverText;
    // Extra hover text, handed to KVHover::create as its last argument. Rows with nothing to add
    // leave it empty.
    std::string subheader;
};

// The characters are copied into a std::string before returning, so the result doesn't depend on
// how long the CCString lives. The format must hold exactly one integer placeholder, and a literal
// percent sign has to be written as %%.
std::string formattedNumber(const char* format, int first) {
    return CCString::createWithFormat(format, first)->getCString();
}

// Both numbers must be matched by a placeholder, in order: "Hull: %d/%d" with 30 and 45 gives
// "Hull: 30/45". The armor and shield rows use it for points and percentage.
std::string formattedNumber(const char* format, int first, int second) {
    return CCString::createWithFormat(format, first, second)->getCString();
}

// Used by the craft row, whose label and hover show the same three numbers in a different order,
// so the arguments have to follow each format's own wording.
std::string formattedNumber(const char* format, int first, int second, int third) {
    return CCString::createWithFormat(format, first, second, third)->getCString();
}

// A column's frame: its height, the rows' inset from its sides and the
// room the rows keep at its top and bottom.
constexpr float kFigureFrameHeight = 290;
// Taken off both sides when rows are fitted: a column 220 wide leaves 200 for a label, one 235
// wide leaves 215.
constexpr float kFigureInset = 10;
// Added above and below the frame for the parent's size, and also taken once from the height the
// rows may share.
constexpr float kFigureEdgeRoom = 5;
// The widest gap between rows. buildColumn uses it as an upper bound, so a short list stays
// compact instead of spreading over the frame.
constexpr int kFigureRowGap = 10;

// The frame, then the rows stacked top-down inside it: each row fits the
// frame's width, and the gaps between them close up as far as the frame's
// height needs (a hull with a craft row has nine).
void buildColumn(KWGInterfaceBuilder& builder, CCNode* parent, KVXHoverLayer* hoverLayer, float width,
                 const std::vector<FigureRow>& rows) {
    // The frame hangs from its top left corner at height 295, so it covers 5 to 295 of a parent
    // 300 high, with equal room above and below.
    CCScale9Sprite* frame = CCScale9Sprite::createWithSpriteFrameName("textarea_bg1.png");
    frame->setContentSize(CCSize(width, kFigureFrameHeight));
    frame->setAnchorPoint(CCPoint(0, 1));
    frame->setPosition(CCPoint(0, kFigureFrameHeight + kFigureEdgeRoom));
    parent->addChildKeepZ(frame);
    KVELinearLayer* column = KVELinearLayer::create();
    // Sums the label heights while the rows are added, because the gap can only be worked out once
    // the total is known.
    float rowsHeight = 0;
    for (const FigureRow& row : rows) {
        CCLabelBMFont* made = builder.label(row.text.c_str(), -1, kKWGFontBody, 0);
        // Fitting comes before the label joins the column. It is meant to change the label's
        // scale, while the height read next is the content size, which scaling leaves alone.
        KVEInterfaceBuilder::fitLabelToWidth(made, width - 2 * kFigureInset);
        rowsHeight += made->getContentSize().height;  // the column stacks unscaled heights
        column->addNode(made);
        // The hover is bound to the label and gets the row's own title, so a label with a cut name
        // still explains itself with the whole one.
        hoverLayer->addHover(made, KVHover::create(row.hoverTitle, row.hoverText, "", 0, row.subheader));
    }
    // What is left for gaps. Nine rows of 25 use 225 of the 285 available and leave 60; the
    // division below then gives 60 / 9 = 6.67, cut to a gap of 6.
    const float room = kFigureFrameHeight - kFigureEdgeRoom - rowsHeight;
    // At least one, so that an empty list doesn't divide by zero.
    const int count = std::max(1, static_cast<int>(rows.size()));
    // Rows of 20 would leave 105 / 9 = 11, which is held to 10. When the rows are taller than the
    // frame the room is negative and the gap stops at 0, so labels run past the bottom instead of
    // overlapping each other.
    column->setSpacing(std::clamp(static_cast<int>(room / static_cast<float>(count)), 0, kFigureRowGap));
    column->setPosition(CCPoint(kFigureInset, kFigureFrameHeight + kFigureEdgeRoom));
    // The parent takes the whole column's size, 300 high whatever the rows hold, so a screen can
    // place it without knowing its contents.
    parent->setContentSize(CCSize(width, kFigureFrameHeight + 2 * kFigureEdgeRoom));
    frame->addChildKeepZ(column);
}

// Two forms of one name: the label has little room, the hover has plenty.
struct EngineNames {
    // Title of the hover, passed on without any cut.
    std::string full;
    // Text of the label in the reactor column's first row.
    std::string shortName;
};

// The installed engine compartment's name wins over the engine row's.
EngineNames engineNames(KVMapShipSpriteBase* ship, KVEShipEngineModel* engine) {
    EngineNames names;
    // The engine row's name is the starting value and remains when the ship has no compartment
    // list or no engine compartment in it. The engine itself is used without a null check, so
    // callers must pass one.
    names.full = engine->getName();
    names.shortName = names.full;
    CCArray* compartments = ship->getCompartments();
    // The null test sits in the loop condition, so a ship without a list skips the loop entirely.
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        // An unchecked cast: the list may hold nothing but deck compartments.
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getComponentType() != KVCompartmentEngine) {
            continue;
        }
        // The loop doesn't stop at the first match, so with several engine compartments the full
        // name is that of the last one in the list.
        names.full = compartment->getComponentName();
        if (names.full.size() > kLongestEngineName) {
            names.shortName = names.full.substr(0, kShortEngineName);
        }
    }
    return names;
}

// Shows the engine's own rating, then in brackets the rating with the ship's bonus added: rating 3
// with bonus 2 reads "Safety: 3 (5)", with bonus -1 "Safety: 3 (2)". A bonus of 0, or a ship with
// no effect totals, leaves the brackets out.
std::string safetyText(KVEShipEngineModel* engine, KVEShipEffectModel* effects) {
    const int bonus = effects != nullptr ? effects->getEngineSafety() : 0;
    if (bonus != 0) {
        return formattedNumber("Safety: %d (%d)", engine->getSafetyRating(), engine->getSafetyRating() + bonus);
    }
    return formattedNumber("Safety: %d", engine->getSafetyRating());
}

FigureRow craftRow(KVMapShipSpriteBase* ship, KVEShipComponentModel* summary, KVEShipTypeModel* shipType) {
    // Counts working compartments, so a ship can fall into this branch while its craft list still
    // has entries. The row then shows no numbers at all.
    if (ship->getWorkingSpecialCompartments() < 1) {
        return {"No Launch Capability", "No Craft Launch Bay",
                "Without a launch bay, a capital ship cannot use small craft in any operation or battle. Launch "
                "Bays are large slot components and can be installed in any ship at a starport.",
                ""};
    }
    // A null list counts as no craft, so a ship with an empty bay still gets a proper row starting
    // with 0.
    CCArray* crafts = ship->getSmallCraft();
    const int craftCount = crafts != nullptr ? static_cast<int>(crafts->count()) : 0;
    // The label runs from docked craft over hangars installed to the most the hull can take: 2, 4
    // and 6 read "Craft: 2/4/6". The hover names the hull's limit first, hence the different
    // argument order.
    return {formattedNumber("Craft: %d/%d/%d", craftCount, summary->getHoldsCraft(), shipType->getMaxCraft()),
            "Craft Capabilities",
            formattedNumber("This ship hull can at maximum sustain %d hangars for craft. Currently there are %d craft "
                            "docked in %d hangars.",
                            shipType->getMaxCraft(), craftCount, summary->getHoldsCraft()),
            ""};
}

}  // namespace

// The ship, its component summary and the engine must all exist, since they are read without a
// test; only the effect totals may be null. All texts are made here once, so later changes to the
// ship don't reach a column already built.
void KWGInterfaceBuilder::shipReactorPanel(CCNode* parent, KVMapShipSpriteBase* ship, KVEShipEngineModel* engine,
                                           KVXHoverLayer* hoverLayer, int /*unused*/) {
    const EngineNames names = engineNames(ship, engine);
    // The list order is the order on screen from top to bottom. Another row costs every gap some
    // height, because buildColumn shares the remaining room among all of them.
    const std::vector<FigureRow> rows = {
        {names.shortName, names.full,
         "The heart of the ship, the Void Reactor provides power to all of the ship's systems -- everything from "
         "the bridge to the weapons. The ship's flight properties, both in deep space and orbit, are also "
         "determined by the Void Reactor.",
         ""},
        {formattedNumber("%d Fuel/AU (approx)", engine->getMapFuelCost() + 1), "Approximate Fuel Per AU",
         "When traveling in deep space, every unit of travel burns some of the Water-Fuel used to support the Void "
         "Reactor's containment pool. This value is an estimate of cost of travel under regular conditions but is "
         "impacted by quadrant Danger, Rumors, Skill Saves and ship encounters during travel. Less efficient Void "
         "Reactors have higher Fuel burn per AU.",
         ""},
        {formattedNumber("%d Fuel per Encounter", engine->getCombatFuelCost()), "Combat Fuel Cost",
         "During ship encounter the Void Reactor must be brought up to full battle readiness and this destroys a "
         "substantial amount of the Water-Fuel used to support the Void Reactor's containment pool. More powerful "
         "Void Reactors can have high Combat Fuel Cost while smaller Void Reactors often have no Combat Fuel Cost.",
         ""},
        {formattedNumber("%d Reactor Points (RP)", engine->getActionPoints()), "Reactor Points",
         "During ship combat a Void Reactor is called upon to move the ship and power the weapons. The Reactor "
         "generates a number of Reactor Points which are allocated between these tasks. More combat oriented Void "
         "Reactors will generate more Reactor Points.",
         ""},
        {formattedNumber("%d RP to Change Range", engine->getMoveCost()), "Reactor Points: Moving",
         "During ship combat a Void Reactor can move the ship to close range with, or flee from, an opponent. The "
         "number of Reactor Points consumed by these maneuvers is determined by the Void Reactor's Combat Move RP.",
         ""},
        {formattedNumber("Speed: %d", engine->getShipSpeed()), "Engine Speed",
         "The void engine's Speed determines how quickly a ship travels through the void -- a higher Speed engine "
         "will cover more AU in less time (Turns).",
         "In ship combat, Engine Speed is used at Range 4 or 5 as strong dice for Attacking, Defending, attempting "
         "to escape, changing range and in boarding assaults. In addition, if your Engine Speed exceeds the "
         "enemy's Speed in these tests, you gain a percentage bonus to all of your dice pools."},
        {formattedNumber("Agility: %d", engine->getShipAgile()), "Engine Agility",
         "The void engine's Agility is the most important ship attribute for changing range, avoiding attacks and "
         "boarding at Range 1, 2 or 3 during ship combat.",
         "In ship combat, Engine Agility is used at Range 1, 2 or 3 as strong dice for Attacking, Defending, "
         "changing range and in boarding assaults. In addition, if your Engine Agility exceeds the enemy's Agility "
         "in these tests, you gain a percentage bonus to all of your dice pools."},
        {formattedNumber("Jump Cost: %d", ship->getComponentSummary()->getJumpCost()), "Hyperwarp Jump Cost",
         "The fuel cost for making a gate jump is determined by the ship's hyperwarp drive, mass and components. "
         "This cost can be decreased by Talents or increased by accidents or navigation failures.",
         ""},
        {safetyText(engine, ship->getEffectTotals()), "Engine Safety",
         "Safer engines reduce risks while traveling and reducing deadly damage to crew from accidents in engine "
         "operation. Engine Safety is directly compared to Quadrant Danger to determine the risk of your current "
         "traveling conditions.",
         ""},
    };
    buildColumn(*this, parent, hoverLayer, 220, rows);
}

// The ship row, hull type and component summary are used without a null test and must be present.
// Current values come from the ship row, limits from the type or the summary, depending on the
// figure.
void KWGInterfaceBuilder::shipHullPanel(CCNode* parent, KVMapShipSpriteBase* ship, KVXHoverLayer* hoverLayer,
                                        int /*unused*/) {
    KVEGameShipModel* shipRow = ship->getShip();
    KVEShipTypeModel* shipType = ship->getShipType();
    KVEShipComponentModel* summary = ship->getComponentSummary();
    // Read once and used for both the points and the percentage of the label, so the two numbers
    // belong to the same state of the ship.
    const int armor = ship->totalArmor();
    const int shield = ship->totalDeflection();
    // The reductions are fractions, turned into whole percents by cutting: 0.249 is shown as 24%.
    // The limits in the armor and shield subheaders are read from the rules functions, so they
    // follow the rules when those change.
    const std::vector<FigureRow> rows = {
        {formattedNumber("Mass: %d/%d", summary->getMass(), shipType->getBaseMass()), "Ship Mass (Total/Max)",
         "Each hull design can support components with mass totals up to a maximum. If a ship's current effective "
         "mass exceeds this maximum, or the limits of the ship's engines or hyperwarp drives, the ship will become "
         "unstable and dangerous to operate.",
         ""},
        {formattedNumber("Hull: %d/%d", shipRow->getHull(), shipRow->getHullMax()), "Ship Hull (Current/Max)",
         "A measure of the ship's integrity, hull points are reduced through combat or dangers encountered while "
         "traveling. If a ship's hull reaches 0, it collapses and everyone on board dies.",
         ""},
        {formattedNumber("Fuel: %d/%d", shipRow->getFuel(), shipRow->getFuelMax()), "Fuel Tanks (Current/Max)",
         "Water-Fuel is used to construct the containment field around the Void Reactor. Without this containment "
         "field, the reactor spews radiation and field effects that cause harm to the crew and other components on "
         "the ship. Running a starship without a sufficient supply of Water-Fuel is possible, but very dangerous.",
         ""},
        {formattedNumber("Armor: %d (Blocks %d%%)", armor, static_cast<int>(100 * armorReduction(armor, 0))),
         "Hull Armor",
         "Armor protects the ship from all manner of weapons, deflecting a certain amount of damage based on the "
         "strength of the armor. Each point of armor blocks up to 6% of damage, but as your ship gains more Armor "
         "each point grants a diminishing return.",
         formattedNumber(
             "A ship hull's base Armor and Armor from components maxes out at %d%%. Buffing Talents in ship "
             "combat can raise Armor to a maximum of %d%%.",
             armorCurveCap(), armorTotalCap())},
        {formattedNumber("Shield: %d (Blocks %d%%)", shield, static_cast<int>(100 * shieldReduction(shield, 0))),
         "Internal Shielding",
         "Internal shielding protects the components and crew from damage inflicted by ship weapons and radiation "
         "storms. Each point of shielding blocks up to 3% of damage to components and crew, but as your ship gains "
         "more Shielding each point grants a diminishing return.",
         formattedNumber(
             "A ship hull's base Shield and Shield from components maxes out at %d%%. Buffing Talents in ship "
             "combat can raise Shield to a maximum fo %d%%.",
             shieldCurveCap(), shieldTotalCap())},
        {formattedNumber("Medical: %d ", summary->getMedicalRating()), "Medical Rating",
         "The ship's medical rating is a sum of the Rating of all bays, clinics and hospitals installed on the "
         "ship. Medical Rating helps determine the HP a character who survives a Death Save regains, the number of "
         "crew who can be healed by mid-combat healing Talents, and increases your chance to pass Doctor checks "
         "during travel (+3 standard dice per point).",
         ""},
        {formattedNumber("Passengers: %d/%d", ship->getPassengerCount(), summary->getHoldsGuest()), "Passenger Cabins",
         "Luxurious enough to provide the necessary comforts to keep a grav from becoming terribly ill during Void "
         "travel, a ship's passenger cabins can be a valuable source of revenue for a captain willing to take on "
         "faction citizens.",
         "Passenger Cabins are required for some types of Missions offered by Contacts."},
        {formattedNumber("Prisoners: %d/%d", ship->getPrisonerCount(), summary->getHoldsPrisoner()), "Prison Cells",
         "Secure enough to hold even dangerous criminals and terrorists, a ship's prison cells can be used to "
         "transport captives through the void.",
         "Prison Cells are required for some types of Missions offered by Contacts."},
        craftRow(ship, summary, shipType),
    };
    buildColumn(*this, parent, hoverLayer, 235, rows);
}

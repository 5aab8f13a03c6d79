/*
 * Builds a ship's detail panel on a layer in fixed coordinates, and can afterwards rearrange it
 * into a column with the figures beside it. build sets the layer's size, then adds the picture and
 * name, the figure blocks, the crew column and the skill totals; the picture's height also decides
 * where the range chart stands. layBandBeside relies on that work: it finds the picture, name and
 * chart by their tags and treats the other children as figures. depthToLastText measures how far
 * down a layer's visible text reaches.
 */
#include "game/starport/KVStarportShipPanel.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/widgets/KVELinearLayer.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCPoint;
using engine::CCString;

namespace {

constexpr int kShipPanelHoverGroup = 0;
// The meters' names end 170 points right of this, clear of the reactor
// block, and their bars fill the crew panel.
constexpr float kShipPanelMeterX = 530;

struct ShipPanelMeter {
    const char* prefix;
    float y;
    int tag;
    int current;
    int maximum;
    const char* hoverTitle;
    const char* hoverText;
    const char* combatNote;  // "" = none
};

// column points to a KVEJobModel getter, so one table row can read the same skill from the crew's
// totals and from the officers'.
struct ShipPanelSkill {
    const char* format;
    CCPoint position;
    int tag;
    int (KVEJobModel::*column)() const;
    const char* hoverTitle;
    const char* hoverText;
    const char* combatNote;  // "" = none
};

void shipPanelHover(const KVStarportShipPanel::Sources& sources, engine::CCNode* target, const char* title,
                    const std::string& text, const char* combatNote = "") {
    // The note becomes the hover's footnote only when the sources ask for combat notes; otherwise
    // the footnote is an empty string, as it is for a row without a note.
    const std::string footnote = sources.combatNotes ? combatNote : "";
    sources.hoverLayer->addHover(target, KVHover::create(title, text, "", kShipPanelHoverGroup, footnote));
}

int shipPanelSkill(KVEJobModel* row, int (KVEJobModel::*column)() const) {
    // A missing skill row reads as 0, so the meters and totals are still built when the player has
    // none.
    return row != nullptr ? (row->*column)() : 0;
}

// The least box holding both.
engine::CCRect joined(const engine::CCRect& a, const engine::CCRect& b) {
    // Spans of 0 to 10 and 15 to 20 join into 0 to 20: the gap between separate boxes is included.
    const float left = std::min(a.getMinX(), b.getMinX());
    const float bottom = std::min(a.getMinY(), b.getMinY());
    return engine::CCRect(left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left,
                          std::max(a.getMaxY(), b.getMaxY()) - bottom);
}

// The box node draws in its parent's space: its own when it draws (a
// picture, a text, a frame), and every shown descendant's; a plain
// holder's own box, however large, draws nothing.
engine::CCRect drawnBox(engine::CCNode* node) {
    const engine::CCSize& size = node->getContentSize();
    // any tells whether box already holds something that draws. Without it, a plain holder's first
    // child would be joined to an empty box at the origin, and the result would stretch towards
    // that corner.
    bool any = dynamic_cast<engine::CCRGBAProtocol*>(node) != nullptr;
    engine::CCRect box(0, 0, any ? size.width : 0, any ? size.height : 0);
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (!child->isVisible()) continue;
        // The recursive call gives the child's box in this node's space, so the boxes can be
        // joined as they are. The transform at the end carries the result one level up, with this
        // node's own scale, anchor and position applied.
        const engine::CCRect drawn = drawnBox(child);
        box = any ? joined(box, drawn) : drawn;
        any = true;
    }
    return engine::CCRectApplyAffineTransform(box, node->nodeToParentTransform());
}

// Moves node so that what it draws has its top centre at the point.
void placeDrawnTop(engine::CCNode* node, const CCPoint& topCentre) {
    // The move is worked out from the measured box, so the node's anchor and the empty room inside
    // it do not matter. A box from x 20 to 120 with its top at 300, sent to (200, 500), has its
    // middle at 70 and moves by 130 and 200.
    const engine::CCRect box = drawnBox(node);
    node->setPosition(node->getPosition() +
                      CCPoint(topCentre.x - (box.getMinX() + box.size.width / 2), topCentre.y - box.getMaxY()));
}

// Room between the band's pieces in the column, and between it and the figures.
constexpr float kBesideGap = 10;
// Kept free on each side of the name, so a column of 400 leaves it 240.
constexpr float kBesideNameButtonRoom = 80;

}  // namespace

int KVStarportShipPanel::installedMass(KWGGameDb* gameDb, KVMapShipSprite* shown, bool forSale) {
    // For a ship that is not for sale the database adds up the mass by ship id. One for sale is
    // summed from the compartments the sprite holds in memory, and a null list gives 0.
    if (!forSale) {
        return gameDb->sumShipComponentMass(shown->getShip()->getId());
    }
    int mass = 0;
    engine::CCArray* compartments = shown->getCompartments();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        mass += static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i))->getMass();
    }
    return mass;
}

int KVStarportShipPanel::build(KWGInterfaceBuilder& builder, const Sources& sources, engine::CCNode* layer) {
    // Both counts go onto the shown ship before any block is built from it. They come from the
    // game's mission items, whichever ship is shown.
    sources.shown->setPassengerCount(sources.gameDb->countGameMissionItemsByType(2));
    sources.shown->setPrisonerCount(sources.gameDb->countGameMissionItemsByType(3));
    layer->setContentSize(engine::CCSize(930, 800));
    const int barkBoxHeight = addPicture(builder, sources, layer);
    addFigureBlocks(builder, sources, layer, barkBoxHeight);
    engine::extension::CCScale9Sprite* crewPanel =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg1.png");
    crewPanel->setContentSize(engine::CCSize(430, 445));
    crewPanel->setAnchorPoint(CCPoint(0, 1));
    // Hung from its top left corner, the panel covers x 500 to 930 and y 11 to 456, so it ends at
    // the layer's right edge. At z 0 it lies beneath the blocks and labels added at 1 and 2.
    crewPanel->setPosition(CCPoint(500, 456));
    layer->addChildWithZ(crewPanel, 0);
    addCrewColumn(builder, sources, layer);
    addSkillTotals(builder, sources, layer);
    return barkBoxHeight;
}

int KVStarportShipPanel::addPicture(KWGInterfaceBuilder& builder, const Sources& sources, engine::CCNode* layer) {
    KVEShipTypeModel* shipType = sources.shown->getShipType();
    engine::CCSprite* picture = engine::CCSprite::create(shipType->topImagePath().c_str());
    // The height is half the picture's plus 40, but at least 350: a picture 800 high gives 440,
    // one 500 high gives 290 and so 350. The picture's middle then stands at half of it plus 481,
    // which is 701 for 440. Without a picture the minimum holds and the rest of the panel is built
    // all the same.
    int barkBoxHeight = 350;
    float pictureWidth = 0;
    if (picture != nullptr) {
        barkBoxHeight = std::max(350, static_cast<int>(picture->getContentSize().height * 0.5f + 40));
        pictureWidth = picture->getContentSize().width;
        picture->setAnchorPoint(CCPoint(0, 0.5f));
        picture->setScale(0.5f);
        picture->setTag(kKVShipPanelPictureTag);
        picture->setPosition(CCPoint(30, barkBoxHeight / 2 + 481));
        layer->addChildWithZ(picture, 1);
    }
    engine::CCLabelBMFont* name = builder.label("", kKVShipPanelNameTag, kKWGFontTitle, 0);
    // A long name keeps to the panel's left, short of the meters.
    KWGInterfaceBuilder::fitNameToWidth(name, sources.shown->getShip()->getDisplayName(), kShipPanelMeterX - 20);
    name->setAnchorPoint(CCPoint(0.5f, 0));
    const float shown = name->getContentSize().width * name->getScale();
    // The name is centred on the picture, which at half scale has its middle at a quarter of its
    // full width plus 30. A wide name is pushed right until its left edge is at 10: for a picture
    // 400 wide the middle is 130, but a name 300 wide goes to 160.
    name->setPosition(CCPoint(std::max(pictureWidth * 0.25f + 30, shown / 2 + 10), 490));
    layer->addChildWithZ(name, 2);
    return barkBoxHeight;
}

void KVStarportShipPanel::addFigureBlocks(KWGInterfaceBuilder& builder, const Sources& sources, engine::CCNode* layer,
                                          int barkBoxHeight) {
    // Blocks are pinned by their top left corner, so a taller one grows downwards and its top
    // stays in line.
    auto place = [layer](engine::CCNode* block, CCPoint topLeft) {
        block->setAnchorPoint(CCPoint(0, 1));
        block->setPosition(topLeft);
        layer->addChildWithZ(block, 1);
    };
    engine::CCNode* hull = engine::CCNode::create();
    builder.shipHullPanel(hull, sources.shown, sources.hoverLayer, 1);
    place(hull, CCPoint(30, 460));
    engine::CCNode* bonuses = engine::CCNode::create();
    // The bonus block joins the layer only when the builder returns something other than 10;
    // otherwise the node is left unattached and its place stays empty.
    if (builder.shipCombatBonusPanel(bonuses, sources.shown, sources.hoverLayer, 1) != 10) {
        place(bonuses, CCPoint(30, 158));
    }
    engine::CCNode* reactor = engine::CCNode::create();
    builder.shipReactorPanel(reactor, sources.shown, sources.shown->getEngine(), sources.hoverLayer, 1);
    place(reactor, CCPoint(270, 463));
    engine::CCNode* range = engine::CCNode::create();
    builder.shipRangeChart(range, sources.shown, sources.hoverLayer, true);
    // The chart's node reaches 60 points below the chart: its top stands
    // that much higher, so the chart keeps above the crew panel.
    range->setContentSize(engine::CCSize(range->getContentSize().width, range->getContentSize().height + 60));
    // layBandBeside looks the chart up by this tag to keep it with the picture and name; without
    // the tag it would be moved along with the figures.
    range->setTag(kKVShipPanelRangeTag);
    place(range, CCPoint(700, barkBoxHeight / 2 + 439 + 60));
    engine::CCNode* captain = engine::CCNode::create();
    KVEGameCharacterModel* leader = sources.shown->getCaptain();
    // A ship without a captain still gets the panel, with an empty profession.
    const std::string profession =
        leader != nullptr ? sources.dataDb->readJobConfigName(leader->getJobType(), false) : std::string();
    builder.captainPanel(captain, sources.shown, sources.gameData, sources.hoverLayer, profession);
    captain->setTag(kKVShipPanelCaptainTag);
    place(captain, CCPoint(270, 158));
}

void KVStarportShipPanel::addCrewColumn(KWGInterfaceBuilder& builder, const Sources& sources, engine::CCNode* layer) {
    KVMapShipSprite* shown = sources.shown;
    KVEShipTypeModel* shipType = shown->getShipType();
    KVEShipComponentModel* summary = shown->getComponentSummary();
    KVEJobModel* crew = sources.player->getShipJobSkills();
    // The people aboard are counted on the player's own ship, while the maxima below come from the
    // ship shown. For a ship the player does not yet own, the meters therefore tell how the
    // present crew would fill it.
    const int playerShip = sources.player->getShip()->getId();
    const int officers = sources.gameDb->countGameCharacterOfficersByShip(playerShip);
    const int crewAboard = sources.gameDb->countGameCharacterCrewByShip(playerShip);
    // The officers' maximum is the smaller of the places fitted and the hull's limit: room for 6
    // under a limit of 4 shows 4. Values are matched to ShipPanelMeter's fields by position, and
    // current and maximum are both int, so swapping them would still compile.
    const ShipPanelMeter meters[] = {
        {"Officers (", 430, 20000, officers, std::min(summary->getHoldsOfficer(), shipType->getMaxOfficer()),
         "Officers Current/Max",
         "The Captain's closest aides and allies, officers require cabins. Each officer can be trained in up to 3 Jobs "
         "and they gain Talents faster than crew as they level. Officers can be recruited from Contacts or promoted "
         "from among your crew.",
         ""},
        {"Crew (", 370, 21000, crewAboard, shown->crewCapacity(), "Crew Current/Max",
         "The ship's heart, crew members can be trained in a single Job. Crew can be recruited from Contacts or at the "
         "Spice Hall. Each member of the crew requires a bunk in a barracks on the ship.",
         ""},
        {"Pilot (", 310, 22000, shipPanelSkill(crew, &KVEJobModel::getSkPilot), summary->getSkPilot(),
         "Pilot (Crew/Ship)",
         "Your entire crew provides the Pilot skills required to control the helm of the Ship. If your Crew's Pilot "
         "skill drops below 100%, deep space travel and zone landings are more dangerous. Above 100% Pilot, you gain "
         "additional dice until you reach 200%. No additional bonuses are gained for skill above 200%.",
         "In ship combat, Pilot is used at Range 1, 2 or 3 as strong dice for Attacking and attempting to change "
         "range. "
         "Pilot is used as strong dice for Defending unless Electronics is higher, in which case it is used as "
         "standard dice. In combat, you only get dice up to 100% Pilot."},
        {"Ship Ops (", 280, 23000, shipPanelSkill(crew, &KVEJobModel::getSkShipOps), summary->getSkShipOps(),
         "Operations (Crew/Ship)",
         "Your entire crew provides the Ship Op skills required to power the Ship's Void Reactor. If your Crew's Ops "
         "skill drops below 100%, deep space travel is more dangerous. Above 100% Ship Ops, you gain additional dice "
         "until you reach 200%. No additional bonuses are gained for skill above 200%.",
         ""},
        {"Gunnery (", 250, 24000, shipPanelSkill(crew, &KVEJobModel::getSkGunnery), summary->getSkGunnery(),
         "Gunnery (Crew/Ship)",
         "Your entire crew provides the Gunnery skills required to control the weapons of the Ship. If your Crew's "
         "Gunnery skill drops below 100%, the ship will be ineffective in combat. Above 100% Gunnery, you gain "
         "additional dice until you reach 200%. No additional bonuses are gained for skill above 200%.",
         "In ship combat, Gunnery is used as standard dice for Attacking. In combat, you only get dice up to 100% "
         "Gunnery."},
        {"Electronics (", 220, 25000, shipPanelSkill(crew, &KVEJobModel::getSkElectronics), summary->getSkElectronics(),
         "Engineering (Crew/Ship)",
         "Your entire crew provides the Electronics skills required to control the systems of the Ship. If your "
         "Crew's Electronics skill drops below 100%, deep space travel and ship combat will be more dangerous. Above "
         "100% Electronics, you gain additional dice until you reach 200%. No additional bonuses are gained for skill "
         "above 200%.",
         "In ship combat, Electronics is used as standard dice for attempting to escape and changing range. "
         "Electronics is used as strong dice for Defending unless Pilot is higher, in which case it is used as "
         "standard dice. In combat, you only get dice up to 100% Electronics."},
        {"Navigation (", 190, 26000, shipPanelSkill(crew, &KVEJobModel::getSkNavigation), summary->getSkNavigation(),
         "Navigation (Crew/Ship)",
         "Your entire crew provides the Navigation skills required to control the course of the Ship. If your Crew's "
         "Navigation skill drops below 100%, deep space travel and hyperwarp jumps will be more dangerous. Above 100% "
         "Navigation, you gain additional dice until you reach 200%. No additional bonuses are gained for skill above "
         "200%.",
         "In ship combat, Navigaton is used at Range 4 or 5 as strong dice for Attacking, attempting to escape and "
         "changing range. In combat, you only get dice up to 100% Navigation."},
    };
    for (const ShipPanelMeter& meter : meters) {
        engine::CCLabelBMFont* made =
            builder.progressRow(meter.prefix, meter.tag, "", 0, layer, CCPoint(kShipPanelMeterX, meter.y), 300, true,
                                false, static_cast<float>(meter.current), static_cast<float>(meter.maximum));
        shipPanelHover(sources, made, meter.hoverTitle, meter.hoverText, meter.combatNote);
    }
    struct Limit {
        const char* format;
        float y;
        int tag;
        int value;
        const char* title;
        const char* text;
    };
    const Limit limits[] = {
        {"Hull Max Officers: %d", 403, 3159, shipType->getMaxOfficer(), "Hull Officer Max",
         "Each ship hull's operational profile and procedure allows for an upper limit of officers. Cabins installed "
         "above this limit cannot be used."},
        {"Hull Max Crew: %d", 343, 3160, shipType->getMaxLifeSupport(), "Hull Life Support",
         "Each ship hull has a maximum crew capacity. Any Barracks installed beyond the ship's ability to provide "
         "life-support cannot be used."},
    };
    // Each limit stands 27 points lower than the meter it belongs to, 403 against 430 for officers
    // and 343 against 370 for crew, with its foot on that height and its middle at x 725.
    for (const Limit& limit : limits) {
        engine::CCLabelBMFont* made =
            builder.goldLabel(CCString::createWithFormat(limit.format, limit.value)->getCString(), limit.tag);
        made->setAnchorPoint(CCPoint(0.5f, 0));
        made->setPosition(CCPoint(725, limit.y));
        layer->addChildWithZ(made, 2);
        shipPanelHover(sources, made, limit.title, limit.text);
    }
}

void KVStarportShipPanel::addSkillTotals(KWGInterfaceBuilder& builder, const Sources& sources, engine::CCNode* layer) {
    const char* const kTail = " The final value shown in brackets is your crew and officers' total.";
    // Each format takes exactly two whole numbers, the crew's value and then the total, because
    // the loop below passes the same two arguments to every row.
    const ShipPanelSkill skills[] = {
        {"Command: %d [%d]", CCPoint(530, 140), 7156, &KVEJobModel::getSkCommand, "Command Skill [+Officer Bonus]",
         "Your entire crew's Command skill is used in deep space travel, ship combat, orbit and on missions.",
         "In ship combat, Command is used as standard dice for Defense, attempting to escape and in boarding "
         "assaults."},
        {"Doctor: %d [%d]", CCPoint(530, 110), 7159, &KVEJobModel::getSkDoctor, "Doctor Skill [+Officer Bonus]",
         "Your entire crew's Doctor skill is used in deep space travel, while exploring and in crew combat.", ""},
        {"Explore: %d [%d]", CCPoint(530, 80), 7161, &KVEJobModel::getSkExplorer, "Explore Skill [+Officer Bonus]",
         "Your entire crew's Explorer skill is used while exploring, doing missions and dealing with Xenos and "
         "mysterious events.",
         ""},
        {"Intimidate: %d [%d]", CCPoint(530, 50), 7158, &KVEJobModel::getSkIntimidate,
         "Intimidate Skill [+Officer Bonus]",
         "Your entire crew's Intimidate skill is used in deep space travel, in crew combat and on missions.", ""},
        {"Negotiate: %d [%d]", CCPoint(760, 140), 7157, &KVEJobModel::getSkNegotiate,
         "Negotiate Skill [+Officer Bonus]",
         "Your entire crew's Negotiate skill is used on missions, during mutiny and at zone Exchanges.", ""},
        {"Repair: %d [%d]", CCPoint(760, 110), 7154, &KVEJobModel::getSkRepair, "Repair Skill [+Officer Bonus]",
         "Your entire crew's Repair Skill is used in deep space travel, ship combat and at zone Starports.", ""},
        {"Stealth: %d [%d]", CCPoint(760, 80), 7162, &KVEJobModel::getSkStealth, "Stealth Skill [+Officer Bonus]",
         "Your entire crew's Stealth skill is used in crew combat, while exploring and on missions.", ""},
        {"Tactics: %d [%d]", CCPoint(760, 50), 7155, &KVEJobModel::getSkTactics, "Tactics Skill [+Officer Bonus]",
         "Your entire crew's Tactics skill is used in deep space travel, ship combat, crew combat and on missions.",
         "In ship combat, Tactics is used as standard dice for Attacking, changing range (except escape) and in "
         "boarding assaults."},
    };
    KVEJobModel* crew = sources.player->getShipJobSkills();
    KVEJobModel* officers = sources.player->getOfficerSkills();
    for (const ShipPanelSkill& skill : skills) {
        // A crew value of 12 with 5 from the officers reads 12 [17]: the bracket holds the sum,
        // not the officers' share alone.
        const int crewValue = shipPanelSkill(crew, skill.column);
        const int total = crewValue + shipPanelSkill(officers, skill.column);
        engine::CCLabelBMFont* made = builder.addBodyLabel(
            CCString::createWithFormat(skill.format, crewValue, total)->getCString(), skill.tag, layer, skill.position);
        shipPanelHover(sources, made, skill.hoverTitle, std::string(skill.hoverText) + kTail, skill.combatNote);
    }
}

float KVStarportShipPanel::depthToLastText(engine::CCNode* layer) {
    // Heights count up from the layer's foot, so the search starts at the top and works down. In a
    // layer 800 high, a last text at 40 gives a depth of 760 and one at -30 gives 830, more than
    // the layer itself. With no text and no waiting rows the depth is 0.
    float lowest = layer->getContentSize().height;
    // The tree is walked with a stack of nodes still to visit. A hidden child is not pushed, so
    // everything beneath it is left out as well. The order of visits does not matter, since only
    // the minimum is kept.
    std::vector<engine::CCNode*> nodes = {layer};
    while (!nodes.empty()) {
        engine::CCNode* node = nodes.back();
        nodes.pop_back();
        auto* text = dynamic_cast<engine::CCLabelBMFont*>(node);
        // An empty label shows nothing and must not deepen the result. The foot is the label's own
        // origin, taken through world space because a label may sit several nodes deep, under
        // parents with their own position and scale.
        if (text != nullptr && text->getString()[0] != '\0') {
            const engine::CCPoint foot = layer->convertToNodeSpace(text->convertToWorldSpace(CCPoint(0, 0)));
            lowest = std::min(lowest, foot.y);
        }
        // A column of rows not shown yet places them as it enters, hanging
        // below its origin as deep as they will take.
        auto* rows = dynamic_cast<KVELinearLayer*>(node);
        // Once the column is running its labels have their places, and the text test above
        // measures them as the walk reaches them.
        if (rows != nullptr && !rows->isRunning()) {
            const CCPoint foot(0, -static_cast<float>(rows->getTotalHeight()));
            lowest = std::min(lowest, layer->convertToNodeSpace(rows->convertToWorldSpace(foot)).y);
        }
        engine::CCArray* children = node->getChildren();
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
            if (child->isVisible()) nodes.push_back(child);
        }
    }
    return layer->getContentSize().height - lowest;
}

void KVStarportShipPanel::layBandBeside(engine::CCNode* layer, float columnWidth, const std::string& shipName) {
    // Any of the three may be missing, for instance the picture when its image gave no sprite, so
    // each is tested before it is used. A null entry in band matches no child.
    engine::CCNode* picture = layer->getChildByTag(kKVShipPanelPictureTag);
    auto* name = dynamic_cast<engine::CCLabelBMFont*>(layer->getChildByTag(kKVShipPanelNameTag));
    engine::CCNode* range = layer->getChildByTag(kKVShipPanelRangeTag);
    const engine::CCNode* band[] = {picture, name, range};
    // The figures: everything else, moved right of the column and down to the foot.
    std::vector<engine::CCNode*> figures;
    engine::CCRect figuresBox;
    engine::CCArray* children = layer->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (std::find(std::begin(band), std::end(band), child) != std::end(band)) continue;
        // The first figure sets the box outright; joining it to the empty starting box would pull
        // the corner at 0, 0 into the result.
        figuresBox = figures.empty() ? drawnBox(child) : joined(figuresBox, drawnBox(child));
        figures.push_back(child);
    }
    // Figures drawn from x 30 and y 11, beside a column of 400, move by 380 and -11: their left
    // edge lands at 410 and their foot at 0. Using one shift for all of them keeps their spacing.
    const CCPoint shift(columnWidth + kBesideGap - figuresBox.getMinX(), -figuresBox.getMinY());
    for (engine::CCNode* child : figures) child->setPosition(child->getPosition() + shift);
    // The band, stacked from the top in the column's middle.
    const float centre = columnWidth / 2;
    // top is the height at which the band's next piece begins. It starts level with the figures'
    // top and drops below each piece that is present, so a missing one leaves no hole.
    float top = figuresBox.size.height;
    if (picture != nullptr) {
        const float wide = drawnBox(picture).size.width;
        // The picture may shrink but does not grow: drawn 500 wide at scale 0.5, it goes to 0.4 in
        // a column of 400. Scaling must come before placing, because placeDrawnTop measures the
        // box as it is drawn at that moment.
        if (wide > columnWidth) picture->setScale(picture->getScale() * columnWidth / wide);
        placeDrawnTop(picture, CCPoint(centre, top));
        top = drawnBox(picture).getMinY() - kBesideGap;
    }
    if (name != nullptr) {
        // The name, centred, keeps room on either side for a button beside it.
        KWGInterfaceBuilder::fitNameToWidth(name, shipName, columnWidth - 2 * kBesideNameButtonRoom);
        // addPicture anchored the name at its bottom centre, so y is its foot: from a top of 500,
        // a name 40 high stands at 460 and the chart begins at 450. The scale counts here because
        // the fitting may have changed it.
        name->setPosition(CCPoint(centre, top - name->getContentSize().height * name->getScale()));
        top = name->getPositionY() - kBesideGap;
    }
    if (range != nullptr) {
        placeDrawnTop(range, CCPoint(centre, top));
        top = drawnBox(range).getMinY();
    }
    // Height is measured down from the top that both sides share, and the side that reaches lower
    // decides: figures 450 high beside a chart ending at 120 keep 450.
    const float height = std::max(figuresBox.size.height, figuresBox.size.height - top);
    layer->setContentSize(engine::CCSize(columnWidth + kBesideGap + figuresBox.size.width, height));
}

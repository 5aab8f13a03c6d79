// Data-driven missions: a group of MissionConfig rows read one instruction
// at a time. Their texts are game data: the two tokens of a row fill its
// "%s" placeholders through KVMissionText, never through printf.
#include <algorithm>
#include <cstdlib>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "models/GameRandom.h"
#include "models/KVEGameBlockPlanetModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEMissionConfigModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipComponentModel.h"
#include "rules/CharacterNames.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

// A row's option1 holds one of these codes and decides how its other options are read. The head
// codes also serve as the second key when the head row is looked up. Rows with any other code are
// passed over.
enum ConfigCode {
    kHeadStory = 1,
    kHeadGeneric = 2,
    kSegmentRow = 4,
    kStepRow = 5,
    kBlocksRow = 6,
    kRouteRow = 7,
    kPaymentRow = 8,
    kPlanetBlockRow = 9,
    kZoneBlockRow = 10,
    kItemRow = 11,
    kCargoRow = 12,
    kAlternativesRow = 13,
    kHeadFallback = 14,
};

// Indexed by item type minus 1, for types 1 to 3.
const char* const kItemDescs[] = {"A package we have taken on board.", "A passenger staying in our guest suites.",
                                  "A prisoner gracing our prison cells."};

}  // namespace

// What one build of a MissionConfig group carries from row to row.
struct KVConfigBuild {
    // Worked out anew for every row, before the row is carried out.
    std::string s1, s2;     // the tokens of the current row
    // Kept after the item row, so that the texts of later rows can name the item through their
    // tokens.
    std::string itemName;   // name part of the last mission item
    std::string itemTitle;  // title part of the last mission item
    // The cargo fields pass from a cargo row to the cargo steps after it, so the cargo row has to
    // come first in the group.
    int cargoUnits = 0;     // the last cargo instruction's choice
    int cargoResource = -1;
    int cargoExtraPay = 0;
    std::string procurement;  // "We must procure ..." of the last cargo
    // Turns true at the first segment row whose gate is open and is not reset. Until then step
    // rows are skipped.
    bool segmentRan = false;
};

namespace {

// Carries out the rows of one group, one call of run for each. Results go into the factory's
// mission, segment, step and route, and what must last between rows sits in KVConfigBuild. Most
// rows act on the segment, step or route zone added last, so row order is part of the data's
// meaning.
class ConfigRunner {
public:
    ConfigRunner(KVMissionFactory& factory, KVConfigBuild& build) : f(factory), b(build) {}

    // Tokens show the state at the moment the row runs: ZONE_NAME in a row after a route row gives
    // the new zone, before it the old one. An unknown or empty column name gives an empty text.
    std::string token(const std::string& column) {
        KVEGameContactModel* contact = f.getContact();
        if (column == "CONTACT_NAME") return contact->getDisplayName();
        if (column == "CONTACT_TITLE") return contact->title();
        if (column == "ZONE_NAME") return f.lastRouteZone()->getName();
        if (column == "PLANET_NAME") return f.lastRouteZone()->getPlanetName();
        // Rows before the first segment have no segment to name.
        if (column == "SEGMENT_NAME2") return f.getSegment() != nullptr ? f.getSegment()->getSegmentDesc() : "";
        if (column == "FACTION_FOR") return factionShortName(f.getForFactionId());
        if (column == "FACTION_AGAINST") return factionShortName(f.getAgainstFactionId());
        if (column == "MISSION_ITEM_NAME") return b.itemName;
        if (column == "MISSION_ITEM_TITLE") return b.itemTitle;
        return "";
    }
    std::string format(const std::string& text) { return KVMissionText::fill(text, {b.s1, b.s2}); }

    // Option value 0 often means "not set" in these rows, so 13 is the code that stands for
    // faction 0. Other values are faction ids as they are.
    int factionCode(int code) {
        if (code == -1) return f.getAgainstFactionId();
        if (code == -2) return f.getForFactionId();
        if (code == 13) return 0;
        return code;
    }
    // Lets a row depend on a GameState row: gate 250 runs it only if state 250 exists, -250 only
    // if it does not, and 0 always. Only the row's existence counts, not its status.
    bool gateOpen(int gate) {
        if (gate == 0) return true;
        const bool exists = f.getGameDb()->readGameState(std::abs(gate))->getId() != -1;
        return gate > 0 ? exists : !exists;
    }

    void run(KVEMissionConfigModel* row, KVEMissionConfigModel* head) {
        // Both tokens must be ready before the switch, because the handlers fill their texts
        // through format.
        b.s1 = token(row->getDesc());
        b.s2 = token(row->getDesc2());
        switch (row->getOption1()) {
        case kHeadStory:
        case kHeadGeneric:
        case kHeadFallback:
            // The texts come from the head that buildConfigMission chose, not from this row, but
            // the tokens filled into them are this row's.
            f.getMission()->setMissionTitle(format(head->getName()));
            f.getMission()->setMissionDesc(format(head->getName2()));
            break;
        case kSegmentRow:
            segment(row);
            break;
        case kStepRow:
            step(row);
            break;
        case kBlocksRow:
            blocks(row);
            break;
        case kRouteRow:
            route(row);
            break;
        case kPaymentRow:
            payment(row);
            break;
        case kPlanetBlockRow:
            planetBlock(row);
            break;
        case kZoneBlockRow:
            zoneBlock(row);
            break;
        case kItemRow:
            item(row);
            break;
        case kCargoRow:
            cargo(row);
            break;
        case kAlternativesRow:
            alternatives(row);
            break;
        default:
            break;
        }
    }

private:
    void segment(KVEMissionConfigModel* row) {
        if (!gateOpen(row->getOption6())) return;
        const int type = row->getOption2();
        f.addSegment(type, format(row->getName()), format(row->getName2()), 0);
        // Only these two types take a counter from the data. For the others option3 is ignored and
        // the maximum stays 0.
        if (type == 8 || type == 12) {
            f.getSegment()->setCounter(0);
            f.getSegment()->setCounterMax(row->getOption3());
            f.getGameDb()->updateGameMissionSegment(f.getSegment());
        }
        b.segmentRan = true;
    }
    void step(KVEMissionConfigModel* row) {
        if (!b.segmentRan || !gateOpen(row->getOption6())) return;
        const int action = row->getOption2();
        const bool cargoStep = action == 31 || action == 9;
        std::string title = format(row->getName());
        // A cargo step opens with the buying instruction that the last cargo row prepared.
        if (cargoStep) title = b.procurement + " " + title;
        // 0 becomes -1 here instead of faction 0. A step against faction 0 needs code 13.
        const int against = row->getOption5() == 0 ? -1 : factionCode(row->getOption5());
        f.addStep(action, title, format(row->getName2()), row->getOption3(), row->getOption4() == 1, against);
        if (!cargoStep) return;
        // The segment now counts the units to deliver, which replaces any maximum set by its own
        // row.
        f.getSegment()->setCounter(0);
        f.getSegment()->setCounterMax(b.cargoUnits);
        f.getGameDb()->updateGameMissionSegment(f.getSegment());
        f.getStep()->setAltId(b.cargoResource);
        // The cargo's extra pay is added to what addStep has already put on the step.
        f.getStep()->setPayment(f.getStep()->getPayment() + b.cargoExtraPay);
        f.getGameDb()->updateGameMissionStep(f.getStep());
    }
    void blocks(KVEMissionConfigModel* row) {
        KVEGameMissionStepModel* current = f.getStep();
        if (current == nullptr || !gateOpen(row->getOption6())) return;
        // A 0 leaves the block id already on the step, so several block rows can each fill a part.
        if (row->getOption2() != 0) current->setPreBlockId(row->getOption2());
        if (row->getOption3() != 0) current->setWinBlockId(row->getOption3());
        if (row->getOption4() != 0) current->setLossBlockId(row->getOption4());
        f.getGameDb()->updateGameMissionStep(current);
    }
    void route(KVEMissionConfigModel* row) {
        switch (row->getOption2()) {
        case 0:
            f.addRouteZone();
            break;
        case 1:
            f.addZoneNearFaction(factionCode(row->getOption3()), row->getOption4());
            break;
        case 2:
            storedZone(row->getOption3());
            break;
        case 3:
            f.addStoryZone(row->getOption3(), f.getAgainstFactionId());
            break;
        case 4:
            f.addContactZone(row->getOption3(), f.getAgainstFactionId());
            break;
        default:
            break;
        }
        // Remembers the route's last zone under a state type. Deleting first keeps a single row
        // per type, and a later route row of kind 2 with the same type reads the zone back.
        if (row->getOption5() != 0) {
            f.getGameDb()->deleteGameState(row->getOption5());
            f.getGameDb()->insertGameState(row->getOption5(), f.lastRouteZone()->getId());
        }
    }
    // The zone a story remembered in a GameState row, appended without
    // counting its jumps.
    void storedZone(int stateType) {
        const int zoneId = f.getGameDb()->readGameState(stateType)->getStateStatus();
        KVEMapZoneModel* zone = f.getGameDb()->readMapZone(zoneId);
        // When the remembered zone is gone, a zone near the opposing faction takes its place. It
        // goes through appendRouteZone and so does count its jumps.
        if (zone->getId() == -1) {
            f.appendRouteZone(f.pickZoneNearFaction(f.getAgainstFactionId(), -9));
            return;
        }
        // The names are filled here because the zone is added to the array directly.
        f.fillZoneNames(zone);
        f.getRouteZones()->addObject(zone);
    }
    void payment(KVEMissionConfigModel* row) {
        KVEGameMissionStepModel* current = f.getStep();
        if (current == nullptr) return;
        // The fixed amount is added before the percentage: a payment of 1000 with option2 500 and
        // option3 50 gives 1500 * 1.5 = 2250. A negative option3 lowers the pay, and fractions are
        // cut off.
        const int raised = current->getPayment() + row->getOption2();
        const float factor = 1.0f + static_cast<float>(row->getOption3()) / 100.0f;
        current->setPayment(static_cast<int>(static_cast<float>(raised) * factor));
        f.getGameDb()->updateGameMissionStep(current);
    }
    void planetBlock(KVEMissionConfigModel* row) {
        KVEGameBlockPlanetModel* block = KVEGameBlockPlanetModel::create();
        // The block lands on the planet of the route's last zone, so the route row for that place
        // must come before this one.
        block->setMapPlanetId(f.lastRouteZone()->getPlanetId());
        block->setBlockId(row->getOption2());
        block->setTurn(f.currentTurn());
        f.getGameDb()->insertGameBlockPlanet(block);
    }
    void zoneBlock(KVEMissionConfigModel* row) {
        KVEGameBlockZoneModel* block = KVEGameBlockZoneModel::create();
        block->setMapZoneId(f.lastRouteZone()->getId());
        block->setBlockId(row->getOption2());
        block->setTurn(f.currentTurn());
        f.getGameDb()->insertGameBlockZone(block);
    }
    void item(KVEMissionConfigModel* row) {
        KVEGameMissionItemModel* item = KVEGameMissionItemModel::create();
        const int type = row->getOption2();
        item->setMissionId(f.getMission()->getId());
        item->setItemType(type);
        item->setAgainstFactionId(f.getAgainstFactionId());
        item->setFactionId(f.getForFactionId());
        // Draws a value from 4 to 7.
        item->setLegal(4 + randomBelow(4));
        // The name is taken from the word pool first, then from the row's text, and last from a
        // default for the type: a family name for types 2 and 3, one of three containers for type
        // 1.
        if (row->getOption4() != 0) {
            b.itemName = f.flavourWord(row->getOption4(), 0, 0);
        } else if (!row->getName().empty()) {
            b.itemName = format(row->getName());
        } else if (type == 2 || type == 3) {
            b.itemName = randomFamilyName(-1);
        } else if (type == 1) {
            const int draw = randomBelow(3);
            b.itemName = draw == 0 ? "Sealed Crate" : draw == 1 ? "Data Cube" : "Transport Case";
        }
        b.itemTitle = row->getOption3() != 0 ? f.flavourWord(row->getOption3(), 0, 0) : format(row->getName2());
        // Without a title the name stands alone, which avoids a leading space.
        item->setItemName(b.itemTitle.empty() ? b.itemName : b.itemTitle + " " + b.itemName);
        // The range check keeps the index inside the table. Other types get no description here.
        if (type >= 1 && type <= 3) item->setItemDesc(kItemDescs[type - 1]);
        f.getGameDb()->insertGameMissionItem(item);
    }
    void cargo(KVEMissionConfigModel* row) {
        KVEResourcesByResourceModel* resource = f.pickResource(row->getOption2());
        int units = 10 + halfPlusRandomHalf(row->getOption3());
        float factor = 0.95f;
        KVMapShipSprite* ship = f.getMap()->getShipSprite();
        // Without a ship sprite the capacity counts as 0 and the order keeps its rolled size.
        const int capacity = ship != nullptr ? ship->getComponentSummary()->getHoldsCargo() : 0;
        if (capacity > units) {
            // Fits the order to 90% of the hold, at most 2.5 times the roll. With 40 units and
            // room for 200 the ratio 4.5 is capped at 2.5, giving 100 units and a factor of 2.85.
            // With room for 42 it is 0.945, so 40 units and 0.95 remain.
            const float ratio = std::min(static_cast<float>(capacity) / static_cast<float>(units) * 0.9f, 2.5f);
            if (ratio > 1) {
                units = static_cast<int>(ratio * static_cast<float>(units));
                factor = ratio * 1.2f * 0.95f;
            }
        }
        if (resource->getId() == -1) {
            // No good fits this place: the cargo stays empty and the mission is not offered.
            f.missGood();
            // Clears what an earlier cargo row left behind, since a cargo step after this row
            // would otherwise take over its units, good and pay.
            b.cargoUnits = 0;
            b.cargoResource = -1;
            b.cargoExtraPay = 0;
            b.procurement.clear();
            return;
        }
        b.cargoUnits = units;
        b.cargoResource = resource->getId();
        std::string supply = KVMissionFactory::resourceSupplyText(resource);
        // The supply text continues a sentence here, so its capital S is made small.
        if (!supply.empty()) supply[0] = 's';
        b.procurement = KVMissionText::fill(
            "We must procure the %d units of %s, which are %s We must find them at a low price to best profit from "
            "this mission.",
            {KVMissionText::number(units), resourceName(resource->getId()), supply});
        const float price = static_cast<float>(resourceBasePrice(resource->getId()) * units);
        // The pay follows the value of the whole load, and each point of option2 adds 15% of it.
        // With option2 at 2 and the plain factor 0.95 it comes to about 1.25 times the price.
        b.cargoExtraPay = static_cast<int>((static_cast<float>(row->getOption2()) * 0.15f + factor) * price);
    }
    void alternatives(KVEMissionConfigModel* row) {
        KVEGameMissionStepModel* current = f.getStep();
        if (current == nullptr || !gateOpen(row->getOption6())) return;
        if (row->getOption2() != 0) current->setAltCount(row->getOption2());
        // This is the field that holds the good of a cargo step, so a nonzero option3 after such a
        // step replaces the good.
        if (row->getOption3() != 0) current->setAltId(row->getOption3());
        f.getGameDb()->updateGameMissionStep(current);
    }

    // Both references belong to the caller and must outlive the runner.
    KVMissionFactory& f;
    KVConfigBuild& b;
};

}  // namespace

// Settles the mission's type, opponent, range and edict from the head row, then runs the group's
// rows in the order they are read. m_mission and m_contact must be set before the call.
void KVMissionFactory::buildConfigMission(int groupId, int headCode) {
    KWGDataDb* data = getDataDb();
    KVEMissionConfigModel* head = data->readMissionConfig(groupId, headCode);
    // A story group without a head of code 1 uses its code 14 head instead, and that also makes
    // the mission accepted without an offer.
    if (headCode == kHeadStory && head->getId() == -1) {
        head = data->readMissionConfig(groupId, kHeadFallback);
        m_autoAccept = true;
    }
    // Generic groups are stored with a negative type, so group 12 becomes -12 and cannot be
    // confused with story group 12.
    m_mission->setMissionType(headCode == kHeadGeneric ? -groupId : groupId);
    const int storyCode = head->getOption3();
    if (storyCode != 0) {
        // From 14 up, whatever the sign, the code is a story contact who becomes the opponent
        // along with his or her faction. If that contact is not in the save, the opponent set
        // earlier stays.
        if (std::abs(storyCode) >= 14) {
            KVEGameContactModel* story = getGameDb()->readGameContactByStoryId(std::abs(storyCode));
            if (story->getId() != -1) {
                m_againstContactId = story->getId();
                m_againstFactionId = story->getFactionId();
            }
        } else {
            // Here -1 means the offering contact's own faction, unlike in factionCode, where it
            // means the opposing one.
            m_againstFactionId = storyCode == -1 ? m_contact->getFactionId() : storyCode == 13 ? 0 : storyCode;
        }
    }
    if (head->getOption5() != 0) m_range = head->getOption5();
    if (head->getOption6() == 1) m_mission->setRequiresEdict(1);
    // The route needs a zone before any row runs, because zone tokens and block rows use the last
    // one.
    addRouteZone();
    KVConfigBuild build;
    ConfigRunner runner(*this, build);
    engine::CCArray* rows = data->readMissionConfigsByGroup(groupId);
    for (unsigned i = 0; rows != nullptr && i < rows->count(); ++i) {
        runner.run(static_cast<KVEMissionConfigModel*>(rows->objectAtIndex(i)), head);
    }
    // The head's option4 shifts the rolled end turn: a roll of 120 with option4 at 10 ends on turn
    // 130.
    m_mission->setEndTurn(rollEndTurn() + head->getOption4());
}

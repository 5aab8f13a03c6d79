// The layout check (tests/support/LayoutTable.h) of the ship status screen
// and the record book over a launched captain at the desktop, phone and
// tablet design sizes: no two labels overlap, none leaves the window or its
// panel. Each screen leaves a picture in the build's screenshots folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVMapShipSprite.h"
#include "game/starport/KVStarportShipPanel.h"
#include "game/status/KVStatusAwardList.h"
#include "game/status/KVStatusCargoList.h"
#include "game/status/KVStatusDataList.h"
#include "game/status/KVStatusCaptainsLog.h"
#include "game/status/KVStatusGameOver.h"
#include "game/status/KVStatusMain.h"
#include "game/status/KVStatusMissionItemList.h"
#include "game/status/KVStatusMissionList.h"
#include "game/status/KVStatusContactList.h"
#include "game/status/KVStatusRankList.h"
#include "game/status/KVStatusRumorList.h"
#include "game/status/KVStatusScoreList.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/lists/KVLayerHalfTableBase.h"
#include "ui/widgets/KWGDropdownWidget.h"
#include "ui/widgets/KVELinearLayer.h"
#include "engine/CCLabelBMFont.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVGameTypes.h"
#include "db/KWGDataDb.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/status/StatusStage.h"
#include "tests/support/DropdownCheck.h"
#include "tests/support/HostileNames.h"
#include "tests/support/KnownContactsSave.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TextsInView.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "platform/KeyCodeTable.h"

namespace {

// Fixture for the status screens. Each public builder puts the rows its screen needs into the
// save, creates the screen and returns it through pushSettled. The table below calls the builders
// through lambdas that take a StatusLayout&, so they have to be public, and the suites derived
// from this class can run the same rows. A new screen needs a builder here and a row in
// kStatusScreens.
class StatusLayout : public layoutcheck::ScreenTableTest<StatusStage, StatusLayout> {
public:
    engine::CCNode* shipStatus() { return pushSettled(KVStatusMain::create(0, map.get())); }
    // Ship Status, with the bar over it, for a captain and ship named with
    // one of the hostile names (a save edited by hand, a player's keyboard):
    // the names keep to their boxes.
    engine::CCNode* shipStatusNamed(const char* which) {
        // The wanted name is found by comparing strings, so the text passed in has to equal a
        // HostileName's name to the letter. With no match the loop changes nothing and the screen
        // opens with the ordinary names.
        for (const HostileName& name : hostileNames("Wren Calder")) {
            if (std::string(name.name) == which) {
                KVMapShipSprite* ship = map->getShipSprite();
                // The names are set on the live ship and captain of the map before shipStatus()
                // runs, so the screen is created with them already in place.
                ship->getShip()->setDisplayName(name.text);
                ship->getCaptain()->setDisplayName(name.text);
            }
        }
        return shipStatus();
    }
    // Ship Status scrolled to the foot of its panel: the captain's rows, the
    // skills and the bonuses, each inside its frame, over the tabs.
    engine::CCNode* shipStatusFoot() {
        auto* screen = static_cast<KVStatusMain*>(shipStatus());
        // The cast of a null screen stays null, so one check here covers both a screen that was
        // not built and one without a scroll view.
        if (screen == nullptr || screen->getScrollView() == nullptr) return nullptr;
        // Offsets grow as the content moves up, so the largest offset shows the foot of the panel.
        // The false asks for a jump instead of an animated scroll, so the foot is in place when
        // the screen is handed back.
        screen->getScrollView()->setContentOffset(screen->getScrollView()->maxContainerOffset(), false);
        return screen;
    }
    engine::CCNode* components() {
        auto* screen = static_cast<KVStatusMain*>(shipStatus());
        // The tab handlers take the menu item that was tapped as their sender; called directly
        // from a test they get nullptr.
        screen->showComponentsTab(nullptr);
        return screen;
    }
    engine::CCNode* log() {
        // Two entries of different types are added and none removed, so the log holds at least
        // two. CaptainsLogLayout depends on that number: it asks for two icons or more.
        changeSave(
            "INSERT INTO CaptainsLog (gameTurn, logEntry, entryTypeId, regionId) VALUES "
            "(520, 'We left the yards of Kelvar with a full hold and a green crew.', 1, 1), "
            "(1039, 'An officer was hurt in a boarding action.', 3, 1)");
        return pushSettled(KVStatusCaptainsLog::create(nullptr, map.get()));
    }
    engine::CCNode* emptyLog() {
        // Shows the log with no entries. The delete comes before create, so the screen is built
        // over the empty table.
        changeSave("DELETE FROM CaptainsLog");
        return pushSettled(KVStatusCaptainsLog::create(nullptr, map.get()));
    }
    engine::CCNode* scores() {
        // One score of seven digits and one of two, so the number column is checked with a wide
        // and a narrow value at once.
        changeSave("INSERT INTO GameScore (scoreType, scoreValue) VALUES (56, 1234567), (1, 12)");
        return pushSettled(KVStatusScoreList::create(nullptr, map.get()));
    }
    engine::CCNode* gameOver(int tab) {
        // Scores, a log entry and an award go in together, whichever tab is asked for, so the
        // summary, the log and the awards each have a seeded row to lay out. The statements share
        // one string and are parted by semicolons.
        changeSave(
            "INSERT INTO GameScore (scoreType, scoreValue) VALUES (1, 12), (2, 40), (56, 1234567), (67, 88);"
            "INSERT INTO CaptainsLog (gameTurn, logEntry, entryTypeId, regionId) VALUES "
            "(1039, 'The captain fell in a boarding action.', 2, 1);"
            "INSERT INTO CharacterAward (award_type_id, turnCreated) VALUES (1, 520)");
        // This screen gets the game's id and not the open map, unlike the other builders' screens,
        // so the seeded rows are committed before it is created.
        map->commitGame();
        auto* screen = static_cast<KVStatusGameOver*>(pushSettled(KVStatusGameOver::create(gameId)));
        // Tab 0 needs no call and leaves the screen on the page it opens with; 1 turns to the log
        // and 2 to the awards.
        if (screen != nullptr && tab == 1) screen->showLog(nullptr);
        if (screen != nullptr && tab == 2) screen->showAwards(nullptr);
        return screen;
    }
    // The holds' screens over a seeded hold, stashes, records and items.
    int hereZone() {
        // The id of the first zone in the captain's current quadrant. Seeded stashes, contacts,
        // missions and rumors are put in this zone so that they belong to where the captain
        // stands. The quadrant must have at least one zone, as the first is taken without a count.
        engine::CCArray* zones = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        return static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId();
    }
    engine::CCNode* cargo(int tab, bool pane) {
        const std::string ship = std::to_string(shipId());
        const std::string zone = std::to_string(hereZone());
        // Both tables are emptied first, so the rows do not depend on what the launched ship
        // carries. The hold gets three lots, for example 4 of cargo type 17 at cost 1200, and the
        // stash one lot of 2 in the captain's zone.
        changeSave(
            "DELETE FROM ShipCargo; INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, "
            "cargoCost) VALUES (" +
            ship + ", 17, 2, 4, 1200), (" + ship + ", 1, 0, 10, 100), (" + ship +
            ", 38, 3, 1, 500); DELETE FROM StashCargo; INSERT INTO StashCargo (mapZoneId, cargoTypeId, "
            "cargoFactionId, cargoCount, cargoCost, createdTurn) VALUES (" +
            zone + ", 35, 5, 2, 1000, 1);");
        auto* screen = static_cast<KVStatusCargoList*>(pushSettled(KVStatusCargoList::create(nullptr, map.get())));
        if (screen != nullptr && tab == 2) screen->showCaches();
        // The tap comes after the tab is changed, since the row index counts in the list then
        // shown: index 1 for the caches, index 0 for the hold. Without pane no row is tapped.
        if (screen != nullptr && pane) screen->onRowTapped(tab == 2 ? 1 : 0);
        return screen;
    }
    engine::CCNode* intel(bool pane) {
        // The conflict goes in before the records because the first record finds it by the highest
        // _id. Old conflicts are left in the table; the new one still has the highest id. The
        // other two records carry conflictId 0, so the list shows records with and without a
        // conflict.
        changeSave(
            "DELETE FROM GameRecord; INSERT INTO GameConflict (factionId, factionId2, turnStarted, turnEnding, "
            "conflictType, factionScore, factionScore2, regionId, gameContactId, factionScorePlayer, "
            "factionScore2Player, blockId) VALUES (3, 5, 500, 2000, 1, 12, 5, 1, 0, 0, 0, 0); "
            "INSERT INTO GameRecord (factionId, planetId, conflictId, recordCount, turnCreated) VALUES "
            "(3, 1, (SELECT max(_id) FROM GameConflict), 2, 600), (50, 1, 0, 1, 590), (4, 1, 0, 3, 580);");
        auto* screen = static_cast<KVStatusDataList*>(pushSettled(KVStatusDataList::create(nullptr, map.get())));
        // The row is tapped through the list's own handler, so the pane opens the way it does for
        // a player.
        if (screen != nullptr && pane) screen->onRowTapped(0);
        return screen;
    }
    engine::CCNode* missionCargo() {
        // The mission is inserted before its two items, which both find it by the highest _id. The
        // items differ in itemType and in the faction they are against (5 for the envoy, the
        // giver's own 3 for the letters). The doubled quote in envoy''s is how SQL writes one
        // apostrophe inside a string.
        changeSave(
            "DELETE FROM GameMission; DELETE FROM GameMissionItem; INSERT INTO GameMission (contactId, "
            "factionId, createdTurn, endTurn, mapZoneStartId, missionType, acceptState, gameConflictId, "
            "missionTitle, missionDesc, requiresEdict, requiresRank, requiresGuest, requiresPrisoner, "
            "requiresPackage, rumorId, rumorType, medicalRequired) VALUES (0, 3, 1, 9999, 0, 12, 0, 0, "
            "'Ferry the Envoy', 'x', 0, 0, 1, 0, 0, 0, 0, 0); INSERT INTO GameMissionItem (missionId, "
            "itemType, itemName, itemDesc, legal, permit, factionId, againstFactionId) VALUES "
            "((SELECT max(_id) FROM GameMission), 2, 'Envoy Sarit Vel', 'A Coalition envoy bound for the "
            "Senate.', 10, 0, 3, 5), ((SELECT max(_id) FROM GameMission), 1, 'Sealed Letters', 'Letters "
            "under the envoy''s seal.', 10, 0, 3, 3);");
        return pushSettled(KVStatusMissionItemList::create(nullptr, map.get()));
    }
    // The missions list with an accepted mission (acceptState 0) or an
    // offer (1) given by a contact of this zone, whose step has the action
    // and resource given, and a story objective; the objective's pane
    // (quest) or the mission's.
    engine::CCNode* missions(bool quest, int acceptState = 0, int action = 3, int resource = 0) {
        const std::string zone = std::to_string(hereZone());
        // The mission is created on the game's current turn and ends at that turn + 30, a sum left
        // to the database: at turn 1000 the text reads 1000 + 30 and stores 1030. The mission is
        // thus still running whatever turn the launched game stands at.
        const std::string turn = std::to_string(map->getGameData()->getTurn());
        // The order of the inserts matters: contact, mission, segment, step. Each later row finds
        // its parent by the highest _id, so another insert into one of these tables in between
        // would tie the rows to the wrong parent. The action goes into missionActionId, the
        // resource into altId, and the step's characterKnows is -2 for an offer and 2 for an
        // accepted mission. The QuestState row adds the story objective.
        changeSave(
            "DELETE FROM GameMission; DELETE FROM GameMissionSegment; DELETE FROM GameMissionStep; "
            "DELETE FROM QuestState; INSERT INTO GameContact (contactId, createdTurn, factionId, faceId, "
            "displayName, influenceScore, influenceScoreMax, mapZoneId, contactRep, characterKnows, "
            "characterWanted, contactUsedTurn, missionGoalId, missionGoalType, storyContactId, isStarred, "
            "contactUsedTurnAlt) VALUES (2, 1, 3, 1, 'Tova Renn', 10, 100, " +
            zone +
            ", 5, 1, 0, 0, 0, 0, 0, 0, 0); INSERT INTO GameMission (contactId, factionId, createdTurn, endTurn, "
            "mapZoneStartId, missionType, acceptState, gameConflictId, missionTitle, missionDesc, "
            "requiresEdict, requiresRank, requiresGuest, requiresPrisoner, requiresPackage, rumorId, "
            "rumorType, medicalRequired) VALUES ((SELECT max(_id) FROM GameContact), 3, " +
            turn + ", " + turn + " + 30, " + zone + ", 12, " + std::to_string(acceptState) +
            ", 0, "
            "'Ferry the Envoy''s Letters to Vask', 'Carry the letters to the envoy before the Senate sits.', "
            "0, 0, 1, 0, 0, 0, 0, 0); INSERT INTO GameMissionSegment (missionId, counter, counterMax, "
            "segmentTypeId, segmentTitle, segmentDesc) VALUES ((SELECT max(_id) FROM GameMission), 0, 0, 6, "
            "'Pick up the Envoy', ''); INSERT INTO GameMissionStep (missionId, missionSegmentId, "
            "forContactId, againstContactId, forFactionId, againstFactionId, missionActionId, payment, "
            "mapZoneId, counterValue, altId, altCount, characterKnows, stepTitle, stepDesc, winBlockId, "
            "lossBlockId, preBlockId) VALUES ((SELECT max(_id) FROM GameMission), (SELECT max(_id) FROM "
            "GameMissionSegment), 0, 0, 3, 5, " +
            std::to_string(action) + ", 1200, " + zone + ", 0, " + std::to_string(resource) + ", 0, " +
            (acceptState == 1 ? "-2" : "2") +
            ", 'Meet the envoy at the "
            "landing.', '', 0, 0, 0); INSERT INTO QuestState (stateType, gameTurn) VALUES (302, -1);");
        auto* list = static_cast<KVStatusMissionList*>(pushSettled(KVStatusMissionList::create(4, map.get(), nullptr)));
        if (list != nullptr && acceptState == 1) {
            // Offers show under the Pending filter only.
            list->getActiveFilters()->removeAllObjects();
            // The filters are emptied first so that Pending is the single one left. The same
            // constant serves as the value and as its key.
            list->getActiveFilters()->setObjectForIntKey(engine::CCInteger::create(KVStatusMissionList::kFilterPending),
                                                         KVStatusMissionList::kFilterPending);
            // The list built its rows at creation, under the filters it had then, so it has to
            // reload for the new filter to show.
            list->reloadRows(false, true);
        }
        // With the default action 3 and no quest the list keeps the row it opened with. In the
        // other cases the row is picked here: the objective is row 1 and the mission row 0.
        if (list != nullptr && (quest || action != 3)) {
            list->setSelectedRow(quest ? 1 : 0);
            // The command acts on the selected row, so the selection is set first. The other
            // builders that open a pane by row keep the same order.
            list->runPaneCommand(2);
        }
        return list;
    }
    // The mission's pane with a second known step, against another
    // faction and not yet to do, and a second segment still hidden.
    engine::CCNode* missionStepRows() {
        // Starts from the plain mission list and adds to the save while that list is already open.
        // The pane command at the end is what brings the new step and segment into the pane.
        auto* list = static_cast<KVStatusMissionList*>(missions(false));
        if (list == nullptr) return nullptr;
        // The new step copies the mission, segment and zone of the step already in the table. The
        // SELECT has no WHERE and adds one row for each step it finds: missions() has just left
        // exactly one, so exactly one is added. The second segment follows after, so the copied
        // step belongs to the first.
        changeSave(
            "INSERT INTO GameMissionStep (missionId, missionSegmentId, forContactId, againstContactId, forFactionId, "
            "againstFactionId, missionActionId, payment, mapZoneId, counterValue, altId, altCount, characterKnows, "
            "stepTitle, stepDesc, winBlockId, lossBlockId, preBlockId) SELECT missionId, missionSegmentId, 0, 0, 3, "
            "7, 11, 600, mapZoneId, 0, 0, 0, 1, 'Or slip the letters aboard the envoy''s ship unseen.', '', 0, 0, 0 "
            "FROM GameMissionStep; INSERT INTO GameMissionSegment (missionId, counter, counterMax, segmentTypeId, "
            "segmentTitle, segmentDesc) VALUES ((SELECT max(_id) FROM GameMission), 0, 0, 1, 'Report to the "
            "Senate', '');");
        list->setSelectedRow(0);
        list->runPaneCommand(2);
        return list;
    }
    // The world lists over a seeded save, each with a pane open.
    engine::CCNode* factions() {
        // Faction 3 gets a negative reputation, a rank, a permit and an edict, and three conflicts
        // of different types, against factions 5, 4 and 6. Older conflicts are removed and the new
        // ones end at turn 99999, so the pane's conflict lines are these three.
        changeSave(
            "DELETE FROM GameConflict; UPDATE CharacterRank SET rep = -35, rank = 2, permit = 1, edict = 1 WHERE "
            "factionId = 3; INSERT INTO GameConflict (factionId, factionId2, turnStarted, turnEnding, conflictType, "
            "factionScore, factionScore2, regionId, gameContactId, factionScorePlayer, factionScore2Player, blockId) "
            "VALUES (3, 5, 1, 99999, 1, 3, 7, 1, 0, 0, 0, 0), (3, 4, 1, 99999, 5, 2, 2, 1, 0, 0, 0, 0), "
            "(3, 6, 1, 99999, 2, 10, 1, 1, 0, 0, 0, 0);");
        auto* list = static_cast<KVStatusRankList*>(
            pushSettled(KVStatusRankList::create(4, map->getCurrentQuadrant()->getId(), map.get())));
        // Where faction 3 stands in the list depends on the list's own order, so its row is looked
        // up by the faction id. The loop condition also covers a null list, and if no row has that
        // id no pane command is run.
        for (int i = 0; list != nullptr && i < list->getRowCount(); ++i) {
            if (list->rowAt(i)->getRefId() != 3) continue;
            list->setSelectedRow(i);
            list->runPaneCommand(2);
            break;
        }
        return list;
    }
    // Seeds two rumors for the captain's zone and one for the whole region, all known, not ignored
    // and running to turn 99999. With era set, a galaxy-wide row is put on top and its pane
    // opened.
    engine::CCNode* rumors(bool era) {
        const std::string zone = std::to_string(hereZone());
        const std::string region = std::to_string(map->getCurrentQuadrant()->getRegionId());
        changeSave(
            "DELETE FROM RumorZone; DELETE FROM RumorQuadrant; INSERT INTO RumorZone (mapZoneId, rumorType, "
            "turnStarted, turnEnding, characterKnows, characterIgnored, altId, altCount, gameContactId) VALUES (" +
            zone + ", 13, 100, 99999, 1, 0, 0, 0, 0), (" + zone +
            ", 1, 90, 99999, 1, 0, 0, 0, 0); INSERT INTO RumorQuadrant (regionId, rumorType, turnStarted, "
            "turnEnding, characterKnows, characterIgnored, gameContactId) VALUES (" +
            region + ", 3, 100, 99999, 1, 0, 0);");
        auto* list = static_cast<KVStatusRumorList*>(pushSettled(KVStatusRumorList::create(4, map.get())));
        if (list != nullptr && era) {
            // The era row is made by hand and not read from the save. Its value is the era's
            // number with the sign turned, -12 for era 12, and the title is made from the same 12,
            // so the two have to change together.
            KVEGenericTableItem* row = KVEGenericTableItem::create();
            row->setType(KVStatusRumorList::kRowEra);
            row->setValue1(-12);
            row->setTitle(KVStatusRumorList::eraTitle(12, 1));
            row->setText("Galaxy Wide");
            list->getRows()->insertObject(row, 0);
            // The row count is kept apart from the array of rows. After a row is inserted by hand
            // the count has to be raised by one as well, or the two disagree.
            list->setRowCount(list->getRowCount() + 1);
            list->setSelectedRow(0);
            // The new row sits at index 0, so that index is selected after the insert; before it,
            // index 0 was another row.
            list->runPaneCommand(2);
        }
        return list;
    }
    // Known Contacts with more people than it shows, the last row shown
    // cut by the list's edge: names whose letters hang below their line
    // (g, j, p, q, y) over titles that stand tall, down to the row cut.
    engine::CCNode* contactsWithTails() {
        const std::string zone = std::to_string(hereZone());
        std::string rows;
        // Builds one VALUES group for each name, with a comma before each group but the first:
        // '(... Fabian Mykatte ...), (... Gizel Mykial ...)' and so on. The names go into the SQL
        // as they are, so a name with an apostrophe would have to double it.
        for (const char* name :
             {"Fabian Mykatte", "Gizel Mykial", "Jorgy Pyq", "Quincy Gypp", "Yagy Jopp", "Pegg Myjq"}) {
            rows += std::string(rows.empty() ? "" : ", ") + "(7, 1, 4, 1, '" + name + "', 10, 100, " + zone +
                    ", 5, 1, 0, 0, 0, 0, 0, 0, 0)";
        }
        // The contacts of the launched game are removed, so the list holds these six and no
        // shorter name takes the row that the edge cuts.
        changeSave(
            "DELETE FROM GameContact; INSERT INTO GameContact (contactId, createdTurn, factionId, faceId, "
            "displayName, influenceScore, influenceScoreMax, mapZoneId, contactRep, characterKnows, "
            "characterWanted, contactUsedTurn, missionGoalId, missionGoalType, storyContactId, isStarred, "
            "contactUsedTurnAlt) VALUES " +
            rows + ";");
        return pushSettled(KVStatusContactList::create(4, map.get()));
    }
    // Two contacts, each with known traits and one not yet known; with
    // traits, the detail pane scrolled to its foot, where they stand.
    engine::CCNode* contacts(bool traits = false) {
        // The seeding SQL comes from shared test support. ContactTraitsLayout looks for two of its
        // trait names by their text, so those names have to agree in both places.
        changeSave(knownContactsWithTraitsSql(hereZone()));
        auto* list = static_cast<KVStatusContactList*>(pushSettled(KVStatusContactList::create(4, map.get())));
        if (traits && list->getScrollView() != nullptr) {
            // Moved without animation, as for the foot of Ship Status, so the traits are in view
            // at once.
            list->getScrollView()->setContentOffset(list->getScrollView()->maxContainerOffset(), false);
        }
        return list;
    }
    engine::CCNode* awards() {
        // One award is enough to give the list a row to lay out.
        changeSave("INSERT INTO CharacterAward (award_type_id, turnCreated) VALUES (1, 520)");
        return pushSettled(KVStatusAwardList::create(nullptr, map.get()));
    }
};

// One row for each screen state: a name and a lambda that builds it on the fixture. The suites
// further down pick rows by these names as strings, so a renamed row has to be renamed there too;
// the compiler does not notice a mismatch. The lambdas capture nothing and get all they need from
// the fixture passed in.
const layoutcheck::TableScreen<StatusLayout> kStatusScreens[] = {
    {"ShipStatus", [](StatusLayout& t) { return t.shipStatus(); }},
    {"ShipStatusLongNames", [](StatusLayout& t) { return t.shipStatusNamed("four thousand letters"); }},
    {"ShipStatusCjkNames", [](StatusLayout& t) { return t.shipStatusNamed("CJK"); }},
    {"ShipStatusEmojiNames", [](StatusLayout& t) { return t.shipStatusNamed("emoji"); }},
    {"ShipStatusCombiningMarkNames", [](StatusLayout& t) { return t.shipStatusNamed("combining marks"); }},
    {"ShipStatusFoot", [](StatusLayout& t) { return t.shipStatusFoot(); }},
    {"ShipComponents", [](StatusLayout& t) { return t.components(); }},
    {"CaptainsLog", [](StatusLayout& t) { return t.log(); }},
    {"CaptainsLogEmpty", [](StatusLayout& t) { return t.emptyLog(); }},
    {"Scores", [](StatusLayout& t) { return t.scores(); }},
    {"Awards", [](StatusLayout& t) { return t.awards(); }},
    {"GameOverSummary", [](StatusLayout& t) { return t.gameOver(0); }},
    {"GameOverLog", [](StatusLayout& t) { return t.gameOver(1); }},
    {"GameOverAwards", [](StatusLayout& t) { return t.gameOver(2); }},
    {"CargoHold", [](StatusLayout& t) { return t.cargo(1, false); }},
    {"CargoPane", [](StatusLayout& t) { return t.cargo(1, true); }},
    {"CacheLocations", [](StatusLayout& t) { return t.cargo(2, true); }},
    {"IntelRecords", [](StatusLayout& t) { return t.intel(false); }},
    {"IntelPane", [](StatusLayout& t) { return t.intel(true); }},
    {"MissionCargo", [](StatusLayout& t) { return t.missionCargo(); }},
    {"Missions", [](StatusLayout& t) { return t.missions(false); }},
    {"MissionsQuest", [](StatusLayout& t) { return t.missions(true); }},
    {"MissionsOfferPermit", [](StatusLayout& t) { return t.missions(false, 1, 31, 38); }},
    {"MissionsIntelStep", [](StatusLayout& t) { return t.missions(false, 0, 704, 0); }},
    {"MissionsStepRows", [](StatusLayout& t) { return t.missionStepRows(); }},
    {"Factions", [](StatusLayout& t) { return t.factions(); }},
    {"Rumors", [](StatusLayout& t) { return t.rumors(false); }},
    {"RumorsEra", [](StatusLayout& t) { return t.rumors(true); }},
    {"Contacts", [](StatusLayout& t) { return t.contacts(); }},
    {"ContactsTraits", [](StatusLayout& t) { return t.contacts(true); }},
    {"ContactsWithTails", [](StatusLayout& t) { return t.contactsWithTails(); }},
};

// And a list panel's foot (its centre box and strips) hangs below its list:
// it covers none of the list's rows.
TEST_P(StatusLayout, KeepsItsTextsApartAndOnScreen) {
    // Opens and checks the screen of this table row and leaves it in lastBuilt, which the next
    // check reads, so this call comes first. The path is made by joining two string literals, so
    // the macro has to be a literal.
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/status");
    for (const std::string& fault : layoutcheck::piecesOverLists(lastBuilt, kKWGTagPanelFooter)) {
        ADD_FAILURE() << fault;
    }
}

// Each entry's icon of the captain's log stands left of the entry's text:
// it covers none of its letters.
class CaptainsLogLayout : public StatusLayout {};

// The parameter is a pair: the screen's table row first, the design size second. The tests over
// screen tables in this document unpack it the same way.
TEST_P(CaptainsLogLayout, LogIconsStandClearOfTheirText) {
    const layoutcheck::TableScreen<StatusLayout>& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    // A fatal assertion inside a called function ends that function and not the test. This wrapper
    // passes the stop on, so that no screen is built on a stage that did not open.
    ASSERT_NO_FATAL_FAILURE(open(size));
    // The cast is checked at run time, as the table's lambda returns a plain node; a row that
    // built another screen fails at the next line.
    auto* log = dynamic_cast<KVStatusCaptainsLog*>(screen.build(*this));
    ASSERT_NE(log, nullptr);
    // Half a second goes by before positions are read, so that the list is measured at rest.
    advance(0.5f);
    const engine::CCSize window(size.width, size.height);
    std::vector<engine::CCNode*> icons;
    for (engine::CCNode* cell : childrenOf<engine::CCNode>(log->getTableView()->getContainer())) {
        // The icons hang on the table's cells and are found by tag. A child of the container
        // without that tag gives null and is passed over.
        if (engine::CCNode* icon = cell->getChildByTag(kKVCaptainsLogIconTag)) icons.push_back(icon);
    }
    // log() seeds two entries, so fewer than two icons means they were not found. Without this
    // check the loop below would pass with nothing to look at.
    ASSERT_GE(icons.size(), 2u);
    for (engine::CCNode* icon : icons) {
        // Each icon is held against the labels of the whole table and not just its own cell, so an
        // icon that reaches into a neighbouring entry is caught as well.
        for (const std::string& fault : layoutcheck::labelsCrossedBy(icon, log->getTableView(), window)) {
            ADD_FAILURE() << fault;
        }
    }
}

// Known Contacts' traits: each known trait's icon stands beside its name and
// description, under none of their letters, and the pane shows them.
class ContactTraitsLayout : public StatusLayout {};

// Runs over the ContactsTraits row, whose builder has already scrolled the pane to its foot. It
// first makes sure that the trait names are there, then looks for icons lying under text.
TEST_P(ContactTraitsLayout, EachTraitsIconStandsBesideItsTexts) {
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(size));
    engine::CCNode* list = std::get<0>(GetParam()).build(*this);
    ASSERT_NE(list, nullptr);
    advance(0.5f);
    const engine::CCSize window(size.width, size.height);
    int traits = 0;
    for (const layoutcheck::PlacedLabel& label : layoutcheck::placedLabels(list, window)) {
        // The condition binds as (first name || second name) ? 1 : 0, so each label with one of
        // the two names adds one and other labels add nothing.
        traits += label.text == "Coalition Sympathiser" || label.text == "Relief Worker" ? 1 : 0;
    }
    // The count makes the icon check mean something: with no trait on show, iconsUnderLabels would
    // have no trait icon to report.
    EXPECT_EQ(traits, 2) << "the pane shows the contact's two known traits";
    for (const std::string& fault : layoutcheck::iconsUnderLabels(list, window)) ADD_FAILURE() << fault;
}

// Ship Status opens with its whole panel in sight, at every size: each
// text of the figures, the meters and the skills stands inside the view
// over the tabs, none cut by the tab block (a phone's short view takes the
// ship's band into a column beside the figures).
class ShipStatusRoomLayout : public StatusLayout {};

// Nothing is scrolled between building the screen and measuring it, because the test is about the
// view as it opens. A scroll added here would test something else.
TEST_P(ShipStatusRoomLayout, ThePanelOpensWholeInItsView) {
    const layoutcheck::TableScreen<StatusLayout>& screen = std::get<0>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(std::get<1>(GetParam())));
    auto* status = dynamic_cast<KVStatusMain*>(screen.build(*this));
    ASSERT_NE(status, nullptr);
    ASSERT_NE(status->getScrollView(), nullptr);
    // The texts come from the stats panel and the limits from the scroll view, so a label can
    // stand properly in its panel and still be reported because the view cuts it.
    for (const std::string& cut : textsOutsideView(status->getStatsPanel(), status->getScrollView())) {
        ADD_FAILURE() << "\"" << cut << "\" cut by the view's edge";
    }
}

// The rename pencil stands just right of the ship's name however far a
// long name is shrunk, on the name's line.
class ShipNameLayout : public StatusLayout {};

// Compares the name's box with the pencil's inside the stats panel. The range allowed is 0 to 20
// points to the right of the name, with the centres at most 1 point apart in height.
TEST_P(ShipNameLayout, TheRenamePencilStandsBesideTheName) {
    const layoutcheck::TableScreen<StatusLayout>& screen = std::get<0>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(std::get<1>(GetParam())));
    auto* status = dynamic_cast<KVStatusMain*>(screen.build(*this));
    ASSERT_NE(status, nullptr);
    // The name and the menu are both direct children of the stats panel, so their positions are in
    // the same coordinates and can be compared without going through the window's.
    engine::CCNode* name = status->getStatsPanel()->getChildByTag(kKVStatusShipNameTag);
    engine::CCNode* menu = status->getStatsPanel()->getChildByTag(kKVStatusRenameMenuTag);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(menu, nullptr);
    std::vector<engine::CCMenuItem*> pencil = childrenOf<engine::CCMenuItem>(menu);
    // Exactly one item is expected, since front() below is taken to be the pencil.
    ASSERT_EQ(pencil.size(), 1u);
    const engine::CCRect words = name->boundingBox();
    const engine::CCRect button = pencil.front()->boundingBox();
    // The button's box is in the menu's coordinates, so the menu's position is added to bring it
    // into the panel's. With the menu at x 300 and the button starting at -15 the pencil's left
    // edge is at 285; a name ending at 280 then passes both limits, 280 and 300. The sum holds
    // while the menu itself is not scaled.
    const float left = menu->getPositionX() + button.getMinX();
    EXPECT_GE(left, words.getMaxX()) << "the pencil lies on the name";
    EXPECT_LE(left, words.getMaxX() + 20) << "the pencil stands off from the name";
    // Compares the middle heights of the two boxes and not their edges, because the pencil and a
    // shrunk name differ in height.
    EXPECT_NEAR(menu->getPositionY() + button.getMinY() + button.size.height / 2,
                words.getMinY() + words.size.height / 2, 1.0f);
}

// A TEST_P runs for the suite it is written for. The fixtures derived from StatusLayout therefore
// do not repeat its layout test, and each needs an instantiation of its own with the rows it can
// work on.
INSTANTIATE_TEST_SUITE_P(Screens, StatusLayout, layoutcheck::screenTable(kStatusScreens),
                         layoutcheck::TableScreenName());
// The ordinary name checks the pencil beside a name of common length, the long one beside a name
// that had to shrink.
INSTANTIATE_TEST_SUITE_P(Screens, ShipNameLayout,
                         layoutcheck::screenTableOf(kStatusScreens, {"ShipStatus", "ShipStatusLongNames"}),
                         layoutcheck::TableScreenName());
INSTANTIATE_TEST_SUITE_P(Screens, ShipStatusRoomLayout, layoutcheck::screenTableOf(kStatusScreens, {"ShipStatus"}),
                         layoutcheck::TableScreenName());
// The empty log is left out, as the test asks for at least two icons.
INSTANTIATE_TEST_SUITE_P(Screens, CaptainsLogLayout, layoutcheck::screenTableOf(kStatusScreens, {"CaptainsLog"}),
                         layoutcheck::TableScreenName());
// The plain Contacts row is left out because its pane is not scrolled to the traits.
INSTANTIATE_TEST_SUITE_P(Screens, ContactTraitsLayout, layoutcheck::screenTableOf(kStatusScreens, {"ContactsTraits"}),
                         layoutcheck::TableScreenName());

// The record book's lists at each design size: their Sort, Filter and Take
// Action boxes, and their detail pane beside the table's frame.
class StatusLists : public layoutcheck::ScreenTableTest<StatusStage, StatusLists> {
public:
    // These builders share names with those of StatusLayout but change nothing in the save: the
    // lists show what the launched game holds, and may be empty.
    engine::CCNode* missions() { return pushSettled(KVStatusMissionList::create(4, map.get(), nullptr)); }
    engine::CCNode* rumors() { return pushSettled(KVStatusRumorList::create(4, map.get())); }
    engine::CCNode* contacts() { return pushSettled(KVStatusContactList::create(4, map.get())); }
    engine::CCNode* factions() {
        return pushSettled(KVStatusRankList::create(4, map->getCurrentQuadrant()->getId(), map.get()));
    }
};

// The names here end up in the picture files of StatusListBoxes and are used to pick rows for
// StatusListsWithPane.
const layoutcheck::TableScreen<StatusLists> kStatusLists[] = {
    {"Missions", [](StatusLists& t) { return t.missions(); }},
    {"Rumors", [](StatusLists& t) { return t.rumors(); }},
    {"Contacts", [](StatusLists& t) { return t.contacts(); }},
    {"Factions", [](StatusLists& t) { return t.factions(); }},
};

// Each box opened by its button as a player opens it: every choice lies on
// its box, the box on the window, and no choice covers the box's title.
TEST_P(StatusLists, ChoicesLieInTheirBoxUnderItsTitle) {
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(size));
    engine::CCNode* screen = std::get<0>(GetParam()).build(*this);
    advance(0.5f);
    // The dropdowns are reached through the lists' common base class, so a screen added to
    // kStatusLists has to derive from KVLayerHalfTableBase.
    layoutcheck::checkListDropdowns(dynamic_cast<KVLayerHalfTableBase*>(screen),
                                    engine::CCSize(size.width, size.height));
}

// And each box as it opens passes the layout check a scripted run's check
// makes, of the box's own parts (its title reads inside it, no choice
// leaves the box), and no two of its choices overlap. A picture of each
// open box is kept.
class StatusListBoxes : public StatusLists {
protected:
    // Called for each dropdown while it is open, so the picture and the measurements are of the
    // open box. It takes the picture first, then checks the box's own layout, then its choices
    // against each other.
    void checkOpenBox(const char* box, KWGDropdownWidget* dropdown) {
        // Adds the box's name to the failures reported from this scope; one test goes through
        // several boxes, and the messages below do not name them.
        SCOPED_TRACE(box);
        const layoutcheck::DesignSize& size = std::get<1>(GetParam());
        std::string shot = std::string(std::get<0>(GetParam()).name) + "-" + box;
        // Spaces become dashes to keep the file name in one piece: for the Missions row, a box
        // called 'Take Action' gives 'Missions-Take-Action'. The size's name is added after it, so
        // the sizes do not overwrite each other's pictures.
        std::replace(shot.begin(), shot.end(), ' ', '-');
        const std::string file = KELVARI_SCREENSHOT_DIR "/status-box_" + shot + "_" + size.name + ".png";
        const auto draw = [this] { frame(); };
        // An EXPECT and not an ASSERT: if the picture cannot be written, the layout is still
        // checked.
        EXPECT_TRUE(writeStageScreenshot(file, static_cast<int>(size.width), static_cast<int>(size.height), draw))
            << file;
        // The check starts at the dropdown and not at the screen, so the list's texts behind the
        // open box do not count as overlaps.
        for (const std::string& fault : layoutcheck::layoutFaults(dropdown, engine::CCSize(size.width, size.height))) {
            ADD_FAILURE() << fault;
        }
        expectChoicesApart(dropdown->getContentNode());
    }

    // Compares the shown menu items under the content node two by two. The inner loop starts at i
    // + 1, so a pair is seen once and no item is held against itself: four choices make six pairs.
    static void expectChoicesApart(engine::CCNode* content) {
        const std::vector<engine::CCMenuItem*> choices = shownDescendantsOf<engine::CCMenuItem>(content);
        for (size_t i = 0; i < choices.size(); ++i) {
            for (size_t j = i + 1; j < choices.size(); ++j) {
                const engine::CCRect a = layoutcheck::worldBox(choices[i]);
                const engine::CCRect b = layoutcheck::worldBox(choices[j]);
                // The shared width is the smaller right edge less the larger left edge, and turns
                // negative when the boxes stand apart. Boxes from 100 to 200 and from 190 to 300
                // share 10.
                const float wide = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
                const float high = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
                // Both measures have to pass 1 point. Choices stacked in a column share their full
                // width, so their heights decide: a shared height of 0.5 is taken as touching,
                // while 2 is an overlap.
                EXPECT_FALSE(wide > 1 && high > 1) << "the choice from " << a.origin.x << ", " << a.origin.y
                                                   << " overlaps the one from " << b.origin.x << ", " << b.origin.y;
            }
        }
    }
};

TEST_P(StatusListBoxes, EachOpenBoxPassesTheLayoutCheck) {
    ASSERT_NO_FATAL_FAILURE(open(std::get<1>(GetParam())));
    engine::CCNode* screen = std::get<0>(GetParam()).build(*this);
    advance(0.5f);
    // The helper opens the boxes one after another and hands each to checkOpenBox. The lambda is
    // there to pass on the fixture, whose stage draws the picture and whose parameter gives the
    // size.
    layoutcheck::openEachListDropdown(
        dynamic_cast<KVLayerHalfTableBase*>(screen),
        [this](const char* box, KWGDropdownWidget* dropdown) { checkOpenBox(box, dropdown); });
}

// The table's frame lies over the left part of the detail frame, where the
// pane's lines begin: no frame draws an edge line through the pane's text.
// (The test save knows contacts and factions; its mission and rumor lists are
// empty and show no pane.)
class StatusListsWithPane : public StatusLists {
protected:
    // The row's list at the row's size, settled, its detail pane shown.
    void openList() {
        // The assertions in this function return from it alone, so a test calls it inside
        // ASSERT_NO_FATAL_FAILURE; otherwise it would go on with a null list.
        ASSERT_NO_FATAL_FAILURE(open(std::get<1>(GetParam())));
        list = dynamic_cast<KVLayerHalfTableBase*>(std::get<0>(GetParam()).build(*this));
        ASSERT_NE(list, nullptr);
        advance(0.5f);
        // A list without rows attaches no pane, and the tests of this suite measure the pane, so
        // an empty list is a failure here.
        ASSERT_TRUE(list->isCompactPaneAttached()) << "the list shows a row in its detail pane";
    }

    // Set by openList() and null until then. GoogleTest makes a new fixture object for each test,
    // so no list is carried over from one to the next.
    KVLayerHalfTableBase* list = nullptr;
};

TEST_P(StatusListsWithPane, NoFrameEdgeRunsThroughTheDetailPane) {
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(openList());
    const engine::CCSize window(size.width, size.height);
    // A pane without text would pass the check below without proving anything, so some text is
    // asked for first.
    ASSERT_FALSE(layoutcheck::placedLabels(list->getCompactPane(), window).empty());
    for (const std::string& fault :
         layoutcheck::frameEdgesThroughLabels(list->getPanelLayer(), list->getCompactPane(), window)) {
        ADD_FAILURE() << fault;
    }
}

// The detail pane's framed boxes (its header bars among them) end inside
// the pane's view: none loses its right end to the view's edge.
TEST_P(StatusListsWithPane, ThePanesBoxesEndInsideItsView) {
    ASSERT_NO_FATAL_FAILURE(openList());
    engine::extension::CCScrollView* view = list->getScrollView();
    ASSERT_NE(view, nullptr);
    // The view's right edge is worked out in world coordinates, from the local point at its full
    // width, because the boxes are measured in world coordinates too.
    const float right = view->convertToWorldSpace(engine::CCPoint(view->getViewSize().width, 0)).x;
    int boxes = 0;
    for (auto* box : shownDescendantsOf<engine::extension::CCScale9Sprite>(list->getCompactPane())) {
        ++boxes;
        // Half a point is allowed for rounding. The right end alone is checked, the side on which
        // a box wider than the view would be cut.
        EXPECT_LE(layoutcheck::worldBox(box).getMaxX(), right + 0.5f)
            << "a box of the pane, " << box->getContentSize().width << " wide, runs "
            << layoutcheck::worldBox(box).getMaxX() - right << " points past its view";
    }
    // Makes sure that the loop saw a box; with none found the test would pass empty.
    EXPECT_GT(boxes, 0);
}

INSTANTIATE_TEST_SUITE_P(Lists, StatusLists, layoutcheck::screenTable(kStatusLists), layoutcheck::TableScreenName());
INSTANTIATE_TEST_SUITE_P(Lists, StatusListBoxes, layoutcheck::screenTable(kStatusLists),
                         layoutcheck::TableScreenName());
// Missions and Rumors have no rows in this save, and openList() fails on a list without a pane, so
// those two are not run here.
INSTANTIATE_TEST_SUITE_P(Lists, StatusListsWithPane, layoutcheck::screenTableOf(kStatusLists, {"Contacts", "Factions"}),
                         layoutcheck::TableScreenName());

// The In Memoriam title at each design size: it stands clear of the top
// screen border and of the captain's panel under it.
class GameOverTitle : public StatusStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    // The current device is a static setting that outlives the fixture. It is cleared here so that
    // the next test does not run with this test's profile, and the base class then takes down its
    // stage.
    void TearDown() override {
        platform::Device::setCurrent(nullptr);
        StatusStage::TearDown();
    }
};

TEST_P(GameOverTitle, TheTitleKeepsClearOfTheBorderAndThePanel) {
    const layoutcheck::DesignSize& size = GetParam();
    // The profile is chosen before the stage opens, so the game starts on the device it is to be
    // laid out for. It is looked up by the design size's name, so the two sets of names have to
    // agree.
    platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    engine::CCNode* screen = pushSettled(KVStatusGameOver::create(gameId));
    ASSERT_NE(screen, nullptr);
    // The check further down reports labels that are crossed, and a missing title would give no
    // report, so its presence is asserted first.
    ASSERT_NE(findLabel(screen, "In Memoriam"), nullptr);
    engine::CCNode* border = nullptr;
    engine::CCNode* panel = nullptr;
    engine::CCArray* parts = screen->getChildren();
    // The border and the panel are looked for among the screen's direct children. The list of
    // children may be null for a node without any, hence the check in the loop condition.
    for (unsigned int i = 0; parts != nullptr && i < parts->count(); ++i) {
        auto* part = static_cast<engine::CCNode*>(parts->objectAtIndex(i));
        // The border is known by the picture it shows. The panel is known by its kind and by a
        // width of exactly a quarter of the window, 256 in a window 1024 wide, so a change to the
        // panel's width has to be made here as well.
        if (spriteShowsFrame(part, "ui_mainmenu_topborder.png")) {
            border = part;
        } else if (dynamic_cast<engine::extension::CCScale9Sprite*>(part) != nullptr &&
                   part->getContentSize().width == size.width / 4) {
            panel = part;
        }
    }
    ASSERT_NE(border, nullptr);
    ASSERT_NE(panel, nullptr);
    const engine::CCSize window(size.width, size.height);
    for (engine::CCNode* cover : {border, panel}) {
        // Each cover is held against the labels of the screen and not just the title, so another
        // text under the border or the panel is reported too.
        for (const std::string& fault : layoutcheck::labelsCrossedBy(cover, screen, window)) {
            ADD_FAILURE() << (cover == border ? "the top border: " : "the captain's panel: ") << fault;
        }
    }
}

// GoogleTest builds the test's name from this string, so the design sizes' names have to differ
// from each other and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, GameOverTitle, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// The ship panel's blocks at each design size: the range chart crosses no
// text of the crew panel beside it, and the captain's rows keep 4 points
// inside their frame.
class ShipPanelBlocks : public StatusStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    // Clears the static device setting after each size, as GameOverTitle does. ComponentsTab gets
    // this by deriving from the class.
    void TearDown() override {
        platform::Device::setCurrent(nullptr);
        StatusStage::TearDown();
    }
};

TEST_P(ShipPanelBlocks, TheRangeChartAndTheCaptainsRowsKeepToTheirPlaces) {
    const layoutcheck::DesignSize& size = GetParam();
    platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    auto* screen = static_cast<KVStatusMain*>(pushSettled(KVStatusMain::create(0, map.get())));
    ASSERT_NE(screen, nullptr);
    const engine::CCSize window(size.width, size.height);
    engine::CCNode* range = screen->getStatsPanel()->getChildByTag(kKVShipPanelRangeTag);
    ASSERT_NE(range, nullptr);
    // The chart is compared with the labels of the whole screen, which takes in the crew panel's
    // texts beside it.
    for (const std::string& fault : layoutcheck::labelsCrossedBy(range, screen, window)) {
        ADD_FAILURE() << "the range chart: " << fault;
    }
    engine::CCNode* captain = screen->getStatsPanel()->getChildByTag(kKVShipPanelCaptainTag);
    ASSERT_NE(captain, nullptr);
    engine::CCNode* frame = nullptr;
    engine::CCArray* parts = captain->getChildren();
    // Takes the first scalable sprite among the captain block's children as the frame. The loop
    // ends once one is found, because the next pass would overwrite it, with null if that child is
    // of another kind.
    for (unsigned int i = 0; parts != nullptr && i < parts->count() && frame == nullptr; ++i) {
        frame = dynamic_cast<engine::extension::CCScale9Sprite*>(parts->objectAtIndex(i));
    }
    ASSERT_NE(frame, nullptr);
    // The frame's own rectangle, from 0,0 to its size, is carried into world coordinates, with the
    // scale and scroll of the nodes above it. The rows below are measured the same way, so the two
    // can be compared.
    const engine::CCRect box = engine::CCRectApplyAffineTransform(
        engine::CCRect(0, 0, frame->getContentSize().width, frame->getContentSize().height),
        frame->nodeToWorldTransform());
    // The rows by their boxes, wherever the panel scrolls them.
    int rows = 0;
    // The rows are not direct children of the captain block but of the linear layer in it. If the
    // block had several such layers, the last one would be used.
    engine::CCArray* columnParts = nullptr;
    for (unsigned int i = 0; parts != nullptr && i < parts->count(); ++i) {
        auto* column = dynamic_cast<KVELinearLayer*>(parts->objectAtIndex(i));
        if (column != nullptr) columnParts = column->getChildren();
    }
    for (unsigned int i = 0; columnParts != nullptr && i < columnParts->count(); ++i) {
        auto* row = dynamic_cast<engine::CCLabelBMFont*>(columnParts->objectAtIndex(i));
        // The column may hold parts other than labels; these are neither measured nor counted.
        if (row == nullptr) continue;
        const engine::CCRect text = engine::CCRectApplyAffineTransform(
            engine::CCRect(0, 0, row->getContentSize().width, row->getContentSize().height),
            row->nodeToWorldTransform());
        // The margin is 4 points on the left and on the right: in a frame from 100 to 300 a row
        // has to lie between 104 and 296. A failure prints the row's text.
        EXPECT_GE(text.getMinX(), box.getMinX() + 4) << row->getString();
        EXPECT_LE(text.getMaxX(), box.getMaxX() - 4) << row->getString();
        ++rows;
    }
    // The exact number also shows that the column was found; without it no row would have been
    // measured.
    EXPECT_EQ(rows, 4) << "level, difficulty, date and turns";
}

// The range chart beside the ship draws a bar for each range one of the
// ship's weapons reaches (the launched ship carries three): no empty box of
// dashes.
TEST_P(ShipPanelBlocks, TheRangeChartDrawsABarForEachRangeTheWeaponsReach) {
    const layoutcheck::DesignSize& size = GetParam();
    platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    // A set, because weapons of equal range share a bar: three weapons with ranges 2, 2 and 4 make
    // two bars.
    std::set<int> ranges;
    engine::CCArray* compartments = map->getShipSprite()->getCompartments();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        // A compartment with weapon id 0 carries none. A weapons locker is passed over even when
        // it has an id, so its weapon adds no range to the chart.
        if (compartment->getShipWeaponId() == 0 || compartment->getComponentType() == KVCompartmentWeaponsLocker) {
            continue;
        }
        ranges.insert(map->getDataDb()->readShipWeapon(compartment->getShipWeaponId())->getRange());
    }
    // With no weapons, the comparison at the end would hold for a chart without a bar, 0 against
    // 0.
    ASSERT_FALSE(ranges.empty()) << "the launched ship carries weapons";
    auto* screen = static_cast<KVStatusMain*>(pushSettled(KVStatusMain::create(0, map.get())));
    ASSERT_NE(screen, nullptr);
    engine::CCNode* range = screen->getStatsPanel()->getChildByTag(kKVShipPanelRangeTag);
    ASSERT_NE(range, nullptr);
    // The bars are counted as the chart's direct children of this type. A scalable sprite added to
    // the chart for another purpose would be counted as a bar.
    EXPECT_EQ(childrenOf<engine::extension::CCScale9Sprite>(range).size(), ranges.size()) << size.name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShipPanelBlocks, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// The components tab at each design size: every slot tile lies inside its
// size's panel, and every panel inside what the tab's scroll view scrolls
// (a panel part below the content is out of every player's reach).
class ComponentsTab : public ShipPanelBlocks {};

// The node's upright box in world coordinates, from its content size and the transforms above it,
// so that nodes with different parents can be compared.
engine::CCRect worldBox(engine::CCNode* node) {
    return engine::CCRectApplyAffineTransform(
        engine::CCRect(0, 0, node->getContentSize().width, node->getContentSize().height),
        node->nodeToWorldTransform());
}

// True when inner lies within outer, with 1 point of slack on each side for rounding: inside 0 to
// 100, a box from -1 to 101 still passes and one that reaches 101.5 does not.
bool holds(const engine::CCRect& outer, const engine::CCRect& inner) {
    return inner.getMinX() >= outer.getMinX() - 1 && inner.getMaxX() <= outer.getMaxX() + 1 &&
           inner.getMinY() >= outer.getMinY() - 1 && inner.getMaxY() <= outer.getMaxY() + 1;
}

TEST_P(ComponentsTab, EveryTileSitsInItsPanelWithinTheScrolledContent) {
    const layoutcheck::DesignSize& size = GetParam();
    platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    auto* screen = static_cast<KVStatusMain*>(pushSettled(KVStatusMain::create(0, map.get())));
    ASSERT_NE(screen, nullptr);
    // The screen opens on the stats, so the tab is turned first and given a moment before the grid
    // is measured.
    screen->showComponentsTab(nullptr);
    advance(0.3f);
    engine::CCNode* grid = screen->getDeckGridLayer();
    ASSERT_NE(grid, nullptr);
    // The grid's parent is the node that the scroll view moves, so its box is the area a player
    // can bring into view.
    const engine::CCRect content = worldBox(grid->getParent());
    int panels = 0;
    int parts = 0;
    for (auto* panel : childrenOf<engine::extension::CCScale9Sprite>(grid)) {
        ++panels;
        const engine::CCRect box = worldBox(panel);
        // The panels are counted before the check, so the messages number them from 1.
        EXPECT_TRUE(holds(content, box)) << "panel " << panels << " leaves the scrolled content";
        // A tile's picture and the bar under it.
        for (auto* part : childrenOf<engine::CCSprite>(panel)) {
            ++parts;
            EXPECT_TRUE(holds(box, worldBox(part))) << "a tile of panel " << panels << " leaves it";
        }
    }
    EXPECT_EQ(panels, 3);
    // A tile adds two sprites to its panel, so a ship of 20 compartments needs 40. The total shows
    // that no compartment was left without a tile, which the checks of position would not notice.
    EXPECT_EQ(parts, 2 * static_cast<int>(map->getShipSprite()->getCompartments()->count()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ComponentsTab, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// A window of 1920 x 1080 gets the full layout: the deck grid beside the
// stats panel instead of the two tabs.
class StatusWideLayout : public StatusStage {};

// Runs at one fixed size and sets no device profile, so it is a TEST_F and needs no clean-up of
// its own.
TEST_F(StatusWideLayout, FullLayoutShowsTheDeckBesideThePanel) {
    ASSERT_NO_FATAL_FAILURE(openAt(1920, 1080));
    auto* screen = static_cast<KVStatusMain*>(pushSettled(KVStatusMain::create(0, map.get())));
    ASSERT_NE(screen, nullptr);
    bool deckShown = false;
    // The labels are collected from the panel's parent, since the deck stands beside the panel and
    // not in it. rfind with position 0 can match at the start of the text alone, so the number
    // after the caption does not matter.
    for (const std::string& text : labelTextsUnder(screen->getStatsPanel()->getParent())) {
        deckShown = deckShown || text.rfind("SMALL Components:", 0) == 0;
    }
    EXPECT_TRUE(deckShown) << "the deck grid stands beside the panel";
    // A size made up for this test, which names the pictures and gives the check its window.
    const layoutcheck::DesignSize wide{"wide", 1920, 1080};
    layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/status", "ShipStatus", wide, screen,
                                           [this] { frame(); });

    // The toggle shows the components as a list of rows instead, and back.
    screen->toggleComponentView(nullptr);
    advance(0.3f);
    // The toggle hides one view and shows the other; the grid can still be asked for while the
    // list is up.
    EXPECT_FALSE(screen->getDeckGridLayer()->isVisible());
    EXPECT_TRUE(screen->getComponentTable()->isVisible());
    EXPECT_EQ(screen->getComponentCount(), static_cast<int>(map->getShipSprite()->getCompartments()->count()));
    layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/status", "ShipComponentList", wide, screen,
                                           [this] { frame(); });
    // The offset is read before the key is sent, so the test does not depend on where the list
    // starts. A larger y moves the content up and brings lower rows into view, so paging down adds
    // 190.
    const float top = screen->getComponentTable()->getContentOffset().y;
    screen->keyReleased(platform::KeyCodeTable::kScrollDown);
    EXPECT_FLOAT_EQ(screen->getComponentTable()->getContentOffset().y, top + 190)
        << "the scroll-down key pages the list down";
    // A second call has to undo the first, which shows that the toggle works both ways.
    screen->toggleComponentView(nullptr);
    EXPECT_TRUE(screen->getDeckGridLayer()->isVisible());
    EXPECT_FALSE(screen->getComponentTable()->isVisible());
}

}  // namespace

namespace {

// Fixture for the tab test, run once for each design size. The test builds its own screen, so the
// class has no more to do than the clean-up.
class StatusTabsLayout : public StatusStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
public:
    // The device setting is static, so it is cleared before the stage is taken down and does not
    // reach the next test.
    void TearDown() override {
        platform::Device::setCurrent(nullptr);
        StatusStage::TearDown();
    }
};

// Turns the size's name into the test's name. The parameter holds the current size, so a failure
// can be traced to it from the name alone.
std::string statusTabsSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

}  // namespace

// Ship Status's tabs carry their captions in their pictures: at every size
// they stand at a scale that keeps those captions readable, on the window,
// clear of the credit tray and the navigation, and under the scrolled
// content, which they never cover.
TEST_P(StatusTabsLayout, TheTabsReadAndKeepBelowTheContent) {
    const layoutcheck::DesignSize size = GetParam();
    platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    auto* screen = static_cast<KVStatusMain*>(pushSettled(KVStatusMain::create(0, map.get())));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getScrollView(), nullptr);
    // The layoutcheck qualifier is needed here: the plain name would find this file's own
    // worldBox, as the unnamed namespace is visible down to the end.
    const engine::CCRect content = layoutcheck::worldBox(screen->getScrollView());
    int tabs = 0;
    // The tabs may be spread over several menus in the tab layer, so the items of all its direct
    // child menus are visited and counted together.
    for (engine::CCMenu* menu : childrenOf<engine::CCMenu>(screen->getTabLayer())) {
        for (engine::CCMenuItem* tab : childrenOf<engine::CCMenuItem>(menu)) {
            ++tabs;
            const engine::CCRect box = layoutcheck::worldBox(tab);
            // The width in the window over the item's own width is the scale it is drawn at,
            // including that of its parents. A tab 120 wide drawn at 108 gives 0.9 and passes;
            // drawn at 96 it gives 0.8 and fails.
            EXPECT_GE(box.size.width / tab->getContentSize().width, 0.85f)
                << size.name << ": a tab shrunk past reading";
            // World y grows upwards, so the tab's top edge has to stay below the content's bottom
            // edge; 1 point of contact is allowed.
            EXPECT_LE(box.getMaxY(), content.getMinY() + 1) << size.name << ": a tab reaches into the content";
            // The room for the tabs runs from 375 to the window's width less 279, the same two
            // margins at each size. A window 1024 wide leaves 375 to 745, that is 370 points for
            // the tabs.
            EXPECT_GE(box.getMinX(), 375) << size.name << ": a tab under the credit tray";
            EXPECT_LE(box.getMaxX(), size.width - 279) << size.name << ": a tab under the navigation";
        }
    }
    // The number also guards the loops: if the menus were not found, none of the limits above
    // would have been tried.
    EXPECT_EQ(tabs, 5) << size.name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, StatusTabsLayout, ::testing::ValuesIn(layoutcheck::designSizes()), statusTabsSizeName);

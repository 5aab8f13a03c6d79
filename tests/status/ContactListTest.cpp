// "Known Contacts" over a launched captain: the rows of a seeded save under
// a table of filters, the text search against a table of queries (case,
// joined terms, names in other alphabets), the star mark kept in the save,
// the sort rules' strict order, and a course that cannot be plotted saying
// so.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "game/status/KVStatusContactList.h"
#include "game/status/KVStatusContactSearch.h"
#include "game/status/KVStatusListParts.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCTextureCache.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "ui/lists/KVMapOverlayDelegate.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"
#include "tests/status/StatusStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StrictOrder.h"

namespace {

class ContactListTest : public StatusStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openAt(1742, 980));
        engine::CCArray* zones = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        hereZone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId();
        changeSave("DELETE FROM GameContact; DELETE FROM GameContactTrait; DELETE FROM GameContactLink;");
        // type, faction, name, personal Rep, star.
        addContact(2, 4, "Vessa Kord", 0, 1);                                 // arms dealer: black market
        addContact(16, 4, "Odo Fenn", -8, 2);                                 // fence: market 1, no black market
        addContact(7, 3, "Marl Tesh", 0, 0);                                  // guild factor: permits
        addContact(22, 6, "\xC3\x89lise Varn", 5, 0);                         // Steel Song envoy: rank, permit, edict
        addContact(12, 0, "\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81", 0, 3);  // recruiter, Cyrillic name
    }
    void addContact(int type, int faction, const std::string& name, int rep, int star, int face = 1) {
        changeSave(
            "INSERT INTO GameContact (contactId, createdTurn, factionId, faceId, displayName, influenceScore, "
            "influenceScoreMax, mapZoneId, contactRep, characterKnows, characterWanted, contactUsedTurn, "
            "missionGoalId, missionGoalType, storyContactId, isStarred, contactUsedTurnAlt) VALUES (" +
            std::to_string(type) + ", 1, " + std::to_string(faction) + ", " + std::to_string(face) + ", '" + name +
            "', 10, 10, " + std::to_string(hereZone) + ", " + std::to_string(rep) + ", 1, 0, 0, 0, 0, 0, " +
            std::to_string(star) + ", 0)");
    }
    KVStatusContactList* pushList() {
        KVStatusContactList* list = KVStatusContactList::create(4, map.get());
        if (list != nullptr) pushSettled(list);
        return list;
    }
    static std::vector<std::string> names(KVStatusContactList* list) {
        std::vector<std::string> shown;
        for (int i = 0; i < list->getRowCount(); ++i) shown.push_back(list->contactAt(i)->getDisplayName());
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    static void choose(KVStatusContactList* list, std::initializer_list<int> ids, const std::string& term) {
        engine::CCDictionary* active = list->getActiveFilters();
        active->removeAllObjects();
        for (int id : ids) active->setObjectForIntKey(engine::CCInteger::create(id), id);
        list->setSearchTerm(KVStatusContactSearch::lowered(term));
        list->reloadRows(false, true);
    }

    int hereZone = -1;
};

const std::string kElise = "\xC3\x89lise Varn";
const std::string kBoris = "\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81";

TEST_F(ContactListTest, FiltersOfASeededSaveCombineByGroup) {
    KVStatusContactList* list = pushList();
    ASSERT_NE(list, nullptr);
    using V = std::vector<std::string>;
    const struct {
        std::initializer_list<int> ids;
        V shown;
    } cases[] = {
        {{}, V{"Marl Tesh", "Odo Fenn", "Vessa Kord", kBoris, kElise}},
        {{10, 11}, V{"Odo Fenn", "Vessa Kord"}},                          // gold or red
        {{10, 11, 34}, V{"Odo Fenn", "Vessa Kord"}},                      // ... of Vidive
        {{10, 11, 33}, V{}},                                              // ... of Rychart
        {{43}, V{"Odo Fenn", kElise}},                                    // a Personal Rep either way
        {{20}, V{"Vessa Kord"}},                                          // black market needs market 2
        {{16}, V{"Marl Tesh", kElise}},                                   // permits
        {{16, 17}, V{kElise}},                                            // permits and rank
        {{22}, V{kBoris}},                                                // recruits
        {{30}, V{kBoris}},                                                // independents
        {{2}, V{"Marl Tesh", "Odo Fenn", "Vessa Kord", kBoris, kElise}},  // all live here
    };
    for (const auto& c : cases) {
        choose(list, c.ids, "");
        V expected = c.shown;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names(list), expected) << "filters " << c.ids.size();
    }
}

TEST_F(ContactListTest, SearchMatchesATableOfQueries) {
    KVStatusContactList* list = pushList();
    ASSERT_NE(list, nullptr);
    using V = std::vector<std::string>;
    const struct {
        const char* query;
        V shown;
    } cases[] = {
        {"black market", V{"Vessa Kord"}},
        {"BLACK Market", V{"Vessa Kord"}},  // capitals fold
        {"vess", V{"Vessa Kord"}},          // a prefix of a name
        {"black market or trade permits", V{"Marl Tesh", "Vessa Kord", kElise}},
        {"trade permit and rank", V{kElise}},
        {"\xC3\x89lise", V{kElise}},              // "Élise" as written
        {"\xC3\xA9lise", V{}},                    // "élise": accents do not fold
        {"\xD0\x91\xD0\xBE\xD1\x80", V{kBoris}},  // "Бор"
        {"\xD0\xB1\xD0\xBE\xD1\x80", V{}},        // "бор": Cyrillic does not fold
        {"nobody here", V{}},
    };
    for (const auto& c : cases) {
        choose(list, {}, c.query);
        V expected = c.shown;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names(list), expected) << c.query;
    }
}

int contactPortraitsHeld() {
    const std::vector<std::string> keys = engine::CCTextureCache::sharedTextureCache()->keys();
    return static_cast<int>(std::count_if(
        keys.begin(), keys.end(), [](const std::string& key) { return key.find("dialogs/") != std::string::npos; }));
}

// Scrolled from the first row to the last, the list holds only the pictures
// its rows show; closed, none.
TEST_F(ContactListTest, ThePortraitsOfRowsScrolledAwayAndOfAClosedListAreLetGo) {
    constexpr int kFaces = 24;
    for (int face = 1; face <= kFaces; ++face) addContact(2, 4, "Face " + std::to_string(face), 0, 0, face);
    KVStatusContactList* list = pushList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRowCount(), kFaces + 5);
    engine::extension::CCTableView* table = list->getTableView();
    const float top = table->minContainerOffset().y;
    const float bottom = table->maxContainerOffset().y;
    ASSERT_LT(top, bottom - 1000) << "the rows fit without scrolling";
    for (float y = top; y <= bottom + 1; y += 80) {
        table->setContentOffset(engine::CCPoint(0, std::min(y, bottom)), false);
        frame();
    }
    // The rows on view and those put aside for reuse, each with its last portrait.
    const int rowsMade = static_cast<int>(table->getUsedCellCount() + table->getFreedCellCount());
    ASSERT_LT(rowsMade, kFaces / 2);
    EXPECT_LE(contactPortraitsHeld(), rowsMade) << "portraits of rows scrolled away are kept";
    list->close();
    frames(2);
    EXPECT_EQ(contactPortraitsHeld(), 0) << "the closed list's portraits are kept";
}

// A contact's row texts as the contact read alone gives them: Personal Rep
// and effective Rep.
std::pair<std::string, std::string> repTextsAlone(KVRegionMap* map, int contactId) {
    KWGGameDb* db = map->getGameDb();
    KVEGameContactModel* alone = db->readGameContact(contactId);
    alone->buildProfile(db->readGameContactTraits(contactId, 0));
    const int effective = alone->computeEffectiveRep(map->getCharacterRank(alone->getFactionId())->getRep());
    return {std::to_string(alone->getContactRep()), std::to_string(effective)};
}

std::string cellText(engine::CCNode* cell, int tag) {
    auto* label = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag));
    return label != nullptr ? label->getString() : std::string("(none)");
}

// Rows are made whole only as they come into view; sorted, filtered and
// scrolled from the first row to the last, every row shown reads its own
// contact's name and Reps, and a known trait's black market counts for its
// own contact only.
// Each row's pictures and plates stand inside the row: one that hangs past
// its foot is drawn over by the next row and shows with no bottom edge.
TEST_F(ContactListTest, EveryRowsPicturesStandInsideTheRow) {
    KVStatusContactList* list = pushList();
    ASSERT_NE(list, nullptr);
    frame();
    int rows = 0;
    for (auto* cell : childrenOf<engine::extension::CCTableViewCell>(list->getTableView()->getContainer())) {
        ++rows;
        const engine::CCSize row = list->cellSizeForTable(list->getTableView());
        const float height = row.height;
        for (engine::CCNode* part : childrenOf<engine::CCNode>(cell)) {
            if (!part->isVisible() || dynamic_cast<engine::CCLabelBMFont*>(part) != nullptr) continue;
            const engine::CCRect box = part->boundingBox();
            // The row's own frames (the chosen row's glows past its sides)
            // and the star's menu are not pieces in it.
            if (box.size.width <= 0 || box.size.width >= row.width - 1) continue;
            EXPECT_GE(box.getMinY(), -0.5f)
                << "a piece " << box.size.width << " x " << box.size.height << " hangs past the row's foot";
            EXPECT_LE(box.getMaxY(), height + 0.5f)
                << "a piece " << box.size.width << " x " << box.size.height << " rises past the row's top";
        }
    }
    EXPECT_GE(rows, 3);
}

TEST_F(ContactListTest, RowsShownAfterScrollingSortingAndFilteringAreEachTheirContactsOwn) {
    constexpr int kRows = 30;
    for (int i = 1; i <= kRows; ++i) {
        addContact(i % 2 == 0 ? 16 : 7, 1 + i % 5, rowFormat("Row %02d", i), 3 * i - 40, i % 5);
    }
    // Fences with a known black-market trait, and one whose trait is unknown.
    changeSave(
        "INSERT INTO GameContactTrait (gameContactId, traitId, characterKnows) SELECT _id, 34, "
        "displayName != 'Row 08' FROM GameContact WHERE displayName IN ('Row 04', 'Row 08', 'Row 12', 'Row 20')");
    std::map<std::string, std::pair<std::string, std::string>> own;
    engine::CCArray* every = map->getGameDb()->readGameContacts();
    for (unsigned int i = 0; i < every->count(); ++i) {
        auto* contact = static_cast<KVEGameContactModel*>(every->objectAtIndex(i));
        own[contact->getDisplayName()] = repTextsAlone(map.get(), contact->getId());
    }
    KVStatusContactList* list = pushList();
    ASSERT_NE(list, nullptr);
    using V = std::vector<std::string>;
    const struct {
        int sort;
        std::initializer_list<int> filters;
        bool byName;  // the rows in name order
        V only;       // the only names shown; empty: every row
    } cases[] = {
        {KVStatusContactList::kSortName, {}, true, {}},
        {KVStatusContactList::kSortDistance, {}, false, {}},
        {KVStatusContactList::kSortInfluence, {11, 12}, false, {}},
        {KVStatusContactList::kSortFaction, {33}, false, {}},
        {KVStatusContactList::kSortRep, {}, false, {}},
        {KVStatusContactList::kSortName, {20}, true, V{"Row 04", "Row 12", "Row 20", "Vessa Kord"}},
    };
    engine::extension::CCTableView* table = list->getTableView();
    for (const auto& c : cases) {
        list->setSortKey(c.sort);
        choose(list, c.filters, "");
        frame();
        std::map<int, std::string> byRow;
        // From the first row to the last (a short list's one offset once).
        const float top = table->minContainerOffset().y;
        const float bottom = std::max(top, table->maxContainerOffset().y);
        for (float y = top; y <= bottom + 80; y += 80) {
            table->setContentOffset(engine::CCPoint(0, std::min(y, bottom)), false);
            frame();
            for (int row = 0; row < list->getRowCount(); ++row) {
                engine::extension::CCTableViewCell* cell = table->cellAtIndex(static_cast<unsigned int>(row));
                if (cell == nullptr) continue;
                const std::string name = cellText(cell, KVStatusContactList::kCellName);
                ASSERT_EQ(own.count(name), 1U) << name;
                EXPECT_EQ(cellText(cell, KVStatusContactList::kCellPersonalRep), own[name].first) << name;
                EXPECT_EQ(cellText(cell, KVStatusContactList::kCellEffectiveRep), own[name].second) << name;
                byRow[row] = name;
            }
        }
        EXPECT_EQ(static_cast<int>(byRow.size()), list->getRowCount()) << "sort " << c.sort << ": every row shown";
        V shown;
        for (const auto& row : byRow) shown.push_back(row.second);
        if (c.byName) {
            EXPECT_TRUE(std::is_sorted(
                shown.begin(), shown.end(),
                [](const std::string& a, const std::string& b) { return KVStatusListParts::nameOrder(a, b) < 0; }))
                << "sort " << c.sort;
        }
        if (c.only.size() > 0) {
            std::sort(shown.begin(), shown.end());
            EXPECT_EQ(shown, c.only) << "sort " << c.sort;
        }
    }
}

// Under every sort key the list's rows stand in the order of its rule, row
// after row, over contacts that tie on names, types, factions, Rep and
// influence, so each key's tie-breaks and the ids decide.
TEST_F(ContactListTest, EverySortShowsItsRowsInTheOrderOfItsRule) {
    for (int i = 1; i <= 12; ++i) {
        addContact(i % 3 == 0 ? 16 : 7, i % 2, rowFormat("Twin %d", i % 4), i % 3 - 1, 0);
    }
    changeSave("UPDATE GameContact SET influenceScore = _id % 3, influenceScoreMax = 10 + _id % 2;");
    KVStatusContactList* list = pushList();
    ASSERT_NE(list, nullptr);
    using L = KVStatusContactList;
    for (int key : {L::kSortType, L::kSortName, L::kSortDistance, L::kSortRep, L::kSortFaction, L::kSortInfluence}) {
        list->setSortKey(key);
        choose(list, {}, "");
        ASSERT_EQ(list->getRowCount(), 17) << "sort " << key;
        for (int row = 1; row < list->getRowCount(); ++row) {
            EXPECT_TRUE(L::rowBefore(key, *list->contactAt(row - 1), *list->contactAt(row)))
                << "sort " << key << ", row " << row;
        }
    }
}

TEST(ContactSearchQueries, SplitAtTheFirstSeparatorAndMatchSubstrings) {
    const std::string text = "spiceport arms dealer vessa kord vidive black market spy recruits";
    const struct {
        const char* query;
        KVStatusContactSearch::Mode mode;
        bool matches;
    } cases[] = {
        {"spy recruits", KVStatusContactSearch::Mode::Single, true},
        {"Vidive OR Merchant", KVStatusContactSearch::Mode::Either, true},
        {"merchant or guild", KVStatusContactSearch::Mode::Either, false},
        {"black market and spy", KVStatusContactSearch::Mode::Both, true},
        {"black market and rank", KVStatusContactSearch::Mode::Both, false},
        {"rank or spy and vidive", KVStatusContactSearch::Mode::Either, false},  // "spy and vidive" is one term
        {"armor", KVStatusContactSearch::Mode::Single, false},                   // "or" needs its blanks
        {"arms and ", KVStatusContactSearch::Mode::Both, true},                  // an empty term asks nothing
        {" or nobody", KVStatusContactSearch::Mode::Either, false},
    };
    for (const auto& c : cases) {
        const KVStatusContactSearch search(c.query);
        EXPECT_EQ(search.mode(), c.mode) << c.query;
        EXPECT_EQ(search.matches(text), c.matches) << c.query;
    }
}

TEST_F(ContactListTest, TheStarCyclesAndIsKeptInTheSave) {
    KVStatusContactList* list = pushList();
    ASSERT_NE(list, nullptr);
    choose(list, {}, "odo");
    ASSERT_EQ(list->getRowCount(), 1);
    list->cycleZore(0);
    EXPECT_EQ(committed("SELECT isStarred FROM GameContact WHERE displayName = 'Odo Fenn'"), 3);
    list->cycleZore(0);
    list->cycleZore(0);
    EXPECT_EQ(committed("SELECT isStarred FROM GameContact WHERE displayName = 'Odo Fenn'"), 0) << "green goes to none";
}

TEST_F(ContactListTest, ACourseThatCannotBePlottedSaysSo) {
    KVStatusContactList* list = pushList();
    ASSERT_NE(list, nullptr);
    list->onRowAction(0);
    EXPECT_NE(toastOf(list).find("within Quadrant to Contact"), std::string::npos) << toastOf(list);
    // A quadrant no gate leads to.
    list->contactAt(0)->setQuadId(987654);
    list->onRowAction(0);
    EXPECT_EQ(toastOf(list), "No course to this Contact can be plotted from here.");
}

TEST_F(ContactListTest, ThePaneListsServicesAndLeadsToTheAtlas) {
    KVStatusContactList* list = pushList();
    ASSERT_NE(list, nullptr);
    choose(list, {}, "envoy");
    ASSERT_EQ(list->getRowCount(), 1);
    list->setSelectedRow(0);
    list->runPaneCommand(2);
    const std::vector<std::string> texts = labelTextsUnder(list);
    auto shows = [&](const std::string& part) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(shows("Military Rank (up to rank"));
    EXPECT_TRUE(shows("Sells Pardons"));
    EXPECT_TRUE(shows("Influence among the"));
    EXPECT_FALSE(list->canMeet(*list->contactAt(0))) << "the list does not lie over the contact's zone hub";
}

// A screen that hosts the list and counts the closings it hears of.
class ContactsHost : public engine::CCLayer, public KVMapOverlayDelegate {
public:
    void overlayClosed() override { ++closed; }
    void overlayChanged() override {}
    int closed = 0;
};

TEST_F(ContactListTest, TheAtlasTakesTheListsPlaceOverTheSameHost) {
    int askedQuadrant = -1;
    KVScreens::install(
        KVScreenId::WorldList,
        [&askedQuadrant](const KVScreenArgs& args) {
            askedQuadrant = args.id;
            return static_cast<engine::CCNode*>(engine::CCLayer::create());
        },
        KVScreens::Show::ByMaker);
    auto* host = new ContactsHost();
    host->init();
    host->autorelease();
    pushSettled(host);
    KVStatusContactList* list = KVStatusContactList::create(4, map.get());
    ASSERT_NE(list, nullptr);
    list->setOverlayDelegate(host);
    host->addChild(list, 1000, 9992);
    auto* button = engine::CCMenuItemSprite::create(engine::CCNode::create(), nullptr, nullptr, nullptr, nullptr);
    button->setUserObject(engine::CCInteger::create(0));
    list->onAtlasTapped(button);
    EXPECT_EQ(askedQuadrant, map->getCurrentQuadrant()->getId()) << "the contact's quadrant";
    EXPECT_EQ(findDescendant<KVStatusContactList>(host), nullptr) << "the list has left";
    EXPECT_NE(host->getChildByTag(9992), nullptr) << "the atlas lies where the list lay";
    EXPECT_EQ(host->closed, 0) << "the host stays in its overlay state until the atlas closes";
    KVScreens::uninstall(KVScreenId::WorldList);
}

TEST(ContactListOrder, EverySortKeyOrdersContactsOneWayOnly) {
    const struct {
        int id;
        const char* name;
        int jumps;
        int au;
        int influence;
        int rep;
        int faction;
    } contacts[] = {{1, "Ann", -1, 3, 10, 5, 1},
                    {2, "Anna", -1, 3, 10, 5, 1},
                    {3, "Anb", 2, -1, 10, 5, 2},
                    {4, "Ann", -1, 3, 10, 5, 1},
                    {5, "B", 3, -1, 4, 0, 0}};
    std::vector<KVEGameContactModel*> items;
    for (const auto& c : contacts) {
        KVEGameContactModel* model = KVEGameContactModel::create();
        model->setId(c.id);
        model->setDisplayName(c.name);
        model->setJumpsAway(c.jumps);
        model->setDistanceInQuadrant(c.au);
        model->setInfluenceScore(c.influence);
        model->setInfluenceScoreMax(c.influence);
        model->setEffectiveRep(c.rep);
        model->setFactionId(c.faction);
        items.push_back(model);
    }
    for (int key : {1, 2, 5, 6, 7, 9}) {
        EXPECT_EQ(strictTotalOrderFault(items,
                                        [key](KVEGameContactModel* a, KVEGameContactModel* b) {
                                            return KVStatusContactList::rowBefore(key, *a, *b);
                                        }),
                  "")
            << "sort key " << key;
    }
}

// Each sort key at its edges: the two contacts differ by the least step of
// the key (or of the key that breaks its tie), or tie throughout and fall
// back on their ids, the lower first. Names and titles compare as signed bytes, so a name
// that starts with a letter beyond ASCII comes first, and a name that begins
// another comes before it.
TEST(ContactListOrder, EachSortKeyAtItsTieAndItsEdge) {
    struct Sortable {
        int id = 3;
        const char* name = "Ann";
        const char* type = "Broker";
        int jumps = -1;
        int au = 3;
        int influence = 10;
        int influenceMax = 20;
        int rep = 5;
        int faction = 4;
    };
    auto model = [](const Sortable& s) {
        KVEGameContactModel* m = KVEGameContactModel::create();
        m->setId(s.id);
        m->setDisplayName(s.name);
        m->setTypeName(s.type);
        m->setJumpsAway(s.jumps);
        m->setDistanceInQuadrant(s.au);
        m->setInfluenceScore(s.influence);
        m->setInfluenceScoreMax(s.influenceMax);
        m->setEffectiveRep(s.rep);
        m->setFactionId(s.faction);
        return m;
    };
    auto with = [](std::function<void(Sortable&)> change) {
        Sortable s;
        change(s);
        return s;
    };
    using L = KVStatusContactList;
    const struct {
        const char* what;
        int key;
        Sortable first;
        Sortable second;
    } cases[] = {
        {"names one byte apart", L::kSortName, with([](Sortable& s) { s.name = "Anb"; }), Sortable()},
        {"a name before the name it begins", L::kSortName, Sortable(), with([](Sortable& s) { s.name = "Anna"; })},
        {"a name beyond ASCII first", L::kSortName, with([](Sortable& s) { s.name = kElise.c_str(); }), Sortable()},
        {"equal names by id", L::kSortName, Sortable(), with([](Sortable& s) { s.id = 4; })},
        {"titles one byte apart", L::kSortType, with([](Sortable& s) { s.type = "Brokea"; }), Sortable()},
        {"a title before the title it begins", L::kSortType, Sortable(), with([](Sortable& s) { s.type = "Brokers"; })},
        {"equal titles by id", L::kSortType, with([](Sortable& s) { s.name = "Zed"; }),
         with([](Sortable& s) { s.id = 4; })},
        {"this quadrant, however far, before one jump", L::kSortDistance, with([](Sortable& s) { s.au = 900; }),
         with([](Sortable& s) {
             s.jumps = 2;
             s.au = -1;
         })},
        {"fewer jumps", L::kSortDistance, with([](Sortable& s) {
             s.jumps = 2;
             s.au = -1;
         }),
         with([](Sortable& s) {
             s.jumps = 3;
             s.au = -1;
         })},
        {"nearer in this quadrant", L::kSortDistance, Sortable(), with([](Sortable& s) { s.au = 4; })},
        {"equal distance: less influence", L::kSortDistance, Sortable(), with([](Sortable& s) { s.influence = 11; })},
        {"equal distance and influence by id", L::kSortDistance, Sortable(), with([](Sortable& s) { s.id = 4; })},
        {"more Rep", L::kSortRep, Sortable(), with([](Sortable& s) { s.rep = 4; })},
        {"no Rep before less than none", L::kSortRep, with([](Sortable& s) { s.rep = 0; }),
         with([](Sortable& s) { s.rep = -1; })},
        {"equal Rep: less influence", L::kSortRep, Sortable(), with([](Sortable& s) { s.influence = 11; })},
        {"equal Rep and influence by id", L::kSortRep, Sortable(), with([](Sortable& s) { s.id = 4; })},
        {"the lower faction", L::kSortFaction, with([](Sortable& s) { s.faction = 0; }),
         with([](Sortable& s) { s.faction = 1; })},
        {"the same faction: more influence", L::kSortFaction, with([](Sortable& s) { s.influence = 11; }), Sortable()},
        {"the same faction and influence by id", L::kSortFaction, Sortable(), with([](Sortable& s) { s.id = 4; })},
        {"more influence", L::kSortInfluence, with([](Sortable& s) { s.influence = 11; }), Sortable()},
        {"equal influence: the larger most", L::kSortInfluence, with([](Sortable& s) { s.influenceMax = 21; }),
         Sortable()},
        {"equal influence and most by id", L::kSortInfluence, Sortable(), with([](Sortable& s) { s.id = 4; })},
    };
    for (const auto& c : cases) {
        // Unless the case is about ids, the ids stand the other way round:
        // a key that fell through to them would put the second first.
        Sortable first = c.first;
        if (first.id == c.second.id) first.id = c.second.id + 5;
        KVEGameContactModel* a = model(first);
        KVEGameContactModel* b = model(c.second);
        EXPECT_TRUE(KVStatusContactList::rowBefore(c.key, *a, *b)) << c.what;
        EXPECT_FALSE(KVStatusContactList::rowBefore(c.key, *b, *a)) << c.what;
    }
}

// The distance column: tiles in this quadrant (0 on the ship's own world),
// jumps to another (a route of two quadrants is one jump), and a contact no
// route reaches says so.
TEST(ContactListDistance, TheColumnCountsTilesHereJumpsElsewhereAndNamesNoRoute) {
    const struct {
        int au;
        int jumps;
        const char* text;
    } cases[] = {{0, -1, "0 AU"}, {12, -1, "12 AU"}, {-1, 2, "1 Jump"}, {-1, 3, "2 Jumps"}, {-1, -1, "No Route"}};
    for (const auto& c : cases) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setDistanceInQuadrant(c.au);
        contact->setJumpsAway(c.jumps);
        EXPECT_EQ(KVStatusContactList::distanceText(*contact), c.text) << c.au << " AU, " << c.jumps << " quadrants";
    }
}

}  // namespace

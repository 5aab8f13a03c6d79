// Buying a newly built hull: the list's faction, mass-class, carrier and
// crew-match filters and its sorts; the purchase conditions and the lines
// that explain them; the price with a contact's discount; a purchase through
// the new-ship screen (money, turn, the docked ship with its default
// compartments, the score and the captain's log); a purchase that the money
// no longer covers when it runs; the preview leaving no ship behind; the
// sort choice stored under its own state type only; every hull of the list
// drawn with its own picture, as wide as its size group and with a
// silhouette of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/shipyard/KVNewShipRules.h"
#include "game/shipyard/KVZoneStarportNewShip.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipTypeModel.h"
#include "tests/shipyard/ShipyardFixture.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameShipModel.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StageScreenshot.h"
#include "platform/base/CCImage.h"
#include "ui/widgets/KVHullPicture.h"

namespace {

// Tests the sale of new hulls at three levels: the static filters and sorts on handmade hulls, the
// rules over the real catalogue with a test zone, and the whole screen on the headless stage.
// Handmade hulls start with no unlock, room for 8 and 4 officers, so a test sets just the values
// it is about. The screen tests call the tap handlers directly, let time advance and then compare
// the live game with the committed save. Discounts and money are set before the step that reads
// them: computePriceFactor, the check or the purchase.
KVEShipTypeModel* newShipHull(int id, int faction, int mass, int cost, const char* name = "Hull") {
    KVEShipTypeModel* hull = KVEShipTypeModel::create();
    hull->setId(id);
    hull->setFactionId(faction);
    hull->setBaseMass(mass);
    hull->setShipCost(cost);
    hull->setShipTypeName(name);
    hull->setUnlockId(-1);
    hull->setMaxLifeSupport(8);
    hull->setMaxOfficer(4);
    return hull;
}

// Keeps the order of the array, so the same helper serves the filter tests and the sort tests.
std::vector<int> newShipIds(engine::CCArray* hulls) {
    std::vector<int> ids;
    for (unsigned int i = 0; i < hulls->count(); ++i) {
        ids.push_back(static_cast<KVEShipTypeModel*>(hulls->objectAtIndex(i))->getId());
    }
    return ids;
}

class ShipyardNewShipTest : public ShipyardTest {};

TEST_F(ShipyardNewShipTest, TheListKeepsOwnAndFactionlessHullsUnlessFilteredOtherwise) {
    engine::CCArray* all = engine::CCArray::create();
    all->addObject(newShipHull(1, 0, 2400, 100));
    all->addObject(newShipHull(2, 3, 5000, 100));
    all->addObject(newShipHull(3, 5, 3000, 100));
    // The one hull with room for craft, and with 6 officers where the active ship has 4: the
    // carrier filter has to keep it and the crew filter to drop it.
    auto* carrier = newShipHull(4, 0, 5000, 100);
    carrier->setMaxCraft(2);
    carrier->setMaxOfficer(6);
    all->addObject(carrier);
    KVEShipTypeModel* active = newShipHull(99, 0, 1000, 1);
    struct Case {
        std::set<int> tags;
        std::vector<int> shown;
    };
    // The zone's faction is 3. Without tags that leaves factionless hulls 1 and 4 and its own hull
    // 2. Tag 20 lifts the faction limit, and 20 plus a number asks for that faction alone, so 25
    // finds hull 3. Two mass tags add up: 47 and 42 together keep masses 2400 and 5000. Tags of
    // different kinds narrow each other, so adding 33 leaves hull 4. Faction 1 has no hull here,
    // which gives an empty list.
    const Case cases[] = {
        {{}, {1, 2, 4}},       {{23}, {2}},         {{20}, {1, 2, 3, 4}}, {{25}, {3}},
        {{47, 42}, {1, 2, 4}}, {{47, 42, 33}, {4}}, {{40}, {1, 2}},       {{21}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(newShipIds(KVNewShipRules::filtered(all, c.tags, 3, active)), c.shown)
            << "tags " << c.tags.size() << " first " << (c.tags.empty() ? -1 : *c.tags.begin());
    }
}

// Over the real catalogue: each mass-class filter finds hulls of exactly
// its mass, and a zone of every faction sells hulls of its own faction,
// with and without that faction's filter.
TEST_F(ShipyardNewShipTest, EveryMassClassAndEveryFactionFindsHullsForSale) {
    KVNewShipRules rules(map.get(), zone.get());
    engine::CCArray* catalogue = rules.readCatalogue();
    for (int tag : {47, 41, 42, 43, 44, 45, 46}) {
        // The zone's faction is 0 and no active ship is passed, so the mass tag is the one filter
        // chosen.
        engine::CCArray* shown = KVNewShipRules::filtered(catalogue, {tag}, 0, nullptr);
        // Comes before the loop, which would pass unnoticed on an empty list.
        EXPECT_GT(shown->count(), 0u) << "mass tag " << tag;
        for (unsigned int i = 0; i < shown->count(); ++i) {
            EXPECT_EQ(static_cast<KVEShipTypeModel*>(shown->objectAtIndex(i))->getBaseMass(),
                      KVNewShipRules::massClassOfTag(tag));
        }
    }
    auto sellsOwn = [](engine::CCArray* hulls, int faction) {
        for (unsigned int i = 0; i < hulls->count(); ++i) {
            if (static_cast<KVEShipTypeModel*>(hulls->objectAtIndex(i))->getFactionId() == faction) return true;
        }
        return false;
    };
    for (int faction = 1; faction <= 12; ++faction) {
        EXPECT_TRUE(sellsOwn(KVNewShipRules::filtered(catalogue, {}, faction, nullptr), faction)) << faction;
        // The faction buttons run from 21 to 29. Factions 10 to 12 have none, and adding 20 would
        // run on towards 33, the carrier tag, so they are tried without a filter.
        if (faction <= 9) {
            EXPECT_TRUE(sellsOwn(KVNewShipRules::filtered(catalogue, {faction + 20}, faction, nullptr), faction))
                << faction;
        }
    }
}

// Each row (its price, tag 203) has a picture (tag 124), its hull's
// "ships/<skinName>.png": the rows on show, lightest first as the list
// opens and heaviest first, hold hulls other than ours, none of them an
// empty box. The heaviest first leave a screenshot ("hulls/"); the layout
// table keeps the list's screenshot as it opens at every size.
TEST_F(ShipyardNewShipTest, EveryHullOnTheListShowsItsOwnPicture) {
    setMoney(400000);
    auto* screen =
        static_cast<KVZoneStarportNewShip*>(pushSettled(KVZoneStarportNewShip::create(zone.get(), map.get())));
    ASSERT_NE(screen, nullptr);
    // The player's own hull is left out of the count below, so that a list drawing our ship in its
    // rows cannot pass for a varied one.
    const int ours = map->getShipSprite()->getShip()->getShipTypeId();
    for (int sort : {KVNewShipRules::kSortMassLow, KVNewShipRules::kSortMassHigh}) {
        SCOPED_TRACE("sort " + std::to_string(sort));
        screen->onSortTapped(keyedSender(sort));
        advance(0.5f);
        engine::CCNode* list = findDescendant<engine::extension::CCTableView>(screen);
        ASSERT_NE(list, nullptr);
        std::vector<engine::CCNode*> pictures, prices;
        collectWithTag(list, 124, pictures);
        collectWithTag(list, 203, prices);
        ASSERT_FALSE(prices.empty());
        // A row holds one price, so equal numbers mean that no row lacks its picture.
        EXPECT_EQ(pictures.size(), prices.size()) << "rows without a picture";
        std::set<int> othersDrawn;
        for (engine::CCNode* picture : pictures) {
            int drawn = -1;
            // The pictures were gathered by tag and carry no row index, so each is compared with
            // the image file of the hulls on the list until its own is known.
            engine::CCArray* shown = screen->getShownShips();
            for (unsigned int i = 0; i < shown->count(); ++i) {
                auto* hull = static_cast<KVEShipTypeModel*>(shown->objectAtIndex(i));
                if (spriteShowsFile(picture, hull->imagePath())) drawn = hull->getId();
            }
            EXPECT_NE(drawn, -1) << "a row's picture shows no hull of the list";
            if (drawn != -1 && drawn != ours) othersDrawn.insert(drawn);
        }
        // The set counts a hull once however often it is drawn, so three rows with one picture
        // would not do.
        EXPECT_GE(othersDrawn.size(), 3u);
    }
    const engine::CCSize window = windowSize();
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/hulls/starport_heaviest_first.png";
    // The callback draws a frame for the screenshot, at the size of the window in whole pixels.
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(window.width), static_cast<int>(window.height), [this] {
        frames(1);
    })) << shot;
}

// A hull's picture as a row of the list draws it, and its opaque pixels at
// that size (row by row from the top, in the middle of the rows' box).
struct DrawnHull {
    int id = 0;
    std::string group;
    int width = 0, height = 0;
    // One entry for each drawn pixel, 1 for opaque and 0 for clear, with pixel x, y at y * width +
    // x. It is empty when the image could not be read.
    std::vector<unsigned char> covered;
};

// Takes the size from the node but the pixels from the image file, sampled at the node's scale, so
// silhouettes are compared as the list shows them without rendering the stage.
DrawnHull drawnHull(KVEShipTypeModel* hull, engine::CCNode* picture) {
    DrawnHull drawn;
    drawn.id = hull->getId();
    drawn.group = hull->getSkinGroup();
    const float scale = picture->getScale();
    // Adding a half before the cut rounds to the nearest whole: 95.6 becomes 96, where a plain
    // cast would give 95.
    drawn.width = static_cast<int>(picture->getContentSize().width * scale + 0.5f);
    drawn.height = static_cast<int>(picture->getContentSize().height * scale + 0.5f);
    engine::CCImage image;
    const std::string path = engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(hull->imagePath().c_str());
    // A scale of 0 would divide by zero further down. The early return keeps the measured size but
    // leaves covered empty, which is how an unreadable picture can be told.
    if (!image.initWithImageFile(path) || image.getData() == nullptr || scale <= 0) {
        return drawn;
    }
    // The samples are taken relative to this rectangle of the image and not to the image's own
    // corner.
    const engine::CCRect rect = KVHullPicture::coveredRect(hull->imagePath());
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            // Goes from the middle of a drawn pixel back to the image: at scale 0.5, x = 3 reads 7
            // pixels right of the rectangle's edge. The limit is needed at the far edge: a width
            // of 5 at that scale rounds up to 3, and x = 2 then lands on 5, one past the last
            // pixel.
            const int fromX = std::min(image.getWidth() - 1, static_cast<int>(rect.origin.x + (x + 0.5f) / scale));
            const int fromY = std::min(image.getHeight() - 1, static_cast<int>(rect.origin.y + (y + 0.5f) / scale));
            // The image has four bytes to a pixel with the opacity in the last one; from 128,
            // about half opaque, a pixel counts as covered.
            drawn.covered.push_back(image.getData()[(fromY * image.getWidth() + fromX) * 4 + 3] >= 128 ? 1 : 0);
        }
    }
    return drawn;
}

// The share of the box of two drawn hulls (both in its middle) that one
// covers and the other does not.
double maskDifference(const DrawnHull& a, const DrawnHull& b) {
    // The box takes the larger width and the larger height, which may come from different hulls,
    // so both fit inside.
    const int width = std::max(a.width, b.width), height = std::max(a.height, b.height);
    auto covers = [width, height](const DrawnHull& hull, int x, int y) {
        // Centres the hull in the box: one 90 wide in a box of 96 starts at x = 3, so box column 3
        // is its own column 0.
        const int ownX = x - (width - hull.width) / 2, ownY = y - (height - hull.height) / 2;
        // The bounds come first because the index is valid only inside the hull; outside it the
        // hull covers nothing.
        return ownX >= 0 && ownY >= 0 && ownX < hull.width && ownY < hull.height &&
               hull.covered[static_cast<size_t>(ownY * hull.width + ownX)] != 0;
    };
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            differing += covers(a, x, y) != covers(b, x, y) ? 1 : 0;
        }
    }
    // Differing pixels over the whole box: 500 of 100 by 50 give 0.10. An empty box gives 0, which
    // reads as alike, instead of a division by zero.
    return width * height > 0 ? static_cast<double>(differing) / (width * height) : 0;
}

// Side by side in the list a hull shows its class against the others: it
// is drawn as wide as its size group, every hull of a group wider than
// every hull of the groups below; and at that size no two hulls of one
// group share a silhouette.
TEST_F(ShipyardNewShipTest, TheListDrawsEachHullAtItsSizeGroupsWidth) {
    struct GroupWidth {
        const char* group;
        int least, most;  // drawn width in points
    };
    // The ranges do not touch: 96 lies below 124, 130 below 154 and 160 below 185. A hull inside
    // its own range is therefore wider than those of the smaller groups, with no comparison
    // between groups.
    const GroupWidth widths[] = {{"Small", 90, 96}, {"Medium", 124, 130}, {"Large", 154, 160}, {"Huge", 185, 190}};
    constexpr double kLeastMaskDifference = 0.10;
    setMoney(400000);
    auto* screen =
        static_cast<KVZoneStarportNewShip*>(pushSettled(KVZoneStarportNewShip::create(zone.get(), map.get())));
    ASSERT_NE(screen, nullptr);
    // Opens the list to the hulls of other factions; otherwise just the zone's own and the
    // factionless ones would be measured.
    screen->onFilterTapped(keyedSender(KVNewShipRules::kAnyFactionTag));
    engine::extension::CCTableView* list = findDescendant<engine::extension::CCTableView>(screen);
    ASSERT_NE(list, nullptr);
    std::vector<DrawnHull> drawn;
    for (int i = 0; i < screen->getShownCount(); ++i) {
        auto* hull = static_cast<KVEShipTypeModel*>(screen->getShownShips()->objectAtIndex(static_cast<unsigned>(i)));
        // Asks the screen for the cell directly, because the table itself holds no more than the
        // rows in view. The picture is measured at once, before the next cell is requested.
        engine::extension::CCTableViewCell* cell = screen->tableCellAtIndex(list, static_cast<unsigned>(i));
        engine::CCNode* picture = cell != nullptr ? cell->getChildByTag(124) : nullptr;
        ASSERT_NE(picture, nullptr) << hull->getShipTypeName();
        drawn.push_back(drawnHull(hull, picture));
    }
    for (const GroupWidth& group : widths) {
        int count = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].group != group.group) continue;
            ++count;
            EXPECT_GE(drawn[i].width, group.least) << "hull " << drawn[i].id << " of " << group.group;
            EXPECT_LE(drawn[i].width, group.most) << "hull " << drawn[i].id << " of " << group.group;
            ASSERT_FALSE(drawn[i].covered.empty()) << "hull " << drawn[i].id << " has no picture to read";
            // Starting after i compares a pair once and never a hull with itself; four hulls of a
            // group make six comparisons.
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                if (drawn[j].group != group.group) continue;
                EXPECT_GE(maskDifference(drawn[i], drawn[j]), kLeastMaskDifference)
                    << "hulls " << drawn[i].id << " and " << drawn[j].id << " of " << group.group << " look alike";
            }
        }
        // At least two are needed, since a single hull has nothing to be compared with.
        EXPECT_GT(count, 1) << "the list shows too few " << group.group << " hulls";
    }
}

TEST_F(ShipyardNewShipTest, TheFilterDropdownHoldsAButtonForEveryKeyOfItsRows) {
    engine::CCNode* screen = pushSettled(KVZoneStarportNewShip::create(zone.get(), map.get()));
    ASSERT_NE(screen, nullptr);
    // Comparing whole sets catches a button too many as well as one missing: 47 and 41 to 46 are
    // the mass classes, 20 to 29 the factions, 33 the carriers and 40 the crew match.
    const std::set<int> keys = {0, 40, 33, 47, 41, 42, 43, 44, 45, 46, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    EXPECT_EQ(menuItemTagsUnderTitled(screen, "Filter by:"), keys);
}

TEST_F(ShipyardNewShipTest, SortsBreakTiesAsTheListPromises) {
    engine::CCArray* hulls = engine::CCArray::create();
    hulls->addObject(newShipHull(1, 2, 3000, 500, "Brig"));
    hulls->addObject(newShipHull(2, 4, 1000, 100, "Ark"));
    hulls->addObject(newShipHull(3, 4, 3000, 900, "Cutter"));
    hulls->addObject(newShipHull(4, 0, 5000, 900, "Barge"));
    struct Case {
        int mode;
        std::vector<int> order;
    };
    // Brig and Cutter both weigh 3000, and the dearer Cutter leads whether mass rises or falls.
    // Cutter and Barge both cost 900, and the heavier Barge leads. The faction sort runs from the
    // highest number down to the factionless hull, and within faction 4 Cutter comes before Ark.
    const Case cases[] = {{KVNewShipRules::kSortMassLow, {2, 3, 1, 4}}, {KVNewShipRules::kSortMassHigh, {4, 3, 1, 2}},
                          {KVNewShipRules::kSortPrice, {4, 3, 1, 2}},   {KVNewShipRules::kSortNameAz, {2, 4, 1, 3}},
                          {KVNewShipRules::kSortNameZa, {3, 1, 4, 2}},  {KVNewShipRules::kSortFaction, {3, 2, 1, 4}}};
    for (const Case& c : cases) {
        // Sorts the same array in place, so a case starts from the order the last one left; the
        // result must not depend on it.
        KVNewShipRules::sort(hulls, c.mode);
        EXPECT_EQ(newShipIds(hulls), c.order) << "mode " << c.mode;
    }
}

// A name that starts another sorts before it: the sort's order must be
// strict, or std::sort may leave the list in any order.
TEST_F(ShipyardNewShipTest, NameSortsPutAPrefixBeforeTheLongerName) {
    engine::CCArray* hulls = engine::CCArray::create();
    hulls->addObject(newShipHull(1, 0, 1000, 100, "Abd"));
    hulls->addObject(newShipHull(2, 0, 1000, 100, "Ab"));
    hulls->addObject(newShipHull(3, 0, 1000, 100, "Abc"));
    struct Case {
        int mode;
        std::vector<int> order;
    };
    // From Z to A the order is the exact reverse, so the shortest name, Ab, comes last there.
    const Case cases[] = {{KVNewShipRules::kSortNameAz, {2, 3, 1}}, {KVNewShipRules::kSortNameZa, {1, 3, 2}}};
    for (const Case& c : cases) {
        KVNewShipRules::sort(hulls, c.mode);
        EXPECT_EQ(newShipIds(hulls), c.order) << "mode " << c.mode;
    }
}

TEST_F(ShipyardNewShipTest, EachFailedConditionShowsItsLineAndBlocksThePurchase) {
    setZoneFaction(3, 2);
    // Ten percent off, set before computePriceFactor so that the factor takes it in: a hull of
    // 100000 then costs 90000.
    zone->discounts[34] = 10;
    KVNewShipRules rules(map.get(), zone.get());
    rules.computePriceFactor();
    // Counts lines and not just presence, so a reason given twice fails as well.
    auto linesContaining = [](const KVNewShipRules::Verdict& v, const std::string& part) {
        int n = 0;
        for (const auto& line : v.lines) n += line.text.find(part) != std::string::npos ? 1 : 0;
        return n;
    };
    struct Case {
        const char* name;
        int faction;
        int minRank;
        int unlockId;
        bool unlocked;
        int money;
        bool purchasable;
        std::vector<const char*> lines;
        std::vector<const char*> absent;
    };
    // An unlock id of -1 asks for no unlock. The foreign hull wants rank 9 too, but a rank cannot
    // help there, so its line stays away. The captain has rank 2: 3 is out of reach and 2 is
    // enough. The poor captain lacks a single credit and gets both lines, so the check goes on
    // after its first failure.
    const Case cases[] = {
        {"plain", 0, 0, -1, false, 90000, true, {"Our local ally"}, {"Locked", "Rank", "constructed"}},
        {"locked", 0, 0, 5, false, 90000, false, {"Locked by the"}, {}},
        {"won unlock", 0, 0, 5, true, 90000, true, {"Unlocked by the"}, {}},
        {"foreign", 5, 9, -1, false, 90000, false, {"only constructed by"}, {"requires Rank"}},
        {"rank short", 3, 3, -1, false, 90000, false, {"requires Rank 3"}, {}},
        {"rank met", 3, 2, -1, false, 90000, true, {}, {"requires Rank"}},
        {"poor", 0, 0, 5, false, 89999, false, {"Locked by the", "Not enough credits"}, {}},
    };
    for (const Case& c : cases) {
        KVEShipTypeModel* hull = newShipHull(50, c.faction, 2400, 100000);
        hull->setMinRank(c.minRank);
        hull->setUnlockId(c.unlockId);
        hull->setUnlocked(c.unlocked);
        setMoney(c.money);
        const KVNewShipRules::Verdict verdict = rules.check(hull);
        // The price is filled in for a refused hull too.
        EXPECT_EQ(verdict.price, 90000) << c.name;
        EXPECT_EQ(verdict.purchasable, c.purchasable) << c.name;
        for (const char* part : c.lines) EXPECT_EQ(linesContaining(verdict, part), 1) << c.name << ": " << part;
        for (const char* part : c.absent) EXPECT_EQ(linesContaining(verdict, part), 0) << c.name << ": " << part;
    }
}

TEST_F(ShipyardNewShipTest, TalentShareIsHalfTheSkillUpToTen) {
    // The half is rounded down, so 7 gives 3 and 1 gives 0; from 20 on the share stays at 10.
    const int cases[][2] = {{25, 10}, {20, 10}, {7, 3}, {1, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(KVNewShipRules::talentShare(c[0]), c[1]) << c[0];
}

TEST_F(ShipyardNewShipTest, BuyingThroughTheScreenDocksTheNewShipWithItsDefaultBuild) {
    // A separate rules object finds the price before the screen opens, so the money can be set to
    // exactly that sum.
    KVNewShipRules probe(map.get(), zone.get());
    probe.computePriceFactor();
    const int price = probe.price(catalogueHull(probe, kCarrierHull));
    setMoney(price);
    map->getGameData()->setTurn(12);
    const int scoreBefore = map->getGameDb()->readGameScore(6)->getScoreValue();
    const int shipsBefore = count("SELECT COUNT(*) FROM GameShip");
    // Read from the game's defaults, so the check further down follows the data; it has to be
    // above zero, or a ship without compartments would pass.
    const int defaults = static_cast<int>(map->getGameDb()->readShipDeckCompartmentDefaults(kCarrierHull)->count());
    ASSERT_GT(defaults, 0);

    auto* screen =
        static_cast<KVZoneStarportNewShip*>(pushSettled(KVZoneStarportNewShip::create(zone.get(), map.get())));
    // Rows follow the list's sorting, so the frigate is looked up by its id; -1 remains when it is
    // not offered.
    int row = -1;
    for (int i = 0; i < screen->getShownCount(); ++i) {
        if (static_cast<KVEShipTypeModel*>(screen->getShownShips()->objectAtIndex(i))->getId() == kCarrierHull) row = i;
    }
    ASSERT_GE(row, 0) << "the starport offers its frigate";
    screen->selectRow(row);
    screen->purchaseShip(nullptr);
    advance(0.6f);

    EXPECT_EQ(money(), 0) << "money equal to the price suffices";
    // The purchase takes 23 turns: 12 becomes 35. The log entry below has to carry the later turn.
    EXPECT_EQ(map->getGameData()->getTurn(), 35);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameShip"), shipsBefore + 1);
    // The new ship's id is not handed back by the screen, so it is found as the inactive hull of
    // type 9, kCarrierHull, in the test zone.
    const int newShip = count("SELECT _id FROM GameShip WHERE shipTypeId = 9 AND mapZoneId = 4242 AND active = 0");
    ASSERT_GT(newShip, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ShipDeckCompartment WHERE gameShipId = " + std::to_string(newShip)),
              defaults);
    EXPECT_EQ(count("SELECT scoreValue FROM GameScore WHERE scoreType = 6"), scoreBefore + 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 17 AND gameTurn = 35"), 1);
    EXPECT_EQ(count("SELECT money FROM GameData"), 0) << "the purchase is committed";
    // The zone's header is to be refreshed once, not once for the money and again for the turn.
    EXPECT_EQ(zone->headerRefreshCount, 1);
}

TEST_F(ShipyardNewShipTest, APurchaseTheMoneyNoLongerCoversBuysNothing) {
    setMoney(10000000);
    auto* screen =
        static_cast<KVZoneStarportNewShip*>(pushSettled(KVZoneStarportNewShip::create(zone.get(), map.get())));
    ASSERT_NE(screen->selectedHull(), nullptr);
    const int ships = count("SELECT COUNT(*) FROM GameShip");
    // Lowered after the screen has opened with plenty of money, to one credit under the price, so
    // the purchase must look at the money again and not rely on what held at opening.
    setMoney(screen->getRules().price(screen->selectedHull()) - 1);
    screen->purchaseShip(nullptr);
    advance(0.6f);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameShip"), ships);
    EXPECT_EQ(money(), screen->getRules().price(screen->selectedHull()) - 1);
    EXPECT_EQ(runningScreen<KVZoneStarportNewShip>(), screen) << "the screen stays to show why";
}

TEST_F(ShipyardNewShipTest, APreviewShowsTheHullForSaleAndLeavesNoShipBehind) {
    auto* screen =
        static_cast<KVZoneStarportNewShip*>(pushSettled(KVZoneStarportNewShip::create(zone.get(), map.get())));
    // Both tables are counted before the preview, because building it goes through real rows.
    const int ships = count("SELECT COUNT(*) FROM GameShip");
    const int compartments = count("SELECT COUNT(*) FROM ShipDeckCompartment");
    screen->previewShip(nullptr);
    advance(0.6f);
    auto* preview = runningScreen<KVZoneStarportComponents>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isForSalePreview());
    // Known as a ship on sale while it is built: no dry-dock sentence and no
    // Rename, which would write to the preview's rows, deleted by now.
    EXPECT_EQ(findLabel(preview, "These statistics are as if your crew launched this dry docked ship"), nullptr);
    EXPECT_EQ(preview->getDetailLayer()->getChildByTag(kKVComponentsRenameTag), nullptr);
    // The preview still has its compartments while the two counts below show their rows gone, so
    // it does not need the save once it is built.
    EXPECT_GT(preview->getCompartmentCount(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameShip"), ships);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ShipDeckCompartment"), compartments);
}

TEST_F(ShipyardNewShipTest, TheSortChoiceIsStoredUnderItsOwnStateTypeOnly) {
    // Two entries under other state types stand in the table, so a sort choice stored in the wrong
    // place has something to disturb.
    map->getGameDb()->insertGameState(70, 4);
    map->getGameDb()->insertGameState(84, 2);
    auto* screen =
        static_cast<KVZoneStarportNewShip*>(pushSettled(KVZoneStarportNewShip::create(zone.get(), map.get())));
    const std::string others =
        "SELECT COUNT(*) FROM GameState WHERE stateType <> " + std::to_string(KVZoneStarportNewShip::kSortStateType);
    // Counted once the screen is open, so rows that opening it may add are not blamed on the taps.
    const int otherRows = count(others);
    // Two taps, so that the second has to replace the first: one row remains and it holds the
    // later choice.
    screen->onSortTapped(keyedSender(KVNewShipRules::kSortPrice));
    screen->onSortTapped(keyedSender(KVNewShipRules::kSortNameAz));
    EXPECT_EQ(count(others), otherRows);
    EXPECT_EQ(count("SELECT stateStatus FROM GameState WHERE stateType = " +
                    std::to_string(KVZoneStarportNewShip::kSortStateType)),
              KVNewShipRules::kSortNameAz);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType = " +
                    std::to_string(KVZoneStarportNewShip::kSortStateType)),
              1);
}

}  // namespace

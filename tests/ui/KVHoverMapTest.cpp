// The map hover: where it opens, the system box with one and two zones and
// the service lines and marks a standing allows, the quadrant box's counts
// and its least height, and the gate boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCDirector.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/hovers/KVHoverMap.h"

namespace uitest {
namespace {

using engine::CCNode;
using engine::CCPoint;

// Fills one hover with different map boxes and reads back its size, position and label texts.
// Zones and standings are made from bare ratings, so a case shows directly which threshold it
// crosses. The service line and the marks come from static functions that need no hover, while the
// show calls replace the whole content of the box. For that reason several tests call show twice
// and check that a text of the first box is gone.
class KVHoverMapTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The create width of 560 comes back as the width of the gate box, while system boxes set
        // a width of their own.
        hover = KVHoverMap::create(engine::CCSize(560, 140), 1001);
        ASSERT_NE(hover, nullptr);
        show(hover, 22);
    }

    // A zone with the starport, economy and spice ratings that decide its
    // services (refuel above 1, repair above 3, doctor economy above 9,
    // spice above 2).
    static KVEMapZoneModel* zone(const std::string& name, int starport, int econ, int spice, int contacts,
                                 int missionSteps) {
        // Faction and zone type are the same for every zone made here, so differences between
        // cases come from the ratings and counts alone.
        KVEMapZoneModel* made = KVEMapZoneModel::create();
        made->setName(name);
        made->setFactionId(2);
        made->setZoneType(1);
        made->setStarportRating(starport);
        made->setEconRating(econ);
        made->setSpiceRating(spice);
        made->setKnownContactCount(contacts);
        made->setKnownMissionStepCount(missionSteps);
        return made;
    }
    static KVECharacterRankModel* standing(int rep, int permit = 0) {
        KVECharacterRankModel* rank = KVECharacterRankModel::create();
        rank->setRep(rep);
        rank->setPermit(permit);
        return rank;
    }
    // The test framework makes a new fixture for each test, so no test sees a box left over from
    // another.
    KVHoverMap* hover = nullptr;
};

// The box opens 6 away from the given point, on the side facing the middle: x 100 gives 106 with
// anchor 0, and x 900 gives 894 with anchor 1. The two axes are decided separately, which is why
// all four corners are listed.
TEST_F(KVHoverMapTest, OpensTowardTheMiddleOfTheWindow) {
    const struct {
        float x, y;
        CCPoint anchor;
        CCPoint position;
    } cases[] = {
        {100, 100, CCPoint(0, 0), CCPoint(106, 106)},
        {900, 700, CCPoint(1, 1), CCPoint(894, 694)},
        {900, 100, CCPoint(1, 0), CCPoint(894, 106)},
        {100, 700, CCPoint(0, 1), CCPoint(106, 694)},
    };
    for (const auto& c : cases) {
        hover->placeAt(CCPoint(c.x, c.y), nullptr);
        EXPECT_TRUE(hover->getAnchorPoint().equals(c.anchor)) << c.x << "," << c.y;
        EXPECT_TRUE(hover->getPosition().equals(c.position)) << c.x << "," << c.y;
    }
}

// A box wider or taller than half the window (a system of two zones on a
// phone) opened anywhere stays inside the window.
TEST_F(KVHoverMapTest, ABoxLargerThanHalfTheWindowStaysInsideIt) {
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    // The size is a share of the window, so the test holds at any resolution.
    hover->setContentSize(engine::CCSize(window.width * 0.7f, window.height * 0.6f));
    // At half the width a box of 0.7 opened to the right would reach 1.2, and just past it, opened
    // to the left from 0.51, it would begin at -0.19. Choosing a side is not enough for such a
    // box, so it also has to be pushed back inside.
    for (const float fx : {0.02f, 0.3f, 0.5f, 0.51f, 0.7f, 0.98f}) {
        for (const float fy : {0.02f, 0.5f, 0.51f, 0.98f}) {
            hover->placeAt(CCPoint(window.width * fx, window.height * fy), nullptr);
            const engine::CCRect box = hover->boundingBox();
            EXPECT_GE(box.getMinX(), 0) << fx << "," << fy;
            EXPECT_GE(box.getMinY(), 0) << fx << "," << fy;
            EXPECT_LE(box.getMaxX(), window.width) << fx << "," << fy;
            EXPECT_LE(box.getMaxY(), window.height) << fx << "," << fy;
        }
    }
}

// Reputation takes services away one after another although the ratings would allow them: with a
// starport of 5, -20 still gives Refuel and Repair and -25 leaves Refuel. A contact count of 1
// takes the singular.
TEST_F(KVHoverMapTest, ServiceLineFollowsTheZoneAndTheStanding) {
    const struct {
        int starport, econ, spice, contacts, steps, rep;
        std::string line;
    } cases[] = {
        {5, 12, 4, 0, 0, 0, "Refuel, Repair, Doctor, Spice"},
        {5, 0, 0, 0, 0, -20, "Refuel, Repair"},
        {5, 0, 0, 0, 0, -25, "Refuel"},
        {5, 12, 4, 0, 0, -31, ""},
        {0, 0, 0, 1, 0, 0, "1 Contact"},
        {0, 0, 0, 3, 2, 0, "3 Contacts, Pending Mission"},
        {0, 0, 0, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KVHoverMap::zoneServiceText(zone("Z", c.starport, c.econ, c.spice, c.contacts, c.steps),
                                              standing(c.rep), nullptr),
                  c.line)
            << c.starport << " rep " << c.rep;
    }
}

TEST_F(KVHoverMapTest, SystemBoxWidthAndMarksFollowItsZones) {
    KVEMapPlanetModel* planet = KVEMapPlanetModel::create();
    planet->setName("Tessary");
    KVEMapZoneModel* port = zone("Port Ashe", 5, 0, 0, 2, 0);

    hover->showSystem(planet, port, nullptr, 3, 0, standing(-25), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // One zone gives a width of 600 and two give 800. The background is 10 wider than the box.
    EXPECT_FLOAT_EQ(hover->getContentSize().width, 600);
    EXPECT_FLOAT_EQ(hover->getBackground()->getContentSize().width, 610);
    EXPECT_TRUE(showsLabelText(hover, "Tessary"));
    EXPECT_TRUE(showsLabelText(hover, "Port Ashe"));
    EXPECT_TRUE(showsLabelText(hover, "Refuel, 2 Contacts"));
    EXPECT_TRUE(showsLabelText(hover, "3 AU"));
    // There are four marks in fixed order: refuel, repair, doctor and spice. A service the zone
    // has but the standing forbids gets a denied mark, while one it lacks gets the empty mark. The
    // text line differs in that it leaves a denied service out.
    EXPECT_EQ(KVHoverMap::serviceMarkFrames(port, standing(-25), nullptr),
              (std::vector<std::string>{"mapmark_refuel.png", "mapmark_repair_denied.png", "mapmark_empty.png",
                                        "mapmark_empty.png"}));
    // The limits differ by service: at -12 the doctor is already denied while spice is still sold.
    EXPECT_EQ(KVHoverMap::serviceMarkFrames(zone("Z", 5, 12, 4, 0, 0), standing(-12), nullptr),
              (std::vector<std::string>{"mapmark_refuel.png", "mapmark_repair.png", "mapmark_doctor_denied.png",
                                        "mapmark_spice.png"}));
    for (const std::string& text : labelTextsUnder(hover)) {
        EXPECT_EQ(text.find("Trade"), std::string::npos) << "no trade line for an unknown system without permit";
    }

    hover->showSystem(planet, port, zone("Dust Flats", 0, 0, 0, 0, 1), 0, 1, standing(-20, 2), standing(0), nullptr,
                      nullptr, nullptr, nullptr, nullptr);
    EXPECT_FLOAT_EQ(hover->getContentSize().width, 800);
    EXPECT_TRUE(showsLabelText(hover, "Pending Mission"));
    EXPECT_TRUE(showsLabelText(hover, "Refuel, Repair, 2 Contacts"));
    // The second call passes a distance of 0, so the line from the first call must be gone and no
    // new one takes its place.
    EXPECT_FALSE(showsLabelText(hover, "3 AU"));
}

// The counts are indexed by faction id: 2 at index 0 and 1 at index 3 become a plural line for
// faction 0 and a singular one for faction 3. The resource line needs a resource id other than 0,
// since the name is set in all three cases.
TEST_F(KVHoverMapTest, QuadrantBoxCountsItsSystemsAndKeepsItsLeastHeight) {
    KVEMapQuadrantModel* quadrant = KVEMapQuadrantModel::create();
    quadrant->setName("Vell Reach");
    quadrant->setFactionId(3);
    const struct {
        int jumps;
        std::vector<int> systems;
        int resource;
        std::vector<std::string> texts;
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, {"Vell Reach", "7 Danger", "12 Rep"}},
        {1,
         {2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
         4,
         {"1 Jump", std::string("2 ") + factionName(0) + " Systems", std::string("1 ") + factionName(3) + " System",
          "Contacts may sell Spice"}},
        {3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, {"3 Jumps"}},
    };
    for (const auto& c : cases) {
        quadrant->setResourceQuadrantId(c.resource);
        quadrant->setResourceName("Spice");
        // The counts go in as a bare pointer without a length, so each case fills all 11 entries,
        // zeros included.
        hover->showQuadrant(nullptr, quadrant, 0, 0, 0, c.jumps, c.systems.data(), 7, standing(12));
        for (const std::string& text : c.texts) {
            EXPECT_TRUE(showsLabelText(hover, text)) << text;
        }
        EXPECT_GE(hover->getContentSize().height, 200) << "a box with little content is still 200 high";
    }
    EXPECT_FALSE(showsLabelText(hover, "0 Jumps"));
}

TEST_F(KVHoverMapTest, GateBoxesNameTheJumpItsLengthAndDanger) {
    KVEMapGateModel* gate = KVEMapGateModel::create();
    gate->setLength(520);
    gate->setDanger(4);
    KVEMapQuadrantModel* from = KVEMapQuadrantModel::create();
    from->setName("Vell Reach");
    KVEMapQuadrantModel* to = KVEMapQuadrantModel::create();
    to->setName("Korr Drift");

    hover->showGate(nullptr, gate, to, 12);
    EXPECT_FLOAT_EQ(hover->getContentSize().width, 560);
    EXPECT_FLOAT_EQ(hover->getContentSize().height, 156);
    // The expected text is made with the game's own formatter, so the test checks that the length
    // of 520 reaches the box and not how a duration is written.
    const std::string duration = std::string("Duration ") + formatDuration(520, false);
    // Each entry is wrapped as a std::string because a braced list in a range loop needs one
    // common element type, and duration already is one.
    for (const std::string& text : {std::string("Jump to Korr Drift"), std::string("Reqs 0 of 0 Fuel"), duration,
                                    std::string("Gate Danger 4"), std::string("12 AU")}) {
        EXPECT_TRUE(showsLabelText(hover, text)) << text;
    }

    // The box between two quadrants names both ends. The distance line of the previous box must
    // disappear.
    hover->showQuadrantGate(nullptr, gate, from, to);
    EXPECT_TRUE(showsLabelText(hover, "Jump from Vell Reach to Korr Drift"));
    EXPECT_TRUE(showsLabelText(hover, "Danger 4"));
    EXPECT_FALSE(showsLabelText(hover, "12 AU"));
}

}  // namespace
}  // namespace uitest

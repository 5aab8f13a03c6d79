// The layout check (engine/layoutcheck/LayoutCheck.h) over the story screens, each
// in a fixed state, at the desktop, phone and tablet design sizes: no two
// labels overlap, none leaves the window, none escapes its panel, button or
// row. Each leaves a picture in the build's screenshots folder. A new story
// screen adds one row to kStoryScreens below.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "StoryStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCMenu.h"
#include "game/story/KVCinemaCourt2.h"
#include "game/story/KVCinemaCourt2020.h"
#include "game/story/KVBlockRules.h"
#include "game/story/KVESelectBlockBox.h"
#include "models/KVEBlockGroupModel.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEDialog2Model.h"
#include "ui/base/KVEDialogBox.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "tests/support/LayoutTable.h"

namespace {

class StoryScreenLayout;

// One screen of the table.
using StoryScreen = layoutcheck::TableScreen<StoryScreenLayout>;

// Every court member present, each with a block that may run.
const char* kCourtRows =
    "INSERT INTO Block2 (_id, blockName, eventType, eventId) VALUES"
    " (5035, 'The prince', 'BlockGroupEvent', 50), (5032, 'The sister', 'BlockGroupEvent', 51),"
    " (5034, 'The uncle', 'BlockGroupEvent', 52), (5033, 'The envoy', 'BlockGroupEvent', 53),"
    " (10103, 'The regent', 'BlockGroupEvent', 50), (10105, 'The sister', 'BlockGroupEvent', 51),"
    " (10104, 'The uncle', 'BlockGroupEvent', 52), (10106, 'The envoy', 'BlockGroupEvent', 53),"
    " (5100, 'Audience with the prince', 'Event', 0), (5101, 'Walk in the gardens with the sister', 'Event', 0),"
    " (5102, 'Deliver the letter', 'Event', 0), (5103, 'Hear the envoy''s offer', 'Event', 0);"
    "INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1) VALUES"
    " (50, 0, 0, 5100), (51, 0, 0, 5101), (52, 0, 0, 5102), (53, 0, 0, 5103);";

class StoryScreenLayout : public StoryStage {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StoryStage::SetUp());
        if (!keepGameStory) storyData(kCourtRows);
        regionMap.ship.addMember("Ilse Varro-Castellane", 1)->setFactionId(2);
        regionMap.ship.workingCrew = regionMap.ship.addMember("Bren Tasker", 2);
    }
    void TearDown() override {
        platform::Device::setCurrent(nullptr);
        StoryStage::TearDown();
    }

    // The window of the size, with the phone or tablet in force for theirs.
    void open(const layoutcheck::DesignSize& size) {
        platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
        setWindowSize(size.width, size.height);
    }

    // Shows the layer in a scene of its own and lets its entrance finish.
    engine::CCNode* showSettled(engine::CCNode* layer) {
        if (!layer) return nullptr;  // the test reports the missing screen
        pushLayer(layer);
        advance(2.5f);
        return layer;
    }

    // Shows the cinematic's next line and lets it settle.
    void tapThrough(KVCinemaBase* cinema) {
        cinema->onTapAdvance(nullptr);
        advance(0.6f);
    }

    // The choice box over a group of count blocks with names as the game data
    // writes them: short ones and ones that wrap.
    engine::CCNode* selectionBox(int count) {
        static const char* const kNames[] = {
            "Take the spice",
            "Bribe the customs officer with the last of the ship's credits",
            "Refuse",
            "Ask the dock master about the convoy that left at dawn",
            "Leave",
            "Offer to carry the sealed crates to the Outer Reach for half the usual fee",
            "Call the marshals",
            "Pay the fine",
            "Wait for nightfall and slip out past the picket ships",
        };
        engine::CCArray* blocks = engine::CCArray::create();
        for (int i = 0; i < count; ++i) {
            KVEBlock2Model* block = KVEBlock2Model::create();
            block->setId(500 + i);
            block->setBlockName(kNames[i % 9]);
            block->setEventType("Event");
            blocks->addObject(block);
        }
        return showSettled(KVESelectBlockBox::create(blocks, 499, false));
    }

    engine::CCNode* emptyCinematic() { return showSettled(KVCinemaBase::create(0, &regionMap)); }

    // The story's conversation box paged to the fourth of four narrator
    // lines, each long enough to wrap over three or four lines: the older
    // lines stand above the newest one.
    engine::CCNode* narratorLines() {
        static const char* const kLines[] = {
            "Every courier on this dock has come from the same research station, over a world of the rival house "
            "that has feuded with your own for three generations.",
            "The arbiter waits in a bar on this very dock. A prince of your own house pays for her passage to his "
            "court, and would then have her flown on a tour of the rival house's worlds to judge the feud.",
            "An old spacer at the bar calls the tour a trap: an arbiter seen on the rival's worlds when trouble "
            "starts there makes a fine scapegoat, and so does the captain who flew her.",
            "Someone has been asking the cargo crews about the station's shield schedule. Its security chief keeps "
            "an office by the docking ring and hears any captain who calls.",
        };
        engine::CCArray* lines = engine::CCArray::create();
        for (const char* text : kLines) {
            KVEDialog2Model* line = KVEDialog2Model::create();
            line->setDiagText(text);
            line->setFont(1);  // the narrator's
            lines->addObject(line);
        }
        KVEDialogBox* box = KVEDialogBox::create(lines, nullptr, &regionMap, "", "");
        if (!showSettled(box)) return nullptr;
        for (int i = 0; i < 3; ++i) {
            box->advance(nullptr);
            advance(0.6f);
        }
        return box;
    }

    // Played through to its narrator line.
    engine::CCNode* conversation();

    engine::CCNode* court(bool regent, const std::vector<int>& flags) {
        for (int type : flags) game.insertGameState(type, 0);
        if (regent) return showSettled(KVCinemaCourt2020::create(2020, &regionMap, &engine));
        return showSettled(KVCinemaCourt2::create(2, &regionMap, &engine));
    }
};

// A short conversation between the captain and an officer, ending on a
// narrator line.
class ConversationCinema : public KVCinemaBase {
public:
    static ConversationCinema* create(KVRegionMapBase* regionMap) {
        auto* scene = new ConversationCinema();
        if (!scene->init(0, regionMap)) {
            scene->release();
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }
    void buildScript() override {
        KVCinemaBase::buildScript();
        queueLine("The beacon has gone quiet, Captain. Nothing on any band since the last jump.", 2, 0);
        queueLine("Then we go in dark and listen.", 1, 1);
        queueLine("Nobody aboard slept that night.", -1, 0);
    }
};

engine::CCNode* StoryScreenLayout::conversation() {
    ConversationCinema* cinema = ConversationCinema::create(&regionMap);
    if (!showSettled(cinema)) return nullptr;
    for (int i = 0; i < 3; ++i) tapThrough(cinema);
    return cinema;
}

const StoryScreen kStoryScreens[] = {
    {"EmptyCinematic", [](StoryScreenLayout& s) { return s.emptyCinematic(); }},
    {"Conversation", [](StoryScreenLayout& s) { return s.conversation(); }},
    {"NarratorLines", [](StoryScreenLayout& s) { return s.narratorLines(); }},
    {"SelectionBoxTwo", [](StoryScreenLayout& s) { return s.selectionBox(2); }},
    {"SelectionBoxEight", [](StoryScreenLayout& s) { return s.selectionBox(8); }},
    {"SelectionBoxNine", [](StoryScreenLayout& s) { return s.selectionBox(9); }},
    {"PrinceCourtHeadOnly", [](StoryScreenLayout& s) { return s.court(false, {}); }},
    {"PrinceCourtFull",
     [](StoryScreenLayout& s) {
         return s.court(false, {5004, 5005, 5006});
     }},
    {"RegentCourtFull",
     [](StoryScreenLayout& s) {
         return s.court(true, {10100, 10101, 10102});
     }},
};

class StoryScreenLayoutTest : public StoryScreenLayout,
                              public ::testing::WithParamInterface<std::tuple<StoryScreen, layoutcheck::DesignSize>> {};

TEST_P(StoryScreenLayoutTest, LabelsStayInsideAndApart) {
    const StoryScreen& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    open(size);
    engine::CCNode* root = screen.build(*this);
    ASSERT_NE(root, nullptr) << screen.name;
    const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(root, windowSize());
    EXPECT_TRUE(faults.empty()) << screen.name << " at " << size.name << ":\n  " << ::testing::PrintToString(faults);
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR "/story_") + screen.name + "_" + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
}

// The prince's court with everyone the story brings there, from the game's
// own story rows: their names and the names of the blocks they offer.
class GameCourtLayoutTest : public StoryScreenLayout, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    GameCourtLayoutTest() { keepGameStory = true; }
};

TEST_P(GameCourtLayoutTest, TheFullCourtStaysInsideAndApart) {
    const layoutcheck::DesignSize& size = GetParam();
    open(size);
    engine::CCNode* root = court(false, {5004, 5005, 5006});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(static_cast<KVCinemaCourtBase*>(root)->getMembers()->count(), 4u);
    const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(root, windowSize());
    EXPECT_TRUE(faults.empty()) << size.name << ":\n  " << ::testing::PrintToString(faults);
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR "/story_GamePrinceCourt_") + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameCourtLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// The first story a new captain meets, the orbital above the landing world
// (group 5003), from the game's own rows, its question on the plate: its
// choices stay inside and apart.
TEST_P(GameCourtLayoutTest, TheFirstStorysChoicesStayInsideAndApart) {
    const layoutcheck::DesignSize& size = GetParam();
    open(size);
    KVEBlockGroupModel* group = data.readBlockGroup(5003);
    engine::CCArray* blocks = engine::CCArray::create();
    for (int place = 0; place < 14; ++place) {
        const int member = blockGroupMember(group, place);
        if (member > 0) blocks->addObject(data.readBlock2(member));
    }
    ASSERT_EQ(blocks->count(), 6u);
    KVESelectBlockBox* box = KVESelectBlockBox::create(blocks, 5003, false);
    ASSERT_NE(box, nullptr);
    box->setPrompt(group->getDescText());
    engine::CCNode* root = showSettled(box);
    ASSERT_NE(root, nullptr);
    const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(root, windowSize());
    EXPECT_TRUE(faults.empty()) << size.name << ":\n  " << ::testing::PrintToString(faults);
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR "/story_GameFirstStory_") + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
}

// The choice box's choices stand clear of the plate under its caption and
// inside the window, at every size.
class SelectionBoxPlaceTest : public StoryScreenLayout,
                              public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

TEST_P(SelectionBoxPlaceTest, ChoicesKeepOffTheCaptionsPlate) {
    open(GetParam());
    engine::CCNode* box = selectionBox(9);
    ASSERT_NE(box, nullptr);
    engine::CCNode* plate = box->getChildByTag(KVESelectBlockBox::kPlateTag);
    ASSERT_NE(plate, nullptr);
    const auto worldBox = [](engine::CCNode* node) {
        const engine::CCSize& size = node->getContentSize();
        return engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, size.width, size.height),
                                                  node->nodeToWorldTransform());
    };
    const engine::CCRect plateBox = worldBox(plate);
    const engine::CCSize window = windowSize();
    int choices = 0;
    engine::CCArray* children = box->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* menu = dynamic_cast<engine::CCMenu*>(children->objectAtIndex(i));
        engine::CCNode* choice = menu != nullptr && menu->getChildren() != nullptr
                                     ? static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(0))
                                     : nullptr;
        if (choice == nullptr) continue;
        ++choices;
        const engine::CCRect at = worldBox(choice);
        EXPECT_TRUE(at.getMaxX() <= plateBox.getMinX() || plateBox.getMaxX() <= at.getMinX() ||
                    at.getMaxY() <= plateBox.getMinY() || plateBox.getMaxY() <= at.getMinY())
            << "choice " << choice->getTag() << " [" << at.origin.x << "," << at.origin.y << " " << at.size.width << "x"
            << at.size.height << "] meets the plate [" << plateBox.origin.x << "," << plateBox.origin.y << " "
            << plateBox.size.width << "x" << plateBox.size.height << "]";
        EXPECT_TRUE(at.getMinX() >= 0 && at.getMinY() >= 0 && at.getMaxX() <= window.width &&
                    at.getMaxY() <= window.height)
            << "choice " << choice->getTag() << " leaves the window";
    }
    EXPECT_EQ(choices, 9);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SelectionBoxPlaceTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Screens, StoryScreenLayoutTest, layoutcheck::screenTable(kStoryScreens),
                         layoutcheck::TableScreenName());

}  // namespace

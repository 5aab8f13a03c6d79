// Tracks, queues, cross-fades, events and skins over a small selector-like
// skeleton.
#include <gtest/gtest.h>

#include "platform/skeleton/spAnimationState.h"
#include "platform/skeleton/spAnimationStateData.h"
#include "platform/skeleton/spAttachment.h"
#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spSkeleton.h"
#include "platform/skeleton/spSlot.h"
#include "tests/skeleton/SkeletonFixtures.h"

using namespace spine;

namespace {

// Slot "mark" on bone "spinner" wants the key "mark": "ring" in skin
// "Waypoint", "arrow" in skin "Movement". "Spin" (1 s) turns the spinner 360
// degrees and fires "Tick" at 0.25 s; "Pulse" (2 s) moves it up 20 and fires
// "Tick" at 0 and "Boom" at 2 with its own values; "Hide" empties the slot.
const char* const kSelectorJson = R"({
  "bones": [ { "name": "root" }, { "name": "spinner", "parent": "root" } ],
  "slots": [ { "name": "mark", "bone": "spinner", "attachment": "mark" } ],
  "skins": [
    { "name": "Waypoint", "attachments": [ { "slot": "mark", "key": "mark", "region": "ring" } ] },
    { "name": "Movement", "attachments": [ { "slot": "mark", "key": "mark", "region": "arrow", "width": 12, "height": 20 } ] }
  ],
  "events": [ { "name": "Tick" }, { "name": "Boom", "int": 3, "string": "big" } ],
  "animations": [
    { "name": "Spin", "duration": 1,
      "bones": [ { "bone": "spinner", "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 180 }, { "time": 1, "angle": 360 } ] } ],
      "events": [ { "time": 0.25, "name": "Tick" } ] },
    { "name": "Pulse",
      "bones": [ { "bone": "spinner", "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 2, "x": 0, "y": 20 } ] } ],
      "events": [ { "time": 0, "name": "Tick" }, { "time": 2, "name": "Boom", "float": 0.5 } ] },
    { "name": "Hide", "slots": [ { "slot": "mark", "attachment": [ { "time": 0, "name": null } ] } ] }
  ]
})";

class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        atlas = skeletontest::makeAtlas();
        ASSERT_TRUE(atlas);
        data = skeletontest::readSkeleton(*atlas, kSelectorJson);
        ASSERT_TRUE(data);
        skeleton = std::make_unique<spSkeleton>(*data);
        mixes = std::make_unique<spAnimationStateData>(*data);
        state = std::make_unique<spAnimationState>(*mixes);
    }

    // Advances by steps of dt and returns the names of the fired events with
    // the time at which each fired.
    std::vector<std::pair<std::string, float>> run(float seconds, float dt = 0.05f) {
        std::vector<std::pair<std::string, float>> fired;
        for (int frame = 1; frame * dt <= seconds + 1e-4f; ++frame) {
            state->update(dt);
            std::vector<std::pair<int, spEvent>> events;
            state->apply(*skeleton, &events);
            for (const auto& event : events) fired.emplace_back(event.second.data->name, frame * dt);
        }
        return fired;
    }

    float spinnerRotation() { return skeleton->findBone("spinner")->rotation; }
    float spinnerY() { return skeleton->findBone("spinner")->y; }

    std::unique_ptr<spAtlas> atlas;
    std::unique_ptr<spSkeletonData> data;
    std::unique_ptr<spSkeleton> skeleton;
    std::unique_ptr<spAnimationStateData> mixes;
    std::unique_ptr<spAnimationState> state;
};

}  // namespace

TEST_F(AnimationStateTest, ALoopingEventFiresOncePerLoopAtItsTime) {
    ASSERT_TRUE(state->setAnimationByName(0, "Spin", true));
    // Frames of 1/16 s add up exactly, so each event lands on its frame.
    auto fired = run(3.0f, 0.0625f);
    ASSERT_EQ(fired.size(), 3u);
    for (size_t loop = 0; loop < fired.size(); ++loop) {
        EXPECT_EQ(fired[loop].first, "Tick");
        EXPECT_NEAR(fired[loop].second, loop + 0.25f, 1e-3) << "loop " << loop;
    }
}

TEST_F(AnimationStateTest, EventsAtTheStartAndEndFireOnceWithTheirValuesAndTrack) {
    ASSERT_TRUE(state->setAnimationByName(2, "Pulse", false));
    std::vector<std::pair<int, spEvent>> all;
    for (int frame = 0; frame < 60; ++frame) {
        state->update(0.1f);
        state->apply(*skeleton, &all);
    }
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].first, 2);
    EXPECT_EQ(all[0].second.data, data->findEvent("Tick"));
    const spEvent& boom = all[1].second;
    EXPECT_EQ(boom.data, data->findEvent("Boom"));
    EXPECT_EQ(boom.intValue, 3);
    EXPECT_FLOAT_EQ(boom.floatValue, 0.5f);
    EXPECT_EQ(boom.stringValue, "big");
    // A finished animation holds its last pose.
    EXPECT_NEAR(spinnerY(), 20, 1e-4);
}

TEST_F(AnimationStateTest, SwitchingSkinsChangesTheDrawnAttachment) {
    spSlot* mark = skeleton->findSlot("mark");
    EXPECT_EQ(mark->attachment, nullptr);  // no skin, no default skin
    ASSERT_TRUE(skeleton->setSkinByName("Waypoint"));
    ASSERT_TRUE(mark->attachment);
    EXPECT_EQ(mark->attachment->getName(), "ring");
    ASSERT_TRUE(skeleton->setSkinByName("Movement"));
    ASSERT_TRUE(mark->attachment);
    EXPECT_EQ(mark->attachment->getName(), "arrow");
    EXPECT_FALSE(skeleton->setSkinByName("Current"));
    EXPECT_EQ(mark->attachment->getName(), "arrow");

    // A skin the game builds, with a replacement in front of a copied entry.
    spSkin custom("Custom");
    for (spSkinEntry* entry = data->findSkin("Waypoint")->getEntries(); entry; entry = entry->next)
        custom.addAttachment(entry->slotIndex, entry->name, entry->attachment);
    custom.addAttachment(0, "mark", data->findSkin("Movement")->getAttachment(0, "mark"));
    skeleton->setSkin(&custom);
    EXPECT_TRUE(skeleton->setSkinByName("Custom"));
    skeleton->setSlotsToSetupPose();
    EXPECT_EQ(mark->attachment->getName(), "arrow");

    skeleton->setSkinByName("Waypoint");
    state->setAnimationByName(0, "Hide", false);
    run(0.05f);
    EXPECT_EQ(mark->attachment, nullptr);
    skeleton->setSlotsToSetupPose();
    EXPECT_EQ(mark->attachment->getName(), "ring");
}

TEST_F(AnimationStateTest, AMissingAnimationIsReportedAndNotStarted) {
    ASSERT_TRUE(state->setAnimationByName(0, "Spin", true));
    testing::internal::CaptureStdout();
    EXPECT_EQ(state->setAnimationByName(0, "Dance", true), nullptr);
    EXPECT_EQ(state->addAnimationByName(0, "Dance", true, 1), nullptr);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Spine: Animation not found: Dance"), std::string::npos) << log;
    EXPECT_EQ(state->getCurrent(0)->animation, data->findAnimation("Spin"));
}

TEST_F(AnimationStateTest, QueuedAnimationsStartAfterTheirDelay) {
    // On an empty track the entry waits its delay before posing anything.
    ASSERT_TRUE(state->addAnimationByName(0, "Spin", true, 1.0f));
    run(0.9f);
    EXPECT_FLOAT_EQ(spinnerRotation(), 0);
    run(0.35f);  // 0.25 s into the spin
    EXPECT_NEAR(spinnerRotation(), 90, 0.5);

    // A positive delay counts from the start of the entry before it.
    state->setAnimationByName(0, "Spin", true);
    state->addAnimationByName(0, "Pulse", false, 1.5f);
    run(1.4f);
    EXPECT_EQ(state->getCurrent(0)->animation, data->findAnimation("Spin"));
    run(0.2f);
    EXPECT_EQ(state->getCurrent(0)->animation, data->findAnimation("Pulse"));
    EXPECT_NEAR(state->getCurrent(0)->time, 0.1f, 1e-4);

    // No delay: after one play of the entry before it.
    state->setAnimationByName(0, "Pulse", false);
    state->addAnimationByName(0, "Spin", true, 0);
    run(1.95f);
    EXPECT_EQ(state->getCurrent(0)->animation, data->findAnimation("Pulse"));
    run(0.1f);
    EXPECT_EQ(state->getCurrent(0)->animation, data->findAnimation("Spin"));
}

TEST_F(AnimationStateTest, SetAnimationCrossFadesOverTheMixDuration) {
    ASSERT_TRUE(mixes->setMix("Pulse", "Spin", 0.4f));
    EXPECT_FALSE(mixes->setMix("Pulse", "Dance", 0.4f));
    EXPECT_FLOAT_EQ(mixes->getMix(data->findAnimation("Spin"), data->findAnimation("Pulse")), 0);
    state->setAnimationByName(0, "Pulse", false);
    run(2.0f);
    EXPECT_NEAR(spinnerY(), 20, 1e-4);
    state->setAnimationByName(0, "Spin", true);
    // Spin does not key y: the fading Pulse holds it while Spin turns in by
    // a growing fraction.
    run(0.2f, 0.1f);
    EXPECT_NEAR(spinnerY(), 20, 1e-4);
    ASSERT_TRUE(state->getCurrent(0)->previous);
    run(0.2f, 0.1f);
    EXPECT_FALSE(state->getCurrent(0)->previous);
    EXPECT_NEAR(spinnerRotation(), 0.4f * 360, 0.5);
}

TEST_F(AnimationStateTest, HigherTracksPoseOverLowerOnesAndClearedTracksStop) {
    state->setAnimationByName(0, "Spin", true);
    state->setAnimationByName(1, "Pulse", false);
    run(0.5f);
    EXPECT_NEAR(spinnerRotation(), 180, 0.5);
    EXPECT_NEAR(spinnerY(), 5, 1e-3);
    state->clearTrack(1);
    EXPECT_EQ(state->getCurrent(1), nullptr);
    state->clearTracks();
    EXPECT_EQ(state->getCurrent(0), nullptr);
    EXPECT_EQ(state->setAnimationByName(-1, "Spin", true), nullptr);
}

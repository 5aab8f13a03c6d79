// A layer's table of screens under the layout check (LayoutCheck.h): each
// row names a screen and builds it on the layer's test stage in a fixed
// state; the table runs every row at every design size, keeps a picture of
// each in the build's screenshots folder and fails for every layout fault.
//
// A layer's table: a fixture that derives from ScreenTableTest over the
// layer's stage (one with openAt(width, height), advance and frame) and
// itself, with the builders its rows call; a table of TableScreen rows; one
// test that calls checkScreenLayout with the layer's pictures' prefix
// (KELVARI_SCREENSHOT_DIR "/<layer>", the build's screenshots folder); and
//   INSTANTIATE_TEST_SUITE_P(Screens, Fixture, layoutcheck::screenTable(kRows),
//                            layoutcheck::TableScreenName());
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/CCGeometry.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "tests/support/HeadlessStage.h"
#include "engine/layoutcheck/DrawnFrame.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/StageScreenshot.h"
#include "engine/layoutcheck/TapReach.h"

namespace engine {
class CCNode;
}  // namespace engine

namespace layoutcheck {

// One screen of a table: its name and how to build it on the fixture in its
// fixed state; answers the node to check (null fails the row).
template <class Fixture>
struct TableScreen {
    const char* name;
    std::function<engine::CCNode*(Fixture&)> build;
};

template <class Fixture>
void PrintTo(const TableScreen<Fixture>& screen, std::ostream* out) {
    *out << screen.name;
}

// Every row of the table at every design size.
template <class Row, size_t N>
auto screenTable(const Row (&rows)[N]) {
    return ::testing::Combine(::testing::ValuesIn(rows), ::testing::ValuesIn(designSizes()));
}

// The rows of the table with these names, at every design size: for a check
// that only some screens of a table can fail.
template <class Row, size_t N>
auto screenTableOf(const Row (&rows)[N], std::initializer_list<std::string> names) {
    std::vector<Row> picked;
    for (const Row& row : rows) {
        for (const std::string& name : names) {
            if (name == row.name) {
                picked.push_back(row);
            }
        }
    }
    return ::testing::Combine(::testing::ValuesIn(picked), ::testing::ValuesIn(designSizes()));
}

// A table case's name: <screen>_<size>.
struct TableScreenName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    }
};

// Draws the next frame (drawFrame) into a picture of the size, kept as
// <shotPrefix>_<screen>_<size>.png, and fails for every layout fault of node
// in a window of the size and every tap that passes its topmost button or
// that another layer takes first (KnownLayoutFaults.h logs the known ones).
inline void keepPictureAndCheckLayout(const std::string& shotPrefix, const std::string& screen, const DesignSize& size,
                                      engine::CCNode* node, const std::function<void()>& drawFrame) {
    const std::string shot = shotPrefix + "_" + screen + "_" + size.name + ".png";
    DrawnFrame drawn;
    EXPECT_TRUE(
        writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), drawFrame, drawn))
        << shot;
    // The check reads the picture kept where it is the tree's as it stands.
    for (const std::string& fault : layoutAndTapFaults(node, engine::CCSize(size.width, size.height), &drawn)) {
        ADD_FAILURE() << fault;
    }
}

// The fixture of a table over Stage; Self is the fixture that derives from
// it (its rows build on it). The stage opens in the test, at the row's size,
// with the phone or tablet device in force for theirs.
template <class Stage, class Self>
class ScreenTableTest : public Stage, public ::testing::WithParamInterface<std::tuple<TableScreen<Self>, DesignSize>> {
public:
    void SetUp() override {}
    void TearDown() override {
        platform::Device::setCurrent(nullptr);
        Stage::TearDown();
    }
    void open(const DesignSize& size) {
        platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
        this->openAt(size.width, size.height);
    }
    // Builds the row's screen at the row's size, lets it settle, keeps its
    // picture (see keepPictureAndCheckLayout) and checks its layout.
    void checkScreenLayout(const std::string& shotPrefix) {
        const TableScreen<Self>& screen = std::get<0>(this->GetParam());
        const DesignSize& size = std::get<1>(this->GetParam());
        ASSERT_NO_FATAL_FAILURE(open(size));
        // The check reads the node tree and one picture of the settled
        // screen, not the frames on the way there.
        if constexpr (std::is_base_of<HeadlessStage, Stage>::value) {
            this->setAdvanceUnseen(true);
        }
        engine::CCNode* built = screen.build(static_cast<Self&>(*this));
        lastBuilt = built;
        ASSERT_NE(built, nullptr);
        letBuiltScreenSettle();
        keepPictureAndCheckLayout(shotPrefix, screen.name, size, built, [this] { this->frame(); });
    }

    // Builds the row's screen at the row's size and lets it settle, for a
    // check of its own; answers the built node (null fails the row).
    engine::CCNode* buildRowSettled() {
        open(std::get<1>(this->GetParam()));
        engine::CCNode* built = std::get<0>(this->GetParam()).build(static_cast<Self&>(*this));
        if (built != nullptr) this->advance(0.5f);
        return built;
    }

    // The node the last checkScreenLayout built and checked (null before).
    engine::CCNode* lastBuilt = nullptr;

private:
    // The half second a built screen settles in. On a headless stage no
    // frame of it is painted whole: the picture kept draws a frame of its
    // own, and the layout check draws the tree into pictures of its own.
    void letBuiltScreenSettle() {
        if constexpr (std::is_base_of<HeadlessStage, Stage>::value) {
            this->advanceUnseen(0.5f);
        } else {
            this->advance(0.5f);
        }
    }
};

}  // namespace layoutcheck

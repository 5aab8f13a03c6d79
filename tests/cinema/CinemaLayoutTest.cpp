// The layout check (engine/layoutcheck/LayoutCheck.h) over the cinematics, each
// played over a launched captain to a fixed moment at the desktop, phone
// and tablet design sizes: no two labels overlap, none leaves the window,
// none escapes its panel or button; where a row asks, every figure drawn
// stands on screen. Each also leaves a screenshot in the build's screenshots
// folder. A new cinematic adds one row to kCinemaScreens.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CinemaStage.h"
#include "game/cinema/KVCinema5000Intro.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spSkeletonData.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCMenuItem.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCNodeRGBA.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"
#include "ui/widgets/KWGTextWriterWidget.h"

namespace {

class CinemaLayout;

struct CinemaScreen {
    const char* name;
    int eventId;
    // Brings the played scene to the moment the check looks at.
    std::function<void(CinemaLayout&, KVCinemaBase*)> settle;
    // Every figure of the scene stands on screen at that moment.
    bool figuresOnScreen = false;
};

// The skeletons under node that are drawn, with their boxes in world points.
void collectCinemaFigures(engine::CCNode* node, std::vector<std::pair<engine::CCRect, std::string>>& figures) {
    if (node == nullptr || !node->isVisible()) return;
    if (auto* figure = dynamic_cast<spine::SkeletonAnimation*>(node)) {
        const engine::CCRect box = figure->boundingBox();
        engine::CCNode* parent = figure->getParent();
        const engine::CCPoint low = parent->convertToWorldSpace(box.origin);
        const engine::CCPoint high =
            parent->convertToWorldSpace(box.origin + engine::CCPoint(box.size.width, box.size.height));
        if (figure->getOpacity() > 0) {
            figures.push_back({engine::CCRect(std::min(low.x, high.x), std::min(low.y, high.y),
                                              std::abs(high.x - low.x), std::abs(high.y - low.y)),
                               figure->getSkeletonData() != nullptr ? figure->getSkeletonData()->name : ""});
        }
    }
    if (node->getChildren() == nullptr) return;
    for (unsigned int i = 0; i < node->getChildren()->count(); ++i) {
        collectCinemaFigures(static_cast<engine::CCNode*>(node->getChildren()->objectAtIndex(i)), figures);
    }
}

// A figure stands on screen when most of its width is inside the window and
// it rises into it from below.
std::vector<std::string> figuresOffScreen(engine::CCNode* root, const engine::CCSize& window) {
    std::vector<std::pair<engine::CCRect, std::string>> figures;
    collectCinemaFigures(root, figures);
    std::vector<std::string> faults;
    for (const auto& [box, name] : figures) {
        const float shown = std::min(box.getMaxX(), window.width) - std::max(box.getMinX(), 0.0f);
        if (shown < 0.6f * box.size.width || box.getMaxY() < 0.3f * window.height || box.getMinY() > window.height) {
            faults.push_back("figure off screen: " + name + " [" + std::to_string(box.getMinX()) + "," +
                             std::to_string(box.getMinY()) + " " + std::to_string(box.size.width) + "x" +
                             std::to_string(box.size.height) + "]");
        }
    }
    if (figures.empty()) faults.push_back("no figure is drawn");
    return faults;
}

// The world box of a node's content.
engine::CCRect cinemaWorldBox(engine::CCNode* node) {
    const engine::CCSize& size = node->getContentSize();
    return engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, size.width, size.height),
                                              node->nodeToWorldTransform());
}

// The drawn buttons under node and the drawn parts of the speakers' groups
// (portrait frames, backdrops, portraits).
void collectCinemaParts(engine::CCNode* node, bool inSpeaker, std::vector<engine::CCNode*>& parts) {
    if (node == nullptr || !node->isVisible()) return;
    if (dynamic_cast<engine::CCMenuItem*>(node) != nullptr) {
        parts.push_back(node);
        return;
    }
    if (inSpeaker && dynamic_cast<engine::CCSprite*>(node) != nullptr) {
        parts.push_back(node);
        return;  // a painted portrait's layers are its own affair
    }
    if (node->getChildren() == nullptr) return;
    for (unsigned int i = 0; i < node->getChildren()->count(); ++i) {
        collectCinemaParts(static_cast<engine::CCNode*>(node->getChildren()->objectAtIndex(i)), inSpeaker, parts);
    }
}

// The buttons (Skip All among them) and the speakers' portrait frames stand
// wholly inside the window.
std::vector<std::string> partsOffScreen(KVCinemaBase* cinema, const engine::CCSize& window) {
    std::vector<engine::CCNode*> parts;
    collectCinemaParts(cinema, false, parts);
    for (engine::CCNode* speaker : {cinema->getLeftSpeakerNode(), cinema->getRightSpeakerNode()}) {
        if (speaker == nullptr || !speaker->isVisible()) continue;
        for (engine::CCNode* up = speaker->getParent(); up != nullptr; up = up->getParent()) {
            if (!up->isVisible()) speaker = nullptr;
        }
        collectCinemaParts(speaker, true, parts);
    }
    std::vector<std::string> faults;
    const float tolerance = 1;
    for (engine::CCNode* part : parts) {
        const engine::CCRect box = cinemaWorldBox(part);
        if (box.size.width <= 0 || box.size.height <= 0) continue;
        if (box.getMinX() < -tolerance || box.getMinY() < -tolerance || box.getMaxX() > window.width + tolerance ||
            box.getMaxY() > window.height + tolerance) {
            faults.push_back("part off screen: [" + std::to_string(box.getMinX()) + "," +
                             std::to_string(box.getMinY()) + " " + std::to_string(box.size.width) + "x" +
                             std::to_string(box.size.height) + "]");
        }
    }
    return faults;
}

void PrintTo(const CinemaScreen& screen, std::ostream* out) {
    *out << screen.name;
}

class CinemaLayout : public CinemaStage,
                     public ::testing::WithParamInterface<std::tuple<CinemaScreen, layoutcheck::DesignSize>> {
public:
    void SetUp() override {
        const layoutcheck::DesignSize& size = std::get<1>(GetParam());
        platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
        CinemaStage::SetUp();
        setFlag(9011, map->getGameData()->getRegionId());
        setFlag(9013, landInTheRegion());
        map->getGameData()->setDefeatMode(1);
    }
    void TearDown() override {
        CinemaStage::TearDown();
        platform::Device::setCurrent(nullptr);
    }
    engine::CCSize stageSize() const override {
        const layoutcheck::DesignSize& size = std::get<1>(GetParam());
        return engine::CCSize(size.width, size.height);
    }
    // Taps on through the lines.
    void taps(int count) {
        for (int i = 0; i < count; ++i) {
            tap(windowSize().width / 2, windowSize().height / 2 + 150);
            advance(0.6f);
        }
    }
    void wait(float seconds) { advance(seconds); }
};

// The opening's court at the blessing.
const CinemaScreen kOpeningCourt = {"OpeningCourt", 5001, [](CinemaLayout& s, KVCinemaBase*) { s.wait(16); }, true};
// The opening's council, its first lines read.
const CinemaScreen kOpeningCouncil = {"OpeningCouncil", 5001, [](CinemaLayout& s, KVCinemaBase* cinema) {
                                          cinema->onSkipAll(nullptr);
                                          s.wait(4), s.taps(4);
                                      }};

const CinemaScreen kCinemaScreens[] = {
    {"AssassinWarrant", 4104, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(5); }},
    {"VoidExecution", 4109, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(2); }},
    {"QuadrantArrival", 9000, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(6); }},
    {"HuntersHail", 4102, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(7); }},
    {"CoalitionAddress", 10001, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(2); }},
    {"CureAddress", 8000, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(4); }},
    {"VaultBreakIn", 2022, [](CinemaLayout& s, KVCinemaBase*) { s.wait(2), s.taps(4); }},
    {"LabVatRoom", 5423, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(3); }},
    kOpeningCouncil,
    // The opening's picture steps: the court at the blessing, the departure
    // with all its mottos, the flight with all its mottos.
    kOpeningCourt,
    {"OpeningDeparture", 5001, [](CinemaLayout& s, KVCinemaBase*) { s.wait(21.5f + 11); }},
    {"OpeningStars", 5001, [](CinemaLayout& s, KVCinemaBase*) { s.wait(21.5f + 13 + 12); }, true},
    // The raids: the search with the trader's offer and the rebels' signal,
    // the rebels' first volley with its battle cry, and the report.
    {"StarportUprising", 4000, [](CinemaLayout& s, KVCinemaBase*) { s.wait(22); }, true},
    {"StarportAssault", 4008, [](CinemaLayout& s, KVCinemaBase*) { s.wait(17); }},
    {"StarportAssaultFirefight", 4008, [](CinemaLayout& s, KVCinemaBase*) { s.wait(29); }},
    {"StarportReport", 4000, [](CinemaLayout& s, KVCinemaBase*) { s.wait(39), s.taps(3); }},
    {"XenoVictory", 9001, [](CinemaLayout& s, KVCinemaBase*) { s.wait(4), s.taps(6); }},
};

TEST_P(CinemaLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    const CinemaScreen& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    KVCinemaBase* cinema = playCinema(screen.eventId);
    ASSERT_NE(cinema, nullptr);
    screen.settle(*this, cinema);
    layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/cinema", screen.name, size, cinema,
                                           [this] { frame(); });
    for (const std::string& fault : partsOffScreen(cinema, engine::CCSize(size.width, size.height))) {
        ADD_FAILURE() << fault;
    }
    if (!screen.figuresOnScreen) return;
    for (const std::string& fault : figuresOffScreen(cinema, engine::CCSize(size.width, size.height))) {
        ADD_FAILURE() << fault;
    }
}

// The council's cards: the three a player read last stand whole in the
// window at every size (on a phone and a tablet full-size portraits left
// the cards a narrow column, and the tall cards pushed the older ones off
// the top).
class OpeningCouncilCards : public CinemaLayout {};

TEST_P(OpeningCouncilCards, TheLastThreeCardsStandWholeInTheWindow) {
    KVCinemaBase* cinema = playCinema(std::get<0>(GetParam()).eventId);
    ASSERT_NE(cinema, nullptr);
    std::get<0>(GetParam()).settle(*this, cinema);
    wait(1);  // the older cards' moves end
    engine::CCArray* cards = cinema->getShownLines();
    ASSERT_GE(cards->count(), 3u);
    const engine::CCRect window(0, 0, windowSize().width, windowSize().height);
    for (unsigned int i = 0; i < 3; ++i) {
        auto* card = static_cast<engine::CCNode*>(cards->objectAtIndex(i));
        auto* frame = dynamic_cast<engine::CCNodeRGBA*>(card->getChildByTag(kKVCinemaLineBackgroundTag));
        ASSERT_NE(frame, nullptr);
        const engine::CCRect box = cinemaWorldBox(frame);
        EXPECT_GT(frame->getOpacity(), 0) << "card " << i << " is hidden";
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= window.getMaxX() &&
                    box.getMaxY() <= window.getMaxY())
            << "card " << i << " [" << box.getMinX() << "," << box.getMinY() << " " << box.size.width << "x"
            << box.size.height << "] leaves the window";
    }
}

INSTANTIATE_TEST_SUITE_P(OpeningCouncil, OpeningCouncilCards,
                         ::testing::Combine(::testing::Values(kOpeningCouncil),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         layoutcheck::TableScreenName());

// The narration over the opening's court stands clear of the banners that
// hang at court, at every size.
class OpeningCourtTitle : public CinemaLayout {};

TEST_P(OpeningCourtTitle, TheNarrationStandsClearOfTheBanners) {
    KVCinemaBase* cinema = playCinema(std::get<0>(GetParam()).eventId);
    ASSERT_NE(cinema, nullptr);
    std::get<0>(GetParam()).settle(*this, cinema);
    auto* opening = dynamic_cast<KVCinema5000Intro*>(cinema);
    ASSERT_NE(opening, nullptr);
    auto* writer = findDescendant<KWGTextWriterWidget>(opening->getAnimationLayer());
    ASSERT_TRUE(writer != nullptr && writer->getTextLabel() != nullptr);
    const engine::CCRect title = cinemaWorldBox(writer->getTextLabel());
    ASSERT_GT(title.size.width, 0) << "the narration is written";
    int banners = 0;
    for (engine::CCSprite* sprite : childrenOf<engine::CCSprite>(opening->getAnimationLayer())) {
        for (int house = 1; house <= 9; ++house) {
            const std::string file = "planets/banner_" + std::to_string(house) + "_intro.png";
            engine::CCTexture2D* texture = engine::CCTextureCache::sharedTextureCache()->textureForKey(file.c_str());
            if (texture == nullptr || sprite->getTexture() != texture) continue;
            ++banners;
            const engine::CCRect banner = cinemaWorldBox(sprite);
            EXPECT_FALSE(banner.intersectsRect(title))
                << "banner [" << banner.getMinX() << "," << banner.getMinY() << " " << banner.size.width << "x"
                << banner.size.height << "] under the narration [" << title.getMinX() << "," << title.getMinY() << " "
                << title.size.width << "x" << title.size.height << "]";
        }
    }
    EXPECT_EQ(banners, 4) << "the captain's house hangs four banners";
}

INSTANTIATE_TEST_SUITE_P(OpeningTitle, OpeningCourtTitle,
                         ::testing::Combine(::testing::Values(kOpeningCourt),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         layoutcheck::TableScreenName());

INSTANTIATE_TEST_SUITE_P(CinemaScreens, CinemaLayout, layoutcheck::screenTable(kCinemaScreens),
                         layoutcheck::TableScreenName());

}  // namespace

// The layout check reports a label that a list cuts at a side the list does
// not scroll to (the end of a line lost past a vertical list's right edge),
// and leaves alone what scrolling brings into view (a row half past the
// top of a list, a line past the side of a list that scrolls
// sideways) and what an unclipped view lets show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/layoutcheck/LayoutCheck.h"

namespace uitest {
namespace {

using engine::extension::CCScrollViewDirection;

struct ListSideCase {
    const char* name;
    CCScrollViewDirection direction;
    engine::CCSize content;  // the list's content, in a 240 x 120 view
    engine::CCPoint at;      // the label's lower-left corner in the content
    bool clipped;
    bool cutReported;
};

void PrintTo(const ListSideCase& c, std::ostream* out) {
    *out << c.name;
}

class LayoutCheckListSideTest : public UiTest, public ::testing::WithParamInterface<ListSideCase> {};

TEST_P(LayoutCheckListSideTest, ALabelCutWhereTheListDoesNotScrollIsAFault) {
    const ListSideCase& c = GetParam();
    auto* list = engine::extension::CCScrollView::create(engine::CCSize(240, 120));
    list->setDirection(c.direction);
    list->setClippingToBounds(c.clipped);
    list->setContentSize(c.content);
    list->setPosition(engine::CCPoint(200, 300));
    show(list, 1);
    list->setContentOffset(engine::CCPoint(0, 0), false);
    auto* line =
        engine::CCLabelBMFont::create("Lieutenant Oro Vasquez-Tamberlaine (Gunnery)", "fonts/kvx_body_small_white.fnt");
    ASSERT_GT(line->getContentSize().width, 240) << "the font did not load, or the line is too short";
    line->setAnchorPoint(engine::CCPoint(0, 0));
    line->setPosition(c.at);
    list->getContainer()->addChildKeepZ(line);
    frame();

    const std::vector<std::string> faults = layoutcheck::layoutFaults(director->getRunningScene(), windowSize());
    bool cut = false;
    for (const std::string& fault : faults) {
        cut = cut || fault.find("cut at the side of its list") != std::string::npos;
    }
    EXPECT_EQ(cut, c.cutReported) << ::testing::PrintToString(faults);
}

const ListSideCase kListSideCases[] = {
    {"VerticalListCutsTheLineEnd", engine::extension::kCCScrollViewDirectionVertical, {240, 400}, {4, 20}, true, true},
    {"ListOfBothDirectionsThatCannotScrollSideways",
     engine::extension::kCCScrollViewDirectionBoth,
     {240, 400},
     {4, 20},
     true,
     true},
    {"HorizontalListScrollsToTheLineEnd",
     engine::extension::kCCScrollViewDirectionHorizontal,
     {900, 120},
     {4, 20},
     true,
     false},
    {"UnclippedViewShowsTheLineEnd",
     engine::extension::kCCScrollViewDirectionVertical,
     {240, 400},
     {4, 20},
     false,
     false},
    {"RowHalfPastTheTopScrollsIntoView",
     engine::extension::kCCScrollViewDirectionBoth,
     {900, 400},
     {4, 110},
     true,
     false},
};

INSTANTIATE_TEST_SUITE_P(Lists, LayoutCheckListSideTest, ::testing::ValuesIn(kListSideCases),
                         [](const ::testing::TestParamInfo<ListSideCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace uitest

// The five-card screen's geometry for a screen size: card scale and size,
// the card row's margin and the lower panels, in the compact and the wide
// form, and where the first card stands.
#include <gtest/gtest.h>

#include "game/roller/KVRollerLayout.h"

TEST(RollerLayout, CardsAndPanelsFollowTheScreenSize) {
    const struct {
        int width, height;
        bool compact;
        float cardWidth, cardHeight;
        int margin;
        float panelWidth, panelHeight, leftX, leftY, rightX;
    } cases[] = {
        // Tall and wide: the spare height goes to the panels; the row starts
        // 135 points in, clear of the HUD's side button, and its cards
        // narrow until the fifth ends as far from the right edge. The panels
        // keep 50 points from the sides.
        {1366, 1008, false, 209.6f, 401 * 209.6f / 248, 13, 583, 403, 50, 76, 727},
        // Wide and short of the row: the same start, narrower cards.
        {1320, 1100, false, 200.4f, 401 * 200.4f / 248, 0, 560, 501, 50, 76, 704},
        // The desktop's compact form: whole cards, centred row.
        {1742, 980, true, 248, 401, 221, 761, 192, 60, 66, 915},
        // A compact screen 200 points narrower than the row: the row keeps
        // 135 points from either edge and its cards narrow to fit.
        {1100, 980, true, 156.4f, 401 * 156.4f / 248, 0, 450, 192, 50, 66, 594},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.compact ? " compact" : " wide"));
        const KVRollerLayout layout = KVRollerLayout::compute(c.width, c.height, c.compact);
        EXPECT_FLOAT_EQ(layout.cardSize.width, c.cardWidth);
        EXPECT_NEAR(layout.cardSize.height, c.cardHeight, 0.01f);
        EXPECT_EQ(layout.cardRowMargin, c.margin);
        EXPECT_EQ(layout.cardGap, 12);
        EXPECT_FLOAT_EQ(layout.panelSize.width, c.panelWidth);
        EXPECT_FLOAT_EQ(layout.panelSize.height, c.panelHeight);
        EXPECT_FLOAT_EQ(layout.leftPanelOrigin.x, c.leftX);
        EXPECT_FLOAT_EQ(layout.leftPanelOrigin.y, c.leftY);
        EXPECT_FLOAT_EQ(layout.rightPanelOrigin.x, c.rightX);
        EXPECT_FLOAT_EQ(layout.panelInset.x, 48);
        EXPECT_FLOAT_EQ(layout.panelInset.y, 36);
    }
}

TEST(RollerLayout, TheLowerPanelsKeepClearOfTheScreensSides) {
    const struct {
        int width, height;
        bool compact;
    } screens[] = {{1341, 990, false}, {1366, 1008, false}, {1320, 1100, false}, {1100, 980, true},
                   {1476, 720, true},  {1742, 980, true},   {1742, 980, false}};
    for (const auto& s : screens) {
        const KVRollerLayout layout = KVRollerLayout::compute(s.width, s.height, s.compact);
        EXPECT_GE(layout.leftPanelOrigin.x, 50) << s.width << " x " << s.height;
        EXPECT_LE(layout.rightPanelOrigin.x + layout.panelSize.width, s.width - 50) << s.width << " x " << s.height;
    }
}

TEST(RollerLayout, AShortScreenShrinksTheCardsToTheHeightLeft) {
    // 700 high: 700 - 184 - 212 = 304 points for a card of 401.
    const KVRollerLayout layout = KVRollerLayout::compute(1742, 700, true);
    EXPECT_FLOAT_EQ(layout.cardScale, 304.0f / 401);
    EXPECT_EQ(layout.cardRowMargin, 370) << "the spare width centres the row of smaller cards";
}

TEST(RollerLayout, CardsStandInARowWithTheirGaps) {
    const KVRollerLayout wide = KVRollerLayout::compute(1366, 1008, false);
    EXPECT_FLOAT_EQ(wide.cardPosition(0, 1008, false).x, 135 + 209.6f / 2);
    EXPECT_FLOAT_EQ(wide.cardPosition(0, 1008, false).y, 1008 - 130 + 20 - wide.cardSize.height / 2);
    EXPECT_FLOAT_EQ(wide.cardPosition(4, 1008, false).x - wide.cardPosition(3, 1008, false).x, 209.6f + 12);
    // A wide desktop row's margin and 60-point lead start it further in.
    const KVRollerLayout wideDesktop = KVRollerLayout::compute(1742, 980, false);
    EXPECT_FLOAT_EQ(wideDesktop.cardPosition(0, 980, false).x - wideDesktop.cardSize.width / 2,
                    wideDesktop.cardRowMargin + 60);
    const KVRollerLayout desktop = KVRollerLayout::compute(1742, 980, true);
    EXPECT_FLOAT_EQ(desktop.cardPosition(0, 980, true).x, 221 + 124 + 15);
    EXPECT_FLOAT_EQ(desktop.cardPosition(0, 980, true).y, 980 - 130 + 20 - 200.5f);
    // A compact row with no margin still keeps its first card 135 points in.
    const KVRollerLayout narrow = KVRollerLayout::compute(1100, 980, true);
    const float firstLeft = narrow.cardPosition(0, 980, true).x - narrow.cardSize.width / 2;
    EXPECT_FLOAT_EQ(firstLeft, 135);
}

// The fifth card ends at least as far from the right edge as the row keeps
// from the left (135 points, the HUD's side button); on the devices' compact
// screens the row stands in the middle, give or take the first card's lead.
TEST(RollerLayout, TheRowKeepsClearOfBothEdges) {
    const struct {
        int width, height;
        bool compact;
    } screens[] = {{1341, 990, false}, {1320, 1100, false}, {1100, 980, true}, {1000, 700, true},
                   {1742, 980, true},  {1366, 1008, false}, {1476, 720, true}};
    for (const auto& s : screens) {
        const KVRollerLayout layout = KVRollerLayout::compute(s.width, s.height, s.compact);
        const float right = layout.cardPosition(4, s.height, s.compact).x + layout.cardSize.width / 2;
        EXPECT_LE(right, s.width - 135 + 0.01f) << s.width << " x " << s.height;
    }
    const struct { int width, height; } devices[] = {{1742, 980}, {1476, 720}, {1341, 990}};
    for (const auto& d : devices) {
        const KVRollerLayout layout = KVRollerLayout::compute(d.width, d.height, true);
        const float left = layout.cardPosition(0, d.height, true).x - layout.cardSize.width / 2;
        const float right = d.width - (layout.cardPosition(4, d.height, true).x + layout.cardSize.width / 2);
        EXPECT_NEAR(left, right, 20) << d.width << " x " << d.height;
    }
}

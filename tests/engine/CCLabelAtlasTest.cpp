/*
 * Checks how a label turns each character into a quad that shows one cell of a grid image. A
 * character's cell number is its distance from the start character, and cells are counted along
 * the rows, ten to a row here. The tests read the quads straight from the label's atlas, so
 * nothing has to be drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "SpriteTestSupport.h"
#include "engine/CCLabelAtlas.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureAtlas.h"
#include "engine/CCTextureCache.h"

namespace enginetest {
namespace {

using engine::CCLabelAtlas;

// A character map of 12 x 32 cells on a 128 x 64 image: 10 cells a row, two rows.
class CCLabelAtlasTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        // A plain white image will do, because the tests compare coordinates and never pixels.
        const std::string path = folder.write("digits.png", blockImage(128, 64, [](int, int) { return kWhite; }));
        texture = engine::CCTextureCache::sharedTextureCache()->addImage(path.c_str());
        ASSERT_NE(texture, nullptr);
    }

    // The left texture coordinate of quad i, as a cell column.
    static float leftOf(CCLabelAtlas* label, unsigned int i) {
        return label->getTextureAtlas()->getQuads()[i].tl.texCoords.u;
    }

    // The left edge is moved in by half a texel. Column 2 gives (2 * 24 + 1) / 256, which is 24.5
    // / 128.
    static float cellLeft(int column) { return (2.0f * column * 12 + 1) / 256.0f; }

    engine::CCTexture2D* texture = nullptr;
};

TEST_F(CCLabelAtlasTest, CharactersPickTheirCellsFromTheStartCharacter) {
    CCLabelAtlas* label = CCLabelAtlas::create("0.5", texture, 12, 32, '.');
    ASSERT_NE(label, nullptr);
    // From '.' the characters run '.', '/', '0', so '0' is cell 2 and '5' is cell 7.
    EXPECT_FLOAT_EQ(leftOf(label, 0), cellLeft(2));
    EXPECT_FLOAT_EQ(leftOf(label, 1), cellLeft(0));
    EXPECT_FLOAT_EQ(leftOf(label, 2), cellLeft(7));
    const engine::ccV3F_C4B_T2F_Quad& quad = label->getTextureAtlas()->getQuads()[2];
    EXPECT_FLOAT_EQ(quad.bl.vertices.x, 24.0f);
    EXPECT_FLOAT_EQ(quad.tr.vertices.x, 36.0f);
    EXPECT_FLOAT_EQ(quad.tr.vertices.y, 32.0f);
    EXPECT_FLOAT_EQ(quad.tl.texCoords.v, 1.0f / 128);
    EXPECT_TRUE(label->getContentSize().equals(engine::CCSize(36, 32)));
}

TEST_F(CCLabelAtlasTest, CharactersBelowTheStartWrapAround) {
    // ',' is two below '.': cell 254, column 4 of row 25.
    CCLabelAtlas* label = CCLabelAtlas::create(",", texture, 12, 32, '.');
    EXPECT_FLOAT_EQ(leftOf(label, 0), cellLeft(4));
    // The row lies far below the 64-pixel image, so the coordinate is about 12.5, well past 1.
    EXPECT_FLOAT_EQ(label->getTextureAtlas()->getQuads()[0].tl.texCoords.v, (2.0f * 25 * 32 + 1) / 128.0f);
}

TEST_F(CCLabelAtlasTest, LongerTextGrowsTheAtlasAndShorterDrawsOnlyItself) {
    CCLabelAtlas* label = CCLabelAtlas::create("00", texture, 12, 32, '.');
    label->setString("012345");
    EXPECT_GE(label->getTextureAtlas()->getCapacity(), 6u);
    EXPECT_EQ(label->getQuadsToDraw(), 6u);
    label->setString("7");
    // Quads of the longer text may remain in the atlas; the number to draw is what hides them.
    EXPECT_EQ(label->getQuadsToDraw(), 1u);
    EXPECT_STREQ(label->getString(), "7");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 12.0f);
    EXPECT_FLOAT_EQ(leftOf(label, 0), cellLeft(9));
}

TEST_F(CCLabelAtlasTest, NoTextureGivesNoLabel) {
    EXPECT_EQ(CCLabelAtlas::create("0", nullptr, 12, 32, '.'), nullptr);
}

}  // namespace
}  // namespace enginetest

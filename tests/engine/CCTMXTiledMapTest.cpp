#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "RenderingTestSupport.h"
#include "TMXTestSupport.h"
#include "engine/CCMissingAsset.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCFrameSignature.h"
#include "engine/CCNode.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCString.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXObjectGroup.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/CCTextureAtlas.h"
#include "engine/CCTileLayerPicture.h"

using namespace engine;
using namespace enginetest;

namespace {

const Rgba8 kRed{255, 0, 0, 255};
const Rgba8 kGreen{0, 255, 0, 255};
const Rgba8 kClear{0, 0, 0, 0};

void expectPixel(const RenderTarget& target, int x, int y, const Rgba8& expected) {
    Rgba8 actual = target.pixel(x, y);
    EXPECT_TRUE(near(actual, expected)) << "at " << x << "," << y << ": " << actual << " instead of " << expected;
}

class CCTMXTiledMapTest : public RenderingTest {
protected:
    void SetUp() override {
        RenderingTest::SetUp();
        // A 64 x 32 tileset image: GID 1 red, GID 2 green (32-pixel tiles).
        Bytes rgba;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) {
                bool red = x < 32;
                rgba.insert(rgba.end(), {static_cast<unsigned char>(red ? 255 : 0),
                                         static_cast<unsigned char>(red ? 0 : 255), 0, 255});
            }
        }
        folder.write("tiles.png", encodePng(64, 32, rgba));
    }
    void TearDown() override {
        RenderingTest::TearDown();
        CCFileUtils::purgeFileUtils();
    }

    static std::string tileset() {
        return " <tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" tileheight=\"32\">\n"
               "  <image source=\"tiles.png\" width=\"64\" height=\"32\"/>\n"
               "  <tile id=\"1\"><properties><property name=\"kind\" value=\"grass\"/></properties></tile>\n"
               " </tileset>\n";
    }

    CCTMXTiledMap* load(const std::string& name, const std::string& text) {
        return CCTMXTiledMap::create(folder.write(name, tmxTextBytes(text)).c_str());
    }

    // The quads of a layer must show its non-empty tiles in tile-index order,
    // each at its tile's position.
    static void expectQuadsInTileOrder(CCTMXLayer* layer) {
        CCTextureAtlas* atlas = layer->getTextureAtlas();
        const CCSize& size = layer->getLayerSize();
        unsigned int quad = 0;
        for (int y = 0; y < static_cast<int>(size.height); ++y) {
            for (int x = 0; x < static_cast<int>(size.width); ++x) {
                CCPoint pos(static_cast<float>(x), static_cast<float>(y));
                if (layer->tileGIDAt(pos) == 0) continue;
                ASSERT_LT(quad, atlas->getTotalQuads());
                CCPoint at = layer->positionAt(pos);
                EXPECT_EQ(atlas->getQuads()[quad].bl.vertices.x, at.x) << x << "," << y;
                EXPECT_EQ(atlas->getQuads()[quad].bl.vertices.y, at.y) << x << "," << y;
                ++quad;
            }
        }
        EXPECT_EQ(quad, atlas->getTotalQuads());
    }

    TempFolder folder;
};

TEST_F(CCTMXTiledMapTest, VisibleLayersBecomeChildrenNumberedInOrder) {
    std::vector<uint32_t> tiles = {1, 2, 0, 1};
    CCTMXTiledMap* map = load(
        "layers.tmx", tmxMap(2, 2, 32,
                             tileset() + tmxLayer("A", 2, 2, tiles) + tmxLayer("B", 2, 2, tiles, "", " visible=\"0\"") +
                                 tmxLayer("C", 3, 4, std::vector<uint32_t>(12, 2), "zlib")));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getChildrenCount(), 2u);
    CCTMXLayer* a = map->layerNamed("A");
    CCTMXLayer* c = map->layerNamed("C");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(map->layerNamed("B"), nullptr);
    EXPECT_EQ(a->getTag(), 0);
    EXPECT_EQ(a->getZOrder(), 0);
    EXPECT_EQ(c->getTag(), 1);
    EXPECT_EQ(c->getZOrder(), 1);
    EXPECT_EQ(map->getContentSize().width, 96);
    EXPECT_EQ(map->getContentSize().height, 128);
    EXPECT_EQ(a->getTextureAtlas()->getTotalQuads(), 3u);
    EXPECT_EQ(map->getMapSize().width, 2);
    EXPECT_EQ(map->getTileSize().width, 32);
}

TEST_F(CCTMXTiledMapTest, TileGIDRoundTripsThroughSetTileGID) {
    std::vector<uint32_t> tiles = {1, 0, 0, 0, 0x80000002u, 0, 0, 0, 2};
    CCTMXTiledMap* map = load("edit.tmx", tmxMap(3, 3, 32, tileset() + tmxLayer("L", 3, 3, tiles, "gzip")));
    ASSERT_NE(map, nullptr);
    CCTMXLayer* layer = map->layerNamed("L");
    ASSERT_NE(layer, nullptr);
    CCTextureAtlas* atlas = layer->getTextureAtlas();
    // Flip bits are not part of the GID.
    EXPECT_EQ(layer->tileGIDAt(CCPoint(1, 1)), 2u);
    EXPECT_EQ(layer->getTiles()[4], 0x80000002u);
    expectQuadsInTileOrder(layer);

    struct Step {
        unsigned int gid;
        CCPoint pos;
        unsigned int quads;  // quads after the change
    };
    const Step steps[] = {
        {1, CCPoint(0, 0), 3},                         // same GID and flags: nothing
        {2, CCPoint(2, 0), 4},                         // empty cell: a quad in tile order
        {1, CCPoint(1, 2), 5}, {1, CCPoint(1, 1), 5},  // replaced in place
        {0, CCPoint(0, 0), 4},                         // cleared
        {0, CCPoint(0, 1), 4},                         // already empty
        {2, CCPoint(0, 0), 5},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.gid) + " at " + std::to_string(step.pos.x) + "," + std::to_string(step.pos.y));
        layer->setTileGID(step.gid, step.pos);
        EXPECT_EQ(layer->tileGIDAt(step.pos), step.gid);
        EXPECT_EQ(atlas->getTotalQuads(), step.quads);
        expectQuadsInTileOrder(layer);
    }
    // Replacing with no flags drops the old flip bits.
    EXPECT_EQ(layer->getTiles()[4], 1u);
    layer->setTileGID(2, CCPoint(1, 1), kCCTMXTileVerticalFlag);
    EXPECT_EQ(layer->getTiles()[4], 2u | kCCTMXTileVerticalFlag);
    EXPECT_EQ(layer->tileGIDAt(CCPoint(1, 1)), 2u);

    layer->removeTileAt(CCPoint(2, 2));
    EXPECT_EQ(layer->tileGIDAt(CCPoint(2, 2)), 0u);
    EXPECT_EQ(atlas->getTotalQuads(), 4u);
    expectQuadsInTileOrder(layer);
}

TEST_F(CCTMXTiledMapTest, PositionsOutsideTheLayerAreIgnored) {
    std::vector<uint32_t> tiles = {1, 2, 1, 2};
    CCTMXTiledMap* map = load("edge.tmx", tmxMap(2, 2, 32, tileset() + tmxLayer("L", 2, 2, tiles)));
    ASSERT_NE(map, nullptr);
    CCTMXLayer* layer = map->layerNamed("L");
    const CCPoint outside[] = {CCPoint(-1, 0),    CCPoint(0, -1),          CCPoint(2, 0),      CCPoint(0, 2),
                               CCPoint(-0.5f, 0), CCPoint(100000, 100000), CCPoint(-100000, 1)};
    for (const CCPoint& pos : outside) {
        SCOPED_TRACE(std::to_string(pos.x) + "," + std::to_string(pos.y));
        EXPECT_EQ(layer->tileGIDAt(pos), 0u);
        layer->setTileGID(2, pos);
        layer->setTileGID(0, pos);
        layer->removeTileAt(pos);
    }
    EXPECT_EQ(std::vector<uint32_t>(layer->getTiles(), layer->getTiles() + 4), tiles);
    EXPECT_EQ(layer->getTextureAtlas()->getTotalQuads(), 4u);
}

TEST_F(CCTMXTiledMapTest, OrthogonalTilePositionsCountRowsFromTheTop) {
    CCTMXTiledMap* map =
        load("rows.tmx", tmxMap(1, 10, 32, tileset() + tmxLayer("L", 1, 10, std::vector<uint32_t>(10, 1))));
    ASSERT_NE(map, nullptr);
    CCTMXLayer* layer = map->layerNamed("L");
    EXPECT_EQ(layer->positionAt(CCPoint(0, 0)).y, 288);
    EXPECT_EQ(layer->positionAt(CCPoint(0, 9)).y, 0);
    EXPECT_EQ(layer->positionAt(CCPoint(0, 9)).x, 0);
}

TEST_F(CCTMXTiledMapTest, DrawsTilesFromTheTilesetAndRedrawsChanges) {
    std::vector<uint32_t> tiles = {1, 2, 0, 1};
    CCTMXTiledMap* map = load("draw.tmx", tmxMap(2, 2, 32, tileset() + tmxLayer("L", 2, 2, tiles)));
    ASSERT_NE(map, nullptr);
    RenderTarget target(64, 64);
    ASSERT_TRUE(target.complete());
    map->visit();
    // Row 0 is the top of the map.
    expectPixel(target, 16, 48, kRed);
    expectPixel(target, 48, 48, kGreen);
    expectPixel(target, 16, 16, kClear);
    expectPixel(target, 48, 16, kRed);

    CCTMXLayer* layer = map->layerNamed("L");
    layer->setTileGID(2, CCPoint(0, 1));
    layer->setTileGID(0, CCPoint(1, 0));
    layer->setTileGID(2, CCPoint(1, 1));
    target.clear(0, 0, 0, 0);
    map->visit();
    expectPixel(target, 16, 48, kRed);
    expectPixel(target, 48, 48, kClear);
    expectPixel(target, 16, 16, kGreen);
    expectPixel(target, 48, 16, kGreen);
}

// A layer whose every cell holds a tile of a fully opaque picture hides what
// lies under it, as far as a frame drawn in parts is concerned; an empty
// cell or a see-through texel anywhere in the picture, and it hides nothing.
TEST_F(CCTMXTiledMapTest, OnlyALayerFullOfOpaqueTilesCoversItsArea) {
    Bytes seeThrough;
    for (int i = 0; i < 64 * 32; ++i) {
        seeThrough.insert(seeThrough.end(), {0, 0, 255, static_cast<unsigned char>(i == 40 ? 0 : 255)});
    }
    folder.write("seethrough.png", encodePng(64, 32, seeThrough));
    const std::string seeThroughTileset =
        " <tileset firstgid=\"1\" name=\"s\" tilewidth=\"32\" tileheight=\"32\">\n"
        "  <image source=\"seethrough.png\" width=\"64\" height=\"32\"/>\n"
        " </tileset>\n";
    struct Case {
        const char* name;
        std::string tileset;
        std::vector<uint32_t> tiles;
        bool covers;
    };
    for (const Case& c :
         {Case{"opaque", tileset(), {1, 2, 2, 1}, true}, Case{"empty cell", tileset(), {1, 2, 0, 1}, false},
          Case{"see-through texel", seeThroughTileset, {1, 2, 2, 1}, false}}) {
        SCOPED_TRACE(c.name);
        CCTMXTiledMap* map =
            load(std::string(c.name) + ".tmx", tmxMap(2, 2, 32, c.tileset + tmxLayer("L", 2, 2, c.tiles)));
        ASSERT_NE(map, nullptr);
        CCFrameSignature signature;
        signature.addTree(map);
        EXPECT_EQ(signature.coverOf(CCRect(8, 8, 40, 40)) != 0, c.covers);
    }
}

// The texel a pixel of the texel picture below shows: every texel of it
// has its own colour, red counting columns and green rows by eight and 32.
struct Texel {
    int column;
    int row;
};
Texel texelOf(const Bytes& pixels, size_t at) {
    return Texel{pixels[at] / 8, pixels[at + 1] / 32};
}

// True when two texels of 8-pixel tiles are of the same tile and next to
// each other, or across the edge between two equal tiles (a tile's last
// texel beside its first).
bool nextToEachOther(int a, int b, int tileTexels) {
    const int apart = std::abs(a % tileTexels - b % tileTexels);
    return a / tileTexels == b / tileTexels && (apart <= 1 || apart == tileTexels - 1);
}

// Two drawings of the texel picture agree when every pixel is the same, but
// for pixels that show a neighbouring texel of the same tile: a pixel whose
// centre lies within rounding of the edge between two texels may take
// either, and the tiles' quads and the runs' interpolate their texture
// coordinates from different corners. At a position that puts no pixel
// centre on such an edge, hardly any may differ. Where different tiles meet
// inside one quad (the layer's picture), a centre on the edge between them
// may take the texel of the tile beside it: given `rowPixels`, the pixels
// across a line, such a pixel may show what a pixel beside it shows in the
// reference.
void expectSameTexels(const Bytes& drawn, const Bytes& reference, bool centresOnTexelEdges, size_t rowPixels = 0) {
    ASSERT_EQ(drawn.size(), reference.size());
    constexpr int kTileTexels = 8;
    auto showsANeighbour = [&](size_t at) {
        const size_t pixel = at / 4;
        for (size_t beside : {pixel - 1, pixel + 1, pixel - rowPixels, pixel + rowPixels}) {
            if (rowPixels > 0 && beside < drawn.size() / 4 &&
                std::equal(&drawn[at], &drawn[at] + 4, &reference[beside * 4])) {
                return true;
            }
        }
        return false;
    };
    size_t differing = 0;
    for (size_t at = 0; at < drawn.size(); at += 4) {
        if (std::equal(&drawn[at], &drawn[at] + 4, &reference[at])) {
            continue;
        }
        ++differing;
        const Texel got = texelOf(drawn, at);
        const Texel want = texelOf(reference, at);
        ASSERT_TRUE((nextToEachOther(got.column, want.column, kTileTexels) &&
                     nextToEachOther(got.row, want.row, kTileTexels)) ||
                    (centresOnTexelEdges && showsANeighbour(at)))
            << "pixel " << at / 4 << " shows texel " << got.column << "," << got.row << " instead of " << want.column
            << "," << want.row;
    }
    if (!centresOnTexelEdges) {
        EXPECT_LE(differing, drawn.size() / 4 / 1000) << "pixels that took a neighbouring texel";
    }
}

// Four 8-pixel tiles in which every texel differs (GIDs 1 to 4), written
// into `folder`; returns their tileset.
std::string texelTileset(TempFolder& folder) {
    Bytes rgba;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 32; ++x) {
            rgba.insert(rgba.end(), {static_cast<unsigned char>(x * 8), static_cast<unsigned char>(y * 32),
                                     static_cast<unsigned char>((x * 7 + y * 13) % 256), 255});
        }
    }
    folder.write("texels.png", encodePng(32, 8, rgba));
    return " <tileset firstgid=\"1\" name=\"x\" tilewidth=\"8\" tileheight=\"8\">\n"
           "  <image source=\"texels.png\" width=\"32\" height=\"8\"/>\n"
           " </tileset>\n";
}

// A layer's own tile quads in plain batches of its tileset (each of fewer
// quads than 16-bit indices reach): the tiles drawn one by one.
Bytes drawnOneByOne(RenderTarget& target, CCTMXLayer* layer, const CCPoint& at, float scale) {
    constexpr unsigned int kBatchQuads = 10000;
    CCTextureAtlas* tileQuads = layer->getTextureAtlas();
    CCNode* tiles = CCNode::create();
    for (unsigned int first = 0; first < tileQuads->getTotalQuads(); first += kBatchQuads) {
        const unsigned int count = std::min(kBatchQuads, tileQuads->getTotalQuads() - first);
        CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(layer->getTexture(), count);
        for (unsigned int i = 0; i < count; ++i) {
            batch->getTextureAtlas()->insertQuad(&tileQuads->quadsToRead()[first + i], i);
        }
        tiles->addChildKeepZ(batch);
    }
    tiles->setPosition(at);
    tiles->setScale(scale);
    target.clear(0, 0, 0, 0);
    tiles->visit();
    return target.allPixels();
}

Bytes drawnByTheMap(RenderTarget& target, CCTMXTiledMap* map, const CCPoint& at, float scale) {
    map->setPosition(at);
    map->setScale(scale);
    target.clear(0, 0, 0, 0);
    map->visit();
    return target.allPixels();
}

// Where the layers are drawn from: positions and scales with fractions of a
// pixel, and one that puts pixel centres on the edges between texels.
struct Placing {
    CCPoint at;
    float scale;
    bool centresOnTexelEdges;
};

// Layers that could draw their cells' picture draw runs instead while the
// largest picture allowed holds no texel.
class RunsOnly {
public:
    RunsOnly() : m_kept(CCTileLayerPicture::maxTexels()) { CCTileLayerPicture::setMaxTexels(0); }
    ~RunsOnly() { CCTileLayerPicture::setMaxTexels(m_kept); }
    RunsOnly(const RunsOnly&) = delete;
    RunsOnly& operator=(const RunsOnly&) = delete;

private:
    size_t m_kept;
};

// A layer full of opaque unflipped tiles whose picture would be too large
// draws runs of equal tiles from a strip picture; at positions and scales
// with fractions of a pixel, every pixel shows what its tiles drawn one by
// one show, before and after tiles change (to a tile the strip lacks, too).
// A flipped tile sends the layer back to its tiles.
TEST_F(CCTMXTiledMapTest, RunsOfEqualTilesDrawTheTilesPixels) {
    const RunsOnly runsOnly;
    const std::vector<uint32_t> tiles = {1, 1, 1, 2, 2, 1, 3, 3, 3, 3, 3, 3, 1, 2, 1, 2, 2, 2, 1, 1};
    CCTMXTiledMap* map = load("runs.tmx", tmxMap(5, 4, 8, texelTileset(folder) + tmxLayer("L", 5, 4, tiles)));
    ASSERT_NE(map, nullptr);
    CCTMXLayer* layer = map->layerNamed("L");
    ASSERT_NE(layer, nullptr);
    constexpr int kSide = 96;
    RenderTarget target(kSide, kSide);
    ASSERT_TRUE(target.complete());
    auto expectSamePixels = [&](bool inRuns) {
        for (const Placing& c :
             {Placing{CCPoint(3, 5), 1.0f, false}, Placing{CCPoint(2.37f, 4.81f), 1.0f, false},
              Placing{CCPoint(1.13f, 0.59f), 2.3f, false}, Placing{CCPoint(5.71f, 3.29f), 0.46f, false},
              Placing{CCPoint(0.5f, 0.25f), 1.75f, true}}) {
            SCOPED_TRACE(testing::Message() << "at " << c.at.x << "," << c.at.y << " scale " << c.scale);
            const Bytes runs = drawnByTheMap(target, map, c.at, c.scale);
            EXPECT_EQ(layer->drewInRuns(), inRuns);
            EXPECT_FALSE(layer->drewAsPicture());
            expectSameTexels(runs, drawnOneByOne(target, layer, c.at, c.scale), c.centresOnTexelEdges);
        }
    };
    expectSamePixels(true);
    layer->setTileGID(4, CCPoint(2, 1));
    layer->setTileGID(1, CCPoint(4, 3));
    expectSamePixels(true);
    layer->setTileGID(2, CCPoint(0, 0), kCCTMXTileHorizontalFlag);
    expectSamePixels(false);
}

// Such a layer draws instead the picture of all its cells, here wider or
// higher than a texture may be and so cut into pieces; every pixel shows
// what its tiles drawn one by one show, before and after tiles change in
// each piece, at its edges and corners. A flipped tile sends the layer back
// to its tiles, and a layer drawn by its tiles again composes its picture
// when it can.
TEST_F(CCTMXTiledMapTest, TheLayersPictureDrawsTheTilesPixels) {
    const std::string tileset = texelTileset(folder);
    // 2,100 texels along the long side, a piece's 2,044 and 56 more.
    constexpr int kLong = 150;
    constexpr int kShort = 100;
    constexpr int kSeam = 146;
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "high");
        const int across = wide ? kLong : kShort;
        const int down = wide ? kShort : kLong;
        std::vector<uint32_t> tiles;
        for (int i = 0; i < across * down; ++i) {
            tiles.push_back(static_cast<uint32_t>((i / 3 + i / across) % 4 + 1));
        }
        const std::string name = wide ? "wide.tmx" : "high.tmx";
        CCTMXTiledMap* map = load(name, tmxMap(across, down, 8, tileset + tmxLayer("L", across, down, tiles)));
        ASSERT_NE(map, nullptr);
        CCTMXLayer* layer = map->layerNamed("L");
        ASSERT_NE(layer, nullptr);
        constexpr int kSide = kLong * 8 + 16;
        RenderTarget target(kSide, kSide);
        ASSERT_TRUE(target.complete());
        auto expectSamePixels = [&](bool asPicture) {
            for (const Placing& c :
                 {Placing{CCPoint(3, 5), 1.0f, false}, Placing{CCPoint(2.37f, 4.81f), 1.0f, false},
                  Placing{CCPoint(5.71f, 3.29f), 0.46f, false}, Placing{CCPoint(0.5f, 0.25f), 1.75f, true}}) {
                SCOPED_TRACE(testing::Message() << "at " << c.at.x << "," << c.at.y << " scale " << c.scale);
                const Bytes picture = drawnByTheMap(target, map, c.at, c.scale);
                EXPECT_EQ(layer->drewAsPicture(), asPicture);
                EXPECT_FALSE(layer->drewInRuns());
                expectSameTexels(picture, drawnOneByOne(target, layer, c.at, c.scale), c.centresOnTexelEdges, kSide);
            }
        };
        expectSamePixels(true);
        const float seam = static_cast<float>(kSeam);
        const float last = static_cast<float>(kLong - 1);
        for (CCPoint cell : {CCPoint(0, 0), CCPoint(seam - 1, 7), CCPoint(seam, 7), CCPoint(last, 0),
                             CCPoint(last, kShort - 1), CCPoint(0, kShort - 1)}) {
            if (!wide) {
                cell = CCPoint(cell.y, cell.x);
            }
            layer->setTileGID(layer->tileGIDAt(cell) % 4 + 1, cell);
        }
        expectSamePixels(true);
        layer->setTileGID(2, CCPoint(70, 3), kCCTMXTileHorizontalFlag);
        expectSamePixels(false);
        layer->setTileGID(3, CCPoint(70, 3));
        expectSamePixels(true);
    }
}

// A changed tile damages the frame, so that a frame drawn in parts or kept
// shows it.
TEST_F(CCTMXTiledMapTest, AChangedTileDamagesTheFrame) {
    CCTMXTiledMap* map = load("changing.tmx", tmxMap(2, 2, 32, tileset() + tmxLayer("L", 2, 2, {1, 2, 2, 1})));
    ASSERT_NE(map, nullptr);
    CCFrameSignature before;
    before.addTree(map);
    CCFrameSignature same;
    same.addTree(map);
    EXPECT_EQ(same.damageSince(before).size.width, 0);
    map->layerNamed("L")->setTileGID(1, CCPoint(1, 0));
    CCFrameSignature after;
    after.addTree(map);
    const CCRect damage = after.damageSince(before);
    EXPECT_TRUE(damage.containsPoint(CCPoint(48, 48))) << "the changed tile's place is not damaged";
}

TEST_F(CCTMXTiledMapTest, PropertiesAndObjectGroupsByName) {
    std::string body = tileset() + tmxLayer("L", 1, 1, {1}) +
                       "<objectgroup name=\"ports\"><object name=\"a\" x=\"1\" y=\"2\"/></objectgroup>\n"
                       "<objectgroup name=\"gates\"/>\n";
    CCTMXTiledMap* map = load("props.tmx", tmxMap(1, 1, 32, body));
    ASSERT_NE(map, nullptr);
    CCDictionary* grass = map->propertiesForGID(2);
    ASSERT_NE(grass, nullptr);
    EXPECT_STREQ(grass->valueForKey("kind")->getCString(), "grass");
    EXPECT_EQ(map->propertiesForGID(1), nullptr);
    ASSERT_NE(map->objectGroupNamed("gates"), nullptr);
    CCTMXObjectGroup* ports = map->objectGroupNamed("ports");
    ASSERT_NE(ports, nullptr);
    EXPECT_EQ(ports->getObjects()->count(), 1u);
    EXPECT_EQ(map->objectGroupNamed("docks"), nullptr);
}

TEST_F(CCTMXTiledMapTest, EmptyLayerIsBuiltAndStoresAnyGID) {
    CCTMXTiledMap* map =
        load("empty.tmx", tmxMap(4, 3, 32, tileset() + tmxLayer("ids", 4, 3, std::vector<uint32_t>(12, 0))));
    ASSERT_NE(map, nullptr);
    CCTMXLayer* ids = map->layerNamed("ids");
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(ids->getTileSet(), nullptr);
    // Ids with no tileset behind them (quadrant numbers) read back as written.
    ids->setTileGID(1234, CCPoint(3, 2));
    ids->setTileGID(7, CCPoint(0, 0));
    EXPECT_EQ(ids->tileGIDAt(CCPoint(3, 2)), 1234u);
    EXPECT_EQ(ids->tileGIDAt(CCPoint(0, 0)), 7u);
    ids->setTileGID(0, CCPoint(3, 2));
    EXPECT_EQ(ids->tileGIDAt(CCPoint(3, 2)), 0u);
    RenderTarget target(64, 64);
    map->visit();  // draws nothing, and must not fail
}

TEST_F(CCTMXTiledMapTest, UnusableFilesGiveNull) {
    std::string csv = "<layer name=\"csv\" width=\"1\" height=\"1\"><data encoding=\"csv\">1</data></layer>\n";
    std::string noImage =
        " <tileset firstgid=\"1\" tilewidth=\"32\" tileheight=\"32\">"
        "<image source=\"gone.png\"/></tileset>\n";
    EXPECT_EQ(load("csv.tmx", tmxMap(1, 1, 32, tileset() + csv)), nullptr);
    EXPECT_EQ(load("noimage.tmx", tmxMap(1, 1, 32, noImage + tmxLayer("L", 1, 1, {1}))), nullptr);
    EXPECT_EQ(CCTMXTiledMap::create((folder.path() + "/none.tmx").c_str()), nullptr);
    EXPECT_EQ(load("short.tmx", tmxMap(2, 2, 32, tileset() + tmxLayer("L", 2, 2, {1, 1, 1}))), nullptr);
    // An invisible layer is never built, so its data does not matter.
    EXPECT_NE(load("hidden.tmx", tmxMap(1, 1, 32, tileset() + csv.replace(csv.find(" width"), 0, " visible=\"0\""))),
              nullptr);
    // The engine reports what was asked for and not found.
    EXPECT_FALSE(engine::CCMissingAsset::takeReports().empty());
}

TEST_F(CCTMXTiledMapTest, FlipFlagsMirrorAndTurnTiles) {
    // One tile whose quarters are red, green (top), blue, white (bottom).
    Bytes rgba;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            bool top = y < 16;
            bool left = x < 16;
            if (top && left) rgba.insert(rgba.end(), {255, 0, 0, 255});
            if (top && !left) rgba.insert(rgba.end(), {0, 255, 0, 255});
            if (!top && left) rgba.insert(rgba.end(), {0, 0, 255, 255});
            if (!top && !left) rgba.insert(rgba.end(), {255, 255, 255, 255});
        }
    }
    folder.write("quarters.png", encodePng(32, 32, rgba));
    const Rgba8 R{255, 0, 0, 255}, G{0, 255, 0, 255}, B{0, 0, 255, 255}, W{255, 255, 255, 255};
    struct Case {
        uint32_t flags;
        Rgba8 topLeft, topRight, bottomLeft, bottomRight;
    };
    const uint32_t H = kCCTMXTileHorizontalFlag, V = kCCTMXTileVerticalFlag, D = kCCTMXTileDiagonalFlag;
    const Case cases[] = {
        {0, R, G, B, W}, {H, G, R, W, B},     {V, B, W, R, G},     {H | V, W, B, G, R},
        {D, R, B, G, W}, {D | H, B, R, W, G}, {D | V, G, W, R, B}, {D | H | V, W, G, B, R},
    };
    const int count = static_cast<int>(sizeof(cases) / sizeof(cases[0]));
    std::vector<uint32_t> tiles;
    for (const Case& c : cases) tiles.push_back(1u | c.flags);
    std::string set =
        " <tileset firstgid=\"1\" tilewidth=\"32\" tileheight=\"32\"><image source=\"quarters.png\"/>"
        "</tileset>\n";
    CCTMXTiledMap* map = load("flips.tmx", tmxMap(count, 1, 32, set + tmxLayer("L", count, 1, tiles)));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->layerNamed("L")->tileGIDAt(CCPoint(4, 0)), 1u);
    RenderTarget target(32 * count, 32);
    map->visit();
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("flags " + std::to_string(cases[i].flags >> 29));
        expectPixel(target, i * 32 + 8, 24, cases[i].topLeft);
        expectPixel(target, i * 32 + 24, 24, cases[i].topRight);
        expectPixel(target, i * 32 + 8, 8, cases[i].bottomLeft);
        expectPixel(target, i * 32 + 24, 8, cases[i].bottomRight);
    }
}

TEST_F(CCTMXTiledMapTest, IsometricAndHexagonalPositions) {
    auto mapWith = [&](const std::string& name, const std::string& orientation) {
        std::string text = tmxMap(4, 4, 32, tileset() + tmxLayer("L", 4, 4, std::vector<uint32_t>(16, 1)));
        text.replace(text.find("orthogonal"), 10, orientation);
        return load(name, text);
    };
    CCTMXTiledMap* iso = mapWith("iso.tmx", "isometric");
    CCTMXTiledMap* hex = mapWith("hex.tmx", "hexagonal");
    ASSERT_NE(iso, nullptr);
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(iso->getMapOrientation(), CCTMXOrientationIso);
    CCPoint isoAt = iso->layerNamed("L")->positionAt(CCPoint(1, 2));
    EXPECT_EQ(isoAt.x, 16 * (4 + 1 - 2 - 1));
    EXPECT_EQ(isoAt.y, 16 * (8 - 1 - 2 - 2));
    CCPoint hexOdd = hex->layerNamed("L")->positionAt(CCPoint(1, 0));
    CCPoint hexEven = hex->layerNamed("L")->positionAt(CCPoint(2, 0));
    EXPECT_EQ(hexOdd.x, 24);
    EXPECT_EQ(hexOdd.y, 3 * 32 - 16);
    EXPECT_EQ(hexEven.x, 48);
    EXPECT_EQ(hexEven.y, 3 * 32);
}

TEST_F(CCTMXTiledMapTest, VertexZFromTheLayerProperty) {
    struct Case {
        const char* property;  // "" = none
        float top, bottom;     // vertex z of rows 0 and 2
    };
    const Case cases[] = {{"", 0, 0}, {"7", 7, 7}, {"automatic", -3, -1}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        std::string layer = tmxLayer("L", 1, 3, {1, 1, 1});
        if (*c.property != '\0') {
            layer.replace(
                layer.find("<data"), 0,
                std::string("<properties><property name=\"cc_vertexz\" value=\"") + c.property + "\"/></properties>");
        }
        CCTMXTiledMap* map = load("z" + std::to_string(n++) + ".tmx", tmxMap(1, 3, 32, tileset() + layer));
        ASSERT_NE(map, nullptr);
        CCTextureAtlas* atlas = map->layerNamed("L")->getTextureAtlas();
        ASSERT_EQ(atlas->getTotalQuads(), 3u);
        EXPECT_EQ(atlas->getQuads()[0].bl.vertices.z, c.top);
        EXPECT_EQ(atlas->getQuads()[2].bl.vertices.z, c.bottom);
    }
}

}  // namespace

/*
 * Loads TMX maps with CCTMXMapInfo and checks what the parser makes of them: tilesets, layers,
 * object groups and properties. The tests put a map together as text, read() writes it to a folder
 * and parses it, and small helpers then pull out layers, tilesets, tiles and property texts. Two
 * outcomes of bad input are kept apart. A wrong tile count or an unusable tileset source gives
 * null for the whole map, while data that cannot be decoded only leaves its own layer without
 * tiles. The last test needs no file and works out tile rectangles from a tileset filled in by
 * hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ObjectTestSupport.h"
#include "RenderingTestSupport.h"
#include "TMXTestSupport.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"
#include "engine/CCTMXLayerInfo.h"
#include "engine/CCTMXMapInfo.h"
#include "engine/CCTMXObjectGroup.h"
#include "engine/CCTMXTilesetInfo.h"

using namespace engine;
using namespace enginetest;

namespace {

class CCTMXMapInfoTest : public ObjectTest {
protected:
    // The shared file utilities are purged before the base class finishes, so that nothing they
    // hold about this test's folder is carried into the next test.
    void TearDown() override {
        CCFileUtils::purgeFileUtils();
        ObjectTest::TearDown();
    }

    // Writes the text under the given name, which may include a subfolder, and parses that file.
    // Null means the map was refused, so tests check the result before using it. A name used again
    // replaces the earlier file.
    CCTMXMapInfo* read(const std::string& name, const std::string& text) {
        return CCTMXMapInfo::createWithTMXFile(folder.write(name, tmxTextBytes(text)).c_str());
    }

    // The cast is unchecked and the index goes straight to the array, so a test must know that the
    // layer exists.
    static CCTMXLayerInfo* layerAt(CCTMXMapInfo* info, unsigned int i) {
        return static_cast<CCTMXLayerInfo*>(info->getLayers()->objectAtIndex(i));
    }
    static CCTMXTilesetInfo* tilesetAt(CCTMXMapInfo* info, unsigned int i) {
        return static_cast<CCTMXTilesetInfo*>(info->getTilesets()->objectAtIndex(i));
    }
    // Copies the tiles so that they can be compared as a whole. A layer without tiles gives an
    // empty vector, which makes a comparison with real tiles fail instead of reading through null.
    static std::vector<uint32_t> tilesOf(CCTMXLayerInfo* layer) {
        if (layer->m_pTiles == nullptr) return {};
        return std::vector<uint32_t>(layer->m_pTiles, layer->m_pTiles + layer->getTileCount());
    }
    static std::string text(CCDictionary* dictionary, const char* key) {
        auto* value = dynamic_cast<CCString*>(dictionary->objectForKey(key));
        return value != nullptr ? value->getCString() : "<none>";
    }

    TempFolder folder;
};

// Six cells for a 3 x 2 layer. Two of them have flags in their top bits, so an equal result proves
// that the parser keeps the raw 32-bit values and does not strip them down to the GID.
const std::vector<uint32_t> kTiles = {1, 2, 0, 0x80000003u, 5, 0x60000004u};

TEST_F(CCTMXMapInfoTest, ReadsMapTilesetsLayersGroupsAndProperties) {
    // One map with every kind of element, where most numbers differ so that a mix-up shows. The
    // object has both a polygon and a polyline, and the polygon's points contain a double space
    // and a piece without a comma.
    std::string body =
        " <properties><property name=\"music\" value=\"calm\"/></properties>\n"
        " <tileset firstgid=\"17\" name=\"ground\" tilewidth=\"32\" tileheight=\"32\" spacing=\"2\" margin=\"1\">\n"
        "  <image source=\"art/ground.png\" width=\"64\" height=\"64\"/>\n"
        "  <tile id=\"3\"><properties><property name=\"kind\" value=\"water\"/></properties></tile>\n"
        " </tileset>\n" +
        tmxLayer("Ground", 3, 2, kTiles, "", " x=\"2\" y=\"1\"") +
        " <objectgroup name=\"stations\" x=\"1\" y=\"2\">\n"
        "  <properties><property name=\"layer\" value=\"top\"/></properties>\n"
        "  <object name=\"dock\" type=\"port\" x=\"10\" y=\"32\" width=\"20\" height=\"16\">\n"
        "   <properties><property name=\"owner\" value=\"guild\"/></properties>\n"
        "   <polygon points=\"0,0 5,-3  7\"/>\n"
        "   <polyline points=\"1,1 2,2\"/>\n"
        "  </object>\n"
        " </objectgroup>\n";
    // The map is 10 rows high but its layer only 2, so the object's y below comes out right only
    // if it is counted from the map's height.
    CCTMXMapInfo* info = read("world.tmx", tmxMap(3, 10, 32, body));
    ASSERT_NE(info, nullptr);

    EXPECT_EQ(info->getOrientation(), CCTMXOrientationOrtho);
    EXPECT_EQ(info->getMapSize().width, 3);
    EXPECT_EQ(info->getMapSize().height, 10);
    EXPECT_EQ(info->getTileSize().width, 32);
    EXPECT_EQ(text(info->getProperties(), "music"), "calm");

    ASSERT_EQ(info->getTilesets()->count(), 1u);
    CCTMXTilesetInfo* tileset = tilesetAt(info, 0);
    EXPECT_EQ(tileset->m_sName, "ground");
    EXPECT_EQ(tileset->m_uFirstGid, 17u);
    EXPECT_EQ(tileset->m_uSpacing, 2u);
    EXPECT_EQ(tileset->m_uMargin, 1u);
    // The image path is resolved against the folder of the map file.
    EXPECT_EQ(tileset->m_sSourceImage, folder.path() + "/art/ground.png");
    // Tile id 3 of a tileset starting at 17 is GID 20.
    auto* tile = dynamic_cast<CCDictionary*>(info->getTileProperties()->objectForIntKey(20));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(text(tile, "kind"), "water");

    ASSERT_EQ(info->getLayers()->count(), 1u);
    CCTMXLayerInfo* layer = layerAt(info, 0);
    EXPECT_EQ(layer->m_sName, "Ground");
    EXPECT_EQ(layer->m_tLayerSize.width, 3);
    EXPECT_EQ(layer->m_tOffset.x, 2);
    EXPECT_EQ(layer->m_tOffset.y, 1);
    EXPECT_EQ(tilesOf(layer), kTiles);

    ASSERT_EQ(info->getObjectGroups()->count(), 1u);
    auto* group = static_cast<CCTMXObjectGroup*>(info->getObjectGroups()->objectAtIndex(0));
    EXPECT_EQ(group->getGroupName(), "stations");
    // The group's offset is given in tiles and stored in pixels: 1 * 32 and 2 * 32.
    EXPECT_EQ(group->getPositionOffset().x, 32);
    EXPECT_EQ(group->getPositionOffset().y, 64);
    EXPECT_EQ(text(group->getProperties(), "layer"), "top");
    ASSERT_EQ(group->getObjects()->count(), 1u);
    auto* object = static_cast<CCDictionary*>(group->getObjects()->objectAtIndex(0));
    EXPECT_EQ(text(object, "name"), "dock");
    EXPECT_EQ(text(object, "type"), "port");
    EXPECT_EQ(text(object, "width"), "20");
    EXPECT_EQ(text(object, "gid"), "");
    // The object's own 10 plus the group's offset of 32.
    EXPECT_EQ(text(object, "x"), "42");
    // From the bottom of the map: 320 - 16 - (32 + 64).
    EXPECT_EQ(text(object, "y"), "208");
    EXPECT_EQ(text(object, "owner"), "guild");
    // The points come from the polygon alone; those of the polyline are not among them. The second
    // is 5 + 32 = 37 and -3 + 64 = 61, and the last, a lone 7, has an x of 39 but no y.
    auto* points = dynamic_cast<CCArray*>(object->objectForKey("points"));
    ASSERT_NE(points, nullptr);
    std::vector<std::string> seen;
    CCObject* item = nullptr;
    CCARRAY_FOREACH(points, item) {
        auto* point = static_cast<CCDictionary*>(item);
        seen.push_back(text(point, "x") + "," + text(point, "y"));
    }
    // Offsets added, y not flipped; an empty piece gives an empty point.
    EXPECT_EQ(seen, (std::vector<std::string>{"32,64", "37,61", "<none>,<none>", "39,<none>"}));
}

TEST_F(CCTMXMapInfoTest, ObjectYCountsFromTheBottomOfTheMap) {
    // Without a group offset the sum is 10 * 32 - 16 - 32 = 272: the distance from the map's
    // bottom to the object's lower edge.
    CCTMXMapInfo* info = read("y.tmx", tmxMap(4, 10, 32,
                                              "<objectgroup name=\"g\"><object x=\"5\" y=\"32\" height=\"16\"/>"
                                              "</objectgroup>\n"));
    ASSERT_NE(info, nullptr);
    auto* group = static_cast<CCTMXObjectGroup*>(info->getObjectGroups()->objectAtIndex(0));
    auto* object = static_cast<CCDictionary*>(group->getObjects()->objectAtIndex(0));
    EXPECT_EQ(text(object, "y"), "272");
    EXPECT_EQ(text(object, "x"), "5");
}

// The way the data is packed must not show in the result, flag bits included.
TEST_F(CCTMXMapInfoTest, EveryEncodingGivesTheSameTiles) {
    for (const char* compression : {"", "zlib", "gzip"}) {
        SCOPED_TRACE(compression);
        CCTMXMapInfo* info =
            read(std::string("enc") + compression + ".tmx", tmxMap(3, 2, 32, tmxLayer("L", 3, 2, kTiles, compression)));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(tilesOf(layerAt(info, 0)), kTiles);
    }
}

// The plain layer stands between a gzip and a zlib one, so a compression setting left over from
// the data element before it would spoil its tiles.
TEST_F(CCTMXMapInfoTest, EachDataElementKeepsItsOwnEncoding) {
    std::vector<uint32_t> other = {7, 7, 7, 7, 7, 7};
    CCTMXMapInfo* info =
        read("mixed.tmx", tmxMap(3, 2, 32,
                                 tmxLayer("packed", 3, 2, kTiles, "gzip") + tmxLayer("plain", 3, 2, other) +
                                     tmxLayer("zipped", 3, 2, kTiles, "zlib")));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(tilesOf(layerAt(info, 0)), kTiles);
    EXPECT_EQ(tilesOf(layerAt(info, 1)), other);
    EXPECT_EQ(tilesOf(layerAt(info, 2)), kTiles);
}

// CSV data is not read, but the layer stays in the list with null tiles and parsing goes on to the
// next one. Users of the layer must therefore allow for null; CCTMXTiledMap::create() gives null
// for a visible layer of this kind.
TEST_F(CCTMXMapInfoTest, DataInAnotherEncodingLeavesTheLayerWithoutTiles) {
    std::string body = "<layer name=\"csv\" width=\"2\" height=\"1\"><data encoding=\"csv\">1,2</data></layer>\n" +
                       tmxLayer("next", 3, 2, kTiles);
    CCTMXMapInfo* info = read("csv.tmx", tmxMap(3, 2, 32, body));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(layerAt(info, 0)->m_pTiles, nullptr);
    EXPECT_EQ(tilesOf(layerAt(info, 1)), kTiles);
}

TEST_F(CCTMXMapInfoTest, LayerVisibilityAndOpacity) {
    struct Case {
        const char* attributes;
        bool visible;
        int opacity;
    };
    // Only the exact text "0" hides a layer; "false" and "00" leave it visible. Opacity is scaled
    // to 255 and cut, not rounded: 0.5 * 255 = 127.5 gives 127.
    const Case cases[] = {
        {"", true, 255},
        {" visible=\"0\"", false, 255},
        {" visible=\"false\"", true, 255},
        {" visible=\"00\"", true, 255},
        {" opacity=\"0.5\"", true, 127},
        {" opacity=\"1\"", true, 255},
        {" opacity=\"0\"", true, 0},
    };
    // Gives each case a file name of its own.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        CCTMXMapInfo* info =
            read("vis" + std::to_string(n++) + ".tmx", tmxMap(3, 2, 32, tmxLayer("L", 3, 2, kTiles, "", c.attributes)));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(layerAt(info, 0)->m_bVisible, c.visible);
        EXPECT_EQ(layerAt(info, 0)->m_cOpacity, c.opacity);
    }
}

TEST_F(CCTMXMapInfoTest, ExternalTilesetTakesTheFirstGidOfTheMapElement) {
    // The external file names a first GID of its own, 5, so the test can tell which of the two
    // numbers wins.
    folder.write("ships.tsx", tmxTextBytes("<?xml version=\"1.0\"?>\n<tileset name=\"ships\" firstgid=\"5\" "
                                           "tilewidth=\"16\" tileheight=\"16\"><image source=\"ships.png\"/>"
                                           "<tile id=\"1\"><properties><property name=\"p\" value=\"v\"/>"
                                           "</properties></tile></tileset>\n"));
    folder.write("sets/more.tsx", tmxTextBytes("<tileset name=\"more\" tilewidth=\"8\" tileheight=\"8\"/>"));
    // Three cases: 33 in the map beats the file's 5, a 0 in the map lets the 5 stand, and 40
    // serves a file that names none. The third also shows that a subfolder of the map's folder may
    // be used.
    CCTMXMapInfo* info = read("ext.tmx", tmxMap(2, 2, 16,
                                                "<tileset firstgid=\"33\" source=\"ships.tsx\"/>\n"
                                                "<tileset firstgid=\"0\" source=\"ships.tsx\"/>\n"
                                                "<tileset firstgid=\"40\" source=\"sets/more.tsx\"/>\n"));
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->getTilesets()->count(), 3u);
    EXPECT_EQ(tilesetAt(info, 0)->m_uFirstGid, 33u);
    EXPECT_EQ(tilesetAt(info, 1)->m_uFirstGid, 5u);
    EXPECT_EQ(tilesetAt(info, 2)->m_uFirstGid, 40u);
    EXPECT_EQ(tilesetAt(info, 0)->m_sName, "ships");
    // Images resolve beside the map.
    EXPECT_EQ(tilesetAt(info, 0)->m_sSourceImage, folder.path() + "/ships.png");
    // Tile id 1 is filed under the map's number, 33 + 1 = 34, so the first GID has to be settled
    // before the tile's properties are stored.
    EXPECT_NE(info->getTileProperties()->objectForIntKey(34), nullptr);
}

TEST_F(CCTMXMapInfoTest, TilesetSourceOutsideTheMapFolderIsRefused) {
    folder.write("maps/inside.tsx", tmxTextBytes("<tileset name=\"in\" tilewidth=\"8\" tileheight=\"8\"/>"));
    // This file does exist and is a valid tileset, so when a source leading to it gives null, the
    // cause is its place and not its absence.
    folder.write("outside.tsx", tmxTextBytes("<tileset name=\"out\" tilewidth=\"8\" tileheight=\"8\"/>"));
    // A step to the parent, an absolute path, a path that goes down before it climbs out, the
    // parent folder itself, and a file that is not there. Checking only how the source begins
    // would let the third one through.
    const std::string sources[] = {"../outside.tsx", folder.path() + "/outside.tsx", "sub/../../outside.tsx", "..",
                                   "missing.tsx"};
    int n = 0;
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        std::string name = "maps/m" + std::to_string(n++) + ".tmx";
        EXPECT_EQ(read(name, tmxMap(2, 2, 8, "<tileset firstgid=\"1\" source=\"" + source + "\"/>\n")), nullptr);
    }
    // The counterpart: the same map with a source inside its folder loads, so the nulls above come
    // from the source and nothing else.
    EXPECT_NE(read("maps/ok.tmx", tmxMap(2, 2, 8, "<tileset firstgid=\"1\" source=\"inside.tsx\"/>\n")), nullptr);
}

// Following such a chain without noticing the repeat would never end. The loop may be direct,
// hidden behind another spelling of the same path, spread over two files, or closed by the map
// naming itself.
TEST_F(CCTMXMapInfoTest, TilesetThatIncludesItselfIsRefused) {
    folder.write("self.tsx", tmxTextBytes("<tileset firstgid=\"1\" source=\"self.tsx\"/>"));
    folder.write("dot.tsx", tmxTextBytes("<tileset firstgid=\"1\" source=\"./dot.tsx\"/>"));
    folder.write("a.tsx", tmxTextBytes("<tileset firstgid=\"1\" source=\"b.tsx\"/>"));
    folder.write("b.tsx", tmxTextBytes("<tileset firstgid=\"1\" source=\"a.tsx\"/>"));
    for (const char* source : {"self.tsx", "dot.tsx", "a.tsx", "loop.tmx"}) {
        SCOPED_TRACE(source);
        // The map must be called loop.tmx for the last source to lead back to it.
        EXPECT_EQ(
            read("loop.tmx", tmxMap(2, 2, 8, std::string("<tileset firstgid=\"1\" source=\"") + source + "\"/>\n")),
            nullptr);
    }
}

TEST_F(CCTMXMapInfoTest, TileCountMustMatchTheLayerSize) {
    // The layer has 3 * 2 = 6 cells, so these are one tile short and one too many. Either refuses
    // the whole map, whichever way the data is packed, so that the tile array always matches the
    // size the layer states.
    std::vector<uint32_t> five = {1, 2, 3, 4, 5};
    std::vector<uint32_t> seven = {1, 2, 3, 4, 5, 6, 7};
    for (const char* compression : {"", "zlib", "gzip"}) {
        SCOPED_TRACE(compression);
        EXPECT_EQ(read("short.tmx", tmxMap(3, 2, 32, tmxLayer("L", 3, 2, five, compression))), nullptr);
        EXPECT_EQ(read("long.tmx", tmxMap(3, 2, 32, tmxLayer("L", 3, 2, seven, compression))), nullptr);
    }
    // -3 * -2 is 6, just the number of tiles given, so comparing the product alone would accept
    // this layer; the sign of each side matters.
    EXPECT_EQ(read("neg.tmx", tmxMap(3, 2, 32, tmxLayer("L", -3, -2, kTiles))), nullptr);
}

TEST_F(CCTMXMapInfoTest, BrokenDataLeavesTheLayerWithoutTiles) {
    // The first layer's data does not unpack as zlib. Unlike a wrong tile count, this costs only
    // that layer its tiles, and the good layer after it is read in full.
    std::string body =
        "<layer name=\"bad\" width=\"3\" height=\"2\"><data encoding=\"base64\" "
        "compression=\"zlib\">AAAAAAAAAAAA</data></layer>\n" +
        tmxLayer("good", 3, 2, kTiles);
    CCTMXMapInfo* info = read("broken.tmx", tmxMap(3, 2, 32, body));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(layerAt(info, 0)->m_pTiles, nullptr);
    EXPECT_EQ(tilesOf(layerAt(info, 1)), kTiles);
}

TEST_F(CCTMXMapInfoTest, ElementsOutOfPlaceAreIgnored) {
    std::string body =
        "<properties><property name=\"a\" value=\"b\"/></properties>"
        "<tile id=\"1\"/><image source=\"x.png\"/><data encoding=\"base64\">AQAAAA==</data>"
        "<object x=\"1\" y=\"1\"/><polygon points=\"1,1\"/>"
        "<properties><property name=\"c\" value=\"d\"/></properties>\n";
    // The map has no tileset, layer or group, so the stray elements find nothing to belong to and
    // must be dropped without a crash. An unknown orientation does not refuse the map either.
    CCTMXMapInfo* info = read("odd.tmx", "<map width=\"1\" height=\"1\" orientation=\"diagonal\">" + body + "</map>");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getTilesets()->count(), 0u);
    EXPECT_EQ(info->getLayers()->count(), 0u);
    EXPECT_EQ(info->getObjectGroups()->count(), 0u);
    EXPECT_EQ(text(info->getProperties(), "a"), "b");
    // The end of an object element leaves later properties without an owner.
    EXPECT_EQ(text(info->getProperties(), "c"), "<none>");
}

TEST_F(CCTMXMapInfoTest, TruncatedFilesNeverReadPastTheirData) {
    std::string full = tmxMap(3, 2, 32,
                              "<tileset firstgid=\"1\" tilewidth=\"32\" tileheight=\"32\"><image source=\"a.png\"/>"
                              "</tileset>\n" +
                                  tmxLayer("L", 3, 2, kTiles, "zlib") +
                                  "<objectgroup name=\"g\"><object x=\"1\" y=\"2\"><polygon points=\"1,2 3,4\"/>"
                                  "</object></objectgroup>\n");
    // Cuts the file every 11 bytes, so the end falls inside tags, attributes and packed data
    // alike. Parsing may give null or a partial map, but a layer in it has either no tiles or all
    // six correct ones, never a few.
    for (size_t cut = 1; cut < full.size(); cut += 11) {
        SCOPED_TRACE(cut);
        CCTMXMapInfo* info = read("cut.tmx", full.substr(0, cut));
        if (info != nullptr && info->getLayers()->count() > 0) {
            CCTMXLayerInfo* layer = layerAt(info, 0);
            EXPECT_TRUE(layer->m_pTiles == nullptr || tilesOf(layer) == kTiles);
        }
    }
}

TEST_F(CCTMXMapInfoTest, MissingFileGivesNull) {
    EXPECT_EQ(CCTMXMapInfo::createWithTMXFile((folder.path() + "/nothing.tmx").c_str()), nullptr);
}

TEST(CCTMXTilesetInfoTest, RectForGIDWalksRowsOfTheImage) {
    // Filled in by hand, as a parser would leave it: the rectangle depends only on the first GID,
    // tile size, margin, spacing and image size.
    CCTMXTilesetInfo tileset;
    tileset.m_uFirstGid = 5;
    tileset.m_tTileSize = CCSize(32, 16);
    tileset.m_uMargin = 1;
    tileset.m_uSpacing = 2;
    tileset.m_tImageSize = CCSize(104, 60);  // (104 - 2 + 2) / 34 = 3 columns
    struct Case {
        unsigned int gid;
        float x, y;
    };
    // GID 12 is the tile with index 12 - 5 = 7, in column 7 % 3 = 1 and row 7 / 3 = 2. That puts
    // it at x = 1 + 34 = 35 and y = 1 + 2 * 18 = 37. The last case is GID 6 with a flag in its top
    // bit, which must be masked off before the index is worked out.
    const Case cases[] = {{5, 1, 1}, {6, 35, 1}, {7, 69, 1}, {8, 1, 19}, {12, 35, 37}, {0x80000006u, 35, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gid);
        CCRect rect = tileset.rectForGID(c.gid);
        EXPECT_EQ(rect.origin.x, c.x);
        EXPECT_EQ(rect.origin.y, c.y);
        EXPECT_EQ(rect.size.width, 32);
        EXPECT_EQ(rect.size.height, 16);
    }
    // No image yet: zero columns, every tile in the first row.
    tileset.m_tImageSize = CCSizeZero;
    // GID 7 has index 2, so x runs on to 69 in the one row. Zero columns must not be used as a
    // divisor here.
    EXPECT_EQ(tileset.rectForGID(7).origin.x, 1 + 2 * 34);
    EXPECT_EQ(tileset.rectForGID(7).origin.y, 1);
}

}  // namespace

// A screen built only from the generated resource folder (sprite buttons, a
// label in every bitmap font, a nine-slice panel, a table view and the
// starfield particle effect), rendered by the headless director and checked
// pixel by pixel. Each element is also drawn alone over the backdrop, so a
// check can tell exactly which pixels it changed. The whole screen is kept as
// a PNG in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "RenderingTestSupport.h"
#include "engine/CCFileUtils.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "platform/base/CCImage.h"
#include "platform/base/PlatformPaths.h"

#ifndef KELVARI_SCREENSHOT_DIR
#define KELVARI_SCREENSHOT_DIR "screenshots"
#endif

namespace enginetest {
namespace {

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::extension::CCScale9Sprite;
using engine::extension::CCTableView;
using engine::extension::CCTableViewCell;

constexpr int kWidth = 480;
constexpr int kHeight = 320;
constexpr int kWarmUpFrames = 120;  // frames before the screen is read

// Whole-frame read-back, rows bottom to top as GL gives them.
class Frame {
public:
    static Frame read() {
        Frame frame;
        frame.bytes_.resize(static_cast<size_t>(kWidth * kHeight * 4));
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.bytes_.data());
        return frame;
    }

    Rgba8 at(int x, int y) const {
        const size_t i = static_cast<size_t>((y * kWidth + x) * 4);
        return Rgba8{bytes_[i], bytes_[i + 1], bytes_[i + 2], 255};
    }

    // The frame as a PNG (rows top to bottom, fully opaque).
    Bytes png() const {
        Bytes rows(bytes_.size());
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const size_t from = static_cast<size_t>((y * kWidth + x) * 4);
                const size_t to = static_cast<size_t>(((kHeight - 1 - y) * kWidth + x) * 4);
                rows[to] = bytes_[from];
                rows[to + 1] = bytes_[from + 1];
                rows[to + 2] = bytes_[from + 2];
                rows[to + 3] = 255;
            }
        }
        return encodePng(kWidth, kHeight, rows);
    }

private:
    Bytes bytes_;
};

bool differs(const Rgba8& a, const Rgba8& b) {
    return std::abs(a.r - b.r) > 4 || std::abs(a.g - b.g) > 4 || std::abs(a.b - b.b) > 4;
}

// Pixels in [x0, x1) x [y0, y1) (clipped to the frame) where two frames differ.
int changedPixels(const Frame& drawn, const Frame& backdrop, int x0, int y0, int x1, int y1) {
    int changed = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, kHeight); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, kWidth); ++x) {
            changed += differs(drawn.at(x, y), backdrop.at(x, y));
        }
    }
    return changed;
}

// Changed pixels anywhere outside [x0, x1) x [y0, y1).
int changedOutside(const Frame& drawn, const Frame& backdrop, int x0, int y0, int x1, int y1) {
    return changedPixels(drawn, backdrop, 0, 0, kWidth, kHeight) - changedPixels(drawn, backdrop, x0, y0, x1, y1);
}

struct PixelBox {
    int x0, y0, x1, y1;
};

PixelBox pixelBox(const CCRect& rect) {
    return PixelBox{static_cast<int>(std::floor(rect.origin.x)), static_cast<int>(std::floor(rect.origin.y)),
                    static_cast<int>(std::ceil(rect.origin.x + rect.size.width)),
                    static_cast<int>(std::ceil(rect.origin.y + rect.size.height))};
}

// A node's rectangle in the world (its parents carry no scale or rotation).
CCRect worldBox(CCNode* node) {
    const CCPoint origin = node->convertToWorldSpace(CCPoint(0, 0));
    return CCRect(origin.x, origin.y, node->getContentSize().width, node->getContentSize().height);
}

// A generated sheet's picture, premultiplied as the texture holds it.
class SheetImage {
public:
    explicit SheetImage(const char* file) {
        const std::string path = engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(file);
        loaded_ = image_.initWithImageFile(path);
    }
    bool loaded() const { return loaded_; }

    // Texel (x, y), rows from the top of the sheet.
    Rgba8 at(int x, int y) {
        const unsigned char* p = image_.getData() + (static_cast<size_t>(y) * image_.getWidth() + x) * 4;
        return Rgba8{p[0], p[1], p[2], p[3]};
    }

    // Linear filtering between the four texels around (x, y), texel centres
    // at whole numbers, rounded as an 8-bit texture unit would.
    Rgba8 sample(float x, float y) {
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const int x1 = std::min(x0 + 1, static_cast<int>(image_.getWidth()) - 1);
        const int y1 = std::min(y0 + 1, static_cast<int>(image_.getHeight()) - 1);
        const float fx = x - x0, fy = y - y0;
        const Rgba8 a = at(x0, y0), b = at(x1, y0), c = at(x0, y1), d = at(x1, y1);
        auto mix = [fx, fy](int p, int q, int r, int s) {
            const float top = p + (q - p) * fx;
            const float bottom = r + (s - r) * fx;
            return static_cast<int>(std::lround(top + (bottom - top) * fy));
        };
        return Rgba8{mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                     mix(a.a, b.a, c.a, d.a)};
    }

private:
    engine::CCImage image_;
    bool loaded_ = false;
};

// Expects a w x h block of a sheet, drawn as one sprite of the same size with
// its lower-left corner at screen pixel (screenX, screenY), blended over the
// backdrop. Sprites sample from the first texel's centre to the last one's
// (so that neighbours in the sheet never bleed in), which spreads w - 1
// texels over w pixels; the expected pixel is that filtered sample.
// Returns the number of mismatches (the first is reported).
int expectDrawnAtSize(SheetImage& sheet, int texX, int texTop, int w, int h, int screenX, int screenY,
                      const Frame& drawn, const Frame& backdrop, const std::string& what) {
    int mismatches = 0;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const float u = texX + (i + 0.5f) / w * (w - 1);
            const float v = texTop + (h - 0.5f - j) / h * (h - 1);
            const Rgba8 texel = sheet.sample(u, v);
            const Rgba8 under = backdrop.at(screenX + i, screenY + j);
            const int keep = 255 - texel.a;
            const Rgba8 expected{texel.r + (under.r * keep + 127) / 255, texel.g + (under.g * keep + 127) / 255,
                                 texel.b + (under.b * keep + 127) / 255, 255};
            const Rgba8 actual = drawn.at(screenX + i, screenY + j);
            if (!near(actual, expected, 4)) {
                if (mismatches == 0) {
                    ADD_FAILURE() << what << ": screen pixel (" << screenX + i << ", " << screenY + j << ") is "
                                  << actual << ", the sheet gives " << expected;
                }
                ++mismatches;
            }
        }
    }
    return mismatches;
}

// The market list: a nine-slice row background, a name and a price per row.
class MarketRows : public engine::extension::CCTableViewDataSource {
public:
    static constexpr int kNameTag = 1;
    static constexpr int kPriceTag = 2;

    CCSize cellSizeForTable(CCTableView*) override { return CCSize(220, 34); }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return static_cast<unsigned int>(goods.size()); }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override {
        CCTableViewCell* cell = table->dequeueCell();
        if (cell == nullptr) {
            cell = CCTableViewCell::create();
        }
        cell->removeAllChildren();
        CCScale9Sprite* background =
            CCScale9Sprite::createWithSpriteFrameNameAndInsets("textarea_bg2.png", CCRect(12, 12, 40, 40));
        if (background != nullptr) {
            background->setAnchorPoint(CCPoint(0, 0));
            background->setPosition(CCPoint(0, 2));
            background->setContentSize(CCSize(220, 30));
            cell->addChild(background, 0, 0);
        }
        addLabel(cell, goods[idx].first, "fonts/kvx_body_small_white.fnt", CCPoint(0, 0.5f), CCPoint(10, 17), kNameTag);
        addLabel(cell, goods[idx].second, "fonts/font_kvx_numbers_bold.fnt", CCPoint(1, 0.5f), CCPoint(210, 17),
                 kPriceTag);
        return cell;
    }

    std::vector<std::pair<const char*, const char*>> goods = {
        {"Water", "12"},     {"Ore", "48"},       {"Grain", "20"},    {"Alloys", "95"},
        {"Medicine", "140"}, {"Luxuries", "310"}, {"Weapons", "220"}, {"Fuel cells", "35"}};

private:
    static void addLabel(CCNode* cell, const char* text, const char* font, const CCPoint& anchor,
                         const CCPoint& position, int tag) {
        CCLabelBMFont* label = CCLabelBMFont::create(text, font);
        if (label == nullptr) {
            ADD_FAILURE() << "font " << font << " did not load";
            return;
        }
        label->setAnchorPoint(anchor);
        label->setPosition(position);
        cell->addChild(label, 1, tag);
    }
};

// One label of the screen, in a font of its own.
struct FontSample {
    const char* font;
    const char* text;
    float x, y;     // position of the anchor
    float anchorX;  // 0 left-aligned, 1 right-aligned
};

const std::vector<FontSample>& fontSamples() {
    static const std::vector<FontSample> samples = {
        {"fonts/font_kvx_modal_title.fnt", "Kelvari Charter", 10, 300, 0},
        {"fonts/font_kvx_yellow.fnt", "4520 cr", 470, 300, 1},
        {"fonts/kvx_body_yellow.fnt", "Status", 20, 258, 0},
        {"fonts/kvx_font_body.fnt", "Hull", 20, 230, 0},
        {"fonts/font_kvx_numbers_bold.fnt", "92", 216, 230, 1},
        {"fonts/kvx_body_small_white.fnt", "Shields", 20, 204, 0},
        {"fonts/font_kvx_numbers_red.fnt", "-15", 216, 204, 1},
        {"fonts/kvx_body_small_blue.fnt", "Fuel", 20, 178, 0},
        {"fonts/font_kvx_white.fnt", "Full", 216, 178, 1},
        {"fonts/font_body_gold.fnt", "Bounty", 20, 152, 0},
        {"fonts/font_kvx_body_small_gold.fnt", "+250", 216, 152, 1},
        {"fonts/font_body_red.fnt", "Wanted", 20, 126, 0},
        {"fonts/kvx_font_body_italics.fnt", "Docked", 216, 126, 1},
        {"fonts/font_kvx_body_gray.fnt", "Idle crew", 20, 100, 0},
        {"fonts/font_kvx_italics4.fnt", "Rumours", 216, 100, 1},
        {"fonts/font_kvx_table4_title.fnt", "Market", 250, 258, 0},
    };
    return samples;
}

// Where the pieces of the screen go (GL points, origin bottom left).
constexpr float kPanelX = 8, kPanelY = 80, kPanelW = 222, kPanelH = 196;
constexpr float kTableX = 246, kTableY = 80, kTableW = 226, kTableH = 160;
constexpr int kStarsX = 305, kStarsY = 296;             // in the header, between the title and the credits
const CCRect kPanelInsets(16, 16, 200 - 32, 120 - 32);  // of the 200 x 120 "ui_table1.png"

struct ButtonCase {
    const char* frame;  // the normal image; "_pressed" is the selected one
    float x, y;         // lower-left corner
};

const std::vector<ButtonCase>& buttonCases() {
    static const std::vector<ButtonCase> cases = {
        {"btn_music", 8, 8},
        {"btn_sfx", 80, 8},
        {"btn_floating_back", 152, 8},
        {"btn_newgame_select", 252, 12},
    };
    return cases;
}

class GeneratedAssetsSceneTest : public RenderingTest {
protected:
    void SetUp() override {
        RenderingTest::SetUp();
        ASSERT_NE(std::getenv("KELVARI_RESOURCES"), nullptr)
            << "KELVARI_RESOURCES must name the generated resource folder (CTest sets it)";
        std::srand(20261214);  // the particle variation repeats from run to run
    }

    // The scene: backdrop, starfield, panel, labels, table and buttons.
    void buildScene() {
        engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
        frames->addSpriteFramesWithFile("sheets/buttons.plist");
        frames->addSpriteFramesWithFile("sheets/initial.plist");

        engine::CCScene* scene = engine::CCScene::create();
        engine::CCLayer* screen = engine::CCLayer::create();
        scene->addChild(screen, 0, 0);

        backdrop = engine::CCSprite::create("tiles/Spacebox_1.jpg");
        ASSERT_NE(backdrop, nullptr) << "tiles/Spacebox_1.jpg";
        backdrop->setScale(static_cast<float>(kWidth) / backdrop->getContentSize().width);
        backdrop->setPosition(CCPoint(kWidth / 2.0f, kHeight / 2.0f));
        screen->addChild(backdrop, 0, 0);

        starfield = engine::CCParticleSystemQuad::create("peffs/peff_kickstarter_starfield.plist");
        ASSERT_NE(starfield, nullptr) << "peffs/peff_kickstarter_starfield.plist";
        starfield->setPosition(CCPoint(kStarsX, kStarsY));
        screen->addChild(starfield, 1, 0);

        panel = CCScale9Sprite::createWithSpriteFrameNameAndInsets("ui_table1.png", kPanelInsets);
        ASSERT_NE(panel, nullptr) << "ui_table1.png";
        panel->setAnchorPoint(CCPoint(0, 0));
        panel->setPosition(CCPoint(kPanelX, kPanelY));
        panel->setContentSize(CCSize(kPanelW, kPanelH));
        screen->addChild(panel, 2, 0);

        for (const FontSample& sample : fontSamples()) {
            CCLabelBMFont* label = CCLabelBMFont::create(sample.text, sample.font);
            ASSERT_NE(label, nullptr) << sample.font;
            label->setAnchorPoint(CCPoint(sample.anchorX, 0.5f));
            label->setPosition(CCPoint(sample.x, sample.y));
            screen->addChild(label, 3, 0);
            labels.push_back(label);
        }

        table = CCTableView::create(&market, CCSize(kTableW, kTableH));
        table->setPosition(CCPoint(kTableX, kTableY));
        table->setVerticalFillOrder(engine::extension::kCCTableViewFillTopDown);
        table->reloadData();
        screen->addChild(table, 2, 0);

        menu = engine::CCMenu::createWithArray(nullptr);
        menu->setPosition(CCPoint(0, 0));
        for (const ButtonCase& button : buttonCases()) {
            const std::string name = button.frame;
            engine::CCSprite* normal = engine::CCSprite::createWithSpriteFrameName((name + "_normal.png").c_str());
            engine::CCSprite* pressed = engine::CCSprite::createWithSpriteFrameName((name + "_pressed.png").c_str());
            ASSERT_NE(normal, nullptr) << button.frame;
            ASSERT_NE(pressed, nullptr) << button.frame;
            engine::CCMenuItemSprite* item =
                engine::CCMenuItemSprite::create(normal, pressed, nullptr, nullptr, nullptr);
            item->setAnchorPoint(CCPoint(0, 0));
            item->setPosition(CCPoint(button.x, button.y));
            menu->addChild(item, 0, 0);
            buttons.push_back(normal);
        }
        screen->addChild(menu, 4, 0);

        director->setProjection(engine::kCCDirectorProjection2D);
        director->runWithScene(scene);
    }

    std::vector<CCNode*> elements() {
        std::vector<CCNode*> all = {starfield, panel, table, menu};
        all.insert(all.end(), labels.begin(), labels.end());
        return all;
    }

    // Draws one frame with only the backdrop and the given nodes on view.
    Frame drawOnly(const std::vector<CCNode*>& shown) {
        for (CCNode* node : elements()) {
            node->setVisible(false);
        }
        for (CCNode* node : shown) {
            node->setVisible(true);
        }
        frame();
        return Frame::read();
    }

    static void writeScreenshot(const Frame& screen) {
        const std::string folder = KELVARI_SCREENSHOT_DIR;
        ASSERT_TRUE(platform::PlatformPaths::makeDirectories(folder)) << folder;
        const std::string path = folder + "/generated_assets_scene.png";
        const Bytes png = screen.png();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        ASSERT_TRUE(out.good()) << path;
    }

    engine::CCSprite* backdrop = nullptr;
    engine::CCParticleSystemQuad* starfield = nullptr;
    CCScale9Sprite* panel = nullptr;
    std::vector<CCLabelBMFont*> labels;
    CCTableView* table = nullptr;
    engine::CCMenu* menu = nullptr;
    std::vector<engine::CCSprite*> buttons;  // normal images, in buttonCases order
    MarketRows market;
};

TEST_F(GeneratedAssetsSceneTest, ScreenOfGeneratedAssetsDrawsEveryElementWhereItBelongs) {
    RenderTarget target(kWidth, kHeight);
    ASSERT_TRUE(target.complete());
    buildScene();
    if (HasFatalFailure()) return;

    // Two seconds of the starfield, then the whole screen.
    frames(kWarmUpFrames);
    const Frame screen = Frame::read();
    writeScreenshot(screen);
    const Frame backdropOnly = drawOnly({});

    // Starfield: after two seconds stars are lit around the emitter, and
    // none is further than the fastest star can travel.
    {
        const Frame alone = drawOnly({starfield});
        const int cx = kStarsX, cy = kStarsY;
        // The fastest star (speed 26, radial acceleration 18 outwards) over
        // the frames so far, plus the source spread and half the largest star.
        const float t = (kWarmUpFrames + 2) / 60.0f;
        const int reach = static_cast<int>(std::ceil(26 * t + 0.5f * 18 * t * t)) + 12 + 5;
        EXPECT_GT(changedPixels(alone, backdropOnly, cx - reach, cy - reach, cx + reach, cy + reach), 40);
        EXPECT_EQ(changedOutside(alone, backdropOnly, cx - reach, cy - reach, cx + reach, cy + reach), 0);
        EXPECT_GT(starfield->getParticleCount(), 40u);
    }

    // Buttons: every pixel is the sheet's frame drawn at its own size over
    // the backdrop, so the opaque centre is the sheet's fill colour.
    SheetImage buttonSheet("sheets/buttons.png");
    ASSERT_TRUE(buttonSheet.loaded());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ButtonCase& button = buttonCases()[i];
        const CCRect rect = buttons[i]->displayFrame()->getRectInPixels();
        const int w = static_cast<int>(rect.size.width);
        const int h = static_cast<int>(rect.size.height);
        const int texX = static_cast<int>(rect.origin.x), texTop = static_cast<int>(rect.origin.y);
        const Rgba8 centre = buttonSheet.at(texX + w / 2, texTop + h / 2);
        EXPECT_EQ(centre.a, 255) << button.frame << ": a button's body is opaque at its centre";
        EXPECT_EQ(expectDrawnAtSize(buttonSheet, texX, texTop, w, h, static_cast<int>(button.x),
                                    static_cast<int>(button.y), screen, backdropOnly, button.frame),
                  0);
    }

    // Labels: each font inks its own box and nothing further than its
    // outline and shadow can reach.
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(fontSamples()[i].font);
        const Frame alone = drawOnly({labels[i]});
        const PixelBox box = pixelBox(worldBox(labels[i]));
        const int area = (box.x1 - box.x0) * (box.y1 - box.y0);
        const int inked = changedPixels(alone, backdropOnly, box.x0, box.y0, box.x1, box.y1);
        EXPECT_GT(inked, area / 10) << "too little ink in the label's box";
        EXPECT_LT(inked, area * 9 / 10) << "the label fills its box like a block";
        EXPECT_EQ(changedOutside(alone, backdropOnly, box.x0 - 4, box.y0 - 4, box.x1 + 4, box.y1 + 4), 0)
            << "ink far outside the label's box";
    }

    // Nine-slice panel: the four corners keep the sheet's pixels at their
    // size, the stretched middle is panel fill, and nothing spills out.
    {
        SheetImage initialSheet("sheets/initial.png");
        ASSERT_TRUE(initialSheet.loaded());
        const Frame alone = drawOnly({panel});
        const CCRect source =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("ui_table1.png")->getRectInPixels();
        const int sx = static_cast<int>(source.origin.x), sy = static_cast<int>(source.origin.y);
        const int sw = static_cast<int>(source.size.width), sh = static_cast<int>(source.size.height);
        const int left = static_cast<int>(kPanelInsets.origin.x);
        const int bottom = sh - static_cast<int>(kPanelInsets.origin.y + kPanelInsets.size.height);
        const int right = sw - static_cast<int>(kPanelInsets.origin.x + kPanelInsets.size.width);
        const int top = static_cast<int>(kPanelInsets.origin.y);
        const int px = static_cast<int>(kPanelX), py = static_cast<int>(kPanelY);
        const int pw = static_cast<int>(kPanelW), ph = static_cast<int>(kPanelH);
        EXPECT_EQ(expectDrawnAtSize(initialSheet, sx, sy, left, top, px, py + ph - top, alone, backdropOnly,
                                    "top-left corner"),
                  0);
        EXPECT_EQ(expectDrawnAtSize(initialSheet, sx + sw - right, sy, right, top, px + pw - right, py + ph - top,
                                    alone, backdropOnly, "top-right corner"),
                  0);
        EXPECT_EQ(expectDrawnAtSize(initialSheet, sx, sy + sh - bottom, left, bottom, px, py, alone, backdropOnly,
                                    "bottom-left corner"),
                  0);
        EXPECT_EQ(expectDrawnAtSize(initialSheet, sx + sw - right, sy + sh - bottom, right, bottom, px + pw - right, py,
                                    alone, backdropOnly, "bottom-right corner"),
                  0);
        const Rgba8 fill = initialSheet.at(sx + sw / 2, sy + sh / 2);
        EXPECT_TRUE(near(alone.at(px + pw / 2, py + ph / 2), Rgba8{fill.r, fill.g, fill.b, 255}, 12))
            << alone.at(px + pw / 2, py + ph / 2) << " against the sheet's " << fill;
        EXPECT_EQ(changedOutside(alone, backdropOnly, px, py, px + pw, py + ph), 0);
    }

    // Table view: every row on view shows its name and price, and rows
    // below the view are clipped away.
    {
        const Frame alone = drawOnly({table});
        const PixelBox view = pixelBox(table->getViewRect());
        EXPECT_EQ(changedOutside(alone, backdropOnly, view.x0, view.y0, view.x1, view.y1), 0);
        unsigned int labelsSeen = 0;
        for (unsigned int row = 0; row < market.goods.size(); ++row) {
            CCTableViewCell* cell = table->cellAtIndex(row);
            if (cell == nullptr) continue;
            for (int tag : {MarketRows::kNameTag, MarketRows::kPriceTag}) {
                CCNode* label = cell->getChildByTag(tag);
                ASSERT_NE(label, nullptr);
                const PixelBox box = pixelBox(worldBox(label));
                if (box.y0 < view.y0 || box.y1 > view.y1) continue;  // cut by the view's edge
                int bright = 0;
                for (int y = box.y0; y < box.y1; ++y) {
                    for (int x = box.x0; x < box.x1; ++x) {
                        const Rgba8 p = alone.at(x, y);
                        bright += p.r > 170 && p.g > 170 && p.b > 170;
                    }
                }
                EXPECT_GT(bright, 10) << "row " << row << " (" << market.goods[row].first << ") tag " << tag;
                ++labelsSeen;
            }
        }
        EXPECT_EQ(labelsSeen, 8u) << "four whole rows fit the view";
        EXPECT_NE(table->cellAtIndex(4), nullptr) << "the row cut by the view's edge";
        EXPECT_EQ(table->cellAtIndex(5), nullptr) << "the first row wholly below the view";
    }
}

}  // namespace
}  // namespace enginetest

#include "engine/layoutcheck/LayoutCheck.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/CCActionManager.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayerColor.h"
#include "engine/CCMatrixStack.h"
#include "engine/CCMenuItem.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/CCTouchReach.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "engine/layoutcheck/DrawnFrame.h"
#include "engine/layoutcheck/KnownLayoutFaults.h"
#include "engine/layoutcheck/MapEdges.h"
#include "engine/layoutcheck/OffscreenPicture.h"
#include "engine/layoutcheck/TapReach.h"
#include "engine/layoutcheck/TextContrast.h"

namespace layoutcheck {

engine::CCRect worldBox(engine::CCNode* node) {
    const engine::CCSize& size = node->getContentSize();
    return engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, size.width, size.height),
                                              node->nodeToWorldTransform());
}

namespace {

using engine::CCNode;
using engine::CCPoint;
using engine::CCRect;

// Points a label may move and still be the shadow of a label of the same text.
constexpr float kLayoutCheckShadowOffset = 4;
// Points apart at which a label's repeat of another's text is drawn on it.
constexpr float kLayoutCheckRepeatOffset = 2;
// Points a label may reach past a clipping view's side before it is cut:
// a letter that leans past its pen ("A", "T") and the fading outline
// around it (up to three points) may go; a lost bracket reaches further.
constexpr float kLayoutCheckSideSlack = 3.5f;
// At a line's start an italic capital ("J") sets its stroke up to five points
// before the pen, left of where the line starts, and is not cut there.
constexpr float kLayoutCheckLeanSlack = 6.0f;
// Points of content past the view below which a scroll view does not scroll.
constexpr float kLayoutCheckScrollSlack = 0.5f;

bool isEmpty(const CCRect& r) {
    return r.size.width <= 0 || r.size.height <= 0;
}

CCRect unite(const CCRect& a, const CCRect& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const float x0 = std::min(a.getMinX(), b.getMinX());
    const float y0 = std::min(a.getMinY(), b.getMinY());
    const float x1 = std::max(a.getMaxX(), b.getMaxX());
    const float y1 = std::max(a.getMaxY(), b.getMaxY());
    return CCRect(x0, y0, x1 - x0, y1 - y0);
}

CCRect intersect(const CCRect& a, const CCRect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX());
    const float y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y1 = std::min(a.getMaxY(), b.getMaxY());
    if (x1 <= x0 || y1 <= y0) return CCRect();
    return CCRect(x0, y0, x1 - x0, y1 - y0);
}

// The ink of a label: the union of its drawn glyphs.
CCRect inkBox(engine::CCLabelBMFont* label) {
    CCRect ink;
    engine::CCArray* glyphs = label->getChildren();
    for (unsigned int i = 0; glyphs != nullptr && i < glyphs->count(); ++i) {
        auto* glyph = dynamic_cast<engine::CCSprite*>(glyphs->objectAtIndex(i));
        if (glyph == nullptr || !glyph->isVisible()) continue;
        const engine::CCSize& size = glyph->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;
        ink = unite(ink, worldBox(glyph));
    }
    return ink;
}

// Whether a scroll view lets the player bring what lies past its sides
// (horizontal) or its top and bottom (vertical) into view: its direction
// allows it and its content is larger than the view that way.
bool scrollsAlong(engine::extension::CCScrollView& scroll, bool horizontal) {
    const engine::extension::CCScrollViewDirection along = horizontal
                                                               ? engine::extension::kCCScrollViewDirectionHorizontal
                                                               : engine::extension::kCCScrollViewDirectionVertical;
    const engine::extension::CCScrollViewDirection direction = scroll.getDirection();
    if (direction != along && direction != engine::extension::kCCScrollViewDirectionBoth) return false;
    const engine::CCPoint least = scroll.minContainerOffset();
    return (horizontal ? least.x : least.y) < -kLayoutCheckScrollSlack;
}

// Whether the clipping view cuts box at a side no scrolling brings into
// view (a list cuts its rows only where it scrolls).
bool cutAtFixedSide(engine::extension::CCScrollView& scroll, const CCRect& view, const CCRect& box) {
    if (!scroll.isClippingToBounds()) return false;
    const bool acrossX = box.getMinX() < view.getMinX() - kLayoutCheckLeanSlack ||
                         box.getMaxX() > view.getMaxX() + kLayoutCheckSideSlack;
    const bool acrossY = box.getMinY() < view.getMinY() - kLayoutCheckSideSlack ||
                         box.getMaxY() > view.getMaxY() + kLayoutCheckSideSlack;
    return (acrossX && !scrollsAlong(scroll, true)) || (acrossY && !scrollsAlong(scroll, false));
}

// The panel, button or row that holds node, nearest first; clips box to the
// scroll views on the way up, and to the window inside a tile map (a map
// pans: what lies past the window's edge is only not shown yet). False
// when that hides it entirely.
bool placeInAncestors(CCNode* node, const CCRect& window, PlacedLabel& placed) {
    for (CCNode* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (dynamic_cast<engine::CCTMXTiledMap*>(up) != nullptr) {
            placed.box = intersect(placed.box, window);
            if (isEmpty(placed.box)) return false;
        }
        if (auto* scroll = dynamic_cast<engine::extension::CCScrollView*>(up)) {
            const engine::CCSize& view = scroll->getViewSize();
            const CCRect viewBox = engine::CCRectApplyAffineTransform(CCRect(0, 0, view.width, view.height),
                                                                      scroll->nodeToWorldTransform());
            if (isEmpty(placed.cutBy) && cutAtFixedSide(*scroll, viewBox, placed.box)) {
                placed.cutBy = viewBox;
                placed.uncut = placed.box;
            }
            placed.box = intersect(placed.box, viewBox);
            if (isEmpty(placed.box)) return false;
        }
        if (!placed.containerKind.empty()) continue;
        const char* kind = nullptr;
        if (dynamic_cast<engine::CCMenuItem*>(up) != nullptr)
            kind = "button";
        else if (dynamic_cast<engine::extension::CCScale9Sprite*>(up) != nullptr)
            kind = "panel";
        else if (dynamic_cast<engine::extension::CCTableViewCell*>(up) != nullptr)
            kind = "row";
        if (kind == nullptr) continue;
        const CCRect box = worldBox(up);
        if (isEmpty(box)) continue;  // a holder without a size bounds nothing
        placed.container = box;
        placed.containerKind = kind;
    }
    return true;
}

void collect(CCNode* node, const CCRect& window, std::vector<PlacedLabel>& labels) {
    if (node == nullptr || !node->isVisible()) return;
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(node)) {
        const char* text = label->getString();
        if (text == nullptr || *text == '\0' || label->getDisplayedOpacity() == 0) return;
        PlacedLabel placed;
        placed.text = text;
        placed.node = label;
        placed.box = inkBox(label);
        if (!isEmpty(placed.box) && placeInAncestors(label, window, placed)) labels.push_back(placed);
        return;  // a label's children are its glyphs
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collect(static_cast<CCNode*>(children->objectAtIndex(i)), window, labels);
    }
}

std::string describe(const CCRect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "[%.0f,%.0f %.0fx%.0f]", r.origin.x, r.origin.y, r.size.width, r.size.height);
    return text;
}

std::string describe(const PlacedLabel& label) {
    return "\"" + label.text + "\" " + describe(label.box);
}

// Whether inner lies inside outer, give or take tolerance points.
bool inside(const CCRect& inner, const CCRect& outer, float tolerance) {
    return inner.getMinX() >= outer.getMinX() - tolerance && inner.getMinY() >= outer.getMinY() - tolerance &&
           inner.getMaxX() <= outer.getMaxX() + tolerance && inner.getMaxY() <= outer.getMaxY() + tolerance;
}

bool overlap(const CCRect& a, const CCRect& b, float tolerance) {
    const CCRect common = intersect(a, b);
    return common.size.width > tolerance && common.size.height > tolerance;
}

bool isShadowPair(const PlacedLabel& a, const PlacedLabel& b) {
    return a.text == b.text && std::fabs(a.box.origin.x - b.box.origin.x) <= kLayoutCheckShadowOffset &&
           std::fabs(a.box.origin.y - b.box.origin.y) <= kLayoutCheckShadowOffset;
}

// A label that repeats another's text from the same start and stands on the
// same line (a typed caption's cursor, which carries the typed part): their
// shared letters fall on each other, so the two read as one line.
bool isRepeatPair(const PlacedLabel& a, const PlacedLabel& b) {
    const PlacedLabel& longer = a.text.size() >= b.text.size() ? a : b;
    const PlacedLabel& shorter = &longer == &a ? b : a;
    return !shorter.text.empty() && longer.text.compare(0, shorter.text.size(), shorter.text) == 0 &&
           std::fabs(a.box.getMinX() - b.box.getMinX()) <= kLayoutCheckRepeatOffset &&
           std::fabs(a.box.getMaxY() - b.box.getMaxY()) <= kLayoutCheckRepeatOffset;
}

// Channel difference and pixel count below which leaving a label out
// changes nothing a player could see.
constexpr int kLayoutCheckInkDifference = 12;
constexpr int kLayoutCheckInkPixels = 3;
// Points around the meeting of two labels' boxes in which both must show.
constexpr float kLayoutCheckNearMargin = 6;

// Where the window's points fall in the pixels a frame is drawn in: the
// view's pixels per point, the corner its viewport starts at and the size
// of the whole frame. Without a view a point is a pixel.
struct DrawnPixels {
    float scaleX = 1;
    float scaleY = 1;
    CCPoint corner;
    int width = 0;
    int height = 0;

    int column(float x) const { return static_cast<int>(std::floor(x * scaleX + corner.x)); }
    int row(float y) const { return static_cast<int>(std::floor(y * scaleY + corner.y)); }
    int columnPast(float x) const { return static_cast<int>(std::ceil(x * scaleX + corner.x)); }
    int rowPast(float y) const { return static_cast<int>(std::ceil(y * scaleY + corner.y)); }
};

// The whole pixels a box (points) takes in a frame's pixels, within the
// frame: columns x0 up to x1 and rows y0 up to y1, x1 and y1 past the last.
struct PixelPart {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    PixelPart(const DrawnPixels& drawn, const CCRect& box)
        : x0(std::max(0, drawn.column(box.getMinX()))),
          y0(std::max(0, drawn.row(box.getMinY()))),
          x1(std::min(drawn.width, drawn.columnPast(box.getMaxX()))),
          y1(std::min(drawn.height, drawn.rowPast(box.getMaxY()))) {}
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool operator<(const PixelPart& other) const {
        return std::tie(x0, y0, x1, y1) < std::tie(other.x0, other.y0, other.x1, other.y1);
    }
};

DrawnPixels drawnPixels(const CCRect& window) {
    DrawnPixels drawn;
    engine::CCEGLViewProtocol* view = engine::CCDirector::sharedDirector()->getOpenGLView();
    if (view == nullptr || view->getFrameSize().width <= 0 || view->getFrameSize().height <= 0) {
        drawn.width = static_cast<int>(window.size.width);
        drawn.height = static_cast<int>(window.size.height);
        return drawn;
    }
    drawn.scaleX = view->getScaleX();
    drawn.scaleY = view->getScaleY();
    drawn.corner = view->getViewPortRect().origin;
    drawn.width = static_cast<int>(std::lround(view->getFrameSize().width));
    drawn.height = static_cast<int>(std::lround(view->getFrameSize().height));
    return drawn;
}

// The tree under top as it stands, drawn without a frame passing into a
// picture of the frame's pixels, through the view's own viewport; false
// when nothing can be drawn.
bool drawTree(CCNode* top, const DrawnPixels& drawn, std::vector<unsigned char>& pixels) {
    return drawOffscreenPicture(
        drawn.width, drawn.height,
        [top] {
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            engine::kmGLPushMatrix();
            top->visit();
            engine::kmGLPopMatrix();
        },
        pixels);
}

// The same drawing within one part of the frame's pixels only, into a
// target of the frame's size, read into a picture of that part: a
// fragment's colour does not hang on the others, so each of its pixels is
// the one the whole drawing gives. A scroll view drawn in it clips to the
// overlap of its own window and the part.
bool drawTreePart(CCNode* top, OffscreenTarget& target, const PixelPart& part, std::vector<unsigned char>& pixels) {
    return target.drawPart(
        part.x0, part.y0, part.width(), part.height(),
        [top, &part] {
            glEnable(GL_SCISSOR_TEST);
            glScissor(part.x0, part.y0, part.width(), part.height());
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            engine::kmGLPushMatrix();
            top->visit();
            engine::kmGLPopMatrix();
            glDisable(GL_SCISSOR_TEST);
        },
        pixels);
}

// What a player sees of the labels: the tree drawn as the frame draws it,
// once whole and, for each label and box asked about, once more within the
// box with that label left out. A label none of whose pixels change lies
// hidden under what is drawn over it (a covering panel, a screen over the
// map). Where nothing can be drawn every label counts as seen.
class LayoutCheckSight {
public:
    // asDrawn, when given, is a picture of the frame drawn just before: read
    // as the tree drawn whole where it still draws the same (drawsAsNow).
    LayoutCheckSight(CCNode* root, const CCRect& window, const DrawnFrame* asDrawn = nullptr)
        : top_(root), drawn_(drawnPixels(window)) {
        while (top_ != nullptr && top_->getParent() != nullptr) top_ = top_->getParent();
        ready_ = top_ != nullptr && drawn_.width > 0 && drawn_.height > 0 && drawWhole(asDrawn) && !blank(whole_);
    }

    // Whether any of the label's ink inside box shows.
    bool seen(CCNode* label, const CCRect& box) { return shownPixels(label, box) >= kLayoutCheckInkPixels; }

    // The length of a side's strip (box) in the drawn frame's pixels: the
    // longer of its width and its height.
    int pixelsAlong(const CCRect& box) const {
        const PixelPart part(drawn_, box);
        return part.empty() ? 0 : std::max(part.width(), part.height());
    }

    // The whole pixels, at least one, that this many points take across.
    int pixelsFor(float points) const {
        return std::max(1, static_cast<int>(std::lround(points * std::min(drawn_.scaleX, drawn_.scaleY))));
    }

    // Draws these labels alone, each where it stands, on one clear picture
    // of the frame (what aloneAndWhole reads); false where nothing can be
    // drawn.
    bool drawAlone(const std::vector<CCNode*>& labels) {
        alone_.clear();
        if (!ready_) return false;
        if (parts_ == nullptr) parts_ = std::make_unique<OffscreenTarget>(drawn_.width, drawn_.height);
        const bool drawn = parts_->drawPart(
            0, 0, drawn_.width, drawn_.height,
            [&labels] {
                glDisable(GL_SCISSOR_TEST);
                // Cleared see-through, then the window's clear colour given
                // back: the frames after the check clear as before.
                GLfloat kept[4];
                glGetFloatv(GL_COLOR_CLEAR_VALUE, kept);
                glClearColor(0, 0, 0, 0);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                glClearColor(kept[0], kept[1], kept[2], kept[3]);
                for (CCNode* label : labels) {
                    engine::kmGLPushMatrix();
                    label->transformAncestors();
                    label->visit();
                    engine::kmGLPopMatrix();
                }
            },
            alone_);
        if (!drawn) alone_.clear();
        return drawn;
    }

    // The labels drawn alone (drawAlone) and the tree as drawn, within the
    // whole pixels of box (each RGBA, rows bottom up, width pixels a row);
    // false where nothing was drawn.
    bool aloneAndWhole(const CCRect& box, std::vector<unsigned char>& alone, std::vector<unsigned char>& whole,
                       int& width) const {
        const PixelPart part(drawn_, box);
        if (!ready_ || alone_.empty() || part.empty()) return false;
        width = part.width();
        alone.clear();
        whole.clear();
        for (int y = part.y0; y < part.y1; ++y) {
            const size_t from =
                (static_cast<size_t>(y) * static_cast<size_t>(drawn_.width) + static_cast<size_t>(part.x0)) * 4;
            const size_t to = from + static_cast<size_t>(part.width()) * 4;
            alone.insert(alone.end(), alone_.begin() + static_cast<std::ptrdiff_t>(from),
                         alone_.begin() + static_cast<std::ptrdiff_t>(to));
            whole.insert(whole.end(), whole_.begin() + static_cast<std::ptrdiff_t>(from),
                         whole_.begin() + static_cast<std::ptrdiff_t>(to));
        }
        return true;
    }

    // The pixels inside box that change when the node is left out; more
    // than box holds where nothing can be drawn (all of it counts as seen).
    int shownPixels(CCNode* label, const CCRect& box) {
        const int all = static_cast<int>(std::max(box.size.width * box.size.height, 0.0f)) + kLayoutCheckInkPixels;
        if (!ready_ || label == nullptr) return all;
        const PixelPart part(drawn_, box);
        if (part.empty()) return 0;
        const auto asked = std::make_pair(label, part);
        auto known = changed_.find(asked);
        if (known == changed_.end()) {
            std::vector<unsigned char> pixels;
            label->setVisible(false);
            if (parts_ == nullptr) parts_ = std::make_unique<OffscreenTarget>(drawn_.width, drawn_.height);
            const bool drawn = drawTreePart(top_, *parts_, part, pixels);
            label->setVisible(true);
            if (!drawn) return all;
            known = changed_.emplace(asked, changedPixels(pixels, part)).first;
        }
        return known->second;
    }

private:
    bool draw(std::vector<unsigned char>& pixels) const { return drawTree(top_, drawn_, pixels); }

    // The tree drawn whole into whole_: the frame's picture where it is
    // one of the tree as it stands, in the running scene, drawn as now.
    bool drawWhole(const DrawnFrame* asDrawn) {
        const bool same = asDrawn != nullptr && top_ == engine::CCDirector::sharedDirector()->getRunningScene() &&
                          drawsAsNow(*asDrawn, drawn_.width, drawn_.height);
        if (!same) return draw(whole_);
        whole_ = asDrawn->pixels;
        return true;
    }

    // A picture of one colour: nothing was drawn.
    static bool blank(const std::vector<unsigned char>& pixels) {
        for (size_t i = 4; i < pixels.size(); ++i) {
            if (pixels[i] != pixels[i % 4]) return false;
        }
        return true;
    }

    // The pixels of part that differ between the whole picture and other,
    // a picture of that part alone.
    int changedPixels(const std::vector<unsigned char>& other, const PixelPart& part) const {
        int changed = 0;
        for (int y = part.y0; y < part.y1; ++y) {
            for (int x = part.x0; x < part.x1; ++x) {
                const size_t at =
                    (static_cast<size_t>(y) * static_cast<size_t>(drawn_.width) + static_cast<size_t>(x)) * 4;
                const size_t in = (static_cast<size_t>(y - part.y0) * static_cast<size_t>(part.width()) +
                                   static_cast<size_t>(x - part.x0)) *
                                  4;
                for (size_t c = 0; c < 3; ++c) {
                    if (std::abs(whole_[at + c] - other[in + c]) > kLayoutCheckInkDifference) {
                        ++changed;
                        break;
                    }
                }
            }
        }
        return changed;
    }

    CCNode* top_;
    DrawnPixels drawn_;
    bool ready_ = false;
    std::vector<unsigned char> whole_;                      // the tree drawn whole
    std::map<std::pair<CCNode*, PixelPart>, int> changed_;  // a label's changed pixels in a part
    std::unique_ptr<OffscreenTarget> parts_;                // where the parts are drawn; made when first asked
    std::vector<unsigned char> alone_;                      // the labels drawn alone (drawAlone)
};

// One sight for every check of a moment, drawn the first time one asks:
// the checks of layoutFaults look at the same tree as it stands, so the
// tree is drawn whole once and each label left out once a box for them all.
class MomentSight {
public:
    MomentSight(CCNode* root, const CCRect& window, const DrawnFrame* asDrawn = nullptr)
        : root_(root), window_(window), asDrawn_(asDrawn) {}
    LayoutCheckSight& operator*() {
        if (sight_ == nullptr) sight_ = std::make_unique<LayoutCheckSight>(root_, window_, asDrawn_);
        return *sight_;
    }
    LayoutCheckSight* operator->() { return &**this; }

private:
    CCNode* root_;
    CCRect window_;
    const DrawnFrame* asDrawn_;  // the frame's picture, if one was kept; not owned
    std::unique_ptr<LayoutCheckSight> sight_;
};

std::vector<std::string> pictureFaultsIn(CCNode* root, const engine::CCSize& window, float tolerance,
                                         MomentSight& sight);
std::vector<std::string> outlinesThroughLabelsIn(CCNode* root, const engine::CCSize& window, float tolerance,
                                                 MomentSight& sight);
std::vector<std::string> iconsUnderLabelsIn(CCNode* root, const engine::CCSize& window, float tolerance,
                                            MomentSight& sight);
std::vector<std::string> coveredButtonsIn(CCNode* root, const engine::CCSize& window, float tolerance,
                                          MomentSight& sight);
std::vector<std::string> unreadableLabelsIn(const std::vector<PlacedLabel>& labels, MomentSight& sight);

}  // namespace

const std::vector<DesignSize>& designSizes() {
    static const std::vector<DesignSize> sizes = {
        {"desktop", 1742, 980},
        {"phone", 1476, 720},
        {"tablet", 1341, 990},
    };
    return sizes;
}

std::vector<PlacedLabel> placedLabels(engine::CCNode* root, const engine::CCSize& window) {
    std::vector<PlacedLabel> labels;
    collect(root, CCRect(0, 0, window.width, window.height), labels);
    return labels;
}

std::vector<std::string> layoutFaults(engine::CCNode* root, const engine::CCSize& window, float tolerance,
                                      const DrawnFrame* asDrawn) {
    const std::vector<PlacedLabel> labels = placedLabels(root, window);
    const CCRect screen(0, 0, window.width, window.height);
    // Drawn only once a label is in question.
    MomentSight sight(root, screen, asDrawn);
    const auto seen = [&](const PlacedLabel& label, const CCRect& where) { return sight->seen(label.node, where); };
    std::vector<std::string> faults;
    for (size_t i = 0; i < labels.size(); ++i) {
        const PlacedLabel& label = labels[i];
        if (!inside(label.box, screen, tolerance)) {
            faults.push_back("outside the window: " + describe(label));
        }
        if (!label.containerKind.empty() && !inside(label.box, label.container, tolerance) && seen(label, label.box)) {
            faults.push_back("escapes its " + label.containerKind + " " + describe(label.container) + ": " +
                             describe(label));
        }
        if (!isEmpty(label.cutBy) && seen(label, label.box)) {
            faults.push_back("cut at the side of its list " + describe(label.cutBy) + ": " + describe(label) + " of " +
                             describe(label.uncut));
        }
        for (size_t j = i + 1; j < labels.size(); ++j) {
            if (!overlap(label.box, labels[j].box, tolerance) || isShadowPair(label, labels[j]) ||
                isRepeatPair(label, labels[j])) {
                continue;
            }
            // Two texts cross only where both show: each must show near
            // where their boxes meet.
            const CCRect common = intersect(label.box, labels[j].box);
            const CCRect near(common.origin.x - kLayoutCheckNearMargin, common.origin.y - kLayoutCheckNearMargin,
                              common.size.width + 2 * kLayoutCheckNearMargin,
                              common.size.height + 2 * kLayoutCheckNearMargin);
            if (seen(label, intersect(near, label.box)) && seen(labels[j], intersect(near, labels[j].box))) {
                faults.push_back("overlap: " + describe(label) + " and " + describe(labels[j]));
            }
        }
    }
    for (std::string& fault : pictureFaultsIn(root, window, tolerance, sight)) faults.push_back(std::move(fault));
    for (std::string& fault : outlinesThroughLabelsIn(root, window, tolerance, sight)) {
        faults.push_back(std::move(fault));
    }
    for (std::string& fault : iconsUnderLabelsIn(root, window, tolerance, sight)) faults.push_back(std::move(fault));
    for (std::string& fault : coveredButtonsIn(root, window, tolerance, sight)) faults.push_back(std::move(fault));
    for (std::string& fault : mapEdgeFaults(root, window, tolerance)) faults.push_back(std::move(fault));
    for (std::string& fault : unreadableLabelsIn(labels, sight)) faults.push_back(std::move(fault));
    return leaveOutKnown(std::move(faults), window);
}

std::vector<std::string> labelsCrossedBy(engine::CCNode* cover, engine::CCNode* root, const engine::CCSize& window,
                                         float tolerance) {
    std::vector<std::string> faults;
    if (cover == nullptr || !cover->isVisible()) return faults;
    const CCRect coverBox = worldBox(cover);
    const CCRect screen(0, 0, window.width, window.height);
    std::unique_ptr<LayoutCheckSight> sight;
    for (const PlacedLabel& label : placedLabels(root, window)) {
        if (engine::CCTouchReach::isAncestor(cover, label.node) || !overlap(label.box, coverBox, tolerance)) {
            continue;
        }
        // Drawn there, not only boxed there: leaving the cover out changes
        // what shows over or behind the label.
        if (sight == nullptr) sight = std::make_unique<LayoutCheckSight>(root, screen);
        if (sight->seen(cover, intersect(label.box, coverBox))) {
            faults.push_back("crossed by " + describe(coverBox) + ": " + describe(label));
        }
    }
    return faults;
}

bool showsOnScreen(engine::CCNode* node, engine::CCNode* root, const engine::CCSize& window) {
    return hiddenOnScreen({node}, root, window).empty();
}

std::vector<engine::CCNode*> hiddenOnScreen(const std::vector<engine::CCNode*>& nodes, engine::CCNode* root,
                                            const engine::CCSize& window) {
    const CCRect screen(0, 0, window.width, window.height);
    std::unique_ptr<LayoutCheckSight> sight;  // drawn whole once, when a node is first asked about
    std::vector<engine::CCNode*> hidden;
    for (engine::CCNode* node : nodes) {
        if (node == nullptr || !node->isVisible()) {
            hidden.push_back(node);
            continue;
        }
        if (sight == nullptr) sight = std::make_unique<LayoutCheckSight>(root, screen);
        if (!sight->seen(node, screen)) hidden.push_back(node);
    }
    return hidden;
}

namespace {

// The visible menu items under node with a box of some size.
void collectButtons(CCNode* node, std::vector<CCNode*>& buttons) {
    if (node == nullptr || !node->isVisible()) return;
    if (dynamic_cast<engine::CCMenuItem*>(node) != nullptr && !isEmpty(worldBox(node))) {
        buttons.push_back(node);
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectButtons(static_cast<CCNode*>(children->objectAtIndex(i)), buttons);
    }
}

}  // namespace

std::vector<std::string> labelsAcrossButtons(engine::CCNode* root, const engine::CCSize& window, float tolerance) {
    std::vector<CCNode*> buttons;
    collectButtons(root, buttons);
    std::vector<std::string> faults;
    for (const PlacedLabel& label : placedLabels(root, window)) {
        for (CCNode* node : buttons) {
            const CCRect button = worldBox(node);
            if (overlap(label.box, button, tolerance) && !inside(label.box, button, tolerance)) {
                faults.push_back("runs across the button " + describe(button) + ": " + describe(label));
            }
        }
    }
    return faults;
}

std::vector<std::string> buttonsOffBar(CCNode* menu, CCNode* bar, float tolerance) {
    std::vector<std::string> faults;
    if (menu == nullptr || bar == nullptr) {
        faults.push_back("no bar or no menu");
        return faults;
    }
    const CCRect barBox = worldBox(bar);
    engine::CCArray* items = menu->getChildren();
    for (unsigned int i = 0; items != nullptr && i < items->count(); ++i) {
        auto* item = dynamic_cast<engine::CCMenuItem*>(static_cast<CCNode*>(items->objectAtIndex(i)));
        if (item == nullptr || !item->isVisible()) {
            continue;
        }
        const CCRect box = worldBox(item);
        if (!inside(box, barBox, tolerance)) {
            faults.push_back("button " + describe(box) + " leaves its bar " + describe(barBox));
        }
    }
    return faults;
}

std::vector<std::string> dropdownFaults(CCNode* dropdown, CCNode* box, CCNode* content, const engine::CCSize& window,
                                        float tolerance) {
    std::vector<std::string> faults;
    if (box == nullptr || content == nullptr) {
        faults.push_back("no box or no content");
        return faults;
    }
    const CCRect boxBox = worldBox(box);
    if (!inside(boxBox, CCRect(0, 0, window.width, window.height), tolerance)) {
        faults.push_back("the box " + describe(boxBox) + " leaves the window");
    }
    std::vector<CCNode*> buttons;
    collectButtons(content, buttons);
    for (CCNode* button : buttons) {
        const CCRect buttonBox = worldBox(button);
        if (!inside(buttonBox, boxBox, tolerance)) {
            faults.push_back("button " + describe(buttonBox) + " leaves its box " + describe(boxBox));
        }
        for (std::string& fault : labelsCrossedBy(button, dropdown, window, tolerance)) {
            faults.push_back("button " + describe(buttonBox) + " " + fault);
        }
    }
    return faults;
}

namespace {

// Points inside a frame's side where its edge line is drawn, and how far in
// from the side its plain inside is read to compare with.
constexpr int kFrameEdgeBand = 3;
constexpr int kFrameInsideReach = 10;

void collectFrames(CCNode* node, std::vector<CCNode*>& frames) {
    if (node == nullptr || !node->isVisible()) return;
    if (dynamic_cast<engine::extension::CCScale9Sprite*>(node) != nullptr && !isEmpty(worldBox(node))) {
        frames.push_back(node);
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectFrames(static_cast<CCNode*>(children->objectAtIndex(i)), frames);
    }
}

// A picture, rows bottom up, and the test for a line along a frame's side.
struct Picture {
    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;
    int band = kFrameEdgeBand;      // pixels of the edge band
    int reach = kFrameInsideReach;  // pixels in to the plain inside

    // A picture of the window's drawn pixels: its size, and the edge band
    // and the reach in to the inside at the window's scale (a pixel at
    // least, the reach past the band).
    explicit Picture(const DrawnPixels& drawn) : width(drawn.width), height(drawn.height) {
        const float scale = std::min(drawn.scaleX, drawn.scaleY);
        band = std::max(1, static_cast<int>(std::lround(kFrameEdgeBand * scale)));
        reach = std::max(band + 1, static_cast<int>(std::lround(kFrameInsideReach * scale)));
    }

    bool differs(int x0, int y0, int x1, int y1) const {
        const size_t a = (static_cast<size_t>(y0) * static_cast<size_t>(width) + static_cast<size_t>(x0)) * 4;
        const size_t b = (static_cast<size_t>(y1) * static_cast<size_t>(width) + static_cast<size_t>(x1)) * 4;
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(pixels[a + c] - pixels[b + c]) > kLayoutCheckInkDifference) return true;
        }
        return false;
    }
    bool holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Whether the side at position `at` (a column when vertical, else a row),
    // whose inside lies towards `inward` (+1 or -1), shows a line over the
    // span from..to along it: over at least half the span the band just
    // inside the side differs from the frame's inside further in.
    bool lineAlong(bool vertical, int at, int inward, int from, int to) const {
        int lined = 0;
        int span = 0;
        for (int along = from; along < to; ++along) {
            const int inside = inward > 0 ? at + reach : at - 1 - reach;
            const int rx = vertical ? inside : along;
            const int ry = vertical ? along : inside;
            if (!holds(rx, ry)) continue;
            ++span;
            for (int k = 0; k < band; ++k) {
                const int band = inward > 0 ? at + k : at - 1 - k;
                const int bx = vertical ? band : along;
                const int by = vertical ? along : band;
                if (holds(bx, by) && differs(bx, by, rx, ry)) {
                    ++lined;
                    break;
                }
            }
        }
        return span > 0 && lined >= kLayoutCheckInkPixels && 2 * lined >= span;
    }
};

// The side of frame that runs through label's box, drawn as a line; empty
// when none does. With band, the strip just inside that side along the
// label, where the line is drawn.
std::string edgeThrough(const CCRect& frame, const PlacedLabel& label, const Picture& picture, const DrawnPixels& drawn,
                        float tolerance, CCRect* band = nullptr) {
    const CCRect& box = label.box;
    const struct {
        const char* name;
        bool vertical;
        float at;
        int inward;
    } sides[] = {{"left", true, frame.getMinX(), 1},
                 {"right", true, frame.getMaxX(), -1},
                 {"bottom", false, frame.getMinY(), 1},
                 {"top", false, frame.getMaxY(), -1}};
    for (const auto& side : sides) {
        const float low = side.vertical ? box.getMinX() : box.getMinY();
        const float high = side.vertical ? box.getMaxX() : box.getMaxY();
        if (side.at <= low + tolerance || side.at >= high - tolerance) continue;
        const float from =
            std::max(side.vertical ? box.getMinY() : box.getMinX(), side.vertical ? frame.getMinY() : frame.getMinX());
        const float to =
            std::min(side.vertical ? box.getMaxY() : box.getMaxX(), side.vertical ? frame.getMaxY() : frame.getMaxX());
        if (to - from <= tolerance) continue;
        // Points to the frame's pixels: columns for a vertical side's
        // position, rows along it, and the other way round.
        const float scaleAt = side.vertical ? drawn.scaleX : drawn.scaleY;
        const float cornerAt = side.vertical ? drawn.corner.x : drawn.corner.y;
        const float scaleAlong = side.vertical ? drawn.scaleY : drawn.scaleX;
        const float cornerAlong = side.vertical ? drawn.corner.y : drawn.corner.x;
        if (picture.lineAlong(side.vertical, static_cast<int>(std::lround(side.at * scaleAt + cornerAt)), side.inward,
                              static_cast<int>(std::ceil(from * scaleAlong + cornerAlong)),
                              static_cast<int>(std::floor(to * scaleAlong + cornerAlong)))) {
            if (band != nullptr) {
                const float in = side.inward > 0 ? side.at : side.at - kFrameEdgeBand;
                *band = side.vertical ? CCRect(in, from, kFrameEdgeBand, to - from)
                                      : CCRect(from, in, to - from, kFrameEdgeBand);
            }
            return side.name;
        }
    }
    return "";
}

}  // namespace

std::vector<std::string> frameEdgesThroughLabels(CCNode* frames, CCNode* root, const engine::CCSize& window,
                                                 float tolerance) {
    std::vector<std::string> faults;
    std::vector<CCNode*> boxes;
    collectFrames(frames, boxes);
    const std::vector<PlacedLabel> labels = placedLabels(root, window);
    if (boxes.empty() || labels.empty()) return faults;
    CCNode* top = root;
    while (top->getParent() != nullptr) top = top->getParent();
    const DrawnPixels pixels = drawnPixels(CCRect(0, 0, window.width, window.height));
    Picture picture(pixels);
    // The frames as they show behind the text: every label left out.
    for (const PlacedLabel& label : labels) label.node->setVisible(false);
    const bool drawn = drawTree(top, pixels, picture.pixels);
    for (const PlacedLabel& label : labels) label.node->setVisible(true);
    if (!drawn) return faults;
    for (CCNode* frame : boxes) {
        const CCRect frameBox = worldBox(frame);
        for (const PlacedLabel& label : labels) {
            if (engine::CCTouchReach::isAncestor(frame, label.node)) continue;
            const std::string side = edgeThrough(frameBox, label, picture, pixels, tolerance);
            if (!side.empty()) {
                faults.push_back("the " + side + " edge of the frame " + describe(frameBox) + " runs through " +
                                 describe(label));
            }
        }
    }
    return faults;
}

namespace {

void collectScrollViews(CCNode* node, std::vector<engine::extension::CCScrollView*>& views) {
    if (node == nullptr || !node->isVisible()) return;
    if (auto* view = dynamic_cast<engine::extension::CCScrollView*>(node)) views.push_back(view);
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectScrollViews(static_cast<CCNode*>(children->objectAtIndex(i)), views);
    }
}

}  // namespace

std::vector<std::string> piecesOverLists(CCNode* root, int tag, float tolerance) {
    std::vector<engine::extension::CCScrollView*> views;
    collectScrollViews(root, views);
    std::vector<std::string> faults;
    for (engine::extension::CCScrollView* view : views) {
        const engine::CCSize& size = view->getViewSize();
        const CCRect viewBox =
            engine::CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height), view->nodeToWorldTransform());
        engine::CCArray* siblings = view->getParent() != nullptr ? view->getParent()->getChildren() : nullptr;
        for (unsigned int i = 0; siblings != nullptr && i < siblings->count(); ++i) {
            auto* piece = static_cast<CCNode*>(siblings->objectAtIndex(i));
            if (piece->getTag() != tag || !piece->isVisible()) continue;
            const CCRect box = worldBox(piece);
            if (overlap(box, viewBox, tolerance)) {
                faults.push_back("the piece " + describe(box) + " lies over the list " + describe(viewBox));
            }
        }
    }
    return faults;
}

std::vector<std::string> framesUnder(CCNode* cover, CCNode* root, float tolerance) {
    std::vector<std::string> faults;
    if (cover == nullptr || !cover->isVisible()) return faults;
    const CCRect coverBox = worldBox(cover);
    std::vector<CCNode*> frames;
    collectFrames(root, frames);
    for (CCNode* frame : frames) {
        if (engine::CCTouchReach::isAncestor(cover, frame)) continue;
        // What shows of it: the scroll views it lies in clip it.
        CCRect box = worldBox(frame);
        for (CCNode* up = frame->getParent(); up != nullptr && !isEmpty(box); up = up->getParent()) {
            if (auto* scroll = dynamic_cast<engine::extension::CCScrollView*>(up)) {
                const engine::CCSize& view = scroll->getViewSize();
                box = intersect(box, engine::CCRectApplyAffineTransform(CCRect(0, 0, view.width, view.height),
                                                                        scroll->nodeToWorldTransform()));
            }
        }
        if (overlap(box, coverBox, tolerance)) {
            faults.push_back("covered by " + describe(coverBox) + ": the frame " + describe(box));
        }
    }
    return faults;
}

std::vector<std::string> framesUnderTray(CCNode* screen, int trayMenuTag) {
    // The bar beside the tray tucks this far under it.
    constexpr float kTrayBarTuck = 8;
    CCNode* menu = screen != nullptr ? screen->getChildByTag(trayMenuTag) : nullptr;
    engine::CCArray* items = menu != nullptr ? menu->getChildren() : nullptr;
    if (items == nullptr || items->count() == 0) return {};
    return framesUnder(static_cast<CCNode*>(items->objectAtIndex(0)), screen, kTrayBarTuck);
}

}  // namespace layoutcheck

namespace layoutcheck {

namespace {

using engine::CCPoint;

// A piece a player sees drawn: a picture, a framed box, a coloured layer or
// a label's ink, with its box as the scroll views it lies in show it.
struct DrawnPiece {
    CCNode* node;
    CCRect box;
    bool label;
};

// A node's box clipped to the scroll views it lies in, and to the window
// inside a tile map (the map pans to the rest).
CCRect shownBox(CCNode* node, CCRect box, const CCRect& window) {
    for (CCNode* up = node->getParent(); up != nullptr && !isEmpty(box); up = up->getParent()) {
        if (dynamic_cast<engine::CCTMXTiledMap*>(up) != nullptr) box = intersect(box, window);
        if (auto* scroll = dynamic_cast<engine::extension::CCScrollView*>(up)) {
            const engine::CCSize& view = scroll->getViewSize();
            box = intersect(box, engine::CCRectApplyAffineTransform(CCRect(0, 0, view.width, view.height),
                                                                    scroll->nodeToWorldTransform()));
        }
    }
    return box;
}

bool underTileMap(CCNode* node) {
    for (CCNode* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (dynamic_cast<engine::CCTMXTiledMap*>(up) != nullptr) return true;
    }
    return false;
}

void collectPieces(CCNode* node, const CCRect& window, std::vector<DrawnPiece>& pieces) {
    if (node == nullptr || !node->isVisible()) return;
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(node)) {
        const char* text = label->getString();
        if (text == nullptr || *text == '\0' || label->getDisplayedOpacity() == 0) return;
        const CCRect box = shownBox(label, inkBox(label), window);
        if (!isEmpty(box)) pieces.push_back({label, box, true});
        return;  // a label's children are its glyphs
    }
    if (auto* frame = dynamic_cast<engine::extension::CCScale9Sprite*>(node)) {
        const CCRect box = shownBox(frame, worldBox(frame), window);
        if (frame->getDisplayedOpacity() > 0 && !isEmpty(box)) pieces.push_back({frame, box, false});
        // Its nine pieces are the frame; what else it holds is drawn on it.
        engine::CCArray* children = frame->getChildren();
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
            if (child != frame->getBatchNode()) collectPieces(child, window, pieces);
        }
        return;
    }
    auto* sprite = dynamic_cast<engine::CCSprite*>(node);
    auto* layer = dynamic_cast<engine::CCLayerColor*>(node);
    const bool drawn = (sprite != nullptr && sprite->getTexture() != nullptr && sprite->getDisplayedOpacity() > 0) ||
                       (layer != nullptr && layer->getDisplayedOpacity() > 0);
    if (drawn) {
        const CCRect box = shownBox(node, worldBox(node), window);
        if (!isEmpty(box)) pieces.push_back({node, box, false});
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectPieces(static_cast<CCNode*>(children->objectAtIndex(i)), window, pieces);
    }
}

std::vector<DrawnPiece> drawnPieces(CCNode* root, const CCRect& window) {
    std::vector<DrawnPiece> pieces;
    collectPieces(root, window, pieces);
    return pieces;
}

CCNode* treeTop(CCNode* node) {
    while (node != nullptr && node->getParent() != nullptr) node = node->getParent();
    return node;
}

// A piece the size of the window or more that covers it whole: a screen's
// backdrop, or the veil of one opened over another.
bool coversWindow(const CCRect& box, const CCRect& window, float tolerance) {
    return inside(window, box, tolerance);
}

// A piece that spans the window one way (a backdrop, a bar) may run past
// its edges the other way.
bool spansWindow(const CCRect& box, const CCRect& window, float tolerance) {
    return (box.getMinX() <= window.getMinX() + tolerance && box.getMaxX() >= window.getMaxX() - tolerance) ||
           (box.getMinY() <= window.getMinY() + tolerance && box.getMaxY() >= window.getMaxY() - tolerance);
}

CCPoint centreOf(const CCRect& r) {
    return CCPoint(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}

bool holdsPoint(const CCRect& r, const CCPoint& p) {
    return p.x >= r.getMinX() && p.x <= r.getMaxX() && p.y >= r.getMinY() && p.y <= r.getMaxY();
}

// A picture small beside a text (a badge, an icon) rather than a pane or a
// screen laid over the texts beneath it: no more than four times the
// text's box.
bool smallBeside(const CCRect& picture, const CCRect& text) {
    return picture.size.width * picture.size.height <= 4 * text.size.width * text.size.height;
}

// A piece of any size standing over one end of a text (a strip, a pane's
// side): the text's middle lies clear of it, so the player sees the text
// run on under it and lose its end there.
bool overItsEnd(const CCRect& picture, const CCRect& text) {
    const CCRect middle(text.origin.x + text.size.width / 4, text.origin.y, text.size.width / 2, text.size.height);
    return isEmpty(intersect(picture, middle));
}

// A frame that can hold the text as its panel: at least twice the text's
// height each way (a thinner one is a line or a bar).
bool panelFor(const CCRect& frame, const CCRect& text) {
    return frame.size.width >= 2 * text.size.height && frame.size.height >= 2 * text.size.height;
}

// A box grown by the margin in which two crossing pieces must both show.
CCRect grown(const CCRect& r) {
    return CCRect(r.origin.x - kLayoutCheckNearMargin, r.origin.y - kLayoutCheckNearMargin,
                  r.size.width + 2 * kLayoutCheckNearMargin, r.size.height + 2 * kLayoutCheckNearMargin);
}

// A button's own pieces: under it in the tree, or laid on it from beside
// (a caption or an icon placed over it): centred on it and no larger.
bool ownPiece(CCNode* button, const CCRect& buttonBox, const DrawnPiece& piece, float tolerance) {
    if (engine::CCTouchReach::isAncestor(button, piece.node)) return true;
    return holdsPoint(buttonBox, centreOf(piece.box)) && piece.box.size.width <= buttonBox.size.width + tolerance &&
           piece.box.size.height <= buttonBox.size.height + tolerance;
}

// The nearest panel, button or row holding node, and its kind; null when
// none with a size does.
CCNode* holderOf(CCNode* node, const char** kind) {
    for (CCNode* up = node->getParent(); up != nullptr; up = up->getParent()) {
        const char* found = nullptr;
        if (dynamic_cast<engine::CCMenuItem*>(up) != nullptr)
            found = "button";
        else if (dynamic_cast<engine::extension::CCScale9Sprite*>(up) != nullptr)
            found = "panel";
        else if (dynamic_cast<engine::extension::CCTableViewCell*>(up) != nullptr)
            found = "row";
        if (found != nullptr && !isEmpty(worldBox(up))) {
            *kind = found;
            return up;
        }
    }
    return nullptr;
}

// Whether the label is the picture's own caption: they share the button,
// or the picture holds the label.
bool captionOf(CCNode* picture, CCNode* label) {
    if (engine::CCTouchReach::isAncestor(picture, label)) return true;
    for (CCNode* up = picture->getParent(); up != nullptr; up = up->getParent()) {
        if (dynamic_cast<engine::CCMenuItem*>(up) != nullptr) return engine::CCTouchReach::isAncestor(up, label);
    }
    return false;
}

std::string pieceName(const DrawnPiece& piece) {
    const char* kind = dynamic_cast<engine::extension::CCScale9Sprite*>(piece.node) != nullptr ? "framed box"
                       : dynamic_cast<engine::CCLayerColor*>(piece.node) != nullptr            ? "coloured layer"
                                                                                               : "picture";
    return std::string(kind) + " " + describe(piece.box);
}

// Points a bar or a header may tuck past the window's edge it hugs.
constexpr float kWindowTuck = 8;

// A piece more than half of which lies past the window's edge is parked
// there (a closed drawer showing its handle), not cut by it.
bool parkedOffTheEdge(const CCRect& box, const CCRect& window) {
    const CCRect shown = intersect(box, window);
    return 2 * shown.size.width * shown.size.height < box.size.width * box.size.height;
}

// Points just inside an edge a piece crosses where its ink must show for
// the edge to cut it (a glow's clear margin past the edge cuts nothing).
constexpr float kCutBand = 3;

// The strips of box that lie past the sides of frame (at most four);
// inside the window when inner is true, the strips of box inside frame along
// the sides box crosses instead.
std::vector<CCRect> stripsPast(const CCRect& box, const CCRect& frame, bool inner) {
    std::vector<CCRect> strips;
    const auto add = [&strips](float x0, float y0, float x1, float y1) {
        if (x1 > x0 && y1 > y0) strips.push_back(CCRect(x0, y0, x1 - x0, y1 - y0));
    };
    const float left = frame.getMinX(), right = frame.getMaxX(), bottom = frame.getMinY(), top = frame.getMaxY();
    const float y0 = std::max(box.getMinY(), bottom), y1 = std::min(box.getMaxY(), top);
    const float x0 = std::max(box.getMinX(), left), x1 = std::min(box.getMaxX(), right);
    if (box.getMinX() < left) inner ? add(left, y0, left + kCutBand, y1) : add(box.getMinX(), y0, left, y1);
    if (box.getMaxX() > right) inner ? add(right - kCutBand, y0, right, y1) : add(right, y0, box.getMaxX(), y1);
    if (box.getMinY() < bottom) inner ? add(x0, bottom, x1, bottom + kCutBand) : add(x0, box.getMinY(), x1, bottom);
    if (box.getMaxY() > top) inner ? add(x0, top - kCutBand, x1, top) : add(x0, top, x1, box.getMaxY());
    return strips;
}

// A piece that may stand as a frame a text sits in: a framed box, or a
// plain picture (a price box, a plate) drawn as one (readsAsFrame).
bool frameKind(const DrawnPiece& piece) {
    return !piece.label && (dynamic_cast<engine::extension::CCScale9Sprite*>(piece.node) != nullptr ||
                            dynamic_cast<engine::CCSprite*>(piece.node) != nullptr);
}

// Whether a piece of frameKind reads as a frame: a framed box does; a plain
// picture when it draws along each of its four sides, over at least half of
// each side's length (its sides are the edges of what it shows, not the
// clear margin round a hull, a face or a planet).
bool readsAsFrame(const DrawnPiece& piece, LayoutCheckSight& sight) {
    if (dynamic_cast<engine::extension::CCScale9Sprite*>(piece.node) != nullptr) return true;
    const CCRect& b = piece.box;
    const CCRect sides[] = {CCRect(b.getMinX(), b.getMinY(), kCutBand, b.size.height),
                            CCRect(b.getMaxX() - kCutBand, b.getMinY(), kCutBand, b.size.height),
                            CCRect(b.getMinX(), b.getMinY(), b.size.width, kCutBand),
                            CCRect(b.getMinX(), b.getMaxY() - kCutBand, b.size.width, kCutBand)};
    for (const CCRect& side : sides) {
        if (2 * sight.shownPixels(piece.node, side) < sight.pixelsAlong(side)) return false;
    }
    return true;
}

// Whether a piece of frameKind may frame a text: a framed box any text of
// its group; a plain picture one it could hold, no wider and no taller than
// itself (a caption on a price box's foot), not a line longer than the
// picture run across it.
bool mayFrame(const DrawnPiece& frame, const CCRect& text) {
    if (dynamic_cast<engine::extension::CCScale9Sprite*>(frame.node) != nullptr) return true;
    return text.size.width <= frame.box.size.width + kLayoutCheckSideSlack &&
           text.size.height <= frame.box.size.height + kLayoutCheckSideSlack;
}

bool seenInAny(LayoutCheckSight& sight, CCNode* node, const std::vector<CCRect>& strips) {
    for (const CCRect& strip : strips) {
        if (sight.seen(node, strip)) return true;
    }
    return false;
}

// How far in world points the moves running on node and on the nodes
// holding it carry it before they end; zero when none runs.
CCPoint moveToRest(CCNode* node) {
    CCPoint shift(0, 0);
    for (CCNode* moved = node; moved != nullptr; moved = moved->getParent()) {
        engine::CCActionManager* actions = moved->getActionManager();
        if (actions == nullptr) continue;
        CCPoint step = actions->positionAtEnd(moved) - moved->getPosition();
        if (step.x == 0 && step.y == 0) continue;
        if (CCNode* parent = moved->getParent()) {
            const engine::CCAffineTransform t = parent->nodeToWorldTransform();
            step = CCPoint(t.a * step.x + t.c * step.y, t.b * step.x + t.d * step.y);
        }
        shift = shift + step;
    }
    return shift;
}

CCRect shifted(const CCRect& box, const CCPoint& shift) {
    return CCRect(box.origin.x + shift.x, box.origin.y + shift.y, box.size.width, box.size.height);
}

// A piece left out of the window: not inside it, not spanning it, not
// parked past its edge.
bool outOfWindow(const CCRect& box, const CCRect& screen, float tolerance) {
    return !inside(box, screen, kWindowTuck) && !spansWindow(box, screen, tolerance) && !parkedOffTheEdge(box, screen);
}

// One picture's faults against the window and its holder: its ink runs up
// to the window's edge it crosses, or shows past its holder's side. A piece
// on the move (sliding in, sweeping across) is judged by its box where its
// moves end, as it will stand; what it shows of itself on the way is
// motion, not layout.
void placeFaults(const DrawnPiece& piece, const CCRect& screen, float tolerance, LayoutCheckSight& sight,
                 std::vector<std::string>& faults) {
    const CCPoint shift = moveToRest(piece.node);
    const bool moving = shift.x != 0 || shift.y != 0;
    const DrawnPiece atRest{piece.node, shifted(piece.box, shift), piece.label};
    if (moving ? outOfWindow(atRest.box, screen, tolerance)
               : outOfWindow(piece.box, screen, tolerance) &&
                     seenInAny(sight, piece.node, stripsPast(piece.box, screen, true))) {
        faults.push_back("outside the window: the " + pieceName(atRest));
    }
    const char* kind = nullptr;
    CCNode* holder = holderOf(piece.node, &kind);
    if (holder == nullptr) return;
    const CCPoint holderShift = moveToRest(holder);
    const CCRect holderBox = shifted(worldBox(holder), holderShift);
    // Moved apart from its holder, the piece is judged by its box alone.
    const bool apart = shift.x != holderShift.x || shift.y != holderShift.y;
    if (!inside(atRest.box, holderBox, tolerance) && !coversWindow(holderBox, screen, tolerance) &&
        (apart || seenInAny(sight, piece.node, stripsPast(piece.box, holderBox, false)))) {
        faults.push_back("the " + pieceName(atRest) + " escapes its " + kind + " " + describe(holderBox));
    }
}

// The tree under top drawn with the texts among pieces left out; no pixels
// when nothing can be drawn.
std::unique_ptr<Picture> barePicture(const std::vector<DrawnPiece>& pieces, CCNode* top, const DrawnPixels& drawn) {
    auto picture = std::make_unique<Picture>(drawn);
    std::vector<CCNode*> hidden;
    for (const DrawnPiece& piece : pieces) {
        if (piece.label && piece.node->isVisible()) {
            piece.node->setVisible(false);
            hidden.push_back(piece.node);
        }
    }
    if (!drawTree(top, drawn, picture->pixels)) picture->pixels.clear();
    for (CCNode* node : hidden) node->setVisible(true);
    return picture;
}

// Points either side of a frame's side where a text's letters must show
// for the side to run through them (not only through the room of a glyph
// beside its ink, under a descender or over a capital).
constexpr float kSideReach = 1.5f;

// The thin strip along the frame's side that band (the edge line inside
// that side) lies on.
CCRect alongSide(const CCRect& band, const std::string& side) {
    if (side == "left") return CCRect(band.getMinX() - kSideReach, band.origin.y, 2 * kSideReach, band.size.height);
    if (side == "right") return CCRect(band.getMaxX() - kSideReach, band.origin.y, 2 * kSideReach, band.size.height);
    if (side == "bottom") return CCRect(band.origin.x, band.getMinY() - kSideReach, band.size.width, 2 * kSideReach);
    return CCRect(band.origin.x, band.getMaxY() - kSideReach, band.size.width, 2 * kSideReach);
}

// The strip as wide as band, moved in from the side by in points: just
// inside the edge line, where the text must show through the frame's
// inside, or well in, past the line and its glow, where a filled frame
// draws its inside and an outline nothing.
CCRect insideOf(const CCRect& band, const std::string& side, float in) {
    if (side == "left") return CCRect(band.origin.x + in, band.origin.y, band.size.width, band.size.height);
    if (side == "right") return CCRect(band.origin.x - in, band.origin.y, band.size.width, band.size.height);
    if (side == "bottom") return CCRect(band.origin.x, band.origin.y + in, band.size.width, band.size.height);
    return CCRect(band.origin.x, band.origin.y - in, band.size.width, band.size.height);
}

// Whether the frame draws over at least half of the strip: a filled inside,
// not an outline's clear one.
bool filledAt(LayoutCheckSight& sight, CCNode* frame, const CCRect& strip) {
    return 2.0f * static_cast<float>(sight.shownPixels(frame, strip)) >= strip.size.width * strip.size.height;
}

// Share of a text's span along a frame's side over which its letters must
// show at the side: a line through the letters, not one a descender's tail
// or a capital's top touches.
constexpr float kCrossedShare = 0.2f;

// Whether the side that band lies inside runs through the text's letters
// over a good share of the text's span along it.
bool crossesLetters(LayoutCheckSight& sight, CCNode* text, const CCRect& band, const std::string& side) {
    const CCRect strip = alongSide(band, side);
    const bool vertical = side == "left" || side == "right";
    const float span = vertical ? strip.size.height : strip.size.width;
    const float across = vertical ? strip.size.width : strip.size.height;
    return static_cast<float>(sight.shownPixels(text, strip)) >= kCrossedShare * span * across;
}

// The texts that the side of an outline of another group laid over them
// runs through (a mark laid over a fighter across his name): a framed box
// with a clear inside, drawn over the text, neither its holder, nor its
// button's, nor set beside it in its group; the text lies partly inside,
// partly outside it, and both the text's letters and the frame's edge line
// show where the side crosses it.
// A frame's inside over a text, or a text run past the frame it sits on,
// are told by their own rules (when in faults, once a pair).
void frameBordersThroughTexts(const std::vector<DrawnPiece>& pieces, CCNode* top, const CCRect& screen, float tolerance,
                              LayoutCheckSight& sight, std::vector<std::string>& faults) {
    // The tree drawn without its texts: the frames' lines as they show
    // behind them. Drawn once a side is in question.
    std::unique_ptr<Picture> bare;
    const DrawnPixels drawn = drawnPixels(screen);
    for (const DrawnPiece& frame : pieces) {
        if (frame.label || dynamic_cast<engine::extension::CCScale9Sprite*>(frame.node) == nullptr ||
            coversWindow(frame.box, screen, tolerance) || underTileMap(frame.node)) {
            continue;
        }
        for (const DrawnPiece& text : pieces) {
            if (!text.label || text.node->getParent() == frame.node->getParent() ||
                !overlap(frame.box, text.box, tolerance) || inside(text.box, frame.box, tolerance) ||
                engine::CCTouchReach::isAncestor(frame.node, text.node) || captionOf(frame.node, text.node) ||
                !engine::CCTouchReach::isDrawnAbove(frame.node, text.node)) {
                continue;
            }
            const std::string words = static_cast<engine::CCLabelBMFont*>(text.node)->getString();
            const std::string tail = "\"" + words + "\" " + describe(text.box);
            if (std::find(faults.begin(), faults.end(), "the " + pieceName(frame) + " lies over " + tail) !=
                    faults.end() ||
                std::find(faults.begin(), faults.end(),
                          "cut by the frame " + describe(frame.box) + " it sits on: " + tail) != faults.end()) {
                continue;
            }
            if (bare == nullptr) bare = barePicture(pieces, top, drawn);
            if (bare->pixels.empty()) return;
            PlacedLabel placed;
            placed.box = text.box;
            CCRect band;
            const std::string side = edgeThrough(frame.box, placed, *bare, drawn, tolerance, &band);
            if (side.empty() || !sight.seen(frame.node, band) || !crossesLetters(sight, text.node, band, side) ||
                !sight.seen(text.node, intersect(insideOf(band, side, kFrameEdgeBand), text.box)) ||
                filledAt(sight, frame.node, insideOf(band, side, 2 * kFrameInsideReach))) {
                continue;
            }
            // A pane over a veil and a text of the screen beneath it, or a
            // name on a map, lie on two layers.
            const engine::CCSize window = screen.size;
            if (underTileMap(text.node) ||
                (liesBeneathScreen(text.node, window) && !liesBeneathScreen(frame.node, window))) {
                continue;
            }
            faults.push_back("the " + side + " edge of the " + pieceName(frame) + " runs through " + tail);
        }
    }
}

// Whether sibling a is drawn over sibling b: the later of two of one z and
// one order of arrival (a drawn node keeps none) is the later among their
// parent's children.
bool drawnOverSibling(CCNode* a, CCNode* b) {
    if (engine::CCTouchReach::isDrawnAbove(a, b)) return true;
    if (a->getZOrder() != b->getZOrder() || a->getOrderOfArrival() != b->getOrderOfArrival()) return false;
    engine::CCArray* children = a->getParent()->getChildren();
    return children->indexOfObject(a) > children->indexOfObject(b);
}

// Whether a picture is drawn no larger than a text, whole, however much of
// either a list shows.
bool smallerThan(CCNode* picture, CCNode* text) {
    const CCRect a = worldBox(picture);
    const CCRect b = worldBox(text);
    return a.size.width * a.size.height <= b.size.width * b.size.height;
}

// The icons a text of their group, not their own, is drawn over: a picture
// no larger than the text's box (an icon, a badge, not a card or a
// backdrop under a block of texts) under part of it, the text not lying on
// the picture whole (a number on its badge), both showing where they meet.
void picturesUnderTexts(const std::vector<DrawnPiece>& pieces, const CCRect& screen, float tolerance,
                        LayoutCheckSight& sight, std::vector<std::string>& faults) {
    for (const DrawnPiece& picture : pieces) {
        if (picture.label || dynamic_cast<engine::CCSprite*>(picture.node) == nullptr ||
            coversWindow(picture.box, screen, tolerance) || underTileMap(picture.node)) {
            continue;
        }
        for (const DrawnPiece& text : pieces) {
            if (!text.label || text.node->getParent() != picture.node->getParent() ||
                !overlap(picture.box, text.box, tolerance) || inside(text.box, picture.box, tolerance) ||
                !smallerThan(picture.node, text.node) || captionOf(picture.node, text.node) ||
                !drawnOverSibling(text.node, picture.node)) {
                continue;
            }
            const CCRect common = intersect(picture.box, text.box);
            if (sight.seen(picture.node, common) && sight.seen(text.node, intersect(grown(common), text.box))) {
                faults.push_back("the " + pieceName(picture) + " lies under \"" +
                                 static_cast<engine::CCLabelBMFont*>(text.node)->getString() + "\" " +
                                 describe(text.box));
            }
        }
    }
}

// Whether text stands wholly on a plate drawn over frame and under the text
// (a toast's backing laid across the frames of the fight beneath it): the
// frame's side runs under the plate, not through a text set beside it.
bool onPlateOver(const DrawnPiece& frame, const DrawnPiece& text, const std::vector<DrawnPiece>& pieces,
                 const CCRect& screen, float tolerance) {
    for (const DrawnPiece& plate : pieces) {
        if (plate.label || plate.node == frame.node || !inside(text.box, plate.box, tolerance) ||
            coversWindow(plate.box, screen, tolerance)) {
            continue;
        }
        if (engine::CCTouchReach::isDrawnAbove(plate.node, frame.node) &&
            engine::CCTouchReach::isDrawnAbove(text.node, plate.node)) {
            return true;
        }
    }
    return false;
}

// The frames of text's group whose side crosses it, its middle outside them
// and more than tolerance points of it inside, with its letters and the frame
// both showing just inside that side.
void crossedByGroupFrame(const DrawnPiece& text, const std::vector<DrawnPiece>& pieces, const CCRect& screen,
                         float tolerance, LayoutCheckSight& sight, std::vector<std::string>& faults) {
    for (const DrawnPiece& frame : pieces) {
        if (!frameKind(frame) || frame.node->getParent() != text.node->getParent() || !panelFor(frame.box, text.box) ||
            !mayFrame(frame, text.box) || coversWindow(frame.box, screen, tolerance) ||
            holdsPoint(frame.box, centreOf(text.box))) {
            continue;
        }
        const CCRect common = intersect(text.box, frame.box);
        if (common.size.width <= tolerance || common.size.height <= tolerance ||
            onPlateOver(frame, text, pieces, screen, tolerance) || !readsAsFrame(frame, sight)) {
            continue;
        }
        for (const CCRect& strip : stripsPast(text.box, frame.box, true)) {
            if (sight.seen(text.node, strip) && sight.seen(frame.node, strip)) {
                faults.push_back("the side of the frame " + describe(frame.box) + " runs through \"" +
                                 static_cast<engine::CCLabelBMFont*>(text.node)->getString() + "\" " +
                                 describe(text.box));
                break;
            }
        }
    }
}

}  // namespace

namespace {

std::vector<std::string> pictureFaultsIn(CCNode* root, const engine::CCSize& window, float tolerance,
                                         MomentSight& momentSight) {
    std::vector<std::string> faults;
    const CCRect screen(0, 0, window.width, window.height);
    const std::vector<DrawnPiece> pieces = drawnPieces(root, screen);
    LayoutCheckSight& sight = *momentSight;
    for (const DrawnPiece& piece : pieces) {
        if (piece.label || underTileMap(piece.node)) continue;
        placeFaults(piece, screen, tolerance, sight, faults);
        if (coversWindow(piece.box, screen, tolerance)) continue;
        for (const DrawnPiece& text : pieces) {
            if (!text.label || !overlap(piece.box, text.box, tolerance) || inside(text.box, piece.box, tolerance) ||
                !(smallBeside(piece.box, text.box) || overItsEnd(piece.box, text.box)) ||
                captionOf(piece.node, text.node) || !engine::CCTouchReach::isDrawnAbove(piece.node, text.node)) {
                continue;
            }
            // Over part of the text, which shows beside it.
            const CCRect common = intersect(piece.box, text.box);
            // A large piece over a text on a screen beneath (a pane over its
            // veil) or on a map (which pans to the rest) lies on another
            // layer than the text.
            const bool small = smallBeside(piece.box, text.box);
            if (sight.seen(piece.node, common) && sight.seen(text.node, intersect(grown(common), text.box)) &&
                (small || (!underTileMap(text.node) && !liesBeneathScreen(text.node, window)))) {
                faults.push_back("the " + pieceName(piece) + " lies over \"" +
                                 static_cast<engine::CCLabelBMFont*>(text.node)->getString() + "\" " +
                                 describe(text.box));
            }
        }
    }
    // A text set on the panel beside it (in one group) and run past its side.
    for (const DrawnPiece& text : pieces) {
        if (!text.label) continue;
        for (const DrawnPiece& frame : pieces) {
            if (!frameKind(frame) || frame.node->getParent() != text.node->getParent() ||
                !panelFor(frame.box, text.box) || !mayFrame(frame, text.box) ||
                coversWindow(frame.box, screen, tolerance) || !holdsPoint(frame.box, centreOf(text.box)) ||
                inside(text.box, frame.box, kLayoutCheckSideSlack) ||
                !engine::CCTouchReach::isDrawnAbove(text.node, frame.node) || !readsAsFrame(frame, sight)) {
                continue;
            }
            if (seenInAny(sight, text.node, stripsPast(text.box, frame.box, false))) {
                faults.push_back("cut by the frame " + describe(frame.box) + " it sits on: \"" +
                                 static_cast<engine::CCLabelBMFont*>(text.node)->getString() + "\" " +
                                 describe(text.box));
            }
        }
    }
    // A text set beside the panel of its group (a heading over it) that
    // dips across the panel's side: the frame's edge runs through its letters.
    for (const DrawnPiece& text : pieces) {
        if (text.label) crossedByGroupFrame(text, pieces, screen, tolerance, sight, faults);
    }
    // A text and its shadow make the same line twice.
    std::vector<std::string> once;
    for (std::string& fault : faults) {
        if (std::find(once.begin(), once.end(), fault) == once.end()) once.push_back(std::move(fault));
    }
    return once;
}

std::vector<std::string> outlinesThroughLabelsIn(CCNode* root, const engine::CCSize& window, float tolerance,
                                                 MomentSight& sight) {
    std::vector<std::string> faults;
    const CCRect screen(0, 0, window.width, window.height);
    LayoutCheckSight& drawn = *sight;
    frameBordersThroughTexts(drawnPieces(root, screen), treeTop(root), screen, tolerance, drawn, faults);
    return faults;
}

std::vector<std::string> iconsUnderLabelsIn(CCNode* root, const engine::CCSize& window, float tolerance,
                                            MomentSight& sight) {
    std::vector<std::string> faults;
    const CCRect screen(0, 0, window.width, window.height);
    LayoutCheckSight& drawn = *sight;
    picturesUnderTexts(drawnPieces(root, screen), screen, tolerance, drawn, faults);
    return faults;
}

}  // namespace

std::vector<std::string> pictureFaults(CCNode* root, const engine::CCSize& window, float tolerance) {
    MomentSight sight(root, CCRect(0, 0, window.width, window.height));
    return pictureFaultsIn(root, window, tolerance, sight);
}

std::vector<std::string> outlinesThroughLabels(CCNode* root, const engine::CCSize& window, float tolerance) {
    MomentSight sight(root, CCRect(0, 0, window.width, window.height));
    return outlinesThroughLabelsIn(root, window, tolerance, sight);
}

std::vector<std::string> iconsUnderLabels(CCNode* root, const engine::CCSize& window, float tolerance) {
    MomentSight sight(root, CCRect(0, 0, window.width, window.height));
    return iconsUnderLabelsIn(root, window, tolerance, sight);
}

bool liesBeneathScreen(CCNode* node, const engine::CCSize& window) {
    const CCRect screen(0, 0, window.width, window.height);
    for (const DrawnPiece& piece : drawnPieces(treeTop(node), screen)) {
        if (coversWindow(piece.box, screen, 1.5f) && !engine::CCTouchReach::isAncestor(piece.node, node) &&
            engine::CCTouchReach::isDrawnAbove(piece.node, node)) {
            return true;
        }
    }
    return false;
}

namespace {

std::vector<std::string> coveredButtonsIn(CCNode* root, const engine::CCSize& window, float tolerance,
                                          MomentSight& sight) {
    // Points a side a grid of this many samples reads of a button's box.
    constexpr int kCoverSamples = 12;
    std::vector<std::string> faults;
    const CCRect screen(0, 0, window.width, window.height);
    CCNode* top = treeTop(root);
    const std::vector<DrawnPiece> pieces = drawnPieces(top, screen);
    for (engine::CCMenuItem* button : pressableButtons(root)) {
        const CCRect box = shownBox(button, worldBox(button), screen);
        if (isEmpty(box)) continue;
        std::vector<const DrawnPiece*> covers;
        bool beneath = false;
        for (const DrawnPiece& piece : pieces) {
            if (piece.node == button || engine::CCTouchReach::isAncestor(piece.node, button) ||
                !overlap(piece.box, box, tolerance) || ownPiece(button, box, piece, tolerance) ||
                !engine::CCTouchReach::isDrawnAbove(piece.node, button)) {
                continue;
            }
            if (coversWindow(piece.box, screen, tolerance)) beneath = true;
            covers.push_back(&piece);
        }
        // Under a modal question the screen's buttons are out of reach, as
        // they should be while it is up; the question's own are checked.
        if (beneath || covers.empty() || liesUnderModal(button)) continue;
        std::vector<const DrawnPiece*> seenCovers;
        for (const DrawnPiece* piece : covers) {
            if (sight->seen(piece->node, intersect(piece->box, box))) seenCovers.push_back(piece);
        }
        if (seenCovers.empty()) continue;
        const CCPoint centre = centreOf(box);
        int covered = 0;
        bool centreCovered = false;
        for (const DrawnPiece* piece : seenCovers) centreCovered = centreCovered || holdsPoint(piece->box, centre);
        for (int i = 0; i < kCoverSamples; ++i) {
            for (int j = 0; j < kCoverSamples; ++j) {
                const CCPoint at(box.origin.x + box.size.width * (static_cast<float>(i) + 0.5f) / kCoverSamples,
                                 box.origin.y + box.size.height * (static_cast<float>(j) + 0.5f) / kCoverSamples);
                for (const DrawnPiece* piece : seenCovers) {
                    if (holdsPoint(piece->box, at)) {
                        ++covered;
                        break;
                    }
                }
            }
        }
        if (centreCovered || 2 * covered > kCoverSamples * kCoverSamples) {
            const DrawnPiece* named = seenCovers.front();
            for (const DrawnPiece* piece : seenCovers) {
                if (holdsPoint(piece->box, centre)) named = piece;
            }
            faults.push_back(buttonName(button) + " lies under the " + pieceName(*named) +
                             (centreCovered ? " at its centre" : " over more than half of it"));
        }
    }
    return faults;
}

}  // namespace

std::vector<std::string> coveredButtons(CCNode* root, const engine::CCSize& window, float tolerance) {
    MomentSight sight(root, CCRect(0, 0, window.width, window.height));
    return coveredButtonsIn(root, window, tolerance, sight);
}

namespace {

// The luminance ratio below which a text's letters are too close to what is
// drawn behind them to read.
constexpr double kLeastTextContrast = 1.8;
// Points round the letters in which what lies behind them is read.
constexpr float kContrastReachPoints = 3;
// The share of a label's height a list must show of it for its letters to
// be read (a sliver of a row scrolled away is not).
constexpr float kContrastShownShare = 0.5f;

// Whether the label is the caption of a button the player cannot press: a
// disabled button's words are greyed on purpose.
bool onDisabledButton(CCNode* label) {
    for (CCNode* up = label->getParent(); up != nullptr; up = up->getParent()) {
        if (auto* item = dynamic_cast<engine::CCMenuItem*>(up)) return !item->isEnabled();
    }
    return false;
}

// Whether an action that ends by itself (a move, a turn, a fade) runs on
// node or on a node holding it.
bool onItsWay(CCNode* node) {
    for (CCNode* held = node; held != nullptr; held = held->getParent()) {
        engine::CCActionManager* actions = held->getActionManager();
        if (actions != nullptr && actions->runsEndingAction(held)) return true;
    }
    return false;
}

std::vector<std::string> unreadableLabelsIn(const std::vector<PlacedLabel>& labels, MomentSight& sight) {
    std::vector<std::string> faults;
    std::vector<const PlacedLabel*> judged;
    std::vector<CCNode*> nodes;
    for (const PlacedLabel& label : labels) {
        const CCRect ink = inkBox(static_cast<engine::CCLabelBMFont*>(label.node));
        if (label.box.size.height < kContrastShownShare * ink.size.height || onDisabledButton(label.node)) continue;
        // On their way (a card sliding in or turning away), the words are
        // not yet as they will stand, over what will be behind them.
        if (onItsWay(label.node)) continue;
        judged.push_back(&label);
        nodes.push_back(label.node);
    }
    // All of them drawn alone on one picture: one drawing and one read.
    if (judged.empty() || !sight->drawAlone(nodes)) return faults;
    std::vector<unsigned char> alone;
    std::vector<unsigned char> whole;
    for (const PlacedLabel* judgedLabel : judged) {
        const PlacedLabel& label = *judgedLabel;
        int width = 0;
        if (!sight->aloneAndWhole(label.box, alone, whole, width)) continue;
        const TextContrast contrast = textContrast(alone, whole, width, sight->pixelsFor(kContrastReachPoints));
        if (contrast.judged && contrast.ratio < kLeastTextContrast) {
            faults.push_back("too faint on what is drawn behind it: " + describe(label));
        }
    }
    return faults;
}

}  // namespace

std::vector<std::string> unreadableLabels(CCNode* root, const engine::CCSize& window) {
    MomentSight sight(root, CCRect(0, 0, window.width, window.height));
    return unreadableLabelsIn(placedLabels(root, window), sight);
}

}  // namespace layoutcheck

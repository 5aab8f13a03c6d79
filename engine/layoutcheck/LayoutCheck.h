// The layout check of the screens: walks a built screen's node tree and
// reports what a player would see as broken layout. It collects every
// visible text label (bitmap-font labels, by the ink of their glyphs) with
// its box in world (design) points, clipped to the scroll views it scrolls
// in, and the box of the panel (nine-slice frame), button (menu item) or
// table row that encloses it, and reports
//   - two labels whose boxes overlap,
//   - a label that leaves the window,
//   - a label that escapes the panel, button or row it sits in,
//   - a label cut at the side of a scroll or list view where that view does
//     not scroll (a vertical list's left and right sides),
//   - a label that sits on a panel (a nine-slice frame drawn under it) and
//     runs past the panel's side, cut by its frame,
//   - a label set beside a panel of its group (a heading over it) that dips
//     across the panel's side, the frame's edge through its letters (unless
//     it stands wholly on a plate laid over the panel, a toast's backing),
// a panel there being a nine-slice frame, or a plain picture that reads as
// one: drawn along each of its four sides (a price box, a plate; not a hull,
// a face or a planet in their clear margins) and large enough to hold the
// label,
// and the pictures (sprites) and framed boxes (nine-slices) as boxes too:
//   - one that leaves the window (unless it spans the window one way, a
//     backdrop or a bar, tucks a few points past the edge it hugs, or lies
//     more than half past it, a closed drawer),
//   - one that escapes the panel, button or row it sits in
//     (a piece on the move, its own or a holder's, judged on both counts
//     where its moves end: a sweep crossing the window passes),
//   - one drawn over part of a label that is not its own caption (a badge,
//     an icon, or a piece of any size over the label's end, a strip the
//     label runs under),
// and the buttons a player cannot press where they are drawn:
//   - a shown, enabled button whose centre, or more than half of whose box,
//     lies under other pieces drawn over it (its own caption and icon, the
//     pieces centred on it no larger than it, aside); a button under a
//     piece that covers the whole window lies on a screen beneath, and one
//     under a modal layer (a question whose catcher takes every touch of
//     the window ahead of the button) lies out of reach: both are left
//     alone, the question's own buttons not (see coveredButtons, and
//     TapReach.h for the touches).
// and a map that pans shown past its edge: a tile map's ground larger than
// the window one way that leaves the window bare at a side that way
// (MapEdges.h), and a text too faint to read on what is drawn behind it
// (unreadableLabels).
// A label and its drop shadow (the same text drawn again a few points off)
// are one text, not an overlap. Labels on a tile map count only for what the
// window shows of them: the map pans to the rest. A label only counts where
// a player sees it: one wholly hidden under what is drawn over it (an opaque
// panel, a screen opened over a map) is no fault, and two labels overlap
// only where both show (the check draws the tree to tell, see layoutFaults).
//
// The screens' layout tests (tests/app/ScreenLayoutTest.cpp and
// tests/newgame/ScreenLayoutTest.cpp) keep one table of screens, each built
// in a fixed state, and run the check at the three design sizes below.
//
// Adding a screen: write a builder that puts the screen on the running
// scene in a fixed state (fixed data, no random names, the frames its
// transitions need run) and answers the node to check (usually the screen
// itself), then add one row {"Name", builder} to the table of the test file
// of the screen's layer. The test runs it at every size of designSizes();
// a fault prints the label's text and boxes. The tests put the phone or
// tablet device in force (platform::Device) for those sizes, so the screens
// take their handheld layouts there.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/CCGeometry.h"

namespace engine {
class CCNode;
}  // namespace engine

namespace layoutcheck {

struct DrawnFrame;

// A design size the game lays its screens out in.
struct DesignSize {
    const char* name;
    float width;
    float height;
};

// The size's name in test output.
inline void PrintTo(const DesignSize& size, std::ostream* out) {
    *out << size.name;
}

// The three start-ups' designs: the desktop in a 1600 x 900 window (1742 x
// 980: never below 1600 x 980), the phone of --device phone (a 849 x 414
// point safe area at height 720) and the tablet of --device tablet (1366 x
// 1008 points at height 990).
const std::vector<DesignSize>& designSizes();

// A label as the check sees it: its text, its box in world points (clipped
// to its scroll views) and the box of its panel, button or row (zero size
// when it sits in none).
struct PlacedLabel {
    std::string text;
    engine::CCRect box;
    engine::CCRect container;
    std::string containerKind;       // "panel", "button", "row"; empty = none
    engine::CCRect cutBy;            // the clipping view that cuts it at a side no scroll reaches; zero = none
    engine::CCRect uncut;            // its whole box when cut so
    engine::CCNode* node = nullptr;  // the label
};

// A node's box (its content size) in world points.
engine::CCRect worldBox(engine::CCNode* node);

// Every visible, non-empty label under root in a window of this size, in
// tree order.
std::vector<PlacedLabel> placedLabels(engine::CCNode* root, const engine::CCSize& window);

// The faults of the labels under root in a window of this size, one line
// each; empty when the layout is clean. Boxes may touch and overlap by up
// to tolerance points. Where labels are in question the whole tree root
// sits in is drawn (as it stands, no frame passing) into a framebuffer of
// the window's size, once whole for all of the check's rules and once
// without each such label within each box it is asked about (only those
// pixels drawn and read): a label whose leaving out changes no pixel is
// hidden. Without a GL context every label counts as seen. asDrawn, a
// picture of the frame just drawn (DrawnFrame.h), stands for the whole
// drawing where the tree still draws the same; every answer is the same.
std::vector<std::string> layoutFaults(engine::CCNode* root, const engine::CCSize& window, float tolerance = 1.5f,
                                      const DrawnFrame* asDrawn = nullptr);

// The pictures and framed boxes under root out of the window, out of their
// panel and over a label that is not theirs, and the texts cut by the frame
// of the panel they sit on or beside (a framed box, or a picture that reads
// as one); one line each (part of layoutFaults).
std::vector<std::string> pictureFaults(engine::CCNode* root, const engine::CCSize& window, float tolerance = 1.5f);

// The labels under root whose letters the side of an outline of another
// group laid over them runs through (a mark over a fighter across his
// name): a framed box with a clear inside, drawn over the label, neither
// its holder, nor its button's, nor set beside it in its group, whose edge
// line and the label's letters both show where the side crosses them.
// One line each (part of layoutFaults).
std::vector<std::string> outlinesThroughLabels(engine::CCNode* root, const engine::CCSize& window,
                                               float tolerance = 1.5f);

// The icons under root that a label of their group, not their caption,
// is drawn over in part: a picture no larger than the label's box (an
// icon, a badge, not a card or a backdrop under texts), the label not
// lying on it whole (a number on its badge), both showing where they meet.
// One line each (part of layoutFaults).
std::vector<std::string> iconsUnderLabels(engine::CCNode* root, const engine::CCSize& window, float tolerance = 1.5f);

// The shown, enabled buttons of root's scene that other pieces drawn over
// them hide at their centre or over more than half of their box, those
// under a modal layer (liesUnderModal, TapReach.h) aside; one line each
// (part of layoutFaults).
std::vector<std::string> coveredButtons(engine::CCNode* root, const engine::CCSize& window, float tolerance = 1.5f);

// The labels under root whose letters are too close in luminance to what is
// drawn behind them to read (white on bright art): the label drawn alone
// and the tree as drawn, over the label's box, give its letters' fill and
// the backdrop its letters leave clear, compared as a luminance ratio
// (TextContrast.h) under about 3 to 1. A label faded, under a veil or
// covered is not judged (its letters do not show as drawn), nor the
// caption of a disabled button, greyed on purpose. One line each (part of
// layoutFaults).
std::vector<std::string> unreadableLabels(engine::CCNode* root, const engine::CCSize& window);

// Whether a piece drawn over node covers the whole window (a screen's
// backdrop, the veil of one opened over another): node then lies on a
// screen beneath.
bool liesBeneathScreen(engine::CCNode* node, const engine::CCSize& window);

// The labels under root that cover (a picture, an icon, a framed box and
// what it holds) crosses, drawn over or behind them: its box meets their
// ink and leaving it out changes what shows there; one line each, empty
// when it crosses no text. Labels under cover itself are its own.
std::vector<std::string> labelsCrossedBy(engine::CCNode* cover, engine::CCNode* root, const engine::CCSize& window,
                                         float tolerance = 1.5f);

// The labels under root that the side of a framed box (a nine-slice frame
// under frames, not holding the label) runs through where the frame draws
// an edge line there: the side crosses the label's ink, and in the picture
// of the tree with root's labels left out the points just inside that side
// differ from the frame's inside a few points further in, along at least
// half the label. One line each; empty when no edge line crosses text.
std::vector<std::string> frameEdgesThroughLabels(engine::CCNode* frames, engine::CCNode* root,
                                                 const engine::CCSize& window, float tolerance = 1.5f);

// The pieces beside each scroll or list view under root (its siblings
// tagged tag, visible) whose boxes meet the view's box by more than
// tolerance points: drawn there they cover the view's rows. One line each.
std::vector<std::string> piecesOverLists(engine::CCNode* root, int tag, float tolerance = 1.0f);

// The framed boxes (nine-slice frames, visible) under root, not under cover,
// whose boxes (as far as the scroll views they lie in show them) meet
// cover's box by more than tolerance points: cover lies over their corner
// or side. One line each.
std::vector<std::string> framesUnder(engine::CCNode* cover, engine::CCNode* root, float tolerance = 1.0f);

// The framed boxes that a screen's credit tray (the button of the screen's
// child menu tagged trayMenuTag) covers, the bar beside the tray (tucked a
// few points under it) left alone; see framesUnder. No tray: no fault.
std::vector<std::string> framesUnderTray(engine::CCNode* screen, int trayMenuTag);

// Whether leaving node out of the tree root sits in changes what a window
// of this size shows: false when what is drawn over it hides it.
bool showsOnScreen(engine::CCNode* node, engine::CCNode* root, const engine::CCSize& window);

// Of these nodes, those that do not show (showsOnScreen), in their order:
// the tree is drawn whole once for them all, not once a node.
std::vector<engine::CCNode*> hiddenOnScreen(const std::vector<engine::CCNode*>& nodes, engine::CCNode* root,
                                            const engine::CCSize& window);

// The labels under root that run across the edge of a button (a visible
// menu item) under root: partly on it, partly off it, one line each. A
// label wholly on a button is its caption; a button hides what it covers
// whether drawn over or under, so no label is left out here as unseen.
std::vector<std::string> labelsAcrossButtons(engine::CCNode* root, const engine::CCSize& window,
                                             float tolerance = 1.5f);

// The buttons (visible menu items) under menu that do not lie wholly on the
// bar (within tolerance points), one line each; empty when all do.
std::vector<std::string> buttonsOffBar(engine::CCNode* menu, engine::CCNode* bar, float tolerance = 1.0f);

// The faults of a drop-down shown on screen (dropdown the whole widget, box
// its frame, content what its owner put in it): a button under content (a
// visible menu item at any depth) not wholly on the box, the box leaving the
// window, and a label of the drop-down (its title) that a button crosses
// where it shows; one line each, empty when the drop-down is sound.
std::vector<std::string> dropdownFaults(engine::CCNode* dropdown, engine::CCNode* box, engine::CCNode* content,
                                        const engine::CCSize& window, float tolerance = 1.0f);

}  // namespace layoutcheck

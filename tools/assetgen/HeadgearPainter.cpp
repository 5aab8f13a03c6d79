/*
 * Draws hats and eyewear onto a portrait head, choosing the drawing method by a design name. hat()
 * and eyewear() look the name up in the tables of designs() and run the method between a cairo
 * save and restore, so clips, transforms and fill rules set by a design end with it. The designs
 * take positions from head_ and colours from c_, and build each piece as a path that is then
 * filled or stroked. Later shapes cover earlier ones, so the order of steps inside a method is
 * part of the drawing. A hat can have a second piece for behind the head, which has to be painted
 * before the head, with the front piece after it.
 */
#include "tools/assetgen/HeadgearPainter.h"

#include "tools/assetgen/Painter.h"

#include <cmath>
#include <map>

namespace assetgen {

// The table in designs() fills these maps by position, so their order here must match the order of
// its three lists.
struct HeadgearPainter::Designs {
    std::map<std::string, Piece> front;   // hats: the part in front of the head
    std::map<std::string, Piece> behind;  // hats: the part behind the head
    std::map<std::string, Piece> eyes;    // eyewear
};

// False means that this layer has no such design. For the layer behind the head that is normal:
// "cap" has a front piece only, so only the front lookup tells whether a hat name is known.
bool HeadgearPainter::hat(const std::string& design, bool behindHead) {
    const auto& table = behindHead ? designs().behind : designs().front;
    auto it = table.find(design);
    if (it == table.end()) return false;
    cairo_save(cr_);
    (this->*(it->second))();
    cairo_restore(cr_);
    return true;
}

bool HeadgearPainter::eyewear(const std::string& design, bool altCut) {
    auto it = designs().eyes.find(design);
    if (it == designs().eyes.end()) return false;
    cairo_save(cr_);
    if (altCut) {
        // The cut for narrower faces: a little slimmer and higher on the nose.
        cairo_translate(cr_, head_.cx(), -3);
        // The scale is taken about the head's centre line: a point 50 units to the side lands at
        // 46, and one on the centre line stays there. Without the two translations the glasses
        // would slide towards the left edge.
        cairo_scale(cr_, 0.92, 1);
        cairo_translate(cr_, -head_.cx(), 0);
    }
    (this->*(it->second))();
    cairo_restore(cr_);
    return true;
}

// ---- shared shapes ----------------------------------------------------------

void HeadgearPainter::dome(double bottomY, double halfWidth, double topY) {
    // In cairo y grows downwards, so angles from pi to two pi pass over the top. topY must be
    // above bottomY, or the vertical radius is not positive. The path is left for the caller to
    // fill.
    PortraitHead::ellipseArc(cr_, head_.cx(), bottomY, halfWidth, bottomY - topY, M_PI, 2 * M_PI);
    cairo_close_path(cr_);
}

// Leaves a path of two parts: an outer shell, arched above and straight-sided down to bottomY, and
// an oval opening for the face. The grow and open values are multiples of the head's radii. The
// opening has to lie inside the shell or be clipped, since any part of it outside would be filled
// instead of cut out.
void HeadgearPainter::faceSurround(double growX, double growY, double openX, double openY, double bottomY) {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    // Points inside both shapes are crossed twice and stay empty, which makes the hole. The rule
    // remains set after the return, until the caller or hat() restores the state.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    PortraitHead::ellipseArc(cr_, cx, cy, rx * growX, ry * growY, M_PI, 2 * M_PI);
    cairo_line_to(cr_, cx + rx * growX * 1.02, bottomY);
    cairo_line_to(cr_, cx - rx * growX * 1.02, bottomY);
    cairo_close_path(cr_);
    PortraitHead::ellipse(cr_, cx, cy + ry * 0.08, rx * openX, ry * openY);
}

// A ribbed collar from 24 units above the chin to 12 below the collar line. Helmets call it first
// so that their shell covers its upper end.
void HeadgearPainter::neckSeal(double halfWidth, const Rgba& color) {
    const double cx = head_.cx(), top = head_.chin() - 24, bottom = PortraitHead::kCollarY + 12;
    roundedRect(cr_, cx - halfWidth, top, 2 * halfWidth, bottom - top, 10);
    PortraitHead::fillLit(cr_, color, cx, (top + bottom) / 2, halfWidth * 1.4);
    cairo_set_source_rgba(cr_, 0, 0, 0, 0.25);
    cairo_set_line_width(cr_, 2);
    // The ribs gather in one path and are stroked once after the loop. They keep 4 units off the
    // sides and stop before the last 4 units at the bottom.
    for (double y = top + 14; y < bottom - 4; y += 10) {
        cairo_move_to(cr_, cx - halfWidth + 4, y);
        cairo_line_to(cr_, cx + halfWidth - 4, y);
    }
    cairo_stroke(cr_);
}

// A round lens for goggles and masks. The rim is centred on the edge, so it reaches half its width
// beyond r: radius 27 with rim 6 covers 30 units.
void HeadgearPainter::lensDisc(double x, double y, double r, double rim) {
    PortraitHead::ellipse(cr_, x, y, r, r);
    // The last argument keeps the path, so the rim can be stroked on the same circle. The slight
    // transparency lets what is beneath show faintly.
    PortraitHead::fillLit(cr_, c_.lens.withAlpha(0.85), x, y, r, true);
    PortraitHead::stroke(cr_, c_.metal, rim);
    // The glint sits up and to the left in each lens and is not mirrored, so a pair looks lit from
    // one side.
    PortraitHead::ellipse(cr_, x - r * 0.3, y - r * 0.35, r * 0.28, r * 0.16);
    PortraitHead::fill(cr_, Rgba{1, 1, 1, 0.45});
}

// ---- hats ------------------------------------------------------------------

void HeadgearPainter::cap() {
    const double cx = head_.cx(), rx = head_.rx(), band = head_.band();
    dome(band + 4, rx * 1.07, head_.top() - 18);
    PortraitHead::fillLit(cr_, c_.cloth, cx, band - 30, rx * 1.1);
    roundedRect(cr_, cx - rx * 1.07, band - 8, rx * 2.14, 12, 3);
    PortraitHead::fill(cr_, c_.cloth.darker(0.3));
    // Angles from 0 to pi give the lower half of the ellipse, and closing it leaves a straight
    // edge along the band. It is drawn after the band, so the peak appears to stick out in front.
    PortraitHead::ellipseArc(cr_, cx, band + 3, rx * 1.02, head_.ry() * 0.22, 0, M_PI);
    cairo_close_path(cr_);
    PortraitHead::fillLit(cr_, c_.cloth.darker(0.45), cx, band + 6, rx);
    PortraitHead::ellipse(cr_, cx, band - 26, 8, 8);
    PortraitHead::fillLit(cr_, c_.metal, cx, band - 26, 8);
}

void HeadgearPainter::beanie() {
    const double cx = head_.cx(), rx = head_.rx(), band = head_.band();
    dome(band + 8, rx * 1.1, head_.top() - 22);
    // The dome's path is kept because the clip below needs it.
    PortraitHead::fillLit(cr_, c_.cloth, cx, band - 30, rx * 1.15, true);
    cairo_save(cr_);
    // Clipping uses up the path and holds the knitted ribs inside the dome. The inner restore then
    // lifts the clip so the rolled edge can reach beyond it.
    cairo_clip(cr_);
    cairo_set_source_rgba(cr_, 0, 0, 0, 0.18);
    cairo_set_line_width(cr_, 3);
    for (double x = cx - rx * 1.1; x < cx + rx * 1.1; x += 9) {
        cairo_move_to(cr_, x, band + 8);
        // Each rib's top is drawn in to 40 percent of its distance from the centre: one starting
        // 50 units out ends 20 units out, so the ribs gather towards the crown.
        cairo_line_to(cr_, cx + (x - cx) * 0.4, head_.top() - 22);
    }
    cairo_stroke(cr_);
    cairo_restore(cr_);
    roundedRect(cr_, cx - rx * 1.13, band - 8, rx * 2.26, 22, 9);
    PortraitHead::fillLit(cr_, c_.cloth.darker(0.15), cx, band, rx * 1.2);
}

void HeadgearPainter::spaceHelmet() {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    neckSeal(rx * 0.8, c_.metal.darker(0.25));
    // Both radii derive from ry, which makes the shell almost round however narrow the face is.
    // The collar is already down, so the shell overlaps it.
    PortraitHead::ellipse(cr_, cx, cy - 4, ry * 1.2, ry * 1.22);
    PortraitHead::fillLit(cr_, c_.metal, cx, cy - 4, ry * 1.22);
    PortraitHead::ellipse(cr_, cx, cy + 4, rx * 0.98, ry * 0.8);
    // The glass darkens from upper left to lower right in opaque steps of the lens colour. Its
    // path is kept for the bright rim.
    PortraitHead::fillBlend(cr_, c_.lens.darker(0.55), c_.lens.darker(0.85), cx - rx, cy - ry, cx + rx, cy + ry, true);
    PortraitHead::stroke(cr_, c_.metal.lighter(0.3), 5);
    // A curved reflection across the glass.
    PortraitHead::ellipseArc(cr_, cx + 6, cy + 12, rx * 0.8, ry * 0.62, M_PI * 1.1, M_PI * 1.45);
    PortraitHead::stroke(cr_, Rgba{1, 1, 1, 0.45}, 6);
    for (int side : {-1, 1}) {
        // The centres lie at 1.1 ry, just inside the shell's 1.2 ry edge, so the ear caps straddle
        // its outline.
        PortraitHead::ellipse(cr_, cx + side * ry * 1.1, cy + 14, 9, 9);
        PortraitHead::fillLit(cr_, c_.metal.darker(0.35), cx + side * ry * 1.1, cy + 14, 9);
    }
}

void HeadgearPainter::beret() {
    const double cx = head_.cx(), rx = head_.rx(), ry = head_.ry(), band = head_.band();
    cairo_save(cr_);
    // The tilt applies while the path is built. The restore does not discard the path, so the fill
    // below works on the tilted ellipse with its light placed in untilted coordinates.
    cairo_translate(cr_, cx + 0.18 * rx, band - 0.14 * ry);
    // A negative angle turns anticlockwise on screen: the right side rises and the left droops
    // towards the badge.
    cairo_rotate(cr_, -0.18);
    PortraitHead::ellipse(cr_, 0, 0, rx * 1.25, ry * 0.42);
    cairo_restore(cr_);
    PortraitHead::fillLit(cr_, c_.cloth, cx, band - 0.2 * ry, rx * 1.25);
    PortraitHead::ellipseArc(cr_, cx, band - 2, rx * 1.02, ry * 0.12, 0.1, M_PI - 0.1);
    PortraitHead::stroke(cr_, c_.cloth.darker(0.45), 7);
    PortraitHead::ellipse(cr_, cx - 0.55 * rx, band - 10, 8, 9);
    PortraitHead::fillLit(cr_, c_.metal, cx - 0.55 * rx, band - 10, 9);
}

void HeadgearPainter::bandana() {
    const double cx = head_.cx(), rx = head_.rx(), band = head_.band();
    dome(band + 8, rx * 1.07, head_.top() - 6);
    // The path is kept to clip the dots to the cloth.
    PortraitHead::fillLit(cr_, c_.cloth, cx, band - 20, rx * 1.1, true);
    cairo_save(cr_);
    cairo_clip(cr_);
    for (double y = head_.top(); y < band + 8; y += 14) {
        // Rows are 14 apart, so the remainder switches between two values that differ by 14, and
        // halving it shifts alternate rows by 7. With a top of 60 the shifts are 2, 9, 2 and so
        // on.
        for (double x = cx - rx * 1.1 + std::fmod(y, 28) / 2; x < cx + rx * 1.1; x += 18) {
            PortraitHead::ellipse(cr_, x, y, 2.5, 2.5);
        }
    }
    // One fill for all the dots, made while the clip still holds.
    PortraitHead::fill(cr_, Rgba{1, 1, 1, 0.5});
    cairo_restore(cr_);
    // The knot and its tails at the side of the head.
    const double kx = cx + rx * 1.02, ky = band + 6;
    // The tails are one curved strip. The knot is drawn last and hides where they begin.
    cairo_move_to(cr_, kx - 4, ky);
    cairo_curve_to(cr_, kx + 10, ky + 20, kx + 22, ky + 40, kx + 18, ky + 62);
    cairo_line_to(cr_, kx + 4, ky + 58);
    cairo_curve_to(cr_, kx + 6, ky + 38, kx - 2, ky + 20, kx - 10, ky + 6);
    cairo_close_path(cr_);
    PortraitHead::fillLit(cr_, c_.cloth.darker(0.2), kx, ky + 30, 30);
    PortraitHead::ellipse(cr_, kx, ky, 11, 9);
    PortraitHead::fillLit(cr_, c_.cloth.darker(0.1), kx, ky, 11);
}

void HeadgearPainter::flatCap() {
    const double cx = head_.cx(), rx = head_.rx(), ry = head_.ry(), band = head_.band();
    dome(band + 4, rx * 1.08, head_.top() - 8);
    PortraitHead::fillLit(cr_, c_.cloth, cx, band - 20, rx * 1.1);
    // A lighter oval, 8 units off centre, gives the crown its flat, slightly slanted top. The peak
    // follows so that it lies over the front.
    PortraitHead::ellipse(cr_, cx + 8, head_.top() + 2, rx * 1.0, ry * 0.3);
    PortraitHead::fill(cr_, c_.cloth.lighter(0.12));
    PortraitHead::ellipseArc(cr_, cx, band + 4, rx * 0.95, ry * 0.17, 0, M_PI);
    cairo_close_path(cr_);
    PortraitHead::fillLit(cr_, c_.cloth.darker(0.4), cx, band + 6, rx);
}

void HeadgearPainter::headset() {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    // The arc is symmetric about the top at one and a half pi, and stops short of the horizontal
    // on both sides.
    PortraitHead::ellipseArc(cr_, cx, cy - 0.05 * ry, rx * 1.12, ry * 1.08, M_PI * 1.08, M_PI * 1.92);
    PortraitHead::stroke(cr_, c_.metal.darker(0.2), 9);
    const double cupY = head_.eyeY() + 0.14 * ry;
    // The side factor mirrors x about the centre line; the same loop form is used for paired parts
    // throughout.
    for (int side : {-1, 1}) {
        const double x = cx + side * rx * 1.04;
        roundedRect(cr_, x - 13, cupY - 25, 26, 50, 11);
        PortraitHead::fillLit(cr_, c_.metal, x, cupY, 26);
        PortraitHead::ellipse(cr_, x, cupY, 5, 5);
        PortraitHead::fill(cr_, c_.glow);
    }
    // The microphone boom from the left cup to the mouth.
    cairo_move_to(cr_, cx - rx * 1.04, cupY + 18);
    cairo_curve_to(cr_, cx - rx * 0.95, head_.mouthY() + 6, cx - rx * 0.6, head_.mouthY() + 6, cx - rx * 0.34,
                   head_.mouthY());
    PortraitHead::stroke(cr_, c_.metal.darker(0.35), 4);
    PortraitHead::ellipse(cr_, cx - rx * 0.32, head_.mouthY(), 7, 6);
    PortraitHead::fillLit(cr_, c_.strap, cx - rx * 0.32, head_.mouthY(), 7);
}

void HeadgearPainter::respirator() {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    // The skull and the lower part form one path with one fill, so the shading runs across them
    // without a seam.
    PortraitHead::ellipse(cr_, cx, cy - 6, rx * 1.2, ry * 1.13);
    roundedRect(cr_, cx - rx * 0.95, cy, rx * 1.9, PortraitHead::kCollarY + 14 - cy, 18);
    PortraitHead::fillLit(cr_, c_.cloth.darker(0.2), cx, cy, ry * 1.2);
    PortraitHead::ellipse(cr_, cx, cy + 0.38 * ry, rx * 0.72, ry * 0.46);
    PortraitHead::fillLit(cr_, c_.metal, cx, cy + 0.38 * ry, rx * 0.75);
    for (int side : {-1, 1}) {
        const double fx = cx + side * 0.58 * rx, fy = cy + 0.66 * ry;
        PortraitHead::ellipse(cr_, fx, fy, rx * 0.27, rx * 0.27);
        // The canister's path is kept for its light ring. The eye lens comes after it, and so lies
        // on top should the two overlap.
        PortraitHead::fillLit(cr_, c_.metal.darker(0.35), fx, fy, rx * 0.27, true);
        PortraitHead::stroke(cr_, c_.metal.lighter(0.2), 3);
        lensDisc(cx + side * head_.eyeDx(), head_.eyeY(), rx * 0.25, 5);
    }
    cairo_set_source_rgba(cr_, 0, 0, 0, 0.35);
    cairo_set_line_width(cr_, 2);
    // Five breathing slots, at -14, -7, 0, 7 and 14 units from the centre.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr_, cx + i * 7, cy + 0.5 * ry);
        cairo_line_to(cr_, cx + i * 7, cy + 0.72 * ry);
    }
    cairo_stroke(cr_);
}

void HeadgearPainter::wideBrim() {
    const double cx = head_.cx(), rx = head_.rx(), ry = head_.ry(), band = head_.band();
    // The whole brim goes down first. The crown and its band then cover the middle, and the front
    // half is painted once more at the end.
    PortraitHead::ellipse(cr_, cx, band + 2, rx * 1.9, ry * 0.28);
    PortraitHead::fillLit(cr_, c_.cloth.darker(0.12), cx, band, rx * 1.9);
    cairo_move_to(cr_, cx - rx * 0.95, band + 2);
    // The control points rise to 34 above the head's top while the curves meet at 30, which leaves
    // a shallow dent in the middle of the crown.
    cairo_curve_to(cr_, cx - rx * 0.92, head_.top() - 20, cx - rx * 0.7, head_.top() - 34, cx, head_.top() - 30);
    cairo_curve_to(cr_, cx + rx * 0.7, head_.top() - 34, cx + rx * 0.92, head_.top() - 20, cx + rx * 0.95, band + 2);
    cairo_close_path(cr_);
    PortraitHead::fillLit(cr_, c_.cloth, cx, band - 30, rx * 1.1);
    roundedRect(cr_, cx - rx * 0.95, band - 14, rx * 1.9, 12, 3);
    PortraitHead::fill(cr_, c_.cloth.darker(0.5));
    // The front of the brim passes in front of the crown.
    PortraitHead::ellipseArc(cr_, cx, band + 2, rx * 1.9, ry * 0.28, 0, M_PI);
    // Continues the path from the left end of the crown back to its right end, so the closed shape
    // is a curved strip and not a half disc that would hide the crown.
    PortraitHead::ellipseArc(cr_, cx, band + 2, rx * 0.95, ry * 0.1, M_PI, 0);
    cairo_close_path(cr_);
    PortraitHead::fillLit(cr_, c_.cloth.darker(0.2), cx, band + 10, rx * 1.9);
}

void HeadgearPainter::hood() {
    const double cx = head_.cx(), rx = head_.rx(), ry = head_.ry();
    // The hood reaches 18 units below the collar line, and the face shows through an opening of
    // 0.9 by 0.98 of the head's radii.
    faceSurround(1.3, 1.2, 0.9, 0.98, PortraitHead::kCollarY + 18);
    PortraitHead::fillLit(cr_, c_.cloth, cx, head_.cy() - 0.3 * ry, rx * 1.5);
    // This repeats the opening that faceSurround() cut, including its 0.08 ry drop. Change either
    // one and the dark hem leaves the edge of the cloth.
    PortraitHead::ellipse(cr_, cx, head_.cy() + ry * 0.08, rx * 0.9, ry * 0.98);
    PortraitHead::stroke(cr_, c_.cloth.darker(0.45), 4);
}

void HeadgearPainter::hoodBack() {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    // Wider than the 1.3 rx front, so darker cloth shows round it. The cape below spreads to 2.1
    // rx and ends 16 units lower than the front piece.
    PortraitHead::ellipse(cr_, cx, cy - 8, rx * 1.42, ry * 1.24);
    cairo_move_to(cr_, cx - rx * 1.4, cy);
    cairo_curve_to(cr_, cx - rx * 1.6, cy + ry, cx - rx * 2.0, PortraitHead::kCollarY, cx - rx * 2.1,
                   PortraitHead::kCollarY + 34);
    cairo_line_to(cr_, cx + rx * 2.1, PortraitHead::kCollarY + 34);
    cairo_curve_to(cr_, cx + rx * 2.0, PortraitHead::kCollarY, cx + rx * 1.6, cy + ry, cx + rx * 1.4, cy);
    cairo_close_path(cr_);
    PortraitHead::fillLit(cr_, c_.cloth.darker(0.35), cx, cy, rx * 2);
}

void HeadgearPainter::combatHelmet() {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry(), eyeY = head_.eyeY();
    neckSeal(rx * 0.8, c_.metal.darker(0.3));
    PortraitHead::ellipse(cr_, cx, cy, rx * 1.17, ry * 1.14);
    PortraitHead::fillLit(cr_, c_.metal, cx, cy - 10, ry * 1.2);
    // The face plate ends 0.08 ry above the chin: it starts 0.24 ry above the eyes, and its height
    // adds only 0.16 ry to the distance from eyes to chin.
    roundedRect(cr_, cx - rx * 0.8, eyeY - 0.24 * ry, rx * 1.6, head_.chin() - eyeY + 0.16 * ry, 20);
    PortraitHead::fillLit(cr_, c_.metal.darker(0.2), cx, cy + 10, rx);
    // A T-shaped lit visor slit.
    roundedRect(cr_, cx - rx * 0.72, eyeY - 8, rx * 1.44, 16, 6);
    roundedRect(cr_, cx - 6, eyeY, 12, 0.42 * ry, 5);
    PortraitHead::fill(cr_, c_.glow);
    cairo_set_source_rgba(cr_, 0, 0, 0, 0.4);
    cairo_set_line_width(cr_, 2.5);
    // Three short vents, 10 units long and 14 apart, below the mouth line.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr_, cx + i * 14 - 5, head_.mouthY() + 12);
        cairo_line_to(cr_, cx + i * 14 + 5, head_.mouthY() + 12);
    }
    cairo_stroke(cr_);
}

void HeadgearPainter::desertHat() {
    const double cx = head_.cx(), rx = head_.rx(), ry = head_.ry(), band = head_.band();
    // Built in the order of wideBrim(): full brim, crown, band, then the front strip of the brim
    // over the crown's foot. The ellipse here must match the first arc of that strip.
    PortraitHead::ellipse(cr_, cx, band + 4, rx * 1.5, ry * 0.22);
    PortraitHead::fillLit(cr_, c_.cloth.darker(0.1), cx, band, rx * 1.5);
    dome(band + 4, rx * 1.0, head_.top() - 24);
    PortraitHead::fillLit(cr_, c_.cloth, cx, band - 30, rx * 1.05);
    roundedRect(cr_, cx - rx * 1.0, band - 10, rx * 2.0, 11, 3);
    PortraitHead::fill(cr_, c_.strap);
    PortraitHead::ellipseArc(cr_, cx, band + 4, rx * 1.5, ry * 0.22, 0, M_PI);
    PortraitHead::ellipseArc(cr_, cx, band + 4, rx * 1.0, ry * 0.08, M_PI, 0);
    cairo_close_path(cr_);
    PortraitHead::fillLit(cr_, c_.cloth.darker(0.2), cx, band + 8, rx * 1.5);
}

void HeadgearPainter::desertHatFlap() {
    // The neck flap hangs from the back of the hat to the shoulders.
    const double cx = head_.cx(), rx = head_.rx(), band = head_.band();
    // Starts at the band, a little wider than the head, and widens to 1.4 rx at the bottom. The
    // front piece, drawn later, covers its top edge.
    cairo_move_to(cr_, cx - rx * 1.02, band);
    cairo_curve_to(cr_, cx - rx * 1.15, head_.cy() + 20, cx - rx * 1.3, PortraitHead::kCollarY - 20, cx - rx * 1.4,
                   PortraitHead::kCollarY + 12);
    cairo_line_to(cr_, cx + rx * 1.4, PortraitHead::kCollarY + 12);
    cairo_curve_to(cr_, cx + rx * 1.3, PortraitHead::kCollarY - 20, cx + rx * 1.15, head_.cy() + 20, cx + rx * 1.02,
                   band);
    cairo_close_path(cr_);
    PortraitHead::fillLit(cr_, c_.cloth.darker(0.3), cx, head_.cy(), rx * 1.6);
}

void HeadgearPainter::aviatorCap() {
    const double cx = head_.cx(), rx = head_.rx(), ry = head_.ry(), band = head_.band();
    for (int side : {-1, 1}) {
        // The ear flaps come before the dome, which reaches 10 units below the band and covers
        // their upper ends.
        roundedRect(cr_, cx + side * rx * 1.0 - rx * 0.17, band, rx * 0.34, ry * 0.85, 12);
        PortraitHead::fillLit(cr_, c_.cloth.darker(0.1), cx + side * rx, band + ry * 0.4, rx * 0.4);
    }
    dome(band + 10, rx * 1.08, head_.top() - 10);
    PortraitHead::fillLit(cr_, c_.cloth, cx, band - 20, rx * 1.1);
    // Goggles pushed up on the brow.
    roundedRect(cr_, cx - rx * 1.06, band - 12, rx * 2.12, 12, 5);
    PortraitHead::fill(cr_, c_.strap);
    // Centres 0.38 rx out with radius 0.26 rx leave 0.24 rx between the lenses, where the strap
    // shows.
    for (int side : {-1, 1}) lensDisc(cx + side * 0.38 * rx, band - 8, rx * 0.26, 5);
}

void HeadgearPainter::pilotHelmet() {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    cairo_save(cr_);
    // The opening reaches down to about 1.01 ry below the centre but the shell stops at 0.45 ry.
    // Without this clip, the even-odd rule would paint the rest of the opening over the chin.
    cairo_rectangle(cr_, 0, 0, PortraitHead::kWidth, cy + 0.45 * ry);
    cairo_clip(cr_);
    faceSurround(1.17, 1.15, 0.88, 0.93, cy + 0.45 * ry);
    PortraitHead::fillLit(cr_, c_.metal, cx, cy - 0.3 * ry, rx * 1.3);
    // Ends both the clip and the even-odd rule, so the visor and strap are drawn whole.
    cairo_restore(cr_);
    // A raised sun visor along the top of the shell.
    PortraitHead::ellipseArc(cr_, cx, cy + 4, rx * 1.0, ry * 1.05, M_PI * 1.2, M_PI * 1.8);
    PortraitHead::stroke(cr_, c_.lens.withAlpha(0.9), 12);
    // The chin strap.
    PortraitHead::ellipseArc(cr_, cx, cy + 0.2 * ry, rx * 0.93, ry * 0.86, 0.12, M_PI - 0.12);
    PortraitHead::stroke(cr_, c_.strap, 5);
}

void HeadgearPainter::pilotHelmetBack() {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    // Slightly larger than the front shell, so a dark rim remains visible round it. The block
    // below fills the space behind the neck down to just above the collar line.
    PortraitHead::ellipse(cr_, cx, cy + 4, rx * 1.22, ry * 1.18);
    roundedRect(cr_, cx - rx * 1.05, cy, rx * 2.1, PortraitHead::kCollarY - 4 - cy, 16);
    PortraitHead::fillLit(cr_, c_.metal.darker(0.3), cx, cy, rx * 1.4);
}

void HeadgearPainter::exoHelmet() {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry(), top = head_.top();
    for (int i = 0; i < 3; ++i) {
        // Three neck rings, each 14 units high and set directly below the last. The half width
        // grows from 0.6 to 0.72 rx and the metal darkens with each ring.
        const double y = head_.chin() - 6 + i * 14, half = rx * (0.6 + 0.06 * i);
        roundedRect(cr_, cx - half, y, 2 * half, 14, 6);
        PortraitHead::fillLit(cr_, c_.metal.darker(0.3 + 0.05 * i), cx, y + 7, half);
    }
    // Corners of the shell in multiples of rx and ry from the head's centre, clockwise from the
    // top and mirrored left to right. The loop's limit of 7 must follow the number of corners.
    const double pts[][2] = {{0, -1.32},    {1.18, -0.62}, {1.22, 0.38},  {0.72, 1.12},
                             {-0.72, 1.12}, {-1.22, 0.38}, {-1.18, -0.62}};
    for (size_t i = 0; i < 7; ++i) {
        const double x = cx + pts[i][0] * rx, y = cy + pts[i][1] * ry;
        if (i == 0)
            cairo_move_to(cr_, x, y);
        else
            cairo_line_to(cr_, x, y);
    }
    cairo_close_path(cr_);
    PortraitHead::fillLit(cr_, c_.metal, cx, cy - 10, ry * 1.3);
    // Facets and the two slanted eye slits.
    cairo_move_to(cr_, cx, top - 0.32 * ry);
    cairo_line_to(cr_, cx, head_.chin() + 0.12 * ry);
    PortraitHead::stroke(cr_, Rgba{0, 0, 0, 0.3}, 2);
    for (int side : {-1, 1}) {
        const double ex = cx + side * head_.eyeDx(), ey = head_.eyeY();
        // The outer end of each slit is higher than the inner one, -10 to 2 against -2 to 6, which
        // gives the slant. The side factor keeps the inner end next to the nose on both eyes.
        cairo_move_to(cr_, ex - side * 18, ey - 2);
        cairo_line_to(cr_, ex + side * 20, ey - 10);
        cairo_line_to(cr_, ex + side * 20, ey + 2);
        cairo_line_to(cr_, ex - side * 18, ey + 6);
        cairo_close_path(cr_);
        PortraitHead::fill(cr_, c_.glow);
    }
}

// ---- eyewear -----------------------------------------------------------------

void HeadgearPainter::roundGlasses() {
    const double cx = head_.cx(), rx = head_.rx(), ey = head_.eyeY(), r = 0.21 * rx;
    for (int side : {-1, 1}) {
        const double ex = cx + side * head_.eyeDx();
        PortraitHead::ellipse(cr_, ex, ey, r, r);
        // The lens is only a fifth opaque so the eye stays visible. The kept path then carries the
        // frame.
        PortraitHead::fill(cr_, c_.lens.withAlpha(0.2), true);
        PortraitHead::stroke(cr_, c_.metal, 3);
        // The arm runs from the frame's outer edge to the side of the head. Its stroke comes
        // before the next lens so that the two paths don't merge.
        cairo_move_to(cr_, ex + side * r, ey - 2);
        cairo_line_to(cr_, cx + side * rx * 1.0, ey + 2);
        PortraitHead::stroke(cr_, c_.metal, 3);
    }
    // The bridge joins the inner edges of the frames and arches 7 units above its ends at the
    // control points. It needs eyeDx() to be larger than r.
    cairo_move_to(cr_, cx - head_.eyeDx() + r, ey - 2);
    cairo_curve_to(cr_, cx - 6, ey - 9, cx + 6, ey - 9, cx + head_.eyeDx() - r, ey - 2);
    PortraitHead::stroke(cr_, c_.metal, 3);
}

void HeadgearPainter::squareGlasses() {
    const double cx = head_.cx(), rx = head_.rx(), ry = head_.ry(), ey = head_.eyeY();
    // Full width and height, so edges lie at half of them from the eye. The arms and bridge below
    // use the same halves to meet the frame.
    const double w = 0.5 * rx, h = 0.25 * ry;
    for (int side : {-1, 1}) {
        const double ex = cx + side * head_.eyeDx();
        roundedRect(cr_, ex - w / 2, ey - h / 2, w, h, 5);
        PortraitHead::fill(cr_, c_.lens.withAlpha(0.2), true);
        PortraitHead::stroke(cr_, c_.strap, 4);
        cairo_move_to(cr_, ex + side * w / 2, ey - h / 2 + 3);
        cairo_line_to(cr_, cx + side * rx * 1.0, ey);
        PortraitHead::stroke(cr_, c_.strap, 3.5);
    }
    cairo_move_to(cr_, cx - head_.eyeDx() + w / 2, ey - 3);
    cairo_line_to(cr_, cx + head_.eyeDx() - w / 2, ey - 3);
    PortraitHead::stroke(cr_, c_.strap, 4);
}

void HeadgearPainter::shades() {
    const double cx = head_.cx(), rx = head_.rx(), ry = head_.ry(), ey = head_.eyeY();
    for (int side : {-1, 1}) {
        // Both edges are measured from the eye and mirrored by side: the lens reaches 0.27 rx
        // towards the nose and 0.29 rx towards the temple.
        const double ex = cx + side * head_.eyeDx(), inner = ex - side * 0.27 * rx, outer = ex + side * 0.29 * rx;
        cairo_move_to(cr_, inner, ey - 0.11 * ry);
        cairo_line_to(cr_, outer, ey - 0.12 * ry);
        cairo_curve_to(cr_, outer, ey + 0.1 * ry, ex + side * 0.12 * rx, ey + 0.19 * ry, ex, ey + 0.17 * ry);
        cairo_curve_to(cr_, inner, ey + 0.15 * ry, inner, ey + 0.05 * ry, inner, ey - 0.11 * ry);
        cairo_close_path(cr_);
        PortraitHead::fill(cr_, c_.lens.darker(0.75).withAlpha(0.95), true);
        PortraitHead::stroke(cr_, c_.metal.darker(0.3), 2.5);
        // The streak has no side factor, so it leans the same way in both lenses like one
        // reflected light.
        cairo_move_to(cr_, ex - 0.14 * rx, ey + 0.06 * ry);
        cairo_line_to(cr_, ex + 0.02 * rx, ey - 0.08 * ry);
        PortraitHead::stroke(cr_, Rgba{1, 1, 1, 0.4}, 3);
        cairo_move_to(cr_, outer, ey - 0.1 * ry);
        cairo_line_to(cr_, cx + side * rx * 1.0, ey - 0.04 * ry);
        PortraitHead::stroke(cr_, c_.metal.darker(0.3), 3);
    }
    // 0.27 rx repeats the inner edge of the lenses, so the bar ends exactly on them.
    cairo_move_to(cr_, cx - head_.eyeDx() + 0.27 * rx, ey - 0.1 * ry);
    cairo_line_to(cr_, cx + head_.eyeDx() - 0.27 * rx, ey - 0.1 * ry);
    PortraitHead::stroke(cr_, c_.metal.darker(0.3), 3);
}

void HeadgearPainter::goggles() {
    const double cx = head_.cx(), rx = head_.rx(), ey = head_.eyeY();
    cairo_save(cr_);
    // The strap is clipped to the head's outline at a scale of 1.04, so its ends follow the head
    // and do not stick out as square corners. The clip is lifted before the lenses are drawn.
    head_.outline(cr_, 1.04);
    cairo_clip(cr_);
    cairo_rectangle(cr_, cx - rx * 1.1, ey - 8, rx * 2.2, 16);
    PortraitHead::fill(cr_, c_.strap);
    cairo_restore(cr_);
    for (int side : {-1, 1}) lensDisc(cx + side * head_.eyeDx(), ey, 0.27 * rx, 6);
    cairo_move_to(cr_, cx - head_.eyeDx() + 0.27 * rx, ey);
    cairo_line_to(cr_, cx + head_.eyeDx() - 0.27 * rx, ey);
    PortraitHead::stroke(cr_, c_.metal, 6);
}

void HeadgearPainter::eyePatch() {
    const double cx = head_.cx(), rx = head_.rx(), ry = head_.ry(), ex = cx - head_.eyeDx(), ey = head_.eyeY();
    cairo_move_to(cr_, cx + rx * 0.98, head_.band() - 0.04 * ry);
    // The strap bends at the eye, from the brow on one side to the cheek on the other. The patch
    // is painted last and hides the bend.
    cairo_line_to(cr_, ex, ey);
    cairo_line_to(cr_, cx - rx * 1.0, ey + 0.18 * ry);
    PortraitHead::stroke(cr_, c_.strap, 4);
    PortraitHead::ellipse(cr_, ex, ey + 2, 0.25 * rx, 0.19 * ry);
    PortraitHead::fillLit(cr_, c_.strap, ex, ey + 2, 0.25 * rx);
}

void HeadgearPainter::monocle() {
    const double cx = head_.cx(), rx = head_.rx(), ex = cx + head_.eyeDx(), ey = head_.eyeY(), r = 0.25 * rx;
    // The width is the end, cx + 1.02 rx, minus the start, ex + r - 2. The 2 units of overlap are
    // covered by the ring's stroke, so the mount and the lens join without a gap.
    roundedRect(cr_, ex + r - 2, ey - 8, cx + rx * 1.02 - ex - r + 2, 16, 6);
    PortraitHead::fillLit(cr_, c_.metal.darker(0.2), ex + r, ey, 20);
    PortraitHead::ellipse(cr_, cx + rx * 0.9, ey, 3.5, 3.5);
    PortraitHead::fill(cr_, c_.glow);
    PortraitHead::ellipse(cr_, ex, ey, r, r);
    // Less than half opaque, so the eye shows through the glow. The ring and the smaller inner
    // circle go over it.
    PortraitHead::fill(cr_, c_.glow.withAlpha(0.45), true);
    PortraitHead::stroke(cr_, c_.metal, 5);
    PortraitHead::ellipse(cr_, ex, ey, r * 0.45, r * 0.45);
    PortraitHead::stroke(cr_, c_.glow, 2);
}

void HeadgearPainter::visor() {
    const double cx = head_.cx(), rx = head_.rx(), ry = head_.ry(), ey = head_.eyeY();
    roundedRect(cr_, cx - rx * 0.98, ey - 0.13 * ry, rx * 1.96, 0.26 * ry, 10);
    // The gradient covers exactly the height of the visor, from the full glow at 0.7 opacity to
    // half its brightness at 0.5.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, ey - 0.13 * ry, 0, ey + 0.13 * ry);
    cairo_pattern_add_color_stop_rgba(g, 0, c_.glow.r, c_.glow.g, c_.glow.b, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, c_.glow.r * 0.5, c_.glow.g * 0.5, c_.glow.b * 0.5, 0.5);
    cairo_set_source(cr_, g);
    cairo_fill_preserve(cr_);
    // Cairo's context holds its own reference to the pattern, so this gives up only the one made
    // here. The preserved path is still needed for the metal frame.
    cairo_pattern_destroy(g);
    PortraitHead::stroke(cr_, c_.metal, 4);
    cairo_move_to(cr_, cx - rx * 0.8, ey - 0.04 * ry);
    cairo_line_to(cr_, cx + rx * 0.8, ey - 0.04 * ry);
    PortraitHead::stroke(cr_, Rgba{1, 1, 1, 0.55}, 2);
}

// A thin band of metal round the brow with one stone: the heirs of a house.
void HeadgearPainter::circlet() {
    // With head_.band() at 100 this is 94, the arc's centre is at 84 and its lowest point at 100:
    // the ring sags to the band line in the middle of the brow.
    const double cx = head_.cx(), rx = head_.rx(), band = head_.band() - 6;
    PortraitHead::ellipseArc(cr_, cx, band - 10, rx * 1.02, 16, 0.05, M_PI - 0.05);
    PortraitHead::stroke(cr_, c_.metal.darker(0.35), 9);
    // The same arc again, narrower: 5 units of bright metal over 9 of dark leave an edge of 2 on
    // each side. Both arcs must stay equal.
    PortraitHead::ellipseArc(cr_, cx, band - 10, rx * 1.02, 16, 0.05, M_PI - 0.05);
    PortraitHead::stroke(cr_, c_.metal, 5);
    cairo_move_to(cr_, cx, band - 4);
    cairo_line_to(cr_, cx + 9, band + 8);
    cairo_line_to(cr_, cx, band + 20);
    cairo_line_to(cr_, cx - 9, band + 8);
    cairo_close_path(cr_);
    PortraitHead::fillLit(cr_, c_.glow, cx - 3, band + 4, 12, true);
    PortraitHead::stroke(cr_, c_.metal.darker(0.4), 2);
}

// A ring of points over the hair: those who hold worlds in their own name.
void HeadgearPainter::crown() {
    const double cx = head_.cx(), rx = head_.rx(), base = head_.band() - 4, top = head_.top() - 34;
    const int points = 5;
    cairo_move_to(cr_, cx - rx * 0.98, base);
    // Walks from left to right in equal steps, going up to a tip on even steps and down to 26
    // above the base on odd ones.
    for (int i = 0; i <= 2 * points; ++i) {
        const double x = cx - rx * 0.98 + rx * 1.96 * i / (2 * points);
        cairo_line_to(cr_, x, i % 2 == 0 ? top + (i == points ? -10 : 0) : base - 26);
    }
    cairo_line_to(cr_, cx + rx * 0.98, base);
    cairo_close_path(cr_);
    PortraitHead::fillLit(cr_, c_.metal, cx - rx * 0.4, top + 10, rx * 1.4, true);
    PortraitHead::stroke(cr_, c_.metal.darker(0.45), 2.5);
    // The rim runs from 14 above the base to 4 below it, hiding the straight lower edge of the
    // points and its outline.
    roundedRect(cr_, cx - rx * 1.02, base - 14, rx * 2.04, 18, 5);
    PortraitHead::fillLit(cr_, c_.metal.darker(0.1), cx, base - 8, rx, true);
    PortraitHead::stroke(cr_, c_.metal.darker(0.45), 2);
    for (int i = -1; i <= 1; ++i) {
        PortraitHead::ellipse(cr_, cx + i * rx * 0.55, base - 5, 5, 5);
        // The middle stone takes the glow colour, the two beside it the lens colour.
        PortraitHead::fillLit(cr_, i == 0 ? c_.glow : c_.lens, cx + i * rx * 0.55, base - 6, 5);
    }
}

// Built once, on the first call, and shared by all painters. A hat with a piece behind the head
// needs the same key in the first two lists. Names match exactly, with lower case and no spaces.
const HeadgearPainter::Designs& HeadgearPainter::designs() {
    static const Designs table = {
        {{"cap", &HeadgearPainter::cap},
         {"beanie", &HeadgearPainter::beanie},
         {"spacehelmet", &HeadgearPainter::spaceHelmet},
         {"beret", &HeadgearPainter::beret},
         {"bandana", &HeadgearPainter::bandana},
         {"flatcap", &HeadgearPainter::flatCap},
         {"headset", &HeadgearPainter::headset},
         {"respirator", &HeadgearPainter::respirator},
         {"widebrim", &HeadgearPainter::wideBrim},
         {"hood", &HeadgearPainter::hood},
         {"combathelmet", &HeadgearPainter::combatHelmet},
         {"deserthat", &HeadgearPainter::desertHat},
         {"aviator", &HeadgearPainter::aviatorCap},
         {"pilothelmet", &HeadgearPainter::pilotHelmet},
         {"exohelmet", &HeadgearPainter::exoHelmet},
         {"circlet", &HeadgearPainter::circlet},
         {"crown", &HeadgearPainter::crown}},
        {{"hood", &HeadgearPainter::hoodBack},
         {"deserthat", &HeadgearPainter::desertHatFlap},
         {"pilothelmet", &HeadgearPainter::pilotHelmetBack}},
        {{"round", &HeadgearPainter::roundGlasses},
         {"square", &HeadgearPainter::squareGlasses},
         {"shades", &HeadgearPainter::shades},
         {"goggles", &HeadgearPainter::goggles},
         {"patch", &HeadgearPainter::eyePatch},
         {"monocle", &HeadgearPainter::monocle},
         {"visor", &HeadgearPainter::visor}},
    };
    return table;
}

}  // namespace assetgen

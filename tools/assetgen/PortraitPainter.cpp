/*
 * Draws one crew portrait layer (face, outfit, over-chest piece, hat or eyewear) with cairo in the
 * 400 by 410 design units of PortraitHead. paint() reads the layer name from the parameters,
 * resolves design and colours, and passes them to the drawing methods; the draw...() methods let a
 * caller supply the look itself. Both routes set cr_ and error_ through begin(), and the private
 * methods depend on those two pointers until end() clears them. Colour choices come from rng_,
 * seeded from the picture's index, so the order of the draws decides the result. Parts are painted
 * back to front, and later shapes hide the seams of earlier ones.
 */
#include "tools/assetgen/PortraitPainter.h"

#include "tools/assetgen/AssetManifest.h"
#include "tools/assetgen/Painter.h"
#include "tools/assetgen/SymbolPainter.h"
#include "tools/faces/FaceLook.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

using Beard = faces::Beard;
constexpr Beard kNoBeard = Beard::None;
constexpr Beard kFullBeard = Beard::Full;
constexpr Beard kMoustache = Beard::Moustache;

}  // namespace

// The face's look with its colours resolved to Rgba. The hair style is held as its name because
// backHair() and frontHair() choose their shapes by comparing strings; the lip colour has no
// source of its own and is mixed in lookOf().
struct PortraitPainter::FaceLook {
    Rgba skin, hair, iris, lips;
    std::string hairStyle;
    Beard beard = kNoBeard;
};

// The seed depends on the index alone, so a picture gets the same run of random numbers each time
// it is painted by a fresh painter. The unsigned product wraps modulo 2^32, which is harmless
// here, and index 0 still gives a non-zero seed because of the xor.
PortraitPainter::PortraitPainter(const Painter& painter, const Params& params, const ExpandedName& name)
    : painter_(painter),
      p_(params),
      n_(name),
      head_(params.integer("female", 0) != 0),
      rng_(static_cast<uint32_t>(name.index) * 2654435761u ^ 0x5bd1e995u) {}

// Paints the layer named by the parameters, stretched to w by h; a 200 by 205 picture scales both
// axes by 0.5, and other proportions scale the axes separately. Success is read from the error
// string, so it must be empty on entry: leftover text would make the call return false and also
// skip the outfit and over-chest drawing.
bool PortraitPainter::paint(cairo_t* cr, double w, double h, std::string& error) {
    begin(cr, error);
    cairo_save(cr);
    cairo_scale(cr, w / PortraitHead::kWidth, h / PortraitHead::kHeight);
    const std::string layer = p_.str("layer", "");
    // The look comes from the index alone and takes nothing from rng_, so a face does not depend
    // on the colour lists in the parameters.
    if (layer == "face") {
        // The figures' heads draw the same look (tools/faces).
        face(lookOf(faces::faceLook(n_.index)), p_.integer("underHat", 0) != 0);
    } else if (layer == "outfit") {
        // The seven draws below are separate statements so that their order is fixed. Adding,
        // removing or moving one changes every later colour of existing pictures, which is why the
        // armband and glove colours are drawn even when the figure wears neither.
        Outfit o;
        o.design = design(error);
        o.cloth = pickColor("uniforms", rng_(), "#4a5568");
        o.trim = pickColor("trims", rng_(), "#c98a1e");
        o.shirt = pickColor("shirts", rng_(), "#c3cddc");
        // About one figure in three gets an armband, and on the next line about one in two gets
        // gloves.
        o.armband = rng_() % 3 == 0;
        o.gloved = rng_() % 2 == 0;
        o.band = pickColor("armbands", rng_(), "#a8323a");
        o.glove = pickColor("gloves", rng_(), "#1f1f24");
        if (error.empty()) outfit(o);
    } else if (layer == "overchest") {
        // A gorget takes its metal colour inside overChest(), so it gets a blank cloth here and no
        // number is drawn from rng_ for it.
        std::string d = design(error);
        if (error.empty()) overChest(d, d == "gorget" ? Rgba{} : pickColor("cloths", rng_(), "#4a5568"));
    } else if (layer == "hat" || layer == "hatBehind" || layer == "eyewear") {
        std::string d = design(error);
        // headgearColors() takes one number from rng_ for the cloth, whichever of the three layers
        // is being painted.
        HeadgearPainter gear(cr, head_, headgearColors());
        bool drawn = layer == "eyewear" ? gear.eyewear(d, !n_.value.empty()) : gear.hat(d, layer == "hatBehind");
        // An error already set, such as a missing design, is kept, since it says more than the
        // failed drawing that follows from it.
        if (error.empty() && !drawn) error = "no " + layer + " design \"" + d + "\"";
    } else if (layer != "empty") {
        // The layer name "empty" passes the test above and leaves the picture untouched without an
        // error; a missing layer parameter ends up here.
        error = "unknown portrait layer \"" + layer + "\"";
    }
    // No branch above returns early, so the scale is undone and the pointers are cleared on
    // failure too.
    cairo_restore(cr);
    end();
    return error.empty();
}

// Stores the caller's context and error string for the private methods, which use both without a
// null check. Neither is owned, and both must stay alive until end().
void PortraitPainter::begin(cairo_t* cr, std::string& error) {
    cr_ = cr;
    error_ = &error;
}

// Drops the borrowed pointers so that none outlives the call that supplied them.
void PortraitPainter::end() {
    cr_ = nullptr;
    error_ = nullptr;
}

// Draws a face at the context's current scale: unlike paint() it does not fit the design canvas to
// a size, so the caller sets the transform. The head's shape still follows the "female" parameter
// given at construction, not the look. Problems are reported through the error string alone.
void PortraitPainter::drawFace(cairo_t* cr, const faces::FaceLook& look, bool underHat, std::string& error) {
    begin(cr, error);
    face(lookOf(look), underHat);
    end();
}

// Draws an outfit whose design and colours the caller has chosen, in design units as drawFace()
// does. The "suit" design still takes its helmet colours from the parameters and one number from
// rng_, so repeated calls on one painter can give different helmet cloths.
void PortraitPainter::drawOutfit(cairo_t* cr, const Outfit& outfit, std::string& error) {
    begin(cr, error);
    this->outfit(outfit);
    end();
}

// Draws a scarf, cowl or gorget in design units. The cloth colour has no effect on a gorget, which
// uses the "metal" parameter.
void PortraitPainter::drawOverChest(cairo_t* cr, const std::string& design, const Rgba& cloth, std::string& error) {
    begin(cr, error);
    overChest(design, cloth);
    end();
}

// Looks the picture's index up as a decimal string in the "designs" object, so index 12 needs the
// key "12". A missing object, a missing key and a value that is not a string all end in the same
// error and an empty result, which callers tell apart from a real design by testing the error.
std::string PortraitPainter::design(std::string& error) const {
    const auto* designs = p_.find("designs");
    const std::string key = std::to_string(n_.index);
    if (designs != nullptr && designs->IsObject()) {
        auto it = designs->FindMember(key.c_str());
        if (it != designs->MemberEnd() && it->value.IsString()) return it->value.GetString();
    }
    error = "no design for picture " + key;
    return "";
}

// Resolves a colour parameter that may be a list or a single string. A list is indexed by pick
// modulo its size, so pick 10 in a list of 4 takes entry 2, and pick 0 takes the first. A single
// string ignores pick. A missing parameter, an empty list or another type leaves the fallback.
// Needs begin() first, because error_ goes on to the painter.
Rgba PortraitPainter::pickColor(const char* key, uint32_t pick, const char* fallback) const {
    const auto* v = p_.find(key);
    std::string name = fallback;
    // The empty test also guards the modulo below against division by zero.
    if (v != nullptr && v->IsArray() && !v->Empty()) {
        const auto& entry = (*v)[pick % v->Size()];
        name = entry.IsString() ? entry.GetString() : "";
    } else if (v != nullptr && v->IsString()) {
        name = v->GetString();
    }
    return painter_.color(name, error_);
}

// Only the cloth varies from picture to picture; the other four colours use pick 0, the first
// entry of their list. The one draw from rng_ is why this method is not const and why the moment
// it is called affects later draws.
HeadgearPainter::Colors PortraitPainter::headgearColors() {
    return {pickColor("cloths", rng_(), "#4a5568"), pickColor("metal", 0, "#8fa3bf"), pickColor("lens", 0, "#3fb4f0"),
            pickColor("glow", 0, "#a6e3ff"), pickColor("strap", 0, "#04070e")};
}

// ---- faces -------------------------------------------------------------------

PortraitPainter::FaceLook PortraitPainter::lookOf(const faces::FaceLook& shared) const {
    FaceLook look;
    look.skin = Palette::fromRgb(shared.skin);
    look.hair = Palette::fromRgb(shared.hair);
    look.iris = Palette::fromRgb(shared.iris);
    look.hairStyle = faces::hairStyleName(shared.hairStyle);
    look.beard = shared.beard;
    const Rgba rose = painter_.color("#c0606a", error_);
    // Lips are 60 percent skin and 40 percent rose in each channel, so they suit the complexion: a
    // skin value of 0.9 with a rose value of 0.75 gives 0.54 + 0.30 = 0.84. Alpha is fixed at 1.
    look.lips = {look.skin.r * 0.6 + rose.r * 0.4, look.skin.g * 0.6 + rose.g * 0.4, look.skin.b * 0.6 + rose.b * 0.4,
                 1};
    return look;
}

// Paints the parts from back to front. The head's ellipse goes over the back hair, the top of the
// neck and the inner halves of the ears, hiding their cut edges; the front hair comes last to
// cover the forehead. A hat changes the two hair steps and nothing else.
void PortraitPainter::face(const FaceLook& look, bool underHat) {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx();
    backHair(look, underHat);
    neck(look);
    ears(look);
    head_.outline(cr_);
    // The path is preserved here so that the next line can stroke the same outline.
    PortraitHead::fillLit(cr_, look.skin, cx, cy, rx * 1.2, true);
    PortraitHead::stroke(cr_, look.skin.darker(0.5).withAlpha(0.6), 2);
    if (head_.female()) {
        for (int side : {-1, 1}) {
            // A blush on each cheek, in the lip colour at a quarter of full opacity so that the
            // skin shows through.
            PortraitHead::ellipse(cr_, cx + side * rx * 0.55, cy + 0.3 * head_.ry(), rx * 0.2, rx * 0.13);
            PortraitHead::fill(cr_, look.lips.withAlpha(0.25));
        }
    }
    // The beard goes before the mouth, otherwise the hair would lie over the lips.
    beard(look);
    eyes(look);
    mouth(look);
    frontHair(look, underHat);
}

// Draws the hair that lies behind the head, so it must run before the skin is filled. Styles not
// named here have nothing behind the head. The colour is darkened to set it back from the front
// hair, except for the bun, which stands in the light.
void PortraitPainter::backHair(const FaceLook& look, bool underHat) {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    const Rgba hair = look.hair.darker(0.18);
    const std::string& style = look.hairStyle;
    if (style == "long" || style == "bob") {
        // The block starts a quarter of ry below the crown, where the head and the hair cap cover
        // its upper edge. It ends 50 units below the chin for long hair and 8 for a bob, just at
        // or below the front locks drawn by sideLocks().
        const double top = head_.top() + 0.25 * ry, bottom = head_.chin() + (style == "long" ? 50 : 8);
        roundedRect(cr_, cx - rx * 1.24, top, rx * 2.48, bottom - top, style == "long" ? rx : rx * 0.6);
        PortraitHead::fill(cr_, hair);
    } else if (style == "ponytail") {
        // The tail hangs on the right of the picture, starts inside the head's ellipse so that its
        // root is covered, and ends 56 units below the chin.
        cairo_move_to(cr_, cx + rx * 0.5, cy - 0.2 * ry);
        cairo_curve_to(cr_, cx + rx * 1.5, cy, cx + rx * 1.5, head_.chin() + 20, cx + rx * 1.25, head_.chin() + 56);
        cairo_curve_to(cr_, cx + rx * 1.1, head_.chin() + 20, cx + rx * 0.9, cy + 0.3 * ry, cx + rx * 0.5,
                       cy + 0.2 * ry);
        cairo_close_path(cr_);
        PortraitHead::fill(cr_, hair);
    } else if (style == "bun" && !underHat) {
        // The bun sits above the crown, where a hat would be, so it is left out under one.
        PortraitHead::ellipse(cr_, cx, head_.top() - 8, rx * 0.38, rx * 0.34);
        PortraitHead::fillLit(cr_, look.hair, cx, head_.top() - 8, rx * 0.38);
    } else if (style == "curly" && head_.female()) {
        cairo_save(cr_);
        if (underHat) {
            // Under a hat the ring of curls is clipped to what lies below the band. The rectangle
            // runs past the bottom of the canvas; its upper edge is the one that matters. The save
            // and restore keep the clip from reaching the rest of the face.
            cairo_rectangle(cr_, 0, head_.band(), PortraitHead::kWidth, PortraitHead::kHeight);
            cairo_clip(cr_);
        }
        // With y pointing down, the angles run from the lower left over the crown (1.5 pi) to the
        // lower right, leaving a gap below the chin. The span of about 4.12 radians in steps of
        // 0.2 gives 21 overlapping curls, filled as one path.
        for (double a = M_PI * 0.85; a < M_PI * 2.16; a += 0.2) {
            PortraitHead::ellipse(cr_, cx + rx * 1.12 * std::cos(a), cy + ry * 1.0 * std::sin(a), rx * 0.34, rx * 0.34);
        }
        PortraitHead::fill(cr_, hair);
        cairo_restore(cr_);
    }
}

// The neck starts inside the head, so the face drawn later covers its top. It ends at y 238 at the
// sides and about 244 in the middle, past the collar line at 236, so that no gap opens where the
// outfit layer meets it.
void PortraitPainter::neck(const FaceLook& look) {
    const double cx = head_.cx(), nw = head_.neckHalfWidth(), top = head_.cy() + 0.45 * head_.ry();
    const double bottom = PortraitHead::kCollarY + 2;
    cairo_move_to(cr_, cx - nw, top);
    cairo_line_to(cr_, cx - nw - 3, bottom);
    cairo_curve_to(cr_, cx - nw * 0.5, bottom + 8, cx + nw * 0.5, bottom + 8, cx + nw + 3, bottom);
    cairo_line_to(cr_, cx + nw, top);
    cairo_close_path(cr_);
    // Both x values are 0, so the blend is purely vertical: darkest just above the chin and
    // lighter 22 units below it, as the head's shadow on the neck.
    PortraitHead::fillBlend(cr_, look.skin.darker(0.4), look.skin.darker(0.12), 0, head_.chin() - 4, 0,
                            head_.chin() + 22);
}

// The ears are centred at 0.97 of the head's half width, so the face drawn afterwards hides their
// inner halves.
void PortraitPainter::ears(const FaceLook& look) {
    const double cx = head_.cx(), rx = head_.rx(), ry = head_.ry(), y = head_.eyeY() + 0.14 * ry;
    for (int side : {-1, 1}) {
        const double x = cx + side * rx * 0.97;
        PortraitHead::ellipse(cr_, x, y, rx * 0.15, ry * 0.2);
        PortraitHead::fillLit(cr_, look.skin.darker(0.06), x, y, rx * 0.2);
        // The right ear's fold runs from -1.2 to 1.0 radians. Mirroring turns an angle a into pi -
        // a and swaps the ends, which gives pi - 1.0 to pi + 1.2 on the left, still in increasing
        // order.
        const double from = side > 0 ? -1.2 : M_PI - 1.0, to = side > 0 ? 1.0 : M_PI + 1.2;
        PortraitHead::ellipseArc(cr_, x, y, rx * 0.07, ry * 0.11, from, to);
        PortraitHead::stroke(cr_, look.skin.darker(0.4), 2);
    }
}

// A moustache is a shape of its own and returns early. Every other kind uses one jaw-shaped area,
// nearly opaque for a full beard and a faint shade for the rest.
void PortraitPainter::beard(const FaceLook& look) {
    if (look.beard == kNoBeard) return;
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry(), my = head_.mouthY();
    const double mw = 0.26 * rx;
    if (look.beard == kMoustache) {
        cairo_move_to(cr_, cx - mw - 4, my + 2);
        cairo_curve_to(cr_, cx - mw * 0.6, my - 14, cx - 4, my - 12, cx, my - 8);
        cairo_curve_to(cr_, cx + 4, my - 12, cx + mw * 0.6, my - 14, cx + mw + 4, my + 2);
        cairo_curve_to(cr_, cx + mw * 0.5, my - 5, cx - mw * 0.5, my - 5, cx - mw - 4, my + 2);
        cairo_close_path(cr_);
        PortraitHead::fill(cr_, look.hair);
        return;
    }
    cairo_save(cr_);
    // The jaw shape below is drawn generously, out to 1.05 rx and 20 units under the chin; this
    // clip trims it to an outline 3 percent larger than the head.
    head_.outline(cr_, 1.03);
    cairo_clip(cr_);
    // With the even-odd rule the ellipse added round the mouth becomes a hole in the beard. The
    // rule is part of the saved state, so the restore puts the old one back.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_move_to(cr_, cx - 1.05 * rx, cy - 0.05 * ry);
    cairo_curve_to(cr_, cx - 0.9 * rx, cy + 0.3 * ry, cx - 0.5 * rx, cy + 0.36 * ry, cx - 0.22 * rx, my - 0.1 * ry);
    cairo_curve_to(cr_, cx - 0.1 * rx, my - 0.16 * ry, cx + 0.1 * rx, my - 0.16 * ry, cx + 0.22 * rx, my - 0.1 * ry);
    cairo_curve_to(cr_, cx + 0.5 * rx, cy + 0.36 * ry, cx + 0.9 * rx, cy + 0.3 * ry, cx + 1.05 * rx, cy - 0.05 * ry);
    cairo_line_to(cr_, cx + 1.05 * rx, head_.chin() + 20);
    cairo_line_to(cr_, cx - 1.05 * rx, head_.chin() + 20);
    cairo_close_path(cr_);
    PortraitHead::ellipse(cr_, cx, my + 2, mw + 2, 7);
    PortraitHead::fill(cr_, look.hair.withAlpha(look.beard == kFullBeard ? 0.95 : 0.22));
    cairo_restore(cr_);
    if (look.beard == kFullBeard) {
        // The full beard's lower edge hangs past the chin, so it is drawn after the restore, free
        // of the clip. Angles 0 to pi are the lower half of the ellipse; with an ry of 100 it
        // would reach 22 - 8 = 14 units below the chin.
        PortraitHead::ellipseArc(cr_, cx, head_.chin() - 8, rx * 0.5, ry * 0.22, 0, M_PI);
        cairo_close_path(cr_);
        PortraitHead::fill(cr_, look.hair);
    }
}

void PortraitPainter::eyes(const FaceLook& look) {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry(), ey = head_.eyeY();
    const bool female = head_.female();
    for (int side : {-1, 1}) {
        // Multiplying x offsets by side mirrors the two eyes and brows about the head's centre.
        const double ex = cx + side * head_.eyeDx();
        PortraitHead::ellipse(cr_, ex, ey, rx * (female ? 0.2 : 0.19), ry * (female ? 0.095 : 0.085));
        PortraitHead::fill(cr_, Rgba{0.96, 0.95, 0.93, 1});
        // Iris, pupil and highlight have fixed radii, while the white scales with the head. The
        // order matters, as each disc partly covers the one before.
        PortraitHead::ellipse(cr_, ex, ey, 5.6, 5.6);
        PortraitHead::fill(cr_, look.iris);
        PortraitHead::ellipse(cr_, ex, ey, 2.6, 2.6);
        PortraitHead::fill(cr_, Rgba{0.04, 0.03, 0.05, 1});
        // The highlight's offset is not mirrored: it sits at the upper left in both eyes, in
        // keeping with the light on the other shapes.
        PortraitHead::ellipse(cr_, ex - 1.6, ey - 1.9, 1.3, 1.3);
        PortraitHead::fill(cr_, Rgba{1, 1, 1, 0.9});
        // Upper lid, with a small flick outwards for women.
        PortraitHead::ellipseArc(cr_, ex, ey + 1, rx * 0.2, ry * 0.1, M_PI * 1.08, M_PI * 1.92);
        if (female) cairo_line_to(cr_, ex + side * rx * 0.24, ey - ry * 0.06);
        PortraitHead::stroke(cr_, look.skin.darker(0.6), female ? 2.6 : 2);
        // Brow.
        cairo_move_to(cr_, ex - side * 0.16 * rx, ey - 0.17 * ry);
        cairo_curve_to(cr_, ex - side * 0.04 * rx, ey - 0.25 * ry, ex + side * 0.12 * rx, ey - 0.24 * ry,
                       ex + side * 0.22 * rx, ey - 0.16 * ry);
        PortraitHead::stroke(cr_, look.hair.darker(0.25), female ? 3.5 : 5.5);
    }
    // Nose: a soft shadow line and a nostril.
    cairo_move_to(cr_, cx - 0.03 * rx, ey + 0.08 * ry);
    cairo_curve_to(cr_, cx - 0.04 * rx, cy + 0.15 * ry, cx - 0.14 * rx, cy + 0.26 * ry, cx - 0.08 * rx, cy + 0.33 * ry);
    cairo_line_to(cr_, cx + 0.06 * rx, cy + 0.34 * ry);
    PortraitHead::stroke(cr_, look.skin.darker(0.35), 2.5);
    PortraitHead::ellipse(cr_, cx + 0.09 * rx, cy + 0.32 * ry, 3, 2);
    PortraitHead::fill(cr_, look.skin.darker(0.45));
}

// Women get filled lips with a thin line between them; men get a heavier line in a dark skin tone
// and a short shadow below it. The line is stroked after the fill so that the lips do not cover
// it.
void PortraitPainter::mouth(const FaceLook& look) {
    const double cx = head_.cx(), my = head_.mouthY(), mw = (head_.female() ? 0.22 : 0.26) * head_.rx();
    if (head_.female()) {
        cairo_move_to(cr_, cx - mw, my);
        cairo_curve_to(cr_, cx - mw * 0.5, my - 6, cx - 3, my - 5, cx, my - 3);
        cairo_curve_to(cr_, cx + 3, my - 5, cx + mw * 0.5, my - 6, cx + mw, my);
        cairo_curve_to(cr_, cx + mw * 0.5, my + 9, cx - mw * 0.5, my + 9, cx - mw, my);
        cairo_close_path(cr_);
        PortraitHead::fill(cr_, look.lips);
    }
    cairo_move_to(cr_, cx - mw, my);
    cairo_curve_to(cr_, cx - mw * 0.3, my + 2, cx + mw * 0.3, my + 2, cx + mw, my);
    PortraitHead::stroke(cr_, (head_.female() ? look.lips : look.skin).darker(0.5), head_.female() ? 1.8 : 2.6);
    if (!head_.female()) {
        // Leaving 0.3 radians off each end of the lower half keeps the shadow a shallow curve,
        // clear of the mouth's corners.
        PortraitHead::ellipseArc(cr_, cx, my + 5, mw * 0.45, 4, 0.3, M_PI - 0.3);
        PortraitHead::stroke(cr_, look.skin.darker(0.3), 2);
    }
}

// Adds the outline of the hair over the skull to the path and leaves the filling to the caller. It
// runs over the crown from left to right, down to the right temple, and back along the hairline.
// hairlineY and templeY are absolute positions, not offsets. sweep tilts the hairline: 10 lowers
// the right control point by 10 and the middle by 5 and raises the left by 10; a negative value
// tilts it the other way.
void PortraitPainter::hairCap(double grow, double hairlineY, double templeY, double sweep) {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    PortraitHead::ellipseArc(cr_, cx, cy - 0.04 * ry, rx * grow, ry * (grow + 0.02), M_PI, 2 * M_PI);
    cairo_line_to(cr_, cx + rx * 0.99, templeY);
    cairo_curve_to(cr_, cx + rx * 0.75, hairlineY - 0.02 * ry + sweep, cx + 0.3 * rx, hairlineY, cx,
                   hairlineY + sweep * 0.5);
    cairo_curve_to(cr_, cx - 0.3 * rx, hairlineY, cx - 0.75 * rx, hairlineY - 0.02 * ry - sweep, cx - rx * 0.99,
                   templeY);
    cairo_close_path(cr_);
}

// Adds both locks to the path for one fill by the caller. They start at 1.08 rx and 0.04 ry above
// the centre, exactly where the loose styles' cap ends, so the two join without a step. bottomY is
// the outer tip; the inner corner hangs 4 units lower.
void PortraitPainter::sideLocks(double bottomY) {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    for (int side : {-1, 1}) {
        cairo_move_to(cr_, cx + side * rx * 1.08, cy - 0.04 * ry);
        cairo_curve_to(cr_, cx + side * rx * 1.16, cy + 0.4 * ry, cx + side * rx * 1.2, bottomY - 20,
                       cx + side * rx * 1.16, bottomY);
        cairo_line_to(cr_, cx + side * rx * 0.9, bottomY + 4);
        cairo_curve_to(cr_, cx + side * rx * 0.84, cy + 0.4 * ry, cx + side * rx * 0.86, cy - 0.1 * ry,
                       cx + side * rx * 0.66, cy - 0.5 * ry);
        cairo_close_path(cr_);
    }
}

// Draws the hair in front of the face, last of all the face's parts. Style names that match no
// branch fall through to the cap parted in the middle, without an error.
void PortraitPainter::frontHair(const FaceLook& look, bool underHat) {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    const std::string& style = look.hairStyle;
    cairo_save(cr_);
    if (underHat) {
        // Only what shows below the hat's band: the temples and the sides.
        cairo_rectangle(cr_, 0, head_.band() - 2, PortraitHead::kWidth, PortraitHead::kHeight);
        // The clip starts 2 units above the band, so hair and hat overlap instead of leaving a
        // line of skin between them.
        cairo_clip(cr_);
    }
    const Rgba hair = look.hair;
    if (style == "crop" || style == "curly") {
        hairCap(1.06, cy - 0.55 * ry, cy - 0.02 * ry, 0);
        PortraitHead::fillLit(cr_, hair, cx, head_.top(), rx * 1.1);
        if (style == "curly") {
            // Starting at pi and stepping by 0.18, the loop places 18 curls, the last 3.06 radians
            // on, just short of the right end. They follow the cap's centre at nearly its radius,
            // so they straddle its rim and break up the smooth edge.
            for (double a = M_PI; a <= 2 * M_PI + 0.01; a += 0.18) {
                PortraitHead::ellipse(cr_, cx + rx * 1.04 * std::cos(a), cy - 0.04 * ry + ry * 1.06 * std::sin(a),
                                      rx * 0.17, rx * 0.17);
            }
            PortraitHead::fill(cr_, hair.lighter(0.06));
        }
    } else if (style == "sidepart" || style == "pixie") {
        // The two styles tilt the hairline in opposite directions, and the pixie cut ends higher
        // at the temples. The parting is drawn on the left for both.
        hairCap(1.08, cy - 0.6 * ry, cy - (style == "pixie" ? 0.1 : 0.02) * ry, style == "pixie" ? -14 : 10);
        PortraitHead::fillLit(cr_, hair, cx, head_.top(), rx * 1.1);
        cairo_move_to(cr_, cx - 0.35 * rx, head_.top() + 4);
        cairo_curve_to(cr_, cx - 0.3 * rx, cy - 0.8 * ry, cx - 0.32 * rx, cy - 0.7 * ry, cx - 0.3 * rx, cy - 0.62 * ry);
        PortraitHead::stroke(cr_, hair.darker(0.4), 2.5);
    } else if (style == "buzz" || style == "mohawk") {
        hairCap(1.02, cy - 0.62 * ry, cy - 0.12 * ry, 0);
        // The hair is translucent here so that the scalp shows through; the mohawk's shaved sides
        // are fainter than a buzz cut.
        PortraitHead::fill(cr_, hair.withAlpha(style == "buzz" ? 0.55 : 0.25));
        // The crest rises from the band to about 24 units above the crown, so it is dropped under
        // a hat and the shaved sides remain.
        if (style == "mohawk" && !underHat) {
            cairo_move_to(cr_, cx - 0.2 * rx, head_.band());
            cairo_curve_to(cr_, cx - 0.26 * rx, head_.top() - 10, cx - 0.1 * rx, head_.top() - 26, cx + 0.06 * rx,
                           head_.top() - 24);
            cairo_curve_to(cr_, cx + 0.2 * rx, head_.top() - 10, cx + 0.22 * rx, head_.band() - 20, cx + 0.2 * rx,
                           head_.band());
            cairo_close_path(cr_);
            PortraitHead::fillLit(cr_, hair, cx, head_.top(), rx * 0.6);
        }
    } else if (style == "bald") {
        // A bald head gets just a shine on the crown. It spans 0.85 to 0.65 ry above the centre,
        // wholly above the hat clip, so under a hat nothing is drawn.
        PortraitHead::ellipse(cr_, cx - 0.3 * rx, head_.top() + 0.25 * ry, 0.25 * rx, 0.1 * ry);
        PortraitHead::fill(cr_, Rgba{1, 1, 1, 0.18});
    } else {
        // Long, bob, bun and ponytail: a cap parted in the middle.
        const bool loose = style == "long" || style == "bob";
        hairCap(loose ? 1.08 : 1.04, cy - (loose ? 0.5 : 0.6) * ry, cy + (loose ? 0.1 : -0.05) * ry, 0);
        PortraitHead::fillLit(cr_, hair, cx, head_.top(), rx * 1.1);
        if (loose) {
            // The front locks end slightly above the back hair: their lowest corners are 48 units
            // below the chin for long hair against 50 behind, and 8 against 8 for a bob.
            sideLocks(head_.chin() + (style == "long" ? 44 : 4));
            PortraitHead::fillLit(cr_, hair, cx, cy, rx * 1.3);
        }
        cairo_move_to(cr_, cx, head_.top() + 2);
        cairo_line_to(cr_, cx, cy - 0.5 * ry);
        PortraitHead::stroke(cr_, hair.darker(0.4), 2.5);
    }
    cairo_restore(cr_);
}

// ---- outfits -----------------------------------------------------------------

void PortraitPainter::torsoPath() {
    // Adds the closed outline of the body to the path without painting it. outfit() fills it,
    // while armband() and the regalia's sash clip to it, so a change of shape moves all three
    // together.
    const double cx = head_.cx(), sw = head_.shoulderHalfWidth(), sy = head_.shoulderY();
    const double nw = head_.neckHalfWidth() + 4, y0 = PortraitHead::kCollarY - 6;
    // The hem is 106 units from the centre for a woman (108 - 2) and 138 for a man (128 + 10). The
    // bottom lies 2 units below the canvas, which puts the lower outline stroke out of sight.
    const double hem = head_.female() ? sw - 2 : sw + 10, bottom = PortraitHead::kHeight + 2;
    cairo_move_to(cr_, cx - nw, y0);
    cairo_curve_to(cr_, cx - nw - 26, y0 + 6, cx - sw + 22, sy - 20, cx - sw, sy);
    cairo_curve_to(cr_, cx - sw - 14, sy + 30, cx - hem - 4, 360, cx - hem, bottom);
    cairo_line_to(cr_, cx + hem, bottom);
    cairo_curve_to(cr_, cx + hem + 4, 360, cx + sw + 14, sy + 30, cx + sw, sy);
    cairo_curve_to(cr_, cx + sw - 22, sy - 20, cx + nw + 26, y0 + 6, cx + nw, y0);
    cairo_curve_to(cr_, cx + nw * 0.5, y0 + 10, cx - nw * 0.5, y0 + 10, cx - nw, y0);
    cairo_close_path(cr_);
}

// Paints the collar's inside, body, sleeve seams, details, armband and arms in that order, so the
// folded arms cover whatever reaches down to them. An unknown design sets the error before
// anything is drawn.
void PortraitPainter::outfit(const Outfit& o) {
    // Each name here needs its own branch in outfitDetails() or courtDetails(). Their last
    // branches take whatever is left, so a name added to this list alone would be drawn as a coat.
    static const char* const kDesigns[] = {"jumpsuit", "jacket",  "armour",  "coat",   "suit",
                                           "robe",     "labcoat", "regalia", "uniform"};
    const double cx = head_.cx(), sw = head_.shoulderHalfWidth(), sy = head_.shoulderY();
    const std::string& design = o.design;
    const Rgba &cloth = o.cloth, &trim = o.trim, &shirt = o.shirt;
    if (std::find(std::begin(kDesigns), std::end(kDesigns), design) == std::end(kDesigns)) {
        *error_ = "no outfit design \"" + design + "\"";
        return;
    }
    // The inside of the collar shows round the neck.
    PortraitHead::ellipse(cr_, cx, PortraitHead::kCollarY - 2, head_.neckHalfWidth() + 6, 10);
    PortraitHead::fill(cr_, cloth.darker(0.6));
    torsoPath();
    PortraitHead::fillBlend(cr_, cloth.lighter(0.12), cloth.darker(0.3), cx - sw, sy, cx + sw, PortraitHead::kHeight,
                            true);
    PortraitHead::stroke(cr_, cloth.darker(0.55), 2);
    for (int side : {-1, 1}) {
        cairo_move_to(cr_, cx + side * (sw - 30), sy + 8);
        cairo_curve_to(cr_, cx + side * (sw - 36), 330, cx + side * (sw - 34), 380, cx + side * (sw - 30),
                       PortraitHead::kHeight);
        PortraitHead::stroke(cr_, cloth.darker(0.4), 3);
    }
    outfitDetails(design, cloth, trim, shirt);
    if (o.armband) armband(o.band);
    foldedArms(cloth, o.gloved, o.glove);
    if (design == "suit") {
        // The sealed suit's own helmet stands where the (hidden) face would be.
        HeadgearPainter gear(cr_, head_, headgearColors());
        // The helmet uses the headgear colours, not the outfit's cloth, at the cost of one more
        // number from rng_.
        gear.hat("spacehelmet", false);
    }
}

// Adds what sets one cut apart from another on top of the plain body. Four designs are handed on
// to courtDetails(); the last branch here is the coat. y0 is 230, the top of the torso's neck
// opening.
void PortraitPainter::outfitDetails(const std::string& design, const Rgba& cloth, const Rgba& trim, const Rgba& shirt) {
    const double cx = head_.cx(), sw = head_.shoulderHalfWidth(), sy = head_.shoulderY();
    const double nw = head_.neckHalfWidth() + 4, y0 = PortraitHead::kCollarY - 6;
    if (design == "robe" || design == "labcoat" || design == "regalia" || design == "uniform") {
        courtDetails(design, cloth, trim, shirt);
        return;
    }
    if (design == "jumpsuit") {
        cairo_move_to(cr_, cx, y0 + 8);
        cairo_line_to(cr_, cx, PortraitHead::kHeight);
        PortraitHead::stroke(cr_, trim, 3);
        roundedRect(cr_, cx + 30, 286, 44, 36, 4);
        PortraitHead::stroke(cr_, cloth.darker(0.45), 2.5);
        roundedRect(cr_, cx - 80, 290, 52, 12, 2);
        PortraitHead::fill(cr_, trim.withAlpha(0.85));
        for (int side : {-1, 1}) {
            cairo_move_to(cr_, cx + side * (nw + 18), y0 + 10);
            cairo_line_to(cr_, cx + side * (sw - 8), sy + 4);
            PortraitHead::stroke(cr_, trim, 5);
        }
    } else if (design == "jacket") {
        // The shirt is a plain triangle down to y 330; the lapels drawn next cover its slanted
        // edges.
        cairo_move_to(cr_, cx - nw, y0 + 2);
        cairo_line_to(cr_, cx, 330);
        cairo_line_to(cr_, cx + nw, y0 + 2);
        cairo_close_path(cr_);
        PortraitHead::fill(cr_, shirt);
        for (int side : {-1, 1}) {
            cairo_move_to(cr_, cx + side * nw, y0 + 2);
            cairo_line_to(cr_, cx + side * (nw + 24), y0 + 30);
            cairo_line_to(cr_, cx + side * (nw + 8), y0 + 44);
            cairo_line_to(cr_, cx + side * 4, 330);
            cairo_close_path(cr_);
            PortraitHead::fill(cr_, cloth.darker(0.12), true);
            PortraitHead::stroke(cr_, trim, 2);
        }
        PortraitHead::ellipse(cr_, cx + 64, 302, 7, 7);
        PortraitHead::fillLit(cr_, trim, cx + 64, 302, 7);
    } else if (design == "armour" || design == "suit") {
        roundedRect(cr_, cx - 78, 262, 156, 86, 18);
        PortraitHead::fillLit(cr_, cloth.darker(0.25), cx, 290, 90, true);
        PortraitHead::stroke(cr_, cloth.darker(0.6), 2.5);
        // Three plate lines at y 284, 304 and 324, gathered into one path and stroked together
        // after the loop.
        for (double y = 284; y < 340; y += 20) {
            cairo_move_to(cr_, cx - 66, y);
            cairo_line_to(cr_, cx + 66, y);
        }
        PortraitHead::stroke(cr_, cloth.darker(0.45), 2);
        for (int side : {-1, 1}) {
            PortraitHead::ellipse(cr_, cx + side * (sw - 16), sy + 2, 38, 24);
            PortraitHead::fillLit(cr_, cloth.lighter(0.1), cx + side * (sw - 16), sy + 2, 38, true);
            PortraitHead::stroke(cr_, cloth.darker(0.55), 2.5);
        }
        roundedRect(cr_, cx - 10, 270, 20, 10, 3);
        PortraitHead::fill(cr_, trim);
    } else {
        for (int side : {-1, 1}) {
            cairo_move_to(cr_, cx + side * nw, y0 - 12);
            cairo_line_to(cr_, cx + side * (nw + 30), y0 - 4);
            cairo_line_to(cr_, cx + side * (nw + 26), y0 + 18);
            cairo_line_to(cr_, cx + side * nw, y0 + 12);
            cairo_close_path(cr_);
            PortraitHead::fill(cr_, cloth.darker(0.2), true);
            PortraitHead::stroke(cr_, trim, 2);
        }
        // The coat closes along a slanting edge that runs from the right of the neck to 30 units
        // left of the centre at the hem.
        cairo_move_to(cr_, cx + nw, y0 + 12);
        cairo_line_to(cr_, cx - 30, PortraitHead::kHeight);
        PortraitHead::stroke(cr_, cloth.darker(0.45), 3);
        // Each t is a fraction of the way down that edge, which starts at y 242 and is 168 units
        // high: 0.26 gives 242 + 43.7, about 286. The last button is near 309, clear of the folded
        // arms at 346. The 8 added to x sets the buttons beside the edge.
        for (double t : {0.12, 0.26, 0.4}) {
            const double x = cx + nw - (30 + nw) * t, y = y0 + 12 + (PortraitHead::kHeight - y0 - 12) * t;
            PortraitHead::ellipse(cr_, x + 8, y, 4, 4);
            PortraitHead::fill(cr_, trim);
        }
    }
}

// The contacts' own cuts: a priest's or scholar's robe with its stole, a
// surgeon's coat, a noble's regalia and an officer's uniform.
void PortraitPainter::courtDetails(const std::string& design, const Rgba& cloth, const Rgba& trim, const Rgba& shirt) {
    // As in outfitDetails(), the last branch takes any remaining name, here the uniform.
    const double cx = head_.cx(), sw = head_.shoulderHalfWidth();
    const double nw = head_.neckHalfWidth() + 4, y0 = PortraitHead::kCollarY - 6, bottom = PortraitHead::kHeight;
    if (design == "robe") {
        // A deep round neck, and a stole hanging from both shoulders.
        PortraitHead::ellipseArc(cr_, cx, y0 + 2, nw + 10, 26, 0, M_PI);
        cairo_close_path(cr_);
        PortraitHead::fill(cr_, shirt.darker(0.2));
        // The stole's two strips are mirrored by side and run to the bottom of the canvas; the
        // arms drawn later cross over them.
        for (int side : {-1, 1}) {
            cairo_move_to(cr_, cx + side * (nw + 6), y0 - 2);
            cairo_curve_to(cr_, cx + side * (nw + 14), y0 + 40, cx + side * 34, 300, cx + side * 30, bottom);
            cairo_line_to(cr_, cx + side * 58, bottom);
            cairo_curve_to(cr_, cx + side * 62, 300, cx + side * (nw + 40), y0 + 40, cx + side * (nw + 30), y0 - 2);
            cairo_close_path(cr_);
            PortraitHead::fillLit(cr_, trim, cx + side * 40, 280, 80, true);
            PortraitHead::stroke(cr_, trim.darker(0.5), 2);
        }
        for (double y : {300.0, 330.0}) {
            for (int side : {-1, 1}) {
                PortraitHead::ellipse(cr_, cx + side * 44, y, 6, 6);
                PortraitHead::fill(cr_, trim.lighter(0.4));
            }
        }
    } else if (design == "labcoat") {
        // An open white coat over a dark shirt, a pocket and its pens.
        cairo_move_to(cr_, cx - nw, y0 + 2);
        cairo_line_to(cr_, cx, 340);
        cairo_line_to(cr_, cx + nw, y0 + 2);
        cairo_close_path(cr_);
        PortraitHead::fill(cr_, shirt);
        for (int side : {-1, 1}) {
            cairo_move_to(cr_, cx + side * nw, y0 - 6);
            cairo_line_to(cr_, cx + side * (nw + 30), y0 + 20);
            cairo_line_to(cr_, cx + side * (nw + 12), y0 + 40);
            cairo_line_to(cr_, cx + side * 6, 340);
            cairo_close_path(cr_);
            PortraitHead::fill(cr_, cloth.lighter(0.08), true);
            PortraitHead::stroke(cr_, cloth.darker(0.3), 2);
        }
        roundedRect(cr_, cx + 46, 292, 40, 34, 3);
        PortraitHead::stroke(cr_, cloth.darker(0.3), 2);
        // The pens start at y 280 and the pocket at 292, so 12 units of each stand above the
        // pocket's edge.
        for (int i = 0; i < 2; ++i) {
            roundedRect(cr_, cx + 52 + i * 12, 280, 6, 22, 2);
            PortraitHead::fill(cr_, i == 0 ? trim : trim.darker(0.4));
        }
    } else if (design == "regalia") {
        // A high collar, a sash across the chest and a star of an order on it.
        for (int side : {-1, 1}) {
            cairo_move_to(cr_, cx + side * nw, y0 - 16);
            cairo_line_to(cr_, cx + side * (nw + 18), y0 - 10);
            cairo_line_to(cr_, cx + side * (nw + 16), y0 + 14);
            cairo_line_to(cr_, cx + side * nw, y0 + 10);
            cairo_close_path(cr_);
            PortraitHead::fill(cr_, trim, true);
            PortraitHead::stroke(cr_, trim.darker(0.5), 2);
        }
        // The sash's corners overshoot the body so that its ends follow the torso's outline. The
        // clip must be lifted before the star and epaulettes are drawn.
        cairo_save(cr_);
        torsoPath();
        cairo_clip(cr_);
        cairo_move_to(cr_, cx - sw + 10, y0 + 20);
        cairo_line_to(cr_, cx - sw + 52, y0 + 6);
        cairo_line_to(cr_, cx + sw, bottom - 30);
        cairo_line_to(cr_, cx + sw - 30, bottom + 10);
        cairo_close_path(cr_);
        PortraitHead::fillLit(cr_, shirt, cx, 300, 140, true);
        PortraitHead::stroke(cr_, shirt.darker(0.5), 2);
        cairo_restore(cr_);
        // The draw call below takes no colour, so the trim is set as the context's source first.
        cairo_set_source_rgba(cr_, trim.r, trim.g, trim.b, 1);
        SymbolPainter::draw(cr_, "star", cx - 52, 300, 34);
        epaulettes(trim);
    } else {
        // A closed tunic: a standing collar, a row of buttons and rank pips.
        cairo_move_to(cr_, cx, y0 + 6);
        cairo_line_to(cr_, cx, bottom);
        PortraitHead::stroke(cr_, cloth.darker(0.5), 2.5);
        // Buttons at y 254, 278, 302 and 326; the limit of 340 keeps them above the folded arms.
        for (double y = y0 + 24; y < 340; y += 24) {
            PortraitHead::ellipse(cr_, cx + 8, y, 4, 4);
            PortraitHead::fillLit(cr_, trim, cx + 8, y, 4);
        }
        // The standing collar spans y 216 to 236 and is drawn after the front seam, which also
        // starts at 236, so the two meet.
        roundedRect(cr_, cx - nw - 4, y0 - 14, 2 * nw + 8, 20, 6);
        PortraitHead::fill(cr_, cloth.darker(0.2), true);
        PortraitHead::stroke(cr_, trim, 2);
        for (int i = 0; i < 3; ++i) {
            roundedRect(cr_, cx - 80 + i * 14, 286, 10, 10, 2);
            PortraitHead::fill(cr_, trim);
        }
        epaulettes(trim);
    }
}

// Draws a board and its fringe on each shoulder, centred 20 units in from the shoulder's end. The
// five threads start at sy + 2, the board's lower edge, and are spaced 9 units apart from -18 to
// 18.
void PortraitPainter::epaulettes(const Rgba& trim) {
    const double cx = head_.cx(), sw = head_.shoulderHalfWidth(), sy = head_.shoulderY();
    for (int side : {-1, 1}) {
        roundedRect(cr_, cx + side * (sw - 20) - 26, sy - 14, 52, 16, 6);
        PortraitHead::fillLit(cr_, trim, cx + side * (sw - 20), sy - 8, 30, true);
        PortraitHead::stroke(cr_, trim.darker(0.5), 2);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr_, cx + side * (sw - 20) + i * 9, sy + 2);
            cairo_line_to(cr_, cx + side * (sw - 20) + i * 9, sy + 14);
        }
        PortraitHead::stroke(cr_, trim.darker(0.2), 3);
    }
}

// Puts a slanting band on the arm at the left of the picture. It starts 24 units outside the
// shoulder width and is clipped to the torso, so its ends follow the sleeve. The white stripe runs
// midway: 307 lies between 298 and 316.
void PortraitPainter::armband(const Rgba& band) {
    const double cx = head_.cx(), sw = head_.shoulderHalfWidth();
    cairo_save(cr_);
    torsoPath();
    cairo_clip(cr_);
    cairo_move_to(cr_, cx - sw - 24, 298);
    cairo_line_to(cr_, cx - sw + 32, 304);
    cairo_line_to(cr_, cx - sw + 32, 322);
    cairo_line_to(cr_, cx - sw - 24, 316);
    cairo_close_path(cr_);
    PortraitHead::fill(cr_, band);
    cairo_move_to(cr_, cx - sw - 24, 307);
    cairo_line_to(cr_, cx - sw + 32, 313);
    PortraitHead::stroke(cr_, Rgba{1, 1, 1, 0.7}, 3);
    cairo_restore(cr_);
}

// Draws both forearms as one bar from y 346 to 392, with a slanting line where they cross. The
// corner radius is half the height, so the ends are round. The hands sit at slightly different
// heights, 342 on the left and 348 on the right, to avoid a stiff symmetry.
void PortraitPainter::foldedArms(const Rgba& cloth, bool gloved, const Rgba& glove) {
    const double cx = head_.cx(), sw = head_.shoulderHalfWidth(), ay = 346, ah = 46;
    roundedRect(cr_, cx - sw + 8, ay, 2 * sw - 16, ah, ah / 2);
    PortraitHead::fillLit(cr_, cloth.darker(0.12), cx, ay + ah / 2, sw, true);
    PortraitHead::stroke(cr_, cloth.darker(0.5), 2.5);
    cairo_move_to(cr_, cx - 20, ay + 2);
    cairo_curve_to(cr_, cx - 4, ay + 14, cx + 10, ay + 30, cx + 24, ay + ah - 2);
    PortraitHead::stroke(cr_, cloth.darker(0.5), 2.5);
    if (!gloved) return;
    // Gloved hands gripping the upper arms.
    for (int side : {-1, 1}) {
        const double x = cx + side * (sw - 32), y = ay + (side < 0 ? -4 : 2);
        PortraitHead::ellipse(cr_, x, y, 17, 12);
        PortraitHead::fillLit(cr_, glove, x, y, 17, true);
        PortraitHead::stroke(cr_, glove.darker(0.5), 2);
    }
}

// Draws a piece worn over the outfit and round the neck. Its upper edge follows the chin, so it
// fits either head, and its lower edge is measured from the collar. An unknown name sets the error
// and draws nothing.
void PortraitPainter::overChest(const std::string& design, const Rgba& cloth) {
    const double cx = head_.cx(), nw = head_.neckHalfWidth() + 4, y0 = PortraitHead::kCollarY - 6;
    const double top = head_.chin() + 4;
    if (design == "gorget") {
        const Rgba metal = pickColor("metal", 0, "#8fa3bf");
        cairo_move_to(cr_, cx - nw - 44, y0 + 6);
        cairo_curve_to(cr_, cx - nw - 30, y0 + 44, cx + nw + 30, y0 + 44, cx + nw + 44, y0 + 6);
        cairo_line_to(cr_, cx + nw + 8, top - 2);
        cairo_curve_to(cr_, cx + nw * 0.5, top + 8, cx - nw * 0.5, top + 8, cx - nw - 8, top - 2);
        cairo_close_path(cr_);
        PortraitHead::fillLit(cr_, metal, cx - 20, y0, 80, true);
        PortraitHead::stroke(cr_, metal.darker(0.55), 2.5);
        for (int i = -2; i <= 2; ++i) {
            // Rivets rise by 3 units for each step from the middle, at y 250, 247 and 244, to
            // follow the plate's curved edge.
            PortraitHead::ellipse(cr_, cx + i * 22, y0 + 20 - std::abs(i) * 3, 3, 3);
            PortraitHead::fill(cr_, metal.darker(0.5));
        }
        return;
    }
    if (design != "scarf" && design != "cowl") {
        *error_ = "no over-chest design \"" + design + "\"";
        return;
    }
    const bool cowl = design == "cowl";
    // Scarf and cowl share one outline. A cowl spreads 52 units past the neck and starts lower at
    // the shoulders; its middle ends at y 288 against 266 for a scarf.
    const double spread = cowl ? 52 : 24, drop = cowl ? 52 : 30;
    cairo_move_to(cr_, cx - nw - spread, y0 + (cowl ? 14 : -8));
    cairo_curve_to(cr_, cx - nw - spread, y0 + drop, cx - 30, y0 + drop + 8, cx, y0 + drop + 6);
    cairo_curve_to(cr_, cx + 30, y0 + drop + 8, cx + nw + spread, y0 + drop, cx + nw + spread, y0 + (cowl ? 14 : -8));
    cairo_curve_to(cr_, cx + nw + 10, top - 4, cx + nw * 0.5, top + 2, cx, top + 4);
    cairo_curve_to(cr_, cx - nw * 0.5, top + 2, cx - nw - 10, top - 4, cx - nw - spread, y0 + (cowl ? 14 : -8));
    cairo_close_path(cr_);
    PortraitHead::fillLit(cr_, cloth, cx - 20, y0, 90, true);
    PortraitHead::stroke(cr_, cloth.darker(0.5), 2);
    // Three folds split the drop evenly: 48 / 3 = 16 units apart for a cowl, 26 / 3 or about 8.7
    // for a scarf.
    for (int i = 0; i < 3; ++i) {
        const double y = top + 10 + i * (drop - 4) / 3;
        cairo_move_to(cr_, cx - nw - spread * 0.6, y + 4);
        cairo_curve_to(cr_, cx - 20, y + 14, cx + 20, y + 14, cx + nw + spread * 0.6, y + 4);
    }
    PortraitHead::stroke(cr_, cloth.darker(0.35), 2);
    // The loose end starts near y 250, above the scarf's lower edge at 266, and is painted
    // afterwards, so it appears to hang from the front of the wrap.
    if (!cowl) {
        // The scarf's loose end over the chest.
        cairo_move_to(cr_, cx + 8, y0 + 20);
        cairo_curve_to(cr_, cx + 30, y0 + 50, cx + 26, 310, cx + 40, 336);
        cairo_line_to(cr_, cx + 70, 330);
        cairo_curve_to(cr_, cx + 54, 300, cx + 52, y0 + 44, cx + 38, y0 + 18);
        cairo_close_path(cr_);
        PortraitHead::fillLit(cr_, cloth.darker(0.08), cx + 40, 290, 60, true);
        PortraitHead::stroke(cr_, cloth.darker(0.5), 2);
    }
}

}  // namespace assetgen

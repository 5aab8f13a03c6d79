/*
 * Draws a speaker's portrait with cairo, as a framed close-up with a backdrop and badge or as a
 * bare standing bust. paint() sets the canvas and error pointers that the other drawing methods
 * use, fits the head's own coordinates to the picture and hands over to the method for the
 * species. Each species takes its look from the seed, lets manifest keys override parts of it, and
 * then paints from back to front, so the order of the drawing calls decides what covers what.
 * Problems go into one shared error string, and the messages written here keep an earlier one in
 * place.
 */
#include "tools/assetgen/ContactPortraitPainter.h"

#include "tools/assetgen/AssetManifest.h"
#include "tools/assetgen/HeadgearPainter.h"
#include "tools/assetgen/Painter.h"
#include "tools/assetgen/PortraitPainter.h"
#include "tools/assetgen/SymbolPainter.h"
#include "tools/faces/FaceLook.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <random>

namespace assetgen {

namespace {

// Packs the colour as 0xRRGGBB, the form the face look stores, and drops alpha. Channels are
// clamped first so that one above 1 cannot spill into its neighbour; 0.5 rounds to 0x80.
unsigned hexOf(const Rgba& c) {
    auto byte = [](double v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// A t of 0 gives a and 1 gives b. The result is opaque whatever the alpha of the inputs.
Rgba mix(const Rgba& a, const Rgba& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The xeno figures' colours (tools/skeletongen): the daruru hunter's hide,
// belly, markings and eyes; the roviru shriver's body, sheen, mantle and eyes.
// Each speaker's face id picks among the hues of its kind, the figures' own first.
const unsigned kDaruruHides[] = {0x2f6a5a, 0x4a6a2a, 0x2a4a6a, 0x6a5a2a, 0x3a3a5a, 0x5a3a3a};
const unsigned kDaruruMarks[] = {0xe07a30, 0xd0b030, 0xc04060, 0x40b0c0, 0x9a5ad0, 0xe0e0e0};
const unsigned kDaruruRobes[] = {0x5a4a30, 0x3a4a5a, 0x5a2a2a, 0x2a4a30, 0x4a3a5a, 0x6a6a60};
const Rgba kDaruruBelly = Palette::fromRgb(0x9ac8a0), kDaruruEye = Palette::fromRgb(0xf0d040);
const unsigned kRoviruBodies[] = {0x8a90c8, 0x9ac8b0, 0xc890a8, 0xc8b890, 0x90b0d8, 0xb0a0d0};
const unsigned kRoviruShells[] = {0x5a5f78, 0x6a5a48, 0x4a6a6a, 0x707078, 0x5a4a6a, 0x4a5a40};
const unsigned kRoviruFluids[] = {0x1c3a4a, 0x2a3a1c, 0x3a1c2a, 0x1c2a4a, 0x3a3a1c, 0x2a1c3a};
const unsigned kRoviruEyes[] = {0x60f0e0, 0xf0d060, 0xf07060, 0x80f080, 0xe080f0, 0xf0f0f0};
const Rgba kRoviruSheen = Palette::fromRgb(0xd0d4f0), kRoviruMantle = Palette::fromRgb(0x4a3a8a);

template <size_t N>
Rgba pickOf(const unsigned (&table)[N], uint32_t pick) {
    // The remainder keeps any pick within the table. Changing a table's length or order therefore
    // recolours existing speakers: pick 8 takes entry 2 of six, but would take entry 1 of seven.
    return Palette::fromRgb(table[pick % N]);
}

// Hair colours for faces whose pick is grey or white but who are not old.
const unsigned kYouthHairs[] = {0x1b1410, 0x3b2416, 0x6b4524, 0xa8773e, 0xd8b878, 0x8c2f1c};

// Hats that sit on the hair rather than over it: the face keeps its whole hair.
bool keepsHair(const std::string& hat) {
    // No hat at all counts as keeping the hair.
    return hat.empty() || hat == "circlet" || hat == "crown" || hat == "headset" || hat == "respirator";
}

faces::HairStyle hairStyleNamed(const std::string& name, faces::HairStyle fallback) {
    // Walks the enum by number, so it relies on Pixie being the last style and on the values
    // running from zero without gaps. A name that matches no style gives the fallback without an
    // error.
    for (int i = 0; i <= static_cast<int>(faces::HairStyle::Pixie); ++i) {
        const auto style = static_cast<faces::HairStyle>(i);
        if (name == faces::hairStyleName(style)) return style;
    }
    return fallback;
}

// "none" takes away a beard the seed gave, whereas an empty or unknown name leaves the seed's
// choice.
faces::Beard beardNamed(const std::string& name, faces::Beard fallback) {
    static const std::map<std::string, faces::Beard> kBeards = {{"none", faces::Beard::None},
                                                                {"full", faces::Beard::Full},
                                                                {"stubble", faces::Beard::Stubble},
                                                                {"moustache", faces::Beard::Moustache}};
    auto it = kBeards.find(name);
    return it == kBeards.end() ? fallback : it->second;
}

}  // namespace

// Without a "seed" key the name's index is the seed, so the names of a numbered range differ in
// face without further keys.
ContactPortraitPainter::ContactPortraitPainter(const Painter& painter, const Params& params, const ExpandedName& name)
    : painter_(painter),
      p_(params),
      n_(name),
      seed_(params.integer("seed", name.index)),
      head_(params.integer("female", 0) != 0) {}

// The error string must come in empty: success is judged by its being empty at the end, so an old
// message would make a good picture count as failed.
bool ContactPortraitPainter::paint(cairo_t* cr, double w, double h, std::string& error) {
    cr_ = cr;
    error_ = &error;
    const bool framed = p_.integer("backdrop", 1) != 0;
    if (framed) backdrop(w, h);
    cairo_save(cr);
    // A close-up of the crew canvas round the head, or for a standing speaker
    // the whole bust, its foot on the picture's foot.
    const double s = framed ? h / 350 : w / 300;
    // Puts the head's centre line in the middle of the picture. The offsets are multiplied by the
    // scale because the translation comes before it. Framed, 350 units fill the height from unit
    // 45 down: at h = 700 the scale is 2 and units 45 to 395 show. Unframed, 300 units fill the
    // width and the canvas foot meets the picture's foot.
    cairo_translate(cr, w / 2 - head_.cx() * s, framed ? -45 * s : h - PortraitHead::kHeight * s);
    cairo_scale(cr, s, s);
    const std::string species = p_.str("species", "human");
    if (species == "human") {
        human();
    } else if (species == "daruru") {
        daruru();
    } else if (species == "roviru") {
        roviru();
    } else if (error.empty()) {
        error = "unknown species \"" + species + "\"";
    }
    // The badge is measured in picture size, as the backdrop is, so the head's scale must be
    // undone before it is drawn.
    cairo_restore(cr);
    if (framed && p_.has("symbol")) badge(w, h);
    // Both pointers belong to the caller and are valid only during this call.
    cr_ = nullptr;
    error_ = nullptr;
    return error.empty();
}

// The fallback stands in only for an absent key. A key that is present goes to the painter even if
// it holds no text, in which case an empty name is passed.
Rgba ContactPortraitPainter::color(const char* key, const Rgba& fallback) const {
    return p_.has(key) ? painter_.color(p_.str(key, ""), error_) : fallback;
}

Rgba ContactPortraitPainter::factionColor() const {
    // The banners' colour of the faction (banner_<faction>.png spreads them
    // round the colour wheel in this order).
    const int faction = p_.integer("faction", -1);
    // Ids 50 and 51 take places 13 and 14 on the wheel, and 0 to 14 stand for themselves. Any
    // other id, or none, uses the "tone" key or a fixed blue.
    const int ordinal = faction == 50 ? 13 : faction == 51 ? 14 : faction;
    if (ordinal < 0 || ordinal > 14) return color("tone", Palette::fromRgb(0x3d6fa3));
    // Steps of 0.618034 round the wheel keep neighbouring ordinals far apart in hue: ordinals 0, 1
    // and 2 land at about 0.58, 0.20 and 0.82.
    return Palette::fromHsv(std::fmod(0.58 + ordinal * 0.618034, 1.0), 0.62, 0.72);
}

// ---- backdrop and badge -----------------------------------------------------------

void ContactPortraitPainter::backdrop(double w, double h) {
    // A "tone" key recolours just the glow when the faction has its own colour; the band below
    // still shows the faction.
    const Rgba tone = color("tone", factionColor());
    cairo_pattern_t* glow = cairo_pattern_create_radial(w * 0.45, h * 0.38, h * 0.05, w * 0.5, h * 0.5, h * 0.85);
    const Rgba inner = tone.darker(0.35), outer = tone.darker(0.88);
    cairo_pattern_add_color_stop_rgb(glow, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(glow, 1, outer.r, outer.g, outer.b);
    cairo_rectangle(cr_, 0, 0, w, h);
    cairo_set_source(cr_, glow);
    cairo_fill(cr_);
    // The context holds its own reference to the pattern while it is the source, so this releases
    // only the one from creating it.
    cairo_pattern_destroy(glow);
    // Without a faction there is no band, and the glow stands alone.
    if (p_.integer("faction", -1) >= 0) {
        // The faction's colour as a broad band behind the shoulders.
        const Rgba band = factionColor();
        cairo_move_to(cr_, 0, h * 0.62);
        cairo_line_to(cr_, w, h * 0.42);
        cairo_line_to(cr_, w, h * 0.56);
        cairo_line_to(cr_, 0, h * 0.76);
        cairo_close_path(cr_);
        cairo_set_source_rgba(cr_, band.r, band.g, band.b, 0.45);
        cairo_fill(cr_);
    }
    // A faint ring of light behind the head.
    cairo_arc(cr_, w * 0.48, h * 0.36, h * 0.3, 0, 2 * M_PI);
    cairo_set_source_rgba(cr_, 1, 1, 1, 0.06);
    cairo_set_line_width(cr_, h * 0.02);
    cairo_stroke(cr_);
}

void ContactPortraitPainter::badge(double w, double h) {
    // Sits in the lower right corner with a margin of 3% of the height. At h = 200 the radius is
    // 17 and the centre lies 23 from the right and bottom edges.
    const double r = h * 0.085, x = w - r - h * 0.03, y = h - r - h * 0.03;
    const Rgba disc = color("badge", factionColor());
    cairo_arc(cr_, x, y, r, 0, 2 * M_PI);
    // The final true is passed where the same path is stroked straight afterwards, here for the
    // white rim. The other fills in this class follow the same habit.
    PortraitHead::fillLit(cr_, disc, x, y, r * 1.2, true);
    PortraitHead::stroke(cr_, Rgba{1, 1, 1, 0.8}, h * 0.008);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    const std::string symbol = p_.str("symbol", "");
    if (!SymbolPainter::draw(cr_, symbol, x, y, r * 1.25) && error_->empty()) {
        *error_ = "unknown symbol \"" + symbol + "\"";
    }
}

// ---- people -----------------------------------------------------------------

void ContactPortraitPainter::human() {
    // The seed gives a complete face first, and the keys then replace single features, so a
    // manifest entry needs to name only what should differ.
    const bool female = head_.female();
    faces::FaceLook look = faces::faceLook(seed_, female);
    look.hairStyle = hairStyleNamed(p_.str("hairStyle", ""), look.hairStyle);
    // The "beard" key is read for men only.
    if (!female) look.beard = beardNamed(p_.str("beard", ""), look.beard);
    // The empty fallback is not used, because the key is known to be present. The look stores
    // packed colours, hence the conversion.
    if (p_.has("skin")) look.skin = hexOf(color("skin", {}));
    if (p_.has("hair")) look.hair = hexOf(color("hair", {}));
    const std::string age = p_.str("age", "adult");
    const bool old = age == "old" || age == "elder";
    // Greying also applies to hair colour given in the manifest. A red channel of 0x3b mixed 0.6
    // of the way to 0x9a becomes 0x74. In the other branch an explicit grey is left alone, and the
    // seed is made unsigned so that a negative one still gives a valid table index.
    if (old) {
        // Grey comes in with age, white with great age.
        look.hair = hexOf(mix(Palette::fromRgb(look.hair), Palette::fromRgb(age == "elder" ? 0xe8e4dc : 0x9a9a9a),
                              age == "elder" ? 0.85 : 0.6));
    } else if (!p_.has("hair") && (look.hair == 0x9a9a9a || look.hair == 0xe8e2d6)) {
        // The young keep the colour of their hair.
        look.hair = kYouthHairs[static_cast<unsigned>(seed_) % std::size(kYouthHairs)];
    }
    const std::string hat = p_.str("hat", ""), eyewear = p_.str("eyewear", ""), over = p_.str("overchest", "");
    // Cloth, trim and armband fall back on shades of this colour, so a speaker without colour keys
    // wears the faction's.
    const Rgba tone = factionColor();
    PortraitPainter::Outfit outfit;
    outfit.design = p_.str("outfit", "jacket");
    outfit.cloth = color("cloth", tone.darker(0.45));
    outfit.trim = color("trim", tone.lighter(0.25));
    outfit.shirt = color("shirt", Palette::fromRgb(0xc3cddc));
    outfit.gloved = p_.integer("gloved", 0) != 0;
    outfit.glove = color("glove", Palette::fromRgb(0x1f1f24));
    // The presence of the key switches the armband on, and its value gives the colour.
    outfit.armband = p_.has("armband");
    outfit.band = color("armband", tone);
    // Filled by position, so the order must match the struct's fields. The hat's default colour
    // derives from the cloth, which has to be settled before this.
    const HeadgearPainter::Colors gear = {color("hatColor", outfit.cloth.darker(0.1)),
                                          color("metal", Palette::fromRgb(0xc9a24a)),
                                          color("lens", Palette::fromRgb(0x3fb4f0)),
                                          color("glow", Palette::fromRgb(0xa6e3ff)), Palette::fromRgb(0x2a2320)};
    PortraitPainter figure(painter_, p_, n_);
    HeadgearPainter headgear(cr_, head_, gear);
    // First pass of the hat, drawn before the face so that the face covers it. Its result is
    // ignored here because the second pass reports an unknown design.
    if (!hat.empty()) headgear.hat(hat, true);
    // For a hat that goes over the hair, the flag tells the face painter that the hair is not kept
    // whole.
    figure.drawFace(cr_, look, !keepsHair(hat), *error_);
    // Any age other than "young" and "adult" gets lines, even one that does not grey the hair.
    // They go on before clothes, hat and eyewear, so that these cover them.
    if (age != "young" && age != "adult") ageLines(age == "elder");
    figure.drawOutfit(cr_, outfit, *error_);
    if (!over.empty()) figure.drawOverChest(cr_, over, color("overColor", outfit.cloth.lighter(0.2)), *error_);
    // Second pass, over face and outfit.
    if (!hat.empty() && !headgear.hat(hat, false) && error_->empty()) *error_ = "no hat design \"" + hat + "\"";
    if (!eyewear.empty() && !headgear.eyewear(eyewear, female) && error_->empty()) {
        *error_ = "no eyewear design \"" + eyewear + "\"";
    }
}

// Adds to one path throughout and strokes it once at the end, so crossing translucent lines do not
// darken each other.
void ContactPortraitPainter::ageLines(bool elder) {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry(), ey = head_.eyeY();
    const Rgba line{0.2, 0.1, 0.05, elder ? 0.4 : 0.28};
    // Lines across the brow, from the nose to the corners of the mouth, and
    // at the outer corners of the eyes.
    for (int i = 0; i < (elder ? 3 : 2); ++i) {
        // Brow lines lie 8 units apart. Their ends are lower than the control points between them,
        // so they arch upwards.
        const double y = cy - 0.5 * ry + i * 8;
        cairo_move_to(cr_, cx - 0.42 * rx, y + 3);
        cairo_curve_to(cr_, cx - 0.15 * rx, y - 3, cx + 0.15 * rx, y - 3, cx + 0.42 * rx, y + 3);
    }
    // The side factor mirrors every x about the centre line, so one set of numbers serves both
    // halves of the face.
    for (int side : {-1, 1}) {
        cairo_move_to(cr_, cx + side * 0.2 * rx, cy + 0.3 * ry);
        cairo_curve_to(cr_, cx + side * 0.36 * rx, cy + 0.42 * ry, cx + side * 0.38 * rx, cy + 0.52 * ry,
                       cx + side * 0.34 * rx, cy + 0.64 * ry);
        // Three short lines start 5 units apart and end 8 apart, which makes them fan outwards.
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr_, cx + side * 0.66 * rx, ey + k * 5);
            cairo_line_to(cr_, cx + side * 0.8 * rx, ey + k * 8);
        }
        // The angles from 0.3 to just under pi trace the lower half of the ellipse, since y grows
        // downwards: a fold under the eye.
        if (elder) {
            PortraitHead::ellipseArc(cr_, cx + side * head_.eyeDx(), ey + 0.1 * ry, 0.16 * rx, 0.06 * ry, 0.3,
                                     M_PI - 0.3);
        }
    }
    PortraitHead::stroke(cr_, line, 2);
}

// ---- xenos ------------------------------------------------------------------

// A daruru: a long reptile head with a crest, wide-set slit eyes and the
// hunter's hide and markings, in a robe of its people.
void ContactPortraitPainter::daruru() {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    // Both words mean the same here, unlike for humans, where each has its own hair colour.
    const bool elder = p_.str("age", "adult") == "elder" || p_.str("age", "") == "old";
    // The order of the draws is part of the look: hide, markings, robe, then spines. Each draw
    // happens even if a key overrides its colour, because the fallback is computed before color()
    // is called. Setting "mark" therefore leaves robe and crest as they were, but a new draw in
    // between would change everything after it.
    std::mt19937 picks(static_cast<uint32_t>(seed_));
    const Rgba ownHide = pickOf(kDaruruHides, picks());
    // Age pales the hide by 35% towards the belly colour.
    const Rgba hide = elder ? mix(ownHide, kDaruruBelly, 0.35) : ownHide;
    const Rgba mark = color("mark", pickOf(kDaruruMarks, picks()));
    PortraitPainter::Outfit robe;
    robe.design = p_.str("outfit", "robe");
    robe.cloth = color("cloth", pickOf(kDaruruRobes, picks()));
    robe.trim = color("trim", mark);
    robe.shirt = hide.darker(0.3);
    // Gives 2, 3 or 4. The crest is drawn before neck and head, so that they hide its roots.
    daruruCrest(hide, mark, 2 + static_cast<int>(picks() % 3));
    // The thick neck, then the head: a broad skull narrowing to the muzzle.
    roundedRect(cr_, cx - rx * 0.62, cy, rx * 1.24, PortraitHead::kCollarY - cy + 10, 20);
    PortraitHead::fillBlend(cr_, hide.darker(0.4), hide.darker(0.1), 0, cy, 0, PortraitHead::kCollarY);
    // The outline runs from the crown down the right side to the chin and back up the left with
    // mirrored numbers. A change to one half needs the same change in the other to keep the head
    // symmetrical.
    cairo_move_to(cr_, cx, cy - ry * 1.05);
    cairo_curve_to(cr_, cx + rx * 0.9, cy - ry * 1.05, cx + rx * 1.25, cy - ry * 0.3, cx + rx * 1.12, cy + ry * 0.05);
    cairo_curve_to(cr_, cx + rx * 0.95, cy + ry * 0.4, cx + rx * 0.62, cy + ry * 0.8, cx + rx * 0.4, cy + ry * 1.12);
    cairo_curve_to(cr_, cx + rx * 0.2, cy + ry * 1.22, cx - rx * 0.2, cy + ry * 1.22, cx - rx * 0.4, cy + ry * 1.12);
    cairo_curve_to(cr_, cx - rx * 0.62, cy + ry * 0.8, cx - rx * 0.95, cy + ry * 0.4, cx - rx * 1.12, cy + ry * 0.05);
    cairo_curve_to(cr_, cx - rx * 1.25, cy - ry * 0.3, cx - rx * 0.9, cy - ry * 1.05, cx, cy - ry * 1.05);
    cairo_close_path(cr_);
    PortraitHead::fillLit(cr_, hide, cx - rx * 0.3, cy - ry * 0.4, rx * 1.6, true);
    PortraitHead::stroke(cr_, hide.darker(0.6), 2.5);
    // The pale muzzle and throat.
    PortraitHead::ellipse(cr_, cx, cy + ry * 0.72, rx * 0.46, ry * 0.42);
    PortraitHead::fillBlend(cr_, kDaruruBelly.darker(0.15), kDaruruBelly, 0, cy + ry * 0.3, 0, cy + ry * 1.1);
    // Markings down the brow and the spore nodules on the cheeks.
    for (int i = 0; i < 3; ++i) {
        // Three chevrons pointing down, each 0.22 of the head's half height below the last and
        // narrower: 24, 20 and 16 units wide.
        const double y = cy - ry * (0.85 - i * 0.22);
        cairo_move_to(cr_, cx - 12 + i * 2, y);
        cairo_line_to(cr_, cx, y + 12);
        cairo_line_to(cr_, cx + 12 - i * 2, y);
    }
    PortraitHead::stroke(cr_, mark, 4);
    for (int side : {-1, 1}) {
        for (int k = 0; k < 4; ++k) {
            // The remainder shifts every second nodule outwards, so the column zigzags between
            // 0.72 and 0.82 of the head's half width.
            const double x = cx + side * rx * (0.72 + 0.1 * (k % 2)), y = cy + ry * (0.2 + 0.13 * k);
            PortraitHead::ellipse(cr_, x, y, 4, 4);
            PortraitHead::fillLit(cr_, Palette::fromRgb(0xc8c070), x, y, 4);
        }
        // A heavy brow over each wide-set eye with its slit pupil.
        const double ex = cx + side * rx * 0.62, ey = cy - ry * 0.18;
        PortraitHead::ellipse(cr_, ex, ey, rx * 0.24, ry * 0.14);
        PortraitHead::fillLit(cr_, color("eye", kDaruruEye), ex, ey, rx * 0.24, true);
        PortraitHead::stroke(cr_, hide.darker(0.7), 3);
        // The slit is slightly shorter than the eye, 0.12 against 0.14 of the half height, so a
        // rim of colour stays above and below it.
        PortraitHead::ellipse(cr_, ex, ey, 3.2, ry * 0.12);
        PortraitHead::fill(cr_, Rgba{0.05, 0.04, 0.02, 1});
        // The brow comes after the eye so that it can overlap the lid. Its outer end is the lower
        // one.
        cairo_move_to(cr_, ex - side * rx * 0.3, ey - ry * 0.2);
        cairo_line_to(cr_, ex + side * rx * 0.32, ey - ry * 0.12);
        PortraitHead::stroke(cr_, hide.darker(0.55), 7);
        // Nostril slits at the end of the muzzle.
        cairo_move_to(cr_, cx + side * 8, cy + ry * 0.5);
        cairo_line_to(cr_, cx + side * 14, cy + ry * 0.58);
        PortraitHead::stroke(cr_, hide.darker(0.7), 3);
    }
    // The long mouth and a row of small teeth.
    cairo_move_to(cr_, cx - rx * 0.42, cy + ry * 0.8);
    cairo_curve_to(cr_, cx - rx * 0.2, cy + ry * 0.92, cx + rx * 0.2, cy + ry * 0.92, cx + rx * 0.42, cy + ry * 0.8);
    PortraitHead::stroke(cr_, hide.darker(0.75), 3);
    for (int i = -3; i <= 3; ++i) {
        // Teeth away from the middle sit 2 units higher per step, which follows the curve of the
        // mouth.
        const double x = cx + i * rx * 0.1, y = cy + ry * 0.9 - std::abs(i) * 2;
        cairo_move_to(cr_, x - 3, y - 1);
        cairo_line_to(cr_, x, y + 6);
        cairo_line_to(cr_, x + 3, y - 1);
    }
    // Filling closes each open tooth by itself, so three points are enough for a triangle.
    PortraitHead::fill(cr_, Rgba{0.95, 0.93, 0.85, 1});
    PortraitPainter figure(painter_, p_, n_);
    // The robe goes on last and covers the lower end of the neck.
    figure.drawOutfit(cr_, robe, *error_);
}

void ContactPortraitPainter::daruruCrest(const Rgba& skin, const Rgba& mark, int spines) {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    // Here the spine count sets only the width of the fan: 2 gives a spread of 1.9 and 4 gives
    // 2.3.
    if (head_.female()) {
        // A smooth fan of skin behind the head, ribbed and edged in colour.
        const double spread = 1.5 + 0.2 * spines;
        cairo_move_to(cr_, cx - rx * 1.1, cy);
        cairo_curve_to(cr_, cx - rx * spread, cy - ry * 1.2, cx + rx * spread, cy - ry * 1.2, cx + rx * 1.1, cy);
        cairo_close_path(cr_);
        PortraitHead::fillBlend(cr_, mark, skin.darker(0.2), 0, cy - ry * 1.2, 0, cy, true);
        PortraitHead::stroke(cr_, mark.darker(0.4), 3);
        for (int i = -3; i <= 3; ++i) {
            cairo_move_to(cr_, cx + i * rx * 0.2, cy - ry * 0.4);
            // The ribs run outwards from a narrow base, and each step from the middle lowers the
            // tip by 8 units to follow the rounded edge.
            cairo_line_to(cr_, cx + i * rx * 0.42, cy - ry * 1.18 + std::abs(i) * 8);
        }
        PortraitHead::stroke(cr_, skin.darker(0.45), 2.5);
        return;
    }
    // Spines fanning back from the skull, their tips in the marking colour.
    for (int i = -spines; i <= spines; ++i) {
        // Straight up is minus half pi, as y grows downwards. The fan covers 0.96 radians to each
        // side whatever the count, with 2 * spines + 1 spines, and their length falls from 1.55 in
        // the middle to 1.25 at the ends. The count is a divisor and must be at least 1.
        const double a = -M_PI / 2 + i * (0.96 / spines), len = ry * (1.55 - std::abs(i) * 0.3 / spines);
        const double bx = cx + std::cos(a) * rx * 0.6, by = cy - ry * 0.5 + std::sin(a) * ry * 0.3;
        const double tx = cx + std::cos(a) * len, ty = cy - ry * 0.2 + std::sin(a) * len;
        // The offset is at right angles to the spine's direction and is added on one side and
        // taken off on the other, giving a base 20 units wide.
        cairo_move_to(cr_, bx - 10 * std::sin(a), by + 10 * std::cos(a));
        cairo_line_to(cr_, tx, ty);
        cairo_line_to(cr_, bx + 10 * std::sin(a), by - 10 * std::cos(a));
        cairo_close_path(cr_);
        PortraitHead::fillBlend(cr_, skin.darker(0.2), mark, bx, by, tx, ty);
    }
}

// A roviru: the soft body of the brood floating in the glass dome of the
// walking shell it speaks from, eyes on stalks, the shell's plates below.
void ContactPortraitPainter::roviru() {
    const double cx = head_.cx(), cy = head_.cy(), rx = head_.rx(), ry = head_.ry();
    // Draws come in a fixed order: shell, body, fluid, eyes. As with the daruru, an overridden
    // colour still uses up its draw, so the remaining ones do not shift.
    std::mt19937 picks(static_cast<uint32_t>(seed_));
    const Rgba metal = color("metal", pickOf(kRoviruShells, picks()));
    const Rgba ownBody = pickOf(kRoviruBodies, picks());
    const Rgba fluid = pickOf(kRoviruFluids, picks()), eye = color("eye", pickOf(kRoviruEyes, picks()));
    PortraitPainter::Outfit shell;
    shell.design = p_.str("outfit", "armour");
    shell.cloth = color("cloth", metal);
    // Trim and collar lamps share the eye colour, so an "eye" key changes them too, unless "trim"
    // is set as well.
    shell.trim = color("trim", eye);
    shell.shirt = metal.darker(0.3);
    shell.gloved = true;
    shell.glove = metal.darker(0.4);
    PortraitPainter figure(painter_, p_, n_);
    // The outfit is painted first here, the reverse of the daruru, because the collar ring and the
    // dome lie on top of it.
    figure.drawOutfit(cr_, shell, *error_);
    // The collar ring the dome sits on, with two lamps.
    roundedRect(cr_, cx - rx * 1.3, PortraitHead::kCollarY - 26, rx * 2.6, 34, 14);
    PortraitHead::fillLit(cr_, metal.lighter(0.1), cx, PortraitHead::kCollarY - 12, rx * 1.4, true);
    PortraitHead::stroke(cr_, metal.darker(0.5), 2.5);
    for (int side : {-1, 1}) {
        PortraitHead::ellipse(cr_, cx + side * rx * 0.95, PortraitHead::kCollarY - 10, 6, 6);
        PortraitHead::fill(cr_, eye);
    }
    // The dome and the murky fluid inside it.
    const double dy = cy + 10, drx = rx * 1.35, dry = ry * 1.32;
    // The dome's centre is 10 units below the head's, and everything inside is placed from that
    // centre, so moving it carries the body, stalks and bubbles along.
    PortraitHead::ellipse(cr_, cx, dy, drx, dry);
    PortraitHead::fillBlend(cr_, fluid, fluid.darker(0.6), 0, dy - dry, 0, dy + dry);
    // The body: a soft lobe with a ridged mantle and a frilled mouth.
    const Rgba body = color("body", ownBody);
    // Reaches down to 1.1 half heights below the dome's centre, which stays inside the glass at
    // 1.32.
    PortraitHead::ellipse(cr_, cx, dy + ry * 0.35, rx * 0.85, ry * 0.75);
    PortraitHead::fillLit(cr_, body, cx - rx * 0.3, dy, rx, true);
    PortraitHead::stroke(cr_, kRoviruMantle, 3);
    for (int i = 0; i < 3; ++i) {
        // These angles cover the upper part of each ellipse, so the ridges arch upwards. They
        // narrow going down: 0.6, 0.52 and 0.44 of the half width.
        PortraitHead::ellipseArc(cr_, cx, dy + ry * (0.05 + i * 0.16), rx * (0.6 - i * 0.08), ry * 0.1, M_PI * 1.1,
                                 M_PI * 1.9);
    }
    PortraitHead::stroke(cr_, kRoviruMantle.withAlpha(0.7), 3);
    const int frills = head_.female() ? 9 : 5;
    for (int i = 0; i < frills; ++i) {
        // Spreads the frills evenly from 0.15 pi to 0.85 pi, so the middle one points straight
        // down. The division needs at least two frills.
        const double a = M_PI * (0.15 + 0.7 * i / (frills - 1));
        cairo_move_to(cr_, cx + std::cos(a) * rx * 0.2, dy + ry * 0.7 + std::sin(a) * 6);
        cairo_line_to(cr_, cx + std::cos(a) * rx * 0.34, dy + ry * 0.8 + std::sin(a) * ry * 0.2);
    }
    // Nine frills get thin strokes and five get thick ones.
    PortraitHead::stroke(cr_, kRoviruSheen, head_.female() ? 3 : 5);
    // Eyes on stalks, leaning apart.
    for (int side : {-1, 1}) {
        // The stalk starts inside the body's outline, so no gap shows where the two meet.
        const double bx = cx + side * rx * 0.25, by = dy - ry * 0.1;
        const double tx = cx + side * rx * 0.62, ty = dy - ry * (head_.female() ? 0.75 : 0.62);
        cairo_move_to(cr_, bx, by);
        // The first control point lies directly above the root, so the stalk rises straight before
        // it leans outwards.
        cairo_curve_to(cr_, bx, by - 20, tx - side * 10, ty + 20, tx, ty);
        PortraitHead::stroke(cr_, body.darker(0.15), 9);
        PortraitHead::ellipse(cr_, tx, ty, 13, 13);
        // The light's centre is moved 3 units up and to the left, which makes the eyeball look
        // round.
        PortraitHead::fillLit(cr_, eye, tx - 3, ty - 3, 13, true);
        PortraitHead::stroke(cr_, kRoviruMantle, 2.5);
        PortraitHead::ellipse(cr_, tx, ty, 4, 6);
        PortraitHead::fill(cr_, Rgba{0.04, 0.05, 0.1, 1});
    }
    // Bubbles, the glass's sheen and its rim.
    for (int i = 0; i < 6; ++i) {
        // The factor 0.9 - 0.3 * i falls from 0.9 to -0.6, so the bubbles climb from low to high.
        // The alternating sign puts the first at the right, the second at the left and the fourth
        // about the centre. Radii repeat as 3, 4 and 5.
        const double x = cx + rx * (0.9 - 0.3 * i) * (i % 2 ? -1 : 1), y = dy + ry * (0.9 - 0.3 * i);
        PortraitHead::ellipse(cr_, x, y, 3 + i % 3, 3 + i % 3);
        PortraitHead::stroke(cr_, Rgba{0.8, 1, 1, 0.5}, 1.5);
    }
    // The angles from 1.15 pi to 1.45 pi lie in the upper left, and 0.86 of the dome's size keeps
    // the highlight inside the rim.
    PortraitHead::ellipseArc(cr_, cx, dy, drx * 0.86, dry * 0.86, M_PI * 1.15, M_PI * 1.45);
    PortraitHead::stroke(cr_, Rgba{1, 1, 1, 0.45}, 6);
    // The dome's outline is traced again because its first path was used up by the fill. Stroked
    // last, the rim lies over everything inside the glass.
    PortraitHead::ellipse(cr_, cx, dy, drx, dry);
    PortraitHead::stroke(cr_, metal.lighter(0.3), 5);
}

}  // namespace assetgen

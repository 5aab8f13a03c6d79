/*
 * Draws one part of an outfit, a hand, a face, a weapon or an accessory per call, as filled and
 * outlined cairo paths in the pose's own coordinates. The public functions at the end turn a
 * numeric id into colours and a style and hand over to a drawing helper. Outfit and hand looks
 * depend on the id alone, so the separately drawn parts of one outfit or hand match. Within a
 * picture later shapes cover earlier ones, so the order of the steps matters. The CharacterPose
 * joints make sleeves, hands and armband meet, though they end up in different pictures.
 */
#include "CharacterArt.h"

#include <cairo.h>

#include <cmath>
#include "Shapes.h"
#include "tools/faces/FaceLook.h"

using namespace CharacterPose;
using namespace Shapes;

namespace {

// The product of id and this step goes to hsv as it is, not reduced to 0..1: outfit 2 asks for the
// hue 0.58 + 2 * 0.381966, about 1.34.
constexpr double kGoldenTurn = 0.381966;  // spreads successive ids round the colour wheel

// ---- Outfits

struct OutfitLook {
    Rgb coat, trim, trousers, boots;
    int style;  // 0 jacket, 1 armoured vest, 2 long coat
    bool female;
};

// Women's ids are brought down to the same index as men's, so 1 and 101 share style and boots; the
// extra 0.11 of hue keeps their coats apart. Trim and trousers take their hue as an offset from
// the coat's, so a new coat hue carries the whole outfit with it.
OutfitLook outfitLook(int outfitId) {
    const bool female = outfitId > 100;
    const int index = female ? outfitId - 100 : outfitId;
    const double hue = 0.58 + index * kGoldenTurn + (female ? 0.11 : 0);
    OutfitLook look;
    look.coat = hsv(hue, 0.5, 0.58);
    look.trim = hsv(hue + 0.45, 0.55, 0.85);
    look.trousers = hsv(hue + 0.05, 0.25, 0.3);
    look.boots = hsv(0.07, 0.35, 0.2 + 0.04 * (index % 3));
    // Styles repeat every three ids: 1, 2, 3, 4 give 0, 1, 2, 0. The index must be 1 or more,
    // since C++ gives (0 - 1) % 3 as -1, which is no style.
    look.style = (index - 1) % 3;
    look.female = female;
    return look;
}

// Leaves the silhouette as the current path for the caller to fill. Both cuts begin at y 294,
// while the legs reach up to 312. The overlap of 18 keeps the waist closed when an animation lifts
// the torso, as the standing breath does by 3.
void torsoPath(cairo_t* cr, bool female) {
    if (female)
        polygon(cr, {{-44, 294},
                     {-38, 360},
                     {-46, 440},
                     {-44, 496},
                     {-26, 516},
                     {28, 516},
                     {50, 496},
                     {62, 450},
                     {50, 414},
                     {42, 360},
                     {48, 294}});
    else
        polygon(
            cr,
            {{-46, 294}, {-54, 400}, {-50, 496}, {-30, 520}, {30, 522}, {56, 502}, {64, 430}, {56, 360}, {50, 294}});
}

void drawTorso(cairo_t* cr, const OutfitLook& look) {
    torsoPath(cr, look.female);
    fillOutlined(cr, look.coat);
    // The far side turns away from the light.
    cairo_pattern_t* shade = cairo_pattern_create_linear(-56, 0, 64, 0);
    // Black at 0.35 opacity at the back, fading to nothing at 0.6 of the way from x -56 to 64,
    // which is x 16. Halfway there, at x -20, it is 0.175. Beyond x 16 the last stop carries on,
    // so the chest keeps its plain colour.
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(shade, 0.6, 0, 0, 0, 0);
    // The same silhouette is traced again so that the gradient stays within the coat's edge.
    torsoPath(cr, look.female);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    // This gives up only our own reference. The context holds another for as long as the pattern
    // is its source.
    cairo_pattern_destroy(shade);
    // Front seam and buttons.
    source(cr, look.coat.scaled(0.55));
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 34, 516);
    cairo_line_to(cr, 40, 300);
    cairo_stroke(cr);
    if (look.style == 0) {
        for (double y : {470.0, 420.0, 370.0}) {
            // The buttons lean with the seam: x is 40.6 at y 470 and 42.6 at y 370, about 5 in
            // front of the seam line at either height.
            ellipse(cr, 44 - (y - 300) * 0.02, y, 4, 4);
            fillOutlined(cr, look.trim, 1.5);
        }
    }
}

// What lies over the coat is a picture of its own, placed in the same frame as the torso and in
// the slot right after it. These shapes must therefore keep to the torso's coordinates, or they
// slip off the coat.
void drawOverchest(cairo_t* cr, const OutfitLook& look) {
    // Belt with buckle.
    rect(cr, -46, 298, 52, 316);
    fillOutlined(cr, look.boots.scaled(1.3));
    rect(cr, 26, 296, 44, 318);
    fillOutlined(cr, look.trim, 2);
    switch (look.style) {
    case 0:  // lapels
        polygon(cr, {{-14, 520}, {20, 522}, {30, 470}, {8, 500}});
        fillOutlined(cr, look.trim);
        polygon(cr, {{20, 522}, {46, 512}, {30, 470}});
        fillOutlined(cr, look.trim.scaled(0.85));
        break;
    case 1:  // chest plate with rivets
        cairo_new_path(cr);
        polygon(cr, {{-30, 404}, {-34, 486}, {-10, 506}, {46, 500}, {60, 440}, {50, 400}});
        // The shoulder plate in drawArmRight repeats this steel colour. Change both together, or
        // the armour falls into two tones.
        fillOutlined(cr, hsv(0.6, 0.08, 0.62), 3);
        source(cr, look.trim);
        for (Joint rivet : {Joint{-22, 414}, Joint{-24, 476}, Joint{40, 410}, Joint{48, 470}}) {
            ellipse(cr, rivet.x, rivet.y, 3.5, 3.5);
            cairo_fill(cr);
        }
        rect(cr, -20, 440, 44, 448);
        source(cr, look.trim);
        cairo_fill(cr);
        break;
    default:  // sash and high collar
        polygon(cr, {{-44, 484}, {-34, 500}, {56, 340}, {46, 324}});
        fillOutlined(cr, look.trim);
        // The collar rises to y 534, above the coat's top edge. The head's slot comes later in the
        // draw order, so the neck covers the middle of the collar and leaves it showing on both
        // sides.
        polygon(cr, {{-22, 512}, {-18, 532}, {36, 534}, {34, 514}});
        fillOutlined(cr, look.coat.scaled(0.8));
        break;
    }
}

void drawArmRight(cairo_t* cr, const OutfitLook& look) {
    limb(cr, kShoulderRight, kElbowRight, look.female ? 36 : 42, look.coat);
    if (look.style == 1) {
        // The plate belongs to the upper arm's picture rather than the vest's, so it turns with
        // the arm when the arm swings.
        ellipse(cr, kShoulderRight.x + 2, kShoulderRight.y - 4, 28, 20);
        fillOutlined(cr, hsv(0.6, 0.08, 0.62), 3);
    }
}

void drawForearmRight(cairo_t* cr, const OutfitLook& look) {
    limb(cr, kElbowRight, kWristRight, look.female ? 30 : 34, look.coat);
    // The cuff takes the last 18 percent of the forearm, from about (98, 398.6) to the wrist at
    // (112, 400). It is 2 wider than the sleeve, so it stands proud of it on both edges.
    limb(cr, along(kElbowRight, kWristRight, 0.82), kWristRight, look.female ? 32 : 36, look.trim);
}

void drawArmLeft(cairo_t* cr, const OutfitLook& look) {
    // The far arm gets one shade for sleeve and cuff and is 2 thinner than the near one, which
    // sets it back in depth.
    const Rgb far = look.coat.scaled(0.72);
    // The sleeve stops 14 short of the hand's joint, at (199, 414), where the hand's own picture
    // takes over. Upper arm and forearm are drawn together here: the far arm has a single bone, so
    // its elbow keeps this bend in every animation.
    const Joint wrist{kHandLeft.x - 14, kHandLeft.y + 2};
    limb(cr, kShoulderLeft, kElbowLeft, look.female ? 34 : 40, far);
    limb(cr, kElbowLeft, wrist, look.female ? 28 : 32, far);
    limb(cr, along(kElbowLeft, wrist, 0.85), wrist, look.female ? 30 : 34, look.trim.scaled(0.72));
}

// The sole lies on y 0, the ground of the pose. The shaft is 42 wide whatever the boot's length,
// from heel + 2 to heel + 44, and goes up to y 104. Trouser legs end at y 70, so a boot has to be
// drawn after its leg to cover the hem.
void boot(cairo_t* cr, double heel, double toe, Rgb c) {
    cairo_move_to(cr, heel, 0);
    cairo_line_to(cr, toe, 0);
    cairo_curve_to(cr, toe + 6, 14, toe - 8, 30, toe - 30, 34);
    cairo_line_to(cr, heel + 44, 104);
    cairo_line_to(cr, heel + 2, 104);
    cairo_close_path(cr);
    fillOutlined(cr, c);
}

// Works from the far side to the near: far leg and boot in darker shades, then the hips across the
// top of that leg, then the near leg, its crease and its boot. Moving a step changes which leg
// passes in front.
void drawLegs(cairo_t* cr, const OutfitLook& look) {
    polygon(cr, {{-36, 304}, {-44, 160}, {-36, 70}, {6, 70}, {8, 160}, {18, 290}});
    fillOutlined(cr, look.trousers.scaled(0.75));
    boot(cr, -42, 26, look.boots.scaled(0.8));
    rect(cr, -46, 240, 50, 312);
    fillOutlined(cr, look.trousers);
    polygon(cr, {{-8, 304}, {10, 160}, {22, 70}, {72, 70}, {68, 160}, {52, 300}});
    fillOutlined(cr, look.trousers);
    source(cr, look.trousers.scaled(0.6));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 40, 170);
    cairo_line_to(cr, 58, 160);
    cairo_stroke(cr);
    boot(cr, 28, 104, look.boots);
    // The tails come last so that they hang over both legs. Their top edge at y 312 lies under the
    // torso, whose slot is drawn after the legs.
    if (look.style == 2) {  // coat tails
        polygon(cr, {{-48, 312}, {-60, 176}, {8, 168}, {66, 182}, {54, 312}});
        fillOutlined(cr, look.coat);
        source(cr, look.coat.scaled(0.55));
        cairo_set_line_width(cr, 2.5);
        cairo_move_to(cr, 40, 312);
        cairo_line_to(cr, 46, 178);
        cairo_stroke(cr);
    }
}

// ---- Hands

struct HandLook {
    Rgb colour;
    bool glove;
};

// Bare skin or glove decides more than the colour: finger adds a knuckle seam to gloves and hand
// adds a cuff.
HandLook handLook(int style) {
    switch (style) {
    case 1:
        return {hex(0xf1c7a0), false};
    case 2:
        return {hex(0x2e2e34), true};
    case 3:
        return {hex(0x7a4a2a), true};
    case 4:
        return {hex(0x8a9098), true};
    case 5:
        return {hex(0xc08a5f), false};
    case 6:
        return {hex(0x5b6b3a), true};
    case 7:
        return {hex(0x6e4429), false};
    default:
        // Other styles still get a usable glove with a hue worked out from the number. The rig
        // asks for styles 1 to 7, which are all listed above.
        return {hsv(style * kGoldenTurn, 0.4, 0.5), true};
    }
}

void finger(cairo_t* cr, Joint from, Joint to, double width, const HandLook& look) {
    limb(cr, from, to, width, look.colour);
    if (look.glove) {  // a seam across the knuckle
        Joint mid = along(from, to, 0.5);
        ellipse(cr, mid.x, mid.y, width * 0.25, width * 0.25);
        // Lightening by 1.35 keeps the listed glove colours below full brightness: the brightest
        // channel is 0x98, or 152, which becomes about 205 of 255.
        source(cr, look.colour.scaled(1.35));
        cairo_fill(cr);
    }
}

// ---- Faces

// The look of each face comes from tools/faces, which the portraits share:
// a crew member's figure wears the hair, beard, skin and eyes of their
// portrait, here in profile.

Rgb faceRgb(unsigned rgb) {
    return hex(rgb);
}

// Hair that falls behind the head and neck: long hair, a bob, a bun or a
// ponytail.
void hairBehind(cairo_t* cr, const faces::FaceLook& look, Joint centre) {
    // Each case below only lays down a path; the one fill at the end paints it. Styles without
    // hair at the back leave before any path exists, so nothing stays behind on the context for
    // the head to pick up.
    const Rgb hair = faceRgb(look.hair);
    switch (look.hairStyle) {
    case faces::HairStyle::Long:
    case faces::HairStyle::Curly:
        if (!look.female) return;
        // Long hair uses fixed pose coordinates, unlike the other styles, which are measured from
        // centre. If the head is moved in drawFace, these points have to be moved by hand.
        cairo_move_to(cr, 40, 650);
        cairo_curve_to(cr, -40, 660, -50, 560, -34, 512);
        cairo_line_to(cr, 4, 512);
        cairo_curve_to(cr, -6, 556, 0, 600, 24, 622);
        cairo_close_path(cr);
        break;
    case faces::HairStyle::Bob:
        cairo_move_to(cr, centre.x + 22, centre.y + 60);
        cairo_curve_to(cr, centre.x - 50, centre.y + 66, centre.x - 56, centre.y - 6, centre.x - 40, centre.y - 34);
        cairo_line_to(cr, centre.x - 6, centre.y - 34);
        cairo_curve_to(cr, centre.x - 20, centre.y, centre.x - 10, centre.y + 30, centre.x + 6, centre.y + 40);
        cairo_close_path(cr);
        break;
    case faces::HairStyle::Bun:
        ellipse(cr, centre.x - 50, centre.y + 30, 20, 18);
        break;
    case faces::HairStyle::Ponytail:
        cairo_move_to(cr, centre.x - 36, centre.y + 34);
        cairo_curve_to(cr, centre.x - 80, centre.y + 30, centre.x - 76, centre.y - 40, centre.x - 60, centre.y - 70);
        cairo_curve_to(cr, centre.x - 54, centre.y - 40, centre.x - 52, centre.y, centre.x - 30, centre.y + 14);
        cairo_close_path(cr);
        break;
    default:
        return;
    }
    fillOutlined(cr, hair);
}

// The head in profile: neck, skull and jaw, ear, eye, brow, nose and mouth.
void headAndFeatures(cairo_t* cr, const faces::FaceLook& look, Joint centre) {
    const Rgb skin = faceRgb(look.skin);
    const bool female = look.female;
    // The neck comes first and darker, so that the jaw overlaps its upper end at y 550 and seems
    // to throw a shadow on it. Its lower end starts 6 below the neck joint, inside the coat.
    limb(cr, {kNeck.x, kNeck.y - 6}, {14, 550}, female ? 28 : 34, skin.scaled(0.85));
    cairo_move_to(cr, centre.x - 40, centre.y + 20);
    cairo_curve_to(cr, centre.x - 42, centre.y + 70, centre.x + 44, centre.y + 72, centre.x + 46, centre.y + 12);
    cairo_curve_to(cr, centre.x + 50, centre.y - 14, centre.x + 40, centre.y - 44, centre.x + 18, centre.y - 52);
    cairo_curve_to(cr, centre.x - 4, centre.y - 58, centre.x - 30, centre.y - 40, centre.x - 40, centre.y + 20);
    cairo_close_path(cr);
    fillOutlined(cr, skin);
    ellipse(cr, centre.x - 22, centre.y - 4, 8, 12);  // ear
    fillOutlined(cr, skin.scaled(0.9), 2);
    // With centre at (18, 590) the eye lies at (46, 598), the very point eyewear is built around.
    // Moving one means moving the other.
    ellipse(cr, centre.x + 28, centre.y + 8, 7, female ? 5 : 4);
    fillOutlined(cr, {0.97, 0.96, 0.94}, 1.5);
    // The iris sits 3 ahead of the eye's middle, so the figure looks where it faces. It reaches x
    // 52 and stays inside the white, which ends at 53.
    ellipse(cr, centre.x + 31, centre.y + 8, 3, 3);
    source(cr, faceRgb(look.iris));
    cairo_fill(cr);
    // Round ends stay set on the context, so the nose and mouth strokes below get them too.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    source(cr, faceRgb(look.hair).scaled(0.9));
    cairo_set_line_width(cr, female ? 2.5 : 4);
    cairo_move_to(cr, centre.x + 18, centre.y + 19);
    cairo_line_to(cr, centre.x + 38, centre.y + 21);
    cairo_stroke(cr);
    source(cr, skin.scaled(0.55));
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, centre.x + 44, centre.y + 6);
    cairo_line_to(cr, centre.x + 52, centre.y - 10);
    cairo_line_to(cr, centre.x + 42, centre.y - 13);
    cairo_stroke(cr);
    source(cr, female ? hex(0xa8474f) : skin.scaled(0.45));
    cairo_set_line_width(cr, female ? 4 : 2.5);
    cairo_move_to(cr, centre.x + 26, centre.y - 28);
    cairo_line_to(cr, centre.x + 38, centre.y - 27);
    cairo_stroke(cr);
}

// The hair over the skull, by style: none when bald, a thin shadow when
// buzzed, a crest for a mohawk, curls on a curly head.
void hairOnTop(cairo_t* cr, const faces::FaceLook& look, Joint centre, int index) {
    // Bald and mohawk leave early with nothing or a crest. All other styles, the long and tied
    // ones included, share one cap of hair over the skull and differ by what hairBehind has
    // already drawn.
    const Rgb hair = faceRgb(look.hair);
    const faces::HairStyle style = look.hairStyle;
    if (style == faces::HairStyle::Bald) return;
    if (style == faces::HairStyle::Mohawk) {
        cairo_move_to(cr, centre.x - 40, centre.y + 30);
        cairo_curve_to(cr, centre.x - 30, centre.y + 96, centre.x + 30, centre.y + 100, centre.x + 40, centre.y + 54);
        cairo_curve_to(cr, centre.x + 10, centre.y + 70, centre.x - 20, centre.y + 64, centre.x - 40, centre.y + 30);
        cairo_close_path(cr);
        fillOutlined(cr, hair);
        return;
    }
    cairo_move_to(cr, centre.x - 44, centre.y + 4);
    cairo_curve_to(cr, centre.x - 50, centre.y + 60, centre.x + 10, centre.y + 76, centre.x + 44, centre.y + 50);
    cairo_curve_to(cr, centre.x + 52, centre.y + 42, centre.x + 50, centre.y + 30, centre.x + 44, centre.y + 30);
    // The index only bends the fringe: this control point lies at y 634 for an even index and 626
    // for an odd one, so neighbouring faces with the same style differ a little.
    cairo_curve_to(cr, centre.x + 20, centre.y + 44 - 8 * (index % 2), centre.x - 10, centre.y + 40, centre.x - 20,
                   centre.y + 14);
    cairo_curve_to(cr, centre.x - 26, centre.y + 8, centre.x - 34, centre.y, centre.x - 44, centre.y + 4);
    cairo_close_path(cr);
    if (style == faces::HairStyle::Buzz) {
        // No outline and little opacity, so the scalp shows through and the hair reads as a
        // shadow.
        source(cr, hair, 0.55);
        cairo_fill(cr);
        return;
    }
    fillOutlined(cr, hair);
    if (style != faces::HairStyle::Curly) return;
    for (int curl = 0; curl < 5; ++curl) {
        // The curls overlap, being 17 apart with a radius of 11. The sine lifts them over the
        // crown: from y 640 at the back through about 652 in the middle to 644 at the front.
        ellipse(cr, centre.x - 36 + curl * 17, centre.y + 50 + 12 * std::sin(curl * 0.7), 11, 10);
        fillOutlined(cr, hair, 1.5);
    }
}

// A full beard along the jaw, its stubble, or a moustache under the nose.
void beard(cairo_t* cr, const faces::FaceLook& look, Joint centre) {
    // The moustache has a shape of its own. Stubble and the full beard share one jaw outline and
    // differ only in how it is painted, so a change to that outline alters both.
    const Rgb hair = faceRgb(look.hair);
    if (look.beard == faces::Beard::Moustache) {
        cairo_move_to(cr, centre.x + 24, centre.y - 22);
        cairo_curve_to(cr, centre.x + 30, centre.y - 14, centre.x + 42, centre.y - 14, centre.x + 46, centre.y - 20);
        cairo_line_to(cr, centre.x + 42, centre.y - 24);
        cairo_curve_to(cr, centre.x + 36, centre.y - 20, centre.x + 30, centre.y - 20, centre.x + 24, centre.y - 22);
        cairo_close_path(cr);
        fillOutlined(cr, hair, 1.5);
        return;
    }
    if (look.beard == faces::Beard::None) return;
    cairo_move_to(cr, centre.x - 14, centre.y - 12);
    cairo_curve_to(cr, centre.x - 6, centre.y - 56, centre.x + 40, centre.y - 60, centre.x + 44, centre.y - 18);
    cairo_line_to(cr, centre.x + 36, centre.y - 20);
    cairo_curve_to(cr, centre.x + 30, centre.y - 36, centre.x + 16, centre.y - 36, centre.x + 8, centre.y - 20);
    cairo_close_path(cr);
    if (look.beard == faces::Beard::Stubble) {
        source(cr, hair, 0.3);
        cairo_fill(cr);
        return;
    }
    fillOutlined(cr, hair, 2);
}

void drawFace(cairo_t* cr, int faceId) {
    const faces::FaceLook look = faces::faceLook(faceId);
    // Turns the id into a count from 0 for either sex: faces 1 and 101 both give 0. Only hairOnTop
    // uses it, for its fringe.
    const int index = look.female ? faceId - 101 : faceId - 1;
    // The middle of the skull, from which most features are measured. Hats and eyewear are drawn
    // in fixed coordinates that fit this position, so they do not follow if it changes.
    const Joint centre{18, 590};
    // Back to front: hair behind the neck, then the head, then the hair over the skull, then the
    // beard over the jaw. Drawing the head later would paint out the hairline and the beard.
    hairBehind(cr, look, centre);
    headAndFeatures(cr, look, centre);
    hairOnTop(cr, look, centre, index);
    beard(cr, look, centre);
}

// ---- Weapons (grip at 0, 0; muzzle towards +x)

const Rgb kGunmetal = hex(0x4a5058);
const Rgb kDarkMetal = hex(0x2c3036);
const Rgb kPolymer = hex(0x3d4238);
const Rgb kWood = hex(0x6b4428);

// The top edge at y 12 reaches past the underside of the guns that use it, at y 6 or 10, so the
// body drawn afterwards hides the joint. Draw the grip before the body.
void pistolGrip(cairo_t* cr, Rgb c) {
    polygon(cr, {{-16, 12}, {8, 12}, {4, -30}, {-18, -28}});
    fillOutlined(cr, c);
}

void drawCarbine(cairo_t* cr) {
    polygon(cr, {{-112, 4}, {-112, 32}, {-30, 38}, {-22, 20}, {-44, 10}});
    fillOutlined(cr, kPolymer);
    pistolGrip(cr, kPolymer);
    polygon(cr, {{20, 10}, {44, 10}, {50, -40}, {28, -44}});
    fillOutlined(cr, kDarkMetal);
    rect(cr, 70, 20, 222, 30);
    fillOutlined(cr, kDarkMetal);
    rect(cr, 218, 17, 234, 33);
    fillOutlined(cr, kDarkMetal);
    // The receiver follows the stock, grip and barrel so that it covers their inner ends. The
    // barrel, for instance, starts at x 70 while the receiver ends at 72.
    rect(cr, -30, 10, 72, 42);
    fillOutlined(cr, kGunmetal);
    rect(cr, 70, 14, 150, 38);
    fillOutlined(cr, kPolymer.scaled(1.2));
    rect(cr, 40, 42, 58, 50);
    fillOutlined(cr, kDarkMetal, 1.5);
}

void drawSniper(cairo_t* cr) {
    polygon(cr, {{-116, 0}, {-116, 34}, {-30, 38}, {-22, 18}, {-60, 14}, {-70, 0}});
    fillOutlined(cr, kWood);
    pistolGrip(cr, kWood);
    rect(cr, -30, 10, 64, 38);
    fillOutlined(cr, kGunmetal);
    rect(cr, 62, 22, 254, 28);
    fillOutlined(cr, kDarkMetal);
    rect(cr, 60, 14, 130, 34);
    fillOutlined(cr, kWood.scaled(1.15));
    rect(cr, 8, 38, 16, 46);
    fillOutlined(cr, kDarkMetal, 1.5);
    rect(cr, 40, 38, 48, 46);
    fillOutlined(cr, kDarkMetal, 1.5);
    // The scope rests on the two mounts drawn just before: they rise to y 46 and its tube starts
    // at 44, which leaves no gap between them.
    rect(cr, -6, 44, 70, 58);
    fillOutlined(cr, kDarkMetal);
    ellipse(cr, 70, 51, 4, 9);
    fillOutlined(cr, hex(0x5fa8d3), 1.5);
}

void drawSnubber(cairo_t* cr) {
    polygon(cr, {{-84, 6}, {-84, 30}, {-28, 38}, {-24, 18}});
    fillOutlined(cr, kWood);
    pistolGrip(cr, kWood);
    rect(cr, -28, 6, 54, 44);
    fillOutlined(cr, kGunmetal);
    rect(cr, 52, 12, 156, 40);
    fillOutlined(cr, kDarkMetal);
    // A line halfway up the block, at y 26 between 12 and 40, splits it into two barrels.
    source(cr, kGunmetal);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 52, 26);
    cairo_line_to(cr, 156, 26);
    cairo_stroke(cr);
    rect(cr, 64, 2, 116, 14);
    fillOutlined(cr, kWood.scaled(1.15));
}

void drawPistol(cairo_t* cr) {
    pistolGrip(cr, kPolymer);
    // With y pointing up, the angles from pi to 2 pi trace the lower half of the circle, from y 4
    // down to -6: the trigger guard. cairo_arc draws a line from the current point if there is
    // one, so the path has to be empty here.
    cairo_arc(cr, 10, 4, 10, kPi, 2 * kPi);
    source(cr, kDarkMetal);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    rect(cr, -20, 10, 70, 24);
    fillOutlined(cr, kPolymer.scaled(1.2));
    rect(cr, -20, 22, 80, 38);
    fillOutlined(cr, kGunmetal);
    rect(cr, 78, 26, 86, 34);
    fillOutlined(cr, kDarkMetal, 1.5);
}

// Runs from the guard at x 12 out along the upper edge to the tip and back below. The tip lies at
// (length + 12, 12 + curve * 1.4): (238, 37.2) for the sabre, (108, 14.8) for the knife. A larger
// curve lifts the tip and bends both edges.
void blade(cairo_t* cr, double length, double curve) {
    cairo_move_to(cr, 12, 6);
    cairo_curve_to(cr, length * 0.4, 8 + curve * 0.4, length * 0.75, 10 + curve, length + 12, 12 + curve * 1.4);
    cairo_curve_to(cr, length * 0.8, curve * 0.7, length * 0.4, -6, 12, -6);
    cairo_close_path(cr);
    cairo_pattern_t* steel = cairo_pattern_create_linear(0, -6, 0, 14 + curve);
    cairo_pattern_add_color_stop_rgb(steel, 0, 0.62, 0.66, 0.72);
    cairo_pattern_add_color_stop_rgb(steel, 1, 0.93, 0.95, 0.98);
    cairo_set_source(cr, steel);
    // Keeping the path after the fill lets the stroke below outline the same shape. The steel is a
    // gradient, so the fill and outline are done by hand instead of by fillOutlined with its flat
    // colour.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(steel);
    source(cr, hex(0x40464e));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawSabre(cairo_t* cr) {
    blade(cr, 226, 18);
    rect(cr, -24, -6, 8, 6);
    fillOutlined(cr, hex(0x3a2418));
    // The guard spans x 6 to 14 and is drawn after blade and handle, hiding the place where they
    // meet.
    rect(cr, 6, -20, 14, 20);
    fillOutlined(cr, hex(0xc9a640), 2);
    cairo_move_to(cr, 10, -20);
    cairo_curve_to(cr, -6, -26, -24, -18, -26, -6);
    source(cr, hex(0xc9a640));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void drawKnife(cairo_t* cr) {
    blade(cr, 96, 2);
    rect(cr, -20, -6, 8, 6);
    fillOutlined(cr, hex(0x2a2a2a));
    rect(cr, 6, -12, 12, 12);
    fillOutlined(cr, kGunmetal, 2);
}

void drawGrenade(cairo_t* cr) {
    ellipse(cr, 8, 6, 17, 19);
    fillOutlined(cr, hex(0x55633a));
    rect(cr, 2, 22, 16, 32);
    fillOutlined(cr, kGunmetal, 1.5);
    polygon(cr, {{14, 30}, {20, 30}, {26, -6}, {22, -8}});
    fillOutlined(cr, kGunmetal, 1.5);
    cairo_arc(cr, 0, 32, 5, 0, 2 * kPi);
    source(cr, hex(0xb0b4b8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// ---- Accessories

enum class HatKind { Cap, Beret, Helmet, Beanie, Large };

// Listed ids have a fixed kind and the rest go by parity, so 1 is a cap and 2 a beret. Only the
// large kind has a brim that goes round the head, with its far half drawn by hatUnder.
HatKind hatKind(int id) {
    switch (id) {
    case 10:
    case 12:
    case 14:
        return HatKind::Large;
    case 3:
    case 8:
    case 11:
    case 15:
        return HatKind::Helmet;
    case 7:
        return HatKind::Beanie;
    default:
        return id % 2 ? HatKind::Cap : HatKind::Beret;
    }
}

constexpr double kHatDrop = -8;  // hats were shaped on a taller head

// The shift moves the hue on from the id's own, giving an item's parts related but distinct
// colours. Armband and stripe use 0 and 0.5, opposite sides of the wheel. Parts of one hat must
// use the same shift to match.
Rgb accessoryColour(int id, double shift) {
    return hsv(0.05 + id * kGoldenTurn + shift, 0.55, 0.62);
}

}  // namespace

namespace CharacterArt {

// The look is worked out anew for each part. That costs little and spares callers from keeping any
// state between the parts of an outfit.
void outfit(cairo_t* cr, int outfitId, OutfitPart part) {
    const OutfitLook look = outfitLook(outfitId);
    switch (part) {
    case OutfitPart::Torso:
        drawTorso(cr, look);
        break;
    case OutfitPart::ArmRight:
        drawArmRight(cr, look);
        break;
    case OutfitPart::ForearmRight:
        drawForearmRight(cr, look);
        break;
    case OutfitPart::ArmLeft:
        drawArmLeft(cr, look);
        break;
    case OutfitPart::Overchest:
        drawOverchest(cr, look);
        break;
    case OutfitPart::Legs:
        drawLegs(cr, look);
        break;
    }
}

// A hand is cut into pieces so that a weapon can pass between them: the rig puts the right under
// piece behind the weapons and the main and trigger pieces in front. Left pieces are darker
// because that hand is on the far side.
void hand(cairo_t* cr, int handStyle, HandPart part) {
    const HandLook look = handLook(handStyle);
    const Joint g = kGrip, h = kHandLeft;
    const Rgb far = look.colour.scaled(0.8);
    switch (part) {
    case HandPart::RightUnder:
        ellipse(cr, g.x - 4, g.y - 2, 20, 18);
        fillOutlined(cr, look.colour.scaled(0.85));
        break;
    case HandPart::RightMain:
        ellipse(cr, g.x - 4, g.y + 2, 18, 15);
        fillOutlined(cr, look.colour);
        for (int i = 0; i < 3; ++i) {
            // Three fingers curl round the front of the grip, 9 apart going down: y 400, 391 and
            // 382 at x 140.
            ellipse(cr, g.x + 12, g.y + 2 - i * 9, 6.5, 5);
            fillOutlined(cr, look.colour, 1.5);
        }
        break;
    case HandPart::RightTrigger:
        finger(cr, {g.x + 10, g.y + 8}, {g.x + 28, g.y + 6}, 9, look);
        break;
    case HandPart::LeftMain:
        ellipse(cr, h.x - 2, h.y, 19, 15);
        fillOutlined(cr, far);
        break;
    case HandPart::LeftFingers:
        for (int i = 0; i < 3; ++i)
            finger(cr, {h.x - 8 + i * 9.0, h.y - 6}, {h.x - 6 + i * 9.0, h.y - 18}, 8, {far, look.glove});
        break;
    case HandPart::LeftTrigger:
        finger(cr, {h.x + 12, h.y - 4}, {h.x + 32, h.y - 2}, 8, {far, look.glove});
        break;
    case HandPart::LeftThumb:
        finger(cr, {h.x - 6, h.y + 6}, {h.x + 16, h.y + 16}, 9, {far, look.glove});
        break;
    }
    // The cuff hides the seam between hand and sleeve. On the right it is centred on (108, 400),
    // just behind the sleeve's end at x 112; on the left on (195, 413), with the sleeve ending at
    // 199.
    if (look.glove && (part == HandPart::RightMain || part == HandPart::LeftMain)) {
        const Joint cuff = part == HandPart::RightMain ? Joint{g.x - 20, g.y + 2} : Joint{h.x - 18, h.y + 1};
        ellipse(cr, cuff.x, cuff.y, 7, 17);
        fillOutlined(cr, look.colour.scaled(0.7), 2);
    }
}

void face(cairo_t* cr, int faceId) {
    drawFace(cr, faceId);
}

// The weapon's grip is the origin here, not the ground under the figure; the rig moves the picture
// to the bone that holds it.
void weapon(cairo_t* cr, WeaponKind kind) {
    switch (kind) {
    case WeaponKind::Carbine:
        drawCarbine(cr);
        break;
    case WeaponKind::Sniper:
        drawSniper(cr);
        break;
    case WeaponKind::Snubber:
        drawSnubber(cr);
        break;
    case WeaponKind::Pistol:
        drawPistol(cr);
        break;
    case WeaponKind::Sabre:
        drawSabre(cr);
        break;
    case WeaponKind::Knife:
        drawKnife(cr);
        break;
    case WeaponKind::Grenade:
        drawGrenade(cr);
        break;
    }
}

void armband(cairo_t* cr, int id) {
    // Round the near upper arm, across the arm's direction.
    const Joint at = along(kShoulderRight, kElbowRight, 0.3);
    // From shoulder to elbow is (22, -108), an angle of about -78.5 degrees. After the rotation x
    // runs down the arm and y across it, so the band is 18 long and 48 wide, enough to wrap the
    // man's sleeve of 42 as well as the woman's of 36.
    const double angle = std::atan2(kElbowRight.y - kShoulderRight.y, kElbowRight.x - kShoulderRight.x);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle);
    rect(cr, -9, -24, 9, 24);
    fillOutlined(cr, accessoryColour(id, 0));
    rect(cr, -2.5, -24, 2.5, 24);
    source(cr, accessoryColour(id, 0.5));
    cairo_fill(cr);
    cairo_restore(cr);
}

void hat(cairo_t* cr, int id) {
    const Rgb c = accessoryColour(id, 0.2);
    // The shift stays on the context after this returns, unlike in armband and eyewear, which
    // restore it. hatUnder applies the same shift so that the two halves of a brim meet.
    cairo_translate(cr, 0, kHatDrop);
    switch (hatKind(id)) {
    case HatKind::Cap:
        cairo_move_to(cr, -28, 632);
        cairo_curve_to(cr, -28, 676, 58, 680, 62, 636);
        cairo_close_path(cr);
        fillOutlined(cr, c);
        polygon(cr, {{46, 640}, {92, 630}, {90, 624}, {50, 628}});
        fillOutlined(cr, c.scaled(0.7));
        rect(cr, -28, 628, 62, 640);
        fillOutlined(cr, c.scaled(0.8), 2);
        break;
    case HatKind::Beret:
        ellipse(cr, 8, 650, 52, 17);
        fillOutlined(cr, c);
        ellipse(cr, 12, 669, 5, 4);
        fillOutlined(cr, c, 1.5);
        break;
    case HatKind::Helmet:
        cairo_move_to(cr, -34, 596);
        cairo_curve_to(cr, -40, 684, 74, 700, 72, 620);
        cairo_line_to(cr, 56, 622);
        cairo_curve_to(cr, 44, 632, 10, 632, -14, 600);
        cairo_close_path(cr);
        fillOutlined(cr, c.scaled(0.85), 3);
        polygon(cr, {{48, 626}, {76, 616}, {76, 604}, {52, 612}});
        fillOutlined(cr, hex(0x304858), 2);
        break;
    case HatKind::Beanie:
        cairo_move_to(cr, -30, 628);
        cairo_curve_to(cr, -30, 690, 62, 690, 60, 630);
        cairo_close_path(cr);
        fillOutlined(cr, c);
        source(cr, c.scaled(0.7));
        cairo_set_line_width(cr, 2);
        // Seven ribs, at x -18, -6 and so on up to 54, gathered into one path and stroked once.
        for (double x = -18; x < 56; x += 12) {
            cairo_move_to(cr, x, 632);
            cairo_line_to(cr, x + 2, 664);
        }
        cairo_stroke(cr);
        break;
    case HatKind::Large:
        cairo_move_to(cr, -20, 640);
        cairo_curve_to(cr, -24, 700, 54, 708, 56, 640);
        cairo_close_path(cr);
        fillOutlined(cr, c);
        rect(cr, -20, 640, 56, 652);
        fillOutlined(cr, accessoryColour(id, 0.6), 2);
        // The near half of the brim bulges downwards across the forehead. hatUnder draws the far
        // half bulging upwards from almost the same ends, and the head goes between the two.
        cairo_move_to(cr, -62, 640);
        cairo_curve_to(cr, -40, 626, 80, 624, 104, 640);
        cairo_curve_to(cr, 80, 646, -40, 648, -62, 640);
        cairo_close_path(cr);
        fillOutlined(cr, c.scaled(0.9));
        break;
    }
}

void hatUnder(cairo_t* cr, int id) {
    // The brim's far half, behind the head.
    cairo_translate(cr, 0, kHatDrop);
    cairo_move_to(cr, -64, 640);
    cairo_curve_to(cr, -40, 660, 80, 662, 106, 640);
    cairo_curve_to(cr, 80, 650, -40, 650, -64, 640);
    cairo_close_path(cr);
    fillOutlined(cr, accessoryColour(id, 0.2).scaled(0.65));
}

void eyewear(cairo_t* cr, int id, bool alternative) {
    const Joint eye{46, 598};
    cairo_save(cr);
    if (alternative) {  // sits a little higher and tighter on a narrower face
        // Shrinks around the eye and lifts it by 2: a point lands at 46 + 0.88 * (x - 46), 600 +
        // 0.88 * (y - 598). The visor's front edge at x 72 comes to 68.9, while the eye point
        // itself only rises to y 600.
        cairo_translate(cr, eye.x, eye.y + 2);
        cairo_scale(cr, 0.88, 0.88);
        cairo_translate(cr, -eye.x, -eye.y);
    }
    const Rgb frame = accessoryColour(id, 0.7).scaled(0.6);
    source(cr, frame);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, eye.x - 10, eye.y + 2);
    // The side arm ends at x -4, the middle of the ear drawn by headAndFeatures. It is drawn
    // before the lens, which covers its front end.
    cairo_line_to(cr, -4, eye.y - 6);
    cairo_stroke(cr);
    if (id % 2) {  // round spectacles
        ellipse(cr, eye.x, eye.y, 10, 10);
        source(cr, hex(0x9fd4f0), 0.35);
        cairo_fill_preserve(cr);
        source(cr, frame);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else {  // a visor across the eyes
        rect(cr, eye.x - 18, eye.y - 8, eye.x + 26, eye.y + 8);
        source(cr, accessoryColour(id, 0.1), 0.8);
        cairo_fill_preserve(cr);
        source(cr, frame);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace CharacterArt

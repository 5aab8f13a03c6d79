/*
 * Draws creatures one body part at a time, in six body plans, onto a cairo context. part() picks
 * the function for the plan, and that function switches on the part and paints it in the colours
 * passed in. The parts of a plan share one coordinate space, with y pointing up, the ground at y 0
 * and the creature facing +x, so they form the whole figure when laid over each other without
 * offsets. Moving a joint in one part therefore means checking the parts that meet it. Nothing is
 * remembered between calls, and the stacking order is up to the caller.
 */
#include "CreatureArt.h"

#include <cairo.h>

using namespace Shapes;

namespace {

// The pupil sits forward of the centre to make the creature look towards +x, and stays inside the
// eyeball: with r 8 its centre is 2.4 ahead and its radius 2.8, so it ends at 5.2. The eyeball is
// flattened to 0.8 of its width.
void eye(cairo_t* cr, double x, double y, double r, Rgb colour) {
    ellipse(cr, x, y, r, r * 0.8);
    fillOutlined(cr, colour, 1.5);
    ellipse(cr, x + r * 0.3, y, r * 0.35, r * 0.35);
    source(cr, hex(0x101010));
    cairo_fill(cr);
}

// Splits the line into count equal bases and sets a triangle on each, where one ends the next
// begins. Height is measured straight up, not square to the line, and the tip leans 4 units back.
// For the raptor's (-44, 200) to (20, 312) with 5 spikes, the first base ends at (-31.2, 222.4)
// and its tip is at (-41.6, 229.2). A count of 0 draws nothing and never reaches the division.
void spikes(cairo_t* cr, Joint from, Joint to, int count, double height, Rgb colour) {
    for (int i = 0; i < count; ++i) {
        // The casts matter: with integers, i / count would be 0 for each step.
        Joint a = along(from, to, double(i) / count), b = along(from, to, double(i + 1) / count);
        Joint mid = along(a, b, 0.5);
        polygon(cr, {a, {mid.x - 4, mid.y + height}, b});
        fillOutlined(cr, colour, 1.5);
    }
}

// Six-legged plan: each of the two leg parts draws three legs, so one part moves three legs
// together.
void insect(cairo_t* cr, CreaturePart part, const CreatureColours& c) {
    switch (part) {
    case CreaturePart::Tail:  // abdomen
        ellipse(cr, -70, 100, 62, 40);
        fillOutlined(cr, c.skin.scaled(0.85));
        // The bands bow backwards by 4.5 units at most, and their ends at y 66 and 136 follow the
        // abdomen, which spans y 60 to 140 at its middle.
        for (double x : {-100.0, -75.0, -50.0}) {
            cairo_move_to(cr, x, 66);
            cairo_curve_to(cr, x - 6, 90, x - 6, 112, x, 136);
            source(cr, c.accent);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        break;
    case CreaturePart::LegBack:
    // The braces are required: without them the later case labels would jump past the initialised
    // constants, which C++ forbids.
    case CreaturePart::LegFront: {
        const bool front = part == CreaturePart::LegFront;
        const Rgb colour = front ? c.skin : c.skin.scaled(0.7);
        for (int i = 0; i < 3; ++i) {
            // The legs fan out from the middle one. In the back set the hips are at x -30, 0 and
            // 30, the knees at -50, 0 and 50 and the feet at -70, 0 and 70; the front set is moved
            // 8 forward so that both stay visible. The knees at y 150 rise above the body, whose
            // top is at 136.
            const Joint hip{-30.0 + i * 30 + (front ? 8 : 0), 84};
            const Joint knee{hip.x - 20 + i * 20, 150};
            const Joint foot{hip.x - 40 + i * 40, 0};
            limb(cr, hip, knee, 9, colour);
            limb(cr, knee, foot, 7, colour);
        }
        break;
    }
    case CreaturePart::Body:
        ellipse(cr, 10, 100, 52, 36);
        fillOutlined(cr, c.skin);
        ellipse(cr, 10, 86, 40, 16);
        fillOutlined(cr, c.belly, 1.5);
        break;
    case CreaturePart::Head:
        ellipse(cr, 78, 104, 28, 24);
        fillOutlined(cr, c.skin.scaled(1.1));
        eye(cr, 88, 114, 8, c.eye);
        break;
    case CreaturePart::Arm:  // mandibles
        cairo_move_to(cr, 96, 100);
        cairo_curve_to(cr, 130, 110, 140, 86, 124, 70);
        // The curve back to x 96 leaves a gap of 10 units at the root; closing the path gives that
        // edge an outline too.
        cairo_curve_to(cr, 126, 88, 114, 96, 96, 90);
        cairo_close_path(cr);
        fillOutlined(cr, c.accent);
        break;
    }
}

// Two-legged plan with a forward lean: the neck end of the body and the head lie ahead of the
// hips, and the long tail reaches back to x -196 as a counterweight.
void raptor(cairo_t* cr, CreaturePart part, const CreatureColours& c) {
    switch (part) {
    case CreaturePart::Tail:
        cairo_move_to(cr, -20, 230);
        cairo_curve_to(cr, -90, 220, -150, 150, -196, 120);
        cairo_curve_to(cr, -140, 170, -80, 196, -10, 190);
        cairo_close_path(cr);
        fillOutlined(cr, c.skin.scaled(0.85));
        break;
    case CreaturePart::LegBack:
    case CreaturePart::LegFront: {
        // Only this shift and the shade tell the two legs apart. The front leg has its hip at x
        // 24, knee at 64 and ankle at 18, with the foot from 0 to 64; the back leg is the same
        // shape 34 units further back.
        const double shift = part == CreaturePart::LegFront ? 24 : -10;
        const Rgb colour = part == CreaturePart::LegFront ? c.skin : c.skin.scaled(0.7);
        limb(cr, {shift, 190}, {shift + 40, 110}, 30, colour);
        limb(cr, {shift + 40, 110}, {shift - 6, 24}, 18, colour);
        polygon(cr, {{shift - 24, 0}, {shift + 40, 0}, {shift + 4, 30}, {shift - 18, 30}});
        fillOutlined(cr, colour.scaled(0.9));
        break;
    }
    case CreaturePart::Body:
        cairo_move_to(cr, -40, 180);
        cairo_curve_to(cr, -50, 260, 10, 320, 70, 310);
        cairo_curve_to(cr, 90, 280, 70, 200, 30, 170);
        cairo_close_path(cr);
        fillOutlined(cr, c.skin);
        // An open stroke, not a filled shape: the belly is a band 12 wide along the front of the
        // trunk.
        cairo_move_to(cr, 10, 180);
        cairo_curve_to(cr, 40, 220, 70, 260, 72, 296);
        source(cr, c.belly);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
        spikes(cr, {-44, 200}, {20, 312}, 5, 18, c.accent);
        break;
    case CreaturePart::Head:
        cairo_move_to(cr, 40, 300);
        cairo_curve_to(cr, 50, 350, 110, 356, 170, 318);
        cairo_line_to(cr, 164, 300);
        cairo_curve_to(cr, 120, 300, 80, 290, 56, 280);
        cairo_close_path(cr);
        fillOutlined(cr, c.skin.scaled(1.05));
        // One zigzag polygon makes two teeth, with points at x 110 and 132 hanging below the upper
        // jaw; the closing edge forms their shared root.
        polygon(cr, {{100, 303}, {110, 294}, {120, 303}, {132, 294}, {144, 304}});
        fillOutlined(cr, hex(0xf0ece0), 1.2);
        eye(cr, 108, 328, 8, c.eye);
        break;
    case CreaturePart::Arm:
        limb(cr, {56, 262}, {96, 220}, 16, c.skin);
        limb(cr, {96, 220}, {140, 236}, 12, c.skin);
        // The claws spread towards their tips: the roots are 8 apart, while the factor 1.5 puts
        // the tips 12 apart, at y 218, 230 and 242.
        for (double dy : {-8.0, 0.0, 8.0}) {
            polygon(cr, {{138, 236 + dy}, {164, 230 + dy * 1.5}, {140, 242 + dy}});
            fillOutlined(cr, c.accent, 1.5);
        }
        break;
    }
}

// Heavy upright plan whose thick limbs overlap the trunk, so the joints show no gaps when a part
// turns a little.
void brute(cairo_t* cr, CreaturePart part, const CreatureColours& c) {
    switch (part) {
    // This plan has no tail, so the part carries the far arm instead, darkened like the far leg.
    // An animation that swings the tail swings this arm.
    case CreaturePart::Tail:  // a back arm
        limb(cr, {-50, 380}, {-60, 250}, 50, c.skin.scaled(0.7));
        limb(cr, {-60, 250}, {-40, 150}, 44, c.skin.scaled(0.7));
        ellipse(cr, -38, 130, 34, 30);
        fillOutlined(cr, c.skin.scaled(0.65));
        break;
    case CreaturePart::LegBack:
    case CreaturePart::LegFront: {
        const double shift = part == CreaturePart::LegFront ? 40 : -40;
        const Rgb colour = part == CreaturePart::LegFront ? c.skin : c.skin.scaled(0.7);
        // Hip and ankle share the same x and the knee is only 10 ahead, which gives a nearly
        // straight, pillar-like leg.
        limb(cr, {shift, 230}, {shift + 10, 110}, 70, colour);
        limb(cr, {shift + 10, 110}, {shift, 30}, 60, colour);
        polygon(cr, {{shift - 46, 0}, {shift + 60, 0}, {shift + 40, 40}, {shift - 40, 40}});
        fillOutlined(cr, colour.scaled(0.85));
        break;
    }
    case CreaturePart::Body:
        cairo_move_to(cr, -110, 300);
        cairo_curve_to(cr, -130, 460, 40, 480, 120, 420);
        cairo_curve_to(cr, 150, 360, 110, 220, 50, 200);
        cairo_curve_to(cr, -10, 190, -100, 210, -110, 300);
        cairo_close_path(cr);
        fillOutlined(cr, c.skin, 3);
        ellipse(cr, 40, 310, 60, 70);
        fillOutlined(cr, c.belly, 2);
        // The ridge follows the upper back from (-110, 360), in four steps of 27.5 across and 26.5
        // up.
        spikes(cr, {-110, 360}, {0, 466}, 4, 26, c.accent);
        break;
    case CreaturePart::Head:
        ellipse(cr, 80, 440, 40, 34);
        fillOutlined(cr, c.skin.scaled(1.05));
        eye(cr, 100, 452, 7, c.eye);
        rect(cr, 84, 416, 120, 426);
        fillOutlined(cr, hex(0xf0ece0), 1.2);
        break;
    case CreaturePart::Arm:
        limb(cr, {70, 390}, {120, 280}, 56, c.skin);
        limb(cr, {120, 280}, {150, 170}, 48, c.skin);
        ellipse(cr, 156, 146, 38, 34);
        fillOutlined(cr, c.skin.scaled(0.95));
        break;
    }
}

// Hovering plan: nothing reaches the ground, and the lowest point is the tip of the thruster glow
// at y 40.
void droid(cairo_t* cr, CreaturePart part, const CreatureColours& c) {
    switch (part) {
    case CreaturePart::Tail:  // antenna
        // The antenna starts inside the hull ellipse, so its foot stays hidden when the body is
        // painted over it.
        limb(cr, {-20, 250}, {-60, 320}, 4, c.accent);
        ellipse(cr, -60, 322, 7, 7);
        fillOutlined(cr, c.eye, 1.5);
        break;
    case CreaturePart::LegBack:
    case CreaturePart::LegFront: {  // thrusters and their glow
        const double x = part == CreaturePart::LegFront ? 30 : -40;
        polygon(cr, {{x - 16, 140}, {x + 16, 140}, {x + 10, 100}, {x - 10, 100}});
        fillOutlined(cr, part == CreaturePart::LegFront ? c.skin : c.skin.scaled(0.7));
        // The gradient fades from 0.9 opaque at the nozzle, y 100, to clear at y 40, exactly where
        // the flame triangle ends. It varies only with y, so the same coordinates serve both
        // thrusters; changing the flame's length means changing both.
        cairo_pattern_t* glow = cairo_pattern_create_linear(0, 100, 0, 40);
        cairo_pattern_add_color_stop_rgba(glow, 0, c.eye.r, c.eye.g, c.eye.b, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 1, c.eye.r, c.eye.g, c.eye.b, 0);
        polygon(cr, {{x - 10, 100}, {x + 10, 100}, {x, 40}});
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        break;
    }
    case CreaturePart::Body:
        ellipse(cr, 0, 200, 80, 72);
        fillOutlined(cr, c.skin, 3);
        // The band spans the full width of the hull, which is widest at y 200, so its ends meet
        // the outline there.
        rect(cr, -80, 192, 80, 206);
        fillOutlined(cr, c.accent, 1.5);
        break;
    case CreaturePart::Head:  // the eye
        ellipse(cr, 52, 220, 26, 26);
        fillOutlined(cr, c.belly, 2.5);
        // The lens is 6 units ahead of its housing's centre, and its front edge at x 72 stays
        // inside the housing, which ends at 78.
        ellipse(cr, 58, 220, 14, 14);
        source(cr, c.eye);
        cairo_fill(cr);
        break;
    case CreaturePart::Arm:  // a gun under the hull
        rect(cr, 10, 130, 120, 150);
        fillOutlined(cr, c.belly);
        // The housing is drawn after the barrel to cover its rear end.
        rect(cr, 0, 140, 40, 170);
        fillOutlined(cr, c.skin.scaled(0.8));
        break;
    }
}

// Legless plan that lies on the ground: tail and body both have their flat underside at y 0.
void slug(cairo_t* cr, CreaturePart part, const CreatureColours& c) {
    switch (part) {
    case CreaturePart::Tail:
        cairo_move_to(cr, -40, 0);
        cairo_curve_to(cr, -120, 0, -200, 20, -214, 60);
        cairo_curve_to(cr, -160, 70, -90, 110, -30, 120);
        cairo_close_path(cr);
        fillOutlined(cr, c.skin.scaled(0.85));
        break;
    case CreaturePart::LegBack:
    case CreaturePart::LegFront: {  // frills along the foot
        // Here the two leg parts split the foot by length: the back frills are centred at x -80 to
        // -2, the front ones at 10 to 88. The step of 26 is less than the width of 28, so
        // neighbouring frills overlap slightly.
        const double shift = part == CreaturePart::LegFront ? 10 : -80;
        for (int i = 0; i < 4; ++i) {
            ellipse(cr, shift + i * 26, 12, 14, 10);
            fillOutlined(cr, part == CreaturePart::LegFront ? c.belly : c.belly.scaled(0.7), 1.5);
        }
        break;
    }
    case CreaturePart::Body:
        cairo_move_to(cr, -60, 0);
        cairo_curve_to(cr, -80, 120, 40, 200, 120, 140);
        cairo_curve_to(cr, 150, 100, 140, 20, 120, 0);
        cairo_close_path(cr);
        fillOutlined(cr, c.skin, 3);
        for (double x : {-20.0, 20.0, 60.0}) {
            // The spots climb with the back, from y 74 at x -20 to 98 at x 60.
            ellipse(cr, x, 80 + x * 0.3, 10, 8);
            fillOutlined(cr, c.accent, 1.5);
        }
        spikes(cr, {-60, 110}, {60, 176}, 4, 20, c.accent);
        break;
    case CreaturePart::Head:  // the maw
        ellipse(cr, 130, 90, 40, 44);
        fillOutlined(cr, c.skin.scaled(1.1));
        ellipse(cr, 154, 82, 14, 20);
        fillOutlined(cr, hex(0x3a1020), 2);
        eye(cr, 140, 124, 7, c.eye);
        break;
    case CreaturePart::Arm:  // the spike it stabs with
        polygon(cr, {{110, 150}, {130, 160}, {176, 210}, {122, 140}});
        fillOutlined(cr, c.accent);
        break;
    }
}

// The tallest plan, reaching y 620 at the tip of the head's crest. The robe hides most of the
// legs, so their motion shows mainly below its hem at y 150.
void robed(cairo_t* cr, CreaturePart part, const CreatureColours& c) {
    switch (part) {
    case CreaturePart::Tail:  // cloak behind
        polygon(cr, {{-30, 470}, {-130, 60}, {-40, 40}, {20, 440}});
        fillOutlined(cr, c.accent.scaled(0.6));
        break;
    case CreaturePart::LegBack:
    case CreaturePart::LegFront: {
        const double shift = part == CreaturePart::LegFront ? 20 : -20;
        const Rgb colour = part == CreaturePart::LegFront ? c.skin : c.skin.scaled(0.7);
        // The leg starts at y 300, well above the hem, so that a swinging leg does not bare its
        // upper end.
        limb(cr, {shift, 300}, {shift + 6, 30}, 26, colour);
        polygon(cr, {{shift - 20, 0}, {shift + 50, 0}, {shift + 20, 30}, {shift - 14, 30}});
        fillOutlined(cr, colour.scaled(0.8));
        break;
    }
    case CreaturePart::Body:  // robe
        polygon(cr, {{-40, 470}, {50, 470}, {80, 150}, {-70, 150}});
        fillOutlined(cr, c.belly);
        rect(cr, -2, 150, 14, 470);
        fillOutlined(cr, c.accent, 1.5);
        break;
    case CreaturePart::Head:
        ellipse(cr, 20, 530, 30, 50);
        fillOutlined(cr, c.skin);
        eye(cr, 38, 548, 8, c.eye);
        polygon(cr, {{-10, 560}, {-40, 620}, {4, 574}});
        fillOutlined(cr, c.skin.scaled(0.9));
        break;
    case CreaturePart::Arm:  // arm and a curved blade
        // The sleeve takes the robe's colour, slightly darker so that it stands out against the
        // robe; the forearm is bare skin.
        limb(cr, {20, 450}, {60, 360}, 18, c.belly.scaled(0.9));
        limb(cr, {60, 360}, {120, 390}, 14, c.skin);
        // Two curves, out to the tip at (240, 520) and back, form the blade. Its root lies at the
        // hand, (120, 390), and both belong to one part so that they move together.
        cairo_move_to(cr, 124, 392);
        cairo_curve_to(cr, 170, 440, 200, 500, 240, 520);
        cairo_curve_to(cr, 200, 470, 170, 420, 132, 384);
        cairo_close_path(cr);
        fillOutlined(cr, hex(0xd8dce4), 1.5);
        break;
    }
}

}  // namespace

namespace CreatureArt {

// None of these switches has a default, so a value without a case draws nothing and reports no
// error. A new body plan needs a case here and a function that handles all six parts.
void part(cairo_t* cr, BodyPlan plan, CreaturePart creaturePart, const CreatureColours& colours) {
    switch (plan) {
    case BodyPlan::Insect:
        insect(cr, creaturePart, colours);
        break;
    case BodyPlan::Raptor:
        raptor(cr, creaturePart, colours);
        break;
    case BodyPlan::Brute:
        brute(cr, creaturePart, colours);
        break;
    case BodyPlan::Droid:
        droid(cr, creaturePart, colours);
        break;
    case BodyPlan::Slug:
        slug(cr, creaturePart, colours);
        break;
    case BodyPlan::Robed:
        robed(cr, creaturePart, colours);
        break;
    }
}

}  // namespace CreatureArt

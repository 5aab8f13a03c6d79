// The pictures of the creatures crew combat and the cinematics show: six
// body plans (an insect, a raptor, a brute, a droid, a slug and a robed
// alien), each drawn in its own standing pose's points (feet at y 0, facing
// +x, y up) in one colouring per skin. CreatureRig places them on bones.
#pragma once

#include "Shapes.h"

enum class BodyPlan { Insect, Raptor, Brute, Droid, Slug, Robed };
// Parts back to front: each is one slot of the creature's skeleton.
enum class CreaturePart { Tail, LegBack, Body, Head, LegFront, Arm };

// The colours of one skin.
struct CreatureColours {
    Shapes::Rgb skin, belly, accent, eye;
};

namespace CreatureArt {
void part(cairo_t* cr, BodyPlan plan, CreaturePart part, const CreatureColours& colours);
}

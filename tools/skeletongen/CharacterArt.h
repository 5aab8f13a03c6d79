// The pictures of the human figure's skeletons: outfit parts, hands, faces,
// weapons and accessories, drawn with cairo as clean vector shapes. Every
// body part is drawn in the standing pose's own points (feet at y 0, facing
// +x, y up) around the joints below; weapons around their grip at (0, 0).
// CharacterRig places these pictures on the skeleton's bones.
#pragma once

#include "Shapes.h"

// Joints of the standing pose, shared by both figures so that a region of
// either atlas fits the other's attachments.
namespace CharacterPose {
constexpr Joint kHip{0, 300};
constexpr Joint kNeck{8, 522};
constexpr Joint kShoulderRight{12, 500};  // the near arm
constexpr Joint kElbowRight{34, 392};
constexpr Joint kWristRight{112, 400};
constexpr Joint kGrip{128, 398};         // the weapon's hold
constexpr Joint kShoulderLeft{-6, 504};  // the far arm, reaching for the fore-end
constexpr Joint kElbowLeft{100, 432};
constexpr Joint kHandLeft{213, 412};
}  // namespace CharacterPose

// Hand pictures of one hand style.
enum class HandPart { LeftMain, LeftThumb, LeftTrigger, LeftFingers, RightMain, RightTrigger, RightUnder };
enum class OutfitPart { Torso, ArmRight, ForearmRight, ArmLeft, Overchest, Legs };
enum class WeaponKind { Carbine, Sniper, Snubber, Pistol, Sabre, Knife, Grenade };

namespace CharacterArt {
// Outfit ids 1.. are men's, 101.. women's cuts; each id has its own colours.
void outfit(cairo_t* cr, int outfitId, OutfitPart part);
void hand(cairo_t* cr, int handStyle, HandPart part);
// Face ids 1.. are men, 101.. women: skin, hair and features vary by id.
void face(cairo_t* cr, int faceId);
void weapon(cairo_t* cr, WeaponKind kind);
void armband(cairo_t* cr, int id);
void hat(cairo_t* cr, int id);
void hatUnder(cairo_t* cr, int id);
void eyewear(cairo_t* cr, int id, bool alternative);
}  // namespace CharacterArt

/*
 * Builds the male or the female figure: an atlas holding its pictures, and a skeleton with the
 * bones, slots, skin and animations that use them. Atlas and skin are joined by region names
 * alone, put together from the same ids on both sides. Each picture's frame serves twice, to draw
 * it into the atlas and to place it on the skeleton, so art made in pose coordinates lands where
 * it was drawn. Bones must exist before weapon frames are shifted to them. Slot names tie the
 * set-up animations to the slots and to the attachments in the skin.
 */
#include "CharacterRig.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "AtlasBuilder.h"
#include "CharacterArt.h"
#include "GraphicsCounts.h"
#include "SkeletonWriter.h"

using namespace CharacterPose;

namespace {

// The figure faces left in the game's own pictures; the art is drawn facing
// right and mirrored on writing.
constexpr bool kMirror = true;
constexpr double kBreath = 2.4;  // one breath of the standing loops, in seconds

// Picture frames in the standing pose's points (weapons: around their grip).
constexpr Frame kTorsoFrame{-80, 280, 170, 262};
// A frame has to hold its art with the outline. This one spans x -80 to 130 and y -4 to 324: the
// soles lie at y 0 and the coat tails go up to 312.
constexpr Frame kLegsFrame{-80, -4, 210, 328};
constexpr Frame kArmRightFrame{-30, 356, 100, 176};
constexpr Frame kForearmFrame{0, 356, 140, 80};
constexpr Frame kArmLeftFrame{-36, 386, 272, 150};
constexpr Frame kFaceFrame{-62, 500, 156, 176};
// Shared by both halves of a hat. The large brim runs from x -64 to 106, inside the frame's -70 to
// 110.
constexpr Frame kHatFrame{-70, 588, 180, 124};
constexpr Frame kEyewearFrame{-12, 586, 104, 42};
constexpr Frame kArmbandFrame{-20, 436, 80, 64};
// The hand frames are built from the joints and follow them if the pose changes. The other body
// frames hold plain numbers that need adjusting by hand.
constexpr Frame kRightHandFrame{kGrip.x - 34, kGrip.y - 36, 76, 72};
constexpr Frame kLeftHandFrame{kHandLeft.x - 34, kHandLeft.y - 36, 76, 72};
// One size fits all weapons, so any of them can replace another on its bone. The sniper rifle sets
// the length: it reaches from x -116 to 254, and the frame from -124 to 260.
constexpr Frame kWeaponFrame{-124, -80, 384, 160};

// The name is used both as the atlas region and in the set-up animation, so changing it changes
// both. The slot must be spelled as in slotPlans.
struct WeaponPicture {
    const char* name;  // region and "Setup %s" animation
    WeaponKind kind;
    const char* slot;  // where the weapon shows
};

// Every weapon picture the weapon rows of the game data name.
const WeaponPicture kWeapons[] = {
    {"weapon_lmg", WeaponKind::Carbine, "Weapon - MG"},
    {"weapon_sniper", WeaponKind::Sniper, "Weapon - MG"},
    {"weapon_snubber", WeaponKind::Snubber, "Weapon - MG"},
    {"weapon_pistol_infantry", WeaponKind::Pistol, "Weapon - Pistol"},
    {"weapon_blade_sabre", WeaponKind::Sabre, "Weapon - Blade"},
    {"weapon_offhand_knife", WeaponKind::Knife, "Weapon - Blade 2"},
    {"weapon_grenade", WeaponKind::Grenade, "Weapon - Blade 2"},
};

struct SlotPlan {
    const char* slot;
    const char* bone;
    Frame frame;         // where its pictures lie (weapons: around the bone)
    // Weapon pictures are drawn around (0, 0), so write has to move their frame to the bone. Body
    // frames are already in the pose's place.
    bool aroundBone;     // the frame is relative to the bone, not the pose
    // A slot that is not shown starts empty, though the skin still holds a picture for it. A
    // "Setup" animation brings that picture up.
    bool shown;          // visible in the set-up pose
    std::string region;  // what "Unity Skin" shows
};

// The pattern must hold exactly one %d. snprintf cuts anything that would pass 63 characters,
// which leaves room to spare for the short names used here.
std::string format(const char* pattern, int value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Works on its own copy, so the constant frames stay as they are.
Frame shifted(Frame frame, double x, double y) {
    frame.left += x;
    frame.bottom += y;
    return frame;
}

void addBones(SkeletonWriter& skeleton) {
    // A parent comes before its children. Positions are points of the pose, not offsets from the
    // parent: legs and torso repeat the hip's own point although they hang on it. What hangs on a
    // bone moves with it, so turning arm_r carries forearm, hand and weapon along.
    skeleton.addBone("root", "", 0, 0);
    skeleton.addBone("hip", "root", kHip.x, kHip.y);
    skeleton.addBone("legs", "hip", kHip.x, kHip.y);
    skeleton.addBone("torso", "hip", kHip.x, kHip.y);
    skeleton.addBone("head", "torso", kNeck.x, kNeck.y);
    skeleton.addBone("arm_r", "torso", kShoulderRight.x, kShoulderRight.y);
    skeleton.addBone("forearm_r", "arm_r", kElbowRight.x, kElbowRight.y);
    skeleton.addBone("hand_r", "forearm_r", kWristRight.x, kWristRight.y);
    skeleton.addBone("weapon", "hand_r", kGrip.x, kGrip.y);
    skeleton.addBone("arm_l", "torso", kShoulderLeft.x, kShoulderLeft.y);
    skeleton.addBone("hand_l", "arm_l", kHandLeft.x, kHandLeft.y);
    skeleton.addBone("weapon2", "hand_l", kHandLeft.x, kHandLeft.y);
    // Where crew combat draws muzzle flashes, throws grenades from and
    // splashes blood.
    skeleton.addBone("Firepoint Pistol", "weapon", kGrip.x + 110, kGrip.y + 22);
    // Both fire points hang on the weapon and so follow its tilt and the arm's recoil. The rifle's
    // lies 230 ahead of the grip, within the carbine's muzzle piece at 218 to 234. The grenade's
    // start hangs on the far hand, which does the throwing.
    skeleton.addBone("Firepoint Rifle", "weapon", kGrip.x + 230, kGrip.y + 18);
    skeleton.addBone("Weapon - Grenade", "hand_l", kHandLeft.x, kHandLeft.y + 10);
    skeleton.addBone("Torso_mesh_bone3", "torso", kNeck.x, kNeck.y - 90);
}

// The events crew combat listens to, at the moment each move fires, strikes,
// throws or bleeds.
void addCombatEvents(SkeletonWriter& skeleton) {
    // The events that addCombatMoves puts on its moves are named by these same strings, so a name
    // changed here must be changed there too.
    for (const char* name : {"Pistol Fire", "Plasma Fire", "MG Fire", "Snubber Fire", "Sniper Fire", "Grenade Bang",
                             "Blade Chop", "Bleed"}) {
        skeleton.addEvent(name);
    }
}

// Effects on a fighter, on their own tracks over its stand: the loops sway
// the whole figure from its root (which no move of the stand or the attacks
// keys), the stun levels give it one jolt, and the ends leave it as it was.
void addEffectLoops(SkeletonWriter& skeleton) {
    using K = SkeletonWriter;
    // The second value is how far the figure leans, its sign the direction. Each loop swings out
    // over 0.6 seconds and is back at 1.2, so it starts again without a jump.
    const std::pair<const char*, double> loops[] = {
        {"Pinned", -3}, {"Poison", 2}, {"Bleed", -2}, {"Stealth", 1.5}, {"Stunned", 4}};
    for (const auto& [name, lean] : loops) {
        auto& run = skeleton.addAnimation(std::string("Effect ") + name + " Run", 1.2);
        run.rotate["root"] = K::outAndBack(0.6, 1.2, lean);
        skeleton.addAnimation(std::string("Effect ") + name + " End", 0.2);
    }
    for (int level : {25, 50, 75, 100}) {
        for (const char* side : {"", " Player"}) {
            auto& jolt = skeleton.addAnimation("Effect Stunned " + std::to_string(level) + side, 0.5);
            // The jolt grows with the level: 25 gives a scale of 1.025 and 100 gives 1.1. The
            // variants with and without " Player" are the same apart from their names.
            const double grow = 1 + level / 1000.0;
            jolt.scale["root"] = {{0, 1, 1}, {0.25, grow, grow}, {0.5, 1, 1}};
        }
    }
}

// Slots back to front, each with the region "Unity Skin" shows in it.
std::vector<SlotPlan> slotPlans(int outfit, int face) {
    // Both ids have to be among those drawn into the atlas, since the names built here are looked
    // up as regions. Hands and accessories always use number 1, which is drawn whatever the
    // configuration says.
    const std::string o = std::to_string(outfit);
    // The order lets things be held: the off-hand weapon lies between the left hand and its
    // fingers, and the main weapons between the right hand's under piece and its main piece. Hat
    // Under comes first of all, so the far brim passes behind the head. Moving a row changes what
    // covers what.
    return {
        {"Acc - Hat Under", "head", kHatFrame, false, false, "acc_1_hat_under"},
        {"Arm Left", "arm_l", kArmLeftFrame, false, true, "outfit_" + o + "_arm_left"},
        {"LH Main", "hand_l", kLeftHandFrame, false, true, "hand_1_left_main"},
        {"Weapon - Blade 2", "weapon2", kWeaponFrame, true, false, "weapon_offhand_knife"},
        {"LH Fingers", "hand_l", kLeftHandFrame, false, true, "hand_1_left_fingers"},
        {"LH Trigger", "hand_l", kLeftHandFrame, false, true, "hand_1_left_trigger"},
        {"LH Thumb", "hand_l", kLeftHandFrame, false, true, "hand_1_left_thumb"},
        {"Legs", "legs", kLegsFrame, false, true, "outfit_" + o + "_legs"},
        {"Torso", "torso", kTorsoFrame, false, true, "outfit_" + o + "_torso"},
        {"Torso Over", "torso", kTorsoFrame, false, true, "outfit_" + o + "_overchest"},
        {"Head", "head", kFaceFrame, false, true, format("outfit_face%d", face)},
        {"Acc - Eyewear", "head", kEyewearFrame, false, false, "acc_1_eyewear"},
        {"Acc - Hat", "head", kHatFrame, false, false, "acc_1_hat"},
        {"Acc - Hat Large", "head", kHatFrame, false, false, "acc_1_hat"},
        {"Arm Right", "arm_r", kArmRightFrame, false, true, "outfit_" + o + "_arm_right"},
        {"Acc - Armband", "arm_r", kArmbandFrame, false, false, "acc_1_armband"},
        {"RH Under", "hand_r", kRightHandFrame, false, true, "hand_1_right_under"},
        {"Weapon - Blade", "weapon", kWeaponFrame, true, false, "weapon_blade_sabre"},
        {"Weapon - Pistol", "weapon", kWeaponFrame, true, false, "weapon_pistol_infantry"},
        {"Weapon - MG", "weapon", kWeaponFrame, true, false, "weapon_lmg"},
        {"Arm Right Forearm", "forearm_r", kForearmFrame, false, true, "outfit_" + o + "_forearm_right"},
        {"RH Main", "hand_r", kRightHandFrame, false, true, "hand_1_right_main"},
        {"RH Trigger", "hand_r", kRightHandFrame, false, true, "hand_1_right_trigger"},
    };
}

void addOutfitPictures(AtlasBuilder& atlas, int firstId, int count) {
    const std::pair<const char*, OutfitPart> parts[] = {
        {"torso", OutfitPart::Torso},
        {"arm_right", OutfitPart::ArmRight},
        {"forearm_right", OutfitPart::ForearmRight},
        {"arm_left", OutfitPart::ArmLeft},
        {"overchest", OutfitPart::Overchest},
        {"legs", OutfitPart::Legs},
    };
    // Runs parallel to parts, entry by entry, so a new part needs a frame at the same place.
    // Overchest shares the torso's frame because it is laid exactly over it.
    const Frame frames[] = {kTorsoFrame, kArmRightFrame, kForearmFrame, kArmLeftFrame, kTorsoFrame, kLegsFrame};
    // Ids run on from the first: firstId 101 with a count of 3 draws 101, 102 and 103.
    for (int id = firstId; id < firstId + count; ++id) {
        for (size_t i = 0; i < std::size(parts); ++i) {
            OutfitPart part = parts[i].second;
            atlas.add("outfit_" + std::to_string(id) + "_" + parts[i].first, frames[i],
                      [id, part](cairo_t* cr) { CharacterArt::outfit(cr, id, part); });
        }
    }
}

void addHandPictures(AtlasBuilder& atlas) {
    const std::pair<const char*, HandPart> parts[] = {
        {"left_main", HandPart::LeftMain},       {"left_thumb", HandPart::LeftThumb},
        {"left_trigger", HandPart::LeftTrigger}, {"left_fingers", HandPart::LeftFingers},
        {"right_main", HandPart::RightMain},     {"right_trigger", HandPart::RightTrigger},
        {"right_under", HandPart::RightUnder},
    };
    // Styles 1 to 5 follow the outfit, 7 stands in for 5 on some faces, and a
    // packed appearance number may name any of the seven.
    for (int style = 1; style <= 7; ++style) {
        for (const auto& [suffix, part] : parts) {
            // The hands lie far apart: the right frame starts at x 94 and the left at 179. A left
            // part left out of this test would be drawn into the right hand's frame and fall
            // largely outside it.
            const bool left = part == HandPart::LeftMain || part == HandPart::LeftThumb ||
                              part == HandPart::LeftTrigger || part == HandPart::LeftFingers;
            // A plain copy, because before C++20 a lambda cannot capture a structured binding such
            // as part. Capturing by value also frees the lambda from the loop's variables.
            HandPart p = part;
            atlas.add("hand_" + std::to_string(style) + "_" + suffix, left ? kLeftHandFrame : kRightHandFrame,
                      [style, p](cairo_t* cr) { CharacterArt::hand(cr, style, p); });
        }
    }
}

void addOtherPictures(AtlasBuilder& atlas, int firstFace, int faces, const GraphicsCounts& counts) {
    for (int id = firstFace; id < firstFace + faces; ++id)
        atlas.add(format("outfit_face%d", id), kFaceFrame, [id](cairo_t* cr) { CharacterArt::face(cr, id); });
    for (const WeaponPicture& w : kWeapons) {
        WeaponKind kind = w.kind;
        atlas.add(w.name, kWeaponFrame, [kind](cairo_t* cr) { CharacterArt::weapon(cr, kind); });
    }
    // The base skin shows accessory 1, so it is drawn even when none is configured.
    for (int id = 1; id <= std::max(counts.armbands, 1); ++id)
        atlas.add(format("acc_%d_armband", id), kArmbandFrame, [id](cairo_t* cr) { CharacterArt::armband(cr, id); });
    for (int id = 1; id <= std::max(counts.hats, 1); ++id) {
        // Each hat gets both pictures whatever its kind, so the two names exist for any id. Only
        // the large hat's set-up shows the under half.
        atlas.add(format("acc_%d_hat", id), kHatFrame, [id](cairo_t* cr) { CharacterArt::hat(cr, id); });
        atlas.add(format("acc_%d_hat_under", id), kHatFrame, [id](cairo_t* cr) { CharacterArt::hatUnder(cr, id); });
    }
    for (int id = 1; id <= std::max(counts.glasses, 1); ++id) {
        atlas.add(format("acc_%d_eyewear", id), kEyewearFrame,
                  [id](cairo_t* cr) { CharacterArt::eyewear(cr, id, false); });
        // The second fit uses the same frame, so it can take the place of the first without a new
        // position.
        atlas.add(format("acc_%d_eyewear_alt", id), kEyewearFrame,
                  [id](cairo_t* cr) { CharacterArt::eyewear(cr, id, true); });
    }
}

// How the two weapon families stand: the far arm on the fore-end of a
// two-handed weapon, or hanging beside a one-handed one.
constexpr double kTwoHandedArm = 0;
// In the pose the far arm points from (-6, 504) to (213, 412), about 23 degrees below level.
// Another 65 brings it to about 88, almost straight down.
constexpr double kOneHandedArm = -65;
constexpr double kSabreTilt = 55;  // the blade held up rather than levelled

// A looping stand: a gentle breath on the chest, head and arms, over the
// pose of the far arm and the weapon.
void addFigureStand(SkeletonWriter& skeleton, const char* name, double farArm, double weaponTilt) {
    // Every track swings out to the middle and returns by the end, which makes the loop seamless.
    // The far arm breathes around its family's pose, passed as the last argument, and not around
    // the drawn one.
    auto& a = skeleton.addAnimation(name, kBreath);
    const double mid = kBreath / 2;
    a.translate["torso"] = SkeletonWriter::outAndBack(mid, kBreath, 0, 3);
    a.rotate["head"] = SkeletonWriter::outAndBack(mid, kBreath, 1.5);
    a.rotate["arm_r"] = SkeletonWriter::outAndBack(mid, kBreath, -1.5);
    a.rotate["arm_l"] = SkeletonWriter::outAndBack(mid, kBreath, 1, 0, farArm);
    // Without a tilt the weapon gets no track and stays as the hand carries it. Only the sabre's
    // stand has one.
    if (weaponTilt != 0) a.rotate["weapon"] = SkeletonWriter::outAndBack(mid, kBreath, -2, 0, weaponTilt);
}

// One move of crew combat from its family's pose; back in that pose at its end.
SkeletonWriter::Animation& addMove(SkeletonWriter& skeleton, const char* name, double duration, double farArm,
                                   double weaponTilt = 0) {
    auto& a = skeleton.addAnimation(name, duration);
    // These two tracks hold the pose for the whole move. A caller that assigns one of them
    // afterwards replaces the hold entirely, as the slash does with the weapon and the grenade
    // throws do with arm_l, so its own keys must include the start and the end.
    a.rotate["arm_l"] = SkeletonWriter::hold(duration, farArm);
    a.rotate["weapon"] = SkeletonWriter::hold(duration, weaponTilt);
    return a;
}

// The strikes, shots and reactions crew combat plays on the figures.
void addCombatMoves(SkeletonWriter& skeleton) {
    using K = SkeletonWriter;
    auto& slash = addMove(skeleton, "Attack Blade 1", 0.7, kOneHandedArm);
    // The blade is drawn back from 55 to 80, cut down to -25 and brought back to 55. The arm
    // swings from 30 to -35 at the same times, and since the weapon hangs on it the two turns add
    // up. The chop event falls at 0.35, the lowest point.
    slash.rotate["weapon"] = {
        {0, kSabreTilt, 0}, {0.15, kSabreTilt + 25, 0}, {0.35, kSabreTilt - 80, 0}, {0.7, kSabreTilt, 0}};
    slash.rotate["arm_r"] = {{0, 0, 0}, {0.15, 30, 0}, {0.35, -35, 0}, {0.7, 0, 0}};
    slash.translate["torso"] = K::outAndBack(0.35, 0.7, 18);
    // No tilt is given, so the blade is level throughout the thrust. The torso's lunge and the
    // forearm's push peak together at 0.25, when the event is sent.
    auto& thrust = addMove(skeleton, "Attack Blade 3", 0.6, kOneHandedArm);
    thrust.translate["torso"] = K::outAndBack(0.25, 0.6, 30);
    thrust.rotate["forearm_r"] = K::outAndBack(0.25, 0.6, -15);
    // slash is still used here after thrust has been added, so a reference from addAnimation has
    // to stay valid while more animations are created.
    slash.events = {{0.35, "Blade Chop"}};
    thrust.events = {{0.25, "Blade Chop"}};
    auto& shot = addMove(skeleton, "Attack Pistol", 0.4, kOneHandedArm);
    shot.rotate["arm_r"] = {{0, 0, 0}, {0.06, 8, 0}, {0.3, 0, 0}, {0.4, 0, 0}};
    shot.events = {{0.06, "Pistol Fire"}};
    auto& twoShots = addMove(skeleton, "Attack Pistol2", 0.7, kOneHandedArm);
    // The arm is back at 0 by 0.3, so the second kick at 0.36 starts from rest and looks like the
    // first. Each event shares its time with a kick; move them together.
    twoShots.rotate["arm_r"] = {{0, 0, 0}, {0.06, 8, 0}, {0.3, 0, 0}, {0.36, 8, 0}, {0.7, 0, 0}};
    twoShots.events = {{0.06, "Pistol Fire"}, {0.36, "Pistol Fire"}};
    auto& burst = addMove(skeleton, "Attack weapon_lmg", 0.6, kTwoHandedArm);
    // Three kicks, at 0.05, 0.2 and 0.35, under a single event at the first: listeners hear of one
    // burst, not of three shots.
    burst.translate["torso"] = {{0, 0, 0},   {0.05, -4, 0}, {0.15, 0, 0}, {0.2, -4, 0},
                                {0.3, 0, 0}, {0.35, -4, 0}, {0.6, 0, 0}};
    burst.events = {{0.05, "MG Fire"}};
    auto& sniper = addMove(skeleton, "Attack Sniper", 0.7, kTwoHandedArm);
    // The kick takes 0.08 seconds and the return the remaining 0.62, a sharp jolt followed by a
    // slow recovery. The snubber below works likewise with a harder kick.
    sniper.translate["torso"] = K::outAndBack(0.08, 0.7, -8);
    sniper.rotate["arm_r"] = K::outAndBack(0.08, 0.7, 5);
    sniper.events = {{0.08, "Sniper Fire"}};
    auto& snubber = addMove(skeleton, "Attack Snubber", 0.6, kTwoHandedArm);
    snubber.translate["torso"] = K::outAndBack(0.06, 0.6, -12);
    snubber.rotate["arm_r"] = K::outAndBack(0.06, 0.6, 10);
    snubber.events = {{0.06, "Snubber Fire"}};
    const std::pair<const char*, double> throws[] = {{"Attack Grenade weapon_sabre", kOneHandedArm},
                                                     {"Attack Grenade weapon_pistol", kOneHandedArm},
                                                     {"Attack Grenade weapon_lmg", kTwoHandedArm}};
    for (const auto& [name, farArm] : throws) {
        auto& toss = addMove(skeleton, name, 0.9, farArm);
        // Replaces the hold from addMove. The arm winds up to 150, comes down to -20 at 0.5, where
        // the event marks the throw, and ends at farArm, so a one-handed fighter's arm hangs again
        // and a two-handed one's is back on the weapon.
        toss.rotate["arm_l"] = {{0, farArm, 0}, {0.3, 150, 0}, {0.5, -20, 0}, {0.9, farArm, 0}};
        toss.translate["torso"] = K::outAndBack(0.5, 0.9, 10);
        toss.events = {{0.5, "Grenade Bang"}};
    }
    const std::pair<const char*, double> families[] = {{"1H", kOneHandedArm}, {"2H", kTwoHandedArm}};
    for (const auto& [family, farArm] : families) {
        auto& buff = addMove(skeleton, (std::string("Buff Generic ") + family).c_str(), 0.8, farArm);
        buff.translate["torso"] = K::outAndBack(0.4, 0.8, 0, 6);
        buff.rotate["head"] = K::outAndBack(0.4, 0.8, 8);
        auto& hit = addMove(skeleton, (std::string("Hit Generic ") + family).c_str(), 0.4, farArm);
        hit.translate["torso"] = K::outAndBack(0.1, 0.4, -12);
        hit.rotate["head"] = K::outAndBack(0.1, 0.4, 10);
        // The event comes at 0.05, while the body is still on its way to the furthest recoil at
        // 0.1.
        hit.events = {{0.05, "Bleed"}};
        auto& miss = addMove(skeleton, (std::string("Miss Generic ") + family).c_str(), 0.6, farArm);
        miss.translate["torso"] = K::outAndBack(0.25, 0.6, -20, -6);
    }
    // Does not go through addMove, for the figure must not return to its stance: the last keys
    // fall on the end and leave it lying. Turning and moving the hip takes legs and torso along,
    // and brings the hip from y 300 down to 70.
    auto& death = skeleton.addAnimation("Death Stance2", 0.8);
    death.rotate["hip"] = {{0, 0, 0}, {0.8, 75, 0}};
    death.translate["hip"] = {{0, 0, 0}, {0.8, -60, -230}};
}

// Poses of slots alone, played once over the stand by the skeleton manager.
void addFigureSetup(SkeletonWriter& skeleton, const std::string& name, std::vector<const char*> show,
                    std::vector<const char*> hide) {
    // All keys lie at time 0, so the pose takes effect at once. The slot's own name doubles as the
    // attachment's, as write registers them, and an empty name clears the slot. Slots in neither
    // list are left alone.
    auto& a = skeleton.addAnimation(name, 0);
    for (const char* slot : show) a.attachments[slot] = {{0, slot}};
    for (const char* slot : hide) a.attachments[slot] = {{0, ""}};
}

void addAnimations(SkeletonWriter& skeleton) {
    addCombatEvents(skeleton);
    addEffectLoops(skeleton);
    // Crew combat holds a figure still on it before its stand fades in.
    skeleton.addAnimation("Empty Animation", 0);
    addFigureStand(skeleton, "Stand weapon_lmg", kTwoHandedArm, 0);
    addFigureStand(skeleton, "Stand weapon_sniper", kTwoHandedArm, 0);
    addFigureStand(skeleton, "Stand weapon_snubber", kTwoHandedArm, 0);
    addFigureStand(skeleton, "Stand weapon_pistol", kOneHandedArm, 0);
    // The only stand with a tilt; the slash starts and ends at the same angle, so it joins on to
    // this stand without a jerk.
    addFigureStand(skeleton, "Stand weapon_blade_sabre", kOneHandedArm, kSabreTilt);
    addCombatMoves(skeleton);
    for (const WeaponPicture& w : kWeapons) addFigureSetup(skeleton, std::string("Setup ") + w.name, {w.slot}, {});
    addFigureSetup(skeleton, "Setup Acc Armband", {"Acc - Armband"}, {});
    // The hat set-ups name all three hat slots between their two lists, so each undoes whatever
    // the one before it showed.
    addFigureSetup(skeleton, "Setup Acc Hat Large", {"Acc - Hat Large", "Acc - Hat Under"}, {"Acc - Hat"});
    addFigureSetup(skeleton, "Setup Acc Helmet", {"Acc - Hat"}, {"Acc - Hat Large", "Acc - Hat Under"});
    addFigureSetup(skeleton, "Setup Acc Hat NoTrim", {"Acc - Hat"}, {"Acc - Hat Large", "Acc - Hat Under"});
    addFigureSetup(skeleton, "Setup Acc Hat", {"Acc - Hat"}, {"Acc - Hat Large", "Acc - Hat Under"});
    addFigureSetup(skeleton, "Setup Acc No Hat", {}, {"Acc - Hat", "Acc - Hat Large", "Acc - Hat Under"});
    addFigureSetup(skeleton, "Setup Acc Eyewear", {"Acc - Eyewear"}, {});
    addFigureSetup(skeleton, "Setup Acc No Eyewear", {}, {"Acc - Eyewear"});
}

}  // namespace

bool CharacterRig::write(const std::string& folder, bool female, const GraphicsCounts& counts, std::string* error) {
    const std::string name = female ? "kvx_char_female" : "kvx_char_male";
    const int firstId = female ? 101 : 1;
    const int outfits = female ? counts.femaleOutfits : counts.maleOutfits;
    const int faces = female ? counts.femaleHeads : counts.maleHeads;
    // Checked before anything is drawn, because the skin needs the first outfit and the first face
    // as its regions. The message is written straight through error, so the pointer must not be
    // null.
    if (outfits < 1 || faces < 1) {
        *error = name + ": the graphics configuration needs at least one outfit and one face";
        return false;
    }
    AtlasBuilder atlas(kMirror);
    addOutfitPictures(atlas, firstId, outfits);
    addHandPictures(atlas);
    addOtherPictures(atlas, firstId, faces, counts);

    SkeletonWriter skeleton(name, 380, 720, kMirror);
    addBones(skeleton);
    // The skin wears the first outfit and the first face of its sex, which have the same number: 1
    // or 101.
    const std::vector<SlotPlan> plans = slotPlans(firstId, firstId);
    for (const SlotPlan& plan : plans) skeleton.addSlot(plan.slot, plan.bone, plan.shown ? plan.slot : "");
    for (const SlotPlan& plan : plans) {
        // The rifle slot's frame, for example, starts at (-124, -80) and its bone is at (128,
        // 398), so it moves to (4, 318) and its centre to (196, 398). The bones must have been
        // added by now.
        Frame frame =
            plan.aroundBone ? shifted(plan.frame, skeleton.boneX(plan.bone), skeleton.boneY(plan.bone)) : plan.frame;
        skeleton.addRegion("Unity Skin", plan.slot, plan.slot, plan.region, frame.centreX(), frame.centreY(),
                           frame.width, frame.height);
    }
    addAnimations(skeleton);

    // The skeleton is written only once the atlas has succeeded; a failure in either gives false.
    return atlas.write(folder, name + "_1",
                       "The " + std::string(female ? "women's" : "men's") +
                           " outfits, hands, faces, weapons and accessories; drawn by tools/skeletongen.",
                       error) &&
           skeleton.write(folder + "/" + name + ".json", error);
}

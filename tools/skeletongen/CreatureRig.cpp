/*
 * Turns fixed tables of creatures into skeleton JSON files and the atlases their skins draw from.
 * One builder per atlas collects the pictures of all its creatures, while each creature gets its
 * own skeleton with bones from its body plan, the shared slots, a region per skin and part, and
 * the shared animations. A skeleton is written as soon as it is complete; the atlas follows once
 * its last creature has added its pictures. The first failure ends the run.
 */
#include "CreatureRig.h"

#include <vector>

#include "AtlasBuilder.h"
#include "CreatureArt.h"
#include "SkeletonWriter.h"

using Shapes::hex;

namespace {

// Handed to both the atlas builder and the skeleton writer, which must agree: flipping only the
// pictures or only the bones would pull the parts off their joints.
constexpr bool kCreatureMirror = true;  // facing left, as the human figures

struct Skin {
    const char* name;
    const char* prefix;  // of its regions: "<prefix>_<part>"
    CreatureColours colours;
};

// Where a body plan's bones stand and the box its pictures lie in.
struct Plan {
    Joint body, head, arm, legBack, legFront, tail;
    Frame box;
};

struct Creature {
    const char* file;  // skeleton file name without ".json"
    BodyPlan plan;
    std::vector<Skin> skins;
};

struct AtlasPlan {
    const char* name;  // atlas file name without ".txt"
    std::vector<Creature> creatures;
};

// Joints and box are in the standing pose's points and must match the art drawn for the same plan.
// The box holds left, bottom, width and height: the insect's {-150, -4, 310, 204} runs from -150
// to 160 and from -4 to 200.
Plan planOf(BodyPlan plan) {
    switch (plan) {
    case BodyPlan::Insect:
        return {{10, 100}, {70, 104}, {96, 96}, {-20, 84}, {-10, 84}, {-30, 100}, {-150, -4, 310, 204}};
    case BodyPlan::Raptor:
        return {{20, 220}, {60, 300}, {56, 262}, {-10, 190}, {24, 190}, {-20, 220}, {-210, -4, 390, 374}};
    case BodyPlan::Brute:
        return {{0, 300}, {70, 420}, {70, 390}, {-40, 230}, {40, 230}, {-50, 380}, {-200, -4, 410, 514}};
    case BodyPlan::Droid:
        return {{0, 200}, {40, 220}, {20, 150}, {-40, 140}, {30, 140}, {-20, 250}, {-100, 30, 240, 310}};
    case BodyPlan::Slug:
        return {{30, 60}, {110, 90}, {110, 150}, {-60, 10}, {20, 10}, {-40, 60}, {-230, -4, 420, 234}};
    case BodyPlan::Robed:
        return {{0, 300}, {10, 480}, {20, 450}, {-20, 300}, {20, 300}, {-20, 460}, {-150, -4, 400, 634}};
    }
    return {};
}

// Built on the first call and kept for the program's life, so the returned reference stays valid.
// Region prefixes must differ within an atlas, since its creatures and skins put their regions
// into one builder.
const std::vector<AtlasPlan>& atlases() {
    static const std::vector<AtlasPlan> all = {
        {"kvx_scittering",
         {{"kvx_scittering",
           BodyPlan::Insect,
           {{"Daruru Scittering", "scittering", {hex(0x8a8a3a), hex(0xc8c070), hex(0x5a3a1a), hex(0xe04030)}}}}}},
        {"kvx_xeno",
         {{"kvx_xeno",
           BodyPlan::Raptor,
           {{"Daruru Hunter", "hunter", {hex(0x2f6a5a), hex(0x9ac8a0), hex(0xe07a30), hex(0xf0d040)}}}},
          {"kvj_colossus",
           BodyPlan::Brute,
           {{"Colossus", "colossus", {hex(0x6a5a78), hex(0xa898b0), hex(0x3a2a40), hex(0xf06030)}}}},
          {"kvx_drone",
           BodyPlan::Droid,
           {{"Gux Droid", "droid", {hex(0x5a7088), hex(0x2a3440), hex(0xc0c8d0), hex(0xff4030)}}}}}},
        {"kvx_xeno_2_ripper",
         {{"kvx_xeno_ripper",
           BodyPlan::Slug,
           {{"Jy_Slug", "slug", {hex(0x9a6a60), hex(0xd8b0a0), hex(0x5a2a30), hex(0xf0e060)}}}}}},
        {"kvx_xeno_2",
         {{"kvx_xeno_roviru",
           BodyPlan::Slug,
           {{"Jy_Shriver", "shriver", {hex(0x8a90c8), hex(0xd0d4f0), hex(0x4a3a8a), hex(0x60f0e0)}},
            {"Jy_VoidSlug", "voidslug", {hex(0x3a2a50), hex(0x6a5a88), hex(0x20d0e0), hex(0x20f0ff)}}}}}},
        {"kvj_dadirer",
         {{"kvj_dadirer",
           BodyPlan::Robed,
           {{"Dadirer", "dadirer", {hex(0x8aa070), hex(0xb08a50), hex(0x7a2a20), hex(0xf0c020)}}}}}},
    };
    return all;
}

struct PartSlot {
    CreaturePart part;
    const char* slot;
    const char* region;  // suffix after the skin's prefix
    const char* bone;
};

// The order matters: slots are added in this order, so the tail and back leg lie behind the body
// and the arm lies on top.
const PartSlot kParts[] = {
    {CreaturePart::Tail, "Tail", "tail", "tail"},
    {CreaturePart::LegBack, "Leg Back", "leg_back", "leg_back"},
    {CreaturePart::Body, "Body", "body", "body"},
    {CreaturePart::Head, "Head", "head", "head"},
    {CreaturePart::LegFront, "Leg Front", "leg_front", "leg_front"},
    {CreaturePart::Arm, "Arm", "arm", "arm"},
};

// For rotation tracks x carries the angle and y stays 0. The duration has to repeat the
// animation's own, as the track ends there.
std::vector<SkeletonWriter::Key> there(double peak, double duration, double x, double y = 0) {
    return SkeletonWriter::outAndBack(peak, duration, x, y);
}

void addCreatureAnimations(SkeletonWriter& skeleton) {
    for (const char* name : {"Pistol Fire", "Bleed"}) {
        skeleton.addEvent(name);
    }
    // Crew combat holds a creature still on it before its stand starts.
    skeleton.addAnimation("Empty Animation", 0);
    auto& stand = skeleton.addAnimation("Stand", 2);
    // Only the body bone bobs; head, tail and arm ride along as its children, while the legs hang
    // from the root and stay planted.
    stand.translate["body"] = there(1, 2, 0, 4);
    stand.rotate["head"] = there(1, 2, 3);
    stand.rotate["tail"] = there(1, 2, -4);
    stand.rotate["arm"] = there(1, 2, 4);
    // Strikes: a lunge of the whole body with the arm or the head.
    for (const char* name : {"Attack1", "Attack Spike", "Attack Sword"}) {
        auto& a = skeleton.addAnimation(name, 0.8);
        a.translate["body"] = there(0.3, 0.8, 40);
        a.rotate["arm"] = there(0.3, 0.8, -50);
    }
    for (const char* name : {"Attack2", "Attack Kiss", "Attack Sword2"}) {
        auto& a = skeleton.addAnimation(name, 0.8);
        a.translate["body"] = there(0.3, 0.8, 30);
        // The head's shift adds to the body's, so at 0.3 seconds it is 60 points ahead of its
        // resting place and 10 lower.
        a.translate["head"] = there(0.3, 0.8, 30, -10);
        a.rotate["arm"] = there(0.3, 0.8, 40);
    }
    auto& pistol = skeleton.addAnimation("Attack Pistol", 0.5);
    pistol.rotate["arm"] = there(0.1, 0.5, 12);
    pistol.translate["body"] = there(0.1, 0.5, -6);
    // The shot falls on the peak of the arm's kick; the name must be one registered with addEvent
    // above.
    pistol.events = {{0.1, "Pistol Fire"}};
    auto& roar = skeleton.addAnimation("Roar", 1);
    roar.rotate["head"] = there(0.4, 1, 20);
    roar.scale["body"] = {{0, 1, 1}, {0.4, 1.08, 1.08}, {1, 1, 1}};
    auto& buff = skeleton.addAnimation("Buff", 0.8);
    buff.scale["body"] = {{0, 1, 1}, {0.4, 1.1, 1.1}, {0.8, 1, 1}};
    auto& miss = skeleton.addAnimation("Miss", 0.6);
    miss.translate["body"] = there(0.25, 0.6, -20);
    for (const char* name : {"Hit", "Hit Slug"}) {
        auto& hit = skeleton.addAnimation(name, 0.4);
        hit.translate["body"] = there(0.1, 0.4, -15);
        hit.rotate["body"] = there(0.1, 0.4, 6);
        hit.events = {{0.05, "Bleed"}};
    }
    auto& death = skeleton.addAnimation("Death Stance2", 0.8);
    // No key leads back to rest, so the creature ends tipped by 80 degrees and lowered instead of
    // standing up again.
    death.rotate["body"] = {{0, 0, 0}, {0.8, 80, 0}};
    death.translate["body"] = {{0, 0, 0}, {0.8, -20, -40}};
}

bool writeAtlas(const std::string& folder, const AtlasPlan& atlasPlan, std::string* error) {
    AtlasBuilder atlas(kCreatureMirror);
    for (const Creature& creature : atlasPlan.creatures) {
        const Plan plan = planOf(creature.plan);
        SkeletonWriter skeleton(creature.file, plan.box.width, plan.box.height, kCreatureMirror);
        // Parents come before their children. Positions are the plan's own points even under a
        // parent: the bone on the arm is given as arm.x + 60, not as 60.
        skeleton.addBone("root", "", 0, 0);
        skeleton.addBone("leg_back", "root", plan.legBack.x, plan.legBack.y);
        skeleton.addBone("leg_front", "root", plan.legFront.x, plan.legFront.y);
        skeleton.addBone("body", "root", plan.body.x, plan.body.y);
        skeleton.addBone("tail", "body", plan.tail.x, plan.tail.y);
        skeleton.addBone("head", "body", plan.head.x, plan.head.y);
        skeleton.addBone("arm", "body", plan.arm.x, plan.arm.y);
        // Where crew combat splashes a xeno's blood and draws its shots.
        skeleton.addBone("xeno bleed bone", "body", plan.body.x, plan.body.y + 20);
        skeleton.addBone("Torso_mesh_bone3", "body", plan.body.x, plan.body.y);
        // As a child of the arm it swings with it: a 12 degree kick lifts this point, 60 out, by
        // about 12 points.
        skeleton.addBone("Firepoint Pistol", "arm", plan.arm.x + 60, plan.arm.y);
        for (const PartSlot& part : kParts) skeleton.addSlot(part.slot, part.bone, part.slot);
        for (const Skin& skin : creature.skins) {
            for (const PartSlot& part : kParts) {
                const std::string region = std::string(skin.prefix) + "_" + part.region;
                const BodyPlan bodyPlan = creature.plan;
                const CreatureColours colours = skin.colours;
                const CreaturePart which = part.part;
                // Captured by value, so the drawing does not depend on the loop's variables still
                // existing when the builder calls it.
                atlas.add(region, plan.box, [=](cairo_t* cr) { CreatureArt::part(cr, bodyPlan, which, colours); });
                // Every part is drawn in the plan's whole box, so one centre places them all; for
                // the insect it is 5, 98.
                skeleton.addRegion(skin.name, part.slot, part.slot, region, plan.box.centreX(), plan.box.centreY(),
                                   plan.box.width, plan.box.height);
            }
        }
        addCreatureAnimations(skeleton);
        if (!skeleton.write(folder + "/" + creature.file + ".json", error)) return false;
    }
    return atlas.write(folder, atlasPlan.name,
                       "Creatures of crew combat and the cinematics; drawn by tools/skeletongen.", error);
}

}  // namespace

bool CreatureRig::write(const std::string& folder, std::string* error) {
    for (const AtlasPlan& atlasPlan : atlases())
        if (!writeAtlas(folder, atlasPlan, error)) return false;
    return true;
}

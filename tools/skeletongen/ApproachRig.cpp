#include "ApproachRig.h"

#include <algorithm>
#include <map>
#include <set>

#include "ApproachArt.h"
#include "AtlasBuilder.h"
#include "ShipTypeRows.h"
#include "SkeletonWriter.h"

namespace {

constexpr double kSetup = 1.0;  // the set-up (the approach glides in), ending on "Setup Complete"
constexpr double kJump = 1.2;
constexpr double kStand = 2.4;     // one swell of the idling ship
constexpr double kGlowBehind = 6;  // the glow's centre behind the nozzle's end
const char* const kUniversal = "universal";

// A grid over the whole frame, outline first as the mesh format wants it;
// the pictures keep their frame, so the uvs run from edge to edge.
SkeletonWriter::Mesh gridMesh(const Frame& frame, int columns, int rows) {
    std::vector<std::pair<int, int>> order;  // column, row (row 0 on top)
    for (int c = 0; c <= columns; ++c) order.emplace_back(c, 0);
    for (int r = 1; r <= rows; ++r) order.emplace_back(columns, r);
    for (int c = columns - 1; c >= 0; --c) order.emplace_back(c, rows);
    for (int r = rows - 1; r >= 1; --r) order.emplace_back(0, r);
    SkeletonWriter::Mesh mesh;
    mesh.hull = int(order.size());
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < columns; ++c) order.emplace_back(c, r);
    auto index = [&](int c, int r) {
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i] == std::make_pair(c, r)) return int(i);
        return -1;
    };
    for (const auto& [c, r] : order) {
        const double u = double(c) / columns, v = double(r) / rows;
        mesh.points.push_back(frame.left + u * frame.width);
        mesh.points.push_back(frame.bottom + (1 - v) * frame.height);
        mesh.uvs.push_back(u);
        mesh.uvs.push_back(v);
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int a = index(c, r), b = index(c + 1, r), d = index(c + 1, r + 1), e = index(c, r + 1);
            mesh.triangles.insert(mesh.triangles.end(), {a, b, d, a, d, e});
        }
    }
    mesh.width = frame.width;
    mesh.height = frame.height;
    return mesh;
}

// Whole pixels, so the region and the mesh agree on the size.
Frame pixelFrame(const HullLook& look) {
    Frame frame = look.frame();
    frame.width = int(frame.width + 0.5);
    frame.height = int(frame.height + 0.5);
    return frame;
}

void addHull(AtlasBuilder& atlas, SkeletonWriter& skeleton, const std::string& skin, const std::string& region,
             const HullLook& look) {
    const Frame frame = pixelFrame(look);
    atlas.add(
        region, frame, [look](cairo_t* cr) { ApproachArt::drawHull(cr, look); }, true);
    skeleton.addMesh(skin, "Hull", "Hull", region, gridMesh(frame, 4, 2));
}

std::vector<SkeletonWriter::Key> held(double x, double y) {
    return {{0, x, y}, {kSetup, x, y}};
}

// Moves the bones to the hull: translations add to the universal hull's
// set-up places, so "Engine 2" stays at the origin on one engine. The
// approach glides the hull in meanwhile; the region map's ship stays put.
void addApproachSetup(SkeletonWriter& skeleton, const std::string& skin, const HullLook& look, bool glide) {
    auto& setup = skeleton.addAnimation("Setup " + skin, kSetup);
    if (glide) setup.translate["ship"] = {{0, -90, -45}, {0.6 * kSetup, -12, -6}, {kSetup, 0, 0}};
    const Joint engine = look.engine(0), nose = look.nose();
    setup.translate["Engine"] = held(engine.x - skeleton.boneX("Engine"), engine.y - skeleton.boneY("Engine"));
    setup.translate["bone2"] = held(nose.x - skeleton.boneX("bone2"), nose.y - skeleton.boneY("bone2"));
    const double scale = look.engineScale();
    setup.scale["Engine"] = {{0, scale, scale}, {kSetup, scale, scale}};
    setup.attachments["Hull"] = {{0, "Hull"}};
    setup.attachments["Glow"] = {{0, "Glow"}};
    if (look.engines() > 1) {
        const Joint second = look.engine(1);
        setup.translate["Engine 2"] = held(second.x, second.y);
        setup.scale["Engine 2"] = {{0, scale, scale}, {kSetup, scale, scale}};
        setup.attachments["Glow 2"] = {{0, "Glow 2"}};
    } else {
        setup.attachments["Glow 2"] = {{0, ""}};
    }
    setup.events.emplace_back(kSetup, "Setup Complete");
}

// Speeds up towards the gate above and right of the ship, shrinking into
// it; the star streaks leave the nose on the way.
void addJump(SkeletonWriter& skeleton) {
    skeleton.addEvent("Fire Lines", 1);
    auto& jump = skeleton.addAnimation("Jump", kJump);
    jump.translate["ship"] = {{0, 0, 0}, {0.3, -14, -8}, {0.6, 40, 26}, {0.9, 170, 118}, {kJump, 380, 260}};
    jump.scale["ship"] = {{0, 1, 1}, {0.6, 1, 1}, {0.9, 0.6, 0.5}, {kJump, 0.05, 0.05}};
    jump.attachments["Hull"] = {{0, "Hull"}, {kJump, ""}};
    jump.events.emplace_back(0.75, "Fire Lines");
}

// The region map's ship idles between moves, riding a slow swell.
void addApproachStand(SkeletonWriter& skeleton) {
    auto& stand = skeleton.addAnimation("Stand", kStand);
    stand.translate["ship"] = SkeletonWriter::outAndBack(kStand / 2, kStand, 0, 3);
}

// ---- The ship fight's poses of the region map's ship

constexpr double kCombatSize = 1.8;  // the fight draws hulls this much larger
// The room a hull has in its side's frame of the fight (720 x 420 points,
// its flames and the bars over it aside): a size group whose largest hull
// would not fit is drawn smaller.
constexpr double kCombatRoomWidth = 560;
constexpr double kCombatRoomHeight = 320;
constexpr double kFireGuns = 0.5;
constexpr double kFireTorp = 0.7;
constexpr double kFireTorpFast = 0.4;

// Where the fight's bones sit on a hull, as shares of its half length and
// half height (nose towards +x): guns on the back, torpedo tubes under the
// bow, four points that shots strike.
struct CombatJoint {
    const char* bone;
    double x, y;
};
const CombatJoint kCombatJoints[] = {
    {"Gun1", 0.30, 0.45},  {"Gun2", 0.05, 0.50},   {"Torp1", 0.40, -0.35}, {"Torp2", 0.20, -0.45},
    {"Hit1", -0.35, 0.15}, {"Hit2", -0.05, -0.10}, {"Hit3", 0.25, 0.10},   {"Hit4", 0.05, 0.30},
};

Joint combatJoint(const HullLook& look, const CombatJoint& joint) {
    return {joint.x * look.length / 2, joint.y * look.height / 2};
}

void addCombatBones(SkeletonWriter& skeleton, const HullLook& universal) {
    for (const CombatJoint& joint : kCombatJoints) {
        const Joint at = combatJoint(universal, joint);
        skeleton.addBone(joint.bone, "ship", at.x, at.y);
    }
}

// "Setup <size group>": the fight's set-up of every hull of the group, the
// hull turned to face the left (the enemy's side) and drawn larger; the
// screen mirrors our ship back. Ends on "Setup Complete" like the others.
void addCombatSetup(SkeletonWriter& skeleton, const std::string& group, const HullLook& look, double size) {
    auto& setup = skeleton.addAnimation("Setup " + group, kSetup);
    setup.scale["ship"] = {{0, -size, size}, {kSetup, -size, size}};
    const Joint engine = look.engine(0), nose = look.nose();
    setup.translate["Engine"] = held(engine.x - skeleton.boneX("Engine"), engine.y - skeleton.boneY("Engine"));
    setup.translate["bone2"] = held(nose.x - skeleton.boneX("bone2"), nose.y - skeleton.boneY("bone2"));
    const double scale = look.engineScale();
    setup.scale["Engine"] = {{0, scale, scale}, {kSetup, scale, scale}};
    for (const CombatJoint& joint : kCombatJoints) {
        const Joint at = combatJoint(look, joint);
        setup.translate[joint.bone] = held(at.x - skeleton.boneX(joint.bone), at.y - skeleton.boneY(joint.bone));
    }
    setup.attachments["Hull"] = {{0, "Hull"}};
    setup.attachments["Glow"] = {{0, "Glow"}};
    if (look.engines() > 1) {
        const Joint second = look.engine(1);
        setup.translate["Engine 2"] = held(second.x, second.y);
        setup.scale["Engine 2"] = {{0, scale, scale}, {kSetup, scale, scale}};
        setup.attachments["Glow 2"] = {{0, "Glow 2"}};
    } else {
        setup.translate["Engine 2"] = held(0, 0);
        setup.attachments["Glow 2"] = {{0, ""}};
    }
    setup.events.emplace_back(kSetup, "Setup Complete");
}

// The firing animations: the hull kicks back and the event tells the
// screen when the shots leave.
void addFiring(SkeletonWriter& skeleton) {
    skeleton.addEvent("Fire Guns");
    skeleton.addEvent("Fire Torp");
    const struct {
        const char* name;
        double duration, eventAt;
        const char* event;
    } firings[] = {{"Fire Guns", kFireGuns, 0.1, "Fire Guns"},
                   {"Fire Torp", kFireTorp, 0.2, "Fire Torp"},
                   {"Fire Torp Fast", kFireTorpFast, 0.1, "Fire Torp"}};
    for (const auto& firing : firings) {
        auto& animation = skeleton.addAnimation(firing.name, firing.duration);
        animation.translate["ship"] = SkeletonWriter::outAndBack(firing.eventAt + 0.05, firing.duration, 5, 0);
        animation.events.emplace_back(firing.eventAt, firing.event);
    }
}

// What sets the two ship skeletons apart: their files, whether "Setup"
// glides the hull in, and the animations they add.
struct HullRigKind {
    const char* name;
    const char* note;
    bool glide;
    void (*addAnimations)(SkeletonWriter&);
    bool combat;  // also the ship fight's bones, set-ups by size group and firing
};

// The bones, glows and hull pictures both skeletons share, with a skin and a
// "Setup <skin>" for every hull type's skin name.
bool writeHullRig(const std::string& folder, const std::vector<ShipTypeRow>& hulls, const HullRigKind& kind,
                  std::string* error) {
    const HullLook universal = ApproachArt::universalLook();
    const Frame bounds = pixelFrame(universal);
    AtlasBuilder atlas(false);
    SkeletonWriter skeleton(kind.name, bounds.width, bounds.height, false);
    skeleton.addBone("root", "", 0, 0);
    skeleton.addBone("ship", "root", 0, 0);
    skeleton.addBone("Engine", "ship", universal.engine(0).x, universal.engine(0).y);
    skeleton.addBone("Engine 2", "ship", 0, 0);
    skeleton.addBone("bone2", "ship", universal.nose().x, universal.nose().y);
    if (kind.combat) addCombatBones(skeleton, universal);
    // Glows behind the hull; only hulls with two engines show the second.
    skeleton.addSlot("Glow 2", "Engine 2", "");
    skeleton.addSlot("Glow", "Engine", "Glow");
    skeleton.addSlot("Hull", "ship", "Hull");
    skeleton.addEvent("Setup Complete");

    const Frame& glow = ApproachArt::kGlowFrame;
    atlas.add("engine_glow", glow, ApproachArt::drawGlow);
    for (const char* slot : {"Glow", "Glow 2"}) {
        const std::string bone = slot == std::string("Glow") ? "Engine" : "Engine 2";
        skeleton.addRegion("default", slot, slot, "engine_glow", skeleton.boneX(bone) - kGlowBehind,
                           skeleton.boneY(bone), glow.width, glow.height);
    }
    addHull(atlas, skeleton, "Universal", kUniversal, universal);

    std::set<std::string> drawn;  // hull types sharing a skin name share its picture
    for (const ShipTypeRow& hull : hulls) {
        if (hull.skinName.empty() || !drawn.insert(hull.skinName).second) continue;
        const HullLook look = ApproachArt::lookOf(hull);
        addHull(atlas, skeleton, hull.skinName, hull.skinName, look);
        addApproachSetup(skeleton, hull.skinName, look, kind.glide);
    }
    kind.addAnimations(skeleton);
    if (kind.combat) {
        // Each size group is drawn as large as its largest hull fits.
        std::map<std::string, double> sizes;
        for (const ShipTypeRow& hull : hulls) {
            if (hull.skinGroup.empty()) continue;
            const Frame frame = ApproachArt::lookOf(hull).frame();
            const double fits = std::min(kCombatRoomWidth / frame.width, kCombatRoomHeight / frame.height);
            auto known = sizes.find(hull.skinGroup);
            sizes[hull.skinGroup] = std::min(known != sizes.end() ? known->second : kCombatSize, fits);
        }
        std::set<std::string> groups;
        for (const ShipTypeRow& hull : hulls) {
            if (hull.skinGroup.empty() || !groups.insert(hull.skinGroup).second) continue;
            addCombatSetup(skeleton, hull.skinGroup, ApproachArt::lookOf(hull), sizes[hull.skinGroup]);
        }
        addFiring(skeleton);
    }
    const std::string name = kind.name;
    return atlas.write(folder, name, kind.note, error) && skeleton.write(folder + "/" + name + ".json", error);
}

}  // namespace

bool ApproachRig::write(const std::string& folder, const std::vector<ShipTypeRow>& hulls, std::string* error) {
    return writeHullRig(
        folder, hulls,
        {"ship_approach", "Every hull type seen from the side; drawn by tools/skeletongen.", true, addJump, false},
        error);
}

bool ApproachRig::writeCarrier(const std::string& folder, const std::vector<ShipTypeRow>& hulls, std::string* error) {
    return writeHullRig(
        folder, hulls,
        {"ship_carrier",
         "Every hull type as the region map carries it and the ship fight shows it; drawn by tools/skeletongen.", false,
         addApproachStand, true},
        error);
}

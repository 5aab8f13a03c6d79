// A skeleton file being put together by skeletongen: bones, slots, skins and
// animations, written as the skeleton JSON our reader takes
// (platform/skeleton/FORMAT.md). Positions come in a drawing's points; with
// mirror set every x and angle is flipped, as the atlas pictures are.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

class SkeletonWriter {
public:
    // One key of a bone timeline: angle for rotations, x and y otherwise.
    struct Key {
        double time = 0, x = 0, y = 0;
    };
    // One key of an attachment timeline; an empty name hides the slot.
    struct AttachmentKey {
        double time = 0;
        std::string name;
    };
    // A mesh whose every vertex follows the slot's bone: points x, y in world
    // points with the outline first, uvs u, v across the picture (v down).
    struct Mesh {
        std::vector<double> points, uvs;
        std::vector<int> triangles;  // vertex indices, three per triangle
        int hull = 0;                // vertices on the outline
        double width = 0, height = 0;
    };
    struct Animation {
        std::string name;
        double duration = 0;
        std::map<std::string, std::vector<Key>> rotate, translate, scale;  // by bone
        std::map<std::string, std::vector<AttachmentKey>> attachments;     // by slot
        std::vector<std::pair<double, std::string>> events;                // time, declared event
    };

    // Keys that leave base at peak seconds by (x, y) and come back by duration.
    static std::vector<Key> outAndBack(double peak, double duration, double x, double y = 0, double base = 0);
    // Keys that hold value from 0 to duration.
    static std::vector<Key> hold(double duration, double value);

    // Creation.
    SkeletonWriter(std::string name, double width, double height, bool mirror);

    // Changes. Bones come parents first at their set-up world position
    // (unrotated); slots back to front with the key shown in the set-up pose
    // ("" for none).
    void addBone(const std::string& name, const std::string& parent, double worldX, double worldY);
    void addSlot(const std::string& name, const std::string& bone, const std::string& setupKey);
    // A region attachment of a skin centred at (centreX, centreY) in world
    // points, the slot's bone unrotated.
    void addRegion(const std::string& skin, const std::string& slot, const std::string& key, const std::string& region,
                   double centreX, double centreY, double width, double height);
    void addMesh(const std::string& skin, const std::string& slot, const std::string& key, const std::string& region,
                 const Mesh& mesh);
    Animation& addAnimation(const std::string& name, double duration);
    // An event whose keys carry intValue unless they say otherwise.
    void addEvent(const std::string& name, int intValue = 0);

    // Queries.
    double boneX(const std::string& bone) const;
    double boneY(const std::string& bone) const;

    // Writes the JSON file; false with a message on failure.
    bool write(const std::string& path, std::string* error) const;

private:
    struct Bone {
        std::string name, parent;
        double worldX = 0, worldY = 0;
    };
    struct Slot {
        std::string name, bone, setupKey;
    };
    struct Region {
        std::string slot, key, region;
        double x = 0, y = 0, width = 0, height = 0;  // in the bone's space
        bool isMesh = false;
        Mesh mesh;  // points in the bone's space; only when isMesh
    };
    const Bone& bone(const std::string& name) const;
    const Slot& slot(const std::string& name) const;
    void addToSkin(const std::string& skin, Region region);
    std::string meshJson(const Region& region) const;
    double mirrored(double x) const { return mirror ? -x : x; }
    std::string json() const;

    std::string name;
    double width, height;  // bounds of the set-up pose
    bool mirror;           // flip x and angles on writing
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<std::pair<std::string, std::vector<Region>>> skins;  // in the order first used
    std::vector<std::pair<std::string, int>> events;                 // declared event names, int values
    std::deque<Animation> animations;                                // a deque keeps handed-out references valid
};

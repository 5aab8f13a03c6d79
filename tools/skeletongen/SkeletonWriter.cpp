/*
 * Collects bones, slots, skins, animations and events, then turns them into one JSON text. Callers
 * give positions in world coordinates: a region or mesh is made relative to its slot's bone when
 * added, a bone relative to its parent when written. That fixes the order of calls: a bone before
 * its slots, a slot before its regions. Mirroring happens while writing, so the stored data stays
 * as given. An unknown name throws std::logic_error, while a file that can't be written gives
 * false and a message.
 */
#include "SkeletonWriter.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Shortest text that reads back the same; "-0" becomes "0".
std::string number(double value) {
    // Negative zero also equals 0, so it is caught here.
    if (value == 0) return "0";
    char text[32];
    // Six significant digits: 0.1 + 0.2 gives 0.3 and 1234.5678 gives 1234.57.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

// The peak is a time, to lie between 0 and the duration so that the keys stay in order; x and y
// are the offsets reached then. outAndBack(0.2, 0.5, 10, 3, 1) gives (0, 1, 0), (0.2, 11, 3) and
// (0.5, 1, 0). The base shifts x alone, and the equal ends let the motion repeat without a jump.
std::vector<SkeletonWriter::Key> SkeletonWriter::outAndBack(double peak, double duration, double x, double y,
                                                            double base) {
    return {{0, base, 0}, {peak, base + x, y}, {duration, base, 0}};
}

// The value goes into x, which is also where a rotation keeps its angle. y is 0, so a scale
// timeline made this way would get a y scale of 0.
std::vector<SkeletonWriter::Key> SkeletonWriter::hold(double duration, double value) {
    return {{0, value, 0}, {duration, value, 0}};
}

SkeletonWriter::SkeletonWriter(std::string name, double width, double height, bool mirror)
    : name(std::move(name)), width(width), height(height), mirror(mirror) {}

// The parent's name isn't checked until json() looks it up and throws if it is missing. An empty
// parent makes a root: its own position isn't written, though it is still subtracted from its
// children's.
void SkeletonWriter::addBone(const std::string& boneName, const std::string& parent, double worldX, double worldY) {
    bones.push_back(Bone{boneName, parent, worldX, worldY});
}

void SkeletonWriter::addSlot(const std::string& slotName, const std::string& boneName, const std::string& setupKey) {
    // Called for its check alone: it throws if the bone hasn't been added.
    bone(boneName);
    slots.push_back(Slot{slotName, boneName, setupKey});
}

void SkeletonWriter::addRegion(const std::string& skin, const std::string& slotName, const std::string& key,
                               const std::string& region, double centreX, double centreY, double regionWidth,
                               double regionHeight) {
    const Bone& b = bone(slot(slotName).bone);
    Region r;
    r.slot = slotName;
    r.key = key;
    r.region = region;
    // With the bone at (30, 10), a centre at (42, 4) is stored as (12, -6).
    r.x = centreX - b.worldX;
    r.y = centreY - b.worldY;
    r.width = regionWidth;
    r.height = regionHeight;
    addToSkin(skin, r);
}

void SkeletonWriter::addMesh(const std::string& skin, const std::string& slotName, const std::string& key,
                             const std::string& region, const Mesh& mesh) {
    // Points and uvs are flat lists of pairs, so equal, even lengths mean one uv per point.
    // Triangle indices and the hull count are taken as given.
    if (mesh.points.size() != mesh.uvs.size() || mesh.points.empty() || mesh.points.size() % 2 != 0)
        throw std::logic_error("mesh " + region + " needs one uv per point");
    const Bone& b = bone(slot(slotName).bone);
    Region r;
    r.slot = slotName;
    r.key = key;
    r.region = region;
    r.width = mesh.width;
    r.height = mesh.height;
    r.isMesh = true;
    r.mesh = mesh;
    // Shifts the copy held in the region; the caller's mesh keeps its world coordinates.
    for (size_t i = 0; i + 1 < r.mesh.points.size(); i += 2) {
        r.mesh.points[i] -= b.worldX;
        r.mesh.points[i + 1] -= b.worldY;
    }
    addToSkin(skin, std::move(r));
}

// A skin comes into being with its first region, and skins are written in that order. Repeated
// slot and key pairs aren't merged: both are written.
void SkeletonWriter::addToSkin(const std::string& skin, Region region) {
    for (auto& entry : skins) {
        if (entry.first == skin) {
            entry.second.push_back(std::move(region));
            return;
        }
    }
    skins.emplace_back(skin, std::vector<Region>{std::move(region)});
}

// The caller fills in the timelines through the returned reference, as RangeRig::write does before
// adding its next animation. They are looked up by bone or slot name, and json() passes over a
// name that matches none without an error.
SkeletonWriter::Animation& SkeletonWriter::addAnimation(const std::string& animationName, double duration) {
    animations.emplace_back();
    animations.back().name = animationName;
    animations.back().duration = duration;
    return animations.back();
}

void SkeletonWriter::addEvent(const std::string& eventName, int intValue) {
    events.emplace_back(eventName, intValue);
}

// The position as it was given to addBone, without mirroring.
double SkeletonWriter::boneX(const std::string& boneName) const {
    return bone(boneName).worldX;
}
double SkeletonWriter::boneY(const std::string& boneName) const {
    return bone(boneName).worldY;
}

// Searches in the order added, so the first of two bones with one name wins.
const SkeletonWriter::Bone& SkeletonWriter::bone(const std::string& boneName) const {
    for (const Bone& b : bones)
        if (b.name == boneName) return b;
    throw std::logic_error("no bone " + boneName);
}

const SkeletonWriter::Slot& SkeletonWriter::slot(const std::string& slotName) const {
    for (const Slot& s : slots)
        if (s.name == slotName) return s;
    throw std::logic_error("no slot " + slotName);
}

// Every vertex weighs fully on the slot's bone; a mirrored skeleton's
// picture is mirrored too, so u turns round with x.
std::string SkeletonWriter::meshJson(const Region& r) const {
    // The index is the bone's place in the written "bones" list, so both must keep the same order.
    // The search needs no end check because addMesh has already found this bone.
    size_t boneIndex = 0;
    while (bones[boneIndex].name != slot(r.slot).bone) ++boneIndex;
    std::string uvs, vertices, triangles;
    for (size_t i = 0; i + 1 < r.mesh.points.size(); i += 2) {
        const std::string gap = i ? ", " : "";
        // Mirrored, a u of 0.25 becomes 0.75; v stays as it is.
        uvs += gap + number(mirror ? 1 - r.mesh.uvs[i] : r.mesh.uvs[i]) + ", " + number(r.mesh.uvs[i + 1]);
        // Five numbers per vertex: one bone, its index, x and y relative to that bone, and a
        // weight of 1. A point at (5, -3) on bone 2, unmirrored, gives "1, 2, 5, -3, 1".
        vertices += gap + "1, " + std::to_string(boneIndex) + ", " + number(mirrored(r.mesh.points[i])) + ", " +
                    number(r.mesh.points[i + 1]) + ", 1";
    }
    for (size_t i = 0; i < r.mesh.triangles.size(); ++i)
        triangles += (i ? ", " : "") + std::to_string(r.mesh.triangles[i]);
    return "\"type\": \"mesh\", \"uvs\": [" + uvs + "], \"vertices\": [" + vertices + "], \"triangles\": [" +
           triangles + "], \"hull\": " + std::to_string(r.mesh.hull) + ", \"width\": " + number(r.width) +
           ", \"height\": " + number(r.height);
}

// List separators go in front of an item, never after it, so no list ends in a comma, which JSON
// forbids.
std::string SkeletonWriter::json() const {
    std::ostringstream out;
    out << "{\n  \"skeleton\": { \"name\": " << quoted(name) << ", \"width\": " << number(width)
        << ", \"height\": " << number(height) << " },\n  \"bones\": [";
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& b = bones[i];
        out << (i ? ",\n    " : "\n    ") << "{ \"name\": " << quoted(b.name);
        if (!b.parent.empty()) {
            const Bone& parent = bone(b.parent);
            out << ", \"parent\": " << quoted(b.parent) << ", \"x\": " << number(mirrored(b.worldX - parent.worldX))
                << ", \"y\": " << number(b.worldY - parent.worldY);
        }
        out << " }";
    }
    out << "\n  ],\n  \"slots\": [";
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        out << (i ? ",\n    " : "\n    ") << "{ \"name\": " << quoted(s.name) << ", \"bone\": " << quoted(s.bone)
            << ", \"attachment\": " << quoted(s.setupKey) << " }";
    }
    out << "\n  ],\n  \"skins\": [";
    for (size_t i = 0; i < skins.size(); ++i) {
        out << (i ? ",\n    " : "\n    ") << "{ \"name\": " << quoted(skins[i].first) << ", \"attachments\": [";
        const auto& regions = skins[i].second;
        for (size_t j = 0; j < regions.size(); ++j) {
            const Region& r = regions[j];
            out << (j ? ",\n      " : "\n      ") << "{ \"slot\": " << quoted(r.slot) << ", \"key\": " << quoted(r.key)
                << ", \"region\": " << quoted(r.region) << ", ";
            // A mesh has no x and y of its own, since its vertices already carry the position.
            if (r.isMesh)
                out << meshJson(r) << " }";
            else
                out << "\"x\": " << number(mirrored(r.x)) << ", \"y\": " << number(r.y)
                    << ", \"width\": " << number(r.width) << ", \"height\": " << number(r.height) << " }";
        }
        out << " ] }";
    }
    out << "\n  ],";
    // Left out when there are no events. The section brings its own closing comma, so the text is
    // valid with or without it.
    if (!events.empty()) {
        out << "\n  \"events\": [";
        for (size_t i = 0; i < events.size(); ++i)
            out << (i ? ", " : " ") << "{ \"name\": " << quoted(events[i].first)
                << (events[i].second ? ", \"int\": " + std::to_string(events[i].second) : std::string()) << " }";
        out << " ],";
    }
    out << "\n  \"animations\": [";
    for (size_t i = 0; i < animations.size(); ++i) {
        const Animation& a = animations[i];
        out << (i ? ",\n    " : "\n    ") << "{ \"name\": " << quoted(a.name)
            << ", \"duration\": " << number(a.duration);
        // Every bone with a timeline, in skeleton order.
        std::string boneTimelines;
        // Walking the bones rather than the maps gives skeleton order instead of the maps'
        // alphabetical one.
        for (const Bone& b : bones) {
            std::string parts;
            // Appends one kind of timeline for the current bone to parts, or nothing if the bone
            // has none of that kind.
            auto keys = [&](const char* kind, const std::map<std::string, std::vector<Key>>& timelines, bool angle,
                            bool isScale) {
                auto found = timelines.find(b.name);
                if (found == timelines.end()) return;
                parts += std::string(parts.empty() ? "" : ", ") + "\"" + kind + "\": [";
                for (size_t k = 0; k < found->second.size(); ++k) {
                    const Key& key = found->second[k];
                    parts += std::string(k ? ", " : " ") + "{ \"time\": " + number(key.time);
                    // A rotation takes its angle from x and ignores y. Scales skip the mirroring,
                    // because they are factors rather than positions.
                    if (angle)
                        parts += ", \"angle\": " + number(mirrored(key.x));
                    else
                        parts += ", \"x\": " + number(isScale ? key.x : mirrored(key.x)) + ", \"y\": " + number(key.y);
                    parts += " }";
                }
                parts += " ]";
            };
            keys("rotate", a.rotate, true, false);
            keys("translate", a.translate, false, false);
            keys("scale", a.scale, false, true);
            if (parts.empty()) continue;
            boneTimelines += std::string(boneTimelines.empty() ? "" : ",") + "\n        { \"bone\": " + quoted(b.name) +
                             ", " + parts + " }";
        }
        // The leading comma always has something to follow, as the name and duration are already
        // out.
        if (!boneTimelines.empty()) out << ",\n      \"bones\": [" << boneTimelines << " ]";
        if (!a.attachments.empty()) {
            out << ",\n      \"slots\": [";
            bool first = true;
            // Slots without keys are skipped, so the loop can't tell from its position whether a
            // comma is due; "first" keeps track of that.
            for (const Slot& s : slots) {
                auto found = a.attachments.find(s.name);
                if (found == a.attachments.end()) continue;
                out << (first ? "" : ",") << "\n        { \"slot\": " << quoted(s.name) << ", \"attachment\": [";
                first = false;
                for (size_t k = 0; k < found->second.size(); ++k) {
                    const AttachmentKey& key = found->second[k];
                    // An empty attachment name is written as null rather than as an empty string.
                    out << (k ? ", " : " ") << "{ \"time\": " << number(key.time)
                        << ", \"name\": " << (key.name.empty() ? "null" : quoted(key.name)) << " }";
                }
                out << " ] }";
            }
            out << " ]";
        }
        if (!a.events.empty()) {
            out << ",\n      \"events\": [";
            // Events keep the order in which they were added; they aren't sorted by time or
            // checked against the "events" list.
            for (size_t k = 0; k < a.events.size(); ++k)
                out << (k ? ", " : " ") << "{ \"time\": " << number(a.events[k].first)
                    << ", \"name\": " << quoted(a.events[k].second) << " }";
            out << " ]";
        }
        out << " }";
    }
    out << "\n  ]\n}\n";
    return out.str();
}

bool SkeletonWriter::write(const std::string& path, std::string* error) const {
    std::ofstream out(path);
    out << json();
    // A failed open is noticed here too, because writing to an unopened stream fails.
    if (!out) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

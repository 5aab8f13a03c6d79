/*
 * Turns skeleton JSON into spSkeletonData in two stages: RapidJSON parses the text into a
 * document, then a JsonReader walks it and builds bones, slots, skins, events and animations in
 * that order, since later parts look up names that earlier ones stored. Small checked accessors
 * sit underneath; they take the place in the file as a string and throw a ReadError when a value
 * does not fit. readSkeletonData catches that, keeps the message and returns null, so its caller
 * gets a complete skeleton or none. Attachments keep pointers to atlas regions, while names and
 * numbers are copied out of the document.
 */
#include "platform/skeleton/spSkeletonJson.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spAttachmentTimeline.h"
#include "platform/skeleton/spBoneTimeline.h"
#include "platform/skeleton/spColorTimeline.h"
#include "platform/skeleton/spEventTimeline.h"
#include "platform/skeleton/spRegionAttachment.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSkinnedMeshAttachment.h"

namespace spine {

namespace {

using rapidjson::Value;

// A fault in the file; carries the place and the reason up to the reader.
struct ReadError {
    std::string message;
};

// Never returns, so callers can use a value straight after its check. Places grow as the reader
// descends, which gives messages like "animations[0].bones[2].rotate[1].time: expected a number".
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw ReadError{where + ": " + what};
}

std::string at(const std::string& where, size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

// The object must already have passed objectOf, because RapidJSON's FindMember works on objects
// only. The reference returned points into the document and is good only while that lives.
const Value& member(const Value& object, const char* key, const std::string& where) {
    auto found = object.FindMember(key);
    if (found == object.MemberEnd()) fail(where, std::string("missing \"") + key + "\"");
    return found->value;
}

const Value& arrayOf(const Value& value, const std::string& where) {
    if (!value.IsArray()) fail(where, "expected an array");
    return value;
}

const Value& objectOf(const Value& value, const std::string& where) {
    if (!value.IsObject()) fail(where, "expected an object");
    return value;
}

// An optional array member; null when absent.
const Value* optionalArray(const Value& object, const char* key, const std::string& where) {
    // Callers test for null in their loop condition or before it, so an absent array and an empty
    // one come to the same. A member that is present but not an array, null included, still fails.
    auto found = object.FindMember(key);
    if (found == object.MemberEnd()) return nullptr;
    return &arrayOf(found->value, where + "." + key);
}

float numberOf(const Value& value, const std::string& where) {
    if (!value.IsNumber()) fail(where, "expected a number");
    // The finite test comes after the narrowing: 1e39 fits a double but not a float, and would
    // otherwise enter the skeleton as infinity.
    float number = float(value.GetDouble());
    if (!std::isfinite(number)) fail(where, "number out of range");
    return number;
}

int integerOf(const Value& value, const std::string& where) {
    // IsInt holds only for numbers written as integers that fit an int, so 3.0 and 3000000000 are
    // both refused.
    if (!value.IsInt()) fail(where, "expected an integer");
    return value.GetInt();
}

float optionalFloat(const Value& object, const char* key, float fallback, const std::string& where) {
    // Only absence gives the fallback; an explicit null goes on to numberOf and fails, unlike in
    // optionalString. Callers that multiply the result by scale scale the fallback too.
    auto found = object.FindMember(key);
    return found == object.MemberEnd() ? fallback : numberOf(found->value, where + "." + key);
}

int optionalInt(const Value& object, const char* key, int fallback, const std::string& where) {
    auto found = object.FindMember(key);
    return found == object.MemberEnd() ? fallback : integerOf(found->value, where + "." + key);
}

std::string stringOf(const Value& value, const std::string& where) {
    if (!value.IsString()) fail(where, "expected a string");
    // Passing the length keeps a string whole even if it holds an escaped zero character.
    return std::string(value.GetString(), value.GetStringLength());
}

std::string requiredString(const Value& object, const char* key, const std::string& where) {
    return stringOf(member(object, key, where), where + "." + key);
}

// A missing or null member reads as fallback.
std::string optionalString(const Value& object, const char* key, const std::string& fallback,
                           const std::string& where) {
    auto found = object.FindMember(key);
    if (found == object.MemberEnd() || found->value.IsNull()) return fallback;
    return stringOf(found->value, where + "." + key);
}

// "rrggbbaa" in hexadecimal; absent is opaque white.
void readColor(const Value& object, const char* key, const std::string& where, float* rgba) {
    std::string text = optionalString(object, key, "ffffffff", where);
    // The digits are checked first because std::stoi would accept forms such as "+f" and would
    // stop quietly at the first bad character, as in "1g".
    if (text.size() != 8 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        fail(where + "." + key, "expected a colour \"rrggbbaa\"");
    // Each pair of digits becomes one channel from 0 to 1: "ff8000ff" gives 1, 128/255 (about
    // 0.502), 0 and 1.
    for (int i = 0; i < 4; ++i) rgba[i] = float(std::stoi(text.substr(size_t(i) * 2, 2), nullptr, 16)) / 255.0f;
}

// Bone and colour keys ask for a curve here; attachment and event keys do not. A missing or null
// curve is linear.
bool isStepped(const Value& key, const std::string& where) {
    std::string curve = optionalString(key, "curve", "linear", where);
    if (curve != "linear" && curve != "stepped") fail(where + ".curve", "expected \"linear\" or \"stepped\"");
    return curve == "stepped";
}

// Carries the state of a read in progress. The methods add to data as they go, and a throw
// part-way destroys the unfinished skeleton along with the reader, so nothing half-read gets out.
class JsonReader {
public:
    JsonReader(const spAtlas& atlas, float scale) : atlas(atlas), scale(scale) {}

    std::unique_ptr<spSkeletonData> read(const Value& root) {
        objectOf(root, "skeleton file");
        data = std::make_unique<spSkeletonData>();
        // The header is optional: without it the name stays empty and the size 0.
        if (auto header = root.FindMember("skeleton"); header != root.MemberEnd()) {
            const Value& info = objectOf(header->value, "skeleton");
            data->name = optionalString(info, "name", "", "skeleton");
            data->width = optionalFloat(info, "width", 0, "skeleton") * scale;
            data->height = optionalFloat(info, "height", 0, "skeleton") * scale;
        }
        // The order matters: slots name bones, skins name slots, mesh vertices index bones, and
        // timelines name bones, slots and events. Moving a call ahead of one it depends on would
        // make good files fail with "not found".
        readBones(root);
        readSlots(root);
        readSkins(root);
        readEvents(root);
        readAnimations(root);
        // data is a member, so the return would not move it by itself, and a unique_ptr cannot be
        // copied.
        return std::move(data);
    }

private:
    void readBones(const Value& root) {
        const Value& bones = arrayOf(member(root, "bones", "skeleton file"), "bones");
        for (size_t i = 0; i < bones.Size(); ++i) {
            std::string where = at("bones", i);
            const Value& json = objectOf(bones[rapidjson::SizeType(i)], where);
            auto bone = std::make_unique<spBoneData>();
            // The index equals the bone's position in data->bones, because each pass appends
            // exactly one bone or throws. Mesh vertices refer to bones by this position.
            bone->index = int(i);
            bone->name = requiredString(json, "name", where);
            if (data->findBone(bone->name)) fail(where, "bone '" + bone->name + "' appears twice");
            // An absent or empty parent makes a root bone, and there may be several. The new bone
            // is not in the list yet, so naming itself as parent fails too.
            std::string parent = optionalString(json, "parent", "", where);
            // Parents come first, which also rules out cycles.
            if (!parent.empty() && !(bone->parent = data->findBone(parent)))
                fail(where, "parent '" + parent + "' is not an earlier bone");
            // Lengths and positions are scaled, while angles and scale factors keep the file's
            // values. At scale 0.5 an x of 40 becomes 20, but a rotation of 90 stays 90.
            bone->length = optionalFloat(json, "length", 0, where) * scale;
            bone->x = optionalFloat(json, "x", 0, where) * scale;
            bone->y = optionalFloat(json, "y", 0, where) * scale;
            bone->rotation = optionalFloat(json, "rotation", 0, where);
            bone->scaleX = optionalFloat(json, "scaleX", 1, where);
            bone->scaleY = optionalFloat(json, "scaleY", 1, where);
            data->bones.push_back(std::move(bone));
        }
        if (data->bones.empty()) fail("bones", "a skeleton needs at least one bone");
    }

    void readSlots(const Value& root) {
        const Value* slots = optionalArray(root, "slots", "skeleton file");
        for (size_t i = 0; slots && i < slots->Size(); ++i) {
            std::string where = at("slots", i);
            const Value& json = objectOf((*slots)[rapidjson::SizeType(i)], where);
            auto slot = std::make_unique<spSlotData>();
            slot->index = int(i);
            slot->name = requiredString(json, "name", where);
            if (data->findSlot(slot->name)) fail(where, "slot '" + slot->name + "' appears twice");
            std::string bone = requiredString(json, "bone", where);
            if (!(slot->boneData = data->findBone(bone))) fail(where, "bone '" + bone + "' not found");
            float rgba[4];
            readColor(json, "color", where, rgba);
            slot->r = rgba[0], slot->g = rgba[1], slot->b = rgba[2], slot->a = rgba[3];
            // This name is not looked up, because the skins that could hold it are read later.
            slot->attachmentName = optionalString(json, "attachment", "", where);
            data->slots.push_back(std::move(slot));
        }
    }

    void readSkins(const Value& root) {
        const Value* skins = optionalArray(root, "skins", "skeleton file");
        for (size_t i = 0; skins && i < skins->Size(); ++i) {
            std::string where = at("skins", i);
            const Value& json = objectOf((*skins)[rapidjson::SizeType(i)], where);
            std::string name = requiredString(json, "name", where);
            if (data->findSkin(name)) fail(where, "skin '" + name + "' appears twice");
            auto skin = std::make_unique<spSkin>(name);
            const Value* attachments = optionalArray(json, "attachments", where);
            for (size_t k = 0; attachments && k < attachments->Size(); ++k)
                readSkinAttachment((*attachments)[rapidjson::SizeType(k)], at(where + ".attachments", k), *skin);
            // The raw pointer survives the move below, since only the unique_ptr moves and not the
            // skin. The duplicate check above lets at most one skin set it.
            if (name == "default") data->defaultSkin = skin.get();
            data->skins.push_back(std::move(skin));
        }
    }

    void readSkinAttachment(const Value& value, const std::string& where, spSkin& skin) {
        const Value& json = objectOf(value, where);
        std::string slotName = requiredString(json, "slot", where);
        int slotIndex = data->findSlotIndex(slotName);
        if (slotIndex < 0) fail(where, "slot '" + slotName + "' not found");
        std::string key = requiredString(json, "key", where);
        // The key doubles as the region name and the type defaults to a plain region. An entry
        // with only slot "arm" and key "arm-1" therefore shows the atlas region "arm-1".
        std::string regionName = optionalString(json, "region", key, where);
        const spAtlasRegion* region = atlas.findRegion(regionName);
        if (!region) fail(where, "region '" + regionName + "' not found in the atlas");
        std::string type = optionalString(json, "type", "region", where);
        std::unique_ptr<spAttachment> attachment;
        if (type == "region")
            attachment = readRegion(json, where, regionName, *region);
        else if (type == "mesh")
            attachment = readMesh(json, where, regionName, *region);
        else
            fail(where + ".type", "expected \"region\" or \"mesh\"");
        // own() keeps the attachment alive with the skin and hands back the raw pointer that the
        // entry stores. Entries go in at the front, so the list runs in reverse file order, and if
        // two share a slot and key the later one is found.
        skin.addAttachment(slotIndex, key, skin.own(std::move(attachment)));
    }

    std::unique_ptr<spAttachment> readRegion(const Value& json, const std::string& where, const std::string& name,
                                             const spAtlasRegion& region) {
        auto attachment = std::make_unique<spRegionAttachment>(name);
        attachment->setRegion(&region);
        attachment->x = optionalFloat(json, "x", 0, where) * scale;
        attachment->y = optionalFloat(json, "y", 0, where) * scale;
        attachment->rotation = optionalFloat(json, "rotation", 0, where);
        attachment->scaleX = optionalFloat(json, "scaleX", 1, where);
        attachment->scaleY = optionalFloat(json, "scaleY", 1, where);
        // Scale applies to the file's size and to the fallback alike: a region originally 64 wide
        // gives 32 at scale 0.5, and so does an explicit width of 64.
        attachment->width = optionalFloat(json, "width", float(region.originalWidth), where) * scale;
        attachment->height = optionalFloat(json, "height", float(region.originalHeight), where) * scale;
        float rgba[4];
        readColor(json, "color", where, rgba);
        attachment->r = rgba[0], attachment->g = rgba[1], attachment->b = rgba[2], attachment->a = rgba[3];
        // Runs last, with the region, position, rotation, scale and size already in place.
        attachment->updateOffset();
        return attachment;
    }

    std::unique_ptr<spAttachment> readMesh(const Value& json, const std::string& where, const std::string& name,
                                           const spAtlasRegion& region) {
        auto mesh = std::make_unique<spSkinnedMeshAttachment>(name);
        mesh->setRegion(&region);
        // The uvs must come first, because getVertexCount() is half the size of regionUVs and the
        // checks on vertices, triangles and hull compare against it. Eight numbers make four
        // vertices, so triangle indices 0 to 3 pass and 4 fails.
        const Value& uvs = arrayOf(member(json, "uvs", where), where + ".uvs");
        if (uvs.Size() == 0 || uvs.Size() % 2 != 0) fail(where + ".uvs", "expected u, v pairs");
        for (size_t i = 0; i < uvs.Size(); ++i)
            mesh->regionUVs.push_back(numberOf(uvs[rapidjson::SizeType(i)], at(where + ".uvs", i)));
        readWeightedVertices(arrayOf(member(json, "vertices", where), where + ".vertices"), where + ".vertices", *mesh);
        const Value& triangles = arrayOf(member(json, "triangles", where), where + ".triangles");
        if (triangles.Size() % 3 != 0) fail(where + ".triangles", "expected vertex index triples");
        for (size_t i = 0; i < triangles.Size(); ++i) {
            int index = integerOf(triangles[rapidjson::SizeType(i)], at(where + ".triangles", i));
            if (index < 0 || index >= mesh->getVertexCount()) fail(at(where + ".triangles", i), "no such vertex");
            mesh->triangles.push_back((unsigned short)index);
        }
        int hull = optionalInt(json, "hull", 0, where);
        if (hull < 0 || hull > mesh->getVertexCount()) fail(where + ".hull", "more hull vertices than vertices");
        // The file counts vertices but the field counts coordinates, so a hull of 4 is stored as
        // 8.
        mesh->hullLength = hull * 2;
        if (const Value* edges = optionalArray(json, "edges", where))
            for (size_t i = 0; i < edges->Size(); ++i)
                mesh->edges.push_back(integerOf((*edges)[rapidjson::SizeType(i)], at(where + ".edges", i)));
        mesh->width = optionalFloat(json, "width", float(region.originalWidth), where) * scale;
        mesh->height = optionalFloat(json, "height", float(region.originalHeight), where) * scale;
        float rgba[4];
        readColor(json, "color", where, rgba);
        mesh->r = rgba[0], mesh->g = rgba[1], mesh->b = rgba[2], mesh->a = rgba[3];
        // Needs both the region and regionUVs, so it has to follow them.
        mesh->updateUVs();
        return mesh;
    }

    // Per vertex: bone count, then for each bone its index, x, y and weight.
    void readWeightedVertices(const Value& values, const std::string& where, spSkinnedMeshAttachment& mesh) {
        size_t i = 0;
        // Every value is taken through this step, so an array that stops in the middle of a vertex
        // fails instead of being read past its end.
        auto next = [&]() -> const Value& {
            if (i >= values.Size()) fail(where, "ends inside a vertex");
            return values[rapidjson::SizeType(i++)];
        };
        int vertices = 0;
        while (i < values.Size()) {
            int count = integerOf(next(), at(where, i - 1));
            if (count < 1 || count > int(data->bones.size())) fail(at(where, i - 1), "bad bone count");
            // At scale 1 the values 2, 0, 10, 0, 0.5, 3, -4, 0, 0.5 are one vertex on bones 0 and
            // 3: bones receives 2, 0, 3 and weights receives 10, 0, 0.5, -4, 0, 0.5. The two lists
            // must stay in step, since computeWorldVertices walks them side by side.
            mesh.bones.push_back(count);
            for (int k = 0; k < count; ++k) {
                int bone = integerOf(next(), at(where, i - 1));
                if (bone < 0 || bone >= int(data->bones.size())) fail(at(where, i - 1), "no such bone");
                mesh.bones.push_back(bone);
                mesh.weights.push_back(numberOf(next(), at(where, i - 1)) * scale);
                mesh.weights.push_back(numberOf(next(), at(where, i - 1)) * scale);
                // The weight is a share and not a length, so scale leaves it alone.
                mesh.weights.push_back(numberOf(next(), at(where, i - 1)));
            }
            ++vertices;
        }
        // computeWorldVertices writes one x, y pair for each vertex found in bones, into room for
        // getVertexCount() pairs. A surplus vertex would write past the end, and a missing one
        // would leave its pair unset.
        if (vertices != mesh.getVertexCount()) fail(where, "vertex count differs from the uvs");
    }

    void readEvents(const Value& root) {
        const Value* events = optionalArray(root, "events", "skeleton file");
        for (size_t i = 0; events && i < events->Size(); ++i) {
            std::string where = at("events", i);
            const Value& json = objectOf((*events)[rapidjson::SizeType(i)], where);
            auto event = std::make_unique<spEventData>();
            event->name = requiredString(json, "name", where);
            if (data->findEvent(event->name)) fail(where, "event '" + event->name + "' appears twice");
            // These values are the defaults for animation keys that fire the event without giving
            // their own.
            event->intValue = optionalInt(json, "int", 0, where);
            event->floatValue = optionalFloat(json, "float", 0, where);
            event->stringValue = optionalString(json, "string", "", where);
            data->events.push_back(std::move(event));
        }
    }

    void readAnimations(const Value& root) {
        const Value* animations = optionalArray(root, "animations", "skeleton file");
        for (size_t i = 0; animations && i < animations->Size(); ++i) {
            std::string where = at("animations", i);
            const Value& json = objectOf((*animations)[rapidjson::SizeType(i)], where);
            std::string name = requiredString(json, "name", where);
            if (data->findAnimation(name)) fail(where, "animation '" + name + "' appears twice");
            // The previous animation moved its timelines out and left null pointers behind;
            // without this the duration loop below would call through them.
            timelines.clear();
            readBoneTimelines(json, where);
            readSlotTimelines(json, where);
            readEventTimeline(json, where);
            float duration = optionalFloat(json, "duration", 0, where);
            // The file's duration can lengthen an animation but not cut its keys off: with a
            // longest timeline of 1.5, a duration of 1 becomes 1.5 and a duration of 2 stays 2.
            for (const auto& timeline : timelines) duration = std::max(duration, timeline->getDuration());
            auto animation = std::make_unique<spAnimation>(name, duration);
            for (auto& timeline : timelines) animation->addTimeline(std::move(timeline));
            data->animations.push_back(std::move(animation));
        }
    }

    // Calls readKey(key object, place, time) for each key, in time order.
    template <typename ReadKey>
    void forEachKey(const Value& keys, const std::string& where, ReadKey readKey) {
        float lastTime = 0;
        for (size_t i = 0; i < keys.Size(); ++i) {
            std::string place = at(where, i);
            const Value& key = objectOf(keys[rapidjson::SizeType(i)], place);
            float time = numberOf(member(key, "time", place), place + ".time");
            // Equal times are allowed, so several keys may share a moment: 0, 0.5, 0.5 passes,
            // while 0, 0.5, 0.4 fails at the third key.
            if (time < 0 || time < lastTime) fail(place + ".time", "keys must come in time order from 0");
            lastTime = time;
            readKey(key, place, time);
        }
    }

    void readBoneTimelines(const Value& animation, const std::string& where) {
        const Value* bones = optionalArray(animation, "bones", where);
        for (size_t i = 0; bones && i < bones->Size(); ++i) {
            std::string place = at(where + ".bones", i);
            const Value& json = objectOf((*bones)[rapidjson::SizeType(i)], place);
            std::string boneName = requiredString(json, "bone", place);
            int boneIndex = data->findBoneIndex(boneName);
            if (boneIndex < 0) fail(place, "bone '" + boneName + "' not found");
            // Each kind is optional and gets a timeline of its own, so up to three from one entry
            // act on the same bone.
            readBoneTimeline(json, "rotate", spBoneTimeline::Kind::Rotate, boneIndex, place);
            readBoneTimeline(json, "translate", spBoneTimeline::Kind::Translate, boneIndex, place);
            readBoneTimeline(json, "scale", spBoneTimeline::Kind::Scale, boneIndex, place);
        }
    }

    void readBoneTimeline(const Value& json, const char* name, spBoneTimeline::Kind kind, int boneIndex,
                          const std::string& where) {
        const Value* keys = optionalArray(json, name, where);
        if (!keys) return;
        auto timeline = std::make_unique<spBoneTimeline>(kind, boneIndex);
        bool rotate = kind == spBoneTimeline::Kind::Rotate;
        // A coordinate left out of a key takes the neutral value, 1 for scale and 0 for translate,
        // and only translations are lengths. At scale 0.5 a translate key with just x 20 is stored
        // as 10, 0, and a scale key with just x 2 as 2, 1.
        float identity = kind == spBoneTimeline::Kind::Scale ? 1 : 0;
        float factor = kind == spBoneTimeline::Kind::Translate ? scale : 1;
        forEachKey(*keys, where + "." + name, [&](const Value& key, const std::string& place, float time) {
            float x =
                rotate ? optionalFloat(key, "angle", 0, place) : optionalFloat(key, "x", identity, place) * factor;
            // A rotation has a single number, the angle, which travels as x with y fixed at 0.
            float y = rotate ? 0 : optionalFloat(key, "y", identity, place) * factor;
            timeline->addKey(time, isStepped(key, place), x, y);
        });
        // An empty key array adds no timeline, so an animation never holds one without keys. The
        // slot and event timelines follow the same rule.
        if (timeline->getKeyCount() > 0) timelines.push_back(std::move(timeline));
    }

    void readSlotTimelines(const Value& animation, const std::string& where) {
        const Value* slots = optionalArray(animation, "slots", where);
        for (size_t i = 0; slots && i < slots->Size(); ++i) {
            std::string place = at(where + ".slots", i);
            const Value& json = objectOf((*slots)[rapidjson::SizeType(i)], place);
            std::string slotName = requiredString(json, "slot", place);
            int slotIndex = data->findSlotIndex(slotName);
            if (slotIndex < 0) fail(place, "slot '" + slotName + "' not found");
            if (const Value* keys = optionalArray(json, "attachment", place)) {
                auto timeline = std::make_unique<spAttachmentTimeline>(slotIndex);
                forEachKey(*keys, place + ".attachment",
                           [&](const Value& key, const std::string& keyPlace, float time) {
                               // A missing or null name is stored as the empty string. Names are
                               // not checked against the skins, and no curve is read, as there is
                               // nothing to interpolate between two names.
                               timeline->addKey(time, optionalString(key, "name", "", keyPlace));
                           });
                if (timeline->getKeyCount() > 0) timelines.push_back(std::move(timeline));
            }
            if (const Value* keys = optionalArray(json, "color", place)) {
                auto timeline = std::make_unique<spColorTimeline>(slotIndex);
                forEachKey(*keys, place + ".color", [&](const Value& key, const std::string& keyPlace, float time) {
                    float rgba[4];
                    // A key without a colour means opaque white, not the slot's set-up colour.
                    readColor(key, "color", keyPlace, rgba);
                    timeline->addKey(time, isStepped(key, keyPlace), rgba[0], rgba[1], rgba[2], rgba[3]);
                });
                if (timeline->getKeyCount() > 0) timelines.push_back(std::move(timeline));
            }
        }
    }

    void readEventTimeline(const Value& animation, const std::string& where) {
        const Value* keys = optionalArray(animation, "events", where);
        if (!keys) return;
        auto timeline = std::make_unique<spEventTimeline>();
        forEachKey(*keys, where + ".events", [&](const Value& key, const std::string& place, float time) {
            std::string name = requiredString(key, "name", place);
            const spEventData* eventData = data->findEvent(name);
            if (!eventData) fail(place, "event '" + name + "' not found");
            spEvent event;
            // The pointer stays good as long as the skeleton data does: each event sits behind its
            // own unique_ptr in data->events.
            event.data = eventData;
            event.time = time;
            // A key overrides only what it gives. If the event defines int 3, a key without "int"
            // carries 3 and a key with "int" 0 carries 0.
            event.intValue = optionalInt(key, "int", eventData->intValue, place);
            event.floatValue = optionalFloat(key, "float", eventData->floatValue, place);
            event.stringValue = optionalString(key, "string", eventData->stringValue, place);
            timeline->addEvent(event);
        });
        if (timeline->getKeyCount() > 0) timelines.push_back(std::move(timeline));
    }

    const spAtlas& atlas;
    float scale;
    std::unique_ptr<spSkeletonData> data;                // being read
    std::vector<std::unique_ptr<spTimeline>> timelines;  // of the animation being read
};

}  // namespace

std::unique_ptr<spSkeletonData> spSkeletonJson::readSkeletonData(const std::string& json) {
    // Cleared first, so a success after an earlier failure leaves getError() empty.
    error.clear();
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError()) {
        error = std::string("malformed JSON at offset ") + std::to_string(document.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(document.GetParseError());
        return nullptr;
    }
    try {
        // The document stays alive for the whole read, which the reader's references into it need.
        // Only ReadError is caught below; others, such as std::bad_alloc, pass on to the caller.
        return JsonReader(*atlas, scale).read(document);
    } catch (const ReadError& fault) {
        error = fault.message;
        return nullptr;
    }
}

std::unique_ptr<spSkeletonData> spSkeletonJson::readSkeletonDataFile(const std::string& path) {
    // Binary mode keeps the bytes as they are, so a syntax error's offset matches the file even
    // where text mode would translate line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read skeleton " + path;
        return nullptr;
    }
    std::ostringstream text;
    // An empty file yields empty text, which readSkeletonData reports as malformed JSON.
    text << file.rdbuf();
    std::unique_ptr<spSkeletonData> data = readSkeletonData(text.str());
    // Puts the path before the reason, as in "ship.json: bones[2]: parent 'arm' is not an earlier
    // bone".
    if (!data) error = path + ": " + error;
    return data;
}

}  // namespace spine

/*
 * Plays a skeleton's animations as a scene node. Each update advances the tracks, applies them to
 * the skeleton, recomputes the bones' world transforms and then reports fired events; drawing and
 * bounds read the pose this leaves behind. Drawing walks the slots from back to front, gathers
 * neighbouring regions of one texture into a quad batch and draws skinned meshes one by one.
 * Textures are fetched on first use and held until the node dies. Meshes and bounds share one
 * scratch array, so its contents last only until the next attachment is computed.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cfloat>

#include "engine/CCAffineTransform.h"
#include "engine/CCFrameSignature.h"
#include "engine/CCDirector.h"
#include "engine/CCGLProgram.h"
#include "engine/CCShaderCache.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureAtlas.h"
#include "engine/CCTextureCache.h"
#include "engine/ccGLStateCache.h"
#include "engine/ccMacros.h"
#include "platform/skeleton/SkeletonFiles.h"
#include "platform/skeleton/spAnimationState.h"
#include "platform/skeleton/spAnimationStateData.h"
#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spRegionAttachment.h"
#include "platform/skeleton/spSkeleton.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSkinnedMeshAttachment.h"
#include "platform/skeleton/spSlot.h"

namespace spine {

using namespace engine;

namespace {
constexpr unsigned int kInitialQuads = 16;

// Rounds to the nearest byte, so 0.5 becomes 128. The clamp is needed because products of tints
// may leave 0 to 1, and an out-of-range float has no defined conversion to a byte.
GLubyte toByte(float value) {
    return GLubyte(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

// The node doesn't take ownership: the data must outlive it.
SkeletonAnimation* SkeletonAnimation::createWithData(spSkeletonData* skeletonData) {
    auto* node = new SkeletonAnimation();
    if (!node->initWithData(skeletonData)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// The atlas is loaded first because the skeleton's attachments are resolved against it. The node
// takes over both only after a successful init; on failure it is deleted while the two locals
// still hold what its pose refers to.
SkeletonAnimation* SkeletonAnimation::createWithFile(const char* skeletonPath, const char* atlasPath, float scale) {
    std::unique_ptr<spAtlas> atlas = SkeletonFiles::loadAtlas(atlasPath);
    if (!atlas) return nullptr;
    std::unique_ptr<spSkeletonData> data = SkeletonFiles::loadSkeletonData(skeletonPath, *atlas, scale);
    if (!data) return nullptr;
    auto* node = new SkeletonAnimation();
    if (!node->initWithData(data.get())) {
        delete node;
        return nullptr;
    }
    node->ownedAtlas = std::move(atlas);
    node->ownedData = std::move(data);
    node->autorelease();
    return node;
}

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::~SkeletonAnimation() {
    for (auto& page : pageTextures) page.second->release();
    CC_SAFE_RELEASE(quadBatch);
    // The pose refers to the data: it goes first.
    state.reset();
    ownStateData.reset();
    skeleton.reset();
}

bool SkeletonAnimation::initWithData(spSkeletonData* data) {
    if (!data || !CCNodeRGBA::init()) return false;
    skeletonData = data;
    skeleton = std::make_unique<spSkeleton>(*data);
    ownStateData = std::make_unique<spAnimationStateData>(*data);
    // The state is built on the mix data, so that has to exist first.
    state = std::make_unique<spAnimationState>(*ownStateData);
    // The content size stays zero: the skeleton's origin is the node's
    // position whatever its anchor, so children placed at bone positions
    // line up. GL resources wait for the first draw, so figures can be built
    // and posed without a GL context.
    scheduleUpdate();
    return true;
}

spTrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const char* name, bool loop) {
    return state->setAnimationByName(trackIndex, name, loop);
}

spTrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const char* name, bool loop, float delay) {
    return state->addAnimationByName(trackIndex, name, loop, delay);
}

spTrackEntry* SkeletonAnimation::getCurrent(int trackIndex) {
    return state->getCurrent(trackIndex);
}

void SkeletonAnimation::clearTracks() {
    state->clearTracks();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    state->clearTrack(trackIndex);
}

bool SkeletonAnimation::setMix(const char* fromAnimation, const char* toAnimation, float duration) {
    return ownStateData->setMix(fromAnimation, toAnimation, duration);
}

// Replacing the state discards the tracks that were playing, so animations have to be set again.
// Null leaves the present state in place.
void SkeletonAnimation::setAnimationStateData(spAnimationStateData* stateData) {
    if (!stateData) return;
    state = std::make_unique<spAnimationState>(*stateData);
}

void SkeletonAnimation::setEventListener(const EventListener& listener) {
    eventListener = listener;
}

bool SkeletonAnimation::setSkin(const char* skinName) {
    return skeleton->setSkinByName(skinName);
}

void SkeletonAnimation::setToSetupPose() {
    skeleton->setToSetupPose();
    // Resetting the pose changes the bones' local values only; without this step attachments would
    // be drawn from the old world transforms until the next update.
    skeleton->updateWorldTransform();
}

void SkeletonAnimation::setBonesToSetupPose() {
    skeleton->setBonesToSetupPose();
    skeleton->updateWorldTransform();
}

// Slots carry colours and attachments but no transforms, so nothing needs recomputing here.
void SkeletonAnimation::setSlotsToSetupPose() {
    skeleton->setSlotsToSetupPose();
}

bool SkeletonAnimation::setAttachment(const char* slotName, const char* attachmentName) {
    return skeleton->setAttachment(slotName, attachmentName ? attachmentName : "");
}

spBone* SkeletonAnimation::findBone(const char* boneName) const {
    return skeleton->findBone(boneName);
}

spSlot* SkeletonAnimation::findSlot(const char* slotName) const {
    return skeleton->findSlot(slotName);
}

void SkeletonAnimation::update(float dt) {
    CCNodeRGBA::update(dt);
    // The time scale affects only the animation tracks: at 0.5 a frame of 0.02 seconds advances
    // them by 0.01, while the base class gets the full time.
    state->update(dt * timeScale);
    // Events are collected while the pose is applied and delivered after it is complete, so the
    // listener sees the new bone positions and can change tracks without disturbing the apply
    // step.
    std::vector<std::pair<int, spEvent>> fired;
    state->apply(*skeleton, &fired);
    skeleton->updateWorldTransform();
    if (fired.empty() || !eventListener) return;
    // The listener may replace itself or drop the last reference to the node.
    EventListener listener = eventListener;
    retain();
    for (auto& event : fired) listener(event.first, &event.second);
    // This may destroy the node, so no member may be touched after it.
    release();
}

// Looks textures up by the address of their atlas page, which is why the atlas has to stay alive.
// A failed load isn't remembered and is tried again the next time.
CCTexture2D* SkeletonAnimation::textureFor(const spAtlasPage* page) {
    for (const auto& known : pageTextures)
        if (known.first == page) return known.second;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(page->imagePath.c_str());
    if (!texture) return nullptr;
    // Our own reference keeps the texture alive if the cache lets go of it; the destructor gives
    // it back.
    texture->retain();
    pageTextures.emplace_back(page, texture);
    return texture;
}

// Multiplies the skeleton's, slot's, attachment's and node's colours. White at node opacity 128
// gives (255, 255, 255, 128) for a plain texture and (128, 128, 128, 128) for a premultiplied one,
// whose colours must already contain the alpha.
ccColor4B SkeletonAnimation::vertexColor(const spSlot& slot, float r, float g, float b, float a, bool premultiplied) {
    const ccColor3B& tint = getDisplayedColor();
    float alpha = skeleton->a * slot.a * a * float(getDisplayedOpacity()) / 255.0f;
    float factor = premultiplied ? alpha : 1.0f;
    return ccColor4B{toByte(skeleton->r * slot.r * r * float(tint.r) / 255.0f * factor),
                     toByte(skeleton->g * slot.g * g * float(tint.g) / 255.0f * factor),
                     toByte(skeleton->b * slot.b * b * float(tint.b) / 255.0f * factor), toByte(alpha)};
}

// Attachments in opaque white are drawn by the plain textured program:
// the same pixels, without the multiply by one.
void SkeletonAnimation::useProgramFor(bool whiteVertices) {
    CCGLProgram* program = getShaderProgram();
    if (whiteVertices) program = CCShaderCache::sharedShaderCache()->programForWhiteVertices(program);
    program->use();
    // Uniforms are written to the program in use, so use() has to come first.
    program->setUniformsForBuiltins();
}

// Must agree with the premultiplied flag given to vertexColor(): with colours that already contain
// alpha, a source factor of GL_SRC_ALPHA would apply it twice and darken soft edges.
void SkeletonAnimation::useBlendFor(CCTexture2D* texture) {
    if (texture->hasPremultipliedAlpha())
        ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        ccGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Creates what drawing needs on the first draw and keeps a shader program that was set earlier. If
// the batch can't be set up, its pointer is cleared and the next draw tries again.
bool SkeletonAnimation::prepareDrawing() {
    if (!getShaderProgram())
        setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    if (!quadBatch) {
        quadBatch = new CCTextureAtlas();
        if (!quadBatch->initWithTexture(nullptr, kInitialQuads)) CC_SAFE_RELEASE_NULL(quadBatch);
    }
    return getShaderProgram() && quadBatch;
}

// The pose changes as the animations play: the picture is each shown
// attachment where its vertices lie, in its slot's and the node's tint.
// Each attachment is a piece of its own, so that a breathing figure is
// drawn again where its moving attachments were and are, not over its
// whole pose.
void SkeletonAnimation::addToFrameSignature(engine::CCFrameSignature* signature) {
    signature->addValue(getDisplayedColor());
    signature->addValue(getDisplayedOpacity());
    const float tint[] = {skeleton->r, skeleton->g, skeleton->b, skeleton->a};
    signature->addValue(tint);
    // Called for the pieces it adds, not for its rectangle. The values that concern the whole
    // figure go in before the first piece starts.
    poseBounds(signature);
}

void SkeletonAnimation::draw() {
    if (!prepareDrawing()) return;
    CCTexture2D* batchTexture = nullptr;
    for (spSlot* slot : skeleton->getDrawOrder()) {
        if (!slot->attachment) continue;
        if (slot->attachment->getType() == spAttachmentType::Region) {
            drawRegion(*slot, &batchTexture);
        } else {
            // Regions waiting in the batch lie behind this mesh, so they have to be drawn before
            // it. Every type other than Region is taken for a skinned mesh, so a new attachment
            // type needs a case of its own.
            flushQuads(batchTexture);
            drawMesh(*slot, static_cast<const spSkinnedMeshAttachment&>(*slot->attachment));
        }
    }
    // The last run of regions has nothing after it to trigger a flush and would otherwise stay in
    // the batch.
    flushQuads(batchTexture);
}

// Only queues the region's quad; the drawing happens in flushQuads(). The caller's texture pointer
// records which texture the waiting quads belong to.
void SkeletonAnimation::drawRegion(const spSlot& slot, CCTexture2D** batchTexture) {
    const auto& region = static_cast<const spRegionAttachment&>(*slot.attachment);
    if (!region.region) return;
    CCTexture2D* texture = textureFor(region.region->page);
    if (!texture) return;
    // A batch is drawn with a single texture, so a change sends the waiting quads out first. For
    // the first region the pointer is still null and the flush does nothing.
    if (texture != *batchTexture) {
        flushQuads(*batchTexture);
        *batchTexture = texture;
    }
    float corners[8];
    region.computeWorldVertices(*slot.bone, corners);
    ccColor4B color = vertexColor(slot, region.r, region.g, region.b, region.a, texture->hasPremultipliedAlpha());
    // Our corners run bottom left, bottom right, top right, top left.
    auto corner = [&](int index) {
        return ccV3F_C4B_T2F{ccVertex3F{corners[index], corners[index + 1], 0}, color,
                             ccTex2F{region.uvs[index], region.uvs[index + 1]}};
    };
    // The quad wants top left, bottom left, top right, bottom right. Each corner takes two floats,
    // so those start at 6, 0, 4 and 2, and the texture coordinates use the same positions.
    ccV3F_C4B_T2F_Quad quad{corner(6), corner(0), corner(4), corner(2)};
    unsigned int count = quadBatch->getTotalQuads();
    // A full batch doubles, from 16 quads to 32 and so on. If it can't grow, this region is left
    // out of the frame.
    if (count == quadBatch->getCapacity() && !quadBatch->resizeCapacity(count * 2)) return;
    // Writing at the index just past the last quad appends it and raises the batch's total.
    quadBatch->updateQuad(&quad, count);
}

// Does nothing without a texture or waiting quads, so callers needn't check first.
void SkeletonAnimation::flushQuads(CCTexture2D* texture) {
    if (!texture || quadBatch->getTotalQuads() == 0) return;
    useProgramFor(quadBatch->quadsAreWhite());
    quadBatch->setTexture(texture);
    useBlendFor(texture);
    quadBatch->drawQuads();
    CC_INCREMENT_GL_DRAWS(1);
    // Emptying the batch lets the next run start at index 0; otherwise these quads would be drawn
    // again with it.
    quadBatch->removeAllQuads();
}

void SkeletonAnimation::drawMesh(const spSlot& slot, const spSkinnedMeshAttachment& mesh) {
    // The drawing below reads two texture coordinates per vertex from uvs, so a mesh whose uvs
    // don't match its regionUVs in number is skipped.
    if (!mesh.region || mesh.triangles.empty() || mesh.uvs.size() != mesh.regionUVs.size()) return;
    CCTexture2D* texture = textureFor(mesh.region->page);
    if (!texture) return;
    int count = mesh.getVertexCount();
    worldVertices.resize(size_t(count) * 2);
    // A skinned vertex can follow several bones, so this needs the whole skeleton where a region
    // needs only its slot's bone.
    mesh.computeWorldVertices(*skeleton, worldVertices.data());
    ccColor4B color = vertexColor(slot, mesh.r, mesh.g, mesh.b, mesh.a, texture->hasPremultipliedAlpha());
    useProgramFor(ccc4IsOpaqueWhite(color));
    std::vector<ccV3F_C4B_T2F> vertices(static_cast<size_t>(count));
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = ccV3F_C4B_T2F{ccVertex3F{worldVertices[i * 2], worldVertices[i * 2 + 1], 0}, color,
                                    ccTex2F{mesh.uvs[i * 2], mesh.uvs[i * 2 + 1]}};
    // Vertices come from client memory: no vertex array or buffer may be bound.
    ccGLBindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // With an element buffer bound, glDrawElements would read the index pointer as an offset into
    // that buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    ccGLBindTexture2D(texture->getName());
    useBlendFor(texture);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    const GLsizei stride = sizeof(ccV3F_C4B_T2F);
    // The three pointers lead into the local vertex array, which GL reads only at the draw call,
    // so the array must not be resized or freed before then.
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride, &vertices[0].vertices);
    // GL_TRUE scales the colour bytes to 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &vertices[0].colors);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride, &vertices[0].texCoords);
    // The count is of indices, not triangles: six indices draw two triangles. The indices are 16
    // bits wide, which limits a mesh to 65536 vertices.
    glDrawElements(GL_TRIANGLES, GLsizei(mesh.triangles.size()), GL_UNSIGNED_SHORT, mesh.triangles.data());
    CC_INCREMENT_GL_DRAWS(1);
}

// Returns the shared scratch array, so the result must be used before the next attachment is
// computed. The slot must have an attachment.
const std::vector<float>& SkeletonAnimation::attachmentVertices(const spSlot& slot) {
    if (slot.attachment->getType() == spAttachmentType::Region) {
        worldVertices.resize(8);
        static_cast<const spRegionAttachment&>(*slot.attachment).computeWorldVertices(*slot.bone, worldVertices.data());
    } else {
        const auto& mesh = static_cast<const spSkinnedMeshAttachment&>(*slot.attachment);
        worldVertices.resize(size_t(mesh.getVertexCount()) * 2);
        mesh.computeWorldVertices(*skeleton, worldVertices.data());
    }
    return worldVertices;
}

// Measures the pose in the node's own space and, when given a signature, also adds one piece per
// attachment. Both uses share the loop so that the pieces and the bounds come from the same
// vertices.
CCRect SkeletonAnimation::poseBounds(engine::CCFrameSignature* signature) {
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    for (spSlot* slot : skeleton->getDrawOrder()) {
        if (!slot->attachment) continue;
        const std::vector<float>& vertices = attachmentVertices(*slot);
        float left = FLT_MAX, bottom = FLT_MAX, right = -FLT_MAX, top = -FLT_MAX;
        for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
            left = std::min(left, vertices[i]), right = std::max(right, vertices[i]);
            bottom = std::min(bottom, vertices[i + 1]), top = std::max(top, vertices[i + 1]);
        }
        // An attachment without vertices leaves the inverted starting limits untouched, and they
        // would spoil the overall bounds.
        if (left > right) continue;
        minX = std::min(minX, left), maxX = std::max(maxX, right);
        minY = std::min(minY, bottom), maxY = std::max(maxY, top);
        if (!signature) continue;
        signature->startPiece();
        // The attachment is part of the piece, so swapping in another picture of the same shape
        // still changes the signature.
        signature->addValue(slot->attachment);
        const float slotTint[] = {slot->r, slot->g, slot->b, slot->a};
        signature->addValue(slotTint);
        signature->add(vertices.data(), vertices.size() * sizeof(float));
        signature->paintsOwnPiece(CCRect(left, bottom, right - left, top - bottom));
    }
    // No measured attachment means an empty rectangle at the origin. Otherwise x from -20 to 30
    // gives a left edge of -20 and a width of 50.
    if (minX > maxX) return CCRect(0, 0, 0, 0);
    return CCRect(minX, minY, maxX - minX, maxY - minY);
}

// The content size is zero, so the box has to come from the pose. Under a rotated node it is the
// upright box around the turned pose rectangle, which can be larger than the figure.
CCRect SkeletonAnimation::boundingBox() {
    return CCRectApplyAffineTransform(poseBounds(nullptr), nodeToParentTransform());
}

}  // namespace spine

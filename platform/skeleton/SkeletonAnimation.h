// The engine node of a skeletal animation: ships, small craft, crew figures,
// creatures, selectors and cinematic actors. It poses its own skeleton over
// shared skeleton data, plays animations on tracks, calls one event listener
// for the events they fire and draws its region attachments as texture-atlas
// quads and its meshes as triangles.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/CCNodeRGBA.h"
#include "engine/ccTypes.h"

namespace engine {
class CCTexture2D;
class CCTextureAtlas;
}  // namespace engine

namespace spine {

class spAnimationState;
class spAnimationStateData;
class spAtlas;
struct spAtlasPage;
class spAttachment;
class spBone;
class spSkeleton;
class spSkeletonData;
class spSkinnedMeshAttachment;
class spSlot;
struct spEvent;
struct spTrackEntry;

class SkeletonAnimation : public engine::CCNodeRGBA {
public:
    // Called with the track and the event, on the main thread, inside the
    // node's update.
    using EventListener = std::function<void(int trackIndex, spEvent* event)>;

    // Creation. Over shared data (not owned; it must outlive the node), or
    // reading the files itself (null when they cannot be read).
    static SkeletonAnimation* createWithData(spSkeletonData* skeletonData);
    static SkeletonAnimation* createWithFile(const char* skeletonPath, const char* atlasPath, float scale = 1);
    SkeletonAnimation();
    ~SkeletonAnimation() override;
    virtual bool initWithData(spSkeletonData* skeletonData);

    // Animations. A missing name is reported "Spine: Animation not found: %s"
    // and returns null; see spAnimationState for queueing and delays.
    spTrackEntry* setAnimation(int trackIndex, const char* name, bool loop);
    spTrackEntry* addAnimation(int trackIndex, const char* name, bool loop, float delay = 0);
    spTrackEntry* getCurrent(int trackIndex = 0);
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    // Fade times of this node's own mix data.
    bool setMix(const char* fromAnimation, const char* toAnimation, float duration);
    // Plays from now on over mix data shared by several nodes (not owned);
    // the running tracks are dropped.
    void setAnimationStateData(spAnimationStateData* stateData);
    void setEventListener(const EventListener& listener);

    // The skeleton: skins, set-up pose, bones and slots. Pose changes update
    // the world transform at once, so bone positions can be read right away.
    bool setSkin(const char* skinName);  // false and unchanged when the data has none of that name
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    bool setAttachment(const char* slotName, const char* attachmentName);
    spBone* findBone(const char* boneName) const;  // null when absent
    spSlot* findSlot(const char* slotName) const;  // null when absent
    spSkeleton* getSkeleton() const { return skeleton.get(); }
    spAnimationState* getState() const { return state.get(); }
    spSkeletonData* getSkeletonData() const { return skeletonData; }

    // Frame work and drawing.
    void update(float dt) override;
    void draw() override;
    void addToFrameSignature(engine::CCFrameSignature* signature) override;
    engine::CCRect boundingBox() override;  // of the drawn attachments, in the parent's space

    float timeScale = 1;

private:
    bool prepareDrawing();  // the program and the quad batch; false when GL cannot give them
    engine::CCTexture2D* textureFor(const spAtlasPage* page);
    engine::ccColor4B vertexColor(const spSlot& slot, float r, float g, float b, float a, bool premultiplied);
    void drawRegion(const spSlot& slot, engine::CCTexture2D** batchTexture);
    void drawMesh(const spSlot& slot, const spSkinnedMeshAttachment& mesh);
    void flushQuads(engine::CCTexture2D* texture);
    void useProgramFor(bool whiteVertices);
    void useBlendFor(engine::CCTexture2D* texture);
    // The world vertices (x, y pairs, in the node's own space) of the slot's
    // attachment, in the scratch buffer.
    const std::vector<float>& attachmentVertices(const spSlot& slot);
    // The bounds of the drawn attachments in the node's own space (empty
    // when none shows); with a signature, each one is added to it as a
    // piece with its own picture.
    engine::CCRect poseBounds(engine::CCFrameSignature* signature);

    spSkeletonData* skeletonData = nullptr;              // shared or ownedData; null before init
    std::unique_ptr<spAtlas> ownedAtlas;                 // read by createWithFile; null otherwise
    std::unique_ptr<spSkeletonData> ownedData;           // read by createWithFile; null otherwise
    std::unique_ptr<spSkeleton> skeleton;                // null before init
    std::unique_ptr<spAnimationStateData> ownStateData;  // this node's mixes
    std::unique_ptr<spAnimationState> state;             // over ownStateData or shared data
    EventListener eventListener;                         // empty when none
    engine::CCTextureAtlas* quadBatch = nullptr;         // owned; quads of one texture run; null before the first draw
    std::vector<std::pair<const spAtlasPage*, engine::CCTexture2D*>> pageTextures;  // retained
    std::vector<float> worldVertices;                                               // scratch for meshes
};

}  // namespace spine

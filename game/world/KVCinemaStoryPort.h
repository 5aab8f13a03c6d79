// What a cinematic's story rule (KVCinemaStories) does to the story and
// reads to decide: the story's own port (flags, pending blocks, story
// contacts, scores, draws) and the few doings of a scene beside it (the
// block it hands the block player, the zone its arrival picks, the
// influence an election shifts, the rewards a victory pays). The scene does
// them in the captain's save as it is built (KVCinemaSceneStory); the story
// check answers every way and records what each cinematic starts.
#pragma once

class KVStoryEventPort;
struct KVStoryContactSketch;

class KVCinemaStoryPort {
public:
    virtual ~KVCinemaStoryPort() = default;

    // The story's flags, blocks, contacts, scores and draws.
    virtual KVStoryEventPort& story() = 0;
    // The block player plays the block next, as the scene leaves.
    virtual void playBlockNext(int blockId) = 0;
    // The best zone, of a type other than the excluded one, of the region's
    // quadrant's faction in the region, drawn among the best; its _id.
    virtual int bestQuadrantZone(int regionId, int excludedZoneType) = 0;
    // The influence of every contact of the faction changes by the amount.
    virtual void shiftFactionInfluence(int factionId, int amount) = 0;
    // The story contact the scene brings, unless one already carries its
    // story id; its _id, or 0 (nothing written) when one does.
    virtual int bringStoryContact(const KVStoryContactSketch& sketch) = 0;
    // The rewards of the war the scene tells of (its score, its news, each
    // faction's standing), paid by the scene.
    virtual void payWarRewards() = 0;
};

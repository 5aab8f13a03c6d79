// The dialogue cinematics: a location-title scene whose lines depend on a
// few story flags of the save, with at most two overlay pairs (a speaker's
// picture at the right edge and the name under it) that narrator lines
// reveal. The addresses on the coalition plaza, the election, the vault
// break-in and the bounty hunters' scenes derive from it. Its subclasses
// stage their overlays at the first step (openingStep); the pictures they add
// are freed from the texture cache with the scene. Scenes whose effects pay
// or change the save claim them once (their story rules, KVCinemaStories),
// so that a scene played again (the same block due twice) does not pay
// twice.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/cinema/KVCinemaLocationTitle.h"
#include "game/world/KVCinemaStories.h"

namespace engine {
class CCLabelBMFont;
class CCSprite;
}  // namespace engine

class KVEDialog2Model;

class KVCinemaDialogueScene : public KVCinemaLocationTitle {
public:
    ~KVCinemaDialogueScene() override;

    // Step 0 also stages the overlays (openingStep); a scene whose first line
    // waits for the player (firstLineWaits) schedules none.
    void runCinematic() override;

    // The GameState type that records that a cinematic's effects were
    // applied: this base plus the cinematic's event id.
    static constexpr int kEffectsAppliedStateBase = KVCinemaStories::kEffectsAppliedStateBase;

    // The coalition's figures that the plaza addresses show, and where the
    // scenes are set.
    static const char* const kArbiterName;
    static const char* const kArbiterPicture;
    static const char* const kValtosName;  // the Ve Vuviri Syndicate's councilor
    static const char* const kValtosPicture;
    static const char* const kVidiveName;  // House Vidive's councilor
    static const char* const kVidivePicture;
    static const char* const kPlazaBackdrop;
    static const char* const kPlazaTitle;

protected:
    KVCinemaDialogueScene() = default;

    // What the scene stages beside the title at its first step.
    virtual void openingStep() {}
    virtual bool firstLineWaits() { return false; }

    // A line spoken from a picture of its own (kind 0): file and name.
    KVEDialog2Model* queuePictureLine(const std::string& text, const char* picture, const char* name, int font);
    // Queues the texts in order, each by the same speaker kind and font.
    void queueLines(std::initializer_list<const char*> texts, int crewFace, int font);

    // An overlay pair, hidden until its narrator lines: the picture at the
    // right edge (anchor (1, 0) at the scene's bottom right, z 20) and the
    // name (a councilor's or leader's at the lower right, the arbiter's and
    // the doctor's in the middle). fadeInAfter >= 0 also fades the name in
    // after that delay, and with pictureFadesIn the picture too.
    enum class OverlayCaption { Right, Middle };
    void addOverlayPair(int captionTag, const std::string& name, OverlayCaption at, int pictureTag, const char* picture,
                        float fadeInAfter = -1, bool pictureFadesIn = false);
    // The name of an overlay pair alone, fully transparent.
    engine::CCLabelBMFont* addOverlayCaption(const std::string& name, OverlayCaption at, int tag);
    // A picture added to the scene, fully transparent; freed with the scene.
    engine::CCSprite* addScenePicture(const char* file, const engine::CCPoint& anchor, const engine::CCPoint& position,
                                      int tag, int z);
    // A picture added to parent as it is; freed with the scene. Null when
    // the file cannot be read.
    engine::CCSprite* addPictureTo(engine::CCNode* parent, const char* file, const engine::CCPoint& anchor,
                                   const engine::CCPoint& position, int tag, int z);
    // The backdrop covering the scene under the tag; freed with the scene.
    void addTaggedBackdrop(const char* file, int tag);

private:
    static void fadeInLater(engine::CCNode* node, float delay);

    std::vector<std::string> m_pictures;  // files freed from the texture cache at the end
};

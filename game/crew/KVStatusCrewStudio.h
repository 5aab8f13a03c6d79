// The appearance studio of one crew member, laid over the crew detail: a
// new name (typed or random), sex, face, outfit (one matching set or upper
// part, lower part and gloves chosen separately), armband, hat and eyewear,
// a random look, and handing the outfit to the rest of the crew. The crew
// detail saves the looks and redraws the member's figure on each change.
#pragma once

#include <string>

#include "game/map/KVScreenArgs.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"
#include "ui/widgets/KVETextInputDelegate.h"

namespace engine {
class CCArray;
class CCMenu;
class CCNode;
}  // namespace engine

class KVEGameCharacterModel;
class KVRegionMap;
class KVStatusCrewDetailDelegate;

// Tags on the studio.
constexpr int kKVStudioNameTag = 501;
constexpr int kKVStudioRenameMenuTag = 502;
constexpr int kKVStudioRandomMenuTag = 503;

class KVStatusCrewStudio : public KVLayer, public KVMapGameActivity, public KVETextInputDelegate {
public:
    static KVStatusCrewStudio* create(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    // The registry's maker (KVScreenId::CrewStudio): the studio of the crew
    // detail asking (args.caller), for its member, reporting to it; null
    // without one.
    static engine::CCNode* make(const KVScreenArgs& args);
    virtual bool init(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    ~KVStatusCrewStudio() override;

    KVStatusCrewDetailDelegate* getDelegate() { return m_delegate; }
    void setDelegate(KVStatusCrewDetailDelegate* delegate) { m_delegate = delegate; }
    KVEGameCharacterModel* getCrewMember() { return m_member; }
    bool isMale() const { return m_male; }
    bool isPiecesMode() const { return m_piecesMode; }
    int getOutfitIndex() const { return m_outfitIndex; }
    int getLowerIndex() const { return m_lowerIndex; }
    int getGloves() const { return m_gloves; }
    int getFaceIndex() const { return m_faceIndex; }
    engine::CCArray* getFaces() { return m_faces; }
    engine::CCArray* getOutfits() { return m_outfits; }
    bool isRenaming() const { return m_renaming; }

    void notifyAppearanceChanged();
    void buildChoiceLists();
    // The controls (each a menu selector; arrows carry their piece number).
    void toggleGender(engine::CCObject* sender);
    void toggleOutfitLock(engine::CCObject* sender);
    void previousFace(engine::CCObject* sender);
    void nextFace(engine::CCObject* sender);
    void previousOutfit(engine::CCObject* sender);
    void nextOutfit(engine::CCObject* sender);
    void previousAccessory(engine::CCObject* sender);
    void nextAccessory(engine::CCObject* sender);
    void previousPiece(engine::CCObject* sender);
    void nextPiece(engine::CCObject* sender);
    void randomizeOutfit(engine::CCObject* sender);
    void randomizeName(engine::CCObject* sender);
    void offerUniforms(engine::CCObject* sender);
    void beginRename(engine::CCObject* sender);
    void applyName(const std::string& name);
    std::string currentName();

    // The on-screen keyboard.
    void onTextEntered(const std::string& text) override;
    std::string getCurrentText() override;
    void onKeyboardClosed() override;

    void onExit() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void onDialogResult(int dialogId, int result) override;

protected:
    KVStatusCrewStudio();

private:
    void buildControls();
    engine::CCMenu* arrowPair(engine::SEL_MenuHandler back, engine::SEL_MenuHandler next, int piece);
    engine::CCNode* choiceLabel(const char* frame, float x, float y);
    void showPieceControls(bool pieces);
    void stepFace(int delta);
    void stepOutfit(int delta);
    void stepAccessory(int piece, int delta);
    void stepPiece(int piece, int delta);
    int idAt(engine::CCArray* list, int index, int fallback) const;
    int indexOf(engine::CCArray* list, int id) const;
    void replaceRenameButton();

    KVStatusCrewDetailDelegate* m_delegate = nullptr;  // not retained
    KVEGameCharacterModel* m_member = nullptr;         // retained
    KVRegionMap* m_regionMap = nullptr;                // not retained
    bool m_male = true;
    bool m_piecesMode = false;
    int m_outfitIndex = 0;
    int m_lowerIndex = 0;
    int m_gloves = 1;
    int m_faceIndex = 0;
    engine::CCArray* m_faces = nullptr;    // retained
    engine::CCArray* m_outfits = nullptr;  // retained
    engine::CCNode* m_personGroup = nullptr;
    engine::CCNode* m_piecesGroup = nullptr;
    engine::CCNode* m_maleButton = nullptr;
    engine::CCNode* m_femaleButton = nullptr;
    engine::CCNode* m_outfitArrows = nullptr;
    engine::CCNode* m_outfitLabel = nullptr;
    engine::CCNode* m_upperArrows = nullptr;
    engine::CCNode* m_lowerArrows = nullptr;
    engine::CCNode* m_glovesArrows = nullptr;
    engine::CCNode* m_upperLabel = nullptr;
    engine::CCNode* m_lowerLabel = nullptr;
    engine::CCNode* m_glovesLabel = nullptr;
    engine::CCMenuItemSprite* m_lockButton = nullptr;
    bool m_renaming = false;
};

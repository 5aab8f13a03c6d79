// The process-wide table of sprite frames by name. Screens load sprite
// sheets (a property list naming each image of one texture) into it once,
// then ask for button images, icons, map tiles and animation frames by name.
// Frames stay until the director's purge drops the whole cache.
#pragma once

#include <deque>
#include <set>
#include <string>

#include "engine/CCObject.h"

namespace engine {

class CCDictionary;
class CCSpriteFrame;
class CCTexture2D;

class CCSpriteFrameCache : public CCObject {
public:
    // The single cache, made empty on first use; purge releases it.
    static CCSpriteFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();
    CCSpriteFrameCache();
    ~CCSpriteFrameCache() override;
    bool init();

    // Loading. A sheet is parsed once per spelling of its name; one whose
    // texture is missing, or that is malformed (a frame outside its texture,
    // a frame entry that is not a dictionary), adds nothing and may be tried
    // again. The first sheet that names a frame keeps it.
    void addSpriteFramesWithFile(const char* plist);
    void addSpriteFramesWithDictionary(CCDictionary* dictionary, CCTexture2D* texture);
    // A sheet loaded only when first needed: the first time a frame is asked
    // for that no loaded sheet has, the waiting sheets load in the order given
    // until one has it. Launch stays short of the pictures its first screen
    // never draws.
    void addSpriteFramesWithFileOnFirstUse(const char* plist);
    // Loads every sheet still waiting for its first use: a screen that may
    // show any of their frames loads them before its first frame, not in the
    // middle of play.
    void loadWaitingSheets();
    bool hasWaitingSheets() const { return !m_waitingFileNames.empty(); }

    // Queries. spriteFrameByName also follows aliases; hasSpriteFrame does not.
    CCSpriteFrame* spriteFrameByName(const char* name);
    // The frame asked for to be drawn: spriteFrameByName, with a name no
    // sheet holds reported as missing (CCMissingAsset).
    CCSpriteFrame* frameToDraw(const char* name);
    bool hasSpriteFrame(const char* name);
    // The frame when its sheet is loaded already, else null; loads nothing.
    CCSpriteFrame* loadedSpriteFrame(const char* name);

private:
    // False when the sheet is malformed (then nothing is added).
    bool addFrames(CCDictionary* dictionary, CCTexture2D* texture);
    // Loads waiting sheets until the name is a frame; false when none has it.
    bool loadWaitingSheetsFor(const char* name);

    CCDictionary* m_pSpriteFrames;               // owned: name -> retained frame
    CCDictionary* m_pSpriteFramesAliases;        // owned: alias -> CCString frame name
    std::set<std::string> m_loadedFileNames;     // sheet names already parsed, as spelled
    std::deque<std::string> m_waitingFileNames;  // sheets to load on first use, in order
};

}  // namespace engine

// The conversation box of the story: plays a list of dialogue lines one at a
// time, each with its speaker's portrait framed at the left or right edge
// (the name under it) and a text bubble pointing at the speaker. Earlier
// lines slide up and fade; four stay visible. A tap shows the next line, the
// skip button ends the conversation; when the lines run out the box tells
// its delegate and removes itself. The story block player creates it.
#pragma once

#include <string>

#include "engine/CCNode.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCObject;
class CCSprite;
}  // namespace engine

class KVEDialog2Model;
class KVEDialogBoxDelegate;
class KVEGameCharacterModel;
class KVMapShipSpriteBase;
class KVRegionMapBase;

// Tags of the box's own nodes and of a line entry's two children.
constexpr int kKVEDialogTapAreaTag = 4241;
constexpr int kKVEDialogSkipMenuTag = 9972;
constexpr int kKVEDialogEntryLabelTag = 1;
constexpr int kKVEDialogEntryBubbleTag = 2;

class KVEDialogBox : public engine::CCNode, public KWGInterfaceBuilder {
public:
    // Creation: shows the first line at once. Null when no line is left to
    // show (the delegate has then already been told the box finished).
    // Empty default strings mean no default speaker.
    static KVEDialogBox* create(engine::CCArray* lines, KVEDialogBoxDelegate* delegate, KVRegionMapBase* regionMap,
                                const std::string& defaultPortraitPath, const std::string& defaultName);
    using engine::CCNode::init;
    virtual bool init(engine::CCArray* lines, KVEDialogBoxDelegate* delegate, KVRegionMapBase* regionMap,
                      const std::string& defaultPortraitPath, const std::string& defaultName);
    ~KVEDialogBox() override;

    // Playing. Taps and the skip button do nothing during the first half
    // second (until enableTaps).
    void advance(engine::CCObject* sender);
    void skipAll(engine::CCObject* sender);
    void enableTaps();
    // Shows the next line and answers true, or finishes and answers false.
    bool showLine();

    // Fields. The array setters retain the new array and release the old.
    virtual engine::CCArray* getLines();
    virtual void setLines(engine::CCArray* lines);
    virtual engine::CCArray* getHistory();
    virtual void setHistory(engine::CCArray* history);
    virtual engine::CCLabelBMFont* getLeftNameLabel();
    virtual void setLeftNameLabel(engine::CCLabelBMFont* label);
    virtual engine::CCLabelBMFont* getRightNameLabel();
    virtual void setRightNameLabel(engine::CCLabelBMFont* label);
    virtual engine::CCLabelBMFont* getPageLabel();
    virtual void setPageLabel(engine::CCLabelBMFont* label);
    virtual int getPage();
    virtual void setPage(int page);
    virtual bool isTapEnabled();
    virtual void setTapEnabled(bool enabled);
    virtual std::string getDefaultPortraitPath();
    virtual void setDefaultPortraitPath(const std::string& path);
    virtual std::string getDefaultName();
    virtual void setDefaultName(const std::string& name);
    virtual KVEDialogBoxDelegate* getDelegate();
    virtual void setDelegate(KVEDialogBoxDelegate* delegate);
    virtual KVRegionMapBase* getRegionMap();
    virtual void setRegionMap(KVRegionMapBase* regionMap);
    virtual KVEGameCharacterModel* getDoctorSpeaker();
    virtual void setDoctorSpeaker(KVEGameCharacterModel* member);
    virtual KVEGameCharacterModel* getNegotiatorSpeaker();
    virtual void setNegotiatorSpeaker(KVEGameCharacterModel* member);
    virtual engine::CCNode* getRightGroup();
    virtual void setRightGroup(engine::CCNode* group);
    virtual engine::CCNode* getLeftGroup();
    virtual void setLeftGroup(engine::CCNode* group);
    virtual engine::CCSprite* getLeftPortrait();
    virtual void setLeftPortrait(engine::CCSprite* portrait);
    virtual engine::CCSprite* getRightPortrait();
    virtual void setRightPortrait(engine::CCSprite* portrait);
    virtual engine::CCSprite* getLeftBackdrop();
    virtual void setLeftBackdrop(engine::CCSprite* backdrop);
    virtual engine::CCSprite* getRightBackdrop();
    virtual void setRightBackdrop(engine::CCSprite* backdrop);
    virtual engine::CCSprite* getLeftFrame();
    virtual void setLeftFrame(engine::CCSprite* frame);
    virtual engine::CCSprite* getRightFrame();
    virtual void setRightFrame(engine::CCSprite* frame);
    virtual engine::CCSprite* getArrow();
    virtual void setArrow(engine::CCSprite* arrow);
    virtual engine::CCSprite* getBubbles();
    virtual void setBubbles(engine::CCSprite* bubbles);
    virtual int getBoxWidth();
    virtual void setBoxWidth(int width);
    virtual int getTextWidth();
    virtual void setTextWidth(int width);
    // The portrait scale (the node's own scale is CCNode's getScale).
    virtual double getPortraitScale();
    virtual void setPortraitScale(double scale);
    virtual bool isLastSpeakerRight();
    virtual void setLastSpeakerRight(bool right);

protected:
    KVEDialogBox() = default;

private:
    // Who speaks a line: found is false when the line's rule names a
    // contact or crew member that does not exist.
    struct Speaker;

    // Steps of init.
    void dropLinesForAbsentCrew();
    void buildSides(float width, float height);
    void buildTapArea(float width, float height);
    void buildSkipButton(float width);
    // Steps of showLine.
    Speaker findSpeaker(KVEDialog2Model* line);
    Speaker crewSpeaker(KVEGameCharacterModel* member);
    KVEGameCharacterModel* bestCrewAt(int skill);
    void placePortrait(const Speaker& speaker, float width, float height);
    void slideHistory();
    void finish();
    // "page/total" with the lines still to come.
    void updatePageLabel();
    // The player's ship; null without a region map.
    KVMapShipSpriteBase* shipSprite();

    engine::CCArray* m_lines = nullptr;                    // retained; lines to show, current first
    engine::CCArray* m_history = nullptr;                  // retained; entries on screen, newest first
    engine::CCLabelBMFont* m_leftNameLabel = nullptr;      // child of the left group
    engine::CCLabelBMFont* m_rightNameLabel = nullptr;     // child of the right group
    engine::CCLabelBMFont* m_pageLabel = nullptr;          // child of the box
    int m_page = 0;                                        // line shown, from 1
    bool m_tapEnabled = false;                             // taps and skip work
    std::string m_defaultPortraitPath;                     // image file; "" = no default speaker
    std::string m_defaultName;                             // default speaker's name
    KVEDialogBoxDelegate* m_delegate = nullptr;            // not retained; null = none
    KVRegionMapBase* m_regionMap = nullptr;                // not retained; null = none
    KVEGameCharacterModel* m_doctorSpeaker = nullptr;      // not retained; null = not chosen yet
    KVEGameCharacterModel* m_negotiatorSpeaker = nullptr;  // not retained; null = not chosen yet
    engine::CCNode* m_rightGroup = nullptr;                // child of the box
    engine::CCNode* m_leftGroup = nullptr;                 // child of the box
    engine::CCSprite* m_leftPortrait = nullptr;            // child of the left group; null = none
    engine::CCSprite* m_rightPortrait = nullptr;           // child of the right group; null = none
    engine::CCSprite* m_leftBackdrop = nullptr;            // child of the left group
    engine::CCSprite* m_rightBackdrop = nullptr;           // child of the right group
    engine::CCSprite* m_leftFrame = nullptr;               // child of the left group
    engine::CCSprite* m_rightFrame = nullptr;              // child of the right group
    engine::CCSprite* m_arrow = nullptr;                   // child of the box
    engine::CCSprite* m_bubbles = nullptr;                 // child of the box
    int m_boxWidth = 0;                                    // width of a portrait frame
    int m_textWidth = 0;                                   // wrap width of a line
    double m_scale = 1.0;                                  // scale of the portrait pictures
    bool m_lastSpeakerRight = false;                       // the last portrait went right
};

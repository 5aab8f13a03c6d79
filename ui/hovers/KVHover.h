// The popup of the whole game: a framed box of explanatory text that shows
// while a finger (or the mouse pointer) rests on a button, an icon, a stat or
// a row. Screens create plain ones with a title and a text and hand them to
// their KVXHoverLayer or to a menu item (CCMenuItem::attachHover); the
// late-binding hover kinds derive from it, fill their box from game data on
// the first show and use the row builders below to lay it out.
#pragma once

#include <string>

#include "engine/CCCaptioned.h"
#include "engine/CCGeometry.h"
#include "engine/CCNode.h"

namespace engine {
class CCLabelBMFont;
}

// Tags of the box's children, so that refresh code can find them.
constexpr int kKVHoverTitleTag = 2000;
constexpr int kKVHoverTextTag = 2001;
constexpr int kKVHoverCornerTag = 2002;
constexpr int kKVHoverFootnoteTag = 2003;

// How our value compares with the opponent's, as a comparison row shows it.
struct KVHoverComparison {
    const char* icon;    // sheet frame of the verdict icon
    const char* phrase;  // the verb phrase of the sentence
    const char* prefix;  // leads the sentence; "" for none
};

class KVHover : public engine::CCNode, public engine::CCCaptioned {
public:
    // Creation: hidden and unbuilt, anchored at its upper left; null when the
    // texts are refused. The box is built on the first setVisible(true).
    static KVHover* create(const std::string& title, const std::string& text, const std::string& cornerText,
                           int groupId, const std::string& footnote);
    virtual bool initWithTexts(const std::string& title, const std::string& text, const std::string& cornerText,
                               const std::string& footnote);

    // Its title: what the control it hangs on is called.
    std::string getCaption() const override { return m_title; }

    // Built flag and the spare node slots subclasses keep refreshable
    // children in (not retained; null = none).
    virtual bool isBuilt();
    virtual void setBuilt(bool built);
    virtual engine::CCNode* getNodeA();
    virtual void setNodeA(engine::CCNode* node);
    virtual engine::CCNode* getNodeB();
    virtual void setNodeB(engine::CCNode* node);
    virtual engine::CCNode* getNodeC();
    virtual void setNodeC(engine::CCNode* node);

    // Texts (copied in and out). Changes after the build are not drawn.
    virtual std::string getTitle();
    virtual void setTitle(const std::string& title);
    virtual std::string getText();
    virtual void setText(const std::string& text);
    virtual std::string getFootnote();
    virtual void setFootnote(const std::string& footnote);
    virtual std::string getCornerText();
    virtual void setCornerText(const std::string& cornerText);

    // The group that KVXHoverLayer::removeHoverGroup matches.
    virtual int getGroupId();
    virtual void setGroupId(int groupId);

    // Row builders for the content of the hover kinds. Each returns a node
    // anchored at its lower left whose content size is the row's size.
    // A text row with an optional icon; background index 9 is a header row.
    virtual engine::CCNode* addTextArea(const std::string& text, int tag, const std::string& font, int backgroundIndex,
                                        const std::string& iconFrame, float width);
    // A sentence comparing ours with theirs; format holds "%s" for the
    // prefix, then "%s" for the phrase.
    virtual engine::CCNode* addCompareRow(const std::string& format, int tag, const std::string& font,
                                          int backgroundIndex, const std::string& iconFrame, int ours, int theirs,
                                          float width, bool diceScale);
    // A bitmap-font label anchored at its lower left; wraps when width > 0.
    virtual engine::CCLabelBMFont* makeLabel(const std::string& text, int tag, const std::string& font, float width);
    // An icon (tagged tag + 1) with a one-line label (tagged tag) beside it.
    virtual engine::CCNode* addIconLabel(const std::string& text, int tag, const std::string& iconFrame,
                                         const engine::CCPoint& origin, bool white, float scale);
    // A node (width + 180) x 30 holding one progress bar.
    virtual engine::CCNode* addProgressRow(const std::string& text, int tag, const std::string& iconFrame, int style,
                                           float width, bool showNumbers, float current, float maximum);
    // Draws a bar into parent at origin, replacing the children tagged tag to
    // tag + 6; returns the title label.
    virtual engine::CCLabelBMFont* addProgressBar(const std::string& text, int tag, const std::string& iconFrame,
                                                  int style, engine::CCNode* parent, const engine::CCPoint& origin,
                                                  float width, float current, float maximum, bool showNumbers,
                                                  bool showHead);

    // Showing builds the box the first time.
    void setVisible(bool visible) override;

    // The verdict a comparison row draws: the dice scale (ship combat) or
    // the percent scale.
    static KVHoverComparison compare(int ours, int theirs, bool diceScale);

protected:
    KVHover();

private:
    void buildBox();

    bool m_built;             // the box exists
    engine::CCNode* m_nodeA;  // spare slots for subclasses; null = none
    engine::CCNode* m_nodeB;
    engine::CCNode* m_nodeC;
    std::string m_title;       // header line
    std::string m_text;        // body
    std::string m_footnote;    // blue line under the body; "" = none
    std::string m_cornerText;  // widens the header, never shown
    int m_groupId;             // removal group; -1 = none set
};

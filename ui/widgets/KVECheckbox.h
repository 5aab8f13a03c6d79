// A two-state image button with a caption: the option checkboxes of the
// options menu, the new-game setup and the list filters. In its single-line
// form each state's button carries a hover that explains the option; in the
// two-line form a description sits under the caption instead. The caller
// sets fonts, width, pictures, texts and hovers, then calls build; every
// tap toggles the state and runs the callback.
#pragma once

#include <string>

#include "engine/CCNode.h"

class KVHover;

namespace engine {
class CCArray;
class CCCallFunc;
class CCLabelBMFont;
class CCMenu;
class CCMenuItemSprite;
}  // namespace engine

class KVECheckbox : public engine::CCNode {
public:
    // Creation: an unbuilt checkbox carrying the tag; null on failure.
    static KVECheckbox* create(int tag);
    virtual bool init(int tag);
    ~KVECheckbox() override;

    // Builds the two buttons and the labels for the state; the hovers are
    // attached to hoverParent (usually the screen). Returns the state.
    virtual bool build(bool checked, engine::CCNode* hoverParent);

    // Settings read by build.
    virtual std::string getTitleFont();
    virtual void setTitleFont(const std::string& font);
    virtual std::string getDescriptionFont();
    virtual void setDescriptionFont(const std::string& font);
    // Pictures: prefix + "_checked_normal.png", "_checked_pressed.png",
    // "_unchecked_normal.png" and "_unchecked_pressed.png".
    virtual std::string getImagePrefix();
    virtual void setImagePrefix(const std::string& prefix);
    // Executed after every toggle (retained; null = none).
    virtual engine::CCCallFunc* getCallback();
    virtual void setCallback(engine::CCCallFunc* callback);
    virtual bool isChecked();
    virtual void setChecked(bool checked);
    virtual bool isTwoLine();
    virtual void setTwoLine(bool twoLine);
    // Labels wrap at width - 60.
    virtual int getWidth();
    virtual void setWidth(int width);
    // Four CCStrings: caption and description when checked, then when
    // unchecked. Not retained: read only while building.
    virtual engine::CCArray* getTexts();
    virtual void setTexts(engine::CCArray* texts);
    virtual engine::CCMenu* getUncheckedMenu();
    virtual void setUncheckedMenu(engine::CCMenu* menu);
    virtual engine::CCMenu* getCheckedMenu();
    virtual void setCheckedMenu(engine::CCMenu* menu);
    // A further object for the owner's use (not retained).
    virtual engine::CCObject* getSpare();
    virtual void setSpare(engine::CCObject* spare);
    // Hovers of the two buttons in the single-line form (not retained).
    virtual KVHover* getUncheckedHover();
    virtual void setUncheckedHover(KVHover* hover);
    virtual KVHover* getCheckedHover();
    virtual void setCheckedHover(KVHover* hover);

    // The action of both buttons: flips the state, shows the matching
    // button and runs the callback. The labels keep their built texts.
    virtual void toggle(engine::CCObject* sender);

    virtual engine::CCLabelBMFont* getTitleLabel();
    virtual void setTitleLabel(engine::CCLabelBMFont* label);
    virtual engine::CCLabelBMFont* getDescriptionLabel();
    virtual void setDescriptionLabel(engine::CCLabelBMFont* label);

protected:
    KVECheckbox();

private:
    engine::CCMenu* buildButton(const std::string& state, KVHover* hover, bool shown, engine::CCNode* hoverParent,
                                const std::string& caption);
    std::string text(unsigned int index);
    void keepOnOneLine(engine::CCLabelBMFont* label, const std::string& caption);
    engine::CCLabelBMFont* addLabel(const std::string& text, const std::string& font, const engine::CCPoint& at,
                                    const engine::CCPoint& anchor);

    std::string m_titleFont;                    // caption font
    std::string m_descriptionFont;              // second-line font
    std::string m_imagePrefix;                  // button picture prefix
    engine::CCCallFunc* m_callback;             // retained; null = none
    bool m_checked;                             // state
    bool m_twoLine;                             // caption + description, no hovers
    int m_width;                                // widget width
    engine::CCArray* m_texts;                   // not retained; null = none
    engine::CCMenu* m_uncheckedMenu;            // child; null before build
    engine::CCMenu* m_checkedMenu;              // child; null before build
    engine::CCObject* m_spare;                  // not retained; null = none
    KVHover* m_uncheckedHover;                  // not retained; null = none
    KVHover* m_checkedHover;                    // not retained; null = none
    engine::CCLabelBMFont* m_titleLabel;        // child; null before build
    engine::CCLabelBMFont* m_descriptionLabel;  // child; null unless two-line
};

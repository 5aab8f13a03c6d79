// A one-line caption that types itself: one character per step, with the
// next character and an underscore blinking in ahead of the typed part. When
// the text stands the cursor fades; unless told otherwise the caption fades
// too and the widget removes itself. Cinematics and combat announcements use
// it for their captions.
#pragma once

#include <string>

#include "engine/CCNode.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace engine {
class CCLabelBMFont;
}

class KWGTextWriterWidget : public engine::CCNode, public KWGInterfaceBuilder {
public:
    // Font kinds: 3 small blue, 28 the table title font, any other the modal
    // title font.
    static constexpr int kFontSmallBlue = 3;
    static constexpr int kFontTableTitle = 28;

    // Creation: autoreleased, or null. The size is not used.
    static KWGTextWriterWidget* create(const engine::CCSize& size, int fontKind);
    using engine::CCNode::init;
    virtual bool init(const engine::CCSize& size, int fontKind);

    // Properties: duration is the time to type a whole text (the step is
    // capped at 0.1 s); with removeWhenDone false the caption stays.
    virtual bool getFlag();
    virtual void setFlag(bool flag);
    virtual double getDuration();
    virtual void setDuration(double seconds);
    virtual bool getRemoveWhenDone();
    virtual void setRemoveWhenDone(bool remove);
    virtual std::string getText();
    virtual void setText(const std::string& text);
    // Bytes of the text shown.
    virtual int getRevealed();
    virtual void setRevealed(int revealed);
    virtual double getStepDelay();
    virtual void setStepDelay(double seconds);
    virtual engine::CCLabelBMFont* getTextLabel();
    virtual void setTextLabel(engine::CCLabelBMFont* label);
    virtual engine::CCLabelBMFont* getCursorLabel();
    virtual void setCursorLabel(engine::CCLabelBMFont* label);

    // Starts typing the text; a text still being typed is dropped.
    void writeText(const std::string& text);

protected:
    KWGTextWriterWidget() = default;

private:
    void typeNextCharacter();
    // The cursor shows what comes next and blinks once.
    void blinkCursor();
    void scheduleStep();
    void finish();
    engine::CCLabelBMFont* makeLabel(const char* font, int zOrder);

    bool m_flag = false;                              // true after init; kept for the owner
    double m_duration = 1.3;                          // seconds for a whole text
    bool m_removeWhenDone = true;                     // fade out and leave when typed
    std::string m_text;                               // empty before writeText
    int m_revealed = 0;                               // bytes shown
    double m_stepDelay = 0.16;                        // seconds per character
    engine::CCLabelBMFont* m_pTextLabel = nullptr;    // child: the typed part; null before init
    engine::CCLabelBMFont* m_pCursorLabel = nullptr;  // child: typed part, next character, "_"
};

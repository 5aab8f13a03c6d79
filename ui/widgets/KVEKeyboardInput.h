// The on-screen keyboard: a full-screen layer with a row of digits, three
// rows of letters in a lower- and an upper-case set, shift, delete, space,
// cancel and save, above a line showing the text typed so far. Screens open
// it over themselves to let the player type a name, a seed or a search term,
// and get the result through their KVETextInputDelegate. On a desktop the
// player can also type on the real keyboard. Pictures and fonts are left to
// a skin (KWGKeyboardInput is the game's).
#pragma once

#include <string>
#include <vector>

#include "engine/CCIMEDelegate.h"
#include "engine/CCLayer.h"
#include "ui/builder/KVEInterfaceBuilder.h"

namespace engine {
class CCLabelBMFont;
class CCMenuItemSprite;
class CCObject;
}  // namespace engine

class KVETextInputDelegate;

class KVEKeyboardInput : public engine::CCLayer, public KVEInterfaceBuilder, public engine::CCIMEDelegate {
public:
    // What the special keys do (their user object).
    enum SpecialKey { kKeyDelete = 1, kKeySpace = 2, kKeyShift = 3, kKeySave = 4, kKeyCancel = 5 };
    // Letter case for the next key.
    enum ShiftState { kShiftLower = 1, kShiftUpper = 2 };
    // Tags of the letter rows: lower case 100-102, upper case 200-202.
    static constexpr int kLowerRowTag = 100;
    // The note shown under the text when a key finds no room: "At most 25
    // characters."; hidden again by the next change of the text.
    static constexpr int kLengthNoteTag = 300;
    static constexpr int kUpperRowTag = 200;

    ~KVEKeyboardInput() override;
    bool init() override;

    // Skin: picture prefixes, the panel frame and the fonts (empty = none).
    virtual std::string getSystemKeyImage();
    virtual std::string getKeyImage();
    virtual std::string getPanelImage();
    virtual std::string getKeyFont();
    virtual std::string getTextFont();

    // Longest text in characters (not bytes); -1 or 0 = no limit.
    virtual int getMaxLength();
    virtual void setMaxLength(int maxLength);

    // Set-up by the screen that opens the keyboard (delegate not retained).
    virtual KVETextInputDelegate* getDelegate();
    virtual void setDelegate(KVETextInputDelegate* delegate);
    virtual void setText(const std::string& text);

    // State and parts.
    virtual int getShiftState();
    virtual void setShiftState(int shiftState);
    virtual engine::CCLabelBMFont* getTextLabel();
    virtual void setTextLabel(engine::CCLabelBMFont* label);
    virtual engine::CCMenuItemSprite* getShiftKey();
    virtual void setShiftKey(engine::CCMenuItemSprite* key);
    // The text typed so far (it lives in the text label).
    std::string currentText();

    // Key actions; the sender carries its key code or SpecialKey as a CCInteger.
    virtual void onKeyTapped(engine::CCObject* sender);
    virtual void onSpecialKeyTapped(engine::CCObject* sender);
    virtual void onBackdropTapped(engine::CCObject* sender);

    // Stage: the real keyboard types only while the layer is fully shown.
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;

    // The real keyboard: key codes from the key dispatcher (the keys on
    // screen, Backspace, Enter saves, Escape cancels), and text from the
    // text-input dispatch when the system keyboard is up.
    void keyPressed(int keyCode) override;
    void insertText(const char* text, int length) override;
    void deleteBackward() override;
    void keyboardDidShow(engine::CCIMEKeyboardNotificationInfo& info) override;
    void keyboardDidHide(engine::CCIMEKeyboardNotificationInfo& info) override;

    // The keyboard makes its labels itself: no body or title fonts.
    engine::CCLabelBMFont* bodyLabel(const std::string& text, int tag, float width) override;
    engine::CCLabelBMFont* bodyLabel(const std::string& text, int tag) override;
    engine::CCLabelBMFont* titleLabel(const std::string& text, int tag, float width) override;
    engine::CCLabelBMFont* titleLabel(const std::string& text, int tag) override;

protected:
    KVEKeyboardInput();

private:
    struct KeyRow;
    static const std::vector<KeyRow>& keyRows();

    // Building; false when a picture of the skin is missing.
    bool addBackdrop(const engine::CCSize& size);
    bool addKeyRow(const KeyRow& row, float centreX);
    engine::CCMenuItemSprite* characterKey(const char* caption, int code);
    engine::CCMenuItemSprite* specialKey(const char* caption, int kind);
    void addCaption(engine::CCMenuItemSprite* key, const char* caption, int tag, float x);

    // Typing, shared by the keys on screen and the real keyboard.
    void typeKeyCode(int code);
    void typeCharacter(char c);
    // Types one character given as its UTF-8 bytes.
    void typeCharacter(const std::string& utf8);
    // Whether c of a text event repeats the key typed this frame (and
    // forgets that key).
    bool isKeyEcho(char c);
    void rememberKeyEcho(char c);
    void pressSpecialKey(int kind);
    // Room for one more character; says where the text is typed when not.
    bool hasRoom();
    void showLengthNote(bool shown);
    void showCase(int shiftState);
    void close(bool save);

    int m_maxLength;                        // bytes; -1 = no limit
    KVETextInputDelegate* m_pDelegate;      // not retained; null = none
    int m_shiftState;                       // kShiftLower or kShiftUpper
    engine::CCLabelBMFont* m_pTextLabel;    // child; null before init
    engine::CCMenuItemSprite* m_pShiftKey;  // the lower-case row's shift; null before init
    bool m_systemKeyboardShown;             // typed text then comes as text, not key codes
    // The character a real key typed this frame: the same key's text event
    // that follows it is its echo, not a second character. 0 = none.
    char m_keyEcho = 0;
    unsigned int m_keyEchoFrame = 0;  // the frame it was typed in
};

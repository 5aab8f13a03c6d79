// The base layer of every game screen, below the game's own screen base
// (KVLayer): the protocol of one modal dialog at a time (an id, three
// results and one result hook), the back key and key presses, editing a
// bitmap-font label in place with a blinking cursor, and one attached
// vertical scroll view that the scroll keys move. It draws no dialog itself:
// the look of dialogs belongs to KVLayer.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCLayer.h"

namespace engine {
class CCEvent;
class CCLabelBMFont;
class CCTouch;
class CCObject;
namespace extension {
class CCScale9Sprite;
class CCScrollView;
}  // namespace extension
}  // namespace engine

class CCScrollViewHover;

// Tags of the two nodes an edit adds beside the edited label; screens remove
// them by these tags from the label's parent when they end an edit.
constexpr int kKVEEditFrameTag = 55721;
constexpr int kKVECursorLabelTag = 55722;

// Results a dialog hands to onDialogResult.
constexpr int kKVEDialogYes = 1;
constexpr int kKVEDialogNo = 2;
constexpr int kKVEDialogCancel = -1;

class KVELayer : public engine::CCLayer {
public:
    ~KVELayer() override;

    // Switches the touches of the whole application and this layer's keys.
    virtual void setInputEnabled(bool enabled);

    // Dialogs. The three images are button picture prefixes; an id of 0
    // opens nothing. A screen answers in onDialogResult, which it may also
    // call itself to route its own buttons through the same switch.
    virtual void showDialog(int id, const std::string& yesImage, const std::string& noImage,
                            const std::string& cancelImage, const std::string& title, const std::string& message,
                            const std::string& note, engine::CCNode* parent) = 0;
    virtual void onDialogResult(int dialogId, int result) = 0;
    virtual int getDialogId();
    virtual void setDialogId(int dialogId);
    virtual engine::CCLayer* getDialogNode();
    virtual void setDialogNode(engine::CCLayer* node);
    // Selectors of the dialog buttons: results 1, 2 and -1.
    virtual void onDialogYes(engine::CCObject* sender);
    virtual void onDialogNo(engine::CCObject* sender);
    virtual void onDialogCancel(engine::CCObject* sender);
    // Closes the open dialog without a result.
    virtual void closeDialog();

    // Keys: the back key cancels an open dialog; presses and releases edit
    // the text being typed and page the attached scroll view.
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void keyPressed(int keyCode) override;

    // A screen that takes touches one by one claims taps only: a passing
    // pointer goes on to the hover popups below.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    // Whether a result removes the dialog node (true by default).
    virtual bool isDialogAutoClose();
    virtual void setDialogAutoClose(bool autoClose);

    // The attached scroll view and whether it has been placed once.
    virtual bool isScrollViewAttached();
    virtual void setScrollViewAttached(bool attached);
    virtual CCScrollViewHover* getScrollView();
    virtual void setScrollView(CCScrollViewHover* scrollView);

    // Types the character of a key at position in the edited text and
    // redraws the label, its cursor and frame. Always answers 0.
    virtual int typeCharacter(int keyCode, int position);

    // The look of the edit highlight and cursor.
    virtual int editFramePadHeight();
    virtual int editFramePadWidth();
    virtual int cursorOffsetX();
    virtual const char* cursorText();

    // Typing limit in bytes; below 1 means none.
    virtual int getMaxTextLength();
    virtual void setMaxTextLength(int length);

    // Called after every edit; the text is in getEditText.
    virtual void onTextEdited();

    // Editing. beginTextEditByTag(-1) ends an edit (the frame and cursor
    // label stay for the screen to remove); another tag edits this layer's
    // child label with that tag.
    virtual bool beginTextEditByTag(int tag);
    virtual bool beginTextEdit(int tag, engine::CCLabelBMFont* label);
    virtual bool beginTextEdit(int tag, engine::CCLabelBMFont* label, const std::string& text);

    // Queries of the edit in progress.
    const std::string& getEditText() const { return m_editText; }
    bool isEditing() const { return m_editing; }
    int getEditTag() const { return m_editTag; }
    int getCursor() const { return m_cursor; }

    // Scroll views. attachScrollView wraps content in a new hover-proof
    // view at position, shows the top of the content and adds the view to
    // parent unless it is marked attached already; resetScrollView refits
    // the attached view in place; fitScrollView does either for an area
    // with margins, with this layer as parent.
    void attachScrollView(engine::CCNode* content, const engine::CCSize& viewSize, const engine::CCSize& contentSize,
                          const engine::CCPoint& position, engine::CCNode* parent);
    void resetScrollView(engine::CCNode* content, const engine::CCSize& viewSize, const engine::CCSize& contentSize,
                         const engine::CCPoint& position);
    void fitScrollView(engine::CCNode* content, const engine::CCSize& area, float verticalMargin,
                       float horizontalMargin);
    // Whether a view whose content runs from the top leaves some of it under
    // its foot (its offset is below 0): what the "more below" signs show by.
    static bool leavesMoreBelow(engine::extension::CCScrollView* view);

protected:
    KVELayer();

private:
    // The result steps shared by the three dialog buttons.
    void answerDialog(int result);
    // Back to no edit; the nodes of the edit stay in the tree.
    void resetEdit();
    // The label, cursor label and frame show editText.
    void redrawEdit();
    // Moves the attached scroll view for a scroll key.
    void scrollForKey(int keyCode);

    int m_dialogId = 0;                                        // 0 = no dialog
    engine::CCLayer* m_dialogNode = nullptr;                   // owned by its parent; null = none
    bool m_dialogAutoClose = true;                             // a result removes the dialog node
    bool m_scrollViewAttached = false;                         // the scroll view was placed once
    CCScrollViewHover* m_scrollView = nullptr;                 // owned by its parent; null = none
    int m_maxTextLength = -1;                                  // below 1 = no limit
    std::string m_editText;                                    // text being edited
    bool m_editing = false;                                    // a label is being edited
    int m_editTag = -1;                                        // caller's tag of the label; -1 = none
    int m_cursor = -1;                                         // insertion point in m_editText; -1 = none
    engine::CCLabelBMFont* m_editLabel = nullptr;              // not retained; null = none
    engine::CCLabelBMFont* m_cursorLabel = nullptr;            // owned by the label's parent; null = none
    engine::extension::CCScale9Sprite* m_editFrame = nullptr;  // owned by the label's parent; null = none
    bool m_shift = false;                                      // Shift held while editing
};

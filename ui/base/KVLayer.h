// The base of the game's screens (the region map, orbit and zone screens,
// services, status, combat, outcomes and menus derive from it, directly or
// through the list and command-list bases). It gives the screen layer base
// the game's modal dialog, mixes in the panel builder so a screen builds its
// widgets with `this`, and adds toasts, floating texts, the floating
// navigation bar at the bottom right, scene navigation (back, back to the
// map or orbit, the main menu), the compact-layout rule and frame
// animations.
#pragma once

#include <map>
#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCMenuItem.h"
#include "ui/base/KVELayer.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace engine {
class CCMenu;
class CCMenuItemSprite;
class CCSprite;
}  // namespace engine

class KVELinearLayer;

// Tags of the nodes the base places on the screen.
constexpr int kKVToastBackgroundTag = 9998;
constexpr int kKVToastTag = 9999;
constexpr int kKVNavBackgroundTag = 41500;
constexpr int kKVNavMenuTag = 41501;
// Children a caller puts into dialog content to change them later.
constexpr int kKVDialogMessageTag = 100;
constexpr int kKVDialogExtraTag = 101;

class KVLayer : public KVELayer, public KWGInterfaceBuilder {
public:
    // Makes the main menu layer for goToMainMenu; null when none.
    using MainMenuFactory = engine::CCNode* (*)();

    ~KVLayer() override;

    // The app shell registers how the main menu is made, once at start-up;
    // the UI kit itself never links the app shell.
    static void setMainMenuFactory(MainMenuFactory factory);
    static MainMenuFactory getMainMenuFactory();
    // Puts the main menu in the running scene's place, fading in over
    // seconds: the one way a game's screen leaves for the menu.
    static void showMainMenu(float seconds);

    // Dialogs: every non-empty button prefix gives its button; a tap outside
    // the panel, or the back key, cancels (-1).
    void showDialog(int id, const std::string& yesImage, const std::string& noImage, const std::string& cancelImage,
                    const std::string& title, const std::string& message, const std::string& note,
                    engine::CCNode* parent) override;
    // Empty here; screens override it to answer their dialogs.
    void onDialogResult(int dialogId, int result) override;
    void onDialogYes(engine::CCObject* sender) override;
    void onDialogNo(engine::CCObject* sender) override;
    void onDialogCancel(engine::CCObject* sender) override;
    int editFramePadWidth() override;

    // Margins kept free at the right and top edges for corner widgets.
    virtual int getRightMargin();
    virtual void setRightMargin(int margin);
    virtual int getTopMargin();
    virtual void setTopMargin(int margin);

    // The open dialog leaves a tap outside its panel to the screen beneath
    // instead of taking it as a cancel: for a notice beside buttons that
    // stay in use.
    void letTapsPastDialog();

    // A dialog around the caller's content, added to parent at z.
    virtual void showDialogWithContent(int id, const std::string& yesImage, const std::string& noImage,
                                       const std::string& cancelImage, KVELinearLayer* content, engine::CCNode* parent,
                                       int z);
    // The open dialog's label tagged 100 and node tagged 101; nothing
    // without a dialog.
    virtual void setDialogMessage(const std::string& text);
    virtual void setDialogExtraVisible(bool visible);
    // Size of the open dialog's frame.
    virtual engine::CCSize getDialogSize();
    virtual void setDialogSize(const engine::CCSize& size);

    // Transient texts: one floating text, or one toast at a time.
    virtual void showFloatingText(const std::string& text, engine::CCPoint position, const char* font);
    virtual void showToastAt(const std::string& text, engine::CCPoint position);
    virtual void showToast(const std::string& text);

    // The detail pane a compact screen put into the attached scroll view.
    virtual bool isCompactPaneAttached();
    virtual void setCompactPaneAttached(bool attached);
    virtual engine::CCLayer* getCompactPane();
    virtual void setCompactPane(engine::CCLayer* pane);

    // Screens override it to rebuild one of their sections.
    virtual void refreshSection(int section, int option);

    // The navigation button screens may enable or disable.
    virtual engine::CCMenuItemSprite* getNavButton();
    virtual void setNavButton(engine::CCMenuItemSprite* button);

    // A selector that does nothing: taps on a panel stop there.
    virtual void swallowTap(engine::CCObject* sender);

    // Layout rule: kind 15 and kind -1 screens switch to their compact form
    // below their own sizes.
    bool isCompactLayout(int kind);

    // Navigation. The ...WithTap forms are button selectors that play the tap.
    void goToMainMenu();
    void goToMainMenuWithTap(engine::CCObject* sender);
    void navigateBack(bool immediate);
    void navigateBackWithTap(engine::CCObject* sender);
    void navigateBackWithTapSlow(engine::CCObject* sender);
    void returnToRootScene(engine::CCObject* sender);
    void returnToOrbitScene(engine::CCObject* sender);
    void addMainMenuBackButton();

    // The floating navigation bar. hotkeyTexts maps shortcut option ids to
    // their keys' texts (a missing id gets an empty entry).
    void addFloatingNav(std::map<int, std::string>& hotkeyTexts, bool mapEnabled, bool backEnabled, bool orbitEnabled,
                        engine::SEL_MenuHandler statusSelector, engine::SEL_MenuHandler backSelector,
                        engine::SEL_MenuHandler orbitSelector);
    // Shrinks a row of buttons (a menu of this screen, its items aligned
    // horizontally with padding) from its left end until its last item ends
    // clear of the floating navigation box, on a screen too narrow for both
    // side by side.
    void keepLeftOfFloatingNav(engine::CCMenu* row, float padding);
    void hideFloatingNav();
    void showFloatingNav();
    void setNavButtonEnabled(bool enabled);

    // A sprite that waits, fades in, plays the frames prefix%02d.png after
    // the first, fades out and removes itself; the caller adds it.
    engine::CCSprite* makeFrameAnimation(const char* prefix, int firstFrame, int lastFrame, int loops, float frameDelay,
                                         float startDelay, float fadeTime);

protected:
    KVLayer();

private:
    // The geometry both dialog forms share.
    struct DialogLayout;
    // Steps shared by both dialog forms: a new dialog node with its cancel
    // area, text, frame, panel blocker and buttons, in that order.
    void buildDialog(int id, const std::string& yesImage, const std::string& noImage, const std::string& cancelImage,
                     const char* cancelAreaImage, engine::CCNode* text, const DialogLayout& layout);
    // A menu of one image stretched over size, at position, answering
    // selector; an image not drawn only catches taps.
    engine::CCNode* areaMenu(const char* frameName, const engine::CCSize& size, const engine::CCPoint& position,
                             engine::SEL_MenuHandler selector, int priority, bool drawn);
    // One nav button with its hover attached to this layer.
    engine::CCMenuItemSprite* navItem(const char* prefix, engine::SEL_MenuHandler selector, bool enabled,
                                      const std::string& title, const std::string& text, const std::string& corner);
    // The open dialog's node with the tag, directly in the dialog or in the
    // content it holds; null when there is none.
    engine::CCNode* dialogPart(int tag);
    // Shows or hides the nav bar and the credit tray.
    void setFloatingNavVisible(bool visible);

    int m_rightMargin = 100;                          // kept free at the right edge
    int m_topMargin = 30;                             // kept free at the top edge
    engine::CCSize m_dialogSize;                      // open dialog's frame; (0, 0) before one
    bool m_compactPaneAttached = false;               // the compact pane was attached once
    engine::CCLayer* m_compactPane = nullptr;         // not retained; null = none
    engine::CCMenuItemSprite* m_navButton = nullptr;  // owned by the nav menu; null = none
};

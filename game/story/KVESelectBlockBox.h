// The choice screen of a story block group played as a choice: one button
// per eligible member block, labelled with its name, around a "< CHOOSE >"
// caption. A tap, or the letter key shown by the choice's place (A for the
// first, B for the second...), hands the block back to the block player and
// pops the box. The box tests nothing: the player built the list.
#pragma once

#include <string>

#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCObject;
}  // namespace engine
class KVESelectBlockBoxDelegate;

class KVESelectBlockBox : public KVLayer, public KVMapGameActivity {
public:
    // The tag of the plate under the "< CHOOSE >" caption.
    static constexpr int kPlateTag = 4401;
    // The tag of the prompt written on the plate.
    static constexpr int kPromptTag = 4402;

    // Creation: blocks are the KVEBlock2Model choices in order;
    // relaunchBlockId is the group's own block, queued again after a
    // dialogue choice when relaunch is set. The creator sets the delegate.
    static KVESelectBlockBox* create(engine::CCArray* blocks, int relaunchBlockId, bool relaunch);
    using KVLayer::init;
    virtual bool init(engine::CCArray* blocks, int relaunchBlockId, bool relaunch);
    ~KVESelectBlockBox() override;

    virtual engine::CCArray* getBlocks() { return m_blocks; }
    virtual KVESelectBlockBoxDelegate* getDelegate() { return m_delegate; }
    virtual void setDelegate(KVESelectBlockBoxDelegate* delegate) { m_delegate = delegate; }
    virtual int getRelaunchBlockId() { return m_relaunchBlockId; }
    virtual bool isRelaunch() { return m_relaunch; }
    // The question the choices answer, written on the plate under the
    // caption (the group's description); an empty text leaves it bare.
    void setPrompt(const std::string& prompt);

    // Hands the choice at index to the delegate; only the first choice
    // counts (the box is leaving once one is made).
    void chooseBlock(int index);
    void choiceTapped(engine::CCObject* sender);
    bool hasChosen() const { return m_chosen; }

    void keyReleased(int keyCode) override;
    void keyBackClicked() override {}
    void onDialogResult(int, int) override {}

private:
    void buildScreen();
    void addChoice(int index, float width, bool compact);

    engine::CCArray* m_blocks = nullptr;              // retained choices
    KVESelectBlockBoxDelegate* m_delegate = nullptr;  // not retained; null = none
    int m_relaunchBlockId = -1;                       // the group's block
    bool m_relaunch = false;                          // group's relaunch column is 1
    bool m_chosen = false;                            // a choice was handed back
};

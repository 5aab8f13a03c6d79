// What the story selection box tells the story block player: which story
// block the player chose (tapped, or keys 65 to 70 for the first six), and,
// for the player's own bookkeeping, that a selection box has closed.
#pragma once

class KVESelectBlockBoxDelegate {
public:
    virtual ~KVESelectBlockBoxDelegate();

    // The selection box does not call it; the player clears its busy flag.
    virtual void selectBlockBoxClosed() = 0;
    // The chosen block; a dialogue block chosen with a follow-up is
    // followed by a second call with the follow-up block's id.
    virtual void blockSelected(int blockId) = 0;

protected:
    KVESelectBlockBoxDelegate() = default;
};

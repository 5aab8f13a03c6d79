// The half-screen list of the new-game wizard's map preview: the searchable
// list of a galaxy's systems and zones beside its preview pane
// (KVWorldListMapPreview derives from it). It has the shared half-table's
// layout, drop-downs, remembered choices, search box, keyboard search and
// keys; the preview does its own search. The list has no row action
// commands (1 and 4 do nothing), shows nothing in place of a missing pane
// and types at most 25 characters in place.
#pragma once

#include "ui/lists/KVLayerHalfTableBase.h"

class KVLayerHalfTableNewGame : public KVLayerHalfTableBase {
public:
    ~KVLayerHalfTableNewGame() override;

protected:
    KVLayerHalfTableNewGame();
};

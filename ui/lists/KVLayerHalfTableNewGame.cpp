#include "ui/lists/KVLayerHalfTableNewGame.h"

// The preview's search term is a system or zone name, shorter than the
// game lists' terms; its search button carries no hover text.
KVLayerHalfTableNewGame::KVLayerHalfTableNewGame() {
    setMaxTextLength(25);
    setSearchPrompt("");
}

KVLayerHalfTableNewGame::~KVLayerHalfTableNewGame() = default;

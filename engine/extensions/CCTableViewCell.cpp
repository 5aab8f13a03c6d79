/*
 * Creates cells that are handed out autoreleased; if init fails, the cell is deleted and null
 * returned.
 */
#include "engine/extensions/CCTableViewCell.h"

namespace engine {
namespace extension {

CCTableViewCell* CCTableViewCell::create() {
    auto* cell = new CCTableViewCell();
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

}  // namespace extension
}  // namespace engine

/*
 * Builds a log row in memory, stamps it with the turn held in the game data and inserts it through
 * the region map's game database. Callers supply the text and type, and the class adds the turn.
 */
#include "game/world/KVGalaxyNews.h"

#include <cstdarg>

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVERegionModel.h"
#include "models/KVESystemLogModel.h"
#include "models/RowText.h"
#include "models/KVXGameDataModel.h"

int KVGalaxyNews::now() {
    return map.getGameData()->getTurn();
}

void KVGalaxyNews::write(const std::string& text, int entryType, int regionId, int gameContactId) {
    KVESystemLogModel* entry = KVESystemLogModel::create();
    entry->setGameTurn(now());
    entry->setLogEntry(text);
    entry->setEntryTypeId(entryType);
    entry->setRegionId(regionId);
    entry->setCharacterKnows(0);
    entry->setGameContactId(gameContactId);
    map.getGameDb()->insertSystemLog(entry);
}

void KVGalaxyNews::writeCaptainsLog(const std::string& text, int entryType) {
    KVERegionModel* region = map.getCurrentRegion();
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    entry->setGameTurn(now());
    entry->setLogEntry(text);
    entry->setEntryTypeId(entryType);
    // With no region on screen, the game data's own region id is stored, so the line still has a
    // place.
    entry->setRegionId(region != nullptr ? region->getId() : map.getGameData()->getRegionId());
    map.getGameDb()->insertCaptainsLog(entry);
}

std::string KVGalaxyNews::format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    // The list is consumed between va_start and va_end, and the finished text is an owned string,
    // so it outlives the arguments.
    std::string text = rowFormatList(pattern, args);
    va_end(args);
    return text;
}

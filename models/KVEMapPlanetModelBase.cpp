#include "models/KVEMapPlanetModelBase.h"

#define KVE_ROW_CLASS KVEMapPlanetModelBase
#define KVE_ROW_COLUMNS "models/columns/KVEMapPlanetColumns.h"
#include "models/RowColumnsDefine.inc"

namespace {

// Compared byte for byte: any other case or spacing shows the stored name.
const char* const kRenamedPlanet = "Kelvar";
const char* const kShownName = "Kelvar Prime";

}  // namespace

std::string KVEMapPlanetModelBase::displayedName(const std::string& storedName) {
    return storedName == kRenamedPlanet ? std::string(kShownName) : storedName;
}

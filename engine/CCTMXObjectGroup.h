// A named group of objects from a tile-map file: markers and areas the game's
// maps place (each object a dictionary of string values such as "name", "x",
// "y", "width", "height"), the group's offset and its properties. The map
// reader builds them and the tile map keeps them for the screens.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {

class CCArray;
class CCDictionary;

class CCTMXObjectGroup : public CCObject {
public:
    CCTMXObjectGroup();
    ~CCTMXObjectGroup() override;

    // Offset in pixels.
    virtual const CCPoint& getPositionOffset();
    virtual void setPositionOffset(const CCPoint& offset);
    // The group's properties (strings); the setter retains.
    virtual CCDictionary* getProperties();
    virtual void setProperties(CCDictionary* properties);
    // The objects, one dictionary each, in file order; the setter retains.
    virtual CCArray* getObjects();
    virtual void setObjects(CCArray* objects);

    const std::string& getGroupName() const { return m_sGroupName; }
    void setGroupName(const std::string& name) { m_sGroupName = name; }

private:
    CCPoint m_tPositionOffset;    // pixels
    CCDictionary* m_pProperties;  // owned; never null after construction
    CCArray* m_pObjects;          // retained; never null after construction
    std::string m_sGroupName;     // empty = unnamed
};

}  // namespace engine

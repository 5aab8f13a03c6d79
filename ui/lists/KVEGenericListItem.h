// One line of an explanation list: an integer, the line's text and the file
// name of its icon. The effect lists of the rules kit return arrays of these,
// and the item list hover draws them as icon-and-text lines.
#pragma once

#include <string>

#include "engine/CCObject.h"

class KVEGenericListItem : public engine::CCObject {
public:
    // Creation: an autoreleased item holding exactly the three values.
    static KVEGenericListItem* create(int type, const std::string& text, const std::string& imageName);
    // Resets the integer to 0 and both texts to empty.
    virtual bool init();

    virtual int getType() const;
    virtual void setType(int type);
    virtual std::string getText() const;
    virtual void setText(const std::string& text);
    virtual std::string getImageName() const;
    virtual void setImageName(const std::string& imageName);

protected:
    KVEGenericListItem() = default;

private:
    int m_type = 0;           // the caller's number
    std::string m_text;       // the line
    std::string m_imageName;  // icon file; "" = none
};

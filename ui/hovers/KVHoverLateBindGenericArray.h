// A hover with a title, a subtitle, a text and a list of icon rows, given as
// an array of list items: a conflict's or a rumor's effects, intel records.
// Built once, on its first show; it keeps its items alive while it exists.
#pragma once

#include <string>

#include "ui/hovers/KVHoverLateBind.h"

namespace engine {
class CCArray;
}

class KVHoverLateBindGenericArray : public KVHoverLateBind {
public:
    // Creation: hidden, unbuilt, anchored at its upper left; null on failure.
    // items holds KVEGenericListItems (anything else adds no row).
    static KVHoverLateBindGenericArray* create(engine::CCArray* items, const std::string& title,
                                               const std::string& subtitle, const std::string& text, int groupId);
    ~KVHoverLateBindGenericArray() override;

    // The rows (retained).
    virtual engine::CCArray* getItems();
    virtual void setItems(engine::CCArray* items);
    // The line under the title and the text under it; "" = none.
    virtual std::string getSubtitle();
    virtual void setSubtitle(const std::string& subtitle);
    virtual std::string getBodyText();
    virtual void setBodyText(const std::string& text);

    // Showing builds the box the first time; later shows re-anchor it.
    void setVisible(bool visible) override;

protected:
    KVHoverLateBindGenericArray() = default;

private:
    void buildBox();

    engine::CCArray* m_items = nullptr;  // retained; null = none
    std::string m_subtitle;
    std::string m_bodyText;
};

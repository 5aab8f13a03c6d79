// Something that names in words what a control stands for: a hover popup
// names the button it hangs on, and a layer of hovers the nodes it shows
// them for. Scripted runs find controls by these captions.
#pragma once

#include <string>
#include <vector>

namespace engine {

class CCNode;

class CCCaptioned {
public:
    virtual ~CCCaptioned() = default;
    virtual std::string getCaption() const = 0;
};

class CCCaptionIndex {
public:
    virtual ~CCCaptionIndex() = default;
    // Appends the nodes whose caption is the text, in registration order.
    virtual void collectCaptioned(const std::string& caption, std::vector<CCNode*>& nodes) = 0;
};

}  // namespace engine

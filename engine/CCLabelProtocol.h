// The text interface of labels: the bitmap-font label and the atlas label
// answer it, so menus and widgets can set and read a label's text without
// knowing its kind.
#pragma once

namespace engine {

class CCLabelProtocol {
public:
    virtual ~CCLabelProtocol() = default;
    virtual void setString(const char* text) = 0;
    virtual const char* getString() = 0;
};

}  // namespace engine

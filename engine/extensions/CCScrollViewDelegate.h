// What a scroll view tells its owner: the content moved or was zoomed. The
// table view listens to its own scroll view through this face, and list
// screens implement it (through the table delegate) to follow scrolling.
#pragma once

namespace engine {
namespace extension {

class CCScrollView;

class CCScrollViewDelegate {
public:
    virtual ~CCScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(CCScrollView*) {}
    virtual void scrollViewDidZoom(CCScrollView*) {}
};

}  // namespace extension
}  // namespace engine

/*
 * Records a requested address, then passes it to LinkOpener; a refused address stays recorded too.
 */
#include "platform/device/WebView.h"

#include "platform/device/LinkOpener.h"

namespace platform {

void WebView::loadUrl(const std::string& address) {
    lastUrl_ = address;
    LinkOpener::open(address);
}

}  // namespace platform

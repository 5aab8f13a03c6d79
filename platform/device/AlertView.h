// A platform alert with a title, a message and one button: a message box
// over the game's window, or only a log line when there is no window to
// hold it (headless runs). AppController's Game Center answers use it.
#pragma once

#include <string>

namespace platform {

class AlertView {
public:
    AlertView(std::string title, std::string message, std::string button);
    void show() const;

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::string& button() const { return button_; }

private:
    std::string title_;
    std::string message_;
    std::string button_;
};

}  // namespace platform

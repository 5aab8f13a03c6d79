/*
 * Forks an Xvfb child and learns its display through a pipe: the child writes the number and a
 * newline, and the parent blocks until it has read them before it sets DISPLAY. The destructor
 * stops the child and reaps it, then restores the variable.
 */
#include "VirtualDisplay.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

VirtualDisplay::VirtualDisplay(int width, int height, bool sharedMemory) : savedDisplay_("DISPLAY") {
    int fds[2];
    if (pipe(fds) != 0) {
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string displayFd = std::to_string(fds[1]);
    server_ = fork();
    if (server_ == 0) {
        close(fds[0]);
        // Xvfb writes the display it took to the descriptor and keeps serving.
        std::vector<const char*> arguments = {"Xvfb", "-displayfd",   displayFd.c_str(), "-screen",
                                              "0",    screen.c_str(), "-nolisten",       "tcp"};
        if (!sharedMemory) {
            arguments.push_back("-extension");
            arguments.push_back("MIT-SHM");
        }
        arguments.push_back(nullptr);
        execvp("Xvfb", const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    // The parent's copy of the write end has to go before reading: if Xvfb cannot be executed,
    // read() then reports end of file instead of blocking, and name_ stays empty.
    close(fds[1]);
    std::string number;
    char c = 0;
    while (server_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (!number.empty()) {
        name_ = ":" + number;
        savedDisplay_.set(name_);
    }
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ > 0) {
        kill(server_, SIGTERM);
        int status = 0;
        waitpid(server_, &status, 0);
    }
    savedDisplay_.restore();
}

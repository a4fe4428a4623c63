// A private X server for tests and benchmarks that open a real window: Xvfb on a display
// number it picks itself, so runs side by side never meet. Not running when Xvfb is not
// installed or does not come up.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

class XvfbDisplay {
public:
    // `screen` is the screen's size and depth, as Xvfb takes it ("1280x720x24").
    explicit XvfbDisplay(const std::string& screen = "1024x768x24") {
        int channel[2];
        if (pipe(channel) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(channel[0]);
            const std::string fd = std::to_string(channel[1]);
            if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(127);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(channel[1]);
        if (pid_ > 0) name_ = ReadDisplayNumber(channel[0]);
        close(channel[0]);
        if (name_.empty()) Stop();
    }
    ~XvfbDisplay() { Stop(); }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool running() const { return !name_.empty(); }
    const std::string& name() const { return name_; }  // ":N"

private:
    // Xvfb writes the number once it accepts connections.
    static std::string ReadDisplayNumber(int fd) {
        std::string digits;
        pollfd wait{fd, POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 10000) == 1 && read(fd, &c, 1) == 1 && c != '\n') digits += c;
        return c == '\n' && !digits.empty() ? ":" + digits : "";
    }
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        name_.clear();
    }
    pid_t pid_ = -1;
    std::string name_;
};

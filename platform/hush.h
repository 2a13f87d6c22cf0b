// While SDL tries its drivers in turn, the system's libraries complain at length about each one
// that is not there. A Hush keeps that off standard error, so that our one line about it can be
// found.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace tamblo {

class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    const int saved_ = dup(STDERR_FILENO);
};

}  // namespace tamblo

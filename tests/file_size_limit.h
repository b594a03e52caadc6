#pragma once
// A full disk for the tests of atomic saves.

#include <csignal>
#include <sys/resource.h>

namespace zen::test {

// While it lives, files of this process cannot grow past `bytes` (as on a full
// disk); writes beyond fail instead of raising SIGXFSZ.
struct FileSizeLimit {
    rlimit old{};
    void (*oldHandler)(int);
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
};

} // namespace zen::test

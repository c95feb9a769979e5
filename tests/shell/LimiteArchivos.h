#pragma once
// While it lives, no file of this process can grow past `bytes`: the kernel refuses the write
// (EFBIG) as it would on a full disk, and it does so for root as well.
#include <csignal>
#include <sys/resource.h>

struct LimiteArchivos {
    rlimit antes{};
    void (*senalAntes)(int) = nullptr;
    explicit LimiteArchivos(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &antes);
        senalAntes = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit r = antes;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteArchivos()
    {
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, senalAntes);
    }
    LimiteArchivos(const LimiteArchivos &) = delete;
    LimiteArchivos &operator=(const LimiteArchivos &) = delete;
};

// Folders and files that the game cannot use, even when the tests run as root.
#pragma once

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace tamblo {

// While it lives, this thread obeys the permissions of files, as a user's game does. Root would
// read and write anything.
class ObeyingPermissions {
public:
    ObeyingPermissions() {
        syscall(SYS_capget, &header_, before_);
        __user_cap_data_struct obeying[2] = {before_[0], before_[1]};
        obeying[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &header_, obeying);
    }
    ObeyingPermissions(const ObeyingPermissions&) = delete;
    ObeyingPermissions& operator=(const ObeyingPermissions&) = delete;
    ~ObeyingPermissions() { syscall(SYS_capset, &header_, before_); }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before_[2]{};
};

// While it lives, no file of this process can grow beyond a few bytes, as if the disk were full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit tiny{100, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before_{};
};

// A disk of a few kilobytes over a folder, for as long as it lives. Only root can make one.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directories(folder);
        mounted_ = mount("tamblo-test", folder.c_str(), "tmpfs", 0, "size=16k") == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_) umount(folder_.c_str());
    }

    bool isMounted() const { return mounted_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace tamblo

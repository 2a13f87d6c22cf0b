// Folders and files that the game cannot use, even when the tests run as root.
#pragma once

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/temporary_folder.h"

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

// A folder that this thread cannot write in, for as long as it lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(
            folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() { std::filesystem::permissions(folder_, std::filesystem::perms::owner_all); }

private:
    std::filesystem::path folder_;
    ObeyingPermissions obeying_;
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
    // Whether one can be made here, asked before a test acts, so that one that cannot be made skips
    // the test rather than failing it halfway.
    static bool canBeMade() {
        const TemporaryFolder trial;
        return SmallDisk(trial.path()).isMounted();
    }

    explicit SmallDisk(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directories(folder);
        mounted_ = mount("tamblo-test", folder.c_str(), "tmpfs", 0, "size=16k") == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    // Detached rather than unmounted, since the game may still hold a file on it: a disk left
    // mounted would keep its folder, and the run's, in the temporary folder for good.
    ~SmallDisk() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }

    bool isMounted() const { return mounted_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

// Fills the disk that holds the folder, such as a small one, with a file for as long as it lives.
class FilledDisk {
public:
    explicit FilledDisk(const std::filesystem::path& folder) : filler_(folder / "filler") {
        const std::string block(4096, 'f');
        std::ofstream filler(filler_, std::ios::binary);
        for (int blocks = 0; blocks < kMostBlocks && filler.write(block.data(), block.size());
             ++blocks)
            filler.flush();
    }
    FilledDisk(const FilledDisk&) = delete;
    FilledDisk& operator=(const FilledDisk&) = delete;
    ~FilledDisk() { std::filesystem::remove(filler_); }

private:
    // Far more than a small disk holds.
    static constexpr int kMostBlocks = 1024;
    std::filesystem::path filler_;
};

#if defined(__x86_64__)
constexpr std::uint32_t kThisArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kThisArchitecture = AUDIT_ARCH_AARCH64;
#endif

// Runs `work` on a thread of its own whose files behave as on many network shares: they know no
// renaming that leaves an existing name alone ("Invalid argument"), and no second name for a file
// ("Operation not permitted"). Gives false where no such thread can be made here.
inline bool onAShareWithoutLinks(const std::function<void()>& work) {
#ifdef __NR_link
    constexpr std::uint32_t kLink = __NR_link;
#else
    constexpr std::uint32_t kLink = __NR_linkat;
#endif
    constexpr std::uint32_t kFlagsOfRenaming = offsetof(seccomp_data, args) + 4 * sizeof(__u64);
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kThisArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kLink, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 2, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
        // The low half of the flags, on a little-endian machine.
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlagsOfRenaming),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, RENAME_NOREPLACE, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    bool made = false;
    // The filter goes with the thread, and the rest of the process is left as it was.
    std::thread([&] {
        made = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
               syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
        if (made) work();
    }).join();
    return made;
}

}  // namespace tamblo

#pragma once
// Files without write permission, as on a read-only share. Root writes them anyway, so for root the
// calling thread also gives up the capability that overrides file permissions, until the end of the
// scope (the files are opened on this thread).
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace testy {

class BezPrawaZapisu {
public:
    explicit BezPrawaZapisu(std::vector<std::filesystem::path> sciezki) : sciezki_(std::move(sciezki)) {
        for (const auto& p : sciezki_)
            std::filesystem::permissions(p, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
        if (::geteuid() != 0) return;
        naglowek_.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &naglowek_, dane_) != 0) return;
        __user_cap_data_struct bez[2] = {dane_[0], dane_[1]};
        bez[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        zmienione_ = ::syscall(SYS_capset, &naglowek_, bez) == 0;
    }
    ~BezPrawaZapisu() {
        if (zmienione_) ::syscall(SYS_capset, &naglowek_, dane_);
        for (const auto& p : sciezki_)
            std::filesystem::permissions(p, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    BezPrawaZapisu(const BezPrawaZapisu&) = delete;
    BezPrawaZapisu& operator=(const BezPrawaZapisu&) = delete;

private:
    std::vector<std::filesystem::path> sciezki_;
    __user_cap_header_struct naglowek_{};
    __user_cap_data_struct dane_[2]{};
    bool zmienione_ = false;
};

}  // namespace testy

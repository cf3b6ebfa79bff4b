#pragma once
// A lock on a record of a table file held through another open file description, as another station
// holds it. Only a multi-user installation takes such locks, so the test sets that mode.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>

#include "suite/dbf/ObszarBlokad.h"

namespace testy {

class ObcaBlokada {
public:
    ObcaBlokada(const std::filesystem::path& plik, int rekord) : fd_(::open(plik.c_str(), O_RDWR | O_CLOEXEC)) {
        f_.l_type = F_WRLCK;
        f_.l_whence = SEEK_SET;
        f_.l_start = static_cast<off_t>(dbf::ObszarBlokad::rekord(static_cast<uint32_t>(rekord)));
        f_.l_len = 1;
    }
    ~ObcaBlokada() {
        if (fd_ >= 0) ::close(fd_);
    }
    ObcaBlokada(const ObcaBlokada&) = delete;
    ObcaBlokada& operator=(const ObcaBlokada&) = delete;

    bool zablokuj() { return fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &f_) == 0; }
    void zwolnij() {
        struct flock f = f_;
        f.l_type = F_UNLCK;
        if (fd_ >= 0) ::fcntl(fd_, F_OFD_SETLK, &f);
    }

private:
    int fd_;
    struct flock f_ = {};
};

}  // namespace testy

/*
 * Takes a one-byte fcntl lock on a file in the data root and keeps its descriptor open for as long
 * as the lock is wanted. Acquiring releases a former hold first, and the descriptor is stored only
 * once the lock is granted, so a failure leaves nothing held.
 */
#include "app/BlokadaKorzenia.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

BlokadaKorzenia::~BlokadaKorzenia() { zwolnij(); }

void BlokadaKorzenia::zwolnij() {
    // Closing the descriptor also drops the lock, which belongs to its open file description.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

runtime::Status BlokadaKorzenia::zajmij(const std::filesystem::path& katalogKorzenia, bool wylacznie) {
    zwolnij();
    const std::filesystem::path plik = katalogKorzenia / NazwaPliku;
    int fd;
    do {
        fd = ::open(plik.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return runtime::Blad{"Nie można otworzyć pliku " + plik.string() + ": " + std::strerror(errno)};
    // Zeroing matters: F_OFD_SETLK requires l_pid to be 0.
    struct flock f = {};
    f.l_type = wylacznie ? F_WRLCK : F_RDLCK;
    f.l_whence = SEEK_SET;
    f.l_start = 0;
    f.l_len = 1;
    int r;
    do {
        r = ::fcntl(fd, F_OFD_SETLK, &f);
    } while (r == -1 && errno == EINTR);
    if (r == -1) {
        // Saved because close may overwrite errno.
        const int blad = errno;
        ::close(fd);
        if (blad == EAGAIN || blad == EACCES)
            return runtime::Blad{"Dane w katalogu " + katalogKorzenia.string() +
                                 " są już otwarte w innym programie.\r" +
                                 (wylacznie ? "W wersji jednostanowiskowej z danych może korzystać tylko jeden program."
                                            : "Inny program korzysta z nich w wersji jednostanowiskowej.")};
        return runtime::Blad{"Nie można zablokować pliku " + plik.string() + ": " + std::strerror(blad)};
    }
    fd_ = fd;
    return runtime::Sukces();
}

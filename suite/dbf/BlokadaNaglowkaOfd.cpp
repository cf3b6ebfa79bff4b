/*
 * Takes and releases a one-byte write lock with fcntl on the data file's descriptor. The lock
 * belongs to the open file description, so two separate opens exclude each other even within one
 * process.
 */
#include "suite/dbf/BlokadaNaglowkaOfd.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>

#include <string>

#include "suite/dbf/ObszarBlokad.h"

namespace dbf {

namespace {

int blokada(int fd, short rodzaj, int polecenie) {
    // Zeroed as a whole because the open-file-description commands require l_pid to be 0.
    struct flock fl {};
    fl.l_type = rodzaj;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(ObszarBlokad::Naglowek);
    fl.l_len = 1;
    int r;
    do {
        // A signal may interrupt the wait; the request is then repeated rather than reported as a
        // failure.
        r = ::fcntl(fd, polecenie, &fl);
    } while (r != 0 && errno == EINTR);
    return r;
}

}  // namespace

runtime::Status BlokadaNaglowkaOfd::zablokuj() {
    if (blokada(fd_, F_WRLCK, F_OFD_SETLKW) != 0)
        return runtime::Blad{std::string("Nie można zablokować nagłówka tabeli: ") + strerror(errno)};
    return runtime::Sukces();
}

void BlokadaNaglowkaOfd::odblokuj() { blokada(fd_, F_UNLCK, F_OFD_SETLK); }

}  // namespace dbf

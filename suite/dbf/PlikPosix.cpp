/*
 * Implements positional access to a file through a POSIX descriptor, which the object owns from
 * otworz or utworz until its destructor closes it. Reads and writes carry their own offset, so
 * there is no current position to keep and calls may come in any order. System call failures come
 * back as a Blad holding the system's text for errno, not as exceptions.
 */
#include "suite/dbf/PlikPosix.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dbf {

using runtime::Blad;
using runtime::Status;
using runtime::Wynik;

namespace {

Blad bladOtwarcia(const std::filesystem::path& sciezka, int kod) {
    return Blad{"Nie można otworzyć pliku " + sciezka.string() + ": " + strerror(kod)};
}

}  // namespace

Wynik<std::unique_ptr<Plik>> PlikPosix::otworz(const std::filesystem::path& sciezka, bool doZapisu) {
    int fd = ::open(sciezka.c_str(), (doZapisu ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) return bladOtwarcia(sciezka, errno);
    return std::unique_ptr<Plik>(new PlikPosix(fd, sciezka.string()));
}

Wynik<std::unique_ptr<Plik>> PlikPosix::utworz(const std::filesystem::path& sciezka) {
    // O_EXCL makes the call fail when the name already exists, so the check and the creation are
    // one step.
    int fd = ::open(sciezka.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return Blad{"Nie można utworzyć pliku " + sciezka.string() + ": " + strerror(errno)};
    return std::unique_ptr<Plik>(new PlikPosix(fd, sciezka.string()));
}

PlikPosix::~PlikPosix() { ::close(fd_); }

Blad PlikPosix::blad(const char* operacja) const {
    return Blad{std::string("Błąd ") + operacja + " pliku " + nazwa_ + ": " + strerror(errno)};
}

Wynik<size_t> PlikPosix::czytaj(uint64_t pozycja, void* bufor, size_t ile) {
    size_t razem = 0;
    auto* p = static_cast<char*>(bufor);
    // pread may give fewer bytes than asked for, so the loop goes on from razem until ile bytes
    // are in.
    while (razem < ile) {
        ssize_t n = ::pread(fd_, p + razem, ile - razem, static_cast<off_t>(pozycja + razem));
        if (n < 0) {
            if (errno == EINTR) continue;
            return blad("odczytu");
        }
        // The end of the file is no error: asking for 100 bytes 30 before the end gives 30, and
        // the caller must compare the count.
        if (n == 0) break;
        razem += static_cast<size_t>(n);
    }
    return razem;
}

Status PlikPosix::zapisz(uint64_t pozycja, const void* dane, size_t ile) {
    size_t razem = 0;
    const auto* p = static_cast<const char*>(dane);
    while (razem < ile) {
        ssize_t n = ::pwrite(fd_, p + razem, ile - razem, static_cast<off_t>(pozycja + razem));
        if (n < 0) {
            if (errno == EINTR) continue;
            return blad("zapisu");
        }
        razem += static_cast<size_t>(n);
    }
    return runtime::Sukces();
}

Wynik<uint64_t> PlikPosix::rozmiar() {
    struct stat st;
    if (::fstat(fd_, &st) != 0) return blad("odczytu rozmiaru");
    return static_cast<uint64_t>(st.st_size);
}

Status PlikPosix::obetnij(uint64_t rozmiar) {
    if (::ftruncate(fd_, static_cast<off_t>(rozmiar)) != 0) return blad("skracania");
    return runtime::Sukces();
}

Status PlikPosix::synchronizuj() {
    if (::fdatasync(fd_) != 0) return blad("synchronizacji");
    return runtime::Sukces();
}

}  // namespace dbf

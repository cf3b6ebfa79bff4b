#include "suite/velmor/uslugi/SekcjaSieciowa.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/velmor/uslugi/Siec.h"

namespace velmor {

namespace {

struct Stan {
    int wejscia = 0;
    int deskryptor = -1;  // holds the kernel lock while open
};

std::map<std::string, Stan, std::less<>>& stany() {
    static std::map<std::string, Stan, std::less<>> s;
    return s;
}

// The name's UTF-8 bytes in hexadecimal: no separator, dot or other character of the name reaches the
// path, and distinct names never share a file.
std::filesystem::path plikBlokady(std::string_view nazwa) {
    static const char* const cyfry = "0123456789abcdef";
    std::string plik = "sekcja-";
    for (unsigned char b : nazwa) {
        plik += cyfry[b >> 4];
        plik += cyfry[b & 0x0F];
    }
    plik += ".lck";
    return runtime::pub().KatalogKorzenia / plik;
}

// The descriptor holding the section's lock, or -1 after telling why there is none.
int zablokuj(std::string_view nazwa, bool lKomunikat) {
    const std::filesystem::path plik = plikBlokady(nazwa);
    // Read-only is enough for flock, so a lock file created by another user serves as well.
    int fd = ::open(plik.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (lKomunikat) {
            trisko::Niepowodzenie("Nie można otworzyć pliku blokady części systemu (" + std::string(nazwa) +
                                  "): " + plik.string());
        }
        return -1;
    }
    int wynik;
    do {
        wynik = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (wynik != 0 && errno == EINTR);
    if (wynik == 0) return fd;
    const int blad = errno;
    ::close(fd);
    if (lKomunikat) {
        if (blad == EWOULDBLOCK) {
            trisko::Niepowodzenie("Inny użytkownik pracuje w tej części systemu (" + std::string(nazwa) + ").");
        } else {
            trisko::Niepowodzenie("Nie można zablokować pliku blokady części systemu (" + std::string(nazwa) +
                                  "): " + plik.string());
        }
    }
    return -1;
}

}  // namespace

bool SekcjaSieciowa::wejdz(std::string_view nazwa, bool lKomunikat) {
    auto it = stany().find(nazwa);
    if (it == stany().end()) it = stany().emplace(std::string(nazwa), Stan{}).first;
    Stan& stan = it->second;
    if (Siec::wersjaSieciowa() && stan.deskryptor < 0) {
        stan.deskryptor = zablokuj(nazwa, lKomunikat);
        if (stan.deskryptor < 0) return false;
    }
    ++stan.wejscia;
    return true;
}

void SekcjaSieciowa::opusc(std::string_view nazwa) {
    auto it = stany().find(nazwa);
    if (it == stany().end() || it->second.wejscia == 0) return;
    Stan& stan = it->second;
    if (--stan.wejscia == 0 && stan.deskryptor >= 0) {
        ::close(stan.deskryptor);
        stan.deskryptor = -1;
    }
}

SekcjaSieciowa::Wejscie::Wejscie(std::string_view nazwa, bool lKomunikat)
    : nazwa_(nazwa), weszlo_(SekcjaSieciowa::wejdz(nazwa, lKomunikat)) {}

SekcjaSieciowa::Wejscie::~Wejscie() {
    if (weszlo_) SekcjaSieciowa::opusc(nazwa_);
}

}  // namespace velmor

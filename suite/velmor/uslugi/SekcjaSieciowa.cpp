#include "suite/velmor/uslugi/SekcjaSieciowa.h"

#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/velmor/uslugi/Siec.h"

namespace velmor {

namespace {

// What a holder writes is read back at most this far.
constexpr size_t NajwiekszyZapis = 8192;

struct Stan {
    int wejscia = 0;
    int deskryptor = -1;  // holds the kernel lock while open
    bool zapisywalny = false;
    std::vector<std::string> otwarte;  // cCo of the entries, in the order entered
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

// One line of the record: control characters (a line break above all) become blanks.
std::string wiersz(std::string_view tekst) {
    std::string w(tekst);
    for (char& c : w)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return w;
}

std::string uzytkownik() {
    if (!runtime::pub().host.uzytkownik.empty()) return runtime::pub().host.uzytkownik;
    if (const passwd* p = ::getpwuid(::geteuid()); p && p->pw_name) return p->pw_name;
    return "";
}

std::string stanowisko() {
    char nazwa[256] = {};
    if (::gethostname(nazwa, sizeof nazwa - 1) != 0) return "";
    return nazwa;
}

void wyczysc(int fd) {
    if (::ftruncate(fd, 0) != 0) return;
}

// The holder's record, replacing what the file held.
void zapiszStan(const Stan& stan) {
    if (stan.deskryptor < 0 || !stan.zapisywalny) return;
    std::string tekst = "uzytkownik=" + wiersz(uzytkownik()) + "\n";
    tekst += "stanowisko=" + wiersz(stanowisko()) + "\n";
    tekst += "proces=" + std::to_string(::getpid()) + "\n";
    for (const std::string& co : stan.otwarte) tekst += "otwarte=" + wiersz(co) + "\n";
    if (tekst.size() > NajwiekszyZapis) tekst.resize(NajwiekszyZapis);
    wyczysc(stan.deskryptor);
    size_t zapisane = 0;
    while (zapisane < tekst.size()) {
        const ssize_t n = ::pwrite(stan.deskryptor, tekst.data() + zapisane, tekst.size() - zapisane,
                                   static_cast<off_t>(zapisane));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        zapisane += static_cast<size_t>(n);
    }
}

// Who holds the section, as its lock file says: "" when it says nothing (a holder that could not write
// it, or one that has not written it yet).
std::string opisTrzymajacego(int fd) {
    std::string tekst(NajwiekszyZapis, '\0');
    ssize_t n;
    do {
        n = ::pread(fd, tekst.data(), tekst.size(), 0);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return "";
    tekst.resize(static_cast<size_t>(n));
    std::string cKto, cGdzie;
    std::vector<std::string> otwarte;
    size_t poczatek = 0;
    while (poczatek < tekst.size()) {
        size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string::npos) koniec = tekst.size();
        const std::string_view linia(tekst.data() + poczatek, koniec - poczatek);
        poczatek = koniec + 1;
        const size_t rowna = linia.find('=');
        if (rowna == std::string_view::npos) continue;
        const std::string_view klucz = linia.substr(0, rowna);
        const std::string wartosc = wiersz(linia.substr(rowna + 1));
        if (wartosc.empty()) continue;
        if (klucz == "uzytkownik") cKto = wartosc;
        else if (klucz == "stanowisko") cGdzie = wartosc;
        else if (klucz == "otwarte" && std::find(otwarte.begin(), otwarte.end(), wartosc) == otwarte.end())
            otwarte.push_back(wartosc);
    }
    if (cKto.empty()) return "";
    std::string opis = "Pracuje w niej użytkownik „" + cKto + "”";
    if (!cGdzie.empty()) opis += " (stanowisko " + cGdzie + ")";
    if (!otwarte.empty()) {
        opis += ", otwarte: ";
        for (size_t i = 0; i < otwarte.size(); ++i) opis += (i ? ", " : "") + otwarte[i];
    }
    return opis + ".";
}

struct Blokada {
    int fd = -1;
    bool zapisywalny = false;
};

// The descriptor holding the section's lock, or -1 after telling why there is none.
Blokada zablokuj(std::string_view nazwa, bool lKomunikat) {
    const std::filesystem::path plik = plikBlokady(nazwa);
    Blokada b;
    b.fd = ::open(plik.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    b.zapisywalny = b.fd >= 0;
    // A lock file created by another user may be read-only to this one: read-only is enough for flock,
    // the record is then not kept.
    if (b.fd < 0) b.fd = ::open(plik.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (b.fd < 0) {
        if (lKomunikat) {
            trisko::Niepowodzenie("Nie można otworzyć pliku blokady części systemu (" + std::string(nazwa) +
                                  "): " + plik.string());
        }
        return {};
    }
    int wynik;
    do {
        wynik = ::flock(b.fd, LOCK_EX | LOCK_NB);
    } while (wynik != 0 && errno == EINTR);
    if (wynik == 0) return b;
    const int blad = errno;
    const std::string cTrzymajacy = blad == EWOULDBLOCK && lKomunikat ? opisTrzymajacego(b.fd) : "";
    ::close(b.fd);
    if (lKomunikat) {
        if (blad == EWOULDBLOCK) {
            std::string cKomunikat = "Inny użytkownik pracuje w tej części systemu (" + std::string(nazwa) + ").";
            if (!cTrzymajacy.empty()) cKomunikat += "\r" + cTrzymajacy;
            trisko::Niepowodzenie(cKomunikat);
        } else {
            trisko::Niepowodzenie("Nie można zablokować pliku blokady części systemu (" + std::string(nazwa) +
                                  "): " + plik.string());
        }
    }
    return {};
}

}  // namespace

bool SekcjaSieciowa::wejdz(std::string_view nazwa, bool lKomunikat, std::string_view cCo) {
    auto it = stany().find(nazwa);
    if (it == stany().end()) it = stany().emplace(std::string(nazwa), Stan{}).first;
    Stan& stan = it->second;
    if (Siec::wersjaSieciowa() && stan.deskryptor < 0) {
        const Blokada b = zablokuj(nazwa, lKomunikat);
        if (b.fd < 0) return false;
        stan.deskryptor = b.fd;
        stan.zapisywalny = b.zapisywalny;
        stan.otwarte.clear();
    }
    ++stan.wejscia;
    if (!cCo.empty()) stan.otwarte.emplace_back(cCo);
    // Written on the first entry too, so that the file names the holder even when cCo is empty.
    if (!cCo.empty() || stan.wejscia == 1) zapiszStan(stan);
    return true;
}

void SekcjaSieciowa::opusc(std::string_view nazwa, std::string_view cCo) {
    auto it = stany().find(nazwa);
    if (it == stany().end() || it->second.wejscia == 0) return;
    Stan& stan = it->second;
    if (--stan.wejscia == 0) {
        stan.otwarte.clear();
        if (stan.deskryptor >= 0) {
            // The next holder writes its own record; a file left naming nobody misleads nobody.
            if (stan.zapisywalny) wyczysc(stan.deskryptor);
            ::close(stan.deskryptor);
            stan.deskryptor = -1;
        }
        return;
    }
    if (cCo.empty()) return;
    const auto co = std::find(stan.otwarte.rbegin(), stan.otwarte.rend(), cCo);
    if (co == stan.otwarte.rend()) return;
    stan.otwarte.erase(std::next(co).base());
    zapiszStan(stan);
}

bool SekcjaSieciowa::wolna(std::string_view nazwa, bool lKomunikat) {
    if (!Siec::wersjaSieciowa()) return true;
    if (auto it = stany().find(nazwa); it != stany().end() && it->second.deskryptor >= 0) return true;
    const Blokada b = zablokuj(nazwa, lKomunikat);
    if (b.fd < 0) return false;
    ::close(b.fd);
    return true;
}

SekcjaSieciowa::Wejscie::Wejscie(std::string_view nazwa, bool lKomunikat, std::string_view cCo)
    : nazwa_(nazwa), co_(cCo), weszlo_(SekcjaSieciowa::wejdz(nazwa, lKomunikat, cCo)) {}

SekcjaSieciowa::Wejscie::~Wejscie() {
    if (weszlo_) SekcjaSieciowa::opusc(nazwa_, co_);
}

}  // namespace velmor

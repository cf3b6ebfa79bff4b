#include "suite/trisko/PulaZbiorow.h"

#include <sys/stat.h>

#include <map>
#include <string>

#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/OtwartaTabela.h"
#include "suite/trisko/Slownik.h"
#include "suite/trisko/Tabele.h"

namespace trisko {

namespace {

// Files kept open after their last area closed.
constexpr size_t kOstatnio = 128;

struct Wpis {
    std::shared_ptr<OtwartaTabela> tabela;
    uint64_t uzycie = 0;
};

struct Pula {
    using Pliki = std::map<std::string, Wpis, std::less<>>;
    Pliki pliki;  // by the normalised absolute path
    std::map<std::string, std::string, std::less<>> normalne;  // absolute path as given -> normalised
    uint64_t licznik = 0;
    // The file of the last path asked for, as given (a table reopened again and again).
    std::string ostatniaSciezka;
    Pliki::iterator ostatni = pliki.end();
    void usun(Pliki::iterator it) {
        if (it == ostatni) ostatni = pliki.end();
        pliki.erase(it);
    }
    void usun(const std::string& k) {
        if (auto it = pliki.find(k); it != pliki.end()) usun(it);
    }
    void wyczysc() {
        pliki.clear();
        ostatni = pliki.end();
    }
};

Pula& pula() {
    static Pula p;
    return p;
}

const std::string& kluczSciezki(const std::filesystem::path& p) {
    const std::string& s = p.native();
    // An absolute path always normalises the same way: remembered, because opens are frequent.
    if (!s.empty() && s[0] == '/') {
        auto& normalne = pula().normalne;
        if (auto it = normalne.find(s); it != normalne.end()) return it->second;
        return normalne.emplace(s, p.lexically_normal().string()).first->second;
    }
    static std::string wzgledna;
    wzgledna = std::filesystem::absolute(p).lexically_normal().string();
    return wzgledna;
}

// Releases the least recently used files that no area holds, beyond the limit.
void ogranicz(Pula& p) {
    while (p.pliki.size() > kOstatnio) {
        auto najstarszy = p.pliki.end();
        for (auto it = p.pliki.begin(); it != p.pliki.end(); ++it)
            if (it->second.tabela.use_count() == 1 &&
                (najstarszy == p.pliki.end() || it->second.uzycie < najstarszy->second.uzycie))
                najstarszy = it;
        if (najstarszy == p.pliki.end()) return;
        p.usun(najstarszy);
    }
}

}  // namespace

runtime::Wynik<std::shared_ptr<OtwartaTabela>> PulaZbiorow::pobierz(const std::filesystem::path& plikDbf) {
    auto& p = pula();
    // A single-user installation shares its files with no other process, and this process forgets a
    // file before it deletes or replaces it: a file held is still the file of its path.
    const bool sam = !runtime::pub().host.wersjaSieciowa;
    if (sam && p.ostatni != p.pliki.end() && p.ostatniaSciezka == plikDbf.native()) {
        p.ostatni->second.uzycie = ++p.licznik;
        return p.ostatni->second.tabela;
    }
    const std::string& k = kluczSciezki(plikDbf);
    if (sam) {
        if (auto it = p.pliki.find(k); it != p.pliki.end()) {
            it->second.uzycie = ++p.licznik;
            // A relative path names another file once the working directory changes.
            if (!plikDbf.native().empty() && plikDbf.native()[0] == '/') {
                p.ostatni = it;
                p.ostatniaSciezka = plikDbf.native();
            }
            return it->second.tabela;
        }
    }
    struct stat st = {};
    if (::stat(k.c_str(), &st) != 0) {
        p.usun(k);
        return runtime::Blad{"Nie można otworzyć tabeli " + plikDbf.string() + ": plik nie istnieje."};
    }
    auto it = p.pliki.find(k);
    if (it != p.pliki.end()) {
        if (it->second.tabela->tenSamPlik(st.st_dev, st.st_ino)) {
            it->second.uzycie = ++p.licznik;
            return it->second.tabela;
        }
        // Replaced by another process: areas still on the old file keep it until they close.
        p.usun(it);
    }
    const DefinicjaTabeli* definicja = Definicja(plikDbf.stem().string());
    // The same file by another path (a link): one open file, or the two would hide each other's writes.
    for (auto& [sciezka, w] : p.pliki) {
        if (w.tabela->tenSamPlik(st.st_dev, st.st_ino) && w.tabela->definicja() == definicja) {
            w.uzycie = ++p.licznik;
            p.pliki[k] = Wpis{w.tabela, p.licznik};
            return p.pliki[k].tabela;
        }
    }
    auto o = OtwartaTabela::otworz(k, definicja);
    if (!o) return o.blad();
    p.pliki[k] = Wpis{o.wartosc(), ++p.licznik};
    ogranicz(p);
    return o.wartosc();
}

void PulaZbiorow::zapomnij(const std::filesystem::path& plikDbf) {
    ZapomnijPolozenia();
    auto& p = pula();
    p.usun(kluczSciezki(plikDbf));
}

void PulaZbiorow::zapiszWszystko() {
    for (auto& [k, w] : pula().pliki) w.tabela->zapiszOdlozone();
}

void PulaZbiorow::zwolnijNieuzywane() {
    auto& p = pula();
    for (auto it = p.pliki.begin(); it != p.pliki.end();) {
        if (it->second.tabela.use_count() == 1) {
            if (it == p.ostatni) p.ostatni = p.pliki.end();
            it = p.pliki.erase(it);
        } else {
            ++it;
        }
    }
}

void PulaZbiorow::zamknijWszystkie() {
    // The files are let go even when a record waiting for one cannot be written; the failure is raised
    // after.
    struct Zwolnij {
        ~Zwolnij() {
            ZapomnijPolozenia();
            pula().wyczysc();
        }
    } zwolnij;
    ZamknijWszystkieObszary();
}

}  // namespace trisko

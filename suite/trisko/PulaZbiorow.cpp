#include "suite/trisko/PulaZbiorow.h"

#include <sys/stat.h>

#include <list>
#include <map>
#include <string>

#include "suite/trisko/Obszary.h"
#include "suite/trisko/OtwartaTabela.h"
#include "suite/trisko/Slownik.h"

namespace trisko {

namespace {

// Files kept open after their last area closed.
constexpr size_t kOstatnio = 128;

struct Pula {
    std::map<std::string, std::shared_ptr<OtwartaTabela>> pliki;
    std::list<std::string> kolejnosc;  // most recently used first
};

Pula& pula() {
    static Pula p;
    return p;
}

std::string kluczSciezki(const std::filesystem::path& p) {
    return std::filesystem::absolute(p).lexically_normal().string();
}

void uzyty(Pula& p, const std::string& k) {
    p.kolejnosc.remove(k);
    p.kolejnosc.push_front(k);
    while (p.kolejnosc.size() > kOstatnio) {
        // The least recently used file that no area holds goes.
        bool usunieto = false;
        for (auto it = std::prev(p.kolejnosc.end());; --it) {
            auto f = p.pliki.find(*it);
            if (f == p.pliki.end() || f->second.use_count() == 1) {
                if (f != p.pliki.end()) p.pliki.erase(f);
                p.kolejnosc.erase(it);
                usunieto = true;
                break;
            }
            if (it == p.kolejnosc.begin()) break;
        }
        if (!usunieto) break;
    }
}

}  // namespace

runtime::Wynik<std::shared_ptr<OtwartaTabela>> PulaZbiorow::pobierz(const std::filesystem::path& plikDbf) {
    auto& p = pula();
    std::string k = kluczSciezki(plikDbf);
    struct stat st = {};
    if (::stat(k.c_str(), &st) != 0) {
        zapomnij(plikDbf);
        return runtime::Blad{"Nie można otworzyć tabeli " + plikDbf.string() + ": plik nie istnieje."};
    }
    auto it = p.pliki.find(k);
    if (it != p.pliki.end()) {
        if (it->second->tenSamPlik(st.st_dev, st.st_ino)) {
            uzyty(p, k);
            return it->second;
        }
        // Replaced by another process: areas still on the old file keep it until they close.
        p.pliki.erase(it);
    }
    auto nazwa = plikDbf.stem().string();
    auto o = OtwartaTabela::otworz(k, Definicja(nazwa));
    if (!o) return o.blad();
    p.pliki[k] = o.wartosc();
    uzyty(p, k);
    return o.wartosc();
}

void PulaZbiorow::zapomnij(const std::filesystem::path& plikDbf) {
    auto& p = pula();
    std::string k = kluczSciezki(plikDbf);
    p.pliki.erase(k);
    p.kolejnosc.remove(k);
}

void PulaZbiorow::zwolnijNieuzywane() {
    auto& p = pula();
    for (auto it = p.pliki.begin(); it != p.pliki.end();) {
        if (it->second.use_count() == 1) {
            p.kolejnosc.remove(it->first);
            it = p.pliki.erase(it);
        } else {
            ++it;
        }
    }
}

void PulaZbiorow::zamknijWszystkie() {
    ZamknijWszystkieObszary();
    auto& p = pula();
    p.pliki.clear();
    p.kolejnosc.clear();
}

}  // namespace trisko

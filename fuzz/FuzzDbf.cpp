// The DBF engine over bytes of any kind: a data file, optionally followed by "\x1a--DBT--" and its
// memo file. What opens must read the same record by record and in sequence; a record copied from
// the table's own values and appended, a deletion and a pack must leave a table that opens again
// and gives the copy back.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/Przerwij.h"
#include "suite/dbf/CzytnikSekwencyjny.h"
#include "suite/dbf/PlikWPamieci.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"

namespace {

constexpr std::string_view Rozdzielnik = "\x1a--DBT--";

struct Pliki {
    std::shared_ptr<std::string> dbf = std::make_shared<std::string>();
    std::shared_ptr<std::string> dbt;

    runtime::Wynik<std::unique_ptr<dbf::Tabela>> otworz() const {
        return dbf::Tabela::otworz(std::make_unique<dbf::PlikWPamieci>(dbf, "T.DBF"),
                                   dbt ? std::make_unique<dbf::PlikWPamieci>(dbt, "T.DBT") : nullptr, "T.DBF");
    }
};

// The values of a record that read without a fault (a memo text may be damaged).
std::vector<std::pair<size_t, runtime::Value>> wartosci(const dbf::Rekord& r) {
    std::vector<std::pair<size_t, runtime::Value>> w;
    for (size_t i = 0; i < r.tabela().pola().size(); ++i)
        if (auto v = r.pobierz(i)) w.emplace_back(i, std::move(v.wartosc()));
    return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    std::string_view wejscie(reinterpret_cast<const char*>(dane), rozmiar);
    Pliki pliki;
    if (auto gdzie = wejscie.find(Rozdzielnik); gdzie != std::string_view::npos) {
        pliki.dbt = std::make_shared<std::string>(wejscie.substr(gdzie + Rozdzielnik.size()));
        wejscie = wejscie.substr(0, gdzie);
    }
    *pliki.dbf = wejscie;
    const std::string przed = *pliki.dbf;
    auto otwarta = pliki.otworz();
    if (!otwarta) {
        FUZZ_SPRAWDZ(*pliki.dbf == przed, "odrzucony plik zmieniony");
        return 0;
    }
    dbf::Tabela& t = *otwarta.wartosc();
    // Files of millions of records are real, but not what this target is for.
    if (t.liczbaRekordow() > 2000) return 0;

    dbf::Rekord r(t);
    dbf::Rekord s(t);
    dbf::CzytnikSekwencyjny czytnik(t);
    for (uint32_t n = 1; n <= t.liczbaRekordow(); ++n) {
        auto jest = czytnik.czytaj(s);
        FUZZ_SPRAWDZ(jest && jest.wartosc(), "czytnik skończył przed rekordem %u", n);
        FUZZ_SPRAWDZ(t.czytaj(n, r).ok(), "rekord %u", n);
        FUZZ_SPRAWDZ(r.bajty() == s.bajty() && s.numer() == n, "rekord %u inny w czytniku", n);
        wartosci(r);
    }
    auto koniec = czytnik.czytaj(s);
    FUZZ_SPRAWDZ(koniec && !koniec.wartosc(), "czytnik za ostatnim rekordem");
    FUZZ_SPRAWDZ(*pliki.dbf == przed, "odczyt zmienił plik");

    // A copy of the first record (or the empty one), field by field from its values.
    dbf::Rekord kopia(t);
    if (t.liczbaRekordow() > 0) FUZZ_SPRAWDZ(t.czytaj(1, r).ok(), "rekord 1");
    else r.wyczysc();
    std::vector<std::pair<size_t, runtime::Value>> przyjete;
    for (auto& [i, v] : wartosci(r)) {
        if (t.pole(i).typ == 'M' && !t.maMemo()) continue;
        if (kopia.ustaw(i, v)) przyjete.emplace_back(i, v);
    }
    if (!t.dopisz(kopia)) return 0;
    const uint32_t numerKopii = kopia.numer();
    uint32_t zostaje = t.liczbaRekordow();
    if (numerKopii > 1) {
        FUZZ_SPRAWDZ(t.czytaj(1, r).ok(), "rekord 1 po dopisaniu");
        if (!r.usuniety()) {
            if (!t.usun(r)) return 0;
        }
    }
    if (!t.pack()) return 0;
    zostaje = 0;
    {
        dbf::CzytnikSekwencyjny c(t);
        for (;;) {
            auto jest = c.czytaj(s);
            FUZZ_SPRAWDZ(jest.ok(), "odczyt po porządkowaniu");
            if (!jest.wartosc()) break;
            ++zostaje;
        }
    }
    FUZZ_SPRAWDZ(zostaje == t.liczbaRekordow(), "porządkowanie: %u rekordów", zostaje);
    otwarta.wartosc().reset();

    auto znow = pliki.otworz();
    FUZZ_SPRAWDZ(znow.ok(), "zapisana tabela się nie otwiera: %s", znow.ok() ? "" : znow.blad().komunikat.c_str());
    dbf::Tabela& z = *znow.wartosc();
    FUZZ_SPRAWDZ(z.liczbaRekordow() == zostaje, "liczba rekordów %u zamiast %u", z.liczbaRekordow(), zostaje);
    dbf::Rekord ostatni(z);
    FUZZ_SPRAWDZ(z.czytaj(zostaje, ostatni).ok(), "ostatni rekord");
    FUZZ_SPRAWDZ(!ostatni.usuniety(), "kopia usunięta");
    for (const auto& [i, v] : przyjete) {
        auto w = ostatni.pobierz(i);
        FUZZ_SPRAWDZ(w.ok(), "pole %zu kopii: %s", i, w.ok() ? "" : w.blad().komunikat.c_str());
        if (z.pole(i).typ == 'N') continue;  // rounded to the field's decimals
        FUZZ_SPRAWDZ(w.wartosc() == v, "pole %zu kopii ma inną wartość", i);
    }
    return 0;
}

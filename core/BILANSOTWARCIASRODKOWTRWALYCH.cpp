#include "core/BILANSOTWARCIASRODKOWTRWALYCH.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FunkcjeAmortyzacji.h"
#include "core/PublikowanaNazwa.h"
#include "suite/runtime/GOkno.h"
#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/trisko/Xdl.h"
#include "suite/velmor/OknoPostepu.h"
#include "suite/velmor/uslugi/KontrolaUzytkownikow.h"
#include "suite/velmor/uslugi/OtwartyZbior.h"
#include "suite/velmor/uslugi/SekcjaSieciowa.h"
#include "suite/velmor/uslugi/Siec.h"

namespace {

namespace fs = std::filesystem;
using runtime::Value;
using trisko::FieldGet;
using trisko::FieldPut;
using trisko::Zaokraglij;

const char* const kSekcja = "Środki trwałe";
// Each name serves both as the file name in the new year's directory and as the dictionary name
// the table is created from.
constexpr std::array<std::string_view, 3> kTabele = {"DOKUMENT", "AMORTYZ", "SRODKI"};

// Odmowa makes the published function return false; the other two return true, and only Utworzony
// can lead to the closing announcement.
enum class Koniec { Odmowa, Zaniechany, Utworzony };

struct Wynik {
    Koniec koniec;
    std::string cKomunikat;  // of a refusal; none for a refusal that explains itself
};

double liczba(std::string_view pole) { return FieldGet(pole).liczba(); }

// Something of the year is left to compute although no month is: an asset still depreciated in the
// year whose depreciation began before it, or an unsettled document.
bool pozostaloDoNaliczenia(int nRok) {
    // MIES_NAMOR is compared as text, which follows the calendar because both sides are "YYYYMM".
    // For 2024 the limit is "202401": "202312" lies before it, "202401" does not.
    const std::string cPoczatekRoku = runtime::Str(nRok, 4) + "01";
    {
        velmor::OtwartyZbior srodki("SRODKI", 0);
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
            if (FieldGet("DATA_LIK").data().rok() >= nRok && FieldGet("MIES_NAMOR").tekst() < cPoczatekRoku)
                return true;
    }
    velmor::OtwartyZbior dokumenty("DOKUMENT", 0);
    // The walk goes backwards from the last record and stops at the first unsettled document. Both
    // ends are tested: Eof ends it at once on an empty table, Bof after the first record has been
    // passed.
    for (trisko::dbGoBottom(); !trisko::Eof() && !trisko::Bof(); trisko::dbSkip(-1))
        if (!FieldGet("ROZLICZ").logiczny()) return true;
    return false;
}

// December must be computed before the year is closed.
bool grudzienNaliczony(int nRok) {
    bool lPusta;
    int nMiesiac;
    {
        // The block closes AMORTYZ before pozostaloDoNaliczenia opens other tables, so the two
        // answers are copied out first. The month is read from the last record in order 1, which
        // has to be the latest one computed.
        velmor::OtwartyZbior amortyzacja("AMORTYZ", 1);
        trisko::dbGoBottom();
        lPusta = trisko::Eof();
        nMiesiac = static_cast<int>(liczba("MSC_AMO"));
    }
    // An empty AMORTYZ passes only when nothing was left to depreciate or settle. Otherwise the
    // last month decides: 11 refuses, 12 passes.
    return lPusta ? !pozostaloDoNaliczenia(nRok) : nMiesiac >= 12;
}

// A document of the current year that the balance carries into an asset of the next year. It is
// listed by record number with its asset and type, which a later run checks before it trusts it.
struct Dokument {
    int nRekord;
    std::string cNrInwen;
    std::string cTyp;
    double nWartosc;
    bool lRozliczony;
};

std::string wpis(const Dokument& d) { return std::to_string(d.nRekord) + "\t" + d.cNrInwen + "\t" + d.cTyp; }

fs::path plikRozliczonych(const fs::path& cKatalog) { return cKatalog / "BO-ROZLICZONE.TXT"; }

// What an earlier balance of the year settled: it is carried again, as the first time.
std::set<std::string> wczesniejRozliczone(const fs::path& cKatalog) {
    std::set<std::string> wpisy;
    std::ifstream plik(plikRozliczonych(cKatalog));
    for (std::string linia; std::getline(plik, linia);)
        if (!linia.empty()) wpisy.insert(linia);
    return wpisy;
}

// The modernisations and liquidations of the current year that the balance carries: those of every
// asset still in use at the new year that are unsettled, or that an earlier balance settled. It is
// worked out from the current year alone, before anything is written, so that a repeated balance
// (after one cut off half way, or done again) carries exactly the same.
std::vector<Dokument> zmianyDoPrzeniesienia(const fs::path& cKatalog, int nRok, const std::function<void()>& krok) {
    const std::set<std::string> wczesniej = wczesniejRozliczone(cKatalog);
    std::vector<Dokument> dokumenty;
    velmor::OtwartyZbior srodki(cKatalog / "SRODKI", 0);
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
        krok();
        const runtime::Data dDataLik = FieldGet("DATA_LIK").data();
        if (!dDataLik.pusta() && dDataLik.rok() <= nRok) continue;
        const Value cNrInwen = FieldGet("NR_INWEN");
        const std::string cNumer = runtime::RTrim(cNrInwen.tekst());
        velmor::OtwartyZbior zmiany(cKatalog / "DOKUMENT", 2);
        for (trisko::dbSeek(cNrInwen); !trisko::Eof() && runtime::RTrim(FieldGet("NR_INWEN").tekst()) == cNumer;
             trisko::dbSkip()) {
            Dokument d{trisko::RecNo(), cNumer, runtime::RTrim(FieldGet("DOKUMENT").tekst()), liczba("WARTOSC"),
                       FieldGet("ROZLICZ").logiczny()};
            if (d.cTyp != "MT" && d.cTyp != "LT") continue;
            if (d.lRozliczony && !wczesniej.contains(wpis(d))) continue;
            dokumenty.push_back(std::move(d));
        }
    }
    return dokumenty;
}

// The list goes to the disk before either year is changed; nothing to carry leaves no list.
runtime::Status zapiszRozliczone(const fs::path& cKatalog, const std::vector<Dokument>& dokumenty) {
    if (dokumenty.empty()) return BilansOtwarcia::zapomnijRozliczone(cKatalog);
    std::string tresc;
    for (const Dokument& d : dokumenty) tresc += wpis(d) + "\n";
    return runtime::ZapiszPlik(plikRozliczonych(cKatalog), tresc);
}

void rozliczWBiezacymRoku(const fs::path& cKatalog, const std::vector<Dokument>& dokumenty) {
    velmor::OtwartyZbior zmiany(cKatalog / "DOKUMENT", 0);
    for (const Dokument& d : dokumenty) {
        if (d.lRozliczony) continue;
        trisko::dbGoto(d.nRekord);
        trisko::ForceRecLock();
        FieldPut("ROZLICZ", true);
        trisko::RecUnlock();
    }
}

// The monthly write-off of the new year; a declining-balance asset whose straight-line write-off is no
// smaller goes over to straight line.
void przeliczOdpis() {
    // A seasonal record without season months divides by 12 (liczbaMiesiecy).
    const auto odpis = FunkcjeAmortyzacji::odpisNowegoRoku(static_cast<int>(liczba("AMORTYZ")), liczba("WART_INWEN"),
                                                           liczba("UMORZENIE"), liczba("ST_AMORT"),
                                                           liczba("WSKAZNIK"), FunkcjeAmortyzacji::liczbaMiesiecy());
    if (!odpis) return;
    trisko::ForceRecLock();
    FieldPut("AMORTYZ", odpis->nTyp);
    FieldPut("WSKAZNIK", odpis->nWskaznik);
    FieldPut("MIES_OA", odpis->nMiesOa);
    trisko::RecUnlock();
}

// Adds the asset's "BO" document. FieldGet reads the current area, so all SRODKI values are copied
// before DOKUMENT is opened and becomes current.
void dopiszBO(const fs::path& cKatalogNowy, int nNowyRok) {
    const Value cNrInwen = FieldGet("NR_INWEN");
    const Value cGrRodz = FieldGet("GR_RODZ");
    const Value cNazwa = FieldGet("NAZWA");
    const Value cNumerZak = FieldGet("NUMER_ZAK");
    const Value dDataZak = FieldGet("DATA_ZAK");
    const Value dDataPrz = FieldGet("DATA_PRZ");
    const Value nWartPocz = FieldGet("WART_POCZ");
    const Value nWartInwen = FieldGet("WART_INWEN");
    const Value nUmorzenie = FieldGet("UMORZENIE");
    velmor::OtwartyZbior dokumenty(cKatalogNowy / "DOKUMENT");
    trisko::RecAppend();
    FieldPut("DOKUMENT", "BO");
    FieldPut("NUMER_DOK", "1/" + runtime::StrZero(nNowyRok, 4));
    FieldPut("DATA_DOK", trisko::PierwszyDzienRoku(nNowyRok));
    FieldPut("NR_INWEN", cNrInwen);
    FieldPut("GR_RODZ", cGrRodz);
    FieldPut("NAZWA", cNazwa);
    FieldPut("NUMER_ZAK", cNumerZak);
    FieldPut("DATA_ZAK", dDataZak);
    FieldPut("DATA_PRZ", dDataPrz);
    FieldPut("WART_POCZ", nWartPocz);
    FieldPut("WART_INWEN", nWartInwen);
    // This repeats the base SRODKI already holds. FunkcjeAmortyzacji adds amounts from "MT" and
    // "PK" documents only, so it is not counted twice.
    FieldPut("WARTOSC", nWartInwen);
    FieldPut("UMORZENIE", nUmorzenie);
    trisko::RecUnlock();
}

// Every asset of the new SRODKI, in record order: the liquidated ones go, the others are brought up to
// date, with the sum of their carried modernisations, and get their "BO". A liquidation carried is
// dated in a later year: the asset goes on with its whole base until its liquidation month, so its
// value is not taken off.
void przeniesSrodki(const std::map<std::string, double>& modernizacje, const fs::path& cKatalogNowy, int nRok,
                    const std::function<void()>& krok) {
    const std::string cMiesNamor = runtime::StrZero(nRok + 1, 4) + "01";
    velmor::OtwartyZbior srodki(cKatalogNowy / "Srodki", 0);
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
        krok();
        // An asset whose liquidation lies in a later year is still in use when the new year begins.
        const runtime::Data dDataLik = FieldGet("DATA_LIK").data();
        if (!dDataLik.pusta() && dDataLik.rok() <= nRok) {
            trisko::UsunRekord();
            continue;
        }
        const auto it = modernizacje.find(runtime::RTrim(FieldGet("NR_INWEN").tekst()));
        const double nModernizacje = it == modernizacje.end() ? 0.0 : it->second;
        trisko::ForceRecLock();
        FieldPut("WART_INWEN", std::max(0.0, liczba("WART_INWEN") + nModernizacje));
        FieldPut("MIES_NAMOR", cMiesNamor);
        trisko::RecUnlock();
        przeliczOdpis();
        dopiszBO(cKatalogNowy, nRok + 1);
    }
}

// The tables of the new year, created empty from the dictionary in the directory where they are built.
runtime::Status utworzTabele(const fs::path& cKatalogNowy) {
    trisko::PulaZbiorow::zamknijWszystkie();
    if (auto s = trisko::RemoveDir(cKatalogNowy); !s) return s;
    if (auto s = runtime::MakeDir(cKatalogNowy); !s) return s;
    for (std::string_view tabela : kTabele) {
        const fs::path sciezka = cKatalogNowy / std::string(tabela);
        if (auto s = trisko::XdlCreate(sciezka, tabela); !s) return s;
        if (auto s = trisko::XdlCreateIndexes(sciezka, tabela); !s) return s;
    }
    trisko::PulaZbiorow::zamknijWszystkie();
    return runtime::Sukces();
}

bool plikDanych(const std::string& plik) { return runtime::PasujeDoWzorca(plik, "*.dbf"); }

// The built tables take the place of the next year's once they are whole on the disk. A table goes
// data file first and comes data file last, so that stopped anywhere each table of the next year is its
// old one, its new one, or not there; never a data file with another table's memo file.
runtime::Status przeniesTabele(const fs::path& cBudowa, const fs::path& cKatalogNowy) {
    trisko::PulaZbiorow::zamknijWszystkie();
    for (const std::string& plik : runtime::Directory(cBudowa / "*.*"))
        if (auto s = runtime::SynchronizujPlik(cBudowa / plik); !s) return s;
    if (auto s = runtime::SynchronizujKatalog(cBudowa); !s) return s;
    for (std::string_view tabela : kTabele) {
        const std::string cWzorzec = std::string(tabela) + ".*";
        std::vector<std::string> stare = runtime::Directory(cKatalogNowy / cWzorzec);
        std::stable_partition(stare.begin(), stare.end(), plikDanych);
        for (const std::string& plik : stare)
            if (auto s = trisko::DeleteFile(cKatalogNowy / plik); !s) return s;
        std::vector<std::string> nowe = runtime::Directory(cBudowa / cWzorzec);
        std::stable_partition(nowe.begin(), nowe.end(), [](const std::string& p) { return !plikDanych(p); });
        for (const std::string& plik : nowe) {
            trisko::PulaZbiorow::zapomnij(cKatalogNowy / plik);
            if (auto s = runtime::Przemianuj(cBudowa / plik, cKatalogNowy / plik); !s) return s;
        }
    }
    if (auto s = runtime::SynchronizujKatalog(cKatalogNowy); !s) return s;
    return trisko::RemoveDir(cBudowa);
}

Wynik utworzBilans() {
    const int nRok = runtime::pub().RokKsiegowy;
    trisko::PulaZbiorow::zamknijWszystkie();
    const fs::path cKatalog = runtime::pub().KatalogDanych;
    // The next year is wiped before the current one is read: the current tables must open first.
    for (std::string_view tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"}) {
        if (auto s = trisko::XdlCreateIndexes(cKatalog / std::string(tabela), tabela); !s)
            return {Koniec::Odmowa, "Nie można utworzyć Bilansu Otwarcia Środków Trwałych.\r" + s.blad().komunikat};
    }
    if (!grudzienNaliczony(nRok)) {
        trisko::PulaZbiorow::zamknijWszystkie();
        return {Koniec::Odmowa, "Nie ma jeszcze amortyzacji za Grudzień " + runtime::Str(nRok, 4) +
                                    ". Nie można utworzyć BO na nowy rok. Nalicz amortyzację za grudzień i ponownie "
                                    "wykonaj operację \"Bilans otwarcia\"."};
    }
    const std::string cNowyRok = trisko::StrTrim(nRok + 1);
    const fs::path cKatalogNowy = runtime::pub().KatalogKorzenia / cNowyRok;
    // The host's Program menu makes the next year.
    if (!runtime::KatalogIstnieje(cKatalogNowy))
        return {Koniec::Odmowa, runtime::OdmowaNiezalozonegoRoku(nRok + 1)};
    if (!trisko::Pytanie("Utworzenie Bilansu Otwarcia na rok " + cNowyRok +
                         " spowoduje utratę wcześniej wprowadzonych danych Środków Trwałych dotyczących roku " +
                         cNowyRok +
                         ".\rZalecane jest wykonanie wcześniej kopii bezpieczeństwa.\r\rCzy utworzyć Bilans "
                         "Otwarcia na " +
                         cNowyRok + " rok?"))
        return {Koniec::Zaniechany, ""};

    // The progress stays up until the balance is made or refused: one step for every asset when what
    // is carried is listed, and one when it is carried. Other windows repaint meanwhile.
    int nSrodkow = 0;
    {
        velmor::OtwartyZbior srodki(cKatalog / "SRODKI", 0);
        nSrodkow = trisko::LastRec();
    }
    std::optional<velmor::OknoPostepu> postep;
    {
        trisko::ZachowajObszar zachowany;
        postep.emplace(2 * nSrodkow, "Trwa tworzenie bilansu otwarcia");
    }
    const auto krok = [&postep] {
        trisko::ZachowajObszar zachowany;
        postep->Zrob();
    };
    // The current year's documents are settled last, once the next year holds them; what is carried is
    // listed first, so a balance stopped anywhere is completed by running it again.
    const std::vector<Dokument> dokumenty = zmianyDoPrzeniesienia(cKatalog, nRok, krok);
    std::map<std::string, double> modernizacje;
    for (const Dokument& d : dokumenty)
        if (d.cTyp == "MT") modernizacje[d.cNrInwen] += d.nWartosc;
    trisko::PulaZbiorow::zamknijWszystkie();
    if (auto s = zapiszRozliczone(cKatalog, dokumenty); !s)
        return {Koniec::Odmowa, "Nie można utworzyć Bilansu Otwarcia Środków Trwałych.\r" + s.blad().komunikat};
    // The new year is built beside its tables, which it replaces when it is whole.
    const fs::path cBudowa = cKatalogNowy / "BO-BUDOWA.tmp";
    if (auto s = utworzTabele(cBudowa); !s)
        return {Koniec::Odmowa, "Nie można utworzyć Bilansu Otwarcia Środków Trwałych.\r" + s.blad().komunikat};
    {
        velmor::OtwartyZbior srodki(cBudowa / "Srodki");
        trisko::DbImport(cKatalog / ("Srodki." + trisko::DbComponentDataExt(trisko::DomyslnySilnik())));
    }
    przeniesSrodki(modernizacje, cBudowa, nRok, krok);
    if (auto s = przeniesTabele(cBudowa, cKatalogNowy); !s)
        return {Koniec::Odmowa, "Nie można utworzyć Bilansu Otwarcia Środków Trwałych.\r" + s.blad().komunikat};
    rozliczWBiezacymRoku(cKatalog, dokumenty);
    trisko::PulaZbiorow::zapiszWszystko();
    return {Koniec::Utworzony, ""};
}

}  // namespace

bool BILANSOTWARCIASRODKOWTRWALYCH(std::optional<bool> lKomunikat) {
    // The table files are about to be replaced: the open windows are closed first, when the user agrees.
    runtime::IGOkno& okna = runtime::GOkno();
    if (okna.IloscOkien() > 0) {
        if (!trisko::Pytanie("Należy zamknąć wszystkie okna, aby wykonać Bilans Otwarcia Środków Trwałych na "
                             "następny rok. Czy chcesz to zrobić teraz?"))
            return false;
        if (!okna.ZamknijOknaPytajac()) return false;
    }
    Wynik wynik;
    {
        std::optional<velmor::SekcjaSieciowa::Wejscie> sekcja;
        if (velmor::Siec::wersjaSieciowa()) {
            if (!velmor::KontrolaUzytkownikow::dostep(
                    "Otworzenie okna \"Bilans otwarcia na następny rok podatkowy\"")) {
                trisko::Niepowodzenie(
                    "Nie posiadasz wystarczających uprawnień aby skorzystać z opcji:\rBilans otwarcia na następny rok "
                    "podatkowy");
                return false;
            }
            sekcja.emplace(kSekcja, true, "Bilans otwarcia na następny rok podatkowy");
            if (!*sekcja) return false;
        }
        wynik = utworzBilans();
    }
    switch (wynik.koniec) {
        case Koniec::Odmowa:
            trisko::Niepowodzenie(wynik.cKomunikat);
            return false;
        case Koniec::Zaniechany:
            return true;
        case Koniec::Utworzony:
            break;
    }
    if (lKomunikat.value_or(true)) trisko::Powiadomienie("Bilans otwarcia środków trwałych został utworzony.");
    return true;
}

runtime::Status BilansOtwarcia::zapomnijRozliczone(const fs::path& cKatalog) {
    const fs::path plik = plikRozliczonych(cKatalog);
    std::error_code ec;
    if (!fs::exists(plik, ec)) return runtime::Sukces();
    if (auto s = runtime::UsunPlik(plik); !s) return s;
    return runtime::SynchronizujKatalog(cKatalog);
}

namespace {

// A nil argument becomes nullopt, not false, so a caller that passes nothing still gets the
// announcement.
const PublikowanaNazwa publikacja("BILANSOTWARCIASRODKOWTRWALYCH", [](const runtime::Argumenty& a) {
    const Value& lKomunikat = PublikowanaNazwa::argument(a, 1);
    return Value(
        BILANSOTWARCIASRODKOWTRWALYCH(lKomunikat.isNil() ? std::nullopt : std::optional<bool>(lKomunikat.logiczny())));
});

}  // namespace

#include "core/BILANSOTWARCIASRODKOWTRWALYCH.h"

#include <algorithm>
#include <array>
#include <optional>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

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
#include "suite/velmor/OknoOczekiwania.h"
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
constexpr std::array<std::string_view, 3> kTabele = {"DOKUMENT", "AMORTYZ", "SRODKI"};

enum class Koniec { Odmowa, Zaniechany, Utworzony };

struct Wynik {
    Koniec koniec;
    std::string cKomunikat;  // of a refusal; none for a refusal that explains itself
};

double liczba(std::string_view pole) { return FieldGet(pole).liczba(); }

// Something of the year is left to compute although no month is: an asset still depreciated in the
// year whose depreciation began before it, or an unsettled document.
bool pozostaloDoNaliczenia(int nRok) {
    const std::string cPoczatekRoku = runtime::Str(nRok, 4) + "01";
    {
        velmor::OtwartyZbior srodki("SRODKI", 0);
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
            if (FieldGet("DATA_LIK").data().rok() >= nRok && FieldGet("MIES_NAMOR").tekst() < cPoczatekRoku)
                return true;
    }
    velmor::OtwartyZbior dokumenty("DOKUMENT", 0);
    for (trisko::dbGoBottom(); !trisko::Eof() && !trisko::Bof(); trisko::dbSkip(-1))
        if (!FieldGet("ROZLICZ").logiczny()) return true;
    return false;
}

// December must be computed before the year is closed.
bool grudzienNaliczony(int nRok) {
    bool lPusta;
    int nMiesiac;
    {
        velmor::OtwartyZbior amortyzacja("AMORTYZ", 1);
        trisko::dbGoBottom();
        lPusta = trisko::Eof();
        nMiesiac = static_cast<int>(liczba("MSC_AMO"));
    }
    return lPusta ? !pozostaloDoNaliczenia(nRok) : nMiesiac >= 12;
}

// The asset's unsettled modernisations of the current year, summed; they and its unsettled liquidations
// are settled. A liquidation carried here is dated in a later year: the asset goes on with its whole
// base until its liquidation month, so its value is not taken off.
double rozliczZmiany(const fs::path& cKatalog, const Value& cNrInwen) {
    double nModernizacje = 0;
    const std::string cNumer = runtime::RTrim(cNrInwen.tekst());
    velmor::OtwartyZbior dokumenty(cKatalog / "DOKUMENT", 2);
    for (trisko::dbSeek(cNrInwen); !trisko::Eof() && runtime::RTrim(FieldGet("NR_INWEN").tekst()) == cNumer;
         trisko::dbSkip()) {
        const std::string cDokument = runtime::RTrim(FieldGet("DOKUMENT").tekst());
        if ((cDokument != "MT" && cDokument != "LT") || FieldGet("ROZLICZ").logiczny()) continue;
        if (cDokument == "MT") nModernizacje += liczba("WARTOSC");
        trisko::ForceRecLock();
        FieldPut("ROZLICZ", true);
        trisko::RecUnlock();
    }
    return nModernizacje;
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
    FieldPut("WARTOSC", nWartInwen);
    FieldPut("UMORZENIE", nUmorzenie);
    trisko::RecUnlock();
}

// Every asset of the new SRODKI, in record order: the liquidated ones go, the others are brought up to
// date and get their "BO".
void przeniesSrodki(const fs::path& cKatalog, const fs::path& cKatalogNowy, int nRok) {
    const std::string cMiesNamor = runtime::StrZero(nRok + 1, 4) + "01";
    velmor::OtwartyZbior srodki(cKatalogNowy / "Srodki", 0);
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
        // An asset whose liquidation lies in a later year is still in use when the new year begins.
        const runtime::Data dDataLik = FieldGet("DATA_LIK").data();
        if (!dDataLik.pusta() && dDataLik.rok() <= nRok) {
            trisko::UsunRekord();
            continue;
        }
        const double nModernizacje = rozliczZmiany(cKatalog, FieldGet("NR_INWEN"));
        trisko::ForceRecLock();
        FieldPut("WART_INWEN", std::max(0.0, liczba("WART_INWEN") + nModernizacje));
        FieldPut("MIES_NAMOR", cMiesNamor);
        trisko::RecUnlock();
        przeliczOdpis();
        dopiszBO(cKatalogNowy, nRok + 1);
    }
}

// The tables of the new year, created empty from the dictionary.
runtime::Status utworzTabele(const fs::path& cKatalogNowy) {
    trisko::PulaZbiorow::zamknijWszystkie();
    for (std::string_view tabela : kTabele) {
        const fs::path sciezka = cKatalogNowy / std::string(tabela);
        if (auto s = trisko::XdlDelete(sciezka); !s) return s;
        if (auto s = trisko::XdlCreate(sciezka, tabela); !s) return s;
        if (auto s = trisko::XdlCreateIndexes(sciezka, tabela); !s) return s;
    }
    trisko::PulaZbiorow::zamknijWszystkie();
    return runtime::Sukces();
}

Wynik utworzBilans() {
    const int nRok = runtime::pub().RokKsiegowy;
    trisko::PulaZbiorow::zamknijWszystkie();
    const fs::path cKatalog = runtime::pub().KatalogDanych;
    // The next year is wiped before the current one is read: the current tables must open first.
    for (std::string_view tabela : {"SRODKI", "DOKUMENT"}) {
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
    if (!runtime::KatalogIstnieje(cKatalogNowy)) return {Koniec::Odmowa, "Nie został założony " + cNowyRok + " rok."};
    if (!trisko::Pytanie("Utworzenie Bilansu Otwarcia na rok " + cNowyRok +
                         " spowoduje utratę wcześniej wprowadzonych danych Środków Trwałych dotyczących roku " +
                         cNowyRok +
                         ".\rZalecane jest wykonanie wcześniej kopii bezpieczeństwa.\r\rCzy utworzyć Bilans "
                         "Otwarcia na " +
                         cNowyRok + " rok?"))
        return {Koniec::Zaniechany, ""};

    // The note stays up until the balance is made or refused.
    velmor::OknoOczekiwania oczekiwanie("Trwa tworzenie bilansu otwarcia");
    // A table left behind would take the imported records on top of its own.
    if (auto s = utworzTabele(cKatalogNowy); !s)
        return {Koniec::Odmowa, "Nie można utworzyć Bilansu Otwarcia Środków Trwałych.\r" + s.blad().komunikat};
    {
        velmor::OtwartyZbior srodki(cKatalogNowy / "Srodki");
        trisko::DbImport(cKatalog / ("Srodki." + trisko::DbComponentDataExt(trisko::DomyslnySilnik())));
    }
    przeniesSrodki(cKatalog, cKatalogNowy, nRok);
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
        okna.ZamknijOkna();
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

namespace {

const PublikowanaNazwa publikacja("BILANSOTWARCIASRODKOWTRWALYCH", [](const runtime::Argumenty& a) {
    const Value& lKomunikat = PublikowanaNazwa::argument(a, 1);
    return Value(
        BILANSOTWARCIASRODKOWTRWALYCH(lKomunikat.isNil() ? std::nullopt : std::optional<bool>(lKomunikat.logiczny())));
});

}  // namespace

#include "core/FunkcjeAmortyzacji.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

#include "suite/velmor/uslugi/OtwartyZbior.h"
#include "core/PublikowanaNazwa.h"
#include "suite/trisko/ZapytanieXql.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/OtwartaTabela.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"

namespace {

using runtime::Value;
using trisko::FieldGet;
using trisko::FieldPut;
using trisko::Zaokraglij;

// Past years are reached back to this one.
constexpr int PierwszyRok = 2000;
// One query covers a single year, so a value over several years has to run it once for each.
const char* const kDokumentySrodka = "FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}";

// Trailing blanks are cut so that padded fields compare equal to short codes such as "MT".
std::string tekst(std::string_view pole) { return runtime::RTrim(FieldGet(pole).tekst()); }
double liczba(std::string_view pole) { return FieldGet(pole).liczba(); }
bool logiczny(std::string_view pole) { return FieldGet(pole).logiczny(); }

// Counts the "T" letters among the first 12 characters: "TTTNNNNNNTTT" gives 6. The text is
// converted to UTF-32 first, so one character is one month whatever its length in bytes.
int dzielnik(std::string_view cSezon, bool lSezonM) {
    if (!lSezonM) return 12;
    const std::u32string znaki = runtime::doU32(cSezon);
    const auto nSezonowe = std::count(znaki.begin(), znaki.begin() + std::min<size_t>(znaki.size(), 12), U'T');
    return nSezonowe > 0 ? static_cast<int>(nSezonowe) : 12;
}

// The changes of an asset's start value its documents of every year make, in the order they are read:
// "MT" values and "PK" changes of the initial value, and "LT" values (the liquidations, subtracted).
struct ZmianaWartosci {
    double nKwota;
    bool lLikwidacja;
};

// Looked up by a number's view, with no copy made.
struct HashNumeru {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Every asset's changes while ZmianyWszystkichSrodkow lives, by inventory number without trailing
// blanks (as the query compares them), of the data root and the accounting year they were read for.
struct WszystkieZmiany {
    std::filesystem::path cKorzen;
    int nRok = 0;
    std::unordered_map<std::string, std::vector<ZmianaWartosci>, HashNumeru, std::equal_to<>> aZmiany;
    // The number asked last and its changes: the cells of one row ask for the same one.
    std::string cOstatni;
    const std::vector<ZmianaWartosci>* pOstatnie = nullptr;
};

std::optional<WszystkieZmiany>& wszystkieZmiany() {
    static std::optional<WszystkieZmiany> w;
    return w;
}

// Of a document type that changes the start value: the field of its amount, and whether it is a
// liquidation. Nothing for the other types.
struct RodzajZmiany {
    const char* cPole;
    bool lLikwidacja;
};

std::optional<RodzajZmiany> rodzajZmiany(std::string_view cDokument) {
    if (cDokument == "MT") return RodzajZmiany{"WARTOSC", false};
    if (cDokument == "PK") return RodzajZmiany{"ZM_WINWEN", false};
    if (cDokument == "LT") return RodzajZmiany{"WARTOSC", true};
    return std::nullopt;
}

// The asset's changes, read afresh unless the last asset asked is asked again and no table of this
// process changed since (a single-user installation: no other process changes them). The register and
// the statements ask it for several cells of one row.
const std::vector<ZmianaWartosci>& zmianyWartosci(std::string_view cNrInwen) {
    static struct {
        std::string cNrInwen;
        std::filesystem::path cKorzen;
        int nRok = 0;
        uint64_t nStan = 0;
        std::vector<ZmianaWartosci> aZmiany;
    } ostatnie;
    const runtime::Publiczne& p = runtime::pub();
    if (auto& w = wszystkieZmiany(); w && w->cKorzen == p.KatalogKorzenia && w->nRok == p.RokKsiegowy) {
        static const std::vector<ZmianaWartosci> zadnych;
        std::string_view cNumer = cNrInwen;
        while (!cNumer.empty() && cNumer.back() == ' ') cNumer.remove_suffix(1);
        if (!w->pOstatnie || w->cOstatni != cNumer) {
            const auto it = w->aZmiany.find(cNumer);
            w->cOstatni = cNumer;
            w->pOstatnie = it == w->aZmiany.end() ? &zadnych : &it->second;
        }
        return *w->pOstatnie;
    }
    if (!p.host.wersjaSieciowa && ostatnie.nStan == trisko::OtwartaTabela::zmianyTabel() &&
        ostatnie.cNrInwen == cNrInwen && ostatnie.nRok == p.RokKsiegowy && ostatnie.cKorzen == p.KatalogKorzenia)
        return ostatnie.aZmiany;
    ostatnie.nStan = 0;
    ostatnie.aZmiany.clear();
    {
        trisko::ZachowajObszar obszar;
        // Years without a directory have nothing to read.
        for (int nRok : trisko::LataDanych(PierwszyRok, p.RokKsiegowy)) {
            trisko::ZapytanieXql zapytanie(kDokumentySrodka, nRok, Value(cNrInwen));
            if (!zapytanie) continue;
            while (trisko::XqlNext())
                if (const auto r = rodzajZmiany(tekst("DOKUMENT"))) ostatnie.aZmiany.push_back({liczba(r->cPole), r->lLikwidacja});
        }
    }
    ostatnie.cNrInwen = cNrInwen;
    ostatnie.cKorzen = p.KatalogKorzenia;
    ostatnie.nRok = p.RokKsiegowy;
    ostatnie.nStan = trisko::OtwartaTabela::zmianyTabel();
    return ostatnie.aZmiany;
}

// The start value with the asset's modernisations and corrections of every year, and its liquidations
// when asked; settled or not.
double wartoscZDokumentami(std::string_view cNrInwen, double nWartosc, bool lLikwidacje) {
    if (runtime::AllTrim(cNrInwen).empty()) return 0;
    for (const ZmianaWartosci& z : zmianyWartosci(cNrInwen)) {
        if (!z.lLikwidacja)
            nWartosc += z.nKwota;
        else if (lLikwidacje)
            nWartosc -= z.nKwota;
    }
    return nWartosc > 0 ? nWartosc : 0;
}

// What the asset's record holds for the computation of one month.
struct Srodek {
    std::string cNrInwen;
    // 1 is straight line, 2 declining balance, 3 a write-off of the whole value at once.
    int nTyp;
    // Written off in the month of receipt when lPiecdzies is set.
    double nWart50;
    // The stored monthly write-off; przelicz recomputes it for type 1 and takes it as it stands
    // for other types.
    double nMiesOa;
    double nWartInwen;
    double nUmorzenie;
    double nStAmort;
    double nWskaznik;
    std::string cSezon;
    // The first month of depreciation as a "YYYYMM" key; earlier months give no regular write-off.
    std::string cMiesNamor;
    bool lSezonM;
    bool lTrzy;
    bool lPiecdzies;
    bool lProporcja;
    // Suppresses the write-off and its posting, while base and document changes are still stored.
    bool lBrakAmo;
    runtime::Data dDataPrz;
};

// The copy is taken before any document query changes the current area. SEZON stays untrimmed
// because a letter's position is its month.
Srodek czytajSrodek() {
    return {.cNrInwen = tekst("NR_INWEN"),
            .nTyp = static_cast<int>(liczba("AMORTYZ")),
            .nWart50 = liczba("WART_50"),
            .nMiesOa = liczba("MIES_OA"),
            .nWartInwen = liczba("WART_INWEN"),
            .nUmorzenie = liczba("UMORZENIE"),
            .nStAmort = liczba("ST_AMORT"),
            .nWskaznik = liczba("WSKAZNIK"),
            .cSezon = FieldGet("SEZON").tekst(),
            .cMiesNamor = FieldGet("MIES_NAMOR").tekst(),
            .lSezonM = logiczny("SEZON_M"),
            .lTrzy = logiczny("TRZY"),
            .lPiecdzies = logiczny("PIECDZIES"),
            .lProporcja = logiczny("PROPORCJA"),
            .lBrakAmo = logiczny("BRAK_AMO"),
            .dDataPrz = FieldGet("DATA_PRZ").data()};
}

struct Sumy {
    double nZwiekszenia = 0;
    // Kept as a positive amount: a "PK" of -500 adds 500 here.
    double nZmniejszenia = 0;
    double nZmianaUmorzenia = 0;
    double nZmianaOdpisu = 0;
};

// What an unsettled document of the asset holds for the computation.
struct Dokument {
    std::string cDokument;
    int nMiesiacDokumentu;  // year times 100 plus month
    double nZmWinwen;
    double nZmWumorz;
    double nZmWamort;
    double nWartosc;
};

Dokument czytajDokument() {
    const runtime::Data dData = FieldGet("DATA_DOK").data();
    return {.cDokument = tekst("DOKUMENT"),
            .nMiesiacDokumentu = dData.rok() * 100 + dData.miesiac(),
            .nZmWinwen = liczba("ZM_WINWEN"),
            .nZmWumorz = liczba("ZM_WUMORZ"),
            .nZmWamort = liczba("ZM_WAMORT"),
            .nWartosc = liczba("WARTOSC")};
}

// Whether the document bears on the month, and so is settled; a "PK" and an "MT" add their amounts to
// the sums.
bool rozlicz(const Dokument& d, int nTyp, int nMiesiacRoku, Sumy& sumy) {
    if (d.cDokument == "PK") {
        if (nTyp < 1 || nTyp > 3) return false;
        if (d.nZmWinwen < 0)
            sumy.nZmniejszenia -= d.nZmWinwen;
        else
            sumy.nZwiekszenia += d.nZmWinwen;
        sumy.nZmianaUmorzenia += d.nZmWumorz;
        sumy.nZmianaOdpisu += d.nZmWamort;
        return true;
    }
    if (d.cDokument == "MT" || d.cDokument == "LT") {
        // A straight-line asset takes a change only from the month after the document's.
        if (!(nTyp == 3 || (nTyp == 1 && d.nMiesiacDokumentu < nMiesiacRoku))) return false;
        if (d.cDokument == "MT") sumy.nZwiekszenia += d.nWartosc;
        return true;
    }
    return d.nMiesiacDokumentu <= nMiesiacRoku;
}

// The asset's documents of the year that bear on the month; with lZapisz they are marked settled.
Sumy rozliczDokumenty(const Srodek& s, int nMiesiacRoku, bool lZapisz) {
    trisko::ZachowajObszar obszar;
    Sumy sumy;
    trisko::ZapytanieXql zapytanie(kDokumentySrodka, runtime::pub().RokKsiegowy, Value(s.cNrInwen));
    if (!zapytanie) return sumy;
    while (trisko::XqlNext()) {
        if (logiczny("ROZLICZ")) continue;
        trisko::ForceRecLock();
        // The lock reads the record afresh: another user may have settled it meanwhile.
        if (!logiczny("ROZLICZ") && rozlicz(czytajDokument(), s.nTyp, nMiesiacRoku, sumy) && lZapisz)
            FieldPut("ROZLICZ", true);
        trisko::RecUnlock();
    }
    return sumy;
}

// The asset's unsettled documents of the accounting year, read without locking.
std::vector<Dokument> nierozliczoneDokumenty(const Srodek& s) {
    trisko::ZachowajObszar obszar;
    std::vector<Dokument> dokumenty;
    trisko::ZapytanieXql zapytanie(kDokumentySrodka, runtime::pub().RokKsiegowy, Value(s.cNrInwen));
    if (!zapytanie) return dokumenty;
    while (trisko::XqlNext())
        if (!logiczny("ROZLICZ")) dokumenty.push_back(czytajDokument());
    return dokumenty;
}

// The repair of a seasonal record without a mask. With lZapisz the caller holds the record's lock;
// without it the lock is tried once (a preview must not wait) and, when refused, the repair counts for
// this computation only. A lock the caller's area already held stays held.
void wylaczSezonowosc(bool lZapisz) {
    if (lZapisz || trisko::ObszarTrzyma(trisko::RecNo())) {
        FieldPut("SEZON_M", false);
        return;
    }
    // On a refused lock the record stays as it is; przelicz has already cleared the flag in its
    // own copy.
    if (!trisko::RecLock()) return;
    try {
        FieldPut("SEZON_M", false);
    } catch (...) {
        // The lock taken here is given back before the error travels on, so a failed write does
        // not leave the record locked.
        trisko::RecUnlock();
        throw;
    }
    trisko::RecUnlock();
}

// The straight-line or declining-balance write-off of a month in which the asset is depreciated.
double odpisOkresowy(const Srodek& s, double nPodstawa, double nUmorzenie, double nMiesiecznie, int nDzielnik,
                     int nRok, int nMiesiac, bool lPrzyjecie) {
    if ((s.lPiecdzies || s.lTrzy || s.lProporcja) && s.dDataPrz.rok() == nRok && s.dDataPrz.miesiac() >= nMiesiac)
        return 0;
    if (lPrzyjecie) return 0;
    const double nPozostalo = Zaokraglij(nPodstawa - nUmorzenie, 2);
    if (nPozostalo == 0) return 0;
    if (nDzielnik != 12 && runtime::SubStr(s.cSezon, nMiesiac, 1) != "T") return 0;
    return nPozostalo < nMiesiecznie ? nPozostalo : nMiesiecznie;
}

// One month of one asset: what the run stores and what przelicz returns.
struct Miesiac {
    double nOdpis;           // the month's write-off, "PK" changes of the write-off included
    double nUmorzenie;       // the accumulated depreciation before it
    double nPodstawa;        // the base after the month's documents
    double nMiesiecznie;     // the regular monthly write-off
    double nUmorzeniePo;     // the accumulated depreciation after the month
    bool lNaliczony;         // the month is one of the asset's depreciation (DATA_OAM is set)
};

// The computation of month nMiesiac of year nRok for the asset s (its season mask already repaired)
// with the sums of the documents settled in that month.
Miesiac obliczMiesiac(const Srodek& s, const Sumy& sumy, int nRok, int nMiesiac) {
    const std::string cKluczMiesiaca = FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(nMiesiac, nRok);
    const double nPodstawa = std::max(0.0, Zaokraglij(s.nWartInwen + sumy.nZwiekszenia - sumy.nZmniejszenia, 2));
    const double nUmorzenie = Zaokraglij(s.nUmorzenie + sumy.nZmianaUmorzenia, 2);
    const int nDzielnik = dzielnik(s.cSezon, s.lSezonM);
    const double nMiesiecznie =
        s.nTyp == 1 ? Zaokraglij(nPodstawa * s.nStAmort * s.nWskaznik / 100 / nDzielnik, 2) : s.nMiesOa;

    const bool lPrzyjecie = s.dDataPrz.miesiac() == nMiesiac && s.dDataPrz.rok() == nRok;
    const bool lJednorazowy = (s.lTrzy || s.lPiecdzies || s.lProporcja) && lPrzyjecie;
    double nOdpis = 0;
    if (s.lTrzy && lPrzyjecie) {
        nOdpis = Zaokraglij(nPodstawa * 0.3, 2);
    } else if (s.lPiecdzies && lPrzyjecie) {
        nOdpis = s.nWart50;
    } else if (s.lProporcja && lPrzyjecie) {
        const int nMiesiecyReszty = s.dDataPrz.dzien() == 1 ? 13 - s.dDataPrz.miesiac() : 12 - s.dDataPrz.miesiac();
        nOdpis = Zaokraglij(nPodstawa * (s.nStAmort / 100) * 3 * nMiesiecyReszty / 12, 2);
    } else if (nPodstawa == 0 || s.cMiesNamor > cKluczMiesiaca) {
        nOdpis = 0;
    } else if (s.nTyp == 3) {
        nOdpis = lPrzyjecie ? nPodstawa : std::max(0.0, Zaokraglij(nPodstawa - nUmorzenie, 2));
    } else if (s.nTyp == 1 || s.nTyp == 2) {
        nOdpis = odpisOkresowy(s, nPodstawa, nUmorzenie, nMiesiecznie, nDzielnik, nRok, nMiesiac, lPrzyjecie);
    }
    nOdpis = std::max(0.0, nOdpis);

    Miesiac m{.nOdpis = 0,
              .nUmorzenie = nUmorzenie,
              .nPodstawa = nPodstawa,
              .nMiesiecznie = nMiesiecznie,
              .nUmorzeniePo = nUmorzenie,
              .lNaliczony = false};
    if (!s.lBrakAmo && (lJednorazowy || s.cMiesNamor <= cKluczMiesiaca)) {
        m.lNaliczony = true;
        m.nUmorzeniePo = Zaokraglij(nUmorzenie + nOdpis, 2);
        m.nOdpis = Zaokraglij(nOdpis + sumy.nZmianaOdpisu, 2);
    }
    return m;
}

}  // namespace

void FunkcjeAmortyzacji::initClass() {}

FunkcjeAmortyzacji& FunkcjeAmortyzacji::init() { return *this; }

std::string FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji(std::string_view cMiesiac) {
    // Val gives 0 for text without a number, which the clamp turns into January; the index below
    // is always within the 12 names.
    const int nMiesiac = static_cast<int>(std::clamp(runtime::Val(runtime::SubStr(cMiesiac, 5)), 1.0, 12.0));
    return runtime::pub().MiesiacE.at(nMiesiac - 1).tekst() + " " + runtime::AllTrim(runtime::Left(cMiesiac, 4));
}

std::string FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(int nMiesiac, std::optional<int> nRok) {
    int nRokKlucza = nRok.value_or(runtime::pub().RokKsiegowy);
    if (nMiesiac <= 0) return "";
    // Counting from 0 keeps December in its own year: month 12 of 2024 adds 0 years, month 14 adds
    // one and gives "202502".
    nRokKlucza += (nMiesiac - 1) / 12;
    nMiesiac = (nMiesiac - 1) % 12 + 1;
    // The fixed width lets keys be compared as text, as przelicz does with MIES_NAMOR.
    return runtime::StrZero(nRokKlucza, 4) + runtime::StrZero(nMiesiac, 2);
}

FunkcjeAmortyzacji::Przeliczenie FunkcjeAmortyzacji::przelicz(int nMiesiac, bool lZapisz) {
    trisko::ZachowajObszar obszar;
    const int nRok = runtime::pub().RokKsiegowy;
    Srodek s = czytajSrodek();

    const Sumy sumy = rozliczDokumenty(s, nRok * 100 + nMiesiac, lZapisz);
    if (s.lSezonM && runtime::AllTrim(s.cSezon).empty()) {
        s.lSezonM = false;
        wylaczSezonowosc(lZapisz);
    }
    const Miesiac m = obliczMiesiac(s, sumy, nRok, nMiesiac);
    if (lZapisz) {
        FieldPut("WART_INWEN", m.nPodstawa);
        FieldPut("UMORZENIE", m.nUmorzeniePo);
        FieldPut("MIES_OA", m.nMiesiecznie);
        if (m.lNaliczony) FieldPut("DATA_OAM", trisko::OstatniDzienMiesiaca(nRok, nMiesiac));
    }
    return {m.nOdpis, m.nUmorzenie};
}

namespace {

// The sum of the write-offs from the first month not yet computed up to month nMiesiac of year nRok,
// as the runs and the opening balances between will make them; nothing is settled or stored. A month
// already computed of the current year gives przelicz's without saving.
double odpisyDo(int nRok, int nMiesiac) {
    const int nRokKsiegowy = runtime::pub().RokKsiegowy;
    if (nRok < nRokKsiegowy || nMiesiac < 1 || nMiesiac > 12) return 0;
    int nOd = std::min(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 12) + 1;
    if (nRok == nRokKsiegowy && nMiesiac < nOd) return FunkcjeAmortyzacji::przelicz(nMiesiac, false).nOdpis;

    trisko::ZachowajObszar obszar;
    Srodek s = czytajSrodek();
    // The repair of an empty season mask: written as przelicz writes it for a month of this year, for
    // the projection only for a later year.
    if (s.lSezonM && runtime::AllTrim(s.cSezon).empty()) {
        s.lSezonM = false;
        if (nRok == nRokKsiegowy) wylaczSezonowosc(false);
    }
    std::vector<Dokument> dokumenty = nierozliczoneDokumenty(s);
    std::vector<bool> rozliczone(dokumenty.size(), false);
    double nSuma = 0;
    for (int nRokRuchu = nRokKsiegowy;; ++nRokRuchu, nOd = 1) {
        // The months still to compute, as the run computes them.
        for (int m = nOd; m <= 12; ++m) {
            Sumy sumy;
            for (size_t i = 0; i < dokumenty.size(); ++i)
                if (!rozliczone[i] && rozlicz(dokumenty[i], s.nTyp, nRokRuchu * 100 + m, sumy)) rozliczone[i] = true;
            const Miesiac miesiac = obliczMiesiac(s, sumy, nRokRuchu, m);
            nSuma = Zaokraglij(nSuma + miesiac.nOdpis, 2);
            if (nRokRuchu == nRok && m == nMiesiac) return nSuma;
            s.nWartInwen = miesiac.nPodstawa;
            s.nUmorzenie = miesiac.nUmorzeniePo;
            s.nMiesOa = miesiac.nMiesiecznie;
        }
        // The opening balance of the next year: the modernisations left unsettled raise the base.
        double nModernizacje = 0;
        for (size_t i = 0; i < dokumenty.size(); ++i)
            if (!rozliczone[i] && dokumenty[i].cDokument == "MT") nModernizacje += dokumenty[i].nWartosc;
        dokumenty.clear();
        rozliczone.clear();
        s.nWartInwen = std::max(0.0, s.nWartInwen + nModernizacje);
        s.cMiesNamor = runtime::StrZero(nRokRuchu + 1, 4) + "01";
        if (const auto odpis = FunkcjeAmortyzacji::odpisNowegoRoku(s.nTyp, s.nWartInwen, s.nUmorzenie, s.nStAmort,
                                                                   s.nWskaznik, dzielnik(s.cSezon, s.lSezonM))) {
            s.nTyp = odpis->nTyp;
            s.nWskaznik = odpis->nWskaznik;
            s.nMiesOa = odpis->nMiesOa;
        }
    }
}

}  // namespace

double FunkcjeAmortyzacji::odpisyDoMiesiaca(int nRok, int nMiesiac) { return odpisyDo(nRok, nMiesiac); }

std::optional<FunkcjeAmortyzacji::OdpisNowegoRoku> FunkcjeAmortyzacji::odpisNowegoRoku(int nTyp, double nPodstawa,
                                                                                     double nUmorzenie, double nStawka,
                                                                                     double nWskaznik, int nDzielnik) {
    const double b = nPodstawa;
    const double u = nUmorzenie;
    const double r = nStawka;
    const double w = nWskaznik;
    const int n = nDzielnik;
    if (nTyp == 1) return OdpisNowegoRoku{1, w, Zaokraglij(b * r * w / 100 / n, 2)};
    if (nTyp != 2) return std::nullopt;
    if (Zaokraglij(b * r / 100, 2) >= Zaokraglij((b - u) * r * w / 100, 2))
        return OdpisNowegoRoku{1, 1, Zaokraglij(b * r / 100 / n, 2)};
    return OdpisNowegoRoku{2, w, Zaokraglij((b - u) * r * w / 100 / n, 2)};
}

double FunkcjeAmortyzacji::WartoscPoczatkowaPelna(std::string_view cNrInwen, double nWartosc) {
    return wartoscZDokumentami(cNrInwen, nWartosc, false);
}

double FunkcjeAmortyzacji::WartoscPoczatkowa(std::string_view cNrInwen, double nWartosc) {
    return wartoscZDokumentami(cNrInwen, nWartosc, true);
}

double FunkcjeAmortyzacji::WartoscInwentarzowa(std::string_view cNrInwen, double nWartosc, double nUmorzenie) {
    return std::max(0.0, WartoscPoczatkowa(cNrInwen, nWartosc) - nUmorzenie);
}

FunkcjeAmortyzacji::ZmianyWszystkichSrodkow::ZmianyWszystkichSrodkow() {
    const runtime::Publiczne& p = runtime::pub();
    if (wszystkieZmiany()) return;
    WszystkieZmiany w;
    w.cKorzen = p.KatalogKorzenia;
    w.nRok = p.RokKsiegowy;
    for (int nRok : trisko::LataDanych(PierwszyRok, p.RokKsiegowy)) {
        const auto plik = trisko::ZnajdzTabele(p.KatalogKorzenia / runtime::StrZero(nRok, 4), "DOKUMENT");
        if (!plik) return;
        // A past year without documents has none to give; the accounting year's is reported by the asset.
        if (plik.wartosc().empty()) {
            if (nRok == p.RokKsiegowy) return;
            continue;
        }
        trisko::CzytajRekordy(plik.wartosc(), {"DOKUMENT", "NR_INWEN", "WARTOSC", "ZM_WINWEN"},
                              [&](const trisko::PoleOdczytu& pole) {
                                  const auto r = rodzajZmiany(runtime::RTrim(pole("DOKUMENT").tekst()));
                                  if (!r) return;
                                  const std::string cNrInwen = runtime::RTrim(pole("NR_INWEN").tekst());
                                  if (!cNrInwen.empty()) w.aZmiany[cNrInwen].push_back({pole(r->cPole).liczba(), r->lLikwidacja});
                              });
    }
    wszystkieZmiany() = std::move(w);
    wlasne_ = true;
}

FunkcjeAmortyzacji::ZmianyWszystkichSrodkow::~ZmianyWszystkichSrodkow() {
    if (wlasne_) wszystkieZmiany().reset();
}

int FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji() {
    trisko::ZachowajObszar obszar;
    // Order 1 must place the latest computed month last, since only that record is read.
    velmor::OtwartyZbior amortyzacja("AMORTYZ", 1);
    // On an empty table the last record is the empty one past the end: month 0.
    trisko::dbGoBottom();
    return static_cast<int>(liczba("MSC_AMO"));
}

bool FunkcjeAmortyzacji::BylaAmortyzacja() {
    trisko::ZachowajObszar obszar;
    velmor::OtwartyZbior srodki("SRODKI", 0);
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
        if (!FieldGet("DATA_OAM").data().pusta()) return true;
    return false;
}

bool FunkcjeAmortyzacji::BylaAmortyzacjaDlaSrodka(std::string_view cNrInwen) {
    trisko::ZachowajObszar obszar;
    trisko::ZapytanieXql zapytanie("FROM AMORTYZ WHERE ROK={1} AND NR_INWEN={2}", runtime::pub().RokKsiegowy, Value(cNrInwen));
    return static_cast<bool>(zapytanie);
}

// Sharing dzielnik with przelicz makes the opening balance and the monthly run divide alike.
int FunkcjeAmortyzacji::liczbaMiesiecy() { return dzielnik(FieldGet("SEZON").tekst(), logiczny("SEZON_M")); }

namespace {

using runtime::Argumenty;
using A = PublikowanaNazwa;

const PublikowanaNazwa publikacja(
    "FunkcjeAmortyzacji", A::bezArgumentow<FunkcjeAmortyzacji>(),
    {{"SlownyMiesiacAmortyzacji",
      [](const Argumenty& a) {
          return Value(FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji(A::argument(a, 1).tekst()));
      }},
     {"NumerycznyMiesiacAmortyzacji",
      [](const Argumenty& a) {
          return Value(FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(A::calkowita(a, 1), A::calkowitaLubNic(a, 2)));
      }},
     {"przelicz",
      [](const Argumenty& a) {
          // A missing second argument means a preview, so a script has to ask for storing
          // explicitly.
          const Value& lZapisz = A::argument(a, 2);
          auto w = FunkcjeAmortyzacji::przelicz(A::calkowita(a, 1), !lZapisz.isNil() && lZapisz.logiczny());
          // Callers get a plain array and depend on this order: write-off first, accumulated
          // depreciation second.
          return Value(runtime::Tablica{w.nOdpis, w.nUmorzenie});
      }},
     {"WartoscPoczatkowaPelna",
      [](const Argumenty& a) {
          return Value(
              FunkcjeAmortyzacji::WartoscPoczatkowaPelna(A::argument(a, 1).tekst(), A::argument(a, 2).liczba()));
      }},
     {"WartoscPoczatkowa",
      [](const Argumenty& a) {
          return Value(FunkcjeAmortyzacji::WartoscPoczatkowa(A::argument(a, 1).tekst(), A::argument(a, 2).liczba()));
      }},
     {"WartoscInwentarzowa",
      [](const Argumenty& a) {
          return Value(FunkcjeAmortyzacji::WartoscInwentarzowa(A::argument(a, 1).tekst(), A::argument(a, 2).liczba(),
                                                               A::argument(a, 3).liczba()));
      }},
     {"OstatniMiesiacAmortyzacji",
      [](const Argumenty&) { return Value(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji()); }},
     {"BylaAmortyzacja", [](const Argumenty&) { return Value(FunkcjeAmortyzacji::BylaAmortyzacja()); }},
     {"BylaAmortyzacjaDlaSrodka",
      [](const Argumenty& a) {
          return Value(FunkcjeAmortyzacji::BylaAmortyzacjaDlaSrodka(A::argument(a, 1).tekst()));
      }},
     {"liczbaMiesiecy", [](const Argumenty&) { return Value(FunkcjeAmortyzacji::liczbaMiesiecy()); }}});

}  // namespace

/*
 * Gathers the data for the year's depreciation table: it opens the source tables, reads an asset,
 * sums its booked write-offs and forecasts the months not computed yet. The caller runs otworz
 * first, then for an asset czytaj, zaksiegowane and prognoza, whose second argument is the result
 * of zaksiegowane. Field reads go to the currently selected area, so SRODKI must be selected again
 * after zaksiegowane and before czytaj. The area numbers are shared state: 0 means not open, which
 * lets zamknij and sprzatnij run over areas already closed.
 */
#include "statements/BudowaTabeliAmortyzacji.h"

#include <algorithm>
#include <string>

#include "core/FunkcjeAmortyzacji.h"
#include "statements/FiltrAmortyzacjiRocznej.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/OknoPostepu.h"

namespace {

using trisko::FieldGet;

const char* const kMiesiace[12] = {"MSC_01", "MSC_02", "MSC_03", "MSC_04", "MSC_05", "MSC_06",
                                   "MSC_07", "MSC_08", "MSC_09", "MSC_10", "MSC_11", "MSC_12"};

double liczba(std::string_view cPole) { return FieldGet(cPole).liczba(); }
std::string tekst(std::string_view cPole) { return FieldGet(cPole).tekst(); }
bool logiczny(std::string_view cPole) { return FieldGet(cPole).logiczny(); }

// "00", the separator, "00", the separator, "0000": the text the date tests compare with.
std::string granicaDaty() {
    const char s = runtime::pub().Opcje.separatorDaty;
    return std::string("00") + s + "00" + s + "0000";
}

// The number is set to 0 before the close, so a close that throws is not tried again by a later
// sprzatnij. The parameter is a reference for that reason.
void zamknijObszar(int& nObszar) {
    if (nObszar == 0) return;
    trisko::Select(nObszar);
    nObszar = 0;
    trisko::ZamknijZbior(true);
}

}  // namespace

// Defined here and not in the header because postep_ holds a type that the header only declares,
// and unique_ptr needs the full type to destroy it.
BudowaTabeliAmortyzacji::BudowaTabeliAmortyzacji() = default;
BudowaTabeliAmortyzacji::~BudowaTabeliAmortyzacji() = default;

void BudowaTabeliAmortyzacji::otworz(int nTabela, const std::string& cFiltr) {
    trisko::Select(nTabela);
    trisko::dbZap();

    // Each area number is stored as soon as its table is open, so if a later step throws,
    // sprzatnij knows what to close.
    nAmortyz_ = trisko::OtworzZbior("AMORTYZ");
    nDokument_ = trisko::OtworzZbior("DOKUMENT");
    // The clamp keeps the value usable as a month count: prognoza starts at the month after it,
    // and 12 leaves nothing to forecast.
    nOstatniObliczony_ = std::clamp(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 0, 12);
    nSrodki_ = trisko::OtworzZbior("SRODKI");
    trisko::OrdSetFocus(runtime::pub().oFirma.NumerycznyNISt ? 3 : 1);
    if (cFiltr.empty())
        trisko::dbClearFilter();
    else if (!trisko::dbSetFilter(cFiltr))
        throw runtime::BladWykonania("Nieprawidłowy filtr środków trwałych: " + cFiltr);
    // Every asset is asked for: the documents are read once for all. A filter may leave only a few,
    // each asking for its own.
    if (cFiltr.empty() || cFiltr == FiltrAmortyzacjiRocznej::BezFiltra) zmiany_.emplace();

    // Showing a window lets the other views take the focus and select their own areas.
    trisko::ZachowajObszar zachowany;
    postep_ = std::make_unique<velmor::OknoPostepu>(trisko::LastRec());
}

void BudowaTabeliAmortyzacji::krok() {
    trisko::ZachowajObszar zachowany;
    // Without a window, before otworz or after zakoncz, the step does nothing.
    if (postep_) postep_->Zrob();
}

BudowaTabeliAmortyzacji::Kwoty BudowaTabeliAmortyzacji::zaksiegowane(const std::string& cNrInwen) const {
    Kwoty aKwoty{};
    trisko::Select(nAmortyz_);
    trisko::OrdSetFocus(2);
    trisko::dbSeek(runtime::Value(cNrInwen));
    // The order keeps one asset's records together, so the first other number ends the loop. The
    // comparison is exact: cNrInwen must be the field's text as read, with any padding it has.
    while (!trisko::Eof() && tekst("NR_INWEN") == cNrInwen) {
        const double nMsc = liczba("MSC_AMO");
        // The range is tested before the cast, and the last test rejects fractions: 3.5 becomes 3
        // and differs. What passes is a valid index into the twelve amounts.
        if (nMsc < 1 || nMsc > 12 || nMsc != static_cast<int>(nMsc))
            throw runtime::BladWykonania("Odpis środka " + runtime::AllTrim(cNrInwen) +
                                         " w miesiącu spoza zakresu 1 do 12: " + trisko::StrTrim(nMsc));
        aKwoty[static_cast<size_t>(nMsc) - 1] += liczba("WARTOSC");
        trisko::dbSkip();
    }
    return aKwoty;
}

BudowaTabeliAmortyzacji::Kwoty BudowaTabeliAmortyzacji::prognoza(const Srodek& s, const Kwoty& aZaksiegowane,
                                                                 bool lSumujJednorazowe) const {
    Kwoty aKwoty{};
    // The forecast starts after the later of the two months. Computed up to 3 with a booking in
    // month 5, it begins at 6, and month 4 stays 0.
    int nOd = nOstatniObliczony_;
    for (int m = 1; m <= 12; ++m)
        if (aZaksiegowane[static_cast<size_t>(m - 1)] != 0) nOd = std::max(nOd, m);

    // A season text without a single 'T' counts as no season, and the asset is depreciated all
    // year.
    int nSezon = 0;
    for (size_t i = 0; i < 12 && i < s.cSezon.size(); ++i)
        if (s.cSezon[i] == 'T') ++nSezon;

    const int nRok = runtime::pub().RokKsiegowy;
    const int nMiesiacPrz = s.dDataPrz.miesiac();
    // The one-off write-off belongs to the year before the one in MIES_NAMOR: with "202501" it
    // falls in 2024, in the month of DATA_PRZ.
    const bool lJednorazowa =
        (s.lPiecdzies || s.lTrzy || s.lProporcja) && wartoscTekstu(runtime::Left(s.cMiesNamor, 4)) - 1 == nRok;
    const double nPierwszy = wartoscTekstu(s.cMiesNamor);
    const double B = s.nWartInwen;
    const double M = s.nMiesOa;
    double U = s.nUmorzenie;
    // An asset liquidated in the year is depreciated up to and including its liquidation month.
    int nDo = 12;
    // Liquidated in an earlier year, nDo is 0 and the loop does not run; liquidated in May of this
    // year, nDo is 5.
    if (ustawionaWBudowie(s.dDataLik) && s.dDataLik.rok() <= nRok) nDo = s.dDataLik.rok() < nRok ? 0 : s.dDataLik.miesiac();

    for (int m = nOd + 1; m <= nDo; ++m) {
        double& k = aKwoty[static_cast<size_t>(m - 1)];
        if (lJednorazowa && nMiesiacPrz == m) {
            // The accumulated depreciation stays.
            const double nTrzy = trisko::Zaokraglij(B * 0.3, 2);
            // Months left in the year, the starting month included only for a date on the 1st. For
            // 10000 at 20 percent dated 15 March, n is 9 and the amount 10000 * 0.2 * 3 * 9 / 12 =
            // 4500; dated 1 March, n is 10 and it is 5000.
            const int n = s.dDataPrz.dzien() == 1 ? 13 - nMiesiacPrz : 12 - nMiesiacPrz;
            const double nProporcja = trisko::Zaokraglij(B * (s.nStAmort / 100) * 3 * n / 12, 2);
            if (s.lTrzy) k = lSumujJednorazowe ? k + nTrzy : nTrzy;
            if (s.lPiecdzies) k = lSumujJednorazowe ? k + s.nWart50 : s.nWart50;
            if (s.lProporcja) k = lSumujJednorazowe ? k + nProporcja : nProporcja;
        } else if (nPierwszy > nRok * 100 + m) {
        } else if (B - U <= 0) {
        } else if (nSezon != 0 && (static_cast<size_t>(m) > s.cSezon.size() ||
                                   s.cSezon[static_cast<size_t>(m - 1)] != 'T')) {
        } else if (B - U - M <= 0) {
            // The last instalment is only the remainder. With B 1000, U 900 and M 150 the month
            // gets 100, U reaches B and the following months get nothing.
            k = B - U;
            U = B;
        } else {
            k = M;
            U += M;
        }
    }
    return aKwoty;
}

void BudowaTabeliAmortyzacji::zamknij() {
    zmiany_.reset();
    for (int* nObszar : {&nDokument_, &nSrodki_, &nAmortyz_}) zamknijObszar(*nObszar);
}

void BudowaTabeliAmortyzacji::zakoncz() {
    trisko::ZachowajObszar zachowany;
    postep_.reset();
}

void BudowaTabeliAmortyzacji::sprzatnij() {
    zmiany_.reset();
    // One table that will not close must not keep the others open.
    for (int* nObszar : {&nDokument_, &nSrodki_, &nAmortyz_}) {
        // Only BladWykonania is swallowed; any other exception leaves the loop.
        try {
            zamknijObszar(*nObszar);
        } catch (const runtime::BladWykonania&) {
        }
    }
    trisko::ZachowajObszar zachowany;
    postep_.reset();
}

BudowaTabeliAmortyzacji::Srodek BudowaTabeliAmortyzacji::czytaj() {
    Srodek s;
    s.cNrInwen = tekst("NR_INWEN");
    s.nMiesOa = liczba("MIES_OA");
    s.nWartInwen = liczba("WART_INWEN");
    s.nStAmort = liczba("ST_AMORT");
    s.lTrzy = logiczny("TRZY");
    s.lProporcja = logiczny("PROPORCJA");
    s.lPiecdzies = logiczny("PIECDZIES");
    s.nWart50 = liczba("WART_50");
    s.dDataPrz = FieldGet("DATA_PRZ").data();
    s.cMiesNamor = tekst("MIES_NAMOR");
    s.nUmorzenie = liczba("UMORZENIE");
    s.dDataLik = FieldGet("DATA_LIK").data();
    s.lBrakAmo = logiczny("BRAK_AMO");
    s.cSezon = tekst("SEZON");
    return s;
}

bool BudowaTabeliAmortyzacji::ustawionaWBudowie(runtime::Data d) { return runtime::DToC(d) >= granicaDaty(); }

bool BudowaTabeliAmortyzacji::ustawionaNaLiscie(runtime::Data d) { return runtime::DToC(d) > granicaDaty(); }

// Only leading digits count, after trimming: "202405" gives 202405, while a text starting with a
// sign gives 0.
double BudowaTabeliAmortyzacji::wartoscTekstu(const std::string& t) {
    const std::string s = runtime::AllTrim(t);
    size_t n = 0;
    while (n < s.size() && s[n] >= '0' && s[n] <= '9') ++n;
    return n == 0 ? 0 : std::stod(s.substr(0, n));
}

// No range check: nMiesiac must be 1 to 12, otherwise the read falls outside the table.
const char* BudowaTabeliAmortyzacji::kolumnaMiesiaca(int nMiesiac) { return kMiesiace[nMiesiac - 1]; }

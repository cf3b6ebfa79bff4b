/*
 * Opens the source tables of the accounting year over an emptied work table, reads assets and
 * booked write-offs from them, and closes them again. The caller runs otworz first, which leaves
 * SRODKI selected, and then walks that table with czytaj, which reads whichever area is current.
 * Because zaksiegowane switches to AMORTYZ, the caller has to select srodki() again before
 * skipping. The three area numbers are shared state in which 0 means not open, so the closing
 * methods also work after a partial opening.
 */
#include "statements/BudowaTabeliAmortyzacji.h"

#include <string>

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

// The number is zeroed before the close, so a table whose close raises an error is not tried again
// by a later sprzatnij.
void zamknijObszar(int& nObszar) {
    if (nObszar == 0) return;
    trisko::Select(nObszar);
    nObszar = 0;
    trisko::ZamknijZbior(true);
}

}  // namespace

BudowaTabeliAmortyzacji::BudowaTabeliAmortyzacji() = default;
BudowaTabeliAmortyzacji::~BudowaTabeliAmortyzacji() = default;

void BudowaTabeliAmortyzacji::otworz(int nTabela, const std::string& cFiltr) {
    trisko::Select(nTabela);
    trisko::dbZap();

    // Each number is stored as soon as its table is open; if a later open fails, sprzatnij can
    // still close the earlier ones.
    nAmortyz_ = trisko::OtworzZbior("AMORTYZ");
    nDokument_ = trisko::OtworzZbior("DOKUMENT");
    nSrodki_ = trisko::OtworzZbior("SRODKI");
    trisko::OrdSetFocus(runtime::pub().oFirma.NumerycznyNISt ? 3 : 1);
    if (cFiltr.empty())
        trisko::dbClearFilter();
    else if (!trisko::dbSetFilter(cFiltr))
        throw runtime::BladWykonania("Nieprawidłowy filtr środków trwałych: " + cFiltr);

    postep_ = std::make_unique<velmor::OknoPostepu>(trisko::LastRec());
}

void BudowaTabeliAmortyzacji::krok() {
    if (postep_) postep_->Zrob();
}

// cNrInwen has to be the field's text as read, padding included, because the loop ends at the
// first record whose number is not exactly equal. Two March records of 100 and 50 give 150 in
// element 2, and an asset without records gives twelve zeros.
std::array<double, 12> BudowaTabeliAmortyzacji::zaksiegowane(const std::string& cNrInwen) const {
    std::array<double, 12> aKwoty{};
    trisko::Select(nAmortyz_);
    trisko::OrdSetFocus(2);
    trisko::dbSeek(runtime::Value(cNrInwen));
    while (!trisko::Eof() && tekst("NR_INWEN") == cNrInwen) {
        const double nMsc = liczba("MSC_AMO");
        if (nMsc < 1 || nMsc > 12 || nMsc != static_cast<int>(nMsc))
            throw runtime::BladWykonania("Odpis środka " + runtime::AllTrim(cNrInwen) +
                                         " w miesiącu spoza zakresu 1 do 12: " + trisko::StrTrim(nMsc));
        aKwoty[static_cast<size_t>(nMsc) - 1] += liczba("WARTOSC");
        trisko::dbSkip();
    }
    return aKwoty;
}

void BudowaTabeliAmortyzacji::zamknij() {
    for (int* nObszar : {&nDokument_, &nSrodki_, &nAmortyz_}) zamknijObszar(*nObszar);
}

void BudowaTabeliAmortyzacji::zakoncz() { postep_.reset(); }

void BudowaTabeliAmortyzacji::sprzatnij() {
    // One table that will not close must not keep the others open.
    for (int* nObszar : {&nDokument_, &nSrodki_, &nAmortyz_}) {
        try {
            zamknijObszar(*nObszar);
        } catch (const runtime::BladWykonania&) {
        }
    }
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

// Only leading digits count: "202403" gives 202403, "2024-03" gives 2024 and "-5" gives 0.
double BudowaTabeliAmortyzacji::wartoscTekstu(const std::string& t) {
    const std::string s = runtime::AllTrim(t);
    size_t n = 0;
    while (n < s.size() && s[n] >= '0' && s[n] <= '9') ++n;
    return n == 0 ? 0 : std::stod(s.substr(0, n));
}

// The index is not checked, so nMiesiac must already lie in 1 to 12.
const char* BudowaTabeliAmortyzacji::kolumnaMiesiaca(int nMiesiac) { return kMiesiace[nMiesiac - 1]; }

/*
 * Shows the asset register as a numbered, filterable list and starts from it the work on the
 * selected asset: documents, editing, notes, posting, deletion and printing. init gets the section
 * and window from the base class, and zbuduj then makes the browse, whose work area becomes
 * WorkSpace. Actions select that area again before they read a record, because depreciation
 * queries and other tables work through the same selection. The filter and the list's numbering
 * are shared state: AktualizujFiltr changes both, the Lp cells read the numbers, and printing uses
 * the two together. Closed dialogs stay owned by the view until they are replaced or the view
 * goes.
 */
#include "views/PlanEwidencjiSrodkowTrwalych.h"

#include <algorithm>
#include <array>

#include "core/FunkcjeAmortyzacji.h"
#include "core/KsiegowanieSrodkowTrwalych.h"
#include "core/PublikowanaNazwa.h"
#include "documents/EdycjaSrodkaTrwalego.h"
#include "documents/KorektaWartosciSrodkaTrwalego.h"
#include "documents/LikwidacjaSrodkaTrwalego.h"
#include "documents/ModernizacjaSrodkaTrwalego.h"
#include "documents/PodgladSrodkaTrwalego.h"
#include "documents/PrzekazanieSrodkaTrwalego.h"
#include "documents/ZakupSrodkaTrwalego.h"
#include "suite/pandel/Drukuj.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Kolor.h"
#include "suite/velmor/OknoEdycji.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleOpisu.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/XbpMenu.h"

namespace {

using runtime::Value;
using trisko::FieldGet;
using velmor::Punkt;
using velmor::Rozmiar;
using P = PlanEwidencjiSrodkowTrwalych;

// This and tekst read the currently selected work area, so the caller must have selected the right
// one.
double liczba(std::string_view cPole) { return FieldGet(cPole).liczba(); }
std::string tekst(std::string_view cPole) { return FieldGet(cPole).tekst(); }

// An empty date's text sorts at or below it, any real date above it.
bool dataUstawiona(std::string_view cPole) {
    const char s = runtime::pub().Opcje.separatorDaty;
    const Value d = FieldGet(cPole);
    const std::string cData = d.isData() ? runtime::DToC(d.data()) : std::string();
    // With "." as separator the bound is "00.00.0000". "05.03.2021" is above it from the second
    // character on, while a blank date, which starts with a space, is below it. A value that is no
    // date becomes an empty text and counts as not set.
    return cData > std::string("00") + s + "00" + s + "0000";
}

double wartoscPoczatkowa() {
    return FunkcjeAmortyzacji::WartoscPoczatkowaPelna(tekst("NR_INWEN"), liczba("WART_POCZ"));
}

// Trailing spaces are ignored, so "ST-1" equals "ST-1   " whatever the width of the field it came
// from. Leading spaces still count.
bool tenSamNumer(const std::string& a, const std::string& b) { return runtime::RTrim(a) == runtime::RTrim(b); }

// The record numbers of every record of an asset in index order 2 of the selected table.
std::vector<int> rekordySrodka(const std::string& cNrInwen) {
    // The numbers are gathered before anything is done to the records, so a caller can delete them
    // without disturbing the walk through the index. A number that is not found gives an empty
    // list.
    std::vector<int> aRekordy;
    trisko::OrdSetFocus(2);
    if (!trisko::dbSeek(Value(cNrInwen))) return aRekordy;
    // The index keeps equal numbers next to each other, so the first different one ends the
    // asset's group.
    for (; !trisko::Eof() && tenSamNumer(tekst("NR_INWEN"), cNrInwen); trisko::dbSkip()) aRekordy.push_back(trisko::RecNo());
    return aRekordy;
}

// A table of the accounting year opened for a scope; closed at the end, also when an error passes.
class ZamykanyZbior {
public:
    explicit ZamykanyZbior(const char* cNazwa) : obszar_(trisko::OtworzZbior(cNazwa)) {}
    ~ZamykanyZbior() {
        // The code inside the scope may have selected another area, and ZamknijZbior is not told
        // which one to close, so this table is selected again first. WorkSpace is therefore not
        // selected after the scope; callers select it themselves.
        trisko::Select(obszar_);
        trisko::ZamknijZbior(true);
    }
    // A copy would close the same area a second time.
    ZamykanyZbior(const ZamykanyZbior&) = delete;
    ZamykanyZbior& operator=(const ZamykanyZbior&) = delete;

private:
    int obszar_;
};

// The filter rows by row number: the tick box's caption and position, the value control's position,
// input length (0: not a text field) and help topics.
struct WierszFiltru {
    const char* cPodpis;
    double y;
    int nPomocZnacznika;
    int nDlugosc;
    int nPomocPola;
    const char* cPole;  // the field a text row looks in
};
// The empty row 0 lets the index equal the row number used in Filtr and ZaznaczonyFiltr. The
// numbers do not follow the screen: rows 4 to 8 stand above rows 1 to 3.
const WierszFiltru kWierszeFiltru[9] = {{},
                                        {"Symbol klasyfikacji", 110, 514, 20, 515, "GR_RODZ"},
                                        {"Rodzaj amortyzacji", 80, 516, 0, 517, ""},
                                        {"Zlikwidowane lub zbyte środki trwałe", 50, 518, 0, 519, ""},
                                        {"Nazwa środka trwałego", 260, 568, 50, 569, "NAZWA"},
                                        {"Typ", 230, 570, 30, 571, "TYP"},
                                        {"Numer fabryczny", 200, 572, 30, 573, "NR_FABR"},
                                        {"Numer inwentarzowy", 170, 576, 20, 577, "NR_INWEN"},
                                        {"Miejsce użytkowania", 140, 578, 30, 579, "MIEJSCE"}};

// Indexed by the order number, 0 to 6. Orders 1 and 3 share a caption because both sort by
// inventory number; the NumerycznyNISt setting decides which of them the list's column uses.
const char* const kNazwyPorzadkow[] = {"Kolejność wprowadzenia", "Numer inwentarzowy", "Symbol klasyfikacji",
                                       "Numer inwentarzowy",     "Nazwa",              "Data nabycia",
                                       "Data przyjęcia do użytkowania"};

}  // namespace

// Nowy shows this text before a "PK" and opens the correction window only after a yes. The "\r"
// characters break the lines of the message.
std::string PlanEwidencjiSrodkowTrwalych::pytanieKorekty() {
    const std::string CR = "\r";
    return "Zgodnie z Art.22g Ustawy o podatku dochodowym od osób fizycznych" + CR + CR + "ust.19" + CR +
           "Jeżeli wartość początkowa środków trwałych lub wartości niematerialnych i prawnych została ustalona "
           "niezgodnie z ust. 1 - 18, podatnik dokonuje korekty tej wartości początkowej. Korekta wartości "
           "początkowej powoduje obowiązek odpowiedniej zmiany wysokości dokonanych odpisów amortyzacyjnych oraz "
           "należnego podatku wraz z należnymi odsetkami za poszczególne okresy sprawozdawcze, poczynając od "
           "miesiąca następującego po miesiącu oddania do używania lub ulepszenia środka trwałego albo wartości "
           "niematerialnej i prawnej." +
           CR + " ~SKREŚLONY~ " + CR + CR + "Czy chcesz dokonać korekty środka trwałego?";
}

std::shared_ptr<PlanEwidencjiSrodkowTrwalych> PlanEwidencjiSrodkowTrwalych::New(velmor::Okno* oRodzic) {
    // The static makes initClass run once, before the first object is made. The result of init is
    // not passed on, so the caller gets a view in either case.
    static const bool zbudowana = (initClass(), true);
    (void)zbudowana;
    auto oWidok = std::make_shared<PlanEwidencjiSrodkowTrwalych>();
    oWidok->init(oRodzic);
    return oWidok;
}

PlanEwidencjiSrodkowTrwalych::PlanEwidencjiSrodkowTrwalych() = default;

PlanEwidencjiSrodkowTrwalych::~PlanEwidencjiSrodkowTrwalych() {
    // Notatki points to a control inside the notes dialog, so it is cleared before that dialog
    // goes. Both dialogs are destroyed while the view's members, which their buttons use, still
    // exist.
    Notatki = nullptr;
    oknoNotatek_.reset();
    oknoFiltru_.reset();
}

void PlanEwidencjiSrodkowTrwalych::initClass() {
    PlanEwidencjiST::initClass();
    velmor::PlanNumeracja::initClass();
}

bool PlanEwidencjiSrodkowTrwalych::init(velmor::Okno* oRodzic) {
    // A table missing from the year would show as one without records.
    if (auto s = trisko::SprawdzTabele(); !s) {
        trisko::Niepowodzenie(s.blad().komunikat);
        return false;
    }
    if (!PlanEwidencjiST::init(oRodzic, Rozmiar(795, 500), Tytul, std::nullopt, 109)) return false;
    // Positions 1 to 8 match the filter rows. Position 2 is a depreciation code counted from 0,
    // position 3 a yes or no, the rest are texts; the types matter, as AktualizujFiltr and
    // filtrWydruku choose their handling by them.
    Filtr = Value(runtime::Tablica{"", 0, false, "", "", "", "", ""});
    ZaznaczonyFiltr = Value(runtime::Tablica(8, Value(false)));
    // A table that cannot be opened leaves no half-built window holding the section.
    try {
        zbuduj();
    } catch (...) {
        destroy();
        throw;
    }
    return true;
}

// Numeracja is indexed by record number and holds the row's place in the list. If Numeracja[7] is
// 3, record 7 shows 3 in a width of 8; a 0 shows a blank. A record number beyond the end of the
// vector has no place worked out and shows "...".
Value PlanEwidencjiSrodkowTrwalych::komorkaLp() const {
    if (trisko::Eof()) return Value("");
    const int nRekord = trisko::RecNo();
    if (nRekord >= 0 && static_cast<size_t>(nRekord) < Numeracja.size()) {
        const int n = Numeracja[static_cast<size_t>(nRekord)];
        return Value(n == 0 ? std::string() : runtime::Str(n, 8));
    }
    return Value("...");
}

Value PlanEwidencjiSrodkowTrwalych::komorkaRodzaju() {
    if (trisko::Eof()) return Value("");
    const runtime::Tablica& aTypy = runtime::pub().TypAmortyzacji;
    // The code is held within 0 to 3 before the cast, so 5 shows the fourth type and -1 the first.
    // The size test after it covers a shorter list of types.
    const auto n = static_cast<size_t>(std::clamp(liczba("AMORTYZ"), 0.0, 3.0));
    return n < aTypy.size() ? aTypy[n] : Value("");
}

Value PlanEwidencjiSrodkowTrwalych::komorkaOdpisu() {
    // An asset with nothing left to write off shows 0 instead of its stored monthly amount: 1000
    // less 1000 written off gives 0, while 1000 less 400 leaves 600 and shows MIES_OA.
    if (wartoscPoczatkowa() - liczba("UMORZENIE") <= 0) return Value(0.0);
    return FieldGet("MIES_OA");
}

// An empty value leaves the row's colours alone. For an asset with a liquidation date the result
// is a pair with only its second element set, a red.
Value PlanEwidencjiSrodkowTrwalych::kolorWiersza() {
    if (!dataUstawiona("DATA_LIK")) return Value();
    return Value(runtime::Tablica{Value(), Value(velmor::GraMakeRGBColor({217, 83, 79}))});
}

void PlanEwidencjiSrodkowTrwalych::zbuduj() {
    Przegladarka = new velmor::ProstaPrzegladarka(&drawingArea(), this, Punkt(5, 92), std::nullopt, "SRODKI");
    Przegladarka->create();
    Przegladarka->Wiersze = 3;
    // Select without an argument returns the current area, here the one left by the browse's
    // create. It has to be read before anything selects another area, since the rest of the view
    // works on WorkSpace.
    WorkSpace = trisko::Select();
    // The Lp column reads Numeracja, so the numbers are worked out before there are cells to draw.
    UstawNumeracje();

    const int nObszar = WorkSpace;
    // A cell may be asked for while another area is selected, for instance after an edit window
    // worked on its own tables. The wrapper selects the list's area first, so that a computed cell
    // reads the right record. The area number is captured by value and outlives this method.
    auto wObszarze = [nObszar](std::function<Value()> b) {
        return [nObszar, b = std::move(b)]() -> Value {
            trisko::Select(nObszar);
            return b();
        };
    };
    velmor::ProstaPrzegladarka& oLista = *Przegladarka;
    oLista.addColumn([this]() { return komorkaLp(); }, 8, "Lp", "N");
    // The closing number is an order number as in kNazwyPorzadkow: 5 here is "Data nabycia", 6 in
    // the next column is "Data przyjęcia do użytkowania". A change to one side has to be made on
    // the other.
    oLista.addColumn(trisko::BlokPola("DATA_ZAK", "D"), 10, "Data\rnabycia", "D", 5);
    oLista.addColumn(trisko::BlokPola("DATA_PRZ", "D"), 10, "Data przyjęcia\rdo użytkowania", "D", 6);
    oLista.addColumn(trisko::BlokPola("NUMER_ZAK", "C"), 30, "Numer dokumentu\rnabycia", "C");
    oLista.addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer\rinwentarzowy", "C",
                     runtime::pub().oFirma.NumerycznyNISt ? 3 : 1);
    oLista.addColumn(trisko::BlokPola("BRAK_AMO", "L"), 7, "Nie\ramortyzowany\rw tej chwili", std::nullopt,
                     std::nullopt, true);
    oLista.addColumn(trisko::BlokPola("NAZWA", "C"), 50,
                     "Nazwa środka trwałego lub\rwartości niematerialnej i prawnej", "C", 4);
    oLista.addColumn(trisko::BlokPola("GR_RODZ", "C"), 20, "Symbol klasyfikacji\rśrodków trwałych", "C", 2);
    oLista.addColumn(trisko::BlokPola("OPIS", "C"), 50, "Charakterystyka", "C");
    oLista.addColumn(trisko::BlokPola("NAZWA_SKR", "C"), 25, "Dostawca", "C");
    oLista.addColumn(trisko::BlokPola("MIEJSCE", "C"), 50, "Miejsce\rużytkowania", "C");
    oLista.addColumn(trisko::BlokPola("TYP", "C"), 30, "Typ", "C");
    oLista.addColumn(trisko::BlokPola("NR_FABR", "C"), 30, "Numer\rfabryczny", "C");
    oLista.addColumn(trisko::BlokKwoty(wObszarze([] { return Value(wartoscPoczatkowa()); })), 15,
                     "Wartość\rpoczątkowa", "N");
    oLista.addColumn(wObszarze([] { return komorkaRodzaju(); }), 12, "Rodzaj\ramortyzacji", "C");
    oLista.addColumn(trisko::BlokLiczby(trisko::BlokPola("ST_AMORT", "N"), 2), 7, "Stawka\r%", "N");
    oLista.addColumn(trisko::BlokLiczby(trisko::BlokPola("FIELD->WSKAZNIK", "N"), 1), 7, "Wsp.\rprzel.", "N");
    oLista.addColumn(trisko::BlokKwoty(wObszarze([] { return komorkaOdpisu(); })), 15,
                     "Miesięczny odpis\ramortyzacyjny", "N");
    oLista.addColumn(trisko::BlokKwoty(wObszarze([] {
                         return Value(FunkcjeAmortyzacji::WartoscInwentarzowa(tekst("NR_INWEN"), liczba("WART_POCZ"),
                                                                              liczba("UMORZENIE")));
                     })),
                     15, "Wartość\rinwentarzowa", "N");
    oLista.addColumn(trisko::BlokPola("UMORZENIE", "UN"), 15, "Dotychczasowe\rumorzenie", "N");
    oLista.addColumn(trisko::BlokPola("DATA_LIK", "D"), 10, "Data likwidacji\rlub zbycia", "D");

    // Moving through the list refills the panel, so that it keeps showing the marked asset.
    oLista.ItemMarked = [this] { UaktualnijZbiornik(); };
    oLista.setinputfocus = [this] {
        // Another window may have left its own area selected, so the list takes WorkSpace back
        // when it gets the focus.
        trisko::Select(WorkSpace);
        UaktualnijZbiornik();
    };
    oLista.setLeftFrozen({1});
    if (!runtime::pub().Opcje.tabelaBezKoloru) oLista.ColorBlock = [] { return kolorWiersza(); };

    using Przycisk = velmor::Przycisk;
    Ramka = new velmor::RamkaPrzyciskow(&drawingArea());
    // The handlers that open a menu pass on the button itself, because the menu is attached to it
    // and pops up there. The others ignore the argument.
    Ramka->dodaj("Nowy", 6, 503, [this](const Value&, const Value&, Przycisk& o) { NowyMenu(o); }).skrotKlawiszowy(65649);
    Ramka->dodaj("Podgląd", 15, 508, [this](const Value&, const Value&, Przycisk&) { Podglad(); }).skrotKlawiszowy(65650);
    Ramka->dodaj("Zmień", 10, 510, [this](const Value&, const Value&, Przycisk& o) { EdytujMenu(o); })
        .skrotKlawiszowy(65651);
    Ramka->dodaj("Drukuj", 4, 512, [this](const Value&, const Value&, Przycisk&) { Drukuj(); }).skrotKlawiszowy(65652);
    Ramka->dodaj("Filtry", 16, 511, [this](const Value&, const Value&, Przycisk&) { UstawFiltr(); }).skrotKlawiszowy(65653);
    Ramka->dodaj("Notatki", 10, 1582, [this](const Value&, const Value&, Przycisk&) { notatkis(); });
    Ramka->dodaj("Nie amort.", 9, 1055, [this](const Value&, const Value&, Przycisk&) { zmianaAmortyzacji(); })
        .skrotKlawiszowy(65654);
    Ramka->dodaj("Księguj", 10, std::nullopt, [this](const Value&, const Value&, Przycisk&) { Ksieguj(); });
    Ramka->dodaj("Usuń", 12, 513, [this](const Value&, const Value&, Przycisk& o) { UsunMenu(o); }).skrotKlawiszowy(65655);
    Ramka->dodaj("Likwiduj", 162, std::nullopt, [this](const Value&, const Value&, Przycisk&) { Nowy("LT"); });
    Ramka->rozmiesc(5);

    UaktualnijZbiornik();
    // A place in the list depends on the order in use, so a change of index has to renumber the
    // rows.
    oLista.bOnReIndex = [this] { UstawNumeracje(); };
    show();
    oLista.skoczNaKoniec();
}

// Shared by the three menu buttons. Items appear in the order of aPozycje, and the menu opens at
// the button's own corner.
void PlanEwidencjiSrodkowTrwalych::menu(velmor::Kontrolka& oPrzycisk,
                                        const std::vector<std::pair<const char*, std::function<void()>>>& aPozycje) {
    velmor::XbpMenu oMenu(&oPrzycisk);
    oMenu.create();
    for (const auto& [cPodpis, bAkcja] : aPozycje) oMenu.addItem(std::string(cPodpis), bAkcja);
    oMenu.popUp(oPrzycisk, Punkt(0, 0));
}

void PlanEwidencjiSrodkowTrwalych::NowyMenu(velmor::Kontrolka& oPrzycisk) {
    menu(oPrzycisk, {{"Bilans otwarcia (wprowadź dokument &BO)", [this] { Nowy("BO"); }},
                     {"Zakup środka trwałego (wprowadź dokument &OT)", [this] { Nowy("OT"); }}});
}

// The first three items go through Nowy and so meet its checks of the accounting month. Edytuj
// makes no such check and chooses its window by the asset's history.
void PlanEwidencjiSrodkowTrwalych::EdytujMenu(velmor::Kontrolka& oPrzycisk) {
    menu(oPrzycisk, {{"Modernizacja środka trwałego (wprowadź dokument &MT)", [this] { Nowy("MT"); }},
                     {"Korekta wartości środka trwałego (wprowadź dokument &PK)", [this] { Nowy("PK"); }},
                     {"Zmiana miejsca użytkowania (wprowadź dokument P&T)", [this] { Nowy("PT"); }},
                     {"&Edycja środka trwałego", [this] { Edytuj(); }}});
}

// The two ways differ in their conditions: a liquidation is a document and passes the month checks
// in Nowy, while Usun asks whether the asset has depreciation.
void PlanEwidencjiSrodkowTrwalych::UsunMenu(velmor::Kontrolka& oPrzycisk) {
    menu(oPrzycisk, {{"&Likwidacja środka trwałego (wprowadź dokument LT)", [this] { Nowy("LT"); }},
                     {"&Usunięcie środka trwałego", [this] { Usun(); }}});
}

// Besides the answer, this leaves WorkSpace selected. Callers rely on that when they call RecNo or
// read fields right after it. An empty list, or one standing past its last record, gives false.
bool PlanEwidencjiSrodkowTrwalych::naRekordzie() const {
    trisko::Select(WorkSpace);
    return !trisko::Eof();
}

// Checks the accounting month first, then opens the window for the given document code. "BO" and
// "OT" need no existing asset; the others work on the current record. A code that matches none of
// the branches opens nothing.
P& PlanEwidencjiSrodkowTrwalych::Nowy(const std::string& cDokument) {
    const int nMiesiac = FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji();
    trisko::Select(WorkSpace);
    const runtime::Publiczne& p = runtime::pub();
    // Once depreciation reaches month 12, the year has no later month that a document could be
    // entered in, so there is no month to suggest either.
    if (nMiesiac >= 12) {
        trisko::Niepowodzenie("Nie można wprowadzić dokumentu " + cDokument + TekstGrudnia);
        return *this;
    }
    // The accounting month must be later than the last month with depreciation. With depreciation
    // computed to month 5, month 5 is refused and month 6 passes. Zero means that no month is
    // computed, and then any month is accepted.
    if (nMiesiac > 0 && p.MiesiacKsiegowy <= nMiesiac) {
        // The month lists count from 0, so with nMiesiac 5 the element at index 4 names the fifth
        // month and the one at index 5, read below for cNastepny, the sixth. A list that is too
        // short gives a blank name.
        const std::string cNazwa =
            static_cast<size_t>(nMiesiac) <= p.MiesiacE.size() ? p.MiesiacE[static_cast<size_t>(nMiesiac - 1)].tekst() : "";
        // The way out: the month after the last one computed, as the host's period is chosen.
        const std::string cNastepny =
            static_cast<size_t>(nMiesiac) < p.Miesiace.size() ? p.Miesiace[static_cast<size_t>(nMiesiac)].tekst() : "";
        trisko::Niepowodzenie(TekstOstatniejAmortyzacji + cNazwa + " " + trisko::StrTrim(p.RokKsiegowy) +
                              TekstNastepnegoMiesiaca + ".\rWybierz miesiąc księgowy " + cNastepny + " " +
                              trisko::StrTrim(p.RokKsiegowy) + " lub późniejszy.");
        return *this;
    }
    using velmor::OknoEdycji;
    if (cDokument == "BO" || cDokument == "OT") {
        // Record number 0 is passed because a purchase or an opening balance starts a new asset;
        // the other documents pass the current record.
        OknoEdycji::New<ZakupSrodkaTrwalego>(cDokument + " - zakup środka trwałego", WorkSpace, 0, Przegladarka,
                                             std::optional<std::string>(cDokument));
        return *this;
    }
    // Documents of an asset need one: past the last record there is none.
    if (!naRekordzie()) return *this;
    const int nRekord = trisko::RecNo();
    if (cDokument == "MT" || cDokument == "LT" || cDokument == "PT") {
        // An asset with a liquidation date takes no further "MT", "LT" or "PT": the method returns
        // without opening a window.
        if (dataUstawiona("DATA_LIK")) return *this;
        if (cDokument == "MT")
            OknoEdycji::New<ModernizacjaSrodkaTrwalego>(std::string(ModernizacjaSrodkaTrwalego::Tytul), WorkSpace, nRekord,
                                                        Przegladarka);
        else if (cDokument == "LT")
            OknoEdycji::New<LikwidacjaSrodkaTrwalego>(std::string(LikwidacjaSrodkaTrwalego::Tytul), WorkSpace, nRekord,
                                                      Przegladarka);
        else
            OknoEdycji::New<PrzekazanieSrodkaTrwalego>(std::string(PrzekazanieSrodkaTrwalego::Tytul), WorkSpace,
                                                       nRekord, Przegladarka);
    } else if (cDokument == "PK") {
        if (trisko::Pytanie(pytanieKorekty())) {
            // The question may have let other code select another area, so WorkSpace is selected
            // again before the record number is read.
            trisko::Select(WorkSpace);
            OknoEdycji::New<KorektaWartosciSrodkaTrwalego>(std::string(KorektaWartosciSrodkaTrwalego::Tytul), WorkSpace,
                                                           trisko::RecNo(), Przegladarka);
        }
    }
    return *this;
}

// Opens one of two windows. An asset that has been depreciated, or whose document belongs to
// another year, gets EdycjaSrodkaTrwalego. Otherwise the asset is edited in the purchase window it
// was entered with, found through its document.
P& PlanEwidencjiSrodkowTrwalych::Edytuj() {
    if (!naRekordzie()) return *this;
    const int nRekord = trisko::RecNo();
    const std::string cNrInwen = tekst("NR_INWEN");
    const Value dDok = FieldGet("DATA_DOK");
    // A missing date gives year 0, which cannot equal an accounting year, so such an asset goes to
    // EdycjaSrodkaTrwalego. So does a document of 2021 when the accounting year is 2023.
    const int nRokDokumentu = dDok.isData() ? dDok.data().rok() : 0;
    const char* cTytul = EdycjaSrodkaTrwalego::Tytul;
    if (FunkcjeAmortyzacji::BylaAmortyzacjaDlaSrodka(cNrInwen) || nRokDokumentu != runtime::pub().RokKsiegowy) {
        trisko::Select(WorkSpace);
        velmor::OknoEdycji::New<EdycjaSrodkaTrwalego>(std::string(cTytul), WorkSpace, nRekord, Przegladarka);
        return *this;
    }
    std::string cSymbol;
    {
        // The scope closes the documents table before the edit window opens. Only the first
        // document found for the number in order 2 is looked at, and its symbol is copied out
        // while the table is open.
        ZamykanyZbior dokumenty("Dokument");
        trisko::OrdSetFocus(2);
        if (trisko::dbSeek(Value(cNrInwen)) && !trisko::Eof() && tenSamNumer(tekst("NR_INWEN"), cNrInwen))
            cSymbol = runtime::RTrim(tekst("DOKUMENT"));
    }
    trisko::Select(WorkSpace);
    // The symbol is passed on so that the purchase window knows which of its two documents it
    // edits. Any other symbol, or no document at all, ends in the message.
    if (cSymbol == "OT" || cSymbol == "BO")
        velmor::OknoEdycji::New<ZakupSrodkaTrwalego>(std::string(cTytul), WorkSpace, nRekord, Przegladarka,
                                                     std::optional<std::string>(cSymbol));
    else
        trisko::Niepowodzenie(TekstEdycji);
    return *this;
}

P& PlanEwidencjiSrodkowTrwalych::Podglad() {
    if (!naRekordzie()) return *this;
    velmor::OknoEdycji::New<PodgladSrodkaTrwalego>(std::string("Podgląd danych środka trwałego"), WorkSpace,
                                                   trisko::RecNo(), Przegladarka);
    return *this;
}

void PlanEwidencjiSrodkowTrwalych::Ksieguj() {
    if (!naRekordzie()) return;
    // The inventory number can be read directly, since naRekordzie has just selected WorkSpace.
    KsiegowanieSrodkowTrwalych::ksieguj(tekst("NR_INWEN"));
}

// Deletes the asset and then its documents, provided that no depreciation stands against it. The
// result is false only when depreciation records are found; an empty list, a set DATA_OAM and a
// refused confirmation all give true.
bool PlanEwidencjiSrodkowTrwalych::Usun() {
    // Declared first, so it is destroyed last, after the scopes below have closed their tables.
    trisko::ZachowajObszar zachowany;
    if (!naRekordzie()) return true;
    if (dataUstawiona("DATA_OAM")) {
        trisko::Niepowodzenie(TekstUsuniecia);
        return true;
    }
    if (!trisko::Pytanie(PytanieUsuniecia)) return true;
    trisko::Select(WorkSpace);
    // The number is copied now because the record is deleted before the documents, which are
    // looked up by it.
    const std::string cNrInwen = tekst("NR_INWEN");
    bool lOdpisy = false;
    {
        ZamykanyZbior odpisy("Amortyz");
        trisko::OrdSetFocus(2);
        // This looks at the depreciation records themselves, in addition to the date on the asset
        // tested above. The result is kept outside the scope, so the table is closed before the
        // message appears.
        lOdpisy = trisko::dbSeek(Value(cNrInwen)) && !trisko::Eof() && tenSamNumer(tekst("NR_INWEN"), cNrInwen);
    }
    if (lOdpisy) {
        trisko::Niepowodzenie(TekstNaliczonejAmortyzacji);
        Przegladarka->refreshAll();
        return false;
    }
    trisko::Select(WorkSpace);
    trisko::UsunRekord();
    Przegladarka->refreshAll();
    UaktualnijZbiornik();
    {
        ZamykanyZbior dokumenty("Dokument");
        // rekordySrodka finishes its walk before the first deletion, and the record numbers then
        // lead straight to the documents without using the index again.
        for (int nRekord : rekordySrodka(cNrInwen)) {
            trisko::dbGoto(nRekord);
            trisko::UsunRekord();
        }
    }
    return true;
}

P& PlanEwidencjiSrodkowTrwalych::zmianaAmortyzacji() {
    if (!naRekordzie()) return *this;
    // The value is read before the question, since it decides which question is asked. The write
    // below stores its opposite, so the field gets what the user agreed to.
    const bool lWylaczona = FieldGet("BRAK_AMO").logiczny();
    if (!trisko::Pytanie(lWylaczona ? PytanieWlaczenia : PytanieWylaczenia)) return *this;
    trisko::Select(WorkSpace);
    // A refused lock leaves the field as it was.
    if (trisko::RecLock()) {
        trisko::FieldPut("BRAK_AMO", !lWylaczona);
        trisko::RecUnlock();
    }
    return *this;
}

P& PlanEwidencjiSrodkowTrwalych::notatkis() {
    if (!naRekordzie()) return *this;
    // Assigning a new window below destroys the previous one with its controls, so the pointer to
    // the old notes field is dropped first.
    Notatki = nullptr;
    oknoNotatek_ = std::make_unique<velmor::OknoModalne>(Rozmiar(400, 280), "Notatki");
    velmor::OknoModalne& oOkno = *oknoNotatek_;
    oOkno.create();
    velmor::Kontrolka* oObszar = &oOkno.drawingArea();
    auto* oNotatki = new velmor::PoleOpisu(oObszar, Punkt(10, 45), Rozmiar(380, 220));
    oNotatki->horizScroll(false);
    Notatki = oNotatki;

    auto* oOk = new velmor::PrzyciskZIkona(oObszar, Punkt(85, 10), Rozmiar(100, 25), "OK", 9);
    // A refused lock keeps the dialog open with the typed text, so that nothing is lost.
    oOk->activate = [this, oNotatki](const Value&, const Value&, velmor::Przycisk&) {
        if (!zapiszNotatki(oNotatki->getData())) {
            trisko::Niepowodzenie(TekstBlokadyNotatek);
            return;
        }
        // The window is closed but not deleted here: the running handler belongs to one of its
        // buttons. The object stays until the next notatkis or the destructor, which is why
        // oknoNotatek also asks whether the window is open.
        Notatki = nullptr;
        oknoNotatek_->destroy();
    };
    oOk->helplink = velmor::Pomoc("Naciśnij jeśli chcesz zapisać zmiany");
    auto* oAnuluj = new velmor::PrzyciskZIkona(oObszar, Punkt(205, 10), Rozmiar(100, 25), "Anuluj", 24);
    oAnuluj->activate = [this](const Value&, const Value&, velmor::Przycisk&) {
        Notatki = nullptr;
        oknoNotatek_->destroy();
    };
    oAnuluj->helplink = velmor::Pomoc("Naciśnij jeśli chcesz zamknąć to okno");
    oNotatki->create();

    if (!cTabelaNaglowkaDokumentu.isTekst() || cTabelaNaglowkaDokumentu.tekst().empty())
        cTabelaNaglowkaDokumentu = Value("SRODKI");
    // The work area is selected again after the controls have been made, so that UWAGI comes from
    // the asset's record.
    trisko::Select(WorkSpace);
    oNotatki->setData(FieldGet("UWAGI"));
    oOkno.show();
    velmor::SetAppFocus(*oNotatki);
    return *this;
}

// Saves like zapiszNotatki but drops its answer, so a caller cannot tell whether the lock was
// refused.
P& PlanEwidencjiSrodkowTrwalych::zapisznotatkis(const std::string& cTekst) {
    zapiszNotatki(cTekst);
    return *this;
}

// Writes to the record that is current in WorkSpace when it runs, so the list must still stand on
// the asset whose notes were loaded. False means that the lock was refused and nothing was
// written.
bool PlanEwidencjiSrodkowTrwalych::zapiszNotatki(const std::string& cTekst) {
    trisko::Select(WorkSpace);
    if (!trisko::RecLock()) return false;
    try {
        trisko::FieldPut("UWAGI", cTekst);
    } catch (...) {
        // The lock is released before the error goes on; otherwise the record would stay locked.
        trisko::RecUnlock();
        throw;
    }
    trisko::RecUnlock();
    return true;
}

velmor::OknoModalne* PlanEwidencjiSrodkowTrwalych::oknoNotatek() const {
    return oknoNotatek_ && oknoNotatek_->otwarte() ? oknoNotatek_.get() : nullptr;
}

P& PlanEwidencjiSrodkowTrwalych::UstawFiltr() {
    oknoFiltru_ = std::make_unique<velmor::OknoModalne>(Rozmiar(460, 290), "Wybierz filtr");
    velmor::OknoModalne& oOkno = *oknoFiltru_;
    oOkno.create();
    velmor::Kontrolka* oObszar = &oOkno.drawingArea();

    // Nine elements with the first unused, so that the index equals the row number.
    std::array<velmor::PoleZaznaczenia*, 9> aZaznacznik{};
    std::array<velmor::KontrolkaWartosci*, 9> aPole{};
    velmor::PoleZwijane* oRodzaj = nullptr;
    // The rows are made from the top of the dialog down, at heights 260 to 50, rather than by
    // number.
    for (size_t i : {4, 5, 6, 7, 8, 1, 2, 3}) {
        const WierszFiltru& r = kWierszeFiltru[i];
        aZaznacznik[i] = new velmor::PoleZaznaczenia(oObszar, Punkt(10, r.y), r.cPodpis);
        aZaznacznik[i]->create(r.nPomocZnacznika);
        if (i == 2) {
            oRodzaj = new velmor::PoleZwijane(oObszar, Punkt(270, 20), Rozmiar(170, 80));
            oRodzaj->create(r.nPomocPola);
            aPole[i] = oRodzaj;
        } else if (i == 3) {
            auto* o = new velmor::PoleZaznaczenia(oObszar, Punkt(270, 50), "Zlikwidowane/nie zlikwidowane");
            o->create(r.nPomocPola);
            aPole[i] = o;
        } else {
            auto* o = new velmor::PoleTekstowe(oObszar, Punkt(270, r.y), Rozmiar(170, 20), r.nDlugosc);
            o->create(r.nPomocPola);
            aPole[i] = o;
        }
    }
    const runtime::Tablica& aTypy = runtime::pub().TypAmortyzacji;
    // At most four types are offered, the same codes 0 to 3 that komorkaRodzaju shows.
    for (size_t i = 0; i < std::min<size_t>(4, aTypy.size()); ++i) oRodzaj->addItem(aTypy[i].tekst());
    for (size_t i = 1; i <= 8; ++i) {
        // Row 2 is left out because its stored code counts from 0 and the drop-down's positions
        // from 1. It is set after the loop: code 2 selects position 3, and the OK button turns 3
        // back into 2.
        if (i != 2) aPole[i]->UstawDana(Filtr[i]);
        aZaznacznik[i]->UstawDana(ZaznaczonyFiltr[i]);
    }
    oRodzaj->UstawDana(Filtr[2].liczba() + 1);

    auto* oOk = new velmor::PrzyciskZIkona(oObszar, Punkt(120, 10), Rozmiar(100, 25), "OK", 9);
    oOk->helplink = velmor::Pomoc(178);
    // The arrays are captured by value, because the locals are gone by the time the button is
    // pressed. The dialog's controls must still exist then, so the window is destroyed only after
    // they have been read.
    oOk->activate = [this, aZaznacznik, aPole](const Value&, const Value&, velmor::Przycisk&) {
        runtime::Tablica aZaznaczone, aWartosci;
        for (size_t i = 1; i <= 8; ++i) {
            aZaznaczone.push_back(aZaznacznik[i]->PobierzDana());
            aWartosci.push_back(i == 2 ? Value(aPole[i]->PobierzDana().liczba() - 1) : aPole[i]->PobierzDana());
        }
        AktualizujFiltr(Value(aZaznaczone), Value(aWartosci));
        oknoFiltru_->destroy();
        if (Przegladarka) velmor::SetAppFocus(*Przegladarka);
    };
    auto* oAnuluj = new velmor::PrzyciskZIkona(oObszar, Punkt(235, 10), Rozmiar(100, 25), "Anuluj", 24);
    oAnuluj->helplink = velmor::Pomoc(179);
    oAnuluj->activate = [this](const Value&, const Value&, velmor::Przycisk&) { oknoFiltru_->destroy(); };

    oOkno.show();
    velmor::SetAppFocus(oOkno);
    return *this;
}

// Stores the dialog's rows, builds one filter expression from the ticked ones and applies it to
// the list. Renumbering and redrawing follow, since the old places no longer hold.
P& PlanEwidencjiSrodkowTrwalych::AktualizujFiltr(const Value& aZaznaczone, const Value& aWartosci) {
    runtime::Tablica v(9);
    for (size_t i = 1; i <= 8; ++i) {
        // Values are kept for rows without a tick too, so the dialog shows them again next time.
        Filtr[i] = aWartosci[i];
        ZaznaczonyFiltr[i] = aZaznaczone[i];
        // The user's text reaches the expression only in its safe form.
        v[i] = aWartosci[i].isTekst() ? Value(trisko::BezpiecznyString(aWartosci[i].tekst())) : aWartosci[i];
    }
    auto t = [&](size_t i) { return v[i].isTekst() ? runtime::AllTrim(v[i].tekst()) : std::string(); };
    // Starting with a condition that is true lets each ticked row be added with .AND. in front.
    // With no row ticked the text stays "(.T.)", which wieleWierszyWydruku recognises as no
    // filter.
    std::string cFiltr = "(.T.)";
    // Matches the beginning of the symbol, over the length of the given text: "80" builds
    // subs(FIELD->GR_RODZ,1,2)=="80", which keeps "803" and drops "180".
    if (aZaznaczone[1].logiczny())
        cFiltr += ".AND.(subs(FIELD->GR_RODZ,1," + trisko::StrTrim(static_cast<double>(runtime::Len(t(1)))) + ")==\"" +
                  t(1) + "\")";
    if (aZaznaczone[2].logiczny()) cFiltr += ".AND.(FIELD->AMORTYZ==" + runtime::Str(v[2].liczba()) + ")";
    if (aZaznaczone[3].logiczny()) {
        // The separator is a setting: it reaches the expression as a literal's text, whatever it is.
        const char s = runtime::pub().Opcje.separatorDaty;
        // The same bound as in dataUstawiona: a yes keeps assets whose date sorts above it, those
        // with a liquidation date, and a no keeps the rest.
        cFiltr += std::string(".AND.(DToC(FIELD->DATA_LIK)") + (v[3].logiczny() ? ">" : "<=") + "\"" +
                  trisko::BezpiecznyString(std::string("00") + s + "00" + s + "0000") + "\")";
    }
    // These rows look for the text anywhere in the field, unlike row 1: "12" finds both "ST-12"
    // and "12/A".
    for (size_t i = 4; i <= 8; ++i)
        if (aZaznaczone[i].logiczny())
            cFiltr += ".AND.(\"" + t(i) + "\" $ AllTrim(FIELD->" + kWierszeFiltru[i].cPole + "))";

    trisko::Select(WorkSpace);
    // ustawionyFiltr_ is changed only when the expression was accepted.
    if (trisko::dbSetFilter(cFiltr)) ustawionyFiltr_ = cFiltr;
    trisko::dbGoBottom();
    // Steps back from the last record so that the end of the list fills the window: with 20 rows
    // the skip is -18, and the current record stands 18 above the last one.
    trisko::dbSkip(2 - Przegladarka->rowCount());
    // The numbers come after the filter and before the redraw, because the Lp cells read them
    // while the list is drawn.
    UstawNumeracje();
    Przegladarka->refreshAll();
    UaktualnijZbiornik();
    return *this;
}

velmor::OknoModalne* PlanEwidencjiSrodkowTrwalych::oknoFiltru() const {
    return oknoFiltru_ && oknoFiltru_->otwarte() ? oknoFiltru_.get() : nullptr;
}

void PlanEwidencjiSrodkowTrwalych::Drukuj() {
    trisko::Select(WorkSpace);
    // Every row asks for its start value: for many rows the documents of every year are read once for
    // all of them. A filter that keeps a few leaves each row to its own queries, which cost less then.
    std::optional<FunkcjeAmortyzacji::ZmianyWszystkichSrodkow> zmiany;
    // The object lives to the end of this method, so what it has read serves the whole printout
    // and is released right after it.
    if (wieleWierszyWydruku()) zmiany.emplace();
    pandel::DrukujST(*this);
}

bool PlanEwidencjiSrodkowTrwalych::wieleWierszyWydruku() const {
    trisko::ZachowajObszar zachowany;
    trisko::Select(WorkSpace);
    // Without a filter the whole table is printed, so the answer is yes without counting.
    if (const std::string cFiltr = trisko::dbFilter(); cFiltr.empty() || cFiltr == "(.T.)") return true;
    // Positive entries of Numeracja are the rows in the filtered list. Multiplying them avoids a
    // rounded division: were the factor 10, then 100 rows out of 1000 entries would count as many
    // and 99 would not.
    const auto nWiersze = static_cast<size_t>(std::count_if(Numeracja.begin(), Numeracja.end(), [](int n) { return n > 0; }));
    return nWiersze * kUdzialWieluWierszy >= Numeracja.size();
}

std::string PlanEwidencjiSrodkowTrwalych::tytulWydruku() const { return title; }

std::vector<pandel::KolumnaWydruku> PlanEwidencjiSrodkowTrwalych::kolumnyWydruku() const {
    std::vector<pandel::KolumnaWydruku> aKolumny;
    // Without a browse there are no columns to print.
    if (!Przegladarka) return aKolumny;
    for (const auto& k : Przegladarka->kolumny()) aKolumny.push_back({k.cNaglowek, k.bKomorka, k.nSzerokosc, k.cTyp, nullptr});
    // The columns are picked by their headings from zbuduj, line break included, and the last text
    // is only the beginning of its heading. A heading changed there has to be changed here as
    // well.
    pandel::OznaczIdentyfikujace(aKolumny, {"Lp", "Numer\rinwentarzowy", "Nazwa środka"});
    return aKolumny;
}

int PlanEwidencjiSrodkowTrwalych::obszarWydruku() const { return WorkSpace; }

std::string PlanEwidencjiSrodkowTrwalych::filtrWydruku() const {
    std::string cOpis;
    // Both values become arrays only in init, after the base class has succeeded; before that the
    // description is empty.
    if (!Filtr.isTablica() || !ZaznaczonyFiltr.isTablica()) return cOpis;
    for (size_t i = 1; i <= 8; ++i) {
        if (!ZaznaczonyFiltr[i].logiczny()) continue;
        std::string cWartosc;
        const Value& x = Filtr[i];
        if (i == 2) {
            const runtime::Tablica& aTypy = runtime::pub().TypAmortyzacji;
            // A negative code is read as 0 before the cast, and one beyond the list gives a blank
            // value.
            const auto n = static_cast<size_t>(std::max(0.0, x.liczba()));
            cWartosc = n < aTypy.size() ? aTypy[n].tekst() : "";
        } else if (i == 3) {
            cWartosc = x.logiczny() ? "tak" : "nie";
        } else if (x.isTekst()) {
            cWartosc = runtime::AllTrim(x.tekst());
        }
        // The separator goes in from the second part on. Row 1 with "80" and row 3 with a yes give
        // "Symbol klasyfikacji: 80; Zlikwidowane lub zbyte środki trwałe: tak".
        cOpis += (cOpis.empty() ? "" : "; ") + std::string(kWierszeFiltru[i].cPodpis) + ": " + cWartosc;
    }
    return cOpis;
}

std::string PlanEwidencjiSrodkowTrwalych::porzadekWydruku() const {
    trisko::ZachowajObszar zachowany;
    trisko::Select(WorkSpace);
    const int n = trisko::IndexOrd();
    // An order number outside the seven captions gives an empty text instead of reading past the
    // array.
    return n >= 0 && n <= 6 ? kNazwyPorzadkow[n] : "";
}

namespace {

const PublikowanaNazwa publikacja("PlanEwidencjiSrodkowTrwalych",
                                  PublikowanaNazwa::widok<PlanEwidencjiSrodkowTrwalych>());

}  // namespace

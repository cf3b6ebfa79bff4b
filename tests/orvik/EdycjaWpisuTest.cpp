/*
 * Drives the entry editor as a posting module and then a user would: setters fill it, widgets are
 * clicked or typed into, and the outcome is read from the fields, the collected messages and the
 * ledger table. The fixture's zakup and amortyzacja put a filled editor into edytor; liczbaWpisow
 * and sprawdzWpis look at the table after a press of oZapisz. Parameterised suites derive from the
 * same fixture and feed it cases. Two kinds of error are kept apart: an out-of-range setter
 * argument throws BladWykonania, while unsuitable data is refused on saving with a message and the
 * window stays open.
 */
#include "suite/orvik/EdycjaWpisu.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/support/velmor/ZrzutEkranu.h"

namespace {

using orvik::EdycjaWpisu;
using runtime::Data;
using runtime::Tablica;
using runtime::Value;
using testy::RodzajKomunikatu;
using testy::kliknij;

const char* const TytulZakupu = "Wprowadzanie dokumentu księgowego";

class EdycjaWpisuTest : public testy::SrodowiskoTabel {
protected:
    void SetUp() override {
        // The base environment comes first, because the year's directory is set up on top of it.
        // Qt needs an application object before the first widget, so aplikacjaTestowa has to run
        // before a test calls New.
        SrodowiskoTabel::SetUp();
        testy::aplikacjaTestowa();
        // Expected texts below spell the year out, such as 20250314 and "księga roku 2025", so
        // they match only while RokBiezacy is 2025.
        katalogRoku(RokBiezacy);
    }
    void TearDown() override {
        // The pointer is empty when a test keeps its editor in a local variable. When it is set,
        // the editor may already have been closed by a save or a cancel, so destroy() has to
        // accept a closed one.
        if (edytor) edytor->destroy();
        edytor.reset();
        // Releasing an editor can finish in the event queue, so pending events run here, before
        // the base class takes its environment down.
        testy::przetworzZdarzenia();
        SrodowiskoTabel::TearDown();
    }

    // The purchase of an asset, as the module's posting of a purchase fills the editor.
    void zakup() {
        // The pointer is stored first and the chain then runs on the stored object, since the
        // setters return a reference and own nothing. The amounts go into a VAT row as code, net
        // and VAT (22, 1000, 230), so oKwota stays at 0. The false arguments lock the column, the
        // register and the month, and wlaczeniePol must leave those locks in place. The document
        // number is set after it, which shows that setters work on an enabled editor too.
        edytor = EdycjaWpisu::New(TytulZakupu);
        edytor->ustawKontrahenta(runtime::PadR("HURTEX", 40))
            .ustawOpis("Zakup środka trwałego Koparka gąsienicowa")
            .ustawKwoty({{22, 1000.0, 230.0}})
            .ustawRejestr(EdycjaWpisu::RejestrZakupow)
            .moznaZmienicKolumnePKPiR(false)
            .moznaZmienicRodzajRejestru(false)
            .ustawDate(Data::z(14, 3, RokBiezacy))
            .ustawMiesiacKsiegowania(3, false)
            .ustawDzienKsiegowania(14)
            .wlaczeniePol()
            .ustawNumerDokumentu("FV 12/03/2025");
    }
    // The write-offs of a month posted as an internal entry with a voucher.
    void amortyzacja(double kwota, const Value& firma = Tablica{"FIRMA SP. J.", "Firma spółka jawna"}) {
        // Here the amount travels through ustawKwote: the list of VAT amounts is empty and
        // register 0 keeps the VAT rows disabled. The default firm is an array whose first
        // element, the short name, is what the counterparty field shows. A second call in one test
        // replaces edytor, so the earlier editor should be finished with by then.
        edytor = EdycjaWpisu::New("Księgowanie miesięcznych odpisów amortyzacyjnych");
        edytor->niePodlegaRozliczeniu()
            .ustawKontrahenta(firma)
            .ustawOpis("Amortyzacja miesiąca luty")
            .ustawKwoty({})
            .ustawRejestr(0)
            .ustawKolumneKosztu(EdycjaWpisu::KolumnaPozostalychWydatkow)
            .moznaZmienicRodzajRejestru(false)
            .ustawDate(Data::z(28, 2, RokBiezacy))
            .ustawMiesiacKsiegowania(2, false)
            .ustawDzienKsiegowania(28)
            .wlaczeniePol()
            .ustawNumerDokumentu("Zestawienie amortyzacji")
            .automatycznieWprowadzDowodWewnetrzny()
            .ustawKwote(kwota);
    }

    // The user's choice in a drop-down list, by its position from 0.
    static void wybierz(velmor::PoleZwijane& pole, int indeks) {
        // QComboBox emits activated only when the user picks an item, not on setCurrentIndex, so
        // the signal is emitted by hand. A failed ASSERT_NE leaves just this helper and the
        // calling test runs on. Positions here count from 0, whereas UstawDana counts from 1:
        // column 13 is position 6 here and 7 there.
        auto* lista = qobject_cast<QComboBox*>(testy::widzet(pole));
        ASSERT_NE(lista, nullptr);
        lista->setCurrentIndex(indeks);
        emit lista->activated(indeks);
    }
    // The user's text replacing what a field shows.
    static void wpisz(velmor::Kontrolka& pole, const char* tekst) { testy::wpisz(pole, QString::fromUtf8(tekst)); }

    // The entries of the year's ledger table, read in an area of the test's own.
    int liczbaWpisow() {
        // The table need not exist yet: after a refused or cancelled entry nothing may have been
        // written. A lookup without a result therefore counts as 0 entries, and the table is
        // opened only once it has been found.
        auto plik = trisko::ZnajdzTabele(trisko::KatalogTabeli(EdycjaWpisu::Tabela), EdycjaWpisu::Tabela);
        if (!plik || plik.wartosc().empty()) return 0;
        // ZapisNieRuszaObszaruWywolujacegoINieTrzymaZadnego compares the current area, alias and
        // record after calling this helper, so the guard must be in place before OtworzZbior
        // changes the area.
        trisko::ZachowajObszar obszar;
        trisko::OtworzZbior(EdycjaWpisu::Tabela);
        // LastRec speaks of the current area, so the count is taken before the table is closed.
        const int n = trisko::LastRec();
        trisko::ZamknijZbior();
        return n;
    }
    // The fields of one record as text (see SrodowiskoTabel::tekstPola).
    void sprawdzWpis(int rekord, const std::vector<std::pair<const char*, const char*>>& pola) {
        // Records are numbered from 1 and tekstPola reads the current one, hence dbGoto before the
        // loop. EXPECT_EQ lets the remaining fields be compared after a mismatch and still reaches
        // ZamknijZbior, which an ASSERT_EQ would skip.
        trisko::ZachowajObszar obszar;
        trisko::OtworzZbior(EdycjaWpisu::Tabela);
        trisko::dbGoto(rekord);
        for (const auto& [pole, wartosc] : pola) EXPECT_EQ(tekstPola(pole), wartosc) << pole;
        trisko::ZamknijZbior();
    }

    // Members are destroyed in reverse order, so with this declared before edytor the message
    // collector outlives the editor.
    testy::SkryptowaneKomunikatyGui komunikaty;
    std::shared_ptr<EdycjaWpisu> edytor;
};

// New alone must show the window; the setters called later work on a form that is already visible.
TEST_F(EdycjaWpisuTest, NaEkraniePoNewZTytulem) {
    edytor = EdycjaWpisu::New(TytulZakupu);
    QWidget* okno = testy::widzet(*edytor);
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->windowTitle().toStdString(), TytulZakupu);
    EXPECT_TRUE(edytor->otwarte());
    // Before wlaczeniePol the fields only show; the buttons work.
    EXPECT_FALSE(edytor->oOpis->isEnabled());
    EXPECT_FALSE(edytor->oKwota->isEnabled());
    EXPECT_TRUE(edytor->oZapisz->isEnabled());
    EXPECT_TRUE(edytor->oAnuluj->isEnabled());
}

TEST_F(EdycjaWpisuTest, ZakupPokazujeKazdeUstawienie) {
    zakup();
    // The name is compared with its padding to 40 characters, so the field must keep the full
    // width; the description and the document number are compared after RTrim.
    EXPECT_EQ(edytor->oKontrahent->PobierzDana(), Value(runtime::PadR("HURTEX", 40)));
    EXPECT_EQ(runtime::RTrim(edytor->oOpis->PobierzDana().tekst()), "Zakup środka trwałego Koparka gąsienicowa");
    const auto& w = edytor->aWierszeVat;
    EXPECT_EQ(w[0].oKod->PobierzDana(), Value(22));
    EXPECT_EQ(w[0].oNetto->PobierzDana(), Value(1000.0));
    EXPECT_EQ(w[0].oVat->PobierzDana(), Value(230.0));
    // One amount was passed, so the rows after the first must show plain zeros.
    for (size_t i = 1; i < w.size(); ++i) {
        EXPECT_EQ(w[i].oKod->PobierzDana(), Value(0)) << i;
        EXPECT_EQ(w[i].oNetto->PobierzDana(), Value(0)) << i;
    }
    // The list position counts from 1 while ustawRejestr counts from 0, hence the + 1; register 0
    // of the internal entry accordingly shows as 1.
    EXPECT_EQ(edytor->oRejestr->PobierzDana(), Value(EdycjaWpisu::RejestrZakupow + 1));
    EXPECT_EQ(edytor->oData->PobierzDana(), Value(Data::z(14, 3, RokBiezacy)));
    EXPECT_EQ(edytor->oMiesiac->PobierzDana(), Value(3));
    EXPECT_EQ(edytor->oMiesiac->pobierzZawartosc(), "Marzec");
    EXPECT_EQ(edytor->oDzien->PobierzDana(), Value(14));
    EXPECT_EQ(runtime::RTrim(edytor->oNumerDokumentu->PobierzDana().tekst()), "FV 12/03/2025");
    EXPECT_EQ(edytor->oKwota->PobierzDana(), Value(0));
    EXPECT_EQ(edytor->oDowodWewnetrzny->PobierzDana(), Value(false));
    EXPECT_EQ(edytor->oNiePodlegaRozliczeniu->PobierzDana(), Value(false));
    // The locks hold after wlaczeniePol; the VAT rows are open for the purchase register.
    EXPECT_FALSE(edytor->oKolumna->isEnabled());
    EXPECT_FALSE(edytor->oRejestr->isEnabled());
    EXPECT_FALSE(edytor->oMiesiac->isEnabled());
    EXPECT_TRUE(edytor->oDzien->isEnabled());
    EXPECT_TRUE(edytor->oOpis->isEnabled());
    EXPECT_TRUE(w[0].oNetto->isEnabled());
}

TEST_F(EdycjaWpisuTest, WpisWewnetrznyPokazujeKazdeUstawienie) {
    amortyzacja(1234.57);
    EXPECT_EQ(edytor->oNiePodlegaRozliczeniu->PobierzDana(), Value(true));
    EXPECT_EQ(runtime::RTrim(edytor->oKontrahent->PobierzDana().tekst()), "FIRMA SP. J.");
    EXPECT_EQ(edytor->oRejestr->PobierzDana(), Value(1));
    EXPECT_EQ(edytor->oDowodWewnetrzny->PobierzDana(), Value(true));
    EXPECT_EQ(edytor->oKwota->PobierzDana(), Value(1234.57));
    EXPECT_EQ(edytor->oMiesiac->PobierzDana(), Value(2));
    EXPECT_EQ(edytor->oDzien->PobierzDana(), Value(28));
    // No VAT register, so no VAT rows; the column is the user's to choose.
    EXPECT_FALSE(edytor->aWierszeVat[0].oNetto->isEnabled());
    EXPECT_TRUE(edytor->oKolumna->isEnabled());
    EXPECT_FALSE(edytor->oRejestr->isEnabled());
}

TEST_F(EdycjaWpisuTest, DataProponujeMiesiacIDzienGdyNieUstawiono) {
    // The undepreciated value of a liquidation sets no month of booking.
    edytor = EdycjaWpisu::New("Księgowanie Niezamortyzowanej Wartości Środka Trwałego");
    // The module's current month is set to November on purpose. The date is in May, so a proposed
    // month of 5 can only have come from the date.
    runtime::pub().MiesiacKsiegowy = 11;
    edytor->ustawDate(Data::z(9, 5, RokBiezacy)).ustawDzienKsiegowania(9).wlaczeniePol();
    EXPECT_EQ(edytor->oMiesiac->PobierzDana(), Value(5));
    // No ustawMiesiacKsiegowania call has locked the month, so the user may still change the
    // proposal.
    EXPECT_TRUE(edytor->oMiesiac->isEnabled());
}

TEST_F(EdycjaWpisuTest, RejestrWybranyPrzezUzytkownikaOtwieraWierszeVat) {
    edytor = EdycjaWpisu::New(TytulZakupu);
    edytor->ustawRejestr(0).wlaczeniePol();
    // Checked before the choice, so that the enabled row at the end is known to result from the
    // choice. ASSERT stops the test if the starting state is already wrong.
    ASSERT_FALSE(edytor->aWierszeVat[0].oKod->isEnabled());
    auto* lista = qobject_cast<QComboBox*>(testy::widzet(*edytor->oRejestr));
    ASSERT_NE(lista, nullptr);
    lista->setCurrentIndex(1);
    // The editor has to react to the user's signal, which setCurrentIndex does not send.
    emit lista->activated(1);
    EXPECT_TRUE(edytor->aWierszeVat[0].oKod->isEnabled());
}

TEST_F(EdycjaWpisuTest, ZapiszDopisujeJedenWpisIZamyka) {
    zakup();
    kliknij(*edytor->oZapisz);
    EXPECT_FALSE(edytor->otwarte());
    // A second press that was already on its way saves nothing more.
    edytor->oZapisz->activate(Value(), Value(), *edytor->oZapisz);
    ASSERT_EQ(liczbaWpisow(), 1);
    // The column is 0 and the entry is still saved, because its amounts stand in a VAT row; an
    // amount given through ustawKwote without a column is refused. Dates are read as year, month
    // and day without separators, and logical fields as T or F.
    sprawdzWpis(1, {{"DATA", "20250314"},
                    {"MIESIAC", "3"},
                    {"DZIEN", "14"},
                    {"NUMER_DOK", "FV 12/03/2025"},
                    {"KONTRAHENT", "HURTEX"},
                    {"OPIS", "Zakup środka trwałego Koparka gąsienicowa"},
                    {"REJESTR", "2"},
                    {"KOLUMNA", "0"},
                    {"KOD_VAT1", "22"},
                    {"NETTO1", "1000"},
                    {"VAT1", "230"},
                    {"KOD_VAT2", "0"},
                    {"KWOTA", "0"},
                    {"DW", "F"}});
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(EdycjaWpisuTest, KolejnyZapisDopisujeDoTejSamejTabeli) {
    // Negative amounts are valid entries and keep their sign. The two amounts differ, so the
    // checks below show that the second save appended a record and left the first one as it was.
    amortyzacja(-15.5);
    edytor->oKolumna->UstawDana(7);  // column 13
    kliknij(*edytor->oZapisz);
    amortyzacja(800);
    edytor->oKolumna->UstawDana(7);
    kliknij(*edytor->oZapisz);
    ASSERT_EQ(liczbaWpisow(), 2);
    sprawdzWpis(1, {{"KWOTA", "-15.5"}, {"KOLUMNA", "13"}, {"DW", "T"}, {"NIE_ROZL", "T"}, {"KONTRAHENT", "FIRMA SP. J."}});
    sprawdzWpis(2, {{"KWOTA", "800"}});
}

TEST_F(EdycjaWpisuTest, ZapisNieRuszaObszaruWywolujacegoINieTrzymaZadnego) {
    utworz("SRODKI");
    zakup();
    // Closing every table between the calls takes nothing from the editor.
    trisko::ZamknijWszystkieObszary();
    trisko::OtworzZbior("SRODKI");
    dopisz({{"NR_INWEN", "ST/1"}});
    dopisz({{"NR_INWEN", "ST/2"}});
    // Standing on record 1 of 2 lets RecNo reveal a moved record pointer, in addition to the
    // changed area that Select and Alias would reveal.
    trisko::dbGoto(1);
    const int obszar = trisko::Select();
    kliknij(*edytor->oZapisz);
    EXPECT_EQ(liczbaWpisow(), 1);
    EXPECT_EQ(trisko::Select(), obszar);
    EXPECT_EQ(trisko::Alias(), "SRODKI");
    EXPECT_EQ(trisko::RecNo(), 1);
    trisko::ZamknijZbior();
}

// One way to make a savable entry unsavable. zepsuj runs on the filled editor just before the
// save, and komunikat is a fragment looked up inside the message, so a case may quote only its
// telling part. nazwa becomes part of the test's name, where GoogleTest accepts only letters,
// digits and underscores and needs each name to be unique.
struct Odmowa {
    const char* nazwa;
    std::function<void(EdycjaWpisu&)> zepsuj;
    const char* komunikat;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the type.
// Without it a failure would print the raw bytes of the structure.
void PrintTo(const Odmowa& o, std::ostream* os) { *os << o.nazwa; }

// The fixture already derives from testing::Test, so WithParamInterface adds just the parameter;
// TestWithParam would bring in a second Test base.
class OdmowaZapisu : public EdycjaWpisuTest, public ::testing::WithParamInterface<Odmowa> {};

TEST_P(OdmowaZapisu, MowiCoZleIZostawiaOknoZDanymi) {
    // With an amount of 100 and column 13 the entry would be saved, so the refusal below is due to
    // the one change made by zepsuj.
    amortyzacja(100);
    edytor->oKolumna->UstawDana(7);
    GetParam().zepsuj(*edytor);
    // Read after zepsuj, because some cases replace the description itself; the comparison after
    // the click is about what the save does to it.
    const Value opis = edytor->oOpis->PobierzDana();
    kliknij(*edytor->oZapisz);
    // ASSERT is needed here, since the next lines index element 0 of the list.
    ASSERT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).size(), 1u);
    EXPECT_NE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie)[0].find(GetParam().komunikat), std::string::npos)
        << komunikaty.teksty(RodzajKomunikatu::Niepowodzenie)[0];
    EXPECT_TRUE(edytor->otwarte());
    EXPECT_EQ(edytor->oOpis->PobierzDana(), opis);
    EXPECT_EQ(liczbaWpisow(), 0);
    // The user is told what is wrong, not where the files are.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie)[0].find(korzen.sciezka().string()), std::string::npos);
}

// The base entry is dated 28 February 2025, so day 30 breaks the limit of 28 and dates in 2024 and
// 2026 fall on either side of the open year. The description is one character over its 100.
// UstawDana(1) selects "brak" and UstawDana(2) column 7. An amount of 0.004 is under one grosz and
// gets the same answer as 0. The last case redirects KatalogDanych just before the click, so the
// failure arises in the writing and not in the data.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, OdmowaZapisu,
    ::testing::Values(
        Odmowa{"BezDaty", [](EdycjaWpisu& e) { e.ustawDate(Data()); }, "Podaj prawidłową datę dokumentu."},
        Odmowa{"DzienPozaMiesiacem", [](EdycjaWpisu& e) { e.ustawDzienKsiegowania(30); },
               "Dzień księgowania musi być liczbą od 1 do 28."},
        Odmowa{"KwotaBezKolumny", [](EdycjaWpisu& e) { e.oKolumna->UstawDana(1); }, "Wybierz kolumnę KPiR"},
        Odmowa{"OpisZaDlugi", [](EdycjaWpisu& e) { e.ustawOpis(std::string(101, 'x')); },
               "Opis zdarzenia: tekst ma 101 znaków, pole mieści 100."},
        Odmowa{"ZnakSpozaStronyKodowej", [](EdycjaWpisu& e) { e.ustawOpis("EURO €"); },
               "Opis zdarzenia: Znak \"€\" nie występuje w stronie kodowej 852."},
        Odmowa{"DataPoprzedniegoRoku", [](EdycjaWpisu& e) { e.ustawDate(Data::z(31, 12, 2024)); },
               "Data dokumentu 31.12.2024 należy do roku 2024. Wpis można zapisać jedynie w księdze roku 2024, a "
               "otwarta jest księga roku 2025."},
        Odmowa{"DataNastepnegoRoku", [](EdycjaWpisu& e) { e.ustawDate(Data::z(2, 1, 2026)); }, "należy do roku 2026"},
        Odmowa{"BezKwoty", [](EdycjaWpisu& e) { e.ustawKwote(0); }, "Wpis nie zawiera żadnej kwoty do zaksięgowania."},
        Odmowa{"KwotaPonizejGrosza", [](EdycjaWpisu& e) { e.ustawKwote(0.004); },
               "Wpis nie zawiera żadnej kwoty do zaksięgowania."},
        Odmowa{"KolumnaPrzychodow", [](EdycjaWpisu& e) { e.oKolumna->UstawDana(2); },
               "Wpis jest kosztem, a kolumna 7 - sprzedaż towarów i usług jest kolumną przychodów."},
        Odmowa{"BrakKataloguRoku",
               [](EdycjaWpisu&) { runtime::pub().KatalogDanych = runtime::pub().KatalogKorzenia / "1999" / ""; },
               "Nie można zapisać wpisu."}),
    [](const ::testing::TestParamInfo<Odmowa>& i) { return std::string(i.param.nazwa); });

TEST_F(EdycjaWpisuTest, RokWpisanyWDacieSpozaKsiegiOdmowionyAPoprawionyZapisany) {
    amortyzacja(100);
    // Pole(3) is the year part of the date. 28.02.2024 is a real date, so the year is the sole
    // reason for the refusal.
    wpisz(edytor->oData->Pole(3), "2024");
    kliknij(*edytor->oZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              (std::vector<std::string>{"Data dokumentu 28.02.2024 należy do roku 2024. Wpis można zapisać jedynie w "
                                        "księdze roku 2024, a otwarta jest księga roku 2025."}));
    EXPECT_EQ(liczbaWpisow(), 0);
    // The window stayed open, so the same editor is corrected and saved. The full-list comparison
    // below also proves that the refused attempt left no record behind.
    wpisz(edytor->oData->Pole(3), "2025");
    kliknij(*edytor->oZapisz);
    EXPECT_FALSE(edytor->otwarte());
    EXPECT_EQ(kolumnaZ(EdycjaWpisu::Tabela, "DATA"), (std::vector<std::string>{"20250228"}));
}

// A cost entry: column 13 proposed, the revenue columns refused, any cost column taken.
struct Kolumna {
    // In each case either zapisana or komunikat is set and the other is null. The test branches on
    // zapisana and reads komunikat only in the refusal branch, so a null text is never searched
    // for.
    const char* nazwa;
    int pozycja;  // chosen in the list, from 0 ("brak"); -1: as proposed
    const char* zapisana;  // none: refused with komunikat
    const char* komunikat;
};

void PrintTo(const Kolumna& k, std::ostream* os) { *os << k.nazwa; }

class KolumnaKosztu : public EdycjaWpisuTest, public ::testing::WithParamInterface<Kolumna> {};

TEST_P(KolumnaKosztu, ProponowanaTrzynastaPrzychodyOdmowione) {
    const Kolumna& k = GetParam();
    amortyzacja(250.5);
    // The proposal comes from the ustawKolumneKosztu call in amortyzacja; a case with position -1
    // saves it untouched.
    EXPECT_EQ(edytor->oKolumna->pobierzZawartosc(), "13 - pozostałe wydatki");
    if (k.pozycja >= 0) wybierz(*edytor->oKolumna, k.pozycja);
    kliknij(*edytor->oZapisz);
    if (k.zapisana) {
        EXPECT_TRUE(komunikaty.wszystkie().empty());
        EXPECT_EQ(kolumnaZ(EdycjaWpisu::Tabela, "KOLUMNA"), (std::vector<std::string>{k.zapisana}));
        EXPECT_EQ(kolumnaZ(EdycjaWpisu::Tabela, "KWOTA"), (std::vector<std::string>{"250.5"}));
    } else {
        ASSERT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).size(), 1u);
        EXPECT_NE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie)[0].find(k.komunikat), std::string::npos)
            << komunikaty.teksty(RodzajKomunikatu::Niepowodzenie)[0];
        EXPECT_TRUE(edytor->otwarte());
        EXPECT_EQ(liczbaWpisow(), 0);
    }
}

// List positions are not column numbers: 0 is "brak", 1 and 2 are the revenue columns 7 and 8, 3
// is column 10 and 7 is column 16. A new item in the middle of the list would shift the positions
// used here.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, KolumnaKosztu,
    ::testing::Values(Kolumna{"Proponowana", -1, "13", nullptr}, Kolumna{"ZakupTowarow", 3, "10", nullptr},
                      Kolumna{"BadawczoRozwojowa", 7, "16", nullptr},
                      Kolumna{"Sprzedaz", 1, nullptr, "kolumna 7 - sprzedaż towarów i usług jest kolumną przychodów"},
                      Kolumna{"PozostalePrzychody", 2, nullptr, "kolumna 8 - pozostałe przychody jest kolumną przychodów"},
                      Kolumna{"Brak", 0, nullptr, "Wybierz kolumnę KPiR"}),
    [](const ::testing::TestParamInfo<Kolumna>& i) { return std::string(i.param.nazwa); });

TEST_F(EdycjaWpisuTest, KolumnaKosztuSpozaListyKosztowToBladProgramu) {
    edytor = EdycjaWpisu::New(TytulZakupu);
    // The setter takes a column number, not a list position. It rejects 7 and 8, which the user
    // can pick but cannot save for a cost, and numbers such as 0, 9 and 14 too. The number is
    // printed on failure because one loop covers all five.
    for (int k : {0, 7, 8, 9, 14}) EXPECT_THROW(edytor->ustawKolumneKosztu(k), runtime::BladWykonania) << k;
}

// The firm as the counterparty: its short name, fitted to the field and the code page.
struct Kontrahent {
    // firma is either a plain text or an array with the short name first. wpis is the expected
    // result without trailing spaces, the same for the field and the table.
    const char* nazwa;
    Value firma;
    std::string wpis;
};

void PrintTo(const Kontrahent& k, std::ostream* os) { *os << k.nazwa; }

class KontrahentWpisu : public EdycjaWpisuTest, public ::testing::WithParamInterface<Kontrahent> {};

TEST_P(KontrahentWpisu, MiesciSieWPoluIZapisujeBezOdmowy) {
    amortyzacja(100, GetParam().firma);
    // The name must already be fitted before the save. That is the difference from the
    // description, which is kept as given and refused when it is too long.
    EXPECT_EQ(runtime::RTrim(edytor->oKontrahent->PobierzDana().tekst()), GetParam().wpis);
    kliknij(*edytor->oZapisz);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_FALSE(edytor->otwarte());
    EXPECT_EQ(kolumnaZ(EdycjaWpisu::Tabela, "KONTRAHENT"), (std::vector<std::string>{GetParam().wpis}));
}

// The first name keeps 34 characters, as its next word would end at 44. Forty letters followed by
// a space stay whole, because the cut falls exactly at the end of a word, while 45 letters without
// a space have no word boundary and are cut at 40. Characters absent from the code page get a
// plain counterpart, such as n for ñ, while é is present and stays. From an array the first
// element is taken.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, KontrahentWpisu,
    ::testing::Values(
        // 62 characters with quotes code page 852 lacks: up to the last whole word within 40.
        Kontrahent{"DlugaNazwa", Value("Przedsiębiorstwo Handlowo-Usługowe „Kowalski i Syn” Sp. z o.o."),
                   "Przedsiębiorstwo Handlowo-Usługowe"},
        Kontrahent{"CudzyslowyDrukarskie", Value("„Kowalski i Syn” Sp. z o.o."), "\"Kowalski i Syn\" Sp. z o.o."},
        Kontrahent{"LiteraIPauza", Value("Señor Café – Łódź"), "Senor Café - Łódź"},
        Kontrahent{"SlowoDoKoncaPola", Value(std::string(40, 'A') + " SP. J."), std::string(40, 'A')},
        Kontrahent{"JednoSlowoDluzszeNizPole", Value(std::string(45, 'B')), std::string(40, 'B')},
        Kontrahent{"NazwaSkroconaZTablicy",
                   Value(Tablica{"KOWALSKI I SYN", "Przedsiębiorstwo Handlowo-Usługowe „Kowalski i Syn” Sp. z o.o."}),
                   "KOWALSKI I SYN"}),
    [](const ::testing::TestParamInfo<Kontrahent>& i) { return std::string(i.param.nazwa); });

TEST_F(EdycjaWpisuTest, UstawieniaSpozaZakresuToBladProgramu) {
    edytor = EdycjaWpisu::New(TytulZakupu);
    // The parentheses build a vector of five equal rows, one of the out-of-range arguments tried
    // here. Day 0 throws at once, whereas day 30 in February passes the setter and is refused on
    // saving, when it is checked against the month.
    EXPECT_THROW(edytor->ustawKwoty(std::vector<EdycjaWpisu::WierszVat>(5, {22, 1.0, 0.23})), runtime::BladWykonania);
    EXPECT_THROW(edytor->ustawRejestr(3), runtime::BladWykonania);
    EXPECT_THROW(edytor->ustawMiesiacKsiegowania(13, false), runtime::BladWykonania);
    EXPECT_THROW(edytor->ustawDzienKsiegowania(0), runtime::BladWykonania);
    EXPECT_THROW(edytor->ustawKontrahenta(12), runtime::BladWykonania);
}

TEST_F(EdycjaWpisuTest, ZostajeOtwartyPoPowrocieWywolujacegoAzUzytkownikZamknie) {
    // A weak pointer watches the editor without keeping it alive. Once the lambda returns, the
    // test holds no owning reference, so the open window has to keep itself.
    std::weak_ptr<EdycjaWpisu> slaby;
    [&] {
        auto e = EdycjaWpisu::New(TytulZakupu);
        e->ustawOpis("Zakup");
        slaby = e;
    }();
    // Running the queue gives any deferred deletion its chance before lock() checks that the
    // editor is still there.
    testy::przetworzZdarzenia();
    auto e = slaby.lock();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->otwarte());
    EXPECT_TRUE(testy::widzet(*e)->isVisible());
    testy::widzet(*e)->close();
    EXPECT_FALSE(e->otwarte());
    // The test's own reference must go first, or the editor could not expire; the events that
    // follow let a deferred release finish.
    e.reset();
    testy::przetworzZdarzenia();
    EXPECT_TRUE(slaby.expired());
}

TEST_F(EdycjaWpisuTest, EventLoopCzekaAzUzytkownikZapisze) {
    zakup();
    // The click is queued beforehand because EventLoop blocks. The timer fires once events are
    // processed, and the loop is expected to return when the save closes the window.
    QTimer::singleShot(0, [this] { kliknij(*edytor->oZapisz); });
    trisko::EventLoop(*edytor);
    EXPECT_FALSE(edytor->otwarte());
    EXPECT_EQ(liczbaWpisow(), 1);
}

TEST_F(EdycjaWpisuTest, AnulujZamykaBezZapisu) {
    zakup();
    kliknij(*edytor->oAnuluj);
    EXPECT_FALSE(edytor->otwarte());
    EXPECT_EQ(liczbaWpisow(), 0);
}

TEST_F(EdycjaWpisuTest, ZrzutEkranu) {
    zakup();
    // Pending layout and paint events are handled before the picture is taken.
    testy::przetworzZdarzenia();
    const std::filesystem::path plik = testy::zapiszZrzut(*edytor, "EdycjaWpisu");
    ASSERT_FALSE(plik.empty());
    const QImage obraz(QString::fromStdString(plik.string()));
    // Pins the window's size, so a layout change that enlarges the form shows up here.
    EXPECT_EQ(obraz.size(), QSize(640, 420));
}

}  // namespace

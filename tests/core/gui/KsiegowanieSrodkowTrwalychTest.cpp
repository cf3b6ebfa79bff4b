// The purchase posting: the editor filled in for the asset's purchase, and the two refusals that open
// no editor.
#include "core/KsiegowanieSrodkowTrwalych.h"
#include "suite/orvik/EdycjaWpisu.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/core/gui/OkresRejestru.h"

namespace {

using runtime::Value;
using testy::RodzajKomunikatu;

// The editor is looked up on the screen by this title: found once it is open, null where a refusal
// or a "no" must have opened nothing.
const QString kTytul = "Wprowadzanie dokumentu księgowego";

class Ksiegowanie : public testy::OkresRejestru {};

// ST/9 is added before ST/1, so an editor filled from the first record of the table instead of the
// one asked for would show the wrong purchase.
TEST_F(Ksiegowanie, EdytorWypelnionyZakupemSrodka) {
    srodek("ST/9");
    srodek("ST/1", {{"NAZWA", "Koparka gąsienicowa"},
                    {"WART_POCZ", 1000.0},
                    {"NAZWA_SKR", "HURTEX"},
                    {"DATA_ZAK", dzien(14, 3)},
                    {"NUMER_ZAK", "FV 12/03/2025"}});
    // DOKUMENT is opened first to give the caller a selected area. Looking the asset up must leave
    // that same area selected, which the Select() check after the call proves.
    const int obszar = trisko::OtworzZbior("DOKUMENT");
    auto edycja = KsiegowanieSrodkowTrwalych::ksieguj("ST/1");
    ASSERT_NE(edycja, nullptr);
    EXPECT_EQ(trisko::Select(), obszar);
    EXPECT_NE(okno(kTytul), nullptr);
    // RTrim takes trailing blanks off the field's text, so the comparison does not depend on any
    // padding.
    EXPECT_EQ(runtime::RTrim(edycja->oKontrahent->PobierzDana().tekst()), "HURTEX");
    EXPECT_EQ(runtime::RTrim(edycja->oOpis->PobierzDana().tekst()), "Zakup środka trwałego Koparka gąsienicowa");
    // The code field holds 22 while the tax is 230.0 on a net of 1000.0, that is 23%: the value is
    // a code and can't be read as the percentage. The second VAT row stays at zero, so the whole
    // purchase sits in the first.
    EXPECT_EQ(edycja->aWierszeVat[0].oKod->PobierzDana(), Value(22));
    EXPECT_EQ(edycja->aWierszeVat[0].oNetto->PobierzDana(), Value(1000.0));
    EXPECT_EQ(edycja->aWierszeVat[0].oVat->PobierzDana(), Value(230.0));
    EXPECT_EQ(edycja->aWierszeVat[1].oNetto->PobierzDana(), Value(0));
    // The field's value is the register constant plus one, so the constant can't be compared with
    // it directly.
    EXPECT_EQ(edycja->oRejestr->PobierzDana(), Value(orvik::EdycjaWpisu::RejestrZakupow + 1));
    EXPECT_EQ(edycja->oData->PobierzDana(), Value(dzien(14, 3)));
    // Booked in the purchase's month and day, not the accounting month; the register, the column and
    // the month are locked, the rest open to the user.
    EXPECT_EQ(edycja->oMiesiac->PobierzDana(), Value(3));
    EXPECT_EQ(edycja->oDzien->PobierzDana(), Value(14));
    EXPECT_EQ(runtime::RTrim(edycja->oNumerDokumentu->PobierzDana().tekst()), "FV 12/03/2025");
    EXPECT_FALSE(edycja->oRejestr->isEnabled());
    EXPECT_FALSE(edycja->oKolumna->isEnabled());
    EXPECT_FALSE(edycja->oMiesiac->isEnabled());
    EXPECT_TRUE(edycja->oOpis->isEnabled());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    edycja->destroy();
}

// Each number meets a different refusal: ST/2 exists only in the previous year's table, ST/3 is in
// this year's table but was bought on 20.11.2015, and ST/4 has an empty purchase date. The year in
// the second message is therefore 2015, the year of the purchase, not the year being worked on.
TEST_F(Ksiegowanie, OdmowyBezEdytora) {
    utworz("SRODKI", Rok - 1);
    dopiszDo("SRODKI", {{"NR_INWEN", "ST/2"}, {"DATA_ZAK", dzien(1, 6)}}, Rok - 1);
    srodek("ST/3", {{"DATA_ZAK", dzien(20, 11, 2015)}});
    srodek("ST/4", {{"DATA_ZAK", runtime::Data()}});
    for (const char* numer : {"ST/2", "ST/3", "ST/4"}) EXPECT_EQ(KsiegowanieSrodkowTrwalych::ksieguj(numer), nullptr);
    EXPECT_EQ(okno(kTytul), nullptr);
    // Comparing the whole list checks the order too, and that each call gives one message and no
    // more.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              (std::vector<std::string>{"Nie można odnaleźć środka trwałego",
                                        "Zakup środka trwałego można zaksięgować jedynie w 2015 roku",
                                        "Zakup środka trwałego można zaksięgować jedynie w roku nabycia, a pole "
                                        "„Data nabycia” środka trwałego jest puste: uzupełnij je w karcie środka "
                                        "trwałego."}));
    // After the refusals the current area has no table open.
    EXPECT_FALSE(trisko::Used());
}

TEST_F(Ksiegowanie, ZapisanyZakupWKsiedzeAPonownyTylkoPoPytaniu) {
    srodek("ST/1", {{"NAZWA", "Koparka gąsienicowa"},
                    {"WART_POCZ", 1000.0},
                    {"NAZWA_SKR", "HURTEX"},
                    {"DATA_ZAK", dzien(14, 3)},
                    {"NUMER_ZAK", "FV 12/03/2025"}});
    auto edycja = KsiegowanieSrodkowTrwalych::ksieguj("ST/1");
    ASSERT_NE(edycja, nullptr);
    QTest::mouseClick(testy::fokus(*edycja->oZapisz), Qt::LeftButton);
    EXPECT_FALSE(edycja->otwarte());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    // Reads one field from every record of KSIEGA. A list of one text therefore checks the value
    // and also that saving wrote a single record.
    const auto ksiega = [this](const char* pole) { return kolumnaZ("KSIEGA", pole); };
    using Teksty = std::vector<std::string>;
    EXPECT_EQ(ksiega("DATA"), Teksty{"20250314"});
    EXPECT_EQ(ksiega("NUMER_DOK"), Teksty{"FV 12/03/2025"});
    EXPECT_EQ(ksiega("KONTRAHENT"), Teksty{"HURTEX"});
    EXPECT_EQ(ksiega("REJESTR"), Teksty{"2"});
    EXPECT_EQ(ksiega("KOLUMNA"), Teksty{"0"});
    EXPECT_EQ(ksiega("KOD_VAT1"), Teksty{"22"});
    EXPECT_EQ(ksiega("NETTO1"), Teksty{"1000"});
    EXPECT_EQ(ksiega("VAT1"), Teksty{"230"});
    EXPECT_EQ(ksiega("KWOTA"), Teksty{"0"});

    // The same purchase again: asked first, naming the entry; no editor on no.
    komunikaty.odpowiedz(false);
    // The answer has to be set before this call, because the question is asked inside ksieguj.
    // With "no" the result is null, just as for a refusal, but a question is recorded and no
    // error.
    EXPECT_EQ(KsiegowanieSrodkowTrwalych::ksieguj("ST/1"), nullptr);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie),
              Teksty{"W księdze roku 2025 jest już wpis z dnia 14.03.2025, „FV 12/03/2025”, Zakup środka trwałego "
                     "Koparka gąsienicowa, netto 1 000,00.\rCzy zaksięgować go ponownie?"});
    EXPECT_EQ(okno(kTytul), nullptr);
    komunikaty.odpowiedz(true);
    auto ponowna = KsiegowanieSrodkowTrwalych::ksieguj("ST/1");
    ASSERT_NE(ponowna, nullptr);
    // The second editor is closed without saving, so the book must still hold one record: agreeing
    // to the question only opens the editor, and the writing is left to its save button.
    ponowna->destroy();
    EXPECT_EQ(ksiega("DATA").size(), 1u);
}

}  // namespace

// What a bookkeeper types that the tables cannot hold, across the asset windows ("OT", "BO", "PK", "LT",
// "MT", "PT" and the card edit): a date that is none is named by its field when "Zapisz" is pressed and
// nothing reaches SRODKI or DOKUMENT, the window staying open with what was typed; a character the code
// page lacks is refused at its field; no field takes more than its table field holds, so what is seen is
// what is stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/EdycjaSrodkaTrwalego.h"
#include "documents/KorektaWartosciSrodkaTrwalego.h"
#include "documents/LikwidacjaSrodkaTrwalego.h"
#include "documents/ModernizacjaSrodkaTrwalego.h"
#include "documents/PrzekazanieSrodkaTrwalego.h"
#include "documents/SlotyOknaEdycji.h"
#include "documents/ZakupSrodkaTrwalego.h"
#include "fields/PoleSamochoduOsobowego20kEur.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleKursu.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/Przycisk.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "tests/documents/SrodowiskoOkna.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::RodzajKomunikatu;
using S = SlotyOknaEdycji;
using Teksty = std::vector<std::string>;

// An excavator bought on 10 May 2024 and in use since 14 May 2024, straight line at 24 %.
const testy::PolaRekordu Koparka = {
    {"NR_INWEN", "ST/001"},      {"GR_RODZ", "491"},          {"NAZWA", "Koparka gąsienicowa"},
    {"NAZWA_SKR", "HURTEX"},     {"MIEJSCE", "Plac budowy"},  {"NUMER_DOK", "0001/05/2024"},
    {"DATA_DOK", Data::z(14, 5, 2024)}, {"NUMER_ZAK", "FV 12/2024"}, {"DATA_ZAK", Data::z(10, 5, 2024)},
    {"DATA_PRZ", Data::z(14, 5, 2024)}, {"WART_POCZ", 5000.0},   {"WART_INWEN", 5000.0},
    {"UMORZENIE", 1000.0},       {"AMORTYZ", 1},              {"ST_AMORT", 24.0},
    {"WSKAZNIK", 1.0},           {"MIES_OA", 100.0},          {"MIES_NAMOR", "202406"}};

// The windows, each opened as the register opens it: a new asset, or the asset of record 1.
enum class Okno { OT, BO, PK, LT, MT, PT, Karta };

// Returns the window through its common base, so one fixture can drive any of the seven. A new
// asset gets record number 0, while the windows for an existing asset get record 1, which the
// fixture must have filled beforehand.
std::shared_ptr<velmor::OknoEdycji> otworzOkno(Okno okno, int kartoteka) {
    switch (okno) {
        case Okno::OT:
        case Okno::BO: {
            // "OT" and "BO" are the same class and differ in the last argument of init(). The
            // window is therefore built and initialised in two steps here instead of through New,
            // which is used for the other windows.
            auto o = std::make_shared<ZakupSrodkaTrwalego>();
            o->init("Przyjęcie", kartoteka, 0, nullptr, std::string(okno == Okno::OT ? "OT" : "BO"));
            return o;
        }
        case Okno::PK:
            return velmor::OknoEdycji::New<KorektaWartosciSrodkaTrwalego>(KorektaWartosciSrodkaTrwalego::Tytul,
                                                                          kartoteka, 1, nullptr);
        case Okno::LT:
            return velmor::OknoEdycji::New<LikwidacjaSrodkaTrwalego>(LikwidacjaSrodkaTrwalego::Tytul, kartoteka, 1,
                                                                     nullptr);
        case Okno::MT:
            return velmor::OknoEdycji::New<ModernizacjaSrodkaTrwalego>(ModernizacjaSrodkaTrwalego::Tytul, kartoteka,
                                                                       1, nullptr);
        case Okno::PT:
            return velmor::OknoEdycji::New<PrzekazanieSrodkaTrwalego>("PT", kartoteka, 1, nullptr);
        case Okno::Karta:
            return velmor::OknoEdycji::New<EdycjaSrodkaTrwalego>(EdycjaSrodkaTrwalego::Tytul, kartoteka, 1, nullptr);
    }
    // Reached only by a value outside the enumeration, since the switch has a case for each
    // enumerator.
    return nullptr;
}

// Shared by the date, text and amount tests below. The window is held as its base class, so the
// inherited zapisz(), nacisnij() and zamknijOkno() work whichever window a test opens.
class WpisaneWOknach : public testy::SrodowiskoOkna<velmor::OknoEdycji> {
protected:
    // The base set-up must run first, because it creates the tables that the records below are
    // appended to.
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        runtime::pub().MiesiacKsiegowy = 6;
        runtime::pub().FIRMA = Value("FIRMA SP. J.");
        // The clock stands still on 20 June 2025, inside accounting month 6 set above, so results
        // do not depend on the day the tests run.
        Data::ustawZegar([] { return Data::z(20, 6, 2025); });
        dopiszDo("SRODKI", Koparka);
        // The excavator's own acceptance document, under the number its record carries. It is the
        // single row of DOKUMENT at the start, so a document saved by a test becomes record 2.
        dopiszDo("DOKUMENT", {{"DOKUMENT", "OT"}, {"NUMER_DOK", "0001/05/2024"}, {"NUMER_DOKS", true},
                              {"NR_INWEN", "ST/001"}, {"DATA_DOK", Data::z(14, 5, 2024)}, {"ROZLICZ", true}});
        // The area stays open for the whole test, since its handle is what the windows are given.
        // It is left standing on the excavator's record.
        kartoteka = trisko::OtworzZbior("SRODKI");
        trisko::dbGoto(1);
    }
    // The window is closed while the fixed clock still applies, and only then is the clock reset.
    // The base tear-down calls zamknijOkno() again, which finds no window and has nothing left to
    // close.
    void TearDown() override {
        zamknijOkno();
        Data::ustawZegar(nullptr);
        SrodowiskoOkna::TearDown();
    }

    // The fixture keeps ownership in okno, so the returned reference holds until zamknijOkno() or
    // the next opening.
    velmor::OknoEdycji& otworz(Okno o) {
        okno = otworzOkno(o, kartoteka);
        // Qt gives keyboard focus only within the active window. Without this, the hasFocus()
        // check after a refused save could not succeed.
        QApplication::setActiveWindow(testy::widzet(*okno));
        return *okno;
    }
    // Replaces the text of a control with keys, each character as a keyboard layout gives it.
    static void wpisz(velmor::Kontrolka& k, const std::string& tekst) {
        // The old content is selected and deleted by keys, so the control handles the change as it
        // would a user's. An empty text leaves the control blank, which is how the incomplete
        // dates are made.
        QWidget* w = testy::fokus(k);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Backspace);
        testy::piszKlawiszami(k, QString::fromStdString(tekst));
    }
    // Every record of a table, every field as text.
    std::vector<Teksty> tabela(const char* nazwa) const {
        // Declared before the table is opened, so the guard is destroyed after ZamknijZbior() and
        // the caller's work area is not left changed by the reading.
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(nazwa, 0);
        std::vector<Teksty> w;
        // Records and fields are numbered from 1, but the returned vectors from 0: field 12 of
        // record 2 is found at [1][11].
        for (int r = 1; r <= trisko::LastRec(); ++r) {
            trisko::dbGoto(r);
            Teksty rekord;
            for (int i = 1; i <= trisko::FCount(); ++i) rekord.push_back(tekstPola(trisko::FieldName(i)));
            w.push_back(rekord);
        }
        trisko::ZamknijZbior();
        return w;
    }
};

// ---- Dates ---------------------------------------------------------------------------------------------

struct ZlaData {
    // Names the case in the test list and in failure output, so it must be unique within the suite
    // and made of letters and digits.
    const char* nazwa;
    Okno okno;
    // Index into the window's Pole array. The control there must be a PoleDaty, as the test casts
    // it without a check.
    int slot;
    // The field's name as the message quotes it. Together with blad it makes up the whole expected
    // text.
    const char* etykieta;
    // Typed in every case, so unlike the month and the year it may not be nullptr. An empty string
    // means the day is cleared.
    const char* dzien;
    const char* miesiac;  // nullptr: the part is not typed into (disabled in the card)
    const char* rok;
    const char* blad;
};

// Lets GoogleTest print the case by its name in failure messages instead of dumping the bytes of
// the structure.
std::ostream& operator<<(std::ostream& os, const ZlaData& z) { return os << z.nazwa; }

class DataWOknach : public WpisaneWOknach, public ::testing::WithParamInterface<ZlaData> {};

// Types an impossible or incomplete date, presses save, then checks four things: the message, the
// open window with its text, the focus and the unchanged tables.
TEST_P(DataWOknach, NazwanaPrzyZapisieINicNieZapisane) {
    const ZlaData& z = GetParam();
    // Both tables are copied before the window is opened, so a write made by opening or typing
    // would be noticed too, not just one made by saving.
    const auto srodki = tabela("SRODKI");
    const auto dokumenty = tabela("DOKUMENT");
    velmor::OknoEdycji& o = otworz(z.okno);
    auto& data = *dynamic_cast<velmor::PoleDaty*>(o.Pole[z.slot]);
    wpisz(data.Pole(1), z.dzien);
    // In the card the month and year stay as stored. Day 32 typed over the purchase date of 10 May
    // 2024 is therefore reported as 32.05.2024.
    if (z.miesiac) wpisz(data.Pole(2), z.miesiac);
    if (z.rok) wpisz(data.Pole(3), z.rok);
    // Read back from the controls instead of taken from the parameters, because a control may hold
    // something other than the keys sent to it. The comparison after saving is against this state.
    const Teksty wpisane = {data.Pole(1).editBuffer(), data.Pole(2).editBuffer(), data.Pole(3).editBuffer()};

    zapisz();
    // Comparing the whole list also proves that there was exactly one such message. For the first
    // case it reads: Pole „Data nabycia”: nie ma takiego dnia: 31.02.2025.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Teksty{std::string("Pole „") + z.etykieta + "”: " + z.blad});
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).empty());
    EXPECT_TRUE(o.otwarte());
    EXPECT_EQ((Teksty{data.Pole(1).editBuffer(), data.Pole(2).editBuffer(), data.Pole(3).editBuffer()}), wpisane);
    // The focus is expected in the day part even where another part is at fault, such as month 13
    // or a missing month.
    EXPECT_TRUE(testy::fokus(data.Pole(1))->hasFocus());
    EXPECT_EQ(tabela("SRODKI"), srodki);
    EXPECT_EQ(tabela("DOKUMENT"), dokumenty);
}

// Two kinds of error are told apart. A blank part or a two-digit year makes the date incomplete,
// so 25 is not read as 2025. A date with its parts filled in but absent from the calendar is
// quoted back, as with day 00, month 13 or 29 February in 2025, which is not a leap year.
INSTANTIATE_TEST_SUITE_P(
    Okna, DataWOknach,
    ::testing::Values(
        ZlaData{"OTDataNabycia31Lutego", Okno::OT, S::DataZakupu, "Data nabycia", "31", "02", "2025",
                "nie ma takiego dnia: 31.02.2025."},
        ZlaData{"OTDataDokumentu29LutegoRokuZwyklego", Okno::OT, S::Data, "Data dokumentu", "29", "02", "2025",
                "nie ma takiego dnia: 29.02.2025."},
        ZlaData{"OTDataPrzyjeciaBezMiesiaca", Okno::OT, S::DataPrzekazania, "Data przyjęcia do użytkowania", "12",
                "", "2025", "niepełna data."},
        ZlaData{"BODataNabycia31Kwietnia", Okno::BO, S::DataZakupu, "Data nabycia", "31", "04", "2025",
                "nie ma takiego dnia: 31.04.2025."},
        ZlaData{"BODataPrzyjeciaDnia0", Okno::BO, S::DataPrzekazania, "Data przyjęcia do użytkowania", "00", "01",
                "2025", "nie ma takiego dnia: 00.01.2025."},
        ZlaData{"BODataDokumentuRokDwucyfrowy", Okno::BO, S::Data, "Data dokumentu", "20", "06", "25",
                "niepełna data."},
        ZlaData{"PKDataDokumentu32Stycznia", Okno::PK, S::Data, "Data dokumentu", "32", "01", "2025",
                "nie ma takiego dnia: 32.01.2025."},
        ZlaData{"LTDataDokumentu31Czerwca", Okno::LT, S::Data, "Data dokumentu", "31", "06", "2025",
                "nie ma takiego dnia: 31.06.2025."},
        ZlaData{"LTDataLikwidacji29LutegoRokuZwyklego", Okno::LT, S::DataLikwidacji, "Data likwidacji lub zbycia",
                "29", "02", "2025", "nie ma takiego dnia: 29.02.2025."},
        ZlaData{"MTDataDokumentuMiesiac13", Okno::MT, S::Data, "Data dokumentu", "10", "13", "2025",
                "nie ma takiego dnia: 10.13.2025."},
        ZlaData{"PTDataDokumentuBezDnia", Okno::PT, S::Data, "Data dokumentu", "", "06", "2025", "niepełna data."},
        ZlaData{"PTDataZmiany31Kwietnia", Okno::PT, S::DataZmianyMiejsca, "Data zmiany", "31", "04", "2025",
                "nie ma takiego dnia: 31.04.2025."},
        ZlaData{"KartaDataNabyciaDzien32", Okno::Karta, S::DataZakupu, "Data nabycia", "32", nullptr, nullptr,
                "nie ma takiego dnia: 32.05.2024."},
        ZlaData{"KartaDataPrzyjeciaDzien0", Okno::Karta, S::DataPrzekazania, "Data przyjęcia do użytkowania", "0",
                nullptr, nullptr, "nie ma takiego dnia: 00.05.2024."}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// An existing asset's "Data nabycia" made 31 February, then put right.
TEST_F(WpisaneWOknach, PoPoprawieniuDatyZapisTaki) {
    // A loader accepted this year with its own "OT".
    dopiszDo("SRODKI", {{"NR_INWEN", "ST/002"}, {"GR_RODZ", "491"}, {"NAZWA", "Ładowarka"},
                        {"NUMER_DOK", "0001/05/2025"}, {"DATA_DOK", Data::z(20, 5, 2025)}, {"NUMER_ZAK", "FV 3/2025"},
                        {"DATA_ZAK", Data::z(10, 5, 2025)}, {"DATA_PRZ", Data::z(14, 5, 2025)}, {"WART_POCZ", 6000.0},
                        {"WART_INWEN", 6000.0}, {"AMORTYZ", 1}, {"ST_AMORT", 20.0}, {"WSKAZNIK", 1.0},
                        {"MIES_OA", 100.0}, {"MIES_NAMOR", "202506"}});
    // The document repeats the asset's number and purchase date, so the test can follow the
    // correction into both tables.
    dopiszDo("DOKUMENT", {{"DOKUMENT", "OT"}, {"NUMER_DOK", "0001/05/2025"}, {"NUMER_DOKS", true},
                          {"NR_INWEN", "ST/002"}, {"DATA_DOK", Data::z(20, 5, 2025)}, {"NUMER_ZAK", "FV 3/2025"},
                          {"DATA_ZAK", Data::z(10, 5, 2025)}, {"WART_POCZ", 6000.0}});
    // Opened by hand because otworz() passes record 0 for an "OT", meaning a new asset, while this
    // test needs the existing record 2.
    auto o = std::make_shared<ZakupSrodkaTrwalego>();
    o->init("Przyjęcie", kartoteka, 2, nullptr, std::string("OT"));
    // Handing the window to the fixture makes zapisz() and nacisnij() act on it and lets the
    // tear-down close it if an assertion ends the test early.
    okno = o;
    QApplication::setActiveWindow(testy::widzet(*okno));
    auto& data = *dynamic_cast<velmor::PoleDaty*>(o->Pole[S::DataZakupu]);
    wpisz(data.Pole(1), "31");
    wpisz(data.Pole(2), "02");
    wpisz(data.Pole(3), "2025");
    zapisz();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Teksty{"Pole „Data nabycia”: nie ma takiego dnia: 31.02.2025."});
    // The second record's purchase date as year, month and day. Of the three dates stored for the
    // loader only this one is 10 May, so the refused 31 February has not replaced it.
    EXPECT_EQ(tabela("SRODKI")[1][11], "20250510");
    EXPECT_EQ(tabela("DOKUMENT")[1][8], "20250510");
    // Leaving now asks, for what was typed is not saved.
    komunikaty.odpowiedz(false);
    // The answer has to be scripted before the click, since the question is asked while the click
    // is being handled. Answering no keeps the window open for the correction.
    nacisnij(velmor::OknoEdycji::PrzyciskAnuluj);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Teksty{velmor::OknoEdycji::TekstPorzucenia});
    ASSERT_TRUE(okno->otwarte());

    // Drops the earlier failure and question, otherwise the check for no failures after the second
    // save would still find the first one.
    komunikaty.wyczysc();
    // Only the day is retyped. The month and year kept from the refused attempt complete it to 28
    // February 2025.
    wpisz(data.Pole(1), "28");
    komunikaty.odpowiedz(false);  // not posted now
    zapisz();
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
    EXPECT_FALSE(okno->otwarte());
    // The corrected date must reach the asset and its document alike, as a save that updated one
    // of them would leave the two disagreeing.
    EXPECT_EQ(tabela("SRODKI")[1][11], "20250228");
    EXPECT_EQ(tabela("DOKUMENT")[1][8], "20250228");
}

// ---- Texts ---------------------------------------------------------------------------------------------

struct ZnakWPolu {
    const char* nazwa;
    Okno okno;
    // A function instead of a slot number, because the asset's name is a part of a composite field
    // and has no slot of its own.
    std::function<velmor::PoleTekstowe&(velmor::OknoEdycji&)> pole;
    const char* wpisane;
    // What the control holds afterwards: the typed text without the refused character, trailing
    // space included.
    const char* zostaje;
    // The refused character as the message quotes it, in UTF-8, so it may take several bytes.
    const char* znak;
};

std::ostream& operator<<(std::ostream& os, const ZnakWPolu& z) { return os << z.nazwa; }

// For text fields that sit directly in a slot. The slot must hold a PoleTekstowe, since the result
// of the cast is dereferenced at once.
velmor::PoleTekstowe& wSlocie(velmor::OknoEdycji& o, int slot) { return *dynamic_cast<velmor::PoleTekstowe*>(o.Pole[slot]); }
// Goes through the composite field that holds the asset's data to reach its name control. It
// serves both the "OT" and the card, which keep that composite in the same slot.
velmor::PoleTekstowe& nazwaSrodka(velmor::OknoEdycji& o) {
    return *dynamic_cast<PoleDanychSrodkaTrwalego&>(*o.Pole[S::DaneSrodka]).oNazwa;
}

class ZnakWOknach : public WpisaneWOknach, public ::testing::WithParamInterface<ZnakWPolu> {};

// Nothing is saved here: the refusal has to come during typing, at the character itself.
TEST_P(ZnakWOknach, OdrzuconyPrzyPoluJakKazdyZnakSpozaStrony) {
    const ZnakWPolu& z = GetParam();
    velmor::OknoEdycji& o = otworz(z.okno);
    velmor::PoleTekstowe& pole = z.pole(o);
    wpisz(pole, z.wpisane);
    // Typing goes on after a refusal. In "Koparka Э1" the Cyrillic letter is dropped and the 1
    // after it is still taken, giving "Koparka 1".
    EXPECT_EQ(pole.editBuffer(), z.zostaje);
    // One message for one refused character, and the accepted characters around it add none.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::ShowHelp),
              Teksty{std::string("Znaku „") + z.znak + "” nie można zapisać w danych programu."});
}

// The emoji takes two UTF-16 units in a QString, yet it must be refused once and quoted whole. The
// last case ends in the Cyrillic letter U+0430, which looks just like a Latin a, so it is written
// as an escape to keep the difference visible.
INSTANTIATE_TEST_SUITE_P(
    Okna, ZnakWOknach,
    ::testing::Values(
        ZnakWPolu{"OTNazwaCyrylica", Okno::OT, nazwaSrodka, "Koparka Э1", "Koparka 1", "Э"},
        ZnakWPolu{"OTNumerZakupuEmoji", Okno::OT, [](velmor::OknoEdycji& o) -> velmor::PoleTekstowe& { return wSlocie(o, S::NumerZakupu); },
                  "FV 7😀", "FV 7", "😀"},
        ZnakWPolu{"LTPodstawaCyrylica", Okno::LT,
                  [](velmor::OknoEdycji& o) -> velmor::PoleTekstowe& { return wSlocie(o, S::PodstawaLikwidacji); },
                  "Sprzedaż Ж", "Sprzedaż ", "Ж"},
        ZnakWPolu{"PTNoweMiejsceCyrylica", Okno::PT,
                  [](velmor::OknoEdycji& o) -> velmor::PoleTekstowe& { return wSlocie(o, S::NoweMiejsce); }, "Hala Б",
                  "Hala ", "Б"},
        ZnakWPolu{"KartaNazwaCyrylica", Okno::Karta, nazwaSrodka, "Kopark\u0430", "Kopark", "\u0430"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// "Podstawa" holds 25 characters in its table: the field takes no more, and the "LT" stores what it shows.
TEST_F(WpisaneWOknach, PodstawaLikwidacjiNieDluzszaNizPoleIZapisanaJakWidac) {
    velmor::OknoEdycji& o = otworz(Okno::LT);
    velmor::PoleTekstowe& podstawa = wSlocie(o, S::PodstawaLikwidacji);
    wpisz(podstawa, "Sprzedaż zgodnie z umową nr 15/2025 z dnia 3 czerwca");
    // The cut falls after the space: 8 + 1 + 7 + 1 + 1 + 1 + 5 + 1 = 25 characters. In UTF-8 this
    // is 27 bytes, because ż and ą take two each, so the limit counts characters and not bytes.
    EXPECT_EQ(podstawa.editBuffer(), "Sprzedaż zgodnie z umową ");
    zapisz();
    // The shortened text is saved without a warning or a question, since the user has already seen
    // it cut in the field.
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_FALSE(o.otwarte());
    // The excavator's "OT" and the new "LT". This is an assertion that stops the test, because
    // record 2 is read next.
    ASSERT_EQ(tabela("DOKUMENT").size(), 2u);
    trisko::ZachowajObszar zachowany;
    trisko::OtworzZbior("DOKUMENT", 0);
    trisko::dbGoto(2);
    // The stored value is compared with its trailing space, exactly as the field showed it.
    EXPECT_EQ(trisko::FieldGet("PODSTAWA"), Value("Sprzedaż zgodnie z umową "));
    trisko::ZamknijZbior();
    // The same basis is also written to the asset's own record, so that copy is checked as well.
    trisko::OtworzZbior("SRODKI", 0);
    trisko::dbGoto(1);
    EXPECT_EQ(trisko::FieldGet("PODSTAWA"), Value("Sprzedaż zgodnie z umową "));
    trisko::ZamknijZbior();
}

// ---- Amounts -------------------------------------------------------------------------------------------

// The car's rate, typed into the card of the excavator (no write-off this year, so the car may be
// ticked), with the rate and the coefficient of the asset: either stored as shown, or refused with the
// window open, what was typed kept and the asset's record as it was.
struct KwotaSamochodu {
    const char* nazwa;
    const char* kurs;        // typed
    // Typed over the stored rate of 24 %.
    const char* stawka;      // typed; nullptr: left as stored
    // Typed over the stored coefficient of 1; nullptr leaves it, as with the rate.
    const char* wspolczynnik;
    // Written with a decimal point although the rate is typed with a comma, because the test turns
    // it into a number with Val().
    const char* kursWidoczny;  // what the rate field shows after typing
    // Values as tekstPola() gives them, without trailing zeros: 1728.6 and not 1728.60.
    std::map<std::string, std::string> zapisane;  // fields of SRODKI that change; empty: refused
    const char* blad;                           // the error told; nullptr: none
};

std::ostream& operator<<(std::ostream& os, const KwotaSamochodu& k) { return os << k.nazwa; }

class SamochodWKarcie : public WpisaneWOknach, public ::testing::WithParamInterface<KwotaSamochodu> {
protected:
    // Every field of the excavator's record in SRODKI, by name.
    static std::map<std::string, std::string> srodek() {
        // Keyed by field name, so a case can list just the fields it expects to change and need
        // not know their positions.
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior("SRODKI", 0);
        trisko::dbGoto(1);
        std::map<std::string, std::string> w;
        for (int i = 1; i <= trisko::FCount(); ++i) w[trisko::FieldName(i)] = tekstPola(trisko::FieldName(i));
        trisko::ZamknijZbior();
        return w;
    }
    template <class T>
    static T& czesc(velmor::Kontrolka& pole) {
        // Looks through the direct children only and returns the first of the wanted type. If
        // there is none it throws, so the test fails with a clear cause instead of using a null
        // pointer.
        for (velmor::Kontrolka* k : pole.childList())
            if (auto* t = dynamic_cast<T*>(k)) return *t;
        throw std::logic_error("brak części pola");
    }
};

TEST_P(SamochodWKarcie, ZapisanyJakWidacAlboOdrzuconyBezZmianyRekordu) {
    const KwotaSamochodu& k = GetParam();
    // The state before the window opens is the base of the expected record, for accepted and
    // refused cases alike.
    const auto przed = srodek();
    const auto dokumenty = tabela("DOKUMENT");
    velmor::OknoEdycji& o = otworz(Okno::Karta);
    auto& samochod = *dynamic_cast<PoleSamochoduOsobowego20kEur*>(o.Pole[S::Samochod]);
    auto& wartosci = *dynamic_cast<PoleWartosciSrodkaTrwalego*>(o.Pole[S::Wartosci]);
    if (k.stawka) wpisz(*wartosci.oStawkaAmortyzacji, k.stawka);
    if (k.wspolczynnik) wpisz(*wartosci.oWspolczynnik, k.wspolczynnik);
    QTest::mouseClick(testy::fokus(czesc<velmor::PoleZaznaczenia>(samochod)), Qt::LeftButton);
    // Stops here if the tick was not accepted, since the rate typed next would then prove nothing
    // about the car.
    ASSERT_TRUE(samochod.czy());
    auto& kurs = czesc<velmor::PoleKursu>(samochod);
    wpisz(kurs, k.kurs);
    EXPECT_EQ(kurs.PobierzDana(), Value(runtime::Val(k.kursWidoczny)));
    // Anything reported during typing is dropped, so the checks below concern the save alone.
    komunikaty.wyczysc();

    zapisz();
    // The old record with the listed changes laid over it. Comparing whole records catches a
    // change to a field the case does not mention, and for a refused case it demands that nothing
    // changed.
    auto oczekiwane = przed;
    for (const auto& [pole, wartosc] : k.zapisane) oczekiwane[pole] = wartosc;
    // The excavator's blank season is written as the mask it means.
    if (!k.zapisane.empty()) oczekiwane["SEZON"] = "NNNNNNNNNNNN";
    EXPECT_EQ(srodek(), oczekiwane);
    // The card edits the asset alone: its documents stay the same whether the save succeeds or
    // not.
    EXPECT_EQ(tabela("DOKUMENT"), dokumenty);
    if (k.blad) {
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny), Teksty{k.blad});
        EXPECT_TRUE(o.otwarte());
        // After a refusal the typed rate and the tick are still in the window, so the user can
        // correct them without starting again.
        EXPECT_EQ(kurs.PobierzDana(), Value(runtime::Val(k.kursWidoczny)));
        EXPECT_TRUE(samochod.czy());
    } else {
        EXPECT_TRUE(komunikaty.wszystkie().empty());
        EXPECT_FALSE(o.otwarte());
    }
}

// WARTOSC is 20 000 times the rate, and MIES_OAS is a month of its write-off: 4.3215 gives 86 430,
// and 24 % of that over 12 months is 1 728.60. In the last case 99 999.9999 gives 1 999 999 998,
// and at 100 % with coefficient 9 a month comes to 1 499 999 998.50. That needs 13 characters
// where the field has 11, so the save is refused.
INSTANTIATE_TEST_SUITE_P(
    Karta, SamochodWKarcie,
    ::testing::Values(
        KwotaSamochodu{"KursZwykly", "4,3215", nullptr, nullptr, "4.3215",
                       {{"SAMOCHOD", "T"}, {"KURS", "4.3215"}, {"WARTOSC", "86430"}, {"MIES_OAS", "1728.6"}},
                       nullptr},
        // The rate fields of the tables hold five digits before the point: the sixth is not taken.
        KwotaSamochodu{"KursPonadPoleTabeli", "123456,1234", nullptr, nullptr, "12345.1234",
                       {{"SAMOCHOD", "T"}, {"KURS", "12345.1234"}, {"WARTOSC", "246902468"}, {"MIES_OAS", "4938049.36"}},
                       nullptr},
        // A monthly limit too large for its table field: nothing of the save stays behind.
        KwotaSamochodu{"LimitOdpisuPonadPoleTabeli", "99999,9999", "100", "9", "99999.9999", {},
                       "Liczba 1499999998.50 nie mieści się w polu o długości 11 z 2 miejscami dziesiętnymi (pole "
                       "MIES_OAS tabeli SRODKI)"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace

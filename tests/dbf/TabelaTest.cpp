/*
 * Exercises creating, filling, searching and reopening tables, mostly over byte strings in memory
 * and at the end over real files. A test builds a table from a structure text, binds a Rekord to
 * it, sets fields by their 0-based index and hands the record to dopisz; czytaj then loads a
 * record by its 1-based number. The bytes belong to PlikiWPamieci rather than to the table, so a
 * table can be dropped and the same bytes opened again. Refusals are checked through the returned
 * status and the text of its message.
 */
#include "suite/dbf/Tabela.h"

#include <gtest/gtest.h>

#include <fstream>

#include "suite/dbf/CzytnikSekwencyjny.h"
#include "suite/dbf/Rekord.h"
#include "suite/runtime/Tekst.h"
#include "tests/dbf/TabeleTestowe.h"
#include "tests/support/TymczasowyKatalog.h"

namespace {

using dbf::Rekord;
using dbf::Tabela;
using runtime::Data;
using runtime::Value;

// The order here fixes the field indices used throughout: 0 NR_INWEN, 1 NAZWA, 2 WART_POCZ, 3
// ST_AMORT, 4 DATA_PRZ, 5 SPRZEDAZ, 6 UWAGI. Moving a field means changing wypelnij and the tests
// that pass these numbers.
const std::string Srodki = "NR_INWEN C(20); NAZWA C(50); WART_POCZ N(12,2); ST_AMORT N(6,2); DATA_PRZ D; "
                           "SPRZEDAZ L; UWAGI M";
// Fills NAZWA exactly. Polish letters take two bytes each in UTF-8, so the string is longer than
// 50 bytes and a limit counted in bytes would refuse it.
const std::string Nazwa50 = "ŻÓŁĆ gęślą jaźń ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ zażółć gęślą j";  // 50 characters

// Sets fields 0 to 5 and leaves the memo, field 6, to the caller. A failed ASSERT here returns
// from this helper only, so the calling test goes on with a partly filled record.
void wypelnij(Rekord& r, const std::string& numer, const std::string& nazwa, double wartosc, Data data, bool l) {
    ASSERT_TRUE(r.ustawTekst(0, numer));
    ASSERT_TRUE(r.ustawTekst(1, nazwa));
    ASSERT_TRUE(r.ustawLiczbe(2, wartosc));
    ASSERT_TRUE(r.ustawLiczbe(3, 18));
    ASSERT_TRUE(r.ustawDate(4, data));
    ASSERT_TRUE(r.ustawLogiczny(5, l));
}

// The text keeps the blanks that pad it to the field width, which is why expectations wrap shorter
// values in PadR.
std::string tekst(const Rekord& r, size_t pole) {
    std::string t;
    r.tekst(pole, t);
    return t;
}

// Reopened from its bytes, the table gives back every value of every type as written.
TEST(Tabela, ZapisaneWartosciWracajaPoPonownymOtwarciu) {
    // Guards the literal itself: the later comparison of NAZWA without PadR holds only if the text
    // fills all 50 characters.
    ASSERT_EQ(runtime::Len(Nazwa50), 50u);
    testy::PlikiWPamieci pliki;
    {
        // The inner block destroys the table before the reopening, so what is read afterwards
        // comes from the bytes and not from state kept in the object.
        auto t = pliki.utworz(Srodki);
        Rekord r(*t);
        wypelnij(r, "ST/001", Nazwa50, 12345.678, Data::z(29, 2, 2024), true);
        ASSERT_TRUE(r.ustawMemo(6, "Uwagi: wymieniono dysk.\nDruga linia - ąę"));
        ASSERT_TRUE(t->dopisz(r));
        // wypelnij does not touch the memo field, so the record is cleared first; otherwise the
        // memo of record 1 could carry over into record 2, which must end with block 0.
        r.wyczysc();
        wypelnij(r, "ST/002", "Biurko", -0.5, Data(), false);
        ASSERT_TRUE(t->dopisz(r));
        EXPECT_EQ(r.numer(), 2u);
    }
    auto w = pliki.otworz();
    ASSERT_TRUE(w.ok()) << w.blad().komunikat;
    Tabela& t = *w.wartosc();
    ASSERT_EQ(t.liczbaRekordow(), 2u);
    EXPECT_EQ(t.pola()[1].nazwa, "NAZWA");
    EXPECT_EQ(t.pola()[2].dziesietne, 2);
    Rekord r(t);
    ASSERT_TRUE(t.czytaj(1, r));
    EXPECT_EQ(tekst(r, 0), runtime::PadR("ST/001", 20));
    EXPECT_EQ(tekst(r, 1), Nazwa50);
    // 12345.678 is rounded to the field's two decimals. The stored form "12345.68" has 8
    // characters, so four blanks in front right-align it in the 12-wide field.
    EXPECT_EQ(r.liczba(2), 12345.68);
    EXPECT_EQ(r.surowe(2), "    12345.68");
    EXPECT_EQ(r.data(4), Data::z(29, 2, 2024));
    EXPECT_TRUE(r.logiczny(5));
    auto memo = r.pobierz(6);
    ASSERT_TRUE(memo.ok());
    EXPECT_EQ(memo.wartosc().tekst(), "Uwagi: wymieniono dysk.\nDruga linia - ąę");
    ASSERT_TRUE(t.czytaj(2, r));
    EXPECT_EQ(r.liczba(2), -0.5);
    EXPECT_TRUE(r.data(4).pusta());
    EXPECT_FALSE(r.logiczny(5));
    // Block 0 means that the record has no memo; reading such a field gives an empty text, not an
    // error.
    EXPECT_EQ(r.blokMemo(6), 0u);
    EXPECT_EQ(r.pobierz(6).wartosc().tekst(), "");
}

// The values of pobierz and ustaw carry the runtime's types; a value of another type is refused.
TEST(Tabela, WartosciPolPoTypach) {
    testy::PlikiWPamieci pliki;
    auto t = pliki.utworz(Srodki);
    Rekord r(*t);
    ASSERT_TRUE(r.ustaw(1, Value("Śruba")));
    // The double nearest to 2.675 lies slightly below it, so formatting its binary value to two
    // decimals would give 2.67. The field must round to 2.68, as the decimal notation suggests.
    ASSERT_TRUE(r.ustaw(2, Value(2.675)));
    ASSERT_TRUE(r.ustaw(4, Value(Data::z(1, 1, 2000))));
    ASSERT_TRUE(r.ustaw(5, Value(true)));
    ASSERT_TRUE(r.ustaw(6, Value("notatka")));
    // A text field comes back padded to its full width, while the memo checked below comes back
    // without padding.
    EXPECT_EQ(r.pobierz(1).wartosc(), Value(runtime::PadR("Śruba", 50)));
    EXPECT_EQ(r.pobierz(2).wartosc(), Value(2.68));
    EXPECT_EQ(r.pobierz(4).wartosc(), Value(Data::z(1, 1, 2000)));
    EXPECT_EQ(r.pobierz(5).wartosc(), Value(true));
    EXPECT_EQ(r.pobierz(6).wartosc(), Value("notatka"));
    // Nothing is converted, even where it could be: "20000101" is not taken as a date, nor "1" as
    // a number, and an empty Value does not count as false. The message must name the refused
    // field.
    for (auto [pole, wartosc] : std::vector<std::pair<size_t, Value>>{
             {1, Value(1.0)}, {2, Value("1")}, {4, Value("20000101")}, {5, Value()}, {6, Value(false)}}) {
        auto s = r.ustaw(pole, wartosc);
        ASSERT_FALSE(s.ok()) << pole;
        EXPECT_NE(s.blad().komunikat.find(t->pole(pole).nazwa), std::string::npos);
    }
}

// The record past the end and a fresh append read empty: blanks, 0, the empty date, .F., no memo.
TEST(Tabela, PustyRekord) {
    testy::PlikiWPamieci pliki;
    auto t = pliki.utworz(Srodki);
    Rekord r(*t);
    // A record that has not been appended or read yet has number 0.
    EXPECT_EQ(r.numer(), 0u);
    ASSERT_TRUE(t->dopisz(r));
    ASSERT_TRUE(t->czytaj(1, r));
    EXPECT_EQ(tekst(r, 0), std::string(20, ' '));
    EXPECT_EQ(r.liczba(2), 0.0);
    // An untouched number is stored as a formatted zero, "0.00" behind eight blanks, and not as a
    // blank field.
    EXPECT_EQ(r.surowe(2), "        0.00");
    EXPECT_TRUE(r.data(4).pusta());
    EXPECT_FALSE(r.logiczny(5));
    EXPECT_FALSE(r.usuniety());
    EXPECT_EQ(r.pobierz(6).wartosc(), Value(""));
}

// A text is measured in characters: 50 Polish letters fit a C(50) field, a 51st does not, and a
// character outside code page 852 is refused; a refusal leaves the field as it was.
TEST(Tabela, TekstyMierzoneZnakami) {
    testy::PlikiWPamieci pliki;
    auto t = pliki.utworz(Srodki);
    Rekord r(*t);
    ASSERT_TRUE(r.ustawTekst(1, Nazwa50));
    // The raw field holds one byte per character in code page 852, so the 50 letters take exactly
    // 50 bytes whatever their length in UTF-8.
    EXPECT_EQ(r.surowe(1).size(), 50u);
    EXPECT_FALSE(r.ustawTekst(1, Nazwa50 + "ż"));
    auto obcy = r.ustawTekst(1, "Cena 5€");
    ASSERT_FALSE(obcy);
    EXPECT_NE(obcy.blad().komunikat.find("NAZWA"), std::string::npos);
    EXPECT_EQ(tekst(r, 1), Nazwa50);
    // Blanks past the width carry nothing and may go.
    EXPECT_TRUE(r.ustawTekst(0, "ST/9" + std::string(30, ' ')));
    EXPECT_EQ(tekst(r, 0), runtime::PadR("ST/9", 20));
}

// The lookup ignores case but needs the whole name; a name that is not there gives an empty
// optional.
TEST(Tabela, PolaPoNazwieBezWzgleduNaWielkosc) {
    testy::PlikiWPamieci pliki;
    auto t = pliki.utworz(Srodki);
    EXPECT_EQ(t->indeksPola("nr_inwen"), 0u);
    EXPECT_EQ(t->indeksPola("Uwagi"), 6u);
    EXPECT_FALSE(t->indeksPola("NR_INWE").has_value());
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero byte inside the third name, giving it length 9; as a plain C
    // string it would end at the zero and match NR_INWEN. The others try an empty name, a trailing
    // blank, a name longer than a field name can be and a letter outside ASCII.
    for (std::string_view obca : {""sv, "NR_INWEN "sv, "NR_INWEN\0"sv, "NR_INWENNR_INWENNR_INWEN"sv, "NR_INWEŃ"sv})
        EXPECT_FALSE(t->indeksPola(obca).has_value()) << obca;
    EXPECT_TRUE(t->maMemo());
}

// Every field of a wide table by its own name in either case, names sharing long beginnings included.
TEST(Tabela, KazdePoleSzerokiejTabeliPoNazwie) {
    std::string opis;
    std::vector<std::string> nazwy;
    for (int i = 0; i < 120; ++i) nazwy.push_back("KUP_" + std::to_string(i));
    // KUP is a beginning of the 120 names before it and comes last, at index 120, so a lookup that
    // settled for a matching prefix would return a wrong index.
    nazwy.push_back("KUP");
    for (const auto& n : nazwy) opis += (opis.empty() ? "" : "; ") + n + " N(5)";
    testy::PlikiWPamieci pliki;
    auto t = pliki.utworz(opis);
    ASSERT_TRUE(t);
    for (size_t i = 0; i < nazwy.size(); ++i) {
        std::string male = nazwy[i];
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF.
        for (char& c : male) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(t->indeksPola(nazwy[i]), i);
        EXPECT_EQ(t->indeksPola(male), i);
    }
    EXPECT_FALSE(t->indeksPola("KUP_120").has_value());
}

// A structure text that must be refused, with the reason printed if the table is created after
// all.
struct ZlaStruktura {
    std::string opis;
    std::string powod;
};

class StrukturaOdrzucona : public testing::TestWithParam<ZlaStruktura> {};

// Calls Tabela::utworz directly because the helper in PlikiWPamieci reports a refusal as a test
// failure. The shared string stays readable after the file object has moved into the call, and it
// must still be empty: the structure is checked before anything is written.
TEST_P(StrukturaOdrzucona, NieTworzyPliku) {
    auto pola = testy::struktura(GetParam().opis);
    auto dane = std::make_shared<std::string>();
    auto t = Tabela::utworz(std::make_unique<dbf::PlikWPamieci>(dane), nullptr, pola, "X.DBF");
    ASSERT_FALSE(t.ok()) << GetParam().powod;
    EXPECT_TRUE(dane->empty());
}

// Some cases sit just past a limit: C(254) is accepted elsewhere in these tests and C(255) is not,
// and N(3,2) would need four characters, a digit, the point and two decimals. The names come from
// the index because the reasons contain blanks, which test names may not.
INSTANTIATE_TEST_SUITE_P(Tabela, StrukturaOdrzucona,
                         testing::Values(ZlaStruktura{"NAZWA_DLUGA1 C(10)", "name over 10"},
                                         ZlaStruktura{"1NAZWA C(10)", "name starts with a digit"},
                                         ZlaStruktura{"NAZ-WA C(10)", "minus in a name"},
                                         ZlaStruktura{"A C(10); a C(5)", "twice"},
                                         ZlaStruktura{"A C(0)", "empty text"},
                                         ZlaStruktura{"A C(255)", "text too wide"},
                                         ZlaStruktura{"A N(21)", "number too wide"},
                                         ZlaStruktura{"A N(3,2)", "no room for the point"},
                                         ZlaStruktura{"A D(10)", "date width"},
                                         ZlaStruktura{"A X(4)", "unknown type"}),
                         [](const auto& i) { return "przypadek" + std::to_string(i.index); });

// Field names are stored upper case; D, L and M take their widths.
TEST(Tabela, StrukturaUzupelniona) {
    testy::PlikiWPamieci pliki;
    auto t = pliki.utworz("nr_inwen C(20); data D; jest L; wart N(5,2)");
    EXPECT_EQ(t->pola()[0].nazwa, "NR_INWEN");
    EXPECT_EQ(t->pola()[1].dlugosc, 8);
    EXPECT_EQ(t->pola()[2].dlugosc, 1);
    // The leading 1 is the byte for the deleted mark, giving 35 in all. The header below is 32
    // bytes, four descriptors of 32 and one closing byte, 161 together.
    EXPECT_EQ(t->dlugoscRekordu(), 1 + 20 + 8 + 1 + 5);
    EXPECT_EQ(t->dlugoscNaglowka(), 32 + 4 * 32 + 1);
    EXPECT_EQ(static_cast<unsigned char>((*pliki.dbf)[0]), 0x03);
    EXPECT_EQ(static_cast<unsigned char>((*pliki.dbf)[29]), Tabela::JezykCp852);
    EXPECT_EQ(pliki.dbf->back(), '\x1a');
}

// The pass in record order reads what czytaj reads, across its blocks.
TEST(Tabela, CzytnikSekwencyjny) {
    testy::PlikiWPamieci pliki;
    // A record takes 1 + 254 + 6 = 261 bytes, so 500 of them come to 130,500 bytes.
    auto t = pliki.utworz("NR C(254); N N(6)");
    Rekord r(*t);
    for (int i = 1; i <= 500; ++i) {
        ASSERT_TRUE(r.ustawTekst(0, "nr " + std::to_string(i)));
        ASSERT_TRUE(r.ustawLiczbe(1, i));
        ASSERT_TRUE(t->dopisz(r));
    }
    dbf::CzytnikSekwencyjny czytnik(*t, 7);
    Rekord wzor(*t);
    uint32_t numer = 7;
    // The result has two levels: not ok is a failed read, ok with false is the end of the table.
    // Either ends the loop, so the check after it tells them apart: only a complete pass from 7
    // through 500 leaves numer at 501.
    for (auto jest = czytnik.czytaj(r); jest.ok() && jest.wartosc(); jest = czytnik.czytaj(r), ++numer) {
        ASSERT_EQ(r.numer(), numer);
        ASSERT_TRUE(t->czytaj(numer, wzor));
        ASSERT_EQ(r.bajty(), wzor.bajty());
    }
    EXPECT_EQ(numer, 501u);
}

// On disk: the memo file beside the data file, found whatever its case; no file is overwritten.
TEST(Tabela, PlikiNaDysku) {
    testy::TymczasowyKatalog katalog;
    auto sciezka = katalog / "SRODKI.dbf";
    {
        auto t = Tabela::utworz(sciezka, testy::struktura(Srodki));
        ASSERT_TRUE(t.ok()) << t.blad().komunikat;
        Rekord r(*t.wartosc());
        wypelnij(r, "A", "Łódź", 1, Data::z(2, 3, 2021), true);
        ASSERT_TRUE(r.ustawMemo(6, "notatka"));
        ASSERT_TRUE(t.wartosc()->dopisz(r));
        EXPECT_GE(t.wartosc()->deskryptor(), 0);
    }
    EXPECT_TRUE(std::filesystem::exists(katalog / "SRODKI.dbt"));
    // The path is taken, so creation fails and the existing table keeps its content, which is read
    // back below.
    EXPECT_FALSE(Tabela::utworz(sciezka, testy::struktura("A C(1)")).ok());
    std::filesystem::rename(katalog / "SRODKI.dbt", katalog / "Srodki.DBT");
    auto t = Tabela::otworz(sciezka);
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    Rekord r(*t.wartosc());
    ASSERT_TRUE(t.wartosc()->czytaj(1, r));
    EXPECT_EQ(tekst(r, 1), runtime::PadR("Łódź", 50));
    EXPECT_EQ(r.pobierz(6).wartosc(), Value("notatka"));
    // Closes the table before its memo files are copied and removed.
    t.wartosc().reset();

    // Two names that differ only in case both fit the data file, so opening refuses instead of
    // choosing one.
    std::filesystem::copy_file(katalog / "Srodki.DBT", katalog / "srodki.dbt");
    auto dwa = Tabela::otworz(sciezka);
    ASSERT_FALSE(dwa.ok());
    EXPECT_NE(dwa.blad().komunikat.find("dwa pliki memo"), std::string::npos);
    std::filesystem::remove(katalog / "Srodki.DBT");
    std::filesystem::remove(katalog / "srodki.dbt");
    // The data file still declares a memo field, so without a memo file it does not open, and the
    // message names the file that was expected.
    auto bez = Tabela::otworz(sciezka);
    ASSERT_FALSE(bez.ok());
    EXPECT_NE(bez.blad().komunikat.find("SRODKI.dbt"), std::string::npos);
}

}  // namespace

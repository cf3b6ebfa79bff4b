// A damaged data file (or one in another code page) is refused with a message naming it and is never written; a file longer than
// its record count (a crash between a record and the count) and a missing end mark are valid.
#include <gtest/gtest.h>

#include <functional>

#include "suite/dbf/Rekord.h"
#include "tests/dbf/TabeleTestowe.h"

namespace {

using Bajty = std::string;

const std::string Struktura = "NR C(10); N N(5,1); D D";
constexpr size_t Naglowek = 32 + 3 * 32 + 1;  // 129
// The deleted mark, then the widths of NR, N and D: 24 bytes.
constexpr size_t DlugoscRekordu = 1 + 10 + 5 + 8;

// Writes the low byte first, whatever the byte order of the machine: 3 becomes 03 00 00 00.
void ustawU32(Bajty& b, size_t gdzie, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[gdzie + i] = static_cast<char>(v >> (8 * i));
}

// A valid file with two records.
testy::PlikiWPamieci dwaRekordy() {
    testy::PlikiWPamieci pliki;
    auto t = pliki.utworz(Struktura);
    dbf::Rekord r(*t);
    for (const char* nr : {"A1", "A2"}) {
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function that returns one.
        EXPECT_TRUE(r.ustawTekst(0, nr));
        EXPECT_TRUE(r.ustawLiczbe(1, 12.5));
        EXPECT_TRUE(r.ustawDate(2, runtime::Data::z(31, 12, 2023)));
        EXPECT_TRUE(t->dopisz(r));
    }
    return pliki;
}

// One way to damage a valid file. The name becomes part of the test's name, so it must consist of
// letters and digits; zmien edits the bytes in place.
struct Uszkodzenie {
    const char* nazwa;
    std::function<void(Bajty&)> zmien;
};

class UszkodzonyNaglowek : public testing::TestWithParam<Uszkodzenie> {};

TEST_P(UszkodzonyNaglowek, OdrzuconyBezZapisu) {
    auto pliki = dwaRekordy();
    // 129 + 2 * 24 + 1 = 178 bytes. The offsets in the damage cases rely on this layout, so a
    // change in it shows up here first.
    ASSERT_EQ(pliki.dbf->size(), Naglowek + 2 * DlugoscRekordu + 1);
    GetParam().zmien(*pliki.dbf);
    // Copied after the damage and before the opening, so the last comparison proves that a refused
    // opening wrote nothing.
    Bajty przed = *pliki.dbf;
    auto t = pliki.otworz();
    ASSERT_FALSE(t.ok());
    EXPECT_NE(t.blad().komunikat.find("T.DBF"), std::string::npos) << t.blad().komunikat;
    EXPECT_EQ(*pliki.dbf, przed);
}

// Field descriptor i (0-based) starts at 32 + 32 * i: name 0-10, type 11, width 16, decimals 17.
INSTANTIATE_TEST_SUITE_P(
    Tabela, UszkodzonyNaglowek,
    testing::Values(
        Uszkodzenie{"pusty", [](Bajty& b) { b.clear(); }},
        Uszkodzenie{"krotszyNizNaglowek", [](Bajty& b) { b.resize(20); }},
        Uszkodzenie{"ucietyWOpisachPol", [](Bajty& b) { b.resize(50); }},
        Uszkodzenie{"nieznanaWersja", [](Bajty& b) { b[0] = 0x30; }},
        Uszkodzenie{"innaStronaKodowa", [](Bajty& b) { b[29] = 0x03; }},
        Uszkodzenie{"nieznanyTypPola", [](Bajty& b) { b[32 + 32 + 11] = 'X'; }},
        Uszkodzenie{"dlugoscRekorduZaDuza", [](Bajty& b) { b[10] = static_cast<char>(DlugoscRekordu + 1); }},
        Uszkodzenie{"dlugoscRekorduZaMala", [](Bajty& b) { b[10] = static_cast<char>(DlugoscRekordu - 1); }},
        Uszkodzenie{"dlugoscNaglowkaZaMala", [](Bajty& b) { b[8] = 40; }},
        Uszkodzenie{"dlugoscNaglowkaPozaPlikiem", [](Bajty& b) { b[9] = 0x10; }},
        Uszkodzenie{"brakKoncaOpisow", [](Bajty& b) { b[Naglowek - 1] = ' '; }},
        Uszkodzenie{"koniecOpisowZaPozno", [](Bajty& b) { b[8] = static_cast<char>(Naglowek - 1); }},
        Uszkodzenie{"liczbaRekordowPozaPlikiem", [](Bajty& b) { ustawU32(b, 4, 3); }},
        Uszkodzenie{"liczbaRekordowOgromna", [](Bajty& b) { ustawU32(b, 4, 0xFFFFFFFF); }},
        Uszkodzenie{"dataZlejDlugosci",
                    [](Bajty& b) {
                        // The record length drops by one along with the date width, so the sum of
                        // the widths still agrees and only the width of the date is wrong.
                        b[32 + 64 + 16] = 7;
                        b[10] = static_cast<char>(DlugoscRekordu - 1);
                    }},
        Uszkodzenie{"dziesietneNieMieszczaSie", [](Bajty& b) { b[32 + 32 + 17] = 5; }},
        Uszkodzenie{"tekstZerowejDlugosci",
                    [](Bajty& b) {
                        // Takes the 10 bytes of NR off the record length too, so that the length
                        // check cannot be what refuses the file.
                        b[32 + 16] = 0;
                        b[10] = static_cast<char>(DlugoscRekordu - 10);
                    }},
        Uszkodzenie{"pustaNazwaPola", [](Bajty& b) { b[32 + 32] = 0; }},
        Uszkodzenie{"nazwaPolaBezKonca", [](Bajty& b) { Bajty(11, 'N').copy(b.data() + 32 + 32, 11); }},
        Uszkodzenie{"dwaRazyToSamoPole", [](Bajty& b) { Bajty("nr\0", 3).copy(b.data() + 32 + 32, 3); }},
        Uszkodzenie{"memoBezPlikuMemo", [](Bajty& b) {
                        // Turns D into a memo field of width 10. The record grows from 24 to 26
                        // bytes and the file by 2 bytes for each of its two records, so the
                        // lengths stay consistent. The table is still opened without a memo file
                        // because zMemo was set from the original structure.
                        b[32 + 64 + 11] = 'M';
                        b[32 + 64 + 16] = 10;
                        b[10] = static_cast<char>(DlugoscRekordu + 2);
                        b.append(4, ' ');
                    }}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// The tail of an append that never got its count: ignored, and the next append overwrites it.
TEST(Tabela, NiedopisanyRekordNaKoncu) {
    auto pliki = dwaRekordy();
    // Replaces the end mark with 12 bytes, half a record, while the count in the header stays at
    // 2.
    pliki.dbf->pop_back();
    pliki.dbf->append(DlugoscRekordu / 2, 'Z');
    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    ASSERT_EQ(t.wartosc()->liczbaRekordow(), 2u);
    dbf::Rekord r(*t.wartosc());
    // The count decides what exists, not the file size, so the unfinished third record cannot be
    // read.
    EXPECT_FALSE(t.wartosc()->czytaj(3, r).ok());
    ASSERT_TRUE(r.ustawTekst(0, "A3"));
    ASSERT_TRUE(t.wartosc()->dopisz(r));
    EXPECT_EQ(r.numer(), 3u);
    // 129 + 3 * 24 + 1 = 202 bytes: the new record starts where the count says and covers the
    // partial one instead of following it.
    EXPECT_EQ(pliki.dbf->size(), Naglowek + 3 * DlugoscRekordu + 1);
    EXPECT_EQ(pliki.dbf->back(), '\x1a');
    auto znow = pliki.otworz();
    ASSERT_TRUE(znow.ok());
    dbf::Rekord r3(*znow.wartosc());
    ASSERT_TRUE(znow.wartosc()->czytaj(3, r3));
    // Compares the raw bytes of the whole record, so any leftover of the partial record would
    // show.
    EXPECT_EQ(r3.bajty(), r.bajty());
}

TEST(Tabela, BrakZnakuKoncaPliku) {
    auto pliki = dwaRekordy();
    pliki.dbf->pop_back();
    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    dbf::Rekord r(*t.wartosc());
    ASSERT_TRUE(t.wartosc()->czytaj(2, r));
    EXPECT_EQ(r.liczba(1), 12.5);
    // r still holds record 2, so this appends a copy of it as record 3. The size then includes an
    // end mark again, although the file was opened without one.
    ASSERT_TRUE(t.wartosc()->dopisz(r));
    EXPECT_EQ(pliki.dbf->size(), Naglowek + 3 * DlugoscRekordu + 1);
}

}  // namespace

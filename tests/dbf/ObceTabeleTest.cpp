// Tables written by other tools: field widths and decimals this engine never creates, the header's
// date as those tools store it, logical fields in lower case; and packing the smallest table.
#include <gtest/gtest.h>

#include "suite/dbf/Rekord.h"
#include "tests/dbf/ObcaTabela.h"
#include "tests/dbf/TabeleTestowe.h"

namespace {

using dbf::Rekord;
using runtime::Data;

// The other tool's bytes, opened by the engine.
testy::PlikiWPamieci wPamieci(const testy::ObcaTabela& obca) {
    // zMemo keeps its default false, so otworz passes a null memo file: the structures given here
    // must have no M field.
    testy::PlikiWPamieci pliki;
    *pliki.dbf = obca.bajty();
    return pliki;
}

struct PustaLiczba {
    const char* pole;   // the N field between two text fields
    const char* pusta;  // its bytes in an appended empty record
};

class DopisanieDoObcejTabeli : public testing::TestWithParam<PustaLiczba> {};

// An append writes the N field inside its own bytes: the text before it and the deleted flag keep theirs.
TEST_P(DopisanieDoObcejTabeli, PustaLiczbaWSwoimPolu) {
    const auto& p = GetParam();
    // The empty second initializer means no records: the header is followed directly by the end
    // mark.
    auto pliki = wPamieci({"NR C(3); N " + std::string(p.pole) + "; K C(2)", {}});
    {
        // This table lives inside the block, so the second opening must find both records in the
        // bytes, not in an object still in memory.
        auto t = pliki.otworz();
        ASSERT_TRUE(t.ok()) << t.blad().komunikat;
        Rekord r(*t.wartosc());
        for (const char* nr : {"ABC", "DEF"}) {
            ASSERT_TRUE(r.ustawTekst(0, nr));
            ASSERT_TRUE(r.ustawTekst(2, "XY"));
            ASSERT_TRUE(t.wartosc()->dopisz(r));
            // The N field is never set: record 1 takes it from a newly built Rekord, record 2 from
            // wyczysc, and both must give the same empty number.
            r.wyczysc();
        }
    }
    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    ASSERT_EQ(t.wartosc()->liczbaRekordow(), 2u);
    Rekord r(*t.wartosc());
    for (uint32_t numer : {1u, 2u}) {
        ASSERT_TRUE(t.wartosc()->czytaj(numer, r));
        // The whole record is compared, so a digit written outside its field shows in a neighbour.
        // For N(2,1) record 1 is the flag, ABC, a blank and 0, then XY: 1 + 3 + 2 + 2 = 8 bytes.
        EXPECT_EQ(r.bajty(), std::string(" ") + (numer == 1 ? "ABC" : "DEF") + p.pusta + "XY");
        EXPECT_FALSE(r.usuniety());
        EXPECT_EQ(r.liczba(1), 0.0);
    }
    // The end mark stands where record 3 would begin. With N(2,1) the header takes 32 + 3 * 32 + 1
    // = 129 bytes and two records 16, so the mark is at offset 145 and the file has 146 bytes.
    EXPECT_EQ(pliki.dbf->size(), t.wartosc()->pozycjaRekordu(3) + 1);
    EXPECT_EQ(pliki.dbf->back(), '\x1a');
}

// Zero is written with its decimals if they fit, otherwise as a bare 0 at the right edge. N(3,1)
// holds 0.0, N(2,1) cannot; 18 decimals need 1 + 1 + 18 = 20 bytes and fit in N(20,18), 19 need 21
// and do not.
INSTANTIATE_TEST_SUITE_P(Tabela, DopisanieDoObcejTabeli,
                         testing::Values(PustaLiczba{"N(2,1)", " 0"}, PustaLiczba{"N(5,4)", "    0"},
                                         PustaLiczba{"N(1,0)", "0"}, PustaLiczba{"N(3,1)", "0.0"},
                                         PustaLiczba{"N(4,1)", " 0.0"},
                                         PustaLiczba{"N(20,18)", "0.000000000000000000"},
                                         PustaLiczba{"N(20,19)", "                   0"}),
                         [](const auto& i) {
                             // gtest takes only letters, digits and underscores in a parameter
                             // name, so N(2,1) becomes N_2_1_.
                             std::string n = i.param.pole;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

struct DlugieDziesietne {
    int dlugosc;
    int dziesietne;
    double liczba;
    const char* zapis;  // nullptr: refused
};

class LiczbaZDlugimiDziesietnymi : public testing::TestWithParam<DlugieDziesietne> {};

// Decimals past the 15th are written as zeros; a number too wide is refused with its own digits.
TEST_P(LiczbaZDlugimiDziesietnymi, ZapisIOdczyt) {
    const auto& p = GetParam();
    const std::string pole = "N(" + std::to_string(p.dlugosc) + "," + std::to_string(p.dziesietne) + ")";
    auto pliki = wPamieci({"N " + pole, {}});
    {
        auto t = pliki.otworz();
        ASSERT_TRUE(t.ok()) << t.blad().komunikat;
        Rekord r(*t.wartosc());
        // Copied before the attempt, since a refusal must leave the field's bytes as they were.
        std::string przed(r.surowe(0));
        auto s = r.ustawLiczbe(0, p.liczba);
        if (!p.zapis) {
            ASSERT_FALSE(s.ok());
            EXPECT_NE(s.blad().komunikat.find("nie mieści się w polu o długości " + std::to_string(p.dlugosc) +
                                              " z " + std::to_string(p.dziesietne)),
                      std::string::npos)
                << s.blad().komunikat;
            EXPECT_EQ(s.blad().komunikat.find("922337"), std::string::npos) << s.blad().komunikat;
            EXPECT_EQ(r.surowe(0), przed);
            return;
        }
        ASSERT_TRUE(s.ok()) << s.blad().komunikat;
        ASSERT_TRUE(t.wartosc()->dopisz(r));
    }
    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    Rekord r(*t.wartosc());
    ASSERT_TRUE(t.wartosc()->czytaj(1, r));
    EXPECT_EQ(r.surowe(0), p.zapis);
    // Compared with the written text and not with p.liczba: 1.0 / 3 comes back as
    // 0.333333333333333, which is a different double.
    EXPECT_EQ(r.liczba(0), std::stod(p.zapis));
}

// The width counts sign, digits, point and decimals: -12.25 with 16 decimals takes 3 + 1 + 16 = 20
// and fits, -123.25 takes 21 and is refused. Setting 0.0 in N(20,19) is refused too, although an
// empty record gets a bare 0 there. 2.0000000000000004 loses its 16th decimal.
INSTANTIATE_TEST_SUITE_P(
    Rekord, LiczbaZDlugimiDziesietnymi,
    testing::Values(DlugieDziesietne{20, 18, 1.5, "1.500000000000000000"},
                    DlugieDziesietne{20, 18, 0.1, "0.100000000000000000"},
                    DlugieDziesietne{20, 18, 0.0, "0.000000000000000000"},
                    DlugieDziesietne{19, 17, 1.0 / 3, "0.33333333333333300"},
                    DlugieDziesietne{20, 16, -12.25, "-12.2500000000000000"},
                    DlugieDziesietne{20, 16, 2.0000000000000004, "  2.0000000000000000"},
                    DlugieDziesietne{20, 19, 0.0, nullptr}, DlugieDziesietne{20, 18, 10, nullptr},
                    DlugieDziesietne{20, 16, -123.25, nullptr}, DlugieDziesietne{20, 18, -1e300, nullptr}),
    [](const auto& i) { return "przypadek" + std::to_string(i.index); });

struct RokWNaglowku {
    unsigned char bajt;
    int rok;
};

class DataAktualizacji : public testing::TestWithParam<RokWNaglowku> {};

TEST_P(DataAktualizacji, RokJakCzytajaInneProgramy) {
    testy::ObcaTabela obca{"NR C(3)", {" ABC"}};
    obca.rokNaglowka = GetParam().bajt;
    auto pliki = wPamieci(obca);
    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    EXPECT_EQ(t.wartosc()->dataAktualizacji(), Data::z(15, 7, GetParam().rok));
}

// Year bytes below 80 count from 2000, those from 80 up count from 1900. So 21 and 121 both mean
// 2021, and the pair 79 and 80 tests the border: 2079 against 1980.
INSTANTIATE_TEST_SUITE_P(Tabela, DataAktualizacji,
                         testing::Values(RokWNaglowku{121, 2021}, RokWNaglowku{21, 2021}, RokWNaglowku{0, 2000},
                                         RokWNaglowku{79, 2079}, RokWNaglowku{80, 1980}, RokWNaglowku{99, 1999},
                                         RokWNaglowku{127, 2027}),
                         [](const auto& i) { return "bajt" + std::to_string(i.param.bajt); });

// A change of ours dates the header by today, whatever the other tool wrote there.
TEST(Tabela, ZmianaDatujeNaglowekDzisiaj) {
    testy::ObcaTabela obca{"NR C(3)", {" ABC"}};
    obca.rokNaglowka = 21;
    auto pliki = wPamieci(obca);
    {
        auto t = pliki.otworz();
        ASSERT_TRUE(t.ok());
        Rekord r(*t.wartosc());
        ASSERT_TRUE(t.wartosc()->dopisz(r));
    }
    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(t.wartosc()->dataAktualizacji(), Data::dzis());
    // The engine stores the year less 1900 even if the byte it found counted from 2000: for 2025
    // it writes 125, not 25.
    EXPECT_EQ(static_cast<unsigned char>((*pliki.dbf)[1]), Data::dzis().rok() - 1900);
}

// Logical fields as other tools leave them: T/t/Y/y true, anything else false.
TEST(Rekord, LogicznePolaInnychProgramow) {
    const std::string znaki = "TtYyFfNn ?";
    testy::ObcaTabela obca{"NR C(1); L L", {}};
    // Flag, NR and L take one byte each. NR gets the same character as L, so the rewrite below can
    // show that it stays untouched.
    for (char c : znaki) obca.rekordy.push_back(std::string(" ") + c + c);
    auto pliki = wPamieci(obca);
    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    Rekord r(*t.wartosc());
    for (uint32_t i = 1; i <= znaki.size(); ++i) {
        ASSERT_TRUE(t.wartosc()->czytaj(i, r));
        // Records count from 1 and znaki from 0; records 1 to 4 hold T, t, Y and y.
        const bool prawda = i <= 4;
        EXPECT_EQ(r.logiczny(1), prawda) << znaki[i - 1];
        auto w = r.pobierz(1);
        ASSERT_TRUE(w.ok());
        EXPECT_EQ(w.wartosc(), runtime::Value(prawda)) << znaki[i - 1];
    }
    // A rewrite stores the engine's own letter and leaves the rest of the record.
    ASSERT_TRUE(t.wartosc()->czytaj(4, r));
    ASSERT_TRUE(r.ustawLogiczny(1, false));
    auto zapis = t.wartosc()->zapisz(r);
    ASSERT_TRUE(zapis.ok()) << zapis.blad().komunikat;
    // Record 4 held a blank flag, y and y: the NR byte stays y and L becomes F.
    EXPECT_EQ(pliki.dbf->substr(t.wartosc()->pozycjaRekordu(4), 3), " yF");
}

// Pack of a table of one record: deleted, the table is left empty and takes appends from number 1.
TEST(Tabela, PackTabeliJednegoRekordu) {
    for (bool usuniety : {false, true}) {
        testy::PlikiWPamieci pliki;
        auto t = pliki.utworz("NR C(4); UWAGI M");
        Rekord r(*t);
        ASSERT_TRUE(r.ustawTekst(0, "JEDN"));
        ASSERT_TRUE(r.ustawMemo(1, "notatka"));
        ASSERT_TRUE(t->dopisz(r));
        if (usuniety) {
            ASSERT_TRUE(t->usun(r));
        }
        const std::string przed = *pliki.dbf;
        ASSERT_TRUE(t->pack());
        if (!usuniety) {
            // With no deleted record to drop, pack must leave the data file the same byte for
            // byte, header included.
            EXPECT_EQ(*pliki.dbf, przed);
            continue;
        }
        EXPECT_EQ(t->liczbaRekordow(), 0u);
        EXPECT_EQ(pliki.dbf->size(), t->dlugoscNaglowka() + 1u);
        EXPECT_EQ(pliki.dbf->back(), '\x1a');
        // The first table goes before the bytes are opened again; r was built on it, so the steps
        // below use a new record.
        t.reset();
        auto znow = pliki.otworz();
        ASSERT_TRUE(znow.ok()) << znow.blad().komunikat;
        EXPECT_EQ(znow.wartosc()->liczbaRekordow(), 0u);
        Rekord nowy(*znow.wartosc());
        // Number 1 is past the end of an empty table, so the read must fail rather than bring back
        // JEDN.
        EXPECT_FALSE(znow.wartosc()->czytaj(1, nowy).ok());
        ASSERT_TRUE(nowy.ustawTekst(0, "DRUG"));
        ASSERT_TRUE(znow.wartosc()->dopisz(nowy));
        EXPECT_EQ(nowy.numer(), 1u);
        EXPECT_EQ(pliki.dbf->size(), znow.wartosc()->pozycjaRekordu(2) + 1);
    }
}

}  // namespace

/*
 * Gives each test its own data root with one directory per year, and short ways to create tables,
 * add records and read columns as text. dopisz, tekstPola, kolumna and kolumnaWstecz act on the
 * current work area, while dopiszDo and kolumnaZ open a table by name, use those helpers and close
 * it again.
 */
#include "tests/support/trisko/SrodowiskoTabel.h"

#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/trisko/Xdl.h"

namespace testy {

void SrodowiskoTabel::SetUp() {
    // Tables left open by an earlier test are closed before the public settings are reset and
    // pointed at the new root.
    trisko::PulaZbiorow::zamknijWszystkie();
    runtime::resetujPubliczne();
    auto& p = runtime::pub();
    p.RokKsiegowy = RokBiezacy;
    // Appending an empty path adds a trailing separator, which marks the path as a directory.
    p.KatalogKorzenia = korzen.sciezka() / "";
    p.KatalogDanych = katalogRoku(RokBiezacy) / "";
    p.host.katalogRoboczy = korzen / "robocze";
}

void SrodowiskoTabel::TearDown() {
    trisko::UstawOczekiwanieNaBlokade(nullptr);
    trisko::PulaZbiorow::zamknijWszystkie();
    runtime::resetujPubliczne();
}

// Asking for a year's directory also creates it, so callers need no preparation.
std::filesystem::path SrodowiskoTabel::katalogRoku(int rok) const {
    auto k = korzen / runtime::StrZero(rok, 4);
    EXPECT_TRUE(runtime::MakeDir(k));
    return k;
}

std::filesystem::path SrodowiskoTabel::utworz(std::string_view tabela, int rok) const {
    auto k = katalogRoku(rok);
    auto s = trisko::XdlCreate(k / std::string(tabela), tabela);
    EXPECT_TRUE(s) << s.blad().komunikat;
    // XdlCreate is given a path without an extension, so the real file is looked up afterwards. A
    // failed lookup gives an empty path.
    auto plik = trisko::ZnajdzTabele(k, tabela);
    EXPECT_TRUE(plik && !plik.wartosc().empty());
    return plik ? plik.wartosc() : std::filesystem::path();
}

int SrodowiskoTabel::dopisz(const PolaRekordu& pola) {
    trisko::RecAppend();
    for (const auto& [pole, wartosc] : pola) trisko::FieldPut(pole, wartosc);
    trisko::RecUnlock();
    return trisko::RecNo();
}

int SrodowiskoTabel::dopiszDo(std::string_view tabela, const PolaRekordu& pola, int rok) const {
    trisko::ZachowajObszar zachowany;
    trisko::OtworzZbior(katalogRoku(rok) / std::string(tabela));
    int numer = dopisz(pola);
    trisko::ZamknijZbior();
    return numer;
}

// Text loses its trailing blanks, so expected values need no padding to the field's width. A value
// of another type gives "?".
std::string SrodowiskoTabel::tekstPola(std::string_view pole) {
    runtime::Value w = trisko::FieldGet(pole);
    if (w.isTekst()) return runtime::RTrim(w.tekst());
    if (w.isLiczba()) return trisko::StrTrim(w.liczba());
    if (w.isData()) return w.data().dbf();
    if (w.isLogiczny()) return w.logiczny() ? "T" : "F";
    return "?";
}

std::vector<std::string> SrodowiskoTabel::kolumna(std::string_view pole) {
    std::vector<std::string> w;
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip(1)) w.push_back(tekstPola(pole));
    return w;
}

std::vector<std::string> SrodowiskoTabel::kolumnaWstecz(std::string_view pole) {
    std::vector<std::string> w;
    // Skipping back from the first record sets Bof but stays on that record, so without the Bof
    // test the loop would not end. Eof covers an empty table.
    for (trisko::dbGoBottom(); !trisko::Eof() && !trisko::Bof(); trisko::dbSkip(-1)) w.push_back(tekstPola(pole));
    return w;
}

std::vector<std::string> SrodowiskoTabel::kolumnaZ(std::string_view tabela, std::string_view pole, int rok) const {
    auto plik = trisko::ZnajdzTabele(katalogRoku(rok), tabela);
    // A missing table gives an empty list, just as a table without records does.
    if (!plik || plik.wartosc().empty()) return {};
    trisko::ZachowajObszar zachowany;
    trisko::OtworzZbior(katalogRoku(rok) / std::string(tabela));
    auto w = kolumna(pole);
    trisko::ZamknijZbior();
    return w;
}

}  // namespace testy

// File-level maintenance through the table dictionary: creating, deleting, bringing a table to the
// dictionary's structure, the indexes, importing another table's records, and the file helpers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Katalogi.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Slownik.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Xdl.h"
#include "tests/support/trisko/SrodowiskoTabel.h"

namespace {

using namespace trisko;
namespace fs = std::filesystem;
using runtime::Value;
using Lista = std::vector<std::string>;

std::string bajty(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The bytes and the modification time of a file, to show that nothing touched it.
struct Odcisk {
    explicit Odcisk(const fs::path& p) : tresc(bajty(p)) {
        struct stat st = {};
        ::stat(p.c_str(), &st);
        zmiana = st.st_mtim;
    }
    bool operator==(const Odcisk& o) const {
        return tresc == o.tresc && zmiana.tv_sec == o.zmiana.tv_sec && zmiana.tv_nsec == o.zmiana.tv_nsec;
    }
    std::string tresc;
    timespec zmiana;
};

// A file's modification time set well in the past, so that any write would show.
void postarz(const fs::path& p) { fs::last_write_time(p, fs::last_write_time(p) - std::chrono::hours(48)); }

Lista nazwyPlikow(const fs::path& katalog) {
    Lista n;
    for (const auto& w : fs::directory_iterator(katalog)) n.push_back(w.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

// A table of some other structure, made by the engine directly; records are given as field texts.
void stworzStara(const fs::path& plik, std::vector<dbf::Pole> pola, const std::vector<Lista>& rekordy,
                 const std::vector<int>& usuniete = {}) {
    auto t = dbf::Tabela::utworz(plik, pola);
    ASSERT_TRUE(t) << t.blad().komunikat;
    for (const auto& wartosci : rekordy) {
        dbf::Rekord r(*t.wartosc());
        for (size_t i = 0; i < wartosci.size(); ++i) {
            const auto& p = t.wartosc()->pole(i);
            Value v = p.typ == 'N' ? Value(std::stod(wartosci[i])) : Value(wartosci[i]);
            ASSERT_TRUE(r.ustaw(i, v)) << p.nazwa;
        }
        ASSERT_TRUE(t.wartosc()->dopisz(r));
    }
    for (int n : usuniete) {
        dbf::Rekord r(*t.wartosc());
        ASSERT_TRUE(t.wartosc()->czytaj(static_cast<uint32_t>(n), r));
        ASSERT_TRUE(t.wartosc()->usun(r));
    }
}

bool strukturaSlownika(const fs::path& plik, std::string_view nazwa) {
    auto t = dbf::Tabela::otworz(plik);
    if (!t) return false;
    const auto& wzor = Definicja(nazwa)->pola;
    const auto& pola = t.wartosc()->pola();
    if (pola.size() != wzor.size()) return false;
    for (size_t i = 0; i < pola.size(); ++i)
        if (pola[i].nazwa != wzor[i].nazwa || pola[i].typ != wzor[i].typ || pola[i].dlugosc != wzor[i].dlugosc ||
            pola[i].dziesietne != wzor[i].dziesietne)
            return false;
    return true;
}

class Utrzymanie : public testy::SrodowiskoTabel {
protected:
    fs::path katalog() const { return katalogRoku(RokBiezacy); }
};

TEST_F(Utrzymanie, TworzeniePodKanonicznaNazwa) {
    ASSERT_TRUE(XdlCreate(katalog() / "Srodki", "srodki"));
    EXPECT_EQ(nazwyPlikow(katalog()), Lista({"SRODKI.dbf", "SRODKI.dbt"}));
    EXPECT_TRUE(strukturaSlownika(katalog() / "SRODKI.dbf", "SRODKI"));
    EXPECT_FALSE(XdlCreate(katalog() / "SRODKI", "SRODKI"));  // an existing table is never overwritten
    EXPECT_FALSE(XdlCreate(katalog() / "NIEZNANA", "NIEZNANA"));
}

TEST_F(Utrzymanie, TworzenieNieRobiDrugiejOdmianyNazwy) {
    auto plik = utworz("AMORTYZ");
    fs::rename(plik, katalog() / "Amortyz.dbf");
    EXPECT_FALSE(XdlCreate(katalog() / "AMORTYZ", "AMORTYZ"));
    EXPECT_EQ(nazwyPlikow(katalog()), Lista({"Amortyz.dbf"}));
}

TEST_F(Utrzymanie, UsuwanieKazdejOdmianyNazwy) {
    auto amortyz = utworz("AMORTYZ");
    fs::copy_file(amortyz, katalog() / "amortyz.DBF");
    fs::copy_file(amortyz, katalog() / "Amortyz.dbf");
    utworz("SRODKI");
    utworz("DOKUMENT");
    dopiszDo("SRODKI", {{"NR_INWEN", "1"}, {"UWAGI", "notatka"}});
    OtworzZbior("SRODKI");  // an open area does not stop the deletion
    ASSERT_TRUE(XdlDelete(katalog() / "Srodki"));
    ASSERT_TRUE(XdlDelete(katalog() / "AMORTYZ"));
    EXPECT_EQ(nazwyPlikow(katalog()), Lista({"DOKUMENT.dbf"}));
    EXPECT_TRUE(XdlDelete(katalog() / "AMORTYZ"));  // nothing left to delete
    EXPECT_THROW(OtworzZbior("AMORTYZ"), runtime::BladWykonania);
    EXPECT_THROW(OtworzZbior("SRODKI"), runtime::BladWykonania);
}

TEST_F(Utrzymanie, ZgodnaStrukturaZostajeNietknieta) {
    auto plik = utworz("SRODKI");
    for (const char* nr : {"3", "1", "2"}) dopiszDo("SRODKI", {{"NR_INWEN", nr}, {"UWAGI", "uwagi " + std::string(nr)}});
    OtworzZbior("SRODKI", 0);
    dbGoto(2);
    UsunRekord();
    PulaZbiorow::zamknijWszystkie();
    auto memo = katalog() / "SRODKI.dbt";
    postarz(plik);
    postarz(memo);
    Odcisk dane(plik), uwagi(memo);
    ASSERT_TRUE(XdlStructureUpdate(katalog() / "Srodki"));
    EXPECT_TRUE(Odcisk(plik) == dane);
    EXPECT_TRUE(Odcisk(memo) == uwagi);
    ASSERT_TRUE(XdlCreateIndexes(katalog() / "Srodki", "SRODKI"));
    EXPECT_TRUE(Odcisk(plik) == dane);
    EXPECT_TRUE(Odcisk(memo) == uwagi);
    OtworzZbior("SRODKI");
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"2", "3"}));
    EXPECT_EQ(LastRec(), 3);  // the deleted record is not packed away
}

TEST_F(Utrzymanie, IndeksyBezStanuPoPrzywroceniuPlikow) {
    auto plik = utworz("AMORTYZ");
    for (const char* nr : {"B", "A"}) dopiszDo("AMORTYZ", {{"NR_INWEN", nr}});
    OtworzZbior("AMORTYZ", 4);
    ASSERT_TRUE(dbSeek("B"));
    ZamknijZbior();
    // A restore point copied back over the table: another file, other records.
    utworz("AMORTYZ", 2000);
    dopiszDo("AMORTYZ", {{"NR_INWEN", "C"}}, 2000);
    ASSERT_TRUE(DeleteFile(plik));
    ASSERT_TRUE(CopyFile(katalogRoku(2000) / "AMORTYZ.dbf", plik));
    ASSERT_TRUE(XdlStructureUpdate(katalog() / "AMORTYZ"));
    ASSERT_TRUE(XdlCreateIndexes(katalog() / "AMORTYZ", "AMORTYZ"));
    OtworzZbior("AMORTYZ", 4);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"C"}));
    EXPECT_FALSE(XdlCreateIndexes(katalog() / "DOKUMENT", "DOKUMENT"));
}

// Checking a table that areas hold open drops nothing they share: a write in one is still seen by
// an area opened afterwards.
TEST_F(Utrzymanie, SprawdzenieOtwartejTabeliNieRozdzielaObszarow) {
    utworz("AMORTYZ");
    for (const char* nr : {"B", "A"}) dopiszDo("AMORTYZ", {{"NR_INWEN", nr}});
    int pierwszy = OtworzZbior("AMORTYZ", 4);
    ASSERT_TRUE(XdlCreateIndexes(katalog() / "AMORTYZ", "AMORTYZ"));
    ASSERT_TRUE(XdlStructureUpdate(katalog() / "AMORTYZ"));
    int drugi = OtworzZbior("AMORTYZ", 4);
    Select(pierwszy);
    ASSERT_TRUE(dbSeek("A"));
    ASSERT_TRUE(RecLock());
    FieldPut("NR_INWEN", "C");
    Select(drugi);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"B", "C"}));
    dbGoTop();
    EXPECT_TRUE(RecLock());  // one process: the first area's lock does not refuse the second
}

// An older structure: fields missing, an extra one, another width; records kept by field name, deleted
// ones packed away; the file gets the canonical name.
TEST_F(Utrzymanie, AktualizacjaStrukturyZachowujeRekordy) {
    auto stary = katalog() / "amortyz.dbf";
    stworzStara(stary,
                {{"NR_INWEN", 'C', 12, 0, 0}, {"STARE", 'C', 5, 0, 0}, {"MSC_AMO", 'N', 3, 0, 0},
                 {"WARTOSC", 'N', 12, 2, 0}},
                {{"A1", "x", "1", "10.5"}, {"A2", "y", "2", "20"}, {"A3", "z", "3", "30.25"}}, {2});
    ASSERT_TRUE(XdlStructureUpdate(katalog() / "AMORTYZ"));
    EXPECT_EQ(nazwyPlikow(katalog()), Lista({"AMORTYZ.dbf"}));
    EXPECT_TRUE(strukturaSlownika(katalog() / "AMORTYZ.dbf", "AMORTYZ"));
    OtworzZbior("AMORTYZ", 0);
    EXPECT_EQ(LastRec(), 2);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"A1", "A3"}));
    EXPECT_EQ(kolumna("WARTOSC"), Lista({"10.5", "30.25"}));
    EXPECT_EQ(kolumna("MSC_AMO"), Lista({"1", "3"}));
    EXPECT_EQ(kolumna("NAZWA"), Lista({"", ""}));
}

TEST_F(Utrzymanie, AktualizacjaStrukturyZMemo) {
    stworzStara(katalog() / "SRODKI.dbf", {{"NR_INWEN", 'C', 20, 0, 0}, {"UWAGI", 'M', 10, 0, 0}},
                {{"1", "Zażółć gęślą jaźń"}, {"2", ""}, {"3", "trzecia"}}, {3});
    ASSERT_TRUE(XdlStructureUpdate(katalog() / "SRODKI"));
    EXPECT_EQ(nazwyPlikow(katalog()), Lista({"SRODKI.dbf", "SRODKI.dbt"}));
    OtworzZbior("SRODKI");
    EXPECT_EQ(kolumna("UWAGI"), Lista({"Zażółć gęślą jaźń", ""}));
}

// A value the new structure cannot hold is not dropped: the update is refused and the table stays.
TEST_F(Utrzymanie, AktualizacjaNieGubiWartosci) {
    auto plik = katalog() / "AMORTYZ.dbf";
    stworzStara(plik, {{"NR_INWEN", 'C', 30, 0, 0}, {"MSC_AMO", 'N', 2, 0, 0}},
                {{"krótki", "1"}, {"numer dłuższy niż 20 zn.", "2"}});
    Odcisk przed(plik);
    auto s = XdlStructureUpdate(katalog() / "AMORTYZ");
    ASSERT_FALSE(s);
    EXPECT_NE(s.blad().komunikat.find("NR_INWEN"), std::string::npos) << s.blad().komunikat;
    EXPECT_TRUE(Odcisk(plik) == przed);
    EXPECT_EQ(nazwyPlikow(katalog()), Lista({"AMORTYZ.dbf"}));
}

TEST_F(Utrzymanie, BrakTabeliDoAktualizacji) {
    EXPECT_FALSE(XdlStructureUpdate(katalog() / "AMORTYZ"));
    EXPECT_FALSE(XdlStructureUpdate(katalog() / "NIEZNANA"));
}

// The opening balance imports last year's assets, named the way the module names them.
TEST_F(Utrzymanie, ImportPoNazwachPolZMemoBezUsunietych) {
    auto zrodlo = katalogRoku(2024) / "SRODKI.DBF";
    stworzStara(zrodlo,
                {{"NAZWA", 'C', 50, 0, 0}, {"INNE", 'C', 3, 0, 0}, {"NR_INWEN", 'C', 20, 0, 0},
                 {"UWAGI", 'M', 10, 0, 0}, {"WART_POCZ", 'N', 14, 2, 0}},
                {{"Koparka", "x", "7", "Zażółć", "1500.5"}, {"Usunięty", "y", "8", "", "1"}, {"Dźwig", "z", "9", "", "2"}},
                {2});
    utworz("SRODKI");
    dopiszDo("SRODKI", {{"NR_INWEN", "1"}});
    OtworzZbior("SRODKI");
    DbImport(katalogRoku(2024) / ("Srodki." + DbComponentDataExt(DomyslnySilnik())));
    EXPECT_FALSE(Eof());
    EXPECT_EQ(LastRec(), 3);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"1", "7", "9"}));
    EXPECT_EQ(kolumna("UWAGI"), Lista({"", "Zażółć", ""}));
    EXPECT_EQ(kolumna("WART_POCZ"), Lista({"0", "1500.5", "2"}));
    ASSERT_TRUE(dbSeek("9"));
    EXPECT_EQ(tekstPola("NAZWA"), "Dźwig");
    EXPECT_THROW(DbImport(katalogRoku(2023) / "Srodki.dbf"), runtime::BladWykonania);
}

TEST_F(Utrzymanie, PomocnikiPlikow) {
    EXPECT_EQ(DbComponentDataExt(DomyslnySilnik()), "dbf");
    auto a = katalog() / "a.txt";
    auto b = katalog() / "b.txt";
    std::ofstream(a) << "nowy";
    std::ofstream(b) << "stary, dłuższy";
    ASSERT_TRUE(CopyFile(a, b));
    EXPECT_EQ(bajty(b), "nowy");
    ASSERT_TRUE(DeleteFile(a));
    EXPECT_FALSE(fs::exists(a));
    auto k = korzen / "ST-03";
    ASSERT_TRUE(runtime::MakeDir(k / "glebiej"));
    std::ofstream(k / "glebiej" / "x.dbf") << "x";
    ASSERT_TRUE(RemoveDir(k));
    EXPECT_FALSE(fs::exists(k));
    EXPECT_TRUE(RemoveDir(k));
}

}  // namespace

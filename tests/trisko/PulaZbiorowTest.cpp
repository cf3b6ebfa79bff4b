// The pool of open table files: shared by the areas, kept after the last area closes, checked on every
// reopen, and released at the operating-system level by zamknijWszystkie.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Xdl.h"
#include "tests/support/trisko/SrodowiskoTabel.h"

namespace {

using namespace trisko;
namespace fs = std::filesystem;
using Lista = std::vector<std::string>;

// How many of this process's descriptors name the file.
int otwarteDeskryptory(const fs::path& plik) {
    int n = 0;
    std::error_code ec;
    for (const auto& w : fs::directory_iterator("/proc/self/fd", ec)) {
        std::error_code ec2;
        auto cel = fs::read_symlink(w.path(), ec2);
        if (!ec2 && cel.filename() == plik.filename() && cel.parent_path() == fs::canonical(plik.parent_path())) ++n;
    }
    return n;
}

class Pula : public testy::SrodowiskoTabel {};

TEST_F(Pula, JedenPlikDlaWszystkichObszarowIPoZamknieciu) {
    auto plik = utworz("AMORTYZ");
    dopiszDo("AMORTYZ", {{"NR_INWEN", "1"}});
    int a = OtworzZbior("AMORTYZ");
    int b = OtworzZbior("Amortyz");
    ASSERT_TRUE(Xql("FROM AMORTYZ WHERE ROK={1} AND NR_INWEN={2}", RokBiezacy, "1"));
    EXPECT_EQ(otwarteDeskryptory(plik), 1);
    XqlClose();
    for (int n : {a, b}) {
        Select(n);
        ZamknijZbior();
    }
    EXPECT_EQ(otwarteDeskryptory(plik), 1);  // kept for the next open
}

// One table by two paths (the year's directory behind a link): one open file, so a record written in
// one area and still held there is what the other reads, and both areas' writes reach the file.
TEST_F(Pula, TenSamPlikPrzezDowiazanieJednymPlikiem) {
    auto plik = utworz("AMORTYZ");
    dopiszDo("AMORTYZ", {{"NR_INWEN", "1"}});
    const fs::path dowiazanie = plik.parent_path().parent_path() / "dowiazanie";
    fs::create_directory_symlink(plik.parent_path(), dowiazanie);
    int a = OtworzZbior(plik.parent_path() / "AMORTYZ");
    dbGoTop();
    ASSERT_TRUE(RecLock());
    FieldPut("MSC_AMO", 5);
    int b = OtworzZbior(dowiazanie / "AMORTYZ");
    dbGoTop();
    EXPECT_EQ(tekstPola("MSC_AMO"), "5");
    FieldPut("WARTOSC", 7.0);
    Select(a);
    RecUnlock();
    for (int n : {a, b}) {
        Select(n);
        ZamknijZbior();
    }
    PulaZbiorow::zamknijWszystkie();
    OtworzZbior(plik.parent_path() / "AMORTYZ");
    dbGoTop();
    EXPECT_EQ(tekstPola("MSC_AMO"), "5");
    EXPECT_EQ(tekstPola("WARTOSC"), "7");
    EXPECT_EQ(otwarteDeskryptory(plik), 1);
}

TEST_F(Pula, ZamknijWszystkieZwalniaPliki) {
    auto plik = utworz("SRODKI");
    dopiszDo("SRODKI", {{"NR_INWEN", "stary"}, {"UWAGI", "notatka"}});
    OtworzZbior("SRODKI");
    ASSERT_TRUE(Xql("FROM SRODKI WHERE ROK={1} AND NR_INWEN={2}", RokBiezacy, "stary"));
    PulaZbiorow::zamknijWszystkie();
    EXPECT_EQ(otwarteDeskryptory(plik), 0);
    EXPECT_EQ(otwarteDeskryptory(plik.parent_path() / "SRODKI.dbt"), 0);
    // Deleted and made again: a fresh open sees the new table.
    ASSERT_TRUE(XdlDelete(katalogRoku(RokBiezacy) / "SRODKI"));
    utworz("SRODKI");
    dopiszDo("SRODKI", {{"NR_INWEN", "nowy"}});
    OtworzZbior("SRODKI");
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"nowy"}));
    EXPECT_FALSE(XqlNext());
}

// A file another process replaced under its name (written anew, then renamed over it) is opened
// afresh; an area still on the old file keeps reading it until it closes.
TEST_F(Pula, PlikPodmienionyPodNazwaOtwieranyOdNowa) {
    runtime::pub().host.wersjaSieciowa = true;
    auto plik = utworz("AMORTYZ");
    dopiszDo("AMORTYZ", {{"NR_INWEN", "stary"}});
    int stary = OtworzZbior("AMORTYZ");
    auto inny = korzen / "inny";
    ASSERT_TRUE(runtime::MakeDir(inny));
    ASSERT_TRUE(XdlCreate(inny / "AMORTYZ", "AMORTYZ"));
    OtworzZbior(inny / "AMORTYZ");
    dopisz({{"NR_INWEN", "nowy1"}});
    dopisz({{"NR_INWEN", "nowy2"}});
    ZamknijZbior();
    fs::rename(inny / "AMORTYZ.dbf", plik);
    OtworzZbior("AMORTYZ");
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"nowy1", "nowy2"}));
    Select(stary);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"stary"}));
}

// A year directory removed with its tables and made again: what the process held of it is gone.
TEST_F(Pula, KatalogUsunietyIUtworzonyOdNowa) {
    auto k = katalogRoku(2019);
    utworz("AMORTYZ", 2019);
    dopiszDo("AMORTYZ", {{"NR_INWEN", "stary"}}, 2019);
    ASSERT_TRUE(RemoveDir(k));
    EXPECT_FALSE(Xql("FROM AMORTYZ WHERE ROK={1} AND NR_INWEN={2}", 2019, "stary"));
    utworz("AMORTYZ", 2019);
    dopiszDo("AMORTYZ", {{"NR_INWEN", "nowy"}}, 2019);
    OtworzZbior(k / "AMORTYZ");
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"nowy"}));
}

// More tables held at once than the pool keeps after their last close: a reopen of one that no area
// holds must not lose it while it is being handed out.
TEST_F(Pula, WieleTabelNaRazPonadPojemnoscPuli) {
    std::vector<fs::path> katalogi;
    for (int i = 0; i < 140; ++i) {
        auto k = korzen / (std::string("k").append(std::to_string(i)));
        ASSERT_TRUE(runtime::MakeDir(k));
        ASSERT_TRUE(XdlCreate(k / "AMORTYZ", "AMORTYZ"));
        katalogi.push_back(k);
    }
    std::vector<int> obszary;
    for (const auto& k : katalogi) obszary.push_back(OtworzZbior(k / "AMORTYZ"));
    for (int n = 0; n < 3; ++n) {
        Select(obszary[n]);
        ZamknijZbior();
        obszary[n] = OtworzZbior(katalogi[n] / "AMORTYZ");
        dopisz({{"NR_INWEN", std::string("k").append(std::to_string(n))}});
        EXPECT_EQ(kolumna("NR_INWEN"), Lista({std::string("k").append(std::to_string(n))}));
    }
}

}  // namespace

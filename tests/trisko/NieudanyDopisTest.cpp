// Alone on the data, a record appended with RecAppend reaches the file with its first rewrite. When that
// write fails (the file may grow no more), the step that made it reports it with the engine's message
// naming the file; the area ends past the end with the count the file holds, the records already in the
// file stay as they were, and the table takes the next append as usual.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/trisko/StanPliku.h"

namespace {

using namespace trisko;
using Lista = std::vector<std::string>;

// No file of the process may grow beyond its size now, for the lifetime of the object.
class PlikNieRosnie {
public:
    explicit PlikNieRosnie(const std::filesystem::path& plik) {
        getrlimit(RLIMIT_FSIZE, &dawny_);
        poprzedni_ = signal(SIGXFSZ, SIG_IGN);
        rlimit maly = dawny_;
        maly.rlim_cur = static_cast<rlim_t>(std::filesystem::file_size(plik));
        setrlimit(RLIMIT_FSIZE, &maly);
    }
    ~PlikNieRosnie() {
        setrlimit(RLIMIT_FSIZE, &dawny_);
        signal(SIGXFSZ, poprzedni_);
    }
    PlikNieRosnie(const PlikNieRosnie&) = delete;
    PlikNieRosnie& operator=(const PlikNieRosnie&) = delete;

private:
    rlimit dawny_{};
    sighandler_t poprzedni_ = SIG_DFL;
};

struct Przypadek {
    const char* nazwa;
    bool zPolami;                  // fields written after the append
    std::function<void()> krok;    // the step that writes the record
    bool zamyka;                   // the step closes the area
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }

class NieudanyDopis : public testy::SrodowiskoTabel, public ::testing::WithParamInterface<Przypadek> {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        runtime::pub().host.wersjaSieciowa = false;
        plik = utworz("AMORTYZ");
        for (const char* nr : {"C", "A"}) dopiszDo("AMORTYZ", {{"NR_INWEN", nr}, {"MSC_AMO", 4}});
    }
    std::string wPliku() const { return testy::stanPlikuAmortyzacji(plik); }
    std::filesystem::path plik;
};

TEST_P(NieudanyDopis, KrokZglaszaBladAObszarStajeZaKoncem) {
    const Przypadek& p = GetParam();
    const int inny = OtworzZbior("AMORTYZ", 4);
    ASSERT_TRUE(dbSeek("C"));
    const int obszar = OtworzZbior("AMORTYZ", 4);
    RecAppend();
    if (p.zPolami) {
        FieldPut("NR_INWEN", "B");
        FieldPut("MSC_AMO", 5);
        // The index has taken the record in.
        ASSERT_TRUE(dbSeek("B"));
    }
    ASSERT_EQ(LastRec(), 3);

    std::string komunikat;
    {
        PlikNieRosnie bezMiejsca(plik);
        try {
            p.krok();
        } catch (const runtime::BladWykonania& e) {
            komunikat = e.what();
        }
    }
    EXPECT_NE(komunikat.find(plik.string()), std::string::npos) << "reported: \"" << komunikat << "\"";
    EXPECT_EQ(wPliku(), "2: C/4 A/4");

    if (p.zamyka) {
        EXPECT_FALSE(Used());
    } else {
        Select(obszar);
        EXPECT_TRUE(Eof());
        EXPECT_EQ(LastRec(), 2);
        EXPECT_EQ(RecNo(), 3);
        EXPECT_FALSE(ObszarTrzyma(3));
        EXPECT_FALSE(dbSeek("B"));
        EXPECT_EQ(kolumna("NR_INWEN"), Lista({"A", "C"}));
        dbGoto(3);
        EXPECT_TRUE(Eof());
        RecUnlock();
    }
    // Another area on the table counts what the file holds and stays on its record.
    Select(inny);
    if (!Used()) {  // every area was closed
        OtworzZbior("AMORTYZ", 4);
        ASSERT_TRUE(dbSeek("C"));
    }
    EXPECT_EQ(tekstPola("NR_INWEN"), "C");
    EXPECT_EQ(LastRec(), 2);
    EXPECT_EQ(kolumnaWstecz("NR_INWEN"), Lista({"C", "A"}));

    // The next append takes the number the failed one had.
    EXPECT_EQ(dopisz({{"NR_INWEN", "D"}, {"MSC_AMO", 6}}), 3);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"A", "C", "D"}));
    PulaZbiorow::zamknijWszystkie();
    EXPECT_EQ(wPliku(), "3: C/4 A/4 D/6");
}

INSTANTIATE_TEST_SUITE_P(
    Kroki, NieudanyDopis,
    ::testing::Values(Przypadek{"PrzyZwolnieniu", true, [] { RecUnlock(); }, false},
                      Przypadek{"PustyPrzyZwolnieniu", false, [] { RecUnlock(); }, false},
                      Przypadek{"PrzyPrzejsciu", true, [] { dbGoto(1); }, false},
                      Przypadek{"PrzyPrzejsciuWIndeksie", true, [] { dbSkip(-1); }, false},
                      Przypadek{"PustyPrzyPrzejsciu", false, [] { dbGoto(1); }, false},
                      Przypadek{"PrzyZamknieciu", true, [] { ZamknijZbior(); }, true},
                      Przypadek{"PustyPrzyZamknieciu", false, [] { ZamknijZbior(); }, true},
                      Przypadek{"PrzyZamknieciuWszystkich", true, [] { PulaZbiorow::zamknijWszystkie(); }, true}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace

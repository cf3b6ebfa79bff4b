// The withdrawal to a restore point: the points offered, the tables brought back byte for byte, the
// points removed, the refusals, and a damaged point refused before anything is deleted.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/FunkcjeAmortyzacji.h"
#include "core/NaliczanieAmortyzacji.h"
#include "core/WycofywanieAmortyzacji.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Rejestr.h"
#include "suite/trisko/Slownik.h"
#include "suite/trisko/Xdl.h"
#include "tests/core/gui/OkresRejestru.h"
#include "tests/support/trisko/InnyUzytkownikSekcji.h"

namespace {

namespace fs = std::filesystem;
using runtime::Value;
using testy::RodzajKomunikatu;

// okno() compares the whole title, so this text must match the dialog's title exactly, or the
// tests find no window.
const QString kTytul = "Wycofywanie amortyzacji";

// The label of a restore point as the list and the messages show it: opis("Luty") gives "Przed
// naliczeniem amortyzacji za Luty 2025 rok". The year is fixed in the text, so it must agree with
// the register's accounting year.
std::string opis(const char* miesiac) {
    return std::string("Przed naliczeniem amortyzacji za ") + miesiac + " 2025 rok";
}

// A register of three assets, one of them deleted and one with a note in the memo file, computed month
// by month from February; stan[m] holds the tables' files as they were before month m was computed.
class Wycofywanie : public testy::OkresRejestru {
protected:
    // The documents and start months are spread so that the monthly runs meet different cases:
    // ST/3 starts in April and is liquidated in May, and ST/1 has a modernisation in March. Tests
    // rely on ST/1 being added first, because that makes it record 1 of SRODKI.
    void SetUp() override {
        OkresRejestru::SetUp();
        srodek("ST/1", {{"UWAGI", "Uwagi do środka"}});
        // srodek returns the number of the record it added, and usun marks that record deleted.
        // The snapshots compare whole files, so a withdrawal that dropped or revived the record
        // would show as a difference.
        usun("SRODKI", srodek("ST/2"));
        srodek("ST/3", {{"MIES_NAMOR", "202504"}});
        dokument("ST/1", "MT", dzien(10, 3), {{"WARTOSC", 1200.0}});
        dokument("ST/3", "LT", dzien(20, 5));
    }
    // Runs February to nMiesiac, and each run leaves a point ST-mm: naliczDo(5) gives ST-02 to
    // ST-05. January is not computed, so an entry's index in the list is the month less two as
    // long as no point is missing.
    void naliczDo(int nMiesiac) {
        for (int m = 2; m <= nMiesiac; ++m) {
            // Taken before the run, because the point ST-mm stands for the state before month m.
            // plikiTabel first writes out what the process still holds, so the bytes are current.
            stan[m] = plikiTabel(dane());
            // Two answers are queued for a run: yes to computing, no to the statement.
            komunikaty.odpowiedz(true).odpowiedz(false);
            NaliczanieAmortyzacji naliczanie;
            ASSERT_TRUE(naliczanie.WykonajAmortyzacje(m));
        }
        // Drops the messages of the runs, so that a test which compares whole message lists sees
        // just those of the withdrawal.
        komunikaty.wyczysc();
    }
    // The names come from a std::set and the months have two digits, so the alphabetical order is
    // the order of months and back() is the latest point.
    std::vector<std::string> punkty() const {
        std::vector<std::string> w;
        for (const std::string& n : nazwy(dane()))
            if (n.starts_with("ST-")) w.push_back(n);
        return w;
    }

    // Filled by naliczDo for the months it computed. Reading another month through operator[]
    // would quietly insert an empty map, and a comparison with it would say nothing about the
    // tables.
    std::map<int, testy::PlikiTabel> stan;
};

// Withdraws from the middle of a list with a gap: of points 02, 03 and 05 March is chosen, so
// ST-03 and the later ST-05 must go and ST-02 must stay.
TEST_F(Wycofywanie, PunktyWKolejnosciMiesiecyAMarzecPrzywracaStanSprzedMarcaIUsuwaPozniejsze) {
    naliczDo(5);
    // The missing April shows that the list is made from the folders present, not from a run of
    // months.
    ASSERT_TRUE(trisko::RemoveDir(dane() / "ST-04"));
    auto obiekt = runtime::rejestr().utworz("WycofywanieAmortyzacji");
    QWidget* dialog = okno(kTytul);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(pozycje(*dialog), (std::vector<std::string>{opis("Luty"), opis("Marzec"), opis("Maj")}));
    // The latest point, index 2 of three, is selected when the dialog opens. Other tests press
    // "OK" without choosing and depend on this.
    EXPECT_EQ(lista(*dialog).currentIndex(), 2);

    komunikaty.odpowiedz(true);
    lista(*dialog).setCurrentIndex(1);
    nacisnij(*dialog, "OK");
    EXPECT_EQ(okno(kTytul), nullptr);
    EXPECT_EQ(plikiTabel(dane()), stan[3]);
    // The chosen point is removed along with the later ones, since after the withdrawal its month
    // is no longer computed.
    EXPECT_EQ(punkty(), std::vector<std::string>{"ST-02"});
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie),
              std::vector<std::string>{"Stan środków trwałych będzie przywrócony wg. stanu: " + opis("Marzec") +
                                       " \r\n\r\nZaksięgowane - a wycofane w tej opcji odpisy amortyzacyjne należy "
                                       "usunąć w opcji: Dokumenty zaksięgowane.\r\n\r\nCzy wycofać amortyzację?"});
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Powiadomienie),
              std::vector<std::string>{"Wycofano amortyzację do punktu: " + opis("Marzec")});
    // The March run is undone, so February is again the last computed month.
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 2);
}

// Calls PrzywrocAmortyzacje directly, with no init() and no dialog, to look at what happens to the
// files in the data folder.
TEST_F(Wycofywanie, JedynyPunktNieZostawiaPunktuAIndeksyIInnePlikiJakNalezy) {
    naliczDo(2);
    std::ofstream(dane() / "INNE.TXT") << "inne";
    // A stray file under a table's name. It is absent from the point, so it must be gone
    // afterwards, while INNE.TXT, which belongs to no table, must survive.
    std::ofstream(dane() / "AMORTYZ.CDX") << "indeks";
    WycofywanieAmortyzacji wycofywanie;
    komunikaty.odpowiedz(true);
    EXPECT_TRUE(wycofywanie.PrzywrocAmortyzacje(dane() / "ST-02", opis("Luty")));
    // plikiTabel collects AMORTYZ*.*, so this equality also fails if a file that the snapshot
    // lacks is left beside the tables.
    EXPECT_EQ(plikiTabel(dane()), stan[2]);
    EXPECT_TRUE(punkty().empty());
    EXPECT_TRUE(fs::exists(dane() / "INNE.TXT"));
    EXPECT_FALSE(fs::exists(dane() / "AMORTYZ.CDX"));
    // The restored tables must open again under their names. This comes after the file checks, so
    // nothing an open does can influence them.
    for (const char* tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"}) {
        trisko::OtworzZbior(tabela);
        trisko::ZamknijZbior();
    }
}

// One case of windows open when the withdrawal starts. okna is the number the faked window manager
// reports, dialog tells whether the withdrawal's own dialog should appear, and zamkniecia is the
// expected count of closings: two windows closed together count as one.
struct Okna {
    const char* nazwa;
    int okna;
    // Empty when no question is expected, and then no answer is queued.
    std::optional<bool> odpowiedz;  // to "close them all?"
    bool dialog;
    int zamkniecia;
    bool oknoZostaje = false;  // a window the user keeps open at its own question
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const Okna& p, std::ostream* os) { *os << p.nazwa; }

class OtwarteOkna : public Wycofywanie, public ::testing::WithParamInterface<Okna> {};

// Follows init() through the question about open windows. A refusal, by the user's "no" or by a
// window that stays open, returns false, shows no dialog and leaves the tables as they were.
TEST_P(OtwarteOkna, ZamykaNaTakIRezygnujeNaNie) {
    naliczDo(2);
    gokno.okna = GetParam().okna;
    gokno.odmowa = GetParam().oknoZostaje;
    if (GetParam().odpowiedz) komunikaty.odpowiedz(*GetParam().odpowiedz);
    // Opened so that the last check has something to observe: the table must be closed if the
    // dialog came up and still be in use if the user gave up.
    trisko::OtworzZbior("SRODKI");
    WycofywanieAmortyzacji wycofywanie;
    const Value wynik = wycofywanie.init();
    EXPECT_EQ(wynik, GetParam().dialog ? Value() : Value(false));
    EXPECT_EQ(okno(kTytul) != nullptr, GetParam().dialog);
    EXPECT_EQ(gokno.zamkniecia, GetParam().zamkniecia);
    // Every table is closed once the windows are.
    EXPECT_EQ(trisko::Used(), !GetParam().dialog);
}

// In the last case the user agrees to close the windows but one stays open, so despite the "yes"
// there is no closing counted and no dialog.
INSTANTIATE_TEST_SUITE_P(Wycofywanie, OtwarteOkna,
                         ::testing::Values(Okna{"BezOkien", 0, std::nullopt, true, 0},
                                           Okna{"ZamkniecieNaTak", 2, true, true, 1},
                                           Okna{"OdmowaNaNie", 2, false, false, 0},
                                           Okna{"OknoZeZmianamiZostaje", 2, true, false, 0, true}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// Both ways to get no dialog before any choice: a forbidden option, and a register in which
// nothing was computed and so no point exists.
TEST_F(Wycofywanie, BezUprawnieniaIBezPunktuNieMaDialogu) {
    runtime::pub().host.wersjaSieciowa = true;
    runtime::pub().host.zabronioneOpcje = {"Otworzenie okna \"Wycofywanie amortyzacji\""};
    WycofywanieAmortyzacji odmowa;
    EXPECT_EQ(odmowa.init(), Value(false));
    // With the ban lifted, the second object gets past the rights check and reaches the search for
    // points.
    runtime::pub().host.zabronioneOpcje.clear();
    WycofywanieAmortyzacji bezPunktu;
    // Nil, not false: the missing right returns false, while the lack of points is told to the
    // user and returns the same value as an opened dialog. The return value alone does not tell
    // whether a dialog is up.
    EXPECT_TRUE(bezPunktu.init().isNil());
    EXPECT_EQ(okno(kTytul), nullptr);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              (std::vector<std::string>{
                  "Nie posiadasz wystarczających uprawnień aby skorzystać z opcji:\rWycofywanie amortyzacji",
                  "Nie można wycofać żadnej amortyzacji."}));
}

// Another user withdrew March while this dialog was open: OK reads the points again, says that the
// chosen one is gone and leaves the dialog open with what is there now.
TEST_F(Wycofywanie, PunktWycofanyPrzezInnegoListaCzytanaPonownie) {
    // Points 02, 03 and 04 exist when the dialog reads them, so index 1 is March.
    naliczDo(4);
    auto obiekt = runtime::rejestr().utworz("WycofywanieAmortyzacji");
    QWidget* dialog = okno(kTytul);
    ASSERT_NE(dialog, nullptr);
    lista(*dialog).setCurrentIndex(1);
    // Removing March and the later April leaves the folders as a withdrawal to March would. The
    // tables themselves are left untouched, still computed up to April.
    ASSERT_TRUE(trisko::RemoveDir(dane() / "ST-03"));
    ASSERT_TRUE(trisko::RemoveDir(dane() / "ST-04"));
    nacisnij(*dialog, "OK");
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              std::vector<std::string>{"Nie odnaleziono pliku " + (dane() / "ST-03").string() +
                                       "\rPunkt przywrócenia „" + opis("Marzec") +
                                       "” już nie istnieje: amortyzacja została wycofana w międzyczasie, na przykład "
                                       "przez innego użytkownika."});
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());
    EXPECT_EQ(okno(kTytul), dialog);
    EXPECT_EQ(pozycje(*dialog), std::vector<std::string>{opis("Luty")});

    // The point still there is withdrawn from the same dialog.
    komunikaty.wyczysc();
    // No entry is chosen here: after the list is read again the remaining point must already be
    // selected, or "OK" would find nothing to withdraw.
    komunikaty.odpowiedz(true);
    nacisnij(*dialog, "OK");
    EXPECT_EQ(okno(kTytul), nullptr);
    // The tables go from April straight back to the state before February.
    EXPECT_EQ(plikiTabel(dane()), stan[2]);
    EXPECT_TRUE(punkty().empty());
}

// The chosen point is gone and no other is left: told, and the dialog closes.
TEST_F(Wycofywanie, OstatniPunktZniknalDialogSieZamyka) {
    naliczDo(2);
    auto obiekt = runtime::rejestr().utworz("WycofywanieAmortyzacji");
    QWidget* dialog = okno(kTytul);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(trisko::RemoveDir(dane() / "ST-02"));
    nacisnij(*dialog, "OK");
    // Two messages in order: first that the chosen point is gone, then that no amortisation can be
    // withdrawn. The first is searched for a fragment.
    const auto teksty = komunikaty.teksty(RodzajKomunikatu::Niepowodzenie);
    ASSERT_EQ(teksty.size(), 2u);
    EXPECT_NE(teksty[0].find("Punkt przywrócenia „" + opis("Luty") + "” już nie istnieje"), std::string::npos);
    EXPECT_EQ(teksty[1], "Nie można wycofać żadnej amortyzacji.");
    EXPECT_EQ(okno(kTytul), nullptr);
}

// Two refusals in a row, compared with one snapshot at the end, so neither may have changed the
// tables or the points.
TEST_F(Wycofywanie, RezygnacjaIZajetaSekcjaNicNieZmieniaja) {
    naliczDo(3);
    const testy::PlikiTabel przed = plikiTabel(dane());
    WycofywanieAmortyzacji wycofywanie;
    komunikaty.odpowiedz(false);
    // A "no" to the question also returns true, so the result does not say that anything was
    // withdrawn. The files have to be compared.
    EXPECT_TRUE(wycofywanie.PrzywrocAmortyzacje(dane() / "ST-03", opis("Marzec")));

    // Another process holds the section: refused before the question.
    runtime::pub().host.wersjaSieciowa = true;
    // The file is created if it does not exist yet. flock locks belong to the open file
    // description, so this separate open conflicts with the program's own lock even inside one
    // process and can stand for another user.
    const int fd = ::open((runtime::pub().KatalogKorzenia / "sekcja-c59a726f646b692074727761c58265.lck").c_str(),
                          O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    // LOCK_NB makes the call fail at once instead of hanging the test if the section is already
    // held.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    komunikaty.wyczysc();
    EXPECT_TRUE(wycofywanie.PrzywrocAmortyzacje(dane() / "ST-03", opis("Marzec")));
    ::close(fd);
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              std::vector<std::string>{"Inny użytkownik pracuje w tej części systemu (Środki trwałe)."});
    EXPECT_EQ(plikiTabel(dane()), przed);
    EXPECT_EQ(punkty(), (std::vector<std::string>{"ST-02", "ST-03"}));
}

// A second user works in the section: the withdrawal says who and with what before it asks to close
// the windows, and after its dialog is up, before the confirmation.
TEST_F(Wycofywanie, ZajetaSekcjaMowionaZanimZapyta) {
    // The section is tested twice, at the opening of the dialog and at "OK", because another user
    // may enter it in between.
    naliczDo(3);
    const testy::PlikiTabel przed = plikiTabel(dane());
    runtime::pub().host.wersjaSieciowa = true;
    // With windows open, a withdrawal that tested the section too late would ask to close them
    // first. The checks of zamkniecia and of the questions catch that.
    gokno.okna = 2;
    {
        // The block limits the other user's session, so the section is free again before the
        // second half.
        testy::InnyUzytkownikSekcji anna("anna", {"Kartoteka środków trwałych"});
        auto obiekt = runtime::rejestr().utworz("WycofywanieAmortyzacji");
        EXPECT_EQ(okno(kTytul), nullptr);
        EXPECT_EQ(gokno.zamkniecia, 0);
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());
        const auto teksty = komunikaty.teksty(RodzajKomunikatu::Niepowodzenie);
        ASSERT_EQ(teksty.size(), 1u);
        // rfind with position 0 matches at the start of the text only, so this checks the
        // beginning of the message and leaves what follows the user's name open.
        EXPECT_EQ(teksty[0].rfind("Inny użytkownik pracuje w tej części systemu (Środki trwałe).\rPracuje w niej "
                                  "użytkownik „anna”",
                                  0),
                  0u)
            << teksty[0];
        EXPECT_NE(teksty[0].find(", otwarte: Kartoteka środków trwałych."), std::string::npos) << teksty[0];
    }
    komunikaty.wyczysc();
    // No windows now, so the dialog opens without a question about closing them.
    gokno.okna = 0;
    auto obiekt = runtime::rejestr().utworz("WycofywanieAmortyzacji");
    QWidget* dialog = okno(kTytul);
    ASSERT_NE(dialog, nullptr);
    testy::InnyUzytkownikSekcji anna("anna", {"Naliczanie amortyzacji"});
    nacisnij(*dialog, "OK");
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());
    const auto teksty = komunikaty.teksty(RodzajKomunikatu::Niepowodzenie);
    ASSERT_EQ(teksty.size(), 1u);
    EXPECT_NE(teksty[0].find(", otwarte: Naliczanie amortyzacji."), std::string::npos) << teksty[0];
    // A busy section closes the dialog, unlike a damaged point or an empty choice, after which it
    // stays open.
    EXPECT_EQ(okno(kTytul), nullptr);
    EXPECT_EQ(plikiTabel(dane()), przed);
}

// A way to spoil a point. uszkodz receives the point's folder, and plik is joined to that folder's
// path and looked for in the message: the table's name for a missing file, the full file name for
// a shortened one.
struct Uszkodzenie {
    const char* nazwa;
    std::function<void(const fs::path& punkt)> uszkodz;
    const char* plik;  // named in the message
};

void PrintTo(const Uszkodzenie& p, std::ostream* os) { *os << p.nazwa; }

class UszkodzonyPunkt : public Wycofywanie, public ::testing::WithParamInterface<Uszkodzenie> {};

// A point cut short is refused before anything is deleted: the tables and every point stay, and the
// dialog stays open for another choice.
TEST_P(UszkodzonyPunkt, OdrzuconyZanimCokolwiekUsunieto) {
    naliczDo(3);
    // Spoiled before the dialog is created, and the snapshots follow, so they hold the damaged
    // state that must remain unchanged.
    GetParam().uszkodz(dane() / "ST-03");
    const testy::PlikiTabel przed = plikiTabel(dane());
    const testy::PlikiTabel punkt = plikiTabel(dane() / "ST-03");
    auto obiekt = runtime::rejestr().utworz("WycofywanieAmortyzacji");
    QWidget* dialog = okno(kTytul);
    ASSERT_NE(dialog, nullptr);
    // The "yes" is queued so that the refusal can come from the damage alone and not from a
    // declined question. March needs no choosing, being the latest of the two points.
    komunikaty.odpowiedz(true);
    nacisnij(*dialog, "OK");

    const auto bledy = komunikaty.teksty(RodzajKomunikatu::Niepowodzenie);
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_TRUE(bledy[0].starts_with("Nie można wycofać amortyzacji do punktu: " + opis("Marzec") + "\r")) << bledy[0];
    EXPECT_NE(bledy[0].find((dane() / "ST-03" / GetParam().plik).string()), std::string::npos) << bledy[0];
    EXPECT_EQ(okno(kTytul), dialog);
    EXPECT_EQ(plikiTabel(dane()), przed);
    EXPECT_EQ(plikiTabel(dane() / "ST-03"), punkt);
    EXPECT_EQ(punkty(), (std::vector<std::string>{"ST-02", "ST-03"}));
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Powiadomienie).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Wycofywanie, UszkodzonyPunkt,
    ::testing::Values(Uszkodzenie{"BrakPlikuMemo", [](const fs::path& p) { fs::remove(p / "SRODKI.dbt"); }, "SRODKI"},
                      Uszkodzenie{"UcietyPlikDanych",
                                  [](const fs::path& p) {
                                      // Ten bytes less than the header's record count calls for:
                                      // the file is present and begins correctly, so a check for
                                      // existence alone would accept it.
                                      fs::resize_file(p / "DOKUMENT.dbf", fs::file_size(p / "DOKUMENT.dbf") - 10);
                                  },
                                  "DOKUMENT.dbf"},
                      Uszkodzenie{"BrakTabeli", [](const fs::path& p) { fs::remove(p / "AMORTYZ.dbf"); }, "AMORTYZ"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace

namespace {

// Adds whole withdrawals through the dialog, which can be repeated within a test because each one
// ends with the messages cleared.
class WycofanieDialogiem : public Wycofywanie {
protected:
    // The point of the month chosen in the dialog and "OK" pressed, yes to the question.
    void wycofajDo(int nMiesiac) {
        auto obiekt = runtime::rejestr().utworz("WycofywanieAmortyzacji");
        QWidget* dialog = okno(kTytul);
        ASSERT_NE(dialog, nullptr);
        // MiesiacE is counted from zero, so December, month 12, is element 11.
        const std::string cOpis =
            "Przed naliczeniem amortyzacji za " + runtime::pub().MiesiacE.at(nMiesiac - 1).tekst() + " 2025 rok";
        // The entry is looked up by its label, since the index depends on the points present:
        // after naliczDo(12) December is at index 10.
        const auto lista = pozycje(*dialog);
        const auto it = std::find(lista.begin(), lista.end(), cOpis);
        ASSERT_NE(it, lista.end()) << cOpis;
        // this-> is needed because the local list of labels hides the method lista.
        this->lista(*dialog).setCurrentIndex(static_cast<int>(it - lista.begin()));
        komunikaty.odpowiedz(true);
        nacisnij(*dialog, "OK");
        ASSERT_EQ(okno(kTytul), nullptr);
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Powiadomienie),
                  std::vector<std::string>{"Wycofano amortyzację do punktu: " + cOpis});
        // The notice above is compared as a complete list, so a leftover from one withdrawal would
        // break the check in the next.
        komunikaty.wyczysc();
    }
    // No copy of the withdrawal is left among the tables.
    std::vector<std::string> kopieRobocze() const {
        std::vector<std::string> w;
        for (const std::string& n : nazwy(dane()))
            if (n.starts_with("~")) w.push_back(n);
        return w;
    }
};

}  // namespace

// December's point is the last one: nothing later to remove; the point before it removes it.
TEST_F(WycofanieDialogiem, PunktGrudniaIPunktPrzedNim) {
    naliczDo(12);
    wycofajDo(12);
    EXPECT_EQ(plikiTabel(dane()), stan[12]);
    // Eleven points, ST-02 to ST-12, less the withdrawn December.
    EXPECT_EQ(punkty().size(), 10u);
    EXPECT_EQ(punkty().back(), "ST-11");
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 11);

    // December is computed again to bring back ST-12, so that the withdrawal to November has a
    // later point to remove.
    komunikaty.odpowiedz(true).odpowiedz(false);
    NaliczanieAmortyzacji naliczanie;
    ASSERT_TRUE(naliczanie.WykonajAmortyzacje(12));
    komunikaty.wyczysc();
    wycofajDo(11);
    EXPECT_EQ(plikiTabel(dane()), stan[11]);
    EXPECT_EQ(punkty().back(), "ST-10");
    EXPECT_TRUE(kopieRobocze().empty());
}

// Every file of the point comes back, the memo file too, whose note was changed after the run; the
// withdrawal's own copies are gone.
TEST_F(WycofanieDialogiem, KazdyPlikPunktuWracaIBezKopiiRoboczych) {
    naliczDo(3);
    trisko::OtworzZbior("SRODKI", 0);
    // Record 1 is ST/1, whose note SetUp wrote.
    trisko::dbGoto(1);
    // The record is locked before the field is written and released before the table is closed.
    trisko::ForceRecLock();
    trisko::FieldPut("UWAGI", "Uwagi zmienione po naliczeniu, dłuższe niż pierwsze, aby zająć inny blok pliku memo");
    trisko::RecUnlock();
    trisko::ZamknijZbior();
    // Proves the premise: had the change not reached the memo file, the comparison after the
    // withdrawal would pass without that file being restored.
    ASSERT_NE(plikiTabel(dane())["SRODKI.dbt"], stan[3]["SRODKI.dbt"]);
    wycofajDo(3);
    EXPECT_EQ(plikiTabel(dane()), stan[3]);
    EXPECT_EQ(pole("SRODKI", 1, "UWAGI"), Value("Uwagi do środka"));
    EXPECT_TRUE(kopieRobocze().empty());
    EXPECT_EQ(punkty(), std::vector<std::string>{"ST-02"});
}

// A table whose files are all gone from the data folder comes back from the point.
TEST_F(WycofanieDialogiem, TabelaBezPlikowWKataloguDanychWraca) {
    naliczDo(3);
    // The pool lets go of its open tables first, so the deletion below does not work on files the
    // process still holds.
    trisko::PulaZbiorow::zamknijWszystkie();
    ASSERT_TRUE(trisko::XdlDelete(dane() / "AMORTYZ"));
    ASSERT_TRUE(runtime::Directory(dane() / "AMORTYZ*.*").empty());
    wycofajDo(3);
    EXPECT_EQ(plikiTabel(dane()), stan[3]);
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 2);
}

// A point kept by an older version of the program, whose AMORTYZ lacks fields the dictionary has now:
// the table comes back with the dictionary's structure and the point's records.
TEST_F(WycofanieDialogiem, PunktZeStarszaStrukturaTabeliUzupelniony) {
    // Replaces the point's AMORTYZ.dbf with a three-field table and checks that the withdrawal
    // fills in the structure without losing records.
    naliczDo(3);
    const fs::path stary = dane() / "ST-03" / "AMORTYZ.dbf";
    fs::remove(stary);
    {
        auto t = dbf::Tabela::utworz(stary, {{"NR_INWEN", 'C', 20, 0, 0}, {"MSC_AMO", 'N', 2, 0, 0},
                                             {"WARTOSC", 'N', 12, 2, 0}});
        ASSERT_TRUE(t) << t.blad().komunikat;
        // January and February, 200.00 each. The runs of this test begin in February, so the
        // January record can come only from this hand-made table, which proves where the restored
        // records came from.
        for (auto [nr, m, w] : {std::tuple{"ST/1", 1, 200.0}, std::tuple{"ST/1", 2, 200.0}}) {
            dbf::Rekord r(*t.wartosc());
            ASSERT_TRUE(r.ustaw(0, Value(nr)));
            ASSERT_TRUE(r.ustaw(1, Value(m)));
            ASSERT_TRUE(r.ustaw(2, Value(w)));
            ASSERT_TRUE(t.wartosc()->dopisz(r));
        }
    }
    wycofajDo(3);
    auto t = dbf::Tabela::otworz(dane() / "AMORTYZ.dbf");
    ASSERT_TRUE(t);
    const auto& wzor = trisko::Definicja("AMORTYZ")->pola;
    // ASSERT, not EXPECT: the loop below indexes both field lists by the same number and needs
    // equal lengths.
    ASSERT_EQ(t.wartosc()->pola().size(), wzor.size());
    for (size_t i = 0; i < wzor.size(); ++i) EXPECT_EQ(t.wartosc()->pola()[i].nazwa, wzor[i].nazwa);
    EXPECT_EQ(kolumnaTabeli("AMORTYZ", "MSC_AMO"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(kolumnaTabeli("AMORTYZ", "WARTOSC"), (std::vector<std::string>{"200", "200"}));
    // NAZWA is not among the three fields of the point's table, so both records come back with it
    // empty.
    EXPECT_EQ(kolumnaTabeli("AMORTYZ", "NAZWA"), (std::vector<std::string>{"", ""}));
    // The last computed month is read from the restored records, whose highest month is 2.
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 2);
    EXPECT_TRUE(kopieRobocze().empty());
}

// "OK" with no entry chosen: told, nothing withdrawn, the dialog stays for a choice.
TEST_F(WycofanieDialogiem, NicNieWybranoDialogZostaje) {
    naliczDo(3);
    const testy::PlikiTabel przed = plikiTabel(dane());
    auto obiekt = runtime::rejestr().utworz("WycofywanieAmortyzacji");
    QWidget* dialog = okno(kTytul);
    ASSERT_NE(dialog, nullptr);
    // Index -1 clears the selection that the dialog makes on opening; without it "OK" would go on
    // with March.
    lista(*dialog).setCurrentIndex(-1);
    nacisnij(*dialog, "OK");
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              std::vector<std::string>{"Nie można wycofać amortyzacji"});
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());
    EXPECT_EQ(okno(kTytul), dialog);
    EXPECT_EQ(plikiTabel(dane()), przed);
    EXPECT_EQ(punkty(), (std::vector<std::string>{"ST-02", "ST-03"}));
    komunikaty.wyczysc();
}

/*
 * Tests the scripted message double, the console fallback and the splitting of a message into
 * lines. The free functions in trisko reach the innermost living SkryptowaneKomunikaty, which logs
 * the kind and text of each call and answers questions from a queue. When none is alive, a
 * question goes to stderr. The gtest-spi header lets tests expect the failures that the double
 * itself raises.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suite/trisko/Komunikaty.h"
#include "tests/support/trisko/SkryptowaneKomunikaty.h"

namespace {

using testy::Komunikat;
using testy::RodzajKomunikatu;
using testy::SkryptowaneKomunikaty;

// Always reports itself closed; it only gives EventLoop an argument to be logged with.
class Okno : public trisko::OknoEkranu {
public:
    bool otwarte() const override { return false; }
};

TEST(SkryptowaneKomunikaty, ZapisujeKazdyTekstZRodzajemIOdpowiadaZKolejki) {
    SkryptowaneKomunikaty k;
    // Answers are used in the order queued: the first question gets true and the second false, and
    // the notices in between use up none.
    k.odpowiedz(true).odpowiedz(false);
    trisko::Niepowodzenie("Nie można odnaleźć środka trwałego");
    EXPECT_TRUE(trisko::Pytanie("Czy usunąć?"));
    trisko::Powiadomienie("Gotowe.");
    EXPECT_FALSE(trisko::Pytanie("Czy na pewno?\r\nTak?"));
    trisko::BladKrytyczny("Błąd");
    trisko::ShowHelp(nullptr, "Stawka 10%");
    trisko::EventLoop(Okno());
    trisko::StableEvents();
    // The log keeps call order across all kinds and leaves line breaks in the text untouched.
    // EventLoop and StableEvents have no text, so theirs is empty.
    EXPECT_EQ(k.wszystkie(), (std::vector<Komunikat>{{RodzajKomunikatu::Niepowodzenie, "Nie można odnaleźć środka trwałego"},
                                                   {RodzajKomunikatu::Pytanie, "Czy usunąć?"},
                                                   {RodzajKomunikatu::Powiadomienie, "Gotowe."},
                                                   {RodzajKomunikatu::Pytanie, "Czy na pewno?\r\nTak?"},
                                                   {RodzajKomunikatu::BladKrytyczny, "Błąd"},
                                                   {RodzajKomunikatu::ShowHelp, "Stawka 10%"},
                                                   {RodzajKomunikatu::EventLoop, ""},
                                                   {RodzajKomunikatu::StableEvents, ""}}));
}

TEST(SkryptowaneKomunikaty, PytanieBezOdpowiedziOblewaTestIDajeNie) {
    SkryptowaneKomunikaty k;
    // Starts as true so that the final check proves the double returned false.
    bool odpowiedz = true;
    // The non-fatal form of this macro may use local variables, which the fatal form does not
    // allow.
    EXPECT_NONFATAL_FAILURE(odpowiedz = trisko::Pytanie("Czy utworzyć Bilans Otwarcia?"),
                            "unscripted question: Czy utworzyć Bilans Otwarcia?");
    EXPECT_FALSE(odpowiedz);
}

TEST(SkryptowaneKomunikaty, NiewykorzystanaOdpowiedzOblewaTest) {
    // The leftover answer is reported when the double is destroyed, so its whole life has to fit
    // inside the checked statement.
    EXPECT_NONFATAL_FAILURE(
        {
            SkryptowaneKomunikaty k;
            k.odpowiedz(true);
        },
        "never asked for");
}

TEST(SkryptowaneKomunikaty, ObowiazujePrzezSwojeZycieIPrzywracaPoprzednie) {
    SkryptowaneKomunikaty zewnetrzne;
    {
        SkryptowaneKomunikaty wewnetrzne;
        trisko::Powiadomienie("wewnątrz");
        EXPECT_EQ(wewnetrzne.teksty(RodzajKomunikatu::Powiadomienie), std::vector<std::string>{"wewnątrz"});
    }
    // The inner double is gone by now, so this call reaches the outer one, whose log must not
    // contain the text sent while the inner one was in force.
    trisko::Powiadomienie("na zewnątrz");
    EXPECT_EQ(zewnetrzne.teksty(RodzajKomunikatu::Powiadomienie), std::vector<std::string>{"na zewnątrz"});
}

// Without a GUI nobody can answer: the question is written out and answered "no".
TEST(KomunikatyKonsoli, PytanieNaStderrZOdpowiedziaNie) {
    ::testing::internal::CaptureStderr();
    const bool tak = trisko::Pytanie("Czy wycofać?\rTo usunie dane.");
    const std::string wyjscie = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(tak);
    // The lone carriage return in the question has to come out as a newline, with no carriage
    // return left in the output.
    EXPECT_NE(wyjscie.find("Czy wycofać?\n"), std::string::npos) << wyjscie;
    EXPECT_NE(wyjscie.find("To usunie dane."), std::string::npos) << wyjscie;
    EXPECT_EQ(wyjscie.find('\r'), std::string::npos);
}

struct Linie {
    const char* tekst;
    std::vector<std::string> linie;
};

class LinieKomunikatu : public ::testing::TestWithParam<Linie> {};

TEST_P(LinieKomunikatu, PodzialNaCrCrLfILf) { EXPECT_EQ(trisko::linieKomunikatu(GetParam().tekst), GetParam().linie); }

// A carriage return followed by a newline is one break, but the reverse order is two, with an
// empty line between. A break at the end adds a last empty line, so "koniec\r" gives two lines,
// and an empty text still gives one.
INSTANTIATE_TEST_SUITE_P(Teksty, LinieKomunikatu,
                         ::testing::Values(Linie{"", {""}}, Linie{"jedna", {"jedna"}}, Linie{"a\rb", {"a", "b"}},
                                           Linie{"a\r\nb", {"a", "b"}}, Linie{"a\nb", {"a", "b"}},
                                           Linie{"a\r\rb", {"a", "", "b"}}, Linie{"a\n\rb", {"a", "", "b"}},
                                           Linie{"koniec\r", {"koniec", ""}}));

}  // namespace

// The expression corpus (korpus.txt): every text the module builds, and the edge cases of the
// evaluator, with the value each gives on the fixed record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/runtime/expr/Cudzyslow.h"
#include "suite/runtime/expr/Wyrazenie.h"
#include "tests/runtime/expr/RekordTestowy.h"

namespace {

using runtime::Value;
using runtime::expr::Wyrazenie;

// One line of the corpus as read: the expression, its expected outcome, an optional printed form,
// and the date separator in force at that line.
struct Przypadek {
    int linia = 0;
    std::string wyrazenie;
    std::string oczekiwane;
    std::optional<std::string> wydruk;
    char separator = '.';
    std::string bladKorpusu;  // a line the loader could not read
};

std::filesystem::path sciezkaKorpusu() {
    // The variable takes precedence, which lets the binary find the corpus when the path it was
    // compiled from is not valid at run time.
    if (const char* zrodla = std::getenv("ST_SOURCE_DIR"))
        return std::filesystem::path(zrodla) / "tests/runtime/expr/korpus.txt";
    return std::filesystem::path(__FILE__).parent_path() / "korpus.txt";
}

// The corpus writes {Q} for the substitute quote character, so that it stays visible in a plain
// text file.
std::string zCudzyslowem(std::string s) {
    return runtime::StrTran(s, "{Q}", runtime::expr::ZastepczyCudzyslowUtf8);
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 comes out as 0.3. Computed and expected
// numbers both pass through here, so they compare as equal texts.
std::string liczbaJakoTekst(double n) {
    std::ostringstream o;
    o.precision(15);
    o << n;
    return o.str();
}

// A text with a prefix, appended rather than inserted (GCC 12 at -O3 warns of an overlap in the insert).
std::string przed(const char* przedrostek, const std::string& reszta) {
    std::string s = przedrostek;
    s += reszta;
    return s;
}

// A value in the corpus notation.
std::string opis(const Value& v) {
    switch (v.typ()) {
        case runtime::Typ::Logiczny: return v.logiczny() ? "L.T." : "L.F.";
        case runtime::Typ::Liczba: return przed("N", liczbaJakoTekst(v.liczba()));
        case runtime::Typ::Tekst: return "C\"" + v.tekst() + "\"";
        case runtime::Typ::Data: return v.data().pusta() ? "Dpusta" : przed("D", v.data().dbf());
        default: return std::string(1, v.litera());
    }
}

// Numbers written as "N1.50" compare as the number they are.
std::string normalny(const std::string& oczekiwane) {
    if (oczekiwane.size() > 1 && oczekiwane[0] == 'N') return przed("N", liczbaJakoTekst(std::stod(oczekiwane.substr(1))));
    return oczekiwane;
}

std::vector<Przypadek> wczytajKorpus() {
    const auto sciezka = sciezkaKorpusu();
    std::ifstream plik(sciezka);
    // An unreadable file yields a single case carrying the message, so the test fails with the
    // path instead of passing over an empty list.
    if (!plik) return {Przypadek{0, {}, {}, {}, '.', "Nie można otworzyć " + sciezka.string()}};
    std::vector<Przypadek> przypadki;
    char separator = '.';
    std::string wiersz;
    for (int linia = 1; std::getline(plik, wiersz); ++linia) {
        // A corpus saved with Windows line ends would otherwise leave a carriage return in the
        // last column.
        if (!wiersz.empty() && wiersz.back() == '\r') wiersz.pop_back();
        if (wiersz.empty() || wiersz[0] == '#') continue;
        // The prefix takes 11 characters, so a length of 12 leaves exactly one, at index 11. The
        // separator then holds for all later cases until the next such line.
        if (wiersz.starts_with("@separator ") && wiersz.size() == 12) {
            separator = wiersz[11];
            continue;
        }
        Przypadek p;
        p.linia = linia;
        p.separator = separator;
        const auto tab1 = wiersz.find('\t');
        // When there is no first tab, the search for a second is skipped, as npos + 1 would wrap
        // to 0.
        const auto tab2 = tab1 == std::string::npos ? tab1 : wiersz.find('\t', tab1 + 1);
        if (tab1 == std::string::npos) {
            p.bladKorpusu = "Wiersz bez tabulatora: " + wiersz;
        } else {
            p.wyrazenie = zCudzyslowem(wiersz.substr(0, tab1));
            // With tabs at 3 and 8 the middle column is the 4 characters from index 4; with no
            // second tab it runs to the end of the line.
            p.oczekiwane = zCudzyslowem(wiersz.substr(tab1 + 1, tab2 == std::string::npos ? tab2 : tab2 - tab1 - 1));
            if (tab2 != std::string::npos) p.wydruk = wiersz.substr(tab2 + 1);
        }
        przypadki.push_back(std::move(p));
    }
    return przypadki;
}

// The outcome of one case in the corpus notation, with the message of a fault.
std::string wynikPrzypadku(const Przypadek& p, const testy::RekordTestowy& rekord, std::string& komunikat) {
    // The separator is global state, so it is set for each case before compiling and evaluating;
    // the fixture resets it around each test.
    runtime::pub().Opcje.separatorDaty = p.separator;
    auto w = Wyrazenie::kompiluj(p.wyrazenie);
    if (!w) {
        komunikat = w.blad().komunikat;
        return "!K@" + std::to_string(w.blad().pozycja);
    }
    // EXPECT is used because ASSERT needs a function returning void. The compiled expression must
    // give back its source text unchanged.
    EXPECT_EQ(w.wartosc().tekst(), p.wyrazenie);
    if (p.wydruk) {
        EXPECT_EQ(w.wartosc().tekstDoWydruku(), *p.wydruk);
    }
    auto v = w.wartosc().oblicz(rekord);
    if (!v) {
        komunikat = v.blad().komunikat;
        return "!O@" + std::to_string(v.blad().pozycja);
    }
    return opis(v.wartosc());
}

class Korpus : public ::testing::Test {
protected:
    void SetUp() override { runtime::resetujPubliczne(); }
    void TearDown() override { runtime::resetujPubliczne(); }
};

// One test over the whole file, so a line added to the corpus runs without rebuilding the binary.
TEST_F(Korpus, kazdyPrzypadekDajeOczekiwanaWartosc) {
    const auto rekord = testy::RekordTestowy::srodek();
    const auto przypadki = wczytajKorpus();
    ASSERT_FALSE(przypadki.empty());
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE("linia " + std::to_string(p.linia) + ": " + p.wyrazenie);
        ASSERT_TRUE(p.bladKorpusu.empty()) << p.bladKorpusu;
        std::string komunikat;
        const std::string wynik = wynikPrzypadku(p, rekord, komunikat);
        EXPECT_EQ(wynik, normalny(p.oczekiwane)) << komunikat;
        // A fault must come with a message, and a success must leave the message empty.
        EXPECT_EQ(wynik[0] == '!', !komunikat.empty());
    }
}

// Any beginning of a corpus text compiles or is refused with a position inside it; none crashes.
TEST_F(Korpus, kazdyPoczatekDajeWartoscLubBladWTekscie) {
    const auto rekord = testy::RekordTestowy::srodek();
    for (const Przypadek& p : wczytajKorpus()) {
        // Cutting in UTF-32 keeps multi-byte letters whole and makes n count characters, the unit
        // that the positions below are compared in.
        const std::u32string znaki = runtime::doU32(p.wyrazenie);
        for (size_t n = 0; n <= znaki.size(); ++n) {
            const std::string poczatek = runtime::zU32(znaki.substr(0, n));
            auto w = Wyrazenie::kompiluj(poczatek);
            if (!w) {
                EXPECT_GE(w.blad().pozycja, 0) << poczatek;
                // A refusal may point just past the end, at n, where something was missing. An
                // evaluation fault has to point at a character that exists, hence the strict bound
                // below.
                EXPECT_LE(w.blad().pozycja, static_cast<int>(n)) << poczatek;
                continue;
            }
            auto v = w.wartosc().oblicz(rekord);
            if (!v) {
                EXPECT_LT(v.blad().pozycja, static_cast<int>(n)) << poczatek;
            }
        }
    }
}

}  // namespace

/*
 * Builds the settings from today's date, the INI file and the command line, and hands them to the
 * rest of the program. One table, opisy(), describes the settings with their INI keys, options,
 * help texts and the functions that check and store the values; reading the file, reading the
 * options and printing the help all go through it. wczytaj collects the options first, since --ini
 * among them names the file, then applies the file and after it the options, so the later write
 * wins. zastosuj publishes the finished settings in global state.
 */
#include "app/Ustawienia.h"

#include <cctype>
#include <cstdlib>
#include <functional>
#include <system_error>
#include <utility>

#include "app/OkresPracy.h"
#include "app/PlikIni.h"
#include "suite/pandel/UstawieniaWydruku.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"

namespace fs = std::filesystem;

namespace {

// A setting's value applied to the settings: an error text, or nothing. `klucz` is the year of a
// setting given per year; `baza` the directory a relative path is taken from.
using Ustaw = std::function<std::optional<std::string>(Ustawienia&, const std::string& klucz,
                                                       const std::string& wartosc, const fs::path& baza)>;

enum class Rodzaj {
    Wartosc,
    Flaga,   // the option alone means "tak"
    Lista,   // each occurrence adds a value
    Roczna,  // per year: the INI key is the year, the option's value is ROK=WARTOSC
};

// A new setting needs a row of this in opisy(), a field in Ustawienia and, to take effect, a line
// in zastosuj; the option, the INI key and the help text follow from the row.
struct Opis {
    const char* sekcja;
    const char* klucz;  // empty for Roczna
    const char* opcja;
    Rodzaj rodzaj;
    const char* wartosc;  // how the value is written, for the help text
    const char* pomoc;
    Ustaw ustaw;
};

// A plain decimal number within both bounds, or nothing. The limit of 9 digits keeps n from
// overflowing an int (999999999 at most). Signs and blanks are refused; leading zeros pass, so
// "03" is month 3.
std::optional<int> liczba(std::string_view w, int od, int doWlacznie) {
    if (w.empty() || w.size() > 9) return std::nullopt;
    int n = 0;
    for (char c : w) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < od || n > doWlacznie) return std::nullopt;
    return n;
}

// Compares in upper case, so "tak" and "Tak" both match; other text gives nothing rather than
// false, which lets the caller report it.
std::optional<bool> logiczna(std::string_view w) {
    const std::string u = runtime::Upper(w);
    for (const char* t : {"TAK", "T", "1", "TRUE", ".T."})
        if (u == t) return true;
    for (const char* n : {"NIE", "N", "0", "FALSE", ".F."})
        if (u == n) return false;
    return std::nullopt;
}

// Returns an error text, so an empty result means success and cel is set. A relative path is
// joined to baza and tidied as text only, without touching the disk: "../dane" from /etc/app gives
// /etc/dane.
std::optional<std::string> sciezka(const std::string& w, const fs::path& baza, fs::path& cel) {
    if (w.empty()) return "pusta ścieżka.";
    fs::path p(w);
    cel = (p.is_absolute() ? p : baza / p).lexically_normal();
    return std::nullopt;
}

// The pole overloads make a setter for a member, chosen by the member's type; each captures only
// the member pointer, and any bounds, so one setter works on whatever Ustawienia it is given.
Ustaw pole(fs::path Ustawienia::*cel) {
    return [cel](Ustawienia& u, const std::string&, const std::string& w, const fs::path& baza) {
        return sciezka(w, baza, u.*cel);
    };
}

Ustaw pole(std::optional<fs::path> Ustawienia::*cel) {
    return [cel](Ustawienia& u, const std::string&, const std::string& w, const fs::path& baza) {
        fs::path p;
        auto blad = sciezka(w, baza, p);
        if (!blad) u.*cel = p;
        return blad;
    };
}

Ustaw pole(std::string Ustawienia::*cel) {
    return [cel](Ustawienia& u, const std::string&, const std::string& w, const fs::path&) -> std::optional<std::string> {
        u.*cel = w;
        return std::nullopt;
    };
}

Ustaw pole(bool Ustawienia::*cel) {
    return [cel](Ustawienia& u, const std::string&, const std::string& w, const fs::path&) -> std::optional<std::string> {
        auto l = logiczna(w);
        if (!l) return "oczekiwano „tak” albo „nie”, jest „" + w + "”.";
        u.*cel = *l;
        return std::nullopt;
    };
}

Ustaw pole(int Ustawienia::*cel, int od, int doWlacznie) {
    return [=](Ustawienia& u, const std::string&, const std::string& w, const fs::path&) -> std::optional<std::string> {
        auto n = liczba(w, od, doWlacznie);
        if (!n) return "oczekiwano liczby od " + std::to_string(od) + " do " + std::to_string(doWlacznie) + ", jest „" + w + "”.";
        u.*cel = *n;
        return std::nullopt;
    };
}

std::optional<std::string> rokKlucza(const std::string& klucz, int& rok) {
    auto n = liczba(klucz, 2000, 9999);
    if (!n) return "oczekiwano roku (cztery cyfry), jest „" + klucz + "”.";
    rok = *n;
    return std::nullopt;
}

// Built on the first call and kept for the whole run, so the Opis pointers that the lookups return
// stay valid. The order of the rows is the order of the help text. Option names must differ, as
// the first match wins.
const std::vector<Opis>& opisy() {
    static const std::vector<Opis> o = {
        {"Dane", "Katalog", "katalog", Rodzaj::Wartosc, "KATALOG", "katalog danych; w nim katalog każdego roku (2025, ...)",
         pole(&Ustawienia::katalogKorzenia)},
        {"Dane", "KatalogRdzenia", "katalog-rdzenia", Rodzaj::Wartosc, "KATALOG",
         "katalog z plikiem klasyfikacji Kst/Kst2016.xml (domyślnie katalog danych)", pole(&Ustawienia::katalogRdzenia)},
        {"Dane", "KatalogRoboczy", "katalog-roboczy", Rodzaj::Wartosc, "KATALOG",
         "katalog tabel roboczych (domyślnie osobny katalog tymczasowy procesu)", pole(&Ustawienia::katalogRoboczy)},
        {"Okres", "Rok", "rok", Rodzaj::Wartosc, "ROK", "rok księgowy (domyślnie bieżący)", pole(&Ustawienia::rok, 2000, 9999)},
        {"Okres", "Miesiac", "miesiac", Rodzaj::Wartosc, "1-12", "miesiąc księgowy (domyślnie bieżący)",
         pole(&Ustawienia::miesiac, 1, 12)},
        {"Firma", "Nazwa", "firma", Rodzaj::Wartosc, "NAZWA", "firma: kontrahent wpisów wewnętrznych", pole(&Ustawienia::firma)},
        {"Firma", "NazwaSkrocona", "firma-skrot", Rodzaj::Wartosc, "NAZWA",
         "nazwa firmy we wpisach wewnętrznych, najwyżej 40 znaków (domyślnie nazwa firmy do ostatniego całego słowa w 40 znakach)",
         [](Ustawienia& u, const std::string&, const std::string& w, const fs::path&) -> std::optional<std::string> {
             // The ledger's counterparty field holds 40 characters.
             const std::string nazwa = runtime::AllTrim(w);
             if (runtime::Len(nazwa) > 40)
                 return "nazwa skrócona ma " + std::to_string(runtime::Len(nazwa)) + " znaków, mieści się najwyżej 40.";
             u.firmaSkrocona = nazwa;
             return std::nullopt;
         }},
        {"Firma", "Ryczalt", "ryczalt", Rodzaj::Flaga, "tak|nie", "firma prowadzi tylko ewidencję przychodów",
         pole(&Ustawienia::ryczalt)},
        {"Firma", "NumerycznyNISt", "numeryczne-numery", Rodzaj::Flaga, "tak|nie",
         "numery inwentarzowe są liczbami i tak są porządkowane", pole(&Ustawienia::numerycznyNISt)},
        {"Numeracja", "PreferowanaNumeracja", "preferowana-numeracja", Rodzaj::Wartosc, "0|1",
         "1: zmiana miesiąca numeru dokumentu pobiera ponownie kolejny wolny numer",
         pole(&Ustawienia::preferowanaNumeracja, 0, 1)},
        {"FormatNumeracji", "", "format-numeracji", Rodzaj::Roczna, "ROK=FORMAT",
         "format numerów dokumentów roku (domyślnie NNNN/MM/RRRR)",
         [](Ustawienia& u, const std::string& klucz, const std::string& w, const fs::path&) {
             int rok = 0;
             auto blad = rokKlucza(klucz, rok);
             // A later value for the same year replaces the earlier one, which is how an option
             // overrides the file for that year and leaves the other years alone.
             if (!blad) u.formatNumeracji[rok] = w;
             return blad;
         }},
        {"NumeracjaRoku", "", "numeracja-roku", Rodzaj::Roczna, "ROK=0|1",
         "0: numery dokumentów roku biegną przez cały rok, 1: od nowa w każdym miesiącu",
         [](Ustawienia& u, const std::string& klucz, const std::string& w, const fs::path&) -> std::optional<std::string> {
             int rok = 0;
             if (auto blad = rokKlucza(klucz, rok)) return blad;
             auto n = liczba(w, 0, 1);
             if (!n) return "oczekiwano 0 albo 1, jest „" + w + "”.";
             u.numeracjaRoku[rok] = *n;
             return std::nullopt;
         }},
        {"Opcje", "SeparatorDaty", "separator-daty", Rodzaj::Wartosc, "ZNAK", "separator części daty (domyślnie kropka)",
         [](Ustawienia& u, const std::string&, const std::string& w, const fs::path&) -> std::optional<std::string> {
             // One byte, so a punctuation mark outside ASCII, several bytes in UTF-8, is refused.
             // The cast is needed because std::ispunct is undefined for negative char values.
             if (w.size() != 1 || !std::ispunct(static_cast<unsigned char>(w[0])))
                 return "oczekiwano jednego znaku przestankowego, jest „" + w + "”.";
             u.separatorDaty = w[0];
             return std::nullopt;
         }},
        {"Opcje", "TabelaBezKoloru", "bez-koloru", Rodzaj::Flaga, "tak|nie", "wiersze tabel bez kolorów",
         pole(&Ustawienia::tabelaBezKoloru)},
        {"Opcje", "UkryjWartoscZero", "ukryj-zera", Rodzaj::Flaga, "tak|nie", "puste pole zamiast kwoty zero",
         pole(&Ustawienia::ukryjWartoscZero)},
        {"Siec", "WersjaSieciowa", "sieciowa", Rodzaj::Flaga, "tak|nie", "praca wielu użytkowników na jednych danych",
         pole(&Ustawienia::wersjaSieciowa)},
        {"Siec", "Uzytkownik", "uzytkownik", Rodzaj::Wartosc, "NAZWA", "bieżący użytkownik", pole(&Ustawienia::uzytkownik)},
        {"Siec", "Zabronione", "zabronione", Rodzaj::Lista, "OPCJA",
         "opcja, której użytkownik nie może otworzyć, np. Otworzenie okna \"Naliczanie amortyzacji\" (powtarzalne)",
         [](Ustawienia& u, const std::string&, const std::string& w, const fs::path&) -> std::optional<std::string> {
             if (w.empty()) return "pusta nazwa opcji.";
             u.zabronioneOpcje.push_back(w);
             return std::nullopt;
         }},
        {"Wydruki", "Katalog", "katalog-wydrukow", Rodzaj::Wartosc, "KATALOG", "katalog plików PDF wydruków (domyślnie Wydruki w katalogu danych)",
         pole(&Ustawienia::katalogWydrukow)},
        {"Wydruki", "Podglad", "podglad-wydrukow", Rodzaj::Flaga, "tak|nie", "wydruki w podglądzie zamiast do katalogu",
         pole(&Ustawienia::podgladWydrukow)},
    };
    return o;
}

// Used for INI sections and keys, which match in any letter case; option names on the command line
// are compared exactly.
bool rowne(std::string_view a, std::string_view b) { return runtime::Upper(a) == runtime::Upper(b); }

const Opis* opisOpcji(std::string_view opcja) {
    for (const Opis& o : opisy())
        if (opcja == o.opcja) return &o;
    return nullptr;
}

// In a per-year section each key matches, because the key is the year: [NumeracjaRoku] 2025=1
// finds its row here, and a key such as "abc" is refused later by the setter.
const Opis* opisKlucza(std::string_view sekcja, std::string_view klucz) {
    for (const Opis& o : opisy())
        if (rowne(sekcja, o.sekcja) && (o.rodzaj == Rodzaj::Roczna || rowne(klucz, o.klucz))) return &o;
    return nullptr;
}

struct Opcja {
    const Opis* opis;
    std::string nazwa;
    std::string wartosc;
};

}  // namespace

runtime::Wynik<Ustawienia> Ustawienia::wczytaj(const std::vector<std::string>& argumenty, const fs::path& domyslnyIni) {
    Ustawienia u;
    const runtime::Data dzis = runtime::Date();
    u.rok = runtime::Year(dzis);
    u.miesiac = runtime::Month(dzis);
    const fs::path biezacy = fs::current_path();
    const auto blad = [](const std::string& opcja, const std::string& co) { return runtime::Blad{"--" + opcja + ": " + co}; };

    std::optional<fs::path> plikIni;
    std::vector<Opcja> opcje;
    for (size_t i = 0; i < argumenty.size(); ++i) {
        const std::string& a = argumenty[i];
        if (a.size() < 3 || a.compare(0, 2, "--") != 0) return runtime::Blad{"Nieoczekiwany argument „" + a + "”."};
        const size_t rowna = a.find('=');
        // Only the first "=" splits name from value: "--numeracja-roku=2025=1" gives the name
        // numeracja-roku and the value "2025=1", which the second pass splits again into 2025 and
        // 1.
        const std::string nazwa = a.substr(2, rowna == std::string::npos ? std::string::npos : rowna - 2);
        std::optional<std::string> wartosc;
        if (rowna != std::string::npos) wartosc = a.substr(rowna + 1);
        // The rest of the arguments is still checked, so an unknown option after --pomoc is an
        // error.
        if (nazwa == "pomoc" || nazwa == "help") {
            u.pomoc = true;
            continue;
        }
        const Opis* opis = opisOpcji(nazwa);
        if (!opis && nazwa != "ini" && nazwa != "demo") return runtime::Blad{"Nieznana opcja --" + nazwa + "."};
        if (!wartosc) {
            // A flag without "=" does not look at the next argument: in "--ryczalt nie" the flag
            // becomes tak and "nie" is then refused as an unexpected argument.
            if (opis && opis->rodzaj == Rodzaj::Flaga) {
                wartosc = "tak";
            } else if (i + 1 < argumenty.size() && argumenty[i + 1].compare(0, 2, "--") != 0) {
                // The value is taken from the next argument, which the loop then skips. One that
                // begins with "--" is not taken, so such a value has to be joined with "=".
                wartosc = argumenty[++i];
            } else {
                return blad(nazwa, "brak wartości.");
            }
        }
        if (nazwa == "ini" || nazwa == "demo") {
            fs::path p;
            if (auto b = sciezka(*wartosc, biezacy, p)) return blad(nazwa, *b);
            (nazwa == "ini" ? plikIni : u.demo) = p;
            continue;
        }
        opcje.push_back({opis, nazwa, *wartosc});
    }
    // Help must work without a data directory and with a faulty INI file, so it leaves before
    // either is looked at.
    if (u.pomoc) return u;

    // The default file may be missing. A file named with --ini skips this test and goes straight
    // to the reader, whose error is returned. The error_code form keeps exists from throwing; when
    // it cannot tell, the file counts as missing.
    if (!plikIni && !domyslnyIni.empty()) {
        std::error_code ec;
        if (fs::exists(domyslnyIni, ec)) plikIni = domyslnyIni;
    }
    if (plikIni) {
        auto ini = PlikIni::wczytaj(*plikIni);
        if (!ini) return ini.blad();
        // Relative paths in the file start at the file's own directory, so the result does not
        // depend on where the program was started. Options use the current directory.
        const fs::path baza = plikIni->parent_path();
        for (const PlikIni::Wpis& w : ini.wartosc().wpisy()) {
            const std::string gdzie = ini.wartosc().nazwa() + ", wiersz " + std::to_string(w.wiersz) + ", [" + w.sekcja + "] " + w.klucz;
            const Opis* opis = opisKlucza(w.sekcja, w.klucz);
            if (!opis) return runtime::Blad{gdzie + ": nieznane ustawienie."};
            if (auto b = opis->ustaw(u, w.klucz, w.wartosc, baza)) return runtime::Blad{gdzie + ": " + *b};
        }
    }

    // The command line's list replaces the file's.
    bool listaZOpcji = false;
    for (const Opcja& o : opcje) {
        std::string klucz;
        std::string wartosc = o.wartosc;
        if (o.opis->rodzaj == Rodzaj::Roczna) {
            const size_t rowna = wartosc.find('=');
            if (rowna == std::string::npos) return blad(o.nazwa, "oczekiwano " + std::string(o.opis->wartosc) + ".");
            klucz = wartosc.substr(0, rowna);
            wartosc.erase(0, rowna + 1);
        }
        // std::exchange gives false just once, at the first list option. With A and B in the file
        // and options C and D, C clears the list and is added, then D is added: C and D remain.
        if (o.opis->rodzaj == Rodzaj::Lista && !std::exchange(listaZOpcji, true)) u.zabronioneOpcje.clear();
        if (auto b = o.opis->ustaw(u, klucz, wartosc, biezacy)) return blad(o.nazwa, *b);
    }

    // --demo names the data root too and wins over --katalog and the file, so it comes after both,
    // and the test for a missing root comes after all three.
    if (u.demo) u.katalogKorzenia = *u.demo;
    if (u.katalogKorzenia.empty())
        return runtime::Blad{"Nie podano katalogu danych (opcja --katalog, klucz [Dane] Katalog albo --demo KATALOG)."};
    return u;
}

// An empty variable counts as unset. With neither variable the path is empty, and wczytaj then
// reads no default file.
fs::path Ustawienia::domyslnyPlikIni() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return fs::path(xdg) / "srodki-trwale.ini";
    if (const char* dom = std::getenv("HOME"); dom && *dom) return fs::path(dom) / ".config" / "srodki-trwale.ini";
    return {};
}

std::string Ustawienia::pomocTekst() {
    std::string t =
        "Użycie: srodki-trwale [OPCJE]\n"
        "Opcje wiersza poleceń mają pierwszeństwo przed plikiem ustawień.\n\n"
        "  --ini PLIK                  plik ustawień (domyślnie " + domyslnyPlikIni().string() + ", jeśli istnieje)\n"
        "  --demo KATALOG              dane demonstracyjne: tworzy w katalogu to, czego brakuje, i pracuje na nim\n";
    for (const Opis& o : opisy()) {
        std::string lewa = "  --" + std::string(o.opcja) + (o.rodzaj == Rodzaj::Flaga ? "[=" : " ") + o.wartosc +
                           (o.rodzaj == Rodzaj::Flaga ? "]" : "");
        // The descriptions start in column 31. A left part of up to 29 characters is padded: "
        // --preferowana-numeracja 0|1" has 29 and keeps one blank. The longer "
        // --format-numeracji ROK=FORMAT", with 31, stands on its own line.
        lewa = runtime::Len(lewa) < 30 ? runtime::PadR(lewa, 30) : lewa + "\n" + runtime::Space(30);
        const std::string klucz = o.rodzaj == Rodzaj::Roczna ? "ROK=..." : std::string(o.klucz) + "=...";
        t += lewa + o.pomoc + " [" + o.sekcja + "] " + klucz + "\n";
    }
    t += "  --pomoc                     ta informacja\n";
    return t;
}

// Clearing comes first, since it would wipe whatever was published before it. Call this on
// settings that wczytaj returned: a default-made object has year and month 0.
void Ustawienia::zastosuj() const {
    runtime::resetujPubliczne();
    runtime::Publiczne& p = runtime::pub();
    p.RokKsiegowy = rok;
    p.MiesiacKsiegowy = miesiac;
    // The system joins these with a name directly: each ends with a separator.
    p.KatalogKorzenia = katalogKorzenia / "";
    p.KatalogDanych = OkresPracy::katalogRoku(katalogKorzenia, rok);
    p.KatalogRdzenia = katalogRdzeniaWMocy() / "";
    p.Opcje.separatorDaty = separatorDaty;
    p.Opcje.tabelaBezKoloru = tabelaBezKoloru;
    p.Opcje.ukryjWartoscZero = ukryjWartoscZero;
    p.oFirma.NumerycznyNISt = numerycznyNISt;
    if (firma.empty())
        p.FIRMA = runtime::Value(firma);
    else
        p.FIRMA = runtime::Value(runtime::Tablica{firmaSkrocona.empty() ? firma : firmaSkrocona, firma});
    p.Ryczalt = ryczalt;
    p.PreferowanaNumeracja = preferowanaNumeracja;
    p.host.wersjaSieciowa = wersjaSieciowa;
    p.host.uzytkownik = uzytkownik;
    p.host.zabronioneOpcje = zabronioneOpcje;
    p.host.formatNumeracji = formatNumeracji;
    p.host.preferowanaNumeracjaRoku = numeracjaRoku;
    p.host.katalogRoboczy = katalogRoboczy.value_or(fs::path());
    pandel::ustawieniaWydruku() = {podgladWydrukow, katalogWydrukow.value_or(katalogKorzenia / "Wydruki")};
}

#include "suite/bexlin/NumerDokumentuSrodkaTrwalego.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"

namespace bexlin {

namespace {

const char* const kFormatDomyslny = "NNNN/MM/RRRR";

enum class Czesc { Numer, Miesiac, Rok4, Rok2, Trzeci, Tekst };

struct Element {
    Czesc czesc;
    size_t szerokosc = 0;  // digits of a numeric part
    std::u32string tekst;  // characters of a text part
};

bool liczbowa(const Element& e) { return e.czesc != Czesc::Trzeci && e.czesc != Czesc::Tekst; }

enum class Grupa { Numer, Data, Trzeci };

// One token of the format; a month-year pair has its separator at position `separator`.
struct Token {
    std::u32string_view znaki;
    Grupa grupa;
    Czesc pierwsza;
    Czesc druga;  // Czesc::Tekst for a single part
    size_t separator;
};

constexpr Czesc X = Czesc::Tekst;
constexpr std::array<Token, 25> kTokeny = {{
    {U"NNNNN", Grupa::Numer, Czesc::Numer, X, 0},
    {U"NNNN", Grupa::Numer, Czesc::Numer, X, 0},
    {U"NNN", Grupa::Numer, Czesc::Numer, X, 0},
    {U"NN", Grupa::Numer, Czesc::Numer, X, 0},
    {U"MM/RRRR", Grupa::Data, Czesc::Miesiac, Czesc::Rok4, 2},
    {U"MM-RRRR", Grupa::Data, Czesc::Miesiac, Czesc::Rok4, 2},
    {U"MM/YYYY", Grupa::Data, Czesc::Miesiac, Czesc::Rok4, 2},
    {U"MM-YYYY", Grupa::Data, Czesc::Miesiac, Czesc::Rok4, 2},
    {U"RRRR/MM", Grupa::Data, Czesc::Rok4, Czesc::Miesiac, 4},
    {U"RRRR-MM", Grupa::Data, Czesc::Rok4, Czesc::Miesiac, 4},
    {U"YYYY/MM", Grupa::Data, Czesc::Rok4, Czesc::Miesiac, 4},
    {U"YYYY-MM", Grupa::Data, Czesc::Rok4, Czesc::Miesiac, 4},
    {U"MM/RR", Grupa::Data, Czesc::Miesiac, Czesc::Rok2, 2},
    {U"MM-RR", Grupa::Data, Czesc::Miesiac, Czesc::Rok2, 2},
    {U"MM/YY", Grupa::Data, Czesc::Miesiac, Czesc::Rok2, 2},
    {U"MM-YY", Grupa::Data, Czesc::Miesiac, Czesc::Rok2, 2},
    {U"RR/MM", Grupa::Data, Czesc::Rok2, Czesc::Miesiac, 2},
    {U"RR-MM", Grupa::Data, Czesc::Rok2, Czesc::Miesiac, 2},
    {U"YY/MM", Grupa::Data, Czesc::Rok2, Czesc::Miesiac, 2},
    {U"YY-MM", Grupa::Data, Czesc::Rok2, Czesc::Miesiac, 2},
    {U"RRRR", Grupa::Data, Czesc::Rok4, X, 0},
    {U"YYYY", Grupa::Data, Czesc::Rok4, X, 0},
    {U"RR", Grupa::Data, Czesc::Rok2, X, 0},
    {U"YY", Grupa::Data, Czesc::Rok2, X, 0},
    {U"CCCCCCCCC", Grupa::Trzeci, Czesc::Trzeci, X, 0},
}};
const Token& kTrzeci = kTokeny.back();

bool pasuje(std::u32string_view format, size_t i, std::u32string_view znaki) {
    if (format.size() - i < znaki.size()) return false;
    for (size_t k = 0; k < znaki.size(); ++k) {
        if (runtime::UpperZnak(format[i + k]) != znaki[k]) return false;
    }
    return true;
}

size_t szerokoscCzesci(Czesc c, size_t dlugoscTokenu) {
    switch (c) {
        case Czesc::Numer: return dlugoscTokenu;
        case Czesc::Rok4: return 4;
        default: return 2;
    }
}

// The parts and texts of a format in the order a number carries them.
std::vector<Element> elementy(std::string_view formatUtf8) {
    const std::u32string format = runtime::doU32(runtime::AllTrim(formatUtf8));
    std::vector<Element> wynik;
    std::array<bool, 3> jest = {false, false, false};  // by Grupa: the part has been met
    std::u32string tekst;
    auto zamknijTekst = [&] {
        if (!tekst.empty()) wynik.push_back({Czesc::Tekst, 0, tekst});
        tekst.clear();
    };
    size_t i = 0;
    while (i < format.size()) {
        auto wziety = std::find_if(kTokeny.begin(), kTokeny.end(), [&](const Token& t) {
            return !jest[static_cast<size_t>(t.grupa)] && pasuje(format, i, t.znaki);
        });
        if (wziety != kTokeny.end()) {
            zamknijTekst();
            jest[static_cast<size_t>(wziety->grupa)] = true;
            const size_t dl = wziety->znaki.size();
            wynik.push_back({wziety->pierwsza, szerokoscCzesci(wziety->pierwsza, dl), {}});
            if (wziety->separator) {
                wynik.push_back({Czesc::Tekst, 0, std::u32string(1, format[i + wziety->separator])});
                wynik.push_back({wziety->druga, szerokoscCzesci(wziety->druga, dl), {}});
            }
            i += dl;
        } else if (jest[static_cast<size_t>(Grupa::Trzeci)] && pasuje(format, i, kTrzeci.znaki)) {
            i += kTrzeci.znaki.size();  // a second third member has no place in the number
        } else {
            // A run of slashes is one slash, as the field shows it.
            if (!(format[i] == U'/' && !tekst.empty() && tekst.back() == U'/')) tekst += format[i];
            ++i;
        }
    }
    // Trailing text is shown, and so written, only when it does not begin with a slash.
    if (!tekst.empty() && tekst.front() != U'/') zamknijTekst();
    return wynik;
}

std::string cyfry(long long n, size_t szerokosc) {
    std::string s = std::to_string(std::max(0LL, n));
    if (s.size() < szerokosc) s.insert(0, szerokosc - s.size(), '0');
    return s;
}

bool cyfra(char32_t c) { return c >= U'0' && c <= U'9'; }

// What a match found for each element: the digits of a numeric part (in reading order).
struct Dopasowanie {
    std::vector<std::optional<std::u32string>> cyfry;
    size_t zjedzone = 0;  // characters of the text consumed
    bool calosc = false;  // every element matched
};

// Matches the elements against the text from its beginning. The digits of adjacent numeric parts come as
// one run: the parts of fixed width take theirs and the serial takes the rest, so a serial longer than
// its token still reads back.
Dopasowanie dopasuj(const std::vector<Element>& el, std::u32string_view t) {
    Dopasowanie d;
    d.cyfry.resize(el.size());
    size_t p = 0;
    size_t k = 0;
    while (k < el.size()) {
        if (el[k].czesc == Czesc::Tekst) {
            if (t.substr(p, el[k].tekst.size()) != el[k].tekst) break;
            p += el[k].tekst.size();
            ++k;
            continue;
        }
        size_t m = k;
        while (m < el.size() && liczbowa(el[m])) ++m;
        size_t ile = 0;
        while (p + ile < t.size() && cyfra(t[p + ile])) ++ile;
        size_t zmienna = m - 1;
        size_t stale = 0;
        for (size_t j = k; j < m; ++j) {
            if (el[j].czesc == Czesc::Numer) zmienna = j;
        }
        for (size_t j = k; j < m; ++j) {
            if (j != zmienna) stale += el[j].szerokosc;
        }
        size_t q = p;
        for (size_t j = k; j < m; ++j) {
            size_t chce = j == zmienna ? (ile > stale ? ile - stale : 0) : el[j].szerokosc;
            size_t bierze = std::min(chce, p + ile - q);
            if (bierze) d.cyfry[j] = std::u32string(t.substr(q, bierze));
            q += bierze;
        }
        p += ile;
        k = m;
    }
    d.zjedzone = p;
    d.calosc = k == el.size();
    return d;
}

std::optional<int> wartosc(const std::optional<std::u32string>& c) {
    if (!c || c->size() > 9) return std::nullopt;
    int n = 0;
    for (char32_t z : *c) n = n * 10 + static_cast<int>(z - U'0');
    return n;
}

struct Czesci {
    std::optional<int> rok, miesiac, numer;
    std::string trzeci;
};

// Takes a number apart by the format of the accounting year. With a third member, which may hold any
// character, the parts before it are read from the left and those after it from the right.
Czesci rozbierz(std::string_view numerUtf8) {
    const std::vector<Element> el = elementy(NumerDokumentuSrodkaTrwalego::format(runtime::pub().RokKsiegowy));
    const std::u32string t = runtime::doU32(runtime::AllTrim(numerUtf8));
    Czesci wynik;
    auto przypisz = [&](const Element& e, const std::optional<std::u32string>& c) {
        std::optional<int> v = wartosc(c);
        if (!v) return;
        if (e.czesc == Czesc::Numer) wynik.numer = v;
        if (e.czesc == Czesc::Miesiac) wynik.miesiac = v;
        if (e.czesc == Czesc::Rok4 || e.czesc == Czesc::Rok2) wynik.rok = v;
    };
    auto trzeci = std::find_if(el.begin(), el.end(), [](const Element& e) { return e.czesc == Czesc::Trzeci; });
    const std::vector<Element> przed(el.begin(), trzeci);
    Dopasowanie lewe = dopasuj(przed, t);
    for (size_t j = 0; j < przed.size(); ++j) przypisz(przed[j], lewe.cyfry[j]);
    if (trzeci == el.end()) return wynik;

    std::vector<Element> po(std::next(trzeci), el.end());
    std::reverse(po.begin(), po.end());
    for (Element& e : po) std::reverse(e.tekst.begin(), e.tekst.end());
    const std::u32string odwrotny(t.rbegin(), t.rend());
    Dopasowanie prawe = dopasuj(po, odwrotny);
    if (lewe.zjedzone + prawe.zjedzone > t.size()) return wynik;  // the two ends overlap: no such number
    for (size_t j = 0; j < po.size(); ++j) {
        std::optional<std::u32string> c = prawe.cyfry[j];
        if (c) std::reverse(c->begin(), c->end());
        przypisz(po[j], c);
    }
    if (lewe.calosc && prawe.calosc) {
        wynik.trzeci = runtime::zU32(
            std::u32string_view(t).substr(lewe.zjedzone, t.size() - lewe.zjedzone - prawe.zjedzone));
    }
    return wynik;
}

}  // namespace

std::string NumerDokumentuSrodkaTrwalego::format(int rok) {
    const auto& formaty = runtime::pub().host.formatNumeracji;
    auto it = formaty.find(rok);
    if (it == formaty.end() || runtime::AllTrim(it->second).empty()) return kFormatDomyslny;
    return it->second;
}

std::string NumerDokumentuSrodkaTrwalego::zrob(int rok, int miesiac, int numer, std::string_view trzeciCzlon) {
    std::string wynik;
    for (const Element& e : elementy(format(rok))) {
        switch (e.czesc) {
            case Czesc::Numer: wynik += cyfry(numer, e.szerokosc); break;
            case Czesc::Miesiac: wynik += cyfry(miesiac, 2); break;
            case Czesc::Rok4: wynik += cyfry(rok, 4); break;
            case Czesc::Rok2: wynik += cyfry((rok % 100 + 100) % 100, 2); break;
            case Czesc::Trzeci: wynik += runtime::AllTrim(trzeciCzlon); break;
            case Czesc::Tekst: wynik += runtime::zU32(e.tekst); break;
        }
    }
    return wynik;
}

int NumerDokumentuSrodkaTrwalego::rok(std::string_view numer) {
    std::optional<int> r = rozbierz(numer).rok;
    if (!r) return runtime::pub().RokKsiegowy;
    return *r < 100 ? *r + 2000 : *r;
}

int NumerDokumentuSrodkaTrwalego::miesiac(std::string_view numer) { return rozbierz(numer).miesiac.value_or(0); }

int NumerDokumentuSrodkaTrwalego::numer(std::string_view numer) { return rozbierz(numer).numer.value_or(0); }

std::string NumerDokumentuSrodkaTrwalego::trzeciCzlon(std::string_view numer) { return rozbierz(numer).trzeci; }

int NumerDokumentuSrodkaTrwalego::preferowanaNumeracja(int rok) {
    const auto& ustawienia = runtime::pub().host.preferowanaNumeracjaRoku;
    auto it = ustawienia.find(rok);
    return it == ustawienia.end() ? 0 : it->second;
}

}  // namespace bexlin

/*
 * Turns the accounting year's number format into a row of small controls and converts between them
 * and one number held as text. The constructor and create both scan cFormat against kTokeny: the
 * first pass makes the controls, the second creates and places them and turns the remaining
 * characters into labels, so both must pick the same tokens. The odczyt methods read the parts
 * back, and pobierzDana hands the results to Bexlin. Proposals come through bPierwszyWolny and
 * bKolejnyWolny, which read the current parts and write the serial. lCzyDowolny switches between
 * the parts and a single text control, and the hidden side keeps its contents.
 */
#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/NumeracjaDokumentowSrodkowTrwalych.h"
#include "core/PublikowanaNazwa.h"
#include "suite/bexlin/NumerDokumentuSrodkaTrwalego.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Czcionka.h"
#include "suite/velmor/DpiScale.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleWybiorcze.h"
#include "suite/velmor/PrzyciskPola.h"
#include "suite/velmor/XbpMenu.h"

using runtime::Value;
using velmor::Punkt;
using velmor::Rozmiar;

namespace {

// The part controls share topics: the serial and the third member are created with TematNumeru,
// the month and the year with TematDaty.
constexpr int TematNumeru = 860;
constexpr int TematDaty = 976;
constexpr int TematPrzycisku = 821;
constexpr int ObrazekNumeracji = 40;
constexpr int DlugoscDowolnego = 30;
constexpr const char* BrakNumeru = "Pole numeru dokumentu nie zostało wypełnione";

// Decides which controls a token stands for. The two pair kinds make a month and a year together
// and differ only in which comes first; the other kinds make one control.
enum class Rodzaj { Numer, MiesiacRok, RokMiesiac, Rok, Trzeci };

// One token of the numbering format with the sizes of its controls, each wide enough for its digits in
// the field's font. dlugosc is the input length of the serial or of the year; a pair has its separator
// at position separator.
struct Token {
    std::u32string_view znaki;
    Rodzaj rodzaj;
    int dlugosc;
    double szerokosc;           // serial, year or third member
    double szerokoscMiesiaca;   // pairs only
    size_t separator;
};

// The first match wins, so a longer token must stand before any token it begins with: with NN
// first, NNNNN would give a two-digit serial and leave NNN over. For the same reason MM/RRRR
// precedes MM/RR, and the pairs precede the lone years. The third member must stay last, because
// create reaches it through kTokeny.back(). A month without a year has no entry, so a lone MM ends
// up as label text.
constexpr std::array<Token, 25> kTokeny = {{
    {U"NNNNN", Rodzaj::Numer, 5, 46, 0, 0},
    {U"NNNN", Rodzaj::Numer, 4, 38, 0, 0},
    {U"NNN", Rodzaj::Numer, 3, 30, 0, 0},
    {U"NN", Rodzaj::Numer, 2, 25, 0, 0},
    {U"MM/RRRR", Rodzaj::MiesiacRok, 4, 38, 25, 2},
    {U"MM-RRRR", Rodzaj::MiesiacRok, 4, 38, 25, 2},
    {U"MM/YYYY", Rodzaj::MiesiacRok, 4, 38, 25, 2},
    {U"MM-YYYY", Rodzaj::MiesiacRok, 4, 38, 25, 2},
    {U"RRRR/MM", Rodzaj::RokMiesiac, 4, 38, 25, 4},
    {U"RRRR-MM", Rodzaj::RokMiesiac, 4, 38, 25, 4},
    {U"YYYY/MM", Rodzaj::RokMiesiac, 4, 38, 25, 4},
    {U"YYYY-MM", Rodzaj::RokMiesiac, 4, 38, 25, 4},
    {U"MM/RR", Rodzaj::MiesiacRok, 2, 24, 25, 2},
    {U"MM-RR", Rodzaj::MiesiacRok, 2, 24, 25, 2},
    {U"MM/YY", Rodzaj::MiesiacRok, 2, 24, 25, 2},
    {U"MM-YY", Rodzaj::MiesiacRok, 2, 24, 25, 2},
    {U"RR/MM", Rodzaj::RokMiesiac, 2, 24, 25, 2},
    {U"RR-MM", Rodzaj::RokMiesiac, 2, 24, 25, 2},
    {U"YY/MM", Rodzaj::RokMiesiac, 2, 24, 25, 2},
    {U"YY-MM", Rodzaj::RokMiesiac, 2, 24, 25, 2},
    {U"RRRR", Rodzaj::Rok, 4, 38, 0, 0},
    {U"YYYY", Rodzaj::Rok, 4, 38, 0, 0},
    {U"RR", Rodzaj::Rok, 2, 24, 0, 0},
    {U"YY", Rodzaj::Rok, 2, 24, 0, 0},
    {U"CCCCCCCCC", Rodzaj::Trzeci, 9, 70, 0, 0},
}};

// Compares from position i, which must not lie past the end of format, or the unsigned subtraction
// would wrap. Only the format's characters are raised to upper case, so a format may be in either
// case while the table has to be in capitals.
bool pasuje(std::u32string_view format, size_t i, std::u32string_view znaki) {
    if (format.size() - i < znaki.size()) return false;
    for (size_t k = 0; k < znaki.size(); ++k)
        if (runtime::UpperZnak(format[i + k]) != znaki[k]) return false;
    return true;
}

// Lets the second pass tell a part that is made but still to be placed from one already placed; a
// null control counts as not created.
bool utworzona(const velmor::Kontrolka* k) { return k && k->status() != 0; }

// A month as a number, also when a slot hands it over as text.
Value liczbaMiesiaca(const Value& v) {
    if (v.isLiczba()) return v;
    if (v.isTekst()) return Value(runtime::Val(v.tekst()));
    return Value(0);
}

}  // namespace

PoleNumeruDokumentuSrodkaTrwalego::PoleNumeruDokumentuSrodkaTrwalego(velmor::Kontrolka* rodzic, Punkt pozycja,
                                                                     std::optional<std::string> symbol)
    : XbpStaticScalable(rodzic, pozycja, Rozmiar(240, 20)), cSymbol(symbol.value_or("")) {
    // The format is read once, here. A later change of RokKsiegowy does not alter the layout of an
    // existing field.
    cFormat = runtime::AllTrim(bexlin::NumerDokumentuSrodkaTrwalego::format(runtime::pub().RokKsiegowy));
    // Both slots read the parts and cSymbol when they are called, so a symbol set later by
    // ustawSymbol is used by the next proposal. This one passes the serial shown now as the
    // starting point, the other passes none.
    bKolejnyWolny = [this] {
        numer(NumeracjaDokumentowSrodkowTrwalych::kolejnyWolny(rok(), cSymbol, miesiac(), numer(), trzeciCzlon()));
    };
    bPierwszyWolny = [this] {
        numer(NumeracjaDokumentowSrodkowTrwalych::pierwszyWolny(rok(), cSymbol, miesiac(), std::nullopt,
                                                                trzeciCzlon()));
    };

    // The parts are made at (0, 0) because their places depend on the widths of the labels, which
    // are known only in create.
    auto miesiacNowy = [this](double szerokosc) {
        oMiesiac = new velmor::PoleLiczby(this, Punkt(0, 0), Rozmiar(szerokosc, 20));
        oMiesiac->Ustaw(2, 0, false);
    };
    auto rokNowy = [this](const Token& t) {
        oRok = new velmor::PoleTekstowe(this, Punkt(0, 0), Rozmiar(t.szerokosc, 20), t.dlugosc);
    };
    const std::u32string format = runtime::doU32(cFormat);
    size_t i = 0;
    // For example, NNN/MM/RRRR gives the serial at i = 0 and moves on to 3, skips the slash, then
    // takes the pair MM/RRRR at 4 as month and year and ends at 11.
    while (i < format.size()) {
        auto t = std::find_if(kTokeny.begin(), kTokeny.end(), [&](const Token& k) {
            if (!pasuje(format, i, k.znaki)) return false;
            // Each part is made at most once. A pair needs both the month and the year to be
            // unmade, so after a lone year a later pair makes no controls and create shows its
            // characters as text.
            switch (k.rodzaj) {
                case Rodzaj::Numer: return !oNumer;
                case Rodzaj::Trzeci: return !o3Czlon;
                default: return !oMiesiac && !oRok;
            }
        });
        if (t == kTokeny.end()) {
            ++i;
            continue;
        }
        switch (t->rodzaj) {
            case Rodzaj::Numer:
                oNumer = new velmor::PoleWybiorcze(this, Punkt(0, 0), Rozmiar(t->szerokosc, 20), t->dlugosc,
                                                   "1234567890");
                oNumer->align(velmor::PoleTekstowe::DoPrawej);
                break;
            case Rodzaj::MiesiacRok:
                miesiacNowy(t->szerokoscMiesiaca);
                rokNowy(*t);
                break;
            case Rodzaj::RokMiesiac:
                rokNowy(*t);
                miesiacNowy(t->szerokoscMiesiaca);
                break;
            case Rodzaj::Rok: rokNowy(*t); break;
            case Rodzaj::Trzeci:
                o3Czlon = new velmor::PoleTekstowe(this, Punkt(0, 0), Rozmiar(t->szerokosc, 20), t->dlugosc);
                break;
        }
        i += t->znaki.size();
    }
}

PoleNumeruDokumentuSrodkaTrwalego& PoleNumeruDokumentuSrodkaTrwalego::create(std::optional<velmor::Pomoc>) {
    XbpStaticScalable::create();
    double x = 0;
    std::string cTekst;
    // A label stands 4 units after the previous part and leaves 4 after itself, hence the 8 added
    // to its width. It is kept in aStatic so that free-form mode can hide it.
    auto napis = [&](const std::string& tekst) {
        auto* n = new velmor::Napis(this, Punkt(x + 4, 3), tekst);
        aStatic.push_back(n);
        x += n->currentSize().szerokosc + 8;
    };
    // The control is created first and moved afterwards, and its actual width then moves x on to
    // the next place.
    auto umiesc = [&](velmor::Kontrolka& k, int temat) {
        k.create(temat);
        k.setPos(Punkt(x, 0));
        x += k.currentSize().szerokosc;
    };
    // The year is disabled as soon as it is placed, and enable() leaves it out, so it changes only
    // through rok().
    auto umiescRok = [&] {
        umiesc(*oRok, TematDaty);
        oRok->disable();
    };

    const std::u32string format = runtime::doU32(cFormat);
    size_t i = 0;
    while (i < format.size()) {
        auto t = std::find_if(kTokeny.begin(), kTokeny.end(), [&](const Token& k) {
            if (!pasuje(format, i, k.znaki)) return false;
            // The same choice as in the constructor, seen from the other side: a token is taken
            // only if its control exists and has not been placed yet. A repeated token therefore
            // falls through to the label text.
            switch (k.rodzaj) {
                case Rodzaj::Numer: return oNumer && !utworzona(oNumer);
                case Rodzaj::Trzeci: return o3Czlon && !utworzona(o3Czlon);
                case Rodzaj::Rok: return oRok && !utworzona(oRok);
                default: return oMiesiac && oRok && !utworzona(oMiesiac) && !utworzona(oRok);
            }
        });
        if (t == kTokeny.end()) {
            // A second third member has no place in the field, not even as text.
            if (o3Czlon && pasuje(format, i, kTokeny.back().znaki)) {
                i += kTokeny.back().znaki.size();
                continue;
            }
            runtime::dopiszUtf8(cTekst, format[i]);
            // Leaving out a second third member can bring two slashes together: in
            // NNN/CCCCCCCCC/CCCCCCCCC/RRRR the text between the third member and the year would be
            // "//", and it is shown as "/".
            cTekst = runtime::StrTran(cTekst, "//", "/");
            ++i;
            continue;
        }
        // Pending text must become a label before the next part is placed, since both take their
        // position from x. Text of blanks alone makes no label and stays at the start of the
        // following text.
        if (!runtime::AllTrim(cTekst).empty()) {
            napis(cTekst);
            cTekst.clear();
        }
        // Only the pairs use this. In MM/RRRR position 2 of the token is the slash, in RRRR-MM
        // position 4 is the dash; for the other kinds it is merely the token's first character.
        const std::string cSeparator = runtime::zU32(format.substr(i + t->separator, 1));
        switch (t->rodzaj) {
            case Rodzaj::Numer: umiesc(*oNumer, TematNumeru); break;
            case Rodzaj::MiesiacRok:
                umiesc(*oMiesiac, TematDaty);
                napis(cSeparator);
                umiescRok();
                break;
            case Rodzaj::RokMiesiac:
                umiescRok();
                napis(cSeparator);
                umiesc(*oMiesiac, TematDaty);
                break;
            case Rodzaj::Rok: umiescRok(); break;
            case Rodzaj::Trzeci:
                umiesc(*o3Czlon, TematNumeru);
                o3Czlon->bZmiana = [this](const Value&, const Value&) { zmiana3Czlonu(); };
                break;
        }
        i += t->znaki.size();
    }
    // Text after the last part that begins with a slash is left out.
    if (!runtime::AllTrim(cTekst).empty() && !cTekst.starts_with('/')) napis(cTekst);

    // The parts need values before kolejnyWolny below, because the slot passes the year, month and
    // serial on to the series.
    numer(1);
    miesiac(runtime::pub().MiesiacKsiegowy);
    rok(runtime::pub().RokKsiegowy);

    // A unit apart from the last part: rounded at a larger font, the two would overlap by a pixel.
    x += 1;
    oPrzyciskNumeracji = new velmor::PrzyciskPola(this, Punkt(x, 0), Rozmiar(20, 20), ObrazekNumeracji);
    oPrzyciskNumeracji->tabStop(false);
    oPrzyciskNumeracji->activate = [this](const Value&, const Value&, velmor::Przycisk&) { menu(); };
    oPrzyciskNumeracji->helplink = velmor::Pomoc(TematPrzycisku);
    x += 20;
    // The container gives up its provisional width of 240 for the real one, the button included.
    setSize(Rozmiar(x, currentSize().wysokosc));

    // With PreferowanaNumeracja equal to 1 a change of month proposes a new serial. A function
    // given to bZmianaMiesiaca later replaces this slot, so such a handler has to call
    // kolejnyWolny itself if the proposal is still wanted.
    kolejnyWolny();
    if (oMiesiac && runtime::pub().PreferowanaNumeracja == 1)
        oMiesiac->bZmiana = [this](const Value&, const Value&) { kolejnyWolny(); };
    return *this;
}

void PoleNumeruDokumentuSrodkaTrwalego::ustawDana(std::optional<std::string> cNumer) {
    const std::string t = cNumer ? *cNumer : trisko::FieldGet("NUMER_DOK").tekst();
    // Once in free-form mode the field stays there: a number that would fit the series is also
    // shown as plain text until czyDowolny(false) is called.
    if (czyDowolny() && oDowolny) {
        oDowolny->UstawDana(t);
        return;
    }
    // What the parts show, for a number that turns out not to be the series'.
    std::vector<std::pair<velmor::KontrolkaWartosci*, Value>> poprzednie;
    for (velmor::KontrolkaWartosci* k : std::initializer_list<velmor::KontrolkaWartosci*>{oNumer, oMiesiac, oRok, o3Czlon})
        if (k) poprzednie.emplace_back(k, k->PobierzDana());
    using N = bexlin::NumerDokumentuSrodkaTrwalego;
    // The third member is written directly, not through trzeciCzlon, which ignores writes while
    // the control is disabled; a disabled field must still show its number.
    numer(N::numer(t));
    miesiac(N::miesiac(t));
    rok(N::rok(t));
    if (o3Czlon) o3Czlon->UstawDana(N::trzeciCzlon(t), false);
    // A number the parts do not give back was typed free-form: it is shown as it stands, and the parts
    // keep what they showed for a switch back to the series.
    const std::string cPelny = runtime::AllTrim(t);
    // The test is a round trip: the parts are composed again and compared with the text, ignoring
    // outer blanks. An empty number never switches the mode, and with mozeBycDowolny false the
    // parts stay as parsed.
    if (mozeBycDowolny && !cPelny.empty() && runtime::AllTrim(pobierzDana()) != cPelny) {
        for (auto& [k, wartosc] : poprzednie) k->UstawDana(wartosc, false);
        // The mode is switched before the text is set, because the switch is what makes oDowolny
        // on first use.
        czyDowolny(true);
        if (oDowolny) oDowolny->UstawDana(t);
    }
}

std::string PoleNumeruDokumentuSrodkaTrwalego::pobierzDana() const {
    if (dowolny() && oDowolny) return oDowolny->PobierzDana().tekst();
    return bexlin::NumerDokumentuSrodkaTrwalego::zrob(odczytRoku(), odczytMiesiaca(), odczytNumeru(), odczyt3Czlonu());
}

int PoleNumeruDokumentuSrodkaTrwalego::numer(std::optional<int> n) {
    if (oNumer && n) oNumer->UstawDana(trisko::StrTrim(*n, 5));
    return odczytNumeru();
}

int PoleNumeruDokumentuSrodkaTrwalego::miesiac(std::optional<int> n) {
    if (oMiesiac && n) oMiesiac->UstawDana(*n);
    return odczytMiesiaca();
}

int PoleNumeruDokumentuSrodkaTrwalego::rok(std::optional<int> n) {
    // A two-character control gets the last two digits without a leading zero: 2024 is written as
    // 24 and 2005 as 5, and odczytRoku adds 2000 to get them back.
    if (oRok && n) oRok->UstawDana(trisko::StrTrim(oRok->bufferLength() == 2 ? *n % 100 : *n));
    return odczytRoku();
}

std::string PoleNumeruDokumentuSrodkaTrwalego::trzeciCzlon(std::optional<std::string> c) {
    if (o3Czlon && c && o3Czlon->isEnabled()) o3Czlon->UstawDana(*c);
    return odczyt3Czlonu();
}

int PoleNumeruDokumentuSrodkaTrwalego::odczytNumeru() const {
    return oNumer ? static_cast<int>(runtime::Val(oNumer->PobierzDana().tekst())) : 0;
}

int PoleNumeruDokumentuSrodkaTrwalego::odczytMiesiaca() const {
    return oMiesiac ? static_cast<int>(oMiesiac->PobierzDana().liczba()) : 0;
}

int PoleNumeruDokumentuSrodkaTrwalego::odczytRoku() const {
    if (!oRok) return runtime::pub().RokKsiegowy;
    const int r = static_cast<int>(runtime::Val(runtime::AllTrim(oRok->PobierzDana().tekst())));
    // Any value below 100 is taken as a short year, so an empty control reads as 2000.
    return r < 100 ? r + 2000 : r;
}

std::string PoleNumeruDokumentuSrodkaTrwalego::odczyt3Czlonu() const {
    // Only trailing blanks are cut; leading ones remain part of the third member.
    return o3Czlon ? runtime::RTrim(o3Czlon->PobierzDana().tekst()) : "";
}

bool PoleNumeruDokumentuSrodkaTrwalego::czyDowolny(std::optional<bool> l) {
    // Passing a value refreshes the controls even if the mode stays the same. zmianaCzyDowolny
    // calls back without a value, so the two do not recurse.
    if (mozeBycDowolny && l) {
        lCzyDowolny = *l;
        zmianaCzyDowolny();
    }
    return dowolny();
}

bool PoleNumeruDokumentuSrodkaTrwalego::dowolny() const { return mozeBycDowolny && lCzyDowolny; }

PoleNumeruDokumentuSrodkaTrwalego::ZmianaWartosci PoleNumeruDokumentuSrodkaTrwalego::bZmianaNumeru(
    std::optional<ZmianaWartosci> b) {
    // The serial's slot is the master copy: zmianaCzyDowolny copies it into the free-form control
    // when that is made, and later changes go to both here. A format without a serial therefore
    // has no slot for the free-form text either.
    if (!oNumer) return {};
    if (b && *b) {
        oNumer->bZmiana = *b;
        if (oDowolny) oDowolny->bZmiana = *b;
    }
    return oNumer->bZmiana;
}

PoleNumeruDokumentuSrodkaTrwalego::ZmianaWartosci PoleNumeruDokumentuSrodkaTrwalego::bZmianaMiesiaca(
    std::optional<ZmianaWartosci> b) {
    if (!oMiesiac) return {};
    if (b && *b) {
        // The handler is wrapped so that it receives numbers. What is returned is the wrapper;
        // passing that in again only adds a conversion that leaves numbers as they are.
        oMiesiac->bZmiana = [b = *b](const Value& poprzedni, const Value& biezacy) {
            b(liczbaMiesiaca(poprzedni), liczbaMiesiaca(biezacy));
        };
    }
    return oMiesiac->bZmiana;
}

bool PoleNumeruDokumentuSrodkaTrwalego::brakWartosci() const {
    if (dowolny() && oDowolny) return oDowolny->brakWartosci();
    // A format without a serial also reads 0 here and so counts as missing, whereas a format
    // without a month passes.
    if (odczytNumeru() == 0) return true;
    if (!oMiesiac) return false;
    const int m = odczytMiesiaca();
    return m < 1 || m > 12;
}

PoleNumeruDokumentuSrodkaTrwalego& PoleNumeruDokumentuSrodkaTrwalego::ustawSymbol(const std::string& symbol) {
    cSymbol = symbol;
    return *this;
}

PoleNumeruDokumentuSrodkaTrwalego& PoleNumeruDokumentuSrodkaTrwalego::wymagane() {
    gwiazdka(velmor::GraMakeRGBColor({255, 0, 0}));
    return *this;
}

void PoleNumeruDokumentuSrodkaTrwalego::gwiazdka(std::optional<velmor::Kolor> kolor) {
    // The marker is a child of the parent, so it needs one, and its place is computed once from
    // the field's current position; moving the field later does not move it.
    if (!setParent()) return;
    const Punkt p = currentPos();
    auto* znak = new velmor::XbpStaticScalable(setParent(), Punkt(p.x - 12, p.y));
    znak->AutoSize = true;
    znak->type = velmor::XbpStaticScalable::TypTekst;
    znak->caption.assign(1, '*');
    znak->setColorFG(kolor.value_or(velmor::GraMakeRGBColor({255, 0, 0})));
    znak->setFont(velmor::Czcionka::stworz(std::nullopt, velmor::DpiScale::Scale(20)));
    znak->create();
}

void PoleNumeruDokumentuSrodkaTrwalego::menu() {
    if (!oPrzyciskNumeracji) return;
    const bool lDowolny = czyDowolny();
    // In free-form mode the two series commands stay listed but disabled, since they would write
    // to the hidden serial.
    const int nAtrybut = lDowolny ? velmor::XbpMenu::AtrybutWylaczony : 0;
    velmor::XbpMenu oMenu;
    oMenu.create();
    oMenu.addItem("~Pierwszy wolny", [this] { pierwszyWolny(); }, 0, nAtrybut);
    oMenu.addItem("~Kolejny wolny", [this] { kolejnyWolny(); }, 0, nAtrybut);
    if (mozeBycDowolny) {
        oMenu.addItem(std::nullopt, nullptr, velmor::XbpMenu::StylSeparator, 0);
        if (lDowolny) {
            oMenu.addItem("W ~serii numeracji", [this] {
                czyDowolny(false);
                velmor::SetAppFocus(*this);
            });
        } else {
            oMenu.addItem("~Dowolny", [this] {
                czyDowolny(true);
                velmor::SetAppFocus(*this);
            });
        }
    }
    oMenu.popUp(*oPrzyciskNumeracji, Punkt(0, 0));
}

PoleNumeruDokumentuSrodkaTrwalego& PoleNumeruDokumentuSrodkaTrwalego::pierwszyWolny() {
    if (bPierwszyWolny) bPierwszyWolny();
    return *this;
}

PoleNumeruDokumentuSrodkaTrwalego& PoleNumeruDokumentuSrodkaTrwalego::kolejnyWolny() {
    if (bKolejnyWolny) bKolejnyWolny();
    return *this;
}

PoleNumeruDokumentuSrodkaTrwalego& PoleNumeruDokumentuSrodkaTrwalego::zmiana3Czlonu() {
    // The proposal comes first, so that the window's handler already finds the serial that belongs
    // to the new third member.
    kolejnyWolny();
    if (bZmiana3Czlonu && o3Czlon) bZmiana3Czlonu(Value(trzeciCzlon()), Value(), *o3Czlon);
    return *this;
}

PoleNumeruDokumentuSrodkaTrwalego& PoleNumeruDokumentuSrodkaTrwalego::zmianaCzyDowolny() {
    const std::array<velmor::Kontrolka*, 4> czesci = {oRok, oMiesiac, oNumer, o3Czlon};
    if (czyDowolny()) {
        for (velmor::Kontrolka* k : czesci)
            if (k) k->hide();
        for (velmor::Napis* n : aStatic) n->hide();
        // The free-form control is made on the first switch only. It reaches from the left edge to
        // the numbering button, which stays usable for switching back; before create has made the
        // button, the field's whole width is taken.
        if (!oDowolny) {
            const double dx = oPrzyciskNumeracji ? oPrzyciskNumeracji->currentPos().x : currentSize().szerokosc;
            oDowolny = new velmor::PoleTekstowe(this, Punkt(0, 0), Rozmiar(dx, 20), DlugoscDowolnego);
            oDowolny->create();
            oDowolny->bZmiana = bZmianaNumeru();
        }
        // The visibility test keeps a repeated call in the same mode from reporting a change
        // again. Entering free-form mode reports 0 as the first value, returning to the series
        // reports the serial.
        if (!oDowolny->isVisible()) {
            oDowolny->show();
            if (ZmianaWartosci b = bZmianaNumeru()) b(Value(0), Value());
        }
    } else {
        for (velmor::Kontrolka* k : czesci)
            if (k) k->show();
        for (velmor::Napis* n : aStatic) n->show();
        if (oDowolny && oDowolny->isVisible()) {
            oDowolny->hide();
            if (ZmianaWartosci b = bZmianaNumeru()) b(Value(numer()), Value());
        }
    }
    return *this;
}

bool PoleNumeruDokumentuSrodkaTrwalego::waliduj() {
    // A free-form number only has to be filled in; the series is not asked whether it is taken.
    if (czyDowolny()) {
        if (!oDowolny || oDowolny->brakWartosci()) {
            trisko::Niepowodzenie(BrakNumeru);
            velmor::SetAppFocus(*this);
            return false;
        }
        return true;
    }
    if (numer() == 0) {
        trisko::Niepowodzenie(BrakNumeru);
        velmor::SetAppFocus(*this);
        // A new serial is proposed, yet the check still fails, so the user sees the number before
        // trying again.
        kolejnyWolny();
        return false;
    }
    // The month is tested before the series is asked, so wolny gets a month from 1 to 12, or 0
    // when the format has none.
    if (oMiesiac && (miesiac() < 1 || miesiac() > 12)) {
        trisko::Niepowodzenie("Nieprawidłowy miesiąc");
        velmor::SetAppFocus(*oMiesiac);
        return false;
    }
    if (!NumeracjaDokumentowSrodkowTrwalych::wolny(rok(), cSymbol, miesiac(), numer(), trzeciCzlon())) {
        trisko::Niepowodzenie("Dokument o numerze " + runtime::AllTrim(pobierzDana()) + " już istnieje.");
        velmor::SetAppFocus(*this);
        return false;
    }
    return true;
}

PoleNumeruDokumentuSrodkaTrwalego& PoleNumeruDokumentuSrodkaTrwalego::enable() {
    // Parts the format lacks are null, and so are the free-form control before its first use and
    // the button before create.
    for (velmor::Kontrolka* k : std::array<velmor::Kontrolka*, 5>{oNumer, oMiesiac, o3Czlon, oDowolny, oPrzyciskNumeracji})
        if (k) k->enable();
    return *this;
}

PoleNumeruDokumentuSrodkaTrwalego& PoleNumeruDokumentuSrodkaTrwalego::disable() {
    for (velmor::Kontrolka* k : std::array<velmor::Kontrolka*, 5>{oNumer, oMiesiac, o3Czlon, oDowolny, oPrzyciskNumeracji})
        if (k) k->disable();
    return *this;
}

bool PoleNumeruDokumentuSrodkaTrwalego::isEnabled() const {
    // The state is read from a part because enable and disable leave the container untouched.
    if (oNumer) return oNumer->isEnabled();
    if (o3Czlon) return o3Czlon->isEnabled();
    return false;
}

void PoleNumeruDokumentuSrodkaTrwalego::setInputFocus() {
    // The hook runs before the focus moves, in both modes.
    if (setInputFocusBlok) setInputFocusBlok();
    if (dowolny() && oDowolny) {
        velmor::SetAppFocus(*oDowolny);
        return;
    }
    for (velmor::Kontrolka* k : childList()) {
        // Labels take no input, the year is skipped because it is disabled, and hidden parts are
        // passed over.
        if (dynamic_cast<velmor::Napis*>(k) || !k->isEnabled() || !k->isVisible()) continue;
        velmor::SetAppFocus(*k);
        return;
    }
}

namespace {

// The document symbol takes the place of the size.
const PublikowanaNazwa publikacja("PoleNumeruDokumentuSrodkaTrwalego",
                                  [](const runtime::Argumenty& a) -> std::shared_ptr<runtime::Obiekt> {
                                      using A = PublikowanaNazwa;
                                      // Argument 1 is the parent and is required, 2 is the
                                      // position, and 3 is the symbol, which may be absent and
                                      // then becomes "".
                                      return A::odwolanie(*new PoleNumeruDokumentuSrodkaTrwalego(
                                          &A::kontrolka(a, 1), A::punkt(a, 2), A::tekstLubNic(a, 3)));
                                  });

}  // namespace

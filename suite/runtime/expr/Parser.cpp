/*
 * Parses an expression text into a Drzewo with one token of lookahead held in biezacy_. Control
 * descends from wyrazenie through przedrostek and unarny to podstawowy, which comes back to
 * wyrazenie for parentheses and function arguments; on return biezacy_ is the first token not yet
 * used. Nodes are added after their arguments, so an argument's index is known before its parent
 * is built, and the root is set last. Two limits share one constant: the depth of the parser's
 * recursion and the height of the tree. A fault leaves by exception with the byte offset it was
 * met at.
 */
#include "suite/runtime/expr/Parser.h"

#include <algorithm>
#include <string>

#include "suite/runtime/expr/BladWTekscie.h"

namespace runtime::expr {

namespace {

// Far beyond any text the module builds, and well inside the stack of any thread.
constexpr int MaksymalneZaglebienie = 500;

// Fills the gap between .AND. (2) and the relations (4). It is kept out of poziom because .NOT.
// never joins two operands.
constexpr int PoziomNie = 3;

// Returns 0 for a token that joins no operands, such as ')', ',' or the end, which is what stops
// the loop in wyrazenie.
int poziom(TypLeksemu t) {
    switch (t) {
        case TypLeksemu::Lub: return 1;
        case TypLeksemu::I: return 2;
        case TypLeksemu::Rowne:
        case TypLeksemu::Identyczne:
        case TypLeksemu::Rozne:
        case TypLeksemu::Mniejsze:
        case TypLeksemu::MniejszeRowne:
        case TypLeksemu::Wieksze:
        case TypLeksemu::WiekszeRowne:
        case TypLeksemu::Zawiera: return 4;
        case TypLeksemu::Plus:
        case TypLeksemu::Minus: return 5;
        case TypLeksemu::Razy:
        case TypLeksemu::Dzielone: return 6;
        default: return 0;
    }
}

// Called only for tokens with a nonzero poziom, so the default stands for division alone. A new
// binary operator has to be added to both switches, or it would be built as a division.
Rodzaj rodzajOperatora(TypLeksemu t) {
    switch (t) {
        case TypLeksemu::Lub: return Rodzaj::Lub;
        case TypLeksemu::I: return Rodzaj::I;
        case TypLeksemu::Rowne: return Rodzaj::Rowne;
        case TypLeksemu::Identyczne: return Rodzaj::Identyczne;
        case TypLeksemu::Rozne: return Rodzaj::Rozne;
        case TypLeksemu::Mniejsze: return Rodzaj::Mniejsze;
        case TypLeksemu::MniejszeRowne: return Rodzaj::MniejszeRowne;
        case TypLeksemu::Wieksze: return Rodzaj::Wieksze;
        case TypLeksemu::WiekszeRowne: return Rodzaj::WiekszeRowne;
        case TypLeksemu::Zawiera: return Rodzaj::Zawiera;
        case TypLeksemu::Plus: return Rodzaj::Plus;
        case TypLeksemu::Minus: return Rodzaj::Odejmij;
        case TypLeksemu::Razy: return Rodzaj::Razy;
        default: return Rodzaj::Dzielone;
    }
}

struct OpisFunkcji {
    std::string_view nazwa;
    Rodzaj rodzaj;
    int najmniej;
    int najwiecej;
};

// The upper bound may not exceed 3, the size of Wezel::arg. Order matters for shortened names: the
// first entry beginning with the given letters wins.
constexpr OpisFunkcji Funkcje[] = {
    {"SUBSTR", Rodzaj::SubStr, 2, 3},  {"ALLTRIM", Rodzaj::AllTrim, 1, 1}, {"TRIM", Rodzaj::RTrim, 1, 1},
    {"LTRIM", Rodzaj::LTrim, 1, 1},    {"RTRIM", Rodzaj::RTrim, 1, 1},     {"UPPER", Rodzaj::Upper, 1, 1},
    {"LOWER", Rodzaj::Lower, 1, 1},    {"LEFT", Rodzaj::Left, 2, 2},       {"RIGHT", Rodzaj::Right, 2, 2},
    {"LEN", Rodzaj::Len, 1, 1},        {"STR", Rodzaj::Str, 1, 3},         {"STRZERO", Rodzaj::StrZero, 1, 2},
    {"VAL", Rodzaj::Val, 1, 1},        {"DTOC", Rodzaj::DToC, 1, 1},       {"CTOD", Rodzaj::CToD, 1, 1},
    {"DTOS", Rodzaj::DToS, 1, 1},      {"YEAR", Rodzaj::Year, 1, 1},       {"MONTH", Rodzaj::Month, 1, 1},
    {"DAY", Rodzaj::Day, 1, 1},        {"EMPTY", Rodzaj::Empty, 1, 1},     {"IF", Rodzaj::If, 3, 3},
    {"IIF", Rodzaj::If, 3, 3},
};

// The whole name, or its beginning of at least four letters (SUBS for SUBSTR).
const OpisFunkcji* znajdzFunkcje(std::string_view nazwa) {
    // Whole names go first and may be of any length, so STR finds itself. STRZ matches no whole
    // name and reaches STRZERO in the second pass, while YEA is too short for it and stays
    // unknown.
    for (const OpisFunkcji& f : Funkcje)
        if (f.nazwa == nazwa) return &f;
    if (nazwa.size() < 4) return nullptr;
    for (const OpisFunkcji& f : Funkcje)
        if (f.nazwa.starts_with(nazwa)) return &f;
    return nullptr;
}

// Counts one level of recursion for the lifetime of a scope. The destructor lowers the counter on
// every way out, including the exception thrown when the limit is passed.
class Zaglebienie {
public:
    explicit Zaglebienie(int& licznik) : licznik_(licznik) { ++licznik_; }
    ~Zaglebienie() { --licznik_; }
    Zaglebienie(const Zaglebienie&) = delete;
    Zaglebienie& operator=(const Zaglebienie&) = delete;

private:
    int& licznik_;
};

}  // namespace

// The scanner only views the text, while the tree gets its own copy: the caller's text must
// outlive the parser but not the tree.
Parser::Parser(std::string_view tekst) : skaner_(tekst), drzewo_(std::make_shared<Drzewo>(std::string(tekst))) {}

// Good for one call: after a success the scanner stands at the end, so a second call would report
// an empty text.
std::shared_ptr<const Drzewo> Parser::drzewo() {
    przesun();
    if (biezacy_.typ == TypLeksemu::Koniec) blad(biezacy_, "Puste wyrażenie");
    // Level 1 admits all binary operators. Whatever stops it short of the end, such as the second
    // name in "A B", is surplus text.
    drzewo_->ustawKorzen(wyrazenie(1));
    if (biezacy_.typ != TypLeksemu::Koniec) blad(biezacy_, "Nadmiarowy tekst po wyrażeniu");
    return drzewo_;
}

void Parser::przesun() { biezacy_ = skaner_.nastepny(); }

void Parser::blad(const Leksem& l, const std::string& komunikat) const { throw BladWTekscie{l.bajt, komunikat}; }

void Parser::oczekuj(TypLeksemu typ, const char* czego) {
    if (biezacy_.typ != typ) blad(biezacy_, std::string("Oczekiwano ") + czego);
    przesun();
}

// Records the node's height, one more than its highest argument: in "1+2*3" the literals have 1,
// the product 2 and the sum 3. The parser's own counter can't replace this, because a chain like
// 1+1+1 is built by a loop without deeper recursion yet gains a level per operator; 501 terms are
// refused here. glebokosc_ is indexed by node number, so it must grow in step with the tree.
int Parser::dodaj(Wezel w) {
    int g = 1;
    for (int i = 0; i < w.ile; ++i) g = std::max(g, glebokosc_[static_cast<size_t>(w.arg[i])] + 1);
    if (g > MaksymalneZaglebienie) throw BladWTekscie{w.bajt, "Wyrażenie zbyt złożone"};
    glebokosc_.push_back(g);
    return drzewo_->dodaj(std::move(w));
}

int Parser::wezelOperatora(Rodzaj rodzaj, const Leksem& op, int lewy, int prawy) {
    Wezel w;
    w.rodzaj = rodzaj;
    w.bajt = op.bajt;
    w.dlugosc = op.dlugosc;
    w.ile = prawy < 0 ? 1 : 2;
    w.arg[0] = lewy;
    w.arg[1] = prawy;
    return dodaj(std::move(w));
}

// The right operand is parsed one level tighter, which makes equal operators group to the left: in
// "1-2-3" the operand after the first minus is read at level 6, stops at the second minus, and the
// loop builds (1-2)-3. In "1+2*3" level 6 still admits the product.
int Parser::wyrazenie(int minimalnyPoziom) {
    Zaglebienie z(zaglebienie_);
    if (zaglebienie_ > MaksymalneZaglebienie) blad(biezacy_, "Wyrażenie zbyt złożone");
    int lewy = przedrostek(minimalnyPoziom);
    for (int p = poziom(biezacy_.typ); p != 0 && p >= minimalnyPoziom; p = poziom(biezacy_.typ)) {
        // A copy, since przesun overwrites biezacy_ and the node needs the operator's position.
        const Leksem op = biezacy_;
        przesun();
        lewy = wezelOperatora(rodzajOperatora(op.typ), op, lewy, wyrazenie(p + 1));
    }
    return lewy;
}

// .NOT. takes a relation as its operand, so it cannot stand where a sum's operand is expected.
int Parser::przedrostek(int minimalnyPoziom) {
    if (biezacy_.typ != TypLeksemu::Nie) return unarny();
    const Leksem op = biezacy_;
    // After .AND. the level is 3 and .NOT. is allowed; after a relation or a plus it is at least 5
    // and refused.
    if (minimalnyPoziom > PoziomNie) blad(op, "Oczekiwano argumentu");
    przesun();
    // Level 3 takes in relations but stops at .AND., so ".NOT. A = B .AND. C" means (.NOT. (A =
    // B)) .AND. C.
    return wezelOperatora(Rodzaj::Nie, op, wyrazenie(PoziomNie));
}

int Parser::unarny() {
    if (biezacy_.typ != TypLeksemu::Minus) return podstawowy();
    // A run of minus signs recurses here without passing through wyrazenie, so it has to be
    // counted separately.
    Zaglebienie z(zaglebienie_);
    if (zaglebienie_ > MaksymalneZaglebienie) blad(biezacy_, "Wyrażenie zbyt złożone");
    const Leksem op = biezacy_;
    przesun();
    return wezelOperatora(Rodzaj::Minus, op, unarny());
}

// The constant cases leave rodzaj at its default, Stala, and break to the shared tail that
// consumes the token. The parenthesis and name cases return on their own, having already moved on.
// A parenthesis adds no node, only the index of what it encloses.
int Parser::podstawowy() {
    const Leksem l = biezacy_;
    Wezel w;
    w.bajt = l.bajt;
    w.dlugosc = l.dlugosc;
    switch (l.typ) {
        case TypLeksemu::Liczba: w.stala = l.liczba; break;
        case TypLeksemu::Tekst: w.stala = l.tekst; break;
        case TypLeksemu::Prawda: w.stala = true; break;
        case TypLeksemu::Falsz: w.stala = false; break;
        case TypLeksemu::LewyNawias: {
            przesun();
            const int wnetrze = wyrazenie(1);
            oczekuj(TypLeksemu::PrawyNawias, "')'");
            return wnetrze;
        }
        case TypLeksemu::Nazwa: {
            przesun();
            // The parenthesis decides: IF(...) is a call, while IF alone is a field name.
            if (biezacy_.typ == TypLeksemu::LewyNawias) return wywolanie(l);
            Leksem pole = l;
            if (biezacy_.typ == TypLeksemu::Strzalka) {
                if (l.tekst != "FIELD") blad(l, "Nieznany alias " + l.tekst);
                przesun();
                if (biezacy_.typ != TypLeksemu::Nazwa) blad(biezacy_, "Oczekiwano nazwy pola");
                pole = biezacy_;
                przesun();
            }
            // With an alias the position is that of the name after the arrow, so messages point at
            // the field.
            w.rodzaj = Rodzaj::Pole;
            w.bajt = pole.bajt;
            w.dlugosc = pole.dlugosc;
            w.pole = drzewo_->numerPola(pole.tekst);
            return dodaj(std::move(w));
        }
        case TypLeksemu::Koniec: blad(l, "Niekompletne wyrażenie");
        default: blad(l, "Oczekiwano argumentu");
    }
    przesun();
    return dodaj(std::move(w));
}

int Parser::wywolanie(const Leksem& nazwa) {
    const OpisFunkcji* f = znajdzFunkcje(nazwa.tekst);
    if (!f) blad(nazwa, "Nieznana funkcja " + nazwa.tekst);
    przesun();
    Wezel w;
    w.rodzaj = f->rodzaj;
    w.bajt = nazwa.bajt;
    w.dlugosc = nazwa.dlugosc;
    if (biezacy_.typ != TypLeksemu::PrawyNawias) {
        for (;;) {
            // Tested before the argument is parsed, which also keeps the write below inside w.arg.
            // LEFT(A,1,2) fails at the 2.
            if (w.ile == f->najwiecej) blad(biezacy_, "Za dużo argumentów funkcji " + nazwa.tekst);
            w.arg[w.ile++] = wyrazenie(1);
            if (biezacy_.typ != TypLeksemu::Przecinek) break;
            przesun();
        }
    }
    oczekuj(TypLeksemu::PrawyNawias, "')'");
    if (w.ile < f->najmniej) blad(nazwa, "Za mało argumentów funkcji " + nazwa.tekst);
    return dodaj(std::move(w));
}

}  // namespace runtime::expr

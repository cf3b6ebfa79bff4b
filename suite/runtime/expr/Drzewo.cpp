/*
 * Evaluates a compiled expression for one record by walking its nodes recursively from the root.
 * While the tree is being built, nodes and field names are appended and answered with their
 * indexes; the root must be set before oblicz, since it starts as -1. oblicz packs the record and
 * the resolved field indexes into a Kontekst, which wartosc passes down to the operands. Typed
 * argument readers check single operands and the operator helpers check pairs, so a mismatch is
 * thrown as BladWTekscie with the byte offset of the node.
 */
#include "suite/runtime/expr/Drzewo.h"

#include <algorithm>

#include "suite/runtime/Kolacja.h"
#include "suite/runtime/Tekst.h"
#include "suite/runtime/expr/BladWTekscie.h"

namespace runtime::expr {

namespace {

// Counts and positions for the text functions: truncated like xBase, and kept where a long and the
// day arithmetic hold them.
long calkowita(double n) {
    constexpr double granica = 1e9;
    // Written as a negated comparison so that NaN lands here too; casting NaN to long would be
    // undefined. 2.9 becomes 2 and -2.9 becomes -2.
    if (!(n > -granica)) return -static_cast<long>(granica);
    if (n > granica) return static_cast<long>(granica);
    return static_cast<long>(n);
}

std::string typ(const Value& v) { return std::string(1, v.litera()); }

// The longest text a width may ask for: what a text field of a table holds.
constexpr long NajdluzszyTekst = 254;

}  // namespace

// The index stays valid as the array grows; a reference obtained from wezel() does not survive a
// reallocation.
int Drzewo::dodaj(Wezel w) {
    wezly_.push_back(std::move(w));
    return static_cast<int>(wezly_.size()) - 1;
}

// Names are compared exactly, hence the upper case asked of the caller. Reading A, B and A again
// yields slots 0, 1, 0.
int Drzewo::numerPola(const std::string& nazwa) {
    auto it = std::find(pola_.begin(), pola_.end(), nazwa);
    if (it != pola_.end()) return static_cast<int>(it - pola_.begin());
    pola_.push_back(nazwa);
    return static_cast<int>(pola_.size()) - 1;
}

// indeksy needs an entry for each slot of pola(), because wartosc indexes it without a bounds
// check.
Value Drzewo::oblicz(const ZrodloRekordu& rekord, const std::vector<int>& indeksy) const {
    return wartosc(korzen_, Kontekst{rekord, indeksy});
}

// A view into zrodlo_, so messages quote the operator or function as it is spelled in the text.
std::string_view Drzewo::symbol(const Wezel& w) const {
    return std::string_view(zrodlo_).substr(static_cast<size_t>(w.bajt), static_cast<size_t>(w.dlugosc));
}

void Drzewo::zlyArgument(const Wezel& w, int n, const Value& v) const {
    // Relies on the order of Rodzaj: SubStr is the first function, so an operator added after it
    // would be reported as a function. n counts from 0, the message from 1.
    if (w.rodzaj >= Rodzaj::SubStr)
        throw BladWTekscie{w.bajt, "Argument " + std::to_string(n + 1) + " funkcji " + std::string(symbol(w)) +
                                       " ma zły typ (" + typ(v) + ")"};
    throw BladWTekscie{w.bajt, "Operator " + std::string(symbol(w)) + " nie działa na typie " + typ(v)};
}

void Drzewo::niezgodne(const Wezel& w, const Value& a, const Value& b) const {
    throw BladWTekscie{w.bajt, "Operator " + std::string(symbol(w)) + " nie działa na typach " + typ(a) + " i " +
                                   typ(b)};
}

// The result refers either to the node or to bufor, so bufor must outlive its use, and two
// operands held together need two buffers.
const Value& Drzewo::argument(const Wezel& w, int n, const Kontekst& k, Value& bufor) const {
    const Wezel& a = wezly_[static_cast<size_t>(w.arg[n])];
    if (a.rodzaj == Rodzaj::Stala) return a.stala;
    bufor = wartosc(w.arg[n], k);
    return bufor;
}

// The text may live in bufor, under the same lifetime rule as argument.
const std::string& Drzewo::tekstArg(const Wezel& w, int n, const Kontekst& k, Value& bufor) const {
    const Value& v = argument(w, n, k, bufor);
    if (!v.isTekst()) zlyArgument(w, n, v);
    return v.tekst();
}

// Returns a copy, so the local buffer may end here and the caller's buffers stay untouched.
double Drzewo::liczbaArg(const Wezel& w, int n, const Kontekst& k) const {
    Value bufor;
    const Value& v = argument(w, n, k, bufor);
    if (!v.isLiczba()) zlyArgument(w, n, v);
    return v.liczba();
}

int Drzewo::dlugoscArg(const Wezel& w, int n, const Kontekst& k) const {
    const long dlugosc = calkowita(liczbaArg(w, n, k));
    // Truncation comes first: 254.9 passes as 254, while 255 is refused. The clamp in calkowita
    // keeps the value within int for the cast below.
    if (dlugosc > NajdluzszyTekst)
        throw BladWTekscie{w.bajt, "Argument " + std::to_string(n + 1) + " funkcji " + std::string(symbol(w)) + " (" +
                                       std::to_string(dlugosc) + ") przekracza najdłuższy tekst pola: " +
                                       std::to_string(NajdluzszyTekst) + " znaki"};
    return static_cast<int>(dlugosc);
}

Data Drzewo::dataArg(const Wezel& w, int n, const Kontekst& k) const {
    Value bufor;
    const Value& v = argument(w, n, k, bufor);
    if (!v.isData()) zlyArgument(w, n, v);
    return v.data();
}

// Nothing is converted to a logical: a number or NIL used as a condition is a fault.
bool Drzewo::logicznyArg(const Wezel& w, int n, const Kontekst& k) const {
    Value bufor;
    const Value& v = argument(w, n, k, bufor);
    if (!v.isLogiczny()) zlyArgument(w, n, v);
    return v.logiczny();
}

// A date takes whole days from either side, so a date + 2.9 moves by 2 days. Two dates, or a text
// with a number, reach niezgodne, which never returns.
Value Drzewo::suma(const Wezel& w, const Value& a, const Value& b) const {
    if (a.isLiczba() && b.isLiczba()) return a.liczba() + b.liczba();
    if (a.isTekst() && b.isTekst()) return a.tekst() + b.tekst();
    if (a.isData() && b.isLiczba()) return a.data().plusDni(static_cast<int>(calkowita(b.liczba())));
    if (a.isLiczba() && b.isData()) return b.data().plusDni(static_cast<int>(calkowita(a.liczba())));
    niezgodne(w, a, b);
}

Value Drzewo::roznica(const Wezel& w, const Value& a, const Value& b) const {
    if (a.isLiczba() && b.isLiczba()) return a.liczba() - b.liczba();
    // The negation cannot overflow, because calkowita keeps the count within a billion either way.
    if (a.isData() && b.isLiczba()) return a.data().plusDni(-static_cast<int>(calkowita(b.liczba())));
    niezgodne(w, a, b);
}

// "=" and "==" compare values of one type; NIL compares with anything and equals only NIL.
bool Drzewo::rowne(const Wezel& w, const Value& a, const Value& b, bool dokladnie) const {
    if (a.typ() != b.typ() && !a.isNil() && !b.isNil()) niezgodne(w, a, b);
    return dokladnie ? a == b : RowneXBase(a, b);
}

// Order of two values of one type; texts in the collation of the table layer.
int Drzewo::porownaj(const Wezel& w, const Value& a, const Value& b) const {
    if (a.typ() == b.typ()) {
        switch (a.typ()) {
            case Typ::Liczba: return a.liczba() < b.liczba() ? -1 : a.liczba() > b.liczba() ? 1 : 0;
            case Typ::Data: return a.data() < b.data() ? -1 : a.data() > b.data() ? 1 : 0;
            // False sorts before true: 0 - 1 gives -1.
            case Typ::Logiczny: return static_cast<int>(a.logiczny()) - static_cast<int>(b.logiczny());
            case Typ::Tekst: return porownajTeksty(a.tekst(), b.tekst());
            // Two NILs end here and are refused, although rowne accepts them: NIL has equality but
            // no order.
            default: break;
        }
    }
    niezgodne(w, a, b);
}

// Each level of recursion has its own b0 and b1, so evaluating a nested operand cannot overwrite
// one already held by the level above. The recursion is as deep as the tree.
Value Drzewo::wartosc(int i, const Kontekst& k) const {
    const Wezel& w = wezly_[static_cast<size_t>(i)];
    Value b0;
    Value b1;
    switch (w.rodzaj) {
        case Rodzaj::Stala: return w.stala;
        case Rodzaj::Pole: {
            const int indeks = k.indeksy[static_cast<size_t>(w.pole)];
            // Raised when the node is reached, so an unknown field in a branch that IF skips goes
            // unnoticed.
            if (indeks < 0) throw BladWTekscie{w.bajt, "Nieznane pole " + pola_[static_cast<size_t>(w.pole)]};
            return k.rekord.wartoscPola(indeks);
        }
        case Rodzaj::Minus: return -liczbaArg(w, 0, k);
        case Rodzaj::Nie: return !logicznyArg(w, 0, k);
        case Rodzaj::Razy:
        case Rodzaj::Dzielone: {
            const Value& a = argument(w, 0, k, b0);
            const Value& b = argument(w, 1, k, b1);
            // Types are checked before the divisor is read as a number, so a text divisor is
            // reported as a mismatch and not as a division by zero.
            if (!a.isLiczba() || !b.isLiczba()) niezgodne(w, a, b);
            if (w.rodzaj == Rodzaj::Razy) return a.liczba() * b.liczba();
            if (b.liczba() == 0) throw BladWTekscie{w.bajt, "Dzielenie przez zero"};
            return a.liczba() / b.liczba();
        }
        // C++ leaves open which of the two arguments is evaluated first; separate buffers make the
        // result independent of that order.
        case Rodzaj::Plus: return suma(w, argument(w, 0, k, b0), argument(w, 1, k, b1));
        case Rodzaj::Odejmij: return roznica(w, argument(w, 0, k, b0), argument(w, 1, k, b1));
        case Rodzaj::Rowne: return rowne(w, argument(w, 0, k, b0), argument(w, 1, k, b1), false);
        case Rodzaj::Identyczne: return rowne(w, argument(w, 0, k, b0), argument(w, 1, k, b1), true);
        // The negation of "=", not of "==", so it follows the comparison rules of RowneXBase.
        case Rodzaj::Rozne: return !rowne(w, argument(w, 0, k, b0), argument(w, 1, k, b1), false);
        case Rodzaj::Mniejsze: return porownaj(w, argument(w, 0, k, b0), argument(w, 1, k, b1)) < 0;
        case Rodzaj::MniejszeRowne: return porownaj(w, argument(w, 0, k, b0), argument(w, 1, k, b1)) <= 0;
        case Rodzaj::Wieksze: return porownaj(w, argument(w, 0, k, b0), argument(w, 1, k, b1)) > 0;
        case Rodzaj::WiekszeRowne: return porownaj(w, argument(w, 0, k, b0), argument(w, 1, k, b1)) >= 0;
        // The left operand is sought within the right one: "b" $ "abc" is true.
        case Rodzaj::Zawiera: {
            const Value& a = argument(w, 0, k, b0);
            const Value& b = argument(w, 1, k, b1);
            if (!a.isTekst() || !b.isTekst()) niezgodne(w, a, b);
            // Bytes of whole UTF-8 characters match only whole characters; "" is in every text.
            return b.tekst().find(a.tekst()) != std::string::npos;
        }
        // The right operand is evaluated only when the left leaves the result open, so .F. .AND. 1
        // is false without a fault, while 1 .AND. .F. raises one.
        case Rodzaj::I: return logicznyArg(w, 0, k) && logicznyArg(w, 1, k);
        case Rodzaj::Lub: return logicznyArg(w, 0, k) || logicznyArg(w, 1, k);
        case Rodzaj::SubStr: {
            // s may refer into b0, so b0 must stay untouched until SubStr is called; liczbaArg
            // uses a buffer of its own.
            const std::string& s = tekstArg(w, 0, k, b0);
            const long od = calkowita(liczbaArg(w, 1, k));
            if (w.ile == 2) return SubStr(s, od);
            return SubStr(s, od, calkowita(liczbaArg(w, 2, k)));
        }
        case Rodzaj::AllTrim: return AllTrim(tekstArg(w, 0, k, b0));
        case Rodzaj::LTrim: return LTrim(tekstArg(w, 0, k, b0));
        case Rodzaj::RTrim: return RTrim(tekstArg(w, 0, k, b0));
        case Rodzaj::Upper: return Upper(tekstArg(w, 0, k, b0));
        case Rodzaj::Lower: return Lower(tekstArg(w, 0, k, b0));
        case Rodzaj::Left: {
            const std::string& s = tekstArg(w, 0, k, b0);
            return Left(s, calkowita(liczbaArg(w, 1, k)));
        }
        case Rodzaj::Right: {
            const std::string& s = tekstArg(w, 0, k, b0);
            return Right(s, calkowita(liczbaArg(w, 1, k)));
        }
        case Rodzaj::Len: return static_cast<double>(Len(tekstArg(w, 0, k, b0)));
        case Rodzaj::Str: {
            const double n = liczbaArg(w, 0, k);
            // ile picks the overload, leaving the defaults for omitted arguments to Str itself.
            if (w.ile == 1) return Str(n);
            const int szerokosc = dlugoscArg(w, 1, k);
            if (w.ile == 2) return Str(n, szerokosc);
            return Str(n, szerokosc, dlugoscArg(w, 2, k));
        }
        case Rodzaj::StrZero: {
            const double n = liczbaArg(w, 0, k);
            if (w.ile == 1) return StrZero(n);
            return StrZero(n, dlugoscArg(w, 1, k));
        }
        case Rodzaj::Val: return Val(tekstArg(w, 0, k, b0));
        case Rodzaj::DToC: return DToC(dataArg(w, 0, k));
        case Rodzaj::CToD: return CToD(tekstArg(w, 0, k, b0));
        case Rodzaj::DToS: return DToS(dataArg(w, 0, k));
        case Rodzaj::Year: return Year(dataArg(w, 0, k));
        case Rodzaj::Month: return Month(dataArg(w, 0, k));
        case Rodzaj::Day: return Day(dataArg(w, 0, k));
        // Takes the untyped reader, because a value of any type may be tested.
        case Rodzaj::Empty: return Empty(argument(w, 0, k, b0));
        // Only the chosen branch is evaluated, so IF(x = 0, 0, 1 / x) does not divide by zero. The
        // two branches may differ in type.
        case Rodzaj::If: return wartosc(w.arg[logicznyArg(w, 0, k) ? 1 : 2], k);
    }
    // Each kind of Rodzaj returns or throws above; a new kind without a case would yield this
    // default value.
    return {};
}

}  // namespace runtime::expr

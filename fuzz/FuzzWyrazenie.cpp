// The xBase expression parser and evaluator over any text: a fault in the text or in evaluation is
// an error value, never a crash; a compiled expression evaluates alike without a record, with a
// record and again.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/Przerwij.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/expr/Wyrazenie.h"

namespace {

using runtime::Value;

// A record of the register's kind: text, number, date, logical fields.
class Rekord : public runtime::expr::ZrodloRekordu {
public:
    int indeksPola(std::string_view nazwa) const override {
        for (int i = 0; i < 5; ++i)
            if (nazwa == Nazwy[i]) return i;
        return -1;
    }
    Value wartoscPola(int indeks) const override {
        switch (indeks) {
            case 0: return Value("ST/0001/2024        ");
            case 1: return Value("Zestaw komputerowy ąęśćźżółń");
            case 2: return Value(12345.67);
            case 3: return Value(runtime::Data::z(29, 2, 2024));
            default: return Value(true);
        }
    }
    const void* struktura() const override { return this; }

private:
    static constexpr const char* Nazwy[] = {"NR_INWEN", "NAZWA", "WART_POCZ", "DATA_PRZ", "SPRZEDAZ"};
};

bool takieSame(const runtime::Wynik<Value>& a, const runtime::Wynik<Value>& b) {
    if (a.ok() != b.ok()) return false;
    if (!a.ok()) return a.blad().komunikat == b.blad().komunikat;
    return a.wartosc() == b.wartosc();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
    auto w = runtime::expr::Wyrazenie::kompiluj(tekst);
    if (!w) return 0;
    FUZZ_SPRAWDZ(w.wartosc().tekst() == tekst, "tekst wyrażenia zmieniony");
    w.wartosc().tekstDoWydruku();
    auto bez = w.wartosc().oblicz();
    Rekord rekord;
    auto z = w.wartosc().oblicz(rekord);
    auto znow = w.wartosc().oblicz(rekord);
    FUZZ_SPRAWDZ(takieSame(z, znow), "drugie obliczenie inne niż pierwsze");
    auto jeszczeBez = w.wartosc().oblicz();
    FUZZ_SPRAWDZ(takieSame(bez, jeszczeBez), "obliczenie bez rekordu zależy od poprzedniego");
    return 0;
}

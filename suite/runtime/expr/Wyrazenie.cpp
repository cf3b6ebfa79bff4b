/*
 * Puts compiling and evaluating behind result values: both catch BladWTekscie and turn its byte
 * offset into a character position, while other exceptions pass through. Before evaluating, the
 * tree's field names are resolved to record indices, which are kept until the record reports
 * another layout.
 */
#include "suite/runtime/expr/Wyrazenie.h"

#include "suite/runtime/Tekst.h"
#include "suite/runtime/expr/BladWTekscie.h"
#include "suite/runtime/expr/Cudzyslow.h"
#include "suite/runtime/expr/Drzewo.h"
#include "suite/runtime/expr/Parser.h"

namespace runtime::expr {

namespace {

// Its own address serves as the layout, so the single static instance keeps the indices resolved
// between calls.
class BezRekordu : public ZrodloRekordu {
public:
    int indeksPola(std::string_view) const override { return -1; }
    Value wartoscPola(int) const override { return {}; }
    const void* struktura() const override { return this; }
};

// Positions are reported in characters, as a person counts them in the text.
int pozycjaZnaku(std::string_view tekst, int bajt) {
    // Counts bytes that are not UTF-8 continuations (10xxxxxx): in "ż+" the plus is at byte 2 but
    // position 1.
    int znaki = 0;
    for (size_t i = 0; i < static_cast<size_t>(bajt) && i < tekst.size(); ++i)
        if ((static_cast<unsigned char>(tekst[i]) & 0xC0) != 0x80) ++znaki;
    return znaki;
}

}  // namespace

Wyrazenie::Wyrazenie(std::shared_ptr<const Drzewo> drzewo) : drzewo_(std::move(drzewo)) {}

Wynik<Wyrazenie> Wyrazenie::kompiluj(std::string_view tekst) {
    try {
        return Wyrazenie(Parser(tekst).drzewo());
    } catch (const BladWTekscie& b) {
        return Blad{b.komunikat, pozycjaZnaku(tekst, b.bajt)};
    }
}

Wynik<Value> Wyrazenie::oblicz(const ZrodloRekordu& rekord) const {
    const void* struktura = rekord.struktura();
    // The flag is needed besides the pointer: a first record whose layout is null would equal the
    // initial struktura_ and leave indeksy_ unfilled.
    if (!rozwiazane_ || struktura != struktura_) {
        const auto& pola = drzewo_->pola();
        indeksy_.resize(pola.size());
        for (size_t i = 0; i < pola.size(); ++i) indeksy_[i] = rekord.indeksPola(pola[i]);
        struktura_ = struktura;
        rozwiazane_ = true;
    }
    try {
        return drzewo_->oblicz(rekord, indeksy_);
    } catch (const BladWTekscie& b) {
        return Blad{b.komunikat, pozycjaZnaku(drzewo_->zrodlo(), b.bajt)};
    }
}

Wynik<Value> Wyrazenie::oblicz() const {
    static const BezRekordu brak;
    return oblicz(brak);
}

const std::string& Wyrazenie::tekst() const { return drzewo_->zrodlo(); }

std::string Wyrazenie::tekstDoWydruku() const {
    return StrTran(drzewo_->zrodlo(), ZastepczyCudzyslowUtf8, "\"");
}

}  // namespace runtime::expr

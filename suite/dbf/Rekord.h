#pragma once
// A record buffer of one table: the record's bytes as the file holds them (code page 852), decoded
// field by field on demand and encoded into the buffer on each write; the file changes only through
// the table (Tabela::zapisz, Tabela::dopisz). Reusable: reading another record allocates nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "suite/dbf/Pole.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Value.h"

namespace dbf {

class Tabela;

class Rekord {
public:
    // The empty record past the end (number 0): its fields read empty, N as 0.
    explicit Rekord(Tabela& tabela);

    Tabela& tabela() const { return *tabela_; }
    uint32_t numer() const { return numer_; }
    bool usuniety() const { return dane_[0] == '*'; }
    // Back to the empty record past the end.
    void wyczysc();
    // The empty record past the end of another table, in the same buffer.
    void dlaTabeli(Tabela& tabela);

    // Typed reads; the field must be of that type (a programming error otherwise).
    // C: the UTF-8 text padded to the field's width, into out (its capacity is reused).
    void tekst(size_t pole, std::string& out) const;
    double liczba(size_t pole) const;  // blanks read 0
    runtime::Data data(size_t pole) const;
    bool logiczny(size_t pole) const;
    uint32_t blokMemo(size_t pole) const;  // 0: no text
    // Any field as a value: C text, N number, D date, L logical, M the memo text.
    runtime::Wynik<runtime::Value> pobierz(size_t pole) const;

    // Writes into the buffer. A value that the field cannot hold exactly is refused and the buffer
    // keeps the field as it was: a text longer than the width or with a character outside code
    // page 852, a number that does not fit its width after rounding to the field's decimals.
    runtime::Status ustawTekst(size_t pole, std::string_view utf8);
    runtime::Status ustawLiczbe(size_t pole, double liczba);
    runtime::Status ustawDate(size_t pole, runtime::Data data);
    runtime::Status ustawLogiczny(size_t pole, bool wartosc);
    // Writes the text to the memo file at once and puts its block number into the buffer.
    runtime::Status ustawMemo(size_t pole, std::string_view utf8);
    // By the field's type: C and M take a text, N a number, D a date, L a logical.
    runtime::Status ustaw(size_t pole, const runtime::Value& wartosc);

    // The field's bytes as stored.
    std::string_view surowe(size_t pole) const;
    std::string_view bajty() const { return dane_; }

private:
    friend class Tabela;
    friend class CzytnikSekwencyjny;

    const Pole& pole(size_t indeks, char typ) const;
    [[noreturn, gnu::cold, gnu::noinline]] void zlyTyp(const Pole& p, char typ) const;
    std::string_view surowe(size_t indeks, char typ) const;  // of a field that must be of that type
    runtime::Blad blad(const Pole& p, const std::string& co) const;
    char* miejsce(const Pole& p) { return dane_.data() + p.pozycja; }
    const char* miejsce(const Pole& p) const { return dane_.data() + p.pozycja; }

    Tabela* tabela_;
    std::string dane_;
    uint32_t numer_ = 0;
};

}  // namespace dbf

// The DBF engine against peers doing the same work on 100 000 records of the SRODKI layout: appending
// them, reading them all in record order and decoding every field, rewriting one number of each.
//  - peer_careful: a careful straightforward implementation over the same file format (64 KiB preads,
//    table-driven code page 852, from_chars/to_chars, no allocation per field), with our guarantees:
//    each append's record and then the header's count written at once, each rewrite's record and then
//    the change counter, the header's date kept as the day of the last change.
//  - peer_sqlite_per_row: SQLite through its C API, one table with the same columns, prepared
//    statements, WAL, synchronous=OFF (neither side syncs), every row its own transaction: every
//    append or rewrite visible to another process at once, as ours.
//  - dbf_append_batch: the engine's batch append (the count written once at the end of the batch,
//    inside one hold of the header section) against SQLite with one transaction for the batch: the
//    weaker guarantee, the rows visible only at the end.
// Every side's result is checked: a checksum over every decoded value, or the file read back; a
// mismatch fails the benchmark.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Wspolne.h"
#include "suite/dbf/CzytnikSekwencyjny.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Cp852.h"

namespace {

namespace fs = std::filesystem;
using runtime::Data;

constexpr int Rekordy = 100000;

// The 43 fields of SRODKI with the widths of this benchmark.
const std::vector<dbf::Pole> Srodki = {
    {"NR_INWEN", 'C', 20}, {"GR_RODZ", 'C', 10},    {"NAZWA", 'C', 50},    {"OPIS", 'C', 50},
    {"NAZWA_SKR", 'C', 30}, {"MIEJSCE", 'C', 30},   {"TYP", 'C', 30},      {"NR_FABR", 'C', 30},
    {"NUMER_DOK", 'C', 30}, {"DATA_DOK", 'D', 8},   {"NUMER_ZAK", 'C', 30}, {"DATA_ZAK", 'D', 8},
    {"DATA_PRZ", 'D', 8},   {"DATA_LIK", 'D', 8},   {"PODSTAWA", 'C', 25}, {"SPRZEDAZ", 'L', 1},
    {"WART_POCZ", 'N', 14, 2}, {"WART_INWEN", 'N', 14, 2}, {"UMORZENIE", 'N', 14, 2}, {"AMORTYZ", 'N', 1},
    {"ST_AMORT", 'N', 6, 2}, {"WSKAZNIK", 'N', 4, 1}, {"MIES_OA", 'N', 14, 2}, {"MIES_NAMOR", 'C', 6},
    {"SEZON", 'C', 12},     {"SEZON_M", 'L', 1},    {"TRZY", 'L', 1},      {"PROPORCJA", 'L', 1},
    {"PIECDZIES", 'L', 1},  {"WART_50", 'N', 14, 2}, {"SAMOCHOD", 'L', 1}, {"KURS", 'N', 10, 4},
    {"TABELA", 'C', 20},    {"TABELA_D", 'D', 8},   {"WARTOSC", 'N', 14, 2}, {"MIES_OAS", 'N', 14, 2},
    {"KUP", 'L', 1},        {"KUP_PROC", 'N', 8, 4}, {"KUP_CALK", 'N', 14, 2}, {"KUP_KWOTA", 'N', 14, 2},
    {"BRAK_AMO", 'L', 1},   {"DATA_OAM", 'D', 8},   {"UWAGI", 'M', 10},
};
// Its 11 digits before the point leave room for the 1 that each rewrite pass adds to values below
// 1000000, so the number keeps fitting.
constexpr int PolePrzepisywane = 17;  // WART_INWEN
// Must equal Srodki.size(). The reading loops stop one short of it, as the filling loops do of
// size(): the last field, the memo, takes no part in the checksum.
constexpr size_t LiczbaPol = 43;

// Field positions in the record (byte 0 is the deleted flag).
const std::vector<uint32_t>& pozycje() {
    // Built once by summing the widths: NR_INWEN starts at 1, GR_RODZ at 21, NAZWA at 31. The
    // entry after the last field is 595, the record length.
    static const std::vector<uint32_t> p = [] {
        std::vector<uint32_t> w;
        uint32_t poz = 1;
        for (const auto& pole : Srodki) {
            w.push_back(poz);
            poz += static_cast<uint32_t>(pole.dlugosc);
        }
        w.push_back(poz);  // the record length
        return w;
    }();
    return p;
}
uint32_t dlugoscRekordu() { return pozycje().back(); }

// Values of one record: per field a text (UTF-8), a number, a date or a logical.
struct Wartosc {
    std::string utf8;
    double liczba = 0;
    Data data;
    bool logiczna = false;
};

const std::vector<std::string> Nazwy = {
    "Komputer przenośny", "Samochód osobowy", "Wózek widłowy", "Biurko dębowe", "Szafa żaluzjowa",
    "Kserokopiarka", "Serwer plików", "Tokarka", "Koparka gąsienicowa", "Łódź motorowa", "Żuraw wieżowy",
};
const std::vector<std::string> Miejsca = {"Magazyn główny", "Biuro Łódź", "Hala produkcyjna", "Oddział Gdańsk",
                                          "Warsztat", "Zakład w Śremie", "Sklep"};

// Depends only on the field and the record number, so each side gets the same data on each run.
// The cases are positions in Srodki; moving a field there means renumbering here. Text fields
// without a case stay empty. Many texts hold Polish letters, so the code page conversion is
// exercised.
std::string tekst(int pole, int i) {
    switch (pole) {
        case 0: return "ST/" + std::to_string(100000 + i);
        case 1: return std::to_string(400 + i % 300) + "-" + std::to_string(i % 7);
        case 2: return Nazwy[i % Nazwy.size()] + " nr " + std::to_string(i % 97);
        case 3: return i % 3 ? "Używany, stan dobry" : "Nowy, gwarancja 24 miesiące, serwis zewnętrzny";
        case 4: return i % 2 ? "Hurtownia Żak" : "PHU Kowalski";
        case 5: return Miejsca[i % Miejsca.size()];
        case 6: return i % 5 ? "Typ A" : "Model ŁX-" + std::to_string(i % 50);
        case 7: return "SN" + std::to_string(7000000 + i * 13);
        case 8: return "OT/" + std::to_string(i % 1000) + "/2024";
        case 10: return "FV " + std::to_string(i % 5000) + "/2024";
        case 14: return i % 50 ? "" : "Sprzedaż";
        case 23: return "2024" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1);
        case 24: return i % 10 ? "" : "TTTTTTNNNNNN";
        case 32: return i % 20 ? "" : "NBP " + std::to_string(i % 250) + "/A/2024";
        default: return "";
    }
}

std::vector<std::vector<Wartosc>> przygotuj() {
    std::vector<std::vector<Wartosc>> w(Rekordy);
    for (int i = 0; i < Rekordy; ++i) {
        w[i].resize(Srodki.size());
        for (size_t p = 0; p < Srodki.size(); ++p) {
            Wartosc& v = w[i][p];
            switch (Srodki[p].typ) {
                case 'C': v.utf8 = tekst(static_cast<int>(p), i); break;
                case 'N': {
                    int d = Srodki[p].dziesietne;
                    double skala = d == 0 ? 1 : d == 1 ? 10 : d == 2 ? 100 : 10000;
                    // The digits before the point: a width of 4 with 1 decimal loses two
                    // characters to the point and the decimal, leaving 2. So maks is 99, the
                    // remainder is taken by 990, and the values run from 0.0 to 98.9. Wide fields
                    // stop below 999999.
                    int cyfry = Srodki[p].dlugosc - (d > 0 ? d + 1 : 0);
                    double maks = std::min(999999.0, std::pow(10.0, cyfry) - 1);
                    v.liczba = static_cast<double>((i * 7919L + static_cast<long>(p) * 104729L) %
                                                   static_cast<long>(maks * skala)) / skala;
                    break;
                }
                case 'D':
                    // DATA_LIK (13) is empty except in every 40th record. The other dates fall
                    // within 9000 days from 1 January 2000.
                    v.data = (p == 13 && i % 40) ? Data() : Data::z(1, 1, 2000).plusDni((i * 37 + static_cast<int>(p)) % 9000);
                    break;
                case 'L': v.logiczna = (i + static_cast<int>(p)) % 3 == 0; break;
                default: break;
            }
        }
    }
    return w;
}

// Made on the first call. The benchmarks call it before their timed loop, so making the values is
// not measured, and SQLite binds its strings without copying, so they must stay unchanged.
const std::vector<std::vector<Wartosc>>& dane() {
    static const auto d = przygotuj();
    return d;
}

// A checksum over decoded values in record and field order, the same on every side: texts without
// their trailing blanks, numbers at their field's scale, dates by day number, logicals.
class Suma {
public:
    // Trailing blanks are dropped because DBF fields are padded and SQLite's texts are not. The
    // length goes in first, which keeps apart texts that differ only in zero bytes at the end.
    void tekst(std::string_view t) {
        size_t n = t.size();
        while (n > 0 && t[n - 1] == ' ') --n;
        mieszaj(n);
        size_t i = 0;
        // Whole words of 8 bytes, then the rest filled up with zeros: 11 bytes give one word and 3
        // bytes in reszta. A length divisible by 8 still mixes in one zero word, the same on each
        // side.
        for (; i + 8 <= n; i += 8) {
            uint64_t w;
            std::memcpy(&w, t.data() + i, 8);
            mieszaj(w);
        }
        uint64_t reszta = 0;
        std::memcpy(&reszta, t.data() + i, n - i);
        mieszaj(reszta);
    }
    // Rounded to whole units of the last decimal, so 12.34 counts as 1234 whether it came from
    // text or from a double, and tiny binary differences do not matter. Skala covers 0 to 4
    // decimals.
    void liczba(double x, int dziesietne) { mieszaj(static_cast<uint64_t>(std::llround(x * Skala[dziesietne]))); }
    void data(int32_t dzien) { mieszaj(static_cast<uint64_t>(dzien)); }
    void logiczna(bool l) { mieszaj(l ? 0x54 : 0x46); }
    uint64_t wynik() const { return h_; }

private:
    static constexpr double Skala[] = {1e0, 1e1, 1e2, 1e3, 1e4};
    // The multiplication after each XOR makes the result depend on the order, so records read in
    // the wrong order show up as a different sum.
    void mieszaj(uint64_t x) { h_ = (h_ ^ x) * 0x100000001b3ull; }
    uint64_t h_ = 0xcbf29ce484222325ull;
};

// What every read of the table must give: the values as made, with the rewritten number plus dodane.
uint64_t oczekiwana(double dodane = 0) {
    // The sum without additions is kept, as the read benchmark compares against it inside its
    // timed loop. It walks the values as the readers do: fields in order, without the memo.
    static const uint64_t bazowa = [] {
        Suma s;
        for (const auto& rekord : dane())
            for (size_t p = 0; p + 1 < Srodki.size(); ++p) {
                const Wartosc& v = rekord[p];
                switch (Srodki[p].typ) {
                    case 'C': s.tekst(v.utf8); break;
                    case 'N': s.liczba(v.liczba, Srodki[p].dziesietne); break;
                    case 'D': s.data(v.data.numerDnia()); break;
                    default: s.logiczna(v.logiczna); break;
                }
            }
        return s.wynik();
    }();
    // The rewrite benchmarks pass their number of passes here; that sum is worked out anew on each
    // call, so it belongs after the timed loop.
    if (dodane == 0) return bazowa;
    Suma s;
    for (const auto& rekord : dane())
        for (size_t p = 0; p + 1 < Srodki.size(); ++p) {
            const Wartosc& v = rekord[p];
            switch (Srodki[p].typ) {
                case 'C': s.tekst(v.utf8); break;
                case 'N':
                    s.liczba(p == PolePrzepisywane ? v.liczba + dodane : v.liczba, Srodki[p].dziesietne);
                    break;
                case 'D': s.data(v.data.numerDnia()); break;
                default: s.logiczna(v.logiczna); break;
            }
        }
    return s.wynik();
}

// Stops the benchmark when a side's result is not what it must be.
bool zgodna(benchmark::State& state, uint64_t suma, uint64_t wzor, const char* co) {
    if (suma == wzor) return true;
    state.SkipWithError((std::string(co) + ": checksum differs from the values written").c_str());
    return false;
}

fs::path katalog() {
    static const fs::path k = bench::nowyKatalog();
    return k;
}

// Removing a missing file is not an error, so this also serves a first run. Both files must go,
// because the careful writer creates them with O_EXCL and fails if either exists.
void usunTabele(const fs::path& dbf) {
    fs::remove(dbf);
    fs::path memo = dbf;
    fs::remove(memo.replace_extension(".dbt"));
}

// copy_file refuses an existing target, hence the removal first. The memo file goes along with the
// table, which has a memo field.
void kopiujTabele(const fs::path& z, const fs::path& do_) {
    usunTabele(do_);
    fs::copy_file(z, do_);
    fs::path mz = z, md = do_;
    fs::copy_file(mz.replace_extension(".dbt"), md.replace_extension(".dbt"));
}

// Gives the value of a result, or throws its error text. Nothing here catches the exception, so a
// failed step ends the run instead of yielding a time for unfinished work.
template <class T>
T sprawdz(runtime::Wynik<T> w) {
    if (!w) throw std::runtime_error(w.blad().komunikat);
    return std::move(w.wartosc());
}
using bench::sprawdz;

// ---- ours ----

void ustawNasze(dbf::Rekord& r, const std::vector<Wartosc>& rekord) {
    // The callers reuse one record for all rows, which works because each field but the memo is
    // overwritten here.
    for (size_t p = 0; p + 1 < Srodki.size(); ++p) {
        const Wartosc& v = rekord[p];
        switch (Srodki[p].typ) {
            case 'C': sprawdz(r.ustawTekst(p, v.utf8)); break;
            case 'N': sprawdz(r.ustawLiczbe(p, v.liczba)); break;
            case 'D': sprawdz(r.ustawDate(p, v.data)); break;
            default: sprawdz(r.ustawLogiczny(p, v.logiczna)); break;
        }
    }
}

void dopiszNasze(const fs::path& sciezka) {
    auto t = sprawdz(dbf::Tabela::utworz(sciezka, Srodki));
    dbf::Rekord r(*t);
    for (const auto& rekord : dane()) {
        ustawNasze(r, rekord);
        sprawdz(t->dopisz(r));
    }
}

void dopiszNaszePartia(const fs::path& sciezka) {
    auto t = sprawdz(dbf::Tabela::utworz(sciezka, Srodki));
    dbf::Rekord r(*t);
    dbf::Tabela::PartiaDopisow partia(*t);
    // Order matters: rozpocznij, the appends through partia rather than the table, then zakoncz,
    // where the count is written.
    sprawdz(partia.rozpocznij());
    for (const auto& rekord : dane()) {
        ustawNasze(r, rekord);
        sprawdz(partia.dopisz(r));
    }
    sprawdz(partia.zakoncz());
}

uint64_t czytajNasze(const fs::path& sciezka) {
    auto tabela = sprawdz(dbf::Tabela::otworz(sciezka));
    dbf::Rekord r(*tabela);
    dbf::CzytnikSekwencyjny czytnik(*tabela);
    std::string t;
    Suma s;
    while (sprawdz(czytnik.czytaj(r))) {
        for (size_t p = 0; p + 1 < LiczbaPol; ++p) {
            switch (Srodki[p].typ) {
                case 'C':
                    r.tekst(p, t);
                    s.tekst(t);
                    break;
                case 'N': s.liczba(r.liczba(p), Srodki[p].dziesietne); break;
                case 'D': s.data(r.data(p).numerDnia()); break;
                default: s.logiczna(r.logiczny(p)); break;
            }
        }
    }
    return s.wynik();
}

void przepiszNasze(const fs::path& sciezka) {
    auto tabela = sprawdz(dbf::Tabela::otworz(sciezka));
    dbf::Rekord r(*tabela);
    // The pass reads ahead; each record is written back behind it.
    dbf::CzytnikSekwencyjny czytnik(*tabela);
    while (sprawdz(czytnik.czytaj(r))) {
        // r still stands for the record just read, so zapisz puts it back in the same place;
        // running the whole pass again adds 1 more.
        sprawdz(r.ustawLiczbe(PolePrzepisywane, r.liczba(PolePrzepisywane) + 1));
        sprawdz(tabela->zapisz(r));
    }
}

// ---- the careful straightforward implementation ----

namespace staranny {

struct Utf8 {
    uint8_t dlugosc;
    char bajty[3];
};

// One table for each direction, so a character costs a lookup and no search. doBajtu is indexed by
// the code point and therefore must reach past the highest character of the page.
struct Tablice {
    std::array<Utf8, 256> doUtf8{};
    std::array<uint8_t, 0x2600> doBajtu{};  // 0: not in the code page
};

const Tablice& tablice() {
    static const Tablice t = [] {
        Tablice w;
        for (int b = 0; b < 256; ++b) {
            char32_t c = runtime::znakCp852(static_cast<unsigned char>(b));
            Utf8& u = w.doUtf8[b];
            if (c < 0x80) {
                u = {1, {static_cast<char>(c), 0, 0}};
            } else if (c < 0x800) {
                // For example ł, U+0142: 0xC0 | 5 and 0x80 | 2 give C5 82.
                u = {2, {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}};
            } else {
                u = {3,
                     {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                      static_cast<char>(0x80 | (c & 0x3F))}};
            }
            // Only the upper half is entered: koduj takes ASCII as it is, without this table.
            if (b >= 0x80) w.doBajtu[c] = static_cast<uint8_t>(b);
        }
        return w;
    }();
    return t;
}

// The field's bytes decoded into out, whose capacity is reused.
void dekoduj(const char* pole, size_t n, std::string& out, const Tablice& t) {
    // Room for the worst case, 3 bytes per character. Each step copies all 3 and moves on by the
    // real length, which avoids a branch, and the next character overwrites the surplus. The last
    // resize cuts what is left.
    out.resize(3 * n);
    char* w = out.data();
    for (size_t i = 0; i < n; ++i) {
        const Utf8& u = t.doUtf8[static_cast<unsigned char>(pole[i])];
        std::memcpy(w, u.bajty, 3);
        w += u.dlugosc;
    }
    out.resize(static_cast<size_t>(w - out.data()));
}

// UTF-8 into the field, padded with blanks; false for a text the field cannot hold.
bool koduj(std::string_view utf8, char* pole, size_t szerokosc, const Tablice& t) {
    // n counts field bytes, one per character: "Łódź" is 7 bytes in UTF-8 and 4 in the field. On
    // false the field may already be partly overwritten, so the caller must drop the record.
    size_t n = 0;
    for (size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        char32_t c;
        if (b < 0x80) {
            c = b;
            i += 1;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            c = (char32_t{b} & 0x1F) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            i += 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
            c = (char32_t{b} & 0x0F) << 12 | (char32_t{static_cast<unsigned char>(utf8[i + 1])} & 0x3F) << 6 |
                (static_cast<unsigned char>(utf8[i + 2]) & 0x3F);
            i += 3;
        } else {
            return false;
        }
        // 0 stands for a character outside the page, so a NUL in the text is refused as well. The
        // width is tested before the byte is written.
        uint8_t z = c < 0x80 ? static_cast<uint8_t>(c) : c < 0x2600 ? t.doBajtu[c] : 0;
        if (z == 0 || n == szerokosc) return false;
        pole[n++] = static_cast<char>(z);
    }
    std::memset(pole + n, ' ', szerokosc - n);
    return true;
}

// Right-aligned: 1234.5 with 2 decimals in a width of 14 becomes 7 blanks and "1234.50". A number
// too wide gives false and leaves the field as it was.
bool liczbaDoPola(double x, int dziesietne, char* pole, int szerokosc) {
    char t[48];
    auto w = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed, dziesietne);
    auto n = static_cast<int>(w.ptr - t);
    if (w.ec != std::errc() || n > szerokosc) return false;
    std::memset(pole, ' ', static_cast<size_t>(szerokosc - n));
    std::memcpy(pole + szerokosc - n, t, static_cast<size_t>(n));
    return true;
}

// from_chars does not skip blanks, so the padding is passed over first. A blank field leaves x at
// 0.
double liczbaZPola(const char* pole, size_t n) {
    const char* b = pole;
    const char* e = pole + n;
    while (b < e && *b == ' ') ++b;
    double x = 0;
    std::from_chars(b, e, x);
    return x;
}

void dwieCyfry(char* p, int v) {
    p[0] = static_cast<char>('0' + v / 10);
    p[1] = static_cast<char>('0' + v % 10);
}

// Written as YYYYMMDD, so 5 March 2024 is 20240305, and an empty date as 8 blanks.
void dataDoPola(Data d, char* pole) {
    if (d.pusta()) {
        std::memset(pole, ' ', 8);
        return;
    }
    int r = d.rok();
    dwieCyfry(pole, r / 100);
    dwieCyfry(pole + 2, r % 100);
    dwieCyfry(pole + 4, d.miesiac());
    dwieCyfry(pole + 6, d.dzien());
}

int32_t dzienZPola(const char* p) {
    int v[8];
    for (int i = 0; i < 8; ++i) {
        v[i] = p[i] - '0';
        // A blank date ends here at its first character. The 0 has to equal numerDnia() of an
        // empty Data, or the checksums would differ.
        if (v[i] < 0 || v[i] > 9) return 0;
    }
    return Data::z(v[6] * 10 + v[7], v[4] * 10 + v[5], v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3]).numerDnia();
}

// Owns the descriptor and cannot be copied, so it is closed once. Reads and writes name their
// position, so przepisz can write through the same object while przejdz reads ahead.
class Plik {
public:
    Plik(const fs::path& sciezka, int tryb) : fd_(::open(sciezka.c_str(), tryb | O_CLOEXEC, 0666)) {
        if (fd_ < 0) throw std::runtime_error("open " + sciezka.string());
    }
    ~Plik() { ::close(fd_); }
    Plik(const Plik&) = delete;
    Plik& operator=(const Plik&) = delete;
    void zapisz(const void* d, size_t n, off_t poz) {
        if (::pwrite(fd_, d, n, poz) != static_cast<ssize_t>(n)) throw std::runtime_error("pwrite");
    }
    size_t czytaj(void* d, size_t n, off_t poz) {
        ssize_t w = ::pread(fd_, d, n, poz);
        if (w < 0) throw std::runtime_error("pread");
        return static_cast<size_t>(w);
    }

private:
    int fd_;
};

// Numbers in the header are little-endian. The top byte is widened to unsigned first, as shifting
// it in an int could reach the sign bit.
uint32_t u32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }
void u32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

void dzisDoNaglowka(unsigned char* n) {
    Data d = Data::dzis();
    // The year is one byte counted from 1900: 2024 is stored as 124.
    n[1] = static_cast<unsigned char>(d.rok() - 1900);
    n[2] = static_cast<unsigned char>(d.miesiac());
    n[3] = static_cast<unsigned char>(d.dzien());
}

void dopisz(const fs::path& sciezka) {
    const Tablice& t = tablice();
    const auto& poz = pozycje();
    const uint32_t dl = dlugoscRekordu();
    // The header: 32 bytes, a descriptor of 32 per field, the end mark.
    const uint16_t dlNaglowka = static_cast<uint16_t>(32 + 32 * Srodki.size() + 1);
    // Zero-filled, so what is not set below, the rest of a short field name included, stays 0.
    std::string naglowek(dlNaglowka, '\0');
    auto* n = reinterpret_cast<unsigned char*>(naglowek.data());
    n[0] = 0x83;
    dzisDoNaglowka(n);
    // 1409 bytes for 43 fields, 0x0581, so 0x81 and then 0x05.
    n[8] = static_cast<unsigned char>(dlNaglowka);
    n[9] = static_cast<unsigned char>(dlNaglowka >> 8);
    n[10] = static_cast<unsigned char>(dl);
    n[11] = static_cast<unsigned char>(dl >> 8);
    n[29] = dbf::Tabela::JezykCp852;
    for (size_t p = 0; p < Srodki.size(); ++p) {
        unsigned char* d = n + 32 + 32 * p;
        std::memcpy(d, Srodki[p].nazwa.data(), Srodki[p].nazwa.size());
        d[11] = static_cast<unsigned char>(Srodki[p].typ);
        d[16] = static_cast<unsigned char>(Srodki[p].dlugosc);
        d[17] = static_cast<unsigned char>(Srodki[p].dziesietne);
    }
    naglowek.back() = 0x0D;
    // Lies just past the header, where the first record will go, and marks the end of a table
    // still empty.
    naglowek.push_back(0x1A);
    fs::path memo = sciezka;
    {
        // The inner block closes the memo file at once. No memo text is written, so its first 512
        // bytes are all it gets.
        Plik m(memo.replace_extension(".dbt"), O_RDWR | O_CREAT | O_EXCL);
        std::string blok(512, '\0');
        blok[0] = 1;
        m.zapisz(blok.data(), blok.size(), 0);
    }
    Plik f(sciezka, O_RDWR | O_CREAT | O_EXCL);
    f.zapisz(naglowek.data(), naglowek.size(), 0);
    // push_back may have moved the string's buffer, so the pointer is taken again.
    n = reinterpret_cast<unsigned char*>(naglowek.data());

    // One buffer for all records, with the end mark behind the last field. The blank at 0 means
    // not deleted, and the memo field keeps its blanks. Each record written covers the end mark of
    // the one before.
    std::string rekord(dl + 1, ' ');
    rekord[dl] = 0x1A;
    uint32_t liczba = 0, licznik = 0;
    for (const auto& wiersz : dane()) {
        for (size_t p = 0; p + 1 < Srodki.size(); ++p) {
            const Wartosc& v = wiersz[p];
            char* pole = rekord.data() + poz[p];
            bool dobre = true;
            switch (Srodki[p].typ) {
                case 'C': dobre = koduj(v.utf8, pole, static_cast<size_t>(Srodki[p].dlugosc), t); break;
                case 'N': dobre = liczbaDoPola(v.liczba, Srodki[p].dziesietne, pole, Srodki[p].dlugosc); break;
                case 'D': dataDoPola(v.data, pole); break;
                default: *pole = v.logiczna ? 'T' : 'F'; break;
            }
            if (!dobre) throw std::runtime_error("value does not fit field " + Srodki[p].nazwa);
        }
        // The second record, with liczba at 1, goes to 1409 + 595 = 2004. The record comes before
        // the count, so a reader that goes by the count does not meet a record not yet written.
        f.zapisz(rekord.data(), rekord.size(), dlNaglowka + off_t{liczba} * dl);
        // Then the count, the date and the change counter.
        u32(n + 4, ++liczba);
        u32(n + 16, ++licznik);
        dzisDoNaglowka(n);
        // One write of bytes 1 to 19 takes in the date, the count and the counter, along with the
        // unchanged lengths between them.
        f.zapisz(n + 1, 19, 1);
    }
}

// Every record in blocks of 64 KiB, through fn(record bytes, record number).
template <class F>
void przejdz(Plik& f, F&& fn) {
    // The header is read once, so the pass covers the records counted at its start.
    unsigned char n[32];
    if (f.czytaj(n, 32, 0) != 32) throw std::runtime_error("header");
    const uint32_t liczba = u32(n + 4);
    const uint16_t dlNaglowka = static_cast<uint16_t>(n[8] | (n[9] << 8));
    const uint16_t dl = static_cast<uint16_t>(n[10] | (n[11] << 8));
    // The field positions come from Srodki, not from the file's descriptors, so another record
    // length would decode wrongly.
    if (dl != dlugoscRekordu()) throw std::runtime_error("record length");
    // 65536 / 595 gives 110 whole records, 65450 bytes, so no record is split between reads. The
    // last block of 100000 records holds 10.
    const uint32_t wBloku = (1u << 16) / dl;
    std::string blok(size_t{wBloku} * dl, '\0');
    for (uint32_t od = 0; od < liczba; od += wBloku) {
        const uint32_t ile = std::min(wBloku, liczba - od);
        const off_t poz = dlNaglowka + off_t{od} * dl;
        if (f.czytaj(blok.data(), size_t{ile} * dl, poz) != size_t{ile} * dl) throw std::runtime_error("short read");
        // The pointer is good only during the call, as the next block reuses the buffer; the
        // offset is where the record starts in the file.
        for (uint32_t i = 0; i < ile; ++i) fn(blok.data() + size_t{i} * dl, poz + off_t{i} * dl);
    }
}

uint64_t czytaj(const fs::path& sciezka) {
    const Tablice& t = tablice();
    const auto& poz = pozycje();
    Plik f(sciezka, O_RDONLY);
    std::string tekst;
    Suma s;
    przejdz(f, [&](const char* r, off_t) {
        for (size_t p = 0; p + 1 < LiczbaPol; ++p) {
            const char* pole = r + poz[p];
            switch (Srodki[p].typ) {
                case 'C':
                    dekoduj(pole, static_cast<size_t>(Srodki[p].dlugosc), tekst, t);
                    s.tekst(tekst);
                    break;
                case 'N':
                    s.liczba(liczbaZPola(pole, static_cast<size_t>(Srodki[p].dlugosc)), Srodki[p].dziesietne);
                    break;
                case 'D': s.data(dzienZPola(pole)); break;
                default: s.logiczna(*pole == 'T' || *pole == 't' || *pole == 'Y' || *pole == 'y'); break;
            }
        }
    });
    return s.wynik();
}

void przepisz(const fs::path& sciezka) {
    Plik f(sciezka, O_RDWR);
    unsigned char n[32];
    if (f.czytaj(n, 32, 0) != 32) throw std::runtime_error("header");
    uint32_t licznik = u32(n + 16);
    const dbf::Pole& pole = Srodki[PolePrzepisywane];
    const uint32_t miejsce = pozycje()[PolePrzepisywane];
    std::string rekord(dlugoscRekordu(), ' ');
    przejdz(f, [&](const char* r, off_t poz) {
        std::memcpy(rekord.data(), r, rekord.size());
        char* p = rekord.data() + miejsce;
        double x = liczbaZPola(p, static_cast<size_t>(pole.dlugosc)) + 1;
        if (!liczbaDoPola(x, pole.dziesietne, p, pole.dlugosc)) throw std::runtime_error("number does not fit");
        f.zapisz(rekord.data(), rekord.size(), poz);
        // Then the date of the last change, when the day has changed, and the change counter.
        unsigned char data[3];
        std::memcpy(data, n + 1, 3);
        // Refreshes the header in memory; the date then goes to the file only when it differs from
        // the copy saved just before, that is, when the day has changed.
        dzisDoNaglowka(n);
        if (std::memcmp(data, n + 1, 3) != 0) f.zapisz(n + 1, 3, 1);
        u32(n + 16, ++licznik);
        f.zapisz(n + 16, 4, 16);
    });
}

}  // namespace staranny

// ---- SQLite ----

namespace sqlite {

void wykonaj(sqlite3* db, const char* sql) {
    char* blad = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &blad) != SQLITE_OK) {
        std::string t = blad ? blad : "?";
        sqlite3_free(blad);
        throw std::runtime_error(std::string(sql) + ": " + t);
    }
}

class Baza {
public:
    // The journal its fastest for the work: WAL for many small commits and for rewrites, the rollback
    // journal for one transaction of new rows (nothing to journal, nothing written twice). Every
    // commit is visible to other processes at once; no fsync, as ours.
    explicit Baza(const fs::path& plik, const char* dziennik = "WAL") {
        if (sqlite3_open(plik.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
        wykonaj(db_, (std::string("PRAGMA journal_mode=") + dziennik).c_str());
        wykonaj(db_, "PRAGMA synchronous=OFF");
    }
    ~Baza() { sqlite3_close(db_); }
    Baza(const Baza&) = delete;
    Baza& operator=(const Baza&) = delete;
    sqlite3* db() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// Owns one prepared statement. Declare it after its Baza: it is then finalized first, and
// sqlite3_close refuses a connection that still has statements.
class Polecenie {
public:
    Polecenie(sqlite3* db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db));
    }
    ~Polecenie() { sqlite3_finalize(s_); }
    Polecenie(const Polecenie&) = delete;
    Polecenie& operator=(const Polecenie&) = delete;
    sqlite3_stmt* s() const { return s_; }
    // One step of a statement that gives no rows, then ready for the next.
    void wykonajRaz() {
        if (sqlite3_step(s_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        // Without the reset the statement could not take new bound values for the next row.
        sqlite3_reset(s_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

void usun(const fs::path& plik) {
    // A leftover -wal or -journal file would belong to the old database, so all go together.
    for (const char* k : {"", "-wal", "-shm", "-journal"}) fs::remove(plik.string() + k);
}

std::string typ(char t) { return t == 'N' ? "REAL" : t == 'D' || t == 'L' ? "INTEGER" : "TEXT"; }

void dopisz(const fs::path& plik, bool jednaTransakcja) {
    usun(plik);
    Baza b(plik, jednaTransakcja ? "DELETE" : "WAL");
    std::string tworz = "CREATE TABLE srodki(", wstaw = "INSERT INTO srodki VALUES(";
    for (size_t p = 0; p < Srodki.size(); ++p) {
        tworz += (p ? ", " : "") + Srodki[p].nazwa + " " + typ(Srodki[p].typ);
        wstaw += p ? ", ?" : "?";
    }
    wykonaj(b.db(), (tworz + ")").c_str());
    Polecenie w(b.db(), wstaw + ")");
    if (jednaTransakcja) wykonaj(b.db(), "BEGIN");
    for (const auto& wiersz : dane()) {
        for (size_t p = 0; p < Srodki.size(); ++p) {
            const Wartosc& v = wiersz[p];
            const int k = static_cast<int>(p) + 1;
            switch (Srodki[p].typ) {
                // SQLITE_STATIC lets SQLite use the text where it lies, without a copy, since
                // dane() outlives the statement.
                case 'C': sqlite3_bind_text(w.s(), k, v.utf8.data(), static_cast<int>(v.utf8.size()), SQLITE_STATIC); break;
                case 'N': sqlite3_bind_double(w.s(), k, v.liczba); break;
                case 'D':
                    if (v.data.pusta())
                        sqlite3_bind_null(w.s(), k);
                    else
                        sqlite3_bind_int(w.s(), k, v.data.numerDnia());
                    break;
                case 'L': sqlite3_bind_int(w.s(), k, v.logiczna); break;
                default: sqlite3_bind_null(w.s(), k); break;
            }
        }
        w.wykonajRaz();
    }
    if (jednaTransakcja) wykonaj(b.db(), "COMMIT");
}

uint64_t czytaj(const fs::path& plik) {
    Baza b(plik);
    // The checksum depends on the order, and rowid follows the order of insertion.
    Polecenie c(b.db(), "SELECT * FROM srodki ORDER BY rowid");
    Suma s;
    int w;
    while ((w = sqlite3_step(c.s())) == SQLITE_ROW) {
        for (size_t p = 0; p + 1 < LiczbaPol; ++p) {
            const int k = static_cast<int>(p);
            switch (Srodki[p].typ) {
                case 'C': {
                    auto* t = reinterpret_cast<const char*>(sqlite3_column_text(c.s(), k));
                    // The text is fetched before its length, so the length belongs to the UTF-8
                    // form. A null pointer becomes an empty text.
                    s.tekst(std::string_view(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(c.s(), k))));
                    break;
                }
                case 'N': s.liczba(sqlite3_column_double(c.s(), k), Srodki[p].dziesietne); break;
                // A NULL date reads back as 0, the same as a blank DBF date in dzienZPola.
                case 'D': s.data(sqlite3_column_int(c.s(), k)); break;
                default: s.logiczna(sqlite3_column_int(c.s(), k) != 0); break;
            }
        }
    }
    // The loop also ends on an error; without this test a pass cut short would just look like a
    // wrong checksum.
    if (w != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(b.db()));
    return s.wynik();
}

void przepisz(const fs::path& plik, bool jednaTransakcja) {
    Baza b(plik);
    Polecenie u(b.db(), "UPDATE srodki SET " + Srodki[PolePrzepisywane].nazwa + " = " +
                            Srodki[PolePrzepisywane].nazwa + " + 1 WHERE rowid = ?");
    if (jednaTransakcja) wykonaj(b.db(), "BEGIN");
    // Rows inserted into a new table get the rowids 1 to Rekordy in order, so this reaches each
    // row once. Without BEGIN each step commits by itself.
    for (int i = 1; i <= Rekordy; ++i) {
        sqlite3_bind_int(u.s(), 1, i);
        u.wykonajRaz();
    }
    if (jednaTransakcja) wykonaj(b.db(), "COMMIT");
}

}  // namespace sqlite

// ---- the files the read and rewrite benchmarks start from, made once ----

fs::path plikNaszy() { return katalog() / "NASZ.dbf"; }
fs::path plikSqlite() { return katalog() / "wzor.sqlite"; }

// The static initializer runs once however many benchmarks call it. SQLite's file is made in one
// transaction, as only its content matters here.
void przygotujPliki() {
    static bool gotowe = [] {
        dopiszNasze(plikNaszy());
        sqlite::dopisz(plikSqlite(), true);
        return true;
    }();
    benchmark::DoNotOptimize(gotowe);
}

// Before a side's timing: the writes of the benchmarks before it on their way to the disk, so no
// side pays for another's write-back.
void bezZaleglychZapisow() { ::sync(); }

// ---- append ----

template <class F>
void dopisywanie(benchmark::State& state, const char* plik, F&& dopisz) {
    // Both are worked out once and kept; calling them here keeps that work out of the first timed
    // pass.
    dane();
    oczekiwana();
    fs::path sciezka = katalog() / plik;
    bezZaleglychZapisow();
    for (auto _ : state) {
        state.PauseTiming();
        usunTabele(sciezka);
        state.ResumeTiming();
        dopisz(sciezka);
    }
    // The file read back must hold every value.
    zgodna(state, czytajNasze(sciezka), oczekiwana(), plik);
}

void dbf_append_ours(benchmark::State& state) { dopisywanie(state, "DOPISYWANIE.dbf", dopiszNasze); }
void dbf_append_careful(benchmark::State& state) { dopisywanie(state, "STARANNY.dbf", staranny::dopisz); }
void dbf_append_batch_ours(benchmark::State& state) { dopisywanie(state, "PARTIA.dbf", dopiszNaszePartia); }

const char* opisSqlite(bool jednaTransakcja) {
    return jednaTransakcja ? "one transaction for all rows, none visible to another process before its end (weaker)"
                           : "every row its own transaction, visible to another process at once (as ours)";
}

void sqliteDopisywanie(benchmark::State& state, bool jednaTransakcja) {
    state.SetLabel(opisSqlite(jednaTransakcja));
    dane();
    oczekiwana();
    fs::path sciezka = katalog() / "dopisywanie.sqlite";
    bezZaleglychZapisow();
    for (auto _ : state) sqlite::dopisz(sciezka, jednaTransakcja);
    // The file of the last pass is read back; usun at the start of each pass removed the one
    // before.
    zgodna(state, sqlite::czytaj(sciezka), oczekiwana(), "sqlite");
}

void dbf_append_sqlite(benchmark::State& state) { sqliteDopisywanie(state, false); }
void dbf_append_batch_sqlite(benchmark::State& state) { sqliteDopisywanie(state, true); }

// ---- read ----

template <class F>
void czytanie(benchmark::State& state, const fs::path& plik, F&& czytaj) {
    przygotujPliki();
    oczekiwana();
    bezZaleglychZapisow();
    for (auto _ : state) {
        uint64_t suma = czytaj(plik);
        // Each pass is checked. The expected sum was worked out before the loop, so the comparison
        // costs next to nothing in the measured time.
        if (!zgodna(state, suma, oczekiwana(), "read")) break;
    }
}

void dbf_read_ours(benchmark::State& state) { czytanie(state, plikNaszy(), czytajNasze); }
void dbf_read_careful(benchmark::State& state) { czytanie(state, plikNaszy(), staranny::czytaj); }
void dbf_read_sqlite(benchmark::State& state) { czytanie(state, plikSqlite(), sqlite::czytaj); }

// ---- rewrite: each side on its own copy, read back at the end ----

template <class F>
void przepisywanie(benchmark::State& state, const char* plik, F&& przepisz) {
    przygotujPliki();
    fs::path sciezka = katalog() / plik;
    // A copy, because the rewriting changes the numbers and the read benchmarks expect the
    // original values.
    kopiujTabele(plikNaszy(), sciezka);
    bezZaleglychZapisow();
    // Each pass starts from the result of the one before: after 5 passes each WART_INWEN is 5
    // higher, which is the sum asked for below.
    for (auto _ : state) przepisz(sciezka);
    // Read by the careful reader, so the engine's writes are checked by other code.
    zgodna(state, staranny::czytaj(sciezka), oczekiwana(static_cast<double>(state.iterations())), plik);
}

void dbf_rewrite_ours(benchmark::State& state) { przepisywanie(state, "PRZEPISYWANIE.dbf", przepiszNasze); }
void dbf_rewrite_careful(benchmark::State& state) { przepisywanie(state, "PRZEPISYWANIE_ST.dbf", staranny::przepisz); }

void sqlitePrzepisywanie(benchmark::State& state, bool jednaTransakcja) {
    state.SetLabel(opisSqlite(jednaTransakcja));
    przygotujPliki();
    fs::path sciezka = katalog() / "przepisywanie.sqlite";
    sqlite::usun(sciezka);
    // The one file is enough: each Baza on it has been closed, and closing the last connection
    // brings the WAL back into the database.
    fs::copy_file(plikSqlite(), sciezka);
    bezZaleglychZapisow();
    for (auto _ : state) sqlite::przepisz(sciezka, jednaTransakcja);
    zgodna(state, sqlite::czytaj(sciezka), oczekiwana(static_cast<double>(state.iterations())), "sqlite");
}

void dbf_rewrite_sqlite(benchmark::State& state) { sqlitePrzepisywanie(state, false); }
void dbf_rewrite_batch_sqlite(benchmark::State& state) { sqlitePrzepisywanie(state, true); }

void dbf_rewrite_batch_ours(benchmark::State& state) {
    // Rewrites with the header's counter left for the end, as the work-area layer does alone on a table.
    przepisywanie(state, "PRZEPISYWANIE_P.dbf", [](const fs::path& sciezka) {
        auto tabela = sprawdz(dbf::Tabela::otworz(sciezka));
        // From here zapisz leaves the header's counter alone, so zapiszNaglowekZalegly has to
        // follow the last record; it runs inside the measured time.
        tabela->odroczNaglowek(true);
        dbf::Rekord r(*tabela);
        dbf::CzytnikSekwencyjny czytnik(*tabela);
        while (sprawdz(czytnik.czytaj(r))) {
            sprawdz(r.ustawLiczbe(PolePrzepisywane, r.liczba(PolePrzepisywane) + 1));
            sprawdz(tabela->zapisz(r));
        }
        sprawdz(tabela->zapiszNaglowekZalegly());
    });
}

}  // namespace

// The iteration counts are fixed, so each benchmark body runs once and not again to find a count.
// Real time is used because CPU time would leave out waiting for the file system. The part of the
// name before the slash groups the sides to compare.
BENCHMARK(dbf_append_ours)->Name("dbf_append/ours")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(dbf_append_careful)->Name("dbf_append/peer_careful")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(dbf_append_sqlite)->Name("dbf_append/peer_sqlite_per_row")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(dbf_read_ours)->Name("dbf_read/ours")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(dbf_read_careful)->Name("dbf_read/peer_careful")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(dbf_read_sqlite)->Name("dbf_read/peer_sqlite")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(dbf_rewrite_ours)->Name("dbf_rewrite/ours")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(dbf_rewrite_careful)->Name("dbf_rewrite/peer_careful")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(dbf_rewrite_sqlite)->Name("dbf_rewrite/peer_sqlite_per_row")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(dbf_append_batch_ours)->Name("dbf_append_batch/ours")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(dbf_append_batch_sqlite)->Name("dbf_append_batch/peer_sqlite_one_txn")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(dbf_rewrite_batch_ours)->Name("dbf_rewrite_batch/ours")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(dbf_rewrite_batch_sqlite)->Name("dbf_rewrite_batch/peer_sqlite_one_txn")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // The error_code form keeps a failed clean-up from turning finished results into an exception.
    fs::remove_all(katalog(), ec);
    return 0;
}

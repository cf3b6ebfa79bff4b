// The DBF engine against shapelib's DBF functions on 100 000 records of the SRODKI layout: appending
// them, reading them all in record order, rewriting one number of each. Both get the same values;
// shapelib its texts already in code page 852, ours in UTF-8, converted on the way, with the header's
// count written after every append.
#include <benchmark/benchmark.h>
#include <shapefil.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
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

// The whole set stays in memory at once: 43 values per record make 4.3 million Wartosc objects.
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
// A zero-based index into Srodki. The case numbers in tekst() and the 13 in przygotuj() are such
// indexes too, so moving a field in the layout means changing all of them.
constexpr int PolePrzepisywane = 17;  // WART_INWEN

// Values of one record: per field a text (UTF-8 and code page 852), a number, a date or a logical.
struct Wartosc {
    // The same text twice: this form goes to our engine, cp852 to shapelib.
    std::string utf8;
    std::string cp852;
    double liczba = 0;
    Data data;
    // The date as the characters of a DBF field, for shapelib; our engine takes data itself.
    std::string dataDbf;
    bool logiczna = false;
};

const std::vector<std::string> Nazwy = {
    "Komputer przenośny", "Samochód osobowy", "Wózek widłowy", "Biurko dębowe", "Szafa żaluzjowa",
    "Kserokopiarka", "Serwer plików", "Tokarka", "Koparka gąsienicowa", "Łódź motorowa", "Żuraw wieżowy",
};
const std::vector<std::string> Miejsca = {"Magazyn główny", "Biuro Łódź", "Hala produkcyjna", "Oddział Gdańsk",
                                          "Warsztat", "Zakład w Śremie", "Sklep"};

// Builds the text of the C field at index pole from the record number alone, so every run writes
// the same data. Each C field of the layout has its case; a new one without a case would be left
// empty. The differing moduli keep the fields from repeating in step.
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
        // Year and month in six characters, the month padded to two digits: i = 8 gives "202409",
        // i = 9 gives "202410".
        case 23: return "2024" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1);
        case 24: return i % 10 ? "" : "TTTTTTNNNNNN";
        case 32: return i % 20 ? "" : "NBP " + std::to_string(i % 250) + "/A/2024";
        default: return "";
    }
}

// Fills w[record][field] with the field index the same as in Srodki. Code page and date
// conversions for shapelib are done here, so they stay out of its timings.
std::vector<std::vector<Wartosc>> przygotuj() {
    std::vector<std::vector<Wartosc>> w(Rekordy);
    for (int i = 0; i < Rekordy; ++i) {
        w[i].resize(Srodki.size());
        for (size_t p = 0; p < Srodki.size(); ++p) {
            Wartosc& v = w[i][p];
            switch (Srodki[p].typ) {
                case 'C': {
                    v.utf8 = tekst(static_cast<int>(p), i);
                    auto c = runtime::doCp852(v.utf8);
                    if (!c) throw std::runtime_error(c.blad().komunikat);
                    v.cp852 = c.wartosc();
                    break;
                }
                case 'N': {
                    int d = Srodki[p].dziesietne;
                    // The last branch serves four decimals, the only other count in the layout; a
                    // field with three would need its own.
                    double skala = d == 0 ? 1 : d == 1 ? 10 : d == 2 ? 100 : 10000;
                    // Digits before the decimal point: the width less the decimals and the point
                    // itself. N 14,2 leaves 11, N 6,2 leaves 3, and N 1 keeps its one.
                    int cyfry = Srodki[p].dlugosc - (d > 0 ? d + 1 : 0);
                    double maks = std::min(999999.0, std::pow(10.0, cyfry) - 1);
                    // Worked in whole units of the last decimal, so the value has no more decimals
                    // than the field. For ST_AMORT (p = 20, two decimals) maks is 999; record 1
                    // gives (7919 + 2094580) % 99900 = 4599, that is 45.99.
                    v.liczba = static_cast<double>((i * 7919L + static_cast<long>(p) * 104729L) %
                                                   static_cast<long>(maks * skala)) / skala;
                    break;
                }
                case 'D':
                    // Field 13, DATA_LIK, gets a date in one record of 40 and is otherwise a
                    // default Data. The other dates spread over 9000 days from the start of 2000.
                    v.data = (p == 13 && i % 40) ? Data() : Data::z(1, 1, 2000).plusDni((i * 37 + static_cast<int>(p)) % 9000);
                    v.dataDbf = v.data.dbf();
                    break;
                case 'L': v.logiczna = (i + static_cast<int>(p)) % 3 == 0; break;
                // The memo field UWAGI keeps the defaults; neither append function writes it.
                default: break;
            }
        }
    }
    return w;
}

// Built on the first call and shared by both sides. The append benchmarks call it before their
// loops, so the building is not timed.
const std::vector<std::vector<Wartosc>>& dane() {
    static const auto d = przygotuj();
    return d;
}

// The process number in the name keeps runs at the same time apart. Created on first use; main()
// removes it.
fs::path katalog() {
    static const fs::path k = [] {
        auto p = fs::temp_directory_path() / ("bench-dbf-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return k;
}

// Removing a file that does not exist is no error here, so this also works before the first table
// is made.
void usunTabele(const fs::path& dbf) {
    fs::remove(dbf);
    fs::path memo = dbf;
    fs::remove(memo.replace_extension(".dbt"));
}

template <class T>
T sprawdz(runtime::Wynik<T> w) {
    if (!w) throw std::runtime_error(w.blad().komunikat);
    return std::move(w.wartosc());
}
using bench::sprawdz;

// One Rekord serves all appends. That works because every field except the memo is set again for
// each record, so nothing is carried over from the one before.
void dopiszNasze(const fs::path& sciezka) {
    auto t = sprawdz(dbf::Tabela::utworz(sciezka, Srodki));
    dbf::Rekord r(*t);
    for (const auto& rekord : dane()) {
        // The bound stops before the last field, so UWAGI has to stay last in Srodki; a field
        // placed after it would be skipped instead.
        for (size_t p = 0; p + 1 < Srodki.size(); ++p) {
            const Wartosc& v = rekord[p];
            switch (Srodki[p].typ) {
                case 'C': sprawdz(r.ustawTekst(p, v.utf8)); break;
                case 'N': sprawdz(r.ustawLiczbe(p, v.liczba)); break;
                case 'D': sprawdz(r.ustawDate(p, v.data)); break;
                default: sprawdz(r.ustawLogiczny(p, v.logiczna)); break;
            }
        }
        sprawdz(t->dopisz(r));
    }
}

void dopiszShapelib(const fs::path& sciezka) {
    DBFHandle h = DBFCreateEx(sciezka.c_str(), "LDID/100");
    if (!h) throw std::runtime_error("DBFCreateEx");
    // Native types carry the layout's own letters over, so dates, logicals and the memo are
    // declared as in our table.
    for (const auto& p : Srodki) DBFAddNativeFieldType(h, p.nazwa.c_str(), p.typ, p.dlugosc, p.dziesietne);
    // Shapelib appends a record when the index written to equals the current count, so i has to
    // grow by exactly one per record.
    int i = 0;
    for (const auto& rekord : dane()) {
        for (int p = 0; p + 1 < static_cast<int>(Srodki.size()); ++p) {
            const Wartosc& v = rekord[p];
            switch (Srodki[p].typ) {
                case 'C': DBFWriteStringAttribute(h, i, p, v.cp852.c_str()); break;
                case 'N': DBFWriteDoubleAttribute(h, i, p, v.liczba); break;
                // Its date writer takes the bytes as they are (and only reads them).
                case 'D': DBFWriteAttributeDirectly(h, i, p, const_cast<char*>(v.dataDbf.c_str())); break;
                default: DBFWriteLogicalAttribute(h, i, p, v.logiczna ? 'T' : 'F'); break;
            }
        }
        ++i;
    }
    // Closing writes out the last record and the final header, so it belongs to the timed work.
    DBFClose(h);
}

fs::path plikNaszy() { return katalog() / "NASZ.dbf"; }
fs::path plikShapelib() { return katalog() / "SHAPELIB.dbf"; }

// The tables the read and rewrite benchmarks work on, made once.
void przygotujPliki() {
    // The initialiser runs on the first call, whichever of the four benchmarks makes it. The
    // rewrites change these same files, but only one number per record, never the record count.
    static bool gotowe = [] {
        usunTabele(plikNaszy());
        dopiszNasze(plikNaszy());
        dopiszShapelib(plikShapelib());
        return true;
    }();
    benchmark::DoNotOptimize(gotowe);
}

void dbf_append_ours(benchmark::State& state) {
    dane();
    fs::path sciezka = katalog() / "DOPISYWANIE.dbf";
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration creates its table anew; deleting the previous one is kept out of the
        // time.
        usunTabele(sciezka);
        state.ResumeTiming();
        dopiszNasze(sciezka);
    }
}

void dbf_append_peer(benchmark::State& state) {
    dane();
    fs::path sciezka = katalog() / "DOPISYWANIE_SHP.dbf";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(sciezka);
        state.ResumeTiming();
        dopiszShapelib(sciezka);
    }
}

// Every field is decoded and added to suma, which DoNotOptimize keeps alive, so the compiler
// cannot drop the reads. Opening and closing the table are timed here and for shapelib alike.
void dbf_read_ours(benchmark::State& state) {
    przygotujPliki();
    // Declared outside the loops so that one string serves all text reads.
    std::string t;
    for (auto _ : state) {
        auto tabela = sprawdz(dbf::Tabela::otworz(plikNaszy()));
        dbf::Rekord r(*tabela);
        dbf::CzytnikSekwencyjny czytnik(*tabela);
        double suma = 0;
        // False ends the pass; a read error throws in sprawdz() instead of looking like the end of
        // the table.
        while (sprawdz(czytnik.czytaj(r))) {
            for (size_t p = 0; p < Srodki.size(); ++p) {
                switch (Srodki[p].typ) {
                    case 'C':
                        r.tekst(p, t);
                        suma += static_cast<double>(t.size());
                        break;
                    case 'N': suma += r.liczba(p); break;
                    case 'D': suma += r.data(p).numerDnia(); break;
                    case 'L': suma += r.logiczny(p); break;
                    // Only the block number is taken; no memo text is read.
                    default: suma += r.blokMemo(p); break;
                }
            }
        }
        benchmark::DoNotOptimize(suma);
    }
}

void dbf_read_peer(benchmark::State& state) {
    przygotujPliki();
    for (auto _ : state) {
        DBFHandle h = DBFOpen(plikShapelib().c_str(), "rb");
        if (!h) throw std::runtime_error("DBFOpen");
        double suma = 0;
        int n = DBFGetRecordCount(h);
        for (int i = 0; i < n; ++i) {
            for (int p = 0; p < static_cast<int>(Srodki.size()); ++p) {
                switch (Srodki[p].typ) {
                    case 'N': suma += DBFReadDoubleAttribute(h, i, p); break;
                    case 'L': suma += *DBFReadLogicalAttribute(h, i, p) == 'T'; break;
                    // Dates and the memo are read as text and count by length, while our side adds
                    // day and block numbers, so the two sums are not meant to be equal.
                    default: suma += static_cast<double>(std::char_traits<char>::length(DBFReadStringAttribute(h, i, p)));
                }
            }
        }
        DBFClose(h);
        benchmark::DoNotOptimize(suma);
    }
}

void dbf_rewrite_ours(benchmark::State& state) {
    przygotujPliki();
    for (auto _ : state) {
        auto tabela = sprawdz(dbf::Tabela::otworz(plikNaszy()));
        dbf::Rekord r(*tabela);
        // The pass reads ahead; each record is written back behind it.
        dbf::CzytnikSekwencyjny czytnik(*tabela);
        while (sprawdz(czytnik.czytaj(r))) {
            // Adding 1 makes every pass write a changed value. The numbers start below 999999 and
            // the field has 11 digits before the point, so they keep fitting.
            sprawdz(r.ustawLiczbe(PolePrzepisywane, r.liczba(PolePrzepisywane) + 1));
            // No record number is passed, so r has to be the record czytaj() filled last.
            sprawdz(tabela->zapisz(r));
        }
    }
}

void dbf_rewrite_peer(benchmark::State& state) {
    przygotujPliki();
    for (auto _ : state) {
        DBFHandle h = DBFOpen(plikShapelib().c_str(), "r+b");
        if (!h) throw std::runtime_error("DBFOpen");
        int n = DBFGetRecordCount(h);
        // Shapelib holds one current record: the read loads record i, the write changes it in
        // memory, and moving to the next one writes it out.
        for (int i = 0; i < n; ++i)
            DBFWriteDoubleAttribute(h, i, PolePrzepisywane, DBFReadDoubleAttribute(h, i, PolePrzepisywane) + 1);
        // The last changed record reaches the file only here.
        DBFClose(h);
    }
}

// Real time is used because waiting for the disk would not show in processor time. By default
// benchmarks run in the order registered, so the reads come before the rewrites.
BENCHMARK(dbf_append_ours)->Name("dbf_append/ours")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(dbf_append_peer)->Name("dbf_append/peer_shapelib")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(dbf_read_ours)->Name("dbf_read/ours")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(dbf_read_peer)->Name("dbf_read/peer_shapelib")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
// Five passes over the same file raise each WART_INWEN by 5 in all.
BENCHMARK(dbf_rewrite_ours)->Name("dbf_rewrite/ours")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(dbf_rewrite_peer)->Name("dbf_rewrite/peer_shapelib")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // The error code keeps a failed clean-up from throwing after the results are out. If no
    // benchmark ran, katalog() creates the directory here just before it is removed.
    fs::remove_all(katalog(), ec);
    return 0;
}

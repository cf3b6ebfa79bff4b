/*
 * Keeps a DBF table file open: checks or creates its header, finds fields by name, reads and
 * writes records by number, and maintains the header's count, date and change counter. Appends put
 * the record data down first and the count after it, so an interrupted one leaves uncounted bytes.
 * Appended records may wait in daneZaleglych_, already included in liczba_; operations that need
 * the file to match that count write them out first. With a lock set, header changes go through
 * wSekcji, which re-reads the header under the lock, and PartiaDopisow holds that section for a
 * whole run of appends.
 */
#include "suite/dbf/Tabela.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "suite/dbf/PlikPosix.h"
#include "suite/dbf/Rekord.h"

namespace dbf {

using runtime::Blad;
using runtime::Status;
using runtime::Wynik;

namespace {

constexpr unsigned char Wersja = 0x03;
constexpr unsigned char WersjaZMemo = 0x83;
constexpr char KoniecNaglowka = 0x0D;
constexpr char KoniecPliku = 0x1A;
constexpr size_t Deskryptor = 32;
// Header bytes we keep up to date: 1-3 date, 4-7 record count, 16-19 change counter.
constexpr size_t BajtDaty = 1;
constexpr size_t BajtLiczby = 4;
constexpr size_t BajtLicznika = 16;
constexpr size_t BajtJezyka = 29;

// Assembled byte by byte, so the host's byte order and alignment do not matter: 2C 01 00 00 reads
// as 300. The top byte is widened first because 0x80 or more shifted by 24 does not fit an int.
uint32_t czytajU32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
}
uint16_t czytajU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void zapiszU32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void zapiszU16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

// Field and file names: letters of ASCII only, so no locale is asked (this runs on every field read by
// name).
bool rowneBezWielkosci(std::string_view a, std::string_view b) {
    auto duza = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return x == y || duza(x) == duza(y); });
}

// 0 stands for a type without a fixed width, such as C or N, whose width comes from the structure.
int stalaDlugosc(char typ) {
    switch (typ) {
        case 'D': return 8;
        case 'L': return 1;
        case 'M': return 10;
        default: return 0;
    }
}

// Checks a structure given for a new table; names go upper case, D, L and M get their widths.
Status sprawdzStrukture(std::vector<Pole>& pola) {
    if (pola.empty()) return Blad{"Struktura tabeli nie ma żadnego pola"};
    // The header length is a 16-bit number covering 32 fixed bytes, the descriptors and the
    // closing 0x0D, so (65535 - 33) / 32 = 2046 fields fit.
    if (pola.size() > (0xFFFF - 33) / Deskryptor) return Blad{"Struktura tabeli ma za dużo pól"};
    // Byte 0 of a record is the deletion mark, so the first field starts at 1. With C(10) and D
    // the positions are 1 and 11 and the record takes 19 bytes.
    size_t dlugosc = 1;
    for (size_t i = 0; i < pola.size(); ++i) {
        Pole& p = pola[i];
        bool nazwaDobra = !p.nazwa.empty() && p.nazwa.size() <= 10 &&
                          std::isalpha(static_cast<unsigned char>(p.nazwa[0]));
        // The name is folded to upper case while it is checked, so the duplicate test below can
        // compare exact strings and still catch "Kod" after "KOD".
        for (char& c : p.nazwa) {
            auto u = static_cast<unsigned char>(c);
            if (u >= 0x80 || !(std::isalnum(u) || c == '_')) nazwaDobra = false;
            c = static_cast<char>(std::toupper(u));
        }
        if (!nazwaDobra) return Blad{"Niedozwolona nazwa pola \"" + p.nazwa + "\""};
        for (size_t j = 0; j < i; ++j)
            if (pola[j].nazwa == p.nazwa) return Blad{"Pole " + p.nazwa + " występuje dwa razy"};
        std::string opis = "Pole " + p.nazwa + ": ";
        switch (p.typ) {
            case 'C':
                if (p.dlugosc < 1 || p.dlugosc > 254) return Blad{opis + "długość tekstu musi być od 1 do 254"};
                if (p.dziesietne != 0) return Blad{opis + "tekst nie ma miejsc dziesiętnych"};
                break;
            case 'N':
                if (p.dlugosc < 1 || p.dlugosc > 20) return Blad{opis + "długość liczby musi być od 1 do 20"};
                // A fraction needs a digit and the point in front of it: N(5,3) holds 0.000, while
                // N(4,3) is refused.
                if (p.dziesietne < 0 || p.dziesietne > 15 || (p.dziesietne > 0 && p.dziesietne > p.dlugosc - 2))
                    return Blad{opis + "za dużo miejsc dziesiętnych na tę długość"};
                break;
            case 'D':
            case 'L':
            case 'M':
                // Width 0 means not given. The fixed width passes too, which matters because
                // utworz by path checks the structure and the overload it calls checks the same,
                // already completed one again.
                if (p.dlugosc != 0 && p.dlugosc != stalaDlugosc(p.typ))
                    return Blad{opis + "długość pola typu " + p.typ + " jest stała (" +
                                std::to_string(stalaDlugosc(p.typ)) + ")"};
                if (p.dziesietne != 0) return Blad{opis + "pole typu " + p.typ + " nie ma miejsc dziesiętnych"};
                p.dlugosc = stalaDlugosc(p.typ);
                break;
            default: return Blad{opis + "nieznany typ pola '" + std::string(1, p.typ) + "'"};
        }
        p.pozycja = static_cast<uint32_t>(dlugosc);
        dlugosc += static_cast<size_t>(p.dlugosc);
    }
    if (dlugosc > 0xFFFF) return Blad{"Rekord tabeli byłby dłuższy niż 65535 bajtów"};
    return runtime::Sukces();
}

void ustawDateNaglowka(unsigned char* naglowek, runtime::Data dzis) {
    // The year is stored as an offset from 1900 in one byte, so 2021 becomes 121.
    naglowek[BajtDaty] = static_cast<unsigned char>(dzis.rok() - 1900);
    naglowek[BajtDaty + 1] = static_cast<unsigned char>(dzis.miesiac());
    naglowek[BajtDaty + 2] = static_cast<unsigned char>(dzis.dzien());
}

// Language bytes of code page 852 (writers choose among them); 0 states none, as the oldest writers do.
bool jezykCp852(unsigned char bajt) {
    switch (bajt) {
        case 0x00:
        case 0x1F:
        case 0x22:
        case 0x23:
        case 0x40:
        case Tabela::JezykCp852: return true;
        default: return false;
    }
}

std::string brakRekordow(uint32_t liczba) {
    return "plik nie mieści " + std::to_string(liczba) + " rekordów, które liczy jego nagłówek";
}

bool maPolaMemo(const std::vector<Pole>& pola) {
    return std::any_of(pola.begin(), pola.end(), [](const Pole& p) { return p.typ == 'M'; });
}

// The memo file beside a data file, found without regard to the case of its name.
Wynik<std::filesystem::path> znajdzMemo(const std::filesystem::path& plikDbf) {
    // For DANE.DBF the name sought is DANE.dbt, which both DANE.DBT and dane.dbt match.
    std::string szukana = plikDbf.stem().string() + ".dbt";
    std::filesystem::path katalog = plikDbf.parent_path();
    std::error_code ec;
    std::vector<std::filesystem::path> znalezione;
    for (const auto& wpis : std::filesystem::directory_iterator(katalog.empty() ? "." : katalog, ec))
        if (rowneBezWielkosci(wpis.path().filename().string(), szukana)) znalezione.push_back(wpis.path());
    if (ec) return Blad{"Nie można przeczytać katalogu " + katalog.string() + ": " + ec.message()};
    if (znalezione.empty())
        return Blad{"Brak pliku memo " + (katalog / szukana).string() + " tabeli " + plikDbf.string()};
    // A case-sensitive file system can hold several matching names. Picking one could join the
    // records' block numbers to the wrong texts, so the table is refused.
    if (znalezione.size() > 1)
        return Blad{"Tabela " + plikDbf.string() + " ma dwa pliki memo: " + znalezione[0].string() + " i " +
                    znalezione[1].string()};
    return znalezione[0];
}

// A file that may not be written (a past year on a read-only share) opens for reading only; tylkoOdczyt
// tells which way it opened.
Wynik<std::unique_ptr<Plik>> otworzPlik(const std::filesystem::path& sciezka, bool& tylkoOdczyt) {
    tylkoOdczyt = false;
    auto plik = PlikPosix::otworz(sciezka, true);
    if (plik) return plik;
    // The fallback is only for missing write permission or a read-only file system. If write
    // access exists, or faccessat fails for another reason such as a missing file, the first error
    // stands. AT_EACCESS asks about the effective user, by whom open is judged too.
    if (::faccessat(AT_FDCWD, sciezka.c_str(), W_OK, AT_EACCESS) == 0 || (errno != EACCES && errno != EROFS))
        return plik;
    auto doOdczytu = PlikPosix::otworz(sciezka, false);
    // When reading fails as well, the caller gets the error of the first, read-write attempt.
    if (!doOdczytu) return plik;
    tylkoOdczyt = true;
    return doOdczytu;
}

}  // namespace

Tabela::Tabela(std::unique_ptr<Plik> dbf, std::unique_ptr<PlikMemo> memo, std::string nazwa, std::vector<Pole> pola,
               std::array<unsigned char, 32> naglowek)
    : dbf_(std::move(dbf)), memo_(std::move(memo)), nazwa_(std::move(nazwa)), pola_(std::move(pola)),
      naglowek_(naglowek) {
    liczba_ = czytajU32(&naglowek_[BajtLiczby]);
    dlugoscNaglowka_ = czytajU16(&naglowek_[8]);
    dlugoscRekordu_ = czytajU16(&naglowek_[10]);
    licznik_ = czytajU32(&naglowek_[BajtLicznika]);
    // A hash table with open addressing, its size a power of two and at least twice the field
    // count: 5 fields give 16 slots. The free slots end every probe, and the size lets a mask
    // stand in for the modulo.
    size_t rozmiar = 4;
    while (rozmiar < 2 * pola_.size()) rozmiar *= 2;
    nazwyPol_.assign(rozmiar, {});
    for (size_t i = 0; i < pola_.size(); ++i) {
        auto n = spakuj(pola_[i].nazwa);
        if (!n) continue;  // never: names are at most 10 characters
        // A slot holds the field's index plus one, so 0 marks a free slot. On a collision the next
        // slot is tried, wrapping round at the end.
        size_t h = rozrzut(*n) & (rozmiar - 1);
        while (nazwyPol_[h].second != 0) h = (h + 1) & (rozmiar - 1);
        nazwyPol_[h] = {*n, static_cast<uint32_t>(i + 1)};
    }
    // The space in byte 0 means not deleted, and C, D and M fields stay blank; only L and N need a
    // value below.
    pustyRekord_.assign(dlugoscRekordu_, ' ');
    for (const Pole& p : pola_) {
        char* miejsce = pustyRekord_.data() + p.pozycja;
        if (p.typ == 'L') *miejsce = 'F';
        if (p.typ == 'N') {
            // "0" or "0.00", right-aligned; a field too narrow for "0.0" (N(2,1) of other writers) gets "0".
            const bool zUlamkiem = p.dziesietne > 0 && p.dziesietne + 2 <= p.dlugosc;
            // In N(8,2) the zero takes 4 characters, "0.00", starting at offset 4 of the field;
            // the spaces before it stay.
            int zero = zUlamkiem ? p.dziesietne + 2 : 1;
            char* z = miejsce + p.dlugosc - zero;
            z[0] = '0';
            if (zUlamkiem) {
                z[1] = '.';
                std::memset(z + 2, '0', static_cast<size_t>(p.dziesietne));
            }
        }
    }
}

// Waiting appends and a postponed header update reach the file here at the latest; a destructor
// has no way to return the status.
Tabela::~Tabela() { zapiszNaglowekZalegly(); }

Status Tabela::zapiszNaglowekZalegly() {
    // Writing out waiting appends also writes the whole header and clears zalegly_, so the update
    // below runs only when that has not already covered it.
    if (auto s = wypiszZaleglyDopis(); !s) return s;
    if (!zalegly_) return runtime::Sukces();
    // Cleared before the attempt, so a failed write is reported once and not repeated by the
    // destructor.
    zalegly_ = false;
    return wSekcji([&] { return zapiszNaglowek(false); });
}

Blad Tabela::blad(const std::string& co) const { return Blad{"Plik " + nazwa_ + " jest uszkodzony: " + co}; }

Status Tabela::doZapisu() const {
    // tylkoDoOdczytu_ names the file, data or memo, that opened for reading only; while it is
    // empty, writes pass. One such file stops changes to the whole table.
    if (tylkoDoOdczytu_.empty()) return runtime::Sukces();
    return Blad{"Plik " + tylkoDoOdczytu_ + " jest tylko do odczytu: zmiany w tabeli nie zostały zapisane"};
}

Wynik<std::unique_ptr<Tabela>> Tabela::utworz(const std::filesystem::path& plikDbf, std::vector<Pole> struktura) {
    // Checked before any file is created, so a bad structure leaves nothing on the disk.
    if (auto s = sprawdzStrukture(struktura); !s) return Blad{"Tabela " + plikDbf.string() + ": " + s.blad().komunikat};
    auto dbf = PlikPosix::utworz(plikDbf);
    if (!dbf) return dbf.blad();
    std::unique_ptr<Plik> memo;
    if (maPolaMemo(struktura)) {
        std::filesystem::path plikMemo = plikDbf;
        plikMemo.replace_extension(plikDbf.extension() == ".DBF" ? ".DBT" : ".dbt");
        auto m = PlikPosix::utworz(plikMemo);
        if (!m) {
            // The data file has just been created and is useless without its memo file, so it is
            // removed. The caller gets the memo error whatever remove reports.
            std::error_code ec;
            std::filesystem::remove(plikDbf, ec);
            return m.blad();
        }
        memo = std::move(m.wartosc());
    }
    return utworz(std::move(dbf.wartosc()), std::move(memo), std::move(struktura), plikDbf.string());
}

Wynik<std::unique_ptr<Tabela>> Tabela::utworz(std::unique_ptr<Plik> dbf, std::unique_ptr<Plik> memo,
                                              std::vector<Pole> struktura, std::string nazwa) {
    if (auto s = sprawdzStrukture(struktura); !s) return Blad{"Tabela " + nazwa + ": " + s.blad().komunikat};
    bool zMemo = maPolaMemo(struktura);
    if (zMemo != (memo != nullptr)) throw std::logic_error("Tabela::utworz: plik memo wtedy i tylko wtedy, gdy są pola M");
    std::unique_ptr<PlikMemo> plikMemo;
    if (zMemo) {
        auto m = PlikMemo::utworz(std::move(memo), nazwa);
        if (!m) return m.blad();
        plikMemo = std::move(m.wartosc());
    }
    // Two fields give 32 + 64 + 1 = 97 bytes. The buffer has one byte more, for the end mark that
    // directly follows the header of a table without records.
    size_t dlugoscNaglowka = 32 + Deskryptor * struktura.size() + 1;
    std::string bajty(dlugoscNaglowka + 1, '\0');
    auto* n = reinterpret_cast<unsigned char*>(bajty.data());
    n[0] = zMemo ? WersjaZMemo : Wersja;
    ustawDateNaglowka(n, runtime::Data::dzis());
    zapiszU16(n + 8, static_cast<uint16_t>(dlugoscNaglowka));
    const Pole& ostatnie = struktura.back();
    // Fields follow one another without gaps, so the end of the last one is the record length,
    // deletion mark included.
    zapiszU16(n + 10, static_cast<uint16_t>(ostatnie.pozycja + static_cast<uint32_t>(ostatnie.dlugosc)));
    n[BajtJezyka] = JezykCp852;
    for (size_t i = 0; i < struktura.size(); ++i) {
        unsigned char* d = n + 32 + Deskryptor * i;
        const Pole& p = struktura[i];
        // A name of at most 10 characters goes into an 11-byte slot of a zeroed buffer, so a NUL
        // always follows it; wczytaj relies on finding one.
        std::memcpy(d, p.nazwa.data(), p.nazwa.size());
        d[11] = static_cast<unsigned char>(p.typ);
        d[16] = static_cast<unsigned char>(p.dlugosc);
        d[17] = static_cast<unsigned char>(p.dziesietne);
    }
    bajty[dlugoscNaglowka - 1] = KoniecNaglowka;
    bajty[dlugoscNaglowka] = KoniecPliku;
    if (auto s = dbf->zapisz(0, bajty.data(), bajty.size()); !s) return s.blad();
    // The constructor takes the count, lengths and counter from these 32 bytes, so a new table
    // starts from the same state as one read back from disk.
    std::array<unsigned char, 32> naglowek;
    std::memcpy(naglowek.data(), n, naglowek.size());
    return std::unique_ptr<Tabela>(
        new Tabela(std::move(dbf), std::move(plikMemo), std::move(nazwa), std::move(struktura), naglowek));
}

Wynik<std::unique_ptr<Tabela>> Tabela::otworz(const std::filesystem::path& plikDbf) {
    bool tylkoOdczyt = false;
    auto dbf = otworzPlik(plikDbf, tylkoOdczyt);
    if (!dbf) return dbf.blad();
    // The path is passed so that wczytaj can look for the memo file beside the data file. The
    // other overload passes null and must supply the memo file itself when there are M fields.
    auto t = wczytaj(std::move(dbf.wartosc()), nullptr, plikDbf.string(), &plikDbf);
    if (t && tylkoOdczyt) t.wartosc()->tylkoDoOdczytu_ = plikDbf.string();
    return t;
}

Wynik<std::unique_ptr<Tabela>> Tabela::otworz(std::unique_ptr<Plik> dbf, std::unique_ptr<Plik> memo, std::string nazwa) {
    return wczytaj(std::move(dbf), std::move(memo), std::move(nazwa), nullptr);
}

// Reads and checks the header and the field descriptors; the memo file is opened (found beside the
// data file when none is given) only for a structure with memo fields.
Wynik<std::unique_ptr<Tabela>> Tabela::wczytaj(std::unique_ptr<Plik> dbf, std::unique_ptr<Plik> memo,
                                               std::string nazwa, const std::filesystem::path* sciezka) {
    auto uszkodzony = [&](const std::string& co) { return Blad{"Plik " + nazwa + " jest uszkodzony: " + co}; };
    // The header before the size: another process appends the record before its count, so a
    // count read first never exceeds the size read after it.
    std::array<unsigned char, 32> naglowek{};
    auto n = dbf->czytaj(0, naglowek.data(), naglowek.size());
    if (!n) return n.blad();
    if (n.wartosc() < naglowek.size()) return uszkodzony("plik jest krótszy niż nagłówek");
    if (naglowek[0] != Wersja && naglowek[0] != WersjaZMemo)
        return uszkodzony("nieznany rodzaj pliku (pierwszy bajt " + std::to_string(naglowek[0]) + ")");
    if (!jezykCp852(naglowek[BajtJezyka]))
        return Blad{"Plik " + nazwa + " jest zapisany w nieobsługiwanej stronie kodowej (bajt języka " +
                    std::to_string(naglowek[BajtJezyka]) + ")"};
    uint32_t liczba = czytajU32(&naglowek[BajtLiczby]);
    uint16_t dlugoscNaglowka = czytajU16(&naglowek[8]);
    uint16_t dlugoscRekordu = czytajU16(&naglowek[10]);
    // The smallest header holds one descriptor and its end mark: 32 + 32 + 1 = 65 bytes. The check
    // also keeps the subtraction below from going negative.
    if (dlugoscNaglowka < 32 + Deskryptor + 1)
        return uszkodzony("długość nagłówka " + std::to_string(dlugoscNaglowka) + " jest za mała");
    std::string opisy(dlugoscNaglowka - 32, '\0');
    n = dbf->czytaj(32, opisy.data(), opisy.size());
    if (!n) return n.blad();
    if (n.wartosc() < opisy.size()) return uszkodzony("plik jest krótszy niż nagłówek");

    std::vector<Pole> pola;
    size_t pozycja = 1;
    size_t i = 0;
    for (;; i += Deskryptor) {
        if (i >= opisy.size()) return uszkodzony("brak końca opisu pól w długości nagłówka");
        // Bytes between this mark and the declared header length are accepted and ignored.
        if (opisy[i] == KoniecNaglowka) break;
        // A descriptor must leave at least one byte after it for the end mark. A 97-byte header
        // gives 65 bytes here: descriptors at 0 and 32 pass, and the mark is expected at 64.
        if (i + Deskryptor > opisy.size() - 1) return uszkodzony("opisy pól nie mieszczą się w długości nagłówka");
        const auto* d = reinterpret_cast<const unsigned char*>(opisy.data() + i);
        Pole p;
        size_t dl = 0;
        while (dl < 11 && d[dl] != 0) ++dl;
        p.nazwa.assign(reinterpret_cast<const char*>(d), dl);
        bool nazwaDobra = dl >= 1 && dl <= 10;
        // Bytes from 0x80 up fail one of the two tests whether char is signed or not.
        for (char c : p.nazwa)
            if (c <= 0x20 || c > 0x7E) nazwaDobra = false;
        std::string ktore = "pole nr " + std::to_string(pola.size() + 1);
        if (!nazwaDobra) return uszkodzony(ktore + " ma niedozwoloną nazwę");
        for (const Pole& q : pola)
            if (rowneBezWielkosci(q.nazwa, p.nazwa)) return uszkodzony("pole " + p.nazwa + " występuje dwa razy");
        p.typ = static_cast<char>(d[11]);
        p.dlugosc = d[16];
        p.dziesietne = d[17];
        bool dobre;
        switch (p.typ) {
            case 'C': dobre = p.dlugosc >= 1; break;
            // Looser than sprawdzStrukture: an N(2,1) written by another program opens, although
            // utworz would refuse to create it.
            case 'N': dobre = p.dlugosc >= 1 && p.dlugosc <= 20 && p.dziesietne < p.dlugosc; break;
            case 'D':
            case 'L':
            case 'M': dobre = p.dlugosc == stalaDlugosc(p.typ); break;
            default: return uszkodzony("pole " + p.nazwa + " ma nieznany typ");
        }
        if (!dobre) return uszkodzony("pole " + p.nazwa + " ma niedozwoloną długość");
        // The decimals byte has no meaning for the other types, so whatever the file holds there
        // is dropped.
        if (p.typ != 'N') p.dziesietne = 0;
        p.pozycja = static_cast<uint32_t>(pozycja);
        pozycja += static_cast<size_t>(p.dlugosc);
        pola.push_back(std::move(p));
    }
    if (pola.empty()) return uszkodzony("tabela nie ma pól");
    // The declared record length must equal 1 plus all field widths; otherwise the positions
    // worked out above would point at the wrong bytes.
    if (pozycja != dlugoscRekordu)
        return uszkodzony("długość rekordu " + std::to_string(dlugoscRekordu) + " nie zgadza się z polami (" +
                          std::to_string(pozycja) + ")");
    auto rozmiar = dbf->rozmiar();
    if (!rozmiar) return rozmiar.blad();
    // Only a file that is too short is refused. Extra bytes are normal: the end mark, or records
    // whose append stopped before the count was written. The product needs 64 bits: 100000 records
    // of 50000 bytes already exceed 32.
    if (rozmiar.wartosc() < dlugoscNaglowka + uint64_t{liczba} * dlugoscRekordu)
        return uszkodzony(brakRekordow(liczba));

    std::unique_ptr<PlikMemo> plikMemo;
    bool memoTylkoOdczyt = false;
    std::string nazwaMemo;
    if (maPolaMemo(pola)) {
        nazwaMemo = nazwa;
        if (!memo) {
            if (!sciezka) return Blad{"Brak pliku memo tabeli " + nazwa};
            // Inside this block plikMemo is the path found on disk and hides the outer pointer of
            // the same name, which is set only after the block.
            auto plikMemo = znajdzMemo(*sciezka);
            if (!plikMemo) return plikMemo.blad();
            auto m = otworzPlik(plikMemo.wartosc(), memoTylkoOdczyt);
            if (!m) return m.blad();
            memo = std::move(m.wartosc());
            nazwaMemo = plikMemo.wartosc().string();
        }
        auto m = PlikMemo::otworz(std::move(memo), nazwaMemo);
        if (!m) return m.blad();
        plikMemo = std::move(m.wartosc());
    }
    std::unique_ptr<Tabela> t(new Tabela(std::move(dbf), std::move(plikMemo), std::move(nazwa), std::move(pola), naglowek));
    if (memoTylkoOdczyt) t->tylkoDoOdczytu_ = nazwaMemo;
    return t;
}

size_t Tabela::rozrzut(const NazwaPola& n) {
    // The lowest bits of a product depend only on the lowest bits of its factors. The upper half
    // is returned because callers mask the low bits of the result, and more of the name has been
    // mixed into these.
    uint64_t h = (n.a ^ (n.b * 0x9E3779B97F4A7C15ull)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 32);
}

std::optional<Tabela::NazwaPola> Tabela::spakuj(std::string_view nazwa) {
    if (nazwa.size() > 16) return std::nullopt;
    // Zero padding gives names of different lengths different words, and folding to upper case
    // makes "kod" and "KOD" equal, so one comparison of two integers replaces a text comparison.
    unsigned char bajty[16] = {};
    for (size_t i = 0; i < nazwa.size(); ++i) {
        char c = nazwa[i];
        bajty[i] = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    NazwaPola n;
    std::memcpy(&n.a, bajty, 8);
    std::memcpy(&n.b, bajty + 8, 8);
    return n;
}

std::optional<size_t> Tabela::indeksPola(std::string_view nazwa) const {
    auto n = spakuj(nazwa);
    // A name with a NUL would pack like a shorter one.
    if (!n || nazwa.find('\0') != std::string_view::npos) return std::nullopt;
    const size_t maska = nazwyPol_.size() - 1;
    // The probe follows the same path as the constructor's insertion, so the first free slot
    // proves that the name is absent.
    for (size_t h = rozrzut(*n) & maska; nazwyPol_[h].second != 0; h = (h + 1) & maska)
        if (nazwyPol_[h].first == *n) return nazwyPol_[h].second - 1;
    return std::nullopt;
}

runtime::Data Tabela::dataAktualizacji() const {
    // Years since 1900 (121 is 2021); some writers store the year of the century alone (21).
    const int rok = naglowek_[BajtDaty];
    // A year byte from 80 up counts from 1900 and a smaller one from 2000: 99 is 1999 and 5 is
    // 2005.
    return runtime::Data::z(naglowek_[BajtDaty + 2], naglowek_[BajtDaty + 1], rok < 80 ? 2000 + rok : 1900 + rok);
}

Status Tabela::czytajNaglowek() {
    // The count in the file replaces liczba_ here, so appends waiting in memory must have been
    // written out before the call.
    std::array<unsigned char, 32> n;
    auto ile = dbf_->czytaj(0, n.data(), n.size());
    if (!ile) return ile.blad();
    // Field positions and record offsets were derived from these two lengths on opening, so a
    // header with other lengths cannot be used through this object.
    if (ile.wartosc() < n.size() || czytajU16(&n[8]) != dlugoscNaglowka_ || czytajU16(&n[10]) != dlugoscRekordu_)
        return blad("nagłówek zmienił się pod otwartą tabelą");
    uint32_t liczba = czytajU32(&n[BajtLiczby]);
    auto rozmiar = dbf_->rozmiar();
    if (!rozmiar) return rozmiar.blad();
    if (rozmiar.wartosc() < dlugoscNaglowka_ + uint64_t{liczba} * dlugoscRekordu_)
        return blad(brakRekordow(liczba));
    uint32_t licznik = czytajU32(&n[BajtLicznika]);
    // Each zapiszNaglowek raises the counter, so a different value means that someone else changed
    // the file. The read-ahead block may be stale and is dropped. obcaZmiana_ stays set until
    // odswiez, because licznik_ itself catches up here.
    if (licznik != licznik_) {
        obcaZmiana_ = true;
        blokIle_ = 0;
    }
    naglowek_ = n;
    liczba_ = liczba;
    licznik_ = licznik;
    return runtime::Sukces();
}

Wynik<bool> Tabela::zmienionaPrzezInnych() {
    // This raises the counter in the file and in licznik_ together, so the table's own appends do
    // not look like a foreign change below.
    if (auto s = wypiszZaleglyDopis(); !s) return s.blad();
    unsigned char b[4];
    auto ile = dbf_->czytaj(BajtLicznika, b, sizeof b);
    if (!ile) return ile.blad();
    if (ile.wartosc() < sizeof b) return blad("plik jest krótszy niż nagłówek");
    // obcaZmiana_ covers a change already met inside a locked section: czytajNaglowek took over
    // the new counter then, and the comparison alone would find no difference.
    return obcaZmiana_ || czytajU32(b) != licznik_;
}

Status Tabela::odswiez() {
    if (auto s = wypiszZaleglyDopis(); !s) return s;
    if (auto s = czytajNaglowek(); !s) return s;
    obcaZmiana_ = false;
    return runtime::Sukces();
}

template <class F>
Status Tabela::wSekcji(F&& zmiana) {
    if (!blokada_ || wPartii_) return zmiana();  // a batch holds the section already
    if (auto s = blokada_->zablokuj(); !s) return s;
    // Until the lock is held, the count in memory may be out of date. Reading the header here
    // makes zmiana build on the current one, for example when dopisz numbers a new record. If the
    // read fails, zmiana does not run but the lock is still released.
    Status s = czytajNaglowek();
    if (s) s = zmiana();
    blokada_->odblokuj();
    return s;
}

void Tabela::ustawLiczbe(uint32_t liczba) {
    // liczba_ and its bytes in naglowek_ must agree, because zapiszNaglowek sends those bytes.
    // Callers set the new count first and put the old one back when the write fails.
    liczba_ = liczba;
    zapiszU32(&naglowek_[BajtLiczby], liczba);
}

Status Tabela::zapiszNaglowek(bool zLiczba) {
    unsigned char data[3];
    std::memcpy(data, &naglowek_[BajtDaty], sizeof data);
    // The day's bytes worked out once a day, not on every change.
    const runtime::Data dzis = runtime::Data::dzis();
    if (dzis != dzienDaty_ || dzis.pusta()) {
        ustawDateNaglowka(naglowek_.data(), dzis);
        std::memcpy(bajtyDaty_, &naglowek_[BajtDaty], sizeof bajtyDaty_);
        dzienDaty_ = dzis;
    } else {
        std::memcpy(&naglowek_[BajtDaty], bajtyDaty_, sizeof bajtyDaty_);
    }
    // Other processes notice a change by this counter. It may wrap round, since it is only
    // compared for being different.
    ++licznik_;
    zapiszU32(&naglowek_[BajtLicznika], licznik_);
    // One write covers bytes 1 to 19: the date, the count, the two lengths and the counter.
    if (zLiczba)
        return dbf_->zapisz(BajtDaty, &naglowek_[BajtDaty], BajtLicznika + 4 - BajtDaty);
    // Without the count: another process's appends must not be counted away.
    if (std::memcmp(data, &naglowek_[BajtDaty], sizeof data) != 0)
        if (auto s = dbf_->zapisz(BajtDaty, &naglowek_[BajtDaty], sizeof data); !s) return s;
    return dbf_->zapisz(BajtLicznika, &naglowek_[BajtLicznika], 4);
}

Status Tabela::czytaj(uint32_t numer, Rekord& rekord) const {
    if (numer == 0 || numer > liczba_)
        return Blad{"Tabela " + nazwa_ + " nie ma rekordu nr " + std::to_string(numer)};
    // A waiting append exists only in memory, so it has to be looked for before the file is read.
    if (zalegly(numer)) {
        std::memcpy(rekord.dane_.data(), daneZaleglych_.data() + miejsceZaleglego(numer), dlugoscRekordu_);
        rekord.numer_ = numer;
        return runtime::Sukces();
    }
    if (blokami_) {
        // Read-ahead starts only when a number directly follows the last one read: reading 7 and
        // then 8 loads a block from 8 on. A jump outside the block costs the read of a single
        // record.
        const bool poKolei = ostatniCzytany_ != 0 && numer == ostatniCzytany_ + 1;
        ostatniCzytany_ = numer;
        if (!wBloku(numer) && poKolei) {
            // A block is about 64 KiB, so 100-byte records come 655 at a time, cut to those
            // already in the file.
            const uint32_t ile = static_cast<uint32_t>(std::min<uint64_t>(
                std::max<size_t>((1u << 16) / dlugoscRekordu_, 1), liczbaRekordowWPliku() - numer + 1));
            blok_.resize(size_t{ile} * dlugoscRekordu_);
            // The buffer is being reused, so a failed read must not leave the old block marked as
            // loaded.
            blokIle_ = 0;
            auto n = dbf_->czytaj(pozycjaRekordu(numer), blok_.data(), blok_.size());
            if (!n) return n.blad();
            blokOd_ = numer;
            // Only whole records count. If not even the wanted one arrived whole, the test below
            // fails and the single read after it reports the short record.
            blokIle_ = static_cast<uint32_t>(n.wartosc() / dlugoscRekordu_);
        }
        if (wBloku(numer)) {
            std::memcpy(rekord.dane_.data(), wBlokuDane(numer), dlugoscRekordu_);
            rekord.numer_ = numer;
            return runtime::Sukces();
        }
    }
    auto n = dbf_->czytaj(pozycjaRekordu(numer), rekord.dane_.data(), dlugoscRekordu_);
    if (!n) return n.blad();
    if (n.wartosc() < dlugoscRekordu_) return blad("rekord nr " + std::to_string(numer) + " jest niepełny");
    rekord.numer_ = numer;
    return runtime::Sukces();
}

Status Tabela::zapisz(const Rekord& rekord) {
    if (auto s = sprawdzNumer(rekord); !s) return s;
    if (auto s = doZapisu(); !s) return s;
    if (zalegly(rekord.numer_)) {
        // An append still waiting: it reaches the file once, as it stands then.
        std::memcpy(daneZaleglych_.data() + miejsceZaleglego(rekord.numer_), rekord.dane_.data(), dlugoscRekordu_);
        // Without grouping, the first save of an appended record sends it to the file, so
        // appending a record and then filling it costs one write of its data.
        return grupuj_ ? runtime::Sukces() : wypiszZaleglyDopis();
    }
    if (auto s = dbf_->zapisz(pozycjaRekordu(rekord.numer_), rekord.dane_.data(), dlugoscRekordu_); !s) {
        // After a failed write the bytes in the file are uncertain, so the block is dropped and
        // later reads go back to the file.
        blokIle_ = 0;
        return s;
    }
    if (wBloku(rekord.numer_)) std::memcpy(wBlokuDane(rekord.numer_), rekord.dane_.data(), dlugoscRekordu_);
    // The record itself is already in the file. Only the date and counter wait, for
    // zapiszNaglowekZalegly or for an append, which writes the full header.
    if (odroczony_) {
        zalegly_ = true;
        return runtime::Sukces();
    }
    return wSekcji([&] { return zapiszNaglowek(false); });
}

Status Tabela::dopisz(Rekord& rekord) {
    if (rekord.tabela_ != this) throw std::logic_error("Tabela: rekord innej tabeli");
    if (wPartii_) throw std::logic_error("Tabela: dopisanie poza trwającą partią dopisów");
    if (auto s = doZapisu(); !s) return s;
    if (auto s = wypiszZaleglyDopis(); !s) return s;
    return wSekcji([&]() -> Status {
        uint32_t numer = liczba_ + 1;
        // A count of 4294967295 wraps to 0 here, the number reserved for the empty record.
        if (numer == 0) return Blad{"Tabela " + nazwa_ + " ma już najwięcej rekordów, ile może"};
        // The record with the end mark after it, then the count: a crash between the two leaves a file
        // longer than its count, which opens as it was before the append.
        std::string& bufor = rekord.dane_;
        // The mark is attached to the record's own buffer so that both go out in one write. It
        // comes off before any return, because the buffer must keep the record's length.
        bufor.push_back(KoniecPliku);
        Status s = dbf_->zapisz(pozycjaRekordu(numer), bufor.data(), bufor.size());
        bufor.pop_back();
        if (!s) return s;
        ustawLiczbe(numer);
        if (s = zapiszNaglowek(true); !s) {
            ustawLiczbe(numer - 1);
            return s;
        }
        rekord.numer_ = numer;
        // The header just written has a new date and counter, so a postponed update has nothing
        // left to add.
        zalegly_ = false;
        return runtime::Sukces();
    });
}

Status Tabela::dopiszOdlozony(Rekord& rekord) {
    // With a lock, a record's number must come from the count read under it, so nothing may wait
    // in memory. During a batch, dopisz throws.
    if (blokada_ || wPartii_) return dopisz(rekord);
    if (rekord.tabela_ != this) throw std::logic_error("Tabela: rekord innej tabeli");
    if (auto s = doZapisu(); !s) return s;
    // Without grouping at most one append waits: the previous one goes out before the next is
    // taken. With grouping they gather up to about 64 KiB.
    if (!grupuj_ || daneZaleglych_.size() >= (1u << 16))
        if (auto s = wypiszZaleglyDopis(); !s) return s;
    const uint32_t numer = liczba_ + 1;
    if (numer == 0) return Blad{"Tabela " + nazwa_ + " ma już najwięcej rekordów, ile może"};
    daneZaleglych_.append(rekord.dane_);
    ++zalegle_;
    // From here liczba_ includes a record that the file does not have yet; czytaj and zapisz find
    // it in daneZaleglych_.
    ustawLiczbe(numer);
    rekord.numer_ = numer;
    return runtime::Sukces();
}

Status Tabela::wypiszZaleglyDopis() {
    if (zalegle_ == 0) return runtime::Sukces();
    // With liczba_ at 103 and 3 waiting, the file holds 100 records and the block goes to the
    // place of record 101.
    const uint32_t wPliku = liczba_ - zalegle_;
    // Reset before the write, so appends that fail are given up and not tried again by a later
    // call.
    zalegle_ = 0;
    // As dopisz: the records with the end mark after them, then the count. A failure leaves the file
    // as it was before them, and the table counts them no more.
    daneZaleglych_.push_back(KoniecPliku);
    Status s = dbf_->zapisz(pozycjaRekordu(wPliku + 1), daneZaleglych_.data(), daneZaleglych_.size());
    daneZaleglych_.clear();
    if (s) s = zapiszNaglowek(true);
    if (!s) {
        ustawLiczbe(wPliku);
        return s;
    }
    zalegly_ = false;
    return runtime::Sukces();
}

Status Tabela::grupujDopisy(bool grupuj) {
    grupuj_ = grupuj;
    // Switching grouping off writes out what has gathered, so a failure shows up here.
    return grupuj ? runtime::Sukces() : wypiszZaleglyDopis();
}

// A batch dropped without zakoncz is abandoned: blocks already written lie beyond the count in the
// header and belong to no record.
Tabela::PartiaDopisow::~PartiaDopisow() { porzuc(); }

void Tabela::PartiaDopisow::porzuc() {
    // The destructor calls this after zakoncz too; trwa_ makes sure that the lock is released only
    // once.
    if (!trwa_) return;
    trwa_ = false;
    tabela_.wPartii_ = false;
    if (tabela_.blokada_) tabela_.blokada_->odblokuj();
}

runtime::Blad Tabela::PartiaDopisow::przerwanaBlad() const {
    return Blad{"Tabela " + tabela_.nazwa_ + ": dopisywanie przerwał błąd zapisu; żaden z dopisanych rekordów nie został policzony"};
}

Status Tabela::PartiaDopisow::rozpocznij() {
    if (trwa_ || tabela_.wPartii_) throw std::logic_error("Tabela: partia dopisów już trwa");
    if (auto s = tabela_.doZapisu(); !s) return s;
    if (auto s = tabela_.wypiszZaleglyDopis(); !s) return s;
    if (tabela_.blokada_) {
        // The lock is held from here until porzuc, which zakoncz also calls. The header is read
        // under it so that the batch continues after the latest records of other processes.
        if (auto s = tabela_.blokada_->zablokuj(); !s) return s;
        if (auto s = tabela_.czytajNaglowek(); !s) {
            tabela_.blokada_->odblokuj();
            return s;
        }
    }
    trwa_ = true;
    tabela_.wPartii_ = true;
    // With 100 records, ostatni_ is 100 and pierwszy_ is 101: the last number given out and the
    // first record of the buffer. The table's own liczba_ stays at 100 until zakoncz.
    ostatni_ = tabela_.liczba_;
    pierwszy_ = ostatni_ + 1;
    bufor_.clear();
    return runtime::Sukces();
}

Status Tabela::PartiaDopisow::wypisz() {
    if (bufor_.empty()) return runtime::Sukces();
    // The end mark after the block, overwritten by the next one.
    bufor_.push_back(KoniecPliku);
    Status s = tabela_.dbf_->zapisz(tabela_.pozycjaRekordu(pierwszy_), bufor_.data(), bufor_.size());
    bufor_.clear();
    pierwszy_ = ostatni_ + 1;
    return s;
}

Status Tabela::PartiaDopisow::dopisz(Rekord& rekord) {
    if (przerwana_) return przerwanaBlad();
    if (!trwa_) throw std::logic_error("Tabela: dopis partii przed jej rozpoczęciem");
    if (rekord.tabela_ != &tabela_) throw std::logic_error("Tabela: rekord innej tabeli");
    if (ostatni_ == UINT32_MAX)
        return Blad{"Tabela " + tabela_.nazwa_ + " ma już najwięcej rekordów, ile może"};
    bufor_.append(rekord.dane_);
    // The number is given before the record is counted: until zakoncz raises liczba_, czytaj and
    // zapisz refuse it.
    rekord.numer_ = ++ostatni_;
    if (bufor_.size() < (1u << 16)) return runtime::Sukces();
    Status s = wypisz();
    if (!s) {
        // Nothing of the batch is counted; its later steps are refused.
        porzuc();
        przerwana_ = true;
    }
    return s;
}

Status Tabela::PartiaDopisow::zakoncz() {
    if (przerwana_) return przerwanaBlad();
    if (!trwa_) throw std::logic_error("Tabela: koniec partii dopisów, która nie trwa");
    Status s = wypisz();
    // A single header write counts the whole batch. An empty batch leaves the header and the
    // counter untouched.
    if (s && ostatni_ != tabela_.liczba_) {
        uint32_t byla = tabela_.liczba_;
        tabela_.ustawLiczbe(ostatni_);
        if (s = tabela_.zapiszNaglowek(true); !s)
            tabela_.ustawLiczbe(byla);
        else
            tabela_.zalegly_ = false;
    }
    // Runs after a failure as well, so the lock never outlives the batch.
    porzuc();
    return s;
}

Status Tabela::usun(Rekord& rekord) { return oznacz(rekord, '*'); }

Status Tabela::przywroc(Rekord& rekord) { return oznacz(rekord, ' '); }

Status Tabela::oznacz(Rekord& rekord, char znak) {
    if (auto s = sprawdzNumer(rekord); !s) return s;
    if (auto s = doZapisu(); !s) return s;
    // The mark is written at the record's place in the file, so a waiting append has to be there
    // first.
    if (auto s = wypiszZaleglyDopis(); !s) return s;
    // Only byte 0 is written; field changes in rekord that were not saved stay in its buffer
    // alone.
    if (auto s = dbf_->zapisz(pozycjaRekordu(rekord.numer_), &znak, 1); !s) {
        blokIle_ = 0;
        return s;
    }
    if (wBloku(rekord.numer_)) *wBlokuDane(rekord.numer_) = znak;
    // Changed only after the file, so a failed write leaves usuniety() as it was.
    rekord.dane_[0] = znak;
    return wSekcji([&] { return zapiszNaglowek(false); });
}

Status Tabela::sprawdzNumer(const Rekord& rekord) const {
    if (rekord.tabela_ != this) throw std::logic_error("Tabela: rekord innej tabeli");
    // Number 0 is the empty record. A number can also end up above the count when pack, zap or a
    // re-read header lowers it.
    if (rekord.numer_ == 0 || rekord.numer_ > liczba_)
        return Blad{"Tabela " + nazwa_ + " nie ma rekordu nr " + std::to_string(rekord.numer_)};
    return runtime::Sukces();
}

Status Tabela::zap() {
    if (auto s = doZapisu(); !s) return s;
    if (auto s = wypiszZaleglyDopis(); !s) return s;
    blokIle_ = 0;
    return wSekcji([&]() -> Status {
        uint32_t byla = liczba_;
        // The count drops before the file is cut: a stop in between leaves an empty table with
        // spare bytes. The other order would leave a header counting records that are gone, which
        // wczytaj refuses.
        ustawLiczbe(0);
        if (auto s = zapiszNaglowek(true); !s) {
            ustawLiczbe(byla);
            return s;
        }
        if (auto s = dbf_->obetnij(dlugoscNaglowka_); !s) return s;
        if (auto s = dbf_->zapisz(dlugoscNaglowka_, &KoniecPliku, 1); !s) return s;
        // The texts go last, when no counted record refers to them any more.
        if (memo_) return memo_->wyczysc();
        return runtime::Sukces();
    });
}

Status Tabela::pack() {
    if (auto s = doZapisu(); !s) return s;
    if (auto s = wypiszZaleglyDopis(); !s) return s;
    // Kept records may get new numbers, so the block is void. Rekord objects held by callers keep
    // the numbers they had.
    blokIle_ = 0;
    return wSekcji([&]() -> Status {
        // Kept records move towards the front, a block at a time; a write never reaches bytes not yet read.
        const size_t wBloku = std::max<size_t>(1, (1 << 16) / dlugoscRekordu_);
        std::string bufor(wBloku * dlugoscRekordu_, '\0');
        // Records 1 to zostaje are already in their final place. With 5 records and the second
        // deleted, the buffer closes up to 1, 3, 4, 5, is written from record 1 on, and zostaje
        // becomes 4.
        uint32_t zostaje = 0;
        for (uint32_t od = 1; od <= liczba_; od += static_cast<uint32_t>(wBloku)) {
            size_t ile = std::min<size_t>(wBloku, liczba_ - od + 1);
            auto n = dbf_->czytaj(pozycjaRekordu(od), bufor.data(), ile * dlugoscRekordu_);
            if (!n) return n.blad();
            if (n.wartosc() < ile * dlugoscRekordu_) return blad("plik skrócił się w czasie porządkowania");
            size_t wyjscie = 0;
            for (size_t i = 0; i < ile; ++i) {
                const char* r = bufor.data() + i * dlugoscRekordu_;
                if (*r == '*') continue;
                if (wyjscie != i) std::memmove(bufor.data() + wyjscie * dlugoscRekordu_, r, dlugoscRekordu_);
                ++wyjscie;
            }
            // Nothing is written while no deleted record has been met: the block already stands
            // where it belongs.
            if (wyjscie > 0 && (zostaje + 1 != od || wyjscie != ile))
                if (auto s = dbf_->zapisz(pozycjaRekordu(zostaje + 1), bufor.data(), wyjscie * dlugoscRekordu_); !s)
                    return s;
            zostaje += static_cast<uint32_t>(wyjscie);
        }
        if (zostaje == liczba_) return runtime::Sukces();
        if (auto s = dbf_->zapisz(pozycjaRekordu(zostaje + 1), &KoniecPliku, 1); !s) return s;
        uint32_t byla = liczba_;
        ustawLiczbe(zostaje);
        if (auto s = zapiszNaglowek(true); !s) {
            ustawLiczbe(byla);
            return s;
        }
        // The cut comes after the lower count, as in zap, and keeps the end mark: with 4 records
        // left, it stands where record 5 began. The memo file is not touched, so block numbers in
        // the kept records stay valid.
        return dbf_->obetnij(pozycjaRekordu(zostaje + 1) + 1);
    });
}

Wynik<std::string> Tabela::czytajMemo(uint32_t blok) const {
    if (!memo_) throw std::logic_error("Tabela::czytajMemo: tabela bez pliku memo");
    return memo_->czytaj(blok);
}

Wynik<uint32_t> Tabela::zapiszMemo(std::string_view utf8) {
    // The text reaches the memo file at once, but a record in the file refers to it only after the
    // returned number is put into its buffer and saved.
    if (!memo_) throw std::logic_error("Tabela::zapiszMemo: tabela bez pliku memo");
    if (auto s = doZapisu(); !s) return s.blad();
    if (!blokada_) return memo_->zapisz(utf8);
    // wSekcji returns only a Status, so the block number comes out through this variable. The
    // section keeps other holders of the same lock from writing memo texts meanwhile.
    uint32_t blok = 0;
    Status s = wSekcji([&]() -> Status {
        auto b = memo_->zapisz(utf8);
        if (!b) return b.blad();
        blok = b.wartosc();
        return runtime::Sukces();
    });
    if (!s) return s.blad();
    return blok;
}

Status Tabela::synchronizuj() {
    // Synchronizing covers only what was already written to the file, so waiting appends go out
    // first.
    if (auto s = wypiszZaleglyDopis(); !s) return s;
    if (auto s = dbf_->synchronizuj(); !s) return s;
    if (memo_) return memo_->plik().synchronizuj();
    return runtime::Sukces();
}

}  // namespace dbf

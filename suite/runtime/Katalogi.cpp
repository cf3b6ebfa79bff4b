/*
 * Wraps the file system calls so that a failed operation comes back as a Blad with the path and
 * the system's reason, while the searches give false or an empty list. Written bytes pass through
 * one chain: zapiszCale puts them out, synchronizuj forces them to the disk and bladZapisu words
 * the failure. ZapiszPlik adds a rename and a sync of the directory, so a reader of the name finds
 * either the old content or the new. The searches by name compare after Upper, since the disk
 * itself tells the cases apart.
 */
#include "suite/runtime/Katalogi.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include "suite/runtime/Tekst.h"

namespace fs = std::filesystem;

namespace runtime {

namespace {

Blad bladPliku(const std::string& co, const fs::path& p, const std::error_code& ec) {
    return Blad{co + " " + p.string() + ": " + ec.message()};
}

// Classic backtracking over characters: `*` any run, `?` one character, others equal after Upper.
bool pasuje(const std::u32string& n, const std::u32string& w) {
    // gwiazdka is the place of the last star in the pattern and powrot the place in the name where
    // its run ends for now. Only the last star is ever tried again, so no recursion is needed.
    size_t i = 0, j = 0, gwiazdka = std::u32string::npos, powrot = 0;
    while (i < n.size()) {
        if (j < w.size() && (w[j] == U'?' || w[j] == n[i])) {
            ++i;
            ++j;
        } else if (j < w.size() && w[j] == U'*') {
            gwiazdka = j++;
            powrot = i;
        } else if (gwiazdka != std::u32string::npos) {
            // A mismatch lets the star take one character more and starts again behind it. For
            // "ABAC" and "A*C" the star takes "B", then "BA", and then C meets C.
            j = gwiazdka + 1;
            i = ++powrot;
        } else {
            return false;
        }
    }
    while (j < w.size() && w[j] == U'*') ++j;
    // Stars left over match the empty run; anything else left in the pattern means the name was
    // too short.
    return j == w.size();
}

// One element per character, not per byte, so `?` also stands for a whole Polish letter.
std::u32string wielkie(std::string_view s) { return doU32(Upper(s)); }

}  // namespace

bool KatalogIstnieje(const fs::path& katalog) {
    std::error_code ec;
    // The overload with ec turns a failed query into false instead of an exception.
    return !katalog.empty() && fs::is_directory(katalog, ec);
}

Status MakeDir(const fs::path& katalog) {
    std::error_code ec;
    fs::create_directories(katalog, ec);
    if (ec || !fs::is_directory(katalog, ec)) {
        // is_directory can answer no without setting ec, and the message needs a reason.
        if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
        return bladPliku("Nie można utworzyć katalogu", katalog, ec);
    }
    return Sukces();
}

Status UsunKatalog(const fs::path& katalog) {
    std::error_code ec;
    // Checked first because remove_all would delete a plain file as well.
    if (!fs::is_directory(katalog, ec))
        return bladPliku("Nie można usunąć katalogu", katalog, std::make_error_code(std::errc::not_a_directory));
    fs::remove_all(katalog, ec);
    if (ec) return bladPliku("Nie można usunąć katalogu", katalog, ec);
    return Sukces();
}

namespace {

// A descriptor closed at the end of its scope.
struct Deskryptor {
    // -1 means there is nothing to close, as after an open that failed.
    int fd = -1;
    ~Deskryptor() {
        if (fd >= 0) ::close(fd);
    }
};

// A used-up quota and a file over the size limit are told to the user the same way as a full disk.
bool brakMiejsca(int blad) { return blad == ENOSPC || blad == EDQUOT || blad == EFBIG; }

// The failure of writing a file: a full disk (or a file the disk cannot hold) is named as such, with
// the directory that has no room.
Blad bladZapisu(const std::string& co, const fs::path& cel, int blad) {
    if (brakMiejsca(blad)) {
        fs::path katalog = cel.parent_path();
        // A bare file name has no parent path; it lies in the current directory.
        if (katalog.empty()) katalog = ".";
        return Blad{co + " " + cel.string() + ": brak miejsca na dysku w katalogu " + katalog.string()};
    }
    return bladPliku(co, cel, std::error_code(blad, std::generic_category()));
}

// Writes all ile bytes; a short write goes on from where it stopped, so the error that ends it is the
// one the disk gives (a full disk, not an unexplained short copy).
int zapiszCale(int fd, const char* dane, size_t ile) {
    while (ile > 0) {
        const ssize_t n = ::write(fd, dane, ile);
        if (n < 0) {
            // A signal came before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        // Without this, a write that takes no bytes would repeat forever.
        if (n == 0) return ENOSPC;
        dane += n;
        ile -= static_cast<size_t>(n);
    }
    return 0;
}

int synchronizuj(int fd) {
    while (::fsync(fd) != 0)
        if (errno != EINTR) return errno;
    return 0;
}

}  // namespace

Status KopiujPlik(const fs::path& zrodlo, const fs::path& cel) {
    std::error_code ec;
    if (!fs::is_regular_file(zrodlo, ec))
        return bladPliku("Nie można skopiować pliku", zrodlo, std::make_error_code(std::errc::no_such_file_or_directory));
    const std::string co = "Nie można skopiować pliku " + zrodlo.string() + " do";
    // Opening the target would empty the source.
    if (fs::equivalent(zrodlo, cel, ec)) return bladPliku(co, cel, std::make_error_code(std::errc::file_exists));
    // The source is opened before the target is truncated, so a source that cannot be read leaves
    // an existing target untouched.
    Deskryptor we{::open(zrodlo.c_str(), O_RDONLY | O_CLOEXEC)};
    if (we.fd < 0) return bladPliku("Nie można skopiować pliku", zrodlo, std::error_code(errno, std::generic_category()));
    int blad = 0;
    {
        Deskryptor wy{::open(cel.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
        if (wy.fd < 0) return bladPliku(co, cel, std::error_code(errno, std::generic_category()));
        std::vector<char> bufor(1 << 16);
        for (;;) {
            const ssize_t n = ::read(we.fd, bufor.data(), bufor.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                blad = errno;
                break;
            }
            // Zero bytes read is the end of the source.
            if (n == 0) break;
            if ((blad = zapiszCale(wy.fd, bufor.data(), static_cast<size_t>(n))) != 0) break;
        }
        // Synced only after a complete copy: bytes accepted by write may still be in memory, and
        // success here promises them on the disk.
        if (blad == 0) blad = synchronizuj(wy.fd);
        if (blad == 0 && ::close(wy.fd) != 0) blad = errno;
        wy.fd = -1;
    }
    if (blad != 0) {
        // What was written of the copy is no copy.
        fs::remove(cel, ec);
        return bladZapisu(co, cel, blad);
    }
    return Sukces();
}

Status ZapiszPlik(const fs::path& plik, std::string_view tresc) {
    const std::string co = "Nie można zapisać pliku";
    fs::path boczny = plik;
    // The side file lies in the same directory as the target, because a rename replaces a file in
    // one step only within one file system.
    boczny += ".tmp";
    int blad = 0;
    {
        Deskryptor wy{::open(boczny.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
        if (wy.fd < 0) return bladPliku(co, plik, std::error_code(errno, std::generic_category()));
        blad = zapiszCale(wy.fd, tresc.data(), tresc.size());
        // The sync must come before the rename; otherwise a power loss could leave the final name
        // on a file whose bytes never reached the disk.
        if (blad == 0) blad = synchronizuj(wy.fd);
        if (blad == 0 && ::close(wy.fd) != 0) blad = errno;
        wy.fd = -1;
    }
    std::error_code ec;
    if (blad == 0) {
        fs::rename(boczny, plik, ec);
        // The new name is an entry of the directory, so it lasts through a power loss only once
        // the directory is synced too.
        if (!ec) return SynchronizujKatalog(plik.parent_path());
        // Saved now, because the remove below writes its own result into ec.
        blad = ec.value();
    }
    fs::remove(boczny, ec);
    return bladZapisu(co, plik, blad);
}

Status SynchronizujPlik(const fs::path& plik) {
    Deskryptor d{::open(plik.c_str(), O_RDONLY | O_CLOEXEC)};
    // Read-only access is enough for fsync. errno is read while d is still open, so closing it
    // cannot change the reason.
    if (d.fd < 0 || synchronizuj(d.fd) != 0)
        return bladPliku("Nie można zapisać na dysku pliku", plik, std::error_code(errno, std::generic_category()));
    return Sukces();
}

Status SynchronizujKatalog(const fs::path& katalog) {
    const fs::path k = katalog.empty() ? fs::path(".") : katalog;
    Deskryptor d{::open(k.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd < 0 || synchronizuj(d.fd) != 0)
        return bladPliku("Nie można zapisać na dysku katalogu", k, std::error_code(errno, std::generic_category()));
    return Sukces();
}

Status Przemianuj(const fs::path& z, const fs::path& na) {
    std::error_code ec;
    // Nothing is synced here; a caller that needs the new name to last through a power loss calls
    // SynchronizujKatalog afterwards.
    fs::rename(z, na, ec);
    if (ec) return Blad{"Nie można zmienić nazwy " + z.string() + " na " + na.string() + ": " + ec.message()};
    return Sukces();
}

Status UsunPlik(const fs::path& plik) {
    std::error_code ec;
    // fs::remove would also delete an empty directory, so directories are refused first.
    if (fs::is_directory(plik, ec))
        return bladPliku("Nie można usunąć pliku", plik, std::make_error_code(std::errc::is_a_directory));
    if (!fs::remove(plik, ec)) {
        // remove gives false with no error when the file does not exist; here that counts as a
        // failure.
        if (!ec) ec = std::make_error_code(std::errc::no_such_file_or_directory);
        return bladPliku("Nie można usunąć pliku", plik, ec);
    }
    return Sukces();
}

Wynik<fs::path> UtworzKatalogPrywatny(const fs::path& w, std::string_view przedrostek) {
    // mkdtemp writes the chosen characters over the six X in place, so the string afterwards holds
    // the path of the new directory.
    std::string wzorzec = (w / (std::string(przedrostek) + "XXXXXX")).string();
    if (!::mkdtemp(wzorzec.data())) {
        const std::error_code ec(errno, std::generic_category());
        return bladPliku("Nie można utworzyć katalogu roboczego w", w, ec);
    }
    return fs::path(wzorzec);
}

std::vector<std::string> UsunPozostawioneKatalogi(const fs::path& w, std::string_view przedrostek) {
    std::vector<std::string> usuniete;
    std::error_code ec;
    for (fs::directory_iterator it(w, ec), koniec; !ec && it != koniec; it.increment(ec)) {
        const std::string nazwa = it->path().filename().string();
        if (!nazwa.starts_with(przedrostek)) continue;
        // The process's id, then the end of the name or a "-".
        const std::string_view reszta = std::string_view(nazwa).substr(przedrostek.size());
        size_t cyfry = 0;
        while (cyfry < reszta.size() && cyfry < 10 && reszta[cyfry] >= '0' && reszta[cyfry] <= '9') ++cyfry;
        // With the prefix "rob-", the names "rob-1234" and "rob-1234-x" give the id 1234, while
        // "rob-1234x" and "rob-x" are left alone. An id of more than ten digits fails here too.
        if (cyfry == 0 || (cyfry < reszta.size() && reszta[cyfry] != '-')) continue;
        const long pid = std::strtol(std::string(reszta.substr(0, cyfry)).c_str(), nullptr, 10);
        // For kill, 0 means the caller's own process group and not one process. This process's own
        // directories are in use.
        if (pid <= 0 || pid == ::getpid()) continue;
        struct stat st {};
        // lstat looks at the entry itself, so a link to a directory is not taken for one.
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) continue;
        // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH proves it
        // gone; EPERM means it runs under another user, so the directory stays.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code ec2;
        fs::remove_all(it->path(), ec2);
        // A directory that could not be removed completely is not reported, and the loop goes on
        // with the next.
        if (!ec2) usuniete.push_back(nazwa);
    }
    std::sort(usuniete.begin(), usuniete.end());
    return usuniete;
}

bool PasujeDoWzorca(std::string_view nazwa, std::string_view wzorzec) {
    auto n = wielkie(nazwa);
    auto w = wielkie(wzorzec);
    if (pasuje(n, w)) return true;
    // "NAZWA.*" stands for the name with any extension or none.
    return n.find(U'.') == std::u32string::npos && w.ends_with(U".*") && pasuje(n + U'.', w);
}

std::vector<std::string> Directory(const fs::path& wzorzec) {
    std::vector<std::string> nazwy;
    auto katalog = wzorzec.parent_path();
    if (katalog.empty()) katalog = ".";
    auto w = wzorzec.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(katalog, ec), koniec; !ec && it != koniec; it.increment(ec)) {
        // Separate from ec, so an entry that cannot be queried is skipped and does not end the
        // listing.
        std::error_code ec2;
        auto nazwa = it->path().filename().string();
        if (it->is_regular_file(ec2) && PasujeDoWzorca(nazwa, w)) nazwy.push_back(nazwa);
    }
    // The directory is read in no fixed order; sorting gives callers the same list each time.
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
}

std::vector<fs::path> ZnajdzPlik(const fs::path& katalog, std::string_view nazwa) {
    std::vector<fs::path> pliki;
    auto szukana = Upper(nazwa);
    std::error_code ec;
    for (fs::directory_iterator it(katalog, ec), koniec; !ec && it != koniec; it.increment(ec)) {
        std::error_code ec2;
        // Both spellings of a name, such as "KLIENT.DBF" and "klient.dbf", are collected with
        // their directory, so the caller can open them directly.
        if (it->is_regular_file(ec2) && Upper(it->path().filename().string()) == szukana) pliki.push_back(it->path());
    }
    std::sort(pliki.begin(), pliki.end());
    return pliki;
}

}  // namespace runtime

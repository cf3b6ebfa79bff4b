// The calls are taken over by name in this program: the table engine, the file helpers and the
// standard library reach them through these definitions, which pass each call on to the C library.
#include "tests/core/zabicie/PrzechwytZapisow.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <string>

namespace {

// Shared by all the calls taken over below. The counter and the switch are atomic because any
// thread may write; the other two fields are plain and are set before the switch goes on.
struct Stan {
    std::string katalog;  // with a trailing separator
    long zabijPrzy = 0;
    std::atomic<long> licznik{0};
    std::atomic<bool> wlaczony{false};
};

// Built on first use: a write may come from another file's static initialiser, before a global of
// this file would exist.
Stan& stan() {
    static Stan s;
    return s;
}

// The trailing separator keeps neighbours out: with "/tmp/a/" the path "/tmp/a/x" matches and
// "/tmp/ab/x" does not.
bool pod(const std::string& sciezka) { return sciezka.starts_with(stan().katalog); }

bool sciezkaPod(const char* sciezka) {
    char pelna[PATH_MAX];
    std::string s = sciezka;
    // The path as given, or its directory resolved when the file is not there (yet, or any more).
    if (::realpath(sciezka, pelna)) return pod(pelna);
    const auto k = s.rfind('/');
    // A bare name has no separator and is looked up in the current directory.
    const std::string katalog = k == std::string::npos ? "." : s.substr(0, k);
    if (!::realpath(katalog.c_str(), pelna)) return false;
    return pod(std::string(pelna) + "/");
}

// Pipes, terminals and sockets are turned away by S_ISREG before any path is read.
bool deskryptorPod(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    char sciezka[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    // readlink adds no terminating zero, so one byte of the buffer is kept for it.
    const ssize_t n = ::readlink(link.c_str(), sciezka, sizeof sciezka - 1);
    if (n <= 0) return false;
    sciezka[n] = 0;
    return pod(sciezka);
}

// The increment returns the new value, so just one call gets each number. With zabijPrzy 3 two
// calls go through and the third dies here; 0 never matches, as the first number is 1.
void krok() {
    const long n = ++stan().licznik;
    if (n == stan().zabijPrzy) ::kill(::getpid(), SIGKILL);
}

// RTLD_NEXT finds the definition after this program's own; calling the plain name from here would
// come back to the same function without end.
template <typename F>
F nastepna(const char* nazwa) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nazwa));
}

}  // namespace

namespace testy::przechwyt {

void wlacz(const std::filesystem::path& katalog, long zabijPrzy) {
    // Links are resolved here because realpath and /proc give resolved paths, and the prefix would
    // not match otherwise.
    stan().katalog = std::filesystem::canonical(katalog).string() + "/";
    stan().zabijPrzy = zabijPrzy;
    stan().licznik = 0;
    // Switched on last, when the directory, the kill point and the zeroed counter are ready.
    stan().wlaczony = true;
}

// The count stays readable afterwards.
void wylacz() { stan().wlaczony = false; }

long licznik() { return stan().licznik; }

}  // namespace testy::przechwyt

extern "C" {

ssize_t write(int fd, const void* dane, size_t ile) {
    static auto f = nastepna<ssize_t (*)(int, const void*, size_t)>("write");
    // The switch is tested first, so no path is looked up while counting is off. The step comes
    // before the call, so a write that then fails is counted too.
    if (stan().wlaczony && deskryptorPod(fd)) krok();
    return f(fd, dane, ile);
}

ssize_t pwrite(int fd, const void* dane, size_t ile, off_t pozycja) {
    static auto f = nastepna<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (stan().wlaczony && deskryptorPod(fd)) krok();
    return f(fd, dane, ile, pozycja);
}

ssize_t pwrite64(int fd, const void* dane, size_t ile, off64_t pozycja) {
    static auto f = nastepna<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    if (stan().wlaczony && deskryptorPod(fd)) krok();
    return f(fd, dane, ile, pozycja);
}

int rename(const char* z, const char* na) {
    static auto f = nastepna<int (*)(const char*, const char*)>("rename");
    // One rename is one step even when both paths lie under the directory. The check has to
    // precede the call, after which the old name is gone.
    if (stan().wlaczony && (sciezkaPod(z) || sciezkaPod(na))) krok();
    return f(z, na);
}

int remove(const char* sciezka) {
    static auto f = nastepna<int (*)(const char*)>("remove");
    if (stan().wlaczony && sciezkaPod(sciezka)) krok();
    return f(sciezka);
}

int unlink(const char* sciezka) {
    static auto f = nastepna<int (*)(const char*)>("unlink");
    if (stan().wlaczony && sciezkaPod(sciezka)) krok();
    return f(sciezka);
}

int rmdir(const char* sciezka) {
    static auto f = nastepna<int (*)(const char*)>("rmdir");
    if (stan().wlaczony && sciezkaPod(sciezka)) krok();
    return f(sciezka);
}

int unlinkat(int katalog, const char* sciezka, int flagi) {
    static auto f = nastepna<int (*)(int, const char*, int)>("unlinkat");
    if (stan().wlaczony) {
        // A name relative to an open directory is placed by that directory.
        bool nasz = sciezka[0] == '/' && sciezkaPod(sciezka);
        if (!nasz && katalog >= 0) {
            char k[PATH_MAX];
            const std::string link = "/proc/self/fd/" + std::to_string(katalog);
            const ssize_t n = ::readlink(link.c_str(), k, sizeof k - 1);
            if (n > 0) {
                k[n] = 0;
                // The added separator lets entries directly in the counted directory match as
                // well.
                nasz = pod(std::string(k) + "/");
            }
        }
        if (nasz) krok();
    }
    return f(katalog, sciezka, flagi);
}

}  // extern "C"

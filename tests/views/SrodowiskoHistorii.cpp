/*
 * Gives the view tests a clean stage: setup prepares the application, a print directory and
 * amortization names, and teardown closes windows before the base class takes its environment
 * down. Between them, helpers list printouts, turn a PDF into text and occupy the section by a
 * file lock.
 */
#include "tests/views/SrodowiskoHistorii.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "suite/pandel/UstawieniaWydruku.h"
#include "suite/runtime/Publiczne.h"
#include "suite/velmor/Plan.h"
#include "tests/support/velmor/AplikacjaTestowa.h"

namespace testy {

void HistoriaSrodowisko::SetUp() {
    SrodowiskoTabel::SetUp();
    aplikacjaTestowa();
    pandel::ustawieniaWydruku() = {false, katalogWydrukow()};
    runtime::pub().TypAmortyzacji = runtime::Tablica{"Brak", "Liniowa", "Degresywna", "Jednorazowa", "Proporcjonalna"};
}

void HistoriaSrodowisko::TearDown() {
    // okna() returns a separate vector, so destroying windows does not disturb this loop.
    for (velmor::Okno* o : okna<velmor::Okno>()) o->destroy();
    przetworzZdarzenia();
    zwolnijSekcje();
    velmor::Plan::odmawiajOkien(false);
    pandel::ustawieniaWydruku() = {};
    SrodowiskoTabel::TearDown();
}

std::vector<std::filesystem::path> HistoriaSrodowisko::wydruki() const {
    std::vector<std::filesystem::path> pliki;
    if (std::filesystem::exists(katalogWydrukow()))
        for (const auto& p : std::filesystem::directory_iterator(katalogWydrukow())) pliki.push_back(p.path());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(pliki.begin(), pliki.end());
    return pliki;
}

std::string HistoriaSrodowisko::tekstPdf(const std::filesystem::path& plik) {
    const std::string polecenie = std::string(PDFTOTEXT) + " -layout -enc UTF-8 '" + plik.string() + "' - 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(polecenie.c_str(), "r"), pclose);
    EXPECT_TRUE(p) << polecenie;
    std::string tekst;
    std::array<char, 4096> bufor;
    while (p && fgets(bufor.data(), static_cast<int>(bufor.size()), p.get())) tekst += bufor.data();
    return tekst;
}

bool HistoriaSrodowisko::zablokujSekcje() {
    runtime::pub().host.wersjaSieciowa = true;
    const auto plik = runtime::pub().KatalogKorzenia / "sekcja-c59a726f646b692074727761c58265.lck";
    fd_ = ::open(plik.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    // flock belongs to the open file description, so this lock also conflicts with another open of
    // the file within this process. LOCK_NB makes a taken lock fail at once.
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    zwolnijSekcje();
    return false;
}

void HistoriaSrodowisko::zwolnijSekcje() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace testy

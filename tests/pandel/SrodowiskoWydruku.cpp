/*
 * Points the print settings at the test's own directory for the length of a test, and reads PDF
 * files back through poppler's command-line tools. SetUp and TearDown work as a pair, since the
 * settings they assign outlive the fixture. The readers quote the path, run a tool through the
 * shell, and return its output whole or parsed into pages or a page size.
 */
#include "tests/pandel/SrodowiskoWydruku.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <sstream>

#include "suite/pandel/UstawieniaWydruku.h"
#include "tests/support/velmor/AplikacjaTestowa.h"

namespace testy {

namespace {

// A failed popen marks the test failed but does not stop it; the caller gets an empty string.
// Lines longer than the buffer arrive in pieces and are joined again.
std::string wyjscie(const std::string& polecenie) {
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(polecenie.c_str(), "r"), pclose);
    EXPECT_TRUE(p) << polecenie;
    std::string tekst;
    std::array<char, 4096> bufor;
    while (p && fgets(bufor.data(), static_cast<int>(bufor.size()), p.get())) tekst += bufor.data();
    return tekst;
}

std::string wCudzyslowie(const std::filesystem::path& p) {
    // Appended piece by piece: GCC 12 at -O3 warns of an overlap in a prefix inserted.
    std::string s = "'";
    s += p.string();
    s += '\'';
    return s;
}

}  // namespace

void SrodowiskoWydruku::SetUp() {
    SrodowiskoTabel::SetUp();
    aplikacjaTestowa();
    pandel::ustawieniaWydruku() = {false, katalogWydrukow()};
}

void SrodowiskoWydruku::TearDown() {
    pandel::ustawieniaWydruku() = {};
    SrodowiskoTabel::TearDown();
}

// Empty while the directory does not exist yet. Sorted because directory_iterator promises no
// order.
std::vector<std::filesystem::path> SrodowiskoWydruku::wydruki() const {
    std::vector<std::filesystem::path> pliki;
    if (std::filesystem::exists(katalogWydrukow()))
        for (const auto& p : std::filesystem::directory_iterator(katalogWydrukow())) pliki.push_back(p.path());
    std::sort(pliki.begin(), pliki.end());
    return pliki;
}

// Error messages land in the returned text too, so a test can search it for them.
std::string tekstPdf(const std::filesystem::path& plik) {
    return wyjscie(std::string(PDFTOTEXT) + " -layout -enc UTF-8 " + wCudzyslowie(plik) + " - 2>&1");
}

std::vector<std::string> stronyPdf(const std::filesystem::path& plik) {
    std::vector<std::string> strony;
    std::istringstream tekst(tekstPdf(plik));
    for (std::string strona; std::getline(tekst, strona, '\f');) strony.push_back(strona);
    // pdftotext ends the last page with a form feed too.
    if (!strony.empty() && strony.back().find_first_not_of(" \n") == std::string::npos) strony.pop_back();
    return strony;
}

std::pair<double, double> rozmiarStronyPdf(const std::filesystem::path& plik) {
    std::istringstream info(wyjscie(std::string(PDFINFO) + " " + wCudzyslowie(plik) + " 2>&1"));
    for (std::string linia; std::getline(info, linia);) {
        double w = 0, h = 0;
        // A blank in the format matches any run of spaces, so pdfinfo's padded "Page size:
        // 595 x 842 pts" gives {595, 842}.
        if (std::sscanf(linia.c_str(), "Page size: %lf x %lf", &w, &h) == 2) return {w, h};
    }
    ADD_FAILURE() << "pdfinfo gave no page size for " << plik;
    return {0, 0};
}

std::string fontyPdf(const std::filesystem::path& plik) {
    return wyjscie(std::string(PDFFONTS) + " " + wCudzyslowie(plik) + " 2>&1");
}

}  // namespace testy

#pragma once
// The words of a PDF with their boxes, as poppler's pdftotext -bbox reads them back, for tests of how a
// printout is laid out: font sizes, alignment, what stands on which page.
#include <filesystem>
#include <string>
#include <vector>

namespace testy {

struct SlowoPdf {
    int strona = 0;  // from 1
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // points from the page's top left corner
    std::string tekst;
    // The font size the box was set in: DejaVu Sans, the printouts' font, spans 1.164 em from its
    // ascent to its descent.
    double punkty() const { return (y1 - y0) / 1.164; }
};

// Every word of every page in reading order; the program is pdftotext's path.
std::vector<SlowoPdf> slowaPdf(const std::filesystem::path& plik, const std::string& pdftotext = "pdftotext");

// The words of one page joined by blanks, in reading order.
std::string tekstStrony(const std::vector<SlowoPdf>& slowa, int strona);

// The words set smaller than the size, each with its size and page, for a failure to show.
std::vector<std::string> mniejszeNiz(const std::vector<SlowoPdf>& slowa, double punkty);

// The number of pages the words stand on.
int stronSlow(const std::vector<SlowoPdf>& slowa);

}  // namespace testy

#pragma once
// Printout tests: a fresh table environment, the application on the offscreen platform, the printouts
// writing PDF files into a directory of the data root, and the tools that read a PDF back.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/trisko/SrodowiskoTabel.h"

namespace testy {

class SrodowiskoWydruku : public SrodowiskoTabel {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path katalogWydrukow() const { return korzen / "wydruki"; }
    // The files in the output directory, by name.
    std::vector<std::filesystem::path> wydruki() const;
};

// The text of a PDF as pdftotext gives it, keeping the layout; pages end with a form feed.
std::string tekstPdf(const std::filesystem::path& plik);
// The text of each page.
std::vector<std::string> stronyPdf(const std::filesystem::path& plik);
// Width and height of the first page in points, as pdfinfo gives them.
std::pair<double, double> rozmiarStronyPdf(const std::filesystem::path& plik);
// The fonts of a PDF as pdffonts lists them: name, type, encoding and whether embedded.
std::string fontyPdf(const std::filesystem::path& plik);

}  // namespace testy

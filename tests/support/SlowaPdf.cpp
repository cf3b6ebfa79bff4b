/*
 * Runs pdftotext on a printout and turns its markup into a flat list of words, each with page and
 * box. The other functions work on that list alone, so a test reads the PDF once and then asks for
 * text, small print or pages.
 */
#include "tests/support/SlowaPdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <regex>
#include <cstring>

namespace testy {

namespace {

std::string bezEncji(std::string t) {
    // &amp; comes last so that nothing is decoded twice: "&amp;lt;" ends as "&lt;", not as "<".
    static const std::pair<const char*, const char*> encje[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [encja, znak] : encje)
        for (auto p = t.find(encja); p != std::string::npos; p = t.find(encja, p + 1)) t.replace(p, std::strlen(encja), znak);
    return t;
}

}  // namespace

std::vector<SlowoPdf> slowaPdf(const std::filesystem::path& plik, const std::string& pdftotext) {
    // Error output is merged into the text read, so the failure message below can show why no page
    // was found.
    const std::string polecenie = pdftotext + " -bbox -enc UTF-8 '" + plik.string() + "' - 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(polecenie.c_str(), "r"), pclose);
    EXPECT_TRUE(p) << polecenie;
    std::string html;
    std::array<char, 4096> bufor;
    while (p && fgets(bufor.data(), static_cast<int>(bufor.size()), p.get())) html += bufor.data();

    static const std::regex znacznik(R"re(<page [^>]*>|<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    std::vector<SlowoPdf> slowa;
    int strona = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), znacznik); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        // Only the word alternative fills group 1, so an empty group means a page tag, and the
        // words after it belong to that page.
        if (!m[1].matched) {
            ++strona;
            continue;
        }
        slowa.push_back({strona, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), bezEncji(m[5])});
    }
    EXPECT_GT(strona, 0) << "pdftotext read no page of " << plik << ":\n" << html.substr(0, 500);
    return slowa;
}

std::string tekstStrony(const std::vector<SlowoPdf>& slowa, int strona) {
    std::string t;
    for (const auto& s : slowa)
        if (s.strona == strona) t += (t.empty() ? "" : " ") + s.tekst;
    return t;
}

std::vector<std::string> mniejszeNiz(const std::vector<SlowoPdf>& slowa, double punkty) {
    std::vector<std::string> male;
    for (const auto& s : slowa)
        if (s.punkty() < punkty)
            male.push_back(s.tekst + " (" + std::to_string(s.punkty()) + " pt, page " + std::to_string(s.strona) + ")");
    return male;
}

// This is the highest page number found: words on pages 1 and 3 give 3, no words give 0.
int stronSlow(const std::vector<SlowoPdf>& slowa) {
    int n = 0;
    for (const auto& s : slowa) n = std::max(n, s.strona);
    return n;
}

}  // namespace testy

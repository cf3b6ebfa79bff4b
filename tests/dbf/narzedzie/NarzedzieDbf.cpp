// Writes and dumps tables for the cross-checks with other DBF readers and writers.
//   dbf_narzedzie utworz PLIK.dbf < opis   creates the table and appends the records of the text
//   dbf_narzedzie zrzuc PLIK.dbf           prints the table in the same text
// The text: the structure on the first line ("NR C(20); WART N(12,2); DATA D; JEST L; UWAGI M"),
// then one record a line, its columns separated by tabs: "*" for a deleted record or nothing, then
// the fields (D as YYYYMMDD or nothing, L as T or F, N with the field's decimals). Inside a column
// "\n", "\t" and "\\" stand for a line break, a tab and a backslash.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "suite/dbf/CzytnikSekwencyjny.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "tests/dbf/OpisStruktury.h"

namespace {

std::string odkoduj(const std::string& s) {
    std::string w;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            w += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            w += s[i];
        }
    }
    return w;
}

std::string zakoduj(const std::string& s) {
    std::string w;
    for (char c : s) {
        if (c == '\n') w += "\\n";
        else if (c == '\t') w += "\\t";
        else if (c == '\\') w += "\\\\";
        else w += c;
    }
    return w;
}

std::vector<std::string> kolumny(const std::string& linia) {
    std::vector<std::string> w(1);
    for (char c : linia) {
        if (c == '\t') w.emplace_back();
        else w.back() += c;
    }
    return w;
}

int blad(const std::string& komunikat) {
    std::cerr << komunikat << "\n";
    return 1;
}

int utworz(const char* sciezka) {
    std::string linia;
    if (!std::getline(std::cin, linia)) return blad("brak struktury");
    auto t = dbf::Tabela::utworz(sciezka, testy::struktura(linia));
    if (!t) return blad(t.blad().komunikat);
    dbf::Tabela& tabela = *t.wartosc();
    dbf::Rekord r(tabela);
    while (std::getline(std::cin, linia)) {
        auto k = kolumny(linia);
        if (k.size() != tabela.pola().size() + 1) return blad("zła liczba kolumn: " + linia);
        r.wyczysc();
        for (size_t i = 0; i < tabela.pola().size(); ++i) {
            std::string v = odkoduj(k[i + 1]);
            runtime::Status s = runtime::Sukces();
            switch (tabela.pole(i).typ) {
                case 'C': s = r.ustawTekst(i, v); break;
                case 'N': {
                    double n = 0;
                    std::from_chars(v.data(), v.data() + v.size(), n);
                    s = r.ustawLiczbe(i, n);
                    break;
                }
                case 'D': s = r.ustawDate(i, runtime::Data::zDbf(v)); break;
                case 'L': s = r.ustawLogiczny(i, v == "T"); break;
                default: s = r.ustawMemo(i, v);
            }
            if (!s) return blad(s.blad().komunikat);
        }
        if (auto s = tabela.dopisz(r); !s) return blad(s.blad().komunikat);
        if (k[0] == "*")
            if (auto s = tabela.usun(r); !s) return blad(s.blad().komunikat);
    }
    return 0;
}

int zrzuc(const char* sciezka) {
    auto t = dbf::Tabela::otworz(sciezka);
    if (!t) return blad(t.blad().komunikat);
    dbf::Tabela& tabela = *t.wartosc();
    std::string linia;
    for (const auto& p : tabela.pola()) {
        if (!linia.empty()) linia += "; ";
        linia += p.nazwa + " " + p.typ + "(" + std::to_string(p.dlugosc) + "," + std::to_string(p.dziesietne) + ")";
    }
    std::cout << linia << "\n";
    dbf::Rekord r(tabela);
    dbf::CzytnikSekwencyjny czytnik(tabela);
    for (auto jest = czytnik.czytaj(r); jest.ok() && jest.wartosc(); jest = czytnik.czytaj(r)) {
        linia = r.usuniety() ? "*" : "";
        for (size_t i = 0; i < tabela.pola().size(); ++i) {
            auto v = r.pobierz(i);
            if (!v) return blad(v.blad().komunikat);
            const runtime::Value& w = v.wartosc();
            linia += '\t';
            switch (tabela.pole(i).typ) {
                case 'N': {
                    char b[64];
                    std::snprintf(b, sizeof b, "%.*f", tabela.pole(i).dziesietne, w.liczba());
                    linia += b;
                    break;
                }
                case 'D': linia += w.data().pusta() ? "" : w.data().dbf(); break;
                case 'L': linia += w.logiczny() ? "T" : "F"; break;
                default: linia += zakoduj(w.tekst());
            }
        }
        std::cout << linia << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string polecenie = argc == 3 ? argv[1] : "";
    if (polecenie == "utworz") return utworz(argv[2]);
    if (polecenie == "zrzuc") return zrzuc(argv[2]);
    return blad("użycie: dbf_narzedzie utworz|zrzuc PLIK.dbf");
}

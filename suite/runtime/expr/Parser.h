#pragma once
// Builds the tree of an expression text by precedence climbing. From the loosest binding:
// .OR., .AND., .NOT., the relations (= == != <> # < <= > >= $), + -, * /, unary minus.
#include <memory>
#include <string_view>
#include <vector>

#include "suite/runtime/expr/Drzewo.h"
#include "suite/runtime/expr/Skaner.h"

namespace runtime::expr {

class Parser {
public:
    explicit Parser(std::string_view tekst);
    // Raises BladWTekscie at the first fault of the text.
    std::shared_ptr<const Drzewo> drzewo();

private:
    int wyrazenie(int minimalnyPoziom);
    int przedrostek(int minimalnyPoziom);
    int unarny();
    int podstawowy();
    int wywolanie(const Leksem& nazwa);
    void przesun();
    void oczekuj(TypLeksemu typ, const char* czego);
    int dodaj(Wezel w);
    // A node of an operator with one argument (prawy < 0) or two.
    int wezelOperatora(Rodzaj rodzaj, const Leksem& op, int lewy, int prawy = -1);
    [[noreturn]] void blad(const Leksem& l, const std::string& komunikat) const;

    Skaner skaner_;
    Leksem biezacy_;
    std::shared_ptr<Drzewo> drzewo_;
    std::vector<int> glebokosc_;  // of each node, so evaluation never recurses too deep
    int zaglebienie_ = 0;         // of the parser's own recursion
};

}  // namespace runtime::expr

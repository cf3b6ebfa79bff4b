/*
 * Sends the free message functions to one implementation, found through a pointer that the
 * Instalacja guards replace and restore. Guards must nest, and since the pointer does not own its
 * target, an implementation must outlive its guard.
 */
#include "suite/trisko/Komunikaty.h"

#include "suite/trisko/KomunikatyKonsoli.h"

namespace trisko {

namespace {

Komunikaty*& zainstalowane() {
    static Komunikaty* k = nullptr;
    return k;
}

}  // namespace

Komunikaty::Instalacja::Instalacja(Komunikaty& komunikaty) : poprzednie_(zainstalowane()) {
    // The initializer has already saved the old pointer, so it may be overwritten now.
    zainstalowane() = &komunikaty;
}

Komunikaty::Instalacja::~Instalacja() { zainstalowane() = poprzednie_; }

Komunikaty& komunikaty() {
    static KomunikatyKonsoli konsola;
    Komunikaty* k = zainstalowane();
    // The console serves whenever the pointer is null, also after the outermost guard ends.
    return k ? *k : konsola;
}

void Niepowodzenie(std::string_view tekst) { komunikaty().Niepowodzenie(tekst); }
bool Pytanie(std::string_view tekst) { return komunikaty().Pytanie(tekst); }
void Powiadomienie(std::string_view tekst) { komunikaty().Powiadomienie(tekst); }
void BladKrytyczny(std::string_view tekst) { komunikaty().BladKrytyczny(tekst); }
void ShowHelp(const ElementEkranu* kontrolka, std::string_view tekst) { komunikaty().ShowHelp(kontrolka, tekst); }
void EventLoop(const OknoEkranu& okno) { komunikaty().EventLoop(okno); }
void StableEvents() { komunikaty().StableEvents(); }

std::vector<std::string> linieKomunikatu(std::string_view tekst) {
    // Starting with one line makes an empty text one empty line, and a final break leaves an empty
    // last line.
    std::vector<std::string> linie(1);
    for (size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
            linie.emplace_back();
        } else {
            linie.back() += c;
        }
    }
    return linie;
}

}  // namespace trisko

/*
 * Writes a message to stderr as its kind, a colon and its text, and returns without waiting for
 * anyone.
 */
#include "suite/trisko/KomunikatyKonsoli.h"

#include <cstdio>
#include <string>

namespace trisko {

namespace {

void wypisz(std::string_view rodzaj, std::string_view tekst) {
    std::string wynik(rodzaj);
    wynik += ": ";
    bool pierwsza = true;
    for (const std::string& linia : linieKomunikatu(tekst)) {
        // Later lines are indented by two spaces, which sets them apart from the start of the next
        // message.
        if (!pierwsza) wynik += "\n  ";
        wynik += linia;
        pierwsza = false;
    }
    wynik += '\n';
    // fputs stops at the first zero byte, so a text holding one is cut there.
    std::fputs(wynik.c_str(), stderr);
}

}  // namespace

void KomunikatyKonsoli::Niepowodzenie(std::string_view tekst) { wypisz("Niepowodzenie", tekst); }

bool KomunikatyKonsoli::Pytanie(std::string_view tekst) {
    wypisz("Pytanie (odpowiedź: Nie)", tekst);
    return false;
}

void KomunikatyKonsoli::Powiadomienie(std::string_view tekst) { wypisz("Powiadomienie", tekst); }

void KomunikatyKonsoli::BladKrytyczny(std::string_view tekst) { wypisz("Błąd krytyczny", tekst); }

void KomunikatyKonsoli::ShowHelp(const ElementEkranu*, std::string_view tekst) { wypisz("Pomoc", tekst); }

// Returns even while the window still reports otwarte().
void KomunikatyKonsoli::EventLoop(const OknoEkranu&) {}

void KomunikatyKonsoli::StableEvents() {}

}  // namespace trisko

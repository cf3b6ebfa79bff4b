/*
 * Stands in for the user in tests: each message goes through zapisz into one log in order of
 * arrival, and questions also take the next answer from a queue. Answers must be queued before the
 * code under test asks.
 */
#include "tests/support/trisko/SkryptowaneKomunikaty.h"

#include <gtest/gtest.h>

namespace testy {

// instalacja_ is the last member, so the log and queue exist before messages can arrive and
// outlive the installation.
SkryptowaneKomunikaty::SkryptowaneKomunikaty() : instalacja_(*this) {}

SkryptowaneKomunikaty::~SkryptowaneKomunikaty() {
    // ADD_FAILURE records the failure without returning or throwing, so it can be used in a
    // destructor.
    if (!odpowiedzi_.empty()) ADD_FAILURE() << odpowiedzi_.size() << " scripted answer(s) never asked for";
}

SkryptowaneKomunikaty& SkryptowaneKomunikaty::odpowiedz(bool tak) {
    odpowiedzi_.push_back(tak);
    return *this;
}

std::vector<std::string> SkryptowaneKomunikaty::teksty(RodzajKomunikatu rodzaj) const {
    std::vector<std::string> wynik;
    for (const Komunikat& k : wpisy_) {
        if (k.rodzaj == rodzaj) wynik.push_back(k.tekst);
    }
    return wynik;
}

void SkryptowaneKomunikaty::zapisz(RodzajKomunikatu rodzaj, std::string_view tekst) {
    wpisy_.push_back({rodzaj, std::string(tekst)});
}

void SkryptowaneKomunikaty::Niepowodzenie(std::string_view tekst) { zapisz(RodzajKomunikatu::Niepowodzenie, tekst); }

bool SkryptowaneKomunikaty::Pytanie(std::string_view tekst) {
    // Logged before the queue is checked, so an unscripted question appears in the log too.
    zapisz(RodzajKomunikatu::Pytanie, tekst);
    if (odpowiedzi_.empty()) {
        ADD_FAILURE() << "unscripted question: " << tekst;
        return false;
    }
    bool tak = odpowiedzi_.front();
    odpowiedzi_.pop_front();
    return tak;
}

void SkryptowaneKomunikaty::Powiadomienie(std::string_view tekst) { zapisz(RodzajKomunikatu::Powiadomienie, tekst); }

void SkryptowaneKomunikaty::BladKrytyczny(std::string_view tekst) { zapisz(RodzajKomunikatu::BladKrytyczny, tekst); }

void SkryptowaneKomunikaty::ShowHelp(const trisko::ElementEkranu*, std::string_view tekst) {
    zapisz(RodzajKomunikatu::ShowHelp, tekst);
}

void SkryptowaneKomunikaty::EventLoop(const trisko::OknoEkranu&) { zapisz(RodzajKomunikatu::EventLoop, ""); }

void SkryptowaneKomunikaty::StableEvents() { zapisz(RodzajKomunikatu::StableEvents, ""); }

}  // namespace testy

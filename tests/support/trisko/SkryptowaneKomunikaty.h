#pragma once
// The scripted message double: records every message with its kind, answers each Pytanie from a queue
// and fails the test on a question nobody scripted (answering "no"). In force for its lifetime; the
// previous implementation comes back afterwards. Answers left unused fail the test too: a question the
// test expected was never asked.
#include <deque>
#include <string>
#include <vector>

#include "suite/trisko/Komunikaty.h"

namespace testy {

enum class RodzajKomunikatu { Niepowodzenie, Pytanie, Powiadomienie, BladKrytyczny, ShowHelp, EventLoop, StableEvents };

struct Komunikat {
    RodzajKomunikatu rodzaj;
    std::string tekst;  // empty for EventLoop and StableEvents
    bool operator==(const Komunikat&) const = default;
};

class SkryptowaneKomunikaty : public trisko::Komunikaty {
public:
    SkryptowaneKomunikaty();
    ~SkryptowaneKomunikaty() override;

    // The answer to the next question not yet answered.
    SkryptowaneKomunikaty& odpowiedz(bool tak);

    const std::vector<Komunikat>& wszystkie() const { return wpisy_; }
    std::vector<std::string> teksty(RodzajKomunikatu rodzaj) const;
    void wyczysc() { wpisy_.clear(); }

    void Niepowodzenie(std::string_view tekst) override;
    bool Pytanie(std::string_view tekst) override;
    void Powiadomienie(std::string_view tekst) override;
    void BladKrytyczny(std::string_view tekst) override;
    void ShowHelp(const trisko::ElementEkranu* kontrolka, std::string_view tekst) override;
    void EventLoop(const trisko::OknoEkranu& okno) override;
    void StableEvents() override;

private:
    void zapisz(RodzajKomunikatu rodzaj, std::string_view tekst);

    std::vector<Komunikat> wpisy_;
    std::deque<bool> odpowiedzi_;
    Komunikaty::Instalacja instalacja_;
};

}  // namespace testy

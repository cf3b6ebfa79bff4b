#pragma once

#include <string>
#include <string_view>

#include "suite/trisko/Komunikaty.h"

namespace bench {

// Every question answered yes; a failure reported is kept for the benchmark to stop on.
class OdpowiedziTak : public trisko::Komunikaty {
public:
    OdpowiedziTak() : instalacja_(*this) {}
    std::string niepowodzenie;

    void Niepowodzenie(std::string_view tekst) override { niepowodzenie = tekst; }
    bool Pytanie(std::string_view) override { return true; }
    void Powiadomienie(std::string_view) override {}
    void BladKrytyczny(std::string_view tekst) override { niepowodzenie = tekst; }
    void ShowHelp(const trisko::ElementEkranu*, std::string_view) override {}
    void EventLoop(const trisko::OknoEkranu&) override {}
    void StableEvents() override {}

private:
    Komunikaty::Instalacja instalacja_;
};

}  // namespace bench

#pragma once
// Messages without a GUI: every text goes to stderr, one line per line of the message. Nobody can answer,
// so each question is answered "no": the questions of this system ask before an operation changes or
// removes data, and "no" leaves everything as it was. There are no windows and no events, so the waits
// return at once.
#include "suite/trisko/Komunikaty.h"

namespace trisko {

class KomunikatyKonsoli : public Komunikaty {
public:
    void Niepowodzenie(std::string_view tekst) override;
    bool Pytanie(std::string_view tekst) override;
    void Powiadomienie(std::string_view tekst) override;
    void BladKrytyczny(std::string_view tekst) override;
    void ShowHelp(const ElementEkranu* kontrolka, std::string_view tekst) override;
    void EventLoop(const OknoEkranu& okno) override;
    void StableEvents() override;
};

}  // namespace trisko

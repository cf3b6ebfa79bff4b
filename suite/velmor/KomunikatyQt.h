#pragma once
// The messages of the system as message boxes, and the waits on Qt's event loop. In force for its
// lifetime, with the waiting hook of ForceRecLock; the previous implementation comes back afterwards.
#include <memory>

#include "suite/trisko/Komunikaty.h"

namespace velmor {

class KomunikatyQt : public trisko::Komunikaty {
public:
    KomunikatyQt();
    ~KomunikatyQt() override;

    void Niepowodzenie(std::string_view tekst) override;
    bool Pytanie(std::string_view tekst) override;  // "Tak" is the default, Esc answers "Nie"
    void Powiadomienie(std::string_view tekst) override;
    void BladKrytyczny(std::string_view tekst) override;
    void ShowHelp(const trisko::ElementEkranu* kontrolka, std::string_view tekst) override;
    void EventLoop(const trisko::OknoEkranu& okno) override;
    void StableEvents() override;

    // The waits themselves, also for other implementations of the interface (the tests' double).
    static void czekajNaZamkniecie(const trisko::OknoEkranu& okno);
    static void przetworzOczekujace();

    // One turn of a wait for a record lock: repaints, takes no user input; once the wait has lasted a
    // moment a waiting note says so, until the waits stop.
    void oczekiwanieNaBlokade();

private:
    void koniecOczekiwania();

    struct Stan;
    std::unique_ptr<Stan> stan_;
    Instalacja instalacja_;
};

}  // namespace velmor

#pragma once
// Messages and waiting: Niepowodzenie, Pytanie, Powiadomienie, BladKrytyczny, ShowHelp, EventLoop and
// StableEvents go through one interface. The application installs the GUI's message boxes; tests
// install a scripted double; without either, KomunikatyKonsoli writes to stderr.
//
// Texts are UTF-8 and may break lines with a lone CR (character 13), CR LF or LF: linieKomunikatu
// splits them.
#include <string>
#include <string_view>
#include <vector>

namespace trisko {

// A control or window of the GUI, seen without its toolkit; the GUI's classes derive from it.
class ElementEkranu {
public:
    virtual ~ElementEkranu() = default;
};

// A window that EventLoop waits for.
class OknoEkranu : public ElementEkranu {
public:
    // False once the window has been closed or destroyed. The object answers for as long as EventLoop
    // waits on it, also after its window is gone.
    virtual bool otwarte() const = 0;
};

class Komunikaty {
public:
    virtual ~Komunikaty() = default;

    virtual void Niepowodzenie(std::string_view tekst) = 0;  // error box; returns once dismissed
    virtual bool Pytanie(std::string_view tekst) = 0;        // yes/no question; true for yes
    virtual void Powiadomienie(std::string_view tekst) = 0;  // notice; returns once dismissed
    virtual void BladKrytyczny(std::string_view tekst) = 0;  // fatal report; returns, so the caller can clean up
    // A passing hint shown at the control (none: at the active window).
    virtual void ShowHelp(const ElementEkranu* kontrolka, std::string_view tekst) = 0;
    // Processes the user's events until the window is closed or destroyed.
    virtual void EventLoop(const OknoEkranu& okno) = 0;
    // Processes the events still pending, then returns.
    virtual void StableEvents() = 0;

    // Puts an implementation in force until the end of the scope, then the previous one back.
    class Instalacja {
    public:
        explicit Instalacja(Komunikaty& komunikaty);
        ~Instalacja();
        Instalacja(const Instalacja&) = delete;
        Instalacja& operator=(const Instalacja&) = delete;

    private:
        Komunikaty* poprzednie_;
    };
};

// The implementation in force.
Komunikaty& komunikaty();

void Niepowodzenie(std::string_view tekst);
bool Pytanie(std::string_view tekst);
void Powiadomienie(std::string_view tekst);
void BladKrytyczny(std::string_view tekst);
void ShowHelp(const ElementEkranu* kontrolka, std::string_view tekst);
void EventLoop(const OknoEkranu& okno);
void StableEvents();

// The lines of a message: breaks are CR LF, a lone CR and a lone LF; n breaks give n + 1 lines.
std::vector<std::string> linieKomunikatu(std::string_view tekst);

}  // namespace trisko

#pragma once
// Another process in the multi-user section, as a second user's program is: it enters the section
// under the user's name once for each of the given openings and stays there for the lifetime of the
// object. Made with the data root this process uses, while this process holds no section: a forked
// child would take over what the parent holds.
#include <csignal>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "suite/runtime/Publiczne.h"
#include "suite/velmor/uslugi/SekcjaSieciowa.h"

namespace testy {

class InnyUzytkownikSekcji {
public:
    InnyUzytkownikSekcji(const std::string& cUzytkownik, std::vector<std::string> otwarte,
                         std::vector<std::string> zamkniete = {}, const std::string& cSekcja = "Środki trwałe") {
        int doRodzica[2];
        if (::pipe(doRodzica) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            char c = 'W';
            runtime::pub().host.wersjaSieciowa = true;
            runtime::pub().host.uzytkownik = cUzytkownik;
            for (const std::string& co : otwarte)
                if (!velmor::SekcjaSieciowa::wejdz(cSekcja, false, co)) c = 'X';
            for (const std::string& co : zamkniete) velmor::SekcjaSieciowa::opusc(cSekcja, co);
            if (::write(doRodzica[1], &c, 1) != 1) ::_exit(2);
            for (;;) ::pause();
        }
        char c = 0;
        const bool weszlo = ::read(doRodzica[0], &c, 1) == 1 && c == 'W';
        ::close(doRodzica[0]);
        ::close(doRodzica[1]);
        if (!weszlo) {
            zakoncz();
            throw std::runtime_error("sekcja");
        }
    }
    ~InnyUzytkownikSekcji() { zakoncz(); }
    InnyUzytkownikSekcji(const InnyUzytkownikSekcji&) = delete;
    InnyUzytkownikSekcji& operator=(const InnyUzytkownikSekcji&) = delete;

    // The user's program ends; the kernel frees the section.
    void zakoncz() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

}  // namespace testy

#pragma once
// Another process that holds the lock of one record of the year's SRODKI for the lifetime of the object,
// as a second user's window would (multi-user mode). Made while this process has no table open, so that
// the two share no open file.
#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"

namespace testy {

class BlokadaInnegoProcesu {
public:
    explicit BlokadaInnegoProcesu(int rekord) {
        int doRodzica[2];
        if (::pipe(doRodzica) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            char c = 'X';
            try {
                trisko::OtworzZbior("SRODKI");
                trisko::dbGoto(rekord);
                if (trisko::RecLock()) c = 'L';
            } catch (...) {
            }
            if (::write(doRodzica[1], &c, 1) != 1) ::_exit(2);
            for (;;) ::pause();
        }
        char c = 0;
        const bool zablokowany = ::read(doRodzica[0], &c, 1) == 1 && c == 'L';
        ::close(doRodzica[0]);
        ::close(doRodzica[1]);
        if (!zablokowany) throw std::runtime_error("blokada");
    }
    ~BlokadaInnegoProcesu() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    BlokadaInnegoProcesu(const BlokadaInnegoProcesu&) = delete;
    BlokadaInnegoProcesu& operator=(const BlokadaInnegoProcesu&) = delete;

private:
    pid_t pid_ = -1;
};

}  // namespace testy

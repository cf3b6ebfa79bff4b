#pragma once
// The multi-user section: a named part of the system that only one process at a time may work in.
//
// Entries are counted within the process: every wejdz that answered true needs its opusc, and the section
// is held until the last one. In the multi-user mode the first entry takes a kernel lock (flock) on the
// section's lock file in the data root (docs/formats/sekcja.md), exclusive between processes and freed by
// the kernel when its process ends, however it ends. While it holds the section the process keeps in that
// file who it is and what it has open in the section, so that a refused user learns it. In the
// single-user mode entry is always granted.
#include <string>
#include <string_view>

namespace velmor {

class SekcjaSieciowa {
public:
    // True when the section was entered. A section that another process holds is refused; with
    // lKomunikat the user is told so once, with Niepowodzenie, naming the holder and what it has open
    // when its lock file says. cCo: what this entry opens (a window's or an operation's name), kept in
    // the lock file until its opusc; empty keeps nothing.
    static bool wejdz(std::string_view nazwa, bool lKomunikat, std::string_view cCo = {});
    // Leaves the section once; a section not held is left alone. The last entry of that cCo is dropped
    // from the lock file.
    static void opusc(std::string_view nazwa, std::string_view cCo = {});
    // Whether wejdz would be granted now, entering nothing: true in the single-user mode and while this
    // process holds the section; refused as wejdz refuses, told the same way with lKomunikat.
    static bool wolna(std::string_view nazwa, bool lKomunikat);

    // wejdz for a scope, with its opusc at the end when it entered.
    class Wejscie {
    public:
        Wejscie(std::string_view nazwa, bool lKomunikat, std::string_view cCo = {});
        ~Wejscie();
        Wejscie(const Wejscie&) = delete;
        Wejscie& operator=(const Wejscie&) = delete;
        explicit operator bool() const { return weszlo_; }

    private:
        std::string nazwa_;
        std::string co_;
        bool weszlo_;
    };
};

}  // namespace velmor

#pragma once
// The multi-user section: a named part of the system that only one process at a time may work in.
//
// Entries are counted within the process: every wejdz that answered true needs its opusc, and the section
// is held until the last one. In the multi-user mode the first entry takes a kernel lock (flock) on the
// section's lock file in the data root (docs/formats/sekcja.md), exclusive between processes and freed by
// the kernel when its process ends, however it ends. In the single-user mode entry is always granted.
#include <string>
#include <string_view>

namespace velmor {

class SekcjaSieciowa {
public:
    // True when the section was entered. A section that another process holds is refused; with
    // lKomunikat the user is told so once, with Niepowodzenie.
    static bool wejdz(std::string_view nazwa, bool lKomunikat);
    // Leaves the section once; a section not held is left alone.
    static void opusc(std::string_view nazwa);

    // wejdz for a scope, with its opusc at the end when it entered.
    class Wejscie {
    public:
        Wejscie(std::string_view nazwa, bool lKomunikat);
        ~Wejscie();
        Wejscie(const Wejscie&) = delete;
        Wejscie& operator=(const Wejscie&) = delete;
        explicit operator bool() const { return weszlo_; }

    private:
        std::string nazwa_;
        bool weszlo_;
    };
};

}  // namespace velmor

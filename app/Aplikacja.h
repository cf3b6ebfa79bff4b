#pragma once
// The host: the public variables from the settings, the demonstration data when asked for, the error
// handler of last resort, the module's library and its module object (made before any window), the
// window manager and the main window. The caller installs the message implementation and runs the
// event loop.
#include <filesystem>
#include <memory>

#include "app/BibliotekaModulu.h"
#include "app/BlokadaKorzenia.h"
#include "app/Ustawienia.h"
#include "suite/runtime/Obiekt.h"

namespace trisko {
class ErrorBlockEx;
}

class MenedzerOkien;
class OknoGlowne;

class Aplikacja {
public:
    explicit Aplikacja(Ustawienia ustawienia);
    ~Aplikacja();
    Aplikacja(const Aplikacja&) = delete;
    Aplikacja& operator=(const Aplikacja&) = delete;

    // katalogProgramu holds the module's library and Kst/Kst2016.xml. False after one message (the
    // data cannot be made or found or is held by another program, the module cannot be loaded or
    // made); no window is shown then.
    bool uruchom(const std::filesystem::path& katalogProgramu);
    // Closes every window, lets go of the module's objects and unloads its library. Safe to repeat.
    void zakoncz();

    OknoGlowne* oknoGlowne() const { return okno_.get(); }
    runtime::Obiekt* modul() const { return modul_.get(); }

private:
    Ustawienia ustawienia_;
    BlokadaKorzenia blokada_;
    std::unique_ptr<trisko::ErrorBlockEx> obslugaBledow_;
    BibliotekaModulu biblioteka_;
    std::shared_ptr<runtime::Obiekt> modul_;
    std::unique_ptr<MenedzerOkien> menedzer_;
    std::unique_ptr<OknoGlowne> okno_;
};

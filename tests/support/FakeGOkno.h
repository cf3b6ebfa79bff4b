#pragma once
// A window manager for tests: the test sets how many windows are open and sees every ZamknijOkna call.
#include "suite/runtime/GOkno.h"

namespace testy {

class FakeGOkno : public runtime::IGOkno {
public:
    // Installs itself for the lifetime of the object.
    explicit FakeGOkno(int okna = 0) : okna(okna) { runtime::ustawGOkno(this); }
    ~FakeGOkno() override { runtime::ustawGOkno(nullptr); }
    FakeGOkno(const FakeGOkno&) = delete;
    FakeGOkno& operator=(const FakeGOkno&) = delete;

    int IloscOkien() override { return okna; }
    void ZamknijOkna() override {
        ++zamkniecia;
        okna = 0;
    }
    // With odmowa a window is kept open, as when the user answers "no" to its question.
    bool ZamknijOknaPytajac() override {
        if (odmowa) return false;
        ZamknijOkna();
        return true;
    }

    int okna;
    int zamkniecia = 0;
    bool odmowa = false;
};

}  // namespace testy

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

    int okna;
    int zamkniecia = 0;
};

}  // namespace testy

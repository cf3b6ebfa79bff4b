#pragma once
// Document window tests over the period operations' register: the module set up on the year's tables.
#include <QString>

#include "core/SrodkiTrwale.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/OknoEdycji.h"
#include "tests/core/gui/OkresRejestru.h"
#include "tests/support/velmor/Pisanie.h"

namespace testy {

class OkresZModulem : public OkresRejestru {
protected:
    void SetUp() override {
        OkresRejestru::SetUp();
        modul.init();
    }

    // A document window of the asset: the amount typed into its slot, the date left as the window
    // proposes it, "Zapisz" pressed; the window has closed.
    template <class W>
    void zapiszWOknie(int rekord, int nSlot, const QString& kwota) {
        const int kartoteka = trisko::OtworzZbior("SRODKI");
        auto okno = velmor::OknoEdycji::New<W>(W::Tytul, kartoteka, rekord, nullptr);
        testy::wpisz(*okno->Pole[nSlot], kwota);
        testy::kliknij(*okno->Przycisk[velmor::OknoEdycji::PrzyciskZapisz]);
        testy::przetworzZdarzenia();
        EXPECT_FALSE(okno->otwarte()) << W::Tytul;
        if (okno->otwarte()) okno->zamknijBezPytan();
        trisko::Select(kartoteka);
        trisko::ZamknijZbior();
    }

    SrodkiTrwale modul;
};

}  // namespace testy

#pragma once
// Document and card window tests: SRODKI, DOKUMENT and AMORTYZ of the year in a temporary data root, the
// module set up, the offscreen application and the scripted messages; the window under test closed
// without questions at the end.
#include <memory>
#include <string>

#include "core/SrodkiTrwale.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/OknoEdycji.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"

namespace testy {

// A record with some fields changed or added.
inline PolaRekordu zmienione(PolaRekordu r, const PolaRekordu& zmiany) {
    for (const auto& [pole, wartosc] : zmiany) {
        bool jest = false;
        for (auto& [p, w] : r)
            if (p == pole) w = wartosc, jest = true;
        if (!jest) r.emplace_back(pole, wartosc);
    }
    return r;
}

template <class W>
class SrodowiskoOkna : public SrodowiskoTabel {
protected:
    void SetUp() override {
        aplikacjaTestowa();
        SrodowiskoTabel::SetUp();
        modul.init();
        for (const char* tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"}) utworz(tabela);
    }
    void TearDown() override {
        zamknijOkno();
        SrodowiskoTabel::TearDown();
    }
    void zamknijOkno() {
        if (okno) okno->zamknijBezPytan();
        okno.reset();
        przetworzZdarzenia();
    }

    // The window's button of that number pressed with the mouse.
    void nacisnij(int nPrzycisk) const { kliknij(*okno->Przycisk[nPrzycisk]); }
    void zapisz() const { nacisnij(velmor::OknoEdycji::PrzyciskZapisz); }

    // A field of a record of the year's table, as text.
    std::string pole(const char* tabela, int rekord, const char* nazwa) const {
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(tabela, 0);
        trisko::dbGoto(rekord);
        std::string w = tekstPola(nazwa);
        trisko::ZamknijZbior();
        return w;
    }

    SrodkiTrwale modul;
    SkryptowaneKomunikatyGui komunikaty;
    int kartoteka = 0;
    std::shared_ptr<W> okno;
};

}  // namespace testy

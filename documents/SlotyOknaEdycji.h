#pragma once
// The slots of Pole in the asset edit windows: which field each window puts where. Every window uses
// the slots its document needs; the others stay empty. The document print array takes element i from
// slot i (1 to 36).
#include <string>

#include "suite/runtime/Blad.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/OknoEdycji.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/SprawdzenieWpisanych.h"

struct SlotyOknaEdycji {
    static constexpr int Liczba = velmor::OknoEdycji::LiczbaPol;

    static constexpr int Symbol = 1;                  // document type code
    static constexpr int Numer = 2;                   // PoleNumeruDokumentuSrodkaTrwalego
    static constexpr int Data = 3;                    // document date, a PoleDaty
    static constexpr int NumerZakupu = 4;             // purchase document number
    static constexpr int DataZakupu = 5;
    static constexpr int DataPrzekazania = 6;         // date of acceptance for use
    static constexpr int DaneSrodka = 7;              // PoleDanychSrodkaTrwalego
    static constexpr int Wartosci = 10;               // PoleWartosciSrodkaTrwalego
    static constexpr int DataLikwidacji = 19;         // a PoleDaty
    static constexpr int PodstawaLikwidacji = 20;
    static constexpr int WartoscModernizacji = 21;
    static constexpr int ZmianaWartosci = 22;         // "PK": change of the depreciation base
    static constexpr int ZmianaUmorzenia = 23;        // "PK": change of the accumulated depreciation
    static constexpr int ZmianaOdpisu = 24;           // "PK": change of the month's write-off
    static constexpr int WDniuPrzekazania = 30;       // PoleWDniuPrzekazania
    static constexpr int DataZmianyMiejsca = 32;
    static constexpr int PodstawaZmianyMiejsca = 33;
    static constexpr int NoweMiejsce = 34;
    static constexpr int Samochod = 37;               // PoleSamochoduOsobowego20kEur
    static constexpr int Kup = 42;                    // PoleKup
    static constexpr int Sprzedaz = 46;               // the liquidation is a sale
};

// The field a window put in slot n, as type T; null when the slot holds none of that type.
template <class T>
T* wSlocie(const velmor::OknoEdycji::Sloty<velmor::Kontrolka*>& pole, int n) {
    return n >= 1 && n <= pole.size() ? dynamic_cast<T*>(pole[n]) : nullptr;
}

// The same where the window's own code placed it: a slot without it is a programming error, named with
// the window.
template <class T>
T& wymaganyWSlocie(const velmor::OknoEdycji& okno, int n) {
    if (T* p = wSlocie<T>(okno.Pole, n)) return *p;
    throw runtime::BladWykonania("Pole " + std::to_string(n) + " okna \"" + okno.title +
                                 "\" nie zawiera pola oczekiwanego rodzaju.");
}

inline velmor::KontrolkaWartosci& wartoscWSlocie(const velmor::OknoEdycji& okno, int n) {
    return wymaganyWSlocie<velmor::KontrolkaWartosci>(okno, n);
}

// A rule's message that does not say which field to correct, with the field of slot n named beside it.
inline std::string zPolem(const velmor::OknoEdycji& okno, int n, const std::string& cKomunikat) {
    const std::string cNazwa = okno.Pole[n] ? velmor::nazwaPola(*okno.Pole[n]) : "";
    return cNazwa.empty() ? cKomunikat : cKomunikat + "\rPopraw pole „" + cNazwa + "”.";
}

// A date field of slot n left empty is refused by its label, before any rule of its year or month
// reads it, and takes the focus; true when it holds a date.
inline bool dataWpisana(velmor::OknoEdycji& okno, int n) {
    velmor::PoleDaty& pole = wymaganyWSlocie<velmor::PoleDaty>(okno, n);
    if (!pole.PobierzDana().data().pusta()) return true;
    okno.NieprawidlowePole(velmor::komunikatPustegoPola(pole), n);
    return false;
}

#pragma once
// The asset's identity in the asset windows: inventory number, classification symbol, name,
// characteristic, supplier, place of use, type and serial number (NR_INWEN, GR_RODZ, NAZWA, OPIS,
// NAZWA_SKR, MIEJSCE, TYP, NR_FABR of SRODKI). Fills from, compares with and writes into the current
// record of the current work area; copies the number, symbol and name into a new DOKUMENT record; checks
// the three required inputs and that no other asset of the year has the inventory number.
#include <functional>
#include <optional>
#include <vector>

#include "suite/velmor/XbpStaticScalable.h"

namespace velmor {
class KontrolkaWartosci;
class PoleTekstowe;
}  // namespace velmor
namespace caldur {
class PoleKlienta;
}
class PoleKst;

class PoleDanychSrodkaTrwalego : public velmor::XbpStaticScalable {
public:
    PoleDanychSrodkaTrwalego(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar);

    // The container, then the labels and sub-controls row by row from the top.
    PoleDanychSrodkaTrwalego& create(std::optional<velmor::Pomoc> pomoc = std::nullopt) override;
    // The inventory number, the classification symbol and the name.
    PoleDanychSrodkaTrwalego& wymagane();
    PoleDanychSrodkaTrwalego& wypelnij();
    // A sub-control shows another value than its field of the current record.
    bool saZmiany() const;
    // The eight fields of the current record; the window holds its lock.
    PoleDanychSrodkaTrwalego& zapiszZmiany();
    // NR_INWEN, GR_RODZ and NAZWA of the current record, a new DOKUMENT record.
    PoleDanychSrodkaTrwalego& zapiszZmianyDoDokumentu();
    // The container first, then the eight sub-controls.
    PoleDanychSrodkaTrwalego& enable() override;
    PoleDanychSrodkaTrwalego& disable() override;
    // True at once while disabled. Otherwise the first rule that fails is told to the user, the focus
    // goes to its control and the result is false. The current work area is the same afterwards.
    bool waliduj();

    // Links the rate control into oKst (a control is applied, nothing read); gives oKst's link.
    velmor::KontrolkaWartosci* oPoleStawkiAmortyzacji(std::optional<velmor::KontrolkaWartosci*> oPole = std::nullopt);

    velmor::PoleTekstowe* oNumerInwentarzowy = nullptr;
    velmor::PoleTekstowe* oNazwa = nullptr;
    velmor::PoleTekstowe* oCharakterystyka = nullptr;
    caldur::PoleKlienta* oDostawca = nullptr;
    velmor::PoleTekstowe* oMiejsce = nullptr;
    velmor::PoleTekstowe* oTyp = nullptr;
    velmor::PoleTekstowe* oNumerFabryczny = nullptr;
    PoleKst* oKst = nullptr;
    // The record number of the asset being edited, 0 for a new asset; without it no duplicate test.
    std::function<int()> bRekord;

private:
    // The sub-controls in the fixed order of filling, comparing and writing, each with its field.
    struct Powiazanie {
        velmor::KontrolkaWartosci* kontrolka;
        const char* pole;
    };
    std::vector<Powiazanie> powiazania() const;
    // The inventory number is taken by another record of SRODKI.
    bool numerZajety() const;
};

#pragma once
// The document number of an asset document window (slot 2). The number is entered in the layout of the
// accounting year's numbering format: one small control per part the format holds (serial, month, year,
// third member), the format's other characters as labels between them, and a numbering button at the
// right end with the menu of the series (first free, next free, free-form number). In free-form mode the
// whole number is typed as one text, outside the numbering series.
//
// The window gets and sets the number as one text (pobierzDana, ustawDana); the field composes and
// parses it with Bexlin, proposes the next free serial of the series (NumeracjaDokumentowSrodkowTrwalych)
// and asks the series again when it validates. The proposed serial is only shown, never reserved.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "suite/runtime/Value.h"
#include "suite/velmor/Kolor.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/XbpStaticScalable.h"

namespace velmor {
class Napis;
class PoleLiczby;
class PoleTekstowe;
class PoleWybiorcze;
class PrzyciskPola;
}  // namespace velmor

class PoleNumeruDokumentuSrodkaTrwalego : public velmor::XbpStaticScalable {
public:
    // A change slot of a part control: the previous and the current value.
    using ZmianaWartosci = decltype(velmor::KontrolkaWartosci::bZmiana);

    // The field, 240 x 20 until create, with the controls of the format's parts made but not created.
    // No symbol: "".
    PoleNumeruDokumentuSrodkaTrwalego(velmor::Kontrolka* rodzic, velmor::Punkt pozycja,
                                      std::optional<std::string> symbol = std::nullopt);

    // Lays the parts out in the format's order, shows serial 1, MiesiacKsiegowy and RokKsiegowy, and
    // then the next free serial. The help topic the windows pass is not used.
    PoleNumeruDokumentuSrodkaTrwalego& create(std::optional<velmor::Pomoc> pomoc = std::nullopt) override;

    // Shows a number (none: NUMER_DOK of the current record of the current work area): in free-form
    // mode as it is, otherwise taken apart into the parts the format has.
    void ustawDana(std::optional<std::string> cNumer = std::nullopt);
    // The number: the free-form text, or the parts composed by the year's format.
    std::string pobierzDana() const;

    // The parts. A value is applied, the value after it returned; without its control a part reads
    // 0 (serial, month), RokKsiegowy (year) or "" (third member) and writes are ignored.
    int numer(std::optional<int> n = std::nullopt);
    int miesiac(std::optional<int> n = std::nullopt);
    int rok(std::optional<int> n = std::nullopt);  // four digits; a two-digit control adds 2000
    std::string trzeciCzlon(std::optional<std::string> c = std::nullopt);  // written only while enabled
    // Free-form mode; always false while mozeBycDowolny is false.
    bool czyDowolny(std::optional<bool> l = std::nullopt);
    // The change slots of the serial (and of the free-form text) and of the month. A month slot is
    // called with the previous and the current month as numbers. An empty function changes nothing.
    ZmianaWartosci bZmianaNumeru(std::optional<ZmianaWartosci> b = std::nullopt);
    ZmianaWartosci bZmianaMiesiaca(std::optional<ZmianaWartosci> b = std::nullopt);
    // The number is missing or its month is wrong; the series is not asked.
    bool brakWartosci() const;

    PoleNumeruDokumentuSrodkaTrwalego& ustawSymbol(const std::string& symbol);
    PoleNumeruDokumentuSrodkaTrwalego& wymagane();

    // The numbering menu at the button.
    void menu();
    PoleNumeruDokumentuSrodkaTrwalego& pierwszyWolny();
    PoleNumeruDokumentuSrodkaTrwalego& kolejnyWolny();
    // The user changed the third member: the next free serial, then bZmiana3Czlonu.
    PoleNumeruDokumentuSrodkaTrwalego& zmiana3Czlonu();
    // Shows the controls of the current mode.
    PoleNumeruDokumentuSrodkaTrwalego& zmianaCzyDowolny();

    // The checks before a save; the first failure is reported here, with the focus moved.
    bool waliduj();

    // The parts are switched, never the year (always disabled) nor the container.
    PoleNumeruDokumentuSrodkaTrwalego& enable() override;
    PoleNumeruDokumentuSrodkaTrwalego& disable() override;
    // The serial's state; without a serial the third member's; without both false.
    bool isEnabled() const override;
    // To the free-form text, or to the first enabled and visible part (the button when there is none).
    void setInputFocus() override;

    std::string cSymbol;
    std::string cFormat;  // the accounting year's format, without surrounding blanks
    std::function<void()> bPierwszyWolny;
    std::function<void()> bKolejnyWolny;
    bool mozeBycDowolny = true;
    // Called with the third member's text, an empty value and the third-member control.
    std::function<void(const runtime::Value&, const runtime::Value&, velmor::Kontrolka&)> bZmiana3Czlonu;

protected:
    velmor::PoleWybiorcze* oNumer = nullptr;
    velmor::PoleLiczby* oMiesiac = nullptr;
    velmor::PoleTekstowe* oRok = nullptr;
    velmor::PoleTekstowe* o3Czlon = nullptr;
    velmor::PrzyciskPola* oPrzyciskNumeracji = nullptr;
    bool lCzyDowolny = false;
    velmor::PoleTekstowe* oDowolny = nullptr;
    std::vector<velmor::Napis*> aStatic;

private:
    bool dowolny() const;
    int odczytNumeru() const;
    int odczytMiesiaca() const;
    int odczytRoku() const;
    std::string odczyt3Czlonu() const;
    // The required marker: a red "*" on the parent, 12 pixels left of the field.
    void gwiazdka(std::optional<velmor::Kolor> kolor = std::nullopt);
};

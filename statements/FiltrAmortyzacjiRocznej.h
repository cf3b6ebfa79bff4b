#pragma once
// The filter of the year's statements (the depreciation plan and the annual depreciation table): the
// dialog "Wybierz filtr" with its seven rows, the expression over SRODKI that the ticked rows make, and
// the positioning of the rebuilt list at its end. The views keep the values, the ticks and the
// expression themselves; this class holds only the open dialog.
//
// Rows, 1-based as the views' arrays: 1 classification symbol (prefix), 2 liquidated or sold (logical),
// 3 name, 4 type, 5 serial number, 6 inventory number, 7 place of use (each: contained in the field).
#include <functional>
#include <memory>
#include <string>

#include "suite/runtime/Value.h"

namespace velmor {
class OknoModalne;
class Plan;
class PlanNumeracja;
class PoleTekstowe;
class PoleZaznaczenia;
class KontrolkaWartosci;
class PrzyciskZIkona;
}  // namespace velmor

class FiltrAmortyzacjiRocznej {
public:
    static constexpr size_t LiczbaWierszy = 7;
    // The expression that every asset passes.
    static constexpr const char* BezFiltra = "(.T.)";

    // The values and ticks of a view that has no filter yet.
    static runtime::Tablica wartosciPoczatkowe();
    static runtime::Tablica zaznaczeniaPoczatkowe();

    // The expression of the ticked rows; each text reaches it only in its safe form, inside quotes.
    static std::string wyrazenie(const runtime::Value& aZaznaczone, const runtime::Value& aWartosci);
    // Stores the values as given (texts as typed) and the ticks in the view's arrays and returns the
    // expression.
    static std::string zapamietaj(runtime::Value& Filtr, runtime::Value& ZaznaczonyFiltr,
                                  const runtime::Value& aZaznaczone, const runtime::Value& aWartosci);
    // The rebuilt list of the view (its WorkSpace selected): from the last record back by the list's
    // rowCount less 2, the running numbers renewed, the list repainted.
    static void pokazKoniec(velmor::Plan& widok, velmor::PlanNumeracja& numeracja);
    // The filter in force as the printouts name it; empty when no row is ticked.
    static std::string opis(const runtime::Value& Filtr, const runtime::Value& ZaznaczonyFiltr);

    // "OK": the ticks and the values of the seven rows.
    using Potwierdzenie = std::function<void(const runtime::Value& aZaznaczone, const runtime::Value& aWartosci)>;

    FiltrAmortyzacjiRocznej();
    ~FiltrAmortyzacjiRocznej();
    FiltrAmortyzacjiRocznej(const FiltrAmortyzacjiRocznej&) = delete;
    FiltrAmortyzacjiRocznej& operator=(const FiltrAmortyzacjiRocznej&) = delete;

    // Builds and shows the dialog filled from the view's arrays and returns at once. "OK" hands the
    // rows to naOk, closes the dialog and then calls poOk (the view gives its list the focus there
    // while it still stands); "Anuluj" only closes the dialog.
    void pokaz(const runtime::Value& Filtr, const runtime::Value& ZaznaczonyFiltr, Potwierdzenie naOk,
               std::function<void()> poOk);

    // The dialog while it is open, else null; its controls by row (1 to 7) and its two buttons.
    velmor::OknoModalne* okno() const;
    velmor::PoleZaznaczenia* zaznacznik(size_t nWiersz) const;
    velmor::KontrolkaWartosci* pole(size_t nWiersz) const;
    velmor::PrzyciskZIkona* przycisk(size_t n) const;

private:
    std::unique_ptr<velmor::OknoModalne> okno_;
    velmor::PoleZaznaczenia* Zaznacznik_[LiczbaWierszy + 1] = {};
    velmor::KontrolkaWartosci* Pole_[LiczbaWierszy + 1] = {};
    velmor::PrzyciskZIkona* Przyciski_[3] = {};
};

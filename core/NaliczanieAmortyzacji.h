#pragma once
// The monthly depreciation run over the whole register of the accounting year. The host creates it
// without arguments: creating it checks the user's right (multi-user mode), refuses an empty register
// and a section another user works in, and shows the modal month dialog, whose "OK" runs WykonajAmortyzacje and closes the dialog when the
// run returns .T. The dialog belongs to the object: the host keeps the object while the dialog is up.
#include <memory>
#include <string_view>

#include "suite/runtime/Obiekt.h"
#include "suite/runtime/Value.h"

namespace velmor {
class OknoModalne;
}

class NaliczanieAmortyzacji : public runtime::Obiekt {
public:
    NaliczanieAmortyzacji();
    ~NaliczanieAmortyzacji() override;

    static void initClass();
    // .F. after a refused right or section; NIL otherwise (the dialog is shown, or the register is empty).
    runtime::Value init();

    // Computes month nMiesiac (1 to 12) of RokKsiegowy for every asset behind a restore point. .F. when
    // refused: the section not entered, the month already computed (or left half computed by an
    // interrupted run, whose restore point is still there), a table of the year missing or not opening,
    // the restore point not made, or a failure while computing (the tables are then put back from the
    // point and the point removed). .T. when the user declined or the run is done.
    bool WykonajAmortyzacje(int nMiesiac);

private:
    enum class Przebieg { JuzNaliczony, Zaniechany, Odmowa, Wykonany };
    // The run inside the multi-user section.
    static Przebieg nalicz(int nMiesiac);
    // Computes the month over the register, marks it and settles the year's liquidations.
    static void przeliczRejestr(int nMiesiac);
    // Appends the asset's write-off record of the month in a work area of its own.
    static void dodajAmortyzacje(std::string_view cNrInwen, std::string_view cGrRodz, std::string_view cNazwa,
                                 int nMiesiac, double nWartInwen, double nUmorzenie, int nAmortyz, double nWartosc);

    std::unique_ptr<velmor::OknoModalne> Okno;
};

/*
 * Prepares the register the statement tests rely on, opens the window through the registry and
 * reads its rows back through the same cell blocks the browser columns hold. SetUp writes the data
 * before any window exists, and otworzWidok leaves the window in widok, which keeps it alive until
 * TearDown. The readers put the work area and record position back, so they can be called between
 * steps of a test.
 */
#include "tests/statements/SrodowiskoZestawienia.h"

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/TekstKomorki.h"
#include "tests/support/velmor/AplikacjaTestowa.h"

namespace testy {

void SrodowiskoZestawienia::SetUp() {
    SrodowiskoWydruku::SetUp();
    auto& p = runtime::pub();
    p.MiesiacKsiegowy = Miesiac;
    // The position in this list is the code stored in the AMORTYZ field, starting at 0. Changing
    // the order or length changes the captions and which codes count as unknown.
    p.TypAmortyzacji = runtime::Tablica{"Brak", "Liniowa", "Degresywna", "Jednorazowa", "Proporcjonalna"};
    p.FIRMA = runtime::Tablica{"FIRMA SP. J.", "Firma spółka jawna"};

    utworz("SRODKI");
    // A car capped at 1000.00 a month, an asset of which half counts, and three plain ones.
    dopiszDo("SRODKI", {{"NR_INWEN", "ST/001"}, {"NAZWA", "Samochód osobowy"}, {"SAMOCHOD", true}, {"MIES_OAS", 1000.0}});
    // ST/002 has a write-off of 200.00 in month 3, so 50 percent makes 100.00 deductible.
    dopiszDo("SRODKI", {{"NR_INWEN", "ST/002"}, {"NAZWA", "Koparka"}, {"KUP", true}, {"KUP_PROC", 50.0}});
    for (const char* nr : {"ST/003", "ST/004", "ST/005"}) dopiszDo("SRODKI", {{"NR_INWEN", nr}});

    utworz("AMORTYZ");
    auto odpis = [this](int msc, const char* nr, const char* gr, const char* nazwa, double wartInwen, double umorzenie,
                        int amortyz, double wartosc) {
        dopiszDo("AMORTYZ", {{"NR_INWEN", nr},
                             {"GR_RODZ", gr},
                             {"NAZWA", nazwa},
                             {"MSC_AMO", msc},
                             {"WART_INWEN", wartInwen},
                             {"UMORZENIE", umorzenie},
                             {"AMORTYZ", amortyz},
                             {"WARTOSC", wartosc}});
    };
    // Out of order in the file: the view sorts by inventory number within the month.
    odpis(Miesiac, "ST/005", "101", "Serwer", 6000, 2000, 3, -10);
    odpis(Miesiac, "ST/002", "010", "Koparka", 12000, 400, 1, 200);
    dopiszDo("AMORTYZ", {{"MSC_AMO", Miesiac}});  // the month's marker record
    odpis(Miesiac, "ST/001", "741", "Samochód osobowy", 90000, 3000, 1, 1500);
    odpis(Miesiac, "ST/004", "1\"2", "Regał", 3000, 1000, 2, 50);
    odpis(Miesiac, "ST/003", "01", "Wiertarka", 800, 800, 0, 0);
    odpis(4, "ST/001", "741", "Samochód osobowy", 90000, 4500, 1, 1500);
    odpis(4, "ST/002", "010", "Koparka", 12000, 600, 1, 200);
    dopiszDo("AMORTYZ", {{"MSC_AMO", 2}});
}

// The fixture lets go of its window first, then closes those still open. okna returns its own
// list, so destroying windows does not disturb the loop. Events are processed before the base
// clean-up so that deferred deletions are finished by then.
void SrodowiskoZestawienia::TearDown() {
    widok.reset();
    for (velmor::Okno* o : okna<velmor::Okno>()) o->destroy();
    przetworzZdarzenia();
    velmor::Plan::odmawiajOkien(false);
    SrodowiskoWydruku::TearDown();
}

// The reference is good for as long as widok holds the window; another call replaces that hold.
PlanWydrukuAmortyzacji& SrodowiskoZestawienia::otworzWidok() {
    widok = std::dynamic_pointer_cast<PlanWydrukuAmortyzacji>(runtime::rejestr().utworz("PlanWydrukuAmortyzacji"));
    przetworzZdarzenia();
    return *widok;
}

std::vector<std::vector<std::string>> SrodowiskoZestawienia::wiersze(PlanWydrukuAmortyzacji& widok) {
    std::vector<std::vector<std::string>> w;
    trisko::ZachowajObszar zachowany;
    trisko::Select(widok.WorkSpace);
    // Remembered because the loop runs to the end of the file, which would otherwise leave the
    // window on another record.
    const int rekord = trisko::RecNo();
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
        std::vector<std::string> komorki;
        for (const auto& k : widok.Przegladarka->kolumny()) {
            // Selected again for each cell, so a block that switches to another area cannot
            // mislead the next one.
            trisko::Select(widok.WorkSpace);
            komorki.push_back(velmor::tekstKomorki(k.bKomorka()));
        }
        w.push_back(std::move(komorki));
    }
    trisko::dbGoto(rekord);
    return w;
}

std::vector<std::string> SrodowiskoZestawienia::numery(PlanWydrukuAmortyzacji& widok) {
    std::vector<std::string> n;
    for (const auto& w : wiersze(widok)) {
        // The marker record has a blank number, which becomes empty after trimming and is shown as
        // "-".
        const std::string nr = runtime::RTrim(w[1]);
        n.push_back(nr.empty() ? "-" : nr);
    }
    return n;
}

}  // namespace testy

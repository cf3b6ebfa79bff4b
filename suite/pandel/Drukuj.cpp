/*
 * Turns each print call into a report and hands it to Wydrukuj. A document call builds its report
 * with FormularzDokumentu from the print array, a list call with RaportListy from the view. Both
 * then pass through wydrukujZGlowka, which adds the firm and the accounting year where the report
 * has none. The functions differ only in the document symbol, or in the title and name given to
 * the list, and keep no state between calls.
 */
#include "suite/pandel/Drukuj.h"

#include "suite/pandel/FormularzDokumentu.h"
#include "suite/pandel/RaportListy.h"
#include "suite/pandel/Wydruk.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"

namespace pandel {

namespace {

// What heads every page: the firm's full name (it follows the short one) and the accounting year.
void wydrukujZGlowka(Raport raport) {
    const runtime::Publiczne& p = runtime::pub();
    // Value counts elements from 1, so [2] is the second. An array of one element is taken whole,
    // fails isTekst below and leaves the heading without a firm.
    const runtime::Value& firma = p.FIRMA.isTablica() && p.FIRMA.dlugosc() > 1 ? p.FIRMA[2] : p.FIRMA;
    if (raport.firma.empty() && firma.isTekst()) raport.firma = runtime::AllTrim(firma.tekst());
    if (raport.okres.empty() && p.RokKsiegowy > 0) raport.okres = "Rok obrachunkowy " + std::to_string(p.RokKsiegowy);
    Wydrukuj(raport);
}

}  // namespace

void DrukujBO(const runtime::Tablica& tablica) { wydrukujZGlowka(FormularzDokumentu("BO", tablica)); }
void DrukujOT(const runtime::Tablica& tablica) { wydrukujZGlowka(FormularzDokumentu("OT", tablica)); }
void DrukujMT(const runtime::Tablica& tablica) { wydrukujZGlowka(FormularzDokumentu("MT", tablica)); }
void DrukujPT(const runtime::Tablica& tablica) { wydrukujZGlowka(FormularzDokumentu("PT", tablica)); }
void DrukujLT(const runtime::Tablica& tablica) { wydrukujZGlowka(FormularzDokumentu("LT", tablica)); }
void DrukujPK(const runtime::Tablica& tablica) { wydrukujZGlowka(FormularzDokumentu("PK", tablica)); }

void DrukujDokumentyST(const ZrodloWydruku& widok) {
    wydrukujZGlowka(RaportListy(widok, "Dokumenty środków trwałych", "DokumentyST"));
}
void DrukujST(const ZrodloWydruku& widok) { wydrukujZGlowka(RaportListy(widok, "Ewidencja środków trwałych", "ST")); }
void DrukujHistorieST(const ZrodloWydruku& widok) {
    wydrukujZGlowka(RaportListy(widok, "Historia środka trwałego", "HistoriaST"));
}
void DrukujPlan(const ZrodloWydruku& widok) { wydrukujZGlowka(RaportListy(widok, "Plan amortyzacji", "Plan")); }
// Has the same title as DrukujST; the name "TabelaA1" tells the two reports apart.
void DrukujTabeleA1(const ZrodloWydruku& widok) {
    wydrukujZGlowka(RaportListy(widok, "Ewidencja środków trwałych", "TabelaA1"));
}
void DrukujTabeleA2(const ZrodloWydruku& widok) {
    wydrukujZGlowka(RaportListy(widok, "Roczna tabela amortyzacyjna", "TabelaA2"));
}
void DrukujAM(const ZrodloWydruku& widok) {
    wydrukujZGlowka(RaportListy(widok, "Zestawienie amortyzacji miesięcznej", "AM"));
}

}  // namespace pandel

/*
 * Builds a complete Raport for each printout and hands it to Wydrukuj, which shows or writes it;
 * the path Wydrukuj returns is dropped. The document forms go through FormularzDokumentu, where
 * the symbol selects the layout and also names the file. The lists go through RaportListy with a
 * title and a file name stem. An error raised while a report is being built passes to the caller
 * before output starts.
 */
#include "suite/pandel/Drukuj.h"

#include "suite/pandel/FormularzDokumentu.h"
#include "suite/pandel/RaportListy.h"
#include "suite/pandel/Wydruk.h"

namespace pandel {

void DrukujBO(const runtime::Tablica& tablica) { Wydrukuj(FormularzDokumentu("BO", tablica)); }
void DrukujOT(const runtime::Tablica& tablica) { Wydrukuj(FormularzDokumentu("OT", tablica)); }
void DrukujMT(const runtime::Tablica& tablica) { Wydrukuj(FormularzDokumentu("MT", tablica)); }
void DrukujPT(const runtime::Tablica& tablica) { Wydrukuj(FormularzDokumentu("PT", tablica)); }
void DrukujLT(const runtime::Tablica& tablica) { Wydrukuj(FormularzDokumentu("LT", tablica)); }
void DrukujPK(const runtime::Tablica& tablica) { Wydrukuj(FormularzDokumentu("PK", tablica)); }

void DrukujDokumentyST(const ZrodloWydruku& widok) {
    Wydrukuj(RaportListy(widok, "Dokumenty środków trwałych", "DokumentyST"));
}
void DrukujST(const ZrodloWydruku& widok) { Wydrukuj(RaportListy(widok, "Ewidencja środków trwałych", "ST")); }
void DrukujHistorieST(const ZrodloWydruku& widok) {
    Wydrukuj(RaportListy(widok, "Historia środka trwałego", "HistoriaST"));
}
void DrukujPlan(const ZrodloWydruku& widok) { Wydrukuj(RaportListy(widok, "Plan amortyzacji", "Plan")); }
// Has the same title as DrukujST but its own stem, so the files are numbered apart:
// TabelaA1-0001.pdf beside ST-0001.pdf.
void DrukujTabeleA1(const ZrodloWydruku& widok) {
    Wydrukuj(RaportListy(widok, "Ewidencja środków trwałych", "TabelaA1"));
}
void DrukujTabeleA2(const ZrodloWydruku& widok) {
    Wydrukuj(RaportListy(widok, "Roczna tabela amortyzacyjna", "TabelaA2"));
}
void DrukujAM(const ZrodloWydruku& widok) {
    Wydrukuj(RaportListy(widok, "Zestawienie amortyzacji miesięcznej", "AM"));
}

}  // namespace pandel

#pragma once
// The suite's printouts as the module calls them; their results are not used. Where they go is
// ustawieniaWydruku()'s, and a failure to write one is reported here, with Niepowodzenie.
#include "suite/pandel/ZrodloWydruku.h"
#include "suite/runtime/Value.h"

namespace pandel {

// The form of one document of its type, from the 36-element document print array.
void DrukujBO(const runtime::Tablica& tablica);
void DrukujOT(const runtime::Tablica& tablica);
void DrukujMT(const runtime::Tablica& tablica);
void DrukujPT(const runtime::Tablica& tablica);
void DrukujLT(const runtime::Tablica& tablica);
void DrukujPK(const runtime::Tablica& tablica);

// The list a view shows, with its filter and order.
void DrukujDokumentyST(const ZrodloWydruku& widok);  // document list
void DrukujST(const ZrodloWydruku& widok);           // asset register
void DrukujHistorieST(const ZrodloWydruku& widok);   // asset history
void DrukujPlan(const ZrodloWydruku& widok);         // depreciation plan
void DrukujTabeleA1(const ZrodloWydruku& widok);     // the annual view printed as the register
void DrukujTabeleA2(const ZrodloWydruku& widok);     // the annual depreciation table
void DrukujAM(const ZrodloWydruku& widok);           // monthly statement

}  // namespace pandel

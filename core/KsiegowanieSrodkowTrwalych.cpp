/*
 * Prepares the ledger entry for the purchase of one fixed asset from its SRODKI record. ksieguj
 * copies the purchase fields into locals, works out the VAT and then passes three gates: the
 * purchase date is filled in, it lies in the accounting year, and czyKsiegowac agrees. Only then
 * is the editor created and filled in, so each refusal returns null with no editor made.
 */
#include "core/KsiegowanieSrodkowTrwalych.h"

#include "core/PublikowanaNazwa.h"
#include "suite/bexlin/StawkiVat.h"
#include "suite/orvik/EdycjaWpisu.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Wartosci.h"
#include "suite/trisko/ZapytanieXql.h"

namespace {

using trisko::FieldGet;

// A purchase is booked at VAT code 22 in the purchase register.
constexpr int KodVat = 22;
constexpr int Rejestr = 2;

}  // namespace

void KsiegowanieSrodkowTrwalych::initClass() {}

KsiegowanieSrodkowTrwalych& KsiegowanieSrodkowTrwalych::init() { return *this; }

std::shared_ptr<orvik::EdycjaWpisu> KsiegowanieSrodkowTrwalych::ksieguj(std::string_view cNrInwen) {
    runtime::Data dDataZak;
    std::string cNumerZak;
    std::string cNazwa;
    double nWartPocz = 0;
    std::string cNazwaSkr;
    double nVat = 0;
    {
        // The query lives only in this block, so what the checks and the editor need is copied
        // into locals before it ends.
        trisko::ZapytanieXql srodek("FROM SRODKI WHERE ROK={1} AND NR_INWEN={2}", runtime::pub().RokKsiegowy,
                                    runtime::Value(cNrInwen));
        if (!srodek) {
            trisko::Niepowodzenie("Nie można odnaleźć środka trwałego");
            return nullptr;
        }
        dDataZak = FieldGet("DATA_ZAK").data();
        cNumerZak = runtime::RTrim(FieldGet("NUMER_ZAK").tekst());
        cNazwa = runtime::RTrim(FieldGet("NAZWA").tekst());
        nWartPocz = FieldGet("WART_POCZ").liczba();
        cNazwaSkr = runtime::RTrim(FieldGet("NAZWA_SKR").tekst());
        // The rate is applied as a fraction of the initial value: a rate of 0.22 on 1000.00 would
        // give 220.00.
        nVat = trisko::Zaokraglij(bexlin::StawkiVat::wartoscVAT(KodVat, dDataZak) * nWartPocz, 2);
    }
    if (dDataZak.pusta()) {
        trisko::Niepowodzenie(
            "Zakup środka trwałego można zaksięgować jedynie w roku nabycia, a pole „Data nabycia” środka trwałego "
            "jest puste: uzupełnij je w karcie środka trwałego.");
        return nullptr;
    }
    // Follows the empty-date check so that the message names a real year: a purchase in 2021 with
    // RokKsiegowy 2022 is refused with "jedynie w 2021 roku".
    if (dDataZak.rok() != runtime::pub().RokKsiegowy) {
        trisko::Niepowodzenie("Zakup środka trwałego można zaksięgować jedynie w " + trisko::StrTrim(dDataZak.rok()) +
                              " roku");
        return nullptr;
    }
    const std::string cOpis = "Zakup środka trwałego " + cNazwa;
    // The same number and description go into the entry below; keep them in step, so that the
    // question concerns the entry being made.
    if (!orvik::EdycjaWpisu::czyKsiegowac(cNumerZak, cOpis)) return nullptr;
    auto edycja = orvik::EdycjaWpisu::New("Wprowadzanie dokumentu księgowego");
    edycja->ustawKontrahenta(runtime::Value(cNazwaSkr))
        .ustawOpis(cOpis)
        .ustawKwoty({{KodVat, nWartPocz, nVat}})
        .ustawRejestr(Rejestr)
        .moznaZmienicKolumnePKPiR(false)
        .moznaZmienicRodzajRejestru(false)
        .ustawDate(dDataZak)
        .ustawMiesiacKsiegowania(dDataZak.miesiac(), false)
        .ustawDzienKsiegowania(dDataZak.dzien())
        .wlaczeniePol()
        .ustawNumerDokumentu(cNumerZak);
    return edycja;
}

namespace {

const PublikowanaNazwa publikacja("KsiegowanieSrodkowTrwalych",
                                  PublikowanaNazwa::bezArgumentow<KsiegowanieSrodkowTrwalych>());

}  // namespace

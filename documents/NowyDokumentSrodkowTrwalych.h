#pragma once
// The base of the asset document windows ("OT"/"BO", "PK", "LT", "MT", "PT"): the document type code,
// the five hooks every window must supply, the preset of the document date to the accounting month, the
// cost-relevant monthly write-off, the write-off of the liquidation month, the asset snapshot that every
// new DOKUMENT record carries, and the print button with the printout of the document.
//
// The windows put their fields into the slots of Pole (SlotyOknaEdycji.h); cSymbol is set before
// anything here reads it. Nothing here shows a message.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "suite/runtime/Value.h"
#include "suite/velmor/OknoEdycji.h"

class NowyDokumentSrodkowTrwalych : public velmor::OknoEdycji {
public:
    // The ten SRODKI fields of the snapshot, in its order; DOKUMENT has fields of the same names.
    static constexpr const char* PolaMigawki[] = {"NUMER_ZAK",  "DATA_ZAK",  "DATA_PRZ", "SPRZEDAZ", "WART_INWEN",
                                                  "UMORZENIE", "NR_INWEN", "GR_RODZ",  "NAZWA",    "WART_POCZ"};
    static constexpr int DlugoscTablicyWydruku = 36;

    static constexpr const char* TekstDrukuj = "Drukuj";
    static constexpr int IkonaDrukuj = 4;
    static constexpr int PomocDrukuj = 546;

    static void initClass();

    // Hands everything to OknoEdycji's init: the title, the work area of SRODKI, the asset's record
    // number (0 for a new asset) and the register's browse.
    NowyDokumentSrodkowTrwalych& init(const std::string& cTytul, int nWorkSpace, int nRekord,
                                      velmor::ProstaPrzegladarka* oZrodlo);

    // Every document window supplies all five.
    velmor::OknoEdycji& TworzPola() override = 0;
    bool SaZmiany() override = 0;
    velmor::OknoEdycji& ZapiszZmiany() override = 0;
    bool PolaWypelnione() override = 0;
    velmor::OknoEdycji& WypelnijPola() override = 0;

    // Prints what the fields show now on the suite's form of cSymbol; another code prints nothing.
    // WorkSpace stays selected.
    NowyDokumentSrodkowTrwalych& drukuj();
    // The document print array of what the fields show: 36 elements, NIL where the document fills
    // nothing; for an "LT" the net value lowered and the accumulated depreciation raised by the write-off
    // of the liquidation month. Selects WorkSpace and leaves it selected.
    runtime::Tablica tablicaWydruku();
    // The write-offs of the asset WorkSpace stands on from the first month not yet computed up to and
    // including the month and year of the liquidation date (slot 19), asked without saving; 0 outside an
    // "LT", for an empty date and for an earlier year. The selected area stays selected.
    double wartoscAmortyzacjiLikwidacji();
    // The snapshot from the current record of the selected area (the locked asset).
    runtime::Tablica pobierzDaneDoDokumentu() const;
    // The snapshot into the current record of the selected area (a DOKUMENT record just appended).
    NowyDokumentSrodkowTrwalych& wstawDaneDoDokumentu(const runtime::Tablica& aDane);
    // The value panel's monthly write-off, no more than the passenger car's largest one while its box is
    // ticked. Needs slots 10 and 37.
    double miesiecznyOdpis() const;

protected:
    NowyDokumentSrodkowTrwalych() = default;

    // Fields of the asset's record with their new values.
    using ZmianySrodka = std::vector<std::pair<std::string, runtime::Value>>;
    // The window's new DOKUMENT record of the asset WorkSpace stands on. The asset's record is locked
    // (refused: false, nothing written); the snapshot and the type, number and date of slots 1, 2 and 3
    // go into an appended record, wypelnij (DOKUMENT selected) writes the rest, and a net value below 0
    // is stored as 0. A write that fails deletes the half-filled record and releases both locks before
    // the error passes on. Once the record is written and released, zmianySrodka go into the asset's
    // record, which is released last. The selected area is given back.
    bool dopiszDokument(const std::function<void()>& wypelnij, const ZmianySrodka& zmianySrodka = {});
    // A field of the asset WorkSpace stands on; the selected area stays selected.
    runtime::Value poleSrodka(const std::string& cPole) const;

    // "Drukuj" as a child of drawingArea, appended to Przycisk without a position.
    NowyDokumentSrodkowTrwalych& dodajPrzyciskDrukowania();
    // The date field of slot 3 moved to MiesiacKsiegowy and RokKsiegowy, keeping its day unless the
    // month is shorter.
    void ustawDateDokumentu();

    // "OT", "BO", "PK", "LT", "MT" or "PT".
    std::string cSymbol;
};

#pragma once
// The depreciation services every part of the module asks: month keys and their names, an asset's
// initial and net value over the years since 2000, the last computed month, the was-depreciated tests,
// the month divisor and the monthly computation of one asset. Class methods only; each one leaves the
// work area that was current at the call current again, on every path.
#include <optional>
#include <string>
#include <string_view>

#include "suite/runtime/Obiekt.h"

class FunkcjeAmortyzacji : public runtime::Obiekt {
public:
    // What przelicz gives: the month's write-off ("PK" changes of the write-off included) and the
    // accumulated depreciation before it ("PK" changes of the accumulated depreciation included).
    struct Przeliczenie {
        double nOdpis = 0;
        double nUmorzenie = 0;
    };

    static void initClass();
    FunkcjeAmortyzacji& init();

    // "YYYYMM" to the month's name from MiesiacE, a blank and the year; the month is held within 1 to 12.
    static std::string SlownyMiesiacAmortyzacji(std::string_view cMiesiac);
    // The month key "YYYYMM" (months above 12 carried into the following years); empty for a month of 0
    // or less. No year: RokKsiegowy.
    static std::string NumerycznyMiesiacAmortyzacji(int nMiesiac, std::optional<int> nRok = std::nullopt);

    // The write-off of a month of RokKsiegowy for the current SRODKI record. With lZapisz (the caller
    // holds the record's lock) the settled documents are marked and the asset's base, accumulated
    // depreciation, monthly write-off and DATA_OAM are stored; without it nothing is settled or stored
    // but the repair of an empty season mask.
    static Przeliczenie przelicz(int nMiesiac, bool lZapisz = false);
    // The sum of the write-offs of the current SRODKI record from the first month not yet computed up
    // to and including month nMiesiac of year nRok, nothing settled or stored: what the runs will still
    // add to the accumulated depreciation by then. The months and the opening balances up to that year
    // are projected as the runs and the balances make them; a month of RokKsiegowy already computed
    // gives przelicz's write-off without saving; 0 for an earlier year or a month outside 1-12.
    static double odpisyDoMiesiaca(int nRok, int nMiesiac);

    // The method, coefficient and monthly write-off the opening balance gives an asset carried into the
    // next year with base nPodstawa and accumulated depreciation nUmorzenie; a declining-balance asset
    // whose straight-line write-off is no smaller goes over to straight line. Nothing for the methods
    // that keep theirs.
    struct OdpisNowegoRoku {
        int nTyp;
        double nWskaznik;
        double nMiesOa;
    };
    static std::optional<OdpisNowegoRoku> odpisNowegoRoku(int nTyp, double nPodstawa, double nUmorzenie,
                                                          double nStawka, double nWskaznik, int nDzielnik);

    // The start value plus every "MT" value and "PK" change of the initial value of the years 2000 to
    // RokKsiegowy; never below 0.
    static double WartoscPoczatkowaPelna(std::string_view cNrInwen, double nWartosc);
    // As WartoscPoczatkowaPelna, less every "LT" value.
    static double WartoscPoczatkowa(std::string_view cNrInwen, double nWartosc);
    // WartoscPoczatkowa less the accumulated depreciation; never below 0.
    static double WartoscInwentarzowa(std::string_view cNrInwen, double nWartosc, double nUmorzenie);

    // The last computed month of the accounting year, 0 to 12.
    static int OstatniMiesiacAmortyzacji();
    // Some asset of the accounting year has DATA_OAM set.
    static bool BylaAmortyzacja();
    // The accounting year's AMORTYZ holds a record of the asset.
    static bool BylaAmortyzacjaDlaSrodka(std::string_view cNrInwen);
    // While one lives, the start values are worked out from the documents of every year read once, a
    // year's table in one pass, rather than asset by asset: for a build or a printout that asks for many
    // assets of the year and changes no document meanwhile. In the network version every row then shows
    // the documents as they stood when it began (one state for the whole build, where asking asset by
    // asset would mix states if another user added a document meanwhile). Nothing changes when a table
    // of a year cannot be read (each asset then reads it and reports it as before).
    class ZmianyWszystkichSrodkow {
    public:
        ZmianyWszystkichSrodkow();
        ~ZmianyWszystkichSrodkow();
        ZmianyWszystkichSrodkow(const ZmianyWszystkichSrodkow&) = delete;
        ZmianyWszystkichSrodkow& operator=(const ZmianyWszystkichSrodkow&) = delete;

    private:
        bool wlasne_ = false;
    };

    // The month divisor of the current SRODKI record: the number of season months of a seasonal asset,
    // otherwise 12. A seasonal record whose mask holds no "T" (legacy or imported data) divides by 12 as
    // if it were not seasonal, so nothing ever divides by 0.
    static int liczbaMiesiecy();
};

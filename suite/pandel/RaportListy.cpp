/*
 * Turns a view's work area into the report that the layout later prints. Headings, filter and
 * order texts are taken first; then one loop walks the area, turning each record into cell texts
 * while adding up the amounts, and the totals row is settled after the last record. The cells are
 * callbacks that may select or move areas, so the loop returns to its own record before each call,
 * and a guard object puts the area back on every way out, an exception included.
 */
#include "suite/pandel/RaportListy.h"

#include <optional>

#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/OknoPostepu.h"
#include "suite/velmor/TekstWartosci.h"

namespace pandel {

namespace {

// The area as the printout found it, given back on leaving whatever the cells did.
class StanObszaru {
public:
    explicit StanObszaru(int obszar) : obszar_(obszar) {
        trisko::Select(obszar_);
        polozenie_ = trisko::ZapamietajPolozenie();
        porzadek_ = trisko::IndexOrd();
        filtr_ = trisko::dbFilter();
    }
    ~StanObszaru() {
        trisko::Select(obszar_);
        // Order and filter are set again only when they differ from those saved; the position
        // comes last, once both are back as they were when it was taken.
        if (trisko::IndexOrd() != porzadek_) trisko::OrdSetFocus(porzadek_);
        if (trisko::dbFilter() != filtr_) {
            if (filtr_.empty())
                trisko::dbClearFilter();
            else
                trisko::dbSetFilter(filtr_);
        }
        trisko::PrzywrocPolozenie(polozenie_);
    }
    StanObszaru(const StanObszaru&) = delete;
    StanObszaru& operator=(const StanObszaru&) = delete;

private:
    int obszar_;
    trisko::PolozenieObszaru polozenie_;
    int porzadek_ = 0;
    std::string filtr_;
};

std::string bezPodzialow(std::string_view tekst) {
    if (tekst.find_first_of("\r\n") == std::string_view::npos) return std::string(tekst);
    std::string t;
    // The blank goes in only once there is text before it, so empty leading lines leave no indent.
    for (const auto& linia : trisko::linieKomunikatu(tekst)) t += (t.empty() ? "" : " ") + linia;
    return t;
}

}  // namespace

Raport RaportListy(const ZrodloWydruku& zrodlo, std::string tytul, std::string nazwaPliku) {
    Raport r;
    r.tytul = std::move(tytul);
    r.nazwaPliku = std::move(nazwaPliku);
    std::string tytulWidoku = bezPodzialow(zrodlo.tytulWydruku());
    if (tytulWidoku != r.tytul) r.podtytul = tytulWidoku;
    r.filtr = zrodlo.filtrWydruku();
    r.porzadek = zrodlo.porzadekWydruku();

    const auto kolumny = zrodlo.kolumnyWydruku();
    bool saSumy = false;
    bool saIdentyfikujace = false;
    for (const auto& k : kolumny) {
        r.kolumny.push_back({trisko::linieKomunikatu(k.naglowek), k.szerokosc,
                             runtime::Upper(k.typ) == "N" ? Wyrownanie::DoPrawej : Wyrownanie::DoLewej,
                             k.identyfikuje});
        saSumy = saSumy || static_cast<bool>(k.kwota);
        saIdentyfikujace = saIdentyfikujace || k.identyfikuje;
    }
    // With no identifying column marked, the first one serves, so the parts of a table split by
    // width still name their rows.
    if (!saIdentyfikujace && !r.kolumny.empty()) r.kolumny.front().identyfikuje = true;
    std::optional<WierszRaportu> wlasnaSuma;
    std::vector<double> sumy(kolumny.size(), 0.0);

    trisko::ZachowajObszar wybrany;
    const int obszar = zrodlo.obszarWydruku();
    // Declared after wybrany and so destroyed before it: the area is restored first, then the
    // caller's selection.
    StanObszaru stan(obszar);
    std::optional<velmor::OknoPostepu> postep;
    {
        // Other windows repaint while it shows and may select their own areas.
        trisko::ZachowajObszar zachowany;
        postep.emplace(trisko::LastRec());
    }
    for (trisko::dbGoTop(); !trisko::Eof();) {
        // Cells may open and select other tables, or move this area; each one reads this area's record.
        const int rekord = trisko::RecNo();
        auto naRekordzie = [&] {
            trisko::Select(obszar);
            if (trisko::RecNo() != rekord) trisko::dbGoto(rekord);
        };
        naRekordzie();
        const bool wierszSumy = zrodlo.wierszSumyWydruku();
        WierszRaportu wiersz;
        for (size_t i = 0; i < kolumny.size(); ++i) {
            naRekordzie();
            wiersz.push_back(bezPodzialow(runtime::RTrim(velmor::TekstWartosci(kolumny[i].komorka()))));
            // A totals record is kept out of the sums, which would otherwise count its amounts
            // twice.
            if (kolumny[i].kwota && !wierszSumy) {
                naRekordzie();
                sumy[i] += kolumny[i].kwota();
            }
        }
        if (wierszSumy)
            wlasnaSuma = std::move(wiersz);
        else
            r.wiersze.push_back(std::move(wiersz));
        {
            trisko::ZachowajObszar zachowany;
            postep->Zrob();
        }
        // The skip is relative to the current record, which the cells or a repaint may have
        // changed.
        naRekordzie();
        trisko::dbSkip(1);
    }

    if (wlasnaSuma) {
        r.suma = std::move(wlasnaSuma);
    } else if (saSumy) {
        WierszRaportu suma(kolumny.size());
        for (size_t i = 0; i < kolumny.size(); ++i)
            if (kolumny[i].kwota) suma[i] = trisko::FormatKwoty(sumy[i]);
        // The label takes the first column without a total: for name, amount, amount it is the
        // name column; when every column has a total, there is no label.
        for (size_t i = 0; i < kolumny.size(); ++i)
            if (!kolumny[i].kwota) {
                suma[i] = "Razem";
                break;
            }
        r.suma = std::move(suma);
    }
    return r;
}

}  // namespace pandel

#include "core/NaliczanieAmortyzacji.h"

#include <algorithm>
#include <string>

#include "core/FunkcjeAmortyzacji.h"
#include "core/PublikowanaNazwa.h"
#include "core/PunktPrzywrocenia.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/trisko/Xdl.h"
#include "suite/trisko/ZapytanieXql.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/OknoOczekiwania.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/uslugi/KontrolaUzytkownikow.h"
#include "suite/velmor/uslugi/OtwartyZbior.h"
#include "suite/velmor/uslugi/SekcjaSieciowa.h"
#include "suite/velmor/uslugi/Siec.h"

namespace {

using runtime::Value;
using trisko::FieldGet;
using trisko::FieldPut;

const char* const kSekcja = "Środki trwałe";
const char* const kTytul = "Wybierz miesiąc naliczania amortyzacji";

// Month 1 is entry 0, so nMiesiac must be at least 1.
std::string nazwaMiesiaca(int nMiesiac) { return runtime::pub().MiesiacE.at(nMiesiac - 1).tekst(); }

// The latest month the dialog offers before any month has been computed: the month of the opening
// balance when DOKUMENT begins with a "BO", otherwise the earliest month in which some asset's
// depreciation or one-off write-off begins, and December when none begins in the year.
int ostatniMiesiacOferty() {
    const int nRok = runtime::pub().RokKsiegowy;
    {
        // Only the first record in order 1 is examined. The inner block closes DOKUMENT again
        // before SRODKI is opened.
        velmor::OtwartyZbior dokumenty("DOKUMENT", 1);
        trisko::dbGoTop();
        if (runtime::RTrim(FieldGet("DOKUMENT").tekst()) == "BO") return FieldGet("DATA_DOK").data().miesiac();
    }
    // 13 lies above every month, so the first match replaces it; if nothing matches, the final min
    // turns it into December.
    int nMiesiac = 13;
    velmor::OtwartyZbior srodki("SRODKI");
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
        const std::string cMiesNamor = FieldGet("MIES_NAMOR").tekst();
        // The first four characters of MIES_NAMOR are the year and the fifth and sixth the month.
        // In 2024 an asset with "202405" and another with a one-off write-off dated in March give
        // 3.
        if (static_cast<int>(runtime::Val(runtime::Left(cMiesNamor, 4))) == nRok)
            nMiesiac = std::min(nMiesiac, static_cast<int>(runtime::Val(runtime::SubStr(cMiesNamor, 5, 2))));
        const runtime::Data dDataPrz = FieldGet("DATA_PRZ").data();
        if ((FieldGet("TRZY").logiczny() || FieldGet("PIECDZIES").logiczny()) && dDataPrz.rok() == nRok)
            nMiesiac = std::min(nMiesiac, dDataPrz.miesiac());
    }
    return std::min(nMiesiac, 12);
}

// Being at the end straight after going to the top means that there is no record at all.
bool rejestrPusty() {
    velmor::OtwartyZbior srodki("SRODKI");
    trisko::dbGoTop();
    return trisko::Eof();
}

// The statement belongs to a folder above this one: it is reached by its published name, when it is
// there.
void otworzZestawienie(int nMiesiac) {
    // When the name is not registered nothing opens and no message appears.
    const auto& r = runtime::rejestr();
    if (r.zarejestrowana("PlanWydrukuAmortyzacji"))
        r.wywolajMetodeKlasy("PlanWydrukuAmortyzacji", "otworz", {nMiesiac});
}

// Whether the asset is depreciated in the month: in use, or liquidated in that month or later (a
// liquidation entered ahead of time leaves the asset in use until then).
bool wUzyciu(const runtime::Data& dDataLik, int nMiesiacRoku) {
    // Year and month form one comparable number. An asset liquidated in May 2024 gives 202405: it
    // still counts as in use for 202405, but no longer for 202406.
    return dDataLik.pusta() || dDataLik.rok() * 100 + dDataLik.miesiac() >= nMiesiacRoku;
}

// Removes the asset's records of the accounting year only. nalicz calls it after dodajAmortyzacje,
// so the record just appended for the month goes too.
void usunOdpisySrodka(const std::string& cNrInwen) {
    trisko::ZapytanieXql odpisy("FROM AMORTYZ WHERE ROK={1} AND NR_INWEN={2}", runtime::pub().RokKsiegowy,
                                Value(cNrInwen));
    if (!odpisy) return;
    while (trisko::XqlNext()) trisko::UsunRekord();
}

// Makes sure the month leaves a trace in AMORTYZ even when no asset got a record or all of them
// were removed again. The last computed month is read from these records, so without the trace the
// month would still count as open.
void oznaczMiesiac(int nMiesiac) {
    if (trisko::ZapytanieXql("FROM AMORTYZ WHERE ROK={1} AND MSC_AMO={2}", runtime::pub().RokKsiegowy, nMiesiac))
        return;
    velmor::OtwartyZbior amortyzacja("AMORTYZ");
    trisko::RecAppend();
    FieldPut("MSC_AMO", nMiesiac);
    trisko::RecUnlock();
}

// Every table of the run opens, its memo file included.
void rozliczLikwidacje() {
    trisko::ZapytanieXql likwidacje("FROM DOKUMENT WHERE ROK={1} AND DOKUMENT={2}", runtime::pub().RokKsiegowy,
                                    Value("LT"));
    if (!likwidacje) return;
    while (trisko::XqlNext()) {
        trisko::ForceRecLock();
        FieldPut("ROZLICZ", true);
        trisko::RecUnlock();
    }
}

}  // namespace

// Both are defined here, where OknoModalne is a complete type; the header only declares it, and
// the unique_ptr member needs the full type to delete the window.
NaliczanieAmortyzacji::NaliczanieAmortyzacji() = default;
NaliczanieAmortyzacji::~NaliczanieAmortyzacji() = default;

void NaliczanieAmortyzacji::initClass() {}

Value NaliczanieAmortyzacji::init() {
    if (velmor::Siec::wersjaSieciowa() &&
        !velmor::KontrolaUzytkownikow::dostep("Otworzenie okna \"Naliczanie amortyzacji\"")) {
        trisko::Niepowodzenie(
            "Nie posiadasz wystarczających uprawnień aby skorzystać z opcji:\rNaliczanie amortyzacji");
        return false;
    }
    if (auto s = trisko::SprawdzTabele(); !s) {
        trisko::Niepowodzenie(s.blad().komunikat);
        return false;
    }
    const int nOstatni = std::min(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 12);
    if (rejestrPusty()) {
        trisko::Niepowodzenie("Nie ma żadnego środka trwałego, dla którego można by naliczyć amortyzację");
        return {};
    }

    // Another user working in the section is told before a month is asked for.
    if (!velmor::SekcjaSieciowa::wolna(kSekcja, true)) return false;

    Okno = std::make_unique<velmor::OknoModalne>(velmor::Rozmiar(300, 110), kTytul);
    Okno->create();
    new velmor::Napis(&Okno->drawingArea(), velmor::Punkt(10, 80), kTytul);
    auto* pole = new velmor::PoleZwijane(&Okno->drawingArea(), velmor::Punkt(20, -170), velmor::Rozmiar(260, 240));
    pole->create(500);

    // An opening balance without a date gives month 0: January is offered all the same.
    const int nDoWyboru = std::max(1, nOstatni == 0 ? ostatniMiesiacOferty() : std::min(nOstatni + 1, 12));
    const std::string cRok = trisko::StrTrim(runtime::pub().RokKsiegowy);
    for (int m = 1; m <= nDoWyboru; ++m) pole->addItem(nazwaMiesiaca(m) + " " + cRok);
    pole->UstawDana(nDoWyboru);

    auto* ok =
        new velmor::PrzyciskZIkona(&Okno->drawingArea(), velmor::Punkt(45, 10), velmor::Rozmiar(100, 25), "OK", 9);
    ok->helplink = velmor::Pomoc(501);
    ok->activate = [this, pole](const Value&, const Value&, velmor::Przycisk&) {
        if (WykonajAmortyzacje(static_cast<int>(pole->PobierzDana().liczba()))) Okno->destroy();
    };
    auto* anuluj = new velmor::PrzyciskZIkona(&Okno->drawingArea(), velmor::Punkt(155, 10), velmor::Rozmiar(100, 25),
                                              "Anuluj", 24);
    anuluj->helplink = velmor::Pomoc(502);
    anuluj->activate = [this](const Value&, const Value&, velmor::Przycisk&) { Okno->destroy(); };
    Okno->show();
    return {};
}

bool NaliczanieAmortyzacji::WykonajAmortyzacje(int nMiesiac) {
    const int nRok = runtime::pub().RokKsiegowy;
    Przebieg przebieg;
    {
        velmor::SekcjaSieciowa::Wejscie sekcja(kSekcja, true, "Naliczanie amortyzacji");
        if (!sekcja) return false;
        przebieg = nalicz(nMiesiac);
    }
    switch (przebieg) {
        case Przebieg::JuzNaliczony:
            trisko::Niepowodzenie("Amortyzacja miesiąca " + runtime::AllTrim(nazwaMiesiaca(nMiesiac)) + " " +
                                  runtime::Str(nRok, 4) + " została już naliczona.");
            return false;
        case Przebieg::Odmowa:
            return false;
        case Przebieg::Zaniechany:
            return true;
        case Przebieg::Wykonany:
            break;
    }
    if (trisko::Pytanie("Naliczono amortyzację\r\n\r\nCzy chcesz teraz przejść do zestawienia amortyzacji?"))
        otworzZestawienie(nMiesiac);
    return true;
}

NaliczanieAmortyzacji::Przebieg NaliczanieAmortyzacji::nalicz(int nMiesiac) {
    const int nRok = runtime::pub().RokKsiegowy;
    // A table missing from the year would be read as empty and the others computed without it, and a
    // point of damaged copies would hold the month as computed though nothing was: every table is checked
    // before anything is asked or copied.
    if (auto s = trisko::SprawdzTabele(); !s) {
        trisko::Niepowodzenie("Nie można naliczyć amortyzacji.\r" + s.blad().komunikat);
        return Przebieg::Odmowa;
    }
    // The last record in month order is the last computed month. A point of the month left by a run
    // that was stopped half way means the same: the tables are partly computed, and only a withdrawal
    // to that point brings them back.
    if (nMiesiac <= FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji() ||
        runtime::KatalogIstnieje(PunktPrzywrocenia::katalog(nMiesiac)))
        return Przebieg::JuzNaliczony;
    if (!trisko::Pytanie("Amortyzacja będzie naliczana za: " + nazwaMiesiaca(nMiesiac) + " " + runtime::Str(nRok, 4) +
                         " rok\r\nJeśli będziesz chciał przywrócić stan środków trwałych z przed naliczenia "
                         "amortyzacji skorzystaj z opcji:\r\nWycofywanie naliczonych miesięcznych odpisów "
                         "amortyzacyjnych.\r\n\r\nCzy naliczać amortyzację?"))
        return Przebieg::Zaniechany;

    velmor::OknoOczekiwania oczekiwanie("Trwa naliczanie amortyzacji");
    // Without a complete restore point nothing may be computed: the run has no other way back.
    if (auto s = PunktPrzywrocenia::utworz(nMiesiac); !s) {
        oczekiwanie.destroy();
        trisko::Niepowodzenie("Nie można utworzyć punktu przywrócenia przed naliczeniem amortyzacji.\r" +
                              s.blad().komunikat);
        return Przebieg::Odmowa;
    }
    try {
        przeliczRejestr(nMiesiac);
    } catch (const runtime::BladWykonania& e) {
        // The tables go back to the point, which goes with them: the month is free to run again.
        trisko::PulaZbiorow::zamknijWszystkie();
        std::string cKomunikat = "Nie można naliczyć amortyzacji.\r" + std::string(e.what());
        if (auto s = PunktPrzywrocenia::przywroc(PunktPrzywrocenia::katalog(nMiesiac)); !s)
            cKomunikat += "\r" + s.blad().komunikat;
        oczekiwanie.destroy();
        trisko::Niepowodzenie(cKomunikat);
        return Przebieg::Odmowa;
    }
    oczekiwanie.destroy();
    return Przebieg::Wykonany;
}

void NaliczanieAmortyzacji::przeliczRejestr(int nMiesiac) {
    const int nMiesiacRoku = runtime::pub().RokKsiegowy * 100 + nMiesiac;
    // The section keeps the other writers out: the write-off records may reach the file in blocks.
    trisko::GrupaDopisow odpisy("AMORTYZ");
    {
        velmor::OtwartyZbior srodki("SRODKI");
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
            trisko::ForceRecLock();
            const std::string cNrInwen = runtime::RTrim(FieldGet("NR_INWEN").tekst());
            if (wUzyciu(FieldGet("DATA_LIK").data(), nMiesiacRoku)) {
                const auto wynik = FunkcjeAmortyzacji::przelicz(nMiesiac, true);
                dodajAmortyzacje(cNrInwen, runtime::RTrim(FieldGet("GR_RODZ").tekst()),
                                 runtime::RTrim(FieldGet("NAZWA").tekst()), nMiesiac, FieldGet("WART_INWEN").liczba(),
                                 wynik.nUmorzenie, static_cast<int>(FieldGet("AMORTYZ").liczba()), wynik.nOdpis);
            } else {
                FieldPut("WART_INWEN", 0);
            }
            // An asset whose depreciation has not begun keeps no write-off record of the year.
            if (FieldGet("DATA_OAM").data().pusta()) usunOdpisySrodka(cNrInwen);
            trisko::RecUnlock();
        }
    }
    oznaczMiesiac(nMiesiac);
    rozliczLikwidacje();
    odpisy.zakoncz();
    trisko::PulaZbiorow::zapiszWszystko();
}

void NaliczanieAmortyzacji::dodajAmortyzacje(std::string_view cNrInwen, std::string_view cGrRodz,
                                             std::string_view cNazwa, int nMiesiac, double nWartInwen,
                                             double nUmorzenie, int nAmortyz, double nWartosc) {
    // nalicz goes on with its SRODKI record after this call, so it relies on the previous work
    // area being current again once this table's scope ends.
    velmor::OtwartyZbior amortyzacja("AMORTYZ");
    trisko::RecAppend();
    FieldPut("NR_INWEN", Value(cNrInwen));
    FieldPut("GR_RODZ", Value(cGrRodz));
    FieldPut("NAZWA", Value(cNazwa));
    FieldPut("MSC_AMO", nMiesiac);
    // A negative value is stored as 0, for instance -50 as 0.
    FieldPut("WART_INWEN", std::max(0.0, nWartInwen));
    FieldPut("UMORZENIE", nUmorzenie);
    FieldPut("AMORTYZ", nAmortyz);
    FieldPut("WARTOSC", nWartosc);
    trisko::RecUnlock();
}

namespace {

// The object is created by name without arguments.
const PublikowanaNazwa publikacja("NaliczanieAmortyzacji", PublikowanaNazwa::bezArgumentow<NaliczanieAmortyzacji>());

}  // namespace

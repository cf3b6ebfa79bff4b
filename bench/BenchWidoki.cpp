// What a bookkeeper starts, timed through the module's own windows offscreen, on generated registers of
// 10 000 and 100 000 assets with 10 years of data (every year SRODKI, DOKUMENT with a "BO", an "MT" and a
// "PK" of every asset, all settled, and AMORTYZ with January and February), made once per run:
//   register_open      the register opened, its first screen painted;
//   register_scroll    ten pages down in the open register, each painted;
//   register_pdf       "Drukuj" in the register: the whole register to PDF;
//   register_pdf_network  the same in the network version (other stations may change the tables);
//   documents_pdf, plan_pdf, annual_table_pdf, statement_pdf
//                      the list of documents, the plan, the annual table and the statement to PDF
//                      ("Drukuj listę", "Drukuj", "Drukuj tabelę", "Drukuj");
//   documents_open     the list of documents opened and painted;
//   plan_open          the depreciation plan built and shown;
//   annual_table_open  the annual table built and shown;
//   statement_open     the monthly statement of February opened and painted;
//   history_open       the history of one asset, on a register of 10 000 assets with 20 years;
//   monthly_run        March computed, every question answered yes;
//   opening_balance    the next year's opening balance (December computed beforehand, outside the timing).
// Every name ends in /10k or /100k (the register's size). Iterations that change data start from a
// fresh copy of the accounting year, made outside the timing.
#include <benchmark/benchmark.h>

#include "bench/Wspolne.h"
#include "bench/OdpowiedziTak.h"
#include <stdlib.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/BILANSOTWARCIASRODKOWTRWALYCH.h"
#include "core/NaliczanieAmortyzacji.h"
#include "core/SrodkiTrwale.h"
#include "statements/PlanWydrukuAmortyzacji.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/pandel/UstawieniaWydruku.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/GOkno.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Xdl.h"
#include "suite/velmor/Klawisze.h"
#include "suite/velmor/Okno.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/RdzenOkna.h"
#include "views/PlanEwidencjiSrodkowTrwalych.h"

namespace {

using bench::numer;
using bench::OdpowiedziTak;
using bench::sprawdz;

namespace fs = std::filesystem;
using runtime::Value;

constexpr int Rok = 2025;
constexpr int Miesiac = 3;

// No window open when the opening balance asks.
class BezOkien : public runtime::IGOkno {
public:
    BezOkien() { runtime::ustawGOkno(this); }
    ~BezOkien() override { runtime::ustawGOkno(nullptr); }
    int IloscOkien() override { return 0; }
    void ZamknijOkna() override {}
    bool ZamknijOknaPytajac() override { return true; }
};

void przetworz() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void zamknijOkna() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->hide();
        w->deleteLater();
    }
    przetworz();
}

std::unique_ptr<dbf::Tabela> nowaTabela(const fs::path& bezRozszerzenia, const char* nazwa) {
    sprawdz(trisko::XdlCreate(bezRozszerzenia, nazwa));
    auto t = dbf::Tabela::otworz(bezRozszerzenia.string() + ".dbf");
    if (!t) throw std::runtime_error(t.blad().komunikat);
    return std::move(t.wartosc());
}

// A register of some assets over some years ending with Rok. The past years are hard links to one set
// of files (nothing writes them); the accounting year is a copy, made afresh when asked.
class Rejestr {
public:
    Rejestr(int srodki, int lata) : srodki_(srodki), lata_(lata) {
        korzen_ = bench::nowyKatalog();
        fs::create_directories(wzor_());
        wypelnijSrodki();
        wypelnijDokumenty();
        wypelnijOdpisy();
        for (int rok = Rok - lata + 1; rok < Rok; ++rok) {
            fs::create_directories(katalog(rok));
            for (const auto& e : fs::directory_iterator(wzor_())) fs::create_hard_link(e.path(), katalog(rok) / e.path().filename());
        }
        swiezaKopia();
    }
    ~Rejestr() {
        trisko::PulaZbiorow::zamknijWszystkie();
        // Only ever the directory made for it.
        bench::usunKatalog(korzen_);
    }

    int srodki() const { return srodki_; }
    fs::path katalog(int rok) const { return korzen_ / std::to_string(rok); }
    fs::path korzen() const { return korzen_; }

    // The accounting year (and the next) as generated, nothing open, the module set up for it.
    void swiezaKopia() {
        trisko::PulaZbiorow::zamknijWszystkie();
        bench::usunKatalog(katalog(Rok));
        bench::usunKatalog(katalog(Rok + 1));
        fs::copy(wzor_(), katalog(Rok));
        ustaw();
    }

    void ustaw() const {
        trisko::PulaZbiorow::zamknijWszystkie();
        runtime::resetujPubliczne();
        auto& p = runtime::pub();
        p.RokKsiegowy = Rok;
        p.KatalogKorzenia = korzen_ / "";
        p.KatalogDanych = katalog(Rok) / "";
        p.host.katalogRoboczy = korzen_ / "robocze";
        SrodkiTrwale modul;
        modul.init();
        p.MiesiacKsiegowy = Miesiac;
        p.TypAmortyzacji = runtime::Tablica{"Brak", "Liniowa", "Degresywna", "Jednorazowa", "Proporcjonalna"};
        pandel::ustawieniaWydruku() = {false, korzen_ / "wydruki"};
    }

private:
    fs::path wzor_() const { return korzen_ / "wzor"; }

    // Straight-line assets of 12 000.00 at 20 %, depreciated from January, 400.00 written off before March.
    void wypelnijSrodki() {
        auto t = nowaTabela(wzor_() / "SRODKI", "SRODKI");
        for (int i = 1; i <= srodki_; ++i) {
            dbf::Rekord r(*t);
            auto ustaw = [&](const char* pole, const Value& v) { sprawdz(r.ustaw(*t->indeksPola(pole), v)); };
            ustaw("NR_INWEN", numer(i));
            ustaw("GR_RODZ", "491");
            ustaw("NAZWA", "Środek trwały " + std::to_string(i));
            ustaw("NUMER_ZAK", "FV " + std::to_string(i) + "/" + std::to_string(Rok - 1));
            ustaw("MIEJSCE", "Hala produkcyjna nr " + std::to_string(i % 7 + 1));
            ustaw("AMORTYZ", 1);
            ustaw("WART_POCZ", 12000.0);
            ustaw("WART_INWEN", 12000.0);
            ustaw("UMORZENIE", 400.0);
            ustaw("ST_AMORT", 20.0);
            ustaw("WSKAZNIK", 1.0);
            ustaw("MIES_OA", 200.0);
            ustaw("MIES_NAMOR", "202501");
            ustaw("DATA_ZAK", runtime::Data::z(1, 12, Rok - 1));
            ustaw("DATA_PRZ", runtime::Data::z(10, 12, Rok - 1));
            sprawdz(t->dopisz(r));
        }
    }

    void wypelnijDokumenty() {
        auto t = nowaTabela(wzor_() / "DOKUMENT", "DOKUMENT");
        struct Dok {
            const char* typ;
            runtime::Data data;
            double zmWinwen;
            double wartosc;
        };
        const Dok dokumenty[] = {Dok{"BO", runtime::Data::z(1, 1, Rok), 0, 0},
                                 Dok{"MT", runtime::Data::z(5, 2, Rok), 0, 100},
                                 Dok{"PK", runtime::Data::z(15, 2, Rok), -100, 0}};
        for (const Dok& d : dokumenty) {
            for (int i = 1; i <= srodki_; ++i) {
                dbf::Rekord r(*t);
                auto ustaw = [&](const char* pole, const Value& v) { sprawdz(r.ustaw(*t->indeksPola(pole), v)); };
                ustaw("DOKUMENT", d.typ);
                ustaw("NUMER_DOK", std::string(d.typ) + " " + std::to_string(i) + "/" + std::to_string(Rok));
                ustaw("NR_INWEN", numer(i));
                ustaw("NAZWA", "Środek trwały " + std::to_string(i));
                ustaw("DATA_DOK", d.data);
                ustaw("WART_INWEN", 12000.0);
                ustaw("WARTOSC", d.wartosc);
                ustaw("ZM_WINWEN", d.zmWinwen);
                ustaw("ROZLICZ", true);
                sprawdz(t->dopisz(r));
            }
        }
    }

    void wypelnijOdpisy() {
        auto t = nowaTabela(wzor_() / "AMORTYZ", "AMORTYZ");
        for (int m = 1; m < Miesiac; ++m) {
            for (int i = 1; i <= srodki_; ++i) {
                dbf::Rekord r(*t);
                auto ustaw = [&](const char* pole, const Value& v) { sprawdz(r.ustaw(*t->indeksPola(pole), v)); };
                ustaw("NR_INWEN", numer(i));
                ustaw("GR_RODZ", "491");
                ustaw("NAZWA", "Środek trwały " + std::to_string(i));
                ustaw("MSC_AMO", m);
                ustaw("WART_INWEN", 12000.0);
                ustaw("UMORZENIE", 200.0 * (m - 1));
                ustaw("AMORTYZ", 1);
                ustaw("WARTOSC", 200.0);
                sprawdz(t->dopisz(r));
            }
        }
    }

    int srodki_;
    int lata_;
    fs::path korzen_;
};

// One register on disk at a time; dropped before the application goes.
std::unique_ptr<Rejestr> r;
std::pair<int, int> jaki;

Rejestr& rejestr(int srodki, int lata = 10) {
    if (!r || jaki != std::pair{srodki, lata}) {
        r.reset();
        r = std::make_unique<Rejestr>(srodki, lata);
        jaki = {srodki, lata};
    }
    return *r;
}

template <class T>
std::shared_ptr<T> otworz(const char* klasa) {
    auto o = std::dynamic_pointer_cast<T>(runtime::rejestr().utworz(klasa));
    przetworz();
    return o;
}

QWidget* widzet(const velmor::Kontrolka& k) { return velmor::RdzenKontrolki::z(k).widzet.data(); }
QWidget* widzet(const velmor::Okno& o) { return velmor::RdzenOkna::z(o).widzet; }

// A view opened and its window painted, then closed outside the timing.
void otwarcie(benchmark::State& state, int srodki, int lata, const std::function<std::shared_ptr<velmor::Okno>()>& nowy) {
    Rejestr& r = rejestr(srodki, lata);
    OdpowiedziTak odpowiedzi;
    r.ustaw();
    for (auto _ : state) {
        auto widok = nowy();
        przetworz();
        if (!widok || !widok->otwarte()) {
            state.SkipWithError(("the view did not open: " + odpowiedzi.niepowodzenie).c_str());
            break;
        }
        widzet(*widok)->repaint();
        state.PauseTiming();
        widok->destroy();
        widok.reset();
        zamknijOkna();
        state.ResumeTiming();
    }
    state.counters["srodki"] = srodki;
}

std::shared_ptr<PlanEwidencjiSrodkowTrwalych> otworzRejestr() {
    return otworz<PlanEwidencjiSrodkowTrwalych>("PlanEwidencjiSrodkowTrwalych");
}

std::function<std::shared_ptr<velmor::Okno>()> zRejestru(const char* klasa) {
    return [klasa] { return std::dynamic_pointer_cast<velmor::Okno>(runtime::rejestr().utworz(klasa)); };
}

void BM_RejestrOtwarcie(benchmark::State& s, int n) { otwarcie(s, n, 10, zRejestru("PlanEwidencjiSrodkowTrwalych")); }
void BM_DokumentyOtwarcie(benchmark::State& s, int n) { otwarcie(s, n, 10, zRejestru("PlanDokumentowSrodkowTrwalych")); }
void BM_PlanOtwarcie(benchmark::State& s, int n) { otwarcie(s, n, 10, zRejestru("PlanPlanAmortyzacji")); }
void BM_TabelaOtwarcie(benchmark::State& s, int n) { otwarcie(s, n, 10, zRejestru("PlanTabelaAmortyzacyjna")); }
// The host's menu opens the statement by its class (the registry entry is left out: the run would offer
// it); February, as its month button chooses it (the working month has no write-offs yet).
std::shared_ptr<velmor::Okno> zestawienieLutego() {
    auto z = PlanWydrukuAmortyzacji::New();
    if (z) z->Filtruj(2);
    return z;
}
void BM_ZestawienieOtwarcie(benchmark::State& s, int n) { otwarcie(s, n, 10, zestawienieLutego); }

void BM_RejestrPrzewijanie(benchmark::State& state, int n) {
    Rejestr& r = rejestr(n);
    OdpowiedziTak odpowiedzi;
    r.ustaw();
    auto widok = otworzRejestr();
    velmor::ProstaPrzegladarka& lista = *widok->Przegladarka;
    QWidget* w = widzet(*widok);
    for (auto _ : state) {
        state.PauseTiming();
        lista.keyboard(velmor::klawisz::Home);
        w->repaint();
        state.ResumeTiming();
        for (int i = 0; i < 10; ++i) {
            lista.keyboard(velmor::klawisz::PageDown);
            w->repaint();
        }
    }
    widok->destroy();
    widok.reset();
    zamknijOkna();
    state.counters["srodki"] = n;
}

// "Drukuj…" of a view (the button by its text): the whole view to one PDF in the output directory.
void wydruk(benchmark::State& state, int n, const std::function<std::shared_ptr<velmor::Okno>()>& nowy,
            const QString& przycisk) {
    Rejestr& r = rejestr(n);
    OdpowiedziTak odpowiedzi;
    r.ustaw();
    auto okno = nowy();
    przetworz();
    auto widok = std::dynamic_pointer_cast<velmor::Plan>(okno);
    QPushButton* drukuj = nullptr;
    if (widok && widok->Ramka)
        for (auto* p : widok->Ramka->przyciski())
            if (auto* b = qobject_cast<QPushButton*>(widzet(*p)); b && b->text().remove(QLatin1Char('&')) == przycisk) drukuj = b;
    if (!drukuj) {
        state.SkipWithError(("no button " + przycisk.toStdString() + ": " + odpowiedzi.niepowodzenie).c_str());
        return;
    }
    const fs::path wydruki = r.korzen() / "wydruki";
    for (auto _ : state) {
        drukuj->click();
        state.PauseTiming();
        przetworz();
        size_t pliki = 0;
        if (fs::exists(wydruki)) pliki = static_cast<size_t>(std::distance(fs::directory_iterator(wydruki), {}));
        bench::usunKatalog(wydruki);
        if (pliki != 1 || !odpowiedzi.niepowodzenie.empty()) {
            state.SkipWithError(("no printout: " + odpowiedzi.niepowodzenie).c_str());
            break;
        }
        state.ResumeTiming();
    }
    widok->destroy();
    widok.reset();
    okno.reset();
    zamknijOkna();
    state.counters["srodki"] = n;
}

void BM_RejestrWydruk(benchmark::State& s, int n) { wydruk(s, n, zRejestru("PlanEwidencjiSrodkowTrwalych"), "Drukuj"); }
void BM_RejestrWydrukSieciowy(benchmark::State& s, int n) {
    wydruk(s, n, [] { runtime::pub().host.wersjaSieciowa = true; return zRejestru("PlanEwidencjiSrodkowTrwalych")(); }, "Drukuj");
    runtime::pub().host.wersjaSieciowa = false;
}
void BM_DokumentyWydruk(benchmark::State& s, int n) {
    wydruk(s, n, zRejestru("PlanDokumentowSrodkowTrwalych"), QStringLiteral("Drukuj listę"));
}
void BM_PlanWydruk(benchmark::State& s, int n) { wydruk(s, n, zRejestru("PlanPlanAmortyzacji"), "Drukuj"); }
void BM_TabelaWydruk(benchmark::State& s, int n) {
    wydruk(s, n, zRejestru("PlanTabelaAmortyzacyjna"), QStringLiteral("Drukuj tabelę"));
}
void BM_ZestawienieWydruk(benchmark::State& s, int n) {
    wydruk(s, n, zestawienieLutego, "Drukuj");
}

void BM_Historia(benchmark::State& state, int n) {
    Rejestr& r = rejestr(n, 20);
    OdpowiedziTak odpowiedzi;
    r.ustaw();
    // The asset the register stands on when the history opens.
    auto ewidencja = otworzRejestr();
    trisko::Select(ewidencja->WorkSpace);
    trisko::OrdSetFocus(1);
    trisko::dbSeek(Value(numer(n / 2)));
    for (auto _ : state) {
        auto widok = otworz<velmor::Okno>("PlanHistoriiSrodkaTrwalego");
        if (!widok || !widok->otwarte()) {
            state.SkipWithError(("the history did not open: " + odpowiedzi.niepowodzenie).c_str());
            break;
        }
        widzet(*widok)->repaint();
        state.PauseTiming();
        widok->destroy();
        widok.reset();
        przetworz();
        state.ResumeTiming();
    }
    ewidencja->destroy();
    ewidencja.reset();
    zamknijOkna();
    state.counters["srodki"] = n;
}

void BM_Naliczanie(benchmark::State& state, int n) {
    Rejestr& r = rejestr(n);
    OdpowiedziTak odpowiedzi;
    for (auto _ : state) {
        state.PauseTiming();
        r.swiezaKopia();
        state.ResumeTiming();
        NaliczanieAmortyzacji naliczanie;
        const bool wynik = naliczanie.WykonajAmortyzacje(Miesiac);
        state.PauseTiming();
        zamknijOkna();
        if (!wynik || !odpowiedzi.niepowodzenie.empty()) {
            state.SkipWithError(("the run failed: " + odpowiedzi.niepowodzenie).c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["srodki"] = n;
}

void BM_BilansOtwarcia(benchmark::State& state, int n) {
    Rejestr& r = rejestr(n);
    OdpowiedziTak odpowiedzi;
    BezOkien okna;
    for (auto _ : state) {
        state.PauseTiming();
        r.swiezaKopia();
        // The year computed to December.
        for (int m = Miesiac; m <= 12 && odpowiedzi.niepowodzenie.empty(); ++m) {
            NaliczanieAmortyzacji naliczanie;
            naliczanie.WykonajAmortyzacje(m);
            zamknijOkna();
        }
        // The next year as the host starts it: an empty directory.
        fs::create_directories(r.katalog(Rok + 1));
        state.ResumeTiming();
        const bool wynik = BILANSOTWARCIASRODKOWTRWALYCH(false);
        state.PauseTiming();
        zamknijOkna();
        if (!wynik || !odpowiedzi.niepowodzenie.empty() || fs::is_empty(r.katalog(Rok + 1))) {
            state.SkipWithError(("the opening balance failed: " + odpowiedzi.niepowodzenie).c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["srodki"] = n;
}

using Przypadek = void (*)(benchmark::State&, int);

void zarejestruj(const std::string& nazwa, Przypadek f, int srodki, int iteracje) {
    benchmark::RegisterBenchmark(nazwa.c_str(), f, srodki)->Unit(benchmark::kMillisecond)->Iterations(iteracje);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argcQt = 1;
    QApplication aplikacja(argcQt, argv);
    // The statement the run's last question offers is no part of the run.
    runtime::rejestr().wyrejestruj("PlanWydrukuAmortyzacji");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Grouped by register, so that each is generated once.
    const std::pair<const char*, Przypadek> przypadki[] = {
        {"register_open", BM_RejestrOtwarcie},     {"register_scroll", BM_RejestrPrzewijanie},
        {"register_pdf", BM_RejestrWydruk},        {"register_pdf_network", BM_RejestrWydrukSieciowy},
        {"documents_open", BM_DokumentyOtwarcie},
        {"documents_pdf", BM_DokumentyWydruk},     {"plan_pdf", BM_PlanWydruk},
        {"annual_table_pdf", BM_TabelaWydruk},     {"statement_pdf", BM_ZestawienieWydruk},
        {"plan_open", BM_PlanOtwarcie},            {"annual_table_open", BM_TabelaOtwarcie},
        {"statement_open", BM_ZestawienieOtwarcie}, {"monthly_run", BM_Naliczanie},
        {"opening_balance", BM_BilansOtwarcia}};
    for (const auto& [nazwa, f] : przypadki) zarejestruj(std::string(nazwa) + "/10k", f, 10000, 3);
    for (const auto& [nazwa, f] : przypadki) zarejestruj(std::string(nazwa) + "/100k", f, 100000, 2);
    zarejestruj("history_open/10k_20y", BM_Historia, 10000, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zamknijOkna();
    r.reset();
    return 0;
}

/*
 * Looks up a currency's rate in a table on disk and appends rates the user types. A lookup in
 * pobierzZDanegoDnia either fills the field with the rate and its origin, or notes the day in
 * bezKursu. killInputFocus takes up that noted day, asks the user, and has zapiszKurs write the
 * rate.
 */
#include "suite/velmor/PoleKursu.h"

#include <QObject>
#include <QTimer>
#include <filesystem>

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Slownik.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Xdl.h"
#include "suite/velmor/GranicaWywolan.h"

namespace velmor {

namespace {

// A rate is stored as N(10,4), in the asset and in the table of rates: five digits before the point.
constexpr int CyfryKursu = 5;

struct Kurs {
    double kurs = 0;
    std::string tabela;
    runtime::Data data;
};

std::filesystem::path sciezkaTabeli() { return runtime::pub().KatalogKorzenia / PoleKursu::TabelaKursow; }

// A failed search throws, while a search that finds no table gives an empty path and so false.
bool tabelaIstnieje() {
    auto plik = trisko::ZnajdzTabele(runtime::pub().KatalogKorzenia, PoleKursu::TabelaKursow);
    if (!plik) throw runtime::BladWykonania(plik.blad().komunikat);
    return !plik.wartosc().empty();
}

// Opens the table in an area of its own for the scope; the caller's area is current again afterwards.
class OtwartaTabelaKursow {
public:
    OtwartaTabelaKursow() { trisko::OtworzZbior(sciezkaTabeli(), 0); }
    ~OtwartaTabelaKursow() { trisko::ZamknijZbior(); }
    OtwartaTabelaKursow(const OtwartaTabelaKursow&) = delete;
    OtwartaTabelaKursow& operator=(const OtwartaTabelaKursow&) = delete;

private:
    // As a member it is built before the constructor's body opens the table and destroyed after
    // the destructor's body has closed it, so the caller's area is noted first and restored last.
    trisko::ZachowajObszar obszar_;
};

std::optional<Kurs> kursZDnia(const std::string& waluta, runtime::Data dzien) {
    if (dzien.pusta() || !tabelaIstnieje()) return std::nullopt;
    OtwartaTabelaKursow tabela;
    std::optional<Kurs> wynik;
    // Reads the whole table, so the order of the records does not matter. For the 10th, with rows
    // dated 8, 5, 9 and 12, it takes 8, passes over 5 as older, takes 9 and passes over 12 as too
    // late. Of two rows with the same date the later record wins.
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
        if (runtime::AllTrim(trisko::FieldGet("WALUTA").tekst()) != waluta) continue;
        const runtime::Data d = trisko::FieldGet("DATA").data();
        if (d.pusta() || d > dzien || (wynik && d < wynik->data)) continue;
        wynik = Kurs{trisko::FieldGet("KURS").liczba(), runtime::RTrim(trisko::FieldGet("TABELA").tekst()), d};
    }
    return wynik;
}

void zapiszKurs(const std::string& waluta, const Kurs& kurs) {
    // The table is created on the first rate kept, and only when the dictionary defines it.
    if (!tabelaIstnieje()) {
        if (!trisko::Definicja(PoleKursu::TabelaKursow))
            throw runtime::BladWykonania("Nie można zapisać kursu: słownik tabel nie zna tabeli kursów walut.");
        if (auto s = trisko::XdlCreate(sciezkaTabeli(), PoleKursu::TabelaKursow); !s)
            throw runtime::BladWykonania(s.blad().komunikat);
    }
    OtwartaTabelaKursow tabela;
    // Adds a record even when the day already has one; kursZDnia then prefers the newer record.
    trisko::RecAppend();
    trisko::FieldPut("DATA", kurs.data);
    trisko::FieldPut("WALUTA", waluta);
    trisko::FieldPut("KURS", kurs.kurs);
    trisko::FieldPut("TABELA", kurs.tabela);
    trisko::RecUnlock();
}

}  // namespace

// A QObject, so that it can be the context of the timer in killInputFocus: a call still waiting
// when the field is destroyed is dropped, and its captured this is not used.
struct PoleKursu::Stan : QObject {
    std::string waluta;
    // Not owned. It may be null, which makes the day empty, and no rate is found for an empty day.
    KontrolkaWartosci* data = nullptr;
    std::string tabela;
    runtime::Data dataTabeli;
    // The day the table had no rate for; the rate the user types for it is offered to be kept.
    std::optional<runtime::Data> bezKursu;
};

PoleKursu::PoleKursu(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar, std::string waluta,
                     KontrolkaWartosci* data)
    : PoleNumeryczne(rodzic, pozycja, rozmiar, "", CyfryKursu, 4), stan_(std::make_unique<Stan>()) {
    // Trimmed because kursZDnia compares it with the trimmed field of the table.
    stan_->waluta = runtime::AllTrim(waluta);
    stan_->data = data;
}

PoleKursu::~PoleKursu() = default;

bool PoleKursu::pobierzZDanegoDnia() {
    const runtime::Data dzien = stan_->data ? stan_->data->PobierzDana().data() : runtime::Data();
    const std::optional<Kurs> kurs = kursZDnia(stan_->waluta, dzien);
    if (!kurs) {
        stan_->bezKursu = dzien;
        trisko::ShowHelp(this, "Brak kursu " + stan_->waluta + " z dnia " + runtime::DToC(dzien) +
                                   " w tabeli kursów walut.\rWpisz kurs.");
        return false;
    }
    // A rate found withdraws the offer left by an earlier day without one.
    stan_->bezKursu.reset();
    UstawDana(kurs->kurs);
    stan_->tabela = kurs->tabela;
    stan_->dataTabeli = kurs->data;
    return true;
}

PoleKursu& PoleKursu::UstawTabele(std::string tabela) {
    stan_->tabela = std::move(tabela);
    return *this;
}

std::string PoleKursu::pobierzTabele() const { return stan_->tabela; }

PoleKursu& PoleKursu::UstawDateTabeli(runtime::Data data) {
    stan_->dataTabeli = data;
    return *this;
}

runtime::Data PoleKursu::pobierzDateTabeli() const { return stan_->dataTabeli; }

void PoleKursu::killInputFocus() {
    PoleNumeryczne::killInputFocus();
    const double kurs = PobierzDana().liczba();
    // Zero does not use up the noted day, so the offer can still come at a later loss of focus.
    if (!stan_->bezKursu || kurs <= 0) return;
    const runtime::Data dzien = *stan_->bezKursu;
    // Cleared before the question is queued, so one miss leads to one question, whatever the
    // answer.
    stan_->bezKursu.reset();
    // After the focus has moved: a question box may not open in the middle of the move.
    QTimer::singleShot(0, stan_.get(), [this, kurs, dzien] {
        GranicaWywolan::wywolaj([&] {
            if (!trisko::Pytanie("Zapisać kurs " + stan_->waluta + " " + trisko::FormatLiczby(kurs, 4) +
                                 " z dnia " + runtime::DToC(dzien) + " w tabeli kursów walut?"))
                return;
            zapiszKurs(stan_->waluta, Kurs{kurs, "", dzien});
            // Reached only when zapiszKurs has not thrown. A typed rate comes from no numbered
            // table, so the identifier is emptied and the date is the day asked for.
            stan_->tabela.clear();
            stan_->dataTabeli = dzien;
        });
    });
}

}  // namespace velmor

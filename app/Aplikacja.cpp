#include "app/Aplikacja.h"

#include <QCoreApplication>
#include <QEvent>
#include <string>
#include <utility>

#include "app/DaneDemonstracyjne.h"
#include "app/MenedzerOkien.h"
#include "app/OknoGlowne.h"
#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/trisko/ErrorBlockEx.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/uslugi/Diagnostyka.h"

Aplikacja::Aplikacja(Ustawienia ustawienia) : ustawienia_(std::move(ustawienia)) {}

Aplikacja::~Aplikacja() { zakoncz(); }

bool Aplikacja::uruchom(const std::filesystem::path& katalogProgramu) {
    ustawienia_.zastosuj();
    const runtime::Publiczne& p = runtime::pub();
    // Work directories that processes of this user left behind when they were killed.
    if (!ustawienia_.katalogRoboczy)
        runtime::UsunPozostawioneKatalogi(trisko::KatalogTymczasowy(), trisko::PrzedrostekKataloguRoboczego);
    if (ustawienia_.demo) {
        auto s = DaneDemonstracyjne::utworz(ustawienia_.katalogKorzenia, p.RokKsiegowy, ustawienia_.katalogRdzeniaWMocy(),
                                            katalogProgramu / "Kst" / "Kst2016.xml");
        if (!s) {
            trisko::Niepowodzenie("Nie można utworzyć danych demonstracyjnych.\r" + s.blad().komunikat);
            return false;
        }
    }
    if (!runtime::KatalogIstnieje(p.KatalogDanych)) {
        trisko::Niepowodzenie("Brak katalogu danych roku " + std::to_string(p.RokKsiegowy) + ": " + p.KatalogDanych.string());
        return false;
    }
    if (auto s = blokada_.zajmij(p.KatalogKorzenia, !p.host.wersjaSieciowa); !s) {
        trisko::Niepowodzenie(s.blad().komunikat);
        return false;
    }

    // What no routine traps is reported, and the work goes on.
    obslugaBledow_ = std::make_unique<trisko::ErrorBlockEx>(
        [](const runtime::BladWykonania& blad) { velmor::Diagnostyka::raportujBlad(blad); });

    const std::filesystem::path plik = katalogProgramu / BibliotekaModulu::nazwaPliku();
    if (auto s = biblioteka_.zaladuj(plik); !s) {
        trisko::Niepowodzenie(s.blad().komunikat);
        return false;
    }
    // The module object comes first: it names the module and declares the lists the windows read.
    if (!runtime::rejestr().zarejestrowana("SrodkiTrwale")) {
        trisko::Niepowodzenie("Biblioteka " + plik.string() + " nie publikuje klasy SrodkiTrwale.");
        return false;
    }
    if (!trisko::Sekwencja([&] { modul_ = runtime::rejestr().utworz("SrodkiTrwale"); })) return false;

    menedzer_ = std::make_unique<MenedzerOkien>();
    okno_ = std::make_unique<OknoGlowne>();
    okno_->show();
    return true;
}

void Aplikacja::zakoncz() {
    const bool pracowala = okno_ != nullptr;
    if (menedzer_) menedzer_->ZamknijOkna();
    if (okno_) okno_->zwolnijObiekty();
    okno_.reset();
    // The closed windows' widgets and controls hold the module's callbacks: they go before its code does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menedzer_.reset();
    modul_.reset();
    trisko::PulaZbiorow::zamknijWszystkie();
    // The work tables' directory the table layer made for this process alone.
    if (pracowala && !ustawienia_.katalogRoboczy && !runtime::pub().host.katalogRoboczy.empty())
        runtime::UsunKatalog(runtime::pub().host.katalogRoboczy);
    // Calls the module's objects queued and what they handed over for deletion run before its code goes.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    biblioteka_.zamknij();
    obslugaBledow_.reset();
    blokada_.zwolnij();
}

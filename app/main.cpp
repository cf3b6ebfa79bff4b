// srodki-trwale: the host of the fixed-assets module.
#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "app/Aplikacja.h"
#include "app/BibliotekaModulu.h"
#include "app/ObslugaSygnalow.h"
#include "app/TlumaczeniaQt.h"
#include "app/Ustawienia.h"
#include "suite/velmor/KomunikatyQt.h"

// The settings are read before QApplication exists, so help and settings errors work without a
// display. Exit codes: 2 for bad settings, 1 when the start fails, otherwise 0 for help or the
// event loop's result.
int main(int argc, char** argv) {
    const std::vector<std::string> argumenty(argv + 1, argv + argc);
    auto ustawienia = Ustawienia::wczytaj(argumenty, Ustawienia::domyslnyPlikIni());
    if (!ustawienia) {
        std::cerr << "srodki-trwale: " << ustawienia.blad().komunikat << "\nOpcje: srodki-trwale --pomoc\n";
        return 2;
    }
    if (ustawienia.wartosc().pomoc) {
        std::cout << Ustawienia::pomocTekst();
        return 0;
    }

    // The options are ours; Qt takes its own from the environment (QT_QPA_PLATFORM and the like).
    int argcQt = 1;
    // Qt keeps a reference to argcQt, so it has to live as long as the application object.
    QApplication aplikacjaQt(argcQt, argv);
    QApplication::setApplicationName("srodki-trwale");
    // Declared after the application, so it is destroyed first, while the translator can still be
    // removed.
    TlumaczeniaQt tlumaczenia;
    if (!tlumaczenia.zainstaluj())
        std::cerr << "srodki-trwale: brak polskich tłumaczeń Qt w " << TlumaczeniaQt::katalog().toStdString()
                  << " (pakiet qt6-translations-l10n); okna Qt będą po angielsku.\n";
    ObslugaSygnalow sygnaly;
    velmor::KomunikatyQt komunikaty;

    Aplikacja aplikacja(std::move(ustawienia.wartosc()));
    if (!aplikacja.uruchom(BibliotekaModulu::katalogProgramu())) return 1;
    const int wynik = QApplication::exec();
    aplikacja.zakoncz();
    return wynik;
}

/*
 * Lets the user pick a restore point in a modal dialog and puts the tables back to it.
 * wczytajPunkty fills the visible list and aPlik in step, the "OK" handler turns the chosen entry
 * number into a directory, and PrzywrocAmortyzacje confirms the choice, enters the multi-user
 * section and leaves the file work to PunktPrzywrocenia. Its result steers the dialog: true closes
 * it, false keeps it open while the list still has entries.
 */
#include "core/WycofywanieAmortyzacji.h"

#include <string>

#include "core/PublikowanaNazwa.h"
#include "core/PunktPrzywrocenia.h"
#include "suite/runtime/GOkno.h"
#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/OknoOczekiwania.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/uslugi/KontrolaUzytkownikow.h"
#include "suite/velmor/uslugi/SekcjaSieciowa.h"
#include "suite/velmor/uslugi/Siec.h"

namespace {

using runtime::Value;

// The checks with wolna and the entry through Wejscie must name the same section, or a check would
// say nothing about the entry that follows it.
const char* const kSekcja = "Środki trwałe";

}  // namespace

// Defined here and not in the header, where OknoModalne is only declared: the unique_ptr needs the
// complete type to delete the dialog.
WycofywanieAmortyzacji::WycofywanieAmortyzacji() = default;
WycofywanieAmortyzacji::~WycofywanieAmortyzacji() = default;

void WycofywanieAmortyzacji::initClass() {}

Value WycofywanieAmortyzacji::init() {
    // The right is asked for only in the network version; the short-circuit skips the question
    // otherwise.
    if (velmor::Siec::wersjaSieciowa() &&
        !velmor::KontrolaUzytkownikow::dostep("Otworzenie okna \"Wycofywanie amortyzacji\"")) {
        trisko::Niepowodzenie(
            "Nie posiadasz wystarczających uprawnień aby skorzystać z opcji:\rWycofywanie amortyzacji");
        return false;
    }
    // Another user working in the section is told before anything is asked or closed.
    if (!velmor::SekcjaSieciowa::wolna(kSekcja, true)) return false;
    runtime::IGOkno& okna = runtime::GOkno();
    // Windows go before the tables are closed below, and a refusal at either question leaves the
    // tables as they are.
    if (okna.IloscOkien() > 0) {
        if (!trisko::Pytanie("Przed wycofaniem amortyzacji należy zamknąć wszystkie okna. Czy chcesz to zrobić teraz?"))
            return false;
        if (!okna.ZamknijOknaPytajac()) return false;
    }
    // The table files are about to be replaced.
    trisko::PulaZbiorow::zamknijWszystkie();

    Okno = std::make_unique<velmor::OknoModalne>(velmor::Rozmiar(400, 110), "Wycofywanie amortyzacji");
    Okno->create();
    // The controls made with new are not deleted here: their parent, the dialog's drawing area,
    // owns them.
    new velmor::Napis(&Okno->drawingArea(), velmor::Punkt(10, 80), "Wybierz punkt przywrócenia");
    Pole = new velmor::PoleZwijane(&Okno->drawingArea(), velmor::Punkt(20, -170), velmor::Rozmiar(360, 240));
    Pole->create(1285);
    wczytajPunkty();
    // The dialog has been created but not yet shown, so with no restore point the user sees the
    // message alone. The result is then NIL, not .F.
    if (Pole->numItems() == 0) {
        trisko::Niepowodzenie("Nie można wycofać żadnej amortyzacji.");
        Okno->destroy();
        return {};
    }
    auto* ok =
        new velmor::PrzyciskZIkona(&Okno->drawingArea(), velmor::Punkt(95, 10), velmor::Rozmiar(100, 25), "OK", 9);
    ok->helplink = velmor::Pomoc(1286);
    ok->activate = [this](const Value&, const Value&, velmor::Przycisk&) {
        // The number, the directory and the caption are all taken before the list is read again,
        // because that clears both Pole and aPlik. With points for months 1, 3 and 4, entry 2 is
        // month 3; if that point has gone meanwhile, entry 2 of the new list would be month 4.
        const int nWybrany = static_cast<int>(Pole->PobierzDana().liczba());
        // Entries count from 1 and the vector from 0. A number outside the list, such as 0 for no
        // choice, gives an empty path, which PrzywrocAmortyzacje refuses with a message.
        const std::filesystem::path cKatalog =
            nWybrany >= 1 && nWybrany <= static_cast<int>(aPlik.size()) ? aPlik[nWybrany - 1] : std::filesystem::path();
        const std::string cOpis = Pole->pobierzZawartosc();
        // Another user may have withdrawn points since the list was read: it shows what is there now.
        wczytajPunkty(cKatalog);
        // True also covers a user who declined, so the dialog closes then as well. After false it
        // stays for another choice, unless the rereading above found no point at all.
        if (PrzywrocAmortyzacje(cKatalog, cOpis)) {
            Okno->destroy();
        } else if (Pole->numItems() == 0) {
            trisko::Niepowodzenie("Nie można wycofać żadnej amortyzacji.");
            Okno->destroy();
        }
    };
    auto* anuluj = new velmor::PrzyciskZIkona(&Okno->drawingArea(), velmor::Punkt(205, 10), velmor::Rozmiar(100, 25),
                                              "Anuluj", 24);
    anuluj->helplink = velmor::Pomoc(1287);
    anuluj->activate = [this](const Value&, const Value&, velmor::Przycisk&) { Okno->destroy(); };
    Okno->show();
    return {};
}

// Each addItem must be paired with one push_back, since the entry number is the only link between
// the list and the directories.
void WycofywanieAmortyzacji::wczytajPunkty(const std::filesystem::path& cWybrany) {
    aPlik.clear();
    Pole->clear();
    const std::string cRok = runtime::Str(runtime::pub().RokKsiegowy, 4);
    int nWybrany = 0;
    for (int m = 1; m <= 12; ++m) {
        const std::filesystem::path cKatalog = PunktPrzywrocenia::katalog(m);
        // Months without a point are skipped, so an entry number is not a month: points for months
        // 2 and 5 become entries 1 and 2.
        if (!runtime::KatalogIstnieje(cKatalog)) continue;
        aPlik.push_back(cKatalog);
        // Taken after the push, so the size is the 1-based number of the entry just added. The
        // default empty path matches no directory and leaves 0.
        if (cKatalog == cWybrany) nWybrany = static_cast<int>(aPlik.size());
        Pole->addItem("Przed naliczeniem amortyzacji za " + runtime::pub().MiesiacE.at(m - 1).tekst() + " " + cRok +
                      " rok");
    }
    // Months are walked upward, so the last entry is the latest point. An empty list sets 0, which
    // the "OK" handler reads as nothing chosen.
    Pole->UstawDana(nWybrany > 0 ? nWybrany : Pole->numItems());
}

bool WycofywanieAmortyzacji::PrzywrocAmortyzacje(const std::filesystem::path& cKatalog, std::string_view cOpis) {
    if (cKatalog.empty()) {
        trisko::Niepowodzenie("Nie można wycofać amortyzacji");
        return false;
    }
    // The path may come from a list read long before, so the directory is looked for again; cOpis
    // still carries the caption the user saw.
    if (!runtime::KatalogIstnieje(cKatalog)) {
        trisko::Niepowodzenie("Nie odnaleziono pliku " + cKatalog.string() + "\rPunkt przywrócenia „" +
                              std::string(cOpis) +
                              "” już nie istnieje: amortyzacja została wycofana w międzyczasie, na przykład przez "
                              "innego użytkownika.");
        return false;
    }
    // Only a check, which spares the user the question below when the section is taken. It
    // reserves nothing: another user can enter while the question is open, so the entry further
    // down is tested again.
    if (!velmor::SekcjaSieciowa::wolna(kSekcja, true)) return true;
    // The point replaces every table of the year: one missing or damaged here comes back whole from it.
    if (!trisko::Pytanie("Stan środków trwałych będzie przywrócony wg. stanu: " + std::string(cOpis) +
                         " \r\n\r\nZaksięgowane - a wycofane w tej opcji odpisy amortyzacyjne należy usunąć w opcji: "
                         "Dokumenty zaksięgowane.\r\n\r\nCzy wycofać amortyzację?"))
        return true;
    // Declared outside the block so that the outcome outlives the section. The block ends sekcja
    // before the messages, so the section is not held while the user reads them.
    runtime::Status wynik = runtime::Sukces();
    {
        velmor::SekcjaSieciowa::Wejscie sekcja(kSekcja, true, "Wycofywanie amortyzacji");
        if (!sekcja) return true;
        // Nothing is deleted before the point is known to be whole: a point cut short would destroy
        // tables the run never touched.
        wynik = PunktPrzywrocenia::sprawdz(cKatalog);
        // przywroc expects a checked point, and it is the step that replaces the tables, so it
        // runs only after sprawdz succeeds. If sprawdz fails, its error passes unchanged to the
        // message below.
        if (wynik) {
            velmor::OknoOczekiwania oczekiwanie("Trwa wycofywanie amortyzacji");
            wynik = PunktPrzywrocenia::przywroc(cKatalog);
            oczekiwanie.destroy();
        }
    }
    if (!wynik) {
        trisko::Niepowodzenie("Nie można wycofać amortyzacji do punktu: " + std::string(cOpis) + "\r" +
                              wynik.blad().komunikat);
        return false;
    }
    trisko::Powiadomienie("Wycofano amortyzację do punktu: " + std::string(cOpis));
    return true;
}

namespace {

// Nothing refers to this constant: constructing it registers the class name and destroying it
// withdraws the name.
const PublikowanaNazwa publikacja("WycofywanieAmortyzacji", PublikowanaNazwa::bezArgumentow<WycofywanieAmortyzacji>());

}  // namespace

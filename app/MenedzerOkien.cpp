#include "app/MenedzerOkien.h"

#include <QApplication>
#include <QWidget>
#include <set>
#include <vector>

#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/OknoZalezne.h"
#include "suite/velmor/RdzenOkna.h"

namespace {

// Every Velmor window made and not yet destroyed, wherever its widget sits.
std::vector<velmor::Okno*> otwarteOkna() {
    std::vector<velmor::Okno*> okna;
    for (QWidget* w : QApplication::allWidgets()) {
        velmor::Okno* okno = velmor::RdzenOkna::oknoWidzetu(w);
        if (okno && okno->otwarte()) okna.push_back(okno);
    }
    return okna;
}

}  // namespace

MenedzerOkien::MenedzerOkien() { runtime::ustawGOkno(this); }

MenedzerOkien::~MenedzerOkien() { runtime::ustawGOkno(nullptr); }

int MenedzerOkien::IloscOkien() { return static_cast<int>(otwarteOkna().size()); }

void MenedzerOkien::ZamknijOkna() { zamknijWszystkie(false); }

bool MenedzerOkien::ZamknijOknaPytajac() { return zamknijWszystkie(true); }

bool MenedzerOkien::zamknijWszystkie(bool pytaj) {
    // A window's destroy may close others (a view its edit windows) or be deferred; the list is taken
    // again after each one, and no window is asked twice.
    std::set<velmor::Okno*> zamykane;
    for (;;) {
        velmor::Okno* nastepne = nullptr;
        for (velmor::Okno* okno : otwarteOkna()) {
            if (!zamykane.count(okno)) {
                nastepne = okno;
                break;
            }
        }
        if (!nastepne) return true;
        zamykane.insert(nastepne);
        bool zamkniete = true;
        velmor::GranicaWywolan::wywolaj([nastepne, pytaj, &zamkniete] {
            if (pytaj) {
                zamkniete = nastepne->zamknijZPytaniem();
            } else if (auto* zalezne = dynamic_cast<velmor::OknoZalezne*>(nastepne)) {
                // Closed as its view closes it: without the question about unsaved changes.
                zalezne->zamknijBezPytan();
            } else {
                nastepne->destroy();
            }
        });
        if (!zamkniete) return false;
    }
}

/*
 * Lists the living windows in the order of their construction and lets a window own itself through
 * samo_ between zatrzymaj and zwolnij.
 */
#include "suite/velmor/OknoBazowe.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace velmor {

namespace {

std::vector<OknoBazowe*>& rejestr() {
    static std::vector<OknoBazowe*> r;
    return r;
}

}  // namespace

OknoBazowe::OknoBazowe(Rozmiar rozmiar, std::string tytul) : Okno(rozmiar, std::move(tytul)) {
    rejestr().push_back(this);
}

OknoBazowe::~OknoBazowe() {
    auto& r = rejestr();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<OknoBazowe*>& OknoBazowe::zarejestrowane() { return rejestr(); }

// When no shared_ptr owns the object, lock gives null and zwolnij later does nothing.
void OknoBazowe::zatrzymaj() { samo_ = weak_from_this().lock(); }

void OknoBazowe::zwolnij() {
    if (!samo_) return;
    QTimer::singleShot(0, QCoreApplication::instance(), [samo = std::move(samo_)]() mutable { samo.reset(); });
}

}  // namespace velmor

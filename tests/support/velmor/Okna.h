#pragma once
// The open windows of a class, in the order Qt lists the top-level widgets.
#include <QApplication>
#include <QWidget>
#include <vector>

#include "suite/velmor/RdzenOkna.h"

namespace testy {

template <class T>
std::vector<T*> otwarteOkna() {
    std::vector<T*> wynik;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* o = dynamic_cast<T*>(velmor::RdzenOkna::oknoWidzetu(w)); o && o->otwarte()) wynik.push_back(o);
    return wynik;
}

}  // namespace testy

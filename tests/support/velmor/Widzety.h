#pragma once
// The widgets behind Velmor's controls and windows, for tests that act as the user would.
#include <QWidget>

#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/RdzenOkna.h"

namespace testy {

inline QWidget* widzet(const velmor::Kontrolka& k) { return velmor::RdzenKontrolki::z(k).widzet; }
// The widget that takes the control's keyboard focus and keys.
inline QWidget* fokus(const velmor::Kontrolka& k) { return velmor::RdzenKontrolki::z(k).fokus; }
inline QWidget* widzet(const velmor::Okno& o) { return velmor::RdzenOkna::z(o).widzet; }

}  // namespace testy

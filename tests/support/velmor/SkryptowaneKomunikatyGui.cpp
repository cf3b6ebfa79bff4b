/*
 * Each override logs the call through the base double first and then hands over to KomunikatyQt,
 * so the entry exists before waiting starts.
 */
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"

#include "suite/velmor/KomunikatyQt.h"

namespace testy {

void SkryptowaneKomunikatyGui::EventLoop(const trisko::OknoEkranu& okno) {
    SkryptowaneKomunikaty::EventLoop(okno);
    velmor::KomunikatyQt::czekajNaZamkniecie(okno);
}

void SkryptowaneKomunikatyGui::StableEvents() {
    SkryptowaneKomunikaty::StableEvents();
    velmor::KomunikatyQt::przetworzOczekujace();
}

}  // namespace testy

#pragma once
// The base of the suite's modeless windows that nobody keeps a reference to (the list views): the
// registry that finds an open one by its class, and the hold that keeps the object alive while its window
// is open. A window made through std::make_shared holds itself from zatrzymaj until zwolnij; one made
// otherwise belongs to whoever made it.
#include <memory>
#include <string>
#include <vector>

#include "suite/runtime/Obiekt.h"
#include "suite/velmor/Okno.h"

namespace velmor {

class OknoBazowe : public Okno, public runtime::Obiekt, public std::enable_shared_from_this<OknoBazowe> {
public:
    ~OknoBazowe() override;

    // The open window of that class (the first opened of them), or null. A window whose making gave up
    // or that was closed is never given.
    template <class T>
    static T* znajdz() {
        for (OknoBazowe* o : zarejestrowane())
            if (T* t = dynamic_cast<T*>(o); t && o->otwarte()) return t;
        return nullptr;
    }

protected:
    OknoBazowe(Rozmiar rozmiar, std::string tytul);
    // The object keeps itself alive from here on (when std::make_shared made it).
    void zatrzymaj();
    // Lets the object go once the event loop is back, so that the code that closed it may still use it.
    void zwolnij();

private:
    static const std::vector<OknoBazowe*>& zarejestrowane();
    std::shared_ptr<OknoBazowe> samo_;
};

}  // namespace velmor

/*
 * Builds a group and, through the constructors of its subgroups, the whole branch below it, which
 * toList flattens again.
 */
#include "core/KstGrupa.h"

#include "suite/runtime/Tekst.h"

KstGrupa::KstGrupa(const Kst& kst, const velmor::XmlElement& element)
    : oKst(&kst),
      cNazwa(element.getatribute("nazwa")),
      cNazwaPokazywana(runtime::Upper(cNazwa)),
      cKod(element.getatribute("kod")),
      nStawka(runtime::Val(element.getatribute("stawka"))) {
    // The group's rate is already set here; subgroups read it during their own construction.
    for (const auto& dziecko : element.select("/podgrupa"))
        aPodgrupa.push_back(std::make_shared<KstPodgrupa>(*this, dziecko));
}

std::vector<std::shared_ptr<runtime::Obiekt>> KstGrupa::toList() {
    // shared_from_this needs a group already held by a shared_ptr, as Kst::init creates it.
    std::vector<std::shared_ptr<runtime::Obiekt>> lista{shared_from_this()};
    for (const auto& podgrupa : aPodgrupa) {
        auto czesc = podgrupa->toList();
        lista.insert(lista.end(), czesc.begin(), czesc.end());
    }
    return lista;
}

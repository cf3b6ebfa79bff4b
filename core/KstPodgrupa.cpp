/*
 * Builds a subgroup with its items and lists them after itself; like a group, it must be held by a
 * shared_ptr before toList is called.
 */
#include "core/KstPodgrupa.h"

#include "core/KstGrupa.h"
#include "suite/runtime/Tekst.h"

KstPodgrupa::KstPodgrupa(const KstGrupa& grupa, const velmor::XmlElement& element)
    : oGrupa(&grupa),
      cNazwa(element.getatribute("nazwa")),
      cNazwaPokazywana(runtime::Upper(runtime::Space(4) + cNazwa)),
      cKod(element.getatribute("kod")),
      nStawka(runtime::Val(element.getatribute("stawka"))) {
    // Must come before the items are built, as they inherit this value: with a group at 10 and no
    // rates below it, both subgroup and item get 10.
    if (nStawka == 0) nStawka = grupa.nStawka;
    for (const auto& dziecko : element.select("/wyszczegolnienie"))
        aWyszczegolnienie.push_back(std::make_shared<KstWyszczegolnienie>(*this, dziecko));
}

std::vector<std::shared_ptr<runtime::Obiekt>> KstPodgrupa::toList() {
    std::vector<std::shared_ptr<runtime::Obiekt>> lista{shared_from_this()};
    lista.insert(lista.end(), aWyszczegolnienie.begin(), aWyszczegolnienie.end());
    return lista;
}

/*
 * Builds an item from its XML element, settles its rate and then attaches its refinements.
 */
#include "core/KstWyszczegolnienie.h"

#include "core/KstPodgrupa.h"
#include "suite/runtime/Tekst.h"

KstWyszczegolnienie::KstWyszczegolnienie(const KstPodgrupa& podgrupa, const velmor::XmlElement& element)
    : oPodgrupa(&podgrupa),
      cNazwa(element.getatribute("nazwa")),
      cNazwaPokazywana(runtime::Space(8) + cNazwa),
      cKod(element.getatribute("kod")),
      cPKWiU(element.getatribute("pkwiu")),
      cPKOB(element.getatribute("pkob")),
      nStawka(runtime::Val(element.getatribute("stawka"))) {
    // A 0 written in the file counts as no rate, so an item can't override its subgroup's rate
    // with 0.
    if (nStawka == 0) nStawka = podgrupa.nStawka;
    for (const auto& dziecko : element.select("/doprecyzowanie"))
        aDoprecyzowanie.push_back(std::make_shared<KstDoprecyzowanie>(*this, dziecko));
}

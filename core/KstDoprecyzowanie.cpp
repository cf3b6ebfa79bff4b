/*
 * Builds a refinement from its XML element, keeping a plain pointer to the item that owns it.
 */
#include "core/KstDoprecyzowanie.h"

#include "suite/runtime/Tekst.h"

KstDoprecyzowanie::KstDoprecyzowanie(const KstWyszczegolnienie& wyszczegolnienie, const velmor::XmlElement& element)
    : oWyszczegolnienie(&wyszczegolnienie),
      cNazwa(element.getatribute("nazwa")),
      nStawka(runtime::Val(element.getatribute("stawka"))) {}

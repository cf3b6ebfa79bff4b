#pragma once
// An item (kind) of the classification, the level an asset's code usually names. Without a rate of its
// own it takes its subgroup's; its refinements are reached only through aDoprecyzowanie.
#include <memory>
#include <string>
#include <vector>

#include "core/KstDoprecyzowanie.h"
#include "suite/runtime/Obiekt.h"
#include "suite/velmor/XmlElement.h"

class KstPodgrupa;

class KstWyszczegolnienie : public runtime::Obiekt {
public:
    // The blank item: every text empty, rate 0, no subgroup, no refinements (the empty row of the code
    // list).
    KstWyszczegolnienie() = default;
    KstWyszczegolnienie(const KstPodgrupa& oPodgrupa, const velmor::XmlElement& element);
    KstWyszczegolnienie(const KstWyszczegolnienie&) = delete;
    KstWyszczegolnienie& operator=(const KstWyszczegolnienie&) = delete;

    const KstPodgrupa* oPodgrupa = nullptr;
    std::string cNazwa;
    std::string cNazwaPokazywana;  // eight blanks and the name as it is
    std::string cKod;
    std::string cPKWiU;
    std::string cPKOB;
    double nStawka = 0;
    std::vector<std::shared_ptr<KstDoprecyzowanie>> aDoprecyzowanie;
};

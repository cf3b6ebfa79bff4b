#pragma once
// A group of the classification, the top level of the tree. Its rate is the file's, 0 included.
#include <memory>
#include <string>
#include <vector>

#include "core/KstPodgrupa.h"
#include "suite/runtime/Obiekt.h"
#include "suite/velmor/XmlElement.h"

class Kst;

class KstGrupa : public runtime::Obiekt, public std::enable_shared_from_this<KstGrupa> {
public:
    KstGrupa(const Kst& oKst, const velmor::XmlElement& element);
    KstGrupa(const KstGrupa&) = delete;
    KstGrupa& operator=(const KstGrupa&) = delete;

    // The group, then each subgroup's list.
    std::vector<std::shared_ptr<runtime::Obiekt>> toList();

    const Kst* oKst;
    std::string cNazwa;
    std::string cNazwaPokazywana;  // the name in upper case
    std::string cKod;
    double nStawka;
    std::string cPKWiU;  // always empty
    std::vector<std::shared_ptr<KstPodgrupa>> aPodgrupa;
};

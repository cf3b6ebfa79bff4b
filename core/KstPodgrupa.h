#pragma once
// A subgroup of the classification. Without a rate of its own it takes its group's.
#include <memory>
#include <string>
#include <vector>

#include "core/KstWyszczegolnienie.h"
#include "suite/runtime/Obiekt.h"
#include "suite/velmor/XmlElement.h"

class KstGrupa;

class KstPodgrupa : public runtime::Obiekt, public std::enable_shared_from_this<KstPodgrupa> {
public:
    KstPodgrupa(const KstGrupa& oGrupa, const velmor::XmlElement& element);
    KstPodgrupa(const KstPodgrupa&) = delete;
    KstPodgrupa& operator=(const KstPodgrupa&) = delete;

    // The subgroup, then its items.
    std::vector<std::shared_ptr<runtime::Obiekt>> toList();

    const KstGrupa* oGrupa;
    std::string cNazwa;
    std::string cNazwaPokazywana;  // four blanks and the name, in upper case
    std::string cKod;
    double nStawka;
    std::string cPKWiU;  // always empty
    std::vector<std::shared_ptr<KstWyszczegolnienie>> aWyszczegolnienie;
};

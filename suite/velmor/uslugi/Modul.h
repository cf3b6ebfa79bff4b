#pragma once
// The base of a module of the suite. A module registers itself under its name with init and stays
// registered while its object lives.
#include <string>
#include <string_view>

#include "suite/runtime/Obiekt.h"

namespace velmor {

class Modul : public runtime::Obiekt {
public:
    Modul() = default;
    ~Modul() override;
    Modul(const Modul&) = delete;
    Modul& operator=(const Modul&) = delete;

    // The class initialiser; a derived module's own calls it first.
    static void initClass();
    // Registers the module under the name; a module registered earlier under it gives way.
    void init(std::string_view nazwa);
    const std::string& nazwa() const { return nazwa_; }

    // The module registered under the name, or null.
    static Modul* znajdz(std::string_view nazwa);

private:
    std::string nazwa_;
};

}  // namespace velmor

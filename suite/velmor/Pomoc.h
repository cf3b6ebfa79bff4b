#pragma once
// A help link: a help-topic number of the suite or a hint text. A hint shows as the control's tool tip.
// Made implicitly from either, as create(525) and create("Zaznacz...") pass them.
#include <optional>
#include <string>

namespace velmor {

class Pomoc {
public:
    Pomoc(int temat) : temat_(temat) {}
    Pomoc(std::string podpowiedz) : podpowiedz_(std::move(podpowiedz)) {}
    Pomoc(const char* podpowiedz) : podpowiedz_(podpowiedz) {}

    std::optional<int> temat() const { return temat_; }
    const std::string& podpowiedz() const { return podpowiedz_; }  // empty for a topic

private:
    std::optional<int> temat_;
    std::string podpowiedz_;
};

}  // namespace velmor

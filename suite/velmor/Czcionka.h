#pragma once
// A font: a face name (empty: the default face) and a size in points.
#include <optional>
#include <string>

namespace velmor {

class Czcionka {
public:
    // No face name gives the default face.
    static Czcionka stworz(std::optional<std::string> kroj, double rozmiar);

    const std::string& nazwa() const { return nazwa_; }
    double rozmiar() const { return rozmiar_; }

private:
    Czcionka(std::string nazwa, double rozmiar) : nazwa_(std::move(nazwa)), rozmiar_(rozmiar) {}
    std::string nazwa_;
    double rozmiar_;
};

}  // namespace velmor

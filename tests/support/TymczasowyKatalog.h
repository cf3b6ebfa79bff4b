#pragma once
// A fresh temporary directory per test, removed with its contents at the end.
#include <filesystem>

namespace testy {

class TymczasowyKatalog {
public:
    TymczasowyKatalog();
    ~TymczasowyKatalog();
    TymczasowyKatalog(const TymczasowyKatalog&) = delete;
    TymczasowyKatalog& operator=(const TymczasowyKatalog&) = delete;
    const std::filesystem::path& sciezka() const { return sciezka_; }
    std::filesystem::path operator/(const std::filesystem::path& p) const { return sciezka_ / p; }

private:
    std::filesystem::path sciezka_;
};

}  // namespace testy

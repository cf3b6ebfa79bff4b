#pragma once
// A file held in memory, for tests: it can fail a chosen write as a crash would, leaving the bytes
// that reached it for a second object over the same bytes to find.
#include <memory>
#include <string>

#include "suite/dbf/Plik.h"

namespace dbf {

class PlikWPamieci : public Plik {
public:
    explicit PlikWPamieci(std::shared_ptr<std::string> dane = std::make_shared<std::string>(),
                          std::string nazwa = "pamięć");

    const std::shared_ptr<std::string>& dane() const { return dane_; }
    // The n-th change from now (1 = the next; writes and truncations count) fails after its first
    // zapisaneBajty bytes reached the file, and every change after it fails too: the process is gone.
    void awariaPrzyZmianie(int n, size_t zapisaneBajty = 0);
    int liczbaZmian() const { return zmiany_; }

    runtime::Wynik<size_t> czytaj(uint64_t pozycja, void* bufor, size_t ile) override;
    runtime::Status zapisz(uint64_t pozycja, const void* dane, size_t ile) override;
    runtime::Wynik<uint64_t> rozmiar() override;
    runtime::Status obetnij(uint64_t rozmiar) override;
    runtime::Status synchronizuj() override;

private:
    // False when this change is the failing one or comes after it.
    bool zmianaDozwolona();
    runtime::Blad awaria() const;

    std::shared_ptr<std::string> dane_;
    std::string nazwa_;
    int zmiany_ = 0;
    int awariaPrzy_ = 0;  // number of the failing change, 0 for none
    size_t zapisaneBajty_ = 0;
};

}  // namespace dbf

#pragma once
// A real file, read and written with pread and pwrite.
#include <filesystem>
#include <memory>
#include <string>

#include "suite/dbf/Plik.h"

namespace dbf {

class PlikPosix : public Plik {
public:
    static runtime::Wynik<std::unique_ptr<Plik>> otworz(const std::filesystem::path& sciezka, bool doZapisu);
    // A new, empty file; an existing one is never overwritten.
    static runtime::Wynik<std::unique_ptr<Plik>> utworz(const std::filesystem::path& sciezka);

    ~PlikPosix() override;
    PlikPosix(const PlikPosix&) = delete;
    PlikPosix& operator=(const PlikPosix&) = delete;

    runtime::Wynik<size_t> czytaj(uint64_t pozycja, void* bufor, size_t ile) override;
    runtime::Status zapisz(uint64_t pozycja, const void* dane, size_t ile) override;
    runtime::Wynik<uint64_t> rozmiar() override;
    runtime::Status obetnij(uint64_t rozmiar) override;
    runtime::Status synchronizuj() override;
    int deskryptor() const override { return fd_; }

private:
    PlikPosix(int fd, std::string nazwa) : fd_(fd), nazwa_(std::move(nazwa)) {}
    runtime::Blad blad(const char* operacja) const;

    int fd_;
    std::string nazwa_;
};

}  // namespace dbf

#pragma once
// The host's hold on the data root for as long as it runs: a single-user installation has the data to
// itself (its tables then take no record locks other processes could see), so it holds the root
// exclusively; stations of a multi-user installation share it. The hold is a lock on the file ST.LCK in
// the root, which goes with the process however it ends.
#include <filesystem>
#include <string>

#include "suite/runtime/Blad.h"

class BlokadaKorzenia {
public:
    static constexpr const char* NazwaPliku = "ST.LCK";

    BlokadaKorzenia() = default;
    ~BlokadaKorzenia();
    BlokadaKorzenia(const BlokadaKorzenia&) = delete;
    BlokadaKorzenia& operator=(const BlokadaKorzenia&) = delete;

    // Refused, with the message to show, while another program holds the root in the other way, or
    // exclusively.
    runtime::Status zajmij(const std::filesystem::path& katalogKorzenia, bool wylacznie);
    void zwolnij();

private:
    int fd_ = -1;
};

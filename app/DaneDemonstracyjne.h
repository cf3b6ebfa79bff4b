#pragma once
// Demonstration data: a data root with the accounting year's directory and its three empty tables, a
// table of exchange rates holding a few EUR rates, and the classification file. Only what is missing is
// made, so a root used before keeps its records.
#include <filesystem>

#include "suite/runtime/Blad.h"

class DaneDemonstracyjne {
public:
    // Tables "SRODKI", "DOKUMENT" and "AMORTYZ" in katalogKorzenia/<rok>, "KURSY" in katalogKorzenia,
    // plikKst copied to katalogRdzenia/Kst/Kst2016.xml. The first failure is an error naming the path.
    static runtime::Status utworz(const std::filesystem::path& katalogKorzenia, int rok,
                                  const std::filesystem::path& katalogRdzenia, const std::filesystem::path& plikKst);
};

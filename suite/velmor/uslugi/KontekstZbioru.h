#pragma once
// Tables opened for a while, as a stack: otworz opens a table in an area of its own and makes it
// current; zamknij closes the table opened last and makes the area that was current before current
// again.
#include <filesystem>
#include <optional>

namespace velmor {

class KontekstZbioru {
public:
    // A table name of the current year or a directory path followed by a name. Raises
    // runtime::BladWykonania when the table cannot be opened (nothing is pushed then).
    static int otworz(const std::filesystem::path& nazwa, std::optional<int> porzadek = std::nullopt);
    // Does nothing when no table is open through the context.
    static void zamknij();
    static int glebokosc();
};

}  // namespace velmor

/*
 * Creates a uniquely named directory and deletes it with its owner.
 */
#include "tests/support/TymczasowyKatalog.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace testy {

TymczasowyKatalog::TymczasowyKatalog() {
    std::string wzor = (std::filesystem::temp_directory_path() / "st-test-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in wzor.
    if (!mkdtemp(wzor.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    sciezka_ = wzor;
}

TymczasowyKatalog::~TymczasowyKatalog() {
    std::error_code ec;
    // The error code overload keeps removal failures from throwing in the destructor.
    std::filesystem::remove_all(sciezka_, ec);
}

}  // namespace testy

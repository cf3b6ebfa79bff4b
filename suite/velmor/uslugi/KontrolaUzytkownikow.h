#pragma once
// The current user's rights to the options of the system.
#include <string_view>

namespace velmor {

class KontrolaUzytkownikow {
public:
    // Whether the current user may use the option ("Otworzenie okna " + the window's name in double
    // quotes). The host's settings list the options the user may not open, compared without regard to
    // case and surrounding blanks; with none listed every option is allowed.
    static bool dostep(std::string_view opcja);
};

}  // namespace velmor

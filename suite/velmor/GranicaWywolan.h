#pragma once
// The boundary between the toolkit and the code it calls back (button actions, change slots, list
// callbacks, timers): nothing that the callback raises crosses into the toolkit.
#include <functional>

namespace velmor {

class GranicaWywolan {
public:
    // Runs the callback. A runtime error goes to the error handler in force (trisko::ObsluzBlad, the
    // host's, which reports it with BladKrytyczny by default); any other exception is reported with
    // BladKrytyczny; a handler that fails in turn is reported the same way.
    static void wywolaj(const std::function<void()>& wywolanie) noexcept;
};

}  // namespace velmor

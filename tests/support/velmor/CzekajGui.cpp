/*
 * Hands the condition to Qt's qWaitFor, with the limit narrowed to int.
 */
#include "tests/support/velmor/CzekajGui.h"

#include <QTest>

namespace testy {

bool czekajAzGui(const std::function<bool()>& warunek, std::chrono::milliseconds limit) {
    return QTest::qWaitFor(warunek, static_cast<int>(limit.count()));
}

}  // namespace testy

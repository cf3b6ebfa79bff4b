#pragma once
// GUI tests: one QApplication per test binary, on the offscreen platform unless the environment says
// otherwise, and a fixture that leaves no window behind.
#include <gtest/gtest.h>

#include <QApplication>

namespace testy {

QApplication& aplikacjaTestowa();

// Processes the pending events, the deferred deletions among them.
void przetworzZdarzenia();

class TestGui : public ::testing::Test {
protected:
    void SetUp() override;
    // Every top-level window closed and deleted.
    void TearDown() override;
};

}  // namespace testy

#pragma once
// Saves a PNG of what a window shows, to look at it: zrzuty/<name>.png under the working directory.
#include <QWidget>
#include <filesystem>
#include <string>

#include "suite/velmor/Okno.h"

namespace testy {

std::filesystem::path zapiszZrzut(QWidget& okno, const std::string& nazwa);
std::filesystem::path zapiszZrzut(const velmor::Okno& okno, const std::string& nazwa);

}  // namespace testy

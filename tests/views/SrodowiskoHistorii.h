#pragma once
// Register view tests: a fresh data root with year directories, the application offscreen, the scripted
// messages, printouts written into the data root, and the open windows of a class.
#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "suite/velmor/Okno.h"
#include "suite/velmor/RdzenOkna.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/support/velmor/Okna.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"

namespace testy {

class HistoriaSrodowisko : public SrodowiskoTabel {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path katalogWydrukow() const { return korzen / "wydruki"; }
    std::vector<std::filesystem::path> wydruki() const;
    // The text of a PDF as pdftotext gives it, keeping the layout.
    static std::string tekstPdf(const std::filesystem::path& plik);

    // The open windows of a class.
    template <class T>
    static std::vector<T*> okna() {
        return otwarteOkna<T>();
    }

    // The multi-user section "Środki trwałe" taken as another process would take it (multi-user mode).
    bool zablokujSekcje();
    void zwolnijSekcje();

    SkryptowaneKomunikatyGui komunikaty;

private:
    int fd_ = -1;
};

}  // namespace testy

#pragma once
// A classification file of the test's own in a fresh KatalogRdzenia, and the project's real one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "suite/runtime/Publiczne.h"
#include "tests/support/TymczasowyKatalog.h"

namespace testy {

class PlikKst {
public:
    PlikKst() {
        runtime::resetujPubliczne();
        runtime::pub().KatalogRdzenia = rdzen.sciezka();
    }
    ~PlikKst() { runtime::resetujPubliczne(); }
    PlikKst(const PlikKst&) = delete;
    PlikKst& operator=(const PlikKst&) = delete;

    std::filesystem::path plik() const { return rdzen / "Kst" / "Kst2016.xml"; }

    // Writes the file; the text between <kst> and </kst>.
    void zapiszKst(std::string_view grupy) const {
        zapisz("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kst>" + std::string(grupy) + "</kst>\n");
    }
    void zapisz(std::string_view tekst) const {
        std::filesystem::create_directories(plik().parent_path());
        std::ofstream(plik(), std::ios::binary) << tekst;
    }
    // The project's classification file in place.
    void zainstalujPrawdziwy() const {
        std::filesystem::create_directories(plik().parent_path());
        std::filesystem::copy_file(zrodla() / "data/Kst/Kst2016.xml", plik());
    }

    static std::filesystem::path zrodla() {
        if (const char* katalog = std::getenv("ST_SOURCE_DIR")) return katalog;
        return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    }

    TymczasowyKatalog rdzen;
};

// The example tree: groups 1 and 2; subgroups 10 (items 100, 101) and 11 (none) in 1, 20 (item 200)
// in 2; item 100 has two refinements.
inline constexpr std::string_view DrzewoPrzykladowe = R"(
  <grupa nazwa="Budynki" kod="1" stawka="2.5">
    <podgrupa nazwa="Budynki niemieszkalne" kod="10" stawka="0">
      <wyszczegolnienie nazwa="Budynki przemysłowe" kod="100" stawka="" pkwiu="41.00.3" pkob="1251">
        <doprecyzowanie nazwa="Budynki trwale związane z gruntem" stawka="10"/>
        <doprecyzowanie nazwa="Budynki zabytkowe" stawka="0"/>
      </wyszczegolnienie>
      <wyszczegolnienie nazwa="Garaże" kod="101" stawka="4.5" pkwiu="" pkob=""/>
    </podgrupa>
    <podgrupa nazwa="Lokale" kod="11" stawka="18"/>
  </grupa>
  <grupa nazwa="Obiekty" kod="2" stawka="0">
    <podgrupa nazwa="Drogi" kod="20" stawka="">
      <wyszczegolnienie nazwa="Drogi szybkiego ruchu" kod="200" stawka="0" pkwiu="" pkob=""/>
    </podgrupa>
  </grupa>
)";

}  // namespace testy
